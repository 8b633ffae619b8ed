// The city database as places on the globe: the cities around a place typed by
// hand, whose clocks tell the clock of the place (place/typed_place_clock.h).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "place/city_clock.h"

class SqliteDb;
class SqliteStatement;

// The cities within this distance of a typed place are those whose clocks may
// tell the place's: the clocks of two places this close differ only across a
// border or a zone line, and which side the place lies on is then told by the
// zone typed for it (place/typed_place_clock.h), not by the nearest city.
inline constexpr double kSameClockKm = 100;

class Atlas {
public:
    // Opens the city database and reads where every city lies. Throws SqliteError
    // when the database cannot be read.
    explicit Atlas(const std::filesystem::path& database);
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    struct Near {
        long long city_id = 0;
        double km = 0;
        // The city's zone name in the time-zone database; empty without one.
        const std::string* zone_name = nullptr;
    };
    // The cities within max_km of the place (degrees, north and east positive),
    // the nearest first.
    std::vector<Near> within(double latitude, double longitude, double max_km) const;
    // The row of a city, as the picker reads it. Throws SqliteError when the
    // database cannot be read.
    CityRow row(long long city_id);

    std::size_t size() const { return by_latitude_.size(); }

private:
    std::unique_ptr<SqliteDb> db_;
    bool zone_names_ = false;
    // Where the cities lie, by latitude, with their zone names: a small record
    // each, read once, so that the search moves no names and the clocks of the
    // cities near a place need no row of theirs.
    struct Place {
        double latitude, longitude;
        long long city_id;
        std::size_t zone;  // into zones_
    };
    std::vector<Place> by_latitude_;
    // The zone names the cities have, each once; the first is empty.
    std::vector<std::string> zones_;
};

// The columns of a city row, read from a statement whose columns are sg, sm,
// dg, dm, raznica, k, gorod and, when `with_zone_name`, tz (columns first ..
// first + 7). The city picker and the atlas read a row the same way.
CityRow read_city_row(const SqliteStatement& st, int first, bool with_zone_name);

// The statement that reads the row of the city with the id ?1 (id_un) in the
// columns read_city_row takes; the city table of an earlier version has no tz.
const char* city_row_sql(bool with_zone_name);

// Whether the city table of the database has the column of the zone names (tz):
// a user's own copy of an earlier version has not.
bool city_table_has_zone_names(SqliteDb& db);

// Great-circle distance in kilometres between two places given in degrees.
double distance_km(double latitude1, double longitude1, double latitude2, double longitude2);
