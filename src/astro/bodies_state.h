// Working state of the body theories.
#pragma once

#include <array>

// Eight doubles per body: geocentric ecliptic longitude, mean longitude, mean
// anomaly, argument of perihelion, ascending node, inclination, eccentricity,
// semi-major axis.
using BodyRecord = std::array<double, 8>;

// Arguments of the mutual Jupiter-Saturn theory and Jupiter's four element
// perturbations. Mars's theory rewrites them on every chart; Jupiter, Saturn,
// Uranus and Neptune read them later in the same chart, which is why Mars runs
// before them. P, Q, S, V, W, zeta and psi are radians, never reduced.
struct PlanetPerturbationArgs {
    double P = 0, Q = 0, S = 0;
    double nu = 0;
    double V = 0, W = 0, zeta = 0, psi = 0;
    double jupiter_longitude = 0;     // A_J, degrees
    double jupiter_perihelion = 0;    // B_J, degrees
    double jupiter_eccentricity = 0;  // delta e_J
    double jupiter_axis = 0;          // delta a_J, AU
};

struct BodiesState {
    std::array<BodyRecord, 17> body_records{};  // slots 1..16

    PlanetPerturbationArgs planet_perturbation_args;
    // Geocentric latitude (degrees) of the planet last turned from heliocentric
    // elements into geocentric coordinates.
    double last_geocentric_latitude = 0;

    // Results of the two fictitious points and of the Chiron table; callers copy
    // them at once into the chart they are building.
    double selena_longitude = 0;
    double proserpina_longitude = 0;
    double chiron_table_longitude = 0;
};
