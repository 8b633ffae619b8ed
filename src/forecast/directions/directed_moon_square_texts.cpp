// The directed Moon in square with the natal points: the year's sentences in the
// forecast (most meetings write their heading alone), the past events under
// their age lines in the birth-minute check. The north node has events only.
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
const MemberTable kMoonSquare{"directed_moon_square_texts", Target::DirectionSignificator,
    {
        {.point = kSun, .heading = "  ДИРЕКЦИОННАЯ ЛУНА В КВАДРАТЕ С СОЛНЦЕМ ", .rows = {
            {.id = "1", .when = [](const Labels& x) { return ((17 < x.age() && x.age() < 57) && x.NAF(kUranus) > 9 && x.TT(kMars) > 3 && x.TA(kMoon) > 6 && x.TA(kMars) > 5); }, .to = channel_7, .text = "Возможны кратковременные семейные разлады."},
        }},
        {.point = kMercury, .heading = "  ДИРЕКЦИОННАЯ ЛУНА В КВАДРАТЕ С МЕРКУРИЕМ "},
        {.point = kVenus, .heading = "  ДИРЕКЦИОННАЯ ЛУНА В КВАДРАТЕ С ВЕНЕРОЙ "},
        {.point = kMars, .heading = "   ДИРЕКЦИОННАЯ ЛУНА В КВАДРАТЕ С МАРСОМ "},
        {.point = kJupiter, .heading = "  ДИРЕКЦИОННАЯ ЛУНА В КВАДРАТЕ С Юпитером "},
        {.point = kSaturn, .heading = "  ДИРЕКЦИОННАЯ ЛУНА В Квадрате С Сатурном "},
        {.point = kUranus, .heading = "   ДИРЕКЦИОННАЯ ЛУНА В КВАДРАТЕ С Ураном ", .rows = {
            {.id = "1", .when = [](const Labels& x) { return (x.SA(kSaturn) > 9 && x.MAL(kMoon) > 13 && x.EDS(kMoon) < -4); }, .to = channel_7, .text = "Эмоциональная неустойчивость, сумасбродство, непредсказуемые смены настроения."},
            {.id = "2", .when = [](const Labels& x) { return (x.SS(kVenus) == "POR" && x.SS(kUranus) == "POR" && x.SS(kMoon) == "POR"); }, .to = channel_7, .text = "Tрудности во взаимоотношениях, особенно с женщинами. В этом году лучше не иметь с ними дел и не ориентироваться на их идеи."},
        }},
        {.point = kNeptune, .heading = "  ДИРЕКЦИОННАЯ ЛУНА В КВАДРАТЕ С Нептуном ", .rows = {
            {.id = "1", .when = [](const Labels& x) { return (x.TA(kNeptune) > 6.5 && x.SK(kMercury) < 0 && x.SK(kNeptune) < -1); }, .to = channel_1, .text = "Лживость, возможен обман в денежных делах со стороны других людей."},
        }},
    },
    {
        {.point = kSun, .rows = {
            {.id = "1", .when = [](const Labels& x) { return (x.EDS(kSun) < -4 && x.NK(kSaturn) < -4 && x.NK(kMoon) < 0 && x.MAL(kSun) > 15 && x.NAF(kSun) > 9 && x.NK(kMars) < -6); }, .to = rect_age, .text = "Жестокие лихорадки, кашли или колики, мучения в животе, истечения и т.д."},
            {.id = "2", .when = [](const Labels& x) { return (x.EDS(kMoon) < 0 && x.NAF(kJupiter) > 4 && x.EDS(kSaturn) < -3 && x.EDS(kMercury) < 1 && x.EDS(kMars) < 1 && x.EDS(kSun) < -3); }, .to = rect_age, .text = "Беспокойный, вздорный год, самое сильное противодействие от тех, с кем в наилучших отношениях,или от важных персон."},
        }},
        {.point = kMercury, .rows = {
            {.id = "1", .when = [](const Labels& x) { return ((17 < x.arc() && x.arc() < 70) && x.alcocoden_planet() != 6 && x.NK(kMoon) < -3 && x.MAL(kJupiter) > 11 && x.EDS(kMercury) < 0 && x.NK(kMercury) < 0 && x.NAF(kJupiter) > 5 && x.NK(kUranus) < -5); }, .to = rect_age, .text = "Осложнения c законом."},
            {.id = "1.1", .inside = "1", .when = [](const Labels& x) { return (x.NAF(kMercury) > 8 && x.NK(kJupiter) < -4 && x.NAF(kJupiter) > 9 && x.EDS(kJupiter) < -5); }, .to = rect, .text = "Oпасность быть под следствием за некоторые поддельные контракты и документы или фальшивые деньги."},
            {.id = "1.1.1", .inside = "1.1", .when = [](const Labels& x) { return (x.EDS(kSaturn) < -5 && x.NK(x.CR(12)) < -5); }, .to = rect, .text = "Tюремное заключение из-за этого."},
            {.id = "2", .when = [](const Labels& x) { return ((7 < x.arc() && x.arc() < 24) && x.alcocoden_planet() != 3 && x.NSU(kMercury) < 2 && x.NK(kMercury) < -4 && x.NK(kMoon) < 0); }, .to = rect_age, .text = "Hерасположенность к учебе и учености,Вы даже уклоняетесь от общества таких людей."},
        }},
        {.point = kVenus, .rows = {
            {.id = "1", .when = [](const Labels& x) { return ((19 < x.arc() && x.arc() < 55) && ((x.EDS(kMoon) < 0 && x.EDS(kVenus) < -5 && x.alcocoden_planet() != 4 && x.NA(kVenus) > x.NA(kSaturn)) || (x.EDS(kVenus) < -6 && x.MAL(kMoon) > 9 && x.vedic_status_code(kVenus) == "PAG-"))); }, .to = age, .text = ""},
            {.id = "1.1", .inside = "1", .when = [](const Labels& x) { return (x.NK(kMoon) < 0 && x.NK(kVenus) < -7); }, .to = rect, .text = "Большой скандал и бесчестие по причине прелюбодеяния и супружеской измены."},
            {.id = "1.2", .inside = "1", .to = rect, .text = "Много стычек и ссор с женщинами."},
            {.id = "2", .when = [](const Labels& x) { return ((17 < x.arc() && x.arc() < 50) && x.alcocoden_planet() != 4 && x.NAF(kMoon) > 13 && x.NK(kVenus) < -1 && x.EDS(kVenus) < -4 && x.EDS(kMoon) < -3); }, .to = rect_age, .text = "Если Вы вступаете в брак в этот период, он будет несчастливым."},
        }},
        {.point = kMars, .rows = {
            {.id = "1", .when = [](const Labels& x) { return (x.accidental_dignity_score(kSaturn) < 0 && x.EDS(kSaturn) < -4 && x.NK(kMoon) < -4 && x.NK(kMars) < 0 && x.EDS(kMars) < -4 && x.alcocoden_planet() != 7); }, .to = age, .text = ""},
            {.id = "1.1", .inside = "1", .when = [](const Labels& x) { return (x.R(4) == 5 || x.R(4) == 10); }},
            {.id = "1.1-", .else_of = "1.1", .flow = Flow::EndTable},
            {.id = "1.1.1", .inside = "1.1", .when = [](const Labels& x) { return (x.arc() > 17 && x.MAL(kMars) > 13 && x.NAF(kMoon) > 9); }, .to = rect, .text = "Потери имущества из-за непредусмотрительности, плохих соглашений или несдержанности."},
            {.id = "1.1.2", .inside = "1.1", .to = rect, .text = "Плохое состояние здоровья, лихорадка, камни и песок в почках и мочевом пузыре."},
            {.id = "1.1.3", .inside = "1.1", .when = [](const Labels& x) { return (x.alcocoden_planet() != 5 && x.NAF(kVenus) > 9 && x.EDS(kMoon) < -4 && x.EDS(kSaturn) < -3 && x.EDS(kMars) < -5); }, .to = rect, .text = "Несчастный случай или пожар."},
        }},
        {.point = kJupiter, .rows = {
            {.id = "1", .when = [](const Labels& x) { return (x.EDS(kJupiter) < 0 && x.EDS(kMoon) < 1 && x.accidental_dignity_score(kMoon) < 0 && std::abs(x.NK(kNeptune)) > 6); }, .to = rect_age, .text = "Mногие трудности и мучения ума из-за весьма запутанных событий."},
        }},
        {.point = kSaturn, .rows = {
            {.id = "1", .when = [](const Labels& x) { return (x.alcocoden_planet() != 2 && x.EDS(kMoon) < 1 && x.NAF(kMars) > 8 && x.NK(kMoon) < -1 && x.EDS(kSaturn) < -4 && ((x.life_score_poverty() > 70 && x.NAF(kSaturn) > 3) || (x.life_score_poverty() > x.life_score_wealth() && x.EDS(kMoon) < 0 && x.alcocoden_planet() != 7))); }, .to = rect_age, .text = "Mногочисленные трудности, критический период в делах. Финансовые проблемы."},
            {.id = "1.1", .inside = "1", .to = rect, .text = "Большой урон от плохих арендаторов, воров,грабежей и небрежности, растраты имущества, перешедшего к Вам от матери."},
            {.id = "2", .when = [](const Labels& x) { return (x.arc() > 19 && x.sex() == kMale && x.EDS(kSaturn) < -3 && x.EDS(kMoon) < -4 && x.EDS(kVenus) < -3 && x.vedic_status_code(kVenus) != "BL"); }, .to = rect_age, .text = "Не очень хорошее здоровье."},
            {.id = "2.1", .inside = "2", .when = [](const Labels& x) { return (x.NK(x.R(7)) < 0 || x.NAF(x.R(7)) > 8); }, .to = rect, .text = "Постоянные размолвки с женой(партнером), он(а) скандалит, ссорится и досаждает Вам."},
            {.id = "3", .when = [](const Labels& x) { return (x.EDS(kMoon) < -8 && x.EDS(kSaturn) < -7 && x.MAL(kSaturn) > 8 && x.MAL(kMoon) > 9); }, .to = rect_age, .text = "Мать или бабушка могут умереть в тот год."},
        }},
        {.point = kUranus, .rows = {
            {.id = "1", .when = [](const Labels& x) { return (x.NA(kUranus) > 70 && std::abs(x.NK(x.R(4))) > 2 && (x.R(4) == 8 || x.R(4) == 2)); }, .to = rect_age, .text = "Hеожиданная перемена местожительства."},
        }},
        {.point = kNeptune, .rows = {
            {.id = "1", .when = [](const Labels& x) { return (x.arc() > 15 && (x.NAF(kNeptune) + x.NSU(kNeptune)) > 9 && x.NA(kNeptune) > 55 && x.NK(kNeptune) > 2 && x.MAL(x.vedic_house_lord(4)) > 6 && x.EDS(kMoon) < 0); }, .to = rect_age, .text = "Заблуждения из-за собственного воображения. Домашняя жизнь беспорядочна и запутана."},
            {.id = "1.1", .inside = "1", .when = [](const Labels& x) { return (x.EDS(x.CR(2)) < -5 && x.SK(kMercury) < 0 && std::abs(x.NK(kNeptune)) > 4); }, .to = rect, .text = "Потери, возможен обман в денежных делах со стороны других людей."},
        }},
        {.point = kNorthNode, .rows = {
            {.id = "1", .when = [](const Labels& x) { return (x.current_point_index() == 5 && x.arc() > 13 && x.EDS(kSaturn) < 1 && x.accidental_dignity_score(kSaturn) < 1 && x.accidental_dignity_score(kMoon) < -1 && x.MAL(kMoon) > 9 && x.MAL(kSaturn) > 13 && x.NK(kMars) < -6 && x.EDS(kMoon) < 1 && x.NAF(kMoon) > 3.5 && x.EDS(kJupiter) < 0 && x.NK(kSouthNode) < 1); }, .to = rect_age, .text = "Очень плохой период - трудности, несчастья, удары судьбы."},
        }},
    }};
// clang-format on

}  // namespace

// Everything that decides a sentence sits in kMoonSquare, so edits belong in its rows. A row
// without its own condition, such as 1.2 under Venus, hangs on its `inside` link alone, and losing
// the link would leave it unconditional. The empty text sent to `age` by Venus row 1 and Mars row
// 1 leaves the wording to their child rows, which write to `rect`. The arc bounds are strict:
// under Mercury, arc 20 fits both 17 to 70 for row 1 and 7 to 24 for row 2, while arc 24 fits row
// 1 only. Under Mars, R(4) must be 5 or 10, otherwise row 1.1- ends the table.
void directed_moon_square_texts(Session& s) { kMoonSquare.run(s); }
