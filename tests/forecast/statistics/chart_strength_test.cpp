// Chart strength of the forecast by days: the day's transit chart weighed by
// Jupiter to Proserpina, its findings and the solar statuses it rebuilds.
#include <gtest/gtest.h>

#include "forecast/statistics/chart_strength.h"
#include "forecast/statistics/solar_stats_fixture.h"
#include "natal/cosmogram/cosmogram.h"

namespace {

// Runs the day's strength pass over hand-placed transit positions and compares the totals, counts,
// dominance codes and solar statuses it leaves in the session. The pass reads both transit and
// solar positions. Totals and statuses are built anew on each call, while the yang and yin counts
// add up over calls, so a case that needs a clean start resets the forecast state itself.
class ChartStrength : public SolarStatsTest {
protected:
    // EXPECT rather than ASSERT, as a fatal assertion cannot be used in a constructor; a failed
    // read is reported and the test body still runs.
    ChartStrength() { EXPECT_TRUE(read_cosmic_status_table(s)); }

    // Jupiter to Proserpina in Aries at 10, the south node in Libra.
    void outer_bodies_in_aries() {
        for (int b = 6; b <= 16; ++b) s.transit_positions[b] = 10;
        // Must follow the loop, which also puts body 13 at 10.
        s.transit_positions[13] = 190;
    }
};

// Fire holds 8.1 and air, from the south node alone, 0.5. Water is what these leave of 11.1,
// before empty earth is raised to 0.1. Bodies 1 to 5 move round the circle without changing a
// total.
TEST_F(ChartStrength, OnlyJupiterToProserpinaAreWeighedAndComplementsComeFrom11point1) {
    outer_bodies_in_aries();
    for (double inner : {0.0, 100.0, 200.0, 300.0}) {
        for (int b = 1; b <= 5; ++b) s.transit_positions[b] = inner + 7 * b;
        chart_strength_and_element_emphasis(s);
        EXPECT_DOUBLE_EQ(f.transit_fire_total, 8.1) << inner;
        EXPECT_DOUBLE_EQ(f.transit_air_total, 0.5) << inner;
        EXPECT_EQ(f.transit_earth_total, 0.1) << inner;
        EXPECT_DOUBLE_EQ(f.transit_water_total, 2.5) << "11.1 less 8.6: " << inner;
        EXPECT_DOUBLE_EQ(f.transit_cardinal_total, 8.6) << inner;
        EXPECT_EQ(f.transit_fixed_total, 0.01) << inner;
        EXPECT_DOUBLE_EQ(f.transit_mutable_total, 2.5) << inner;
        // Also a remainder: 11.1 less the 8.1 standing in Aries.
        EXPECT_DOUBLE_EQ(f.transit_northern_total, 3) << inner;
        EXPECT_DOUBLE_EQ(f.transit_western_total, 3) << inner;
    }
}

TEST_F(ChartStrength, NoWeighedBodyInTheEasternHalf) {
    for (int b = 6; b <= 16; ++b) s.transit_positions[b] = 150;
    chart_strength_and_element_emphasis(s);
    EXPECT_EQ(f.transit_eastern_total, 0.1);
    // Here the empty half is raised to 0.1 before the subtraction: 11.1 less 0.1.
    EXPECT_DOUBLE_EQ(f.transit_western_total, 11.0);
    EXPECT_EQ(f.transit_quadrant_total_1, 0.1);
    EXPECT_EQ(f.transit_zone_total_3, 0.1);
}

TEST_F(ChartStrength, FindingsAddToTheCountsAndSetTheDominanceCodes) {
    outer_bodies_in_aries();
    // Starting from 3 shows that each code is really overwritten with 1.
    s.natal.dominant_element_code = s.natal.dominant_cross_code = s.natal.dominant_zone_code = 3;
    chart_strength_and_element_emphasis(s);
    // Yang: elements, cardinal cross, zone 1, odd quadrants, eastern half; yin:
    // the half below 180. No balanced finding: 0.1.
    EXPECT_EQ(f.transit_yang_count, 5);
    EXPECT_EQ(f.transit_yin_count, 1);
    EXPECT_EQ(f.transit_balanced_count, 0.1);
    EXPECT_EQ(s.natal.dominant_element_code, 1);
    EXPECT_EQ(s.natal.dominant_cross_code, 1);
    EXPECT_EQ(s.natal.dominant_zone_code, 1);

    chart_strength_and_element_emphasis(s);
    EXPECT_EQ(f.transit_yang_count, 10);
    EXPECT_EQ(f.transit_yin_count, 2);
    // The 0.1 stands for no finding and does not add up over calls.
    EXPECT_EQ(f.transit_balanced_count, 0.1);
}

TEST_F(ChartStrength, StatusesAreRebuiltFromTheTablesOfTheDaysSigns) {
    outer_bodies_in_aries();
    // 1000 is far above what the rules yield, so any leftover of the old status would show.
    for (int b = 1; b <= 16; ++b) {
        f.solar_cosmic_status[b] = 1000;
        f.solar_karmic_status[b] = 1000;
    }
    chart_strength_and_element_emphasis(s);
    for (int b = 1; b <= 16; ++b) {
        const int sign = static_cast<int>(s.transit_positions[b] / 30) + 1;
        EXPECT_EQ(f.solar_cosmic_status[b], s.natal.cosmic_status_table[sign][b]) << b;
        EXPECT_LT(f.solar_karmic_status[b], 100) << b;
    }
}

TEST_F(ChartStrength, TheSolarMembersTakeTheirNodeRulesFromTheSolarChart) {
    outer_bodies_in_aries();  // the cardinal cross dominates the day
    // Taurus and Scorpio, both fixed; the later 10 and 190 are cardinal but stay in the same
    // thirds of the circle, so only the cross rule differs.
    s.solar_positions[12] = 40;
    s.solar_positions[13] = 220;
    chart_strength_and_element_emphasis(s);
    const PointArray fixed_nodes = f.solar_karmic_status;

    // Clears what the first call left, so the difference is the node rule alone.
    s.forecast = ForecastState{};
    s.solar_positions[12] = 10;
    s.solar_positions[13] = 190;
    chart_strength_and_element_emphasis(s);
    EXPECT_EQ(f.solar_karmic_status[12] - fixed_nodes[12], 1);
    EXPECT_EQ(f.solar_karmic_status[13] - fixed_nodes[13], 1);
}

TEST_F(ChartStrength, ContactsWithTheTransitPointsAcrossAries) {
    outer_bodies_in_aries();
    s.transit_positions[12] = 181;
    s.transit_positions[13] = 1;  // the south node
    s.transit_positions[14] = 250;
    s.transit_positions[15] = 130;
    // The plain difference of longitudes is 358, so the contact is found only by measuring round
    // the circle.
    s.transit_positions[5] = 359;  // Mars 2 degrees before the south node
    s.transit_positions[1] = 131;  // the Sun on Lilith
    s.transit_positions[2] = 60;
    s.transit_positions[3] = 70;
    s.transit_positions[4] = 80;
    chart_strength_and_element_emphasis(s);
    EXPECT_EQ(f.solar_aphetic_status[5], -3);
    EXPECT_EQ(f.solar_aphetic_status[1], -3);
    // The Moon at 60 is the control: its nearest point, the south node, is 59 degrees away.
    EXPECT_EQ(f.solar_aphetic_status[2], 0);
}

}  // namespace
