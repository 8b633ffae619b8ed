// State of the chart strength of the forecast by days: the transit chart of each
// day weighed as the natal cosmogram weighs the birth chart.
#pragma once

struct ChartStrengthState {
    // The day's totals: weights of Jupiter to Proserpina by cross, element, zone,
    // quadrant and half of the zodiac. The complements (mutable, water, northern,
    // western) are taken from 11.1. Rebuilt on every day.
    double transit_cardinal_total = 0, transit_fixed_total = 0, transit_mutable_total = 0;
    double transit_fire_total = 0, transit_earth_total = 0, transit_air_total = 0, transit_water_total = 0;
    double transit_zone_total_1 = 0, transit_zone_total_2 = 0, transit_zone_total_3 = 0;
    double transit_quadrant_total_1 = 0, transit_quadrant_total_2 = 0;
    double transit_quadrant_total_3 = 0, transit_quadrant_total_4 = 0;
    double transit_southern_total = 0, transit_northern_total = 0;  // below 180, from 180
    double transit_eastern_total = 0, transit_western_total = 0;    // below 90 or from 270, the rest

    // Findings of each principle. The forecast by days begins every day from the
    // scores of its solar return (SolarScores), where they are 0: a day's
    // principle tests weigh that day's findings alone.
    double transit_yang_count = 0, transit_yin_count = 0, transit_balanced_count = 0;
};
