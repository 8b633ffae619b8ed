// The adjustments of the profession significance between the choice of the lord
// of action and the third ranking: each case runs the whole routine twice, once
// with the condition under test and once without it, and compares what the
// condition alone added to a planet's significance.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "chart/points.h"
#include "natal/status/status_state.h"
#include "profession/planet_slot.h"
#include "profession/significance/profession_significator.h"
#include "support/even_cusps.h"
#include "support/session_fixture.h"

namespace {

// Houses of the even chart: I 10..40, III 70..100, IV 100..130, V 130..160,
// VI 160..190, VII 190..220, VIII 220..250, IX 250..280, XI 310..340, XII 340..10.
// House VIII is nobody's joy nor the house opposite it: every point starts there,
// 1.5 degrees from the next, so that no two are conjunct.
double neutral(int p) { return 221 + 1.5 * p; }

class SignificanceAdjustments : public SessionFixture {
public:
    using SessionFixture::s;
    using Setup = std::function<void(SignificanceAdjustments&)>;

    void SetUp() override { reset(); }
    void reset() {
        s.profession = ProfessionState{};
        s.natal = NatalState{};
        s.profession_significance = {};
        static_cast<AstroState&>(s) = even_chart();
        for (int p = 1; p <= 16; ++p) s.natal_positions[at(p)] = neutral(p);
    }
    double& S(int p) { return s.profession_significance[at(p)]; }
    double& E(int p) { return s.natal.essential_dignity_score[at(p)]; }
    double& pos(int p) { return s.natal_positions[at(p)]; }
    void peregrine(int p) { s.natal.peregrine_flags[at(p)] = p; }
    // The Sun and Mars the first two significators; planets i and j, in the
    // given signs, unranked.
    void beside_the_first_two(int i, double sign_i, int j, double sign_j) {
        S(kSun) = 5;
        S(kMars) = 3;
        s.natal.sign_of_point[at(i)] = sign_i;
        s.natal.sign_of_point[at(j)] = sign_j;
    }

    // What `with` adds to planet p's significance over the same chart without it.
    double added(int p, const Setup& chart, const Setup& with) {
        reset();
        chart(*this);
        profession_significator_and_chains(s);
        const double without = S(p);
        reset();
        chart(*this);
        with(*this);
        profession_significator_and_chains(s);
        return S(p) - without;
    }
};

struct AdjustmentCase {
    const char* what;
    int planet;
    SignificanceAdjustments::Setup with;
    double added;
};

void check(SignificanceAdjustments& t, const SignificanceAdjustments::Setup& chart, const std::vector<AdjustmentCase>& cases) {
    for (const AdjustmentCase& c : cases) EXPECT_NEAR(t.added(c.planet, chart, c.with), c.added, 1e-9) << c.what;
}

TEST_F(SignificanceAdjustments, PeregrinePlanetsAndSextilesByTheFirstPlanetsPoints) {
    // Jupiter the clear significator, Mercury and Venus well below it.
    const Setup chart = [](SignificanceAdjustments& t) {
        t.S(kJupiter) = 5;
        t.S(kMercury) = 2;
        t.S(kVenus) = 1.5;
    };
    auto sextile = [](double d, double at_mercury_of_mercury, double at_mercury_of_venus) {
        return [=](SignificanceAdjustments& t) {
            t.s.natal.separation_matrix[point_pair_cell(kMercury, kVenus)] = d;
            t.s.natal.almuten_points_mercury[kMercury] = at_mercury_of_mercury;
            t.s.natal.almuten_points_mercury[kVenus] = at_mercury_of_venus;
            // Venus's own table points the other way: only Mercury's is read.
            t.s.natal.almuten_points_venus[kMercury] = at_mercury_of_venus;
            t.s.natal.almuten_points_venus[kVenus] = at_mercury_of_mercury;
        };
    };
    check(*this, chart,
          {
              {"peregrine Mercury", kMercury, [](SignificanceAdjustments& t) { t.peregrine(kMercury); }, -0.1},
              {"a flag naming another planet", kMercury,
               [](SignificanceAdjustments& t) { t.s.natal.peregrine_flags[kMercury] = kVenus; }, 0},
              {"sextile 60, Mercury's points higher: Mercury", kMercury, sextile(60, 3, 1), 0.1},
              {"sextile 60, Mercury's points higher: Venus", kVenus, sextile(60, 3, 1), -0.1},
              {"sextile 60, equal points: Mercury", kMercury, sextile(60, 2, 2), -0.1},
              {"sextile 60, equal points: Venus", kVenus, sextile(60, 2, 2), 0.1},
              {"sextile 57.01", kMercury, sextile(57.01, 3, 1), 0.1},
              {"sextile 62.99", kMercury, sextile(62.99, 3, 1), 0.1},
              {"exactly 57", kMercury, sextile(57, 3, 1), 0},
              {"exactly 63", kVenus, sextile(63, 3, 1), 0},
              {"Jupiter and Saturn, the last pair", kSaturn,
               [](SignificanceAdjustments& t) {
                   t.s.natal.separation_matrix[point_pair_cell(kJupiter, kSaturn)] = 60;
                   t.s.natal.almuten_points_jupiter[kSaturn] = 1;
               },
               0.1},
          });
}

TEST_F(SignificanceAdjustments, JoysOfThePlanetsForTheSignificatorAndPlanetsAbove1) {
    // Each planet in its joy and in the house opposite, scoring 1.5 beside a
    // significator of 5 (Jupiter, or Saturn when Jupiter itself is tested).
    struct Joy {
        int planet;
        double joy_house, joy, opposite_house, opposite;
    };
    const Joy joys[] = {
        {kSun, 265, 0.1, 85, -0.1},
        {kMoon, 85, 0.1, 265, -0.2},
        {kMercury, 25, 0.1, 205, -0.1},
        {kVenus, 145, 0.1, 325, -0.1},
        {kMars, 175, 0.1, 355, -0.1},
        {kJupiter, 325, 0.1, 145, -0.1},
        {kSaturn, 355, 0.1, 175, -0.1},
    };
    for (const Joy& j : joys) {
        const int top = j.planet == kJupiter ? kSaturn : kJupiter;
        const Setup chart = [=](SignificanceAdjustments& t) {
            t.S(top) = 5;
            t.S(j.planet) = 1.5;
        };
        auto in = [&](double longitude) { return [=](SignificanceAdjustments& t) { t.pos(j.planet) = longitude; }; };
        SCOPED_TRACE(j.planet);
        check(*this, chart, {{"in its joy", j.planet, in(j.joy_house), j.joy}, {"opposite its joy", j.planet, in(j.opposite_house), j.opposite}});
    }

    // The Moon in house IX: only the significator or a score above 1 loses.
    const auto moon_in_ix = [](double score, bool significator) {
        return Setup([=](SignificanceAdjustments& t) {
            t.S(kJupiter) = 5;
            t.S(kMoon) = score;
            if (significator) t.s.profession.profession_significator = kMoon;
        });
    };
    const Setup to_ix = [](SignificanceAdjustments& t) { t.pos(kMoon) = 265; };
    EXPECT_NEAR(added(kMoon, moon_in_ix(1.0, false), to_ix), 0, 1e-9);
    EXPECT_NEAR(added(kMoon, moon_in_ix(1.0, true), to_ix), -0.2, 1e-9);
    EXPECT_NEAR(added(kMoon, moon_in_ix(1.01, false), to_ix), -0.2, 1e-9);
}

TEST_F(SignificanceAdjustments, DignityPointsAndTheSignificatorsTenth) {
    const Setup chart = [](SignificanceAdjustments& t) {
        t.S(kJupiter) = 5;
        t.S(kMars) = 2;
    };
    check(*this, chart,
          {
              {"20 almuten points", kMars, [](SignificanceAdjustments& t) { t.s.natal.almuten_points[kMars] = 20; },
               0.1},
              {"the significator the scoring left", kMars,
               [](SignificanceAdjustments& t) { t.s.profession.profession_significator = kMars; }, 0.1},
          });
}

TEST_F(SignificanceAdjustments, AWeakStrongestPlanetLosesHalfAPoint) {
    // Jupiter scores highest; the septenary doryphory is another planet.
    const Setup chart = [](SignificanceAdjustments& t) {
        t.S(kJupiter) = 5;
        t.S(kMars) = 2;
        t.s.natal.septenary_doryphory = kSaturn;
        t.E(kJupiter) = 1;
    };
    auto mc_points = [](double points, double dignity) {
        return [=](SignificanceAdjustments& t) {
            t.s.natal.almuten_points_mc[kJupiter] = points;
            t.E(kJupiter) = dignity;
        };
    };
    check(*this, chart,
          {
              {"peregrine, dignity 1", kJupiter, [](SignificanceAdjustments& t) { t.peregrine(kJupiter); }, -0.1 - 0.5},
              {"peregrine, dignity -7.9", kJupiter,
               [](SignificanceAdjustments& t) {
                   t.peregrine(kJupiter);
                   t.E(kJupiter) = -7.9;
               },
               -0.1 - 0.5},
              {"peregrine, dignity -8", kJupiter,
               [](SignificanceAdjustments& t) {
                   t.peregrine(kJupiter);
                   t.E(kJupiter) = -8;
               },
               -0.1},
              {"MC points 2.4, dignity 1.9", kJupiter, mc_points(2.4, 1.9), -0.5},
              {"MC points 2.5", kJupiter, mc_points(2.5, 1), 0},
              {"MC points 2.4, dignity 2", kJupiter, mc_points(2.4, 2), 0},
              {"the almuten of house X", kJupiter,
               [](SignificanceAdjustments& t) {
                   t.peregrine(kJupiter);
                   t.s.natal.house_almuten[10] = kJupiter;
               },
               -0.1},
              {"the septenary doryphory far from the Sun", kSaturn,
               [](SignificanceAdjustments& t) { t.s.profession.spare_flag_slots[17] = 9; }, -1.9},
              {"no septenary doryphory", kJupiter,
               [](SignificanceAdjustments& t) {
                   t.peregrine(kJupiter);
                   t.s.natal.septenary_doryphory = 0;
               },
               -0.1},
          });

    // The strongest planet itself the distant peregrine doryphory: it loses
    // 1.9 as the doryphory and 0.5 as weak, but only with no points at the MC.
    const Setup distant = [](SignificanceAdjustments& t) {
        t.S(kJupiter) = 7;
        t.S(kMars) = 2;
        t.s.natal.septenary_doryphory = kJupiter;
        t.s.profession.spare_flag_slots[17] = 9;
    };
    check(*this, distant,
          {
              {"distant peregrine doryphory", kJupiter, [](SignificanceAdjustments& t) { t.peregrine(kJupiter); },
               -0.1 - 0.5},
              {"the same with points at the MC", kJupiter,
               [](SignificanceAdjustments& t) {
                   t.peregrine(kJupiter);
                   t.s.natal.almuten_points_mc[kJupiter] = 3;
               },
               -0.1},
          });
}

TEST_F(SignificanceAdjustments, OnATopScoreTieTheEarlierPlanetIsTheStrongest) {
    // Moon and Jupiter share the top score; only Jupiter would be weak (points
    // at the MC, no dignity), so nothing is lost while the Moon is the strongest.
    const Setup tie = [](SignificanceAdjustments& t) {
        t.S(kMoon) = 5;
        t.S(kJupiter) = 5;
        t.s.natal.septenary_doryphory = kSaturn;
    };
    const Setup weak_jupiter = [](SignificanceAdjustments& t) { t.s.natal.almuten_points_mc[kJupiter] = 1; };
    EXPECT_NEAR(added(kJupiter, tie, weak_jupiter), 0, 1e-9);
    // Alone at the top it loses the half point.
    const Setup alone = [](SignificanceAdjustments& t) {
        t.S(kMoon) = 4;
        t.S(kJupiter) = 5;
        t.s.natal.septenary_doryphory = kSaturn;
    };
    EXPECT_NEAR(added(kJupiter, alone, weak_jupiter), -0.5, 1e-9);
    // Below the lord of action nothing is strongest: Mercury, the lord, keeps its score.
    const Setup lord_on_top = [](SignificanceAdjustments& t) {
        t.s.profession.action_lord_score[kMercury] = 1;
        t.S(kMercury) = 5;
        t.S(kJupiter) = 2;
        t.s.natal.septenary_doryphory = kSaturn;
    };
    const Setup weak_mercury = [](SignificanceAdjustments& t) { t.s.natal.almuten_points_mc[kMercury] = 1; };
    EXPECT_NEAR(added(kMercury, lord_on_top, weak_mercury), 0, 1e-9);
}

TEST_F(SignificanceAdjustments, MutualReceptionByExaltationOfTheFirstTwoSignificators) {
    // Sun in Cancer, Jupiter in Aries, each the other's sign of exaltation.
    // House IV 100..130 and house I 10..40 are neither planet's joy.
    const auto chart = [](double jupiter_score, double sun) {
        return Setup([=](SignificanceAdjustments& t) {
            t.S(kSaturn) = 5;
            t.S(kMars) = 3;
            t.S(kJupiter) = jupiter_score;
            t.pos(kSun) = sun;
            t.pos(kJupiter) = 15;
        });
    };
    const Setup reception = [](SignificanceAdjustments& t) {
        t.s.natal.exaltation_sign[kSun] = 1;
        t.s.natal.exaltation_sign[kJupiter] = 4;
    };
    const Setup one_way = [](SignificanceAdjustments& t) { t.s.natal.exaltation_sign[kSun] = 1; };
    EXPECT_NEAR(added(kSun, chart(4, 105), reception), 0.1, 1e-9);  // Jupiter second
    EXPECT_NEAR(added(kJupiter, chart(4, 105), reception), 0.1, 1e-9);
    EXPECT_NEAR(added(kSun, chart(2, 105), reception), 0, 1e-9);  // Jupiter third
    EXPECT_NEAR(added(kSun, chart(4, 105), one_way), 0, 1e-9);
    // The sign is read from the longitude: 119.9 is still Cancer, 120 Leo.
    EXPECT_NEAR(added(kSun, chart(4, 119.9), reception), 0.1, 1e-9);
    EXPECT_NEAR(added(kSun, chart(4, 120), reception), 0, 1e-9);
}

TEST_F(SignificanceAdjustments, MutualReceptionByDomicile) {
    // The Moon the significator, Jupiter second, in mutual reception.
    const auto chart = [](double moon_sign, double jupiter_sign) {
        return Setup([=](SignificanceAdjustments& t) {
            t.S(kMoon) = 5;
            t.S(kJupiter) = 3;
            t.pos(kJupiter) = 205;  // apart from the Moon: no conjunction
            t.s.natal.sign_of_point[kMoon] = moon_sign;
            t.s.natal.sign_of_point[kJupiter] = jupiter_sign;
            t.s.natal.aspect_kind_matrix[point_pair_cell(kMoon, kJupiter)] = 1;
            t.s.natal.aspect_found_matrix[point_pair_cell(kMoon, kJupiter)] = 1;
            t.E(kJupiter) = 1;
        });
    };
    const Setup reception = [](SignificanceAdjustments& t) { t.s.natal.domicile_reception_partner[kJupiter] = kMoon; };
    // The Moon: 0.1 + 0.05 + 0.05 (Jupiter its partner), then, signs not 1 or 5
    // apart: 0.05 + 0.05 for the two matrices and 0.05 + 0.05 for a dignified Jupiter.
    // Jupiter: 0.1 + 0.05, then 0.05 + 0.05 for the two matrices.
    const struct {
        double moon_sign, jupiter_sign;
        double moon, jupiter;
    } cases[] = {
        {9, 12, 0.4, 0.25},  // three signs apart
        {4, 6, 0.4, 0.25},   // two
        {4, 10, 0.4, 0.25},  // six
        {9, 10, 0.2, 0.15},  // adjacent
        {4, 9, 0.2, 0.15},   // five apart
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.moon_sign) + " " + std::to_string(c.jupiter_sign));
        EXPECT_NEAR(added(kMoon, chart(c.moon_sign, c.jupiter_sign), reception), c.moon, 1e-9);
        EXPECT_NEAR(added(kJupiter, chart(c.moon_sign, c.jupiter_sign), reception), c.jupiter, 1e-9);
    }
    // Jupiter without dignity gives the Moon 0.05 less.
    const Setup undignified = [&](SignificanceAdjustments& t) {
        chart(9, 12)(t);
        t.E(kJupiter) = 0;
    };
    EXPECT_NEAR(added(kMoon, undignified, reception), 0.35, 1e-9);
}

TEST_F(SignificanceAdjustments, DomicileReceptionOfTheThirdSignificator) {
    // Saturn third, the Moon unranked, not listed and far from every antiscion.
    const Setup chart = [](SignificanceAdjustments& t) {
        t.beside_the_first_two(kMoon, 10, kSaturn, 4);
        t.S(kSaturn) = 2;
    };
    const auto reception = [](bool by_exaltation, double kind) {
        return Setup([=](SignificanceAdjustments& t) {
            t.s.natal.domicile_reception_partner[kSaturn] = kMoon;
            if (by_exaltation) t.s.natal.exaltation_reception_partner[kSaturn] = kMoon;
            t.s.natal.aspect_kind_matrix[point_pair_cell(kMoon, kSaturn)] = kind;
        });
    };
    check(*this, chart,
          {
              {"plain", kMoon, reception(false, 0), 0.05},
              {"plain, Saturn", kSaturn, reception(false, 0), 0.05},
              {"also by exaltation", kMoon, reception(true, 0), 0.15},
              {"with a pair code", kSaturn, reception(false, 4), 0.15},
              {"both", kMoon, reception(true, 6), 0.25},
          });
}

TEST_F(SignificanceAdjustments, DomicileReceptionTiedByListsRulersAndAntiscia) {
    // The Moon and Saturn in reception, neither of them ranked (two other
    // planets score): only the ties of the lower one, the Moon, count.
    const Setup chart = [](SignificanceAdjustments& t) {
        t.beside_the_first_two(kMoon, 10, kSaturn, 4);
        t.s.natal.domicile_reception_partner[kSaturn] = kMoon;
    };
    auto listed = [](int house, int slot, int planet) {
        return [=](SignificanceAdjustments& t) { t.s.profession.house_significator_lists[at(house)][at(slot)] = planet; };
    };
    auto antiscion_of_saturn = [](double moon) {
        return [=](SignificanceAdjustments& t) {
            t.s.natal.antiscia_longitudes[kSaturn] = 100;
            t.pos(kMoon) = moon;
        };
    };
    check(*this, chart,
          {
              {"house I slot 5", kMoon, listed(1, 5, kMoon), 0.05},
              {"house I slot 6", kMoon, listed(1, 6, kMoon), 0},
              {"house II slot 5", kSaturn, listed(2, 5, kMoon), 0.05},
              {"house II slot 6", kSaturn, listed(2, 6, kMoon), 0},
              {"house VI slot 4", kMoon, listed(6, 4, kMoon), 0.05},
              {"house VI slot 5", kMoon, listed(6, 5, kMoon), 0},
              {"house X slot 4", kMoon, listed(10, 4, kMoon), 0.05},
              {"house X slot 5", kMoon, listed(10, 5, kMoon), 0},
              {"only the partner listed", kMoon, listed(10, 1, kSaturn), 0},
              {"ruler of cusp X", kMoon,
               [](SignificanceAdjustments& t) { t.s.natal.natal_cusp_classic_ruler[10] = kMoon; }, 0.05},
              {"modern ruler of cusp X", kMoon, [](SignificanceAdjustments& t) { t.s.natal.natal_cusp_ruler[10] = kMoon; },
               0.05},
              {"almuten of house X", kSaturn, [](SignificanceAdjustments& t) { t.s.natal.house_almuten[10] = kMoon; },
               0.05},
              {"0.99 from Saturn's antiscion", kMoon, antiscion_of_saturn(100.99), 0.05},
              {"exactly 1 from it", kMoon, antiscion_of_saturn(101), 0},
          });
}

TEST_F(SignificanceAdjustments, ADomicileReceptionWithVenusFirstRaisesItsPartner) {
    // Venus and Saturn in reception, neither ranked; Venus listed in house I.
    const Setup chart = [](SignificanceAdjustments& t) {
        t.beside_the_first_two(kVenus, 10, kSaturn, 2);
        t.s.profession.house_significator_lists[1][1] = kVenus;
    };
    const Setup reception = [](SignificanceAdjustments& t) { t.s.natal.domicile_reception_partner[kSaturn] = kVenus; };
    // Saturn: 0.05 for the tie, 0.05 as Venus's partner, 0.05 more for signs
    // not 1 or 5 apart, and 0.05 more again with a dignified Venus.
    EXPECT_NEAR(added(kSaturn, chart, reception), 0.15, 1e-9);
    EXPECT_NEAR(added(kVenus, chart, reception), 0.05, 1e-9);
    const Setup dignified = [&](SignificanceAdjustments& t) {
        chart(t);
        t.E(kVenus) = 1;
    };
    EXPECT_NEAR(added(kSaturn, dignified, reception), 0.2, 1e-9);
}

TEST_F(SignificanceAdjustments, TheDispositorOfTheSignificatorGainsATenth) {
    // Jupiter, the significator, at 239.9 (Scorpio) and at 240 (Sagittarius).
    const auto chart = [](double jupiter) {
        return Setup([=](SignificanceAdjustments& t) {
            t.S(kJupiter) = 5;
            t.pos(kJupiter) = jupiter;
        });
    };
    const Setup rulers = [](SignificanceAdjustments& t) {
        t.s.natal.modern_sign_ruler[8] = kPluto;
        t.s.natal.modern_sign_ruler[9] = kNeptune;
    };
    EXPECT_NEAR(added(kPluto, chart(239.9), rulers), 0.1, 1e-9);
    EXPECT_NEAR(added(kNeptune, chart(239.9), rulers), 0, 1e-9);
    EXPECT_NEAR(added(kNeptune, chart(240), rulers), 0.1, 1e-9);
}

TEST_F(SignificanceAdjustments, ConjunctionsAmongTheFirstThreeSignificators) {
    // The Moon second, Jupiter the significator, Mars third; the better
    // dignified planet of a close pair gains.
    const auto chart = [](double moon, double jupiter) {
        return Setup([=](SignificanceAdjustments& t) {
            t.S(kJupiter) = 5;
            t.S(kMoon) = 3;
            t.S(kMars) = 2;
            t.pos(kMoon) = moon;
            t.pos(kJupiter) = jupiter;
            t.pos(kMars) = 140;
            t.E(kJupiter) = 2;
        });
    };
    const Setup nothing = [](SignificanceAdjustments&) {};
    const Setup peregrine_moon = [](SignificanceAdjustments& t) { t.peregrine(kMoon); };
    const Setup retrograde_moon = [](SignificanceAdjustments& t) { t.s.natal.retrograde_flags[kMoon] = true; };
    const Setup both = [](SignificanceAdjustments& t) {
        t.peregrine(kMoon);
        t.s.natal.retrograde_flags[kMoon] = true;
    };
    // Jupiter's gain over the same chart with Jupiter moved 20 degrees off.
    const auto gain = [&](double moon, double jupiter, const Setup& with) {
        const Setup close = [&](SignificanceAdjustments& t) {
            chart(moon, jupiter)(t);
            with(t);
        };
        const Setup far = [&](SignificanceAdjustments& t) {
            chart(moon, jupiter + 20)(t);
            with(t);
        };
        reset();
        far(*this);
        profession_significator_and_chains(s);
        const double apart = S(kJupiter);
        reset();
        close(*this);
        profession_significator_and_chains(s);
        return S(kJupiter) - apart;
    };
    EXPECT_NEAR(gain(200, 200.99, nothing), 0.4, 1e-9);
    EXPECT_NEAR(gain(200, 201, nothing), 0, 1e-9);
    EXPECT_NEAR(gain(200, 199.01, nothing), 0.4, 1e-9);
    EXPECT_NEAR(gain(200, 200.5, peregrine_moon), 0.8, 1e-9);
    EXPECT_NEAR(gain(200, 200.5, retrograde_moon), 0.8, 1e-9);
    EXPECT_NEAR(gain(200, 200.5, both), 1.2, 1e-9);
    // A conjunction across 0 Aries is a conjunction.
    EXPECT_NEAR(gain(359.8, 0.3, nothing), 0.4, 1e-9);
    // Equal dignity: nobody gains.
    EXPECT_NEAR(gain(200, 200.5, [](SignificanceAdjustments& t) { t.E(kJupiter) = 0; }), 0, 1e-9);
    // The Moon better dignified than Jupiter: the later planet must be the better one.
    EXPECT_NEAR(gain(200, 200.5, [](SignificanceAdjustments& t) { t.E(kMoon) = 3; }), 0, 1e-9);

    // A planet outside the first three does not take part: Venus fourth.
    const Setup four = [](SignificanceAdjustments& t) {
        t.S(kJupiter) = 5;
        t.S(kMoon) = 3;
        t.S(kMars) = 2;
        t.S(kVenus) = 1;
        t.pos(kMars) = 140;
        t.pos(kMoon) = 200;
        t.E(kVenus) = 2;
    };
    EXPECT_NEAR(added(kVenus, four, [](SignificanceAdjustments& t) { t.pos(kVenus) = 200.5; }), 0, 1e-9);
}

TEST_F(SignificanceAdjustments, TheConjunctionPairsEndAtSaturn) {
    // Jupiter the significator, and second a planet half a degree on and better
    // dignified: Saturn gains, Uranus does not.
    const auto chart = [](int second) {
        return Setup([=](SignificanceAdjustments& t) {
            t.S(kJupiter) = 5;
            t.S(second) = 3;
            t.S(kMars) = 2;
            t.pos(kJupiter) = 200;
            t.pos(kMars) = 140;
            t.E(second) = 3;
        });
    };
    const auto half_a_degree_on = [](int p) { return Setup([=](SignificanceAdjustments& t) { t.pos(p) = 200.5; }); };
    EXPECT_NEAR(added(kSaturn, chart(kSaturn), half_a_degree_on(kSaturn)), 0.4, 1e-9);
    EXPECT_NEAR(added(kUranus, chart(kUranus), half_a_degree_on(kUranus)), 0, 1e-9);
}

}  // namespace
