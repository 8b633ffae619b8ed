// The body theories against an independent ephemeris (Swiss Ephemeris: its
// analytical planetary theory, and its asteroid file for Chiron) on real dates
// from 1900 to 2050. A failure here means a wrong coefficient or sign.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include <swephexp.h>

#include "astro/astro_state.h"
#include "astro/bodies.h"
#include "astro/sun_moon.h"

namespace {

struct Moment {
    int year, month, day;
    double ut_hours;
};

constexpr Moment kMoments[] = {
    // clang-format off
    {1900, 1, 1, 0.0},   {1905, 7, 14, 6.5},  {1912, 4, 15, 2.3},  {1921, 11, 30, 18.0}, {1933, 2, 28, 12.0},
    {1941, 6, 22, 4.0},  {1950, 1, 1, 0.0},   {1957, 10, 4, 19.5}, {1969, 7, 20, 20.3},  {1977, 3, 9, 9.75},
    {1986, 1, 28, 16.6}, {1991, 12, 25, 23.9}, {2000, 1, 1, 12.0}, {2004, 2, 29, 3.0},   {2012, 12, 21, 11.2},
    {2019, 8, 5, 14.0},  {2026, 12, 12, 5.5}, {2033, 5, 17, 21.0}, {2041, 9, 9, 1.25},   {2050, 12, 31, 23.0},
    // clang-format on
};

// Difference of two longitudes in arc minutes, -10800..10800.
double arcmin_between(double a, double b) {
    double d = std::fmod(a - b + 540.0, 360.0) - 180.0;
    if (d < -180.0) d += 360.0;
    return d * 60.0;
}

struct Oracle {
    Oracle() { swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe")); }
    ~Oracle() { swe_close(); }
    // Apparent geocentric ecliptic longitude and latitude, degrees.
    std::pair<double, double> position(double jd_ut, int body, int flags) const {
        double x[6] = {};
        char error[256] = {};
        const int rc = swe_calc_ut(jd_ut, body, flags, x, error);
        EXPECT_GE(rc, 0) << error;
        return {x[0], x[1]};
    }
};

struct BodyCheck {
    int slot;
    int swe_body;
    int flags;
    double tolerance_arcmin;  // longitude
    const char* name;
};

constexpr int kMoshier = SEFLG_MOSEPH;

// What each theory meets over 1900..2050: the mean-element theories of the Sun,
// the Moon and the planets to Neptune 3 arc minutes; the mean node 1 arc minute;
// Pluto, placed from fixed osculating elements, 0.3 degree; Chiron, from fixed
// osculating elements of 1985 that Saturn's pull drifts away from, 4 degrees at
// the ends of the range (about 1 degree from 1970 to 2030).
constexpr BodyCheck kBodies[] = {
    {1, SE_SUN, kMoshier, 3, "Sun"},
    {2, SE_MOON, kMoshier, 3, "Moon"},
    {3, SE_MERCURY, kMoshier, 3, "Mercury"},
    {4, SE_VENUS, kMoshier, 3, "Venus"},
    {5, SE_MARS, kMoshier, 3, "Mars"},
    {6, SE_JUPITER, kMoshier, 3, "Jupiter"},
    {7, SE_SATURN, kMoshier, 3, "Saturn"},
    {8, SE_URANUS, kMoshier, 3, "Uranus"},
    {9, SE_NEPTUNE, kMoshier, 3, "Neptune"},
    {10, SE_PLUTO, kMoshier, 18, "Pluto"},
    {11, SE_CHIRON, SEFLG_SWIEPH, 240, "Chiron"},
    {12, SE_MEAN_NODE, kMoshier, 1, "mean node"},
};

double jd_of(const Moment& m) { return swe_julday(m.year, m.month, m.day, m.ut_hours, SE_GREG_CAL); }

std::string date_of(const Moment& m) {
    return std::to_string(m.year) + "-" + std::to_string(m.month) + "-" + std::to_string(m.day);
}

// A chart as the natal driver's next-day pass computes it: every latitude of the
// planets is published.
AstroState chart_for(double jd) {
    AstroState s;
    ChartDayInputs day;
    day.caller_mode = 5;
    compute_chart_bodies(s, jd, day);
    return s;
}

TEST(BodiesEphemeris, LongitudesMatchAnIndependentEphemerisFrom1900To2050) {
    const Oracle oracle;
    for (const BodyCheck& body : kBodies) {
        double worst = 0.0;
        std::string worst_date;
        for (const Moment& m : kMoments) {
            const double jd = jd_of(m);
            const double ours = chart_for(jd).body_records[body.slot][0];
            const double theirs = oracle.position(jd, body.swe_body, body.flags).first;
            const double error = arcmin_between(ours, theirs);
            if (std::fabs(error) > std::fabs(worst)) {
                worst = error;
                worst_date = date_of(m);
            }
            EXPECT_LE(std::fabs(error), body.tolerance_arcmin)
                << body.name << " on " << date_of(m) << ": ours " << ours << ", ephemeris " << theirs;
        }
        std::printf("%-10s largest difference %8.3f' on %s\n", body.name, worst, worst_date.c_str());
    }
}

TEST(BodiesEphemeris, LatitudesOfTheMoonAndPlanetsWithinOneArcMinute) {
    const Oracle oracle;
    for (const Moment& m : kMoments) {
        const double jd = jd_of(m);
        const AstroState s = chart_for(jd);
        const double T = (jd - 2415020.0) / 36525.0;
        for (int slot = 2; slot <= 9; ++slot) {
            const double ours = slot == 2 ? moon_latitude(T, T * T, T * T * T) : s.natal_latitudes[slot];
            const double theirs = oracle.position(jd, kBodies[slot - 1].swe_body, kMoshier).second;
            EXPECT_NEAR(ours, theirs, 1.0 / 60) << kBodies[slot - 1].name << " on " << date_of(m);
        }
    }
}

// Pluto's right ascension and declination, like its longitude, are of the
// equator and equinox of the date.
TEST(BodiesEphemeris, PlutoEquatorialCoordinatesOfDateWithinAThirdOfADegree) {
    const Oracle oracle;
    for (const Moment& m : kMoments) {
        const double jd = jd_of(m);
        const AstroState s = chart_for(jd);
        const auto [ra, dec] = oracle.position(jd, SE_PLUTO, kMoshier | SEFLG_EQUATORIAL);
        EXPECT_LE(std::fabs(arcmin_between(s.natal_right_ascensions[10], ra)), 18.0) << date_of(m);
        EXPECT_NEAR(s.natal_declinations[10], dec, 0.3) << date_of(m);
    }
}

// Lilith, the mean lunar apogee, against the mean perigee polynomial of epoch
// J2000.0 (Meeus, Astronomical Algorithms, 2nd ed., ch. 50) turned half a circle.
// The ephemeris's own mean apogee carries periodic corrections of up to 7 arc
// minutes and is no mean apogee in this sense.
TEST(BodiesEphemeris, LilithIsTheMeanApogeeWithinOneArcMinute) {
    for (const Moment& m : kMoments) {
        const double jd = jd_of(m);
        const double T = (jd - 2451545.0) / 36525.0;
        const double perigee = 83.3532465 + 4069.0137287 * T - 0.01032 * T * T - T * T * T / 80053 +
                               T * T * T * T / 18999000;
        const double apogee = std::fmod(std::fmod(perigee + 180.0, 360.0) + 360.0, 360.0);
        EXPECT_LE(std::fabs(arcmin_between(chart_for(jd).body_records[15][0], apogee)), 1.0) << date_of(m);
    }
}

}  // namespace
