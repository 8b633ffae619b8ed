// The ranking of the candidates, the rows of the result table, the rectified
// time and the chart of the best candidate.
#include <gtest/gtest.h>

#include "core/chart_state.h"
#include "rectification/candidate_search.h"
#include "rectification/result_report.h"
#include "support/session_fixture.h"

namespace {

RectificationRunState lists(std::initializer_list<std::pair<double, double>> score_and_asc) {
    RectificationRunState r;
    double ut = 0;
    for (auto [score, asc] : score_and_asc) {
        r.candidate_scores.push_back(score);
        r.candidate_asc.push_back(asc);
        r.candidate_ut.push_back(ut);
        r.candidate_jd.push_back(2446200.5 + ut / 24);
        ut += 0.03;
    }
    return r;
}

TEST(ResultRanking, HighestFirstTiesToTheEarlierAndNothingWithoutAScore) {
    const auto ranked = rect_rank_candidates(lists({{0, 1}, {5, 10}, {8, 20}, {5, 30}, {-1, 40}, {8, 50}}));
    ASSERT_EQ(ranked.size(), 4u);
    EXPECT_EQ(ranked[0].ascendant, 20);
    EXPECT_EQ(ranked[1].ascendant, 50);
    EXPECT_EQ(ranked[2].ascendant, 10);
    EXPECT_EQ(ranked[3].ascendant, 30);
    EXPECT_TRUE(rect_rank_candidates(lists({{0, 1}, {-2, 2}})).empty());
}

TEST(ResultRows, EqualScoresWithDistinctAscendantsFollowTheBest) {
    struct Case {
        std::vector<RankedCandidate> ranked;
        std::vector<std::size_t> rows;
    };
    const std::vector<Case> cases = {
        // Scores 10, 8, 8 with distinct Ascendants: entries 1 and 3.
        {{{10, 5}, {8, 50}, {8, 100}}, {0, 2}},
        // Equal scores 0.05 degree apart: the second is not written.
        {{{9, 5}, {9, 5.05}}, {0}},
        // The best is written also with its Ascendant at 0 Aries.
        {{{7, 0.05}, {7, 200}}, {0, 1}},
        {{}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(rect_result_rows(c.ranked), c.rows);
}

TEST(ResultClock, MinuteCutFromTheExactTimeAndLocalHourAtTheZone) {
    struct Case {
        double ut, zone;
        int ut_hour, minute, local_hour;
    };
    for (const Case& c : {Case{22.5, 3, 22, 30, 1}, Case{0.03 * 705, 0, 21, 9, 21}, Case{0.03 * 705 - 3, 3, 18, 9, 21},
                          Case{1.5, -3, 1, 30, 22}, Case{24.0, 0, 0, 0, 0}}) {
        const ClockTime t = rect_clock_time(c.ut, c.zone);
        EXPECT_EQ(t.ut_hour, c.ut_hour) << c.ut;
        EXPECT_EQ(t.minute, c.minute) << c.ut;
        EXPECT_EQ(t.local_hour, c.local_hour) << c.ut;
    }
}

class ResultReport : public SessionFixture {
protected:
    void SetUp() override {
        s.person_name = "Иван Петров";
        s.chart_state[kBirthDay] = 15;
        s.chart_state[kBirthMonth] = 5;
        s.chart_state[kBirthYear] = 1985;
        s.zone_offset_with_dst = 3;
        s.natal.birth_longitude = 37.62;
        s.mainwin.birth_latitude = 55.75;
    }
};

TEST_F(ResultReport, WithoutAScoredCandidateNoTimeIsTaken) {
    s.rectification_run = lists({{0, 10}, {0, 20}});
    EXPECT_FALSE(rect_result_report(s));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_FALSE(s.chart_state[97].num() != 0);
    EXPECT_TRUE(file("resultat.doc").empty());
    EXPECT_TRUE(file("0.doc").empty());
}

TEST_F(ResultReport, TheBestCandidateGivesTheTimeTheTableAndTheChart) {
    // The third candidate wins: universal time 22.5 of 14 May, 1.30 local on the 15th.
    s.rectification_run = lists({{3, 10}, {2, 20}, {6, 30}});
    s.rectification_run.candidate_ut[2] = 22.5;
    s.rectification_run.candidate_jd[2] = 2446200.5 - 1.5 / 24;
    ASSERT_TRUE(rect_result_report(s));
    EXPECT_EQ(s.chart_state[97].num(), 30);
    const auto table = lines("resultat.doc");
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[0], "Ректификация:");
    EXPECT_EQ(table[1], "Иван Петров    15  5  1985 ");
    // Only the best row: the scores after it fall.
    EXPECT_EQ(table[3], " 0 гр. ТЕЛЬЦА  6         1  час 30 мин.       22  час 30  мин.");
    EXPECT_EQ(lines("0.doc").back(), "  Отректифицированное время   1  час  30  мин.");
    // The chart in place is that of the winner's moment.
    Session expected{platform, folder.path()};
    expected.natal.birth_longitude = 37.62;
    expected.mainwin.birth_latitude = 55.75;
    rect_candidate_chart(expected, CandidateMoment{2446200.5 - 1.5 / 24, 22.5});
    EXPECT_EQ(s.natal_cusps, expected.natal_cusps);
    EXPECT_EQ(s.natal_positions[2], expected.natal_positions[2]);
    EXPECT_EQ(s.chart_state[saved_position_slot(5)].num(), expected.natal_positions[5]);
    // Every ranked score is taken out of the lists.
    for (double score : s.rectification_run.candidate_scores) EXPECT_EQ(score, 0);
}

}  // namespace
