// Lots of planet pairs: the Ascendant plus and minus the distance between two
// of the planets Sun..Pluto.
#pragma once

#include "drawing/viewer_state.h"

// The marker of the diagonal cells, beyond every longitude.
inline constexpr double no_lot_marker = 999;

// Rewrites pair_lot_table from the chart computed last (bodies 1..10 and the
// Ascendant in chart parameter slot 1).
void planet_pair_lots(ViewerState& v);
