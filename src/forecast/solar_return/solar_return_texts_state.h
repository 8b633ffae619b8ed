// Role values of the solar-return texts: what a scan or a dispatch hands to the
// text routine it calls.
#pragma once

struct SolarReturnTextsState {
    // The partner point of the conjunction or opposition a scan has found; the
    // scans leave it one past their last partner.
    int conjunction_partner_index = 0;
    // The solar house 1..12 whose planet texts are written.
    int current_solar_house = 0;
    // The natal house 1..12 of the solar Jupiter, found when it meets the solar Saturn.
    int solar_jupiter_natal_house = 0;
};
