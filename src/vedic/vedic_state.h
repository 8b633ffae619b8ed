// Run state of the Vedic stages.
#pragma once

#include <array>

struct VedicState {
    // Counts of benefic and malefic Vedic aspects to houses 1..12 (Vedic strength).
    std::array<double, 13> vedic_benefic_aspect_count{}, vedic_malefic_aspect_count{};
};
