// The configuration search: aspect triangles among the sixteen bodies of the birth
// chart, the configuration rules tested on each triangle whose three sides are
// harmonic aspects, and the single-planet readings after the search.
#pragma once

struct Session;

// Runs the search over every triangle of bodies i < j < k and then the three
// after-search rules (weakly aspected Sun, Mercury or Pluto; the Sun and the Moon
// below the horizon; the lord of the birth).
void configuration_search(Session& s);

// The harmonic number n with which the side between longitudes a and b passes in
// place 1 (first-second), 2 (second-third) or 3 (third-first): the separation
// within 12 / n degrees of 360 / n, n rounded half to even, 7, 11 and above 12
// refused; a separation below 19 degrees fails, and in places 1 and 3 one strictly
// between 99 and 101 degrees passes as 9 (the novile of 100 degrees). 0 when the
// side fails.
int configuration_side_harmonic(double a, double b, int place);

// The summed stellium weight of the n signs from sign `start` on, counted on from
// Pisces to Aries.
double sign_window_weight(const Session& s, int start, int n);
