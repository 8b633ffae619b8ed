// The planet status engine of the personal horoscope: from the natal chart to the
// per-planet scores, aspect tables, state words and verdicts that the later text,
// status and profession stages read.
#pragma once

struct Session;

// Runs the engine's phases once, in their fixed order (see status_engine.cpp).
// It resets nothing it adds to: the natal driver has reset the status arrays and
// set their starting values before it calls the engine. Only the aspect totals by
// kind are started from zero here.
void natal_planet_status_and_outputs(Session& s);

// The natal house (1..12) that contains a longitude, by the plain lookup among the
// natal cusps, whatever search mode an earlier stage left behind; 0 when the cusps
// place it in no house (cusps not computed).
int status_house_of(Session& s, double longitude);
