// Work values of the solar cusps in the natal houses: which solar cusp is being
// placed, the natal house whose texts its text routine writes next, and the one
// mark the texts of the solar Midheaven keep for the rest of the forecast.
#pragma once

#include <string>

struct SolarCuspsState {
    // The solar cusp whose natal houses are being read: 1, 2 (its opposite texts
    // are those of cusp VIII), 4, 5 or 6; 7 while the Descendant texts run.
    int placed_solar_cusp = 0;
    // The natal house, 1..12, whose texts the next text routine writes; the wrap
    // routines bring a house counted past XII back into 1..12 first.
    int radix_house_of_cusp = 0;
    // Set by the Midheaven texts of natal house IV when they find the year's goal;
    // empty until then.
    std::string solar_mc_goal_mark;
};
