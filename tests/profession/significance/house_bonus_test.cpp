/*
 * Checks a house lookup that also adds bonus points to a planet's entry in a points array. A case
 * takes a new even chart, with cusps thirty degrees apart (II at 40, X at 280), runs the pass
 * through one helper, and then looks at the returned house, the gain left in the array, or both.
 * House II pays for a link between the planet and the houses or the profession; house X pays for
 * nearness to the MC and for a career condition. Gains accumulate in the array, so a case that
 * reused it would also count the points of the one before.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "astro/astro_state.h"
#include "astro/house_of_longitude.h"
#include "profession/significance/house_bonus.h"
#include "support/even_cusps.h"

namespace {

double place(const AstroState& st, double lambda, double planet, const HouseBonusInputs& in, PointArray& sig) {
    return house_of_longitude_bonus_pass(st, lambda, planet, in, sig);
}

TEST(HouseBonusPass, BonusPassWidensEveryHouse) {
    // Widened ranges overlap and the later house wins: 37 is still short of cusp II at 40 but
    // counts as II, and 312 is XI although house X's range also reaches past cusp XI at 310. House
    // XI likewise reaches beyond cusp XII at 340, far enough for 343 but not for 350.
    const std::pair<double, double> cases[] = {
        {37, 2},  // within 5 degrees before cusp II
        {43, 2},
        {34.9, 1},  // 5.1 degrees before cusp II
        {343, 11},  // house XII spans 0 Aries, so only house XI's widened range holds
        {350, 12},  // nothing matches: the house that spans 0 Aries
        {312, 11},
    };
    for (auto [lambda, house] : cases) {
        AstroState st = even_chart();
        PointArray sig{};
        EXPECT_EQ(place(st, lambda, 3, {}, sig), house) << lambda;
    }
    // Planet index 0: no house matches, whatever the longitude.
    for (double lambda : {25.0, 100.0, 200.0}) {
        AstroState st = even_chart();
        PointArray sig{};
        // 12 is the result left when no range matches, so it does not by itself show that the
        // longitude lies in house XII.
        EXPECT_EQ(place(st, lambda, 0, {}, sig), 12) << lambda;
    }
}

TEST(HouseBonusPass, HouseTwoBonus) {
    struct Case {
        double planet_longitude;
        HouseBonusInputs in;
        double gain;
    };
    HouseBonusInputs significator;
    significator.profession_significator = 4;
    HouseBonusInputs almuten_10;
    almuten_10.almuten_house_10 = 4;
    HouseBonusInputs almuten_2;
    almuten_2.almuten_house_2 = 4;
    HouseBonusInputs listed;
    listed.house_2_significators = {1, 7, 4, 0, 0, 0};
    // Planet 4 is neither the significator nor in the list, so even at 40.5, half a degree from
    // the cusp, it gains nothing: nearness pays only together with a link.
    HouseBonusInputs unrelated;
    unrelated.profession_significator = 5;
    unrelated.house_2_significators = {1, 7, 0, 0, 0, 0};
    // A link pays 0.1, and lying within a degree of cusp II on either side pays 0.5 more: 39.5 and
    // 40.5 gain 0.6, while 44 gains 0.1.
    const Case cases[] = {
        {40.5, significator, 0.6},  // within 1 degree of cusp II
        {44, significator, 0.1},
        {44, almuten_10, 0.1},
        {39.5, almuten_2, 0.6},
        {44, listed, 0.1},
        {40.5, unrelated, 0},
    };
    for (const Case& c : cases) {
        AstroState st = even_chart();
        st.natal_positions[4] = c.planet_longitude;
        PointArray sig{};
        // A start of 1 instead of 0 shows that the pass adds to the entry and does not overwrite
        // it.
        sig[4] = 1;
        EXPECT_EQ(place(st, c.planet_longitude, 4, c.in, sig), 2);
        EXPECT_NEAR(sig[4], 1 + c.gain, 1e-12) << c.planet_longitude;
        // The plain lookup, which adds nothing, keeps house I up to cusp II.
        EXPECT_EQ(house_of_longitude(st.natal_cusps, c.planet_longitude), c.planet_longitude < 40 ? 1 : 2);
    }
}


// Inputs under which no alternative of the career condition holds: full lists,
// partners and rulers that none of them name.
HouseBonusInputs no_career_inputs() {
    // No slot may stay 0, because a partner of 0 would match it and satisfy the condition. Planets
    // 2 and 5, which the house X cases place, are left out of both lists for the same reason.
    HouseBonusInputs in;
    in.house_2_significators = {9, 8, 7, 6, 3, 1};
    in.house_10_significators = {9, 8, 7, 6, 3, 1};
    in.exaltation_partner = 10;
    in.domicile_partner = 10;
    in.career_ruler_20 = 10;
    in.career_ruler_21 = 10;
    in.career_ruler_22 = 10;
    return in;
}

TEST(HouseBonusPass, HouseTenBonusesAreAddedEvenWhenTheNextHouseWins) {
    AstroState st = even_chart();
    ASSERT_EQ(st.natal_cusps[10], 280);
    ASSERT_EQ(st.natal_cusps[11], 310);
    HouseBonusInputs career = no_career_inputs();
    career.career_ruler_21 = 5;  // the planet is the ruler of cusp II's triplicity
    st.natal_positions[5] = 312;
    st.natal_positions[2] = 100;  // Moon far away
    PointArray sig{};
    // At 312 the planet is two degrees past cusp XI, still inside house X's widened range, so the
    // career gain of 0.7 is paid before house XI takes over the result.
    EXPECT_EQ(place(st, 312, 5, career, sig), 11);
    EXPECT_NEAR(sig[5], 0.7, 1e-12);
}

TEST(HouseBonusPass, HouseTenBonuses) {
    struct Case {
        const char* what;
        double planet, planet_longitude, moon_longitude, planet_lat, moon_lat, sex;
        bool career;
        double gain;
    };
    // The gains add up: 0.7 for the career, 0.3 near the MC, 0.5 for a Moon further on in house X
    // and 0.1 for latitudes of one sign make the 1.6 of the "everything" row. The first row has
    // latitudes of one sign too but gets only 0.3, so that 0.1 needs the career condition.
    const Case cases[] = {
        {"near the MC, no career", 5, 281, 100, 1, 1, 1, false, 0.3},
        {"neither", 5, 290, 100, 1, -1, 1, false, 0.0},
        {"career", 5, 290, 100, 1, -1, 1, true, 0.7},
        {"career, Moon later in house X", 5, 290, 300, 1, -1, 1, true, 1.2},
        {"career, Moon earlier in house X", 5, 290, 285, 1, -1, 1, true, 0.7},
        {"career, latitudes of one side", 5, 290, 100, -2, -1, 1, true, 0.8},
        {"career, near the MC, everything", 5, 281.5, 300, 2, 1, 1, true, 1.6},
        {"Moon, female", 2, 290, 290, 1, 1, 2, true, 1.0},
        {"Moon, male", 2, 290, 290, 1, 1, 1, true, 0.9},
        {"Moon near the MC", 2, 281, 281, 1, 1, 2, true, 1.3},
    };
    for (const Case& c : cases) {
        AstroState st = even_chart();
        const int p = static_cast<int>(c.planet);
        st.natal_positions[p] = c.planet_longitude;
        st.natal_latitudes[p] = c.planet_lat;
        // When the planet is the Moon itself, both would share slot 2, so the Moon columns are
        // skipped.
        if (p != 2) {
            st.natal_positions[2] = c.moon_longitude;
            st.natal_latitudes[2] = c.moon_lat;
        }
        HouseBonusInputs in = no_career_inputs();
        in.person_sex = c.sex;
        if (c.career) in.house_2_significators[5] = c.planet;
        PointArray sig{};
        EXPECT_EQ(place(st, c.planet_longitude, c.planet, in, sig), 10) << c.what;
        EXPECT_NEAR(sig[p], c.gain, 1e-12) << c.what;
    }
}

TEST(HouseBonusPass, CareerConditionAlternatives) {
    // Each alternative alone makes the condition hold (gain 0.7 for Mars at 290).
    auto base = no_career_inputs;
    std::vector<std::pair<const char*, HouseBonusInputs>> alternatives;
    alternatives.emplace_back("none", base());
    auto add = [&](const char* what, auto change) {
        // Each alternative changes its own copy of the base inputs, so no earlier change can
        // satisfy the condition for a later one.
        HouseBonusInputs in = base();
        change(in);
        alternatives.emplace_back(what, in);
    };
    add("exaltation partner in house II's list", [](auto& in) { in.exaltation_partner = 7; });
    add("domicile partner in house II's list", [](auto& in) { in.domicile_partner = 7; });
    add("planet in house II's list", [](auto& in) { in.house_2_significators[0] = 5; });
    add("ruler 21 in house X's list", [](auto& in) { in.career_ruler_21 = 3; });
    add("ruler 22 in house X's list", [](auto& in) { in.career_ruler_22 = 3; });
    add("planet is ruler 21", [](auto& in) { in.career_ruler_21 = 5; });
    add("planet is ruler 22", [](auto& in) { in.career_ruler_22 = 5; });
    add("ruler 20 in house II's list", [](auto& in) { in.career_ruler_20 = 6; });
    add("missing partner meets a free slot", [](auto& in) {
        in.exaltation_partner = 0;
        in.house_2_significators[5] = 0;
    });
    for (const auto& [what, in] : alternatives) {
        AstroState st = even_chart();
        st.natal_positions[5] = 290;
        st.natal_positions[2] = 100;
        PointArray sig{};
        place(st, 290, 5, in, sig);
        // The label is compared as a string because comparing the char pointers would not compare
        // their text.
        EXPECT_NEAR(sig[5], std::string(what) == "none" ? 0 : 0.7, 1e-12) << what;
    }
}

TEST(HouseBonusPass, PointOutsideTheArraysGetsAHouseButNoBonus) {
    AstroState st = even_chart();
    HouseBonusInputs in = no_career_inputs();
    // The planet being ruler 21 satisfies the career condition, so the untouched array comes from
    // the index 40 being out of range and not from a failed condition.
    in.career_ruler_21 = 40;
    PointArray sig{};
    EXPECT_EQ(place(st, 290, 40, in, sig), 10);
    EXPECT_EQ(sig, PointArray{});
}

}  // namespace
