// The middle command post, told by the first planet linked to the sign of the
// ruler of X while the career stands between 2 and 4: each of its bounds on
// Saturn and Jupiter on both sides (the silent cases first: the report keeps
// what an earlier case wrote).
#include <gtest/gtest.h>

#include <string>

#include "chart/points.h"
#include "natal/status/status_state.h"
#include "profession/planet_slot.h"
#include "profession/significance/career_standing.h"
#include "report/report_state.h"
#include "support/even_cusps.h"
#include "support/session_fixture.h"

// A namespace of its own: the test program is compiled several files to a unit.
namespace career_middle_command {

class CareerMiddleCommand : public SessionFixture {
protected:
    void SetUp() override {
        static_cast<AstroState&>(s) = even_chart();
        for (int p = 1; p <= 16; ++p) s.natal_positions[at(p)] = 200;
    }
};

TEST_F(CareerMiddleCommand, BySaturnAndJupiterOfGoodPoints) {
    const std::string sentence = "Руководитель среднего командного звена.";
    struct Case {
        const char* name;
        double saturn_points, jupiter_aphetic, jupiter_points;
        int anareta;
        bool said;
    };
    // clang-format off
    const Case cases[] = {
        {"Saturn's points at 20",  20,    70,    21,    kSun,     false},
        {"Jupiter's status at 69", 21,    69,    21,    kSun,     false},
        {"Jupiter's points at 20", 21,    70,    20,    kSun,     false},
        {"Saturn the anareta",     21,    70,    21,    kSaturn,  false},
        {"Jupiter the anareta",    21,    70,    21,    kJupiter, false},
        {"just above all three",   20.01, 69.01, 20.01, kSun,     true},
    };
    // clang-format on
    for (const Case& c : cases) {
        s.profession.career_honour_score = 0;
        s.natal.natal_cusp_classic_ruler[10] = kSaturn, s.natal_positions[kSaturn] = 290;  // Capricorn
        s.natal.first_domicile_sign[kSaturn] = 10;
        s.natal.essential_dignity_score[kSaturn] = 5, s.natal.supporting_sum[kSaturn] = 4;
        s.aphetic_status[kSaturn] = 66, s.benefic_points[kJupiter] = c.jupiter_points;
        s.benefic_points[kSaturn] = c.saturn_points, s.aphetic_status[kJupiter] = c.jupiter_aphetic;
        s.natal.anareta_planet = Var(c.anareta);
        career_standing_mc_ruler(s);
        EXPECT_EQ(s.report.profession_accumulator.find(sentence) != std::string::npos, c.said) << c.name;
    }
}

}  // namespace career_middle_command
