// Set-up of a forecast: age and forecast date, the first lines of 0.sol, the
// forecast place, its zone with summer time, and the date at which the solar
// return is sought.
#pragma once

struct Session;

// The whole set-up, in its order. Reads the boxes of "Годовой" and "Прогноз по
// дням" and the birth data the personal horoscope left.
void forecast_setup(Session& s);

// The zone of the year forecast with summer time: from the working date and hour
// (two rows of the table test chart_ut_hours), the zone typed for the place
// (typed_zone) and the standard zone of the place (standard_zone).
double summer_time_table(const Session& s, double typed_zone, double standard_zone);

// Today's date as the forecast reads it, from the platform's clock when the
// personal horoscope has not set it: today_day and today_fractional_year
// (year + month / 13 + day / 365, the year counted from 2000 by its last two
// digits).
void forecast_today(Session& s);
