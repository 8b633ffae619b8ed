// What the frames read of the input form's model (v.natal): the number a box
// holds, the display size and depth of the hidden boxes, and the pictures the
// form offers. The form itself, its loading and "Построить", is the viewer's
// (viewer/natal_logic.h).
#pragma once

#include "drawing/viewer_state.h"

enum class RenderKind { Transit,
                        Compatibility,
                        Natal };

// Box helpers: the number a box holds (lenient, decimal comma or point; no
// number is 0), the same rounded half to even, and a number written into a box.
double box_value(const ViewerBox& b);
int box_whole(const ViewerBox& b);
void set_box(ViewerBox& b, double x);

// The display size and depth of the render windows, from the hidden boxes.
int display_width(const ViewerState& v);
int display_height(const ViewerState& v);
int display_depth(const ViewerState& v);
