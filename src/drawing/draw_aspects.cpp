#include "drawing/draw_aspects.h"

#include <cmath>

#include "drawing/draw_primitives.h"
#include "drawing/draw_wheel.h"
#include "drawing/form_values.h"
#include "drawing/viewer_settings.h"

namespace {

// Harmonics from this one on are left off the wheel.
constexpr int first_hidden_harmonic = 13;
// Between two charts only aspects stronger than this are drawn.
constexpr double synastry_strength_threshold = 30;

bool drawn_harmonic(int harmonic) { return harmonic >= 1 && harmonic < first_hidden_harmonic; }

// One aspect between the longitudes a and b: every (numerator + 1)-th pixel, one
// pixel thicker for each full 34 of strength, in the settings colour of its
// harmonic.
void aspect_line(const ViewerState& v, Surface& back_buffer, double X, double Y, double a, double b,
                 const AspectEntry& e) {
    const double radius = static_cast<double>(v.wheel_inner_radius) - 3;
    const double ta = wheel_angle_of_longitude(a);
    const double tb = wheel_angle_of_longitude(b);
    const int dot_step = e.numerator + 1;
    const int thickness = static_cast<int>(std::floor(e.strength / 34)) + 1;
    const Colour colour = aspect_colour(v, e.harmonic);
    draw_dotted_line(back_buffer, X + radius * std::sin(ta), Y + radius * std::cos(ta), X + radius * std::sin(tb),
                     Y + radius * std::cos(tb), dot_step, thickness, colour);
}

}  // namespace

void draw_aspect_lines_single(const ViewerState& v, Surface& back_buffer, double ox, double oy) {
    const double half = box_value(v.natal.hei) / 2;
    for (std::size_t i = 0; i <= 15; ++i) {
        for (std::size_t j = i + 1; j <= 16; ++j) {
            const AspectEntry& e = v.aspect_matrix[i][j];
            if (!drawn_harmonic(e.harmonic)) continue;
            aspect_line(v, back_buffer, ox + half, oy + half, v.viewer_bodies[i][0], v.viewer_bodies[j][0], e);
        }
    }
}

void draw_aspect_lines_double(const ViewerState& v, Surface& back_buffer, double ox, double oy) {
    const double half = box_value(v.natal.hei) / 2;
    for (std::size_t i = 0; i <= 16; ++i) {
        for (std::size_t j = 0; j <= 16; ++j) {
            const AspectEntry& e = v.aspect_matrix[i][j];
            if (!(e.strength > synastry_strength_threshold) || !drawn_harmonic(e.harmonic)) continue;
            // Drawn from the second chart's point to the first chart's.
            aspect_line(v, back_buffer, ox + half, oy + half, v.viewer_bodies[j][0], v.first_chart_bodies[i][0], e);
        }
    }
}
