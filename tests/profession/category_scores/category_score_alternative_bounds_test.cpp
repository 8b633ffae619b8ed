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

class CategoryScoreAlternativeBounds : public RowBounds {};

TEST_F(CategoryScoreAlternativeBounds, ClientsLanguagesAndFinance) {
    using namespace row_bounds;
    expect_bounds(kClientsList, {
                                    {"intellectual", dry_mercury_man, {{"26", E(kMars), gt, 7}}},
                                    {"intellectual", woman_of_intellect_by_mars, {{"26.1.1", E(kMercury), gt, 9}}},
                                    {"physicist", physicist_of_mercury, {{"16.1", B(kMercury), gt, 5}}},
                                });
}

TEST_F(CategoryScoreAlternativeBounds, LeadershipSportAndMentalWork) {
    using namespace row_bounds;
    expect_bounds(kLeadershipList, {
                                       {"manager", manager_of_a_career, {{"9.1", E(kMars), gt, 2}}},
                                       {"manager", manager_of_an_aphetic_mars, {{"9.1", B(kMars), gt, 9}}},
                                   });
    expect_bounds(kSportList, {
                                  {"sport", sportsman_of_mars, {{"15", E(kMars), gt, 6}}},
                                  {"sport", sportsman_of_saturn, {{"20", S(kMars), gt, 1.3}}},
                              });
    expect_bounds(kMentalWorkList, {{"accountant", accountant_woman, {{"3.1", E(kMercury), gt, 14}}}});
}

}  // namespace category_score_alternative_bounds
