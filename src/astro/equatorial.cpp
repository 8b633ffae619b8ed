/*
 * Ecliptic angles are turned into radians, rotated by the obliquity and returned in degrees.
 */
#include "astro/equatorial.h"

#include <algorithm>
#include <cmath>

#include "astro/angles.h"

Equatorial equatorial_from_ecliptic(double longitude, double latitude, double obliquity) {
    const double l = longitude * kDegToRad, b = latitude * kDegToRad, e = obliquity * kDegToRad;
    Equatorial q;
    q.declination = clamped_asin_degrees(std::sin(b) * std::cos(e) + std::cos(b) * std::sin(e) * std::sin(l));
    double a = std::atan2(std::sin(l) * std::cos(e) - std::tan(b) * std::sin(e), std::cos(l)) / kDegToRad;
    if (a < 0) a += 360;
    // A tiny negative angle plus 360 can round to exactly 360; this second step brings it to 0 and
    // keeps the range half-open.
    if (a >= 360) a -= 360;
    q.right_ascension = a;
    return q;
}

double clamped_asin_degrees(double x) { return std::asin(std::clamp(x, -1.0, 1.0)) / kDegToRad; }
