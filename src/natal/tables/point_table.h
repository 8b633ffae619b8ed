// The natal point table: positions fixed for the rest of the run (pl.txt), the
// sidereal positions, the sect of the chart and the classical triplicity, term and
// face rulers of the Ascendant, the seven planets and the MC, shown in Text82.
#pragma once

#include "natal/tables_state.h"

struct Session;

// The natal house of a longitude by the plain lookup among natal_cusps (see
// astro/house_of_longitude.h). The house found is kept in house_search_result; a
// lookup that finds none (cusps all equal) leaves it and returns it as it was.
double natal_house_of(Session& s, double longitude);

// Restores points 3..10 from chart_state 103..110, rounds every point 0..20 to 4
// decimals and writes them to pl.txt (one a line), marks the bodies aspecting the
// MC by sign and fills the sidereal longitudes 0..13 and the nine sidereal signs.
// Vedic strength runs after it.
void natal_point_positions(Session& s);

// Reads the place boxes again, decides the sect (day_birth_flag: the Sun in houses
// VII..XII) and builds the point table of Text82: for the Ascendant, Sun..Saturn
// and the MC in a timed run (Sun..Saturn otherwise) the triplicity (by sect), term
// and face rulers with their dignity points; then the triplicity rulers of cusps
// 2..12 into triplicity_ruler_by_point and, in a timed run, the cusp rows.
void natal_point_table(Session& s);

// Pieces of the planet table, shared with the status engine's planet table
// (natal/status/status_table.h).

// The dignity points towards the almuten of chart point p: 0 the Ascendant, 1..7
// the places of the Sun to Saturn, any other point the MC.
NatalTablesState::AlmutenPoints& almuten_points_of_point(NatalTablesState& t, int p);

// The four coordinate boxes l_12, l_13, l_10, l_11 (longitude degrees and minutes,
// latitude degrees and minutes) read leniently into their numbers.
void read_place_boxes(Session& s);
// Triplicity ruler of a sign by the sect of the chart (day_birth_flag), kept as
// current_triplicity_ruler; in a night chart the night ruler is also kept for the
// point in triplicity_ruler_by_point.
int triplicity_ruler_by_sect(Session& s, int sign, int point);
// One row of the planet table for chart point p (0 the Ascendant, 1..7 Sun..Saturn,
// 18 the MC) whose triplicity ruler r the caller has chosen by the sect: the term
// and face rulers of its longitude, their points towards the point's almuten and
// almuten_points, the names and the row in Text82 (one line), the dignity of a planet ruling
// its own place and, for the MC, the career ruler.
void tabulate_point_rulers(Session& s, int p, int r);
// Triplicity rulers of the signs on cusps 2..12 into triplicity_ruler_by_point, by
// the sect, with their points at each cusp (triplicity_ruler_points).
void cusp_triplicity_rulers(Session& s);
// The rows of cusps 2..12 but the MC's (their triplicity rulers) appended to Text82,
// one a line.
void append_cusp_rows(Session& s);

// The sign of every chart point 0..18 into sign_of_point and the element codes of
// the bodies. The almuten search runs after it.
void natal_point_signs(Session& s);
