// Accidental dignity and house scores of the planet status engine: each body
// scored by its house, its distance from the Sun and its side of the Sun, the
// rulers of the cusps, contacts with the cusps, the Moon and the Sun, and the via
// combusta; the house-lord condition of the houses; the quality counts of the
// planets on either side of the Sun.
#pragma once

struct Session;

// The engine's step 15.
void accidental_dignity_and_house_scores(Session& s);

// Applies the Vedic aspect balance of each house 1..12 to its house-lord
// condition: +4 when the benefic Vedic aspects outnumber the malefic ones, else -4.
void vedic_house_balance(Session& s);

// Arc from longitude a forward (in the order of the signs) to longitude b, 0..360.
double arc_forward(double a, double b);
