// Date helpers of the viewer: the Julian day of a local date and time, and the
// roll of the transit clock's date boxes (w1 year, w2 month, w3 day) over a
// month's end in either direction.
#pragma once

#include "viewer/viewer_state.h"

// The whole part rounded down, plus one when it is negative (-2.5 gives -2,
// -366 gives -365).
double int_part_toward_zero(double x);

// Julian day of a local date and clock time. Year and month are whole numbers;
// the day, hour, minute and zone (hours east of Greenwich) may carry fractions,
// so a half-hour zone counts with its real hours.
double julian_day_from_local_time(int year, int month, double day, double hour, double minute, double zone);

// After the day box was raised by one: a day past the month's end becomes the
// 1st of the next month, the 13th month the January of the next year.
void viewer_date_roll_forward(ViewerState& v);
// After the day box was lowered by one: day 0 becomes the last day of the
// previous month, month 0 the December of the previous year.
void viewer_date_roll_back(ViewerState& v);
