// The angular-house bonus pass of the profession significance: the house finder
// with every house widened by 5 degrees on both sides, which adds the bonuses of
// houses II and X to the profession significance of the planet it places.
#pragma once

#include <array>

#include "astro/astro_state.h"

struct Session;

// What the bonus pass reads beyond the chart itself: values of the profession and
// status stages for the planet being placed. Every value is a planet index; 0
// stands for an empty slot, a missing partner or an unset ruler, and two such
// zeros compare equal (a missing reception partner matches a free list slot).
struct HouseBonusInputs {
    double person_sex = 0;  // kMale, kFemale
    double profession_significator = 0;
    double almuten_house_2 = 0;   // house_almuten element 2
    double almuten_house_10 = 0;  // house_almuten element 10
    double career_ruler_20 = 0;   // career_ruler_slots elements 20, 21, 22
    double career_ruler_21 = 0;
    double career_ruler_22 = 0;
    double exaltation_partner = 0;                   // exaltation_reception_partner of the planet
    double domicile_partner = 0;                     // domicile_reception_partner of the planet
    std::array<double, 6> house_2_significators{};   // slots 1..6 of house II's list
    std::array<double, 6> house_10_significators{};  // slots 1..6 of house X's list
};

// Places house_search_longitude among the chart's natal_cusps with every house
// widened by 5 degrees on both sides: a planet within 5 degrees before a cusp
// counts in the following house. Houses II and X add their bonuses for
// planet_under_test (a chart point index above 0; a point outside the chart's
// arrays takes its house but no bonus) to profession_significance. With
// planet_under_test 0 no house matches. When none matches for good, the house that
// spans 0 degrees Aries; failing that, the house last matched (0 for none).
int house_of_longitude_bonus_pass(const AstroState& chart, double house_search_longitude, double planet_under_test,
                                  const HouseBonusInputs& bonus, PointArray& profession_significance);

// The bonus inputs of a planet, gathered from the session: the person's sex, the
// profession significator, the almutens of houses II and X, the career ruler slots
// 20..22, the reception partners of the planet and slots 1..6 of the significator
// lists of houses II and X.
HouseBonusInputs house_bonus_inputs(const Session& s, double planet_under_test);

// The bonus pass on the session's chart, adding to Session::profession_significance.
// The house found goes to house_search_result, which keeps its value when none is.
double profession_bonus_house(Session& s, double house_search_longitude, double planet_under_test);
