// The planet table of the main window and the dignity points towards the almuten
// of each chart point: the triplicity, term and face rulers of the Ascendant, the
// Sun to Saturn and the MC, their rows in Text82, the own-place bonuses, the
// peregrine planets listed in Text83, the cusp rows and the signs of all points,
// and last the almuten of each point and house (natal/tables/almuten.h).
#pragma once

struct Session;

// A phase of the planet status engine.
void planet_table_and_almuten_points(Session& s);
