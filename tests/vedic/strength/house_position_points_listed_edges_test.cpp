// The points a body gains for the house that holds a sign: each of the twelve
// houses alone, counted from two rising signs so that the house decides, not
// the sign.
#include <gtest/gtest.h>

#include "support/session_fixture.h"
#include "vedic/strength/vedic_status.h"
#include "vedic/strength/vedic_strength.h"

namespace {

using HousePositionPoints = SessionFixture;

TEST_F(HousePositionPoints, EachHouseCreditsItsOwnArray) {
    // Benefic and malefic points by house I..XII.
    const double benefic[13] = {0, 3, 0, 0, 2, 2, 0, 2, 0, 2, 3, 0, 0};
    const double malefic[13] = {0, 0, 1, 1, 0, 0, 3, 0, 3, 0, 0, 1, 3};
    for (int rising : {1, 12}) {
        for (int h = 1; h <= 12; ++h) s.vedic.vedic_house_sign[h] = sign_after(rising, h - 1);
        for (int h = 1; h <= 12; ++h) {
            s.benefic_points = {};
            s.malefic_points = {};
            vedic_house_position_points(s, sign_after(rising, h - 1), kSun);
            EXPECT_EQ(s.benefic_points[kSun], benefic[h]) << "rising " << rising << ", house " << h;
            EXPECT_EQ(s.malefic_points[kSun], malefic[h]) << "rising " << rising << ", house " << h;
        }
    }
}

}  // namespace
