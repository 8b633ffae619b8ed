/*
 * Scores how well a chart fits the astrologer and astronomer categories and writes the outcome
 * into those two category counters. A context wrapped round the session gives three rule tables
 * plain accessors for chart values; their rows test those values, with the longer tests kept in
 * the table and window predicates, and either move one running score or step a counter directly.
 * The three groups run in order on one context, because later rows read counters that earlier rows
 * stepped, a house number left in the session and a tally left in the context. A final settlement
 * adds the score to both counters and may cut one of them back. The score is zeroed at the start
 * but the counters are not, so a second run on the same session would step them again.
 */
#include "profession/category_ranking/profession_categories_aptitude.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "astro/house_of_longitude.h"
#include "chart/arcs.h"
#include "chart/points.h"
#include "core/session.h"
#include "profession/house_formulas/formula_labels.h"
#include "reading/reading_context.h"

namespace {

// The rules' context: the chart, and the tally of the houses the planets that
// matter for a profession stand in, which one rule sets and the next reads.
struct Aptitude : Reading {
    // Row T30 fills this and row T31 reads it. It lives in the context, not in the session, so it
    // starts at 0 for the context that astrology_aptitude_rules builds on a call. Moving T31 above
    // T30 would add half of 0 instead of half of the tally.
    double house_placement_tally = 0;
};

// The rules' names for what they read, each as the chart's own value; a planet
// held in a number reads as its point (0 when it names none).
template <class Array>
double at(const Array& a, int i) {
    // The sign test comes before the cast, since a negative index turned into size_t would become
    // a huge number. An index outside the array reads as 0 instead of failing, so index 13 of a
    // 13-element array gives 0. A rule that asks for a missing planet or house therefore goes on
    // with a zero value, and its greater-than tests with positive limits fail.
    return i >= 0 && static_cast<std::size_t>(i) < a.size() ? a[static_cast<std::size_t>(i)] : 0;
}
// Turns a stored number into a point index that can be compared with constants such as kMercury.
// Because an empty slot gives 0, a test for equality with kMercury fails on it, while a test for
// inequality holds. The exclusion terms in the tables, such as the anareta not being Mercury,
// therefore pass when no planet is held.
int planet(double v) { return point_held(v); }

// The running score, and the counters the rules read or step.
[[maybe_unused]] double points(const Aptitude& c) { return c.s.profession.profession_points_accumulator; }
// The overload that can write. Tests receive a const context, so overload resolution gives them
// the by-value version above and they cannot change the score while deciding. Steps receive a
// mutable context and get this reference into the session, so an addition is at once visible to
// the rows that follow.
double& points(Aptitude& c) { return c.s.profession.profession_points_accumulator; }
// The running score's name in a row's score, as the listing shows it.
constexpr const char* kA = "profession_points_accumulator";
// Pastes the word into both the function name and the counter name, and makes a reading overload
// for const contexts and a writing overload for mutable ones, the same split as for the running
// score. Both go straight to the session's counter, so there is no local copy to write back.
#define COUNTER(word)                                                                      \
    [[maybe_unused]] double category_counter_##word(const Aptitude& c) {                   \
        return c.s.profession.category_counters[CategoryCounter::category_counter_##word]; \
    }                                                                                      \
    [[maybe_unused]] double& category_counter_##word(Aptitude& c) {                        \
        return c.s.profession.category_counters[CategoryCounter::category_counter_##word]; \
    }
// One line is needed for a counter before a row can name it. A word that matches no
// CategoryCounter name stops the build here, so a misspelt counter cannot turn into a silent zero.
// The macro is undefined after the list to keep its short name from leaking into the rest of the
// code.
COUNTER(agriculture)
COUNTER(astrologer)
COUNTER(astronomer)
COUNTER(business)
COUNTER(intellectual)
COUNTER(psychic)
COUNTER(scientist)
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
// The rows ask for places 2, 3 and 4 and take the profession significator from its own accessor. A
// place holds one planet, so two rows that ask for different planets at the same place cannot both
// hold; several rows of the second group are alternatives for that reason.
int significator_ranks(const Aptitude& c, int k) { return planet(at(c.s.profession.significator_ranks, k)); }
// Used in two ways: as a value to compare with a planet, and in the house tally also as the index
// for aspects_mc_sign. Many rows carry the condition that it is not the Sun, which also holds when
// the accessor gives 0.
int alcocoden_planet(const Aptitude& c) { return c.alcocoden(); }
int anareta_planet(const Aptitude& c) { return c.anareta(); }
int birth_lord_planet(const Aptitude& c) { return c.birth_lord(); }
// Table A29 compares this with Uranus and Pluto, and compares septenary_doryphory with Mercury and
// Saturn. They come from two separate natal fields, so one cannot stand in for the other in a row.
int doryphory(const Aptitude& c) { return planet(c.s.natal.doryphory); }
int septenary_doryphory(const Aptitude& c) { return planet(c.s.natal.septenary_doryphory); }
// The index is a house number, and the rules ask for houses 1, 2, 6 and 10. The value is a planet,
// so it is compared with planet constants and not with a score.
int house_almuten(const Aptitude& c, int h) { return planet(at(c.s.natal.house_almuten, h)); }
// The classic ruler and the ruler of cusp 3 are two fields that may name different planets. Row
// AM4 uses both in one term: the essential dignity of the classic ruler and the supporting sum of
// the ruler just below must each be above 4. Swapping them would test another planet without any
// build error.
int natal_cusp3_classic_ruler(const Aptitude& c) { return planet(c.s.natal.natal_cusp_classic_ruler[3]); }
int natal_cusp3_ruler(const Aptitude& c) { return planet(c.s.natal.natal_cusp_ruler[3]); }
int natal_cusp10_ruler(const Aptitude& c) { return planet(c.s.natal.natal_cusp_ruler[10]); }
// Rows AM13 and A57 pass the result straight on as the index of benefic_points, for houses 9 and
// 3. What they compare is thus the benefic score of the lord of the house, not a score of the
// house itself.
int vedic_house_lord(const Aptitude& c, int h) { return planet(at(c.s.natal.vedic_house_lord, h)); }
// Reads one place of the list of planets that signify a house; the rules use the lists of houses
// 1, 2, 6 and 10. The house comes first and the place second. Both are plain integers, so places
// swapped by mistake would still compile and read another list: (c, 2, 1) is the first place for
// house 2, while (c, 1, 2) is the second place for house 1.
int house_significator_lists(const Aptitude& c, int house, int slot) {
    // The house is tested before the cast because the outer array is indexed directly, while the
    // place is left to the bounds check in at. A short list thus reads as 0 past its end, which
    // matches no planet, so the tables can ask for place 4 or 5 without knowing how long a list
    // is.
    return house >= 1 && house <= 12 ? planet(at(c.s.profession.house_significator_lists[static_cast<std::size_t>(house)], slot))
                                     : 0;
}

// Values by point.
double aphetic_status(const Aptitude& c, int p) { return c.aph(p); }
// Elements 21 and 22 are the codes of the dominant element and cross, not planets.
double karmic_status(const Aptitude& c, int p) {
    // With 21 the result is a code to be compared for equality, as in row B59 with code 2 or row
    // B63 with code 3. It is not a strength, so a greater-than test or an absolute value would
    // have no meaning for it.
    if (p == 21) return c.s.natal.dominant_element_code;
    // Rows B67, B68 and B69 compare this code with 1, 3 and 2. The first two add a point, and code
    // 2 takes one when the aphetic status of Uranus is below 63, so at most one of the three rows
    // can act on a chart.
    if (p == 22) return c.s.natal.dominant_cross_code;
    // Point numbers other than 21 and 22 reach the real karmic status. The two special cases must
    // stay ahead of this line, since otherwise 21 and 22 would be looked up as points and the rows
    // on the dominant element and cross would compare the wrong value.
    return c.karm(p);
}
// Row A53 is the one reader, and it compares the magnitudes of Jupiter and the Moon. A Jupiter of
// -8 thus outranks a Moon of 5.
double cosmic_status(const Aptitude& c, int p) { return c.cosm(p); }
double supporting_sum(const Aptitude& c, int p) { return c.sup(p); }
// The value is signed, and the tables use it both ways. With an absolute value a strongly negative
// dignity counts as much as a positive one; without it a negative dignity fails. For a Mercury of
// -6 the term that its absolute value is above 4 holds, while the term that the dignity itself is
// above 4 does not. Dropping or adding an absolute value in a row therefore changes which charts
// pass.
double essential_dignity_score(const Aptitude& c, int p) { return c.ess(p); }
double accidental_dignity_score(const Aptitude& c, int p) { return c.acc(p); }
// Tested mostly for Mercury, with limits that are strict in some rows and inclusive in others. At
// exactly 2, group 1 of table B4 passes its benefic term, while the same term in table B9 fails.
double benefic_points(const Aptitude& c, int p) { return c.ben(p); }
double profession_significance(const Aptitude& c, int p) { return c.prof(p); }
// Many rows compare this with the even count of the same point and ask for odd above even. The
// comparison is strict, so equal counts fail it, including 0 against 0. Rows that ask for even
// above odd fail on a tie too, so a tied planet satisfies neither side.
double odd_harmonic_aspect_count(const Aptitude& c, int p) { return at(c.s.natal.odd_harmonic_aspect_count, p); }
// Besides the comparison with the odd count, some rows use this count alone as a cap or a floor.
// Table B4 wants fewer than 7 for Uranus, and row AS3 takes a point when Venus, as the profession
// significator, has more than 6.
double even_harmonic_aspect_count(const Aptitude& c, int p) { return at(c.s.natal.even_harmonic_aspect_count, p); }
// Reads one column of the four-column quality row of a point. The point is checked against the
// size of the table and gives 0 when it is outside. The column is used as it comes, so callers
// must pass one of kHeat, kDryness, kMoisture or kCold; the four wrappers below do this for the
// rules.
double quality(const Aptitude& c, int p, int column) {
    return p >= 0 && static_cast<std::size_t>(p) < c.s.profession.planet_qualities.size()
               ? c.s.profession.planet_qualities[static_cast<std::size_t>(p)][column]
               : 0;
}
// Heat above a limit usually stands beside dryness above a limit in the raising rows, while the
// lowering rows A16 and A17 ask for the reverse. Since a missing point reads 0, a test such as
// heat below 2 holds for it.
double quality_heat(const Aptitude& c, int p) { return quality(c, p, kHeat); }
double quality_dryness(const Aptitude& c, int p) { return quality(c, p, kDryness); }
double quality_moisture(const Aptitude& c, int p) { return quality(c, p, kMoisture); }
double quality_cold(const Aptitude& c, int p) { return quality(c, p, kCold); }
// The separation of two points in degrees, compared by the rules with bounds from 1 up to 178. The
// order of the two points follows the rows, which put the Ascendant first where it takes part.
double sep(const Aptitude& c, int p, int q) { return c.sep(p, q); }

// The rest of the chart.
double vedic_house_sign(const Aptitude& c, int h) { return at(c.s.vedic.vedic_house_sign, h); }
// Row A9 compares this with the sidereal sign of Saturn for equality, as one of six terms that
// must all hold before 3 points are taken.
double sidereal_sign_venus(const Aptitude& c) { return c.s.natal.sidereal_sign_venus; }
double sidereal_sign_saturn(const Aptitude& c) { return c.s.natal.sidereal_sign_saturn; }
// Row A1 adds an eighth of this weight to the score, so a weight of 6 adds 0.75. The step is
// proportional and has no cap of its own.
double element_water_weight(const Aptitude& c) { return c.water(); }
double element_earth_weight(const Aptitude& c) { return c.earth(); }
// The rules compare this for equality with kMale or kFemale. A value that is neither makes those
// rows fail, so a chart without one of these two codes gets none of their steps.
double person_sex(const Aptitude& c) { return c.sex(); }
// Returns a reference into the session, so comparing a label copies no string. The labels must
// match the formula_labels constants exactly; a changed wording there or in the code that fills
// the cells would make the rows fail without any error.
const std::string& house_formula_labels(const Aptitude& c, int cell) {
    // The cell is not checked against the size of the container, so a caller must pass one that
    // exists. The rows pass the fixed cells 137, 205 and 349.
    return c.s.profession.house_formula_labels[static_cast<std::size_t>(cell)];
}
// The house of Uranus, as the lookup before Rule A39 left it.
double uranus_house(const Aptitude& c) { return c.s.house_search_result; }

// Takes doubles because the chart stores signs as doubles, and the comparison is exact. That works
// for whole-number codes such as signs and planets, which a double holds exactly; it is not meant
// for measured degrees. The order of the listed values does not matter, and repeated values do no
// harm.
bool one_of(double x, std::initializer_list<double> values) {
    for (double v : values)
        if (x == v) return true;
    // Reached when no value matched, and also for an empty list, so an empty list means no match.
    return false;
}

// Terms of the later groups.
double afflicting_sum(const Aptitude& c, int p) { return c.aff(p); }
// Rows B42 and B45 read this for Saturn with limits 12 and 14. With 15 both malefic terms hold,
// yet B44 needs a Saturn dignity above 4 in magnitude and B45 one below 1, so a chart cannot gain
// from the first and lose from the second.
double malefic_points(const Aptitude& c, int p) { return c.mal(p); }
// Row B12 is the one place where this is read. Its Mercury route wants neither this planet nor the
// one from anareta_planet to be Mercury, so both accessors are needed there.
int anareta_ancient(const Aptitude& c) { return c.anareta_ancient(); }
int natal_cusp10_classic_ruler(const Aptitude& c) { return planet(c.s.natal.natal_cusp_classic_ruler[10]); }
// Gives the planet that the point is in exaltation reception with, or 0 for none. Table B44 passes
// the birth lord as the point, so there the lookup follows whichever planet that is.
int exaltation_reception_partner(const Aptitude& c, int p) {
    return planet(at(c.s.natal.exaltation_reception_partner, p));
}
// Kept apart from the exaltation partner because rows test the two separately and often accept
// either. Table B24 also uses it as a yes or no: a partner of Pluto other than 0 is enough,
// whichever planet it is.
int domicile_reception_partner(const Aptitude& c, int p) { return planet(at(c.s.natal.domicile_reception_partner, p)); }
// The entry holds a planet number, not a plain true or false. Row T46 therefore compares Mercury's
// entry with kMercury itself; a comparison with 1 would test for another planet number.
int peregrine_flags(const Aptitude& c, int p) {
    // The size check is written out here because the elements are not plain numbers and need num()
    // before they can be read as a planet, which at does not do. An index outside the array gives
    // 0, meaning no flag.
    return p >= 0 && static_cast<std::size_t>(p) < c.s.natal.peregrine_flags.size()
               ? planet(c.s.natal.peregrine_flags[static_cast<std::size_t>(p)].num())
               : 0;
}
// Gives -1 for a retrograde point and 0 otherwise, so callers should test for a value other than 0
// and not for a value above 0. Row T47 does so and takes 0.8, while its counterpart adds 0.5,
// which puts 1.3 points between the two outcomes for Mercury.
double retrograde_flags(const Aptitude& c, int p) {
    // The size test stands first in the condition, so the element is not touched for an index
    // outside the array. Such a point counts as not retrograde.
    return p >= 0 && static_cast<std::size_t>(p) < c.s.natal.retrograde_flags.size() &&
                   c.s.natal.retrograde_flags[static_cast<std::size_t>(p)]
               ? -1
               : 0;
}
// Row B64 and the house tally accept the value 1 and no other, so a nonzero value of another size
// does not count as a hit.
double aspects_mc_sign(const Aptitude& c, int p) { return at(c.s.natal.aspects_mc_sign, p); }
// Compared with sign numbers in row T48. This is the natal sign of a planet, while
// vedic_house_sign takes a house as its index, so the two cannot be exchanged although both return
// a sign.
double sign_of_point(const Aptitude& c, int p) { return at(c.s.natal.sign_of_point, p); }
double stellium_weight_by_sign(const Aptitude& c, int sign) { return at(c.s.natal.stellium_weight_by_sign, sign); }
// Signed, with the index a house number. Row T31 takes the magnitude for house 11 but the signed
// value for house 1, so a bad first house lowers the score while a bad eleventh raises it. Rows
// T34 and T35 add points when houses 2 and 5 are below -1.
double house_lord_condition_score(const Aptitude& c, int h) { return at(c.s.natal.house_lord_condition_score, h); }
// Rows B64 and B66 add shares of this weight to the astrologer counter, a ninth and a seventh.
// Both want the same dominant element code 3, so they can act together: a weight of 7 gives about
// 0.78 and 1.
double element_air_weight(const Aptitude& c) { return c.air(); }
double career_honour_score(const Aptitude& c) { return c.s.profession.career_honour_score; }
// A free function beside the member of the same name, so that the rows read the tally in the same
// form as chart values. Until row T30 has run it gives 0.
double house_placement_tally(const Aptitude& c) { return c.house_placement_tally; }
// The pair matrices, lower point first.
double aspect_found_matrix(const Aptitude& c, int p, int q) {
    // The smaller point goes first because the matrix is read in one order of the pair. With the
    // min and max, asking for Uranus and Saturn reads the same cell as asking for Saturn and
    // Uranus. Most rows want exactly 1 here, while row B88 accepts any value other than 0, so the
    // two forms of the test are not the same.
    return c.s.natal.aspect_found_matrix[point_pair_cell(std::min(p, q), std::max(p, q))];
}
// Follows the same ordering rule as the aspect matrix but is a separate finding. Rows B75 and B76
// test both matrices for Mercury and Saturn, and each match adds its own 0.5, so a pair found in
// both gains a full point.
double same_degree_matrix(const Aptitude& c, int p, int q) {
    return c.s.natal.same_degree_matrix[point_pair_cell(std::min(p, q), std::max(p, q))];
}
// A planet's distance from the MC cusp, the short way round, so that 358 and 2
// degrees are 4 apart.
double mc_distance(const Aptitude& c, int p) {
    // The MC is taken from the cusp array, which is why this does not go through sep, which works
    // on two points. Table T28 compares the result with 3 and 5 degrees.
    return short_separation(at(c.s.natal_positions, p), c.s.natal_cusps[10]);
}

// The aspect windows of a pair: a conjunction, a sextile, a square, a trine and
// an opposition band, all bounds strict; a band whose high end is 0 is not used.
struct Windows {
    // The two points whose separation is tested. They are handed to sep in this order, and one set
    // of windows belongs to one pair, since the widths differ from pair to pair.
    int p, q;
    // Four pairs of low and high bounds in degrees. A band written as empty braces is filled with
    // zeros, which is how a pair with fewer aspects leaves the rest out; the slot still has to be
    // present so that the opposition value lands in its own field.
    double bands[4][2];
    // A lower limit with no upper one, as a separation cannot go beyond 180 degrees. A value of
    // 173 thus accepts more than 173 and up to 180.
    double opposition;  // 0: none
};
// Holds when the separation of the pair falls inside one of the bands or beyond the opposition
// limit. For Mercury and Uranus a separation of 60 lies between 53 and 66.2 and is a hit, 75 falls
// between two bands and is not, and 175 is a hit through the opposition limit of 173.
bool in_windows(const Aptitude& c, const Windows& w) {
    // Read once, so that the opposition limit and the bands judge the same number.
    const double x = c.sep(w.p, w.q);
    // The test for a limit other than 0 matters here. Without it, a pair with no opposition window
    // would accept any separation above 0 and its row would hold for nearly every chart.
    bool hit = w.opposition != 0 && x > w.opposition;
    // A hit from the opposition or an earlier band is kept, so the order of the bands has no
    // effect. Because both bounds are strict, a separation of exactly 53 or exactly 67 lies
    // outside a band from 53 to 67.
    for (const auto& band : w.bands) hit = hit || (band[1] != 0 && band[0] < x && x < band[1]);
    return hit;
}
// The widths are not symmetric round the exact aspect: the sextile band reaches 7 degrees below 60
// but 6.2 above. Rounding the bounds to one common width would move charts in or out of the rows
// that depend on them.
constexpr Windows kMercuryUranus{kMercury, kUranus, {{0, 7}, {53, 66.2}, {82, 98}, {113, 127}}, 173};
// Shared by windows_B72 and windows_T10, so a change to one bound moves a rule in the second group
// and one in the third. A separation of 90 satisfies both and can score in each group.
constexpr Windows kMercurySaturn{kMercury, kSaturn, {{0, 7}, {53, 67}, {83, 97}, {113, 127}}, 173};
// The conjunction is the widest band of this pair after the trine, with a limit of 9.4, and the
// square starts at 84.8. At 84 degrees the pair is outside, while at 85 it is inside.
constexpr Windows kSaturnUranus{kSaturn, kUranus, {{0, 9.4}, {53, 67}, {84.8, 97}, {113, 128}}, 173};
// The Moon's windows reach 8 degrees either side of the exact aspects, and the opposition starts
// at 172. At 52.5 degrees this pair already counts, while Mercury and Uranus at the same
// separation do not.
constexpr Windows kMoonMercury{kMoon, kMercury, {{0, 8}, {52, 68}, {82, 98}, {112, 128}}, 172};
// Tested inside rule B83, which sits inside the Moon and Mercury window, so the Moon must make an
// aspect to both planets before the rows after B85 are reached.
constexpr Windows kMoonUranus{kMoon, kUranus, {{0, 8}, {52, 67}, {82, 97}, {112, 128}}, 172};
// Gates table B71, which then asks for reception or a place for one of the planets. The windows
// alone score nothing here.
bool windows_B70(const Aptitude& c) { return in_windows(c, kMercuryUranus); }
// Gates B73 and, through it, B74, so a Mercury and Saturn aspect scores in this group when the
// lists also support it. Row T10 uses the same windows and scores 0.5 with no further test.
bool windows_B72(const Aptitude& c) { return in_windows(c, kMercurySaturn); }
// Gates table B78, which in turn gates row B79 and its test of the aphetic status of Uranus.
bool windows_B77(const Aptitude& c) { return in_windows(c, kSaturnUranus); }
bool windows_B82(const Aptitude& c) { return in_windows(c, kMoonMercury); }
bool windows_B85(const Aptitude& c) { return in_windows(c, kMoonUranus); }
// Just the conjunction, up to 16.6 degrees. Seen from the Earth, Mercury stays within about 28
// degrees of the Sun, so the bands for the sextile, the square and the trine could not be met. The
// 0 at the end switches the opposition off.
bool windows_T1(const Aptitude& c) { return in_windows(c, {kSun, kMercury, {{0, 16.6}, {}, {}, {}}, 0}); }
// The opposition starts at 175.8 here, later than for the planet pairs above: a Sun and Uranus
// separation of 174 fails, although it would pass for Mercury and Uranus with their limit of 173.
bool windows_T4(const Aptitude& c) { return in_windows(c, {kSun, kUranus, {{0, 8}, {53, 66}, {83, 94}, {113, 128}}, 175.8}); }
bool windows_T8(const Aptitude& c) {
    // The sextile begins at 53.7 and ends at 63, and the square ends at 93, so these bands are
    // narrower than those of the Sun and Uranus. At 65 degrees Uranus would still be inside its
    // sextile band and Neptune would not.
    return in_windows(c, {kSun, kNeptune, {{0, 7}, {53.7, 63}, {83.9, 93}, {115, 124}}, 173.2});
}
// Reuses the Mercury and Saturn windows of row B72. A separate function keeps the name of the row
// visible in the table, while the bounds stay in one place.
bool windows_T10(const Aptitude& c) { return in_windows(c, kMercurySaturn); }
bool windows_T13(const Aptitude& c) {
    // The same shape as the other planet pairs with slightly shifted bounds: a separation of 97
    // degrees is outside the square band, and 96.9 is inside.
    return in_windows(c, {kMercury, kNeptune, {{0, 6}, {53, 67.4}, {83.3, 97}, {113, 125}}, 173.2});
}
bool windows_T17(const Aptitude& c) {
    // The square is cut at 95.7 and the sextile at 65, so 66 degrees does not count for this pair
    // although it does for Mercury and Neptune, whose band runs to 67.4.
    return in_windows(c, {kUranus, kNeptune, {{0, 6}, {53, 65}, {82.7, 95.7}, {112, 125}}, 173});
}
bool windows_T20(const Aptitude& c) {
    // The trine band starts at 112.4. A separation of 112.2 fails here but would pass for Jupiter
    // and Uranus, whose band starts at 112.
    return in_windows(c, {kMercury, kJupiter, {{0, 7}, {53, 67}, {83, 97}, {112.4, 127}}, 173});
}
bool windows_T24(const Aptitude& c) {
    // Gates T25 and then T26, which holds the score. The square starts at 82.9, so 82.5 degrees is
    // outside and 83 is inside.
    return in_windows(c, {kJupiter, kUranus, {{0, 8}, {53, 68}, {82.9, 96}, {112, 127}}, 173});
}

// The houses of the planets Sun..Chiron that matter for a profession: houses IV
// and V take from the tally, X, XI, III and VIII add to it.
void house_placement_tally_step(Aptitude& c) {
    const auto& n = c.s.natal;
    // Starts from 0 so that the result depends on the chart alone and not on a value left by an
    // earlier run of this step with the same context.
    c.house_placement_tally = 0;
    // The upper bound is part of the range, so Chiron is counted while points numbered after it
    // are not, and neither is the Ascendant unless its number lies between the two.
    for (int k = kSun; k <= kChiron; ++k) {
        // The lookup goes through the session field that uranus_house reads. After this loop the
        // field holds the house of the last point, Chiron, so rows that ask for the house of
        // Uranus must stay ahead of row T30.
        c.s.house_search_result = house_of_longitude(c.s.natal_cusps, c.s.natal_positions[static_cast<std::size_t>(k)]);
        // The field is turned into an integer once, so the house tests below compare whole
        // numbers.
        const int h = static_cast<int>(c.s.house_search_result);
        // One flag for all roles, so a planet that is both Mercury and ruler of cusp 10 still
        // counts once. Points after Jupiter count without any role, which leaves the role tests to
        // decide for those up to Jupiter. The alcocoden counts when its value in aspects_mc_sign
        // is 1. The conversions to double are required, because a braced list of doubles refuses
        // integers held in variables.
        const bool counted =
            k == profession_significator(c) || k == significator_ranks(c, 2) || k == kMercury || k > kJupiter ||
            one_of(k, {double(planet(n.natal_cusp_ruler[1])), double(planet(n.natal_cusp_classic_ruler[1])),
                       double(house_almuten(c, 2)), double(planet(n.natal_cusp_classic_ruler[2])),
                       double(planet(n.natal_cusp_ruler[2])), double(planet(n.natal_cusp_classic_ruler[3])),
                       double(planet(n.natal_cusp_ruler[3])), double(house_almuten(c, 6)),
                       double(planet(n.natal_cusp_classic_ruler[6])), double(planet(n.natal_cusp_ruler[6])),
                       double(planet(n.natal_cusp_classic_ruler[10])), double(planet(n.natal_cusp_ruler[10])),
                       double(house_almuten(c, 10))}) ||
            (k == alcocoden_planet(c) && aspects_mc_sign(c, alcocoden_planet(c)) == 1);
        // Skips the tally but not the lookup above, so the session field is overwritten for
        // planets that do not count as well.
        if (!counted) continue;
        // The deduction is slightly larger than the gains, so one planet here and one in house 10
        // leave -0.1 and not 0.
        if (h == 4 || h == 5) c.house_placement_tally -= 1.1;
        // The house conditions do not overlap, so a planet moves the tally at most once. Houses
        // outside the three tests leave it as it was.
        if (h == 10 || h == 11) c.house_placement_tally += 1;
        // With one counted planet each in houses 4, 10 and 8 the tally is -1.1 + 1 + 1 = 0.9, and
        // row T31 then adds 0.45 to the score.
        if (h == 3 || h == 8) c.house_placement_tally += 1;
    }
}

// "Any group of Table n": all terms of at least one group hold.
// Table A5.
bool table_A5(const Aptitude& c) {
    // Reached when the trade counter is below 12.4 and the sign of Vedic house 2 is 4, 6, 8, 11 or
    // 12, and worth 4 points. The third group is the shortest: with a Uranus significance of 0.8,
    // Mercury counts of 5 odd against 4 even, and 2 benefic points for the classic ruler of cusp
    // 3, it holds by itself. The fourth group has inclusive limits, at a significance of 0.2 and a
    // Mercury heat of 4, so those exact values pass there while its other limits stay strict.
    return (quality_heat(c, kMercury) > 5 && quality_dryness(c, kMercury) > 5 && quality_dryness(c, kUranus) > 4 && essential_dignity_score(c, kMercury) > 9 && birth_lord_planet(c) == kMercury && house_almuten(c, 1) == kMercury && std::abs(karmic_status(c, kUranus)) > 4) || (odd_harmonic_aspect_count(c, kMercury) > 5 && essential_dignity_score(c, kMercury) > 19 && quality_heat(c, profession_significator(c)) > 6 && quality_moisture(c, kUranus) < 1 && benefic_points(c, kMercury) > 5 && aphetic_status(c, kNeptune) > 65 && karmic_status(c, kUranus) > 2 && quality_heat(c, kMercury) > 2 && quality_dryness(c, kUranus) > 4) || (profession_significance(c, kUranus) > 0.7 && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury) && benefic_points(c, natal_cusp3_classic_ruler(c)) > 1) || (profession_significance(c, kUranus) >= 0.2 && aphetic_status(c, kUranus) > 60 && karmic_status(c, kUranus) > 2.5 && quality_heat(c, kMercury) >= 4 && quality_dryness(c, kMercury) > 4 && quality_dryness(c, kUranus) > 4) || (quality_dryness(c, kUranus) > 4 && supporting_sum(c, kUranus) > 5 && essential_dignity_score(c, kMercury) > 9 && house_almuten(c, 1) == kMercury && benefic_points(c, kMercury) > 7 && odd_harmonic_aspect_count(c, kMercury) > 6);
}

// Table A6.
bool table_A6(const Aptitude& c) {
    // Worth 3 points and not nested, so it can add to the 4 of row A5. The three groups share a
    // dry enough Mercury, with moisture below 1, and a marked Jupiter. The first two groups take
    // the magnitude of Jupiter's dignity and the third takes the signed value: a Jupiter of -12
    // can pass the limits of 5 and 8 but not the limit of 20. The second group also shuts out the
    // Sun as birth lord.
    return (std::abs(essential_dignity_score(c, kJupiter)) > 5 && quality_dryness(c, kUranus) > 4 && quality_heat(c, kMercury) > 5 && quality_dryness(c, kMercury) > 5 && quality_moisture(c, kUranus) < 1 && quality_moisture(c, kMercury) < 1) || (profession_significance(c, kUranus) > 0.3 && birth_lord_planet(c) != kSun && std::abs(essential_dignity_score(c, kJupiter)) > 8 && quality_dryness(c, kUranus) > 4 && quality_heat(c, kUranus) > 5 && quality_dryness(c, kMercury) > 4 && quality_moisture(c, kUranus) < 1 && quality_moisture(c, kMercury) < 1) || (karmic_status(c, kUranus) > 5 && essential_dignity_score(c, kJupiter) > 20 && aphetic_status(c, kUranus) > 85 && quality_moisture(c, kMercury) < 1 && quality_heat(c, kMercury) > 4 && odd_harmonic_aspect_count(c, kUranus) > 6);
}

// Table A12.
bool table_A12(const Aptitude& c) {
    // Opens rows A13 and A14 and scores nothing itself; the 3 points come when both of those hold
    // as well. The five groups share a floor for the heat of Mercury and a cap on the moisture of
    // Uranus, which is 4 in the first group and 1 in the others. Venus as profession significator
    // is shut out in four groups but not in the second, which asks instead for a heat above 6 in
    // both Mercury and the significator. The third group shuts out Saturn and Mars too.
    return (quality_heat(c, kMercury) > 1 && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury) && profession_significance(c, kUranus) > 0.2 && std::abs(essential_dignity_score(c, kMercury)) > 1 && benefic_points(c, kMercury) > 2 && quality_dryness(c, kUranus) > 0 && quality_dryness(c, kMercury) > quality_moisture(c, kMercury) && quality_dryness(c, kMercury) > 3 && quality_moisture(c, kUranus) < 4 && aphetic_status(c, kUranus) > 40 && std::abs(karmic_status(c, kUranus)) > 1.5 && profession_significator(c) != kVenus) || (quality_heat(c, kMercury) > 6 && quality_dryness(c, kUranus) > 4 && quality_moisture(c, kUranus) < 1 && quality_heat(c, profession_significator(c)) > 6 && std::abs(essential_dignity_score(c, kMercury)) > 4 && aphetic_status(c, kUranus) > 70) || (odd_harmonic_aspect_count(c, kUranus) > 5 && profession_significator(c) != kSaturn && profession_significance(c, kUranus) > 0.3 && quality_dryness(c, kUranus) > 4 && quality_heat(c, kMercury) > 1 && quality_moisture(c, kUranus) < 1 && aphetic_status(c, kUranus) > 60 && profession_significator(c) != kVenus && profession_significator(c) != kMars && benefic_points(c, kMercury) >= 2) || (quality_dryness(c, kUranus) > 4 && quality_heat(c, kMercury) > 4 && quality_heat(c, kUranus) > 5 && profession_significator(c) != kVenus && quality_moisture(c, kUranus) < 1 && karmic_status(c, kUranus) > 5) || (quality_dryness(c, kUranus) > 4 && quality_heat(c, kMercury) > 1 && profession_significance(c, kUranus) > 0.2 && quality_moisture(c, kUranus) < 1 && profession_significator(c) != kVenus && std::abs(karmic_status(c, kUranus)) >= 1.5 && std::abs(essential_dignity_score(c, kMercury)) > 4 && benefic_points(c, kMercury) > 5);
}

// Table A19.
bool table_A19(const Aptitude& c) {
    // Worth 1 point when the trade counter is below 12 and Neptune and Uranus are above 60 and 45
    // in aphetic status. Some places are enough by themselves, such as Uranus first or third for
    // house 1; others also need more odd than even aspects. The planet whose aspects are counted
    // is not always the one in the list: for Uranus first in house 6 the counts are those of
    // Mercury, and the last group compares the odd counts of Mercury and Venus.
    return (house_significator_lists(c, 1, 1) == kUranus) || (house_significator_lists(c, 1, 2) == kUranus && odd_harmonic_aspect_count(c, kUranus) > even_harmonic_aspect_count(c, kUranus)) || (house_significator_lists(c, 1, 3) == kUranus) || (house_significator_lists(c, 2, 1) == kUranus && quality_moisture(c, kUranus) < 4) || (house_significator_lists(c, 2, 2) == kUranus && odd_harmonic_aspect_count(c, kUranus) > even_harmonic_aspect_count(c, kUranus)) || (house_significator_lists(c, 2, 3) == kMercury) || (house_significator_lists(c, 6, 1) == kMercury && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury)) || (house_significator_lists(c, 6, 1) == kUranus && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury) && anareta_planet(c) != kMercury && anareta_planet(c) != kJupiter) || (significator_ranks(c, 4) == kMercury) || (house_significator_lists(c, 10, 1) == kUranus) || (house_significator_lists(c, 10, 1) == kMercury && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury) && anareta_planet(c) != kMercury) || (house_significator_lists(c, 10, 2) == kMercury && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury)) || (house_significator_lists(c, 10, 3) == kMercury && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury) && std::abs(essential_dignity_score(c, kMercury)) > 1) || (house_significator_lists(c, 10, 4) == kMercury && odd_harmonic_aspect_count(c, kMercury) > odd_harmonic_aspect_count(c, kVenus));
}

// Table A29.
bool table_A29(const Aptitude& c) {
    // Row A28 must hold first, and this then adds 1 point and opens A30 with a further 0.6. Uranus
    // or Pluto as doryphory is enough. Mercury as septenary doryphory needs support, and most of
    // its groups also want the police counter below 9; the group with more than 2 benefic points
    // and more odd than even aspects has no such cap. Saturn there needs Uranus above 5 in karmic
    // or above 90 in aphetic status. With Saturn and an aphetic status of 95 the row holds
    // whatever the karmic status is.
    return (doryphory(c) == kUranus) || (septenary_doryphory(c) == kMercury && profession_significator(c) == kMercury && category_counter_police(c) < 9 && essential_dignity_score(c, kMercury) > 3) || (septenary_doryphory(c) == kMercury && profession_significator(c) == kMercury && category_counter_police(c) < 9 && odd_harmonic_aspect_count(c, kUranus) > even_harmonic_aspect_count(c, kUranus)) || (doryphory(c) == kPluto) || (septenary_doryphory(c) == kMercury && std::abs(essential_dignity_score(c, kMercury)) > 1 && anareta_planet(c) != kUranus && benefic_points(c, kMercury) > 5 && category_counter_police(c) < 9 && profession_significance(c, kUranus) > 0.3) || (septenary_doryphory(c) == kMercury && benefic_points(c, kMercury) > 2 && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury)) || (septenary_doryphory(c) == kMercury && benefic_points(c, kMercury) > 5 && category_counter_police(c) < 9 && anareta_planet(c) != kUranus && std::abs(essential_dignity_score(c, kMercury)) > 3) || (septenary_doryphory(c) == kSaturn && karmic_status(c, kUranus) > 5) || (septenary_doryphory(c) == kSaturn && aphetic_status(c, kUranus) > 90);
}

// Table A30.
bool table_A30(const Aptitude& c) {
    // Evaluated after A29 has held, so a pass brings the pair to 1.6 points. More than 13 benefic
    // points for Mercury is enough alone, and more than 7 is enough when Mercury also stands first
    // for house 2. With 8 points and another planet in that place, one of the other places for
    // houses 2 or 6 must match. Neptune first for house 6 counts when the significance of Uranus
    // is above 0.4.
    return (benefic_points(c, kMercury) > 13) || (benefic_points(c, kMercury) > 7 && house_significator_lists(c, 2, 1) == kMercury) || (house_significator_lists(c, 2, 2) == kMercury && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury)) || (house_significator_lists(c, 2, 2) == kSaturn && odd_harmonic_aspect_count(c, kSaturn) > even_harmonic_aspect_count(c, kSaturn)) || (house_significator_lists(c, 2, 3) == kMercury) || (house_significator_lists(c, 2, 3) == kUranus) || (house_significator_lists(c, 6, 1) == kMercury) || (house_significator_lists(c, 6, 1) == kNeptune && profession_significance(c, kUranus) > 0.4) || (house_significator_lists(c, 6, 2) == kMercury);
}

// Table A40.
bool table_A40(const Aptitude& c) {
    // Reads the house that the house lookup row left in the session, so that row must have run.
    // House 1 is enough alone; houses 3, 6, 8, 11 and 12 need more, and the other houses fail. In
    // house 6 the distance from the Ascendant chooses the test: at 174 degrees the karmic status
    // must be above 3, while at 176 more than 9 benefic points for Mercury also serves. The 2
    // points of A42 and the deduction of A43 are independent: Uranus in house 1 with a karmic
    // status of 3 can gain 2 and lose 1.
    return (uranus_house(c) == 3 && septenary_doryphory(c) == kSaturn) || (uranus_house(c) == 3 && septenary_doryphory(c) == kMercury && house_almuten(c, 1) == kMercury && anareta_planet(c) != kUranus && essential_dignity_score(c, kJupiter) > 7) || (uranus_house(c) == 3 && profession_significance(c, kUranus) > 0.4 && aphetic_status(c, kUranus) > 45 && supporting_sum(c, kUranus) > 3.5 && benefic_points(c, kMercury) > 2 && alcocoden_planet(c) != kPluto) || (uranus_house(c) == 1) || (uranus_house(c) == 6 && sep(c, kAscendant, kUranus) > 173 && karmic_status(c, kUranus) > 3) || (uranus_house(c) == 6 && sep(c, kAscendant, kUranus) > 175 && benefic_points(c, kMercury) > 9) || (uranus_house(c) == 11 && profession_significance(c, kUranus) > 0 && aphetic_status(c, kUranus) > 75) || (uranus_house(c) == 6 && sep(c, kAscendant, kUranus) > 118.5 && sep(c, kAscendant, kUranus) < 121 && benefic_points(c, kMercury) > 9) || (uranus_house(c) == 12 && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury) && profession_significance(c, kUranus) > 0.1) || (uranus_house(c) == 12 && profession_significator(c) == kUranus && karmic_status(c, kUranus) > 6) || (uranus_house(c) == 3 && essential_dignity_score(c, kMercury) > 25 && supporting_sum(c, kMercury) > 6 && essential_dignity_score(c, kJupiter) > 5 && aphetic_status(c, kUranus) > 60) || (uranus_house(c) == 8 && essential_dignity_score(c, kMercury) > 17) || (uranus_house(c) == 8 && sep(c, kAscendant, kUranus) > 88 && sep(c, kAscendant, kUranus) < 93 && benefic_points(c, kMercury) > 5);
}

// Second group.
// Table B1.
bool table_B1(const Aptitude& c) {
    // The outer gate of B2 and B3, which together bring 5 points, the largest fixed raise in the
    // second group. A group names the planet in at least one of the significator places and then
    // asks for the strength of Mercury, Uranus, Neptune, Saturn or Jupiter. The shortest wants
    // Uranus as profession significator and an alcocoden other than the Sun. The limits belong to
    // their own combination: Mercury needs more than 7 benefic points with Neptune leading and
    // Jupiter third, but more than 11 when Jupiter leads.
    return (significator_ranks(c, 3) == kUranus && anareta_planet(c) != kMercury && benefic_points(c, kMercury) > 2 && karmic_status(c, kNeptune) > 3 && profession_significator(c) == kMercury && essential_dignity_score(c, kMercury) > 20) || (profession_significator(c) == kJupiter && profession_significance(c, kMercury) > 0.4 && std::abs(essential_dignity_score(c, kMercury)) > 4 && karmic_status(c, kNeptune) > 9 && aphetic_status(c, kUranus) > 90 && benefic_points(c, kMercury) > 11) || (profession_significator(c) == kMoon && profession_significance(c, kMercury) > 1 && significator_ranks(c, 3) == kMercury && significator_ranks(c, 4) == kNeptune && std::abs(karmic_status(c, kSaturn)) > 4 && std::abs(essential_dignity_score(c, kMercury)) > 5) || (profession_significator(c) == kNeptune && significator_ranks(c, 3) == kJupiter && benefic_points(c, kMercury) > 7) || (profession_significator(c) == kMercury && significator_ranks(c, 2) == kJupiter && significator_ranks(c, 4) == kMoon && karmic_status(c, kUranus) > 4) || (quality_heat(c, kMercury) > 1 && anareta_planet(c) != kMercury && benefic_points(c, kMercury) >= 2 && karmic_status(c, kNeptune) > 3 && profession_significator(c) == kMercury && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury) && benefic_points(c, natal_cusp3_classic_ruler(c)) > 14) || (profession_significance(c, kMercury) > 1.8 && significator_ranks(c, 3) == kMercury && aphetic_status(c, kUranus) > 80 && aphetic_status(c, kNeptune) > 90) || (profession_significator(c) == kSaturn && std::abs(karmic_status(c, kUranus)) > 7 && benefic_points(c, kMercury) > 9 && profession_significance(c, kUranus) > 0 && profession_significance(c, kMercury) > 0.6) || (profession_significator(c) == kMercury && significator_ranks(c, 3) == kSaturn && std::abs(karmic_status(c, kUranus)) > 4 && std::abs(karmic_status(c, kSaturn)) > 5 && std::abs(essential_dignity_score(c, kMercury)) > 4 && natal_cusp3_classic_ruler(c) != kVenus) || (profession_significator(c) == kMercury && profession_significance(c, kUranus) > 0.1 && significator_ranks(c, 3) == kPluto && essential_dignity_score(c, kJupiter) > 14) || (profession_significator(c) == kSaturn && significator_ranks(c, 2) == kJupiter && profession_significance(c, kUranus) > 0.2 && profession_significance(c, kMercury) > 1.7 && std::abs(karmic_status(c, kUranus)) > 2 && benefic_points(c, kMercury) > 10) || (aphetic_status(c, kUranus) > 110 && significator_ranks(c, 2) == kSaturn && significator_ranks(c, 3) == kMercury && benefic_points(c, natal_cusp3_classic_ruler(c)) > 14 && benefic_points(c, kMercury) > 5 && essential_dignity_score(c, kMercury) > 9) || (profession_significator(c) == kUranus && alcocoden_planet(c) != kSun) || (profession_significator(c) == kSaturn && significator_ranks(c, 2) == kMercury && significator_ranks(c, 3) == kUranus && odd_harmonic_aspect_count(c, kUranus) > even_harmonic_aspect_count(c, kUranus)) || (significator_ranks(c, 2) == kUranus && significator_ranks(c, 3) == kSaturn && essential_dignity_score(c, kJupiter) > 4 && karmic_status(c, kUranus) > 5 && std::abs(essential_dignity_score(c, kMercury)) > 2.5) || (profession_significator(c) == kMoon && significator_ranks(c, 2) == kJupiter && karmic_status(c, kNeptune) > 9 && benefic_points(c, kSaturn) > 8) || (supporting_sum(c, kMercury) > 14 && profession_significance(c, kUranus) > 0.7 && benefic_points(c, kMercury) > 5 && significator_ranks(c, 2) == kNeptune && karmic_status(c, kNeptune) > 3 && benefic_points(c, natal_cusp3_classic_ruler(c)) > 6 && significator_ranks(c, 4) == kMercury) || (profession_significance(c, kUranus) > 1 && significator_ranks(c, 2) == kMercury && significator_ranks(c, 4) == kUranus && std::abs(essential_dignity_score(c, kJupiter)) > 3 && std::abs(karmic_status(c, kUranus)) > 4) || (profession_significance(c, kUranus) > 0.6 && significator_ranks(c, 2) == kMercury && significator_ranks(c, 3) == kSaturn && std::abs(karmic_status(c, kUranus)) > 4);
}

// Table B2.
bool table_B2(const Aptitude& c) {
    // The second gate on the way to the 5 points. Mercury in second place is enough. So is an
    // astrologer counter above 1, which depends on the first group having run: rows A20, A23, A26,
    // AM6 and AM7 raise that counter and A64 lowers it. From 0, a step of 1 in A20 still fails the
    // strict limit, while that and the 0.5 of A26 make 1.5 and pass. Running the groups in another
    // order would change this answer.
    return (significator_ranks(c, 2) == kMercury) || (profession_significance(c, kMercury) > 1 && aphetic_status(c, kUranus) > 85 && benefic_points(c, natal_cusp3_classic_ruler(c)) > 8 && std::abs(essential_dignity_score(c, kMercury)) > 5 && essential_dignity_score(c, kJupiter) > 7) || (profession_significance(c, kMercury) > 3 && anareta_planet(c) != kUranus && anareta_planet(c) != kMercury && std::abs(essential_dignity_score(c, kSaturn)) > 4 && benefic_points(c, kSaturn) > 10) || (category_counter_astrologer(c) > 1) || (anareta_planet(c) != kUranus && aphetic_status(c, kUranus) > 40 && supporting_sum(c, kMercury) > 3.5 && supporting_sum(c, kUranus) > 3.5);
}

// Table B3.
bool table_B3(const Aptitude& c) {
    // The last gate, where the 5 points are added. More odd than even aspects for Mercury is
    // enough. On a tie or worse the other groups still offer a way: with 4 odd and 5 even aspects
    // the row holds if the aphetic status of Mercury is above 56. The first group reads the
    // astrologer counter again, with the same limit of 1 as table B2, but combines it with the
    // support of Mercury, Neptune and Jupiter.
    return (supporting_sum(c, kMercury) > 16 && category_counter_astrologer(c) > 1 && aphetic_status(c, kNeptune) > 55 && essential_dignity_score(c, kJupiter) > 9) || (odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury)) || (odd_harmonic_aspect_count(c, kMercury) > 3 && aphetic_status(c, kMercury) > 56) || (benefic_points(c, natal_cusp3_classic_ruler(c)) > 14 && benefic_points(c, kSaturn) > 9);
}

// Table B4.
bool table_B4(const Aptitude& c) {
    // Opens row B5 with its 3 points, and B5 then adds its own demands: more odd than even aspects
    // for Mercury, an aphetic status above 50, and no Mars as significator. A group that holds
    // here is thus not yet a gain. The fourth group caps the worker counter at 17. The last group
    // adds the supporting sums of Mercury and Uranus, so 2 and 3.5 make 5.5 and pass the limit of
    // 5 although neither would do so alone.
    return (profession_significator(c) == kMercury && benefic_points(c, kMercury) >= 2 && even_harmonic_aspect_count(c, kUranus) < 7 && std::abs(essential_dignity_score(c, kMercury)) > 1 && natal_cusp3_classic_ruler(c) != kVenus && natal_cusp3_classic_ruler(c) != kMars) || (profession_significance(c, kMercury) > 2.3 && odd_harmonic_aspect_count(c, kMercury) > 6 && benefic_points(c, kMercury) > 7 && essential_dignity_score(c, kMercury) > 9 && benefic_points(c, kSaturn) > 9) || (significator_ranks(c, 3) == kUranus && odd_harmonic_aspect_count(c, kUranus) > even_harmonic_aspect_count(c, kUranus)) || (category_counter_worker(c) < 17 && natal_cusp3_classic_ruler(c) != kVenus && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury) && odd_harmonic_aspect_count(c, kUranus) > even_harmonic_aspect_count(c, kUranus) && benefic_points(c, kMercury) > 2 && profession_significance(c, kUranus) > 0.3 && std::abs(essential_dignity_score(c, kMercury)) > 1 && alcocoden_planet(c) != kSun) || (std::abs(essential_dignity_score(c, kSaturn)) > 4 && benefic_points(c, kSaturn) > 10 && essential_dignity_score(c, kMercury) > 4 && supporting_sum(c, kMercury) + supporting_sum(c, kUranus) > 5 && significator_ranks(c, 3) == kPluto && aphetic_status(c, kUranus) > 45 && karmic_status(c, kUranus) > 1);
}

// Table B9.
bool table_B9(const Aptitude& c) {
    // Worth 1 point, and decided by the planet in third place: Uranus or Jupiter. Uranus needs a
    // significator other than Mars and a trade counter below 12. Jupiter has two routes, one
    // through the significance of Uranus above 0.4 and Jupiter's own dignity, the other through
    // Mercury's signed dignity above 1 with support and benefic points above 2. The second route
    // rejects a negative Mercury dignity, while the first does not look at it.
    return (profession_significator(c) != kMars && significator_ranks(c, 3) == kUranus && category_counter_trade(c) < 12) || (profession_significance(c, kUranus) > 0.4 && significator_ranks(c, 3) == kJupiter && std::abs(essential_dignity_score(c, kJupiter)) > 2.5 && supporting_sum(c, kMercury) > 2.2) || (significator_ranks(c, 3) == kJupiter && essential_dignity_score(c, kMercury) > 1 && supporting_sum(c, kMercury) > 2 && benefic_points(c, kMercury) > 2);
}

// Table B10.
bool table_B10(const Aptitude& c) {
    // Takes 2 points for the Sun, Venus or Mars in third place. Since that place holds one planet,
    // this row cannot act together with B8, B9 or B11, which want other planets there. Venus
    // counts against the score when its dignity is larger in magnitude than Mercury's and Mars has
    // a karmic status other than 0. Mars does so when Uranus is weak, with a significance below
    // 1.2 and an aphetic status below 50, and Saturn's dignity is below 8 in magnitude.
    return (significator_ranks(c, 3) == kSun && even_harmonic_aspect_count(c, kSun) > 6) || (significator_ranks(c, 3) == kVenus && std::abs(essential_dignity_score(c, kVenus)) > std::abs(essential_dignity_score(c, kMercury)) && std::abs(karmic_status(c, kMars)) > 0) || (significator_ranks(c, 3) == kMars && profession_significance(c, kUranus) < 1.2 && std::abs(essential_dignity_score(c, kSaturn)) < 8 && aphetic_status(c, kUranus) < 50);
}

// Table B17.
bool table_B17(const Aptitude& c) {
    // Decides whether Jupiter's aphetic status counts within row B15, which adds a ninetieth of
    // it: a status of 90 gives 1 point and 63 gives 0.7. First place for house 2 needs a status
    // above 51, while the next two places for that house, or being almuten of house 1 or 2, are
    // enough alone. As almuten of house 6 Jupiter needs Uranus above 60. The gain is proportional,
    // so no fixed number of points can be read off this row.
    return (aphetic_status(c, kJupiter) > 51 && house_significator_lists(c, 2, 1) == kJupiter) || ((kJupiter == house_significator_lists(c, 2, 2) || kJupiter == house_significator_lists(c, 2, 3) || kJupiter == house_significator_lists(c, 10, 1) || kJupiter == house_significator_lists(c, 10, 3))) || (house_significator_lists(c, 10, 2) == kJupiter && odd_harmonic_aspect_count(c, kJupiter) > even_harmonic_aspect_count(c, kJupiter)) || (house_almuten(c, 1) == kJupiter) || (house_almuten(c, 2) == kJupiter) || (house_almuten(c, 6) == kJupiter && aphetic_status(c, kUranus) > 60);
}

// Table B20.
bool table_B20(const Aptitude& c) {
    // Lets the Moon's aphetic status add a ninety-ninth of itself, although the Moon is not in the
    // table: the places are held by Mercury, Saturn, Uranus or Neptune. Row B19 has already asked
    // for a status above 55, so a pass adds more than 0.55, and 66 adds about 0.67. When B19
    // fails, its counterpart takes 0.4 and this table is not reached. Mercury first for house 10
    // is the one place here that also needs more odd than even aspects.
    return ((kMercury == house_significator_lists(c, 2, 2) || kMercury == house_significator_lists(c, 2, 3) || kMercury == house_significator_lists(c, 10, 2))) || (house_significator_lists(c, 2, 2) == kSaturn) || (house_significator_lists(c, 2, 3) == kUranus) || (house_significator_lists(c, 6, 1) == kUranus) || (house_significator_lists(c, 10, 1) == kMercury && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury)) || (house_significator_lists(c, 10, 2) == kNeptune);
}

// Table B22.
bool table_B22(const Aptitude& c) {
    // Lets Saturn add a ninetieth of its aphetic status once row B21 holds, so 72 adds 0.8.
    // Saturn's own places decide in the first groups, some alone and some with more odd than even
    // aspects. Neptune in the first two places for house 10 also counts. Mercury first for house
    // 10 has the longest list of terms: an alcocoden other than Mars or the Sun, a positive
    // dignity for Jupiter, and a career honour score below 9.
    return (house_significator_lists(c, 2, 1) == kSaturn && odd_harmonic_aspect_count(c, kSaturn) > even_harmonic_aspect_count(c, kSaturn)) || (house_significator_lists(c, 2, 2) == kSaturn && odd_harmonic_aspect_count(c, kSaturn) > even_harmonic_aspect_count(c, kSaturn)) || ((kSaturn == house_significator_lists(c, 2, 3) || kSaturn == house_significator_lists(c, 6, 2) || kSaturn == house_significator_lists(c, 10, 1))) || (house_significator_lists(c, 6, 1) == kSaturn && odd_harmonic_aspect_count(c, kSaturn) > even_harmonic_aspect_count(c, kSaturn)) || (house_significator_lists(c, 10, 1) == kMercury && alcocoden_planet(c) != kMars && alcocoden_planet(c) != kSun && essential_dignity_score(c, kJupiter) > 0 && career_honour_score(c) < 9) || (house_significator_lists(c, 10, 1) == kNeptune) || (house_significator_lists(c, 10, 2) == kNeptune);
}

// Table B24.
bool table_B24(const Aptitude& c) {
    // Row B23 has asked for a Pluto above 50 in aphetic status, and a pass here adds a
    // ninety-ninth of it, so more than 0.5; B25 may add another 0.5. A domicile reception partner
    // of Pluto counts whichever planet it is. The same place can appear in several groups with
    // different terms: Pluto second for house 10 passes through a karmic status above 1 or through
    // its aspect counts. Pluto first for house 10 needs a police counter below 17 and more than 6
    // odd aspects.
    return (domicile_reception_partner(c, kPluto) != 0) || ((kPluto == house_significator_lists(c, 1, 1) || kPluto == house_significator_lists(c, 1, 2) || kPluto == house_significator_lists(c, 1, 4) || kPluto == house_significator_lists(c, 2, 2) || kPluto == house_significator_lists(c, 6, 2) || kPluto == house_significator_lists(c, 6, 3))) || (house_significator_lists(c, 1, 1) == kUranus) || (alcocoden_planet(c) == kPluto) || (house_significator_lists(c, 1, 1) == kMercury && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury) && category_counter_worker(c) < 14 && alcocoden_planet(c) != kSun) || (house_significator_lists(c, 2, 1) == kPluto && std::abs(essential_dignity_score(c, kMercury)) > 1) || (house_significator_lists(c, 1, 3) == kPluto && odd_harmonic_aspect_count(c, kPluto) > even_harmonic_aspect_count(c, kPluto)) || (house_significator_lists(c, 2, 3) == kPluto && essential_dignity_score(c, kJupiter) > 0) || (house_significator_lists(c, 6, 1) == kPluto && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury)) || (house_significator_lists(c, 10, 1) == kPluto && category_counter_police(c) < 17 && odd_harmonic_aspect_count(c, kPluto) > 6) || (house_significator_lists(c, 10, 2) == kPluto && karmic_status(c, kPluto) > 1) || (house_significator_lists(c, 10, 2) == kPluto && odd_harmonic_aspect_count(c, kPluto) > even_harmonic_aspect_count(c, kPluto)) || (house_significator_lists(c, 10, 3) == kPluto && odd_harmonic_aspect_count(c, kPluto) > even_harmonic_aspect_count(c, kPluto)) || (house_significator_lists(c, 10, 4) == kPluto && supporting_sum(c, kPluto) > 3.9) || (house_significator_lists(c, 10, 4) == kPluto && odd_harmonic_aspect_count(c, kPluto) > even_harmonic_aspect_count(c, kPluto));
}

// Table B32.
bool table_B32(const Aptitude& c) {
    // Takes 1 point for a strong Venus, after row B31 has found its aphetic status above 82 and
    // its dignity above 3 in magnitude. The second group measures Venus against Mercury: with
    // Mercury at 60 Venus must be above 90, so a Venus of 85 passes B31 but not this group. There
    // the dignities are compared with their signs. The first group looks at Uranus below 50 and
    // caps Mercury's dignity at 40.
    return (even_harmonic_aspect_count(c, kVenus) > 4 && accidental_dignity_score(c, kVenus) > 12 && essential_dignity_score(c, kMercury) < 40 && aphetic_status(c, kUranus) < 50) || (benefic_points(c, kVenus) > 7 && profession_significance(c, kUranus) < 0.7 && essential_dignity_score(c, kVenus) > essential_dignity_score(c, kMercury) && aphetic_status(c, kVenus) > aphetic_status(c, kMercury) + 30);
}

// Table B44.
bool table_B44(const Aptitude& c) {
    // Adds 1 point once B42 and B43 have found Saturn and Mercury both marked. Saturn's places do
    // most of the work, but Neptune first or Pluto second for house 2 also count, as does Saturn
    // as exaltation partner of the birth lord. For Saturn second in house 10 there are two routes,
    // more odd than even aspects or more than 4 odd ones. With 5 odd and 6 even the first fails
    // and the second holds.
    return (house_significator_lists(c, 1, 2) == kSaturn) || (house_significator_lists(c, 2, 1) == kNeptune) || (house_significator_lists(c, 2, 1) == kSaturn && odd_harmonic_aspect_count(c, kSaturn) > even_harmonic_aspect_count(c, kSaturn)) || (house_significator_lists(c, 2, 2) == kSaturn && odd_harmonic_aspect_count(c, kSaturn) > even_harmonic_aspect_count(c, kSaturn)) || (house_significator_lists(c, 2, 2) == kPluto) || (exaltation_reception_partner(c, birth_lord_planet(c)) == kSaturn) || (house_significator_lists(c, 10, 1) == kSaturn) || (house_significator_lists(c, 10, 2) == kSaturn && odd_harmonic_aspect_count(c, kSaturn) > even_harmonic_aspect_count(c, kSaturn)) || (house_significator_lists(c, 10, 2) == kSaturn && odd_harmonic_aspect_count(c, kSaturn) > 4);
}

// Table B71.
bool table_B71(const Aptitude& c) {
    // Adds 1 point to a pair already found in aspect by B70. Reception between Mercury and Uranus
    // in either form is enough, and so are several places of either planet. Mercury first for
    // house 10 has two routes: more odd than even aspects, or a Uranus above 58 in aphetic and
    // above 3 in karmic status. Uranus second for house 2 is limited by its own even count, which
    // must stay below 7, so 6 passes.
    return (domicile_reception_partner(c, kMercury) == kUranus) || (exaltation_reception_partner(c, kMercury) == kUranus) || ((kUranus == house_significator_lists(c, 1, 1) || kUranus == house_significator_lists(c, 1, 3) || kUranus == house_significator_lists(c, 2, 1) || kUranus == house_significator_lists(c, 10, 1))) || (house_significator_lists(c, 1, 1) == kMercury && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury)) || ((kMercury == house_significator_lists(c, 1, 2) || kMercury == house_significator_lists(c, 2, 1) || kMercury == house_significator_lists(c, 2, 2) || kMercury == house_significator_lists(c, 6, 1) || kMercury == house_significator_lists(c, 6, 2) || kMercury == house_significator_lists(c, 10, 2) || kMercury == house_significator_lists(c, 10, 3))) || (house_significator_lists(c, 2, 2) == kUranus && even_harmonic_aspect_count(c, kUranus) < 7) || (house_significator_lists(c, 2, 3) == kUranus && odd_harmonic_aspect_count(c, kUranus) > even_harmonic_aspect_count(c, kUranus)) || (house_significator_lists(c, 6, 3) == kMercury && profession_significance(c, kUranus) > 0.5) || (house_significator_lists(c, 10, 2) == kUranus && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury)) || (house_significator_lists(c, 10, 1) == kMercury && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury)) || (house_significator_lists(c, 10, 1) == kMercury && aphetic_status(c, kUranus) > 58 && karmic_status(c, kUranus) > 3);
}

// Table B73.
bool table_B73(const Aptitude& c) {
    // Asks for Mercury's side of the Mercury and Saturn pair, and B74 then asks for the other
    // side, so the two must hold together before the 0.6 is added. Four places and the fourth
    // significator place need nothing more. The others mostly want more odd than even aspects for
    // Mercury. First place for house 6 has a second route: with equal counts it still holds when
    // the aphetic status of Uranus is above 70.
    return (significator_ranks(c, 4) == kMercury) || ((kMercury == house_significator_lists(c, 1, 1) || kMercury == house_significator_lists(c, 1, 3) || kMercury == house_significator_lists(c, 6, 2) || kMercury == house_significator_lists(c, 10, 2))) || (house_significator_lists(c, 2, 1) == kMercury && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury)) || (house_significator_lists(c, 2, 2) == kMercury && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury)) || (house_significator_lists(c, 10, 1) == kMercury && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury)) || (house_significator_lists(c, 6, 3) == kMercury && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury)) || (house_significator_lists(c, 6, 1) == kMercury && aphetic_status(c, kUranus) > 70) || (house_significator_lists(c, 6, 1) == kMercury && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury));
}

// Table B74.
bool table_B74(const Aptitude& c) {
    // Adds 0.6, and rows B75 and B76 can each add 0.5 on top, so the pair brings up to 1.6 points
    // here. Saturn must hold a place, yet Mercury second among the significators, Uranus as the
    // significator, or a reception between Mercury and Saturn also serves without one. For house 2
    // the first five places are looked at. Second place for house 6 is the exception among
    // Saturn's places, as it needs more odd than even aspects.
    return (domicile_reception_partner(c, kMercury) == kSaturn) || (exaltation_reception_partner(c, kMercury) == kSaturn) || (significator_ranks(c, 2) == kMercury) || ((kSaturn == house_significator_lists(c, 1, 2) || kSaturn == house_significator_lists(c, 1, 3) || kSaturn == house_significator_lists(c, 1, 4) || kSaturn == house_significator_lists(c, 2, 1) || kSaturn == house_significator_lists(c, 2, 2) || kSaturn == house_significator_lists(c, 2, 3) || kSaturn == house_significator_lists(c, 2, 4) || kSaturn == house_significator_lists(c, 2, 5) || kSaturn == house_significator_lists(c, 6, 1) || kSaturn == house_significator_lists(c, 6, 3) || kSaturn == house_significator_lists(c, 6, 4) || kSaturn == house_significator_lists(c, 10, 1) || kSaturn == house_significator_lists(c, 10, 2) || kSaturn == house_significator_lists(c, 10, 3))) || (profession_significator(c) == kUranus) || (house_significator_lists(c, 6, 2) == kSaturn && odd_harmonic_aspect_count(c, kSaturn) > even_harmonic_aspect_count(c, kSaturn));
}

// Table B78.
bool table_B78(const Aptitude& c) {
    // Opens B79, which adds 0.5 when the aphetic status of Uranus is above 50, and then B80 and
    // B81 with 0.5 each, so 1.5 points at most. Places of Uranus or of Saturn both serve. Uranus
    // second for house 1 has three separate routes: a karmic status above 6, an aphetic status
    // above 80, or more odd than even aspects of Mercury. Saturn third for house 10 holds unless
    // the alcocoden is Pluto.
    return (profession_significator(c) == kUranus) || (significator_ranks(c, 4) == kUranus) || (exaltation_reception_partner(c, kSaturn) == kUranus) || ((kUranus == house_significator_lists(c, 1, 1) || kUranus == house_significator_lists(c, 2, 3) || kUranus == house_significator_lists(c, 2, 4) || kUranus == house_significator_lists(c, 6, 2) || kUranus == house_significator_lists(c, 10, 1) || kUranus == house_significator_lists(c, 10, 2))) || (house_significator_lists(c, 1, 2) == kUranus && karmic_status(c, kUranus) > 6) || (house_significator_lists(c, 1, 2) == kUranus && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury)) || ((kSaturn == house_significator_lists(c, 2, 1) || kSaturn == house_significator_lists(c, 2, 3) || kSaturn == house_significator_lists(c, 2, 4) || kSaturn == house_significator_lists(c, 6, 2) || kSaturn == house_significator_lists(c, 6, 4) || kSaturn == house_significator_lists(c, 10, 1))) || (house_significator_lists(c, 2, 1) == kUranus && odd_harmonic_aspect_count(c, kUranus) > 4 && profession_significance(c, kUranus) > 0.3) || (house_significator_lists(c, 2, 2) == kUranus && odd_harmonic_aspect_count(c, kUranus) > even_harmonic_aspect_count(c, kUranus)) || (house_significator_lists(c, 6, 3) == kSaturn && odd_harmonic_aspect_count(c, kSaturn) > even_harmonic_aspect_count(c, kSaturn)) || (house_significator_lists(c, 2, 2) == kSaturn && odd_harmonic_aspect_count(c, kSaturn) > even_harmonic_aspect_count(c, kSaturn)) || (house_significator_lists(c, 10, 2) == kSaturn && odd_harmonic_aspect_count(c, kSaturn) > even_harmonic_aspect_count(c, kSaturn)) || (house_significator_lists(c, 1, 2) == kUranus && aphetic_status(c, kUranus) > 80) || (house_significator_lists(c, 10, 3) == kSaturn && alcocoden_planet(c) != kPluto);
}

// Table B83.
bool table_B83(const Aptitude& c) {
    // Opens two branches: B84 with 1 point, and B85, which goes on to test the Moon against
    // Uranus. The places belong to the Moon or Mercury, and for the Moon the aspect counts asked
    // for are sometimes Mercury's. The Moon second for house 2 passes with Mercury above 60 in
    // aphetic status or with more odd than even aspects for Mercury. A domicile reception of the
    // Moon with Mercury is enough alone.
    return (house_significator_lists(c, 2, 1) == kMoon && odd_harmonic_aspect_count(c, kMoon) > even_harmonic_aspect_count(c, kMoon)) || (house_significator_lists(c, 2, 2) == kMoon && aphetic_status(c, kMercury) > 60) || (house_significator_lists(c, 2, 2) == kMoon && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury)) || (house_significator_lists(c, 6, 1) == kMoon && odd_harmonic_aspect_count(c, kMoon) > 6) || (house_significator_lists(c, 6, 2) == kMoon && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury) && benefic_points(c, kMercury) > 2) || ((kMoon == house_significator_lists(c, 1, 1) || kMoon == house_significator_lists(c, 10, 1) || kMoon == house_significator_lists(c, 10, 2))) || (house_significator_lists(c, 2, 1) == kMercury && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury)) || (domicile_reception_partner(c, kMoon) == kMercury) || ((kMercury == house_significator_lists(c, 2, 2) || kMercury == house_significator_lists(c, 6, 1) || kMercury == house_significator_lists(c, 10, 4))) || (house_significator_lists(c, 10, 3) == kMercury && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury));
}

// Table B86.
bool table_B86(const Aptitude& c) {
    // The Moon's side of the Moon and Uranus aspect, tested before the side of Uranus in B87. The
    // Moon in the first three places for house 6 or the first two for house 10 is enough. First
    // for house 2 needs more odd than even aspects, while second for house 2 needs more than 4 odd
    // ones, so 5 odd against 7 even passes in the second place but not in the first.
    return (house_significator_lists(c, 2, 1) == kMoon && odd_harmonic_aspect_count(c, kMoon) > even_harmonic_aspect_count(c, kMoon)) || (house_significator_lists(c, 2, 2) == kMoon && odd_harmonic_aspect_count(c, kMoon) > 4) || ((kMoon == house_significator_lists(c, 6, 1) || kMoon == house_significator_lists(c, 6, 2) || kMoon == house_significator_lists(c, 6, 3) || kMoon == house_significator_lists(c, 10, 1) || kMoon == house_significator_lists(c, 10, 2)));
}

// Table B87.
bool table_B87(const Aptitude& c) {
    // Adds 1.5 points at the end of the Moon branch, and B88 adds 1 more if the aspect matrix
    // holds the pair. Together with B84 the branch from B82 to B88 brings at most 3.5 points. The
    // groups look for Uranus as significator, as a reception partner of the Moon or in a list; the
    // one exception is the Moon as almuten of house 2. Uranus first for house 1 must also have
    // more odd than even aspects.
    return (profession_significator(c) == kUranus) || (significator_ranks(c, 2) == kUranus) || (exaltation_reception_partner(c, kMoon) == kUranus) || (domicile_reception_partner(c, kMoon) == kUranus) || (house_almuten(c, 2) == kMoon) || (house_significator_lists(c, 1, 1) == kUranus && odd_harmonic_aspect_count(c, kUranus) > even_harmonic_aspect_count(c, kUranus)) || ((kUranus == house_significator_lists(c, 2, 1) || kUranus == house_significator_lists(c, 2, 2) || kUranus == house_significator_lists(c, 6, 1) || kUranus == house_significator_lists(c, 6, 2) || kUranus == house_significator_lists(c, 6, 3) || kUranus == house_significator_lists(c, 10, 1) || kUranus == house_significator_lists(c, 10, 2) || kUranus == house_significator_lists(c, 10, 3)));
}

// Third group.
// Table T2.
bool table_T2(const Aptitude& c) {
    // Adds 0.5 for a Sun and Mercury close together, and T3 adds the same again if the aspect
    // matrix holds the pair at 1. Mercury as profession significator is enough. Several places
    // have two routes: Mercury first for house 6 passes with a dignity above 4 in magnitude or
    // with more than 3 odd aspects of Jupiter, and the Sun second for house 10 passes with more
    // than 6 odd aspects of its own or through the support and karmic status of Uranus.
    return (house_significator_lists(c, 6, 3) == kMercury) || ((kSun == house_significator_lists(c, 1, 2) || kSun == house_significator_lists(c, 1, 3) || kSun == house_significator_lists(c, 2, 1))) || (house_significator_lists(c, 2, 2) == kSun && birth_lord_planet(c) == kMercury) || (profession_significator(c) == kMercury) || (house_significator_lists(c, 2, 2) == kSun && odd_harmonic_aspect_count(c, kSun) > even_harmonic_aspect_count(c, kSun)) || (house_significator_lists(c, 10, 1) == kSun && odd_harmonic_aspect_count(c, kSun) > even_harmonic_aspect_count(c, kSun)) || (house_significator_lists(c, 10, 2) == kSun && odd_harmonic_aspect_count(c, kSun) > 6) || (house_significator_lists(c, 10, 2) == kSun && supporting_sum(c, kUranus) > 2 && std::abs(karmic_status(c, kUranus)) > 6) || (house_significator_lists(c, 2, 1) == kMercury && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury)) || (house_significator_lists(c, 2, 1) == kMercury && karmic_status(c, kUranus) > 2 && aphetic_status(c, kUranus) > 110) || (house_significator_lists(c, 2, 2) == kMercury) || (house_significator_lists(c, 6, 1) == kMercury && std::abs(essential_dignity_score(c, kMercury)) > 4) || (house_significator_lists(c, 6, 1) == kMercury && odd_harmonic_aspect_count(c, kJupiter) > 3) || (house_significator_lists(c, 10, 1) == kMercury && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury) && anareta_planet(c) != kMercury) || (house_significator_lists(c, 10, 2) == kMercury && odd_harmonic_aspect_count(c, kUranus) > even_harmonic_aspect_count(c, kUranus) && profession_significator(c) != kVenus);
}

// Table T5.
bool table_T5(const Aptitude& c) {
    // Scores nothing itself but must hold before T6 and T7 can add 1 and 0.5. It asks for a place
    // of the Sun, and T6 asks for one of Uranus. A reception between the Sun and Uranus satisfies
    // both tests, so such a chart needs no list places to gain the point. For house 6 any of the
    // first four places serves, while second place for houses 2 and 10 carries extra conditions.
    return ((kSun == house_significator_lists(c, 2, 1) || kSun == house_significator_lists(c, 2, 3))) || (house_significator_lists(c, 2, 2) == kSun && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury)) || (house_significator_lists(c, 10, 1) == kSun) || (house_significator_lists(c, 10, 2) == kSun && odd_harmonic_aspect_count(c, kSun) > 6) || ((kSun == house_significator_lists(c, 6, 1) || kSun == house_significator_lists(c, 6, 2) || kSun == house_significator_lists(c, 6, 3) || kSun == house_significator_lists(c, 6, 4))) || (domicile_reception_partner(c, kSun) == kUranus || exaltation_reception_partner(c, kSun) == kUranus);
}

// Table T14.
bool table_T14(const Aptitude& c) {
    // Adds 1 point to a Mercury and Neptune aspect, and T15 and T16 can add 0.5 each, so 2 at
    // most. The places are Mercury's. First for house 10 has two routes, one through the karmic
    // status of Uranus above 3 with more than 6 benefic points for Mercury, the other through more
    // than 6 odd aspects of Uranus. In the last group the three places share one condition, so the
    // aspect counts of Mercury apply to whichever of them matched.
    return (house_significator_lists(c, 2, 1) == kMercury && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury)) || (house_significator_lists(c, 2, 2) == kMercury && profession_significance(c, kUranus) > 0.3) || ((kMercury == house_significator_lists(c, 2, 3) || kMercury == house_significator_lists(c, 2, 4) || kMercury == house_significator_lists(c, 10, 2))) || (house_significator_lists(c, 10, 1) == kMercury && karmic_status(c, kUranus) > 3 && benefic_points(c, kMercury) > 6) || (house_significator_lists(c, 10, 1) == kMercury && odd_harmonic_aspect_count(c, kUranus) > 6) || ((kMercury == house_significator_lists(c, 6, 1) || kMercury == house_significator_lists(c, 6, 2) || kMercury == house_significator_lists(c, 10, 3)) && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury));
}

// Table T18.
bool table_T18(const Aptitude& c) {
    // Adds 0.5, with another 0.5 from T19 if the aspect matrix holds the pair. Places of Uranus
    // and of Neptune both serve. Reception is tested from two ends: Neptune as domicile partner of
    // Uranus, or Uranus as exaltation partner of Neptune. Neptune second for house 2 passes when
    // Uranus is second for house 6, or when Neptune itself has more odd than even aspects. Uranus
    // first for house 6 needs a trade counter below 12 as well as the counts of Mercury.
    return ((kUranus == house_significator_lists(c, 1, 1) || kUranus == house_significator_lists(c, 1, 3) || kUranus == house_significator_lists(c, 2, 3) || kUranus == house_significator_lists(c, 6, 3) || kUranus == house_significator_lists(c, 10, 1) || kUranus == house_significator_lists(c, 10, 2) || kUranus == house_significator_lists(c, 10, 3) || kUranus == house_significator_lists(c, 10, 4))) || ((kNeptune == house_significator_lists(c, 2, 1) || kNeptune == house_significator_lists(c, 2, 4) || kNeptune == house_significator_lists(c, 6, 1) || kNeptune == house_significator_lists(c, 10, 1) || kNeptune == house_significator_lists(c, 10, 2))) || (domicile_reception_partner(c, kUranus) == kNeptune || exaltation_reception_partner(c, kNeptune) == kUranus) || (house_significator_lists(c, 1, 2) == kUranus && odd_harmonic_aspect_count(c, kUranus) > even_harmonic_aspect_count(c, kUranus)) || (significator_ranks(c, 4) == kNeptune && odd_harmonic_aspect_count(c, kUranus) > even_harmonic_aspect_count(c, kUranus)) || (house_significator_lists(c, 2, 1) == kUranus && odd_harmonic_aspect_count(c, kUranus) > 4) || (house_significator_lists(c, 2, 2) == kUranus && profession_significance(c, kUranus) > 0.5) || (house_significator_lists(c, 2, 3) == kNeptune && profession_significator(c) != kVenus) || (house_significator_lists(c, 2, 4) == kUranus && odd_harmonic_aspect_count(c, kUranus) > even_harmonic_aspect_count(c, kUranus)) || (house_significator_lists(c, 6, 1) == kUranus && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury) && category_counter_trade(c) < 12) || (house_significator_lists(c, 2, 2) == kNeptune && house_significator_lists(c, 6, 2) == kUranus) || (house_significator_lists(c, 2, 2) == kNeptune && odd_harmonic_aspect_count(c, kNeptune) > even_harmonic_aspect_count(c, kNeptune)) || (house_significator_lists(c, 6, 2) == kNeptune && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury) && birth_lord_planet(c) != kMoon);
}

// Table T21.
bool table_T21(const Aptitude& c) {
    // Jupiter's side of the Mercury and Jupiter aspect; Mercury's side follows in T22, where the
    // point is added. Jupiter as significator or in third place is enough, and so are most of its
    // list places. Fourth place for house 2 needs more odd than even aspects, fourth for house 6
    // an alcocoden other than the Sun, and first for house 1 more than 2 benefic points for
    // Mercury. Mercury third for house 10 satisfies this table and the next one together.
    return (profession_significator(c) == kJupiter || significator_ranks(c, 3) == kJupiter) || (domicile_reception_partner(c, kMercury) == kJupiter || exaltation_reception_partner(c, kMercury) == kJupiter) || (house_significator_lists(c, 1, 1) == kJupiter && benefic_points(c, kMercury) > 2) || ((kJupiter == house_significator_lists(c, 1, 2) || kJupiter == house_significator_lists(c, 2, 1) || kJupiter == house_significator_lists(c, 2, 2) || kJupiter == house_significator_lists(c, 2, 3) || kJupiter == house_significator_lists(c, 6, 1) || kJupiter == house_significator_lists(c, 6, 2) || kJupiter == house_significator_lists(c, 6, 3) || kJupiter == house_significator_lists(c, 10, 1) || kJupiter == house_significator_lists(c, 10, 2) || kJupiter == house_significator_lists(c, 10, 3) || kJupiter == house_significator_lists(c, 10, 4))) || (house_significator_lists(c, 2, 4) == kJupiter && odd_harmonic_aspect_count(c, kJupiter) > even_harmonic_aspect_count(c, kJupiter)) || (house_significator_lists(c, 6, 4) == kJupiter && alcocoden_planet(c) != kSun) || (house_significator_lists(c, 10, 3) == kMercury);
}

// Table T22.
bool table_T22(const Aptitude& c) {
    // Adds 1 point and opens T23, which gives the astronomer counter 0.5 for a male chart whose
    // significator is neither the Sun nor Mars. Mercury first for houses 1, 2 or 10 needs more odd
    // than even aspects, while first for house 6 and the later places listed need nothing more.
    // The last group leaves the lists aside: Jupiter as almuten of house 10, or Mercury as classic
    // ruler of cusp 10, is enough.
    return ((kMercury == house_significator_lists(c, 1, 1) || kMercury == house_significator_lists(c, 2, 1) || kMercury == house_significator_lists(c, 10, 1)) && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury)) || ((kMercury == house_significator_lists(c, 1, 2) || kMercury == house_significator_lists(c, 2, 2) || kMercury == house_significator_lists(c, 2, 3) || kMercury == house_significator_lists(c, 2, 4) || kMercury == house_significator_lists(c, 6, 1) || kMercury == house_significator_lists(c, 6, 2) || kMercury == house_significator_lists(c, 6, 3) || kMercury == house_significator_lists(c, 6, 4) || kMercury == house_significator_lists(c, 10, 2) || kMercury == house_significator_lists(c, 10, 3) || kMercury == house_significator_lists(c, 10, 4))) || (house_almuten(c, 10) == kJupiter || natal_cusp10_classic_ruler(c) == kMercury);
}

// Table T25.
bool table_T25(const Aptitude& c) {
    // Jupiter's side of the Jupiter and Uranus aspect; T26 looks for the side of Uranus and adds
    // the point. Uranus in third significator place holds here without any place for Jupiter.
    // Third for house 6 and second for house 10 are the two list places that need more odd than
    // even aspects for Jupiter. With 4 odd and 4 even those two fail, while second for house 6
    // would still hold.
    return (significator_ranks(c, 3) == kUranus) || (house_significator_lists(c, 1, 1) == kJupiter || house_almuten(c, 1) == kJupiter) || ((kJupiter == house_significator_lists(c, 2, 1) || kJupiter == house_significator_lists(c, 2, 2) || kJupiter == house_significator_lists(c, 2, 3) || kJupiter == house_significator_lists(c, 2, 4) || kJupiter == house_significator_lists(c, 6, 1) || kJupiter == house_significator_lists(c, 6, 2) || kJupiter == house_significator_lists(c, 6, 4) || kJupiter == house_significator_lists(c, 10, 1) || kJupiter == house_significator_lists(c, 10, 3) || kJupiter == house_significator_lists(c, 10, 4))) || ((kJupiter == house_significator_lists(c, 6, 3) || kJupiter == house_significator_lists(c, 10, 2)) && odd_harmonic_aspect_count(c, kJupiter) > even_harmonic_aspect_count(c, kJupiter));
}

// Table T27.
bool table_T27(const Aptitude& c) {
    // Adds 1 point for Uranus or Mercury close to the Ascendant, or for a Sun and Uranus trine
    // between 115 and 125 degrees. The distance of Uranus decides how much else is asked: at 2
    // degrees from the Ascendant the last group holds alone, while at 5 degrees the first group
    // also wants an aphetic status above 45 and an alcocoden other than the Sun. These are
    // distances from an angle as well as between planets, so they are not kept as windows.
    return ((sep(c, kAscendant, kUranus) > 0 && sep(c, kAscendant, kUranus) < 6.1) && aphetic_status(c, kUranus) > 45 && alcocoden_planet(c) != kSun) || ((sep(c, kMercury, kUranus) > 0 && sep(c, kMercury, kUranus) < 8) && sep(c, kAscendant, kMercury) < 3) || (sep(c, kAscendant, kUranus) < 4 && sep(c, kAscendant, kMercury) < 4) || ((sep(c, kSun, kUranus) > 0 && sep(c, kSun, kUranus) < 8) && sep(c, kAscendant, kSun) < 3) || ((sep(c, kSun, kUranus) > 115 && sep(c, kSun, kUranus) < 125)) || ((sep(c, kAscendant, kUranus) > 0 && sep(c, kAscendant, kUranus) < 3));
}

// Table T28.
bool table_T28(const Aptitude& c) {
    // Looks at the two angles together and opens T29, where a place of Saturn or Uranus is needed
    // before 1 point is added. Uranus within 5 degrees of the MC is enough. Otherwise Mercury
    // within 3 degrees of the Ascendant must go with Saturn within 3 degrees of the MC. At 4
    // degrees from the MC Uranus passes, while Saturn at the same distance does not.
    return ((sep(c, kAscendant, kSaturn) > 0 && sep(c, kAscendant, kSaturn) < 3) && mc_distance(c, kUranus) < 3) || (sep(c, kAscendant, kMercury) < 3 && mc_distance(c, kSaturn) < 3) || (mc_distance(c, kUranus) < 5);
}

// clang-format off
const rules::Table<Aptitude> kAptitudeFirstGroup{"astrology_aptitude_first_group", {{.rows = {

    {.id = "A1",
     .when = [](const Aptitude& c) { return karmic_status(c, 21) == 2 && quality_heat(c, kUranus) > 0 && natal_cusp3_classic_ruler(c) != kVenus; },
     .then = [](Aptitude& c) { points(c) += element_water_weight(c) / 8; }},
    {.id = "A2",
     .when = [](const Aptitude& c) { return (profession_significator(c) == kVenus && significator_ranks(c, 2) == kMoon && quality_dryness(c, kUranus) < 5 && quality_dryness(c, kMercury) < 6) || (profession_significator(c) == kMoon && significator_ranks(c, 2) == kVenus && supporting_sum(c, kUranus) < 3.6 && std::abs(karmic_status(c, kUranus)) < 5); },
     .score = {kA, points, -7}},
    {.id = "A3",
     .when = [](const Aptitude& c) { return category_counter_trade(c) < 12.4; }},
    {.id = "A4", .inside = "A3",
     .when = [](const Aptitude& c) { return one_of(vedic_house_sign(c, 2), {4, 8, 12, 6, 11}); }},
    {.id = "A5", .inside = "A4",
     .when = [](const Aptitude& c) { return table_A5(c); },
     .score = {kA, points, 4}},
    {.id = "A6",
     .when = [](const Aptitude& c) { return table_A6(c); },
     .score = {kA, points, 3}},
    {.id = "A7",
     .when = [](const Aptitude& c) { return vedic_house_sign(c, 2) == 1 || vedic_house_sign(c, 2) > 10; },
     .score = {kA, points, -0.1}},
    {.id = "A8",
     .when = [](const Aptitude& c) { return (significator_ranks(c, 2) == kVenus && significator_ranks(c, 3) == kMars && quality_dryness(c, kUranus) < 5) || (significator_ranks(c, 3) == kMars && category_counter_worker(c) > 13 && profession_significance(c, kUranus) < 0.2); },
     .score = {kA, points, -3}},
    {.id = "A9",
     .when = [](const Aptitude& c) { return house_almuten(c, 1) == kMars && quality_heat(c, profession_significator(c)) < 3 && quality_cold(c, kVenus) > 3 && quality_moisture(c, kNeptune) > 4 && quality_heat(c, kMercury) < 3 && sidereal_sign_venus(c) == sidereal_sign_saturn(c); },
     .score = {kA, points, -3}},
    {.id = "A10",
     .when = [](const Aptitude& c) { return quality_heat(c, kUranus) > 3 && quality_dryness(c, kUranus) > 4 && essential_dignity_score(c, kMercury) > 9 && aphetic_status(c, kNeptune) > 150 && karmic_status(c, kUranus) > 3 && birth_lord_planet(c) == kNeptune && quality_heat(c, kNeptune) > 5; },
     .score = {kA, points, 3}},
    {.id = "A11",
     .when = [](const Aptitude& c) { return (category_counter_worker(c) < 14 && supporting_sum(c, kUranus) > 0.3) || (profession_significance(c, kUranus) > 0.4 && odd_harmonic_aspect_count(c, kMercury) > 5 && quality_heat(c, kMercury) > 4 && quality_dryness(c, kUranus) > 4 && benefic_points(c, kMercury) > 5 && quality_moisture(c, kUranus) < 1); }},
    {.id = "A12", .inside = "A11",
     .when = [](const Aptitude& c) { return table_A12(c); }},
    {.id = "A13", .inside = "A12",
     .when = [](const Aptitude& c) { return birth_lord_planet(c) != kSun && birth_lord_planet(c) != kVenus; }},
    {.id = "A14", .inside = "A13",
     .when = [](const Aptitude& c) { return (aphetic_status(c, kUranus) > 65 && quality_dryness(c, kMercury) > 4) || quality_heat(c, profession_significator(c)) > 0 || (category_counter_worker(c) < 14 && odd_harmonic_aspect_count(c, kUranus) > even_harmonic_aspect_count(c, kUranus)); },
     .score = {kA, points, 3}},
    {.id = "A15",
     .when = [](const Aptitude& c) { return quality_dryness(c, kUranus) < 2 && quality_heat(c, kUranus) < 4; }},
    {.id = "A16", .inside = "A15",
     .when = [](const Aptitude& c) { return (quality_dryness(c, kUranus) < quality_moisture(c, kUranus) && quality_dryness(c, kMercury) < quality_moisture(c, kMercury)) || (quality_dryness(c, kUranus) < quality_moisture(c, kUranus) && quality_moisture(c, kUranus) > 3 && supporting_sum(c, kUranus) < 4.9); }},
    {.id = "A17", .inside = "A16",
     .when = [](const Aptitude& c) { return quality_heat(c, kUranus) < 2; },
     .score = {kA, points, -3}},
    {.id = "A18",
     .when = [](const Aptitude& c) { return category_counter_trade(c) < 12 && aphetic_status(c, kNeptune) > 60 && aphetic_status(c, kUranus) > 45; }},
    {.id = "A19", .inside = "A18",
     .when = [](const Aptitude& c) { return table_A19(c); },
     .score = {kA, points, 1}},
    {.id = "A20",
     .when = [](const Aptitude& c) { return house_formula_labels(c, 205) == formula_labels::kIIPlusV_PublicTalent; },
     .then = [](Aptitude& c) { category_counter_astrologer(c) += 1; category_counter_creative(c) += 1; }},
    {.id = "A21",
     .when = [](const Aptitude& c) { return (house_formula_labels(c, 205) == formula_labels::kIIPlusV && std::abs(karmic_status(c, kUranus)) > 2.5) || (house_formula_labels(c, 205) == formula_labels::kIIPlusV && odd_harmonic_aspect_count(c, kUranus) > even_harmonic_aspect_count(c, kUranus)) || house_formula_labels(c, 205) == formula_labels::kIIMinusV; },
     .score = {kA, points, 0.5}},
    {.id = "A22",
     .when = [](const Aptitude& c) { return house_formula_labels(c, 137) == formula_labels::kIAndIIIAndVII_WorkWithClients; }},
    {.id = "A23", .inside = "A22",
     .when = [](const Aptitude& c) { return house_significator_lists(c, 2, 1) == kUranus || (house_significator_lists(c, 2, 1) == kMercury && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury)) || house_significator_lists(c, 2, 1) == kNeptune; },
     .score = {"category_counter_astrologer", category_counter_astrologer, 0.5}},
    {.id = "A24",
     .when = [](const Aptitude& c) { return (category_counter_manager(c) > 10 && category_counter_worker(c) > 11.9) || (category_counter_trade(c) > 11 && category_counter_business(c) > 12) || (category_counter_trade(c) > 15 && category_counter_business(c) > 9.8 && category_counter_sales(c) > 9); }},
    {.id = "A25", .inside = "A24",
     .when = [](const Aptitude& c) { return aphetic_status(c, kUranus) < 99 && karmic_status(c, kNeptune) < 7 && aphetic_status(c, kNeptune) < 99; },
     .score = {kA, points, -3}},
    {.id = "A26",
     .when = [](const Aptitude& c) { return category_counter_worker(c) < 12 && category_counter_police(c) < 6.2 && category_counter_manager(c) < 9.6 && house_formula_labels(c, 349) != ""; },
     .score = {"category_counter_astrologer", category_counter_astrologer, 0.5}},
    {.id = "A27",
     .when = [](const Aptitude& c) { return (category_counter_agriculture(c) > 9 && element_earth_weight(c) < 6) || (category_counter_trade(c) > 12 && category_counter_business(c) > 7.6 && quality_dryness(c, kSaturn) > 1) || (category_counter_business(c) > 7 && category_counter_manager(c) > 10.5 && aphetic_status(c, kUranus) < 50); },
     .score = {kA, points, -3}},
    {.id = "A28",
     .when = [](const Aptitude& c) { return (profession_significance(c, kUranus) > 0.6 && odd_harmonic_aspect_count(c, kUranus) > even_harmonic_aspect_count(c, kUranus)) || (profession_significance(c, kUranus) > 0.1 && karmic_status(c, kUranus) > 1 && supporting_sum(c, kUranus) > 4); }},
    {.id = "A29", .inside = "A28",
     .when = [](const Aptitude& c) { return table_A29(c); },
     .score = {kA, points, 1}},
    {.id = "A30", .inside = "A29",
     .when = [](const Aptitude& c) { return table_A30(c); },
     .score = {kA, points, 0.6}},
    {.id = "AS1",
     .when = [](const Aptitude& c) { return profession_significator(c) == kSun; },
     .score = {kA, points, -3}},
    {.id = "AS2",
     .when = [](const Aptitude& c) { return profession_significator(c) == kMoon && (person_sex(c) == kMale && profession_significance(c, kUranus) > 0.3); },
     .score = {"category_counter_astronomer", category_counter_astronomer, 1.5}},
    {.id = "AS=Mercury",
     .when = [](const Aptitude& c) { return profession_significator(c) == kMercury; }},
    {.id = "AM1", .inside = "AS=Mercury",
     .when = [](const Aptitude& c) { return natal_cusp3_classic_ruler(c) == kSaturn || (odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury) && natal_cusp3_classic_ruler(c) != kVenus); }},
    {.id = "AM2", .inside = "AM1",
     .when = [](const Aptitude& c) { return profession_significance(c, kUranus) > 0 && alcocoden_planet(c) != kSun && aphetic_status(c, kUranus) > 60 && odd_harmonic_aspect_count(c, kUranus) > even_harmonic_aspect_count(c, kUranus); },
     .score = {kA, points, 1}},
    {.id = "AM3", .inside = "AM1",
     .when = [](const Aptitude& c) { return std::abs(karmic_status(c, kUranus)) > std::abs(karmic_status(c, kMercury)); }},
    {.id = "AM4", .inside = "AM3",
     .when = [](const Aptitude& c) { return std::abs(karmic_status(c, kMercury)) > std::abs(karmic_status(c, kJupiter)) || std::abs(essential_dignity_score(c, kMercury)) >= std::abs(essential_dignity_score(c, kJupiter)) || (aphetic_status(c, kUranus) > 60 && supporting_sum(c, kUranus) > 7.5) || (essential_dignity_score(c, natal_cusp3_classic_ruler(c)) > 4 && supporting_sum(c, natal_cusp3_ruler(c)) > 4); }},
    {.id = "AM5", .inside = "AM4",
     .when = [](const Aptitude& c) { return (std::abs(karmic_status(c, kJupiter)) > std::abs(karmic_status(c, kMoon)) && aphetic_status(c, kJupiter) > aphetic_status(c, kMoon)) || (supporting_sum(c, kJupiter) > supporting_sum(c, kMoon) && essential_dignity_score(c, kJupiter) >= essential_dignity_score(c, kMoon) && aphetic_status(c, kMoon) > 50) || std::abs(essential_dignity_score(c, kJupiter)) > 9; }},
    {.id = "AM6", .inside = "AM5",
     .when = [](const Aptitude& c) { return anareta_planet(c) != kMercury; },
     .score = {"category_counter_astrologer", category_counter_astrologer, 2}},
    {.id = "AM7", .inside = "AM6",
     .when = [](const Aptitude& c) { return karmic_status(c, kMoon) > karmic_status(c, kSaturn) || essential_dignity_score(c, kMoon) > essential_dignity_score(c, kSaturn); },
     .score = {"category_counter_astrologer", category_counter_astrologer, 1}},
    {.id = "AM8", .inside = "AS=Mercury",
     .when = [](const Aptitude& c) { return septenary_doryphory(c) == kMercury && category_counter_trade(c) < 12; }},
    {.id = "AM9", .inside = "AM8",
     .when = [](const Aptitude& c) { return (house_almuten(c, 1) == kJupiter && aphetic_status(c, kUranus) > 75 && karmic_status(c, kMercury) > 5) || (house_almuten(c, 1) == kMercury && aphetic_status(c, kUranus) > 45 && anareta_planet(c) != kUranus && anareta_planet(c) != kJupiter && house_significator_lists(c, 6, 1) == kUranus); },
     .score = {kA, points, 1}},
    {.id = "AM10", .inside = "AS=Mercury",
     .when = [](const Aptitude& c) { return septenary_doryphory(c) == kVenus || septenary_doryphory(c) == kMars || (septenary_doryphory(c) == kJupiter && even_harmonic_aspect_count(c, kJupiter) > 6); },
     .score = {kA, points, -1}},
    {.id = "AM11", .inside = "AS=Mercury",
     .when = [](const Aptitude& c) { return (house_almuten(c, 1) == kMars && category_counter_manager(c) > 9.6) || (house_almuten(c, 1) == kMars && category_counter_police(c) > 12 && aphetic_status(c, kUranus) < 70) || (house_almuten(c, 1) == kJupiter && even_harmonic_aspect_count(c, kJupiter) > 6) || (house_almuten(c, 1) == kVenus && even_harmonic_aspect_count(c, kVenus) > odd_harmonic_aspect_count(c, kVenus) && benefic_points(c, kVenus) > 13); },
     .score = {kA, points, -1}},
    {.id = "AM12", .inside = "AS=Mercury",
     .when = [](const Aptitude& c) { return profession_significance(c, kUranus) > 0.3; }},
    {.id = "AM13", .inside = "AM12",
     .when = [](const Aptitude& c) { return (supporting_sum(c, kUranus) > 6.5 && anareta_planet(c) != kMercury && benefic_points(c, vedic_house_lord(c, 9)) > 17) || (odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury) && std::abs(essential_dignity_score(c, kMercury)) > 1 && std::abs(karmic_status(c, kUranus)) > 3.5 && anareta_planet(c) != kUranus) || (significator_ranks(c, 2) != kVenus && alcocoden_planet(c) != kSun && alcocoden_planet(c) != kPluto && karmic_status(c, kUranus) > 2 && aphetic_status(c, kUranus) > 58 && supporting_sum(c, kUranus) > 4.5 && odd_harmonic_aspect_count(c, kUranus) > even_harmonic_aspect_count(c, kUranus)); },
     .score = {kA, points, 1}},
    {.id = "AS3",
     .when = [](const Aptitude& c) { return profession_significator(c) == kVenus && (even_harmonic_aspect_count(c, kVenus) > 6); },
     .score = {kA, points, -1}},
    {.id = "AS4",
     .when = [](const Aptitude& c) { return profession_significator(c) == kVenus && ((significator_ranks(c, 2) != kJupiter && significator_ranks(c, 2) != kMoon && even_harmonic_aspect_count(c, kVenus) > 7) || (aphetic_status(c, kUranus) < 64 && significator_ranks(c, 2) != kJupiter && significator_ranks(c, 2) != kMoon && even_harmonic_aspect_count(c, kVenus) > odd_harmonic_aspect_count(c, kVenus))); },
     .score = {kA, points, -2}},
    {.id = "AS5",
     .when = [](const Aptitude& c) { return profession_significator(c) == kMars && (profession_significance(c, kUranus) < 0.36); },
     .score = {kA, points, -1}},
    {.id = "AS6",
     .when = [](const Aptitude& c) { return profession_significator(c) == kMars && (profession_significance(c, kUranus) < 0.6 && quality_heat(c, kUranus) < 6 && std::abs(karmic_status(c, kUranus)) < 2.5 && essential_dignity_score(c, kMercury) < 30); },
     .score = {kA, points, -2}},
    {.id = "AS7",
     .when = [](const Aptitude& c) { return profession_significator(c) == kJupiter && (quality_heat(c, kUranus) < 4 && aphetic_status(c, kUranus) < 50); },
     .score = {kA, points, -3}},
    {.id = "AS8",
     .when = [](const Aptitude& c) { return profession_significator(c) == kUranus; },
     .score = {kA, points, 1}},

    {.id = "A31",
     .when = [](const Aptitude& c) { return profession_significator(c) != kNeptune && profession_significator(c) != kUranus && profession_significator(c) != kMercury && significator_ranks(c, 2) != kSaturn && significator_ranks(c, 3) != kJupiter && significator_ranks(c, 3) != kSaturn && significator_ranks(c, 3) != kSun && significator_ranks(c, 2) != kMercury; }},
    {.id = "A32", .inside = "A31",
     .when = [](const Aptitude& c) { return (significator_ranks(c, 2) != kJupiter && significator_ranks(c, 3) != kMercury) || std::abs(essential_dignity_score(c, kMercury)) < 1.1 || septenary_doryphory(c) == kVenus; }},
    {.id = "A33", .inside = "A32",
     .when = [](const Aptitude& c) { return (significator_ranks(c, 2) == kVenus && significator_ranks(c, 3) == kMoon && significator_ranks(c, 4) == kMars) || (profession_significator(c) < 6 && significator_ranks(c, 2) == kVenus && significator_ranks(c, 3) == kNeptune && significator_ranks(c, 4) == kSaturn) || (profession_significator(c) != kJupiter && profession_significator(c) != kSaturn && significator_ranks(c, 2) != kNeptune && significator_ranks(c, 3) != kNeptune); },
     .score = {kA, points, -3}},
    {.id = "A34", .inside = "A32",
     .when = [](const Aptitude& c) { return profession_significator(c) != kJupiter && profession_significator(c) != kSaturn && significator_ranks(c, 2) != kUranus && significator_ranks(c, 2) != kNeptune; }},
    {.id = "A35", .inside = "A34",
     .when = [](const Aptitude& c) { return (karmic_status(c, kUranus) < 9 && significator_ranks(c, 3) != kMercury && significator_ranks(c, 3) < 8) || std::abs(karmic_status(c, kMercury)) < 1; },
     .score = {kA, points, -2}},
    {.id = "A36",
     .when = [](const Aptitude& c) { return aphetic_status(c, kNeptune) > 67 && std::abs(karmic_status(c, kUranus)) > 1.5 && accidental_dignity_score(c, kVenus) < 16; }},
    {.id = "A37", .inside = "A36",
     .when = [](const Aptitude& c) { return supporting_sum(c, kUranus) > 3.1 || aphetic_status(c, kUranus) > 90; }},
    {.id = "A38", .inside = "A37",
     .when = [](const Aptitude& c) { return karmic_status(c, kNeptune) > 7 || (kNeptune == house_significator_lists(c, 10, 1) || kNeptune == house_significator_lists(c, 10, 2) || kNeptune == house_significator_lists(c, 10, 3) || kNeptune == house_significator_lists(c, 10, 4) || kNeptune == house_significator_lists(c, 2, 1) || kNeptune == house_significator_lists(c, 2, 2) || kNeptune == house_significator_lists(c, 2, 3) || kNeptune == house_significator_lists(c, 2, 4) || kNeptune == house_significator_lists(c, 6, 1) || kNeptune == house_significator_lists(c, 6, 2) || kNeptune == house_significator_lists(c, 6, 3)); },
     .score = {kA, points, 1}},
    // The house of Uranus, looked up once for the rules after it.
    {.id = "house lookup", .then = [](Aptitude& c) {
         // Uses the same session field as the house tally, so no row between this one and the last
         // test of uranus_house may run another lookup. The row has no test and no parent, so the
         // house is set whether or not A39 then holds.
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
     .score = {kA, points, 2}},
    {.id = "A43", .inside = "A39",
     .when = [](const Aptitude& c) { return (uranus_house(c) == 5 && profession_significance(c, kUranus) < 0.4 && aphetic_status(c, kUranus) < 8) || (uranus_house(c) == 1 && std::abs(karmic_status(c, kUranus)) < 5) || (uranus_house(c) == 9 && karmic_status(c, kUranus) < 1.5) || (uranus_house(c) == 4 && karmic_status(c, kUranus) < 2) || (uranus_house(c) == 7 && even_harmonic_aspect_count(c, kSaturn) > odd_harmonic_aspect_count(c, kSaturn)); },
     .score = {kA, points, -1}},
    {.id = "A44", .inside = "A39",
     .when = [](const Aptitude& c) { return (uranus_house(c) == 12 && natal_cusp3_classic_ruler(c) != kSun && karmic_status(c, kMercury) > 3 && std::abs(essential_dignity_score(c, kMercury)) > 5) || (uranus_house(c) == 8 && std::abs(essential_dignity_score(c, kMercury)) > 2.5 && benefic_points(c, kMercury) > 2 && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury)) || (uranus_house(c) == 10 && natal_cusp3_classic_ruler(c) != kMars && odd_harmonic_aspect_count(c, natal_cusp3_classic_ruler(c)) > even_harmonic_aspect_count(c, natal_cusp3_classic_ruler(c))) || uranus_house(c) == 2 || (uranus_house(c) == 9 && aphetic_status(c, kUranus) > 60 && essential_dignity_score(c, kMercury) > 7); }},
    {.id = "A45", .inside = "A44",
     .when = [](const Aptitude& c) { return profession_significator(c) != kMars && alcocoden_planet(c) != kMars && profession_significator(c) != kVenus; },
     .score = {kA, points, 1}},
    {.id = "A46", .inside = "A44",
     .when = [](const Aptitude& c) { return uranus_house(c) == 8 && benefic_points(c, kMercury) > 5 && std::abs(essential_dignity_score(c, kMercury)) > 4 && std::abs(karmic_status(c, kUranus)) > 1; },
     .score = {kA, points, 1}},
    {.id = "A47", .inside = "A46",
     .when = [](const Aptitude& c) { return karmic_status(c, kUranus) > 3 && supporting_sum(c, kUranus) > 5 && aphetic_status(c, kUranus) > 55; },
     .score = {kA, points, 1}},
    {.id = "A48",
     .when = [](const Aptitude& c) { return profession_significance(c, kUranus) > 0.4 && benefic_points(c, kMercury) > 5; }},
    {.id = "A49", .inside = "A48",
     .when = [](const Aptitude& c) { return aphetic_status(c, kNeptune) > 54 || (significator_ranks(c, 3) == kJupiter && significator_ranks(c, 4) == kNeptune); }},
    {.id = "A50", .inside = "A49",
     .when = [](const Aptitude& c) { return (profession_significator(c) == kSaturn && benefic_points(c, kMercury) > 5 && profession_significance(c, kUranus) > 1.1) || (significator_ranks(c, 2) == kMercury && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury) && alcocoden_planet(c) != kSun) || (significator_ranks(c, 2) == kNeptune && std::abs(karmic_status(c, kUranus)) > 1) || (significator_ranks(c, 2) == kJupiter && profession_significance(c, kUranus) > 0.7) || significator_ranks(c, 2) == kMoon; },
     .score = {kA, points, 1}},
    {.id = "A51", .inside = "A48",
     .when = [](const Aptitude& c) { return std::abs(karmic_status(c, kUranus)) > std::abs(karmic_status(c, kMercury)); }},
    {.id = "A52", .inside = "A51",
     .when = [](const Aptitude& c) { return (karmic_status(c, kMercury) > karmic_status(c, kJupiter) && essential_dignity_score(c, kMercury) > essential_dignity_score(c, kJupiter)) || (accidental_dignity_score(c, kMercury) > accidental_dignity_score(c, kJupiter) && natal_cusp3_classic_ruler(c) != kVenus); }},
    {.id = "A53", .inside = "A52",
     .when = [](const Aptitude& c) { return std::abs(cosmic_status(c, kJupiter)) > std::abs(cosmic_status(c, kMoon)) && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury); },
     .score = {kA, points, 1}},
    {.id = "A54", .inside = "A53",
     .when = [](const Aptitude& c) { return std::abs(essential_dignity_score(c, kMoon)) > std::abs(essential_dignity_score(c, kSaturn)) || karmic_status(c, kMoon) > karmic_status(c, kSaturn); },
     .score = {kA, points, 0.5}},
    // Rule A51 takes half a point once its rules A52 to A54 have run.
    {.id = "A51 after A54", .inside = "A51", .score = {kA, points, -0.5}},
    {.id = "A55", .inside = "A48",
     .when = [](const Aptitude& c) { return std::abs(essential_dignity_score(c, kMercury)) < 1; },
     .score = {kA, points, -0.9}},
    {.id = "A56",
     .when = [](const Aptitude& c) { return profession_significator(c) != kUranus && profession_significator(c) != kMercury && significator_ranks(c, 2) != kMercury && odd_harmonic_aspect_count(c, kMercury) < even_harmonic_aspect_count(c, kMercury) && significator_ranks(c, 2) != kNeptune && significator_ranks(c, 4) != kUranus && significator_ranks(c, 2) != kSaturn && essential_dignity_score(c, kMercury) < 30; }},
    {.id = "A57", .inside = "A56",
     .when = [](const Aptitude& c) { return profession_significator(c) != kSaturn && profession_significator(c) != kJupiter && profession_significance(c, kMercury) < 1.8 && significator_ranks(c, 3) != kUranus && significator_ranks(c, 2) != kJupiter && significator_ranks(c, 3) != kMercury && significator_ranks(c, 3) != kJupiter && significator_ranks(c, 3) != kNeptune && benefic_points(c, vedic_house_lord(c, 3)) < 6; },
     .score = {kA, points, -2}},
    {.id = "A58",
     .when = [](const Aptitude& c) { return (vedic_house_sign(c, 10) == 11 && natal_cusp10_ruler(c) == kUranus) || (vedic_house_sign(c, 10) == 11 && benefic_points(c, kMercury) > 9 && karmic_status(c, kUranus) > 1.5); },
     .score = {kA, points, 0.5}},
    {.id = "A59",
     .when = [](const Aptitude& c) { return profession_significator(c) == kMars; }},
    {.id = "A60", .inside = "A59",
     .when = [](const Aptitude& c) { return (kMercury != house_significator_lists(c, 2, 1) && kMercury != house_significator_lists(c, 2, 2) && kMercury != house_significator_lists(c, 2, 3) && kMercury != house_significator_lists(c, 6, 1) && kMercury != house_significator_lists(c, 10, 1) && kMercury != house_significator_lists(c, 10, 2) && kMercury != house_significator_lists(c, 10, 3) && kMercury != house_significator_lists(c, 10, 4)); }},
    {.id = "A61", .inside = "A60",
     .when = [](const Aptitude& c) { return (alcocoden_planet(c) == kSun && category_counter_cook(c) > 7 && category_counter_trade(c) > 6.8 && profession_significance(c, kMoon) > 1.4 && profession_significance(c, kUranus) < 0.8) || (significator_ranks(c, 2) != kMercury && significator_ranks(c, 2) != kNeptune && significator_ranks(c, 2) != kMoon); },
     .score = {kA, points, -3}},
    {.id = "A62",
     .when = [](const Aptitude& c) { return profession_significator(c) == kMoon; }},
    {.id = "A63", .inside = "A62",
     .when = [](const Aptitude& c) { return person_sex(c) == kFemale && std::abs(essential_dignity_score(c, kMoon)) > 1.5 && aphetic_status(c, kMercury) > 99 && benefic_points(c, kMercury) > 2; },
     .score = {kA, points, 1}},
    {.id = "A64", .inside = "A62",
     .when = [](const Aptitude& c) { return person_sex(c) == kMale && even_harmonic_aspect_count(c, kMoon) > odd_harmonic_aspect_count(c, kMoon); },
     .score = {"category_counter_astrologer", category_counter_astrologer, -2}},}}}};

// Reads counters that the first group stepped, so it must follow it. Rows that name another row as
// inside are tried when that row held, and the otherwise rows when it did not. B51 and B52 show
// the gap this can leave: a weight below 1 takes 0.1, one above 3 adds 0.3, and 2 changes nothing.
// Several steps are shares of a status: in B15 a Neptune of 90 and a Mercury of 135 add 1 and 1.5.
// Rows B58 to B66 step the astrologer or astronomer counter according to the dominant element
// code, not the score.
const rules::Table<Aptitude> kAptitudeSecondGroup{"astrology_aptitude_second_group", {{.rows = {
    {.id = "B1",
     .when = [](const Aptitude& c) { return table_B1(c); }},
    {.id = "B2", .inside = "B1",
     .when = [](const Aptitude& c) { return table_B2(c); }},
    {.id = "B3", .inside = "B2",
     .when = [](const Aptitude& c) { return table_B3(c); },
     .score = {kA, points, 5}},
    {.id = "B4",
     .when = [](const Aptitude& c) { return table_B4(c); }},
    {.id = "B5", .inside = "B4",
     .when = [](const Aptitude& c) { return profession_significator(c) != kMars && anareta_planet(c) != kMercury && aphetic_status(c, kMercury) > 50 && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury) && alcocoden_planet(c) != kSun; },
     .score = {kA, points, 3}},
    {.id = "B6",
     .when = [](const Aptitude& c) { return profession_significator(c) == kNeptune && aphetic_status(c, kMercury) > 50; },
     .score = {kA, points, 2}},
    // The switch on the second significator (Table BS).
    {.id = "B7"},
    {.id = "BS1", .inside = "B7",
     .when = [](const Aptitude& c) { return (significator_ranks(c, 2) == kUranus) && (odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury) && alcocoden_planet(c) != kSun); },
     .score = {kA, points, 2}},
    {.id = "BS2", .inside = "B7",
     .when = [](const Aptitude& c) { return (significator_ranks(c, 2) == kMercury) && ((std::abs(essential_dignity_score(c, kMercury)) >= 4 && house_significator_lists(c, 2, 2) == kMercury) || (house_significator_lists(c, 2, 1) == kMercury && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury))); },
     .score = {kA, points, 1}},
    {.id = "BS3", .inside = "B7",
     .when = [](const Aptitude& c) { return (significator_ranks(c, 2) == kSaturn) && (odd_harmonic_aspect_count(c, kSaturn) > even_harmonic_aspect_count(c, kSaturn) && alcocoden_planet(c) != kMars); },
     .score = {kA, points, 1}},
    {.id = "BS4", .inside = "B7",
     .when = [](const Aptitude& c) { return (significator_ranks(c, 2) == kNeptune) && (profession_significator(c) != kMars && profession_significance(c, kUranus) > 0.7 && std::abs(karmic_status(c, kNeptune)) > 2); },
     .score = {kA, points, 3}},
    {.id = "BS5", .inside = "B7",
     .when = [](const Aptitude& c) { return (significator_ranks(c, 2) == kSun || significator_ranks(c, 2) == kMars) && ((significator_ranks(c, 2) == kSun && significator_ranks(c, 3) == kJupiter && significator_ranks(c, 4) == kMoon) || (profession_significator(c) != kUranus && alcocoden_planet(c) != kUranus && supporting_sum(c, kMercury) < 2 && karmic_status(c, kUranus) < 9) || (supporting_sum(c, kMercury) < 3 && natal_cusp3_classic_ruler(c) == kVenus && significator_ranks(c, 4) == kVenus)); },
     .score = {kA, points, -3}},
    {.id = "BS6", .inside = "B7",
     .when = [](const Aptitude& c) { return (significator_ranks(c, 2) == kVenus) && (even_harmonic_aspect_count(c, kVenus) > 5); }},
    {.id = "BS7", .inside = "BS6",
     .when = [](const Aptitude& c) { return (significator_ranks(c, 2) == kVenus) && ((std::abs(essential_dignity_score(c, kVenus)) > 6 && odd_harmonic_aspect_count(c, kUranus) < 5 && karmic_status(c, kNeptune) < 9) || (benefic_points(c, kMercury) < 3 && std::abs(essential_dignity_score(c, kMercury)) < 6) || (benefic_points(c, kMercury) < 3 && profession_significance(c, kUranus) < 0.3)); },
     .score = {kA, points, -2}},
    {.id = "B8",
     .when = [](const Aptitude& c) { return significator_ranks(c, 3) == kMercury && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury) && birth_lord_planet(c) != kMoon && birth_lord_planet(c) != kVenus; },
     .score = {kA, points, 1}},
    {.id = "B9",
     .when = [](const Aptitude& c) { return table_B9(c); },
     .score = {kA, points, 1}},
    {.id = "B10",
     .when = [](const Aptitude& c) { return table_B10(c); },
     .score = {kA, points, -2}},
    {.id = "B11",
     .when = [](const Aptitude& c) { return significator_ranks(c, 3) == kSaturn && significator_ranks(c, 4) == kMoon; },
     .score = {kA, points, 1}},
    {.id = "B12",
     .when = [](const Aptitude& c) { return (significator_ranks(c, 4) == kNeptune && karmic_status(c, kUranus) > 3) || (significator_ranks(c, 4) == kMercury && std::abs(essential_dignity_score(c, kMercury)) > 4 && anareta_planet(c) != kMercury && anareta_ancient(c) != kMercury && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury)); }},
    {.id = "B13", .inside = "B12",
     .when = [](const Aptitude& c) { return aphetic_status(c, kNeptune) > 90 || (supporting_sum(c, kUranus) > 5 && benefic_points(c, kMercury) > 2); },
     .score = {kA, points, 1}},
    {.id = "B14",
     .when = [](const Aptitude& c) { return (significator_ranks(c, 4) == kPluto && even_harmonic_aspect_count(c, kPluto) > 6) || (significator_ranks(c, 4) == kVenus && even_harmonic_aspect_count(c, kVenus) > 7); },
     .score = {kA, points, -0.5}},
    {.id = "B15",
     .when = [](const Aptitude& c) { return category_counter_trade(c) < 12.4 && profession_significance(c, kUranus) > 0.3 && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury) && septenary_doryphory(c) != kJupiter && alcocoden_planet(c) != kSun; },
     .then = [](Aptitude& c) { points(c) += aphetic_status(c, kNeptune) / 90; points(c) += aphetic_status(c, kMercury) / 90; }},
    {.id = "B16", .inside = "B15",
     .when = [](const Aptitude& c) { return (profession_significance(c, kUranus) > 0.5 && aphetic_status(c, kUranus) > 50 && profession_significator(c) != kMars) || (significator_ranks(c, 3) != kMars && std::abs(karmic_status(c, kUranus)) > 3 && odd_harmonic_aspect_count(c, kUranus) > 6) || (profession_significance(c, kUranus) > 0.4 && aphetic_status(c, kUranus) > 45 && supporting_sum(c, kNeptune) > 6); },
     .then = [](Aptitude& c) { points(c) += aphetic_status(c, kUranus) / 50; }},
    {.id = "B17", .inside = "B15",
     .when = [](const Aptitude& c) { return table_B17(c); },
     .then = [](Aptitude& c) { points(c) += aphetic_status(c, kJupiter) / 90; }},
    {.id = "B18",
     .when = [](const Aptitude& c) { return aphetic_status(c, kUranus) + aphetic_status(c, kNeptune) + aphetic_status(c, kPluto) < 152 || (aphetic_status(c, kUranus) < 46 && std::abs(karmic_status(c, kUranus)) < 1.5); },
     .score = {kA, points, -0.5}},
    {.id = "B18 otherwise", .else_of = "B18",
     .score = {kA, points, 0.5}},
    {.id = "B19",
     .when = [](const Aptitude& c) { return aphetic_status(c, kMoon) > 55; }},
    {.id = "B19 otherwise", .else_of = "B19",
     .score = {kA, points, -0.4}},
    {.id = "B20", .inside = "B19",
     .when = [](const Aptitude& c) { return table_B20(c); },
     .then = [](Aptitude& c) { points(c) += aphetic_status(c, kMoon) / 99; }},
    {.id = "B21",
     .when = [](const Aptitude& c) { return (aphetic_status(c, kSaturn) > 66 && odd_harmonic_aspect_count(c, kSaturn) > even_harmonic_aspect_count(c, kSaturn)) || (std::abs(essential_dignity_score(c, kSaturn)) > 4.5 && aphetic_status(c, kPluto) < 150); }},
    {.id = "B22", .inside = "B21",
     .when = [](const Aptitude& c) { return table_B22(c); },
     .then = [](Aptitude& c) { points(c) += aphetic_status(c, kSaturn) / 90; }},
    {.id = "B23",
     .when = [](const Aptitude& c) { return aphetic_status(c, kPluto) > 50; }},
    {.id = "B24", .inside = "B23",
     .when = [](const Aptitude& c) { return table_B24(c); },
     .then = [](Aptitude& c) { points(c) += aphetic_status(c, kPluto) / 99; }},
    {.id = "B25", .inside = "B24",
     .when = [](const Aptitude& c) { return odd_harmonic_aspect_count(c, kPluto) > even_harmonic_aspect_count(c, kPluto) && aphetic_status(c, kPluto) > 64 && std::abs(karmic_status(c, kPluto)) >= 1.5 && supporting_sum(c, kPluto) > 2.6; },
     .score = {kA, points, 0.5}},
    {.id = "B26", .else_of = "B23",
     .when = [](const Aptitude& c) { return aphetic_status(c, kUranus) < 60; },
     .score = {kA, points, -0.5}},
    {.id = "B27",
     .when = [](const Aptitude& c) { return aphetic_status(c, kMars) < 50; }},
    {.id = "B28", .inside = "B27",
     .when = [](const Aptitude& c) { return std::abs(essential_dignity_score(c, kMars)) < 1 || (afflicting_sum(c, kMars) < 2.5 && std::abs(karmic_status(c, kMars)) < 2.5); },
     .score = {kA, points, 0.5}},
    {.id = "B29",
     .when = [](const Aptitude& c) { return aphetic_status(c, kSun) < 48 && std::abs(essential_dignity_score(c, kSun)) < 2; },
     .score = {kA, points, 0.5}},
    {.id = "B30",
     .when = [](const Aptitude& c) { return aphetic_status(c, kVenus) < 67; },
     .score = {kA, points, 0.5}},
    {.id = "B31",
     .when = [](const Aptitude& c) { return aphetic_status(c, kVenus) > 82 && std::abs(essential_dignity_score(c, kVenus)) > 3; }},
    {.id = "B32", .inside = "B31",
     .when = [](const Aptitude& c) { return table_B32(c); },
     .score = {kA, points, -1}},
    {.id = "B33",
     .when = [](const Aptitude& c) { return aphetic_status(c, kUranus) < 41; },
     .score = {kA, points, -0.3}},
    {.id = "B34",
     .when = [](const Aptitude& c) { return (aphetic_status(c, kUranus) > 63 && profession_significance(c, kUranus) > 0.7) || (aphetic_status(c, kUranus) > 90 && profession_significance(c, kUranus) > 0.1); }},
    {.id = "B35", .inside = "B34",
     .when = [](const Aptitude& c) { return supporting_sum(c, kUranus) > 4.5 || odd_harmonic_aspect_count(c, kUranus) > even_harmonic_aspect_count(c, kUranus); }},
    {.id = "B36", .inside = "B35",
     .when = [](const Aptitude& c) { return odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury) || benefic_points(c, kMercury) > 5; },
     .score = {kA, points, 0.2}},
    {.id = "B37",
     .when = [](const Aptitude& c) { return aphetic_status(c, kNeptune) > 68 && std::abs(karmic_status(c, kNeptune)) > 2; },
     .score = {kA, points, 0.3}},
    {.id = "B38",
     .when = [](const Aptitude& c) { return aphetic_status(c, kMercury) < 50; },
     .score = {kA, points, -1}},
    {.id = "B39", .inside = "B38",
     .when = [](const Aptitude& c) { return aphetic_status(c, kMercury) < 45; },
     .score = {kA, points, -1}},
    {.id = "B40",
     .when = [](const Aptitude& c) { return (aphetic_status(c, kJupiter) < 43 && std::abs(essential_dignity_score(c, kJupiter)) < 9) || (aphetic_status(c, kJupiter) < 50 && std::abs(essential_dignity_score(c, kJupiter)) < 9 && aphetic_status(c, kMercury) < 190); },
     .score = {kA, points, -1}},
    {.id = "B41",
     .when = [](const Aptitude& c) { return (aphetic_status(c, kSaturn) < 50 && aphetic_status(c, kUranus) > 130 && essential_dignity_score(c, kMercury) < 9 && std::abs(essential_dignity_score(c, kSaturn)) < 3) || (std::abs(karmic_status(c, kSaturn)) < 2 && profession_significance(c, kSaturn) < 2 && benefic_points(c, kSaturn) < 6); },
     .score = {kA, points, -0.5}},
    {.id = "B42",
     .when = [](const Aptitude& c) { return std::abs(karmic_status(c, kSaturn)) >= 4.5 || malefic_points(c, kSaturn) > 12; }},
    {.id = "B43", .inside = "B42",
     .when = [](const Aptitude& c) { return std::abs(essential_dignity_score(c, kSaturn)) > 4 && std::abs(essential_dignity_score(c, kMercury)) >= 4; }},
    {.id = "B44", .inside = "B43",
     .when = [](const Aptitude& c) { return table_B44(c); },
     .score = {kA, points, 1}},
    {.id = "B45",
     .when = [](const Aptitude& c) { return std::abs(essential_dignity_score(c, kSaturn)) < 1 && malefic_points(c, kSaturn) > 14; }},
    {.id = "B46", .inside = "B45",
     .when = [](const Aptitude& c) { return (benefic_points(c, kSaturn) < 4 && alcocoden_planet(c) != kSaturn) || aphetic_status(c, kSaturn) < 55; },
     .score = {kA, points, -1}},
    {.id = "B47",
     .when = [](const Aptitude& c) { return aphetic_status(c, kMoon) < 50 && even_harmonic_aspect_count(c, kMoon) > 6; },
     .score = {kA, points, -0.5}},
    {.id = "B48",
     .when = [](const Aptitude& c) { return stellium_weight_by_sign(c, 10) + stellium_weight_by_sign(c, 4) + stellium_weight_by_sign(c, 11) + stellium_weight_by_sign(c, 9) > 5 && stellium_weight_by_sign(c, 11) > 0.5; },
     .score = {kA, points, 0.1}},
    {.id = "B49",
     .when = [](const Aptitude& c) { return stellium_weight_by_sign(c, 10) < 1 && aphetic_status(c, kSaturn) < 56 && profession_significance(c, kSaturn) < 0.7 && std::abs(essential_dignity_score(c, kMercury)) < 2 && std::abs(karmic_status(c, kUranus)) < 3; },
     .score = {kA, points, -0.5}},
    {.id = "B50",
     .when = [](const Aptitude& c) { return stellium_weight_by_sign(c, 4) < 1 && std::abs(essential_dignity_score(c, kMoon)) < 2 && aphetic_status(c, kMoon) < 63; },
     .score = {kA, points, -0.3}},
    {.id = "B51",
     .when = [](const Aptitude& c) { return stellium_weight_by_sign(c, 11) < 1; },
     .score = {kA, points, -0.1}},
    {.id = "B52", .else_of = "B51",
     .when = [](const Aptitude& c) { return stellium_weight_by_sign(c, 11) > 3; },
     .score = {kA, points, 0.3}},
    {.id = "B53",
     .when = [](const Aptitude& c) { return stellium_weight_by_sign(c, 9) < 1; },
     .score = {kA, points, -0.1}},
    {.id = "B54", .else_of = "B53",
     .when = [](const Aptitude& c) { return anareta_planet(c) != kNeptune && profession_significance(c, kUranus) > 0.8; },
     .score = {kA, points, 0.1}},
    {.id = "B55",
     .when = [](const Aptitude& c) { return stellium_weight_by_sign(c, 2) + stellium_weight_by_sign(c, 5) + stellium_weight_by_sign(c, 7) < 2 && profession_significance(c, kUranus) > 0.5; },
     .score = {kA, points, 0.2}},
    {.id = "B56",
     .when = [](const Aptitude& c) { return stellium_weight_by_sign(c, 2) > 1 && even_harmonic_aspect_count(c, kVenus) > 0; },
     .score = {kA, points, -0.1}},
    {.id = "B57",
     .when = [](const Aptitude& c) { return stellium_weight_by_sign(c, 5) > 1 && aphetic_status(c, kSun) > 66; },
     .score = {kA, points, -0.1}},
    {.id = "B58",
     .when = [](const Aptitude& c) { return karmic_status(c, 21) == 4 && person_sex(c) == kMale && category_counter_scientist(c) > 1; },
     .then = [](Aptitude& c) { category_counter_astronomer(c) += element_earth_weight(c) / 4; }},
    {.id = "B59",
     .when = [](const Aptitude& c) { return karmic_status(c, 21) == 2; },
     .score = {"category_counter_astrologer", category_counter_astrologer, 1}},
    {.id = "B60", .inside = "B59",
     .when = [](const Aptitude& c) { return element_earth_weight(c) > 5; },
     .score = {"category_counter_astronomer", category_counter_astronomer, 0.5}},
    {.id = "B61",
     .when = [](const Aptitude& c) { return karmic_status(c, 21) == 1; },
     .score = {"category_counter_astrologer", category_counter_astrologer, 1}},
    {.id = "B62", .inside = "B61",
     .when = [](const Aptitude& c) { return element_earth_weight(c) > 5; },
     .score = {"category_counter_astronomer", category_counter_astronomer, 0.5}},
    {.id = "B63",
     .when = [](const Aptitude& c) { return karmic_status(c, 21) == 3; }},
    {.id = "B64", .inside = "B63",
     .when = [](const Aptitude& c) { return aspects_mc_sign(c, kUranus) == 1 || aspects_mc_sign(c, kMercury) == 1; },
     .then = [](Aptitude& c) { category_counter_astrologer(c) += element_air_weight(c) / 9; }},
    {.id = "B65",
     .when = [](const Aptitude& c) { return karmic_status(c, 21) == 3; }},
    {.id = "B66", .inside = "B65",
     .when = [](const Aptitude& c) { return element_earth_weight(c) > 4 || (element_air_weight(c) > 6 && odd_harmonic_aspect_count(c, kUranus) > even_harmonic_aspect_count(c, kUranus)); },
     .then = [](Aptitude& c) { category_counter_astrologer(c) += element_air_weight(c) / 7; }},
    {.id = "B67",
     .when = [](const Aptitude& c) { return karmic_status(c, 22) == 1; },
     .score = {kA, points, 1}},
    {.id = "B68",
     .when = [](const Aptitude& c) { return karmic_status(c, 22) == 3; },
     .score = {kA, points, 1}},
    {.id = "B69",
     .when = [](const Aptitude& c) { return karmic_status(c, 22) == 2 && aphetic_status(c, kUranus) < 63; },
     .score = {kA, points, -1}},
    {.id = "B70",
     .when = [](const Aptitude& c) { return windows_B70(c); }},
    {.id = "B71", .inside = "B70",
     .when = [](const Aptitude& c) { return table_B71(c); },
     .score = {kA, points, 1}},
    {.id = "B72",
     .when = [](const Aptitude& c) { return windows_B72(c); }},
    {.id = "B73", .inside = "B72",
     .when = [](const Aptitude& c) { return table_B73(c); }},
    {.id = "B74", .inside = "B73",
     .when = [](const Aptitude& c) { return table_B74(c); },
     .score = {kA, points, 0.6}},
    {.id = "B75", .inside = "B74",
     .when = [](const Aptitude& c) { return aspect_found_matrix(c, kMercury, kSaturn) == 1; },
     .score = {kA, points, 0.5}},
    {.id = "B76", .inside = "B74",
     .when = [](const Aptitude& c) { return same_degree_matrix(c, kMercury, kSaturn) == 1; },
     .score = {kA, points, 0.5}},
    {.id = "B77",
     .when = [](const Aptitude& c) { return windows_B77(c); }},
    {.id = "B78", .inside = "B77",
     .when = [](const Aptitude& c) { return table_B78(c); }},
    {.id = "B79", .inside = "B78",
     .when = [](const Aptitude& c) { return aphetic_status(c, kUranus) > 50; },
     .score = {kA, points, 0.5}},
    {.id = "B80", .inside = "B79",
     .when = [](const Aptitude& c) { return aspect_found_matrix(c, kSaturn, kUranus) == 1; },
     .score = {kA, points, 0.5}},
    {.id = "B81", .inside = "B79",
     .when = [](const Aptitude& c) { return same_degree_matrix(c, kSaturn, kUranus) == 1; },
     .score = {kA, points, 0.5}},
    {.id = "B82",
     .when = [](const Aptitude& c) { return windows_B82(c); }},
    {.id = "B83", .inside = "B82",
     .when = [](const Aptitude& c) { return table_B83(c); }},
    {.id = "B84", .inside = "B83",
     .when = [](const Aptitude& c) { return (profession_significance(c, kUranus) >= 0.1 && profession_significator(c) != kMars) || essential_dignity_score(c, kMercury) > 19; },
     .score = {kA, points, 1}},
    {.id = "B85", .inside = "B83",
     .when = [](const Aptitude& c) { return windows_B85(c); }},
    {.id = "B86", .inside = "B85",
     .when = [](const Aptitude& c) { return table_B86(c); }},
    {.id = "B87", .inside = "B86",
     .when = [](const Aptitude& c) { return table_B87(c); },
     .score = {kA, points, 1.5}},
    {.id = "B88", .inside = "B87",
     .when = [](const Aptitude& c) { return aspect_found_matrix(c, kMoon, kUranus) != 0; },
     .score = {kA, points, 1}},
}}}};

// T30 has to stand before T31, which uses its tally: a tally of 0.9, a house 11 score of -14 and a
// house 1 score of 6 add 0.45 + 2 + 0.5 = 2.95. The large deductions come late, 4 points in T37
// and 8 in T51, and both depend on category counters, so those must be filled before the rules
// run. T23, T48 and T49 step the astronomer counter directly, which matters because the settlement
// compares the two counters after adding the same score to both.
const rules::Table<Aptitude> kAptitudeThirdGroup{"astrology_aptitude_third_group", {{.rows = {
    {.id = "T1",
     .when = [](const Aptitude& c) { return windows_T1(c); }},
    {.id = "T2", .inside = "T1",
     .when = [](const Aptitude& c) { return table_T2(c); },
     .score = {kA, points, 0.5}},
    {.id = "T3", .inside = "T2",
     .when = [](const Aptitude& c) { return aspect_found_matrix(c, kSun, kMercury) == 1; },
     .score = {kA, points, 0.5}},
    {.id = "T4",
     .when = [](const Aptitude& c) { return windows_T4(c); }},
    {.id = "T5", .inside = "T4",
     .when = [](const Aptitude& c) { return table_T5(c); }},
    {.id = "T6", .inside = "T5",
     .when = [](const Aptitude& c) { return (kUranus == house_significator_lists(c, 1, 1) || kUranus == house_significator_lists(c, 1, 2) || kUranus == house_significator_lists(c, 1, 3) || kUranus == house_significator_lists(c, 1, 4) || kUranus == house_significator_lists(c, 2, 1) || kUranus == house_significator_lists(c, 2, 2) || kUranus == house_significator_lists(c, 2, 3) || kUranus == house_significator_lists(c, 2, 4) || kUranus == house_significator_lists(c, 6, 1) || kUranus == house_significator_lists(c, 6, 2) || kUranus == house_significator_lists(c, 6, 3) || kUranus == house_significator_lists(c, 6, 4) || kUranus == house_significator_lists(c, 10, 1) || kUranus == house_significator_lists(c, 10, 2) || kUranus == house_significator_lists(c, 10, 3)) || exaltation_reception_partner(c, kSun) == kUranus || domicile_reception_partner(c, kSun) == kUranus; },
     .score = {kA, points, 1}},
    {.id = "T7", .inside = "T5",
     .when = [](const Aptitude& c) { return aspect_found_matrix(c, kSun, kUranus) == 1; },
     .score = {kA, points, 0.5}},
    {.id = "T8",
     .when = [](const Aptitude& c) { return windows_T8(c); }},
    {.id = "T9", .inside = "T8",
     .when = [](const Aptitude& c) { return house_significator_lists(c, 2, 2) == kSun || significator_ranks(c, 3) == kNeptune || (profession_significator(c) != kMars && profession_significator(c) != kVenus && alcocoden_planet(c) != kPluto) || exaltation_reception_partner(c, kSun) == kNeptune || (aphetic_status(c, kNeptune) > 99 && karmic_status(c, kNeptune) > 2 && supporting_sum(c, kNeptune) > 3); },
     .score = {kA, points, 1}},
    {.id = "T10",
     .when = [](const Aptitude& c) { return windows_T10(c); },
     .score = {kA, points, 0.5}},
    {.id = "T11", .inside = "T10",
     .when = [](const Aptitude& c) { return domicile_reception_partner(c, kSun) == kProserpina || (sep(c, kSun, kProserpina) > 0 && sep(c, kSun, kProserpina) < 1) || (sep(c, kMercury, kProserpina) > 0 && sep(c, kMercury, kProserpina) < 3) || sep(c, kMercury, kProserpina) > 178 || (sep(c, kSun, kProserpina) > 89 && sep(c, kSun, kProserpina) < 91) || (sep(c, kSaturn, kProserpina) > 0 && sep(c, kSaturn, kProserpina) < 3) || sep(c, kSaturn, kProserpina) > 177; },
     .score = {kA, points, 1}},
    {.id = "T12", .inside = "T11",
     .when = [](const Aptitude& c) { return aspect_found_matrix(c, kMercury, kSaturn) == 1; },
     .score = {kA, points, 0.5}},
    {.id = "T13",
     .when = [](const Aptitude& c) { return windows_T13(c); }},
    {.id = "T14", .inside = "T13",
     .when = [](const Aptitude& c) { return table_T14(c); },
     .score = {kA, points, 1}},
    {.id = "T15", .inside = "T14",
     .when = [](const Aptitude& c) { return aspect_found_matrix(c, kMercury, kNeptune) == 1; },
     .score = {kA, points, 0.5}},
    {.id = "T16", .inside = "T14",
     .when = [](const Aptitude& c) { return same_degree_matrix(c, kMercury, kNeptune) == 1; },
     .score = {kA, points, 0.5}},
    {.id = "T17",
     .when = [](const Aptitude& c) { return windows_T17(c); }},
    {.id = "T18", .inside = "T17",
     .when = [](const Aptitude& c) { return table_T18(c); },
     .score = {kA, points, 0.5}},
    {.id = "T19", .inside = "T18",
     .when = [](const Aptitude& c) { return aspect_found_matrix(c, kUranus, kNeptune) == 1; },
     .score = {kA, points, 0.5}},
    {.id = "T20",
     .when = [](const Aptitude& c) { return windows_T20(c); }},
    {.id = "T21", .inside = "T20",
     .when = [](const Aptitude& c) { return table_T21(c); }},
    {.id = "T22", .inside = "T21",
     .when = [](const Aptitude& c) { return table_T22(c); },
     .score = {kA, points, 1}},
    {.id = "T23", .inside = "T22",
     .when = [](const Aptitude& c) { return person_sex(c) == kMale && profession_significator(c) != kSun && profession_significator(c) != kMars; },
     .score = {"category_counter_astronomer", category_counter_astronomer, 0.5}},
    {.id = "T24",
     .when = [](const Aptitude& c) { return windows_T24(c); }},
    {.id = "T25", .inside = "T24",
     .when = [](const Aptitude& c) { return table_T25(c); }},
    {.id = "T26", .inside = "T25",
     .when = [](const Aptitude& c) { return profession_significance(c, kUranus) > 0.5 || exaltation_reception_partner(c, kJupiter) == kUranus || domicile_reception_partner(c, kJupiter) == kUranus || (kUranus == house_significator_lists(c, 1, 2) || kUranus == house_significator_lists(c, 2, 1) || kUranus == house_significator_lists(c, 2, 2) || kUranus == house_significator_lists(c, 2, 3) || kUranus == house_significator_lists(c, 2, 4) || kUranus == house_significator_lists(c, 6, 1) || kUranus == house_significator_lists(c, 6, 2) || kUranus == house_significator_lists(c, 6, 3) || kUranus == house_significator_lists(c, 6, 4) || kUranus == house_significator_lists(c, 10, 1) || kUranus == house_significator_lists(c, 10, 2) || kUranus == house_significator_lists(c, 10, 3) || kUranus == house_significator_lists(c, 10, 4)); },
     .score = {kA, points, 1}},
    {.id = "T27",
     .when = [](const Aptitude& c) { return table_T27(c); },
     .score = {kA, points, 1}},
    {.id = "T28",
     .when = [](const Aptitude& c) { return table_T28(c); }},
    {.id = "T29", .inside = "T28",
     .when = [](const Aptitude& c) { return house_significator_lists(c, 2, 1) == kSaturn || (house_significator_lists(c, 2, 2) == kSaturn && odd_harmonic_aspect_count(c, kSaturn) > even_harmonic_aspect_count(c, kSaturn)) || (kSaturn == house_significator_lists(c, 10, 1) || kSaturn == house_significator_lists(c, 10, 2) || kSaturn == house_significator_lists(c, 6, 1) || kSaturn == house_significator_lists(c, 6, 2)) || house_significator_lists(c, 10, 1) == kUranus || (house_significator_lists(c, 10, 2) == kUranus && odd_harmonic_aspect_count(c, kUranus) > even_harmonic_aspect_count(c, kUranus)); },
     .score = {kA, points, 1}},
    {.id = "T30", .then = house_placement_tally_step},
    {.id = "T31",
     .then = [](Aptitude& c) { points(c) += house_placement_tally(c) / 2 + std::abs(house_lord_condition_score(c, 11)) / 7 + house_lord_condition_score(c, 1) / 12; }},
    {.id = "T32",
     .when = [](const Aptitude& c) { return profession_significance(c, kUranus) > 0.1; }},
    {.id = "T33", .inside = "T32",
     .when = [](const Aptitude& c) { return (essential_dignity_score(c, kMercury) > 25 && birth_lord_planet(c) == kMercury) || (alcocoden_planet(c) != kSun && odd_harmonic_aspect_count(c, kUranus) > 4 && profession_significator(c) != kMars && profession_significator(c) != kMoon && alcocoden_planet(c) != kMars && quality_dryness(c, kMercury) > 1); },
     .then = [](Aptitude& c) { points(c) += std::abs(house_lord_condition_score(c, 10)) / 12; }},
    {.id = "T34", .inside = "T32",
     .when = [](const Aptitude& c) { return house_lord_condition_score(c, 2) < - 1; },
     .score = {kA, points, 0.3}},
    {.id = "T35", .inside = "T32",
     .when = [](const Aptitude& c) { return house_lord_condition_score(c, 5) < - 1 && profession_significator(c) != kMars; },
     .score = {kA, points, 0.1}},
    {.id = "T36", .inside = "T32",
     .when = [](const Aptitude& c) { return profession_significator(c) != kMars && house_lord_condition_score(c, 6) < 1; },
     .score = {kA, points, 0.2}},
    {.id = "T37",
     .when = [](const Aptitude& c) { return (category_counter_scientist(c) + category_counter_intellectual(c) > 2 && category_counter_scientist(c) > 1) || (essential_dignity_score(c, kVenus) > 2 && essential_dignity_score(c, kVenus) > essential_dignity_score(c, kMercury) && category_counter_intellectual(c) > 1.5 && aphetic_status(c, kMercury) > 60 && aphetic_status(c, kVenus) > aphetic_status(c, kMercury)); },
     .score = {kA, points, -4}},
    {.id = "T38",
     .when = [](const Aptitude& c) { return (birth_lord_planet(c) == kSun && karmic_status(c, kMars) > 0) || (birth_lord_planet(c) == kPluto && even_harmonic_aspect_count(c, kPluto) > odd_harmonic_aspect_count(c, kPluto)); },
     .score = {kA, points, -1}},
    {.id = "T39",
     .when = [](const Aptitude& c) { return (birth_lord_planet(c) == kMoon && even_harmonic_aspect_count(c, kMoon) > 6) || birth_lord_planet(c) == kMars || (birth_lord_planet(c) == kJupiter && even_harmonic_aspect_count(c, kJupiter) > 6) || (birth_lord_planet(c) == kVenus && even_harmonic_aspect_count(c, kVenus) > odd_harmonic_aspect_count(c, kVenus) && aphetic_status(c, kUranus) < 68); },
     .score = {kA, points, -1}},
    {.id = "T40",
     .when = [](const Aptitude& c) { return (birth_lord_planet(c) == kMercury && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury)) || birth_lord_planet(c) == kSaturn || (birth_lord_planet(c) == kNeptune && quality_heat(c, kNeptune) > 5 && quality_dryness(c, kNeptune) > 3); },
     .score = {kA, points, 1}},
    {.id = "T41",
     .when = [](const Aptitude& c) { return alcocoden_planet(c) == kJupiter && odd_harmonic_aspect_count(c, kUranus) > even_harmonic_aspect_count(c, kUranus); }},
    {.id = "T42", .inside = "T41",
     .when = [](const Aptitude& c) { return house_significator_lists(c, 2, 1) == kJupiter || house_significator_lists(c, 2, 2) == kJupiter || (house_significator_lists(c, 2, 3) == kJupiter && odd_harmonic_aspect_count(c, kJupiter) > 6) || house_significator_lists(c, 10, 1) == kJupiter; },
     .score = {kA, points, 1}},
    {.id = "T43",
     .when = [](const Aptitude& c) { return (alcocoden_planet(c) == kNeptune && even_harmonic_aspect_count(c, kNeptune) > odd_harmonic_aspect_count(c, kNeptune)) || (alcocoden_planet(c) == kSun && profession_significance(c, kUranus) < 0.5) || (alcocoden_planet(c) == kMoon && aphetic_status(c, kUranus) < 63) || alcocoden_planet(c) == kVenus || alcocoden_planet(c) == kMars || (alcocoden_planet(c) == kJupiter && even_harmonic_aspect_count(c, kJupiter) > 4 && birth_lord_planet(c) != kSaturn); }},
    {.id = "T44", .inside = "T43",
     .when = [](const Aptitude& c) { return aphetic_status(c, kUranus) < 75 && std::abs(karmic_status(c, kUranus)) < 4 && supporting_sum(c, kUranus) < 3; },
     .score = {kA, points, -1}},
    {.id = "T45",
     .when = [](const Aptitude& c) { return alcocoden_planet(c) == kMercury || alcocoden_planet(c) == kUranus || (alcocoden_planet(c) == kPluto && odd_harmonic_aspect_count(c, kPluto) > even_harmonic_aspect_count(c, kPluto) && category_counter_intellectual(c) < 2) || (alcocoden_planet(c) == kPluto && essential_dignity_score(c, kMercury) > 20); },
     .score = {kA, points, 1}},
    {.id = "T46",
     .when = [](const Aptitude& c) { return peregrine_flags(c, kMercury) == kMercury && aphetic_status(c, kMercury) < 77; },
     .score = {kA, points, -1}},
    {.id = "T47",
     .when = [](const Aptitude& c) { return retrograde_flags(c, kMercury) != 0; },
     .score = {kA, points, -0.8}},
    {.id = "T47 otherwise", .else_of = "T47",
     .score = {kA, points, 0.5}},
    {.id = "T48",
     .when = [](const Aptitude& c) { return (sign_of_point(c, kMercury) == 1 && birth_lord_planet(c) != kVenus) || sign_of_point(c, kMercury) == 4 || (sign_of_point(c, kMercury) == 7 && odd_harmonic_aspect_count(c, kMercury) > even_harmonic_aspect_count(c, kMercury)) || (sign_of_point(c, kMercury) == 10 && profession_significator(c) != kSun && profession_significator(c) != kMars && odd_harmonic_aspect_count(c, kUranus) > even_harmonic_aspect_count(c, kUranus)) || significator_ranks(c, 3) == kMoon; },
     .score = {"category_counter_astronomer", category_counter_astronomer, 1}},
    // The step between T48 and T49 compares a house-pair value that nothing
    // fills: it reads 0 and the astronomer counter loses 1 in every run.
    {.id = "T48 step", .score = {"category_counter_astronomer", category_counter_astronomer, -1}},
    {.id = "T49",
     .when = [](const Aptitude& c) { return profession_significator(c) == kMercury && significator_ranks(c, 2) == kMars && significator_ranks(c, 3) == kMoon && significator_ranks(c, 4) == kNeptune; },
     .score = {"category_counter_astronomer", category_counter_astronomer, 5}},
    {.id = "T50",
     .when = [](const Aptitude& c) { return (category_counter_manager(c) > 18 && career_honour_score(c) > 5) || category_counter_police(c) > 17 || (career_honour_score(c) > 7 && alcocoden_planet(c) == kSun && birth_lord_planet(c) != kMercury) || (alcocoden_planet(c) == kSun && birth_lord_planet(c) == kMoon && career_honour_score(c) > 5.5) || category_counter_trade(c) > 12.4; }},
    {.id = "T51", .inside = "T50",
     .when = [](const Aptitude& c) { return aphetic_status(c, kUranus) < 99 && aphetic_status(c, kNeptune) > 110 && karmic_status(c, kNeptune) < 7; },
     .score = {kA, points, -8}},
}}}};
// clang-format on

// Settlement: the score goes to both counters, and the one behind loses points.
void settle(Aptitude& c) {
    // The same amount goes to both counters, so the score raises or lowers the two together and
    // cannot decide which one leads. That is left to the direct steps and to the different shares
    // of the scientist counter.
    const double p = points(c);
    // Takes a third of the scientist counter and a seventh of the psychic one. With an astrologer
    // counter of 2, a scientist counter of 3, a psychic counter of 7 and a score of 6, the result
    // is 2 + 1 + 1 + 6 = 10. A negative score lowers the counter, and nothing holds it at 0.
    category_counter_astrologer(c) =
        ((category_counter_astrologer(c) + category_counter_scientist(c) / 3) + category_counter_psychic(c) / 7) + p;
    // The deduction comes before the comparison, so it can change who leads: 10 against 10 would
    // be a tie for the astrologer, but with code 4 it becomes 9 against 10.
    if (karmic_status(c, 21) == 4) category_counter_astrologer(c) -= 1;
    // The scientist counter goes in whole here, against a third for the astrologer, so a high one
    // favours the astronomer. A scientist counter of 6 gives 6 to this side and 2 to the other, a
    // lead of 4 from that source alone.
    category_counter_astronomer(c) = (category_counter_astronomer(c) + category_counter_scientist(c)) + p;
    // A tie goes to the astrologer, and the astronomer then loses 7: 10 against 10 becomes 10
    // against 3. An astronomer ahead by more than 4 costs the astrologer 5, and so does any lead
    // once the astronomer is above 17, as with 18 against 16. A smaller lead below that, such as
    // 12 against 10, leaves both as they are. The branches exclude each other, so at most one
    // counter is cut.
    if (category_counter_astrologer(c) >= category_counter_astronomer(c))
        category_counter_astronomer(c) -= 7;
    else if (category_counter_astronomer(c) - category_counter_astrologer(c) > 4 ||
             (category_counter_astronomer(c) > 17 && category_counter_astronomer(c) > category_counter_astrologer(c)))
        category_counter_astrologer(c) -= 5;
}

}  // namespace

// Expects the chart values, the significator lists, the house formula labels and the category
// counters to be in place, and changes counters in the session. Call it once for a chart: the
// counters are added to and not set, so a second call would apply the direct steps and the
// settlement again.
void astrology_aptitude_rules(Session& s) {
    // Cleared before the context is used, since the field lives in the session and may still hold
    // points from an earlier use. Without this, those points would reach both counters through the
    // settlement.
    s.profession.profession_points_accumulator = 0;
    // The inner braces start the base part with the session, and the tally takes its default of 0.
    // One context serves the three groups, which is how the value set by T30 reaches T31, and the
    // accessors work on the session given here.
    Aptitude c{{s}};
    // Starts from the cleared score. Its rows also move the astrologer, astronomer and creative
    // counters, which later groups and the settlement read. Order matters inside it too: when A51
    // to A54 all hold, they add 1 and 0.5 and the row after them takes 0.5, which leaves 1; when
    // A51 holds and A52 fails, the deduction remains by itself.
    rules::run(kAptitudeFirstGroup, s, c);
    // Must run before the third group, which adds to the same score and counters, and after the
    // first, since table B2 asks whether the astrologer counter is above 1. The row B7 in it has
    // neither a test nor a step and serves as the parent of the BS rows, which check the second
    // significator themselves.
    rules::run(kAptitudeSecondGroup, s, c);
    // Runs last of the three. Its house tally overwrites the session's house number, which the
    // first group needed for Uranus, so this group cannot be moved ahead of that one.
    rules::run(kAptitudeThirdGroup, s, c);

    // Has to come after the three groups, because it takes the score as final. A point added after
    // this line would reach neither counter, and a direct counter step made later would escape the
    // comparison of the two.
    settle(c);
}
