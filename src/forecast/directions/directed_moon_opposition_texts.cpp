// The directed Moon in opposition to the natal points: the year's sentences in
// the forecast, the past events under their age lines in the birth-minute check.
// Jupiter, Uranus and Neptune have no events; the north node's one rule runs in
// either mode and writes to rect.txt.
#include "forecast/directions/directed_planet_texts.h"

#include <cmath>

#include "core/session.h"
#include "forecast/directions/direction_frame.h"
#include "reading/forecast_lines.h"

namespace {

using namespace direction_rules;
using forecast_rules::birth_time_known;
using rules::Flow;

// clang-format off
const MemberTable kMoonOpposition{"directed_moon_opposition_texts", Target::DirectionSignificator,
    {
        {.point = kSun, .heading = "  ДИРЕКЦИОННАЯ ЛУНА В ОППОЗИЦИИ С СОЛНЦЕМ ", .rows = {
            {.id = "1", .when = [](const Labels& x) { return (x.NS(kSun) == "POR" && x.NS(kPluto) == "POR"); }},
            {.id = "1.1", .inside = "1", .when = [](const Labels& x) { return x.TA(kSaturn) > 9; }, .to = channel_6, .text = "Следите за своим здоровьем."},
            {.id = "1.2", .inside = "1", .when = [](const Labels& x) { return ((19 < x.age() && x.age() < 70) && x.SA(kUranus) > 5 && x.NS(kMars) == "POR" && (3 < x.TA(kVenus) && x.TA(kVenus) < 8) && x.TT(kUranus) < 3); }, .to = channel_7, .text = "Возможны кратковременные семейные разлады."},
        }},
        {.point = kMercury, .heading = "  ДИРЕКЦИОННАЯ ЛУНА В ОППОЗИЦИИ С МЕРКУРИЕМ ", .rows = {
            {.id = "1", .when = [](const Labels& x) { return (17 < x.age() && x.age() < 60); }},
            {.id = "1-", .else_of = "1", .flow = Flow::EndTable},
            {.id = "1.1", .inside = "1", .when = [](const Labels& x) { return (x.SA(kMars) > 9 && x.NSU(kSaturn) > 5 && x.TT(kPluto) > 1); }, .to = channel_1, .text = "Вы склонны к сверхактивности в своих делах или к ненужному беспокойству."},
            {.id = "1.2", .inside = "1", .when = [](const Labels& x) { return (x.NS(kChiron) == "POR" && x.NAF(kNeptune) > 9 && x.NS(kMercury) == "POR"); }, .to = channel_1, .text = "Вам угрожает опасность пострадать от обмана или мошенничества, или, с другой стороны, из-за потворства тому же у себя. Вы можете перехитрить себя в одной из таких попыток."},
            {.id = "1.2-", .else_of = "1.2", .flow = Flow::EndTable},
            {.id = "1.2.1", .inside = "1.2", .when = [](const Labels& x) { return (x.SS(kMoon) == "POR" && x.SS(kSun) == "POR" && x.NSU(kSaturn) > 3); }, .to = channel_9, .text = "Ваше сверхусердие может порадить дурную славу или вызвать неприятие других."},
            {.id = "1.2.2", .inside = "1.2", .to = channel_1, .text = "Может появиться стремление обойти закон и вместе с тем Вы вынуждены постоянно остерегаться нечестности других людей."},
            {.id = "1.2.3", .inside = "1.2", .when = [](const Labels& x) { return x.life_score_children() > x.life_score_children_troubles(); }, .to = channel_1, .text = "При общении с детьми нужно постоянно сдерживатьтся, т.к. в этот период дети ( если они есть) склонны к дурному поведению."},
            {.id = "1.2.4", .inside = "1.2", .to = channel_1, .text = "В этот период следует беречь умственную или нервную энергию и подходить к работе осмотрительно и осторожно."},
            {.id = "1.2.5", .inside = "1.2", .when = [](const Labels& x) { return (x.NK(kMercury) < 0 && x.NAF(kMercury) > 9); }, .to = channel_9, .text = "B поездках возможны некоторые препятствия."},
            {.id = "1.2.5-", .else_of = "1.2.5", .flow = Flow::EndTable},
            {.id = "1.2.5.1", .inside = "1.2.5", .when = [](const Labels& x) { return (x.NA(kMercury) > 99 && x.SK(kSaturn) > 0 && x.SK(kMercury) > 3); }, .to = channel_9, .text = "В литературной деятельности возможны препятствия."},
        }},
        {.point = kVenus, .heading = "   ДИРЕКЦИОННАЯ ЛУНА В ОППОЗИЦИИ С ВЕНЕРОЙ ", .rows = {
            {.id = "1", .when = [](const Labels& x) { return ((16 < x.age() && x.age() < 57) && x.NA(kMars) > x.NA(kSaturn) && x.SAP(kVenus) > x.SAP(kSaturn)); }},
            {.id = "1-", .else_of = "1", .flow = Flow::EndTable},
            {.id = "1.1", .inside = "1", .when = [](const Labels& x) { return (x.TA(kVenus) > 5 && x.TU(kVenus) > 6); }, .to = channel_7, .text = "Активизируется любовная жизнь."},
            {.id = "1.2", .inside = "1", .when = [](const Labels& x) { return (x.NS(kMoon) == "POR" && x.NS(kMars) == "POR" && x.TS(kVenus) == "POR" && x.TS(kMoon) == "POR"); }, .to = channel_7, .text = "Непостоянные привязанности - основной источник проблем в этот период. Много неприятностей, ссор с женщинами."},
            {.id = "1.2-", .else_of = "1.2", .flow = Flow::EndTable},
            {.id = "1.2.1", .inside = "1.2", .when = [](const Labels& x) { return (x.TS(kJupiter) == "POR" && x.TS(kSaturn) == "POR" && x.TA(kSaturn) > x.TU(kJupiter) && x.TA(kJupiter) > 8); }, .to = channel_7, .text = "Потери имущества из-за непредусмотрительности."},
            {.id = "1.2.2", .inside = "1.2", .when = [](const Labels& x) { return (x.SK(kVenus) < 0 && x.TA(kMoon) > 13 && x.TA(kVenus) > 16); }, .to = channel_7, .text = "Если Вы женитесь в этот период, то брак не будет счастливым и продолжительным, так как партнер не будет согласовывать с Вами свои действия или не будет любящим."},
        }},
        {.point = kMars, .heading = "  ДИРЕКЦИОННАЯ ЛУНА В ОППОЗИЦИИ С МАРСОМ ", .rows = {
            {.id = "1", .when = [](const Labels& x) { return ((18 < x.age() && x.age() < 60) && x.NAF(kVenus) > 7 && x.NS(kUranus) == "POR" && x.TT(kMars) > 6 && x.SK(kMoon) < 0); }, .to = channel_7, .text = "Возможно обострение семейных конфликтов."},
            {.id = "2", .when = [](const Labels& x) { return (x.NAF(kMars) > 9 && x.NS(kMercury) == "POR" && x.NAF(kPluto) > 7); }, .to = channel_6, .text = "Oстерегайтесь в этом году травм и мелких повреждений."},
        }},
        {.point = kJupiter, .heading = "  ДИРЕКЦИОННАЯ ЛУНА В ОППОЗИЦИИ С ЮПИТЕРОМ ", .rows = {
            {.id = "1", .when = [](const Labels& x) { return ((15 < x.age() && x.age() < 57) && x.NS(kJupiter) == "POR"); }},
            {.id = "1.1", .inside = "1", .when = [](const Labels& x) { return x.age() < 30; }, .to = channel_9, .text = "Cдача экзаменов, поступление на учебу в этом году потребует большого напряжения."},
            {.id = "1.2", .inside = "1", .when = [](const Labels& x) { return (x.NS(kMars) == "POR" && x.NA(kJupiter) > x.NA(kSaturn) && x.SAP(kUranus) > x.SAP(kSaturn) && x.TS(kMars) == "POR"); }, .to = channel_1, .text = "Неприятности и разочарования в финансовых делах из-за расточительности и тенденции к экстремальным проявлениям. Период способствует самоуверенности, в социальных делах существует склонность оскорблять других чрезмерными претензиями."},
            {.id = "1.3", .inside = "1", .when = [](const Labels& x) { return (x.NK(kProserpina) < 0 && x.NAF(kJupiter) > 16 && x.NAF(kSaturn) > 13 && x.NAF(kMoon) > 9 && x.TA(kSaturn) > 18 && x.TA(kVenus) > 13 && x.TA(kJupiter) > 13); }, .to = channel_6, .text = "В отношении здоровья ведет к заболеваниям крови или печени из-за избыточгного питания."},
            {.id = "1.4", .inside = "1", .when = [](const Labels& x) { return (x.SK(kJupiter) < -4 && x.NK(kLilith) > x.NK(kSelena) && x.age() > 16); }, .to = channel_1, .text = "Финансовые прибыли могут быть незаконными. Это неблагоприятный период в отношении всех юридических дел."},
            {.id = "1.5", .inside = "1", .when = [](const Labels& x) { return (x.SA(kJupiter) > 18 && x.TA(kJupiter) > 18 && x.NK(kMoon) < 0 && x.SK(kMoon) < 0); }, .to = channel_1, .text = "Необходимо избегать путешествий, они могут принести несчастья."},
            {.id = "2", .to = channel_7, .text = "Религиозные, этнические, расовые, национальные и культурные предрассудки, привитые семейными условиями, могут вызывать проблемы в семье или с женщинами."},
        }},
        {.point = kSaturn, .heading = "  ДИРЕКЦИОННАЯ ЛУНА В ОППОЗИЦИИ С САТУРНОМ ", .rows = {
            {.id = "1", .when = [](const Labels& x) { return ((19 < x.age() && x.age() < 57) && x.NS(kMoon) == "POR" && x.NS(kSaturn) == "POR"); }, .to = channel_7, .text = "Неблагоприятное время для приобретения жилья. Возможны спады настроения, семейные конфликты и отчуждение."},
            {.id = "1.1", .inside = "1", .when = [](const Labels& x) { return x.TA(kSaturn) > 15; }, .to = channel_1, .text = "Задержки и разочарования в делах."},
            {.id = "2", .to = channel_9, .text = "Hе стоит чрезмерно доверять другим и по возможности следует иметь меньше дел с людьми старшими по возрасту."},
            {.id = "3", .when = [](const Labels& x) { return (x.SA(kPluto) > x.SU(kVenus) && x.SA(kMercury) > 6 && x.TT(kMars) > 4); }, .to = channel_1, .text = "Легко вызывается вражда."},
            {.id = "3.1", .inside = "3", .to = channel_6, .text = "Подавляются жизненные силы происходят препятствия функционированию жизненно важных органов, особенно пищеварительной системы."},
        }},
        {.point = kUranus, .heading = "   ДИРЕКЦИОННАЯ ЛУНА В ОППОЗИЦИИ с Ураном ", .rows = {
            {.id = "1", .when = [](const Labels& x) { return ((19 < x.age() && x.age() < 57) && x.NS(kUranus) == "POR" && x.NS(kMars) == "POR" && x.NS(kPluto) == "POR"); }, .to = channel_1, .text = "В доме вероятны проблемы с техникой."},
            {.id = "1-", .else_of = "1", .flow = Flow::EndTable},
            {.id = "1.1", .inside = "1", .when = [](const Labels& x) { return (x.NAF(kUranus) > 13 && x.NA(kSaturn) > x.NA(kJupiter) && x.NAF(kMercury) > 9); }},
            {.id = "1.1.1", .inside = "1.1", .when = [](const Labels& x) { return x.TT(kSaturn) > 8; }, .to = channel_1, .text = "Это очень трудный период жизни. Вы будете встречать неожиданные трудности или вражду."},
            {.id = "1.1.2", .inside = "1.1", .when = [](const Labels& x) { return (x.TA(kMercury) > 18 && x.EDS(kMercury) < -4); }, .to = channel_7, .text = "Родственники или знакомые могут стать причиной многих потерь или могут ожидать неожиданные потери в бизнесе, разрывы связей или разлуки."},
            {.id = "1.1.3", .inside = "1.1", .when = [](const Labels& x) { return (x.TT(kJupiter) > 4 && x.TA(kJupiter) > 13 && x.TT(kMars) > 4 && x.TA(kMars) > 13 && x.SK(kUranus) < 0); }, .to = channel_1, .text = "Oпасность несчастного случая."},
            {.id = "1.2", .inside = "1", .when = [](const Labels& x) { return (x.SA(kUranus) > 9 && x.TA(kMars) > 18); }, .to = channel_6, .text = "Существует опасность при работе с механизмами или электрическими приборами."},
        }},
        {.point = kNeptune, .heading = "  ДИРЕКЦИОННАЯ ЛУНА В ОППОЗИЦИИ С Hептуном ", .rows = {
            {.id = "1", .when = [](const Labels& x) { return ((17 < x.age() && x.age() < 58) && ((x.NS(kMoon) == "POR" && x.NS(kSaturn) == "POR") || (x.NS(kNeptune) == "POR" && x.SK(kMoon) < 0 && x.SK(kNeptune) < 0))); }, .to = channel_6, .text = "Возможны состояния психологической неуверенности, упадок настроения. Не злоупотребляйте всеми видами одурманивающих веществ - алкоголем, наркотиками, лекарствами."},
            {.id = "1-", .else_of = "1", .flow = Flow::EndTable},
            {.id = "1.1", .inside = "1", .when = [](const Labels& x) { return (x.NS(kMercury) == "POR" && x.NAF(kNeptune) > 16 && x.NS(kChiron) == "POR"); }, .to = channel_9, .text = "Cуществует опасность мошенничества или обмана, особенно в общении с людьми интересующимися или практикующими какие-либо оккультные искусства."},
        }},
        {.point = kNorthNode, .rows = {
            {.id = "1", .when = [](const Labels& x) { return (x.NK(kSouthNode) < 1 && x.EDS(kJupiter) < 0 && x.NAF(kMoon) > 3.5 && x.EDS(kMoon) < 1 && x.NK(kMars) < -6 && x.MAL(kSaturn) > 13 && x.MAL(kMoon) > 13 && x.accidental_dignity_score(kMoon) < -1 && x.accidental_dignity_score(kSaturn) < 1 && x.EDS(kSaturn) < 0 && x.arc() > 9); }, .to = rect_age, .text = "Очень плохой период - трудности, несчастья, удары судьбы."},
        }},
    },
    {
        {.point = kSun, .rows = {
            {.id = "2", .when = [](const Labels& x) { return (x.NK(kMars) < -6 && x.NAF(kSun) > 9 && x.MAL(kSun) > 15 && x.NK(kMoon) < 0 && x.NK(kSaturn) < -4 && x.EDS(kSun) < -4); }, .to = rect_age, .text = "Жестокие лихорадки, кашли, колики, мучения в животе, истечения и т.д."},
            {.id = "3", .when = [](const Labels& x) { return (x.EDS(kMars) < 0 && x.EDS(kMercury) < 1 && x.EDS(kSaturn) < -3 && x.NAF(kJupiter) > 4 && x.EDS(kMoon) < 0); }, .to = rect_age, .text = "Беспокойный, вздорный год, самое сильное противодействие от тех, с кем в наилучших отношениях,или от важных персон."},
        }},
        {.point = kMercury, .rows = {
            {.id = "2", .when = [](const Labels& x) { return ((17 < x.arc() && x.arc() < 70) && x.alcocoden_planet() != 6 && x.NK(kMoon) < -3 && x.MAL(kJupiter) > 11 && x.EDS(kMercury) < 1 && x.NK(kMercury) < 0 && x.NAF(kJupiter) > 4 && x.NK(kUranus) < -5); }, .to = rect_age, .text = "Осложнения c законом."},
            {.id = "2.1", .inside = "2", .when = [](const Labels& x) { return (x.EDS(kJupiter) < -6 && x.NAF(kJupiter) > 13 && x.NK(kJupiter) < -6 && x.NAF(kMercury) > 9 && x.EDS(kMercury) < -4); }, .to = rect, .text = "Oпасность быть под следствием за некоторые поддельные контракты и документы или фальшивые деньги."},
            {.id = "2.1.1", .inside = "2.1", .when = [](const Labels& x) { return (x.NK(x.R(12)) < -5 && x.EDS(kSaturn) < -5); }, .to = rect, .text = "Tюремное заключение из-за этого."},
            {.id = "3", .when = [](const Labels& x) { return ((7 < x.arc() && x.arc() < 24) && x.alcocoden_planet() != 3 && x.NSU(kMercury) < 2 && x.NK(kMercury) < -4 && x.NK(kMoon) < 0); }, .to = rect_age, .text = "Hерасположенность к учебе и учености,Вы даже уклоняетесь от общества таких людей."},
        }},
        {.point = kVenus, .rows = {
            {.id = "2", .when = [](const Labels& x) { return ((17 < x.arc() && x.arc() < 55) && ((x.vedic_status_code(kVenus) == "PAG-" && x.MAL(kMoon) > 9 && x.EDS(kVenus) < -6) || (x.accidental_dignity_score(kMoon) < 0 && x.EDS(kMoon) < -5) || (x.EDS(kMoon) < -5 && x.NA(kVenus) > x.NA(kSaturn) && x.alcocoden_planet() != 4))); }, .to = age, .text = ""},
            {.id = "2.1", .inside = "2", .when = [](const Labels& x) { return (x.NK(kVenus) < -7 && x.EDS(kVenus) < -5); }, .to = rect, .text = "Большой скандал и бесчестие по причине прелюбодеяния и супружеской измены."},
            {.id = "2.2", .inside = "2", .to = rect, .text = "Много стычек и ссор с женщинами."},
            {.id = "3", .when = [](const Labels& x) { return ((19 < x.age() && x.age() < 50) && ((x.EDS(kMoon) < -3 && x.EDS(kVenus) < -4 && x.NK(kVenus) < -1 && x.NAF(kMoon) > 13 && x.alcocoden_planet() != 4) || (x.life_score_marriage_troubles() > 58 && x.LSM() > x.life_score_marriage_troubles() && x.NK(kVenus) < -3))); }, .to = rect_age, .text = "Если Вы вступаете в брак в этот период, он будет несчастливым."},
        }},
        {.point = kMars, .rows = {
            {.id = "3", .when = [](const Labels& x) { return (x.EDS(kMars) < -5 && x.NK(kMars) < 0 && x.NK(kMoon) < -2 && x.EDS(kSaturn) < -4 && x.accidental_dignity_score(kSaturn) < 0 && x.EDS(kSaturn) < 0 && x.arc() > 9); }, .to = rect_age, .text = "Плохое состояние здоровья, лихорадка(камни и песок в почках и мочевом пузыре)."},
            {.id = "4", .when = [](const Labels& x) { return (x.EDS(kMoon) < -6 && x.MAL(kMoon) > 18 && x.NAF(kMoon) > 13); }, .to = rect, .text = "Bысокомерие женщин по отношению к Вам, от которых Вы не можете ожидать ничего, кроме грубости."},
        }},
        {.point = kSaturn, .rows = {
            {.id = "4", .when = [](const Labels& x) { return (x.EDS(kSaturn) < -5 && x.NK(kMoon) < -5 && x.alcocoden_planet() != x.CR(2)); }, .to = rect_age, .text = "Большой урон от плохих арендаторов, воров, уносящих Ваши вещи, грабежей и небрежности, растраты имущества, перешедшего к Вам от матери."},
            {.id = "5", .when = [](const Labels& x) { return (x.vedic_status_code(kVenus) != "BL" && x.EDS(kVenus) < -2 && x.EDS(kMoon) < -4 && x.EDS(kSaturn) < 1 && x.sex() == kMale && x.arc() > 12); }, .to = rect_age, .text = "Не очень хорошее здоровье."},
            {.id = "5.1", .inside = "5", .when = [](const Labels& x) { return x.LSM() > x.life_score_marriage_troubles(); }, .to = rect, .text = "Постоянные размолвки с женой(партнером), она всегда скандалит, ссорится и досаждает Вам."},
        }},
        {.point = kNorthNode, .rows = {
            {.id = "1", .when = [](const Labels& x) { return (x.NK(kSouthNode) < 1 && x.EDS(kJupiter) < 0 && x.NAF(kMoon) > 3.5 && x.EDS(kMoon) < 1 && x.NK(kMars) < -6 && x.MAL(kSaturn) > 13 && x.MAL(kMoon) > 13 && x.accidental_dignity_score(kMoon) < -1 && x.accidental_dignity_score(kSaturn) < 1 && x.EDS(kSaturn) < 0 && x.arc() > 9); }, .to = rect_age, .text = "Очень плохой период - трудности, несчастья, удары судьбы."},
        }},
    }};
// clang-format on

}  // namespace

// Runs one table holding two separate lists of sections, so a planet can appear in both with
// different rows. Row order matters where an else_of row carries Flow::EndTable: it sits right
// after the row it refers to and before that row's dependants, as with "1-" under Mercury, whose
// parent accepts ages strictly between 17 and 60, so 18 passes and 17 does not. Rows placed after
// such an exit are subject to it, whereas Saturn's row 2 has neither condition nor parent and does
// not depend on row 1. The north node condition is written out in both lists, so a change to one
// copy must be repeated in the other.
void directed_moon_opposition_texts(Session& s) { kMoonOpposition.run(s); }
