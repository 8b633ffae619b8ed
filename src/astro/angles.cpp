#include "astro/angles.h"

#include <cmath>

#include "astro/astro_state.h"

double normalize_degrees(double& angle) {
    if (!std::isfinite(angle)) return angle;  // no reduction ends on infinity
    // A whole number of turns is taken off in one step (exactly, as the repeated
    // subtraction would) so that the Moon's large mean arguments cost no loop;
    // a positive whole number of turns ends on 360, as the subtraction does.
    if (angle > 360.0) {
        angle = std::fmod(angle, 360.0);
        if (angle == 0.0) angle = 360.0;
        return angle;
    }
    if (angle < 0.0) {
        angle = std::fmod(angle, 360.0);
        angle = angle < 0.0 ? angle + 360.0 : 0.0;
    }
    return angle;
}

double arctan_quadrant_fix(double a, double y) {
    double r = a - 180.0 * std::floor(a / 180.0);
    if (!(y > 0)) r += 180.0;
    return r;
}

namespace {

// arcsin as the theories compute it: arctan(s / sqrt(1 - s^2)), in degrees.
double arcsin_degrees(double s) {
    return std::atan(s / std::sqrt(1.0 - s * s)) / kDegToRad;
}

}  // namespace

KeplerResult kepler_to_geocentric(AstroState& s, const KeplerInputs& in) {
    const double e = in.e;
    const double e_deg = e / kDegToRad;

    // Newton's method, in degrees, starting from 0 with M as the previous value.
    // The orbits of the chart converge in a handful of steps; the step limit only
    // keeps an eccentricity of 1 or more from running forever.
    double E = 0.0;
    double previous = in.M;
    for (int step = 0; step < 1000 && std::fabs(E - previous) > 0.000001; ++step) {
        previous = E;
        E = E + (in.M + e_deg * std::sin(E * kDegToRad) - E) / (1.0 - e * std::cos(E * kDegToRad));
    }

    double nu = 2.0 * std::atan(std::sqrt((1.0 + e) / (1.0 - e)) * std::tan(E * kDegToRad / 2.0)) / kDegToRad;
    normalize_degrees(nu);

    if (in.mode == 1.0) return {E, nu, 0.0};

    const double r = in.a * (1.0 - e * std::cos(E * kDegToRad)) + in.dr;
    const double u = nu + in.L - in.M - in.node;
    const double sin_u = std::sin(u * kDegToRad);
    const double cos_u = std::cos(u * kDegToRad);
    const double sin_i = std::sin(in.incl * kDegToRad);
    const double cos_i = std::cos(in.incl * kDegToRad);

    const double psi = arcsin_degrees(sin_u * sin_i);
    const double q = cos_i * sin_u;
    const double h = arctan_quadrant_fix(std::atan(q / cos_u) / kDegToRad, q);
    double l = h + in.node - in.sun_lon;
    normalize_degrees(l);

    const double cos_psi = std::cos(psi * kDegToRad);
    const double r_sin_psi = r * std::sin(psi * kDegToRad);
    const double y = r * cos_psi * std::sin(l * kDegToRad);
    const double x = r * cos_psi * std::cos(l * kDegToRad) + in.R;

    if (s.variant != AstroVariant::Viewer) {
        const double delta = std::sqrt(x * x + y * y + r_sin_psi * r_sin_psi);
        s.last_geocentric_latitude = arcsin_degrees(r_sin_psi / delta);
    }

    double lon = in.sun_lon + in.dlon + arctan_quadrant_fix(std::atan(y / x) / kDegToRad, y);
    normalize_degrees(lon);
    return {0.0, 0.0, lon};
}
