// The pieces of a frame that the natal, compatibility and transit windows share:
// the wheel origin, the name lines, and the frame of the two windows with two
// rings. Below both render_frames and transit_frame, which use it.
#pragma once

#include "drawing/display.h"
#include "drawing/viewer_state.h"

// The x origin that the body glyph routines turn into the wheel centre, for a
// wheel standing right_gap pixels from the screen's right edge.
int glyph_origin_x(int wid, int hei, int right_gap);

// The name and date lines of a frame's text column, shared by the windows, for
// a wheel whose square starts at `wheel_left`: a name too long for the room
// left of the wheel is shortened in its middle (Surface::fitted_text), as
// far as the column's own width where the wheel leaves less.
void draw_person_lines(const ViewerState& v, Surface& s, bool second_person, int wheel_left);

// The two windows with two rings share their frame: the first begins it with the
// first person's chart on the inner ring (leaving the back buffer locked), the
// second draws the moving or second chart for jd on the outer ring with its houses
// for house_hour, the aspects between the rings and the balance, unlocks, and
// writes the name lines. The caller adds its own text lines and copies the frame.
void begin_two_ring_frame(ViewerState& v, FullScreenDisplay& display);
void finish_two_ring_frame(ViewerState& v, FullScreenDisplay& display, double jd, double house_hour);
