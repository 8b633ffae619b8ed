// Mercury to Neptune: mean elements of 1900.0, periodic perturbations of the
// elements, the longitude and the radius vector, and Kepler's equation.
//
// Each routine takes T, T^2, T^3 (Julian centuries from 1900.0 and their powers),
// the mean anomalies the driver forms, and the Sun's longitude sun_lon and radius
// vector R; returns the planet's record (longitude, mean longitude, mean anomaly,
// argument of perihelion, node, inclination, eccentricity, semi-major axis).
// Vortanel publishes the longitude into raw_planet_longitudes; the geocentric
// latitude is left in last_geocentric_latitude, where the chart driver
// (compute_chart_bodies) takes it as the caller's modes allow.
#pragma once

#include "astro/astro_state.h"

BodyRecord mercury_position(AstroState& s, double T, double T2, double T3, double M1, double M2, double M5,
                            double R, double sun_lon);
BodyRecord venus_position(AstroState& s, double T, double T2, double T3, double M, double M2, double M5,
                          double R, double sun_lon);
// Mars also rewrites planet_perturbation_args, which Jupiter to Neptune read:
// it must run before them in the same chart.
BodyRecord mars_position(AstroState& s, double T, double T2, double T3, double M, double M2, double M4,
                         double M5, double R, double sun_lon);
BodyRecord jupiter_position(AstroState& s, double T, double T2, double T3, double M5, double R, double sun_lon);
// Saturn takes the Sun's longitude before its radius vector.
BodyRecord saturn_position(AstroState& s, double T, double T2, double T3, double M6, double sun_lon, double R);
BodyRecord uranus_position(AstroState& s, double T, double T2, double T3, double sun_lon, double R);
BodyRecord neptune_position(AstroState& s, double T, double T2, double T3, double sun_lon, double R);

// The mutual Jupiter-Saturn arguments and Jupiter's four element perturbations
// for T, as Mars leaves them.
PlanetPerturbationArgs jupiter_saturn_arguments(double T);

// Saturn's four element perturbations from the arguments Mars left.
struct ElementPerturbations {
    double longitude = 0;   // degrees
    double perihelion = 0;  // degrees
    double eccentricity = 0;
    double axis = 0;  // AU
};
ElementPerturbations saturn_perturbations(const PlanetPerturbationArgs& p);
