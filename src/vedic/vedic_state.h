// Run state of the Vedic stages.
#pragma once

#include <array>
#include <string>

struct VedicState {
    // Counts of benefic and malefic Vedic aspects to houses 1..12 (Vedic strength).
    std::array<double, 13> vedic_benefic_aspect_count{}, vedic_malefic_aspect_count{};
    // The sign of each sidereal whole-sign house 1..12, counted from the sign of the
    // sidereal Ascendant (slot 2 the second house); 0 until the Vedic strength
    // stage has run.
    std::array<double, 15> vedic_house_sign{};
    // "combust" for a body 1..13 that the Vedic strength stage finds burnt by the
    // Sun, else empty.
    std::array<std::string, 14> combust_flags{};
};
