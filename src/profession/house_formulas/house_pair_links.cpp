/*
 * Measures how strongly two houses are tied by comparing the planets in their significator lists.
 * The table rows share one routine, score_pair, which looks up the orb for two planets, reads
 * their separation and tests it against the aspect windows, while a row's Deviation switches
 * single tests. Results accumulate in house_pair_score and house_pair_contacts of the Session and
 * are not reset here, so running the pass twice counts everything twice. The significator lists
 * and the natal separations, receptions and planet states have to be filled first.
 */
#include "profession/house_formulas/house_pair_links.h"

#include <array>
#include <cstddef>

#include "core/session.h"
#include "natal/status/status_state.h"

namespace {

// --- The orb -------------------------------------------------------------------

double sun_orb(double q) {
    // Partners 2 to 7 get the mean of 15 and the default of their own row: the Moon (15 + 12) / 2
    // = 13.5, Saturn (15 + 9) / 2 = 12. A partner with no test here gets 15.
    if (q == 2) return 13.5;
    if (q == 3) return 11;
    if (q == 4) return 11.5;
    if (q == 5) return (15 + 7.5) / 2;
    if (q == 6 || q == 7) return 12;
    if (q == 8 || q == 9) return 15.0 / 2;
    if (q == 10) return (15 + 6.5) / 2;
    if (q == 15) return 3;
    return 15;
}

double moon_orb(double q) {
    if (q == 3) return (12 + 7) / 2.0;
    if (q == 4) return 9;  // not the mean 10
    if (q == 5) return (12 + 7.5) / 2;
    if (q == 6 || q == 7) return (12 + 9) / 2.0;
    // Has to stand before the q > 7 test, which would give point 15 an orb of 6 instead of 3.
    if (q == 15) return 3;
    if (q > 7) return 12.0 / 2;
    return 12;
}

double mercury_orb(double q) {
    if (q == 4) return (7 + 8) / 2.0;
    if (q == 5) return (7 + 7.5) / 2;
    if (q == 6 || q == 7) return 8;
    if (q > 7) return (7 + 2) / 2.0;
    return 7;
}

double venus_orb(double q) {
    if (q == 5) return (8 + 7.5) / 2;
    if (q == 6 || q == 7) return (8 + 9) / 2.0;
    if (q > 7) return (8 + 2) / 2.0;
    return 8;
}

double mars_orb(double q) {
    if (q == 6 || q == 7) return (7.5 + 9) / 2;
    // Names its partners one by one, so 11 to 14 fall through to 7.5, where the Mercury, Venus,
    // Jupiter and Saturn rows reduce everything above 7.
    if (q == 8 || q == 9 || q == 10 || q == 15) return (7.5 + 2) / 2;
    return 7.5;
}

double jupiter_orb(double q) {
    if (q == 7) return 9;
    if (q > 7) return 9.0 / 2;
    return 9;
}

double saturn_orb(double q) { return q > 7 ? 9.0 / 2 : 9; }

// --- The scorers -----------------------------------------------------------------

// How a scorer departs from the common rule; everything not named is the rule's.
struct Deviation {
    bool same_list_pair = false;                      // (I, I): ends also when planet 2 is planet 1
    bool needs_higher_partner = false;                // ends unless planet 2 > planet 1
    bool sextile_below_63 = false;                    // planet 1 lower: sextile window 60 - orb < s < 63
    bool conjunction_not_zero = false;                // the conjunction needs s other than 0
    bool opposition_above_177 = false;                // planet 1 lower: opposition s > 177
    bool double_weights = false;                      // harmonious +2; tense -1 (planet 1 lower) or -2
    bool harmonious_conjunction_from_higher = false;  // planet 1 >= 2: s < orb counts in test c
    bool tense_conjunction_from_higher = false;       // planet 1 >= 2: s < orb, other planet, in test b
    double thirty_degree_contact = 0;                 // planet 1 >= 2: 29 < s < 31 or 149 < s < 151 adds this
    bool sextile_only_from_lower = false;             // planet 1 lower: no trine window
    bool conjunction_of_equals = false;               // the conjunction path also when planet 1 = planet 2
    bool double_harmony_from_higher = false;          // planet 1 >= 2: sextile or trine +2
};

// Planet 1 comes from the list of house i and planet 2 from that of house j; the two numbers also
// form the result cell. A row without d leaves each flag off and follows the common rule.
struct Scorer {
    const char* name;
    int i, j;
    Deviation d{};
};

constexpr Deviation kHarmoniousFromHigher{.harmonious_conjunction_from_higher = true};
constexpr Deviation kConjunctionNotZero{.conjunction_not_zero = true};

// In the order the link pass calls them: rows I..XI, each by its second house,
// except that VIII-X comes before VIII-IX. V-IX has no scorer.
const std::array<Scorer, 66> kScorers{{
    {"house_pair_links_i_i", 1, 1, {.same_list_pair = true}},
    {"house_pair_links_i_ii", 1, 2},
    {"house_pair_links_i_iii", 1, 3, {.needs_higher_partner = true}},
    {"house_pair_links_i_iv", 1, 4, {.sextile_below_63 = true}},
    {"house_pair_links_i_v", 1, 5},
    {"house_pair_links_i_vi", 1, 6},
    {"house_pair_links_i_vii", 1, 7},
    {"house_pair_links_i_viii", 1, 8},
    {"house_pair_links_i_ix", 1, 9},
    {"house_pair_links_i_x", 1, 10},
    {"house_pair_links_i_xi", 1, 11},
    {"house_pair_links_i_xii", 1, 12},
    {"house_pair_links_ii_iii", 2, 3, {.conjunction_not_zero = true, .opposition_above_177 = true}},
    {"house_pair_links_ii_iv", 2, 4},
    {"house_pair_links_ii_v", 2, 5, kConjunctionNotZero},
    {"house_pair_links_ii_vi", 2, 6},
    {"house_pair_links_ii_vii", 2, 7},
    {"house_pair_links_ii_viii", 2, 8, kConjunctionNotZero},
    {"house_pair_links_ii_ix", 2, 9, {.double_weights = true}},
    {"house_pair_links_ii_x", 2, 10},
    {"house_pair_links_ii_xi", 2, 11},
    {"house_pair_links_ii_xii", 2, 12},
    {"house_pair_links_iii_iv", 3, 4, kHarmoniousFromHigher},
    {"house_pair_links_iii_v", 3, 5, kHarmoniousFromHigher},
    {"house_pair_links_iii_vi", 3, 6},
    {"house_pair_links_iii_vii", 3, 7, kHarmoniousFromHigher},
    {"house_pair_links_iii_viii", 3, 8},
    {"house_pair_links_iii_ix", 3, 9, kHarmoniousFromHigher},
    {"house_pair_links_iii_x", 3, 10},
    {"house_pair_links_iii_xi", 3, 11},
    {"house_pair_links_iii_xii", 3, 12},
    {"house_pair_links_iv_v", 4, 5, {.tense_conjunction_from_higher = true}},
    {"house_pair_links_iv_vi", 4, 6, kHarmoniousFromHigher},
    {"house_pair_links_iv_vii", 4, 7, kHarmoniousFromHigher},
    {"house_pair_links_iv_viii", 4, 8},
    {"house_pair_links_iv_ix", 4, 9},
    {"house_pair_links_iv_x", 4, 10},
    {"house_pair_links_iv_xi", 4, 11},
    {"house_pair_links_iv_xii", 4, 12, {.thirty_degree_contact = 1}},
    {"house_pair_links_v_vi", 5, 6},
    {"house_pair_links_v_vii", 5, 7, {.sextile_only_from_lower = true}},
    {"house_pair_links_v_viii", 5, 8},
    {"house_pair_links_v_x", 5, 10},
    {"house_pair_links_v_xi", 5, 11},
    {"house_pair_links_v_xii", 5, 12},
    {"house_pair_links_vi_vii", 6, 7},
    {"house_pair_links_vi_viii", 6, 8},
    {"house_pair_links_vi_ix", 6, 9},
    {"house_pair_links_vi_x", 6, 10},
    {"house_pair_links_vi_xi", 6, 11},
    {"house_pair_links_vi_xii", 6, 12},
    {"house_pair_links_vii_viii", 7, 8},
    {"house_pair_links_vii_ix", 7, 9},
    {"house_pair_links_vii_x", 7, 10},
    {"house_pair_links_vii_xi", 7, 11},
    {"house_pair_links_vii_xii", 7, 12},
    {"house_pair_links_viii_x", 8, 10, {.thirty_degree_contact = 0.5}},
    {"house_pair_links_viii_ix", 8, 9, {.thirty_degree_contact = 0.5}},
    {"house_pair_links_viii_xi", 8, 11},
    {"house_pair_links_viii_xii", 8, 12, {.conjunction_of_equals = true}},
    {"house_pair_links_ix_x", 9, 10},
    {"house_pair_links_ix_xi", 9, 11},
    {"house_pair_links_ix_xii", 9, 12, {.conjunction_of_equals = true}},
    {"house_pair_links_x_xi", 10, 11},
    {"house_pair_links_x_xii", 10, 12},
    {"house_pair_links_xi_xii", 11, 12, {.double_harmony_from_higher = true}},
}};

// The separation of two planets as the status engine holds it, lower index
// first; a planet with itself reads 0.
double separation(const Session& s, int lower, int higher) {
    // Only cells with the lower index first are read, so callers must order the two planets. The 0
    // for equal planets lies inside any positive conjunction orb, which the flags in score_pair
    // have to allow for.
    if (lower >= higher) return 0;
    return s.natal.separation_matrix[point_pair_cell(lower, higher)];
}

// The order of the planets matters: the plain conjunction counts only when planet 1 has the lower
// index, while square, opposition, sextile and trine count in both orders. The orbs are at most 15
// and the limits are strict, so the aspect windows do not overlap and a separation falls in one of
// them at most.
void score_pair(Session& s, const Scorer& sc, double planet1, int k2) {
    const auto& lists = s.profession.house_significator_lists;
    const double planet2 = lists[sc.j][k2];
    // A pair with an empty slot scores nothing.
    if (planet1 == 0 || planet2 == 0) return;
    // Planet 1 chooses the orb, so two planets are measured differently when they change places:
    // Sun-Venus has 11.5, Venus-Sun 8.
    const std::optional<double> looked_up = aspect_orb_for_planet_pair(planet1, planet2);
    const Deviation& d = sc.d;
    // Both exits come before the reception point, so a pair ended here leaves its cells untouched.
    if (d.same_list_pair && planet2 == planet1) return;
    if (d.needs_higher_partner && !(planet2 > planet1)) return;
    // The list planets are 1..10, which always select a row.
    const double orb = looked_up.value_or(0);
    const int p1 = static_cast<int>(planet1), p2 = static_cast<int>(planet2);
    // The second house stays below 100, so each house pair has a cell of its own: VIII-XII is 812,
    // XI-XII is 1112.
    const std::size_t cell = static_cast<std::size_t>(100 * sc.i + sc.j);
    double& score = s.profession.house_pair_score[cell];
    double& contacts = s.profession.house_pair_contacts[cell];

    const std::size_t partner_slot = static_cast<std::size_t>(p1);
    // A planet that is partner in both receptions still adds only 1, and reception is not counted
    // as a contact.
    if (planet2 == s.natal.domicile_reception_partner[partner_slot] ||
        planet2 == s.natal.exaltation_reception_partner[partner_slot])
        score += 1;

    // Equal planets read a separation of 0 in either branch; the flag decides only whether they
    // may enter the conjunction test.
    const bool lower_first = d.conjunction_of_equals ? p1 <= p2 : p1 < p2;
    const double sep = lower_first ? separation(s, p1, p2) : separation(s, p2, p1);
    if (lower_first) {
        bool conjunction = sep < orb;
        if (d.conjunction_not_zero && sep == 0) conjunction = false;
        if (conjunction) {
            // When both planets are in state POR the conjunction costs a point instead of adding
            // one; the contact counts either way.
            const bool both_afflicted = s.planet_state[partner_slot] == "POR" &&
                                        s.planet_state[static_cast<std::size_t>(p2)] == "POR";
            score += both_afflicted ? -1 : 1;
            contacts += 1;
        }
    }
    // Strict, unlike lower_first: equal planets count as not lower in the tests below, even under
    // conjunction_of_equals.
    const bool lower = p1 < p2;
    const double opposition_from = d.opposition_above_177 && lower ? 177 : 180 - orb;
    // Sun-Moon with orb 13.5 is tense between 76.5 and 103.5 and above 166.5; Moon-Sun with orb 12
    // between 78 and 102 and above 168. The limits themselves do not count.
    bool tense = (90 - orb < sep && sep < 90 + orb) || sep > opposition_from;
    // Equal planets are shut out because their separation of 0 would otherwise pass as a tense
    // conjunction.
    if (d.tense_conjunction_from_higher && !lower && sep < orb && p2 != p1) tense = true;
    if (tense) {
        // The weight changes the score alone; the contact stays 1.
        score -= d.double_weights && !lower ? 2 : 1;
        contacts += 1;
    }
    // For Sun-Moon the sextile runs from 46.5 to 73.5 and the trine from 106.5 to 133.5. With
    // sextile_below_63 the sextile ends at 63, so a separation of 70 no longer counts.
    const double sextile_to = d.sextile_below_63 && lower ? 63 : 60 + orb;
    bool harmonious = 60 - orb < sep && sep < sextile_to;
    if (!(d.sextile_only_from_lower && lower)) harmonious = harmonious || (120 - orb < sep && sep < 120 + orb);
    // Equal planets are let in here: a planet standing in both lists has separation 0, below its
    // orb, and adds 1 to the score and 1 to the contacts.
    if (d.harmonious_conjunction_from_higher && !lower && sep < orb) harmonious = true;
    if (harmonious) {
        // The && binds first, so double_weights gives 2 in either order of the planets, but
        // double_harmony_from_higher only when planet 1 is not the lower.
        score += d.double_weights || (d.double_harmony_from_higher && !lower) ? 2 : 1;
        contacts += 1;
    }
    // Adds to the contacts alone, so a separation of 30 or 150 leaves the score as it was.
    if (d.thirty_degree_contact != 0 && !lower && ((29 < sep && sep < 31) || (149 < sep && sep < 151)))
        contacts += d.thirty_degree_contact;
}

}  // namespace

std::optional<double> aspect_orb_for_planet_pair(double planet1, double partner) {
    if (planet1 == 1) return sun_orb(partner);
    if (planet1 == 2) return moon_orb(partner);
    if (planet1 == 3) return mercury_orb(partner);
    if (planet1 == 4) return venus_orb(partner);
    if (planet1 == 5) return mars_orb(partner);
    if (planet1 == 6) return jupiter_orb(partner);
    if (planet1 == 7) return saturn_orb(partner);
    if (planet1 > 7) return 3;
    return std::nullopt;
}

// Slot k2 is not checked here, so the caller must keep it inside the list. True means that the
// name was found, even when an empty slot made the scorer do nothing.
bool house_pair_links(Session& s, std::string_view scorer, double planet1, int k2) {
    for (const Scorer& sc : kScorers) {
        if (scorer == sc.name) {
            score_pair(s, sc, planet1, k2);
            return true;
        }
    }
    return false;
}

void house_pair_link_pass(Session& s) {
    const auto& lists = s.profession.house_significator_lists;
    auto& contacts = s.profession.house_pair_contacts;
    for (int k2 = 1; k2 <= 9; ++k2) {
        for (int k1 = 1; k1 <= 10; ++k1) {
            for (const Scorer& sc : kScorers) {
                // Most slots are empty; a pair with one scores nothing.
                const double planet1 = lists[sc.i][k1];
                if (planet1 != 0 && lists[sc.j][k2] != 0) score_pair(s, sc, planet1, k2);
            }
            // Here k2 indexes the first house's list and k1 the second's, the reverse of the
            // scorers above. With planet 6 in slot 4 of house 2 and slot 1 of house 7, the round
            // k2 = 4, k1 = 1 adds one contact to cell 207. A planet repeated in a list counts once
            // for each matching pair of slots.
            for (int i = 1; i <= 11; ++i) {
                const double planet = lists[i][k2];
                if (planet == 0) continue;
                for (int j = i + 1; j <= 12; ++j)
                    if (lists[j][k1] == planet) contacts[static_cast<std::size_t>(100 * i + j)] += 1;
            }
        }
    }
}
