// The natal house that contains an ecliptic longitude.
#pragma once

#include <array>

#include "astro/astro_state.h"

// What the profession bonus pass reads beyond the chart itself. These values live
// with the profession and status stages, outside the astronomy library, so the
// caller gathers them for the planet being placed. Every value is a planet index;
// 0 stands for an empty slot, a missing partner or an unset ruler, and two such
// zeros compare equal (a missing reception partner matches a free list slot).
struct HouseBonusInputs {
    double person_sex = 0;                // 1 male, 2 female
    double profession_significator = 0;
    double almuten_house_2 = 0;           // house_almuten element 2
    double almuten_house_10 = 0;          // house_almuten element 10
    double career_ruler_20 = 0;           // career_ruler_slots elements 20, 21, 22
    double career_ruler_21 = 0;
    double career_ruler_22 = 0;
    double exaltation_partner = 0;        // exaltation_reception_partner[planet_under_test]
    double domicile_partner = 0;          // domicile_reception_partner[planet_under_test]
    std::array<double, 6> house_2_significators{};   // slots 1..6 of house II's list
    std::array<double, 6> house_10_significators{};  // slots 1..6 of house X's list
};

// Places house_search_longitude among natal_cusps (slots 1..13, slot 13 repeating
// cusp I) and leaves the house in house_search_result; when no house is found the
// result is the house that spans 0 degrees Aries, and when no cusp pair spans it
// either, the result keeps its previous value.
//
// With house_search_mode = 99 (the profession bonus pass) every house is widened by
// 5 degrees on both sides, a planet within 5 degrees before a cusp counts in the
// following house, and houses II and X add their bonuses for planet_under_test
// (a chart point index above 0) to profession_significance, which the caller
// passes by reference (Session::profession_significance). Outside the bonus pass
// neither `bonus` nor `profession_significance` is touched.
void house_of_longitude(AstroState& st, const HouseBonusInputs& bonus, PointArray& profession_significance);
