/*
 * Turns one aspect between two points into changes of their scores, the aspect totals and the
 * pair's aspect flag. Close conjunctions go through a fixed sequence of tests. Other aspects are
 * split by whether the separation lies above the exact angle, then looked up in a rule table by
 * angle and multiple, where the row's window decides whether its effect runs. ScoredPair carries
 * the session, the pass and the pair into those effects. Scores are not reset here, so they add up
 * over calls, and the same-degree marks have to be set before a pair is scored.
 */
#include "natal/status/status_scoring.h"

#include <array>
#include <cmath>

#include "chart/points.h"
#include "core/session.h"
#include "report/rule_runner.h"

namespace {

bool benefic(int p) { return p == kVenus || p == kJupiter; }
bool malefic(int p) { return p == kMars || p == kSaturn; }

// The aspect scores of every point: everyday plus and minus, phenomenal plus and
// minus.
enum Score { EP,
             EM,
             PP,
             PM };

// Everything a rule reads and writes for one graded aspect of one pair.
struct ScoredPair {
    // These are references: the object owns none of this data and writes straight into the
    // caller's, so it must not outlive the call that made it.
    Session& s;
    NatalStatusState& st;
    CensusPass& pass;
    CensusPair& pair;
    // k and exact pick the table case, and w scales the plus and minus scores.
    // score_close_conjunction leaves them at zero, so its amounts are fixed numbers.
    int k = 0, n = 0;
    double exact = 0, w = 0;

    int i() const { return pair.i; }
    int j() const { return pair.j; }
    double d() const { return pair.d; }
    double e() const { return std::fabs(pair.d - exact); }
    // Looks at the house of point j alone, even where the bonus goes to i.
    bool angular() const { return pair.house_j == 1 || pair.house_j == 4 || pair.house_j == 7 || pair.house_j == 10; }
    // Two distances are given because signs can be counted either way round the circle of 12: a
    // trine is 4 signs one way and 8 the other.
    bool signs_apart(int a, int b) const { return pair.sign_distance == a || pair.sign_distance == b; }
    // The two points (a, b) share a degree number, as the census has marked it so far.
    bool sd(int a, int b) const { return st.same_degree_matrix[point_pair_cell(a, b)] == 1; }

    double& aphetic(int p) { return s.aphetic_status[p]; }
    double& accidental(int p) { return st.accidental_dignity_score[p]; }
    double& profession(int p) { return s.profession_significance[p]; }
    // A pair holds one code, so a later call replaces an earlier one. The rules here write 1 for a
    // conjunction, 2 for an opposition, 3 for a trine, 4 for a square, 6 for a sextile and 8 for
    // 45 degrees.
    void kind(int code) { st.aspect_kind_matrix[point_pair_cell(pair.i, pair.j)] = code; }
    void node_half_point() { add_node_karmic_half_point(s, pass, pair.i, pair.j); }
    // An aspect to the MC raises the profession significance of point i: by amount
    // within orb_limit (0.1 more on the same degree), and 0.1 more within 1 degree.
    void mc_profession_bonus(double orb_limit, double amount) {
        // With a limit of 2 and an amount of 0.3, an orb of 0.5 on the same degree gives 0.3 + 0.1
        // + 0.1 = 0.5; an orb of 1.5 on different degrees gives 0.3.
        if (pair.j != kMC) return;
        if (e() < orb_limit) {
            profession(pair.i) += amount;
            if (sd(pair.i, kMC)) profession(pair.i) += 0.1;
        }
        if (e() < 1) profession(pair.i) += 0.1;
    }

    std::array<double, 21>& column(Score x) {
        // The enum value indexes this list, so its order must follow Score: PP is 2 and selects
        // phenomenal_aspects_plus.
        static constexpr std::array<double, 21> NatalStatusState::*kColumns[] = {
            &NatalStatusState::everyday_aspects_plus, &NatalStatusState::everyday_aspects_minus,
            &NatalStatusState::phenomenal_aspects_plus, &NatalStatusState::phenomenal_aspects_minus};
        return st.*kColumns[x];
    }
    // x[i] += to_i, x[j] += to_j.
    void add(Score x, double to_i, double to_j) {
        std::array<double, 21>& c = column(x);
        c[pair.i] += to_i;
        c[pair.j] += to_j;
    }
    // x += amount each.
    void both(Score x, double amount) { add(x, amount, amount); }
};

// --- Blocks of the branch above the exact angle ----------------------------------

void trine_above(ScoredPair& c) {
    const int i = c.i(), j = c.j();
    c.kind(3);
    if (c.d() < 122.2 && i == 0) c.profession(j) += 0.3;
    c.both(EP, 4 * c.w);
    c.st.trine_total += 1;
    c.node_half_point();
    // The benefic helps the other point, so j is tested and i gains. Within 1 degree, in an
    // angular house and on the same degree, that is 4 + 1 aphetic and 5 + 1 accidental points.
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

void square_above(ScoredPair& c) {
    const int i = c.i(), j = c.j();
    c.kind(4);  // recorded on the sign test alone
    // Returning early leaves the rule held, so a pair with the right signs but outside the window,
    // such as 99 degrees, is still marked as in aspect without being scored.
    if (!((c.d() < 98 && j <= 15) || (c.d() < 92 && j == kProserpina))) return;
    c.add(EM, 5 * c.w, 4.5 * c.w);
    c.st.square_total += 1;
    if (c.d() < 93) c.node_half_point();
    if (malefic(j) && c.e() < 1 && c.sd(i, j)) {
        c.aphetic(i) -= 1;
        c.accidental(i) -= 3;
    }
}

void sextile_above(ScoredPair& c) {
    const int i = c.i(), j = c.j();
    c.kind(6);
    if (c.angular()) {
        c.aphetic(i) += 1;
        c.aphetic(j) += 1;
    }
    c.st.sextile_total += 1;
    c.both(EP, 4 * c.w);
    c.node_half_point();
    if (benefic(j) && c.e() < 1) {
        c.aphetic(i) += 3;
        c.accidental(i) += 3;
    }
    // In this direction a shared degree takes the place of the 1 degree orb as the condition.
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

void opposition_below(ScoredPair& c) {
    const int i = c.i(), j = c.j();
    c.kind(2);  // recorded on the sign test alone
    // Pairs at 163 degrees or less, and pairs with the north node first or the south node second,
    // keep just the code and stay out of the scores and the total.
    if (!(c.d() > 163 && i != kNorthNode && j != kSouthNode)) return;
    c.both(EM, 5 * c.w);
    c.st.opposition_total += 1;
    c.pass.node_contact_marker = true;
    c.node_half_point();
    if (j == kMars && c.sd(i, kMars)) c.accidental(i) -= 3;
}

void square_below(ScoredPair& c) {
    const int i = c.i(), j = c.j();
    c.kind(4);  // recorded on the sign test alone
    if (!((c.d() > 82 && j <= 15) || (c.d() > 88 && j == kProserpina))) return;
    c.both(EM, 5 * c.w);
    c.st.square_total += 1;
    // The orb is not tested here, unlike in square_above, and the aphetic status stays as it is.
    if (malefic(j) && c.sd(i, j)) c.accidental(i) -= 3;
}

void trine_below(ScoredPair& c) {
    const int i = c.i(), j = c.j();
    c.kind(3);
    if (c.d() > 117 && i == 0) {
        c.profession(j) += 0.3;
        if (c.sd(0, j)) c.profession(j) += 0.1;
    }
    c.both(EP, 5 * c.w);
    if (c.angular()) {
        c.aphetic(i) += 1;
        c.aphetic(j) += 1;
    }
    // For Venus as j at 119.5 degrees, angular, on the same degree and with w = 1, an ordinary
    // planet i gains 5 everyday plus, 1 + 5 aphetic and 5 accidental points.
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

void sextile_below(ScoredPair& c) {
    const int i = c.i(), j = c.j();
    c.kind(6);
    c.both(EP, 4.5 * c.w);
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

// Each table has a case for each harmonic its rules name, by exact angle A and
// multiple k; an aspect at any other harmonic meets no rule.
constexpr double harmonic(double exact, int k) { return 1000.0 * k + exact; }
// Angles stay below 1000, so each pair of multiple and angle has its own key: 120 with multiple 1
// gives 1120. The same angle reached as 3 times 40 gives 3120, which has no case, so it is not
// scored as a trine.
double harmonic_of(const ScoredPair& c) { return harmonic(c.exact, c.k); }

using P = ScoredPair;

// The windows and effects of the simple rules, as "d < 101.5" and "PM += 1.5w each".
template <auto Limit>
bool d_under(const P& c) {
    // Strict, so the limit itself is outside the window: at 101.5 rule a1 no longer fires.
    return c.d() < Limit;
}
template <auto Limit>
bool d_over(const P& c) {
    return c.d() > Limit;
}
template <Score X, auto Times>
void each(P& c) {
    c.both(X, Times * c.w);
}
// Shared by 30 degrees on both sides and by 150 at or below the exact angle, so both angles raise
// the semisextile total.
void EP_each_and_semisextile_total(P& c) {
    c.both(EP, c.w);
    c.st.semisextile_total += 1;
}

// Separation above the exact angle (d > A), in table order.
// clang-format off
const rules::Table<P> kAboveRules{"score_harmonic_aspect above", harmonic_of, {
    {.value = harmonic(100, 5), .rows = {
        {.id = "a1", .when = d_under<101.5>,
         .then = [](P& c) { c.add(PM, 2 * c.w, 1.5 * c.w); }},
    }},
    {.value = harmonic(150, 5), .rows = {
        {.id = "a2", .when = [](const P& c) { return c.d() < 153 && c.signs_apart(5, 7); }, .then = each<EP, 1>},
    }},
    {.value = harmonic(160, 4), .rows = {{.id = "a3", .when = d_under<161>, .then = each<PM, 1>}}},
    {.value = harmonic(135, 3), .rows = {{.id = "a4", .when = d_under<137>, .then = each<EM, 1.5>}}},
    {.value = harmonic(80, 2), .rows = {{.id = "a5", .when = d_under<83>, .then = each<PM, 1.5>}}},
    {.value = harmonic(144, 2), .rows = {{.id = "a6", .when = d_under<147>, .then = each<PP, 1>}}},
    {.value = harmonic(108, 3), .rows = {{.id = "a6b", .when = d_under<110>, .then = each<PP, 1>}}},
    // Multiple 1 only.
    {.value = harmonic(120, 1), .rows = {
        {.id = "a7", .when = [](const P& c) { return c.j() <= 15 && c.d() < 128 && c.signs_apart(4, 8); },
         .then = trine_above},
        {.id = "a12", .when = [](const P& c) { return c.j() == kProserpina && c.d() < 121; },
         .then = [](P& c) { c.add(EP, c.w, c.w); }},
    }},
    {.value = harmonic(90, 1), .rows = {
        {.id = "a8", .when = [](const P& c) { return c.signs_apart(3, 9); }, .then = square_above},
    }},
    {.value = harmonic(60, 1), .rows = {
        {.id = "a9", .when = [](const P& c) { return c.d() < 68 && c.signs_apart(2, 10); }, .then = sextile_above},
    }},
    {.value = harmonic(45, 1), .rows = {
        {.id = "a10", .when = d_under<48>, .then = [](P& c) {
             c.kind(8);
             c.both(EM, 1.5 * c.w);
         }},
    }},
    {.value = harmonic(18, 1), .rows = {{.id = "a11", .when = d_under<19>, .then = each<PM, 1>}}},
    {.value = harmonic(20, 1), .rows = {{.id = "a11", .when = d_under<21>, .then = each<PM, 1>}}},
    {.value = harmonic(30, 1), .rows = {{.id = "a13", .when = d_under<33>, .then = EP_each_and_semisextile_total}}},
    {.value = harmonic(40, 1), .rows = {{.id = "a14", .when = d_under<41.6>, .then = each<PM, 1>}}},
    {.value = harmonic(72, 1), .rows = {{.id = "a15", .when = d_under<75>, .then = each<PP, 1.5>}}},
    {.value = harmonic(36, 1), .rows = {{.id = "a16", .when = d_under<38>, .then = each<PP, 1>}}},
}};
// clang-format on

// Separation at or below the exact angle (d <= A), in table order.
// clang-format off
const rules::Table<P> kBelowRules{"score_harmonic_aspect below", harmonic_of, {
    {.value = harmonic(100, 5), .rows = {{.id = "b1", .when = d_over<98>, .then = each<PM, 1>}}},
    {.value = harmonic(160, 4), .rows = {{.id = "b2", .when = d_over<158>, .then = each<PM, 1>}}},
    {.value = harmonic(135, 3), .rows = {{.id = "b3", .when = d_over<132>, .then = each<EM, 2>}}},
    {.value = harmonic(144, 2), .rows = {{.id = "b4", .when = d_over<141>, .then = each<PP, 1>}}},
    {.value = harmonic(150, 5), .rows = {{.id = "b5", .when = d_over<147>, .then = EP_each_and_semisextile_total}}},
    {.value = harmonic(80, 2), .rows = {{.id = "b6", .when = d_over<78.5>, .then = each<PM, 1>}}},
    {.value = harmonic(108, 3), .rows = {{.id = "b7", .when = d_over<106>, .then = each<PP, 1>}}},
    // Multiple 1 only.
    {.value = harmonic(180, 1), .rows = {
        {.id = "b8", .when = [](const P& c) { return c.signs_apart(6, 6); }, .then = opposition_below},
    }},
    {.value = harmonic(90, 1), .rows = {
        {.id = "b9", .when = [](const P& c) { return c.signs_apart(3, 9); }, .then = square_below},
    }},
    {.value = harmonic(45, 1), .rows = {{.id = "b10", .when = d_over<43>, .then = each<EM, 2>}}},
    {.value = harmonic(120, 1), .rows = {
        {.id = "b11", .when = [](const P& c) { return c.j() <= 15 && c.d() > 103 && c.signs_apart(4, 8); },
         .then = trine_below},
        {.id = "b12", .when = [](const P& c) { return c.j() == kProserpina && c.d() > 118; },
         .then = [](P& c) { c.add(EP, c.w, 3 * c.w); }},
    }},
    {.value = harmonic(60, 1), .rows = {
        {.id = "b13", .when = [](const P& c) { return c.d() > 52 && c.signs_apart(2, 10); }, .then = sextile_below},
    }},
    {.value = harmonic(30, 1), .rows = {{.id = "b14", .when = d_over<28>, .then = EP_each_and_semisextile_total}}},
    {.value = harmonic(40, 1), .rows = {{.id = "b15", .when = d_over<38>, .then = each<PM, 2>}}},
    {.value = harmonic(20, 1), .rows = {{.id = "b16", .when = d_over<18>, .then = each<PM, 1>}}},
    {.value = harmonic(18, 1), .rows = {{.id = "b16", .when = d_over<16>, .then = each<PM, 1>}}},
    {.value = harmonic(72, 1), .rows = {{.id = "b17", .when = d_over<69>, .then = each<PP, 2>}}},
    {.value = harmonic(36, 1), .rows = {{.id = "b18", .when = d_over<34>, .then = each<PP, 1>}}},
}};
// clang-format on

}  // namespace

void score_close_conjunction(Session& s, CensusPass& pass, CensusPair& pair) {
    ScoredPair c{s, s.natal, pass, pair};
    const int i = pair.i, j = pair.j;
    const double d = pair.d;

    c.kind(1);
    // Set without a test: the caller must already have found the pair to be a close conjunction.
    pair.aspect_flag = true;
    if (malefic(i)) c.aphetic(j) -= 1;
    // These points do not depend on d, and a benefic can collect them as well: in a pair of Venus
    // and Jupiter each gives to the other.
    if (benefic(i)) c.aphetic(j) += c.angular() ? 3 : 2;
    if (benefic(j)) c.aphetic(i) += c.angular() ? 3 : 2;
    if (i == 0 && d < 2 && j <= 16) {
        c.profession(j) += 0.2;
        if (d < 1) c.profession(j) += 0.1;
    }
    // A benefic of the pair gives the other 5 aphetic and 5 accidental points.
    const auto benefic_gives = [&c](int benefic_point, int other) {
        if (!benefic(benefic_point)) return false;
        c.aphetic(other) += 5;
        c.accidental(other) += 5;
        return true;
    };
    // The marks concern the degree of Venus or Jupiter, which need not be in the pair;
    // benefic_gives checks that.
    if (d < 1 && (c.sd(i, kVenus) || c.sd(kVenus, j) || c.sd(i, kJupiter) || c.sd(kJupiter, j))) {
        if (benefic_gives(j, i) && c.angular()) c.aphetic(i) += 1;
        if (benefic_gives(i, j) && c.angular()) c.aphetic(j) += 1;
    }
    if (j == kMC && d < 2) {
        c.profession(i) += 0.2;
        if (c.sd(i, kMC)) c.profession(i) += 0.2;
    }
    if (d < 3 && j <= 11) c.both(EP, 1);
    // The total counts conjunctions among points up to 11, and the counts of the two points rise
    // in step with it.
    if (i <= 11 && j <= 11) {
        c.st.major_aspect_count[i] += 1;
        c.st.major_aspect_count[j] += 1;
        c.st.conjunction_total += 1;
    }
    if (d < 1) {
        // Runs in addition to the block above. Under 1 degree, with Venus as j, angular and on the
        // degree of i, a planet i that is neither benefic nor malefic gets 3 + 6 + 6 = 15 aphetic
        // and 10 accidental points in all, and Venus gets 1 aphetic point.
        if (c.sd(i, kVenus) || (c.sd(kVenus, j) && j <= 9) || c.sd(i, kJupiter) || (c.sd(kJupiter, j) && j <= 9)) {
            // Here the angular bonuses do not wait for the benefic tests.
            benefic_gives(j, i);
            if (c.angular()) c.aphetic(i) += 1;
            benefic_gives(i, j);
            if (c.angular()) c.aphetic(j) += 1;
        }
        if (malefic(j)) {
            c.aphetic(i) -= 2;
            if (i <= 6 && c.sd(i, j)) c.accidental(i) -= 5;
        }
        // A malefic i costs j accidental points when they share a degree; the aphetic loss of 1
        // was taken earlier, whatever the distance.
        if (malefic(i) && c.sd(i, j)) c.accidental(j) -= 3;
        if (j == kSouthNode && c.sd(i, kSouthNode)) {
            c.aphetic(i) -= 2;
            c.accidental(i) -= 4;
        }
        if (j == kNorthNode && c.sd(i, kNorthNode)) c.accidental(i) += 4;
    }
}

void score_harmonic_aspect(Session& s, CensusPass& pass, CensusPair& pair, int k, int n, double exact, double w) {
    // A separation equal to the exact angle goes to the lower table. For a trine, 120.5 goes to
    // the upper one with an orb of 0.5 and meets the 1 degree tests, while 121 has an orb of
    // exactly 1 and fails them.
    ScoredPair c{s, s.natal, pass, pair, k, n, exact, w};
    // Every rule that fires marks the pair as in aspect.
    if (rules::run(pair.d > exact ? kAboveRules : kBelowRules, s, c).any_held()) pair.aspect_flag = true;
}
