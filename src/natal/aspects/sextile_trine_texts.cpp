// The sextiles and trines of the birth chart: headings only, and a point for
// wealth with the sextile of the Sun and the Moon.
#include "natal/aspects/aspect_passes.h"
#include "natal/aspects/aspect_texts.h"
#include "reading/reading_context.h"
#include "report/report_channels.h"

namespace {

using Step = Reading&;
// Each of the four tables maps pairs of bodies to headings, all sent to the channel named here,
// and a function at the end runs each table through run_aspect_passes on the caller's session. The
// sextiles are chained: the function for the Sun and the Moon goes on to the remaining ones, while
// the two trine functions stand alone. One row does more than print, raising life_score_wealth
// through a Reading that is not const. That makes the number of runs matter for the sextiles of
// the Sun and the Moon.
constexpr auto statist = report_append_statist;

// clang-format off
const ReadingTable kSunMoonSextiles{"natal_sun_moon_sextile_texts", selected, {
    // The Sun with the Moon .. Saturn; the Moon only when the birth time is known.
    {.value = aspect_pair(kSun, kMoon), .heading = "   СОЛНЦЕ В СЕКСТИЛЕ С ЛУНОЙ", .heading_to = statist, .rows = {
        {.id = "1", .then = [](Step c) { c.n().life_score_wealth += 1; }},
    }},
    {.value = aspect_pair(kSun, kMars), .heading = "  СОЛНЦЕ В СЕКСТИЛЕ С МАРСОМ", .heading_to = statist},
    {.value = aspect_pair(kSun, kJupiter), .heading = "  СОЛНЦЕ В СЕКСТИЛЕ С ЮПИТЕРОМ", .heading_to = statist},
    {.value = aspect_pair(kSun, kSaturn), .heading = "  СОЛНЦЕ В СЕКСТИЛЕ С САТУРНОМ", .heading_to = statist},

    // The Moon with Mercury .. Saturn.
    {.value = aspect_pair(kMoon, kMercury), .heading = "  ЛУНА В СЕКСТИЛЕ С МЕРКУРИЕМ", .heading_to = statist},
    {.value = aspect_pair(kMoon, kVenus), .heading = "   ЛУНА В СЕКСТИЛЕ С ВЕНЕРОЙ", .heading_to = statist},
    {.value = aspect_pair(kMoon, kMars), .heading = "   ЛУНА В СЕКСТИЛЕ С МАРСОМ", .heading_to = statist},
    {.value = aspect_pair(kMoon, kJupiter), .heading = "   ЛУНА В СЕКСТИЛЕ С ЮПИТЕРОМ", .heading_to = statist},
    {.value = aspect_pair(kMoon, kSaturn), .heading = "   ЛУНА В СЕКСТИЛЕ С САТУРНОМ", .heading_to = statist},
}};

// Mercury with Venus belongs here but has no counterpart among the trines: the two can stand about
// 76 degrees apart at most as seen from the Earth, enough for a sextile of 60 but not for a trine
// of 120. The entries have no rows, so this table supplies headings and touches no score.
const ReadingTable kOtherSextiles{"natal_other_sextile_texts", selected, {
    // Mercury with Venus .. Neptune.
    {.value = aspect_pair(kMercury, kVenus), .heading = "  МЕРКУРИЙ В СЕКСТИЛЕ С ВЕНЕРОЙ", .heading_to = statist},
    {.value = aspect_pair(kMercury, kMars), .heading = "  МЕРКУРИЙ В СЕКСТИЛЕ С МАРСОМ", .heading_to = statist},
    {.value = aspect_pair(kMercury, kJupiter), .heading = "  МЕРКУРИЙ В СЕКСТИЛЕ С ЮПИТЕРОМ", .heading_to = statist},
    {.value = aspect_pair(kMercury, kSaturn), .heading = "  МЕРКУРИЙ В СЕКСТИЛЕ С САТУРНОМ", .heading_to = statist},
    // Venus with Mars .. Saturn.
    {.value = aspect_pair(kVenus, kMars), .heading = "  ВЕНЕРА в Секстиле с МАРСОМ", .heading_to = statist},
    {.value = aspect_pair(kVenus, kJupiter), .heading = "  ВЕНЕРА в Секстиле с ЮПИТЕРОМ", .heading_to = statist},
    {.value = aspect_pair(kVenus, kSaturn), .heading = " ВЕНЕРА в Секстиле с САТУРНОМ", .heading_to = statist},
    // Mars with Jupiter and Saturn.
    {.value = aspect_pair(kMars, kJupiter), .heading = "  МАРС в СЕКСТИЛЕ с ЮПИТЕРОМ", .heading_to = statist},
    {.value = aspect_pair(kMars, kSaturn), .heading = "  МАРС в СЕКСТИЛЕ с САТУРНОМ", .heading_to = statist},
    // Jupiter with Saturn .. Neptune.
    {.value = aspect_pair(kJupiter, kSaturn), .heading = "  ЮПИТЕР в СЕКСТИЛЕ с САТУРНОМ", .heading_to = statist},
    {.value = aspect_pair(kJupiter, kUranus), .heading = "  ЮПИТЕР в СЕКСТИЛЕ с УРAНОМ", .heading_to = statist},
    {.value = aspect_pair(kJupiter, kNeptune), .heading = "   ЮПИТЕР в СЕКСТИЛЕ с НЕПТУНОМ", .heading_to = statist},
}};

// Pairs with the Sun are left to kSunTrines, so a new trine of the Sun goes there and not here.
// Within a pair the body nearer the front of the usual order, Mercury to Neptune, is written
// first, and a new entry should keep to that.
const ReadingTable kTrines{"natal_trine_texts", selected, {
    // Mercury with Mars .. Saturn.
    {.value = aspect_pair(kMercury, kMars), .heading = "  МЕРКУРИЙ В ТРИГОНЕ С МАРСОМ", .heading_to = statist},
    {.value = aspect_pair(kMercury, kJupiter), .heading = "  МЕРКУРИЙ В ТРИГОНЕ С ЮПИТЕРОМ", .heading_to = statist},
    {.value = aspect_pair(kMercury, kSaturn), .heading = "  МЕРКУРИЙ В ТРИГОНЕ С САТУРНОМ", .heading_to = statist},
    // Venus with Mars .. Saturn; Mars has no heading.
    {.value = aspect_pair(kVenus, kJupiter), .heading = "  ВЕНЕРА В ТРИГОНЕ С ЮПИТЕРОМ", .heading_to = statist},
    {.value = aspect_pair(kVenus, kSaturn), .heading = "  ВЕНЕРА В ТРИГОНЕ С САТУРНОМ", .heading_to = statist},
    // Mars with Jupiter .. Neptune.
    {.value = aspect_pair(kMars, kJupiter), .heading = "   МАРС В ТРИГОНЕ С ЮПИТЕРОМ", .heading_to = statist},
    {.value = aspect_pair(kMars, kSaturn), .heading = "   МАРС В ТРИГОНЕ С САТУРНОМ", .heading_to = statist},
    {.value = aspect_pair(kMars, kUranus), .heading = "   МАРС В ТРИГОНЕ С УРАНОМ", .heading_to = statist},
    {.value = aspect_pair(kMars, kNeptune), .heading = "   МАРС В ТРИГОНЕ С НЕПТУНОМ", .heading_to = statist},
    // Jupiter with Saturn .. Neptune.
    {.value = aspect_pair(kJupiter, kSaturn), .heading = "  ЮПИТЕР В ТРИГОНЕ С САТУРНОМ", .heading_to = statist},
    {.value = aspect_pair(kJupiter, kUranus), .heading = "   ЮПИТЕР В ТРИГОНЕ С УРАНОМ", .heading_to = statist},
    {.value = aspect_pair(kJupiter, kNeptune), .heading = "   ЮПИТЕР В ТРИГОНЕ С НЕПТУНОМ", .heading_to = statist},
}};

// The Sun and Moon entry has no row, so this trine adds no point for wealth, unlike their sextile.
// Mercury and Venus are absent because they never get far enough from the Sun, about 28 and 48
// degrees at most, to stand 120 degrees from it.
const ReadingTable kSunTrines{"natal_sun_trine_texts", selected, {
    // The Sun with the Moon .. Saturn; the Moon only when the birth time is known.
    {.value = aspect_pair(kSun, kMoon), .heading = "   СОЛНЦЕ В ТРИГОНЕ С ЛУНОЙ", .heading_to = statist},
    {.value = aspect_pair(kSun, kMars), .heading = "   СОЛНЦЕ В ТРИГОНЕ С МАРСОМ", .heading_to = statist},
    {.value = aspect_pair(kSun, kJupiter), .heading = "   СОЛНЦЕ В ТРИГОНЕ С ЮПИТЕРОМ", .heading_to = statist},
    {.value = aspect_pair(kSun, kSaturn), .heading = "   СОЛНЦЕ В ТРИГОНЕ С САТУРНОМ", .heading_to = statist},
}};
// clang-format on

}  // namespace

// Writes all the sextiles of this document in one call, its own table first and the other one
// after it. A caller that uses this function should not also call natal_other_sextile_texts, or
// the second table is run twice.
void natal_sun_moon_sextile_texts(Session& s) {
    // This is the run that can change the wealth score. The row adds to the score and does not set
    // it, so a score of 3 becomes 4 when the row is carried out and 5 if it is carried out again.
    run_aspect_passes(s, kSunMoonSextiles);
    // Comes second so that the table of Mercury, Venus, Mars and Jupiter is worked through after
    // that of the Sun and the Moon. The function is defined further down, so its declaration has
    // to come from an included header.
    natal_other_sextile_texts(s);
}
// Can be called by itself for the sextiles without the Sun or the Moon; the wealth point is not
// part of this table.
void natal_other_sextile_texts(Session& s) { run_aspect_passes(s, kOtherSextiles); }
// Leaves out the Sun's trines, which need a call of their own; there is no chaining here as there
// is for the sextiles.
void natal_trine_texts(Session& s) { run_aspect_passes(s, kTrines); }
// Separate from natal_trine_texts, so the caller decides where the Sun's trines come in relation
// to the others.
void natal_sun_trine_texts(Session& s) { run_aspect_passes(s, kSunTrines); }
