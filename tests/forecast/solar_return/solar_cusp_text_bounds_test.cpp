// The texts of the solar cusps in the natal houses at the single bounds their
// sentences turn on: ages (all strict), sex-dependent age windows and the strict
// windows of one value, each with its value at the bound (no line) and just past
// it (the line).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "forecast/solar_return/solar_cusp_texts.h"
#include "forecast/solar_return/solar_text_bounds.h"

namespace {


// Descendant in natal house I, block 1 by its second alternative, then 1.1.1.
void dsc_1(Session& s) {
    // Only the age is left open here, because the two rows using this setup supply it. Everything
    // else must satisfy block 1 and 1.1.1 at both ends of the window, at 15.01 and at 50.99. A
    // value that spoils the rule shows up only in the half that expects the line, since the half
    // at the bound finds no line either way.
    s.natal.life_score_marriage = 5;
    s.forecast.solar_to_natal_support_sum[kMoon] = 7;
    s.natal.supporting_sum[kVenus] = 8;
    s.natal.supporting_sum[kMars] = 9;
    s.aphetic_status[kVenus] = 1;
    s.forecast.transit_to_natal_support_sum[kVenus] = 9;
    s.forecast.transit_to_natal_state[kVenus] = "DOB";
}
const char* const kMeeting = "Год отмечен встречей будущего супруга.";

// Descendant in natal house V, rule 1.1.
void dsc_5(Session& s) {
    // With Venus ruling natal cusp VII, a lookup through that ruler lands on the two Venus sums
    // set below. Changing the planet here means moving those sums with it.
    s.natal.natal_cusp_ruler[7] = kVenus;
    s.forecast.transit_to_natal_support_sum[kVenus] = 4;
    s.forecast.solar_to_natal_support_sum[kVenus] = 6;
}
const char* const kMarriage =
    "У холостяков поднимается вопрос об упорядочении связей путем брака. Любовные связи "
    "активизируются и узакониваются.";

// Descendant in natal house VII, rule 1.1 by its first alternative.
void dsc_7(Session& s) {
    // The age stays open, as in the other setups paired with the age setter. The same values have
    // to carry the rule at 16.01 and at 57.99.
    s.natal.natal_cusp_ruler[7] = kVenus;
    s.aphetic_status[kVenus] = 70;
    s.forecast.solar_support_sum[kVenus] = 5;
    s.forecast.solar_aphetic_status[kMars] = 70;
}
// The first letter is a Latin B in a Russian word. Retyped as the Cyrillic look-alike, the string
// would hold different bytes from the text it stands for.
const char* const kBond = "Bозникновение новой связи, ведущей к браку или к сотрудничеству и совместной деятельности.";

// Cusp VIII in natal house XI, block 3 (its window by sex), then 3.1 by its first
// alternative.
void viii_11(Session& s) {
    // The sex is not set here, since the upper age bound depends on it. The two wrappers below
    // choose it, and the same planet values then serve a man up to 50 and a woman up to 45.
    s.natal.natal_cusp_ruler[11] = kMoon;
    s.forecast.transit_to_natal_support_sum[kMars] = 8;
    s.forecast.transit_to_natal_support_sum[kVenus] = 10;
}
void viii_11_man(Session& s) {
    // Sex 1 selects the man's window: 49.99 writes the line and 50 does not.
    s.person_sex = 1;
    viii_11(s);
}
void viii_11_woman(Session& s) {
    // Sex 2 selects the woman's window, which closes earlier: 44.99 writes the line and 45 does
    // not. An age such as 47 would therefore tell the two wrappers apart.
    s.person_sex = 2;
    viii_11(s);
}
const char* const kThroughSex = "Завязка отношений через секс.";

// Cusp VIII in natal house XII, block 1, 1.1 by its first alternative, then 1.1.1.
void viii_12(Session& s) {
    // Two different planets rule cusp VIII in this setup, Venus in the solar chart and Mars in the
    // natal one. Each has its own sum filled in, so a ruler and its sum have to be changed as a
    // pair.
    s.forecast.solar_karmic_status[kSaturn] = -4;
    s.forecast.transit_to_natal_affliction_sum[kMoon] = 6;
    s.forecast.solar_cusp_ruler[8] = kVenus;
    s.forecast.transit_to_natal_affliction_sum[kVenus] = 9;
    s.natal.natal_cusp_ruler[8] = kMars;
    s.forecast.solar_affliction_sum[kMars] = 5;
}
const char* const kPartnerCares = "Заботы из-за партнера, тайные страхи, сомнения, разочарования.";

// Cusp XI in natal house IV.
void xi_4(Session& s) {
    s.forecast.solar_karmic_status[kVenus] = -1;
    // This already exceeds the bound of 10.5, so the row that varies Saturn finds Mercury's
    // condition met. The Mercury row replaces it with 10.5 and then 10.51.
    s.natal.afflicting_sum[kMercury] = 11;
    s.natal.natal_cusp_ruler[7] = kVenus;
    s.forecast.transit_to_natal_affliction_sum[kVenus] = 6;
    s.forecast.transit_to_natal_affliction_sum[kMars] = 2;
    s.planet_state[kUranus] = "POR";
    // Saturn rules solar cusp VII, which is why the row about that ruler's transit affliction
    // writes to Saturn's entry. Another planet here would leave that row varying a value the rule
    // no longer reads.
    s.forecast.solar_cusp_ruler[7] = kSaturn;
    // This is above the bound of 8, so the Mercury row is not held back by it. The Saturn row
    // overwrites it with 8 and 8.01.
    s.forecast.transit_to_natal_affliction_sum[kSaturn] = 9;
}
const char* const kBreakUp =
    "Разрыв дружеских связей, конец отношений. Путаница в семейных или любовных отношениях и в "
    "имущественных делах.";

// Cusp XI in natal house XI, block 1, then 1.1 by its first alternative.
void xi_11(Session& s) {
    // The table replaces this value with 45 and 45.01. The 50 only makes the setup complete by
    // itself.
    s.aphetic_status[kUranus] = 50;
    s.natal.natal_cusp_ruler[11] = kNeptune;
    s.forecast.solar_cusp_ruler[11] = kUranus;
    s.forecast.transit_to_natal_support_sum[kUranus] = 2;
    s.forecast.solar_karmic_status[kUranus] = 5;
    s.forecast.solar_to_natal_support_sum[kNeptune] = 3;
}
const char* const kStudy =
    "Hачало или усиленное изучение электроники, программирования или психологии, астрологии, "
    "астрономии.";

// Cusp XI in natal house XII, rule 4: its first alternative alone, or its second alone.
void xi_12_first(Session& s) {
    s.forecast.solar_point_state[kMercury] = "POR";
    s.forecast.solar_to_natal_state[kMercury] = "DOB";
    s.forecast.solar_to_natal_state[kMars] = "DOB";
    // The value sits inside the open window from 1 to 2. The rows then move it to each edge: 1 and
    // 2 write nothing, while 1.01 and 1.99 write the line.
    s.forecast.transit_to_natal_affliction_sum[kMercury] = 1.5;
    s.forecast.transit_to_natal_affliction_sum[kMars] = 5;  // the second alternative fails on it
    s.forecast.transit_tense_points[kMars] = 0.5;
}
// The solar-to-natal states and Mercury's transit affliction from the setup above are left out, so
// the line depends on Mars alone. If the first alternative held as well, the line would appear
// even with Mars at a bound, and the half expecting none would fail.
void xi_12_second(Session& s) {
    s.forecast.solar_point_state[kMercury] = "POR";
    // This is below the bound of 3, whereas the 5 in the first setup is above it. That difference
    // switches the second alternative on here and off there.
    s.forecast.transit_to_natal_affliction_sum[kMars] = 2;
    // The midpoint of the open window from 0 to 1 keeps this condition met while another row
    // varies Mars's transit affliction. Two rows replace it to test the window's own edges.
    s.forecast.transit_tense_points[kMars] = 0.5;
}
const char* const kUnease =
    "Беспокойство из-за противоречий с друзьями или близкими, которые, однако, не перерастают "
    "в ссору.";

// Cusp XII in natal house XI.
void xii_11(Session& s) {
    s.natal.essential_dignity_score[kVenus] = -8;
    s.malefic_points[kVenus] = 13;
    s.planet_state[kVenus] = "POR";
    s.natal.afflicting_sum[kVenus] = 10;
    s.forecast.transit_to_natal_affliction_sum[kVenus] = 17;
    s.forecast.solar_to_natal_affliction_sum[kNeptune] = 7;
    s.natal.afflicting_sum[kNeptune] = 16;
}
// The o that begins "oбраз" is a Latin letter, and the line tests for these texts allow for it by
// name. It has to stay Latin for the string to keep the same bytes.
const char* const kAdultery =
    "Возможно завязывание тайных внебрачных отношений, адюльтер, безнравственный oбраз жизни, "
    "тайный разврат, беспорядочные связи.";

// Cusp V in natal house I, rule 3.
void v_1(Session& s) {
    s.aphetic_status[kVenus] = 90;
    // The Sun rules natal cusp V, so the support sum given to the Sun below is also that of the
    // ruler of V.
    s.natal.natal_cusp_ruler[5] = kSun;
    s.forecast.solar_to_natal_support_sum[kSun] = 9;
    s.forecast.solar_karmic_status[kJupiter] = 5;
    s.forecast.solar_karmic_status[kVenus] = 3;
}
const char* const kLoveAffairs = "Дела, связанные с любовной жизнью, развлечениями.";

// Cusp V in natal house VII, rule 4 by its first alternative.
void v_7_union(Session& s) {
    // The age is the value under test, with an unusual bound: 16.9 writes nothing and 16.91 writes
    // the line.
    s.natal.life_score_marriage = 47;
    s.forecast.solar_cusp_ruler[7] = kJupiter;
    s.forecast.solar_karmic_status[kJupiter] = 3;
    s.forecast.solar_aphetic_status[kVenus] = 86;
    s.forecast.transit_to_natal_support_sum[kVenus] = 9;
    s.natal.supporting_sum[kVenus] = 4;
}
const char* const kUnion = "Удача или радость, связанная со вступлением в брак, союз, с заключением договора.";

// Cusp V in natal house VII, rule 8 by its first alternative.
void v_7_artists(Session& s) {
    // The profession significance of Venus is missing on purpose. Its row supplies it, first 0 for
    // no line and then 0.01 for the line.
    s.karmic_status[kJupiter] = 7;
    s.forecast.transit_to_natal_support_sum[kNeptune] = 2;
    s.forecast.transit_to_natal_support_sum[kVenus] = 8;
    s.planet_state[kSun] = "DOB";
}
const char* const kArtists =
    "У артистов - творчество на глазах у всех, т.е. рост популярности, особенно среди "
    "партнеров или в консультационной деятельности (адвокатура, психология, астрология и пр.).";

// Cusp VIII in natal house VIII, block 1.2, then 1.2.1 by its third alternative.
void viii_8(Session& s) {
    // The window tested is that of the enclosing block 1.2, from 30 to 50. The line looked for
    // belongs to 1.2.1 inside it, so these values must open the block and meet the inner rule too.
    s.aphetic_status[kVenus] = 70;
    s.forecast.solar_support_sum[kVenus] = 4;
    s.forecast.transit_to_natal_support_sum[kVenus] = 10;
}
const char* const kAfterSolitude = "Hачало связи после длительного одиночества.";

// Cusp VI in natal house I, rule 2.
void vi_1_medicine(Session& s) {
    s.natal.natal_cusp_ruler[6] = kMercury;
    s.forecast.solar_karmic_status[kMercury] = 4;
    s.forecast.transit_to_natal_support_sum[kMercury] = 9;
    s.forecast.transit_to_natal_support_sum[kJupiter] = 1;
    s.forecast.solar_earth_total = 1;
}
const char* const kMedicine =
    "Благоприятная позиция планет для людей, занятых в медицине, диетологии, курортном "
    "бизнесе, а также торговле и сфере обслуживания.";

// Cusp VI in natal house I, rule 4.
void vi_1_enterprise(Session& s) {
    // Only the lower age bound of rule 4 has a row, at 20 and 20.01.
    s.forecast.transit_to_natal_affliction_sum[kSaturn] = 14;
    s.forecast.solar_to_natal_affliction_total = 1;
    s.forecast.solar_to_natal_affliction_sum[kSaturn] = 1;
    s.planet_state[kSaturn] = "POR";
}
const char* const kEnterprise =
    "Для предпринимательской деятельности год неудачен, чреват возложением на Bac тяжких "
    "обязанностей, приобретением обязательств и долгов.";

// Rows that vary something other than age still need one inside the rule's limits, and the setter
// no longer provides it.
void aged_30(Session& s) { s.forecast.person_age_years = 30; }
void xi_4_aged_30(Session& s) {
    // The order of the two calls does not matter, because xi_4 never writes the age.
    aged_30(s);
    xi_4(s);
}

// A row holds its title, the routine tied to a natal house, the setup, the setter of the tested
// value, the value at the bound, the value just past it, the report file and the line. Past a
// lower bound means higher, as 15 to 15.01; past an upper one means lower, as 51 to 50.99. The
// setter must act after the setup: xi_4 leaves Mercury at 11, so otherwise the test at 10.5 would
// still find the line.
const SolarTextBound kCuspCases[] = {
    {"DSC I, block 1 above 15", in_radix_house<solar_dsc_in_radix_house_texts, 1>, dsc_1, age, 15, 15.01, "7.sol", kMeeting},
    {"DSC I, block 1 below 51", in_radix_house<solar_dsc_in_radix_house_texts, 1>, dsc_1, age, 51, 50.99, "7.sol", kMeeting},
    {"DSC V, block 1 above 18", in_radix_house<solar_dsc_in_radix_house_texts, 5>, dsc_5, age, 18, 18.01, "7.sol", kMarriage},
    {"DSC V, block 1 below 58", in_radix_house<solar_dsc_in_radix_house_texts, 5>, dsc_5, age, 58, 57.99, "7.sol", kMarriage},
    {"DSC VII, block 1 above 16", in_radix_house<solar_dsc_in_radix_house_texts, 7>, dsc_7, age, 16, 16.01, "7.sol", kBond},
    {"DSC VII, block 1 below 58", in_radix_house<solar_dsc_in_radix_house_texts, 7>, dsc_7, age, 58, 57.99, "7.sol", kBond},
    {"VIII in XI, a man above 18", in_radix_house<solar_house8_in_radix_house_texts, 11>, viii_11_man, age, 18, 18.01, "7.sol",
     kThroughSex},
    {"VIII in XI, a man below 50", in_radix_house<solar_house8_in_radix_house_texts, 11>, viii_11_man, age, 50, 49.99, "7.sol",
     kThroughSex},
    {"VIII in XI, a woman above 18", in_radix_house<solar_house8_in_radix_house_texts, 11>, viii_11_woman, age, 18, 18.01, "7.sol",
     kThroughSex},
    {"VIII in XI, a woman below 45", in_radix_house<solar_house8_in_radix_house_texts, 11>, viii_11_woman, age, 45, 44.99, "7.sol",
     kThroughSex},
    {"VIII in VIII, block 1.2 above 30", in_radix_house<solar_house8_in_radix_house_texts, 8>, viii_8, age, 30, 30.01,
     "7.sol", kAfterSolitude},
    {"VIII in VIII, block 1.2 below 50", in_radix_house<solar_house8_in_radix_house_texts, 8>, viii_8, age, 50, 49.99,
     "7.sol", kAfterSolitude},
    {"VIII in XII, block 1 above 17", in_radix_house<solar_house8_in_radix_house_texts, 12>, viii_12, age, 17, 17.01, "7.sol",
     kPartnerCares},
    {"XI in IV, natal affliction of Mercury above 10.5", in_radix_house<solar_house11_in_radix_house_texts, 4>, xi_4_aged_30,
     [](Session& s, double v) { s.natal.afflicting_sum[kMercury] = v; }, 10.5, 10.51, "7.sol", kBreakUp},
    {"XI in IV, transit affliction of the ruler of solar VII above 8", in_radix_house<solar_house11_in_radix_house_texts, 4>,
     xi_4_aged_30, [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kSaturn] = v; }, 8, 8.01,
     "7.sol", kBreakUp},
    {"XI in XI, block 1 above an aphetic Uranus of 45", in_radix_house<solar_house11_in_radix_house_texts, 11>, xi_11,
     [](Session& s, double v) { s.aphetic_status[kUranus] = v; }, 45, 45.01, "9.sol", kStudy},
    {"XI in XII, rule 4, Mercury's transit affliction above 1", in_radix_house<solar_house11_in_radix_house_texts, 12>, xi_12_first,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kMercury] = v; }, 1, 1.01, "1.sol",
     kUnease},
    {"XI in XII, rule 4, Mercury's transit affliction below 2", in_radix_house<solar_house11_in_radix_house_texts, 12>, xi_12_first,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kMercury] = v; }, 2, 1.99, "1.sol",
     kUnease},
    {"XI in XII, rule 4, Mars's tense points above 0", in_radix_house<solar_house11_in_radix_house_texts, 12>, xi_12_second,
     [](Session& s, double v) { s.forecast.transit_tense_points[kMars] = v; }, 0, 0.01, "1.sol", kUnease},
    {"XI in XII, rule 4, Mars's tense points below 1", in_radix_house<solar_house11_in_radix_house_texts, 12>, xi_12_second,
     [](Session& s, double v) { s.forecast.transit_tense_points[kMars] = v; }, 1, 0.99, "1.sol", kUnease},
    {"XI in XII, rule 4, Mars's transit affliction below 3", in_radix_house<solar_house11_in_radix_house_texts, 12>, xi_12_second,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kMars] = v; }, 3, 2.99, "1.sol",
     kUnease},
    {"XII in XI above 19", in_radix_house<solar_house12_in_radix_house_texts, 11>, xii_11, age, 19, 19.01, "7.sol", kAdultery},
    {"XII in XI below 45", in_radix_house<solar_house12_in_radix_house_texts, 11>, xii_11, age, 45, 44.99, "7.sol", kAdultery},
    {"V in I, rule 3 above 18", in_radix_house<solar_house5_in_radix_house_texts, 1>, v_1, age, 18, 18.01, "7.sol", kLoveAffairs},
    {"V in I, rule 3 below 45", in_radix_house<solar_house5_in_radix_house_texts, 1>, v_1, age, 45, 44.99, "7.sol", kLoveAffairs},
    {"VI in I, rule 2 above 19", in_radix_house<solar_house6_in_radix_house_texts, 1>, vi_1_medicine, age, 19, 19.01,
     "1.sol", kMedicine},
    {"VI in I, rule 4 above 20", in_radix_house<solar_house6_in_radix_house_texts, 1>, vi_1_enterprise, age, 20, 20.01,
     "1.sol", kEnterprise},
    {"V in VII, rule 4 above 16.9", in_radix_house<solar_house5_in_radix_house_texts, 7>, v_7_union, age, 16.9, 16.91,
     "7.sol", kUnion},
    {"V in VII, rule 8: the profession significance of Venus above 0",
     in_radix_house<solar_house5_in_radix_house_texts, 7>, v_7_artists,
     [](Session& s, double v) { s.profession_significance[kVenus] = v; }, 0, 0.01, "1.sol", kArtists},
};

// The empty class gives this table a suite name of its own, while the checking stays in the shared
// base.
class SolarCuspTextBounds : public SolarTextBoundsFixture {};

// GoogleTest builds a new fixture object for each row, so a failure points to a single bound.
TEST_P(SolarCuspTextBounds, NoLineAtTheBoundTheLineJustPastIt) { expect_bound(); }

// A new row in the table becomes a test without any change here. GoogleTest requires the names
// from bound_name to be unique and limited to letters, digits and underscores, although the row
// titles contain spaces and commas.
INSTANTIATE_TEST_SUITE_P(Rules, SolarCuspTextBounds, ::testing::ValuesIn(kCuspCases), bound_name);

}  // namespace
