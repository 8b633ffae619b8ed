// The Vedic strength pass: the Lagna and the whole-sign houses, the placements in
// the divisional charts, the strength components and their totals.
#include <gtest/gtest.h>

#include "support/session_fixture.h"
#include "vedic/strength/vedic_strength.h"

namespace {

class VedicStrengthTest : public SessionFixture {
protected:
    // Every point 0..13 at one sidereal longitude.
    void all_points_at(double longitude) {
        for (int i = 0; i <= 13; ++i) s.sidereal_longitudes[i] = longitude;
    }
    // Houses counted from a rising sign, as the driver counts them.
    void rising(int sign) {
        for (int h = 1; h <= 12; ++h) s.vedic.vedic_house_sign[h] = (sign - 1 + h - 1) % 12 + 1;
        vedic_steps::house_start_degrees(s);
    }
};

TEST_F(VedicStrengthTest, LagnaHousesAndCuspDegrees) {
    struct Case {
        double cusp, ayanamsa;
        int house1, house12;
        double cusp10, cusp11, cusp13;
    };
    const Case cases[] = {
        {100, 23.5, 3, 2, 330, 0, 60},      // 76.5 Gemini
        {10, 23.5, 12, 11, 240, 270, 330},  // -13.5 raised to 346.5
        {23.5, 23.5, 1, 12, 270, 300, 0},   // exactly 0: Aries
        {53.5, 23.5, 2, 1, 300, 330, 30},   // exactly 30: Taurus
        // A birth before the year 300: the negative ayanamsa lifts the Lagna past
        // a whole turn; it is reduced, not taken as a sign 13.
        {350, -20, 1, 12, 270, 300, 0},
    };
    for (const Case& c : cases) {
        s.natal_cusps[1] = c.cusp;
        s.natal.ayanamsa = c.ayanamsa;
        vedic_strength_driver(s);
        SCOPED_TRACE(c.cusp);
        EXPECT_EQ(s.vedic.vedic_house_sign[1], c.house1);
        EXPECT_EQ(s.vedic.vedic_house_sign[12], c.house12);
        EXPECT_EQ(s.vedic.vedic_cusp_degrees[1], 30 * (c.house1 - 1));
        EXPECT_EQ(s.vedic.vedic_cusp_degrees[10], c.cusp10);
        EXPECT_EQ(s.vedic.vedic_cusp_degrees[11], c.cusp11);
        EXPECT_EQ(s.vedic.vedic_cusp_degrees[13], c.cusp13);
        for (int h = 1; h <= 12; ++h) {
            EXPECT_GE(s.vedic.vedic_house_sign[h], 1);
            EXPECT_LE(s.vedic.vedic_house_sign[h], 12);
        }
    }
}

TEST_F(VedicStrengthTest, DriverClearsTheLifeScoresAndCountsTheNavamsaHouses) {
    s.natal.life_score_wealth = 5;
    s.natal.illness_score = 3;
    s.natal.health_score = 2;
    s.natal_cusps[1] = 35;  // navamsa of 35 degrees: ninth part 10, sign 11
    all_points_at(35);
    vedic_strength_driver(s);
    EXPECT_EQ(s.vedic.vedic_navamsa_sign[0], 11);
    const double expected[] = {0, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (int h = 1; h <= 12; ++h) EXPECT_EQ(s.vedic.vedic_navamsa_house_sign[h], expected[h]) << h;
    // The scores start from zero: what they hold now the status pass added.
    EXPECT_EQ(s.natal.illness_score, 0);
    EXPECT_EQ(s.natal.health_score, 0);
    EXPECT_NE(s.natal.life_score_wealth, 5);
}

TEST_F(VedicStrengthTest, DivisionalPlacements) {
    struct Case {
        double longitude, hora, drekkana, saptamsa, navamsa, twelfth;
    };
    const Case cases[] = {
        {0, 120, 0, 0, 1, 0},
        {3.4, 120, 0, 0, 2, 30},
        {5, 120, 0, 30, 2, 60},
        {9.99, 120, 0, 60, 3, 90},
        {10, 120, 120, 60, 4, 120},
        {14.99, 120, 120, 90, 5, 150},
        {15, 90, 120, 90, 5, 180},
        {20, 90, 240, 120, 7, 240},
        {29.9, 90, 240, 180, 9, 330},
        {30, 90, 30, 210, 10, 30},
        {31, 90, 30, 210, 10, 30},
        {40, 90, 150, 270, 1, 150},
        {44.99, 90, 150, 300, 2, 180},
        {45, 120, 150, 300, 2, 210},
        {57.5, 120, 270, 30, 6, 0},
        {59.9, 120, 270, 30, 6, 0},
        {61, 120, 60, 60, 7, 60},
        {82.2, 90, 300, 210, 1, 300},
        {91, 90, 90, 270, 4, 90},
        {100, 90, 210, 330, 7, 210},
        {109, 120, 210, 30, 9, 300},
        {140, 90, 0, 240, 7, 0},
        {197.4, 90, 300, 300, 12, 0},
        {210, 90, 210, 30, 4, 210},
        {240, 120, 240, 240, 1, 240},
        {262, 90, 120, 30, 7, 120},
        {268, 90, 120, 60, 9, 210},
        {330, 90, 330, 150, 4, 330},
        {331, 90, 330, 150, 4, 330},
        {350, 120, 210, 270, 10, 210},
        {355, 120, 210, 300, 11, 270},
        {359, 120, 210, 330, 12, 300},
        {359.9, 120, 210, 330, 12, 300},
    };
    for (const Case& c : cases) {
        all_points_at(c.longitude);
        vedic_steps::hora_signs(s);
        vedic_steps::flags_and_drekkana(s);
        vedic_steps::saptamsa_signs(s);
        vedic_steps::navamsa_signs(s);
        vedic_steps::twelfth_part_signs(s);
        SCOPED_TRACE(c.longitude);
        EXPECT_EQ(s.vedic.vedic_angle_work[5], c.hora);
        EXPECT_EQ(s.vedic.vedic_drekkana_start[5], c.drekkana);
        EXPECT_EQ(s.vedic.vedic_varga_start_b[5], c.saptamsa);
        EXPECT_EQ(s.vedic.vedic_navamsa_sign[5], c.navamsa);
        EXPECT_EQ(s.vedic.vedic_varga_start_a[5], c.twelfth);
    }
}

TEST_F(VedicStrengthTest, ExaltationStrengthIsTheArcFromDeepDebilitationByThree) {
    struct Case {
        int planet;
        double longitude, distance;
    };
    const Case cases[] = {{kSun, 190, 0}, {kSun, 10, 180}, {kSaturn, 0, 20}, {kMars, 298, 180}, {kMoon, 33, 180}};
    for (const Case& c : cases) {
        s.sidereal_longitudes[c.planet] = c.longitude;
        vedic_steps::exaltation_strength(s);
        EXPECT_DOUBLE_EQ(s.vedic.vedic_debilitation_distance[c.planet], c.distance) << c.planet << " " << c.longitude;
        EXPECT_DOUBLE_EQ(s.vedic.vedic_exaltation_strength[c.planet], c.distance / 3);
    }
}

TEST_F(VedicStrengthTest, KendraStrengthAndFlags) {
    rising(1);
    s.sidereal_longitudes[kSun] = 100;      // house 4
    s.sidereal_longitudes[kMoon] = 40;      // house 2
    s.sidereal_longitudes[kMercury] = 340;  // house 12
    vedic_steps::kendra_strength(s);
    EXPECT_EQ(s.vedic.vedic_kendra_strength[kSun], 60);
    EXPECT_EQ(s.vedic.vedic_kendra_strength[kMoon], 30);
    EXPECT_EQ(s.vedic.vedic_kendra_strength[kMercury], 15);
    vedic_steps::kendra_strength(s);  // the pass adds
    EXPECT_EQ(s.vedic.vedic_kendra_strength[kSun], 120);

    rising(5);
    s.vedic.vedic_kendra_flag[4] = 1;  // an earlier 1 is kept
    s.sidereal_longitudes[1] = 125;    // sign 5, house 1: both
    s.sidereal_longitudes[2] = 5;      // sign 1, house 9: trikona only
    s.sidereal_longitudes[3] = 215;    // sign 8, house 4: kendra only
    s.sidereal_longitudes[4] = 155;    // sign 6: neither
    vedic_steps::flags_and_drekkana(s);
    const double kendra[] = {0, 1, 0, 1, 1};
    const double trikona[] = {0, 1, 1, 0, 0};
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(s.vedic.vedic_kendra_flag[p], kendra[p]) << p;
        EXPECT_EQ(s.vedic.vedic_trikona_flag[p], trikona[p]) << p;
    }
}

TEST_F(VedicStrengthTest, DrekkanaAndNavamsaPoints) {
    struct Case {
        int planet;
        double longitude;
        double drekkana_points;
    };
    const Case cases[] = {{kSun, 5, 15}, {kSun, 15, 0}, {kMercury, 12, 15}, {kMoon, 25, 15}, {kMoon, 355, 15}, {kSaturn, 345, 15}, {kVenus, 5, 0}, {kMars, 9.99, 15}};
    for (const Case& c : cases) {
        s.vedic.vedic_friendship_points = {};
        s.sidereal_longitudes[c.planet] = c.longitude;
        vedic_steps::drekkana_points(s);
        EXPECT_EQ(s.vedic.vedic_friendship_points[c.planet], c.drekkana_points) << c.planet << " " << c.longitude;
    }

    const Case navamsa[] = {{kMoon, 41, 0}, {kMoon, 51, 15}, {kSun, 125, 0}, {kSun, 121, 15}, {kVenus, 51, 15}};
    for (const Case& c : navamsa) {
        s.vedic.vedic_navamsa_points = {};
        s.sidereal_longitudes[c.planet] = c.longitude;
        vedic_steps::navamsa_signs(s);
        vedic_steps::navamsa_points(s);
        EXPECT_EQ(s.vedic.vedic_navamsa_points[c.planet], c.drekkana_points) << c.planet << " " << c.longitude;
    }
}

TEST_F(VedicStrengthTest, BirthChartBandsAtTheirBounds) {
    struct Case {
        int planet;
        double longitude, points;
    };
    const Case cases[] = {
        // clang-format off
        {kSun, 120, 0},     {kSun, 130, 45},     {kSun, 140, 0},      {kSun, 145, 30},   {kSun, 150, 0},
        {kMoon, 33, 45},    {kMoon, 59.9, 45},   {kMoon, 60, 0},      {kMars, 0, 45},    {kMars, 12, 0},
        {kMars, 20, 30},    {kMercury, 165, 45}, {kMercury, 170, 0},  {kMercury, 175, 30}, {kJupiter, 245, 45},
        {kJupiter, 250, 0}, {kJupiter, 260, 30}, {kVenus, 200, 30},   {kVenus, 180, 45}, {kSaturn, 300, 45},
        {kSaturn, 325, 30}, {kSaturn, 320, 0},
        // clang-format on
    };
    for (const Case& c : cases) {
        s.vedic.vedic_position_points = {};
        all_points_at(100);  // in no band
        s.sidereal_longitudes[c.planet] = c.longitude;
        vedic_steps::birth_chart_band_points(s);
        EXPECT_EQ(s.vedic.vedic_position_points[c.planet], c.points) << c.planet << " " << c.longitude;
    }
}

TEST_F(VedicStrengthTest, OwnSignsOfTheDivisionalCharts) {
    // Placements set directly: the Moon in navamsa Cancer, the Sun and the Moon
    // in their horas, Saturn in twelfth-part Capricorn, Mars in drekkana Aries.
    s.vedic.vedic_navamsa_sign[kMoon] = 4;
    s.vedic.vedic_angle_work[kSun] = 120;
    s.vedic.vedic_angle_work[kMoon] = 90;
    s.vedic.vedic_varga_start_a[kSaturn] = 270;
    s.vedic.vedic_drekkana_start[kMars] = 0;
    s.vedic.vedic_drekkana_start[kSun] = 30;
    s.vedic.vedic_varga_start_a[kSun] = 30;
    vedic_steps::dignity_loop(s);
    EXPECT_EQ(s.vedic.vedic_position_points[kMoon], 60);
    EXPECT_EQ(s.vedic.vedic_position_points[kSun], 30);
    EXPECT_EQ(s.vedic.vedic_position_points[kSaturn], 30);
    // Mars: drekkana Aries, and every start degree left at 0 is Aries as well
    // (saptamsa, hora and twelfth part); the navamsa sign 0 is no sign.
    EXPECT_EQ(s.vedic.vedic_position_points[kMars], 120);
}

TEST_F(VedicStrengthTest, CompoundFriendship) {
    struct Case {
        int planet, sign, lord, lord_sign;
        double points;
        const char* word;
    };
    const Case cases[] = {
        {kMoon, 1, kMars, 4, 15, "DRUZBA"},    // neutral, temporal friend
        {kSun, 2, kVenus, 6, 2, "Bvrag"},      // enemy, temporal enemy
        {kSaturn, 4, kMoon, 12, 2, "Bvrag"},   // d = 8
        {kSaturn, 4, kMoon, 1, 10, "NEJTR"},   // d = 3
        {kSun, 1, kMars, 2, 20, "Bdrug"},      // friend, temporal friend
        {kSun, 1, kMars, 6, 10, "NEJTR"},      // friend, temporal enemy
        {kMercury, 1, kMars, 8, 4, "VRAZDA"},  // neutral, temporal enemy... Mercury sees Mars as neutral
        {kSun, 5, kSun, 5, 0, ""},             // own sign: not rated
        {kMoon, 1, kMars, 1, 0, ""},           // with its lord: not rated
    };
    for (const Case& c : cases) {
        s.vedic.vedic_friendship_points = {};
        s.vedic.vedic_planet_relation = {};
        std::array<double, 15> placement{};
        for (int p = 1; p <= 7; ++p) placement[p] = c.sign;
        placement[c.planet] = c.sign;
        placement[c.lord] = c.lord_sign;
        vedic_natural_friendship(s, 2, placement);  // navamsa: sign numbers as they stand
        EXPECT_EQ(s.vedic.vedic_friendship_points[c.planet], c.points) << c.planet << " in " << c.sign;
        EXPECT_EQ(s.vedic.vedic_planet_relation[c.planet], c.word);
    }
    // In a chart of start degrees, 7 is 7 degrees (Aries), not sign 7.
    std::array<double, 15> degrees{};
    degrees[kMoon] = 7;
    degrees[kMars] = 95;
    s.vedic.vedic_friendship_points = {};
    vedic_natural_friendship(s, 3, degrees);
    EXPECT_EQ(s.vedic.vedic_friendship_points[kMoon], 15);
}

TEST_F(VedicStrengthTest, DirectionalStrengthIsTheArcFromTheWeakPointByThree) {
    struct Case {
        int rising, planet;
        double longitude, arc;
    };
    const Case cases[] = {
        // clang-format off
        {1, kSaturn, 180, 180}, {1, kSaturn, 350, 10}, {1, kSaturn, 0, 0},     {1, kSun, 50, 40},
        {1, kSun, 300, 150},    {1, kJupiter, 10, 170}, {11, kVenus, 20, 170}, {11, kVenus, 200, 10},
        {11, kMoon, 210, 0},    {1, kMars, 270, 180},   {1, kMercury, 0, 180},
        // clang-format on
    };
    for (const Case& c : cases) {
        rising(c.rising);
        s.sidereal_longitudes[c.planet] = c.longitude;
        vedic_steps::directional_strength_and_totals(s);
        EXPECT_DOUBLE_EQ(s.vedic.vedic_directional_strength[c.planet], c.arc / 3) << c.planet << " " << c.longitude;
    }
}

TEST_F(VedicStrengthTest, TotalAddsTheFiveComponentsButNotTheDirectionalStrength) {
    VedicState& v = s.vedic;
    v.vedic_exaltation_strength[kVenus] = 10;
    v.vedic_position_points[kVenus] = 45;
    v.vedic_navamsa_points[kVenus] = 15;
    v.vedic_kendra_strength[kVenus] = 60;
    v.vedic_friendship_points[kVenus] = 37;
    vedic_steps::directional_strength_and_totals(s);
    EXPECT_EQ(v.vedic_strength_total[kVenus], 167);
    EXPECT_EQ(v.vedic_strength_total[kMars], 0);
    v.vedic_kendra_strength[kVenus] += 1;
    v.vedic_directional_strength[kVenus] = 99;
    vedic_steps::directional_strength_and_totals(s);
    EXPECT_EQ(v.vedic_strength_total[kVenus], 168);
}

TEST_F(VedicStrengthTest, FriendshipScoredOncePerChartInAWholePass) {
    // All seven planets at 5 degrees Aries with Aries rising: in every chart each
    // planet shares its sign with its lord Mars or is rated against him.
    s.natal_cusps[1] = 0;
    all_points_at(5);
    vedic_strength_driver(s);
    for (int p = 1; p <= 7; ++p) {
        EXPECT_GT(s.vedic.vedic_strength_total[p], 0) << p;
        EXPECT_LE(s.vedic.vedic_friendship_points[p], 15 + 6 * 20) << p;
    }
    // Mars at 5 Aries: 45 from its band; of the divisional charts only the
    // drekkana is Aries (navamsa and saptamsa Taurus, hora Leo, twelfth part Gemini).
    EXPECT_EQ(s.vedic.vedic_position_points[kMars], 45 + 30);
}

}  // namespace
