/*
 * Measures arcs on the 360-degree circle. std::fmod keeps the sign of its first argument, so the
 * functions that need a result from 0 up add a turn afterwards.
 */
#include "chart/arcs.h"

#include <cmath>

double reduce_longitude(double longitude) {
    double r = std::fmod(longitude, 360.0);
    if (r < 0) r += 360.0;
    if (r >= 360.0) r = 0.0;  // -1e-17 + 360 rounds to 360
    return r;
}

double short_separation(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
}

double forward_arc(double from, double to) {
    double d = std::fmod(to - from, 360.0);
    if (d < 0) d += 360;
    return d;
}

bool inside_forward_arc(double from, double to, double x) {
    // Both arcs start at `from`, so crossing 0 Aries needs no special case: from 350 to 20, x = 5
    // gives 15 < 30.
    const double offset = forward_arc(from, x);
    return offset > 0 && offset < forward_arc(from, to);
}

double short_way_difference(double later, double earlier) {
    double d = std::fmod(later - earlier, 360.0);
    if (d > 180) d -= 360;
    // Exactly -180 becomes 180, so opposite points have one answer.
    if (d <= -180) d += 360;
    return d;
}

bool strictly_inside_house(double cusp, double next, double longitude) {
    if (cusp < next) return cusp < longitude && longitude < next;
    return cusp > next && (longitude > cusp || longitude < next);
}
