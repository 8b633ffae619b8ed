// The texts of the directed Mars in opposition with the natal planets.
#include <cmath>

#include "core/session.h"
#include "forecast/directions/direction_frame.h"
#include "forecast/directions/direction_texts.h"

namespace {

using namespace direction_rules;
using X = const Labels&;

// clang-format off
const MemberTable kTexts{"directed_mars_opposition_texts", Target::CurrentPointIndex,
    {
    {.point = kSun, .heading = "  ДИРЕКЦИОННЫЙ МАРС В ОППОЗИЦИИ С СОЛНЦЕМ ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 57 && x.age() > 18; }},
        {.id = "2", .inside = "1", .when = [](X x) { return x.TT(kMars) > 6 && x.TT(kPluto) > 5 && x.NS(kSun) == "POR" && x.NS(kMars) == "POR"; }, .to = channel_1, .text = "Решение деловых вопросов сопровождается личным противостоянием, столкновением мнений и интересов."},
        {.id = "3", .inside = "2", .when = [](X x) { return x.TA(kMars) > 9 && x.NAF(kMars) > 9 && x.NAF(kPluto) > 9 && std::fabs(x.SK(kPluto)) > 5; }, .to = channel_1, .text = "Возможно даже применение физической силы."},
        {.id = "4", .inside = "1", .when = [](X x) { return x.TT(kJupiter) > x.TH(kJupiter) && x.SS(kSaturn) == "POR" && x.SK(kJupiter) < 0; }, .to = channel_1, .text = "Результатом текущих дел в этом году могут стать негативные изменения в отношениях с сотрудниками, компаньонами, властями. Избегайте переговоров и совещаний, ответственных выступлений, заключения сделок и крупных трат."},
        {.id = "5", .inside = "1", .when = [](X x) { return x.TT(kMars) > 6 && x.NAF(kJupiter) > 13 && x.SK(kJupiter) < 0 && x.NAF(kPluto) > 9; }, .to = channel_1, .text = "Возможны столкновения с официальными представителями и органами правопорядка."},
        {.id = "6", .inside = "5", .to = channel_1, .text = "Решение вопросов совместных финансовых операций и владения капиталом, распределения прибыли и дела с налогами, пошлинами и т.п. принесут Вам дополнительные трудности. Избегайте финансовых спекуляций."},
        {.id = "7", .inside = "1", .when = [](X x) { return x.NA(kMars) > x.NA(kSaturn) && x.NAF(kMars) > 8 && x.NS(kUranus) == "POR"; }, .to = channel_1, .text = "Повышенная энергия и сила, вспыльчивость, поспешность, упрямство опрометчивость создают тенденцию к рискованным действиям, конфликтам, клевете, потерям."},
        {.id = "8", .inside = "1", .when = [](X x) { return x.TA(kSaturn) > 8 && x.TA(kMoon) > 8 && x.TT(kPluto) > 8 && x.TT(kMars) > 6 && x.NAF(kMars) > 9 && x.NAF(kPluto) > 9; }, .to = channel_6, .text = "Bозникает угроза внезапного заболевания. Из-за невнимательности или излишней склонности к риску повышается опасность несчастного случая. Нужно быть осторожнее за рулем и при работе с другой техникой и огнем."},
        {.id = "9", .inside = "1", .when = [](X x) { return x.TT(kVenus) > 6 && x.SPS(kMoon) == "POR" && x.NAF(kUranus) > 15 && x.NAF(kMars) > 9; }, .to = channel_7, .text = "Завышенная инстинктивность быстро приводит к сексуальным эксцессам, необоснованная ревность и властолюбие часто бывают поводом для развода."},
        {.id = "10", .inside = "9", .when = [](X x) { return x.TT(kPluto) > x.NSU(kSaturn) && x.TT(kMars) > x.NSU(kSaturn); }, .to = channel_1, .text = "Отсутствие способности владеть собой может приводить к резким, агрессивным и грубым реакциям. Вы пытаетесь расталкивать других локтями, одноко, часто переоцениваете свои силы."},
        {.id = "11", .inside = "10", .when = [](X x) { return x.NAF(kMars) > 8 && x.TT(kMars) > 6; }, .to = channel_1, .text = "Вы сами провоцируете дискуссии, которые могут довести до конфликта."},
    }},
    {.point = kMoon, .heading = "  ДИРЕКЦИОННЫЙ МАРС В ОППОЗИЦИИ С ЛУНОЙ ", .enter = forecast_rules::birth_time_known, .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 57 && x.age() > 19; }},
        {.id = "2", .inside = "1", .when = [](X x) { return x.NAF(kMoon) > 8 && x.NS(kMars) == "POR" && x.NAF(kJupiter) > 9 && x.NS(kSaturn) == "POR"; }, .to = channel_1, .text = "Возможны финансовые и имущественные потери, затруднения."},
        {.id = "3", .inside = "1", .when = [](X x) { return x.NS(kMars) == "POR"; }, .to = channel_1, .text = "Деловые контакты, особенно зависящие от личных качеств, в этом году неудачны. Не следует браться за крупные дела, поскольку работоспособность снижена."},
        {.id = "4", .inside = "3", .to = channel_7, .text = "Повышенная агрессивность и душевная напряженность, мужественность и грубость."},
        {.id = "5", .inside = "3", .when = [](X x) { return x.TT(kMars) > 6 && x.NS(kPluto) == "POR" && x.NAF(kUranus) > 9; }},
        {.id = "6", .inside = "5", .when = [](X x) { return x.SK(kVenus) < -4; }, .to = channel_7, .text = "Конфликты, особенно с женщинами. Извращенные наклонности и чувство ревности приводят к серьезным разногласиям, которые могут закончиться физическими оскорблениями или же расставанием."},
        {.id = "7", .inside = "5", .when = [](X x) { return x.SK(kMars) < -3 && x.TA(kMars) > 15; }, .to = channel_6, .text = "Oстерегайтесь падений, ожогов, несчастного случая (особенно женщинам)."},
        {.id = "8", .inside = "1", .when = [](X x) { return x.NAF(kMercury) > 9 && x.NS(kMars) == "POR" && x.NS(kVenus) == "POR"; }, .to = channel_6, .text = "Психическое напряжение и нервное возбуждение будут отражаться на функции желудка. Из-за психического возбуждения может выйти из равновесия эндокринная система ( у женщин это особенно сказывается на сексуальной функции)."},
        {.id = "9", .inside = "8", .to = channel_6, .text = "Нервозность приводит, особенно у людей с лабильной психикой, к ошибочным действиям и стpанным поступкам."},
    }},
    {.point = kMercury, .heading = "  ДИРЕКЦИОННЫЙ МАРС В ОППОЗИЦИИ С МЕРКУРИЕМ ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 60 && x.age() > 16; }},
        {.id = "2", .inside = "1", .when = [](X x) { return ((x.NAF(kMars) > 7 && x.MAL(kMars) > 15) || x.TT(kMars) > 4); }, .to = channel_1, .text = "Раздражительность, агрессивность, возникающие разногласия мешают успешному ведению дел. Год неблагоприятен для делового общения, переговоров, заключения сделок, торговли, для принятия решений, обращения к начальству. Возможны денежные затруднения, получение неприятного известия. Различные задержки и препятствия, возможны еще и аварии, так что не стоит предпринимать поездки."},
        {.id = "3", .inside = "2", .when = [](X x) { return x.TT(kMercury) > x.TH(kMercury) && x.NAF(kMercury) > 8; }, .to = channel_9, .text = "Плохо протекает любая интеллектуальная деятельность."},
        {.id = "4", .inside = "1", .when = [](X x) { return x.EDS(kMars) < -4 && x.TT(kMars) > 4 && x.SAF(kMars) > 5; }, .to = channel_1, .text = "Возможны крупные конфликты, противостояние с партнерами и сослуживцами."},
        {.id = "5", .inside = "1", .when = [](X x) { return x.age() < 30 && x.TT(kJupiter) > 5; }, .to = channel_1, .text = "Экзамены могут закончиться неудачно, провоцирующее начальство ведение может привести к неприятностям на работе."},
        {.id = "6", .inside = "1", .when = [](X x) { return x.TT(kJupiter) > x.TH(kJupiter) && x.SAF(kSaturn) > 9 && x.SK(kMars) < -3; }, .to = channel_1, .text = "Из-за поспешного принятия решений можно совершить неправильные поступки, следствием которых станут большие финансовые потери."},
        {.id = "7", .inside = "6", .when = [](X x) { return x.TT(kNeptune) > 2 && x.TT(kMercury) > 2 && x.NS(kChiron) == "POR" && x.SS(kMercury) == "POR" && x.NAF(kNeptune) > 9; }, .to = channel_1, .text = "Из-за собственного легковерия возникает опасность быть обманутым или своим деловым партнером, или же другими людьми."},
        {.id = "8", .inside = "1", .when = [](X x) { return x.TT(kMars) > 3 && x.NS(kMercury) == "POR" && x.NAF(kMars) > 9 && x.SA(kMars) > x.SU(kVenus); }, .to = channel_7, .text = "Нервозность, агрессивный дух приводят к конфликтам, сварливости, опрометчивости. Из-за несоответствующего поведения возможны разногласия в любви или в брачных отношениях."},
        {.id = "9", .inside = "1", .when = [](X x) { return x.SS(kJupiter) == "POR" && x.SS(kSun) == "POR" && x.NAF(kMercury) > 9 && x.NS(kMoon) == "POR" && x.NAF(kMars) > 9 && x.NAF(kJupiter) > x.SU(kJupiter); }, .to = channel_6, .text = "Нарушение функции нервной системы может отразиться на желудке или же способствовать гипертонии. Возможен несчастный случай в поездке."},
    }},
    {.point = kVenus, .heading = "  ДИРЕКЦИОННЫЙ МАРС В ОППОЗИЦИИ С ВЕНЕРОЙ ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 58 && x.age() > 19; }},
        {.id = "2", .inside = "1", .when = [](X x) { return x.NS(kMars) == "POR" && x.NS(kPluto) == "POR" && x.TT(kMars) > x.NSU(kSaturn); }, .to = channel_7, .text = "Повышенная эмоциональная возбудимость, агрессивность. На упреки Вы реагируете раздражительно и вспыльчиво. Склонность к игнорированию чувств и интересов окружающих, в том числе деловых партнеров и коллег, что может обернуться против Вас же."},
        {.id = "3", .inside = "1", .when = [](X x) { return x.age() < 45 && x.NA(kVenus) > 85 && x.NA(kMars) > x.NA(kSaturn) && x.NAF(kUranus) > 8; }, .to = channel_7, .text = "Повышенная чувствительность и чувственность, жажда любви. Сексуальные поползновения могут стать источником проблем. Если свои сексуальные потребности Вы попытаетесь удовлетворить где-нибудь на стороне, это может привести к скандалам и даже разводу. Необдуманный, основанный на инстинктах стиль в любви в этот период приводит к различным нарушениям в отношениях между партнерами."},
        {.id = "4", .inside = "1", .when = [](X x) { return x.NS(kJupiter) == "POR" && x.NS(kMars) == "POR" && x.TT(kVenus) > x.TH(kVenus) && x.SK(kJupiter) > 5; }, .to = channel_1, .text = "Финансовая экстравагантность и необдуманные поступки грозит издержками, потерями, отсутствием ожидаемой прибыли, различными затруднениями во время важных визитов и общественной активности. Возможны финансовые конфликты."},
        {.id = "5", .inside = "1", .when = [](X x) { return x.NA(kVenus) > 90 && x.NS(kMoon) == "POR" && x.NS(kSaturn) == "POR"; }, .to = channel_7, .text = "Стремление к развлечениям и удовольствиям. Тем не менее, при условии обуздания своих негативных тенденций Вы можете сделать этот период достаточно нейтральным."},
        {.id = "6", .inside = "1", .when = [](X x) { return x.NAF(kVenus) > 16; }, .to = channel_1, .text = "Легкомысленные спекуляции могут привести к финансовым потерям."},
        {.id = "7", .inside = "6", .when = [](X x) { return x.SK(kVenus) > x.SK(kSaturn) && x.NA(kJupiter) > 70 && x.TT(kJupiter) > 6 && x.SU(kJupiter) > 8; }, .to = channel_1, .text = "Для собственного удовлетворения и на светскую жизнь будет растрачено много денег, а излишнее увлечение своим хобби приведет к запущенности дел на работе и к потере прибыли."},
        {.id = "8", .inside = "1", .when = [](X x) { return x.NAF(kVenus) > 9 && x.NAF(kSaturn) > 9 && x.NS(kMoon) == "POR" && x.NS(kMars) == "POR"; }, .to = channel_6, .text = "Нарушение функции почек и мочевого пузыря. Возможна ангина, стенокардия."},
    }},
    {.point = kJupiter, .heading = "  ДИРЕКЦИОННЫЙ МАРС В ОППОЗИЦИИ С ЮИТЕРОМ ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 58 && x.age() > 19 && x.TT(kMars) > 6 && x.TT(kJupiter) > 9 && x.NS(kUranus) == "POR" && x.TT(kJupiter) > x.TH(kJupiter) && x.NAF(kPluto) > 9 && x.NS(kMars) == "POR"; }, .to = channel_1, .text = "Год связан с опасностью потерь из-за разногласий, разлуки, судебных дел, чрезмерного доверия или реального грабежа. Вы вызываете враждебное отношение и противодейстие из-за излишнего самомнения и самоуверенности."},
    }},
    {.point = kSaturn, .heading = "  ДИРЕКЦИОННЫЙ МАРС В ОППОЗИЦИИ С САТУРНОМ ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 58 && x.age() > 16; }},
        {.id = "2", .inside = "1", .when = [](X x) { return x.NS(kMercury) == "POR" && x.NS(kNeptune) == "POR" && x.NA(kVenus) > x.NA(kSaturn) && x.NA(kMars) > x.NA(kSaturn); }, .to = channel_7, .text = "Этот год несет предостережение против потакания страстям и животным желаниям."},
        {.id = "3", .inside = "1", .when = [](X x) { return x.SNAT() > x.SNST() && x.NK(kMars) < 0 && x.NAF(kPluto) > 16 && x.TA(kPluto) > x.TU(kSaturn) && x.TA(kMars) > 8 && x.SA(kPluto) > 9 && x.NK(kLilith) > x.NK(kSelena) && x.SK(kLilith) > x.SK(kSelena); }, .to = channel_1, .text = "Положение планет в этом году может вовлечь Вас в преступление, либо в качестве участника, либо в качестве жертвы."},
        {.id = "4", .inside = "1", .to = channel_1, .text = "Это может быть напряженный период жизни, когда Вы будете встречаться со многими противодействиями и трудностями. Это неблагоприятное время для дел с пожилыми людьми, инженерами, солдатами, машинистами и т.д."},
        {.id = "5", .inside = "1", .when = [](X x) { return x.NK(kSaturn) > 5 && x.SA(kPluto) > 9 && x.SA(kSaturn) > 15 && x.SK(kSaturn) > 5 && x.NAF(kPluto) > 9; }, .to = channel_1, .text = "Вы можете пострадать от потерь и неприятностей всвязи с делами, связанными с землей, строениями или с инженерными проектами."},
    }},
    {.point = kUranus, .heading = "  ДИРЕКЦИОННЫЙ МАРС В ОППОЗИЦИИ С УРАНОМ ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 58 && x.age() > 19; }},
        {.id = "2", .inside = "1", .when = [](X x) { return x.TU(kNeptune) > 1 && x.SAP(kPluto) > 75; }, .to = channel_7, .text = "Этот год способствует разрыву связей."},
        {.id = "3", .inside = "1", .when = [](X x) { return x.NA(kMars) > 50 && x.TA(kPluto) > 1 && x.TA(kUranus) > 15 && x.NA(kUranus) > 45; }, .to = channel_9, .text = "Вы опираетесь на слишком революционную точку зрения в своих мышлениях, идеях и убеждениях."},
        {.id = "4", .inside = "1", .when = [](X x) { return x.SA(kSaturn) > 7 && x.NAF(kPluto) > 9 && x.NAF(kUranus) > 9; }},
        {.id = "5", .inside = "4", .when = [](X x) { return x.TA(kPluto) > 9 && x.SK(kSaturn) < 0; }, .to = channel_1, .text = "Этот год предвещает различные бедствия, потерю поддержки окружения."},
        {.id = "6", .inside = "4", .to = channel_1, .text = "Вы можете тяжело пострадать от потерь финансовых, имущества или доверия."},
        {.id = "7", .inside = "4", .when = [](X x) { return x.SAF(kVenus) > 9 && x.SAP(kSaturn) > x.SAP(kVenus) && x.TA(kVenus) > 7 && x.SK(kVenus) < -1; }, .to = channel_7, .text = "Oчень неблагоприятное влияние для партнерских отношений. Вы склоняетесь к ошибочным суждениям или безрассудным действиям."},
    }},
    {.point = kNeptune, .heading = "  ДИРЕКЦИОННЫЙ МАРС В ОППОЗИЦИИ С НЕПТУНОМ "},
    },
    {
    }};
// clang-format on

}  // namespace

// Hands the session to the kTexts table, so the conditions and wording are changed in the rows,
// not here. The table is keyed by Target::CurrentPointIndex, and its second list is empty. Each
// .inside names an id that stands earlier in the same point's block, so renaming or moving a row
// means checking the rows hung under it. Rows without .text, such as "1" under kSun, hold a shared
// condition: age 57 fails x.age() < 57 and age 18 fails x.age() > 18, so both bounds are excluded.
// Rows without .when, such as "6" under kSun, add no condition of their own. Only kMoon carries
// .enter, set to birth_time_known.
void directed_mars_opposition_texts(Session& s) { kTexts.run(s); }
