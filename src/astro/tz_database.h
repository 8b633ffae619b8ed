// The offsets of a place's time zone at a date, from the system's time-zone
// database (/usr/share/zoneinfo: its binary zone files read through the date
// library, and its source text tzdata.zi for the standard offsets). Vortanel
// alone uses it: the library target of this file is linked into Vortanel's
// core, not into the chart viewer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "astro/tz_source.h"

// What the clocks of the zone did at a local time.
enum class LocalTimeKind { Regular,
                           Skipped,
                           Doubled };

// Offsets in hours east of Greenwich, to the whole minute (a local mean time of
// the nineteenth century keeps its minutes, not its seconds).
//
// The standard offset, and whether the clock was summer time, are decided
// from the zone's Zone lines in the database's source text (tzdata.zi), which
// alone state each period's STDOFF apart from its saving, by the rules written
// in astro/tz_zone_lines.h; the binary zone files state only the clock.
struct TzDatabaseOffsets {
    double standard = 0;                          // the zone's standard offset for the period
    double clock = 0;                             // what the clocks showed: summer time included
    LocalTimeKind kind = LocalTimeKind::Regular;  // Skipped: the clocks jumped over this time; Doubled: they showed it twice
    // The zone kept the local mean time of its main place then, before it took
    // any standard time (the database's "LMT").
    bool local_mean_time = false;
    // The clock on the other side of the switch: before it for a time the
    // clocks skipped, that of the second pass for one they showed twice; the
    // clock itself otherwise.
    double other_clock = 0;
    // Whether `standard` is the one the database states. Where its source
    // (tzdata.zi) could not be read, or does not describe the zone, it is not
    // known: `standard` is then the clock, and no summer time may be told.
    bool standard_known = true;
    // The Zone line in force, as the source states it (its rules and when it
    // began); null where the source does not describe the zone. It lives as
    // long as the database it came from.
    const TzZoneLine* line = nullptr;
    // The clock was summer time (never where the standard is not known).
    bool summer = false;
};

// The offsets of the zone named `zone` ("Europe/Berlin", "Asia/Kolkata") at the
// local clock time `hour` (decimal hours) of `year`-`month`-`day`, a date of the
// Gregorian calendar, at any year: the switches the zone file lists, and after
// the last of them the rule that the file states for all later years. A time
// the clocks skipped counts as the time after the switch (summer time in
// spring), a time they passed twice as its first pass (still summer time in
// autumn), as the historical zone rules of the former USSR count them; `kind`
// tells which it was. Nothing for a name the database does not know, or for a
// month outside 1..12 or a day outside 1..31. Safe to call from several
// threads; each zone is read once.
std::optional<TzDatabaseOffsets> tz_database_offsets(const std::string& zone, double year, double month, double day,
                                                     double hour);

// Why the standard offsets of the zone named are not known: the source text of
// the system's database (tzdata.zi, which states them) could not be read, or
// refused the zone, or does not describe a zone the database knows (the zone
// then named, and why); nothing where they are known, or for a name the
// database does not know. The file is read once, at its first need; what it
// refuses, and when that is written to the failure log, astro/tz_source.h
// says. Safe to call from several threads.
std::optional<TzSourceFailure> tz_database_source_failure(const std::string& zone);

// Whether the system's database knows a zone of that name.
bool tz_database_knows(const std::string& zone);

// The Zone lines of the zone named (or of the zone a link names), in order, as
// the source text of the system's database states them; none where the source
// does not describe the zone, refused it or could not be read. They live as
// long as the program.
std::vector<const TzZoneLine*> tz_database_lines(const std::string& zone);

// The countries (ISO 3166 codes, "UA") whose places keep the clock of the zone
// named (a link's are its zone's, as every answer here), by the zone tables of
// the system's database; none for a zone they do not list. Safe to call from
// several threads.
std::vector<std::string> tz_database_countries(const std::string& zone);

// The main place of the zone named (degrees, north and east positive), whose
// history the database keeps before 1970, by the zone tables of the system's
// database; nothing for a zone they do not list. Safe to call from several
// threads.
struct TzMainPlace {
    double latitude = 0, longitude = 0;
};
std::optional<TzMainPlace> tz_database_main_place(const std::string& zone);

// A time-zone database, by the zones' names: the system's
// (system_tz_database), or a small fixed one that a test hands in. Each answer
// is that of the free function of the same name above.
class TzDatabase {
public:
    virtual ~TzDatabase() = default;
    virtual std::optional<TzDatabaseOffsets> offsets(const std::string& zone, double year, double month, double day,
                                                     double hour) const = 0;
    virtual bool knows(const std::string& zone) const = 0;
    virtual std::vector<std::string> countries(const std::string& zone) const = 0;
    virtual std::optional<TzMainPlace> main_place(const std::string& zone) const = 0;
    virtual std::optional<TzSourceFailure> source_failure(const std::string& zone) const = 0;
    virtual std::vector<const TzZoneLine*> lines(const std::string& zone) const = 0;
};

// The system's database, through the functions above.
const TzDatabase& system_tz_database();
