/*
 * Holds the forecast texts for transiting Neptune, Uranus and Saturn in conjunction with natal
 * points. Each planet has a constant table whose entries give a heading for a natal point and, for
 * a few points, rows with a condition, a channel and a text. Some rows carry a condition alone,
 * and later rows refer to them by id through inside. Three public functions hand the session to
 * one table each.
 */
#include "forecast/transit_slow_conjunction_texts.h"

#include "forecast/forecast_lines.h"
#include "forecast/forecast_rules.h"

namespace {

using namespace points;
using namespace forecast_rules;

// The Moon entry carries birth_time_known in all three tables, since the Moon's natal place shifts
// by about half a degree an hour. Entries without rows still supply a heading.
const PointTable kNeptune{"transit_neptune_conjunction_texts", {
    {.point = Sun, .heading = "  ТРАНЗИТНЫЙ НЕПТУН В СОЕДИНЕНИИ С СОЛНЦЕМ"},
    {.point = Moon, .heading = "   ТРАНЗИТНЫЙ НЕПТУН В СОЕДИНЕНИИ С ЛУНОЙ", .enter = birth_time_known},
    {.point = Mercury, .heading = "  ТРАНЗИТНЫЙ НЕПТУН В СОЕДИНЕНИИ С МЕРКУРИЕМ"},
    {.point = Venus, .heading = "  ТРАНЗИТНЫЙ НЕПТУН В СОЕДИНЕНИИ С ВЕНЕРОЙ"},
    {.point = Mars, .heading = "  ТРАНЗИТНЫЙ НЕПТУН В СОЕДИНЕНИИ С МАРСОМ", .rows = {
        {.id = "NC1",
         .when = [](const Labels& x) {
             return x.TT(Neptune) > 4 && x.SA(Mars) > 9 && x.SA(Neptune) > 9 && x.SA(Uranus) > 7;
         },
         .to = channel_6, .text = "В этот период следует опасаться инфекционных заболеваний."},
    }},
    {.point = Jupiter, .heading = "  ТРАНЗИТНЫЙ НЕПТУН В СОЕДИНЕНИИ С ЮПИТЕРОМ"},
    {.point = Saturn, .heading = "  ТРАНЗИТНЫЙ НЕПТУН В СОЕДИНЕНИИ С САТУРНОМ"},
    {.point = Uranus, .heading = "  ТРАНЗИТНЫЙ НЕПТУН В СОЕДИНЕНИИ С УРАНОМ"},
    {.point = Chiron, .heading = "  Транзитный Нептун в соединении с Хироном"},
    {.point = NorthNode, .heading = "   Соединение Нептуна с Раху"},
}};

const PointTable kUranus{"transit_uranus_conjunction_texts", {
    {.point = Sun, .heading = "  ТРАНЗИТНЫЙ УРАН В СОЕДИНЕНИИ С СОЛНЦЕМ"},
    {.point = Moon, .heading = "  ТРАНЗИТНЫЙ УРАН В СОЕДИНЕНИИ С ЛУНОЙ", .enter = birth_time_known},
    {.point = Mercury, .heading = "  ТРАНЗИТНЫЙ УРАН В СОЕДИНЕНИИ С МЕРКУРИЕМ"},
    {.point = Venus, .heading = "  ТРАНЗИТНЫЙ УРАН В СОЕДИНЕНИИ С ВЕНЕРОЙ", .rows = {
        {.id = "gate", .when = [](const Labels& x) { return x.TNST() > x.TNAT(); }},
        {.id = "UC1", .inside = "gate",
         .when = [](const Labels& x) {
             // The age window is open at both ends and belongs to this row alone; UC2 and UC3
             // share the gate but not the age limits, so they can hold at 60. UC2 also has lower
             // limits: SU(Uranus) at 4.5 fails here and passes there.
             return x.age() > 17 && x.SU(Uranus) > 5 && x.SS(Jupiter) == "DOB" && x.SU(Venus) > 4 &&
                    x.SS(Venus) == "DOB" && x.age() < 58;
         },
         .to = channel_7, .text = "Возможны новые знакомства, внезапные любовные приключения и эротические увлечения."},
        {.id = "UC2", .inside = "gate",
         .when = [](const Labels& x) { return x.SU(Uranus) > 4 && x.SU(Venus) > 3 && x.TH(Mercury) > 1; },
         .to = channel_7, .text = "Знакомства и любовные связи этого периода, как правило, не бывают ни прочными, ни долгими."},
        {.id = "UC3", .inside = "gate",
         .when = [](const Labels& x) {
             return x.SS(Moon) == "POR" && x.SA(Venus) > 7 && x.STS(Venus) > 1 && x.STS(Uranus) > 1;
         },
         .to = channel_7, .text = "Этот период вряд ли подходит для заключения серьезного брака."},
    }},
    {.point = Mars, .heading = "  ТРАНЗИТНЫЙ УРАН В СОЕДИНЕНИИ С МАРСОМ", .rows = {
        {.id = "UC4",
         .when = [](const Labels& x) {
             return x.TST() < x.TAT() && x.SA(Uranus) > 4 && x.SA(Mercury) > 3 && x.SS(Mars) == "POR";
         },
         .to = channel_1, .text = "Время опасно для рискованных и спекулятивных операций."},
    }},
    {.point = Jupiter, .heading = "  ТРАНЗИТНЫЙ УРАН В СОЕДИНЕНИИ С ЮПИТЕРОМ"},
    {.point = NorthNode, .heading = "  Тр Уран в соед с РАХУ"},
    {.point = SouthNode, .heading = "  Тр Уран в соединении с Кету"},
}};

const PointTable kSaturn{"transit_saturn_conjunction_texts", {
    {.point = Sun, .heading = "  ТРАНЗИТНЫЙ САТУРН В СОЕДИНЕНИИ С СОЛНЦЕМ",
     .solar_heading = "     САТУРН В СОЕДИНЕНИИ С СОЛНЦЕМ"},
    {.point = Moon, .heading = "   ТРАНЗИТНЫЙ САТУРН В СОЕДИНЕНИИ С ЛУНОЙ", .enter = birth_time_known, .rows = {
        {.id = "GC1",
         .when = [](const Labels& x) {
             // One true comparison out of the five is enough, and SC1 to SC8 all sit inside this
             // row. Ties do not count: with TNAT equal to TNST, another comparison must hold. SC9
             // to SC12 stay outside, so they can apply when this row fails. A change here shifts
             // eight texts at once.
             return x.TA(Saturn) > x.TU(Jupiter) || x.SK(Saturn) < 0 || x.TNAT() > x.TNST() || x.SAT() > x.SST() ||
                    x.SNAT() > x.SNST();
         }},
        {.id = "SC1", .inside = "GC1",
         .when = [](const Labels& x) {
             return (x.TT(Saturn) > 3 && x.TT(Pluto) > 5 && x.SS(Moon) == "POR" && x.AN() == Uranus &&
                     x.SK(Saturn) < 1 && x.TA(Saturn) > 8 && x.SMS(Saturn) > 0.5 && x.TA(Saturn) > 5) ||
                    (x.TA(Moon) > 8 && x.SK(Moon) < 0 && x.SS(Saturn) == "POR" && x.SS(Mercury) == "POR" &&
                     x.SA(Saturn) > 3 && x.TA(Saturn) > 16);
         },
         .to = channel_7, .text = "Период разочарований и эмоциональных спадов: мрачное настроение, замкнутость, ипохондрия, болезни."},
        {.id = "SC2", .inside = "GC1",
         .when = [](const Labels& x) {
             // A higher SA(Saturn) replaces several other tests. At 4.5 the row also needs
             // SK(Saturn) below 0 and "POR" for Venus and x.R(7); at 5.5 "POR" for the Moon is
             // enough, and both routes ask for that.
             return (x.SK(Saturn) < 0 && x.SS(Venus) == "POR" && x.SS(Moon) == "POR" && x.SA(Saturn) > 4 &&
                     x.SS(x.R(7)) == "POR") ||
                    (x.SA(Saturn) > 5 && x.SS(Moon) == "POR");
         },
         .to = channel_7, .text = "Возможны неприятности в любви, браке и семье из-за ревности, недоверия, разочарования или отчуждения."},
        {.id = "SC3", .inside = "GC1",
         .when = [](const Labels& x) {
             // SK(Moon) below 0 is required either way. With TA(Saturn) at 12 only the first route
             // is open, and all eight of its tests must hold; above 19, SA(Saturn) over 5
             // completes the second.
             return (x.SAF(Moon) > 7 && x.TA(Saturn) > 9 && x.TA(Moon) > 9 && x.SK(Saturn) < 0 && x.SK(Venus) < 0 &&
                     x.SS(Moon) == "POR" && x.NK(Moon) < 0 && x.SK(Moon) < 0) ||
                    (x.SK(Moon) < 0 && x.TA(Saturn) > 19 && x.SA(Saturn) > 5);
         },
         .to = channel_6, .text = "Изменчивое настроение, склонность к депрессии. Остерегайтесь болезней на почве эмоционального напряжения."},
        {.id = "SC4", .inside = "GC1",
         .when = [](const Labels& x) {
             return x.SA(Mars) > 6 && x.SS(Moon) == "POR" && x.SK(Moon) < 0 && x.SU(Saturn) > 3 &&
                    x.SS(Mercury) == "POR";
         },
         .to = channel_6, .text = "Возможны простуды, ревматизм, подагра, болезни кожи или желудка."},
        {.id = "SC5", .inside = "GC1",
         .when = [](const Labels& x) {
             return x.SPM(Saturn) > 1 && x.SA(Moon) > 5 && x.SS(Saturn) == "POR" && x.SS(Moon) == "POR" &&
                    x.NAF(Saturn) > 8;
         },
         .to = channel_1, .text = "Забота о нетрудоспособном или пожилом родственнике может стать обременительной."},
        {.id = "SC6", .inside = "GC1",
         .when = [](const Labels& x) {
             return x.SS(Pluto) == "POR" && x.SS(Saturn) == "POR" && x.SS(Mercury) == "POR" && x.SPM(Saturn) > 1 &&
                    x.SA(Saturn) > 4 && x.SA(Jupiter) > 3;
         },
         .to = channel_1, .text = "Возможны препятствия в профессиональных и денежных делах."},
        {.id = "SC7", .inside = "GC1",
         .when = [](const Labels& x) {
             // SK(Saturn) below 0 already satisfies GC1, so the gate never blocks this row by
             // itself. The first test compares two different points, Venus against the Moon, so no
             // fixed limit applies. The text is a constant from forecast_lines, so its wording has
             // to be edited there and not in this table.
             return x.TA(Venus) > x.TU(Moon) && x.SA(x.R(6)) > 1.5 && x.TT(x.R(7)) > 6.5 && x.SK(Saturn) < 0 &&
                    x.SS(Moon) == "POR" && x.TT(Saturn) > 1.5;
         },
         .to = channel_7, .text = forecast_lines::kSadnessAndGloom},
        {.id = "SC8", .inside = "GC1",
         .when = [](const Labels& x) {
             return x.SS(x.R(6)) == "POR" && x.SS(Saturn) == "POR" && x.SS(Moon) == "POR" && x.SU(Saturn) > 4 &&
                    x.SA(x.R(6)) > 2;
         },
         .to = channel_6, .text = "Проблемы со здоровьем, скорее всего, будут связаны с задержкой жидкости в организме и замедленным пищеварением."},
        {.id = "SC9",
         .when = [](const Labels& x) {
             // The outer brackets matter: && binds tighter than ||, so without them the closing
             // tests on Saturn, Moon and Pluto would apply to the second alternative alone. That
             // alternative replaces most checks of the first with TA(Saturn) above 19, AN() equal
             // to Saturn and SK(Moon) below -2, which is stricter than the common limit of 1.5.
             return ((x.TT(Uranus) > 4.5 && x.SK(Saturn) < 1 && x.TA(Saturn) > 7.5 && x.TT(Saturn) > 3 &&
                      x.TT(Mercury) > 0.4 && x.NS(Moon) == "POR" && x.NK(Mars) < -6) ||
                     (x.TA(Saturn) > 19 && x.TA(Mars) > 4 && x.AN() == Saturn && x.SK(Moon) < -2)) &&
                    x.TT(Saturn) > 3 && x.SK(Moon) < 1.5 && x.TMN(Pluto) > 1.5 && x.SMS(Saturn) > 0.5 &&
                    x.TT(Pluto) > 2 && x.TA(Pluto) > 9.5;
         },
         .to = channel_6, .text = "Существует некоторая опасность травм или переломов."},
        {.id = "SC10",
         .when = [](const Labels& x) {
             // NK(Moon) must be positive here and negative in SC11, so this favourable text cannot
             // appear together with that one. Both alternatives compare Saturn values with those
             // of another point, so raising one side alone can change the result.
             return x.NK(Moon) > 0 && x.NK(Saturn) > 5 &&
                    ((x.TU(Saturn) > x.TA(x.SR(4)) && x.SS(Moon) == "DOB" && x.NSU(Saturn) > 2) ||
                     (x.SU(Saturn) > 3 && x.SS(Saturn) == "DOB" && x.TH(Saturn) > 1 && x.SU(Mars) > x.SA(Saturn)));
         },
         .to = channel_1, .text = "Можно начать ремонт или строительство собственного дома, хотя это потребует сил и денег."},
        {.id = "SC11",
         .when = [](const Labels& x) {
             // The text speaks of a mother or wife, and the row is limited to sessions where sex()
             // is 1; any other value skips it whatever the remaining tests give.
             return x.sex() == 1 && x.SA(Moon) > 13 && x.SA(Venus) > 7 && x.NAF(Moon) > 9 && x.NK(Moon) < 0;
         },
         .to = channel_7, .text = "Возможны заботы, связанные с женщиной: матерью или женой."},
        {.id = "SC12",
         .when = [](const Labels& x) {
             // SA(Moon) above 4 is the common minimum, and the second alternative raises it to 5.
             // At 4.5 the row can therefore hold only through NK(Saturn) below 0 with TA(Moon)
             // above 8.
             return x.SAF(Saturn) > 1 && x.TA(Saturn) > 4 && x.SA(Saturn) > 1 && x.SA(Venus) > 6 && x.TT(Saturn) > 2 &&
                    x.SS(Moon) == "POR" && x.SA(Moon) > 4 &&
                    ((x.NK(Saturn) < 0 && x.TA(Moon) > 8) || (x.SA(Moon) > 5 && x.TA(Venus) > 5.5));
         },
         .to = channel_7, .text = " Трудности в семейной или чувственной жизни."},
    }},
    {.point = Mercury, .heading = "   ТРАНЗИТНЫЙ САТУРН В СОЕДИНЕНИИ С МЕРКУРИЕМ"},
    {.point = Mars, .heading = "   ТРАНЗИТНЫЙ САТУРН В СОЕДИНЕНИИ С МАРСОМ"},
    {.point = Jupiter, .heading = "   ТРАНЗИТНЫЙ САТУРН В СОЕДИНЕНИИ С ЮПИТЕРОМ"},
    {.point = Saturn, .heading = "   ТРАНЗИТНЫЙ САТУРН В СОЕДИНЕНИИ С САТУРНОМ"},
}};

}  // namespace

// The tables are local to this source file, so these functions are the way in for other code. Each
// reads a constant table and keeps nothing between calls here; what changes from call to call
// comes through the session.
void transit_neptune_conjunction_texts(Session& s) { kNeptune.run(s); }
void transit_uranus_conjunction_texts(Session& s) { kUranus.run(s); }
void transit_saturn_conjunction_texts(Session& s) { kSaturn.run(s); }
