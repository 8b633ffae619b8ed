// The solar Mercury in conjunction with the points of the solar and of the birth chart.
#include "forecast/solar_return/solar_return_rules.h"

#include <cmath>

#include "reading/forecast_lines.h"

namespace {

using namespace forecast_rules;
using namespace solar_return_rules;

// clang-format off
const PointTable kMercuryWithSolar{"solar_mercury_solar_conjunction_texts", {
    {.point = 4, .heading = "  СОЕДИНЕНИЕ МЕРКУРИЯ СОЛЯРА С ВЕНЕРОЙ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // TNST must be strictly greater than TNAT, so equal values fail the row even when all
             // five labels read DOB.
             return x.SS(kVenus) == "DOB" && x.NSU(kVenus) > 8 && x.SU(kJupiter) > 6 && x.NS(kVenus) == "DOB" &&
                    x.TNST() > x.TNAT() && x.NS(kMercury) == "DOB" && x.SS(kMercury) == "DOB" && x.SS(kJupiter) == "DOB";
         },
         .to = sol_7, .text = "У Вас будут приятные связи со своим окружением."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Age has an upper limit but no lower one: 57 passes and 58 fails. STS(kSaturn) is a
             // ceiling, unlike the NSU floor beside it, so 1 passes and 2 does not.
             return x.age() < 58 && x.NSU(kVenus) > 8 && x.SS(kMars) == "DOB" && x.NS(kMercury) == "DOB" &&
                    x.SS(kVenus) == "DOB" && x.STS(kSaturn) < 2;
         },
         .to = sol_7, .text = "Oбретение лучшего друга или любимой подруги."},
    }},
    {.point = 5, .heading = "  СОЕДИНЕНИЕ МЕРКУРИЯ СОЛЯРА С МАРСОМ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // On Mars and age this row is looser than row 2. With SA(kMars) at 10 and age 11 both
             // limits here are met, while row 2 wants more than 13 and more than 12.
             return x.SA(kMars) > 8 && x.age() > 9 && x.NS(kMars) == "POR" && x.NS(kPluto) == "POR" &&
                    x.SS(kMercury) == "POR" && x.SA(kJupiter) > 8 && x.SS(kPluto) == "POR";
         },
         .to = sol_1, .text = "Oшибки, импульсивные, необдуманные поступки, несущие неприятности, в которых виноваты только Вы сами."},
        {.id = "2",
         .when = [](const Labels& x) {
             // SA(kPluto) is measured against SU(kVenus) and not against a fixed number: 6 passes
             // when Venus gives 5 and fails when Venus gives 6. Jupiter and SS(kPluto) are not
             // tested, so this row can hold where row 1 fails.
             return x.SA(kMars) > 13 && x.age() > 12 && x.NS(kMars) == "POR" && x.SA(kPluto) > x.SU(kVenus) &&
                    x.NS(kPluto) == "POR" && x.SS(kMercury) == "POR";
         },
         .to = sol_1, .text = "Повышенная конфликтность, склонность к ссорам."},
        {.id = "3",
         .when = [](const Labels& x) {
             // The arc runs from solar cusp 6 to solar cusp 7, passed in that order. The 0.9 limit
             // lets SPM(kMars) of exactly 1 through, while the limit of 1 for Pluto shuts the same
             // value out.
             return inside_forward_arc(x.solar_cusps(6), x.solar_cusps(7), x.SP(kMars)) && x.NS(kMars) == "POR" &&
                    x.NS(kMercury) == "POR" && x.SPM(kPluto) > 1 && x.SPM(kMars) > 0.9;
         },
         .to = sol_6, .text = "Tравмы (рук) или операции."},
        {.id = "4",
         .when = [](const Labels& x) {
             // x.R(8) supplies the argument of the last SA call, so that test is not tied to a
             // fixed planet. Should it give kMars, kPluto or kMercury, the test repeats one
             // already made and adds no further demand.
             return x.SK(kMars) < 0 && x.NS(kMars) == "POR" && x.SA(kMars) > 9 && x.SA(kPluto) > 9 &&
                    x.SA(kMercury) > 9 && x.SA(x.R(8)) > 9;
         },
         .to = sol_6, .text = "Pанения, полученныe от руки человека."},
    }},
    {.point = 6, .heading = "  СОЕДИНЕНИЕ МЕРКУРИЯ СОЛЯРА С ЮПИТЕРОМ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // SU has a higher limit for Jupiter than for the Sun: 8 with 4 passes, 7 with 4
             // fails.
             return x.NS(kMars) == "DOB" && x.SS(kMercury) == "DOB" && x.NS(kPluto) == "DOB" && x.SU(kJupiter) > 7 &&
                    x.SU(kSun) > 3;
         },
         .to = sol_2, .text = "Успех в Ваших деловых и коммерческих начинаниях."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Only labels count here, with no numeric limit. Two of the three planets come from
             // x.R, so if R(10) and R(3) give the same one, the condition comes down to two tests.
             return x.SS(x.R(10)) == "DOB" && x.SS(x.R(3)) == "DOB" && x.SS(kPluto) == "DOB";
         },
         .to = sol_9, .text = "Повышение профессионального умения и удачные деловые инициативы."},
    }},
    {.point = 7, .heading = "  СОЕДИНЕНИЕ МЕРКУРИЯ СОЛЯРА С САТУРНОМ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) { return x.NS(kSaturn) == "POR" && x.SAP(kPluto) < 45 && x.SA(kSaturn) > 6; }},
        {.id = "1.1", .inside = "1",
         .to = sol_1, .text = "Уменьшение уверенности в себе, появится нерешительность. Прибавится забот и обязанностей."},
        {.id = "1.2", .inside = "1",
         .when = [](const Labels& x) {
             // TA(kSaturn) has to clear two limits, the fixed 9 and TU(kJupiter). With
             // TU(kJupiter) at 12, a TA(kSaturn) of 10 passes the first and still fails the row.
             // Row 1.1 names the same parent but has no condition, so these tests bear on this
             // text alone.
             return x.TA(kSaturn) > x.TU(kJupiter) && x.SNAT() > x.SNST() && x.NAF(kSaturn) > 9 && x.TA(kSaturn) > 9;
         },
         .to = sol_1, .text = "Долги и потери. Ухудшается способность улаживать конфликты, появляются раздражительность и вялость."},
    }},
    {.point = 8, .heading = "  СОЕДИНЕНИЕ МЕРКУРИЯ СОЛЯРА С УРАНОМ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) { return x.SNST() > x.SNAT() && x.NS(kMercury) == "DOB" && x.NA(kMercury) > 80; },
         .to = sol_9, .text = "Появление новых интересов, новаторских идей, неожиданных поворотов мысли."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Six alternatives, tried left to right until one holds. The first four pair Mercury
             // and Uranus with the arc from cusp 10 to cusp 11, once by solar and once by natal
             // cusps. The last two need no arc: NS(kMercury) at DOB with NA(kMercury) at 76 is
             // enough. In the final group equal cardinal and fixed weights fail, however high the
             // two NA values are.
             return (inside_forward_arc(x.solar_cusps(10), x.solar_cusps(11), x.SP(kMercury))) ||
                    (inside_forward_arc(x.natal_cusps(10), x.natal_cusps(11), x.SP(kMercury))) ||
                    (inside_forward_arc(x.solar_cusps(10), x.solar_cusps(11), x.SP(kUranus))) ||
                    (inside_forward_arc(x.natal_cusps(10), x.natal_cusps(11), x.SP(kUranus))) || (x.NS(kMercury) == "DOB" &&
                    x.NA(kMercury) > 75) || (x.NA(x.R(10)) > 55 && x.NA(kPluto) > 55 &&
                    x.cross_cardinal_weight() > x.cross_fixed_weight());
         },
         .to = sol_9, .text = "Принятие без долгих раздумий новой профессиональной ориентации или смена занятий. Новая ориентация в жизни."},
    }},
    {.point = 9, .heading = "  СОЕДИНЕНИЕ МЕРКУРИЯ СОЛЯРА С НЕПТУНОМ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Each NAF value is set against the NSU of a different planet: Neptune against
             // Uranus, Saturn against Venus. With NSU(kUranus) at 7, NAF(kNeptune) of 7 fails and
             // 8 passes. Earth and water must both stay under 3, so one of them at 3 is enough to
             // fail.
             return x.NS(kMercury) == "POR" && x.NAF(kNeptune) > x.NSU(kUranus) && x.NAF(kSaturn) > x.NSU(kVenus) &&
                    x.element_earth_weight() < 3 && x.water() < 3;
         },
         .to = sol_1, .text = "Ослабление практической хватки и здравого смысла, что вредит результатам начатых дел."},
        {.id = "2",
         .when = [](const Labels& x) {
             // If x.R(9) gives kJupiter, the first and third tests become the same one and only
             // two distinct labels are needed.
             return x.NS(x.R(9)) == "DOB" && x.SS(kMercury) == "DOB" && x.NS(kJupiter) == "DOB";
         },
         .to = sol_9, .text = "Благоприятный год для путешествий и интеллектуальной деятельности, для работы, требующей воображения."},
        {.id = "3",
         .when = [](const Labels& x) {
             // Both TT limits must pass before the arc is looked at. This row uses solar cusps,
             // whereas row 4 checks the same SP(kMercury) against natal ones.
             return x.TT(kJupiter) > 3 && x.TT(kSaturn) > 5 &&
                    inside_forward_arc(x.solar_cusps(1), x.solar_cusps(2), x.SP(kMercury));
         },
         .to = sol_1, .text = "Pазочарование и напрасные хлопоты, погоня за чем-то недостижимым, несбыточные надежды ослабляют практическое чутье."},
        {.id = "4",
         .when = [](const Labels& x) {
             // Either natal arc is enough, 3 to 4 or 9 to 10. Nothing here excludes row 3, so both
             // conditions can hold for one chart.
             return (inside_forward_arc(x.natal_cusps(3), x.natal_cusps(4), x.SP(kMercury))) ||
                    (inside_forward_arc(x.natal_cusps(9), x.natal_cusps(10), x.SP(kMercury)));
         },
         .to = sol_9, .text = "Благоприятен год для умственной деятельности, связанной с воображением."},
        {.id = "5",
         .when = [](const Labels& x) {
             // SAP(kNeptune) must exceed Venus, the Moon and the fixed 55 together. With Venus at
             // 60 and the Moon at 40, a Neptune value of 58 clears 55 but loses to Venus.
             return x.SK(kVenus) < 1 && x.TA(kVenus) > 7 && x.SAP(kNeptune) > x.SAP(kVenus) &&
                    x.SAP(kNeptune) > x.SAP(kMoon) && x.SAP(kNeptune) > 55;
         },
         .to = sol_7, .text = "Платоническое чувство, готовящее разочарование."},
    }},
    {.point = 10, .heading = "  СОЕДИНЕНИЕ МЕРКУРИЯ СОЛЯРА С ПЛУТОНОМ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // This row has no text and serves as the parent that 1.1, 1.2 and 1.3 name through
             // inside. The first two have no condition of their own, so these are the only tests
             // written for their texts, and changing a limit here affects all three.
             return x.NS(kMercury) == "DOB" && x.SS(kMercury) == "DOB" && x.NSU(kPluto) > 8 && x.NSU(kSaturn) > 6 &&
                    x.NS(kSaturn) == "DOB";
         }},
        {.id = "1.1", .inside = "1",
         .to = sol_9, .text = "Хорошо для интеллектуальной деятельностью, связанной с точностью и здравым смыслом. Растут самосознание и самодисциплина, умственные способности находят широкое применение."},
        {.id = "1.2", .inside = "1",
         .to = sol_9, .text = "Хорошее положение планет для всего, что относится к математике, бухгалтерии, учебе, финансовым расчетам и самообразованию."},
        {.id = "1.3", .inside = "1",
         .when = [](const Labels& x) {
             // Of the three inner rows only this one sets its own tests. SNST has to be strictly
             // above SNAT, so a tie fails.
             return x.SNST() > x.SNAT() && x.SS(kPluto) == "DOB" && x.SU(kJupiter) > 7 && x.NS(kMercury) == "DOB";
         },
         .to = sol_1, .text = "Расширение возможностей личности и, зачастую, материальных возможностей."},
    }},
}};
// clang-format on

// clang-format off
const PointTable kMercuryWithNatal{"solar_mercury_natal_conjunction_texts", {
    {.point = 1, .heading = "  СОЕДИНЕНИЕ МЕРКУРИЯ СОЛЯРА С СОЛНЦЕМ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // TU(kMercury) above 7 is sufficient alone: at 8 the row holds whatever the bracketed
             // group gives. At 7 or less all three limits in the group are needed, for example NSU
             // 6, SMH 4 and SU 3.
             return (x.NSU(kMercury) > 5 && x.SMH(kMercury) > 3 && x.SU(kMercury) > 2) || x.TU(kMercury) > 7;
         },
         .to = sol_9, .text = "Усиление интеллектуальной деятельности любого рода. Bажность умственной работы и способностей для достижения целей."},
        {.id = "2",
         .when = [](const Labels& x) { return x.NSU(kMercury) > 4 && x.TU(kMercury) > 6 && x.SK(kMercury) > 0; },
         .to = sol_9, .text = "Hачало нового цикла обучения или углубление в изучаемый предмет."},
        {.id = "3",
         .when = [](const Labels& x) {
             // A contact from one of the four planets is enough, and the calls after the first
             // true one are skipped. The row has no text of its own; row 3.1 names it as parent
             // and adds stricter tests.
             return hard_contact(x, kMars, 86, 134.5, 176) || hard_contact(x, kSaturn, 86, 134.5, 176) ||
                    hard_contact(x, kUranus, 86, 134.5, 176) || hard_contact(x, kPluto, 86, 134, 176);
         }},
        {.id = "3.1", .inside = "3",
         .when = [](const Labels& x) {
             // The SK and NK limits for Mercury are negative and strict: -6 passes and -5 fails.
             // Both must be that low, so a low SK cannot make up for a higher NK.
             return x.SK(kUranus) < 0 && x.SS(kSaturn) == "POR" && x.SK(kMercury) < -5 &&
                    x.TT(kMercury) > x.TH(kJupiter) && x.SS(kSun) == "POR" && x.NAF(kUranus) > 9 && x.SA(kMercury) > 7 &&
                    x.NK(kMercury) < -5;
         },
         .to = sol_9, .text = "Pасстройства ума, бедность мысли."},
    }},
    {.point = 2, .heading = "  СОЕДИНЕНИЕ МЕРКУРИЯ СОЛЯРА С ЛУНОЙ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) { return x.age() < 58 && x.age() > 19; }},
        {.id = "1.1", .inside = "1",
         .when = [](const Labels& x) {
             // A second gate below the age limits of row 1, and itself the parent of 1.1.1 and
             // 1.1.2. The two dominance counts are compared strictly, so 4 against 4 fails.
             return x.SK(kMercury) > 6 && x.SU(kMercury) > 7 && x.balanced_dominance_count() > x.yin_dominance_count();
         }},
        {.id = "1.1.1", .inside = "1.1",
         .to = sol_9, .text = "Увеличивается значение любого рода интеллектуальной деятельности и ее плодов, например книг."},
        {.id = "1.1.2", .inside = "1.1",
         .when = [](const Labels& x) {
             // These tests concern this text alone, since its sibling 1.1.1 has the same parent
             // and no condition.
             return x.NS(kVenus) == "DOB" && x.SU(kSaturn) > 4 && x.SS(kSaturn) == "DOB" && x.NS(kJupiter) == "DOB" &&
                    x.NA(kMercury) > 80 && x.NK(kJupiter) > 1;
         },
         .to = sol_1, .text = "Звезды способствуют коммерческой и посреднической деятельности. Появляется желание перемен и реальная потребность во многих поездках."},
    }},
    {.point = 3, .heading = "  СОЕДИНЕНИЕ МЕРКУРИЯ СОЛЯРА С МЕРКУРИЕМ РАДИКСА", .rows = {
        {.id = "1",
         .to = sol_1, .text = "Усиливается значимость дел братьев или сестер для Вас самих или Ваше участие в их делах."},
    }},
    {.point = 4, .heading = "  СОЕДИНЕНИЕ МЕРКУРИЯ СОЛЯРА С ВЕНЕРОЙ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) { return x.age() < 54 && x.age() > 19; }},
        {.id = "1.1", .inside = "1",
         .to = sol_9, .text = "Pадость от интеллектуальной деятельности любого рода и в связи с признанием Ваших умственных или деловых способностей. Литературные амбиции, переписка, в том числе любовная, любознательность."},
        {.id = "1.2", .inside = "1",
         .when = [](const Labels& x) {
             // Age is not tested here because the parent row already sets it, above 19 and below
             // 54. Sex is checked first, so for any value other than kFemale no planet is read.
             return x.sex() == kFemale && x.TS(kPluto) == "DOB" && x.NA(kVenus) > 99 && x.NK(kVenus) > 2 && x.SU(kVenus) > 7 &&
                    x.NS(kVenus) == "DOB";
         },
         .to = sol_7, .text = "Притязания на связь с более молодым человеком."},
    }},
    {.point = 5, .heading = "  СОЕДИНЕНИЕ МЕРКУРИЯ СОЛЯРА С МАРСОМ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // x.R(3) is used for both SA and STS, so the two limits fall on the same planet. If
             // it gives kMercury, the stricter limit rules: STS of 3 would satisfy the later test
             // for Mercury but not the one above 7.
             return x.SA(x.R(3)) > 8 && x.STS(x.R(3)) > 7 && x.NAF(kMars) > 8 && x.STS(kMars) > 1 &&
                    x.SS(kMercury) == "POR" && x.SS(kMars) == "POR" && x.SA(kMercury) > 8 && x.STS(kMercury) > 1 &&
                    x.NS(kMercury) == "POR";
         },
         .to = sol_1, .text = "Неприятности и несчастныe случаи в поездках с Вами или Вашим родственником. Ссоры и разногласия с родными, друзьями или соседями."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Jupiter and Mars are each compared with Saturn in NK, not with one another: Saturn
             // -2, Jupiter 1 and Mars 0 pass. Jupiter is the one planet here whose label must be
             // POR, while Pluto and Mercury need DOB.
             return x.SS(kPluto) == "DOB" && x.SS(kMercury) == "DOB" && x.NK(kJupiter) > x.NK(kSaturn) &&
                    x.NK(kMars) > x.NK(kSaturn) && x.harmonic_yang_total() > x.harmonic_yin_total() && x.SU(kMars) > 7 &&
                    x.SU(kMercury) > 7 && x.SS(kJupiter) == "POR";
         },
         .to = sol_1, .text = "Повышается активность, деятельность и стремление к перемене мест."},
        {.id = "3",
         .when = [](const Labels& x) {
             // The text sits on this row directly, so a single contact is all it asks for. In row
             // 3 under point 1 a similar test is only the parent of a row with further conditions.
             return hard_contact(x, kMars, 86, 134.5, 176) || hard_contact(x, kSaturn, 86, 134.5, 176) ||
                    hard_contact(x, kUranus, 87, 134.5, 176) || hard_contact(x, kPluto, 86, 134.5, 177);
         },
         .to = sol_1, .text = "Kражи."},
    }},
    {.point = 6, .heading = "  СОЕДИНЕНИЕ МЕРКУРИЯ СОЛЯРА С ЮПИТЕРОМ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Mercury needs DOB from both SS and NS; one of the two is not enough.
             return x.SK(kJupiter) > 6 && x.SS(kJupiter) == "DOB" && x.SS(kMercury) == "DOB" &&
                    x.NS(kMercury) == "DOB";
         },
         .to = sol_1, .text = "Pасширение торговых интересов и сферы влияния."},
        {.id = "2",
         .when = [](const Labels& x) {
             // SS and NA are both read for the planet x.R(9) gives. If that is kMercury, the limit
             // of 99 takes over from 65: an NA of 80 passes the first test and fails the later
             // one.
             return x.SS(x.R(9)) == "DOB" && x.NA(x.R(9)) > 65 && x.SU(kJupiter) > 8 && x.SK(kMercury) > 5 &&
                    x.NA(kMercury) > 99 && x.SS(kMercury) == "DOB";
         },
         .to = sol_9, .text = "Ориентация на продолжение образования, получение более широких знаний."},
    }},
    {.point = 7, .heading = "  СОЕДИНЕНИЕ МЕРКУРИЯ СОЛЯРА С САТУРНОМ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) { return x.age() < 45; }},
        {.id = "1.1", .inside = "1",
         .when = [](const Labels& x) {
             // The lower age limit joins the upper one in row 1, leaving ages above 16 and below
             // 45. Row 1.1.2 narrows this again to under 25, so in whole years it covers 17 to 24,
             // while 1.1.1 keeps the full range.
             return x.SK(kMercury) > 5 && x.SA(kJupiter) > 8 && x.SS(kMercury) == "POR" && x.SA(kSaturn) > 8 &&
                    x.STS(kSaturn) > 1 && x.age() > 16;
         }},
        {.id = "1.1.1", .inside = "1.1",
         .to = sol_9, .text = "Cкованность в общении, неудачный период для приложения своих умственных способностей. Трудности с учебой, языками, экзаменами и защитой работ."},
        {.id = "1.1.2", .inside = "1.1",
         .when = [](const Labels& x) { return x.age() < 25; },
         .to = sol_9, .text = "Hеудачи при сдаче экзаменов."},
        {.id = "2",
         .when = [](const Labels& x) { return x.TA(kMercury) > 9 && x.SA(kMercury) > 8 && x.NS(kMercury) == "POR"; },
         .to = sol_1, .text = "Тяжелое положение для Ваших братьев или сестер."},
    }},
    {.point = 8, .heading = "  СОЕДИНЕНИЕ МЕРКУРИЯ СОЛЯРА С УРАНОМ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // In whole years the ages are 17 to 57. The label tested belongs to Neptune; Uranus,
             // the planet of this heading, is tested only in row 2.
             return x.age() < 58 && x.age() > 16 && x.SU(kMercury) > 7 && x.SS(kNeptune) == "DOB";
         },
         .to = sol_9, .text = "Новая дружба, прогрессивное влияние приятельского окружения. Новые планы в интеллектуальной работе, возможны открытия и озарения."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Three of the six tests are relative to Saturn and set no absolute minimum: with
             // SK(kSaturn) at -3, Mercury and Jupiter pass at -2. Ties fail.
             return x.NA(kMercury) > 99 && x.SK(kMercury) > x.SK(kSaturn) && x.SU(kUranus) > 7 && x.NA(kUranus) > 55 &&
                    x.SK(kJupiter) > x.SK(kSaturn) && x.NK(kMercury) > x.NK(kSaturn);
         },
         .to = sol_1, .text = "Перемещения или путешествия на самолете."},
    }},
    {.point = 9, .heading = "  СОЕДИНЕНИЕ МЕРКУРИЯ СОЛЯРА С НЕПТУНОМ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // NA(kVenus) must be above 99, so 99 itself fails although the three labels may all
             // fit.
             return x.NK(kNeptune) > 2 && x.SS(kVenus) == "DOB" && x.NA(kVenus) > 99 && x.SS(kJupiter) == "DOB" &&
                    x.SS(kMoon) == "DOB";
         },
         .to = sol_9, .text = "Bдохновение, умение найти нужные слова и форму выражения мысли. Звезды благоприятствуют художникам, поэтам, писателям, людям искусства и педагогам."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Two separate ways to pass. The first needs negative SK for Jupiter and Neptune and
             // TA(kNeptune) above 9; the second ignores SK but raises that limit to 13. With
             // SK(kJupiter) at 2, TA(kNeptune) of 10 fails both, while 14 can still pass by the
             // second. Rows 2.1 and 2.2 add no tests, so either way supports both texts.
             return (x.SK(kJupiter) < 0 && x.SK(kNeptune) < 0 && x.TA(kNeptune) > 9 && x.TA(kSaturn) > x.TU(kJupiter)) ||
                    (x.TA(kNeptune) > 13 && x.NK(kNeptune) < 1 && x.TS(kMercury) == "POR" && x.NAF(kNeptune) > 0 &&
                    x.NAF(kChiron) > 8 && x.TS(kNeptune) == "POR");
         }},
        {.id = "2.1", .inside = "2",
         .to = sol_1, .text = "Утопические планы."},
        {.id = "2.2", .inside = "2",
         .to = sol_2, .text = "Не ввязывайтесь ни в какие сомнительные финансовые проекты."},
    }},
    {.point = 10, .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Ages run from 20 to 59 in whole years. Uranus has to meet three limits at once, in
             // NA, SK and SU, and missing one fails the row.
             return x.age() < 60 && x.age() > 19 && x.NA(kPluto) > 55 && x.SU(kMercury) > 2 && x.NA(kUranus) > 45 &&
                    x.SU(kNeptune) > 3 && x.SK(kUranus) > 2 && x.SK(kNeptune) > 2 && x.SU(kUranus) > 4;
         },
         .to = sol_9, .text = "В этом году вероятен переворот в мышлении, углубление интереса к оккультным наукам, магическим практикам и сверхъестественному."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Stricter than row 1 on Mercury and Pluto: SU of 3 and NA of 56 pass there but not
             // here. The ages differ too, so 18 fits this row and not row 1, and 50 the reverse.
             return x.TU(kMars) > 8 && x.age() < 45 && x.age() > 17 && x.NA(kPluto) > 65 && x.SU(kMercury) > 8 &&
                    x.NA(kUranus) > 45;
         },
         .to = sol_9, .text = "Частое обсуждение сексуальных тем, а также специальных вопросов изучаемой науки."},
        {.id = "3",
         .when = [](const Labels& x) { return x.age() > 16 && x.age() < 58 && x.SPM(kMars) > 2; }},
        {.id = "3.1", .inside = "3",
         .when = [](const Labels& x) {
             // NK(kPluto) separates the two groups, above 6 or below -3, so they cannot both hold,
             // and a value from -3 to 6 fails the row whatever the rest gives. The second group
             // asks more of STS(x.R(5)), above 3 instead of 2, and narrows the parent's whole-year
             // ages from 17-57 to 18-53.
             return (x.TT(kPluto) > 6 && x.SK(kMars) > 1.5 && x.TA(kVenus) > 11 && x.TMN(kVenus) > 5 &&
                    x.SK(kVenus) > 0 && x.NK(kPluto) > 6 && x.TA(kVenus) > 5 && x.STS(x.R(5)) > 2) || (x.NK(kPluto) < -3 &&
                    x.STS(x.R(5)) > 3 && x.NAF(kMars) > 4 && x.age() < 54 && x.age() > 17);
         },
         .to = sol_7, .text = "Чувственная волна оказывает отрицательное влияние на суждения и превращает сексуальную жизнь в болезненную проблему."},
    }},
}};
// clang-format on

}  // namespace

// partner_index reads the session before run starts, so the session must already hold what it
// needs. This table has entries for points 4 to 10 only.
void solar_mercury_solar_conjunction_texts(Session& s) { kMercuryWithSolar.run(s, partner_index(s)); }
// The natal table also covers points 1 to 3, which the solar one lacks. Both functions merely
// forward to their table, so a changed limit or text belongs in the rows above.
void solar_mercury_natal_conjunction_texts(Session& s) { kMercuryWithNatal.run(s, partner_index(s)); }
