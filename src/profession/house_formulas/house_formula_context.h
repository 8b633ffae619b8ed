// What the formula tables of the house formulas test and write: the contact
// count C, the score S and the label L of a cell, besides everything a natal
// reading reads (Reading). Each stretch of formulas is one rule table on this
// context; a row's `then` writes its label (put<cell, "label">) or its counters.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/session.h"
#include "reading/reading_context.h"
#include "report/rule_runner.h"

struct Formulas : Reading {
    // The sign 1..12 of cusp I, which the house II stretch computes for its own test.
    int formula_ascendant_sign = 0;

    double C(int cell) const { return s.profession.house_pair_contacts[static_cast<std::size_t>(cell)]; }
    double S(int cell) const { return s.profession.house_pair_score[static_cast<std::size_t>(cell)]; }
    std::string& L(int cell) const { return s.profession.house_formula_labels[static_cast<std::size_t>(cell)]; }
    double& counter(CategoryCounter c) const { return s.profession.category_counters[c]; }
    double n(CategoryCounter c) const { return s.profession.category_counters[c]; }
    double career() const { return s.profession.career_honour_score; }
    double wealth() const { return s.natal.life_score_wealth; }
    double poverty() const { return s.natal.life_score_poverty; }
    double odd(int p) const { return s.natal.odd_harmonic_aspect_count[static_cast<std::size_t>(p)]; }
    double even(int p) const { return s.natal.even_harmonic_aspect_count[static_cast<std::size_t>(p)]; }
    double mc_aspect(int p) const { return s.natal.aspects_mc_sign[static_cast<std::size_t>(p)]; }
    // The planet in a slot of a house's significator list (0 when empty).
    int list(int house, int slot) const {
        return point_held(
            s.profession.house_significator_lists[static_cast<std::size_t>(house)][static_cast<std::size_t>(slot)]);
    }
    // The modern ruler of cusp n as a planet number (0 when none was set).
    int ruler(int n) const { return point_held(cusp_ruler(n)); }
    // The classical ruler of cusp n, a planet number (0 when none was set).
    int classic_ruler(int n) const { return point_held(s.natal.natal_cusp_classic_ruler[static_cast<std::size_t>(n)]); }
    // The separation with the lower planet first, as the matrix holds it; the
    // same planet twice reads 0.
    double sep_of(int a, int b) const { return a == b ? 0 : sep(a, b); }
};

using FormulaTable = rules::Table<Formulas>;
using F = const Formulas&;

namespace formulas {

// A label text as a template argument: put<102, "I+II">.
template <std::size_t N>
struct Text {
    char chars[N]{};
    constexpr Text(const char (&text)[N]) { std::copy_n(text, N, chars); }
};

// Writes the label into its cell, replacing what the cell held.
template <int Cell, Text Label>
void put(Formulas& f) {
    f.L(Cell) = Label.chars;
}

// The pair is linked: more than two contacts (more than Min in general).
template <int Cell, int Min = 2>
bool linked(F f) {
    return f.C(Cell) > Min;
}
// Two further pairs linked (a triple), three (a quadruple).
template <int A, int B>
bool linked2(F f) {
    return f.C(A) > 2 && f.C(B) > 2;
}
template <int A, int B, int C>
bool linked3(F f) {
    return f.C(A) > 2 && f.C(B) > 2 && f.C(C) > 2;
}
// The plus test of a pair: S > 0, or S >= 0 where the pair accepts 0.
template <int Cell>
bool positive(F f) {
    return f.S(Cell) > 0;
}
template <int Cell>
bool not_negative(F f) {
    return f.S(Cell) >= 0;
}
// Both further pairs linked with a score of the same sign (> 0 or < 0).
template <int A, int B>
bool linked2_plus(F f) {
    return f.C(A) > 2 && f.S(A) > 0 && f.C(B) > 2 && f.S(B) > 0;
}
template <int A, int B>
bool linked2_minus(F f) {
    return f.C(A) > 2 && f.S(A) < 0 && f.C(B) > 2 && f.S(B) < 0;
}
// Adds to a category counter.
template <CategoryCounter C, int Tenths>
void raise(Formulas& f) {
    f.counter(C) += Tenths / 10.0;
}
// Puts a text into current_text without emitting it.
template <Text Sentence>
void hold_text(Formulas& f) {
    f.s.current_text = Sentence.chars;
}

}  // namespace formulas

// The stretches of the analysis, in the order it runs them.
void house_formulas_of_house_i(Session& s);
void house_formulas_of_house_ii(Session& s);
void house_formulas_of_house_iii(Session& s);
void house_formulas_of_houses_iv_v(Session& s);
void house_formulas_of_houses_vi_vii(Session& s);
void house_pair_labels_viii_to_xii(Session& s);
