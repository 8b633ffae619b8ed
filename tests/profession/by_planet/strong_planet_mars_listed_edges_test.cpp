// The Mars reading of the strong planets at the edges of its law-enforcement
// rows: the first asks for a police counter strictly above 1.5 or a Mars
// dignity strictly above 6 either way, and the traffic-police row after it
// does not depend on it.
#include <gtest/gtest.h>

#include "chart/points.h"
#include "profession/row_bounds_fixture.h"

namespace {

using namespace row_bounds;

// A man with a Mars significator past the gates of rows SM1.2 and SM1.3, the
// danger formula of I-VIII in its cell, and Mars above the traffic-police bound
// by the tenth planet's significance.
void police_open(Session& x) {
    x.profession.profession_significator = kMars;
    x.person_sex = 1;
    x.natal.supporting_sum[kMars] = 3;
    x.natal.essential_dignity_score[kJupiter] = 4;
    x.profession.house_pair_contacts[108] = 1;
    x.benefic_points[kMars] = 9;
    x.karmic_status[kPluto] = 3;
    x.aphetic_status[kMars] = 42;
    x.profession.house_formula_labels[108] = "I-VIII формула опасности";
    x.profession_significance[kPluto] = 0.2;
}

class StrongPlanetMarsListedEdges : public RowBounds {};

TEST_F(StrongPlanetMarsListedEdges, LawEnforcementAtItsBoundsAndTheTrafficPoliceApart) {
    expect_bounds(kStrongPlanet, {
        {"SM", police_open, {{"SM1.4", n(category_counter_police), gt, 1.5}}},
        {"SM", police_open, {{"SM1.4", E(kMars), gt, 6}, {"SM1.4", E(kMars), lt, -6}}},
    });
    // Police counter 1.5 exactly and a dignity of 6 either way: no law
    // enforcement, but the traffic police still.
    for (const double dignity : {6.0, -6.0}) {
        const auto r = run(scorer_block(kStrongPlanet, "SM"), [&](Session& x) {
            police_open(x);
            x.profession.category_counters[category_counter_police] = 1.5;
            x.natal.essential_dignity_score[kMars] = dignity;
        });
        EXPECT_TRUE(r.rows.held("SM1.3")) << dignity;
        EXPECT_FALSE(r.rows.held("SM1.4")) << dignity;
        EXPECT_TRUE(r.rows.held("SM1.5")) << dignity;
    }
}

}  // namespace
