/*
 * Holds the conjunction readings of moving Neptune, Uranus and Saturn as three constant tables,
 * keyed by natal point, and runs the matching table on the session. Many entries carry a heading
 * alone; the others add rows whose tests read the chart through Labels and send a line to a
 * channel. Two rows, "gate" and GC1, have a test but no text: they exist so that later rows can
 * name them in .inside and share one condition. Renaming such an id means changing the rows that
 * refer to it.
 */
#include "forecast/transits/transit_slow_conjunction_texts.h"

#include "reading/forecast_lines.h"
#include "reading/forecast_rules.h"

namespace {

using namespace forecast_rules;

// clang-format off
const PointTable kNeptuneConjunction{"transit_neptune_conjunction_texts", {
    {.point = kSun, .heading = "  ТРАНЗИТНЫЙ НЕПТУН В СОЕДИНЕНИИ С СОЛНЦЕМ"},
    {.point = kMoon, .heading = "   ТРАНЗИТНЫЙ НЕПТУН В СОЕДИНЕНИИ С ЛУНОЙ", .enter = birth_time_known},
    {.point = kMercury, .heading = "  ТРАНЗИТНЫЙ НЕПТУН В СОЕДИНЕНИИ С МЕРКУРИЕМ"},
    {.point = kVenus, .heading = "  ТРАНЗИТНЫЙ НЕПТУН В СОЕДИНЕНИИ С ВЕНЕРОЙ"},
    {.point = kMars, .heading = "  ТРАНЗИТНЫЙ НЕПТУН В СОЕДИНЕНИИ С МАРСОМ", .rows = {
        {.id = "NC1",
         .when = [](const Labels& x) {
             // Four strict limits with no label test. SA(kMars) and SA(kNeptune) must both pass 9,
             // so 10 and 9 fail while 10 and 10 go on to the Uranus limit of 7.
             return x.TT(kNeptune) > 4 && x.SA(kMars) > 9 && x.SA(kNeptune) > 9 && x.SA(kUranus) > 7;
         },
         .to = channel_6, .text = "В этот период следует опасаться инфекционных заболеваний."},
    }},
    {.point = kJupiter, .heading = "  ТРАНЗИТНЫЙ НЕПТУН В СОЕДИНЕНИИ С ЮПИТЕРОМ"},
    {.point = kSaturn, .heading = "  ТРАНЗИТНЫЙ НЕПТУН В СОЕДИНЕНИИ С САТУРНОМ"},
    {.point = kUranus, .heading = "  ТРАНЗИТНЫЙ НЕПТУН В СОЕДИНЕНИИ С УРАНОМ"},
    {.point = kChiron, .heading = "  Транзитный Нептун в соединении с Хироном"},
    {.point = kNorthNode, .heading = "   Соединение Нептуна с Раху"},
}};
// clang-format on

// clang-format off
const PointTable kUranusConjunction{"transit_uranus_conjunction_texts", {
    {.point = kSun, .heading = "  ТРАНЗИТНЫЙ УРАН В СОЕДИНЕНИИ С СОЛНЦЕМ"},
    {.point = kMoon, .heading = "  ТРАНЗИТНЫЙ УРАН В СОЕДИНЕНИИ С ЛУНОЙ", .enter = birth_time_known},
    {.point = kMercury, .heading = "  ТРАНЗИТНЫЙ УРАН В СОЕДИНЕНИИ С МЕРКУРИЕМ"},
    {.point = kVenus, .heading = "  ТРАНЗИТНЫЙ УРАН В СОЕДИНЕНИИ С ВЕНЕРОЙ", .rows = {
        {.id = "gate", .when = [](const Labels& x) { return x.TNST() > x.TNAT(); }},
        {.id = "UC1", .inside = "gate",
         .when = [](const Labels& x) {
             // Both age limits are exclusive: 17 and 58 fail, 18 and 57 pass. They sit in this row
             // and not in the shared gate, so UC2 and UC3 can apply at other ages.
             return x.age() > 17 && x.SU(kUranus) > 5 && x.SS(kJupiter) == "DOB" && x.SU(kVenus) > 4 &&
                    x.SS(kVenus) == "DOB" && x.age() < 58;
         },
         .to = channel_7, .text = "Возможны новые знакомства, внезапные любовные приключения и эротические увлечения."},
        {.id = "UC2", .inside = "gate",
         .when = [](const Labels& x) { return x.SU(kUranus) > 4 && x.SU(kVenus) > 3 && x.TH(kMercury) > 1; },
         .to = channel_7, .text = "Знакомства и любовные связи этого периода, как правило, не бывают ни прочными, ни долгими."},
        {.id = "UC3", .inside = "gate",
         .when = [](const Labels& x) {
             // This row still needs TNST() above TNAT() through the gate; with the two equal, UC1,
             // UC2 and UC3 all stay closed whatever their own tests give.
             return x.SS(kMoon) == "POR" && x.SA(kVenus) > 7 && x.STS(kVenus) > 1 && x.STS(kUranus) > 1;
         },
         .to = channel_7, .text = "Этот период вряд ли подходит для заключения серьезного брака."},
    }},
    {.point = kMars, .heading = "  ТРАНЗИТНЫЙ УРАН В СОЕДИНЕНИИ С МАРСОМ", .rows = {
        {.id = "UC4",
         .when = [](const Labels& x) {
             // TST() must be below TAT(), so a tie fails. The two SA limits are separate: 5 for
             // kUranus and 4 for kMercury pass, 4 and 4 do not.
             return x.TST() < x.TAT() && x.SA(kUranus) > 4 && x.SA(kMercury) > 3 && x.SS(kMars) == "POR";
         },
         .to = channel_1, .text = "Время опасно для рискованных и спекулятивных операций."},
    }},
    {.point = kJupiter, .heading = "  ТРАНЗИТНЫЙ УРАН В СОЕДИНЕНИИ С ЮПИТЕРОМ"},
    {.point = kNorthNode, .heading = "  Тр Уран в соед с РАХУ"},
    {.point = kSouthNode, .heading = "  Тр Уран в соединении с Кету"},
}};
// clang-format on

// clang-format off
const PointTable kSaturnConjunction{"transit_saturn_conjunction_texts", {
    {.point = kSun, .heading = "  ТРАНЗИТНЫЙ САТУРН В СОЕДИНЕНИИ С СОЛНЦЕМ",
     .solar_heading = "     САТУРН В СОЕДИНЕНИИ С СОЛНЦЕМ"},
    {.point = kMoon, .heading = "   ТРАНЗИТНЫЙ САТУРН В СОЕДИНЕНИИ С ЛУНОЙ", .enter = birth_time_known, .rows = {
        {.id = "GC1",
         .when = [](const Labels& x) {
             // Common gate for SC1 to SC8, and any one of the five comparisons opens it.
             // SK(kSaturn) of -1 is enough even when the other four fail; with SK(kSaturn) at 0
             // and each compared pair equal it stays shut. SC9 to SC12 do not name it and are
             // judged on their own.
             return x.TA(kSaturn) > x.TU(kJupiter) || x.SK(kSaturn) < 0 || x.TNAT() > x.TNST() || x.SAT() > x.SST() ||
                    x.SNAT() > x.SNST();
         }},
        {.id = "SC1", .inside = "GC1",
         .when = [](const Labels& x) {
             // Two separate patterns lead to the same line. The second does not look at AN():
             // TA(kMoon) 9, SK(kMoon) -1, SA(kSaturn) 4 and TA(kSaturn) 17 pass it once kSaturn
             // and kMercury both give "POR".
             return (x.TT(kSaturn) > 3 && x.TT(kPluto) > 5 && x.SS(kMoon) == "POR" && x.AN() == kUranus &&
                     x.SK(kSaturn) < 1 && x.TA(kSaturn) > 8 && x.SMS(kSaturn) > 0.5 && x.TA(kSaturn) > 5) ||
                    (x.TA(kMoon) > 8 && x.SK(kMoon) < 0 && x.SS(kSaturn) == "POR" && x.SS(kMercury) == "POR" &&
                     x.SA(kSaturn) > 3 && x.TA(kSaturn) > 16);
         },
         .to = channel_7, .text = "Период разочарований и эмоциональных спадов: мрачное настроение, замкнутость, ипохондрия, болезни."},
        {.id = "SC2", .inside = "GC1",
         .when = [](const Labels& x) {
             // The strength of SA(kSaturn) decides how much else is needed. At 5 the first group
             // must hold in full, with its Venus and x.R(7) labels; at 6 the Moon label alone is
             // enough. The first group needs SK(kSaturn) below 0, which already opens GC1.
             return (x.SK(kSaturn) < 0 && x.SS(kVenus) == "POR" && x.SS(kMoon) == "POR" && x.SA(kSaturn) > 4 &&
                     x.SS(x.R(7)) == "POR") ||
                    (x.SA(kSaturn) > 5 && x.SS(kMoon) == "POR");
         },
         .to = channel_7, .text = "Возможны неприятности в любви, браке и семье из-за ревности, недоверия, разочарования или отчуждения."},
        {.id = "SC3", .inside = "GC1",
         .when = [](const Labels& x) {
             // The second group trades the many Moon and Venus tests for higher Saturn limits:
             // SK(kMoon) -1, TA(kSaturn) 20 and SA(kSaturn) 6 pass, while TA(kSaturn) 19 sends the
             // decision back to the first group.
             return (x.SAF(kMoon) > 7 && x.TA(kSaturn) > 9 && x.TA(kMoon) > 9 && x.SK(kSaturn) < 0 && x.SK(kVenus) < 0 &&
                     x.SS(kMoon) == "POR" && x.NK(kMoon) < 0 && x.SK(kMoon) < 0) ||
                    (x.SK(kMoon) < 0 && x.TA(kSaturn) > 19 && x.SA(kSaturn) > 5);
         },
         .to = channel_6, .text = "Изменчивое настроение, склонность к депрессии. Остерегайтесь болезней на почве эмоционального напряжения."},
        {.id = "SC4", .inside = "GC1",
         .when = [](const Labels& x) {
             return x.SA(kMars) > 6 && x.SS(kMoon) == "POR" && x.SK(kMoon) < 0 && x.SU(kSaturn) > 3 &&
                    x.SS(kMercury) == "POR";
         },
         .to = channel_6, .text = "Возможны простуды, ревматизм, подагра, болезни кожи или желудка."},
        {.id = "SC5", .inside = "GC1",
         .when = [](const Labels& x) {
             return x.SPM(kSaturn) > 1 && x.SA(kMoon) > 5 && x.SS(kSaturn) == "POR" && x.SS(kMoon) == "POR" &&
                    x.NAF(kSaturn) > 8;
         },
         .to = channel_1, .text = "Забота о нетрудоспособном или пожилом родственнике может стать обременительной."},
        {.id = "SC6", .inside = "GC1",
         .when = [](const Labels& x) {
             return x.SS(kPluto) == "POR" && x.SS(kSaturn) == "POR" && x.SS(kMercury) == "POR" && x.SPM(kSaturn) > 1 &&
                    x.SA(kSaturn) > 4 && x.SA(kJupiter) > 3;
         },
         .to = channel_1, .text = "Возможны препятствия в профессиональных и денежных делах."},
        {.id = "SC7", .inside = "GC1",
         .when = [](const Labels& x) {
             // SK(kSaturn) below 0 is also one of the ways into GC1, so the gate never blocks this
             // row once its own test passes. The text is a shared constant; editing it changes its
             // other uses as well.
             return x.TA(kVenus) > x.TU(kMoon) && x.SA(x.R(6)) > 1.5 && x.TT(x.R(7)) > 6.5 && x.SK(kSaturn) < 0 &&
                    x.SS(kMoon) == "POR" && x.TT(kSaturn) > 1.5;
         },
         .to = channel_7, .text = forecast_lines::kSadnessAndGloom},
        {.id = "SC8", .inside = "GC1",
         .when = [](const Labels& x) {
             return x.SS(x.R(6)) == "POR" && x.SS(kSaturn) == "POR" && x.SS(kMoon) == "POR" && x.SU(kSaturn) > 4 &&
                    x.SA(x.R(6)) > 2;
         },
         .to = channel_6, .text = "Проблемы со здоровьем, скорее всего, будут связаны с задержкой жидкости в организме и замедленным пищеварением."},
        {.id = "SC9",
         .when = [](const Labels& x) {
             // The outer parentheses matter: either inner group may hold, but the tests after them
             // apply to both. TA(kSaturn) 20, TA(kMars) 5, AN() equal to kSaturn and SK(kMoon) -3
             // satisfy the second group, yet TA(kPluto) of 9 still stops the line. Without the
             // parentheses && would bind first and the first group could pass alone.
             return ((x.TT(kUranus) > 4.5 && x.SK(kSaturn) < 1 && x.TA(kSaturn) > 7.5 && x.TT(kSaturn) > 3 &&
                      x.TT(kMercury) > 0.4 && x.NS(kMoon) == "POR" && x.NK(kMars) < -6) ||
                     (x.TA(kSaturn) > 19 && x.TA(kMars) > 4 && x.AN() == kSaturn && x.SK(kMoon) < -2)) &&
                    x.TT(kSaturn) > 3 && x.SK(kMoon) < 1.5 && x.TMN(kPluto) > 1.5 && x.SMS(kSaturn) > 0.5 &&
                    x.TT(kPluto) > 2 && x.TA(kPluto) > 9.5;
         },
         .to = channel_6, .text = "Существует некоторая опасность травм или переломов."},
        {.id = "SC10",
         .when = [](const Labels& x) {
             // NK(kMoon) and NK(kSaturn) are required in both branches; after that either the Moon
             // or Saturn must give "DOB" along with its own limits. The second branch compares
             // different points: SU(kMars) 5 passes against SA(kSaturn) 4 but not against 5.
             return x.NK(kMoon) > 0 && x.NK(kSaturn) > 5 &&
                    ((x.TU(kSaturn) > x.TA(x.SR(4)) && x.SS(kMoon) == "DOB" && x.NSU(kSaturn) > 2) ||
                     (x.SU(kSaturn) > 3 && x.SS(kSaturn) == "DOB" && x.TH(kSaturn) > 1 && x.SU(kMars) > x.SA(kSaturn)));
         },
         .to = channel_1, .text = "Можно начать ремонт или строительство собственного дома, хотя это потребует сил и денег."},
        {.id = "SC11",
         .when = [](const Labels& x) {
             // NK(kMoon) must be negative here and positive in SC10, so the two rows cannot both
             // pass for one chart; at 0 neither does.
             return x.sex() == kMale && x.SA(kMoon) > 13 && x.SA(kVenus) > 7 && x.NAF(kMoon) > 9 && x.NK(kMoon) < 0;
         },
         .to = channel_7, .text = "Возможны заботы, связанные с женщиной: матерью или женой."},
        {.id = "SC12",
         .when = [](const Labels& x) {
             // SA(kMoon) of 5 clears the common limit of 4 but not the inner limit of 5, so it
             // needs the branch with NK(kSaturn) below 0 and TA(kMoon) above 8. At 6 a TA(kVenus)
             // above 5.5 will do instead.
             return x.SAF(kSaturn) > 1 && x.TA(kSaturn) > 4 && x.SA(kSaturn) > 1 && x.SA(kVenus) > 6 && x.TT(kSaturn) > 2 &&
                    x.SS(kMoon) == "POR" && x.SA(kMoon) > 4 &&
                    ((x.NK(kSaturn) < 0 && x.TA(kMoon) > 8) || (x.SA(kMoon) > 5 && x.TA(kVenus) > 5.5));
         },
         .to = channel_7, .text = " Трудности в семейной или чувственной жизни."},
    }},
    {.point = kMercury, .heading = "   ТРАНЗИТНЫЙ САТУРН В СОЕДИНЕНИИ С МЕРКУРИЕМ"},
    {.point = kMars, .heading = "   ТРАНЗИТНЫЙ САТУРН В СОЕДИНЕНИИ С МАРСОМ"},
    {.point = kJupiter, .heading = "   ТРАНЗИТНЫЙ САТУРН В СОЕДИНЕНИИ С ЮПИТЕРОМ"},
    {.point = kSaturn, .heading = "   ТРАНЗИТНЫЙ САТУРН В СОЕДИНЕНИИ С САТУРНОМ"},
}};
// clang-format on

}  // namespace

// The tables are constant and private to this file, so what differs from one call to the next
// comes in through the session.
void transit_neptune_conjunction_texts(Session& s) { kNeptuneConjunction.run(s); }
void transit_uranus_conjunction_texts(Session& s) { kUranusConjunction.run(s); }
void transit_saturn_conjunction_texts(Session& s) { kSaturnConjunction.run(s); }
