// The city database as places on the globe: the city nearest to a place typed
// by hand. A zone typed for a birth is held against the clock the nearest city
// kept, and the forecast of a typed place takes that city's clock at the
// forecast date.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "form/picked_zone.h"

class SqliteStatement;

// A city lies near enough to a typed place to share its clock within this
// distance: the clocks of two places this close differ only across a border
// or a zone line, where the nearest city is on the place's side as a rule.
inline constexpr double kSameClockKm = 100;

struct AtlasCity {
    long long id = 0;
    double latitude = 0, longitude = 0;  // degrees, north and east positive
    CityRow row;
};

class Atlas {
public:
    // Every city of the database with its coordinates. Throws SqliteError when the
    // database cannot be read.
    explicit Atlas(const std::filesystem::path& database);

    struct Near {
        const AtlasCity* city = nullptr;
        double km = 0;
    };
    // The city nearest to the place, when one lies within max_km of it.
    std::optional<Near> nearest(double latitude, double longitude, double max_km) const;

    std::size_t size() const { return cities_.size(); }

private:
    std::vector<AtlasCity> cities_;  // by latitude
};

// The columns of a city row, read from a statement whose columns are sg, sm,
// dg, dm, raznica, k, gorod and, when `with_zone_name`, tz (columns first ..
// first + 7). The city picker and the atlas read a row the same way.
CityRow read_city_row(const SqliteStatement& st, int first, bool with_zone_name);

// Whether the city table of the database has the column of the zone names (tz):
// a user's own copy of an earlier version has not.
bool city_table_has_zone_names(class SqliteDb& db);

// Great-circle distance in kilometres between two places given in degrees.
double distance_km(double latitude1, double longitude1, double latitude2, double longitude2);
