// The rows of the sentences of the karmic status adjusters, the creative
// programme, the cosmogram's closing and the youth sentence of the lunar points,
// each held on both sides of every condition that chooses its reader.
#include <gtest/gtest.h>

#include "natal/birth/chart_passes.h"
#include "natal/cosmogram/cosmogram.h"
#include "natal/tables/dignity.h"
#include "natal/karmic/karmic_adjusters.h"
#include "natal/row_conditions.h"

namespace {

using namespace row_conditions;

using CosmogramRows = RowConditions;

Cond septenary_doryphory(double h, std::optional<double> t = {}) {
    return natal(&NatalState::septenary_doryphory, "septenary doryphory", h, t);
}

TEST_F(CosmogramRows, KarmicAdjusterSentences) {
    const char* const t = "natal_karmic_status_adjusters";
    // The cases of the sentence table, by the adjuster that writes them.
    const double fixed_cross = 3, mutable_cross_case = 4, zone_one = 5, zone_two = 6, south_north_yang = 7, south_north_yin = 8,
                 own_path = 9, stellium = 10;
    const Routine stellium_in_aries = [](Session& s) { natal_stellium_ruler_points(s, 1); };
    // The fixed cross first raises Saturn by 2, the mutable cross Mercury by 2, the
    // yang half Jupiter by 0.5.
    const std::vector<Cond> f1 = {harmonic_yang(0.5), aph(kMars, 0.5), karm(kMars, 2.5)};
    const std::vector<Cond> z3 = {aph(kSun, 90.5), aph(kVenus, 90.5)};
    // clang-format off
    check({
        {natal_karmic_fixed_cross, t, fixed_cross, "F1", {harmonic_yang(0.5, 0), aph(kMars, 0.5, 0), karm(kMars, 2.5, 2)}},
        {natal_karmic_fixed_cross, t, fixed_cross, "F1a",
         all({f1, {aph(kSaturn, 80.5, 80), state(kSun, "DOB", "POR"), aph(kPluto, 70.5, 70)}})},
        {natal_karmic_fixed_cross, t, fixed_cross, "F2", {earth(0.5, 0), fire(0, 0.5), air(0, 0.5), aph(kPluto, 70.5, 70)}},
        // The Sun in Taurus, from 30 up to 60 without it.
        {natal_karmic_fixed_cross, t, fixed_cross, "F3", {lon(kSun, 30, 29.99), aph(kJupiter, 80.5, 80)}},
        {natal_karmic_fixed_cross, t, fixed_cross, "F3", {lon(kSun, 59.99, 60), aph(kJupiter, 80.5)}},
        {natal_karmic_mutable_cross, t, mutable_cross_case, "M1", {karm(kMercury, -1.5, -2), aph(kMars, 0.5, 0), aph(kUranus, 0.5, 0)}},
        {natal_karmic_mutable_cross, t, mutable_cross_case, "M2",
         {aph(kNeptune, 40, 34.5), yin(0.5, 0), water(0.5, 0), aph(kMars, 34.5, 35)}},
        {natal_karmic_zone_one, t, zone_one, "Z1", {earth(0.5, 0), fire(0, 0.5), air(0, 0.5), aph(kSaturn, 85.5, 85), fixed(0.5, 0)}},
        {natal_karmic_zone_one, t, zone_one, "Z2", {aph(kUranus, 55.5, 55), aph(kSun, 90.5, 90), aph(kPluto, 75.5, 75)}},
        {natal_karmic_zone_one, t, zone_one, "Z3", {aph(kSun, 90.5, 90), aph(kVenus, 90.5, 90)}},
        {natal_karmic_zone_one, t, zone_one, "Z3a", all({z3, {harmonic_yang(0.5, 0), aph(kUranus, 55.5, 55)}})},
        {natal_karmic_zone_one, t, zone_one, "Z4",
         {state(kMoon, "POR", "DOB"), state(kMars, "POR", "DOB"), state(kNeptune, "POR", "DOB"),
          state(kPluto, "POR", "DOB"), aff(kMars, 9.5, 9)}},
        {natal_karmic_zone_two, t, zone_two, "H", {earth(0.5, 0), fire(0, 0.5), air(0, 0.5), fixed(0.5, 0)}},
        {natal_karmic_south_north_yang, t, south_north_yang, "N",
         {state(kSun, "DOB", "POR"), aph(kJupiter, 65.5, 65), aph(kMars, 70.5, 70), harmonic_yang(0.5, 0),
          aph(kPluto, 70.5, 70), karm(kJupiter, 7, 6.5)}},
        {natal_south_north_yin_texts, t, south_north_yin, "Y1",
         {karm(kSaturn, 0.5, 0), karm(kMars, 0, 0.5), karm(kLilith, 0.5, 0), aph(kSaturn, 99.5, 99), earth(0.5, 0)}},
        {natal_south_north_yin_texts, t, south_north_yin, "Y2",
         {karm(kJupiter, 3.5, 3), karm(kMercury, 3.5, 3), aph(kUranus, 80, 86.5), aph(kSaturn, 86.5, 86)}},
        {natal_own_path_text, t, own_path, "P", {yang(2.5, 2), aph(kChiron, 25.5, 25)}},
        {stellium_in_aries, t, stellium, "S1",
         {alcocoden(0, kMars), state(kSun, "POR", "DOB"), aff(kSaturn, 13.5, 13), aff(kMars, 8.5, 8),
          aph(kPluto, 0.5, 0), aph(kChiron, 30.5, 30)}},
        {stellium_in_aries, t, stellium, "S2", {aph(kSaturn, 75.5, 75), aph(kPluto, 75.5, 75)}},
    });
    // clang-format on
}

TEST_F(CosmogramRows, CreativeProgrammeClosingAndYouth) {
    const char* const cp = "creative_programme_texts";
    const char* const cc = "cosmogram_closing_texts";
    // The septenary doryphory Mars, so many degrees from the Sun at 0.
    const std::vector<Cond> row5 = {septenary_doryphory(kMars), lon(kMars, 90.5), aph(kUranus, 45.5)};
    // clang-format off
    check({
        {creative_programme_texts, cp, 0, "1", {septenary_doryphory(kMars), lon(kMars, 0.2, 0.3), karm(kMercury, 3.5, 3)}},
        {creative_programme_texts, cp, 0, "2", {septenary_doryphory(kMars), lon(kMars, 0.4, 0.3), state(kSun, "POR", "DOB")}},
        {creative_programme_texts, cp, 0, "2", {septenary_doryphory(kMars), lon(kMars, 2.9, 3), state(kSun, "POR")}},
        // The septenary doryphory must be Mercury itself.
        {creative_programme_texts, cp, 0, "2a",
         {lon(kMercury, 1), lon(kMars, 1), septenary_doryphory(kMercury, kMars), state(kSun, "POR"),
          alcocoden(0, kMercury), state(kSaturn, "POR", "DOB"), state(kMercury, "POR", "DOB"),
          karm(kMercury, -5.5, -5)}},
        {creative_programme_texts, cp, 0, "3", {septenary_doryphory(kMars), sup(kVenus, 8.5, 8), lon(kMars, 3.5, 3)}},
        {creative_programme_texts, cp, 0, "3", {septenary_doryphory(kMars), sup(kVenus, 8.5), lon(kMars, 4.5, 5)}},
        {creative_programme_texts, cp, 0, "4",
         {septenary_doryphory(kMars), aph(kSaturn, 0.5, 0), water(1.5, 2), lon(kMars, 60.5, 60)}},
        {creative_programme_texts, cp, 0, "5", {septenary_doryphory(kMars), aph(kUranus, 45.5, 45), lon(kMars, 90.5, 90)}},
        {creative_programme_texts, cp, 0, "5a",
         all({row5, {aff(kPluto, 13.5, 13), state(kMoon, "POR", "DOB"), aff(kNeptune, 16.5, 16)}})},
        // The karmic sum runs from the Sun to the north node, without the south node.
        {cosmogram_closing_texts, cc, 0, "6",
         {karm(kSun, 19.5), karm(kSouthNode, 10), karm(kNorthNode, 1, 0), aph(kMars, 75.5, 75), karm(kPluto, 5.5, 5)}},
        {cosmogram_closing_texts, cc, 0, "7",
         {state(kVenus, "DOB", "POR"), aph(kJupiter, 0.5, 0), state(kJupiter, "DOB", "POR"), anareta(kMars, kSaturn),
          alcocoden(kSaturn), cosm(kMars, 0.5, 0), karm(kMars, 0.5, 0), aph(kMars, 0.5, 0), birth_lord(kSun, kMoon),
          state(kSun, "DOB", "POR")}},
        {cosmogram_closing_texts, cc, 0, "8",
         {natal(&NatalState::balanced_dominance_count, "balanced", 3, 2.5), aph(kPluto, 70.5, 70), karm(kPluto, 5.5, 5),
          aph(kMars, 0.5, 0)}},
        // The south node and Lilith away from Mars, whose aphetic status they would lower.
        {lunar_point_karmic_rules, "lunar_point_karmic_rules", 0, "youth",
         {lon(kSouthNode, 180), lon(kLilith, 200), natal(&NatalState::lunar_day, "lunar day", 3.5, 4),
          natal(&NatalState::quadrant_weight_0_90, "quadrant 1", 2.5, 3),
          natal(&NatalState::quadrant_weight_90_180, "quadrant 2", 5.5, 5), karm(kMars, -0.5, 0), karm(kSaturn, -1, 0.5),
          aph(kMars, 75.5, 75)}},
    });
    // clang-format on
}

// The cosmogram's own sentences, on charts laid out so that the finding they
// follow is made.
TEST_F(CosmogramRows, SentencesOfTheWeakestElementsAndOfTheCrossAndTheHalves) {
    const Routine cosmogram = [](Session& s) { natal_cosmogram_statistics(s); };
    const char* const t = "natal_cosmogram_statistics";
    const double weakest_element = 10, cardinal_cross = 11, south_north = 15;
    auto chart = [](std::array<double, 17> at) {
        return other("the chart", [at](Session& s) {
            fill_dignity_tables(s);
            fill_point_names(s);
            for (int k = 1; k <= 16; ++k) s.natal_positions[k] = at[k];
        });
    };
    // No body in a water sign (fire 6.5, earth 5.8, air 4.8).
    const Cond no_water = chart({0, 10, 40, 70, 15, 45, 75, 20, 50, 80, 25, 55, 85, 130, 250, 160, 190});
    // No body in an earth sign (fire 6.8, air 5.8, water 4.5): the yang of the
    // elements lowers Saturn by 1, the weakest earth by 2 more.
    const Cond no_earth = chart({0, 10, 70, 100, 10, 70, 100, 10, 70, 100, 10, 70, 100, 130, 70, 100, 10});
    // No body in an air sign.
    const Cond no_air = chart({0, 10, 40, 100, 10, 40, 100, 10, 40, 100, 10, 40, 100, 130, 40, 100, 10});
    // clang-format off
    check({
        {cosmogram, t, weakest_element, "water sentence",
         {no_water, state(kVenus, "POR", "DOB"), aph(kSaturn, 10), aph(kMoon, 9.5, 10), state(kMoon, "POR", "DOB"),
          aph(kVenus, 9.5, 10)}},
        {cosmogram, t, weakest_element, "earth sentence",
         {no_earth, aph(kSaturn, 54.5, 55), state(kSaturn, "POR", "DOB"), aph(kMoon, 60, 54.5), karm(kSaturn, 2.5, 3),
          // Mercury in Taurus: earth 1.5, still the weakest, but not below 1.5.
          lon(kMercury, 100, 40)}},
        {cosmogram, t, weakest_element, "air sentence", {no_air, aph(kMercury, 49.5, 50), aph(kSaturn, 60, 49.5)}},
        // Every body in Aries: the cardinal cross.
        {cosmogram, t, cardinal_cross, "cardinal sentence",
         {chart({0, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}), aph(kSun, 0.5, 0),
          aph(kMars, 0.5, 0), birth_lord(0, kMoon)}},
        // Every body in Libra: the southern half, yang; Jupiter has gained 4 by then.
        {cosmogram, t, south_north, "reformer sentence",
         {chart({0, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200}),
          sup(kNeptune, 5.5, 5), aph(kUranus, 65.5, 65), karm(kJupiter, 2.5, 2)}},
    });
    // clang-format on
}

}  // namespace
