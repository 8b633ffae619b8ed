// Working state of the body theories.
#pragma once

#include <array>

// Eight doubles per body: geocentric ecliptic longitude, mean longitude, mean
// anomaly, argument of perihelion, ascending node, inclination, eccentricity,
// semi-major axis.
using BodyRecord = std::array<double, 8>;

struct BodiesState {
    std::array<BodyRecord, 17> body_records{};  // slots 1..16
};
