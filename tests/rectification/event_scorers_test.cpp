// The event scorers: which record and position a lot is compared with, the
// scorers' own points, and distances across 0 degrees Aries.
#include <gtest/gtest.h>

#include <string>

#include "rectification/event_scorers.h"
#include "support/life_events.h"
#include "support/session_fixture.h"

namespace {

// Runs the event scorers on positions placed a known distance from a lot and checks which of them
// earn points. A test enters an event, writes a position into that event's directed, converse or
// chart record, describes the lot with lot() and calls a scorer, which leaves score, separation
// and log in the run state. The order matters: positions are written after event(), so that they
// stand whatever the entry stored. The score carries over from call to call, so an unchanged total
// means that the latest call added nothing.
class EventScorers : public SessionFixture {
protected:
    RectificationRunState& r = s.rectification_run;

    // An event of this code entered with its year and, when day > 0, its day.
    void event(int code, double day = 0) { enter_event_at(s, code, day, 200); }
    // The code has to be that of the event whose positions the test wrote, since it picks the
    // record to compare with. The orb is put back to 1 here, but the score and the log are left as
    // they are.
    void lot(const char* label, double longitude, int promissor, int pass, int code) {
        r.lot_label = label;
        r.lot_longitude = longitude;
        r.promissor_index = promissor;
        r.rectification_pass = pass;
        r.current_orb = 1;
        s.life_event_code = code;
    }
    int lines() const {
        int n = 0;
        for (std::size_t at = r.variant_log.find("\r\n"); at != std::string::npos;
             at = r.variant_log.find("\r\n", at + 2))
            ++n;
        return n;
    }
};

TEST_F(EventScorers, FathersDeathWithinHalfADegreeAddsTwoPointNineInTwoSteps) {
    event(32, 14);
    s.rectification.event_directed_positions[32][4] = 100.5;
    lot("см_род", 100, 4, 92, 32);
    rect_score_parent_death(s);
    // The position at 100.5 is 0.5 from the lot. The log shows the total after both steps, 1.911
    // and then 1 more, 2.911.
    EXPECT_NEAR(r.candidate_score, 2.911, 1e-12);
    EXPECT_EQ(r.variant_log, "Время  0  Acцендент  0   Баллы=  1,911 \r\nВремя  0  Acцендент  0   Баллы=  2,911 \r\n");
}

TEST_F(EventScorers, ParentsDeathsNeedADayAndTheDirectionsPass) {
    event(31, 0);  // year and month, no day
    s.rectification.event_directed_positions[31][4] = 100.5;
    lot("см_род", 100, 4, 92, 31);
    rect_score_parent_death(s);
    EXPECT_EQ(r.candidate_score, 0);
    event(31, 3);
    // Written again because the event has just been entered anew. The next call then fails for its
    // pass alone, as day and distance would both do.
    s.rectification.event_directed_positions[31][4] = 100.5;
    lot("см_род", 100, 4, 0, 31);
    rect_score_parent_death(s);
    EXPECT_EQ(r.candidate_score, 0);
    lot("см_род", 100, 4, 92, 31);
    rect_score_parent_death(s);
    // The two calls before added nothing, so this whole total comes from the last one, where day,
    // pass and distance all fit.
    EXPECT_NEAR(r.candidate_score, 1.111, 1e-12);
}

// Lot and position on both sides of 0 degrees Aries are 0.6 degrees apart.
TEST_F(EventScorers, DistancesAreTakenAcrossZeroAries) {
    event(1);
    s.rectification.event_directed_positions[1][1] = 0.2;
    // From 359.6 up to 360 is 0.4, and 0.2 more reaches the position, 0.6 in all. Plain
    // subtraction would give 359.4 and miss the orb.
    lot(".счN", 359.6, 1, 92, 1);
    rect_score_marriage_events(s);
    EXPECT_EQ(r.candidate_score, 1);
    // 359.6 - 200 = 159.6, where 200 is the value event() passes to enter_event_at.
    EXPECT_NEAR(r.lot_separation, 159.6, 1e-9);  // the converse position came last
}

// Both values need two turns: 1067 - 720 = 347 and -370 + 720 = 350. A single turn would leave 707
// and -10, still outside the circle.
TEST_F(EventScorers, LotsAreReducedFullyIntoTheCircle) {
    r.lot_longitude = 1067;
    normalize_lot_longitude(s);
    EXPECT_DOUBLE_EQ(r.lot_longitude, 347);
    r.lot_longitude = -370;
    normalize_lot_longitude(s);
    EXPECT_DOUBLE_EQ(r.lot_longitude, 350);
}

TEST_F(EventScorers, SaturnNeverScoresMarriagesChildrenOrMovesAndMercuryNoMarriage) {
    for (int code : {1, 8, 22}) event(code);
    for (int code : {1, 8, 22}) s.rectification.event_directed_positions[code][7] = 100.2;
    s.rectification.event_directed_positions[1][3] = 100.2;
    lot("P1-P6", 100, 7, 92, 22);
    rect_score_travel_events(s);
    lot("Ireb", 100, 7, 92, 8);
    rect_score_children_events(s);
    lot(".счN", 100, 7, 92, 1);
    rect_score_marriage_events(s);
    lot(".счN", 100, 3, 92, 1);
    rect_score_marriage_events(s);
    // One check covers all four calls, since points from any of them would remain in the total.
    // Each position was only 0.2 from the lot, so distance is not what kept them out.
    EXPECT_EQ(r.candidate_score, 0);
    // The same marriage lot with Venus scores.
    s.rectification.event_directed_positions[1][4] = 100.2;
    lot(".счN", 100, 4, 92, 1);
    rect_score_marriage_events(s);
    EXPECT_EQ(r.candidate_score, 1);
}

TEST_F(EventScorers, AMoveWithoutADayScoresInTheDirectionsPassOnly) {
    event(23, 0);
    s.rectification.event_converse_positions[23][6] = 100.3;
    lot("P3-P4", 100, 6, 92, 23);
    rect_score_travel_events(s);
    EXPECT_NEAR(r.candidate_score, 2.36, 1e-12);
    event(23, 9);
    s.rectification.event_charts[23][6] = 100.3;
    lot("P3-P4", 100, 6, 0, 23);
    rect_score_travel_events(s);
    // The total is still the 2.36 of the first call: in the transits pass the move adds nothing,
    // though it now has a day and its chart position is just 0.3 away.
    EXPECT_NEAR(r.candidate_score, 2.36, 1e-12);
}

TEST_F(EventScorers, DivorcesScoreByTheirOwnRules) {
    event(29, 5);
    event(30, 5);
    s.rectification.event_directed_positions[29][8] = 100.8;
    // Closer to the lot than Uranus at 100.8, so the first call would score if distance alone
    // decided.
    s.rectification.event_directed_positions[29][5] = 100.1;
    lot("P2-P5", 100, 5, 92, 29);  // the first divorce only with Uranus
    rect_score_divorce_events(s);
    EXPECT_EQ(r.candidate_score, 0);
    lot("P2-P5", 100, 8, 92, 29);
    rect_score_divorce_events(s);
    EXPECT_EQ(r.candidate_score, 2);
    s.rectification.event_directed_positions[30][5] = 100.9;
    lot("P1-P3", 100, 5, 92, 30);  // the second with any promissor and lot within 1
    rect_score_divorce_events(s);
    // 2 from the first divorce plus 1 for the second, whose position is 0.9 from the lot. The
    // transit below lies 1.5 away and leaves the total at 3.
    EXPECT_EQ(r.candidate_score, 3);
    s.rectification.event_charts[30][8] = 101.5;
    lot("P1-P3", 100, 8, 0, 30);  // transits: Uranus within 1 only
    rect_score_divorce_events(s);
    EXPECT_EQ(r.candidate_score, 3);
    EXPECT_EQ(lines(), 3);
}

TEST_F(EventScorers, IllnessTransitsScoreOnlyTheRulerOfVIIIForTheThirdIllness) {
    event(17, 4);
    event(15, 4);
    // 250 falls in the ninth sign, 240 to 270, whose ruler is promissor 6, the one used in the
    // lots below.
    s.natal_cusps[8] = 250;  // Sagittarius: Jupiter
    lot("P2-P10", 100, 6, 92, 17);
    rect_score_illness_events(s);  // sets the modern ruler of VIII
    EXPECT_EQ(r.natal_cusp8_ruler, 6);
    s.rectification.event_charts[17][6] = 100.5;
    s.rectification.event_charts[15][6] = 100.5;
    lot("P2-P10", 100, 6, 0, 15);
    rect_score_illness_events(s);
    // Event 15 has the same ruler, lot and distance of 0.5 as event 17 below, so the event code
    // alone makes the difference between 0 and 3.
    EXPECT_EQ(r.candidate_score, 0);
    lot("P2-P10", 100, 6, 0, 17);
    rect_score_illness_events(s);
    EXPECT_EQ(r.candidate_score, 3);  // ruler of VIII 1 + row 4's 2
}

TEST_F(EventScorers, TrineAndSextileBoundsAreStrict) {
    struct Case {
        double separation;
        int promissor;
        double points;
        const char* label;
    };
    for (const Case& c : {Case{119, 4, 0, "4!"}, Case{120.7, 4, 0, "4!"}, Case{59, 4, 0, "4!"},
                          Case{60.8, 4, 0, "4!"}, Case{120, 4, 1, "TR120"}, Case{60, 4, 1, "TR60"},
                          Case{60, 7, 0, "4!"}}) {
        r.candidate_score = 0;
        // Set again for each case because a scoring call replaces the label with TR120 or TR60,
        // which would otherwise carry over into the next case.
        r.lot_label = "4!";
        r.promissor_index = c.promissor;
        // The scorer works from the separation itself, so no longitudes are needed. 120 and 60
        // score with promissor 4, while 119, 120.7, 59 and 60.8 fall outside; promissor 7 gets
        // nothing even at exactly 60 and keeps its label.
        r.lot_separation = c.separation;
        rect_score_trine_sextile(s);
        EXPECT_EQ(r.candidate_score, c.points) << c.separation;
        EXPECT_EQ(r.lot_label, c.label) << c.separation;
    }
}

}  // namespace
