// The points tables of the event scorers and the log line of a candidate.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "rectification/event_points.h"
#include "support/case_names.h"
#include "support/session_fixture.h"

namespace {

// Feeds the points tables for children, travel, marriage and illness with a hit set by hand and
// checks the score they add and the log they write. The fixture's hit() puts label, promissor,
// pass, separation and orb into the run state, a test calls a table on the session, and the table
// answers through candidate_score and variant_log in that same state. Counting line breaks shows
// how many rows matched, which the sum alone cannot tell. hit() clears neither score nor log, so
// both build up over the calls of one test.
int line_count(const std::string& log) {
    int n = 0;
    // The search resumes two characters on, past the break just found; resuming at the same place
    // would find it again without end.
    for (std::size_t at = log.find("\r\n"); at != std::string::npos; at = log.find("\r\n", at + 2)) ++n;
    return n;
}

class EventPoints : public SessionFixture {
protected:
    RectificationRunState& r = s.rectification_run;

    // A hit 0.5 degrees from the lot, within the usual orb of 1.
    void hit(std::string_view label, int promissor, int pass = 92) {
        r.lot_label = label;
        r.promissor_index = promissor;
        r.rectification_pass = pass;
        r.lot_separation = 0.5;
        r.current_orb = 1;
    }
};

TEST_F(EventPoints, LogLineHoldsTimeAscendantAndScoreAfterTheAddition) {
    s.chart_ut_hours = 12.5;
    s.natal_cusps[1] = 100.25;
    r.candidate_score = 1;
    // 1 + 1.5 gives the 2.5 expected in the log; a line written before the addition would show 1.
    rect_add_points(s, 1.5);
    EXPECT_EQ(r.variant_log, "Время  12,5  Acцендент  100,25   Баллы=  2,5 \r\n");
}

// The rows below fill this by position, so a number field added or moved here silently shifts the
// meaning of the values after it. A ruler of 0 matches none of the promissors used, which lie
// between 2 and 9.
struct Hit {
    const char* what;
    void (*table)(Session&);
    const char* label;
    int promissor;
    int pass;
    int cusp1_ruler, cusp5_ruler, cusp7_ruler, cusp9_ruler;
    double sun;  // the candidate's Sun
    double points;
    int lines;
};

class EventPointsTable : public EventPoints, public ::testing::WithParamInterface<Hit> {};

TEST_P(EventPointsTable, EveryMatchingRowAddsAndLogs) {
    const Hit& h = GetParam();
    hit(h.label, h.promissor, h.pass);
    r.natal_cusp1_ruler = h.cusp1_ruler;
    r.natal_cusp5_ruler = h.cusp5_ruler;
    r.natal_cusp7_ruler = h.cusp7_ruler;
    r.natal_cusp9_ruler = h.cusp9_ruler;
    // The same for every row, so a row with promissor 8 is also a hit by the ruler of VIII: the
    // illness row in transits relies on it for its 5 points in 2 lines.
    r.natal_cusp8_ruler = 8;
    s.natal_positions[1] = h.sun;
    h.table(s);
    // A total such as 2.36 is summed from several rows, so it is compared with a tolerance for
    // rounding.
    EXPECT_NEAR(r.candidate_score, h.points, 1e-12) << h.what;
    EXPECT_EQ(line_count(r.variant_log), h.lines) << h.what;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EventPointsTable,
    ::testing::Values(
        // The Moon rules Cancer, where the Sun stands: rows 2 and 5.
        Hit{"Ireb, Moon ruling the Sun", rect_points_children, "Ireb", 2, 92, 0, 0, 0, 0, 100, 2, 2},
        Hit{"Ireb, Venus", rect_points_children, "Ireb", 4, 92, 0, 0, 0, 0, 10, 5, 1},
        // The Moon rules the Ascendant, the Sun is in Aries: rows 6, 6a, 6b.
        Hit{"IREBN 4", rect_points_children, "IREBN", 2, 92, 2, 0, 0, 0, 10, 4, 3},
        Hit{"children: Saturn", rect_points_children, "Ireb", 7, 92, 0, 0, 0, 0, 10, 0, 0},
        Hit{"children: transits", rect_points_children, "Ireb", 4, 0, 0, 0, 0, 0, 10, 0, 0},
        Hit{"travel 2.36", rect_points_travel, "P3-P4", 6, 92, 0, 0, 0, 0, 10, 2.36, 3},
        Hit{"travel: cusp IX ruler", rect_points_travel, "!путеш", 8, 92, 0, 0, 0, 8, 10, 2.36, 2},
        Hit{"travel: transits", rect_points_travel, "P3-P4", 6, 0, 0, 0, 0, 0, 10, 0, 0},
        Hit{"marriage P1-P9 ruling VII and Venus", rect_points_marriage, "P1-P9", 4, 92, 0, 0, 4, 0, 10, 6, 3},
        Hit{"marriage ЖБрMn, Mars rules V, Moon", rect_points_marriage, "ЖБрMn", 2, 92, 0, 5, 0, 0, 10, 5, 3},
        Hit{"marriage Cвидания with Venus", rect_points_marriage, "Cвидания", 4, 92, 0, 0, 0, 0, 10, 3, 2},
        Hit{"marriage transits P3-P5", rect_points_marriage, "P3-P5", 4, 0, 0, 0, 0, 0, 10, 2, 1},
        Hit{"marriage transits other label", rect_points_marriage, "P5-P7", 4, 0, 0, 0, 0, 0, 10, 0, 0},
        Hit{"N:Сол-A7 Neptune", rect_points_marriage, "N:Сол-A7", 9, 92, 0, 0, 0, 0, 10, 0, 0},
        Hit{"N:Сол-A7 Uranus", rect_points_marriage, "N:Сол-A7", 8, 92, 0, 0, 0, 0, 10, 2, 1},
        Hit{"P5-P7 Neptune", rect_points_marriage, "P5-P7", 9, 92, 0, 0, 0, 0, 10, 0, 0},
        Hit{"Жр Cвадьбы Neptune", rect_points_marriage, "Жр Cвадьбы", 9, 92, 0, 0, 0, 0, 10, 0, 0},
        Hit{"P2-P9 Neptune", rect_points_marriage, "P2-P9", 9, 92, 0, 0, 0, 0, 10, 0, 0},
        Hit{"P2-P8 Uranus", rect_points_marriage, "P2-P8", 8, 92, 0, 0, 0, 0, 10, 0, 0},
        Hit{"illness in transits, ruler of VIII", rect_points_illness, "UR-MARS", 8, 0, 0, 0, 0, 0, 10, 5, 2},
        Hit{"illness row 4", rect_points_illness, "P2-P10", 4, 92, 0, 0, 0, 0, 10, 2, 1}),
    [](const ::testing::TestParamInfo<Hit>& info) { return text_name(info.param.what); });

TEST_F(EventPoints, ASeparationEqualToTheOrbScoresNothing) {
    for (auto table : {rect_points_marriage, rect_points_travel, rect_points_illness, rect_points_children}) {
        hit("P1-P9", 6);
        r.lot_label = "Ireb";
        r.lot_separation = 1;
        table(s);
        hit("P3-P4", 6);
        // Has to follow hit(), which puts the separation back to 0.5, a scoring distance. At 1
        // against an orb of 1 the hit lies on the bound and must not count.
        r.lot_separation = 1;
        table(s);
    }
    EXPECT_EQ(r.candidate_score, 0);
    EXPECT_EQ(r.variant_log, "");
}

// Covers both ways through the table: promissor 7 scores nothing, promissor 4 scores, and the orb
// ends at 1 either way.
TEST_F(EventPoints, ChildrenTableAlwaysSetsTheOrbBack) {
    hit("Ireb", 7);
    r.current_orb = 1.8;
    rect_points_children(s);
    EXPECT_EQ(r.current_orb, 1);
    hit("Ireb", 4);
    r.current_orb = 1.8;
    // 1.5 is inside the incoming orb of 1.8 but outside 1, so the 5 points show that the table
    // compares with the orb it was given and sets it back only afterwards.
    r.lot_separation = 1.5;
    rect_points_children(s);
    EXPECT_EQ(r.candidate_score, 5);
    EXPECT_EQ(r.current_orb, 1);
}

}  // namespace
