// The medicine, psychology and psychic blocks: the significator branches, the
// bounds and paired rows, and what the psychology block gives the rule counter.
#include <string>
#include <vector>

#include "profession/category_scores/category_scores_law_office_medicine.h"
#include "scorer_block_fixture.h"

namespace {

constexpr const char* kLawOfficeMedicine = "category_scores_law_office_medicine";

class LawOfficeMedicine : public ScorerBlock {
protected:
    const notation::Table& medicine = scorer_block(kLawOfficeMedicine, "medicine");
    const notation::Table& psychology = scorer_block(kLawOfficeMedicine, "psychology");
    const notation::Table& psychic = scorer_block(kLawOfficeMedicine, "psychic");

    // What the psychology block adds to the profession rule counter.
    double psychology_gain(const Setup& setup) {
        fresh(setup);
        const double before = s.profession.profession_rule_counter;
        psychology.run(s);
        return s.profession.profession_rule_counter - before;
    }
};

TEST_F(LawOfficeMedicine, MedicineTakesExactlyOneSignificatorBranch) {
    const std::vector<const char*> branches = {"22", "23 (else 22)", "24 (else 23)", "25 (else 24)",
                                               "26 (else 25)", "27 (else 26)", "28 (else 27)"};
    const struct {
        double sig;
        const char* branch;
    } cases[] = {
        // clang-format off
        {0, "23 (else 22)"},       {kSun, "22"},           {kMoon, "23 (else 22)"},    {kMercury, "25 (else 24)"},
        {kVenus, "24 (else 23)"},  {kMars, "26 (else 25)"}, {kJupiter, "28 (else 27)"}, {kSaturn, "27 (else 26)"},
        {kUranus, "28 (else 27)"}, {kNeptune, "28 (else 27)"}, {kPluto, "28 (else 27)"},
        // clang-format on
    };
    for (const auto& c : cases) {
        const auto r = run(medicine, [&](Session& s) { s.profession.profession_significator = c.sig; });
        for (const char* b : branches) EXPECT_EQ(r.rows.held(b), std::string(b) == c.branch) << c.sig << " " << b;
    }
    // Row 28 is the last branch, and its own condition can still fail.
    for (const Setup& fails : std::vector<Setup>{
             [](Session& s) { s.profession.significator_ranks[2] = kMars; },
             [](Session& s) { s.profession.significator_ranks[2] = kSaturn; },
             [](Session& s) { s.profession.significator_ranks[3] = kMars; },
             [](Session& s) { s.profession.lord_of_action = kMars; },
         }) {
        const auto r = run(medicine, [&](Session& s) {
            s.profession.profession_significator = kJupiter;
            fails(s);
        });
        for (const char* b : branches) EXPECT_FALSE(r.rows.held(b)) << b;
    }
}

TEST_F(LawOfficeMedicine, MedicineBoundsAndPairedRows) {
    const double empty = gain(medicine, category_counter_medicine, [](Session&) {});
    const struct {
        const char* name;
        Setup setup;
        double gain;  // beyond the empty chart
    } cases[] = {
        // Row 47: Venus's aphetic status below 64 adds (60 - aph) / 20; the empty chart takes 3.
        {"aph(Venus) 62", [](Session& s) { s.aphetic_status[kVenus] = 62; }, -0.1 - 3},
        {"aph(Venus) 40", [](Session& s) { s.aphetic_status[kVenus] = 40; }, 1 - 3},
        {"aph(Venus) 64", [](Session& s) { s.aphetic_status[kVenus] = 64; }, -3},
        // Rows 62 to 64 by the cross that stands out; an empty one adds nothing.
        {"cardinal", [](Session& s) { s.natal.dominant_cross_code = 1; }, 0.9},
        {"mutable", [](Session& s) { s.natal.dominant_cross_code = 3; }, 0.9},
        {"fixed, Mars below 50", [](Session& s) {
             s.natal.dominant_cross_code = 2;
             s.aphetic_status[kMars] = 49;
         },
         -1},
        {"fire", [](Session& s) { s.natal.dominant_element_code = 1; }, 0.8},
        {"earth", [](Session& s) { s.natal.dominant_element_code = 4; }, 0.8},
        {"air", [](Session& s) { s.natal.dominant_element_code = 3; }, 0},
        // Rows 50 and 51: the four stellia at most 2 add 0.5, above 2 take 0.2.
        {"stellia 2", [](Session& s) { s.natal.stellium_weight_by_sign[2] = 2; }, 0},
        {"stellia 2.5", [](Session& s) { s.natal.stellium_weight_by_sign[7] = 2.5; }, -0.7},
        // Row 11: Jupiter's benefic points above 22, or above 13 with Venus's dignity above 6.
        {"ben(Jupiter) 22", [](Session& s) { s.benefic_points[kJupiter] = 22; }, 0},
        {"ben(Jupiter) 22.5", [](Session& s) { s.benefic_points[kJupiter] = 22.5; }, -2},
        // Rows 16 to 18: the VIII-XII labels, one Latin a making a text that matches neither.
        {"VIII+XII", [](Session& s) { s.profession.house_formula_labels[812] = "VIII+XII"; }, 0.5 + 0.5},
        {"healing formula", [](Session& s) { s.profession.house_formula_labels[812] = "VIII+XII формулa лечения"; }, 1 + 0.5},
        {"Cyrillic а", [](Session& s) { s.profession.house_formula_labels[812] = "VIII+XII формула лечения"; }, 0.5},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(gain(medicine, category_counter_medicine, c.setup) - empty, c.gain, 1e-12) << c.name;

    // Rows 4 to 7 by the planets in houses VI and VIII.
    const struct {
        std::vector<double> in_sixth;
        std::vector<const char*> held;
    } houses[] = {
        {{}, {"6"}},
        {{kSun}, {"7"}},
        {{kSun, kMoon}, {"4"}},
        {{kSun, kMoon, kNorthNode}, {"4", "5"}},
    };
    for (const auto& h : houses) {
        const auto r = run(medicine, [&](Session& s) {
            even_cusps();
            for (int p = 1; p <= 12; ++p) s.natal_positions[p] = 15;
            for (const double p : h.in_sixth) s.natal_positions[static_cast<int>(p)] = 165;
        });
        for (const char* row : {"4", "5", "6", "7"}) {
            bool expected = false;
            for (const char* x : h.held) expected = expected || std::string(x) == row;
            EXPECT_EQ(r.rows.held(row), expected) << h.in_sixth.size() << " row " << row;
        }
    }
}

TEST_F(LawOfficeMedicine, PsychologyRowsAndTheRuleCounter) {
    const double empty = psychology_gain([](Session&) {});
    const double woman = psychology_gain([](Session& s) { s.person_sex = 2; });
    const struct {
        const char* name;
        Setup setup;
        double gain;  // beyond the empty chart of the same sex
        bool is_woman = false;
    } cases[] = {
        // Rows 19 to 22 by the alcocoden.
        {"alc Uranus", [](Session& s) { s.natal.alcocoden_planet = double{kUranus}; }, -2},
        {"alc Neptune", [](Session& s) { s.natal.alcocoden_planet = double{kNeptune}; }, 1},
        {"alc Pluto", [](Session& s) { s.natal.alcocoden_planet = double{kPluto}; }, 2},
        {"alc Saturn", [](Session& s) { s.natal.alcocoden_planet = double{kSaturn}; }, -1},
        // Row 16: 3 for a woman, 1 for anybody else.
        {"sig2 Moon", [](Session& s) { s.profession.significator_ranks[2] = kMoon; }, 1},
        {"sig2 Moon, woman", [](Session& s) {
             s.person_sex = 2;
             s.profession.significator_ranks[2] = kMoon;
         },
         3, true},
        // Row 17 takes karm(Neptune) with its sign and the Moon's dignity without.
        {"karm(Neptune) -7", [](Session& s) { s.karmic_status[kNeptune] = -7; }, -1},
        {"ess(Moon) -7", [](Session& s) { s.natal.essential_dignity_score[kMoon] = -7; }, 1},
        // Row 6: a fourth significator above Uranus.
        {"sig4 Neptune", [](Session& s) { s.profession.significator_ranks[4] = kNeptune; }, 1},
        {"sig4 Uranus", [](Session& s) { s.profession.significator_ranks[4] = kUranus; }, 0},
        // The closing adds a seventh of C.medicine (row 4 drops from 4 on).
        {"medicine 14", [](Session& s) { s.profession.category_counters[category_counter_medicine] = 14; }, 2 + 1},
        {"medicine 4", [](Session& s) { s.profession.category_counters[category_counter_medicine] = 4; }, 4.0 / 7 + 1},
        {"medicine -7", [](Session& s) { s.profession.category_counters[category_counter_medicine] = -7; }, -1},
        // Row 8: the Moon's benefic points below 2.
        {"ben(Moon) 2", [](Session& s) { s.benefic_points[kMoon] = 2; }, 1},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(psychology_gain(c.setup) - (c.is_woman ? woman : empty), c.gain, 1e-12) << c.name;

    // Row 25: the psychiatrist, by a Sun-Mars square strictly between 88 and 92,
    // or a conjunction when earlier stages gave rules points.
    auto psychiatrist = [&](double sun_mars, double rules) {
        run(psychology, [&](Session& s) {
            s.profession.profession_significator = kMars;
            s.profession.significator_ranks[2] = kMercury;
            s.profession.category_counters[category_counter_medicine] = 7.5;
            s.profession.profession_rule_counter = rules;
            sep(s, kSun, kMars, sun_mars);
        });
        return s.report.profession_accumulator.find("Психиатр") != std::string::npos;
    };
    EXPECT_TRUE(psychiatrist(89, 0));
    EXPECT_FALSE(psychiatrist(88, 0));
    EXPECT_FALSE(psychiatrist(92, 0));
    EXPECT_FALSE(psychiatrist(5, 0));
    EXPECT_TRUE(psychiatrist(5, 1));
    EXPECT_FALSE(psychiatrist(9, 1));
    EXPECT_FALSE(psychiatrist(0, 1));
}

TEST_F(LawOfficeMedicine, PsychicRows) {
    const double empty = gain(psychic, category_counter_psychic, [](Session&) {});
    const struct {
        const char* name;
        Setup setup;
        double gain;
    } cases[] = {
        // Row 16 needs a planet above Jupiter in list(II,1).
        {"list(II,1) Saturn", [](Session& s) { s.profession.house_significator_lists[2][1] = kSaturn; }, 1},
        {"list(II,1) Jupiter", [](Session& s) { s.profession.house_significator_lists[2][1] = kJupiter; }, 0},
        {"astrologer 9", [](Session& s) { s.profession.category_counters[category_counter_astrologer] = 9; }, 1},
        // Row 4: Saturn as significator opens 4.1 whatever the rule counter holds.
        {"Saturn, sig2 Sun", [](Session& s) {
             s.profession.profession_significator = kSaturn;
             s.profession.significator_ranks[2] = kSun;
         },
         4},
        {"karm(Neptune) 10, rules 7", [](Session& s) {
             s.karmic_status[kNeptune] = 10;
             s.profession.profession_rule_counter = 7;
             s.profession.significator_ranks[2] = kSun;
         },
         10.0 / 8},
        {"karm(Neptune) 10, rules 7.5", [](Session& s) {
             s.karmic_status[kNeptune] = 10;
             s.profession.profession_rule_counter = 7.5;
             s.profession.significator_ranks[2] = kSun;
         },
         10.0 / 8 + 4},
        {"aph(Neptune) 51", [](Session& s) {
             s.aphetic_status[kNeptune] = 51;
             s.karmic_status[kPluto] = 7;
         },
         1},
        {"aph(Neptune) 50", [](Session& s) {
             s.aphetic_status[kNeptune] = 50;
             s.karmic_status[kPluto] = 7;
         },
         0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(gain(psychic, category_counter_psychic, c.setup) - empty, c.gain, 1e-12) << c.name;
}

}  // namespace
