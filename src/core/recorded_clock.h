// The zone a place's zone box stands for at a moment: the clock of the city it
// stands for, or, for a zone copied there from a typed birth, the clock of the
// zone area of the tab's place.
#pragma once

#include <optional>
#include <string>

#include "place/box_origin.h"
#include "core/typed_place_clock.h"

struct Session;

// The city's zone at a local date while the box (and its minutes box, where it
// has one) stands for the city. Nothing for a zone typed by hand.
std::optional<CityZone> city_zone_of(const PlaceOrigin& place, const std::string& hours, const std::string* minutes,
                                     const ClockMoment& at);

// The clock the box stands for at a moment, for the place of its tab (degrees,
// north and east positive): the city's clock, or, for a zone copied from a typed
// birth, the clock of the place's zone area (the typed zone where no area gives
// one). Nothing for a zone typed by hand, which is the zone as typed.
std::optional<double> recorded_clock(Session& s, const PlaceOrigin& place, const std::string& hours,
                                     const std::string* minutes, double latitude, double longitude,
                                     const ClockMoment& at);
