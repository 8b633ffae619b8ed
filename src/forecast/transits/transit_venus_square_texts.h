// The reading of a square of the transiting Venus to a natal point (the point in
// current_point_index), in the forecast by days.
#pragma once

struct Session;

void transit_venus_square_texts(Session& s);
