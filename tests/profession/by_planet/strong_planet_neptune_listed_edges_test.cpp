// The Neptune reading of the strong planets at the edges its rows turn on: the
// arts sentence by either pair of significator and lord of action, the second
// way into the arts row, the healer's gates and alternatives, and the arts
// sentence with its Latin capital. Each case runs the program's own table.
#include <gtest/gtest.h>

#include <string>

#include "chart/points.h"
#include "profession/by_planet/strong_planet_tables.h"
#include "profession/row_bounds_fixture.h"

namespace {

using namespace row_bounds;

// Venus significator with Mercury second and lord of action, Neptune and Venus strong.
void arts_by_venus(Session& x) {
    x.profession.profession_significator = kVenus, x.profession.significator_ranks[2] = kMercury;
    x.profession.lord_of_action = kMercury, x.natal.supporting_sum[kNeptune] = 6.1;
    x.benefic_points[kVenus] = 12.1, x.aphetic_status[kVenus] = 80.1;
}
// Mars second and lord of action with Mercury signified and Neptune's karma.
void arts_by_mars(Session& x) {
    x.profession.significator_ranks[2] = kMars, x.profession.lord_of_action = kMars;
    x.profession_significance[kMercury] = 1.1, x.natal.supporting_sum[kNeptune] = 6.1;
    x.karmic_status[kNeptune] = 5.1, x.benefic_points[kVenus] = 12.1, x.aphetic_status[kVenus] = 80.1;
}
// Row N3 open: Neptune's karma and Venus fully aphetic.
void arts_gate(Session& x) { x.karmic_status[kNeptune] = 6, x.aphetic_status[kVenus] = 100; }
// The healer's row N6 by Saturn and Neptune as first and second significators.
void healer(Session& x) {
    x.profession.profession_significator = kSaturn, x.profession.significator_ranks[2] = kNeptune;
}

class StrongPlanetNeptuneListedEdges : public RowBounds {};

TEST_F(StrongPlanetNeptuneListedEdges, ArtsRows) {
    // clang-format off
    expect_bounds(kStrongPlanet, {
        {"N", arts_by_venus,
         {{"N1", Sup(kNeptune), gt, 6}, {"N1", B(kVenus), gt, 12}, {"N1", A(kVenus), gt, 80}}},
        {"N", arts_by_mars, {{"N1", S(kMercury), gt, 1}, {"N1", K(kNeptune), gt, 5}, {"N1", K(kNeptune), lt, -5}}},
        // The second way into the arts row: musicians, Neptune on the MC's sign,
        // Venus as lord of action and Venus's points.
        {"N",
         [](Session& x) {
             arts_gate(x), x.profession.category_counters[category_counter_musician] = 1.1;
             x.natal.aspects_mc_sign[kNeptune] = 1, x.profession.action_lord_score[kVenus] = 0.6;
             x.benefic_points[kVenus] = 17.1;
         },
         {{"N4", n(category_counter_musician), gt, 1}, {"N4", AL(kVenus), gt, 0.5}, {"N4", B(kVenus), gt, 17}}},
    });
    // clang-format on
    fresh([](Session& x) {
        arts_gate(x), x.profession.profession_significator = kNeptune, x.aphetic_status[kNeptune] = 71;
    });
    strong_planet_neptune_professions(s);
    EXPECT_NE(s.report.profession_accumulator.find(" Cфера искусства,музыки,кино,поэзии.\r\n"), std::string::npos)
        << s.report.profession_accumulator;
}

TEST_F(StrongPlanetNeptuneListedEdges, HealerRows) {
    // clang-format off
    expect_bounds(kStrongPlanet, {
        {"N", healer,
         {{"N5", n(category_counter_scientist), lt, 1}, {"N5", n(category_counter_intellectual), lt, 1}}},
        {"N",
         [](Session& x) {
             x.profession_significance[kMars] = 2.1, x.profession_significance[kMercury] = 0.11;
             x.natal.supporting_sum[kNeptune] = 9.1, x.aphetic_status[kUranus] = 60.1;
             x.natal.supporting_sum[kUranus] = 3.1, x.karmic_status[kUranus] = 3.1, x.natal.supporting_sum[kPluto] = 9.1;
         },
         {{"N6", S(kMars), gt, 2}, {"N6", S(kMercury), gt, 0.1}, {"N6", Sup(kNeptune), gt, 9},
          {"N6", A(kUranus), gt, 60}, {"N6", Sup(kUranus), gt, 3}, {"N6", K(kUranus), gt, 3},
          {"N6", Sup(kPluto), gt, 9}}},
        {"N", [](Session& x) { x.profession.profession_significator = kNeptune, x.karmic_status[kUranus] = 6.1; },
         {{"N6", K(kUranus), gt, 6}}},
        // Row N7 by each of its alternatives.
        {"N",
         [](Session& x) {
             healer(x), x.aphetic_status[kUranus] = 80.1, x.aphetic_status[kPluto] = 55.1;
             x.natal.supporting_sum[kUranus] = 8.1;
         },
         {{"N7", A(kUranus), gt, 80}, {"N7", A(kPluto), gt, 55}, {"N7", Sup(kUranus), gt, 8}}},
        {"N",
         [](Session& x) {
             healer(x), x.aphetic_status[kUranus] = 50.1, x.profession.category_counters[category_counter_astrologer] = 0.1;
             x.aphetic_status[kPluto] = 70.1, x.natal.supporting_sum[kNeptune] = 7.1, x.karmic_status[kUranus] = 5.1;
         },
         {{"N7", A(kUranus), gt, 50}, {"N7", n(category_counter_astrologer), gt, 0}, {"N7", A(kPluto), gt, 70},
          {"N7", Sup(kNeptune), gt, 7}, {"N7", K(kUranus), gt, 5}, {"N7", K(kUranus), lt, -5}}},
        {"N",
         [](Session& x) {
             healer(x), x.aphetic_status[kUranus] = 45.1, x.profession.category_counters[category_counter_astrologer] = 2.1;
             x.aphetic_status[kPluto] = 50.1, x.natal.supporting_sum[kNeptune] = 9.1, x.karmic_status[kUranus] = 4;
         },
         {{"N7", A(kUranus), gt, 45}, {"N7", n(category_counter_astrologer), gt, 2}, {"N7", A(kPluto), gt, 50},
          {"N7", Sup(kNeptune), gt, 9}, {"N7", K(kUranus), ge, 4}, {"N7", K(kUranus), le, -4}}},
    });
    // clang-format on
}

}  // namespace
