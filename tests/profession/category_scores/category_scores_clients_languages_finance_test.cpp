// The intellectual, scientist, banker, mathematician, chemist and services blocks:
// the bounds, windows, paired rows and house passes that decide their points.
#include <string>
#include <vector>

#include "profession/category_scores/category_scores_clients_languages_finance.h"
#include "scorer_block_fixture.h"

namespace {

constexpr const char* kClientsLanguagesFinance = "category_scores_clients_languages_finance";

class ClientsLanguagesFinance : public ScorerBlock {
protected:
    const notation::Table& intellectual = scorer_block(kClientsLanguagesFinance, "intellectual");
    const notation::Table& scientist = scorer_block(kClientsLanguagesFinance, "scientist");
    const notation::Table& banker = scorer_block(kClientsLanguagesFinance, "banker");
    const notation::Table& mathematician = scorer_block(kClientsLanguagesFinance, "mathematician");
    const notation::Table& chemist = scorer_block(kClientsLanguagesFinance, "chemist");
    const notation::Table& services = scorer_block(kClientsLanguagesFinance, "services");

    struct Case {
        const char* name;
        Setup setup;
        double gain;  // beyond the empty chart
    };
    void expect_gains(const notation::Table& block, CategoryCounter c, const std::vector<Case>& cases) {
        const double empty = gain(block, c, [](Session&) {});
        for (const auto& k : cases) EXPECT_NEAR(gain(block, c, k.setup) - empty, k.gain, 1e-12) << k.name;
    }
};

TEST_F(ClientsLanguagesFinance, BankerRows) {
    // clang-format off
    expect_gains(banker, category_counter_banker, {
        // Row 6: Jupiter's moisture above 3 costs a third of it.
        {"moist(Jupiter) 3", [](Session& s) { s.profession.planet_qualities[kJupiter][kMoisture] = 3; }, 0},
        {"moist(Jupiter) 3.6", [](Session& s) { s.profession.planet_qualities[kJupiter][kMoisture] = 3.6; }, -1.2},
        // Rows 18 to 20: earth as the element that stands out takes a third of the
        // earth weight, any other a quarter; cardinal as the cross adds 1.
        {"earth, standing out", [](Session& s) {
             s.natal.dominant_element_code = 4;
             s.natal.element_earth_weight = 6;
         }, 2},
        {"earth, not standing out", [](Session& s) { s.natal.element_earth_weight = 6; }, 1.5},
        {"cardinal cross", [](Session& s) { s.natal.dominant_cross_code = 1; }, 1},
        {"fixed cross", [](Session& s) { s.natal.dominant_cross_code = 2; }, 0},
        {"label[281]", [](Session& s) { s.profession.house_formula_labels[281] = "II+VIII&X"; }, 2},
        {"stellia 5", [](Session& s) { s.natal.stellium_weight_by_sign[2] = 5; }, 0},
        {"stellia 5.5", [](Session& s) { s.natal.stellium_weight_by_sign[10] = 5.5; }, 0.5},
        // Row 7's penalty goes with Jupiter as significator, Mars or Jupiter as the
        // second, Jupiter as the third; row 12 adds 6 for a man.
        {"Jupiter as significator", [](Session& s) { s.profession.profession_significator = kJupiter; }, 2},
        {"sig2 Mars", [](Session& s) { s.profession.significator_ranks[2] = kMars; }, 2},
        {"sig2 Jupiter", [](Session& s) { s.profession.significator_ranks[2] = kJupiter; }, 2},
        {"sig3 Jupiter", [](Session& s) { s.profession.significator_ranks[3] = kJupiter; }, 2},
        {"sig3 Saturn", [](Session& s) { s.profession.significator_ranks[3] = kSaturn; }, 0},
        // Row 17's shares, all of them dropped for a Neptune alcocoden (row 23 then costs 1).
        {"row 17 shares", [](Session& s) {
             s.natal.house_lord_condition_score[2] = -9;
             s.benefic_points[kJupiter] = 12;
             s.natal.supporting_sum[kJupiter] = 9;
         }, 3},
        {"row 17 shares, alc Neptune", [](Session& s) {
             s.natal.house_lord_condition_score[2] = -9;
             s.benefic_points[kJupiter] = 12;
             s.natal.supporting_sum[kJupiter] = 9;
             s.natal.alcocoden_planet = double{kNeptune};
         }, -1},
        {"row 12", [](Session& s) {
             s.person_sex = 1;
             s.profession.profession_significator = kJupiter;
             s.natal.odd_harmonic_aspect_count[kJupiter] = 1;
         }, 2 + 6},
        {"row 12 with a spiritual leader at 1", [](Session& s) {
             s.person_sex = 1;
             s.profession.profession_significator = kJupiter;
             s.natal.odd_harmonic_aspect_count[kJupiter] = 1;
             s.profession.category_counters[category_counter_spiritual_leader] = 1;
         }, 2},
    });
    // clang-format on
}

TEST_F(ClientsLanguagesFinance, BankerJupiterInHouseTwoAcrossZeroAries) {
    // Row 16 takes house II on the arc forward from its cusp, so a house II that
    // spans 0 Aries holds Jupiter at 5 degrees too.
    const struct {
        double cusp2, cusp3, jupiter, odd;
        bool held;
    } cases[] = {
        // clang-format off
        {350, 20, 5, 7, true},  {350, 20, 355, 7, true}, {350, 20, 25, 7, false},
        {30, 60, 45, 7, true},  {30, 60, 75, 7, false},  {350, 20, 5, 6, false},
    };
    // clang-format on
    for (const auto& c : cases) {
        const auto r = run(banker, [&](Session& s) {
            s.natal_cusps[2] = c.cusp2;
            s.natal_cusps[3] = c.cusp3;
            s.natal_positions[kJupiter] = c.jupiter;
            s.natal.odd_harmonic_aspect_count[kJupiter] = c.odd;
        });
        EXPECT_EQ(r.rows.held("16"), c.held) << c.cusp2 << " " << c.jupiter << " " << c.odd;
    }
}

TEST_F(ClientsLanguagesFinance, BankerSaturnAndJupiterSignificators) {
    // Rows 10, 12, 13 and 14 on their bounds: each case sets one input at or just
    // past a bound the row turns on.
    auto saturn = [](Session& s) { s.profession.profession_significator = kSaturn; };
    auto saturn_man = [](Session& s) {
        s.person_sex = 1;
        s.profession.profession_significator = kSaturn;
        s.profession.significator_ranks[2] = kMars;
    };
    auto strong_jupiter = [](Session& s) {
        s.profession_significance[kJupiter] = 1.3;
        s.natal.essential_dignity_score[kJupiter] = 21;
        s.aphetic_status[kJupiter] = 66;
        s.benefic_points[kJupiter] = 16;
    };
    // clang-format off
    expect_rows(banker, {
        {"Saturn's dignity and points", [&](Session& s) {
             saturn(s);
             s.natal.essential_dignity_score[kSaturn] = 4.5;
             s.benefic_points[kSaturn] = 3.5;
         }, "10", true},
        {"Saturn's dignity 4", [&](Session& s) {
             saturn(s);
             s.natal.essential_dignity_score[kSaturn] = 4;
             s.benefic_points[kSaturn] = 3.5;
         }, "10", false},
        {"Saturn's points 3", [&](Session& s) {
             saturn(s);
             s.natal.essential_dignity_score[kSaturn] = 4.5;
             s.benefic_points[kSaturn] = 3;
         }, "10", false},
        {"Saturn's odd aspects", [&](Session& s) {
             saturn(s);
             s.natal.odd_harmonic_aspect_count[kSaturn] = 1;
         }, "10", true},
        {"Saturn's odd aspects, alc Neptune", [&](Session& s) {
             saturn(s);
             s.natal.odd_harmonic_aspect_count[kSaturn] = 1;
             s.natal.alcocoden_planet = double{kNeptune};
         }, "10", false},
        // Row 12: a man's Jupiter, unless the almuten of IX is the Sun or Neptune is lord.
        {"Jupiter, almuten of IX the Sun", [](Session& s) {
             s.person_sex = 1;
             s.profession.profession_significator = kJupiter;
             s.natal.odd_harmonic_aspect_count[kJupiter] = 1;
             s.natal.house_almuten[9] = kSun;
         }, "12", false},
        {"Jupiter, almuten of IX the Moon", [](Session& s) {
             s.person_sex = 1;
             s.profession.profession_significator = kJupiter;
             s.natal.odd_harmonic_aspect_count[kJupiter] = 1;
             s.natal.house_almuten[9] = kMoon;
         }, "12", true},
        {"Jupiter, odd equal to even", [](Session& s) {
             s.person_sex = 1;
             s.profession.profession_significator = kJupiter;
             s.natal.odd_harmonic_aspect_count[kJupiter] = 1;
             s.natal.even_harmonic_aspect_count[kJupiter] = 1;
         }, "12", false},
        {"Jupiter, lord Neptune", [](Session& s) {
             s.person_sex = 1;
             s.profession.profession_significator = kJupiter;
             s.natal.odd_harmonic_aspect_count[kJupiter] = 1;
             s.natal.birth_lord_planet = double{kNeptune};
         }, "12", false},
        // Row 13: a man's Saturn with Mars second.
        {"Mars and Jupiter after Saturn", [&](Session& s) {
             saturn_man(s);
             s.profession.significator_ranks[3] = kJupiter;
         }, "13", true},
        {"Mars and Saturn's odd aspects", [&](Session& s) {
             saturn_man(s);
             s.natal.odd_harmonic_aspect_count[kSaturn] = 1;
         }, "13", true},
        {"Mars and Saturn's odd aspects, alc Neptune", [&](Session& s) {
             saturn_man(s);
             s.natal.odd_harmonic_aspect_count[kSaturn] = 1;
             s.natal.alcocoden_planet = double{kNeptune};
         }, "13", false},
        {"a strong Jupiter", [&](Session& s) {
             saturn_man(s);
             strong_jupiter(s);
         }, "13", true},
        {"prof(Jupiter) 1.2", [&](Session& s) {
             saturn_man(s);
             strong_jupiter(s);
             s.profession_significance[kJupiter] = 1.2;
         }, "13", false},
        {"ess(Jupiter) 20", [&](Session& s) {
             saturn_man(s);
             strong_jupiter(s);
             s.natal.essential_dignity_score[kJupiter] = 20;
         }, "13", false},
        {"aph(Jupiter) 65", [&](Session& s) {
             saturn_man(s);
             strong_jupiter(s);
             s.aphetic_status[kJupiter] = 65;
         }, "13", false},
        {"ben(Jupiter) 15", [&](Session& s) {
             saturn_man(s);
             strong_jupiter(s);
             s.benefic_points[kJupiter] = 15;
         }, "13", false},
        {"Jupiter second", [](Session& s) {
             s.person_sex = 1;
             s.profession.profession_significator = kSaturn;
             s.profession.significator_ranks[2] = kJupiter;
         }, "13", true},
        {"Saturn without Mars or Jupiter", [&](Session& s) {
             saturn(s);
             s.person_sex = 1;
             s.profession.significator_ranks[2] = kSun;
             s.natal.odd_harmonic_aspect_count[kSaturn] = 1;
         }, "13", false},
        // Row 14: the Moon third with more even aspects, Uranus or Neptune second.
        {"Moon third, even equal to odd", [](Session& s) {
             s.profession.significator_ranks[3] = kMoon;
             s.natal.even_harmonic_aspect_count[kMoon] = 1;
             s.natal.odd_harmonic_aspect_count[kMoon] = 1;
         }, "14", false},
        {"Moon third, more even", [](Session& s) {
             s.profession.significator_ranks[3] = kMoon;
             s.natal.even_harmonic_aspect_count[kMoon] = 2;
             s.natal.odd_harmonic_aspect_count[kMoon] = 1;
         }, "14", true},
        {"Uranus second", [](Session& s) { s.profession.significator_ranks[2] = kUranus; }, "14", true},
        {"Saturn second", [](Session& s) { s.profession.significator_ranks[2] = kSaturn; }, "14", false},
    });
    // clang-format on
}

TEST_F(ClientsLanguagesFinance, ScientistContactsWindowsAndRowTen) {
    // Exactly two of rows 38 to 41 hold on every chart.
    const struct {
        double ninth, tenth;
        std::vector<const char*> held;
    } contacts[] = {
        // clang-format off
        {2, 2, {"38", "40"}}, {3, 2, {"39", "40"}}, {3, 3, {"39", "41"}}, {0, 3, {"38", "41"}},
    };
    // clang-format on
    for (const auto& c : contacts) {
        const auto r = run(scientist, [&](Session& s) {
            s.profession.house_pair_contacts[309] = c.ninth;
            s.profession.house_pair_contacts[310] = c.tenth;
        });
        for (const char* row : {"38", "39", "40", "41"}) {
            const bool expected = std::find_if(c.held.begin(), c.held.end(),
                                               [&](const char* h) { return std::string(h) == row; }) != c.held.end();
            EXPECT_EQ(r.rows.held(row), expected) << c.ninth << " " << c.tenth << " row " << row;
        }
    }

    // Rows 34 and 35: strict windows; the opposition from above 175 and above 172.
    const struct {
        int p, q;
        double degrees;
        const char* row;
        bool held;
    } windows[] = {
        // clang-format off
        {kMercury, kSaturn, 175, "34", false}, {kMercury, kSaturn, 175.1, "34", true},
        {kMercury, kSaturn, 6.9, "34", true},  {kMercury, kSaturn, 7, "34", false},
        {kMercury, kSaturn, 83, "34", false},  {kMercury, kSaturn, 96.9, "34", true},
        {kMercury, kUranus, 172, "35", false}, {kMercury, kUranus, 172.1, "35", true},
        {kMercury, kUranus, 113, "35", false}, {kMercury, kUranus, 126.9, "35", true},
    };
    // clang-format on
    for (const auto& w : windows)
        EXPECT_EQ(run(scientist, [&](Session& s) { sep(s, w.p, w.q, w.degrees); }).rows.held(w.row), w.held)
            << w.row << " " << w.degrees;

    // Row 10 and its else: neither Mercury above Saturn takes -1; either holds row 10.
    const auto neither = run(scientist, [](Session& s) { s.aphetic_status[kSaturn] = 50; });
    EXPECT_TRUE(neither.rows.held("(else 10)"));
    const auto by_dignity = run(scientist, [](Session& s) { s.natal.essential_dignity_score[kMercury] = 1; });
    EXPECT_TRUE(by_dignity.rows.held("10"));
    EXPECT_FALSE(by_dignity.rows.held("(else 10)"));

    // The closing formula takes a ninth of C.intellectual.
    const double empty = gain(scientist, category_counter_scientist, [](Session&) {});
    EXPECT_NEAR(gain(scientist, category_counter_scientist,
                     [](Session& s) { s.profession.category_counters[category_counter_intellectual] = 9; }) -
                    empty,
                1, 1e-12);
}

TEST_F(ClientsLanguagesFinance, ScientistCountsAPlanetOncePerPass) {
    // Row 42: Mercury always takes part; in house X it adds 0.9 to B (0.45 to the
    // counter) however many of the row's reasons name it, in house V it takes 1.1.
    auto mercury_at = [&](double longitude, bool many_reasons) {
        return gain(scientist, category_counter_scientist, [&](Session& s) {
            even_cusps();
            s.natal_positions[kMercury] = longitude;
            if (many_reasons) {
                s.profession.house_significator_lists[3][1] = kMercury;
                s.profession.house_significator_lists[3][2] = kMercury;
                s.natal.natal_cusp_classic_ruler[3] = kMercury;
                s.natal.natal_cusp_ruler[10] = kMercury;
            }
        });
    };
    for (const bool many : {false, true}) {
        const double seventh = mercury_at(195, many);
        EXPECT_NEAR(mercury_at(285, many) - seventh, 0.45, 1e-12) << many;
        EXPECT_NEAR(mercury_at(135, many) - seventh, -0.55, 1e-12) << many;
        EXPECT_NEAR(mercury_at(45, many) - seventh, 0, 1e-12) << many;  // house II
    }
    // Venus takes part only through a reason, an empty list slot naming nobody.
    auto venus_at = [&](double longitude, double slot) {
        return gain(scientist, category_counter_scientist, [&](Session& s) {
            even_cusps();
            s.natal_positions[kVenus] = longitude;
            s.profession.house_significator_lists[3][4] = slot;
        });
    };
    EXPECT_NEAR(venus_at(285, 0) - venus_at(195, 0), 0, 1e-12);
    EXPECT_NEAR(venus_at(285, kVenus) - venus_at(195, kVenus), 0.45, 1e-12);
}

TEST_F(ClientsLanguagesFinance, IntellectualBounds) {
    // clang-format off
    expect_gains(intellectual, category_counter_intellectual, {
        // The whole C.technical on top of A.
        {"technical 5", [](Session& s) { s.profession.category_counters[category_counter_technical] = 5; }, 5},
        // Rows 52 and 53: Mercury's dignity by 7 below 9, by 20 from 9 on.
        {"ess(Mercury) 9", [](Session& s) { s.natal.essential_dignity_score[kMercury] = 9; }, 0.45},
        {"ess(Mercury) -9", [](Session& s) { s.natal.essential_dignity_score[kMercury] = -9; }, 0.45},
        {"ess(Mercury) 8.4", [](Session& s) { s.natal.essential_dignity_score[kMercury] = 8.4; }, 1.2},
        // Rows 57 and 58: air above 4 adds an eighth, at 4 row 58 keeps its -1.
        {"air 4", [](Session& s) { s.natal.element_air_weight = 4; }, 0},
        {"air 4.8", [](Session& s) { s.natal.element_air_weight = 4.8; }, 0.6 + 1},
        {"air element", [](Session& s) { s.natal.dominant_element_code = 3; }, 1},
    });
    // clang-format on

    // Row 35 for a man with Mars as significator: prof(Mercury) 2 takes 35.1,
    // 1.99 with odd aspects takes 35.2.
    auto mars_man = [&](double prof_mercury) {
        return run(intellectual, [&](Session& s) {
            s.person_sex = 1;
            s.profession.profession_significator = kMars;
            s.profession_significance[kMercury] = prof_mercury;
            s.natal.odd_harmonic_aspect_count[kMercury] = 1;
        });
    };
    const auto two = mars_man(2), below = mars_man(1.99);
    EXPECT_TRUE(two.rows.held("35.1"));
    EXPECT_FALSE(two.rows.held("35.2"));
    EXPECT_FALSE(below.rows.held("35.1"));
    EXPECT_TRUE(below.rows.held("35.2"));

    // Row 49's windows: the conjunction below 10, the opposition above 172.
    const struct {
        double degrees;
        bool held;
    } windows[] = {{172, false}, {172.1, true}, {9.9, true}, {10, false}, {0, false}, {67.9, true}, {68, false}};
    for (const auto& w : windows)
        EXPECT_EQ(run(intellectual, [&](Session& s) { sep(s, kSun, kMars, w.degrees); }).rows.held("49"), w.held)
            << w.degrees;
}

TEST_F(ClientsLanguagesFinance, MathematicianRows) {
    // clang-format off
    expect_gains(mathematician, category_counter_mathematician, {
        // The close Saturn-Uranus contact scores once: in row 23.3 with the
        // Mercury-Saturn conjunction, else in row 24.
        {"Saturn-Uranus with Mercury-Saturn", [](Session& s) {
             sep(s, kSaturn, kUranus, 3);
             sep(s, kMercury, kSaturn, 3);
         }, 2},
        {"Saturn-Uranus alone", [](Session& s) { sep(s, kSaturn, kUranus, 3); }, 0.5},
        {"Saturn-Uranus 5", [](Session& s) { sep(s, kSaturn, kUranus, 5); }, 0},
        {"Mercury-Saturn 7", [](Session& s) { sep(s, kMercury, kSaturn, 7); }, 0},
        // Rows 25 to 28 by the element and the cross that stand out.
        {"air", [](Session& s) { s.natal.dominant_element_code = 3; }, 0.5},
        {"earth", [](Session& s) { s.natal.dominant_element_code = 4; }, 0.5},
        {"fire", [](Session& s) { s.natal.dominant_element_code = 1; }, -1},
        {"water", [](Session& s) { s.natal.dominant_element_code = 2; }, 0},
        {"cardinal", [](Session& s) { s.natal.dominant_cross_code = 1; }, -1},
        {"fixed", [](Session& s) { s.natal.dominant_cross_code = 2; }, 0.6},
        // Rows 14 and 19: a sign above 1 rewarded, an empty sign rewarded.
        {"stellium(11) 1", [](Session& s) { s.natal.stellium_weight_by_sign[11] = 1; }, 0},
        {"stellium(11) 1.5", [](Session& s) { s.natal.stellium_weight_by_sign[11] = 1.5; }, 1},
        {"stellium(12) 1", [](Session& s) { s.natal.stellium_weight_by_sign[12] = 1; }, -0.2},
        {"stellium(12) 0.5", [](Session& s) { s.natal.stellium_weight_by_sign[12] = 0.5; }, 0},
        // Row 6 (Uranus's karmic status also ends row 10's +1 of the empty chart).
        {"aph(Uranus) 61, karm -5", [](Session& s) {
             s.aphetic_status[kUranus] = 61;
             s.karmic_status[kUranus] = -5;
         }, 0},
        {"aph(Uranus) 60, karm -5", [](Session& s) {
             s.aphetic_status[kUranus] = 60;
             s.karmic_status[kUranus] = -5;
         }, -1},
        {"lower hemisphere", [](Session& s) { s.natal.hemisphere_weight_0_180 = 1; }, 0.6},
    });
    // clang-format on

    // Loop MA1: Saturn in house III adds 1.5 to B (0.75 to A), Mercury in VIII takes
    // 1; Venus, outside the loop's planets, changes nothing wherever it stands.
    auto planet_at = [&](int planet, double longitude) {
        return gain(mathematician, category_counter_mathematician, [&](Session& s) {
            even_cusps();
            s.natal_positions[planet] = longitude;
        });
    };
    EXPECT_NEAR(planet_at(kSaturn, 75) - planet_at(kSaturn, 195), 0.75, 1e-12);
    EXPECT_NEAR(planet_at(kSaturn, 285) - planet_at(kSaturn, 195), 0.5, 1e-12);
    EXPECT_NEAR(planet_at(kMercury, 225) - planet_at(kMercury, 195), -0.5, 1e-12);
    EXPECT_NEAR(planet_at(kVenus, 75) - planet_at(kVenus, 195), 0, 1e-12);
}

TEST_F(ClientsLanguagesFinance, ChemistSharesPairsAndShortSeparations) {
    // clang-format off
    expect_gains(chemist, category_counter_chemist, {
        // The closing formula's shares of the scientist and mathematician counters.
        {"mathematician 9", [](Session& s) { s.profession.category_counters[category_counter_mathematician] = 9; }, 1},
        {"scientist 4", [](Session& s) { s.profession.category_counters[category_counter_scientist] = 4; }, 1},
        // Rows 21/22 and 23/24 each apply one of their two effects.
        {"aph(Mars) 56", [](Session& s) {
             s.aphetic_status[kMars] = 56;
             s.natal.essential_dignity_score[kMercury] = 1.5;
         }, 1.5},
        {"aph(Mars) 55", [](Session& s) {
             s.aphetic_status[kMars] = 55;
             s.natal.essential_dignity_score[kMercury] = 1.5;
         }, 0},
        {"aph(Neptune) 57", [](Session& s) { s.aphetic_status[kNeptune] = 57; }, 1 + 57.0 / 50},
        {"aph(Neptune) 56", [](Session& s) { s.aphetic_status[kNeptune] = 56; }, 0},
        // Rows 30 to 33 by the cross and the element that stand out.
        {"mutable cross", [](Session& s) { s.natal.dominant_cross_code = 3; }, 1},
        {"fixed cross", [](Session& s) { s.natal.dominant_cross_code = 2; }, -0.9},
        {"air element", [](Session& s) { s.natal.dominant_element_code = 3; }, 0},
        {"water element", [](Session& s) {
             s.natal.dominant_element_code = 2;
             s.natal.element_water_weight = 2;
         }, 0.5},
        // Rows 39 and 40.
        {"contacts III-IX 3, III-X 2", [](Session& s) {
             s.profession.house_pair_contacts[309] = 3;
             s.profession.house_pair_contacts[310] = 2;
         }, 0.8 + 1},
        {"contacts III-IX 3, III-X 1", [](Session& s) {
             s.profession.house_pair_contacts[309] = 3;
             s.profession.house_pair_contacts[310] = 1;
         }, 0},
        {"C.spiritual_leader", [](Session& s) { s.profession.category_counters[category_counter_spiritual_leader] = 0.1; }, -3},
    });
    // clang-format on

    // Row 12 takes both distances the short way round, across 0 Aries too.
    const struct {
        double moon, cusp10, neptune, cusp1;
        bool held;
    } cases[] = {
        // clang-format off
        {359.5, 0.5, 10, 11, true},
        {357, 0.5, 10, 11, false},
        {100, 101.9, 350, 351.9, true},
        {100, 102, 350, 351.9, false},
        {0.5, 359.5, 1, 359.1, true},
    };
    // clang-format on
    for (const auto& c : cases) {
        const auto r = run(chemist, [&](Session& s) {
            s.natal_positions[kMoon] = c.moon;
            s.natal_cusps[10] = c.cusp10;
            s.natal_positions[kNeptune] = c.neptune;
            s.natal_cusps[1] = c.cusp1;
        });
        EXPECT_EQ(r.rows.held("12"), c.held) << c.moon << " " << c.cusp10;
    }
}

TEST_F(ClientsLanguagesFinance, ServicesRows) {
    // Rows 1 and 2: the pair is read in the order written, so a significator after
    // the slot finds no separation and takes row 2.
    auto row_one = [&](double sig, double slot, double degrees) {
        return run(services, [&](Session& s) {
            s.profession.profession_significator = sig;
            s.profession.house_significator_lists[7][2] = slot;
            sep(s, static_cast<int>(sig), static_cast<int>(slot), degrees);
        });
    };
    const struct {
        double sig, slot, degrees;
        bool first;
    } pairs[] = {
        // clang-format off
        {kMercury, kSaturn, 5, true},   {kSaturn, kMercury, 5, false}, {kMercury, kSaturn, 85.5, false},
        {kMercury, kSaturn, 85.6, true}, {kMercury, kSaturn, 8, false}, {kMercury, kSaturn, 95, false},
    };
    // clang-format on
    for (const auto& p : pairs) {
        const auto r = row_one(p.sig, p.slot, p.degrees);
        EXPECT_EQ(r.rows.held("1"), p.first) << p.sig << " " << p.degrees;
        EXPECT_EQ(r.rows.held("2 (else 1)"), !p.first) << p.sig << " " << p.degrees;
    }

    // Rows 8 to 10 with house VII's ruler: the trine counts three times, the
    // opposition in row 8 from above 171.8 and in row 9 from above 172.
    auto with_seventh_ruler = [&](double degrees) {
        return gain(services, category_counter_services, [&](Session& s) {
            s.profession.profession_significator = kMercury;
            s.profession.house_significator_lists[7][1] = kSaturn;
            sep(s, kMercury, kSaturn, degrees);
        });
    };
    const double none = with_seventh_ruler(40);
    EXPECT_NEAR(with_seventh_ruler(120) - none, 3, 1e-12);
    EXPECT_NEAR(with_seventh_ruler(171.9) - none, 1, 1e-12);
    EXPECT_NEAR(with_seventh_ruler(172.5) - none, 2, 1e-12);
    EXPECT_NEAR(with_seventh_ruler(128) - none, 0, 1e-12);

    // clang-format off
    expect_gains(services, category_counter_services, {
        // Row 13 opens for every woman: no Mars, Venus or Mercury in the named slots
        // costs 4 + 1 + 1.
        {"woman", [](Session& s) { s.person_sex = 2; }, -6},
        {"woman, Mars as significator", [](Session& s) {
             s.person_sex = 2;
             s.profession.profession_significator = kMars;
         }, 0},
        // Row 21 counts sig2 from Jupiter on, not an empty one.
        {"sig2 Saturn", [](Session& s) { s.profession.significator_ranks[2] = kSaturn; }, -1},
        {"sig2 Mars", [](Session& s) { s.profession.significator_ranks[2] = kMars; }, 0},
        {"lord Pluto", [](Session& s) { s.natal.birth_lord_planet = double{kPluto}; }, -1},
        // Rows 18 and 19.
        {"aph(Mars) 50", [](Session& s) { s.aphetic_status[kMars] = 50; }, 0},
        {"aph(Mars) 54", [](Session& s) { s.aphetic_status[kMars] = 54; }, 0.6},
        {"aph(Venus) 54", [](Session& s) { s.aphetic_status[kVenus] = 54; }, 0},
        {"aph(Venus) 54.9", [](Session& s) { s.aphetic_status[kVenus] = 54.9; }, 0.61},
        // Row 22: the mutable cross above 6.5.
        {"mutable 6.5", [](Session& s) {
             s.natal.cross_mutable_weight = 6.5;
             s.profession.career_honour_score = 3;
         }, 0},
        {"mutable 6.6", [](Session& s) {
             s.natal.cross_mutable_weight = 6.6;
             s.profession.career_honour_score = 3;
         }, 1},
    });
    // clang-format on
}

}  // namespace
