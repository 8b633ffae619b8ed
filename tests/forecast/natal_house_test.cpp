// The direction texts' "natal point in house n" tests, also for a house that spans
// 0 degrees Aries.
#include <gtest/gtest.h>

#include "chart/points.h"
#include "reading/forecast_labels.h"
#include "forecast/transits/transit_fixture.h"

namespace {

TEST_F(TransitTextTest, NatalPointInAHouseHoldsAcrossZeroAries) {
    const ForecastLabels x(s, 0);
    struct Case {
        double cusp7, cusp8, position, widen;
        bool inside;
    };
    const Case cases[] = {
        {100, 130, 115, 0, true},
        {100, 130, 100, 0, false},  // bounds strict
        {100, 130, 130, 0, false},
        {100, 130, 130.5, 1, true},  // the far bound moved on
        {340, 20, 5, 0, true},
        {340, 20, 350, 0, true},  // the house spans 0 Aries
        {340, 20, 20, 0, false},
        {340, 20, 200, 0, false},
        {359.5, 10, 0.2, 0, true},
        {350, 359.5, 0.3, 1, true},  // widened past 0 Aries
        {350, 359.5, 0.6, 1, false},
    };
    for (const Case& c : cases) {
        s.natal_cusps[7] = c.cusp7;
        s.natal_cusps[8] = c.cusp8;
        s.natal_positions[kJupiter] = c.position;
        EXPECT_EQ(x.in_natal_house(kJupiter, 7, c.widen), c.inside)
            << c.cusp7 << ".." << c.cusp8 << " +" << c.widen << ": " << c.position;
    }
    s.natal_cusps[2] = 350;
    s.natal_cusps[3] = 15;
    s.natal_positions[kSouthNode] = 3;
    EXPECT_TRUE(x.in_natal_house(kSouthNode, 2));
    EXPECT_FALSE(x.in_natal_house(kSouthNode, 12));  // no house past XI
}

}  // namespace
