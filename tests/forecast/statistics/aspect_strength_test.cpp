// The harmonic scan shared by the three aspect-strength stages, and what one pair
// adds in each of them.
#include <gtest/gtest.h>

#include <cmath>

#include "forecast/statistics/aspect_strength.h"
#include "forecast/statistics/solar_stats_fixture.h"

namespace {

// --- The scan -------------------------------------------------------------------------

TEST(HarmonicScan, FindsTheAdmittedHarmonicsWithinTheirOrbs) {
    struct Case {
        double d;
        OrbRule rule;
        int k, n;
        double angle, orb, closeness;
        AspectSide side;
    };
    const Case cases[] = {
        {182, OrbRule::SolarChart, 1, 2, 180, 4, 0.5, AspectSide::Wide},
        {90.8, OrbRule::SolarChartAscendant, 1, 4, 90, 1, 0.2, AspectSide::Wide},
        {20.3, OrbRule::TransitChart, 1, 18, 20, 12.0 / 18, 0.55, AspectSide::Wide},
        {120, OrbRule::TransitChart, 1, 3, 120, 4, 1, AspectSide::Narrow},
        {91, OrbRule::NatalTransit, 1, 4, 90, 3, 2.0 / 3, AspectSide::Wide},
        {46, OrbRule::TransitChart, 1, 8, 45, 1.5, 1 - 1 / 1.5, AspectSide::Wide},
        {46, OrbRule::SolarChart, 1, 8, 45, 2, 0.5, AspectSide::Wide},
        {134, OrbRule::NatalTransit, 3, 8, 135, 2, 0.5, AspectSide::Narrow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        const HarmonicHits hits = scan_harmonics(c.d, c.rule);
        bool found = false;
        for (int h = 0; h < hits.count; ++h) {
            const HarmonicHit& x = hits.hit[h];
            if (x.multiplier != c.k) continue;
            found = true;
            EXPECT_EQ(x.harmonic, c.n);
            EXPECT_EQ(x.angle, c.angle);
            EXPECT_DOUBLE_EQ(x.orb, c.orb);
            EXPECT_NEAR(x.closeness, c.closeness, 1e-12);
            EXPECT_EQ(x.side, c.side);
        }
        EXPECT_TRUE(found);
    }
}

TEST(HarmonicScan, SkipsHarmonicsSevenElevenAndAboveTwelveButEighteen) {
    // 18.5 gives n = 19 with k = 1 and 39 with k = 2: nothing.
    EXPECT_EQ(scan_harmonics(18.5, OrbRule::TransitChart).count, 0);
    // 18 exactly: n = 20 (an 18-degree aspect) is not admitted.
    const HarmonicHits at18 = scan_harmonics(18, OrbRule::SolarChart);
    for (int h = 0; h < at18.count; ++h) EXPECT_NE(at18.hit[h].harmonic, 20);
    // 51.43 is a seventh of the circle: n = 7 is skipped for every k.
    const HarmonicHits seventh = scan_harmonics(360.0 / 7, OrbRule::TransitChart);
    for (int h = 0; h < seventh.count; ++h) EXPECT_NE(seventh.hit[h].harmonic, 7);
    // An exact trine is also found again as 240 with k = 2 (n = 3): the bands add
    // it once because their rows name their multiplier.
    const HarmonicHits trine = scan_harmonics(120, OrbRule::TransitChart);
    EXPECT_GE(trine.count, 2);
}

TEST(HarmonicScan, OrbsOfTheThreePairings) {
    EXPECT_EQ(aspect_orb(OrbRule::SolarChart, 45, 8), 2);
    EXPECT_EQ(aspect_orb(OrbRule::TransitChart, 45, 8), 1.5);
    EXPECT_EQ(aspect_orb(OrbRule::NatalTransit, 180, 2), 6);
    EXPECT_EQ(aspect_orb(OrbRule::SolarChart, 180, 2), 4);
    EXPECT_EQ(aspect_orb(OrbRule::SolarChartAscendant, 120, 3), 1);
    EXPECT_EQ(aspect_orb(OrbRule::NatalTransit, 150, 12), 2);
    EXPECT_EQ(aspect_orb(OrbRule::TransitChart, 150, 12), 1);
}

// --- Solar chart pairs ---------------------------------------------------------------------

class SolarPairTest : public SolarStatsTest {};

TEST_F(SolarPairTest, FarSideOppositionWithinTheUnfoldedBand) {
    // 182 degrees stays unfolded: the far side of 180 with s = 0.5.
    solar_pair_strengths(s, 1, 5, 182);
    EXPECT_DOUBLE_EQ(f.solar_major_tense_strength[1], 2.5);
    EXPECT_DOUBLE_EQ(f.solar_major_tense_strength[5], 2.5);
    EXPECT_DOUBLE_EQ(f.solar_tense_strength_plain[1], 0.5);
    EXPECT_DOUBLE_EQ(f.solar_tense_strength_plain[5], 0.5);
    // With a node the weight is 4 and the plain strength stays.
    solar_pair_strengths(s, 2, 12, 182);
    EXPECT_DOUBLE_EQ(f.solar_major_tense_strength[12], 2);
    EXPECT_DOUBLE_EQ(f.solar_tense_strength_plain[12], 0);
}

TEST_F(SolarPairTest, AscendantSquareUsesOrbOne) {
    solar_pair_strengths(s, 0, 3, 90.8);
    EXPECT_NEAR(f.solar_major_tense_strength[0], 0.8, 1e-12);
    EXPECT_NEAR(f.solar_major_tense_strength[3], 0.8, 1e-12);
    EXPECT_NEAR(f.solar_tense_strength_plain[0], 0.2, 1e-12);
    solar_pair_strengths(s, 0, 4, 91.2);
    EXPECT_EQ(f.solar_major_tense_strength[4], 0);
}

TEST_F(SolarPairTest, TrineToLilithAfflictsOnTheFarSide) {
    solar_pair_strengths(s, 1, 15, 122);
    EXPECT_DOUBLE_EQ(f.solar_major_tense_strength[1], 2);
    EXPECT_DOUBLE_EQ(f.solar_major_tense_strength[15], 2.5);
    EXPECT_DOUBLE_EQ(f.solar_conjunction_strength[1], 0.5);
    EXPECT_DOUBLE_EQ(f.solar_conjunction_strength[15], 0.5);
    EXPECT_EQ(f.solar_major_harmonious_strength[1], 0);
}

TEST_F(SolarPairTest, NodeAxisAtExactOppositionAddsNothing) {
    solar_pair_strengths(s, 12, 13, 180);
    EXPECT_EQ(f.solar_major_tense_strength[12], 0);
    EXPECT_EQ(f.solar_major_tense_strength[13], 0);
    // Any other pair at exactly 180 is a near-side opposition, weight 4.
    solar_pair_strengths(s, 2, 7, 180);
    EXPECT_DOUBLE_EQ(f.solar_major_tense_strength[2], 4);
}

TEST_F(SolarPairTest, ConjunctionsFollowTheNatalVerdictOfThePartner) {
    s.planet_state[6] = "DOB";
    s.planet_state[7] = "POR";
    solar_pair_strengths(s, 1, 6, 0.5);
    solar_pair_strengths(s, 2, 7, 2);
    EXPECT_DOUBLE_EQ(f.solar_major_harmonious_strength[1], 2);
    EXPECT_DOUBLE_EQ(f.solar_major_tense_strength[2], 0.5);
    // Only the lower point gains.
    EXPECT_EQ(f.solar_major_harmonious_strength[6], 0);
    // Chiron and Selena support, the nodes and Lilith afflict within 3 degrees.
    solar_pair_strengths(s, 3, 11, 2.5);
    solar_pair_strengths(s, 4, 15, 2.5);
    EXPECT_DOUBLE_EQ(f.solar_major_harmonious_strength[3], 0.4);
    EXPECT_DOUBLE_EQ(f.solar_major_tense_strength[4], 0.4);
    // From Chiron on the orb is 2; at the same longitude nothing is added.
    solar_pair_strengths(s, 11, 14, 2.5);
    solar_pair_strengths(s, 5, 14, 0);
    EXPECT_EQ(f.solar_major_harmonious_strength[11], 0);
    EXPECT_EQ(f.solar_major_harmonious_strength[5], 0);
}

// --- Transit chart pairs --------------------------------------------------------------------

class TransitPairTest : public SolarStatsTest {};

TEST_F(TransitPairTest, ConjunctionsMoveApheticStatusAndAddStrengthToTheLowerPoint) {
    transit_pair_strengths(s, 1, 6, 0.5);  // Sun and Jupiter
    EXPECT_DOUBLE_EQ(f.transit_major_harmonious_strength[1], 2);
    EXPECT_DOUBLE_EQ(f.solar_aphetic_status[1], 2);
    EXPECT_EQ(f.transit_major_harmonious_strength[6], 0);
    EXPECT_EQ(f.solar_aphetic_status[6], 0);

    transit_pair_strengths(s, 5, 6, 1);  // Mars and Jupiter
    EXPECT_DOUBLE_EQ(f.solar_aphetic_status[6], -2);
    EXPECT_DOUBLE_EQ(f.solar_aphetic_status[5], 2);
    EXPECT_DOUBLE_EQ(f.transit_major_harmonious_strength[5], 1);

    transit_pair_strengths(s, 1, 5, 1);  // Sun and Mars: Mars is the higher index
    EXPECT_DOUBLE_EQ(f.solar_aphetic_status[1], 2);

    transit_pair_strengths(s, 2, 4, 0);  // same longitude: the move, no strength
    EXPECT_DOUBLE_EQ(f.solar_aphetic_status[2], 2);
    EXPECT_EQ(f.transit_major_harmonious_strength[2], 0);

    transit_pair_strengths(s, 3, 13, 1);  // south node within 2: tense, and within 3: harmonious only to 10
    EXPECT_DOUBLE_EQ(f.transit_major_tense_strength[3], 1);
    EXPECT_EQ(f.transit_major_harmonious_strength[3], 0);
}

TEST_F(TransitPairTest, BandsByPartner) {
    struct Case {
        int i, j;
        double d;
        double at_i, at_j;
        int array;  // 0 major harmonious, 1 major tense, 2 minor tense
    };
    const Case cases[] = {
        {2, 6, 120, 4, 4, 0},          // exact trine, narrow side
        {2, 6, 121, 3.375, 3.375, 0},  // wide side, c = 0.75
        {11, 15, 121, 0, 0, 0},        // wide trine with a partner 11..15: nothing
        {2, 16, 119.75, 0.9375, 2.8125, 0},
        {1, 8, 20.3, 0.55, 0.55, 2},
        {10, 11, 5, 0, 0, 0},  // neither conjunction nor aspect
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        Session fresh{platform, folder.path()};
        transit_pair_strengths(fresh, c.i, c.j, c.d);
        const SolarStatsState& g = fresh.forecast;
        const PointArray& a = c.array == 0   ? g.transit_major_harmonious_strength
                              : c.array == 1 ? g.transit_major_tense_strength
                                             : g.transit_minor_tense_strength;
        EXPECT_NEAR(a[c.i], c.at_i, 1e-12);
        EXPECT_NEAR(a[c.j], c.at_j, 1e-12);
    }
}

// --- Transits to the birth chart -------------------------------------------------------------

class NatalTransitPairTest : public SolarStatsTest {};

TEST_F(NatalTransitPairTest, ConjunctionsFollowTheTransitStates) {
    f.transit_planet_state[1] = "DOB";
    f.transit_planet_state[6] = "POR";
    natal_transit_pair_strengths(s, 1, 6, 0.5);
    EXPECT_DOUBLE_EQ(f.transit_to_natal_major_harmonious[6], 2);
    EXPECT_DOUBLE_EQ(f.transit_to_natal_major_tense[1], 2);

    f.transit_planet_state[2] = "DOB";
    f.transit_planet_state[12] = "POR";
    natal_transit_pair_strengths(s, 2, 12, 1);
    EXPECT_DOUBLE_EQ(f.transit_to_natal_major_harmonious[12], 1);
    EXPECT_DOUBLE_EQ(f.transit_to_natal_major_tense[2], 2);

    // The same point on its own place, and a point 1.5 off from index 12 on.
    natal_transit_pair_strengths(s, 3, 3, 0.5);
    natal_transit_pair_strengths(s, 13, 4, 1.5);
    EXPECT_EQ(f.transit_to_natal_major_tense[3], 0);
    EXPECT_EQ(f.transit_to_natal_major_harmonious[3], 0);
    EXPECT_EQ(f.transit_to_natal_major_tense[13], 0);
    EXPECT_EQ(f.transit_to_natal_major_tense[4], 0);
}

TEST_F(NatalTransitPairTest, BandsWithPointsAtTheNatalPoint) {
    natal_transit_pair_strengths(s, 5, 7, 180);
    EXPECT_DOUBLE_EQ(f.transit_to_natal_major_tense[5], 6);
    EXPECT_DOUBLE_EQ(f.transit_to_natal_major_tense[7], 6);
    EXPECT_DOUBLE_EQ(f.transit_tense_points[5], 4);
    EXPECT_EQ(f.transit_tense_points[7], 0);

    // Wide square: the natal point gets a fixed 4, the transit point 4 c.
    natal_transit_pair_strengths(s, 1, 2, 91);
    EXPECT_DOUBLE_EQ(f.transit_to_natal_major_tense[1], 4);
    EXPECT_NEAR(f.transit_to_natal_major_tense[2], 8.0 / 3, 1e-12);
    EXPECT_NEAR(f.transit_tense_points[1], 2, 1e-12);

    // Wide trine: harmonious point fixed 1, strengths 5 c each.
    natal_transit_pair_strengths(s, 3, 4, 122);
    EXPECT_DOUBLE_EQ(f.transit_harmonious_points[3], 1);
    EXPECT_DOUBLE_EQ(f.transit_to_natal_major_harmonious[3], 2.5);
    EXPECT_DOUBLE_EQ(f.transit_to_natal_major_harmonious[4], 2.5);

    // The same body on both sides: both weights on one element.
    natal_transit_pair_strengths(s, 9, 9, 90);
    EXPECT_DOUBLE_EQ(f.transit_to_natal_major_tense[9], 10);

    // 10 degrees: neither a conjunction nor scanned.
    natal_transit_pair_strengths(s, 10, 11, 10);
    EXPECT_EQ(f.transit_to_natal_major_tense[10] + f.transit_to_natal_major_harmonious[10], 0);
}

// --- Whole stages -----------------------------------------------------------------------------

class AspectStageTest : public SolarStatsTest {};

TEST_F(AspectStageTest, VerdictsWriteLTxtAndKeepTheSeparations) {
    for (int p = 0; p <= 16; ++p) s.solar_positions[p] = 10.0 * p;
    s.solar_positions[16] = 186 + s.solar_positions[0];  // 186 from the Ascendant: folded to 174
    s.work_day = 12;
    s.work_month = 5;
    s.work_year = 2010;
    chart_aspect_strength_verdicts(s);
    const auto l = lines("l.txt");
    ASSERT_EQ(l.size(), 137u);
    EXPECT_EQ(l[0], "12,5,2010");
    EXPECT_EQ(f.solar_separation_matrix[0][16], 174);
    EXPECT_EQ(f.solar_separation_matrix[3][5], 20);
    EXPECT_EQ(l[16], "174");  // pair (0, 16) is the 16th
    EXPECT_EQ(s.chart_state[kAspectStrengthsDone].num(), 2);
    double support = 0, affliction = 0;
    for (int p = 0; p <= 16; ++p) {
        EXPECT_DOUBLE_EQ(f.solar_support_sum[p], f.solar_major_harmonious_strength[p] + f.solar_minor_harmonious_strength[p]);
        EXPECT_EQ(f.solar_point_state[p], f.solar_support_sum[p] >= f.solar_affliction_sum[p] ? "DOB" : "POR");
        support += f.solar_support_sum[p];
        affliction += f.solar_affliction_sum[p];
    }
    EXPECT_DOUBLE_EQ(f.solar_support_total, support);
    EXPECT_DOUBLE_EQ(f.solar_affliction_total, affliction);
}

TEST_F(AspectStageTest, VerdictsAfterTheFirstDayOnlyMarkTheRun) {
    s.chart_state[kLaterDayPass] = 1;
    s.solar_positions[1] = 0;
    s.solar_positions[2] = 120;
    chart_aspect_strength_verdicts(s);
    EXPECT_FALSE(folder.exists("l.txt"));
    EXPECT_EQ(f.solar_major_harmonious_strength[1], 0);
    EXPECT_EQ(f.solar_point_state[1], "");
    EXPECT_EQ(s.chart_state[kAspectStrengthsDone].num(), 2);
}

TEST_F(AspectStageTest, TransitListingsWithRoyalStatusAndCopies) {
    // A chart with a single trine (Sun, Moon) and a single square (Mars, Saturn);
    // the rest far apart on a chart of their own (natal = transit).
    for (int p = 1; p <= 16; ++p) s.transit_positions[p] = 0;
    const double spots[17] = {0, 0, 120, 200, 300, 50, 330, 140, 233, 262, 352, 175, 77, 257, 26, 105, 308};
    for (int p = 1; p <= 16; ++p) s.transit_positions[p] = spots[p];
    s.natal_positions = s.transit_positions;
    f.solar_karmic_status[3] = -7;
    f.solar_karmic_status[4] = 6.9;
    transit_chart_aspect_strengths(s);
    natal_transit_aspect_strengths(s);

    const auto st = statist();
    int listing = 0, royal = 0;
    for (const std::string& l : st) {
        if (l.find(" ДОБPЫЙ") != std::string::npos || l.find(" ПОPАЖЕHHЫЙ") != std::string::npos) ++listing;
        if (l.rfind(" ИМЕЕТ КОРОЛЕВСКИЙ СТАТУС в транзите", 0) == 0) {
            ++royal;
            EXPECT_EQ(l, " ИМЕЕТ КОРОЛЕВСКИЙ СТАТУС в транзите      -7 ");
        }
    }
    EXPECT_EQ(listing, 32);
    EXPECT_EQ(royal, 2);  // Mercury in both listings; 6.9 is no royal status
    EXPECT_EQ(st[0], s.planet_names[1] + (f.transit_planet_state[1] == "DOB" ? " ДОБPЫЙ" : " ПОPАЖЕHHЫЙ"));
    for (int p = 1; p <= 16; ++p) {
        EXPECT_TRUE(f.transit_planet_state[p] == "DOB" || f.transit_planet_state[p] == "POR");
        EXPECT_TRUE(f.transit_to_natal_state[p] == "DOB" || f.transit_to_natal_state[p] == "POR");
        EXPECT_TRUE(f.solar_everyday_aspects_plus[p].is_number());
    }
    EXPECT_GT(f.transit_support_sum[1], 0);     // the trine
    EXPECT_GT(f.transit_affliction_sum[5], 0);  // the square
    EXPECT_EQ(s.chart_state[kTransitAfflictionTotal].num(), f.transit_affliction_total);
    EXPECT_EQ(s.chart_state[kTransitToNatalSupportTotal].num(), f.transit_to_natal_support_total);
    EXPECT_EQ(s.chart_state[kTransitToNatalAfflictionTotal].num(), f.transit_to_natal_affliction_total);
}

}  // namespace
