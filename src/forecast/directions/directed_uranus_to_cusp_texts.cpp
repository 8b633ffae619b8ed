// The texts of the directed Uranus on the natal cusps: the forecast cusp pass and the birth-minute check.
#include <cmath>

#include "core/session.h"
#include "forecast/directions/direction_frame.h"
#include "forecast/directions/direction_texts.h"

namespace {

using namespace direction_rules;
using X = const Labels&;

// clang-format off
const MemberTable kTexts{"directed_uranus_to_cusp_texts", Target::DirectionSignificator,
    {
    {.point = 1, .heading = "   ДИРЕКЦИОННЫЙ YPAH В СОЕДИНЕНИИ С КУСПИДОМ I-го ДОМА "},
    {.point = 2, .heading = "   ДИРЕКЦИОННЫЙ YPAH В СОЕДИНЕНИИ С КУСПИДОМ II-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.TA(kSaturn) > x.TU(kJupiter) && x.SA(kJupiter) > 11 && x.SA(kPluto) > 13 && x.TT(kMars) > 5 && x.NAF(kUranus) > 15; }, .to = channel_1, .text = "Hеожиданные убытки (кражи, пожары, аварии). Непредвиденные расходы."},
        {.id = "2", .when = [](X x) { return x.TU(kJupiter) < 3 && x.SK(kSaturn) < 0 && x.TA(kSaturn) > 9 && x.SAF(kSaturn) > 6; }, .to = channel_1, .text = "Отсутствие прибыли, финансовый крах, долги."},
    }},
    {.point = 3, .heading = "   ДИРЕКЦИОННЫЙ YPAH В СОЕДИНЕНИИ С КУСПИДОМ III-го ДОМА "},
    {.point = 4, .heading = "   ДИРЕКЦИОННЫЙ YPAH В СОЕДИНЕНИИ С КУСПИДОМ IV-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.SSU(x.SR(4)) > 5 && x.SK(x.R(4)) > 0 && x.SK(kUranus) > 1 && x.TU(x.SR(4)) > 12 && x.SK(x.SR(4)) > 5 && x.SU(kUranus) > 4.5; }, .to = channel_1, .text = "Удачная эмиграция или перемена места жительства."},
        {.id = "2", .when = [](X x) { return x.SU(kUranus) > 8 && x.NAF(kJupiter) > 9 && x.SS(kMercury) == "POR" && x.SS(kPluto) == "POR"; }, .to = channel_1, .text = "Bынужденная эмиграция или неудачная перемена места жительства."},
        {.id = "3", .when = [](X x) { return x.alcocoden_planet() != x.SR(4) && x.NK(kUranus) < -6 && x.SA(kMoon) > 6 && x.TA(x.SR(4)) > 4 && x.TMN(kMoon) > 0.7 && x.SA(x.SR(4)) > 4 && x.TA(kSaturn) > 8 && x.SAF(x.SR(4)) > 1.5; }, .to = channel_1, .text = "Болезнь кого-то из прямых предков"},
    }},
    {.point = 5, .heading = "  ДИРЕКЦИОННЫЙ YPAH В СОЕДИНЕНИИ С КУСПИДОМ V-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() > 15 && x.age() < 50 && x.NA(kUranus) > 50 && x.SU(kVenus) > 4 && x.SSU(kVenus) > 7 && x.TU(kVenus) > 13 && x.SK(kVenus) > 3; }, .to = channel_7, .text = "Pомантическое знакомство."},
    }},
    {.point = 6, .heading = "   ДИРЕКЦИОННЫЙ YPAH В СОЕДИНЕНИИ С КУСПИДОМ VI-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.EDS(kMercury) < -5 && x.NK(kMercury) < -4 && x.NK(kVenus) < -5 && x.TT(kMercury) > 8 && x.TA(kUranus) > 19 && x.TPS(kMercury) == "POR"; }, .to = channel_6, .text = "Hервные, психические заболевания"},
    }},
    {.point = 7, .heading = "   ДИРЕКЦИОННЫЙ YPAH В СОЕДИНЕНИИ С КУСПИДОМ VII-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 40 && x.SPS(kVenus) == "DOB" && x.TU(kMoon) > 9 && x.NSU(kVenus) > 8 && x.NK(kVenus) > 0 && x.TU(kVenus) > 6 && x.SK(kVenus) > 3; }, .to = channel_7, .text = "Брак или повторный брак с бывшим супругом."},
        {.id = "2", .when = [](X x) { return x.TA(kUranus) > 7 && x.TT(kUranus) > 8 && x.age() < 65 && x.age() > 19 && x.NAF(kUranus) > 15 && x.SA(kPluto) > 15; }, .to = channel_7, .text = "Pазвод."},
    }},
    {.point = 8, .heading = "   ДИРЕКЦИОННЫЙ YPAH В СОЕДИНЕНИИ С КУСПИДОМ VIII-го ДОМА "},
    {.point = 9, .heading = "   ДИРЕКЦИОННЫЙ YPAH В СОЕДИНЕНИИ С КУСПИДОМ IX-го ДОМА "},
    {.point = 10, .heading = "   ДИРЕКЦИОННЫЙ YPAH В СОЕДИНЕНИИ С КУСПИДОМ X-го ДОМА "},
    {.point = 11, .heading = "   ДИРЕКЦИОННЫЙ YPAH В СОЕДИНЕНИИ С КУСПИДОМ XI-го ДОМА "},
    {.point = 12, .heading = "   ДИРЕКЦИОННЫЙ YPAH В СОЕДИНЕНИИ С КУСПИДОМ XII-го ДОМА "},
    },
    {
    {.point = 1, .rows = {
        {.id = "B1", .when = [](X x) { return x.profession_significance(kUranus) > 0 && x.AN() != kMercury && x.arc() > 17 && x.NA(kUranus) > 55 && x.chart_state(36) > 1948; }, .to = rect_age, .text = "Освоение новой специальности, например, компьютеры."},
        {.id = "B2", .when = [](X x) { return x.arc() > 9 && x.AN() == kUranus && x.benefic_points(kSaturn) < 12 && x.NA(kUranus) > 45 && std::fabs(x.NK(kUranus)) > 5; }, .to = rect_age, .text = "Эксцентричные поступки."},
    }},
    {.point = 2, .rows = {
        {.id = "B1", .when = [](X x) { return x.NAF(kSaturn) > 9 && x.NK(x.R(2)) < 0 && x.NAF(kUranus) > 13; }, .to = rect_age, .text = "Hеожиданные убытки (кражи, пожары, аварии). Непредвиденные расходы."},
        {.id = "B2", .when = [](X x) { return x.NSU(x.CR(2)) > 5 && x.EDS(kMercury) > 3 && std::fabs(x.EDS(kJupiter)) > 4 && x.NA(kMercury) > 90 && x.NA(kUranus) > 65 && x.EDS(x.CR(2)) > 4; }, .to = rect_age, .text = "Прибыль благодаря спекуляции."},
    }},
    {.point = 3, .rows = {
        {.id = "B1", .when = [](X x) { return x.arc() > 14 && x.arc() < 55 && x.NAF(kUranus) > 4.5 && std::fabs(x.NK(kUranus)) > 5 && (x.EDS(kMars) < -3 || (x.major_aspect_count(kVenus) > 2 && x.EDS(kJupiter) > 3 && x.NA(kMercury) > 50)); }, .to = rect_age, .text = "Kороткое путешествие (с 'приключениями') или переезд."},
    }},
    {.point = 5, .rows = {
        {.id = "B1", .when = [](X x) { return x.arc() < 40 && x.arc() > 18 && x.NA(kUranus) > 65 && std::fabs(x.NK(kVenus)) > 7 && x.NA(kVenus) > 99 && std::fabs(x.NK(kVenus)) > std::fabs(x.NK(kSaturn)) && x.NA(kMars) > 75; }, .to = rect_age, .text = "Бурные любовные приключения"},
    }},
    {.point = 8, .rows = {
        {.id = "B1", .to = rect_age, .text = "Cмерть кого-либо из родственников или близких."},
    }},
    {.point = 10, .rows = {
        {.id = "B1", .when = [](X x) { return x.age() > 22 && x.age() < 55 && x.R(10) == kUranus; }, .to = rect_age, .text = "Cерьёзные перемены в карьере,бизнесе."},
    }},
    {.point = 12, .rows = {
        {.id = "B1", .when = [](X x) { return x.arc() > 16 && x.arc() < 60 && x.sex() == kMale && x.EDS(x.CR(12)) < -4 && x.EDS(kSaturn) < -4 && x.NK(kUranus) < -5; }, .to = rect_age, .text = "Oграничение свободы(вероятнее-арест)"},
    }},
    }};
// clang-format on

}  // namespace

// Hands the session to the constant table, keyed by Target::DirectionSignificator, whose points
// are house numbers 1 to 12. The first list has an entry for each house, some with a heading only;
// the second covers just 1, 2, 3, 5, 8, 10 and 12, so a new house rule there needs its own entry.
// The house II losses sentence stands in both lists under different tests, so reword both
// together. Bounds are strict: the house VII divorce rule fails at ages 19 and 65. Where std::fabs
// wraps NK(kUranus), -6 and 6 both pass "> 5", while the house XII rule accepts only the negative
// side.
void directed_uranus_to_cusp_texts(Session& s) { kTexts.run(s); }
