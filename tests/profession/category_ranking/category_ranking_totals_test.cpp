// The divisor of the category percentages and the lift of a strong category that
// holds no place, at the bounds where a reading changes.
#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/session.h"
#include "profession/category_ranking/profession_categories.h"
#include "support/scripted_platform.h"

namespace {

class CategoryTotals : public ::testing::Test {
protected:
    ScriptedPlatform platform;
    Session s{platform};
    double& w(int k) { return s.profession.category_weights[static_cast<std::size_t>(k)]; }
    double pct(int k) const { return s.profession.category_percentages[static_cast<std::size_t>(k)]; }
    void fresh() { s.profession = ProfessionState{}; }
    // The six art categories hold places 1..6 and count in no total; category 2
    // with 100 is the whole total, so a category outside the places and every
    // total shows its weight as its percentage. The places end at 89, 74.5,
    // 71.1, 67.2, 64 and 59.
    void arts_hold_the_places() {
        fresh();
        s.work_year = 1980;
        int art = 1000;
        for (ProfessionCategory k : {category_musician, category_painter, category_actor, category_singer,
                                     category_dancer, category_film_director})
            w(k) = art--;
        w(category_trade) = 100;
    }
};

// Seven fillers of weight 1 hold places 1..7 below the weights of a case only
// when those are few; category 70 with 0.5 holds no place, so its percentage is
// 50 / total as the ranking divides.
TEST_F(CategoryTotals, TheThresholdIsLoweredWhileTheSumIsSmall) {
    struct Case {
        const char* what;
        std::initializer_list<std::pair<ProfessionCategory, double>> weights;
        double total;
    };
    const Case cases[] = {
        {"above 7.5 only: 36 is not below 35", {{category_trade, 36}, {category_intellectual, 7.5}}, 36},
        {"7.55 is above 7.5", {{category_trade, 36}, {category_intellectual, 7.55}}, 43.55},
        {"35 is not below 35", {{category_trade, 35}, {category_intellectual, 7.2}}, 35},
        {"30 after the pass above 7 stays", {{category_trade, 30}, {category_intellectual, 6.8}}, 30},
        {"6.55 is above 6.5", {{category_trade, 29}, {category_intellectual, 6.55}}, 35.55},
        {"below 35: above 7 counts", {{category_trade, 32}, {category_intellectual, 7.2}}, 39.2},
        {"34.9 is below 35", {{category_trade, 34.9}, {category_intellectual, 7.2}}, 42.1},
        {"below 30 after that: above 6.5", {{category_trade, 29}, {category_intellectual, 6.8}}, 35.8},
        {"exactly 7 does not count", {{category_trade, 29}, {category_intellectual, 7}}, 36},
        {"below 25 after that: above 6", {{category_trade, 20}, {category_intellectual, 6.2}}, 26.2},
        {"25 after the pass above 6.5 stays", {{category_trade, 25}, {category_intellectual, 6.2}}, 25},
        {"the taxi driver in no pass above 6", {{category_trade, 30}, {category_taxi_driver, 40}}, 30},
        {"the art categories neither",
         {{category_trade, 30}, {category_musician, 40}, {category_film_director, 40}},
         30},
        {"nothing above 6: every weight above 5, the taxi driver too",
         {{category_trade, 5.5}, {category_taxi_driver, 5.25}, {category_composer, 5.2}},
         10.75},
        {"the last pass: exactly 5 does not count", {{category_trade, 5.5}, {category_intellectual, 5}}, 5.5},
        {"the last pass reaches the last category", {{category_trade, 5.2}, {category_sculptor, 5.5}}, 10.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        for (int k = 60; k <= 66; ++k) w(k) = 1;
        w(category_guard) = 0.5;
        for (auto [k, weight] : c.weights) w(k) = weight;
        rank_profession_categories(s);
        ASSERT_GT(pct(category_guard), 0);
        EXPECT_NEAR(50 / pct(category_guard), c.total, 1e-9);
    }
}

// The taxi driver, outside every total, stands beyond the art places.
TEST_F(CategoryTotals, AStrongCategoryWithoutAPlaceIsLiftedAndCut) {
    const std::pair<double, double> cases[] = {
        // percentage before, after
        {17, 17},      // not above 17: no lift
        {17.5, 37.5},  // 37.5 is above none of the bounds
        {39, 59},      // not above place 6
        {40, 46},      // above place 6: -14
        {50, 56},      // 70 is not above 70, but above place 5
        {52, 58},      // above 70
        {55, 61},      // 75 is not above 75
        {56, 47},      // 76: -15, then -14
        {60, 51},      // 80 is not above 80: -15
        {61, 47},      // 81: -20
        {65, 51},      // 85 is not above 85: -20
        {66, 47},      // 86: -25
        {70, 51},      // 90 is not above 90: -25
        {71, 47},      // 91: -30
    };
    for (auto [before, after] : cases) {
        SCOPED_TRACE(before);
        arts_hold_the_places();
        w(category_taxi_driver) = before;
        rank_profession_categories(s);
        ASSERT_NEAR(pct(category_taxi_driver), before, 1e-9);
        ranking_reruns_and_extra_listing(s);
        EXPECT_NEAR(pct(category_taxi_driver), after, 1e-9);
    }
}

// A category is listed from the threshold on: with a total of 100 (no range of
// totals replaces it) the threshold is 8.5. The taxi driver stands beyond the
// art places.
TEST_F(CategoryTotals, AnExtraCategoryIsListedFromTheThresholdOn) {
    for (auto [weight, listed] : {std::pair{8.5, true}, std::pair{8.45, false}}) {
        SCOPED_TRACE(weight);
        arts_hold_the_places();
        s.report.profession_accumulator.clear();
        w(category_taxi_driver) = weight;
        name_profession_categories(s);
        rank_profession_categories(s);
        ranking_reruns_and_extra_listing(s);
        const bool found = s.report.profession_accumulator.find("Таксист " + percentage_text(weight) + "%") !=
                           std::string::npos;
        EXPECT_EQ(found, listed);
    }
}

// The sculptor, the last category of all, is listed like the others once its two
// counts are there; it counts in the total (weight 20 of 120).
TEST_F(CategoryTotals, TheSculptorIsListedWithTwoCounts) {
    for (auto [counts, listed] : {std::pair{2.0, true}, std::pair{1.5, false}}) {
        SCOPED_TRACE(counts);
        arts_hold_the_places();
        s.report.profession_accumulator.clear();
        w(category_sculptor) = 20;
        s.profession.category_counters[category_counter_sculptor] = counts;
        name_profession_categories(s);
        rank_profession_categories(s);
        ranking_reruns_and_extra_listing(s);
        EXPECT_EQ(s.report.profession_accumulator.find("Скульптор ") != std::string::npos, listed);
    }
}

}  // namespace
