// Julian day, its inverse and the one-day steps of the run's dates.
//
// All dates follow the real calendar: Gregorian from 15 October 1582 on, Julian
// before it (years counted astronomically, year 0 = 1 BC). Leap years count, 29
// February exists, and a fraction of a day (the time of day) survives every step.
//
// The routines work on the three date records of AstroState:
//   working date   work_day, work_month, work_year
//   forecast date  forecast_day, forecast_month, forecast_year
//   solar search   solar_search_day (in forecast_month and forecast_year)
#pragma once

#include <cstdint>

#include "astro/astro_state.h"
#include "common/var.h"

namespace astro {
// The integer part of x, its fraction dropped toward zero (2.7 -> 2, -2.7 -> -2,
// -3 -> -3).
std::int32_t int_part_toward_zero(double x);
}  // namespace astro

// Real-calendar helpers. A month outside 1..12 has no length (0).
bool is_leap_year(double year);
int days_in_month(double month, double year);

// True for the days 5 to 14 October 1582 (the fraction of the day aside): the
// Gregorian reform followed 4 October directly with 15 October, and no date box
// takes them.
bool in_calendar_reform_gap(double day, double month, double year);

// The Julian day at 0 h of a date, the one formula of both programs. The
// calendar is chosen by the date as given (Gregorian from 15 October 1582), so
// a day number outside its month goes through the formula of the month named:
// day 0 is the last day of the month before, month 13 January of the next year.
// The day may carry a fraction.
double julian_day_at_zero_hours(double year, double month, double day);

// One date record moved on after a caller added one to its day: a day past the
// end of its month goes into the next month (and year), and the days the reform
// left out are stepped over (5 October 1582 becomes the 15th). A month outside
// 1..12 has no length: only a day above 31 is carried then. Returns true when
// the record moved into another month.
bool roll_date_forward(double& day, double& month, double& year);
// One date record moved back after a caller subtracted one from its day: a day
// below 1 goes to the end of the previous month (and year), keeping its
// fraction, and 14 October 1582 becomes the 4th.
void roll_date_back(double& day, double& month, double& year);

// Julian day of a date and a time of day. `hours` is decimal hours, or a numeric
// text (read leniently); when it is unset or the empty text, the hours remembered
// from the last call with hours are used (0 after a caller emptied hours_work).
// Any month or day number goes through the same formula (month 13 is January of
// the next year, day 0 the last day of the previous month).
// Side effects: hours_work and forecast_hours take non-empty hours; house_work[30]
// takes the Julian day at 0 h unless run_kind (the kind of the caller's run: 2 a
// rectification, 9 a forecast) is 1 or more.
double julian_day_from_date(AstroState& st, int year, int month, int day, const Var& hours, double run_kind);

// Turns birth_year_or_jd into the working date (work_day with the fraction of the
// day), leaves birth_year_or_jd + 0.5 in current_point_index, then normalises all
// three date records with the two steps below. Returns what the step back does.
bool julian_day_to_date(AstroState& st, double run_kind, double forecast_mode);

// After a caller added one to a day: moves every date record whose day has run
// past the end of its month into the next month (and year). solar_search_day
// shares the forecast date's month: when the two move on together, the search
// day restarts at 1; a forecast day past the end of a month the search day lies
// within stays on the month's last day, so that the search day keeps its month.
void date_roll_over_after_increment(AstroState& st);

// After a caller subtracted one from a day: moves every date record whose day fell
// below 1 to the end of the previous month (and year), keeping the time of day,
// and carries the forecast date and solar_search_day along as the forecasts
// expect, as forecast_mode (the kind of forecast running) asks. The forecast
// date of the year forecast steps back only outside a rectification run
// (run_kind 2); a search day that fell below 1 with it takes the forecast day,
// one that fell alone ends the month before. Returns true when the working date
// was stepped back into the previous month in the forecast by days (or a run
// that is no forecast): the month box then no longer speaks for the date (the
// caller's day-box lock).
bool date_step_back_one_day(AstroState& st, double run_kind, double forecast_mode);
