// The first profession rules at the cases their readings turn on: the leader
// sentence by sex, counters and honour, the special services for men only, the
// official for any label of houses III and VIII, the creative profession only
// for a Venus, Neptune or Moon among the first three significators, and the
// housewife beside the seller, who may be named twice. Each case runs the
// program's own rules on a small chart with an empty section.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chart/points.h"
#include "profession/rules/profession_first_group.h"
#include "profession/rules/rule_chart_fixture.h"

namespace {

using Lines = RuleCharts::Lines;
using Chart = RuleCharts::Chart;

const char* const kLeader =
    "Управленец - начальственная должность,администрация,политик,силовые структуры,армия,полиция.";
const char* const kOfficial = "Чиновник,администратор,менеджер.";
const char* const kCreative = "Творческая профессия.";
const char* const kHousewife = "Домохозяйка.";
const char* const kCashier = "Продавец,кассир,работник ресторана и т.п.";

struct FirstGroupCase {
    const char* name;
    Chart change;
    Lines lines;
};

class FirstGroupEdges : public RuleCharts {
protected:
    // The rules after gate G, case by case.
    void expect_cases(const Chart& chart, const std::vector<FirstGroupCase>& cases) {
        for (const auto& c : cases)
            EXPECT_EQ(sentences_of(profession_rules_first_group_rest, chart, c.change), c.lines) << c.name;
    }
};

TEST_F(FirstGroupEdges, LeaderNeedsAManTheManagerCounterAndHonourAbove6_5) {
    // Mars as significator through the Mars rows: F2 by its auxiliary score, F3 by
    // Saturn and Jupiter, F4 by Mars' significance, F5 by honour and Mercury's points.
    const Chart chart = [](Session& x) {
        significators(x, kMars);
        x.person_sex = 1;
        x.profession_significance[kMars] = 3.01;
        x.profession.auxiliary_profession_score[kMars] = 1;
        x.profession_significance[kSaturn] = 0.31;
        x.benefic_points[kJupiter] = 5.01;
        x.profession.action_lord_score[kMercury] = 0.1;
        x.profession.career_honour_score = 6.51;
        counter(x, category_counter_manager) = 1;
        counter(x, category_counter_medicine) = 1;
    };
    expect_cases(chart, {
                            {"a man, manager equal to medicine", [](Session&) {}, {kLeader}},
                            {"a woman", [](Session& x) { x.person_sex = 2; }, {}},
                            {"medicine above the manager", [](Session& x) { counter(x, category_counter_medicine) = 1.01; }, {}},
                            {"sport equal to the manager", [](Session& x) { counter(x, category_counter_sport) = 1; }, {}},
                            {"sport just below", [](Session& x) { counter(x, category_counter_sport) = 0.99; }, {kLeader}},
                            {"honour at 6.5", [](Session& x) { x.profession.career_honour_score = 6.5; }, {}},
                        });
}

// Electronics for a man born after 1948 by a significant Uranus, strong in
// status, while the honour is low.
TEST_F(FirstGroupEdges, ElectronicsByASignificantUranus) {
    const auto electronics = [this](double uranus) {
        const Lines lines = sentences_of(
            profession_rules_first_group_rest,
            [](Session& x) {
                significators(x, kSun);
                x.person_sex = 1, x.work_year = 1970;
                x.profession.auxiliary_profession_score[kUranus] = 1;
                x.natal.supporting_sum[kUranus] = 2, x.aphetic_status[kUranus] = 56;
            },
            [uranus](Session& x) { x.profession_significance[kUranus] = uranus; });
        for (const std::string& line : lines)
            if (line == "Электроника,техника.") return true;
        return false;
    };
    EXPECT_TRUE(electronics(1.45));
    EXPECT_FALSE(electronics(1.4));
}

TEST_F(FirstGroupEdges, SpecialServicesForMenOnly) {
    const Chart chart = [](Session& x) {
        significators(x, kPluto);
        x.person_sex = 1;
        x.profession_significance[kPluto] = 2.01;
        x.aphetic_status[kPluto] = 75.01;
        x.karmic_status[kPluto] = 4.01;
        x.natal.natal_cusp_classic_ruler[12] = kSaturn;
        x.natal.essential_dignity_score[kSaturn] = 3.01;
    };
    expect_cases(chart, {
                            {"a man", [](Session&) {}, {"Спецслужбы."}},
                            {"a woman", [](Session& x) { x.person_sex = 2; }, {}},
                            {"the ruler of cusp XII at 3", [](Session& x) { x.natal.essential_dignity_score[kSaturn] = 3; }, {}},
                        });
}

TEST_F(FirstGroupEdges, OfficialForAnyLabelOfHousesThreeAndEight) {
    // The Sun as significator with Saturn and Mars just significant and Saturn and
    // Jupiter strong: H10, H11 and H12 hold once H9 does.
    const Chart chart = [](Session& x) {
        significators(x, kSun);
        x.profession_significance[kSaturn] = 0.1;
        x.profession_significance[kMars] = 0.1;
        x.aphetic_status[kSaturn] = 58.01;
        x.natal.supporting_sum[kSaturn] = 3.51;
        x.aphetic_status[kJupiter] = 70.01;
        x.benefic_points[kJupiter] = 11.01;
        x.benefic_points[kSaturn] = 11.01;
    };
    expect_cases(chart, {
                            {"no label", [](Session&) {}, {}},
                            {"the plain label", [](Session& x) { x.profession.house_formula_labels[308] = "III+VIII"; }, {kOfficial}},
                            {"a formula text", [](Session& x) { x.profession.house_formula_labels[308] = "III-VIII Умение работать с деньгами"; }, {kOfficial}},
                            {"any text", [](Session& x) { x.profession.house_formula_labels[308] = "x"; }, {kOfficial}},
                        });
}

TEST_F(FirstGroupEdges, CreativeNeedsVenusNeptuneOrTheMoonAmongTheFirstThree) {
    // Jupiter as significator; Venus strong with lord-of-action points: E1 to E5 hold.
    const Chart chart = [](Session& x) {
        x.profession.action_lord_score[kVenus] = 0.51;
        x.benefic_points[kVenus] = 14.01;
        x.profession_significance[kVenus] = 3.01;
        x.profession.action_lord_score[kMercury] = 0.01;
    };
    expect_cases(chart, {
                            {"Jupiter, Saturn, Sun", [](Session& x) { significators(x, kJupiter, kSaturn, kSun); }, {}},
                            {"Venus second", [](Session& x) { significators(x, kJupiter, kVenus, kSun); }, {kCreative}},
                            {"Neptune third", [](Session& x) { significators(x, kJupiter, kSaturn, kNeptune); }, {kCreative}},
                            {"the Moon third", [](Session& x) { significators(x, kJupiter, kSaturn, kMoon); }, {kCreative}},
                            {"Mars first", [](Session& x) { significators(x, kMars, kVenus, kMoon); }, {}},
                        });
}

TEST_F(FirstGroupEdges, WomanWithTheMoonIsHousewifeAndSellerOfOneNodeAndSellerAgain) {
    // A woman with the Moon as significator above 1, high in status, Saturn just
    // significant: the strong-Moon block opens by its first alternative, and the
    // low-skilled branch stays shut below a mutable cross of 8.5. Under the node
    // for a light chart the housewife and the seller both hold; the node for a
    // woman who trades names the seller a second time.
    const Chart chart = [](Session& x) {
        significators(x, kMoon);
        x.person_sex = 2;
        x.profession_significance[kMoon] = 1.5;
        x.profession_significance[kSaturn] = 0.1;
        x.profession_significance[kMercury] = 0.95;
        x.aphetic_status[kMoon] = 75;
        x.natal.cross_mutable_weight = 8;
        counter(x, category_counter_trade) = 1;
    };
    expect_cases(chart, {
                            {"housewife, seller, seller", [](Session&) {}, {kHousewife, kCashier, kCashier}},
                            {"trade just below 1: the second seller goes", [](Session& x) { counter(x, category_counter_trade) = 0.99; }, {kHousewife, kCashier}},
                            {"Saturn's support at 4: no housewife", [](Session& x) { x.natal.supporting_sum[kSaturn] = 4; }, {kCashier, kCashier}},
                            {"Mercury at 1: the first seller goes", [](Session& x) { x.profession_significance[kMercury] = 1; }, {kHousewife, kCashier}},
                            {"a creative counter: the light-chart node shuts, and the second seller's last way",
                             [](Session& x) { counter(x, category_counter_creative) = 1; },
                             {}},
                            {"a man", [](Session& x) { x.person_sex = 1; }, {}},
                        });
}

}  // namespace
