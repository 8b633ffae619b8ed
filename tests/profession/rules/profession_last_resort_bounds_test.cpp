// The last-resort profession rules at their bounds: each list, chosen by the
// second significator, gives its sentence just inside every bound its rule
// turns on and none on the bound or one step past it.
#include <gtest/gtest.h>

#include "chart/points.h"
#include "reading/profession_emitter.h"
#include "profession/rules/profession_last_resort.h"
#include "profession/row_bounds_fixture.h"

namespace {

using namespace row_bounds;

// Runs one rule table over charts built by small functions, pairing each chart with the sentence
// it must produce and the numeric bounds that sentence depends on. A chart function first picks
// the second significator, then sets gated values a small step inside their bounds, so that moving
// one of them loses the sentence. Two charts share a sentence where separate conditions lead to
// it.
class LastResortBounds : public RowBounds {};

TEST_F(LastResortBounds, EachListAtItsBounds) {
    // clang-format off
    expect_sentences(profession_last_resort_rules, {
        {"Инженер.",
         [](Session& x) {
             empty_section_second(x, kMercury), x.natal.supporting_sum[kMars] = 3, x.benefic_points[kMercury] = 10;
             x.profession.lord_of_action = kMars, x.profession_significance[kSaturn] = 0.1;
             // The row's bound of 1 on Mars's even aspects is this odd count: the rule wants more
             // odd aspects than even, so a change here moves that bound too.
             x.natal.odd_harmonic_aspect_count[kMars] = 1;
         },
         {{"H1", Sup(kMars), gt, 2.5}, {"H1", B(kMercury), gt, 9}, {"H1", S(kSaturn), gt, 0},
          {"D1", EvenA(kMars), lt, 1}}},
        {"Спортсмен.",
         [](Session& x) {
             empty_section_second(x, kMars), x.person_sex = 1, x.profession_significance[kMars] = 1.6;
             x.natal.supporting_sum[kMars] = 5, x.natal.essential_dignity_score[kMars] = 8;
             x.benefic_points[kMars] = 16, x.profession.category_counters[category_counter_sport] = 1;
         },
         {{"D4", S(kMars), gt, 1.5}, {"D4", S(kUranus), lt, 1}, {"D4", hon, lt, 3}, {"D4", Sup(kMars), gt, 4.5},
          {"D4", E(kMars), gt, 7}, {"D4", B(kMars), gt, 15}, {"D4", n(category_counter_sport), gt, 0}}},
        {"Спортсмен.",
         [](Session& x) {
             empty_section_second(x, kMars), x.person_sex = 1, x.profession_significance[kMars] = 1.6;
             // A second way to the sportsman: 11 points would fail the bound of 15 in the chart
             // above, so the sentence has to come through an aphetic status of 66 over 65 and
             // Saturn's support of 10 over 9.
             x.profession.lord_of_action = kMercury, x.benefic_points[kMars] = 11;
             x.aphetic_status[kMars] = 66, x.natal.supporting_sum[kSaturn] = 10;
         },
         {{"D4", B(kMars), gt, 10}, {"D4", A(kMars), gt, 65}, {"D4", Sup(kSaturn), gt, 9}}},
        {"Священник.",
         [](Session& x) {
             empty_section_second(x, kJupiter), x.natal.separation_matrix[point_pair_cell(kJupiter, kNeptune)] = 120;
             x.aphetic_status[kSaturn] = 46, x.natal.essential_dignity_score[kSaturn] = 5;
             x.aphetic_status[kJupiter] = 76, x.benefic_points[kJupiter] = 21, x.natal.supporting_sum[kJupiter] = 7;
         },
         {{"D5", A(kSaturn), gt, 45}, {"D5", E(kSaturn), gt, 4}, {"D5", A(kJupiter), gt, 75},
          {"D5", B(kJupiter), gt, 20}, {"D5", Sup(kJupiter), gt, 6}}},
        {"Астролог.",
         [](Session& x) {
             empty_section_second(x, kUranus), x.profession_significance[kUranus] = 2, x.aphetic_status[kUranus] = 60;
             x.benefic_points[kMercury] = 12, x.aphetic_status[kMercury] = 51;
             // The values above pass H2 and the four from here on pass D6. A chart that stops at
             // H2 would leave the D6 bounds untested, so both groups have to hold together.
             x.profession_significance[kMercury] = 0.2, x.natal.supporting_sum[kUranus] = 3;
             x.karmic_status[kNeptune] = 8, x.aphetic_status[kNeptune] = 51;
         },
         {{"H2", S(kUranus), gt, 1.9}, {"H2", A(kUranus), gt, 59}, {"H2", B(kMercury), gt, 11},
          {"H2", A(kMercury), gt, 50}, {"D6", S(kMercury), gt, 0.1}, {"D6", Sup(kUranus), gt, 2.5},
          {"D6", K(kNeptune), gt, 7}, {"D6", A(kNeptune), gt, 50}}},
        {"Гадалка,экстрасенс,маг...",
         [](Session& x) {
             // Cell 108 stands for houses 1 and 8, the first number times 100 plus the second; its
             // 6 contacts lie one over the bound of 5 in this row.
             empty_section_second(x, kNeptune), x.person_sex = 2, x.profession.house_pair_contacts[108] = 6;
             x.karmic_status[kPluto] = 3, x.natal.supporting_sum[kUranus] = 7, x.natal.supporting_sum[kNeptune] = 3;
             x.natal.anareta_planet = Var(static_cast<double>(kNeptune)), x.karmic_status[kUranus] = 3;
         },
         {{"D8", hon, lt, 4}, {"D8", C(1, 8), gt, 5}, {"D8", K(kPluto), gt, 2}, {"D8", Sup(kUranus), gt, 6},
          {"D8", Sup(kNeptune), gt, 2.5}, {"D8", K(kUranus), gt, 2}}},
    });
    // clang-format on
}

}  // namespace
