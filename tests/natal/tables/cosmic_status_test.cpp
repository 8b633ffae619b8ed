// The cosmic status from datkos.txt with the Sun's and the Moon's signs, and the
// stellium weights.
#include <gtest/gtest.h>

#include <map>

#include "natal/cosmogram/cosmogram_fixture.h"
#include "natal/cosmogram/cosmogram.h"

namespace {

using CosmicStatus = CosmogramFixture;

TEST_F(CosmicStatus, TableValueOfTheSignMovedByTheSunsAndTheMoonsSigns) {
    const struct {
        double sun, moon;
        std::map<int, double> moved;  // body: move from its table value
    } cases[] = {
        // The Sun in Scorpio moves nothing; the Moon in Cancer raises the Sun.
        {215, 100, {{1, 7}, {6, -7}}},
        {215, 215, {{5, 7}, {10, 7}, {4, -7}, {11, -6}}},
        // The Sun in Cancer raises the Moon; the Moon in Scorpio.
        {100, 215, {{2, 7}, {7, -7}, {5, 7}, {10, 7}, {4, -7}, {11, -6}}},
        // 330 is Pisces, 30 Taurus, for both.
        {330, 30, {{6, 7}, {9, 7}, {3, -7}, {16, -7 + 6}, {4, 7}, {5, -7}, {10, -7}}},
        {30, 330, {{4, 7}, {11, 6}, {5, -7}, {10, -5}, {6, 7}, {9, 7}, {3, -7}, {16, -7}}},
        {29.99, 329.99, {{5, 7}, {10, 5}, {4, -7}, {11, -6}, {8, 7}, {7, 6}, {1, -7}}},  // Aries, Aquarius
    };
    for (const auto& c : cases) {
        for (int b = 1; b <= 16; ++b) s.natal_positions[b] = 12 * b;  // spread over the signs
        place({{1, c.sun}, {2, c.moon}});
        for (int b = 1; b <= 16; ++b) s.cosmic_status[b] = 1000;  // replaced, not added to
        ASSERT_TRUE(cosmic_status_from_table(s));
        const auto& table = n.cosmic_status_table;
        for (int b = 1; b <= 16; ++b) {
            const int sign = static_cast<int>(s.natal_positions[b] / 30) + 1;
            const double move = c.moved.count(b) ? c.moved.at(b) : 0;
            EXPECT_EQ(s.cosmic_status[b], table[sign][b] + move) << "Sun " << c.sun << ", Moon " << c.moon << ", body " << b;
        }
    }
}

TEST_F(CosmicStatus, OnlyTheFirstSignReachingExactlyThreeMakesAStellium) {
    // No sign holds more than 1.5 and Cancer and Sagittarius hold nothing.
    const double spread[17] = {0, 15, 45, 75, 135, 165, 195, 225, 285, 315, 345, 20, 50, 230, 80, 140, 170};
    struct Case {
        const char* what;
        std::initializer_list<std::pair<int, double>> bodies;
        bool cancer_stellium;
    };
    const Case cases[] = {
        {"Sun, Moon and Chiron: 2.5", {{1, 100}, {2, 101}, {11, 102}}, false},
        {"Sun and Mercury, then Chiron and the north node", {{1, 100}, {3, 101}, {11, 102}, {12, 103}}, true},
        {"four planets: 3 at the third", {{1, 100}, {2, 101}, {3, 102}, {4, 103}}, true},
        {"a second sign reaching 3 later is ignored",
         {{1, 100}, {3, 101}, {11, 102}, {12, 103}, {2, 250}, {4, 251}, {14, 252}, {15, 253}},
         true},
    };
    for (const Case& c : cases) {
        reset();
        for (int b = 1; b <= 16; ++b) s.natal_positions[b] = spread[b];
        place(c.bodies);
        stellium_weights(s);
        EXPECT_EQ(s.natal.stellium_text_done.num() == 1, c.cancer_stellium) << c.what;
        // A stellium in Cancer raises the Moon by 4, lowers Saturn by 4 and Uranus by 3.
        PointArray expected{};
        if (c.cancer_stellium) {
            expected[2] = 4;
            expected[7] = -4;
            expected[8] = -3;
        }
        EXPECT_EQ(s.cosmic_status, expected) << c.what;
    }
    EXPECT_EQ(n.stellium_weight_by_sign[4], 3);
    EXPECT_EQ(n.stellium_weight_by_sign[9], 3);
    EXPECT_EQ(n.stellium_weight_by_sign[10], 1);
}

}  // namespace
