// The antiscia of the seven planets: each planet mirrored across the axis 0 Cancer
// - 0 Capricorn, kept for the profession analysis and listed beside the planet
// list of the main window.
#pragma once

struct Session;

// Writes antiscia_longitudes 1..7 and lists them in Label24, one line a planet
// (degrees within the sign to two decimals, a blank, the sign in the genitive).
void antiscia_display(Session& s);
