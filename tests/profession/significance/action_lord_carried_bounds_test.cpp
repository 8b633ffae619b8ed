// Rows of the lord-of-action tables deep inside their gates: Mars's block Ma11,
// which reads the houses of Mercury, Venus and Jupiter that the block before it
// found, and Mercury's physician under gates M9.1, M9.3 and M9.4. Each bound is
// met just inside it and missed on it, on the program's own table.
#include <gtest/gtest.h>

#include "chart/points.h"
#include "profession/row_bounds_fixture.h"

// A namespace of its own: the test program is compiled several files to a unit.
namespace action_lord_carried_bounds {

// Ma11's gate by Mercury, Venus and Jupiter in house III and a Mercury
// significator; row Ma11.2 by Jupiter's significance, Mercury in Gemini, III
// and IX in contact and the Ascendant in Libra.
void advocate(Session& x) {
    x.profession.profession_significator = kMercury, x.natal.alcocoden_planet = Var(kMoon);
    x.profession_significance[kJupiter] = 0.5, x.natal.sign_of_point[kMercury] = 3;
    x.profession.house_pair_contacts[309] = 3, x.natal_cusps[1] = 190;
}

// M9 for a Mars significator, M9.1 by the unset rulers, M9.2 by III and XII in
// many contacts, M9.3 by Mercury in
// Scorpio, M9.4 by its third alternative; M9.5 by Mars on the MC's sign.
void physician_of_mars(Session& x) {
    x.profession.profession_significator = kMars, x.profession.house_pair_contacts[312] = 6;
    x.natal.sign_of_point[kMercury] = 8;
    x.aphetic_status[kMercury] = 68, x.natal.essential_dignity_score[kMars] = 4, x.aphetic_status[kMars] = 47;
    x.benefic_points[kMars] = 6, x.profession.house_pair_contacts[612] = 2;
    x.natal.aspects_mc_sign[kMars] = 1, x.natal.supporting_sum[kMars] = 6;
    x.profession.house_pair_contacts[412] = 2, x.profession.house_pair_contacts[812] = 4;
}

class ActionLordCarriedBounds : public RowBounds {};

TEST_F(ActionLordCarriedBounds, MarsBlockMa11OnTheHousesFound) {
    using namespace row_bounds;
    const notation::Table& table = scorer_block("action_lord_mars_professions", "Ma11");
    const auto advocate_given = [&table](Session& x) {
        notation::Table::Carried houses{{"hMer", 3}, {"hVen", 3}, {"hJup", 3}};
        return table.run(x, houses).rows.held("Ma11.2");
    };
    for (const Bound& b : std::vector<Bound>{{"Ma11.2", S(kSun), lt, 1},
                                             {"Ma11.2", S(kMoon), lt, 1},
                                             {"Ma11.2", S(kJupiter), gt, 0},
                                             {"Ma11.2", C(3, 9), gt, 2}})
        expect_bound("Ma11", advocate, b, advocate_given);
}

TEST_F(ActionLordCarriedBounds, MercuryPhysicianUnderItsGates) {
    using namespace row_bounds;
    expect_bounds("action_lord_mercury_professions",
                  {{"M9", physician_of_mars, {{"M9.5", C(8, 12), gt, 3.5}, {"M9.5", Sup(kMars), gt, 5}}}});
}

}  // namespace action_lord_carried_bounds
