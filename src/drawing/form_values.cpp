/*
 * Turns the text of the form's boxes into numbers and back; the display size and depth are read
 * through the same rounding.
 */
#include "drawing/form_values.h"

#include "common/numbers.h"

double box_value(const ViewerBox& b) { return num::lenient(b.text); }
int box_whole(const ViewerBox& b) {
    double x = num::round_half_even(box_value(b));
    // Clamped first, because casting a double outside int's range is undefined.
    if (x > 2147483647.0) return 2147483647;
    if (x < -2147483647.0) return -2147483647;
    return static_cast<int>(x);
}
void set_box(ViewerBox& b, double x) { b.text = num::display(x); }

int display_width(const ViewerState& v) { return box_whole(v.natal.wid); }
int display_height(const ViewerState& v) { return box_whole(v.natal.hei); }
int display_depth(const ViewerState& v) { return box_whole(v.natal.col); }
