// The second significator when two candidates stand close: a gap under two
// hundredths is a near tie, which the better dignified planet wins; a gap of two
// hundredths is not, and the higher score ranks second whatever the dignities.
#include <gtest/gtest.h>

#include "chart/points.h"
#include "natal/status/status_state.h"
#include "profession/planet_slot.h"
#include "profession/significance/profession_significator.h"
#include "support/even_cusps.h"
#include "support/session_fixture.h"

// A namespace of its own: the test program is compiled several files to a unit.
namespace significator_near_tie {

class SignificatorNearTie : public SessionFixture {
protected:
    void SetUp() override {
        static_cast<AstroState&>(s) = even_chart();
        for (int p = 1; p <= 16; ++p) s.natal_positions[at(p)] = 200;
    }
};

TEST_F(SignificatorNearTie, TwoHundredthsApartIsNoTie) {
    // The Moon better dignified than Venus, which scores a little more.
    const struct {
        double venus;
        int second;
    } cases[] = {{1.01, kMoon}, {1.019, kMoon}, {1.02, kVenus}, {1.03, kVenus}};
    for (const auto& c : cases) {
        s.profession_significance = {};
        s.profession_significance[kSun] = 5;
        s.profession_significance[kMoon] = 1;
        s.profession_significance[kVenus] = c.venus;
        s.natal.essential_dignity_score[kMoon] = 3;
        s.natal.essential_dignity_score[kVenus] = 1;
        rank_profession_significators(s);
        EXPECT_EQ(s.profession.significator_ranks[2], c.second) << c.venus;
    }
}

}  // namespace significator_near_tie
