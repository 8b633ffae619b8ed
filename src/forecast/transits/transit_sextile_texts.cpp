/*
 * Picks the readings for sextiles of moving Saturn and Jupiter from constant tables: an entry per
 * natal point holds its headings, and under some points rows pair a test with a line of text and a
 * channel. The exported functions hand the session to a table's run(), and the tests read the
 * chart through Labels. A row with .inside names another row by id and depends on that row's test
 * as well as its own. C++20 wants named fields in declaration order, so new entries should keep
 * the order used here.
 */
#include "forecast/transits/transit_sextile_texts.h"

#include "reading/forecast_rules.h"

namespace {

using namespace forecast_rules;

// clang-format off
const PointTable kSaturnSextile{"transit_saturn_sextile_texts", {
    {.point = kSun, .heading = "   ТРАНЗИТНЫЙ САТУРН В СЕКСТИЛЕ С СОЛНЦЕМ",
     .solar_heading = "    СОЛЯРНЫЙ САТУРН В СЕКСТИЛЕ С СОЛНЦЕМ"},
    {.point = kMoon, .heading = "    ТРАНЗИТНЫЙ САТУРН В СЕКСТИЛЕ С ЛУНОЙ",
     .solar_heading = "   СОЛЯРНЫЙ САТУРН В СЕКСТИЛЕ С СОЛЯРНОЙ ЛУНОЙ", .enter = birth_time_known},
    {.point = kMercury, .heading = " ТРАНЗИТНЫЙ САТУРН В СЕКСТИЛЕ С МЕРКУРИЕМ", .rows = {
        {.id = "SX1",
         .when = [](const Labels& x) {
             // The mode test keeps this line to the forecast by days, which its wording about
             // particular days needs. The limits are strict: SK(kMercury) of 3 fails and 4 passes.
             return x.fm() == kForecastByDays && x.SNST() > x.SNAT() && x.SS(kMercury) == "DOB" && x.SK(kMercury) > 3;
         },
         .to = channel_1, .text = "В эти дни обостряется сосредоточенное мышление, новые идеи становятся яснее и реалистичнее, что помогает деловым контактам."},
    }},
    {.point = kVenus, .heading = "  ТРАНЗИТНЫЙ САТУРН В СЕКСТИЛЕ С ВЕНЕРОЙ"},
    {.point = kMars, .heading = "  ТРАНЗИТНЫЙ САТУРН В СЕКСТИЛЕ С МАРСОМ"},
    {.point = kJupiter, .heading = "  ТРАНЗИТНЫЙ САТУРН В СЕКСТИЛЕ С ЮПИТЕРОМ"},
    {.point = kSaturn, .heading = "  ТРАНЗИТНЫЙ САТУРН В СЕКСТИЛЕ С САТУРНОМ"},
}};
// clang-format on

// clang-format off
const PointTable kJupiterSextile{"transit_jupiter_sextile_texts", {
    {.point = kSun, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В СЕКСТИЛЕ С СОЛНЦЕМ"},
    {.point = kMoon, .heading = "   ТРАНЗИТНЫЙ ЮПИТЕР В СЕКСТИЛЕ С ЛУНОЙ", .enter = birth_time_known},
    {.point = kMercury, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В СЕКСТИЛЕ С МЕРКУРИЕМ"},
    {.point = kVenus, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В СЕКСТИЛЕ С ВЕНЕРОЙ", .rows = {
        {.id = "JX1",
         .when = [](const Labels& x) {
             // Seven tests are joined by &&, so a single low reading drops the line: NA(kJupiter)
             // of 81 with SU(kVenus) of 6 still fails.
             return x.NA(kJupiter) > 80 && x.SNST() > x.SNAT() && x.TU(kJupiter) > 8 && x.SU(kVenus) > 6 &&
                    x.TT(kVenus) > 2 && x.SA(kJupiter) > 5 && x.SS(kVenus) == "DOB";
         },
         .to = channel_1, .text = "Появляется склонность тратить деньги на предметы роскоши."},
        {.id = "JX2",
         .when = [](const Labels& x) {
             // JX3 hangs on this test and raises one of its limits: TU(kVenus) of 8 can pass here
             // but not there, while 9 can pass both. Tightening anything here narrows JX3 too.
             return x.SNST() > x.SNAT() && x.TU(kVenus) > 7 && x.SU(kVenus) > 3 && x.SU(kJupiter) > 1 &&
                    x.SS(kVenus) == "DOB";
         },
         .to = channel_7, .text = "Благоприятный период для любви и брака, эротики и зачатия, помолвки и свадьбы. Сексуальность повышена."},
        {.id = "JX3", .inside = "JX2", .when = [](const Labels& x) { return x.TU(kVenus) > 8; },
         .to = channel_7, .text = "Стремление к гармонии и нежности сближает партнеров. Хорошее время для связей с другими странами и иностранцами."},
        {.id = "JX4",
         .when = [](const Labels& x) { return x.TNST() > x.TNAT() && x.TU(kJupiter) > 7 && x.SK(kJupiter) > 6; },
         .to = channel_7, .text = "Совместное участие в культурных, развлекательных или религиозных мероприятиях пойдет отношениям на пользу."},
    }},
    {.point = kMars, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В СЕКСТИЛЕ С МАРСОМ"},
    {.point = kJupiter, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В СЕКСТИЛЕ С ЮПИТЕРОМ", .rows = {
        {.id = "JX5",
         .when = [](const Labels& x) {
             return x.TNST() > x.TNAT() && x.SS(kJupiter) == "DOB" && x.SCS(x.R(2)) > 5 && x.TH(kJupiter) > 1 &&
                    x.SS(kMercury) == "DOB" && x.TH(kSaturn) > 1;
         },
         .to = channel_1, .text = "Продвижения, выгоды."},
        {.id = "JX6",
         .when = [](const Labels& x) {
             // TH(kSaturn) is weighed against TT(kSaturn), not against the fixed 1 of JX5. With TH
             // 3 and TT 4 the Saturn test of JX5 passes and this one fails.
             return x.TNST() > x.TNAT() && x.SS(kJupiter) == "DOB" && x.SCS(kJupiter) > 1 && x.TH(kJupiter) > 1 &&
                    x.TH(kSaturn) > x.TT(kSaturn) && x.SS(kMercury) == "DOB";
         },
         .to = channel_1, .text = "Хороший период для открытия новых предприятий, покупок и продаж. Удачно складываются дела с администрацией, юристами, банкирами, торговцами, брокерами, врачами и влиятельными людьми."},
        {.id = "JX7",
         .when = [](const Labels& x) { return x.cs85() > 0 && x.TU(kVenus) > 8 && x.NSU(kJupiter) > 9; },
         .to = channel_9, .text = "Приятные связи, новые знакомства, развлечения, пикники."},
    }},
    {.point = kSaturn, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В СЕКСТИЛЕ С САТУРНОМ"},
}};
// clang-format on

}  // namespace

// The definition has to stay although it does nothing: the header declares it, and a call to it
// would not link otherwise.
void transit_pluto_sextile_texts(Session&) {}
void transit_saturn_sextile_texts(Session& s) { kSaturnSextile.run(s); }
void transit_jupiter_sextile_texts(Session& s) { kJupiterSextile.run(s); }
