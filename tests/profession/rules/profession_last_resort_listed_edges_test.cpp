// The last-resort rules of the chemist, the technologist and the computer
// worker at their bounds: each gives its sentence just inside every bound its
// rule turns on and none on the bound or one step past it.
#include <gtest/gtest.h>

#include "chart/points.h"
#include "profession/row_bounds_fixture.h"
#include "profession/rules/profession_last_resort.h"
#include "profession/rules/rule_chart_fixture.h"
#include "reading/profession_emitter.h"

namespace {

using namespace row_bounds;

// A Mercury second past the engineer's gate H1.
void engineer_gate(Session& x) { empty_section_second(x, kMercury), last_resort_engineer_gate(x); }
// The chemist by the signs of the bodies and the Moon-Neptune trine window,
// and by Mars and Venus heading the tenth house's list.
void chemist_by_signs(Session& x) {
    engineer_gate(x), x.natal.stellium_weight_by_sign[6] = 0.1, x.natal.stellium_weight_by_sign[4] = 1.1;
    x.natal.stellium_weight_by_sign[8] = 1.1, x.natal.separation_matrix[point_pair_cell(kMoon, kNeptune)] = 60;
    x.profession.house_significator_lists[10][1] = kMars, x.profession.house_significator_lists[10][2] = kVenus;
    x.natal.essential_dignity_score[kMercury] = 4.1;
}
// The chemist by the sign of Aquarius, houses III and X, Neptune, Mars,
// Proserpina and Venus; and by the Moon with Proserpina and Neptune heading the
// ninth house's list.
void chemist_by_aquarius(Session& x) {
    empty_section_second(x, kMercury), last_resort_chemist_in_aquarius(x);
    x.natal.separation_matrix[point_pair_cell(kMoon, kProserpina)] = 2.9;
    x.profession.house_significator_lists[9][1] = kNeptune, x.karmic_status[kNeptune] = 1.1;
    x.natal.supporting_sum[kNeptune] = 7.1;
}
// A Uranus second past the gate H2.
void computer_gate(Session& x) {
    empty_section_second(x, kUranus), x.profession_significance[kUranus] = 2, x.aphetic_status[kUranus] = 60;
    x.benefic_points[kMercury] = 12, x.aphetic_status[kMercury] = 51;
}
// The computer worker by Mercury's and Saturn's dignity and Mercury's odd aspects.
void computer_by_aspects(Session& x) {
    computer_gate(x), x.natal.essential_dignity_score[kSaturn] = 4.1, x.natal.supporting_sum[kMercury] = 3.6;
    x.natal.essential_dignity_score[kMercury] = 4.1, x.natal.odd_harmonic_aspect_count[kMercury] = 6.1;
}

class LastResortListedEdges : public RowBounds {};

TEST_F(LastResortListedEdges, ChemistAndTechnologist) {
    // clang-format off
    expect_sentences(profession_last_resort_rules, {
        {"Химик.", chemist_by_signs,
         {{"D2", stellium(6), gt, 0}, {"D2", stellium(4), gt, 1}, {"D2", stellium(8), gt, 1},
          {"D2", separation(kMoon, kNeptune), gt, 52}, {"D2", separation(kMoon, kNeptune), lt, 68},
          {"D2", E(kMercury), gt, 4}, {"D2", E(kMercury), lt, -4}, {"D2", A(kUranus), lt, 65}}},
        {"Химик.", [](Session& x) { chemist_by_signs(x), x.natal.stellium_weight_by_sign[4] = 0; },
         {{"D2", stellium(2), gt, 1}}},
        {"Химик.", chemist_by_aquarius,
         {{"D2", stellium(11), gt, 0}, {"D2", C(3, 10), gt, 2}, {"D2", A(kNeptune), gt, 70}, {"D2", B(kMars), gt, 20},
          {"D2", A(kProserpina), gt, 20}, {"D2", A(kVenus), gt, 80}, {"D2", A(kVenus), lt, 85},
          {"D2", separation(kMoon, kProserpina), lt, 3}, {"D2", K(kNeptune), gt, 1}, {"D2", Sup(kNeptune), gt, 7}}},
        {"Технолог.",
         [](Session& x) {
             chemist_by_signs(x), x.profession_significance[kMars] = 1.1, x.natal.essential_dignity_score[kMars] = 4.1;
         },
         {{"D3", S(kMars), gt, 1}, {"D3", E(kMars), gt, 4}, {"D3", E(kMars), lt, -4}, {"D2", stellium(8), gt, 1}}},
    });
    // clang-format on
}

TEST_F(LastResortListedEdges, ComputerWorker) {
    const char* const sentence = "Компьютерщик,программист";
    // clang-format off
    expect_sentences(profession_last_resort_rules, {
        {sentence, [](Session& x) { computer_by_aspects(x), x.person_sex = 1; },
         {{"D7", E(kSaturn), gt, 4}, {"D7", E(kSaturn), lt, -4}, {"D7", Sup(kMercury), gt, 3.5},
          {"D7", E(kMercury), gt, 4}, {"D7", E(kMercury), lt, -4}, {"D7", OddA(kMercury), gt, 6}}},
        // A woman needs more odd than even aspects of Mercury and a dignified Mars.
        {sentence,
         [](Session& x) { computer_by_aspects(x), x.person_sex = 2, x.natal.essential_dignity_score[kMars] = 5.1; },
         {{"D7", E(kMars), gt, 5}, {"D7", E(kMars), lt, -5}, {"D7", EvenA(kMercury), lt, 6.1}}},
        {sentence,
         [](Session& x) {
             computer_gate(x), x.person_sex = 1, x.profession.significator_ranks[3] = kSaturn;
             x.benefic_points[kMercury] = 15.1, x.natal.essential_dignity_score[kMercury] = 6.1;
             x.natal.essential_dignity_score[kSaturn] = 9.1;
         },
         {{"D7", B(kMercury), gt, 15}, {"D7", E(kMercury), gt, 6}, {"D7", E(kSaturn), gt, 9},
          {"D7", E(kSaturn), lt, -9}}},
    });
    // clang-format on
}

}  // namespace
