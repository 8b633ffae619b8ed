// The readings of the Moon, Mercury, Venus, Mars, Jupiter and Saturn in the
// tropical signs of the birth chart.
//
// Each writes the heading of its planet's sign to statist.txt, then the sentences
// of the rules that hold to the chapter files 1.doc .. 10.doc, and adds the
// points of its rules to the profession category counters. Later readings see
// the points of earlier ones: the natal run calls Mercury before Venus, and Venus
// runs Mars, Jupiter and Saturn after its own sign.
#pragma once

struct Session;

// The Moon; its Capricorn and Aquarius readings are routines of their own.
void natal_moon_in_sign_texts(Session& s);
void natal_moon_in_capricorn_texts(Session& s);
void natal_moon_in_aquarius_texts(Session& s);

void natal_mercury_in_sign_texts(Session& s);
// Venus, then Mars, Jupiter and Saturn whatever the sign of Venus.
void natal_venus_in_sign_texts(Session& s);
void natal_mars_in_sign_texts(Session& s);
void natal_jupiter_in_sign_texts(Session& s);
void natal_saturn_in_sign_texts(Session& s);
