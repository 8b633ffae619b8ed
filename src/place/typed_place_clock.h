// The clock of a place typed by hand (typed_place_clock): the clock of the zone
// area it lies in (place/zone_areas.h), at any moment, summer time included,
// through the time-zone database, as a city of that zone keeps it. A place in
// open sea, outside every area and farther than kNearAreaKm from one, keeps the
// zone given (the zone typed for it), as does every place while the areas
// cannot be read (the user is told once).
#pragma once

#include <string>

#include "place/city_clock.h"

struct Session;

struct TypedPlaceClock {
    // The tz name of the place's area; empty where no area gives the clock.
    std::string zone_name;
    // The area's clock at the moment; the zone given without an area.
    CityZone at;
    double clock() const { return at.clock; }
};
TypedPlaceClock typed_place_clock(Session& s, double latitude, double longitude, double given, const ClockMoment& at);

// The tz name of the zone area of a place (as typed_place_clock finds it);
// empty where no area gives the clock or the areas cannot be read.
std::string zone_area_name(Session& s, double latitude, double longitude);

// Whether the zone typed for a birth in the former USSR is the number of its
// hour belt, while the clocks there ran an hour ahead of it (the decree hour of
// 21 June 1930, summer time aside): the area's standard offset then is the
// typed zone and one hour.
bool typed_soviet_hour_belt(const TypedPlaceClock& area, double typed, const ClockMoment& birth);
