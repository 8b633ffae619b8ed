// The medicine sentence for a Mars significator: of the alternatives of its
// third gate only the medicine points stand, so any of them opens it and none
// keeps it shut.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "chart/points.h"
#include "profession/rules/profession_first_group.h"
#include "profession/rules/rule_chart_fixture.h"

// A namespace of its own: the test program is compiled several files to a unit.
namespace first_group_medicine_counter {

class FirstGroupMedicineCounter : public RuleCharts {};

TEST_F(FirstGroupMedicineCounter, MedicinePointsOpenTheMarsGate) {
    const Chart chart = [](Session& x) {
        significators(x, kMars);
        x.natal.anareta_planet = Var(kSun), x.natal.house_almuten[3] = kMars;
        x.natal.supporting_sum[kMars] = 15, x.profession.action_lord_score[kMars] = 0.5;
        x.profession_significance[kMars] = 2.5, x.benefic_points[kSaturn] = 4;
        x.profession.action_lord_score[kMercury] = 0.2, x.profession_significance[kMercury] = 0.6;
        x.aphetic_status[kMars] = 53, x.profession.house_pair_contacts[612] = 3;
    };
    const auto medicine = [&](double points) {
        const Lines lines = sentences_of(profession_rules_first_group_rest, chart,
                                         [points](Session& x) { counter(x, category_counter_medicine) = points; });
        return std::find(lines.begin(), lines.end(), std::string("Медицина.")) != lines.end();
    };
    EXPECT_TRUE(medicine(0.5));
    EXPECT_FALSE(medicine(0));
}

}  // namespace first_group_medicine_counter
