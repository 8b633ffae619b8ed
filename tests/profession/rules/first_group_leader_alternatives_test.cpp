// The leader sentence reached by other alternatives of its gates than the
// auxiliary score: F2 by a Mars of some significance on the MC's sign, F4 by
// honour and Mars's points, F5 by an aphetic Mars with action points and a
// significant Jupiter. Each case runs the program's own rules on a small chart
// with an empty section.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/points.h"
#include "profession/rules/profession_first_group.h"
#include "profession/rules/rule_chart_fixture.h"

// A namespace of its own: the test program is compiled several files to a unit.
namespace first_group_leader_alternatives {

const char* const kLeaderSentence =
    "Управленец - начальственная должность,администрация,политик,силовые структуры,армия,полиция.";

class FirstGroupLeaderAlternatives : public RuleCharts {};

TEST_F(FirstGroupLeaderAlternatives, ByAnApheticMarsWithActionPoints) {
    const Chart chart = [](Session& x) {
        significators(x, kMars);
        x.person_sex = 1, x.natal.anareta_planet = Var(kSun);
        x.profession_significance[kMars] = 0.51, x.profession_significance[kJupiter] = 1.6;
        x.profession_significance[kSaturn] = 0.31, x.aphetic_status[kMars] = 47, x.natal.aspects_mc_sign[kMars] = 1;
        x.benefic_points[kJupiter] = 5.01, x.benefic_points[kMars] = 16, x.profession.career_honour_score = 6.51;
        x.profession.action_lord_score[kMars] = 0.5;
        counter(x, category_counter_manager) = 1;
    };
    const struct {
        const char* name;
        Chart change;
        Lines lines;
    } cases[] = {
        {"as set", [](Session&) {}, {kLeaderSentence}},
        {"Mars's significance at 0.5", [](Session& x) { x.profession_significance[kMars] = 0.5; }, {}},
        {"Mars without action points", [](Session& x) { x.profession.action_lord_score[kMars] = 0; }, {}},
        {"Jupiter's significance at 1.5", [](Session& x) { x.profession_significance[kJupiter] = 1.5; }, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sentences_of(profession_rules_first_group_rest, chart, c.change), c.lines) << c.name;
}

}  // namespace first_group_leader_alternatives
