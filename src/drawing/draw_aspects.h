// Aspect lines inside the inner circle of the wheel, between points placed 3
// pixels inside it. Colour by harmonic (settings a1..a12), dot spacing by the
// aspect's numerator, thickness by its strength; harmonics of 13 and more are not
// drawn. Both draw on the back buffer while the frame holds its lock.
#pragma once

#include "drawing/display.h"
#include "drawing/viewer_state.h"

// The aspects within the chart of v.viewer_bodies (records 0..16, pairs i < j),
// around (ox + hei / 2, oy + hei / 2).
void draw_aspect_lines_single(const ViewerState& v, Surface& back_buffer, double ox, double oy);

// The aspects between v.first_chart_bodies (index i) and v.viewer_bodies (index
// j) stronger than 30.
void draw_aspect_lines_double(const ViewerState& v, Surface& back_buffer, double ox, double oy);
