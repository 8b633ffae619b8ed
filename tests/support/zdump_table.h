// The switches of the system's time zones as the system's own zdump prints them
// (its interval format, zdump -i), and the clock offset they give at a local
// date and hour. Tests compare the program's zone offsets with it: the
// expectation comes from another reader of the same zone files and follows the
// machine's tzdata, not from the program's code path.
#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <map>
#include <string>
#include <vector>

#include "astro/tz_database.h"

// Seconds since 1970-01-01 00:00 of the proleptic Gregorian calendar: of
// Universal Time, or of a local clock.
using EpochSeconds = std::int64_t;

struct CivilTime {
    int year = 0, month = 0, day = 0;
    int second_of_day = 0;
};
EpochSeconds epoch_seconds(int year, int month, int day, int second_of_day = 0);
CivilTime civil_time(EpochSeconds seconds);

// One switch of a zone: from this instant on, the clocks show `offset_after`.
struct ZdumpSwitch {
    EpochSeconds ut = 0;
    int offset_before = 0, offset_after = 0;  // seconds east of Greenwich
    bool summer_before = false, summer_after = false;
};

// What the clocks showed at a local time, counted as the program counts it: a
// time skipped takes the offset after the switch, a time shown twice its first
// pass.
struct ZdumpLocalTime {
    int offset = 0;  // seconds east of Greenwich
    bool summer = false;
    LocalTimeKind kind = LocalTimeKind::Regular;
};

// The system's zic run on a source text of zones (zic's input form) into
// `folder`, one zone file for each zone under its name: whether it compiled
// the text, and its words on it (its standard error). Throws
// std::runtime_error when zic cannot run.
struct ZicRun {
    bool accepted = false;
    std::string said;
};
ZicRun run_zic(const std::filesystem::path& source, const std::filesystem::path& folder);

// The same for a text zic must take: throws std::runtime_error, with zic's
// words, where it refuses it.
void compile_zones(const std::filesystem::path& source, const std::filesystem::path& folder);

class ZdumpTable {
public:
    // Runs `zdump -i -c FROM,TO ZONE...` once for all the zones; the table knows
    // the switches after the start of the year `from_year` and up to the start
    // of `to_year` (Universal Time). With a `folder`, the zones are the zone
    // files there (zic's output, say: zdump reads a file named by its path),
    // named in the table as in the folder. Throws std::runtime_error when
    // zdump cannot run, fails or prints what this reader does not know.
    static ZdumpTable run(const std::vector<std::string>& zones, int from_year, int to_year,
                          const std::filesystem::path& folder = {});
    // The same from zdump's printed text.
    static ZdumpTable parse(std::istream& text);

    bool has(const std::string& zone) const { return zones_.count(zone) > 0; }
    std::vector<std::string> zones() const;
    // The switches of the zone in time order (none for a zone it does not know).
    const std::vector<ZdumpSwitch>& switches(const std::string& zone) const;
    // The clock at the local time `second_of_day` of that local date.
    ZdumpLocalTime at_local(const std::string& zone, int year, int month, int day, int second_of_day) const;
    ZdumpLocalTime at_local(const std::string& zone, EpochSeconds local) const;

private:
    struct Zone {
        int first_offset = 0;  // before its first switch
        bool first_summer = false;
        std::vector<ZdumpSwitch> switches;
    };
    std::map<std::string, Zone> zones_;
};
