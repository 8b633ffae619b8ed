// The texts of the directed Venus in opposition with the natal planets.
#include <cmath>

#include "core/session.h"
#include "forecast/directions/direction_frame.h"
#include "forecast/directions/direction_texts.h"

namespace {

using namespace direction_rules;
using X = const Labels&;

// clang-format off
const MemberTable kTexts{"directed_venus_opposition_texts", Target::CurrentPointIndex,
    {
    {.point = kMoon, .enter = forecast_rules::birth_time_known, .rows = {
        {.id = "H", .to = header_without_separation, .text = "  ДИРЕКЦИОННАЯ ВЕНЕРА В ОППОЗИЦИИ С ЛУНОЙ "},
        {.id = "1", .when = [](X x) { return x.age() < 40 && x.SA(x.R(7)) > 5 && x.SK(kMars) > 0 && x.SA(kVenus) > 0 && x.TH(kMars) > 1 && x.SA(kSaturn) > 5; }, .to = channel_7, .text = "Повышенные сексуальные потребности, разлад в семье."},
        {.id = "2", .when = [](X x) { return x.SS(kVenus) == "POR" && x.SS(kSun) == "POR" && x.SA(kSaturn) > x.SU(kVenus) && x.TT(kSaturn) > x.TH(kSaturn); }, .to = channel_1, .text = "Ваша черствость и неприятие чужого мнения сыграют с Вами плохую шутку."},
        {.id = "3", .when = [](X x) { return x.SS(kJupiter) == "POR" && x.SS(kSun) == "POR" && x.SA(kSaturn) > x.SU(kVenus) && x.TT(kJupiter) > x.TH(kJupiter) && x.SA(kMercury) > 5; }, .to = channel_1, .text = "Отбросьте амбиции, - из-за них Вы можете понести достаточно ощутимые убытки."},
        {.id = "4", .inside = "3", .when = [](X x) { return x.TT(kJupiter) > 6; }, .to = channel_1, .text = "Ограничьте Вашу активность, не вступайте в противоречие с мнением начальства, забудьте о поиске покровительства, на время расстаньтесь с идеей получения матеpиальной помощи и идейного покровительства."},
        {.id = "5", .when = [](X x) { return x.SS(kMars) == "POR" && x.TT(kVenus) > 6 && x.SS(kJupiter) == "POR" && x.SS(kSun) == "POR" && x.TT(kJupiter) > x.TH(kJupiter); }, .to = channel_1, .text = "Погоня за удовольствиями мешает Вам работать. Не допускайте перерасхода бюджета."},
        {.id = "6", .when = [](X x) { return x.SS(kVenus) == "POR" && x.SS(kJupiter) == "POR" && x.SS(kSun) == "POR" && x.TT(kJupiter) > x.TH(kJupiter); }, .to = channel_1, .text = "Отложите заключение сделок и договоров, подписание важных бумаг, улаживание юридических вопросов. Не обращайтесь в официальные инстанции, откажитесь от торжественных приемов, светских вечеров. Крупные потери могут понести шоу-бизнесмены, банкиры, люди, чей бизнес связан с произведениями искусства, торговлей драгоценностями."},
        {.id = "7", .when = [](X x) { return x.SA(x.R(7)) > 7 && x.age() < 40 && x.age() > 20 && x.SS(kMoon) == "POR" && x.SS(kPluto) == "POR" && x.SS(kVenus) == "POR" && x.SS(kUranus) == "POR" && x.TT(kSaturn) > x.TH(kVenus) && x.SA(kMars) > x.SU(kVenus); }, .to = channel_7, .text = "Повышенные сексуальные потребности и непостоянство настроения могут нанести вред отношениям между партнерами, а также разлад в семье: непонимание друг друга (зачастую необоснованная ревность) станут причиной напряженной обстановки."},
        {.id = "8", .when = [](X x) { return x.age() > 9 && x.TU(kJupiter) > 9 && x.SA(kJupiter) > 5 && x.SS(kVenus) == "POR" && x.SA(kMars) > 5; }, .to = channel_1, .text = "Вы склонны к излишней растрате денежных средств."},
        {.id = "9", .when = [](X x) { return x.TT(kVenus) > 6 && x.SS(kMoon) == "POR" && x.SS(kMars) == "POR" && x.TA(kSaturn) > x.TU(kJupiter) && x.SA(kJupiter) > 4; }, .to = channel_1, .text = "Неудачный год для бизнеса и финансов, а также для любовных приключений и развлечений, для небольших поездок и перемен."},
        {.id = "10", .when = [](X x) { return x.SS(kMoon) == "POR" && x.SS(kJupiter) == "POR" && x.SA(kVenus) > 8 && x.TT(kJupiter) > 3 && x.NK(kVenus) < 0; }, .to = channel_7, .text = "Погоня за удовольствием, пренебрежение обязанностями может принести дополнительные проблемы."},
        {.id = "11", .when = [](X x) { return x.age() < 58 && x.age() > 15 && x.TT(kVenus) > 3 && x.SS(kMoon) == "POR" && x.SA(kVenus) > 8 && x.SS(kMars) == "POR"; }, .to = channel_7, .text = "Возможны размолвки с близким человеком."},
    }},
    {.point = kMars, .heading = "  ДИРЕКЦИОННАЯ ВЕНЕРА В ОППОЗИЦИИ С МАРСОМ ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 58 && x.age() > 17 && x.TT(kMars) > 6 && x.NS(kPluto) == "POR" && x.TT(kPluto) > 5; }, .to = channel_7, .text = "Это опасный год, отмеченный антагонизмом, соперничеством, ревностью, разобщением."},
        {.id = "2", .inside = "1", .when = [](X x) { return x.NK(kMars) < 0; }, .to = channel_6, .text = "Клевета или насилие."},
    }},
    {.point = kJupiter, .heading = "  ДИРЕКЦИОННАЯ ВЕНЕРА В ОППОЗИЦИИ С ЮПИТЕРОМ ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 58 && x.age() > 17 && x.TT(kJupiter) > 6; }},
        {.id = "2", .inside = "1", .when = [](X x) { return x.NS(kJupiter) == "POR"; }, .to = channel_1, .text = "Потери в финансовых делах."},
        {.id = "3", .inside = "1", .when = [](X x) { return x.TT(kMars) > 6 && x.NAF(kUranus) > 9 && x.TA(kVenus) > 13; }, .to = channel_7, .text = "Pазлуки или отчуждение с любимыми."},
        {.id = "4", .inside = "1", .when = [](X x) { return x.NK(kJupiter) < -3 && x.TT(kJupiter) > 6; }, .to = channel_7, .text = "Любовные дела или доверчивость по отношению к друзьям могут привести к неприятностям с законом."},
    }},
    {.point = kSaturn, .heading = "  ДИРЕКЦИОННАЯ ВЕНЕРА В ОППОЗИЦИИ С САТУРНОМ ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 58 && x.age() > 17 && x.TA(kSaturn) > x.TU(kJupiter) && x.TT(kMars) > 3 && x.NS(kSaturn) == "POR"; }},
        {.id = "2", .inside = "1", .when = [](X x) { return x.TS(kVenus) == "POR"; }, .to = channel_7, .text = "Это неудобное время для любовных отношений."},
        {.id = "3", .inside = "1", .when = [](X x) { return x.TT(kPluto) > 3; }, .to = channel_1, .text = "Cсоры, отчуждение, враждебность, тяжелые утраты и скандалы. Надо быть сверхосторожным и внимательным, чтобы предотвратить враждебность, разногласия и обвинения в свой адрес."},
    }},
    {.point = kUranus, .heading = "  ДИРЕКЦИОННАЯ ВЕНЕРА В ОППОЗИЦИИ С УРАНОМ ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 57 && x.age() > 15 && x.SS(kNeptune) == "POR" && x.TT(kVenus) > 2 && x.NS(kPluto) == "POR" && x.TT(kMars) > 4 && x.NS(kMars) == "POR" && x.NS(kNeptune) == "POR"; }, .to = channel_7, .text = "Неблагоприятное влияние планет для дел, касающихся чувств или страстей, может указывать на разрывы, заброшенность."},
    }},
    // The Neptune rule also sets a sentence it hands to no writer; it reaches no file:
    // "Период разочарования и разобщения. Вы в большой степени склонны страдать от потери своих идолов или иллюзий, чем от каких-либо физических или материальных обстоятельств. Это время расплаты за сентиментальные иллюзии. "
    {.point = kNeptune, .heading = "  ДИРЕКЦИОННАЯ ВЕНЕРА В ОППОЗИЦИИ С НЕПТУНОМ ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 57 && x.age() > 17 && x.NS(kJupiter) == "DOB" && x.SS(kMercury) == "POR" && x.NAF(kMercury) > 9 && x.NS(kChiron) == "POR" && x.TT(kPluto) > 5 && x.NAF(kNeptune) > 9; }, .to = channel_1, .text = "В это время могут быть разоблачены мошенничество, обман или предательство."},
    }},
    },
    {
    }};
// clang-format on

}  // namespace

// Runs the table by Target::CurrentPointIndex, so its points are planets, not houses, and its
// second list is empty. Row ids restart in each block, so .inside = "1" refers to the row of that
// same block. Row 1 under Jupiter and under Saturn has neither writer nor text: it holds the
// shared age and strength tests for the rows that name it, so deleting it as empty would strip
// those conditions. For Jupiter, age 30 with TT(kJupiter) at 7 meets row 1, and row 2 then adds
// only NS(kJupiter) == "POR"; at age 58 row 1 fails. Only the Moon block has an .enter condition,
// birth_time_known, and it carries its title as row "H".
void directed_venus_opposition_texts(Session& s) { kTexts.run(s); }
