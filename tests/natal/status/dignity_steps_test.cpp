#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "natal/status/hand_laid_chart.h"
#include "natal/status/status_dignity.h"
#include "natal/status/status_engine.h"

namespace {

using DignitySteps = HandLaidChart;

TEST_F(DignitySteps, JoysRewardTheJoyHouseAndPenaliseItsOpposite) {
    equal_houses(0);  // house = sign
    struct Case {
        int body;
        double longitude;
        double change;
    };
    const std::vector<Case> cases{
        {1, 245, 2},   // Sun in IX
        {2, 250, -2},  // Moon in IX, opposite its joy in III
        {3, 10, 2},    // Mercury in I
        {4, 310, -2},  // Venus in XI
        {5, 160, 2},   // Mars in VI
        {6, 130, -2},  // Jupiter in V
        {7, 340, 2},   // Saturn in XII
        {8, 245, 0},   // Uranus has no joy
    };
    for (const auto& c : cases) place(c.body, c.longitude);
    status_planetary_joys(s);
    for (const auto& c : cases) EXPECT_EQ(s.aphetic_status[c.body], c.change) << "body " << c.body;
}

TEST_F(DignitySteps, SectorsCountOpenIntervalsOnly) {
    place(1, 120);                           // on the boundaries of the divisions into 3, 6, 9 and 12
    place(2, 0);                             // on a boundary of every division
    place(3, 120.01);                        // just past those boundaries of 120
    st().odd_harmonic_aspect_count[14] = 3;  // bodies above 11 are summed, not counted
    st().harmonic_yang_total = 100;
    status_harmonic_sectors(s);
    // 120 lies in an odd sector of the divisions into 2, 7 and 8 (sector 3 of 45
    // degrees: 90..135), in an even one of 4, 5, 10 and 11.
    EXPECT_EQ(st().odd_harmonic_aspect_count[1], 3);
    EXPECT_EQ(st().even_harmonic_aspect_count[1], 4);
    EXPECT_EQ(st().odd_harmonic_aspect_count[2], 0);
    EXPECT_EQ(st().even_harmonic_aspect_count[2], 0);
    EXPECT_EQ(st().odd_harmonic_aspect_count[14], 3);
    // 120.01: odd in the divisions into 2, 6, 7, 8 and 12, even in 3, 4, 5, 9, 10, 11.
    EXPECT_EQ(st().odd_harmonic_aspect_count[3], 5);
    EXPECT_EQ(st().even_harmonic_aspect_count[3], 6);
    EXPECT_EQ(st().harmonic_yang_total, 3 + 5 + 3);
    EXPECT_EQ(st().harmonic_yin_total, 4 + 6);
}

TEST_F(DignitySteps, TheTwoOneDegreePassesDifferOnlyAtPositionTwelve) {
    place_bodies(12.3);
    status_first_degree_ruler_pass(s);
    EXPECT_EQ(s.aphetic_status[16], 48);
    EXPECT_EQ(s.aphetic_status[15], 0);
    status_second_degree_ruler_pass(s);
    EXPECT_EQ(s.aphetic_status[16], 48);
    EXPECT_EQ(s.aphetic_status[15], 48);

    s.aphetic_status = {};
    place_bodies(7.9);
    status_first_degree_ruler_pass(s);
    status_second_degree_ruler_pass(s);
    EXPECT_EQ(s.aphetic_status[10], 16 * 6);
}

TEST_F(DignitySteps, InterceptedSignInHousesNineToTwelve) {
    struct Case {
        const char* what;
        std::array<double, 12> cusps;
        int sign_penalised;
    };
    const std::vector<Case> cases{
        {"no interception", {0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330}, 0},
        {"Capricorn inside X", {355, 20, 45, 75, 105, 135, 175, 200, 235, 255, 305, 330}, 10},
        {"Pisces inside XI across Aries", {5, 40, 70, 100, 130, 160, 185, 220, 250, 280, 320, 5}, 12},
        {"IX and X both in Pisces", {80, 110, 140, 170, 200, 230, 260, 290, 335, 355, 20, 50}, 0},
        {"Aries inside IX from a Pisces cusp", {125, 155, 185, 215, 245, 275, 305, 320, 335, 35, 65, 95}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s.profession_significance = {};
        for (int h = 1; h <= 12; ++h) s.natal_cusps[h] = c.cusps[h - 1];
        s.natal_cusps[13] = s.natal_cusps[1];
        // Body p stands in sign p (p = 1, 3..10), the Moon in Pisces; Chiron and the
        // north node share the signs of Pluto and the Moon but are never penalised.
        for (int p = 1; p <= 10; ++p) place(p, 30 * (p - 1) + 15);
        place(2, 345);
        place(11, 285);
        place(12, 350);
        status_intercepted_sign_penalty(s);
        for (int p = 1; p <= 12; ++p) {
            const bool in_sign = s.natal.sign_of_point[p] == c.sign_penalised;
            const double expected = (p <= 10 && in_sign) ? -0.2 : 0;
            EXPECT_DOUBLE_EQ(s.profession_significance[p], expected) << "point " << p;
        }
    }
}

TEST_F(DignitySteps, HouseRulerSignRulerAndExaltationRuler) {
    place_bodies(100);  // Cancer
    equal_houses(15);   // 100 lies in house III (75..105)
    status_house_and_sign_rulers(s);
    EXPECT_EQ(s.aphetic_status[3], 16 * 7);  // ruler of the third sign, by the house
    EXPECT_EQ(s.aphetic_status[2], 16);      // Moon rules Cancer
    EXPECT_EQ(s.aphetic_status[6], 16);      // Jupiter is exalted in Cancer
    EXPECT_EQ(s.aphetic_status[0], 0);
}

TEST_F(DignitySteps, DistanceFromTheSun) {
    struct Case {
        int body;
        double sun, body_at;
        double aphetic, accidental;
    };
    const std::vector<Case> cases{
        {2, 0, 0.1, 5, 5},        // within 17 minutes
        {9, 0, 0.1, 5, 0},        // an outer body gains no accidental points there
        {2, 0, 17.0 / 60, 0, 0},  // exactly 17 minutes: no rule
        {2, 100, 100.5, -4, -9},
        {2, 100, 105, -1, -9},
        {2, 100, 110, 0, -4},
        {2, 0, 17, 0, 0},  // exactly 17 degrees: no rule
        {2, 100, 120, 5, 5},
        {2, 0.2, 359.8, -4, -9},  // 0.4 degrees apart across 0 Aries
        {2, 350, 10, 5, 5},       // 20 degrees apart across 0 Aries
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body_at);
        s.aphetic_status = {};
        st().accidental_dignity_score = {};
        place(1, c.sun);
        place(c.body, c.body_at);
        status_distance_from_sun(s);
        EXPECT_DOUBLE_EQ(s.aphetic_status[c.body], c.aphetic);
        EXPECT_DOUBLE_EQ(st().accidental_dignity_score[c.body], c.accidental);
        place(c.body, 0);
    }
}

TEST_F(DignitySteps, AngularContactsOnlyWhenTheMinuteIsKnown) {
    struct Case {
        double accuracy, asc, mc, aphetic;
    };
    const std::vector<Case> cases{
        {8, 51, 140, 5 + 6},  // within 1.5 of the Ascendant
        {8, 54, 140, 5 + 4},  // within 5
        {8, 56, 52, 5 + 4},   // only the MC, within 3.1
        {8, 51, 52, 5 + 6 + 4},
        {3, 51, 52, 5},  // minute not known
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asc);
        s.aphetic_status = {};
        s.chart_state[kBirthTimeAccuracy] = c.accuracy;
        place(1, 200);
        place(3, 50);
        s.natal_cusps[1] = c.asc;
        s.natal_cusps[10] = c.mc;
        status_distance_from_sun(s);
        EXPECT_DOUBLE_EQ(s.aphetic_status[3], c.aphetic);
    }
}

TEST_F(DignitySteps, TenAndFiveDegreeBandRulers) {
    place_bodies(7.2);
    status_band_ruler_bonuses(s);
    EXPECT_EQ(s.aphetic_status[5], 16);      // 10-degree band 0: Mars
    EXPECT_EQ(s.aphetic_status[1], 16 * 2);  // 5-degree band 1: Sun
}

TEST_F(DignitySteps, FixedStarDegreeByBirthYear) {
    struct Case {
        double at, year;
        bool penalised;
        double old_chart_penalty;
    };
    const std::vector<Case> cases{
        {55.6, 1950, true, 0},
        {55.6, 1960, false, 0},  // the windows are open at both ends
        {55.9, 1970, true, 0},
        {55.9, 1941, false, 0},
        {50.0, 1890, false, -5},  // before 1900 the whole stretch 45..55
        {50.0, 1900, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        SCOPED_TRACE(c.year);
        s.aphetic_status = {};
        st().accidental_dignity_score = {};
        s.work_year = c.year;
        place(3, c.at);
        status_fixed_stars_and_receptions(s);
        EXPECT_EQ(s.aphetic_status[3], c.penalised ? -1 : 0);
        EXPECT_EQ(st().accidental_dignity_score[3], (c.penalised ? -5 : 0) + c.old_chart_penalty);
    }
}

TEST_F(DignitySteps, ReceptionsBySign) {
    // Every body stands in Libra (200) but those a case moves.
    // clang-format off
    struct Move { int body; double at; };
    struct Case { const char* what; std::vector<Move> moves; int body; double essential; };
    // clang-format on
    const std::vector<Case> cases{
        // Aries's exaltation ruler, the Sun, stands in the Moon's exaltation sign.
        {"Moon in Aries, Sun in Taurus", {{2, 10}, {1, 40}}, 2, 4},
        // Taurus's outer ruler, Chiron, stands in Mars's domicile Aries (Pluto is
        // moved out of Libra, Mars's detriment sign, where it would count as the
        // second planet in detriment of Taurus).
        {"Mars in Taurus, Chiron in Aries", {{5, 45}, {11, 10}, {10, 100}}, 5, 5},
        // The Sun is itself the planet in detriment in Aquarius (-5), and Pluto, in
        // fall in Aquarius, stands in Libra, the Sun's fall sign (-4).
        {"Sun in Aquarius", {{1, 310}}, 1, -9},
    };
    s.work_year = 2000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        st().essential_dignity_score = {};
        place_bodies(200);
        for (const auto& m : c.moves) place(m.body, m.at);
        status_fixed_stars_and_receptions(s);
        EXPECT_EQ(st().essential_dignity_score[c.body], c.essential);
    }
}

}  // namespace
