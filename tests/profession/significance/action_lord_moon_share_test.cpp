// The Moon's pass over the action points: when Mercury and Mars both hold some
// and Mercury is the Moon's closer partner, Mars gives up half a point, so its
// share ends at exactly nothing rather than below it.
#include <gtest/gtest.h>

#include <cstddef>

#include "chart/points.h"
#include "core/session.h"
#include "profession/significance/action_lord_points.h"
#include "support/scripted_platform.h"

namespace {

// Mercury, Venus and Mars 30 and 100 degrees from the Moon, in no aspect the
// pass reads; Mercury and Mars with half a point each.
double mars_share_after_moon_pass(double mercury_closeness) {
    ScriptedPlatform platform;
    Session s{platform};
    const auto at = [](int p) { return static_cast<std::size_t>(p); };
    const double moon_distance[] = {30, 30, 100};  // Mercury, Venus, Mars
    for (int k = kMercury; k <= kMars; ++k) {
        s.natal_positions[at(k)] = moon_distance[k - kMercury];
        s.natal.separation_matrix[point_pair_cell(kMoon, k)] = moon_distance[k - kMercury];
    }
    s.profession.action_lord_score[at(kMercury)] = 0.5;
    s.profession.action_lord_score[at(kMars)] = 0.5;
    MoonAspectCloseness closeness{};
    closeness[at(kMercury)] = mercury_closeness;
    action_lord_points_moon(s, closeness);
    return s.profession.action_lord_score[at(kMars)];
}

TEST(ActionLordMoonShare, MarsGivesUpHalfAPointToACloserMercury) {
    EXPECT_DOUBLE_EQ(mars_share_after_moon_pass(0.5), 0);
    EXPECT_DOUBLE_EQ(mars_share_after_moon_pass(0), 0.5);
}

}  // namespace
