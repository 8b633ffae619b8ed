// The general profession lists at their bounds: each branch opens on its lord of
// the birth with an auxiliary score above 0, then asks the other planets to stay
// low and its own planets to pass their scores. Each case runs the program's own
// branch on a small chart.
#include <gtest/gtest.h>

#include "chart/points.h"
#include "profession/row_bounds_fixture.h"

namespace {

using namespace row_bounds;

// Checks the limits in the general profession lists by building a small chart for one branch and
// naming the bounds that this chart can exercise. An entry for expect_bounds holds a branch name,
// a setup that fills the session, and tuples of row, input, comparison and limit. Setups put
// inputs a little past their limits, or leave them at their starting value where a row wants them
// low, so that the row under test hinges on the single input being moved. When a row can open in
// more than one way, separate entries keep the ways apart. The three tests divide the branches by
// birth lord, from the Sun to Uranus.
class GeneralFallbackBounds : public RowBounds {};

// The Sun has two entries because its row Su3 can open through Saturn or through Jupiter. The
// first chart signifies Saturn and the second leaves Saturn out, so a bound on Jupiter is not
// hidden by the other way in. Mercury is split further for the same reason: its rows need
// different significators, counters and scores, and one chart holding all of them would let one
// row's inputs mask another's.
TEST_F(GeneralFallbackBounds, SunMoonAndMercury) {
    // clang-format off
    expect_bounds(kGeneralFallback, {
        {"Sun",
         [](Session& x) {
             // The comma operator runs these calls and assignments from left to right as one
             // statement, and assignment binds tighter than the comma, so no parentheses are
             // needed. Mars at 9 passes the limit of 8 in Su2 and the honour score of 4 passes the
             // limit of 3.
             birth_lord(x, kSun), sig(x, kSun), x.benefic_points[kMars] = 9, x.profession.career_honour_score = 4;
             x.person_sex = 1, x.profession_significance[kSaturn] = 0.1;
         },
         {{"Su1", aux(kSun), gt, 0}, {"Su2", B(kMars), gt, 8}, {"Su2", hon, gt, 3}, {"Su2", AL(kVenus), le, 1},
          {"Su2", S(kMoon), lt, 1}, {"Su2", S(kVenus), lt, 1}, {"Su2", S(kUranus), lt, 1},
          {"Su2", S(kNeptune), lt, 1}, {"Su3", S(kSaturn), gt, 0}}},
        {"Sun",
         [](Session& x) {
             // The same Su2 inputs are repeated because Su3 is tested beyond them. Saturn's
             // significance is not raised here, which leaves Jupiter as the input that decides the
             // row.
             birth_lord(x, kSun), sig(x, kSun), x.benefic_points[kMars] = 9, x.profession.career_honour_score = 4;
             x.person_sex = 1;
         },
         {{"Su3", S(kJupiter), gt, 0}}},
        {"Moon", [](Session& x) { birth_lord(x, kMoon), sig(x, kMoon), x.person_sex = 2; },
         {{"Mo2", hon, lt, 1}, {"Mo2", E(kMercury), lt, 9}, {"Mo3", AL(kVenus), lt, 1}, {"Mo3", S(kSun), lt, 1},
          {"Mo3", S(kVenus), lt, 1}, {"Mo3", S(kMars), lt, 1}, {"Mo3", S(kJupiter), lt, 1},
          {"Mo3", S(kSaturn), lt, 1}, {"Mo3", S(kUranus), lt, 1}, {"Mo3", S(kNeptune), lt, 1}}},
        {"Moon",
         [](Session& x) {
             // One mutable weight of 9 serves both rows, though their limits differ: Mo4 wants
             // more than 8 with a cardinal weight under 3, Mo5 more than 7 with a cardinal weight
             // under 4. At a mutable weight of 7.5, for instance, the Mo4 bound fails while the
             // Mo5 bound still passes. Keep the value above the stricter limit when changing this
             // chart.
             birth_lord(x, kMoon), sig(x, kMoon), x.person_sex = 2, x.aphetic_status[kMoon] = 66;
             x.natal.supporting_sum[kMoon] = 5, x.natal.cross_mutable_weight = 9;
             x.profession_significance[kMercury] = 0.1;
         },
         {{"Mo4", A(kMoon), gt, 65}, {"Mo4", Sup(kMoon), gt, 4}, {"Mo4", mut, gt, 8}, {"Mo4", card, lt, 3},
          {"Mo5", S(kMercury), gt, 0}, {"Mo5", mut, gt, 7}, {"Mo5", card, lt, 4}}},
        // Another significator sends the Moon's branch to its seafaring row.
        {"Moon",
         [](Session& x) {
             // The Moon and Neptune each get 56 against a limit of 55, and both are marked as in
             // aspect to the sign of the MC. No significator is set here, which is the difference
             // that leads to Mo6 and Mo7 instead of Mo2 to Mo5.
             birth_lord(x, kMoon), x.person_sex = 2, x.aphetic_status[kMoon] = 56, x.aphetic_status[kNeptune] = 56;
             x.natal.aspects_mc_sign[kMoon] = 1, x.natal.aspects_mc_sign[kNeptune] = 1;
         },
         {{"Mo6", hon, lt, 1}, {"Mo6", S(kSun), lt, 1}, {"Mo6", S(kMercury), lt, 1}, {"Mo6", S(kVenus), lt, 1},
          {"Mo6", S(kMars), lt, 1}, {"Mo6", S(kJupiter), lt, 1}, {"Mo6", S(kSaturn), lt, 1}, {"Mo6", S(kUranus), lt, 1},
          {"Mo6", S(kPluto), lt, 1}, {"Mo7", A(kMoon), gt, 55},
          {"Mo7", A(kNeptune), gt, 55}}},
        {"Mercury", [](Session& x) { birth_lord(x, kMercury), sig(x, kMercury); },
         {{"Me2", S(kSun), lt, 1}, {"Me2", S(kMoon), lt, 1}, {"Me2", S(kVenus), lt, 1.1},
          {"Me2", S(kJupiter), lt, 1}, {"Me2", S(kNeptune), lt, 1}, {"Me3", AL(kMercury), gt, 0},
          {"Me5", AL(kMercury), gt, 0.5}, {"Me5", separation(kMercury, kUranus), gt, 99},
          {"Me5", separation(kMercury, kUranus), lt, 101}, {"Me5", separation(kMercury, kUranus), gt, 172},
          {"Me5", separation(kMercury, kUranus), lt, 8}, {"Me5", separation(kMercury, kUranus), gt, 0}}},
        {"Mercury", [](Session& x) { birth_lord(x, kMercury), sig(x, kUranus); }, {{"Me1", S(kMercury), gt, 1}}},
        {"Mercury",
         [](Session& x) {
             // The action lord score of 0.1 is above 0 but below the 0.5 that Me5 asks for. The
             // intellectual counter must be set by hand to pass its limit of 0, while the
             // astrologer counter is left alone because Me4 wants it below 1.
             birth_lord(x, kMercury), sig(x, kMercury), x.profession.action_lord_score[kMercury] = 0.1;
             x.natal.aspects_mc_sign[kMercury] = 1, x.profession.category_counters[category_counter_intellectual] = 1;
             x.aphetic_status[kUranus] = 46, x.benefic_points[kMercury] = 9;
         },
         {{"Me4", n(category_counter_intellectual), gt, 0}, {"Me4", A(kUranus), gt, 45},
          {"Me4", B(kMercury), gt, 8}, {"Me4", n(category_counter_astrologer), lt, 1}}},
        {"Mercury",
         [](Session& x) {
             // MeH and MeI share this chart. Mars and Saturn are both signified at 0.1, just over
             // the limit of 0, and stay well under the limit of 1 that other Mercury rows place on
             // planets that have to be low.
             birth_lord(x, kMercury), sig(x, kMercury), x.profession_significance[kMars] = 0.1, x.person_sex = 1;
             x.natal.cross_mutable_weight = 9, x.profession.category_counters[category_counter_intellectual] = 1;
             x.profession.action_lord_score[kMercury] = 0.1, x.aphetic_status[kMercury] = 56;
             x.profession_significance[kSaturn] = 0.1;
         },
         {{"MeH", S(kMars), gt, 0}, {"MeH", mut, gt, 8}, {"MeH", card, lt, 3}, {"MeH", A(kMercury), gt, 55},
          {"MeH", hon, lt, 3}, {"MeI", S(kSaturn), gt, 0}}},
        {"Mercury",
         [](Session& x) {
             // Mercury's benefic points of 14 satisfy two limits at once, above 2 for Me6 and
             // above 13 for Me8. At 13 the Me8 bound fails and the Me6 bound still holds, so the
             // two rows can be told apart on one chart.
             birth_lord(x, kMercury), sig(x, kMercury), x.profession.action_lord_score[kMercury] = 0.6;
             x.profession_significance[kMercury] = 2.1, x.benefic_points[kMercury] = 14;
         },
         {{"Me6", S(kMercury), gt, 2}, {"Me6", B(kMercury), gt, 2}, {"Me8", B(kMercury), gt, 13}}},
        {"Mercury",
         [](Session& x) {
             // There is no significator in this setup, unlike the earlier Mercury charts. The
             // teacher counter starts at 2 because MeT2 asks for more than 1, so a count of
             // exactly 1 is not enough.
             birth_lord(x, kMercury), x.profession_significance[kJupiter] = 0.1;
             x.profession.category_counters[category_counter_teacher] = 2;
         },
         {{"MeT1", AL(kMars), lt, 1}, {"MeT1", AL(kVenus), lt, 1}, {"MeT1", S(kSun), lt, 1},
          {"MeT1", S(kSaturn), lt, 1}, {"MeT2", S(kJupiter), gt, 0}, {"MeT2", n(category_counter_teacher), gt, 1}}},
    });
    // clang-format on
}

// Mars is tested at rising limits on its own significance: above 0.2 for Ma2 with no significator
// set, then above 0.7 for Ma3 with Saturn as significator. Ma4 needs the chart already past Ma3,
// hence the 0.8 in its setup. Venus takes several charts because Ve3 has one way in through
// Neptune and another through Venus.
TEST_F(GeneralFallbackBounds, VenusAndMars) {
    // clang-format off
    expect_bounds(kGeneralFallback, {
        {"Venus", [](Session& x) { birth_lord(x, kVenus); },
         {{"Ve1", S(kSun), lt, 1}, {"Ve1", S(kMars), lt, 1}, {"Ve1", S(kJupiter), lt, 1}, {"Ve1", S(kSaturn), lt, 1},
          {"Ve1", S(kUranus), lt, 1}, {"Ve1", S(kPluto), lt, 1}, {"Ve2", n(category_counter_design), gt, 1},
          {"Ve5", S(kMercury), lt, 1}, {"Ve7", S(kMars), lt, 1}, {"Ve7", S(kJupiter), lt, 1},
          {"Ve7", S(kSaturn), lt, 1}, {"Ve7", S(kUranus), lt, 1}, {"Ve7", S(kPluto), lt, 1}}},
        {"Venus",
         [](Session& x) {
             // Ve3 by way of Neptune as significator, whose aphetic status must exceed 50.
             birth_lord(x, kVenus), x.profession.category_counters[category_counter_creative] = 1, sig(x, kNeptune);
         },
         {{"Ve3", A(kNeptune), gt, 50}}},
        {"Venus",
         [](Session& x) {
             // Ve3 by way of Venus itself: 11 points against a limit of 10 and a dignity of 4
             // against 3, with Venus and Neptune both in aspect to the MC's sign. Neptune is not
             // the significator here, so the first way cannot stand in when one of these values
             // drops.
             birth_lord(x, kVenus), x.profession.category_counters[category_counter_creative] = 1;
             x.benefic_points[kVenus] = 11, x.natal.essential_dignity_score[kVenus] = 4;
             x.natal.aspects_mc_sign[kVenus] = 1, x.natal.aspects_mc_sign[kNeptune] = 1;
         },
         {{"Ve3", B(kVenus), gt, 10}, {"Ve3", E(kVenus), gt, 3}}},
        {"Venus",
         [](Session& x) {
             birth_lord(x, kVenus), x.person_sex = 2, x.profession_significance[kNeptune] = 0.1;
             x.natal.aspects_mc_sign[kVenus] = 1, x.aphetic_status[kNeptune] = 61;
             x.natal.essential_dignity_score[kVenus] = 4;
         },
         {{"Ve6", S(kNeptune), gt, 0}, {"Ve6", A(kNeptune), gt, 60}, {"Ve6", E(kVenus), gt, 3}}},
        {"Venus",
         [](Session& x) {
             // The year 1951 is the first whole year past the limit of 1950 in Ve10, and it also
             // clears the limit of 1900 in Ve9. A year such as 1920 would pass the Ve9 bound
             // alone.
             birth_lord(x, kVenus), x.profession.category_counters[category_counter_creative] = 1, x.work_year = 1951;
             x.profession.action_lord_score[kVenus] = 0.1, x.aphetic_status[kChiron] = 21;
             x.person_sex = 1, x.aphetic_status[kNeptune] = 56, x.benefic_points[kVenus] = 9;
             x.natal.supporting_sum[kNeptune] = 5;
         },
         {{"Ve9", year, gt, 1900}, {"Ve9", AL(kVenus), gt, 0}, {"Ve9", A(kChiron), gt, 20}, {"Ve10", year, gt, 1950},
          {"Ve10", A(kNeptune), gt, 55}, {"Ve10", B(kVenus), gt, 8}, {"Ve10", Sup(kNeptune), gt, 4}}},
        {"Mars", [](Session& x) { birth_lord(x, kMars); }, {{"Ma1", AL(kVenus), le, 1}, {"Ma2", S(kMars), gt, 0.2}}},
        {"Mars", [](Session& x) { birth_lord(x, kMars), sig(x, kSaturn); }, {{"Ma3", S(kMars), gt, 0.7}}},
        {"Mars", [](Session& x) { birth_lord(x, kMars), sig(x, kSaturn), x.profession_significance[kMars] = 0.8; },
         {{"Ma4", C(6, 12), gt, 1}}},
        {"Mars", [](Session& x) { birth_lord(x, kMars), x.profession_significance[kMars] = 0.1; },
         {{"Ma9", S(kMars), gt, 0}, {"Ma10", S(kMoon), lt, 1}, {"Ma10", S(kVenus), lt, 1},
          {"Ma10", S(kUranus), lt, 1}, {"Ma10", S(kNeptune), lt, 1}}},
        {"Mars",
         [](Session& x) {
             // Each score stands one above its limit in Ma13: 5 over 4, 3 over 2, 41 over 40 and 9
             // over 8. Uranus at 0.1 passes the Ma12 limit of 0.
             birth_lord(x, kMars), x.profession_significance[kUranus] = 0.1, x.person_sex = 1;
             x.natal.supporting_sum[kMars] = 5, x.natal.supporting_sum[kSaturn] = 3;
             x.aphetic_status[kSaturn] = 41, x.benefic_points[kSaturn] = 9;
         },
         {{"Ma12", S(kUranus), gt, 0}, {"Ma12", S(kSun), lt, 1}, {"Ma12", S(kPluto), lt, 1},
          {"Ma12", S(kMoon), lt, 1}, {"Ma12", S(kVenus), lt, 1}, {"Ma12", S(kJupiter), lt, 1},
          {"Ma13", S(kNeptune), lt, 1}, {"Ma13", S(kSaturn), lt, 1}, {"Ma13", Sup(kMars), gt, 4},
          {"Ma13", Sup(kSaturn), gt, 2}, {"Ma13", A(kSaturn), gt, 40}, {"Ma13", B(kSaturn), gt, 8}}},
    });
    // clang-format on
}

TEST_F(GeneralFallbackBounds, JupiterSaturnAndUranus) {
    // clang-format off
    expect_bounds(kGeneralFallback, {
        {"Jupiter",
         [](Session& x) {
             // The contact table is indexed by a pair of houses, the first times 100 plus the
             // second, so houses 3 and 9 are cell 309. The value 3 passes the limit of 2 in Ju2.
             birth_lord(x, kJupiter), sig(x, kJupiter), x.aphetic_status[kJupiter] = 61;
             x.profession.house_pair_contacts[309] = 3, x.natal.supporting_sum[kJupiter] = 6;
             x.benefic_points[kJupiter] = 7, x.karmic_status[kJupiter] = 3;
         },
         {{"Ju1", AL(kVenus), lt, 1}, {"Ju1", S(kSun), lt, 1}, {"Ju1", S(kNeptune), lt, 1},
          {"Ju1", S(kMoon), lt, 1}, {"Ju1", S(kVenus), lt, 1}, {"Ju1", S(kMars), lt, 1}, {"Ju1", S(kSaturn), lt, 1},
          {"Ju1", S(kUranus), lt, 1},
          {"Ju2", A(kJupiter), gt, 60}, {"Ju2", C(3, 9), gt, 2}, {"Ju2", Sup(kJupiter), gt, 5},
          {"Ju2", B(kJupiter), gt, 6}, {"Ju2", K(kJupiter), gt, 2}}},
        {"Jupiter",
         [](Session& x) {
             // Jupiter's supporting sum of 10 covers both the limit of 5 in Ju4 and the limit of 9
             // in Ju5. Fire is left unset because Ju4 wants it below 3, while earth at 5 must
             // exceed 4.5.
             birth_lord(x, kJupiter), x.profession_significance[kMercury] = 0.1;
             x.profession.action_lord_score[kMercury] = 0.1, x.natal.element_earth_weight = 5;
             x.natal.supporting_sum[kJupiter] = 10, x.benefic_points[kJupiter] = 18;
         },
         {{"Ju3", S(kMercury), gt, 0}, {"Ju3", S(kSun), lt, 1}, {"Ju3", S(kMoon), lt, 1}, {"Ju3", S(kVenus), lt, 1},
          {"Ju3", S(kMars), lt, 1}, {"Ju3", S(kSaturn), lt, 1}, {"Ju3", S(kUranus), lt, 1}, {"Ju3", S(kNeptune), lt, 1},
          {"Ju4", AL(kMercury), gt, 0}, {"Ju4", earth, gt, 4.5}, {"Ju4", Sup(kJupiter), gt, 5}, {"Ju4", fire, lt, 3},
          {"Ju5", B(kJupiter), gt, 17}, {"Ju5", Sup(kJupiter), gt, 9}}},
        {"Jupiter",
         [](Session& x) {
             birth_lord(x, kJupiter), sig(x, kMars), x.profession_significance[kMars] = 0.1, x.person_sex = 1;
             x.profession.category_counters[category_counter_police] = 8;
             x.profession.house_pair_contacts[108] = 2, x.benefic_points[kMars] = 10;
             x.aphetic_status[kMars] = 46, x.natal.aspects_mc_sign[kMars] = 1;
         },
         {{"Ju7", S(kMars), gt, 0}, {"Ju8", S(kVenus), lt, 1}, {"Ju8", S(kJupiter), lt, 1},
          {"Ju9", n(category_counter_police), gt, 7}, {"Ju9", C(1, 8), gt, 1}, {"Ju9", B(kMars), gt, 9},
          {"Ju9", A(kMars), gt, 45}}},
        {"Jupiter", [](Session& x) { birth_lord(x, kJupiter), sig(x, kMars); }, {{"Ju7", S(kPluto), gt, 0.1}}},
        {"Saturn", [](Session& x) { birth_lord(x, kSaturn), sig(x, kMoon), x.natal.cross_mutable_weight = 9; },
         {{"Sa2", S(kSun), lt, 1}, {"Sa2", S(kMercury), lt, 1}, {"Sa2", S(kMars), lt, 1}, {"Sa2", S(kJupiter), lt, 1},
          {"Sa2", S(kUranus), lt, 1}, {"Sa2", S(kNeptune), lt, 1}, {"Sa3", hon, lt, 1},
          {"Sa3", AL(kMercury), lt, 1}, {"Sa3", S(kVenus), lt, 1}, {"Sa4", mut, gt, 8}}},
        {"Saturn",
         [](Session& x) {
             // The second way into Sa4 uses a cardinal weight below 2 and an agriculture counter
             // above 1. The mutable weight that opens the row in the entry before is left out, so
             // it cannot hide these two bounds.
             birth_lord(x, kSaturn), sig(x, kMoon), x.natal.cross_cardinal_weight = 1;
             x.profession.category_counters[category_counter_agriculture] = 2;
         },
         {{"Sa4", card, lt, 2}, {"Sa4", n(category_counter_agriculture), gt, 1}}},
        {"Uranus",
         [](Session& x) {
             birth_lord(x, kUranus), x.natal.supporting_sum[kMercury] = 4, x.natal.essential_dignity_score[kMercury] = 5;
             x.natal.sign_of_point[kUranus] = 8;
         },
         {{"Ur2", Sup(kMercury), gt, 3}, {"Ur2", E(kMercury), gt, 4}}},
        {"Uranus",
         [](Session& x) {
             birth_lord(x, kUranus), x.profession.category_counters[category_counter_astrologer] = 1;
             x.aphetic_status[kUranus] = 56;
         },
         {{"Ur4", n(category_counter_astrologer), gt, 0}, {"Ur4", A(kUranus), gt, 55}}},
    });
    // clang-format on
}

}  // namespace
