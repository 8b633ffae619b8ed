// The significance stages of the profession analysis: how fit each planet is to
// signify the profession, and the qualities table of the main window.
#pragma once

struct Session;

// The central routine of the profession analysis: the significance stages, the
// career standing, the profession rules, the lord-of-action points and the hand-over
// to the significator and the lord-of-action lists. Resets nothing at entry.
void profession_significance_and_career(Session& s);

// The stages of the significance, in the order the routine runs them; each adds to
// profession_significance and never clears it.
// Neptune's house, Venus near the Sun, planets on the Ascendant.
void significance_first_steps(Session& s);
// Heat, dryness, moisture and cold of bodies 1..13, the Sun's own season, and ten
// rows of the table appended to the caption of Label1.
void planet_qualities_table(Session& s);
// Pairs in aspect, Uranus, the houses, the best house lord, the benefic aspects, the
// MC's exaltation ruler, the rulers and almutens of house X, intercepted sign.
void significance_from_houses_and_rulers(Session& s);
// The classical planets in the signs of the Vedic houses I, II, V, VI and X, and
// Uranus on the Ascendant.
void significance_from_vedic_houses(Session& s);
// The ruler before the Part of Fortune, the angular-bonus pass, ties in house X, the
// Ascendant ruler, the septenary doryphory, conjunctions and the doryphory.
void significance_bonuses_and_doryphory(Session& s);
