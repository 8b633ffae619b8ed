// Rows of progressed Mercury against the natal points.
#include "forecast/progressed_conjunctions.h"
#include "report/report_channels.h"

namespace {

using C = const ProgressedCtx&;
// One name for the channel that receives the rows of the table below. Every entry passes it as
// .to, so pointing it at another function moves all the Mercury sentences at once. The unnamed
// namespace keeps it apart from the same name in the sibling files.
constexpr auto header = report_progression_header;

// clang-format off
const ConjunctionRows kMercuryRows{"progressed_inner_planets_conjunction_texts (Mercury)", natal_point_under_test, {
    {.value = kSun, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивный Меркурий в соединении с натальным Солнцем "},
    }},
    {.value = kMoon, .rows = {
        {.id = "H", .when = [](C c) { return c.birth_time_unknown() == 0; }, .to = header, .text = "  Конъюнкция Прогрессивного МЕРКУРИЯ с Луной радикса "},
    }},
    {.value = kVenus, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивный Меркурий в соед. с натальной Венерой "},
    }},
    {.value = kMars, .rows = {
        {.id = "H", .to = header, .text = "   Прогрессивный Меркурий в соед. с натальным Марсом "},
    }},
    {.value = kJupiter, .rows = {
        {.id = "H", .to = header, .text = "   пр МЕРКУРИЙ В СОЕДИНЕНИИ С ЮПИТЕРОМ радикса "},
    }},
    {.value = kSaturn, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивный Меркурий в соединении с Сатурном радикса "},
    }},
    {.value = kUranus, .rows = {
        {.id = "H", .to = header, .text = "   СОЕДИНЕНИЕ прогрессивного МЕРКУРИя С УРАНОМ радикса "},
    }},
    {.value = kNeptune, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивный МЕРКУРИЙ в соединении с Нептуном радикса "},
    }},
}};
// clang-format on

}  // namespace

// The table has internal linkage, so other files reach it through this reference. Nothing is
// copied, and the object lasts until the program ends. Its Moon row needs birth_time_unknown() to
// be exactly 0; the other rows carry no condition.
const ConjunctionRows& progressed_mercury_rows() { return kMercuryRows; }
