// Solar cusp XI in the natal houses: a case per natal house.
#include "forecast/solar_return/solar_cusp_texts.h"

#include <cmath>

#include "forecast/solar_return/solar_cusp_rules.h"

namespace {

using namespace forecast_rules;

// clang-format off
const PointTable kHouse11Texts{"solar_house11_in_radix_house_texts", {
    {.point = 1, .heading = "  XI ДОМ СОЛЯРА В I ДОМЕ РАДИКСА"},
    {.point = 2, .heading = "  XI ДОМ СОЛЯРА ВО II ДОМЕ РАДИКСА"},
    {.point = 3, .heading = "  XI ДОМ СОЛЯРА В III ДОМЕ РАДИКСА"},
    {.point = 4, .heading = "  XI ДОМ СОЛЯРА В IV ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // All seven comparisons must hold, and the limits are strict, so an SK of exactly 0
             // for Venus fails. R(7) and SR(7) are resolved first and their results passed on, so
             // those two tests follow the chart while the others name fixed bodies. If R(7) is
             // Venus, both SK tests are the same one.
             return x.SK(kVenus) < 0 && x.NAF(kMercury) > 10.5 && x.SK(x.R(7)) < 0 && x.TA(kVenus) > 5 &&
                    x.TA(kMars) > 1.5 && x.NS(kUranus) == "POR" && x.TA(x.SR(7)) > 8;
         },
         .to = sol_7, .text = "Разрыв дружеских связей, конец отношений. Путаница в семейных или любовных отношениях и в имущественных делах."},
    }},
    {.point = 5, .heading = " XI ДОМ СОЛЯРА В V ДОМЕ РАДИКСА"},
    {.point = 6, .heading = " XI ДОМ СОЛЯРА В VI ДОМЕ РАДИКСА"},
    {.point = 7, .heading = " XI ДОМ СОЛЯРА В VII ДОМЕ РАДИКСА"},
    {.point = 8, .heading = " XI ДОМ СОЛЯРА В VIII ДОМЕ РАДИКСА"},
    {.point = 9, .heading = "  XI ДОМ СОЛЯРА В IX ДОМЕ РАДИКСА"},
    {.point = 10, .heading = " XI ДОМ СОЛЯРА В X ДОМЕ РАДИКСА"},
    {.point = 11, .heading = "  XI ДОМ СОЛЯРА В XI ДОМЕ РАДИКСА", .rows = {
        {.id = "1", .when = [](const Labels& x) { return x.NA(kUranus) > 45; }},
        {.id = "1.1", .inside = "1",
         .when = [](const Labels& x) {
             // R(11) cannot be 9 and 8 at once, so at most one alternative holds, and other values
             // give false. The second asks more of Uranus than row 1: an NA of 60 clears the 45
             // there but not the 65 here.
             return (x.R(11) == 9 && x.TU(x.SR(11)) > 1.5 && x.SK(kUranus) > 4 && x.SU(kNeptune) > 2) ||
                    (x.R(11) == 8 && x.TU(kUranus) > 6 && x.NS(kUranus) == "DOB" && x.NA(kUranus) > 65);
         },
         .to = sol_9, .text = "Hачало или усиленное изучение электроники, программирования или психологии, астрологии, астрономии."},
        {.id = "1.1.1", .inside = "1.1",
         .when = [](const Labels& x) {
             // When 1.1 held through its R(11) == 8 branch, TU above 6 and NA above 65 for Uranus
             // already exceed the limits of the second alternative, so only SK(kUranus) > 5 is
             // left to decide it.
             return (x.SSU(kUranus) > 3 && x.SU(kUranus) > 3 && x.TU(kPluto) > 2) ||
                    (x.SK(kUranus) > 5 && x.NA(kUranus) > 60 && x.TU(kUranus) > 5);
         },
         .to = sol_9, .text = "Надежды на овладение этими профессиями и связанные с этим перспективы."},
    }},
    {.point = 12, .heading = "  XI ДОМ СОЛЯРА В XII ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Both alternatives need TA(kVenus) above 8 but want opposite SK(kVenus), below -3 or
             // above 2, so they cannot hold together. The age limit belongs to the first alone.
             // The NAFT() test has no fixed limit: it must exceed NSUT().
             return (x.age() > 17 && x.TA(kVenus) > 8 && x.SK(kVenus) < -3 && x.SK(kMoon) < -3 && x.SAP(kMars) > 60 &&
                    x.SAF(kVenus) > 2) ||
                    (x.TA(kVenus) > 8 && x.NPM(kUranus) > 1 && x.STS(kVenus) > 1 && x.SPM(kVenus) > 1 &&
                    x.STS(kMoon) > 1 && x.SPM(kMercury) > 0 && x.SPM(kSaturn) > 1 && x.STS(kUranus) > 1 &&
                    x.SK(kVenus) > 2 && x.NAF(x.R(11)) > 7 && x.SA(kVenus) > 7 && x.NAFT() > x.NSUT() &&
                    x.NS(x.R(11)) == "POR" && x.NPM(kMars) > 1.5);
         },
         .to = sol_7, .text = "Hеприятности или разочарования из-за отношений, наполовину дружеских, наполовину романтических, из-за поклонников или единомышленников."},
        {.id = "2",
         .when = [](const Labels& x) {
             // This row has no text of its own; it holds the conditions that 2.1 builds on through
             // .inside. Age 29 exactly does not pass.
             return x.age() > 29 && x.TU(kUranus) > 7 && x.NS(kUranus) == "DOB" && x.NA(kUranus) > 50;
         }},
        {.id = "2.1", .inside = "2",
         .when = [](const Labels& x) {
             // R(11) == 9 opens two routes and R(11) == 8 one. With R(11) == 9 and NA(kUranus) at
             // 52, row 2 is met but the first route fails at 55, so the result rests on
             // SU(kNeptune) exceeding SA(kMercury).
             return (x.R(11) == 9 && x.NSU(kNeptune) > 5 && x.NA(kUranus) > 55) ||
                    (x.R(11) == 8 && x.NSU(kUranus) > 7 && x.NS(kMercury) == "DOB") ||
                    (x.R(11) == 9 && x.SU(kNeptune) > x.SA(kMercury));
         },
         .to = sol_9, .text = "Оккультная деятельность, стремление к уединению."},
        {.id = "3",
         .when = [](const Labels& x) {
             // std::abs lets a strong SK(kMars) count with either sign: -4.5 and 4.5 pass, 4 does
             // not. Only the first alternative looks at Mars; the second turns on SPS being "POR"
             // for three bodies.
             return (x.SK(x.SR(10)) < -1.5 && std::abs(x.SK(kMars)) > 4 && x.SAF(x.SR(10)) > 0.6 &&
                    x.SK(x.R(1)) < -1.5 && x.TA(x.R(1)) > 4.5 && x.TA(kSaturn) > 1) ||
                    (x.TA(x.SR(10)) > 4 && x.SPS(x.SR(10)) == "POR" && x.TA(x.R(8)) > 4.5 && x.SPS(x.R(1)) == "POR" &&
                    x.SPS(kJupiter) == "POR" && x.SK(kSaturn) < -4);
         },
         .to = sol_1, .text = "Препятствия планам и устремлениям,возможны непредвиденные неприятности."},
        {.id = "4",
         .when = [](const Labels& x) {
             // Two open ranges are used here: TA(kMercury) between 1 and 2, and TT(kMars) between
             // 0 and 1. A TA of 1.5 passes, while 1 and 2 both fail. SPS(kMercury) == "POR" is
             // needed either way.
             return (x.TA(kMercury) > 1 && x.TA(kMercury) < 2 && x.SPS(kMercury) == "POR" && x.SS(kMercury) == "DOB" &&
                    x.SS(kMars) == "DOB") ||
                    (x.SPS(kMercury) == "POR" && x.TA(kMars) < 3 && x.TT(kMars) < 1 && x.TT(kMars) > 0);
         },
         .to = sol_1, .text = "Беспокойство из-за противоречий с друзьями или близкими, которые, однако, не перерастают в ссору."},
    }},
}};
// clang-format on

}  // namespace

// The table has internal linkage, so other source files reach it through this function. Points 4,
// 11 and 12 carry rows; the other nine have a heading only.
void solar_house11_in_radix_house_texts(Session& s) { run_for_radix_house(kHouse11Texts, s); }
