// The aspect readings of the personal horoscope: conjunctions, oppositions,
// squares, sextiles and trines between fixed pairs of natal bodies.
//
// Each routine runs its passes (a centre body against a range of partners) and,
// for every partner inside the pass's band, writes the pair's heading to
// statist.txt and the sentences of the pair's rules that hold to the chapter
// files. The natal run calls the Moon's oppositions only in a full reading; the
// others leave out their Moon items themselves when the birth time is unknown.
#pragma once

struct Session;

// Conjunctions: the Sun and the Moon; Mars and Jupiter; Mercury and Venus.
void natal_sun_moon_conjunction_texts(Session& s);
void natal_mars_jupiter_conjunction_texts(Session& s);
void natal_mercury_venus_conjunction_texts(Session& s);

// Oppositions: of the Moon, Mercury and Venus; of Mars.
void natal_moon_opposition_texts(Session& s);
void natal_mars_opposition_texts(Session& s);

// Squares of the Sun and the Moon.
void natal_square_texts(Session& s);

// Sextiles of the Sun and the Moon, which then run those of Mercury, Venus, Mars
// and Jupiter.
void natal_sun_moon_sextile_texts(Session& s);
void natal_other_sextile_texts(Session& s);

// Trines of Mercury, Venus, Mars and Jupiter; trines of the Sun.
void natal_trine_texts(Session& s);
void natal_sun_trine_texts(Session& s);
