// The statistics table of the solar chart in statist_solar.txt.
#pragma once

struct Session;

// Adjusts the cosmic status of the solar points by the parity of their degree,
// puts two Arabic points of the solar chart into solar_positions 17 and 18 and
// appends the positions, the aspect scores and the four status columns.
void solar_statistics_table(Session& s);

// The two Arabic points: slot 17 (Ascendant + Saturn - Mars, or + Mars - Saturn
// when the Sun stands between the Ascendant and the Descendant) and slot 18
// (Ascendant + Moon - Sun).
double solar_lot_17(double asc, double desc, double sun, double mars, double saturn);
double solar_lot_18(double asc, double sun, double moon);
