// The almuten of the chart points: the planet with the most essential dignity at
// the Ascendant, at the places of the Sun to Saturn, at the MC and at the other
// house cusps, shown as tool tips of the main window and rewarded with small
// steps of profession significance.
#pragma once

#include <array>

struct Session;

// Adds the domicile (5) and exaltation (4) points at the chart points to what the
// caller's point loop and the cusp pass (natal/tables/triplicity_rulers.h) gave, chooses
// each almuten, sets the tool tips and the bonuses, and counts the wins. Every call
// adds its points, deductions and bonuses again; the natal driver and the planet
// status engine each call it once in a personal horoscope.
void almuten_of_chart_points(Session& s);

// The almuten among the planets 1..7 on one tally into result: the most points
// (the first of equal ones), then, between two planets tied with the winner, the
// one of higher essential dignity, the later one when those are equal too. With
// place_of a planet 1..7 the tally belongs to that planet's place and loses a
// point per planet while it is peregrine and another, for Mercury to Saturn, while
// it is retrograde; the deductions stay in the tally. With no planet above 0
// points the result stays as it was.
void choose_almuten(Session& s, std::array<double, 20>& tally, int place_of, double& result);

// The tool tips that only a chart with a known birth time sets (Label62, Label75,
// Text82) back to how the window starts: a chart without one shows no earlier
// person's almutens.
void clear_time_known_almuten_tips(Session& s);
