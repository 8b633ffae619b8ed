// The frames of the transit animation: the natal chart of row f on the inner
// ring and a chart that moves on from the moment of row w by the step on every
// tick, on the outer ring, with a running clock (chart parameter slots 15 hour,
// 16 minute, 17 step in minutes) and the date boxes w1..w3 following it over
// midnight.
#pragma once

#include "drawing/display.h"
#include "drawing/viewer_state.h"

// A transit window opens with no advance.
void transit_window_start(ViewerState& v);

// The Julian day of the moving chart: jd2 plus the advance.
double transit_moment(const ViewerState& v);

// Moves the clock on by its step: past midnight the day box goes up by one and
// the date rolls forward, before midnight it goes down and rolls back.
void advance_transit_clock(ViewerState& v);

// One tick of the animation.
void transit_frame(ViewerState& v, FullScreenDisplay& display);
