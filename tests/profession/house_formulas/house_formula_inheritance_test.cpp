// Success in inheritance and real estate, under X+XI of no negative score: each
// condition that chooses who reads it, on both sides, on a small chart where the
// sentence is given.
#include <gtest/gtest.h>

#include "profession/house_formulas/house_formula_context.h"
#include "profession/reader_sides_fixture.h"

// A namespace of its own: the test program is compiled several files to a unit.
namespace house_formula_inheritance {

using namespace reader_sides;
namespace rb = row_bounds;

class HouseFormulaInheritance : public ReaderSides {};

TEST_F(HouseFormulaInheritance, ByJupiterAndTheRulers) {
    const std::string inheritance = "Успех в делах наследства и недвижимости.";
    const Chart heir = [](Session& x) {
        x.profession.house_pair_contacts[1011] = 3, x.profession.house_pair_score[1011] = 0;
        x.natal.anareta_planet = Var(kSun), x.benefic_points[kJupiter] = 12, x.aphetic_status[kJupiter] = 54;
        x.natal.natal_cusp_classic_ruler[4] = kMoon, x.natal.natal_cusp_classic_ruler[11] = kMars;
        x.natal.essential_dignity_score[kMars] = 4, x.natal.natal_cusp_ruler[10] = kSaturn;
        x.natal.supporting_sum[kSaturn] = 5;
    };
    // The sentence goes to the fourth file, as the current text.
    const auto gives = [inheritance](const Rule&) -> Gives {
        return [inheritance](Session& x) {
            house_pair_labels_viii_to_xii(x);
            return x.current_text == Var(inheritance);
        };
    };
    expect_sides({{"X+XI inheritance", heir, {is_not(anareta, kSaturn, kSun), is_not(anareta, kJupiter, kSun), bound(rb::B(kJupiter), rb::gt, 11), bound(rb::A(kJupiter), rb::gt, 53), bound(rb::E(kMoon), rb::gt, -1), bound(rb::E(kMars), rb::gt, 3), bound(rb::Sup(kSaturn), rb::gt, 4), when(
                                                                                                                                                                                                                                                                                                "X+XI not negative", [](Session&) {}, [](Session& x) { x.profession.house_pair_score[1011] = -1; })}}},
                 gives);
}

}  // namespace house_formula_inheritance
