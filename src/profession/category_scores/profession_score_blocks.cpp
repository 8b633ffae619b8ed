/*
 * Scores six occupations, pharmacy, business, trade, sales, agriculture and worker, by reading one
 * rule table for each over the chart. The rows test the chart through the small predicates defined
 * before them and add to two session sums, A and H, which the blocks share; closing steps then
 * fold these into category counters. Later blocks read counters that earlier ones closed, so the
 * running order is part of the result. Agriculture has no closing step and hands its A on to the
 * worker block. Counters of other occupations, such as police or lawyer, are read as they stand at
 * that moment.
 */
#include "profession/category_scores/profession_score_blocks.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "chart/arcs.h"
#include "chart/points.h"
#include "common/text.h"
#include "core/chart_state.h"
#include "core/session.h"
#include "profession/house_formulas/formula_labels.h"
#include "reading/reading_context.h"
#include "reading/profession_emitter.h"
#include "profession/rules/profession_rule_terms.h"
#include "reading/profession_lines.h"

using namespace profession_terms;

namespace {

// A: the block's point sum; H: its house-position sum, entering halved.
double& points(Step c) { return c.counters().profession_points_accumulator; }
// H collects what the house rows give, and the closing steps of the first four blocks divide it by
// 2. A planet in one of the favoured pharmacy houses adds 0.5 here, which is worth 0.25 in the
// counter.
double& half_points(Step c) { return c.counters().profession_half_points_accumulator; }
// A and H read the same session fields that points and half_points hand out as references, so a
// closing step sees all that the rows have added. Use these for reading and the references for
// changing.
double A(C c) { return c.counters().profession_points_accumulator; }
double H(C c) { return c.counters().profession_half_points_accumulator; }
// A score row states the name and the accessor separately, so kA has to go with points and kH with
// half_points. A mixed pair would compile, with the name pointing to one sum and the points going
// to the other.
constexpr const char* kA = "profession_points_accumulator";
constexpr const char* kH = "profession_half_points_accumulator";
// G of the agriculture block: its counter, changed in place rule by rule.
constexpr const char* kG = "category_counter_agriculture";
// The accessor that goes with kG. A row scored through it changes the agriculture counter at once
// and leaves A alone, so its points do not travel on to the worker counter as those in A do.
constexpr auto farming = counter_of<category_counter_agriculture>;

// The sums still hold what an earlier block left in them. Pharmacy, for one, does not clear them
// on closing, so without this a remainder of 4 in A would be counted a second time in the business
// counter.
void start_both(Step c) { points(c) = 0, half_points(c) = 0; }
// Clears A alone; H keeps the value left by the block before. That is enough for agriculture,
// whose rows use A and the agriculture counter but not H.
void start_points(Step c) { points(c) = 0; }

// The notation of the blocks.
int S(C c) { return sig(c); }
// The ranks are planet numbers. Rows compare them with names such as kVenus but also with bare
// limits (rank2 > 7 in P4, rank2 < 9 in T11a, rank2 > 8 in T29b), so the numeric order of the
// planet constants is part of the rules and renumbering them would change scores.
int rank2(C c) { return rank(c, 2); }
int rank3(C c) { return rank(c, 3); }
int rank4(C c) { return rank(c, 4); }
// Keeps the sign, which absE drops. A value of -10 fails E > 9 but passes absE > 9, so exchanging
// the two changes which charts a row catches.
double E(C c, double p) { return c.ess(p); }
double absE(C c, double p) { return std::abs(c.ess(p)); }
// Measures strength in either direction. Where the sign matters, as in kar9_mild, the rows call
// karm directly.
double absK(C c, double p) { return std::abs(c.karm(p)); }
// female and male test for two separate values, so a sex that is neither satisfies neither. Such a
// chart falls to the else rows and to conditions written as not female (C11c) or not male
// (G8.other), but not to those written with male.
bool female(C c) { return c.sex() == kFemale; }
bool male(C c) { return c.sex() == kMale; }
// k is the sign number as the rows write it, such as 2, 6, 8 or 12. slot makes the array position
// from it, so callers pass the number unadjusted.
double signweight(C c, int k) { return c.n().stellium_weight_by_sign[slot(k)]; }
// The score can be used with or without its sign, and rows differ on purpose of effect: P17 adds
// the absolute value over 6, so -12 in house 8 brings +2, while P19 adds the signed value over 10,
// so -10 in house 12 brings -1.
double hlord(C c, int h) { return c.n().house_lord_condition_score[slot(h)]; }
double earth(C c) { return c.earth(); }
double card(C c) { return c.cross_cardinal(); }
double mut(C c) { return c.cross_mutable(); }
double element_code(C c) { return c.n().dominant_element_code; }
double cross_code(C c) { return c.n().dominant_cross_code; }
// Both ends are excluded: within(v, 54, 65) holds at 54.1 but not at 54 or 65. A band that starts
// at 0, such as within(v, 0, 7), therefore passes over a separation of exactly 0.
bool within(double x, double low, double high) { return low < x && x < high; }
// The status engine's marks of a pair: an exact aspect found, the same degree.
double asp(C c, int i, int j) { return c.n().aspect_found_matrix[point_pair_cell(std::min(i, j), std::max(i, j))]; }
// The smaller point number goes first, whichever way round the caller names the pair, so deg(c,
// kMoon, kMercury) and deg(c, kMercury, kMoon) read the same cell. Indexing without min and max
// would make the answer depend on argument order.
double deg(C c, int i, int j) { return c.n().same_degree_matrix[point_pair_cell(std::min(i, j), std::max(i, j))]; }
// The flag is compared with the planet's own number, not read as true or false: a value other than
// p in the slot counts as not marked.
bool peregrine_marked(C c, int p) { return c.n().peregrine_flags[slot(p)].num() == p; }

// A planet loop of a block: the house of planet k is looked up for each k and
// kept in house_search_result, where the loop's rows read it.
void look_up_house(Step c, int k) {
    // The rows inside the loop ask which planet is on turn through c.value (P24.k,
    // business_planet, trade_planet), so it has to be set before they are read.
    c.value = k;
    // The returned house is dropped here because the rows pick it up from the session through h.
    // Another house_of_point call made inside the loop before h is read would replace it.
    house_of_point(c, k);
}
// Meaningful only after look_up_house or look_up_significator has run for the planet in question.
// The cast gives a whole house number to compare with lists such as {2, 6, 8, 12}.
int h(C c) { return static_cast<int>(c.s.house_search_result); }

// --- Pharmacy -------------------------------------------------------------------------

void close_pharmacy(Step c) {
    double& n = c.counters().category_counters[category_counter_pharmacist];
    // Adds to the counter and keeps the points it already had. With n = 2, A = 4 and H = 1.5 it
    // becomes 2 + 4 + 0.75 = 6.75. The sums are left as they are; the next block clears them on
    // entry.
    n = (n + A(c)) + H(c) / 2;
}
bool mercury_venus_conjunct(C c) {
    const double v = c.sep(kMercury, kVenus);
    // A separation of exactly 0 does not count, and closeness is not enough either: Mercury must
    // also have odd above even. At 6.9 degrees the pair passes, at 7 it does not.
    return v < 7 && v != 0 && odd(c, kMercury) > even(c, kMercury);
}
bool mercury_neptune_aspect(C c) {
    const double v = c.sep(kMercury, kNeptune);
    // The bands lie round 180, 60, 120 and 90 degrees and are a little uneven: 54 to 65 reaches 6
    // below 60 but 5 above it. There is none near 0, so a conjunction gives nothing. Its row P22a
    // sits inside P22, so this pair counts only once Mercury and Venus have met their own test.
    return v > 172 || within(v, 54, 65) || within(v, 114, 125) || within(v, 84, 95);
}
// Handles the Sun separately, which is why the pharmacy house loop starts at the Moon. Starting
// that loop at the Sun would score its house twice.
bool sun_in_2_6_8(C c) { return one_of(house_of_point(c, kSun), {2, 6, 8}); }
// Near cusp II or VIII, measured the short way across 0 Aries.
bool sun_near_cusp(C c) {
    // The limit is 3 degrees at cusp II and 2 at cusp VIII. With the Sun at 359 and cusp II at 1
    // the short way is 2, which passes, where a plain difference would give 358. The row sits
    // inside P23, so a Sun that house_of_point places outside houses 2, 6 and 8 is not tested,
    // however close it stands.
    return short_separation(c.lon(kSun), cusp(c, 2)) < 3 || short_separation(c.lon(kSun), cusp(c, 8)) < 2;
}
bool sun_neptune_aspect(C c) {
    const double v = c.sep(kSun, kNeptune);
    // Unlike the Mercury and Neptune test, this one accepts a conjunction, under 6 degrees but not
    // exactly 0, and asks more of the opposition: 173 degrees passes there and fails here.
    return (v < 6 && v != 0) || v > 175 || within(v, 54, 65) || within(v, 114, 125) || within(v, 84, 95);
}
bool sun_pluto_aspect(C c) {
    const double v = c.sep(kSun, kPluto);
    // Here the conjunction reaches to 8 degrees and exactly 0 counts. A match goes to H through
    // P26, so it ends as 0.25 in the counter, against a full 1 for the Sun and Neptune in P25.
    return v < 8 || v > 175 || within(v, 54, 65) || within(v, 114, 125) || within(v, 84, 95);
}

// clang-format off
const ReadingTable kPharmacy{"pharmacy_score", {
    {.on_entry = start_both, .on_exit = close_pharmacy, .rows = {
        {.id = "P1", .when = [](C c) {
             // All four limits have to be passed in a woman's chart for a single point. absE lets
             // a strongly negative Venus count as much as a strongly positive one.
             return female(c) && c.aph(kNeptune) > 50 && c.sup(kPluto) > 7 && c.aph(kMercury) > 95 &&
                    absE(c, kVenus) > 9; },
         .score = {kA, points, 1}},
        {.id = "P2", .when = [](C c) {
             return c.ben(kMars) > 24 && absE(c, kMars) > 4 && rank3(c) == kVenus && rank4(c) == kNeptune; },
         .score = {kA, points, 3}},
        {.id = "P3", .when = [](C c) { return S(c) > 7; }, .score = {kA, points, -1}},
        {.id = "P4", .when = [](C c) { return rank2(c) > 7 || rank2(c) == kSun; }, .score = {kA, points, -1}},
        {.id = "P5", .when = [](C c) { return rank3(c) > 7 || rank3(c) == kJupiter; }, .score = {kA, points, -1}},
        {.id = "P6", .when = [](C c) {
             return c.n().sidereal_sign_mars == c.house_sign(1) && c.prof(kMars) > 0.7; },
         .score = {kA, points, 1}},
        {.id = "P7", .when = [](C c) {
             // P8 and P9 reward the same significators again. A woman's chart with this Venus gets
             // 1 here and 3 in P8.female, 4 in all; a man's gets 1 + 1. With Mars as significator
             // a woman has 1 here and 1 in P9.
             return (S(c) == kMars || (S(c) == kVenus && absE(c, kVenus) < 6 && c.ben(kVenus) < 14)) &&
                    (even(c, kSaturn) > odd(c, kSaturn) ||
                     (even(c, kSaturn) > 4 && odd(c, kMars) > even(c, kMars))); },
         .score = {kA, points, 1}},
        {.id = "P8", .when = [](C c) { return S(c) == kVenus && absE(c, kVenus) < 6 && c.ben(kVenus) < 14; }},
        {.id = "P8.female", .inside = "P8", .when = female, .score = {kA, points, 3}},
        {.id = "P8.male", .inside = "P8", .else_of = "P8.female", .score = {kA, points, 1}},
        {.id = "P9", .when = [](C c) { return S(c) == kMars && female(c); }, .score = {kA, points, 1}},
        {.id = "P10", .when = [](C c) { return S(c) == kSun; }, .score = {kA, points, -1}},
        {.id = "P11", .when = [](C c) { return S(c) == kSaturn; }},
        {.id = "P11.female", .inside = "P11", .when = female},
        {.id = "P11.even", .inside = "P11.female", .when = [](C c) { return even(c, kSaturn) > 4; },
         .score = {kA, points, 6}},
        {.id = "P11.male", .inside = "P11", .else_of = "P11.female", .score = {kA, points, 1}},
        {.id = "P12", .when = [](C c) { return rank2(c) == kSun; }, .score = {kA, points, -1}},
        {.id = "P13", .when = [](C c) { return rank2(c) == kMercury; }, .score = {kA, points, 0.5}},
        {.id = "P14", .when = [](C c) { return rank3(c) == kJupiter; }, .score = {kA, points, -1}},
        {.id = "P15", .when = [](C c) {
             // P12 and P14 just before this repeat parts of P4 and P5, so the Sun in second rank
             // costs 1 twice, 2 in all, and Jupiter in third rank does the same.
             return signweight(c, 8) >= 1 && absE(c, kMars) > 4 && c.prof(kMars) > 0.4; },
         .score = {kA, points, 0.5}},
        {.id = "P16", .when = [](C c) {
             // The four weights are added before the test, so no single sign has to be strong: 1.2
             // + 1 + 1 + 0.9 = 4.1 scores, exactly 4 does not. Sign 8 is also looked at alone in
             // P15, so weight there can pay in both rows.
             return signweight(c, 8) + signweight(c, 6) + signweight(c, 12) + signweight(c, 2) > 4; },
         .score = {kA, points, 1}},
        {.id = "P17", .then = [](Step c) { points(c) += std::abs(hlord(c, 8)) / 6; }},
        {.id = "P18", .when = [](C c) { return female(c) && hlord(c, 6) > 0; },
         .then = [](Step c) { points(c) += hlord(c, 6) / 12; }},
        {.id = "P19", .then = [](Step c) { points(c) += hlord(c, 12) / 10; }},
        {.id = "P20", .when = female, .then = [](Step c) { points(c) += std::abs(hlord(c, 2)) / 12; }},
        {.id = "P21", .when = female, .then = [](Step c) { points(c) += std::abs(hlord(c, 5)) / 12; }},
        {.id = "P22", .when = mercury_venus_conjunct, .score = {kA, points, 1}},
        {.id = "P22a", .inside = "P22", .when = mercury_neptune_aspect, .score = {kA, points, 1}},
        {.id = "P23", .when = sun_in_2_6_8, .score = {kA, points, 1}},
        {.id = "P23a", .inside = "P23", .when = sun_near_cusp, .score = {kA, points, 1}},
        {.id = "P24.each", .loop = {kMoon, kPluto, look_up_house}},
        {.id = "P24", .inside = "P24.each", .when = [](C c) { return one_of(h(c), {2, 6, 8, 12}); },
         .score = {kH, half_points, 0.5}},
        {.id = "P24.k", .inside = "P24", .when = [](C c) { return c.value == kMercury || c.value == kMars; },
         .score = {kA, points, 0.5}},
        {.id = "P24b", .inside = "P24.each", .when = [](C c) { return one_of(h(c), {1, 3, 7, 9, 11}); },
         .score = {kH, half_points, -0.3}},
        {.id = "P25", .when = sun_neptune_aspect, .score = {kA, points, 1}},
        {.id = "P26", .when = sun_pluto_aspect, .score = {kH, half_points, 0.5}},
        {.id = "P27", .when = [](C c) {
             // The Moon as alcocoden has to pass 45 in aph, while Saturn counts without a
             // condition.
             return (c.alcocoden() == kMoon && c.aph(kMoon) > 45) || c.alcocoden() == kSaturn; },
         .score = {kA, points, 1}},
        {.id = "P28", .when = [](C c) {
             const int bl = c.birth_lord();
             // Mercury and Saturn count outright as birth lord; Venus needs odd above 9. With
             // Saturn as both alcocoden and birth lord, P27 and P28 add up to 2.
             return bl == kMercury || bl == kSaturn || (bl == kVenus && odd(c, kVenus) > 9); },
         .score = {kA, points, 1}},
        {.id = "P29", .when = [](C c) { return c.alcocoden() == kSun; }, .score = {kA, points, -1}},
    }},
}};
// clang-format on

// --- Business -------------------------------------------------------------------------

void close_business(Step c) {
    auto& k = c.counters().category_counters;
    double& n = k[category_counter_business];
    // The trade counter read here is the one from before trade_score replaces it. With n = 0,
    // trade 2, ben(Mercury) -9, H 1 and A 3 the sum is 0 + 1 + 1 + 0.5 + 3 = 5.5; ben counts by
    // size, so a negative value raises the result too.
    n = (((n + k[category_counter_trade] / 2) + std::abs(c.ben(kMercury)) / 9) + H(c) / 2) + A(c);
}
// Planets that count in the business block's house loop.
bool business_planet(C c) {
    // Venus, Uranus and Neptune do not qualify by being the significator, but the last alternative
    // still lets them in as almuten of house X. The Sun is not on the fixed list and comes in
    // through either of those two routes.
    const int k = c.value, s = S(c);
    return one_of(k, {kMoon, kMercury, kMars, kJupiter, kSaturn}) ||
           (k == s && s != kVenus && s != kNeptune && s != kUranus) || k == almuten(c, 10);
}
bool jupiter_in_business(C c) {
    const int x1 = list(c, 10, 1);
    // Three bracketed groups have to hold together: Jupiter is strong, a link with houses II or X
    // exists, and a final check of strength passes. With Saturn first in the list of house X the
    // link counts only if Saturn has odd above even, and with Jupiter first only if aph(Mercury)
    // stays below 150.
    return (c.aph(kJupiter) > 50 || absE(c, kJupiter) > 9) &&
           (x1 == kMercury || list(c, 2, 1) == kJupiter || list(c, 2, 2) == kJupiter || odd(c, kJupiter) > 9 ||
            (x1 == kJupiter && c.aph(kMercury) < 150) || (x1 == kSaturn && odd(c, kSaturn) > even(c, kSaturn)) ||
            (list(c, 10, 2) == kMercury && c.ben(kMercury) > 1)) &&
           (absE(c, kJupiter) > 8 || odd(c, kJupiter) > even(c, kJupiter) || absE(c, almuten(c, 10)) > 4);
}
bool virgo_business(C c) {
    // Jupiter as significator can pass with a weight of 0.95 in sign 6, given its extra
    // conditions. Other significators except Venus need more than 1 there and no Venus or Neptune
    // in second rank. Either way one of the two Mercury conditions in the second bracket must hold
    // as well.
    return ((S(c) == kJupiter && signweight(c, 6) > 0.9 && c.ben(kMercury) > 8 && c.aph(kJupiter) > 85) ||
            (S(c) != kVenus && signweight(c, 6) > 1 && rank2(c) != kVenus && rank2(c) != kNeptune)) &&
           ((odd(c, kMercury) > 4 && absE(c, kSaturn) < 12) || (E(c, kMercury) > 1 && c.ben(c.lord(6)) > 10));
}
bool alcocoden_is(C c, std::initializer_list<int> planets) { return one_of(c.alcocoden(), planets); }

// clang-format off
const ReadingTable kBusiness{"business_score", {
    {.on_entry = start_both, .on_exit = close_business, .rows = {
        {.id = "Q1", .when = [](C c) { return label(c, 107).empty(); }, .score = {kA, points, -1}},
        {.id = "Q1.else", .else_of = "Q1", .score = {kA, points, 1}},
        {.id = "Q2", .when = [](C c) { return label(c, 381) == formula_labels::kIIIPlusVIIIAndXI_Money; }, .score = {kA, points, 1}},
        {.id = "Q3", .when = [](C c) { return !label(c, 609).empty(); }, .score = {kA, points, 0.2}},
        {.id = "Q4", .when = [](C c) {
             // Independent of Q3, which gives 0.2 for label 609 alone; this row adds 0.5 when that
             // label is the named one and label 109 is filled too.
             return !label(c, 109).empty() &&
                    label(c, 609) == formula_labels::kVIPlusIX_BigBusiness; },
         .score = {kA, points, 0.5}},
        {.id = "Q5", .when = [](C c) { return label(c, 209) == formula_labels::kIIPlusIX_Scholar; }, .score = {kA, points, -1}},
        {.id = "Q6", .when = [](C c) { return label(c, 310) == formula_labels::kIIIPlusX_IntellectualWork; }, .score = {kA, points, -1}},
        {.id = "Q7", .when = [](C c) {
             // Q8 tests the same label with a higher earth limit and is not nested here. With
             // earth at 3.5 and no Venus in the way both rows score, 0.5 + 0.5, and Q7a can add
             // another 0.5.
             return !label(c, 308).empty() && S(c) != kVenus && earth(c) > 1 && rank3(c) != kVenus; },
         .score = {kA, points, 0.5}},
        {.id = "Q7a", .inside = "Q7", .when = [](C c) { return label(c, 308) == formula_labels::kIIIPlusVIII_BusinessQualities; },
         .score = {kA, points, 0.5}},
        {.id = "Q8", .when = [](C c) { return !label(c, 308).empty() && earth(c) > 3; }, .score = {kA, points, 0.5}},
        // Q9: a choice by the significator.
        {.id = "Q9.Sun", .when = [](C c) { return S(c) == kSun; }, .score = {kA, points, -3}},
        {.id = "Q9.Mercury", .when = [](C c) { return S(c) == kMercury; }},
        {.id = "Q9.Mercury.1", .inside = "Q9.Mercury", .when = [](C c) { return odd(c, kMercury) > 4; },
         .score = {kA, points, 1}},
        {.id = "Q9.Mercury.2", .inside = "Q9.Mercury", .when = [](C c) { return rank3(c) == kSaturn; },
         .score = {kA, points, 1}},
        {.id = "Q9.Mercury.3", .inside = "Q9.Mercury", .when = [](C c) {
             // Reads the police and medicine counters as they stand now, so moving those blocks to
             // after this one could let the row score where it did not before. The three rows
             // under Q9.Mercury are independent and can bring 3 together, while the parent gives
             // nothing.
             return E(c, kMars) > 4 && counter(c, category_counter_police) < 1 &&
                    counter(c, category_counter_medicine) < 1; },
         .score = {kA, points, 1}},
        {.id = "Q9.Venus", .when = [](C c) { return S(c) == kVenus; }, .score = {kA, points, -1}},
        {.id = "Q9.Venus.1", .inside = "Q9.Venus", .when = [](C c) { return even(c, kVenus) > odd(c, kVenus); },
         .score = {kA, points, -1}},
        {.id = "Q9.Mars", .when = [](C c) {
             // Every one of these conditions is needed, so Mars as significator rarely differs
             // from having no row at all; there is no deduction when they fail.
             return S(c) == kMars && rank2(c) == kSaturn && rank3(c) == kMercury && E(c, kMercury) > 9 &&
                    c.aph(kJupiter) > 60 && c.ben(kMercury) > 5; },
         .score = {kA, points, 1}},
        {.id = "Q9.Jupiter", .when = [](C c) {
             // A chart that already has a point as lawyer or journalist gets nothing here,
             // whatever Jupiter's strength. The result hangs on those counters being filled before
             // the business block runs.
             return S(c) == kJupiter && counter(c, category_counter_lawyer) < 1 &&
                    counter(c, category_counter_journalist) < 1 && c.acc(kJupiter) > 17 && absE(c, kJupiter) > 5; },
         .score = {kA, points, 1}},
        {.id = "Q9.Saturn", .when = [](C c) { return S(c) == kSaturn && odd(c, kSaturn) > even(c, kSaturn); },
         .score = {kA, points, 1}},
        {.id = "Q10", .when = [](C c) {
             // Saturn in second rank counts without a condition. Mars needs odd above even, and
             // Mercury needs three further conditions, one of which bars Saturn as anareta.
             return (rank2(c) == kMars && odd(c, kMars) > even(c, kMars)) ||
                    (rank2(c) == kMercury && absE(c, kSaturn) > 1 && c.heat(kMercury) > 0 &&
                     c.anareta() != kSaturn) ||
                    rank2(c) == kSaturn; },
         .score = {kA, points, 1}},
        {.id = "Q11", .when = [](C c) { return rank2(c) == kSun || rank2(c) == kVenus; }, .score = {kA, points, -2}},
        {.id = "Q12", .when = [](C c) {
             // Neptune in second rank costs 3 in any case. Uranus does so only with even above 5
             // and a trade counter below 2, and that is the old counter, since the trade block has
             // not run yet.
             return (rank2(c) == kUranus && even(c, kUranus) > 5 && counter(c, category_counter_trade) < 2) ||
                    rank2(c) == kNeptune; },
         .score = {kA, points, -3}},
        {.id = "Q13", .when = [](C c) { return rank3(c) == kNeptune; }, .score = {kA, points, -1}},
        // Q14: a choice by the third significator.
        {.id = "Q14.Jupiter", .when = [](C c) {
             // Jupiter in third rank gives 0.5 here and another 0.5 in the nested row when odd is
             // above 9, so at most 1.
             return rank3(c) == kJupiter && odd(c, kJupiter) > even(c, kJupiter); },
         .score = {kA, points, 0.5}},
        {.id = "Q14.Jupiter.1", .inside = "Q14.Jupiter", .when = [](C c) { return odd(c, kJupiter) > 9; },
         .score = {kA, points, 0.5}},
        {.id = "Q14.Saturn", .when = [](C c) { return rank3(c) == kSaturn; }, .score = {kA, points, 0.5}},
        {.id = "Q14.Uranus", .when = [](C c) { return rank3(c) == kUranus; }, .score = {kA, points, -3}},
        {.id = "Q14.Pluto", .when = [](C c) { return rank3(c) == kPluto; }, .score = {kA, points, -1}},
        {.id = "Q15", .when = [](C c) { return !label(c, 281).empty(); }, .score = {kA, points, 2}},
        {.id = "Q16", .when = [](C c) { return element_code(c) == 4; }, .score = {kA, points, 0.8}},
        {.id = "Q17", .when = [](C c) {
             return cross_code(c) == 1 && rank2(c) != kNeptune && rank3(c) != kVenus; },
         .score = {kA, points, 1}},
        {.id = "Q18", .when = [](C c) { return cross_code(c) == 3; }, .score = {kA, points, 1}},
        {.id = "Q19", .when = [](C c) { return c.aph(kMercury) > 60 && odd(c, kMercury) > even(c, kMercury); },
         .then = [](Step c) { points(c) += c.aph(kMercury) / 70; }},
        {.id = "Q20", .when = [](C c) { return signweight(c, 6) > 4 && earth(c) > 6 && c.ben(kSaturn) > 14; },
         .score = {kA, points, 1}},
        {.id = "Q20a", .inside = "Q20", .when = [](C c) {
             // This row scores nothing; it sends a sentence to the profession lines. It stands
             // inside Q20, so the weight in sign 6, the earth weight and ben(Saturn) have been
             // tested already.
             return std::abs(c.cosm(kSun)) > 5 && c.cosm(kMercury) > 15 && std::abs(c.cosm(kJupiter)) > 8 &&
                    c.ben(kMars) > 5 && E(c, kJupiter) > 9 && c.ben(kJupiter) > 12 && c.aph(kSaturn) > 65; },
         .to = emit_profession_line, .text = "Предприниматель,работодатель"},
        {.id = "Q21", .when = jupiter_in_business, .score = {kA, points, 1}},
        {.id = "Q22", .when = [](C c) { return earth(c) < 4; }, .score = {kA, points, -1}},
        {.id = "Q22.else", .else_of = "Q22", .score = {kA, points, 1}},
        {.id = "Q23", .when = virgo_business, .score = {kA, points, 1}},
        {.id = "Q24.each", .loop = {kSun, kPluto, look_up_house}},
        {.id = "Q24.k", .inside = "Q24.each", .when = business_planet},
        {.id = "Q24", .inside = "Q24.k", .when = [](C c) { return one_of(h(c), {4, 9, 12}); },
         .score = {kH, half_points, -1}},
        {.id = "Q24b", .inside = "Q24.k", .when = [](C c) { return one_of(h(c), {3, 6, 10}); },
         .score = {kH, half_points, 1}},
        // Q25: a choice by the alcocoden.
        {.id = "Q25.Mercury", .when = [](C c) { return alcocoden_is(c, {kMercury}); }, .score = {kA, points, 0.5}},
        {.id = "Q25.Moon", .when = [](C c) { return alcocoden_is(c, {kMoon}); }, .score = {kA, points, 1}},
        {.id = "Q25.Mars", .when = [](C c) {
             // Two ways in for Mars: odd above even, or prof above 0.3 with some planet other than
             // Neptune in second rank. If neither holds the row is silent and takes nothing away.
             return alcocoden_is(c, {kMars}) &&
                    (odd(c, kMars) > even(c, kMars) || (c.prof(kMars) > 0.3 && rank2(c) != kNeptune)); },
         .score = {kA, points, 1}},
        {.id = "Q25.Jupiter", .when = [](C c) {
             // The row covers Jupiter and Saturn as alcocoden but measures ben on Jupiter in both
             // cases. An honour of 6 or more shuts it, even when all the other conditions hold.
             return alcocoden_is(c, {kJupiter, kSaturn}) &&
                    (odd(c, kJupiter) > even(c, kJupiter) ||
                     (odd(c, almuten(c, 10)) > 4 && c.lord(2) == kMercury)) &&
                    c.ben(kJupiter) > 12 && honour(c) < 6; },
         .score = {kA, points, 1}},
        {.id = "Q25.Venus", .when = [](C c) { return alcocoden_is(c, {kVenus, kNeptune}); },
         .score = {kA, points, -1}},
        {.id = "Q25.Venus.1", .inside = "Q25.Venus", .when = [](C c) { return c.birth_lord() == kVenus; },
         .score = {kA, points, -1}},
        {.id = "Q25.Venus.2", .inside = "Q25.Venus.1", .when = [](C c) {
             // The Venus rows form a chain, each nested in the one before, so the deductions build
             // up by 1 at a time. If all five hold the total is -5; if this one fails, the two
             // below it are not reached and the total stays at -2.
             return c.ben(kVenus) > 19 && c.prof(kVenus) > 1; },
         .score = {kA, points, -1}},
        {.id = "Q25.Venus.3", .inside = "Q25.Venus.2", .when = [](C c) {
             return c.aph(kVenus) > 155 && absE(c, kVenus) > 2 && c.sup(kVenus) > 9; },
         .score = {kA, points, -1}},
        {.id = "Q25.Venus.4", .inside = "Q25.Venus.3", .when = [](C c) { return c.sup(kNeptune) > 7; },
         .score = {kA, points, -1}},
        {.id = "Q25.Pluto", .when = [](C c) { return alcocoden_is(c, {kPluto}); }, .score = {kA, points, -1}},
        {.id = "Q26", .when = [](C c) {
             // Earth above 1 and a cosm of Jupiter above 2 in size are needed first. After that
             // one of three alternatives is enough, and aph(Jupiter) above 99 is one of them by
             // itself.
             return earth(c) > 1 && std::abs(c.cosm(kJupiter)) > 2 &&
                    ((S(c) != kVenus && absE(c, kJupiter) > 8 && c.alcocoden() != kVenus && c.aph(kVenus) < 150 &&
                      c.anareta() != kSaturn) ||
                     (odd(c, kJupiter) > even(c, kJupiter) && absE(c, kJupiter) > 2 && c.aph(kJupiter) > 46) ||
                     c.aph(kJupiter) > 99); },
         .score = {kA, points, 1}},
        // Q27: a choice by the lord of the birth.
        {.id = "Q27.Mercury", .when = [](C c) { return one_of(c.birth_lord(), {kMercury, kJupiter}); }},
        {.id = "Q27.Mercury.1", .inside = "Q27.Mercury", .when = [](C c) {
             // This and the next row overlap on purpose of effect: odd 6, even 3 and ben 2 for
             // Mercury give 0.5 in both, 1 in all. Jupiter as birth lord is judged by Mercury's
             // values as well.
             return even(c, kMercury) < odd(c, kMercury); },
         .score = {kA, points, 0.5}},
        {.id = "Q27.Mercury.2", .inside = "Q27.Mercury", .when = [](C c) {
             // The second alternative asks nothing about odd and even, so a dry Mercury with even
             // above odd still earns this 0.5 although the row before gave nothing.
             return (odd(c, kMercury) > even(c, kMercury) && c.ben(kMercury) > 1) ||
                    (c.dry(kMercury) > c.moist(kMercury) && c.moist(kMercury) < 1); },
         .score = {kA, points, 0.5}},
        {.id = "Q27.Venus", .when = [](C c) { return c.birth_lord() == kVenus && even(c, kVenus) > odd(c, kVenus); },
         .score = {kA, points, -1}},
        {.id = "Q27.Mars", .when = [](C c) { return c.birth_lord() == kMars; }, .score = {kA, points, 1}},
    }},
}};
// clang-format on

// --- Trade ----------------------------------------------------------------------------

double trade(C c) { return counter(c, category_counter_trade); }
// During the trade block business is the figure that business_score has just closed, while trade
// is still the old counter, because close_trade writes the new one only after the last row. In the
// sales block both are the new ones.
double business(C c) { return counter(c, category_counter_business); }
// The block replaces its counter and leaves both sums at 0.
void close_trade(Step c) {
    // Plain assignment: the old trade counter is dropped, though rows such as T8b and T11b.1 have
    // used it as a condition. With A = 5, H = 1.2 and business 10 the new value is 5 + 0.6 + 2 =
    // 7.6.
    c.counters().category_counters[category_counter_trade] = A(c) + H(c) / 2 + business(c) / 5;
    // Must come after the counter is written, as both sums go into it.
    points(c) = 0, half_points(c) = 0;
}
// Strictly between 0 and 5, so 0, 5 and negative values all fail. T21, T23 and T26.1 share this
// test, and changing it here changes all three.
bool kar9_mild(C c) { return 0 < c.karm(kNeptune) && c.karm(kNeptune) < 5; }
// The classical ruler of the sign on cusp II. T8e, T29a.1 and T38 measure this planet alone.
int cusp2cr(C c) { return classic_ruler(c, 2); }
// The modern ruler may be a different planet from the classical one. trade_planet and T28 accept
// either, so a chart where the two differ has one more chance there.
int cusp2r(C c) { return modern_ruler(c, 2); }
bool trade_womans_luck(C c) {
    const int s = S(c);
    // Four alternatives, worth 9 points in T10a.1, the largest single gain in the trade table.
    // ben(Moon) above 15 is enough alone; above 9 it needs aph(Mercury) over 75 and ben(Jupiter)
    // over 14 beside it.
    return (s == kMercury && rank3(c) == kMoon && c.alcocoden() == kMoon && c.prof(kMars) > 1 &&
            c.prof(kJupiter) > 1 && business(c) > 9 && c.ben(kJupiter) > 12) ||
           (E(c, kMercury) < 16 && odd(c, kMercury) > even(c, kMercury) && absE(c, kMercury) > 1 &&
            c.ben(kSaturn) > 4) ||
           c.ben(kMoon) > 15 || (c.ben(kMoon) > 9 && c.aph(kMercury) > 75 && c.ben(kJupiter) > 14);
}
bool trade_significators(C c) {
    const int s = S(c);
    // Saturn appears twice: it passes with Jupiter second and Mars third whatever its own balance,
    // and otherwise with odd above even. Venus, Mars and the other significators not named here
    // never open T10.
    return (s == kMoon && odd(c, kMoon) > even(c, kMoon)) ||
           (s == kMercury && mut(c) > 4.7 && c.sup(kJupiter) < 9 && earth(c) > 2) ||
           (s == kJupiter && counter(c, category_counter_astrologer) < 2 && c.ben(kMercury) > 8 &&
            c.ben(kJupiter) > 12 && c.aph(kJupiter) > 80 && earth(c) > 4.5 && absE(c, kSaturn) > 4) ||
           (s == kSaturn && rank2(c) == kJupiter && rank3(c) == kMars) ||
           (s == kSaturn && odd(c, kSaturn) > even(c, kSaturn));
}
bool mercury_in_second_list(C c, bool with_odd) {
    // Looks at the first three places of the house II list. with_odd adds the demand that Mercury
    // has odd above even: T34 asks for it, T28.2 does not.
    const bool in = list(c, 2, 1) == kMercury || list(c, 2, 2) == kMercury || list(c, 2, 3) == kMercury;
    return in && (!with_odd || odd(c, kMercury) > even(c, kMercury));
}
bool trade_planet(C c) {
    const int k = c.value;
    // Decides which planets' houses count in T35. The rulers of cusp II and the significator get
    // in whichever planet they are, and the Moon otherwise only when Mars, not the Moon, has odd
    // above even.
    return k == S(c) || one_of(k, {kMars, kSaturn, kMercury, kJupiter}) || k == cusp2r(c) || k == cusp2cr(c) ||
           (k == kMoon && odd(c, kMars) > even(c, kMars));
}

// clang-format off
const ReadingTable kTrade{"trade_score", {
    {.on_entry = start_both, .on_exit = close_trade, .rows = {
        {.id = "T1", .when = [](C c) {
             // The three signs on cusp II have separate escapes: sign 4 is spared once business
             // reaches 3.5, sign 12 once it reaches 9, and sign 8 unless the significator's even
             // is above 6. The business counter must therefore be closed first.
             const double v2 = c.house_sign(2);
             return (v2 == 4 && business(c) < 3.5) || (v2 == 8 && even(c, S(c)) > 6) ||
                    (v2 == 12 && business(c) < 9); },
         .score = {kA, points, -3}},
        {.id = "T2", .when = [](C c) { return label(c, 381) == formula_labels::kIIIPlusVIIIAndXI_Money; }, .score = {kA, points, 1}},
        {.id = "T3", .when = [](C c) { return label(c, 209) == formula_labels::kIIPlusIX_Scholar; }, .score = {kA, points, -1}},
        {.id = "T4", .when = [](C c) { return label(c, 310) == formula_labels::kIIIPlusX_IntellectualWork; }, .score = {kA, points, -1}},
        {.id = "T5", .when = [](C c) { return !label(c, 308).empty(); }, .score = {kA, points, 0.5}},
        {.id = "T6", .when = [](C c) { return label(c, 308) == formula_labels::kIIIPlusVIII_BusinessQualities; },
         .score = {kA, points, 0.4}},
        {.id = "T7", .when = [](C c) {
             // Adds up with T8a and T9. With the Sun as significator, Venus second and Mars third
             // the chart loses 3 here, 2 in T8a and 3 in T9, 8 in all.
             return !one_of(S(c), {kMercury, kJupiter, kSaturn, kMars}) && rank2(c) != kMercury &&
                    rank3(c) != kMercury && rank2(c) != kSaturn; },
         .score = {kA, points, -3}},
        // T8: a choice by the significator.
        {.id = "T8a", .when = [](C c) { return S(c) == kSun; }, .score = {kA, points, -2}},
        {.id = "T8b", .when = [](C c) {
             // The gain is prof(Jupiter) itself, not a fixed number, although the conditions are
             // mostly about Mercury. trade is the counter from before this block.
             return S(c) == kMercury &&
                    ((trade(c) >= 1 && c.prof(kMercury) > 2.4 && absE(c, kMercury) > 1) ||
                     (rank2(c) == kMoon && c.ben(kMercury) > 1 && trade(c) > 0) ||
                     (rank2(c) == kJupiter && odd(c, kMercury) > even(c, kMercury)) ||
                     (rank2(c) == kMars && c.alcocoden() == kJupiter)); },
         .then = [](Step c) { points(c) += c.prof(kJupiter); }},
        {.id = "T8c", .when = [](C c) { return S(c) == kVenus; }, .score = {kA, points, -0.5}},
        {.id = "T8c.1", .inside = "T8c", .when = [](C c) {
             // The Venus rows are nested and cost 0.5 each: 0.5 for the significator alone, 1 when
             // this one holds too, 1.5 with sup above 4.7.
             return even(c, kVenus) > odd(c, kVenus) || c.aph(kVenus) > 117; },
         .score = {kA, points, -0.5}},
        {.id = "T8c.2", .inside = "T8c.1", .when = [](C c) { return c.sup(kVenus) > 4.7; },
         .score = {kA, points, -0.5}},
        {.id = "T8d", .when = [](C c) { return S(c) == kMars; }},
        {.id = "T8d.1", .inside = "T8d", .when = [](C c) {
             const int alc = c.alcocoden();
             // With Mars as significator there is no neutral outcome: the row gives 1 if this
             // holds, and its else row takes 2 from every other such chart, a difference of 3.
             return alc == kMercury || (alc == kMars && rank2(c) != kNeptune && rank3(c) != kVenus); },
         .score = {kA, points, 1}},
        {.id = "T8d.2", .inside = "T8d", .else_of = "T8d.1", .score = {kA, points, -2}},
        {.id = "T8e", .when = [](C c) {
             // Opens the Jupiter rows to women at once, and to men only if the classical ruler of
             // cusp II has ess of at least 4. The sign matters, so -6 keeps a man's chart out.
             return S(c) == kJupiter && (female(c) || (male(c) && E(c, cusp2cr(c)) >= 4)); }},
        {.id = "T8f", .inside = "T8e", .when = [](C c) {
             // The last alternative, odd above even, is enough alone; the first two are for charts
             // where even is equal or higher, and they ask for more ben or aph instead.
             return (c.ben(kJupiter) > 7 && odd(c, kJupiter) >= 2.5 && c.aph(kJupiter) > 70) ||
                    (odd(c, kJupiter) > 5 && c.ben(kJupiter) > 15) || odd(c, kJupiter) > even(c, kJupiter); },
         .score = {kA, points, 1}},
        {.id = "T8g", .inside = "T8e", .when = [](C c) {
             // A man with Saturn in second rank gets in without any test of Jupiter, a woman only
             // by way of Mercury. The gain is half of prof(Mercury), so it grows with that value.
             return (rank2(c) == kMercury && odd(c, kJupiter) > even(c, kJupiter)) ||
                    (male(c) && rank2(c) == kSaturn); },
         .then = [](Step c) { points(c) += c.prof(kMercury) / 2; }},
        {.id = "T8h", .inside = "T8e", .when = [](C c) {
             return rank2(c) == kVenus && even(c, kVenus) > odd(c, kVenus); },
         .score = {kA, points, -0.5}},
        {.id = "T9", .when = [](C c) {
             // Close to T7 but not the same: the Moon is let off here as significator and in
             // second rank, and the third rank is not looked at.
             return !one_of(S(c), {kMars, kMoon, kMercury, kJupiter, kSaturn}) &&
                    !one_of(rank2(c), {kMoon, kMercury, kJupiter, kSaturn}); },
         .score = {kA, points, -3}},
        {.id = "T10", .when = trade_significators},
        {.id = "T10a", .inside = "T10", .when = female},
        {.id = "T10a.1", .inside = "T10a", .when = trade_womans_luck, .score = {kA, points, 9}},
        {.id = "T10a.2", .inside = "T10a", .else_of = "T10a.1", .when = [](C c) {
             // Reached only when trade_womans_luck has failed. An honour below 3 is enough alone;
             // from 3 up to 6 the trio of Mercury, Saturn and Moon is needed.
             return honour(c) < 6 &&
                    ((S(c) == kMercury && rank2(c) == kSaturn && rank3(c) == kMoon) || honour(c) < 3); },
         .score = {kA, points, 3}},
        {.id = "T10b", .inside = "T10", .else_of = "T10a"},
        {.id = "T10b.1", .inside = "T10b", .when = [](C c) { return odd(c, kMercury) > even(c, kMercury); }},
        {.id = "T10b.1.1", .inside = "T10b.1", .when = [](C c) {
             // T10b.2 is the else of T10b.1, not of this row. So with odd above even in Mercury
             // but Venus as birth lord, the chart gets neither these 4 points nor the 2 that a low
             // honour would bring.
             return c.birth_lord() != kVenus && rank3(c) != kUranus; },
         .score = {kA, points, 4}},
        {.id = "T10b.2", .inside = "T10b", .else_of = "T10b.1", .when = [](C c) { return honour(c) < 5; },
         .score = {kA, points, 2}},
        // T11: a choice by the lord of action.
        {.id = "T11a", .when = [](C c) {
             // Neptune in second rank or aph(Venus) of 150 and more shuts the row before its three
             // alternatives are looked at. The third one reads the old trade counter and the sport
             // counter.
             return lord_of_action(c) == kMercury && rank2(c) != kNeptune && c.aph(kVenus) < 150 &&
                    ((c.mal(kMercury) < 20 && c.prof(kMars) > 0.6) ||
                     (c.mal(kMercury) < 18 && odd(c, kMercury) > even(c, kMercury) && rank2(c) < 9) ||
                     (trade(c) >= 1 && earth(c) > 3 && c.sup(kSaturn) > 2 &&
                      counter(c, category_counter_sport) < 1)); },
         .then = [](Step c) { points(c) += action_lord(c, kMercury); }},
        {.id = "T11b", .when = [](C c) {
             // prof(Mars) must be above 0 whichever of the three alternatives holds. The nested
             // row then doubles the gain from 0.5 to 1, and it too may go by the old trade
             // counter.
             return lord_of_action(c) == kMars &&
                    (odd(c, kMars) > 8 || (odd(c, kMars) > even(c, kMars) && c.aph(kMars) > 67) ||
                     (honour(c) < 5 && business(c) > 4.5 && odd(c, kMars) > 3)) &&
                    c.prof(kMars) > 0; },
         .score = {kA, points, 0.5}},
        {.id = "T11b.1", .inside = "T11b", .when = [](C c) {
             return odd(c, kMars) > even(c, kMars) || trade(c) > 1; },
         .score = {kA, points, 0.5}},
        {.id = "T11c", .when = [](C c) { return lord_of_action(c) == kVenus && odd(c, kVenus) < even(c, kVenus); },
         .score = {kA, points, -1}},
        {.id = "T11c.1", .inside = "T11c", .when = [](C c) {
             const int bl = c.birth_lord();
             // A second point lost, on top of the one for Venus as lord of action. Any one of the
             // four alternatives is enough, and the size of karm(Uranus) counts whichever its
             // sign.
             return c.alcocoden() == kVenus || absK(c, kUranus) > 8 || (rank2(c) == kNeptune && bl == kVenus) ||
                    (bl == kVenus && c.ben(kVenus) > 15); },
         .score = {kA, points, -1}},
        // T12: a choice by the second significator, the equal values before "below 8".
        {.id = "T12a", .when = [](C c) {
             // Mercury in second rank is judged by Saturn's odd and even here, not by its own.
             return one_of(rank2(c), {kMercury, kSaturn}) && odd(c, kSaturn) > even(c, kSaturn) &&
                    c.aph(kVenus) < 150; },
         .score = {kA, points, 1}},
        {.id = "T12b", .when = [](C c) {
             // aph(Mercury) helps Mars only together with ben(Mars) above 9; with odd above even
             // in Mars neither is asked for.
             return rank2(c) == kMars &&
                    (odd(c, kMars) > even(c, kMars) || (c.ben(kMars) > 9 && c.aph(kMercury) > 85)); },
         .score = {kA, points, 0.5}},
        {.id = "T12c", .when = [](C c) {
             return rank2(c) == kJupiter &&
                    ((female(c) && c.aph(kMercury) < 150) || odd(c, kJupiter) > even(c, kJupiter)); },
         .score = {kA, points, 1}},
        {.id = "T12d", .when = [](C c) {
             // The rows are separate tests and not a switch, so the four planets handled above
             // have to be excluded by hand. Without that, a Mercury that failed T12a could still
             // score here.
             return rank2(c) < 8 && !one_of(rank2(c), {kMercury, kSaturn, kMars, kJupiter}) &&
                    c.house_sign(1) == c.n().sidereal_sign_mercury && odd(c, kMercury) > even(c, kMercury) &&
                    c.ben(kVenus) < 20; },
         .score = {kA, points, 1}},
        {.id = "T12e", .when = [](C c) {
             return rank2(c) == kUranus && even(c, kUranus) > 5 && absK(c, kMercury) < 2; },
         .score = {kA, points, -3}},
        // T13: a choice by the third significator.
        {.id = "T13a", .when = [](C c) {
             return rank3(c) == kJupiter && (odd(c, kMercury) > even(c, kMercury) || odd(c, kMercury) > 4); },
         .score = {kA, points, 1}},
        {.id = "T13b", .when = [](C c) { return one_of(rank3(c), {kUranus, kNeptune}); },
         .score = {kA, points, -0.5}},
        {.id = "T13b.1", .inside = "T13b", .when = [](C c) {
             // Neptune or Uranus in third rank costs 0.5 in the parent and 1.5 more here, 2 in
             // all. With a business counter below 9 the other alternative does not matter.
             return business(c) < 9 ||
                    (c.aph(kNeptune) > 60 && c.birth_lord() == kVenus && odd(c, kMars) < even(c, kMars)); },
         .score = {kA, points, -1.5}},
        {.id = "T13c", .when = [](C c) { return rank3(c) == kSaturn; }, .score = {kA, points, 1}},
        {.id = "T14", .when = [](C c) {
             // Mercury in the sign of house II, where T12d asks for the sign of house I. In a
             // chart whose second rank fits T12d only one of the two can hold unless both houses
             // have the same sign.
             return c.house_sign(2) == c.n().sidereal_sign_mercury && odd(c, kMercury) > even(c, kMercury); },
         .score = {kA, points, 1}},
        {.id = "T15", .when = [](C c) { return sign_of_point(c, kMercury) == 5 && even(c, kSun) > odd(c, kSun); },
         .score = {kA, points, -1}},
        {.id = "T16", .when = [](C c) { return cross_code(c) > 1; }, .score = {kA, points, 0.5}},
        {.id = "T17", .when = [](C c) { return element_code(c) == 4; },
         .then = [](Step c) { points(c) += earth(c) / 8; }},
        {.id = "T18", .when = [](C c) {
             // Either the five signs together pass 5.5 or sign 8 alone passes 1.5. Weights of 1.6
             // in sign 8 and 0 elsewhere therefore score, although the sum is far below 5.5.
             return signweight(c, 2) + signweight(c, 3) + signweight(c, 6) + signweight(c, 8) + signweight(c, 10) >
                        5.5 ||
                    signweight(c, 8) > 1.5; },
         .score = {kA, points, 0.5}},
        {.id = "T19", .when = [](C c) { return signweight(c, 7) + signweight(c, 5) + signweight(c, 11) <= 1.5; },
         .score = {kA, points, 0.5}},
        {.id = "T19.else", .else_of = "T19", .score = {kA, points, -0.2}},
        {.id = "T20", .when = [](C c) { return signweight(c, 5) < 0.5; }, .score = {kA, points, -0.2}},
        {.id = "T21", .when = [](C c) { return odd(c, kMars) > 3 && kar9_mild(c); },
         .then = [](Step c) {
             // Each value is scaled by its own divisor before it is added. With aph(Mercury) 80,
             // absE(Saturn) 12, sup(Jupiter) 8 and sup(Mercury) 7.5 the gain is 1 + 0.5 + 0.5 +
             // 0.5 = 2.5.
             points(c) += c.aph(kMercury) / 80 + absE(c, kSaturn) / 24 + c.sup(kJupiter) / 16 + c.sup(kMercury) / 15; }},
        {.id = "T22", .when = [](C c) { return absE(c, kMercury) < 9; },
         .then = [](Step c) { points(c) += absE(c, kMercury) / 7; }},
        {.id = "T22.else", .else_of = "T22", .then = [](Step c) { points(c) += absE(c, kMercury) / 30; }},
        {.id = "T23", .when = [](C c) { return absE(c, kSaturn) > 1 && kar9_mild(c); },
         .then = [](Step c) { points(c) += c.sup(kMoon) / 12 + c.ben(kMercury) / 16; }},
        {.id = "T23.1", .inside = "T23", .when = [](C c) {
             // The Moon passes above 4 in size alone, and between 3 and 4 only with odd above
             // even. Nested in T23, so the limits on Saturn and Neptune there apply as well.
             return (odd(c, kMoon) > even(c, kMoon) && absE(c, kMoon) > 3) || absE(c, kMoon) > 4; },
         .then = [](Step c) { points(c) += c.ben(kMoon) / 12; }},
        {.id = "T24", .when = [](C c) { return c.ben(kMercury) > 20; }, .score = {kA, points, -1}},
        {.id = "T25", .when = [](C c) {
             const double v = c.sep(kMoon, kMercury);
             // The orb is 8 degrees at 120, 180 and 60 but 7 at 90, so 82.5 fails. No band lies
             // near 0: the Moon joined to Mercury gives nothing here.
             return within(v, 112, 128) || v > 172 || within(v, 83, 97) || within(v, 52, 68); },
         .score = {kA, points, 1}},
        {.id = "T25.1", .inside = "T25", .when = [](C c) {
             // Neptune in second rank blocks this extra 0.5 but not the one for the same degree.
             // All three rows together bring at most 2.
             return asp(c, kMoon, kMercury) == 1 && rank2(c) != kNeptune; },
         .score = {kA, points, 0.5}},
        {.id = "T25.2", .inside = "T25", .when = [](C c) { return deg(c, kMoon, kMercury) == 1; },
         .score = {kA, points, 0.5}},
        {.id = "T26", .when = [](C c) {
             const double v = c.sep(kMercury, kSaturn);
             // Unlike the Moon and Mercury row this one takes a conjunction, above 0 and under 7
             // degrees. The match gives no points itself; T26.1 needs a Saturn above 1 in size,
             // while the row for the same degree hangs on T26 directly and scores without that.
             return within(v, 0, 7) || within(v, 113, 127) || within(v, 83, 97) || within(v, 53, 67) || v > 173; }},
        {.id = "T26.1", .inside = "T26", .when = [](C c) { return absE(c, kSaturn) > 1 && kar9_mild(c); },
         .score = {kA, points, 1}},
        {.id = "T26.1.1", .inside = "T26.1", .when = [](C c) { return asp(c, kMercury, kSaturn) == 1; },
         .score = {kA, points, 0.5}},
        {.id = "T26.2", .inside = "T26", .when = [](C c) { return deg(c, kMercury, kSaturn) == 1; },
         .score = {kA, points, 0.5}},
        {.id = "T27", .when = [](C c) {
             const double v = c.sep(kMoon, kJupiter);
             // Widest at the square, 82 to 98, where the Moon and Mercury row stops at 83 and 97.
             // A separation of 82.5 counts for Jupiter and not for Mercury.
             return within(v, 112, 128) || v > 172 || within(v, 52, 68) || within(v, 82, 98); },
         .score = {kA, points, 1}},
        {.id = "T27.1", .inside = "T27", .when = [](C c) { return asp(c, kMoon, kJupiter) == 1; },
         .score = {kA, points, 0.5}},
        {.id = "T27.2", .inside = "T27", .when = [](C c) { return deg(c, kMoon, kJupiter) == 1; },
         .score = {kA, points, 0.5}},
        {.id = "T28", .when = [](C c) {
             const double v = c.sep(kMoon, kSaturn);
             // Two things have to meet: a ruler of cusp II aspects the Midheaven, and the Moon and
             // Saturn are near 120, 90 or 180 degrees. The sextile and the conjunction are left
             // out for this pair.
             return (mc_aspect(c, cusp2cr(c)) == 1 || mc_aspect(c, cusp2r(c)) == 1) &&
                    (within(v, 112, 128) || within(v, 82, 98) || v > 171); }},
        {.id = "T28.1", .inside = "T28", .when = [](C c) { return absE(c, kSaturn) > 1; },
         .score = {kA, points, 1}},
        {.id = "T28.1.1", .inside = "T28.1", .when = [](C c) { return asp(c, kMoon, kSaturn) == 1; },
         .score = {kA, points, 0.5}},
        {.id = "T28.1.2", .inside = "T28.1", .when = [](C c) { return deg(c, kMoon, kSaturn) == 1; },
         .score = {kA, points, 0.5}},
        {.id = "T28.2", .inside = "T28", .when = [](C c) {
             // Hangs on T28 and not on T28.1, so it scores even when Saturn is too weak for the
             // rows above. Mercury counts in any of the three places, without the odd and even
             // test.
             return list(c, 2, 1) == kMoon || list(c, 2, 1) == kSaturn ||
                    (list(c, 2, 2) == kMoon && absE(c, kMoon) > 1) || list(c, 2, 3) == kMoon ||
                    mercury_in_second_list(c, false); },
         .score = {kA, points, 1}},
        // T29: a choice by the lord of the birth.
        {.id = "T29a", .when = [](C c) { return one_of(c.birth_lord(), {kMercury, kJupiter, kSaturn}); }},
        {.id = "T29a.1", .inside = "T29a", .when = [](C c) {
             const int bl = c.birth_lord();
             // Jupiter as birth lord always earns this. Mercury has two ways, its own balance or a
             // classical ruler of cusp II above 90 in aph, and Saturn has only the first.
             return (odd(c, kMercury) > even(c, kMercury) && c.mal(kMercury) < 15 && c.ben(kMercury) > 1) ||
                    bl == kJupiter || (bl == kMercury && c.aph(cusp2cr(c)) > 90); },
         .score = {kA, points, 0.5}},
        {.id = "T29a.2", .inside = "T29a", .when = [](C c) {
             // Both alternatives need earth above 0.5. The first compares the almutens of houses
             // II and V and accepts equal aph; it also allows ben(Venus) up to 27, where the
             // second stops at 20.
             return (c.karm(kMercury) > 4 && c.aph(almuten(c, 2)) >= c.aph(almuten(c, 5)) && c.ben(kVenus) < 27 &&
                     earth(c) > 0.5) ||
                    (c.ben(kVenus) < 20 && odd(c, kMercury) > even(c, kMercury) && earth(c) > 0.5); },
         .score = {kA, points, 0.5}},
        {.id = "T29b", .when = [](C c) {
             return c.birth_lord() == kVenus && (even(c, kVenus) > odd(c, kVenus) || rank2(c) > 8); },
         .score = {kA, points, -1}},
        {.id = "T30", .when = [](C c) {
             const int l1 = list(c, 2, 1), l2 = list(c, 2, 2), l3 = list(c, 2, 3);
             const bool mercury_odd = odd(c, kMercury) > even(c, kMercury);
             // The demands vary with the place: Mercury needs odd above even in first and third
             // place but not in second, the Moon needs it in first place only. Several matches
             // still give a single point, as the alternatives are joined by or.
             return (l1 == kMoon && odd(c, kMoon) > even(c, kMoon)) || l1 == kMars ||
                    (l2 == kMoon && absE(c, kMoon) > 1) || l3 == kMoon || l3 == kJupiter ||
                    (l1 == kMercury && mercury_odd) || l2 == kMercury || (l3 == kMercury && mercury_odd) ||
                    l1 == kSaturn; },
         .score = {kA, points, 1}},
        {.id = "T31", .when = [](C c) {
             // Skipped for Jupiter and Mars as significators; for the rest all four limits on
             // Neptune and Venus must be passed before the point is lost.
             return S(c) != kJupiter && S(c) != kMars && c.karm(kNeptune) > 2 && c.sup(kNeptune) > 4.5 &&
                    c.ben(kVenus) > 9 && c.sup(kVenus) > 1; },
         .score = {kA, points, -1}},
        {.id = "T32", .when = [](C c) { return card(c) > mut(c); }, .score = {kA, points, -0.4}},
        {.id = "T32.else", .else_of = "T32", .score = {kA, points, 0.7}},
        // T33: a choice by the alcocoden.
        {.id = "T33a", .when = [](C c) {
             // Saturn as alcocoden is judged by the Moon's odd and even, the same as the Moon
             // itself.
             return alcocoden_is(c, {kMoon, kSaturn}) && odd(c, kMoon) > even(c, kMoon); },
         .score = {kA, points, 0.5}},
        {.id = "T33b", .when = [](C c) {
             // The lawyer and journalist counters guard the first alternative alone. A chart that
             // already has points there still scores through one of the others, for example with
             // prof(Mars) above 0.5.
             return alcocoden_is(c, {kMercury, kMars, kJupiter}) &&
                    ((earth(c) > 1 && odd(c, kMercury) > 4 && counter(c, category_counter_lawyer) < 1 &&
                      counter(c, category_counter_journalist) < 1) ||
                     odd(c, kSaturn) > even(c, kSaturn) || c.sup(kMoon) > 9 || odd(c, kMoon) > even(c, kMoon) ||
                     odd(c, kMercury) > even(c, kMercury) || c.prof(kMars) > 0.5); },
         .score = {kA, points, 1}},
        {.id = "T33c", .when = [](C c) { return alcocoden_is(c, {kNeptune, kUranus, kVenus, kPluto}); },
         .score = {kA, points, -1}},
        {.id = "T33d", .when = [](C c) {
             // An honour of 7 can meet both alternatives at once, with even(Sun) above 6 and card
             // above 4.8, but the row takes 1 only once.
             return alcocoden_is(c, {kSun}) &&
                    ((honour(c) > 6 && even(c, kSun) > 6) || (card(c) > 4.8 && honour(c) < 8)); },
         .score = {kA, points, -1}},
        {.id = "T34", .when = [](C c) {
             // Repeats part of T30, so the same place can pay twice: the Moon first in the list
             // with odd above even gives 1 there and 1 here. Without that balance it gives 1 here
             // alone.
             return list(c, 2, 1) == kMoon || (list(c, 2, 2) == kMoon && absE(c, kMoon) > 1) ||
                    (list(c, 2, 3) == kMoon && odd(c, kMoon) > even(c, kMoon)) || mercury_in_second_list(c, true); },
         .score = {kA, points, 1}},
        {.id = "T35.each", .loop = {kSun, kPluto, look_up_house}},
        {.id = "T35", .inside = "T35.each", .when = trade_planet},
        {.id = "T35.1", .inside = "T35", .when = [](C c) { return one_of(h(c), {1, 9, 12}); },
         .score = {kH, half_points, -0.5}},
        {.id = "T35.2", .inside = "T35", .when = [](C c) {
             const int house = h(c);
             // Houses 6 and 10 count for each admitted planet; house 2 needs Mercury's odd above
             // even, and house 5 needs its classical ruler in the state DOB. H is halved at the
             // close, so the 0.6 is worth 0.3 and the 0.5 lost in houses 1, 9 and 12 is worth
             // 0.25.
             return (house == 2 && odd(c, kMercury) > even(c, kMercury)) || house == 6 ||
                    (house == 5 && c.state(classic_ruler(c, 5)) == "DOB") || house == 10; },
         .score = {kH, half_points, 0.6}},
        {.id = "T36", .when = [](C c) {
             const int x = almuten(c, 10);
             // Mercury as almuten of house X is tested through sup(Saturn), Saturn through its own
             // balance.
             return (x == kMercury && c.sup(kSaturn) > 4) || (x == kSaturn && odd(c, kSaturn) > even(c, kSaturn)); },
         .score = {kA, points, 0.6}},
        {.id = "T37", .when = [](C c) {
             // Venus as almuten of house X costs the point in any chart, the Sun unless Mars is
             // the significator, and Mars only with ess(Mercury) above 15 and card above 8.
             const int x = almuten(c, 10);
             return (x == kMars && E(c, kMercury) > 15 && card(c) > 8) || (x == kSun && S(c) != kMars) ||
                    x == kVenus; },
         .score = {kA, points, -1}},
        {.id = "T38", .when = [](C c) { return absE(c, cusp2cr(c)) < 1.5; }, .score = {kA, points, -0.5}},
        {.id = "T38.else", .else_of = "T38", .score = {kA, points, 1}},
    }},
}};
// clang-format on

// --- Sales ----------------------------------------------------------------------------

void close_sales(Step c) {
    auto& k = c.counters().category_counters;
    double& n = k[category_counter_sales];
    // Adds to the old sales counter. Business enters twice, at a sixth directly and at a fifth of
    // a third through trade: a business counter of 9 brings 1.5 + 0.6 = 2.1. Running this before
    // the trade block closes would use the old trade figure.
    n = n + k[category_counter_trade] / 3 + k[category_counter_business] / 6 + H(c) / 2 + A(c);
}
// The significator's house, looked up once for both branches of its rule.
void look_up_significator(Step c) { house_of_point(c, S(c)); }

// clang-format off
const ReadingTable kSales{"sales_score", {
    {.on_entry = start_both, .on_exit = close_sales, .rows = {
        {.id = "C1", .when = [](C c) { return label(c, 209) == formula_labels::kIIPlusIX_Scholar; }, .score = {kA, points, -1}},
        {.id = "C2", .when = [](C c) { return label(c, 310) == formula_labels::kIIIPlusX_IntellectualWork; }, .score = {kA, points, -1}},
        {.id = "C3", .when = [](C c) { return label(c, 203) == formula_labels::kIIPlusIII_TradeAbility; },
         .score = {kA, points, 1}},
        {.id = "C4", .when = [](C c) { return label(c, 203) == formula_labels::kIIPlusIII; }, .score = {kA, points, 0.5}},
        {.id = "C5", .when = [](C c) { return E(c, kMercury) > 9; }, .score = {kA, points, -1}},
        {.id = "C6", .when = [](C c) { return S(c) == kSun; }, .score = {kA, points, -4}},
        {.id = "C7", .when = [](C c) {
             // Comes on top of C6: the Sun as significator with no Mercury or Saturn in second
             // rank and no Mercury in third loses 4 + 3 = 7.
             return !one_of(S(c), {kMars, kSaturn, kMercury}) && rank2(c) != kMercury && rank2(c) != kSaturn &&
                    rank3(c) != kMercury; },
         .score = {kA, points, -3}},
        {.id = "C8", .when = [](C c) { return S(c) == kVenus && c.ben(kVenus) > 6; }, .score = {kA, points, -3}},
        {.id = "C9", .when = [](C c) { return S(c) == kMars && trade(c) > 7.4; }, .score = {kA, points, 1}},
        {.id = "C10", .when = [](C c) { return S(c) == kJupiter; }, .score = {kA, points, -1}},
        {.id = "C11", .when = [](C c) { return S(c) == kMoon || S(c) == kSaturn; }},
        {.id = "C11a", .inside = "C11", .when = [](C c) { return odd(c, kMercury) > even(c, kMercury); },
         .score = {kA, points, 1}},
        {.id = "C11b", .inside = "C11", .when = [](C c) {
             // A woman needs both the Moon and Saturn with odd above even, but then gains 8 at
             // once. If only one of them has it the row gives nothing, and C11c does not catch
             // her.
             return female(c) && odd(c, kMoon) > even(c, kMoon) && odd(c, kSaturn) > even(c, kSaturn); },
         .score = {kA, points, 8}},
        {.id = "C11c", .inside = "C11", .when = [](C c) {
             // Outside a woman's chart either the Moon or Saturn is enough, for 3 points, but
             // earth must be above 1. The last alternative reads the new trade counter, already
             // closed.
             return !female(c) && earth(c) > 1 &&
                    (odd(c, kMoon) > even(c, kMoon) || odd(c, kSaturn) > even(c, kSaturn) ||
                     (trade(c) > 5.4 && c.mal(kMercury) > 12 && c.karm(kMoon) > 2 && c.acc(kMoon) > 7)); },
         .score = {kA, points, 3}},
        {.id = "C11d", .inside = "C11", .when = [](C c) {
             // Independent of C11c, so both can score: with C11a the total for a man can reach 1 +
             // 3 + 3 = 7.
             return !female(c) && (rank2(c) == kMoon || rank2(c) == kMercury); },
         .score = {kA, points, 3}},
        {.id = "C11e", .inside = "C11", .when = [](C c) {
             // Cannot meet C11d, since the second rank is one planet: Mars or Jupiter here, the
             // Moon or Mercury there. For Mars the intellectual counter must be below 2, for
             // Jupiter only the honour limit applies.
             return honour(c) < 8 &&
                    ((rank2(c) == kMars && counter(c, category_counter_intellectual) < 2 && E(c, kMercury) < 16) ||
                     rank2(c) == kJupiter); },
         .score = {kA, points, 1}},
        {.id = "C12", .when = [](C c) { return rank2(c) == kNeptune; }, .score = {kA, points, -3}},
        {.id = "C13", .when = [](C c) {
             // Any woman's chart with Saturn in second rank scores; a man's has to meet all five
             // conditions of the first alternative.
             return rank2(c) == kSaturn &&
                    ((male(c) && S(c) == kMoon && c.alcocoden() == kMoon && mut(c) > 6 && honour(c) < 4) ||
                     female(c)); },
         .score = {kA, points, 1}},
        {.id = "C14", .when = [](C c) {
             // Mars as significator lifts this deduction altogether. The other two limits keep it
             // to a Venus that is both strong in size and weighted to even.
             return rank2(c) == kVenus && S(c) != kMars && absE(c, kVenus) > 3 && even(c, kVenus) > odd(c, kVenus); },
         .score = {kA, points, -3}},
        {.id = "C15", .when = [](C c) { return rank2(c) == kSun; }, .score = {kA, points, -1}},
        {.id = "C16", .when = [](C c) { return (rank3(c) == kMars && female(c)) || rank3(c) == kJupiter; },
         .score = {kA, points, 1}},
        {.id = "C17", .when = [](C c) { return rank3(c) == kUranus; }, .score = {kA, points, -2}},
        {.id = "C18", .then = [](Step c) { points(c) += c.aph(kJupiter) / 90 + c.aph(kSaturn) / 80; }},
        {.id = "C19", .when = [](C c) { return signweight(c, 2) + signweight(c, 9) + signweight(c, 6) > 4; },
         .score = {kA, points, 0.9}},
        {.id = "C20", .when = [](C c) { return signweight(c, 3) + signweight(c, 8) + signweight(c, 10) > 4; },
         .score = {kA, points, 1}},
        {.id = "C21", .then = [](Step c) {
             // Absolute values, so a poor house costs nothing: -6 for house 5 and 3 for house 2
             // give 0.5 + 1 = 1.5. House 2 weighs four times as much as house 5.
             points(c) += std::abs(hlord(c, 5)) / 12 + std::abs(hlord(c, 2)) / 3; }},
        {.id = "C22", .when = [](C c) {
             const int alc = c.alcocoden();
             // Jupiter as alcocoden scores without a test. The Moon can also get the point of C25,
             // which asks for no balance, and so reach 2.
             return (alc == kMercury && odd(c, kMercury) > even(c, kMercury)) ||
                    (alc == kMoon && odd(c, kMoon) > even(c, kMoon)) || alc == kJupiter; },
         .score = {kA, points, 1}},
        {.id = "C23", .else_of = "C22", .when = [](C c) {
             const int bl = c.birth_lord();
             // Read only if C22 did not score. C24 is an else of the same row and not of this one,
             // so both can take a point: the Sun as birth lord and Neptune as alcocoden cost 2.
             return (bl == kNeptune && even(c, kVenus) > odd(c, kVenus)) || bl == kVenus || bl == kSun; },
         .score = {kA, points, -1}},
        {.id = "C24", .else_of = "C22", .when = [](C c) {
             return c.alcocoden() == kNeptune || (c.alcocoden() == kSun && card(c) > 4.5); },
         .score = {kA, points, -1}},
        {.id = "C25", .when = [](C c) { return c.alcocoden() == kMoon; }, .score = {kA, points, 1}},
        {.id = "C26", .when = [](C c) { return cross_code(c) == 3; }, .score = {kA, points, 1}},
        {.id = "C27", .when = [](C c) { return element_code(c) == 4; }, .score = {kA, points, 1}},
        {.id = "C28", .when = [](C c) { return earth(c) > 4; }, .then = [](Step c) { points(c) += earth(c) / 5; }},
        {.id = "C29", .then = [](Step c) { points(c) += female(c) ? mut(c) / 7 : mut(c) / 9; }},
        {.id = "C30", .when = [](C c) { return card(c) > mut(c); }, .score = {kA, points, -0.5}},
        {.id = "C31", .when = [](C c) { return honour(c) < 3.5 && odd(c, kMercury) > even(c, kMercury); },
         .score = {kA, points, 1}},
        {.id = "C32", .then = look_up_significator},
        {.id = "C32.earth", .inside = "C32", .when = [](C c) { return earth(c) > 1; }},
        {.id = "C32.1", .inside = "C32.earth", .when = [](C c) { return one_of(h(c), {2, 6, 10}); },
         .score = {kH, half_points, 1}},
        {.id = "C32.dry", .inside = "C32", .else_of = "C32.earth", .when = [](C c) {
             // The branch for charts with earth at 1 or below. The significator's house can only
             // harm here, and only if its even is above odd; in the earth branch it can only help.
             // Both use the house looked up in C32, so no other lookup may come between.
             return odd(c, S(c)) < even(c, S(c)); }},
        {.id = "C32.2", .inside = "C32.dry", .when = [](C c) { return one_of(h(c), {1, 4, 9, 12}); },
         .score = {kH, half_points, -1}},
        {.id = "C33", .loop = {kSun, kPluto, look_up_house}},
        {.id = "C33.1", .inside = "C33", .when = [](C c) {
             const int house = h(c);
             // The loop includes the significator, whose house C32 has already weighed, so it can
             // count twice. House 2 counts in every chart, 6 and 8 in a woman's; each gives 1 to
             // H, which is 0.5 in the counter.
             return house == 2 || (house == 6 && female(c)) || (house == 8 && female(c)); },
         .score = {kH, half_points, 1}},
        {.id = "C33.2", .inside = "C33", .when = [](C c) {
             const int house = h(c);
             // Houses 12 and 1 cost 0.9 in H, 0.45 after halving, in any chart, and 4 and 9 do so
             // in a woman's. For men 4 and 9 are neutral.
             return (house == 4 && female(c)) || (house == 9 && female(c)) || house == 12 || house == 1; },
         .score = {kH, half_points, -0.9}},
        {.id = "C34", .when = [](C c) { return c.house_sign(2) == c.n().sidereal_sign_mercury; },
         .score = {kA, points, 1}},
    }},
}};
// clang-format on

// --- Agriculture ----------------------------------------------------------------------

double spiritual(C c) { return counter(c, category_counter_spiritual_leader); }
// The agriculture rows use this as a brake: at 2 or more saturn_farmer fails outright and one
// alternative of G6a closes.
double police(C c) { return counter(c, category_counter_police); }
// The first characters of the last profession sentence, as many as the stem
// has, counted as characters.
bool rises_by_own_strength(C c) {
    const std::string_view stem = profession_lines::kOwnRiseStem;
    // char_count gives the length in characters, as left_chars expects. The stem's byte length
    // would be too large as soon as it held a character of more than one byte, and the comparison
    // would then fail on a matching sentence.
    return text::left_chars(c.s.chart_state[kLastProfessionLine].str(), text::char_count(stem)) == stem;
}
bool mars_saturn_first(C c) {
    // Neptune in second rank fails both alternatives. The second needs no odd above even in Mars,
    // but asks for aff(Saturn) above 5.1 where the first is content with more than 1.
    return (odd(c, kMars) > even(c, kMars) && absK(c, kMars) > 1.5 && c.aff(kSaturn) > 1 &&
            !one_of(rank2(c), {kNeptune, kVenus, kSun})) ||
           (rank2(c) != kNeptune && c.aff(kSaturn) > 5.1 && odd(c, kSaturn) > 4 && odd(c, kMars) > 2 &&
            c.prof(kMars) > 1);
}
bool mars_saturn_second(C c) {
    // Kept apart from mars_saturn_first because G9c is the else of the first test alone. When the
    // first holds and this fails, the chart gets neither the G9b rows nor the 6 points of G9c.
    return c.alcocoden() != kPluto && c.ben(kJupiter) < 26 && c.birth_lord() != kVenus && mut(c) > 3.5;
}
bool saturn_farmer(C c) {
    // The police limit stands outside the bracket and applies to all four alternatives. A Saturn
    // significator has already shown odd above even in G9a, so for that chart the second
    // alternative holds and the police counter alone decides.
    return ((c.alcocoden() == kSaturn && c.aph(kSaturn) > 75 && absE(c, kSaturn) > 6) ||
            odd(c, kSaturn) > even(c, kSaturn) ||
            (c.prof(kSaturn) > 1.7 && S(c) == kMars && male(c) && absE(c, kSaturn) > 4) ||
            (odd(c, kSaturn) > 4 && even(c, kSaturn) < 7 && c.prof(kMars) > 2 && c.sup(kSaturn) > 3.6)) &&
           police(c) < 2;
}
bool mars_farmer(C c) {
    // The first half asks for strength, through any of three alternatives about Mars and Saturn.
    // The middle one uses the size of karm(Saturn), so a negative value counts.
    const bool first = (rank2(c) == kMercury && c.aph(kSaturn) > 49 && c.prof(kSaturn) > 1 && c.sup(kMars) > 6.5 &&
                        odd(c, kMars) > 4) ||
                       (odd(c, kMars) > even(c, kMars) && absK(c, kSaturn) > 2.5) ||
                       (c.prof(kSaturn) > 0.5 && c.ben(kSaturn) > 8 && E(c, kMars) > 3);
    const int bl = c.birth_lord();
    // The second half asks for Saturn in second or third rank, or for Mercury in one of them with
    // a sufficient prof(Saturn). Venus as birth lord shuts both Mercury routes but not the Saturn
    // ones.
    const bool second = rank2(c) == kSaturn || rank3(c) == kSaturn ||
                        (rank2(c) == kMercury && rank3(c) == kMoon && c.prof(kSaturn) > 0.7 && bl != kVenus) ||
                        (rank3(c) == kMercury && c.prof(kSaturn) > 0.5 && rank2(c) != kSun && rank2(c) != kVenus &&
                         bl != kVenus);
    return first && second;
}
bool in_lists(C c, int p, std::initializer_list<std::pair<int, int>> slots) {
    // Each pair is a house and a place in that house's list, so {6, 2} is the second place of
    // house VI. The search stops at the first match, and an empty set of pairs gives false.
    for (auto [house, k] : slots)
        if (list(c, house, k) == p) return true;
    return false;
}
bool saturn_pluto_work(C c) {
    const double t = c.sep(kSaturn, kPluto);
    const int x = almuten(c, 10);
    // The second place of house II is tested apart from the others because for Saturn it counts
    // only when Mercury is not the almuten of house X. Putting {2, 2} into the list would drop
    // that condition.
    const bool saturn = S(c) == kSaturn ||
                        in_lists(c, kSaturn, {{1, 1}, {1, 2}, {2, 1}, {2, 3}, {6, 1}, {6, 2}, {10, 1}}) ||
                        (list(c, 2, 2) == kSaturn && x != kMercury);
    const bool pluto = S(c) == kPluto || x == kPluto ||
                       in_lists(c, kPluto, {{2, 1}, {2, 2}, {2, 3}, {6, 1}, {6, 2}, {10, 1}});
    // Conjunction above 0 and under 8 degrees, or square from 86 to 95, and both planets linked to
    // the houses. The row sits inside G34, so it is asked only when Mercury and Pluto are in
    // aspect.
    return (within(t, 0, 8) || within(t, 86, 95)) && saturn && pluto;
}
bool mars_or_saturn_at_work(C c) {
    // Covers the first three places of houses II and VI for both planets, and one hit is enough.
    for (auto [house, k] : std::initializer_list<std::pair<int, int>>{{2, 1}, {2, 2}, {2, 3}, {6, 1}, {6, 2}, {6, 3}}) {
        const int p = list(c, house, k);
        if (p == kMars || p == kSaturn) return true;
    }
    // Pluto is accepted in two of the six places only, third in house II and second in house VI.
    return list(c, 2, 3) == kPluto || list(c, 6, 2) == kPluto;
}
void farm(Step c, double a, double g) {
    // What goes into A ends in the worker counter, while g goes to agriculture at once. So farm(c,
    // 9, 9) raises both occupations by 9, and farm(c, 0, g) raises agriculture alone. Swapping the
    // arguments would credit the wrong one.
    points(c) += a;
    c.counters().category_counters[category_counter_agriculture] += g;
}

// clang-format off
const ReadingTable kAgriculture{"agriculture_score", {
    {.on_entry = start_points, .rows = {
        {.id = "G1", .when = [](C c) { return label(c, 102) == formula_labels::kIPlusII_IncomeFromCraft; },
         .score = {kA, points, 1}},
        {.id = "G2", .when = rises_by_own_strength, .score = {kA, points, -3}},
        {.id = "G3", .when = [](C c) {
             // Takes 3 from both sums. It overlaps with G6b: Venus as significator, Neptune second
             // and the Moon third lose 3 in each row, so 6 in agriculture, if the spiritual
             // counter is below 1.
             return !one_of(S(c), {kMars, kSaturn, kMercury, kMoon}) && rank2(c) != kSaturn && rank3(c) != kSaturn; },
         .then = [](Step c) { farm(c, -3, -3); }},
        {.id = "G4", .when = [](C c) {
             return rank3(c) != kMars && c.prof(kSaturn) < 1.7 && S(c) != kSaturn && S(c) != kMars &&
                    rank2(c) != kMars &&
                    (rank2(c) != kMercury || c.prof(kSaturn) < 0.7 ||
                     (peregrine_marked(c, kMars) && absE(c, kMoon) > 6 && c.birth_lord() == kJupiter &&
                      lord_of_action(c) == kVenus)); },
         .score = {kA, points, -3}},
        {.id = "G5.Sun", .when = [](C c) { return S(c) == kSun; }, .score = {kA, points, -4}},
        {.id = "G5.Venus", .when = [](C c) { return S(c) == kVenus || S(c) == kJupiter; },
         .score = {kA, points, -2}},
        {.id = "G6", .when = [](C c) { return spiritual(c) < 1; }},
        {.id = "G6a", .inside = "G6", .when = [](C c) {
             // G6 asks for a spiritual counter below 1 and G7 for one above 0, so they are not
             // opposites: at 0.5 these rows are read and the 2 points of G7 are lost as well.
             return (rank2(c) == kSaturn || rank2(c) == kMars) &&
                    ((c.sup(kNeptune) < 12 && c.aph(kNeptune) < 88 && police(c) < 2) ||
                     (odd(c, kMars) > even(c, kMars) && c.heat(kSaturn) > 0 && c.aph(kNeptune) > 111) ||
                     (c.ben(kSaturn) > 3 && c.aph(kNeptune) < 99 && c.aph(kUranus) < 99)); },
         .then = [](Step c) { farm(c, 2, 1); }},
        {.id = "G6b", .inside = "G6", .when = [](C c) {
             // Cannot hold together with G6a, which wants Saturn or Mars in second rank. The Moon
             // is not among the exempt significators, though G3 does exempt it.
             return one_of(rank2(c), {kNeptune, kUranus, kVenus, kSun, kJupiter}) &&
                    !one_of(S(c), {kMercury, kMars, kSaturn}) && rank3(c) != kMars; },
         .then = [](Step c) { farm(c, -3, -3); }},
        {.id = "G6c", .inside = "G6", .when = [](C c) { return rank3(c) == kJupiter || rank3(c) == kNeptune; },
         .score = {kA, points, -1}},
        {.id = "G6d", .inside = "G6", .when = [](C c) {
             return rank3(c) == kUranus && c.aph(kUranus) > 60 && list(c, 1, 1) != kMercury && c.aph(kSaturn) < 50; },
         .score = {kA, points, -2}},
        {.id = "G6e", .inside = "G6", .when = [](C c) { return rank3(c) == kMoon; }, .score = {kA, points, 0.5}},
        {.id = "G6f", .inside = "G6", .when = [](C c) {
             return rank3(c) == kMars && c.birth_lord() != kJupiter && odd(c, kMars) > even(c, kMars) &&
                    c.aph(kUranus) < 95; },
         .score = {kA, points, 1}},
        {.id = "G6g", .inside = "G6", .when = [](C c) { return rank3(c) == kVenus; }, .score = {kA, points, -0.5}},
        {.id = "G6h", .inside = "G6", .when = [](C c) { return rank3(c) == kSaturn && male(c); },
         .score = {kA, points, 1}},
        {.id = "G7", .when = [](C c) { return spiritual(c) > 0; }, .score = {kA, points, -2}},
        {.id = "G8.male", .when = [](C c) {
             // prof(Saturn) and a positive heat are needed before the nested row can add its own
             // 0.5, so the two give at most 1.
             return male(c) && honour(c) < 7 && c.prof(kSaturn) > 1.5 && c.heat(kSaturn) > 0; },
         .score = {kA, points, 0.5}},
        {.id = "G8.male.1", .inside = "G8.male", .when = [](C c) {
             return (honour(c) <= 5 && odd(c, kMars) > even(c, kMars)) || c.prof(kMars) > 4; },
         .score = {kA, points, 0.5}},
        {.id = "G8.other", .when = [](C c) { return !male(c) && c.prof(kMars) < 1; }, .score = {kA, points, -1}},
        {.id = "G9", .when = [](C c) {
             // Men pass freely. Women need ben(Mars) above 13 and one of three signs of strength,
             // or none of the G9 rows is read for them.
             return male(c) || (female(c) && c.ben(kMars) > 13 &&
                                (E(c, kSaturn) > 7 || odd(c, kMars) > even(c, kMars) || c.aph(kMars) > 64)); }},
        {.id = "G9a", .inside = "G9", .when = [](C c) {
             // Saturn has to bring odd above even and a spiritual counter below 1; Mars enters
             // without a test here and is sifted by the rows below.
             return (S(c) == kSaturn && spiritual(c) < 1 && odd(c, kSaturn) > even(c, kSaturn)) || S(c) == kMars; }},
        {.id = "G9b.first", .inside = "G9a", .when = mars_saturn_first},
        {.id = "G9b", .inside = "G9b.first", .when = mars_saturn_second},
        {.id = "G9b.1", .inside = "G9b", .when = saturn_farmer, .then = [](Step c) { farm(c, 9, 9); }},
        {.id = "G9b.2", .inside = "G9b", .when = [](C c) {
             // Works against G9b.1 when both hold: a man's +9 and -9 cancel in A and in
             // agriculture, while other charts keep 9 - 5 = 4 in each.
             return c.birth_lord() == kNeptune && c.alcocoden() == kNeptune; }},
        {.id = "G9b.2.male", .inside = "G9b.2", .when = male, .then = [](Step c) { farm(c, -9, -9); }},
        {.id = "G9b.2.other", .inside = "G9b.2", .else_of = "G9b.2.male", .then = [](Step c) { farm(c, -5, -5); }},
        {.id = "G9c", .inside = "G9a", .else_of = "G9b.first", .when = [](C c) {
             // Reached when mars_saturn_first fails. The 6 points go to A only, so they raise the
             // worker counter and leave agriculture unchanged.
             return spiritual(c) < 1 && honour(c) < 5 && c.birth_lord() != kSun && c.alcocoden() != kJupiter &&
                    odd(c, kSaturn) > even(c, kSaturn); },
         .score = {kA, points, 6}},
        {.id = "G9d", .inside = "G9", .when = [](C c) { return S(c) == kMars && male(c) && spiritual(c) < 1; }},
        {.id = "G9d.1", .inside = "G9d", .when = mars_farmer, .score = {kG, farming, 3}},
        {.id = "G9d.1.1", .inside = "G9d.1", .when = [](C c) {
             // The parent row gives 3 to agriculture directly; these 4 go to A and so to the
             // worker counter. Together they split one finding over two occupations.
             return c.heat(kSaturn) > 0 && (c.ben(kMars) > 2.5 || absE(c, kMars) > 3); },
         .score = {kA, points, 4}},
        {.id = "G9d.2", .inside = "G9d", .when = [](C c) {
             // Does not depend on mars_farmer. Saturn in second rank with ben(Mars) above 15 is
             // enough, and otherwise sup and karm of Mars must both pass.
             return rank2(c) == kSaturn && ((c.sup(kMars) > 5 && absK(c, kMars) > 7) || c.ben(kMars) > 15); },
         .score = {kA, points, 2}},
        {.id = "G9e", .inside = "G9", .when = [](C c) { return S(c) == kMercury && c.birth_lord() != kVenus; },
         .score = {kA, points, 0.5}},
        {.id = "G9e.1", .inside = "G9e", .when = [](C c) { return male(c) && odd(c, kMercury) > even(c, kMercury); },
         .score = {kA, points, 0.5}},
        {.id = "G10", .when = [](C c) { return S(c) == kMoon && earth(c) > 1; }, .score = {kA, points, 0.5}},
        {.id = "G10.1", .inside = "G10", .when = [](C c) { return mut(c) - card(c) > 2; }, .score = {kG, farming, 0.5}},
        {.id = "G11", .when = [](C c) { return rank2(c) == kMoon; }, .score = {kG, farming, 1}},
        {.id = "G11.1", .inside = "G11", .when = female, .score = {kA, points, 0.5}},
        {.id = "G12", .when = [](C c) { return rank2(c) == kUranus; }, .score = {kA, points, -2}},
        {.id = "G13", .when = [](C c) {
             const int r2 = rank2(c);
             // Uranus in second rank has already cost 2 in G12, so with Mercury as significator it
             // comes to 3. Venus counts against the chart only with even above odd.
             return S(c) == kMercury && (r2 == kSun || (r2 == kVenus && even(c, kVenus) > odd(c, kVenus)) ||
                                         r2 == kJupiter || r2 == kUranus || r2 == kNeptune); },
         .score = {kA, points, -1}},
        {.id = "G14", .when = [](C c) {
             return male(c) && rank2(c) == kMercury &&
                    (c.mal(kSaturn) > 15 || odd(c, kMercury) > even(c, kMercury)); },
         .then = [](Step c) { points(c) += c.prof(kSaturn); }},
        // G15: a choice by the lord of action.
        {.id = "G15.Venus", .when = [](C c) { return lord_of_action(c) == kVenus && even(c, kVenus) > 6; },
         .then = [](Step c) { farm(c, -1, -1); }},
        {.id = "G15.Mars", .when = [](C c) {
             // The larger share comes from Saturn: prof(Saturn) 3 and prof(Mars) 1.4 give 1 + 0.2
             // = 1.2. The next row takes the charts where Mars is also the significator, so the
             // two never add up.
             return lord_of_action(c) == kMars && S(c) != kMars && odd(c, kSaturn) > even(c, kSaturn); },
         .then = [](Step c) { points(c) += c.prof(kSaturn) / 3 + c.prof(kMars) / 7; }},
        {.id = "G15.Mars.own", .when = [](C c) {
             return lord_of_action(c) == kMars && S(c) == kMars && c.aph(kNeptune) < 111 && c.aph(kUranus) < 99 &&
                    c.karm(kNeptune) < 7; },
         .then = [](Step c) { points(c) += c.prof(kMars) / 7; }},
        {.id = "G16", .when = [](C c) {
             // Nearly any man's chart gets this; only Venus as lord of action or aph(Neptune) of
             // 111 and more stops it. It comes on top of the shares of prof(Mars) given in G15.
             return male(c) && lord_of_action(c) != kVenus && c.aph(kNeptune) < 111; },
         .then = [](Step c) { points(c) += c.prof(kMars) / 2 + c.prof(kMercury) / 4; }},
        {.id = "G17", .when = [](C c) {
             return element_code(c) == 4 &&
                    (honour(c) < 4 || (mut(c) > 6.5 && honour(c) < 7 && c.aff(kSaturn) > 4.3)); },
         .then = [](Step c) { points(c) += earth(c) / 4; }},
        {.id = "G18", .when = [](C c) { return male(c) || (female(c) && c.sup(kSaturn) > 5.9); },
         .then = [](Step c) {
             // The first of two shares of mut. With cross code 3, mut 5 and earth 4 the three
             // steps give 1 + 0.5 + 1 = 2.5; with another code the same chart gets 1.5.
             if (cross_code(c) == 3) points(c) += mut(c) / 5;
             points(c) += earth(c) / 8;
             // Strictly above 4, so at exactly 4 this share is missing and only the cross code can
             // bring mut in.
             if (mut(c) > 4) points(c) += mut(c) / 5; }},
        {.id = "G19", .when = [](C c) { return cross_code(c) == 1 && mut(c) < 4.5; }, .score = {kA, points, -1}},
        {.id = "G20", .when = [](C c) { return cross_code(c) == 2; }, .score = {kA, points, -0.5}},
        {.id = "G20.1", .inside = "G20", .when = [](C c) { return c.n().cross_fixed_weight > 7; },
         .score = {kA, points, -0.5}},
        {.id = "G21", .when = [](C c) { return cross_code(c) == 3; }, .score = {kA, points, 1}},
        {.id = "G22", .when = [](C c) { return honour(c) < 2; }, .score = {kA, points, 0.5}},
        {.id = "G23", .when = [](C c) { return honour(c) <= 6 && mut(c) - card(c) > 2 && absE(c, kMars) > 1; },
         .then = [](Step c) { farm(c, 0.4, absE(c, kMoon) / 7 + absE(c, kSaturn) / 7); }},
        {.id = "G24", .when = [](C c) {
             // Any one of three reasons opens the row, and the gain is then measured on the Moon:
             // aph 90 and ess -6 give 1 + 0.5 = 1.5.
             return honour(c) < 3.5 || (E(c, kSaturn) > 7 && absE(c, kMars) > 1) || c.sup(kSaturn) > 14; },
         .then = [](Step c) { points(c) += c.aph(kMoon) / 90 + absE(c, kMoon) / 12; }},
        {.id = "G25", .then = [](Step c) { points(c) += c.sup(kSaturn) / 9; }},
        {.id = "G26", .when = [](C c) { return mut(c) > card(c); }, .score = {kA, points, 0.5}},
        {.id = "G27", .when = [](C c) { return absE(c, kMars) > 1; },
         .then = [](Step c) { farm(c, 0, c.sup(kSaturn) / 9); }},
        {.id = "G27.1", .inside = "G27", .when = [](C c) { return card(c) < mut(c); },
         .then = [](Step c) { farm(c, c.aff(kSaturn) / 9, c.aff(kSaturn) / 7); }},
        {.id = "G28", .when = [](C c) {
             const int bl = c.birth_lord();
             // The brackets at the end treat the birth lords differently: Mercury is refused by
             // the two Mars alternatives but may pass by the Saturn one, while Jupiter is the
             // reverse. Venus is refused before they are reached.
             return male(c) && c.alcocoden() != kMercury && c.sup(kNeptune) < 12 && c.aph(kNeptune) < 88 &&
                    bl != kVenus &&
                    ((odd(c, kMars) > even(c, kMars) && bl != kMercury) || (odd(c, kMars) > 5 && bl != kMercury) ||
                     (bl != kJupiter && c.ben(kSaturn) > 6 && absE(c, kSaturn) > 4.5)); },
         .then = [](Step c) { points(c) += c.sup(kMars) / 9 + c.aph(kMars) / 50; }},
        {.id = "G29", .when = [](C c) { return card(c) < mut(c); },
         .then = [](Step c) { points(c) += c.aff(kMars) / 9; }},
        {.id = "G29.1", .inside = "G29", .when = [](C c) { return absE(c, kMars) > 1; },
         .then = [](Step c) { farm(c, 0, earth(c) / 4 + c.aff(kMars) / 9 + mut(c) / 4); }},
        {.id = "G30", .when = [](C c) { return within(c.sep(kMars, kSaturn), 0, 8); }, .score = {kA, points, 1}},
        {.id = "G31", .when = [](C c) {
             const double v = c.sep(kMars, kPluto);
             // Beside the aspect, which is a conjunction above 0 and under 8 degrees or a sextile,
             // Pluto needs odd above even and Saturn a positive heat. The square, trine and
             // opposition are not looked for.
             return (within(v, 0, 8) || within(v, 55, 64)) && odd(c, kPluto) > even(c, kPluto) &&
                    c.heat(kSaturn) > 0; },
         .score = {kA, points, 1}},
        {.id = "G32", .when = [](C c) {
             const double v = c.sep(kMercury, kMars);
             // Conjunction, trine and square count, the sextile and opposition do not. The point
             // goes to A; the nested row gives one to agriculture when Mars is above 1 in size.
             return within(v, 0, 7) || within(v, 113, 127) || within(v, 83, 97); },
         .score = {kA, points, 1}},
        {.id = "G32.1", .inside = "G32", .when = [](C c) { return absE(c, kMars) > 1; }, .score = {kG, farming, 1}},
        {.id = "G33", .when = [](C c) {
             const double v = c.sep(kMercury, kSaturn);
             // The aspect alone is not enough: one of the two planets must have odd above even,
             // and aph(Neptune) must be above 111, a level at which other rows such as G16 close.
             return (within(v, 0, 7) || within(v, 83, 97)) &&
                    (odd(c, kSaturn) > even(c, kSaturn) || odd(c, kMercury) > even(c, kMercury)) &&
                    c.aph(kNeptune) > 111; },
         .then = [](Step c) { farm(c, 1, 1); }},
        {.id = "G34", .when = [](C c) {
             const double v = c.sep(kMercury, kPluto);
             // No points by itself; it opens G34a and G34b, which are independent of each other.
             // The conjunction is narrow here, under 3 degrees, and the square is absent.
             return within(v, 0, 3) || v > 175 || within(v, 114, 126) || within(v, 55, 64); }},
        {.id = "G34a", .inside = "G34", .when = [](C c) {
             // Mercury's balance is enough, or else Saturn's together with mal above 9. If mal is
             // above 15 the nested row makes it 1 instead of 0.5.
             return odd(c, kMercury) > even(c, kMercury) || (c.mal(kSaturn) > 9 && odd(c, kSaturn) > even(c, kSaturn)); },
         .score = {kA, points, 0.5}},
        {.id = "G34a.1", .inside = "G34a", .when = [](C c) { return c.mal(kSaturn) > 15; },
         .score = {kA, points, 0.5}},
        {.id = "G34b", .inside = "G34", .when = saturn_pluto_work, .score = {kA, points, 1}},
        {.id = "G34b.1", .inside = "G34b", .when = [](C c) { return asp(c, kSaturn, kPluto) == 1; },
         .score = {kA, points, 1}},
        {.id = "G35", .when = [](C c) {
             // A Saturn significator is left out, so it gets no extra half point for also being
             // the almuten of house X.
             return male(c) && S(c) != kSaturn && almuten(c, 10) == kSaturn && mut(c) > 3.8; },
         .score = {kA, points, 0.5}},
        {.id = "G36", .when = [](C c) { return almuten(c, 10) == kSun; }, .score = {kA, points, -0.5}},
        {.id = "G37", .when = [](C c) { return almuten(c, 10) == kMercury && odd(c, kMercury) > even(c, kMercury); },
         .score = {kA, points, 0.3}},
        {.id = "G38", .when = [](C c) {
             // Mars as almuten of house X works in any chart; Saturn as almuten of house VI only
             // in a man's with honour below 4. The nested row can add 1 more for places in houses
             // II and VI.
             return (almuten(c, 10) == kMars && odd(c, kMars) > even(c, kMars)) ||
                    (male(c) && almuten(c, 6) == kSaturn && honour(c) < 4 && odd(c, kSaturn) > even(c, kSaturn)); },
         .score = {kA, points, 1}},
        {.id = "G38.1", .inside = "G38", .when = mars_or_saturn_at_work, .score = {kA, points, 1}},
        {.id = "G39", .when = [](C c) {
             const int alc = c.alcocoden();
             // Mars counts outright. The Moon needs odd above even and does not count in a woman's
             // chart, and Saturn is refused when Jupiter is the birth lord.
             return alc == kMars || (alc == kMoon && !female(c) && odd(c, kMoon) > even(c, kMoon)) ||
                    (alc == kSaturn && c.birth_lord() != kJupiter); },
         .score = {kA, points, 1}},
        {.id = "G40", .when = [](C c) {
             const int alc = c.alcocoden();
             // The last comparison works on the planet number, so it depends on the order of the
             // constants. G42 is a separate row, and any deduction made here comes on top of its
             // own.
             return alc == kSun || alc == kUranus || alc == kJupiter || alc > 8; },
         .score = {kA, points, -1}},
        {.id = "G41", .when = [](C c) { return c.alcocoden() == kMercury && odd(c, kMercury) > even(c, kMercury); }},
        {.id = "G41.1", .inside = "G41", .when = [](C c) { return contacts(c, 310) < 3 || contacts(c, 309) < 3; },
         .score = {kA, points, 1}},
        {.id = "G41.2", .inside = "G41", .when = [](C c) {
             // Can hold together with the row before: with few contacts under 310 and 3 under 309,
             // that one gives 1 and this one takes 1 if Mercury is above 5 in size, so nothing
             // remains.
             return contacts(c, 309) > 2.5 && absE(c, kMercury) > 5; },
         .score = {kA, points, -1}},
        {.id = "G42", .when = [](C c) { return c.alcocoden() == kNeptune; }, .then = [](Step c) { farm(c, -2, -2); }},
        {.id = "G43", .when = [](C c) { return one_of(c.birth_lord(), {kSun, kVenus, kNeptune, kJupiter}); },
         .score = {kA, points, -1}},
        {.id = "G44", .when = [](C c) { return c.birth_lord() == kMercury && even(c, kMercury) > odd(c, kMercury); },
         .then = [](Step c) { farm(c, -0.6, -1); }},
    }},
}};
// clang-format on

// --- Worker ---------------------------------------------------------------------------

// The agriculture points arrive in A and go, with this block's, to the workers.
void close_worker(Step c) {
    double& n = c.counters().category_counters[category_counter_worker];
    // With 7.5 left by agriculture and these rows, and 2 already in the counter, the result is
    // 9.5. There is no on_entry to clear A, since that would throw the agriculture points away; H
    // is not read.
    n = A(c) + n;
}

// clang-format off
const ReadingTable kWorker{"worker_score", {
    {.on_exit = close_worker, .rows = {
        {.id = "W1", .when = [](C c) {
             // A woman's chart needs prof above 2 for Mars and above 0.9 for Saturn before the
             // Moon as birth lord counts; a man's does not.
             return (male(c) || (female(c) && c.prof(kMars) > 2 && c.prof(kSaturn) > 0.9)) &&
                    c.birth_lord() == kMoon; },
         .score = {kA, points, 1}},
        {.id = "W2", .when = [](C c) {
             // Chooses the divisor, 7 here and 9 in the else row, so 14 in house 6 gives 2. The
             // else row is reached only when that score is 2 or less in size, so it never adds
             // more than 2 / 9, about 0.22.
             return std::abs(hlord(c, 6)) > 2 || (std::abs(hlord(c, 5)) <= 3 && c.aph(kNeptune) < 88); },
         .then = [](Step c) { points(c) += std::abs(hlord(c, 6)) / 7; }},
        {.id = "W2.else", .else_of = "W2", .then = [](Step c) { points(c) += std::abs(hlord(c, 6)) / 9; }},
        {.id = "W3", .when = [](C c) {
             const double sat = c.n().sidereal_sign_saturn;
             // Three ways in: Saturn in the sign of house VI or X, a man's chart with further
             // limits, or prof and mal of Saturn alone. All lead to the same gain, ben(Saturn)
             // over 12, so 6 brings 0.5.
             return sat == c.house_sign(6) || sat == c.house_sign(10) ||
                    (male(c) && c.prof(kSaturn) > 0.4 && c.aph(kSaturn) > 50 && c.alcocoden() != kMercury) ||
                    (c.prof(kSaturn) > 0.6 && c.mal(kSaturn) > 10); },
         .then = [](Step c) { points(c) += c.ben(kSaturn) / 12; }},
        {.id = "W4", .when = [](C c) {
             // Holds only when none of the three planets is marked as aspecting the Midheaven. One
             // mark turns the chart to the else row, which still needs earth above 2.8, so between
             // the two a chart can also get nothing.
             return mc_aspect(c, kSaturn) < 1 && mc_aspect(c, kMars) < 1 && mc_aspect(c, almuten(c, 2)) < 1; },
         .score = {kA, points, -0.4}},
        {.id = "W4.else", .else_of = "W4", .when = [](C c) { return earth(c) > 2.8; }, .score = {kA, points, 0.5}},
        {.id = "W5", .when = [](C c) { return counter(c, category_counter_creative) > 1; },
         .score = {kA, points, -1}},
        {.id = "W6", .when = [](C c) { return c.combust(kSaturn).empty() && c.heat(kSaturn) > 0; }},
        {.id = "W6.1", .inside = "W6", .when = [](C c) { return earth(c) > 1.3 && c.alcocoden() != kMercury; },
         .score = {kA, points, 0.5}},
        {.id = "W6.else", .else_of = "W6", .score = {kA, points, -0.9}},
        {.id = "W7", .when = [](C c) {
             // A peregrine Mars closes the row, and with it the nested point for Saturn. After
             // that a modest ben(Mars), above 3, is enough if earth is above 1; without earth ben
             // must be above 9, which passes the last test as well.
             return !peregrine_marked(c, kMars) && (earth(c) > 1 || c.ben(kMars) > 9) &&
                    (c.ben(kMars) > 3 ||
                     (c.alcocoden() != kMercury && absE(c, kSaturn) > 4 && absK(c, kMars) > 5)); },
         .score = {kA, points, 1}},
        {.id = "W7.1", .inside = "W7", .when = [](C c) { return !peregrine_marked(c, kSaturn); },
         .score = {kA, points, 1}},
    }},
}};
// clang-format on

}  // namespace

// Can be run on its own, since its table clears both sums first; they still hold the pharmacy
// values afterwards.
void pharmacy_score(Session& s) { read(kPharmacy, s); }
void business_score(Session& s) { read(kBusiness, s); }
// Expects business_score to have run: the fifth of the business counter and the limits in T1 and
// T13b.1 use its result.
void trade_score(Session& s) { read(kTrade, s); }
void sales_score(Session& s) { read(kSales, s); }
// Leaves its sum in A for worker_score. A block run in between that clears A would lose these
// points, while those already written to the agriculture counter would stay.
void agriculture_score(Session& s) { read(kAgriculture, s); }
// Adds whatever A holds on entry, so it belongs directly after agriculture_score. Run after
// pharmacy_score, for example, it would credit pharmacy points to the workers.
void worker_score(Session& s) { read(kWorker, s); }
// Meant for one run per chart: except for trade, which is replaced, the counters are added to, so
// a second run on the same session would add their points again and feed the larger business
// figure into trade.
void profession_score_blocks(Session& s) {
    pharmacy_score(s);
    // Has to come before trade_score, as it closes with half of the old trade counter and trade
    // then builds on the new business one. Swapping the two would change both results.
    business_score(s);
    trade_score(s);
    // Comes after both business and trade because its closing step takes a share of each.
    sales_score(s);
    agriculture_score(s);
    worker_score(s);
}
