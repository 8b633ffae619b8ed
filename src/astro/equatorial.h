// Equatorial coordinates of a point given on the ecliptic.
#pragma once

struct Equatorial {
    double right_ascension = 0;  // degrees, 0 <= α < 360
    double declination = 0;      // degrees, -90..90
};

// λ, β and the obliquity ε in degrees. α comes from atan2 of its sine and
// cosine parts, so it lies in the right quadrant for every λ and β (no test on
// the distance from λ); the arcsine of the declination is clamped to -1..1.
Equatorial equatorial_from_ecliptic(double longitude, double latitude, double obliquity);

// The arcsine in degrees of a value clamped into -1..1: far from the equator
// the ascensional difference asin(tan φ·tan δ) has no value, and the point that
// never rises or sets gets ±90 instead of a NaN.
double clamped_asin_degrees(double x);
