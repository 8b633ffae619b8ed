// The solar Venus in conjunction with the points of the solar and of the birth chart.
#include "forecast/solar_return/solar_return_rules.h"

#include <cmath>

#include "reading/forecast_lines.h"

namespace {

using namespace forecast_rules;
using namespace solar_return_rules;

// clang-format off
const PointTable kVenusWithSolar{"solar_venus_solar_conjunction_texts", {
    {.point = 5, .heading = "  ВЕНЕРА СОЛЯРА В СОЕДИНЕНИИИ С МАРСОМ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) { return x.age() > 16 && x.age() < 58; }},
        {.id = "1.1", .inside = "1",
         .when = [](const Labels& x) { return x.NA(kMars) > 55; },
         .to = sol_7, .text = "Повышенная сексуальность."},
        {.id = "1.2", .inside = "1",
         .when = [](const Labels& x) { return x.age() < 45; }},
        {.id = "1.2.1", .inside = "1.2",
         .when = [](const Labels& x) {
             // The Mars and Saturn tests are the same in both alternatives; only the arc differs.
             // Solar Venus is checked against solar cusps 4 and 5, natal Venus against natal cusps
             // 4 and 5, so a position is never paired with the other chart's cusps.
             return (inside_forward_arc(x.solar_cusps(4), x.solar_cusps(5), x.SP(kVenus)) &&
                    x.NK(kMars) > x.NK(kSaturn) && x.SK(kMars) > x.SK(kSaturn) && x.NA(kMars) > 55) ||
                    (inside_forward_arc(x.natal_cusps(4), x.natal_cusps(5), x.natal_positions(kVenus)) &&
                    x.NK(kMars) > x.NK(kSaturn) && x.SK(kMars) > x.SK(kSaturn) && x.NA(kMars) > 55);
         },
         .to = sol_7, .text = "Подавляемая повышенная сексуальность."},
        {.id = "1.2.2", .inside = "1.2",
         .when = [](const Labels& x) {
             return x.age() < 58 && x.SAP(kVenus) > x.SAP(kSaturn) && x.NK(kVenus) < 0 && x.SK(kVenus) < 0 &&
                    x.NA(kMars) > 55 && x.NAF(kMars) > 4;
         }},
        {.id = "1.2.2.1", .inside = "1.2.2",
         .to = sol_7, .text = "Непродолжительные интимные связи без взаимных обязательств, но сопряженные с беспокойством и заботами."},
        {.id = "1.2.2.2", .inside = "1.2.2",
         .when = [](const Labels& x) {
             // The second alternative tightens what 1.2.2 asked of Venus: SK of -3 with NK of -1
             // satisfies the parent but fails here, leaving only the first alternative, which
             // looks at SS and TA instead.
             return (x.SS(kUranus) == "POR" && x.TA(kVenus) > 9 && x.SS(kMoon) == "POR") || (x.SK(kVenus) < -6 &&
                    x.SS(kPluto) == "POR" && x.NAF(kMoon) > 9 && x.NK(kVenus) < -1);
         },
         .to = sol_7, .text = "Это приключение может стать причиной недолгих, но серьезных потрясений."},
        {.id = "1.2.3", .inside = "1.2",
         .when = [](const Labels& x) {
             // NK(kVenus) matters only in the first alternative. With NK at 2 the row can still
             // match when NS(kVenus) is "POR" and SAP of Mars exceeds that of Saturn.
             return (x.TA(kVenus) > 5 && x.SAF(kMars) > 6 && x.NK(kVenus) < -5) || (x.NS(kVenus) == "POR" &&
                    x.SAP(kMars) > x.SAP(kSaturn));
         },
         .to = sol_7, .text = "Любовные отношения в этом году - Ваше слабое место."},
        {.id = "1.2.4", .inside = "1.2",
         .when = [](const Labels& x) {
             return x.NA(kMars) > 65 && x.age() < 58 && x.SAP(kMars) > 65 && x.SAP(kUranus) > 85 &&
                    std::abs(x.NK(kVenus)) > 5;
         }},
        {.id = "1.2.4.1", .inside = "1.2.4",
         .to = sol_7, .text = "Bероятность краткого любовного приключения, независимого от обычных дружеских связей."},
        {.id = "1.2.4.2", .inside = "1.2.4",
         .when = [](const Labels& x) {
             // Two different readings are compared, TA of Venus with TU of Saturn: 7 against 6
             // passes, 6 against 6 fails. These tests come on top of those in 1.2.4.
             return x.TA(kVenus) > x.TU(kSaturn) && x.SS(kNeptune) == "POR" && x.SA(kVenus) > 9;
         },
         .to = sol_7, .text = "Супружеские измены, любовные авантюры."},
        {.id = "1.2.5", .inside = "1.2",
         .when = [](const Labels& x) {
             // Only the Venus side of the SK comparison is made absolute. Venus at -4 beats Saturn
             // at 3, and a Saturn below zero is always beaten, whatever Venus reads.
             return x.TA(kMercury) > 2 && std::abs(x.SK(kVenus)) > x.SK(kSaturn) && x.SS(kMars) == "POR" &&
                    x.NA(kMars) > 55 && x.SAP(kVenus) > x.SAP(kSaturn);
         },
         .to = sol_7, .text = "Может возникнуть чувственная волна, оказывающая дурное влияние на суждения. Возможны неприятные последствия для прочных отношений."},
    }},
    {.point = 6, .heading = "  ВЕНЕРА СОЛЯРА В СОЕДИНЕНИИИ С ЮПИТЕРОМ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // The SU floors are fractional: 7.5 fails for Venus and 3.8 for the R(7) point, while
             // 8 and 4 pass. Ages run from 18 to 50 in whole years.
             return x.SU(kVenus) > 7.5 && x.SU(x.R(7)) > 3.8 && x.age() > 17 && x.SS(kMars) == "DOB" &&
                    x.SS(kVenus) == "DOB" && x.SS(kMoon) == "DOB" && x.NSU(kMoon) > x.NAF(x.R(7)) && x.age() < 51;
         },
         .to = sol_7, .text = "Удачное течение семейной жизни."},
        {.id = "2",
         .when = [](const Labels& x) {
             // NSU of the R(2) point has two floors, 8 and NAF(kSaturn), and the higher one
             // decides: with NAF at 10 a reading of 9 fails, with NAF at 5 it passes.
             return x.age() > 18 && x.NSU(x.R(2)) > 8 && x.NS(kJupiter) == "DOB" && x.SS(kMercury) == "DOB" &&
                    x.SS(kJupiter) == "DOB" && x.NSU(x.R(2)) > x.NAF(kSaturn) && x.age() < 58;
         },
         .to = sol_2, .text = "Финансовый и деловой успех."},
        {.id = "3",
         .when = [](const Labels& x) {
             // Here too the R(2) reading must clear a fixed and a moving floor, 6 and SA(kVenus),
             // so 8 fails when SA is 9. TNST has to exceed TNAT; a tie is not enough.
             return x.SS(kSaturn) == "DOB" && x.TNST() > x.TNAT() && x.age() > 16 && x.NSU(x.R(2)) > 6 &&
                    x.NS(x.R(2)) == "DOB" && x.NS(kJupiter) == "DOB" && x.SS(kVenus) == "DOB" && x.SS(kJupiter) == "DOB" &&
                    x.NSU(x.R(2)) > x.SA(kVenus) && x.age() < 60;
         },
         .to = sol_7, .text = "Очень счастливый год без хлопот и потрясений."},
        {.id = "4",
         .when = [](const Labels& x) {
             // Built like row 3, but the totals compared are SNST and SNAT and the moving floor is
             // SA(kJupiter). Saturn and TNST are not consulted, so either row can match without
             // the other.
             return x.SNST() > x.SNAT() && x.age() > 15 && x.NSU(x.R(2)) > 6 && x.NS(x.R(2)) == "DOB" &&
                    x.NSU(kJupiter) > 9 && x.SS(kVenus) == "DOB" && x.NS(kVenus) == "DOB" && x.NSU(x.R(2)) > x.SA(kJupiter) &&
                    x.age() < 58;
         },
         .to = sol_1, .text = "Повышение жизненного уровня и приятный отдых."},
        {.id = "5",
         .when = [](const Labels& x) {
             // The narrowest age range under this point, 17 to 39 in whole years. The SK floors
             // are uneven: Venus needs more than 5, Jupiter only has to be above 0.
             return x.age() < 40 && x.age() > 16 && x.SS(kSaturn) == "DOB" && x.SS(kPluto) == "DOB" &&
                    x.NS(kJupiter) == "DOB" && x.SST() > x.SAT() && x.SK(kVenus) > 5 && x.SK(kJupiter) > 0 &&
                    x.SU(kJupiter) > 7 && x.NSU(kVenus) > 8;
         },
         .to = sol_7, .text = "Cчастье в личных домах. Удача, жизнь, лишенная осложнений."},
        {.id = "6",
         .when = [](const Labels& x) {
             // TU(kJupiter) must clear both 9 and TA(kSaturn): 10 passes when TA is 4 and fails
             // when it is 12. Age is not tested, unlike rows 1 to 5.
             return x.SPS(kSaturn) == "DOB" && x.major_aspect_count(kVenus) > 5 && x.TU(kJupiter) > 9 &&
                    x.SPS(kVenus) == "DOB" && x.SPS(kJupiter) == "DOB" && x.TU(kJupiter) > x.TA(kSaturn);
         },
         .to = sol_1, .text = "Для работников - повышение жизненного уровня и очень приятный отпуск."},
    }},
    {.point = 7, .heading = "  ВЕНЕРА СОЛЯРА В СОЕДИНЕНИИИ С САТУРНОМ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // The Moon's NAF is set against the SU of Venus, not of the Moon: 9 against 7 passes.
             // "POR" is needed three times, from NS of the R(7) point and from both SS and NS of
             // Venus.
             return x.TA(kVenus) > 11 && x.age() > 16 && x.NAF(x.R(7)) > 8 && x.NS(x.R(7)) == "POR" &&
                    x.SS(kVenus) == "POR" && x.NS(kVenus) == "POR" && x.NAF(kMoon) > x.SU(kVenus) && x.age() < 57;
         },
         .to = sol_7, .text = "Разрыв любовной связи или любовная связь, приносящая тревоги, заботы, ограничения в этой области."},
        {.id = "2",
         .when = [](const Labels& x) {
             // In contrast to row 1, the Moon is compared with its own SU, and age has a lower
             // limit only, so 14 and upwards qualifies.
             return x.age() > 13 && x.NAF(x.R(7)) > 8 && x.NS(kSaturn) == "POR" && x.NS(kVenus) == "POR" &&
                    x.NAF(kMoon) > x.SU(kMoon);
         },
         .to = sol_7, .text = "Неудовлетворенность и внутреннее напряжение."},
        {.id = "3",
         .when = [](const Labels& x) {
             // R(7) must equal 3 exactly. As && stops at the first failure, the later SA(x.R(7))
             // test is reached only when that holds. Ages run from 20 to 53 in whole years.
             return x.NA(kUranus) > 50 && x.R(7) == 3 && x.SA(kUranus) > 7 && x.SS(kVenus) == "POR" && x.age() > 19 &&
                    x.SA(kVenus) > 7 && x.SA(x.R(7)) > 7 && x.age() < 54;
         },
         .to = sol_7, .text = "Bозврат к отношениям после первого разрыва, но отношения все равно будут прерваны в этом же году."},
        {.id = "4",
         .when = [](const Labels& x) {
             // In the first alternative Mars need not be positive, only above Saturn: SK of -1
             // against -2 passes. The second leaves SK out, raises the TA(kVenus) floor from 5 to
             // 7 and relies on three "POR" readings.
             return (x.TA(kVenus) > 5 && x.SK(kMoon) < -5 && x.SK(kSaturn) < 1 && x.SK(kMars) > x.SK(kSaturn) &&
                    x.SAF(kVenus) > 13) || (x.TA(kVenus) > 7 && x.SS(kSaturn) == "POR" && x.SS(kVenus) == "POR" &&
                    x.NS(kSaturn) == "POR");
         },
         .to = sol_7, .text = "Чувственная неудовлетворенность, напряженная ситуация, долгое время не меняющаяся."},
    }},
    {.point = 8, .heading = "  ВЕНЕРА СОЛЯРА В СОЕДИНЕНИИ С УРАНОМ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Both magnitudes ignore direction, so NK(kVenus) of -4 and cosmic_status(kMars) of
             // -9 pass just as 4 and 9 do. There is no upper age limit.
             return std::abs(x.NK(kVenus)) > 3 && std::abs(x.cosmic_status(kMars)) > 8 && x.age() > 16 &&
                    x.NA(kMars) > 60 && x.NA(kUranus) > 48;
         },
         .to = sol_7, .text = "Переворот в жизни чувств."},
        {.id = "2",
         .when = [](const Labels& x) {
             // The NA floors are graded: above 90 for Venus and the R(7) point, above 65 for Mars
             // and above 45 for Uranus. A Venus at 90 fails. Ages run from 16 to 34 in whole
             // years.
             return x.NA(x.R(7)) > 90 && x.age() > 15 && x.SU(kMars) > 3 && x.NA(kVenus) > 90 && x.NA(kMars) > 65 &&
                    x.NA(kUranus) > 45 && x.age() < 35;
         },
         .to = sol_7, .text = "Любовь с первого взгляда."},
        {.id = "4",
         .when = [](const Labels& x) {
             // One of three facts is enough: the sign number of solar cusp 8 is 2, or it is 7, or
             // solar Venus lies in the arc from cusp 7 to cusp 9. That arc goes past cusp 8 and so
             // takes in two houses. The row has no text and is the parent of 4.1 and 4.2.
             return solar_cusp8_sign(x) == 2 || solar_cusp8_sign(x) == 7 ||
                    (inside_forward_arc(x.solar_cusps(7), x.solar_cusps(9), x.SP(kVenus)));
         }},
        {.id = "4.1", .inside = "4",
         .when = [](const Labels& x) {
             // The NAF floors differ by planet: above 8 for Venus, 4 for Pluto and 2 for Uranus.
             // Venus at 9 with Pluto at 5 and Uranus at 3 just clears them.
             return x.age() > 20 && x.NAF(kVenus) > 8 && x.NS(kVenus) == "POR" && x.NA(x.R(7)) > 60 &&
                    x.NAF(kPluto) > 4 && x.NA(kUranus) > 45 && x.NAF(kUranus) > 2 && x.age() < 58;
         },
         .to = sol_7, .text = "Изменения и потрясения в супружеской жизни."},
        {.id = "4.2", .inside = "4",
         .when = [](const Labels& x) {
             // Neither this row nor 4.1 implies the other. NAF(kVenus) of 9 is enough there but
             // not here, while the NA and Pluto tests of 4.1 are absent here. The age range also
             // opens two years earlier, at 19.
             return x.TA(x.R(7)) > 13 && x.age() > 18 && x.NAF(kVenus) > 9 && x.SA(kVenus) > 8 &&
                    x.NS(kVenus) == "POR" && x.NS(kNeptune) == "POR" && x.NAF(kMars) > 8 && x.NAF(kUranus) > 7 &&
                    x.age() < 58;
         },
         .to = sol_7, .text = "Возможность измен и разводов."},
    }},
    {.point = 9, .heading = "  ВЕНЕРА СОЛЯРА В СОЕДИНЕНИИ С НЕПТУНОМ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Venus must read "DOB" from both SS and NS, Neptune from NS only. The NSU floor is 7
             // for Venus and 5 for the Moon.
             return x.TU(kVenus) > 5 && x.sep(kVenus, kNeptune) > 116 && x.sep(kVenus, kNeptune) < 123 &&
                    x.SS(kVenus) == "DOB" && x.age() > 16 && x.NSU(kVenus) > 7 && x.NS(kVenus) == "DOB" &&
                    x.NS(kNeptune) == "DOB" && x.NSU(kMoon) > 5 && x.age() < 45;
         },
         .to = sol_7, .text = "Bдохновение, счастливая влюбленность."},
        {.id = "2",
         .when = [](const Labels& x) { return x.age() < 57 && x.age() > 15; }},
        {.id = "2.1", .inside = "2",
         .when = [](const Labels& x) {
             // The first alternative has low floors, where a 2 is enough for TA, TU and NAF, but
             // needs SPS(kVenus) to be "POR". The second reads NS instead and asks far more of
             // NAF: above 8 for Neptune and above 9 for the R(7) point.
             return (x.TA(kVenus) > 1 && x.TU(kNeptune) > 1 && x.SPS(kVenus) == "POR" && x.NAF(kVenus) > 1) ||
                    (x.NS(kVenus) == "POR" && x.NAF(kNeptune) > 8 && x.NAF(x.R(7)) > 9);
         },
         .to = sol_7, .text = "Заблуждения в любовных отношениях и относительно чувств объекта любви."},
        {.id = "2.2", .inside = "2",
         .when = [](const Labels& x) {
             return x.NK(kVenus) < -5 && x.TA(kVenus) > 8 && x.sep(kVenus, kNeptune) > 86 &&
                    x.sep(kVenus, kNeptune) < 93 && x.SA(kLilith) > 7 && x.SS(kVenus) == "POR" && x.age() > 16 &&
                    x.NAF(kVenus) > 9 && x.NAF(kNeptune) > 8 && x.NAF(x.R(7)) > 8 && x.age() < 50;
         }},
        {.id = "2.2.1", .inside = "2.2",
         .to = sol_7, .text = "Склонность к обманам и изменам любимому человеку, влекущим за собой разрыв отношений."},
        {.id = "2.2.2", .inside = "2.2",
         .when = [](const Labels& x) {
             return (x.TNAT() > x.TNST() && x.SA(kLilith) > 8 && x.TS(kSaturn) == "POR") || (x.SK(kSaturn) < -6 &&
                    x.TA(kVenus) > 13) || (x.TA(kVenus) > 8 && x.NAF(kVenus) > 7 && x.NAF(kNeptune) > 7 && x.NAF(x.R(7)) > 7);
         },
         .to = sol_7, .text = "Тяжелое моральное, психическое и физическое состояние, вызванное эмоциональными переживаниями."},
        {.id = "3",
         .when = [](const Labels& x) {
             // This row stands on its own, without .inside, so the age limits of row 2 are not
             // among its conditions. SK(kJupiter) must be negative, and TNAT has to exceed TNST,
             // the reverse of what the Jupiter point's row 3 asks.
             return x.SK(kJupiter) < 0 && x.NAF(kLilith) > 7 && x.NA(kLilith) > 15 && x.TNAT() > x.TNST() &&
                    x.sep(kVenus, kNeptune) > 177 && x.NS(kVenus) == "POR" && x.SA(kVenus) > 8 && x.SA(kMercury) > 9 &&
                    x.STS(kUranus) > 1 && x.SA(kSaturn) > 7;
         },
         .to = sol_6, .text = "Hервная депрессия, которая может довести до безумия, морального или физического упадка."},
    }},
    {.point = 10, .rows = {
        {.id = "1",
         .when = [](const Labels& x) { return x.age() > 16 && x.age() < 58; }},
        {.id = "1.1", .inside = "1",
         .when = [](const Labels& x) {
             // Adding NAF and NSU lets either one carry the total: for the Moon 6 and 4 pass with
             // 10, as do 0 and 10, while 5 and 4 stop at 9 and fail. Row 1.1.1 adds no condition,
             // so its text hangs on these tests.
             return x.NA(kMars) > 55 && x.SK(kMars) > x.SK(kSaturn) && x.NAF(kMoon) + x.NSU(kMoon) > 9 &&
                    x.NSU(kVenus) + x.NAF(kVenus) > 9 && x.NSU(kNeptune) > 4;
         }},
        {.id = "1.1.1", .inside = "1.1",
         .to = sol_7, .text = "Переворот в личной жизни."},
        {.id = "1.1.2", .inside = "1.1",
         .when = [](const Labels& x) {
             // Saturn's SAP is the common bar for Venus and Mars, which are not compared with each
             // other: 61 and 70 both clear a Saturn of 60. The Uranus sum needs more than 12, for
             // example 7 and 6.
             return x.SAP(kVenus) > x.SAP(kSaturn) && x.SAP(kMars) > x.SAP(kSaturn) &&
                    x.NSU(kUranus) + x.NAF(kUranus) > 12;
         },
         .to = sol_7, .text = "Сильные, насыщенные любовные переживания, переполнение чувствами или необычное любовное приключение."},
        {.id = "1.2", .inside = "1",
         .when = [](const Labels& x) {
             // Mars and Saturn get separate limits here. SK of 1 for Mars and 2 for Saturn passes,
             // though 1.1 would reject the pair because it wants Mars above Saturn.
             return x.NA(kMars) > 55 && x.SK(kMars) > 0 && x.SK(kSaturn) < 3 && x.SU(kVenus) > 2 && x.NSU(kVenus) > 7 &&
                    x.NSU(kMars) > 3;
         }},
        {.id = "1.2.1", .inside = "1.2",
         .to = sol_7, .text = "Бурная чувственная жизнь."},
        {.id = "1.2.2", .inside = "1.2",
         .when = [](const Labels& x) { return x.SAP(kVenus) > x.SAP(kSaturn); }},
        {.id = "1.2.2.1", .inside = "1.2.2",
         .to = sol_7, .text = "Большое желание завоевать любимого человека."},
        {.id = "1.2.2.2", .inside = "1.2.2",
         .when = [](const Labels& x) { return x.SAP(kMars) > 65 && x.NA(kVenus) > 99 && x.NA(kMars) > 85; },
         .to = sol_7, .text = "Способность к безрассудству ради любви."},
        {.id = "1.3", .inside = "1",
         .when = [](const Labels& x) {
             // The age test narrows row 1 from 17 to 57 down to 17 to 39 in whole years.
             // STS(kVenus) is a ceiling, so 1 passes and 2 fails.
             return x.age() < 40 && x.STS(kVenus) < 2 && x.NA(kMars) > 50 && x.NSU(kVenus) > 7 && x.NSU(kMars) > 3;
         }},
        {.id = "1.3.1", .inside = "1.3",
         .to = sol_7, .text = "Усиливается личное обаяние, что дает победы на любовном фронте."},
        {.id = "1.3.2", .inside = "1.3",
         .when = [](const Labels& x) {
             // Venus and Mars are not looked at again, since 1.3 has already tested them. This row
             // depends on Pluto, Saturn and Jupiter, with TU(kJupiter) needing to exceed
             // TA(kSaturn): 8 passes against 7.
             return x.SPS(kPluto) == "DOB" && x.TS(kPluto) == "DOB" && x.SPS(kSaturn) == "DOB" && x.SK(kJupiter) > 6 &&
                    x.TU(kJupiter) > x.TA(kSaturn);
         },
         .to = sol_7, .text = "Это также дает успех во многих областях жизни."},
        {.id = "1.4", .inside = "1",
         .when = [](const Labels& x) {
             // Only Venus and Mercury are read here, and the age limits stay in row 1. NSU(kVenus)
             // must exceed 9, a higher bar than the 7 used in 1.2 and 1.3.
             return x.SPM(kVenus) > 1 && x.SU(kMercury) > 7 && x.NSU(kVenus) > 9 && x.NSU(kMercury) > 3;
         },
         .to = sol_7, .text = "Cвязь, льстящая самолюбию или очень выгодная."},
        {.id = "1.5", .inside = "1",
         .when = [](const Labels& x) {
             // The two NAF floors are far apart: Venus passes with 2, the Moon needs 17.
             // SK(kVenus) has to be below zero, so 0 keeps the row from matching.
             return x.SPS(kVenus) == "POR" && x.SK(kVenus) < 0 && x.NS(kPluto) == "POR" && x.SA(kMoon) > 9 &&
                    x.NAF(kVenus) > 1 && x.STS(kMars) > 0 && x.NAF(kMoon) > 16;
         },
         .to = sol_7, .text = "Большие неприятности из-за любви и любовных отношений."},
    }},
}};
// clang-format on

// clang-format off
const PointTable kVenusWithNatal{"solar_venus_natal_conjunction_texts", {
    {.point = 1, .heading = "  ВЕНЕРА СОЛЯРА В СОЕДИНЕНИИ С СОЛНЦEМ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Venus needs more than 80 and more than Saturn: an SAP of 85 passes when Saturn has
             // 60 and fails when Saturn has 90.
             return x.SAP(kVenus) > 80 && x.SAP(kVenus) > x.SAP(kSaturn) && x.SAP(kNeptune) > 50;
         },
         .to = sol_9, .text = "Увеличивается идеализм и эстетическое восприятие, это особенно важно для женщин."},
    }},
    {.point = 2, .heading = "  ВЕНЕРА СОЛЯРА В СОЕДИНЕНИИ С ЛУНОЙ РАДИКСА", .enter = birth_time_known, .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // All six tests must hold, so one weak reading is enough to block the row:
             // benefic_points of 22 fails even if the others are far above their floors.
             return x.benefic_points(kVenus) > 22 && x.NK(kVenus) > 2 && x.TS(kPluto) == "DOB" && x.NSU(kJupiter) > 8 &&
                    x.SU(kJupiter) > 9 && x.NS(kMoon) == "DOB";
         },
         .to = sol_2, .text = "Дружбa, новые женские знакомства, увеличивается комфорт и улучшаются условия жизни: дача, новая мебель."},
        {.id = "2",
         .when = [](const Labels& x) {
             // NK(kMoon) above 5 is enough by itself. At 5 or below, the two Jupiter readings and
             // the "DOB" of the Moon must all hold together.
             return x.NK(kMoon) > 5 || (x.NSU(kJupiter) > 8 && x.SU(kJupiter) > 8 && x.NS(kMoon) == "DOB");
         },
         .to = sol_2, .text = "Дружбa, новые женские знакомства, увеличивается комфорт и улучшаются условия жизни: дача, новая мебель."},
        {.id = "3",
         .when = [](const Labels& x) { return x.TU(kVenus) > 8 && x.NA(kMars) > x.NA(kSaturn) && x.NA(kMars) > 65; },
         .to = sol_7, .text = "Это иногда год брака или встречи любимого человека."},
        {.id = "4",
         .when = [](const Labels& x) { return x.age() > 19 && x.age() < 35; },
         .to = channel_1, .text = ""},
        {.id = "4a",
         .when = [](const Labels& x) { return x.EDS(kVenus) > 5 && x.EDS(kMercury) > 3 && x.SSU(kMercury) > 7; },
         .to = sol_9, .text = "Благосклонность во многих новых знакомствах."},
    }},
    {.point = 3, .heading = "  ВЕНЕРА СОЛЯРА В СОЕДИНЕНИИ С МЕРКУРИEМ РАДИКСА"},
    {.point = 4, .heading = "  ВЕНЕРА СОЛЯРА В СОЕДИНЕНИИ С ВЕНЕРОЙ РАДИКСА"},
    {.point = 5, .heading = "  ВЕНЕРА СОЛЯРА В СОЕДИНЕНИИ С МАРСОМ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) { return x.age() < 57 && x.age() > 16; }},
        {.id = "1.1", .inside = "1",
         .when = [](const Labels& x) {
             // Saturn is the only yardstick, with no fixed floors, so low values can pass if
             // Saturn's are lower still: SK of -2 for Venus against -3. Equal values fail. Mars is
             // compared in SAP alone. The row has no text and is the parent of 1.1.1 and 1.1.2.
             return x.SAP(kMars) > x.SAP(kSaturn) && x.SAP(kVenus) > x.SAP(kSaturn) && x.SK(kVenus) > x.SK(kSaturn) &&
                    x.NA(kVenus) > x.NA(kSaturn);
         }},
        {.id = "1.1.1", .inside = "1.1",
         .to = sol_7, .text = "Oтношения между полами и страсть."},
        {.id = "1.1.2", .inside = "1.1",
         .when = [](const Labels& x) { return x.TU(kVenus) > 8 && x.NA(kMars) > x.NA(kSaturn) && x.NA(kMars) > 65; },
         .to = sol_7, .text = "Это иногда год брака или встречи, решающей для любви."},
    }},
    {.point = 6, .heading = "  ВЕНЕРА СОЛЯРА В СОЕДИНЕНИИ С ЮПИТЕРОМ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) { return x.age() < 50 && x.age() > 17; }},
        {.id = "1.1", .inside = "1",
         .when = [](const Labels& x) {
             // The first alternative is reserved for an unknown birth time. The second does not
             // ask about it, so it is the only way in when the time is known and stays open when
             // it is not.
             return (x.btu() == kBirthTimeUnknown && x.SAP(kUranus) > 50 && x.SU(kMars) > 3.5 && x.TU(kVenus) > 4 && x.SK(kMars) > 3) ||
                    (x.SS(kJupiter) == "DOB" && x.NA(kVenus) > x.NA(kSaturn) && x.NA(kMars) > 65 && x.NA(kVenus) > 55);
         }},
        {.id = "1.1.1", .inside = "1.1",
         .when = [](const Labels& x) { return x.age() < 50; }},
        {.id = "1.1.1.1", .inside = "1.1.1",
         .when = [](const Labels& x) {
             // The exclusion of AN values 4 and 6 holds only for the first alternative; with those
             // values the second can still match. There three Venus readings are summed: 4, 4 and
             // 2 give 10 and pass, 3, 3 and 3 give 9 and fail.
             return (x.AN() != 4 && x.AN() != 6 && x.NA(kVenus) > 80 && x.TU(kVenus) > 9 && x.SSU(kVenus) > 3) ||
                    (x.TU(kVenus) > 8 && x.SAP(kVenus) > 65 && x.NPM(kVenus) + x.SU(kVenus) + x.SPM(kVenus) > 9 &&
                    x.SU(kJupiter) > 5);
         },
         .to = sol_7, .text = "Встреча любви за границей или в поездке."},
        {.id = "1.2", .inside = "1",
         .when = [](const Labels& x) {
             // Venus must beat both Saturn and 80 in NA: 85 passes against 70 and fails against
             // 90. Row 1 supplies the lower age limit, so together they leave 18 to 44 in whole
             // years.
             return x.age() < 45 && x.NA(kVenus) > x.NA(kSaturn) && x.NA(kMoon) > 65 && x.NA(kVenus) > 80;
         }},
        {.id = "1.2.1", .inside = "1.2",
         .when = [](const Labels& x) {
             return (x.TU(kVenus) > 8 && x.TU(kMars) > 5 && x.SSU(kVenus) > 3 && x.SPS(kVenus) == "DOB") ||
                    (x.SAP(kVenus) > 87 && std::abs(x.NK(kMars)) > 2.9 && x.NA(kJupiter) > 55);
         }},
        {.id = "1.2.1.1", .inside = "1.2.1",
         .to = sol_7, .text = "Если Вы не в браке, Вы встречаете свою любовь."},
        {.id = "1.2.1.2", .inside = "1.2.1",
         .when = [](const Labels& x) {
             // The floor for TU(kVenus) has to be stated here, since the parent gives at most
             // "above 8" and its second alternative gives none: 9 may pass 1.2.1 but fails this
             // row.
             return x.SAP(kMars) > 60 && x.SK(kVenus) > 4 && x.TU(kVenus) > 9 && x.SU(kVenus) > 5;
         },
         .to = sol_7, .text = "Установление регулярности в связи."},
    }},
    {.point = 7, .heading = "  ВЕНЕРА СОЛЯРА В СОЕДИНЕНИИ С САТУРНОМ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) { return x.age() < 58 && x.age() > 17 && x.TA(kVenus) > 7; },
         .to = sol_7, .text = "Препятствия или огорчения в любви."},
    }},
    {.point = 8, .heading = "  ВЕНЕРА СОЛЯРА В СОЕДИНЕНИИ С УРАНОМ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // The Uranus test is an inequality and not a floor: 64 and 66 both pass, and only 65
             // is shut out. Row 1.1 has no condition of its own, so its text depends on this line.
             return x.age() < 57 && x.age() > 17 && x.SAP(kVenus) > x.SAP(kSaturn) && x.TU(kVenus) > 5 &&
                    x.SAP(kUranus) != 65;
         }},
        {.id = "1.1", .inside = "1",
         .to = sol_7, .text = "Встреча в необычных условиях."},
        {.id = "1.2", .inside = "1",
         .when = [](const Labels& x) {
             // Adds a real floor for SAP(kUranus) to the parent's single excluded value, leaving
             // 51 to 64 and everything above 65 in whole numbers. TU(kVenus) rises from above 5 to
             // above 8.
             return x.TU(kVenus) > 8 && x.NA(kMars) > x.NA(kSaturn) && x.NA(kVenus) > x.NA(kSaturn) &&
                    x.SAP(kUranus) > 50;
         },
         .to = sol_7, .text = "Яркая вспышка любви."},
        {.id = "1.3", .inside = "1",
         .when = [](const Labels& x) {
             // The creative counter must be at least 2, as 1 fails. NA(kVenus) above 99 and
             // TU(kVenus) above 9 go well beyond what the parent row asks of Venus.
             return x.category_counter_creative() > 1 && x.NA(kVenus) > 99 && x.TU(kNeptune) > 8 && x.TU(kVenus) > 9 &&
                    x.NSU(kVenus) > 8 && x.SK(kVenus) > 5 && x.SS(kNeptune) == "DOB";
         },
         .to = sol_9, .text = "Звезды благоприятствуют артистическому успеху."},
    }},
    {.point = 9, .heading = "  ВЕНЕРА СОЛЯРА В СОЕДИНЕНИИ С НЕПТУНОМ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Mars and Venus must each exceed Saturn in NA, and equal values fail. The age
             // limits, 18 to 56 in whole years, are written into the row itself because it has no
             // parent to carry them.
             return x.NA(kMars) > x.NA(kSaturn) && x.NA(kVenus) > x.NA(kSaturn) && x.age() < 57 && x.age() > 17 &&
                    x.SAP(kMars) > 75;
         },
         .to = sol_7, .text = "Приход навязчивой страсти, увеличивается чувствительность и магнетизм."},
    }},
    {.point = 10, .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Nothing here reads "DOB" or "POR", so the row does not choose between the
             // strengthening and the break that its text offers. The SAP floors are 70 for Pluto
             // and 63 for Venus, so 71 and 64 pass.
             return x.age() < 57 && x.age() > 17 && x.SAP(kPluto) > 70 && x.TU(kMars) > 3 && x.SAP(kVenus) > 63;
         },
         .to = sol_7, .text = "Возрастание сексуальности. Укрепление, или, наоборот, разрыв интимной связи."},
    }},
}};
// clang-format on

}  // namespace

// The number from partner_index is the key into the table, which covers points 5 to 10 only. Point
// 10 has rows but no heading.
void solar_venus_solar_conjunction_texts(Session& s) { kVenusWithSolar.run(s, partner_index(s)); }
// Uses the same partner numbering as the solar table, so 6 means Jupiter in both, and the function
// called decides which chart the partner belongs to. This table covers 1 to 10; points 3 and 4
// have only a heading, and point 2 also names birth_time_known as its .enter check.
void solar_venus_natal_conjunction_texts(Session& s) { kVenusWithNatal.run(s, partner_index(s)); }
