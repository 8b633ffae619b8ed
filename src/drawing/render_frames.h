// What the three render windows share without their widget: the set-up of the
// display and the wheel, the picture names, and the frames of the natal and the
// compatibility windows (the transit frame is in transit_frame.h). A frame reads
// the input form's boxes and values afresh, computes its charts and draws them
// onto the back buffer, keeps the finished frame for the picture (on the
// picture's own background where the screen shows its background) and flips.
#pragma once

#include <string>

#include "drawing/display.h"
#include "drawing/form_values.h"
#include "drawing/two_ring_frame.h"
#include "drawing/viewer_state.h"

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


// The frame of the window's kind.
void render_frame(ViewerState& v, FullScreenDisplay& display, RenderKind kind);
