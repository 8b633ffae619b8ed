// Solar cusp XII in the natal houses: a case per natal house.
#include "forecast/solar_return/solar_cusp_texts.h"

#include "reading/forecast_lines.h"
#include "forecast/solar_return/solar_cusp_rules.h"

namespace {

using namespace forecast_rules;

// clang-format off
const PointTable kHouse12Texts{"solar_house12_in_radix_house_texts", {
    {.point = 1, .heading = "  XII ДОМ СОЛЯРА ВО I ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // A row without text that sets the Saturn conditions 1.1 refines. SK must lie below
             // -3, so -3 itself fails.
             return x.SAF(kSaturn) > 2.5 && x.MAL(kSaturn) > 4 && x.SK(kSaturn) < -3 && x.SPS(kSaturn) == "POR";
         }},
        {.id = "1.1", .inside = "1",
         .when = [](const Labels& x) {
             // The first alternative raises the MAL(kSaturn) limit from row 1's 4 to 18, while the
             // second ignores MAL. A value of 10 therefore passes row 1 but can succeed here only
             // through the second alternative, with its higher TA(kSaturn) limit of 13.
             return (x.SAF(x.SR(12)) > 4.5 && x.SA(x.R(12)) > 9 && x.TA(kSaturn) > 7.5 && x.MAL(kSaturn) > 18 &&
                    x.SK(kMoon) < 1) ||
                    (x.SPS(kPluto) == "POR" && x.NK(kSaturn) < 0 && x.SNAT() > 55 && x.TA(kVenus) > 8 &&
                    x.TA(kSaturn) > 13);
         },
         .to = sol_7, .text = "Год чреват разочарованиями, психическими травмами, горестями в общечеловеческом и эмоциональном смысле."},
        {.id = "2",
         .when = [](const Labels& x) {
             // This row names no parent, so its condition does not lean on row 1. The first
             // alternative wants R(12) to have SA above 8 while its SK stays below 1; the second
             // needs only Pluto and Moon.
             return (x.TT(x.SR(12)) > 2 && x.SA(x.R(12)) > 8 && x.SA(x.SR(1)) > 4 && x.TT(kSaturn) > 5 &&
                    x.SAF(x.SR(1)) > 4 && x.SK(x.R(12)) < 1) ||
                    (x.TA(kPluto) > 19 && x.TA(kMoon) > 4);
         },
         .to = sol_1, .text = "Много забот, недовольство собой."},
    }},
    {.point = 2, .heading = "   XII ДОМ СОЛЯРА ВО II ДОМЕ РАДИКСА"},
    {.point = 3, .heading = "   XII ДОМ СОЛЯРА В III ДОМЕ РАДИКСА"},
    {.point = 4, .heading = "  XII ДОМ СОЛЯРА В IV ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // The alternatives share no test: Saturn is measured by NAF in the first and by SA
             // and SPM in the second. R(4) matters only to the first, so the second can hold
             // whatever body R(4) returns.
             return (x.NAF(kSaturn) > 3.5 && x.NAF(x.R(4)) > 5 && x.SPM(x.R(4)) > 1 && x.SA(kMoon) > 7 &&
                    x.STS(kNeptune) > 1) ||
                    (x.SA(kSaturn) > 6 && x.SPM(kSaturn) > 1 && x.SA(kJupiter) > 9 && x.SA(kMars) > 0.5 &&
                    x.STS(kMars) > 1 && x.STS(kPluto) > 2);
         },
         .to = sol_1, .text = "Неприятности, огорчения и разочарования, связанные с местом проживания, имуществом и хозяйством, семейными отношениями, родителями и их слабеющим здоровьем."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Each alternative judges SR(4) by a different measure: SAF above 9, SK below -4 or
             // NK below -3. The STS(kPluto) limit is 3 in the first and 4 in the third, so 3.5 can
             // serve the first but not the third.
             return (x.SAF(x.SR(4)) > 9 && x.NAF(kSaturn) > 5 && x.NAF(kJupiter) > 5 && x.STS(kPluto) > 3) ||
                    (x.SK(x.SR(4)) < -4 && x.NA(kPluto) > 65 && x.NS(kJupiter) == "POR" && x.SA(x.R(4)) > 5 &&
                    x.TT(kPluto) > 7 && x.TT(x.SR(12)) > 7) ||
                    (x.NK(x.SR(4)) < -3 && x.SA(kSaturn) > 5 && x.SA(kJupiter) > 13 && x.STS(kPluto) > 4 &&
                    x.STS(kMars) > 1 && x.SPM(kSaturn) > 1);
         },
         .to = sol_1, .text = forecast_lines::kForcedIntoHiding},
        {.id = "3",
         .when = [](const Labels& x) {
             // All five tests must hold. SR(12) and R(12) are separate lookups with NAF limits of
             // 3 and 11; when they return the same body, the 11 decides.
             return x.STS(kPluto) > 4 && x.NK(x.R(4)) < 0 && x.NAF(kSaturn) > 7 && x.NAF(x.SR(12)) > 3 &&
                    x.NAF(x.R(12)) > 11;
         },
         .to = sol_1, .text = forecast_lines::kPersecutionAndExile},
        {.id = "4",
         .when = [](const Labels& x) {
             // The NAF(kSaturn) limit is half that of row 3, so a value of 5 can pass here and
             // fails there. The two "POR" tests apply to whichever bodies SR(4) and R(12) return.
             return x.NAF(kSaturn) > 3.5 && x.NAF(x.SR(7)) > 12 && x.NS(x.SR(4)) == "POR" && x.NS(x.R(12)) == "POR";
         },
         .to = sol_1, .text = "Активно действуют Ваши недоброжелатели."},
        {.id = "5",
         .when = [](const Labels& x) {
             // Eleven tests make up the first alternative and five the second, which trades
             // breadth for a much higher STS(kPluto). With SA(kSaturn) at 4 only the first is
             // possible, since its limit is 3 and the second's is 5.
             return (x.STS(kMercury) > 1 && x.STS(x.R(4)) > 1 && x.NAF(kSaturn) > 7 && x.NAF(kJupiter) > 7 &&
                    x.SA(kMoon) > 6 && x.STS(kNeptune) > 1 && x.SA(x.R(4)) > 6 && x.SA(kSaturn) > 3 &&
                    x.SA(kMercury) > 3 && x.SA(kPluto) > 0 && x.NA(kPluto) > 45) ||
                    (x.STS(kPluto) > 9 && x.SA(kSaturn) > 5 && x.SPM(kSaturn) > 1.5 && x.SPM(kMars) > 1.5 &&
                    x.STS(kMars) > 1);
         },
         .to = sol_1, .text = forecast_lines::kThreatToHome},
        {.id = "6",
         .when = [](const Labels& x) {
             // One chain with no alternative, so a single miss rejects the row. If R(12) is
             // Saturn, the two NS tests collapse into one.
             return x.NAF(x.R(4)) > 7 && x.SS(kPluto) == "POR" && x.SA(kSaturn) > 6.5 && x.NA(kPluto) > 65 &&
                    x.NS(x.R(12)) == "POR" && x.NS(kSaturn) == "POR";
         },
         .to = sol_1, .text = forecast_lines::kHomeInConfinement},
        {.id = "7",
         .when = [](const Labels& x) {
             // An STS(kPluto) above 17 also clears the limits that rows 2, 3 and 5 put on the same
             // measure, so the second alternative can hold alongside them when their remaining
             // tests agree.
             return (x.SA(x.R(4)) > 9 && x.SA(kSaturn) > 8 && x.SA(kPluto) > 5 && x.SS(kMoon) == "POR" &&
                    x.SA(kMoon) > 8) ||
                    (x.NAF(kJupiter) > 7 && x.STS(kPluto) > 17 && x.SPM(kMars) > 1 && x.SA(kJupiter) > 19 &&
                    x.SPM(kSaturn) > 1.5);
         },
         .to = sol_1, .text = "Hеприятности, связанные с местом проживания, или проблемы из-за состояния дел с недвижимостью."},
        {.id = "8",
         .when = [](const Labels& x) {
             // The illness score must be strictly higher than the health score; equal scores
             // reject the row before the planetary tests run. R(8) may return Mars, and then the
             // SAF limit of 3.9 outweighs the 3.7.
             return x.illness_score() > x.health_score() && x.NK(kSun) < 0 && x.SMS(kSaturn) > 0.9 &&
                    x.SAF(x.R(8)) > 3.7 && x.SAF(kMars) > 3.9 && x.SPS(kSun) == "POR" && x.TT(kSaturn) > 2.2 &&
                    x.TT(kUranus) > 2.9 && x.SA(kMercury) > 0.9 && x.SA(kMoon) > 1.8 && x.STS(kMercury) > 1.4 &&
                    x.SS(kNeptune) == "POR";
         },
         .to = sol_6, .text = "Предрасположенность к недомоганиям и внутренним болезням(брюшная полость)."},
    }},
    {.point = 5, .heading = " XII ДОМ СОЛЯРА В V ДОМЕ РАДИКСА"},
    {.point = 6, .heading = "  XII ДОМ СОЛЯРА В VI ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Pluto and Neptune must each be "POR" under both SS and NS, so one differing label
             // is enough to reject. Mars and SR(12) need SK below -5; if SR(12) is Mars, one value
             // answers both tests.
             return x.MAL(kMars) > 15 && x.MAL(kSaturn) > 19 && x.TA(x.SR(12)) > 11 && x.SK(kMars) < -5 &&
                    x.SK(x.SR(12)) < -5 && x.SS(kPluto) == "POR" && x.SS(kNeptune) == "POR" && x.NS(kNeptune) == "POR" &&
                    x.NS(kPluto) == "POR";
         },
         .to = sol_1, .text = "Возможно попадание в зависимость, беспомощное положение."},
    }},
    {.point = 7, .heading = "  XII ДОМ СОЛЯРА В VII ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // A row without text that gates 1.1 and 1.2; 1.1 adds no condition of its own, so
             // changing this test directly changes when its text applies. R(7) is used both as a
             // value compared with 9 and as the body to measure.
             return (x.R(7) == 9 && x.NS(x.R(7)) == "POR" && x.NS(kMoon) == "POR" && x.NS(kNeptune) == "POR") ||
                    (x.NAF(x.R(7)) > 15 && x.STS(kMars) > 1 && x.STS(kUranus) > 1 && x.STS(kPluto) > 0.8);
         }},
        {.id = "1.1", .inside = "1", .to = sol_7, .text = "Ухудшается взаимопонимание с супругом и партнерами, тайные тревоги о них гнетут Вас. Возможны тайные дела супруга или партнеров."},
        {.id = "1.2", .inside = "1",
         .when = [](const Labels& x) {
             // If row 1 held through its first alternative, NS(R(7)) is already "POR" and
             // TT(kSouthNode) alone decides. After the second alternative both tests still matter.
             return x.NS(x.R(7)) == "POR" && x.TT(kSouthNode) > 7;
         },
         .to = sol_7, .text = "Более или менее тяжелое расставание, разочарование."},
        {.id = "2",
         .when = [](const Labels& x) {
             // The first alternative limits the Moon by NK below -1, the second by SK below 1, so
             // the two limits are not comparable. NAF(R(7)) needs only 3 here against 15 in row 1,
             // and this row does not depend on that one.
             return (x.SAF(kVenus) > 5 && x.NK(kMoon) < -1 && x.TA(kSaturn) > 7 && x.TA(kVenus) > 9 &&
                    x.NK(kVenus) < 0) ||
                    (x.SK(kMoon) < 1 && x.NK(x.R(7)) < 0 && x.SPM(kMars) > 1.3 && x.NAF(x.R(7)) > 3 &&
                    x.STS(kMars) > 1 && x.TT(kVenus) > 6 && x.STS(kPluto) > 0.8);
         },
         .to = sol_7, .text = "Огорчения из-за супруга или партнеров другого рода, скандалы, ссоры, болезненное восприятие всего, что связано с партнерством."},
        {.id = "3", .when = [](const Labels& x) { return x.NK(x.R(7)) < -3 && x.NK(kMars) < 0 && x.NK(kJupiter) < 2; }},
        {.id = "3.1", .inside = "3",
         .when = [](const Labels& x) {
             // AN() must be 5, 9 or 7, so at most one alternative can hold and other values give
             // false. The AN() == 9 branch tightens row 3's NK(kJupiter) < 2 to below 1: a value
             // of 1.5 passes row 3 but not this branch.
             return (x.SK(kSaturn) < -2 && x.TA(x.R(1)) > 4.5 && x.TA(kNeptune) > 0.9 && x.SAF(kNeptune) > 2 &&
                    x.AN() == 5) ||
                    (x.AN() == 9 && x.NAF(kNeptune) > 9 && x.TA(kJupiter) > 8 && x.NK(kJupiter) < 1 &&
                    x.SAF(kNeptune) > 8) ||
                    (x.AN() == 7 && x.NAF(kSaturn) > 18 && x.NAF(kPluto) > 9 && x.NS(kPluto) == "POR" &&
                    x.NS(kMercury) == "POR" && x.SA(kJupiter) > 9 && x.SA(kLilith) > 7);
         },
         .to = sol_1, .text = "Заточение, изгнание, вынужденная эмиграция. Дела вообще крайне запутаны."},
    }},
    {.point = 8, .heading = "  XII ДОМ СОЛЯРА В VIII ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // TU(kJupiter) < 3 is the one upper limit in the chain; the other six tests set
             // minimums. Raising Jupiter's TU to 3 or more therefore removes the text however
             // strong the rest is.
             return x.SAF(x.R(2)) > 9 && x.TA(kSaturn) > 8 && x.TU(kJupiter) < 3 && x.TT(kSaturn) > 3 &&
                    x.SA(kJupiter) > 1 && x.SA(kChiron) > 9 && x.TT(kPluto) > 1;
         },
         .to = sol_2, .text = "Hевозвращение долгов. Пропажи и потери. Вообще, год неблагоприятен для финансовых операций, инвестиций и надежд на прибыль. Чужими деньгами нельзя пользоваться ни в каком виде."},
        {.id = "after 1",
         .when = [](const Labels& x) {
             // TA(kSaturn) faces two bars, the fixed 6 and TU(kJupiter). With TA at 7 and TU at
             // 7.5 the row fails although 7 clears the fixed limit.
             return x.TA(kSaturn) > 6 && x.NS(kJupiter) == "POR" && x.TA(kSaturn) > x.TU(kJupiter) &&
                    x.SK(kJupiter) < -4 && x.TA(kJupiter) > 8;
         },
         .to = sol_2, .text = "Hеприятности с неудачным размещением капитала."},
        {.id = "2",
         .when = [](const Labels& x) {
             // A row without text that gates 2.1. When solar_alcocoden() is 7, the TMN(kSaturn)
             // route is closed and only the second alternative, on Saturn and SR(12), can open it.
             return (x.solar_alcocoden() != 7 && x.TMN(kSaturn) > 2.5) ||
                    (x.SK(kSaturn) < -4 && x.TA(kSaturn) > 6 && x.SK(x.SR(12)) < -3);
         }},
        {.id = "2.1", .inside = "2",
         .when = [](const Labels& x) {
             // R(8) needs NAF above 6, but if it returns Pluto or Mars the stricter limit of 8 or
             // 9 for that body decides. These tests come on top of row 2's.
             return x.NAF(kPluto) > 8 && x.NAF(x.R(8)) > 6 && x.NAF(kMars) > 9 && x.SAF(x.R(12)) > 7 &&
                    x.TT(kSaturn) > 1.7;
         },
         .to = sol_1, .text = "Опасность. Страхи."},
        {.id = "3",
         .when = [](const Labels& x) {
             // The Lilith limits differ by route: NK above 3, NK above 3.5, or SPM above 0.7. With
             // NK at 3.2 the second route is closed. The first two also need TA(kSaturn) above 9,
             // while the third measures Saturn by NAF.
             return (x.TA(kSaturn) > 9 && x.NK(kLilith) > 3 && x.TT(kSaturn) > 8) ||
                    (x.NK(kLilith) > 3.5 && x.SAP(kLilith) > 12 && x.TA(kMars) > 8 && x.TT(kMars) > 7 &&
                    x.TT(kPluto) > 2 && x.STS(kPluto) > 2 && x.TA(kSaturn) > 9 && x.TA(kLilith) > 6 &&
                    x.TA(kPluto) > 5) ||
                    (x.SPM(kLilith) > 0.7 && x.NAF(kSaturn) > 5 && x.NK(x.SR(8)) < -1 && x.NAF(kPluto) > 9 &&
                    x.NAF(kMars) > 8 && x.SA(x.SR(12)) > 1 && x.TT(kPluto) > 4);
         },
         .to = sol_1, .text = "Вы рискуете стать объектом нападения, воздействия сил черной магии, психического влияния, шантажа."},
        {.id = "4",
         .when = [](const Labels& x) {
             // A row without text that gates 4.1 by any of three routes. AN() counts only in the
             // second: SK(kSaturn) of -7 opens it when AN() is 10, but not when it is 9.
             return (x.SK(x.R(12)) < -2 && x.SAF(x.R(12)) > 7) ||
                    (x.SK(kSaturn) < -6 && x.AN() == 10) ||
                    (x.SAF(kSaturn) > 19 && x.STS(kPluto) > 9);
         }},
        {.id = "4.1", .inside = "4",
         .when = [](const Labels& x) {
             // SA(R(6)) must exceed 9 in the first alternative and 8 in the second, so 8.5 leaves
             // only the second. The "POR" tests differ too: SR(12) and R(1) in the first, Mars in
             // the second.
             return (x.TA(kSaturn) > 4 && x.TT(kMars) > 1 && x.SA(kLilith) > 9 && x.NS(x.SR(12)) == "POR" &&
                    x.NAF(x.R(6)) > 8 && x.NAF(kPluto) > 9 && x.NS(x.R(1)) == "POR" && x.SA(x.R(6)) > 9) ||
                    (x.TA(x.SR(12)) > 11 && x.NS(kMars) == "POR" && x.TA(kMars) > 4 && x.SA(x.R(6)) > 8 &&
                    x.STS(kMars) > 0.6 && x.TT(kPluto) > 2.5);
         },
         .to = sol_6, .text = "Госпитализация для проведения операции."},
    }},
    {.point = 9, .heading = "   XII ДОМ СОЛЯРА В IX ДОМЕ РАДИКСА"},
    {.point = 10, .heading = "   XII ДОМ СОЛЯРА В X ДОМЕ РАДИКСА"},
    {.point = 11, .heading = "   XII ДОМ СОЛЯРА В XI ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // The age range is open at both ends, so 19 and 45 are excluded. Venus must combine a
             // low EDS with high MAL, NAF and TA, and one miss on Venus or Neptune rejects the
             // row.
             return x.age() > 19 && x.age() < 45 && x.EDS(kVenus) < -7 && x.MAL(kVenus) > 12 && x.NS(kVenus) == "POR" &&
                    x.NAF(kVenus) > 9 && x.TA(kVenus) > 16 && x.SA(kNeptune) > 6 && x.NAF(kNeptune) > 15;
         },
         .to = sol_7, .text = "Возможно завязывание тайных внебрачных отношений, адюльтер, безнравственный oбраз жизни, тайный разврат, беспорядочные связи."},
    }},
    {.point = 12, .heading = "   XII ДОМ СОЛЯРА В XII ДОМЕ РАДИКСА"},
}};
// clang-format on

}  // namespace

// Only this function makes the file-local table usable from other source files. Points 1, 4, 6, 7,
// 8 and 11 have rows, the other six a heading only. The table is const, so state that changes
// during a run has to live outside it, for example in the session passed by reference.
void solar_house12_in_radix_house_texts(Session& s) { run_for_radix_house(kHouse12Texts, s); }
