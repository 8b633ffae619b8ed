/*
 * Checks the passes that hand out lord-of-action points to Mercury, Venus and Mars, each called by
 * itself on a simple chart with even cusps. The passes work through shared session state: the
 * first one writes scores, the planet of house X and the Moon closeness array, and the others read
 * such values and add to or move the scores. A test of a later pass therefore sets by hand
 * whatever it needs to find there. Scores persist between calls, so looped cases zero them before
 * each run. The last test turns to a profession rule and its category counter.
 */
#include <gtest/gtest.h>

#include <cstddef>

#include "chart/points.h"
#include "natal/status/status_state.h"
#include "profession/planet_slot.h"
#include "profession/significance/action_lord_points.h"
#include "profession/rules/profession_rules_male.h"
#include "support/even_cusps.h"
#include "support/session_fixture.h"

namespace {

class ActionLord : public SessionFixture {
protected:
    void SetUp() override {
        // Assigning through the base reference replaces only that part of the session and leaves
        // the profession state as the fixture made it.
        static_cast<AstroState&>(s) = even_chart();                    // house IV 100..130, house X 280..310
        // With 30-degree houses and IV starting at 100, house VII runs from 190 to 220. Parking
        // every point at 200 keeps house X empty until a test moves a planet there.
        for (int p = 1; p <= 16; ++p) s.natal_positions[at(p)] = 200;  // house VII
    }
    double& al(int p) { return s.profession.action_lord_score[at(p)]; }
    void separation(int i, int j, double d) { s.natal.separation_matrix[point_pair_cell(i, j)] = d; }
};

TEST_F(ActionLord, AngularDignifiedAndFreeOfTheSun) {
    struct Case {
        double mercury, sun;
        double points;
    };
    // At 189.8 the Sun is 0.2 degrees away, which is 12 minutes and so inside the 17 of cazimi,
    // while 5 degrees is close enough to lose the point. In the last row the Sun is 60 degrees
    // off, so it is house IV that denies it.
    const Case cases[] = {
        {190, 150, 1},    // house VII, 40 degrees from the Sun
        {190, 189.8, 1},  // cazimi: within 17 minutes
        {190, 185, 0},    // 5 degrees from the Sun
        {110, 50, 0},     // house IV
    };
    s.natal.essential_dignity_score[kMercury] = 2;
    for (const Case& c : cases) {
        s.profession.action_lord_score = {};
        s.natal_positions[kMercury] = c.mercury;
        s.natal_positions[kSun] = c.sun;
        MoonAspectCloseness closeness{};
        action_lord_points_first_pass(s, closeness);
        EXPECT_EQ(al(kMercury), c.points) << c.mercury << " " << c.sun;
    }
}

TEST_F(ActionLord, MercuryAndVenusInHouseX) {
    for (auto [venus_dignity, venus_points] : {std::pair{1.0, 0.0}, std::pair{3.0, 1.0}}) {
        s.profession.action_lord_score = {};
        // Cleared along with the scores so that the second case cannot pass on the planet recorded
        // by the first.
        s.profession.tenth_house_planet = 0;
        s.natal_positions[kMercury] = 285;
        s.natal_positions[kVenus] = 290;
        // The Sun is 3 degrees from Mercury and 2 from Venus, so the points seen here come from
        // house X. With dignity 1 Venus gets nothing and Mercury, at 2, is recorded; with dignity
        // 3 both score and Venus is the one recorded.
        s.natal_positions[kSun] = 288;  // too close for the first step
        s.natal.essential_dignity_score[kMercury] = 2;
        s.natal.essential_dignity_score[kVenus] = venus_dignity;
        MoonAspectCloseness closeness{};
        action_lord_points_first_pass(s, closeness);
        EXPECT_EQ(al(kMercury), 1);
        EXPECT_EQ(al(kVenus), venus_points);
        EXPECT_EQ(s.profession.tenth_house_planet, venus_points == 1 ? kVenus : kMercury);
    }
}

TEST_F(ActionLord, ClosenessOfAPartileMoonSextile) {
    s.natal_positions[kMoon] = 10;
    s.natal_positions[kVenus] = 70.4;
    MoonAspectCloseness closeness{};
    action_lord_points_first_pass(s, closeness);
    EXPECT_EQ(closeness[kVenus], 0);  // not in the same whole degree
    // The longitudes stay as they were, so the pass takes the same-degree condition from this
    // matrix and does not work it out itself.
    s.natal.same_degree_matrix[point_pair_cell(kMoon, kVenus)] = 1;
    action_lord_points_first_pass(s, closeness);
    // The distance is 70.4 - 10 = 60.4, which is 0.4 from an exact sextile; over 9 that is about
    // 0.044, taken from 1.
    EXPECT_NEAR(closeness[kVenus], 1 - 0.4 / 9, 1e-12);  // about 0.956
}

TEST_F(ActionLord, CloseMoonContactsAtTheirBounds) {
    separation(kMoon, kVenus, 100);
    separation(kMoon, kMars, 100);
    // Around 60 a whole degree to either side already fails, while 119, one degree short of the
    // trine, still counts, and so does a near conjunction of 0.5.
    const std::pair<double, double> cases[] = {{59, 0}, {60, 1}, {61, 0}, {119, 1}, {0.5, 1}};
    for (auto [d, points] : cases) {
        s.profession.action_lord_score = {};
        separation(kMoon, kMercury, d);
        separation(kMercury, kMars, 40);
        separation(kMercury, kSaturn, 40);
        MoonAspectCloseness closeness{};
        action_lord_points_moon(s, closeness);
        EXPECT_EQ(al(kMercury), points) << d;
    }
    // Square to Saturn: counted as a contact, but no point.
    s.profession.action_lord_score = {};
    separation(kMoon, kMercury, 120);
    separation(kMercury, kSaturn, 90);
    MoonAspectCloseness closeness{};
    action_lord_points_moon(s, closeness);
    EXPECT_EQ(al(kMercury), 0);
    // The score of 0 would look the same had the contact never been noticed; this count shows that
    // it was seen and only the point withheld.
    EXPECT_EQ(s.profession.profession_points_accumulator, 1);
}

// The half is a raise and not a first point: 1 becomes 1.5, but 0 stays 0.
TEST_F(ActionLord, TheHouseXPlanetAddsHalfAPointOnlyToAPlanetWithPoints) {
    s.profession.tenth_house_planet = kVenus;
    for (auto [before, after] : {std::pair{1.0, 1.5}, std::pair{0.0, 0.0}}) {
        s.profession.action_lord_score = {};
        al(kVenus) = before;
        al(kMercury) = 1;  // ends the cascade steps
        action_lord_points_houses_and_fallback(s);
        EXPECT_EQ(al(kVenus), after);
    }
}

// A stronger Mars takes half of Mercury's point when the two are in an aspect of
// kinds 1 to 4 or 6; kind 5, or none, leaves it with Mercury.
TEST_F(ActionLord, MarsTakesHalfOfMercurysPointByTheKindOfTheirAspect) {
    for (int kind = 0; kind <= 6; ++kind) {
        s.profession.action_lord_score = {};
        al(kMercury) = 0.5;
        s.aphetic_status[kMars] = 2, s.aphetic_status[kMercury] = 1;
        s.cosmic_status[kMars] = 2, s.cosmic_status[kMercury] = 1;
        // Mars has the lower signed dignity, -3 against 1, and still takes the point, so a
        // negative dignity does not hold it back.
        s.natal.essential_dignity_score[kMars] = -3, s.natal.essential_dignity_score[kMercury] = 1;
        s.natal.aspect_kind_matrix[point_pair_cell(kMercury, kMars)] = kind;
        action_lord_points_houses_and_fallback(s);
        const bool moves = kind != 0 && kind != 5;
        // The whole 0.5 moves: Mars goes from 0 to 0.5 and Mercury from 0.5 to 0.
        EXPECT_EQ(al(kMars), moves ? 0.5 : 0) << kind;
        EXPECT_EQ(al(kMercury), moves ? 0 : 0.5) << kind;
    }
    // A whole point stays with Mercury.
    s.profession.action_lord_score = {};
    // The matrix still holds kind 6 from the last pass of the loop, which did move a half, so only
    // the size of Mercury's score differs here.
    al(kMercury) = 1;
    action_lord_points_houses_and_fallback(s);
    EXPECT_EQ(al(kMars), 0);
}

// Mars alone in house X, without the dignity the first step asks, is the lord.
TEST_F(ActionLord, MarsAloneInHouseX) {
    // 290 falls in house X, 280 to 310, and the other points remain at 200 in house VII.
    s.natal_positions[kMars] = 290;
    MoonAspectCloseness closeness{};
    action_lord_points_first_pass(s, closeness);
    EXPECT_EQ(al(kMars), 1);
    EXPECT_EQ(s.profession.tenth_house_planet, kMars);
}

// A planet with points and aspects hands a point to a planet it is in contact
// with that outweighs it in status and karma; Mars does so like the others.
TEST_F(ActionLord, MarsHandsAPointToAWeightierPlanetInContact) {
    al(kMars) = 1;
    s.natal.major_aspect_count[kMars] = 1;
    separation(kMars, kJupiter, 60);
    s.natal.essential_dignity_score[kMars] = 2, s.natal.accidental_dignity_score[kMars] = 2;
    s.aphetic_status[kJupiter] = 2, s.karmic_status[kJupiter] = 2;
    action_lord_points_houses_and_fallback(s);
    // Jupiter started with nothing, so its point is the one handed over. What Mars keeps is not
    // checked.
    EXPECT_EQ(al(kJupiter), 1);
}

TEST_F(ActionLord, RisingBeforeTheSunByPlainLongitude) {
    struct Case {
        double venus, sun;
        double points;
    };
    // The comparison does not wrap at 0 degrees. Venus at 355 is ten degrees behind a Sun at 5
    // along the circle, yet gets nothing because 355 is the larger number; at 5 against 355 it
    // gets the point.
    for (const Case& c : {Case{355, 5, 0}, Case{5, 355, 1}}) {
        s.profession.action_lord_score = {};
        s.natal_positions[kVenus] = c.venus;
        s.natal_positions[kSun] = c.sun;
        action_lord_points_houses_and_fallback(s);
        EXPECT_EQ(al(kVenus), c.points) << c.venus;
    }
}

TEST_F(ActionLord, AlmutenPointsShareTheLead) {
    struct Case {
        double mercury, venus, mars;
        double p3, p4, p5;
    };
    // Two planets tied at 5 each receive a full point, a tie of all three gives none, and a single
    // leader with 6 takes it alone.
    const Case cases[] = {{5, 5, 3, 1, 1, 0}, {4, 4, 4, 0, 0, 0}, {2, 3, 6, 0, 0, 1}};
    for (const Case& c : cases) {
        s.profession.action_lord_score = {};
        s.natal.almuten_points[kMercury] = c.mercury;
        s.natal.almuten_points[kVenus] = c.venus;
        s.natal.almuten_points[kMars] = c.mars;
        action_lord_points_almuten(s);
        EXPECT_EQ(al(kMercury), c.p3);
        EXPECT_EQ(al(kVenus), c.p4);
        EXPECT_EQ(al(kMars), c.p5);
    }
}

TEST_F(ActionLord, TheHouseXPlanetGainsSignificance) {
    s.profession.tenth_house_planet = kMars;
    al(kMercury) = 1;
    action_lord_points_almuten(s);
    // The gain goes to the planet recorded for house X, although Mercury is the one holding a
    // point.
    EXPECT_DOUBLE_EQ(s.profession_significance[kMars], 0.3);
}

TEST_F(ActionLord, TheSailorOfAMaleChart) {
    struct Case {
        double sex, mercury_saturn;
        double astrologer;
    };
    // The counter drops by one only for sex 1. A Mercury-Saturn separation of 0 fails where 0.5
    // and 175 hold, unlike the Mars-Neptune pair below, for which 0 is accepted.
    for (const Case& c : {Case{1, 0.5, -1}, Case{2, 0.5, 0}, Case{1, 0, 0}, Case{1, 175, -1}}) {
        s.profession.category_counters = {};
        s.person_sex = c.sex;
        separation(kMercury, kSaturn, c.mercury_saturn);
        s.profession.profession_significator = kMoon;  // tier 1
        separation(kMars, kNeptune, 0);                // tier 2: an exact conjunction counts
        s.natal.sign_of_point[kSun] = 12;              // tier 3 with the Moon's benefic points
        s.benefic_points[kMoon] = 18;
        profession_rules_loaders_and_sailor(s);
        EXPECT_EQ(s.profession.category_counters[category_counter_astrologer], c.astrologer) << c.sex << " " << c.mercury_saturn;
    }
}

}  // namespace
