// The rows of the city database as the picker reads them, and where a city lies.
#pragma once

#include <functional>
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

// Why a value typed into a column of a city's row puts the city out of its
// bounds, the range named; nothing where the row keeps within them. `before`
// and `after` give the row's number in a column (sg, sm, dg, dm, raznica, k,
// id_un) before and with the edit, nothing where the cell is empty. A value
// typed into a place, zone or region column must itself leave the row within
// its bounds; a new city id (id_un, which says whether the minutes are arc
// minutes or hundredths) refuses only what it puts out of them. Degrees still
// missing in an added row are waited for, not refused.
using CityNumbers = std::function<std::optional<double>(const char* column)>;
std::optional<std::string> city_bounds_refusal(std::string_view edited_column, const CityNumbers& before,
                                               const CityNumbers& after);

// The columns of the city database as the editor shows and checks them: the
// countries' table strani and the cities' goroda.
enum class CityValue {
    Whole,     // a whole number: a code, arc minutes
    Degrees,   // whole degrees, their fraction in the minutes' column
    Number,    // a number, whatever type the column declares
    Country,   // the code of a country that the countries' table holds
    Name,      // a name with a letter in it, without blanks around it
    ZoneName,  // a zone the system's time-zone database knows, or nothing
};
struct CityColumn {
    const char* table;
    const char* column;
    const char* heading;  // in words, over the column
    CityValue value;
    // Degrees: the heading of their minutes' column; a name: what it names
    // ("города", "страны"); nothing otherwise.
    const char* note;
    // A new city is stored only once it holds a value here: what the picker
    // lists a city by (its country, its id, its name), places it by (latitude
    // and longitude) and tells its clock by (the offset). The minutes and the
    // region code may stay empty in a table that allows it.
    bool needed;
};
// The column of that table and name; nothing for a table or column of another
// name, which shows its own name and holds what its type declares.
const CityColumn* city_column(std::string_view table, std::string_view column);

// What a text typed into a city column holds as the picker reads it (blanks
// around it already taken off): the text to store, or the refusal in words.
// A whole number (Whole, Degrees, Country) is stored in its plain form, its
// value in `number`; a code of a country is then checked against the
// countries' table (city_country_refusal). A Number is not checked here: it is
// read as the numbers of any numeric column are.
struct CityTypedValue {
    std::string value;
    long long number = 0;
    std::optional<std::string> refusal;
};
CityTypedValue city_typed_value(const CityColumn& column, const std::string& trimmed);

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
