/*
 * Exercises the scoring of aspects between chart points by laying charts by hand and comparing the
 * totals, scores and flags left in the session with worked numbers. Harmonic aspects are handed to
 * score_harmonic_aspect as ready-made pairs, so separation, sign distance and weight are free
 * choices of the test. Close conjunctions go through census_visit_pair instead, which works from
 * the longitudes placed in the chart. Scores add up in the session and one marker lives in the
 * CensusPass, so a test that grades several pairs on one chart depends on their order and on which
 * points it has already used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "natal/status/hand_laid_chart.h"
#include "natal/status/status_census.h"
#include "natal/status/status_scoring.h"

namespace {

// The order shows in failures: a mismatch prints the column as its number, 0 for EP up to 3 for
// PM.
enum Column { EP,
              EM,
              PP,
              PM };

// Maps a column and a point to the live score in the state, so one loop can check all four arrays
// of a row's chart.
double& column(NatalStatusState& st, Column c, int p) {
    switch (c) {
        case EP: return st.everyday_aspects_plus[p];
        case EM: return st.everyday_aspects_minus[p];
        case PP: return st.phenomenal_aspects_plus[p];
        case PM: return st.phenomenal_aspects_minus[p];
    }
    // Not reached for the four enumerators; it gives the function a return value on every path.
    return st.everyday_aspects_plus[p];
}

// One graded aspect handed straight to the rules, with weight 0.5, between the
// Sun and the Moon (or Proserpina), the upper point in house II.
struct Graded {
    // Goes into the failure trace only; the rules do not receive it.
    const char* rule;
    double exact;
    // Passed beside the exact angle because a rule belongs to one multiple: 82 against 80 scores
    // with k 2 and scores nothing with k 1.
    int k;
    double d;
    int j;
    // Some rules test this as well as the angle: a2 at 152 scores with 5 signs between the points
    // and not with 6.
    int sign_distance;
    // The single column that may receive the score; the other three are expected to stay at 0.
    Column col;
    // Amounts for the fixed weight of 0.5, which the two points need not share: b12 expects 0.5
    // for the lower point and 1.5 for the upper.
    double to_i, to_j;  // 0 and 0: the rule must not fire at this separation
    double semisextile;
    // Expected entry in aspect_kind_matrix. In this table only a10 leaves one, 8; the other rows
    // expect 0 even where they score.
    int kind;
};

TEST(HarmonicRules, EachSimpleRuleFiresInsideItsWindowAndNotAtItsBound) {
    const std::vector<Graded> cases{
        // Above the exact angle.
        {"a1", 100, 5, 101, 2, 3, PM, 1.0, 0.75, 0, 0},
        {"a1 bound", 100, 5, 101.5, 2, 3, PM, 0, 0, 0, 0},
        {"a2", 150, 5, 152, 2, 5, EP, 0.5, 0.5, 0, 0},
        {"a2 signs six apart", 150, 5, 152, 2, 6, EP, 0, 0, 0, 0},
        {"a2 bound", 150, 5, 153, 2, 7, EP, 0, 0, 0, 0},
        {"a3", 160, 4, 160.5, 2, 5, PM, 0.5, 0.5, 0, 0},
        {"a3 bound", 160, 4, 161, 2, 5, PM, 0, 0, 0, 0},
        {"a4", 135, 3, 136, 2, 4, EM, 0.75, 0.75, 0, 0},
        {"a4 bound", 135, 3, 137, 2, 4, EM, 0, 0, 0, 0},
        {"a5", 80, 2, 82, 2, 3, PM, 0.75, 0.75, 0, 0},
        {"a5 bound", 80, 2, 83, 2, 3, PM, 0, 0, 0, 0},
        {"a5 at another multiple", 80, 1, 82, 2, 3, PM, 0, 0, 0, 0},
        {"a6", 144, 2, 146, 2, 5, PP, 0.5, 0.5, 0, 0},
        {"a6 bound", 144, 2, 147, 2, 5, PP, 0, 0, 0, 0},
        {"a6b", 108, 3, 109, 2, 4, PP, 0.5, 0.5, 0, 0},
        {"a6b bound", 108, 3, 110, 2, 4, PP, 0, 0, 0, 0},
        {"a10", 45, 1, 47, 2, 2, EM, 0.75, 0.75, 0, 8},
        {"a10 bound", 45, 1, 48, 2, 2, EM, 0, 0, 0, 0},
        {"a11 at 18", 18, 1, 18.5, 2, 1, PM, 0.5, 0.5, 0, 0},
        {"a11 at 18 bound", 18, 1, 19, 2, 1, PM, 0, 0, 0, 0},
        {"a11 at 20", 20, 1, 20.5, 2, 1, PM, 0.5, 0.5, 0, 0},
        {"a11 at 20 bound", 20, 1, 21, 2, 1, PM, 0, 0, 0, 0},
        {"a12", 120, 1, 120.5, 16, 4, EP, 0.5, 0.5, 0, 0},
        {"a12 bound", 120, 1, 121, 16, 4, EP, 0, 0, 0, 0},
        {"a13", 30, 1, 32, 2, 1, EP, 0.5, 0.5, 1, 0},
        {"a13 bound", 30, 1, 33, 2, 1, EP, 0, 0, 0, 0},
        {"a14", 40, 1, 41.5, 2, 1, PM, 0.5, 0.5, 0, 0},
        {"a14 bound", 40, 1, 41.6, 2, 1, PM, 0, 0, 0, 0},
        {"a15", 72, 1, 74, 2, 2, PP, 0.75, 0.75, 0, 0},
        {"a15 bound", 72, 1, 75, 2, 2, PP, 0, 0, 0, 0},
        {"a16", 36, 1, 37, 2, 1, PP, 0.5, 0.5, 0, 0},
        {"a16 bound", 36, 1, 38, 2, 1, PP, 0, 0, 0, 0},
        // At or below the exact angle.
        {"b1", 100, 5, 99, 2, 3, PM, 0.5, 0.5, 0, 0},
        {"b1 bound", 100, 5, 98, 2, 3, PM, 0, 0, 0, 0},
        {"b2", 160, 4, 159, 2, 5, PM, 0.5, 0.5, 0, 0},
        {"b2 bound", 160, 4, 158, 2, 5, PM, 0, 0, 0, 0},
        {"b3", 135, 3, 133, 2, 4, EM, 1.0, 1.0, 0, 0},
        {"b3 bound", 135, 3, 132, 2, 4, EM, 0, 0, 0, 0},
        {"b4", 144, 2, 142, 2, 5, PP, 0.5, 0.5, 0, 0},
        {"b4 bound", 144, 2, 141, 2, 5, PP, 0, 0, 0, 0},
        {"b5 needs no sign test", 150, 5, 148, 2, 4, EP, 0.5, 0.5, 1, 0},
        {"b5 bound", 150, 5, 147, 2, 5, EP, 0, 0, 0, 0},
        {"b6", 80, 2, 79, 2, 2, PM, 0.5, 0.5, 0, 0},
        {"b6 bound", 80, 2, 78.5, 2, 2, PM, 0, 0, 0, 0},
        {"b7", 108, 3, 107, 2, 3, PP, 0.5, 0.5, 0, 0},
        {"b7 bound", 108, 3, 106, 2, 3, PP, 0, 0, 0, 0},
        {"b10", 45, 1, 44, 2, 1, EM, 1.0, 1.0, 0, 0},
        {"b10 bound", 45, 1, 43, 2, 1, EM, 0, 0, 0, 0},
        {"b12", 120, 1, 119, 16, 4, EP, 0.5, 1.5, 0, 0},
        {"b12 bound", 120, 1, 118, 16, 4, EP, 0, 0, 0, 0},
        {"b14", 30, 1, 29, 2, 1, EP, 0.5, 0.5, 1, 0},
        {"b14 bound", 30, 1, 28, 2, 1, EP, 0, 0, 0, 0},
        {"b15", 40, 1, 39, 2, 1, PM, 1.0, 1.0, 0, 0},
        {"b15 bound", 40, 1, 38, 2, 1, PM, 0, 0, 0, 0},
        {"b16 at 20", 20, 1, 19, 2, 0, PM, 0.5, 0.5, 0, 0},
        {"b16 at 20 bound", 20, 1, 18, 2, 0, PM, 0, 0, 0, 0},
        {"b16 at 18", 18, 1, 17, 2, 0, PM, 0.5, 0.5, 0, 0},
        {"b16 at 18 bound", 18, 1, 16, 2, 0, PM, 0, 0, 0, 0},
        {"b17", 72, 1, 70, 2, 2, PP, 1.0, 1.0, 0, 0},
        {"b17 bound", 72, 1, 69, 2, 2, PP, 0, 0, 0, 0},
        {"b18", 36, 1, 35, 2, 1, PP, 0.5, 0.5, 0, 0},
        {"b18 bound", 36, 1, 34, 2, 1, PP, 0, 0, 0, 0},
        // A rule applies at its own multiple only, and no rule at an angle no rule names.
        {"a7 at another multiple", 120, 2, 121, 2, 4, EP, 0, 0, 0, 0},
        {"b11 at another multiple", 120, 2, 119, 2, 4, EP, 0, 0, 0, 0},
        {"no rule at 22.5 above", 22.5, 1, 23, 2, 0, PM, 0, 0, 0, 0},
        {"no rule at 22.5 below", 22.5, 1, 22, 2, 0, PM, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        // A new chart and pass for each row, because totals such as semisextile_total are compared
        // whole, not as differences.
        hand_laid::Chart chart;
        CensusPass pass;
        // The flag starts false, so a true value after the call can only come from the rule.
        CensusPair pair{1, c.j, c.d, c.sign_distance, 2, false};
        // The weight is a constant 0.5 and not derived from the separation, which keeps the
        // expected scores free of any orb.
        score_harmonic_aspect(chart.s, pass, pair, c.k, 0, c.exact, 0.5);
        auto& st = chart.st();
        // Derived from the expected scores: a row that scores for either point must also raise the
        // pair's flag, and a row of zeros must leave it down.
        const bool fires = c.to_i != 0 || c.to_j != 0;
        // Looking at all four columns catches a score that lands in the wrong one as well as a
        // missing score.
        for (Column col : {EP, EM, PP, PM}) {
            EXPECT_DOUBLE_EQ(column(st, col, 1), col == c.col ? c.to_i : 0) << "column " << col;
            EXPECT_DOUBLE_EQ(column(st, col, c.j), col == c.col ? c.to_j : 0) << "column " << col;
        }
        EXPECT_EQ(pair.aspect_flag, fires);
        EXPECT_EQ(st.semisextile_total, c.semisextile);
        EXPECT_EQ(chart.cell(st.aspect_kind_matrix, 1, c.j), c.kind);
    }
}

// The blocks of the major aspects, each graded straight into the rules.
struct Block : ::testing::Test {
    // Must be declared before st and s, which are references bound from it during construction.
    // Googletest builds a new fixture for each test, so scores carry over between calls inside one
    // test but not between tests.
    hand_laid::Chart chart;
    // Shared by all grade calls of a test, so a marker raised by one pair is seen by the next.
    CensusPass pass;
    NatalStatusState& st = chart.st();
    Session& s = chart.s;

    // Grades a pair at multiple 1 with a weight falling linearly from 1 at the exact angle to 0 at
    // the orb. A trine at 119.5 with orb 7.5 gets 1 - 0.5 / 7.5, about 0.933. Nothing clamps it,
    // so a separation beyond the orb would give a negative weight.
    CensusPair grade(int i, int j, double d, int sign_distance, int house_j, double exact, double orb) {
        CensusPair pair{i, j, d, sign_distance, house_j, false};
        score_harmonic_aspect(s, pass, pair, 1, 0, exact, 1 - std::fabs(d - exact) / orb);
        return pair;
    }
    // Sets by hand the mark that the census would otherwise supply; call it before grading the
    // pair that depends on it.
    void same_degree(int i, int j) { st.same_degree_matrix[point_pair_cell(i, j)] = 1; }
};

TEST_F(Block, TrineAboveRewardsABeneficPartnerWithinOneDegree) {
    same_degree(1, 4);
    grade(1, 4, 120.9, 4, 10, 120, 11.5);  // Venus, the upper point, in house X
    EXPECT_EQ(s.aphetic_status[1], 4 + 1);
    EXPECT_EQ(st.accidental_dignity_score[1], 5 + 1);
    EXPECT_EQ(st.trine_total, 1);
    EXPECT_EQ(chart.cell(st.aspect_kind_matrix, 1, 4), 3);

    grade(2, 6, 121, 4, 10, 120, 10.5);  // exactly 1 degree: no reward
    EXPECT_EQ(s.aphetic_status[2], 0);
    EXPECT_EQ(st.accidental_dignity_score[2], 0);
    // The total has risen again, so a trine above the exact angle counts even when it earns no
    // reward.
    EXPECT_EQ(st.trine_total, 2);

    grade(4, 9, 120.5, 4, 3, 120, 5);  // benefic lower point; Neptune gets no dignity
    EXPECT_EQ(s.aphetic_status[9], 4);
    EXPECT_EQ(st.accidental_dignity_score[9], 0);
    // Jupiter as the lower point rewards its partner as Venus did, but Saturn does take dignity,
    // 4, where Neptune took none.
    grade(6, 7, 120.5, 4, 3, 120, 9);
    EXPECT_EQ(s.aphetic_status[7], 4);
    EXPECT_EQ(st.accidental_dignity_score[7], 4);
    grade(4, 8, 121, 4, 3, 120, 5);  // benefic lower point, exactly 1 degree: no reward
    EXPECT_EQ(s.aphetic_status[8], 0);
}

// The limit is exclusive: 122.1 adds 0.3 for point 3 and 122.2 adds nothing for point 5, yet both
// are counted as trines.
TEST_F(Block, TrineToTheAscendantRaisesTheProfessionBelow122Point2) {
    grade(0, 3, 122.1, 4, 5, 120, 3);
    grade(0, 5, 122.2, 4, 5, 120, 3);
    EXPECT_DOUBLE_EQ(s.profession_significance[3], 0.3);
    EXPECT_DOUBLE_EQ(s.profession_significance[5], 0);
    EXPECT_EQ(st.trine_total, 2);
}

TEST_F(Block, SquaresScoreInsideTheirWindows) {
    struct Case {
        int i, j;
        double d;
        // Decides the score and the count only; the kind 4 is entered in the matrix for every row.
        bool scored;
    };
    // The exclusive limits are 8 degrees either side of 90 between planets and 2 degrees with
    // Proserpina. No row's lower point occurs in an earlier row, so its minus score must come from
    // its own pair.
    const std::vector<Case> cases{
        {1, 2, 97.9, true}, {3, 4, 98, false},  // above, planets
        {5, 16, 91.9, true},
        {6, 16, 92, false},  // above, Proserpina
        {7, 8, 82.1, true},
        {9, 10, 82, false},  // below, planets
        {11, 16, 88.1, true},
        {12, 16, 88, false},  // below, Proserpina
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.d);
        // The rows share one chart, so the count is checked as a difference.
        const double before = st.square_total;
        // The wide orb of 20 keeps the weight well above 0, 0.6 at 98, so a missing score is due
        // to the window and not to a vanished weight.
        grade(c.i, c.j, c.d, 3, 2, 90, 20);
        EXPECT_EQ(chart.cell(st.aspect_kind_matrix, c.i, c.j), 4);
        EXPECT_EQ(st.square_total - before, c.scored ? 1 : 0);
        EXPECT_EQ(st.everyday_aspects_minus[c.i] > 0, c.scored);
    }
}

// The two sides differ: above 90 the lower point loses 1 aphetic and 3 dignity, below 90 only the
// 3 dignity.
TEST_F(Block, SquareToAMaleficInTheSameDegreeCostsDignity) {
    same_degree(1, 5);
    grade(1, 5, 90.5, 3, 2, 90, 8);  // above, within 1 degree
    EXPECT_EQ(s.aphetic_status[1], -1);
    EXPECT_EQ(st.accidental_dignity_score[1], -3);
    same_degree(2, 7);
    grade(2, 7, 87, 9, 2, 90, 10.5);  // below: any distance within the window
    EXPECT_EQ(s.aphetic_status[2], 0);
    EXPECT_EQ(st.accidental_dignity_score[2], -3);
    grade(3, 5, 87, 3, 2, 90, 7.25);  // not in the same degree
    EXPECT_EQ(st.accidental_dignity_score[3], 0);
}

// The calls build on each other. 163 enters the kind but neither counts nor raises the marker,
// 163.1 does both, and the node pairs are graded only after that.
TEST_F(Block, OppositionScoresAboveOneHundredSixtyThreeAndSwitchesTheMarker) {
    grade(1, 2, 163, 6, 2, 180, 20);
    EXPECT_EQ(chart.cell(st.aspect_kind_matrix, 1, 2), 2);
    EXPECT_EQ(st.opposition_total, 0);
    EXPECT_FALSE(pass.node_contact_marker);

    same_degree(3, 5);
    grade(3, 5, 163.1, 6, 2, 180, 20);
    EXPECT_EQ(st.opposition_total, 1);
    EXPECT_TRUE(pass.node_contact_marker);
    // The weight is 1 - 16.9 / 20 = 0.155, so the minus score is 5 * 0.155 = 0.775.
    EXPECT_NEAR(st.everyday_aspects_minus[3], 5 * (1 - 16.9 / 20), 1e-12);
    EXPECT_EQ(st.accidental_dignity_score[3], -3);  // Mars opposite, same degree

    grade(1, 12, 179, 6, 2, 180, 3);  // now the north node gains its half point
    EXPECT_EQ(s.karmic_status[12], 0.5);
    grade(12, 14, 179, 6, 2, 180, 3);  // the north node as the lower point scores nothing
    EXPECT_EQ(st.everyday_aspects_minus[14], 0);
    EXPECT_EQ(chart.cell(st.aspect_kind_matrix, 12, 14), 2);
}

TEST_F(Block, TrineBelowWindowAndItsRewards) {
    // With orb 20 the weight is still 0.15 here, so the zeros come from the window. Unlike a
    // square at its limit, this pair does not even get a kind.
    grade(1, 2, 103, 4, 1, 120, 20);
    EXPECT_EQ(chart.cell(st.aspect_kind_matrix, 1, 2), 0);
    EXPECT_EQ(st.everyday_aspects_plus[1], 0);

    same_degree(3, 4);
    grade(3, 4, 119.5, 4, 1, 120, 7.5);  // Venus in house I
    // Five times the weight of about 0.933, roughly 4.67.
    EXPECT_DOUBLE_EQ(st.everyday_aspects_plus[3], 5 * (1 - 0.5 / 7.5));
    EXPECT_EQ(s.aphetic_status[3], 1 + 5);
    EXPECT_EQ(st.accidental_dignity_score[3], 5);
    EXPECT_EQ(s.aphetic_status[4], 1);
    // The trine just graded scored and was rewarded, but below the exact angle it does not enter
    // the total.
    EXPECT_EQ(st.trine_total, 0);

    same_degree(0, 5);
    // Below 120, with the degree marked as shared, the Ascendant gives 0.4, against 0.3 in the
    // unmarked trine above 120.
    grade(0, 5, 117.1, 4, 5, 120, 3);
    EXPECT_DOUBLE_EQ(s.profession_significance[5], 0.4);
    grade(0, 7, 117, 4, 5, 120, 3);
    EXPECT_DOUBLE_EQ(s.profession_significance[7], 0);
}

TEST_F(Block, SextilesOnBothSides) {
    // Above: the angular bonus, the benefic partner within 1 degree, and the MC.
    grade(1, 6, 60.5, 2, 10, 60, 12);
    // 3 for the benefic partner and 1 for house X; Jupiter itself gets only the 1.
    EXPECT_EQ(s.aphetic_status[1], 1 + 3);
    EXPECT_EQ(st.accidental_dignity_score[1], 3);
    EXPECT_EQ(s.aphetic_status[6], 1);
    // The full sextile score is 4 where a trine has 5: 4 * (1 - 0.5 / 12) is about 3.83.
    EXPECT_DOUBLE_EQ(st.everyday_aspects_plus[1], 4 * (1 - 0.5 / 12));
    same_degree(2, 18);
    grade(2, 18, 61.9, 2, 3, 60, 3);
    EXPECT_DOUBLE_EQ(s.profession_significance[2], 0.2);
    grade(3, 18, 62, 2, 3, 60, 3);
    EXPECT_DOUBLE_EQ(s.profession_significance[3], 0);
    // Below: the window starts above 52.
    grade(5, 7, 52, 2, 3, 60, 20);
    EXPECT_EQ(chart.cell(st.aspect_kind_matrix, 5, 7), 0);
    grade(5, 8, 52.1, 2, 3, 60, 20);
    EXPECT_EQ(chart.cell(st.aspect_kind_matrix, 5, 8), 6);
    // Four of the five sextiles graded so far; the one at 52 left no kind. Here a sextile below
    // the exact angle counts too, unlike a trine.
    EXPECT_EQ(st.sextile_total, 4);  // every sextile above counts, rewarded or not
    same_degree(9, 18);
    grade(9, 18, 59.5, 10, 3, 60, 3);
    EXPECT_DOUBLE_EQ(s.profession_significance[9], 0.5);
}

// Close conjunctions as the census finds them, with its same-degree marks.
TEST(CloseConjunctions, PartileConjunctionsWithBeneficsAndMalefics) {
    struct Case {
        std::string what;
        int i, j;
        double li, lj;
        // Expected totals for both points after one visit, with every contribution summed, since
        // the chart starts fresh for each row.
        double aphetic_i, aphetic_j, accidental_i, accidental_j;
    };
    const std::vector<Case> cases{
        // Moon 0.5 from Venus in one degree, Venus in house IV: 2 + 1, 5 + 1, 5 + 1,
        // and 1 each for the shared degree.
        {"Moon and Venus", 2, 4, 100.2, 100.7, 1 + 15, 1 + 1, 10, 0},
        {"Mars and Saturn", 5, 7, 40.2, 40.7, 1 - 2, 1 - 1, -5, -3},
        {"Sun on the south node", 1, 13, 50.2, 50.6, 1 - 2, 1, -4, 0},
        {"Sun on the north node", 1, 12, 50.2, 50.6, 1, 1, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hand_laid::Chart chart;
        chart.equal_houses(10);
        CensusPass pass;
        chart.place(c.i, c.li);
        chart.place(c.j, c.lj);
        // No mark is set by hand here; the shared degree follows from the longitudes, as with
        // 100.2 and 100.7.
        census_visit_pair(chart.s, pass, c.i, c.j);
        EXPECT_EQ(chart.s.aphetic_status[c.i], c.aphetic_i);
        EXPECT_EQ(chart.s.aphetic_status[c.j], c.aphetic_j);
        EXPECT_EQ(chart.st().accidental_dignity_score[c.i], c.accidental_i);
        EXPECT_EQ(chart.st().accidental_dignity_score[c.j], c.accidental_j);
        EXPECT_EQ(chart.cell(chart.st().aspect_kind_matrix, c.i, c.j), 1);
    }
}

// A partile conjunction of two other bodies, Venus or Jupiter sharing the degree
// of the upper one: the angular bonus, up to Neptune as the upper body.
TEST(CloseConjunctions, ABeneficInTheDegreeOfTheUpperBody) {
    // Eight combinations, of which only the two with Neptune and the mark set expect the bonus;
    // Pluto gets none even when marked.
    for (const int benefic : {kVenus, kJupiter})
        for (const int upper : {kNeptune, kPluto})
            for (const bool marked : {false, true}) {
                SCOPED_TRACE(testing::Message() << benefic << " " << upper << " " << marked);
                hand_laid::Chart chart;
                chart.equal_houses(10);  // the upper body in house I
                CensusPass pass;
                // 20.9 and 21.2 are only 0.3 apart but lie in different degrees, so the pair earns
                // no point for a shared degree and the unmarked cases can expect exactly 0.
                chart.place(kMercury, 20.9);
                chart.place(upper, 21.2);
                // The benefic is not placed in the chart; the mark alone tells the rules that it
                // shares the upper body's degree.
                if (marked) chart.st().same_degree_matrix[point_pair_cell(benefic, upper)] = 1;
                census_visit_pair(chart.s, pass, kMercury, upper);
                const double bonus = marked && upper == kNeptune ? 1 : 0;
                EXPECT_EQ(chart.s.aphetic_status[kMercury], bonus);
                EXPECT_EQ(chart.s.aphetic_status[upper], bonus);
            }
}

TEST(CloseConjunctions, AscendantAndMidheavenRaiseTheProfession) {
    struct Case {
        int i, j;
        double li, lj;
        // The planet whose profession value is checked, which is the upper point beside the
        // Ascendant (0) and the lower one beside the MC (18).
        int rewarded;
        double profession;
    };
    // The reward falls in steps. With the Ascendant it is 0.3 at 0.5 apart, 0.2 at 1.5 and nothing
    // at 2.5; with the MC it is 0.4 at 0.5, 0.2 at 1.5 and nothing at exactly 2.
    const std::vector<Case> cases{
        {0, 3, 100, 100.5, 3, 0.3},
        {0, 3, 100, 101.5, 3, 0.2},
        {0, 3, 100, 102.5, 3, 0},
        {3, 18, 250, 251.5, 3, 0.2},  // degrees 11 and 12
        {3, 18, 250.2, 250.7, 3, 0.4},
        {3, 18, 250, 252, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lj);
        hand_laid::Chart chart;
        chart.equal_houses(0);
        CensusPass pass;
        chart.place(c.i, c.li);
        chart.place(c.j, c.lj);
        census_visit_pair(chart.s, pass, c.i, c.j);
        EXPECT_DOUBLE_EQ(chart.s.profession_significance[c.rewarded], c.profession);
    }
}

// Both pairs share a chart but no point, so each score belongs to one pair, and the total of 1
// shows that the conjunction with the node was left out.
TEST(CloseConjunctions, CountsAndEverydayScore) {
    hand_laid::Chart chart;
    CensusPass pass;
    chart.place(3, 10);
    chart.place(8, 12.5);
    census_visit_pair(chart.s, pass, 3, 8);  // within 3: everyday plus 1 each
    chart.place(9, 20);
    chart.place(12, 21);
    census_visit_pair(chart.s, pass, 9, 12);  // the node: no everyday score, no count
    auto& st = chart.st();
    EXPECT_EQ(st.everyday_aspects_plus[3], 1);
    EXPECT_EQ(st.everyday_aspects_plus[8], 1);
    EXPECT_EQ(st.everyday_aspects_plus[12], 0);
    EXPECT_EQ(st.major_aspect_count[12], 0);
    EXPECT_EQ(st.conjunction_total, 1);
}

}  // namespace
