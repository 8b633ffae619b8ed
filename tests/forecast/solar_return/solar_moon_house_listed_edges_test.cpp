// The solar Moon in the solar houses at the gates its readings turn on that no
// other test holds: the signs of the solar Moon and Venus that let a sentence be
// tested, the Moon-Venus window of 140 to 141 degrees, the Moon on solar cusp VII
// (also across 0 Aries), the anareta of houses X and the direct comparison of a
// natal affliction with a solar karma. Each with its value at the gate (no line)
// and just past it (the line).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "forecast/solar_return/solar_return_texts.h"
#include "forecast/solar_return/solar_text_bounds.h"
#include "reading/forecast_lines.h"

namespace {

// Moves the Moon's longitude alone. The separation matrix keeps what the setup wrote, so a case
// can carry the Moon across a sign boundary without closing a block that was opened by an aspect.
void set_moon_at(Session& s, double longitude) { s.solar_positions[kMoon] = longitude; }
// The counterpart for Venus, used where the Moon already stands in an accepted sign and only the
// sign of Venus should decide.
void set_venus_at(Session& s, double longitude) { s.solar_positions[kVenus] = longitude; }
// The anareta is a point index, yet it comes in as a double because the value columns of a case
// are doubles. The pairs are therefore identities and not magnitudes: kMars then kSaturn means a
// closed choice followed by an open one, with no order between them.
void set_anareta(Session& s, double point) { s.natal.anareta_planet = point; }

// Moon in solar house V, block 3 by the Moon ruling natal cusp V, 3.1, then
// 3.1.1.1 by its second alternative once the Moon's sign lets it be tested.
void moon_5_travels(Session& s) {
    // The fifth cusp is given to the Moon to open block 3, while the second cusp goes to Jupiter,
    // whose state and karma are filled in below.
    s.natal.natal_cusp_ruler[5] = kMoon;
    s.natal.natal_cusp_ruler[2] = kJupiter;
    // States are strings, and this source uses just two of them, "DOB" and "POR". The setters take
    // a double and no case turns a state, so a state written in a setup is a fixed precondition;
    // its own effect on the rule is not probed by these tables.
    s.forecast.solar_point_state[kSaturn] = "DOB";
    // Any small positive karma is enough for this setup; none of the travels cases moves it, so
    // the value 1 marks no bound.
    s.forecast.solar_karmic_status[kJupiter] = 1;
    s.planet_state[kJupiter] = "DOB";
    s.planet_state[kMoon] = "DOB";
    // 65 degrees is in Gemini (60 to 90), outside the four signs that keep the sentence out. Every
    // travels case then overwrites it with its own longitude, so it serves as a starting point
    // that would let the line through.
    s.solar_positions[kMoon] = 65;
}
// The sentence promises many pleasant journeys. All the 3.1.1 cases expect it in 1.sol; if its
// wording changes in the forecast, this copy must follow or the open half of each case fails.
const char* const kTravels = "Предстоят многочисленные приятные путешествия.";

// Moon in solar house V, block 12 by a Moon-Venus trine, 12.2, then 12.2.1.1 when
// both the Moon and Venus stand in Taurus, Cancer or Pisces.
void moon_5_offspring(Session& s) {
    // The trine is written straight into the matrix. It agrees with the longitudes below (100 and
    // 340 are 240 apart, 120 the short way), but the sign cases move one body and leave 120 here.
    // With the Moon at 29.99 the real distance to Venus would be 49.99, and block 12 still stays
    // open, so the sign alone decides.
    s.forecast.solar_separation_matrix[kMoon][kVenus] = 120;
    s.forecast.solar_point_state[kMoon] = "DOB";
    // Children must outweigh their troubles; a score of 1 is simply positive and no case in this
    // group turns it.
    s.natal.life_score_children = 1;
    // An age of 25 is held constant through the group, since the offspring cases turn signs and
    // nothing else.
    s.forecast.person_age_years = 25;
    // Both bodies start in an accepted sign. A case that moves one of them therefore leaves the
    // other's condition satisfied, and a missing line can only be put down to the body that moved.
    s.solar_positions[kMoon] = 100;   // Cancer
    s.solar_positions[kVenus] = 340;  // Pisces
}
const char* const kOffspring = "Рождение потомства.";

// Moon in solar house VIII, block 5 once the Moon's sign lets it be tested, then 5.1.
void moon_8_lawsuit(Session& s) {
    // Jupiter's state is needed in two separate tables: its solar-to-natal state here and its
    // natal state on the next line. Setting one does not set the other.
    s.forecast.solar_to_natal_state[kJupiter] = "POR";
    s.planet_state[kJupiter] = "POR";
    // Gemini again, the sign that lets the block be tested. The lawsuit cases all replace it, some
    // going from Taurus or Cancer to this same 65, others crossing a sign boundary by a hundredth
    // of a degree.
    s.solar_positions[kMoon] = 65;
}

// Moon in solar house VII, block 16 by the window of 140 to 141 degrees to the
// solar Venus, then 16.1.
void moon_7_moral_troubles(Session& s) {
    // 140.5 is the middle of the one-degree window, so 140.01 and 140.99 both stay inside it while
    // 140 and 141 fall out. The square and opposition cases reuse this setup and overwrite the
    // separation, for example with 87.01 or 176.01.
    s.forecast.solar_separation_matrix[kMoon][kVenus] = 140.5;
    // Neptune at 9 and Jupiter at 6 clear their bounds of 8 and 5. Both belong to the window
    // alternative, which is why the conjunction setup below leaves them out.
    s.forecast.solar_affliction_sum[kNeptune] = 9;
    s.forecast.solar_affliction_sum[kJupiter] = 6;
    // Below the -3 that 16.1 asks for. Without it the block would open but the sentence would
    // still be missing, and the gate cases could not see their effect.
    s.forecast.solar_karmic_status[kJupiter] = -4;
}
// The same block by the Moon's conjunction with an afflicted solar Venus.
void moon_7_moral_troubles_conjunction(Session& s) {
    // Two degrees is inside the conjunction bound of 5 and far from the window, the square and the
    // opposition, so the block depends on the conjunction alone.
    s.forecast.solar_separation_matrix[kMoon][kVenus] = 2;
    // The conjunction counts only with Venus afflicted above 8. One case lowers this to 8 with the
    // separation still at 2, which shows that closeness by itself does not open the block.
    s.forecast.solar_affliction_sum[kVenus] = 9;
    s.forecast.solar_karmic_status[kJupiter] = -4;
}
void set_moon_venus(Session& s, double v) { s.forecast.solar_separation_matrix[kMoon][kVenus] = v; }
// The sentence speaks of moral troubles in the family. Every route into block 16 tested here ends
// in it, so the case name is what tells which aspect failed.
const char* const kMoralTroubles = "Неприятности нравственного порядка в семье.";

// Moon in solar house VII, rule 9: a woman, the Moon on solar cusp VII.
void moon_7_health_changes(Session& s) {
    // Sex is coded as a number, 2 for a woman and 1 for a man, which lets a case turn it through
    // the same numeric columns as a threshold.
    s.person_sex = 2;
    // Both sums are one above their bound of 5. They live in solar_to_natal_affliction_sum, not in
    // solar_affliction_sum; the case names say "solar affliction" for either array, so check the
    // field before reusing a name.
    s.forecast.solar_to_natal_affliction_sum[kMoon] = 6;
    s.forecast.solar_to_natal_affliction_sum[kSaturn] = 6;
    // A round cusp makes the distances easy to read: the Moon at 101 or 99 is exactly one degree
    // off and writes nothing, while at 100.99 or 99.01 it is 0.99 off and writes the line.
    s.solar_cusps[7] = 100;
    s.solar_positions[kMoon] = 100.5;
}
// The cusp just past 0 Aries.
void moon_7_health_changes_aries(Session& s) {
    // The sex and the two afflictions come from the plain setup. It also leaves the Moon at 100.5,
    // far from the new cusp, so a case built on this setup has to place the Moon itself.
    moon_7_health_changes(s);
    // With the cusp at 0.2, a Moon at 359.6 is 0.6 away the short way round, although plain
    // subtraction gives 359.4. At 359.1 the distance is 1.1 and the line stays out; on the other
    // side 1.3 is 1.1 away and 0.5 is 0.3 away.
    s.solar_cusps[7] = 0.2;
}
// A warning of changes that concern health. It goes to 6.sol, unlike the family lines of the same
// house, which are looked for in 7.sol.
const char* const kHealthChanges = "Hужно ожидать каких-то изменений, касающихся здоровья.";

// Moon in solar house X, rule 1 by the natal anareta alone, or by each of its
// other two alternatives.
void no_other_rule(Session&) {}
// One of the two alternatives that need no anareta. Both its terms must hold, and the anareta is
// left untouched so that the first alternative does not write the line in its place.
void moon_10_money_karma(Session& s) {
    // Natal karma, read from the session itself and not from the forecast part, where
    // solar_karmic_status holds the solar one. -2 is below the bound of -1.
    s.karmic_status[kMoon] = -2;
    s.forecast.solar_aphetic_status[kMoon] = 66;
}
// The other alternative pairs a transit affliction of Saturn with the balance of the crosses, and
// shares no field with the karma setup above.
void moon_10_money_saturn(Session& s) {
    // One above the bound of 13.
    s.forecast.transit_to_natal_affliction_sum[kSaturn] = 14;
    // The mutable weight must be strictly above the fixed one. With 4 against 3 it passes; the
    // case lowers it to 3, an equality that writes nothing, and then to 3.01.
    s.natal.cross_mutable_weight = 4;
    s.natal.cross_fixed_weight = 3;
}
// Changes and swings in money matters. Since three independent alternatives lead to this one line,
// a setup that opened two of them would hide the bound being tested.
const char* const kMoneySwings = "Перемены и колебания в денежных делах.";

// Moon in solar house X, block 2 (an anareta other than the ruler of solar cusp
// X), then 2.1 by its second alternative.
void moon_10_career(Session& s) {
    // Saturn as anareta differs from Mars, the ruler of solar cusp X set on the next line, and
    // that difference opens the block. The case that makes the anareta Mars closes it with all
    // other terms still satisfied.
    s.natal.anareta_planet = kSaturn;
    s.forecast.solar_cusp_ruler[10] = kMars;
    // Here the aphetic status belongs to the cusp's ruler. Should the ruler above be changed, this
    // value and the ruler's state below must move to the new planet.
    s.forecast.solar_aphetic_status[kMars] = 51;
    // The Moon has its own, higher bound: 66 clears 65, while Mars needs only to pass 50.
    s.forecast.solar_aphetic_status[kMoon] = 66;
    // Pluto's solar-to-natal support, together with the two states below, belongs to the second
    // alternative of 2.1. The value 6 clears the bound of 5.
    s.forecast.solar_to_natal_support_sum[kPluto] = 6;
    s.forecast.solar_to_natal_state[kMars] = "DOB";
    s.forecast.solar_to_natal_state[kPluto] = "DOB";
}
// The text foretells career changes with more independence and activity. It is one string in the
// code: the adjacent literals are joined by the compiler, so the space at the end of the first
// piece is part of what is expected.
const char* const kMoonHouseCareer =
    "Изменения в карьере, профессиональных задачах, которые окажутся важными вскоре или через "
    "несколько лет. Больше независимости, активности и желания перемен.";

// Moon in solar house X, block 6 (an anareta other than the Moon), then 6.1 by its
// first alternative: a man.
void moon_10_patroness(Session& s) {
    // Any point but the Moon would do here; Saturn is also the open value in the case that first
    // puts the anareta on the Moon.
    s.natal.anareta_planet = kSaturn;
    // solar_support_sum is a different array from solar_to_natal_support_sum, which the career
    // setup fills. The bound is 7.
    s.forecast.solar_support_sum[kMoon] = 8;
    // The first alternative of 6.1 is for a man, and the aphetic bound of 70 applies to it. No
    // case of this group turns the sex.
    s.person_sex = 1;
    s.forecast.solar_aphetic_status[kMoon] = 71;
    s.forecast.solar_to_natal_state[kMoon] = "DOB";
}
// The gain of a patroness, a woman who protects. Both gates of block 6 and the bound of 6.1 are
// checked against it.
const char* const kPatroness = "Обретение покровителя в лице женщины.";

// Moon in solar house X, rule 9.
void moon_10_confidence(Session& s) {
    // The rule compares this affliction with the next line's karma, signs included: 3 is above -2.
    // The case turns it to -2, an equality that fails, then to -1.99, which passes although it is
    // smaller than 2 in size.
    s.natal.afflicting_sum[kPluto] = 3;
    s.forecast.solar_karmic_status[kVenus] = -2;
    // Pluto is needed twice more: its aphetic status passes 60 with 61, and its solar karma on the
    // next line passes 5 with 6.
    s.forecast.solar_aphetic_status[kPluto] = 61;
    s.forecast.solar_karmic_status[kPluto] = 6;
    s.planet_state[kMoon] = "DOB";
    // Jupiter and the Sun bring the last terms: 66 against 65 here, then natal afflictions of 10
    // against 9 and 8 against 7. The rule has no second way in this setup, so lowering one of
    // these to its bound removes the line.
    s.forecast.solar_aphetic_status[kJupiter] = 66;
    s.natal.afflicting_sum[kJupiter] = 10;
    s.natal.afflicting_sum[kSun] = 8;
}
// The text tells of growing confidence and proud independence. It is written to 1.sol, as are the
// career and patroness lines of the same house.
const char* const kConfidence =
    "Вы начинаете чувствовать себя более уверенно, в Вашем поведении появляются властные "
    "нотки, в облике - гордая независимость.";

// in_solar_house ties a text routine to a house number at compile time, so a table row can name
// the pair as one value. The number must be one the routine covers: houses 1 to 5 share this
// routine, 6 and 7 the next, 8 to 12 the last.
constexpr auto moon_house_5 = in_solar_house<moon_in_solar_houses_1_5_texts, 5>;
constexpr auto moon_house_7 = in_solar_house<moon_in_solar_houses_6_7_texts, 7>;
constexpr auto moon_house_8 = in_solar_house<moon_in_solar_houses_8_12_texts, 8>;
// The same routine as for house VIII with another number; the house alone decides which set of
// rules is reached.
constexpr auto moon_house_10 = in_solar_house<moon_in_solar_houses_8_12_texts, 10>;
// This sentence is taken from the shared forecast lines and not copied as a literal, so a change
// of wording there reaches the expectation by itself.
constexpr auto kMoonHouseLawsuit = forecast_lines::kBadYearToStartLawsuit;

// The columns are the case name, the routine with its house, the setup, the setter, the value that
// writes nothing, the value that writes the line, the output name and the line. The two values
// follow that order and not their size: an upper bound puts the larger first, as in 141 then
// 140.99. The setup must satisfy every other term, because the open half proves that nothing else
// blocks the line and the closed half that this term alone does.
const SolarTextBound kMoonHouseCases[] = {
    // House V, block 3.1.1: a solar Moon in Taurus, Leo, Scorpio or Aquarius keeps
    // the travels out; the sign before or after lets them in.
    {"Moon V, 3.1.1: Taurus from 30", moon_house_5, moon_5_travels, set_moon_at, 30, 29.99, "1.sol", kTravels},
    {"Moon V, 3.1.1: Taurus to 60", moon_house_5, moon_5_travels, set_moon_at, 59.99, 60, "1.sol", kTravels},
    {"Moon V, 3.1.1: Leo from 120", moon_house_5, moon_5_travels, set_moon_at, 120, 119.99, "1.sol", kTravels},
    {"Moon V, 3.1.1: Leo to 150", moon_house_5, moon_5_travels, set_moon_at, 149.99, 150, "1.sol", kTravels},
    {"Moon V, 3.1.1: Scorpio from 210", moon_house_5, moon_5_travels, set_moon_at, 210, 209.99, "1.sol", kTravels},
    {"Moon V, 3.1.1: Scorpio to 240", moon_house_5, moon_5_travels, set_moon_at, 239.99, 240, "1.sol", kTravels},
    {"Moon V, 3.1.1: Aquarius from 300", moon_house_5, moon_5_travels, set_moon_at, 300, 299.99, "1.sol", kTravels},
    {"Moon V, 3.1.1: Aquarius to 330", moon_house_5, moon_5_travels, set_moon_at, 329.99, 330, "1.sol", kTravels},
    // House V, blocks 12.2.1 and 12.2.1.1: the Moon and Venus each in Taurus,
    // Cancer or Pisces (Aries, Gemini, Leo and Aquarius fail).
    {"Moon V, 12.2.1: Moon in Aries, then Taurus", moon_house_5, moon_5_offspring, set_moon_at, 29.99, 30, "7.sol",
     kOffspring},
    {"Moon V, 12.2.1: Moon in Gemini, then Taurus", moon_house_5, moon_5_offspring, set_moon_at, 60, 59.99, "7.sol",
     kOffspring},
    {"Moon V, 12.2.1: Moon in Gemini, then Cancer", moon_house_5, moon_5_offspring, set_moon_at, 89.99, 90, "7.sol",
     kOffspring},
    {"Moon V, 12.2.1: Moon in Leo, then Cancer", moon_house_5, moon_5_offspring, set_moon_at, 120, 119.99, "7.sol",
     kOffspring},
    {"Moon V, 12.2.1: Moon in Aquarius, then Pisces", moon_house_5, moon_5_offspring, set_moon_at, 329.99, 330, "7.sol",
     kOffspring},
    {"Moon V, 12.2.1.1: Venus in Aries, then Taurus", moon_house_5, moon_5_offspring, set_venus_at, 29.99, 30, "7.sol",
     kOffspring},
    {"Moon V, 12.2.1.1: Venus in Gemini, then Taurus", moon_house_5, moon_5_offspring, set_venus_at, 60, 59.99, "7.sol",
     kOffspring},
    {"Moon V, 12.2.1.1: Venus in Gemini, then Cancer", moon_house_5, moon_5_offspring, set_venus_at, 89.99, 90, "7.sol",
     kOffspring},
    {"Moon V, 12.2.1.1: Venus in Leo, then Cancer", moon_house_5, moon_5_offspring, set_venus_at, 120, 119.99, "7.sol",
     kOffspring},
    {"Moon V, 12.2.1.1: Venus in Aquarius, then Pisces", moon_house_5, moon_5_offspring, set_venus_at, 329.99, 330,
     "7.sol", kOffspring},
    {"Moon V, 12.2.1.1: Venus in Aries past 0 Aries, then Pisces", moon_house_5, moon_5_offspring, set_venus_at, 0,
     359.99, "7.sol", kOffspring},
    // House VIII, block 5: a solar Moon in Taurus (35) or Cancer (95) keeps rule 5.1
    // out; Gemini (65) lets it be tested.
    {"Moon VIII, 5: Taurus at 35, Gemini at 65", moon_house_8, moon_8_lawsuit, set_moon_at, 35, 65, "1.sol", kMoonHouseLawsuit},
    {"Moon VIII, 5: Cancer at 95, Gemini at 65", moon_house_8, moon_8_lawsuit, set_moon_at, 95, 65, "1.sol", kMoonHouseLawsuit},
    {"Moon VIII, 5: Taurus from 30", moon_house_8, moon_8_lawsuit, set_moon_at, 30, 29.99, "1.sol", kMoonHouseLawsuit},
    {"Moon VIII, 5: Taurus to 60", moon_house_8, moon_8_lawsuit, set_moon_at, 59.99, 60, "1.sol", kMoonHouseLawsuit},
    {"Moon VIII, 5: Cancer from 90", moon_house_8, moon_8_lawsuit, set_moon_at, 90, 89.99, "1.sol", kMoonHouseLawsuit},
    {"Moon VIII, 5: Cancer to 120", moon_house_8, moon_8_lawsuit, set_moon_at, 119.99, 120, "1.sol", kMoonHouseLawsuit},
    // House VII, block 16: the window of 140 to 141 degrees with its two afflictions,
    // and the Moon's other aspects to solar Venus.
    {"Moon VII, 16: Moon-Venus above 140", moon_house_7, moon_7_moral_troubles, set_moon_venus, 140, 140.01, "7.sol",
     kMoralTroubles},
    {"Moon VII, 16: Moon-Venus below 141", moon_house_7, moon_7_moral_troubles, set_moon_venus, 141, 140.99, "7.sol",
     kMoralTroubles},
    {"Moon VII, 16: solar affliction of Neptune above 8", moon_house_7, moon_7_moral_troubles,
     [](Session& s, double v) { s.forecast.solar_affliction_sum[kNeptune] = v; }, 8, 8.01, "7.sol", kMoralTroubles},
    {"Moon VII, 16: solar affliction of Jupiter above 5", moon_house_7, moon_7_moral_troubles,
     [](Session& s, double v) { s.forecast.solar_affliction_sum[kJupiter] = v; }, 5, 5.01, "7.sol", kMoralTroubles},
    {"Moon VII, 16: Moon square Venus above 87", moon_house_7, moon_7_moral_troubles, set_moon_venus, 87, 87.01, "7.sol",
     kMoralTroubles},
    {"Moon VII, 16: Moon square Venus below 93", moon_house_7, moon_7_moral_troubles, set_moon_venus, 93, 92.99, "7.sol",
     kMoralTroubles},
    {"Moon VII, 16: Moon opposite Venus above 176", moon_house_7, moon_7_moral_troubles, set_moon_venus, 176, 176.01,
     "7.sol", kMoralTroubles},
    {"Moon VII, 16: Moon on Venus below 5", moon_house_7, moon_7_moral_troubles_conjunction, set_moon_venus, 5, 4.99,
     "7.sol", kMoralTroubles},
    {"Moon VII, 16: Moon on Venus, solar affliction of Venus above 8", moon_house_7, moon_7_moral_troubles_conjunction,
     [](Session& s, double v) { s.forecast.solar_affliction_sum[kVenus] = v; }, 8, 8.01, "7.sol", kMoralTroubles},
    {"Moon VII, 16.1: solar karma of Jupiter below -3", moon_house_7, moon_7_moral_troubles,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kJupiter] = v; }, -3, -3.01, "7.sol", kMoralTroubles},
    // House VII, rule 9: the Moon less than a degree from solar cusp VII either way,
    // the distance taken the short way round across 0 Aries.
    {"Moon VII, 9: a degree past the cusp", moon_house_7, moon_7_health_changes, set_moon_at, 101, 100.99, "6.sol",
     kHealthChanges},
    {"Moon VII, 9: a degree before the cusp", moon_house_7, moon_7_health_changes, set_moon_at, 99, 99.01, "6.sol",
     kHealthChanges},
    {"Moon VII, 9: cusp at 0.2, the Moon before 0 Aries", moon_house_7, moon_7_health_changes_aries, set_moon_at, 359.1,
     359.6, "6.sol", kHealthChanges},
    {"Moon VII, 9: cusp at 0.2, the Moon past it", moon_house_7, moon_7_health_changes_aries, set_moon_at, 1.3, 0.5,
     "6.sol", kHealthChanges},
    {"Moon VII, 9: a woman only", moon_house_7, moon_7_health_changes, [](Session& s, double v) { s.person_sex = v; }, 1,
     2, "6.sol", kHealthChanges},
    {"Moon VII, 9: solar affliction of the Moon above 5", moon_house_7, moon_7_health_changes,
     [](Session& s, double v) { s.forecast.solar_to_natal_affliction_sum[kMoon] = v; }, 5, 5.01, "6.sol",
     kHealthChanges},
    {"Moon VII, 9: solar affliction of Saturn above 5", moon_house_7, moon_7_health_changes,
     [](Session& s, double v) { s.forecast.solar_to_natal_affliction_sum[kSaturn] = v; }, 5, 5.01, "6.sol",
     kHealthChanges},
    // House X, rule 1: the natal anareta on the Moon writes the line alone; each
    // other alternative at its bounds.
    {"Moon X, 1: the anareta on the Moon", moon_house_10, no_other_rule, set_anareta, kSun, kMoon, "2.sol", kMoneySwings},
    {"Moon X, 1: natal karma of the Moon below -1", moon_house_10, moon_10_money_karma,
     [](Session& s, double v) { s.karmic_status[kMoon] = v; }, -1, -1.01, "2.sol", kMoneySwings},
    {"Moon X, 1: solar aphetic Moon above 65", moon_house_10, moon_10_money_karma,
     [](Session& s, double v) { s.forecast.solar_aphetic_status[kMoon] = v; }, 65, 65.01, "2.sol", kMoneySwings},
    {"Moon X, 1: transit affliction of Saturn above 13", moon_house_10, moon_10_money_saturn,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kSaturn] = v; }, 13, 13.01, "2.sol",
     kMoneySwings},
    {"Moon X, 1: mutable signs above fixed", moon_house_10, moon_10_money_saturn,
     [](Session& s, double v) { s.natal.cross_mutable_weight = v; }, 3, 3.01, "2.sol", kMoneySwings},
    // House X, block 2: closed when the anareta rules solar cusp X, whatever the
    // aphetic statuses.
    {"Moon X, 2: the anareta ruling solar cusp X", moon_house_10, moon_10_career, set_anareta, kMars, kSaturn, "1.sol",
     kMoonHouseCareer},
    {"Moon X, 2: solar aphetic Mars above 50", moon_house_10, moon_10_career,
     [](Session& s, double v) { s.forecast.solar_aphetic_status[kMars] = v; }, 50, 50.01, "1.sol", kMoonHouseCareer},
    {"Moon X, 2: solar aphetic Moon above 65", moon_house_10, moon_10_career,
     [](Session& s, double v) { s.forecast.solar_aphetic_status[kMoon] = v; }, 65, 65.01, "1.sol", kMoonHouseCareer},
    {"Moon X, 2.1: solar support of Pluto above 5", moon_house_10, moon_10_career,
     [](Session& s, double v) { s.forecast.solar_to_natal_support_sum[kPluto] = v; }, 5, 5.01, "1.sol", kMoonHouseCareer},
    // House X, block 6: closed when the anareta is the Moon.
    {"Moon X, 6: the anareta on the Moon", moon_house_10, moon_10_patroness, set_anareta, kMoon, kSaturn, "1.sol",
     kPatroness},
    {"Moon X, 6: solar support of the Moon above 7", moon_house_10, moon_10_patroness,
     [](Session& s, double v) { s.forecast.solar_support_sum[kMoon] = v; }, 7, 7.01, "1.sol", kPatroness},
    {"Moon X, 6.1: a man's solar aphetic Moon above 70", moon_house_10, moon_10_patroness,
     [](Session& s, double v) { s.forecast.solar_aphetic_status[kMoon] = v; }, 70, 70.01, "1.sol", kPatroness},
    // House X, rule 9: the natal affliction of Pluto against the solar karma of
    // Venus as they stand (a karma of -2 is passed by any affliction above -2).
    {"Moon X, 9: natal affliction of Pluto above the solar karma of Venus", moon_house_10, moon_10_confidence,
     [](Session& s, double v) { s.natal.afflicting_sum[kPluto] = v; }, -2, -1.99, "1.sol", kConfidence},
    {"Moon X, 9: solar aphetic Pluto above 60", moon_house_10, moon_10_confidence,
     [](Session& s, double v) { s.forecast.solar_aphetic_status[kPluto] = v; }, 60, 60.01, "1.sol", kConfidence},
    {"Moon X, 9: solar karma of Pluto above 5", moon_house_10, moon_10_confidence,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kPluto] = v; }, 5, 5.01, "1.sol", kConfidence},
    {"Moon X, 9: solar aphetic Jupiter above 65", moon_house_10, moon_10_confidence,
     [](Session& s, double v) { s.forecast.solar_aphetic_status[kJupiter] = v; }, 65, 65.01, "1.sol", kConfidence},
    {"Moon X, 9: natal affliction of Jupiter above 9", moon_house_10, moon_10_confidence,
     [](Session& s, double v) { s.natal.afflicting_sum[kJupiter] = v; }, 9, 9.01, "1.sol", kConfidence},
    {"Moon X, 9: natal affliction of the Sun above 7", moon_house_10, moon_10_confidence,
     [](Session& s, double v) { s.natal.afflicting_sum[kSun] = v; }, 7, 7.01, "1.sol", kConfidence},
};

// The bounds of the Moon's rows that a change of one step passed unnoticed.

// House I, block 8 (an age), 8.1 by a Moon-Venus window, then 8.1.1.
void moon_1_happy_love(Session& s) {
    // The age opens block 8 and is not turned by the cases of this group.
    s.forecast.person_age_years = 30;
    // 60 lies in the window from 56 to 63 and also in the inner one from 57 to 62.5. The cases use
    // 56.01 and 62.99, both outside the inner window, so they depend on the wider one.
    s.forecast.solar_separation_matrix[kMoon][kVenus] = 60;
    // Venus needs transit support above 8. Its transit affliction must also stay below 5; the
    // setup leaves that at the session's starting value, and a separate case moves it from 5 to
    // 4.99.
    s.forecast.transit_to_natal_support_sum[kVenus] = 9;
}
// A year happy for love, social ties and marriage plans. It is looked for in 7.sol.
const char* const kHappyLove =
    "Год, счастливый для любви, общественных связей; благоприятен для планов вступления в "
    "брак и для занятий искусством.";

// House I, block 12 (three afflicted solar-natal states), 12.1 by the Moon on the
// solar Mars (every separation unset), then 12.1.1.
void moon_1_irritation(Session& s) {
    // All three states are required together, so the loop gives the Moon, Mars and Uranus the same
    // value. Removing a point from the list would close block 12 for both irritation cases.
    for (int p : {kMoon, kMars, kUranus}) s.forecast.solar_to_natal_state[p] = "POR";
    // Mars and Mercury have different bounds, 7 and 6, and each is passed by one. Keeping both
    // above their bounds lets either case blame a single planet.
    s.forecast.transit_to_natal_affliction_sum[kMars] = 8;
    s.forecast.transit_to_natal_affliction_sum[kMercury] = 7;
}
// Strong irritability, restlessness and bad forebodings. Three literals form one line, and the
// spaces at the joins belong to it.
const char* const kMoonHouseIrritation =
    "Сильная раздражительность, мешает чувство беспокойства, нервозность, плохие "
    "предчувствия.";

// House IV, block 8 by the Moon on an afflicted solar Mars, then 8.1.
void moon_4_relatives(Session& s) {
    // The conjunction with Mars is narrower here than in house VIII: it must be below 3, not below
    // 5, so 2 fits both but a value of 4 would open only the latter.
    s.forecast.solar_separation_matrix[kMoon][kMars] = 2;
    // This state is what makes the solar Mars count as afflicted in block 8. In house VIII the
    // same role is played by solar_affliction_sum, so the two setups cannot be swapped.
    s.forecast.solar_point_state[kMars] = "POR";
    s.forecast.transit_to_natal_state[kMercury] = "POR";
    // The bound is an upper one, below 1, so zero already passes. It is written out to show that
    // the karma matters to the rule even though it need not be negative.
    s.forecast.solar_karmic_status[kMercury] = 0;
    // Mercury's state is asked for in the solar chart, in solar-to-natal and, two lines earlier,
    // in the transits. These are three separate fields, and all are held fixed through the cases.
    s.forecast.solar_point_state[kMercury] = "POR";
    s.forecast.solar_to_natal_state[kMercury] = "POR";
    // Three tense points clear the bound of 2.
    s.forecast.transit_tense_points[kMercury] = 3;
}
// Clashes with relatives, expected in 1.sol.
const char* const kRelatives = "Cтолкновения с родственниками.";

// House IV, block 16 by a Moon-Pluto square, then 16.2.
void moon_4_worries(Session& s) {
    // An exact square, three degrees from either edge of its range of 87 to 93. The opposition and
    // semi-square cases overwrite it and so enter the same block by another aspect.
    s.forecast.solar_separation_matrix[kMoon][kPluto] = 90;
    // Just under zero is all that 16.2 needs: the case shows 0 silent and -0.01 speaking.
    s.forecast.solar_karmic_status[kMoon] = -1;
    s.forecast.solar_point_state[kMoon] = "POR";
    s.forecast.solar_to_natal_state[kMoon] = "POR";
    // Mercury's state is needed in addition to the Moon's two. It is easy to miss, as the block
    // itself turns on the Moon and Pluto alone.
    s.forecast.solar_point_state[kMercury] = "POR";
}
// Used for three aspects of one matrix entry. The opposition starts at 177 for Pluto, so 176.01,
// which opens the block for other planets, would not do here.
void set_moon_pluto(Session& s, double v) { s.forecast.solar_separation_matrix[kMoon][kPluto] = v; }
// The sentence lists worries over property, household matters and family. All aspect cases of
// block 16 and the karma case of 16.2 lead to it.
const char* const kWorries =
    "Переживаниями из-за имущества, бытовых вопросов, семейных дел, отношений с родителями и "
    "другими родственниками.";

// House V, rule 4.
void moon_5_speculation(Session& s) {
    // The rule sets Jupiter's support against Saturn's transit affliction, which is not written
    // here. The case supplies it: 1 against 1 is a tie and gives no line, 0.99 lets the support
    // win.
    s.forecast.transit_to_natal_support_sum[kJupiter] = 1;
    s.forecast.solar_karmic_status[kMercury] = 3;
    s.forecast.solar_point_state[kSaturn] = "DOB";
    // The rule has an upper age limit of 60. At 59.99 the line is still written, at 60 it is not.
    s.forecast.person_age_years = 30;
    // Natal support of Venus is one above its bound of 9. The states of Venus, the Moon and the
    // Sun that follow are further terms no case turns.
    s.natal.supporting_sum[kVenus] = 10;
    s.forecast.solar_to_natal_state[kVenus] = "DOB";
    s.planet_state[kMoon] = "DOB";
    s.planet_state[kSun] = "DOB";
}
// A favourable time for speculation, games of chance and lotteries. It is expected in 9.sol.
const char* const kSpeculation =
    "Благоприятное положение планет для биржевых спекуляций, азартных игр и выигрышей в "
    "лотерею.";

// House V, block 6 (children above their troubles), 6.2 (natal aphetic Venus),
// then 6.2.1 by its first alternative, Mars ruling natal cusp V.
void moon_5_child(Session& s) {
    // A positive score puts children above their troubles and opens block 6, which both ways of
    // 6.2.1 need.
    s.natal.life_score_children = 1;
    // 6.2 asks for more than 85, and this term too is shared by the two alternatives.
    s.aphetic_status[kVenus] = 86;
    // The first alternative reads its planet from this ruler. The support and the karma set for
    // Mars below are therefore the ruler's values, and another ruler here would need them moved
    // along.
    s.natal.natal_cusp_ruler[5] = kMars;
    // The ruler's bound is fractional, 6.5, as is the natal one of Jupiter, 1.8. The case steps of
    // 6.5 to 6.51 and 1.8 to 1.81 would catch a rounding of either to a whole number.
    s.forecast.transit_to_natal_support_sum[kMars] = 7;
    s.forecast.transit_to_natal_support_sum[kJupiter] = 4;
    s.natal.supporting_sum[kJupiter] = 2;
    s.aphetic_status[kJupiter] = 51;
    s.forecast.transit_to_natal_support_sum[kVenus] = 10;
    // The karma counts by its size, beyond 3 in either direction. The setup stands on the positive
    // side with 4, while the case goes through -3 and -3.01, so both signs are exercised.
    s.karmic_status[kMars] = 4;
    s.forecast.transit_to_natal_support_sum[kMoon] = 8;
}
// The same rule by its second alternative: Jupiter the classical ruler of cusp V.
void moon_5_child_classic(Session& s) {
    // Block 6 and 6.2 are opened as in the first setup, but the terms that belong to the first
    // alternative, such as the natal aphetic Jupiter, are left unset. The line then depends on the
    // second alternative alone.
    s.natal.life_score_children = 1;
    s.aphetic_status[kVenus] = 86;
    // The classical ruler is a separate table from natal_cusp_ruler, which this setup does not
    // touch.
    s.natal.natal_cusp_classic_ruler[5] = kJupiter;
    // Jupiter as classical ruler must pass 6 here, not the 3 of the first alternative. The
    // remaining term, a solar tension of Venus below 1, is left to the starting value and turned
    // by its own case.
    s.forecast.transit_to_natal_support_sum[kJupiter] = 7;
}
// The year a child is born. The two alternatives write the same words to the same output, so only
// the setup tells them apart.
const char* const kChild = "Год рождения ребенка.";

// House VI, block 9 by a square of the solar Moon and Sun, then 9.1.
void moon_6_vitality(Session& s) {
    // This pair is indexed with the Sun first, whereas the other Moon aspects in these setups have
    // the Moon first. A value written under the reversed indices would be a different entry.
    s.forecast.solar_separation_matrix[kSun][kMoon] = 90;
    // Saturn and the Moon each need a karma below zero and a transit affliction. The afflictions
    // of 10 and 9 pass bounds of 9 and 8; the karmas are not turned by the vitality cases.
    s.forecast.solar_karmic_status[kSaturn] = -1;
    s.forecast.solar_karmic_status[kMoon] = -1;
    s.forecast.transit_to_natal_affliction_sum[kSaturn] = 10;
    s.forecast.transit_to_natal_affliction_sum[kMoon] = 9;
    s.karmic_status[kSaturn] = -1;
}
void moon_6_vitality_conjunction(Session& s) {
    // Everything 9.1 needs is taken over, then the square is replaced by a conjunction. The order
    // matters, since the call would otherwise write 90 back.
    moon_6_vitality(s);
    s.forecast.solar_separation_matrix[kSun][kMoon] = 2;
    // A conjunction opens the block only with an afflicted Sun, and the Sun's state expresses
    // that. The square, the opposition and the semi-square need no such state.
    s.forecast.solar_point_state[kSun] = "POR";
}
// Uses the Sun-first entry as the setups do, and serves both the hard aspects and the conjunction,
// whose bound for the Sun is 4.
void set_sun_moon(Session& s, double v) { s.forecast.solar_separation_matrix[kSun][kMoon] = v; }
// Weakened vitality and shaken health, expected in 6.sol.
const char* const kVitality = "Oслабление жизненных сил. Пошатнувшееся здоровье.";

constexpr auto moon_house_6 = in_solar_house<moon_in_solar_houses_6_7_texts, 6>;
// House VII, rule 6, Mars ruling natal cusp VII.
void moon_7_family_changes(Session& s) {
    // Mars becomes the ruler of cusp VII, so the three values given to Mars below are read as the
    // ruler's.
    s.natal.natal_cusp_ruler[7] = kMars;
    // The rule adds the ruler's support and affliction and asks for more than 13. Here 7 + 7 = 14;
    // the case sets the affliction to 6, giving exactly 13 and no line, then to 6.01, giving 13.01
    // and the line.
    s.forecast.solar_to_natal_support_sum[kMars] = 7;
    s.forecast.solar_to_natal_affliction_sum[kMars] = 7;
    // This is the natal aphetic status with a bound of 80, while the next line is the solar one of
    // the ruler with a bound of 75.
    s.aphetic_status[kMoon] = 81;
    s.forecast.solar_aphetic_status[kMars] = 76;
    // The size of the value counts, beyond 8 either way. Both this setup and its case, -8 then
    // -8.01, stay on the negative side.
    s.cosmic_status[kVenus] = -9;
}
const char* const kFamilyChanges = "Те или иные изменения в семейной жизни.";

// House VII, rule 7, Mars ruling natal cusp VII.
void moon_7_conception(Session& s) {
    // Women only: the case goes from 1 to 2 with everything else in place.
    s.person_sex = 2;
    // 30 stands well inside the allowed range, above 18 and below 40, and each end has its own
    // case.
    s.forecast.person_age_years = 30;
    s.aphetic_status[kMoon] = 81;
    s.planet_state[kJupiter] = "DOB";
    // Mars rules cusp VII, and the state on the next line is required of that ruler. The two lines
    // belong together.
    s.natal.natal_cusp_ruler[7] = kMars;
    s.forecast.solar_to_natal_state[kMars] = "DOB";
    s.planet_state[kMoon] = "DOB";
    // Natal support of the Moon passes 9; the aphetic bound of 80 set earlier is an independent
    // term on the same body.
    s.natal.supporting_sum[kMoon] = 10;
}
// Conception and pregnancy, expected in 7.sol.
const char* const kConception = "Зачатие и беременность.";

// House VII, block 8 (an age), then 8.2.
void moon_7_contracts(Session& s) {
    // The age opens block 8. None of the contract cases turns it, so the age gate of this block is
    // only a precondition here.
    s.forecast.person_age_years = 30;
    s.aphetic_status[kPluto] = 56;
    s.natal.supporting_sum[kPluto] = 8;
    // Mercury's solar aphetic status must exceed that of Venus. The setup leaves Venus alone and
    // the case raises it to 1, a tie that closes the rule, and then lowers it to 0.99.
    s.forecast.solar_aphetic_status[kMercury] = 1;
    // The same pattern for Jupiter's solar-to-natal support against Saturn's affliction: 1 against
    // 1 gives nothing, 1 against 0.99 gives the line. Raising this value would leave the tie in
    // the case untested.
    s.forecast.solar_to_natal_support_sum[kJupiter] = 1;
    s.aphetic_status[kJupiter] = 66;
    s.forecast.solar_to_natal_support_sum[kMercury] = 8;
    // Both karmas must be strictly positive, as 0 writes nothing and 0.01 does.
    s.forecast.solar_karmic_status[kMercury] = 1;
    s.forecast.solar_karmic_status[kJupiter] = 1;
}
// The conclusion of important agreements and contracts.
const char* const kMoonHouseContracts = "Заключение важных договоров, контрактов, соглашений.";

// House VII, rule 11.
void moon_7_family_illness(Session& s) {
    // Natal karma of the Moon has its bound at -3, while its solar karma two lines below has -4.
    // Each is passed by one, and the two must not be confused when a value is changed.
    s.karmic_status[kMoon] = -4;
    s.forecast.transit_to_natal_affliction_sum[kMoon] = 10;
    s.forecast.solar_karmic_status[kMoon] = -5;
    // Saturn's affliction is the solar-to-natal one, with a bound of 8, whereas the Moon's above
    // is the transit one, with a bound of 9.
    s.forecast.solar_to_natal_affliction_sum[kSaturn] = 9;
    s.forecast.solar_point_state[kMoon] = "POR";
}
// Possible serious illness in the family. It is a health line and so expected in 6.sol.
const char* const kFamilyIllness = "Возможны серьезные болезни в семье.";

// House VII, block 20 by a Moon-Jupiter trine, then 20.1.
void moon_7_happy_marriage(Session& s) {
    // 119 lies in this block's trine range, above 115 and below 123. The sextile cases replace it
    // with values between 57 and 63.
    s.forecast.solar_separation_matrix[kMoon][kJupiter] = 119;
    s.forecast.transit_to_natal_support_sum[kVenus] = 9;
    s.forecast.solar_karmic_status[kVenus] = 5;
    // Marriage must outweigh its troubles, so the bound is zero and the case moves from 0 to 0.01.
    s.natal.life_score_marriage = 1;
    // Venus needs three kinds of strength at once: transit support above 8, solar karma above 4
    // and this solar support above 8. Each has its own array and its own case.
    s.forecast.solar_support_sum[kVenus] = 9;
    // Compared with Saturn's solar aphetic status, which the case sets to 1 for a tie and to 0.99
    // for the line.
    s.forecast.solar_aphetic_status[kVenus] = 1;
    s.forecast.solar_point_state[kMoon] = "DOB";
}
// The same block by the Moon on a supported solar Jupiter.
void moon_7_happy_marriage_conjunction(Session& s) {
    // Keeps the terms of 20.1 and swaps only the way into block 20, so the conjunction cases fail
    // for no other reason.
    moon_7_happy_marriage(s);
    s.forecast.solar_separation_matrix[kMoon][kJupiter] = 2;
    // Jupiter must be supported above 5 for the conjunction to count. The trine and the sextile
    // work without this value.
    s.forecast.solar_support_sum[kJupiter] = 6;
}
// One setter covers the trine, the sextile and the conjunction, since all three read the same
// separation.
void set_moon_jupiter(Session& s, double v) { s.forecast.solar_separation_matrix[kMoon][kJupiter] = v; }
// A happy marriage or a fruitful union, expected in 7.sol.
const char* const kHappyMarriage = "Счастливый брак или плодотворный союз.";

// House VII, block 24 by a Moon-Uranus square, then 24.2.
void moon_7_enemies(Session& s) {
    // The square opens block 24, and the next three values satisfy 24.2: 6 above 5, 5 above 4 and
    // 3 above 2.
    s.forecast.solar_separation_matrix[kMoon][kUranus] = 90;
    s.forecast.transit_to_natal_affliction_sum[kUranus] = 6;
    s.forecast.transit_tense_points[kPluto] = 5;
    s.forecast.transit_tense_points[kSaturn] = 3;
}
void moon_7_enemies_conjunction(Session& s) {
    // The terms of 24.2 stay; the separation of 2 and the affliction of 9 form the conjunction
    // route, whose bounds are below 5 degrees and above 8.
    moon_7_enemies(s);
    s.forecast.solar_separation_matrix[kMoon][kUranus] = 2;
    s.forecast.solar_affliction_sum[kUranus] = 9;
}
// Shared by both setups, so the tested value replaces 90 in one and 2 in the other.
void set_moon_uranus(Session& s, double v) { s.forecast.solar_separation_matrix[kMoon][kUranus] = v; }
// Unexpected clashes with enemies. Unlike most lines of house VII tested here, it goes to 1.sol.
const char* const kEnemies = "Неожиданные столкновение с врагами.";

// House VII, block 26 by a Moon-Neptune square, then 26.1.
void moon_7_unsteady(Session& s) {
    // An exact square with Neptune, the same range of 87 to 93 as for Uranus; 26.1 then asks for
    // the Moon's transit affliction above 7 and its solar karma below 0.
    s.forecast.solar_separation_matrix[kMoon][kNeptune] = 90;
    s.forecast.transit_to_natal_affliction_sum[kMoon] = 8;
    s.forecast.solar_karmic_status[kMoon] = -1;
}
void moon_7_unsteady_conjunction(Session& s) {
    // The Moon's two values are kept from the square setup. Neptune's affliction has to pass 5
    // here, a lower bound than the 8 asked of Uranus in block 24 and of Venus in block 16.
    moon_7_unsteady(s);
    s.forecast.solar_separation_matrix[kMoon][kNeptune] = 2;
    s.forecast.solar_affliction_sum[kNeptune] = 6;
}
// Turns the square and opposition edges on the plain setup and the 5-degree edge on the
// conjunction one.
void set_moon_neptune(Session& s, double v) { s.forecast.solar_separation_matrix[kMoon][kNeptune] = v; }
// A lack of stability in family affairs.
const char* const kUnsteady = "Oтсутствие устойчивости в семейных делах.";

// House VIII, block 11 by the Moon opposite Mercury with the Sun near Mercury,
// then 11.1.
void moon_8_money_cares(Session& s) {
    // The opposition with Mercury starts above 177, so 178 is inside by one degree. A square does
    // not open this block: one case sets 90 and expects silence, then 178.
    s.forecast.solar_separation_matrix[kMoon][kMercury] = 178;
    // The opposition counts only while the Sun is less than 93 degrees from Mercury. 20 is
    // comfortably inside, and the case tests 93 against 92.99.
    s.forecast.solar_separation_matrix[kSun][kMercury] = 20;
    s.forecast.transit_to_natal_affliction_sum[kMoon] = 9;
    s.forecast.solar_point_state[kMoon] = "POR";
    // Saturn's transit affliction must exceed Jupiter's transit support. The support is not set
    // here; the case brings it to 1 for a tie and to 0.99 for the line.
    s.forecast.transit_to_natal_affliction_sum[kSaturn] = 1;
    s.forecast.solar_karmic_status[kJupiter] = -1;
}
// The same block by the Moon on an afflicted solar Mercury.
void moon_8_money_cares_conjunction(Session& s) {
    // The Sun's distance of 20 is carried over as well, but this route is opened by the
    // conjunction and Mercury's affliction set below.
    moon_8_money_cares(s);
    // The conjunction with Mercury is bounded at 4 degrees, so 3 fits, while a value of 4.5 that
    // would pass for Mars in this same house does not.
    s.forecast.solar_separation_matrix[kMoon][kMercury] = 3;
    s.forecast.solar_affliction_sum[kMercury] = 7;
}
void set_moon_mercury(Session& s, double v) { s.forecast.solar_separation_matrix[kMoon][kMercury] = v; }
// Money cares and disappointments caused by family matters, expected in 2.sol.
const char* const kMoneyCares = "Денежные заботы и разочарования, обусловленные семейными делами.";

// House VIII, block 14 by a Moon-Mars square, then 14.2.
void moon_8_hard_time(Session& s) {
    // An exact square opens block 14. The four values after it belong to 14.2: afflictions of 19
    // above 18 and 9 above 8, karmas of -5 below -4 and -1 below 0.
    s.forecast.solar_separation_matrix[kMoon][kMars] = 90;
    s.forecast.transit_to_natal_affliction_sum[kSaturn] = 19;
    s.forecast.solar_karmic_status[kSaturn] = -5;
    s.forecast.transit_to_natal_affliction_sum[kJupiter] = 9;
    s.forecast.solar_karmic_status[kJupiter] = -1;
}
void moon_8_hard_time_conjunction(Session& s) {
    // The demands of 14.2 are unchanged, so only the route into the block differs from the square
    // setup.
    moon_8_hard_time(s);
    s.forecast.solar_separation_matrix[kMoon][kMars] = 2;
    // The affliction that the conjunction requires of Mars, one above its bound of 5.
    s.forecast.solar_affliction_sum[kMars] = 6;
}
// Writes the same entry that the relatives setup of house IV uses, where the conjunction bound is
// 3 and not 5.
void set_moon_mars(Session& s, double v) { s.forecast.solar_separation_matrix[kMoon][kMars] = v; }
// A very hard time in which financial interests suffer. Although it speaks of money, it is
// expected in 1.sol and not in 2.sol.
const char* const kHardTime = "Oчень трудное время (страдают финансовые интересы).";

// House X, rule 4.
void moon_10_job_loss(Session& s) {
    // The three terms come from three different sources: transit tense points, the solar-to-natal
    // affliction of the Moon and the natal affliction of Jupiter. Their bounds are 3, 9 and 9.
    s.forecast.transit_tense_points[kJupiter] = 4;
    s.forecast.solar_to_natal_affliction_sum[kMoon] = 10;
    s.natal.afflicting_sum[kJupiter] = 10;
}
// A possible loss of work in case of unpopularity or a bad reputation.
const char* const kJobLoss = "В случае непопулярности или плохой репутации возможна даже потеря работы.";

// House X, rule 5.
void moon_10_new_superiors(Session& s) {
    // This rule has only two turned terms, an age above 20 and the natal aphetic status of Jupiter
    // above 65, so the setup is complete with two lines.
    s.forecast.person_age_years = 30;
    s.aphetic_status[kJupiter] = 66;
}
const char* const kNewSuperiors = "Смена начальства( если оно у Вас есть), значимых для Вас людей.";

// House X, rule 13.
void moon_10_parent_health(Session& s) {
    // The rule is for a man, and its case runs the other way round from the women's rules: 2
    // writes nothing and 1 writes the line.
    s.person_sex = 1;
    s.forecast.transit_to_natal_affliction_sum[kMoon] = 6;
    s.forecast.solar_karmic_status[kMoon] = -4;
    // The Moon's affliction within the solar chart, distinct from its transit affliction two lines
    // above. The bounds are 7 here and 5 there.
    s.forecast.solar_affliction_sum[kMoon] = 8;
}
// Worsening health of a parent or of the wife. Despite the subject it is expected in 1.sol, not
// with the health lines of 6.sol.
const char* const kParentHealth = "Ухудшение здоровья родителя или жены.";

// House X, rule 14.
void moon_10_marriage_delayed(Session& s) {
    // A woman's rule, turned from 1 to 2.
    s.person_sex = 2;
    s.forecast.transit_to_natal_state[kSun] = "POR";
    s.planet_state[kMoon] = "POR";
    // The Moon's natal affliction passes 9 and that of Venus by transit passes 13. The three
    // states around them are fixed terms that the cases leave alone.
    s.natal.afflicting_sum[kMoon] = 10;
    s.forecast.transit_to_natal_affliction_sum[kVenus] = 14;
    s.forecast.solar_to_natal_state[kMoon] = "POR";
}
// A marriage put off or an unhappy one, expected in 7.sol.
const char* const kMarriageDelayed = "Брак может быть отложен или оказаться несчастливым.";

// House X, rule 16 by its first alternative (natal karmas) and by its second (a
// strong natal Venus).
void moon_10_public_year(Session& s) {
    // The first way needs six values, each one above its bound: 4, 3, 0, 6, 6 and 6 in the order
    // written. The natal aphetic Venus is left unset, and this keeps the second way closed while a
    // case lowers one of the six.
    s.forecast.solar_karmic_status[kVenus] = 5;
    s.karmic_status[kVenus] = 4;
    s.karmic_status[kNeptune] = 1;
    s.forecast.transit_to_natal_support_sum[kJupiter] = 7;
    s.karmic_status[kJupiter] = 7;
    s.karmic_status[kPluto] = 7;
}
void moon_10_public_year_venus(Session& s) {
    // The second way starts from a natal aphetic Venus above 99, a condition the first way does
    // not have.
    s.aphetic_status[kVenus] = 100;
    // Venus and Neptune carry higher natal bounds here, 4 and 3, than in the first way, 3 and 0.
    // At the closed values of their cases the first way's bounds are still passed, so it must be
    // barred by other terms: the solar karma of Venus and the natal karmas of Jupiter and Pluto,
    // which are not set.
    s.karmic_status[kVenus] = 5;
    s.karmic_status[kNeptune] = 4;
    s.forecast.solar_karmic_status[kJupiter] = 6;
    s.forecast.transit_to_natal_support_sum[kVenus] = 9;
    // The one upper bound of this alternative: Saturn's affliction must stay below 5, so its case
    // goes from 5 down to 4.99.
    s.forecast.transit_to_natal_affliction_sum[kSaturn] = 4;
    // Jupiter's transit support needs more than 9 here against more than 6 in the first way.
    s.forecast.transit_to_natal_support_sum[kJupiter] = 10;
}
// An important year for a politician or performer, one that brings popularity.
const char* const kPublicYear =
    "Важный год для политического деятеля или артиста, имеющих дело с публикой: он "
    "приносит популярность.";

constexpr auto moon_house_1 = in_solar_house<moon_in_solar_houses_1_5_texts, 1>;
constexpr auto moon_house_4 = in_solar_house<moon_in_solar_houses_1_5_texts, 4>;

// These rows have the same columns as kMoonHouseCases. Where a rule compares two quantities, the
// row turns the one its setup left unset and brings it level with the other, so the tie is the
// silent value. Where a block can be entered by several aspects, one setup serves them all and the
// setter replaces the separation; the conjunctions have a setup of their own, as they also need a
// state or a sum.
const SolarTextBound kBounds[] = {
    // House I, block 8.1: the windows 56 to 63 and 116 to 124 (the third, 57 to
    // 62.5, lies inside the first).
    {"Moon I, 8.1: Moon-Venus above 56", moon_house_1, moon_1_happy_love, set_moon_venus, 56, 56.01, "7.sol", kHappyLove},
    {"Moon I, 8.1: Moon-Venus below 63", moon_house_1, moon_1_happy_love, set_moon_venus, 63, 62.99, "7.sol", kHappyLove},
    {"Moon I, 8.1: Moon-Venus above 116", moon_house_1, moon_1_happy_love, set_moon_venus, 116, 116.01, "7.sol",
     kHappyLove},
    {"Moon I, 8.1: Moon-Venus below 124", moon_house_1, moon_1_happy_love, set_moon_venus, 124, 123.99, "7.sol",
     kHappyLove},
    {"Moon I, 8.1.1: transit support of Venus above 8", moon_house_1, moon_1_happy_love,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kVenus] = v; }, 8, 8.01, "7.sol", kHappyLove},
    {"Moon I, 8.1.1: transit affliction of Venus below 5", moon_house_1, moon_1_happy_love,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kVenus] = v; }, 5, 4.99, "7.sol",
     kHappyLove},
    {"Moon I, 12.1.1: transit affliction of Mars above 7", moon_house_1, moon_1_irritation,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kMars] = v; }, 7, 7.01, "1.sol",
     kMoonHouseIrritation},
    {"Moon I, 12.1.1: transit affliction of Mercury above 6", moon_house_1, moon_1_irritation,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kMercury] = v; }, 6, 6.01, "1.sol",
     kMoonHouseIrritation},
    {"Moon IV, 8: Moon on an afflicted Mars below 3", moon_house_4, moon_4_relatives,
     [](Session& s, double v) { s.forecast.solar_separation_matrix[kMoon][kMars] = v; }, 3, 2.99, "1.sol",
     kRelatives},
    {"Moon IV, 8.1: solar karma of Mercury below 1", moon_house_4, moon_4_relatives,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kMercury] = v; }, 1, 0.99, "1.sol", kRelatives},
    {"Moon IV, 8.1: transit tense points of Mercury above 2", moon_house_4, moon_4_relatives,
     [](Session& s, double v) { s.forecast.transit_tense_points[kMercury] = v; }, 2, 2.01, "1.sol", kRelatives},
    // House IV, block 16: Pluto's opposition bound is 177, not 176.
    {"Moon IV, 16: Moon square Pluto above 87", moon_house_4, moon_4_worries, set_moon_pluto, 87, 87.01, "1.sol",
     kWorries},
    {"Moon IV, 16: Moon square Pluto below 93", moon_house_4, moon_4_worries, set_moon_pluto, 93, 92.99, "1.sol",
     kWorries},
    {"Moon IV, 16: Moon opposite Pluto above 177", moon_house_4, moon_4_worries, set_moon_pluto, 177, 177.01, "1.sol",
     kWorries},
    {"Moon IV, 16: Moon semi-square Pluto above 44", moon_house_4, moon_4_worries, set_moon_pluto, 44, 44.01, "1.sol",
     kWorries},
    {"Moon IV, 16: Moon semi-square Pluto below 46", moon_house_4, moon_4_worries, set_moon_pluto, 46, 45.99, "1.sol",
     kWorries},
    {"Moon IV, 16.2: solar karma of the Moon below 0", moon_house_4, moon_4_worries,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kMoon] = v; }, 0, -0.01, "1.sol", kWorries},
    {"Moon V, 4: transit support of Jupiter above the affliction of Saturn", moon_house_5, moon_5_speculation,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kSaturn] = v; }, 1, 0.99, "9.sol",
     kSpeculation},
    {"Moon V, 4: solar karma of Mercury above 2", moon_house_5, moon_5_speculation,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kMercury] = v; }, 2, 2.01, "9.sol", kSpeculation},
    {"Moon V, 4 below 60", moon_house_5, moon_5_speculation, set_age, 60, 59.99, "9.sol", kSpeculation},
    {"Moon V, 4: natal support of Venus above 9", moon_house_5, moon_5_speculation,
     [](Session& s, double v) { s.natal.supporting_sum[kVenus] = v; }, 9, 9.01, "9.sol", kSpeculation},
    {"Moon V, 6.2: natal aphetic Venus above 85", moon_house_5, moon_5_child,
     [](Session& s, double v) { s.aphetic_status[kVenus] = v; }, 85, 85.01, "1.sol", kChild},
    {"Moon V, 6.2.1: transit support of the ruler of cusp V above 6.5", moon_house_5, moon_5_child,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kMars] = v; }, 6.5, 6.51, "1.sol", kChild},
    {"Moon V, 6.2.1: transit support of Jupiter above 3", moon_house_5, moon_5_child,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kJupiter] = v; }, 3, 3.01, "1.sol", kChild},
    {"Moon V, 6.2.1: natal support of Jupiter above 1.8", moon_house_5, moon_5_child,
     [](Session& s, double v) { s.natal.supporting_sum[kJupiter] = v; }, 1.8, 1.81, "1.sol", kChild},
    {"Moon V, 6.2.1: natal aphetic Jupiter above 50", moon_house_5, moon_5_child,
     [](Session& s, double v) { s.aphetic_status[kJupiter] = v; }, 50, 50.01, "1.sol", kChild},
    {"Moon V, 6.2.1: transit support of Venus above 9", moon_house_5, moon_5_child,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kVenus] = v; }, 9, 9.01, "1.sol", kChild},
    {"Moon V, 6.2.1: natal karma of the ruler of cusp V beyond 3 either way", moon_house_5, moon_5_child,
     [](Session& s, double v) { s.karmic_status[kMars] = v; }, -3, -3.01, "1.sol", kChild},
    {"Moon V, 6.2.1: transit support of the Moon above 7", moon_house_5, moon_5_child,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kMoon] = v; }, 7, 7.01, "1.sol", kChild},
    {"Moon V, 6.2.1, second way: transit support of Jupiter above 6", moon_house_5, moon_5_child_classic,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kJupiter] = v; }, 6, 6.01, "1.sol", kChild},
    {"Moon V, 6.2.1, second way: solar tension of Venus below 1", moon_house_5, moon_5_child_classic,
     [](Session& s, double v) { s.forecast.solar_tense_strength_plain[kVenus] = v; }, 1, 0.99, "1.sol", kChild},
    {"Moon VI, 9: Sun square Moon above 87", moon_house_6, moon_6_vitality, set_sun_moon, 87, 87.01, "6.sol", kVitality},
    {"Moon VI, 9: Sun square Moon below 93", moon_house_6, moon_6_vitality, set_sun_moon, 93, 92.99, "6.sol", kVitality},
    {"Moon VI, 9: Sun opposite Moon above 176", moon_house_6, moon_6_vitality, set_sun_moon, 176, 176.01, "6.sol",
     kVitality},
    {"Moon VI, 9: Sun semi-square Moon above 44", moon_house_6, moon_6_vitality, set_sun_moon, 44, 44.01, "6.sol",
     kVitality},
    {"Moon VI, 9: Sun semi-square Moon below 46", moon_house_6, moon_6_vitality, set_sun_moon, 46, 45.99, "6.sol",
     kVitality},
    {"Moon VI, 9: Moon on an afflicted Sun below 4", moon_house_6, moon_6_vitality_conjunction, set_sun_moon, 4, 3.99,
     "6.sol", kVitality},
    {"Moon VI, 9.1: transit affliction of Saturn above 9", moon_house_6, moon_6_vitality,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kSaturn] = v; }, 9, 9.01, "6.sol",
     kVitality},
    {"Moon VI, 9.1: transit affliction of the Moon above 8", moon_house_6, moon_6_vitality,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kMoon] = v; }, 8, 8.01, "6.sol",
     kVitality},
    {"Moon VII, 6: solar support and affliction of the ruler of cusp VII above 13", moon_house_7, moon_7_family_changes,
     [](Session& s, double v) { s.forecast.solar_to_natal_affliction_sum[kMars] = v; }, 6, 6.01, "7.sol",
     kFamilyChanges},
    {"Moon VII, 6: natal aphetic Moon above 80", moon_house_7, moon_7_family_changes,
     [](Session& s, double v) { s.aphetic_status[kMoon] = v; }, 80, 80.01, "7.sol", kFamilyChanges},
    {"Moon VII, 6: solar aphetic ruler of cusp VII above 75", moon_house_7, moon_7_family_changes,
     [](Session& s, double v) { s.forecast.solar_aphetic_status[kMars] = v; }, 75, 75.01, "7.sol", kFamilyChanges},
    {"Moon VII, 6: cosmic status of Venus beyond 8 either way", moon_house_7, moon_7_family_changes,
     [](Session& s, double v) { s.cosmic_status[kVenus] = v; }, -8, -8.01, "7.sol", kFamilyChanges},
    {"Moon VII, 7: a woman", moon_house_7, moon_7_conception, [](Session& s, double v) { s.person_sex = v; }, 1, 2,
     "7.sol", kConception},
    {"Moon VII, 7 above 18", moon_house_7, moon_7_conception, set_age, 18, 18.01, "7.sol", kConception},
    {"Moon VII, 7 below 40", moon_house_7, moon_7_conception, set_age, 40, 39.99, "7.sol", kConception},
    {"Moon VII, 7: natal aphetic Moon above 80", moon_house_7, moon_7_conception,
     [](Session& s, double v) { s.aphetic_status[kMoon] = v; }, 80, 80.01, "7.sol", kConception},
    {"Moon VII, 7: natal support of the Moon above 9", moon_house_7, moon_7_conception,
     [](Session& s, double v) { s.natal.supporting_sum[kMoon] = v; }, 9, 9.01, "7.sol", kConception},
    {"Moon VII, 8.2: natal aphetic Pluto above 55", moon_house_7, moon_7_contracts,
     [](Session& s, double v) { s.aphetic_status[kPluto] = v; }, 55, 55.01, "7.sol", kMoonHouseContracts},
    {"Moon VII, 8.2: natal support of Pluto above 7", moon_house_7, moon_7_contracts,
     [](Session& s, double v) { s.natal.supporting_sum[kPluto] = v; }, 7, 7.01, "7.sol", kMoonHouseContracts},
    {"Moon VII, 8.2: solar aphetic Mercury above Venus", moon_house_7, moon_7_contracts,
     [](Session& s, double v) { s.forecast.solar_aphetic_status[kVenus] = v; }, 1, 0.99, "7.sol", kMoonHouseContracts},
    {"Moon VII, 8.2: solar support of Jupiter above the affliction of Saturn", moon_house_7, moon_7_contracts,
     [](Session& s, double v) { s.forecast.solar_to_natal_affliction_sum[kSaturn] = v; }, 1, 0.99, "7.sol",
     kMoonHouseContracts},
    {"Moon VII, 8.2: natal aphetic Jupiter above 65", moon_house_7, moon_7_contracts,
     [](Session& s, double v) { s.aphetic_status[kJupiter] = v; }, 65, 65.01, "7.sol", kMoonHouseContracts},
    {"Moon VII, 8.2: solar support of Mercury above 7", moon_house_7, moon_7_contracts,
     [](Session& s, double v) { s.forecast.solar_to_natal_support_sum[kMercury] = v; }, 7, 7.01, "7.sol", kMoonHouseContracts},
    {"Moon VII, 8.2: solar karma of Mercury above 0", moon_house_7, moon_7_contracts,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kMercury] = v; }, 0, 0.01, "7.sol", kMoonHouseContracts},
    {"Moon VII, 8.2: solar karma of Jupiter above 0", moon_house_7, moon_7_contracts,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kJupiter] = v; }, 0, 0.01, "7.sol", kMoonHouseContracts},
    {"Moon VII, 11: natal karma of the Moon below -3", moon_house_7, moon_7_family_illness,
     [](Session& s, double v) { s.karmic_status[kMoon] = v; }, -3, -3.01, "6.sol", kFamilyIllness},
    {"Moon VII, 11: transit affliction of the Moon above 9", moon_house_7, moon_7_family_illness,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kMoon] = v; }, 9, 9.01, "6.sol",
     kFamilyIllness},
    {"Moon VII, 11: solar karma of the Moon below -4", moon_house_7, moon_7_family_illness,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kMoon] = v; }, -4, -4.01, "6.sol", kFamilyIllness},
    {"Moon VII, 11: solar affliction of Saturn above 8", moon_house_7, moon_7_family_illness,
     [](Session& s, double v) { s.forecast.solar_to_natal_affliction_sum[kSaturn] = v; }, 8, 8.01, "6.sol",
     kFamilyIllness},
    // House VII, block 20: its trine opens from 115 (block 17's from 116).
    {"Moon VII, 20: Moon trine Jupiter above 115", moon_house_7, moon_7_happy_marriage, set_moon_jupiter, 115, 115.01,
     "7.sol", kHappyMarriage},
    {"Moon VII, 20: Moon trine Jupiter below 123", moon_house_7, moon_7_happy_marriage, set_moon_jupiter, 123, 122.99,
     "7.sol", kHappyMarriage},
    {"Moon VII, 20: Moon sextile Jupiter above 57", moon_house_7, moon_7_happy_marriage, set_moon_jupiter, 57, 57.01,
     "7.sol", kHappyMarriage},
    {"Moon VII, 20: Moon sextile Jupiter below 63", moon_house_7, moon_7_happy_marriage, set_moon_jupiter, 63, 62.99,
     "7.sol", kHappyMarriage},
    {"Moon VII, 20: Moon on a supported Jupiter below 5", moon_house_7, moon_7_happy_marriage_conjunction,
     set_moon_jupiter, 5, 4.99, "7.sol", kHappyMarriage},
    {"Moon VII, 20: solar support of Jupiter above 5", moon_house_7, moon_7_happy_marriage_conjunction,
     [](Session& s, double v) { s.forecast.solar_support_sum[kJupiter] = v; }, 5, 5.01, "7.sol", kHappyMarriage},
    {"Moon VII, 20.1: transit support of Venus above 8", moon_house_7, moon_7_happy_marriage,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kVenus] = v; }, 8, 8.01, "7.sol",
     kHappyMarriage},
    {"Moon VII, 20.1: solar karma of Venus above 4", moon_house_7, moon_7_happy_marriage,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kVenus] = v; }, 4, 4.01, "7.sol", kHappyMarriage},
    {"Moon VII, 20.1: marriage above its troubles", moon_house_7, moon_7_happy_marriage,
     [](Session& s, double v) { s.natal.life_score_marriage = v; }, 0, 0.01, "7.sol", kHappyMarriage},
    {"Moon VII, 20.1: solar support of Venus above 8", moon_house_7, moon_7_happy_marriage,
     [](Session& s, double v) { s.forecast.solar_support_sum[kVenus] = v; }, 8, 8.01, "7.sol", kHappyMarriage},
    {"Moon VII, 20.1: solar aphetic Venus above Saturn", moon_house_7, moon_7_happy_marriage,
     [](Session& s, double v) { s.forecast.solar_aphetic_status[kSaturn] = v; }, 1, 0.99, "7.sol", kHappyMarriage},
    {"Moon VII, 24: Moon square Uranus above 87", moon_house_7, moon_7_enemies, set_moon_uranus, 87, 87.01, "1.sol",
     kEnemies},
    {"Moon VII, 24: Moon square Uranus below 93", moon_house_7, moon_7_enemies, set_moon_uranus, 93, 92.99, "1.sol",
     kEnemies},
    {"Moon VII, 24: Moon opposite Uranus above 176", moon_house_7, moon_7_enemies, set_moon_uranus, 176, 176.01, "1.sol",
     kEnemies},
    {"Moon VII, 24: Moon on an afflicted Uranus below 5", moon_house_7, moon_7_enemies_conjunction, set_moon_uranus, 5,
     4.99, "1.sol", kEnemies},
    {"Moon VII, 24: solar affliction of Uranus above 8", moon_house_7, moon_7_enemies_conjunction,
     [](Session& s, double v) { s.forecast.solar_affliction_sum[kUranus] = v; }, 8, 8.01, "1.sol", kEnemies},
    {"Moon VII, 24.2: transit affliction of Uranus above 5", moon_house_7, moon_7_enemies,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kUranus] = v; }, 5, 5.01, "1.sol",
     kEnemies},
    {"Moon VII, 24.2: transit tense points of Pluto above 4", moon_house_7, moon_7_enemies,
     [](Session& s, double v) { s.forecast.transit_tense_points[kPluto] = v; }, 4, 4.01, "1.sol", kEnemies},
    {"Moon VII, 24.2: transit tense points of Saturn above 2", moon_house_7, moon_7_enemies,
     [](Session& s, double v) { s.forecast.transit_tense_points[kSaturn] = v; }, 2, 2.01, "1.sol", kEnemies},
    {"Moon VII, 26: Moon square Neptune above 87", moon_house_7, moon_7_unsteady, set_moon_neptune, 87, 87.01, "7.sol",
     kUnsteady},
    {"Moon VII, 26: Moon square Neptune below 93", moon_house_7, moon_7_unsteady, set_moon_neptune, 93, 92.99, "7.sol",
     kUnsteady},
    {"Moon VII, 26: Moon opposite Neptune above 176", moon_house_7, moon_7_unsteady, set_moon_neptune, 176, 176.01,
     "7.sol", kUnsteady},
    {"Moon VII, 26: Moon on an afflicted Neptune below 5", moon_house_7, moon_7_unsteady_conjunction, set_moon_neptune,
     5, 4.99, "7.sol", kUnsteady},
    {"Moon VII, 26: solar affliction of Neptune above 5", moon_house_7, moon_7_unsteady_conjunction,
     [](Session& s, double v) { s.forecast.solar_affliction_sum[kNeptune] = v; }, 5, 5.01, "7.sol", kUnsteady},
    {"Moon VII, 26.1: transit affliction of the Moon above 7", moon_house_7, moon_7_unsteady,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kMoon] = v; }, 7, 7.01, "7.sol",
     kUnsteady},
    {"Moon VII, 26.1: solar karma of the Moon below 0", moon_house_7, moon_7_unsteady,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kMoon] = v; }, 0, -0.01, "7.sol", kUnsteady},
    // House VIII, block 11: closed for a square (90), open for the opposition (178)
    // with the Sun near Mercury, and for the conjunction with an afflicted Mercury.
    {"Moon VIII, 11: square closed, opposition open", moon_house_8, moon_8_money_cares, set_moon_mercury, 90, 178,
     "2.sol", kMoneyCares},
    {"Moon VIII, 11: Moon opposite Mercury above 177", moon_house_8, moon_8_money_cares, set_moon_mercury, 177, 177.01,
     "2.sol", kMoneyCares},
    {"Moon VIII, 11: the Sun within 93 of Mercury", moon_house_8, moon_8_money_cares,
     [](Session& s, double v) { s.forecast.solar_separation_matrix[kSun][kMercury] = v; }, 93, 92.99, "2.sol",
     kMoneyCares},
    {"Moon VIII, 11: Moon on an afflicted Mercury below 4", moon_house_8, moon_8_money_cares_conjunction,
     set_moon_mercury, 4, 3.99, "2.sol", kMoneyCares},
    {"Moon VIII, 11: solar affliction of Mercury above 6", moon_house_8, moon_8_money_cares_conjunction,
     [](Session& s, double v) { s.forecast.solar_affliction_sum[kMercury] = v; }, 6, 6.01, "2.sol", kMoneyCares},
    {"Moon VIII, 11.1: transit affliction of the Moon above 8", moon_house_8, moon_8_money_cares,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kMoon] = v; }, 8, 8.01, "2.sol",
     kMoneyCares},
    {"Moon VIII, 11.1: transit affliction of Saturn above the support of Jupiter", moon_house_8, moon_8_money_cares,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kJupiter] = v; }, 1, 0.99, "2.sol",
     kMoneyCares},
    {"Moon VIII, 11.1: solar karma of Jupiter below 0", moon_house_8, moon_8_money_cares,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kJupiter] = v; }, 0, -0.01, "2.sol", kMoneyCares},
    {"Moon VIII, 14: Moon square Mars above 87", moon_house_8, moon_8_hard_time, set_moon_mars, 87, 87.01, "1.sol",
     kHardTime},
    {"Moon VIII, 14: Moon square Mars below 93", moon_house_8, moon_8_hard_time, set_moon_mars, 93, 92.99, "1.sol",
     kHardTime},
    {"Moon VIII, 14: Moon on an afflicted Mars below 5", moon_house_8, moon_8_hard_time_conjunction, set_moon_mars, 5,
     4.99, "1.sol", kHardTime},
    {"Moon VIII, 14: solar affliction of Mars above 5", moon_house_8, moon_8_hard_time_conjunction,
     [](Session& s, double v) { s.forecast.solar_affliction_sum[kMars] = v; }, 5, 5.01, "1.sol", kHardTime},
    {"Moon VIII, 14.2: transit affliction of Saturn above 18", moon_house_8, moon_8_hard_time,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kSaturn] = v; }, 18, 18.01, "1.sol",
     kHardTime},
    {"Moon VIII, 14.2: solar karma of Saturn below -4", moon_house_8, moon_8_hard_time,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kSaturn] = v; }, -4, -4.01, "1.sol", kHardTime},
    {"Moon VIII, 14.2: transit affliction of Jupiter above 8", moon_house_8, moon_8_hard_time,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kJupiter] = v; }, 8, 8.01, "1.sol",
     kHardTime},
    {"Moon VIII, 14.2: solar karma of Jupiter below 0", moon_house_8, moon_8_hard_time,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kJupiter] = v; }, 0, -0.01, "1.sol", kHardTime},
    {"Moon X, 4: transit tense points of Jupiter above 3", moon_house_10, moon_10_job_loss,
     [](Session& s, double v) { s.forecast.transit_tense_points[kJupiter] = v; }, 3, 3.01, "1.sol", kJobLoss},
    {"Moon X, 4: solar affliction of the Moon above 9", moon_house_10, moon_10_job_loss,
     [](Session& s, double v) { s.forecast.solar_to_natal_affliction_sum[kMoon] = v; }, 9, 9.01, "1.sol", kJobLoss},
    {"Moon X, 4: natal affliction of Jupiter above 9", moon_house_10, moon_10_job_loss,
     [](Session& s, double v) { s.natal.afflicting_sum[kJupiter] = v; }, 9, 9.01, "1.sol", kJobLoss},
    {"Moon X, 5 above 20", moon_house_10, moon_10_new_superiors, set_age, 20, 20.01, "1.sol", kNewSuperiors},
    {"Moon X, 5: natal aphetic Jupiter above 65", moon_house_10, moon_10_new_superiors,
     [](Session& s, double v) { s.aphetic_status[kJupiter] = v; }, 65, 65.01, "1.sol", kNewSuperiors},
    {"Moon X, 13: a man", moon_house_10, moon_10_parent_health, [](Session& s, double v) { s.person_sex = v; }, 2, 1,
     "1.sol", kParentHealth},
    {"Moon X, 13: transit affliction of the Moon above 5", moon_house_10, moon_10_parent_health,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kMoon] = v; }, 5, 5.01, "1.sol",
     kParentHealth},
    {"Moon X, 13: solar karma of the Moon below -3", moon_house_10, moon_10_parent_health,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kMoon] = v; }, -3, -3.01, "1.sol", kParentHealth},
    {"Moon X, 13: solar affliction of the Moon above 7", moon_house_10, moon_10_parent_health,
     [](Session& s, double v) { s.forecast.solar_affliction_sum[kMoon] = v; }, 7, 7.01, "1.sol", kParentHealth},
    {"Moon X, 14: a woman", moon_house_10, moon_10_marriage_delayed, [](Session& s, double v) { s.person_sex = v; }, 1,
     2, "7.sol", kMarriageDelayed},
    {"Moon X, 14: natal affliction of the Moon above 9", moon_house_10, moon_10_marriage_delayed,
     [](Session& s, double v) { s.natal.afflicting_sum[kMoon] = v; }, 9, 9.01, "7.sol", kMarriageDelayed},
    {"Moon X, 14: transit affliction of Venus above 13", moon_house_10, moon_10_marriage_delayed,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kVenus] = v; }, 13, 13.01, "7.sol",
     kMarriageDelayed},
    // House X, rule 16, each alternative with the other closed.
    {"Moon X, 16, first way: solar karma of Venus above 4", moon_house_10, moon_10_public_year,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kVenus] = v; }, 4, 4.01, "9.sol", kPublicYear},
    {"Moon X, 16, first way: natal karma of Venus above 3", moon_house_10, moon_10_public_year,
     [](Session& s, double v) { s.karmic_status[kVenus] = v; }, 3, 3.01, "9.sol", kPublicYear},
    {"Moon X, 16, first way: natal karma of Neptune above 0", moon_house_10, moon_10_public_year,
     [](Session& s, double v) { s.karmic_status[kNeptune] = v; }, 0, 0.01, "9.sol", kPublicYear},
    {"Moon X, 16, first way: transit support of Jupiter above 6", moon_house_10, moon_10_public_year,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kJupiter] = v; }, 6, 6.01, "9.sol", kPublicYear},
    {"Moon X, 16, first way: natal karma of Jupiter above 6", moon_house_10, moon_10_public_year,
     [](Session& s, double v) { s.karmic_status[kJupiter] = v; }, 6, 6.01, "9.sol", kPublicYear},
    {"Moon X, 16, first way: natal karma of Pluto above 6", moon_house_10, moon_10_public_year,
     [](Session& s, double v) { s.karmic_status[kPluto] = v; }, 6, 6.01, "9.sol", kPublicYear},
    {"Moon X, 16, second way: natal aphetic Venus above 99", moon_house_10, moon_10_public_year_venus,
     [](Session& s, double v) { s.aphetic_status[kVenus] = v; }, 99, 99.01, "9.sol", kPublicYear},
    {"Moon X, 16, second way: natal karma of Venus above 4", moon_house_10, moon_10_public_year_venus,
     [](Session& s, double v) { s.karmic_status[kVenus] = v; }, 4, 4.01, "9.sol", kPublicYear},
    {"Moon X, 16, second way: natal karma of Neptune above 3", moon_house_10, moon_10_public_year_venus,
     [](Session& s, double v) { s.karmic_status[kNeptune] = v; }, 3, 3.01, "9.sol", kPublicYear},
    {"Moon X, 16, second way: solar karma of Jupiter above 5", moon_house_10, moon_10_public_year_venus,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kJupiter] = v; }, 5, 5.01, "9.sol", kPublicYear},
    {"Moon X, 16, second way: transit support of Venus above 8", moon_house_10, moon_10_public_year_venus,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kVenus] = v; }, 8, 8.01, "9.sol", kPublicYear},
    {"Moon X, 16, second way: transit affliction of Saturn below 5", moon_house_10, moon_10_public_year_venus,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kSaturn] = v; }, 5, 4.99, "9.sol", kPublicYear},
    {"Moon X, 16, second way: transit support of Jupiter above 9", moon_house_10, moon_10_public_year_venus,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kJupiter] = v; }, 9, 9.01, "9.sol", kPublicYear},
};

// The class adds nothing to the shared fixture. It exists to give these tables their own suite
// name, since the parameterized test and its instantiations are tied to the class named in them.
class SolarMoonHouseListedEdges : public SolarTextBoundsFixture {};

// One body serves both tables: the fixture takes the current row as its parameter and checks the
// silent value and the writing value. A new bound therefore needs a row, not another test.
TEST_P(SolarMoonHouseListedEdges, NoLineAtTheGateTheLineJustPastIt) { expect_bound(); }

// The tables are registered under separate prefixes, so a filter can run either group and the same
// row position in both does not clash. GoogleTest requires the names made by bound_name to be
// unique within one instantiation, which matters when a row is added.
INSTANTIATE_TEST_SUITE_P(Rules, SolarMoonHouseListedEdges, ::testing::ValuesIn(kMoonHouseCases), bound_name);
INSTANTIATE_TEST_SUITE_P(Bounds, SolarMoonHouseListedEdges, ::testing::ValuesIn(kBounds), bound_name);

}  // namespace
