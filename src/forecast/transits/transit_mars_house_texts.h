// The transiting Mars through the natal houses, a step of the sextile driver in the
// forecast by days: the heading and the readings of every natal house that the
// day's Mars stands in.
#pragma once

struct Session;

// Whether Mars at longitude mars stands in the band of the house from cusp to
// next: from 3 degrees before its cusp to 1 degree beyond the next cusp; for the
// house that holds 0 degrees Aries (its cusp above the next one) from 3 degrees
// before its cusp up to 360, and from 0 up to the next cusp. The bands of
// neighbouring houses overlap.
bool mars_in_house_band(double cusp, double next, double mars);

// Houses 1..12 in turn, with current_point_index as the house; leaves 13 there.
void transit_mars_house_texts(Session& s);
