// The short names the profession rules of the significance stage test, on the
// natal reading context: ps(c, kVenus) > 1, sep(c, kMercury, kSaturn) < 8,
// hpc(c, 3, 10) > 2, label_set(c, 9, 11).
#pragma once

#include <cmath>
#include <cstddef>

#include "chart/points.h"
#include "natal/reading_context.h"
#include "natal/status/status_state.h"
#include "profession/profession_state.h"

namespace profession_terms {

using C = const Reading&;
using Step = Reading&;

// The profession significance of a planet, and the significator (0, the
// Ascendant, while none is chosen: its entries are read then).
inline double ps(C c, double p) { return c.prof(p); }
inline int sig(C c) { return c.profession_significator(); }
inline double career(C c) { return c.s.profession.career_honour_score; }
inline double counter(C c, CategoryCounter k) { return c.s.profession.category_counters[k]; }
inline double& counter(Step c, CategoryCounter k) { return c.s.profession.category_counters[k]; }
// A counter as the place of a row's score.
template <CategoryCounter K>
double& counter_of(Step c) {
    return counter(c, K);
}
inline double action_lord(C c, int p) { return c.s.profession.action_lord_score[static_cast<std::size_t>(p)]; }
inline int tenth_house_planet(C c) { return point_held(c.s.profession.tenth_house_planet); }

// The separation of points i and j as the status engine holds it: only with the
// lower index first, so the other order and the diagonal read 0.
inline double sep(C c, int i, int j) {
    if (point_of(i) < 0 || point_of(j) < 0) return 0;
    return c.s.natal.separation_matrix[point_pair_cell(i, j)];
}
// Strictly between 0 and below, the conjunction windows "below b and not 0".
inline bool close_not_zero(double x, double below) { return x < below && x != 0; }
inline bool inside(double low, double x, double high) { return low < x && x < high; }

// The sign 1..12 of a point, as the chart tables hold it.
inline double sign(C c, int p) { return c.s.natal.sign_of_point[static_cast<std::size_t>(p)]; }
inline double mc_aspect(C c, int p) { return c.s.natal.aspects_mc_sign[static_cast<std::size_t>(p)]; }
inline double even_count(C c, int p) { return c.s.natal.even_harmonic_aspect_count[static_cast<std::size_t>(p)]; }
inline double odd_count(C c, int p) { return c.s.natal.odd_harmonic_aspect_count[static_cast<std::size_t>(p)]; }
inline double abs_ess(C c, double p) { return std::fabs(c.ess(p)); }
inline double abs_karm(C c, double p) { return std::fabs(c.karm(p)); }

// The house pairs: contacts and labels of the cell 100 i + j (i <= j), or of a
// cell written as one number (1210, the triple I, II and X).
inline double hpc(C c, int cell) { return c.s.profession.house_pair_contacts[static_cast<std::size_t>(cell)]; }
inline double hpc(C c, int i, int j) { return hpc(c, 100 * i + j); }
inline bool label_set(C c, int cell) { return !c.s.profession.house_formula_labels[static_cast<std::size_t>(cell)].empty(); }
inline bool label_set(C c, int i, int j) { return label_set(c, 100 * i + j); }

}  // namespace profession_terms
