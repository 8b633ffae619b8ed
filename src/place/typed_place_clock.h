// The clock of a place typed by hand (typed_place_clock): the clock of the zone
// area it lies in (place/zone_areas.h), at any moment, summer time included,
// through the time-zone database, as a city of that zone keeps it. A place in
// open sea, outside every area and farther than kNearAreaKm from one, keeps the
// zone given (the zone typed for it), as does every place while the areas
// cannot be read, or where the system's time-zone database does not know the
// area's zone (the user is told once).
//
// What the program says of that clock (typed_place_clock_fact) must be true of
// the place at that date, or it says nothing: before 1970 the time-zone
// database keeps only the history of its zone's main place (a place within
// kMainPlaceKm of it shares that history), and before a zone took standard
// time each place kept its own mean time.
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
// Where the place lies in two areas (the boundary data gives a few disputed
// places two zones), the first of them, in the areas' order of preference,
// whose clock or standard offset at the moment is the zone given; else the
// first of them. An area whose zone the system's database does not know is
// passed over, the user told once.
TypedPlaceClock typed_place_clock(Session& s, double latitude, double longitude, double given, const ClockMoment& at);

// The tz name of the zone area of a place, the first in the areas' order of
// preference that the system's time-zone database knows; empty where no area
// gives the clock or the areas cannot be read.
std::string zone_area_name(Session& s, double latitude, double longitude);

// What can truly be said of the clock a place typed by hand kept at a moment.
struct PlaceClockFact {
    enum class Kind {
        // Nothing is known for the place: no area, or a date before 1970 away
        // from the main place of the area's zone.
        Unknown,
        // The area's clock.
        AreaClock,
        // Before standard time: the place's own mean time, from its longitude.
        OwnMeanTime,
    };
    Kind kind = Kind::Unknown;
    double clock = 0;  // hours east of Greenwich, to the whole minute
    // The clock was summer time: above the standard offset the time-zone
    // database states for the period (TzDatabaseOffsets). Never said where
    // that standard is not known.
    bool summer = false;
    // The zone given is the number of the place's hour belt, and the standard
    // time there was an hour ahead of it (the decree time of the Soviet Union
    // from 21 June 1930, and of Russia again from 1992); an hour of summer time
    // never counts. The belt is that of the zone's main place before the decree
    // of 21 June 1930, which every place keeping the zone's clock shares, where
    // the zone took the decree hour that day; elsewhere that of the place's
    // longitude.
    bool decree_hour_belt = false;
    // Whether the area's clocks skipped the time given or showed it twice, and
    // then the clock on the other side of the switch (before it for a skipped
    // time, the second pass for a doubled one); AreaClock only.
    LocalTimeKind time = LocalTimeKind::Regular;
    double other_clock = 0;
};
PlaceClockFact typed_place_clock_fact(Session& s, double latitude, double longitude, double given,
                                      const ClockMoment& at);

// How far from the main place of a zone (the coordinates the time-zone
// database gives it) a place still counts as that place: the database's history
// before 1970 is that place's own.
inline constexpr double kMainPlaceKm = 25;
