// The sport, teacher, guard and cook blocks: the bounds, texts and paired rows that
// decide what each adds to its counter.
#include <string>

#include "profession/category_scores/category_scores_sport_teaching.h"
#include "scorer_block_fixture.h"

namespace {

constexpr const char* kSportTeaching = "category_scores_sport_teaching";

class SportTeaching : public ScorerBlock {
protected:
    const notation::Table& sport = scorer_block(kSportTeaching, "sport");
    const notation::Table& teacher = scorer_block(kSportTeaching, "teacher");
    const notation::Table& guard = scorer_block(kSportTeaching, "guard");
    const notation::Table& cook = scorer_block(kSportTeaching, "cook");
};

TEST_F(SportTeaching, GuardRowsAndTheShareEveryChartGets) {
    const struct {
        const char* name;
        Setup setup;
        double gain;
    } cases[] = {
        {"empty chart", [](Session&) {}, 0},
        // Row 11 holds for every chart and adds its shares whatever else holds.
        {"row 11 shares", [](Session& s) {
             s.natal.supporting_sum[kSaturn] = 9;
             s.natal.afflicting_sum[kSaturn] = 24;
             s.natal.cross_mutable_weight = 6;
             s.natal.house_lord_condition_score[12] = -9;
         },
         1 + 2 + 2 + 1},
        {"Jupiter's benefic points at the bound", [](Session& s) { s.benefic_points[kJupiter] = 22; }, 0},
        {"Jupiter's benefic points above it", [](Session& s) { s.benefic_points[kJupiter] = 22.5; }, -3},
        {"the Sun as significator takes rows 1 and 2", [](Session& s) { s.profession.profession_significator = kSun; }, -7},
        {"Venus as significator, row 2 only", [](Session& s) { s.profession.profession_significator = kVenus; }, -2},
        // Row 5: a man's Saturn with the mutable cross above 4.5.
        {"row 5", [](Session& s) {
             s.person_sex = 1;
             s.profession.profession_significator = kSaturn;
             s.natal.odd_harmonic_aspect_count[kSaturn] = 1;
             s.natal.cross_mutable_weight = 4.8;
         },
         8 + 1.6},
        {"row 5 at the mutable bound", [](Session& s) {
             s.person_sex = 1;
             s.profession.profession_significator = kSaturn;
             s.natal.odd_harmonic_aspect_count[kSaturn] = 1;
             s.natal.cross_mutable_weight = 4.5;
         },
         1.5},
        {"row 5 with Jupiter's benefic points at 20", [](Session& s) {
             s.person_sex = 1;
             s.profession.profession_significator = kSaturn;
             s.natal.odd_harmonic_aspect_count[kSaturn] = 1;
             s.natal.cross_mutable_weight = 4.8;
             s.benefic_points[kJupiter] = 20;
         },
         1.6},
        // An unset sex fails rows 5, 6, 8 and 9 alike.
        {"row 5 without the sex set", [](Session& s) {
             s.profession.profession_significator = kSaturn;
             s.natal.odd_harmonic_aspect_count[kSaturn] = 1;
             s.natal.cross_mutable_weight = 4.8;
         },
         1.6},
        {"rows 6 and 9 for a man", [](Session& s) {
             s.person_sex = 1;
             s.profession.profession_significator = kMars;
             s.profession.significator_ranks[2] = kSaturn;
             s.profession.lord_of_action = kMars;
             s.profession_significance[kMars] = 2;
             s.profession_significance[kSaturn] = 1;
         },
         2 + 1.5},
        {"rows 8 and 9 for a man", [](Session& s) {
             s.person_sex = 1;
             s.profession.profession_significator = kMars;
             s.profession.significator_ranks[2] = kMars;
             s.profession.lord_of_action = kMars;
             s.profession_significance[kMars] = 2;
         },
         1 + 1},
        {"rows 6, 8 and 9 without the sex set", [](Session& s) {
             s.profession.profession_significator = kMars;
             s.profession.significator_ranks[2] = kMars;
             s.profession.lord_of_action = kMars;
             s.profession_significance[kMars] = 2;
         },
         0},
    };
    for (const auto& c : cases) EXPECT_NEAR(gain(guard, category_counter_guard, c.setup), c.gain, 1e-12) << c.name;
}

TEST_F(SportTeaching, GuardRowFiveOnItsBounds) {
    // A Saturn significator with the mutable cross above 4.5: a man, or a woman with
    // Mars's and Saturn's benefic points above 13 and 14; Mercury weak.
    auto saturn = [](double sex) {
        return [sex](Session& s) {
            s.person_sex = sex;
            s.profession.profession_significator = kSaturn;
            s.natal.odd_harmonic_aspect_count[kSaturn] = 1;
            s.natal.cross_mutable_weight = 4.55;
            s.benefic_points[kMars] = 13.5;
            s.benefic_points[kSaturn] = 14.5;
            s.profession_significance[kMercury] = 1;
            s.natal.essential_dignity_score[kMercury] = 8.5;
        };
    };
    const struct {
        const char* name;
        double sex;
        Setup change;
        bool held;
    } cases[] = {
        {"man", 1, [](Session&) {}, true},
        {"woman", 2, [](Session&) {}, true},
        {"woman, Mars's points 13", 2, [](Session& s) { s.benefic_points[kMars] = 13; }, false},
        {"woman, Saturn's points 14", 2, [](Session& s) { s.benefic_points[kSaturn] = 14; }, false},
        {"man, prof(Mercury) 1.1", 1, [](Session& s) { s.profession_significance[kMercury] = 1.1; }, false},
        {"man, ess(Mercury) 9", 1, [](Session& s) { s.natal.essential_dignity_score[kMercury] = 9; }, false},
        {"man, odd equal to even", 1, [](Session& s) { s.natal.even_harmonic_aspect_count[kSaturn] = 1; }, false},
        {"man, Jupiter's points 19.9", 1, [](Session& s) { s.benefic_points[kJupiter] = 19.9; }, true},
    };
    for (const auto& c : cases) {
        const auto r = run(guard, [&](Session& s) {
            saturn(c.sex)(s);
            c.change(s);
        });
        EXPECT_EQ(r.rows.held("5"), c.held) << c.name;
    }
}

TEST_F(SportTeaching, CookGateAndItsPairedRows) {
    // A man who meets neither male alternative of row 1 leaves C.cook as it was.
    auto strong_moon = [](Session& s) {
        s.benefic_points[kMoon] = 6;
        s.natal.cross_cardinal_weight = 1;
    };
    EXPECT_DOUBLE_EQ(gain(cook, category_counter_cook, [&](Session& s) {
                         s.person_sex = 1;
                         strong_moon(s);
                     }),
                     0);

    const double woman = gain(cook, category_counter_cook, [](Session& s) { s.person_sex = 2; });
    const struct {
        const char* name;
        Setup setup;
        double gain;  // beyond the woman's empty chart
    } cases[] = {
        {"row 1.1", [](Session& s) { s.benefic_points[kMoon] = 5.5; }, 1},
        {"row 1.1 at its bound", [](Session& s) { s.benefic_points[kMoon] = 5; }, 0},
        // Rows 1.16 and 1.17: +0.6 or -1; the empty chart takes -1.
        {"odd aspects of Mars", [](Session& s) { s.natal.odd_harmonic_aspect_count[kMars] = 1; }, 1.6},
        {"odd equal to even", [](Session& s) {
             s.natal.odd_harmonic_aspect_count[kMars] = 3;
             s.natal.even_harmonic_aspect_count[kMars] = 3;
         },
         0},
        {"odd aspects of Mars 6, even 7", [](Session& s) {
             s.natal.odd_harmonic_aspect_count[kMars] = 6;
             s.natal.even_harmonic_aspect_count[kMars] = 7;
         },
         0},
        {"odd aspects of Mars 6.5, even 7", [](Session& s) {
             s.natal.odd_harmonic_aspect_count[kMars] = 6.5;
             s.natal.even_harmonic_aspect_count[kMars] = 7;
         },
         1.6},
        // Rows 1.22 and 1.23: equal crosses give +1 (the empty chart), cardinal above mutable -1.
        {"cardinal above mutable", [](Session& s) {
             s.natal.cross_cardinal_weight = 3;
             s.natal.cross_mutable_weight = 2.9;
         },
         -2},
        {"cardinal equal to mutable", [](Session& s) {
             s.natal.cross_cardinal_weight = 3;
             s.natal.cross_mutable_weight = 3;
         },
         0},
        // Row 1.13: the Venus-Saturn conjunction, 112..127 and above 172.
        {"Venus-Saturn 172.5", [](Session& s) { sep(s, kVenus, kSaturn, 172.5); }, 1},
        {"Venus-Saturn 172", [](Session& s) { sep(s, kVenus, kSaturn, 172); }, 0},
        {"Venus-Saturn 126.9", [](Session& s) { sep(s, kVenus, kSaturn, 126.9); }, 1},
        {"Venus-Saturn 127", [](Session& s) { sep(s, kVenus, kSaturn, 127); }, 0},
        {"Venus-Saturn 112", [](Session& s) { sep(s, kVenus, kSaturn, 112); }, 0},
        {"Venus-Saturn 7.9, aspect, same degree", [](Session& s) {
             sep(s, kVenus, kSaturn, 7.9);
             s.natal.aspect_found_matrix[point_pair_cell(kVenus, kSaturn)] = 1;
             s.natal.same_degree_matrix[point_pair_cell(kVenus, kSaturn)] = 1;
         },
         2},
        {"Moon in sign 8", [](Session& s) { s.natal.sign_of_point[kMoon] = 8; }, -3},
        {"Moon in sign 7", [](Session& s) { s.natal.sign_of_point[kMoon] = 7; }, 0.5},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(gain(cook, category_counter_cook, [&](Session& s) {
                        s.person_sex = 2;
                        c.setup(s);
                    }) - woman,
                    c.gain, 1e-12)
            << c.name;
}

TEST_F(SportTeaching, SportLabelsBoundsAndPairedRows) {
    const double empty = gain(sport, category_counter_sport, [](Session&) {});
    const struct {
        const char* name;
        Setup setup;
        double gain;  // beyond the empty chart
    } cases[] = {
        // The full label carries a Latin T; the plain label gives row 4 alone.
        {"full label", [](Session& s) { s.profession.house_formula_labels[129] = "I&II&IX Tалант спортсмена"; }, 2},
        {"plain label", [](Session& s) { s.profession.house_formula_labels[129] = "I&II&IX"; }, 0.4},
        {"Cyrillic т", [](Session& s) { s.profession.house_formula_labels[129] = "I&II&IX талант спортсмена"; }, 0},
        // Rows 18 and 19: prof(Mars) in full unless Mars is the significator.
        {"prof(Mars) without Mars as significator", [](Session& s) { s.profession_significance[kMars] = 0.7; }, 0.7},
        // Rows 50 and 51: the empty chart takes +0.5, a peregrine Mars -1.
        {"peregrine Mars", [](Session& s) { s.natal.peregrine_flags[kMars] = double{kMars}; }, -1.5},
        {"retrograde Mars", [](Session& s) { s.natal.retrograde_flags[kMars] = true; }, -1},
        {"combust Mars", [](Session& s) { s.vedic.combust_flags[kMars] = "combust"; }, -1},
        // Row 53: an astrologer above 8.3 while C.sport is below 1.
        {"astrologer 8.4", [](Session& s) { s.profession.category_counters[category_counter_astrologer] = 8.4; }, -3},
        {"astrologer 8.3", [](Session& s) { s.profession.category_counters[category_counter_astrologer] = 8.3; }, 0},
        {"astrologer 8.4 with C.sport at 1", [](Session& s) {
             s.profession.category_counters[category_counter_astrologer] = 8.4;
             s.profession.category_counters[category_counter_sport] = 1;
         },
         0},
        // Row 12: trade and business both above 12 (business above 11 also takes row 53).
        {"trade and business 12.5", [](Session& s) {
             s.profession.category_counters[category_counter_trade] = 12.5;
             s.profession.category_counters[category_counter_business] = 12.5;
         },
         -2 - 3},
        {"trade 12.5, business 12", [](Session& s) {
             s.profession.category_counters[category_counter_trade] = 12.5;
             s.profession.category_counters[category_counter_business] = 12;
         },
         -3},
        {"medicine 12.5", [](Session& s) { s.profession.category_counters[category_counter_medicine] = 12.5; }, -3},
        {"medicine 12", [](Session& s) { s.profession.category_counters[category_counter_medicine] = 12; }, 0},
        // Row 36 needs a stored separation for its conjunction, row 37 does not.
        {"Sun-Mars 7.5", [](Session& s) { sep(s, kSun, kMars, 7.5); }, 1},
        {"Sun-Mars 8", [](Session& s) { sep(s, kSun, kMars, 8); }, 0},
        {"Sun-Mars 97.9", [](Session& s) { sep(s, kSun, kMars, 97.9); }, 1},
        {"Sun-Mars 98", [](Session& s) { sep(s, kSun, kMars, 98); }, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(gain(sport, category_counter_sport, c.setup) - empty, c.gain, 1e-12) << c.name;

    // With Mars as significator row 19 adds half of prof(Saturn) and prof(Mars) is not added.
    auto mars_significator = [&](double prof_mars, double prof_saturn) {
        return gain(sport, category_counter_sport, [&](Session& s) {
            s.profession.profession_significator = kMars;
            s.profession_significance[kMars] = prof_mars;
            s.profession_significance[kSaturn] = prof_saturn;
        });
    };
    EXPECT_NEAR(mars_significator(0.7, 0) - mars_significator(0, 0), 0, 1e-12);
    EXPECT_NEAR(mars_significator(0, 0.6) - mars_significator(0, 0), 0.3, 1e-12);

    // Row 37 holds on an empty Mars-Jupiter separation when Mars has more odd aspects.
    const auto run37 = run(sport, [](Session& s) { s.natal.odd_harmonic_aspect_count[kMars] = 1; });
    EXPECT_TRUE(run37.rows.held("37"));
    EXPECT_FALSE(run37.rows.held("36"));
    EXPECT_FALSE(run37.rows.held("38"));
}

TEST_F(SportTeaching, SportHousesOfTheKeyPlanets) {
    // Loop L1: Venus as significator in house X adds 1 to B (0.5 to A), in IX takes
    // 1 away, in VII changes nothing.
    auto venus_at = [&](double longitude) {
        return gain(sport, category_counter_sport, [&](Session& s) {
            even_cusps();
            s.profession.profession_significator = kVenus;
            s.natal_positions[kVenus] = longitude;
        });
    };
    const double seventh = venus_at(195);
    EXPECT_NEAR(venus_at(285) - seventh, 0.5, 1e-12);
    EXPECT_NEAR(venus_at(255) - seventh, -0.5, 1e-12);
    EXPECT_NEAR(venus_at(15) - seventh, 0.5, 1e-12);
    EXPECT_NEAR(venus_at(165) - seventh, 0, 1e-12);
}

TEST_F(SportTeaching, TeacherRows) {
    const double empty = gain(teacher, category_counter_teacher, [](Session&) {});
    const struct {
        const char* name;
        Setup setup;
        double gain;  // beyond the empty chart
    } cases[] = {
        // Row 10: the exact text, or any label with prof(Jupiter) above 2.
        {"teacher's label", [](Session& s) { s.profession.house_formula_labels[357] = "III+V&VII Талант преподавателя."; }, 1.5},
        {"plain label, prof(Jupiter) 2", [](Session& s) {
             s.profession.house_formula_labels[357] = "III+V&VII";
             s.profession_significance[kJupiter] = 2;
         },
         0},
        {"plain label, prof(Jupiter) 2.1", [](Session& s) {
             s.profession.house_formula_labels[357] = "III+V&VII";
             s.profession_significance[kJupiter] = 2.1;
         },
         1.5},
        // Rows 25 and 26: Mercury as lord of action, +1 for a woman, else +0.5; above Mercury -0.5.
        // (A woman's chart with empty stellia also takes row 37's 0.9.)
        {"act Mercury, woman", [](Session& s) {
             s.profession.lord_of_action = kMercury;
             s.person_sex = 2;
         },
         1 + 0.9},
        {"act Mercury, sex unset", [](Session& s) { s.profession.lord_of_action = kMercury; }, 0.5},
        {"act Venus", [](Session& s) { s.profession.lord_of_action = kVenus; }, -0.5},
        // Rows 27 and 28: the empty sig2 counts below 3, Uranus and above count as 27.
        {"sig2 Mercury", [](Session& s) { s.profession.significator_ranks[2] = kMercury; }, 1},
        {"sig2 Moon", [](Session& s) { s.profession.significator_ranks[2] = kMoon; }, 0},
        {"sig2 Saturn", [](Session& s) { s.profession.significator_ranks[2] = kSaturn; }, 1},
        {"sig2 Uranus", [](Session& s) { s.profession.significator_ranks[2] = kUranus; }, 1 - 2},
        // Rows 33 to 35: air as the element and mutable as the cross that stand out.
        {"air 4.3", [](Session& s) { s.natal.element_air_weight = 4.3; }, 0},
        {"air 7", [](Session& s) { s.natal.element_air_weight = 7; }, 1},
        {"mutable cross", [](Session& s) {
             s.natal.dominant_cross_code = 3;
             s.natal.cross_mutable_weight = 6;
         },
         2},
        {"air element", [](Session& s) { s.natal.dominant_element_code = 3; }, 1},
        // Rows 57 to 60 by the III-X and III-IX contacts (the empty chart has -2.1).
        {"contacts 5, 5", [](Session& s) {
             s.profession.house_pair_contacts[310] = 5;
             s.profession.house_pair_contacts[309] = 5;
         },
         1.2 + 2.1},
        {"contacts 2, 1", [](Session& s) {
             s.profession.house_pair_contacts[310] = 2;
             s.profession.house_pair_contacts[309] = 1;
         },
         -1.1 + 2.1},
        {"contacts 3, 1", [](Session& s) {
             s.profession.house_pair_contacts[310] = 3;
             s.profession.house_pair_contacts[309] = 1;
         },
         -0.2 + 2.1},
        {"contacts 0, 2", [](Session& s) { s.profession.house_pair_contacts[309] = 2; }, -0.2 + 2.1},
        {"contacts 0, 3", [](Session& s) { s.profession.house_pair_contacts[309] = 3; }, 0.8 + 2.1},
        {"contacts 0, 4", [](Session& s) { s.profession.house_pair_contacts[309] = 4; }, 0.8 + 2.1},
        // Row 56: a Neptune alcocoden escapes the penalty from C.musician 1.5 on.
        {"alc Neptune, musician 1.4", [](Session& s) {
             s.natal.alcocoden_planet = double{kNeptune};
             s.profession.category_counters[category_counter_musician] = 1.4;
         },
         -1},
        {"alc Neptune, musician 1.5", [](Session& s) {
             s.natal.alcocoden_planet = double{kNeptune};
             s.profession.category_counters[category_counter_musician] = 1.5;
         },
         0},
        // Rows 51 and 52: the upper hemisphere above the lower.
        {"upper hemisphere", [](Session& s) { s.natal.hemisphere_weight_180_360 = 1; }, 0.9},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(gain(teacher, category_counter_teacher, c.setup) - empty, c.gain, 1e-12) << c.name;
}

TEST_F(SportTeaching, TeacherHousesAndJupiterAcrossZeroAries) {
    // Loop L2: Mercury in house VI meets both rows, -1.1 + 0.7, so A loses 0.2; in
    // IX only L2.2 (+0.35); in V only when the classical ruler of V is "DOB".
    auto mercury_at = [&](double longitude, const char* fifth_ruler_state) {
        return gain(teacher, category_counter_teacher, [&](Session& s) {
            even_cusps();
            s.natal_positions[kMercury] = longitude;
            s.natal.natal_cusp_classic_ruler[5] = kJupiter;
            s.planet_state[kJupiter] = fifth_ruler_state;
        });
    };
    const double eighth = mercury_at(225, "DOB");
    EXPECT_NEAR(mercury_at(165, "DOB") - eighth, -0.2, 1e-12);
    EXPECT_NEAR(mercury_at(255, "DOB") - eighth, 0.35, 1e-12);
    EXPECT_NEAR(mercury_at(345, "DOB") - eighth, -0.55, 1e-12);
    EXPECT_NEAR(mercury_at(135, "DOB") - eighth, 0.35, 1e-12);
    EXPECT_NEAR(mercury_at(135, "POR") - eighth, 0, 1e-12);

    // Row 32: Jupiter from 5 degrees before cusp II up to cusp III, on the forward
    // arc, so also in a house II that spans 0 Aries.
    const struct {
        double jupiter, act;
        bool held;
    } cases[] = {{5, 0, true}, {347, 0, true}, {344, 0, false}, {25, 0, false}, {5, kMars, false}};
    for (const auto& c : cases) {
        const auto r = run(teacher, [&](Session& s) {
            s.natal_cusps[2] = 350;
            s.natal_cusps[3] = 20;
            s.natal_positions[kJupiter] = c.jupiter;
            s.profession.lord_of_action = c.act;
        });
        EXPECT_EQ(r.rows.held("32"), c.held) << c.jupiter << " " << c.act;
    }
}

}  // namespace
