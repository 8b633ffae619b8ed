// The rows of the city database as the picker reads them, and where a city lies.
#pragma once

#include <optional>

#include "place/city_clock.h"

class SqliteDb;
class SqliteStatement;

// The columns of a city row, read from a statement whose columns are sg, sm,
// dg, dm, raznica, k, gorod and, when `with_zone_name`, tz (columns first ..
// first + 7).
CityRow read_city_row(const SqliteStatement& st, int first, bool with_zone_name);

// The statement that reads the row of the city with the id ?1 (id_un) in the
// columns read_city_row takes; the city table of an earlier version has no tz.
const char* city_row_sql(bool with_zone_name);

// Whether the city table of the database has the column of the zone names (tz):
// a user's own copy of an earlier version has not.
bool city_table_has_zone_names(SqliteDb& db);

// Where the city lies (degrees, north and east positive): the minutes take the
// sign of the degrees, and the oldest rows hold hundredths of a degree. Nothing
// where a coordinate is missing or off the globe.
struct CityPlace {
    double latitude = 0, longitude = 0;
};
std::optional<CityPlace> city_place(const CityRow& row, long long city_id);
