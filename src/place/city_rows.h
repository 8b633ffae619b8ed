// The rows of the city database as the picker reads them, and where a city lies.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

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

// What a city's row may hold for a pick to fill boxes that the calculations
// take: latitude degrees within ±90 and longitude degrees within ±180, each
// with its minutes too; minutes below a whole degree (arc minutes, or
// hundredths of a degree in the rows of an old table); the stored offset
// within ±14 hours, as the birth's zone box takes it; a region code of the
// zone rules (0, one of the regions 1 to 61, or 62 for a city outside them).
// The city editor refuses a value outside them; a pick refuses a city stored
// outside them (by an earlier version, or edited elsewhere) rather than fill
// the boxes with what the calculation would then refuse.
struct CityBounds {
    double min = 0, max = 0;
    bool holds(double value) const { return value >= min && value <= max; }
};
inline constexpr double kLatitudeLimit = 90, kLongitudeLimit = 180;
inline constexpr CityBounds kCityLatitude{-kLatitudeLimit, kLatitudeLimit};
inline constexpr CityBounds kCityLongitude{-kLongitudeLimit, kLongitudeLimit};
inline constexpr double kZoneLimit = 14;
inline constexpr CityBounds kCityZone{-kZoneLimit, kZoneLimit};
inline constexpr CityBounds kCityRegionCode{0, 62};
// The minutes of the city with this id: arc minutes, ±59, or hundredths of a
// degree, ±99, in the rows of an old table (astro/city_minutes.h).
CityBounds city_minutes_bounds(long long city_id);
// How many minutes make a degree in the row of the city with this id: 60, or
// 100 where they are hundredths.
double city_minutes_per_degree(long long city_id);

// A value of a city's row outside its bounds. The degrees and minutes each
// within their own, the angle they make together may still pass the pole or
// the date line (90° 30′): Latitude and Longitude say so.
enum class CityFault { LatitudeMissing,
                       LatitudeDegrees,
                       LatitudeMinutes,
                       Latitude,
                       LongitudeMissing,
                       LongitudeDegrees,
                       LongitudeMinutes,
                       Longitude,
                       Zone,
                       RegionCode };
// Every fault of the row, in that order. A Null minutes column counts as 0,
// and a Null offset or region code passes, as a pick reads them; Null degrees
// are missing.
std::vector<CityFault> city_row_faults(const CityRow& row, long long city_id);

// What the city editor refuses besides the bounds, as the picker could not read
// it: each check gives the refusal in words, or nothing for a value it takes.
//
// A name (`of_what`: "города", "страны") with a letter in it: one of blanks,
// digits or signs alone would stand in the picker's list as an entry without a
// name.
std::optional<std::string> city_name_refusal(std::string_view name, const char* of_what);
// The code of a country that the countries' table holds (`known`, its codes).
std::optional<std::string> city_country_refusal(long long code, const std::set<long long>& known);
// A zone name the system's time-zone database knows, or none: a name it does
// not know would be passed over at the pick for the stored offset, without
// the zone's history and summer time.
std::optional<std::string> city_zone_name_refusal(const std::string& name);
