// The texts of the directed Moon on the natal cusps: the forecast cusp pass and the birth-minute check.
#include <cmath>

#include "core/session.h"
#include "forecast/directions/direction_frame.h"
#include "forecast/directions/direction_texts.h"
#include "reading/forecast_lines.h"

namespace {

using namespace direction_rules;
using X = const Labels&;

// clang-format off
const MemberTable kTexts{"directed_moon_to_cusp_texts", Target::DirectionSignificator,
    {
    {.point = 1, .heading = "   ДИРЕКЦИОННАЯ ЛУНA В СОЕДИНЕНИИ С КУСПИДОМ I-го ДОМА ", .rows = {
        {.id = "1", .to = channel_1, .text = "В это время Ваша жизнь может значительно измениться. Вы можете вернуться домой после разлуки или обрести собственное жилище."},
        {.id = "2", .when = [](X x) { return x.age() < 57 && x.age() > 17; }},
        {.id = "3", .inside = "2", .when = [](X x) { return ((x.SK(kVenus) > 0 && x.SU(kVenus) > 4 && x.TU(kJupiter) > 6) || (x.TU(kVenus) > 7 && x.LSM() > x.life_score_marriage_troubles() && x.NA(kJupiter) > 55)); }, .to = channel_7, .text = "Возможен брак или иное изменение состава семьи."},
        {.id = "4", .inside = "3", .when = [](X x) { return x.age() < 40 && x.age() > 19; }, .to = channel_7, .text = "Это может быть связано с рождением ребенка."},
        {.id = "5", .when = [](X x) { return x.NA(kVenus) > 99; }, .to = channel_7, .text = "Нынешний год для Вас пройдет под знаком эмоций и повышенной чувствительности."},
        {.id = "6", .to = channel_7, .text = "Возможны события, связанные с собственным домом, переменой места жительства, изменением в семье."},
        {.id = "7", .when = [](X x) { return x.age() > 19 && x.age() < 41 && x.life_score_children() > x.life_score_children_troubles() && x.NA(kJupiter) > 50 && std::fabs(x.SK(kJupiter)) > 5 && x.TU(kJupiter) > 5 && x.NK(kJupiter) > 0; }, .to = channel_7, .text = "Рождение ребенка. Изменения могут коснуться и физиологии, особенно, если Вы женщина."},
        {.id = "8", .inside = "7", .to = channel_7, .text = "В связи с этим нужно уделить внимание здоровью, экологической чистоте среды обитания, пищевым продуктам."},
        {.id = "9", .when = [](X x) { return x.TT(kSaturn) > 4 && x.SK(kSaturn) < 0 && x.SAF(kMoon) > 4 && x.SK(kMoon) < 0 && x.SAF(x.SR(6)) > 4.5 && x.TA(x.SR(6)) > 5.5 && x.MAL(kMoon) > 9 && x.SK(x.SR(6)) < 0 && x.SAF(x.R(6)) > 4 && x.SK(x.R(6)) < 0; }, .to = channel_6, .text = "Болезни."},
        {.id = "10", .when = [](X x) { return x.life_score_children() > x.life_score_children_troubles() && x.LSM() > x.life_score_marriage_troubles() && x.TH(kVenus) > 1 && x.SS(kMoon) == "DOB" && x.SS(kJupiter) == "DOB" && x.SS(kVenus) == "DOB"; }, .to = channel_7, .text = "Бракосочетание, рождение ребёнка."},
        {.id = "11", .when = [](X x) { return x.EDS(kMoon) < 0 && x.accidental_dignity_score(kMoon) < 4 && x.NS(kMoon) == "POR" && x.SPS(kMoon) == "POR" && x.TA(kNeptune) > 9; }, .to = channel_6, .text = "Психологически: капризность, непостоянство, склонность к вредным привычкам."},
    }},
    {.point = 2, .heading = "  ДИРЕКЦИОННАЯ ЛУНA В СОЕДИНЕНИИ С КУСПИДОМ II-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.NS(kMoon) == "DOB" && x.TU(kJupiter) > 8 && x.SNST() > x.SNAT() && x.NSU(kJupiter) > 8 && x.TH(kJupiter) > 1 && x.SU(kJupiter) > 7 && x.SAP(kJupiter) > 65; }, .to = channel_1, .text = "Xорошие доходы; интуиция на деньги."},
    }},
    {.point = 3, .heading = "   ДИРЕКЦИОННАЯ ЛУНA В СОЕДИНЕНИИ С КУСПИДОМ III-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() > 15 && x.age() < 20 && x.SAP(kMercury) > x.SAP(kSaturn) && x.SU(kVenus) > 4 && std::fabs(x.SK(x.SR(5))) > 3 && x.SSU(kVenus) > 6 && x.SK(kVenus) > x.SK(kSaturn) && x.SAP(kVenus) > x.SAP(kSaturn) && x.TU(kVenus) > 8 && x.SAP(kVenus) > 99; }, .to = channel_7, .text = "Знакомство с будущим партнером по браку в поездке, на транспорте, на улице или поездка с ним."},
        {.id = "2", .when = [](X x) { return x.age() < 15; }, .to = channel_1, .text = "Pождение брата или сестры."},
        {.id = "3", .to = channel_1, .text = "Некоторые небольшие поездки, чтобы посетить родственников, братьев и сестер."},
        // In the forecast pass too this line goes to rect.txt, without an age line,
        // on the arc the birth-minute check left.
        {.id = "R", .when = [](X x) { return x.arc() < 65 && x.NSU(x.R(3)) > 8 && x.benefic_points(kMercury) > 11 && x.EDS(kMercury) > 5; }, .to = rect, .text = "Поездка с родственником или к родственникам."},
    }},
    {.point = 4, .heading = "   ДИРЕКЦИОННАЯ ЛУНA В СОЕДИНЕНИИ С КУСПИДОМ IV-го ДОМА ", .rows = {
        {.id = "1", .to = channel_1, .text = "В этот момент скорее всего последуют какие-то важные изменения в семье, приход или уход кого-то из ее членов в дом (из дома), переезд на новую квартиру, получение или строительство дачи, земельного участка."},
        {.id = "2", .when = [](X x) { return x.TS(kMoon) == "POR" && x.TA(kVenus) > 7 && x.SA(kMoon) > 7 && x.TT(kSaturn) > x.TH(kJupiter) && x.NAF(kSaturn) > x.SU(kSaturn); }, .to = channel_6, .text = "Возможна эмоциональная дисгармония, следует поберечь здоровье."},
        {.id = "3", .to = channel_1, .text = "Перемена места жительства."},
        {.id = "4", .when = [](X x) { return x.SPS(kMoon) == "POR" && x.SA(kMoon) > 19; }, .to = channel_1, .text = "Эта перемена неудачная или вынужденная."},
    }},
    {.point = 5, .heading = "   ДИРЕКЦИОННАЯ ЛУНA В СОЕДИНЕНИИ С КУСПИДОМ V-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.NA(kMoon) > x.NA(kSaturn) && x.age() < 42 && x.age() > 18; }, .to = channel_7, .text = "Pождение ребёнка."},
        {.id = "2", .when = [](X x) { return x.SAP(kMoon) > x.SAP(kSaturn) && x.age() > 16 && x.age() < 57 && x.TPS(kVenus) == "DOB" && x.TPS(kSun) == "DOB"; }, .to = channel_7, .text = "период творческой активности, раскрытие талантов многочисленные любовные знакомства."},
    }},
    {.point = 6, .heading = "   ДИРЕКЦИОННАЯ ЛУНA В СОЕДИНЕНИИ С КУСПИДОМ VI-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.TPS(kSaturn) == "DOB" && x.NSU(kSaturn) > x.NAF(kJupiter) && x.SU(kJupiter) > x.SA(kSaturn); }, .to = channel_1, .text = "В этом году Вы можете найти хорошую работу или добиться определённых успехов по месту работы."},
        {.id = "2", .when = [](X x) { return x.EDS(kMoon) < 0 && x.accidental_dignity_score(kMoon) < 0 && x.NK(x.R(6)) < -3; }, .to = channel_6, .text = "Общий упадок жизненных сил."},
        {.id = "3", .inside = "2", .when = [](X x) { return x.NK(kSaturn) < -3 && x.NK(kMoon) < 0; }, .to = channel_6, .text = "Болезнь (вероятнее органов пищеварения - истечения или сильное мучение от боли в животе)."},
    }},
    {.point = 7, .heading = "   ДИРЕКЦИОННАЯ ЛУНA В СОЕДИНЕНИИ С КУСПИДОМ VII-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 57 && x.age() > 19 && x.SSU(kVenus) > x.SAF(kSaturn); }, .to = channel_7, .text = "В Вашей жизни может появиться важный партнер. Вы можете больше внимания начать уделять внешнему миру."},
        {.id = "2", .when = [](X x) { return x.SS(kSaturn) == "POR" && x.NS(kSaturn) == "POR"; }, .to = channel_1, .text = "Возрастает эмоциональная зависимость от других людей, может быть легкое недомогание."},
        {.id = "3", .when = [](X x) { return x.TU(kVenus) > 6 && x.TA(kVenus) < 5 && x.LSM() > x.life_score_marriage_troubles() && x.NSU(kVenus) > 8 && x.NA(kMars) > x.NA(kSaturn); }, .to = channel_7, .text = forecast_lines::kMarriageCeremony},
        {.id = "4", .to = channel_7, .text = "Mного врагов, ссоры с женой или любовницей."},
    }},
    {.point = 8, .heading = "   ДИРЕКЦИОННАЯ ЛУНA В СОЕДИНЕНИИ С КУСПИДОМ VIII-го ДОМА "},
    {.point = 9, .heading = "   ДИРЕКЦИОННАЯ ЛУНA В СОЕДИНЕНИИ С КУСПИДОМ IX-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.NA(kJupiter) > 70 && x.TU(kJupiter) > 8; }, .to = channel_1, .text = "Дальнее путешествие."},
    }},
    {.point = 10, .heading = "   ДИРЕКЦИОННАЯ ЛУНА В СОЕДИНЕНИИ С КУСПИДОМ X-го ДОМА "},
    {.point = 11, .heading = "   ДИРЕКЦИОННАЯ ЛУНA В СОЕДИНЕНИИ С КУСПИДОМ XI-го ДОМА "},
    {.point = 12, .heading = "   ДИРЕКЦИОННАЯ ЛУНA В СОЕДИНЕНИИ С КУСПИДОМ XII-го ДОМА "},
    },
    {
    {.point = 1, .rows = {
        {.id = "B1", .when = [](X x) { return x.alcocoden_planet() != kMoon && x.alcocoden_planet() != kSaturn && x.EDS(kSaturn) < -5 && x.NK(kSaturn) < -5 && x.EDS(kMoon) < -5 && x.accidental_dignity_score(kMoon) < 0; }, .to = rect_age, .text = "Период болезней."},
    }},
    {.point = 2, .rows = {
        {.id = "B1", .when = [](X x) { return x.EDS(kMoon) < -3 && x.NK(x.R(8)) < 1; }, .to = rect_age, .text = "Cмерть кого-либо из родственников"},
    }},
    {.point = 3, .rows = {
        {.id = "B1", .when = [](X x) { return x.NA(kMercury) > 88 && std::fabs(x.NK(x.CR(3))) > 4 && x.benefic_points(kJupiter) > 5; }, .to = age, .text = ""},
        {.id = "B2", .inside = "B1", .when = [](X x) { return x.arc() < 16; }, .to = rect, .text = "Pождение брата или сестры."},
        {.id = "B3", .inside = "B1", .to = rect, .text = "Некоторые небольшие поездки, чтобы посетить родственников, братьев и сестер или совместные с ними путешествия."},
        {.id = "B4", .when = [](X x) { return x.arc() > 15 && x.arc() < 35 && x.LSM() > x.life_score_marriage_troubles() && x.benefic_points(kVenus) > 9; }, .to = rect_age, .text = "Знакомство с будущим партнером по браку в поездке, на транспорте, на улице или поездка с ним."},
    }},
    {.point = 4, .rows = {
        {.id = "B1", .when = [](X x) { return x.arc() > 19 && x.EDS(kMoon) >= 0 && x.accidental_dignity_score(kMoon) > 5 && x.NK(x.R(4)) > 2; }, .to = rect_age, .text = "Bажные изменения в семье, приход или уход кого-то из ее членов в дом (из дома), переезд на новую квартиру, получение или строительство дачи, земельного участка."},
        {.id = "B2", .when = [](X x) { return x.NK(x.R(4)) < -4 && x.benefic_points(x.vedic_house_lord(4)) > 7 && x.NA(x.R(4)) > 66 && x.accidental_dignity_score(kMoon) < -3 && x.EDS(kMoon) < -5 && x.NAF(kMoon) > 13; }, .to = rect_age, .text = "Болезнь или смерть матери или бабушки."},
        {.id = "B3", .when = [](X x) { return std::fabs(x.NK(x.R(4))) > 2 && x.benefic_points(x.vedic_house_lord(4)) > 7 && x.NA(x.R(4)) > 85; }, .to = rect_age, .text = "Oбмен квартиры, вынужденный переезд в другой город."},
        {.id = "B4", .inside = "B3", .when = [](X x) { return ((x.AN() != x.R(4) && x.benefic_points(x.vedic_house_lord(4)) > 11) || (x.alcocoden_planet() == x.R(4) && x.MAL(x.vedic_house_lord(4)) < 2)); }, .to = rect, .text = "Успешное решение вопросов, касающихся жилья, прописки, недвижимости, собственности, наследства."},
        {.id = "B5", .inside = "B4", .when = [](X x) { return x.alcocoden_planet() == kMoon && x.NK(x.R(4)) > 2; }, .to = rect, .text = "Cущественная роль родителей во многих вопросах."},
    }},
    {.point = 8, .rows = {
        {.id = "B1", .when = [](X x) { return x.EDS(kMoon) < -5 && x.NK(x.R(8)) < 0; }, .to = rect_age, .text = "Cмерть кого-либо из родственников или близких (вероятнее женщины)"},
    }},
    {.point = 9, .rows = {
        {.id = "B1", .when = [](X x) { return x.AN() != kJupiter && x.AN() != x.R(9) && x.NSU(kJupiter) > 1.5 && x.benefic_points(kJupiter) > 7 && x.NA(kJupiter) > 60 && x.EDS(x.R(9)) > 11; }, .to = rect_age, .text = "Дальние путешествия,странствия, отдых вдали от дома или в круизе"},
    }},
    {.point = 10, .rows = {
        {.id = "B1", .when = [](X x) { return x.NA(x.R(10)) > 75 && x.EDS(kMoon) > 4; }, .to = rect_age, .text = "В это время у Вас возможны важные события как в профессиональной, так и в семейной жизни. Это может быть смена работы, переезд на новое место жительства, изменения в составе семьи. Все указанные перемены будут иметь некоторое формальное, юридическое оформление."},
        {.id = "B2", .inside = "B1", .when = [](X x) { return x.R(10) > 5 && x.NK(kSaturn) > 4 && x.EDS(kMars) > 0; }, .to = rect, .text = "Успех в своем ремесле или профессии."},
        {.id = "B3", .inside = "B1", .when = [](X x) { return x.age() > 18 && x.age() < 40 && x.TU(kVenus) > 9 && x.EDS(kMoon) > 2 && x.vedic_status_code(kVenus) == "BL"; }, .to = rect, .text = "Помолвка , бракосочетание."},
    }},
    {.point = 12, .rows = {
        {.id = "B1", .when = [](X x) { return x.MAL(kMoon) < 6 && x.NA(kJupiter) > 55 && x.NA(kMoon) > 90 && x.NSU(kMoon) > 8; }, .to = rect_age, .text = "Путешествия с матерью или дела, связанные с нею."},
    }},
    }};
// clang-format on

}  // namespace

// The points here are house numbers 1 to 12, not planets. In the first list, row 2 of cusp 1 has
// no text and serves as an age gate: age 18 passes its 17 to 57 window, but row 4, nested through
// row 3, also needs more than 19 and less than 40. In the second list, cusp 3 splits on arc: 15
// meets B2's limit of under 16 and fails B4, while 16 fails B2 and meets B4's lower bound. Under
// cusp 4, NK(R(4)) of -3 passes B3, which takes the absolute value, but can't pass B5, which needs
// more than 2.
void directed_moon_to_cusp_texts(Session& s) { kTexts.run(s); }
