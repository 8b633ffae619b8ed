// The person's current age and the Saturn bonus of a candidate birth time.
#pragma once

// The age in years on today's date, months counted as 1/13 of a year (as the
// candidate search always has): (today's year + month / 13) - (birth year +
// birth month / 13 + birth day / 365).
double rect_person_age(double today_year, double today_month, double birth_year, double birth_month,
                       double birth_day);

// The bonus of a candidate whose Saturn stands in house V (strictly between cusps
// V and VI, also when house V spans 0 degrees Aries), for a person born after
// 1900 and older than 25: 4 for a search window longer than 4 hours, and 1 more
// for one longer than 1 hour.
double rect_saturn_bonus(double birth_year, double age, double saturn, double cusp5, double cusp6,
                         double window_hours);
