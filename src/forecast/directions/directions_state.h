// State of the primary directions of the year forecast.
//
// The directions engine computes the equatorial coordinates of the natal points,
// the directing arc and the directed right ascensions, and lists the directions
// of the years already lived (the birth-minute check, rect.txt); the drivers
// direct, n90 and n180 then measure the directed planets against the natal
// points. Every value the engine, the drivers and the direction texts hand to
// each other lives here. A member of ForecastState, so it is fresh in every
// forecast: nothing carries over from an earlier calculation.
#pragma once

#include <array>

#include "astro/astro_state.h"

struct DirectionsState {
    // --- The engine's coordinates ------------------------------------------------------
    // Oblique ascension of natal points 0..19 under the birth latitude, 0..360.
    PointArray oblique_ascensions{};
    // Right and oblique ascension of natal cusps 1..12 (slots 0 and 13 unused).
    CuspArray cusp_right_ascensions{}, cusp_oblique_ascensions{};
    // The arc of the forecast date in degrees of right ascension (one a year).
    double directing_arc = 0;
    // Natal right ascension plus the directing arc, 0..360, for points 1..16: the
    // engine fills 1..9 in the year forecast, the day step 1..16 each day
    // (ForecastState::directed_right_ascensions_ready tells whether either ran).
    PointArray directed_right_ascensions{};

    // --- The direction under test ------------------------------------------------------
    // The directed point (0 Ascendant, 1..9 Sun to Neptune, 18 MC, 19 Fortune), the
    // aspect in degrees, the natal point (or the natal cusp in the cusp passes).
    double direction_promissor = 0;
    double direction_aspect_angle = 0;
    double direction_significator = 0;
    // The age at which the direction was exact, in years, and the whole months of
    // its fraction: only the birth-minute check sets them.
    double direction_arc_years = 0;
    double direction_arc_months = 0;
    // The natal point of the directed Sun in the conjunction pass; the aspect
    // angle during the birth-minute check.
    double loop_index_k1 = 0;

    // --- The drivers --------------------------------------------------------------------
    // The separation of the pair under test (folded into 0..180, rounded to two
    // decimals above 1), shown after each header on the directions panel, and the
    // orb it is held against.
    double current_separation = 0;
    double current_orb = 0;

    // --- The birth-minute check ---------------------------------------------------------
    // The length in characters of the age lines written to rect.txt in this
    // forecast; the check is shown when it exceeds the opening sentence's 207.
    double rect_text_length = 0;
};
