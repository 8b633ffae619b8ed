// The directed Sun's conjunction texts are kept in two files; the cases of the
// outer planets (Mars to Neptune) join those of the Moon, Mercury and Venus.
#pragma once

#include <vector>

#include "forecast/directions/direction_frame.h"

std::vector<direction_rules::PointCase> directed_sun_outer_planet_cases();
