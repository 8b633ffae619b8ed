// State of rectification: what the user entered and a held result, kept across
// calculations, and what one calculation computes.
#pragma once

#include <array>

// Kept across calculations.
struct RectificationState {
    // One record per life_event_code 1..32, elements 0..20: element 10 the year,
    // 11 the month, 12 the day of the event (a month of 0 means not entered).
    std::array<std::array<double, 21>, 33> event_directed_positions{};
};

// Part of the calculation state: fresh at the start of each calculation.
struct RectificationRunState {
    // Score of each candidate birth time of a rectification, by slot 0..1500; all
    // 0 in a run without rectification.
    std::array<double, 1501> rectification_candidate_scores{};
    // Score of the candidate birth time being tested; the candidate loop sets it to
    // 0 for each candidate, the event scorers and the progressions raise it.
    double candidate_score = 0;
};
