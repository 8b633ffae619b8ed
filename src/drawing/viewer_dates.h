// Date helpers of the viewer: the Julian day of a local date and time, and the
// roll of the transit clock's date boxes (w1 year, w2 month, w3 day) over a
// month's end in either direction. Both follow the calendar of Vortanel
// (astro/calendar.h): Gregorian from 15 October 1582, Julian before.
#pragma once

#include "drawing/viewer_state.h"

// Julian day of a local date and clock time. Year and month are whole numbers;
// the day, hour, minute and zone (hours east of Greenwich) may carry fractions,
// so a half-hour zone counts with its real hours.
double julian_day_from_local_time(int year, int month, double day, double hour, double minute, double zone);

// After the day box was raised by one: a day past the month's end becomes the
// 1st of the next month, the 13th month the January of the next year, and
// 5 October 1582 the 15th.
void viewer_date_roll_forward(ViewerState& v);
// After the day box was lowered by one: day 0 becomes the last day of the
// previous month, month 0 the December of the previous year, and 14 October
// 1582 the 4th.
void viewer_date_roll_back(ViewerState& v);
