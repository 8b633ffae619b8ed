// The short names that the profession rules give the values they read, on the
// natal readings' context: sig(c), honour(c), ps(c, kVenus) > 1,
// sep(c, kMercury, kSaturn) < 8, contacts(c, 309), label(c, 108).
// A value no stage has set reads as 0, or as "" for a label.
#pragma once

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string>

#include "chart/points.h"
#include "chart/signs.h"
#include "core/session.h"
#include "natal/tables/point_table.h"
#include "reading/reading_context.h"
#include "natal/status/status_state.h"
#include "profession/profession_state.h"

namespace profession_terms {

using C = const Reading&;
using Step = Reading&;

inline std::size_t slot(double p) { return static_cast<std::size_t>(p); }

// The profession significator and its followers by significance (rank 2..4).
inline int sig(C c) { return c.profession_significator(); }
inline int rank(C c, int k) { return point_held(c.counters().significator_ranks[slot(k)]); }
inline double honour(C c) { return c.counters().career_honour_score; }
// The profession significance of a planet.
inline double ps(C c, double p) { return c.prof(p); }
inline int tenth_house_planet(C c) { return point_held(c.counters().tenth_house_planet); }
inline int lord_of_action(C c) { return point_held(c.counters().lord_of_action); }
inline double action_lord(C c, double p) {
    const auto& a = c.counters().action_lord_score;
    return Reading::is_point(p) && slot(p) < a.size() ? a[slot(p)] : 0;
}
inline double auxiliary(C c, double p) {
    const auto& a = c.counters().auxiliary_profession_score;
    return Reading::is_point(p) && slot(p) < a.size() ? a[slot(p)] : 0;
}
inline double counter(C c, CategoryCounter k) { return c.counters().category_counters[k]; }
inline double& counter(Step c, CategoryCounter k) { return c.counters().category_counters[k]; }
// A category counter as a score's place.
template <CategoryCounter K>
double& counter_of(Step c) {
    return c.counters().category_counters[K];
}

// The house formulas: contacts and link balance of a pair of houses, the label
// of a cell, and slot k of the significator list of house h.
inline double contacts(C c, int cell) { return c.counters().house_pair_contacts[slot(cell)]; }
inline double contacts(C c, int i, int j) { return contacts(c, 100 * i + j); }
inline double pair_score(C c, int cell) { return c.counters().house_pair_score[slot(cell)]; }
inline const std::string& label(C c, int cell) { return c.counters().house_formula_labels[slot(cell)]; }
inline bool label_set(C c, int cell) { return !label(c, cell).empty(); }
inline bool label_set(C c, int i, int j) { return label_set(c, 100 * i + j); }
inline int list(C c, int house, int k) {
    return point_held(c.counters().house_significator_lists[slot(house)][slot(k)]);
}

// The status engine's aspect counts by harmonic, and 1 when the sign of p makes a
// sign aspect to the MC's sign.
inline double odd(C c, double p) {
    const auto& a = c.n().odd_harmonic_aspect_count;
    return Reading::is_point(p) && slot(p) < a.size() ? a[slot(p)] : 0;
}
inline double even(C c, double p) {
    const auto& a = c.n().even_harmonic_aspect_count;
    return Reading::is_point(p) && slot(p) < a.size() ? a[slot(p)] : 0;
}
inline double mc_aspect(C c, double p) {
    const auto& a = c.n().aspects_mc_sign;
    return Reading::is_point(p) && slot(p) < a.size() ? a[slot(p)] : 0;
}

// The separation of points i and j as the status engine holds it: only with the
// lower index first, so the other order and the diagonal read 0.
inline double sep(C c, int i, int j) {
    if (point_of(i) < 0 || point_of(j) < 0) return 0;
    return c.s.natal.separation_matrix[point_pair_cell(i, j)];
}
// Strictly between 0 and below, the conjunction windows "below b and not 0".
inline bool close_not_zero(double x, double below) { return x < below && x != 0; }
inline bool inside(double low, double x, double high) { return low < x && x < high; }
inline double abs_ess(C c, double p) { return std::fabs(c.ess(p)); }
inline double abs_karm(C c, double p) { return std::fabs(c.karm(p)); }

// The modern and the classical ruler of the sign on cusp n.
inline int modern_ruler(C c, int n) { return point_held(c.cusp_ruler(n)); }
inline int classic_ruler(C c, int n) { return point_held(c.n().natal_cusp_classic_ruler[slot(n)]); }
// The almuten of house h.
inline int almuten(C c, int h) { return point_held(c.n().house_almuten[slot(h)]); }
inline double cusp(C c, int h) { return c.s.natal_cusps[slot(h)]; }
inline double sign_of_point(C c, double p) {
    const auto& a = c.n().sign_of_point;
    return Reading::is_point(p) && slot(p) < a.size() ? a[slot(p)] : 0;
}
// The sign 1..12 that the profession significator stands in.
inline int significator_sign(C c) { return sign_number(c.lon(sig(c))); }
// The house of a longitude by the plain lookup; the house is kept in
// house_search_result as the lookup leaves it.
inline int house_of(C c, double longitude) { return static_cast<int>(natal_house_of(c.s, longitude)); }
inline int house_of_point(C c, double p) { return house_of(c, c.lon(p)); }

inline bool one_of(int x, std::initializer_list<int> values) {
    for (int v : values)
        if (x == v) return true;
    return false;
}

}  // namespace profession_terms
