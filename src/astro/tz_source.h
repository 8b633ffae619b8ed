// The Zone lines of the time-zone database's source text (tzdata.zi, from which
// the system's binary zone files are compiled). Only they state each period's
// standard offset (STDOFF) apart from the saving of its rule: the binary files
// state the clock, and mark as summer time what Ireland and Morocco keep as a
// negative saving. The time-zone database (astro/tz_database.h) reads the
// system's file once.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// Why a source text could not be read: the file, and the error number of the
// failure (0 where the file was read but describes no zone).
struct TzSourceFailure {
    std::string file;
    int error_number = 0;
};

// One Zone line: its standard offset until its end.
struct TzZoneLine {
    std::chrono::seconds standard{0};  // east of Greenwich
    // The local time the line ends, in seconds from 1970-01-01 00:00 of the
    // calendar, read on the clock the line ends in ('w'), in its standard time
    // ('s') or in universal time ('u'); none for a zone's last line.
    std::optional<std::chrono::seconds> until;
    char until_clock = 'w';
    // Whether the line's rule has negative savings anywhere.
    bool negative_rule = false;
};

struct TzSource {
    std::optional<TzSourceFailure> failure;  // nothing where it was read
    // The lines of each zone, in order; the last without an end. A zone whose
    // lines are not all of the forms read here is left out.
    std::unordered_map<std::string, std::vector<TzZoneLine>> zones;
    std::unordered_map<std::string, std::string> links;  // a link's name: the zone it names

    // The lines of a zone, or of the zone a link names; null for a name not
    // described.
    const std::vector<TzZoneLine>* lines_of(const std::string& zone) const;
};

// Reads a source text in the form of zic's input: Zone lines with their
// continuation lines, Rule lines (only to tell the rules with negative
// savings) and Link lines; words may be shortened as zic allows ("Z", "Au",
// "lastSu").
TzSource read_tz_source(const std::filesystem::path& file);
