// Rows of progressed Mars, Jupiter and Saturn against the natal points.
#include "forecast/progressed_conjunctions.h"
#include "report/report_channels.h"

namespace {

using C = const ProgressedCtx&;
// Shared by the Mars, Jupiter and Saturn tables: every row names it as .to, so a change here
// redirects the sentences of all three planets together.
constexpr auto header = report_progression_header;
// Condition of the Moon row in all three tables. The Moon covers about 13 degrees a day, so a
// chart cast for noon because the hour is missing can have it some 6 or 7 degrees off, and a
// conjunction found with it may not exist. Only an exact 0 passes; any other value drops the row.
bool time_known(C c) { return c.birth_time_unknown() == 0; }
// A stricter condition than time_known, for the angles: the Ascendant and MC shift by roughly one
// degree in four minutes of clock time. It tests for equality, not for a minimum, so 7 and 9 both
// fail. The Mars row for the MC and the Saturn row for the Ascendant use it.
bool minute_known(C c) { return c.birth_time_accuracy() == 8; }

// clang-format off
const ConjunctionRows kMarsRows{"progressed_outer_planets_conjunction_texts (Mars)", natal_point_under_test, {
    {.value = kAscendant, .rows = {
        {.id = "H", .to = header, .text = "   Прогрессивный Марс в соед.с натальным ASC "},
    }},
    {.value = kSun, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивный Марс в соединении с Солнцем радикса "},
    }},
    {.value = kMoon, .rows = {
        {.id = "H", .when = time_known, .to = header, .text = "  Конъюнкция Прогрессивный Марс Луна "},
    }},
    {.value = kMercury, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивный Марс в соед.с натальным Меркурием "},
    }},
    {.value = kVenus, .rows = {
        {.id = "H", .to = header, .text = "  Конъюнкция Прогрессивный Марс Венера "},
    }},
    {.value = kJupiter, .rows = {
        {.id = "H", .to = header, .text = "   Прогрессивный Марс в соед.с нат.Юпитером "},
    }},
    {.value = kSaturn, .rows = {
        {.id = "H", .to = header, .text = "  Конъюнкция Прогрессивный Марс Сатурн "},
    }},
    {.value = kUranus, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивный Марс в соединении с нат. Ураном "},
    }},
    {.value = kNeptune, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивный Марс в соединении с нат. Нептуном "},
    }},
    {.value = kNorthNode, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивный Марс в соединении с натальным Сев.Узлом "},
    }},
    {.value = kSouthNode, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивный Марс в соединении с натальным Юж.Узлом "},
    }},
    {.value = kMC, .rows = {
        {.id = "H", .when = minute_known, .to = header, .text = "   Прогрессивный Марс в соед.с нат.MC "},
    }},
}};

// Unlike the Mars table, this one has no entries for the nodes or the MC, so a hit there has no
// sentence here. Only the Moon row carries a condition: with birth_time_unknown() at 0 it passes,
// at 1 it is left out. The id "H" repeats in every entry, so a row is told apart by its table
// title and point, not by its id.
const ConjunctionRows kJupiterRows{"progressed_outer_planets_conjunction_texts (Jupiter)", natal_point_under_test, {
    {.value = kAscendant, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивный Юпитер В СОЕДИНЕНИИ с Асцендентом "},
    }},
    {.value = kSun, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивный Юпитер В СОЕДИНЕНИИ С СОЛНЦЕМ радикса "},
    }},
    {.value = kMoon, .rows = {
        {.id = "H", .when = time_known, .to = header, .text = "  Прогрессивный Юпитер в соединении ЛУНОЙ радикса "},
    }},
    {.value = kMercury, .rows = {
        {.id = "H", .to = header, .text = "  Конъюнкция прогрессивого Юпитера С МЕРКУРИЕМ радикса "},
    }},
    {.value = kVenus, .rows = {
        {.id = "H", .to = header, .text = "  Конъюнкция прогрессивного Юпитера С ВЕНЕРОЙ радикса "},
    }},
    {.value = kMars, .rows = {
        {.id = "H", .to = header, .text = "  Конъюнкция прогрессивного Юпитера С МАРСОМ "},
    }},
    {.value = kSaturn, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивный Юпитер соединении с Сатурном радикса "},
    }},
    {.value = kUranus, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивный Юпитер в соединении с Ураном радикса "},
    }},
    {.value = kNeptune, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивный Юпитер в соединении с Нептуном радикса "},
    }},
}};

// Two rows are conditional here, each on a different test: the Ascendant on minute_known, the Moon
// on time_known. A chart with birth_time_unknown() 0 and birth_time_accuracy() 5 therefore keeps
// the Moon sentence and loses the Ascendant one. There are no entries for Uranus, Neptune, the
// nodes or the MC.
const ConjunctionRows kSaturnRows{"progressed_outer_planets_conjunction_texts (Saturn)", natal_point_under_test, {
    {.value = kAscendant, .rows = {
        {.id = "H", .when = minute_known, .to = header, .text = " Прогр.Сатурн в соединении с ASC "},
    }},
    {.value = kSun, .rows = {
        {.id = "H", .to = header, .text = " Прогрессивный Сатурн в соединении с Солнцем радикса "},
    }},
    {.value = kMoon, .rows = {
        {.id = "H", .when = time_known, .to = header, .text = " Конъюнкция пр Сатурнa с Луной "},
    }},
    {.value = kMercury, .rows = {
        {.id = "H", .to = header, .text = " Конъюнкция пр Сатурн Меркурий "},
    }},
    {.value = kVenus, .rows = {
        {.id = "H", .to = header, .text = " Конъюнкция прогрессивный Сатурн Венера "},
    }},
    {.value = kMars, .rows = {
        {.id = "H", .to = header, .text = " Конъюнкция прогрессивный Сатурн Марс "},
    }},
    {.value = kJupiter, .rows = {
        {.id = "H", .to = header, .text = " Конъюнкция прогрессивный Сатурн Юпитер "},
    }},
}};
// clang-format on

}  // namespace

// Returns the table itself by const reference, so callers share one object and must not expect a
// private copy to alter.
const ConjunctionRows& progressed_mars_rows() { return kMarsRows; }
// Same contract as the Mars accessor; the reference stays valid until static objects are destroyed
// at exit.
const ConjunctionRows& progressed_jupiter_rows() { return kJupiterRows; }
// The three tables are built in the order they stand in this file, but that order is not fixed
// against static objects of other files, so initialisers elsewhere should not call these
// accessors.
const ConjunctionRows& progressed_saturn_rows() { return kSaturnRows; }
