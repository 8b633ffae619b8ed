// The solar Venus in the houses of the solar chart: a case per house.
#include "forecast/solar_return/solar_return_rules.h"

#include <cmath>

#include "reading/forecast_lines.h"

namespace {

using namespace forecast_rules;
using namespace solar_return_rules;

// clang-format off
const PointTable kVenusInHouse{"venus_in_solar_house_texts", {
    {.point = 1, .heading = "  ВЕНЕРА В I ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) { return x.NS(kVenus) == "DOB" && x.NAF(kVenus) < 2; },
         .to = sol_1, .text = "Год важен в плане проявления личной активности, реализации Ваших инициатив."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Age counts strictly between 15 and 45, so exactly 15 or 45 fails. The NAF bound is
             // one looser than in row 1: a value of 2 passes here but not there, while 1 satisfies
             // both bounds.
             return x.age() > 15 && x.age() < 45 && x.SK(kVenus) > 2 && x.NA(kMoon) > 55 && x.NA(kVenus) > 80 &&
                    x.NS(kVenus) == "DOB" && x.NAF(kVenus) < 3;
         },
         .to = sol_7, .text = "Состояние влюбленности, события в интимной жизни."},
    }},
    {.point = 2, .heading = "  ВЕНЕРА ВО II ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // All three state words must be "DOB"; a single "POR" among them rules the row out.
             // The Jupiter bound is strict, so 6 fails, and there is no age limit in this row.
             return x.SS(kVenus) == "DOB" && x.NS(kVenus) == "DOB" && x.NS(kJupiter) == "DOB" && x.SU(kJupiter) > 6;
         },
         .to = sol_2, .text = "Некоторое улучшение финансового положения."},
        {.id = "2",
         .when = [](const Labels& x) {
             // The outer parentheses matter: any one contact is enough, but the tests after them
             // bind every contact. The windows around 90 are open, so 87 and 93 fail while 90
             // passes. At the far end Mars and Jupiter count from above 176, Uranus only from
             // above 177: a value of 176.5 passes for Jupiter and fails for Uranus.
             return ((x.SSM(kVenus, kMars) > 87 && x.SSM(kVenus, kMars) < 93) || (x.SSM(kVenus, kJupiter) > 87 &&
                    x.SSM(kVenus, kJupiter) < 93) || (x.SSM(kVenus, kUranus) > 87 && x.SSM(kVenus, kUranus) < 93) ||
                    x.SSM(kVenus, kMars) > 176 || x.SSM(kVenus, kJupiter) > 176 || x.SSM(kVenus, kUranus) > 177) &&
                    x.SK(kMars) > x.SK(kSaturn) && x.fire() > x.element_earth_weight() && x.age() < 58 && x.age() > 19 &&
                    x.SA(kJupiter) > 9 && x.SA(kMars) > 9 && x.NAF(kVenus) > 8;
         },
         .to = sol_2, .text = "Oпасность различного вида причуд при расходовании денег и беспорядка в делах."},
    }},
    {.point = 3, .heading = "  ВЕНЕРА В III ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Only an upper age limit applies here, so a child's chart can qualify; row 2 has a
             // lower limit as well.
             return x.age() < 58 && x.NS(kVenus) == "DOB" && x.NSU(kVenus) > 8 && x.NSU(kJupiter) > 5 &&
                    x.SS(kMercury) == "DOB";
         },
         .to = sol_1, .text = "Приятная компания, интересные беседы, удовлетворяющие Вас."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Venus must pass a fixed floor and also beat Saturn on the same measure. With Venus
             // at 88 and Saturn at 90 the floor of 85 is met, yet the row fails.
             return x.age() < 49 && x.age() > 17 && x.SAP(kVenus) > 85 && x.SU(kVenus) > 4 && x.SU(kMars) > 4 &&
                    x.TU(kVenus) > 4.5 && x.SAP(kVenus) > x.SAP(kSaturn);
         },
         .to = sol_7, .text = "Контакты, связи в поездке. Связь с кем-то из близкого окружения."},
    }},
    {.point = 4, .heading = "  ВЕНЕРА В IV ДОМЕ СОЛЯРА"},
    {.point = 5, .heading = "  ВЕНЕРА В V ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Both Venus words must be "POR", which sets this unfavourable text apart from the
             // "DOB" rows. Mars has a floor of 60 and Saturn a ceiling of 75; these are separate
             // limits on two bodies, not one range.
             return x.TA(kVenus) > 6 && x.NS(kVenus) == "POR" && x.age() < 54 && x.age() > 15 && x.TT(kVenus) > 2 &&
                    x.SAP(kMars) > 60 && x.SAP(kSaturn) < 75 && x.SS(kVenus) == "POR";
         },
         .to = sol_7, .text = "Новые любовные отношения, которые могут нести неприятности."},
        {.id = "2",
         .when = [](const Labels& x) { return x.sex() == kFemale; }},
        {.id = "2.1", .inside = "2",
         .when = [](const Labels& x) {
             // The test for a woman sits in row 2, which has no text of its own; this row names it
             // through inside and so does not repeat it. Age runs strictly between 20 and 40.
             return x.SS(kMars) == "DOB" && x.NK(kVenus) > 0 && x.age() < 40 && x.NS(x.R(5)) == "DOB" && x.age() > 20 &&
                    x.NS(kVenus) == "DOB" && x.NS(kMoon) == "DOB";
         },
         .to = sol_7, .text = "Беременность и роды."},
        {.id = "2.2", .inside = "2",
         .when = [](const Labels& x) {
             // Nothing here contradicts row 2.1, since the two test different words: for Venus one
             // reads NS, the other SS. Both conditions can therefore hold for the same chart
             // between the ages of 20 and 40.
             return x.SA(x.R(5)) > 13 && x.age() < 45 && x.age() > 18 && x.SS(kVenus) == "POR" &&
                    x.SS(kSaturn) == "POR" && x.SS(kJupiter) == "POR";
         },
         .to = sol_1, .text = "Тяжелая беременность."},
    }},
    {.point = 6, .heading = "  ВЕНЕРА В VI ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // The last test sets a Jupiter value against a Saturn value instead of a fixed
             // threshold, and equal values fail. Changing the scale of either one would shift this
             // row.
             return x.NS(x.R(6)) == "DOB" && x.NS(kJupiter) == "DOB" && x.NS(kSaturn) == "DOB" &&
                    x.SU(kJupiter) > x.SA(kSaturn);
         },
         .to = sol_1, .text = "Улучшение служебного положения, небольшое повышение в должности."},
    }},
    {.point = 7, .heading = "   ВЕНЕРА В VII ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // The NK bound includes its limit, unlike the strict bounds around it: exactly 1
             // passes.
             return x.NA(kMars) > 70 && x.SAP(kMars) > 57 && x.NA(kVenus) > x.NA(kSaturn) && x.age() < 53 &&
                    x.age() > 17 && x.NK(kVenus) >= 1 && x.NAF(x.R(5)) < 3;
         },
         .to = sol_7, .text = "Флирт, интриги, любовные связи."},
        {.id = "2",
         .when = [](const Labels& x) {
             // These limits do not exclude row 1: a chart with Venus's NK at 4 passes that test in
             // both rows, so the two texts are not alternatives.
             return x.TU(kVenus) > 6 && x.NA(kVenus) > 85 && x.age() < 54 && x.age() > 16 && x.NK(kVenus) > 3 &&
                    x.NSU(x.R(5)) > 5 && x.NSU(kMoon) > 9;
         },
         .to = sol_7, .text = "Если Вы не в браке, возможна счастливая встреча с будущим избранником или избранницей, для мужчины - прежде всего с будущей женой."},
        {.id = "3",
         .when = [](const Labels& x) {
             // Venus enters only through the NA floor of 80; the remaining tests rest on Jupiter,
             // Pluto, Mercury and the house 7 lookup. The age range, above 25 and below 60, has
             // the highest limits at both ends in this table.
             return x.TU(kJupiter) > 6 && x.SK(kPluto) > 0 && x.SK(kJupiter) > 3 && x.NA(kVenus) > 80 && x.age() < 60 &&
                    x.age() > 25 && x.NK(kJupiter) > 5 && x.NSU(x.R(7)) > 1.5 && x.NS(kMercury) == "DOB";
         },
         .to = sol_1, .text = "Увеличивается Ваша популярность, Ваша способность влиять на настроения масс и внешние события. Больше общественной активности и общительности."},
        {.id = "4",
         .when = [](const Labels& x) {
             // EDS must be below zero, so 0 itself fails, and Venus's NS word must be "POR".
             return x.EDS(kVenus) < 0 && x.TU(kVenus) > 7 && x.SK(kVenus) > 1.5 && x.NA(kVenus) > 95 && x.age() < 45 &&
                    x.age() > 19 && x.NAF(x.R(7)) > 5 && x.NS(kVenus) == "POR";
         },
         .to = sol_7, .text = "Mного соблазнов, склонность к изменам. В гороскопе женатого мужчины - начало внебрачной связи."},
        {.id = "5",
         .when = [](const Labels& x) {
             // The absolute value lets a strongly negative Venus count as well: -6 beats a Saturn
             // value of 4. This row and row 6 cannot both hold, because SU above 7 excludes the
             // first alternative there and the flag test excludes the second.
             return x.age() < 50 && x.age() > 18 && x.TU(kVenus) > 7 && x.SU(kVenus) > x.SA(kSaturn) &&
                    x.retrograde_flags(kVenus) != -1 && x.SU(kVenus) > 7 && x.SU(x.R(7)) > 6 && x.TU(kVenus) > 11 &&
                    std::abs(x.SK(kVenus)) > x.SK(kSaturn);
         },
         .to = sol_7, .text = "Для холостых возможен брак или связь."},
        {.id = "6",
         .when = [](const Labels& x) {
             // Two independent alternatives. The age limits belong to the first one only; the
             // second needs the Venus flag at -1 and an SK below -5, and applies at any age.
             return (x.age() < 57 && x.age() > 17 && x.STS(kVenus) > 1 && x.STS(x.R(7)) > 7 && x.SS(kVenus) == "POR" &&
                    x.SU(kVenus) < 4) || (x.retrograde_flags(kVenus) == -1 && x.SA(kVenus) > 13 && x.SA(kMoon) > 19 &&
                    x.SS(kSaturn) == "POR" && x.SK(kVenus) < -5);
         },
         .to = sol_7, .text = "Отсрочка или отмена брака."},
        {.id = "7",
         .when = [](const Labels& x) {
             // Any one contact of Venus with Mars, Saturn, Uranus or Neptune is enough, and the
             // tests after the parentheses apply to whichever it was. The far limit is 177 for all
             // four, so Mars at 176.5 counts in the house 2 row but not here.
             return ((x.SSM(kVenus, kMars) > 87 && x.SSM(kVenus, kMars) < 93) || (x.SSM(kVenus, kSaturn) > 87 &&
                    x.SSM(kVenus, kSaturn) < 93) || (x.SSM(kVenus, kUranus) > 87 && x.SSM(kVenus, kUranus) < 93) ||
                    (x.SSM(kVenus, kNeptune) > 87 && x.SSM(kVenus, kNeptune) < 93) || x.SSM(kVenus, kNeptune) > 177 ||
                    x.SSM(kVenus, kUranus) > 177 || x.SSM(kVenus, kSaturn) > 177 || x.SSM(kVenus, kMars) > 177) &&
                    x.TA(kVenus) > x.TU(kMoon) && x.STS(kVenus) > 1 && x.STS(kMars) > 1 && x.age() < 45 && x.age() > 19 &&
                    x.SS(kMars) == "POR" && x.SS(kMercury) == "POR" && x.SA(kPluto) > 8 && x.NS(kMars) == "POR";
         },
         .to = sol_7, .text = "Oпасность скандала, имеющего причиной любовные связи."},
        {.id = "8",
         .when = [](const Labels& x) { return x.retrograde_flags(kVenus) == -1 && x.age() < 49 && x.age() > 18; }},
        {.id = "8.1", .inside = "8",
         .when = [](const Labels& x) {
             // Row 8 holds the shared flag and age tests and has no text. This row needs Venus's
             // NS word to be "POR" and row 8.2 needs "DOB", so at most one of the two can hold.
             return x.NS(kMoon) == "POR" && x.STS(x.R(7)) > 2.5 && x.SS(kMoon) == "POR" && x.STS(kMars) > 1 &&
                    x.NA(kVenus) > 80 && x.SA(x.R(7)) > 9 && x.SU(kVenus) > 4 && x.NS(kVenus) == "POR" && x.NK(x.R(7)) < 0;
         },
         .to = sol_7, .text = "Планы, связанные с браком, в течение будущего года не осуществятся."},
        {.id = "8.2", .inside = "8",
         .when = [](const Labels& x) {
             // No age test is needed here, since row 8 already limits age to between 18 and 49.
             return x.TA(kVenus) > 7 && x.SA(kSaturn) > 19 && x.NSU(kVenus) > 8 && x.NS(kVenus) == "DOB";
         },
         .to = sol_7, .text = "Брак будет заключен немного позже желаемого Вами срока."},
    }},
    {.point = 8, .heading = "  ВЕНЕРА В VIII ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // The first alternative has no age limit, the second works strictly between 17 and
             // 54. At 60 a chart can qualify only through the first, which needs the Mars values
             // and a Venus SAP above 90.
             return (x.TU(kVenus) > 5 && x.SK(kMars) > 3 && x.TU(kMars) > 6 && x.SAP(kVenus) > 90) ||
                    (x.TU(kVenus) > 6 && x.NS(kVenus) == "DOB" && x.age() < 54 && x.NA(kMars) > 65 && x.age() > 17);
         },
         .to = sol_1, .text = "Kратковременные сексуальные связи по взаимному влечению без каких-либо обязательств."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Venus's word is read from SS here and from NS in row 1, so the two rows can
             // disagree on the same chart. The TA floor of 25 is far above the 6 and 7 that other
             // rows ask of Venus.
             return x.TU(kVenus) > 4 && x.TA(kVenus) > 25 && x.TU(kVenus) > 1 && x.SS(kVenus) == "DOB" && x.age() < 54 &&
                    x.NA(kMars) > 65 && x.age() > 18;
         },
         .to = sol_7, .text = "Возобновление любовных отношений или попыткa возобновления."},
    }},
    {.point = 9, .heading = "  ВЕНЕРА В IX ДОМЕ СОЛЯРА"},
    {.point = 10, .heading = "  ВЕНЕРА В X ДОМЕ СОЛЯРА"},
    {.point = 11, .heading = "  ВЕНЕРА В XI ДОМЕ СОЛЯРА"},
    {.point = 12, .heading = "  ВЕНЕРА В XII ДОМЕ СОЛЯРА"},
}};
// clang-format on

}  // namespace

// Venus finds its house itself: the open arc from a cusp to the next (also the
// house across 0 Aries); on a cusp it is in none.
void venus_in_solar_house_texts(Session& s) {
    // A reference, so the loop counter is the session's own field and holds the house being tested
    // while the table runs. The loop does not stop at a match and leaves the field at 13, so it
    // does not keep Venus's house afterwards.
    int& house = s.forecast.solar_return_texts.current_solar_house;
    // House 12 takes its far cusp from element 13, which must be filled before the call.
    for (house = 1; house <= 12; ++house)
        if (inside_forward_arc(s.solar_cusps[house], s.solar_cusps[house + 1], s.solar_positions[kVenus])) kVenusInHouse.run(s, house);
}
