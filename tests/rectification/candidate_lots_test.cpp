// The lots of a candidate: which lots reach the scorers, for whom and when.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "rectification/candidate_lots.h"
#include "support/life_events.h"
#include "support/session_fixture.h"

namespace {

class CandidateLots : public SessionFixture {
protected:
    RectificationRunState& r = s.rectification_run;

    // A chart whose bodies stand at distinct, unevenly spaced longitudes, so that
    // the lots fall apart; every record position far from them at first.
    void SetUp() override {
        const double bodies[] = {0, 10, 23, 37, 52, 68, 85, 103, 122, 142, 163};
        for (int p = 1; p <= 10; ++p) s.natal_positions[p] = bodies[p];
        for (int h = 1; h <= 12; ++h) s.natal_cusps[h] = 30.0 * (h - 1) + 0.5;
        s.natal_cusps[13] = s.natal_cusps[1];
        rect_candidate_rulers(s);
    }
    void event(int code, double day = 0) { enter_event_at(s, code, day, 170.0); }
    double score(int code, int pass) {
        r.candidate_score = 0;
        r.variant_log.clear();
        s.life_event_code = code;
        r.rectification_pass = pass;
        rect_score_lots(s);
        return r.candidate_score;
    }
};

TEST_F(CandidateLots, TheTableHoldsItsRowsInOrderWithTheUnscoredLot) {
    const auto& table = lots::lot_table();
    std::set<std::string> ids;
    for (const auto& row : table) ids.insert(row.id);
    EXPECT_EQ(ids.size(), table.size());
    EXPECT_EQ(std::string(table.front().label), ".счN");
    EXPECT_EQ(std::string(table.back().label), "см_род2");
    for (const auto& row : table) {
        EXPECT_EQ(row.never, std::string(row.label) == "ЖрдD") << row.id;
    }
}

// Row 49 (a man, day birth: Asc + cusp VII - Venus) and row 70 (a woman, day
// birth: Asc + Sun - ruler of VII).
TEST_F(CandidateLots, SexDependentLotsScoreOnlyForTheirSex) {
    r.candidate_sun_house = 10;
    event(1);
    auto& rec = s.rectification.event_directed_positions[1];
    const double asc = s.natal_cusps[1];
    rec[1] = asc + s.natal_cusps[7] - s.natal_positions[4] + 0.3;            // row 49
    rec[6] = asc + s.natal_positions[1] - s.natal_positions[4] + 360 - 0.4;  // row 70, ruler of VII Venus
    struct Case {
        double sex, points;
    };
    for (const Case& c : {Case{1, 4}, Case{2, 2}, Case{0, 0}}) {
        s.person_sex = c.sex;
        EXPECT_EQ(score(1, 92), c.points) << "sex " << c.sex;
    }
}

// Row 35 ("P5-P7": Asc + Mars - Saturn, night, promissor below 9).
TEST_F(CandidateLots, NeptuneIsNoPromissorOfTheLotsThatExcludeIt) {
    r.candidate_sun_house = 3;
    s.person_sex = 1;
    event(1);
    const double lot = s.natal_cusps[1] + s.natal_positions[5] - s.natal_positions[7] + 360;
    s.rectification.event_directed_positions[1][6] = lot + 0.2;
    EXPECT_EQ(score(1, 92), 4);
    s.rectification.event_directed_positions[1][6] = 170.0;
    s.rectification.event_directed_positions[1][9] = lot + 0.2;
    EXPECT_EQ(score(1, 92), 0);
    // and its marriage call is for the directions pass only
    s.rectification.event_directed_positions[1][12] = 5;
    s.rectification.event_charts[1][6] = lot + 0.2;
    s.rectification.event_directed_positions[1][9] = 170.0;
    EXPECT_EQ(score(1, 0), 0);
}

// Row 35 also goes to the illness scorer, whose table takes any promissor that
// rules house VIII (counting the outer planets): Uranus for Aquarius on the cusp,
// Neptune for Pisces. Neptune is still no promissor of the row.
TEST_F(CandidateLots, NeptuneIsNoPromissorOfTheRowEvenWhereTheTableAdmitsIt) {
    r.candidate_sun_house = 3;
    s.person_sex = 1;
    event(15);
    const double lot = s.natal_cusps[1] + s.natal_positions[5] - s.natal_positions[7] + 360;
    struct Case {
        double cusp8;
        int promissor;
        double points;
    };
    for (const Case& c : {Case{305, 8, 1}, Case{335, 9, 0}}) {
        s.natal_cusps[8] = c.cusp8;
        auto& rec = s.rectification.event_directed_positions[15];
        for (int p = 1; p <= 9; ++p) rec[p] = 170.0;
        rec[c.promissor] = lot + 0.2;
        EXPECT_EQ(score(15, 92), c.points) << "promissor " << c.promissor;
    }
}

// Row 62 ("Ireb": cusp V + X14 + ruler of V) can exceed 720 degrees; reduced
// fully into the circle it scores.
TEST_F(CandidateLots, ALotAboveSevenHundredTwentyDegreesScores) {
    r.candidate_sun_house = 10;
    s.person_sex = 1;
    s.natal_cusps[5] = 350;  // Pisces: Jupiter rules V; 350 mod 14 = 0 picks Mars
    r.natal_cusp5_ruler = 6;
    s.natal_positions[5] = 359;
    s.natal_positions[6] = 358;
    s.natal_positions[1] = 20;
    event(8);
    s.rectification.event_directed_positions[8][1] = 347.5;  // the lot: 1067, that is 347
    EXPECT_EQ(score(8, 92), 5);
    EXPECT_NE(r.variant_log, "");
}

// The Moon on cusp IV in a move's chart: scored in the directions pass, where
// the Moon is a promissor, not in the transits pass.
TEST_F(CandidateLots, TheMoonIsNoTransitingPromissor) {
    event(22, 5);
    s.rectification.event_charts[22][2] = s.natal_cusps[4] + 0.5;
    EXPECT_EQ(score(22, 0), 0);
    EXPECT_EQ(score(22, 92), 2);
}

// Cusp IV at 359.7: a transit at 0.5 is 0.8 away across 0 Aries.
TEST_F(CandidateLots, AngleTransitsCompareAcrossZeroAries) {
    s.natal_cusps[4] = 359.7;
    s.natal_cusps[9] = 0.2;
    event(22, 3);
    s.rectification.event_charts[22][4] = 0.5;
    EXPECT_EQ(score(22, 0), 3);   // cusp IV +2, cusp IX +1
    EXPECT_EQ(score(22, 92), 3);  // the cusp tests run in both passes
    event(23, 0);
    s.rectification.event_charts[23][4] = 0.5;
    EXPECT_EQ(score(23, 0), 0);  // no day, no event chart
}

// Row 73 ("см_род": Asc + Jupiter - Saturn) is a lot of the parents' deaths: the
// father's (32) scores with the mother's (31), in the directions pass only.
TEST_F(CandidateLots, TheDeathOfEitherParentScoresItsLot) {
    const double lot = s.natal_cusps[1] + s.natal_positions[6] - s.natal_positions[7] + 360;
    struct Case {
        int code;
        double directed_sun;  // away from the lot
        int pass;
        double points;
    };
    for (const Case& c : {Case{32, 0.3, 92, 1.911 + 1}, Case{32, 0.8, 92, 1.911}, Case{32, 0.3, 0, 0},
                          Case{31, 0.3, 92, 1.111}}) {
        r.candidate_sun_house = 10;
        event(c.code, 5);
        s.rectification.event_directed_positions[c.code][1] = lot + c.directed_sun;
        EXPECT_NEAR(score(c.code, c.pass), c.points, 1e-9) << c.code << " " << c.directed_sun << " " << c.pass;
    }
}

TEST_F(CandidateLots, SaturnSquareTheAscendantInAnIllnessChart) {
    event(16, 2);
    s.rectification.event_charts[16][7] = s.natal_cusps[1] + 270 + 0.5;  // 89.5 apart
    EXPECT_EQ(score(16, 0), 1);
    EXPECT_EQ(score(16, 92), 0);
}

}  // namespace
