// The clock of a place typed by hand, decided from what is given alone: the
// time-zone database (the system's, or a small fixed one in a test), the zone
// areas (place/zone_areas.h), the place, the zone given (the zone typed for it)
// and the moment. The decision tells the user nothing: it says what is to be
// told, and core/typed_place_clock.h reads the shipped areas, tells it once
// and keeps the log.
//
// The place keeps the clock of the zone area it lies in, at any moment, summer
// time included, as a city of that zone keeps it. A place in open sea, outside
// every area and farther than kNearAreaKm from one, keeps the zone given, as
// does every place while the areas cannot be read, or where the system's
// time-zone database does not know the area's zone.
//
// What is said of that clock (place_clock_fact) must be true of the place at
// that date, or nothing is: before 1970 the time-zone database keeps only the
// history of its zone's main place (a place within kMainPlaceKm of it shares
// that history), and before a zone took standard time each place kept its own
// mean time.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "place/city_clock.h"

class ZoneAreas;

// What the user is to be told of a decision, each once in a program run.
struct PlaceClockToTell {
    // The zone areas could not be read: the place keeps the zone given.
    bool areas_unreadable = false;
    // The zones of areas holding the place that the system's time-zone
    // database does not know (a database older than the areas), in the areas'
    // order: they were passed over.
    std::vector<std::string> unknown_zones;
    // No area gave the clock: the place keeps the zone given, and the unknown
    // zones' notice says so.
    bool given_zone_kept = false;
    // Why the source text of the database, which states the standard offsets
    // (tzdata.zi), or the zone's lines in it, could not be read: the clock is
    // then told without a word of summer time or of the hour belt.
    std::optional<TzSourceFailure> standard_offsets_unread;
};

struct TypedPlaceClock {
    // The tz name of the place's area; empty where no area gives the clock.
    std::string zone_name;
    // The area's clock at the moment; the zone given without an area.
    CityZone at;
    double clock() const { return at.clock; }
    PlaceClockToTell to_tell;
};
// The clock of a place (degrees, north and east positive) at a local moment,
// from the zone areas (null where they cannot be read), for a place typed with
// the zone `given` (hours east of Greenwich). Where the place lies in two areas
// (the boundary data gives a few disputed places two zones), the first of
// them, in the areas' order of preference, whose clock or standard offset at
// the moment is the zone given; else the first of them. An area whose zone the
// system's database does not know is passed over.
TypedPlaceClock place_clock(const TzDatabase& tz, const ZoneAreas* areas, double latitude, double longitude,
                            double given, const ClockMoment& at);

// The tz name of the zone area of a place, the first in the areas' order of
// preference that the time-zone database knows; empty where no area gives the
// clock.
std::string place_zone_name(const TzDatabase& tz, const ZoneAreas& areas, double latitude, double longitude);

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
    // The clock was another than the zone given (to the minute). A clock that
    // was the zone given is no news: nothing is said of it, unless the clocks
    // skipped the time given or showed it twice.
    bool other_than_given = false;
    // The clock was summer time: above the standard offset the time-zone
    // database states for the period (TzDatabaseOffsets), and not a saving
    // whose stretch around the moment, under the Zone line in force, held a
    // whole winter of the place's hemisphere: that was the clock of the whole
    // year (an hour above that winter's clock is summer time again). Never
    // said where that standard is not known.
    bool summer = false;
    // The zone given is the number of the place's hour belt, and the clock
    // the Zone line in force kept the year round (its standard, or that with
    // a saving kept through a whole winter) was an hour ahead of it: the
    // decree time, while it held at that moment (in the Soviet Union from 21
    // June 1930 to 31 March 1991, 2 h; in Russia from 19 January 1992 to 27
    // March 2011 and again from 26 October 2014, each at 2 h) and only under
    // a Soviet Zone line (one that began from 21 June 1930, without a rule,
    // with a saving of its own or on the rule Moscow's zone kept). An hour of
    // summer time never counts. The belt is the standard the zone kept without the
    // decree hour, from its own lines: the one before the decree of 1930
    // where that day raised it by an hour, or the lowest its Soviet lines
    // came to by the abolition of 1991; never the place's longitude. A line
    // that lowered the standard by an hour while Russia's decree time held
    // ended the decree hour there.
    bool decree_hour_belt = false;
    // Whether the area's clocks skipped the time given or showed it twice, and
    // then the clock on the other side of the switch (before it for a skipped
    // time, the second pass for a doubled one); AreaClock only.
    LocalTimeKind time = LocalTimeKind::Regular;
    double other_clock = 0;
    PlaceClockToTell to_tell;
};
// The fact of the clock at the moment, from the zone areas (null where they
// cannot be read), for a place typed with the zone `given`.
PlaceClockFact place_clock_fact(const TzDatabase& tz, const ZoneAreas* areas, double latitude, double longitude,
                                double given, const ClockMoment& at);

// How far from the main place of a zone (the coordinates the time-zone
// database gives it) a place still counts as that place: the database's history
// before 1970 is that place's own.
inline constexpr double kMainPlaceKm = 25;
