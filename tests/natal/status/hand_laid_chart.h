// Sessions with a natal chart laid out by hand, for the tests of the planet
// status engine's position and aspect phases.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/session.h"
#include "support/report_run.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"

namespace hand_laid {

// A session of its own, for a case that must not see another case's scores.
struct Chart {
    TempFolder folder;
    ScriptedPlatform platform;
    Session s{platform, folder.path()};
    StandingRun standing_run{s, folder};

    NatalStatusState& st() { return s.natal; }

    // Puts a point at a longitude and gives it its sign, as the natal driver does
    // for points 0..18.
    void place(int point, double longitude) {
        s.natal_positions[point] = longitude;
        if (point <= 18) s.natal.sign_of_point[point] = std::floor(longitude / 30) + 1;
    }
    void place_bodies(double longitude) {
        for (int b = 1; b <= 16; ++b) place(b, longitude);
    }
    // Equal houses of 30 degrees from the Ascendant.
    void equal_houses(double ascendant) {
        for (int h = 1; h <= 12; ++h) s.natal_cusps[h] = std::fmod(ascendant + 30 * (h - 1), 360.0);
        s.natal_cusps[13] = s.natal_cusps[1];
    }
    double cell(const NatalStatusState::PairMatrix& m, int i, int j) const { return m[point_pair_cell(i, j)]; }
};

inline std::unique_ptr<Chart> fresh_chart() { return std::make_unique<Chart>(); }

}  // namespace hand_laid

class HandLaidChart : public ::testing::Test, protected hand_laid::Chart {};
