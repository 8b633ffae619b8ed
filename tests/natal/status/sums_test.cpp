#include <gtest/gtest.h>

#include "natal/status/status_sums.h"
#include "natal/status/status_engine_fixture.h"

namespace {

using StatusSums = StatusEngineTest;

TEST_F(StatusSums, SumsAndStateWordsFollowTheAspectScores) {
    const struct {
        double major, ep, pp, em, pm;
        double supporting, afflicting, everyday_minus;
        const char* state;
    } cases[] = {
        // No aspects at all: 2 for fewer than 3.2 major aspects, 1 for fewer than 1.
        {0, 0, 0, 0, 0, 0, 3, 1, "POR"},
        // Three major aspects still count as few; four do not.
        {3, 4, 1, 0, 0, 5, 2, 0, "DOB"},
        {4, 1, 0, 1.5, 0.5, 1, 2, 1.5, "POR"},
        // Equal sums are well placed.
        {4, 2, 1, 2, 1, 3, 3, 2, "DOB"},
        {0.5, 1, 2, 0, 0, 3, 3, 1, "DOB"},
        // One major aspect is not fewer than one: no extra minus, and the body
        // stays well placed.
        {1, 2, 0, 0, 0, 2, 2, 0, "DOB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.major);
        Session fresh{platform, folder.path()};
        NatalStatusState& n = fresh.natal;
        n.major_aspect_count[3] = c.major;
        n.everyday_aspects_plus[3] = c.ep;
        n.phenomenal_aspects_plus[3] = c.pp;
        n.everyday_aspects_minus[3] = c.em;
        n.phenomenal_aspects_minus[3] = c.pm;
        for (int k = 1; k <= 16; ++k) fresh.natal_positions[k] = 20.0 * k;
        supporting_and_afflicting_sums(fresh);
        EXPECT_DOUBLE_EQ(n.supporting_sum[3], c.supporting);
        EXPECT_DOUBLE_EQ(n.afflicting_sum[3], c.afflicting);
        EXPECT_DOUBLE_EQ(n.everyday_aspects_minus[3], c.everyday_minus);
        EXPECT_EQ(fresh.planet_state[3], c.state);
    }
}

TEST_F(StatusSums, AfflictionAddsToWhatWasThereAndSupportReplacesIt) {
    for (int k = 1; k <= 16; ++k) ns.major_aspect_count[k] = 5;
    ns.supporting_sum[2] = 100;
    ns.afflicting_sum[2] = 1;
    ns.everyday_aspects_plus[2] = 2;
    ns.everyday_aspects_minus[2] = 1.5;
    ns.supporting_total = 10;
    supporting_and_afflicting_sums(s);
    EXPECT_DOUBLE_EQ(ns.supporting_sum[2], 2);
    EXPECT_DOUBLE_EQ(ns.afflicting_sum[2], 2.5);
    // Totals are added to what they held, over bodies 1..16.
    EXPECT_DOUBLE_EQ(ns.supporting_total, 12);
    EXPECT_DOUBLE_EQ(ns.afflicting_total, 2.5);
}

TEST_F(StatusSums, AscendantAndPoint17ReadWellPlacedAndTheMcGetsNoStateWord) {
    for (int k = 1; k <= 16; ++k) ns.major_aspect_count[k] = 0;
    supporting_and_afflicting_sums(s);
    EXPECT_EQ(s.planet_state[0], "DOB");
    EXPECT_EQ(s.planet_state[17], "DOB");
    EXPECT_EQ(s.planet_state[18], "");
    EXPECT_DOUBLE_EQ(ns.afflicting_sum[0], 0);
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(s.planet_state[k], "POR") << k;
    EXPECT_DOUBLE_EQ(ns.afflicting_total, 16 * 3);
}

TEST_F(StatusSums, CloseConjunctionsTakeTheQualityOfThePartner) {
    const struct {
        const char *state_i, *state_j;
        double moon, mercury;  // longitudes of the pair (Moon 2, Mercury 3)
        double ep_i, em_i, ep_j, em_j;
    } cases[] = {
        {"DOB", "DOB", 100, 102.5, 4, 0, 4, 0},
        {"POR", "DOB", 100, 102.5, 3, 0, 0, 3},
        {"DOB", "POR", 100, 102.5, 0, 3, 3, 0},
        {"POR", "POR", 100, 102.5, 0, 4, 0, 4},
        // Wider than 3 degrees: only the first row.
        {"POR", "DOB", 100, 104, 1, 0, 0, 1},
        {"DOB", "DOB", 100, 104, 2, 0, 2, 0},
        // 6 degrees and exactly 3 degrees are outside their rows.
        {"DOB", "DOB", 100, 106, 0, 0, 0, 0},
        {"DOB", "POR", 100, 103, 0, 1, 1, 0},
        // Across 0 Aries the separation is folded.
        {"DOB", "DOB", 359, 1, 4, 0, 4, 0},
        // A state that is neither word scores nothing.
        {"", "DOB", 100, 101, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state_i << "/" << c.state_j << " " << c.mercury - c.moon);
        Session fresh{platform, folder.path()};
        for (int k = 1; k <= 16; ++k) {
            fresh.natal_positions[k] = 110 + 15.0 * k;
            fresh.planet_state[k] = "DOB";
        }
        fresh.natal_positions[2] = c.moon;
        fresh.natal_positions[3] = c.mercury;
        fresh.planet_state[2] = c.state_i;
        fresh.planet_state[3] = c.state_j;
        benefic_malefic_aspect_scores(fresh);
        const NatalStatusState& n = fresh.natal;
        EXPECT_DOUBLE_EQ(n.everyday_aspects_plus[2], c.ep_i);
        EXPECT_DOUBLE_EQ(n.everyday_aspects_minus[2], c.em_i);
        EXPECT_DOUBLE_EQ(n.everyday_aspects_plus[3], c.ep_j);
        EXPECT_DOUBLE_EQ(n.everyday_aspects_minus[3], c.em_j);
    }
}

// The last pair of bodies, Lilith and Proserpina, is scored too.
TEST_F(StatusSums, TheLastPairOfBodiesTakesPartInTheConjunctions) {
    for (int k = 1; k <= 16; ++k) {
        s.natal_positions[k] = 15.0 * k;
        s.planet_state[k] = "DOB";
    }
    s.natal_positions[16] = s.natal_positions[15] + 1;
    benefic_malefic_aspect_scores(s);
    EXPECT_DOUBLE_EQ(ns.everyday_aspects_plus[15], 4);
    EXPECT_DOUBLE_EQ(ns.everyday_aspects_plus[16], 4);
}

TEST_F(StatusSums, ConjunctionScoresLeaveSumsAndStateWordsAsTheyWere) {
    for (int k = 1; k <= 16; ++k) ns.major_aspect_count[k] = 5;
    ns.everyday_aspects_plus[4] = 1;
    ns.everyday_aspects_minus[5] = 1;
    place(4, 92);
    place(5, 93);  // Venus well placed, Mars afflicted, 1 degree apart
    supporting_and_afflicting_sums(s);
    EXPECT_EQ(s.planet_state[4], "DOB");
    EXPECT_EQ(s.planet_state[5], "POR");
    EXPECT_DOUBLE_EQ(ns.supporting_sum[4], 1);
    EXPECT_DOUBLE_EQ(ns.afflicting_sum[5], 1);
    EXPECT_DOUBLE_EQ(ns.everyday_aspects_minus[4], 3);  // 1 + 2 from the afflicted partner
    EXPECT_DOUBLE_EQ(ns.everyday_aspects_plus[5], 3);
}

}  // namespace
