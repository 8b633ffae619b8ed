// The directed Uranus in conjunction with the natal points, in the year
// forecast. Two rules run first on every call, before any heading.
#include "forecast/directions/directed_planet_texts.h"

#include <cmath>

#include "chart/signs.h"
#include "core/session.h"
#include "forecast/directions/direction_frame.h"
#include "reading/forecast_lines.h"

namespace {

using namespace direction_rules;
using forecast_rules::birth_time_known;
using rules::Flow;

// clang-format off
// Run on every call, before the target's heading, whatever the target.
const rules::Table<Labels> kOpening{"directed_uranus_conjunction_texts (opening rules)", {
    {.rows = {
        {.id = "P1", .when = [](const Labels& x) { return (x.SS(kSaturn) == "DOB" && x.TU(kJupiter) > x.TA(kSaturn) && x.NSU(kJupiter) > 8 && x.TU(kJupiter) > 8); }, .to = channel_1, .text = "Неожиданная прибыль."},
        {.id = "P2", .when = [](const Labels& x) { return (x.TT(kMars) > 2 && x.TT(kNeptune) > 3 && x.SA(kPluto) > 9 && x.SS(kSaturn) == "POR" && x.STS(kUranus) > 1 && x.SA(kUranus) > 13 && x.SA(kJupiter) > 9 && x.TT(kMercury) > x.TH(kMercury) && x.TT(kSaturn) > 5 && x.TA(kUranus) > 8 && x.SK(kUranus) < 0); }, .to = channel_1, .text = "Внезапная потеря имущества; перемены в профессии, на работе; неблагоприятные поездки, переезды, перемены; несчастный случай; неврастения."},
    }},
}};

// Rows refer to each other by id text, so a value in inside or else_of has to repeat an id of the
// same entry exactly. Ids restart in each entry: row 1 under kSun is unrelated to row 1 under
// kMars. Every parent stands above the rows that name it, an order to keep when inserting. Rows
// with a condition but no text serve as shared gates. Under kSun, row 1 tests 17 < age < 57,
// strict at both ends, so 17 and 57 fail while 30 passes; rows 1.1 to 1.4 hang from it, but row 2
// names no parent and tests no age itself.
const MemberTable kUranusConjunction{"directed_uranus_conjunction_texts", Target::CurrentPointIndex,
    {
        {.point = kSun, .heading = "   ДИРЕКЦИОННЫЙ УРАН В СОЕДИНЕНИИ С СОЛНЦЕМ ", .rows = {
            {.id = "1", .when = [](const Labels& x) { return (17 < x.age() && x.age() < 57); }},
            {.id = "1.1", .inside = "1", .when = [](const Labels& x) { return (x.NS(kSaturn) == "POR" && x.TA(kSaturn) > 1 && x.NS(kSun) == "DOB"); }, .to = channel_9, .text = "Этот период будет проходить не без проблем и волнений. Самоосознание, борьба за то, чтобы окружающие признали Вас как самостоятельную и уникальную личность."},
            {.id = "1.2", .inside = "1", .when = [](const Labels& x) { return (x.SK(kVenus) > 0 && x.NA(kUranus) > x.NA(kSaturn) && x.NA(kMars) > x.NA(kSaturn)); }},
            {.id = "1.2.1", .inside = "1.2", .when = [](const Labels& x) { return (x.TU(kVenus) > 7 && x.NA(kVenus) > x.NA(kSaturn)); }, .to = channel_7, .text = "Любовь к риску, романтизм и азартность в любви."},
            {.id = "1.2.2", .inside = "1.2", .when = [](const Labels& x) { return (x.TU(kVenus) > 9 && (x.EDS(kVenus) > 3 || x.EDS(kVenus) < -3) && x.NA(kUranus) > 55 && x.age() > 15); }, .to = channel_9, .text = forecast_lines::kPeriodOfRomance},
            {.id = "1.3", .inside = "1", .when = [](const Labels& x) { return (x.NA(kNeptune) > 55 && x.NSU(kUranus) > 8 && x.SK(kJupiter) > 0 && x.SK(kUranus) > 2); }, .to = channel_9, .text = "Вовлечения в реформаторские движения или могут быть неожиданные стимулы для творческой работы или изобретений."},
            {.id = "1.4", .inside = "1", .when = [](const Labels& x) { return (x.SA(kUranus) > 9 && x.NAF(kUranus) > 9 && x.SA(kSaturn) > 9 && x.NAF(kJupiter) > 9 && x.SK(kSaturn) > 5); }, .to = channel_1, .text = "Для консервативной личности с упорядоченнымми идеями и привычками - потери в бизнесе и работе."},
            {.id = "1.4.1", .inside = "1.4", .when = [](const Labels& x) { return (x.STS(x.R(7)) > 4 && x.SA(kUranus) > 7 && x.NAF(kUranus) > 13 && x.NAF(x.R(7)) > 9 && x.sex() == kFemale); }, .to = channel_7, .text = "Pазвод или разлукa с мужем."},
            {.id = "1.4.2", .inside = "1.4", .when = [](const Labels& x) { return (x.STS(kUranus) > 1 && x.STS(kJupiter) > 1 && x.NAF(kJupiter) > 13 && x.SK(kVenus) < 0 && x.SK(kSun) < 0 && x.SK(kUranus) < 0 && x.NK(kSaturn) < 0 && x.TA(kJupiter) > 15 && x.TT(kJupiter) > 5); }, .to = channel_9, .text = "Для легкомысленной личности год может принести потери или позор."},
            {.id = "2", .when = [](const Labels& x) { return (x.NAF(kJupiter) > 15 && x.NAF(kSun) > 9 && x.STS(kJupiter) > 1 && x.STS(kSun) > 1 && x.SK(kJupiter) < 0 && x.TA(kSun) > 13 && x.TA(kMoon) > 8 && x.SK(kSaturn) < 0 && x.TT(kJupiter) > 3 && sign_number(x.natal_positions(kSun)) == 11); }, .to = channel_6, .text = "В области здоровья нужно обратить особое внимание на сердечно-сосудистую и нервную системы."},
        }},
        {.point = kMoon, .heading = "   ДИРЕКЦИОННЫЙ УРАН В СОЕДИНЕНИИ С ЛУНОЙ ", .enter = birth_time_known, .rows = {
            {.id = "1", .when = [](const Labels& x) { return (16 < x.age() && x.age() < 57); }},
            {.id = "1-", .else_of = "1", .flow = Flow::EndTable},
            {.id = "1.1", .inside = "1", .when = [](const Labels& x) { return (x.SS(kMoon) == "POR" && x.NS(kMoon) == "POR" && x.NS(kMercury) == "POR" && x.NAF(kMars) > 9 && x.NAF(x.R(6)) > x.NSU(kVenus)); }, .to = channel_7, .text = "Повышенная возбудимость и нервозность могут стать причиной неправильных действий и эмоциональных срывов. Надо внимательно относиться к здоpовью, избегать неpвных пеpегpузок."},
            {.id = "1.2", .inside = "1", .when = [](const Labels& x) { return (x.NA(kUranus) > x.NA(kSaturn) && x.NS(kMoon) == "POR" && x.NS(kMars) == "POR" && x.TT(x.R(6)) > 3); }, .to = channel_7, .text = "Лихорадочность и возбужденность могут быть характерны в отношениях между партнерами. Переменчивость настроения, конфликтность и неуравновешенность могут пpивести к ссорам. Не рекомендуется пытаться закрепить новые отношения. В делах следует быть очень остоpожными и не пpедпpинимать необдуманных действий под воздействием эмоций и неожиданно изменившейся ситуации."},
            {.id = "1.3", .inside = "1", .when = [](const Labels& x) { return (x.SA(kMercury) > x.NSU(kMoon) && x.NS(kMoon) == "POR" && x.STS(kJupiter) > 1 && x.NAF(kMercury) > 8 && x.age() > 19); }, .to = channel_6, .text = "В зоне pиска неpвная система и желудочно-кишечный тракт"},
            {.id = "1.3.1", .inside = "1.3", .when = [](const Labels& x) { return x.sex() == kFemale; }, .to = channel_6, .text = "также гинекология."},
            {.id = "1.4", .inside = "1", .when = [](const Labels& x) { return (x.NA(kVenus) > 90 && x.NSU(kVenus) > x.NAF(kSaturn) && x.NA(kMars) > 75 && x.SK(kVenus) > x.SK(kSaturn)); }, .to = channel_7, .text = "Романтичность и эмоциональная чувственность в любви."},
        }},
        {.point = kMercury, .heading = "   ДИРЕКЦИОННЫЙ УРАН В СОЕДИНЕНИИ С МЕРКУРИЕМ ", .rows = {
            {.id = "1", .when = [](const Labels& x) { return (17 < x.age() && x.age() < 57); }},
            {.id = "1-", .else_of = "1", .flow = Flow::EndTable},
            {.id = "1.1", .inside = "1", .when = [](const Labels& x) { return (x.SK(kMercury) > 3 && x.NA(kUranus) > 45 && x.NS(kMercury) == "DOB"); }, .to = channel_9, .text = "Повышенная подвижность ума будет способствовать освобождению от устаревших мыслей и привычек. Такое стремление к изменениям, соответственно будет требовать определенного удовлетворения (например, в путешествиях, во встречах с новыми людьми или в новых начинаниях). Люди, занятые умственной, научной работой, могут сделать открытие или изобретение."},
            // A rule whose last comparison (the Venus solar karmic status against a second
            // element that is not known) cannot be decided: its sentence reaches no channel.
            {.id = "1.1 (partners)", .inside = "1", .when = [](const Labels& x) { return x.NA(kUranus) > 55 && x.NSU(x.R(7)) > 7 && x.SK(kVenus) > 0; }, .then = [](Labels& x) { x.s.current_text = "Установившиеся за последний период партнерские отношения или любые другие отношения будут отличаться своей оригинальностью или выходить за рамки общепринятых, однако, они могут быть непродолжительными."; }},
            {.id = "1.2", .inside = "1", .when = [](const Labels& x) { return (x.NS(kUranus) == "DOB" && x.NSU(kMercury) > 7 && x.SK(kUranus) > 2 && x.SK(kMercury) > 2); }, .to = channel_9, .text = "Особенно благоприятным этот год будет для тех людей, которым для их работы необходимы новые, творческие импульсы. К ним относятся: технические специалисты, новаторы, представители искусства, специалисты по агитации, журналисты и посредники любого рода. Для бизнесмена этот период будет очень благоприятным для новых и неожиданно подвернувшихся вариантов в развитии своего предпринимательского дела, которое будет, для его окружения не совсем понятным, однако, для самого человека представляется прекрасный шанс для реализации собственных оригинальных планов."},
            {.id = "1.2-", .else_of = "1.2", .flow = Flow::EndTable},
            {.id = "1.2.1", .inside = "1.2", .when = [](const Labels& x) { return (x.TU(kJupiter) > 7 && x.SK(kJupiter) > 0); }, .to = channel_1, .text = "Применение новых методов работы может принести с собой большие прибыли, да и сами необычные проекты обещают достижение достаточно больших финансовых успехов."},
        }},
        {.point = kVenus, .heading = "   ДИРЕКЦИОННЫЙ УРАН В СОЕДИНЕНИИ С ВЕНЕРОЙ ", .rows = {
            {.id = "1", .when = [](const Labels& x) { return ((17 < x.age() && x.age() < 57) && x.NA(kUranus) > 55 && x.NS(kMercury) == "DOB" && (x.SK(kVenus) > 6 || x.SK(kVenus) < -6)); }, .to = channel_1, .text = "Внезапный выигрыш в материальном плане или внезапная потеря. Все будет зависеть от того, готовы ли Вы сознательно производить изменения и осознавать и правильно оценивать суть происходящих неожиданных процессов."},
            {.id = "2", .when = [](const Labels& x) { return (x.SU(kVenus) > 8 && x.SU(kNeptune) > 9 && x.SK(kVenus) > 3 && x.SK(kNeptune) > 3); }, .to = channel_9, .text = "Год может оказаться благоприятным для людей искусства, а также всех людей с тонкими чувствами и хорошей интуицией, духовно развитых."},
            {.id = "3", .when = [](const Labels& x) { return (x.SA(kMars) > x.SU(kSaturn) && x.NA(kUranus) > 55 && x.SA(kUranus) > 9); }, .to = channel_7, .text = "Чрезмерные и непреодолимые эгоистические, эротические и сексуальные желания могут нарушить отношения к представителям другого пола. Неверность, безосновательная или с основанием ревность, ложь и интриги, в любом случае, должны привести к конфликтам, результатом которых может стать развод.  Отношения с деловыми или с общественными партнерами также далеки от гармонии."},
            {.id = "4", .when = [](const Labels& x) { return (x.SA(kMoon) > 7 && x.SA(kVenus) > 7); }, .to = channel_7, .text = "Любое эмоциональное волнение не будет понято другими."},
            {.id = "5", .when = [](const Labels& x) { return x.SK(kMars) < -4; }, .to = channel_1, .text = "Ограничиваются условия работы и никак не удается прийти к желаемой цели."},
            {.id = "6", .to = channel_1, .text = "Разочарования (скорее всего просто кажущиеся) из-за коллег или подчиненных."},
            {.id = "7", .when = [](const Labels& x) { return (x.NK(kSaturn) < 0 && x.TA(kUranus) > 13 && x.TA(kMercury) > 9); }, .to = channel_6, .text = "Душевная напряженность и депрессивные состояния могут способствовать возникновению или обострению психосоматических заболеваний, разного рода неврозов или же их усиление."},
        }},
        {.point = kMars, .heading = "   ДИРЕКЦИОННЫЙ УРАН В СОЕДИНЕНИИ С МАРСОМ ", .rows = {
            {.id = "1", .when = [](const Labels& x) { return x.age() > 17; }, .to = channel_1, .text = "Сведите в этот год любой риск к минимуму, хотя полностью отказываться от любой деятельности не нужно, энергии нужно найти гармоничный выход."},
            {.id = "1-", .else_of = "1", .flow = Flow::EndTable},
            {.id = "1.1", .inside = "1", .when = [](const Labels& x) { return (x.SS(kMars) == "POR" && x.TT(kJupiter) > 3 && x.SA(kMercury) > 3 && x.SA(kUranus) > 4 && x.SNST() > x.SNAT()); }, .to = channel_1, .text = "Опасный год для рискованных операций."},
            {.id = "1.2", .inside = "1", .when = [](const Labels& x) { return (x.TT(kMars) > 4 && x.SS(kMars) == "POR" && x.SA(kMercury) > 3 && x.SA(kUranus) > 5 && x.SNST() > x.SNAT()); }, .to = channel_7, .text = "Нервозность, разногласия и тревога, возможны внезапные конфликты, агрессивность."},
            {.id = "1.2.1", .inside = "1.2", .when = [](const Labels& x) { return (x.TH(kVenus) > 1 && x.SA(kVenus) > 7 && x.age() < 50); }, .to = channel_7, .text = "Период неблагоприятный для любви, помолвки и брака."},
            {.id = "1.3", .inside = "1", .when = [](const Labels& x) { return (x.TT(kMars) > 4 && x.SA(kUranus) > 4 && x.SA(x.R(8)) > 7 && x.TT(kPluto) > 5 && x.SS(kMars) == "POR" && x.SA(kMercury) > 6 && x.TNST() > x.TNAT()); }, .to = channel_6, .text = "Ранения, повреждения, заболевания, операция."},
            {.id = "1.4", .inside = "1", .when = [](const Labels& x) { return (x.SU(kUranus) > 7 && x.SK(kUranus) > 3); }, .to = channel_9, .text = "Период оригинальной творческой деятельности, инициативы, благоприятный для духовных занятий и изучения парапсихологии."},
            {.id = "1.5", .inside = "1", .when = [](const Labels& x) { return (x.SS(kPluto) == "POR" && x.STS(kUranus) > 1 && x.SA(kMars) > 9 && x.SA(kUranus) > 5 && x.SS(kMars) == "POR" && x.STS(kMars) > 1 && x.STS(x.R(8)) > 3); }},
            {.id = "1.5.1", .inside = "1.5", .when = [](const Labels& x) { return (x.NS(kMercury) == "POR" && x.NAF(kMars) > 8 && x.NS(kPluto) == "POR" && x.TT(kMars) > 4 && x.NS(kUranus) == "POR" && x.SK(kMars) < -4); }, .to = channel_6, .text = "Повышенная вероятность аварий, повреждений. В организме повышен риск или бурного начала заболевания, кровотечений, спазмов, переломов, нервных нарушений."},
            {.id = "1.5.2", .inside = "1.5", .when = [](const Labels& x) { return (x.SA(x.R(8)) > 8 && x.TT(kPluto) > 4 && x.SA(kMercury) > 7 && x.SA(kUranus) > 6 && x.SNST() < x.SNAT()); }, .to = channel_6, .text = "Во время такого классического несчастливого расположения звезд возможны различные травмы в результате несчастного случая, аварии, особенно на транспорте."},
            {.id = "1.5.3", .inside = "1.5", .to = channel_1, .text = "Критический период. Угроза несчастного случая, электрического удара, насилия, ранения, ожога, природных катаклизмов."},
            {.id = "1.6", .inside = "1", .when = [](const Labels& x) { return (x.SS(kPluto) == "POR" && x.TT(x.R(6)) > 3 && x.SA(kMars) > 6 && x.SS(kNeptune) == "POR" && x.SA(x.R(6)) > 8 && x.TT(kMars) > 4 && x.EDS(kMars) < 0); }, .to = channel_6, .text = "Внезапные изменения в состоянии здоровья. Следует избегать попадания в необычные ситуации."},
            {.id = "1.6.1", .inside = "1.6", .when = [](const Labels& x) { return x.TT(kUranus) > 5; }, .to = channel_6, .text = "Возможны различные повреждения, вывихи или переломы, острые инфекционные заболевания, воспалительные процессы."},
            {.id = "1.6.2", .inside = "1.6", .when = [](const Labels& x) { return (x.SA(kMars) > 8 && x.SS(kSaturn) == "POR" && x.SA(kMercury) > 9 && x.TT(kMercury) > 6); }, .to = channel_6, .text = "Повышен риск кровотечений, спазмов, переломов, нервных нарушений."},
            {.id = "1.6.3", .inside = "1.6", .when = [](const Labels& x) { return (x.SA(kMars) > 9 && x.TT(kPluto) > 7 && x.TT(x.R(6)) > 3 && x.TT(kMars) > 6); }, .to = channel_6, .text = "Повышенная вероятность травм и аварий."},
            {.id = "1.7", .inside = "1", .when = [](const Labels& x) { return (x.SS(kUranus) == "POR" && x.SA(kMars) > 5); }, .to = channel_1, .text = "Следует сдерживать агрессивность. А если Вы сами к ней не склонны, остерегайтесь агрессии других."},
            {.id = "1.7-", .else_of = "1.7", .flow = Flow::EndTable},
            {.id = "1.7.1", .inside = "1.7", .to = channel_9, .text = "Сведите в это время любой риск к минимуму, хотя полностью отказываться от любой деятельности не нужно, энергии нужно найти гармоничный выход."},
        }},
        {.point = kJupiter, .heading = "   ДИРЕКЦИОННЫЙ УРАН В СОЕДИНЕНИИ С ЮПИТЕРОМ ", .rows = {
            {.id = "1", .when = [](const Labels& x) { return ((17 < x.age() && x.age() < 57) && x.TU(kJupiter) > x.TA(kSaturn) && x.NA(kJupiter) > 65 && x.NS(kJupiter) == "DOB"); }, .to = channel_9, .text = "Перемены затрагивают профессиональную жизнь или связаны с заграницей и путешествиями."},
            {.id = "2", .when = [](const Labels& x) { return (x.TH(kUranus) > 1 && x.SS(kNeptune) == "DOB" && x.SU(kNeptune) > 4 && x.SU(kJupiter) > 5 && x.SU(kUranus) > 6); }, .to = channel_9, .text = "Вы можете заинтересоваться оккультизмом и развить правильный подход к религии и духовным дисциплинам."},
            {.id = "3", .when = [](const Labels& x) { return (x.TH(kVenus) > 1 && x.SS(kVenus) == "DOB" && x.SU(kJupiter) > 4 && x.SU(kUranus) > 4 && x.SNST() > x.SNAT()); }, .to = channel_9, .text = "Возможны неожиданные удачи в финансовых делах."},
            {.id = "4", .when = [](const Labels& x) { return (x.TH(kNeptune) > 1 && x.SS(kUranus) == "DOB" && x.SU(kJupiter) > 3 && x.SPS(kSaturn) == "DOB" && x.SNST() > x.SNAT()); }, .to = channel_9, .text = "Хороший период для духовной деятельности."},
            {.id = "5", .when = [](const Labels& x) { return (x.SA(kJupiter) > 8 && x.SA(kMercury) > 7 && x.STS(kPluto) > 3 && x.SA(kPluto) > 8 && x.SS(kUranus) == "POR" && x.SS(kSaturn) == "POR" && x.SA(x.R(6)) > 8 && x.STS(kJupiter) > 1 && x.SS(kSun) == "POR" && x.SA(kMars) > 8 && x.SK(kJupiter) != 0 && x.STS(kJupiter) > x.TH(kJupiter)); }, .to = channel_6, .text = "Xaрактерны приступы печеночных и желчекаменной болезней, сердечные приступы, нервные припадки, прободение язвы желудка, спазмы сосудов мозга, изменения в составе крови, а также ожоги, ушибы и гематомы."},
            {.id = "6", .when = [](const Labels& x) { return (x.NA(kJupiter) > 60 && x.NA(kUranus) > 50); }, .to = channel_1, .text = "Bокруг Bac формируется новый круг друзей единомышленников. Вы формируете собственные взгляды, отличные зачастую от тех, которые в данный период в данном месте традиционно приняты."},
        }},
        {.point = kSaturn, .heading = "   ДИРЕКЦИОННЫЙ УРАН В СОЕДИНЕНИИ С САТУРНОМ ", .rows = {
            {.id = "1", .when = [](const Labels& x) { return (x.STS(kMars) > 1 && x.SS(kMars) == "POR" && x.SA(kUranus) > 5 && x.SA(kMercury) > 5 && x.SNST() > x.SNAT()); }, .to = channel_1, .text = "Беспокойство, нервозность, конфликты с окружением."},
            {.id = "2", .when = [](const Labels& x) { return (x.TT(kMars) > 4 && x.TT(kVenus) > 4 && x.SA(kUranus) > 4 && x.SA(kMars) > 5 && x.SA(kPluto) > 3 && x.TNST() > x.TNAT() && x.TA(kVenus) > 8 && x.NK(kVenus) < -5); }, .to = channel_7, .text = "Сексуальные отклонения, свободный образ жизни или неверность не только повредят репутации, но и будут одной из причин разрыва отношений."},
            {.id = "3", .when = [](const Labels& x) { return (x.TT(kMars) > 5 && x.TT(kPluto) > 4 && x.SA(x.R(8)) > 5 && x.SA(kMars) > 5 && x.SA(kPluto) > 5 && x.SA(kUranus) > 5 && x.SA(kSaturn) > 7 && x.NSUT() > x.NAFT()); }, .to = channel_6, .text = "Опасный период."},
            {.id = "4", .when = [](const Labels& x) { return (x.TT(kMars) > 5 && x.TT(kPluto) > 4 && x.SA(x.R(8)) > 5 && x.SA(kUranus) > 4 && x.SA(kMars) > 5 && x.SA(kPluto) > 6 && x.SNST() > x.SNAT()); }, .to = channel_6, .text = "Возможны ранения, травмы, опасные болезни."},
            {.id = "5", .when = [](const Labels& x) { return (x.STS(kUranus) > 1 && x.STS(kJupiter) > 1 && x.STS(kSun) > 1 && x.SA(kJupiter) > 8 && x.SA(kSun) > 8 && x.SA(kVenus) > 8 && x.SS(kSaturn) == "POR" && x.SA(kMercury) > 7 && x.SK(kMoon) < 0 && x.SK(kSaturn) < -4); }, .to = channel_6, .text = "Проблемы с кровообращением, работой сердца и нервной системы сопровождаются серьезными приступами."},
        }},
        {.point = kNeptune, .heading = "   ДИРЕКЦИОННЫЙ УРАН В СОЕДИНЕНИИ С НЕПТУНОМ ", .rows = {
            {.id = "1", .when = [](const Labels& x) { return (17 < x.age() && x.age() < 60); }},
            {.id = "1.1", .inside = "1", .when = [](const Labels& x) { return (x.STS(kMars) > 1 && x.STS(kPluto) > 5 && x.SS(kMars) == "POR" && x.SA(kNeptune) > 8 && x.SA(kPluto) > 9 && x.SS(kLilith) == "POR" && x.TT(kChiron) > x.TH(kChiron) && x.SS(kChiron) == "POR"); }, .to = channel_1, .text = "Вы должны остерегаться обмана, мошенничества, можете стать жертвой угроз, шантажа и интриг."},
            {.id = "1.2", .inside = "1", .when = [](const Labels& x) { return (x.SS(x.R(6)) == "POR" && x.SS(kUranus) == "POR" && x.SS(kNeptune) == "POR" && x.SA(kNeptune) > 8); }},
            {.id = "1.2.1", .inside = "1.2", .when = [](const Labels& x) { return (x.SA(kUranus) > 9 && x.SA(kMars) > 8 && x.SA(kMoon) > 9); }, .to = channel_6, .text = "Опасность от воды, особенно при соприкосновения с электричеством."},
            {.id = "1.2.2", .inside = "1.2", .when = [](const Labels& x) { return (x.STS(kUranus) > 1 && x.STS(kNeptune) > 1 && x.SA(kMercury) > 5); }, .to = channel_6, .text = "Возможно появление необычных симптомов, заболеваний с невыраженным течением или трудно диагностируемых."},
            {.id = "1.2.2.1", .inside = "1.2.2", .when = [](const Labels& x) { return (x.SA(kUranus) > 9 && x.SA(kMercury) > 9 && x.SA(x.R(6)) > 9 && x.STS(kMars) > x.TH(kMars) && x.STS(kMercury) > 1); }, .to = channel_6, .text = "Активизация неврозов и психических расстройств, появление вредных привычек."},
            {.id = "1.2.2.2", .inside = "1.2.2", .when = [](const Labels& x) { return (x.SA(x.R(6)) > 6 && x.STS(kMars) > 1 && x.STS(kNeptune) > 1 && x.NA(kNeptune) > 70); }, .to = channel_9, .text = "Следует прекратить употребление алкоголя и одурманивающих средств и практик, исключить посещение сеансов гипноза, психоанализа, экстрасенсов и гадалок."},
            {.id = "1.2.2.2.1", .inside = "1.2.2.2", .to = channel_6, .text = "Вероятно столкновение с наркотиками."},
            {.id = "2", .when = [](const Labels& x) { return (x.SK(kSaturn) > 3 && x.SK(kVenus) > 5 && x.SS(kNeptune) == "DOB" && x.NS(kVenus) == "DOB" && x.SU(kVenus) > x.SA(kSaturn)); }, .to = channel_9, .text = "Это отличный период для тех, кто занят в области искусства и науки, благодаря стимуляции интуитивных способностей и фантазии."},
            {.id = "2.1", .inside = "2", .when = [](const Labels& x) { return (x.SAP(kNeptune) > 55 && (x.TA(kUranus) + x.TU(kUranus)) > 9 && x.TU(kNeptune) > 7 && x.SAP(kPluto) > 75 && x.TA(kPluto) > 8); }, .to = channel_9, .text = "Возможно участие в деятельности тайных групп и организаций."},
            {.id = "3", .when = [](const Labels& x) { return (x.SS(kUranus) == "DOB" && x.SU(kNeptune) > 5 && x.SK(kVenus) > 0); }, .to = channel_9, .text = "Может наступить момент, который позволит приблизить реализацию давней мечты."},
            {.id = "4", .when = [](const Labels& x) { return (x.TA(kNeptune) > 18 && x.TS(kMoon) == "POR"); }, .to = channel_6, .text = "Oпасности от воды, особенно при соприкосновения с электричеством."},
            {.id = "5", .when = [](const Labels& x) { return (x.SA(kNeptune) > 9 && x.SK(kNeptune) < 0 && x.NK(kMoon) < -2); }, .to = channel_6, .text = "Планетные влияния способствуют появлению необычных симптомов, заболеваний с невыраженным течением или трудно диагностируемых. Активизация неврозов и психических расстройств, появление вредных привычек. Следует прекратить употребление алкоголя и одурманивающих средств и практик, исключить посещение сеансов гипноза, психоанализа, экстрасенсов и гадалок. Вероятно столкновение с наркотиками."},
            {.id = "6", .when = [](const Labels& x) { return ((x.SA(kNeptune) > 6 && x.TA(kNeptune) > 3) || x.SS(kMars) == "POR"); }, .to = channel_6, .text = "Оперативное вмешательство нежелательно из-за неадекватного действия в это время на Ваш организм наркоза."},
        }},
    }};
// clang-format on

}  // namespace

// Works in two passes over the same target: the target index is resolved once, then the opening
// rules are evaluated through a Labels built here, and finally the per-target table is run with
// that same index. Nothing is returned; the results are left in the session, which is why it is
// taken by non-const reference. The opening pass does not decide whether the second one happens:
// there is no test or early return between them, so the target table is run whether or not P1 or
// P2 matched.
void directed_uranus_conjunction_texts(Session& s) {
    // The selector is the same one kUranusConjunction was constructed with. Keep the two alike:
    // this index feeds both the Labels used by the opening rules and the table run below, so
    // resolving it by another selector would make this function work on a different target from
    // the one the table is declared for. It has to come first because both later steps need the
    // value, and it is const so that they cannot drift apart.
    const int k = target_point(s, Target::CurrentPointIndex);
    // The opening table is a plain rules::Table over Labels, so it needs a ready context, whereas
    // the MemberTable below is handed only the session and the index. This object therefore serves
    // the opening pass alone. It is not const because a rule action may take Labels by mutable
    // reference, as the then handler of the Mercury partner row does when it sets the session's
    // current_text through x.s. That access also means the object is tied to this session and
    // should not outlive the call.
    Labels x(s, k);
    // This has to stay ahead of the target table, since text sent to channel_1 here is meant to
    // precede the heading. P1 and P2 name no parent and do not refer to each other, so one, both
    // or neither may match. P1 needs the Jupiter TU to exceed both 8 and the Saturn TA: with a
    // Saturn TA of 10, a Jupiter TU of 9 passes the fixed limit but fails the comparison, while 11
    // passes both. It also needs a Jupiter NSU above 8 and a Saturn SS of DOB. Neither rule tests
    // age, so the age gates of the target entries do not apply to them.
    kOpening.run(s, x);
    // Passing k reuses the index resolved above instead of leaving the lookup to the table. Row
    // order matters most in the entries for kMoon, kMercury and kMars, where an else_of row
    // carries Flow::EndTable. Under kMars at age 17, row 1 fails because it needs more than 17, so
    // its counterpart 1- applies and the rows after it are not reached. Rows 1.2- under kMercury
    // and 1.7- under kMars do the same further down, so a new independent row belongs above them.
    // The kMoon entry additionally depends on birth_time_known before its rows are considered.
    kUranusConjunction.run(s, k);
}
