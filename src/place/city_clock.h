// The clock of a city at a local date and time: a city with a zone name takes
// the time-zone database at every date; one without takes the tables of its
// region, or, outside them, its stored offset.
#pragma once

#include <optional>
#include <string>

#include "astro/tz_database.h"

// One city row as read; a Null column stays empty.
struct CityRow {
    std::optional<double> sg, sm, dg, dm, raznica;
    std::optional<double> k;
    bool k_is_null = true;
    std::optional<std::string> gorod;
    // The city's time zone by its name in the time-zone database ("Asia/Kolkata");
    // empty in a city table of an earlier version, which has no such column.
    std::string tz;
};

// A local date and clock time (decimal hours, minutes included).
struct ClockMoment {
    double year = 0, month = 0, day = 0, hour = 12;
};

// From this city id on the minute columns hold arc minutes.
inline constexpr int city_id_first_minutes = 7113;
// Whether the local date is before the decree time of 21 June 1930, from which
// the clocks of the Soviet Union ran an hour ahead of their hour belt
// (astro/soviet_clock_history.h): before it a city's standard zone in the
// tables is one hour below the stored one.
bool before_decree_time(const ClockMoment& at);

// The zone of a city on a local date and hour. A city with a zone name takes the
// time-zone database at every date; one without takes the tables of its region
// as a pick on "Личный" runs them, or, outside every region of the tables, its
// stored offset.
struct CityZone {
    double standard = 0;  // hours east of Greenwich
    double clock = 0;     // summer time included
    // Whether the clocks of the city skipped the hour or showed it twice (known
    // only from the time-zone database).
    LocalTimeKind kind = LocalTimeKind::Regular;
    // The clock was the local mean time of the zone's main place, before any
    // standard time (known only from the time-zone database).
    bool local_mean_time = false;
    // For a skipped or doubled time, the clock on the other side of the switch
    // (TzDatabaseOffsets::other_clock).
    double other_clock = 0;
    // Whether the standard offset is known: the tables always know theirs; the
    // time-zone database where its source text could be read.
    bool standard_known = true;
    // The time-zone database's Zone line in force (TzDatabaseOffsets::line);
    // null for the tables, or where the database's source does not describe it.
    const TzZoneLine* line = nullptr;
    // The clock was summer time, as the time-zone database decides it
    // (TzDatabaseOffsets::summer); never for the tables.
    bool summer = false;
};
CityZone city_zone_on(const CityRow& row, long long city_id, const ClockMoment& at);
// The zone the time-zone database gives for a zone name at a local date and
// hour; nothing for an empty name or one the database does not know. Without
// a database named, the system's.
std::optional<CityZone> named_zone_on(const TzDatabase& tz, const std::string& zone, const ClockMoment& at);
std::optional<CityZone> named_zone_on(const std::string& zone, const ClockMoment& at);

// Whether two offsets are the same clock, to the minute.
bool same_clock(double a, double b);
