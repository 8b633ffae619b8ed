// The Vedic reading of the bodies in their sidereal signs, written in every
// personal horoscope after the profession analysis.
#pragma once

struct Session;

// The reading of every body in its sidereal sign, in the order of the bodies.
void vedic_planet_in_sign_reading(Session& s);
// The Sun's block.
void vedic_sun_in_sign_reading(Session& s);
// Whether the Moon's sidereal sign is known well enough for its block: a known
// time, exact or within two or three hours with the Moon 6.5 degrees inside it.
bool moon_sign_is_certain(const Session& s);
// The Moon's block, behind that gate.
void vedic_moon_in_sign_reading(Session& s);
// Mercury's block.
void vedic_mercury_in_sign_reading(Session& s);
// Venus's block.
void vedic_venus_in_sign_reading(Session& s);
// Mars's block.
void vedic_mars_in_sign_reading(Session& s);
// Jupiter's block.
void vedic_jupiter_in_sign_reading(Session& s);
// Saturn's block.
void vedic_saturn_in_sign_reading(Session& s);
// The blocks of Rahu, then Ketu.
void vedic_node_in_sign_reading(Session& s);
