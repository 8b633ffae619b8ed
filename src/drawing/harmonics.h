// Aspects by harmonic: for every pair of chart points the simplest harmonic
// 360 * s / n that their separation fits, with an orb of 12 / n degrees.
#pragma once

#include "drawing/viewer_state.h"

// The aspect of two longitudes (degrees).
AspectEntry aspect_by_harmonic(double longitude1, double longitude2);

// Within one chart: entries (i, j), 0 <= i < j <= count, of viewer_bodies.
// Record 0 first takes the Ascendant (chart parameter slot 1).
void chart_aspects_by_harmonic(ViewerState& v, int count);

// Between two charts: entries (i, j) for first_chart_bodies record i against
// viewer_bodies record j, every i and j in 0..count. Record 0 of viewer_bodies
// first takes the Ascendant of the chart computed last.
void synastry_aspects_by_harmonic(ViewerState& v, int count);
