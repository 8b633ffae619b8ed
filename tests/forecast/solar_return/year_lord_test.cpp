// The lord of the solar year, the solar anareta and alcocoden, the degree rulers
// of the second pass and Algol.
#include <gtest/gtest.h>

#include "forecast/solar_return/degree_rulers.h"
#include "forecast/statistics/solar_stats_fixture.h"
#include "forecast/solar_return/year_lord.h"

namespace {

class YearLordTest : public SolarStatsTest {
protected:
    YearLordTest() {
        // Bodies in the middle of signs, on degrees whose ruler is no body of the
        // searches below unless a test moves them.
        for (int k = 1; k <= 16; ++k) s.solar_positions[k] = 15.0 + 20 * k;
    }
};

TEST(DivisionRulers, CycleOverDegreesDecansAndFiveDegreeDivisions) {
    EXPECT_EQ(division_ruler(0.5, 1), 5);
    EXPECT_EQ(division_ruler(13.9, 1), 11);
    EXPECT_EQ(division_ruler(14, 1), 5);        // the cycle starts again
    EXPECT_EQ(division_ruler(129.99, 10), 16);  // decan 12 of the cycle
    EXPECT_EQ(division_ruler(359.9, 10), 10);   // decan 35, position 7
    EXPECT_EQ(division_ruler(64.9, 5), 16);     // five-degree division 12
    EXPECT_EQ(division_ruler(147, 5), 1);       // division 29, position 1
}

TEST_F(YearLordTest, DegreePassGivesHalfPointsAndThreeToTheRuler) {
    s.solar_positions[1] = 1.5;   // position 1: ruler the Sun itself
    s.solar_positions[2] = 16.2;  // position 2: Venus
    for (int k = 3; k <= 16; ++k) s.solar_positions[k] = 1.5;
    solar_degree_pass(s);
    EXPECT_DOUBLE_EQ(f.solar_cosmic_status[1], 0.5);
    EXPECT_DOUBLE_EQ(f.solar_cosmic_status[2], -0.5);
    EXPECT_DOUBLE_EQ(f.solar_aphetic_status[4], 3);
    EXPECT_DOUBLE_EQ(f.solar_aphetic_status[1], 45);  // fifteen bodies on a Sun degree
}

TEST_F(YearLordTest, LordIsTheFirstHighestApheticStatus) {
    const double values[17] = {0, 1, 4, 2, 4, -3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int k = 1; k <= 16; ++k) f.solar_aphetic_status[k] = values[k];
    solar_year_lord_search(s);
    EXPECT_EQ(f.solar_birth_lord, 2);
    EXPECT_DOUBLE_EQ(f.solar_aphetic_status[2], 14);
    EXPECT_DOUBLE_EQ(f.solar_aphetic_status[5], -13);  // the lowest loses 10
}

TEST_F(YearLordTest, AllZeroApheticStatusesNameTheEmptyPoint17) {
    solar_year_lord_search(s);
    EXPECT_EQ(f.solar_birth_lord, 17);
    EXPECT_DOUBLE_EQ(f.solar_aphetic_status[16], -10);
    EXPECT_EQ(s.planet_names[17], "");
}

TEST_F(YearLordTest, AnaretaAndAlcocodenByTheLookAhead) {
    struct Case {
        std::array<double, 12> goodness;
        int anareta, alcocoden;
    };
    const Case cases[] = {
        {{0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 10, 11},
        {{0, 4, 2, 3, 1, 4, -5, 2, -2, 1, 1, 5}, 6, 5},
    };
    for (const Case& c : cases) {
        Session t{platform, folder.path()};
        StandingRun t_run{t, folder};
        fill_point_names(t);
        for (int k = 1; k <= 11; ++k) t.goodness_status[k] = c.goodness[k];
        solar_anareta_and_alcocoden(t);
        EXPECT_EQ(t.forecast.solar_anareta, c.anareta);
        EXPECT_EQ(t.forecast.solar_alcocoden, c.alcocoden);
        EXPECT_EQ(t.current_text.str(), "Aлькокоден Соляра");
    }
    const auto st = statist();
    ASSERT_EQ(st.size(), 4u);
    EXPECT_EQ(st[0], "Анарета Соляра" + s.planet_names[10]);
    EXPECT_EQ(st[3], "Aлькокоден Соляра" + s.planet_names[5]);
}

// Step 6 terms of single bodies: the charts differ only in where a body stands
// within its sign, so the sign and cusp rulers' points are the same in both.
TEST_F(YearLordTest, AnglePassClosenessToTheSunAndToTheAngles) {
    const auto aphetic_after_angle_pass = [this](const PointArray& solar) {
        Session t{platform, folder.path()};
        fill_dignity_tables(t);
        for (int c = 1; c <= 12; ++c) t.solar_cusps[c] = 30.0 * (c - 1) + 10;  // I at 10, X at 280
        t.natal_positions[1] = 15;
        t.solar_positions = solar;
        solar_angle_pass(t);
        return t.forecast.solar_aphetic_status;
    };
    PointArray base = s.solar_positions;
    base[1] = 15;
    base[4] = 25;                                // Aries
    base[5] = 25;                                // Aries
    base[6] = 25;                                // Aries
    base[8] = 295;                               // Capricorn
    for (int k = 9; k <= 12; ++k) base[k] = 25;  // Aries
    PointArray moved = base;
    moved[4] = 15.2;   // within 17 minutes of the solar (and the natal) Sun: +3
    moved[5] = 17;     // within 3 of the solar Sun, 2 from the natal Sun: -5
    moved[6] = 10.5;   // 0.5 from the Ascendant: +4 +2, and on cusp I: +2
    moved[8] = 280.5;  // within 2 of the MC: +3, and on cusp X: +2
    // Near the Ascendant: within 1.5 +4 +2, within 5 +4, farther nothing.
    moved[9] = 11.45;
    moved[10] = 8.45;
    moved[11] = 5.05;
    moved[12] = 4.95;
    const PointArray a = aphetic_after_angle_pass(moved), b = aphetic_after_angle_pass(base);
    EXPECT_DOUBLE_EQ(a[4] - b[4], 3);
    EXPECT_DOUBLE_EQ(a[5] - b[5], -5);
    EXPECT_DOUBLE_EQ(a[6] - b[6], 8);
    EXPECT_DOUBLE_EQ(a[8] - b[8], 5);
    EXPECT_DOUBLE_EQ(a[9] - b[9], 6);
    EXPECT_DOUBLE_EQ(a[10] - b[10], 4);
    EXPECT_DOUBLE_EQ(a[11] - b[11], 4);
    EXPECT_DOUBLE_EQ(a[12] - b[12], 0);

    // Distances are plain differences: 359.9 is not near a Sun at 0.1.
    base[1] = 0.1;
    base[7] = 345;
    moved = base;
    moved[7] = 359.9;
    EXPECT_DOUBLE_EQ(aphetic_after_angle_pass(moved)[7], aphetic_after_angle_pass(base)[7]);
}

TEST_F(YearLordTest, UnknownBirthTimeSkipsTheAnglePassAlone) {
    for (int c = 1; c <= 13; ++c) s.natal_cusps[c] = 30.0 * ((c - 1) % 12);
    for (int c = 1; c <= 12; ++c) s.solar_cusps[c] = 30.0 * (c - 1) + 10;
    const auto run = [this](double unknown, bool angle_pass_only) {
        Session t{platform, folder.path()};
        StandingRun t_run{t, folder};
        fill_dignity_tables(t);
        fill_point_names(t);
        t.solar_positions = s.solar_positions;
        t.solar_cusps = s.solar_cusps;
        t.natal_cusps = s.natal_cusps;
        t.birth_time_unknown = unknown;
        if (angle_pass_only)
            solar_angle_pass(t);
        else
            solar_year_lord_analysis(t);
        return t.forecast.solar_aphetic_status;
    };
    const PointArray unknown = run(1, false), known = run(0, false), angle = run(0, true);
    for (int p = 0; p <= 20; ++p) EXPECT_DOUBLE_EQ(known[p] - unknown[p], angle[p]) << p;
    bool any = false;
    for (int p = 1; p <= 16; ++p) any = any || angle[p] != 0;
    EXPECT_TRUE(any);
}

TEST_F(YearLordTest, MaleficDispositorsNetGoodness) {
    s.solar_positions[5] = 125;  // Mars in Leo: decan ruler Proserpina, five-degree ruler the Moon
    s.solar_positions[7] = 200;  // Saturn in Libra: decan ruler Jupiter, five-degree ruler Proserpina
    solar_malefic_dispositors(s);
    const PointArray& g = s.goodness_status;
    EXPECT_DOUBLE_EQ(g[10], 2);   // exaltation ruler of Leo
    EXPECT_DOUBLE_EQ(g[16], 26);  // Mars' decan ruler 4, Saturn's five-degree ruler 22
    EXPECT_DOUBLE_EQ(g[2], 22);
    EXPECT_DOUBLE_EQ(g[6], 4);
    EXPECT_DOUBLE_EQ(g[7], 6);  // exaltation ruler of Libra 2, Proserpina's decan pair 4
}

TEST_F(YearLordTest, ElementPassAndTheLordLine) {
    for (int k = 1; k <= 16; ++k) s.solar_positions[k] = 45;  // all in Taurus
    solar_element_pass(s);
    // Earth bodies +1 goodness and +3 aphetic per body; Venus rules Taurus (modern
    // and classical): +2 goodness and +6 aphetic more per body.
    EXPECT_DOUBLE_EQ(s.goodness_status[4], 16 * 3);
    EXPECT_DOUBLE_EQ(s.goodness_status[7], 16);
    EXPECT_DOUBLE_EQ(f.solar_aphetic_status[4], 16 * 9);
    EXPECT_DOUBLE_EQ(f.solar_aphetic_status[16], 16 * 3);
    EXPECT_EQ(f.solar_aphetic_status[1], 0);

    Session t{platform, folder.path()};
    StandingRun t_run{t, folder};
    fill_dignity_tables(t);
    fill_point_names(t);
    for (int k = 1; k <= 16; ++k) t.solar_positions[k] = 15.0 + 20 * k;
    t.birth_time_unknown = 1;
    solar_year_lord_analysis(t);
    flush_report_files(t);
    const auto st = statist();
    ASSERT_GE(st.size(), 3u);
    EXPECT_EQ(st[0], "Владыка рождения Coляра " + t.planet_names[static_cast<int>(t.forecast.solar_birth_lord)]);
    EXPECT_EQ(st[1].rfind("Анарета Соляра", 0), 0u);
    EXPECT_EQ(st[2].rfind("Aлькокоден Соляра", 0), 0u);
    EXPECT_EQ(st.size(), 3u + 32u);  // then the two listings of sixteen points
}

// --- Degree rulers of the second pass and Algol ------------------------------------------

TEST_F(YearLordTest, SecondPassTakesLilithAtPosition12) {
    s.solar_positions[1] = 12.5;                               // position 12
    for (int k = 2; k <= 16; ++k) s.solar_positions[k] = 1.5;  // position 1, the Sun
    solar_second_degree_pass(s);
    EXPECT_DOUBLE_EQ(f.solar_aphetic_status[15], 3);
    EXPECT_DOUBLE_EQ(f.solar_aphetic_status[16], 0);
    EXPECT_DOUBLE_EQ(f.solar_aphetic_status[1], 45);
    // The Sun on Lilith's degree loses its half point and gains 1 by its class
    // adjuster (no natal horizon here); a node on a Sun degree gains its half
    // point and nothing more.
    EXPECT_DOUBLE_EQ(f.solar_cosmic_status[1], 0.5);
    EXPECT_DOUBLE_EQ(f.solar_cosmic_status[12], 0.5);
}

TEST_F(YearLordTest, HorizonAcrossZeroAries) {
    s.natal_cusps[1] = 350;
    s.natal_cusps[7] = 170;
    EXPECT_TRUE(below_natal_horizon(s, 10));
    EXPECT_TRUE(below_natal_horizon(s, 355));
    EXPECT_TRUE(above_natal_horizon(s, 200));
    EXPECT_FALSE(below_natal_horizon(s, 200));
    EXPECT_FALSE(above_natal_horizon(s, 350));  // on the axis: neither
    EXPECT_FALSE(below_natal_horizon(s, 350));
    EXPECT_TRUE(below_natal_horizon(s, 350.5));  // just past the Ascendant
    EXPECT_TRUE(above_natal_horizon(s, 170.5));  // just past the Descendant
    s.natal_cusps[1] = 100;
    s.natal_cusps[7] = 280;
    EXPECT_TRUE(below_natal_horizon(s, 150));
    EXPECT_TRUE(above_natal_horizon(s, 10));
    EXPECT_TRUE(above_natal_horizon(s, 300));
}

TEST_F(YearLordTest, ClassAdjusters) {
    s.natal_cusps[1] = 0;
    s.natal_cusps[7] = 180;
    s.natal_positions[1] = 200;  // above
    s.natal_positions[2] = 200;  // above
    s.natal_positions[3] = 100;  // below
    s.natal_positions[5] = 100;  // below
    struct Case {
        int body, ruler;
        double solar, natal;
    };
    const Case cases[] = {
        {1, 4, 0, 0},   // class A above, ruler Venus: +1 -1
        {1, 7, 1, 0},   // class A, ruler outside both lists: +1
        {5, 8, 0, 0},   // class A below, ruler Uranus: +1 -1
        {2, 8, 1, 0},   // class B, ruler Uranus: +1 wherever it stands
        {2, 5, -1, 0},  // class B above, ruler Mars: -1
        {3, 6, 0, -1},  // class C below, ruler Jupiter: natal -1
        {3, 11, 0, 1},  // class C, ruler Chiron: natal +1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body * 100 + c.ruler);
        f.solar_cosmic_status[c.body] = 0;
        s.cosmic_status[c.body] = 0;
        if (c.body == 1 || c.body == 5)
            cusp_range_counter_b(s, c.body, c.ruler);
        else if (c.body == 2)
            planet_score_adjust_solar(s, c.body, c.ruler);
        else
            cusp_range_counter_a(s, c.body, c.ruler);
        EXPECT_DOUBLE_EQ(f.solar_cosmic_status[c.body], c.solar);
        EXPECT_DOUBLE_EQ(s.cosmic_status[c.body], c.natal);
    }
}

TEST(Algol, PlaceMovesWithTheYearAndBoundsAreStrict) {
    struct Case {
        double x, year;
        bool on;
    };
    const Case cases[] = {
        // clang-format off
        {55.5, 1950, true},  {55.5, 1940, false}, {55.75, 1960, false}, {56.0, 1980, true},
        {55.75, 1970, true}, {55.4, 1975, false}, {56.0, 2002, false},  {56.29, 1990, true},
        {56.31, 1990, false}, {55.5, 1941, true}, {55.46, 1975, true},
        // clang-format on
        // Each place at its edge and in the first and last years of its span.
        // clang-format off
        {55.25, 1950, true},  {55.455, 1965, true}, {55.75, 1961, true}, {55.5, 1980, false},
        {56.2, 1968, false},  {56.2, 1969, true},   {55.85, 1950, false}, {55.3, 1960, false},
        // clang-format on
    };
    for (const Case& c : cases) EXPECT_EQ(on_algol(c.x, c.year), c.on) << c.x << " " << c.year;
}

TEST_F(YearLordTest, AlgolTakesFiveOnceEvenWhenTwoRangesHold) {
    s.work_year = 1975;
    s.solar_positions[3] = 55.8;  // within both the second and the third place
    solar_algol_penalty(s);
    EXPECT_DOUBLE_EQ(f.solar_aphetic_status[3], -5);
}

}  // namespace
