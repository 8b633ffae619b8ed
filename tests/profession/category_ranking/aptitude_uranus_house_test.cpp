// Rows of the astrology aptitude that read the house of Uranus: a point taken
// for Uranus in VII when Saturn has more even than odd aspects, and only then;
// the same chart with Uranus in VI is the control that cancels every other row
// reading Saturn's aspects.
#include <gtest/gtest.h>

#include <functional>

#include "chart/points.h"
#include "core/session.h"
#include "profession/category_ranking/profession_categories_aptitude.h"
#include "profession/planet_slot.h"
#include "support/scripted_platform.h"

// A namespace of its own: the test program is compiled several files to a unit.
namespace aptitude_uranus_house {

class AptitudeUranusHouse : public ::testing::Test {
protected:
    ScriptedPlatform platform;
    Session s{platform};

    // The score the rules leave on a fresh chart with cusps 30 degrees apart from
    // 0 Aries and Uranus at this longitude.
    double points(double uranus, const std::function<void(Session&)>& set) {
        s.begin_personal_horoscope();
        for (int h = 1; h <= 12; ++h) s.natal_cusps[at(h)] = (h - 1) * 30.0;
        s.natal_cusps[13] = 0;
        s.natal_positions[kUranus] = uranus;
        set(s);
        astrology_aptitude_rules(s);
        return s.profession.profession_points_accumulator;
    }
};

TEST_F(AptitudeUranusHouse, UranusInVIIByMoreEvenAspectsOfSaturn) {
    const auto even_saturn = [](double even) { return [even](Session& x) { x.natal.even_harmonic_aspect_count[kSaturn] = even; }; };
    const auto by_saturn = [&](double uranus) { return points(uranus, even_saturn(1)) - points(uranus, even_saturn(0)); };
    EXPECT_NEAR(by_saturn(195) - by_saturn(165), -1, 1e-9);  // house VII against VI
}

}  // namespace aptitude_uranus_house
