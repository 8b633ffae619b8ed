// The lot contact legend: every lot of a planet pair (v.pair_lot_table) that
// lies within one degree of one of the bodies Sun..Pluto of the chart computed
// last, one line per contact, stacking upwards from 11 pixels above (x, y): the
// two-letter names of the pair and the symbol of the touched body.
#pragma once

#include <array>

#include "viewer/display.h"
#include "viewer/viewer_state.h"

// Two-letter names of the bodies 1..10 (element 0 unused).
extern const std::array<const char*, 11> lot_legend_names;

void draw_lot_contact_legend(const ViewerState& v, Surface& back_buffer, int x, int y);
