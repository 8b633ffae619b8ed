/*
 * Places cusp lines and body symbols on the wheel in polar form: a longitude becomes an angle, and
 * x takes its sine and y its cosine, so angle 0 points straight down. The entry points only choose
 * radii from the current wheel radii; two shared helpers do the drawing. Lines centre on half of
 * hei in both directions, symbols on half of wid and half of hei, so when the two differ each
 * needs its own ox to share a centre.
 */
#include "drawing/draw_houses.h"

#include <cmath>

#include "drawing/draw_primitives.h"
#include "drawing/draw_wheel.h"
#include "drawing/form_values.h"
#include "drawing/viewer_settings.h"

namespace {

constexpr int house_dot_step = 2;
constexpr int house_line_thickness = 1;

// Whole-number division of a box's value as the picture's layout does it: the
// value is first rounded to a whole number, the quotient truncated toward zero.
int whole_division(double value, int divisor) {
    return pixel_coordinate(value) / divisor;
}

void cusp_line(const ViewerState& v, Surface& back_buffer, double X, double Y, int house, double r_from, double r_to) {
    const double t = wheel_angle_of_longitude(v.viewer_chart_parameters[static_cast<std::size_t>(house)]);
    draw_dotted_line(back_buffer, X + r_from * std::sin(t), Y + r_from * std::cos(t), X + r_to * std::sin(t),
                     Y + r_to * std::cos(t), house_dot_step, house_line_thickness,
                     house_line_colours[static_cast<std::size_t>(house)]);
}

// The sixteen bodies on a spiral from start + step outwards, then the Ascendant
// on the radius of the last body.
void body_spiral(const ViewerState& v, Surface& back_buffer, int& ox, int& oy, double start, double step) {
    ox += whole_division(box_value(v.natal.wid), 2);
    oy += whole_division(box_value(v.natal.hei), 2);
    double r = start;
    for (int k = 1; k <= 16; ++k) {
        // The radius grows before the symbol is drawn, so body 1 stands at start + step, and r is
        // still body 16's radius when the Ascendant is drawn after the loop.
        r += step;
        const double t = wheel_angle_of_longitude(v.viewer_bodies[static_cast<std::size_t>(k)][0]);
        draw_glyph_backbuffer(v, back_buffer, pixel_coordinate(ox + r * std::sin(t)),
                              pixel_coordinate(oy + r * std::cos(t)), body_colour(v, k), k);
    }
    const double t = wheel_angle_of_longitude(v.viewer_chart_parameters[1]);
    draw_glyph_backbuffer(v, back_buffer, pixel_coordinate(ox + r * std::sin(t)),
                          pixel_coordinate(oy + r * std::cos(t)), ascendant_glyph_colour, ascendant_glyph);
}

}  // namespace

void draw_house_lines_single(const ViewerState& v, Surface& back_buffer, double ox, double oy) {
    const double half = box_value(v.natal.hei) / 2;
    const double X = ox + half;
    const double Y = oy + half;
    const double outer = v.wheel_outer_radius;
    const double inner = v.wheel_inner_radius;
    for (int house = 1; house <= 12; ++house) cusp_line(v, back_buffer, X, Y, house, outer - 10, inner + 10);
}

void draw_house_lines_double(const ViewerState& v, Surface& back_buffer, double ox, double oy, int ring) {
    const double half = box_value(v.natal.hei) / 2;
    const double X = ox + half;
    const double Y = oy + half;
    const double inner = v.wheel_inner_radius;
    const double w = (static_cast<double>(v.wheel_outer_radius) - inner) / 2;
    // With radii 200 and 300, w is 50: ring 0 runs from 205 to 245 and ring 1 from 255 to 295,
    // leaving a gap at the shared border.
    const double base = inner + ring * w;
    for (int house = 1; house <= 12; ++house) cusp_line(v, back_buffer, X, Y, house, base + 5, base + w - 5);
}

void draw_body_glyphs_single(const ViewerState& v, Surface& back_buffer, int& ox, int& oy) {
    const double inner = v.wheel_inner_radius;
    // With radii 200 and 300 the step is 90 / 17, about 5.3, so the bodies run from about 207 to
    // 287.
    const double step = (v.wheel_outer_radius - 10 - inner) / 17;
    body_spiral(v, back_buffer, ox, oy, inner + 2, step);
}

void draw_body_glyphs_double(const ViewerState& v, Surface& back_buffer, int& ox, int& oy, int ring_offset) {
    const double inner = v.wheel_inner_radius;
    // Half the single wheel's step. With radii 200 and 300, offset 0 spans about 205 to 244 and
    // offset 18 about 252 to 292, either side of the middle at 250.
    const double step = (v.wheel_outer_radius - 10 - inner) / 17 / 2;
    body_spiral(v, back_buffer, ox, oy, inner + 2 + ring_offset * step, step);
}
