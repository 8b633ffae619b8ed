#include "natal/tables/triplicity_rulers.h"

#include "core/session.h"
#include "chart/dignity_tables.h"
#include "chart/signs.h"
#include "natal/status/status_engine.h"

namespace {

// Adds points to a body's entry; a ruler that is no body index adds nothing.
void add(ChartTablesState::CuspPoints& points, double body, double amount) {
    if (body >= 0 && body < static_cast<double>(points.size())) points[static_cast<std::size_t>(body)] += amount;
}

// Two planets are linked by a mutual reception partner they share or by an aspect
// (trine, sextile, square, opposition or conjunction, all bounds exclusive).
bool linked(const NatalState& n, int i, int k) {
    const double x = n.separation_matrix[point_pair_cell(i, k)];
    const double di = n.domicile_reception_partner[i];
    const double ei = n.exaltation_reception_partner[i];
    return (di != 0 && di == n.domicile_reception_partner[k]) ||
           (ei != 0 && ei == n.exaltation_reception_partner[k]) || (x > 112 && x < 128) || (x > 52 && x < 68) ||
           (x > 82 && x < 98) || x > 172 || x < 8;
}

// At cusp III a peregrine planet hands half a point to each linked planet of
// higher essential dignity.
void cusp3_link_pass(NatalState& n) {
    auto& points = n.almuten_points_cusp3;
    for (int i = 1; i <= 6; ++i)
        for (int k = i + 1; k <= 7; ++k) {
            if (!linked(n, i, k) || !(n.peregrine_flags[i] == Var(i))) continue;
            if (n.essential_dignity_score[k] > n.essential_dignity_score[i]) {
                points[i] -= 0.5;
                points[k] += 0.5;
            }
        }
}

}  // namespace

int is_day_birth(Session& s) {
    return status_house_of(s, s.natal_positions[1]) >= 7 ? 1 : 0;
}

void night_triplicity_rulers(Session& s, int sign, int slot) {
    const int ruler = dignity::night_triplicity_ruler(sign);
    if (ruler == 0) return;
    s.natal.triplicity_ruler_by_point[slot] = ruler;
    s.natal.current_triplicity_ruler = ruler;
}

ChartTablesState::CuspPoints* cusp_almuten_points(NatalState& n, int cusp) {
    switch (cusp) {
        case 2: return &n.almuten_points_cusp2;
        case 3: return &n.almuten_points_cusp3;
        case 4: return &n.almuten_points_cusp4;
        case 5: return &n.almuten_points_cusp5;
        case 6: return &n.almuten_points_cusp6;
        case 7: return &n.almuten_points_cusp7;
        case 8: return &n.almuten_points_cusp8;
        case 9: return &n.almuten_points_cusp9;
        case 11: return &n.almuten_points_cusp11;
        case 12: return &n.almuten_points_cusp12;
        default: return nullptr;
    }
}

void triplicity_ruler_points(Session& s, int cusp) {
    NatalState& n = s.natal;
    const int sign = sign_of(s.natal_cusps[cusp]);
    n.triplicity_ruler_by_point[cusp] = dignity::day_triplicity_ruler(sign);
    if (n.day_birth_flag == 0) night_triplicity_rulers(s, sign, cusp);

    ChartTablesState::CuspPoints* points = cusp_almuten_points(n, cusp);
    if (!points) return;
    const double ruler = n.triplicity_ruler_by_point[cusp];
    add(*points, ruler, 3);
    if (cusp == 2) n.career_ruler_slots[21] = ruler;
    // Cusp XII takes the classical ruler of its sign (Mars for Scorpio), every
    // other cusp the modern one.
    add(*points, cusp == 12 ? n.natal_cusp_classic_ruler[12] : n.modern_sign_ruler[sign], 5);
    const double exalted = s.chart_state[exaltation_ruler_slot(sign)].num();
    add(*points, exalted, 4);
    if (cusp == 3 && exalted == sign) cusp3_link_pass(n);
}
