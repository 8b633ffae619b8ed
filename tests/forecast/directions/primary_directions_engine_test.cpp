// The primary directions engine: the arc windows of the birth-minute check, the
// cusp scan's arc, and the meetings of the forecast cusp pass.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chart/points.h"
#include "common/numbers.h"
#include "core/session.h"
#include "forecast/directions/direction_engine_fixture.h"
#include "forecast/directions/primary_directions.h"

namespace {

using Lines = std::vector<std::string>;

TEST(DirectionEngineBounds, ArcWindowsOfTheBirthMinuteCheck) {
    struct Case {
        const char* list;
        bool (*keeps)(double arc, double age);
        double arc, age;
        bool kept;
    };
    using namespace directions;
    const std::vector<Case> cases = {
        {"Moon", moon_list_keeps, 0, 40, false},  // exact at birth
        {"Moon", moon_list_keeps, 0.0001, 40, true},
        {"Moon", moon_list_keeps, 39.9999, 40, true},
        {"Moon", moon_list_keeps, 40, 40, false},  // exact at the age reached: not yet lived
        {"Moon", moon_list_keeps, 86.9999, 90, true},
        {"Moon", moon_list_keeps, 87, 90, false},
        {"Moon/MC/Fortune", moon_mc_fortune_list_keeps, 0, 40, true},
        {"Moon/MC/Fortune", moon_mc_fortune_list_keeps, 40, 40, false},
        {"Moon/MC/Fortune", moon_mc_fortune_list_keeps, 86.9999, 90, true},
        {"Moon/MC/Fortune", moon_mc_fortune_list_keeps, 87, 90, false},
        {"Ascendant", ascendant_list_keeps, 15, 40, false},
        {"Ascendant", ascendant_list_keeps, 15.0001, 40, true},
        {"Ascendant", ascendant_list_keeps, 40, 40, false},
        {"Ascendant", ascendant_list_keeps, 85.9999, 90, true},
        {"Ascendant", ascendant_list_keeps, 86, 90, false},
        {"cusp scan", cusp_scan_keeps, 14, 40, false},
        {"cusp scan", cusp_scan_keeps, 14.0001, 40, true},
        {"cusp scan", cusp_scan_keeps, 40, 40, true},  // the one list that keeps the age itself
        {"cusp scan", cusp_scan_keeps, 40.0001, 40, false},
        {"cusp scan", cusp_scan_keeps, 86.9999, 90, true},
        {"cusp scan", cusp_scan_keeps, 87, 90, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.keeps(c.arc, c.age), c.kept) << c.list << " arc " << c.arc << " age " << c.age;
}

TEST(DirectionEngineBounds, CuspScanArcMovesTheMoonByAThirtiethOfTheArcExceptOnTheAngles) {
    struct Case {
        int point, cusp;
        double ra, oa, cusp_oa, arc;
    };
    const std::vector<Case> cases = {
        {kSun, 1, 95, 100, 130, 30},   // oblique ascension to oblique ascension
        {kSun, 10, 95, 100, 130, 35},  // the angles take the right ascension
        {kSun, 4, 95, 100, 130, 35},
        {kMoon, 1, 95, 100, 130, 29},   // 100 + 30/30 against 130
        {kMoon, 7, 95, 130, 100, 31},   // 130 + 30/30 against 100
        {kMoon, 10, 95, 100, 130, 35},  // no thirtieth on the angles
        {kMercury, 2, 95, 100, 130, 30},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(directions::cusp_scan_arc(c.point, c.cusp, c.ra, c.oa, c.cusp_oa), c.arc, 1e-12)
            << "point " << c.point << " cusp " << c.cusp;
}

TEST(DirectionEngineBounds, ForecastCuspPassMeetings) {
    struct Case {
        int planet;
        double distance;
        bool time_known;
        double shown;
        bool hit;
    };
    const std::vector<Case> cases = {
        {kSun, 1.996, true, 1.996, true},  // the Sun's distance is not rounded
        {kSun, 2.0, true, 2.0, false},
        {kMoon, 1.996, true, 2.0, false},  // rounds to 2.00
        {kMoon, 1.99, true, 1.99, true},
        {kMoon, 1.5, false, 1.5, false},  // the Moon needs the birth time
        {kVenus, 1.996, true, 2.0, false},
        {kVenus, 1.9, true, 1.9, true},  // Venus has the wide orb too
        {kMercury, 1.004, true, 1.0, false},
        {kMercury, 0.99, true, 0.99, true},
        {kMars, 1.5, true, 1.5, false},
        {kNeptune, 0.4, false, 0.4, true},
    };
    for (const Case& c : cases) {
        const directions::CuspPassMeeting m = directions::cusp_pass_meeting(c.planet, c.distance, c.time_known);
        EXPECT_DOUBLE_EQ(m.separation, c.shown) << "planet " << c.planet << " at " << c.distance;
        EXPECT_EQ(m.hit, c.hit) << "planet " << c.planet << " at " << c.distance;
    }
}

TEST_F(DirectionEngine, ForecastCuspPassWritesTheMeetingsWithTheirSeparation) {
    s.natal_cusps[1] = 100 + arc() + 1.996;  // the Sun: a meeting
    s.natal_cusps[2] = 200 + arc() + 1.996;  // Venus: 2.00 once rounded, none
    s.natal_cusps[3] = 200 + arc() - 1.9;    // Venus: a meeting
    primary_directions_engine(s);
    EXPECT_NEAR(s.forecast.directions.directed_right_ascensions[kSun], 100 + arc(), 1e-9);
    const Lines headings = lines("statist_solar.txt");
    ASSERT_EQ(headings.size(), 2u);
    EXPECT_EQ(headings[0], "  ДИРЕКЦИОННОЕ COЛНЦЕ В СОЕДИНЕНИИ С КУСПИДОМ I-го ДОМА ");
    EXPECT_EQ(headings[1], " ДИРЕКЦИОННAЯ Венера В СОЕДИНЕНИИ С КУСПИДОМ III-го ДОМА ");
    // The Sun's distance is shown rounded as the others are; Venus on cusp III
    // goes to statist_solar.txt only.
    const DirectionsState& d = s.forecast.directions;
    const double sun = directions::folded_separation(d.directed_right_ascensions[kSun], d.cusp_oblique_ascensions[1]);
    EXPECT_NEAR(sun, 1.996, 1e-9);
    EXPECT_EQ(s.form.Label71.caption, headings[0] + "2");
}

// The fourth cusp stands opposite the RAMC, within 0..360 on both sides of 180.
TEST_F(DirectionEngine, FourthCuspOppositeTheRamcOnBothSidesOf180) {
    for (double ramc : {180.5, 179.5}) {
        s.natal.mc_from_ramc[10] = ramc;
        primary_directions_engine(s);
        EXPECT_DOUBLE_EQ(s.forecast.directions.cusp_oblique_ascensions[10], ramc);
        EXPECT_DOUBLE_EQ(s.forecast.directions.cusp_oblique_ascensions[4], ramc < 180 ? ramc + 180 : ramc - 180) << ramc;
    }
}

}  // namespace
