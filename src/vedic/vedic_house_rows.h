// Small terms the rows of the planets-in-houses readings share.
#pragma once

#include <initializer_list>

#include "natal/reading_context.h"

namespace vedic_rows {

// True when p is none of the points listed (an anareta or alcocoden test).
inline bool none_of(int p, std::initializer_list<int> points) {
    for (int q : points)
        if (p == q) return false;
    return true;
}

// The ruler of the natal cusp n as a point number.
inline int ruler_of(const Reading& c, int n) { return static_cast<int>(c.cusp_ruler(n)); }

}  // namespace vedic_rows
