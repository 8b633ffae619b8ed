#include <gtest/gtest.h>

#include <cmath>

#include <swephexp.h>

#include "astro/astro_state.h"
#include "astro/calendar.h"
#include "astro/houses.h"

namespace {

// Distance of two longitudes on the circle, degrees 0..180.
double arc(double a, double b) {
    double x = std::fmod(std::fabs(a - b), 360.0);
    return x > 180 ? 360 - x : x;
}

// Julian day and UT of a moment for which the sidereal base and UT give `ramc` at
// Greenwich: the longitude is chosen so that the RAMC comes out as wanted.
struct RamcMoment {
    double jd, ut, longitude;
};
RamcMoment moment_for_ramc(double ramc) {
    AstroState st;
    const double ut = 10.5;
    const double jd = julian_day_from_date(st, 1987, 6, 15, Var(ut), 0);
    const PlacidusFrame at_greenwich = placidus_cusps(ut, 0, 45, jd, kVortanelPlacidusTolerance);
    return {jd, ut, ramc - at_greenwich.ramc};
}

TEST(HousesPlacidus, CuspsAgreeWithAnIndependentComputation) {
    // The semi-arc iteration stops once a step is below 0.005 degrees, so its error
    // grows with the latitude (the steps shrink by about tan(phi) tan(eps) each).
    struct Band {
        double latitude, tolerance;
    };
    const Band bands[] = {{-65, 0.1}, {-62, 0.05}, {-55, 0.04}, {-33.9, 0.02}, {0.1, 0.01}, {21.3, 0.02}, {45, 0.02}, {55.75, 0.04}, {60, 0.035}, {62, 0.05}, {64, 0.07}, {65, 0.1}};
    for (const Band& band : bands) {
        for (double ramc = 0.5; ramc < 360; ramc += 11.7) {
            const RamcMoment m = moment_for_ramc(ramc);
            const PlacidusFrame f = placidus_cusps(m.ut, m.longitude, band.latitude, m.jd, kVortanelPlacidusTolerance);
            ASSERT_NEAR(f.ramc, ramc, 1e-9);
            double cusps[13], ascmc[10];
            swe_houses_armc(f.ramc, band.latitude, f.obliquity, 'P', cusps, ascmc);
            for (int h = 1; h <= 12; ++h) {
                EXPECT_LT(arc(f.cusps[h], cusps[h]), band.tolerance)
                    << "latitude " << band.latitude << " RAMC " << ramc << " house " << h << ": " << f.cusps[h]
                    << " against " << cusps[h];
            }
        }
    }
}

TEST(HousesPlacidus, MidheavenAtTheCardinalRightAscensions) {
    const double c = std::cos(23.44 * 3.14159265359 / 180);
    EXPECT_LT(arc(ecliptic_longitude_of_right_ascension(0, c), 0), 1e-9);
    EXPECT_LT(arc(ecliptic_longitude_of_right_ascension(90, c), 90), 1e-9);
    EXPECT_LT(arc(ecliptic_longitude_of_right_ascension(180, c), 180), 1e-9);
    EXPECT_LT(arc(ecliptic_longitude_of_right_ascension(270, c), 270), 1e-9);
    EXPECT_LT(arc(ecliptic_longitude_of_right_ascension(360, c), 0), 1e-9);
    // Quadrant of the right ascension kept beyond 360 and below 0.
    EXPECT_NEAR(ecliptic_longitude_of_right_ascension(400, c), ecliptic_longitude_of_right_ascension(40, c), 1e-9);
    EXPECT_NEAR(ecliptic_longitude_of_right_ascension(-20, c), ecliptic_longitude_of_right_ascension(340, c), 1e-9);

    for (double ramc : {180.0, 360.0}) {
        const RamcMoment m = moment_for_ramc(ramc);
        const PlacidusFrame f = placidus_cusps(m.ut, m.longitude, 50, m.jd, kVortanelPlacidusTolerance);
        EXPECT_LT(arc(f.cusps[10], ramc), 1e-6) << ramc;
        EXPECT_LT(arc(f.cusps[4], ramc + 180), 1e-6) << ramc;
    }
}

TEST(HousesPlacidus, AtTheEquatorTheStartValuesDecideByTolerance) {
    // With k = 0 every semi-arc is 1.5708 rad = 90.00021 degrees. Cusps XI and XII
    // move by just over the tight upper tolerance and take the moved value; the
    // lower cusps move by less than theirs and keep the start value. The viewer's
    // wider tolerance keeps every start value.
    const RamcMoment m = moment_for_ramc(100);
    const double deg = 1.5708 / (3.14159265359 / 180);
    const PlacidusFrame v = placidus_cusps(m.ut, m.longitude, 0, m.jd, kVortanelPlacidusTolerance);
    const PlacidusFrame q = placidus_cusps(m.ut, m.longitude, 0, m.jd, kViewerPlacidusTolerance);
    const double c = std::cos(v.obliquity * 3.14159265359 / 180);
    auto lon = [&](double ra) { return ecliptic_longitude_of_right_ascension(ra, c); };
    EXPECT_NEAR(v.cusps[11], lon(100 + deg / 3), 1e-9);
    EXPECT_NEAR(v.cusps[12], lon(100 + deg / 1.5), 1e-9);
    EXPECT_NEAR(v.cusps[1], lon(190), 1e-9);
    EXPECT_NEAR(v.cusps[2], lon(220), 1e-9);
    EXPECT_NEAR(v.cusps[3], lon(250), 1e-9);
    EXPECT_NEAR(q.cusps[11], lon(130), 1e-9);
    EXPECT_NEAR(q.cusps[12], lon(160), 1e-9);
    EXPECT_GT(std::fabs(v.cusps[11] - q.cusps[11]), 1e-5);
}

TEST(HousesPlacidus, OppositeCuspsAndRange) {
    for (double lat : {-40.0, 10.0, 59.0}) {
        for (double ramc = 3; ramc < 360; ramc += 37) {
            const RamcMoment m = moment_for_ramc(ramc);
            const PlacidusFrame f = placidus_cusps(m.ut, m.longitude, lat, m.jd, kVortanelPlacidusTolerance);
            for (int h = 1; h <= 6; ++h) {
                EXPECT_NEAR(arc(f.cusps[h], f.cusps[h + 6]), 180, 1e-9) << lat << " " << ramc << " " << h;
            }
            for (int h = 1; h <= 12; ++h) {
                EXPECT_GE(f.cusps[h], 0);
                EXPECT_LE(f.cusps[h], 360);
            }
        }
    }
}

TEST(HousesPlacidus, LatitudesBeyondTheLimitAreTakenAtTheLimit) {
    const RamcMoment m = moment_for_ramc(200);
    const PlacidusFrame north = placidus_cusps(m.ut, m.longitude, 65, m.jd, kVortanelPlacidusTolerance);
    const PlacidusFrame south = placidus_cusps(m.ut, m.longitude, -65, m.jd, kVortanelPlacidusTolerance);
    for (double lat : {66.0, 70.0, 89.9, 90.0}) {
        const PlacidusFrame n = placidus_cusps(m.ut, m.longitude, lat, m.jd, kVortanelPlacidusTolerance);
        const PlacidusFrame s = placidus_cusps(m.ut, m.longitude, -lat, m.jd, kVortanelPlacidusTolerance);
        for (int h = 1; h <= 12; ++h) {
            EXPECT_EQ(n.cusps[h], north.cusps[h]) << lat;
            EXPECT_EQ(s.cusps[h], south.cusps[h]) << lat;
            EXPECT_FALSE(std::isnan(s.cusps[h]));
        }
    }
}

TEST(HousesPlacidus, ChartFrameAndViewerVariant) {
    AstroState st;
    const double jd = julian_day_from_date(st, 2000, 1, 1, Var(12.0), 0);
    const PlacidusFrame kept = placidus_house_cusps(st, 12, 37.62, 55.75, jd);
    const PlacidusFrame f = placidus_cusps(12, 37.62, 55.75, jd, kVortanelPlacidusTolerance);
    for (int h = 1; h <= 12; ++h) EXPECT_EQ(st.house_work[h], f.cusps[h]) << h;
    EXPECT_EQ(st.ecliptic_obliquity, f.obliquity);
    EXPECT_EQ(kept.ramc, f.ramc);
    EXPECT_EQ(kept.sidereal_base, f.sidereal_base);
    // 1 January 2000, 12 h UT: obliquity about 23.439 degrees, sidereal time at
    // Greenwich about 18.697 h, so RAMC = 15 * (18.697 + 37.62 / 15) at Moscow.
    EXPECT_NEAR(f.obliquity, 23.4393, 2e-3);
    EXPECT_NEAR(std::fmod(f.sidereal_base + 12, 24), 18.697, 2e-3);
    EXPECT_NEAR(f.ramc, 15 * 18.697 + 37.62, 0.03);

    AstroState viewer;
    viewer.variant = AstroVariant::Viewer;
    const PlacidusFrame viewer_kept = placidus_house_cusps(viewer, 12, 37.62, 55.75, jd);
    const PlacidusFrame q = placidus_cusps(12, 37.62, 55.75, jd, kViewerPlacidusTolerance);
    for (int h = 1; h <= 12; ++h) EXPECT_EQ(viewer.house_work[h], q.cusps[h]) << h;
    EXPECT_EQ(viewer.ecliptic_obliquity, 0);
    EXPECT_EQ(viewer_kept.ramc, q.ramc);
}

}  // namespace
