// Rows of the scorer blocks that read the block's own running sum A or the gap
// of the lead-widening run. A chart reaches them with any sum at all, so the rows
// are run on their own from a sum set by hand, on both sides of each bound.
#include <memory>
#include <string_view>
#include <utility>

#include "profession/category_scores/category_scores_arts_creativity.h"
#include "scorer_block_fixture.h"

namespace {

class ScorerRowsOnSums : public ScorerBlock {
protected:
    double& sum() { return s.profession.profession_points_accumulator; }
    // Whether `row` held when `rows` ran on a fresh chart with the setup applied.
    bool held(const notation::Table& rows, const char* row, const Setup& setup) {
        fresh(setup);
        return rows.run(s).rows.held(row);
    }
};

TEST_F(ScorerRowsOnSums, ArtsTradeAndBusinessAgainstASmallSum) {
    const auto rows = rows_alone(scorer_block("category_scores_arts_creativity", "arts"), "202", "202.1.1");
    // A small sum, the Moon as significator: only the last alternative can hold.
    const auto chart = [](double business) {
        return [=](Session& x) {
            x.profession.profession_points_accumulator = 2;
            x.profession.profession_significator = kMoon;
            x.natal.odd_harmonic_aspect_count[kVenus] = 1;
            x.profession.category_counters[category_counter_trade] = 13;
            x.profession.category_counters[category_counter_business] = business;
        };
    };
    EXPECT_TRUE(held(*rows, "202.1.1", chart(3.5)));
    EXPECT_FALSE(held(*rows, "202.1.1", chart(3)));
}

TEST_F(ScorerRowsOnSums, ArtsVenusMaleficWhenTheSumIsHigh) {
    const auto rows = rows_alone(scorer_block("category_scores_arts_creativity", "arts"), "213", "213.1");
    const auto chart = [](double venus_malefic) {
        return [=](Session& x) {
            x.profession.profession_points_accumulator = 9;
            x.profession.profession_significator = kSun;
            x.malefic_points[kVenus] = venus_malefic;
        };
    };
    EXPECT_TRUE(held(*rows, "213.1", chart(14.5)));
    EXPECT_FALSE(held(*rows, "213.1", chart(15)));
}

TEST_F(ScorerRowsOnSums, ArtsDancerStepNeedsASinger) {
    // W24 takes the singer's lead over the dancer as its gap.
    const auto rows = rows_alone(scorer_block("category_scores_arts_creativity", "arts"), "W24", "W24");
    const auto chart = [](double singer) {
        return [=](Session& x) {
            x.profession.category_counters[category_counter_singer] = singer;
            x.profession.category_counters[category_counter_dancer] = singer - 2;
        };
    };
    EXPECT_TRUE(held(*rows, "W24", chart(0.5)));
    EXPECT_FALSE(held(*rows, "W24", chart(0)));
}

TEST_F(ScorerRowsOnSums, MedicineWomansPoliceAndManagerAboveTheSum) {
    const auto rows = rows_alone(scorer_block("category_scores_law_office_medicine", "medicine"), "75", "75");
    const auto chart = [](double manager) {
        return [=](Session& x) {
            x.person_sex = 2;
            x.profession.profession_points_accumulator = 0;
            x.profession.category_counters[category_counter_police] = 1;
            x.profession.category_counters[category_counter_manager] = manager;
        };
    };
    EXPECT_TRUE(held(*rows, "75", chart(0.5)));
    EXPECT_FALSE(held(*rows, "75", chart(0)));
    // Anyone's worker points above the sum, with Mars's odd aspects ahead.
    const auto worker = [](double points) {
        return [=](Session& x) {
            x.profession.profession_points_accumulator = 0;
            x.natal.odd_harmonic_aspect_count[kMars] = 1;
            x.profession.category_counters[category_counter_worker] = points;
        };
    };
    EXPECT_TRUE(held(*rows, "75", worker(0.5)));
    EXPECT_FALSE(held(*rows, "75", worker(0)));
}

}  // namespace
