// The fallback lists of the Sun and the Moon at their bounds: a pass of the
// cascade gives a list's sentence just inside every bound its rule turns on and
// none on the bound or one step past it.
#include <gtest/gtest.h>

#include "chart/points.h"
#include "profession/rules/profession_fallback.h"
#include "profession/row_bounds_fixture.h"

namespace {

using namespace row_bounds;

// Adds nothing to RowBounds and only gives these cases their own suite name. The session, the
// setup helpers and expect_sentences come from the fixture header.
class FallbackBounds : public RowBounds {};

// A row holds a sentence, a setup that makes the pass give it, and the bounds to check, each as
// rule label, quantity, relation and limit. A bound proves something only while the setup meets
// the rule's other conditions.
TEST_F(FallbackBounds, SunAndMoonListsAtTheirBounds) {
    // clang-format off
    expect_sentences(profession_fallback_for_planet_pass, {
        {"Силовик политик администратор управленец.",
         [](Session& x) {
             // Honour 3 is over its limit of 2. The mutable weight is not set, so its upper limit
             // of 5 rests on the fresh chart.
             fallback_pass(x, 1, kSun, kMars), x.person_sex = 1, x.profession.career_honour_score = 3;
             x.profession_significance[kMars] = 1.5, x.natal.cross_cardinal_weight = 10, x.benefic_points[kMars] = 16;
         },
         {{"Su1", hon, gt, 2}, {"Su1", S(kMars), gt, 1.4}, {"Su1", B(kMars), gt, 15}, {"Su1", mut, lt, 5},
          {"Su1", card, gt, 9}}},
        {"Профессии сервиса(обслуживания)",
         [](Session& x) { fallback_pass(x, 9, kMoon, 0), x.profession.career_honour_score = 1.5, x.natal.cross_mutable_weight = 8.6; },
         {{"Mo1", hon, lt, 2}, {"Mo1", mut, gt, 8.5}, {"Mo1", card, lt, 4}}},
        {"Профессии сервиса(обслуживания)",
         [](Session& x) { fallback_pass(x, 9, kMoon, 0), x.profession.career_honour_score = 0.5, x.natal.cross_mutable_weight = 8.1; },
         {{"Mo1", hon, lt, 1}, {"Mo1", mut, gt, 8}, {"Mo1", card, lt, 3}}},
        {"Организация обслуживания в общественном питании",
         [](Session& x) { fallback_pass(x, 9, kMoon, kMercury), x.person_sex = 2; },
         {{"Mo2", hon, lt, 1}, {"Mo2", card, lt, 4}}},
        {"Организация обслуживания в общественном питании",
         [](Session& x) {
             // A second way to the sentence of the row above. Honour 1.5 is over that row's limit
             // of 1, but a mutable weight over 9, here 9.1, lifts the limit to 2.
             fallback_pass(x, 9, kMoon, kMercury), x.person_sex = 2, x.profession.career_honour_score = 1.5;
             x.natal.cross_mutable_weight = 9.1;
         },
         {{"Mo2", mut, gt, 9}, {"Mo2", hon, lt, 2}}},
        {"Швея.", [](Session& x) { fallback_pass(x, 9, kMoon, kVenus), x.person_sex = 2, x.natal.cross_mutable_weight = 6; },
         {{"Mo3", mut, gt, 5}, {"Mo3", hon, lt, 2}}},
        {"Пирсинг.",
         [](Session& x) {
             // Mars is the second significator, yet the strengths tested are Mercury's: 1.6 over
             // 1.5 and 6 over 5.
             fallback_pass(x, 9, kMoon, kMars), x.profession_significance[kMercury] = 1.6, x.natal.cross_mutable_weight = 5;
             x.natal.supporting_sum[kMercury] = 6;
         },
         {{"Mo5", hon, lt, 4}, {"Mo5", S(kMercury), gt, 1.5}, {"Mo5", C(3, 10), lt, 1}, {"Mo5", mut, gt, 4},
          {"Mo5", card, lt, 7}, {"Mo5", Sup(kMercury), gt, 5}}},
        {"Cельское хозяйство", [](Session& x) { fallback_pass(x, 9, kMoon, kSaturn), x.natal.cross_mutable_weight = 9.1; },
         {{"Mo6", hon, lt, 1}, {"Mo6", mut, gt, 9}}},
        {"Mореходство.",
         [](Session& x) {
             // Pass, pair and mutable weight repeat the farm row above; the sex and a Moon dignity
             // of 6, over 5, are added.
             fallback_pass(x, 9, kMoon, kSaturn), x.natal.cross_mutable_weight = 9.1, x.person_sex = 1;
             x.natal.essential_dignity_score[kMoon] = 6;
         },
         {{"Mo7", E(kMoon), gt, 5}, {"Mo7", mut, gt, 9}}},
    });
    // clang-format on
}

}  // namespace
