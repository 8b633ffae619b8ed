/*
 * Holds the forecast texts for transiting Saturn and Jupiter in sextile with natal points. Each
 * planet has a constant table with one entry per natal point, made of a heading and, for some
 * points, rows that tie a condition on Labels to a channel and a text. The Saturn and Jupiter
 * functions pass the session to their own table, and no other state is kept here.
 */
#include "forecast/transit_sextile_texts.h"

#include "forecast/forecast_rules.h"

namespace {

using namespace points;
using namespace forecast_rules;

// The Moon moves about 13 degrees a day, so its natal place depends on the hour of birth; its
// entry alone carries birth_time_known as .enter. Sun and Moon also have a solar_heading, worded
// for the solar chart. The table name repeats the public function's name, so rename them together.
// The anonymous namespace lets another source file use the name kSaturn for its own table.
const PointTable kSaturn{"transit_saturn_sextile_texts", {
    {.point = Sun, .heading = "   ТРАНЗИТНЫЙ САТУРН В СЕКСТИЛЕ С СОЛНЦЕМ",
     .solar_heading = "    СОЛЯРНЫЙ САТУРН В СЕКСТИЛЕ С СОЛНЦЕМ"},
    {.point = Moon, .heading = "    ТРАНЗИТНЫЙ САТУРН В СЕКСТИЛЕ С ЛУНОЙ",
     .solar_heading = "   СОЛЯРНЫЙ САТУРН В СЕКСТИЛЕ С СОЛЯРНОЙ ЛУНОЙ", .enter = birth_time_known},
    {.point = Mercury, .heading = " ТРАНЗИТНЫЙ САТУРН В СЕКСТИЛЕ С МЕРКУРИЕМ", .rows = {
        {.id = "SX1",
         .when = [](const Labels& x) {
             return x.fm() == 0 && x.SNST() > x.SNAT() && x.SS(Mercury) == "DOB" && x.SK(Mercury) > 3;
         },
         .to = channel_1, .text = "В эти дни обостряется сосредоточенное мышление, новые идеи становятся яснее и реалистичнее, что помогает деловым контактам."},
    }},
    {.point = Venus, .heading = "  ТРАНЗИТНЫЙ САТУРН В СЕКСТИЛЕ С ВЕНЕРОЙ"},
    {.point = Mars, .heading = "  ТРАНЗИТНЫЙ САТУРН В СЕКСТИЛЕ С МАРСОМ"},
    {.point = Jupiter, .heading = "  ТРАНЗИТНЫЙ САТУРН В СЕКСТИЛЕ С ЮПИТЕРОМ"},
    {.point = Saturn, .heading = "  ТРАНЗИТНЫЙ САТУРН В СЕКСТИЛЕ С САТУРНОМ"},
}};

const PointTable kJupiter{"transit_jupiter_sextile_texts", {
    {.point = Sun, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В СЕКСТИЛЕ С СОЛНЦЕМ"},
    {.point = Moon, .heading = "   ТРАНЗИТНЫЙ ЮПИТЕР В СЕКСТИЛЕ С ЛУНОЙ", .enter = birth_time_known},
    {.point = Mercury, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В СЕКСТИЛЕ С МЕРКУРИЕМ"},
    {.point = Venus, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В СЕКСТИЛЕ С ВЕНЕРОЙ", .rows = {
        {.id = "JX1",
         .when = [](const Labels& x) {
             return x.NA(Jupiter) > 80 && x.SNST() > x.SNAT() && x.TU(Jupiter) > 8 && x.SU(Venus) > 6 &&
                    x.TT(Venus) > 2 && x.SA(Jupiter) > 5 && x.SS(Venus) == "DOB";
         },
         .to = channel_1, .text = "Появляется склонность тратить деньги на предметы роскоши."},
        {.id = "JX2",
         .when = [](const Labels& x) {
             // JX3 sits inside this row and tests nothing but a higher TU(Venus), relying on JX2
             // for the other conditions. A value of 7.5 can give JX2 alone, while 8.5 can give
             // both. Moving JX3 out would drop the SU, SS and SNST checks from it.
             return x.SNST() > x.SNAT() && x.TU(Venus) > 7 && x.SU(Venus) > 3 && x.SU(Jupiter) > 1 &&
                    x.SS(Venus) == "DOB";
         },
         .to = channel_7, .text = "Благоприятный период для любви и брака, эротики и зачатия, помолвки и свадьбы. Сексуальность повышена."},
        {.id = "JX3", .inside = "JX2", .when = [](const Labels& x) { return x.TU(Venus) > 8; },
         .to = channel_7, .text = "Стремление к гармонии и нежности сближает партнеров. Хорошее время для связей с другими странами и иностранцами."},
        {.id = "JX4",
         .when = [](const Labels& x) { return x.TNST() > x.TNAT() && x.TU(Jupiter) > 7 && x.SK(Jupiter) > 6; },
         .to = channel_7, .text = "Совместное участие в культурных, развлекательных или религиозных мероприятиях пойдет отношениям на пользу."},
    }},
    {.point = Mars, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В СЕКСТИЛЕ С МАРСОМ"},
    {.point = Jupiter, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В СЕКСТИЛЕ С ЮПИТЕРОМ", .rows = {
        {.id = "JX5",
         .when = [](const Labels& x) {
             return x.TNST() > x.TNAT() && x.SS(Jupiter) == "DOB" && x.SCS(x.R(2)) > 5 && x.TH(Jupiter) > 1 &&
                    x.SS(Mercury) == "DOB" && x.TH(Saturn) > 1;
         },
         .to = channel_1, .text = "Продвижения, выгоды."},
        {.id = "JX6",
         .when = [](const Labels& x) {
             // JX5 wants TH(Saturn) above the fixed limit 1, whereas this row compares it with
             // TT(Saturn). At 0.8 against 0.5 this test passes and the one in JX5 fails; at 1.5
             // against 2 it is the reverse.
             return x.TNST() > x.TNAT() && x.SS(Jupiter) == "DOB" && x.SCS(Jupiter) > 1 && x.TH(Jupiter) > 1 &&
                    x.TH(Saturn) > x.TT(Saturn) && x.SS(Mercury) == "DOB";
         },
         .to = channel_1, .text = "Хороший период для открытия новых предприятий, покупок и продаж. Удачно складываются дела с администрацией, юристами, банкирами, торговцами, брокерами, врачами и влиятельными людьми."},
        {.id = "JX7",
         .when = [](const Labels& x) { return x.cs85() > 0 && x.TU(Venus) > 8 && x.NSU(Jupiter) > 9; },
         .to = channel_9, .text = "Приятные связи, новые знакомства, развлечения, пикники."},
    }},
    {.point = Saturn, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В СЕКСТИЛЕ С САТУРНОМ"},
}};

}  // namespace

void transit_pluto_sextile_texts(Session&) {}
// No point is passed to run here, unlike in the Mars house function, which names the house itself.
void transit_saturn_sextile_texts(Session& s) { kSaturn.run(s); }
void transit_jupiter_sextile_texts(Session& s) { kJupiter.run(s); }
