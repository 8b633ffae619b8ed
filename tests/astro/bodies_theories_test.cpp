// Worked values of the body theories at T = 0 (JD 2415020) and T = 1
// (JD 2451545), and the edge cases of the orbit helpers.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "astro/astro_state.h"
#include "astro/bodies.h"
#include "astro/planets.h"
#include "astro/pluto_chiron.h"
#include "astro/sun_moon.h"

namespace {

constexpr double kJd1900 = 2415020.0;
constexpr double kJd2000 = 2451545.0;

// A chart computed with caller mode 1 and forecast_mode 1: no rule of the Moon's
// date selection holds, so chart_jd stays the chart's own day.
AstroState chart(double jd) {
    AstroState s;
    ChartDayInputs day;
    day.caller_mode = 1;
    day.forecast_mode = kYearForecast;
    compute_chart_bodies(s, jd, day);
    return s;
}

double mod360(double x) { return std::fmod(std::fmod(x, 360.0) + 360.0, 360.0); }

TEST(OrbitHelpers, NormalizeDegreesKeepsBothEndsOfTheCircle) {
    struct Case {
        double in, out;
    };
    const Case cases[] = {{360, 360}, {720, 360}, {720.5, 0.5}, {-0.5, 359.5}, {-360, 0}, {0, 0}, {36360, 360}, {481267.5, 307.5}, {-720.25, 359.75}};
    for (const Case& c : cases) {
        double angle = c.in;
        EXPECT_DOUBLE_EQ(normalize_degrees(angle), c.out) << c.in;
        EXPECT_DOUBLE_EQ(angle, c.out) << "stored back for " << c.in;
    }
}

TEST(OrbitHelpers, ArctanQuadrantFixTakesTheHalfTurnOfTheNumerator) {
    struct Case {
        double a, y, out;
    };
    const Case cases[] = {{30, 1, 30}, {-30, 1, 150}, {30, -1, 210}, {-30, -1, 330}, {0, 0, 180}, {0, 1, 0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(arctan_quadrant_fix(c.a, c.y), c.out) << c.a << ", " << c.y;
}

TEST(OrbitHelpers, KeplerSunModeSolvesTheEquationAndIgnoresThePlanetInputs) {
    AstroState s;
    s.last_geocentric_latitude = 7.5;

    // A mean anomaly within the step limit of the start value needs no step.
    EXPECT_EQ(kepler_to_geocentric(s, {.e = 0.2, .M = 0.0000005, .mode = 1}).E, 0.0);
    // A circle: the eccentric anomaly is the mean anomaly.
    EXPECT_DOUBLE_EQ(kepler_to_geocentric(s, {.e = 0, .M = 123.4, .mode = 1}).E, 123.4);

    // A real orbit: E - e sin E = M holds and the planet inputs change nothing.
    const KeplerResult plain = kepler_to_geocentric(s, {.e = 0.2, .M = 50, .mode = 1});
    const KeplerResult noisy = kepler_to_geocentric(
        s, {.e = 0.2, .M = 50, .mode = 1, .dlon = 3, .dr = 1, .a = 5, .L = 10, .node = 20, .incl = 30, .sun_lon = 40, .R = 1});
    EXPECT_NEAR(plain.E - 0.2 / kDegToRad * std::sin(plain.E * kDegToRad), 50.0, 1e-6);
    EXPECT_EQ(plain.E, noisy.E);
    EXPECT_EQ(plain.nu, noisy.nu);
    EXPECT_EQ(plain.lon, 0.0);
    EXPECT_EQ(s.last_geocentric_latitude, 7.5);
}

TEST(SunTheory, WorkedValuesAtTheTwoEpochs) {
    const BodyRecord sun0 = chart(kJd1900).body_records[1];
    EXPECT_DOUBLE_EQ(sun0[1], 279.69668);
    EXPECT_DOUBLE_EQ(sun0[6], 0.01675104);
    EXPECT_NEAR(sun0[0], 279.642, 0.001);

    const AstroState s = chart(kJd2000);
    EXPECT_NEAR(s.body_records[1][0], 280.377, 0.001);
    EXPECT_NEAR(s.body_records[1][7], 0.98332, 0.00001);
    EXPECT_EQ(s.natal_positions[1], s.body_records[1][0]);
    EXPECT_EQ(s.natal_latitudes[1], 0.0);
}

TEST(MoonTheory, WorkedValuesAtTheTwoEpochs) {
    const BodyRecord moon0 = chart(kJd1900).body_records[2];
    EXPECT_DOUBLE_EQ(moon0[4], 259.183275);
    EXPECT_DOUBLE_EQ(moon0[6], 1.0);
    EXPECT_NEAR(moon0[1], 270.4315, 0.0001);
    EXPECT_NEAR(moon0[0], 265.293, 0.001);

    EXPECT_NEAR(chart(kJd2000).body_records[2][0], 223.318, 0.001);
    EXPECT_NEAR(moon_latitude(1, 1, 1), 5.171, 0.001);
}

TEST(MoonTheory, RecordIsConsistentAcrossCenturies) {
    for (double T : {-2.0, -0.37, 0.0, 0.5, 1.0, 1.26, 3.0}) {
        const AstroState s = chart(kJd1900 + T * 36525.0);
        const BodyRecord& m = s.body_records[2];
        for (int field : {0, 1, 2, 3, 4}) {
            EXPECT_GE(m[field], 0.0) << T;
            EXPECT_LE(m[field], 360.0) << T;
        }
        // perigee + node + mean anomaly = mean longitude, modulo a circle
        const double gap = mod360(m[3] + m[4] + m[2] - m[1] + 180.0) - 180.0;
        EXPECT_NEAR(gap, 0.0, 1e-9) << T;
        // the node the driver publishes is the record's node
        EXPECT_EQ(s.body_records[12][0], m[4]);
        if (T > 0) {
            EXPECT_LT(m[6], 1.0) << T;
        }
        if (T < 0) {
            EXPECT_GT(m[6], 1.0) << T;
        }
    }
}

// Planet records at T = 1: (slot, field, value, tolerance). Fields: 0 longitude,
// 1 mean longitude, 2 mean anomaly, 3 perihelion, 6 eccentricity, 7 semi-major axis.
TEST(PlanetTheories, WorkedValuesAtT1) {
    struct Case {
        int slot, field;
        double value, tolerance;
    };
    const double W = -6.4134631;  // the great inequality's argument at T = 1, radians
    const Case cases[] = {
        // clang-format off
        {3, 1, 252.250154, 1e-6}, {3, 6, 0.2056346, 1e-7}, {3, 0, 271.903, 0.001},
        {4, 1, 181.979628, 1e-6}, {4, 2, 50.408732, 1e-6}, {4, 0, 241.573, 0.001},
        {5, 1, 355.446496, 1e-6}, {5, 2, 19.387403, 1e-6}, {5, 0, 327.977, 0.001},
        {6, 1, 34.374488, 1e-6},  {6, 2, 18.905102, 1e-6}, {6, 6, 0.0487333, 1e-7},
        {6, 7, 5.203913, 1e-6},   {6, 0, 25.264, 0.001},
        {7, 1, 50.007839, 1e-6},  {7, 2, 320.403783, 1e-6}, {7, 6, 0.0557696, 1e-7},
        {7, 7, 9.582572, 1e-6},   {7, 0, 40.403, 0.001},
        // clang-format on
        // Uranus: L + A (A with its last term 0.008122 sin W), omega + C, e + B, a + D
        {8, 1, 314.061331 - 0.790535 + 0.008122 * std::sin(W), 2e-6},
        {8, 3, 99.056271 - 0.108139, 2e-6},
        {8, 6, 0.04631790 + 0.00101627, 2e-8},
        {8, 7, 19.21814 - 0.001466, 1e-6},
        // Neptune
        {9, 1, 304.344228 + 0.527781, 2e-6},
        {9, 6, 0.00900337 - 0.00039890, 2e-8},
        {9, 7, 30.10957 + 0.003341, 1e-6},
    };
    const AstroState s = chart(kJd2000);
    for (const Case& c : cases) {
        EXPECT_NEAR(s.body_records[c.slot][c.field], c.value, c.tolerance) << "slot " << c.slot << " field " << c.field;
    }
    // The mean anomalies of Uranus and Neptune carry A - C / e.
    EXPECT_NEAR(s.body_records[8][2], 141.027969 - 0.790535 + 0.008122 * std::sin(W) + 0.108139 / 0.04631790, 1e-5);
    EXPECT_NEAR(s.body_records[9][2], 256.191900 + 0.527781 + 0.032062 / 0.00900337, 1e-4);
}

TEST(PlanetTheories, LatitudesAtT1) {
    AstroState s;
    ChartDayInputs day;
    day.caller_mode = 5;
    compute_chart_bodies(s, kJd2000, day);
    const double expected[] = {0, 0, 0, -0.996, 2.066, -1.068, -1.260, -2.448};
    for (int slot = 3; slot <= 7; ++slot) EXPECT_NEAR(s.natal_latitudes[slot], expected[slot], 0.001) << slot;
}

TEST(PlanetTheories, JupiterSaturnArgumentsAndPerturbationsAtT1) {
    const PlanetPerturbationArgs p = jupiter_saturn_arguments(1.0);
    EXPECT_DOUBLE_EQ(p.nu, 0.3);
    const double args[][2] = {{p.P, 57.1138342}, {p.Q, 25.9710298}, {p.S, 11.7283492}, {p.V, 15.6274809}, {p.W, -6.4134631}, {p.zeta, -31.1428043}, {p.psi, -14.2426806}, {p.jupiter_longitude, 0.0229121}, {p.jupiter_perihelion, 0.0551640}, {p.jupiter_eccentricity, 0.0002348}, {p.jupiter_axis, 0.0013520}};
    for (const auto& a : args) EXPECT_NEAR(a[0], a[1], 1e-7);

    const ElementPerturbations sat = saturn_perturbations(p);
    EXPECT_NEAR(sat.longitude, -0.0667407, 1e-7);
    EXPECT_NEAR(sat.perihelion, -0.1918193, 1e-7);
    EXPECT_NEAR(sat.eccentricity, 0.0002235, 1e-7);
    EXPECT_NEAR(sat.axis, 0.0278250, 1e-7);

    // Mars leaves exactly these arguments for the outer planets of the same chart.
    EXPECT_EQ(chart(kJd2000).planet_perturbation_args.jupiter_longitude, p.jupiter_longitude);
}

TEST(PlanetTheories, MeanLongitudesAtT0) {
    const AstroState s = chart(kJd1900);
    EXPECT_DOUBLE_EQ(s.body_records[3][1], 178.179078);
    EXPECT_NEAR(s.body_records[4][1], 342.766405, 1e-6);
}

TEST(PlutoChiron, ElementsAndObliquityAtJ2000) {
    const double deg = 57.29578;
    const OrbitElementSet pluto = orbital_elements_j2000(1, 0);
    EXPECT_NEAR((pluto.L - pluto.perihelion) * deg, 14.904136, 1e-6);
    EXPECT_NEAR((pluto.perihelion - pluto.node) * deg, 113.8363, 1e-6);
    const OrbitElementSet chiron = orbital_elements_j2000(2, 0);
    EXPECT_NEAR((chiron.L - chiron.perihelion) * deg, 387.962425, 1e-6);
    const OrbitElementSet earth = orbital_elements_j2000(0, 0);
    EXPECT_NEAR((earth.L - earth.perihelion) * deg, -2.470899, 1e-6);
    EXPECT_NEAR(earth.perihelion * deg, 102.937348, 2e-6);
    const OrbitElementSet none = orbital_elements_j2000(3, 0);
    EXPECT_EQ(none.a, 0.0);
    EXPECT_EQ(none.L, 0.0);

    const SinCos eps = obliquity_of_date_sin_cos(kMjdJ2000);
    EXPECT_NEAR(std::atan2(eps.sin, eps.cos) * deg, 23.4392911, 1e-6);
}

TEST(PlutoChiron, KeplerSolutionLiesOnTheEllipse) {
    // The heliocentric distance of the rectangular position is a (1 - e cos E)
    // and stays between perihelion and aphelion for every mean anomaly.
    for (double M = -7.0; M <= 7.0; M += 0.37) {
        const Vec3 v = elements_to_rectangular(13.6, 0.38, 0.12, M, 1.0, 3.6);
        const double r = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
        EXPECT_GE(r, 13.6 * 0.62 - 1e-9);
        EXPECT_LE(r, 13.6 * 1.38 + 1e-9);
    }
    // M = 0 is perihelion, on the line of the node when the perihelion argument is 0.
    const Vec3 p = elements_to_rectangular(2.0, 0.5, 0.3, 0.0, 0.0, 0.0);
    EXPECT_NEAR(p.x, 1.0, 1e-12);
    EXPECT_NEAR(p.y, 0.0, 1e-12);
    EXPECT_NEAR(p.z, 0.0, 1e-12);
}

TEST(PlutoChiron, PolarFormCoversEveryQuadrantAndTheAxes) {
    const double pi = 3.1415926535898;
    struct Case {
        Vec3 v;
        double longitude, latitude;
    };
    const Case cases[] = {
        // clang-format off
        {{1, 1, 0}, pi / 4, 0},          {{-1, 1, 0}, 3 * pi / 4, 0},   {{-1, -1, 0}, 5 * pi / 4, 0},
        {{1, -1, 0}, 7 * pi / 4, 0},     {{0, 2, 0}, pi / 2, 0},        {{0, -2, 0}, 3 * pi / 2, 0},
        {{0, 0, 3}, 0, pi / 2},          {{0, 0, -3}, 0, -pi / 2},      {{1, 0, 1}, 0, pi / 4},
        // clang-format on
    };
    for (const Case& c : cases) {
        const PolarForm p = polar_angle_0_2pi(c.v);
        EXPECT_NEAR(p.longitude, c.longitude, 1e-9) << c.v.x << "," << c.v.y << "," << c.v.z;
        EXPECT_NEAR(p.latitude, c.latitude, 1e-9) << c.v.x << "," << c.v.y << "," << c.v.z;
        EXPECT_NEAR(p.length, std::sqrt(c.v.x * c.v.x + c.v.y * c.v.y + c.v.z * c.v.z), 1e-12);
    }
    EXPECT_EQ(polar_angle_0_2pi({0, 0, 0}).length, 0.0);
}

TEST(PlutoChiron, PrecessionRoundTripAndEpochCodes) {
    const Vec3 v{0.3, -0.8, 0.52};
    const Vec3 there = precess_lieske(v, kMjdJ2000, kMjdB1950);
    const Vec3 back = precess_lieske(there, kMjdB1950, kMjdJ2000);
    EXPECT_NEAR(back.x, v.x, 1e-9);
    EXPECT_NEAR(back.y, v.y, 1e-9);
    EXPECT_NEAR(back.z, v.z, 1e-9);
    // Half a century moves the celestial pole by theta = 2004.31" / 2 = 0.2784 degree.
    const Vec3 pole = precess_lieske({0, 0, 1}, kMjdJ2000, kMjdB1950);
    EXPECT_NEAR(std::acos(pole.z) / kDegToRad, 0.2784, 0.0002);

    const Vec3 same = precess_from_standard_epoch(0, 40000, v);
    EXPECT_EQ(same.x, v.x);
    EXPECT_EQ(precess_from_standard_epoch(2, 40000, v).x, precess_lieske(v, kMjdB1950, 40000).x);
    EXPECT_EQ(precess_from_standard_epoch(3, 40000, v).y, precess_lieske(v, kMjdB1900, 40000).y);
}

// Referred back to the equinox of 1950, the geocentric vectors give the long-
// published 1950 coordinates of both bodies for 1 January 2000, 12 h.
TEST(PlutoChiron, GeocentricVectorsReferredTo1950MatchThe1950Coordinates) {
    const double mjd = kJd2000 - 2400000.5;
    struct Case {
        int body;
        double ra, dec;
    };
    for (const Case& c : {Case{1, 250.69, -11.30}, Case{2, 250.75, -18.08}}) {
        const EquatorialGeocentricResult g = j2000_body_geocentric(mjd, c.body);
        const PolarForm p = polar_angle_0_2pi(precess_lieske(g.vector, mjd, kMjdB1950));
        EXPECT_NEAR(p.longitude / 6.28318530718 * 360, c.ra, 0.006) << c.body;
        EXPECT_NEAR(p.latitude / 6.28318530718 * 360, c.dec, 0.006) << c.body;
    }
}

// The longitudes are of the equinox of date: the 1950 longitudes of the same
// moments moved on by the general precession, 50.29" a year.
TEST(PlutoChiron, LongitudesOfDateAreThe1950LongitudesPlusPrecession) {
    struct Case {
        double jd;
        int slot;
        double longitude_1950;
    };
    const Case cases[] = {{kJd2000, 10, 250.72}, {kJd2000, 11, 251.68}, {kJd1900, 10, 75.68}, {kJd1900, 11, 257.49}};
    for (const Case& c : cases) {
        const double years_since_1950 = (c.jd - 2433282.4235) / 365.2422;
        const double expected = c.longitude_1950 + 50.29 / 3600 * years_since_1950;
        EXPECT_NEAR(chart(c.jd).body_records[c.slot][0], expected, 0.05) << c.jd << " slot " << c.slot;
    }
}

TEST(PlutoChiron, PublishesOfDateCoordinates) {
    const AstroState s = chart(kJd2000);
    const EquatorialGeocentricResult pluto = j2000_body_geocentric(kJd2000 - 2400000.5, 1);
    EXPECT_NEAR(s.natal_right_ascensions[10], pluto.ra / 6.28318530718 * 360, 1e-9);
    EXPECT_NEAR(s.natal_declinations[10], pluto.declination / 6.28318530718 * 360, 1e-9);
    EXPECT_EQ(s.natal_positions[10], s.body_records[10][0]);
    EXPECT_EQ(s.body_records[10][1], 0.0);  // Vortanel writes only Pluto's longitude
    EXPECT_EQ(s.natal_positions[11], s.body_records[11][0]);
    EXPECT_NEAR(s.body_records[11][7], j2000_body_geocentric(kJd2000 - 2400000.5, 2).distance, 1e-12);
    EXPECT_EQ(s.natal_latitudes[10], 0.0);
    EXPECT_EQ(s.natal_latitudes[11], 0.0);
}

}  // namespace
