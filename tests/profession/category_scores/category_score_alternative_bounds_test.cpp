// Bounds inside one alternative of a category scorer's row: on a small chart
// where that alternative alone opens the row, the bound is met just inside it
// and missed on it (or a step past an inclusive one), on the program's own table.
#include <gtest/gtest.h>

#include "chart/points.h"
#include "profession/row_bounds_fixture.h"

// A namespace of its own: the test program is compiled several files to a unit.
namespace category_score_alternative_bounds {

constexpr const char* kClientsList = "category_scores_clients_languages_finance";
constexpr const char* kLeadershipList = "category_scores_leadership";
constexpr const char* kSportList = "category_scores_sport_teaching";
constexpr const char* kMentalWorkList = "category_scores_mental_work_inspiration";
constexpr const char* kLawList = "category_scores_law_office_medicine";
constexpr const char* kArtsList = "category_scores_arts_creativity";

// A planet's heat, as a bound reads it.
row_bounds::Slot heat(int p) {
    return {row_bounds::named("heat", p),
            [p](Session& x) -> double& { return x.profession.planet_qualities[at(p)][at(kHeat)]; }};
}

// Intellectual row 26 for a man by a dry Mercury and a dignified Mars, its second
// part by a Mercury significator.
void dry_mercury_man(Session& x) {
    x.person_sex = 1, x.profession.profession_significator = kMercury;
    x.profession.planet_qualities[kMercury][kDryness] = 5, x.natal.essential_dignity_score[kMars] = 8;
    x.profession_significance[kSaturn] = 1.1, x.profession_significance[kMercury] = 2.4;
    x.natal.essential_dignity_score[kMercury] = 4, x.natal.odd_harmonic_aspect_count[kMars] = 1;
}
// Intellectual rows 26, 26.1 for a woman with a Mars significator; 26.1.1 by
// Mercury's significance and the dignities of Mercury and Mars.
void woman_of_intellect_by_mars(Session& x) {
    x.person_sex = 2, x.profession.profession_significator = kMars;
    x.natal.essential_dignity_score[kMars] = 10, x.natal.odd_harmonic_aspect_count[kMars] = 1;
    x.profession_significance[kUranus] = 0.1, x.profession_significance[kMercury] = 2.8;
    x.natal.essential_dignity_score[kMercury] = 10, x.benefic_points[kMercury] = 6;
    x.natal.odd_harmonic_aspect_count[kMercury] = 1;
}
void physicist_of_mercury(Session& x) {  // physicist rows 16, 16.1, a block for men
    x.person_sex = 1, x.aphetic_status[kMars] = 44, x.natal.essential_dignity_score[kMercury] = 4, x.benefic_points[kMercury] = 6;
}
// The closing sentences run the rows of the house that holds the ruler of X:
// Saturn rules X and stands in house h, the cusps 30 degrees apart.
void ruler_of_x_in_house(Session& x, int h) {
    for (int k = 1; k <= 12; ++k) x.natal_cusps[at(k)] = (k - 1) * 30.0;
    x.natal_cusps[13] = 0;
    x.natal.natal_cusp_classic_ruler[10] = kSaturn, x.natal_positions[kSaturn] = (h - 1) * 30.0 + 15;
}
void teacher_of_jupiter(Session& x) {  // closing row IX.1 by a dignified Mars ruling IX
    ruler_of_x_in_house(x, 9), x.natal.anareta_planet = Var(kSun), x.natal.natal_cusp_classic_ruler[9] = kMars;
    x.natal.essential_dignity_score[kMars] = 6, x.aphetic_status[kJupiter] = 71;
}

// Manager row 9.1 for a man with a Mercury significator: by its fourth
// alternative (a career above 2), and by its eleventh (an aphetic Mars).
void manager_of_a_career(Session& x) {
    x.person_sex = 1, x.profession.profession_significator = kMercury;
    x.profession_significance[kMars] = 1.1, x.profession_significance[kJupiter] = 0.9;
    x.profession_significance[kSaturn] = 0.9, x.profession.career_honour_score = 2.1;
    x.natal.essential_dignity_score[kMars] = 3, x.benefic_points[kMars] = 10;
    x.natal.vedic_house_lord[10] = kSun, x.benefic_points[kSun] = 9;
}
void manager_of_an_aphetic_mars(Session& x) {
    x.person_sex = 1, x.profession.profession_significator = kMercury;
    x.profession_significance[kJupiter] = 0.8, x.profession_significance[kMars] = 1.3;
    x.profession_significance[kSaturn] = 0.4, x.aphetic_status[kMars] = 71, x.benefic_points[kMars] = 10;
    x.natal.essential_dignity_score[kJupiter] = 9;
}
// Manager row 9.1.1.1 by its first alternative, a Mercury significator of a high
// career: 9.1 by Mars's karma, 9.1.1 by a Sun lord of X of good points; the
// design counter shuts the last alternative, which a quiet chart meets.
void manager_of_a_high_career(Session& x) {
    x.person_sex = 1, x.profession.profession_significator = kMercury, x.karmic_status[kMars] = 2;
    x.natal.vedic_house_lord[10] = kSun, x.natal.anareta_planet = Var(kSun), x.natal.alcocoden_planet = Var(kSun);
    x.natal.essential_dignity_score[kSaturn] = 5, x.benefic_points[kSun] = 9;
    x.profession.category_counters[category_counter_design] = 2, x.profession.career_honour_score = 7.1;
    x.profession_significance[kMars] = 1.3, x.benefic_points[kMars] = 10;
}

// Sport row 15 by a dignified Mars significator on the MC's sign; row 20 by a
// Saturn significator with Mercury third and Mars fourth.
void sportsman_of_mars(Session& x) {
    x.profession.profession_significator = kMars, x.natal.essential_dignity_score[kMars] = 7;
    x.natal.essential_dignity_score[kMercury] = 5, x.natal.aspects_mc_sign[kMars] = 1;
}
void sportsman_of_saturn(Session& x) {
    x.profession.profession_significator = kSaturn, x.profession.significator_ranks[3] = kMercury;
    x.profession.significator_ranks[4] = kMars, x.profession_significance[kMars] = 1.4, x.benefic_points[kMars] = 10;
}

// Accountant rows 3, 3.1 for a woman by her sixth alternative: Mercury fourth
// significator and alcocoden, a strong Saturn "BL".
void accountant_woman(Session& x) {
    x.person_sex = 2, x.profession.profession_significator = kMoon, x.profession.significator_ranks[4] = kMercury;
    x.natal.alcocoden_planet = Var(kMercury), x.profession_significance[kMercury] = 1.8;
    x.benefic_points[kSaturn] = 13, x.natal.essential_dignity_score[kSaturn] = 21;
    x.natal.essential_dignity_score[kMercury] = 15, x.vedic_status_code[kSaturn] = "BL";
    x.aphetic_status[kSaturn] = 76;
}

// Registrar rows 4, 4.1 for a woman: by R4.1's second alternative, with row
// 4.1.1 by a dignified Saturn; or by its third, a Mercury significator with a
// significant Saturn and planets gathered in Virgo.
void registrar_woman(Session& x) {
    x.person_sex = 2, x.natal.anareta_planet = Var(kSun), x.profession_significance[kSaturn] = 0.6;
    x.profession_significance[kMercury] = 0.5, x.benefic_points[kSaturn] = 10;
    x.natal.essential_dignity_score[kMercury] = 14, x.natal.essential_dignity_score[kSaturn] = 9;
}
void registrar_of_mercury(Session& x) {
    x.person_sex = 2, x.profession.profession_significator = kMercury, x.natal.stellium_weight_by_sign[6] = 1;
    x.natal.supporting_sum[kSaturn] = 2, x.profession_significance[kSaturn] = 1.6;
}
// Medicine row 21 by K21's ninth alternative, a Mercury significator with a
// strong Mars; row 49 by the planets gathered in I and IX.
void physician_of_mercury(Session& x) {
    x.profession.profession_significator = kMercury, x.profession_significance[kSaturn] = 0.8;
    x.profession_significance[kMars] = 0.4, x.benefic_points[kMars] = 15, x.natal.essential_dignity_score[kMars] = 23;
}
void physician_of_stellia(Session& x) {
    x.natal.stellium_weight_by_sign[1] = 4, x.natal.stellium_weight_by_sign[9] = 1;
    x.profession_significance[kUranus] = 0.3;
}

// Arts row 31.1 for a Venus significator: a hot Neptune, a hot Moon, a hot Venus.
void hot_venus(Session& x) {
    x.profession.profession_significator = kVenus, x.profession.planet_qualities[kNeptune][kHeat] = 1;
    x.profession.planet_qualities[kMoon][kHeat] = 6;
}
// Arts rows 95, 95.1 by the Sun near a Venus significator; 95.1.1 by the Sun
// trine Chiron.
void design_of_venus(Session& x) {
    x.profession.profession_significator = kVenus;
    x.natal.separation_matrix[point_pair_cell(kSun, kVenus)] = 10;
    x.natal.separation_matrix[point_pair_cell(kSun, kChiron)] = 120;
}
// Arts row 170 by the planets gathered in Taurus, for a Moon significator; the
// Moon and Mercury in no aspect.
void singer_of_taurus(Session& x) {
    x.profession.profession_significator = kMoon, x.natal.anareta_planet = Var(kSun);
}

class CategoryScoreAlternativeBounds : public RowBounds {};

TEST_F(CategoryScoreAlternativeBounds, ClientsLanguagesAndFinance) {
    using namespace row_bounds;
    expect_bounds(kClientsList, {
                                    {"intellectual", dry_mercury_man, {{"26", E(kMars), gt, 7}}},
                                    {"intellectual", woman_of_intellect_by_mars, {{"26.1.1", E(kMercury), gt, 9}}},
                                    {"physicist", physicist_of_mercury, {{"16.1", B(kMercury), gt, 5}}},
                                    {"closing sentences", [](Session& x) { ruler_of_x_in_house(x, 3); }, {{"III.1", n(category_counter_guard), lt, 9}}},
                                    {"closing sentences", teacher_of_jupiter, {{"IX.1", A(kJupiter), gt, 70}}},
                                });
}

TEST_F(CategoryScoreAlternativeBounds, LeadershipSportAndMentalWork) {
    using namespace row_bounds;
    expect_bounds(kLeadershipList, {
                                       {"manager", manager_of_a_career, {{"9.1", E(kMars), gt, 2}}},
                                       {"manager", manager_of_an_aphetic_mars, {{"9.1", B(kMars), gt, 9}}},
                                       {"manager", manager_of_a_high_career, {{"9.1.1.1", B(kMars), gt, 9}}},
                                   });
    expect_bounds(kSportList, {
                                  {"sport", sportsman_of_mars, {{"15", E(kMars), gt, 6}}},
                                  {"sport", sportsman_of_saturn, {{"20", S(kMars), gt, 1.3}}},
                              });
    expect_bounds(kLawList, {
                                {"registrar", registrar_woman, {{"4.1.1", E(kSaturn), gt, 8}}},
                                {"registrar", [](Session& x) { registrar_woman(x), x.natal.essential_dignity_score[kSaturn] = 0; }, {{"4.1.1", A(kSaturn), gt, 50}}},
                                {"registrar", registrar_of_mercury, {{"4.1", S(kSaturn), gt, 1.5}}},
                                {"medicine", physician_of_mercury, {{"21", E(kMars), gt, 22}}},
                                {"medicine", physician_of_stellia, {{"49", stellium(9), gt, 0}, {"49", stellium(1), ge, 3}, {"49", S(kUranus), gt, 0.2}}},
                            });
    expect_bounds(kArtsList, {
                                 {"arts", hot_venus, {{"31.1", heat(kVenus), ge, 7}}},
                                 {"arts", design_of_venus, {{"95.1.1", separation(kSun, kChiron), lt, 123}}},
                                 {"arts", singer_of_taurus, {{"170.1", stellium(2), gt, 1}}},
                             });
    expect_bounds(kMentalWorkList, {{"accountant", accountant_woman, {{"3.1", E(kMercury), gt, 14}}}});
}

// Sport row 15.8 gives a man with Jupiter in Taurus nine tenths of a point, and
// him alone.
TEST_F(CategoryScoreAlternativeBounds, SportJupiterInTaurusForAMan) {
    const notation::Table& sport = scorer_block(kSportList, "sport");
    const auto with_jupiter_in = [&](double sex, int sign) {
        return gain(sport, category_counter_sport, [=](Session& x) {
            sportsman_of_mars(x), x.person_sex = sex, x.natal.sign_of_point[kJupiter] = sign;
        });
    };
    EXPECT_NEAR(with_jupiter_in(1, 2) - with_jupiter_in(1, 3), 0.9, 1e-9);
    EXPECT_NEAR(with_jupiter_in(2, 2) - with_jupiter_in(2, 3), 0, 1e-9);
}

}  // namespace category_score_alternative_bounds
