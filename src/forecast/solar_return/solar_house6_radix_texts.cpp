// Solar cusp VI in the natal houses: a case per natal house.
#include "forecast/solar_return/solar_cusp_texts.h"

#include <cmath>

#include "forecast/solar_return/solar_cusp_rules.h"

namespace {

using namespace forecast_rules;

// clang-format off
const PointTable kHouse6Texts{"solar_house6_in_radix_house_texts", {
    {.point = 1, .heading = "   VI ДОМ СОЛЯРА В I ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // All the tests must hold together. Both age limits are strict, so in whole years 21
             // to 57 pass and 20 and 58 fail. The two cross weights are needed side by side: fixed
             // 5 with mutable 2 fails.
             return x.SAP(kMars) > 65 && x.NA(kPluto) > 60 && x.SK(kSaturn) > 4 && x.age() < 58 && x.age() > 20 &&
                    x.NA(kPluto) > 75 && x.cross_mutable_weight() > 2 && x.cross_fixed_weight() > 3 &&
                    x.TU(kMars) > 8;
         },
         .to = sol_1, .text = "Поступление на работу благодаря личным усилиям."},
        {.id = "2",
         .when = [](const Labels& x) {
             // R(6) is passed where other tests pass a planet constant, so these scores belong to
             // whichever body it yields. The earth and fire totals are compared with each other
             // and not with a fixed floor: 3 against 2 passes, a tie fails.
             return x.age() > 19 && x.SK(x.R(6)) > 3 && x.TU(x.R(6)) > 8 && x.TU(kJupiter) > x.TA(kSaturn) &&
                    x.solar_earth_total() > x.solar_fire_total() && x.SK(kMercury) > 3;
         },
         .to = sol_1, .text = "Благоприятная позиция планет для людей, занятых в медицине, диетологии, курортном бизнесе, а также торговле и сфере обслуживания."},
        {.id = "3",
         .when = [](const Labels& x) {
             // The upper age is one year tighter than in row 1: 57 passes there and fails here.
             // Equal SNAT and SNST fail, as do equal water and earth weights.
             return x.TA(kSaturn) > 8 && x.STS(kSun) > 0.5 && x.STS(kJupiter) > 0 && x.age() < 57 && x.age() > 19 &&
                    x.SNAT() > x.SNST() && x.water() > x.element_earth_weight();
         },
         .to = sol_1, .text = "В этом году Вы занимаете подчиненное положение, ниже, чем то, на которое, по Вашему мнению, можете рассчитывать."},
        {.id = "4",
         .when = [](const Labels& x) {
             // The floor for TA(kSaturn) is 13 against 8 in row 3, and there is no upper age. Both
             // rows can hold in one year if row 3's STS, water and age tests are met too.
             return x.TA(kSaturn) > 13 && x.SNAT() > x.SNST() && x.age() > 20 && x.SA(kSaturn) > x.SU(kJupiter) &&
                    x.NS(kSaturn) == "POR";
         },
         .to = sol_1, .text = "Для предпринимательской деятельности год неудачен, чреват возложением на Bac тяжких обязанностей, приобретением обязательств и долгов."},
        {.id = "5",
         .when = [](const Labels& x) {
             // Three separate routes lead to this text. With TT(kSaturn) at 4.5 the second route
             // is closed, since it needs more than 5, while the first stays open if MAL(kSaturn)
             // passes 19. Rows 6 and 7 repeat this whole expression, so a threshold changed here
             // has to change there as well.
             return (x.MAL(kSaturn) > 19 && x.TT(kSaturn) > 4 && x.NS(kMoon) == "POR" && x.TA(x.SR(12)) > 9 &&
                    x.NAF(x.SR(6)) > 3.5) ||
                    (x.TT(kSaturn) > 5 && x.NS(kMoon) == "POR" && x.SK(x.SR(6)) < -1 && x.TA(x.SR(6)) > 5 &&
                    x.NS(x.SR(6)) == "POR") ||
                    (x.AN() == kSaturn && x.TA(kMoon) > 18 && x.SS(kMoon) == "POR" && x.SA(kSaturn) > x.SU(kJupiter) &&
                    x.NS(kSaturn) == "POR");
         },
         .to = sol_6, .text = "Год сопровождается ухудшением самочувствия, тревогами за состояние здоровья."},
        {.id = "6",
         .when = [](const Labels& x) {
             // The text carries on the sentence of row 5, so row 5's condition is repeated in full
             // and this row cannot hold without it. The tests after the bracket already cover most
             // of the third route, which then comes down to AN() being kSaturn and TA(kMoon) above
             // 18.
             return ((x.MAL(kSaturn) > 19 && x.TT(kSaturn) > 4 && x.NS(kMoon) == "POR" && x.TA(x.SR(12)) > 9 &&
                    x.NAF(x.SR(6)) > 3.5) || (x.TT(kSaturn) > 5 && x.NS(kMoon) == "POR" && x.SK(x.SR(6)) < -1 &&
                    x.TA(x.SR(6)) > 5 && x.NS(x.SR(6)) == "POR") || (x.AN() == kSaturn && x.TA(kMoon) > 18 &&
                    x.SS(kMoon) == "POR" && x.SA(kSaturn) > x.SU(kJupiter) && x.NS(kSaturn) == "POR")) &&
                    x.SS(x.SR(6)) == "POR" && x.SS(kMoon) == "POR" && x.NS(kMoon) == "POR" &&
                    x.SA(kSaturn) > x.SU(kJupiter) && x.NS(kSaturn) == "POR";
         },
         .to = sol_6, .text = "Причем, Вы сами негативно влияете на работу своего организма."},
        {.id = "7",
         .when = [](const Labels& x) {
             // Row 5's condition again, narrowed by a different set of tests. TA(kSaturn) has a
             // ceiling here: 6.9 passes and 7 fails, so this row never holds together with row 3
             // or 4, which need more than 8 and 13. NS(kMoon) outside the bracket matters for the
             // third route, which does not ask for it.
             return ((x.MAL(kSaturn) > 19 && x.TT(kSaturn) > 4 && x.NS(kMoon) == "POR" && x.TA(x.SR(12)) > 9 &&
                    x.NAF(x.SR(6)) > 3.5) || (x.TT(kSaturn) > 5 && x.NS(kMoon) == "POR" && x.SK(x.SR(6)) < -1 &&
                    x.TA(x.SR(6)) > 5 && x.NS(x.SR(6)) == "POR") || (x.AN() == kSaturn && x.TA(kMoon) > 18 &&
                    x.SS(kMoon) == "POR" && x.SA(kSaturn) > x.SU(kJupiter) && x.NS(kSaturn) == "POR")) &&
                    x.SNAT() > x.SNST() && x.NK(x.SR(6)) < -2 && x.SK(kMars) < -5 && x.NK(kSaturn) > 0 &&
                    x.SAF(x.SR(8)) > 5 && x.NS(kMoon) == "POR" && x.TA(kSaturn) < 7 && x.NAF(x.SR(8)) > 3.5;
         },
         .to = sol_6, .text = "Hужно бояться опасных, но кратковременных болезней (т.е. не становящихся хроническими)."},
        {.id = "8",
         .when = [](const Labels& x) {
             // When the alcocoden planet is the same body as SR(6), the text is held back however
             // low the scores are. Otherwise Moon -3 with Saturn -4 passes, and Moon -2 fails.
             return x.alcocoden_planet() != x.SR(6) && x.SK(kMoon) < -2 && x.SK(kSaturn) < -3;
         },
         .to = sol_6, .text = "Определённое понижение жизненного тонуса."},
    }},
    {.point = 2, .heading = "   VI ДОМ СОЛЯРА ВО II ДОМЕ РАДИКСА"},
    {.point = 3, .heading = "   VI ДОМ СОЛЯРА В III ДОМЕ РАДИКСА"},
    {.point = 4, .heading = "    VI ДОМ СОЛЯРА В IV ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Row 2 starts from the same three tests, so this row holds whenever row 2 does.
             return x.SK(kSaturn) > 5 && x.NS(kSaturn) == "POR" && x.SA(kPluto) > x.SU(kVenus);
         },
         .to = sol_1, .text = "Усиленный труд в домашних условиях, работу на дому или же на семейных предприятиях."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Mercury is the one addition to row 1: SK(kMercury) at -5 brings both texts, at -4
             // the first alone. Keep the shared tests in step.
             return x.SK(kSaturn) > 5 && x.NS(kSaturn) == "POR" && x.SA(kPluto) > x.SU(kVenus) && x.SK(kMercury) < -4;
         },
         .to = sol_1, .text = "Вы обретаете зависимое от родителей или других родственников положение, становитесь связанным условностями и традициями рода, среды общения, социального слоя."},
        {.id = "3", .when = [](const Labels& x) { return x.SPM(kMoon) > 2; },
         .to = sol_1, .text = "Члены семьи могут принимать участие или, по крайней мере, проявлять интерес к Вашей работе, Вашему служебному положению."},
        {.id = "4",
         .when = [](const Labels& x) {
             // Either route is enough. The second does not read TA(kMoon), so a Moon at 10 closes
             // the first route and leaves the second open. Row 5 copies this expression.
             return (x.TA(kMoon) > 13 && x.SPM(kMoon) > 6 && x.SA(kMoon) > 7 && x.SA(kSaturn) > 0 &&
                    x.SA(kJupiter) > 8) ||
                    (x.TA(kSaturn) > 18 && x.SK(kMoon) < -5 && x.TA(kJupiter) > 18);
         },
         .to = sol_1, .text = "Год может выделиться также болезнью родителей или членов собственной семьи."},
        {.id = "5",
         .when = [](const Labels& x) {
             // Row 4's condition plus a floor for TA(kSaturn). The second route already asks for
             // more than 18, so the floor narrows the first: with Saturn at 10 and the Moon route
             // met, row 4 holds and this row does not.
             return ((x.TA(kMoon) > 13 && x.SPM(kMoon) > 6 && x.SA(kMoon) > 7 && x.SA(kSaturn) > 0 &&
                    x.SA(kJupiter) > 8) || (x.TA(kSaturn) > 18 && x.SK(kMoon) < -5 && x.TA(kJupiter) > 18)) &&
                    x.TA(kSaturn) > 13;
         },
         .to = sol_6, .text = "Урон для имущества, недвижимости, Ваших земельных участков и предприятий."},
        {.id = "6",
         .when = [](const Labels& x) {
             // The Moon must be "POR" under both SS and NS. The last test sets a Saturn label
             // against a Jupiter label, and 6 against 6 fails.
             return x.SA(kSaturn) > 8 && x.SS(kMoon) == "POR" && x.NS(kMoon) == "POR" &&
                    x.NAF(kSaturn) > x.NSU(kJupiter);
         },
         .to = sol_1, .text = "Год неблагоприятный для сбора урожая."},
        {.id = "7",
         .when = [](const Labels& x) {
             // Saturn and Mars are both measured against Venus, and their order between themselves
             // is free: Venus 40, Mars 41, Saturn 70 passes. The Moon has a fixed floor of 75.
             return x.age() > 17 && x.SAP(kSaturn) > x.SAP(kVenus) && x.SAP(kMars) > x.SAP(kVenus) &&
                    x.SAP(kMoon) > 75;
         },
         .to = sol_1, .text = "Работа, в которой может принять участие супруг или член семьи."},
    }},
    {.point = 5, .heading = "   VI ДОМ СОЛЯРА В V ДОМЕ РАДИКСА"},
    {.point = 6, .heading = "   VI ДОМ СОЛЯРА В VI ДОМЕ РАДИКСА"},
    {.point = 7, .heading = "   VI ДОМ СОЛЯРА В VII ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // The first three tests are common, then one of two routes must hold. The age and Sun
             // tests belong to the Venus route, so someone aged 20 can still qualify through
             // Jupiter. The absolute value lets SK(kVenus) at -5 count like 5.
             return x.NA(kMoon) > 80 && x.TU(kJupiter) > 5 && x.TU(kVenus) > 2 && ((x.SS(kVenus) == "DOB" &&
                    x.age() > 25 && std::abs(x.SK(kVenus)) > 4 && x.SAP(kSun) > 85) || (x.SK(kJupiter) > 1 &&
                    x.NK(kJupiter) > 7 && x.NK(kVenus) > 0));
         },
         .to = sol_1, .text = "Работа на публике - в сфере обслуживания, консультативная деятельность."},
    }},
    {.point = 8, .heading = "   VI ДОМ СОЛЯРА В VIII ДОМЕ РАДИКСА"},
    {.point = 9, .heading = "   VI ДОМ СОЛЯРА В IX ДОМЕ РАДИКСА"},
    {.point = 10, .heading = "   VI ДОМ СОЛЯРА В Х ДОМЕ РАДИКСА"},
    {.point = 11, .heading = "   VI ДОМ СОЛЯРА В XI ДОМЕ РАДИКСА"},
    {.point = 12, .heading = "   VI ДОМ СОЛЯРА В XII ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Since SR(6) must be Neptune, the later SR(6) tests read Neptune's labels. Mercury
             // must be "POR" under both NS and SS, Pluto under SS.
             return x.SR(6) == kNeptune && x.NS(x.SR(6)) == "POR" && x.SS(x.SR(6)) == "POR" && x.NS(kMercury) == "POR" &&
                    x.SS(kPluto) == "POR" && x.SS(kMercury) == "POR" && x.NAF(x.SR(6)) > 7;
         },
         .to = sol_1, .text = "Прекращение определенного вида деятельности, уход с работы при таинственных, странных обстоятельствах."},
    }},
}};
// clang-format on

}  // namespace

// Hands the file-local table to the shared runner. The lambdas capture nothing, so a row's result
// rests on the Labels it is given. No row here uses .inside, which is why rows that build on
// others repeat their conditions in full.
void solar_house6_in_radix_house_texts(Session& s) { run_for_radix_house(kHouse6Texts, s); }
