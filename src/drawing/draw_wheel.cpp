#include "drawing/draw_wheel.h"

#include <cmath>

#include "drawing/draw_primitives.h"
#include "drawing/viewer_settings.h"

namespace {

constexpr Colour black = 0x000000;

double radians(double degrees) { return degrees * wheel_radians_per_degree; }

void set_polar(Surface& s, double c, double r, double theta_degrees, Colour colour) {
    const double t = radians(theta_degrees);
    s.set_locked_pixel(wheel_point_x(c, r, t), wheel_point_y(c, r, t), colour);
}

// The boundaries and ticks sit on multiples of five degrees and take x from the
// cosine and y from the sine; on those angles the dots land where the general
// convention puts them.
void set_polar_swapped(Surface& s, double c, double r, double theta_degrees, Colour colour) {
    const double t = radians(theta_degrees);
    s.set_locked_pixel(pixel_coordinate(c + r * std::cos(t)), pixel_coordinate(c + r * std::sin(t)), colour);
}

void build_wheel(ViewerState& v, Surface& wheel, int size, Colour background) {
    const double c = size / 2.0;
    v.wheel_outer_radius = static_cast<float>((size - 25) / 2.0);
    wheel.set_fore_colour(background);
    wheel.set_fill_colour(background);
    wheel.draw_box(0, 0, size, size);
    v.wheel_inner_radius = v.wheel_outer_radius - (v.wheel_outer_radius / 100.0f) * 33.0f;
    v.wheel_line_colour = wheel_line_colour_value;

    const double outer = v.wheel_outer_radius;
    const double inner = v.wheel_inner_radius;
    const Colour line = v.wheel_line_colour;

    wheel.lock();
    // Outer circle, a dot every 2.5 degrees; inner circle, a dot every degree.
    for (int k = 0; k <= 144; ++k) set_polar(wheel, c, outer, k * 2.5, line);
    for (int k = 0; k <= 360; ++k) set_polar(wheel, c, inner, k, line);
    // Sign boundaries: dotted radial lines from 6 pixels outside the inner circle
    // towards the outer circle, a dot every 6 pixels.
    const float band = v.wheel_outer_radius - v.wheel_inner_radius;
    for (int theta = 0; theta <= 360; theta += 30) {
        for (int r = 6; r <= band; r += 6) set_polar_swapped(wheel, c, inner + r, theta, line);
    }
    // Degree ticks: two dots at every tenth degree, one at every other fifth.
    for (int theta = 0; theta <= 350; theta += 10) {
        set_polar_swapped(wheel, c, inner + 2, theta, line);
        set_polar_swapped(wheel, c, inner + 4, theta, line);
    }
    for (int theta = 0; theta <= 355; theta += 5) set_polar_swapped(wheel, c, inner + 2, theta, line);
    // Sign symbols in the middle of each sign, just outside the outer circle.
    for (int sign = 0; sign < 12; ++sign) {
        const double t = radians(-75.0 + 30.0 * sign);
        draw_glyph_offscreen(v, wheel, wheel_point_x(c, outer + 10, t), wheel_point_y(c, outer + 10, t), sign,
                             21 + sign);
    }
}

}  // namespace

int wheel_point_x(double cx, double r, double theta) {
    return pixel_coordinate(cx + r * std::sin(theta));
}

int wheel_point_y(double cy, double r, double theta) {
    return pixel_coordinate(cy + r * std::cos(theta));
}

double wheel_angle_of_longitude(double longitude) { return (longitude - 90.0) * wheel_radians_per_degree; }

void build_wheel_surface_single(ViewerState& v, Surface& wheel_surface, int size) {
    build_wheel(v, wheel_surface, size, screen_background(v));
    wheel_surface.unlock();
}

void build_wheel_surface_double(ViewerState& v, Surface& wheel_surface, int size) {
    build_wheel(v, wheel_surface, size, black);
    // The middle circle parts the ring of the first chart (inside) from the ring
    // of the second (outside).
    const double c = size / 2.0;
    const double middle = (v.wheel_outer_radius - v.wheel_inner_radius) / 2.0 + v.wheel_inner_radius;
    for (int k = 0; k <= 360; ++k) set_polar(wheel_surface, c, middle, k, wheel_middle_circle_colour);
    wheel_surface.unlock();
}
