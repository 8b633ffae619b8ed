// The professions of the strong planets: every planet from the Sun to Neptune
// whose profession significance is above 0.1 gives its own sentences, in planet
// order, and the general lists follow once.
#pragma once

struct Session;

void professions_by_strong_planet(Session& s);
