// The Sun and the Moon: mean elements of 1900.0 with periodic terms.
#pragma once

#include "astro/astro_state.h"
#include "common/var.h"

// What the Moon's date selection chooses the chart day by besides the run's
// dates, and which latitudes the chart publishes: the caller's modes and values
// of its record of the run.
struct ChartDayInputs {
    // The caller's mode of this computation (element 20 of its mode array); the
    // rules of the date selection and of the latitudes read 1, 5 and 1954.
    double caller_mode = 0;
    // The kind of forecast running (kYearForecast or kForecastByDays).
    double forecast_mode = kForecastByDays;
    // The kind of run: 2 a rectification run (the day of the universal-time date
    // of the birth), 9 a forecast.
    double run_kind = 0;
    // The forecast pass; above 0 while the year forecast searches the solar return.
    double forecast_pass = 0;
    // The birth day and hour as typed; unset or empty hours are the remembered ones.
    double birth_day = 0;
    Var birth_hour;
    // The day of the universal-time date of the birth.
    double ut_birth_day = 0;
    // The whole hour of the forecast moment.
    Var forecast_whole_hour;
};

// The Sun for T (Julian centuries from 1900.0), T^2 and T^3: returns its record
// (longitude, mean longitude, mean anomaly, 0, 0, 0, eccentricity, radius vector)
// and hands the radius vector back in R. Vortanel publishes the longitude into
// natal_positions[1] and the latitude 0 into natal_latitudes[1].
BodyRecord sun_position(AstroState& s, double T, double T2, double T3, double& R);

// The Moon's longitude for T, T^2, T^3 and M, the Sun's mean anomaly from the
// Sun's record: returns (longitude, mean longitude, mean anomaly, argument of
// perigee, node, 0, factor E, 0). Where it publishes, Vortanel puts the longitude
// into natal_positions[2], chooses the chart day from the caller mode and the
// forecast kind in `day` and makes it the current chart day (chart_jd and
// ecliptic_obliquity), and computes the Moon's latitude for the chart's own
// moment T into natal_latitudes[2] when the mode allows. Every body of the chart
// keeps the chart's own moment: the chosen day changes only chart_jd and the
// obliquity.
BodyRecord moon_position(AstroState& s, double T, double T2, double T3, double M, const ChartDayInputs& day);

// The Moon's ecliptic latitude (degrees) for T, T^2, T^3.
double moon_latitude(double T, double T2, double T3);
