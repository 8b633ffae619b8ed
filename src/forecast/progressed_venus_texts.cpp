// Rows of progressed Venus against the natal points.
#include "forecast/progressed_conjunctions.h"
#include "report/report_channels.h"

namespace {

using C = const ProgressedCtx&;
// Destination of every Venus row. It is a constant fixed at compile time, so the table's
// initialiser can use it without depending on the start-up order of other files.
constexpr auto header = report_progression_header;

// clang-format off
const ConjunctionRows kVenusRows{"progressed_inner_planets_conjunction_texts (Venus)", natal_point_under_test, {
    {.value = kSun, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивная Венера в соединении с Солнцем радикса "},
    }},
    // With the birth time unknown a hit on the natal Moon writes nothing at all.
    {.value = kMoon, .enter = [](C c) { return c.birth_time_unknown() == 0; }, .rows = {
        {.id = "H", .to = header, .text = "  Конъюнкция прогрессивной Венеры с Луной "},
    }},
    {.value = kMercury, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивная Венера в соединении с Меркурием радикса "},
    }},
    {.value = kMars, .rows = {
        {.id = "H", .to = header, .text = "  Конъюнкция прогрессивная Венера Марс "},
    }},
    {.value = kJupiter, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивная Венера в соединении с Юпитером радикса "},
    }},
    {.value = kSaturn, .rows = {
        {.id = "H", .to = header, .text = "  Конъюнкция прогрессивная Венера Сатурн "},
    }},
    {.value = kUranus, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивная Венера в соединении с Ураном радикса "},
    }},
    {.value = kNeptune, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивная Венера в соединении с Нептуном радикса "},
    }},
}};
// clang-format on

}  // namespace

// Hands out the one Venus table by const reference. Its Moon condition sits on the entry as
// .enter, not on the row as .when in the Mercury table, so a second row added under the Moon would
// be held back by it too. The other entries have no condition, and there are none for the
// Ascendant, the MC or the nodes.
const ConjunctionRows& progressed_venus_rows() { return kVenusRows; }
