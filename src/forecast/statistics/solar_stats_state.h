// State of the solar-chart statistics of the forecasts: the statuses of the solar
// chart, the forecast aspect table (the solar chart against the birth chart), the
// solar cosmogram, the lord of the solar year with its anareta and alcocoden, and
// the aspect strengths of the solar chart, of the transit chart and of the
// transits to the birth chart.
//
// ForecastState takes this struct in as its base, so every routine reaches these
// fields through s.forecast. Arrays are indexed by chart point (1 Sun .. 16
// Proserpina, 0 the Ascendant where a stage uses it); every field starts at 0 or
// "" with each calculation. The totals, codes and tables of the natal cosmogram
// that these stages read and continue live with the natal chart, in
// CosmogramState (s.natal). The forecast by days keeps copies of the whole struct
// (SolarScores, forecast/forecast_state.h): every day starts from the scores of
// its solar return.
#pragma once

#include <array>
#include <string>

#include "astro/astro_state.h"
#include "common/var.h"
#include "natal/tables_state.h"

// A table of separations between two charts' points 0..20, [i][j].
using PointPairTable = std::array<std::array<double, 21>, 21>;
// A per-point array whose entries can be unset (printed as nothing).
using PointVars = std::array<Var, 21>;

struct SolarStatsState {
    // --- Statuses of the solar chart ---------------------------------------------------
    // Karmic, cosmic and aphetic status of each point of the solar chart: raised and
    // lowered by the solar cosmogram, the forecast aspect table and the analysis of
    // the lord of the year, printed by the statistics table; the chart strength of
    // each day of the forecast by days rebuilds the karmic and cosmic ones.
    PointArray solar_karmic_status{}, solar_cosmic_status{}, solar_aphetic_status{};

    // --- Forecast aspect table (solar chart against the birth chart) -------------------
    // Filled by the two-chart aspect table and the lord-of-the-year analysis; an
    // entry no stage has written prints as nothing in the statistics table.
    // Element p of a score array gathers the contacts of natal point p and of
    // solar point p alike.
    PointVars solar_everyday_aspects_plus{}, solar_everyday_aspects_minus{};
    PointVars solar_phenomenal_aspects_plus{}, solar_phenomenal_aspects_minus{};
    PointVars solar_to_natal_support_sum{}, solar_to_natal_affliction_sum{};
    // Sums of the support and affliction sums over the points 1..20.
    double solar_to_natal_support_total = 0, solar_to_natal_affliction_total = 0;
    // Points 1..20: "DOB" when the support sum is at least the affliction sum,
    // else "POR"; empty until the aspect table has run.
    std::array<std::string, 21> solar_to_natal_state{};
    // Separations (folded to 0..180) of natal point i and solar point j; cells of
    // the pairs the aspect table did not examine stay 0.
    PointPairTable solar_natal_separation_table{};

    // --- Solar cosmogram -----------------------------------------------------------------
    // Summed body weights of the solar chart by element and by cross.
    double solar_fire_total = 0, solar_earth_total = 0, solar_air_total = 0, solar_water_total = 0;
    double solar_cardinal_total = 0, solar_fixed_total = 0, solar_mutable_total = 0;
    // How many groups of the solar chart came out yang, yin or balanced; a counter
    // left at 0 reads 0.1 after the cosmogram.
    double solar_yang_emphasis_count = 0, solar_yin_emphasis_count = 0, solar_balanced_count = 0;

    // --- Lord of the solar year ------------------------------------------------------
    // Chart points (1..17; 17 has no name) of the lord of the solar year, the solar
    // anareta (lowest goodness) and the solar alcocoden (highest goodness).
    double solar_birth_lord = 0, solar_anareta = 0, solar_alcocoden = 0;

    // --- Aspect strengths of the solar chart (points 0..16) --------------------------
    // Separation of solar points i < k, [i][k], as the verdicts measured it (from 180
    // up to 184 degrees a separation stays unfolded).
    std::array<std::array<double, 21>, 21> solar_separation_matrix{};
    PointArray solar_major_harmonious_strength{}, solar_major_tense_strength{};
    PointArray solar_minor_harmonious_strength{}, solar_minor_tense_strength{};
    // Unweighted strengths of oppositions, squares and 40-degree aspects, and of
    // trines and sextiles.
    PointArray solar_tense_strength_plain{}, solar_conjunction_strength{};
    PointArray solar_support_sum{}, solar_affliction_sum{};
    double solar_support_total = 0, solar_affliction_total = 0;
    std::array<std::string, 21> solar_point_state{};  // "DOB" or "POR"

    // --- Aspect strengths within the transit chart (points 1..16) --------------------
    PointArray transit_major_harmonious_strength{}, transit_major_tense_strength{};
    PointArray transit_minor_harmonious_strength{}, transit_minor_tense_strength{};
    PointArray transit_support_sum{}, transit_affliction_sum{};
    double transit_support_total = 0, transit_affliction_total = 0;
    std::array<std::string, 21> transit_planet_state{};  // "DOB" or "POR"

    // --- Transits to the birth chart (points 1..16) ----------------------------------
    // Element p collects what natal point p and transit point p received.
    PointArray transit_to_natal_major_harmonious{}, transit_to_natal_major_tense{};
    PointArray transit_to_natal_minor_harmonious{}, transit_to_natal_minor_tense{};
    // Points per natal point for the harmonious and the tense aspects it receives.
    PointArray transit_harmonious_points{}, transit_tense_points{};
    PointArray transit_to_natal_support_sum{}, transit_to_natal_affliction_sum{};
    double transit_to_natal_support_total = 0, transit_to_natal_affliction_total = 0;
    std::array<std::string, 21> transit_to_natal_state{};  // "DOB" or "POR"
};
