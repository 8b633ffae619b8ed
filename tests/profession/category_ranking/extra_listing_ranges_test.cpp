// The threshold and the count of categories listed beyond the places follow the
// total of the strong weights; each range is held at its own bound, where the
// reading changes on one side only.
#include <gtest/gtest.h>

#include <cstddef>

#include "core/session.h"
#include "profession/category_ranking/profession_categories.h"
#include "support/scripted_platform.h"

namespace {

struct ExtraRangeCase {
    double total;
    double threshold;
    double limit;
};

TEST(ExtraListingRanges, ThresholdAndLimitAtEveryBoundOfTheTotal) {
    // clang-format off
    const ExtraRangeCase cases[] = {
        {251,   5.3, 4},  // above 250
        {250,   8.5, 2},  // 250 is in no range: the threshold above 90 stays
        {249.5, 6,   3},  // between 175 and 250
        {176,   6,   3},
        {175,   8.5, 2},  // 175 is in neither neighbouring range
        {174.5, 7,   2},  // between 141 and 175
        {142,   7,   2},
        {141,   8.5, 2},  // 141 is in neither neighbouring range
        {140.5, 7.5, 2},  // between 125 and 141
        {126,   7.5, 2},
        {125,   8.5, 2},  // 125 is in no range
        {90.5,  8.5, 2},  // above 90
        {90,    10,  2},  // 90 is not above 90
        {81,    10,  2},  // 81 is not below 81
        {80.5,  9.5, 3},  // below 81
        {70,    9.5, 3},  // 70 is not below 70
        {69.5,  9,   3},  // below 70
        {40,    9,   3},  // 40 is not below 40
        {39.5,  15,  3},  // below 40
        {9,     15,  3},  // 9 is not below 9
        {8.5,   15,  4},  // below 9
    };
    // clang-format on
    for (const ExtraRangeCase& c : cases) {
        SCOPED_TRACE(c.total);
        ScriptedPlatform platform;
        Session s{platform};
        // One strong category is the whole total.
        s.profession.category_weights[static_cast<std::size_t>(category_trade)] = c.total;
        name_profession_categories(s);
        rank_profession_categories(s);
        ranking_reruns_and_extra_listing(s);
        EXPECT_DOUBLE_EQ(s.profession.extra_category_threshold, c.threshold);
        EXPECT_DOUBLE_EQ(s.profession.extra_category_limit, c.limit);
    }
}

}  // namespace
