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

void set_moon_at(Session& s, double longitude) { s.solar_positions[kMoon] = longitude; }
void set_venus_at(Session& s, double longitude) { s.solar_positions[kVenus] = longitude; }
void set_anareta(Session& s, double point) { s.natal.anareta_planet = point; }

// Moon in solar house V, block 3 by the Moon ruling natal cusp V, 3.1, then
// 3.1.1.1 by its second alternative once the Moon's sign lets it be tested.
void moon_5_travels(Session& s) {
    s.natal.natal_cusp_ruler[5] = kMoon;
    s.natal.natal_cusp_ruler[2] = kJupiter;
    s.forecast.solar_point_state[kSaturn] = "DOB";
    s.forecast.solar_karmic_status[kJupiter] = 1;
    s.planet_state[kJupiter] = "DOB";
    s.planet_state[kMoon] = "DOB";
    s.solar_positions[kMoon] = 65;
}
const char* const kTravels = "Предстоят многочисленные приятные путешествия.";

// Moon in solar house V, block 12 by a Moon-Venus trine, 12.2, then 12.2.1.1 when
// both the Moon and Venus stand in Taurus, Cancer or Pisces.
void moon_5_offspring(Session& s) {
    s.forecast.solar_separation_matrix[kMoon][kVenus] = 120;
    s.forecast.solar_point_state[kMoon] = "DOB";
    s.natal.life_score_children = 1;
    s.forecast.person_age_years = 25;
    s.solar_positions[kMoon] = 100;   // Cancer
    s.solar_positions[kVenus] = 340;  // Pisces
}
const char* const kOffspring = "Рождение потомства.";

// Moon in solar house VIII, block 5 once the Moon's sign lets it be tested, then 5.1.
void moon_8_lawsuit(Session& s) {
    s.forecast.solar_to_natal_state[kJupiter] = "POR";
    s.planet_state[kJupiter] = "POR";
    s.solar_positions[kMoon] = 65;
}

// Moon in solar house VII, block 16 by the window of 140 to 141 degrees to the
// solar Venus, then 16.1.
void moon_7_moral_troubles(Session& s) {
    s.forecast.solar_separation_matrix[kMoon][kVenus] = 140.5;
    s.forecast.solar_affliction_sum[kNeptune] = 9;
    s.forecast.solar_affliction_sum[kJupiter] = 6;
    s.forecast.solar_karmic_status[kJupiter] = -4;
}
// The same block by the Moon's conjunction with an afflicted solar Venus.
void moon_7_moral_troubles_conjunction(Session& s) {
    s.forecast.solar_separation_matrix[kMoon][kVenus] = 2;
    s.forecast.solar_affliction_sum[kVenus] = 9;
    s.forecast.solar_karmic_status[kJupiter] = -4;
}
void set_moon_venus(Session& s, double v) { s.forecast.solar_separation_matrix[kMoon][kVenus] = v; }
const char* const kMoralTroubles = "Неприятности нравственного порядка в семье.";

// Moon in solar house VII, rule 9: a woman, the Moon on solar cusp VII.
void moon_7_health_changes(Session& s) {
    s.person_sex = 2;
    s.forecast.solar_to_natal_affliction_sum[kMoon] = 6;
    s.forecast.solar_to_natal_affliction_sum[kSaturn] = 6;
    s.solar_cusps[7] = 100;
    s.solar_positions[kMoon] = 100.5;
}
// The cusp just past 0 Aries.
void moon_7_health_changes_aries(Session& s) {
    moon_7_health_changes(s);
    s.solar_cusps[7] = 0.2;
}
const char* const kHealthChanges = "Hужно ожидать каких-то изменений, касающихся здоровья.";

// Moon in solar house X, rule 1 by the natal anareta alone, or by each of its
// other two alternatives.
void nothing_else(Session&) {}
void moon_10_money_karma(Session& s) {
    s.karmic_status[kMoon] = -2;
    s.forecast.solar_aphetic_status[kMoon] = 66;
}
void moon_10_money_saturn(Session& s) {
    s.forecast.transit_to_natal_affliction_sum[kSaturn] = 14;
    s.natal.cross_mutable_weight = 4;
    s.natal.cross_fixed_weight = 3;
}
const char* const kMoneySwings = "Перемены и колебания в денежных делах.";

// Moon in solar house X, block 2 (an anareta other than the ruler of solar cusp
// X), then 2.1 by its second alternative.
void moon_10_career(Session& s) {
    s.natal.anareta_planet = kSaturn;
    s.forecast.solar_cusp_ruler[10] = kMars;
    s.forecast.solar_aphetic_status[kMars] = 51;
    s.forecast.solar_aphetic_status[kMoon] = 66;
    s.forecast.solar_to_natal_support_sum[kPluto] = 6;
    s.forecast.solar_to_natal_state[kMars] = "DOB";
    s.forecast.solar_to_natal_state[kPluto] = "DOB";
}
const char* const kCareer = "Изменения в карьере, профессиональных задачах, которые окажутся важными вскоре или через "
                            "несколько лет. Больше независимости, активности и желания перемен.";

// Moon in solar house X, block 6 (an anareta other than the Moon), then 6.1 by its
// first alternative: a man.
void moon_10_patroness(Session& s) {
    s.natal.anareta_planet = kSaturn;
    s.forecast.solar_support_sum[kMoon] = 8;
    s.person_sex = 1;
    s.forecast.solar_aphetic_status[kMoon] = 71;
    s.forecast.solar_to_natal_state[kMoon] = "DOB";
}
const char* const kPatroness = "Обретение покровителя в лице женщины.";

// Moon in solar house X, rule 9.
void moon_10_confidence(Session& s) {
    s.natal.afflicting_sum[kPluto] = 3;
    s.forecast.solar_karmic_status[kVenus] = -2;
    s.forecast.solar_aphetic_status[kPluto] = 61;
    s.forecast.solar_karmic_status[kPluto] = 6;
    s.planet_state[kMoon] = "DOB";
    s.forecast.solar_aphetic_status[kJupiter] = 66;
    s.natal.afflicting_sum[kJupiter] = 10;
    s.natal.afflicting_sum[kSun] = 8;
}
const char* const kConfidence = "Вы начинаете чувствовать себя более уверенно, в Вашем поведении появляются властные "
                                "нотки, в облике - гордая независимость.";

constexpr auto moon_in_5 = in_solar_house<moon_in_solar_houses_1_5_texts, 5>;
constexpr auto moon_in_7 = in_solar_house<moon_in_solar_houses_6_7_texts, 7>;
constexpr auto moon_in_8 = in_solar_house<moon_in_solar_houses_8_12_texts, 8>;
constexpr auto moon_in_10 = in_solar_house<moon_in_solar_houses_8_12_texts, 10>;
constexpr auto kLawsuit = forecast_lines::kBadYearToStartLawsuit;

const SolarTextBound kCases[] = {
    // House V, block 3.1.1: a solar Moon in Taurus, Leo, Scorpio or Aquarius keeps
    // the travels out; the sign before or after lets them in.
    {"Moon V, 3.1.1: Taurus from 30", moon_in_5, moon_5_travels, set_moon_at, 30, 29.99, "1.sol", kTravels},
    {"Moon V, 3.1.1: Taurus to 60", moon_in_5, moon_5_travels, set_moon_at, 59.99, 60, "1.sol", kTravels},
    {"Moon V, 3.1.1: Leo from 120", moon_in_5, moon_5_travels, set_moon_at, 120, 119.99, "1.sol", kTravels},
    {"Moon V, 3.1.1: Leo to 150", moon_in_5, moon_5_travels, set_moon_at, 149.99, 150, "1.sol", kTravels},
    {"Moon V, 3.1.1: Scorpio from 210", moon_in_5, moon_5_travels, set_moon_at, 210, 209.99, "1.sol", kTravels},
    {"Moon V, 3.1.1: Scorpio to 240", moon_in_5, moon_5_travels, set_moon_at, 239.99, 240, "1.sol", kTravels},
    {"Moon V, 3.1.1: Aquarius from 300", moon_in_5, moon_5_travels, set_moon_at, 300, 299.99, "1.sol", kTravels},
    {"Moon V, 3.1.1: Aquarius to 330", moon_in_5, moon_5_travels, set_moon_at, 329.99, 330, "1.sol", kTravels},
    // House V, blocks 12.2.1 and 12.2.1.1: the Moon and Venus each in Taurus,
    // Cancer or Pisces (Aries, Gemini, Leo and Aquarius fail).
    {"Moon V, 12.2.1: Moon in Aries, then Taurus", moon_in_5, moon_5_offspring, set_moon_at, 29.99, 30, "7.sol",
     kOffspring},
    {"Moon V, 12.2.1: Moon in Gemini, then Taurus", moon_in_5, moon_5_offspring, set_moon_at, 60, 59.99, "7.sol",
     kOffspring},
    {"Moon V, 12.2.1: Moon in Gemini, then Cancer", moon_in_5, moon_5_offspring, set_moon_at, 89.99, 90, "7.sol",
     kOffspring},
    {"Moon V, 12.2.1: Moon in Leo, then Cancer", moon_in_5, moon_5_offspring, set_moon_at, 120, 119.99, "7.sol",
     kOffspring},
    {"Moon V, 12.2.1: Moon in Aquarius, then Pisces", moon_in_5, moon_5_offspring, set_moon_at, 329.99, 330, "7.sol",
     kOffspring},
    {"Moon V, 12.2.1.1: Venus in Aries, then Taurus", moon_in_5, moon_5_offspring, set_venus_at, 29.99, 30, "7.sol",
     kOffspring},
    {"Moon V, 12.2.1.1: Venus in Gemini, then Taurus", moon_in_5, moon_5_offspring, set_venus_at, 60, 59.99, "7.sol",
     kOffspring},
    {"Moon V, 12.2.1.1: Venus in Gemini, then Cancer", moon_in_5, moon_5_offspring, set_venus_at, 89.99, 90, "7.sol",
     kOffspring},
    {"Moon V, 12.2.1.1: Venus in Leo, then Cancer", moon_in_5, moon_5_offspring, set_venus_at, 120, 119.99, "7.sol",
     kOffspring},
    {"Moon V, 12.2.1.1: Venus in Aquarius, then Pisces", moon_in_5, moon_5_offspring, set_venus_at, 329.99, 330,
     "7.sol", kOffspring},
    {"Moon V, 12.2.1.1: Venus in Aries past 0 Aries, then Pisces", moon_in_5, moon_5_offspring, set_venus_at, 0,
     359.99, "7.sol", kOffspring},
    // House VIII, block 5: a solar Moon in Taurus (35) or Cancer (95) keeps rule 5.1
    // out; Gemini (65) lets it be tested.
    {"Moon VIII, 5: Taurus at 35, Gemini at 65", moon_in_8, moon_8_lawsuit, set_moon_at, 35, 65, "1.sol", kLawsuit},
    {"Moon VIII, 5: Cancer at 95, Gemini at 65", moon_in_8, moon_8_lawsuit, set_moon_at, 95, 65, "1.sol", kLawsuit},
    {"Moon VIII, 5: Taurus from 30", moon_in_8, moon_8_lawsuit, set_moon_at, 30, 29.99, "1.sol", kLawsuit},
    {"Moon VIII, 5: Taurus to 60", moon_in_8, moon_8_lawsuit, set_moon_at, 59.99, 60, "1.sol", kLawsuit},
    {"Moon VIII, 5: Cancer from 90", moon_in_8, moon_8_lawsuit, set_moon_at, 90, 89.99, "1.sol", kLawsuit},
    {"Moon VIII, 5: Cancer to 120", moon_in_8, moon_8_lawsuit, set_moon_at, 119.99, 120, "1.sol", kLawsuit},
    // House VII, block 16: the window of 140 to 141 degrees with its two afflictions,
    // and the Moon's other aspects to solar Venus.
    {"Moon VII, 16: Moon-Venus above 140", moon_in_7, moon_7_moral_troubles, set_moon_venus, 140, 140.01, "7.sol",
     kMoralTroubles},
    {"Moon VII, 16: Moon-Venus below 141", moon_in_7, moon_7_moral_troubles, set_moon_venus, 141, 140.99, "7.sol",
     kMoralTroubles},
    {"Moon VII, 16: solar affliction of Neptune above 8", moon_in_7, moon_7_moral_troubles,
     [](Session& s, double v) { s.forecast.solar_affliction_sum[kNeptune] = v; }, 8, 8.01, "7.sol", kMoralTroubles},
    {"Moon VII, 16: solar affliction of Jupiter above 5", moon_in_7, moon_7_moral_troubles,
     [](Session& s, double v) { s.forecast.solar_affliction_sum[kJupiter] = v; }, 5, 5.01, "7.sol", kMoralTroubles},
    {"Moon VII, 16: Moon square Venus above 87", moon_in_7, moon_7_moral_troubles, set_moon_venus, 87, 87.01, "7.sol",
     kMoralTroubles},
    {"Moon VII, 16: Moon square Venus below 93", moon_in_7, moon_7_moral_troubles, set_moon_venus, 93, 92.99, "7.sol",
     kMoralTroubles},
    {"Moon VII, 16: Moon opposite Venus above 176", moon_in_7, moon_7_moral_troubles, set_moon_venus, 176, 176.01,
     "7.sol", kMoralTroubles},
    {"Moon VII, 16: Moon on Venus below 5", moon_in_7, moon_7_moral_troubles_conjunction, set_moon_venus, 5, 4.99,
     "7.sol", kMoralTroubles},
    {"Moon VII, 16: Moon on Venus, solar affliction of Venus above 8", moon_in_7, moon_7_moral_troubles_conjunction,
     [](Session& s, double v) { s.forecast.solar_affliction_sum[kVenus] = v; }, 8, 8.01, "7.sol", kMoralTroubles},
    {"Moon VII, 16.1: solar karma of Jupiter below -3", moon_in_7, moon_7_moral_troubles,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kJupiter] = v; }, -3, -3.01, "7.sol", kMoralTroubles},
    // House VII, rule 9: the Moon less than a degree from solar cusp VII either way,
    // the distance taken the short way round across 0 Aries.
    {"Moon VII, 9: a degree past the cusp", moon_in_7, moon_7_health_changes, set_moon_at, 101, 100.99, "6.sol",
     kHealthChanges},
    {"Moon VII, 9: a degree before the cusp", moon_in_7, moon_7_health_changes, set_moon_at, 99, 99.01, "6.sol",
     kHealthChanges},
    {"Moon VII, 9: cusp at 0.2, the Moon before 0 Aries", moon_in_7, moon_7_health_changes_aries, set_moon_at, 359.1,
     359.6, "6.sol", kHealthChanges},
    {"Moon VII, 9: cusp at 0.2, the Moon past it", moon_in_7, moon_7_health_changes_aries, set_moon_at, 1.3, 0.5,
     "6.sol", kHealthChanges},
    {"Moon VII, 9: a woman only", moon_in_7, moon_7_health_changes, [](Session& s, double v) { s.person_sex = v; }, 1,
     2, "6.sol", kHealthChanges},
    {"Moon VII, 9: solar affliction of the Moon above 5", moon_in_7, moon_7_health_changes,
     [](Session& s, double v) { s.forecast.solar_to_natal_affliction_sum[kMoon] = v; }, 5, 5.01, "6.sol",
     kHealthChanges},
    {"Moon VII, 9: solar affliction of Saturn above 5", moon_in_7, moon_7_health_changes,
     [](Session& s, double v) { s.forecast.solar_to_natal_affliction_sum[kSaturn] = v; }, 5, 5.01, "6.sol",
     kHealthChanges},
    // House X, rule 1: the natal anareta on the Moon writes the line alone; each
    // other alternative at its bounds.
    {"Moon X, 1: the anareta on the Moon", moon_in_10, nothing_else, set_anareta, kSun, kMoon, "2.sol", kMoneySwings},
    {"Moon X, 1: natal karma of the Moon below -1", moon_in_10, moon_10_money_karma,
     [](Session& s, double v) { s.karmic_status[kMoon] = v; }, -1, -1.01, "2.sol", kMoneySwings},
    {"Moon X, 1: solar aphetic Moon above 65", moon_in_10, moon_10_money_karma,
     [](Session& s, double v) { s.forecast.solar_aphetic_status[kMoon] = v; }, 65, 65.01, "2.sol", kMoneySwings},
    {"Moon X, 1: transit affliction of Saturn above 13", moon_in_10, moon_10_money_saturn,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kSaturn] = v; }, 13, 13.01, "2.sol",
     kMoneySwings},
    {"Moon X, 1: mutable signs above fixed", moon_in_10, moon_10_money_saturn,
     [](Session& s, double v) { s.natal.cross_mutable_weight = v; }, 3, 3.01, "2.sol", kMoneySwings},
    // House X, block 2: closed when the anareta rules solar cusp X, whatever the
    // aphetic statuses.
    {"Moon X, 2: the anareta ruling solar cusp X", moon_in_10, moon_10_career, set_anareta, kMars, kSaturn, "1.sol",
     kCareer},
    {"Moon X, 2: solar aphetic Mars above 50", moon_in_10, moon_10_career,
     [](Session& s, double v) { s.forecast.solar_aphetic_status[kMars] = v; }, 50, 50.01, "1.sol", kCareer},
    {"Moon X, 2: solar aphetic Moon above 65", moon_in_10, moon_10_career,
     [](Session& s, double v) { s.forecast.solar_aphetic_status[kMoon] = v; }, 65, 65.01, "1.sol", kCareer},
    {"Moon X, 2.1: solar support of Pluto above 5", moon_in_10, moon_10_career,
     [](Session& s, double v) { s.forecast.solar_to_natal_support_sum[kPluto] = v; }, 5, 5.01, "1.sol", kCareer},
    // House X, block 6: closed when the anareta is the Moon.
    {"Moon X, 6: the anareta on the Moon", moon_in_10, moon_10_patroness, set_anareta, kMoon, kSaturn, "1.sol",
     kPatroness},
    {"Moon X, 6: solar support of the Moon above 7", moon_in_10, moon_10_patroness,
     [](Session& s, double v) { s.forecast.solar_support_sum[kMoon] = v; }, 7, 7.01, "1.sol", kPatroness},
    {"Moon X, 6.1: a man's solar aphetic Moon above 70", moon_in_10, moon_10_patroness,
     [](Session& s, double v) { s.forecast.solar_aphetic_status[kMoon] = v; }, 70, 70.01, "1.sol", kPatroness},
    // House X, rule 9: the natal affliction of Pluto against the solar karma of
    // Venus as they stand (a karma of -2 is passed by any affliction above -2).
    {"Moon X, 9: natal affliction of Pluto above the solar karma of Venus", moon_in_10, moon_10_confidence,
     [](Session& s, double v) { s.natal.afflicting_sum[kPluto] = v; }, -2, -1.99, "1.sol", kConfidence},
    {"Moon X, 9: solar aphetic Pluto above 60", moon_in_10, moon_10_confidence,
     [](Session& s, double v) { s.forecast.solar_aphetic_status[kPluto] = v; }, 60, 60.01, "1.sol", kConfidence},
    {"Moon X, 9: solar karma of Pluto above 5", moon_in_10, moon_10_confidence,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kPluto] = v; }, 5, 5.01, "1.sol", kConfidence},
    {"Moon X, 9: solar aphetic Jupiter above 65", moon_in_10, moon_10_confidence,
     [](Session& s, double v) { s.forecast.solar_aphetic_status[kJupiter] = v; }, 65, 65.01, "1.sol", kConfidence},
    {"Moon X, 9: natal affliction of Jupiter above 9", moon_in_10, moon_10_confidence,
     [](Session& s, double v) { s.natal.afflicting_sum[kJupiter] = v; }, 9, 9.01, "1.sol", kConfidence},
    {"Moon X, 9: natal affliction of the Sun above 7", moon_in_10, moon_10_confidence,
     [](Session& s, double v) { s.natal.afflicting_sum[kSun] = v; }, 7, 7.01, "1.sol", kConfidence},
};

class SolarMoonHouseListedEdges : public SolarTextBoundsFixture {};

TEST_P(SolarMoonHouseListedEdges, NoLineAtTheGateTheLineJustPastIt) { expect_bound(); }

INSTANTIATE_TEST_SUITE_P(Rules, SolarMoonHouseListedEdges, ::testing::ValuesIn(kCases));

}  // namespace
