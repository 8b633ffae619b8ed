// Chiron's longitude for the forecasts of 2006 to 2012, one value a month.
#pragma once

#include "astro/astro_state.h"

// Looks up Chiron for the forecast year and month (the working month in the
// forecast by days, as forecast_mode tells) and leaves it in
// chiron_table_longitude; for a year or month outside the table the variable
// keeps what it held.
void chiron_monthly_longitude_table(AstroState& s, double forecast_mode);
