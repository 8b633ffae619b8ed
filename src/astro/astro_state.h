// State of the astronomy and time library.
//
// The chart arrays and run variables that the body theories, the calendar steps,
// the house computation and the zone rules read and write. Vortanel's Session
// derives from this struct, so every routine reaches the same fields by the same
// names; the chart viewer keeps an instance of its own with the viewer variant.
#pragma once

#include <array>

#include "astro/bodies_state.h"
#include "astro/time_state.h"
#include "common/var.h"

// Which program's flavour of the library runs: the viewer places Lilith and the
// south node in swapped slots, publishes nothing into the chart arrays, has no
// second part of the Moon and uses its own house tolerance.
enum class AstroVariant { Vortanel,
                          Viewer };

// The kinds of forecast (forecast_kind), as the routines whose rules depend on
// the run take them in a forecast_mode argument: the year forecast, or the
// forecast by days (and every run that is no forecast).
inline constexpr double kForecastByDays = 0;
inline constexpr double kYearForecast = 1;

// A chart point array indexed by chart point (0 Ascendant, 1 Sun .. 16 Proserpina,
// 17 unused, 18 MC, 19 Part of Fortune, 20 Cross of Fate).
using PointArray = std::array<double, 21>;
// A cusp array indexed by house 1..12, cusp 1 repeated in slot 13; slot 0 unused.
using CuspArray = std::array<double, 14>;

struct AstroState : BodiesState, TimeState {
    AstroVariant variant = AstroVariant::Vortanel;

    // Published chart arrays.
    PointArray natal_positions{};
    PointArray natal_latitudes{};
    PointArray raw_planet_longitudes{};
    CuspArray natal_cusps{};
    // Declination and right ascension (degrees, equator of date) by chart point;
    // the Pluto theory writes point 10, primary directions the rest.
    PointArray natal_declinations{};
    PointArray natal_right_ascensions{};

    // The hours that the driver hands to julian_day_from_date for the chart moment
    // (universal time after the day roll-over); the Moon's date selection reads it.
    Var ut_hours_for_jd;

    double chart_jd = 0;
    double ecliptic_obliquity = 0;

    // The chart point or house a stage works on.
    double current_point_index = 0;
};
