// The clock of a place typed by hand in a session: the decision of
// place/place_clock.h on the zone areas the program ships and the time-zone
// database (the system's, unless a test hands in another), and what it finds
// to tell told to the user once in a program run (tell_once), the log kept.
#pragma once

#include <string>

#include "astro/tz_database.h"
#include "place/place_clock.h"

struct Session;

// place_clock on the shipped zone areas; the user is told once where they
// cannot be read, and of an area's zone the database does not know.
TypedPlaceClock typed_place_clock(Session& s, double latitude, double longitude, double given, const ClockMoment& at,
                                  const TzDatabase& tz = system_tz_database());

// place_zone_name on the shipped zone areas; empty, the user told once, where
// they cannot be read.
std::string zone_area_name(Session& s, double latitude, double longitude,
                           const TzDatabase& tz = system_tz_database());

// place_clock_fact on the shipped zone areas, told as typed_place_clock tells,
// and once where the standard offsets of the database, or those of the
// place's zone, cannot be read.
PlaceClockFact typed_place_clock_fact(Session& s, double latitude, double longitude, double given,
                                      const ClockMoment& at, const TzDatabase& tz = system_tz_database());

// What the user is told where the standard offsets cannot be read (`failure`:
// the whole source, or the lines of one zone), and the cause the log gets
// with it; `cause` words the error number of a file that could not be read.
struct StandardOffsetsNotice {
    std::string text;
    std::string what_failed, detail;  // the log's line
};
StandardOffsetsNotice standard_offsets_notice(const TzSourceFailure& failure, const std::string& cause);
