/*
 * Holds the rules for the transiting Venus in square as one constant table and runs it on the
 * session. The table is divided by natal point, and each entry has a heading. Rows stand under the
 * Sun, the Moon and Jupiter, and each sends its text to a channel when its test on the labels
 * holds. The tests look for the "POR" label and for values above a limit or above another planet's
 * value.
 */
#include "forecast/transits/transit_venus_square_texts.h"

#include "reading/forecast_rules.h"

namespace {

using namespace forecast_rules;

// clang-format off
const PointTable kVenusSquare{"transit_venus_square_texts", {
    {.point = kSun, .heading = "   ТРАНЗИТНАЯ ВЕНЕРА В КВАДРАТУРЕ С СОЛНЦЕМ", .rows = {
        {.id = "V1",
         .when = [](const Labels& x) {
             // Both comparisons set one planet's SA against another's SU, so there is no fixed
             // limit: an SA(kSun) of 4 passes against an SU(kSaturn) of 3 and fails against 4.
             return x.SA(kSun) > x.SU(kSaturn) && x.SS(kSun) == "POR" && x.SS(kJupiter) == "POR" &&
                    x.SS(kVenus) == "POR" && x.SA(kSaturn) > x.SU(kMars);
         },
         .to = channel_1, .text = "Потакание своим прихотям и погоня за удовольствиями заставляют забыть о работе и обязанностях. Недостаток усердия, расточительность и мотовство ведут к небольшим потерям, растет жажда восхищения и внимания."},
        {.id = "V2",
         .when = [](const Labels& x) {
             // Jupiter is tested twice over: its SA against Saturn's SU, and its TT against its
             // own SCS.
             return x.SA(kJupiter) > x.SU(kSaturn) && x.SS(kSun) == "POR" && x.SS(kJupiter) == "POR" &&
                    x.TT(kJupiter) > x.SCS(kJupiter);
         },
         .to = channel_1, .text = "Невыполненные обещания вредят популярности и отношению начальства."},
        {.id = "V3",
         .when = [](const Labels& x) {
             // TT(kMars) must clear two limits, the fixed 3 and Mars's own SCS. With an SCS of 5 a
             // TT of 4 fails; with an SCS of 2 the fixed limit decides.
             return x.TT(kMars) > 3 && x.SA(kVenus) > x.SU(kMoon) && x.SS(kSun) == "POR" && x.SS(kVenus) == "POR" &&
                    x.TT(kMars) > x.SCS(kMars);
         },
         .to = channel_1, .text = "Размолвки и недоразумения на работе, прежде всего с партнерами и коллегами противоположного пола."},
        {.id = "V4",
         .when = [](const Labels& x) {
             // SK(kJupiter) must be below zero, so zero itself fails. The test of Venus against
             // the Moon and the labels of the Sun and Venus repeat those of V3, so a change to one
             // row does not carry over to the other.
             return x.TA(kSaturn) > x.TU(kJupiter) && x.SK(kJupiter) < 0 && x.SA(kVenus) > x.SU(kMoon) &&
                    x.SS(kSun) == "POR" && x.SS(kVenus) == "POR" && x.TT(kJupiter) > x.SCS(kJupiter) &&
                    x.SS(kMercury) == "POR";
         },
         .to = channel_1, .text = "Планы лучше отложить. Высокопоставленные и светские люди могут счесть Ваши манеры безвкусными и вульгарными, поэтому не ищите их покровительства."},
        {.id = "V5",
         .when = [](const Labels& x) {
             // This row has a text of its own and is also the condition that V6 names in its
             // inside field. Tightening it narrows the family text of V6 as well.
             return x.TNAT() > x.TNST() && x.SEM(kVenus) > 7 && x.SA(kSaturn) > 4 && x.SS(kJupiter) == "POR";
         },
         .to = channel_1, .text = "В этот день велика склонность тратить деньги понапрасну."},
        {.id = "V6", .inside = "V5", .when = [](const Labels& x) { return x.TT(kUranus) > 3; },
         .to = channel_7, .text = "Завышенные желания, разлад в семье, возможна ревность."},
    }},
    {.point = kMoon, .heading = "  ТРАНЗИТНАЯ ВЕНЕРА В КВАДРАТУРЕ С ЛУНОЙ", .enter = birth_time_known, .rows = {
        {.id = "V7",
         .when = [](const Labels& x) {
             // No label is read here, only floors, some of them fractional: a TT(kVenus) of 0.5
             // passes the 0.4 limit. SR(7) supplies the point for the last test.
             return x.TAF(kJupiter) > 5 && x.TT(kJupiter) > 4 && x.SA(kJupiter) > 0.7 && x.TT(kVenus) > 0.4 &&
                    x.TT(x.SR(7)) > 1;
         },
         .to = channel_1, .text = "Явная склонность уклоняться от работы или от неприятных сторон жизни."},
        {.id = "V8",
         .when = [](const Labels& x) {
             // Shares the TAF(kJupiter) floor of 5 with V7, but the point from SR(2) has to exceed
             // 5.8. Equal TNAT and TNST fail the first test.
             return x.TNAT() > x.TNST() && x.TAF(x.SR(2)) > 5.8 && x.TAF(kJupiter) > 5 && x.SA(kVenus) > 5.7 &&
                    x.SA(kMercury) > 1.9 && x.SS(kVenus) == "POR";
         },
         .to = channel_1, .text = "Неудачный день для деловых и финансовых операций."},
    }},
    {.point = kMercury, .heading = "  ТРАНЗИТНАЯ ВЕНЕРА В КВАДРАТУРЕ С МЕРКУРИЕМ"},
    {.point = kVenus, .heading = "   ТРАНЗИТНАЯ ВЕНЕРА В КВАДРАТУРЕ С ВЕНЕРОЙ"},
    {.point = kMars, .heading = "  ТРАНЗИТНАЯ ВЕНЕРА В КВАДРАТУРЕ С МАРСОМ"},
    {.point = kJupiter, .heading = "   ТРАНЗИТНАЯ ВЕНЕРА В КВАДРАТУРЕ С ЮПИТЕРОМ", .rows = {
        {.id = "V9",
         .when = [](const Labels& x) {
             // Each of the five values must pass its own floor: 8 for the two TA values, 6 for the
             // three SA values. A surplus in one does not cover a shortfall in another.
             return x.TA(kJupiter) > 8 && x.TA(kSaturn) > 8 && x.SA(kVenus) > 6 && x.SA(kJupiter) > 6 &&
                    x.SA(kMars) > 6 && x.SS(kVenus) == "POR";
         },
         .to = channel_1, .text = "Легкомыслие и расточительность, нереальные планы или непомерно крупные коммерческие сделки могут принести убытки."},
        {.id = "V10",
         .when = [](const Labels& x) {
             // SK(kVenus) must be negative here and above 3 in V11, so these two rows can't both
             // hold for the same labels. SA(kJupiter) has a higher floor than in V9: 6.5 is enough
             // there but not here.
             return x.TNAT() > x.TNST() && x.TA(kVenus) > 9 && x.SA(kVenus) > 6 && x.SA(kJupiter) > 7 &&
                    x.SK(kVenus) < 0 && x.SS(kVenus) == "POR";
         },
         .to = channel_7, .text = "Разногласия в любовной жизни."},
        {.id = "V11",
         .when = [](const Labels& x) {
             // SK(kVenus) must exceed both SK(kSaturn) and 3. If Saturn has 5, Venus needs more
             // than 5; if Saturn has -1, the fixed 3 decides.
             return x.sex() == kMale && x.SAP(kVenus) > 80 && x.SK(kVenus) > x.SK(kSaturn) && x.TT(kVenus) > 4 &&
                    x.SS(kJupiter) == "POR" && x.SS(kMars) == "POR" && x.SA(kJupiter) > 6 && x.SK(kVenus) > 3 &&
                    x.TT(kMars) > 1;
         },
         .to = channel_7, .text = "Тратить деньги нужно благоразумно, особенно когда речь идет о женщинах."},
    }},
    {.point = kSaturn, .heading = "  ТРАНЗИТНАЯ ВЕНЕРА В КВАДРАТУРЕ С САТУРНОМ"},
}};
// clang-format on

}  // namespace

// Takes the natal point from the session, so current_point_index must be set before the call.
void transit_venus_square_texts(Session& s) { kVenusSquare.run(s); }
