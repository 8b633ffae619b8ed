// The drivers of the directed planets: which natal points each loop measures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chart/points.h"
#include "core/session.h"
#include "forecast/directions/direction_drivers_fixture.h"
#include "forecast/directions/primary_directions.h"
#include "report/report_channels.h"

namespace {

TEST_F(DirectionDrivers, EachLoopMeasuresItsOwnRunOfNatalPoints) {
    // The directed Sun meets the Moon to Neptune; the directed Moon the Ascendant
    // to Neptune in conjunction, the Sun to Neptune in square and opposition; the
    // others the Sun to Neptune. Pluto is never measured. The natal points stand
    // 9 degrees apart from 100 to 181, Pluto at 195: no two of them square or
    // oppose each other.
    struct Case {
        const char* what;
        void (*pass)(Session&);
        int planet, k;
        double sep;
        bool hit;
    };
    const std::vector<Case> cases = {
        {"Sun on the natal Sun", direct, kSun, kSun, 0.5, false},
        {"Sun on the Moon", direct, kSun, kMoon, 0.5, true},
        {"Sun on Neptune", direct, kSun, kNeptune, 0.5, true},
        {"Sun on Pluto", direct, kSun, kPluto, 0.5, false},
        {"Moon on the Ascendant", direct, kMoon, kAscendant, 0.5, true},
        {"Moon on Neptune", direct, kMoon, kNeptune, 0.5, true},
        {"Moon on Pluto", direct, kMoon, kPluto, 0.5, false},
        {"Mercury on the Ascendant", direct, kMercury, kAscendant, 0.5, false},
        {"Mercury on the Sun", direct, kMercury, kSun, 0.5, true},
        {"Uranus on Neptune", direct, kUranus, kNeptune, 0.5, true},
        {"Uranus on Pluto", direct, kUranus, kPluto, 0.5, false},
        {"Sun square the natal Sun", n90, kSun, kSun, 90, false},
        {"Sun square the Moon", n90, kSun, kMoon, 90, true},
        {"Sun square Pluto", n90, kSun, kPluto, 90, false},
        {"Moon square the Ascendant", n90, kMoon, kAscendant, 90, false},
        {"Moon square the Sun", n90, kMoon, kSun, 90, true},
        {"Moon square Neptune", n90, kMoon, kNeptune, 90, true},
        {"Moon opposite the Ascendant", n180, kMoon, kAscendant, 179.5, false},
        {"Moon opposite the Sun", n180, kMoon, kSun, 179.5, true},
        {"Uranus opposite Neptune", n180, kUranus, kNeptune, 179.5, true},
        {"Uranus opposite Pluto", n180, kUranus, kPluto, 179.5, false},
    };
    for (int k = 0; k <= 9; ++k) s.natal_right_ascensions[k] = 100 + 9 * k;
    s.natal_right_ascensions[kPluto] = 195;
    auto& directed = s.forecast.directions.directed_right_ascensions;
    for (const Case& c : cases) {
        delete_report_file(s, "statist_solar.txt");
        for (int p = 1; p <= 9; ++p) directed[p] = 5;  // 95 to 176 degrees from every natal point
        directed[c.planet] = std::fmod(s.natal_right_ascensions[c.k] + c.sep, 360.0);
        c.pass(s);
        EXPECT_EQ(lines("statist_solar.txt").size(), c.hit ? 1u : 0u) << c.what;
    }
}

}  // namespace
