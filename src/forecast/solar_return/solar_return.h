// The solar return: the moment the Sun comes back to its natal longitude near the
// birthday of the forecast year, the houses of that moment for the forecast place
// (cus.txt) and the solar chart (solar.txt).
#pragma once

struct Session;

// Refuses a forecast month above 12 ("Illegal month") or a forecast day above 31
// ("Illegal Day") with a message; false when refused.
bool forecast_date_check(Session& s);

// The birth Julian day, then (birth time known) the search of the return moment,
// the solar houses, cus.txt and the rulers of the solar cusps, then the solar
// chart into solar_positions and solar.txt. Leaves the natal chart in
// natal_positions.
void solar_return_and_chart(Session& s);

// The forecast by days reads each date under the solar return in force on it:
// that of the birthday that opened the date's year of life. The year of that
// birthday, for a date (the birthday as the run found it: ForecastState's
// birthday_month and birthday_day).
double solar_return_year_on(const Session& s, double year, double month, double day);
// The forecast by days: the solar return of the birthday in `year` and its chart
// (solar_return_and_chart), searched from the birthday; the working date stays
// the day's.
void day_solar_return_and_chart(Session& s, double year);

// The hour (universal time, from 0 h of the search day) at which the Sun, moving
// from sun_start at 0 h to sun_end at 24 h, reaches target. Longitudes are taken
// across 0 degrees Aries, so a Sun near the start of Aries gives an hour between
// -24 and 48 (one day either side at most).
double solar_return_interpolated_hour(double target, double sun_start, double sun_end);

// true when the Sun at `sun` has already passed `target` (within half a turn).
bool sun_past_target(double sun, double target);

// Runs the monthly Chiron table for the forecast date; true when it had a value
// for that date (left in chiron_table_longitude). For a date outside the table
// chiron_table_longitude keeps what it held and the chart keeps the computed
// Chiron.
bool chiron_from_monthly_table(Session& s);

// Puts the natal longitudes of points 1, 2 and 10 to 16 back from the copies the
// natal run saved in chart_state 101 to 121, and the natal latitudes from the copy
// the forecast took at its start, after a chart of another moment has used
// natal_positions and natal_latitudes as its output.
void restore_natal_positions(Session& s);
