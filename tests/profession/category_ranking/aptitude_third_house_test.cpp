// The aptitude row for Uranus in III by a strong Mercury: Mercury's support
// must be above 6. The same chart with Uranus in VI is the control that cancels
// every other row reading Mercury's support.
#include <gtest/gtest.h>

#include <functional>

#include "chart/points.h"
#include "core/session.h"
#include "profession/category_ranking/profession_categories_aptitude.h"
#include "profession/planet_slot.h"
#include "support/scripted_platform.h"

// A namespace of its own: the test program is compiled several files to a unit.
namespace aptitude_third_house {

class AptitudeThirdHouse : public ::testing::Test {
protected:
    ScriptedPlatform platform;
    Session s{platform};

    // The score the rules leave with cusps 30 degrees apart from 0 Aries, Uranus
    // at this longitude and Mercury, Jupiter and Uranus strong enough for the
    // row.
    double points(double uranus, double mercury_support) {
        s.begin_personal_horoscope();
        for (int h = 1; h <= 12; ++h)
            s.natal_cusps[at(h)] = (h - 1) * 30.0;
        s.natal_cusps[13] = 0;
        s.natal_positions[kUranus] = uranus;
        s.natal.essential_dignity_score[kMercury] = 26;
        s.natal.essential_dignity_score[kJupiter] = 6;
        s.aphetic_status[kUranus] = 61;
        s.natal.supporting_sum[kMercury] = mercury_support;
        astrology_aptitude_rules(s);
        return s.profession.profession_points_accumulator;
    }
    double by_support(double uranus, double above, double at) {
        return points(uranus, above) - points(uranus, at);
    }
};

TEST_F(AptitudeThirdHouse, UranusInIIINeedsMercurysSupportAbove6) {
    // House III against VI; the row's two points come through the rows inside it.
    EXPECT_NEAR(by_support(75, 6.5, 6) - by_support(165, 6.5, 6), 2, 1e-9);
    EXPECT_NEAR(by_support(75, 6, 5.5) - by_support(165, 6, 5.5), 0, 1e-9);
}

}  // namespace aptitude_third_house
