// The texts of the directed Venus on the natal cusps: the forecast cusp pass and the birth-minute check.
#include <cmath>

#include "core/session.h"
#include "forecast/directions/direction_frame.h"
#include "forecast/directions/direction_texts.h"
#include "reading/forecast_lines.h"

namespace {

using namespace direction_rules;
using X = const Labels&;

// clang-format off
const MemberTable kTexts{"directed_venus_to_cusp_texts", Target::DirectionSignificator,
    {
    {.point = 1, .rows = {
        {.id = "H", .to = header, .text = "  ДИРЕКЦИОННАЯ Венера В СОЕДИНЕНИИ С КУСПИДОМ I-го ДОМА "},
        {.id = "1", .when = [](X x) { return x.age() < 52 && x.TU(kVenus) > 8 && x.SU(kVenus) > x.SA(kSaturn) && x.SU(kJupiter) > 9 && x.SS(kMercury) == "DOB" && x.NS(kMercury) == "DOB" && x.SS(kMoon) == "DOB"; }, .to = channel_7, .text = "Возможен брак или подписание выгодных контрактов."},
        {.id = "2", .when = [](X x) { return x.TU(kVenus) > 9 && x.NSU(kVenus) > x.NAF(kSaturn) && x.NA(kVenus) > 85 && x.NS(kMoon) == "DOB"; }, .to = channel_7, .text = "Mногочисленные романтические, знакомства, запоминающийся любовный роман."},
        {.id = "3", .when = [](X x) { return x.TU(kVenus) > 7 && x.SK(kVenus) > 0 && ((x.NS(kJupiter) == "DOB" && x.SU(kJupiter) > x.SA(kSaturn) && x.SU(kVenus) > 7 && x.NA(kMoon) > x.NA(kSaturn) && x.NS(kMoon) == "DOB" && x.age() < 40 && x.age() > 17) || (x.SU(kVenus) > 9 && x.SS(kJupiter) == "DOB" && x.SU(kMoon) > 9 && x.SU(kSun) > x.SA(kSaturn))); }, .to = channel_7, .text = "Помолвка, бракосочетание или рождение ребёнка."},
        {.id = "4", .when = [](X x) { return x.age() < 40 && x.age() > 16 && x.TU(kVenus) > 7 && x.SK(kVenus) > x.SK(kSaturn) && x.SS(kMars) == "DOB" && x.SU(kVenus) > 8 && x.SS(kMoon) == "DOB"; }, .to = channel_7, .text = "Mногочисленные романтические знакомства или запоминающийся любовный роман."},
    }},
    {.point = 2, .heading = " ДИРЕКЦИОННАЯ Венера В СОЕДИНЕНИИ С КУСПИДОМ II-го ДОМА "},
    {.point = 3, .heading = " ДИРЕКЦИОННAЯ Венера В СОЕДИНЕНИИ С КУСПИДОМ III-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.TU(kVenus) > 8 && x.NS(kMercury) == "DOB" && x.SS(kVenus) == "DOB" && x.SU(kMercury) > 8; }, .to = channel_7, .text = "Возможны приятные небольшие поездки и легкие знакомства в них."},
        {.id = "2", .when = [](X x) { return x.SS(kVenus) == "DOB" && x.TH(kMercury) > x.TT(kSaturn) && x.age() < 15 && x.SU(kMercury) > 9; }, .to = channel_1, .text = "Pождение брата или сестры."},
        {.id = "3", .when = [](X x) { return x.SR(9) == 6 && x.SAN() != 4 && x.SAN() != x.SR(9) && x.SSU(kVenus) > 1.5 && x.SAP(kVenus) > 95 && x.SSU(x.SR(5)) > 3 && x.SK(x.SR(5)) > 7 && x.SAP(kVenus) > x.SAP(kSaturn); }, .to = channel_7, .text = "Романтическое путешествие или любовное знакомство в дороге."},
    }},
    {.point = 4, .heading = " ДИРЕКЦИОННАЯ Венера В СОЕДИНЕНИИ С КУСПИДОМ IV-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.NSU(kVenus) > 8 && x.NA(kMoon) > x.NA(kSaturn) && x.NSU(kJupiter) > x.NAF(kSaturn); }, .to = channel_7, .text = "Бракосочетание или рождение ребёнка."},
        {.id = "2", .when = [](X x) { return x.TS(kMoon) == "DOB" && x.SPS(kMoon) == "DOB" && x.TU(kSaturn) > 5 && x.TS(kJupiter) == "DOB" && x.SPS(kSaturn) == "DOB"; }, .to = channel_1, .text = "Благоприятное время для сделок с недвижимостью."},
        {.id = "3", .when = [](X x) { return x.EDS(kVenus) < 1 && x.TA(kMoon) > 5 && x.SA(x.R(4)) > 6 && x.SK(kMoon) < -2 && x.SAF(x.SR(4)) > 4.5 && x.MAL(kVenus) > 13 && x.SMS(x.SR(4)) > 0.7 && x.SAF(x.R(4)) > 7; }, .to = channel_1, .text = "Ссоры с родителями, психологический и бытовой дискомфорт в доме."},
        {.id = "4", .when = [](X x) { return x.SS(kVenus) == "POR" && x.NS(kVenus) == "POR" && x.NS(kSaturn) == "POR" && x.NS(kJupiter) == "POR"; }, .to = channel_1, .text = "Убытки (лишние траты), связанные с недвижимостью."},
    }},
    {.point = 5, .heading = "  ДИРЕКЦИОННАЯ Венера В СОЕДИНЕНИИ С КУСПИДОМ V-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 57 && x.age() > 17 && x.TU(kVenus) > 7 && x.NSU(kVenus) > 1 && x.SU(kVenus) > 3; }, .to = channel_7, .text = "Возможны мимолетные любовные увлечения, приятное времяпровождение."},
        {.id = "2", .inside = "1", .when = [](X x) { return x.SS(kJupiter) == "DOB" && x.NA(kMoon) > 75 && x.NSU(kVenus) > 7; }, .to = channel_7, .text = "Pождение ребёнка или период творческой активности, раскрытие талантов."},
        {.id = "3", .when = [](X x) { return x.age() < 57 && x.age() > 17 && x.age() < 45 && x.age() > 16 && x.SS(kVenus) == "DOB" && x.NA(kVenus) > 85 && x.NSU(kVenus) > 8 && x.NA(kMars) > x.NA(kSaturn); }, .to = channel_7, .text = "Mногочисленные любовные знакомства."},
        {.id = "4", .when = [](X x) { return x.age() < 57 && x.age() > 17 && x.life_score_children() > x.life_score_children_troubles() && x.TA(kJupiter) > 9 && x.NAF(kJupiter) > 9 && x.SA(kVenus) > 9 && x.NAF(kMoon) > 13 && x.SA(kJupiter) > 13; }, .to = channel_1, .text = "Cерьёзные ссоры с детьми, возможно уход ребёнка из дома."},
    }},
    {.point = 6, .heading = "  ДИРЕКЦИОННАЯ ВЕНЕРА В СОЕДИНЕНИИ С КУСПИДОМ VI-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.TU(kNeptune) > 5 && x.TU(kVenus) > 5 && x.TS(kVenus) == "DOB"; }, .to = channel_1, .text = "Попробуйте сделать свою работу более приятной. Займитесь эстетическими процедурами, улучшающими здоровье."},
        {.id = "2", .when = [](X x) { return x.NSU(kSaturn) > x.NAF(kJupiter) && x.SU(kJupiter) > x.SA(kSaturn); }, .to = channel_1, .text = "В этом году Вы можете найти хорошую работу или добиться определённых успехов по месту работы, благоприятное событие на работе."},
    }},
    {.point = 7, .heading = "  ДИРЕКЦИОННAЯ VEN В СОЕДИНЕНИИ С КУСПИДОМ VII-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() > 16 && x.age() < 57 && x.SSU(kVenus) > 4 && x.NSU(kMars) > 5 && x.NA(kMars) > 65 && x.TU(kMars) > 6 && x.SAP(kMars) > 65 && x.TU(kMars) > 8 && x.SAP(kVenus) > 50 && x.TU(kVenus) > 5 && x.NA(kVenus) > 80 && x.NSU(kVenus) > 2 && x.SU(kVenus) > 5 && x.TU(kMoon) > 0.7; }, .to = channel_7, .text = forecast_lines::kLoveRelations},
        {.id = "2", .when = [](X x) { return x.age() < 50 && x.age() > 17 && x.TU(kVenus) > 6 && x.LSM() > x.life_score_marriage_troubles() && x.SS(kJupiter) == "DOB" && x.NA(kVenus) > 75 && x.NSU(kMoon) > 5 && x.SU(kVenus) > 5 && x.TH(kVenus) > 1 && x.SS(kMoon) == "DOB"; }, .to = channel_7, .text = forecast_lines::kMarriageCeremony},
        {.id = "3", .when = [](X x) { return x.age() < 50 && x.age() > 17 && x.SK(kVenus) > 3 && x.TU(kVenus) > 3 && x.TU(kMoon) > x.TA(kSaturn) && x.TS(kVenus) == "DOB" && x.sex() == kFemale; }, .to = channel_7, .text = "Знакомство с партнёром (вероятнее - с любовником или будущим супругом)."},
        {.id = "4", .when = [](X x) { return x.age() < 50 && x.age() > 17 && x.SK(kVenus) > 3 && x.TU(kVenus) > 3 && x.TU(kMoon) > x.TA(kSaturn) && x.TS(kVenus) == "DOB" && x.SSU(kVenus) > 5 && x.TU(kVenus) > 8 && x.SK(kVenus) > 0 && x.LSM() > x.life_score_marriage_troubles() && x.SU(kVenus) > 6 && x.NA(kVenus) > 85; }, .to = channel_7, .text = "Помолвка, свадьба."},
    }},
    // Block VIII has a further rule whose test can never hold; its sentences are
    // not written:
    // "Стрессовые ситуации, связанные с любовными отношениями."
    // "Любовный роман, связанный с сильными переживаниями."
    {.point = 8, .heading = "  ДИРЕКЦИОННАЯ ВЕНЕРА В СОЕДИНЕНИИ С КУСПИДОМ VIII-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 45 && x.age() > 16 && x.SAN() == 4 && x.TU(kVenus) > 9 && x.SAP(kVenus) > 99 && x.NA(kMars) > 65 && x.SAP(kMars) > 65; }, .to = channel_7, .text = "Oчень страстный любовный роман, возможно, связанный с опасностью и риском."},
        {.id = "2", .inside = "1", .when = [](X x) { return x.SK(kMars) < -5 && x.SA(kMars) > 13 && x.TT(kVenus) > 8; }, .to = channel_7, .text = "'Pоковая любовь', сопряжённая с серьёзными неприятностями."},
    }},
    {.point = 9, .heading = "  ДИРЕКЦионная Венера в СОЕДИНЕНИИ С КУСПИДОМ IX-го Дома ", .rows = {
        {.id = "1", .to = channel_7, .text = "Если Вы отправитесь в это время в дальнее путешествие, то у Вас останется от него приятное впечатление и в этой поездке могут быть интересные знакомства и любовные роман."},
        {.id = "2", .when = [](X x) { return x.SU(kJupiter) > 7 && x.NSU(kVenus) > 7 && x.SS(kNeptune) == "DOB" && x.NA(kVenus) > 90; }, .to = channel_7, .text = "Эмиграция."},
        {.id = "3", .when = [](X x) { return x.age() < 25 && x.age() > 16 && x.NS(kJupiter) == "DOB"; }, .to = channel_9, .text = "Поступление в ВУЗ или получение высшего образования."},
    }},
    {.point = 10, .rows = {
        {.id = "H", .to = header, .text = "  ДИРЕКЦИОНН Венера В СОЕДИНЕНИИ С КУСПИДОМ X-го ДОМА "},
        {.id = "1", .when = [](X x) { return x.age() > 20 && x.age() < 40 && x.LSM() > 57 && x.life_score_marriage_troubles() < 71 && x.SU(kVenus) > 3 && x.SAP(kVenus) > 90 && x.SAP(x.SR(7)) > 85 && x.SK(x.SR(5)) > 5 && x.SSU(kMars) > 7 && x.SK(x.SR(7)) > 8 && x.TU(kVenus) > 0 && x.SSU(kVenus) > 5; }, .to = channel_7, .text = "Бракосочетание, помолвка, свадьба (если Вы не в браке)."},
    }},
    {.point = 11, .heading = "   ДИРЕКЦИОНН Венера В СОЕДИНЕНИИ С КУСПИДОМ XI-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.TU(kVenus) > 9 && x.age() < 58 && x.age() > 17; }, .to = channel_7, .text = "Вы можете приятно провести время в компании друзей, особенно противоположного пола."},
    }},
    {.point = 12, .heading = "   ДИРЕКЦИОНН Венера В СОЕДИНЕНИИ С КУСПИДОМ XII-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.TU(kNeptune) > 6; }, .to = channel_9, .text = "Ради красоты и здоровья постарайтесь в чем-то пожертвовать деньгами и работой, дайте себе отдых, который полезно провести на природе."},
        {.id = "2", .when = [](X x) { return x.NA(kVenus) > 99 && x.TU(kNeptune) > 7; }, .to = channel_1, .text = "Возможна тайная влюбленность."},
        {.id = "3", .when = [](X x) { return x.TA(kVenus) > 9 && x.SPS(kVenus) == "POR"; }, .to = channel_7, .text = "Pазочарование в любви, одиночество измена супруга или любимого человека."},
    }},
    },
    {
    {.point = 4, .rows = {
        {.id = "B1", .when = [](X x) { return x.arc() > 19 && x.arc() < 45 && x.LSM() > 71 && x.life_score_marriage_troubles() < 80 && std::fabs(x.EDS(kVenus)) > 7 && x.benefic_points(kVenus) > 13; }, .to = rect_age, .text = forecast_lines::kMarriageCeremony},
        {.id = "B2", .when = [](X x) { return x.arc() > 19 && x.arc() < 35 && x.NSU(kVenus) > 8 && x.NA(kMoon) > x.NA(kSaturn) && x.NSU(kJupiter) > 6; }, .to = rect_age, .text = "Pождение ребёнка."},
    }},
    },
    statist};
// clang-format on

}  // namespace

void directed_venus_to_cusp_texts(Session& s) { kTexts.run(s); }
