// The candidate search: the window's grid and refusals, the moment of a
// candidate, and a short search after a personal horoscope.
#include <gtest/gtest.h>

#include <cmath>

#include "core/chart_state.h"
#include "rectification/candidate_search.h"
#include "support/life_events.h"
#include "support/typed_birth.h"

namespace {

TEST(CandidateGrid, StepsFromTheStartAndTakesTheEndOnTheGrid) {
    struct Case {
        double start, end;
        std::size_t count;
        double last;
    };
    for (const Case& c : {Case{0, 24, 801, 24}, Case{6, 18, 401, 18}, Case{6.5, 6.5, 1, 6.5},
                          Case{0, 0.05, 2, 0.03}, Case{23.5, 24.1, 21, 24.1}}) {
        const std::vector<double> t = rect_candidate_times(c.start, c.end);
        ASSERT_EQ(t.size(), c.count) << c.start << ".." << c.end;
        EXPECT_NEAR(t.back(), c.last, 1e-9) << c.start << ".." << c.end;
    }
    // Candidate k is start + 0.03 k, not a sum of steps: 21.15 is candidate 705.
    const std::vector<double> day = rect_candidate_times(0, 24);
    EXPECT_EQ(day[705], 0.03 * 705);
    EXPECT_TRUE(rect_candidate_times(5, 4).empty());
}

TEST(CandidateGrid, WindowsWithoutCandidatesOrLongerThanTwoDaysAreRefused) {
    EXPECT_TRUE(rect_window_refusal(5, 4).has_value());
    EXPECT_TRUE(rect_window_refusal(0, 48.01).has_value());
    EXPECT_FALSE(rect_window_refusal(0, 48).has_value());
    EXPECT_FALSE(rect_window_refusal(0, 24).has_value());
    // A window of one candidate alone, and of two.
    EXPECT_NE(rect_window_refusal(7, 7).value_or("").find("Увеличьте промежуток между ними и нажмите «Ок» снова."),
              std::string::npos);
    EXPECT_TRUE(rect_window_refusal(7, 7.02).has_value());
    EXPECT_FALSE(rect_window_refusal(7, 7.03).has_value());
}

TEST(CandidateMoment, IsTheTypedLocalDateLessTheZone) {
    const double jd0 = 2446200.5;
    struct Case {
        double local, zone, ut, day_shift;
    };
    // At +3 the first three hours of the local day fall on the day before; at
    // -3 the last three on the day after.
    for (const Case& c : {Case{1, 3, 22, -1}, Case{2.97, 3, 23.97, -1}, Case{3, 3, 0, 0}, Case{22.5, 3, 19.5, 0},
                          Case{22.5, -3, 1.5, 1}, Case{24, 0, 0, 1}}) {
        const CandidateMoment m = rect_candidate_moment(jd0, c.local, c.zone);
        EXPECT_NEAR(m.ut_hours, c.ut, 1e-9) << c.local << " at " << c.zone;
        EXPECT_NEAR(m.julian_day, jd0 + c.day_shift + c.ut / 24, 1e-9) << c.local << " at " << c.zone;
    }
}

class CandidateSearch : public TypedBirthFixture {
protected:
    void SetUp() override {
        personal_horoscope(kMoscowKnown);
        ASSERT_TRUE(s.natal.chart_complete);
        s.chart_state[kRunKind] = kRunKindRectification;
        platform.clock = DateTime{2026, 6, 1};
        enter_marriage_and_illness(s);
    }

    RectificationRunState search(double start, double end) {
        s.natal.rectification_window_start = start;
        s.natal.rectification_window_end = end;
        rectification_candidate_search(s);
        return s.rectification_run;
    }
};

TEST_F(CandidateSearch, ScoresEveryCandidateOfItsOwnMomentAndLeavesTheBirthChart) {
    const auto positions = s.natal_positions;
    const auto cusps = s.natal_cusps;
    const RectificationRunState run = search(1, 4);
    ASSERT_EQ(run.candidate_scores.size(), 101u);
    EXPECT_EQ(s.natal_positions, positions);
    EXPECT_EQ(s.natal_cusps, cusps);
    // Zone +3: local 1.00 is 22.00 of the day before, local 4.00 is 1.00.
    EXPECT_NEAR(run.candidate_ut.front(), 22, 1e-9);
    EXPECT_NEAR(run.candidate_ut.back(), 1, 1e-9);
    EXPECT_NEAR(run.candidate_jd.back() - run.candidate_jd.front(), 3.0 / 24, 1e-9);
    // The Ascendant moves on with the candidates, across midnight as well.
    int moved = 0;
    for (std::size_t k = 1; k < run.candidate_asc.size(); ++k) moved += run.candidate_asc[k] != run.candidate_asc[k - 1];
    EXPECT_EQ(moved, 100);
    double total = 0;
    for (double score : run.candidate_scores) total += score;
    EXPECT_EQ(run.candidate_score, run.candidate_scores.back());
    EXPECT_GT(total, 0);
}

TEST_F(CandidateSearch, ACandidateScoresTheSameWhateverCameBeforeIt) {
    // Every event scores against its own progressed chart, computed once for the
    // window's middle: the same candidate alone in a window of the same middle
    // gets the same score (both windows under an hour, so no Saturn bonus).
    const RectificationRunState wide = search(2.8, 3.4);
    const RectificationRunState alone = search(3.1, 3.1);
    ASSERT_EQ(alone.candidate_scores.size(), 1u);
    EXPECT_NEAR(alone.candidate_scores[0], wide.candidate_scores[10], 1e-9);
    EXPECT_NEAR(alone.candidate_asc[0], wide.candidate_asc[10], 1e-6);
}

}  // namespace
