// The solar Midheaven in the natal houses: a case per natal house.
#include "forecast/solar_return/solar_cusp_texts.h"

#include <cmath>

#include "chart/arcs.h"
#include "forecast/solar_return/solar_cusp_rules.h"

namespace {

using namespace forecast_rules;

// The year's goal found by the first rule of house IV, kept for the rest of the
// forecast; the second rule, with the same sentence, stands in for it only when
// the first did not hold.
void keep_goal(Labels& x) { x.s.forecast.solar_cusp_houses.solar_mc_goal_mark = x.s.current_text.str(); }

// clang-format off
const PointTable kMidheavenTexts{"solar_mc_in_radix_house_texts", {
    {.point = 1, .heading = "   МС СОЛЯРА В I ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Two routes lead to this sentence. The first needs Saturn and Jupiter to be DOB; the
             // second looks at no marks but requires alcocoden_planet() to be the very point that
             // R(10) gives. An SK(kJupiter) of 5 closes the first route and leaves the second
             // open.
             return (x.SS(kSaturn) == "DOB" && std::abs(x.NK(x.R(10))) > 5 && x.SU(x.R(10)) > 1 && x.SK(kJupiter) > 6 &&
                    x.SS(kJupiter) == "DOB") ||
                    (x.alcocoden_planet() == x.R(10) && x.SK(kSaturn) > 3 && x.TU(x.R(10)) > 8 && x.TU(kJupiter) > 9);
         },
         .to = sol_1, .text = "Очень важный год, Вы явственно обретает жизненную цель, приближаетесь к ней вплотную. Много действий, направленных на обретение репутации и уважения со стороны начальства, становление карьеры, профессиональный рост."},
        {.id = "2",
         .when = [](const Labels& x) {
             // SU and SA of Pluto are added, so neither needs to be high alone: 4 and 4 make 8 and
             // pass, while 7 and 0 stop at the limit. NK(R(10)) counts in both directions through
             // std::abs.
             return x.NA(kPluto) > 60 && std::abs(x.NK(x.R(10))) > 6 && (x.SU(kPluto) + x.SA(kPluto)) > 7;
         },
         .to = sol_1, .text = "Значительно повышается Ваша амбициозность, властность, но также и активность на внешнем плане, инициативность, желание возвыситься над обстоятельствами."},
        {.id = "3",
         .when = [](const Labels& x) {
             // NK(R(10)) is signed here, unlike in rows 1 and 2 of this house, so -7 satisfies
             // their tests on it but not this one. SNST() must be strictly above SNAT().
             return x.SNST() > x.SNAT() && x.NK(x.R(10)) > 6 && x.NSU(kJupiter) > 9 && x.NS(kVenus) == "DOB" &&
                    x.SU(kJupiter) > 8;
         },
         .to = sol_2, .text = "Bы обретаетe покровителей, защиту, деньги."},
        {.id = "4",
         .when = [](const Labels& x) {
             // These four tests also open row 5, so they act as the broad form of that rule. A
             // change to the age or to a mark here has to be repeated there if the two are to stay
             // nested.
             return x.SS(kSaturn) == "DOB" && x.SS(kJupiter) == "DOB" && x.age() > 20 && x.TNST() > x.TNAT();
         },
         .to = sol_1, .text = "Некоторые профессиональные завоевания в выбранной сфере деятельности."},
        {.id = "5",
         .when = [](const Labels& x) {
             // The first four tests repeat row 4, so whenever this row holds, row 4 holds too. The
             // upper age limit belongs to the first inner alternative alone: at 60 the row can
             // still hold, but only through the second, which compares TU(kJupiter) with
             // TA(kSaturn) and needs Mercury to be DOB.
             return x.SS(kSaturn) == "DOB" && x.SS(kJupiter) == "DOB" && x.age() > 20 && x.TNST() > x.TNAT() &&
                    ((x.age() < 57 && x.SK(kJupiter) > 4 && x.SK(x.R(10)) > 3 && x.TU(kJupiter) > 5) ||
                    (x.TU(kJupiter) > x.TA(kSaturn) && x.TU(x.R(10)) > 8 && x.SU(kJupiter) > 4 &&
                    x.SS(kMercury) == "DOB"));
         },
         .to = sol_1, .text = "Hовое направление развития, избрание нового вида деятельности или создание собственного предприятия."},
        {.id = "6",
         .when = [](const Labels& x) {
             // No age is tested, and NK(R(10)) must be positive and above 4. The three limits
             // apply to one point, R(10), so a single strong point can satisfy the whole row.
             return x.NK(x.R(10)) > 4 && x.NA(x.R(10)) > 65 && x.cosmic_status(x.R(10)) > 9;
         },
         .to = sol_1, .text = "Вы принимаете решение, касающееся карьеры."},
    }},
    {.point = 2, .heading = "   МС СОЛЯРА ВО II ДОМЕ РАДИКСА"},
    {.point = 3, .heading = "   МС СОЛЯРА В III ДОМЕ РАДИКСА"},
    {.point = 4, .heading = "   МС СОЛЯРА В IV ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Age and sex stand outside the inner ||, so they bind both alternatives: women of 19
             // to 40 in whole years. This result has effects beyond its own sentence, because it
             // decides whether keep_goal runs and whether row 2 may stand in. Any change to the
             // condition moves all three together.
             return x.age() < 41 && x.age() > 18 && x.sex() == kFemale && ((std::abs(x.SK(x.SR(5))) > 2.5 &&
                    x.SSU(x.SR(5)) > 7 && x.SSU(x.SR(10)) > 8 && x.TU(kJupiter) > 4 && x.TU(x.SR(5)) > 3.5) ||
                    (x.SU(x.R(4)) > 5 && x.NA(x.SR(4)) > 50 && std::abs(x.NK(x.R(4))) > 3));
         },
         .to = sol_1, .text = "Целью года может быть рождение ребенка или творческого замысла.", .then = keep_goal},
        {.id = "2", .else_of = "1",
         .when = [](const Labels& x) {
             return x.age() < 41 && x.age() > 18 && x.sex() == kFemale && x.age() < 40 && x.SU(x.R(4)) > 8;
         },
         .to = sol_1, .text = "Целью года может быть рождение ребенка или творческого замысла."},
        {.id = "3",
         .when = [](const Labels& x) {
             // The absolute values are taken before adding, so 6 and -6 give 12 instead of
             // cancelling to 0. The NA sum needs more than 82: 41 and 41 fail, 50 and 33 pass. If
             // R(4) and SR(4) are the same point, its value counts twice, and 42 is enough.
             return x.element_earth_weight() > x.water() && (x.NA(x.R(4)) + x.NA(x.SR(4))) > 82 &&
                    (std::abs(x.cosmic_status(x.R(4))) + std::abs(x.cosmic_status(x.SR(4)))) > 8;
         },
         .to = sol_1, .text = "Поднимаются вопросы, касающиеся земли, родителей или домашнего очага."},
        {.id = "4",
         .when = [](const Labels& x) {
             // NSU is read for SR(4) but SU for R(4), so both points for the fourth house have a
             // say. TS(kSaturn) as DOB also opens the second alternative of row 5, which makes the
             // two rows likely to appear together.
             return x.SAP(kJupiter) > 60 && x.TU(kJupiter) > 5 && x.NSU(x.SR(4)) > 5 && x.TS(kSaturn) == "DOB" &&
                    x.SU(x.R(4)) > 5;
         },
         .to = sol_1, .text = "Удовлетворение некоторых имущественных амбиций, решение жилищного вопроса тем или иным образом, долгожданная покупка недвижимости или земельных владений."},
        {.id = "5",
         .when = [](const Labels& x) {
             // The two alternatives share no test. The first reads SSU and NA of R(4) with the
             // cosmic status of SR(4). The second starts from Saturn and needs TU above 5 for
             // SR(4) but merely above 1 for R(4), so exchanging the two points there would change
             // the result.
             return (x.SSU(x.R(4)) > 5 && x.NA(x.R(4)) > 75 && x.cosmic_status(x.SR(4)) > 6) ||
                    (x.TS(kSaturn) == "DOB" && x.TU(x.SR(4)) > 5 && x.SK(x.R(4)) > 4 && x.TU(x.R(4)) > 1);
         },
         .to = sol_1, .text = "Цель относительно места жительства будет достигнута."},
        {.id = "6",
         .when = [](const Labels& x) {
             // The cosmic status of the Moon is compared with NAF(kSaturn), so its limit follows
             // the chart: with NAF(kSaturn) at 7 it must exceed 7. There is an upper age limit of
             // 40 and no lower one.
             return x.age() < 40 && x.SS(kMoon) == "DOB" && x.NK(kSaturn) > 4 && x.NK(kMoon) > 5 && x.NA(kSaturn) > 70 &&
                    x.cosmic_status(kMoon) > x.NAF(kSaturn);
         },
         .to = sol_1, .text = "Bажные свершения для Ваших родителей."},
        {.id = "7",
         .when = [](const Labels& x) {
             // If R(4) is the Moon, the first two tests read the same value, and the row comes
             // down to NA above 70 and SAP above 65 for that one point. Otherwise two points must
             // both be strong.
             return x.NA(x.R(4)) > 70 && x.NA(kMoon) > 70 && x.SAP(x.R(4)) > 65;
         },
         .to = sol_7, .text = "Важные события в семье."},
        {.id = "8",
         .when = [](const Labels& x) {
             return x.age() > 20 && x.SA(kJupiter) > 8 && x.NAF(kJupiter) > 8 && x.NS(kSaturn) == "POR" &&
                    short_separation(x.natal_cusps(4), x.solar_cusps(10)) > 173;
         },
         .to = sol_1, .text = "Вам угрожает потеря положения."},
    }},
    {.point = 5, .heading = "   МС СОЛЯРА В V ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Venus must be POR under NS and SS, and the fifth house through both R(5) and SR(5).
             // In whole years the ages are 29 to 57. The children scores are compared strictly, so
             // equal scores stop the row.
             return x.sex() == kMale && x.life_score_children() > x.life_score_children_troubles() &&
                    x.NS(kSaturn) == "POR" && x.NS(x.R(5)) == "POR" && x.SS(kVenus) == "POR" && x.NS(kVenus) == "POR" &&
                    x.age() < 58 && x.age() > 28 && x.SS(x.R(5)) == "POR" && x.SS(x.SR(5)) == "POR";
         },
         .to = sol_1, .text = "Препятствия в карьере от любовниц, детей, мешающих успеху, припоминание старых грехов."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Three of the limits are upper ones: STS(kMars) below 1, NAF(kMoon) below 4 and
             // STS(kUranus) below 1.5. Zero passes all three, so for these values the row asks for
             // their absence, while TU and NSU of Venus still have to be high.
             return x.TU(kVenus) > 4 && x.SS(kMoon) == "DOB" && x.SS(kMars) == "DOB" && x.age() < 57 && x.age() > 18 &&
                    x.STS(kMars) < 1 && x.NSU(kVenus) > 3 && x.NS(kMoon) == "DOB" && x.NAF(kMoon) < 4 &&
                    x.STS(kUranus) < 1.5;
         },
         .to = sol_7, .text = "Год некоторого удовлетворения в любовных отношениях."},
        {.id = "3",
         .when = [](const Labels& x) {
             // AN() equal to 4 blocks both alternatives, because the brackets keep it outside the
             // ||. The age limit of 40 belongs to the first alternative; the second rests on SR(5)
             // and Venus and holds at any age.
             return x.AN() != 4 && ((x.SU(x.R(5)) > 9 && x.NSU(kVenus) > 5.5 && x.SS(kMoon) == "DOB" &&
                    x.SS(x.SR(5)) == "DOB" && x.SNAT() < x.SNST() && x.age() < 40 && x.SS(x.R(5)) == "DOB") ||
                    (x.SSU(x.SR(5)) > 11 && x.benefic_points(kVenus) > 14 && x.SSU(kVenus) > 8 && x.NSU(kVenus) > 8 &&
                    x.SU(kVenus) > 6));
         },
         .to = sol_7, .text = "Помолвка."},
        {.id = "4",
         .when = [](const Labels& x) {
             // SR(5) and SR(10) must be the same point, so both SK tests read one value and the
             // limit of 5 is the one that counts. Two strong but different points do not match.
             return x.sex() == kFemale && x.SK(x.SR(5)) > 5 && x.SK(x.SR(10)) > 4 && x.SS(x.SR(5)) == "DOB" &&
                    x.SR(5) == x.SR(10) && x.age() < 45 && x.age() > 17 && x.SS(x.R(5)) == "DOB";
         },
         .to = sol_7, .text = "Продвижение благодаря связям любимого человека или его положению."},
        {.id = "4a",
         .when = [](const Labels& x) {
             // The id 4a does not make this a child of row 4: there is no .inside, so it is judged
             // by itself. The two cannot meet in any case, since row 4 needs SS(R(5)) to be DOB
             // and this one needs POR.
             return x.STS(kJupiter) > 1 && x.SS(kVenus) == "POR" && x.SS(kJupiter) == "POR" && x.NS(kJupiter) == "POR" &&
                    x.NAF(kVenus) > 8 && x.SS(kUranus) == "POR" && x.SS(x.SR(5)) == "POR" && x.NAFT() > x.NSUT() &&
                    x.age() < 58 && x.age() > 16 && x.SS(x.R(5)) == "POR";
         },
         .to = sol_1, .text = "Cобытия, ведущие к краху любовной связи, потере репутации, симпатий и покровителей."},
        {.id = "5",
         .when = [](const Labels& x) {
             // SPS is read for Saturn and TS for Pluto, two different marks that must both be DOB.
             // SK is tested for three points with separate limits: SR(5) above 4, Jupiter above 6
             // and the Sun above 5.
             return x.SNST() > x.SNAT() && x.SK(x.SR(5)) > 4 && x.SPS(kSaturn) == "DOB" && x.TS(kPluto) == "DOB" &&
                    x.SU(kJupiter) > 5 && x.SK(kJupiter) > 6 && x.SK(kSun) > 5;
         },
         .to = sol_9, .text = "Успехи благодаря собственным талантам, увлечениям."},
        {.id = "6",
         .when = [](const Labels& x) {
             // NS(R(5)) must be DOB, while row 1 of this house needs it to be POR, so the promise
             // of a career in art or teaching never stands beside the obstacles named there.
             return x.SNAT() < x.SNST() && x.TU(kVenus) > 5 && x.TU(kNeptune) > 6 && x.NS(x.R(5)) == "DOB" &&
                    x.age() > 17;
         },
         .to = sol_9, .text = "Год благоприятен для артистической или педагогической карьеры."},
        {.id = "7",
         .when = [](const Labels& x) {
             // R(5) and SR(5) are held to different limits: NK above 2 for the first, merely
             // positive for the second. When they are the same point, the limit of 2 covers both.
             return x.life_score_children() > x.life_score_children_troubles() && x.NK(x.R(5)) > 2 &&
                    x.NK(x.SR(5)) > 0 && x.TNST() > x.TNAT() && x.SS(x.R(5)) == "DOB" && x.age() > 30;
         },
         .to = sol_7, .text = "Год, удачный для детей. Их свершения и победы."},
        {.id = "8",
         .when = [](const Labels& x) {
             // The age and sex limits match those of row 1 of house IV, women of 19 to 40, but the
             // values tested differ and keep_goal is not attached, so this sentence leaves the
             // kept goal alone.
             return x.SU(kMoon) > 6.5 && x.NA(x.R(5)) > 64 && x.NA(x.SR(5)) > 55 && x.age() < 41 && x.age() > 18 &&
                    x.sex() == kFemale;
         },
         .to = sol_7, .text = "Целью года может быть рождение ребенка."},
        {.id = "9",
         .when = [](const Labels& x) {
             // The bracketed pair lets a high score stand in for a favourable balance. A score of
             // 70 against troubles of 80 passes because it is above 66, and 50 against 40 passes
             // on the comparison. A score of 50 against 60 fails both ways.
             return (x.life_score_children() > x.life_score_children_troubles() || x.life_score_children() > 66) &&
                    x.NA(x.R(5)) > 64 && x.age() < 45 && x.age() > 21 && x.NA(kJupiter) > 50;
         },
         .to = sol_1, .text = "Год может быть посвящен детям, их воспитанию и их делам, хлопотам за них, поиску протекций."},
        {.id = "9a",
         .when = [](const Labels& x) {
             // Both R(5) and SR(5) must be DOB under SS, whereas rows 9b and 9c need them to be
             // POR, so the social success here and the scandals there exclude one another.
             return x.SK(kVenus) > x.SK(kSaturn) && x.age() > 24 && x.SS(x.R(5)) == "DOB" && x.SS(x.SR(5)) == "DOB" &&
                    x.SU(kVenus) > 8 && x.SS(kJupiter) == "DOB";
         },
         .to = sol_7, .text = "Успехи в светской жизни."},
        {.id = "9b",
         .when = [](const Labels& x) {
             // The absolute value of SK(kVenus) is set against the signed SK(kSaturn). Venus at -6
             // beats Saturn at 5, and once Saturn is negative the comparison holds for any Venus
             // value.
             return x.sex() == kFemale && x.SK(x.R(11)) < 0 && x.TA(kVenus) > 8 && std::abs(x.SK(kVenus)) > x.SK(kSaturn) &&
                    x.SA(kMars) > 9 && x.SA(kVenus) > 9 && x.NAF(kVenus) > 9 && x.age() < 45 && x.age() > 17 &&
                    x.SS(x.R(5)) == "POR" && x.SS(x.SR(5)) == "POR";
         },
         .to = sol_1, .text = "Kрах всех надежд и планов, препятствия из-за любовной связи, любовников и поклонников, скандалы в обществе."},
        {.id = "9c",
         .when = [](const Labels& x) {
             // The counterpart of 9b for men, with its own numbers: TA(kVenus) above 9 instead of
             // 8, SA(kVenus) above 13 instead of 9, ages 20 to 49 instead of 18 to 44. It also
             // measures NAF(kVenus) against NSU(kSaturn) and adds a limit for NAF(R(5)). Tuning
             // one row does not tune the other.
             return x.SK(x.R(11)) < 0 && x.TA(kVenus) > 9 && std::abs(x.SK(kVenus)) > x.SK(kSaturn) && x.SA(kMars) > 8 &&
                    x.sex() == kMale && x.SA(kVenus) > 13 && x.NAF(kVenus) > x.NSU(kSaturn) && x.age() < 50 &&
                    x.age() > 19 && x.NAF(x.R(5)) > 9 && x.SS(x.R(5)) == "POR" && x.SS(x.SR(5)) == "POR";
         },
         .to = sol_1, .text = "Kрах всех надежд и планов, препятствия из-за любовной связи, любовниц и поклонниц, скандалы в обществе."},
    }},
    {.point = 6, .heading = "   МС СОЛЯРА В VI ДОМЕ РАДИКСА"},
    {.point = 7, .heading = "   МС СОЛЯРА В VII ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Two bracketed groups must both hold. In the first, TU(kMoon) above 6 makes the age
             // window unnecessary, so the row can hold at 50. In the second, any of three routes
             // will do. The first two need SS(R(7)) to be DOB; the third does without it but asks
             // for marks of the Moon and Venus.
             return (x.TU(kMoon) > 6 || (x.SS(kMoon) == "DOB" && x.age() > 18 && x.age() < 45)) &&
                    ((x.LSM() > x.life_score_marriage_troubles() && x.TU(x.R(7)) > 6 && std::abs(x.SK(x.R(7))) > 3 &&
                    x.SU(kVenus) > 2 && x.SU(kMoon) > 3.5 && x.SS(x.R(7)) == "DOB") || (x.NSU(kVenus) > 8 &&
                    x.SU(kVenus) > 7 && x.SS(x.R(7)) == "DOB") || (x.SU(x.R(7)) > 9 && x.NA(kVenus) > 80 &&
                    x.SU(kVenus) > 7 && x.TS(kMoon) == "DOB" && x.TU(kMercury) > 3 && x.SS(kVenus) == "DOB"));
         },
         .to = sol_7, .text = "Год бракосочетания, особенно для женщин. Изменение положения, состояния благодаря этому."},
        {.id = "2",
         .when = [](const Labels& x) {
             // The cosmic status of Uranus has to be strongly negative: -6 fails and -7 passes.
             // The age test sets an upper limit of 40 and no lower one.
             return x.SA(kPluto) > 2 && x.SPM(x.R(7)) > 3 && x.SA(kUranus) > 6 && x.age() < 40 && x.NAF(kVenus) > 1 &&
                    x.SA(kVenus) > 3 && x.cosmic_status(kUranus) < -6;
         },
         .to = sol_7, .text = "Развод, разрыв связей или судебный процесс, а также тяжбы другого характера."},
        {.id = "3",
         .when = [](const Labels& x) {
             // LSM() is held to a fixed limit of 65 instead of being compared with the marriage
             // troubles as in rows 7 and 8, so this row can hold even when the troubles outweigh
             // it.
             return x.LSM() > 65 && x.SAP(x.R(7)) > 85 && x.sex() == kFemale && x.age() < 60 && x.age() > 18;
         },
         .to = sol_7, .text = "Ваше положение зависит от состояния дел партнера."},
        {.id = "4",
         .when = [](const Labels& x) {
             // Pluto and Venus are read through TS, Mercury, Jupiter and R(7) through SS, and all
             // five marks must be DOB. In whole years the ages are 20 to 57.
             return x.TS(kPluto) == "DOB" && x.TS(kVenus) == "DOB" && x.NA(kVenus) > 85 && x.SS(kMercury) == "DOB" &&
                    x.age() > 19 && x.age() < 58 && x.SS(kJupiter) == "DOB" && x.SS(x.R(7)) == "DOB";
         },
         .to = sol_1, .text = "Удачные контакты с публикой, заключение выгодных контрактов, получение интересного предложения."},
        {.id = "5",
         .when = [](const Labels& x) {
             // TU(kJupiter) is weighed against TA(kSaturn), so the limit rises and falls with
             // Saturn: 6 against 5 passes and 6 against 6 does not. Saturn must be DOB under both
             // TS and SS.
             return x.TU(kJupiter) > x.TA(kSaturn) && x.TS(kSaturn) == "DOB" && x.SS(kSaturn) == "DOB" && x.age() > 19 &&
                    x.SS(x.R(10)) == "DOB";
         },
         .to = sol_1, .text = "Благоприятствование профессиональному продвижению, карьерному росту, реализации жизненных и текущих задач."},
        {.id = "6",
         .when = [](const Labels& x) {
             // This shares SS(R(10)) as DOB with row 5 but replaces the Saturn tests with Jupiter
             // ones and narrows the ages to 24 to 64 in whole years.
             return x.SS(kJupiter) == "DOB" && x.age() < 65 && x.age() > 23 && x.SS(x.R(10)) == "DOB" &&
                    x.SK(kJupiter) > 5;
         },
         .to = sol_1, .text = "Год благоприятен для политической карьеры, популярности, но только благодаря связям с общественностью, открытости для общения."},
        {.id = "7",
         .when = [](const Labels& x) {
             // The second alternative has no age limit and ignores the troubles. LSM() of 60 with
             // NSU(kVenus) of 20 passes even when the troubles stand at 80.
             return (x.LSM() > x.life_score_marriage_troubles() && x.age() < 60 && x.age() > 18) ||
                    (x.LSM() > 59 && x.NSU(kVenus) > 19);
         },
         .to = sol_7, .text = "Возрастает влияние других людей, в частности партнеров по бизнесу или супруга, на Вас, Ваши поступки и вид деятельности."},
        {.id = "8",
         .when = [](const Labels& x) {
             // The comparison of LSM() with the troubles is the first alternative of row 7, and
             // the ages 20 to 49 lie inside its 19 to 59. Whenever this row holds, row 7 therefore
             // holds as well.
             return x.LSM() > x.life_score_marriage_troubles() && x.age() < 50 && x.age() > 19 && x.SU(kVenus) > 7 &&
                    x.TS(kMoon) == "DOB" && x.TU(kMercury) > 4 && x.SS(kVenus) == "DOB";
         },
         .to = sol_7, .text = "Изменение ситуации вследствие вступления в брак, объединения в союз, заключения делового соглашения."},
        {.id = "9",
         .when = [](const Labels& x) {
             // These seven tests are the base of row 10, which repeats them word for word.
             // SA(kUranus) merely has to be positive, so zero fails and any value above it passes.
             return x.TT(x.R(10)) > 5 && x.SA(x.R(7)) > 2 && x.SA(kUranus) > 0 && x.TT(kUranus) > 2 &&
                    x.STS(kPluto) > 4 && x.age() < 58 && x.age() > 18;
         },
         .to = sol_7, .text = "Изменение вследствие развода, разрыва связей."},
        {.id = "10",
         .when = [](const Labels& x) {
             // This is row 9 with two limits added for Jupiter, TA and SA both above 9. The
             // lawsuit sentence therefore always comes on top of the separation one, and an edit
             // to the common tests has to be made in both rows to keep that.
             return x.TT(x.R(10)) > 5 && x.SA(x.R(7)) > 2 && x.SA(kUranus) > 0 && x.TT(kUranus) > 2 &&
                    x.STS(kPluto) > 4 && x.age() < 58 && x.age() > 18 && x.TA(kJupiter) > 9 && x.SA(kJupiter) > 9;
         },
         .to = sol_7, .text = "Процесс в суде."},
        {.id = "11",
         .when = [](const Labels& x) {
             // The comparison is relative, so neither value has to be positive: Venus at -2 beats
             // Saturn at -5. With so few tests, the balance of these two points decides the row
             // for any woman over 18.
             return x.SK(kVenus) > x.SK(kSaturn) && x.sex() == kFemale && x.age() > 18;
         },
         .to = sol_7, .text = "Зависимость от изменений в делах мужа( партнера)."},
    }},
    {.point = 8, .heading = "   МС СОЛЯРА В VIII ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // SK(kMercury) needs to be above SK(kSaturn), not above a fixed number, so a weak
             // Mercury can pass when Saturn is weaker still. The other limits are fixed and
             // strict.
             return x.TU(kPluto) > 5 && x.TU(kVenus) > 6 && x.SK(kMercury) > x.SK(kSaturn) && x.NA(kMars) > 50 &&
                    x.age() > 16;
         },
         .to = sol_7, .text = "Целью года будет установление новых контактов или возобновление старых."},
        {.id = "2",
         .when = [](const Labels& x) {
             // A high TA(kSaturn) is required alongside the Jupiter values, so TU(kJupiter) at 12
             // with TA(kSaturn) at 9 is not enough. R(2) is read through TS, but Pluto and Mercury
             // through SS.
             return x.TU(kJupiter) > 8 && x.TA(kSaturn) > 9 && x.TS(x.R(2)) == "DOB" && x.NSU(kJupiter) > 6 &&
                    x.SU(kJupiter) > 8 && x.SS(kPluto) == "DOB" && x.SS(kMercury) == "DOB";
         },
         .to = sol_2, .text = "Получение денег от других людей, наследства, решение проблем с налоговыми, таможенными инспекциями, со штрафами, долгами, кредитами и другими финансовыми претензиями."},
        {.id = "3",
         .when = [](const Labels& x) {
             // SK(R(2)) has to be negative, so zero is enough to stop the row. The limits lie on
             // very different levels, from 1.5 for STS(kPluto) to 11 for SA(kMercury), and cannot
             // be exchanged.
             return x.SPM(kJupiter) > 8 && x.NAF(kSaturn) > 4 && x.STS(kPluto) > 1.5 && x.SA(kMercury) > 11 &&
                    x.SK(x.R(2)) < 0;
         },
         .to = sol_2, .text = "Заботы, связанные с денежными обязательствами."},
        {.id = "4",
         .when = [](const Labels& x) {
             // NSUT() must be above NAFT(), the reverse of the order asked for in row 4a of house
             // V. Uranus is tested three ways, with SAP above 55 against NA above 45.
             return x.NK(kNeptune) > 3 && x.NSUT() > x.NAFT() && x.NA(kUranus) > 45 && x.SAP(kUranus) > 55 &&
                    x.SU(kUranus) > 8 && x.SS(kNeptune) == "DOB";
         },
         .to = sol_9, .text = "Цель года Вы можете видеть в овладении тайными знаниями, мистическими практиками, изучении духовных дисциплин."},
        {.id = "5",
         .when = [](const Labels& x) {
             // SNST() must exceed SNAT(); equal totals fail. NS is read for Saturn and must be
             // DOB, while Uranus and Jupiter are judged by their numbers alone.
             return x.SNST() > x.SNAT() && x.SU(kUranus) > 7 && x.NSU(kJupiter) > 8 && x.NS(kSaturn) == "DOB" &&
                    x.SK(kJupiter) > 7 && x.SAP(kUranus) > 55;
         },
         .to = sol_1, .text = "Выдвижение нетрадиционными путями."},
        {.id = "6",
         .when = [](const Labels& x) {
             return x.NA(kUranus) > 55 && x.TU(kNeptune) > 8 && x.SK(kNeptune) > 3;
         },
         .to = sol_9, .text = "Использование магических практик с целью достижения власти и влияния."},
        {.id = "7",
         .when = [](const Labels& x) {
             // NAF and NSU of Pluto are added, so either can make up for the other: 10 and 4 pass
             // as 14, while 7 and 6 stop at 13. Row 8 repeats these tests, so the limits have to
             // move together.
             return x.TU(kPluto) > 8 && x.NA(kPluto) > 75 && (x.NAF(kPluto) + x.NSU(kPluto)) > 13 && x.NA(kMars) > 65;
         },
         .to = sol_1, .text = "Знаменательный год для людей, чья профессия или увлечения сопровождаются риском, попаданием в критические ситуации."},
        {.id = "8",
         .when = [](const Labels& x) {
             // The sentence begins with words that lean on the one before it, and that works
             // because the tests of row 7 are repeated here: this row never holds without row 7.
             // What it really adds is SK(kMars) beyond 1 in either direction.
             return x.TU(kPluto) > 8 && x.NA(kPluto) > 75 && (x.NAF(kPluto) + x.NSU(kPluto)) > 13 && x.NA(kMars) > 65 &&
                    x.NA(kPluto) > 65 && std::abs(x.SK(kMars)) > 1;
         },
         .to = sol_1, .text = "При этом реализуется страсть к опасным авантюрам, рискованным приключениям и предприятиям."},
        {.id = "9",
         .when = [](const Labels& x) {
             // This is the base of row 10, which repeats the same four tests. In whole years the
             // ages are 20 to 57.
             return x.age() < 58 && x.age() > 19 && x.SAP(kPluto) > 65 && x.TU(kPluto) > 9;
         },
         .to = sol_1, .text = "Kоренные изменения в карьере, виде деятельности, общественном положении и репутации."},
        {.id = "10",
         .when = [](const Labels& x) {
             // Row 9 with more conditions: the lower age limit rises to above 24, SA of Pluto and
             // of Saturn must each pass 19, and SS(kJupiter) must be POR. At 22 row 9 can hold
             // without this one, but never the other way round.
             return x.age() < 58 && x.age() > 19 && x.SAP(kPluto) > 65 && x.TU(kPluto) > 9 && x.age() > 24 &&
                    x.SA(kPluto) > 19 && x.SS(kJupiter) == "POR" && x.SA(kSaturn) > 19;
         },
         .to = sol_1, .text = "Kрах карьеры, предприятия, рискованная борьба до последнего."},
        {.id = "11",
         .when = [](const Labels& x) {
             return x.SA(kPluto) > 9 && x.NA(kPluto) > 70 && x.SA(kPluto) > 13;
         },
         .to = sol_1, .text = "Чья-либо смерть может отразиться на делах."},
        {.id = "12",
         .when = [](const Labels& x) {
             // SK(kLilith) is compared with SK(kSelena), so a tie fails, while NPM is not
             // consulted: it is SPM that must pass 9. Pluto and Saturn have to add high SA values,
             // above 11 and above 20.
             return x.SPM(kLilith) > 9 && x.SA(kLilith) > 15 && x.SK(kLilith) > x.SK(kSelena) && x.NA(kPluto) > 65 &&
                    x.SA(kPluto) > 11 && x.SA(kSaturn) > 20;
         },
         .to = sol_1, .text = "Возможно вступление в мафиозные структуры."},
        {.id = "13",
         .when = [](const Labels& x) {
             // SA(kJupiter) just has to be above zero, while Saturn carries the row with four
             // limits of its own. SK(kSaturn) must lie below -5, so -5 itself fails.
             return x.TA(kSaturn) > 15 && x.SK(kSaturn) < -5 && x.NK(x.R(2)) < 0 && x.SA(kJupiter) > 0 &&
                    x.SA(kSaturn) > 2 && x.TT(kSaturn) > 4 && x.TT(kMars) > 2;
         },
         .to = sol_2, .text = "Hужно опасаться забот, являющихся следствием долгов или денежных обязательств."},
    }},
    {.point = 9, .heading = "   МС СОЛЯРА В IX ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // The NA(kJupiter) limit of 65 is higher than the 55 in row 2, but the SK limit is
             // lower, so neither row contains the other. Jupiter with NA at 60 can satisfy row 2
             // and not this one.
             return x.SK(kJupiter) > 2.5 && x.NA(kJupiter) > 65 && x.SS(kJupiter) == "DOB" && x.SU(kMercury) > 5;
         },
         .to = sol_1, .text = "Налаживание долгожданных связей с заграницей."},
        {.id = "2",
         .when = [](const Labels& x) {
             // At NA(kJupiter) of 70 and SK(kJupiter) of 3 row 1 is still possible but this row is
             // not, because SK must be above 4 here. Mercury also needs both SU above 6 and SK
             // above 4.
             return x.TU(kJupiter) > 7 && x.SK(kJupiter) > 4 && x.NA(kJupiter) > 55 && x.SS(kJupiter) == "DOB" &&
                    x.SU(kMercury) > 6 && x.SK(kMercury) > 4;
         },
         .to = sol_9, .text = "Год благоприятен для преподавательской, педагогической, научной, литературной, пропагандистской, миссионерской или меценатской деятельности, для людей, задействованных в этих сферах."},
        {.id = "3",
         .when = [](const Labels& x) {
             // SK(kUranus) counts in either direction, so -6 passes here, whereas row 4 needs it
             // to be positive. NA(kMercury) has an unusually high limit: 99 itself fails.
             return x.SU(kMercury) > 2 && x.SK(x.R(9)) > 2.5 && std::abs(x.SK(kUranus)) > 5 && x.NA(kMercury) > 99 &&
                    x.NA(kUranus) > 45;
         },
         .to = sol_9, .text = "Большое значение для продвижения к жизненной цели имеют интеллектуальные усилия, духовное развитие."},
        {.id = "4",
         .when = [](const Labels& x) {
             // Mercury and Uranus must both be DOB under SS and both have a high SU. The
             // NA(kMercury) limit of 80 is below the 99 in row 3, so foreign languages can come up
             // where row 3 stays silent.
             return x.TU(kMercury) > 8 && x.SK(kUranus) > 5 && x.SS(kUranus) == "DOB" && x.SU(kUranus) > 7 &&
                    x.NA(kMercury) > 80 && x.SS(kMercury) == "DOB" && x.SU(kMercury) > 8 && x.SK(kMercury) > 2;
         },
         .to = sol_9, .text = "Овладение иностранными языками."},
        {.id = "5",
         .when = [](const Labels& x) {
             return x.TU(kVenus) > 5 && x.NA(kJupiter) > 70 && x.TU(kVenus) > 5 && x.TU(kJupiter) > 4 &&
                    x.SK(kNeptune) > 0 && x.NA(kJupiter) > 65;
         },
         .to = sol_7, .text = "Романтические побуждения, щедрость, благотворительность."},
        {.id = "6",
         .when = [](const Labels& x) {
             // Both alternatives take SK(kJupiter) without its sign, but at different strength. At
             // -5 the first needs NA and SU of Jupiter; at -2 only the second is left, and it
             // depends on SPM(kJupiter) and on SAP(R(9)).
             return (x.NA(kJupiter) > 55 && x.SU(kJupiter) > 6 && std::abs(x.SK(kJupiter)) > 4) ||
                    (std::abs(x.SK(kJupiter)) > 1 && x.SPM(kJupiter) > 1 && x.SAP(x.R(9)) > 65);
         },
         .to = sol_1, .text = "Решение важных вопросов в путешествиях, дальних поездках, или необходимость таких перемещений."},
    }},
    {.point = 10, .heading = "   МС СОЛЯРА В X ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // SAP is read for SR(10) and for Saturn under limits of 65 and 80. If SR(10) is
             // Saturn itself, the limit of 80 covers both tests.
             return x.age() > 18 && x.NA(kPluto) > 60 && x.NA(kSaturn) > 75 && x.SAP(x.SR(10)) > 65 &&
                    x.SAP(kSaturn) > 80;
         },
         .to = sol_1, .text = "Очень важный год, как в плане реализации текущих задач, так и для продвижения к глобальной жизненной цели. Даже не подозревая этого, Bы можетe вплотную приблизиться к делу всей своей последующей жизни."},
        {.id = "2",
         .when = [](const Labels& x) {
             // SK of Pluto is set against NK of Neptune, so two different readings of two
             // different points are compared. With NK(kNeptune) at -3, an SK(kPluto) of -2 is
             // enough.
             return x.TT(kJupiter) > 2.5 && x.SAP(kPluto) > 65 && x.age() > 22 && x.NA(kPluto) > 50 &&
                    x.SK(kPluto) > x.NK(kNeptune);
         },
         .to = sol_1, .text = "Смена вида деятельности или переосмысление задач, претензий на карьеру, положения в обществе, репутации. Вы либо сами действуете в этом направлении, либо отдаетесь во власть обстоятельств и более сильных факторов в жизни, - органов власти, управления, начальника, супруга и пр."},
        {.id = "3",
         .when = [](const Labels& x) {
             // Ten tests must hold together, five of them on Jupiter, so a strong Jupiter is
             // needed but does not suffice. Pluto, Saturn, the age and the SNST() to SNAT()
             // balance each can veto the sentence.
             return x.NA(kJupiter) > 75 && x.TU(kJupiter) > 8 && x.SU(kJupiter) > 8 && x.SNST() > x.SNAT() &&
                    x.age() > 25 && x.NA(kPluto) > 70 && x.cosmic_status(kJupiter) > 25 && x.SK(kPluto) > 4 &&
                    x.SK(kJupiter) > 5 && x.cosmic_status(kSaturn) > 9;
         },
         .to = sol_1, .text = "Занятие определенного поста, политическая или общественная карьера."},
        {.id = "4",
         .when = [](const Labels& x) {
             // The outer brackets make SAP(R(10)) and the age apply to both routes. When SNST() is
             // above SNAT(), Saturn and the Sun no longer matter; otherwise SK(kSaturn) must pass
             // 2 and the Sun must be DOB.
             return ((x.SK(kSaturn) > 2 && x.SS(kSun) == "DOB") || x.SNST() > x.SNAT()) && x.SAP(x.R(10)) > 60 &&
                    x.age() > 9;
         },
         .to = sol_9, .text = "Cобытия в этом году приближают Вас к жизненной цели в том ключе, в каком Вы ее понимаете для себя."},
        {.id = "5",
         .when = [](const Labels& x) {
             // SAP(kJupiter) has to be above SAP(kMoon), with no fixed minimum for either.
             // NK(kSaturn) counts in both directions, so -4 and 4 are treated alike.
             return x.age() < 58 && x.age() > 17 && std::abs(x.NK(kSaturn)) > 3 && x.NA(kSaturn) > 65 &&
                    x.SAP(kJupiter) > x.SAP(kMoon);
         },
         .to = sol_1, .text = "Более значимым становится все, что касается профессии, занятия, репутации."},
    }},
    {.point = 11, .heading = "   МС СОЛЯРА В XI ДОМЕ РАДИКСА"},
    {.point = 12, .heading = "   МС СОЛЯРА В XII ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             return x.SS(x.R(12)) == "DOB" && x.age() > 19 && x.NA(kUranus) > 45 && x.SK(kNeptune) > 6;
         },
         .to = sol_9, .text = "Тайные свершения, работа в уединении может быть оценена по достоинству."},
        {.id = "2",
         .when = [](const Labels& x) {
             // NAF(kSaturn) needs to be merely positive, while the cosmic status of Pluto must be
             // beyond 9 in either direction: -10 and 10 pass, 9 and -9 fail.
             return x.SA(kNeptune) > 5 && x.SA(x.R(12)) > 5 && x.NA(x.R(12)) > 60 && x.NAF(kSaturn) > 0 &&
                    std::abs(x.cosmic_status(kPluto)) > 9;
         },
         .to = sol_9, .text = "Tайные свершения, которые всплывают на поверхность."},
        {.id = "3",
         .when = [](const Labels& x) {
             // These seven tests come back unchanged at the start of row 4. In whole years the
             // ages are 26 to 57.
             return x.NK(kJupiter) > 5 && x.NS(kSun) == "DOB" && x.NA(kUranus) > 45 && x.age() < 58 && x.age() > 25 &&
                    x.SAP(kUranus) > 55 && x.SK(kUranus) > 1.5;
         },
         .to = sol_9, .text = "Оккультные труды, проникновение в тайны бытия. Это же может рассматриваться как текущая или глобальная цель."},
        {.id = "4",
         .when = [](const Labels& x) {
             // The sentence speaks of success in these things, meaning those named in row 3, so it
             // makes sense only after that row. Repeating the tests of row 3 guarantees this, and
             // an edit to one row alone would break it.
             return x.NK(kJupiter) > 5 && x.NS(kSun) == "DOB" && x.NA(kUranus) > 45 && x.age() < 58 && x.age() > 25 &&
                    x.SAP(kUranus) > 55 && x.SK(kUranus) > 1.5 && x.SK(x.R(12)) > 2.5 && x.NA(kPluto) > 55 &&
                    x.SK(kPluto) > 3.5;
         },
         .to = sol_9, .text = "Успехи в этих вещах. Год вообще благоприятен для тайного и непроявленного."},
        {.id = "5",
         .when = [](const Labels& x) {
             // SK(kSaturn) has to beat both NK(kVenus) and SK(kJupiter), so the larger of the two
             // is the real limit. With those at 3 and 5, a Saturn value of 4 fails and 6 passes.
             return std::abs(x.NK(x.R(12))) > 2 && x.SK(kSaturn) > x.NK(kVenus) && x.age() > 16 && x.NA(kPluto) > 55 &&
                    x.SK(kSaturn) > x.SK(kJupiter);
         },
         .to = sol_9, .text = "Стремление к уединению, замкнутому образу жизни."},
        {.id = "6",
         .when = [](const Labels& x) {
             // NK(R(12)) has an upper limit, so low and negative values pass and 2 fails.
             // SK(kPluto) counts in both directions, which lets -5 and 5 through alike.
             return x.TA(kMars) > 9 && x.TT(kPluto) > 2 && x.NS(x.R(12)) == "POR" && x.NK(x.R(12)) < 2 && x.age() > 15 &&
                    x.NA(kPluto) > 65 && std::abs(x.SK(kPluto)) > 4;
         },
         .to = sol_1, .text = "B этом году Ваши тайные враги поднимают голову."},
        {.id = "7",
         .when = [](const Labels& x) {
             // SNAT() must be above SNST(), the opposite of the balance that favourable rows such
             // as row 4 of house X look for. Equal totals fail in both places.
             return x.SNAT() > x.SNST() && x.SS(kSaturn) == "POR" && x.STS(kSaturn) > 1.5 && x.NAF(kSaturn) > 5 &&
                    x.STS(kPluto) > 2;
         },
         .to = sol_6, .text = "Общее недовольство судьбой, апатия, ипохондрия."},
        {.id = "8",
         .when = [](const Labels& x) {
             // SK must be low for R(12) and high for Pluto, so the row cannot hold when R(12) is
             // Pluto: one value would have to be below -4 and above 6.
             return x.SK(x.R(12)) < -4 && x.SK(kPluto) > 6 && x.SA(x.R(10)) > 9 && x.SA(kSaturn) > 9 &&
                    x.NAF(kSaturn) > 8 && x.SS(kJupiter) == "POR";
         },
         .to = sol_1, .text = "Отлучение от высокой должности, импичмент."},
        {.id = "9",
         .when = [](const Labels& x) {
             // SS(R(12)) must be DOB together with Mars and Pluto. If R(12) is one of those two,
             // its mark test is already covered, and the NA and cosmic status limits remain as the
             // real demand on it.
             return x.NA(x.R(12)) > 75 && x.cosmic_status(x.R(12)) > 15 && x.age() > 18 && x.SS(kMars) == "DOB" &&
                    x.SS(kPluto) == "DOB" && x.SS(x.R(12)) == "DOB";
         },
         .to = sol_1, .text = "Bыход из заточения любого рода (тюрьмы, больницы, плена) или победа над тайными противниками."},
        {.id = "10",
         .when = [](const Labels& x) {
             // Jupiter has to be POR under SPS as well as SS, two separate marks. The numeric
             // limits are low, with TA(kJupiter) merely positive, so the row rests mostly on these
             // marks and on the negative SK(R(12)).
             return x.SK(x.R(12)) < 0 && x.TA(kVenus) > 4 && x.SPS(kJupiter) == "POR" && x.STS(x.R(10)) > 0.8 &&
                    x.SS(kJupiter) == "POR" && x.SA(kJupiter) > 3 && x.NAF(kSaturn) > 5 && x.TA(kJupiter) > 0 &&
                    x.SA(kPluto) > 1;
         },
         .to = sol_9, .text = "Предстоит год больших испытаний (связанных с общественным положением)."},
        {.id = "11",
         .when = [](const Labels& x) {
             // Two separate routes: the first is built on Saturn, Neptune and Mars, the second on
             // Mars, Jupiter, Pluto and R(12). Row 12 copies both, so a limit changed here has to
             // be changed there too, or that row may hold without this one.
             return (x.TA(kSaturn) > 8 && x.SK(kMars) < -2 && x.SK(x.R(10)) < 4 && x.TA(kNeptune) > 2 &&
                    x.TT(kNeptune) > 2.5 && x.TT(kSaturn) > 0.8 && x.TT(kMars) > 0.6) ||
                    (x.TT(kMars) > 4 && x.NPM(kJupiter) > 4 && x.SA(kJupiter) > 3 && x.NA(kPluto) > 50 &&
                    x.STS(x.R(12)) > 4 && x.SPM(kPluto) > 1 && x.TS(kSaturn) == "POR" && x.TA(kMars) > 15);
         },
         .to = sol_1, .text = "Трудности могут быть связаны с клеветой, скандалами или с поисками и сохранением места работы, занятия."},
        {.id = "12",
         .when = [](const Labels& x) {
             // The outer brackets around the two copied routes of row 11 make the closing Saturn
             // and Mars tests apply to both. Without them SK(kSaturn) below -3 would bind to the
             // second route alone, and the first would fire exactly as in row 11.
             return ((x.TA(kSaturn) > 8 && x.SK(kMars) < -2 && x.SK(x.R(10)) < 4 && x.TA(kNeptune) > 2 &&
                    x.TT(kNeptune) > 2.5 && x.TT(kSaturn) > 0.8 && x.TT(kMars) > 0.6) || (x.TT(kMars) > 4 &&
                    x.NPM(kJupiter) > 4 && x.SA(kJupiter) > 3 && x.NA(kPluto) > 50 && x.STS(x.R(12)) > 4 &&
                    x.SPM(kPluto) > 1 && x.TS(kSaturn) == "POR" && x.TA(kMars) > 15)) && x.SK(kSaturn) < -3 &&
                    x.TS(kMars) == "POR" && x.TS(kSaturn) == "POR" && x.TS(kSaturn) == "POR";
         },
         .to = sol_9, .text = "Трудности в поиске места в жизни."},
        {.id = "13",
         .when = [](const Labels& x) {
             // The second route needs no POR mark: TA(kSaturn) at 16, SK(R(10)) at -6 and
             // STS(kJupiter) at 2 are enough. The first depends on Saturn being POR under TS.
             return (x.STS(x.R(10)) > 1 && x.SA(x.R(10)) > 3.5 && x.TS(kSaturn) == "POR" && x.NA(kPluto) > 40 &&
                    x.SPM(kPluto) > 4) ||
                    (x.TA(kSaturn) > 15 && x.SK(x.R(10)) < -5 && x.STS(kJupiter) > 1.5);
         },
         .to = sol_1, .text = "Карьера подвергаются опасностям, в лучшем случае - приносят огорчения и разочарования."},
        {.id = "14",
         .when = [](const Labels& x) {
             // Mars must be POR in both routes, but under TS in the first and under NS in the
             // second, so the mark cannot be pulled out as a common test. R(10) is likewise judged
             // by NAF in one and by SK in the other.
             return (x.NAF(x.R(10)) > 7 && x.NAF(x.R(12)) > 3 && x.TS(kMars) == "POR" && x.TA(kPluto) > 3 &&
                    x.SK(kPluto) < -1 && x.SAP(kNeptune) > 75) ||
                    (x.SK(x.R(10)) < -2 && x.STS(kMercury) > 1 && x.SA(kMars) > 5 && x.SA(kPluto) > 8 &&
                    x.NS(kMars) == "POR" && x.STS(kJupiter) > 1.5);
         },
         .to = sol_1, .text = "Возможность измены, вражды с начальством, происки тайных врагов, сплетни, слухи."},
        {.id = "15",
         .when = [](const Labels& x) {
             // Pluto must be DOB under both SS and NS, and NSUT() must be above NAFT(). The SA and
             // NAF limits for Jupiter are required as well, so good marks alone do not bring the
             // sentence.
             return x.age() > 20 && x.SS(kPluto) == "DOB" && x.NAF(kPluto) > 4 && x.NA(kSaturn) > 50 &&
                    x.SA(kJupiter) > 5 && x.NAF(kJupiter) > 5 && x.NS(kPluto) == "DOB" && x.NSUT() > x.NAFT();
         },
         .to = sol_1, .text = "Тайная вражда с начальниками, победа над ними, реабилитация."},
        {.id = "16",
         .when = [](const Labels& x) {
             // Row 15 limits NAF(kPluto), while this one limits NSU(kPluto), so the two can hold
             // together or apart although both want Pluto DOB under SS and NSUT() above NAFT(). No
             // age is tested.
             return x.SS(kPluto) == "DOB" && x.NSU(kPluto) > 4 && x.NS(kMars) == "DOB" && x.NA(kMars) > 50 &&
                    x.NSU(kMars) > 5 && x.NS(x.R(12)) == "DOB" && x.NSUT() > x.NAFT();
         },
         .to = sol_1, .text = "Год благоприятен для карьеры силовика, врача, медсестры."},
    }},
}};
// clang-format on

}  // namespace

// Unlike the Mars table, which is run directly with a solar house, this one goes through
// run_for_radix_house, because its points are natal houses. Houses II, III, VI and XI have a
// heading and no rows, so a rule for one of them is added as a .rows list in the table, with
// nothing to change here.
void solar_mc_in_radix_house_texts(Session& s) { run_for_radix_house(kMidheavenTexts, s); }
