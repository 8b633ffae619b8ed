// Selena and Proserpina: the two fictitious points of the chart, linear in the
// calendar date.
#pragma once

#include "astro/astro_state.h"

// Leaves Selena's longitude in selena_longitude (from the working year 1800 on)
// and Proserpina's in proserpina_longitude (0 before 1600). The date comes from
// the working date, the forecast date or solar_search_day, chosen by the tab in
// front (front_tab_caption), forecast_mode, chart_state[85] (the forecast pass,
// "set" when it holds any value), chart_state[130] (the run kind), the caller mode
// ephemeris_call_mode[20] and transit_chart_flag, which is element 20 of the
// caller's transit_positions (1 while the year forecast asks for the transit
// chart). Before Selena it may set work_month to today_month and forecast_month
// to 7; those changes stay for the rest of the run.
void selena_proserpina_positions(AstroState& s, double transit_chart_flag);
