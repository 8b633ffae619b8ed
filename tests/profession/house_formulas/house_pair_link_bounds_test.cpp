// Bounds of the house-pair link scorers that decide whether a link is counted:
// the fixed 30- and 150-degree contacts and the tense conjunction of houses IV
// and V, which needs two different planets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "chart/points.h"
#include "core/session.h"
#include "natal/status/status_state.h"
#include "profession/house_formulas/house_pair_links.h"
#include "support/scripted_platform.h"

namespace {

class HousePairLinkBounds : public ::testing::Test {
protected:
    ScriptedPlatform platform;
    Session s{platform};

    // One call of a scorer with planet 2 in slot 1 of the second house's list;
    // the separation is stored under the lower planet first.
    void call(const char* scorer, int cell, int planet1, int planet2, double separation) {
        s.profession = ProfessionState{};
        s.natal = NatalState{};
        if (planet1 != planet2)
            s.natal.separation_matrix[point_pair_cell(std::min(planet1, planet2), std::max(planet1, planet2))] =
                separation;
        s.profession.house_significator_lists[static_cast<std::size_t>(cell % 100)][1] = planet2;
        ASSERT_TRUE(house_pair_links(s, scorer, planet1, 1));
    }
    double score(int cell) const { return s.profession.house_pair_score[static_cast<std::size_t>(cell)]; }
    double contacts(int cell) const { return s.profession.house_pair_contacts[static_cast<std::size_t>(cell)]; }
};

TEST_F(HousePairLinkBounds, ThirtyAndHundredFiftyDegreeContactsAreStrict) {
    // Mars as planet 1, Venus as planet 2 (planet 1 the higher), orb 7.5.
    struct Case {
        const char* scorer;
        int cell;
        double separation, contacts;
    };
    const Case cases[] = {
        // clang-format off
        {"house_pair_links_viii_ix", 809, 29, 0},      {"house_pair_links_viii_ix", 809, 29.01, 0.5},
        {"house_pair_links_viii_ix", 809, 30.99, 0.5}, {"house_pair_links_viii_ix", 809, 149.01, 0.5},
        {"house_pair_links_viii_ix", 809, 150.99, 0.5}, {"house_pair_links_viii_ix", 809, 151, 0},
        {"house_pair_links_viii_x", 810, 29, 0},       {"house_pair_links_viii_x", 810, 29.5, 0.5},
        {"house_pair_links_viii_x", 810, 151, 0},      {"house_pair_links_viii_x", 810, 150.5, 0.5},
        {"house_pair_links_iv_xii", 412, 29, 0},       {"house_pair_links_iv_xii", 412, 29.5, 1},
        {"house_pair_links_iv_xii", 412, 151, 0},      {"house_pair_links_iv_xii", 412, 150.5, 1},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scorer) + " " + std::to_string(c.separation));
        call(c.scorer, c.cell, kMars, kVenus, c.separation);
        EXPECT_EQ(contacts(c.cell), c.contacts);
        EXPECT_EQ(score(c.cell), 0);
    }
}

TEST_F(HousePairLinkBounds, TheAspectWindowsAreOpenAtBothEnds) {
    // Sun and Moon in houses I and II, orb 13.5: each window from its aspect
    // minus the orb to its aspect plus the orb, the ends themselves outside.
    const std::pair<double, double> cases[] = {
        // clang-format off
        {46.5, 0},  {46.6, 1},  {73.4, 1},  {73.5, 0},   // sextile
        {76.5, 0},  {76.6, -1}, {103.4, -1}, {103.5, 0}, // square
        {106.5, 0}, {106.6, 1}, {133.4, 1}, {133.5, 0},  // trine
        {166.5, 0}, {166.6, -1},                         // opposition
        // clang-format on
    };
    for (auto [separation, score_change] : cases) {
        SCOPED_TRACE(separation);
        call("house_pair_links_i_ii", 102, kSun, kMoon, separation);
        EXPECT_EQ(score(102), score_change);
        EXPECT_EQ(contacts(102), score_change == 0 ? 0 : 1);
    }
}

TEST_F(HousePairLinkBounds, TheTenseConjunctionOfIVAndVNeedsTwoPlanets) {
    // Mars in both lists: the planet with itself reads a separation of 0.
    call("house_pair_links_iv_v", 405, kMars, kMars, 0);
    EXPECT_EQ(score(405), 0);
    EXPECT_EQ(contacts(405), 0);
    // Mars and Venus 4 degrees apart, orb 7.5: tense.
    call("house_pair_links_iv_v", 405, kMars, kVenus, 4);
    EXPECT_EQ(score(405), -1);
    EXPECT_EQ(contacts(405), 1);
    // At the orb itself no conjunction.
    call("house_pair_links_iv_v", 405, kMars, kVenus, 7.5);
    EXPECT_EQ(contacts(405), 0);
}

}  // namespace
