// The sect of the chart and the triplicity rulers: who rules the element of a sign
// by day and by night, and the dignity points of the rulers of each house cusp
// towards the almuten of its house.
//
// The natal driver and the planet status engine both run the same chain on the
// chart: is_day_birth, their own loop over the chart points (night rulers through
// night_triplicity_rulers), triplicity_ruler_points for cusps 2 to 12, then the
// almuten choice (natal/tables/almuten.h). The cusp points are never cleared within a
// calculation, so the chain's second run doubles them.
#pragma once

#include "natal/chart_tables_state.h"

struct Session;
struct NatalState;

// 1 for a day birth (the Sun in houses VII to XII by the plain house lookup), 0
// for a night birth.
int is_day_birth(Session& s);

// The night ruler of the sign's element (Jupiter fire, Moon earth, Mercury air,
// Mars water) into triplicity_ruler_by_point[slot] and current_triplicity_ruler.
// A sign outside 1..12 changes nothing.
void night_triplicity_rulers(Session& s, int sign, int slot);

// The triplicity ruler of the sign on cusp 1..12 by the sect of the chart into
// triplicity_ruler_by_point[cusp]; for cusps II to IX, XI and XII the triplicity
// (3), domicile (5) and exaltation (4) rulers of that sign gain their points at the
// cusp. Cusp II also names the career ruler of slot 21; cusp III, in a sign whose
// number is that of its exaltation ruler, moves half points between linked
// planets (a peregrine one gives them to one of higher essential dignity).
void triplicity_ruler_points(Session& s, int cusp);

// The points of cusp 2..9, 11 or 12; null for cusps I and X and any other number.
ChartTablesState::CuspPoints* cusp_almuten_points(NatalState& n, int cusp);
