// The texts of the directed Jupiter on the natal cusps: the forecast cusp pass and the birth-minute check.
#include <cmath>

#include "core/session.h"
#include "forecast/directions/direction_frame.h"
#include "forecast/directions/direction_texts.h"
#include "reading/forecast_lines.h"

namespace {

using namespace direction_rules;
using X = const Labels&;

// clang-format off
const MemberTable kTexts{"directed_jupiter_to_cusp_texts", Target::DirectionSignificator,
    {
    {.point = 1, .heading = "  ДИРЕКЦИОННЫЙ ЮПИТЕР В СОЕДИНЕНИИ С КУСПИДОМ I-го ДОМА ", .rows = {
        // Rows 1 to 8 only at an age between 15 and 57.
        {.id = "G", .when = [](X x) { return x.age() > 15 && x.age() < 57; }},
        {.id = "1", .inside = "G", .when = [](X x) { return x.sex() == kFemale && std::fabs(x.SK(x.SR(5))) > 4 && x.SPS(kJupiter) == "DOB" && x.TPS(kMoon) == "DOB" && x.SK(kJupiter) > 1 && x.life_score_children() > 52 && x.life_score_children_troubles() < 73 && x.age() > 18 && x.age() < 37 && x.TU(kJupiter) > 6 && x.TPS(x.SR(5)) == "DOB"; }, .to = channel_1, .text = "Pождение ребёнка."},
        {.id = "2", .inside = "G", .when = [](X x) { return x.NK(kPluto) > 5 && x.SS(kPluto) == "DOB" && x.SU(kJupiter) > x.SA(kSaturn) && x.SK(kJupiter) > 3 && x.SS(kVenus) == "DOB" && x.SS(kSaturn) == "DOB"; }, .to = channel_9, .text = "Нынешний год может быть для Вас очень удачным. Предоставляются отличные возможности для профессионального роста в науке, искусстве, бизнесе или политике и общественной деятельности. Сейчас внешние обстоятельства и другие люди будут в основном помогать Вам. Но не рассчитывайте, что они все сделают за Вас."},
        {.id = "3", .inside = "G", .when = [](X x) { return x.TU(kJupiter) > 6 && x.NSU(kJupiter) > 6 && x.NSU(x.R(9)) > 6; }, .to = channel_1, .text = "Вероятны дальние путешествия."},
        {.id = "4", .inside = "G", .when = [](X x) { return x.LSM() < 57 && x.life_score_marriage_troubles() < 71 && x.SK(kMoon) > 6 && x.SAP(kMoon) > 85 && x.SPS(kMoon) == "DOB" && x.SPS(kVenus) == "DOB" && x.SK(x.SR(7)) > 8 && x.SSU(x.SR(5)) > 4 && std::fabs(x.SK(kVenus)) > 3.5 && x.SSU(x.SR(7)) > 5.5 && x.SSU(kVenus) > 5; }, .to = channel_7, .text = forecast_lines::kMarriageCeremony},
        {.id = "5", .inside = "G", .when = [](X x) { return x.TT(kSun) > 6 && x.TT(kMars) > 4 && x.TAT() > x.TST() && x.SA(kJupiter) > 9 && x.SS(kUranus) == "POR" && x.SS(kPluto) == "POR" && x.SA(kVenus) > 8; }, .to = channel_6, .text = "Прилив крови к голове, опасность апоплексического удара."},
        {.id = "6", .inside = "G", .when = [](X x) { return x.TU(kJupiter) > 8 && x.NA(kJupiter) > 70 && x.TAT() > x.TST() && x.SA(kJupiter) > 8 && x.SS(kVenus) == "DOB" && x.SS(kJupiter) == "DOB"; }, .to = channel_1, .text = "Удачный период в жизни."},
        {.id = "7", .inside = "G", .when = [](X x) { return x.TU(kJupiter) > x.TA(kSaturn) && x.SS(kJupiter) == "DOB" && x.SS(kMercury) == "DOB" && x.SS(kMars) == "DOB"; }, .to = channel_1, .text = "Дела улучшаются."},
        {.id = "8", .inside = "G", .when = [](X x) { return x.AN() != kSaturn && x.SU(kJupiter) > 5 && x.TH(kJupiter) > 2 && x.NA(kJupiter) > 65 && x.SK(kJupiter) > 1 && x.SS(kSaturn) == "DOB"; }, .to = channel_1, .text = "Если Ваша профессия является Вашим призванием, а не средством для зарабатывания денег, то этот период, будет для Вас благоприятным и принесет Вам социальный подъем и продвижение по службе."},
    }},
    {.point = 2, .heading = "   ДИРЕКЦИОННЫЙ ЮПИТЕР В СОЕДИНЕНИИ С КУСПИДОМ II-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.TU(kJupiter) > 8 && x.TPS(kJupiter) == "DOB" && x.NSU(kJupiter) > 8 && x.SK(kJupiter) > 0 && x.TPS(kSaturn) == "DOB"; }, .to = channel_1, .text = "Крупная прибыль, финансовый успех. Mожет получить должность на фирме или в банке."},
        {.id = "2", .when = [](X x) { return x.TST() > x.TAT() && x.SU(kJupiter) > 8 && x.SS(kVenus) == "DOB" && x.SS(kJupiter) == "DOB" && x.SU(x.R(2)) > 7; }, .to = channel_1, .text = "Улучшение материального положения."},
    }},
    {.point = 3, .heading = "  Дирекционный Юпитер в соед с Куспидом III дома ", .rows = {
        {.id = "1", .when = [](X x) { return std::fabs(x.NK(kMercury)) > 4 && x.SAP(x.R(3)) > 75; }, .to = channel_1, .text = "Перемена места жительства."},
        {.id = "2", .when = [](X x) { return x.EDS(kJupiter) < -7 && x.SS(kJupiter) == "POR" && x.NS(kJupiter) == "POR" && x.SS(kMars) == "POR" && x.NS(kMars) == "POR" && x.SS(kMercury) == "POR" && x.SA(x.R(3)) > 7; }, .to = channel_1, .text = "Напряженные взаимоотношения с родственниками, соседями, склоки."},
    }},
    {.point = 4, .heading = "  ДИРЕКЦИОННЫЙ ЮПИТЕР В СОЕДИНЕНИИ С КУСПИДОМ IV-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.SS(kJupiter) == "DOB" && x.TT(kJupiter) < 4 && x.TU(kJupiter) > 6; }, .to = channel_1, .text = "Удачный переезд или приобретение жилья, удачные операции с недвижимостью."},
        {.id = "2", .when = [](X x) { return x.SS(x.R(4)) == "DOB" && x.SS(kJupiter) == "DOB" && x.NS(kJupiter) == "POR" && x.SS(kMercury) == "DOB" && x.SA(x.R(4)) > 5; }, .to = channel_7, .text = "Усовершенствование, расширение дома, покупка земельного участка, переезд, дом превращается в гнездо, в нем `всего много`, домашние Bac любят."},
    }},
    {.point = 5, .heading = "  ДИРЕКЦИОННЫЙ ЮПИТЕР В СОЕДИНЕНИИ С КУСПИДОМ V-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() > 18 && x.age() < 37 && x.TU(kJupiter) > 4.4 && x.TS(kMoon) == "DOB" && ((x.life_score_children() > 59 && x.life_score_children_troubles() < 72 && x.benefic_points(x.vedic_house_lord(5)) > 8 && x.SK(x.R(5)) > 5 && x.SU(x.SR(5)) > 2 && std::fabs(x.SK(x.SR(5))) > 4 && x.SSU(x.R(5)) > 3 && x.SAP(x.SR(5)) > 50) || (x.SPS(kMoon) == "DOB" && x.SK(kJupiter) > 4 && x.TS(kVenus) == "DOB" && x.life_score_children() > x.life_score_children_troubles())); }, .to = channel_1, .text = "Pождение ребёнка."},
        {.id = "2", .when = [](X x) { return x.sex() == kFemale && x.life_score_children() > x.life_score_children_troubles() && x.age() < 35 && x.TU(kJupiter) > 5 && x.TST() > x.TAT() && x.SS(kJupiter) == "DOB" && x.NS(kJupiter) == "DOB" && x.SS(kSun) == "DOB" && x.SU(kMars) > 3 && x.SS(kVenus) == "DOB"; }, .to = channel_7, .text = "Возможно зачатие ребенка."},
    }},
    {.point = 6, .heading = "  ДИРЕКЦИОННЫЙ ЮПИТЕР В СОЕДИНЕНИИ С КУСПИДОМ VI-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.TST() < x.TAT() && x.EDS(kJupiter) < -5 && x.SS(kJupiter) == "POR" && x.NS(kJupiter) == "POR" && x.SS(kSun) == "POR" && x.SA(kSaturn) > 5 && x.SS(kMercury) == "POR" && x.SA(kJupiter) > 7; }, .to = channel_1, .text = "Начальство будет на Вас`давить, коллектив будет против Вас."},
        {.id = "2", .when = [](X x) { return x.TST() < x.TAT() && x.EDS(kJupiter) < -5 && x.SS(kJupiter) == "POR" && x.NS(kJupiter) == "POR" && x.SS(kMercury) == "POR" && x.SA(kMercury) > 5 && x.SA(kJupiter) > 5; }, .to = channel_1, .text = "Метания, переход на другую работу, неустройство, озабоченность подчиненным положением."},
        {.id = "3", .when = [](X x) { return x.AN() != kJupiter && x.AN() != kSaturn && x.SU(x.R(6)) > 7 && x.TH(kJupiter) > x.TT(kJupiter) && x.TH(kSaturn) > x.TT(kSaturn) && x.TST() > x.TAT() && x.SU(kJupiter) > 7 && x.NS(kJupiter) == "DOB" && x.SS(kSun) == "DOB" && x.SU(kSaturn) > 5 && x.SS(kMercury) == "DOB"; }, .to = channel_1, .text = "Благоприятное изменение работы, продвижение по служебной лестнице."},
    }},
    {.point = 7, .heading = "  ДИРЕКЦИОННЫЙ ЮПИТЕР В СОЕДИНЕНИИ С КУСПИДОМ VII-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() > 19 && x.age() < 57 && ((x.SS(x.R(7)) == "DOB" && x.TST() > x.TAT() && x.SS(kVenus) == "DOB" && x.SS(kJupiter) == "DOB" && x.NS(kJupiter) == "DOB") || (x.SAP(kVenus) > 110 && x.TU(kVenus) > 5 && x.SU(kVenus) > 4)) && x.in_natal_house(kJupiter, 7, 1); }, .to = channel_7, .text = "Заключение брака или начало совместной жизни."},
        {.id = "2", .when = [](X x) { return x.TU(kVenus) > 8 && x.LSM() > x.life_score_marriage_troubles() && x.SS(x.R(7)) == "DOB" && x.SS(kJupiter) == "DOB" && x.TH(kJupiter) > 2 && x.SS(kVenus) == "DOB" && x.SS(kMoon) == "DOB" && x.SU(x.R(7)) > 8; }, .to = channel_7, .text = "Предстоит счастье в браке. Появятся средства для устранения непонимания."},
        {.id = "3", .when = [](X x) { return x.TU(kVenus) > 8 && x.TH(kVenus) > 1 && x.SS(x.R(7)) == "DOB" && x.SS(kJupiter) == "DOB" && x.TH(kJupiter) > 1 && x.SS(kVenus) == "DOB" && x.SU(kMercury) > 7; }, .to = channel_1, .text = "Успехи, радость и выгодa от взаимоотношений. Нужно предоставить инициативу внешнему миру, партнерам, позволить себе следовать за ними, особенно если это возлюбленные, наставники, учителя или путешественники. Благоприятное время для брака и любви, а деловые контакты обещают прибыль и расширение дела."},
    }},
    {.point = 8, .heading = "  ДИРЕКЦИОННЫЙ ЮПИТЕР В СОЕДИНЕНИИ С КУСПИДОМ VIII-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.SK(kPluto) < 0 && x.SPS(kJupiter) == "POR" && x.TA(kPluto) > 5; }, .to = channel_1, .text = "Понижение социального статуса в результате чьей-то смерти."},
        {.id = "2", .when = [](X x) { return x.SS(x.R(8)) == "DOB" && x.SS(kSaturn) == "DOB" && x.SS(kMars) == "DOB" && x.SS(kJupiter) == "DOB" && x.TAT() > x.TST() && x.SU(kJupiter) > 8 && x.SS(kPluto) == "DOB" && x.SU(kPluto) > 7 && x.SU(x.R(8)) > 7; }, .to = channel_1, .text = "Наследство."},
    }},
    {.point = 9, .heading = "  ДИРЕКЦИОННЫЙ ЮПИТЕР В СОЕДИНЕНИИ С КУСПИДОМ IX-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.SS(x.R(9)) == "DOB" && x.NS(x.R(9)) == "DOB" && x.NA(x.R(9)) > 80 && x.SU(kJupiter) > 4 && x.NPM(kJupiter) > 1 && x.NSU(kJupiter) > 2 && x.TT(kJupiter) < 2; }, .to = channel_1, .text = "Пeреезд."},
        {.id = "2", .when = [](X x) { return x.NSU(kJupiter) > 3 && x.TT(kJupiter) > 1 && x.NA(kMercury) > 90; }, .to = channel_1, .text = "Дальнее путешествие."},
    }},
    {.point = 10, .heading = "  ДИРЕКЦИОННЫЙ ЮПИТЕР В СОЕДИНЕНИИ С КУСПИДОМ X-го ДОМА "},
    {.point = 11, .heading = "  ДИРЕКЦИОННЫЙ ЮПИТЕР В СОЕДИНЕНИИ С КУСПИДОМ XI-го ДОМА "},
    {.point = 12, .heading = "  ДИРЕКЦИОННЫЙ ЮПИТЕР В СОЕДИНЕНИИ С КУСПИДОМ XII-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.EDS(kJupiter) < -6 && x.SK(kPluto) < -4 && x.SAF(kSaturn) > 3.5 && x.SPS(kMars) == "POR" && x.TT(kMars) > 0.4 && x.NK(kJupiter) < 1 && x.TA(kPluto) > 1 && x.TA(kJupiter) > 1.5 && x.SK(kSaturn) < -5 && x.TT(kJupiter) > 1; }, .to = channel_1, .text = "Дискредитация, подрыв авторитета, ограничение свободы."},
    }},
    },
    {
    {.point = 1, .rows = {
        {.id = "B1", .when = [](X x) { return x.arc() > 15 && x.NA(kJupiter) > 48 && x.benefic_points(kJupiter) > 9; }, .to = rect_age, .text = "Вероятны дальние путешествия."},
        {.id = "B2", .when = [](X x) { return (x.arc() > 13 && x.arc() < 60 && x.AN() != kSaturn && x.benefic_points(kJupiter) > 16 && x.vedic_status_code(kVenus) == "BL") || (x.arc() > 15 && x.NA(kJupiter) > 70 && x.AN() != kJupiter && x.NSU(kJupiter) > 8 && x.EDS(kJupiter) > 5); }, .to = rect_age, .text = "Удачный период в жизни."},
    }},
    {.point = 2, .rows = {
        {.id = "B1", .when = [](X x) { return x.arc() > 19 && x.arc() < 55 && x.AN() != kSaturn && x.NA(kJupiter) > 55 && x.vedic_status_code(kVenus) == "BL"; }, .to = rect_age, .text = "Прибыль."},
        {.id = "B1.1, nested in B1", .when = [](X x) { return (x.alcocoden_planet() == kMoon && x.NSU(kJupiter) > 6) || (x.NSU(kJupiter) > 8 && x.NK(kJupiter) > 6); }, .to = rect, .text = "Крупная прибыль, финансовый успех. Получение должности или повышение."},
    }},
    {.point = 3, .rows = {
        {.id = "B1", .when = [](X x) { return x.arc() > 9 && x.arc() < 55 && x.NK(x.R(3)) > 3 && x.EDS(kJupiter) > 8 && x.benefic_points(kJupiter) > 12; }, .to = rect_age, .text = "Приятное путешествие."},
    }},
    {.point = 7, .rows = {
        {.id = "B1", .when = [](X x) { return x.arc() > 19 && x.arc() < 55 && x.R(7) == kJupiter && ((x.AN() != kVenus && x.NK(x.R(7)) >= 0 && x.EDS(kMoon) > 5 && x.vedic_status_code(kVenus) == "BL") || (x.EDS(kJupiter) > 5 && x.LSM() > x.life_score_marriage_troubles())); }, .to = rect_age, .text = "Заключение брака или начало совместной жизни."},
    }},
    {.point = 8, .rows = {
        {.id = "B1", .when = [](X x) { return x.AN() == kJupiter && x.R(8) == kJupiter; }, .to = rect_age, .text = "Cмерть кого-либо из родственников или близких(вероятнее всего дяди)."},
    }},
    {.point = 9, .rows = {
        {.id = "B1", .when = [](X x) { return x.NSU(kJupiter) + x.NAF(kJupiter) > 6 && x.benefic_points(kJupiter) > 9 && x.NA(kMercury) > 80; }, .to = rect_age, .text = "Дальнее путешествие."},
    }},
    {.point = 10, .rows = {
        {.id = "B1", .when = [](X x) { return x.arc() > 17 && x.arc() < 55 && x.EDS(kJupiter) > 6 && x.AN() != kSaturn && x.benefic_points(kJupiter) > 12; }, .to = rect_age, .text = "Продвижение,благополучие."},
    }},
    }};
// clang-format on

}  // namespace

// Two lists share this one call. The first has a heading for each of the points 1 to 12, tests
// age() where age matters and sends its texts to the numbered channels; points 10 and 11 carry a
// heading alone. The second has no headings, bounds time by arc() instead of age(), and sends its
// texts to rect_age or rect, so a condition copied between the lists needs its time test changed.
// Limits are strict in both: under point 7, an arc of 19 fails row B1 of the second list, while 20
// passes that test and still needs R(7) to be kJupiter.
void directed_jupiter_to_cusp_texts(Session& s) { kTexts.run(s); }
