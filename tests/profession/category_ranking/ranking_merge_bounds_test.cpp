// The merges of the ranking's rerun: a weaker category folded into its
// neighbour when both stand in the places with percentages above their bounds,
// and only then. The places and percentages are set by hand, as the ranking
// left them.
#include <gtest/gtest.h>

#include <cstddef>

#include "core/session.h"
#include "profession/category_ranking/profession_categories.h"
#include "support/scripted_platform.h"

namespace {

struct MergeCase {
    double first_pct, second_pct;
    bool merged;
};

// Two categories at the places given, with these percentages and weights 4 and
// 3; whether the second one's weight went into the first.
bool merged_into(ProfessionCategory first, int first_place, double first_pct,
                 ProfessionCategory second, int second_place,
                 double second_pct) {
    ScriptedPlatform platform;
    Session s{platform};
    auto &p = s.profession;
    const auto at = [](int k) { return static_cast<std::size_t>(k); };
    p.place_category[at(first_place)] = first;
    p.place_category[at(second_place)] = second;
    p.category_percentages[at(first)] = first_pct;
    p.category_percentages[at(second)] = second_pct;
    p.category_weights[at(first)] = 4;
    p.category_weights[at(second)] = 3;
    ranking_reruns_and_extra_listing(s);
    const bool moved = p.category_weights[at(second)] == 0;
    EXPECT_EQ(moved, p.category_weights[at(first)] == 7);
    return moved;
}

TEST(RankingMerges, AstrologerTakesThePsychicAtPlacesFiveAndSix) {
    // clang-format off
    const MergeCase cases[] = {
        {35.5, 30.5, true},
        {35,   30.5, false},  // place 5 not above 35
        {35.5, 30,   false},  // place 6 not above 30
    };
    // clang-format on
    for (const MergeCase &c : cases)
        EXPECT_EQ(merged_into(category_astrologer, 5, c.first_pct, category_psychic,
                              6, c.second_pct),
                  c.merged)
            << c.first_pct << " " << c.second_pct;
}

TEST(RankingMerges, TradeTakesSalesAboveTheirShares) {
    // clang-format off
    const MergeCase cases[] = {
        {55.5, 46.5, true},
        {55,   46.5, false},  // trade not above 55
        {55.5, 46,   false},  // sales not above 46
    };
    // clang-format on
    for (const MergeCase &c : cases)
        EXPECT_EQ(merged_into(category_trade, 1, c.first_pct, category_sales, 2,
                              c.second_pct),
                  c.merged)
            << c.first_pct << " " << c.second_pct;
}

}  // namespace
