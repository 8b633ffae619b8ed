/*
 * Turns longitudes into sign numbers, and sign numbers into elements and their bodies. sign_of
 * wraps the longitude into the circle first, while sign_number and degrees_in_sign work on it as
 * given.
 */
#include "chart/signs.h"

#include <cmath>
#include <cstdlib>

#include "chart/arcs.h"
#include "chart/dignity_tables.h"

int sign_of(double longitude) {
    const double reduced = reduce_longitude(longitude);
    // NaN or infinity leaves the reduction as NaN, which must not be cast to int; it yields 1.
    return std::isfinite(reduced) ? static_cast<int>(reduced / 30) + 1 : 1;
}

int sign_number(double longitude) {
    const double sign = std::trunc(longitude / 30) + 1;
    // Negated so that NaN also gives 0.
    if (!(sign > 0)) return 0;
    if (sign > 13) return 13;
    return static_cast<int>(sign);
}

double degrees_in_sign(double longitude) { return longitude - 30 * std::trunc(longitude / 30); }

int sign_distance(int a, int b) {
    const int d = std::abs(a - b);
    return d > 6 ? 12 - d : d;
}

Element element_of_sign(int sign) {
    return sign >= 1 && sign <= 12 ? static_cast<Element>(dignity::kElementOfSign[sign]) : kNoElement;
}

Element element_in_cycle(int sign) {
    static constexpr Element kCycle[4] = {kWater, kFire, kEarth, kAir};
    // The second remainder lifts negatives: -1 gives 3, air.
    return kCycle[((sign % 4) + 4) % 4];
}

const PointSet& bodies_of_element(int element) {
    // Static, since the caller receives a reference to it.
    static constexpr PointSet kNone{};
    switch (element) {
        case kFire: return kFireBodies;
        case kWater: return kWaterBodies;
        case kAir: return kAirBodies;
        case kEarth: return kEarthBodies;
        default: return kNone;
    }
}
