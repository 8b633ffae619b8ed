// The manager block: the two VI-X labels, the paired rows every chart takes one of,
// the cross and stellia bounds, the house pass and the police share of its closing.
#include <string>

#include "profession/category_scores/category_scores_leadership.h"
#include "scorer_block_fixture.h"

namespace {

class Leadership : public ScorerBlock {
protected:
    const notation::Table& manager = scorer_block("category_scores_leadership", "manager");
};

TEST_F(Leadership, ManagerRows) {
    const double empty = gain(manager, category_counter_manager, [](Session&) {});
    const struct {
        const char* name;
        Setup setup;
        double gain;  // beyond the empty chart
    } cases[] = {
        // Pairs 56/57 to 66/67: the empty chart takes 0.5 - 0.5 + 0.7 + 0.6 + 0.6 + 0.6.
        {"MC aspect of Mars", [](Session& s) { s.natal.aspects_mc_sign[kMars] = 1; }, 1.3},
        {"retrograde Mars", [](Session& s) { s.natal.retrograde_flags[kMars] = true; }, -1},
        {"combust Mars", [](Session& s) { s.vedic.combust_flags[kMars] = "combust"; }, -1.7},
        {"combust Jupiter", [](Session& s) { s.vedic.combust_flags[kJupiter] = "combust"; }, -1.6},
        {"combust Pluto", [](Session& s) { s.vedic.combust_flags[kPluto] = "combust"; }, -1.6},
        // Rows 36/37: fire and earth above air and water.
        {"fire 1", [](Session& s) { s.natal.element_fire_weight = 1; }, 0.8},
        {"fire equal to water", [](Session& s) {
             s.natal.element_fire_weight = 1;
             s.natal.element_water_weight = 1;
         },
         0},
        // Rows 38, 38.1 and 39: row 38.1 only when cardinal is above mutable.
        {"cardinal 8", [](Session& s) { s.natal.cross_cardinal_weight = 8; }, 1 + 0.1},
        {"cardinal 7.5", [](Session& s) { s.natal.cross_cardinal_weight = 7.5; }, 0.5 + 0.1},
        {"cardinal 8, mutable 8", [](Session& s) {
             s.natal.cross_cardinal_weight = 8;
             s.natal.cross_mutable_weight = 8;
         },
         0},
        // Rows 40 and 41 by the stellia.
        {"stellium(7) 0.5", [](Session& s) { s.natal.stellium_weight_by_sign[7] = 0.5; }, 1},
        {"stellium(7) 0.4", [](Session& s) { s.natal.stellium_weight_by_sign[7] = 0.4; }, 0},
        {"stellium(1) 7", [](Session& s) { s.natal.stellium_weight_by_sign[1] = 7; }, 0},
        {"stellium(1) 7.5", [](Session& s) { s.natal.stellium_weight_by_sign[1] = 7.5; }, 0.5},
        // Rows 42 to 46 by the element and the cross that stand out.
        {"fire standing out", [](Session& s) { s.natal.dominant_element_code = 1; }, 1},
        {"air standing out", [](Session& s) { s.natal.dominant_element_code = 3; }, 1},
        {"air with Venus lord of the birth", [](Session& s) {
             s.natal.dominant_element_code = 3;
             s.natal.birth_lord_planet = double{kVenus};
         },
         -1 - 1},
        {"fixed cross", [](Session& s) { s.natal.dominant_cross_code = 2; }, 0},
        {"mutable cross", [](Session& s) { s.natal.dominant_cross_code = 3; }, 1},
        // Row 1 by the counters of earlier stages.
        {"intellectual 2", [](Session& s) { s.profession.category_counters[category_counter_intellectual] = 2; }, 0},
        {"intellectual 2.1", [](Session& s) { s.profession.category_counters[category_counter_intellectual] = 2.1; }, -2},
        {"business 15", [](Session& s) { s.profession.category_counters[category_counter_business] = 15; }, 0},
        {"business 15.5", [](Session& s) { s.profession.category_counters[category_counter_business] = 15.5; }, -2},
        // The closing adds the whole police counter.
        {"police 4", [](Session& s) { s.profession.category_counters[category_counter_police] = 4; }, 4},
        // Row 28: Mars as second significator ends the penalty of the empty chart.
        {"sig2 Mars", [](Session& s) { s.profession.significator_ranks[2] = kMars; }, 1},
        {"sig4 Sun", [](Session& s) { s.profession.significator_ranks[4] = kSun; }, 1},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(gain(manager, category_counter_manager, c.setup) - empty, c.gain, 1e-12) << c.name;
}

TEST_F(Leadership, ManagerLabelsAndTheSexOfTheChart) {
    // The full VI-X label can open row 4.1 but never row 5, the plain one only row 5.
    const struct {
        const char* label;
        bool row41, row5;
    } labels[] = {
        {"VI+X Формула руководителя", true, false},
        {"VI+X", false, true},
        {"VI-X", false, false},
        {"", false, false},
    };
    for (const auto& l : labels) {
        const auto r = run(manager, [&](Session& s) {
            s.profession.house_formula_labels[610] = l.label;
            s.natal.odd_harmonic_aspect_count[kMars] = 1;
            s.karmic_status[kMars] = 2;
            s.natal.essential_dignity_score[kMars] = 3;
        });
        EXPECT_EQ(r.rows.held("4.1"), l.row41) << l.label;
        EXPECT_EQ(r.rows.held("5"), l.row5) << l.label;
    }

    // Jupiter as significator: a man's odd Jupiter takes 24.1.1, a woman 24.2.
    auto jupiter = [&](double sex) {
        return run(manager, [&](Session& s) {
            s.person_sex = sex;
            s.profession.profession_significator = kJupiter;
            s.natal.odd_harmonic_aspect_count[kJupiter] = 1;
        });
    };
    EXPECT_TRUE(jupiter(1).rows.held("24.1.1"));
    EXPECT_FALSE(jupiter(1).rows.held("24.2 (else 24.1)"));
    EXPECT_FALSE(jupiter(2).rows.held("24.1.1"));
    EXPECT_TRUE(jupiter(2).rows.held("24.2 (else 24.1)"));

    // Venus as significator: rows 7.1 and 7.2 for a woman only.
    auto venus = [&](double sex) {
        return gain(manager, category_counter_manager, [&](Session& s) {
            s.person_sex = sex;
            s.profession.profession_significator = kVenus;
            s.natal.even_harmonic_aspect_count[kVenus] = 1;
        });
    };
    EXPECT_NEAR(venus(2) - venus(1), -3, 1e-12);

    // Row 9.1.2: a man who passes row 9.1 (a Mars significator strong enough)
    // loses a quarter of the yin count above 3.
    const auto man = run(manager, [](Session& s) {
        s.person_sex = 1;
        s.profession.profession_significator = kSun;
        s.profession_significance[kMars] = 2.1;
        s.profession_significance[kJupiter] = 1.5;
        s.benefic_points[kJupiter] = 6;
        s.natal.yin_dominance_count = 4;
    });
    EXPECT_TRUE(man.rows.held("9.1"));
    EXPECT_TRUE(man.rows.held("9.1.2"));
}

TEST_F(Leadership, ManagerHousePass) {
    // Loop L1: the Sun always takes part; house V adds 0.1 to B (0.05 to A), X 0.7,
    // IV takes 0.8; house II changes nothing.
    auto sun_at = [&](double longitude) {
        return gain(manager, category_counter_manager, [&](Session& s) {
            even_cusps();
            s.natal_positions[kSun] = longitude;
        });
    };
    const double second = sun_at(45);
    EXPECT_NEAR(sun_at(135) - second, 0.05, 1e-12);
    EXPECT_NEAR(sun_at(285) - second, 0.35, 1e-12);
    EXPECT_NEAR(sun_at(105) - second, -0.4, 1e-12);
    EXPECT_NEAR(sun_at(225) - second, 0, 1e-12);
}

}  // namespace
