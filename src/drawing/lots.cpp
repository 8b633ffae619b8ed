/*
 * Fills the pair table with two lots per pair, the plus lot above the diagonal and the minus lot
 * below it.
 */
#include "drawing/lots.h"

#include <cmath>

void planet_pair_lots(ViewerState& v) {
    const double asc = v.viewer_chart_parameters[1];
    auto& table = v.pair_lot_table;
    for (int i = 1; i <= 10; ++i) {
        table[i][i] = no_lot_marker;
        for (int j = i + 1; j <= 10; ++j) {
            // The plain difference, not folded to a half turn.
            double d = std::fabs(v.viewer_bodies[i][0] - v.viewer_bodies[j][0]);
            // Ascendant 350 and distance 30 give 380, wrapped to 20; minus gives 320.
            double plus = asc + d;
            if (plus > 360) plus -= 360;
            double minus = asc - d;
            if (minus < 0) minus += 360;
            table[i][j] = plus;
            table[j][i] = minus;
        }
    }
}
