// Run state of the Vedic stages.
#pragma once

#include <array>

struct VedicState {
    // The sign of each sidereal whole-sign house 1..12, counted from the sign of the
    // sidereal Ascendant (slot 2 the second house); 0 until the Vedic strength
    // stage has run.
    std::array<double, 15> vedic_house_sign{};
};
