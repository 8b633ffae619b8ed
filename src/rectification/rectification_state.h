// State of rectification: what the user entered and a held result, kept across
// calculations, and what one calculation computes.
#pragma once

#include <array>

// Kept across calculations.
struct RectificationState {
};

// Part of the calculation state: fresh at the start of each calculation.
struct RectificationRunState {
    // Score of each candidate birth time of a rectification, by slot 0..1500; all
    // 0 in a run without rectification.
    std::array<double, 1501> rectification_candidate_scores{};
};
