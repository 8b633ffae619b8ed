#include <gtest/gtest.h>

#include <map>

#include "natal/status/status_goodness.h"
#include "natal/status/status_engine_fixture.h"

namespace {

using StatusGoodness = StatusEngineTest;

// All sixteen bodies in one sign: every body hands out the same points, so each
// gain is sixteen times the share of one body.
TEST_F(StatusGoodness, EveryBodyHandsGoodnessToItsElementAndItsSignRulers) {
    const struct {
        double longitude;
        std::map<int, double> goodness;  // per body; the rest gain nothing
        std::map<int, double> aphetic;
    } cases[] = {
        // Aries: fire Sun, Mars, Jupiter; Mars is modern and classical ruler.
        {5, {{1, 16}, {5, 48}, {6, 16}}, {{1, 48}, {5, 144}, {6, 48}}},
        // Scorpio: water Moon, Neptune, Pluto; Pluto modern, Mars classical ruler.
        {215, {{2, 16}, {9, 16}, {10, 32}, {5, 16}}, {{2, 48}, {9, 48}, {10, 144}}},
        // Aquarius: air Mercury, Uranus, Chiron; Uranus modern, Saturn classical.
        {305, {{3, 16}, {8, 32}, {11, 16}, {7, 16}}, {{3, 48}, {8, 144}, {11, 48}}},
        // Leo: the Sun is element planet and both rulers.
        {125, {{1, 48}, {5, 16}, {6, 16}}, {{1, 144}, {5, 48}, {6, 48}}},
        // Taurus: earth Venus, Saturn, Proserpina; Venus rules.
        {35, {{4, 48}, {7, 16}, {16, 16}}, {{4, 144}, {7, 48}, {16, 48}}},
        // Pisces, the last sign: water Moon, Neptune, Pluto; Neptune modern, Jupiter
        // classical ruler.
        {345, {{2, 16}, {9, 32}, {10, 16}, {6, 16}}, {{2, 48}, {9, 144}, {10, 48}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.longitude);
        Session fresh{platform, folder.path()};
        fill_dignity_tables(fresh);
        for (int k = 1; k <= 16; ++k) fresh.natal_positions[k] = c.longitude;
        fresh.natal_positions[0] = 100;  // the Ascendant and the MC never count
        fresh.natal_positions[18] = 200;
        goodness_status_by_element(fresh);
        for (int k = 0; k <= 20; ++k) {
            const auto g = c.goodness.find(k);
            EXPECT_DOUBLE_EQ(fresh.goodness_status[k], g == c.goodness.end() ? 0 : g->second) << "goodness " << k;
            const auto a = c.aphetic.find(k);
            EXPECT_DOUBLE_EQ(fresh.aphetic_status[k], a == c.aphetic.end() ? 0 : a->second) << "aphetic " << k;
        }
    }
}

TEST_F(StatusGoodness, EachBodyHandsOutFiveGoodnessAndFifteenAphetic) {
    s.goodness_status[6] = 7;  // added to, never reset
    goodness_status_by_element(s);
    double goodness = 0, aphetic = 0;
    for (int k = 0; k <= 20; ++k) {
        goodness += s.goodness_status[k];
        aphetic += s.aphetic_status[k];
    }
    EXPECT_DOUBLE_EQ(goodness, 7 + 16 * 5);
    EXPECT_DOUBLE_EQ(aphetic, 16 * 15);
}

}  // namespace
