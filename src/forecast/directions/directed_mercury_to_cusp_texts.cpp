// The texts of the directed Mercury on the natal cusps: the forecast cusp pass and the birth-minute check.
#include <cmath>

#include "core/session.h"
#include "forecast/directions/direction_frame.h"
#include "forecast/directions/direction_texts.h"

namespace {

using namespace direction_rules;
using X = const Labels&;

// clang-format off
const MemberTable kTexts{"directed_mercury_to_cusp_texts", Target::DirectionSignificator,
    {
    {.point = 1, .heading = "  ДИРЕКЦИОННЫЙ МЕРКУРИЙ В СОЕДИНЕНИИ С КУСПИДОМ I-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.TU(kMercury) > x.TA(kSaturn) && x.NA(kMercury) > 85 && x.TU(kJupiter) > 8; }, .to = channel_9, .text = "В этом году у Вас будет много поездок и разнообразного общения."},
        {.id = "2", .to = channel_1, .text = "Возможна смена работы или даже профессии."},
        {.id = "3", .when = [](X x) { return x.SAP(kMercury) > 99; }, .to = channel_1, .text = "Дополнительные подработки."},
        {.id = "4", .when = [](X x) { return x.TU(kMercury) > 9 && x.NSU(kMercury) > 8 && x.SK(kMercury) > 6; }, .to = channel_9, .text = "Вы можете начать писать, а если уже занимались этим, то достигнуть успеха в литературной деятельности."},
        {.id = "5", .to = channel_6, .text = "Уделите внимание здоровью, гигиене, приведите в порядок организацию своей повседневной жизни."},
        {.id = "6", .when = [](X x) { return x.TU(kMercury) > 8 && x.NSU(kMercury) > 6 && x.SAP(kMercury) > 90; }, .to = channel_9, .text = "Интерес к науке, литературе."},
        {.id = "7", .when = [](X x) { return x.NS(kMercury) == "DOB" && x.age() < 28 && x.age() > 17; }, .to = channel_1, .text = "Поступление или успешное окончание учебного заведения."},
        {.id = "8", .when = [](X x) { return x.TA(kMercury) > 9 && x.SAP(kMercury) < 50 && x.NS(kMercury) == "POR" && x.SA(kMercury) > 9 && x.NK(kMercury) < -4; }, .to = channel_9, .text = "Потеря интереса к учёбе. Отчисление из учебного заведения."},
    }},
    {.point = 2, .heading = "  ДИРЕКЦИОННЫЙ МЕРКУРИЙ В СОЕДИНЕНИИ С КУСПИДОМ II-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 57 && x.age() > 19 && x.TU(kJupiter) > x.TA(kSaturn) && x.TU(kJupiter) > 7 && x.SU(kMercury) > 7; }, .to = channel_1, .text = "Возможно, какие-то коммерческие дела в этом году предстоят Вам и позволят что-то заработать. Только рассчитывайте на свои средства, а не на средства партнеров, осторожнее с кредитами (давать или брать не очень желательно)."},
        {.id = "2", .when = [](X x) { return x.SK(kMercury) > 3 && x.SAP(kMercury) > 90 && x.TU(kMercury) > x.TA(kSaturn) && x.SPS(kMercury) == "DOB" && x.SU(kJupiter) > 7; }, .to = channel_1, .text = "Удачный период для деловых знакомств, заключения сделок."},
    }},
    {.point = 3, .heading = "  ДИРЕКЦИОННЫЙ МЕРКУРИЙ В СОЕДИНЕНИИ С КУСПИДОМ III-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.SAP(kMercury) > 80 && x.TU(kMercury) > 8 && x.SK(kMercury) > 2 && x.TA(kMercury) > x.TA(kSaturn); }, .to = channel_9, .text = "Благоприятное время для деловых поездок, сбора информации, получения конкретных практических знаний."},
    }},
    {.point = 4, .heading = "  ДИРЕКЦИОННЫЙ МЕРКУРИЙ В СОЕДИНЕНИИ С КУСПИДОМ IV-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.TU(kMoon) > x.TA(kSaturn) && x.SPS(kSaturn) == "DOB" && x.TS(kJupiter) == "DOB" && x.TU(kSaturn) > x.TA(kMoon); }, .to = channel_1, .text = "Удачные операции с недвижимостью. Возможна перемена места жительства."},
        {.id = "2", .when = [](X x) { return x.NA(kMercury) > x.NA(kSaturn); }, .to = channel_1, .text = "Kочевой образ жизни."},
    }},
    {.point = 5, .heading = "  ДИРЕКЦИОННЫЙ МЕРКУРИЙ В СОЕДИНЕНИИ С КУСПИДОМ V-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 59 && x.age() > 16 && x.cross_mutable_weight() > x.cross_cardinal_weight() && x.TU(kVenus) > 5 && x.TU(kMercury) > 8 && x.SPS(kVenus) == "DOB"; }, .to = channel_1, .text = "В этом году Вы можете заинтересоваться играми и спекуляциями."},
        {.id = "2", .when = [](X x) { return x.age() < 45 && x.age() > 17 && (x.SS(kMercury) == "DOB" || (x.SSU(x.SR(5)) > 4.5 && x.SU(x.SR(5)) > 6)) && x.life_score_children() > x.life_score_children_troubles() && x.SU(kJupiter) > 6 && x.NS(kVenus) == "DOB"; }, .to = channel_9, .text = "Pождение ребёнка или период творческой активности, раскрытие талантов"},
        {.id = "3", .when = [](X x) { return x.age() < 45 && x.age() > 17 && (x.SS(kMercury) == "DOB" || (x.SSU(x.SR(5)) > 4.5 && x.SU(x.SR(5)) > 6)) && x.TU(kVenus) > 2.5 && x.SU(kVenus) > 5.5 && x.NSU(kVenus) > 1.5; }, .to = channel_7, .text = "(Многочисленные) любовные знакомства."},
        {.id = "4", .when = [](X x) { return x.age() < 45 && x.age() > 17 && ! (x.SS(kMercury) == "DOB" || (x.SSU(x.SR(5)) > 4.5 && x.SU(x.SR(5)) > 6)) && x.TA(kMars) > 9 && x.TA(kUranus) > x.TU(kVenus) && x.TA(kJupiter) > 9 && x.NAF(kPluto) > 13 && x.sex() == kFemale; }, .to = channel_1, .text = "Прерывание беременности."},
        {.id = "5", .when = [](X x) { return x.age() < 45 && x.age() > 17 && ! (x.SS(kMercury) == "DOB" || (x.SSU(x.SR(5)) > 4.5 && x.SU(x.SR(5)) > 6)) && x.TA(kVenus) > 13 && x.SA(kUranus) > 7 && x.TT(kMars) > 3 && x.TT(kUranus) > 3; }, .to = channel_7, .text = "Серьёзная ссора (размолвка) с любимым человеком."},
        {.id = "6", .when = [](X x) { return x.age() < 59 && x.age() > 15 && x.TU(kNeptune) > x.TU(kVenus) && x.TS(kVenus) == "DOB" && x.SAP(kNeptune) > 50 && x.SAP(kVenus) > 90; }, .to = channel_7, .text = "Романтическое знакомство, более вероятно без интимной близости."},
        {.id = "7", .when = [](X x) { return x.NS(kMercury) == "DOB" && x.TU(kMercury) > 3 && x.SU(kMercury) > 7 && x.TMN(x.SR(3)) > 0.4 && x.SSU(kMercury) > 2.5 && x.benefic_points(kMercury) > 10 && x.SK(x.R(3)) > 4 && x.SSU(x.SR(3)) > 4; }, .to = channel_1, .text = "Бракосочетание (приятное событие) у сестры или брата."},
    }},
    {.point = 6, .heading = "  ДИРЕКЦИОННЫЙ МЕРКУРИЙ В СОЕДИНЕНИИ С КУСПИДОМ VI-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 59 && x.age() > 19 && x.SAP(kPluto) > 75 && x.SAP(x.SR(6)) > 65 && std::fabs(x.SK(x.SR(6))) > 4; }, .to = channel_1, .text = "В этом году у Вас возможны перемены в работе, профессиональной деятельности."},
        {.id = "2", .when = [](X x) { return x.age() < 59 && x.age() > 19 && x.SAP(kPluto) > 75; }, .to = channel_6, .text = "Проанализируйте, что Вас устраивает, что нет, перестройте свой трудовой процесс."},
        {.id = "3", .inside = "2", .when = [](X x) { return x.SK(kMercury) < -2; }, .to = channel_6, .text = "Это позволит избежать перегрузок на психику и физическое здоровье. Перейдите к более здоровому образу жизни."},
        {.id = "4", .when = [](X x) { return x.NSU(kSaturn) > x.NAF(kJupiter) && x.SU(kJupiter) > x.SA(kSaturn); }, .to = channel_1, .text = "В этом году Вы можете найти хорошую работу или добиться определённых успехов по месту работы."},
    }},
    {.point = 7, .heading = "  ДИРЕКЦИОННЫЙ МЕРКУРИЙ В СОЕДИНЕНИИ С КУСПИДОМ VII-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.TU(kJupiter) > 8 && x.NA(kJupiter) > 60 && x.NK(kJupiter) > 5 && x.SU(kMercury) > 7 && x.SU(kJupiter) > 8 && x.SS(kVenus) == "DOB" && x.SS(kSun) == "DOB"; }, .to = channel_9, .text = "У писателей, поэтов, учёных период популярности."},
        {.id = "2", .when = [](X x) { return x.NK(kMercury) < -4 && x.SAP(kMercury) > 90 && x.SK(kMercury) < -5; }, .to = channel_1, .text = "Cкандалы, сплетни."},
    }},
    {.point = 8, .heading = "  ДИРЕКЦИОННЫЙ МЕРКУРИЙ В СОЕДИНЕНИИ С КУСПИДОМ VIII-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.TA(kSaturn) > x.TU(kJupiter) && x.cross_mutable_weight() > x.cross_cardinal_weight() && x.SS(kMercury) == "POR" && x.TS(kJupiter) == "POR" && x.age() < 58 && x.age() > 18; }, .to = channel_1, .text = "Для торговли и заработков неблагоприятное время, однако Вы можете помочь заработать Вашему партнеру, а он поддержать Вас."},
    }},
    {.point = 9, .heading = "  ДИРЕКЦИОННЫЙ МЕРКУРИЙ В СОЕДИНЕНИИ С КУСПИДОМ IX-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.TPS(kMars) == "POR" && x.TPS(kSaturn) == "POR" && x.TA(kMercury) > 13; }, .to = channel_1, .text = "Для практической деятельности данный период не очень благоприятен."},
        {.id = "2", .when = [](X x) { return x.NA(kJupiter) > 60 && x.TU(kJupiter) > 8; }, .to = channel_1, .text = "Дальнее путешествие или эмиграция."},
        {.id = "3", .when = [](X x) { return x.NA(kJupiter) > 55 && x.age() < 35 && x.SU(kJupiter) > 5 && x.TU(kJupiter) > 5; }, .to = channel_1, .text = "Сделайте свое образование более широким, путешествия - познавательными, а не чисто деловыми."},
        {.id = "4", .when = [](X x) { return x.age() < 30 && x.age() > 17; }, .to = channel_9, .text = "Поступление в ВУЗ или получение высшего образования."},
        {.id = "5", .when = [](X x) { return x.SK(kJupiter) < -4 && x.SA(kJupiter) > 9 && x.TA(kJupiter) > 8 && x.TS(kMercury) == "POR"; }, .to = channel_1, .text = "Hеудачное путешествие (неприятности в дороге)."},
    }},
    {.point = 10, .heading = "  ДИРЕКЦИОННЫЙ МЕРКУРИЙ В СОЕДИНЕНИИ С КУСПИДОМ X-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.TU(kJupiter) > x.TA(kSaturn) && x.TS(kJupiter) == "DOB" && x.TU(kMercury) > 8; }, .to = channel_9, .text = "Успехи в бизнесе, учёбе, литературной или научной работе."},
        {.id = "2", .when = [](X x) { return x.age() > 20 && x.TU(kMercury) > 7 && x.age() < 58 && x.NK(kJupiter) > 55 && x.SAP(kMercury) > 75; }, .to = channel_1, .text = "Заключение договора."},
        {.id = "3", .when = [](X x) { return x.TU(kJupiter) > x.TA(kSaturn) && x.SAP(kMercury) > x.SAP(kSaturn) && x.SAP(kJupiter) > x.SAP(kSaturn) && x.NA(kJupiter) > 65; }, .to = channel_1, .text = "Путешествие."},
    }},
    {.point = 11, .heading = "  ДИРЕКЦИОННЫЙ МЕРКУРИЙ В СОЕДИНЕНИИ С КУСПИДОМ XI-го ДОМА "},
    {.point = 12, .heading = "   ДИРЕКЦИОННЫЙ МЕРКУРИЙ В СОЕДИНЕНИИ С КУСПИДОМ XII-го ДОМА "},
    },
    {
    {.point = 4, .rows = {
        {.id = "B1", .when = [](X x) { return x.NA(kSaturn) < 75 && std::fabs(x.NK(x.R(4))) > 2 && x.NA(kMercury) > 92; }, .to = rect_age, .text = "Kочевой образ жизни или переезд."},
    }},
    {.point = 5, .rows = {
        {.id = "B1", .when = [](X x) { return x.arc() > 15 && x.arc() < 45 && std::fabs(x.EDS(kVenus)) > 3 && x.benefic_points(kVenus) > 12; }, .to = rect_age, .text = "Важная встреча."},
        {.id = "B2", .inside = "B1", .when = [](X x) { return x.AN() != 4 && x.NA(kVenus) > 79 && x.anareta_ancient() != 4; }, .to = rect, .text = "Любовные знакомства."},
    }},
    }};
// clang-format on

}  // namespace

// Runs a table whose points are the house numbers 1 to 12 instead of planets; houses 11 and 12
// carry a heading but no rows. In house 5, rows 2 to 5 share one bracketed test, plain in rows 2
// and 3 and negated in rows 4 and 5, so the pairs exclude each other only while all four copies
// match. For example, with SS(kMercury) not "DOB", values of 4.6 and 6.5 for the ruler's SSU and
// SU satisfy the test, while an SSU of exactly 4.5 does not. In house 6, std::fabs lets an SK of
// -5 pass as 5 does.
void directed_mercury_to_cusp_texts(Session& s) { kTexts.run(s); }
