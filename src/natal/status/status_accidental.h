// Accidental dignity and house scores of the planet status engine: each body
// scored by its house, its distance from the Sun and its side of the Sun, the
// rulers of the cusps, contacts with the cusps, the Moon and the Sun, and the via
// combusta; the house-lord condition of the houses; the quality counts of the
// planets on either side of the Sun.
#pragma once

struct Session;

// A phase of the planet status engine: the steps below in this order. The steps marked "timed"
// do nothing when the birth time is unknown.
void accidental_dignity_and_house_scores(Session& s);

// The ruler of the sign whose number is each body's house (timed), the ruler and
// the exaltation ruler of each body's sign.
void accidental_house_and_sign_rulers(Session& s);
// Bodies near the Sun (within 17', combust within 17 degrees) and far from it.
void accidental_distance_from_sun(Session& s);
// Each body by its house and sect, and the condition of the house it stands in
// (timed).
void accidental_houses(Session& s);
// Mars, Jupiter and Saturn, then Mercury and Venus, on either side of the Sun:
// accidental dignity and the planets' quality counts.
void accidental_sides_of_sun(Session& s);
// The Sun on the arc from cusp IV forward to cusp X, or not.
void accidental_sun_between_angles(Session& s);
// The rulers of the cusps (timed) and bodies within 1 degree of a cusp (timed and
// the birth minute known).
void accidental_cusp_rulers_and_contacts(Session& s);
// Bodies near the Moon, their contacts with the Sun, and the via combusta.
void accidental_moon_sun_and_via_combusta(Session& s);

// Applies the Vedic aspect balance of each house 1..12 to its house-lord
// condition: +4 when the benefic Vedic aspects outnumber the malefic ones, else -4.
void vedic_house_balance(Session& s);
