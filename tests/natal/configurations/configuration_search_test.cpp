// The configuration search: the side test, the rules on each qualifying triangle
// with their once-only flags, and the single-planet rules after the search.
#include <gtest/gtest.h>

#include <cmath>

#include "natal/configurations/configuration_fixture.h"
#include "natal/configurations/configuration_search.h"

namespace {

using ConfigurationSearch = ConfigFixture;

TEST(SideTest, HarmonicNumbersOrbsAndThePlaceOfTheNovile) {
    const struct {
        double a, b;
        int place, harmonic;
    } cases[] = {
        {0, 18.9, 1, 0},   // too close
        {0, 19, 1, 0},     // n = 19
        {0, 100.5, 1, 9},  // the novile of 100 degrees in places 1 and 3
        {0, 100.5, 3, 9},
        {0, 100.5, 2, 0},  // n = 4, 10.5 degrees from the square
        {0, 99, 1, 0},     // the novile's bounds are excluded
        {0, 101, 3, 0},
        {0, 144, 1, 0},  // 2.5 rounds to 2: 36 degrees from the opposition
        {0, 75, 1, 0},   // n = 5, 3 degrees from 72
        {0, 120, 2, 3},
        {0, 40, 2, 9},
        {0, 30, 2, 12},
        {0, 180, 2, 2},
        {0, 174, 2, 2},  // orb 6 included
        {0, 173.9, 2, 0},
        {0, 87, 2, 4},  // orb 3 included
        {0, 86.9, 2, 0},
        {0, 51.4, 2, 0},   // n = 7 refused
        {0, 32.7, 2, 0},   // n = 11 refused
        {350, 110, 2, 3},  // across 0 Aries
        {355, 10, 2, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(configuration_side_harmonic(c.a, c.b, c.place), c.harmonic) << c.a << " " << c.b << " place " << c.place;
}

TEST_F(ConfigurationSearch, AGrandTrineCallsItsReadingOnceAndTheFirstTriangleTheTwoReadingsOfAnyTriangle) {
    two_grand_trines();
    for (int p : {1, 2, 3, 5, 7}) s.planet_state[p] = "DOB";
    s.karmic_status[6] = 6;
    configuration_search(s);
    EXPECT_TRUE(is_set(n.config_text_done_calm_life));
    EXPECT_TRUE(is_set(n.config_text_done_good_conditions));
    EXPECT_EQ(count("1.doc", "Хорошие внешние условия для реализации своих способностей"), 1);
    EXPECT_EQ(count("1.doc", "Конфигурация планет в Вашем гороскопе делает Вашу жизнь"), 1);
    // Rules 10 and 11 ran on the first triangle and set their flags.
    EXPECT_TRUE(is_set(n.config_text_done_scattered));
    EXPECT_TRUE(is_set(n.config_text_done_total_changes));
    EXPECT_FALSE(is_set(n.config_text_done_fate_blows));
}

TEST_F(ConfigurationSearch, NoQualifyingTriangleReachesNoneOfTheRules) {
    for (int sign = 1; sign <= 12; ++sign) n.stellium_weight_by_sign[sign] = 0;
    ASSERT_EQ(qualifying_triangles(), 0);
    configuration_search(s);
    EXPECT_FALSE(is_set(n.config_text_done_scattered));
    EXPECT_FALSE(is_set(n.config_text_done_total_changes));
    EXPECT_FALSE(is_set(n.config_text_done_invulnerable));
    EXPECT_FALSE(is_set(n.config_text_done_aggression));
}

TEST_F(ConfigurationSearch, ATSquareMovesTheCosmicStatusOnce) {
    park_all(25);
    s.natal_positions[2] = 0;    // Moon
    s.natal_positions[3] = 90;   // Mercury
    s.natal_positions[8] = 180;  // Uranus
    s.natal_positions[9] = 181;  // Neptune: a second T-square with the Moon and Mercury
    ASSERT_EQ(qualifying_triangles(), 2);
    s.karmic_status[2] = s.karmic_status[3] = 1;  // equal: the second body loses
    s.aphetic_status[5] = 66;
    configuration_search(s);
    EXPECT_TRUE(is_set(n.config_text_done_fate_blows));
    EXPECT_EQ(s.cosmic_status[2], 0);
    EXPECT_EQ(s.cosmic_status[3], -4);
    EXPECT_EQ(count("8.doc", "Взрывчатость"), 1);
}

TEST_F(ConfigurationSearch, AClosedTriangleWhoseSumMissesThreeHundredAndSixtyByTheLastDigit) {
    park_all(100);
    PointArray& L = s.natal_positions;
    L[5] = 315.4118;  // Mars
    L[6] = 138.0687;  // Jupiter
    L[7] = 46.9403;   // Saturn
    ASSERT_EQ(qualifying_triangles(), 1);
    auto sep = [](double a, double b) { return std::fabs(a - b) > 180 ? 360 - std::fabs(a - b) : std::fabs(a - b); };
    ASSERT_NE((sep(L[5], L[6]) + sep(L[6], L[7])) + sep(L[7], L[5]), 360.0);
    s.karmic_status[5] = -1;  // below Jupiter's: the first body gains
    configuration_search(s);
    EXPECT_TRUE(is_set(n.config_text_done_fate_blows));
    EXPECT_EQ(s.cosmic_status[5], 4);
}

TEST_F(ConfigurationSearch, ASquareWithTwoSemiSquaresStopsTheSentenceOnWastedChances) {
    park_all(300);
    s.natal_positions[4] = 20;   // Venus
    s.natal_positions[5] = 65;   // Mars
    s.natal_positions[6] = 110;  // Jupiter
    ASSERT_EQ(qualifying_triangles(), 1);
    s.aphetic_status[2] = 50;  // the Moon and Mercury above Jupiter and Saturn
    configuration_search(s);
    EXPECT_TRUE(is_set(n.config_text_done_repeating_lessons));
    EXPECT_EQ(count("8.doc", "Вы чувствуете, что в состоянии справиться с любой проблемой."), 1);
    EXPECT_EQ(count("10.doc", "В худшем случае бросает"), 0);
}

TEST_F(ConfigurationSearch, TheSentenceOnWastedChancesIsWrittenOnce) {
    two_grand_trines();
    n.cross_fixed_weight = 1.9;
    s.aphetic_status[2] = 50;
    s.aphetic_status[6] = 25;
    s.aphetic_status[7] = 24.9;
    configuration_search(s);
    EXPECT_EQ(count("10.doc", "В худшем случае бросает из стороны в сторону, растрата впустую возможностей."), 1);

    // The fixed cross at 2 or the Moon and Mercury no heavier than Jupiter and Saturn:
    // no sentence.
    for (auto change : {+[](Session& t) { t.natal.cross_fixed_weight = 2; },
                        +[](Session& t) { t.aphetic_status[7] = 25; }}) {
        TempFolder f;
        Session other{platform, f.path()};
        other.natal_positions = s.natal_positions;
        other.natal.stellium_weight_by_sign = n.stellium_weight_by_sign;
        other.natal.major_aspect_count = n.major_aspect_count;
        other.natal.cross_fixed_weight = 1.9;
        other.aphetic_status = {0, 0, 50, 0, 0, 0, 25, 24.9};
        change(other);
        configuration_search(other);
        flush_report_files(other);
        EXPECT_EQ(f.bytes("10.doc"), "");
    }
}

TEST_F(ConfigurationSearch, NearlyEmptyStretchesOfTheZodiac) {
    two_grand_trines();
    // All the weight in Gemini to Virgo: every window of the eight other signs is
    // empty, and so are windows of six and three of them.
    for (int sign = 1; sign <= 12; ++sign) n.stellium_weight_by_sign[sign] = 0;
    for (int sign = 3; sign <= 6; ++sign) n.stellium_weight_by_sign[sign] = 3.25;
    s.aphetic_status[10] = 71;
    s.aphetic_status[7] = 76;
    configuration_search(s);
    EXPECT_TRUE(is_set(n.config_text_done_invulnerable));
    EXPECT_TRUE(is_set(n.config_text_done_aggression));
    EXPECT_EQ(count("8.doc", "Всю жизнь Вы будете ощущать нехватку чего-то"), 1);
    EXPECT_EQ(count("1.doc", "Вы можете долго и упорно работать в одном направлении"), 1);
}

TEST_F(ConfigurationSearch, WindowWeightsWithTheirBounds) {
    for (int sign = 1; sign <= 12; ++sign) n.stellium_weight_by_sign[sign] = sign;
    EXPECT_EQ(sign_window_weight(s, 11, 3), 11 + 12 + 1);  // on from Pisces to Aries
    EXPECT_EQ(sign_window_weight(s, 1, 12), 78);

    // A window of three signs at 1.1 finds nothing; just below it is empty enough.
    park_all(60);
    s.natal_positions[1] = 10;
    s.natal_positions[5] = 130;
    s.natal_positions[6] = 250;
    ASSERT_EQ(qualifying_triangles(), 1);
    for (double w : {1.1, 1.09}) {
        TempFolder f;
        Session other{platform, f.path()};
        other.natal_positions = s.natal_positions;
        other.natal.major_aspect_count = n.major_aspect_count;
        for (int sign = 1; sign <= 12; ++sign) other.natal.stellium_weight_by_sign[sign] = 5;
        other.natal.stellium_weight_by_sign[1] = w;
        other.natal.stellium_weight_by_sign[2] = other.natal.stellium_weight_by_sign[3] = 0;
        configuration_search(other);
        EXPECT_EQ(is_set(other.natal.config_text_done_invulnerable), w < 1.1) << w;
    }
}

TEST_F(ConfigurationSearch, WeaklyAspectedBodiesAfterTheSearch) {
    s.aphetic_status[1] = 86;
    s.karmic_status[6] = 6;
    const struct {
        double major, minor;
        bool called;
    } cases[] = {{2.4, 2.9, true}, {2.5, 0, false}, {0, 3, false}};
    for (const auto& c : cases) {
        TempFolder f;
        Session other{platform, f.path()};
        StandingRun other_run{other, f};
        other.aphetic_status = s.aphetic_status;
        other.karmic_status = s.karmic_status;
        other.natal.major_aspect_count[1] = c.major;
        other.natal.minor_aspect_count[1] = c.minor;
        configuration_search(other);
        flush_report_files(other);
        EXPECT_EQ(text::from_cp1251(f.bytes("1.doc")).find("Доминирующая личность.") == 0, c.called)
            << c.major << " " << c.minor;
    }
}

TEST_F(ConfigurationSearch, SunAndMoonBelowTheHorizonAndTheLordOfTheBirth) {
    const struct {
        double sun, moon;
        bool untimed;
        Var lord;
        const char* first_line;
    } cases[] = {
        {10, 170, false, Var(), "У Вас достаточно сильны влияния наследственности"},  // houses I and VI
        {10, 190, false, Var(), ""},                                                  // the Moon in VII
        {10, 170, true, Var(), ""},                                                   // equal cusps: no house at all
        {10, 190, false, Var(7), "Избегайте ситуаций одиночества"},
        {10, 190, false, Var(11), ""},
    };
    for (const auto& c : cases) {
        TempFolder f;
        Session other{platform, f.path()};
        StandingRun other_run{other, f};
        if (!c.untimed) other.natal_cusps = s.natal_cusps;
        other.natal.major_aspect_count = n.major_aspect_count;
        other.natal_positions = s.natal_positions;
        other.natal_positions[1] = c.sun;
        other.natal_positions[2] = c.moon;
        other.karmic_status[7] = other.karmic_status[10] = 1;
        other.planet_state[7] = "POR";
        other.natal.birth_lord_planet = c.lord;
        configuration_search(other);
        flush_report_files(other);
        const std::string doc = text::from_cp1251(f.bytes("1.doc"));
        EXPECT_EQ(doc.substr(0, std::string(c.first_line).size()), c.first_line) << c.sun << " " << c.moon;
        if (!*c.first_line) {
            EXPECT_EQ(doc, "");
        }
    }
}

}  // namespace
