// The rows of the configuration texts, each held on both sides of every condition
// that chooses its reader: the bodies of the triangle and their order, a planet's
// state word, the anareta, the once-only flags, and the bounds beside them.
#include <gtest/gtest.h>

#include "natal/configurations/configuration_search.h"
#include "natal/configurations/configuration_texts.h"
#include "natal/row_conditions.h"

namespace {

using namespace row_conditions;

using ConfigurationRows = RowConditions;

// Each entry names the routine to call, the table and row expected, and the conditions for that
// row. A condition with two values gives the passing one first and the failing one second:
// aph(kMars, 65.5, 65) expects the row at 65.5 and not at 65, so the bound itself is excluded. A
// condition with one value only sets up the chart. When a comparison in a reader changes, both
// numbers of its entry have to move with it.
TEST_F(ConfigurationRows, GrandTrineTSquareAndSquareWithSemiSquares) {
    // These readers are called directly, without the search, so the entries set the harmonics or
    // the bodies of the triangle themselves wherever a row depends on them.
    const Routine calm = config_text_calm_life, fate = config_text_fate_blows, lessons = config_text_repeating_lessons;
    // Row 2a repeats the five planet states of row 2 with single values, since row 2 already holds
    // them on both sides, and varies only what it adds: Saturn's vedic word and Jupiter's sup
    // value.
    const char* const cl = "config_text_calm_life";
    // Several entries share one row because it can be reached by different triangles, each with
    // its own bounds. In row 4, Venus as first body passes with karm -1.5 and aff 9.5, while as
    // second body it passes with aff 7.5 but needs karm -2.5. Row 3 likewise takes Saturn at 80.5
    // in two arrangements, and at 85.5 together with the north node at 20.5 in the other two.
    const char* const fb = "config_text_fate_blows";
    // Row 1 needs either node as second or third body. Its four entries cover those four places,
    // and only the first of them also holds the shared conditions on both sides.
    const char* const rl = "config_text_repeating_lessons";
    // This table is reached here by calling the calm life reader, so these entries test the
    // hand-over between the two as well as the row.
    const char* const st = "config_text_sudden_turns";
    // Single values, because the next test holds the same four bounds on both sides by calling
    // config_text_sudden_turns itself. What varies here is the place of the sextile: each entry
    // turns its one 6 into a 12, and three semi-sextiles must not write the row.
    const std::vector<Cond> sudden = {aph(kUranus, 45.5), aff(kPluto, 9.5), aff(kUranus, 6.5), aph(kPluto, 65.5)};
    // clang-format off
    check({
        {calm, cl, 0, "1",
         all({harmonics(3, 3, 3),
              {natal(&NatalState::aspect_harmonic_second, "H2", 3, 4), natal(&NatalState::aspect_harmonic_third, "H3", 3, 4),
               flag_clear(&NatalState::config_text_done_good_conditions), karm(kJupiter, 5.5, 5),
               state(kMercury, "DOB", "POR")}})},
        {calm, cl, 0, "2",
         {anareta(0, kSaturn), state(kMoon, "DOB", "POR"), state(kSun, "DOB", "POR"), state(kSaturn, "DOB", "POR"),
          state(kMars, "DOB", "POR"), state(kMercury, "DOB", "POR")}},
        {calm, cl, 0, "2a",
         {state(kMoon, "DOB"), state(kSun, "DOB"), state(kSaturn, "DOB"), state(kMars, "DOB"), state(kMercury, "DOB"),
          vedic(kSaturn, "BL", "PAG"), sup(kJupiter, 5.5, 5)}},
        {calm, cl, 0, "3", {state(kMars, "POR", "DOB"), aff(kSun, 9.5, 9), state(kJupiter, "POR", "DOB")}},
        // Two semi-sextiles and a sextile, in any order, bring the sudden turns.
        {calm, st, 0, "1",
         all({harmonics(12, 12, 6), sudden,
              {natal(&NatalState::aspect_harmonic_third, "H3", 6, 12),
               flag_clear(&NatalState::config_text_done_sudden_turns)}})},
        {calm, st, 0, "1", all({harmonics(12, 6, 12), sudden, {natal(&NatalState::aspect_harmonic_second, "H2", 6, 12)}})},
        {calm, st, 0, "1", all({harmonics(6, 12, 12), sudden, {natal(&NatalState::aspect_harmonic_first, "H1", 6, 12)}})},
        {fate, fb, 0, "1", {aph(kMars, 65.5, 65)}},
        {fate, fb, 0, "2",
         {first(kMoon, kSun), second(kMercury, kVenus), third(kUranus, kNeptune), karm(kMercury, -1.5, -1),
          aff(kMars, 7.5, 7), karm(kMoon, -1.5, -1), aff(kNeptune, 10.5, 10), karm(kUranus, -3.5, -3)}},
        {fate, fb, 0, "3", {first(kNorthNode, kSun), second(kSouthNode, kSun), aph(kSaturn, 80.5, 80)}},
        {fate, fb, 0, "3",
         {second(kNorthNode, kSun), third(kSouthNode, kSun), aph(kSaturn, 85.5, 85), aph(kNorthNode, 20.5, 20)}},
        {fate, fb, 0, "3",
         {first(kSaturn, kSun), second(kNorthNode, kSun), aph(kSaturn, 85.5, 85), aph(kNorthNode, 20.5, 20)}},
        {fate, fb, 0, "3", {first(kSaturn, kSun), second(kSouthNode, kSun), aph(kSaturn, 80.5, 80)}},
        {fate, fb, 0, "4", {first(kVenus, kSun), karm(kVenus, -1.5, -1), aff(kVenus, 9.5, 9)}},
        {fate, fb, 0, "4", {second(kVenus, kSun), karm(kVenus, -2.5, -2), aff(kVenus, 7.5, 7)}},
        {fate, fb, 0, "5",
         {karm(kPluto, -2.5, -2), natal(&NatalState::aspect_harmonic_first, "H1", 4, 3), second(kMars, kSun),
          aff(kMars, 5.5, 5), state(kPluto, "POR", "DOB")}},
        {fate, fb, 0, "6",
         {natal(&NatalState::afflicting_total, "afflicting total", 0.5, 0), state(kUranus, "POR", "DOB"),
          aff(kMars, 9.5, 9), state(kPluto, "POR", "DOB"), state(kMoon, "POR", "DOB"), aff(kSaturn, 13.5, 13)}},
        {fate, fb, 0, "7",
         {state(kMercury, "DOB", "POR"), state(kMoon, "DOB", "POR"), karm(kJupiter, 5.5, 5), state(kSaturn, "DOB", "POR"),
          sup(kJupiter, 9.5, 9), sup(kSun, 9.5, 9)}},
        {fate, fb, 0, "8",
         {aff(kPluto, 9.5, 9), aff(kSaturn, 9.5, 9), state(kMars, "POR", "DOB"), state(kMercury, "POR", "DOB"),
          anareta(kNeptune, kSun)}},
        {fate, fb, 0, "8", {aff(kPluto, 9.5), aff(kSaturn, 9.5), state(kMars, "POR"), state(kMercury, "POR"), anareta(kSaturn, kMars)}},
        {fate, fb, 0, "8", {aff(kPluto, 9.5), aff(kSaturn, 9.5), state(kMars, "POR"), state(kMercury, "POR"), anareta(kPluto, kMoon)}},
        {lessons, rl, 0, "1",
         {karm(kMercury, 0.5, 0), state(kSaturn, "POR", "DOB"), aff(kPluto, 13.5, 13), first(kMoon, kSun),
          second(kNorthNode, kSelena)}},
        {lessons, rl, 0, "1", {karm(kMercury, 0.5), state(kSaturn, "POR"), aff(kPluto, 13.5), first(kMoon), second(kSouthNode, kChiron)}},
        {lessons, rl, 0, "1", {karm(kMercury, 0.5), state(kSaturn, "POR"), aff(kPluto, 13.5), first(kMoon), third(kNorthNode, kLilith)}},
        {lessons, rl, 0, "1", {karm(kMercury, 0.5), state(kSaturn, "POR"), aff(kPluto, 13.5), first(kMoon), third(kSouthNode, kSun)}},
        {lessons, rl, 0, "3", {anareta(kSaturn, kMars), ess(kSaturn, -5.5, -5)}},
    });
    // clang-format on
}

// When the first number is the smaller, the condition is an upper bound: sup(kJupiter, 2.5, 3)
// passes below 3 and fails at 3. The flag_clear entries hold the once-only rule, passing while the
// flag is clear and failing once it is set. Row 2a of the artistic table repeats the two aph
// values of row 2 and adds three conditions, one of them written out as a pair of lambdas, the
// first passing and the second failing. Row 2 of the aggression table is left to the search test
// below, as it depends on the sign windows.
TEST_F(ConfigurationRows, EmptyStretchesAndTheSextileTriangles) {
    // clang-format off
    check({
        {config_text_invulnerable, "config_text_invulnerable", 0, "1",
         {aph(kPluto, 0.5, 0), aph(kSaturn, 0.5, 0), sup(kSaturn, 8.5, 8), aph(kSun, 80.5, 80), aph(kMars, 0.5, 0)}},
        {config_text_aggression, "config_text_aggression", 0, "1",
         {flag_clear(&NatalState::config_text_done_aggression), aff(kMars, 8.5, 8)}},
        {config_text_aggression, "config_text_aggression", 0, "3", {aph(kUranus, 60.5, 60), karm(kNeptune, -3.5, -3)}},
        {config_text_persistent_work, "config_text_persistent_work", 0, "1",
         {flag_clear(&NatalState::config_text_done_persistent_work), aph(kPluto, 70.5, 70), aph(kSaturn, 75.5, 75)}},
        {config_text_artistic, "config_text_artistic", 0, "1",
         {flag_clear(&NatalState::config_text_done_artistic), vedic(kVenus, "BL", "PAG"), aph(kNeptune, 55.5, 55),
          state(kMercury, "DOB", "POR"), state(kVenus, "DOB", "POR"), sup(kNeptune, 0.5, 0)}},
        {config_text_artistic, "config_text_artistic", 0, "2", {aph(kNeptune, 55.5, 55), aph(kUranus, 60.5, 60)}},
        {config_text_artistic, "config_text_artistic", 0, "2a",
         {aph(kNeptune, 55.5), aph(kUranus, 60.5),
          other("Mercury's phenomenal minus", [](Session& s) { s.natal.phenomenal_aspects_minus[kMercury] = 5.5; },
                [](Session& s) { s.natal.phenomenal_aspects_minus[kMercury] = 5; }),
          mutable_cross(0.5, 0), aph(kMercury, 54.5, 55)}},
        {config_text_scattered, "config_text_scattered", 0, "1",
         {flag_clear(&NatalState::config_text_done_scattered), state(kSaturn, "POR", "DOB"), sup(kJupiter, 2.5, 3),
          mutable_cross(0.5, 0)}},
        {config_text_total_changes, "config_text_total_changes", 0, "1",
         {flag_clear(&NatalState::config_text_done_total_changes), aph(kPluto, 45.5, 45), mutable_cross(0.5, 0)}},
        {config_text_discreteness, "config_text_discreteness", 0, "1",
         {flag_clear(&NatalState::config_text_done_discreteness), aff(kSaturn, 9.5, 9)}},
        {config_text_discreteness, "config_text_discreteness", 0, "2", {karm(kNeptune, -0.5, 0), aph(kMars, 34.5, 35)}},
        {config_text_no_choice, "config_text_no_choice", 0, "2",
         {flag_clear(&NatalState::config_text_done_no_choice), aff(kSaturn, 9.5, 9)}},
        {config_text_no_crashes, "config_text_no_crashes", 0, "1",
         {flag_clear(&NatalState::config_text_done_no_crashes), anareta(0, kSaturn), anareta(0, kPluto),
          anareta(0, kMars), vedic(kSaturn, "BL", "PAG"), vedic(kMars, "BL", "PAG"), state(kPluto, "DOB", "POR"),
          aff(kSaturn, 5.5, 6)}},
        {config_text_extremes, "config_text_extremes", 0, "1",
         {flag_clear(&NatalState::config_text_done_extremes), mutable_cross(0.5, 0), aph(kSaturn, 49.5, 50),
          aph(kMercury, 90.5, 90)}},
        {config_text_sudden_turns, "config_text_sudden_turns", 0, "1",
         {aph(kUranus, 45.5, 45), aff(kPluto, 9.5, 9), aff(kUranus, 6.5, 6), aph(kPluto, 65.5, 65)}},
        {config_text_sudden_turns, "config_text_sudden_turns", 0, "2",
         {first(kVenus, kMars), second(kUranus, kSaturn), third(kNeptune, kChiron)}},
        {config_text_sudden_turns, "config_text_sudden_turns", 0, "2", {first(kVenus), second(kUranus), third(kPluto, kSun)}},
    });
    // clang-format on
}

// Row 1 holds the entry conditions on both sides, so the later entries can take them as given. It
// accepts Neptune in any of the three places, hence its three entries. In row 3 the place of Venus
// decides the other bounds: the Moon's aff must exceed 8 when Venus is first or third, but 7.5 is
// enough when Venus is second. The two entries of row 2 with Jupiter second are separate ways in,
// one through Venus's sup value and one through Venus's state and Jupiter's sup value.
TEST_F(ConfigurationRows, LightSupport) {
    const Routine r = config_text_light_support;
    const char* const t = "config_text_light_support";
    // The table is entered for a high, well placed Neptune, karmically strong.
    const std::vector<Cond> neptune = {aph(kNeptune, 55.5), state(kNeptune, "DOB"), karm(kNeptune, 4.5)};
    // clang-format off
    check({
        {r, t, 0, "1",
         {flag_clear(&NatalState::config_text_done_light_support), aph(kNeptune, 55.5, 55),
          state(kNeptune, "DOB", "POR"), karm(kNeptune, 4.5, 4), first(kNeptune, kSun)}},
        {r, t, 0, "1", all({neptune, {second(kNeptune, kSun)}})},
        {r, t, 0, "1", all({neptune, {third(kNeptune, kSun)}})},
        {r, t, 0, "2", all({neptune, {first(kJupiter, kSun), aph(kJupiter, 80.5, 80)}})},
        {r, t, 0, "2", all({neptune, {second(kVenus, kSun), state(kVenus, "DOB", "POR"), sup(kJupiter, 8.5, 8)}})},
        {r, t, 0, "2", all({neptune, {second(kJupiter, kSun), sup(kVenus, 7.5, 7), state(kSaturn, "DOB", "POR")}})},
        {r, t, 0, "2",
         all({neptune, {second(kJupiter, kSun), state(kVenus, "DOB", "POR"), state(kSaturn, "DOB", "POR"),
                        sup(kJupiter, 8.5, 8)}})},
        {r, t, 0, "3",
         all({neptune, {karm(kVenus, -0.5, 0), first(kVenus, kSun), state(kVenus, "POR", "DOB"), aff(kMoon, 8.5, 8),
                        state(kJupiter, "POR", "DOB"), state(kMars, "POR", "DOB")}})},
        {r, t, 0, "3",
         all({neptune, {karm(kVenus, -0.5, 0), second(kVenus, kSun), karm(kSaturn, -1, -0.5), aff(kVenus, 9.5, 9),
                        aff(kMoon, 7.5, 7), state(kJupiter, "POR", "DOB"), state(kMars, "POR", "DOB")}})},
        {r, t, 0, "3",
         all({neptune, {karm(kVenus, -0.5, 0), third(kVenus, kSun), aff(kVenus, 9.5, 9), aff(kMoon, 8.5, 8),
                        state(kJupiter, "POR", "DOB"), karm(kSaturn, -1, 0.5)}})},
        {r, t, 0, "4",
         all({neptune, {first(kVenus, kSun), second(kMars, kJupiter), state(kMoon, "POR", "DOB"),
                        state(kMars, "POR", "DOB"), aph(kMars, 0.5, 0)}})},
    });
    // clang-format on
}

// The search's own bounds: a triangle of two sextiles and a trine within one
// half of the circle sums to twice its trine, which must lie strictly between
// 235 and 245; a window of six or of eight signs must weigh less than 1. Every
// body but Mercury, Venus and Neptune stands where it joins no triangle.
TEST_F(ConfigurationRows, TheSearchBoundsOfTheSmallTrianglesAndTheEmptyWindows) {
    // Here the whole search runs, so a row appears only if the triangle or the window is found
    // first and the reader's own conditions hold as well.
    const Routine search = configuration_search;
    // This has to stand first in a list, since it moves all sixteen bodies and would undo any
    // longitude set before it. At 200 the parked bodies coincide, and each is too far from an
    // exact aspect to the three placed ones: with those at 0, 60.5 and 122.4 the distances are
    // 160, 139.5 and 77.6.
    const Cond parked = other("the other bodies parked", [](Session& s) {
        for (int k = 1; k <= 16; ++k) s.natal_positions[k] = 200;
    });
    // With Neptune at 122.4 the sides are 60.5, 61.9 and 122.4, which sum to 244.8 and pass; at
    // 122.5 they sum to 245 and fail. For the lower bound Venus moves to 58.5: Neptune at 117.6
    // gives 235.2 and passes, at 117.5 it gives 235 and fails. Entries that add another longitude
    // for a body rely on the later condition replacing the earlier one. Their reordered triangles
    // sum to 240, well inside both bounds, so they test only the order of the sides.
    const std::vector<Cond> light = {parked, lon(kMercury, 0), lon(kVenus, 60.5), aph(kNeptune, 55.5),
                                     state(kNeptune, "DOB"), karm(kNeptune, 4.5)};
    // Sextile, sextile and trine: the triangle of the light support.
    const std::vector<Cond> triangle = {parked, lon(kMercury, 0), lon(kVenus, 60.5), lon(kNeptune, 122.4)};
    // Weight in Aries and in Libra only: every window of six or eight signs holds
    // one of them.
    const Cond windows = other(
        "Libra's weight",
        [](Session& s) {
            // Aries and Libra are six signs apart, so a window of six holds exactly one of them
            // and a window of eight at least one. Aries at 1 keeps its own windows from passing,
            // which leaves the result to Libra.
            s.natal.stellium_weight_by_sign[1] = 1;
            // At 0.5 the windows with Libra but not Aries weigh 0.5 and pass. At 1 the lightest
            // window weighs exactly 1, which is not less than 1, so neither row may be written.
            s.natal.stellium_weight_by_sign[7] = 0.5;
        },
        [](Session& s) { s.natal.stellium_weight_by_sign[7] = 1; });
    // clang-format off
    check({
        {search, "config_text_light_support", 0, "1", all({light, {lon(kNeptune, 122.4, 122.5)}})},
        {search, "config_text_light_support", 0, "1",
         {parked, lon(kMercury, 0), lon(kVenus, 58.5), aph(kNeptune, 55.5), state(kNeptune, "DOB"),
          karm(kNeptune, 4.5), lon(kNeptune, 117.6, 117.5)}},
        // Sextile, trine and sextile; trine and sextile closing the circle.
        {search, "config_text_light_support", 0, "1", all({light, {lon(kMercury, 60), lon(kVenus, 0), lon(kNeptune, 120)}})},
        {search, "config_text_light_support", 0, "1", all({light, {lon(kVenus, 120), lon(kNeptune, 60)}})},
        {search, "config_text_aggression", 0, "2", all({triangle, {windows}})},
        {search, "config_text_persistent_work", 0, "1", all({triangle, {windows, aph(kPluto, 70.5), aph(kSaturn, 75.5)}})},
    });
    // clang-format on
}

}  // namespace
