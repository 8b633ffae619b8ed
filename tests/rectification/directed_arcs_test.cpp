// The directed arcs of a candidate, the MC's right ascension and the Part of
// Fortune's dignity, the age and the Saturn bonus.
#include <gtest/gtest.h>

#include "core/chart_state.h"
#include "rectification/directed_arcs.h"
#include "rectification/candidate_bonus.h"
#include "support/session_fixture.h"

namespace {

TEST(MidheavenRightAscension, IsBroughtIntoTheCircleBeforeItsTest) {
    // West of Greenwich: 15 x (1 + 2) - 100 = -55, that is 305, beside an MC at 303.
    EXPECT_NEAR(rect_mc_right_ascension(1, 2, -100, 303), 305, 1e-9);
    // The sidereal angle 180 degrees from the MC is turned.
    EXPECT_NEAR(rect_mc_right_ascension(0, 0, 10, 192), 190, 1e-9);
    // Across 0 Aries: 359.75 beside an MC at 1 stays.
    EXPECT_NEAR(rect_mc_right_ascension(23, 59.0 / 60, 0, 1), 359.75, 1e-9);
}

class DirectedArcs : public SessionFixture {
protected:
    RectificationRunState& r = s.rectification_run;

    // With no obliquity and no latitudes the right ascensions are the longitudes.
    void SetUp() override {
        s.ecliptic_obliquity = 0;
        const double bodies[] = {0, 5.5, 100, 201.3, 0, 250.7, 311.1, 147.9, 221.4, 173.3, 281.9, 13.7, 263.3, 83.3};
        for (int p = 1; p <= 13; ++p) s.natal_positions[p] = bodies[p];
        s.natal_cusps[1] = 200;
        s.natal_cusps[10] = 0;
        s.chart_state[kSiderealTimeBase] = 0;
        s.chart_ut_hours = 0;
        s.natal.birth_longitude = 0;
        r.person_age_years = 40;
        r.natal_cusp5_ruler = 6;
        r.natal_cusp7_ruler = 6;
        s.life_event_code = 1;
        s.rectification.event_age_years[1] = 30;
    }
};

TEST_F(DirectedArcs, VenusDirectedToTheMoonByTheAgeAtTheEvent) {
    struct Case {
        double venus, points;
    };
    // Venus at 40 reaches the Moon's 100 with the arc 30 by the aspects 30
    // (40 + 30 = 70) and 90 (40 + 90 = 130): only the second scores. At 340 only
    // the aspect 150 gives the arc 30 (340 + 150 - 360 = 130).
    for (const Case& c : {Case{40, 6}, Case{340, 0}}) {
        r.candidate_score = 0;
        s.natal_positions[4] = c.venus;
        rect_score_directed_arcs(s);
        EXPECT_EQ(r.candidate_score, c.points) << "Venus at " << c.venus;
    }
}

TEST_F(DirectedArcs, TheDirectPassTakesTheCloseArcOfAnyPointOnlyBelowTheSecondChild) {
    // Venus directed to the Moon (40 + 90 = 130, 30 from 100) is neither the
    // cusp-5 nor the cusp-7 ruler: only the close tolerance of the first events
    // lets it score, and no converse arc reaches the Moon.
    s.natal_positions[4] = 40;
    struct Case {
        int code;
        double points;
    };
    for (const Case& c : {Case{8, 6}, Case{9, 0}}) {
        r.candidate_score = 0;
        s.life_event_code = c.code;
        s.rectification.event_age_years[c.code] = 30;
        rect_score_directed_arcs(s);
        EXPECT_EQ(r.candidate_score, c.points) << "event " << c.code;
    }
}

TEST_F(DirectedArcs, AnEventWithoutAnAgeScoresNoArc) {
    s.natal_positions[4] = 40;
    s.rectification.event_age_years[1] = 0;
    rect_score_directed_arcs(s);
    EXPECT_EQ(r.candidate_score, 0);
    EXPECT_EQ(s.natal_right_ascensions[2], 0);
}

TEST_F(DirectedArcs, AnArcLongerThanTheCurrentAgeNeverScores) {
    s.natal_positions[4] = 40;
    r.person_age_years = 29.9;
    rect_score_directed_arcs(s);
    EXPECT_EQ(r.candidate_score, 0);
}

TEST_F(DirectedArcs, ConverseArcsOfSixtyAndOneHundredTwentyScoreFive) {
    // Venus 190 - 60 = 130 and 190 - 120 = 70, each 30 from the Moon, for a
    // marriage; 190 - 90 = 100 and 190 - 150 = 40 score nothing.
    s.natal_positions[4] = 190;
    rect_score_directed_arcs(s);
    EXPECT_EQ(r.candidate_score, 10);
    // The second child's code is above 4.
    r.candidate_score = 0;
    s.life_event_code = 9;
    s.rectification.event_age_years[9] = 30;
    rect_score_directed_arcs(s);
    EXPECT_EQ(r.candidate_score, 0);
}

TEST_F(DirectedArcs, TheDirectedArcsLeaveThePartOfFortunesDignityAlone) {
    s.natal_positions[4] = 40;
    rect_score_directed_arcs(s);
    EXPECT_EQ(s.aphetic_status[19], 0);
    EXPECT_EQ(s.natal.accidental_dignity_score[19], 0);
    EXPECT_NEAR(s.natal_positions[19], 200 + 100 - 5.5, 1e-9);
}

TEST(RightAscensions, LieInTheQuadrantOfTheLongitude) {
    ScriptedPlatform platform;
    TempFolder folder;
    Session s{platform, folder.path()};
    s.ecliptic_obliquity = 23.44;
    s.natal_positions[1] = 177;
    s.natal_positions[2] = 180;
    s.natal_positions[3] = 0.5;
    s.natal_latitudes[3] = 5;
    rect_equatorial_points(s);
    EXPECT_GT(s.natal_right_ascensions[1], 175);
    EXPECT_LT(s.natal_right_ascensions[1], 180);
    EXPECT_NEAR(s.natal_right_ascensions[2], 180, 1e-9);
    // a point just past 0 Aries with a northern latitude lies before 0 h
    EXPECT_GT(s.natal_right_ascensions[3], 350);
}

class FortuneDignity : public SessionFixture {};

TEST_F(FortuneDignity, TheSunIsMeasuredTheShortWayRound) {
    struct Case {
        double sun, aphetic;
    };
    // The Part at 355 (Ascendant 355, Moon = Sun); Venus and Jupiter far from it.
    for (const Case& c : {Case{5, 0}, Case{335, 5}, Case{350, -5}}) {
        s.aphetic_status[19] = 0;
        s.natal_cusps[1] = 355;
        s.natal_positions[1] = c.sun;
        s.natal_positions[2] = c.sun;
        s.natal_positions[4] = 200;
        s.natal_positions[6] = 210;
        rect_part_of_fortune_dignity(s);
        EXPECT_NEAR(s.natal_positions[19], 355, 1e-9);
        EXPECT_EQ(s.aphetic_status[19], c.aphetic) << "Sun at " << c.sun;
    }
}

TEST(PersonAge, CountsMonthsAsThirteenthsOfAYear) {
    EXPECT_NEAR(rect_person_age(2026, 12, 1980, 1, 1), 2026 + 12.0 / 13 - (1980 + 1.0 / 13 + 1.0 / 365), 1e-12);
    EXPECT_NEAR(rect_person_age(2026, 1, 2026, 1, 0), 0, 1e-12);
}

TEST(SaturnBonus, ByBirthYearAgeHouseAndWindow) {
    struct Case {
        double birth_year, age, saturn, cusp5, cusp6, window, bonus;
    };
    for (const Case& c : {
             Case{1901, 30, 130, 120, 150, 24, 5},
             Case{1900, 30, 130, 120, 150, 24, 0},  // born 1900 or earlier
             Case{1901, 25, 130, 120, 150, 24, 0},  // not older than 25
             Case{1901, 30, 130, 120, 150, 4, 1},   // a window of exactly 4 hours
             Case{1901, 30, 130, 120, 150, 4.03, 5},
             Case{1901, 30, 130, 120, 150, 1, 0},
             Case{1901, 30, 130, 120, 150, 1.03, 1},
             Case{1901, 30, 160, 120, 150, 24, 0},  // Saturn in house VI
             Case{1901, 30, 5, 350, 20, 24, 5},     // house V across 0 Aries
             Case{1901, 30, 355, 350, 20, 24, 5},
             Case{1901, 30, 25, 350, 20, 24, 0},
         }) {
        EXPECT_EQ(rect_saturn_bonus(c.birth_year, c.age, c.saturn, c.cusp5, c.cusp6, c.window), c.bonus)
            << c.birth_year << " " << c.age << " " << c.saturn << " " << c.window;
    }
}

}  // namespace
