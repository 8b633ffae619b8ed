/*
 * Finds the harmonic aspect of two longitudes from their shorter separation and fills the aspect
 * matrix with it, for pairs within one chart or between two. Both fillers copy the Ascendant into
 * record 0 of viewer_bodies before their loops read it.
 */
#include "drawing/harmonics.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"

AspectEntry aspect_by_harmonic(double longitude1, double longitude2) {
    AspectEntry e;
    double d = std::fabs(longitude1 - longitude2);
    if (d > 180) d = 360 - d;
    // Near conjunctions are settled here, which also keeps a separation of 0 out of the division
    // below.
    if (d < 12) {
        e.strength = num::round_half_even(100 - 100 * d / 12);
        e.numerator = 1;
        e.harmonic = 1;
        return e;
    }
    for (int s = 1; s <= 15; ++s) {
        // The first s that fits wins. At d = 118, s = 1 gives n = 3, exact 120, orb 4 and off 2,
        // hence strength 50.
        double n = num::round_half_even(360.0 * s / d);
        double exact = 360.0 * s / n;
        double orb = 12 / n;
        double off = std::fabs(d - exact);
        if (off <= orb) {
            e.strength = num::round_half_even(100 * (orb - off) / orb);
            e.numerator = static_cast<std::int16_t>(s);
            e.harmonic = static_cast<std::int16_t>(n);
            return e;
        }
    }
    // Every separation from 12 to 180 degrees fits some s <= 15; a longitude
    // that is not a number fits none and leaves a blank entry.
    return e;
}

void chart_aspects_by_harmonic(ViewerState& v, int count) {
    count = std::clamp(count, 0, 16);
    v.viewer_bodies[0][0] = v.viewer_chart_parameters[1];
    for (int i = 0; i <= count; ++i)
        for (int j = i + 1; j <= count; ++j)
            v.aspect_matrix[i][j] = aspect_by_harmonic(v.viewer_bodies[i][0], v.viewer_bodies[j][0]);
}

void synastry_aspects_by_harmonic(ViewerState& v, int count) {
    count = std::clamp(count, 0, 16);
    v.viewer_bodies[0][0] = v.viewer_chart_parameters[1];
    for (int i = 0; i <= count; ++i)
        for (int j = 0; j <= count; ++j)
            v.aspect_matrix[i][j] = aspect_by_harmonic(v.first_chart_bodies[i][0], v.viewer_bodies[j][0]);
}
