// Solar cusp VIII in the natal houses: a case per natal house.
#include "forecast/solar_return/solar_cusp_texts.h"

#include <cmath>

#include "reading/forecast_lines.h"
#include "forecast/solar_return/solar_cusp_rules.h"

namespace {

using namespace forecast_rules;

// clang-format off
const PointTable kHouse8Texts{"solar_house8_in_radix_house_texts", {
    {.point = 1, .heading = "  VIII ДОМ СОЛЯРА В I ДОМЕ РАДИКСА"},
    {.point = 2, .heading = "   VIII ДОМ СОЛЯРА ВО II ДОМЕ РАДИКСА"},
    {.point = 3, .heading = "  VIII ДОМ СОЛЯРА В III ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Saturn is the yardstick in three comparisons: Venus must beat it twice and Uranus
             // once, and a tie fails. SR(8) must be "POR" under NS and still have NAF above 5. In
             // whole years 18 to 52 pass.
             return x.age() > 17 && x.age() < 53 && x.NSU(kVenus) > x.NAF(kSaturn) && x.element_of_body(x.SR(8)) == 3 &&
                    x.NS(x.SR(8)) == "POR" && x.NAF(kPluto) > 8 && x.NA(kUranus) > x.NA(kSaturn) &&
                    x.NK(kVenus) > x.NK(kSaturn) && x.NAF(x.SR(8)) > 5;
         },
         .to = sol_7, .text = "Cлучайные, не длительные сексуальные связи."},
    }},
    {.point = 4, .heading = "  VIII ДОМ СОЛЯРА В IV ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // The absolute value makes the size of SK(R(4)) count and not its sign: -6 and 6
             // pass, -5 and 5 fail.
             return x.age() > 25 && std::abs(x.SK(x.R(4))) > 5 && x.TU(kJupiter) > 2 && x.TT(kSaturn) > 1 &&
                    x.NAF(kPluto) > 4;
         },
         .to = sol_2, .text = "Продажа недвижимости, собственности."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Eleven tests joined by &&, with no second route, so a single miss drops the text.
             // Age is not tested, so this row can hold for a person of 20 for whom row 1 fails.
             // NK(R(4)) is signed here and must lie below -2.
             return x.SK(kSaturn) < -5 && x.TA(kMars) > 4.5 && x.SAF(kSaturn) > 0 && x.TA(kJupiter) > 2 &&
                    x.TA(kSaturn) > 8 && x.TT(kSaturn) > 3.5 && x.NK(x.R(4)) < -2 && x.NAF(kMars) > 6 &&
                    x.TT(kPluto) > 2 && x.SA(kJupiter) > 1 && x.SAF(x.SR(4)) > 2.5;
         },
         .to = sol_2, .text = forecast_lines::kLossOfRealEstate},
    }},
    {.point = 5, .heading = "  VIII ДОМ СОЛЯРА В V ДОМЕ РАДИКСА"},
    {.point = 6, .heading = "  VIII СОЛЯРА В VI ДОМЕ РАДИКСА", .rows = {
        {.id = "1", .when = [](const Labels& x) { return x.R(12) == 4 || x.R(12) == 3; }},
        {.id = "1.1", .inside = "1",
         .when = [](const Labels& x) {
             // This row has neither text nor destination; it serves as the condition for row
             // 1.1.1, which names it in .inside. It is itself inside row 1, where R(12) must be 3
             // or 4. In whole years 18 to 56 pass.
             return x.SU(kMars) > 4.5 && x.age() < 57 && x.age() > 17 && x.NA(kPluto) > 70;
         }},
        {.id = "1.1.1", .inside = "1.1",
         .when = [](const Labels& x) {
             // R(6) equal to 4 is enough without any score. The other route needs R(6) equal to 6
             // and R(8) equal to 7 plus the scores, so with R(6) at 5 neither route is open.
             return x.R(6) == 4 ||
                    (x.TU(kVenus) > 14 && x.SA(x.R(8)) > 0.5 && x.R(6) == 6 && x.R(8) == 7 && x.NA(kMars) > 60 &&
                    x.SU(kMoon) > 5);
         },
         .to = sol_7, .text = "Cексуальныe отношения с сотрудниками и подчиненными или с человеком в зависимом, подчиненном положении, обремененным долгами и обязательствами."},
        {.id = "2",
         .when = [](const Labels& x) {
             // A condition without text, used by row 2.1. The second route accepts a lower
             // TT(kSaturn), 0.9 for example, but asks for SAF(R(12)) above 4 where the first asks
             // for 2. R(12) and SR(12) are separate lookups; swapping them changes which body is
             // scored.
             return (x.SK(x.SR(12)) < -4 && x.TT(kPluto) > 2 && x.NAF(kUranus) > 5 && x.NAF(x.R(8)) > 6 &&
                    x.SAF(x.R(12)) > 2 && x.TT(kSaturn) > 1) ||
                    (x.SA(x.R(8)) > 0.8 && x.SAF(x.R(12)) > 4 && x.TT(kSaturn) > 0.8);
         }},
        {.id = "2.1", .inside = "2",
         .when = [](const Labels& x) {
             // Four routes, read on top of row 2. With TA(kSaturn) at 17 the second is closed, as
             // it needs more than 19, while the third is still open if SK(kSaturn) is below 2 and
             // its R(8) and Pluto tests hold. The absolute value lets SK(kPluto) count with either
             // sign.
             return (x.NAF(kUranus) > 8 && x.SK(x.SR(12)) < 0 && x.NPM(kMars) > 1 && x.SK(kMars) < -1 &&
                    x.TA(kSaturn) > 6 && x.TA(kMars) > 7) ||
                    (x.NS(kSaturn) == "POR" && x.AN() == 9 && x.TA(kSaturn) > 19) ||
                    (x.TA(x.R(8)) > 15 && x.TA(kSaturn) > 16 && x.SK(kSaturn) < 2 && x.TA(kPluto) > 9 &&
                    std::abs(x.SK(kPluto)) > 4 && x.SAF(x.R(8)) > 6 && x.NK(x.R(8)) < 1) ||
                    (x.TT(kSaturn) > 1.7 && x.SAF(x.R(12)) > 2 && x.TA(x.R(8)) > 2.3 && x.SA(x.R(6)) > 9 &&
                    x.TT(kPluto) > 3);
         },
         .to = sol_6, .text = "Несчастный случай, м.б. госпитализация"},
        {.id = "3",
         .when = [](const Labels& x) {
             // The row has no .inside, so it does not depend on rows 1 or 2. It asks for positive
             // SK scores and for "DOB" under both NS(kSun) and SPS(kSaturn). SK is read for SR(6),
             // but SSU for R(6).
             return x.SK(x.SR(6)) > 3 && x.SK(kSaturn) > 2 && x.SU(x.SR(1)) > 3 && x.SSU(x.R(6)) > 6 &&
                    x.NS(kSun) == "DOB" && x.SPS(kSaturn) == "DOB";
         },
         .to = sol_6, .text = "Полное избавление от недугов."},
    }},
    {.point = 7, .heading = "   VIII ДОМ СОЛЯРА В VII ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Two routes that share no test. TA(kPluto) at 12 closes the first, yet the second
             // does not read it and can still hold through R(8), Mercury and NK(kPluto) below -3.
             return (x.TT(x.R(2)) > 3 && x.SA(x.R(8)) > 3 && x.TA(kPluto) > 13 && x.NK(kMars) < 0 &&
                    x.TT(kPluto) > 2.5) ||
                    (x.NAF(x.R(8)) > 13 && x.SA(kPluto) > 6 && x.NAF(kMercury) > 6 && x.NK(kPluto) < -3);
         },
         .to = sol_2, .text = "Неприятности и критические ситуации в связи с размещением капитала. Имущественные и финансовые споры, недоразумения, судебные иски."},
        {.id = "2", .when = [](const Labels& x) { return x.age() < 58 && x.age() > 16; }},
        {.id = "2.1", .inside = "2",
         .when = [](const Labels& x) {
             // The two Mars scores are added, so a strong one makes up for a weak one: 2 and 5.5
             // give 7.5 and pass, 3 and 4 give 7 and fail. The row has no text; 2.1.1 and 2.1.2
             // both name it as their parent, so a change here moves both branches.
             return x.SMS(kUranus) > 1.5 && x.NA(kPluto) > 55 && x.SA(x.R(8)) > 0.8 &&
                    (x.SU(kMars) + x.SA(kMars)) > 7;
         }},
        {.id = "2.1.1", .inside = "2.1",
         .when = [](const Labels& x) {
             // The second route takes a lower TA(kMars) in return for MAL(kMars) above 15 and a
             // higher TT(kMars). With TA(kMars) at 10 the first route is closed and the second can
             // hold. Age is left to row 2, further up the chain.
             return (x.SK(x.R(8)) < 3 && x.TT(kMars) > 0.7 && x.TA(kMars) > 11 && x.TA(x.R(8)) > 4.7) ||
                    (x.MAL(kMars) > 15 && x.TA(kMars) > 9 && x.TT(kMars) > 2);
         },
         .to = sol_1, .text = "Экстремальные ситуации."},
        {.id = "2.1.2", .inside = "2.1", .when = [](const Labels& x) { return x.age() > 17 && x.age() < 51; }},
        {.id = "2.1.2.1", .inside = "2.1.2",
         .when = [](const Labels& x) {
             // The parent row 2.1.2 narrows the ages to 18 to 50 in whole years. Both routes need
             // TU(kMars) above 8. A TU(kVenus) of 6 closes the second route, and the first then
             // also needs SU, NA, NK and SSU of Venus above their floors.
             return (x.TU(kMars) > 8 && x.SU(kVenus) > 6 && x.NA(kVenus) > 80 && x.NK(kVenus) > 1 &&
                    x.SSU(kVenus) > 3.5 && x.TU(kVenus) > 5) ||
                    (x.NSU(kMars) > 4 && x.TU(kVenus) > 8 && x.TU(kMars) > 8 && x.SSU(kVenus) > 4 &&
                    x.SAP(kVenus) > 65);
         },
         .to = sol_7, .text = "Актуальными становятся сексуальные отношения с партнерами: активизируется интимная сторона брака или начинаются близкие отношения с деловым партнером или сотрудником."},
        {.id = "3", .when = [](const Labels& x) { return x.age() > 17 && x.TA(kVenus) > 4; }},
        {.id = "3.1", .inside = "3",
         .when = [](const Labels& x) {
             // Five routes to one text. The parent row 3 already requires age above 17 and
             // TA(kVenus) above 4, which also binds the third and fifth routes, though they do not
             // read TA(kVenus) themselves. For example, TA(kMars) 14, TT(kUranus) 3.2, SK(kVenus)
             // -5 and TMN(kVenus) 2.5 meet the third.
             return (x.TA(kVenus) > 18 && x.TA(kVenus) > 15 && x.TA(kMoon) > 13 && x.SK(kMoon) < -2) ||
                    (x.TA(kVenus) > 7 && x.TT(kUranus) > 2.5 && x.SK(kVenus) < -4 && x.TT(kMars) > 2.5 &&
                    x.SAF(kVenus) > 6 && x.SK(kMoon) < -2) ||
                    (x.TA(kMars) > 13 && x.TT(kUranus) > 3 && x.SK(kVenus) < -4 && x.TMN(kVenus) > 2) ||
                    (x.TT(kUranus) > 5 && std::abs(x.SK(kMars)) > 3 && x.TA(kVenus) > 3 && x.SK(kVenus) < 2) ||
                    (x.TA(kMars) > 13 && x.SA(kUranus) > 2 && x.NAF(kPluto) > 5 && x.NPM(kPluto) > 0.9 &&
                    x.SPM(kUranus) > 1.3 && x.SS(kVenus) == "POR" && x.SA(kMoon) > 1);
         },
         .to = sol_7, .text = "Pазрыв отношений с близким человеком или охлаждение в связи."},
    }},
    {.point = 8, .heading = "   VIII ДОМ СОЛЯРА В VIII ДОМЕ РАДИКСА", .rows = {
        {.id = "1", .when = [](const Labels& x) { return x.age() < 58 && x.age() > 16; }},
        {.id = "1.1", .inside = "1", .when = [](const Labels& x) { return x.age() < 51 && x.age() > 18; }},
        {.id = "1.1.1", .inside = "1.1",
         .when = [](const Labels& x) {
             // The parent row 1.1 limits the ages to 19 to 50 in whole years. The third route
             // accepts TT(kUranus) from just above 1.9, where the second needs more than 4, but it
             // asks for SA(kUranus) above 7 and not 5. In the second, cosmic_status(kVenus) at -13
             // counts like 13.
             return (x.SK(kVenus) < -3 && x.SAF(kVenus) > 7 && x.TA(kVenus) > 9 && x.TA(kMars) > 9 &&
                    std::abs(x.SK(kMars)) > 3) ||
                    (x.TU(kVenus) > 5 && x.TT(kUranus) > 4 && x.SAF(kVenus) > 8 && x.SA(kUranus) > 5 &&
                    std::abs(x.cosmic_status(kVenus)) > 12) ||
                    (x.SAF(x.SR(8)) > 8 && x.TU(kVenus) > 6 && x.TT(kUranus) > 1.9 && x.SA(kUranus) > 7);
         },
         .to = sol_7, .text = "Pазрыв и обновление сексуальных отношений."},
        {.id = "1.2", .inside = "1",
         .when = [](const Labels& x) {
             // A condition without text for row 1.2.1. It cuts row 1's age range down to 31 to 49
             // in whole years.
             return x.age() > 30 && x.NA(kVenus) > 69 && x.age() < 50;
         }},
        {.id = "1.2.1", .inside = "1.2",
         .when = [](const Labels& x) {
             // Four routes. The second and fourth are close relatives: the fourth takes a
             // cosmic_status(kVenus) from beyond 7 in place of 12, but adds floors for TU(kVenus)
             // and SSU(kVenus) and raises the one for NSU(kUranus) to 9. A status of -8 therefore
             // fails the second and passes that test in the fourth.
             return (std::abs(x.SK(kVenus)) > 3 && x.SAP(kMars) > 60 && x.SSU(kVenus) > 4) ||
                    (x.SPM(kMars) > 1 && x.NSU(kMoon) > 3 && x.NSU(x.R(7)) > 5 && x.NSU(kUranus) > 8 &&
                    std::abs(x.cosmic_status(kVenus)) > 12 && x.NA(kPluto) > 51) ||
                    (x.SSU(kVenus) > 3.5 && x.TU(kVenus) > 9) ||
                    (x.TU(kVenus) > 5.5 && x.SPM(kMars) > 0.8 && x.NSU(x.R(7)) > 4 && x.NSU(kUranus) > 9 &&
                    std::abs(x.cosmic_status(kVenus)) > 7 && x.SSU(kVenus) > 4.9);
         },
         .to = sol_7, .text = "Hачало связи после длительного одиночества."},
        {.id = "1.3", .inside = "1",
         .when = [](const Labels& x) {
             // There is no second route. SU and SA are added per planet, with 9 as the floor for
             // Mars and Venus and 15 for Uranus: 7 and 8 give 15 and fail, 7 and 8.5 pass. The row
             // sets its own ages, 18 to 49, inside row 1's wider range.
             return x.SPM(kVenus) > 3 && x.STS(kPluto) > 1 && x.STS(kMars) > 1 && x.STS(kVenus) > 1 &&
                    (x.SU(kMars) + x.SA(kMars)) > 9 && (x.SU(kVenus) + x.SA(kVenus)) > 9 && x.SS(kMoon) == "POR" &&
                    (x.SU(kUranus) + x.SA(kUranus)) > 15 && x.age() < 50 && x.age() > 17 && x.NA(kPluto) > 35;
         },
         .to = sol_7, .text = "Oкончание одной важной связи и завязывание другой."},
        {.id = "1.4", .inside = "1",
         .when = [](const Labels& x) {
             // The row sets just the upper age and takes the lower one from row 1, so 17 to 40
             // pass in whole years. Moving it out of row 1 would let younger ages through.
             return x.age() < 41 && x.sex() == kFemale && x.NAF(kPluto) > 25 && x.NAF(x.R(8)) > 9 && x.SS(x.R(7)) == "POR" &&
                    x.NAF(kMars) > 15;
         },
         .to = sol_7, .text = "Опасности сексуального характера, в частности попытки к изнасилованию."},
        {.id = "1.5", .inside = "1",
         .when = [](const Labels& x) {
             // No age test of its own, so row 1's 17 to 57 applies. The second route does not read
             // TU(kMars) or SAP, and rests on NA(kVenus) above 75 instead.
             return (x.TU(kMars) > 4 && x.SAP(kMars) > 70 && x.SSU(kVenus) > 4 && x.SAP(kVenus) > 70) ||
                    (x.SPM(kMars) > 0.4 && x.NA(kVenus) > 75 && x.NSU(x.R(8)) > 2 && x.TU(kVenus) > 2);
         },
         .to = sol_7, .text = "Переосмысление роли секса в Вашей жизни."},
    }},
    {.point = 9, .heading = "   VIII ДОМ СОЛЯРА В IX ДОМЕ РАДИКСА"},
    {.point = 10, .heading = "  VIII ДОМ СОЛЯРА В Х ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // The last test is relative: SK(kVenus) at -1 passes when SK(kSaturn) is -2. The
             // absolute value lets cosmic_status(kPluto) lie on either side of zero, provided it
             // is beyond 5.
             return x.age() < 45 && x.age() > 17 && std::abs(x.cosmic_status(kPluto)) > 5 && x.NK(kVenus) > 3.5 &&
                    x.SAP(kMars) > 80 && x.SSU(x.SR(8)) > 5.5 && x.SAP(kVenus) > 80 && x.SK(kVenus) > x.SK(kSaturn);
         },
         .to = sol_7, .text = "Реализация некоторых текущих целей или приближение к главной жизненной цели благодаря сексуальным отношениям."},
    }},
    {.point = 11, .heading = "  VIII B XI ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Ages 18 to 52 pass in whole years. These are all floors joined by &&, so a very
             // high Venus score cannot make up for NAF(kUranus) at 11.
             return x.NA(kVenus) > 85 && x.SAP(kMars) > 40 && x.TU(kVenus) > 8 && x.age() < 53 && x.age() > 17 &&
                    x.NAF(kUranus) > 11 && x.SSU(kVenus) > 2;
         },
         .to = sol_7, .text = "Возникновение сексуальной связи с представителем дружеского окружения."},
        {.id = "2",
         .when = [](const Labels& x) {
             // The first route reads SK(kUranus), the second NK(kUranus), so the second can hold
             // even with SK(kUranus) at 0. Unlike rows 1 and 3, this row has no age limit.
             return (x.SK(kUranus) < -5 && x.TA(x.R(11)) > 16) ||
                    (x.SAF(kUranus) > 5 && x.TA(kVenus) > 5 && x.SK(kSaturn) < -2 && x.NK(kUranus) < -6);
         },
         .to = sol_9, .text = "Pазрыв связей с друзьями, тяжело переживаемый."},
        {.id = "3",
         .when = [](const Labels& x) {
             // The upper age depends on sex: at 47 a man passes and a woman does not. The row has
             // no text and serves as the condition for row 3.1.
             return (x.age() < 45 && x.age() > 18 && x.sex() == kFemale) || (x.age() < 50 && x.age() > 18 && x.sex() == kMale);
         }},
        {.id = "3.1", .inside = "3",
         .when = [](const Labels& x) {
             // The routes are told apart by R(11), which must be 2, 10 or 4, so at most one can
             // hold. With another value no score brings the text.
             return (x.R(11) == 2 && x.TU(kMars) > 7 && x.TU(kVenus) > 9) ||
                    (x.R(11) == 10 && x.TU(kVenus) > 9 && x.benefic_points(kVenus) > 17) ||
                    (x.R(11) == 4 && x.NS(kJupiter) == "DOB" && x.NSU(kVenus) > 7 && x.SS(kJupiter) == "DOB" &&
                    x.NS(kPluto) == "DOB");
         },
         .to = sol_7, .text = "Завязка отношений через секс."},
    }},
    {.point = 12, .heading = " VIII ДОМ СОЛЯРА В XII ДОМЕ РАДИКСА", .rows = {
        {.id = "1", .when = [](const Labels& x) { return x.age() > 17; }},
        {.id = "1.1", .inside = "1",
         .when = [](const Labels& x) {
             // A condition without text for rows 1.1.1 and 1.1.2. With SK(kSaturn) at -2.5 the
             // first route is closed; the second still accepts it, but wants SK(kVenus) below -2
             // and TA(kMoon) above 11 where the first wants 5.
             return (x.SK(kSaturn) < -3 && x.TA(kMoon) > 5 && x.TA(x.SR(8)) > 8 && x.SAF(x.R(8)) > 4) ||
                    (x.SK(kVenus) < -2 && x.SK(kSaturn) < -2 && x.NS(kUranus) == "POR" && x.NAF(kJupiter) > 4 &&
                    x.TA(kMoon) > 11);
         }},
        {.id = "1.1.1", .inside = "1.1", .when = [](const Labels& x) { return x.TA(kVenus) > 8; },
         .to = sol_7, .text = "Заботы из-за партнера, тайные страхи, сомнения, разочарования."},
        {.id = "1.1.2", .inside = "1.1",
         .when = [](const Labels& x) {
             return (x.TU(kVenus) > 4.5 && x.SU(kVenus) > 4.5 && x.NS(kMars) == "POR") ||
                    (x.SK(kVenus) > 1 && x.TU(kMoon) > 6 && x.SSU(kVenus) > 3 && x.NAF(kVenus) > 9);
         }},
        {.id = "1.1.2.1", .inside = "1.1.2", .when = [](const Labels& x) { return x.age() < 53; },
         .to = sol_7, .text = "Тайная связь или связь, которая не афишируется."},
        {.id = "2",
         .when = [](const Labels& x) {
             // AN() must be 7 for the first route and 1 for the second, so they exclude each
             // other. The row is not inside row 1, and age plays no part in it.
             return (x.AN() == 7 && x.SK(kMoon) < -3 && x.TA(kMoon) > 13 && x.STS(kSaturn) > 1 &&
                    x.SS(kSaturn) == "POR" && x.NS(kMoon) == "POR") ||
                    (x.NK(x.R(1)) < 0 && x.AN() == 1 && x.SK(x.SR(12)) < -1 && x.TT(kNeptune) > 1.6 &&
                    x.SK(kSaturn) < 2 && x.TMN(kSaturn) > 3 && x.NAF(x.SR(8)) > 16 && x.NAF(kJupiter) > 7 &&
                    x.NS(kNeptune) == "POR");
         },
         .to = sol_6, .text = "Ухудшение физического состояния, скрытые, трудно диагностируемые заболевания."},
        {.id = "3",
         .when = [](const Labels& x) {
             // SK(kSaturn) is a ceiling among floors: -3 fails and -3.5 passes.
             return x.TT(kMars) > 2 && x.SA(x.SR(8)) > 1.5 && x.NAF(kMars) > 5 && x.SK(kSaturn) < -3 &&
                    x.NPM(kJupiter) > 1;
         },
         .to = sol_2, .text = "Делa, связанны с долгами и обязательствами."},
        {.id = "4",
         .when = [](const Labels& x) {
             // Both SK tests are ceilings at 1, so zero and a weak positive such as 0.5 still
             // pass, while TA and TU of Venus must both be high. The age test is written out
             // because the row is not inside row 1.
             return x.TT(kVenus) > 5 && x.SK(kVenus) < 1 && x.TA(kVenus) > 8 && x.TU(kVenus) > 4.5 &&
                    x.TA(x.SR(8)) > 8 && x.age() > 17 && x.SK(x.SR(8)) < 1 && x.NS(kUranus) == "POR" &&
                    x.NS(kVenus) == "POR" && x.SS(kUranus) == "POR" && x.NS(kMoon) == "POR";
         },
         .to = sol_7, .text = "Прерывание сексуальной связи, часто по непонятным для Вас причинам."},
    }},
}};
// clang-format on

}  // namespace

// Hands the table to the shared runner. Row ids start again at 1 under each point that has rows,
// so an .inside value has to be read within its own point. Each parent row stands above the rows
// that name it; keep that order, and change .inside together with an id when renumbering.
void solar_house8_in_radix_house_texts(Session& s) { run_for_radix_house(kHouse8Texts, s); }
