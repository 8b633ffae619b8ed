// Selena and Proserpina: the two fictitious points of the chart, linear in the
// calendar date.
#pragma once

#include "astro/astro_state.h"

// What the caller's run decides the date of the fictitious points by: the variant
// of the calculation that the tab in front asks for, and values of the run.
struct FictitiousPointInputs {
    bool year_forecast_tab = false;  // the year forecast's tab is in front
    bool compatibility_tab = false;  // the compatibility tab is in front
    bool forecast_pass_set = false;  // the forecast pass holds a value, 0 included
    double forecast_pass = 0;
    double run_kind = 0;                     // 2 a rectification run, 9 a forecast
    double caller_mode = 0;                  // the caller's mode of this computation (2: the forecast date)
    double forecast_mode = kForecastByDays;  // the kind of forecast running
};

// Leaves Selena's longitude in selena_longitude (from the working year 1800 on)
// and Proserpina's in proserpina_longitude (0 before 1600). The date comes from
// the working date, the forecast date or solar_search_day, chosen by `run`
// (with the caller's mode and the forecast kind) and transit_chart_flag,
// which is element 20 of the caller's transit_positions (1 while the year
// forecast asks for the transit chart). Before Selena it may set work_month to
// today_month and forecast_month to 7; those changes stay for the rest of the run.
void selena_proserpina_positions(AstroState& s, double transit_chart_flag, const FictitiousPointInputs& run);

// Selena's longitude on a calendar date by the formula of its century (the
// years before 1900 count from 1800), within 0..360: what a chart of that date
// carries, whatever the date of the run that asks.
double selena_on(double year, double month, double day);
