// How strongly the significators of two houses are tied: the orb of a planet
// pair, the 66 house-pair link scorers and the pass that runs them over every
// pair of list slots.
#pragma once

#include <optional>
#include <string_view>

struct Session;

// The orb in degrees of an aspect between planet 1 and its partner. The row is
// chosen by planet 1 and the entry by the partner, so the result is not
// symmetric (Sun-Moon 13.5, Moon-Sun 12). Planets 1..7 have rows of their own,
// any planet 1 above 7 the flat orb 3; a planet 1 of 0, below 0 or a fraction
// not above 7 selects no row and gives no orb.
std::optional<double> aspect_orb_for_planet_pair(double planet1, double partner);

// One link scorer by its name (house_pair_links_i_i .. house_pair_links_xi_xii):
// planet 1 is given, planet 2 is taken from slot k2 of the second house's list;
// adds to its own cell of house_pair_score and house_pair_contacts. Returns
// false for a name that is no scorer.
bool house_pair_links(Session& s, std::string_view scorer, double planet1, int k2);

// The link pass: every scorer for slot k2 = 1..9 of the second list and slot
// k1 = 1..10 of the first, then for the same slots the shared significators of
// all 66 pairs of different houses (one contact each).
void house_pair_link_pass(Session& s);
