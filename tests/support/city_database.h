// A small city database for a test, in the layout of the shipped one: the
// countries (strani) and their cities (goroda) with the zone name of each, so
// that a pick, the atlas of a typed place and the zone boxes work on it as on
// the shipped table.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct TestCountry {
    long long id = 0;
    std::string name;
};

struct TestCity {
    long long country = 0;
    long long id = 0;  // id_un; from 7113 on the minutes are arc minutes
    std::string name;
    double latitude_degrees = 0, latitude_minutes = 0, longitude_degrees = 0, longitude_minutes = 0;
    double zone = 0;  // raznica: the stored offset, hours east of Greenwich
    long long region = 0;
    std::string zone_name;  // tz: the city's zone in the time-zone database
};

// Writes the database anew with these rows, every value a bound parameter.
void make_city_database(const std::filesystem::path& file, const std::vector<TestCountry>& countries,
                        const std::vector<TestCity>& cities);
