/*
 * Finds triples of chart bodies whose three mutual separations each pass as a harmonic, and lets a
 * rule table choose the texts for each such triple. The bodies and harmonics are written into the
 * Session before the table runs, because the text functions take nothing but the Session and read
 * the triple from there. Once-only flags in the same state link the triples: a text run for an
 * earlier triple can close its row for the later ones. When the triples are done, a few readings
 * follow that look at single bodies instead of triangles.
 */
#include "natal/configurations/configuration_search.h"

#include <cmath>

#include "astro/house_of_longitude.h"
#include "chart/arcs.h"
#include "common/numbers.h"
#include "core/session.h"
#include "report/report_channels.h"
#include "natal/configurations/configuration_texts.h"
#include "natal/configurations/configuration_vocabulary.h"
#include "report/rule_runner.h"

namespace {

// A triangle closes the circle when its three bodies do not lie within one half
// of it: the sum of the sides is then 360, up to the last binary digits of the
// additions.
bool closes_circle(double sum) { return std::fabs(sum - 360) <= 1e-9; }

// Each sign is tried as the start, so runs that pass from Pisces to Aries count too. The
// comparison is strict: with a bound of 1, a window weighing exactly 1 does not qualify.
bool some_window_below(const Session& s, int n, double bound) {
    for (int start = 1; start <= 12; ++start)
        if (sign_window_weight(s, start, n) < bound) return true;
    return false;
}

// Two opposite blocks of four signs each weigh more than 7 (more than 8 for the
// blocks from Aries and from Libra).
bool opposite_heavy_blocks(const Session& s) {
    // Six starts cover every pair, because start + 6 is the opposite block: start 3 compares signs
    // 3 to 6 with signs 9 to 12.
    for (int start = 1; start <= 6; ++start) {
        const double bound = start == 1 ? 8 : 7;
        if (sign_window_weight(s, start, 4) > bound && sign_window_weight(s, start + 6, 4) > bound) return true;
    }
    return false;
}

// The triangle under test as the configuration rules see it: its bodies and
// harmonic numbers (through ConfigReading), its sides and their sum.
struct Triangle : ConfigReading {
    double s1 = 0, s2 = 0, s3 = 0;
    double sum = 0;  // (s1 + s2) + s3
    // The planet that the search's house lookups place: none, they are plain.
    int planet_under_test = 0;
};

// Both ends are excluded, so a sum of exactly 115 fails between(115, sum, 125).
bool between(double lo, double x, double hi) { return lo < x && x < hi; }

// clang-format off
const rules::Table<Triangle> kConfigurationRules{"configuration_search", {{.rows = {
    {.id = "1",
     .when = [](const Triangle& t) {
         // Sides such as 118, 121 and 121 qualify: each is within 4 degrees of 120 and they add to
         // 360.
         return closes_circle(t.sum) && !is_set(t.n().config_text_done_calm_life) && t.harmonics_are(3, 3, 3);
     },
     .then = [](Triangle& t) { config_text_calm_life(t.s); }},
    {.id = "2",
     .when = [](const Triangle& t) {
         // The closing test separates triangles with equal harmonics: 92 + 91 + 177 = 360 passes,
         // while 88 + 89 + 177 = 354 has the same harmonics 4, 4 and 2 but fits in one half of the
         // circle. The third side needs no test, since 90 + 180 leaves 90 and 90 + 90 leaves 180.
         return closes_circle(t.sum) && !is_set(t.n().config_text_done_fate_blows) &&
                ((t.H1() == 4 && t.H2() == 2) || (t.H1() == 2 && t.H2() == 4) || (t.H1() == 4 && t.H2() == 4));
     },
     .then = [](Triangle& t) { config_text_fate_blows(t.s); }},
    {.id = "3",
     .when = [](const Triangle& t) {
         // Sides near 90, 45 and 45 add to about 180, so a closing test has no place here.
         return !is_set(t.n().config_text_done_repeating_lessons) &&
                (t.harmonics_are(4, 8, 8) || t.harmonics_are(8, 4, 8) || t.harmonics_are(8, 8, 4));
     },
     .then = [](Triangle& t) { config_text_repeating_lessons(t.s); }},
    {.id = "4",
     .when = [](const Triangle& t) {
         // This row writes its sentence itself and so must raise its own flag in then. The other
         // flag ties it to rule 3: once the repeating-lessons reading has run, this sentence is
         // withheld.
         return !is_set(t.n().config_text_done_repeating_lessons) &&
                !is_set(t.n().config_text_done_wasted_chances) && t.n().cross_fixed_weight < 2 &&
                t.aph(kMoon) + t.aph(kMercury) > t.aph(kJupiter) + t.aph(kSaturn);
     },
     .to = report_append_doc_10,
     .text = "В худшем случае бросает из стороны в сторону, растрата впустую возможностей.",
     .then = [](Triangle& t) { set_flag(t.n().config_text_done_wasted_chances); }},
    {.id = "5",
     .when = [](const Triangle& t) {
         // This test and the next two look only at sign weights, not at the triangle, so a chart
         // that passes once would pass again on the next triangle. The flag stops that.
         return some_window_below(t.s, 3, 1.1) && !is_set(t.n().config_text_done_invulnerable);
     },
     .then = [](Triangle& t) { config_text_invulnerable(t.s); }},
    {.id = "6",
     .when = [](const Triangle& t) {
         return some_window_below(t.s, 6, 1) && !is_set(t.n().config_text_done_aggression);
     },
     .then = [](Triangle& t) { config_text_aggression(t.s); }},
    {.id = "7",
     .when = [](const Triangle& t) {
         return some_window_below(t.s, 8, 1) && !is_set(t.n().config_text_done_persistent_work);
     },
     .then = [](Triangle& t) { config_text_persistent_work(t.s); }},
    {.id = "8",
     .when = [](const Triangle& t) {
         // Sides near 30, 30 and 60 add to about 120. No flag is tested here because the artistic
         // reading refuses a second entry itself.
         return between(115, t.sum, 125) &&
                (t.harmonics_are(12, 6, 12) || t.harmonics_are(6, 12, 12) || t.harmonics_are(12, 12, 6));
     },
     .then = [](Triangle& t) { config_text_artistic(t.s); }},
    {.id = "9",
     .when = [](const Triangle& t) {
         // Sides near 60, 60 and 120 add to about 240. The last form tests two sides only, as 120
         // and 60 leave about 60 for the third.
         return between(235, t.sum, 245) &&
                (t.harmonics_are(6, 6, 3) || t.harmonics_are(6, 3, 6) || (t.H1() == 3 && t.H2() == 6)) &&
                !is_set(t.n().config_text_done_light_support);
     },
     .then = [](Triangle& t) { config_text_light_support(t.s); }},
    {.id = "10",
     .when = [](const Triangle& t) { return !is_set(t.n().config_text_done_scattered); },
     .then = [](Triangle& t) { config_text_scattered(t.s); }},
    {.id = "11",
     .when = [](const Triangle& t) { return !is_set(t.n().config_text_done_total_changes); },
     .then = [](Triangle& t) { config_text_total_changes(t.s); }},
    // Patterns that no chart shows: no side passes with 18, sides of 19 to 21
    // degrees fail, no qualifying triangle sums to 155..164, the planet under test
    // is 0 while the search runs, and the total weight of 13 leaves no two opposite
    // blocks above 7.
    {.id = "discreteness",
     .when = [](const Triangle& t) {
         return between(140, t.sum, 150) && !is_set(t.n().config_text_done_discreteness) &&
                (t.harmonics_are(9, 18, 18) || t.harmonics_are(18, 18, 9) ||
                 (t.H2() == 9 && between(19, t.s1, 21) && between(19, t.s3, 21)));
     },
     .then = [](Triangle& t) { config_text_discreteness(t.s); }},
    {.id = "no choice",
     .when = [](const Triangle& t) {
         return between(155, t.sum, 164) &&
                ((t.H1() == 9 && t.H2() == 9 && t.s3 > 79) || (t.H1() == 9 && t.H3() == 9 && t.s2 > 79) ||
                 (between(79, t.s1, 81) && t.H2() == 9)) &&
                t.in_triangle(kVenus) && t.s.person_sex == kMale && t.sup(kVenus) < 3;
     },
     .to = report_append_doc_7,
     .text = "Вы ужасно боитесь женщин и попадаете с ними в какие-нибудь истории. Все жены ополчаются против Вас."},
    {.id = "no choice text", .inside = "no choice",
     .when = [](const Triangle& t) { return !is_set(t.n().config_text_done_no_choice); },
     .then = [](Triangle& t) { config_text_no_choice(t.s); }},
    {.id = "no crashes",
     .when = [](const Triangle& t) {
         return t.planet_under_test == kNorthNode && !is_set(t.n().config_text_done_no_crashes);
     },
     .then = [](Triangle& t) { config_text_no_crashes(t.s); }},
    {.id = "extremes",
     .when = [](const Triangle& t) { return opposite_heavy_blocks(t.s); },
     .then = [](Triangle& t) { config_text_extremes(t.s); }},
}}}};
// clang-format on

void after_search(Session& s) {
    const NatalStatusState& n = s.natal;
    // Both counts must be low: 2 major and 2 minor aspects qualify, but 2.5 major or 3 minor do
    // not.
    auto weakly_aspected = [&](int p) { return n.major_aspect_count[p] < 2.5 && n.minor_aspect_count[p] < 3; };
    if (weakly_aspected(kSun)) config_text_dominant_person(s);
    if (weakly_aspected(kMercury)) config_text_intellect(s);
    if (weakly_aspected(kPluto)) config_text_higher_mind(s);

    // A body in no house (the equal cusps of an untimed chart) is not below the
    // horizon.
    auto below_horizon = [&](int body) {
        const int house = house_of_longitude(s.natal_cusps, s.natal_positions[body]);
        return house >= 1 && house < 7;
    };
    if (below_horizon(kSun) && below_horizon(kMoon)) config_text_heredity(s);

    using Reading = void (*)(Session&);
    // Indexed by body number, so the order of the entries matters. Entry 0 is a null filler that
    // the loop below, starting at 1, does not call.
    static constexpr Reading kByLord[] = {
        // clang-format off
        nullptr,                     config_text_bright_events, config_text_kaleidoscope, config_text_popularity,
        config_text_comfort,         config_text_struggle,      config_text_social_career, config_text_isolation,
        config_text_adventures,      config_text_illusions,     config_text_leader,
        // clang-format on
    };
    // Compared with each number instead of being used as an index, so a value other than 1 to 10
    // runs no reading.
    const double lord = n.birth_lord_planet.num();
    for (int p = 1; p <= 10; ++p)
        if (lord == p) kByLord[p](s);
}

}  // namespace

int configuration_side_harmonic(double a, double b, int place) {
    const double d = short_separation(a, b);
    // This also keeps two bodies at the same longitude, d = 0, from reaching the division below.
    if (d < 19) return 0;
    // This must precede the rounding: 100 would round to n = 4 and fail, being 10 degrees from 90
    // where only 3 are allowed. A result of 9 can thus mean a side near 40 or one near 100.
    if (place != 2 && d > 99 && d < 101) return 9;
    const int n = static_cast<int>(num::round_half_even(360 / d));
    if (n == 7 || n == 11 || n > 12) return 0;
    // The allowance shrinks as n grows: 6 degrees for n = 2, 4 for n = 3 and 1 for n = 12.
    if (std::fabs(d - 360.0 / n) > 12.0 / n) return 0;
    return n;
}

double sign_window_weight(const Session& s, int start, int n) {
    double weight = 0;
    // Start 11 with n = 4 reads signs 11, 12, 1 and 2. The start must be at least 1, since 0 would
    // read element 0.
    for (int k = 0; k < n; ++k) weight += s.natal.stellium_weight_by_sign[(start - 1 + k) % 12 + 1];
    return weight;
}

void configuration_search(Session& s) {
    const PointArray& L = s.natal_positions;
    ConfigurationState& c = s.natal;
    for (int i = 1; i <= 14; ++i)
        for (int j = i + 1; j <= 15; ++j)
            for (int k = j + 1; k <= 16; ++k) {
                const int h1 = configuration_side_harmonic(L[i], L[j], 1);
                if (!h1) continue;
                const int h2 = configuration_side_harmonic(L[j], L[k], 2);
                if (!h2) continue;
                const int h3 = configuration_side_harmonic(L[k], L[i], 3);
                if (!h3) continue;
                // This must come before the rules run, since the texts find the triangle through
                // the Session. Triples with a failed side never get here, so the stored one is
                // always the last that qualified.
                c.set_triangle(i, j, k, h1, h2, h3);
                // The inner braces initialise the nested bases down to the Session reference. The
                // sides and sum start at 0 and must be filled before the rules read them.
                Triangle t{{{s}}};
                t.s1 = short_separation(L[i], L[j]);
                t.s2 = short_separation(L[j], L[k]);
                t.s3 = short_separation(L[k], L[i]);
                t.sum = (t.s1 + t.s2) + t.s3;
                rules::run(kConfigurationRules, s, t);
            }
    // Runs once, even when no triple qualified.
    after_search(s);
}
