// The receptions and the conjunctions of the significators between the first and
// the third ranking, at the bounds they turn on: the sign distance of a reception
// pair counted round the zodiac, the 1-degree antiscion orb and the 1-degree
// conjunction of two significators, both also across 0 Aries.
#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "chart/points.h"
#include "natal/status/status_state.h"
#include "profession/planet_slot.h"
#include "profession/significance/profession_significator.h"
#include "support/even_cusps.h"
#include "support/session_fixture.h"

namespace {

using Start = std::initializer_list<std::pair<int, double>>;

class SignificatorReceptions : public SessionFixture {
protected:
    void SetUp() override {
        static_cast<AstroState&>(s) = even_chart();
        for (int p = 1; p <= 16; ++p) s.natal_positions[at(p)] = 200;  // house VII
    }
    double& S(int p) { return s.profession_significance[at(p)]; }

    struct Scores {
        double a, b;
    };
    // The significance of planets a and b after the whole routine, from the given
    // starting scores and no significator yet.
    Scores run(int a, int b, Start start) {
        s.profession_significance = {};
        s.profession.significator_taken_flags = {};
        s.profession.profession_significator = 0;  // the last run's significator gains in the next
        for (const auto& [p, x] : start) S(p) = x;
        profession_significator_and_chains(s);
        return {S(a), S(b)};
    }
};

// Mars (significator) and Jupiter (second significator) in mutual reception by
// domicile, in aspect: unless their signs stand one or five signs apart either
// way round, Mars takes 0.05 for the aspect and 0.05 for the partner Jupiter, and
// Jupiter 0.05 for the aspect.
TEST_F(SignificatorReceptions, SignsOneOrFiveApartRoundTheZodiacLoseTheLastBonuses) {
    s.natal.domicile_reception_partner[kJupiter] = kMars;
    s.natal.aspect_found_matrix[point_pair_cell(kMars, kJupiter)] = 1;
    const auto with_signs = [&](int mars, int jupiter) {
        s.natal.sign_of_point[kMars] = mars;
        s.natal.sign_of_point[kJupiter] = jupiter;
        return run(kMars, kJupiter, {{kMars, 3}, {kJupiter, 2}});
    };
    const Scores apart = with_signs(1, 4);
    const struct {
        int mars, jupiter;
        bool excluded;
    } cases[] = {
        // clang-format off
        {1, 2, true},   {2, 1, true},   {12, 1, true},  {1, 12, true},  {1, 6, true},   {6, 1, true},
        {1, 8, true},   {8, 1, true},   {11, 4, true},  {7, 12, true},  {1, 7, false},  {7, 1, false},
        {12, 2, false}, {1, 11, false}, {3, 3, false},  {12, 6, false},
        // clang-format on
    };
    for (const auto& c : cases) {
        const Scores got = with_signs(c.mars, c.jupiter);
        const double lost_mars = c.excluded ? 0.1 : 0, lost_jupiter = c.excluded ? 0.05 : 0;
        EXPECT_NEAR(apart.a - got.a, lost_mars, 1e-9) << c.mars << " " << c.jupiter;
        EXPECT_NEAR(apart.b - got.b, lost_jupiter, 1e-9) << c.mars << " " << c.jupiter;
    }
}

// A reception pair ranked below the four significators and named by no house list
// is tied by an antiscion within 1 degree of the other planet, taken the short way
// round; only the Sun to Saturn have antiscia (Uranus's slot stays 0). A tie gives
// both 0.05; Mars takes 0.05 more for the partner Jupiter and 0.05 more as the
// lower planet of a pair with Jupiter.
TEST_F(SignificatorReceptions, AnAntiscionWithinOneDegreeAcrossZeroAriesTiesThePair) {
    const struct {
        int i, j;
        double pos_i, pos_j, of_i, of_j;
        double gain_i, gain_j;
    } cases[] = {
        // Jupiter's antiscion against Mars at 0.25.
        {kMars, kJupiter, 0.25, 359.75, 180, 359.5, 0.15, 0.05},
        {kMars, kJupiter, 0.25, 359.75, 180, 359.25, 0, 0},
        {kMars, kJupiter, 0.25, 359.75, 180, 1.0, 0.15, 0.05},
        {kMars, kJupiter, 0.25, 359.75, 180, 1.25, 0, 0},
        // Mars's antiscion against Jupiter at 359.75.
        {kMars, kJupiter, 0.25, 359.75, 0.5, 180, 0.15, 0.05},
        {kMars, kJupiter, 0.25, 359.75, 0.75, 180, 0, 0},
        {kMars, kJupiter, 0.25, 359.75, 359.0, 180, 0.15, 0.05},
        {kMars, kJupiter, 0.25, 359.75, 358.75, 180, 0, 0},
        // The first and the last planet with an antiscion.
        {kSun, kSaturn, 100, 120, 120.5, 180, 0.05, 0.05},
        {kSun, kSaturn, 100, 120, 180, 100.5, 0.05, 0.05},
        // Uranus has none: its empty slot is no antiscion at 0 Aries.
        {kMars, kUranus, 0.25, 150, 180, 0, 0, 0},
    };
    for (const auto& c : cases) {
        s.natal_positions[at(c.i)] = c.pos_i;
        s.natal_positions[at(c.j)] = c.pos_j;
        if (c.i <= kSaturn) s.natal.antiscia_longitudes[at(c.i)] = c.of_i;
        if (c.j <= kSaturn) s.natal.antiscia_longitudes[at(c.j)] = c.of_j;
        const Start start{{kMoon, 9}, {kMercury, 7}, {kVenus, 5}, {kNeptune, 3}};
        s.natal.domicile_reception_partner[at(c.j)] = 0;
        const Scores none = run(c.i, c.j, start);
        s.natal.domicile_reception_partner[at(c.j)] = c.i;
        const Scores got = run(c.i, c.j, start);
        s.natal.domicile_reception_partner[at(c.j)] = 0;
        EXPECT_NEAR(got.a - none.a, c.gain_i, 1e-9) << c.i << " " << c.j << " " << c.of_i << " " << c.of_j;
        EXPECT_NEAR(got.b - none.b, c.gain_j, 1e-9) << c.i << " " << c.j << " " << c.of_i << " " << c.of_j;
    }
}

// Two significators less than 1 degree apart, also across 0 Aries: the better
// dignified later one takes 0.4, and 0.4 more each when the earlier one is
// peregrine or retrograde.
TEST_F(SignificatorReceptions, ConjoinedSignificatorsAcrossZeroAries) {
    s.natal_positions[kSun] = 359.75;
    const struct {
        double moon;
        double moon_dignity;
        bool peregrine, retrograde;
        double gain;
    } cases[] = {
        // clang-format off
        {0.5, 1, false, false, 0.4},     {359.0, 1, false, false, 0.4},  {0.75, 1, false, false, 0},
        {358.75, 1, false, false, 0},    {0.5, 0, false, false, 0},      {0.5, -1, true, true, 0},
        {0.5, 1, true, false, 0.8},      {0.5, 1, false, true, 0.8},     {359.0, 1, true, true, 1.2},
        // clang-format on
    };
    for (const auto& c : cases) {
        s.natal.essential_dignity_score[kMoon] = c.moon_dignity;
        s.natal.peregrine_flags[kSun] = c.peregrine ? kSun : 0;
        s.natal.retrograde_flags[kSun] = c.retrograde;
        const auto moon_at = [&](double moon) {
            s.natal_positions[kMoon] = moon;
            return run(kMoon, kSun, {{kSun, 10}, {kMoon, 4}, {kMercury, 3}}).a;
        };
        // 2 degrees past the Sun the Moon stands in the same house and sign as at 0.5.
        const double far = moon_at(2);
        EXPECT_NEAR(moon_at(c.moon) - far, c.gain, 1e-9) << c.moon << " " << c.moon_dignity;
    }
}


// Mutual reception by exaltation (the Sun exalted in Aries, Mars in Capricorn,
// each in the other's sign) gives both 0.1 when one of them is the first or the
// second significator; the other half of the reception missing, nothing.
TEST_F(SignificatorReceptions, ExaltationReceptionOnlyForTheFirstTwoSignificators) {
    s.natal_positions[kSun] = 285;  // Capricorn
    s.natal_positions[kMars] = 30;  // Taurus from its first degree
    s.natal.exaltation_sign[kSun] = 2;
    const struct {
        const char* ranks;
        Start start;
        double gain;
    } cases[] = {
        {"Sun first", {{kSun, 9}, {kMoon, 7}, {kMercury, 5}, {kSaturn, 3}}, 0.1},
        {"Mars second", {{kMoon, 9}, {kMars, 7}, {kMercury, 5}, {kSaturn, 3}}, 0.1},
        {"Sun third", {{kMoon, 9}, {kMercury, 7}, {kSun, 5}, {kSaturn, 3}}, 0},
        {"Mars fourth", {{kMoon, 9}, {kMercury, 7}, {kSaturn, 5}, {kMars, 3}}, 0},
    };
    for (const auto& c : cases) {
        s.natal.exaltation_sign[kMars] = 11;
        const Scores none = run(kSun, kMars, c.start);
        s.natal.exaltation_sign[kMars] = 10;
        const Scores got = run(kSun, kMars, c.start);
        EXPECT_NEAR(got.a - none.a, c.gain, 1e-9) << c.ranks;
        EXPECT_NEAR(got.b - none.b, c.gain, 1e-9) << c.ranks;
    }
}

// What a domicile reception adds by the rank of its planets: 0.1 each for the
// first two significators, 0.05 each for the third and fourth, with 0.1 more each
// for an exaltation reception and for an aspect code of the pair then; a tie of
// the lower planet adds the bonuses of the tie step. The pair's signs are the same
// (distance 0), so the last bonuses of the tie step apply.
TEST_F(SignificatorReceptions, DomicileReceptionByTheRanksOfThePair) {
    const struct {
        const char* name;
        int i, j;
        Start start;
        bool exaltation;
        int aspect_kind;
        double dignity;  // of Venus and of Jupiter
        double gain_i, gain_j;
    } cases[] = {
        // Mars (lower) and Jupiter.
        {"Mars first", kMars, kJupiter, {{kMars, 9}, {kSun, 7}, {kMoon, 5}, {kSaturn, 3}}, false, 0, 0, 0.25, 0.15},
        {"Mars first, Jupiter dignified", kMars, kJupiter, {{kMars, 9}, {kSun, 7}, {kMoon, 5}, {kSaturn, 3}}, false, 0, 1, 0.3, 0.15},
        {"Mars first, conjoined", kMars, kJupiter, {{kMars, 9}, {kSun, 7}, {kMoon, 5}, {kSaturn, 3}}, false, 1, 0, 0.3, 0.2},
        {"Jupiter second, Mars untied", kMars, kJupiter, {{kSun, 9}, {kJupiter, 7}, {kMoon, 5}, {kSaturn, 3}}, true, 2, 1, 0.1, 0.1},
        {"Jupiter third", kMars, kJupiter, {{kSun, 9}, {kMoon, 7}, {kJupiter, 5}, {kSaturn, 3}}, false, 0, 0, 0.05, 0.05},
        {"Jupiter fourth, exalted too", kMars, kJupiter, {{kSun, 9}, {kMoon, 7}, {kSaturn, 5}, {kJupiter, 3}}, true, 0, 0, 0.15, 0.15},
        {"Jupiter third, an aspect code", kMars, kJupiter, {{kSun, 9}, {kMoon, 7}, {kJupiter, 5}, {kSaturn, 3}}, false, 2, 0, 0.15, 0.15},
        {"Jupiter fifth", kMars, kJupiter, {{kSun, 9}, {kMoon, 7}, {kSaturn, 5}, {kMercury, 3}, {kJupiter, 1}}, true, 2, 1, 0, 0},
        // Venus (lower) and Mars.
        {"Venus first", kVenus, kMars, {{kVenus, 9}, {kSun, 7}, {kMoon, 5}, {kSaturn, 3}}, false, 0, 0, 0.15, 0.25},
        {"Venus first, dignified", kVenus, kMars, {{kVenus, 9}, {kSun, 7}, {kMoon, 5}, {kSaturn, 3}}, false, 0, 1, 0.15, 0.3},
        {"Venus third", kVenus, kMars, {{kSun, 9}, {kMoon, 7}, {kVenus, 5}, {kSaturn, 3}}, false, 0, 0, 0.1, 0.2},
    };
    for (const auto& c : cases) {
        s.natal.essential_dignity_score[kVenus] = c.dignity;
        s.natal.essential_dignity_score[kJupiter] = c.dignity;
        s.natal.exaltation_reception_partner[at(c.j)] = c.exaltation ? c.i : 0;
        s.natal.aspect_kind_matrix[point_pair_cell(c.i, c.j)] = c.aspect_kind;
        s.natal.domicile_reception_partner[at(c.j)] = 0;
        const Scores none = run(c.i, c.j, c.start);
        s.natal.domicile_reception_partner[at(c.j)] = c.i;
        const Scores got = run(c.i, c.j, c.start);
        EXPECT_NEAR(got.a - none.a, c.gain_i, 1e-9) << c.name;
        EXPECT_NEAR(got.b - none.b, c.gain_j, 1e-9) << c.name;
        s.natal.aspect_kind_matrix[point_pair_cell(c.i, c.j)] = 0;
        s.natal.exaltation_reception_partner[at(c.j)] = 0;
        s.natal.domicile_reception_partner[at(c.j)] = 0;
    }
}

// The ruler of the significator's sign, by its longitude, takes 0.1.
TEST_F(SignificatorReceptions, TheDispositorOfTheSignificator) {
    s.natal_positions[kSun] = 30;  // Taurus from its first degree
    const auto with_rulers = [&](double taurus, double aries) {
        s.natal.modern_sign_ruler[2] = taurus;
        s.natal.modern_sign_ruler[1] = aries;
        return run(kVenus, kMars, {{kSun, 9}, {kMoon, 7}, {kMercury, 5}, {kSaturn, 3}});
    };
    const Scores none = with_rulers(0, 0), venus = with_rulers(kVenus, kMars);
    EXPECT_NEAR(venus.a - none.a, 0.1, 1e-9);
    EXPECT_NEAR(venus.b - none.b, 0, 1e-9);
}

// The planet the user names is the significator the conjunction step reads: named
// and within 1 degree of the better dignified Venus (third), it gives Venus 0.4;
// on Cancel the strongest planet is the significator and Venus gains nothing.
TEST_F(SignificatorReceptions, TheNamedSignificatorTakesPartInTheConjunctions) {
    s.natal.septenary_doryphory = kSaturn;
    s.natal_positions[kSaturn] = 290;  // house X
    s.natal_positions[kJupiter] = 100;
    s.natal_positions[kMoon] = 150;
    s.natal_positions[kMercury] = 200;
    s.natal_positions[kSun] = 200.25;
    s.natal_positions[kVenus] = 200.5;
    s.natal.essential_dignity_score[kVenus] = 1;
    const auto venus_after = [&](std::optional<std::string> answer) {
        platform.input_answers = {answer};
        platform.prompts.clear();
        const double venus = run(kVenus, kSaturn, {{kJupiter, 9}, {kMoon, 7}, {kVenus, 5}, {kSaturn, 1}}).a;
        EXPECT_EQ(platform.prompts.size(), 1u);
        return venus;
    };
    const double cancel = venus_after(std::nullopt);
    EXPECT_NEAR(venus_after("1") - cancel, 0.4, 1e-9);
    EXPECT_NEAR(venus_after("3") - cancel, 0.4, 1e-9);
    EXPECT_NEAR(venus_after("abc") - cancel, 0, 1e-9);
}

}  // namespace
