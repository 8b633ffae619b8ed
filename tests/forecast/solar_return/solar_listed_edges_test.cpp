// The solar-return texts at the bounds their readings turn on that the other
// bounds tests leave open: the ages and the solar karma and aphetic status of the
// solar conjunctions, the retrograde Venus of solar house VII, the ages of the solar
// Descendant in natal houses X and XI and of the solar VI cusp in natal houses I,
// IV and VII, of the solar VIII cusp in VIII, the V cusp in VII and the MC in X,
// the XII cusp in I, the closing block of the solar Sun's conjunctions and the
// fractional thresholds of the solar Moon's rows. Each with its value at the
// bound (no line) and just past it (the line).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "forecast/solar_return/solar_cusp_texts.h"
#include "forecast/solar_return/solar_return_rules.h"
#include "forecast/solar_return/solar_return_texts.h"
#include "forecast/solar_return/solar_text_bounds.h"
#include "reading/forecast_lines.h"

namespace {


// The routine of a solar conjunction with partner P.
template <void (*Routine)(Session&), int P>
void with_partner(Session& s) {
    s.forecast.solar_return_texts.conjunction_partner_index = P;
    Routine(s);
}

// Solar Mars on natal Saturn: both solar karmas above 0.
void mars_natal_saturn(Session& s) {
    s.forecast.solar_karmic_status[kMars] = 1;
    s.forecast.solar_karmic_status[kSaturn] = 1;
}
const char* const kRegardless = "Вы действуете, не считаясь с трудностями и препятствиями.";

// Solar Mars on solar Jupiter, rule 3.
void mars_jupiter_record(Session& s) {
    s.planet_state[kJupiter] = "DOB";
    s.forecast.solar_to_natal_state[kMars] = "DOB";
    s.forecast.solar_to_natal_state[kPluto] = "DOB";
    s.aphetic_status[kMars] = 71;
    s.aphetic_status[kPluto] = 66;
    s.forecast.solar_to_natal_support_sum[kMars] = 10;
}
const char* const kRecord =
    "Дается возможность совершить благородный поступок или установить личный рекорд, блестяще "
    "завершив задуманное.";
void nothing_else(Session&) {}
const char* const kGreatEffort = "Большое усилие, которое увенчается большим успехом.";

// Venus in solar house VII, block 8 (a retrograde natal Venus), then 8.2 (8.1
// fails: it needs an afflicted Venus).
void venus_7_late_marriage(Session& s) {
    s.natal.retrograde_flags[kVenus] = true;
    s.forecast.person_age_years = 30;
    s.forecast.transit_to_natal_affliction_sum[kVenus] = 8;
    s.forecast.solar_to_natal_affliction_sum[kSaturn] = 20;
    s.natal.supporting_sum[kVenus] = 9;
    s.planet_state[kVenus] = "DOB";
}
// Venus finds its solar house by itself: cusps 30 degrees apart from 10 Aries,
// Venus in the middle of house VII.
void venus_in_7(Session& s) {
    for (int h = 1; h <= 12; ++h) s.solar_cusps[h] = 10 + 30 * (h - 1);
    s.solar_cusps[13] = s.solar_cusps[1];
    s.solar_positions[kVenus] = 205;
    venus_in_solar_house_texts(s);
}
const char* const kLateMarriage = "Брак будет заключен немного позже желаемого Вами срока.";

// Descendant in natal house X, block 5, then 5.1 by its second alternative.
void dsc_10_partners(Session& s) {
    s.forecast.person_age_years = 30;
    s.forecast.solar_cusp_ruler[7] = kMars;
    s.forecast.solar_point_state[kMars] = "DOB";
    s.forecast.solar_point_state[kPluto] = "DOB";
    s.natal.natal_cusp_ruler[7] = kMars;
    s.natal.afflicting_sum[kMars] = 7;
}
const char* const kPartnersMatter = "Отношения с партнерами, возможность упрочения связи очень важны для Вас в этом году.";

// Descendant in natal house X, block 6, 6.1 by a well placed Venus, 6.1.1 by its
// third alternative, then 6.1.1.1 by its third.
void dsc_10_marriage(Session& s) {
    s.forecast.person_age_years = 30;
    s.natal.natal_cusp_ruler[7] = kVenus;
    s.natal.supporting_sum[kVenus] = 3;
    s.planet_state[kVenus] = "DOB";
    s.planet_state[kMoon] = "DOB";
    s.forecast.solar_karmic_status[kVenus] = 1;
    s.natal.life_score_marriage = 1;
    s.forecast.transit_to_natal_state[kVenus] = "DOB";
}
const char* const kMarriageYear = "Год заключения брака (если Вы не в браке).";

// Descendant in natal house XI, its single rule.
void dsc_11(Session& s) {
    s.forecast.person_age_years = 30;
    s.natal.life_score_children = 1;
    s.natal.natal_cusp_ruler[5] = kJupiter;
    s.natal.supporting_sum[kJupiter] = 8;
    s.karmic_status[kJupiter] = 2;
    s.aphetic_status[kJupiter] = 41;
    s.planet_state[kJupiter] = "DOB";
    s.planet_state[kVenus] = "DOB";
    s.natal.supporting_sum[kSun] = 6;
    s.forecast.solar_to_natal_state[kVenus] = "DOB";
}

// Cusp VI in natal house I, rule 1.
void vi_1_job(Session& s) {
    s.forecast.person_age_years = 30;
    s.forecast.solar_aphetic_status[kMars] = 66;
    s.aphetic_status[kPluto] = 76;
    s.forecast.solar_karmic_status[kSaturn] = 5;
    s.natal.cross_mutable_weight = 3;
    s.natal.cross_fixed_weight = 4;
    s.forecast.transit_to_natal_support_sum[kMars] = 9;
}
const char* const kJob = "Поступление на работу благодаря личным усилиям.";

// Cusp VI in natal house I, rule 3.
void vi_1_subordinate(Session& s) {
    s.forecast.person_age_years = 30;
    s.forecast.transit_to_natal_affliction_sum[kSaturn] = 9;
    s.forecast.solar_tense_strength_plain[kSun] = 1;
    s.forecast.solar_tense_strength_plain[kJupiter] = 1;
    s.forecast.solar_to_natal_affliction_total = 1;
    s.natal.element_water_weight = 1;
}
const char* const kSubordinate =
    "В этом году Вы занимаете подчиненное положение, ниже, чем то, на которое, по Вашему "
    "мнению, можете рассчитывать.";

// Cusp VI in natal house IV, rule 7.
void vi_4_family_work(Session& s) {
    s.forecast.person_age_years = 30;
    s.forecast.solar_aphetic_status[kSaturn] = 80;
    s.forecast.solar_aphetic_status[kMars] = 80;
    s.forecast.solar_aphetic_status[kMoon] = 76;
}
const char* const kFamilyWork = "Работа, в которой может принять участие супруг или член семьи.";

// Cusp VI in natal house VII, the single rule by its first alternative (the second
// fails on the solar karma of Jupiter).
void vi_7_public(Session& s) {
    s.forecast.person_age_years = 30;
    s.aphetic_status[kMoon] = 81;
    s.forecast.transit_to_natal_support_sum[kJupiter] = 6;
    s.forecast.transit_to_natal_support_sum[kVenus] = 3;
    s.forecast.solar_to_natal_state[kVenus] = "DOB";
    s.forecast.solar_karmic_status[kVenus] = 5;
    s.forecast.solar_aphetic_status[kSun] = 86;
}
const char* const kPublicWork = "Работа на публике - в сфере обслуживания, консультативная деятельность.";

// Moon in solar house I, block 11, 11.1 by its first alternative, then 11.1.1.
void moon_1_arts(Session& s) {
    s.forecast.transit_to_natal_support_sum[kNeptune] = 4;
    s.forecast.transit_to_natal_support_sum[kVenus] = 3;
    s.natal.supporting_sum[kNeptune] = 8;
    s.forecast.solar_aphetic_status[kNeptune] = 51;
    s.aphetic_status[kVenus] = 86;
    s.forecast.solar_karmic_status[kNeptune] = 5;
    s.aphetic_status[kUranus] = 46;
    s.forecast.solar_to_natal_support_sum[kVenus] = 2;
    s.forecast.solar_support_sum[kVenus] = 1;
}
const char* const kArts = "Успешное проявление артистических или мистических способностей.";

// Moon in solar house V, block 13 by a Moon-Venus separation of 160, then 13.1.
void moon_5_loose_ties(Session& s) {
    s.forecast.solar_separation_matrix[kMoon][kVenus] = 160;
    s.forecast.solar_karmic_status[kVenus] = -7;
    s.forecast.transit_to_natal_affliction_sum[kUranus] = 10;
}
const char* const kLooseTies = "Hеустойчивые чувственные связи. Опасность осложнений, вызванных какой-то дурной связью.";

// Moon in solar house VI, block 19 by a Moon-Uranus trine, 19.1, then 19.1.1.
void moon_6_esoterics(Session& s) {
    s.forecast.solar_separation_matrix[kMoon][kUranus] = 120;
    s.aphetic_status[kUranus] = 56;
    s.forecast.solar_karmic_status[kUranus] = 1;
    s.aphetic_status[kNeptune] = 51;
    s.forecast.transit_to_natal_support_sum[kUranus] = 5;
    s.natal.supporting_sum[kMercury] = 6;
}
const char* const kEsoterics = "Занятия эзотерикой.";

// Moon in solar house VI, rule 22.
void moon_6_public(Session& s) {
    s.forecast.solar_to_natal_support_sum[kJupiter] = 1;
    s.forecast.solar_aphetic_status[kMoon] = 61;
    s.forecast.solar_karmic_status[kJupiter] = 3;
}
const char* const kPublicLabour = "Работа с публикой, массами или общественная деятельность. Труд на виду.";

// Moon in solar house VII, block 8, 8.1 and 8.1.1 by their first alternatives,
// then 8.1.1.1 by its second (a solar Moon-natal Mercury trine).
void moon_7_learned_wife(Session& s) {
    s.forecast.person_age_years = 30;
    s.forecast.transit_to_natal_state[kSun] = "DOB";
    s.forecast.transit_to_natal_support_sum[kVenus] = 9;
    s.aphetic_status[kMoon] = 81;
    s.natal.natal_cusp_ruler[7] = kMars;
    s.forecast.solar_to_natal_state[kMars] = "DOB";
    s.natal.supporting_sum[kVenus] = 3;
    s.forecast.solar_to_natal_support_sum[kMoon] = 10;
    s.forecast.solar_natal_separation_table[kMoon][kMercury] = 120;
    s.forecast.solar_karmic_status[kMars] = 2;
    s.aphetic_status[kMercury] = 71;
}
const char* const kLearnedWife =
    "Bступление в брак или сексуальная связь с женщиной, имеющей литературное или научное "
    "образование.";

// Cusp VIII in natal house VIII, block 1, then 1.5 by its first alternative (no
// age term of its own).
void viii_8_rethinking(Session& s) {
    s.forecast.transit_to_natal_support_sum[kMars] = 5;
    s.forecast.solar_aphetic_status[kMars] = 71;
    s.forecast.solar_support_sum[kVenus] = 5;
    s.forecast.solar_aphetic_status[kVenus] = 71;
}
const char* const kRethinking = "Переосмысление роли секса в Вашей жизни.";

// Cusp V in natal house VII, rules 5 (a man) and 6 (a woman) by their third
// alternative.
void v_7_grudge(Session& s) {
    s.forecast.transit_to_natal_affliction_sum[kVenus] = 9;
    s.forecast.solar_tense_strength_plain[kVenus] = 2;
    s.forecast.solar_karmic_status[kVenus] = -5;
    s.forecast.solar_karmic_status[kMoon] = -4;
}
void v_7_grudge_man(Session& s) {
    s.person_sex = 1;
    v_7_grudge(s);
}
void v_7_grudge_woman(Session& s) {
    s.person_sex = 2;
    v_7_grudge(s);
}
const char* const kGrudgeOnHer = "Oбидa на любимую женщину.";
const char* const kGrudgeOnHim = "Oбидa на любимого мужчину.";

// MC in natal house X, rule 4 by its second alternative.
void mc_10_life_goal(Session& s) {
    s.forecast.solar_to_natal_support_total = 1;
    s.natal.natal_cusp_ruler[10] = kSun;
    s.forecast.solar_aphetic_status[kSun] = 61;
}
const char* const kLifeGoal =
    "Cобытия в этом году приближают Вас к жизненной цели в том ключе, в каком Вы ее "
    "понимаете для себя.";

// Solar Mars on natal Jupiter, block 2 (an age window alone), then 2.1 always.
const char* const kWiderField = "Активность года направлена на изменение или расширение сферы деятельности.";

// Solar Moon on solar Venus, block 3, then 3.1 (its own age window is wider).
void moon_venus_hard_love(Session& s) {
    s.karmic_status[kMoon] = -5;
    s.forecast.transit_to_natal_affliction_sum[kVenus] = 8;
    s.forecast.solar_to_natal_affliction_sum[kSun] = 6;
    s.natal.afflicting_sum[kMoon] = 6;
    s.natal.afflicting_sum[kVenus] = 1;
}
const char* const kHardLove = "Трудности в восприятии любимого человека.";

// Solar Venus on solar Mars, blocks 1 and 1.2, then 1.2.1 by its first
// alternative: solar Venus inside solar house IV.
void venus_mars_suppressed(Session& s) {
    s.solar_cusps[4] = 90;
    s.solar_cusps[5] = 120;
    s.solar_positions[kVenus] = 100;
    s.karmic_status[kMars] = 1;
    s.forecast.solar_karmic_status[kMars] = 1;
    s.aphetic_status[kMars] = 56;
}
const char* const kSuppressed = "Подавляемая повышенная сексуальность.";

// The closing block after the solar Sun's conjunctions: rule 4 by its first
// clause (transit Saturn in Gemini) or its second (in Sagittarius), rule 2 by its
// second (in Libra), each on the separation of solar Mars from natal Saturn.
void closing_crisis_gemini(Session& s) {
    s.transit_positions[kSaturn] = 65;
    s.forecast.transit_to_natal_state[kPluto] = "POR";
}
void closing_crisis_sagittarius(Session& s) {
    s.transit_positions[kSaturn] = 245;
    s.forecast.solar_to_natal_state[kMercury] = "POR";
    s.planet_state[kPluto] = "POR";
}
void closing_family_libra(Session& s) {
    s.transit_positions[kSaturn] = 195;
    s.forecast.solar_to_natal_state[kUranus] = "POR";
    s.planet_state[kUranus] = "POR";
}
void set_mars_saturn(Session& s, double v) { s.forecast.solar_natal_separation_table[kMars][kSaturn] = v; }
const char* const kCrisis = "Mоральный кризис и возможность осложнений с окружением";
const char* const kFamilyCares = "Большие заботы, угроза распада семьи или разрыва связей.";

// Cusp XII in natal house I, block 1, then 1.1 by its second alternative.
void xii_1_sorrows(Session& s) {
    s.forecast.solar_affliction_sum[kSaturn] = 3;
    s.malefic_points[kSaturn] = 5;
    s.forecast.solar_karmic_status[kSaturn] = -4;
    s.forecast.solar_point_state[kSaturn] = "POR";
    s.forecast.solar_point_state[kPluto] = "POR";
    s.karmic_status[kSaturn] = -1;
    s.forecast.transit_to_natal_affliction_sum[kVenus] = 9;
    s.forecast.transit_to_natal_affliction_sum[kSaturn] = 14;
}
const char* const kSorrows =
    "Год чреват разочарованиями, психическими травмами, горестями в общечеловеческом и "
    "эмоциональном смысле.";

constexpr auto xii_in_1 = in_radix_house<solar_house12_in_radix_house_texts, 1>;
constexpr auto mars_on_natal_jupiter = with_partner<solar_mars_natal_conjunction_texts, kJupiter>;
constexpr auto moon_on_venus = with_partner<solar_moon_solar_conjunction_texts, kVenus>;
constexpr auto venus_on_mars = with_partner<solar_venus_solar_conjunction_texts, kMars>;
constexpr auto viii_in_8 = in_radix_house<solar_house8_in_radix_house_texts, 8>;
constexpr auto v_in_7 = in_radix_house<solar_house5_in_radix_house_texts, 7>;
constexpr auto mc_in_10 = in_radix_house<solar_mc_in_radix_house_texts, 10>;
// Moon in solar house II, block 4 (every separation it reads far from its
// windows), then 4.1.
void moon_2_rash(Session& s) {
    for (int p : {kMars, kSaturn, kUranus, kPluto}) s.forecast.solar_separation_matrix[kMoon][p] = 100;
    s.forecast.solar_karmic_status[kVenus] = -1;
    s.planet_state[kMoon] = "POR";
    s.planet_state[kMercury] = "POR";
    s.forecast.solar_to_natal_affliction_sum[kMars] = 1;
    s.forecast.solar_to_natal_affliction_sum[kPluto] = 7;
}
const char* const kRash = "Вы склонны совершать необдуманные поступки, заводить нежелательные связи.";
// The same with an afflicted solar Mars, whose conjunction opens the block.
void moon_2_rash_afflicted_mars(Session& s) {
    moon_2_rash(s);
    s.forecast.solar_point_state[kMars] = "POR";
}
template <int P>
void set_moon_to(Session& s, double v) {
    s.forecast.solar_separation_matrix[kMoon][P] = v;
}

constexpr auto moon_in_2 = in_solar_house<moon_in_solar_houses_1_5_texts, 2>;
constexpr auto moon_in_1 = in_solar_house<moon_in_solar_houses_1_5_texts, 1>;
constexpr auto moon_in_5 = in_solar_house<moon_in_solar_houses_1_5_texts, 5>;
constexpr auto moon_in_6 = in_solar_house<moon_in_solar_houses_6_7_texts, 6>;
constexpr auto moon_in_7 = in_solar_house<moon_in_solar_houses_6_7_texts, 7>;
constexpr auto mars_natal = with_partner<solar_mars_natal_conjunction_texts, kSaturn>;
constexpr auto mars_jupiter = with_partner<solar_mars_conjunction_texts, kJupiter>;
constexpr auto dsc_in_10 = in_radix_house<solar_dsc_in_radix_house_texts, 10>;
constexpr auto dsc_in_11 = in_radix_house<solar_dsc_in_radix_house_texts, 11>;
constexpr auto vi_in_1 = in_radix_house<solar_house6_in_radix_house_texts, 1>;
constexpr auto vi_in_4 = in_radix_house<solar_house6_in_radix_house_texts, 4>;
constexpr auto vi_in_7 = in_radix_house<solar_house6_in_radix_house_texts, 7>;

const SolarTextBound kCases[] = {
    {"Mars on natal Saturn: solar karma of Saturn above 0", mars_natal, mars_natal_saturn,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kSaturn] = v; }, 0, 0.01, "1.sol", kRegardless},
    {"Mars on natal Saturn: solar karma of Mars above 0", mars_natal, mars_natal_saturn,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kMars] = v; }, 0, 0.01, "1.sol", kRegardless},
    {"Mars on solar Jupiter, rule 3: aphetic Mars above 70", mars_jupiter, mars_jupiter_record,
     [](Session& s, double v) { s.aphetic_status[kMars] = v; }, 70, 70.01, "1.sol", kRecord},
    {"Mars on solar Jupiter, rule 10: solar aphetic Mars above 60", mars_jupiter, nothing_else,
     [](Session& s, double v) { s.forecast.solar_aphetic_status[kMars] = v; }, 60, 60.01, "1.sol", kGreatEffort},
    {"Venus VII, rule 8.2 needs a retrograde Venus", venus_in_7, venus_7_late_marriage,
     [](Session& s, double v) { s.natal.retrograde_flags[kVenus] = v != 0; }, 0, 1, "7.sol", kLateMarriage},
    {"Venus VII, rule 8.2 above 18", venus_in_7, venus_7_late_marriage, age, 18, 18.01, "7.sol", kLateMarriage},
    {"Venus VII, rule 8.2 below 49", venus_in_7, venus_7_late_marriage, age, 49, 48.99, "7.sol", kLateMarriage},
    {"DSC X, block 5 above 16.9", dsc_in_10, dsc_10_partners, age, 16.9, 16.91, "7.sol", kPartnersMatter},
    {"DSC X, block 5 below 57", dsc_in_10, dsc_10_partners, age, 57, 56.99, "7.sol", kPartnersMatter},
    {"DSC X, block 6 above 16.9", dsc_in_10, dsc_10_marriage, age, 16.9, 16.91, "7.sol", kMarriageYear},
    {"DSC X, block 6 below 53", dsc_in_10, dsc_10_marriage, age, 53, 52.99, "7.sol", kMarriageYear},
    {"DSC XI above 20", dsc_in_11, dsc_11, age, 20, 20.01, "7.sol", forecast_lines::kBirthOfAChild},
    {"DSC XI below 35", dsc_in_11, dsc_11, age, 35, 34.99, "7.sol", forecast_lines::kBirthOfAChild},
    {"VI in I, rule 1 above 20", vi_in_1, vi_1_job, age, 20, 20.01, "1.sol", kJob},
    {"VI in I, rule 1 below 58", vi_in_1, vi_1_job, age, 58, 57.99, "1.sol", kJob},
    {"VI in I, rule 3 above 19", vi_in_1, vi_1_subordinate, age, 19, 19.01, "1.sol", kSubordinate},
    {"VI in I, rule 3 below 57", vi_in_1, vi_1_subordinate, age, 57, 56.99, "1.sol", kSubordinate},
    {"VI in IV, rule 7 above 17", vi_in_4, vi_4_family_work, age, 17, 17.01, "1.sol", kFamilyWork},
    {"VI in VII above 25", vi_in_7, vi_7_public, age, 25, 25.01, "1.sol", kPublicWork},
    // The natal karmas are compared by their size or below a negative bound.
    {"Moon I, rule 11.1: natal karma of Neptune beyond 0.2 either way", moon_in_1, moon_1_arts,
     [](Session& s, double v) { s.karmic_status[kNeptune] = v; }, -0.2, -0.25, "9.sol", kArts},
    {"Moon V, rule 13.1: natal karma of Venus below -1.4", moon_in_5, moon_5_loose_ties,
     [](Session& s, double v) { s.karmic_status[kVenus] = v; }, -1.4, -1.5, "7.sol", kLooseTies},
    {"Moon VI, rule 19.1.1: transit support of Uranus above 4.5", moon_in_6, moon_6_esoterics,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kUranus] = v; }, 4.5, 4.51, "9.sol", kEsoterics},
    {"Moon VI, rule 22: natal karma of Jupiter beyond 4.5 either way", moon_in_6, moon_6_public,
     [](Session& s, double v) { s.karmic_status[kJupiter] = v; }, -4.5, -4.51, "1.sol", kPublicLabour},
    {"Moon VII, rule 8.1.1.1: solar karma of Mars above 1.5", moon_in_7, moon_7_learned_wife,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kMars] = v; }, 1.5, 1.51, "7.sol", kLearnedWife},
    {"VIII in VIII, block 1 above 16", viii_in_8, viii_8_rethinking, age, 16, 16.01, "7.sol", kRethinking},
    {"VIII in VIII, block 1 below 58", viii_in_8, viii_8_rethinking, age, 58, 57.99, "7.sol", kRethinking},
    {"V in VII, rule 5: a man above 18", v_in_7, v_7_grudge_man, age, 18, 18.01, "7.sol", kGrudgeOnHer},
    {"V in VII, rule 5: a man below 57", v_in_7, v_7_grudge_man, age, 57, 56.99, "7.sol", kGrudgeOnHer},
    {"V in VII, rule 6: a woman above 17", v_in_7, v_7_grudge_woman, age, 17, 17.01, "7.sol", kGrudgeOnHim},
    {"V in VII, rule 6: a woman below 57", v_in_7, v_7_grudge_woman, age, 57, 56.99, "7.sol", kGrudgeOnHim},
    {"MC in X, rule 4 above 9", mc_in_10, mc_10_life_goal, age, 9, 9.01, "9.sol", kLifeGoal},
    {"Mars on natal Jupiter, block 2 above 19", mars_on_natal_jupiter, nothing_else, age, 19, 19.01, "1.sol",
     kWiderField},
    {"Mars on natal Jupiter, block 2 below 58", mars_on_natal_jupiter, nothing_else, age, 58, 57.99, "1.sol",
     kWiderField},
    {"Moon on solar Venus, block 3 above 17", moon_on_venus, moon_venus_hard_love, age, 17, 17.01, "7.sol", kHardLove},
    {"Moon on solar Venus, block 3 below 57", moon_on_venus, moon_venus_hard_love, age, 57, 56.99, "7.sol", kHardLove},
    {"Venus on solar Mars, block 1.2 below 45", venus_on_mars, venus_mars_suppressed, age, 45, 44.99, "7.sol",
     kSuppressed},
    {"Closing rule 4, Saturn in Gemini: Mars and Saturn above 176", solar_sun_closing_texts, closing_crisis_gemini,
     set_mars_saturn, 176, 176.01, "7.sol", kCrisis},
    {"Closing rule 4, Saturn in Sagittarius: above 177", solar_sun_closing_texts, closing_crisis_sagittarius,
     set_mars_saturn, 177, 177.01, "7.sol", kCrisis},
    {"Closing rule 2, Saturn in Libra: above 177", solar_sun_closing_texts, closing_family_libra, set_mars_saturn, 177,
     177.01, "7.sol", kFamilyCares},
    {"XII in I, rule 1.1: the solar affliction total above 55", xii_in_1, xii_1_sorrows,
     [](Session& s, double v) { s.forecast.solar_to_natal_affliction_total = v; }, 55, 55.01, "7.sol", kSorrows},
    {"Moon II, block 4: the Moon's opposition to Pluto above 177", moon_in_2, moon_2_rash,
     [](Session& s, double v) { s.forecast.solar_separation_matrix[kMoon][kPluto] = v; }, 177, 177.01, "7.sol", kRash},
    {"Moon II, block 4: the Moon's opposition to Mars above 176", moon_in_2, moon_2_rash,
     [](Session& s, double v) { s.forecast.solar_separation_matrix[kMoon][kMars] = v; }, 176, 176.01, "7.sol", kRash},
    {"Moon II, block 4: the Moon on an afflicted Mars below 5", moon_in_2, moon_2_rash_afflicted_mars,
     set_moon_to<kMars>, 5, 4.99, "7.sol", kRash},
    {"Moon II, block 4: the Moon on Saturn below 5", moon_in_2, moon_2_rash, set_moon_to<kSaturn>, 5, 4.99, "7.sol",
     kRash},
    {"Moon II, block 4: the Moon on Uranus below 5", moon_in_2, moon_2_rash, set_moon_to<kUranus>, 5, 4.99, "7.sol",
     kRash},
    {"Moon II, block 4: the Moon on Pluto below 5", moon_in_2, moon_2_rash, set_moon_to<kPluto>, 5, 4.99, "7.sol",
     kRash},
};

class SolarListedEdges : public SolarTextBoundsFixture {};

TEST_P(SolarListedEdges, NoLineAtTheBoundTheLineJustPastIt) { expect_bound(); }

INSTANTIATE_TEST_SUITE_P(Rules, SolarListedEdges, ::testing::ValuesIn(kCases), bound_name);

}  // namespace

namespace {

// The orbs of the solar Jupiter, Saturn and Uranus scans against the birth chart
// and the solar Neptune: a distance exactly at the orb takes the partner (its
// heading is written), one a hundredth beyond does not; a distance is folded
// across 0 Aries.
class SolarOuterOrbs : public SessionFixture {
protected:
    SolarOuterOrbs() { s.forecast_mode = 1; }
};

TEST_F(SolarOuterOrbs, AtTheOrbTakenBeyondItNot) {
    struct Case {
        int mover;
        double mover_at;
        int partner;
        bool natal;
        double partner_at;
        const char* heading;
        bool taken;
    };
    const char* const kJupiterSun = "  СОЕДИНЕНИЕ ЮПИТЕРА СОЛЯРА С СОЛНЦЕМ РАДИКСА";
    const char* const kSaturnSun = "   СОЕДИНЕНИЕ САТУРНА СОЛЯРА С СОЛНЦЕМ РАДИКСА";
    const char* const kUranusNeptune = "   УРАН СОЛЯРА В СОЕДИНЕНИИ С НЕПТУНОМ СОЛЯРА";
    const Case cases[] = {
        {kJupiter, 120, kSun, true, 123, kJupiterSun, true},
        {kJupiter, 120, kSun, true, 123.01, kJupiterSun, false},
        {kJupiter, 359, kSun, true, 1, kJupiterSun, true},
        {kSaturn, 120, kSun, true, 124, kSaturnSun, true},
        {kSaturn, 120, kSun, true, 124.01, kSaturnSun, false},
        {kUranus, 120, kNeptune, false, 123, kUranusNeptune, true},
        {kUranus, 120, kNeptune, false, 123.01, kUranusNeptune, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        forget_solar_channels(s);
        s.solar_positions = {};
        s.natal_positions = {};
        s.solar_positions[c.mover] = c.mover_at;
        (c.natal ? s.natal_positions : s.solar_positions)[c.partner] = c.partner_at;
        solar_jupiter_saturn_to_radix_texts(s);
        bool written = false;
        for (const std::string& l : lines("statist_solar.txt")) written = written || l == c.heading;
        EXPECT_EQ(written, c.taken) << c.mover_at << " " << c.partner_at;
    }
}

}  // namespace
