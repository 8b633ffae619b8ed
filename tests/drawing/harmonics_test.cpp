#include <gtest/gtest.h>

#include "drawing/harmonics.h"

namespace {

struct HarmonicCase {
    double l1, l2;
    double strength;
    int numerator, harmonic;
};

TEST(AspectByHarmonic, FindsTheFirstFittingHarmonic) {
    const HarmonicCase cases[] = {
        {10, 10, 100, 1, 1},   // exact conjunction
        {10, 16, 50, 1, 1},    // half the conjunction orb
        {0, 11.99, 0, 1, 1},   // still a conjunction, strength rounds to 0
        {0, 12, 100, 1, 30},   // no conjunction at 12: harmonic 30 exactly
        {0, 90, 100, 1, 4},    // square
        {0, 92, 33, 1, 4},     // 100 * 1 / 3
        {0, 150, 100, 5, 12},  // quincunx: s = 1..4 do not fit
        {0, 180, 100, 1, 2},   // opposition
        {0, 175, 17, 1, 2},    // 100 * 1 / 6
        {0, 60, 100, 1, 6},    // sextile
        {359, 1, 83, 1, 1},    // across 0 Aries
        {200, 20, 100, 1, 2},  // the difference folds to 180
        {0, 120, 100, 1, 3},   // trine
        {0, 144, 100, 2, 5},   // bi-quintile
        {0, 135, 100, 3, 8},   // sesquiquadrate
    };
    for (const auto& c : cases) {
        AspectEntry e = aspect_by_harmonic(c.l1, c.l2);
        EXPECT_EQ(e.strength, c.strength) << c.l1 << " " << c.l2;
        EXPECT_EQ(e.numerator, c.numerator) << c.l1 << " " << c.l2;
        EXPECT_EQ(e.harmonic, c.harmonic) << c.l1 << " " << c.l2;
    }
}

TEST(AspectByHarmonic, SixtyTwoAndAHalfLeavesTheSextile) {
    AspectEntry e = aspect_by_harmonic(0, 62.5);
    EXPECT_NE(e.harmonic, 6);
    EXPECT_GT(e.numerator, 1);
}

TEST(AspectByHarmonic, EverySeparationGetsAnAspectWithinThirtyHarmonics) {
    for (double d = 12; d <= 180; d += 0.05) {
        AspectEntry e = aspect_by_harmonic(0, d);
        ASSERT_GE(e.harmonic, 2) << d;
        ASSERT_LE(e.harmonic, 30) << d;
        ASSERT_GE(e.strength, 0) << d;
        ASSERT_LE(e.strength, 100) << d;
    }
}

TEST(ChartAspects, OneChartFillsPairsAboveTheDiagonalWithTheAscendantFromTheCusps) {
    ViewerState v;
    v.viewer_chart_parameters[1] = 100;             // Ascendant
    v.viewer_bodies[0][0] = 5;                      // stale, replaced by the Ascendant
    v.viewer_bodies[1][0] = 100;                    // Sun on the Ascendant
    v.viewer_bodies[2][0] = 190;                    // Moon square the Ascendant
    v.aspect_matrix[2][1] = AspectEntry{77, 7, 7};  // below the diagonal: left alone
    chart_aspects_by_harmonic(v, 16);
    EXPECT_EQ(v.viewer_bodies[0][0], 100);
    EXPECT_EQ(v.aspect_matrix[0][1].strength, 100);
    EXPECT_EQ(v.aspect_matrix[0][1].harmonic, 1);
    EXPECT_EQ(v.aspect_matrix[0][2].harmonic, 4);
    EXPECT_EQ(v.aspect_matrix[1][2].harmonic, 4);
    EXPECT_EQ(v.aspect_matrix[2][1].strength, 77);
}

TEST(ChartAspects, TwoChartsCompareEveryPairIncludingABodyWithItself) {
    ViewerState v;
    v.first_chart_bodies[3][0] = 40;  // Mercury of chart 1
    v.viewer_bodies[3][0] = 220;      // Mercury of chart 2
    v.first_chart_bodies[16][0] = 10;
    v.viewer_bodies[16][0] = 10;
    v.viewer_chart_parameters[1] = 70;
    synastry_aspects_by_harmonic(v, 16);
    EXPECT_EQ(v.aspect_matrix[3][3].harmonic, 2);
    EXPECT_EQ(v.aspect_matrix[3][3].strength, 100);
    EXPECT_EQ(v.aspect_matrix[16][16].harmonic, 1);
    // Record 0 of the second chart is its Ascendant: 70 against chart 1's Mercury at 40.
    EXPECT_EQ(v.viewer_bodies[0][0], 70);
    EXPECT_EQ(v.aspect_matrix[3][0].harmonic, 12);
}

}  // namespace
