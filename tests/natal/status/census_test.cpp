/*
 * Lays two or more points at chosen longitudes and checks what the aspect census records for them:
 * separation, shared degree number, aspect kind, ahead or behind, scores and counts. Most tests
 * push single pairs through census_visit_pair; the last runs aspect_census over a whole chart to
 * see which pairs it forms. Matrix cells belong to one pair, but scores and counts belong to a
 * point or to the chart and add up over visits. Table tests that check them therefore build a new
 * chart for each case, while tests on one chart use different points or rely on the order of
 * visits.
 */
#include <gtest/gtest.h>

#include <vector>

#include "natal/status/hand_laid_chart.h"
#include "natal/status/status_census.h"

namespace {

// A session with equal houses from 0 Aries whose census pass is kept between
// the pairs it visits.
struct CensusChart : hand_laid::Chart {
    // Carries node_contact_marker from one visit to the next, so an earlier pair can change what a
    // later one scores. A new chart starts with the marker off.
    CensusPass pass;
    CensusChart() { equal_houses(0); }
    // The callers pass the lower-numbered point first, and the ahead and behind cells are read
    // from that point's side. Points placed by earlier visits stay where they were.
    void visit(int i, double li, int j, double lj) {
        place(i, li);
        place(j, lj);
        census_visit_pair(s, pass, i, j);
    }
};

// Inheriting the chart lets test bodies use visit, cell, st and s directly. GoogleTest builds a
// new fixture for each test, so nothing carries over between tests.
class Census : public ::testing::Test, protected CensusChart {};

TEST(CensusDegreeNumber, DegreeWithinTheSign) {
    struct Case {
        double at;
        int degree;
    };
    // Degrees are numbered from 1 to 30 by dropping the fraction within the sign and adding one:
    // 90.7 is 0.7 into its sign, so degree 1, and 359.99 is 29.99 into the last sign, so degree
    // 30.
    const std::vector<Case> cases{{10.9, 11}, {11.5, 12}, {0.3, 1}, {90.7, 1}, {0, 1}, {359.99, 30}, {29.99, 30}};
    for (const auto& c : cases) EXPECT_EQ(degree_number(c.at), c.degree) << c.at;
}

TEST_F(Census, SeparationIsFoldedAndOverwritten) {
    struct Case {
        double li, lj, d;
    };
    // A difference above 180 is taken the other way round the circle: 359 and 1 differ by 358,
    // which folds to 2. All cases reuse one cell, so the closing 0 shows that the 170 before it is
    // replaced, not added to.
    const std::vector<Case> cases{{359, 1, 2}, {0, 180, 180}, {10, 200, 170}, {200, 10, 170}, {33, 33, 0}};
    for (const auto& c : cases) {
        visit(3, c.li, 9, c.lj);
        EXPECT_DOUBLE_EQ(cell(st().separation_matrix, 3, 9), c.d) << c.li << " " << c.lj;
    }
}

TEST_F(Census, SameDegreeNumberMarksThePairAndRaisesBoth) {
    // Chiron and Selena, whose sextile and conjunction carry no aphetic points.
    visit(11, 0.3, 14, 60.7);  // degree 1 of Aries and of Gemini
    EXPECT_EQ(cell(st().same_degree_matrix, 11, 14), 1);
    EXPECT_EQ(s.aphetic_status[11], 1);
    EXPECT_EQ(s.aphetic_status[14], 1);

    // These two stand only 0.6 apart, yet their degree numbers differ, so closeness alone does not
    // mark a pair. Using new points keeps the points raised above out of the zero checks.
    visit(15, 10.9, 16, 11.5);  // degrees 11 and 12
    EXPECT_EQ(cell(st().same_degree_matrix, 15, 16), 0);
    EXPECT_EQ(s.aphetic_status[15], 0);
    EXPECT_EQ(s.aphetic_status[16], 0);
}

TEST_F(Census, TheNodesShareADegreeButAreNeverAnAspect) {
    // The nodes are exactly 180 apart and both in degree 11 of their signs, so an ordinary pair
    // here would also be recorded as an opposition.
    visit(12, 100, 13, 280);
    EXPECT_EQ(cell(st().same_degree_matrix, 12, 13), 1);
    EXPECT_EQ(s.aphetic_status[12], 1);
    EXPECT_EQ(s.aphetic_status[13], 1);
    EXPECT_EQ(cell(st().aspect_kind_matrix, 12, 13), 0);
    EXPECT_EQ(cell(st().aspect_found_matrix, 12, 13), 0);
    EXPECT_EQ(st().major_aspect_count[12], 0);
    EXPECT_EQ(st().everyday_aspects_minus[12], 0);
}

TEST(CensusPairs, CloseConjunctionNeedsOneSignAndItsOrb) {
    struct Case {
        const char* what;
        int i, j;
        double li, lj;
        int kind;
        bool ahead;
    };
    // The orb is open at its end: 7.9 qualifies and 8.0 does not. Distance is not enough either,
    // since 26 and 33.9 are also 7.9 apart but lie on both sides of the boundary at 30. The lower
    // point is ahead when its longitude is the greater, as 8.9 is against 1.
    const std::vector<Case> cases{
        {"7.9 in one sign, the lower point ahead", 3, 6, 8.9, 1, 1, true},
        {"7.9 in one sign, the lower point behind", 3, 6, 1, 8.9, 1, false},
        {"8.0 is not close", 2, 7, 1, 9, 0, false},
        {"7.9 across a sign boundary", 4, 5, 26, 33.9, 0, false},
        {"Pluto within 3", 1, 10, 1, 3.9, 1, false},
        {"Chiron at 4 is not close", 8, 11, 1, 5, 0, false},
        {"the Part of Fortune has no sign", 3, 19, 10, 12, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CensusChart chart;
        chart.visit(c.i, c.li, c.j, c.lj);
        auto& st = chart.st();
        EXPECT_EQ(chart.cell(st.aspect_kind_matrix, c.i, c.j), c.kind);
        // A close conjunction at 7.9 still enters the major count, so the 5-degree counting orb
        // tested for squares further down does not limit it.
        const double counted = c.kind == 1 && c.j <= 11 ? 1 : 0;
        EXPECT_EQ(st.major_aspect_count[c.i], counted);
        EXPECT_EQ(st.major_aspect_count[c.j], counted);
        EXPECT_EQ(st.conjunction_total, counted);
        EXPECT_EQ(chart.cell(st.aspect_ahead_matrix, c.i, c.j), c.kind == 1 && c.ahead ? 1 : 0);
        EXPECT_EQ(chart.cell(st.aspect_behind_matrix, c.i, c.j), c.kind == 1 && !c.ahead ? 1 : 0);
    }
}

TEST_F(Census, HarmonicSearchStartsAtSixteenDegrees) {
    visit(3, 100, 9, 116);     // 360 / 16 = 22.5 -> 22: a minor aspect 0.36 from exact
    visit(4, 200, 8, 215.99);  // too close for the search, too far for a conjunction
    EXPECT_EQ(st().minor_aspect_count[3], 1);
    EXPECT_EQ(st().minor_aspect_count[9], 1);
    EXPECT_EQ(st().minor_aspect_count[4], 0);
    EXPECT_EQ(st().minor_aspect_count[8], 0);
    EXPECT_EQ(cell(st().aspect_found_matrix, 4, 8), 0);
}

TEST_F(Census, BiquintileIsFoundAtTheSecondMultiple) {
    // Dividing one circle gives 360 / 144 = 2.5, cut to 2, hence 180, which is 36 degrees off. Two
    // circles give 720 / 144 = 5 exactly.
    visit(1, 10, 2, 154);  // 144: the first multiple gives an opposition far out of orb
    EXPECT_DOUBLE_EQ(st().phenomenal_aspects_plus[1], 1);
    EXPECT_DOUBLE_EQ(st().phenomenal_aspects_plus[2], 1);
    EXPECT_EQ(st().everyday_aspects_minus[1], 0);
    EXPECT_EQ(st().major_aspect_count[1], 0);
    EXPECT_EQ(cell(st().aspect_found_matrix, 1, 2), 1);
    // The Sun's sign comes before the Moon's: the Sun stands behind.
    EXPECT_EQ(cell(st().aspect_behind_matrix, 1, 2), 1);
    EXPECT_EQ(cell(st().aspect_ahead_matrix, 1, 2), 0);
}

TEST(CensusPairs, SemiSquareKindOnlyAboveTheExactAngle) {
    struct Case {
        double d;
        int kind;
        double em;
        double minor;
    };
    // The weight is 1 minus the distance from 45 over the orb of 3. At 46 it is 2/3, times 1.5
    // gives 1; at 44.5 it is 5/6, times 2 gives about 1.67. The factor and the kind thus depend on
    // the side of the exact angle, while the minor count does not.
    const std::vector<Case> cases{
        {46, 8, 1.5 * (2.0 / 3), 1},
        {44.5, 0, 2 * (5.0 / 6), 1},
        {48, 0, 0, 0},  // exactly the orb of 3 from 45: weight 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.d);
        CensusChart chart;
        chart.visit(1, 100, 5, 100 + c.d);
        EXPECT_EQ(chart.cell(chart.st().aspect_kind_matrix, 1, 5), c.kind);
        EXPECT_DOUBLE_EQ(chart.st().everyday_aspects_minus[1], c.em);
        EXPECT_DOUBLE_EQ(chart.st().everyday_aspects_minus[5], c.em);
        EXPECT_EQ(chart.st().minor_aspect_count[1], c.minor);
    }
}

TEST(CensusPairs, SquaresScoreOnlyWithinTheirWindow) {
    struct Case {
        const char* what;
        int i, j;
        double lj;
        double em_i, em_j, total, major;
    };
    // Sun and Moon have an orb of 13.5 for a square, so 7 degrees off leaves a weight of about
    // 0.48.
    const double w97 = 1 - 7 / 13.5;
    // Kind, score and major count stop at different distances. At 97 the pair still scores but is
    // past the 5 degrees of the major count; at 99 it keeps only its kind, though 9 is still
    // inside the orb of 13.5. Off the exact angle the higher point's base is 4.5 instead of 5: at
    // 91 the weight is 1 - 1/8 = 0.875, giving 4.375 and 3.9375.
    const std::vector<Case> cases{
        {"exact Sun-Moon", 1, 2, 90, 5, 5, 1, 1},
        {"91 with orb 8", 3, 6, 91, 5 * 0.875, 4.5 * 0.875, 1, 1},
        {"Sun-Moon at 97", 1, 2, 97, 5 * w97, 4.5 * w97, 1, 0},
        {"Sun-Moon at 99: kind only", 1, 2, 99, 0, 0, 0, 0},
        {"to the MC: kind only", 1, 18, 90, 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CensusChart chart;
        chart.visit(c.i, 0, c.j, c.lj);
        auto& st = chart.st();
        EXPECT_EQ(chart.cell(st.aspect_kind_matrix, c.i, c.j), 4);
        EXPECT_DOUBLE_EQ(st.everyday_aspects_minus[c.i], c.em_i);
        EXPECT_DOUBLE_EQ(st.everyday_aspects_minus[c.j], c.em_j);
        EXPECT_EQ(st.square_total, c.total);
        EXPECT_EQ(st.major_aspect_count[c.i], c.major);
        EXPECT_EQ(chart.cell(st.aspect_behind_matrix, c.i, c.j), 1);
    }
}

TEST(CensusPairs, TrinesAndOppositions) {
    {
        CensusChart exact;  // at the exact angle: the branch below, no trine total
        exact.visit(1, 0, 2, 120);
        EXPECT_EQ(exact.cell(exact.st().aspect_kind_matrix, 1, 2), 3);
        EXPECT_DOUBLE_EQ(exact.st().everyday_aspects_plus[1], 5);
        EXPECT_DOUBLE_EQ(exact.st().everyday_aspects_plus[2], 5);
        // The major count below still rises, so trine_total cannot be taken as the number of
        // trines counted there.
        EXPECT_EQ(exact.st().trine_total, 0);
        EXPECT_EQ(exact.st().major_aspect_count[2], 1);
    }
    {
        CensusChart above;  // 121 with orb 8
        above.visit(3, 0, 6, 121);
        // The weight is 1 - 1/8 = 0.875 and both points share the base 4, so each gets 3.5, unlike
        // a square past its exact angle.
        EXPECT_DOUBLE_EQ(above.st().everyday_aspects_plus[3], 3.5);
        EXPECT_DOUBLE_EQ(above.st().everyday_aspects_plus[6], 3.5);
        EXPECT_EQ(above.st().trine_total, 1);
    }
    {
        CensusChart opposition;
        opposition.visit(1, 0, 2, 180);
        EXPECT_EQ(opposition.cell(opposition.st().aspect_kind_matrix, 1, 2), 2);
        EXPECT_DOUBLE_EQ(opposition.st().everyday_aspects_minus[1], 5);
        EXPECT_EQ(opposition.st().opposition_total, 1);
        // An opposition between two bodies turns the marker on although neither is a node, whereas
        // the opposition to the south node below leaves it off.
        EXPECT_TRUE(opposition.pass.node_contact_marker);
    }
    {
        CensusChart south_node;  // kind and flag, no score
        south_node.visit(5, 10, 13, 190);
        EXPECT_EQ(south_node.cell(south_node.st().aspect_kind_matrix, 5, 13), 2);
        EXPECT_EQ(south_node.cell(south_node.st().aspect_behind_matrix, 5, 13), 1);
        EXPECT_EQ(south_node.st().everyday_aspects_minus[5], 0);
        EXPECT_EQ(south_node.st().opposition_total, 0);
        EXPECT_FALSE(south_node.pass.node_contact_marker);
    }
}

// The counts take their own orbs, whatever the scoring orb: a major aspect within
// 5 degrees (3 for a partner from Chiron on, 1 for the Ascendant), a minor one
// within 2 (0.5 for the Ascendant), half a count for a partner from Chiron on.
TEST(CensusPairs, MajorAndMinorCountsByTheirOwnOrbs) {
    struct Case {
        int i, j;
        double lj;
        double major, minor;
    };
    // Every limit is open: 94.9 counts and 95 does not, 72.45 counts for the Ascendant and 72.5
    // does not. The half count shows only in the minor column; a square to Chiron at 92.9 still
    // counts as a whole one.
    const std::vector<Case> cases{
        {1, 2, 94.9, 1, 0},
        {1, 2, 95, 0, 0},
        {1, 2, 95.5, 0, 0},
        {1, 11, 92.9, 1, 0},
        {1, 11, 93, 0, 0},
        {0, 1, 90.9, 1, 0},
        {1, 2, 73.9, 0, 1},
        {1, 2, 74, 0, 0},
        {1, 2, 74.5, 0, 0},
        {0, 3, 72.45, 0, 1},
        {0, 3, 72.5, 0, 0},
        {0, 3, 72.55, 0, 0},
        {1, 11, 73.5, 0, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.i << " " << c.j << " " << c.lj);
        CensusChart chart;
        chart.visit(c.i, 0, c.j, c.lj);
        EXPECT_EQ(chart.st().major_aspect_count[c.i], c.major);
        EXPECT_EQ(chart.st().major_aspect_count[c.j], c.major);
        EXPECT_EQ(chart.st().minor_aspect_count[c.i], c.minor);
        EXPECT_EQ(chart.st().minor_aspect_count[c.j], c.minor);
    }
}

TEST(CensusPairs, AscendantOrbsAndCounts) {
    CensusChart within;
    within.visit(0, 0, 1, 90.5);
    EXPECT_EQ(within.cell(within.st().aspect_kind_matrix, 0, 1), 4);
    // With an orb of 1 for the Ascendant, half a degree off gives weight 0.5: 5 * 0.5 = 2.5 for
    // the lower point and 4.5 * 0.5 = 2.25 for the higher.
    EXPECT_DOUBLE_EQ(within.st().everyday_aspects_minus[0], 2.5);
    EXPECT_DOUBLE_EQ(within.st().everyday_aspects_minus[1], 2.25);
    EXPECT_EQ(within.st().major_aspect_count[0], 1);

    CensusChart outside;  // 1.5 from exact: outside the Ascendant's orb and count
    outside.visit(0, 0, 1, 91.5);
    EXPECT_EQ(outside.cell(outside.st().aspect_kind_matrix, 0, 1), 0);
    EXPECT_EQ(outside.st().everyday_aspects_minus[0], 0);
    EXPECT_EQ(outside.st().major_aspect_count[0], 0);
}

TEST(CensusPairs, PointSeventeenAtZeroAriesIsCountedButNotScored) {
    CensusChart chart;
    chart.visit(1, 120, 17, 0);
    EXPECT_EQ(chart.st().major_aspect_count[1], 1);
    EXPECT_EQ(chart.st().major_aspect_count[17], 1);
    EXPECT_EQ(chart.st().everyday_aspects_plus[1], 0);
    // The trine is exact, yet no kind is stored, while an exact square to the MC keeps its kind. A
    // reader of the kind matrix would miss an aspect that the major count includes.
    EXPECT_EQ(chart.cell(chart.st().aspect_kind_matrix, 1, 17), 0);
    EXPECT_EQ(chart.cell(chart.st().aspect_behind_matrix, 1, 17) + chart.cell(chart.st().aspect_ahead_matrix, 1, 17), 0);
}

TEST(CensusNodes, HalfPointOnlyOnceTheMarkerIsOn) {
    CensusChart chart;
    auto& karmic = chart.s.karmic_status;
    add_node_karmic_half_point(chart.s, chart.pass, 1, 12);
    EXPECT_EQ(karmic[12], 0);
    chart.pass.node_contact_marker = true;
    add_node_karmic_half_point(chart.s, chart.pass, 1, 12);
    add_node_karmic_half_point(chart.s, chart.pass, 5, 13);
    // Neither this call nor the next may add anything: the totals of 0.5 below hold only if a pair
    // of two nodes and a pair without a node are both passed over.
    add_node_karmic_half_point(chart.s, chart.pass, 12, 13);  // the two nodes
    add_node_karmic_half_point(chart.s, chart.pass, 1, 9);    // not a node
    EXPECT_EQ(karmic[12], 0.5);
    EXPECT_EQ(karmic[13], 0.5);
    EXPECT_EQ(karmic[9], 0);
}

TEST(CensusNodes, ContactsBeforeTheFirstCloseContactGiveNothing) {
    CensusChart chart;
    auto& karmic = chart.s.karmic_status;
    chart.visit(1, 0, 12, 121);  // trine above exact: would give a half point
    EXPECT_EQ(karmic[12], 0);
    chart.visit(5, 123, 12, 121);  // 2 degrees: switches the marker on
    EXPECT_TRUE(chart.pass.node_contact_marker);
    // The visit that turns the marker on already earns its own half point, so the marker must be
    // set before the half point is considered. The earlier trine is not made up for; otherwise
    // this would be 1.0.
    EXPECT_EQ(karmic[12], 0.5);
    chart.visit(6, 0.5, 12, 121);  // a trine now counts
    EXPECT_EQ(karmic[12], 1.0);
}

TEST(CensusWhole, AscendantTakesPartOnlyWithAKnownBirthTime) {
    for (double unknown : {0.0, 1.0}) {
        SCOPED_TRACE(unknown);
        CensusChart chart;
        // Points 1 to 19 stand 7 degrees apart, from 17 to 143, and points 0 and 20 fall on none
        // of them. No two points coincide, so a separation of 0 can only mean that the pair was
        // not visited.
        for (int p = 1; p <= 19; ++p) chart.place(p, 10 + 7 * p);
        chart.place(0, 100);
        chart.place(20, 5);
        chart.s.birth_time_unknown = unknown;
        aspect_census(chart.s);
        EXPECT_DOUBLE_EQ(chart.cell(chart.st().separation_matrix, 0, 1), unknown == 0 ? 83 : 0);
        EXPECT_DOUBLE_EQ(chart.cell(chart.st().separation_matrix, 1, 19), 7 * 18);
        EXPECT_EQ(chart.cell(chart.st().separation_matrix, 1, 20), 0);  // point 20 never takes part
        // Lower points run up to 16 only.
        EXPECT_EQ(chart.cell(chart.st().separation_matrix, 16, 17), 7);
        // Points 17 to 19 enter only as the higher partner, so pairs among themselves are not
        // formed.
        EXPECT_EQ(chart.cell(chart.st().separation_matrix, 17, 18), 0);
        EXPECT_EQ(chart.cell(chart.st().separation_matrix, 18, 19), 0);
    }
}

}  // namespace
