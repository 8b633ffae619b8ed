// Primary directions of the year forecast.
//
// primary_directions_engine (below 63 degrees of birth latitude) computes the
// equatorial coordinates of the natal points, writes the direction table
// statist_dir.txt, the directing arc and the directed right ascensions, the
// birth-minute check rect.txt (the directions of the years already lived, by
// age, shown when it holds more than its opening) and the directed planets on
// the natal cusps in the forecast year. The drivers then measure the directed
// planets against the natal points: direct (conjunctions), n90 (squares) and
// n180 (oppositions), in this order.
#pragma once

struct Session;

void primary_directions_engine(Session& s);
void direct(Session& s);
void n90(Session& s);
void n180(Session& s);

// The whole stage as the year forecast runs it.
void primary_directions(Session& s);

// Helpers the engine and its tests share.
namespace directions {
// The Julian day at 0 h of a date, the day term counted as given (0: the last
// day of the month before).
double julian_day_at_zero(double year, double month, double day);
// The age the cusp scan gives a whole arc of 14 to 21 degrees; any other arc
// is its own age.
double age_of_cusp_arc(double arc);
// The separation of two right ascensions folded into 0..180.
double folded_separation(double a, double b);
// Rounded to two decimals (halves to even) above 1, as the drivers show it.
double shown_separation(double s);
}  // namespace directions
