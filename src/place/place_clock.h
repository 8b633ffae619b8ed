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
    // The clock was summer time, as the time-zone database decides it by the
    // rules of astro/tz_zone_lines.h; never said where the standard offset is
    // not known.
    bool summer = false;
    // The rule of the decree hour. The zone given is the place's hour belt,
    // and the clock the program tells is that belt plus the decree hour, where
    // all of these hold:
    // - the clock of the whole year under the Zone line in force was the zone
    //   given plus one hour: the line's standard, or its clock where a saving
    //   was no summer time (Moldova's Moscow time of 1940-1941); an hour of
    //   summer time never counts;
    // - that line is a Soviet one: it began at or after the start of the
    //   decree time, and it has no rule, a saving of its
    //   own (a RULES field that is a time: Kazakhstan's summer of 1981), or
    //   the rule set of Moscow's line on the day after that start; a line on
    //   Poland's or Central Europe's rules (Kaliningrad's of 1945-1946, the
    //   war's) is none, nor are the Baltic republics' own lines of 1930-1940;
    // - before the abolition of the decree time: the zone tables of the
    //   time-zone database give the zone to a republic of the Soviet Union,
    //   and the zone given is its belt: either the standard of the line
    //   before the one begun at the start of the decree time, where that line
    //   raised the standard by an hour (Moscow's 2), while no Soviet line
    //   from it to the line in force had a standard at or below that belt
    //   (Ukraine's of 1 July 1990, whose saving kept the clock, had); or the
    //   lowest standard of the Soviet lines after the line in force, up to
    //   the one in force after the abolition (the war's lines passed over).
    //   That tells a change of belt (Ust-Nera's of 1981, which the abolition
    //   lowered again) from the end of the decree hour (Lithuania's of 1989,
    //   whose standard the abolition did not lower). While the belt before
    //   the decree holds, a clock of the whole year two hours above it is no
    //   decree hour (Kazakhstan's and Uzbekistan's winter of 1981-1982);
    // - from the abolition: the zone tables give the zone to Russia alone
    //   (not Crimea's, which they give to Russia and Ukraine), the moment lies
    //   in Russia's decree time (from its return in 1992 until the clocks
    //   were kept an hour further in 2011, and again from 2014), the zone
    //   given is the belt before the
    //   decree or the standard of the line in force after the abolition,
    //   and the standard was not brought by a line an hour below the line before
    //   it that began while Russia's decree time held (Samara's of 28 March
    //   2010, to Moscow's clock: +3 was then its belt).
    // The belt is never the place's longitude's. The moments, and the
    // republics, are those of astro/soviet_clock_history.h, with their
    // sources; they are read on the local clock as the Zone lines state their
    // ends, so the hours of a change day before the change are under the line
    // then in force.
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
