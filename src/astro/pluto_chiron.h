// Pluto and Chiron from fixed osculating orbital elements.
//
// The heliocentric positions of the Earth and of the body come from Kepler's
// equation, are turned into equatorial vectors, precessed (Lieske) to the date and
// differenced; the geocentric vector of date gives the right ascension, the
// declination and, with the obliquity of date, the ecliptic longitude.
#pragma once

#include "astro/astro_state.h"

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

// Angles in radians.
struct OrbitElementSet {
    double a = 0;           // semi-major axis, AU
    double e = 0;           // eccentricity
    double i = 0;           // inclination
    double L = 0;           // mean longitude
    double perihelion = 0;  // longitude of perihelion
    double node = 0;        // longitude of the ascending node
    double code = 0;        // 0 Earth, 1 Pluto, 2 Chiron
};

struct EquatorialGeocentricResult {
    double distance = 0;     // AU
    double declination = 0;  // radians
    double ra = 0;           // right ascension, radians, 0..2 pi
    Vec3 vector;             // geocentric equatorial vector, AU
};

struct PolarForm {
    double length = 0;
    double latitude = 0;   // radians
    double longitude = 0;  // radians, 0..2 pi
};

// Epochs of the element sets, as modified Julian days.
inline constexpr double kMjdJ2000 = 51544.5;
inline constexpr double kMjdB1950 = 33281.9234;
inline constexpr double kMjdB1900 = 15019.8134;

// Fills records 10 (Pluto) and 11 (Chiron) for the Julian day jd; T, T^2, T^3
// (Julian centuries from 1900.0) give the obliquity of date. Vortanel publishes
// both longitudes into natal_positions and Pluto's declination and right
// ascension into natal_declinations[10] and natal_right_ascensions[10].
void pluto_chiron_positions(AstroState& s, double T, double T2, double T3, double jd);

// Geocentric equatorial position, referred to the equator and equinox of the
// date mjd, of body 1 (Pluto) or 2 (Chiron).
EquatorialGeocentricResult j2000_body_geocentric(double mjd, int body);

// Element set of body 0 (Earth), 1 (Pluto) or 2 (Chiron) for t Julian centuries
// from J2000.0; any other code gives a set of zeros.
OrbitElementSet orbital_elements_j2000(int body, double t);

// Heliocentric position in the frame of the elements (angles in radians).
Vec3 elements_to_rectangular(double a, double e, double i, double M, double w, double node);

struct SinCos {
    double sin = 0, cos = 0;
};
// Mean obliquity of the date mjd.
SinCos obliquity_of_date_sin_cos(double mjd);

// Rigorous precession of an equatorial vector from one epoch to another (MJD).
Vec3 precess_lieske(const Vec3& v, double start_mjd, double final_mjd);
// Precession from the epoch of a code (1 J2000.0, 2 B1950.0, 3 B1900.0) to the
// date; any other code leaves the vector unchanged.
Vec3 precess_from_standard_epoch(int code, double date_mjd, const Vec3& v);

// Length, latitude angle and longitude angle (0..2 pi) of a vector.
PolarForm polar_angle_0_2pi(const Vec3& v);
