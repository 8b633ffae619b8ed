// The solar Mars in conjunction with the birth chart and with the outer planets of
// the solar chart.
#include "forecast/solar_return/solar_return_rules.h"

#include <cmath>

#include "reading/forecast_lines.h"

namespace {

using namespace forecast_rules;
using namespace solar_return_rules;

// clang-format off
const PointTable kMarsWithNatal{"solar_mars_natal_conjunction_texts", {
    {.point = 1, .heading = "  СОЕДИНЕНИЕ МАРСА СОЛЯРА С СОЛНЦЕМ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Both comparisons are strict, so a tie fails: totals of 12 and 12 leave the row out
             // whatever Mars and Saturn show. The lambda captures nothing, so the answer depends
             // on the Labels argument alone. In new rows keep the order .id, .inside, .when, .to,
             // .text, because C++ designated initialisers must follow the order in which the
             // members are declared.
             return x.harmonic_yang_total() > x.harmonic_yin_total() && x.NA(kMars) > x.NA(kSaturn);
         },
         .to = sol_9, .text = "Стремление к завоеваниям, борьбе, готовность к трудностям."},
        {.id = "2",
         .when = [](const Labels& x) {
             // This row has no text of its own. It holds the condition that 2.1 and 2.2 refer to
             // through .inside, and neither of them adds a test. In whole years the age window is
             // 20 to 48. std::abs makes the Mars and Saturn comparison one of magnitude: -6 for
             // Mars beats 4 for Saturn, although -6 is the smaller number.
             return x.STS(kSun) > 1 && x.NAF(kMars) > 9 && x.age() < 49 && x.age() > 19 && x.SS(kMars) == "POR" &&
                    std::abs(x.SK(kMars)) > std::abs(x.SK(kSaturn)) && x.SA(kSun) > 9;
         }},
        {.id = "2.1", .inside = "2",
         .to = sol_6, .text = "Pиск наказания за свои поступки, а также несчастного случая или болезни сердца."},
        {.id = "2.2", .inside = "2",
         .to = sol_1, .text = "Тенденция совершать необдуманные поступки."},
        {.id = "3",
         .when = [](const Labels& x) {
             // Four floors joined by &&, each exclusive: a TA(kMars) of exactly 8 already fails
             // the row, however high the Pluto values are.
             return x.TA(kMars) > 8 && x.TT(kMars) > 4 && x.TT(kPluto) > 6 && x.SAP(kPluto) > 65;
         },
         .to = sol_1, .text = "Оспаривание и борьба."},
    }},
    {.point = 2, .heading = "  СОЕДИНЕНИЕ МАРСА СОЛЯРА С ЛУНОЙ РАДИКСА", .enter = birth_time_known, .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // This point is the only one in the two tables with an .enter, set to
             // birth_time_known. The Moon moves about 13 degrees a day, so its natal place depends
             // strongly on the hour of birth. The age window is 20 to 57 in whole years.
             return x.age() < 58 && x.age() > 19 && x.SA(kUranus) > 9 && x.NA(kMars) > 65 && x.SS(kMars) == "POR" &&
                    x.NS(kMars) == "POR";
         },
         .to = sol_9, .text = "Boзможны изменения в супружеской жизни, вызванные конфликтами, столкновением интересов и социальными трудностями. Есть силы преодолеть жизненные трудности."},
        {.id = "2",
         .when = [](const Labels& x) {
             // The result of x.R(8) becomes the argument of SS, so this test is not tied to a
             // fixed body as the kMoon and kSaturn tests are. The halves in the limits matter: for
             // whole values, above 3.5 means 4 or more and above 1.5 means 2 or more. An SK(kMoon)
             // of exactly -2 fails, and so does an SK(kMars) of zero.
             return x.SK(kMoon) < -2 && x.SK(kMars) < 0 && x.SS(x.R(8)) == "POR" && x.SAF(kMoon) > 3.5 &&
                    x.NAF(kMars) > 1 && x.SS(kSaturn) == "DOB" && x.SA(kMars) > 1.5 && x.SS(kMoon) == "POR" &&
                    x.SAF(kMars) > 7;
         },
         .to = sol_6, .text = "Заболевания быстротекущего характера, воспалительные."},
    }},
    {.point = 3, .heading = "  СОЕДИНЕНИЕ МАРСА СОЛЯРА С МЕРКУРИЕМ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Shared condition for 1.1 to 1.4. Row 1.1 adds nothing to it, while the other three
             // narrow it further, so tightening a limit here affects four texts with three
             // different destinations.
             return x.NK(kMercury) < 0 && x.STS(kMercury) > 1 && x.STS(x.R(3)) > 4 && x.SS(kMercury) == "POR" &&
                    x.NS(kMercury) == "POR";
         }},
        {.id = "1.1", .inside = "1",
         .to = sol_1, .text = "Трудности для Ваших братьев, сестер или других родственников."},
        {.id = "1.2", .inside = "1",
         .when = [](const Labels& x) { return x.TT(kJupiter) > 3 && x.SS(kMercury) == "POR"; },
         .to = sol_2, .text = "Денежные затруднения (связанные с торговой и посреднической деятельностью)."},
        {.id = "1.3", .inside = "1",
         .when = [](const Labels& x) {
             // The age test has an upper limit only, 29 in whole years. The positive SK(kMercury)
             // wanted here does not clash with the negative NK(kMercury) of row 1, since these are
             // two separate values: NK of -2 with SK of 5 satisfies both.
             return x.SS(kMercury) == "POR" && x.age() < 30 && x.SK(kMercury) > 4 && x.TA(kMercury) > 13;
         },
         .to = sol_1, .text = "Неудачи при сдаче экзаменов или защите проектов."},
        {.id = "1.4", .inside = "1",
         .when = [](const Labels& x) { return x.TT(kMars) > 3 && x.TT(kMercury) > 2 && x.SS(kMercury) == "POR"; },
         .to = sol_9, .text = "Столкновение мнений. Неприятные известия, письма."},
        {.id = "2",
         .when = [](const Labels& x) {
             // The first test sets one planet's value against another's instead of a fixed limit:
             // TA(kSaturn) of 10 against TU(kJupiter) of 10 fails, 11 passes. Nothing here
             // contradicts row 1, so the conditions of both groups can hold for the same person.
             return x.TA(kSaturn) > x.TU(kJupiter) && x.SA(x.R(3)) > 13 && x.SS(kMercury) == "POR" &&
                    x.TA(kJupiter) > 9 && x.TA(kMercury) > 13;
         }},
        {.id = "2.1", .inside = "2",
         .to = sol_2, .text = "Трудности финансовые или через писания."},
        {.id = "2.2", .inside = "2",
         .when = [](const Labels& x) { return x.TA(kMercury) > 7 && x.TT(kMercury) > 3; },
         .to = sol_9, .text = "Oспаривание Вашего мнения."},
    }},
    {.point = 4, .heading = "  СОЕДИНЕНИЕ МАРСА СОЛЯРА С ВЕНЕРОЙ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Stricter than row 3, which also writes to sol_6. An NK(kVenus) of -3 is low enough
             // for row 3 but not for this row, while -6 meets the limit in both. The same goes for
             // SA(x.R(6)): 9 is enough there, and more than 9 is needed here.
             return x.SA(x.R(6)) > 9 && x.TA(kMoon) > 8 && x.TA(kSaturn) > 13 && x.SS(kMars) == "POR" &&
                    x.NK(kVenus) < -5 && x.NAF(kVenus) > 9 && x.SS(kVenus) == "POR";
         },
         .to = sol_6, .text = "Воспалительные заболевания глотки и трахеи или болезнь кровообращения."},
        {.id = "2",
         .when = [](const Labels& x) {
             // The text speaks of passion and marriage, so the row is limited to women aged 18 to
             // 53 in whole years. SU(kVenus) has no fixed floor; it has to exceed SA(kSaturn), so
             // the bar moves with Saturn.
             return x.TU(kVenus) > 13 && x.SU(kVenus) > x.SA(kSaturn) && x.age() < 54 && x.age() > 17 &&
                    x.NA(kVenus) > 85 && x.NA(kMars) > x.NA(kSaturn) && x.sex() == kFemale;
         },
         .to = sol_7, .text = "Cтрасть, брак или связь."},
        {.id = "3",
         .when = [](const Labels& x) {
             // SS is tested for Saturn and the Moon here, not for Mars and Venus as in row 1.
             // Hence this row can hold where row 1 fails, and the reverse.
             return x.SA(x.R(6)) > 8 && x.SA(kVenus) > 9 && x.SS(kSaturn) == "POR" && x.SS(kMoon) == "POR" &&
                    x.NK(kVenus) < 0;
         },
         .to = sol_6, .text = "Mогут быть боли в горле."},
    }},
    {.point = 5, .heading = "   СОЕДИНЕНИЕ МАРСА СОЛЯРА С МАРСОМ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Rows 1 and 4 cannot both hold: this one needs SS(kMars) to be "DOB" and row 4 needs
             // the same value to be "POR". Equal TNST and TNAT fail the row, because the
             // comparison is strict.
             return x.NA(kMars) > 75 && x.SS(kMars) == "DOB" && x.TNST() > x.TNAT() && x.NS(kMars) == "DOB" &&
                    x.STS(kMars) < 2;
         },
         .to = sol_1, .text = "Сверхактивность. Успех благодаря своим действиям. Особенно благоприятно для работников оборонной сферы, мастеров боевых искусств и командиров."},
        {.id = "2",
         .when = [](const Labels& x) {
             // The STS limits are ceilings here, not floors: in whole numbers Saturn may reach 2
             // and x.R(6) only 1. The "DOB" demanded of NS(kMars) also rules out row 4, which
             // wants "POR" there.
             return x.NS(kMars) == "DOB" && x.SS(kSaturn) == "DOB" && x.STS(kSaturn) < 3 && x.TNST() > x.TNAT() &&
                    x.SS(x.R(6)) == "DOB" && x.STS(x.R(6)) < 2;
         },
         .to = sol_6, .text = "Улучшение здоровья."},
        {.id = "3",
         .when = [](const Labels& x) {
             // Excludes row 2, since STS(x.R(6)) has to be above 7 here and below 2 there. Mars is
             // tested by number only, with no "POR" or "DOB" label, so this condition can hold
             // alongside that of row 4.
             return x.NK(kMars) < 0 && x.TA(kMars) > 15 && x.NAF(kMars) > 9 && x.SA(x.R(6)) > 8 &&
                    x.SS(kPluto) == "POR" && x.STS(x.R(6)) > 7;
         },
         .to = sol_6, .text = "Tравмa, несчастный случай."},
        {.id = "4",
         .when = [](const Labels& x) {
             // The NK test is relative, so negative values can pass: Mars at -2 against Saturn at
             // -5 is enough. NA(kMars) needs only to exceed 5, far below the 75 of row 1.
             return x.NK(kMars) > x.NK(kSaturn) && x.NA(kMars) > 5 && x.SS(kMars) == "POR" && x.NS(kMars) == "POR";
         },
         .to = sol_1, .text = "Склонность к рискованным и необдуманным поступкам."},
    }},
    {.point = 6, .heading = "   СОЕДИНЕНИЕ МАРСА СОЛЯРА С ЮПИТЕРОМ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Stands outside the age window of row 2, so a person of 60 can still meet it.
             // Jupiter and the result of x.R(9) have to pass the same SU limit separately; a high
             // value in one does not make up for a low one in the other.
             return x.SU(x.R(9)) > 5 && x.SU(kJupiter) > 5 && x.NS(kJupiter) == "DOB" && x.NA(x.R(9)) > 55;
         },
         .to = sol_1, .text = "Вероятность дальних поездок."},
        {.id = "2",
         .when = [](const Labels& x) { return x.age() < 58 && x.age() > 19; }},
        {.id = "2.1", .inside = "2",
         .to = sol_1, .text = "Активность года направлена на изменение или расширение сферы деятельности."},
        {.id = "2.2", .inside = "2",
         .when = [](const Labels& x) {
             // Middle level of the only three-level group in these tables: 2.2 names row 2 as its
             // parent and is itself the parent of 2.2.1 to 2.2.3. Keep 2.2.1 first and free of
             // conditions, because the texts of 2.2.2 and 2.2.3 begin with "Оно" and refer back to
             // the "Стремление" it introduces.
             return x.NS(kJupiter) == "DOB" && x.NA(kMars) > 50 && x.NA(kMercury) > 99 && x.SU(kJupiter) > 5 &&
                    x.NA(kJupiter) > 75;
         }},
        {.id = "2.2.1", .inside = "2.2",
         .to = sol_1, .text = "Деловая и интеллектуальная, академическая активность. Стремление к почестям и наградам."},
        {.id = "2.2.2", .inside = "2.2",
         .when = [](const Labels& x) { return x.SU(kJupiter) > 9 && x.SNST() > x.SNAT() && x.SS(x.R(9)) == "DOB"; },
         .to = sol_1, .text = "Оно может оправдаться."},
        {.id = "2.2.3", .inside = "2.2",
         .when = [](const Labels& x) {
             // Has its own tests and is not the "else" of 2.2.2, so the ambition may be left
             // without a verdict. For example, SU(kJupiter) of 7 passes the limit of 5 in row 2.2
             // but not the 9 of 2.2.2; if this condition fails as well, only 2.2.1 applies.
             return x.SA(kJupiter) > 8 && x.TS(kJupiter) == "POR" && x.SS(x.R(10)) == "POR" &&
                    x.NS(kProserpina) == "POR" && x.STS(kJupiter) > 1 && x.STS(x.R(10)) > 3;
         },
         .to = sol_1, .text = "Оно не оправдается."},
        {.id = "2.3", .inside = "2",
         .to = sol_9, .text = "Действия для расширения сферы своего влияния и проработки своих перспектив."},
    }},
    {.point = 7, .heading = "  СОЕДИНЕНИЕ МАРСА СОЛЯРА С САТУРНОМ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) { return x.SK(kMars) > 0 && x.SK(kSaturn) > 0; },
         .to = sol_1, .text = "Вы действуете, не считаясь с трудностями и препятствиями."},
    }},
    {.point = 8, .heading = "  СОЕДИНЕНИЕ МАРСА СОЛЯРА С УРАНОМ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) { return x.NA(kUranus) > 55 && x.TU(kUranus) > 7; },
         .to = sol_9, .text = "Склонность к стремительным, неожиданным действиям, а также к новаторству и освоению новых областей знаний и деятельности."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Uses Pluto and Saturn values alone, so it is independent of row 1, which looks only
             // at Uranus. Either, both or neither can hold.
             return x.TU(kPluto) > 9 && x.NK(kPluto) > 8 && x.SK(kPluto) > 6 && x.NA(kSaturn) > 90;
         },
         .to = sol_1, .text = "Спортивная или политическая деятельность."},
    }},
    {.point = 9, .heading = "  СОЕДИНЕНИЕ МАРСА СОЛЯРА С НЕПТУНОМ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) { return x.SS(kNeptune) == "POR" && x.NS(kNeptune) == "POR"; }},
        {.id = "1.1", .inside = "1",
         .to = sol_1, .text = "Обстоятельства заставят действовать как в тумане, при неопределенности, в ожидании подвоха."},
        {.id = "1.2", .inside = "1",
         .when = [](const Labels& x) { return x.TA(kNeptune) > 6; },
         .to = sol_1, .text = "Ошибочные поступки, приносящие разочарования и потери. Действия не достигают цели, усилия заводят в тупик."},
        {.id = "2",
         .when = [](const Labels& x) { return x.NA(kNeptune) > 65 && x.SU(kJupiter) > 7 && x.TU(kNeptune) > 6; },
         .to = sol_9, .text = "Возможен обряд инициации или приобщение к какой-либо религии: обращение в веру или присоединение к идеологии."},
    }},
    {.point = 10, .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Condition for two texts that add no tests, so 1.1 and 1.2 stand or fall together.
             // The point has no .heading, unlike points 1 to 9 above. All five limits are
             // exclusive: SA(kPluto) of 9 or SA(kLilith) of 7 is not enough.
             return x.NK(kPluto) > 5 && x.NA(kLilith) > 20 && x.NAF(kMars) > 8 && x.SA(kPluto) > 9 &&
                    x.SA(kLilith) > 7;
         }},
        {.id = "1.1", .inside = "1",
         .to = sol_1, .text = "Установка на мятежные действия. Тайные начинания, возможно преступные или опасные для жизни других и Вашей собственной."},
        {.id = "1.2", .inside = "1",
         .to = sol_1, .text = "Отрицание очевидного. Отрицание путей мирного урегулирования любого конфликта. Желание действовать любой ценой и любыми средствами."},
    }},
}};
// clang-format on

// clang-format off
const PointTable kMarsWithOuter{"solar_mars_conjunction_texts", {
    {.point = 6, .heading = "  МАРС СОЛЯРА В СОЕДИНЕНИИ С ЮПИТЕРОМ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Opposite of row 2: NS(kJupiter) and SS(kMars) have to be "DOB" here and "POR"
             // there, so the two never hold together. A mixed pair, such as "DOB" for Jupiter and
             // "POR" for Mars, matches neither.
             return x.NS(kJupiter) == "DOB" && x.SS(kMars) == "DOB" && x.SS(kMercury) == "DOB";
         },
         .to = sol_1, .text = "Личные действия и внедрение собственных инициатив приводит к успеху"},
        {.id = "2",
         .when = [](const Labels& x) { return x.NS(kJupiter) == "POR" && x.SS(kMars) == "POR" && x.SA(kMercury) > 7; },
         .to = sol_1, .text = "Личные действия и внедрение собственных инициатив приводит к успеху, но с трудом и ценой больших усилий."},
        {.id = "3",
         .when = [](const Labels& x) {
             // Not a refinement of row 1, although it shares the Jupiter and Mars labels. It asks
             // for "DOB" from Pluto where row 1 asks Mercury, so a strong chart can meet this row
             // and miss row 1.
             return x.NS(kJupiter) == "DOB" && x.SS(kMars) == "DOB" && x.SS(kPluto) == "DOB" && x.NA(kMars) > 70 &&
                    x.NA(kPluto) > 65 && x.SU(kMars) > 9;
         },
         .to = sol_1, .text = "Дается возможность совершить благородный поступок или установить личный рекорд, блестяще завершив задуманное."},
        {.id = "4",
         .when = [](const Labels& x) {
             // Close to row 2 but with a lower Mercury limit and two extra tests. SA(kMercury) of
             // 7 is enough here and too little there; 8 is enough for both, and the added Uranus
             // and SK(kMars) tests then decide whether this row holds too.
             return x.NS(kJupiter) == "POR" && x.SS(kMars) == "POR" && x.SA(kMercury) > 6 && x.NS(kUranus) == "POR" &&
                    x.SK(kMars) > 4;
         },
         .to = sol_1, .text = "Рискованные предприятия чреваты неожиданными и разнообразными последствиями."},
        {.id = "5",
         .when = [](const Labels& x) {
             // Rows 5 and 6 are a success and conflict pair. They want opposite labels from
             // NS(x.R(10)) and from NS(kJupiter), so at most one of them can hold.
             return x.NS(x.R(10)) == "DOB" && x.NS(kJupiter) == "DOB" && x.SS(kSaturn) == "DOB" && x.SU(kMercury) > 5 &&
                    x.NSU(x.R(10)) > 8 && x.SK(kSaturn) > 4;
         },
         .to = sol_1, .text = "Продвижение по службе, большой успех в профессии."},
        {.id = "6",
         .when = [](const Labels& x) {
             // The adverse half of the pair. Besides the reversed labels it swaps the Saturn and
             // Mercury tests for Pluto and Mars ones, so failing row 5 is not enough to meet this
             // row.
             return x.NS(x.R(10)) == "POR" && x.NS(kJupiter) == "POR" && x.SS(kPluto) == "POR" && x.SA(kMars) > 8 &&
                    x.NAF(kPluto) > 8 && x.SK(kMars) > 3;
         },
         .to = sol_1, .text = "Cтолкновения интересов, упорная борьба, судебные процессы."},
        {.id = "7",
         .when = [](const Labels& x) {
             // Parent of 7.1 and 7.2. Their texts name athletes, servicemen and other people, but
             // no condition checks a profession: the reader is left to pick the sentence that
             // applies. Only 7.2 adds tests, so 7.1 needs nothing beyond this condition.
             return x.SU(kSaturn) > 5 && x.SS(kMars) == "DOB" && x.SS(kJupiter) == "DOB" && x.NA(kMars) > 55 &&
                    x.TNST() > x.TNAT();
         }},
        {.id = "7.1", .inside = "7",
         .to = sol_1, .text = "У спортсменов - рекорды и первые места. У других людей - рискованное предприятие, риск и последствия которого не вполне осознаются."},
        {.id = "7.2", .inside = "7",
         .when = [](const Labels& x) { return x.TU(kJupiter) > 7 && x.SK(kMars) > 4; },
         .to = sol_1, .text = "У военных - продвижение по службе."},
        {.id = "8",
         .when = [](const Labels& x) {
             // One arc out of three is enough. Each call passes two neighbouring cusps, the
             // starting one first, and the same x.SP(kJupiter), so a single position is compared
             // with natal house 1 and with solar houses 7 and 10. Keep each pair from one chart:
             // mixing natal and solar cusps would not describe a house.
             return (inside_forward_arc(x.natal_cusps(1), x.natal_cusps(2), x.SP(kJupiter))) ||
                    (inside_forward_arc(x.solar_cusps(7), x.solar_cusps(8), x.SP(kJupiter))) ||
                    (inside_forward_arc(x.solar_cusps(10), x.solar_cusps(11), x.SP(kJupiter)));
         }},
        {.id = "8.1", .inside = "8",
         .when = [](const Labels& x) {
             // Carries the only text of group 8, so meeting an arc in the parent row is not enough
             // by itself. SA(kSaturn) is the bar for two values: if it is 8, NSU(kVenus) of 9 with
             // SU(kJupiter) of 8 still fails, because both must exceed it. The labels of five
             // tests also have to be "DOB".
             return x.NS(kSun) == "DOB" && x.NSU(kVenus) > x.SA(kSaturn) && x.TNST() > x.TNAT() &&
                    x.SS(kSaturn) == "DOB" && x.SS(kPluto) == "DOB" && x.NS(kJupiter) == "DOB" && x.SS(kJupiter) == "DOB" &&
                    x.SU(kJupiter) > x.SA(kSaturn);
         },
         .to = sol_1, .text = "В этом году Вас ожидает большой успех."},
        {.id = "9",
         .when = [](const Labels& x) {
             // Cannot hold together with row 7 or 8.1: TNAT has to be the larger total here and
             // TNST there. With equal totals all three fail.
             return x.NA(kSaturn) > 80 && x.TNAT() > x.TNST() && x.NAF(kPluto) > 8 && x.NAF(kSaturn) > 8 &&
                    x.SS(kMars) == "POR" && x.SS(kJupiter) == "POR" && x.NS(kMars) == "POR" && x.NS(kJupiter) == "POR";
         },
         .to = sol_1, .text = "Удары, столкновения, упорная борьба, процессы."},
        {.id = "10",
         .when = [](const Labels& x) { return x.SAP(kMars) > 60; },
         .to = sol_1, .text = "Большое усилие, которое увенчается большим успехом."},
    }},
    {.point = 7, .heading = "  МАРС СОЛЯРА В СОЕДИНЕНИИ С САТУРНОМ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Compares SNAT with SNST, while row 2 compares TNAT with TNST. These are separate
             // pairs and may lean in different directions, so do not merge the tests. A tie fails.
             return x.SNAT() > x.SNST() && x.NS(kSaturn) == "POR" && x.NS(kMercury) == "POR" &&
                    x.SS(kNeptune) == "POR" && x.SS(kMoon) == "POR";
         },
         .to = sol_6, .text = "Болезненные усилия, которые даже могут вызвать заболевание или травму. Год запомнится как малопродуктивный."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Two independent routes to one text; the outer parentheses keep the seven tests of
             // the first apart from the three of the second. With TA(x.R(6)) of 10, SA(kSaturn) of
             // 9 and SK(kSaturn) of -6, the second route passes even if TA(kSaturn) is only 3.
             // With SK(kSaturn) at -4 only the first route remains, and it needs SA(kSaturn) above
             // 9.
             return (x.TA(kSaturn) > 16 && x.SK(kSaturn) < 0 && x.TNAT() > x.TNST() && x.NS(kSaturn) == "POR" &&
                    x.NS(kMercury) == "POR" && x.NAF(kSaturn) > 13 && x.SA(kSaturn) > 9) || (x.TA(x.R(6)) > 9 &&
                    x.SA(kSaturn) > 8 && x.SK(kSaturn) < -5);
         },
         .to = sol_6, .text = "Удаление зубов или операция на костях."},
        {.id = "3",
         .when = [](const Labels& x) {
             // Mars and Saturn each have to exceed 75 by NA; 80 and 75 is a failure. The label is
             // asked of Saturn alone, so the "POR" or "DOB" of Mars makes no difference.
             return x.NAF(kSaturn) > 8 && x.NA(kMars) > 75 && x.NA(kSaturn) > 75 && x.SS(kSaturn) == "POR";
         },
         .to = sol_1, .text = "Большое усилие, но затянутое и болезненное."},
        {.id = "4",
         .when = [](const Labels& x) {
             // Neither Saturn nor any total is consulted, so this row can accompany any of the
             // others in the point. The floors of 5 are low beside the 8 and 9 used for SA in rows
             // 2 and 6.
             return x.NS(x.R(6)) == "POR" && x.NS(kJupiter) == "POR" && x.SA(kMars) > 5 && x.SA(kPluto) > 5;
         },
         .to = sol_1, .text = "Oжидание чего-то важного в жизни и трудная борьба за успех."},
        {.id = "5",
         .when = [](const Labels& x) { return x.R(1) == 5 || x.R(1) == 7; }},
        {.id = "5.1", .inside = "5",
         .when = [](const Labels& x) { return x.SS(kSaturn) == "POR" && x.SS(kMars) == "POR"; },
         .to = sol_1, .text = "Это усилие Вы возложите на себя сами, возможно оно будет бесполезным и непродуктивным."},
        {.id = "6",
         .when = [](const Labels& x) { return x.TA(x.R(1)) > 9 && x.SA(kSaturn) > 9; }},
        {.id = "6.1", .inside = "6",
         .when = [](const Labels& x) {
             // Adds the position of x.SP(kMars) to the parent's two limits: it has to fall in
             // natal house 6 or 12. House 12 ends at cusp 1, since the twelve houses close into a
             // circle, hence the pair 12 and 1 and no cusp 13.
             return (inside_forward_arc(x.natal_cusps(6), x.natal_cusps(7), x.SP(kMars))) ||
                    (inside_forward_arc(x.natal_cusps(12), x.natal_cusps(1), x.SP(kMars)));
         },
         .to = sol_6, .text = "Противодействие организма какому-то недугу."},
        {.id = "7",
         .when = [](const Labels& x) {
             // Parent of 7.1, which adds nothing, and 7.2, which repeats the x.R(1) test of row 5.
             // The texts of 5.1 and 7.2 are almost the same but go to sol_1 and sol_9, and both
             // conditions can hold at once if SS(kMars) is also "POR". Change the wording in both
             // places.
             return x.SNAT() > x.SNST() && x.NK(kSaturn) < -3 && x.SS(kMoon) == "POR" && x.SS(kSaturn) == "POR";
         }},
        {.id = "7.1", .inside = "7",
         .to = sol_9, .text = "Различного рода неприятности и сложности, физические, психологические или моральные."},
        {.id = "7.2", .inside = "7",
         .when = [](const Labels& x) { return x.R(1) == 5 || x.R(1) == 7; },
         .to = sol_9, .text = "Это усилие Вы возложите на себя сами, иногда оно будет бесполезным и непродуктивным."},
    }},
    {.point = 8, .heading = "  МАРС СОЛЯРА В СОЕДИНЕНИИ С УРАНОМ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Seven tests, all required: three on the result of x.R(8), two on Pluto and two on
             // Mars. Rows 2 and 3 reuse parts of this set, so compare all three before moving a
             // limit.
             return x.NS(x.R(8)) == "POR" && x.SA(x.R(8)) > 9 && x.NAF(x.R(8)) > 9 && x.NS(kPluto) == "POR" &&
                    x.NS(kMars) == "POR" && x.SS(kPluto) == "POR" && x.SS(kMars) == "POR";
         },
         .to = sol_1, .text = "Неожиданное происшествие или несчастный случай, связанный с насилием."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Same as row 1 except for Mars: the SS(kMars) label is dropped, and SK(kMars) above
             // 4 and SA(kMars) above 9 are asked instead. A chart with "DOB" there can therefore
             // meet this row but not row 1.
             return x.SK(kMars) > 4 && x.NS(x.R(8)) == "POR" && x.SA(x.R(8)) > 9 && x.NAF(x.R(8)) > 9 &&
                    x.NS(kPluto) == "POR" && x.NS(kMars) == "POR" && x.SS(kPluto) == "POR" && x.SA(kMars) > 9;
         },
         .to = sol_1, .text = "Возможно попадание в драки, проявление внезапной агрессивности."},
        {.id = "3",
         .when = [](const Labels& x) {
             // Looser form of row 2: no Pluto tests and lower limits, for example SA(x.R(8)) of 8
             // is enough where row 2 needs more than 9. Still, meeting row 2 does not guarantee
             // this row, because SK(kMercury) must also exceed SK(kSaturn).
             return x.SK(kMars) > 2 && x.NS(x.R(8)) == "POR" && x.SA(x.R(8)) > 7 && x.NAF(x.R(8)) > 8 &&
                    x.NS(kMars) == "POR" && x.SK(kMercury) > x.SK(kSaturn);
         },
         .to = sol_1, .text = "Повышенная импульсивность, непостоянство в поступках."},
        {.id = "4",
         .when = [](const Labels& x) {
             // Does without x.R(8), so it can hold when rows 1 to 3 all fail. Row 5 below has
             // neither .when nor .inside: no condition in the table limits it, and it supplies the
             // general text of this point whatever rows 1 to 4 decide.
             return x.STS(kMars) > 1 && x.STS(kPluto) > 5 && x.SS(kUranus) == "POR" && x.SA(kMars) > 9 &&
                    x.NAF(kUranus) > 9 && x.SS(kPluto) == "POR" && x.TNAT() > x.TNST();
         },
         .to = sol_1, .text = "Hесчастный случай или неожиданное происшествие, связанное с жестокостью."},
        {.id = "5",
         .to = sol_9, .text = "С психологической точки зрения - повышенная импульсивность, непостоянство в линии поведения."},
    }},
    {.point = 9, .heading = "  МАРС СОЛЯРА В СОЕДИНЕНИИ С НЕПТУНОМ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Three labels and one comparison of totals, with no numeric limits, so the row
             // changes only when a label flips or TNAT stops being larger than TNST.
             return x.SS(kNeptune) == "POR" && x.TNAT() > x.TNST() && x.SS(kMars) == "POR" && x.NS(kMars) == "POR";
         },
         .to = sol_1, .text = "Hапрасные усилия и бесполезно потраченная энергия."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Uses the SNAT and SNST pair, not the totals of row 1. Both "less than zero" tests
             // exclude zero itself, so a neutral NK(kPluto) or SK(kNeptune) is enough to drop the
             // text.
             return x.SNAT() > x.SNST() && x.SS(kMercury) == "POR" && x.SS(kPluto) == "POR" && x.NK(kPluto) < 0 &&
                    x.SS(kSaturn) == "POR" && x.SS(kNeptune) == "POR" && x.SK(kNeptune) < 0;
         },
         .to = sol_1, .text = "Hеприятные и внезапные осложнения с окружением, и если Вы участвуете в каком-то коллективном предприятии, его успех маловероятен."},
        {.id = "3",
         .when = [](const Labels& x) {
             // The only use of EDS in these tables. Its limit is exclusive: -4 passes and -3 does
             // not. The label is taken from NS(kNeptune), while rows 1 and 2 read SS(kNeptune), so
             // this row does not depend on theirs.
             return x.EDS(kMars) < -3 && x.NS(kNeptune) == "POR" && x.SA(kNeptune) > 9 && x.SS(kMars) == "POR" &&
                    x.SNAT() > x.SNST();
         },
         .to = sol_1, .text = "Удар мимо цели, разочарование, которое Вы испытаете, уверенно рассчитывая на успех."},
    }},
    {.point = 10, .rows = {
        {.id = "1",
         .when = [](const Labels& x) { return x.NA(kMars) > 60 && x.NA(kPluto) > 55 && x.SK(kPluto) > 4; },
         .to = sol_1, .text = "Mного энергии и увеличение возможностей для воплощения своих инициатив."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Mirror of row 3: the three NS labels are "DOB" here and "POR" there, and the totals
             // are compared the other way round. The two can never hold together, and equal totals
             // drop both. TU(kJupiter) above TA(kSaturn) is asked only on this favourable side.
             return x.TU(kJupiter) > x.TA(kSaturn) && x.SNST() > x.SNAT() && x.NS(kJupiter) == "DOB" &&
                    x.NS(kPluto) == "DOB" && x.NS(kSaturn) == "DOB";
         },
         .to = sol_1, .text = "Улучшение в Вашем положении."},
        {.id = "3",
         .when = [](const Labels& x) {
             // All three planets have to be "POR"; one "DOB" among them leaves both this row and
             // row 2 without a match, and the point then rests on rows 1, 4 and 5.
             return x.SNST() < x.SNAT() && x.NS(kSaturn) == "POR" && x.NS(kPluto) == "POR" && x.NS(kJupiter) == "POR";
         },
         .to = sol_1, .text = "Мощные импульсы в поведении и борьбе за успех, поступки, способные повредить Вашим планам."},
        {.id = "4",
         .when = [](const Labels& x) {
             // SA(kSaturn) serves as a moving bar for the result of x.R(2): with Saturn at 6, SU
             // has to be above 6. SK only has to be positive, so zero fails. Row 5 below is, with
             // row 2 of natal point 4, one of the two conditions that look at sex.
             return x.SS(x.R(2)) == "DOB" && x.NA(kMars) > 55 && x.SK(x.R(2)) > 0 && x.SU(x.R(2)) > x.SA(kSaturn) &&
                    x.SU(kJupiter) > 8;
         },
         .to = sol_1, .text = "Увеличение объема работы и неожиданное расширение материальных возможностей, что улучшает Ваше положение."},
        {.id = "5",
         .when = [](const Labels& x) { return x.sex() == kFemale && x.SS(kUranus) == "DOB" && x.SU(kPluto) > x.SA(kUranus); },
         .to = sol_1, .text = "Помощь новых друзей."},
    }},
}};
// clang-format on

}  // namespace

// The rows never test the conjunction itself; partner_index(s), taken from the same session, is
// passed to run along with it. The natal table has entries for points 1 to 10.
void solar_mars_natal_conjunction_texts(Session& s) { kMarsWithNatal.run(s, partner_index(s)); }
// Same call on the second table, which has entries only for points 6 to 10. The headings of 6 to 9
// name the same planets as in the natal table, so keep the numbering of the two tables in step:
// both receive the partner from the same function.
void solar_mars_conjunction_texts(Session& s) { kMarsWithOuter.run(s, partner_index(s)); }
