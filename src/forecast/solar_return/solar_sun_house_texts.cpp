// The solar Sun in the houses of the solar chart: a case per house.
#include "forecast/solar_return/solar_return_rules.h"

#include <cmath>

#include "reading/forecast_lines.h"

namespace {

using namespace forecast_rules;
using namespace solar_return_rules;

// clang-format off
const PointTable kSunInHouse{"sun_in_solar_house_texts", {
    {.point = 1, .heading = "   СОЛНЦЕ В I ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Each comparison is strict and all must hold together, so a value sitting on its
             // threshold blocks the row: SAP(kSun) of 80 fails and 81 passes.
             return x.SSU(kSun) > 7 && x.SAP(kMercury) > 70 && x.TA(kSun) > 8 && x.NA(kSun) > 80 && x.SAP(kSun) > 80;
         },
         .to = sol_9, .text = "Очень важный год. Обычно человек говорит об этом периоде как о поворотном пункте, начале нового жизненного цикла."},
    }},
    {.point = 2, .heading = "   СОЛНЦЕ ВО II ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) { return x.SAP(kSun) > 60; },
         .to = sol_2, .text = "Проблемы заработка и трат становятся в этом году очень актуальными."},
    }},
    {.point = 3, .heading = "   СОЛНЦЕ В III ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) { return x.NA(kSun) > 75 && x.NS(kVenus) == "DOB" && x.NK(kPluto) > 3; },
         .to = sol_9, .text = "Значительно возрастает роль общения, может смениться приятельское окружение."},
    }},
    {.point = 4, .heading = "  СОЛНЦЕ В IV ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Taking abs of SK(kSaturn) lets both directions count: -6 and 6 pass, while -5 and 5
             // fail. The earth total must beat the fire total outright, since a tie fails.
             return x.age() > 19 && x.TU(kSaturn) > 5 && std::abs(x.SK(kSaturn)) > 5 && x.NA(x.R(4)) > 65 &&
                    x.solar_earth_total() > x.solar_fire_total();
         },
         .to = sol_1, .text = "Имущественные вопросы, необходимость решить назревшие проблемы с недвижимостью, имуществом и земельными участками."},
    }},
    {.point = 5, .heading = "   СОЛНЦЕ В V ДОМЕ СОЛЯРА"},
    {.point = 6, .heading = "   СОЛНЦЕ В VI ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Saturn has to read "POR" from both TS and NS, the Sun from NS only. NK(kSun) of -1
             // is still too high.
             return x.NK(kSun) < -1 && x.TS(kSaturn) == "POR" && x.NAF(kSaturn) > 8 && x.NS(kSun) == "POR" &&
                    x.NS(kSaturn) == "POR";
         },
         .to = sol_1, .text = "Зависимость, подчиненное положение."},
    }},
    {.point = 7, .heading = "   СОЛНЦЕ В VII ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // The sign of cosmic_status is dropped, so -7 counts like 7. Venus has no fixed NA
             // floor and only has to beat Saturn: 40 against 30 is enough.
             return std::abs(x.cosmic_status(x.R(7))) > 6 && x.NA(kVenus) > x.NA(kSaturn) && x.NA(kJupiter) > 55 &&
                    x.TU(kVenus) > 6;
         },
         .to = sol_7, .text = "Bажность общественной жизни и партнерства в этом году."},
        {.id = "2",
         .when = [](const Labels& x) { return x.LSM() > x.life_score_marriage_troubles() && x.age() > 17; }},
        {.id = "2.1", .inside = "2",
         .when = [](const Labels& x) {
             // No age test appears here because row 2, named in .inside, already carries the one
             // above 17.
             return std::abs(x.cosmic_status(x.R(7))) > 7 && x.NA(kVenus) > 70 && x.NA(kSun) > 60;
         },
         .to = sol_7, .text = "Большое значение имeют дела супруга или компаньона."},
        {.id = "2.2", .inside = "2",
         .when = [](const Labels& x) {
             // Stricter than 2.1 on the same readings: a cosmic_status of -10 clears both rows, -8
             // clears only 2.1. Whatever passes here therefore meets the condition of 2.1 as well.
             return x.age() < 57 && std::abs(x.NK(x.R(7))) > 4 && x.TA(kMoon) > 1 &&
                    std::abs(x.cosmic_status(x.R(7))) > 9 && x.NA(kVenus) > 70 && x.NA(kSun) > 60 && x.TA(kVenus) > 8;
         },
         .to = sol_7, .text = "Подчеркнуты проблемы брака."},
        {.id = "2.3", .inside = "2",
         .when = [](const Labels& x) {
             // Unlike 2.1 and 2.2, this row keeps the sign of cosmic_status, so -10 fails here and
             // so does 0.
             return x.age() < 57 && x.TA(kVenus) > 9 && x.cosmic_status(x.R(7)) > 0 && x.NAF(kUranus) > 7 &&
                    x.NA(kSun) > 50 && x.NAF(kVenus) > 8 && x.SS(kMoon) == "POR";
         },
         .to = sol_7, .text = "Начало бракоразводного процесса или ссоры в семье."},
        {.id = "2.4", .inside = "2",
         .when = [](const Labels& x) {
             // The outer parentheses make the age limits, 20 to 44 in whole years, apply to both
             // alternatives. With TU(kVenus) at 5 only the first can match, because the second
             // needs more than 8; the first in turn demands TA(kVenus) below 2.
             return x.age() < 45 && x.age() > 19 && ((x.SS(kVenus) == "DOB" && x.TU(kVenus) > 3 && x.NSU(kVenus) > 7 &&
                    x.SAP(kVenus) > 65 && x.TA(kVenus) < 2) || (x.TU(kVenus) > 8 && x.SAP(x.R(7)) > 65 && x.NSU(kVenus) > 8 &&
                    x.NA(kSun) > 70 && x.NAF(kVenus) < 4 && x.SS(kMoon) == "DOB" && x.NA(kMars) > x.NA(kSaturn)));
         },
         .to = sol_7, .text = "Год вступления в брак для холостых людей, особенно мужчин."},
        {.id = "3",
         .when = [](const Labels& x) {
             // Mars is measured against Saturn, not against a fixed number: NA of 50 against 49
             // passes, equal values fail. Age is limited from above only.
             return x.age() < 60 && std::abs(x.cosmic_status(x.R(7))) > 5 && x.NA(kSun) > 70 &&
                    x.NA(kMars) > x.NA(kSaturn);
         },
         .to = sol_7, .text = "Вмешательство в дела партнеров по бизнесу, интерес к их проблемам."},
        {.id = "4",
         .when = [](const Labels& x) {
             // Age plays no part in this row, unlike rows 3 and 5 around it. The NA floors are
             // high: the Sun at 99 still fails.
             return x.TU(kJupiter) > 8 && x.SU(kJupiter) > 2 && x.SPS(kJupiter) == "DOB" && x.NA(kVenus) > 85 &&
                    x.NA(kSun) > 99;
         },
         .to = sol_9, .text = "Карьера, популярность благодаря своим произведениям, творческой активности."},
        {.id = "5",
         .when = [](const Labels& x) {
             // Only Mars is taken by magnitude: SK(kMars) of -4 passes, whereas SK(kPluto) must
             // really be above 4, so -5 fails.
             return std::abs(x.SK(kMars)) > 3 && x.SK(kPluto) > 4 && x.age() < 60 && x.SAP(x.R(7)) > 65 &&
                    x.NA(kSun) > 70 && x.SS(kPluto) == "DOB";
         },
         .to = sol_9, .text = "Возрастает способность воздействовать на других людей, диктовать свои условия и отстаивать свои интересы."},
        {.id = "6",
         .when = [](const Labels& x) {
             // The age limit belongs to the second alternative alone, so at 70 the row can match
             // only through the first. NAF(kSun) has a fractional floor: 4.5 fails, 5 passes.
             return (x.SPS(kSun) == "POR" && x.TT(kPluto) > 4 && x.TA(kMars) > 16 && x.SS(kMars) == "POR") ||
                    (x.age() < 58 && x.NAF(x.R(7)) > 5 && x.NAF(kSun) > 4.5 && x.NS(kMars) == "POR" && x.SS(kPluto) == "POR");
         },
         .to = sol_7, .text = "Mогущество Ваших врагов, кризис в отношениях с партнерами, множество конфликтов."},
        {.id = "7",
         .when = [](const Labels& x) {
             // The two Uranus readings are added, so one can make up for the other: 7 and 2 give 9
             // and pass, 4 and 4 give 8 and fail.
             return std::abs(x.SK(kVenus)) > 3 && x.age() < 58 && x.age() > 17 && x.SU(kUranus) + x.SA(kUranus) > 8 &&
                    x.SAP(kVenus) > 65 && x.SAP(x.R(7)) > 75;
         },
         .to = sol_7, .text = "Прояснение положения в браке или отношений с товарищами и коллегами."},
        {.id = "8",
         .when = [](const Labels& x) { return x.age() < 57 && x.NSU(kVenus) > 8; }},
        {.id = "8.1", .inside = "8",
         .to = sol_7, .text = "Cильные взаимоотношения являются центром внимания."},
        {.id = "8.2", .inside = "8",
         .when = [](const Labels& x) { return x.TU(kVenus) > 8; },
         .to = sol_7, .text = "Узы, окрепшие в течение этого года, могут стать эмоциональной опорой в следующем году."},
    }},
    {.point = 8, .heading = "  СОЛНЦЕ В VIII ДОМЕ СОЛЯРА"},
    {.point = 9, .heading = "  СОЛНЦЕ В IX ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // The bar for TU(kJupiter) moves with TA(kSaturn): 6 passes against 5 but not against
             // 6. NK of the R(9) point must be positive, while its cosmic_status may lie beyond 8
             // in either direction.
             return x.TU(kJupiter) > x.TA(kSaturn) && x.SK(kJupiter) > 5 && x.NK(x.R(9)) > 0 && x.NA(x.R(9)) > 55 &&
                    x.NS(kJupiter) == "DOB" && std::abs(x.cosmic_status(x.R(9))) > 8 && x.NK(kJupiter) > 5;
         },
         .to = sol_1, .text = "Важное дело или событие за рубежом, связанное с иностранными гражданами или фирмами."},
    }},
    {.point = 10, .heading = "  СОЛНЦЕ В X ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) { return (x.SK(kJupiter) > 3 && x.SAP(kSun) > 65) || x.NS(kJupiter) == "DOB"; },
         .to = sol_1, .text = "Этот год Вы запомните как очень важный для себя."},
    }},
    {.point = 11, .heading = "  СОЛНЦЕ В XI ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // STS(kJupiter) is the one reading held down, below 2; the other numbers are floors.
             // NSU(kJupiter) has to exceed NAF of the R(11) point, so 6 against 6 fails.
             return x.TST() > 140 && x.STS(kJupiter) < 2 && x.NK(x.R(11)) > 0 && x.TS(kJupiter) == "DOB" &&
                    x.NK(kJupiter) > 2 && x.NSU(kJupiter) > x.NAF(x.R(11)) && x.SS(kSun) == "DOB";
         },
         .to = sol_1, .text = "Сбываются самые смелые мечты. Планы осуществляются, Вы находите помощь друзей и единомышленников."},
    }},
    {.point = 12, .heading = "  СОЛНЦЕ В XII ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // In the first alternative Saturn must beat both Venus and 90: SAP of 95 passes
             // against 80 and fails against 96. The second ignores SAP and needs SK(kSaturn) below
             // zero, with 0 not enough.
             return (x.TT(kSaturn) > 2 && x.SAP(kSaturn) > x.SAP(kVenus) && x.SAP(kSaturn) > 90) || (x.TU(kUranus) > 6 &&
                    x.SK(kSaturn) < 0 && x.TA(kSaturn) > 0);
         },
         .to = sol_9, .text = "Уединенная жизнь, сокрытие своих намерений и интересов, любая скрытая деятельность."},
    }},
}};
// clang-format on

}  // namespace

// The house number from solar_house is the key into the table, whose .point values run from 1 to
// 12 and have to keep the same numbering. Houses 5 and 8 have a heading but no rows.
void sun_in_solar_house_texts(Session& s) { kSunInHouse.run(s, solar_house(s)); }
