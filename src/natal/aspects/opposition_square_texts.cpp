// The oppositions of the Moon, Mercury, Venus and Mars, and the squares of the
// Sun and the Moon.
#include <cmath>

#include "natal/aspects/aspect_passes.h"
#include "natal/aspects/aspect_texts.h"
#include "reading/reading_context.h"
#include "report/report_channels.h"

namespace {

using C = const Reading&;
// Three constant tables tie a pair of bodies to a heading and, for some pairs, to a row of text,
// and the functions at the end each hand one table and the caller's session to run_aspect_passes.
// A row's condition is a lambda without captures, so what it knows of the chart comes through its
// const Reading argument. All headings share the one channel named here, while each row names its
// own document channel. The tables keep nothing between calls, so a new pair is a new entry and
// the functions stay as they are.
constexpr auto statist = report_append_statist;

// clang-format off
const ReadingTable kMoonOppositions{"natal_moon_opposition_texts", selected, {
    // The Moon with Mercury .. Saturn.
    {.value = aspect_pair(kMoon, kMercury), .heading = "  ОППОЗИЦИЯ ЛУНА - МЕРКУРИЙ", .heading_to = statist},
    {.value = aspect_pair(kMoon, kVenus), .heading = "  ЛУНА В ОППОЗИЦИИ С ВЕНЕРОЙ", .heading_to = statist},
    {.value = aspect_pair(kMoon, kMars), .heading = "  ЛУНА В ОППОЗИЦИИ С МАРСОМ", .heading_to = statist},
    {.value = aspect_pair(kMoon, kJupiter), .heading = "   ЛУНА В ОППОЗИЦИИ С ЮПИТЕРОМ", .heading_to = statist},
    {.value = aspect_pair(kMoon, kSaturn), .heading = "  ЛУНА В ОППОЗИЦИИ С САТУРНОМ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) {
             // All four tests have to hold, and the limits themselves fail: an aff of 13 for
             // Saturn is too little, and a karm of 0 is not negative. Mercury is weighed although
             // the pair is the Moon and Saturn, so a change to Mercury's aff can switch this text
             // on or off.
             return c.karm(kMoon) < 0 && c.aff(kSaturn) > 13 && c.aff(kMercury) > 5 && c.karm(kSaturn) < 0; },
         .to = report_append_doc_6, .text = "Депрессии, застои."},
    }},

    // Mercury with Venus .. Lilith.
    {.value = aspect_pair(kMercury, kMars), .heading = "  МЕРКУРИЙ В ОППОЗИЦИИ С МАРСОМ", .heading_to = statist},
    {.value = aspect_pair(kMercury, kJupiter), .heading = "  МЕРКУРИЙ В ОППОЗИЦИИ С ЮПИТЕРОМ", .heading_to = statist},
    {.value = aspect_pair(kMercury, kSaturn), .heading = "  МЕРКУРИЙ В ОППОЗИЦИИ С САТУРНОМ", .heading_to = statist},

    // Venus with Mars .. Lilith.
    {.value = aspect_pair(kVenus, kMars), .heading = "   BЕНЕРА В ОППОЗИЦИИ С МАРСОМ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) {
             // The absolute value lets either sign through: an ess of -5 gives 5 and passes, while
             // 4 and -4 both fail. Venus is measured against Saturn's aph instead of a fixed
             // limit, so equal values fail. The body whose aff must exceed 7 is looked up through
             // cusp_ruler(7) and can differ from chart to chart.
             return c.aph(kVenus) > c.aph(kSaturn) && std::abs(c.ess(kVenus)) > 4 && c.aff(c.cusp_ruler(7)) > 7 &&
                    c.state(kMoon) == "POR" && c.aff(kUranus) > 8; },
         .to = report_append_doc_7, .text = "В отношениях идут перепады от любви до ненависти, эмоциональная неуравновешенность и неудовлетворенность в любви приносят трудности в браке, возможны расставание с супругом и проблемы сексуального взаимопонимания."},
    }},
    {.value = aspect_pair(kVenus, kJupiter), .heading = "   ВЕНЕРА В ОППОЗИЦИИ С ЮПИТЕРОМ", .heading_to = statist},
    {.value = aspect_pair(kVenus, kSaturn), .heading = "  ВЕНЕРА В ОППОЗИЦИИ С САТУРНОМ", .heading_to = statist},
}};

// The Uranus row has no condition, unlike the Saturn and Neptune rows, so in this table the pair
// alone decides about it. The designated fields have to keep the order in which their structs
// declare them, as C++20 requires, so .when stays ahead of .to and .text.
const ReadingTable kMarsOppositions{"natal_mars_opposition_texts", selected, {
    // Mars with Jupiter .. Neptune.
    {.value = aspect_pair(kMars, kJupiter), .heading = "   МАРС В ОППОЗИЦИИ С ЮПИТЕРОМ", .heading_to = statist},
    {.value = aspect_pair(kMars, kSaturn), .heading = "  МАРС В ОППОЗИЦИИ С САТУРНОМ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) { return c.aph(kMars) > 40 && c.aff(kMars) > 9 && c.aff(kPluto) > 3; },
         .to = report_append_doc_1, .text = "Вы думаете, что Вас обошли, и демонстрируете свое геройство или превосходство насильственными, агрессивными поступками, за которыми скрывается комплекс неполноценности."},
    }},
    {.value = aspect_pair(kMars, kUranus), .heading = "  МАРС В ОППОЗИЦИИ С УРАНОМ", .heading_to = statist, .rows = {
        {.id = "1", .to = report_append_doc_8, .text = "Вам очень важно научиться устанавливать для себя себя ограничения."},
    }},
    {.value = aspect_pair(kMars, kNeptune), .heading = "  МАРС В ОППОЗИЦИИ С НЕПТУНОМ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) { return c.aph(kNeptune) > 13 && c.aff(kMars) > 13 && c.karm(kNeptune) < 0; },
         .to = report_append_doc_4, .text = "Тонкая, трудно постигаемая натура. Агрессия и насилие действуют в Вас как подсознательные мотивы, которые Вы не в силах контролировать."},
    }},
}};

// The Sun has no entry with Mercury or Venus because no such square can arise: seen from the Earth
// they stay within about 28 and 48 degrees of it, well short of 90. The row for the Sun and Mars
// sends two texts to two channels under one condition, which minds the sign of ess: -8 passes, -7
// and 8 fail.
const ReadingTable kSquares{"natal_square_texts", selected, {
    // The Sun with the Moon .. Saturn; the Moon only when the birth time is known.
    {.value = aspect_pair(kSun, kMoon), .heading = "   СОЛНЦЕ В КВАДРАТУРЕ С ЛУНОЙ", .heading_to = statist},
    {.value = aspect_pair(kSun, kMars), .heading = "  СОЛНЦЕ В КВАДРАТУРЕ С МАРСОМ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) { return c.ess(kMars) < -7 && c.aph(kMars) > 75 && c.state(kPluto) == "POR"; },
         .to = report_append_doc_1, .text = "Слишком импульсивное поведение, 'сам себе враг'.",
         .to2 = report_append_doc_11, .text2 = "Вспыльчивость заставляет порывать даже с наиболее испытанными друзьями."},
    }},
    {.value = aspect_pair(kSun, kJupiter), .heading = "  СОЛНЦЕ В КВАДРАТУРЕ С ЮПИТЕРОМ", .heading_to = statist},
    {.value = aspect_pair(kSun, kSaturn), .heading = "  СОЛНЦЕ В КВАДРАТУРЕ С САТУРНОМ", .heading_to = statist},

    // The Moon with Mercury .. Neptune.
    {.value = aspect_pair(kMoon, kMercury), .heading = "  ЛУНА В КВАДРАТУРЕ С МЕРКУРИЕМ", .heading_to = statist},
    {.value = aspect_pair(kMoon, kVenus), .heading = "  ЛУНА В КВАДРАТУРЕ С ВЕНЕРОЙ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) {
             // Three bodies must be in the state "POR" at once, and two of them, Mercury and
             // Jupiter, are outside the pair. Venus itself counts only through its aff, where 5 is
             // still too low.
             return c.state(kMercury) == "POR" && c.state(kJupiter) == "POR" && c.state(kMoon) == "POR" && c.aff(kVenus) > 5; },
         .to = report_append_doc_4, .text = "Финансовые и социальные затруднения в домашней сфере."},
    }},
    {.value = aspect_pair(kMoon, kMars), .heading = "  ЛУНА В КВАДРАТУРЕ С МАРСОМ", .heading_to = statist},
    {.value = aspect_pair(kMoon, kJupiter), .heading = "  ЛУНА В КВАДРАТУРЕ С ЮПИТЕРОМ", .heading_to = statist},
    {.value = aspect_pair(kMoon, kSaturn), .heading = "  ЛУНА В КВАДРАТУРЕ С САТУРНОМ", .heading_to = statist},
    {.value = aspect_pair(kMoon, kUranus), .heading = "   ЛУНА В КВАДРАТУРЕ С УРАНОМ", .heading_to = statist},
    {.value = aspect_pair(kMoon, kNeptune), .heading = "  ЛУНА В КВАДРАТУРЕ С НЕПТУНОМ", .heading_to = statist},
}};
// clang-format on

}  // namespace

// Handles the oppositions of Mercury and Venus as well as the Moon's, since all three groups sit
// in the one table.
void natal_moon_opposition_texts(Session& s) { run_aspect_passes(s, kMoonOppositions); }
// Hands over the Mars table alone; the oppositions of Mars with the Moon, Mercury and Venus belong
// to the table above, under the other body.
void natal_mars_opposition_texts(Session& s) { run_aspect_passes(s, kMarsOppositions); }
// Covers the squares of both the Sun and the Moon in one call and starts none of the opposition
// tables.
void natal_square_texts(Session& s) { run_aspect_passes(s, kSquares); }
