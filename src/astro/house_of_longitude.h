// The natal house that contains an ecliptic longitude.
#pragma once

#include "astro/astro_state.h"

// The house h (1..12) with cusps[h] <= longitude < cusps[h + 1], slot 13 repeating
// cusp I; a later match replaces an earlier one. When no house encloses the
// longitude, the house that spans 0 degrees Aries (house_spanning_aries); 0 when
// no cusp pair spans it either (all cusps equal, or not computed).
int house_of_longitude(const CuspArray& cusps, double longitude);

// The house whose cusp lies above the next one, the last such house from I to
// XII: the house that spans 0 degrees Aries. 0 when there is none.
int house_spanning_aries(const CuspArray& cusps);
