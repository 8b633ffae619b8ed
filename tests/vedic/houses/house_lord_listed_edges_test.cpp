// The house lords: the houses whose lord writes and moves nothing, the lords whose
// house raises a score whatever their rows write, and the lord of X in house IX
// raising wealth only when Capricorn does not rise.
#include <gtest/gtest.h>

#include <array>

#include "vedic/houses/house_lord_fixture.h"
#include "reading/reading_context.h"
#include "vedic/vedic_reading.h"

namespace {

class HouseLordEdges : public VedicHouseLordTest {
protected:
    // The scores a lord's house may move, in a fixed order.
    std::array<double, 11> scores() const {
        const auto& n = s.natal;
        return {n.life_score_wealth, n.life_score_poverty, n.life_score_children, n.life_score_children_troubles,
                n.life_score_marriage, n.life_score_marriage_troubles, n.illness_score, n.health_score,
                n.fame_score, s.vedic.mother_welfare_score,
                s.profession.category_counters[category_counter_trade]};
    }
    void zero_scores() {
        auto& n = s.natal;
        n.life_score_wealth = n.life_score_poverty = n.life_score_children = n.life_score_children_troubles = 0;
        n.life_score_marriage = n.life_score_marriage_troubles = n.illness_score = n.health_score = n.fame_score = 0;
        s.vedic.mother_welfare_score = 0;
        s.profession.category_counters[category_counter_trade] = 0;
    }
};

TEST_F(HouseLordEdges, LordsThatWriteNothingAndRaiseAScoreOrNone) {
    // The scores in the order scores() gives them: wealth, poverty, children,
    // their troubles, marriage, its troubles, illness, health, fame, mother, trade.
    const struct {
        int lord, house;
        std::array<double, 11> raised;
    } cases[] = {{7, 7, {}}, {7, 11, {}}, {11, 1, {1}}, {11, 2, {1}}};
    for (const auto& k : cases) {
        SetUp();
        zero_scores();
        s.aphetic_status.fill(100);  // rows that test the statuses have their chance
        s.karmic_status.fill(10);
        s.benefic_points.fill(20);
        lord(k.lord, k.house);
        vedic_house_lord_placement_reading(s);
        EXPECT_EQ(scores(), k.raised) << k.lord << " in " << k.house;
    }
    for (int n = 0; n <= 12; ++n) EXPECT_EQ(doc(n), "") << n;
}

TEST_F(HouseLordEdges, ScoresRaisedWhateverTheRowsWrite) {
    const struct {
        int lord, house;
        std::array<double, 11> raised;
    } cases[] = {
        {2, 8, {0, 1}},                          // poverty
        {4, 8, {0, 1}},                          // poverty, after the text rows
        {5, 4, {1, 0, 0, 0, 0, 0, 0, 0, 0, 1}},  // wealth and the mother
    };
    for (bool strong : {false, true}) {
        for (const auto& k : cases) {
            SetUp();
            zero_scores();
            s.aphetic_status.fill(strong ? 100 : 0);
            lord(k.lord, k.house);
            vedic_house_lord_placement_reading(s);
            EXPECT_EQ(scores(), k.raised) << k.lord << " in " << k.house << (strong ? ", strong" : "");
        }
    }
}

TEST_F(HouseLordEdges, TenthLordInNinthNoWealthUnderCapricornRising) {
    const struct {
        int rising;
        double raise;
    } cases[] = {{1, 1}, {10, 0}, {11, 1}};
    for (const auto& k : cases) {
        double wealth[2];
        for (int ninth = 0; ninth <= 1; ++ninth) {
            SetUp();
            rising(k.rising);
            s.natal.life_score_wealth = 0;
            // The other lords stay in the signs they had; the lord of X moves from
            // house VII, where it raises nothing, to house IX.
            s.vedic.vedic_lord_sign[10] = s.vedic.vedic_house_sign[ninth ? 9 : 7];
            vedic_house_lord_placement_reading(s);
            wealth[ninth] = s.natal.life_score_wealth;
        }
        EXPECT_EQ(wealth[1] - wealth[0], k.raise) << k.rising;
    }
}

}  // namespace
