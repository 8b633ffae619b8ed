/*
 * Compares the signs and rulers of the points with one another and adjusts the running aphetic and
 * essential scores in six passes. Scores carries the session and its natal state through them, so
 * a pass works on what the earlier ones left. Order matters because the term and mixed passes add
 * one planet's essential score to the other's: points given before them are carried over, while
 * the deductions for fall and detriment, which come last, are not. The sign and ruler tables and
 * the aspect matrices must be filled beforehand.
 */
#include "natal/status/status_receptions.h"

#include <string>

#include "core/session.h"
#include "natal/tables/dignity.h"

namespace {

// Two display names name the same planet. An empty name (a point whose rulers
// were never tabulated) names no planet.
bool same_name(const std::string& a, const std::string& b) { return !a.empty() && a == b; }

int as_index(double v) { return static_cast<int>(v); }

struct Scores {
    Session& s;
    NatalStatusState& ns;
    void both(int i, int j, double aphetic, double essential) {
        s.aphetic_status[i] += aphetic;
        s.aphetic_status[j] += aphetic;
        ns.essential_dignity_score[i] += essential;
        ns.essential_dignity_score[j] += essential;
    }
    // i and j receive each other by domicile: each is the other's partner, and
    // both gain the aphetic points.
    void domicile_partners(int i, int j, double aphetic) {
        // A planet has room for one partner, so a later pair replaces an earlier one, and
        // mixed_receptions, which runs after domicile_receptions, can replace its entries too. The
        // points of both pairs stay.
        ns.domicile_reception_partner[i] = j;
        ns.domicile_reception_partner[j] = i;
        s.aphetic_status[i] += aphetic;
        s.aphetic_status[j] += aphetic;
    }
};

// Reception with the sign ruler by triplicity: the body and the ruler of its sign
// are each the triplicity ruler of the other's place.
void triplicity_receptions(Session& s, Scores& sc) {
    const NatalTablesState& nt = s.natal;
    for (int k = 1; k <= 16; ++k) {
        const int r = as_index(nt.modern_sign_ruler[as_index(nt.sign_of_point[k])]);
        // A sign without a ruler from 1 to 16 takes no part, which also keeps r within the range
        // of the points.
        if (r < 1 || r > 16) continue;
        // The loop visits points, not pairs. When k and r each rule the other's sign, the pair is
        // met from both sides and each gains 4 in both scores instead of 2. A planet that rules
        // its own sign and triplicity has r equal to k and gains 4 as well.
        if (same_name(nt.triplicity_ruler_name[k], s.planet_names[r]) &&
            same_name(nt.triplicity_ruler_name[r], s.planet_names[k]))
            sc.both(k, r, 2, 2);
    }
}

// The planet i is one of the significators that make a reception count for the
// profession.
bool is_career_significator(const Session& s, int i) {
    const NatalTablesState& nt = s.natal;
    const auto& lists = s.profession.house_significator_lists;
    for (int slot = 1; slot <= 4; ++slot)
        if (lists[1][slot] == i) return true;
    for (int house : {2, 6, 10})
        for (int slot = 1; slot <= 2; ++slot)
            if (lists[house][slot] == i) return true;
    return s.profession.profession_significator == i || nt.natal_cusp_classic_ruler[10] == i ||
           nt.natal_cusp_ruler[10] == i || nt.house_almuten[10] == i;
}

void exaltation_receptions(Session& s, Scores& sc) {
    NatalStatusState& ns = s.natal;
    const NatalTablesState& nt = s.natal;
    for (int i = 1; i <= 15; ++i) {
        for (int j = i + 1; j <= 16; ++j) {
            if (nt.exaltation_sign[i] != nt.sign_of_point[j] || nt.exaltation_sign[j] != nt.sign_of_point[i]) continue;
            ns.exaltation_reception_partner[i] = j;
            ns.exaltation_reception_partner[j] = i;
            sc.both(i, j, 4, 2);
            const int cell = point_pair_cell(i, j);
            // Kind 1 is the code of a conjunction. Each of the two matrices can add 1 essential
            // point, so a planet gains 2 to 4 from the reception.
            if (ns.aspect_kind_matrix[cell] == 1) sc.both(i, j, 0, 1);
            if (ns.aspect_found_matrix[cell] == 1) sc.both(i, j, 0, 1);
            // The lower-numbered planet i is the one tested, and both planets of the pair gain.
            if (is_career_significator(s, i)) {
                s.profession_significance[i] += 0.1;
                s.profession_significance[j] += 0.1;
            }
        }
    }
}

// Face and term receptions among the seven classical planets.
void face_and_term_receptions(Session& s, Scores& sc) {
    NatalStatusState& ns = s.natal;
    const NatalTablesState& nt = s.natal;
    for (int i = 1; i <= 6; ++i)
        for (int j = i + 1; j <= 7; ++j)
            if (same_name(s.planet_names[i], nt.face_ruler_name[j]) &&
                same_name(nt.face_ruler_name[i], s.planet_names[j]))
                sc.both(i, j, 1, 1);
    for (int i = 1; i <= 6; ++i) {
        for (int j = i + 1; j <= 7; ++j) {
            if (!same_name(s.planet_names[i], nt.term_ruler_name[j]) ||
                !same_name(nt.term_ruler_name[i], s.planet_names[j]))
                continue;
            sc.both(i, j, 1, 1);
            // The two pool their essential dignity.
            ns.essential_dignity_score[i] += ns.essential_dignity_score[j];
            // Reads the score of i after its increase: 4 and 3 become 7 and then 10, so swapping
            // the two statements would change the result.
            ns.essential_dignity_score[j] += ns.essential_dignity_score[i];
        }
    }
}

void domicile_receptions(Session& s, Scores& sc) {
    NatalStatusState& ns = s.natal;
    const NatalTablesState& nt = s.natal;
    auto& ed = ns.essential_dignity_score;
    for (int i = 1; i <= 15; ++i) {
        for (int j = i + 1; j <= 16; ++j) {
            const double si = nt.sign_of_point[i], sj = nt.sign_of_point[j];
            const bool first = nt.first_domicile_sign[i] == sj && nt.first_domicile_sign[j] == si;
            const bool second = nt.second_domicile_sign[i] == sj && nt.second_domicile_sign[j] == si;
            // Both planets must match in the same domicile table; a first domicile against a
            // second one does not count here. A pair that matches in both tables is scored once.
            if (!first && !second) continue;
            sc.domicile_partners(i, j, 4);
            ed[i] += 3;
            ed[j] += 1;
            // With a nonzero separation and no fall, detriment or exaltation, i ends 4 essential
            // points higher and j 2.
            if (ns.separation_matrix[point_pair_cell(i, j)] != 0) sc.both(i, j, 0, 1);
            if (sj == nt.fall_sign[j]) ed[j] -= 1;
            if (si == nt.fall_sign[i]) ed[i] -= 1;
            if (nt.planet_in_detriment_by_sign[as_index(si)] == i) ed[i] -= 1;
            if (recorded_exaltation_ruler(s, as_index(si)) == i) ed[i] += 1;
            if (recorded_exaltation_ruler(s, as_index(sj)) == j) ed[j] += 1;
        }
    }
}

// Domicile of one against the exaltation of the other.
void mixed_receptions(Session& s, Scores& sc) {
    NatalStatusState& ns = s.natal;
    const NatalTablesState& nt = s.natal;
    auto& ed = ns.essential_dignity_score;
    for (int i = 1; i <= 15; ++i) {
        for (int j = i + 1; j <= 16; ++j) {
            const double si = nt.sign_of_point[i], sj = nt.sign_of_point[j];
            const bool holds = (nt.first_domicile_sign[i] == sj && nt.exaltation_sign[j] == si) ||
                               (nt.second_domicile_sign[i] == sj && nt.exaltation_sign[j] == si) ||
                               (nt.exaltation_sign[i] == sj && nt.first_domicile_sign[j] == si) ||
                               (nt.exaltation_sign[i] == sj && nt.second_domicile_sign[j] == si);
            if (!holds) continue;
            sc.domicile_partners(i, j, 2);
            if (i < 8 && j < 8) {
                ed[i] += 2;
                // ed[j] has not yet had its own 2 here. Starting from 1 and 3, i becomes 1 + 2 + 3
                // = 6 and j becomes 3 + 2 + 6 = 11.
                ed[i] += ed[j];
                ed[j] += 2;
                ed[j] += ed[i];
            }
        }
    }
}

void falls_and_detriments(Session& s, Scores& sc) {
    NatalStatusState& ns = s.natal;
    const NatalTablesState& nt = s.natal;
    // This phase compares the entries with signs, so the array must hold detriment signs when the
    // phase runs.
    const auto& detriment = nt.detriment_sign_or_directed_ra;
    for (int k = 1; k <= 16; ++k) {
        if (nt.fall_sign[k] == nt.sign_of_point[k]) {
            s.aphetic_status[k] -= 4;
            ns.essential_dignity_score[k] -= 4;
        }
    }
    for (int i = 1; i <= 15; ++i)
        for (int j = i + 1; j <= 16; ++j)
            if (nt.fall_sign[i] == nt.sign_of_point[j] && nt.fall_sign[j] == nt.sign_of_point[i]) sc.both(i, j, -4, -4);
    // Unlike a fall, a planet's own detriment leaves the aphetic status alone; the mutual case
    // below lowers both scores.
    for (int k = 1; k <= 16; ++k)
        if (detriment[k] == nt.sign_of_point[k]) ns.essential_dignity_score[k] -= 5;
    for (int i = 1; i <= 15; ++i)
        for (int j = i + 1; j <= 16; ++j)
            if (detriment[i] == nt.sign_of_point[j] && detriment[j] == nt.sign_of_point[i]) sc.both(i, j, -4, -4);
}

}  // namespace

void receptions_falls_and_detriments(Session& s) {
    Scores sc{s, s.natal};
    triplicity_receptions(s, sc);
    exaltation_receptions(s, sc);
    face_and_term_receptions(s, sc);
    domicile_receptions(s, sc);
    mixed_receptions(s, sc);
    falls_and_detriments(s, sc);
}
