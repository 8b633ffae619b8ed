// Mercury in the houses: the karmic bound of 2.5 taken strictly, and an unset
// Vedic word read as "not BL".
#include <gtest/gtest.h>

#include <string>

#include "house_reading_fixture.h"

namespace {

using MercuryHouseEdges = HouseReadingTest;

TEST_F(MercuryHouseEdges, HouseThreeNeedsKarmaAboveTwoAndAHalf) {
    mercury_in(3);
    s.aphetic_status[kSaturn] = 61;      // with the support below: the group of III.4
    s.natal.supporting_sum[kMercury] = 5;
    s.benefic_points[kMercury] = 12;     // the group of III.8 and III.10
    s.karmic_status[kMercury] = 2.5;
    vedic_mercury_house_reading(s);
    EXPECT_EQ(doc(3), "");
    s.karmic_status[kMercury] = 3;
    vedic_mercury_house_reading(s);
    EXPECT_EQ(doc(3), "Cпособность работать с цифрами и фактами. | У Вас будет много братьев или сестер. | "
                      "Младшие родственники будут интеллектуальны.");
}

TEST_F(MercuryHouseEdges, UnsetWordIsNotBL) {
    const struct {
        int house, doc;
        std::string line;
        bool needs_bl;
    } cases[] = {
        {3, 1, "Личность будет непостоянна, нервозна, возбудима или неустойчива.", false},
        {2, 2, "Будет богат.", true},
    };
    // III.12: an unsteady, nervous Mercury; II.7: rich under a Jupiter in strength.
    s.karmic_status[kMercury] = -1.5;
    s.malefic_points[kMercury] = 7;
    s.karmic_status[kMars] = -4;
    s.planet_state[kMercury] = "POR";
    s.natal.afflicting_sum[kMars] = 6;
    s.karmic_status[kJupiter] = 9;
    s.aphetic_status[kJupiter] = 86;
    s.natal.supporting_sum[kJupiter] = 9;
    s.natal.life_score_wealth = 81;
    for (const auto& k : cases) {
        mercury_in(k.house);
        s.vedic_status_code[kMercury] = std::string();
        vedic_mercury_house_reading(s);
        const std::string unset = doc(k.doc);
        s.vedic_status_code[kMercury] = "BL";
        vedic_mercury_house_reading(s);
        const std::string after_bl = doc(k.doc);
        if (k.needs_bl) {
            EXPECT_EQ(unset, "") << k.house;
            EXPECT_EQ(after_bl, k.line) << k.house;
        } else {
            EXPECT_EQ(unset, k.line) << k.house;
            EXPECT_EQ(after_bl, k.line) << k.house;  // nothing more with "BL"
        }
    }
}

}  // namespace
