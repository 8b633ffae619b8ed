// Rows of progressed Venus against the natal points.
#include <cmath>

#include "forecast/progressions/progressed_conjunctions.h"
#include "report/report_channels.h"
#include "reading/forecast_lines.h"

namespace {

using C = const ProgressedCtx&;
// Private to this file, so it does not clash with the same name elsewhere. Ids in this table run
// from 1 to 139 across the natal points and only "H" repeats, so a new row needs an unused number.
constexpr auto header = report_progression_header;

// Two rows of natal Mercury write this sentence, each on its own channel.
constexpr const char* kWitAndTaste =
    "Остроумие, хороший вкус и манеры добавляют привлекательности и помогают Вашей репутации.";

// clang-format off
const ConjunctionRows kVenusRows{"progressed_inner_planets_conjunction_texts (Venus)", natal_point_under_test, {
    // Two sentences of this case wait behind gates that never hold (an extravagant
    // life spoiling the reputation; satisfied self-esteem): they are not carried.
    {.value = kSun, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивная Венера в соединении с Солнцем радикса "},
        {.id = "1", .when = [](C c) { return c.person_age_between(16, 58); }},
        {.id = "2", .inside = "1", .when = [](C c) {
             // A row without .to and .text writes nothing and serves as a gate for the rows that
             // name it: 3, 4, 5 and 7 here, and 6 through 5. Rows from 8 on hang on row 1 instead
             // and skip this anareta check.
             return c.anareta_planet() != kVenus && c.anareta_planet() != kSun; }},
        {.id = "3", .inside = "2", .when = [](C c) {
             // Three strict limits on top of the age and anareta gates. A solar aphetic status of
             // 91 for Venus does not help if its transit support is exactly 7.
             return c.solar_aphetic_status(kVenus) > 90 && c.transit_to_natal_support_sum(kVenus) > 7 &&
                    c.solar_aphetic_status(kNeptune) > 65; },
         .to = report_append_forecast_7, .text = "Просыпается любовь, отношения легко завязываются и становятся теснее."},
        {.id = "4", .inside = "2", .when = [](C c) { return c.supporting_sum(kVenus) > 5; },
         .to = report_append_forecast_1,
         .text = "Появляется стремление к роскоши, музыке, театру, развлечениям и всем жизненным удобствам."},
        {.id = "5", .inside = "2", .when = [](C c) {
             // Jupiter has three limits of its own beside Saturn's state: support 8, karmic status
             // 6 and aphetic status 71 pass, while the same set with a karmic status of 5 fails.
             return c.transit_to_natal_state(kSaturn) == "DOB" && c.transit_to_natal_support_sum(kJupiter) > 7 &&
                    c.solar_karmic_status(kJupiter) > 5 && c.solar_aphetic_status(kJupiter) > 70; },
         .to = report_append_forecast_1,
         .text = "Возможен успех в денежных делах или в общественном положении благодаря умению ладить с людьми, личному магнетизму и эмоциональному влиянию на окружающих."},
        {.id = "6", .inside = "5", .when = [](C c) {
             // Sits under rows 5, 2 and 1, so it needs their gates as well. Moving a Jupiter limit
             // in row 5 also moves the point at which this sentence appears.
             return c.transit_to_natal_state(kPluto) == "DOB" && c.solar_aphetic_status(kSun) > 75; },
         .to = report_append_forecast_1, .text = "Вы найдете покровительство и сильную поддержку в любом начинании."},
        {.id = "7", .inside = "2", .when = [](C c) {
             // Milder on Venus than row 3: a transit support of 6 is enough here but not there, so
             // this sentence can come without the one about love.
             return c.transit_to_natal_support_sum(kVenus) > 5 && c.transit_to_natal_support_sum(kUranus) > 6; },
         .to = report_append_forecast_9, .text = "Приятное общество, новые друзья и выгоды благодаря другим людям."},
        {.id = "8", .inside = "1", .when = [](C c) {
             // The first row that does not pass through the anareta check of row 2. Jupiter must
             // beat Saturn outright: 6 against 5 passes, 6 against 6 does not.
             return c.transit_to_natal_support_sum(kJupiter) > c.transit_to_natal_affliction_sum(kSaturn) &&
                    c.supporting_sum(kVenus) > 9 && c.planet_state(kJupiter) == "DOB"; },
         .to = report_append_forecast_1, .text = "Материальное положение может улучшиться."},
        {.id = "9", .inside = "1", .when = [](C c) {
             // planet_state is a different reading from solar_to_natal_state, which many rows
             // below use. The same "DOB" literal serves both, so a swapped method would compile
             // and quietly change who gets the sentence.
             return c.supporting_sum(kNeptune) > 7 && c.planet_state(kVenus) == "DOB"; },
         .to = report_append_forecast_9, .text = forecast_lines::kGoodYearForArt},
        {.id = "10", .inside = "1", .when = [](C c) {
             // Jupiter's support is weighed against its transit tense points, so the bar moves
             // with the chart: with 5 tense points, a support of 6 and 6 harmonious points pass,
             // while 5 of either fails. The age cap of 57 applies on top of the range in row 1.
             return c.person_age_years() < 57 && c.karmic_status(kVenus) > 0 &&
                    c.solar_to_natal_support_sum(kJupiter) > c.transit_tense_points(kJupiter) &&
                    c.solar_to_natal_state(kJupiter) == "DOB" && c.solar_to_natal_state(kSun) == "DOB" &&
                    c.transit_harmonious_points(kJupiter) > c.transit_tense_points(kJupiter) &&
                    c.solar_to_natal_support_sum(kVenus) > 7 &&
                    c.transit_harmonious_points(kVenus) > c.transit_tense_points(kVenus); },
         .to = report_append_forecast_7,
         .text = "Растут обаяние и физическая привлекательность, которые помогают в отношениях с противоположным полом (начальниками, подчиненными, партнерами)."},
        {.id = "11", .inside = "10", .when = [](C c) {
             // Row 10 already holds Venus's support above 7, so at this depth the sex decides. The
             // limit of 5 would begin to count if the row were hung elsewhere.
             return c.person_sex() == kFemale && c.solar_to_natal_support_sum(kVenus) > 5; },
         .to = report_append_forecast_9,
         .text = "Больше внимания уделяется одежде, прическе и внешности, даже в ущерб делам."},
        {.id = "12", .inside = "1", .when = [](C c) {
             // A gate without a sentence, used by row 13. A tie between Jupiter and Saturn closes
             // it.
             return c.transit_to_natal_support_sum(kJupiter) > c.transit_to_natal_affliction_sum(kSaturn); }},
        {.id = "13", .inside = "12", .when = [](C c) {
             // Venus's harmonious points must exceed both Jupiter's and Venus's own tense points,
             // in other words the larger of the two. With 4 harmonious, 3 tense for Jupiter and 4
             // tense for Venus, the row fails on the last comparison.
             return c.solar_support_sum(kJupiter) > c.solar_affliction_sum(kSaturn) &&
                    c.transit_to_natal_support_sum(kJupiter) > c.transit_to_natal_affliction_sum(kSaturn) &&
                    c.solar_to_natal_state(kMercury) == "DOB" && c.solar_to_natal_state(kJupiter) == "DOB" &&
                    c.solar_to_natal_state(kSun) == "DOB" &&
                    c.transit_harmonious_points(kVenus) > c.transit_tense_points(kJupiter) &&
                    c.transit_harmonious_points(kVenus) > c.transit_tense_points(kVenus) &&
                    c.solar_karmic_status(kVenus) > 2; },
         .to = report_append_forecast_1,
         .text = "Коммерческий успех и прибыль позволяют смело вкладывать деньги, но расходы на красивые вещи, украшения, развлечения и противоположный пол могут превысить бюджет."},
        {.id = "14", .inside = "1", .when = [](C c) {
             // The comparison with Saturn is relative, so both values may be negative: Venus at -1
             // against Saturn at -3 passes. The age limit is strict, making 49 the last whole
             // year.
             return c.person_age_years() < 50 && c.solar_karmic_status(kVenus) > c.solar_karmic_status(kSaturn) &&
                    c.transit_harmonious_points(kVenus) > 1 && c.solar_to_natal_state(kVenus) == "DOB" &&
                    c.solar_to_natal_support_sum(kJupiter) > 5; },
         .to = report_append_forecast_7, .text = "Вы лично вовлекаетесь в общественные, художественные и романтические дела."},
        {.id = "15", .inside = "1", .when = [](C c) {
             // Harmonious points have to exceed 1, so a single point is not enough. Venus's
             // support limit of 9 is the highest here; the Sun needs only more than 5 but also the
             // "DOB" state.
             return c.transit_to_natal_support_sum(kVenus) > 9 && c.solar_to_natal_support_sum(kSun) > 5 &&
                    c.transit_harmonious_points(kVenus) > 1 && c.solar_to_natal_state(kSun) == "DOB" &&
                    c.solar_to_natal_state(kJupiter) == "DOB"; },
         .to = report_append_forecast_7,
         .text = "Взгляд на жизнь становится веселее, доброжелательнее и оптимистичнее, усиливается желание сотрудничать с людьми и радовать их."},
        {.id = "16", .inside = "1", .when = [](C c) {
             // Looks at Jupiter where row 15 looks at Venus, and is milder on the Sun: a solar
             // support of 4 passes here and fails there.
             return c.transit_to_natal_support_sum(kJupiter) > 8 && c.solar_to_natal_support_sum(kSun) > 3 &&
                    c.transit_harmonious_points(kVenus) > 1 && c.solar_to_natal_state(kJupiter) == "DOB"; },
         .to = report_append_forecast_1,
         .text = "Хороший период для планов, общественных дел и встреч, а также для достижения высокого общественного положения."},
        {.id = "17", .inside = "1", .when = [](C c) {
             // The two children scores must differ in favour of the first; equal scores close the
             // row. The states of the Moon, Venus and Jupiter must then all read "DOB", and one
             // exception is enough to lose the sentence.
             return c.life_score_children() > c.life_score_children_troubles() &&
                    c.solar_to_natal_support_sum(kJupiter) > 5 && c.transit_harmonious_points(kJupiter) > 1 &&
                    c.solar_to_natal_state(kMoon) == "DOB" && c.solar_to_natal_state(kVenus) == "DOB" &&
                    c.solar_to_natal_state(kJupiter) == "DOB"; },
         .to = report_append_forecast_7,
         .text = "Вы проявляете особую доброту и внимание к детям и получаете от них то же в ответ."},
        {.id = "18", .inside = "1", .when = [](C c) {
             // Resembles row 17 without the children scores, but Jupiter's support must exceed 6
             // instead of 5. A value of 6 can therefore open row 17 and leave this one shut.
             return c.solar_to_natal_support_sum(kJupiter) > 6 && c.transit_harmonious_points(kJupiter) > 1 &&
                    c.solar_to_natal_state(kMercury) == "DOB" && c.transit_harmonious_points(kVenus) > 1 &&
                    c.solar_to_natal_state(kVenus) == "DOB" && c.solar_to_natal_state(kJupiter) == "DOB"; },
         .to = report_append_forecast_9,
         .text = "Прекрасный период для художественного самовыражения и для дел в сфере искусства, музыки, развлечений и предметов роскоши."},
        {.id = "19", .inside = "1", .when = [](C c) {
             // Both this age range and the one in row 1 have to accept the person. Venus must lead
             // Saturn in two readings: 60 against 50 in aphetic_status is wasted if
             // solar_aphetic_status stands at 70 against 80.
             return c.person_age_between(18, 57) && c.aphetic_status(kVenus) > c.aphetic_status(kSaturn) &&
                    c.solar_aphetic_status(kVenus) > c.solar_aphetic_status(kSaturn) &&
                    c.transit_harmonious_points(kVenus) > 1 && c.solar_to_natal_support_sum(kSun) > 5 &&
                    c.transit_harmonious_points(kMars) > 1 && c.solar_to_natal_state(kSun) == "DOB" &&
                    c.solar_to_natal_support_sum(kVenus) > 5 && c.solar_to_natal_support_sum(kMars) > 5; },
         .to = report_append_forecast_7, .text = "Появляется тоска по любви и близости, завязываются романтические отношения."},
        {.id = "20", .inside = "1", .when = [](C c) {
             // The text says "especially for men", yet the gate does not read the sex, so women
             // receive it as well. High sums carry the row; no state is tested.
             return c.solar_to_natal_support_sum(kMars) > 4 && c.solar_to_natal_support_sum(kVenus) > 9 &&
                    c.transit_to_natal_support_sum(kVenus) > 9; },
         .to = report_append_forecast_7,
         .text = "Хороший год для любви и брака, помолвки и свадьбы, удовольствий и любовных приключений, особенно для мужчин."},
        {.id = "21", .inside = "1", .when = [](C c) {
             // With Venus's solar support at exactly 9 this row can pass while row 20 fails,
             // because the limit there is above 9 and here above 8.
             return c.solar_to_natal_support_sum(kJupiter) > 4 && c.solar_to_natal_support_sum(kVenus) > 8 &&
                    c.solar_to_natal_state(kVenus) == "DOB" && c.transit_harmonious_points(kVenus) > 1; },
         .to = report_append_forecast_9, .text = "Уверенность и спокойствие, тяга к природе."},
        {.id = "22", .inside = "1", .when = [](C c) {
             // The age range is narrower than in row 1, so women past it lose this sentence while
             // other rows of the entry stay open. karmic_status(kVenus) must exceed 3, but the
             // solar one needs only to be positive.
             return c.person_sex() == kFemale && c.person_age_between(16, 45) && c.karmic_status(kVenus) > 3 &&
                    c.transit_to_natal_support_sum(kVenus) > 9 && c.solar_karmic_status(kVenus) > 0; },
         .to = report_append_forecast_7, .text = "Возможна встреча с мужем или возлюбленным, которым можно гордиться."},
        {.id = "23", .inside = "1", .when = [](C c) { return c.solar_aphetic_status(kSun) > 85; },
         .to = report_append_forecast_7,
         .text = "Сильная любовь и идеализм, потребность блистать, быть на виду, драматизировать или к чему-то примкнуть."},
    }},
    // With the birth time unknown a hit on the natal Moon writes nothing at all.
    {.value = kMoon, .enter = [](C c) { return c.birth_time_unknown() == kBirthTimeKnown; }, .rows = {
        {.id = "H", .to = header, .text = "  Конъюнкция прогрессивной Венеры с Луной "},
        {.id = "24", .when = [](C c) {
             // Mars, Venus and the Moon must all be in the "DOB" state. Rows 24 and 25 do not
             // depend on each other and share a channel, so both sentences can stand side by side.
             return c.person_age_between(18, 50) && c.solar_to_natal_state(kMars) == "DOB" &&
                    c.solar_to_natal_state(kVenus) == "DOB" && c.solar_to_natal_state(kMoon) == "DOB" &&
                    c.solar_to_natal_support_sum(kMars) > 5; },
         .to = report_append_forecast_7, .text = "Пробуждаются любовные чувства и сексуальная энергия."},
        {.id = "25", .when = [](C c) {
             // The text speaks of any adult, but no age is tested here, unlike in row 24; a person
             // outside that row's range can still get this sentence.
             return c.solar_aphetic_status(kVenus) > c.solar_aphetic_status(kSaturn) &&
                    c.transit_to_natal_support_sum(kVenus) > 7; },
         .to = report_append_forecast_7,
         .text = "Для любого взрослого человека это период новых дружеских связей, увлечений и влюбленностей."},
    }},
    {.value = kMercury, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивная Венера в соединении с Меркурием радикса "},
        {.id = "26", .when = [](C c) { return c.person_age_between(17, 57); }},
        {.id = "27", .inside = "26", .when = [](C c) {
             // Mercury's harmonious points face a moving bar and a fixed one: 3 against a solar
             // tense strength of 2 passes, while 1 against 0 wins the comparison and still fails
             // the test for more than 1.
             return c.solar_karmic_status(kMercury) > 0 && c.solar_karmic_status(kVenus) > 0 &&
                    c.transit_harmonious_points(kMercury) > c.solar_tense_strength_plain(kMercury) &&
                    c.transit_harmonious_points(kMercury) > 1 && c.solar_to_natal_state(kVenus) == "DOB" &&
                    c.solar_to_natal_state(kMercury) == "DOB"; },
         .to = report_append_forecast_9,
         .text = "Это год расцвета делового общения и общественной активности: приходят приятные новости, контакты с партнерами и коллегами складываются гладко, хотя болтовня и необязательность могут снизить продуктивность."},
        {.id = "28", .inside = "26", .when = [](C c) {
             // Repeats the tests of row 27 with higher karmic limits and adds Chiron, so whenever
             // this gate holds the one in row 27 holds too and both sentences are due. Loosening a
             // limit here would break that link.
             return c.solar_to_natal_state(kChiron) == "DOB" && c.solar_karmic_status(kChiron) > 0 &&
                    c.solar_karmic_status(kMercury) > 1 && c.solar_karmic_status(kVenus) > 1 &&
                    c.transit_harmonious_points(kMercury) > c.solar_tense_strength_plain(kMercury) &&
                    c.transit_harmonious_points(kMercury) > 1 && c.solar_to_natal_state(kVenus) == "DOB" &&
                    c.solar_to_natal_state(kMercury) == "DOB"; },
         .to = report_append_forecast_9, .text = kWitAndTaste},
        {.id = "29", .inside = "26", .when = [](C c) {
             // The routes differ in how hard they press the Moon: its solar affliction must exceed
             // 6 in the first and 4 in the second. At 5 the first is shut, and the second decides
             // through Neptune's tense strength and the tense points of Venus.
             return (c.solar_aphetic_status(kNeptune) > 65 && c.solar_karmic_status(kNeptune) < 0 &&
                     c.transit_tense_points(kNeptune) > 3 && c.solar_tense_strength_plain(kVenus) > 1 &&
                     c.solar_to_natal_affliction_sum(kMoon) > 6 && c.solar_to_natal_state(kMercury) == "POR" &&
                     c.solar_to_natal_affliction_sum(kVenus) > 5 && c.solar_to_natal_affliction_sum(kMoon) > 3) ||
                    (c.solar_aphetic_status(kNeptune) > 65 && c.solar_tense_strength_plain(kNeptune) > 2 &&
                     c.transit_tense_points(kVenus) > 3 && c.solar_to_natal_affliction_sum(kMoon) > 3 &&
                     c.solar_to_natal_state(kMercury) == "POR" && c.solar_to_natal_affliction_sum(kVenus) > 5 &&
                     c.solar_to_natal_affliction_sum(kMoon) > 4); },
         .to = report_append_forecast_7,
         .text = "Вы запутываетесь в собственных чувствах, и проявить их мешают препятствия."},
        {.id = "30", .inside = "26", .when = [](C c) {
             // The first route wants more affliction of Venus and Mercury, the second more tension
             // of Pluto. With both afflictions at 7 and Pluto at 5 tense points neither opens;
             // raise both afflictions to 8 and the first can, if Pluto's solar karmic status is
             // below 3.
             return (c.solar_karmic_status(kPluto) < 3 && c.transit_tense_points(kNeptune) > 3 &&
                     c.solar_to_natal_affliction_sum(kNeptune) > 3 && c.transit_tense_points(kPluto) > 3 &&
                     c.solar_to_natal_state(kMercury) == "POR" && c.solar_to_natal_affliction_sum(kVenus) > 7 &&
                     c.solar_to_natal_affliction_sum(kMercury) > 7) ||
                    (c.transit_tense_points(kNeptune) > 3 && c.solar_to_natal_affliction_sum(kNeptune) > 3 &&
                     c.transit_tense_points(kPluto) > 7 && c.solar_to_natal_state(kMercury) == "POR" &&
                     c.solar_to_natal_affliction_sum(kVenus) > 6 && c.solar_to_natal_affliction_sum(kMercury) > 6); },
         .to = report_append_forecast_7,
         .text = "Вам могут навязать чужую инициативу, и Вы рискуете стать игрушкой в чужих руках, обычно из-за интриг и сплетен."},
        {.id = "31", .inside = "26", .when = [](C c) {
             // Five tests are common to both routes. What differs is Jupiter's transit support:
             // above 7 on its own, or merely above Saturn's affliction if total support also beats
             // total affliction. Jupiter at 6 against Saturn at 4 can pass by the second route
             // only.
             return (c.transit_to_natal_support_sum(kJupiter) > 7 && c.planet_state(kVenus) == "DOB" &&
                     c.solar_to_natal_state(kMercury) == "DOB" && c.solar_to_natal_support_sum(kJupiter) > 7 &&
                     c.solar_to_natal_support_sum(kMercury) > 5 && c.solar_to_natal_state(kVenus) == "DOB") ||
                    (c.transit_to_natal_support_sum(kJupiter) > c.transit_to_natal_affliction_sum(kSaturn) &&
                     c.solar_to_natal_support_total() > c.solar_to_natal_affliction_total() &&
                     c.planet_state(kVenus) == "DOB" && c.solar_to_natal_state(kMercury) == "DOB" &&
                     c.solar_to_natal_support_sum(kJupiter) > 7 && c.solar_to_natal_support_sum(kMercury) > 5 &&
                     c.solar_to_natal_state(kVenus) == "DOB"); },
         .to = report_append_forecast_1, .text = "Становится легче покупать вещи, которые Вам нравятся."},
        {.id = "32", .when = [](C c) {
             // A gate outside row 26, so its children have no age limit. Rows 34 and 35 carry no
             // .when and follow as soon as it opens; row 33 still needs a strong Jupiter.
             return c.solar_karmic_status(kMercury) > 0 && c.solar_karmic_status(kVenus) > 0 &&
                    c.transit_tense_points(kMercury) < 1 && c.transit_harmonious_points(kMercury) > 1 &&
                    c.solar_to_natal_state(kVenus) == "DOB" && c.solar_to_natal_state(kMercury) == "DOB"; }},
        {.id = "33", .inside = "32", .when = [](C c) { return c.karmic_status(kJupiter) > 7; },
         .to = report_append_forecast_9, .text = "Год наивысшей деловой общительности и общественной активности."},
        {.id = "34", .inside = "32", .to = report_append_forecast_1,
         .text = "Приятные новости и гладкие отношения с партнерами и коллегами, хотя пустые разговоры и ненадежность могут снизить работоспособность."},
        {.id = "35", .inside = "32", .to = report_append_forecast_9,
         .text = "Умственная работа приносит успех, год благоприятен для обмена мнениями, выступлений, рекламы, договоров, консультаций и полезных общественных связей."},
        {.id = "36", .when = [](C c) {
             // Differs from row 28 in two ways: there is no age gate, and the harmonious points
             // are set against transit tense points, not solar tense strength. With 2 harmonious,
             // 1 tense in transit and a solar strength of 3, this row passes the comparison and
             // row 28 fails it.
             return c.solar_to_natal_state(kChiron) == "DOB" && c.solar_karmic_status(kChiron) > 0 &&
                    c.solar_karmic_status(kMercury) > 1 && c.solar_karmic_status(kVenus) > 1 &&
                    c.transit_harmonious_points(kMercury) > c.transit_tense_points(kMercury) &&
                    c.transit_harmonious_points(kMercury) > 1 && c.solar_to_natal_state(kVenus) == "DOB" &&
                    c.solar_to_natal_state(kMercury) == "DOB"; },
         .to = report_append_forecast_7, .text = kWitAndTaste},
        {.id = "37", .when = [](C c) {
             // Jupiter, the Sun and Mercury each need more than one harmonious point, so a surplus
             // on one does not make up for a lack on another. Having no .inside, the row is free
             // of the age range in row 26.
             return c.solar_to_natal_support_sum(kMars) > 3 && c.solar_to_natal_support_sum(kMercury) > 4 &&
                    c.transit_harmonious_points(kJupiter) > 1 && c.solar_conjunction_strength(kVenus) > 1 &&
                    c.transit_harmonious_points(kSun) > 1 && c.transit_harmonious_points(kMercury) > 1; },
         .to = report_append_forecast_7,
         .text = "Благоприятный год для знакомств, любви и брака, помолвки и свадьбы, семейных вечеров и даже для того, чтобы найти потерянную вещь."},
        {.id = "38", .when = [](C c) {
             // A silent gate for row 39. Mercury and Venus must be positive in both karmic
             // readings; a zero in any of the four closes it.
             return c.karmic_status(kMercury) > 0 && c.karmic_status(kVenus) > 0 && c.solar_karmic_status(kMercury) > 0 &&
                    c.solar_karmic_status(kVenus) > 0 && c.solar_point_state(kMercury) == "DOB"; }},
        {.id = "39", .inside = "38", .when = [](C c) {
             // Mercury is tested in two different states, solar_point_state in the gate above and
             // solar_to_natal_state here, and both must be "DOB". Venus has separate floors as
             // well: above 90 in aphetic_status, above 99 in solar_aphetic_status.
             return c.aphetic_status(kVenus) > 90 && c.aphetic_status(kMercury) > 65 &&
                    c.solar_point_state(kVenus) == "DOB" && c.solar_aphetic_status(kNeptune) > 65 &&
                    c.transit_to_natal_support_sum(kNeptune) > 6 && c.solar_to_natal_state(kMercury) == "DOB" &&
                    c.solar_aphetic_status(kVenus) > 99; },
         .to = report_append_forecast_9,
         .text = "Ум становится живым и более общительным, время благоприятно для любого искусства."},
    }},
    {.value = kMars, .rows = {
        {.id = "H", .to = header, .text = "  Конъюнкция прогрессивная Венера Марс "},
        {.id = "40", .when = [](C c) { return c.person_age_between(17, 58); }},
        {.id = "41", .inside = "40", .when = [](C c) {
             // Fetched once because three comparisons follow, so they all judge the same answer.
             const int anareta = c.anareta_planet();
             // Any one of Venus, Mars or the Moon in the anareta role closes the row at once,
             // before a sum is read. The closing test is relative: the Moon's support needs to be
             // higher than Saturn's affliction, with no fixed floor.
             return anareta != kVenus && anareta != kMars && anareta != kMoon && c.karmic_status(kVenus) > 3 &&
                    c.karmic_status(kMars) > 0 && c.transit_to_natal_support_sum(kVenus) > 7 &&
                    c.solar_karmic_status(kMoon) > 0 &&
                    c.transit_to_natal_support_sum(kMoon) > c.transit_to_natal_affliction_sum(kSaturn); },
         .to = report_append_forecast_7, .text = "Полное взаимопонимание с противоположным полом."},
        {.id = "42", .inside = "40", .when = [](C c) {
             // A silent gate for rows 43 and 44, and through 44 for row 45. The plain karmic
             // status of Venus may still be slightly positive, 1 for example, as long as the solar
             // one has dropped below -5.
             return c.karmic_status(kVenus) < 2 && c.transit_to_natal_affliction_sum(kVenus) > 8 &&
                    c.transit_to_natal_affliction_sum(kMars) > 9 && c.solar_affliction_sum(kMars) > 6 &&
                    c.solar_karmic_status(kVenus) < -5; }},
        {.id = "43", .inside = "42", .when = [](C c) {
             // Signs alone matter here: Saturn and Mars at -1 each pass, while a zero in either
             // closes the row. The heavy limits were already met in row 42.
             return c.solar_karmic_status(kSaturn) < 0 && c.solar_karmic_status(kMars) < 0; },
         .to = report_append_forecast_7,
         .text = "Вы рискуете потерять самообладание, застрять на одной мысли и давить на предмет своей любви, добиваясь взаимности."},
        {.id = "44", .inside = "42", .when = [](C c) {
             // If Venus is the alcocoden, this sentence and row 45 beneath it are both withheld,
             // however tense the transits are.
             return c.alcocoden_planet() != kVenus && c.solar_point_state(kVenus) == "POR" &&
                    c.transit_tense_points(kMars) > 3 && c.transit_tense_points(kVenus) > 3; },
         .to = report_append_forecast_7, .text = "В худшем случае вспышки страсти приводят к скандалам, ссорам и непониманию."},
        {.id = "45", .inside = "44", .when = [](C c) {
             // The deepest row of this branch: it needs rows 44, 42 and 40 open as well, so
             // loosening any of them can bring this sentence out more often.
             return c.solar_karmic_status(kMoon) < -3 && c.solar_to_natal_affliction_sum(kVenus) > 7; },
         .to = report_append_forecast_7, .text = "Отношения с противоположным полом резко ухудшаются, гармония разрушается."},
        {.id = "46", .inside = "40", .when = [](C c) { return c.person_age_years() > 17; }},
        {.id = "47", .inside = "46", .when = [](C c) {
             // There is no fixed floor for Mars; it has to stand higher than Saturn in
             // aphetic_status, and a tie fails. Row 48 depends on this gate too.
             return c.solar_to_natal_state(kVenus) == "DOB" && c.aphetic_status(kMars) > c.aphetic_status(kSaturn); },
         .to = report_append_forecast_7,
         .text = "Год запомнится яркими событиями в любви, романтическими и интимными встречами, которые проходят под знаком самообладания и осознанности."},
        {.id = "48", .inside = "47", .when = [](C c) {
             // The absolute value is taken of Venus alone. Venus at -5 beats Saturn at 3, and any
             // negative Saturn is beaten even by a Venus of 0. Dropping fabs would shut out
             // negative Venus values that now pass.
             return std::fabs(c.solar_karmic_status(kVenus)) > c.solar_karmic_status(kSaturn); },
         .to = report_append_forecast_7,
         .text = "Пробуждаются сочувствие и сострадание, любовные и сексуальные влечения и чувства."},
        {.id = "49", .inside = "40", .when = [](C c) {
             // Venus is asked for both a positive solar karmic status and the "DOB" state; neither
             // reading stands in for the other.
             return c.solar_to_natal_state(kMars) == "DOB" && c.solar_karmic_status(kVenus) > 0 &&
                    c.solar_to_natal_state(kVenus) == "DOB"; },
         .to = report_append_forecast_9, .text = "Растет творческая, созидательная энергия."},
        {.id = "50", .inside = "40", .when = [](C c) {
             // The Moon has to be positive in solar karmic status and "POR" in state at the same
             // time. The two readings are independent, so this is a mixed condition and not a
             // contradiction.
             return c.solar_to_natal_state(kMars) == "POR" && c.solar_karmic_status(kMoon) > 0 &&
                    c.solar_to_natal_state(kMoon) == "POR" && c.solar_to_natal_state(kMercury) == "POR"; },
         .to = report_append_forecast_7,
         .text = "Чрезмерная чувствительность при пренебрежении чувствами других мешает деловым и личным контактам и общественной деятельности."},
        {.id = "51", .inside = "40", .when = [](C c) {
             // A silent gate that feeds rows 52 and 53, which then split on Jupiter against
             // Saturn. A tie of Venus's harmonious and tense points closes both.
             return c.solar_to_natal_support_sum(kVenus) > 6 && c.solar_to_natal_state(kNeptune) == "DOB" &&
                    c.solar_to_natal_state(kMercury) == "DOB" &&
                    c.transit_harmonious_points(kVenus) > c.transit_tense_points(kVenus); }},
        {.id = "52", .inside = "51", .when = [](C c) {
             // Rows 52 and 53 exclude each other: Jupiter 8 against Saturn 5 writes this sentence,
             // 5 against 8 the other, and equal sums write neither.
             return c.transit_to_natal_support_sum(kJupiter) > c.transit_to_natal_affliction_sum(kSaturn); },
         .to = report_append_forecast_1,
         .text = "Манера держаться становится выразительной и артистичной, растут деловая активность, число новых контактов и возможностей, год удачен для искусства, ремесел и производства."},
        {.id = "53", .inside = "51", .when = [](C c) {
             // The same two sums with the sides exchanged. Turning this into a "not less than"
             // test would give ties to this row, which now stay silent.
             return c.transit_to_natal_affliction_sum(kSaturn) > c.transit_to_natal_support_sum(kJupiter); },
         .to = report_append_forecast_1,
         .text = "Небольшие прибыли и разовые доходы сопровождаются импульсивными тратами, поэтому от покупок лучше воздержаться."},
        {.id = "54", .inside = "40", .when = [](C c) {
             // A lead of one harmonious point over none is enough, since no floor above 1 is set
             // here as it is in several rows of the natal Sun.
             return c.solar_karmic_status(kVenus) > 0 && c.solar_to_natal_state(kMars) == "DOB" &&
                    c.solar_to_natal_state(kMercury) == "DOB" &&
                    c.transit_harmonious_points(kVenus) > c.transit_tense_points(kVenus); },
         .to = report_append_forecast_1, .text = "Благоприятны переговоры, договоры, обсуждения и выступления."},
        {.id = "55", .inside = "40", .when = [](C c) {
             // Five states must all be "DOB". When they are and Venus is above 2, the gate of row
             // 49 holds as well, so its sentence about creative energy goes along with this one.
             return c.solar_to_natal_state(kMars) == "DOB" && c.solar_karmic_status(kVenus) > 2 &&
                    c.solar_to_natal_state(kVenus) == "DOB" && c.solar_to_natal_state(kNeptune) == "DOB" &&
                    c.solar_to_natal_state(kSun) == "DOB" && c.solar_to_natal_state(kJupiter) == "DOB"; },
         .to = report_append_forecast_7,
         .text = "Растут любовь к красоте, удача в любви и дружбе, обаяние, доброта и справедливость, приходят признание, расположение окружающих, успех и быстрое восстановление сил."},
        {.id = "56", .inside = "40", .when = [](C c) {
             // Mars and Mercury are held to the same pair of limits, more than 2 tense points and
             // more than 5 of solar affliction. The Moon only has to be below zero.
             return c.solar_karmic_status(kMoon) < 0 && c.solar_to_natal_affliction_sum(kMars) > 5 &&
                    c.transit_tense_points(kMars) > 2 && c.transit_tense_points(kMercury) > 2 &&
                    c.solar_to_natal_affliction_sum(kMercury) > 5; },
         .to = report_append_forecast_1,
         .text = "Год неблагоприятен для деловых переговоров, контактов и напряженной работы из-за сильной раздражительности и слабого самоконтроля."},
        {.id = "57", .inside = "40", .when = [](C c) {
             // Venus needs to stand above Saturn, not above zero: -2 against -5 is accepted. Mars
             // and Venus must each bring more than 5 of support.
             return c.transit_harmonious_points(kNeptune) > 1 &&
                    c.solar_karmic_status(kVenus) > c.solar_karmic_status(kSaturn) &&
                    c.solar_to_natal_support_sum(kMars) > 5 && c.solar_to_natal_support_sum(kVenus) > 5; },
         .to = report_append_forecast_7, .text = "Большая чувствительность, сочувствие и сострадание."},
        {.id = "58", .inside = "40", .when = [](C c) {
             // Written for women, as row 59 is for men, but the two are not mirror images: this
             // one wants Mars in "DOB", that one in "POR". Changing one does not call for the same
             // change in the other.
             return c.person_sex() == kFemale && c.solar_aphetic_status(kVenus) > 99 &&
                    c.transit_to_natal_support_sum(kMars) > 7 &&
                    c.solar_aphetic_status(kMars) > c.solar_aphetic_status(kSaturn) &&
                    c.solar_to_natal_state(kVenus) == "DOB" && c.solar_to_natal_state(kMars) == "DOB"; },
         .to = report_append_forecast_7, .text = "Вспыхивает страсть, в том числе к покупкам."},
        {.id = "59", .inside = "40", .when = [](C c) {
             // Transit tense points and solar tense strength are different measures, which is why
             // Venus is held to above 3 and Mars to above 1. Do not even the limits out.
             return c.person_sex() == kMale && c.transit_tense_points(kVenus) > 3 &&
                    c.solar_tense_strength_plain(kMars) > 1 && c.solar_to_natal_state(kMars) == "POR"; },
         .to = report_append_forecast_7,
         .text = "Самообладание теряется, воля подчиняется чувствам, и Вы настойчиво добиваетесь предмета своей любви."},
        {.id = "60", .inside = "40", .when = [](C c) {
             // Applies to either sex and is milder on Venus than row 59: 3 tense points are enough
             // here and not there. Mercury's affliction above 7 and Pluto's state narrow it again.
             return c.transit_tense_points(kVenus) > 2 && c.solar_tense_strength_plain(kMars) > 1 &&
                    c.solar_to_natal_state(kMars) == "POR" && c.solar_to_natal_affliction_sum(kMercury) > 7 &&
                    c.solar_to_natal_state(kPluto) == "POR"; },
         .to = report_append_forecast_7,
         .text = "Гармония разрушена, глубокое недовольство, скандалы, крики и ссоры с близкими, период полного непонимания."},
        {.id = "61", .inside = "40", .when = [](C c) {
             // Saturn is read through solar_point_state, not through the solar_to_natal_state used
             // in the rows around it; the two may differ for the same planet.
             return c.solar_point_state(kSaturn) == "DOB" && c.solar_karmic_status(kVenus) > 2 &&
                    c.solar_to_natal_support_sum(kMars) > 5 && c.solar_to_natal_support_sum(kVenus) > 5 &&
                    c.transit_harmonious_points(kVenus) > 1 && c.transit_harmonious_points(kMars) > 1; },
         .to = report_append_forecast_7, .text = "Вы полны обаяния и сексуально активны."},
        {.id = "62", .inside = "40", .when = [](C c) {
             // Mercury's tense points must outnumber its harmonious ones, so a chart with none of
             // either does not qualify. Venus and Jupiter must both be "POR".
             return c.transit_to_natal_affliction_sum(kVenus) > 8 && c.solar_to_natal_affliction_sum(kMars) > 7 &&
                    c.solar_to_natal_state(kVenus) == "POR" && c.solar_to_natal_state(kJupiter) == "POR" &&
                    c.transit_tense_points(kMercury) > c.transit_harmonious_points(kMercury); },
         .to = report_append_forecast_7,
         .text = "Раздражительность и несдержанность могут осложнить семейную и общественную жизнь, это плохое время для переговоров, контактов, тяжелой работы и всего, что требует холодной головы, и появляется склонность к риску и финансовому безрассудству."},
        {.id = "63", .inside = "40", .when = [](C c) {
             // Saturn's value is the bar for both Venus and Mars: with Saturn at -2, Venus at 1
             // and Mars at -1 pass, but Mars at -2 fails. The Moon's "POR" beside the "DOB" of
             // Venus is part of the condition.
             return c.solar_karmic_status(kNeptune) > c.solar_karmic_status(kPluto) &&
                    c.solar_karmic_status(kVenus) > c.solar_karmic_status(kSaturn) &&
                    c.solar_karmic_status(kMars) > c.solar_karmic_status(kSaturn) &&
                    c.solar_to_natal_support_sum(kNeptune) > 5 && c.solar_to_natal_state(kVenus) == "DOB" &&
                    c.solar_to_natal_state(kMoon) == "POR"; },
         .to = report_append_forecast_7,
         .text = "Волнуются любовные и сексуальные влечения, Вы впечатлительны и ранимы, способны к сочувствию и состраданию."},
    }},
    // Inside row 66 a sentence is prepared but handed to no writer: it is not carried.
    {.value = kJupiter, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивная Венера в соединении с Юпитером радикса "},
        {.id = "64", .when = [](C c) { return c.person_age_between(17, 58); }},
        {.id = "65", .inside = "64", .when = [](C c) {
             // Jupiter's transit support must be above 9 and above Saturn's affliction, so the
             // larger one decides: with Saturn at 11, a Jupiter of 10 is not enough. Tense points
             // below 1 leave no room for even a single one.
             return c.karmic_status(kVenus) > 0 && c.solar_karmic_status(kJupiter) > 7 &&
                    c.transit_tense_points(kJupiter) < 1 && c.transit_harmonious_points(kJupiter) > 2 &&
                    c.solar_conjunction_strength(kJupiter) > 1 &&
                    c.transit_to_natal_support_sum(kJupiter) > c.transit_to_natal_affliction_sum(kSaturn) &&
                    c.transit_to_natal_support_sum(kJupiter) > 9; },
         .to = report_append_forecast_1,
         .text = "В лучшем случае покровительство, связи, благосклонность начальства, растущие популярность и обаяние, гармония в обществе без больших затрат сил, времени и денег."},
        {.id = "66", .inside = "64", .when = [](C c) {
             // Opens rows 67 to 70, which are judged separately, so one chart may receive several
             // of them. A tie between Jupiter's harmonious and tense points closes the whole
             // group.
             return c.solar_to_natal_state(kJupiter) == "DOB" && c.solar_to_natal_state(kVenus) == "DOB" &&
                    c.transit_harmonious_points(kJupiter) > c.transit_tense_points(kJupiter); }},
        {.id = "67", .inside = "66", .when = [](C c) {
             // Together with the gate above, Jupiter must be "DOB" in three different readings:
             // planet_state, transit_to_natal_state and solar_to_natal_state.
             return c.planet_state(kJupiter) == "DOB" &&
                    c.transit_to_natal_support_sum(kJupiter) > c.transit_to_natal_affliction_sum(kSaturn) &&
                    c.transit_to_natal_state(kJupiter) == "DOB"; },
         .to = report_append_forecast_1, .text = "Хорошие финансовые новости."},
        {.id = "68", .inside = "66", .when = [](C c) { return c.transit_to_natal_state(kVenus) == "DOB"; },
         .to = report_append_forecast_9,
         .text = "Настроение приподнятое и возбужденное: завязывается дружба, сбываются любовные желания, семейные отношения решительно меняются к лучшему, а художественное вдохновение находит выход."},
        {.id = "69", .inside = "66", .when = [](C c) { return c.person_age_years() > 20; },
         .to = report_append_forecast_1,
         .text = "Юридические, финансовые или административные вопросы должны решиться без затруднений."},
        {.id = "70", .inside = "66", .when = [](C c) {
             // Here Saturn must lead Venus, in both aphetic and karmic readings, the reverse of
             // the order asked for in rows about love. A tie in either reading closes the row.
             return c.solar_aphetic_status(kSaturn) > c.solar_aphetic_status(kVenus) &&
                    c.solar_karmic_status(kSaturn) > c.solar_karmic_status(kVenus); },
         .to = report_append_forecast_1, .text = "Год экономического роста или ускорения текущих дел."},
        {.id = "71", .inside = "64", .when = [](C c) { return c.supporting_sum(kVenus) > 7; }},
        {.id = "72", .inside = "71", .when = [](C c) { return c.transit_to_natal_support_sum(kVenus) > 8; },
         .to = report_append_forecast_9,
         .text = "Благоприятный год, который сулит не столько выгоды в делах, сколько избыток друзей, развлечений, вечеринок и светской жизни."},
        {.id = "73", .inside = "71", .to = report_append_forecast_9,
         .text = "Свобода выбора в деятельности, жизнь течет гладко, без настоящих конфликтов."},
        {.id = "74", .inside = "71", .when = [](C c) {
             // One tense point is tolerated here, while row 65 accepts none. Row 73 beside it has
             // no .when, so this sentence is never the first of the group to appear.
             return c.transit_to_natal_state(kJupiter) == "DOB" && c.transit_tense_points(kJupiter) < 2; },
         .to = report_append_forecast_9, .text = "Хорошее время для путешествий, дружбы, развлечений и удовольствий."},
        {.id = "75", .inside = "64", .when = [](C c) {
             // The plain karmic readings need only be positive, whereas Venus's solar one must
             // exceed 3. Venus as anareta withholds the sentence.
             return c.anareta_planet() != kVenus && c.karmic_status(kVenus) > 0 && c.karmic_status(kJupiter) > 0 &&
                    c.solar_karmic_status(kVenus) > 3; },
         .to = report_append_forecast_7, .text = "Привязанности, возникшие в этом году, окажутся прочными и полезными."},
        {.id = "76", .when = [](C c) {
             // From this row to row 86 there is no .inside, so the age range of row 64 no longer
             // applies and people outside it can still receive these sentences.
             return c.karmic_status(kJupiter) > 0 && c.karmic_status(kVenus) > 0 && c.solar_karmic_status(kJupiter) > 0 &&
                    c.solar_karmic_status(kVenus) > 0 && c.solar_to_natal_state(kJupiter) == "DOB" &&
                    c.solar_to_natal_state(kMercury) == "DOB"; },
         .to = report_append_forecast_1,
         .text = "Удачный год: хорошее настроение и оптимизм помогают справиться со многими задачами."},
        {.id = "77", .when = [](C c) {
             // Jupiter needs only a lead, 1 harmonious point against 0 for instance. The states of
             // Mars, Jupiter and Mercury carry the rest.
             return c.transit_harmonious_points(kJupiter) > c.transit_tense_points(kJupiter) &&
                    c.solar_to_natal_state(kMars) == "DOB" && c.solar_to_natal_state(kJupiter) == "DOB" &&
                    c.solar_to_natal_state(kMercury) == "DOB"; },
         .to = report_append_forecast_1,
         .text = "Хороший год для благотворительности, завоевания популярности и дел с руководством, чиновниками и судами."},
        {.id = "78", .when = [](C c) {
             // Built like row 77 with Mercury's points in place of Jupiter's and the state of
             // Venus in place of that of Mars. Both can pass for one chart, and they go to
             // different channels.
             return c.transit_harmonious_points(kMercury) > c.transit_tense_points(kMercury) &&
                    c.solar_to_natal_state(kVenus) == "DOB" && c.solar_to_natal_state(kJupiter) == "DOB" &&
                    c.solar_to_natal_state(kMercury) == "DOB"; },
         .to = report_append_forecast_7,
         .text = "Успешные контакты с публикой и окружением, а также с партнерами и коллегами."},
        {.id = "79", .when = [](C c) {
             // Jupiter has to be strong in three sums of different kinds, each with its own floor:
             // 6, 9 and 7 pass, while 5, 9 and 7 stop at the karmic status.
             return c.solar_karmic_status(kJupiter) > 5 && c.transit_to_natal_support_sum(kJupiter) > 8 &&
                    c.solar_to_natal_support_sum(kJupiter) > 6 && c.solar_to_natal_state(kJupiter) == "DOB" &&
                    c.solar_to_natal_state(kVenus) == "DOB"; },
         .to = report_append_forecast_1, .text = "Финансовый успех."},
        {.id = "80", .when = [](C c) {
             // Nine tests cover the many promises of this one sentence, and there is no partial
             // version: if a single one fails, for example the Moon's support at 5, nothing is
             // written.
             return c.transit_to_natal_support_sum(kVenus) > 8 && c.karmic_status(kJupiter) > 0 &&
                    c.karmic_status(kVenus) > 0 && c.transit_to_natal_support_sum(kMoon) > 5 &&
                    c.solar_karmic_status(kVenus) > 0 && c.solar_to_natal_support_sum(kJupiter) > 8 &&
                    c.solar_to_natal_state(kMoon) == "DOB" && c.transit_harmonious_points(kVenus) > 1 &&
                    c.transit_harmonious_points(kJupiter) > 1; },
         .to = report_append_forecast_7,
         .text = "Год благоприятствует душевному покою, оптимизму, удаче в любви, гармонии и преданности в семье, общественному признанию, удаче в жизни и работе (особенно в общественной и политической сфере) и финансовому благополучию."},
        {.id = "81", .when = [](C c) {
             // Neptune's transit support needs to exceed only 4 while that of Venus must exceed 7.
             // Three states must also agree, so high sums alone do not open the row.
             return c.solar_karmic_status(kNeptune) > 3 && c.solar_karmic_status(kVenus) > 2 &&
                    c.solar_to_natal_state(kNeptune) == "DOB" && c.solar_to_natal_state(kJupiter) == "DOB" &&
                    c.solar_to_natal_state(kVenus) == "DOB" && c.transit_to_natal_support_sum(kVenus) > 7 &&
                    c.transit_to_natal_support_sum(kNeptune) > 4; },
         .to = report_append_forecast_9, .text = "Растут художественные способности."},
        {.id = "82", .when = [](C c) {
             // Does without the transit support that row 79 asks for and sets a higher bar for
             // Jupiter's solar support: at exactly 7 row 79 can pass and this one cannot.
             return c.solar_to_natal_support_sum(kJupiter) > 7 && c.solar_to_natal_state(kJupiter) == "DOB" &&
                    c.transit_harmonious_points(kVenus) > 1 && c.transit_harmonious_points(kJupiter) > 1 &&
                    c.solar_to_natal_state(kVenus) == "DOB"; },
         .to = report_append_forecast_1,
         .text = "Укрепляются общественное положение, благосклонность начальства и популярность."},
        {.id = "83", .when = [](C c) {
             // A first harmonious point of Neptune is enough, since its limit is 0, while Jupiter
             // must exceed 1. No state is tested, so the sums alone decide.
             return c.transit_to_natal_support_sum(kJupiter) > 8 && c.solar_karmic_status(kJupiter) > 4 &&
                    c.solar_to_natal_support_sum(kJupiter) > 5 && c.solar_to_natal_support_sum(kVenus) > 7 &&
                    c.transit_harmonious_points(kJupiter) > 1 && c.transit_harmonious_points(kNeptune) > 0; },
         .to = report_append_forecast_7, .text = "Хороший период для связей за границей или с иностранцами."},
        {.id = "84", .when = [](C c) {
             // Mars is a minor partner here, above 1 being enough, while Venus must exceed 4 in
             // the same reading. A Venus of exactly 4 closes the row.
             return c.solar_karmic_status(kVenus) > 4 && c.solar_to_natal_support_sum(kJupiter) > 6 &&
                    c.solar_karmic_status(kMars) > 1 && c.transit_harmonious_points(kVenus) > 1 &&
                    c.solar_to_natal_support_sum(kVenus) > 6; },
         .to = report_append_forecast_7, .text = "Счастливый год, Вы становитесь очень обаятельны."},
        {.id = "85", .when = [](C c) {
             // For men only and without an age test, as the row hangs on no gate. Venus must pass
             // in five readings, so one moderate value, such as a transit support of 9, is enough
             // to lose the sentence.
             return c.person_sex() == kMale && c.supporting_sum(kVenus) > 8 && c.transit_to_natal_support_sum(kVenus) > 9 &&
                    c.solar_karmic_status(kVenus) > 3 && c.solar_to_natal_support_sum(kJupiter) > 7 &&
                    c.solar_karmic_status(kJupiter) > 2 && c.transit_harmonious_points(kVenus) > 1 &&
                    c.solar_to_natal_support_sum(kVenus) > 8; },
         .to = report_append_forecast_7, .text = "Счастье в любви и браке."},
        {.id = "86", .when = [](C c) {
             // Either Jupiter or Venus as anareta vetoes the sentence. The total comparison asks
             // that support outweigh affliction over the whole chart, so strong readings of these
             // two planets alone do not suffice.
             return c.anareta_planet() != kJupiter && c.anareta_planet() != kVenus && c.supporting_sum(kJupiter) > 8 &&
                    c.aphetic_status(kVenus) > 70 && c.karmic_status(kVenus) > 3 && c.karmic_status(kJupiter) > 0 &&
                    c.supporting_total() > c.afflicting_total() && c.transit_to_natal_support_sum(kJupiter) > 9; },
         .to = report_append_forecast_1, .text = "Жизнь складывается так, что обычные люди назвали бы ее счастливой."},
    }},
    {.value = kSaturn, .rows = {
        {.id = "H", .to = header, .text = "  Конъюнкция прогрессивная Венера Сатурн "},
        {.id = "87", .when = [](C c) {
             // Saturn's affliction is measured against Venus's support, so the bar rises with a
             // well supported Venus. The row is outside the age gate of row 88 and applies at any
             // age.
             return c.karmic_status(kSaturn) < 0 && c.karmic_status(kVenus) < 0 && c.solar_karmic_status(kSaturn) < -4 &&
                    c.solar_karmic_status(kVenus) < -4 &&
                    c.transit_to_natal_affliction_sum(kSaturn) > c.transit_to_natal_support_sum(kVenus); },
         .to = report_append_forecast_7, .text = "Появляется желание уйти в себя и отгородиться от других."},
        {.id = "88", .when = [](C c) { return c.person_age_between(17, 59); }},
        {.id = "89", .inside = "88", .when = [](C c) {
             // The limit of 1.5 is itself excluded. Saturn's solar affliction is compared with
             // supporting_sum(kVenus), so a Venus with a support of 8 needs more than 8 from
             // Saturn. Rows 90 and 91 depend on this gate.
             return c.solar_tense_strength_plain(kMars) > 1.5 && c.solar_tense_strength_plain(kSaturn) > 1.5 &&
                    c.afflicting_sum(kSaturn) > 3 && c.solar_to_natal_affliction_sum(kSaturn) > c.supporting_sum(kVenus) &&
                    c.solar_karmic_status(kVenus) < -3 && c.planet_state(kMoon) == "POR"; },
         .to = report_append_forecast_7,
         .text = "Период разочарования в любви, охлаждения чувств или отсутствия партнера."},
        {.id = "90", .inside = "89", .when = [](C c) {
             // Adds money to the love theme of row 89 and writes it to another channel. Jupiter
             // must be below zero as well as outweighed by Saturn.
             return c.transit_to_natal_affliction_sum(kSaturn) > c.transit_to_natal_support_sum(kJupiter) &&
                    c.solar_karmic_status(kJupiter) < 0; },
         .to = report_append_forecast_1, .text = "Период материальных ограничений."},
        {.id = "91", .inside = "89", .when = [](C c) {
             // Only Saturn is taken as an absolute value: -6 against a Venus of 4 passes. Venus
             // keeps its sign, so a negative Venus is exceeded whatever Saturn is.
             return c.solar_aphetic_status(kVenus) < c.solar_aphetic_status(kSaturn) &&
                    std::fabs(c.cosmic_status(kSaturn)) > c.cosmic_status(kVenus); },
         .to = report_append_forecast_7,
         .text = "Замкнутость и сдержанность в чувствах, отказ от радостей, недовольство, упадок сил и инициативы тяготят близких, возможны зависть, сварливость, мысли о расставании и нездоровье, а иногда стремление к радости наталкивается на холодность или из-за перегрузки на работе не остается времени на любовь."},
        {.id = "92", .inside = "88", .when = [](C c) {
             // Hangs on the age gate alone, so this advice about purchases can appear when row 89
             // is closed. Row 112 gives similar advice on other grounds and without an age limit.
             return c.afflicting_sum(kSaturn) > 3 && c.solar_karmic_status(kSaturn) < 0; },
         .to = report_append_forecast_1, .text = "Беспокойство о деньгах, поэтому дорогих покупок лучше не делать."},
        {.id = "93", .inside = "88", .when = [](C c) {
             // Both readings are taken without the solar or transit figures that other rows here
             // use, and -5 itself does not pass. The wording is kept in forecast_lines, so an edit
             // there reaches other users of that constant.
             return c.planet_state(kVenus) == "POR" && c.karmic_status(kVenus) < -5; },
         .to = report_append_forecast_7, .text = forecast_lines::kSelfishnessPunishedInLove},
        {.id = "94", .inside = "88", .when = [](C c) {
             // The solar support of Venus is the bar twice, once for Saturn's affliction and once
             // for afflicting_sum(kMoon). With support at 5, Saturn and the Moon at 6 each pass,
             // while a Moon of 5 closes the row and row 95 with it.
             return c.transit_to_natal_affliction_sum(kVenus) > 8 &&
                    c.transit_tense_points(kSaturn) > c.transit_harmonious_points(kVenus) &&
                    c.solar_phenomenal_aspects_minus(kUranus) > 2 && c.solar_to_natal_affliction_sum(kVenus) > 6 &&
                    c.solar_to_natal_affliction_sum(kSaturn) > c.solar_to_natal_support_sum(kVenus) &&
                    c.solar_to_natal_state(kMoon) == "POR" &&
                    c.afflicting_sum(kMoon) > c.solar_to_natal_support_sum(kVenus); },
         .to = report_append_forecast_7,
         .text = "Любовная связь распадается или приносит тревоги, заботы и ограничения, растут неудовлетворенность и внутреннее напряжение."},
        {.id = "95", .inside = "94", .when = [](C c) { return c.solar_karmic_status(kVenus) < -4; },
         .to = report_append_forecast_7,
         .text = "Возможно возвращение к отношениям после первого разрыва, но они все равно закончатся в этом же году, а чувственная неудовлетворенность и напряжение затянутся."},
        {.id = "96", .when = [](C c) { return c.solar_to_natal_state(kSaturn) == "DOB"; }},
        {.id = "97", .inside = "96", .when = [](C c) {
             // Rows 97 and 98 cannot both open: one wants Saturn's solar karmic status below -4,
             // the other above 3. Between those limits row 96 may hold and still nothing is
             // written.
             return c.solar_karmic_status(kSaturn) < -4 && c.solar_karmic_status(kMoon) < 0; },
         .to = report_append_forecast_1,
         .text = "Склонность брать на себя чужие проблемы, чувство одиночества и отсутствия перспектив."},
        {.id = "98", .inside = "96", .when = [](C c) {
             // A silent gate for rows 99 and 100. Saturn needs more than 3 and must also beat
             // Venus: at 5 against a Venus of 6 the gate stays shut.
             return c.solar_karmic_status(kSaturn) > 3 && c.solar_karmic_status(kSaturn) > c.solar_karmic_status(kVenus) &&
                    c.solar_to_natal_support_sum(kSaturn) > 7; }},
        {.id = "99", .inside = "98", .when = [](C c) { return c.forecast_mode() == kYearForecast; },
         .to = report_append_forecast_1,
         .text = "Благоприятный год для серьезной работы, организации производства, укрепления дисциплины и повышения качества труда."},
        {.id = "100", .inside = "98", .when = [](C c) {
             // Unlike row 99 this one does not look at the forecast mode, so it can be written for
             // other modes too.
             return c.karmic_status(kJupiter) > 6 && c.solar_support_sum(kJupiter) > 7; },
         .to = report_append_forecast_9, .text = "Может понадобиться активное участие в общественной жизни."},
        {.id = "101", .when = [](C c) {
             // Saturn's harmonious points must exceed both 1 and its solar tense strength: with a
             // strength of 3, 2 points fail and 4 pass. Saturn as anareta withholds the sentence.
             return c.anareta_planet() != kSaturn && c.solar_to_natal_state(kJupiter) == "DOB" &&
                    c.transit_harmonious_points(kJupiter) > 1 && c.solar_to_natal_state(kSaturn) == "DOB" &&
                    c.transit_harmonious_points(kSaturn) > 1 &&
                    c.transit_harmonious_points(kSaturn) > c.solar_tense_strength_plain(kSaturn) &&
                    c.solar_karmic_status(kSaturn) > c.solar_karmic_status(kUranus); },
         .to = report_append_forecast_1, .text = "Растут солидность и добрая репутация."},
        {.id = "102", .when = [](C c) {
             // The ruler of the natal fifth cusp depends on the chart. When it is Venus, Saturn or
             // Mars, its state is already required below and the first state test adds nothing
             // new.
             return c.person_age_years() > 18 && c.solar_to_natal_state(c.natal_cusp_ruler(5)) == "POR" &&
                    c.solar_to_natal_state(kVenus) == "POR" &&
                    c.solar_karmic_status(kSaturn) > c.solar_karmic_status(kVenus) &&
                    c.transit_tense_points(kSaturn) > 2 && c.solar_to_natal_state(kSaturn) == "POR" &&
                    c.solar_to_natal_state(kMars) == "POR"; },
         .to = report_append_forecast_7,
         .text = "Сопротивляйтесь ревности, чтобы избежать трудностей в любви и браке или легче их пережить."},
        {.id = "103", .when = [](C c) {
             // The pattern of row 102 turned to money, with the second cusp and Jupiter. Tension
             // is measured here by solar strength above 1, not by transit points above 2, so the
             // limits of the two rows should not be copied across.
             return c.solar_to_natal_state(c.natal_cusp_ruler(2)) == "POR" && c.solar_to_natal_state(kVenus) == "POR" &&
                    c.solar_karmic_status(kSaturn) > c.solar_karmic_status(kVenus) &&
                    c.solar_tense_strength_plain(kSaturn) > 1 && c.solar_to_natal_state(kSaturn) == "POR" &&
                    c.solar_to_natal_state(kJupiter) == "POR" && c.solar_tense_strength_plain(kJupiter) > 1; },
         .to = report_append_forecast_1,
         .text = "Экономические и материальные потери и стрессы, которые могут привести к разочарованию и меланхолии."},
        {.id = "104", .when = [](C c) {
             // Valid for the year forecast only. The ruler comes from the solar seventh cusp,
             // while the neighbouring rows take theirs from the natal chart, so the two lookups
             // can give different planets.
             return c.forecast_mode() == kYearForecast && c.solar_karmic_status(c.solar_cusp_ruler(7)) < -6 &&
                    c.transit_to_natal_affliction_sum(kSaturn) > c.transit_to_natal_support_sum(kJupiter) &&
                    c.solar_to_natal_affliction_sum(kNeptune) > 7 && c.solar_to_natal_affliction_sum(kMercury) > 7 &&
                    c.solar_karmic_status(kChiron) > 2 &&
                    c.solar_tense_strength_plain(kVenus) > c.transit_harmonious_points(kVenus); },
         .to = report_append_forecast_7,
         .text = "Денежные проблемы могут причудливо вплестись в судьбу, например, обернуться фиктивным браком ради денег или браком по расчету."},
        {.id = "105", .when = [](C c) {
             // Nine tests, two of which set a planet's affliction against the support of another
             // one: Mars against Venus and Saturn against Jupiter. karmic_status(kSaturn) below 1
             // still lets a zero through.
             return c.transit_to_natal_affliction_sum(kMars) > c.transit_to_natal_support_sum(kVenus) &&
                    c.solar_karmic_status(kMars) < 0 &&
                    c.transit_to_natal_affliction_sum(kSaturn) > c.transit_to_natal_support_sum(kJupiter) &&
                    c.solar_karmic_status(kSaturn) < 0 &&
                    c.transit_to_natal_affliction_total() > c.transit_to_natal_support_total() &&
                    c.karmic_status(kVenus) < 0 && c.solar_to_natal_affliction_sum(kSaturn) > 7 &&
                    c.karmic_status(kSaturn) < 1 && c.solar_to_natal_affliction_sum(kVenus) > 5; },
         .to = report_append_forecast_1,
         .text = "Неудачный год: пессимизм, подавленность, потеря энергии и инициативы, холодность, сарказм и сварливость вредят делам."},
        {.id = "106", .when = [](C c) {
             // Milder than row 105 on the plain status of Venus, where 1 is accepted, but stricter
             // on its solar affliction, which must exceed 6 instead of 5. Neither row implies the
             // other.
             return c.solar_karmic_status(kVenus) < 0 && c.transit_to_natal_affliction_sum(kVenus) > 9 &&
                    c.transit_to_natal_affliction_total() > c.transit_to_natal_support_total() &&
                    c.karmic_status(kVenus) < 2 && c.solar_to_natal_affliction_sum(kSaturn) > 6 &&
                    c.karmic_status(kSaturn) < 1 && c.solar_to_natal_affliction_sum(kVenus) > 6; },
         .to = report_append_forecast_7, .text = "Охлаждение чувств, разочарование и одиночество."},
        {.id = "107", .when = [](C c) {
             // The widest of this group: whenever row 105 or 106 passes, these five tests hold as
             // well, so this sentence comes with theirs. Tightening a limit here could break that.
             return c.transit_to_natal_affliction_total() > c.transit_to_natal_support_total() &&
                    c.karmic_status(kVenus) < 2 && c.solar_to_natal_affliction_sum(kSaturn) > 3 &&
                    c.karmic_status(kSaturn) < 2 && c.solar_to_natal_affliction_sum(kVenus) > 4; },
         .to = report_append_forecast_7, .text = "Препятствия в любви, ревность, горе или печаль."},
        {.id = "108", .when = [](C c) {
             // Uranus must be positive in karmic_status even though the sentence is a gloomy one,
             // so the sign is not to be turned. Saturn needs more than 8, Venus and the Moon more
             // than 7.
             return c.transit_to_natal_affliction_total() > c.transit_to_natal_support_total() &&
                    c.karmic_status(kUranus) > 0 && c.solar_to_natal_affliction_sum(kSaturn) > 8 &&
                    c.solar_to_natal_affliction_sum(kVenus) > 7 && c.solar_to_natal_affliction_sum(kMoon) > 7; },
         .to = report_append_forecast_7, .text = "Расставание, развод или разлад с другими людьми."},
        {.id = "109", .when = [](C c) {
             // The three "POR" tests use three different methods: planet_state and
             // solar_to_natal_state for Venus, transit_to_natal_state for Saturn. Putting them all
             // through one method would change the meaning of the row.
             return c.transit_to_natal_affliction_total() > c.transit_to_natal_support_total() &&
                    c.solar_karmic_status(kSaturn) < -5 && c.solar_to_natal_affliction_sum(kSaturn) > 7 &&
                    c.planet_state(kVenus) == "POR" && c.transit_to_natal_state(kSaturn) == "POR" &&
                    c.solar_to_natal_state(kVenus) == "POR"; },
         .to = report_append_forecast_7, .text = "Неприязнь к окружающим, тяжесть на сердце, все видится в мрачном свете."},
        {.id = "110", .when = [](C c) {
             // A high aphetic status of Saturn, above 85, counts towards withdrawal here. Row 111
             // has no .when, so its sentence follows this one, though on a different channel.
             return c.solar_aphetic_status(kSaturn) > 85 && c.solar_to_natal_affliction_sum(kSaturn) > 6 &&
                    c.solar_to_natal_state(kNeptune) == "POR" && c.solar_to_natal_state(kVenus) == "POR" &&
                    c.solar_to_natal_state(kMercury) == "POR"; },
         .to = report_append_forecast_9,
         .text = "Тяга к уединению и отдалению от людей, период внутреннего созерцания."},
        {.id = "111", .inside = "110", .to = report_append_forecast_7,
         .text = "Сдержанность и скованность в проявлении чувств."},
        {.id = "112", .when = [](C c) {
             // Low support triggers this row: Jupiter at 2 passes, 3 does not. If the ruler of the
             // solar second cusp is Jupiter itself, the first two tests read the same value.
             return c.solar_support_sum(kJupiter) < 3 && c.solar_support_sum(c.solar_cusp_ruler(2)) < 3 &&
                    c.transit_to_natal_affliction_sum(kSaturn) > c.transit_to_natal_support_sum(kJupiter) &&
                    c.solar_karmic_status(kJupiter) < 0 && c.solar_point_state(kSaturn) == "POR"; },
         .to = report_append_forecast_1, .text = "Тревога за деньги: от крупных покупок лучше отказаться."},
    }},
    {.value = kUranus, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивная Венера в соединении с Ураном радикса "},
        {.id = "113", .when = [](C c) { return c.person_age_between(16, 45); }},
        {.id = "114", .inside = "113", .when = [](C c) {
             // Uranus must outweigh Saturn: 7 against 6 passes, a tie does not. Its solar aphetic
             // status must also exceed 65.
             return c.transit_to_natal_support_sum(kUranus) > c.transit_to_natal_affliction_sum(kSaturn) &&
                    c.solar_aphetic_status(kUranus) > 65; },
         .to = report_append_forecast_7,
         .text = "В лучшем случае обновление отношений, неожиданные знакомства, новые друзья, эмоциональная свобода, насыщенная событиями жизнь, тяга к приключениям и эксперименты в любви."},
        {.id = "115", .inside = "113", .when = [](C c) {
             // Uranus has to show support above 5 and affliction above 3 at once. The sums are
             // separate, so 6 and 4 together are accepted; a purely supported Uranus does not open
             // the row.
             return c.transit_to_natal_support_sum(kVenus) > 8 && c.solar_to_natal_support_sum(kUranus) > 5 &&
                    c.solar_to_natal_affliction_sum(kUranus) > 3 && c.solar_to_natal_support_sum(kVenus) > 4 &&
                    c.transit_harmonious_points(kUranus) > 1 && c.transit_harmonious_points(kMercury) > 1; },
         .to = report_append_forecast_7,
         .text = "Новые внезапные знакомства, романы и связи, в большинстве своем недолгие."},
        {.id = "116", .inside = "113", .when = [](C c) { return c.person_age_years() < 50; }},
        {.id = "117", .inside = "116", .when = [](C c) {
             // Writes its own sentence and is also the gate for rows 118 to 120. It reads two
             // figures of Uranus that have no transit or solar part, so those come in only further
             // down.
             return c.aphetic_status(kUranus) > 50 && c.afflicting_sum(kUranus) > 7; },
         .to = report_append_forecast_7,
         .text = "Возможна как новая любовь, так и разрыв, поэтому стройте отношения на большей свободе и уважении, ведь эмоции и страсти растут, следует череда сильных романтических эпизодов, а ограничения, обычаи или договоренности, откладывающие исполнение желаний, вызывают нетерпение."},
        {.id = "118", .inside = "117", .when = [](C c) {
             // The text begins with "at the same time" and continues that of row 117, so it should
             // stay inside that row.
             return c.solar_to_natal_support_sum(kMercury) > 6 && c.solar_karmic_status(kMercury) > 0; },
         .to = report_append_forecast_9,
         .text = "Одновременно оживляется ум, и изобретательное мышление находит пути в обход препятствий к исполнению желаний."},
        {.id = "119", .inside = "117", .when = [](C c) { return c.person_sex() == kFemale; },
         .to = report_append_forecast_7,
         .text = "Как говорит пословица, путь мужчины к сердцу женщины так же трудно предсказать, как полет орла."},
        {.id = "120", .inside = "117", .when = [](C c) {
             // Mercury is judged by cosmic_status here, not by the karmic readings used elsewhere,
             // and must exceed 9. Jupiter's lead over Saturn and a strong Venus are needed as
             // well.
             return c.transit_to_natal_support_sum(kJupiter) > c.transit_to_natal_affliction_sum(kSaturn) &&
                    c.cosmic_status(kMercury) > 9 && c.transit_to_natal_support_sum(kVenus) > 9; },
         .to = report_append_forecast_9,
         .text = "Появляются новые источники дохода или покупки бытовой техники и электроники, внезапные страстные порывы делают поведение в любви эксцентричным, и в этом году могут начаться новые финансовые предприятия."},
        {.id = "121", .inside = "113", .when = [](C c) {
             // The eleventh cusp's ruler is looked up for each chart. If it is Mercury, its
             // support must exceed 8, since the stricter of the two limits then applies to the
             // same sum.
             return c.solar_karmic_status(kJupiter) > 2 && c.solar_to_natal_support_sum(c.natal_cusp_ruler(11)) > 7 &&
                    c.solar_to_natal_state(kUranus) == "DOB" && c.solar_to_natal_support_sum(kMercury) > 8 &&
                    c.planet_state(kMercury) == "DOB" &&
                    c.transit_harmonious_points(kJupiter) > c.transit_tense_points(kJupiter); },
         .to = report_append_forecast_1,
         .text = "Деловое партнерство с друзьями, благоприятный год для общественной деятельности, планирования, новых контактов, конторской техники и обновления производства."},
        {.id = "122", .inside = "113", .when = [](C c) {
             // Uranus and Venus both need fewer harmonious than tense points, so a chart with none
             // of either kind does not qualify. Mars's affliction is weighed against Saturn's
             // support.
             return c.planet_state(c.natal_cusp_ruler(2)) == "POR" && c.solar_to_natal_state(kJupiter) == "POR" &&
                    c.solar_to_natal_state(kUranus) == "POR" &&
                    c.transit_harmonious_points(kUranus) < c.transit_tense_points(kUranus) &&
                    c.transit_harmonious_points(kVenus) < c.transit_tense_points(kVenus) &&
                    c.solar_to_natal_affliction_sum(kMars) > c.solar_to_natal_support_sum(kSaturn); },
         .to = report_append_forecast_1, .text = "Непредвиденные, часто ненужные или сумасбродные траты."},
        {.id = "123", .inside = "113", .when = [](C c) {
             // The conjunction strength of Uranus is set against its own tense points: 2 against 1
             // passes, 1 against 1 does not. Uranus, Mercury and Pluto must also be "DOB".
             return c.solar_to_natal_state(kMercury) == "DOB" && c.solar_to_natal_state(kUranus) == "DOB" &&
                    c.solar_conjunction_strength(kUranus) > c.transit_tense_points(kUranus) &&
                    c.transit_harmonious_points(kMercury) > c.transit_tense_points(kMercury) &&
                    c.solar_to_natal_state(kPluto) == "DOB"; },
         .to = report_append_forecast_9, .text = "Хороший год для исследований и науки."},
        {.id = "124", .inside = "113", .when = [](C c) {
             // The age cap falls inside the range of row 113, so people of 40 and over lose only
             // this sentence. Uranus needs a single harmonious point, Mars more than one.
             return c.person_age_years() < 40 && c.solar_to_natal_state(kVenus) == "DOB" &&
                    c.transit_harmonious_points(kUranus) > 0 && c.solar_conjunction_strength(kVenus) > 1 &&
                    c.solar_to_natal_state(kUranus) == "DOB" && c.transit_harmonious_points(kMars) > 1; },
         .to = report_append_forecast_7, .text = forecast_lines::kLoveAtFirstSight},
        {.id = "125", .inside = "113", .when = [](C c) {
             // Opens row 126 and through it row 127, so the three sentences build on one another.
             // Any conjunction strength of Uranus above zero is enough.
             return c.solar_to_natal_state(kVenus) == "POR" && c.solar_tense_strength_plain(kUranus) > 1 &&
                    c.solar_conjunction_strength(kUranus) > 0 && c.transit_tense_points(kVenus) > 2 &&
                    c.solar_to_natal_state(kUranus) == "POR"; },
         .to = report_append_forecast_7, .text = "Будьте готовы к неожиданностям в любви и браке."},
        {.id = "126", .inside = "125", .when = [](C c) {
             // Row 125 already secures the states of Venus and Uranus and their tension, so what
             // narrows the choice here is Neptune in "POR" and a transit affliction of Mars above
             // 9.
             return c.solar_to_natal_state(kNeptune) == "POR" && c.solar_to_natal_state(kVenus) == "POR" &&
                    c.solar_tense_strength_plain(kUranus) > 1 && c.transit_to_natal_affliction_sum(kMars) > 9 &&
                    c.transit_tense_points(kVenus) > 1 && c.solar_to_natal_state(kUranus) == "POR"; },
         .to = report_append_forecast_7,
         .text = "Проявляйте в этих делах осторожность и такт, сдерживайте импульсивность и возбудимость."},
        {.id = "127", .inside = "126", .when = [](C c) {
             // Uranus must lead Saturn in aphetic_status and exceed 70 in the solar reading. The
             // fixed limit does not replace the comparison: 80 in the solar figure is no help when
             // Saturn leads.
             return c.aphetic_status(kUranus) > c.aphetic_status(kSaturn) && c.solar_aphetic_status(kUranus) > 70; },
         .to = report_append_forecast_7,
         .text = "Экстравагантный и своеобразный вкус привлекает внимание, но сохраняйте чувство меры и сдерживайте фантазию и беспечность, чтобы не оттолкнуть окружающих и не оказаться в ложном положении."},
        {.id = "128", .inside = "113", .when = [](C c) {
             // This grave warning has the highest limit set on a sum in this table: Pluto's
             // transit affliction must exceed 15. Lowering it, or any of the state tests, would
             // send the sentence to more women within the age range of row 113.
             return c.person_sex() == kFemale && c.transit_to_natal_affliction_sum(kPluto) > 15 &&
                    c.solar_to_natal_state(kUranus) == "POR" && c.solar_to_natal_state(kMars) == "POR" &&
                    c.solar_to_natal_state(kPluto) == "POR" && c.transit_tense_points(kUranus) > 4 &&
                    c.transit_tense_points(kPluto) > 7; },
         .to = report_append_forecast_7, .text = "Беспечность опасна: есть риск изнасилования или совращения."},
        {.id = "129", .inside = "113", .when = [](C c) {
             // Venus and Pluto must both be heavily afflicted: 10 and 14 pass, while 10 and 13
             // fail on Pluto. The sex is not asked for, unlike in row 128.
             return c.solar_to_natal_affliction_sum(kVenus) > 9 && c.transit_tense_points(kVenus) > 5 &&
                    c.solar_to_natal_state(kUranus) == "POR" && c.solar_to_natal_affliction_sum(kPluto) > 13 &&
                    c.solar_to_natal_state(kNeptune) == "POR"; },
         .to = report_append_forecast_7, .text = "Странные совпадения и неприятные отношения с близкими людьми."},
        {.id = "130", .inside = "113", .when = [](C c) {
             // For Lilith a high karmic status and the "DOB" state count on the unfavourable side,
             // while Venus must be low and "POR". Lilith must also lead Selena; equal values close
             // the row.
             return c.transit_to_natal_affliction_total() > c.transit_to_natal_support_total() &&
                    c.solar_karmic_status(kVenus) < -6 &&
                    c.solar_aphetic_status(kLilith) > c.solar_aphetic_status(kSelena) &&
                    c.solar_karmic_status(kLilith) > 8 && c.solar_to_natal_state(kLilith) == "DOB" &&
                    c.solar_to_natal_state(kVenus) == "POR" && c.transit_tense_points(kUranus) > 5 &&
                    c.transit_tense_points(kVenus) > 5; },
         .to = report_append_forecast_7, .text = "Возможно столкновение с противоестественными пороками и извращениями."},
        {.id = "131", .inside = "113", .when = [](C c) {
             // Support and affliction of Venus are added together, so the amount of activity
             // counts and not its direction: 5 and 5 make 10 and pass, as would 0 and 10, while 9
             // in total does not.
             return c.transit_to_natal_support_sum(kVenus) + c.transit_to_natal_affliction_sum(kVenus) > 9 &&
                    c.transit_harmonious_points(kUranus) > 1 && c.transit_harmonious_points(kMars) > 1 &&
                    c.aphetic_status(kPluto) > 45; },
         .to = report_append_forecast_7,
         .text = "Отношения обновляются: старые возрождаются на новом уровне, одни заканчиваются, а их место занимают другие."},
        {.id = "132", .inside = "113", .when = [](C c) {
             // A mixed condition: Venus must be "DOB" and yet have more than 3 tense points, with
             // Chiron in "POR". Making the states uniform would give a different row.
             return c.solar_to_natal_state(kChiron) == "POR" && c.solar_to_natal_state(kVenus) == "DOB" &&
                    c.solar_tense_strength_plain(kUranus) > 1 && c.transit_tense_points(kVenus) > 3 &&
                    c.solar_to_natal_support_sum(kMars) > 5; },
         .to = report_append_forecast_7, .text = "Склонность к авантюрам, эксперименты в любви и любовные похождения."},
        {.id = "133", .inside = "113", .when = [](C c) { return c.person_age_between(16, 50); }},
        {.id = "134", .inside = "133", .when = [](C c) {
             // Venus must lead Saturn in aphetic_status, and its solar figure must exceed 90. Rows
             // 135 and 136 can open only if this one does.
             return c.aphetic_status(kVenus) > c.aphetic_status(kSaturn) && c.solar_aphetic_status(kVenus) > 90; },
         .to = report_append_forecast_7, .text = "Усиливаются эмоции и страсти."},
        {.id = "135", .inside = "134", .when = [](C c) {
             // A silent gate for row 136, adding floors for Mars and Uranus: 66 and 61 pass, 65 or
             // 60 does not.
             return c.solar_aphetic_status(kMars) > 65 && c.solar_aphetic_status(kUranus) > 60; }},
        {.id = "136", .inside = "135", .when = [](C c) {
             // A Venus of -4 is stopped by the first route, which needs a positive status, but can
             // use the second, where fabs makes it 4; that route then asks for support above 8, a
             // lead over Saturn and Neptune above 60.
             return (c.solar_karmic_status(kVenus) > 0 &&
                     c.transit_to_natal_affliction_sum(kVenus) + c.transit_to_natal_support_sum(kVenus) > 9) ||
                    (std::fabs(c.solar_karmic_status(kVenus)) > 3 && c.transit_to_natal_support_sum(kVenus) > 8 &&
                     c.solar_aphetic_status(kVenus) > c.solar_aphetic_status(kSaturn) &&
                     c.solar_aphetic_status(kNeptune) > 60); },
         .to = report_append_forecast_7, .text = "Череда очень сильных романтических увлечений."},
    }},
    {.value = kNeptune, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивная Венера в соединении с Нептуном радикса "},
        {.id = "137", .when = [](C c) {
             // A silent gate that requires Neptune to be afflicted, while both rows inside it
             // require it to be supported. The sums are separate, so both can be high, for example
             // 8 and 9.
             return c.person_age_between(19, 57) && c.afflicting_sum(kNeptune) > 7 && c.aphetic_status(kNeptune) > 60; }},
        {.id = "138", .inside = "137", .when = [](C c) {
             // A supporting_sum(kNeptune) of 8 is enough here but not for row 139, which in turn
             // does not ask about Uranus.
             return c.supporting_sum(kNeptune) > 7 && c.aphetic_status(kUranus) > 45 &&
                    c.solar_to_natal_support_sum(kNeptune) > 5; },
         .to = report_append_forecast_7,
         .text = "Платоническая любовь, сильное чувство идеального свойства, которое может включать и физическую близость."},
        {.id = "139", .inside = "137", .when = [](C c) {
             // Sets both Neptune limits higher than row 138, 7 against 5 and 8 against 7, but
             // leaves out Uranus. With Uranus at 45 or below this sentence can therefore appear
             // without the other.
             return c.solar_to_natal_support_sum(kNeptune) > 7 && c.supporting_sum(kNeptune) > 8; },
         .to = report_append_forecast_9, .text = forecast_lines::kStudyOfPsychology},
    }},
}};
// clang-format on

}  // namespace

// The way in for other files, since the table itself is local to this one. It hands out a
// reference to a const object that lives for the whole run, so nothing is copied and the caller
// has nothing to free.
const ConjunctionRows& progressed_venus_rows() { return kVenusRows; }
