#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <swephexp.h>

#include "astro/angles.h"
#include "astro/houses.h"
#include "chart/arcs.h"
#include "common/numbers.h"
#include "common/text.h"
#include "core/session.h"
#include "natal/birth/house_systems.h"
#include "natal/natal_session.h"
#include "report/report_channels.h"
#include "support/report_run.h"

namespace {

double circle_gap(double a, double b) {
    double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360 - d);
}

struct Frame {
    double ramc, latitude;
};

// RAMCs all round the circle, at latitudes from the far south to 60 north.
const Frame kFrames[] = {
    // clang-format off
    {0.5, 55.75},  {45, 55.75},   {100, 55.75},  {179.5, 55.75}, {185, 55.75}, {270, 55.75}, {359, 55.75},
    {10, 40.7},    {130, 40.7},   {220, 40.7},   {315, 40.7},    {30, 0.1},    {200, 0.1},   {60, -33.9},
    {150, -33.9},  {250, -33.9},  {340, -33.9},  {80, 60},       {300, 60},    {175, 59.9},  {355, 12},
    // clang-format on
};
constexpr double kObliquity = 23.44;

struct SweCusps {
    double cusps[13]{};
    double asc = 0, mc = 0;
};

SweCusps swe_cusps(const Frame& f, char system) {
    SweCusps out;
    double ascmc[10]{};
    swe_houses_armc(f.ramc, f.latitude, kObliquity, system, out.cusps, ascmc);
    out.asc = ascmc[0];
    out.mc = ascmc[1];
    return out;
}

TEST(HouseSystems, KochCuspsMatchAnIndependentComputation) {
    for (const Frame& f : kFrames) {
        const SweCusps ref = swe_cusps(f, 'K');
        const HouseCusps k = koch_house_cusps(f.ramc, f.latitude, kObliquity, ref.mc);
        for (int i = 1; i <= 12; ++i)
            EXPECT_LT(circle_gap(k[i], ref.cusps[i]), 1e-6)
                << "RAMC " << f.ramc << " latitude " << f.latitude << " cusp " << i << ": " << k[i] << " vs "
                << ref.cusps[i];
        EXPECT_EQ(k[13], k[1]);
    }
}

// The Ascendant just past 0 Aries: no cusp is turned over by the wrap.
TEST(HouseSystems, KochAscendantNearZeroAriesIsNotTurnedOver) {
    const double latitude = 50;
    double lo = 200, hi = 340;  // the Ascendant wraps from Pisces to Aries in between
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (swe_cusps({mid, latitude}, 'K').asc > 180 ? lo : hi) = mid;
    }
    const Frame f{hi + 1e-4, latitude};
    const SweCusps ref = swe_cusps(f, 'K');
    ASSERT_LT(ref.asc, 0.01);
    const HouseCusps k = koch_house_cusps(f.ramc, latitude, kObliquity, ref.mc);
    for (int i = 1; i <= 12; ++i) EXPECT_LT(circle_gap(k[i], ref.cusps[i]), 1e-6) << i;
}

TEST(HouseSystems, RegiomontanusCuspsMatchAnIndependentComputation) {
    for (const Frame& f : kFrames) {
        const SweCusps ref = swe_cusps(f, 'R');
        HouseCusps placidus{};
        placidus[1] = ref.asc;
        placidus[10] = ref.mc;
        placidus[4] = std::fmod(ref.mc + 180, 360);
        placidus[7] = std::fmod(ref.asc + 180, 360);
        std::array<double, 13> poles{};
        const HouseCusps r = regiomontanus_house_cusps(f.ramc, f.latitude, kObliquity, placidus, &poles);
        for (int i = 1; i <= 12; ++i)
            EXPECT_LT(circle_gap(r[i], ref.cusps[i]), 1e-6)
                << "RAMC " << f.ramc << " latitude " << f.latitude << " cusp " << i << ": " << r[i] << " vs "
                << ref.cusps[i];
        // The pole of house XI lies at the latitude's tangent times sin 30.
        const double s = std::atan(1.0) / 45;
        EXPECT_NEAR(std::tan(s * poles[11]), std::tan(s * f.latitude) * 0.5, 1e-12);
    }
}

TEST(HouseSystems, WrapMovesAnAngleByOneTurnAtMost) {
    const struct {
        double in, out;
    } cases[] = {{-10, 350}, {370, 10}, {360, 360}, {360.5, 0.5}, {730, 370}, {0, 0}, {123.5, 123.5}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(wrap_work_angle_360(c.in), c.out) << c.in;
}

TEST(HouseSystems, EqualHousesRunFromTheMcInStepsOf30) {
    const HouseCusps e = equal_mc_house_cusps(0);
    const double expected[13] = {0, 90, 120, 150, 180, 210, 240, 270, 300, 330, 0, 30, 60};
    for (int i = 1; i <= 12; ++i) EXPECT_DOUBLE_EQ(e[i], expected[i]) << i;
    EXPECT_EQ(e[13], 90);
    // A value of exactly 360 is not reduced (only values above 360 are).
    const HouseCusps f = equal_mc_house_cusps(300);
    EXPECT_DOUBLE_EQ(f[12], 360);
    EXPECT_DOUBLE_EQ(f[1], 30);
}

// A session set up as the natal driver leaves it before the house step: Moscow,
// 1 March 1990, 12 h UT.
std::unique_ptr<NatalSession> house_run(double latitude, bool time_known = true) {
    auto run = make_natal_session();
    Session& s = run->s;
    s.mainwin.birth_latitude = latitude;
    s.natal.birth_longitude = 37.6;
    s.chart_ut_hours = 12;
    s.natal.birth_ut_julian_day = 2447952.0;  // 1 March 1990, 12 h UT
    s.birth_time_unknown = time_known ? 0 : 1;
    s.natal_positions[11] = 123.25;
    return run;
}

// Where a set of cusps breaks the order of the houses, or an empty text. Each
// quadrant runs forward from its angle (I, IV, VII, X) to the next one, less than
// half a circle, with its two intermediate cusps in order inside it; the four
// quadrants go once around the circle; every cusp lies opposite the cusp six
// houses on.
std::string misplaced_cusp(const HouseCusps& c) {
    auto cusp = [&](int i) { return c[(i - 1) % 12 + 1]; };
    double around = 0;
    for (const int angle : {1, 4, 7, 10}) {
        const double first = forward_arc(cusp(angle), cusp(angle + 1));
        const double second = forward_arc(cusp(angle), cusp(angle + 2));
        const double quadrant = forward_arc(cusp(angle), cusp(angle + 3));
        if (!(0 < first && first < second && second < quadrant && quadrant < 180))
            return "quadrant from cusp " + std::to_string(angle) + ": " + std::to_string(first) + ", " +
                   std::to_string(second) + " within " + std::to_string(quadrant);
        around += quadrant;
    }
    if (std::fabs(around - 360) > 1e-9) return "the quadrants span " + std::to_string(around);
    for (int i = 1; i <= 6; ++i)
        if (std::fabs(short_separation(c[i], c[i + 6]) - 180) > 1e-9)
            return "cusp " + std::to_string(i) + " and its opposite";
    return {};
}

// The cusps of the three systems for one moment and place, as the natal step
// computes them: Koch and Regiomontanus from the RAMC, obliquity and angles of the
// Placidus computation.
struct ThreeSystems {
    PlacidusFrame frame;
    HouseCusps placidus{}, koch{}, regio{};
};

ThreeSystems three_systems(double julian_day, double ut, double latitude, double longitude) {
    ThreeSystems t;
    t.frame = placidus_cusps(ut, longitude, latitude, julian_day + ut / 24, kVortanelPlacidusTolerance);
    for (int i = 1; i <= 12; ++i) t.placidus[i] = t.frame.cusps[i];
    t.koch = koch_house_cusps(t.frame.ramc, latitude, t.frame.obliquity, t.placidus[10]);
    t.regio = regiomontanus_house_cusps(t.frame.ramc, latitude, t.frame.obliquity, t.placidus);
    return t;
}

constexpr double k29February2024 = 2460369.5;  // 0 h UT

// Every sidereal time of a day, two minutes apart, at the latitudes where the
// half-circle choices of the cusps used to fail: each cusp in its quadrant, and
// every cusp of both systems where the independent computation puts it.
TEST(HouseSystems, SiderealTimeSweepsKeepEveryCuspInItsQuadrant) {
    for (const double latitude : {52.0, 52.52, 55.75, -58.0, 61.0, 61.9, -61.9}) {
        for (int minute = 0; minute < 24 * 60; minute += 2) {
            const ThreeSystems t = three_systems(k29February2024, minute / 60.0, latitude, 13.4);
            const std::string where =
                "latitude " + std::to_string(latitude) + ", " + std::to_string(minute) + " min UT";
            EXPECT_EQ(misplaced_cusp(t.koch), "") << "Koch, " << where;
            EXPECT_EQ(misplaced_cusp(t.regio), "") << "Regiomontanus, " << where;
            double koch[13]{}, regio[13]{}, ascmc[10]{};
            swe_houses_armc(t.frame.ramc, latitude, t.frame.obliquity, 'K', koch, ascmc);
            swe_houses_armc(t.frame.ramc, latitude, t.frame.obliquity, 'R', regio, ascmc);
            for (int i = 1; i <= 12; ++i) {
                // Each cusp reduced into the circle, not a turn above it.
                for (const double cusp : {t.koch[i], t.regio[i]}) {
                    EXPECT_GE(cusp, 0) << "cusp " << i << ", " << where;
                    EXPECT_LE(cusp, 360) << "cusp " << i << ", " << where;
                }
                EXPECT_LT(circle_gap(t.koch[i], koch[i]), 1e-6) << "Koch cusp " << i << ", " << where;
                // Regiomontanus keeps the angles of the Placidus computation.
                if (i % 3 == 1)
                    EXPECT_EQ(t.regio[i], t.placidus[i]) << "Regiomontanus cusp " << i << ", " << where;
                else
                    EXPECT_LT(circle_gap(t.regio[i], regio[i]), 1e-6) << "Regiomontanus cusp " << i << ", " << where;
            }
        }
    }
}

// All latitudes of both hemispheres where the houses are computed, and the far
// south, which the birth data do not limit, every sidereal time eight minutes
// apart: the three systems keep the order of the houses.
TEST(HouseSystems, EveryLatitudeKeepsTheHousesInOrder) {
    std::vector<double> latitudes = {-90, -80, -70, -66};
    for (double latitude = -kHouseLatitudeLimit; latitude <= kHouseLatitudeLimit; latitude += 0.5)
        latitudes.push_back(latitude);
    for (const double latitude : latitudes) {
        for (int minute = 0; minute < 24 * 60; minute += 8) {
            const ThreeSystems t = three_systems(k29February2024, minute / 60.0, latitude, 37.62);
            const std::string where =
                "latitude " + std::to_string(latitude) + ", " + std::to_string(minute) + " min UT";
            EXPECT_EQ(misplaced_cusp(t.placidus), "") << "Placidus, " << where;
            EXPECT_EQ(misplaced_cusp(t.koch), "") << "Koch, " << where;
            EXPECT_EQ(misplaced_cusp(t.regio), "") << "Regiomontanus, " << where;
        }
    }
}

// The checker itself: a cusp turned over by half a circle, two cusps swapped
// inside a quadrant, and an opposite cusp a little off are each found.
TEST(HouseSystems, OrderCheckFindsMisplacedCusps) {
    const ThreeSystems t = three_systems(k29February2024, 3, 55.75, 37.62);
    ASSERT_EQ(misplaced_cusp(t.koch), "");
    HouseCusps turned = t.koch;
    turned[3] = wrap_work_angle_360(turned[3] + 180);
    turned[9] = wrap_work_angle_360(turned[9] + 180);
    EXPECT_NE(misplaced_cusp(turned), "");
    HouseCusps swapped = t.koch;
    std::swap(swapped[11], swapped[12]);
    std::swap(swapped[5], swapped[6]);
    EXPECT_NE(misplaced_cusp(swapped), "");
    HouseCusps off = t.koch;
    off[8] += 0.01;
    EXPECT_NE(misplaced_cusp(off), "");
}

// Births at which the cusps used to come out half a circle off, through the
// natal house step, with the cusps an independent ephemeris gives for the birth
// moment (to its accuracy of the sidereal time) and for the step's own RAMC.
TEST(HouseSystems, NatalStepGivesTheTrueCuspsWhereTheyWereTurnedOver) {
    struct Case {
        const char* birth;
        bool koch;
        double ut, latitude, longitude;
        std::vector<std::pair<int, double>> true_cusps;  // degrees, to about 0.02
    };
    const Case cases[] = {
        {"Moscow 02:56 UT", false, 2 + 56 / 60.0, 55.75, 37.62, {{2, 0.110}, {3, 44.919}, {8, 180.110}, {9, 224.919}}},
        {"61.25 N 06:09 UT", true, 6 + 9 / 60.0, 61.25, 73.40, {{11, 51.900}, {12, 85.731}, {5, 231.900}, {6, 265.731}}},
        {"Berlin 04:34 UT", false, 4 + 34 / 60.0, 52.52, 13.40, {}},
        {"58 S 17:00 UT", false, 17, -58, 13.40, {}},
        {"61 N 10:36 UT", true, 10 + 36 / 60.0, 61, 13.40, {}},
        {"61.9 N 04:32 UT", true, 4 + 32 / 60.0, 61.9, 13.40, {}},
        {"61.9 S 21:34 UT", true, 21 + 34 / 60.0, -61.9, 13.40, {}},
    };
    for (const Case& c : cases) {
        auto run = house_run(c.latitude);
        Session& s = run->s;
        s.natal.birth_longitude = c.longitude;
        s.chart_ut_hours = c.ut;
        s.natal.birth_ut_julian_day = k29February2024 + c.ut / 24;
        s.form.Option2.value = c.koch;
        s.form.Option10.value = !c.koch;
        committed_run(s, [&] { natal_house_cusps(s); });

        for (const auto& [cusp, value] : c.true_cusps)
            EXPECT_LT(circle_gap(s.natal_cusps[cusp], value), 0.03) << c.birth << " cusp " << cusp;
        double cusps[13]{}, ascmc[10]{};
        swe_houses_armc(s.chart_state[kRamc].num(), c.latitude, s.ecliptic_obliquity, c.koch ? 'K' : 'R', cusps, ascmc);
        HouseCusps taken{};
        for (int i = 1; i <= 12; ++i) {
            EXPECT_LT(circle_gap(s.natal_cusps[i], cusps[i]), 0.01) << c.birth << " cusp " << i;
            taken[i] = s.natal_cusps[i];
        }
        EXPECT_EQ(misplaced_cusp(taken), "") << c.birth;
    }
}

TEST(HouseSystems, HouseFileHoldsOneBlockPerSystemUsed) {
    const struct {
        double latitude;
        bool koch, regio;
        int lines;
    } cases[] = {
        {55.75, false, false, 12},
        {55.75, true, false, 24},
        {55.75, false, true, 24},
        {62, true, false, 24},
        {62.01, false, false, 24},
        {62.01, true, false, 36},
        {62.01, false, true, 36},
    };
    for (const auto& c : cases) {
        auto run = house_run(c.latitude);
        run->s.form.Option2.value = c.koch;
        run->s.form.Option10.value = c.regio;
        committed_run(run->s, [&] { natal_house_cusps(run->s); });
        EXPECT_EQ(run->lines("doma.txt").size(), static_cast<std::size_t>(c.lines)) << c.latitude << " " << c.koch << c.regio;
    }
}

// The line the reports write under the birth data names the house system that a
// high latitude set aside; none where the chosen system was used or no houses
// were computed.
TEST(HouseSystems, ReportSaysWhenEqualHousesReplaceTheChosenSystem) {
    const struct {
        double latitude;
        bool time_known;
        const char* option;  // the selected house system
        const char* line;    // the line written, or "" for none
    } cases[] = {
        {68.97, true, "Option1", "Выше 62° северной широты вместо системы «Плацидус» рассчитаны равные дома от Середины неба."},
        {62.01, true, "Option2", "Выше 62° северной широты вместо системы «Кох» рассчитаны равные дома от Середины неба."},
        {65, true, "Option10", "Выше 62° северной широты вместо системы «Региомонтан» рассчитаны равные дома от Середины неба."},
        {62, true, "Option1", ""},
        {-65, true, "Option1", ""},
        {68.97, false, "Option1", ""},
    };
    for (const auto& c : cases) {
        auto run = house_run(c.latitude, c.time_known);
        Formmain& f = run->s.form;
        f.select_option(*static_cast<OptionButton*>(f.find(c.option)));
        note_replaced_house_system(run->s);
        EXPECT_EQ(run->s.natal.house_system_note, c.line) << c.latitude << " " << c.option;
    }
}

TEST(HouseSystems, NatalStepSetsCuspsAnglesAndTheRamc) {
    auto run = house_run(55.75);
    run->folder.write("firdar.txt", "old");
    run->folder.write("jrebii.txt", "old");
    committed_run(run->s, [&] { natal_house_cusps(run->s); });
    const auto doma = run->lines("doma.txt");
    Session& s = run->s;

    EXPECT_FALSE(run->folder.exists("firdar.txt"));
    EXPECT_FALSE(run->folder.exists("jrebii.txt"));
    EXPECT_DOUBLE_EQ(s.sidereal_longitudes[11], 123.25);  // Chiron parked
    for (int i = 1; i <= 12; ++i) EXPECT_DOUBLE_EQ(s.natal_cusps[i], s.house_work[i]);
    EXPECT_DOUBLE_EQ(s.natal_cusps[13], s.natal_cusps[1]);
    EXPECT_DOUBLE_EQ(s.natal_positions[0], s.natal_cusps[1]);
    EXPECT_DOUBLE_EQ(s.natal_positions[18], s.natal_cusps[10]);
    EXPECT_NEAR(s.natal.mc_from_ramc[10], s.chart_state[kRamc].num(), 1e-9);

    // doma.txt: the cusps rounded to 4 decimals with a decimal point.
    ASSERT_EQ(doma.size(), 12u);
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(doma[i - 1], num::data_form(num::round_half_even(s.natal_cusps[i], 4)));

    // The houses belong to the birth moment: the MC's right ascension follows the
    // sidereal time of that moment, not of the local date and hour.
    double ascmc[10]{}, cusps[13]{};
    swe_houses_armc(s.natal.mc_from_ramc[10], 55.75, s.ecliptic_obliquity, 'P', cusps, ascmc);
    EXPECT_LT(circle_gap(ascmc[1], s.natal_cusps[10]), 1e-3);
    double ut_cusps[13]{}, ut_ascmc[10]{};
    swe_houses(s.natal.birth_ut_julian_day, 55.75, 37.6, 'P', ut_cusps, ut_ascmc);
    EXPECT_LT(circle_gap(ut_ascmc[1], s.natal_cusps[10]), 0.1);
}

TEST(HouseSystems, KochAndRegiomontanusReplaceThePlacidusCusps) {
    for (const bool koch : {true, false}) {
        auto run = house_run(48.85);
        run->s.form.Option2.value = koch;
        run->s.form.Option10.value = !koch;
        committed_run(run->s, [&] { natal_house_cusps(run->s); });
        Session& s = run->s;
        double cusps[13]{}, ascmc[10]{};
        swe_houses_armc(s.chart_state[kRamc].num(), 48.85, s.ecliptic_obliquity, koch ? 'K' : 'R', cusps, ascmc);
        // Regiomontanus keeps the angles of the Placidus step, whose iteration
        // settles the Ascendant to a few thousandths of a degree.
        for (int i = 1; i <= 12; ++i) EXPECT_LT(circle_gap(s.natal_cusps[i], cusps[i]), 0.01) << koch << " " << i;
        EXPECT_DOUBLE_EQ(s.natal_positions[0], s.natal_cusps[1]);
        EXPECT_DOUBLE_EQ(s.natal_positions[18], s.house_work[10]);
    }
}

TEST(HouseSystems, UntimedChartFarNorthGetsEqualHousesFromTheClearedMc) {
    auto run = house_run(63, false);
    run->folder.write("doma.txt", "1\r\n");
    committed_run(run->s, [&] { natal_house_cusps(run->s); });
    const double expected[13] = {0, 90, 120, 150, 180, 210, 240, 270, 300, 330, 0, 30, 60};
    for (int i = 1; i <= 12; ++i) EXPECT_DOUBLE_EQ(run->s.natal_cusps[i], expected[i]) << i;
    const auto doma = run->lines("doma.txt");
    ASSERT_EQ(doma.size(), 12u) << "the old file is replaced, not appended to";
    EXPECT_EQ(doma[0], "90");
    EXPECT_EQ(run->s.natal.mc_from_ramc[10], 0);
}

TEST(HouseSystems, UntimedChartComputesNoHousesAndLeavesNoneOfAnEarlierChart) {
    auto run = house_run(50, false);
    run->folder.write("doma.txt", "1\r\n");
    run->folder.write("jrebii.txt", "old");
    committed_run(run->s, [&] { natal_house_cusps(run->s); });
    run->s.report_files.close_all();
    EXPECT_FALSE(run->folder.exists("doma.txt"));
    EXPECT_FALSE(run->folder.exists("jrebii.txt"));
    EXPECT_EQ(run->s.natal_cusps[1], 0);
}

TEST(HouseSystems, PlaceDefaultsReplaceZeroCoordinatesAndTakeTheZoneBox) {
    auto run = make_natal_session();
    Session& s = run->s;
    s.natal.birth_longitude = 0;
    s.mainwin.birth_latitude = 0;
    s.zone_offset_with_dst = 4.5;
    s.form.l_8.text = "3";
    house_place_defaults(s);
    EXPECT_DOUBLE_EQ(s.natal.birth_longitude, 0.1);
    EXPECT_DOUBLE_EQ(s.mainwin.birth_latitude, 0.1);
    EXPECT_DOUBLE_EQ(s.zone_offset_with_dst, 3);
    s.natal.birth_longitude = -0.5;
    house_place_defaults(s);
    EXPECT_DOUBLE_EQ(s.natal.birth_longitude, -0.5);
}

}  // namespace
