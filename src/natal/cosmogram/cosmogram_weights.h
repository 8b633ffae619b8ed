// What every cosmogram shares: the weighing of bodies into the bands of the
// zodiac, and the emphasis test between the totals.
//
// The natal cosmogram, the solar cosmogram of the forecasts and the chart
// strength of the forecast by days weigh their charts alike and find a group
// dominant when its total exceeds 1.5 times each total it is compared with, and
// weakest when each other total exceeds 1.5 times its own. The test is strict: a
// ratio of exactly 1.5 makes no finding.
#pragma once

#include <initializer_list>

#include "astro/astro_state.h"

// The weights (planet_weight_table) of the bodies whose longitude lies in each
// band; every band is half-open, its lower bound included.
struct BandWeights {
    double fire = 0, earth = 0, air = 0;  // the three elements that are weighed
    double cardinal = 0, fixed = 0;       // the two crosses that are weighed
    double zone_0_120 = 0, zone_120_240 = 0, zone_240_360 = 0;
    double quadrant_0_90 = 0, quadrant_90_180 = 0, quadrant_180_270 = 0, quadrant_270_360 = 0;
    double half_0_180 = 0;   // below 180
    double half_270_90 = 0;  // below 90 or from 270: the eastern half
};

// Weighs bodies first..last of a chart.
BandWeights weigh_bands(const PointArray& positions, int first, int last);

namespace emphasis {

// a outweighs b: a / b > 1.5.
inline bool outweighs(double a, double b) { return a / b > 1.5; }

inline bool dominant(double x, std::initializer_list<double> others) {
    for (double o : others)
        if (!outweighs(x, o)) return false;
    return true;
}

inline bool weakest(double x, std::initializer_list<double> others) {
    for (double o : others)
        if (!outweighs(o, x)) return false;
    return true;
}

// An empty total (exactly 0) takes the replacement, so that it can divide.
inline void replace_zero(double& total, double replacement) {
    if (total == 0) total = replacement;
}

}  // namespace emphasis
