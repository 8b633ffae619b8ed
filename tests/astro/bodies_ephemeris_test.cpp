// The body theories against an independent ephemeris (Swiss Ephemeris: its
// analytical planetary theory, and its asteroid file for Chiron) on real dates
// from 1900 to 2050. A failure here means a wrong coefficient or sign.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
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
    double tolerance_arcmin;            // longitude, 1900..2050
    double tolerance_1970_2030_arcmin;  // longitude, 1970..2030
    const char* name;
};

constexpr int kMoshier = SEFLG_MOSEPH;

// How far each theory's longitude may be from the ephemeris's, in arc minutes:
// the figures README.md states under "Precision" (change both together). The
// largest differences over 1900..2050 on a grid of 0.74 days were: the Sun
// 0.78, the Moon 1.20, Mercury 1.37, Venus 1.20, Mars 2.75, Jupiter 1.21,
// Saturn 2.44, Uranus 1.15, Neptune 1.22 (mean-element theories); the mean node
// 0.43; Pluto, placed from fixed osculating elements, 16.9 (4.6 from 1970 to
// 2030); Chiron, from fixed osculating elements of 1985 that Saturn's pull
// drifts away from, 288 at the ends of the range and 67 from 1970 to 2030.
constexpr BodyCheck kBodies[] = {
    {1, SE_SUN, kMoshier, 1, 1, "Sun"},
    {2, SE_MOON, kMoshier, 1.5, 1.5, "Moon"},
    {3, SE_MERCURY, kMoshier, 1.5, 1.5, "Mercury"},
    {4, SE_VENUS, kMoshier, 1.5, 1.5, "Venus"},
    {5, SE_MARS, kMoshier, 3, 3, "Mars"},
    {6, SE_JUPITER, kMoshier, 1.5, 1.5, "Jupiter"},
    {7, SE_SATURN, kMoshier, 3, 3, "Saturn"},
    {8, SE_URANUS, kMoshier, 1.5, 1.5, "Uranus"},
    {9, SE_NEPTUNE, kMoshier, 1.5, 1.5, "Neptune"},
    {10, SE_PLUTO, kMoshier, 18, 18, "Pluto"},
    {11, SE_CHIRON, SEFLG_SWIEPH, 300, 72, "Chiron"},
    {12, SE_MEAN_NODE, kMoshier, 0.5, 0.5, "mean node"},
};

double jd_of(const Moment& m) { return swe_julday(m.year, m.month, m.day, m.ut_hours, SE_GREG_CAL); }

std::string date_of(const Moment& m) {
    return std::to_string(m.year) + "-" + std::to_string(m.month) + "-" + std::to_string(m.day);
}

std::string date_of(double jd) {
    int year = 0, month = 0, day = 0;
    double hour = 0;
    swe_revjul(jd, SE_GREG_CAL, &year, &month, &day, &hour);
    return date_of(Moment{year, month, day, hour});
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

// Every 29.5 days from 1900 to 2050, 1,870 dates: the largest difference found
// on them is within a tenth of a minute of the largest on the grid of 0.74
// days, so that the tolerances are the theories' own, not the luck of a few
// dates.
TEST(BodiesEphemeris, LongitudesMatchAnIndependentEphemerisFrom1900To2050) {
    const Oracle oracle;
    const double first = swe_julday(1900, 1, 1, 0.0, SE_GREG_CAL), last = swe_julday(2050, 12, 31, 24.0, SE_GREG_CAL);
    const double from_1970 = swe_julday(1970, 1, 1, 0.0, SE_GREG_CAL), to_2030 = swe_julday(2031, 1, 1, 0.0, SE_GREG_CAL);
    double worst[std::size(kBodies)] = {};
    for (double jd = first; jd < last; jd += 29.5) {
        const AstroState s = chart_for(jd);
        const bool middle = jd >= from_1970 && jd < to_2030;
        for (std::size_t k = 0; k < std::size(kBodies); ++k) {
            const BodyCheck& body = kBodies[k];
            const double ours = s.body_records[body.slot][0];
            const double theirs = oracle.position(jd, body.swe_body, body.flags).first;
            const double error = std::fabs(arcmin_between(ours, theirs));
            worst[k] = std::max(worst[k], error);
            EXPECT_LE(error, middle ? body.tolerance_1970_2030_arcmin : body.tolerance_arcmin)
                << body.name << " on " << date_of(jd) << ": ours " << ours << ", ephemeris " << theirs;
        }
    }
    for (std::size_t k = 0; k < std::size(kBodies); ++k)
        std::printf("%-10s largest difference %8.3f'\n", kBodies[k].name, worst[k]);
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
// J2000.0 (Meeus, Astronomical Algorithms, 2nd ed., ch. 50) turned half a circle:
// the 1 arc minute README.md states under "Precision".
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
