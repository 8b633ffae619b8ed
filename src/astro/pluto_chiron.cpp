/*
 * Finds Pluto and Chiron as seen from the Earth and stores them in the chart state. The chart
 * routine pluto_chiron_positions and the single-body j2000_body_geocentric run the same chain:
 * elements for the date, Kepler's equation, rotation to the equator, precession, subtraction of
 * the Earth's vector, conversion to angles. The Earth passes through that chain as body 0, so a
 * change to a shared helper moves both ends of the difference. Angles stay in radians until
 * pluto_chiron_positions turns them into degrees. Nothing is kept between calls except what that
 * function writes into AstroState.
 */
#include "astro/pluto_chiron.h"

#include <cmath>

#include "astro/angles.h"

namespace {

constexpr double kDegreesPerRadian = 57.29578;
constexpr double kArcsecPerRadian = 206264.806247096;
constexpr double kTwoPi = 6.28318530718;
constexpr double kPi = 3.1415926535898;
// Kepler's equation stops once a step is below this (eight units of the last place).
constexpr double kKeplerEpsilon = 1.776356839400248e-15;

double rad(double degrees) { return degrees / kDegreesPerRadian; }

Vec3 to_equator(const Vec3& v, const SinCos& eps) {
    return {v.x, v.y * eps.cos - v.z * eps.sin, v.y * eps.sin + v.z * eps.cos};
}

Vec3 heliocentric_equatorial(int body, double t, const SinCos& eps) {
    const OrbitElementSet set = orbital_elements_j2000(body, t);
    // The sets hold longitudes, while the solver wants the mean anomaly and the argument of
    // perihelion, hence the two subtractions. M may span many turns here; elements_to_rectangular
    // reduces it.
    const double M = set.L - set.perihelion;
    const double w = set.perihelion - set.node;
    return to_equator(elements_to_rectangular(set.a, set.e, set.i, M, w, set.node), eps);
}

}  // namespace

OrbitElementSet orbital_elements_j2000(int body, double t) {
    OrbitElementSet set;
    switch (body) {
        case 0:
            set.a = 1.00000101778;
            set.e = 0.016708617 - 0.00004204 * t - 0.0000001236 * t * t;
            // With inclination and node both zero, w equals the whole longitude of perihelion and
            // the Earth's z comes out as 0 before the turn to the equator.
            set.i = 0;
            set.node = 0;
            set.perihelion = (370574.453 + 6190.339 * t + 1.655 * t * t) / kArcsecPerRadian;
            set.L = (361679.215 + 129602771.363 * t + 1.0932 * t * t) / kArcsecPerRadian;
            break;
        case 1:
            set.a = 39.33948;
            set.e = 0.2461714;
            set.i = rad(17.14497);
            set.node = rad(110.2736);
            set.perihelion = rad(224.1099);
            // J2000.0 is MJD 51544.5, so 51544.5 - 47400 = 4144.5 days are added to the days since
            // J2000.0. At t = 0 the motion is 4144.5 * 0.003994488 = 16.555 degrees, which puts L
            // near 239.014 degrees.
            set.L = (36525 * t + 4144.5) * rad(0.003994488) + rad(222.45888);  // days from MJD 47400
            break;
        case 2:
            set.a = 13.6192825;
            set.e = 0.3808285;
            set.i = rad(6.94403);
            set.node = rad(208.72482);
            set.perihelion = rad(339.80742) + set.node;
            // Here 279.236 degrees is a mean anomaly, not a longitude. Adding the perihelion makes
            // L fit the common form, and heliocentric_equatorial takes it off again; line up any
            // change to one with the other.
            set.L = (36525 * t + 5544.5) * rad(0.01960978) + rad(279.236) + set.perihelion;  // days from MJD 46000
            break;
        default:
            return set;
    }
    set.code = body;
    return set;
}

Vec3 elements_to_rectangular(double a, double e, double i, double M, double w, double node) {
    // Floor brings negative angles into 0..2 pi too: -1 becomes about 5.283. The reduction also
    // keeps E small enough for kKeplerEpsilon to mean something, since doubles near 600 are about
    // 1e-13 apart.
    M = M - kTwoPi * std::floor(M / kTwoPi);

    // Fixed-point steps E = M + e sin E, accelerated by Aitken's process. With the
    // eccentricities of these bodies it ends within four rounds; the cap only
    // guards against inputs that never settle.
    const double sign = std::sin(M) > 0 ? 1.0 : (std::sin(M) < 0 ? -1.0 : 0.0);
    double E = M + 0.85 * e * sign;
    for (int round = 0; round < 100; ++round) {
        const double E1 = M + e * std::sin(E);
        const double E2 = M + e * std::sin(E1);
        const double q = E - 2 * E1 + E2;
        // This test must precede the division: for a circular orbit, or for M = 0, E, E1 and E2
        // coincide and q is exactly 0.
        if (std::fabs(q) < kKeplerEpsilon) break;
        // Aitken's step extrapolates the limit from three successive iterates. For M = 1 and e =
        // 0.25, E = 1.2125, E1 = 1.2341 and E2 = 1.2360 give d = -0.0236, so E moves to 1.2361 in
        // one round.
        const double d = (E1 - E) * (E1 - E) / q;
        E -= d;
        if (std::fabs(d) < kKeplerEpsilon) break;
    }

    const double cos_E = std::cos(E);
    // Positive as long as e is below 1, which the square root below needs as well. The same factor
    // scales the radius, r = a(1 - e cos E).
    const double denominator = 1 - e * cos_E;
    const double sin_v = std::sin(E) * std::sqrt(1 - e * e) / denominator;
    const double cos_v = (cos_E - e) / denominator;
    const double r = a * denominator;
    // The angle from the node, u = v + w, is formed by the addition formulas, so no arctangent is
    // taken and no quadrant can be lost.
    const double sin_u = cos_v * std::sin(w) + sin_v * std::cos(w);
    const double cos_u = cos_v * std::cos(w) - sin_v * std::sin(w);
    return {r * (std::cos(node) * cos_u - std::cos(i) * std::sin(node) * sin_u),
            r * (std::sin(node) * cos_u + std::cos(i) * std::cos(node) * sin_u), r * std::sin(i) * sin_u};
}

SinCos obliquity_of_date_sin_cos(double mjd) {
    const double t = (mjd - kMjdJ2000) / 36525;
    // The constant is in radians, about 23.4393 degrees at J2000.0; the polynomial is in
    // arcseconds and is converted before it is added.
    const double eps = 0.409092804222 + (-46.815 * t - 0.00059 * t * t + 0.001813 * t * t * t) / kArcsecPerRadian;
    return {std::sin(eps), std::cos(eps)};
}

namespace {

// The rotation of an equatorial vector by Lieske's precession angles.
struct PrecessionRotation {
    double m[3][3];
    Vec3 apply(const Vec3& v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
};

PrecessionRotation lieske_rotation(double start_mjd, double final_mjd) {
    const double T0 = (start_mjd - kMjdJ2000) / 36525;
    // T0 places the starting epoch relative to J2000.0 and tau is the span to cover, both in
    // centuries. Equal epochs give tau = 0, all three angles vanish and the matrix is the
    // identity.
    const double tau = (final_mjd - start_mjd) / 36525;
    const double rate = 2306.2181 + 1.39656 * T0 - 0.000139 * T0 * T0;
    const double zeta = (rate * tau + (0.30188 - 0.000344 * T0) * tau * tau + 0.017998 * tau * tau * tau) /
                        kArcsecPerRadian;
    const double z = (rate * tau + (1.09468 + 0.000066 * T0) * tau * tau + 0.018203 * tau * tau * tau) /
                     kArcsecPerRadian;
    const double theta = ((2004.3109 - 0.8533 * T0 - 0.000217 * T0 * T0) * tau -
                          (0.42665 + 0.000217 * T0) * tau * tau - 0.041833 * tau * tau * tau) /
                         kArcsecPerRadian;
    const double cz = std::cos(z), sz = std::sin(z);
    const double cZ = std::cos(zeta), sZ = std::sin(zeta);
    const double ct = std::cos(theta), st = std::sin(theta);
    return {{{cz * cZ * ct - sz * sZ, -(cz * sZ * ct + sz * cZ), -cz * st},
             {sz * cZ * ct + cz * sZ, -(sz * sZ * ct - cz * cZ), -sz * st},
             {cZ * st, -sZ * st, ct}}};
}

}  // namespace

Vec3 precess_lieske(const Vec3& v, double start_mjd, double final_mjd) {
    return lieske_rotation(start_mjd, final_mjd).apply(v);
}

Vec3 precess_from_standard_epoch(int code, double date_mjd, const Vec3& v) {
    switch (code) {
        case 1: return precess_lieske(v, kMjdJ2000, date_mjd);
        case 2: return precess_lieske(v, kMjdB1950, date_mjd);
        case 3: return precess_lieske(v, kMjdB1900, date_mjd);
        default: return v;
    }
}

PolarForm polar_angle_0_2pi(const Vec3& v) {
    PolarForm p;
    const double rho_xy = std::sqrt(v.x * v.x + v.y * v.y);
    p.length = std::sqrt(rho_xy * rho_xy + v.z * v.z);
    // Handled first because the divisions below need a nonzero rho_xy. A zero vector also ends
    // here, with latitude 0.
    if (rho_xy == 0) {  // on the z axis: a pole, longitude 0
        p.latitude = v.z > 0 ? kPi / 2 : (v.z < 0 ? -kPi / 2 : 0.0);
        return p;
    }
    p.latitude = std::atan(v.z / rho_xy);
    // y cannot be 0 here, since rho_xy is not, so its sign alone decides between 90 and 270
    // degrees.
    if (v.x == 0) {
        p.longitude = v.y > 0 ? kPi / 2 : 3 * kPi / 2;
        return p;
    }
    p.longitude = std::atan(v.y / v.x);
    // The arctangent covers only the half plane x > 0. For (-1, 1) it gives -45 degrees, this line
    // makes it -225 and the next 135; for (-1, -1) it gives 45, which becomes 225.
    if (v.x < 0) p.longitude += v.y < 0 ? kPi : -kPi;
    if (p.longitude < 0) p.longitude += kTwoPi;
    return p;
}

namespace {

// The geocentric vector of a body from the heliocentric vectors of the body and
// of the Earth, both of the equator and equinox of the date.
EquatorialGeocentricResult geocentric_from(const Vec3& target, const Vec3& earth) {
    EquatorialGeocentricResult r;
    r.vector = {target.x - earth.x, target.y - earth.y, target.z - earth.z};
    const PolarForm polar = polar_angle_0_2pi(r.vector);
    r.distance = polar.length;
    r.declination = polar.latitude;
    r.ra = polar.longitude;
    return r;
}

}  // namespace

EquatorialGeocentricResult j2000_body_geocentric(double mjd, int body) {
    const double t = (mjd - kMjdJ2000) / 36525;
    const SinCos eps = obliquity_of_date_sin_cos(mjd);
    // Both vectors are brought to the equator and equinox of the date before they
    // are differenced: the Earth's elements are of J2000.0 for either body.
    const Vec3 earth = precess_from_standard_epoch(1, mjd, heliocentric_equatorial(0, t, eps));
    // The body number doubles as the epoch code: 1 selects J2000.0 and 2 selects B1950.0. The
    // Earth is body 0, a code that would skip precession, so code 1 is passed for it explicitly.
    return geocentric_from(precess_from_standard_epoch(body, mjd, heliocentric_equatorial(body, t, eps)), earth);
}

void pluto_chiron_positions(AstroState& s, double T, double T2, double T3, double jd) {
    // In degrees and counted from 1900.0, unlike the sine and cosine in obliquity, which come from
    // mjd. This one serves only the conversion to ecliptic longitude below.
    const double eps = 23.452294 - 0.0130125 * T - 0.00000164 * T2 + 0.000000503 * T3;
    const double mjd = jd - 2400000.5;
    const double k = kDegToRad;
    const double t = (mjd - kMjdJ2000) / 36525;
    const SinCos obliquity = obliquity_of_date_sin_cos(mjd);
    // The Earth and Pluto share the precession from J2000.0 to the date; Chiron
    // comes from B1950.0.
    const PrecessionRotation from_j2000 = lieske_rotation(kMjdJ2000, mjd);
    const Vec3 earth = from_j2000.apply(heliocentric_equatorial(0, t, obliquity));

    for (int body = 1; body <= 2; ++body) {
        // The geocentric vector is of the equator and equinox of the date, as the
        // other bodies' longitudes are.
        const Vec3 helio = heliocentric_equatorial(body, t, obliquity);
        const Vec3 target = body == 1 ? from_j2000.apply(helio) : precess_from_standard_epoch(2, mjd, helio);
        const EquatorialGeocentricResult g = geocentric_from(target, earth);
        const double ra = g.ra / kTwoPi * 360;
        const double dec = g.declination / kTwoPi * 360;
        // N has the sign of the sine of the longitude. The arctangent alone leaves a doubt of 180
        // degrees, so N is handed on with it to settle the quadrant.
        const double N = std::sin(k * ra) * std::cos(k * eps) + std::sin(k * eps) * std::tan(k * dec);
        const double lon = arctan_quadrant_fix(std::atan(N / std::cos(k * ra)) / k, N);

        BodyRecord& record = s.body_records[body == 1 ? 10 : 11];
        if (body == 1) {
            if (s.variant == AstroVariant::Viewer) {
                // Right ascension, declination and distance sit in the second, sixth and eighth
                // entries, where the planets' records carry mean longitude, inclination and
                // semi-major axis.
                record = {lon, ra, 0, 110.2736, 224.11, dec, 0.2461714, g.distance};
            } else {
                // Only the longitude is replaced; the other entries of Pluto's record keep what
                // they held before the call.
                record[0] = lon;
                s.natal_positions[10] = lon;
                s.natal_declinations[10] = dec;
                s.natal_right_ascensions[10] = ra;
            }
        } else {
            // Chiron's record is written whole for every variant, and its right ascension and
            // declination are stored nowhere else.
            record = {lon, ra, 0, 0, 0, dec, 0, g.distance};
            if (s.variant != AstroVariant::Viewer) s.natal_positions[11] = lon;
        }
    }
}
