#include "natal/status/status_scoring.h"

#include <array>
#include <cmath>

#include "chart/points.h"
#include "core/session.h"

namespace {


bool benefic(int p) { return p == kVenus || p == kJupiter; }
bool malefic(int p) { return p == kMars || p == kSaturn; }

// Everything a rule reads and writes for one graded aspect of one pair.
struct Ctx {
    Session& s;
    NatalStatusState& st;
    CensusPass& pass;
    CensusPair& pair;
    int k = 0, n = 0;
    double exact = 0, w = 0;

    int i() const { return pair.i; }
    int j() const { return pair.j; }
    double d() const { return pair.d; }
    double e() const { return std::fabs(pair.d - exact); }
    bool angular() const { return pair.house_j == 1 || pair.house_j == 4 || pair.house_j == 7 || pair.house_j == 10; }
    bool signs_apart(int a, int b) const { return pair.sign_distance == a || pair.sign_distance == b; }
    // The two points (a, b) share a degree number, as the census has marked it so far.
    bool sd(int a, int b) const { return st.same_degree_matrix[point_pair_cell(a, b)] == 1; }

    double& aphetic(int p) { return s.aphetic_status[p]; }
    double& accidental(int p) { return st.accidental_dignity_score[p]; }
    double& profession(int p) { return s.profession_significance[p]; }
    void kind(int code) { st.aspect_kind_matrix[point_pair_cell(pair.i, pair.j)] = code; }
    void node_half_point() { add_node_karmic_half_point(s, pass, pair.i, pair.j); }
    // An aspect to the MC raises the profession significance of point i: by amount
    // within orb_limit (0.1 more on the same degree), and 0.1 more within 1 degree.
    void mc_profession_bonus(double orb_limit, double amount) {
        if (pair.j != kMC) return;
        if (e() < orb_limit) {
            profession(pair.i) += amount;
            if (sd(pair.i, kMC)) profession(pair.i) += 0.1;
        }
        if (e() < 1) profession(pair.i) += 0.1;
    }

    // Score columns: `both` adds the same amount to i and j.
    using Column = std::array<double, 21>;
    void add(Column& c, double to_i, double to_j) {
        c[pair.i] += to_i;
        c[pair.j] += to_j;
    }
    void EP(double x) { add(st.everyday_aspects_plus, x, x); }
    void EM(double x) { add(st.everyday_aspects_minus, x, x); }
    void PP(double x) { add(st.phenomenal_aspects_plus, x, x); }
    void PM(double x) { add(st.phenomenal_aspects_minus, x, x); }
};

// A rule of the harmonic tables: it applies to the aspect of exact angle `exact`
// found at harmonic multiple `k`, when its further condition holds.
struct HarmonicRule {
    const char* name;
    double exact;
    int k;
    bool (*when)(const Ctx&);
    void (*effect)(Ctx&);
};

// --- Blocks of the branch above the exact angle ----------------------------------

void trine_above(Ctx& c) {
    const int i = c.i(), j = c.j();
    c.kind(3);
    if (c.d() < 122.2 && i == 0) c.profession(j) += 0.3;
    c.EP(4 * c.w);
    c.st.trine_total += 1;
    c.node_half_point();
    if (benefic(j) && c.e() < 1) {
        c.aphetic(i) += 4;
        if (c.angular()) c.aphetic(i) += 1;
        c.accidental(i) += 5;
        if (c.sd(i, j)) c.accidental(i) += 1;
    }
    if (benefic(i) && c.e() < 1) {
        c.aphetic(j) += 4;
        if (c.angular()) c.aphetic(j) += 1;
        if (j <= 7) {
            c.accidental(j) += 4;
            if (c.sd(i, j)) c.accidental(j) += 1;
        }
    }
    c.mc_profession_bonus(2, 0.3);
}

void square_above(Ctx& c) {
    const int i = c.i(), j = c.j();
    c.kind(4);  // recorded on the sign test alone
    if (!((c.d() < 98 && j <= 15) || (c.d() < 92 && j == kProserpina))) return;
    c.add(c.st.everyday_aspects_minus, 5 * c.w, 4.5 * c.w);
    c.st.square_total += 1;
    if (c.d() < 93) c.node_half_point();
    if (malefic(j) && c.e() < 1 && c.sd(i, j)) {
        c.aphetic(i) -= 1;
        c.accidental(i) -= 3;
    }
}

void sextile_above(Ctx& c) {
    const int i = c.i(), j = c.j();
    c.kind(6);
    if (c.angular()) {
        c.aphetic(i) += 1;
        c.aphetic(j) += 1;
    }
    c.st.sextile_total += 1;
    c.EP(4 * c.w);
    c.node_half_point();
    if (benefic(j) && c.e() < 1) {
        c.aphetic(i) += 3;
        c.accidental(i) += 3;
    }
    if (benefic(i) && c.sd(i, j)) {
        c.aphetic(j) += 3;
        c.accidental(j) += 3;
    }
    if (j == kMC && c.e() < 2) {
        c.profession(i) += 0.1;
        if (c.sd(i, kMC)) c.profession(i) += 0.1;
    }
}

// --- Blocks of the branch at or below the exact angle ----------------------------

void opposition_below(Ctx& c) {
    const int i = c.i(), j = c.j();
    c.kind(2);  // recorded on the sign test alone
    if (!(c.d() > 163 && i != kNorthNode && j != kSouthNode)) return;
    c.EM(5 * c.w);
    c.st.opposition_total += 1;
    c.pass.node_contact_marker = true;
    c.node_half_point();
    if (j == kMars && c.sd(i, kMars)) c.accidental(i) -= 3;
}

void square_below(Ctx& c) {
    const int i = c.i(), j = c.j();
    c.kind(4);  // recorded on the sign test alone
    if (!((c.d() > 82 && j <= 15) || (c.d() > 88 && j == kProserpina))) return;
    c.EM(5 * c.w);
    c.st.square_total += 1;
    if (malefic(j) && c.sd(i, j)) c.accidental(i) -= 3;
}

void trine_below(Ctx& c) {
    const int i = c.i(), j = c.j();
    c.kind(3);
    if (c.d() > 117 && i == 0) {
        c.profession(j) += 0.3;
        if (c.sd(0, j)) c.profession(j) += 0.1;
    }
    c.EP(5 * c.w);
    if (c.angular()) {
        c.aphetic(i) += 1;
        c.aphetic(j) += 1;
    }
    if (benefic(j) && c.e() < 1) {
        c.aphetic(i) += 5;
        if (c.sd(i, j)) c.accidental(i) += 5;
    }
    if (benefic(i) && c.e() < 1) {
        c.aphetic(j) += 5;
        if (c.sd(i, j)) c.accidental(j) += 5;
    }
    c.mc_profession_bonus(3, 0.2);
}

void sextile_below(Ctx& c) {
    const int i = c.i(), j = c.j();
    c.kind(6);
    c.EP(4.5 * c.w);
    c.st.sextile_total += 1;
    if (c.angular()) {
        c.aphetic(i) += 1;
        c.aphetic(j) += 1;
    }
    if (benefic(j) && c.e() < 1) {
        c.aphetic(i) += 3;
        if (c.sd(i, j)) c.accidental(i) += 3;
    }
    if (j == kMC && c.e() < 1) {
        c.profession(i) += 0.3;
        if (c.sd(i, kMC)) c.profession(i) += 0.2;
    }
}

// Separation above the exact angle (d > A), in table order.
const std::array<HarmonicRule, 18> kAboveRules{{
    {"a1", 100, 5, [](const Ctx& c) { return c.d() < 101.5; },
     [](Ctx& c) { c.add(c.st.phenomenal_aspects_minus, 2 * c.w, 1.5 * c.w); }},
    {"a2", 150, 5, [](const Ctx& c) { return c.d() < 153 && c.signs_apart(5, 7); }, [](Ctx& c) { c.EP(c.w); }},
    {"a3", 160, 4, [](const Ctx& c) { return c.d() < 161; }, [](Ctx& c) { c.PM(c.w); }},
    {"a4", 135, 3, [](const Ctx& c) { return c.d() < 137; }, [](Ctx& c) { c.EM(1.5 * c.w); }},
    {"a5", 80, 2, [](const Ctx& c) { return c.d() < 83; }, [](Ctx& c) { c.PM(1.5 * c.w); }},
    {"a6", 144, 2, [](const Ctx& c) { return c.d() < 147; }, [](Ctx& c) { c.PP(c.w); }},
    {"a6b", 108, 3, [](const Ctx& c) { return c.d() < 110; }, [](Ctx& c) { c.PP(c.w); }},
    // Multiple 1 only.
    {"a7", 120, 1, [](const Ctx& c) { return c.j() <= 15 && c.d() < 128 && c.signs_apart(4, 8); }, trine_above},
    {"a8", 90, 1, [](const Ctx& c) { return c.signs_apart(3, 9); }, square_above},
    {"a9", 60, 1, [](const Ctx& c) { return c.d() < 68 && c.signs_apart(2, 10); }, sextile_above},
    {"a10", 45, 1, [](const Ctx& c) { return c.d() < 48; },
     [](Ctx& c) {
         c.kind(8);
         c.EM(1.5 * c.w);
     }},
    {"a11", 18, 1, [](const Ctx& c) { return c.d() < 19; }, [](Ctx& c) { c.PM(c.w); }},
    {"a11", 20, 1, [](const Ctx& c) { return c.d() < 21; }, [](Ctx& c) { c.PM(c.w); }},
    {"a12", 120, 1, [](const Ctx& c) { return c.j() == kProserpina && c.d() < 121; },
     [](Ctx& c) { c.add(c.st.everyday_aspects_plus, c.w, c.w); }},
    {"a13", 30, 1, [](const Ctx& c) { return c.d() < 33; },
     [](Ctx& c) {
         c.EP(c.w);
         c.st.semisextile_total += 1;
     }},
    {"a14", 40, 1, [](const Ctx& c) { return c.d() < 41.6; }, [](Ctx& c) { c.PM(c.w); }},
    {"a15", 72, 1, [](const Ctx& c) { return c.d() < 75; }, [](Ctx& c) { c.PP(1.5 * c.w); }},
    {"a16", 36, 1, [](const Ctx& c) { return c.d() < 38; }, [](Ctx& c) { c.PP(c.w); }},
}};

// Separation at or below the exact angle (d <= A), in table order.
const std::array<HarmonicRule, 19> kBelowRules{{
    {"b1", 100, 5, [](const Ctx& c) { return c.d() > 98; }, [](Ctx& c) { c.PM(c.w); }},
    {"b2", 160, 4, [](const Ctx& c) { return c.d() > 158; }, [](Ctx& c) { c.PM(c.w); }},
    {"b3", 135, 3, [](const Ctx& c) { return c.d() > 132; }, [](Ctx& c) { c.EM(2 * c.w); }},
    {"b4", 144, 2, [](const Ctx& c) { return c.d() > 141; }, [](Ctx& c) { c.PP(c.w); }},
    {"b5", 150, 5, [](const Ctx& c) { return c.d() > 147; },
     [](Ctx& c) {
         c.EP(c.w);
         c.st.semisextile_total += 1;
     }},
    {"b6", 80, 2, [](const Ctx& c) { return c.d() > 78.5; }, [](Ctx& c) { c.PM(c.w); }},
    {"b7", 108, 3, [](const Ctx& c) { return c.d() > 106; }, [](Ctx& c) { c.PP(c.w); }},
    // Multiple 1 only.
    {"b8", 180, 1, [](const Ctx& c) { return c.signs_apart(6, 6); }, opposition_below},
    {"b9", 90, 1, [](const Ctx& c) { return c.signs_apart(3, 9); }, square_below},
    {"b10", 45, 1, [](const Ctx& c) { return c.d() > 43; }, [](Ctx& c) { c.EM(2 * c.w); }},
    {"b11", 120, 1, [](const Ctx& c) { return c.j() <= 15 && c.d() > 103 && c.signs_apart(4, 8); }, trine_below},
    {"b12", 120, 1, [](const Ctx& c) { return c.j() == kProserpina && c.d() > 118; },
     [](Ctx& c) { c.add(c.st.everyday_aspects_plus, c.w, 3 * c.w); }},
    {"b13", 60, 1, [](const Ctx& c) { return c.d() > 52 && c.signs_apart(2, 10); }, sextile_below},
    {"b14", 30, 1, [](const Ctx& c) { return c.d() > 28; },
     [](Ctx& c) {
         c.EP(c.w);
         c.st.semisextile_total += 1;
     }},
    {"b15", 40, 1, [](const Ctx& c) { return c.d() > 38; }, [](Ctx& c) { c.PM(2 * c.w); }},
    {"b16", 20, 1, [](const Ctx& c) { return c.d() > 18; }, [](Ctx& c) { c.PM(c.w); }},
    {"b16", 18, 1, [](const Ctx& c) { return c.d() > 16; }, [](Ctx& c) { c.PM(c.w); }},
    {"b17", 72, 1, [](const Ctx& c) { return c.d() > 69; }, [](Ctx& c) { c.PP(2 * c.w); }},
    {"b18", 36, 1, [](const Ctx& c) { return c.d() > 34; }, [](Ctx& c) { c.PP(c.w); }},
}};

template <std::size_t N>
void run_rules(const std::array<HarmonicRule, N>& rules, Ctx& c) {
    for (const auto& rule : rules) {
        if (rule.exact != c.exact || rule.k != c.k || !rule.when(c)) continue;
        rule.effect(c);
        c.pair.aspect_flag = true;
    }
}

}  // namespace

void score_close_conjunction(Session& s, CensusPass& pass, CensusPair& pair) {
    Ctx c{s, s.natal, pass, pair};
    const int i = pair.i, j = pair.j;
    const double d = pair.d;

    c.kind(1);
    pair.aspect_flag = true;
    if (malefic(i)) c.aphetic(j) -= 1;
    if (benefic(i)) c.aphetic(j) += c.angular() ? 3 : 2;
    if (benefic(j)) c.aphetic(i) += c.angular() ? 3 : 2;
    if (i == 0 && d < 2 && j <= 16) {
        c.profession(j) += 0.2;
        if (d < 1) c.profession(j) += 0.1;
    }
    if (d < 1 && (c.sd(i, kVenus) || c.sd(kVenus, j) || c.sd(i, kJupiter) || c.sd(kJupiter, j))) {
        if (benefic(j)) {
            c.aphetic(i) += 5;
            c.accidental(i) += 5;
            if (c.angular()) c.aphetic(i) += 1;
        }
        if (benefic(i)) {
            c.aphetic(j) += 5;
            c.accidental(j) += 5;
            if (c.angular()) c.aphetic(j) += 1;
        }
    }
    if (j == kMC && d < 2) {
        c.profession(i) += 0.2;
        if (c.sd(i, kMC)) c.profession(i) += 0.2;
    }
    if (d < 3 && j <= 11) c.EP(1);
    if (i <= 11 && j <= 11) {
        c.st.major_aspect_count[i] += 1;
        c.st.major_aspect_count[j] += 1;
        c.st.conjunction_total += 1;
    }
    if (d < 1) {
        if (c.sd(i, kVenus) || (c.sd(kVenus, j) && j <= 9) || c.sd(i, kJupiter) || (c.sd(kJupiter, j) && j <= 9)) {
            // Here the angular bonuses do not wait for the benefic tests.
            if (benefic(j)) {
                c.aphetic(i) += 5;
                c.accidental(i) += 5;
            }
            if (c.angular()) c.aphetic(i) += 1;
            if (benefic(i)) {
                c.aphetic(j) += 5;
                c.accidental(j) += 5;
            }
            if (c.angular()) c.aphetic(j) += 1;
        }
        if (malefic(j)) {
            c.aphetic(i) -= 2;
            if (i <= 6 && c.sd(i, j)) c.accidental(i) -= 5;
        }
        if (malefic(i) && c.sd(i, j)) c.accidental(j) -= 3;
        if (j == kSouthNode && c.sd(i, kSouthNode)) {
            c.aphetic(i) -= 2;
            c.accidental(i) -= 4;
        }
        if (j == kNorthNode && c.sd(i, kNorthNode)) c.accidental(i) += 4;
    }
}

void score_harmonic_aspect(Session& s, CensusPass& pass, CensusPair& pair, int k, int n, double exact, double w) {
    Ctx c{s, s.natal, pass, pair, k, n, exact, w};
    if (pair.d > exact) {
        run_rules(kAboveRules, c);
    } else {
        run_rules(kBelowRules, c);
    }
}
