/*
 * Adds fixed points to running session tallies for bodies 1..16 and clears nothing, so each
 * further run counts the whole chart again.
 */
#include "natal/status_goodness.h"

#include "core/session.h"
#include "chart/dignity_tables.h"

ElementPlanets element_planets(int element) {
    switch (element) {
        case 1: return {{1, 5, 6}};    // fire: Sun, Mars, Jupiter
        case 2: return {{2, 9, 10}};   // water: Moon, Neptune, Pluto
        case 3: return {{3, 8, 11}};   // air: Mercury, Uranus, Chiron
        case 4: return {{4, 7, 16}};   // earth: Venus, Saturn, Proserpina
        default: return {{0, 0, 0}};
    }
}

void goodness_status_by_element(Session& s) {
    const NatalTablesState& nt = s.natal;
    for (int k = 1; k <= 16; ++k) {
        const int sign = dignity::sign_number(s.natal_positions[k]);
        if (sign < 1 || sign > 12) continue;
        const ElementPlanets e = element_planets(dignity::kElementOfSign[sign]);
        const int modern = static_cast<int>(nt.modern_sign_ruler[sign]);
        const int classical = static_cast<int>(nt.classical_sign_ruler[sign]);
        for (int p : e.p) s.goodness_status[p] += 1;
        // Shares add up: where a fire sign has planet 5 as both rulers, planet 5 gains 1 + 1 + 1 =
        // 3 goodness and 3 + 6 = 9 aphetic points. The classical ruler alone earns no aphetic
        // points.
        s.goodness_status[modern] += 1;
        s.goodness_status[classical] += 1;
        for (int p : e.p) s.aphetic_status[p] += 3;
        s.aphetic_status[modern] += 6;
    }
}
