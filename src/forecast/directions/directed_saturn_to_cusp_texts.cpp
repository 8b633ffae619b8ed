// The texts of the directed Saturn on the natal cusps: the forecast cusp pass and the birth-minute check.
#include <cmath>

#include "core/session.h"
#include "forecast/directions/direction_frame.h"
#include "forecast/directions/direction_texts.h"

namespace {

using namespace direction_rules;
using X = const Labels&;

// clang-format off
const MemberTable kTexts{"directed_saturn_to_cusp_texts", Target::DirectionSignificator,
    {
    {.point = 1, .heading = "  ДИРЕКЦИОННЫЙ CATYPH В СОЕДИНЕНИИ С КУСПИДОМ I-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.NAF(kSaturn) > x.NSU(kJupiter) && x.SA(kSaturn) > 13 && x.NA(kSaturn) > x.NA(kJupiter); }, .to = channel_1, .text = "Сейчас для Вас наступил трудный год.Придется много работать, больше, чем обычно, и во многом без вознаграждения."},
        {.id = "2", .when = [](X x) { return x.TAT() > x.TST() && x.NA(kSaturn) > 65 && x.NS(kSaturn) == "POR" && x.SA(kSaturn) > 8; }, .to = channel_1, .text = "Похудение, скелетоподобность."},
        {.id = "3", .when = [](X x) { return x.TA(kSaturn) > 13 && x.TAT() > x.TST() && x.NK(kSaturn) < 0 && x.SS(kSaturn) == "POR" && x.NS(kSaturn) == "POR" && x.TT(kSaturn) > 7 && x.SA(kSaturn) > 6; }, .to = channel_1, .text = "Отсутствие понимания Вас, мрачность, пессимизм, мизантропия, замкнутость."},
        {.id = "3.1, nested in 3", .when = [](X x) { return x.TAT() > x.TST() && x.NS(kSaturn) == "POR" && x.SA(kSaturn) > 8 && x.SS(kMoon) == "POR"; }, .to = channel_9, .text = "Эгоцентризм, одиночество в толпе, знакомые не узнают. Этот период надо использовать для укрепления своего Я, своего потенциала."},
    }},
    {.point = 2, .heading = "  ДИРЕКЦИОННЫЙ CATYPH В СОЕДИНЕНИИ С КУСПИДОМ II-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.TA(kSaturn) > x.TU(kJupiter); }, .to = channel_1, .text = "Убытки (или отсутствие прибыли), финансовый крах, долги."},
    }},
    {.point = 3, .heading = "  ДИРЕКЦИОННЫЙ CATYPH В СОЕДИНЕНИИ С КУСПИДОМ III-го ДОМА "},
    {.point = 4, .heading = "  ДИРЕКЦИОННЫЙ CATYPH В СОЕДИНЕНИИ С КУСПИДОМ IV-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.NA(kSaturn) > 75 && x.SSU(x.SR(4)) > 2 && x.TU(x.SR(4)) > 13 && std::fabs(x.NK(kSaturn)) > 2 && x.TU(kSaturn) > 8 && x.SSU(kSaturn) > 1.5; }, .to = channel_1, .text = "Cтроительство жилья."},
        {.id = "2", .when = [](X x) { return x.SAP(x.SR(4)) > 85 && x.SA(kSaturn) > 9 && x.TA(x.SR(4)) > 6.5 && x.TT(kSaturn) > 2.5 && x.SAF(x.SR(4)) > 4; }, .to = channel_1, .text = "Проблемы с недвижимостью (аварии, затяжной ремонт и т. п.)."},
        {.id = "3", .when = [](X x) { return x.TAT() > x.TST() && x.SS(x.R(4)) == "POR" && x.SS(kSaturn) == "POR" && x.NS(kSaturn) == "POR" && x.SS(kMoon) == "POR" && x.TT(kSaturn) > 3; }, .to = channel_1, .text = "Отношения с родителями очень напряженные."},
        {.id = "4", .when = [](X x) { return x.TA(kPluto) > 18 && x.TAT() > x.TST() && x.SS(x.R(4)) == "POR" && x.SS(kSaturn) == "POR" && x.NS(kSaturn) == "POR" && x.SS(kPluto) == "POR" && x.TT(kSaturn) > 4; }, .to = channel_1, .text = "Разрушение дома, падения, обвалы или уход из родительского дома."},
        {.id = "5", .when = [](X x) { return x.SAP(x.SR(4)) > 85 && x.SSU(x.SR(4)) > 2.4 && x.SAF(x.SR(4)) < 5 && x.SAP(kSaturn) > 90 && x.TU(kSaturn) > 8 && x.TA(kSaturn) < 3; }, .to = channel_1, .text = "Завершение ремонта или строительства жилья."},
    }},
    {.point = 5, .heading = "   ДИРЕКЦИОННЫЙ CATYPH В СОЕДИНЕНИИ С КУСПИДОМ V-го ДОМА"},
    {.point = 6, .heading = "   ДИРЕКЦИОННЫЙ CATYPH В СОЕДИНЕНИИ С КУСПИДОМ VI-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.SK(kMoon) < -5 && x.TA(kSaturn) > 19 && x.TT(kMercury) > 2 && x.SA(kSaturn) > 7 && x.TT(kSaturn) > 2 && x.NAF(kSaturn) > 15 && x.TT(kUranus) > 1; }, .to = channel_6, .text = "Возможны болезнь, операция."},
    }},
    {.point = 7, .heading = "   ДИРЕКЦИОННЫЙ CATYPH В СОЕДИНЕНИИ С КУСПИДОМ VII-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.TS(kMoon) == "POR" && x.TT(kMars) > x.TH(kMoon) && x.TA(kVenus) > 13 && x.TA(kUranus) > 15; }, .to = channel_7, .text = "Cерьёзная ссора с супругом."},
        {.id = "2", .when = [](X x) { return x.TU(kVenus) > 9 && x.TH(kVenus) > 1 && x.in_natal_house(kSaturn, 7) && x.TST() > x.TAT() && x.SS(kSaturn) == "DOB" && x.SU(kSaturn) > 7 && x.SS(x.R(7)) == "DOB" && x.SU(x.R(7)) > 5 && x.SS(kVenus) == "DOB"; }, .to = channel_7, .text = "Начало прочному брачному сожительству, оно продлится 30 лет."},
        {.id = "3", .when = [](X x) { return ((x.solar_natal_separation(kVenus, kSaturn) > 57 && x.solar_natal_separation(kVenus, kSaturn) < 63) || (x.solar_natal_separation(kVenus, kSaturn) > 117 && x.solar_natal_separation(kVenus, kSaturn) < 123) || (x.solar_natal_separation(kVenus, kSaturn) < 3 && x.SS(kSaturn) == "DOB" && x.NS(kVenus) == "DOB" && x.SS(kVenus) == "DOB" && x.NK(kVenus) > x.NK(kSaturn))) && x.age() < 50 && x.age() > 18 && x.SU(kVenus) > 7 && x.NS(kMoon) == "POR"; }, .to = channel_7, .text = "Брак с более пожилым, установившимся человеком."},
    }},
    {.point = 8, .heading = "   ДИРЕКЦИОННЫЙ CATYPH В СОЕДИНЕНИИ С КУСПИДОМ VIII-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.SK(x.R(7)) < -1 && x.SK(x.R(8)) < -1 && x.SAF(x.R(8)) > 5 && x.SK(kPluto) < 1 && x.TA(kVenus) > x.SSU(kMars) && x.TA(kMars) > 4 && x.SAF(kPluto) > 3 && x.TT(kVenus) > 0.7 && x.element_of_sign(x.saturn_sign()) == 3 && x.SA(kMars) > 0.4 && x.TT(kMars) > 0.5 && x.TT(kPluto) > 1; }, .to = channel_1, .text = "Конфликты, ссоры, выяснение отношений и т.п."},
        {.id = "1.1, nested in 1", .when = [](X x) { return x.TT(kSaturn) > 7 && x.AN() == kSaturn; }, .to = channel_1, .text = "Падение с высоты."},
    }},
    {.point = 9, .heading = "  ДИРЕКЦИОННЫЙ CATYPH В СОЕДИНЕНИИ С КУСПИДОМ IX-го ДОМА "},
    {.point = 10, .heading = "  ДИРЕКЦИОННЫЙ CATYPH В СОЕДИНЕНИИ С КУСПИДОМ X-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.TT(kPluto) > 9 && x.SA(kSaturn) > 13 && x.TT(kJupiter) > 5 && x.SA(x.R(10)) > 5; }, .to = channel_7, .text = "Удары судьбы, беспокойство, потери и борьба за существование, что будет затрагивать в основном личные сферы."},
    }},
    {.point = 11, .heading = "  ДИРЕКЦИОННЫЙ CATYPH В СОЕДИНЕНИИ С КУСПИДОМ XI-го ДОМА "},
    {.point = 12, .heading = "   ДИРЕКЦИОННЫЙ CATYPH В СОЕДИНЕНИИ С КУСПИДОМ XII-го ДОМА "},
    },
    {
    {.point = 1, .rows = {
        {.id = "B1", .when = [](X x) { return x.NK(x.R(4)) < 0 && x.NK(x.R(1)) < 0 && x.EDS(kSaturn) < -5; }, .to = rect_age, .text = "Возможны напряженные ситуации в семье и на работе."},
    }},
    {.point = 2, .rows = {
        {.id = "B1", .when = [](X x) { return x.NK(x.R(2)) < -4 && x.NAF(kSaturn) > 13 && x.EDS(kSaturn) < -6; }, .to = rect_age, .text = "Убытки (или отсутствие прибыли), финансовый крах, долги."},
    }},
    {.point = 3, .rows = {
        {.id = "B1", .when = [](X x) { return x.vedic_status_code(kMercury) != "BL" && x.NK(x.R(3)) < -3 && x.EDS(kMercury) < -5 && x.NAF(x.R(3)) > 9; }, .to = rect_age, .text = "Связи с ближайшими родственниками рушатся, они становятся врагами."},
        {.id = "B2", .when = [](X x) { return x.arc() > 7 && x.EDS(kSaturn) < -5; }, .to = rect_age, .text = "Cмерть(похороны)соседа."},
    }},
    {.point = 4, .rows = {
        {.id = "B1", .when = [](X x) { return x.EDS(kMoon) < 0 && x.EDS(kSaturn) < -3 && x.NK(x.R(4)) < -3 && x.NAF(x.R(4)) > 7 && x.vedic_status_code(kSaturn) != "BL" && x.NS(kSaturn) == "POR" && x.vedic_status_code(kMoon) != "BL"; }, .to = rect_age, .text = "Отношения с родителями очень напряженные."},
        {.id = "B2", .when = [](X x) { return x.arc() > 19 && x.arc() < 60 && x.NA(kSaturn) > 75 && x.NSU(x.R(4)) > 8 && x.NSU(kSaturn) > 8 && x.NK(x.R(4)) > 5; }, .to = rect_age, .text = "Cтроительство жилья."},
        {.id = "B3", .when = [](X x) { return x.EDS(kSaturn) < -6; }, .to = rect_age, .text = "Болезнь или смерть кого-то из прямых предков или близких."},
        {.id = "B3.1, nested in B3", .when = [](X x) { return x.arc() > 16 && x.NK(x.R(4)) < -3; }, .to = rect, .text = "Проблемы с недвижимостью(аварии,разрушения)."},
    }},
    {.point = 5, .rows = {
        {.id = "B1", .when = [](X x) { return x.life_score_children() > 50 && x.arc() > 30 && x.vedic_house_sign(5) != x.sidereal_sign_saturn() && x.life_score_children() > x.life_score_children_troubles() && x.EDS(kSaturn) < -5 && x.MAL(kSaturn) > 13; }, .to = rect_age, .text = "Болезнь ребёнка."},
    }},
    {.point = 6, .rows = {
        {.id = "B1", .when = [](X x) { return x.MAL(kMoon) > 9 && x.NAF(kSaturn) > 13 && x.EDS(kSaturn) < -7 && x.EDS(kMoon) < -3; }, .to = rect_age, .text = "Tяжёлая болезнь, госпитализация."},
    }},
    {.point = 7, .rows = {
        {.id = "B1", .when = [](X x) { return x.arc() > 19 && x.arc() < 60 && x.LSM() > x.life_score_marriage_troubles() && x.NA(kSaturn) > 70 && x.benefic_points(kVenus) > 7; }, .to = rect_age, .text = "Бракосочетание с человеком(старшим по возрасту)."},
    }},
    {.point = 8, .rows = {
        {.id = "B1", .to = rect_age, .text = "Cмерть кого-то из родственников или близких."},
    }},
    {.point = 9, .rows = {
        {.id = "B1", .when = [](X x) { return x.arc() > 9 && x.NAF(x.R(9)) > 9 && x.EDS(kSaturn) < -4 && x.NK(x.R(9)) < 0; }, .to = rect_age, .text = "Hеприятности в дороге."},
        {.id = "B2", .when = [](X x) { return x.arc() > 55 && x.vedic_house_sign(9) != x.sidereal_sign_saturn() && x.life_score_children() > x.life_score_children_troubles() && x.EDS(kSaturn) < -5 && x.MAL(kSaturn) > 13; }, .to = rect_age, .text = "Болезнь внука."},
    }},
    {.point = 10, .rows = {
        {.id = "B1", .when = [](X x) { return x.arc() > 25 && x.arc() < 60 && x.EDS(kSaturn) < -5; }, .to = rect_age, .text = "Hеудачи в карьере."},
    }},
    {.point = 11, .rows = {
        {.id = "B1", .when = [](X x) { return x.arc() > 9 && x.EDS(kSaturn) < -6; }, .to = rect_age, .text = "Cмерть среди друзей."},
    }},
    {.point = 12, .rows = {
        {.id = "B1", .when = [](X x) { return x.arc() > 18 && x.NK(x.R(12)) < 0 && x.MAL(kSaturn) > 19; }, .to = rect_age, .text = "Hасилие, шантаж,травля со стороны тайных врагов,ограничение свободы (арест)."},
    }},
    }};
// clang-format on

}  // namespace

// The table's gates read everything through the const Labels reference and capture nothing, so a
// run depends only on the session passed in. Numeric limits are strict: a rule with arc over 19
// and under 60 rejects both 19 and 60. In the age-gap marriage rule of point 7, the outer age,
// SU(kVenus) and NS(kMoon) tests bind all three separation windows. A separation of 60 or 120
// satisfies the window part alone, 90 fails it, and 2 also needs three "DOB" states and NK(kVenus)
// above NK(kSaturn). Points 3, 5, 9, 11 and 12 have only a heading in the first list.
void directed_saturn_to_cusp_texts(Session& s) { kTexts.run(s); }
