// Dates, hours and zone variables of the calendar, house and zone routines.
#pragma once

#include <array>

// The working date and time and the zone of the place. Vortanel works them out
// when a calculation starts, from the boxes and the natal chart it starts from
// (core/entry_values.h), and keeps them from no calculation to the next.
struct WorkingDateAndZone {
    // The working date and time of the run. work_day may carry a fraction of a day
    // after julian_day_to_date.
    double work_day = 0, work_month = 0, work_year = 0;
    double work_hour = 0, work_minute = 0;
    // Universal time of the chart, decimal hours.
    double chart_ut_hours = 0;

    // Zone variables, hours east of Greenwich.
    double zone_offset_standard = 0, zone_offset_with_dst = 0;
    double year_forecast_zone_offset = 0, forecast_zone_offset = 0;
    double zone_minutes = 0;
    double region_code = 0;
};

struct TimeState : WorkingDateAndZone {
    // The search day of the solar return, in forecast_month and forecast_year,
    // and a month number (1..12) that the forecast runs use for ages and dates.
    // No box is typed into them: each calculation computes them (a forecast from
    // the natal chart it starts from), so a value another command left never
    // reaches the next calculation.
    double solar_search_day = 0;
    double today_month = 0;

    // The forecast date; the solar-return search day shares its month and year.
    // A forecast_month of 0 counts as not set.
    double forecast_day = 0, forecast_month = 0, forecast_year = 0;

    // Hours remembered by the Julian-day routine and their copy. Emptying
    // hours_work means setting it to 0: a later Julian day with empty hours then
    // adds no hours.
    double hours_work = 0, forecast_hours = 0;

    // The Julian day that julian_day_to_date converts (callers also keep a birth
    // year here between stages).
    double birth_year_or_jd = 0;

    // Option slots of the forecasts: 1..3 the current day of the forecast by days
    // (day, month, year); 9 set while the dasa sub-periods convert their dates,
    // which makes the step back move forecast_month along with the working month.
    std::array<double, 10> forecast_option_slots{};

    // The chart parameter array handed to the viewer, slots 1..37.
    std::array<double, 38> house_work{};
};
