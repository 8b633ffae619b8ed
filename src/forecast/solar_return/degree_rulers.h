// The second degree pass of the analysis of the solar year and the penalty of the
// fixed star Algol.
#pragma once

#include <array>

#include "chart/dignity_tables.h"

struct Session;

// Where a natal longitude stands against the natal horizon: below it (on the way
// from the Ascendant on to the Descendant), above it (from the Descendant on to
// the Ascendant), or on the axis. Taken across 0 degrees Aries.
bool below_natal_horizon(const Session& s, double natal_longitude);
bool above_natal_horizon(const Session& s, double natal_longitude);

// The three class adjusters of the second degree pass, for a body and its degree
// ruler.
void cusp_range_counter_b(Session& s, int body, int ruler);       // Sun, Mars, Jupiter, Saturn, Pluto
void planet_score_adjust_solar(Session& s, int body, int ruler);  // Moon, Venus, Neptune, Proserpina
void cusp_range_counter_a(Session& s, int body, int ruler);       // Mercury, Uranus, Chiron

// The degree ruler of a body of the solar chart by the cycle `table`: the body's
// solar cosmic status +0.5 when the ruler's number is the body's step of the cycle,
// else -0.5, and the ruler's solar aphetic status +3. Returns the ruler. Both degree
// passes use it.
int solar_degree_ruler(Session& s, int body, BandTable table);

// Each body's degree ruler once more, with the class adjusters.
void solar_second_degree_pass(Session& s);
// Minus 5 solar aphetic status for a body on the place of Algol in the year.
void solar_algol_penalty(Session& s);
// true when longitude x stands on Algol's place for the given year.
bool on_algol(double x, double year);
