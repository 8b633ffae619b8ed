// What the three render windows share without their widget: the set-up of the
// display and the wheel, the picture names, and the frames of the natal and the
// compatibility windows (the transit frame is in transit_window.h). A frame reads
// the input form's boxes and values afresh, computes its charts and draws them
// onto the back buffer, keeps the finished frame for the picture (on the
// picture's own background where the screen shows its background) and flips.
#pragma once

#include <string>

#include "viewer/display.h"
#include "viewer/natal_logic.h"
#include "viewer/viewer_state.h"

// Timer intervals of the windows, milliseconds.
int render_timer_interval(RenderKind kind);

// The load step: the display surfaces at the size of the hidden boxes wid, hei,
// col, then the wheel (one ring for the natal window, two rings otherwise). A
// transit window also starts its advance at 0. Returns "" on success, otherwise
// the message for the user (nothing is then set up).
std::string render_window_load(ViewerState& v, FullScreenDisplay& display, RenderKind kind);

// The name under which the S key saves the picture, without ".bmp".
std::string render_picture_name(const ViewerState& v, RenderKind kind);

// One frame of the natal window (render1) and of the compatibility window (render2).
void natal_frame(ViewerState& v, FullScreenDisplay& display);
void compatibility_frame(ViewerState& v, FullScreenDisplay& display);

// The two windows with two rings share their frame: the first begins it with the
// first person's chart on the inner ring (leaving the back buffer locked), the
// second draws the moving or second chart for jd on the outer ring with its houses
// for house_hour, the aspects between the rings and the balance, unlocks, and
// writes the name lines. The caller adds its own text lines and copies the frame.
void begin_two_ring_frame(ViewerState& v, FullScreenDisplay& display);
void finish_two_ring_frame(ViewerState& v, FullScreenDisplay& display, double jd, double house_hour);

// The frame of the window's kind.
void render_frame(ViewerState& v, FullScreenDisplay& display, RenderKind kind);

// The x origin that the body glyph routines turn into the wheel centre, for a
// wheel standing right_gap pixels from the screen's right edge.
int glyph_origin_x(int wid, int hei, int right_gap);

// The name and date lines of a frame's text column, shared by the windows.
void draw_person_lines(const ViewerState& v, Surface& s, bool second_person);
