// A session for the tests of the status tables and the configuration texts: the
// status engine's session (point names, equal houses from 0 Aries) with the bodies
// parked where they form no aspect triangle, the stellium weights spread evenly and
// the Sun, Mercury and Pluto well aspected, so that a test sets up only the pattern
// it is about.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "natal/configurations/configuration_search.h"
#include "natal/configurations/configuration_vocabulary.h"
#include "natal/status/status_engine_fixture.h"

class ConfigFixture : public StatusEngineTest {
protected:
    NatalState& n = s.natal;

    ConfigFixture() {
        park_all(200);
        for (int sign = 1; sign <= 12; ++sign) n.stellium_weight_by_sign[sign] = 13.0 / 12;
        for (int p : {1, 3, 10}) n.major_aspect_count[p] = 5;
    }

    // Every body at one longitude: any two of them are closer than 19 degrees, so no
    // triangle of parked bodies passes its side test.
    void park_all(double at) {
        for (int k = 1; k <= 16; ++k) s.natal_positions[k] = at;
    }
    // Two grand trines: the Sun and the Moon half a degree apart, each with Mars
    // and Jupiter, the other bodies parked where they join no triangle.
    void two_grand_trines() {
        park_all(60);
        s.natal_positions[1] = 10;
        s.natal_positions[2] = 10.5;
        s.natal_positions[5] = 130;
        s.natal_positions[6] = 250;
        ASSERT_EQ(qualifying_triangles(), 2);
    }
    // How many triangles of bodies pass all three side tests: the check that a
    // test's chart holds the patterns it means and no others.
    int qualifying_triangles() const {
        const PointArray& L = s.natal_positions;
        int found = 0;
        for (int i = 1; i <= 14; ++i)
            for (int j = i + 1; j <= 15; ++j)
                for (int k = j + 1; k <= 16; ++k)
                    found += configuration_side_harmonic(L[i], L[j], 1) && configuration_side_harmonic(L[j], L[k], 2) &&
                             configuration_side_harmonic(L[k], L[i], 3);
        return found;
    }

    // How many lines of the file begin with `start`.
    int count(const std::string& name, const std::string& start) {
        int k = 0;
        for (const std::string& l : lines(name))
            if (l.rfind(start, 0) == 0) ++k;
        return k;
    }
};
