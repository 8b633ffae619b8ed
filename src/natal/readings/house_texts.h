// The readings of the seven planets in the natal houses: a heading naming the
// planet and its house in statist.txt, and for a few houses sentences in the
// chapter files. Only a chart with a known birth time has them.
#pragma once

struct Session;

// The Sun, the Moon and Mercury, each in the house where it stands.
void natal_inner_planets_in_houses(Session& s);
// The reading of a planet in the given house (1..12); a house the planet's table
// does not list writes nothing.
void natal_sun_in_house_texts(Session& s, int house);
void natal_moon_in_house_texts(Session& s, int house);
void natal_mercury_in_house_texts(Session& s, int house);
void natal_jupiter_in_house_texts(Session& s, int house);
// Venus, then Mars, then Jupiter, each in the house where it stands.
void natal_venus_in_house_texts(Session& s);
// Saturn in its house; in house V it raises the troubles score of the children.
void natal_saturn_in_house_texts(Session& s);
