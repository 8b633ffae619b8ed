// The readings of the strong planets that are rule tables of their own, run by
// the walk over the strong planets (professions_by_strong_planet.h).
#pragma once

struct Session;

void strong_planet_venus_professions(Session& s);
void strong_planet_jupiter_professions(Session& s);
void strong_planet_saturn_professions(Session& s);
// Mars, and Pluto, which the walk never reaches; skipped once the Mars reading
// has been given in this calculation.
void strong_planet_mars_professions(Session& s);
void strong_planet_uranus_professions(Session& s);
void strong_planet_neptune_professions(Session& s);
