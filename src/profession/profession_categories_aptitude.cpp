/*
 * Builds a signed score from one chart by running a long table of conditions and small steps over
 * it. The entry function clears the score, wraps the session in a reading context and hands both
 * to the rule runner; conditions see the context as const, actions as writable. Small readers
 * stand between the rules and the session and turn stored numbers into planets. Some rows step
 * category counters instead of the score, and other counters serve as thresholds, so they must be
 * filled beforehand. Row order matters where a lookup stores the house of Uranus for later rows.
 */
#include "profession/profession_categories_aptitude.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "astro/house_of_longitude.h"
#include "chart/points.h"
#include "core/session.h"
#include "natal/reading_context.h"

namespace {

using Aptitude = Reading;

// The rules' names for what they read, each as the chart's own value; a planet
// held in a number reads as its point (0 when it names none).
template <class Array>
double at(const Array& a, int i) {
    // An index outside the array gives 0 instead of an undefined read. The sign is tested before
    // the cast, since a negative int would turn into a huge unsigned value. The 0 is not neutral
    // for the rules: a test such as "> 5" fails on it, while "< 1" holds, so a rule with an upper
    // bound can be met by a value that is not there.
    return i >= 0 && static_cast<std::size_t>(i) < a.size() ? a[static_cast<std::size_t>(i)] : 0;
}
// Since 0 stands for no planet, an unnamed planet fails a test for equality with a planet and
// passes a test for inequality. An empty rank 2, for example, satisfies the "not Neptune" and "not
// Uranus" parts of rule A34. A new exclusion rule that needs a planet to be present must test for
// that separately.
int planet(double v) { return point_held(v); }

// The running score, and the counters the rules read or step.
double points(const Aptitude& c) { return c.s.profession.profession_points_accumulator; }
// Overload resolution picks between the two forms by the constness of the context. A condition
// takes it as const and gets a copy of the number, so it cannot step the score by accident; an
// action takes it as writable and gets a reference, which is what makes "points(c) += 4" reach the
// session.
double& points(Aptitude& c) { return c.s.profession.profession_points_accumulator; }
// Makes the same pair of readers for a category counter: a copy for conditions and a reference for
// actions. The word is pasted into both the function name and the enumerator, so it has to match
// an enumerator of CategoryCounter or the build fails. The attribute is needed because some
// counters are just read and others just stepped, which leaves one function of the pair without a
// caller.
#define COUNTER(word)                                                                                          \
    [[maybe_unused]] double category_counter_##word(const Aptitude& c) {                                     \
        return c.s.profession.category_counters[CategoryCounter::category_counter_##word];                                    \
    }                                                                                                         \
    [[maybe_unused]] double& category_counter_##word(Aptitude& c) {                                          \
        return c.s.profession.category_counters[CategoryCounter::category_counter_##word];                                    \
    }
// The table steps astrologer, astronomer and creative, and reads the other eight as thresholds. No
// row reads the three it steps, so moving such a step cannot change the outcome of another row
// here. The eight must hold their values before the run: police at 0, for example, opens rule A39,
// which asks for less than 11.1, and so lets the whole Uranus house group be tried.
COUNTER(agriculture)
COUNTER(astrologer)
COUNTER(astronomer)
COUNTER(business)
COUNTER(cook)
COUNTER(creative)
COUNTER(manager)
COUNTER(police)
COUNTER(sales)
COUNTER(trade)
COUNTER(worker)
#undef COUNTER

// Planets.
int profession_significator(const Aptitude& c) { return c.profession_significator(); }
// Rules read entries 2, 3 and 4 and take the leading planet from profession_significator instead.
// Rows A31 to A35 show how these combine. With the Moon as significator, Venus at 2, Mars at 3 and
// a karmic status of 0.5 for Mercury, A31 and A32 hold, A33 takes 3 through its last group and A35
// takes 2 through its last test, so the chain costs 5 points.
int significator_ranks(const Aptitude& c, int k) { return planet(at(c.s.profession.significator_ranks, k)); }
// Used mostly to rule planets out: the Sun blocks AM2 and one group each of AM13, A42 and A50, and
// Mars blocks A45. Rule A61 is the exception, where the Sun is required for its first group.
int alcocoden_planet(const Aptitude& c) { return c.alcocoden(); }
// Appears in the rules solely as an exclusion, against Mercury, Jupiter or Uranus. It can
// therefore withhold a step, as when Mercury here stops AM6 and with it AM7 from raising the
// astrologer counter, but it cannot bring a rule about by itself.
int anareta_planet(const Aptitude& c) { return c.anareta(); }
// Tables A5 and A10 ask for one given planet, while table A6 and rule A13 just exclude some. A13
// sits between table A12 and the 3 points of A14, so the Sun or Venus here cancels those points
// whichever group of the table held.
int birth_lord_planet(const Aptitude& c) { return c.birth_lord(); }
// Read by table A29 alone, where Uranus or Pluto is enough to satisfy the table without another
// condition.
int doryphory(const Aptitude& c) { return planet(c.s.natal.doryphory); }
// A different field from the one above, and the rules do not treat them as interchangeable.
// Mercury here opens AM8 and several groups of table A29, Venus or Mars takes a point in AM10, and
// Jupiter does so when its even aspect count is above 6. Venus also satisfies rule A32.
int septenary_doryphory(const Aptitude& c) { return planet(c.s.natal.septenary_doryphory); }
// The rules ask for house 1 throughout. The number still passes through the bounds check, so a
// house outside the array gives no planet.
int house_almuten(const Aptitude& c, int h) { return planet(at(c.s.natal.house_almuten, h)); }
// The index is fixed, so the array is read directly without the bounds check. The result also
// serves as the point for other readers: A44 compares the odd and even aspect counts of whichever
// planet this is.
int natal_cusp3_classic_ruler(const Aptitude& c) { return planet(c.s.natal.natal_cusp_classic_ruler[3]); }
// Kept apart from the classic ruler because the two can name different planets. The last group of
// AM4 uses both: the essential dignity of the classic ruler must exceed 4, and so must the
// supporting sum of this one.
int natal_cusp3_ruler(const Aptitude& c) { return planet(c.s.natal.natal_cusp_ruler[3]); }
// Serves the first group of rule A58, which joins it to the Vedic sign of house 10: sign 11 with
// Uranus here adds half a point. Without Uranus, the same sign needs Mercury's benefic points
// above 9 and the karmic status of Uranus above 1.5.
int natal_cusp10_ruler(const Aptitude& c) { return planet(c.s.natal.natal_cusp_ruler[10]); }
// Used to choose whose benefic points are read, for house 9 in AM13 and house 3 in A57. The first
// asks for more than 17 and the second for less than 6, so a lord that is absent and scores 0
// would fail the first and meet the second.
int vedic_house_lord(const Aptitude& c, int h) { return planet(at(c.s.natal.vedic_house_lord, h)); }
int house_significator_lists(const Aptitude& c, int house, int slot) {
    // House and slot are checked in two places: the house here, where 0 is refused although it
    // could index an array, and the slot inside at(). Either failure gives no planet. The rules
    // read houses 1, 2, 6 and 10 with slots counted from 1, so a slot number must not be shifted
    // down to 0 when a rule is added.
    return house >= 1 && house <= 12 ? planet(at(c.s.profession.house_significator_lists[static_cast<std::size_t>(house)], slot))
                                     : 0;
}

// Values by point.
double aphetic_status(const Aptitude& c, int p) { return c.aph(p); }
// Element 21 is the dominant element's code, not a planet.
double karmic_status(const Aptitude& c, int p) { return p == 21 ? c.s.natal.dominant_element_code : c.karm(p); }
// Read by rule A53, which compares Jupiter and the Moon by magnitude, so -6 outranks 5. A53 lies
// inside A51, whose closing row takes back 0.5 after the inner rows. If A53 and A54 both hold, the
// branch yields 1 + 0.5 - 0.5 = 1; if A53 alone holds, 0.5; if neither does, the score drops by
// 0.5.
double cosmic_status(const Aptitude& c, int p) { return c.cosm(p); }
// For Uranus this value is used from both sides: a low sum helps rules that subtract, a high one
// helps rules that add. The bounds overlap, so 3.4 satisfies the "below 3.6" of A2 and the "above
// 3.1" of A37 at once, and moving one bound does not move the other.
double supporting_sum(const Aptitude& c, int p) { return c.sup(p); }
// The value can be tested with its sign or by magnitude, and the choice matters when a rule is
// edited. With Mercury at -12, A41's test for more than 10 fails, while AM13's magnitude test for
// more than 1 passes. A55 asks for a magnitude below 1, so -0.5 and 0.5 both lose 0.9 there,
// provided that A48 has opened the branch.
double essential_dignity_score(const Aptitude& c, int p) { return c.ess(p); }
// Two rules use it. A36 needs Venus below 16 before the Neptune rules under it are tried, and A52
// lets Mercury pass through its second group when its score is above Jupiter's and the classic
// ruler of cusp 3 is not Venus.
double accidental_dignity_score(const Aptitude& c, int p) { return c.acc(p); }
// Thresholds for Mercury rise from 2 to 13 across the rules, and a value equal to the bound
// usually fails. At exactly 5, A48 stays closed and with it A49 to A55, including the deductions
// of that branch, so a small change in this number can move the score either way.
double benefic_points(const Aptitude& c, int p) { return c.ben(p); }
// Uranus is the planet mostly asked about, in fractions around 0 to 1.1. Under Mars as
// significator the bounds are staggered: at 0.2, AS5 takes 1 and, if heat is 5, karmic status 2
// and Mercury's dignity 10, AS6 takes 2 more, making 3. At 0.5 AS5 no longer applies and the cost
// is 2.
double profession_significance(const Aptitude& c, int p) { return c.prof(p); }
// Mostly compared with the even count of the same planet. The comparison is strict, so equal
// counts, including 0 against 0 for a point outside the array, do not count as a surplus. A56
// tests the opposite direction, also strictly, and an equal count therefore satisfies neither
// side.
double odd_harmonic_aspect_count(const Aptitude& c, int p) { return at(c.s.natal.odd_harmonic_aspect_count, p); }
// Besides being weighed against the odd count, this is used as a threshold for deductions. With
// Venus as significator, Mars at rank 2 and a count of 8, AS3 takes 1 and AS4 takes 2. With a
// count of 7, AS3 still applies, but AS4 then needs its second group: an aphetic status of Uranus
// below 64 and more even than odd aspects.
double even_harmonic_aspect_count(const Aptitude& c, int p) { return at(c.s.natal.even_harmonic_aspect_count, p); }
// Shared by the four readers below, which supply the column. The point is checked against the size
// of the table, but the column is not, so a caller has to pass one of the named column constants.
double quality(const Aptitude& c, int p, int column) {
    // The range test must come before the subscript, because the point may itself come from
    // another lookup, such as the profession significator. A point out of range has 0 for all four
    // qualities.
    return p >= 0 && static_cast<std::size_t>(p) < c.s.profession.planet_qualities.size()
               ? c.s.profession.planet_qualities[static_cast<std::size_t>(p)][column]
               : 0;
}
// Several rules read the heat of the significator and not of a fixed planet, so the same rule
// weighs a different planet from chart to chart. If that point is out of range the heat is 0,
// which fails A14's test for more than 0 but meets A9's test for less than 3.
double quality_heat(const Aptitude& c, int p) { return quality(c, p, kHeat); }
// The bounds leave a shared band. Uranus at 4.5 is dry enough for the "above 4" of tables A5, A6
// and A12, and still low enough for the "below 5" of A2 and A8. A chart can thus gain from the
// tables and lose 7 points through A2, so the two bounds should be changed with both effects in
// view.
double quality_dryness(const Aptitude& c, int p) { return quality(c, p, kDryness); }
// Acts as a ceiling in the tables and as a counterweight to dryness in A16. For Uranus with
// dryness 1, moisture 4, heat 1 and supporting sum 4.5, A15 holds, A16 holds through its second
// group because 4 exceeds 3 and 4.5 is below 4.9, and A17 takes 3 points.
double quality_moisture(const Aptitude& c, int p) { return quality(c, p, kMoisture); }
// Read for Venus in rule A9, where it must exceed 3. A9 joins six conditions, so coldness alone
// costs nothing.
double quality_cold(const Aptitude& c, int p) { return quality(c, p, kCold); }
// Used by table A40 with the Ascendant first and Uranus second, to narrow a house down to part of
// its span. The bounds there are strict at both ends.
double sep(const Aptitude& c, int p, int q) { return c.sep(p, q); }

// The rest of the chart.
double vedic_house_sign(const Aptitude& c, int h) { return at(c.s.vedic.vedic_house_sign, h); }
// Compared with the sign of Saturn in rule A9, for exact equality. That is sound for whole sign
// numbers held as doubles, but would not be for fractional values.
double sidereal_sign_venus(const Aptitude& c) { return c.s.natal.sidereal_sign_venus; }
// The other half of the comparison in A9. If both fields hold 0 they count as the same sign, and
// the remaining conditions decide.
double sidereal_sign_saturn(const Aptitude& c) { return c.s.natal.sidereal_sign_saturn; }
// The one reading that is added to the score in proportion and not just tested: A1 adds an eighth
// of it, so a weight of 4 gives 0.5 and a weight of 12 gives 1.5. The size of that step is set by
// the chart and has no cap here.
double element_water_weight(const Aptitude& c) { return c.water(); }
// Restrains the first group of A27. An agriculture counter above 9 costs 3 points when this weight
// is below 6; at 6 or more that group fails and the other two groups decide.
double element_earth_weight(const Aptitude& c) { return c.earth(); }
// Rules test for 1 or 2 exactly, so another value skips AS2, A63 and A64 without an error. Under
// the Moon as significator, 1 can raise the astronomer counter by 1.5 and lower the astrologer
// counter by 2, while 2 can add a point to the score.
double person_sex(const Aptitude& c) { return c.sex(); }
// The cell is used without a bounds check, so the array must reach past the highest cell asked
// for, 349. Rules compare the whole text, not its beginning: in cell 205 the bare "II+V" belongs
// to A21 and the same mark followed by its sentence belongs to A20. Editing a label where it is
// written, even by a space, would silently stop the matching rule. The reference stays tied to the
// session's own string.
const std::string& house_formula_labels(const Aptitude& c, int cell) {
    return c.s.profession.house_formula_labels[static_cast<std::size_t>(cell)];
}
// The house of Uranus, as the lookup before Rule A39 left it.
double uranus_house(const Aptitude& c) { return c.s.house_search_result; }

// Tests exact equality, which suits whole sign numbers stored as doubles. A4 uses it for the sign
// of Vedic house 2. Its list shares 11 and 12 with A7, so with sign 12 and table A5 met the score
// gains 4 and loses 0.1, leaving 3.9.
bool one_of(double x, std::initializer_list<double> values) {
    for (double v : values)
        if (x == v) return true;
    // An empty list ends here as well, so it matches nothing.
    return false;
}

// "Any group of Table n": all terms of at least one group hold.
// Table A5.
bool table_A5(const Aptitude& c) {
    // Reached through A3 and A4, and worth 4 points once, however many groups hold. The groups are
    // alternatives of different strictness: the third has no test of the qualities, so a
    // significance of 0.8, odd and even counts of 4 and 3, and benefic points of 2 for the classic
    // ruler of cusp 3 suffice. Signs matter too: a karmic status of -5 for Uranus passes the first
    // group, which takes the magnitude, but not the second or fourth. A significance of exactly
    // 0.2 is accepted by the fourth.
    return (quality_heat(c, kMercury) > 5 && quality_dryness(c, kMercury) > 5 && quality_dryness(c, kUranus) > 4 && essential_dignity_score(c, kMercury) > 9 && birth_lord_planet(c) == kMercury && house_almuten(c, 1) == kMercury && std::abs(karmic_status(c, kUranus)) > 4)
           || (odd_harmonic_aspect_count(c, kMercury) > 5 && essential_dignity_score(c, kMercury) > 19 && quality_heat(c, profession_significator(c)) > 6 && quality_moisture(c, kUranus) < 1 && benefic_points(c, kMercury) > 5 && aphetic_status(c, kNeptune) > 65 && karmic_status(c, kUranus) > 2 && quality_heat(c, kMercury) > 2 && quality_dryness(c, kUranus) > 4)
           || (profession_significance(c, kUranus) > 0.7 && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury) && benefic_points(c, natal_cusp3_classic_ruler(c)) > 1)
           || (profession_significance(c, kUranus) >= 0.2 && aphetic_status(c, kUranus) > 60 && karmic_status(c, kUranus) > 2.5 && quality_heat(c, kMercury) >= 4 && quality_dryness(c, kMercury) > 4 && quality_dryness(c, kUranus) > 4)
           || (quality_dryness(c, kUranus) > 4 && supporting_sum(c, kUranus) > 5 && essential_dignity_score(c, kMercury) > 9 && house_almuten(c, 1) == kMercury && benefic_points(c, kMercury) > 7 && odd_harmonic_aspect_count(c, kMercury) > 6);
}

// Table A6.
bool table_A6(const Aptitude& c) {
    // Stands outside the A3 and A4 chain, so its 3 points can join the 4 of A5 for a total of 7.
    // In the first two groups Jupiter's essential dignity counts by magnitude, so -9 passes both
    // bounds as 9 would. The third wants it above 20 with its sign, and -25 fails there. All three
    // groups require Mercury's moisture below 1, which a missing value of 0 also meets.
    return (std::abs(essential_dignity_score(c, kJupiter)) > 5 && quality_dryness(c, kUranus) > 4 && quality_heat(c, kMercury) > 5 && quality_dryness(c, kMercury) > 5 && quality_moisture(c, kUranus) < 1 && quality_moisture(c, kMercury) < 1)
           || (profession_significance(c, kUranus) > 0.3 && birth_lord_planet(c) != kSun && std::abs(essential_dignity_score(c, kJupiter)) > 8 && quality_dryness(c, kUranus) > 4 && quality_heat(c, kUranus) > 5 && quality_dryness(c, kMercury) > 4 && quality_moisture(c, kUranus) < 1 && quality_moisture(c, kMercury) < 1)
           || (karmic_status(c, kUranus) > 5 && essential_dignity_score(c, kJupiter) > 20 && aphetic_status(c, kUranus) > 85 && quality_moisture(c, kMercury) < 1 && quality_heat(c, kMercury) > 4 && odd_harmonic_aspect_count(c, kUranus) > 6);
}

// Table A12.
bool table_A12(const Aptitude& c) {
    // Adds nothing itself but opens A13 and through it the 3 points of A14. The exclusions of the
    // significator differ by group, and Venus can enter through the second alone. That group also
    // demands a heat above 6 for the significator, which already meets A14's test for heat above
    // 0, so after it just the birth lord in A13 can withhold the points. The 1.5 bound on the
    // karmic status of Uranus is strict in the first group and inclusive in the fifth.
    return (quality_heat(c, kMercury) > 1 && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury) && profession_significance(c, kUranus) > 0.2 && std::abs(essential_dignity_score(c, kMercury)) > 1 && benefic_points(c, kMercury) > 2 && quality_dryness(c, kUranus) > 0 && quality_dryness(c, kMercury) > quality_moisture(c, kMercury) && quality_dryness(c, kMercury) > 3 && quality_moisture(c, kUranus) < 4 && aphetic_status(c, kUranus) > 40 && std::abs(karmic_status(c, kUranus)) > 1.5 && profession_significator(c) != kVenus)
           || (quality_heat(c, kMercury) > 6 && quality_dryness(c, kUranus) > 4 && quality_moisture(c, kUranus) < 1 && quality_heat(c, profession_significator(c)) > 6 && std::abs(essential_dignity_score(c, kMercury)) > 4 && aphetic_status(c, kUranus) > 70)
           || (odd_harmonic_aspect_count(c, kUranus) > 5 && profession_significator(c) != kSaturn && profession_significance(c, kUranus) > 0.3 && quality_dryness(c, kUranus) > 4 && quality_heat(c, kMercury) > 1 && quality_moisture(c, kUranus) < 1 && aphetic_status(c, kUranus) > 60 && profession_significator(c) != kVenus && profession_significator(c) != kMars && benefic_points(c, kMercury) >= 2)
           || (quality_dryness(c, kUranus) > 4 && quality_heat(c, kMercury) > 4 && quality_heat(c, kUranus) > 5 && profession_significator(c) != kVenus && quality_moisture(c, kUranus) < 1 && karmic_status(c, kUranus) > 5)
           || (quality_dryness(c, kUranus) > 4 && quality_heat(c, kMercury) > 1 && profession_significance(c, kUranus) > 0.2 && quality_moisture(c, kUranus) < 1 && profession_significator(c) != kVenus && std::abs(karmic_status(c, kUranus)) >= 1.5 && std::abs(essential_dignity_score(c, kMercury)) > 4 && benefic_points(c, kMercury) > 5);
}

// Table A19.
bool table_A19(const Aptitude& c) {
    // Asks where Uranus and Mercury stand in the significator lists of houses 1, 2, 6 and 10, slot
    // by slot. Some places are enough alone, such as Uranus in slot 1 of house 1 or Mercury at
    // rank 4, while others also need a surplus of odd aspects. The last group compares Mercury's
    // odd count with that of Venus instead of with its own even count. Two matches, say Uranus
    // first in both house 1 and house 10, still give A19's single point.
    return (house_significator_lists(c, 1, 1) == kUranus)
           || (house_significator_lists(c, 1, 2) == kUranus && odd_harmonic_aspect_count(c, kUranus) > even_harmonic_aspect_count(c, kUranus))
           || (house_significator_lists(c, 1, 3) == kUranus)
           || (house_significator_lists(c, 2, 1) == kUranus && quality_moisture(c, kUranus) < 4)
           || (house_significator_lists(c, 2, 2) == kUranus && odd_harmonic_aspect_count(c, kUranus) > even_harmonic_aspect_count(c, kUranus))
           || (house_significator_lists(c, 2, 3) == kMercury)
           || (house_significator_lists(c, 6, 1) == kMercury && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury))
           || (house_significator_lists(c, 6, 1) == kUranus && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury) && anareta_planet(c) != kMercury && anareta_planet(c) != kJupiter)
           || (significator_ranks(c, 4) == kMercury)
           || (house_significator_lists(c, 10, 1) == kUranus)
           || (house_significator_lists(c, 10, 1) == kMercury && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury) && anareta_planet(c) != kMercury)
           || (house_significator_lists(c, 10, 2) == kMercury && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury))
           || (house_significator_lists(c, 10, 3) == kMercury && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury) && std::abs(essential_dignity_score(c, kMercury)) > 1)
           || (house_significator_lists(c, 10, 4) == kMercury && odd_harmonic_aspect_count(c, kMercury) > odd_harmonic_aspect_count(c, kVenus));
}

// Table A29.
bool table_A29(const Aptitude& c) {
    // Tried after A28, so a Uranus significance above 0.1 is already assured. The police counter
    // limits some of the Mercury groups but not all: with septenary doryphory Mercury, benefic
    // points 6 and police 10, the groups asking for less than 9 fail, yet the table holds if
    // Mercury has more odd than even aspects. Saturn in that role needs Uranus strong instead, by
    // a karmic status above 5 or an aphetic status above 90.
    return (doryphory(c) == kUranus)
           || (septenary_doryphory(c) == kMercury && profession_significator(c) == kMercury && category_counter_police(c) < 9 && essential_dignity_score(c, kMercury) > 3)
           || (septenary_doryphory(c) == kMercury && profession_significator(c) == kMercury && category_counter_police(c) < 9 && odd_harmonic_aspect_count(c, kUranus) > even_harmonic_aspect_count(c, kUranus))
           || (doryphory(c) == kPluto)
           || (septenary_doryphory(c) == kMercury && std::abs(essential_dignity_score(c, kMercury)) > 1 && anareta_planet(c) != kUranus && benefic_points(c, kMercury) > 5 && category_counter_police(c) < 9 && profession_significance(c, kUranus) > 0.3)
           || (septenary_doryphory(c) == kMercury && benefic_points(c, kMercury) > 2 && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury))
           || (septenary_doryphory(c) == kMercury && benefic_points(c, kMercury) > 5 && category_counter_police(c) < 9 && anareta_planet(c) != kUranus && std::abs(essential_dignity_score(c, kMercury)) > 3)
           || (septenary_doryphory(c) == kSaturn && karmic_status(c, kUranus) > 5)
           || (septenary_doryphory(c) == kSaturn && aphetic_status(c, kUranus) > 90);
}

// Table A30.
bool table_A30(const Aptitude& c) {
    // Evaluated inside A29, so its 0.6 comes on top of that rule's 1 and the pair gives 1.6.
    // Mercury's benefic points settle it alone above 13. At 8 up to and including 13 they need
    // Mercury in slot 1 of house 2, unless one of the later groups holds by itself, such as
    // Mercury in slot 1 or 2 of house 6.
    return (benefic_points(c, kMercury) > 13)
           || (benefic_points(c, kMercury) > 7 && house_significator_lists(c, 2, 1) == kMercury)
           || (house_significator_lists(c, 2, 2) == kMercury && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury))
           || (house_significator_lists(c, 2, 2) == kSaturn && odd_harmonic_aspect_count(c, kSaturn) > even_harmonic_aspect_count(c, kSaturn))
           || (house_significator_lists(c, 2, 3) == kMercury)
           || (house_significator_lists(c, 2, 3) == kUranus)
           || (house_significator_lists(c, 6, 1) == kMercury)
           || (house_significator_lists(c, 6, 1) == kNeptune && profession_significance(c, kUranus) > 0.4)
           || (house_significator_lists(c, 6, 2) == kMercury);
}

// Table A40.
bool table_A40(const Aptitude& c) {
    // Depends on the house stored by the lookup row, so it must not be evaluated earlier. House 1
    // passes without further test; houses 3, 6, 8, 11 and 12 need more, and the rest cannot pass.
    // In house 6 a separation of 174 needs a karmic status above 3, whereas 176 can pass on
    // benefic points above 9. A43 may then work against it: in house 1, A42 can add 2 while A43
    // takes 1 for a karmic magnitude below 5, leaving 1.
    return (uranus_house(c) == 3 && septenary_doryphory(c) == kSaturn)
           || (uranus_house(c) == 3 && septenary_doryphory(c) == kMercury && house_almuten(c, 1) == kMercury && anareta_planet(c) != kUranus && essential_dignity_score(c, kJupiter) > 7)
           || (uranus_house(c) == 3 && profession_significance(c, kUranus) > 0.4 && aphetic_status(c, kUranus) > 45 && supporting_sum(c, kUranus) > 3.5 && benefic_points(c, kMercury) > 2 && alcocoden_planet(c) != kPluto)
           || (uranus_house(c) == 1)
           || (uranus_house(c) == 6 && sep(c, kAscendant, kUranus) > 173 && karmic_status(c, kUranus) > 3)
           || (uranus_house(c) == 6 && sep(c, kAscendant, kUranus) > 175 && benefic_points(c, kMercury) > 9)
           || (uranus_house(c) == 11 && profession_significance(c, kUranus) > 0 && aphetic_status(c, kUranus) > 75)
           || (uranus_house(c) == 6 && sep(c, kAscendant, kUranus) > 118.5 && sep(c, kAscendant, kUranus) < 121 && benefic_points(c, kMercury) > 9)
           || (uranus_house(c) == 12 && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury) && profession_significance(c, kUranus) > 0.1)
           || (uranus_house(c) == 12 && profession_significator(c) == kUranus && karmic_status(c, kUranus) > 6)
           || (uranus_house(c) == 3 && essential_dignity_score(c, kMercury) > 25 && supporting_sum(c, kMercury) > 6 && essential_dignity_score(c, kJupiter) > 5 && aphetic_status(c, kUranus) > 60)
           || (uranus_house(c) == 8 && essential_dignity_score(c, kMercury) > 17)
           || (uranus_house(c) == 8 && sep(c, kAscendant, kUranus) > 88 && sep(c, kAscendant, kUranus) < 93 && benefic_points(c, kMercury) > 5);
}

// clang-format off
const rules::Table<Aptitude> kAptitudeFirstGroup{"astrology_aptitude_first_group", {{.rows = {

    {.id = "A1",
     .when = [](const Aptitude& c) { return karmic_status(c, 21) == 2 && quality_heat(c, kUranus) > 0 && natal_cusp3_classic_ruler(c) != kVenus; },
     .then = [](Aptitude& c) { points(c) += element_water_weight(c) / 8; }},
    {.id = "A2",
     .when = [](const Aptitude& c) { return (profession_significator(c) == kVenus && significator_ranks(c, 2) == kMoon && quality_dryness(c, kUranus) < 5 && quality_dryness(c, kMercury) < 6) || (profession_significator(c) == kMoon && significator_ranks(c, 2) == kVenus && supporting_sum(c, kUranus) < 3.6 && std::abs(karmic_status(c, kUranus)) < 5); },
     .then = [](Aptitude& c) { points(c) -= 7; }},
    {.id = "A3",
     .when = [](const Aptitude& c) { return category_counter_trade(c) < 12.4; }},
    {.id = "A4", .inside = "A3",
     .when = [](const Aptitude& c) { return one_of(vedic_house_sign(c, 2), {4, 8, 12, 6, 11}); }},
    {.id = "A5", .inside = "A4",
     .when = [](const Aptitude& c) { return table_A5(c); },
     .then = [](Aptitude& c) { points(c) += 4; }},
    {.id = "A6",
     .when = [](const Aptitude& c) { return table_A6(c); },
     .then = [](Aptitude& c) { points(c) += 3; }},
    {.id = "A7",
     .when = [](const Aptitude& c) { return vedic_house_sign(c, 2) == 1 || vedic_house_sign(c, 2) > 10; },
     .then = [](Aptitude& c) { points(c) -= 0.1; }},
    {.id = "A8",
     .when = [](const Aptitude& c) { return (significator_ranks(c, 2) == kVenus && significator_ranks(c, 3) == kMars && quality_dryness(c, kUranus) < 5) || (significator_ranks(c, 3) == kMars && category_counter_worker(c) > 13 && profession_significance(c, kUranus) < 0.2); },
     .then = [](Aptitude& c) { points(c) -= 3; }},
    {.id = "A9",
     .when = [](const Aptitude& c) { return house_almuten(c, 1) == kMars && quality_heat(c, profession_significator(c)) < 3 && quality_cold(c, kVenus) > 3 && quality_moisture(c, kNeptune) > 4 && quality_heat(c, kMercury) < 3 && sidereal_sign_venus(c) == sidereal_sign_saturn(c); },
     .then = [](Aptitude& c) { points(c) -= 3; }},
    {.id = "A10",
     .when = [](const Aptitude& c) { return quality_heat(c, kUranus) > 3 && quality_dryness(c, kUranus) > 4 && essential_dignity_score(c, kMercury) > 9 && aphetic_status(c, kNeptune) > 150 && karmic_status(c, kUranus) > 3 && birth_lord_planet(c) == kNeptune && quality_heat(c, kNeptune) > 5; },
     .then = [](Aptitude& c) { points(c) += 3; }},
    {.id = "A11",
     .when = [](const Aptitude& c) { return (category_counter_worker(c) < 14 && supporting_sum(c, kUranus) > 0.3) || (profession_significance(c, kUranus) > 0.4 && odd_harmonic_aspect_count(c, kMercury) > 5 && quality_heat(c, kMercury) > 4 && quality_dryness(c, kUranus) > 4 && benefic_points(c, kMercury) > 5 && quality_moisture(c, kUranus) < 1); }},
    {.id = "A12", .inside = "A11",
     .when = [](const Aptitude& c) { return table_A12(c); }},
    {.id = "A13", .inside = "A12",
     .when = [](const Aptitude& c) { return birth_lord_planet(c) != kSun && birth_lord_planet(c) != kVenus; }},
    {.id = "A14", .inside = "A13",
     .when = [](const Aptitude& c) { return (aphetic_status(c, kUranus) > 65 && quality_dryness(c, kMercury) > 4) || quality_heat(c, profession_significator(c)) > 0 || (category_counter_worker(c) < 14 && odd_harmonic_aspect_count(c, kUranus) > even_harmonic_aspect_count(c, kUranus)); },
     .then = [](Aptitude& c) { points(c) += 3; }},
    {.id = "A15",
     .when = [](const Aptitude& c) { return quality_dryness(c, kUranus) < 2 && quality_heat(c, kUranus) < 4; }},
    {.id = "A16", .inside = "A15",
     .when = [](const Aptitude& c) { return (quality_dryness(c, kUranus) < quality_moisture(c, kUranus) && quality_dryness(c, kMercury) < quality_moisture(c, kMercury)) || (quality_dryness(c, kUranus) < quality_moisture(c, kUranus) && quality_moisture(c, kUranus) > 3 && supporting_sum(c, kUranus) < 4.9); }},
    {.id = "A17", .inside = "A16",
     .when = [](const Aptitude& c) { return quality_heat(c, kUranus) < 2; },
     .then = [](Aptitude& c) { points(c) -= 3; }},
    {.id = "A18",
     .when = [](const Aptitude& c) { return category_counter_trade(c) < 12 && aphetic_status(c, kNeptune) > 60 && aphetic_status(c, kUranus) > 45; }},
    {.id = "A19", .inside = "A18",
     .when = [](const Aptitude& c) { return table_A19(c); },
     .then = [](Aptitude& c) { points(c) += 1; }},
    {.id = "A20",
     .when = [](const Aptitude& c) { return house_formula_labels(c, 205) == "II+V Талант, связанный с публичными видами деятельности"; },
     .then = [](Aptitude& c) { category_counter_astrologer(c) += 1; category_counter_creative(c) += 1; }},
    {.id = "A21",
     .when = [](const Aptitude& c) { return (house_formula_labels(c, 205) == "II+V" && std::abs(karmic_status(c, kUranus)) > 2.5) || (house_formula_labels(c, 205) == "II+V" && odd_harmonic_aspect_count(c, kUranus) > even_harmonic_aspect_count(c, kUranus)) || house_formula_labels(c, 205) == "II-V"; },
     .then = [](Aptitude& c) { points(c) += 0.5; }},
    {.id = "A22",
     .when = [](const Aptitude& c) { return house_formula_labels(c, 137) == "I&III&VII Работа с клиентами"; }},
    {.id = "A23", .inside = "A22",
     .when = [](const Aptitude& c) { return house_significator_lists(c, 2, 1) == kUranus || (house_significator_lists(c, 2, 1) == kMercury && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury)) || house_significator_lists(c, 2, 1) == kNeptune; },
     .then = [](Aptitude& c) { category_counter_astrologer(c) += 0.5; }},
    {.id = "A24",
     .when = [](const Aptitude& c) { return (category_counter_manager(c) > 10 && category_counter_worker(c) > 11.9) || (category_counter_trade(c) > 11 && category_counter_business(c) > 12) || (category_counter_trade(c) > 15 && category_counter_business(c) > 9.8 && category_counter_sales(c) > 9); }},
    {.id = "A25", .inside = "A24",
     .when = [](const Aptitude& c) { return aphetic_status(c, kUranus) < 99 && karmic_status(c, kNeptune) < 7 && aphetic_status(c, kNeptune) < 99; },
     .then = [](Aptitude& c) { points(c) -= 3; }},
    {.id = "A26",
     .when = [](const Aptitude& c) { return category_counter_worker(c) < 12 && category_counter_police(c) < 6.2 && category_counter_manager(c) < 9.6 && house_formula_labels(c, 349) != ""; },
     .then = [](Aptitude& c) { category_counter_astrologer(c) += 0.5; }},
    {.id = "A27",
     .when = [](const Aptitude& c) { return (category_counter_agriculture(c) > 9 && element_earth_weight(c) < 6) || (category_counter_trade(c) > 12 && category_counter_business(c) > 7.6 && quality_dryness(c, kSaturn) > 1) || (category_counter_business(c) > 7 && category_counter_manager(c) > 10.5 && aphetic_status(c, kUranus) < 50); },
     .then = [](Aptitude& c) { points(c) -= 3; }},
    {.id = "A28",
     .when = [](const Aptitude& c) { return (profession_significance(c, kUranus) > 0.6 && odd_harmonic_aspect_count(c, kUranus) > even_harmonic_aspect_count(c, kUranus)) || (profession_significance(c, kUranus) > 0.1 && karmic_status(c, kUranus) > 1 && supporting_sum(c, kUranus) > 4); }},
    {.id = "A29", .inside = "A28",
     .when = [](const Aptitude& c) { return table_A29(c); },
     .then = [](Aptitude& c) { points(c) += 1; }},
    {.id = "A30", .inside = "A29",
     .when = [](const Aptitude& c) { return table_A30(c); },
     .then = [](Aptitude& c) { points(c) += 0.6; }},
    {.id = "AS1",
     .when = [](const Aptitude& c) { return profession_significator(c) == kSun; },
     .then = [](Aptitude& c) { points(c) -= 3; }},
    {.id = "AS2",
     .when = [](const Aptitude& c) { return profession_significator(c) == kMoon && (person_sex(c) == 1 && profession_significance(c, kUranus) > 0.3); },
     .then = [](Aptitude& c) { category_counter_astronomer(c) += 1.5; }},
    {.id = "AS=Mercury",
     .when = [](const Aptitude& c) { return profession_significator(c) == kMercury; }},
    {.id = "AM1", .inside = "AS=Mercury",
     .when = [](const Aptitude& c) { return natal_cusp3_classic_ruler(c) == kSaturn || (odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury) && natal_cusp3_classic_ruler(c) != kVenus); }},
    {.id = "AM2", .inside = "AM1",
     .when = [](const Aptitude& c) { return profession_significance(c, kUranus) > 0 && alcocoden_planet(c) != kSun && aphetic_status(c, kUranus) > 60 && odd_harmonic_aspect_count(c, kUranus) > even_harmonic_aspect_count(c, kUranus); },
     .then = [](Aptitude& c) { points(c) += 1; }},
    {.id = "AM3", .inside = "AM1",
     .when = [](const Aptitude& c) { return std::abs(karmic_status(c, kUranus)) > std::abs(karmic_status(c, kMercury)); }},
    {.id = "AM4", .inside = "AM3",
     .when = [](const Aptitude& c) { return std::abs(karmic_status(c, kMercury)) > std::abs(karmic_status(c, kJupiter)) || std::abs(essential_dignity_score(c, kMercury)) >= std::abs(essential_dignity_score(c, kJupiter)) || (aphetic_status(c, kUranus) > 60 && supporting_sum(c, kUranus) > 7.5) || (essential_dignity_score(c, natal_cusp3_classic_ruler(c)) > 4 && supporting_sum(c, natal_cusp3_ruler(c)) > 4); }},
    {.id = "AM5", .inside = "AM4",
     .when = [](const Aptitude& c) { return (std::abs(karmic_status(c, kJupiter)) > std::abs(karmic_status(c, kMoon)) && aphetic_status(c, kJupiter) > aphetic_status(c, kMoon)) || (supporting_sum(c, kJupiter) > supporting_sum(c, kMoon) && essential_dignity_score(c, kJupiter) >= essential_dignity_score(c, kMoon) && aphetic_status(c, kMoon) > 50) || std::abs(essential_dignity_score(c, kJupiter)) > 9; }},
    {.id = "AM6", .inside = "AM5",
     .when = [](const Aptitude& c) { return anareta_planet(c) != kMercury; },
     .then = [](Aptitude& c) { category_counter_astrologer(c) += 2; }},
    {.id = "AM7", .inside = "AM6",
     .when = [](const Aptitude& c) { return karmic_status(c, kMoon) > karmic_status(c, kSaturn) || essential_dignity_score(c, kMoon) > essential_dignity_score(c, kSaturn); },
     .then = [](Aptitude& c) { category_counter_astrologer(c) += 1; }},
    {.id = "AM8", .inside = "AS=Mercury",
     .when = [](const Aptitude& c) { return septenary_doryphory(c) == kMercury && category_counter_trade(c) < 12; }},
    {.id = "AM9", .inside = "AM8",
     .when = [](const Aptitude& c) { return (house_almuten(c, 1) == kJupiter && aphetic_status(c, kUranus) > 75 && karmic_status(c, kMercury) > 5) || (house_almuten(c, 1) == kMercury && aphetic_status(c, kUranus) > 45 && anareta_planet(c) != kUranus && anareta_planet(c) != kJupiter && house_significator_lists(c, 6, 1) == kUranus); },
     .then = [](Aptitude& c) { points(c) += 1; }},
    {.id = "AM10", .inside = "AS=Mercury",
     .when = [](const Aptitude& c) { return septenary_doryphory(c) == kVenus || septenary_doryphory(c) == kMars || (septenary_doryphory(c) == kJupiter && even_harmonic_aspect_count(c, kJupiter) > 6); },
     .then = [](Aptitude& c) { points(c) -= 1; }},
    {.id = "AM11", .inside = "AS=Mercury",
     .when = [](const Aptitude& c) { return (house_almuten(c, 1) == kMars && category_counter_manager(c) > 9.6) || (house_almuten(c, 1) == kMars && category_counter_police(c) > 12 && aphetic_status(c, kUranus) < 70) || (house_almuten(c, 1) == kJupiter && even_harmonic_aspect_count(c, kJupiter) > 6) || (house_almuten(c, 1) == kVenus && even_harmonic_aspect_count(c, kVenus) > odd_harmonic_aspect_count(c, kVenus) && benefic_points(c, kVenus) > 13); },
     .then = [](Aptitude& c) { points(c) -= 1; }},
    {.id = "AM12", .inside = "AS=Mercury",
     .when = [](const Aptitude& c) { return profession_significance(c, kUranus) > 0.3; }},
    {.id = "AM13", .inside = "AM12",
     .when = [](const Aptitude& c) { return (supporting_sum(c, kUranus) > 6.5 && anareta_planet(c) != kMercury && benefic_points(c, vedic_house_lord(c, 9)) > 17) || (odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury) && std::abs(essential_dignity_score(c, kMercury)) > 1 && std::abs(karmic_status(c, kUranus)) > 3.5 && anareta_planet(c) != kUranus) || (significator_ranks(c, 2) != kVenus && alcocoden_planet(c) != kSun && alcocoden_planet(c) != kPluto && karmic_status(c, kUranus) > 2 && aphetic_status(c, kUranus) > 58 && supporting_sum(c, kUranus) > 4.5 && odd_harmonic_aspect_count(c, kUranus) > even_harmonic_aspect_count(c, kUranus)); },
     .then = [](Aptitude& c) { points(c) += 1; }},
    {.id = "AS3",
     .when = [](const Aptitude& c) { return profession_significator(c) == kVenus && (even_harmonic_aspect_count(c, kVenus) > 6); },
     .then = [](Aptitude& c) { points(c) -= 1; }},
    {.id = "AS4",
     .when = [](const Aptitude& c) { return profession_significator(c) == kVenus && ((significator_ranks(c, 2) != kJupiter && significator_ranks(c, 2) != kMoon && even_harmonic_aspect_count(c, kVenus) > 7) || (aphetic_status(c, kUranus) < 64 && significator_ranks(c, 2) != kJupiter && significator_ranks(c, 2) != kMoon && even_harmonic_aspect_count(c, kVenus) > odd_harmonic_aspect_count(c, kVenus))); },
     .then = [](Aptitude& c) { points(c) -= 2; }},
    {.id = "AS5",
     .when = [](const Aptitude& c) { return profession_significator(c) == kMars && (profession_significance(c, kUranus) < 0.36); },
     .then = [](Aptitude& c) { points(c) -= 1; }},
    {.id = "AS6",
     .when = [](const Aptitude& c) { return profession_significator(c) == kMars && (profession_significance(c, kUranus) < 0.6 && quality_heat(c, kUranus) < 6 && std::abs(karmic_status(c, kUranus)) < 2.5 && essential_dignity_score(c, kMercury) < 30); },
     .then = [](Aptitude& c) { points(c) -= 2; }},
    {.id = "AS7",
     .when = [](const Aptitude& c) { return profession_significator(c) == kJupiter && (quality_heat(c, kUranus) < 4 && aphetic_status(c, kUranus) < 50); },
     .then = [](Aptitude& c) { points(c) -= 3; }},
    {.id = "AS8",
     .when = [](const Aptitude& c) { return profession_significator(c) == kUranus; },
     .then = [](Aptitude& c) { points(c) += 1; }},

    {.id = "A31",
     .when = [](const Aptitude& c) { return profession_significator(c) != kNeptune && profession_significator(c) != kUranus && profession_significator(c) != kMercury && significator_ranks(c, 2) != kSaturn && significator_ranks(c, 3) != kJupiter && significator_ranks(c, 3) != kSaturn && significator_ranks(c, 3) != kSun && significator_ranks(c, 2) != kMercury; }},
    {.id = "A32", .inside = "A31",
     .when = [](const Aptitude& c) { return (significator_ranks(c, 2) != kJupiter && significator_ranks(c, 3) != kMercury) || std::abs(essential_dignity_score(c, kMercury)) < 1.1 || septenary_doryphory(c) == kVenus; }},
    {.id = "A33", .inside = "A32",
     .when = [](const Aptitude& c) { return (significator_ranks(c, 2) == kVenus && significator_ranks(c, 3) == kMoon && significator_ranks(c, 4) == kMars) || (profession_significator(c) < 6 && significator_ranks(c, 2) == kVenus && significator_ranks(c, 3) == kNeptune && significator_ranks(c, 4) == kSaturn) || (profession_significator(c) != kJupiter && profession_significator(c) != kSaturn && significator_ranks(c, 2) != kNeptune && significator_ranks(c, 3) != kNeptune); },
     .then = [](Aptitude& c) { points(c) -= 3; }},
    {.id = "A34", .inside = "A32",
     .when = [](const Aptitude& c) { return profession_significator(c) != kJupiter && profession_significator(c) != kSaturn && significator_ranks(c, 2) != kUranus && significator_ranks(c, 2) != kNeptune; }},
    {.id = "A35", .inside = "A34",
     .when = [](const Aptitude& c) { return (karmic_status(c, kUranus) < 9 && significator_ranks(c, 3) != kMercury && significator_ranks(c, 3) < 8) || std::abs(karmic_status(c, kMercury)) < 1; },
     .then = [](Aptitude& c) { points(c) -= 2; }},
    {.id = "A36",
     .when = [](const Aptitude& c) { return aphetic_status(c, kNeptune) > 67 && std::abs(karmic_status(c, kUranus)) > 1.5 && accidental_dignity_score(c, kVenus) < 16; }},
    {.id = "A37", .inside = "A36",
     .when = [](const Aptitude& c) { return supporting_sum(c, kUranus) > 3.1 || aphetic_status(c, kUranus) > 90; }},
    {.id = "A38", .inside = "A37",
     .when = [](const Aptitude& c) { return karmic_status(c, kNeptune) > 7 || (kNeptune == house_significator_lists(c, 10, 1) || kNeptune == house_significator_lists(c, 10, 2) || kNeptune == house_significator_lists(c, 10, 3) || kNeptune == house_significator_lists(c, 10, 4) || kNeptune == house_significator_lists(c, 2, 1) || kNeptune == house_significator_lists(c, 2, 2) || kNeptune == house_significator_lists(c, 2, 3) || kNeptune == house_significator_lists(c, 2, 4) || kNeptune == house_significator_lists(c, 6, 1) || kNeptune == house_significator_lists(c, 6, 2) || kNeptune == house_significator_lists(c, 6, 3)); },
     .then = [](Aptitude& c) { points(c) += 1; }},
    // The house of Uranus, looked up once for the rules after it.
    {.id = "house lookup", .then = [](Aptitude& c) {
         // Overwrites a search field of the session that other lookups could share, so no row
         // between here and A47 may run another house search. In house 8, with Mercury at benefic
         // points 6, dignity 5 and more odd than even aspects, A44 opens. If the significator and
         // alcocoden allow A45, it adds 1; a karmic status of 4 for Uranus brings 1 from A46, and
         // a supporting sum of 6 with aphetic status 60 brings 1 from A47, 3 in all.
         c.s.house_search_result = house_of_longitude(c.s.natal_cusps, c.s.natal_positions[kUranus]);
     }},
    {.id = "A39",
     .when = [](const Aptitude& c) { return category_counter_police(c) < 11.1; }},
    {.id = "A40", .inside = "A39",
     .when = [](const Aptitude& c) { return table_A40(c); }},
    {.id = "A41", .inside = "A40",
     .when = [](const Aptitude& c) { return (septenary_doryphory(c) != kJupiter && profession_significance(c, kUranus) > 0.1) || essential_dignity_score(c, kMercury) > 10 || (aphetic_status(c, kUranus) > 75 && std::abs(karmic_status(c, kUranus)) > 4 && aphetic_status(c, kNeptune) > 70); }},
    {.id = "A42", .inside = "A41",
     .when = [](const Aptitude& c) { return karmic_status(c, kUranus) > 9 || (category_counter_trade(c) < 12.4 && alcocoden_planet(c) != kSun && alcocoden_planet(c) != kJupiter) || aphetic_status(c, kNeptune) > 155; },
     .then = [](Aptitude& c) { points(c) += 2; }},
    {.id = "A43", .inside = "A39",
     .when = [](const Aptitude& c) { return (uranus_house(c) == 5 && profession_significance(c, kUranus) < 0.4 && aphetic_status(c, kUranus) < 8) || (uranus_house(c) == 1 && std::abs(karmic_status(c, kUranus)) < 5) || (uranus_house(c) == 9 && karmic_status(c, kUranus) < 1.5) || (uranus_house(c) == 4 && karmic_status(c, kUranus) < 2) || (uranus_house(c) == 7 && even_harmonic_aspect_count(c, kSaturn) > odd_harmonic_aspect_count(c, kSaturn)); },
     .then = [](Aptitude& c) { points(c) -= 1; }},
    {.id = "A44", .inside = "A39",
     .when = [](const Aptitude& c) { return (uranus_house(c) == 12 && natal_cusp3_classic_ruler(c) != kSun && karmic_status(c, kMercury) > 3 && std::abs(essential_dignity_score(c, kMercury)) > 5) || (uranus_house(c) == 8 && std::abs(essential_dignity_score(c, kMercury)) > 2.5 && benefic_points(c, kMercury) > 2 && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury)) || (uranus_house(c) == 10 && natal_cusp3_classic_ruler(c) != kMars && odd_harmonic_aspect_count(c, natal_cusp3_classic_ruler(c)) > even_harmonic_aspect_count(c, natal_cusp3_classic_ruler(c))) || uranus_house(c) == 2 || (uranus_house(c) == 9 && aphetic_status(c, kUranus) > 60 && essential_dignity_score(c, kMercury) > 7); }},
    {.id = "A45", .inside = "A44",
     .when = [](const Aptitude& c) { return profession_significator(c) != kMars && alcocoden_planet(c) != kMars && profession_significator(c) != kVenus; },
     .then = [](Aptitude& c) { points(c) += 1; }},
    {.id = "A46", .inside = "A44",
     .when = [](const Aptitude& c) { return uranus_house(c) == 8 && benefic_points(c, kMercury) > 5 && std::abs(essential_dignity_score(c, kMercury)) > 4 && std::abs(karmic_status(c, kUranus)) > 1; },
     .then = [](Aptitude& c) { points(c) += 1; }},
    {.id = "A47", .inside = "A46",
     .when = [](const Aptitude& c) { return karmic_status(c, kUranus) > 3 && supporting_sum(c, kUranus) > 5 && aphetic_status(c, kUranus) > 55; },
     .then = [](Aptitude& c) { points(c) += 1; }},
    {.id = "A48",
     .when = [](const Aptitude& c) { return profession_significance(c, kUranus) > 0.4 && benefic_points(c, kMercury) > 5; }},
    {.id = "A49", .inside = "A48",
     .when = [](const Aptitude& c) { return aphetic_status(c, kNeptune) > 54 || (significator_ranks(c, 3) == kJupiter && significator_ranks(c, 4) == kNeptune); }},
    {.id = "A50", .inside = "A49",
     .when = [](const Aptitude& c) { return (profession_significator(c) == kSaturn && benefic_points(c, kMercury) > 5 && profession_significance(c, kUranus) > 1.1) || (significator_ranks(c, 2) == kMercury && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury) && alcocoden_planet(c) != kSun) || (significator_ranks(c, 2) == kNeptune && std::abs(karmic_status(c, kUranus)) > 1) || (significator_ranks(c, 2) == kJupiter && profession_significance(c, kUranus) > 0.7) || significator_ranks(c, 2) == kMoon; },
     .then = [](Aptitude& c) { points(c) += 1; }},
    {.id = "A51", .inside = "A48",
     .when = [](const Aptitude& c) { return std::abs(karmic_status(c, kUranus)) > std::abs(karmic_status(c, kMercury)); }},
    {.id = "A52", .inside = "A51",
     .when = [](const Aptitude& c) { return (karmic_status(c, kMercury) > karmic_status(c, kJupiter) && essential_dignity_score(c, kMercury) > essential_dignity_score(c, kJupiter)) || (accidental_dignity_score(c, kMercury) > accidental_dignity_score(c, kJupiter) && natal_cusp3_classic_ruler(c) != kVenus); }},
    {.id = "A53", .inside = "A52",
     .when = [](const Aptitude& c) { return std::abs(cosmic_status(c, kJupiter)) > std::abs(cosmic_status(c, kMoon)) && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury); },
     .then = [](Aptitude& c) { points(c) += 1; }},
    {.id = "A54", .inside = "A53",
     .when = [](const Aptitude& c) { return std::abs(essential_dignity_score(c, kMoon)) > std::abs(essential_dignity_score(c, kSaturn)) || karmic_status(c, kMoon) > karmic_status(c, kSaturn); },
     .then = [](Aptitude& c) { points(c) += 0.5; }},
    // Rule A51 takes half a point once its rules A52 to A54 have run.
    {.id = "A51 after A54", .inside = "A51", .then = [](Aptitude& c) { points(c) -= 0.5; }},
    {.id = "A55", .inside = "A48",
     .when = [](const Aptitude& c) { return std::abs(essential_dignity_score(c, kMercury)) < 1; },
     .then = [](Aptitude& c) { points(c) -= 0.9; }},
    {.id = "A56",
     .when = [](const Aptitude& c) { return profession_significator(c) != kUranus && profession_significator(c) != kMercury && significator_ranks(c, 2) != kMercury && odd_harmonic_aspect_count(c, kMercury) < even_harmonic_aspect_count(c, kMercury) && significator_ranks(c, 2) != kNeptune && significator_ranks(c, 4) != kUranus && significator_ranks(c, 2) != kSaturn && essential_dignity_score(c, kMercury) < 30; }},
    {.id = "A57", .inside = "A56",
     .when = [](const Aptitude& c) { return profession_significator(c) != kSaturn && profession_significator(c) != kJupiter && profession_significance(c, kMercury) < 1.8 && significator_ranks(c, 3) != kUranus && significator_ranks(c, 2) != kJupiter && significator_ranks(c, 3) != kMercury && significator_ranks(c, 3) != kJupiter && significator_ranks(c, 3) != kNeptune && benefic_points(c, vedic_house_lord(c, 3)) < 6; },
     .then = [](Aptitude& c) { points(c) -= 2; }},
    {.id = "A58",
     .when = [](const Aptitude& c) { return (vedic_house_sign(c, 10) == 11 && natal_cusp10_ruler(c) == kUranus) || (vedic_house_sign(c, 10) == 11 && benefic_points(c, kMercury) > 9 && karmic_status(c, kUranus) > 1.5); },
     .then = [](Aptitude& c) { points(c) += 0.5; }},
    {.id = "A59",
     .when = [](const Aptitude& c) { return profession_significator(c) == kMars; }},
    {.id = "A60", .inside = "A59",
     .when = [](const Aptitude& c) { return (kMercury != house_significator_lists(c, 2, 1) && kMercury != house_significator_lists(c, 2, 2) && kMercury != house_significator_lists(c, 2, 3) && kMercury != house_significator_lists(c, 6, 1) && kMercury != house_significator_lists(c, 10, 1) && kMercury != house_significator_lists(c, 10, 2) && kMercury != house_significator_lists(c, 10, 3) && kMercury != house_significator_lists(c, 10, 4)); }},
    {.id = "A61", .inside = "A60",
     .when = [](const Aptitude& c) { return (alcocoden_planet(c) == kSun && category_counter_cook(c) > 7 && category_counter_trade(c) > 6.8 && profession_significance(c, kMoon) > 1.4 && profession_significance(c, kUranus) < 0.8) || (significator_ranks(c, 2) != kMercury && significator_ranks(c, 2) != kNeptune && significator_ranks(c, 2) != kMoon); },
     .then = [](Aptitude& c) { points(c) -= 3; }},
    {.id = "A62",
     .when = [](const Aptitude& c) { return profession_significator(c) == kMoon; }},
    {.id = "A63", .inside = "A62",
     .when = [](const Aptitude& c) { return person_sex(c) == 2 && std::abs(essential_dignity_score(c, kMoon)) > 1.5 && aphetic_status(c, kMercury) > 99 && benefic_points(c, kMercury) > 2; },
     .then = [](Aptitude& c) { points(c) += 1; }},
    {.id = "A64", .inside = "A62",
     .when = [](const Aptitude& c) { return person_sex(c) == 1 && even_harmonic_aspect_count(c, kMoon) > odd_harmonic_aspect_count(c, kMoon); },
     .then = [](Aptitude& c) { category_counter_astrologer(c) -= 2; }},}}}};
// clang-format on

}  // namespace

// Leaves its result in the session and returns nothing: the score in the points accumulator, plus
// steps on the category counters. The two behave differently on a second call. The score starts
// again from 0, but the astrologer, astronomer and creative counters are not reset here, so their
// steps would be added twice.
void astrology_aptitude_first_group(Session& s) {
    // The rules add to and subtract from this field, so it must be cleared before the run or
    // points left by an earlier use would carry over. The total may end below 0, since no row
    // limits it.
    s.profession.profession_points_accumulator = 0;
    // Conditions and actions share this one context, so a value stored by an action, such as the
    // house of Uranus, can be read by the rows after it.
    Aptitude c{s};
    // Several steps, such as 0.1, 0.6 and 0.9, have no exact binary form, so the total should be
    // compared with a bound and not tested for equality. Conditions do not read the running score,
    // which means a row's own points cannot open or close another row; nesting, counters and the
    // stored house are what link them.
    rules::run(kAptitudeFirstGroup, s, c);
}
