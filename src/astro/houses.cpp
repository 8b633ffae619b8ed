#include "astro/houses.h"

#include <cmath>

namespace {

// Degree-to-radian factor of the house computation, with pi to eleven decimals.
constexpr double kPi = 3.14159265359;
constexpr double d = kPi / 180;
// A right angle in radians in the semi-arc formulas.
constexpr double kRightAngle = 1.5708;

// A semi-arc step that has not settled after this many steps never will; the
// iteration shrinks the distance by tan(65) * tan(eps) < 0.94 at worst, so a
// few hundred steps always suffice inside the latitude limit.
constexpr int kMaxSteps = 100000;

// asin(x) as atan(x / sqrt(1 - x^2)), in radians.
double arcsine(double x) { return std::atan(x / std::sqrt(1 - x * x)); }

double reduce_360(double x) {
    x = std::fmod(x, 360.0);
    if (x < 0) x += 360;
    return x;
}

enum class SemiArc { Upper,
                     Lower };

// Iterates the right ascension of one intermediate cusp by the semi-arc rule,
// starting from r0, and returns the settled right ascension.
double semi_arc_iteration(double r0, double ramc, double k, double divisor, SemiArc kind, double first_tolerance) {
    auto f = [&](double r) {
        if (kind == SemiArc::Upper) return ramc + (kRightAngle - arcsine(-k * std::sin(r * d))) / d / divisor;
        return ramc + 180 - (kRightAngle - arcsine(k * std::sin(r * d))) / d / divisor;
    };
    const double r1 = f(r0);
    if (!(std::fabs(r1 - r0) > first_tolerance)) return r0;
    double r = r1;
    for (int i = 0; i < kMaxSteps; ++i) {
        const double next = f(r);
        // The earlier value of the settled pair is the one taken.
        if (!(std::fabs(next - r) >= 0.005)) return r;
        r = next;
    }
    return r;
}

}  // namespace

double ecliptic_longitude_of_right_ascension(double ra, double cos_obliquity) {
    // atan2 keeps the quadrant of the right ascension: an ecliptic point and its
    // right ascension always lie in the same quadrant.
    const double l = std::atan2(std::sin(ra * d), std::cos(ra * d) * cos_obliquity) / d;
    return reduce_360(l);
}

PlacidusFrame placidus_cusps(double ut_hours, double longitude, double latitude, double julian_day,
                             PlacidusTolerance tolerance) {
    PlacidusFrame out;
    if (latitude > kHouseLatitudeLimit) latitude = kHouseLatitudeLimit;
    if (latitude < -kHouseLatitudeLimit) latitude = -kHouseLatitudeLimit;

    const double t = (julian_day - 2415020) / 36525;
    const double eps = 23.452294 - 0.0130125 * t - 0.00000164 * t * t + 0.000000503 * t * t * t;
    out.obliquity = eps;

    const double s = 0.276919398 + 100.0021359 * t + 0.000001075 * t * t;
    double s0 = 24 * (s - std::trunc(s));
    if (s0 < 0) s0 += 24;
    out.sidereal_base = s0;

    // Reduced into 0..360 by whole turns; a positive whole number of turns leaves
    // 360 (the same point as 0).
    const double ramc_raw = 15 * (s0 + ut_hours + longitude / 15);
    double ramc = ramc_raw;
    if (std::isfinite(ramc)) {
        ramc = std::fmod(ramc, 360.0);
        if (ramc < 0) ramc += 360;
        if (ramc == 0 && ramc_raw > 0) ramc = 360;
    }
    out.ramc = ramc;

    const double k = std::tan(latitude * d) * std::tan(eps * d);
    const double c = std::cos(eps * d);

    out.cusps[10] = ecliptic_longitude_of_right_ascension(ramc, c);

    struct Row {
        int slot;
        double start_offset;
        SemiArc kind;
        double divisor;
    };
    static constexpr Row rows[] = {
        {11, 30, SemiArc::Upper, 3},
        {12, 60, SemiArc::Upper, 1.5},
        {1, 90, SemiArc::Lower, 1},
        {2, 120, SemiArc::Lower, 1.5},
        {3, 150, SemiArc::Lower, 3},
    };
    for (const Row& row : rows) {
        const double tol = row.kind == SemiArc::Upper ? tolerance.upper : tolerance.lower;
        const double r = semi_arc_iteration(ramc + row.start_offset, ramc, k, row.divisor, row.kind, tol);
        out.cusps[row.slot] = ecliptic_longitude_of_right_ascension(r, c);
    }

    static constexpr std::array<std::pair<int, int>, 6> opposite = {
        {{4, 10}, {5, 11}, {6, 12}, {7, 1}, {8, 2}, {9, 3}}};
    for (auto [slot, from] : opposite) {
        double v = out.cusps[from] + 180;
        if (v > 360) v -= 360;
        out.cusps[slot] = v;
    }
    return out;
}

PlacidusFrame placidus_house_cusps(AstroState& st, double ut_hours, double longitude, double latitude,
                                   double julian_day) {
    const bool viewer = st.variant == AstroVariant::Viewer;
    const PlacidusFrame f = placidus_cusps(ut_hours, longitude, latitude, julian_day,
                                           viewer ? kViewerPlacidusTolerance : kVortanelPlacidusTolerance);
    for (int h = 1; h <= 12; ++h) st.house_work[h] = f.cusps[h];
    if (!viewer) st.ecliptic_obliquity = f.obliquity;
    return f;
}
