// A small city database for a test, in the layout of the shipped one: the
// countries (strani) and their cities (goroda) with the zone name of each, so
// that a pick, the atlas of a typed place and the zone boxes work on it as on
// the shipped table; or in the layout of an earlier version, whose cities have
// no zone name. The one place where a test writes the city table's layout.
// And the changes «База городов» stores in a city table while the program runs.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct TestCountry {
    long long id = 0;
    std::optional<std::string> name;  // none: a Null name
};

struct TestCity {
    long long country = 0;
    long long id = 0;                 // id_un; from 7113 on the minutes are arc minutes
    std::optional<std::string> name;  // none: a Null name
    double latitude_degrees = 0, latitude_minutes = 0, longitude_degrees = 0, longitude_minutes = 0;
    double zone = 0;  // raznica: the stored offset, hours east of Greenwich
    long long region = 0;
    std::string zone_name;  // tz: the city's zone in the time-zone database; "" in the earlier layout
};

// The shipped table's layout, or an earlier version's without the tz column.
enum class CityTableLayout { WithZoneNames,
                             Earlier };

// Writes the database anew with these rows, every value a bound parameter.
void make_city_database(const std::filesystem::path& file, const std::vector<TestCountry>& countries,
                        const std::vector<TestCity>& cities,
                        CityTableLayout layout = CityTableLayout::WithZoneNames);

// A cell of the city table as the user types it in «База городов»: the
// column and the text (a decimal comma is the editor's to turn into a point,
// so the text here holds what the editor binds).
struct CityCell {
    std::string column;  // one of the table's columns: id, id_un, gorod, sg, sm, dg, dm, raznica, k, tz
    std::string text;
};

// The changes «База городов» stores, each at once, through the statements the
// editor runs: every value bound as the text typed (the column's affinity
// stores a number typed as one), the row addressed by its rowid. The row of a
// city is found by its country's code and its name, as the user finds it in
// the window.
//
// A row added with the cells typed (a cell not typed stays Null; id_un, the
// rowid, is numbered by the engine): its rowid.
long long add_city_row(const std::filesystem::path& file, const std::vector<CityCell>& typed);
// A cell of the city's row typed over; false when the table holds no such city.
bool change_city_cell(const std::filesystem::path& file, long long country, const std::string& city,
                      const CityCell& typed);
// The city's row deleted; false when the table holds no such city.
bool delete_city_row(const std::filesystem::path& file, long long country, const std::string& city);
