/*
 * Turns the zodiac signs of points 1 to 16 into goodness and aphetic points for the bodies of each
 * sign's element and for its rulers, adding to totals already in the session.
 */
#include "natal/status/status_goodness.h"

#include "chart/dignity_tables.h"
#include "chart/signs.h"
#include "core/session.h"

void goodness_status_by_element(Session& s) {
    const NatalTablesState& nt = s.natal;
    for (int k = 1; k <= 16; ++k) {
        const int sign = sign_number(s.natal_positions[k]);
        if (sign < 1 || sign > 12) continue;
        const PointSet& element = bodies_of_element(element_of_sign(sign));
        const int modern = static_cast<int>(nt.modern_sign_ruler[sign]);
        const int classical = static_cast<int>(nt.classical_sign_ruler[sign]);
        for (int p : element) s.goodness_status[p] += 1;
        s.goodness_status[modern] += 1;
        // A planet that rules the sign in both tables collects both points.
        s.goodness_status[classical] += 1;
        for (int p : element) s.aphetic_status[p] += 3;
        s.aphetic_status[modern] += 6;
    }
}
