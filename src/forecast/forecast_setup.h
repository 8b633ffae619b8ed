// Set-up of a forecast: age and forecast date, the first lines of 0.sol, the
// forecast place, its zone at the forecast date, and the date at which the
// solar return is sought.
#pragma once

struct Session;

// The whole set-up, in its order. Reads the boxes of "Годовой" and "Прогноз по
// дням" and the birth data the personal horoscope left.
void forecast_setup(Session& s);

// The local date and hour whose zone a forecast takes.
struct ForecastZoneMoment {
    double year = 0, month = 0, day = 0, hour = 0;
};

// The moment of the forecast: the birthday in the forecast year for the year
// forecast (the solar return falls on it or next to it), the first day for the
// forecast by days; the birth hour.
ForecastZoneMoment forecast_zone_moment(const Session& s);

// Today's date as the forecast reads it, from the platform's clock when the
// personal horoscope has not set it: today_day and today_fractional_year
// (year + month / 13 + day / 365, the year counted from 2000 by its last two
// digits).
void forecast_today(Session& s);
