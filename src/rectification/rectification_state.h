// State of rectification.
#pragma once

#include <array>

// What the user entered on "Ректификация"; kept across calculations.
struct RectificationState {
    // One record per life_event_code 1..32, elements 0..20: element 10 the year,
    // 11 the month, 12 the day of the event (a month of 0 means not entered).
    std::array<std::array<double, 21>, 33> event_directed_positions{};
};

// Values of one rectification search, fresh with every calculation.
struct RectificationRunState {
    // Score of the candidate birth time being tested; the candidate loop sets it to
    // 0 for each candidate, the event scorers and the progressions raise it.
    double candidate_score = 0;
};
