// The readings of a square of the day's transiting Sun or Mars to a natal point (the
// point in current_point_index), in the forecast by days.
#pragma once

struct Session;

// The transiting Sun's square.
void qw1(Session& s);
// The transiting Mars's square; its cases for natal Pluto and Lilith write their
// lines without a heading.
void transit_mars_square_texts(Session& s);
