#include <gtest/gtest.h>

#include "drawing/lots.h"

namespace {

struct LotCase {
    double asc, l1, l2;
    double plus, minus;
};

TEST(PlanetPairLots, PlusAndMinusLotsOfThePair) {
    const LotCase cases[] = {
        {350, 10, 30, 10, 330},   // 370 less 360
        {10, 10, 30, 30, 350},    // -10 plus 360
        {300, 0, 60, 360, 240},   // a sum of exactly 360 stays 360
        {60, 0, 60, 120, 0},      // a difference of exactly 0 stays 0
        {100, 10, 350, 80, 120},  // the plain difference 340, not folded to 20
        {45, 123, 123, 45, 45},   // same longitude: both lots are the Ascendant
    };
    for (const auto& c : cases) {
        ViewerState v;
        v.viewer_chart_parameters[1] = c.asc;
        v.viewer_bodies[0][0] = 999;  // record 0 is not the Ascendant the lots use
        v.viewer_bodies[1][0] = c.l1;
        v.viewer_bodies[2][0] = c.l2;
        planet_pair_lots(v);
        EXPECT_DOUBLE_EQ(v.pair_lot_table[1][2], c.plus) << c.asc << " " << c.l1 << " " << c.l2;
        EXPECT_DOUBLE_EQ(v.pair_lot_table[2][1], c.minus) << c.asc << " " << c.l1 << " " << c.l2;
    }
}

TEST(PlanetPairLots, DiagonalIsMarkedAndRowZeroUntouched) {
    ViewerState v;
    v.viewer_chart_parameters[1] = 15;
    for (int i = 1; i <= 10; ++i) v.viewer_bodies[i][0] = 30.0 * i;
    planet_pair_lots(v);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(v.pair_lot_table[i][i], no_lot_marker);
        EXPECT_EQ(v.pair_lot_table[0][i], 0);
        EXPECT_EQ(v.pair_lot_table[i][0], 0);
    }
    // Pluto (300) and Saturn (210): d = 90.
    EXPECT_DOUBLE_EQ(v.pair_lot_table[7][10], 105);
    EXPECT_DOUBLE_EQ(v.pair_lot_table[10][7], 285);
}

}  // namespace
