#include <gtest/gtest.h>

#include <vector>

#include "natal/status/hand_laid_chart.h"
#include "natal/status/status_dignity.h"

namespace {

using BandGoodness = HandLaidChart;

TEST_F(BandGoodness, PairAdditionsAndDeductionsReachTheCounterpartOnly) {
    struct Case {
        int ruler, width;
        bool add;
        int counterpart;
        double change;
    };
    const std::vector<Case> cases{
        {16, 1, true, 7, 6},   // Proserpina -> Saturn
        {11, 10, true, 6, 4},  // Chiron -> Jupiter
        {10, 5, true, 5, 5},   // Pluto -> Mars
        {10, 1, false, 5, -6},
        {16, 10, false, 7, -4},
        {7, 5, true, 0, 0},   // Saturn has no counterpart
        {16, 2, true, 0, 0},  // no such band width
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ruler * 100 + c.width);
        s.goodness_status = {};
        if (c.add) goodness_status_pair_additions(s, c.ruler, c.width);
        else goodness_status_pair_deductions(s, c.ruler, c.width);
        for (int b = 1; b <= 16; ++b) EXPECT_EQ(s.goodness_status[b], b == c.counterpart ? c.change : 0) << b;
    }
}

TEST_F(BandGoodness, DispositorsExaltationRulersAndBandRulers) {
    // clang-format off
    struct Expect { int body; double goodness; };
    struct Case { double at; std::vector<Expect> expect; };
    // clang-format on
    // All sixteen bodies stand at one longitude; Venus and Jupiter are among them.
    const std::vector<Case> cases{
        // Aries: exaltation ruler Sun +2 each; r10 Mars +4, r5 Sun +10, r1 Pluto +12
        // with Mars -6; Venus and Jupiter give Mars and Pluto +3 each.
        {7.2, {{5, 16 * (4 - 6) + 6}, {1, 16 * (2 + 10)}, {10, 16 * 12 + 6}, {7, 0}}},
        // Gemini: exaltation ruler Proserpina +2; r10 Jupiter +4, r5 Proserpina +10
        // (Saturn unchanged), r1 Moon +12; Venus and Jupiter give Mercury and
        // Proserpina +3 each.
        {60.0, {{6, 16 * 4}, {16, 16 * (2 + 10) + 6}, {2, 16 * 12}, {3, 6}, {7, 0}}},
        // r10 Sun +4, r5 Venus +10, r1 Lilith +12 (the alternate table).
        {12.5, {{1, 16 * (2 + 4)}, {4, 16 * 10}, {15, 16 * 12}, {16, 0}, {5, 6}, {10, 6}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        s.goodness_status = {};
        place_bodies(c.at);
        goodness_from_dispositors_and_bands(s);
        for (const auto& e : c.expect) EXPECT_EQ(s.goodness_status[e.body], e.goodness) << "body " << e.body;
    }
}

TEST_F(BandGoodness, MaleficsTakeFromTheRulersOfTheirSigns) {
    place_bodies(200);  // Libra: Venus and Uranus (outer ruler) rule it
    place(5, 310);      // Mars in Aquarius: Saturn and Uranus
    place(7, 10);       // Saturn in Aries: Mars and Pluto
    goodness_lost_to_malefic_dispositors(s);
    EXPECT_EQ(s.goodness_status[7], -3);
    EXPECT_EQ(s.goodness_status[8], -3);
    EXPECT_EQ(s.goodness_status[5], -3);
    EXPECT_EQ(s.goodness_status[10], -3);
    EXPECT_EQ(s.goodness_status[4], 0);  // Venus, ruler of Libra, where no malefic stands
}

}  // namespace
