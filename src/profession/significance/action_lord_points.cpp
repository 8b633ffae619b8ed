/*
 * Scores Mercury, Venus and Mars as candidates for lord of action, adding to slots 3 to 5 of
 * action_lord_score in the session through four functions that have to run in header order. The
 * first pass fills the Moon closeness values, which the Moon pass refreshes and reads; the Moon
 * pass leaves its contact count in the session for the houses step. The planet recorded for house
 * X travels the same way and gains significance at the end. Many steps run only while all three
 * scores are below 1, so an earlier full point shuts out later evidence.
 */
#include "profession/significance/action_lord_points.h"

#include <cmath>
#include <cstddef>

#include "astro/house_of_longitude.h"
#include "chart/arcs.h"
#include "chart/points.h"
#include "common/numbers.h"
#include "core/session.h"
#include "reading/reading_context.h"
#include "profession/house_formulas/house_pair_links.h"
#include "reading/profession_emitter.h"
#include "profession/significance/profession_significator.h"
#include "report/rule_runner.h"

namespace {

// Planet numbers index the arrays directly, with no shift to a zero base; a negative number would
// turn into a huge index.
std::size_t at(int p) { return static_cast<std::size_t>(p); }

const char* const kSeveralProfessions = "У Вас будет несколько профессий.";

// A short-lived view of the session: n and al are references, so writes through them land in the
// session. s has to stay declared first, because the initialisers of n and al read it.
struct Points {
    Session& s;
    NatalState& n = s.natal;
    std::array<double, 19>& al = s.profession.action_lord_score;

    double lon(int p) const { return s.natal_positions[at(p)]; }
    int house(int p) const { return house_of_longitude(s.natal_cusps, lon(p)); }
    double E(int p) const { return n.essential_dignity_score[at(p)]; }
    // The separation as the tables hold it, lower index first; the other order
    // and the diagonal read 0.
    double sep(int i, int j) const { return i < j ? n.separation_matrix[point_pair_cell(i, j)] : 0; }
    // Has no order check as sep does; the callers in this file pass the lower planet number first.
    double cell(const NatalStatusState::PairMatrix& m, int i, int j) const { return m[point_pair_cell(i, j)]; }
    // Strictly below 1: three half points keep the cascade open, a single full point closes it.
    bool all_below_one() const { return al[3] < 1 && al[4] < 1 && al[5] < 1; }
    double moon_orb(int k) const { return aspect_orb_for_planet_pair(kMoon, k).value_or(0); }
    // Each sentence is a rule of its own, named by `rule` for a recorder.
    void emit(const char* rule, const char* sentence) {
        rules::record_rule(s, "action_lord_points", rule);
        s.current_text = sentence;
        emit_profession_line(s);
    }
    // A planet that loses points keeps them as the house-X planet, or as career
    // points once that is taken.
    void transfer(int p) {
        // 0 means the slot is free. The first loser takes it; later ones get 0.5, even a planet
        // that already holds the slot.
        if (s.profession.tenth_house_planet == 0)
            s.profession.tenth_house_planet = p;
        else
            s.profession.auxiliary_profession_score[at(p)] += 0.5;
    }
};

// The closeness of a separation to the nearest sextile or trine among its first
// five harmonics (360 n / s rounded half to even gives 6 or 3); false when none.
bool harmonic_closeness(double separation, double orb, double& closeness, bool stop_within_orb) {
    for (int n = 1; n <= 5; ++n) {
        // For 57 degrees, 360 / 57 is 6.3 and rounds to 6, so exact is 60. For 53 degrees it is
        // 6.8, giving 7, and the later harmonics miss too, so closeness stays untouched.
        const double h = num::round_half_even(360.0 * n / separation);
        if (h != 3 && h != 6) continue;
        const double exact = 360.0 * n / h;
        closeness = 1 - std::abs(separation - exact) / orb;
        // closeness is written before this test, so in the stopping mode a value of 0 or less can
        // stay behind when the orb is exceeded.
        if (!stop_within_orb || (orb >= separation - exact && closeness > 0)) return true;
    }
    return false;
}

}  // namespace

void action_lord_points_first_pass(Session& s, MoonAspectCloseness& closeness) {
    Points c{s};
    auto& al = c.al;
    for (int k = kMercury; k <= kMars; ++k) {
        const int h = c.house(k);
        const double from_sun = short_separation(c.lon(kSun), c.lon(k));
        // 17.0 / 60 is 17 arc minutes: a planet 10 degrees from the Sun gets nothing, one 0.2
        // degrees away can score.
        if ((h == 1 || h == 7 || h == 10) && c.E(k) > 0 && (from_sun > 17 || from_sun < 17.0 / 60)) al[at(k)] += 1;
    }
    if (!c.all_below_one()) return;
    for (int k = kMercury; k <= kMars; ++k) {
        if (c.n.natal_cusp_classic_ruler[10] == k && c.E(k) > 0 && c.n.sign_of_point[at(k)] != c.n.fall_sign[at(k)] &&
            !c.n.peregrine_flags[at(k)].is_unset())
            al[at(k)] = 1;
        // When the planet numbered one lower holds exactly 1, k must beat its dignity: against 5,
        // a 6 wins and a 5 does not. A later planet that passes overwrites tenth_house_planet.
        if (c.house(k) == 10 && (al[at(k - 1)] != 1 || c.E(k) > c.E(k - 1))) {
            al[at(k)] = 1;
            s.profession.tenth_house_planet = k;
        }
    }
    if (!c.all_below_one()) return;
    for (int k = kMercury; k <= kMars; ++k) {
        const double d = short_separation(c.lon(kMoon), c.lon(k));
        if (c.cell(c.n.same_degree_matrix, kMoon, k) == 1 && ((59 < d && d < 61) || (119 < d && d < 121)))
            harmonic_closeness(d, c.moon_orb(k), closeness[at(k)], true);
    }
    double best_closeness = 0;
    int best = 0;
    for (int k = kMercury; k <= kMars; ++k) {
        // The strict comparison gives a tie to the lower number; with no positive closeness best
        // stays 0 and matches no pair.
        if (closeness[at(k)] > best_closeness) {
            best_closeness = closeness[at(k)];
            best = k;
        }
    }
    const std::pair<int, int> pairs[] = {{3, 4}, {3, 5}, {4, 5}};
    for (auto [p, q] : pairs) {
        if (!(closeness[at(p)] > 0 && closeness[at(q)] > 0)) continue;
        // p must win on both dignity and closeness; a tie or a split verdict gives the half point
        // to q.
        if (c.E(p) > c.E(q) && closeness[at(p)] > closeness[at(q)])
            al[at(p)] += 0.5;
        else
            al[at(q)] += 0.5;
        if (std::abs(c.E(p) - c.E(q)) < 0.2 && std::abs(closeness[at(p)] - closeness[at(q)]) < 0.1) {
            if (c.cell(c.n.aspect_ahead_matrix, kMoon, p) == 1 && c.cell(c.n.aspect_behind_matrix, kMoon, q) == 1) {
                al[kMercury] += p == kMercury ? 1 : 0.5;
            } else {
                if (best == p) al[at(p)] += 0.5;
                if (best == q) al[at(q)] += 0.5;
            }
        }
    }
}

void action_lord_points_moon(Session& s, MoonAspectCloseness& closeness) {
    Points c{s};
    auto& al = c.al;
    auto& contacts = s.profession.profession_points_accumulator;
    const Reading r{s};

    if (c.all_below_one()) {
        // Reset only when a new count follows. With a full point already held, the earlier value
        // stays and is what the houses step reads.
        contacts = 0;
        for (int i = kMercury; i <= kMars; ++i) {
            const double d = c.sep(kMoon, i);
            if (!((59 < d && d < 61) || (118 < d && d < 121) || d < 1)) continue;
            contacts += 1;
            bool hard = false;
            for (int m : {kMars, kSaturn}) {
                const double x = c.sep(i, m);
                // The lower bound 0 keeps Mars from blocking itself, since sep(i, i) reads 0. A
                // blocked planet still counts as a contact.
                if ((82 < x && x < 98) || x > 172 || (0 < x && x < 8)) hard = true;
            }
            if (!hard) al[at(i)] = 1;
        }
    }

    for (int k = kSun; k <= kSaturn; ++k) {
        if (k == kMoon) continue;
        const double d = short_separation(c.lon(k), c.lon(kMoon));
        // Runs before the early return, so closeness is refreshed even when the points are
        // settled. At 57 degrees it becomes 1 - 3 / 8 = 0.625.
        if ((52 < d && d < 68) || (112 < d && d < 128)) harmonic_closeness(d, 8, closeness[at(k)], false);
    }

    if (!c.all_below_one()) return;
    for (int k = kMercury; k <= kMars; ++k) {
        const double orb = c.moon_orb(k);
        const double d = c.sep(kMoon, k);
        const auto near = [&](double aspect) { return aspect - orb < d && d < aspect + orb; };
        const bool wide = d < orb || near(60) || near(120) || (k != kMars && near(90));
        // A sextile or trine within orb skips the trade for this k, a conjunction only in state
        // DOB. Nothing below depends on k, so the same trade can repeat for up to three planets.
        if (wide && (near(60) || near(120) || (d < orb && r.state(kMoon) == "DOB"))) continue;
        if (al[3] > 0 && al[5] > 0) {
            if (contacts > 1) c.emit("several.mercury_mars", kSeveralProfessions);
            if (closeness[3] > closeness[5] || (al[5] <= al[3] && c.E(3) > c.E(5))) {
                al[5] -= 0.5;
                c.transfer(kMars);
            }
        } else {
            if (closeness[5] > closeness[3] || (c.E(5) > c.E(3) && r.aph(5) > r.aph(3) && r.acc(5) > r.acc(3)))
                al[3] -= 0.5;
            else
                c.transfer(kMercury);
        }
        if (al[4] > 0 && al[5] > 0) {
            if (contacts > 1) c.emit("several.venus_mars", kSeveralProfessions);
            if (al[5] <= al[4] && c.E(4) > c.E(5)) {
                al[5] -= 1;
                c.transfer(kMars);
            } else if (al[4] <= al[5]) {
                // When Venus leads on points but not on dignity, neither branch applies and both
                // keep what they have.
                al[4] -= 0.5;
                c.transfer(kVenus);
            }
        }
    }
}

void action_lord_points_houses_and_fallback(Session& s) {
    Points c{s};
    auto& al = c.al;
    const Reading r{s};
    const double sdor = c.n.septenary_doryphory;
    const int sun_house = c.house(kSun);

    if (c.all_below_one()) {
        for (int i = kMercury; i <= kMars; ++i) {
            if (i != sdor) continue;
            const int p = c.house(i), q = sun_house;
            if ((p > 9 && q > 9) || (p < 4 && q > 9) || (p < 6 && q < 7)) al[at(i)] = 1;
        }
    }
    // Lifts a score that is already positive: 0.5 becomes 1, which closes the steps below that ask
    // for all three under 1.
    for (int i = kMercury; i <= kMars; ++i)
        if (al[at(i)] > 0 && s.profession.tenth_house_planet == i) al[at(i)] += 0.5;
    if (c.all_below_one()) {
        for (int i = kMercury; i <= kMars; ++i)
            if (c.lon(i) < c.lon(kSun) && (sun_house < 7 || sun_house > 9)) al[at(i)] = 1;
    }
    const double v10 = s.vedic.vedic_house_sign[10];
    if (al[4] > 0 && al[5] > 0 && s.profession.profession_points_accumulator > 1 && (v10 == 3 || v10 == 9))
        c.emit("several.venus_mars_tenth", kSeveralProfessions);
    if (c.all_below_one()) {
        for (int i = kMercury; i <= kMars; ++i)
            if (c.house(i) == 10 || c.n.natal_cusp_classic_ruler[10] == i) al[at(i)] = 1;
    }
    if (c.all_below_one()) mark_oriental_action_planets(s);

    const double kind = c.cell(c.n.aspect_kind_matrix, kMercury, kMars);
    if (r.aph(5) > r.aph(3) && r.cosm(5) > r.cosm(3) && std::abs(c.E(5)) > std::abs(c.E(3)) && al[3] > al[5] &&
        al[3] < 1 && (kind == 1 || kind == 2 || kind == 3 || kind == 4 || kind == 6)) {
        // Moves half a point without changing the sum: 0.5 and 0 become 0 and 0.5.
        al[3] -= 0.5;
        al[5] += 0.5;
    }

    if (!(al[3] > 0 || al[4] > 0 || al[5] > 0)) return;
    for (int i = kMercury; i <= kMars; ++i) {
        if (!(al[at(i)] > 0 && c.n.major_aspect_count[at(i)] > 0.5)) continue;
        for (int k = kVenus; k <= kSaturn; ++k) {
            if (k == i) continue;
            const double d = c.sep(i, k);
            // sep(i, k) reads 0 when k < i, so a lower-numbered planet can qualify only by
            // standing within 7 degrees.
            const bool contact = (k < i && c.sep(k, i) < 7) || (57 < d && d < 62) || (116 < d && d < 122) ||
                                 (i < k && d < 6 && r.vedic(k) == "BL");
            const bool balance =
                c.E(i) > c.E(k) && r.acc(i) > r.acc(k) && r.aph(k) > r.aph(i) && r.karm(k) > r.karm(i);
            // k runs up to Saturn, so slots 6 and 7 can gain as well. A planet raised here may
            // pass points on itself when i reaches it.
            if (contact && balance) al[at(k)] += 1;
        }
    }
}

void action_lord_points_almuten(Session& s) {
    Points c{s};
    auto& al = c.al;
    const Reading r{s};
    const auto& a = c.n.almuten_points;
    if (c.all_below_one()) {
        const auto leads = [&](int p, int q1, int q2) {
            // A leader is at least level with both rivals and above one of them: 5, 5, 3 gives two
            // leaders, 5, 5, 5 gives none.
            return (a[at(p)] > a[at(q1)] && a[at(p)] >= a[at(q2)]) || (a[at(p)] >= a[at(q1)] && a[at(p)] > a[at(q2)]);
        };
        // Decided on the values as they stand, so two planets sharing the lead both
        // get the point.
        const bool mercury = leads(3, 4, 5), venus = leads(4, 3, 5), mars = leads(5, 3, 4);
        if (mercury) al[3] = 1;
        if (venus) al[4] = 1;
        if (mars) al[5] = 1;
    }
    if (c.E(5) > 4 && c.n.major_aspect_count[kMars] < 1 && a[kMars] > 1 && r.state(kMars) == "DOB")
        s.profession.category_counters[category_counter_police] += 1;
    for (int k = kSun; k <= kSaturn; ++k)
        if (s.profession.tenth_house_planet == k) s.profession_significance[at(k)] += 0.3;
}
