// Angle helpers of the body theories: reduction into a circle, the arctangent
// quadrant, and Kepler's equation with the heliocentric-to-geocentric step.
#pragma once

struct AstroState;

// Degrees to radians, as the body theories multiply.
inline constexpr double kDegToRad = 0.0174532925199433;

// Reduces an angle into 0..360 in place and returns it: above 360 it subtracts
// 360, then below 0 it adds 360, so 360 stays 360 and -360 becomes 0.
double normalize_degrees(double& angle);
// The same reduction of a value that the caller keeps unchanged.
inline double normalized_degrees(double angle) { return normalize_degrees(angle); }

// Turns an arctangent a (degrees, normally -90..90) into a full-circle angle in
// 0 <= result < 360, on the half-turn given by the sign of the numerator y.
double arctan_quadrant_fix(double a, double y);

// Inputs of kepler_to_geocentric, in the order the theories hand them.
struct KeplerInputs {
    double e = 0;        // eccentricity
    double M = 0;        // mean anomaly, degrees
    double mode = 0;     // exactly 1 selects the Sun mode, anything else a planet
    double dlon = 0;     // longitude perturbation, degrees
    double dr = 0;       // radius perturbation, AU
    double a = 0;        // semi-major axis, AU
    double L = 0;        // mean longitude, degrees
    double node = 0;     // ascending node, degrees
    double incl = 0;     // inclination, degrees
    double sun_lon = 0;  // the Sun's geocentric longitude, degrees
    double R = 0;        // the Sun's radius vector, AU
};

struct KeplerResult {
    double E = 0;    // eccentric anomaly, degrees (Sun mode)
    double nu = 0;   // true anomaly, degrees (Sun mode)
    double lon = 0;  // geocentric longitude, degrees (planet mode)
};

// Solves Kepler's equation by Newton's method in degrees. In the Sun mode it
// returns the eccentric and the true anomaly; in the planet mode it returns the
// geocentric longitude and leaves the geocentric latitude in
// s.last_geocentric_latitude (the viewer's variant computes no latitude).
KeplerResult kepler_to_geocentric(AstroState& s, const KeplerInputs& in);
