// The solar Descendant in the natal houses at the bounds its readings turn on that
// a one-step change passed unnoticed: each with its value at the bound (no line)
// and just past it (the line).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "forecast/solar_return/solar_cusp_texts.h"
#include "forecast/solar_return/solar_text_bounds.h"

namespace {

// Natal house I, rule 3.
void dsc_edge_1_doubts(Session& s) {
    // Like the other setups here, this gives the rule's terms values that let it write its line,
    // so a case that moves one term can blame only that term for the line's absence.
    s.aphetic_status[kVenus] = 91;
    s.planet_state[kNorthNode] = "POR";
    s.forecast.person_age_years = 30;
    s.planet_state[kVenus] = "POR";
    // The probed term. 6 clears the limit of 5, and the case then replaces it with 5 (no line) and
    // 5.01 (the line), so the 6 itself matters only as a value on the passing side.
    s.forecast.solar_karmic_status[kJupiter] = 6;
}
// The first letter is a Latin K in front of Cyrillic letters. A string that looks the same but
// starts with the Cyrillic letter is a different string, so copy this text rather than retype it.
const char* const kDscDoubts =
    "Kолебания относительно своей жизненной позиции, а также необходимости участвовать "
    "в общественных процессах.";

// Natal house II, rule 3 by its second alternative (Venus ruling solar cusp VII).
void dsc_edge_2_image(Session& s) {
    // Two cases share this setup, one moving the ruler and one the karma below. Each relies on the
    // other term keeping its passing value, so neither assignment can be dropped as redundant.
    s.forecast.solar_cusp_ruler[7] = kVenus;
    s.forecast.solar_karmic_status[kJupiter] = 5;
}
const char* const kDscImage = "Расходы на рекламу, популяризацию, становление имиджа.";

// Natal house II, block 5 (a woman), 5.1, then 5.1.1 by Saturn ruling solar cusp VII.
void dsc_edge_2_petitions(Session& s) {
    // 2 stands for a woman and 1 for a man, as in the setup for block 6. The sex picks the block,
    // and so which of the two petition lines can appear.
    s.person_sex = 2;
    s.forecast.solar_aphetic_status[kSaturn] = 76;
    s.forecast.solar_aphetic_status[kJupiter] = 66;
    s.natal.life_score_marriage = 1;
    s.forecast.person_age_years = 30;
    // The case swaps this between Mars (no line) and Saturn (the line). Everything above has to
    // hold under both rulers, or the missing line would not be down to the ruler.
    s.forecast.solar_cusp_ruler[7] = kSaturn;
}
const char* const kDscPetitions =
    "Изменения могут принести различные ходатайства, обращения в официальные органы, а "
    "также вмешательство супруга в Ваши дела.";
// Natal house II, block 6 (a man of 21 to 56), then 6.1 by Saturn ruling solar cusp VII.
void dsc_edge_2_petitions_man(Session& s) {
    s.person_sex = 1;
    // Well inside 21 to 56, so the age condition of the block is not what decides the case.
    s.forecast.person_age_years = 30;
    s.forecast.solar_cusp_ruler[7] = kSaturn;
}
// Shares its wording with the woman's line up to the last word, then ends in a full stop where the
// other goes on after a comma. Neither text contains the other, so a search for one cannot be
// satisfied by the other.
const char* const kDscPetitionsMan = "Изменения могут принести различные ходатайства, обращения в официальные органы.";

// Natal house IV, rule 1 by its second alternative (the Moon ruling natal cusp IV).
void dsc_edge_4_family(Session& s) {
    // Just past the limit of 60; the case moves it to 60 and 60.01.
    s.aphetic_status[kMercury] = 61;
    // The second alternative works through the ruler of natal cusp IV, so this assignment is what
    // opens it and the case leaves it alone.
    s.natal.natal_cusp_ruler[4] = kMoon;
}
const char* const kDscFamily =
    "Основной круг общения составляют родители или другие члены семьи, и вырваться из "
    "этого круга не удается.";

// Natal house IV, block 3, then 3.1 by its second alternative (Mars ruling natal cusp IV).
void dsc_edge_4_inheritance(Session& s) {
    s.forecast.transit_tense_points[kPluto] = 5;
    s.forecast.transit_to_natal_affliction_sum[kJupiter] = 10;
    // Probed at 5 and 5.01, so 6 keeps this term satisfied while the cases for the ruler's karma
    // and affliction run on the same setup.
    s.forecast.solar_affliction_sum[kSaturn] = 6;
    // Makes Mars the ruler whose karma and transit affliction the rule reads. The setters of two
    // cases index Mars directly, so naming another ruler here means changing those setters and the
    // two Mars values below as well.
    s.natal.natal_cusp_ruler[4] = kMars;
    // The limit is 4 in either direction and this setup takes the negative side. Past the bound
    // therefore means lower: -4 writes nothing and -4.01 writes the line.
    s.karmic_status[kMars] = -5;
    // 10 clears the limit of 9 for the ruler. Jupiter's transit affliction above is a separate
    // entry of the same array and is not moved by the case.
    s.forecast.transit_to_natal_affliction_sum[kMars] = 10;
    s.forecast.solar_to_natal_state[kPluto] = "POR";
}
const char* const kDscInheritance = "Процессы, споры или тяжбы о наследстве, о недвижимости, имуществе.";

// Natal house V, rule 2.
void dsc_edge_5_turning_point(Session& s) {
    // The age must lie strictly between 16 and 51, and one case works on each end: 51 and 16 give
    // no line, 50.99 and 16.01 do. 30 is far from both, so the case for Venus is not affected by
    // age.
    s.forecast.person_age_years = 30;
    s.forecast.solar_aphetic_status[kMars] = 1;
    // One above the limit of 99, which the case probes at 99 and 99.01.
    s.forecast.solar_aphetic_status[kVenus] = 100;
}
const char* const kDscTurningPoint = "Сексуальные отношения с человеком, который предназначен перевернуть жизнь.";

// Natal house VII, block 1, 1.2 by its first alternative, then 1.2.1 by its third.
void dsc_edge_7_break(Session& s) {
    s.forecast.person_age_years = 30;
    // The three nested levels each need their own terms, and the line belongs to the innermost. If
    // a value for an outer level stopped holding, both probes would come out without the line and
    // the case would fail at its second value.
    s.forecast.transit_to_natal_support_sum[kVenus] = 3;
    s.forecast.solar_aphetic_status[kMars] = 66;
    s.forecast.solar_aphetic_status[kVenus] = 71;
    s.forecast.transit_to_natal_support_sum[kMars] = 3;
    // 10 against a limit of 9. It has to stay past the bound while the Uranus case runs, just as
    // Uranus has to while this one is probed.
    s.forecast.transit_to_natal_affliction_sum[kVenus] = 10;
    // The limit is the fraction 1.8, probed at 1.8 and 1.81, so a whole number such as 2 is
    // already past it.
    s.forecast.transit_tense_points[kUranus] = 2;
    s.forecast.solar_to_natal_state[kVenus] = "POR";
}
const char* const kDscBreak = "Pазрыв с партнером.";

// Natal house VII, rule 3, Mars ruling natal cusp VII.
void dsc_edge_7_popularity(Session& s) {
    s.forecast.solar_karmic_status[kJupiter] = 4;
    // 71 and the 66 for Jupiter below sit one above their limits of 70 and 65. Each case lowers
    // one of them and counts on the other staying where it is.
    s.aphetic_status[kSun] = 71;
    s.aphetic_status[kJupiter] = 66;
    s.forecast.solar_to_natal_support_sum[kVenus] = 5;
    // Names Mars as ruler of natal cusp VII, which is why the support given to Mars below counts
    // for the rule. The two have to be changed together.
    s.natal.natal_cusp_ruler[7] = kMars;
    s.forecast.solar_to_natal_support_sum[kMars] = 5;
}
const char* const kDscPopularity = "Обретение общественной популярности благодаря супругу или деловому партнеру.";

// Natal house VIII, rule 4.
void dsc_edge_8_contracts(Session& s) {
    s.forecast.person_age_years = 30;
    s.karmic_status[kJupiter] = 3;
    s.forecast.transit_to_natal_support_sum[kJupiter] = 8;
    s.forecast.transit_to_natal_support_sum[kMercury] = 5;
    s.planet_state[kMercury] = "DOB";
    // One above the limit of 55; the case probes 55 and 55.01 with the other terms left as set
    // here.
    s.aphetic_status[kPluto] = 56;
    s.planet_state[kPluto] = "DOB";
    s.planet_state[kJupiter] = "DOB";
}
const char* const kDscContracts =
    "Заключение контрактов и договоров о сотрудничестве, связанных с распределением и "
    "размещением капитала.";

// Natal house X, block 5 (Mars ruling solar cusp VII), then 5.1 by its third
// alternative (Venus ruling natal cusp VII).
void dsc_edge_10_partners(Session& s) {
    s.forecast.person_age_years = 30;
    // Opens block 5, while the ruler of natal cusp VII set below opens the third alternative of
    // 5.1. Solar and natal rulers are separate arrays, so Mars and Venus can both hold index 7.
    s.forecast.solar_cusp_ruler[7] = kMars;
    s.forecast.solar_point_state[kMars] = "DOB";
    s.forecast.solar_point_state[kPluto] = "DOB";
    s.forecast.solar_aphetic_status[kVenus] = 96;
    s.natal.natal_cusp_ruler[7] = kVenus;
    // The case moves Pluto's solar affliction over 6 and 6.01. Its transit affliction, on the next
    // line, is a different sum with its own limit of 3 and its own case.
    s.forecast.solar_affliction_sum[kPluto] = 7;
    s.forecast.transit_to_natal_affliction_sum[kPluto] = 4;
    s.forecast.transit_to_natal_affliction_sum[kVenus] = 10;
}
const char* const kDscPartners = "Отношения с партнерами, возможность упрочения связи очень важны для Вас в этом году.";

// Natal house X, block 6 (Venus ruling natal cusp VII), 6.1, 6.1.1 by its first
// alternative (Mars the classical ruler of natal cusp VII), then 6.1.1.1 by its third.
void dsc_edge_10_marriage(Session& s) {
    s.forecast.person_age_years = 30;
    // The ruler and the classical ruler of the same cusp are kept as different planets, Venus here
    // and Mars below. That way the cases that move Mars's values test the classical ruler alone
    // and leave Venus's terms untouched.
    s.natal.natal_cusp_ruler[7] = kVenus;
    s.natal.supporting_sum[kVenus] = 3;
    s.planet_state[kVenus] = "DOB";
    // 71 is past the limit of 70. Four cases share this setup, for the score and for Mars's karma,
    // natal support and transit support, and each needs the other three past their limits.
    s.natal.life_score_marriage = 71;
    s.natal.natal_cusp_classic_ruler[7] = kMars;
    // The limit is 1.5, probed at 1.5 and 1.51. The limits for Mars's natal and transit support
    // are 2 and 9, which the 3 and 10 below clear.
    s.forecast.solar_karmic_status[kMars] = 2;
    s.natal.supporting_sum[kMars] = 3;
    s.forecast.transit_to_natal_support_sum[kMars] = 10;
    s.forecast.transit_to_natal_state[kVenus] = "DOB";
}
const char* const kDscMarriage = "Год заключения брака (если Вы не в браке).";

// Natal house XII, block 1 by Mercury ruling solar cusp VII, then 1.1 by its second
// alternative.
void dsc_edge_12_grief(Session& s) {
    s.forecast.solar_cusp_ruler[7] = kMercury;
    s.forecast.solar_karmic_status[kMoon] = -5;
    // 2 against a limit of 1, probed at 1 and 1.01. Pluto's tense points below are the other
    // probed term, with 1 against a limit of 0.7.
    s.forecast.transit_to_natal_affliction_sum[kUranus] = 2;
    s.forecast.transit_to_natal_affliction_sum[kVenus] = 6;
    s.forecast.solar_karmic_status[kVenus] = -3;
    s.forecast.transit_tense_points[kMars] = 1;
    s.forecast.transit_tense_points[kPluto] = 1;
}
// Block 1 by its third alternative (Mars ruling solar cusp VII, the Sun solar cusp
// XII, Jupiter natal cusp VII), then 1.1 by its third.
void dsc_edge_12_grief_transit(Session& s) {
    // Venus's solar karma, the term the case for this setup probes, is not assigned here; the
    // setter supplies it. The term wants a value below 1, so 1 writes nothing and 0.99 writes the
    // line.
    s.forecast.solar_cusp_ruler[7] = kMars;
    s.forecast.solar_cusp_ruler[12] = kSun;
    s.natal.natal_cusp_ruler[7] = kJupiter;
    s.natal.afflicting_sum[kJupiter] = 5;
    s.forecast.solar_karmic_status[kMars] = -5;
    s.forecast.transit_to_natal_affliction_sum[kUranus] = 7;
    s.forecast.solar_affliction_sum[kUranus] = 2;
    s.forecast.transit_tense_points[kUranus] = 3;
    s.forecast.transit_tense_points[kMars] = 5;
    s.forecast.transit_to_natal_affliction_sum[kMars] = 19;
    s.forecast.transit_to_natal_affliction_sum[kMoon] = 2;
}
// Shared by both setups above, since the two routes through block 1 and 1.1 end in the same line.
// The text alone does not tell which route wrote it; the setup does.
const char* const kDscGrief = "Супруг(а) или другие Ваши партнеры приносят огорчения, разочарования и неприятности.";

// Natal house XII, rule 3 by its second alternative (Mars ruling solar cusp VII,
// the Sun solar cusp XII).
void dsc_edge_12_treachery(Session& s) {
    s.forecast.solar_cusp_ruler[7] = kMars;
    // Mars counts here as ruler of solar cusp VII, but the sum is the natal one. 7 clears the
    // limit of 6, which the case probes at 6 and 6.01.
    s.natal.afflicting_sum[kMars] = 7;
    s.planet_state[kSaturn] = "POR";
    // The case label calls this solar affliction, yet the field is the solar-to-natal sum and not
    // the solar sum that the Venus case of rule 5 moves. Go by the field when matching a case to
    // its setup.
    s.forecast.solar_to_natal_affliction_sum[kChiron] = 6;
    s.forecast.transit_to_natal_affliction_sum[kPluto] = 14;
    s.forecast.solar_to_natal_affliction_sum[kNeptune] = 4;
    s.forecast.solar_cusp_ruler[12] = kSun;
    s.planet_state[kSun] = "POR";
}
const char* const kDscTreachery = "Вероломство, обман, действия за Вашей спиной.";

// Natal house XII, rule 5, Mars ruling solar cusp VII.
void dsc_edge_12_spouse_grief(Session& s) {
    s.forecast.solar_cusp_ruler[7] = kMars;
    s.forecast.transit_to_natal_affliction_sum[kMars] = 17;
    s.forecast.solar_karmic_status[kMoon] = -3;
    // This and Mars's natal affliction below share the limit of 6 but have separate cases, so each
    // has to stay at its passing 7 while the other is lowered to 6.
    s.forecast.solar_affliction_sum[kVenus] = 7;
    s.natal.afflicting_sum[kMars] = 7;
    s.forecast.transit_to_natal_affliction_sum[kNeptune] = 6;
    s.planet_state[kMercury] = "POR";
    s.forecast.solar_to_natal_affliction_sum[kVenus] = 3;
}
const char* const kDscSpouseGrief = "Огорчение для супруга или из-за супруга.";

// Natal house XII, rule 6, the Sun ruling solar cusp XII and Mars solar cusp VIII.
void dsc_edge_12_enemies(Session& s) {
    // Jupiter and Pluto both have to be above 6. Each is probed on its own at 6 and 6.01 while the
    // other stays at 7, which shows that one of them cannot stand in for the other.
    s.forecast.transit_tense_points[kJupiter] = 7;
    s.forecast.transit_tense_points[kPluto] = 7;
    s.forecast.solar_cusp_ruler[12] = kSun;
    // The Sun, as ruler of solar cusp XII, carries three different afflictions in this setup. The
    // case moves only this solar-to-natal one, over 5 and 5.01; the solar sum of 4 and the transit
    // sum of 8 stay fixed.
    s.forecast.solar_to_natal_affliction_sum[kSun] = 6;
    s.forecast.solar_cusp_ruler[8] = kMars;
    // The limit for the ruler of solar cusp VIII is 5.5, not the 5 used for the ruler of cusp XII,
    // so the case probes 5.5 and 5.51.
    s.forecast.solar_affliction_sum[kMars] = 6;
    s.forecast.transit_to_natal_affliction_sum[kMars] = 6;
    s.forecast.solar_karmic_status[kJupiter] = -1;
    s.forecast.solar_affliction_sum[kJupiter] = 4;
    s.forecast.solar_affliction_sum[kSun] = 4;
    s.forecast.transit_to_natal_affliction_sum[kSun] = 8;
    s.forecast.solar_point_state[kPluto] = "POR";
    s.forecast.transit_to_natal_affliction_sum[kPluto] = 9;
    s.forecast.solar_affliction_sum[kPluto] = 10;
}
const char* const kDscEnemies =
    "Tайные враги, затевающие процесс, опасность заключения в тюрьму или психиатрическую "
    "больницу, признания недееспособности, изоляции от общества.";

// These bind the one text function under test to a natal house each, so a table row picks its
// house by name. A row for a house not listed here needs its own constant first.
constexpr auto dsc_edge_in_1 = in_radix_house<solar_dsc_in_radix_house_texts, 1>;
constexpr auto dsc_edge_in_2 = in_radix_house<solar_dsc_in_radix_house_texts, 2>;
constexpr auto dsc_edge_in_4 = in_radix_house<solar_dsc_in_radix_house_texts, 4>;
constexpr auto dsc_edge_in_5 = in_radix_house<solar_dsc_in_radix_house_texts, 5>;
constexpr auto dsc_edge_in_7 = in_radix_house<solar_dsc_in_radix_house_texts, 7>;
constexpr auto dsc_edge_in_8 = in_radix_house<solar_dsc_in_radix_house_texts, 8>;
constexpr auto dsc_edge_in_10 = in_radix_house<solar_dsc_in_radix_house_texts, 10>;
constexpr auto dsc_edge_in_12 = in_radix_house<solar_dsc_in_radix_house_texts, 12>;

// Each row names the house, the setup, the setter for one term, the value without the line, the
// value with it, and the expected line. The value without the line comes first even when it is the
// larger, as in 51 then 50.99. The setter has to act after the setup, which would otherwise
// overwrite the probed value and make both runs alike. Setters take a double throughout, so planet
// constants pass through it too; for a ruler the two values are simply a planet that fails and one
// that fits.
const SolarTextBound kDscCases[] = {
    {"DSC I, 3: solar karma of Jupiter above 5", dsc_edge_in_1, dsc_edge_1_doubts,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kJupiter] = v; }, 5, 5.01, "1.sol", kDscDoubts},
    {"DSC II, 3 second way: solar karma of Jupiter above 4", dsc_edge_in_2, dsc_edge_2_image,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kJupiter] = v; }, 4, 4.01, "2.sol", kDscImage},
    {"DSC II, 3 second way: Venus ruling solar cusp VII", dsc_edge_in_2, dsc_edge_2_image,
     [](Session& s, double v) { s.forecast.solar_cusp_ruler[7] = v; }, kMars, kVenus, "2.sol", kDscImage},
    {"DSC II, 5.1.1: Saturn ruling solar cusp VII", dsc_edge_in_2, dsc_edge_2_petitions,
     [](Session& s, double v) { s.forecast.solar_cusp_ruler[7] = v; }, kMars, kSaturn, "7.sol", kDscPetitions},
    {"DSC II, 6.1: Saturn ruling solar cusp VII", dsc_edge_in_2, dsc_edge_2_petitions_man,
     [](Session& s, double v) { s.forecast.solar_cusp_ruler[7] = v; }, kMars, kSaturn, "1.sol", kDscPetitionsMan},
    {"DSC IV, 1 second way: natal aphetic Mercury above 60", dsc_edge_in_4, dsc_edge_4_family,
     [](Session& s, double v) { s.aphetic_status[kMercury] = v; }, 60, 60.01, "7.sol", kDscFamily},
    {"DSC IV, 3.1 second way: solar affliction of Saturn above 5", dsc_edge_in_4, dsc_edge_4_inheritance,
     [](Session& s, double v) { s.forecast.solar_affliction_sum[kSaturn] = v; }, 5, 5.01, "1.sol", kDscInheritance},
    {"DSC IV, 3.1 second way: natal karma of the ruler of cusp IV beyond 4 either way", dsc_edge_in_4,
     dsc_edge_4_inheritance, [](Session& s, double v) { s.karmic_status[kMars] = v; }, -4, -4.01, "1.sol",
     kDscInheritance},
    {"DSC IV, 3.1 second way: transit affliction of the ruler of cusp IV above 9", dsc_edge_in_4,
     dsc_edge_4_inheritance, [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kMars] = v; }, 9,
     9.01, "1.sol", kDscInheritance},
    {"DSC V, 2 below 51", dsc_edge_in_5, dsc_edge_5_turning_point, set_age, 51, 50.99, "7.sol", kDscTurningPoint},
    {"DSC V, 2 above 16", dsc_edge_in_5, dsc_edge_5_turning_point, set_age, 16, 16.01, "7.sol", kDscTurningPoint},
    {"DSC V, 2: solar aphetic Venus above 99", dsc_edge_in_5, dsc_edge_5_turning_point,
     [](Session& s, double v) { s.forecast.solar_aphetic_status[kVenus] = v; }, 99, 99.01, "7.sol",
     kDscTurningPoint},
    {"DSC VII, 1.2.1 third way: transit tense points of Uranus above 1.8", dsc_edge_in_7, dsc_edge_7_break,
     [](Session& s, double v) { s.forecast.transit_tense_points[kUranus] = v; }, 1.8, 1.81, "7.sol", kDscBreak},
    {"DSC VII, 1.2.1 third way: transit affliction of Venus above 9", dsc_edge_in_7, dsc_edge_7_break,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kVenus] = v; }, 9, 9.01, "7.sol",
     kDscBreak},
    {"DSC VII, 3: natal aphetic Sun above 70", dsc_edge_in_7, dsc_edge_7_popularity,
     [](Session& s, double v) { s.aphetic_status[kSun] = v; }, 70, 70.01, "7.sol", kDscPopularity},
    {"DSC VII, 3: natal aphetic Jupiter above 65", dsc_edge_in_7, dsc_edge_7_popularity,
     [](Session& s, double v) { s.aphetic_status[kJupiter] = v; }, 65, 65.01, "7.sol", kDscPopularity},
    {"DSC VIII, 4: natal aphetic Pluto above 55", dsc_edge_in_8, dsc_edge_8_contracts,
     [](Session& s, double v) { s.aphetic_status[kPluto] = v; }, 55, 55.01, "2.sol", kDscContracts},
    {"DSC X, 5.1 third way: solar affliction of Pluto above 6", dsc_edge_in_10, dsc_edge_10_partners,
     [](Session& s, double v) { s.forecast.solar_affliction_sum[kPluto] = v; }, 6, 6.01, "7.sol", kDscPartners},
    {"DSC X, 5.1 third way: transit affliction of Pluto above 3", dsc_edge_in_10, dsc_edge_10_partners,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kPluto] = v; }, 3, 3.01, "7.sol",
     kDscPartners},
    {"DSC X, 6.1.1 first way: marriage score above 70", dsc_edge_in_10, dsc_edge_10_marriage,
     [](Session& s, double v) { s.natal.life_score_marriage = v; }, 70, 70.01, "7.sol", kDscMarriage},
    {"DSC X, 6.1.1 first way: solar karma of the classical ruler of cusp VII above 1.5", dsc_edge_in_10,
     dsc_edge_10_marriage, [](Session& s, double v) { s.forecast.solar_karmic_status[kMars] = v; }, 1.5, 1.51,
     "7.sol", kDscMarriage},
    {"DSC X, 6.1.1 first way: natal support of the classical ruler of cusp VII above 2", dsc_edge_in_10,
     dsc_edge_10_marriage, [](Session& s, double v) { s.natal.supporting_sum[kMars] = v; }, 2, 2.01, "7.sol",
     kDscMarriage},
    {"DSC X, 6.1.1 first way: transit support of the classical ruler of cusp VII above 9", dsc_edge_in_10,
     dsc_edge_10_marriage, [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kMars] = v; }, 9,
     9.01, "7.sol", kDscMarriage},
    {"DSC XII, 1 third way: solar karma of Venus below 1", dsc_edge_in_12, dsc_edge_12_grief_transit,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kVenus] = v; }, 1, 0.99, "7.sol", kDscGrief},
    {"DSC XII, 1.1 second way: transit affliction of Uranus above 1", dsc_edge_in_12, dsc_edge_12_grief,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kUranus] = v; }, 1, 1.01, "7.sol",
     kDscGrief},
    {"DSC XII, 1.1 second way: transit tense points of Pluto above 0.7", dsc_edge_in_12, dsc_edge_12_grief,
     [](Session& s, double v) { s.forecast.transit_tense_points[kPluto] = v; }, 0.7, 0.71, "7.sol", kDscGrief},
    {"DSC XII, 3 second way: natal affliction of the ruler of solar cusp VII above 6", dsc_edge_in_12,
     dsc_edge_12_treachery, [](Session& s, double v) { s.natal.afflicting_sum[kMars] = v; }, 6, 6.01, "1.sol",
     kDscTreachery},
    {"DSC XII, 3 second way: solar affliction of Chiron above 5", dsc_edge_in_12, dsc_edge_12_treachery,
     [](Session& s, double v) { s.forecast.solar_to_natal_affliction_sum[kChiron] = v; }, 5, 5.01, "1.sol",
     kDscTreachery},
    {"DSC XII, 5: solar affliction of Venus above 6", dsc_edge_in_12, dsc_edge_12_spouse_grief,
     [](Session& s, double v) { s.forecast.solar_affliction_sum[kVenus] = v; }, 6, 6.01, "7.sol", kDscSpouseGrief},
    {"DSC XII, 5: natal affliction of the ruler of solar cusp VII above 6", dsc_edge_in_12, dsc_edge_12_spouse_grief,
     [](Session& s, double v) { s.natal.afflicting_sum[kMars] = v; }, 6, 6.01, "7.sol", kDscSpouseGrief},
    {"DSC XII, 6: transit tense points of Jupiter above 6", dsc_edge_in_12, dsc_edge_12_enemies,
     [](Session& s, double v) { s.forecast.transit_tense_points[kJupiter] = v; }, 6, 6.01, "1.sol", kDscEnemies},
    {"DSC XII, 6: transit tense points of Pluto above 6", dsc_edge_in_12, dsc_edge_12_enemies,
     [](Session& s, double v) { s.forecast.transit_tense_points[kPluto] = v; }, 6, 6.01, "1.sol", kDscEnemies},
    {"DSC XII, 6: solar affliction of the ruler of solar cusp XII above 5", dsc_edge_in_12, dsc_edge_12_enemies,
     [](Session& s, double v) { s.forecast.solar_to_natal_affliction_sum[kSun] = v; }, 5, 5.01, "1.sol",
     kDscEnemies},
    {"DSC XII, 6: solar affliction of the ruler of solar cusp VIII above 5.5", dsc_edge_in_12, dsc_edge_12_enemies,
     [](Session& s, double v) { s.forecast.solar_affliction_sum[kMars] = v; }, 5.5, 5.51, "1.sol", kDscEnemies},
};

// Adds nothing to the base fixture; the separate type gives these cases a suite name of their own,
// which the test and its instantiation below must both use.
class SolarDscRadixListedEdges : public SolarTextBoundsFixture {};

TEST_P(SolarDscRadixListedEdges, NoLineAtTheBoundTheLineJustPastIt) { expect_bound(); }

// Makes one test per table row, so a new row needs no further code. GoogleTest accepts only unique
// names of letters, digits and underscores, while the row labels contain spaces and punctuation,
// so what bound_name returns has to meet that rule.
INSTANTIATE_TEST_SUITE_P(Rules, SolarDscRadixListedEdges, ::testing::ValuesIn(kDscCases), bound_name);

}  // namespace
