// The solar MC in the natal houses at the bounds its readings turn on that a
// one-step change passed unnoticed: each with its value at the bound (no line)
// and just past it (the line).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "forecast/solar_return/solar_cusp_texts.h"
#include "forecast/solar_return/solar_text_bounds.h"

namespace {

// Natal house I, rule 1 by its first alternative (Saturn and Jupiter well placed,
// Mars ruling natal cusp X) or its second (Mars also the alcocoden).
void mc_1_goal(Session& s) {
    // Each amount clears its bound by one: karma of Mars -6 against 5 either way, its solar
    // support 2 against 1, solar karma of Jupiter 7 against 6. The karma is negative and its case
    // steps from -5 to -5.01, so the bound is tested on the negative side. The alcocoden and the
    // solar karma of Saturn stay unset, which keeps the second alternative from writing the same
    // text when a case shuts the first.
    s.forecast.solar_to_natal_state[kSaturn] = "DOB";
    s.natal.natal_cusp_ruler[10] = kMars;
    s.karmic_status[kMars] = -6;
    s.forecast.solar_to_natal_support_sum[kMars] = 2;
    s.forecast.solar_karmic_status[kJupiter] = 7;
    s.forecast.solar_to_natal_state[kJupiter] = "DOB";
}
// Reaches the same line without the states of Saturn and Jupiter that the first alternative needs,
// so the text can come by the second one alone. The amounts stand one above their bounds: 4 over 3
// for Saturn, 9 over 8 for Mars, 10 over 9 for Jupiter.
void mc_1_goal_alcocoden(Session& s) {
    s.natal.natal_cusp_ruler[10] = kMars;
    // Has to be the planet set as ruler of cusp X just above. The case puts Venus here for the
    // silent side and Mars for the speaking side, so the two fields must be changed together.
    s.natal.alcocoden_planet = kMars;
    s.forecast.solar_karmic_status[kSaturn] = 4;
    s.forecast.transit_to_natal_support_sum[kMars] = 9;
    s.forecast.transit_to_natal_support_sum[kJupiter] = 10;
}
// Both alternatives of rule 1 write this one text, so it cannot tell which of them fired. The
// separation comes from the setups, each of which leaves the other way shut.
const char* const kGoal =
    "Очень важный год, Вы явственно обретает жизненную цель, приближаетесь к ней вплотную. "
    "Много действий, направленных на обретение репутации и уважения со стороны начальства, "
    "становление карьеры, профессиональный рост.";

// Natal house I, rules 2, 3 and 4, Mars ruling natal cusp X.
void mc_1_ambition(Session& s) {
    // The ruler has to be named before the other amounts mean anything to the rule: the karma that
    // counts is that of whichever planet rules cusp X, here Mars. Karma is set to +7, while its
    // case steps from -6 to -6.01, so the positive side is exercised by the other cases of this
    // rule and the negative side by its own.
    s.natal.natal_cusp_ruler[10] = kMars;
    s.aphetic_status[kPluto] = 61;
    s.karmic_status[kMars] = 7;
    // The rule takes the support and the affliction of Pluto as one sum, 4 + 4 = 8 against a bound
    // of 7. The case moves only the affliction: 4 + 3 = 7 gives no line, 4 + 3.01 = 7.01 gives it.
    // Changing the support here would shift that bound and call for new case values.
    s.forecast.solar_to_natal_support_sum[kPluto] = 4;
    s.forecast.solar_to_natal_affliction_sum[kPluto] = 4;
}
const char* const kAmbition =
    "Значительно повышается Ваша амбициозность, властность, но также и активность на "
    "внешнем плане, инициативность, желание возвыситься над обстоятельствами.";
// The solar support total of 1 has to exceed the affliction total, which is left unset here and
// moved by its case: a tie at 1 is silent, 0.99 lets the line through. The other amounts are one
// above their bounds, with karma of Mars 7 over 6, natal support of Jupiter 10 over 9 and its
// solar support 9 over 8.
void mc_1_patrons(Session& s) {
    s.natal.natal_cusp_ruler[10] = kMars;
    s.forecast.solar_to_natal_support_total = 1;
    s.karmic_status[kMars] = 7;
    s.natal.supporting_sum[kJupiter] = 10;
    // No case moves this state, yet the rule is set up with it; the cases listed step through
    // amounts and leave the DOB and POR states as the setup gives them.
    s.planet_state[kVenus] = "DOB";
    s.forecast.solar_to_natal_support_sum[kJupiter] = 9;
}
const char* const kPatrons = "Bы обретаетe покровителей, защиту, деньги.";
// Also the base of both setups for rule 5, which call it first and then add their own fields. A
// change to the age or the states here therefore reaches the cases of rules 4 and 5 alike. The
// transit support total of 1 is measured against the affliction total, silent at 1 and written at
// 0.99.
void mc_1_conquests(Session& s) {
    s.forecast.solar_to_natal_state[kSaturn] = "DOB";
    s.forecast.solar_to_natal_state[kJupiter] = "DOB";
    s.forecast.person_age_years = 30;
    s.forecast.transit_to_natal_support_total = 1;
}
const char* const kConquests = "Некоторые профессиональные завоевания в выбранной сфере деятельности.";

// Natal house I, rule 5 by its first alternative (solar karmas, below 57) or its
// second (transit and solar supports, Mercury well placed), and rule 6.
void mc_1_new_direction(Session& s) {
    // Takes over age 30 from the conquests setup, which lies below the limit of 57 that this
    // alternative has. Solar karma of Jupiter is 5 over 4, that of Mars 4 over 3, and transit
    // support of Jupiter 6 over 5. Transit support of Mars and the state of Mercury stay unset, so
    // the second alternative cannot supply the text when one of these falls to its bound.
    mc_1_conquests(s);
    s.forecast.solar_karmic_status[kJupiter] = 5;
    s.natal.natal_cusp_ruler[10] = kMars;
    s.forecast.solar_karmic_status[kMars] = 4;
    s.forecast.transit_to_natal_support_sum[kJupiter] = 6;
}
// Shuts the first alternative twice over, by age and by transit support of Jupiter, and opens the
// second. Transit support of Mars is 9 over 8 and solar support of Jupiter 5 over 4.
void mc_1_new_direction_supports(Session& s) {
    mc_1_conquests(s);
    // Must come after the call above, which sets the age to 30. At 60 the first alternative,
    // limited to ages below 57, is out of reach; with the order reversed that limit would no
    // longer hold it back.
    s.forecast.person_age_years = 60;
    // Large enough to beat the transit affliction of Saturn, which the case sets to 1 and then
    // 0.99, and still far under the 5 that the first alternative asks of the same field.
    s.forecast.transit_to_natal_support_sum[kJupiter] = 1;
    s.natal.natal_cusp_ruler[10] = kMars;
    s.forecast.transit_to_natal_support_sum[kMars] = 9;
    s.forecast.solar_to_natal_support_sum[kJupiter] = 5;
    s.forecast.solar_to_natal_state[kMercury] = "DOB";
}
const char* const kNewDirection =
    "Hовое направление развития, избрание нового вида деятельности или создание "
    "собственного предприятия.";
// All three bounds belong to one planet, the ruler of cusp X: karma 5 over 4, aphetic status 66
// over 65, cosmic status 10 over 9. Naming another ruler without moving these amounts to it would
// leave the rule with nothing to read.
void mc_1_career_decision(Session& s) {
    s.natal.natal_cusp_ruler[10] = kMars;
    s.karmic_status[kMars] = 5;
    s.aphetic_status[kMars] = 66;
    s.cosmic_status[kMars] = 10;
}
const char* const kCareerDecision = "Вы принимаете решение, касающееся карьеры.";

// Natal house IV, rule 1 by its second alternative (Venus ruling natal cusp IV,
// Mars solar cusp IV), or, failing it, rule 2: a woman.
void mc_4_child_goal(Session& s) {
    // Age 30 lies inside the window of 18 to 41, whose two ends are excluded: 18 and 41 are
    // silent, 18.01 and 40.99 speak. Sex 2 is the woman of the rule. Mars, as ruler of solar cusp
    // IV, brings aphetic status 51 over 50, and Venus, as ruler of natal cusp IV, brings karma 4
    // over 3.
    s.forecast.person_age_years = 30;
    s.person_sex = 2;
    s.natal.natal_cusp_ruler[4] = kVenus;
    // Lies between two bounds: above the 5 that rule 1 needs, below the 8 that rule 2 needs. At 9
    // rule 2 would write the same text whenever a case shut rule 1, and the silent side of those
    // cases would fail.
    s.forecast.solar_to_natal_support_sum[kVenus] = 6;
    s.forecast.solar_cusp_ruler[4] = kMars;
    s.aphetic_status[kMars] = 51;
    s.karmic_status[kVenus] = 4;
}
// Leaves the ruler of solar cusp IV, its aphetic status and the karma of Venus unset, so rule 1
// fails and rule 2 can speak. This matters for the age case: at 40 rule 2 is already closed while
// rule 1 is still open up to 41, and only its other terms keep it silent.
void mc_4_child_goal_else(Session& s) {
    s.forecast.person_age_years = 30;
    s.person_sex = 2;
    s.natal.natal_cusp_ruler[4] = kVenus;
    // One above the bound of 8. It also satisfies the bound of 5 in rule 1, so rule 1 is held back
    // by the terms that are not set here.
    s.forecast.solar_to_natal_support_sum[kVenus] = 9;
}
const char* const kChildGoal = "Целью года может быть рождение ребенка или творческого замысла.";

// Natal house IV, rules 3, 4, 6 and 7, Venus ruling natal cusp IV and Mars solar
// cusp IV.
void mc_4_land(Session& s) {
    // Earth outweighs water by 2 to 1. The case raises water to 2, a tie and no line, then lowers
    // it to 1.99.
    s.natal.element_earth_weight = 2;
    s.natal.element_water_weight = 1;
    s.natal.natal_cusp_ruler[4] = kVenus;
    s.forecast.solar_cusp_ruler[4] = kMars;
    // The two rulers are judged by the sum of their aphetic statuses, 42 + 41 = 83 against 82. The
    // case moves Mars alone: 42 + 40 = 82 is silent, 42 + 40.01 = 82.01 writes the line.
    s.aphetic_status[kVenus] = 42;
    s.aphetic_status[kMars] = 41;
    // The cosmic statuses are added by size, without their signs: 5 + 4 = 9 against 8, where a
    // plain sum would give -1. With Venus kept at -5, Mars at 3 makes exactly 8 and no line, and
    // Mars at 3.01 makes 8.01. The opposite signs are what makes these cases notice a lost
    // absolute value.
    s.cosmic_status[kVenus] = -5;
    s.cosmic_status[kMars] = 4;
}
const char* const kLand = "Поднимаются вопросы, касающиеся земли, родителей или домашнего очага.";
// Spreads the rule over three planets. Jupiter gives solar aphetic status 61 over 60 and transit
// support 6 over 5; Mars, ruling solar cusp IV, gives natal support 6 over 5; Venus, ruling natal
// cusp IV, gives solar support 6 over 5. Swapping the two rulers would break it, since each is
// given only its own kind of support.
void mc_4_property(Session& s) {
    s.forecast.solar_aphetic_status[kJupiter] = 61;
    s.forecast.transit_to_natal_support_sum[kJupiter] = 6;
    s.forecast.solar_cusp_ruler[4] = kMars;
    s.natal.supporting_sum[kMars] = 6;
    s.forecast.transit_to_natal_state[kSaturn] = "DOB";
    s.natal.natal_cusp_ruler[4] = kVenus;
    s.forecast.solar_to_natal_support_sum[kVenus] = 6;
}
const char* const kProperty =
    "Удовлетворение некоторых имущественных амбиций, решение жилищного вопроса тем или "
    "иным образом, долгожданная покупка недвижимости или земельных владений.";
// Age 30 is under the limit of 40, which itself is excluded. Karma of Saturn is 5 over 4, karma of
// the Moon 6 over 5, aphetic Saturn 71 over 70.
void mc_4_parents(Session& s) {
    s.forecast.person_age_years = 30;
    s.forecast.solar_to_natal_state[kMoon] = "DOB";
    s.karmic_status[kSaturn] = 5;
    s.karmic_status[kMoon] = 6;
    s.aphetic_status[kSaturn] = 71;
    // Compared with another planet's amount, the natal affliction of Saturn, and not with a fixed
    // number. The case moves that affliction to 1 for the tie and to 0.99 for the line, so the two
    // values have to follow if this 1 is changed.
    s.cosmic_status[kMoon] = 1;
}
const char* const kParents = "Bажные свершения для Ваших родителей.";
// Venus is read twice, by natal aphetic status, 71 over 70, and by solar aphetic status, 66 over
// 65; the Moon is read by the natal one, 71 over 70. The two bounds for Venus differ, so the
// fields cannot share one value at the edge.
void mc_4_family(Session& s) {
    s.natal.natal_cusp_ruler[4] = kVenus;
    s.aphetic_status[kVenus] = 71;
    s.aphetic_status[kMoon] = 71;
    s.forecast.solar_aphetic_status[kVenus] = 66;
}
const char* const kFamily = "Важные события в семье.";

// Natal house V, rules 1 to 4, Mars ruling natal cusp V and Jupiter solar cusp V.
void mc_5_obstacles(Session& s) {
    // Sex 1 is the man of the rule; its case is silent at 2 and speaks at 1, the reverse of the
    // cases for women. Age 40 lies between the excluded ends 28 and 58. The ruler of natal cusp V,
    // the ruler of solar cusp V, Saturn and Venus all stand in POR.
    s.person_sex = 1;
    // Has to exceed the score for troubles with children, which is not set here. The case puts
    // this score at 0 and then at 0.01, so it depends on the troubles score of the starting
    // session being 0.
    s.natal.life_score_children = 1;
    s.planet_state[kSaturn] = "POR";
    s.natal.natal_cusp_ruler[5] = kMars;
    s.planet_state[kMars] = "POR";
    s.forecast.solar_to_natal_state[kVenus] = "POR";
    s.planet_state[kVenus] = "POR";
    s.forecast.person_age_years = 40;
    s.forecast.solar_to_natal_state[kMars] = "POR";
    s.forecast.solar_cusp_ruler[5] = kJupiter;
    s.forecast.solar_to_natal_state[kJupiter] = "POR";
}
const char* const kObstacles =
    "Препятствия в карьере от любовниц, детей, мешающих успеху, припоминание старых "
    "грехов.";
// Satisfies the lower bounds, transit support of Venus 5 over 4 and natal support of Venus 4 over
// 3, and an age between 18 and 57. The rule has ceilings too: tension of Mars under 1, affliction
// of the Moon under 4, tension of Uranus under 1.5. These fields are left unset, and their cases
// raise them to the ceiling for silence and just under it for the line.
void mc_5_satisfaction(Session& s) {
    s.forecast.transit_to_natal_support_sum[kVenus] = 5;
    s.forecast.solar_to_natal_state[kMoon] = "DOB";
    s.forecast.solar_to_natal_state[kMars] = "DOB";
    s.forecast.person_age_years = 30;
    s.natal.supporting_sum[kVenus] = 4;
    // The natal state of the Moon, a field apart from its solar-to-natal state set above; the
    // setup fills both.
    s.planet_state[kMoon] = "DOB";
}
const char* const kSatisfaction = "Год некоторого удовлетворения в любовных отношениях.";
// Goes by the second way of rule 3. The amounts are one above their bounds: solar support of
// Jupiter 12 over 11, benefic points of Venus 15 over 14, and its solar, natal and solar-to-natal
// supports 9 over 8, 9 over 8 and 7 over 6. The anareta is not set; its case names Venus for
// silence and Mars for the line, so the rule turns on which planet it is and not on an amount.
void mc_5_engagement(Session& s) {
    s.forecast.solar_cusp_ruler[5] = kJupiter;
    s.forecast.solar_support_sum[kJupiter] = 12;
    s.benefic_points[kVenus] = 15;
    s.forecast.solar_support_sum[kVenus] = 9;
    s.natal.supporting_sum[kVenus] = 9;
    s.forecast.solar_to_natal_support_sum[kVenus] = 7;
}
const char* const kEngagement = "Помолвка.";
// The rule wants one planet ruling both solar cusps V and X, and Jupiter is given both. The case
// hands cusp X to Saturn for the silent side and back to Jupiter for the speaking side. Age 30
// lies between the excluded ends 17 and 45.
void mc_5_promotion(Session& s) {
    s.person_sex = 2;
    s.forecast.solar_cusp_ruler[5] = kJupiter;
    s.forecast.solar_cusp_ruler[10] = kJupiter;
    // One over the bound of 5. The case for this field lowers Jupiter to 5 while Saturn keeps its
    // 6, which shows that the karma read is that of the ruler of cusp V.
    s.forecast.solar_karmic_status[kJupiter] = 6;
    s.forecast.solar_karmic_status[kSaturn] = 6;  // as strong, should Saturn rule cusp X
    s.forecast.solar_to_natal_state[kJupiter] = "DOB";
    s.forecast.person_age_years = 30;
    s.natal.natal_cusp_ruler[5] = kMars;
    s.forecast.solar_to_natal_state[kMars] = "DOB";
}
const char* const kPromotion = "Продвижение благодаря связям любимого человека или его положению.";

// Natal house V, rules 9a and 9b, Mars ruling natal cusp V, Jupiter solar cusp V
// and Mercury natal cusp XI.
void mc_5_society(Session& s) {
    // Measured against the solar karma of Saturn, which is unset here and put at 1 and 0.99 by its
    // case. Solar support of Venus is 9 over 8 and age 30 is over 24. Both rulers of cusp V stand
    // in DOB, where the setup for 9b puts them in POR.
    s.forecast.solar_karmic_status[kVenus] = 1;
    s.forecast.person_age_years = 30;
    s.natal.natal_cusp_ruler[5] = kMars;
    s.forecast.solar_to_natal_state[kMars] = "DOB";
    s.forecast.solar_cusp_ruler[5] = kJupiter;
    s.forecast.solar_to_natal_state[kJupiter] = "DOB";
    s.forecast.solar_to_natal_support_sum[kVenus] = 9;
}
const char* const kSociety = "Успехи в светской жизни.";
// The longest setup of house V. Afflictions of Venus are 9 over 8 by transit and 10 over 9 both by
// solar and natally, that of Mars is 10 over 9, and age 30 lies between 17 and 45, ends excluded.
void mc_5_collapse(Session& s) {
    s.person_sex = 2;
    s.natal.natal_cusp_ruler[11] = kMercury;
    // Read through the ruler of natal cusp XI, so it goes with the assignment of Mercury above.
    // The bound is 0 from below: at 0 there is no line, at -0.01 there is.
    s.forecast.solar_karmic_status[kMercury] = -1;
    // Counts by size: 2 without its sign against the 1 of Saturn. The case lifts Saturn to 2 for
    // the tie and lowers it to 1.99 for the line. A signed comparison would put -2 under both
    // values and lose the line.
    s.forecast.solar_karmic_status[kVenus] = -2;
    s.forecast.transit_to_natal_affliction_sum[kVenus] = 9;
    s.forecast.solar_karmic_status[kSaturn] = 1;
    s.forecast.solar_to_natal_affliction_sum[kMars] = 10;
    s.forecast.solar_to_natal_affliction_sum[kVenus] = 10;
    s.natal.afflicting_sum[kVenus] = 10;
    s.forecast.person_age_years = 30;
    s.natal.natal_cusp_ruler[5] = kMars;
    s.forecast.solar_to_natal_state[kMars] = "POR";
    s.forecast.solar_cusp_ruler[5] = kJupiter;
    s.forecast.solar_to_natal_state[kJupiter] = "POR";
}
const char* const kCollapse =
    "Kрах всех надежд и планов, препятствия из-за любовной связи, любовников и "
    "поклонников, скандалы в обществе.";

// Natal house VII, rules 3 and 4, Mars ruling natal cusp VII.
void mc_7_partner(Session& s) {
    // Marriage score 66 over 65 and solar aphetic status of the ruler of cusp VII 86 over 85, for
    // a woman of 30 in a window of 18 to 60 with both ends excluded.
    s.natal.life_score_marriage = 66;
    s.natal.natal_cusp_ruler[7] = kMars;
    s.forecast.solar_aphetic_status[kMars] = 86;
    s.person_sex = 2;
    s.forecast.person_age_years = 30;
}
const char* const kPartner = "Ваше положение зависит от состояния дел партнера.";
// Mostly states: Pluto and Venus by transit, Mercury, Jupiter and the ruler of cusp VII by solar.
// The amounts with cases are natal aphetic Venus, 86 over 85, and the age, between 19 and 58. Mars
// is set to DOB as ruler of cusp VII, so another ruler would need that state moved to it.
void mc_7_contracts(Session& s) {
    s.forecast.transit_to_natal_state[kPluto] = "DOB";
    s.forecast.transit_to_natal_state[kVenus] = "DOB";
    s.aphetic_status[kVenus] = 86;
    s.forecast.solar_to_natal_state[kMercury] = "DOB";
    s.forecast.person_age_years = 30;
    s.forecast.solar_to_natal_state[kJupiter] = "DOB";
    s.natal.natal_cusp_ruler[7] = kMars;
    s.forecast.solar_to_natal_state[kMars] = "DOB";
}
const char* const kContracts =
    "Удачные контакты с публикой, заключение выгодных контрактов, получение интересного "
    "предложения.";

// Natal house VII, rules 5, 6, 7, 9 and 10, the Sun ruling natal cusp X and Mars
// natal cusp VII.
void mc_7_career(Session& s) {
    // Has to beat the transit affliction of Saturn, unset here. The case brings that affliction to
    // 1, a tie without the line, then to 0.99.
    s.forecast.transit_to_natal_support_sum[kJupiter] = 1;
    // Saturn needs DOB in two fields, by transit here and by solar in the next line. They are
    // separate arrays, and setting one does not fill the other.
    s.forecast.transit_to_natal_state[kSaturn] = "DOB";
    s.forecast.solar_to_natal_state[kSaturn] = "DOB";
    s.forecast.person_age_years = 30;
    s.natal.natal_cusp_ruler[10] = kSun;
    s.forecast.solar_to_natal_state[kSun] = "DOB";
}
const char* const kCareer =
    "Благоприятствование профессиональному продвижению, карьерному росту, реализации "
    "жизненных и текущих задач.";
// Solar karma of Jupiter is 6 over 5, and age 30 lies between 23 and 65, ends excluded. The Sun is
// named ruler of cusp X and given its DOB state together, as in the career setup.
void mc_7_politics(Session& s) {
    s.forecast.solar_to_natal_state[kJupiter] = "DOB";
    s.forecast.person_age_years = 30;
    s.natal.natal_cusp_ruler[10] = kSun;
    s.forecast.solar_to_natal_state[kSun] = "DOB";
    s.forecast.solar_karmic_status[kJupiter] = 6;
}
const char* const kPolitics =
    "Год благоприятен для политической карьеры, популярности, но только благодаря связям с "
    "общественностью, открытости для общения.";
// The first way: a marriage score above the score for troubles, at an age between 18 and 60. The
// case steps the score from 0 to 0.01, which relies on the troubles score, unset here, being 0. A
// score of 1 is far from the 59 of the second way, so that way stays shut in the age cases.
void mc_7_influence(Session& s) {
    s.natal.life_score_marriage = 1;
    s.forecast.person_age_years = 30;
}
// The second way, for a score of 60 over 59 and natal support of Venus of 20 over 19. Age 70 is
// past the limit of 60 in the first way. Without that, the score would also satisfy the first way
// and the text would appear at the bounds of the second.
void mc_7_influence_late(Session& s) {
    s.forecast.person_age_years = 70;
    s.natal.life_score_marriage = 60;
    s.natal.supporting_sum[kVenus] = 20;
}
const char* const kInfluence =
    "Возрастает влияние других людей, в частности партнеров по бизнесу или супруга, на Вас, "
    "Ваши поступки и вид деятельности.";
// Serves two rules that write two lines. Rule 9 takes the tense points of the Sun, 6 over 5, the
// affliction of Mars, 3 over 2, the affliction and tense points of Uranus, 1 over 0 and 3 over 2,
// the tension of Pluto, 5 over 4, and an age between 18 and 58. The cases look for one text each,
// so both lines may be present at once.
void mc_7_divorce(Session& s) {
    s.natal.natal_cusp_ruler[10] = kSun;
    s.forecast.transit_tense_points[kSun] = 6;
    s.natal.natal_cusp_ruler[7] = kMars;
    s.forecast.solar_to_natal_affliction_sum[kMars] = 3;
    s.forecast.solar_to_natal_affliction_sum[kUranus] = 1;
    s.forecast.transit_tense_points[kUranus] = 3;
    s.forecast.solar_tense_strength_plain[kPluto] = 5;
    s.forecast.person_age_years = 30;
    // The cases of rule 10 move this field and the next, each from 9 to 9.01 while the other keeps
    // its 10. They look for the lawsuit text, whereas the cases that move the fields above look
    // for the divorce text.
    s.forecast.transit_to_natal_affliction_sum[kJupiter] = 10;
    s.forecast.solar_to_natal_affliction_sum[kJupiter] = 10;
}
const char* const kDivorce = "Изменение вследствие развода, разрыва связей.";
const char* const kLawsuit = "Процесс в суде.";

// Natal house VII, rule 11.
void mc_7_husband(Session& s) {
    // Solar karma of Venus, 1, against that of Saturn, which the case sets to 1 for the tie and
    // 0.99 for the line. The cases give this rule a lower age of 18 and list no upper one.
    s.forecast.solar_karmic_status[kVenus] = 1;
    s.person_sex = 2;
    s.forecast.person_age_years = 30;
}
const char* const kHusband = "Зависимость от изменений в делах мужа( партнера).";

// Natal house VIII, rules 1 to 4, Mars ruling natal cusp II.
void mc_8_contacts(Session& s) {
    // Transit support of Pluto is 6 over 5 and of Venus 7 over 6, aphetic Mars is 51 over 50, and
    // age 30 is over 16. Solar karma of Mercury, 1, is compared with Saturn's, which its case sets
    // to 1 and 0.99. The ruler of cusp II is not set for this rule.
    s.forecast.transit_to_natal_support_sum[kPluto] = 6;
    s.forecast.transit_to_natal_support_sum[kVenus] = 7;
    s.forecast.solar_karmic_status[kMercury] = 1;
    s.aphetic_status[kMars] = 51;
    s.forecast.person_age_years = 30;
}
const char* const kContacts = "Целью года будет установление новых контактов или возобновление старых.";
// Mixes help from Jupiter with pressure from Saturn: transit support 9 over 8, natal support 7
// over 6 and solar support 9 over 8 for the one, transit affliction 10 over 9 for the other. The
// affliction of Saturn is a lower bound here, so reducing it removes the line.
void mc_8_others_money(Session& s) {
    s.forecast.transit_to_natal_support_sum[kJupiter] = 9;
    s.forecast.transit_to_natal_affliction_sum[kSaturn] = 10;
    // Pairs with the transit state in the next line, which is given to Mars because Mars rules
    // cusp II.
    s.natal.natal_cusp_ruler[2] = kMars;
    s.forecast.transit_to_natal_state[kMars] = "DOB";
    s.natal.supporting_sum[kJupiter] = 7;
    s.forecast.solar_to_natal_support_sum[kJupiter] = 9;
    s.forecast.solar_to_natal_state[kPluto] = "DOB";
    s.forecast.solar_to_natal_state[kMercury] = "DOB";
}
const char* const kMcOthersMoney =
    "Получение денег от других людей, наследства, решение проблем с налоговыми, "
    "таможенными инспекциями, со штрафами, долгами, кредитами и другими финансовыми "
    "претензиями.";
// Amounts of strain throughout: phenomenal minus of Jupiter 9 over 8, natal affliction of Saturn 5
// over 4, solar affliction of Mercury 12 over 11. The tension of Pluto is 2 against a bound of
// 1.5, so its case steps from 1.5 to 1.51.
void mc_8_obligations(Session& s) {
    s.forecast.solar_phenomenal_aspects_minus[kJupiter] = 9;
    s.natal.afflicting_sum[kSaturn] = 5;
    s.forecast.solar_tense_strength_plain[kPluto] = 2;
    s.forecast.solar_to_natal_affliction_sum[kMercury] = 12;
    s.natal.natal_cusp_ruler[2] = kMars;
    // The bound is 0 from below, and the planet is the ruler of cusp II. At 0 there is no line, at
    // -0.01 there is.
    s.forecast.solar_karmic_status[kMars] = -1;
}
const char* const kObligations = "Заботы, связанные с денежными обязательствами.";
// Uranus is read by two aphetic statuses with different bounds, natal 46 over 45 and solar 56 over
// 55, and by solar support 9 over 8. Karma of Neptune is 4 over 3.
void mc_8_mysteries(Session& s) {
    s.karmic_status[kNeptune] = 4;
    // The natal support total must exceed the natal affliction total, unset here; the case sets
    // the affliction to 1 and then 0.99. Other rules of this house compare the solar totals, which
    // are different fields.
    s.natal.supporting_total = 1;
    s.aphetic_status[kUranus] = 46;
    s.forecast.solar_aphetic_status[kUranus] = 56;
    s.forecast.solar_to_natal_support_sum[kUranus] = 9;
    s.forecast.solar_to_natal_state[kNeptune] = "DOB";
}
const char* const kMysteries =
    "Цель года Вы можете видеть в овладении тайными знаниями, мистическими практиками, "
    "изучении духовных дисциплин.";

// Natal house VIII, rules 5 to 8.
void mc_8_unusual_ways(Session& s) {
    // Compared with the solar affliction total, which the case sets to 1 for the tie and 0.99 for
    // the line. The remaining amounts are one above their bounds: Uranus 8 over 7 in support and
    // 56 over 55 in aphetic status, Jupiter 9 over 8 in natal support and 8 over 7 in solar karma.
    s.forecast.solar_to_natal_support_total = 1;
    s.forecast.solar_to_natal_support_sum[kUranus] = 8;
    s.natal.supporting_sum[kJupiter] = 9;
    s.planet_state[kSaturn] = "DOB";
    s.forecast.solar_karmic_status[kJupiter] = 8;
    s.forecast.solar_aphetic_status[kUranus] = 56;
}
const char* const kUnusualWays = "Выдвижение нетрадиционными путями.";
// Three terms and no states, ages or rulers: natal aphetic Uranus 56 over 55, transit support of
// Neptune 9 over 8, solar karma of Neptune 4 over 3. Natal aphetic Uranus has a bound of 45 in
// rule 4 and 55 here, so a value between them serves rule 4 alone.
void mc_8_magic(Session& s) {
    s.aphetic_status[kUranus] = 56;
    s.forecast.transit_to_natal_support_sum[kNeptune] = 9;
    s.forecast.solar_karmic_status[kNeptune] = 4;
}
const char* const kMagic = "Использование магических практик с целью достижения власти и влияния.";
// Shared by rules 7 and 8. Rule 7 takes transit support of Pluto 9 over 8, aphetic Pluto 76 over
// 75 and aphetic Mars 66 over 65, besides the sum below.
void mc_8_risk(Session& s) {
    s.forecast.transit_to_natal_support_sum[kPluto] = 9;
    s.aphetic_status[kPluto] = 76;
    // Affliction and support of Pluto count together, 7 + 7 = 14 against 13. The case moves the
    // support: 7 + 6 = 13 is silent, 7 + 6.01 = 13.01 writes the line.
    s.natal.afflicting_sum[kPluto] = 7;
    s.natal.supporting_sum[kPluto] = 7;
    s.aphetic_status[kMars] = 66;
    // For rule 8, whose bound is 1 either way; the case steps from -1 to -1.01 on the negative
    // side. The rule 7 cases leave it at -2.
    s.forecast.solar_karmic_status[kMars] = -2;
}
const char* const kRisk =
    "Знаменательный год для людей, чья профессия или увлечения сопровождаются риском, "
    "попаданием в критические ситуации.";
// Expected from the same setup as the risk text, and worded as its continuation, which is why the
// case for rule 8 keeps all the terms of rule 7 in place.
const char* const kAdventures =
    "При этом реализуется страсть к опасным авантюрам, рискованным приключениям и "
    "предприятиям.";

// Natal house VIII, rules 9, 10 and 11.
void mc_8_career_change(Session& s) {
    // Fits both windows: rule 9 runs from 19 to 58 and rule 10 starts above 24. At 24 the career
    // change may still be written while the crash is not, so the case for that age looks for the
    // crash text.
    s.forecast.person_age_years = 30;
    s.forecast.solar_aphetic_status[kPluto] = 66;
    // One over the bound of 9, as solar aphetic Pluto above it is one over 65. Both have cases
    // under rule 9, while the afflictions of Pluto and Saturn below, 20 over 19 each, have theirs
    // under rule 10.
    s.forecast.transit_to_natal_support_sum[kPluto] = 10;
    s.forecast.solar_to_natal_affliction_sum[kPluto] = 20;
    s.forecast.solar_to_natal_state[kJupiter] = "POR";
    s.forecast.solar_to_natal_affliction_sum[kSaturn] = 20;
}
const char* const kCareerChange =
    "Kоренные изменения в карьере, виде деятельности, общественном положении и "
    "репутации.";
const char* const kCareerCrash = "Kрах карьеры, предприятия, рискованная борьба до последнего.";
// Two terms on Pluto alone, solar affliction 14 over 13 and natal aphetic status 71 over 70. The
// affliction stays under the 19 that rule 10 asks of the same field.
void mc_8_death(Session& s) {
    s.forecast.solar_to_natal_affliction_sum[kPluto] = 14;
    s.aphetic_status[kPluto] = 71;
}
const char* const kDeath = "Чья-либо смерть может отразиться на делах.";

// Natal house VIII, rule 13, Mercury ruling natal cusp II.
void mc_8_debts(Session& s) {
    // Saturn carries four of the terms: transit affliction 16 over 15, solar karma -6 under -5,
    // solar affliction 3 over 2 and transit tense points 5 over 4. Jupiter adds a solar affliction
    // of 1 over 0 and Mars tense points of 3 over 2.
    s.forecast.transit_to_natal_affliction_sum[kSaturn] = 16;
    // A bound on the negative side only: -5 gives no line and -5.01 gives it. Unlike the rules
    // that take karma either way, a large positive value would not do.
    s.forecast.solar_karmic_status[kSaturn] = -6;
    s.natal.natal_cusp_ruler[2] = kMercury;
    // Goes with Mercury as ruler of cusp II, set just above; the house VIII setups before this one
    // that name a ruler use Mars. The case steps from 0 to -0.01.
    s.karmic_status[kMercury] = -1;
    s.forecast.solar_to_natal_affliction_sum[kJupiter] = 1;
    s.forecast.solar_to_natal_affliction_sum[kSaturn] = 3;
    s.forecast.transit_tense_points[kSaturn] = 5;
    s.forecast.transit_tense_points[kMars] = 3;
}
const char* const kDebts = "Hужно опасаться забот, являющихся следствием долгов или денежных обязательств.";

// These aliases fix the natal house as a template argument, so a row of the table picks its house
// by the function it names and needs no column for it. A case for another house needs its alias
// added here first.
constexpr auto mc_in_1 = in_radix_house<solar_mc_in_radix_house_texts, 1>;
constexpr auto mc_in_8 = in_radix_house<solar_mc_in_radix_house_texts, 8>;
constexpr auto mc_in_7 = in_radix_house<solar_mc_in_radix_house_texts, 7>;
constexpr auto mc_in_5 = in_radix_house<solar_mc_in_radix_house_texts, 5>;
constexpr auto mc_in_4 = in_radix_house<solar_mc_in_radix_house_texts, 4>;

// A row holds its label, the reading for one house, the setup, a setter for one field, the value
// at the bound, the value just past it, the .sol name and the text. The setter has to act after
// the setup, which often fills the same field. Lower bounds step up, as 20 to 20.01, and ceilings
// step down, as 57 to 56.99; ties with another amount use 1 and 0.99. Planets and sex pass through
// the same double parameter, so kVenus and kMars there are choices, not a range.
const SolarTextBound kMcCases[] = {
    {"MC I, 1 first way: natal karma of the ruler of cusp X beyond 5 either way", mc_in_1, mc_1_goal,
     [](Session& s, double v) { s.karmic_status[kMars] = v; }, -5, -5.01, "1.sol", kGoal},
    {"MC I, 1 first way: solar support of the ruler of cusp X above 1", mc_in_1, mc_1_goal,
     [](Session& s, double v) { s.forecast.solar_to_natal_support_sum[kMars] = v; }, 1, 1.01, "1.sol", kGoal},
    {"MC I, 1 first way: solar karma of Jupiter above 6", mc_in_1, mc_1_goal,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kJupiter] = v; }, 6, 6.01, "1.sol", kGoal},
    {"MC I, 1 second way: the alcocoden ruling cusp X", mc_in_1, mc_1_goal_alcocoden,
     [](Session& s, double v) { s.natal.alcocoden_planet = v; }, kVenus, kMars, "1.sol", kGoal},
    {"MC I, 1 second way: solar karma of Saturn above 3", mc_in_1, mc_1_goal_alcocoden,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kSaturn] = v; }, 3, 3.01, "1.sol", kGoal},
    {"MC I, 1 second way: transit support of the ruler of cusp X above 8", mc_in_1, mc_1_goal_alcocoden,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kMars] = v; }, 8, 8.01, "1.sol", kGoal},
    {"MC I, 1 second way: transit support of Jupiter above 9", mc_in_1, mc_1_goal_alcocoden,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kJupiter] = v; }, 9, 9.01, "1.sol", kGoal},
    {"MC I, 2: natal aphetic Pluto above 60", mc_in_1, mc_1_ambition,
     [](Session& s, double v) { s.aphetic_status[kPluto] = v; }, 60, 60.01, "1.sol", kAmbition},
    {"MC I, 2: natal karma of the ruler of cusp X beyond 6 either way", mc_in_1, mc_1_ambition,
     [](Session& s, double v) { s.karmic_status[kMars] = v; }, -6, -6.01, "1.sol", kAmbition},
    {"MC I, 2: solar support and affliction of Pluto above 7", mc_in_1, mc_1_ambition,
     [](Session& s, double v) { s.forecast.solar_to_natal_affliction_sum[kPluto] = v; }, 3, 3.01, "1.sol",
     kAmbition},
    {"MC I, 3: solar support total above the affliction total", mc_in_1, mc_1_patrons,
     [](Session& s, double v) { s.forecast.solar_to_natal_affliction_total = v; }, 1, 0.99, "2.sol", kPatrons},
    {"MC I, 3: natal karma of the ruler of cusp X above 6", mc_in_1, mc_1_patrons,
     [](Session& s, double v) { s.karmic_status[kMars] = v; }, 6, 6.01, "2.sol", kPatrons},
    {"MC I, 3: natal support of Jupiter above 9", mc_in_1, mc_1_patrons,
     [](Session& s, double v) { s.natal.supporting_sum[kJupiter] = v; }, 9, 9.01, "2.sol", kPatrons},
    {"MC I, 3: solar support of Jupiter above 8", mc_in_1, mc_1_patrons,
     [](Session& s, double v) { s.forecast.solar_to_natal_support_sum[kJupiter] = v; }, 8, 8.01, "2.sol", kPatrons},
    {"MC I, 4 above 20", mc_in_1, mc_1_conquests, set_age, 20, 20.01, "1.sol", kConquests},
    {"MC I, 4: transit support total above the affliction total", mc_in_1, mc_1_conquests,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_total = v; }, 1, 0.99, "1.sol", kConquests},
    {"MC I, 5 first way below 57", mc_in_1, mc_1_new_direction,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 57, 56.99, "1.sol", kNewDirection},
    {"MC I, 5 first way: solar karma of Jupiter above 4", mc_in_1, mc_1_new_direction,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kJupiter] = v; }, 4, 4.01, "1.sol", kNewDirection},
    {"MC I, 5 first way: solar karma of the ruler of cusp X above 3", mc_in_1, mc_1_new_direction,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kMars] = v; }, 3, 3.01, "1.sol", kNewDirection},
    {"MC I, 5 first way: transit support of Jupiter above 5", mc_in_1, mc_1_new_direction,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kJupiter] = v; }, 5, 5.01, "1.sol", kNewDirection},
    {"MC I, 5 second way: transit support of Jupiter above the affliction of Saturn", mc_in_1, mc_1_new_direction_supports,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kSaturn] = v; }, 1, 0.99, "1.sol", kNewDirection},
    {"MC I, 5 second way: transit support of the ruler of cusp X above 8", mc_in_1, mc_1_new_direction_supports,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kMars] = v; }, 8, 8.01, "1.sol", kNewDirection},
    {"MC I, 5 second way: solar support of Jupiter above 4", mc_in_1, mc_1_new_direction_supports,
     [](Session& s, double v) { s.forecast.solar_to_natal_support_sum[kJupiter] = v; }, 4, 4.01, "1.sol", kNewDirection},
    {"MC I, 6: natal karma of the ruler of cusp X above 4", mc_in_1, mc_1_career_decision,
     [](Session& s, double v) { s.karmic_status[kMars] = v; }, 4, 4.01, "1.sol", kCareerDecision},
    {"MC I, 6: natal aphetic ruler of cusp X above 65", mc_in_1, mc_1_career_decision,
     [](Session& s, double v) { s.aphetic_status[kMars] = v; }, 65, 65.01, "1.sol", kCareerDecision},
    {"MC I, 6: cosmic status of the ruler of cusp X above 9", mc_in_1, mc_1_career_decision,
     [](Session& s, double v) { s.cosmic_status[kMars] = v; }, 9, 9.01, "1.sol", kCareerDecision},
    {"MC IV, 1 above 18", mc_in_4, mc_4_child_goal,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 18, 18.01, "1.sol", kChildGoal},
    {"MC IV, 1 below 41", mc_in_4, mc_4_child_goal,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 41, 40.99, "1.sol", kChildGoal},
    {"MC IV, 1: a woman", mc_in_4, mc_4_child_goal,
     [](Session& s, double v) { s.person_sex = v; }, 1, 2, "1.sol", kChildGoal},
    {"MC IV, 1 second way: solar support of the ruler of cusp IV above 5", mc_in_4, mc_4_child_goal,
     [](Session& s, double v) { s.forecast.solar_to_natal_support_sum[kVenus] = v; }, 5, 5.01, "1.sol", kChildGoal},
    {"MC IV, 1 second way: natal aphetic ruler of solar cusp IV above 50", mc_in_4, mc_4_child_goal,
     [](Session& s, double v) { s.aphetic_status[kMars] = v; }, 50, 50.01, "1.sol", kChildGoal},
    {"MC IV, 1 second way: natal karma of the ruler of cusp IV beyond 3 either way", mc_in_4, mc_4_child_goal,
     [](Session& s, double v) { s.karmic_status[kVenus] = v; }, -3, -3.01, "1.sol", kChildGoal},
    {"MC IV, 2 below 40", mc_in_4, mc_4_child_goal_else,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 40, 39.99, "1.sol", kChildGoal},
    {"MC IV, 2: solar support of the ruler of cusp IV above 8", mc_in_4, mc_4_child_goal_else,
     [](Session& s, double v) { s.forecast.solar_to_natal_support_sum[kVenus] = v; }, 8, 8.01, "1.sol", kChildGoal},
    {"MC IV, 3: more earth than water", mc_in_4, mc_4_land,
     [](Session& s, double v) { s.natal.element_water_weight = v; }, 2, 1.99, "1.sol", kLand},
    {"MC IV, 3: natal aphetic rulers of cusp IV above 82 together", mc_in_4, mc_4_land,
     [](Session& s, double v) { s.aphetic_status[kMars] = v; }, 40, 40.01, "1.sol", kLand},
    {"MC IV, 3: cosmic statuses of the rulers of cusp IV beyond 8 together", mc_in_4, mc_4_land,
     [](Session& s, double v) { s.cosmic_status[kMars] = v; }, 3, 3.01, "1.sol", kLand},
    {"MC IV, 4: solar aphetic Jupiter above 60", mc_in_4, mc_4_property,
     [](Session& s, double v) { s.forecast.solar_aphetic_status[kJupiter] = v; }, 60, 60.01, "1.sol", kProperty},
    {"MC IV, 4: transit support of Jupiter above 5", mc_in_4, mc_4_property,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kJupiter] = v; }, 5, 5.01, "1.sol", kProperty},
    {"MC IV, 4: natal support of the ruler of solar cusp IV above 5", mc_in_4, mc_4_property,
     [](Session& s, double v) { s.natal.supporting_sum[kMars] = v; }, 5, 5.01, "1.sol", kProperty},
    {"MC IV, 4: solar support of the ruler of natal cusp IV above 5", mc_in_4, mc_4_property,
     [](Session& s, double v) { s.forecast.solar_to_natal_support_sum[kVenus] = v; }, 5, 5.01, "1.sol", kProperty},
    {"MC IV, 6 below 40", mc_in_4, mc_4_parents,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 40, 39.99, "1.sol", kParents},
    {"MC IV, 6: natal karma of Saturn above 4", mc_in_4, mc_4_parents,
     [](Session& s, double v) { s.karmic_status[kSaturn] = v; }, 4, 4.01, "1.sol", kParents},
    {"MC IV, 6: natal karma of the Moon above 5", mc_in_4, mc_4_parents,
     [](Session& s, double v) { s.karmic_status[kMoon] = v; }, 5, 5.01, "1.sol", kParents},
    {"MC IV, 6: natal aphetic Saturn above 70", mc_in_4, mc_4_parents,
     [](Session& s, double v) { s.aphetic_status[kSaturn] = v; }, 70, 70.01, "1.sol", kParents},
    {"MC IV, 6: cosmic status of the Moon above the natal affliction of Saturn", mc_in_4, mc_4_parents,
     [](Session& s, double v) { s.natal.afflicting_sum[kSaturn] = v; }, 1, 0.99, "1.sol", kParents},
    {"MC IV, 7: natal aphetic ruler of cusp IV above 70", mc_in_4, mc_4_family,
     [](Session& s, double v) { s.aphetic_status[kVenus] = v; }, 70, 70.01, "7.sol", kFamily},
    {"MC IV, 7: natal aphetic Moon above 70", mc_in_4, mc_4_family,
     [](Session& s, double v) { s.aphetic_status[kMoon] = v; }, 70, 70.01, "7.sol", kFamily},
    {"MC IV, 7: solar aphetic ruler of cusp IV above 65", mc_in_4, mc_4_family,
     [](Session& s, double v) { s.forecast.solar_aphetic_status[kVenus] = v; }, 65, 65.01, "7.sol", kFamily},
    {"MC V, 1: a man", mc_in_5, mc_5_obstacles,
     [](Session& s, double v) { s.person_sex = v; }, 2, 1, "1.sol", kObstacles},
    {"MC V, 1: children above their troubles", mc_in_5, mc_5_obstacles,
     [](Session& s, double v) { s.natal.life_score_children = v; }, 0, 0.01, "1.sol", kObstacles},
    {"MC V, 1 above 28", mc_in_5, mc_5_obstacles,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 28, 28.01, "1.sol", kObstacles},
    {"MC V, 1 below 58", mc_in_5, mc_5_obstacles,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 58, 57.99, "1.sol", kObstacles},
    {"MC V, 2: transit support of Venus above 4", mc_in_5, mc_5_satisfaction,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kVenus] = v; }, 4, 4.01, "7.sol", kSatisfaction},
    {"MC V, 2 above 18", mc_in_5, mc_5_satisfaction,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 18, 18.01, "7.sol", kSatisfaction},
    {"MC V, 2 below 57", mc_in_5, mc_5_satisfaction,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 57, 56.99, "7.sol", kSatisfaction},
    {"MC V, 2: solar tension of Mars below 1", mc_in_5, mc_5_satisfaction,
     [](Session& s, double v) { s.forecast.solar_tense_strength_plain[kMars] = v; }, 1, 0.99, "7.sol", kSatisfaction},
    {"MC V, 2: natal support of Venus above 3", mc_in_5, mc_5_satisfaction,
     [](Session& s, double v) { s.natal.supporting_sum[kVenus] = v; }, 3, 3.01, "7.sol", kSatisfaction},
    {"MC V, 2: natal affliction of the Moon below 4", mc_in_5, mc_5_satisfaction,
     [](Session& s, double v) { s.natal.afflicting_sum[kMoon] = v; }, 4, 3.99, "7.sol", kSatisfaction},
    {"MC V, 2: solar tension of Uranus below 1.5", mc_in_5, mc_5_satisfaction,
     [](Session& s, double v) { s.forecast.solar_tense_strength_plain[kUranus] = v; }, 1.5, 1.49, "7.sol", kSatisfaction},
    {"MC V, 3: not with Venus the anareta", mc_in_5, mc_5_engagement,
     [](Session& s, double v) { s.natal.anareta_planet = v; }, kVenus, kMars, "7.sol", kEngagement},
    {"MC V, 3 second way: solar support of the ruler of solar cusp V above 11", mc_in_5, mc_5_engagement,
     [](Session& s, double v) { s.forecast.solar_support_sum[kJupiter] = v; }, 11, 11.01, "7.sol", kEngagement},
    {"MC V, 3 second way: benefic points of Venus above 14", mc_in_5, mc_5_engagement,
     [](Session& s, double v) { s.benefic_points[kVenus] = v; }, 14, 14.01, "7.sol", kEngagement},
    {"MC V, 3 second way: solar support of Venus above 8", mc_in_5, mc_5_engagement,
     [](Session& s, double v) { s.forecast.solar_support_sum[kVenus] = v; }, 8, 8.01, "7.sol", kEngagement},
    {"MC V, 3 second way: natal support of Venus above 8", mc_in_5, mc_5_engagement,
     [](Session& s, double v) { s.natal.supporting_sum[kVenus] = v; }, 8, 8.01, "7.sol", kEngagement},
    {"MC V, 3 second way: solar-natal support of Venus above 6", mc_in_5, mc_5_engagement,
     [](Session& s, double v) { s.forecast.solar_to_natal_support_sum[kVenus] = v; }, 6, 6.01, "7.sol", kEngagement},
    {"MC V, 4: a woman", mc_in_5, mc_5_promotion,
     [](Session& s, double v) { s.person_sex = v; }, 1, 2, "7.sol", kPromotion},
    {"MC V, 4: one ruler of solar cusps V and X", mc_in_5, mc_5_promotion,
     [](Session& s, double v) { s.forecast.solar_cusp_ruler[10] = v; }, kSaturn, kJupiter, "7.sol", kPromotion},
    {"MC V, 4 above 17", mc_in_5, mc_5_promotion,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 17, 17.01, "7.sol", kPromotion},
    {"MC V, 4 below 45", mc_in_5, mc_5_promotion,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 45, 44.99, "7.sol", kPromotion},
    {"MC V, 4: solar karma of the ruler of solar cusp V above 5", mc_in_5, mc_5_promotion,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kJupiter] = v; }, 5, 5.01, "7.sol", kPromotion},
    {"MC V, 9a: solar karma of Venus above Saturn's", mc_in_5, mc_5_society,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kSaturn] = v; }, 1, 0.99, "7.sol", kSociety},
    {"MC V, 9a above 24", mc_in_5, mc_5_society,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 24, 24.01, "7.sol", kSociety},
    {"MC V, 9a: solar support of Venus above 8", mc_in_5, mc_5_society,
     [](Session& s, double v) { s.forecast.solar_to_natal_support_sum[kVenus] = v; }, 8, 8.01, "7.sol", kSociety},
    {"MC V, 9b: a woman", mc_in_5, mc_5_collapse,
     [](Session& s, double v) { s.person_sex = v; }, 1, 2, "1.sol", kCollapse},
    {"MC V, 9b: solar karma of the ruler of cusp XI below 0", mc_in_5, mc_5_collapse,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kMercury] = v; }, 0, -0.01, "1.sol", kCollapse},
    {"MC V, 9b: transit affliction of Venus above 8", mc_in_5, mc_5_collapse,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kVenus] = v; }, 8, 8.01, "1.sol", kCollapse},
    {"MC V, 9b: solar karma of Venus, either way, above Saturn's", mc_in_5, mc_5_collapse,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kSaturn] = v; }, 2, 1.99, "1.sol", kCollapse},
    {"MC V, 9b: solar affliction of Mars above 9", mc_in_5, mc_5_collapse,
     [](Session& s, double v) { s.forecast.solar_to_natal_affliction_sum[kMars] = v; }, 9, 9.01, "1.sol", kCollapse},
    {"MC V, 9b: solar affliction of Venus above 9", mc_in_5, mc_5_collapse,
     [](Session& s, double v) { s.forecast.solar_to_natal_affliction_sum[kVenus] = v; }, 9, 9.01, "1.sol", kCollapse},
    {"MC V, 9b: natal affliction of Venus above 9", mc_in_5, mc_5_collapse,
     [](Session& s, double v) { s.natal.afflicting_sum[kVenus] = v; }, 9, 9.01, "1.sol", kCollapse},
    {"MC V, 9b above 17", mc_in_5, mc_5_collapse,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 17, 17.01, "1.sol", kCollapse},
    {"MC V, 9b below 45", mc_in_5, mc_5_collapse,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 45, 44.99, "1.sol", kCollapse},
    {"MC VII, 3: marriage score above 65", mc_in_7, mc_7_partner,
     [](Session& s, double v) { s.natal.life_score_marriage = v; }, 65, 65.01, "7.sol", kPartner},
    {"MC VII, 3: solar aphetic ruler of cusp VII above 85", mc_in_7, mc_7_partner,
     [](Session& s, double v) { s.forecast.solar_aphetic_status[kMars] = v; }, 85, 85.01, "7.sol", kPartner},
    {"MC VII, 3: a woman", mc_in_7, mc_7_partner,
     [](Session& s, double v) { s.person_sex = v; }, 1, 2, "7.sol", kPartner},
    {"MC VII, 3 above 18", mc_in_7, mc_7_partner,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 18, 18.01, "7.sol", kPartner},
    {"MC VII, 3 below 60", mc_in_7, mc_7_partner,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 60, 59.99, "7.sol", kPartner},
    {"MC VII, 4: natal aphetic Venus above 85", mc_in_7, mc_7_contracts,
     [](Session& s, double v) { s.aphetic_status[kVenus] = v; }, 85, 85.01, "1.sol", kContracts},
    {"MC VII, 4 above 19", mc_in_7, mc_7_contracts,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 19, 19.01, "1.sol", kContracts},
    {"MC VII, 4 below 58", mc_in_7, mc_7_contracts,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 58, 57.99, "1.sol", kContracts},
    {"MC VII, 5: transit support of Jupiter above the affliction of Saturn", mc_in_7, mc_7_career,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kSaturn] = v; }, 1, 0.99, "1.sol", kCareer},
    {"MC VII, 5 above 19", mc_in_7, mc_7_career,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 19, 19.01, "1.sol", kCareer},
    {"MC VII, 6 above 23", mc_in_7, mc_7_politics,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 23, 23.01, "1.sol", kPolitics},
    {"MC VII, 6 below 65", mc_in_7, mc_7_politics,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 65, 64.99, "1.sol", kPolitics},
    {"MC VII, 6: solar karma of Jupiter above 5", mc_in_7, mc_7_politics,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kJupiter] = v; }, 5, 5.01, "1.sol", kPolitics},
    {"MC VII, 7 first way: marriage above its troubles", mc_in_7, mc_7_influence,
     [](Session& s, double v) { s.natal.life_score_marriage = v; }, 0, 0.01, "7.sol", kInfluence},
    {"MC VII, 7 first way above 18", mc_in_7, mc_7_influence,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 18, 18.01, "7.sol", kInfluence},
    {"MC VII, 7 first way below 60", mc_in_7, mc_7_influence,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 60, 59.99, "7.sol", kInfluence},
    {"MC VII, 7 second way: marriage score above 59", mc_in_7, mc_7_influence_late,
     [](Session& s, double v) { s.natal.life_score_marriage = v; }, 59, 59.01, "7.sol", kInfluence},
    {"MC VII, 7 second way: natal support of Venus above 19", mc_in_7, mc_7_influence_late,
     [](Session& s, double v) { s.natal.supporting_sum[kVenus] = v; }, 19, 19.01, "7.sol", kInfluence},
    {"MC VII, 9: transit tense points of the ruler of cusp X above 5", mc_in_7, mc_7_divorce,
     [](Session& s, double v) { s.forecast.transit_tense_points[kSun] = v; }, 5, 5.01, "7.sol", kDivorce},
    {"MC VII, 9: solar affliction of the ruler of cusp VII above 2", mc_in_7, mc_7_divorce,
     [](Session& s, double v) { s.forecast.solar_to_natal_affliction_sum[kMars] = v; }, 2, 2.01, "7.sol", kDivorce},
    {"MC VII, 9: solar affliction of Uranus above 0", mc_in_7, mc_7_divorce,
     [](Session& s, double v) { s.forecast.solar_to_natal_affliction_sum[kUranus] = v; }, 0, 0.01, "7.sol", kDivorce},
    {"MC VII, 9: transit tense points of Uranus above 2", mc_in_7, mc_7_divorce,
     [](Session& s, double v) { s.forecast.transit_tense_points[kUranus] = v; }, 2, 2.01, "7.sol", kDivorce},
    {"MC VII, 9: solar tension of Pluto above 4", mc_in_7, mc_7_divorce,
     [](Session& s, double v) { s.forecast.solar_tense_strength_plain[kPluto] = v; }, 4, 4.01, "7.sol", kDivorce},
    {"MC VII, 9 above 18", mc_in_7, mc_7_divorce,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 18, 18.01, "7.sol", kDivorce},
    {"MC VII, 9 below 58", mc_in_7, mc_7_divorce,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 58, 57.99, "7.sol", kDivorce},
    {"MC VII, 10: transit affliction of Jupiter above 9", mc_in_7, mc_7_divorce,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kJupiter] = v; }, 9, 9.01, "7.sol", kLawsuit},
    {"MC VII, 10: solar affliction of Jupiter above 9", mc_in_7, mc_7_divorce,
     [](Session& s, double v) { s.forecast.solar_to_natal_affliction_sum[kJupiter] = v; }, 9, 9.01, "7.sol", kLawsuit},
    {"MC VII, 11: solar karma of Venus above Saturn's", mc_in_7, mc_7_husband,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kSaturn] = v; }, 1, 0.99, "7.sol", kHusband},
    {"MC VII, 11: a woman", mc_in_7, mc_7_husband,
     [](Session& s, double v) { s.person_sex = v; }, 1, 2, "7.sol", kHusband},
    {"MC VII, 11 above 18", mc_in_7, mc_7_husband,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 18, 18.01, "7.sol", kHusband},
    {"MC VIII, 1: transit support of Pluto above 5", mc_in_8, mc_8_contacts,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kPluto] = v; }, 5, 5.01, "7.sol", kContacts},
    {"MC VIII, 1: transit support of Venus above 6", mc_in_8, mc_8_contacts,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kVenus] = v; }, 6, 6.01, "7.sol", kContacts},
    {"MC VIII, 1: solar karma of Mercury above Saturn's", mc_in_8, mc_8_contacts,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kSaturn] = v; }, 1, 0.99, "7.sol", kContacts},
    {"MC VIII, 1: natal aphetic Mars above 50", mc_in_8, mc_8_contacts,
     [](Session& s, double v) { s.aphetic_status[kMars] = v; }, 50, 50.01, "7.sol", kContacts},
    {"MC VIII, 1 above 16", mc_in_8, mc_8_contacts,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 16, 16.01, "7.sol", kContacts},
    {"MC VIII, 2: transit support of Jupiter above 8", mc_in_8, mc_8_others_money,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kJupiter] = v; }, 8, 8.01, "2.sol", kMcOthersMoney},
    {"MC VIII, 2: transit affliction of Saturn above 9", mc_in_8, mc_8_others_money,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kSaturn] = v; }, 9, 9.01, "2.sol", kMcOthersMoney},
    {"MC VIII, 2: natal support of Jupiter above 6", mc_in_8, mc_8_others_money,
     [](Session& s, double v) { s.natal.supporting_sum[kJupiter] = v; }, 6, 6.01, "2.sol", kMcOthersMoney},
    {"MC VIII, 2: solar support of Jupiter above 8", mc_in_8, mc_8_others_money,
     [](Session& s, double v) { s.forecast.solar_to_natal_support_sum[kJupiter] = v; }, 8, 8.01, "2.sol", kMcOthersMoney},
    {"MC VIII, 3: solar phenomenal minus of Jupiter above 8", mc_in_8, mc_8_obligations,
     [](Session& s, double v) { s.forecast.solar_phenomenal_aspects_minus[kJupiter] = v; }, 8, 8.01, "2.sol", kObligations},
    {"MC VIII, 3: natal affliction of Saturn above 4", mc_in_8, mc_8_obligations,
     [](Session& s, double v) { s.natal.afflicting_sum[kSaturn] = v; }, 4, 4.01, "2.sol", kObligations},
    {"MC VIII, 3: solar tension of Pluto above 1.5", mc_in_8, mc_8_obligations,
     [](Session& s, double v) { s.forecast.solar_tense_strength_plain[kPluto] = v; }, 1.5, 1.51, "2.sol", kObligations},
    {"MC VIII, 3: solar affliction of Mercury above 11", mc_in_8, mc_8_obligations,
     [](Session& s, double v) { s.forecast.solar_to_natal_affliction_sum[kMercury] = v; }, 11, 11.01, "2.sol", kObligations},
    {"MC VIII, 3: solar karma of the ruler of cusp II below 0", mc_in_8, mc_8_obligations,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kMars] = v; }, 0, -0.01, "2.sol", kObligations},
    {"MC VIII, 4: natal karma of Neptune above 3", mc_in_8, mc_8_mysteries,
     [](Session& s, double v) { s.karmic_status[kNeptune] = v; }, 3, 3.01, "9.sol", kMysteries},
    {"MC VIII, 4: natal support total above the affliction total", mc_in_8, mc_8_mysteries,
     [](Session& s, double v) { s.natal.afflicting_total = v; }, 1, 0.99, "9.sol", kMysteries},
    {"MC VIII, 4: natal aphetic Uranus above 45", mc_in_8, mc_8_mysteries,
     [](Session& s, double v) { s.aphetic_status[kUranus] = v; }, 45, 45.01, "9.sol", kMysteries},
    {"MC VIII, 4: solar aphetic Uranus above 55", mc_in_8, mc_8_mysteries,
     [](Session& s, double v) { s.forecast.solar_aphetic_status[kUranus] = v; }, 55, 55.01, "9.sol", kMysteries},
    {"MC VIII, 4: solar support of Uranus above 8", mc_in_8, mc_8_mysteries,
     [](Session& s, double v) { s.forecast.solar_to_natal_support_sum[kUranus] = v; }, 8, 8.01, "9.sol", kMysteries},
    {"MC VIII, 5: solar support total above the affliction total", mc_in_8, mc_8_unusual_ways,
     [](Session& s, double v) { s.forecast.solar_to_natal_affliction_total = v; }, 1, 0.99, "1.sol", kUnusualWays},
    {"MC VIII, 5: solar support of Uranus above 7", mc_in_8, mc_8_unusual_ways,
     [](Session& s, double v) { s.forecast.solar_to_natal_support_sum[kUranus] = v; }, 7, 7.01, "1.sol", kUnusualWays},
    {"MC VIII, 5: natal support of Jupiter above 8", mc_in_8, mc_8_unusual_ways,
     [](Session& s, double v) { s.natal.supporting_sum[kJupiter] = v; }, 8, 8.01, "1.sol", kUnusualWays},
    {"MC VIII, 5: solar karma of Jupiter above 7", mc_in_8, mc_8_unusual_ways,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kJupiter] = v; }, 7, 7.01, "1.sol", kUnusualWays},
    {"MC VIII, 5: solar aphetic Uranus above 55", mc_in_8, mc_8_unusual_ways,
     [](Session& s, double v) { s.forecast.solar_aphetic_status[kUranus] = v; }, 55, 55.01, "1.sol", kUnusualWays},
    {"MC VIII, 6: natal aphetic Uranus above 55", mc_in_8, mc_8_magic,
     [](Session& s, double v) { s.aphetic_status[kUranus] = v; }, 55, 55.01, "9.sol", kMagic},
    {"MC VIII, 6: transit support of Neptune above 8", mc_in_8, mc_8_magic,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kNeptune] = v; }, 8, 8.01, "9.sol", kMagic},
    {"MC VIII, 6: solar karma of Neptune above 3", mc_in_8, mc_8_magic,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kNeptune] = v; }, 3, 3.01, "9.sol", kMagic},
    {"MC VIII, 7: transit support of Pluto above 8", mc_in_8, mc_8_risk,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kPluto] = v; }, 8, 8.01, "1.sol", kRisk},
    {"MC VIII, 7: natal aphetic Pluto above 75", mc_in_8, mc_8_risk,
     [](Session& s, double v) { s.aphetic_status[kPluto] = v; }, 75, 75.01, "1.sol", kRisk},
    {"MC VIII, 7: natal affliction and support of Pluto above 13", mc_in_8, mc_8_risk,
     [](Session& s, double v) { s.natal.supporting_sum[kPluto] = v; }, 6, 6.01, "1.sol", kRisk},
    {"MC VIII, 7: natal aphetic Mars above 65", mc_in_8, mc_8_risk,
     [](Session& s, double v) { s.aphetic_status[kMars] = v; }, 65, 65.01, "1.sol", kRisk},
    {"MC VIII, 8: solar karma of Mars beyond 1 either way", mc_in_8, mc_8_risk,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kMars] = v; }, -1, -1.01, "1.sol", kAdventures},
    {"MC VIII, 9 above 19", mc_in_8, mc_8_career_change,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 19, 19.01, "1.sol", kCareerChange},
    {"MC VIII, 9 below 58", mc_in_8, mc_8_career_change,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 58, 57.99, "1.sol", kCareerChange},
    {"MC VIII, 9: solar aphetic Pluto above 65", mc_in_8, mc_8_career_change,
     [](Session& s, double v) { s.forecast.solar_aphetic_status[kPluto] = v; }, 65, 65.01, "1.sol", kCareerChange},
    {"MC VIII, 9: transit support of Pluto above 9", mc_in_8, mc_8_career_change,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kPluto] = v; }, 9, 9.01, "1.sol", kCareerChange},
    {"MC VIII, 10 above 24", mc_in_8, mc_8_career_change,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 24, 24.01, "1.sol", kCareerCrash},
    {"MC VIII, 10: solar affliction of Pluto above 19", mc_in_8, mc_8_career_change,
     [](Session& s, double v) { s.forecast.solar_to_natal_affliction_sum[kPluto] = v; }, 19, 19.01, "1.sol", kCareerCrash},
    {"MC VIII, 10: solar affliction of Saturn above 19", mc_in_8, mc_8_career_change,
     [](Session& s, double v) { s.forecast.solar_to_natal_affliction_sum[kSaturn] = v; }, 19, 19.01, "1.sol", kCareerCrash},
    {"MC VIII, 11: solar affliction of Pluto above 13", mc_in_8, mc_8_death,
     [](Session& s, double v) { s.forecast.solar_to_natal_affliction_sum[kPluto] = v; }, 13, 13.01, "1.sol", kDeath},
    {"MC VIII, 11: natal aphetic Pluto above 70", mc_in_8, mc_8_death,
     [](Session& s, double v) { s.aphetic_status[kPluto] = v; }, 70, 70.01, "1.sol", kDeath},
    {"MC VIII, 13: transit affliction of Saturn above 15", mc_in_8, mc_8_debts,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kSaturn] = v; }, 15, 15.01, "2.sol", kDebts},
    {"MC VIII, 13: solar karma of Saturn below -5", mc_in_8, mc_8_debts,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kSaturn] = v; }, -5, -5.01, "2.sol", kDebts},
    {"MC VIII, 13: natal karma of the ruler of cusp II below 0", mc_in_8, mc_8_debts,
     [](Session& s, double v) { s.karmic_status[kMercury] = v; }, 0, -0.01, "2.sol", kDebts},
    {"MC VIII, 13: solar affliction of Jupiter above 0", mc_in_8, mc_8_debts,
     [](Session& s, double v) { s.forecast.solar_to_natal_affliction_sum[kJupiter] = v; }, 0, 0.01, "2.sol", kDebts},
    {"MC VIII, 13: solar affliction of Saturn above 2", mc_in_8, mc_8_debts,
     [](Session& s, double v) { s.forecast.solar_to_natal_affliction_sum[kSaturn] = v; }, 2, 2.01, "2.sol", kDebts},
    {"MC VIII, 13: transit tense points of Saturn above 4", mc_in_8, mc_8_debts,
     [](Session& s, double v) { s.forecast.transit_tense_points[kSaturn] = v; }, 4, 4.01, "2.sol", kDebts},
    {"MC VIII, 13: transit tense points of Mars above 2", mc_in_8, mc_8_debts,
     [](Session& s, double v) { s.forecast.transit_tense_points[kMars] = v; }, 2, 2.01, "2.sol", kDebts},
};

// Adds nothing to the shared fixture but a name of its own. Under GoogleTest that makes a separate
// suite, so the instantiation below feeds this table to this test and to no other suite built on
// the same base.
class SolarMcRadixListedEdges : public SolarTextBoundsFixture {};

// The body is the same for all cases; what differs comes in through the test parameter, one row of
// the table at a time. A new bound therefore needs a row, and a setup if none fits, but no new
// test.
TEST_P(SolarMcRadixListedEdges, NoLineAtTheBoundTheLineJustPastIt) { expect_bound(); }

// Turns each row into a test of its own, so one failing bound does not hide the rest. GoogleTest
// takes the last part of each test's name from bound_name and requires those names to be unique
// within the suite and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rules, SolarMcRadixListedEdges, ::testing::ValuesIn(kMcCases), bound_name);

}  // namespace
