#include "natal/status/status_sums.h"

#include <cmath>

#include "chart/arcs.h"
#include "core/session.h"

namespace {

const char* const kWellPlaced = "DOB";
const char* const kAfflicted = "POR";


// Everyday plus and minus for one pair by the states of its partners: each body
// takes the quality of its partner, weight `same` when both have the same state,
// `mixed` in a mixed pair.
void score_pair_by_states(NatalStatusState& ns, const std::string& state_i, const std::string& state_j, int i, int j,
                          double same, double mixed) {
    const bool i_good = state_i == kWellPlaced, i_bad = state_i == kAfflicted;
    const bool j_good = state_j == kWellPlaced, j_bad = state_j == kAfflicted;
    if (!(i_good || i_bad) || !(j_good || j_bad)) return;
    if (i_good && j_good) {
        ns.everyday_aspects_plus[i] += same;
        ns.everyday_aspects_plus[j] += same;
    } else if (i_bad && j_good) {
        ns.everyday_aspects_plus[i] += mixed;
        ns.everyday_aspects_minus[j] += mixed;
    } else if (i_good && j_bad) {
        ns.everyday_aspects_minus[i] += mixed;
        ns.everyday_aspects_plus[j] += mixed;
    } else {
        ns.everyday_aspects_minus[i] += same;
        ns.everyday_aspects_minus[j] += same;
    }
}

// Close conjunctions by orb, each row by itself: the weight of a pair whose
// partners have the same state word and of a mixed pair.
struct ConjunctionRow {
    double orb, same, mixed;
};
constexpr ConjunctionRow kConjunctionRows[] = {{6, 2, 1}, {3, 2, 2}};

}  // namespace

void supporting_and_afflicting_sums(Session& s) {
    NatalStatusState& ns = s.natal;
    for (int k = 1; k <= 16; ++k) {
        // Few major aspects leave a body without support in the chart.
        if (ns.major_aspect_count[k] < 3.2) ns.afflicting_sum[k] += 2;
        if (ns.major_aspect_count[k] < 1) ns.everyday_aspects_minus[k] += 1;
        ns.supporting_sum[k] = ns.everyday_aspects_plus[k] + ns.phenomenal_aspects_plus[k];
        ns.afflicting_sum[k] += ns.everyday_aspects_minus[k] + ns.phenomenal_aspects_minus[k];
        ns.supporting_total += ns.supporting_sum[k];
        ns.afflicting_total += ns.afflicting_sum[k];
    }
    // The Ascendant and point 17 have no sums of their own, so they read as well placed.
    for (int k = 0; k <= 17; ++k)
        s.planet_state[k] = ns.afflicting_sum[k] > ns.supporting_sum[k] ? kAfflicted : kWellPlaced;
    benefic_malefic_aspect_scores(s);
}

void benefic_malefic_aspect_scores(Session& s) {
    NatalStatusState& ns = s.natal;
    for (int i = 1; i <= 15; ++i) {
        for (int j = i + 1; j <= 16; ++j) {
            const double d = short_separation(s.natal_positions[i], s.natal_positions[j]);
            for (const ConjunctionRow& row : kConjunctionRows)
                if (d < row.orb)
                    score_pair_by_states(ns, s.planet_state[i], s.planet_state[j], i, j, row.same, row.mixed);
        }
    }
}
