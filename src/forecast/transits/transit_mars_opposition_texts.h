// The reading of an opposition of the day's transiting Mars to a natal point (the
// point in current_point_index), in the forecast by days.
#pragma once

struct Session;

void transit_mars_opposition_texts(Session& s);
