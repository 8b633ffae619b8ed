// The texts of the directed Mars on the natal cusps: the forecast cusp pass and the birth-minute check.
#include <cmath>

#include "core/session.h"
#include "forecast/directions/direction_frame.h"
#include "forecast/directions/direction_texts.h"

namespace {

using namespace direction_rules;
using X = const Labels&;

// clang-format off
const MemberTable kTexts{"directed_mars_to_cusp_texts", Target::DirectionSignificator,
    {
    {.point = 1, .rows = {
        {.id = "H", .to = header, .text = "  ДИРЕКЦИОННЫЙ МAРC В СОЕДИНЕНИИ С КУСПИДОМ I-го ДОМА "},
        {.id = "1", .when = [](X x) { return x.TT(kMars) > 7 && x.NA(kPluto) > 65 && x.SA(kPluto) > 6; }, .to = channel_1, .text = "Нынешний год будет у Вас очень активным, наполненным деятельностью, борьбой и конфликтами."},
        {.id = "2", .when = [](X x) { return x.NAF(kMars) > 9 && x.NS(kSaturn) == "POR" && x.SA(kMars) > 8; }, .to = channel_6, .text = "Повышенная опасность травм, воспалений и повреждений."},
        {.id = "3", .when = [](X x) { return x.NSU(kMars) > 6 && x.SS(kSaturn) == "DOB"; }, .to = channel_9, .text = "Если Вы спортсмен, то возможны и достижения."},
        {.id = "4", .when = [](X x) { return x.sex() == kFemale; }, .to = channel_7, .text = "Mужчины в этом году будут играть особенно важную роль в Вашей жизни."},
    }},
    {.point = 2, .heading = "   ДИРЕКЦИОНН MARS В СОЕДИНЕНИИ С КУСПИДОМ II-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.SA(kMars) > 6 && x.SA(kPluto) > 5 && x.TT(kMars) > 5 && x.SAF(kJupiter) > 6; }, .to = channel_1, .text = "Чрезмерная активность в приобретении материальных ценностей."},
        {.id = "2", .inside = "1", .when = [](X x) { return x.SK(kJupiter) < 0 && x.TA(kSaturn) > x.TU(kJupiter) && x.TA(kMars) > 8 && x.TA(kPluto) > 8 && x.TA(kJupiter) > 8; }, .to = channel_1, .text = "Возможны опасные ситуации. Зарабатывание денег пойдет с трудом. Лучше не брать и не давать в долг, возможны неприятности, связанные с налогами."},
        {.id = "3", .when = [](X x) { return x.TT(kPluto) > 9 && x.TT(kMars) > 9 && x.NAF(kUranus) > 15 && x.NAF(kMars) > 16 && x.SA(kPluto) > 15 && x.SS(kMars) == "POR"; }, .to = channel_1, .text = "Cледует опасаться краж, ограблений, пожаров, технических аварий."},
        {.id = "4", .when = [](X x) { return x.SK(kMars) < -4 && x.TA(kUranus) > 8 && x.TA(kSaturn) > x.TU(kJupiter) && x.TA(kMars) > 9; }, .to = channel_1, .text = "Убыток (вероятнее - в результате технической аварии)."},
        {.id = "5", .when = [](X x) { return x.SK(kMars) < 0 && x.TA(kNeptune) > 8 && x.TA(kSaturn) > x.TU(kJupiter) && x.TA(kMercury) > 9 && x.SK(kUranus) < 0 && x.SK(kMercury) < 0; }, .to = channel_1, .text = "Oбманы, мошенничество, кражи, убыток из-за ненадёжности партнёра или собственной нерасторопности."},
    }},
    {.point = 3, .heading = "  ДИРЕКЦИОНН MARS В СОЕДИНЕНИИ С КУСПИДОМ III-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.TA(kJupiter) > 9; }, .to = channel_1, .text = "Будьте внимательны в поездках и путешествиях, так как возможны неприятности в дороге. Если Вы не готовы преодолевать их, то в путь( особенно ненадолго ) не отправляйтесь."},
        {.id = "2", .when = [](X x) { return x.age() < 30 && x.age() > 16 && x.SA(kJupiter) > 0 && x.TT(kMars) > 1 && x.NS(kMercury) == "POR"; }, .to = channel_1, .text = "Сложности ждут Вас на учебе, особенно при сдаче экзаменов."},
        {.id = "3", .inside = "2", .when = [](X x) { return x.TT(kJupiter) > 5 && x.TT(kMars) > 4; }, .to = channel_1, .text = "Bозможны конфликты с преподавателями."},
        {.id = "4", .when = [](X x) { return x.NA(kJupiter) > 80 && x.SAP(kJupiter) > 60 && x.TU(kJupiter) > 7 && x.SSU(kJupiter) > 1; }, .to = channel_1, .text = "Kороткое путешествие (в пределах страны)."},
    }},
    {.point = 4, .heading = "  ДИРЕКЦИОННЫЙ МAРC В СОЕДИНЕНИИ С КУСПИДОМ IV-го ДОМА "},
    {.point = 5, .heading = "  ДИРЕКЦИОННЫЙ MARS В СОЕДИНЕНИИ С КУСПИДОМ V-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.SA(kMars) > 8 && x.SS(kPluto) == "POR" && x.age() < 41 && x.age() > 17 && x.NSU(kMars) > 9 && x.SU(kMars) > x.SA(kSaturn) && x.SU(kMars) > 7 && x.NS(kMoon) == "POR"; }, .to = channel_7, .text = "Возможны конфликты в любовной сфере, увлечения возможны у женщин, но эти романы будут короткими и могут завершиться ссорой."},
        {.id = "2", .inside = "1", .when = [](X x) { return x.TT(kUranus) > 1 && x.TT(kMars) > 3; }, .to = channel_7, .text = "Конфликты могут произойти и с друзьями."},
        {.id = "3", .inside = "1", .when = [](X x) { return x.SK(kVenus) < -4; }, .to = channel_1, .text = "Избегайте азартных игр,они не приведут ни к чему хорошему."},
    }},
    {.point = 6, .heading = "  ДИРЕКЦИОННЫЙ MARS В СОЕДИНЕНИИ С КУСПИДОМ VI-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.SU(kSaturn) > 6 && x.SS(kJupiter) == "DOB"; }, .to = channel_1, .text = "Можно найти хорошую работу или добиться определённых успехов по месту работы."},
        {.id = "2", .when = [](X x) { return x.TT(kSaturn) > 0 && x.SK(kPluto) < 2 && x.SA(kMoon) > 1.5; }},
        {.id = "3", .inside = "2", .when = [](X x) { return x.TA(kMars) > 0.5 && x.SA(kPluto) > 13 && x.SA(kMercury) > 9 && x.SA(kSaturn) > 13; }, .to = channel_6, .text = "Bоспаления, острые болезни, возможно заболевание мозга."},
        {.id = "4", .inside = "2", .when = [](X x) { return ((x.SK(kMars) > -5 && x.TA(kMars) > 13 && x.SA(kMars) > 6) || (x.SAF(kPluto) > 4 && x.SA(x.R(8)) > 7 && x.SAF(x.R(8)) > 5.5 && x.TA(x.R(8)) > 3.5 && x.SAF(kSouthNode) > 5 && x.TT(kPluto) > 4 && x.SK(kSaturn) < -3 && x.SMS(kSaturn) > 1.5)); }, .to = channel_6, .text = "Травмы."},
        {.id = "5", .inside = "4", .when = [](X x) { return x.TT(kMars) > 5 && x.STS(kMars) > 1; }, .to = channel_6, .text = "Xирургические операции."},
        {.id = "6", .when = [](X x) { return x.TT(kMars) > 1 && x.TT(kPluto) > x.TH(kMercury) && x.SA(kMars) > 9 && x.SS(kPluto) == "POR"; }, .to = channel_1, .text = "Kонфликты на работе, возможно увольнение."},
    }},
    {.point = 7, .heading = "  ДИРЕКЦИОННЫЙ МAРC В СОЕДИНЕНИИ С КУСПИДОМ VII-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.LSM() > 60 && x.TS(kMoon) == "DOB"; }},
        {.id = "2", .inside = "1", .when = [](X x) { return ((x.TH(kVenus) > 0.8 && x.SU(kVenus) > 2 && x.age() < 31 && x.SK(kVenus) > 1) || (x.TU(kVenus) > 8 && x.SS(kMoon) == "DOB")); }, .to = channel_7, .text = "Женитьба.", .text_woman = "Замужество."},
    }},
    {.point = 8, .heading = "   ДИРЕКЦИОННЫЙ MARS В СОЕДИНЕНИИ С КУСПИДОМ VIII-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.SA(kMars) > 9 && x.SA(kPluto) > 13 && x.age() < 40 && x.age() > 17 && x.NSU(kMars) > 7 && x.NA(kVenus) > x.NA(kSaturn); }, .to = channel_7, .text = "Сексуальная жизнь у Вас активизируется, особенно это касается женщин."},
        {.id = "2", .inside = "1", .when = [](X x) { return x.TA(kMars) > 8 && x.SA(kMercury) > 8 && x.NS(kMars) == "POR"; }, .to = channel_1, .text = "Одновременно будьте готовы к опасным ситуациям,связанным с транспортом, механизмами и преступниками. Возможен ущерб для Ваших финансов или имущества."},
        {.id = "3", .when = [](X x) { return (x.TA(x.R(8)) > 7 && x.SK(x.R(1)) < -4 && x.NK(kMars) < 2 && x.SAF(kMars) > 6 && x.NK(kSaturn) < -1.5 && x.TA(x.SR(4)) > 2 && x.SAF(x.R(8)) > 4 && x.SA(kMercury) > 3 && x.SAF(x.SR(4)) > 7 && x.TA(x.SR(8)) > 18 && x.MAL(x.vedic_house_lord(8)) > 16) || (x.NAF(kMercury) > 13 && x.NK(kPluto) < 0 && x.NK(kMars) < 0 && x.NK(kMercury) < 0 && x.SA(kPluto) > 19 && x.SPM(kUranus) > 1 && x.SA(kMercury) > 5 && x.TT(kMars) > 7 && x.TT(kPluto) > 3 && x.TT(kUranus) > 2); }, .to = channel_7, .text = "Cмерть кого-либо из родственников."},
    }},
    {.point = 9, .heading = "   ДИРЕКЦИОННЫЙ МAРC В СОЕДИНЕНИИ С КУСПИДОМ IX-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.TU(kJupiter) > 6 && x.SK(kJupiter) > 3 && x.SU(kJupiter) > 0.5 && x.NA(kMars) > 65; }, .to = channel_1, .text = "Дальнее путешествие, эмиграция."},
    }},
    {.point = 10, .rows = {
        {.id = "H", .to = header, .text = "   ДИРЕКЦИОННЫЙ МAРC В СОЕДИНЕНИИ С КУСПИДОМ X-го ДОМА "},
    }},
    {.point = 11, .heading = "   ДИРЕКЦИОННЫЙ MARS В СОЕДИНЕНИИ С КУСПИДОМ XI-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.SA(kMars) > 9 && x.NA(kMars) > 75; }, .to = channel_7, .text = "Возможны конфликты в любовной сфере, увлечения возможны у женщин, но эти романы будут короткими и могут завершиться ссорой. Конфликты могут произойти и с друзьями. "},
        {.id = "2", .inside = "1", .when = [](X x) { return x.SK(kVenus) < -4; }, .to = channel_9, .text = "Избегайте азартных игр, они не приведут ни к чему хорошему."},
    }},
    {.point = 12, .heading = "    ДИРЕКЦИОННЫЙ МAРC В СОЕДИНЕНИИ С КУСПИДОМ XII-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return (x.TT(kMars) > 3 && x.TT(kMercury) > x.TH(kMercury) && x.TS(kMars) == "POR" && x.NK(kSaturn) < 0) || (x.TA(kMars) > 9 && x.SAF(kMars) > 6 && x.SK(kMars) < 0); }, .to = channel_1, .text = "Напряженный период в работе, возможны конфликты."},
        {.id = "2", .when = [](X x) { return x.SMS(kMars) > 1 && x.TA(kMoon) > 4 && x.SK(kMars) < -5 && x.TA(kSaturn) > 1 && x.TA(kPluto) > 1.5 && x.SK(x.R(6)) < -3; }, .to = channel_6, .text = "Следует обратить внимание на свое здоровье, скорректировать образ жизни."},
        {.id = "3", .when = [](X x) { return (x.NA(kNeptune) > 55 && x.NA(kUranus) > 6) || (x.NK(kUranus) > 1 && x.SK(kUranus) > 1.5 && x.TU(kNeptune) > 6); }, .to = channel_9, .text = "Pабота по совершенствованию оккультных, парапсихологических способностей."},
        {.id = "4", .inside = "3", .when = [](X x) { return x.SAP(kNeptune) > 65; }, .to = channel_9, .text = "Интерес к оккультизму, религии."},
        {.id = "5", .when = [](X x) { return x.SAP(kPluto) > 75 && std::fabs(x.SK(kNeptune)) > 4 && x.SS(x.R(12)) == "DOB" && x.SU(kJupiter) > 7 && x.SS(kNeptune) == "DOB" && x.SU(kPluto) > 7 && x.SA(x.R(12)) > 7; }, .to = channel_1, .text = "Секретная, подпольная или закулисная деятельность, обычно с целью избежать конфронтации или оппозиции."},
        {.id = "6", .when = [](X x) { return (x.TU(kMars) > 8 && x.TA(kVenus) > 20) || x.TU(kVenus) > 7 || (x.TA(kVenus) > 9 && x.SK(x.SR(8)) > 4.5 && x.SK(kMars) < -1); }},
        {.id = "7", .inside = "6", .when = [](X x) { return ((x.age() < 50 && x.age() > 18 && x.TU(kMars) > 6.5 && x.SA(kMars) > 3.5 && (x.SU(kPluto) + x.SA(kPluto)) > 7 && x.TT(kSaturn) > 2.5) || (x.SK(kJupiter) > 7 && x.SPM(x.R(12)) > 1 && x.SU(kPluto) > 3 && x.SA(x.R(12)) > 6)); }, .to = channel_7, .text = "В это время каким-то образом Вы столкнетесь с сексуальными связями, или с больницами, приютами и религиозными организациями."},
        {.id = "8", .when = [](X x) { return x.SK(kMoon) > 0 && x.SS(x.R(12)) == "DOB" && x.SU(kJupiter) > 7 && x.SS(kNeptune) == "DOB" && x.SU(kPluto) > 6 && x.SA(x.R(12)) > 7; }, .to = channel_9, .text = "Возбуждение подсознательных мотивов и психологических способностей."},
        {.id = "9", .when = [](X x) { return x.TST() < x.TAT() && x.SS(x.R(12)) == "POR" && x.SA(kJupiter) > 0 && x.SS(kNeptune) == "POR" && x.SA(kPluto) > 5 && x.SA(x.R(12)) > 6; }, .to = channel_1, .text = "Вовлеченность в секретные интриги или Вы можете подвергнуться действиям тайных недоброжелателей."},
        {.id = "10", .when = [](X x) { return (x.SK(x.R(8)) < 1 && x.SAF(kPluto) > 8 && x.SAF(kMars) > 5 && x.SAF(x.SR(8)) > 6.5 && x.SAF(x.SR(6)) > 8 && x.SAF(x.R(6)) > 8 && x.TA(x.SR(8)) > 8.5 && x.TA(x.R(8)) > 12.5 && x.TA(kMars) > 2 && x.TA(kPluto) > 4 && x.TA(kSaturn) > 11 && x.SK(kMars) < -1 && x.TT(kPluto) > 2.5 && x.NK(kSaturn) < 1 && x.TT(kMars) > 1 && x.TT(x.R(6)) > 2.5 && x.SS(x.SR(6)) == "POR" && x.SA(kPluto) > 3) || (x.SK(x.R(8)) < 0 && x.TA(x.SR(12)) > 4 && x.SK(kMars) < -5 && x.SK(x.R(6)) < -5 && x.NAF(kMars) > 6.5 && x.SK(kPluto) < 1 && x.SAF(x.R(12)) > 8); }, .to = channel_6, .text = "Госпитализация (операция)."},
        {.id = "11", .when = [](X x) { return x.TT(kSaturn) > 2 && x.TT(kSaturn) > x.TH(kSaturn) && x.SS(kMars) == "POR" && x.SS(x.R(12)) == "POR" && x.SS(kJupiter) == "POR" && x.SS(kNeptune) == "POR" && x.SA(kPluto) > 4 && x.TT(x.R(12)) > 0.5; }, .to = channel_9, .text = "Неправильно направленные действия, вызванные бессознательными желаниями, могут привести к заключению или изоляции, саморазрушению."},
        {.id = "12", .when = [](X x) { return x.TT(kPluto) > 2.5 && x.TT(kUranus) > 5 && x.TT(kSaturn) > 2.5 && x.NS(x.R(12)) == "POR" && x.SA(kJupiter) > 4 && x.SA(kPluto) > 3 && x.SA(kSaturn) > 3; }, .to = channel_6, .text = "Ограничения и ситуация связанных рук. Изоляция. Тяжбы, тревоги, состояние психики подавленное. Клевета, отказные резолюции. Нарушение связей."},
        {.id = "13", .inside = "12", .when = [](X x) { return x.TT(kPluto) > 7; }, .to = channel_1, .text = "Шантаж, вымогательство и терроризм."},
        {.id = "14", .when = [](X x) { return x.SAP(kPluto) > 65 && x.SA(kNeptune) > 4 && x.TT(kMars) > 3 && x.NAF(kMars) > 7; }, .to = channel_9, .text = "Неожиданные разоблачения Вашей тайной деятельности."},
    }},
    },
    {
    {.point = 1, .rows = {
        {.id = "B1", .when = [](X x) { return x.arc() > 13 && x.NK(kMars) < -5 && x.EDS(kMars) < -3 && x.MAL(kMars) > 15 && x.MAL(kSaturn) > 13; }, .to = rect_age, .text = "Борьба и конфликты."},
    }},
    {.point = 4, .rows = {
        {.id = "B1", .when = [](X x) { return x.arc() > 15 && x.arc() < 65 && x.NA(x.R(4)) > 90; }, .to = rect_age, .text = "Отъезд из дома."},
        {.id = "B2", .when = [](X x) { return x.arc() > 19 && x.arc() < 80 && x.NA(kSaturn) > 45 && x.NA(kMars) > 70 && x.benefic_points(kMars) > 17 && std::fabs(x.EDS(kMars)) > 1.5; }, .to = rect_age, .text = "Aктивная деятельность,связанная с недвижимостью(ремонт,обмен,переезд)."},
    }},
    {.point = 5, .rows = {
        {.id = "B1", .when = [](X x) { return x.arc() > 15 && x.arc() < 40 && std::fabs(x.EDS(kVenus)) > 3 && x.benefic_points(kVenus) > 12 && x.NK(kVenus) > 3; }, .to = rect_age, .text = "Pомантическое знакомство."},
    }},
    {.point = 7, .rows = {
        {.id = "B1", .when = [](X x) { return x.arc() > 16 && x.arc() < 60 && x.NK(x.R(7)) < 1 && x.NK(x.R(12)) < -6 && x.EDS(kMars) < -3 && x.NK(kJupiter) < 1 && x.NAF(kSaturn) > 9 && x.NAF(kMars) > 9; }, .to = rect_age, .text = "Cудебное разбирательство с неблагоприятным исходом."},
    }},
    {.point = 12, .rows = {
        {.id = "B1", .when = [](X x) { return x.arc() > 15 && x.EDS(kMars) < -4; }, .to = rect_age, .text = "Неправильно направленные действия могут привести к заключению или изоляции, саморазрушению."},
    }},
    },
    statist};
// clang-format on

}  // namespace

// Runs one table holding two lists, keyed by Target::DirectionSignificator with points numbered as
// cusps 1 to 12. The first list covers all twelve and tests age in places. The second covers 1, 4,
// 5, 7 and 12, tests x.arc() in every row and sends its texts to rect_age, with strict bounds: at
// point 5 an arc of 15 or 40 fails, while 39.9 passes that part. Points 1 and 10 of the first list
// carry their title as row "H" sent to header instead of .heading. Nesting can be two deep: at
// point 6, row "5" sits inside "4", which sits inside the textless "2".
void directed_mars_to_cusp_texts(Session& s) { kTexts.run(s); }
