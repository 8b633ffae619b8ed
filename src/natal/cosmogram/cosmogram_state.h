// State of the natal cosmogram: the chart weighed as a whole.
//
// The cosmogram spreads a fixed weight of each of the sixteen bodies over the
// elements, crosses, 120-degree zones, quadrants and halves of the zodiac, counts
// the findings that favour the yang, yin and balanced principles, and keeps the
// codes of the dominant element, cross and zone. Later natal stages (the status
// tables, the configuration texts, the profession analysis) read these values,
// and the forecasts read them with the natal chart they start from: the solar
// cosmogram continues the quadrant weights, the Selena and Lilith rules compare
// with the dominance codes, the solar doryphory reads the Pisces stellium weight,
// the chart strength of the forecast by days reads the cosmic status table.
//
// Like the rest of the calculation state every field starts at 0 with each
// calculation. After the cosmogram an empty element, zone or quadrant total
// reads 0.1, an empty cross 0.01, and a principle counter without a finding 0.1.
#pragma once

#include <array>

#include "natal/tables_state.h"

// Cosmogram weight of each body 1..16 (the Sun and the Moon 2 .. Proserpina 0.8).
inline constexpr std::array<double, 17> planet_weight_table{0, 2, 2, 1.5, 1.5, 1.5, 1, 1, 1,
                                                            1, 1, 0.8, 0.5, 0.5, 0.5, 0.5, 0.8};
// What the weights add up to; a complement total is taken from it.
inline constexpr double kPlanetWeightTotal = 17.1;

// The weights of the elements and the counters of the principles, which the
// report of a rectified chart starts again from 0.
struct ElementsAndPrinciples {
    // Summed weights of the bodies in the signs of each element; water is the
    // complement of the other three.
    double element_fire_weight = 0, element_earth_weight = 0, element_air_weight = 0, element_water_weight = 0;
    // The findings that favour each principle.
    double yang_dominance_count = 0, yin_dominance_count = 0, balanced_dominance_count = 0;
};

struct CosmogramState : ElementsAndPrinciples {
    // --- Totals: summed weights of the bodies whose longitude lies in the band ------
    // By element: ElementsAndPrinciples.
    // By cross; mutable is the complement of the other two.
    double cross_cardinal_weight = 0, cross_fixed_weight = 0, cross_mutable_weight = 0;
    // By 120-degree zone from 0 Aries.
    double zone_weight_0_120 = 0, zone_weight_120_240 = 0, zone_weight_240_360 = 0;
    // By quadrant from 0 Aries; the solar cosmogram of the year forecast adds the
    // solar chart's weights to them.
    double quadrant_weight_0_90 = 0, quadrant_weight_90_180 = 0;
    double quadrant_weight_180_270 = 0, quadrant_weight_270_360 = 0;
    // By half: below 180 and from 180 (the complement); the eastern half (below 90
    // or from 270) and the western half (the complement).
    double hemisphere_weight_0_180 = 0, hemisphere_weight_180_360 = 0;
    double hemisphere_weight_270_90 = 0, hemisphere_weight_90_270 = 0;

    // --- Finding codes: written only when the finding is made ------------------------
    // element_code of the dominant element (1 fire, 2 water, 3 air, 4 earth); the
    // dominant cross (1 cardinal, 2 fixed, 3 mutable); the dominant zone (1 for
    // 0..120, 2 for 120..240, 3 for 240..360 degrees). 0: no such finding yet. The
    // solar cosmogram and the chart strength of the forecasts overwrite a code when
    // they find a dominant group of its kind.
    double dominant_element_code = 0, dominant_cross_code = 0, dominant_zone_code = 0;

    // --- Stellium weights and the cosmic status table ---------------------------------
    // Per sign 1..12 (13 spare): 1 for each of the Sun to Pluto standing in it, 0.5
    // for each of Chiron, the nodes, Selena, Lilith and Proserpina.
    std::array<double, 14> stellium_weight_by_sign{};
    // The cosmic status of each body [1..16] in each sign [1..12], from datkos.txt.
    SignBodyTable cosmic_status_table{};

    // --- Today's date, from the clock at the start of the cosmogram -------------------
    // The day, and the date as a fractional year: 2000 + the last two digits of the
    // year + month / 13 + day / 365. The month is today_month of the time state.
    double today_day = 0;
    double today_fractional_year = 0;

    // --- The bodies that accompany the Sun ---------------------------------------------
    // The doryphory: the body of the Moon to Pluto with the greatest longitude below
    // the Sun's (0 when none); the same over the Moon to Saturn (never 0).
    double doryphory = 0;
    double septenary_doryphory = 0;
};
