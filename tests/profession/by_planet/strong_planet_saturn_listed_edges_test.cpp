// The Saturn reading of the strong planets by the sign of its significator: the
// builders' rows of blocks Sa4 and Sa5 let the signs 1, 2, 5, 7, 8, 9 and 10
// through and stop the others, and the farm workers' line comes only for a
// cardinal sign, with the men's line after it for a man.
#include <gtest/gtest.h>

#include "chart/points.h"
#include "profession/category_scores/scorer_block_fixture.h"
#include "profession/row_bounds_fixture.h"

namespace {

class StrongPlanetSaturnListedEdges : public ScorerBlock {};

TEST_F(StrongPlanetSaturnListedEdges, BuildersAndFarmWorkersBySignOfTheSignificator) {
    const notation::Table& builders = scorer_block(row_bounds::kStrongPlanet, "Sa4");
    const notation::Table& farm = scorer_block(row_bounds::kStrongPlanet, "Sa5");
    // A man with a dignified Saturn significator, a mutable chart and some farm
    // work counted already: every gate before the sign rows holds.
    const auto at = [](double longitude) {
        return [longitude](Session& x) {
            x.profession.profession_significator = kSaturn;
            x.person_sex = 1;
            x.natal.essential_dignity_score[kSaturn] = 6;
            x.natal.cross_mutable_weight = 9;
            x.profession.category_counters[category_counter_agriculture] = 1;
            x.natal_positions[kSaturn] = longitude;
        };
    };
    struct Case {
        double longitude;
        bool builders, farm_workers;
    };
    for (const Case& c : {Case{0, true, true}, Case{45, true, false}, Case{75, false, false},
                          Case{105, false, true}, Case{135, true, false}, Case{165, false, false},
                          Case{195, true, true}, Case{225, true, false}, Case{255, true, false},
                          Case{285, true, true}, Case{315, false, false}, Case{359.99, false, false}}) {
        const auto sa4 = run(builders, at(c.longitude));
        EXPECT_EQ(sa4.rows.held("Sa4.4"), c.builders) << c.longitude;
        const auto sa5 = run(farm, at(c.longitude));
        EXPECT_EQ(sa5.rows.held("Sa5.12"), c.builders) << c.longitude;
        EXPECT_EQ(sa5.rows.held("Sa5.5"), c.farm_workers) << c.longitude;
        EXPECT_EQ(sa5.rows.held("Sa5.6"), c.farm_workers) << c.longitude;
    }
}

}  // namespace
