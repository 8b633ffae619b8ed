#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "chart/points.h"
#include "core/session.h"
#include "profession/planet_slot.h"
#include "profession/category_ranking/profession_categories_aptitude.h"
#include "report/rule_runner.h"
#include "support/scripted_platform.h"

namespace {

class AptitudeRules : public ::testing::Test {
protected:
    ScriptedPlatform platform;
    Session s{platform};

    double& counter(CategoryCounter k) { return s.profession.category_counters[k]; }
    // The score the rules leave (the settlement does not change it).
    double points() {
        const auto counters = s.profession.category_counters;
        astrology_aptitude_rules(s);
        const double p = s.profession.profession_points_accumulator;
        s.profession.category_counters = counters;
        return p;
    }
};

TEST_F(AptitudeRules, HouseFormulaLabelsOfTheSecondAndFifthHouses) {
    const double base = points();
    s.profession.house_formula_labels[205] = "II-V";
    EXPECT_DOUBLE_EQ(points() - base, 0.5);
    s.profession.house_formula_labels[205] = "II+V";
    EXPECT_DOUBLE_EQ(points() - base, 0);  // needs karma or odd aspects of Uranus
    s.profession.house_formula_labels[205] = "";
    s.karmic_status[kUranus] = -2.6;
    const double karma_alone = points();
    s.profession.house_formula_labels[205] = "II+V";
    EXPECT_DOUBLE_EQ(points() - karma_alone, 0.5);
    s.karmic_status[kUranus] = 0;
    s.profession.house_formula_labels[205] = "II+V Талант, связанный с публичными видами деятельности";
    EXPECT_DOUBLE_EQ(points() - base, 0);
    astrology_aptitude_rules(s);
    EXPECT_EQ(counter(category_counter_creative), 1);
}

TEST_F(AptitudeRules, MarsSignificatorWithAWeakUranusAtTheBound) {
    s.profession.profession_significator = kMars;
    s.profession_significance[kUranus] = 0.36;  // not below 0.36
    const double at_bound = points();
    s.profession_significance[kUranus] = 0.3599;
    EXPECT_DOUBLE_EQ(points() - at_bound, -1);
}

// The weights are data on the rows, so that the listing shows each one as the
// rules write it; the tests around measure the same weights in a run (A21 adds
// 0.5, AS5 takes 1).
TEST(AptitudeListing, ShowsTheWeightsOfTheRows) {
    const auto listed = [](const std::string& routine, const std::string& id) {
        for (const rules::ListedRow& r : rules::listing())
            if (r.routine == routine && r.id == id) return r.effect;
        return std::string("(no row)");
    };
    EXPECT_EQ(listed("astrology_aptitude_first_group", "A21"), "profession_points_accumulator += 0.5");
    EXPECT_EQ(listed("astrology_aptitude_first_group", "AS5"), "profession_points_accumulator -= 1");
    EXPECT_EQ(listed("astrology_aptitude_first_group", "AS2"), "category_counter_astronomer += 1.5");
    EXPECT_EQ(listed("astrology_aptitude_third_group", "T48 step"), "category_counter_astronomer -= 1");
    // A weight the rules compute from the chart stays a step of its own.
    EXPECT_EQ(listed("astrology_aptitude_first_group", "A1"), "");
}

// A row whose parent row opens it, turned by one condition (a significator slot or
// a value at its bound): with the parent open the condition moves the score by the
// row's weight more than with the parent closed (the other rows read it alike).
TEST_F(AptitudeRules, RowsBehindTheirGatesByTheirConditions) {
    using Set = std::function<void(Session&)>;
    struct Case {
        const char* row;
        Set open, close, meets, misses;
        double weight;
    };
    const auto list = [](int h, int k, int p) {
        return [=](Session& x) { x.profession.house_significator_lists[at(h)][at(k)] = p; };
    };
    const auto separation = [](int p, int q, double d) {
        return [=](Session& x) { x.natal.separation_matrix[point_pair_cell(p, q)] = d; };
    };
    const auto uranus_over_fifty = [](Session& x) { x.aphetic_status[kUranus] = 51; };
    std::vector<Case> cases = {
        {"A19 by Mercury second in X",
         [](Session& x) {
             x.aphetic_status[kNeptune] = 61, x.aphetic_status[kUranus] = 46;
             x.natal.odd_harmonic_aspect_count[kMercury] = 1;
         },
         [](Session& x) { x.aphetic_status[kNeptune] = 60, x.aphetic_status[kUranus] = 46; }, list(10, 2, kMercury),
         list(10, 2, kSun), 1},
        {"B2 by a Mercury second significator",
         [](Session& x) {
             x.profession.profession_significator = kUranus;   // B1
             x.natal.odd_harmonic_aspect_count[kMercury] = 1;  // B3
         },
         [](Session& x) {
             x.profession.profession_significator = kUranus, x.natal.alcocoden_planet = Var(kSun);
             x.natal.odd_harmonic_aspect_count[kMercury] = 1;
         },
         [](Session& x) { x.profession.significator_ranks[2] = kMercury; },
         [](Session& x) { x.profession.significator_ranks[2] = kSun; }, 5},
        {"B1 by a Mercury significator, Pluto third and Uranus significant",
         [](Session& x) {
             x.profession.profession_significator = kMercury, x.natal.essential_dignity_score[kJupiter] = 15;
             x.profession.significator_ranks[3] = kPluto;
             x.profession.significator_ranks[2] = kMercury, x.natal.odd_harmonic_aspect_count[kMercury] = 1;  // B2, B3
         },
         [](Session& x) {
             x.profession.profession_significator = kMercury, x.natal.essential_dignity_score[kJupiter] = 15;
             x.profession.significator_ranks[3] = kSun;
             x.profession.significator_ranks[2] = kMercury, x.natal.odd_harmonic_aspect_count[kMercury] = 1;
         },
         [](Session& x) { x.profession_significance[kUranus] = 0.15; },
         [](Session& x) { x.profession_significance[kUranus] = 0.1; }, 5},
        {"B28 by Mars's karma below 2.5",
         [](Session& x) { x.natal.essential_dignity_score[kMars] = 2, x.natal.afflicting_sum[kMars] = 1; },
         [](Session& x) {
             x.natal.essential_dignity_score[kMars] = 2, x.natal.afflicting_sum[kMars] = 1;
             x.aphetic_status[kMars] = 50;  // B27 shut
         },
         [](Session& x) { x.karmic_status[kMars] = -2.4; }, [](Session& x) { x.karmic_status[kMars] = -2.5; }, 0.5},
        {"B48 by the stellia of IX to XII above 5",
         [](Session& x) {
             auto& w = x.natal.stellium_weight_by_sign;
             w[10] = 2, w[4] = 2, w[11] = 1;
         },
         [](Session& x) {
             auto& w = x.natal.stellium_weight_by_sign;
             w[10] = 2, w[4] = 2.5, w[11] = 0.5;  // the same sum, Aquarius not above 0.5
         },
         [](Session& x) { x.natal.stellium_weight_by_sign[9] = 0.5; },
         [](Session& x) { x.natal.stellium_weight_by_sign[9] = 0; }, 0.1},
        {"T18 by Uranus first in VI",
         [=](Session& x) { separation(kUranus, kNeptune, 3)(x), x.natal.odd_harmonic_aspect_count[kMercury] = 1; },
         [=](Session& x) { separation(kUranus, kNeptune, 30)(x), x.natal.odd_harmonic_aspect_count[kMercury] = 1; },
         list(6, 1, kUranus), list(6, 1, kSun), 0.5},
    };
    for (auto [h, k] : {std::pair{1, 1}, {2, 3}, {2, 4}, {6, 2}, {10, 1}, {10, 2}})
        cases.push_back({"B78 by Uranus in a house list",
                         [=](Session& x) { separation(kSaturn, kUranus, 3)(x), uranus_over_fifty(x); },
                         [=](Session& x) { separation(kSaturn, kUranus, 30)(x), uranus_over_fifty(x); },
                         list(h, k, kUranus), list(h, k, kSun), 0.5});  // B79 behind it
    const auto score = [this](const Set& gate, const Set& slot) {
        s.begin_personal_horoscope();
        gate(s), slot(s);
        return points();
    };
    for (const Case& c : cases) {
        const double opened = score(c.open, c.meets) - score(c.open, c.misses);
        const double closed = score(c.close, c.meets) - score(c.close, c.misses);
        EXPECT_NEAR(opened - closed, c.weight, 1e-9) << c.row;
    }
}

TEST_F(AptitudeRules, DominantCrossCodes) {
    const double base = points();
    s.natal.dominant_cross_code = 1;
    EXPECT_DOUBLE_EQ(points() - base, 1);
    s.natal.dominant_cross_code = 3;
    EXPECT_DOUBLE_EQ(points() - base, 1);
    s.natal.dominant_cross_code = 2;
    EXPECT_DOUBLE_EQ(points() - base, -1);  // Uranus's aphetic status below 63
    s.aphetic_status[kUranus] = 63;
    const double fixed_strong_uranus = points();
    s.natal.dominant_cross_code = 0;
    EXPECT_DOUBLE_EQ(fixed_strong_uranus - points(), 0);
}

TEST_F(AptitudeRules, UranusNearTheMcAcrossZeroAries) {
    s.natal_cusps[10] = 2;
    s.natal_positions[kUranus] = 358;  // 4 degrees from the MC the short way round
    s.natal_positions[kSaturn] = 100;
    s.profession.house_significator_lists[2][1] = kSaturn;  // the rule behind the gate holds
    const double near = points();
    s.natal_positions[kUranus] = 300;
    EXPECT_GT(near, points());
}

TEST_F(AptitudeRules, SettlementTakesFromTheCounterBehind) {
    // The empty chart's score and its steps of the two counters before the
    // settlement, read from a run where the astrologer is far ahead.
    counter(category_counter_astrologer) = 100;
    astrology_aptitude_rules(s);
    const double p = s.profession.profession_points_accumulator;
    const double astrologer_steps = counter(category_counter_astrologer) - 100 - p;
    const double astronomer_steps = counter(category_counter_astronomer) + 7 - p;
    struct Case {
        double astrologer, astronomer;  // as the settlement compares them
        double astrologer_after, astronomer_after;
    };
    const Case cases[] = {
        {18, 18, 18, 11},      // equal: the astronomer loses 7
        {17.5, 18, 12.5, 18},  // astronomer ahead and above 17
        {13, 16, 13, 16},      // lead 3, not above 17: nothing
        {7.5, 12, 2.5, 12},    // lead above 4
    };
    for (const Case& c : cases) {
        s.profession.category_counters = {};
        counter(category_counter_astrologer) = c.astrologer - p - astrologer_steps;
        counter(category_counter_astronomer) = c.astronomer - p - astronomer_steps;
        astrology_aptitude_rules(s);
        EXPECT_NEAR(counter(category_counter_astrologer), c.astrologer_after, 1e-9) << c.astrologer;
        EXPECT_NEAR(counter(category_counter_astronomer), c.astronomer_after, 1e-9) << c.astrologer;
    }
}

}  // namespace
