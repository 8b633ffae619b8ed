// Set-up of a forecast: age and forecast date, the first lines of 0.sol, the
// forecast place, its zone with summer time, and the date at which the solar
// return is sought.
#pragma once

struct Session;

// The whole set-up, in its order. Reads the boxes of "Годовой" and "Прогноз по
// дням" and the birth data the personal horoscope left.
void forecast_setup(Session& s);

// The local date and hour whose zone a forecast takes, and the universal time
// that two rows of the summer-time table test.
struct ForecastZoneMoment {
    double year = 0, month = 0, day = 0, hour = 0, ut = 0;
};

// The moment of the forecast: the birthday in the forecast year for the year
// forecast (the solar return falls on it or next to it), the first day for the
// forecast by days; the birth hour.
ForecastZoneMoment forecast_zone_moment(const Session& s);

// The zone of the year forecast with summer time at the moment, for a zone typed
// for the place (typed_zone) and the standard zone of the place (standard_zone).
// From 27 March 2011 on it is the typed zone: Russia has kept no summer time
// since, as the birth's rules have it for a typed zone.
double summer_time_table(const ForecastZoneMoment& m, double typed_zone, double standard_zone);

// Today's date as the forecast reads it, from the platform's clock when the
// personal horoscope has not set it: today_day and today_fractional_year
// (year + month / 13 + day / 365, the year counted from 2000 by its last two
// digits).
void forecast_today(Session& s);
