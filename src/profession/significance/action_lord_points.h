// The lord-of-action points of Mercury, Venus and Mars (action_lord_score 3..5):
// the first pass by the angles, house X and the Moon's partile aspects, and the
// second pass, a cascade in which each step runs only while none of the three
// holds a full point.
#pragma once

#include <array>

struct Session;

// How close the Moon's sextile or trine to each planet 1..7 is (1 exact); lives
// for one run of the profession significance and starts at 0.
using MoonAspectCloseness = std::array<double, 8>;

// Angular and free of the Sun; the MC ruler and the planet in house X; the
// closeness of the Moon's partile aspects and the half points it decides.
void action_lord_points_first_pass(Session& s, MoonAspectCloseness& closeness);
// The Moon's close contacts, the closeness of its sextiles and trines, and the
// Moon-orb pass that moves points between the three.
void action_lord_points_moon(Session& s, MoonAspectCloseness& closeness);
// The doryphory's house, the house-X planet, rising before the Sun, several
// professions, house X, the doryphory fallback, Mercury yielding to Mars and
// the points passed on by aspect.
void action_lord_points_houses_and_fallback(Session& s);
// The almuten points, the police counter and the house-X planet's significance.
void action_lord_points_almuten(Session& s);
