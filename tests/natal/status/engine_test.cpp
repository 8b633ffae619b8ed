#include <gtest/gtest.h>

#include <array>

#include "natal/status/hand_laid_chart.h"
#include "natal/status/status_engine.h"

namespace {

// A whole chart laid out by hand: the Ascendant, sixteen bodies, the MC and the
// Part of Fortune, equal houses from the Ascendant, the minute of birth known.
struct EngineChart : hand_laid::Chart {
    EngineChart() {
        const std::array<double, 20> at{15.3, 100.2, 220.4, 112.9, 70.1, 187.6, 311.0, 45.5, 250.8,
                                        290.3, 230.1, 160.0, 5.2, 185.2, 330.7, 77.7, 143.3, 0, 285.3, 40.4};
        for (int p = 0; p <= 19; ++p) place(p, at[p]);
        equal_houses(at[0]);
        s.chart_state[kBirthTimeAccuracy] = 8;
        s.work_year = 1975;
        for (int p = 0; p <= 20; ++p) s.planet_names[p] = "P" + std::to_string(p);
    }
};

TEST(Engine, RunsEveryPhaseAndStartsOnlyTheAspectTotalsAfresh) {
    EngineChart chart;
    natal_planet_status_and_outputs(chart.s);
    auto& st = chart.st();
    const double trines = st.trine_total, squares = st.square_total, oppositions = st.opposition_total;
    const double sextiles = st.sextile_total, conjunctions = st.conjunction_total;
    EXPECT_GT(trines + squares + oppositions + sextiles + conjunctions, 0);
    const auto aphetic = chart.s.aphetic_status;
    const auto major = st.major_aspect_count;
    const auto minor = st.minor_aspect_count;
    const auto phenomenal = st.phenomenal_aspects_plus;
    EXPECT_NE(major, decltype(major){});
    EXPECT_NE(minor, decltype(minor){});
    EXPECT_NE(aphetic, decltype(aphetic){});
    // The census ran after the position steps, and the state words came after it.
    EXPECT_NE(st.separation_matrix[point_pair_cell(1, 2)], 0);
    EXPECT_TRUE(chart.s.planet_state[1] == "DOB" || chart.s.planet_state[1] == "POR");

    // A second run adds to every score again but counts the aspects of this
    // chart only once.
    natal_planet_status_and_outputs(chart.s);
    EXPECT_EQ(st.trine_total, trines);
    EXPECT_EQ(st.square_total, squares);
    EXPECT_EQ(st.opposition_total, oppositions);
    EXPECT_EQ(st.sextile_total, sextiles);
    EXPECT_EQ(st.conjunction_total, conjunctions);
    for (int p = 0; p <= 19; ++p) {
        EXPECT_DOUBLE_EQ(st.major_aspect_count[p], 2 * major[p]) << p;
        EXPECT_DOUBLE_EQ(st.minor_aspect_count[p], 2 * minor[p]) << p;
        EXPECT_DOUBLE_EQ(st.phenomenal_aspects_plus[p], 2 * phenomenal[p]) << p;
    }
}

TEST(Engine, WithoutABirthTimeTheAscendantHasNoAspects) {
    EngineChart chart;
    chart.s.birth_time_unknown = 1;
    natal_planet_status_and_outputs(chart.s);
    for (int j = 1; j <= 19; ++j) {
        EXPECT_EQ(chart.st().separation_matrix[point_pair_cell(0, j)], 0) << j;
        EXPECT_EQ(chart.st().aspect_kind_matrix[point_pair_cell(0, j)], 0) << j;
    }
    EXPECT_EQ(chart.st().everyday_aspects_plus[0] + chart.st().everyday_aspects_minus[0], 0);
}

TEST(Engine, HouseLookupIsThePlainOneWhateverModeWasLeft) {
    EngineChart chart;
    chart.s.house_search_mode = 99;
    // 4 degrees before cusp II: the bonus pass would count it in house II.
    EXPECT_EQ(status_house_of(chart.s, chart.s.natal_cusps[2] - 4), 1);
    EXPECT_EQ(chart.s.house_search_mode, 99);
    EXPECT_EQ(chart.s.profession_significance[3], 0);
    // No cusps: no house.
    chart.s.natal_cusps = {};
    EXPECT_EQ(status_house_of(chart.s, 100), 0);
}

}  // namespace
