// Run state of the year forecast and the forecast by days.
//
// The driver's own variables live here; the solar-chart statistics (cosmogram,
// lord of the year, aspect strengths and their verdicts) keep theirs in
// SolarStatsState, which this struct takes in as its base, so every forecast
// routine reaches both through s.forecast.
//
// Like the rest of the calculation state this is renewed at the start of every
// forecast (from the natal chart of the list, core/session.h). The last answer
// to the day-count question, which the next forecast by days offers, is an
// entry of the list.
#pragma once

#include <array>
#include <string>

#include "astro/astro_state.h"
#include "common/var.h"
#include "forecast/statistics/chart_strength_state.h"
#include "forecast/directions/directions_state.h"
#include "forecast/progressions/progression_state.h"
#include "forecast/solar_return/solar_cusps_state.h"
#include "forecast/solar_return/solar_return_texts_state.h"
#include "forecast/statistics/solar_stats_state.h"
#include "natal/cosmogram/cosmogram_state.h"

// What a solar return's statistics leave for the days read under it, and what
// the stages of each day then add to: the solar statistics and statuses, the
// chart strength's totals and counts, the natal cosmogram's totals and codes
// (which the solar cosmogram continues and the chart strength overwrites) and the
// goodness that the lord of the year adds to. The forecast by days takes a copy
// before any solar statistics and one after those of the return in force, and
// begins every day from the latter, so that no day reads what an earlier day of
// the run left.
struct SolarScores {
    SolarStatsState stats;
    ChartStrengthState strength;
    CosmogramState cosmogram;
    PointArray goodness_status{};
};

struct ForecastState : SolarStatsState, ChartStrengthState {
    // --- Driver ----------------------------------------------------------------------
    // Days still to forecast in the forecast by days.
    double forecast_days_left = 0;
    // The day count the user answered, asked before the forecast by days starts
    // and taken into forecast_days_left where the first day's pass needs it.
    double day_count_answer = 0;
    bool day_count_taken = false;

    // --- The solar return of each day (forecast by days) ------------------------------
    // The birthday the returns are searched from (month, day), as the run found it.
    double birthday_month = 0, birthday_day = 0;
    // The year of the birthday whose return the run has in its solar chart; 0 before.
    double solar_return_year = 0;
    // The scores before any solar statistics, and those of the return in force once
    // its statistics are done (return_scores_ready).
    SolarScores scores_before_returns, scores_of_return;
    bool return_scores_ready = false;

    // --- Set-up ------------------------------------------------------------------------
    // Age in years at the forecast date (months as 1/13, days as 1/365 of a year).
    double person_age_years = 0;
    // Minutes of the year tab's place as a fraction of a degree; the latitude
    // fraction stays unset when no city has been picked.
    Var forecast_latitude_fraction;
    double forecast_longitude_fraction = 0;
    // The forecast year as the boxes gave it, before the solar-return search moves
    // the forecast date.
    double typed_forecast_year = 0;

    // The natal latitudes as the forecast found them: the body computations for
    // other moments publish their latitudes into natal_latitudes, and the natal
    // chart is put back from here with the natal longitudes.
    PointArray natal_latitudes_saved{};

    // --- Solar return ------------------------------------------------------------------
    double birth_julian_day = 0;     // birth date at the local birth time
    double solar_return_target = 0;  // the natal Sun, the longitude sought
    double search_sun_start = 0;     // the Sun at the start of the search day
    double search_sun_end = 0;       // the Sun at its end
    double solar_return_hour = 0;    // universal hour of the return on the search day
    // Ruler (a chart point) of the sign of each solar cusp 1..12:
    // solar_cusp_ruler[N] is solar_cusp<N>_ruler.
    std::array<double, 13> solar_cusp_ruler{};

    // --- Forecast period ---------------------------------------------------------------
    double forecast_start_julian_day = 0;  // the forecast date at 0 h
    double forecast_start_jd = 0;          // 1 January, 0 h, of the next year
    // Forecast by days: the Julian day of the current day's moment.
    double forecast_day_jd = 0;
    // Set to 0 before each day's dasha table, which reads it.
    double header_text_scratch = 0;
    // The hour of the progressed chart's target moment; the progression stage sets
    // it (12) on its first run.
    Var forecast_hour;
    // true once the directed right ascensions are in directions.directed_right_ascensions
    // (the forecast by days computes them at the top of each day; the primary
    // directions compute them in the year forecast below 63 degrees of latitude).
    bool directed_right_ascensions_ready = false;

    // --- Progressions --------------------------------------------------------------------
    ProgressionState progression;

    // --- Solar cusps in the natal houses ------------------------------------------------
    SolarCuspsState solar_cusp_houses;

    // --- Solar-return texts ---------------------------------------------------------------
    SolarReturnTextsState solar_return_texts;

    // --- Primary directions -------------------------------------------------------------
    DirectionsState directions;
};
