// The Jupiter reading of the strong planets at its trade rows: the cloth
// merchant's row stands inside the trade row and is read only after it, and
// both turn on strict bounds.
#include <gtest/gtest.h>

#include "chart/points.h"
#include "profession/row_bounds_fixture.h"

namespace {

using namespace row_bounds;

// A man with a Mercury significator on a mutable chart, past the gate of the
// trade rows; an earthy chart with some trade counted and the Sun, ruler of II,
// supported; alcocoden and birth lord Venus and a karmic Mercury for the
// cloth merchant.
void trade_open(Session& x) {
    x.person_sex = 1;
    x.profession.profession_significator = kMercury;
    x.natal.cross_mutable_weight = 1;
    x.natal.element_earth_weight = 0.01;
    x.profession.category_counters[category_counter_trade] = 0.01;
    x.natal.natal_cusp_classic_ruler[2] = kSun;
    x.natal.supporting_sum[kSun] = 3.01;
    x.natal.alcocoden_planet = Var(4.0), x.natal.birth_lord_planet = Var(4.0);
    x.karmic_status[kMercury] = 3.01;
}

class StrongPlanetJupiterListedEdges : public RowBounds {};

TEST_F(StrongPlanetJupiterListedEdges, ClothMerchantOnlyAfterTradeAndBothAtTheirBounds) {
    expect_bounds(kStrongPlanet, {
        {"J1", trade_open,
         {{"J1.10", earth, gt, 0}, {"J1.10", n(category_counter_trade), gt, 0}, {"J1.10", Sup(kSun), gt, 3},
          {"J1.11", K(kMercury), gt, 3}, {"J1.11", hon, lt, 1}}},
    });
    // The merchant's own terms all hold, but without trade it is not read.
    const auto r = run(scorer_block(kStrongPlanet, "J1"), [](Session& x) {
        trade_open(x);
        x.profession.category_counters[category_counter_trade] = 0;
    });
    EXPECT_FALSE(r.rows.held("J1.10"));
    EXPECT_FALSE(r.rows.held("J1.11"));
}

}  // namespace
