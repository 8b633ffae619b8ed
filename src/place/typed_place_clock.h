// The clock of a place typed by hand in a session: the decision of
// place/place_clock.h on the zone areas the program ships, and what it finds
// to tell told to the user once in a program run (tell_once), the log kept.
#pragma once

#include <string>

#include "place/place_clock.h"

struct Session;

// place_clock on the shipped zone areas; the user is told once where they
// cannot be read, and of an area's zone the system's database does not know.
TypedPlaceClock typed_place_clock(Session& s, double latitude, double longitude, double given, const ClockMoment& at);

// place_zone_name on the shipped zone areas; empty, the user told once, where
// they cannot be read.
std::string zone_area_name(Session& s, double latitude, double longitude);

// place_clock_fact on the shipped zone areas, told as typed_place_clock tells,
// and once where the standard offsets of the time-zone database cannot be read.
PlaceClockFact typed_place_clock_fact(Session& s, double latitude, double longitude, double given,
                                      const ClockMoment& at);
