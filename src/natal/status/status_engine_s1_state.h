// Outputs of the planet status engine's position and aspect phases that later
// stages read: the odd and even sector counts with their totals, and the aspect
// totals of the run by kind.
#pragma once

#include <array>

struct StatusEngineS1State {
    // By body 1..16: in how many divisions of the circle into 2..12 equal sectors
    // the body stands inside an odd (even) sector. Only bodies 1..11 are counted.
    std::array<double, 21> odd_harmonic_aspect_count{}, even_harmonic_aspect_count{};
    // Sums of the two counts over bodies 1..16.
    double harmonic_yang_total = 0, harmonic_yin_total = 0;

    // Aspects of the natal chart by kind, counted by the scoring rules of the
    // census; zero at the start of every run of the engine.
    double conjunction_total = 0, opposition_total = 0, trine_total = 0;
    double square_total = 0, sextile_total = 0, semisextile_total = 0;
};
