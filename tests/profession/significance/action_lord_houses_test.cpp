// The houses of the doryphory and of the Sun that give a lord-of-action point,
// kept apart from the steps after it: the planet stands later in longitude than
// the Sun (no point for rising before it) and outside house X.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>

#include "astro/house_of_longitude.h"
#include "chart/points.h"
#include "profession/planet_slot.h"
#include "profession/significance/action_lord_points.h"
#include "support/session_fixture.h"

namespace {

class ActionLordHouses : public SessionFixture {
protected:
    // Equal houses of 30 degrees from cusp I at `first`.
    void cusps_from(double first) {
        for (int h = 1; h <= 12; ++h) s.natal_cusps[at(h)] = std::fmod(first + 30 * (h - 1), 360);
        s.natal_cusps[13] = s.natal_cusps[1];
    }
    int house(double longitude) { return house_of_longitude(s.natal_cusps, longitude); }
};

TEST_F(ActionLordHouses, TheSeptenaryDoryphorysHouseAndTheSuns) {
    struct Case {
        const char* what;
        double first_cusp;
        int doryphory_house, sun_house;
        double doryphory, sun;
        double points;
    };
    // A planet with a point is raised by a half as the house-X planet, which
    // the point of house X itself, given later, is not.
    const Case cases[] = {
        {"V and VI", 200, 5, 6, 335, 5, 1.5},
        {"V and VII", 200, 5, 7, 335, 35, 0},
        {"VI and VI", 200, 6, 6, 15, 5, 0},
        {"III and X", 200, 3, 10, 275, 125, 1.5},
        {"IV and X", 200, 4, 10, 305, 125, 0},
        {"XI and X", 200, 11, 10, 155, 125, 1.5},
        {"XI and IX", 200, 11, 9, 155, 95, 0},
        {"IX and X", 110, 9, 10, 355, 25, 0},
        {"XII and XII", 200, 12, 12, 195, 175, 1.5},
        {"X and XI", 80, 10, 11, 355, 25, 1.5},
        {"III and IX", 200, 3, 9, 275, 95, 0},
    };
    // Venus, then Mars, the doryphory; Mercury and the other planet beside it:
    // later than the Sun, in the same houses, and no doryphory.
    for (int doryphory : {kVenus, kMars}) {
        const int other = doryphory == kVenus ? kMars : kVenus;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (doryphory == kMars ? ", Mars" : ""));
            s.profession.action_lord_score = {};
            s.profession.tenth_house_planet = doryphory;
            cusps_from(c.first_cusp);
            s.natal.septenary_doryphory = doryphory;
            s.natal_positions[at(doryphory)] = c.doryphory;
            s.natal_positions[kSun] = c.sun;
            for (int p : {int{kMercury}, other}) s.natal_positions[at(p)] = c.doryphory + 0.1;
            ASSERT_EQ(house(c.doryphory), c.doryphory_house);
            ASSERT_EQ(house(c.sun), c.sun_house);
            ASSERT_GT(c.doryphory, c.sun);
            action_lord_points_houses_and_fallback(s);
            EXPECT_EQ(s.profession.action_lord_score[at(doryphory)], c.points);
            EXPECT_EQ(s.profession.action_lord_score[kMercury], 0);
        }
    }
}

}  // namespace
