#include "place/place_clock.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "astro/tz_database.h"
#include "place/zone_areas.h"

namespace {

// The zones of the areas a place lies in, in the areas' order of preference.
std::vector<std::string> area_zones(const ZoneAreas& areas, double latitude, double longitude) {
    std::vector<std::string> zones;
    for (const std::string* zone : areas.zones_of_place(latitude, longitude)) zones.push_back(*zone);
    return zones;
}

// The republics of the Soviet Union, by the country codes of the time-zone
// database's zone table.
constexpr std::array<const char*, 15> kSovietRepublics = {"AM", "AZ", "BY", "EE", "GE", "KG", "KZ", "LT",
                                                          "LV", "MD", "RU", "TJ", "TM", "UA", "UZ"};

bool listed(const std::vector<std::string>& countries, const char* code) {
    return std::find(countries.begin(), countries.end(), code) != countries.end();
}

// Whether the decree time can have held for a place of the zone on that date:
// in the Soviet Union from 21 June 1930 to its end, and in Russia again from
// 1992. From 1992 only a zone of Russia alone counts: Crimea's zone, which the
// tables give Ukraine as well, kept Moscow time in 1994-1997 by a decision of
// its own, not by the decree.
bool decree_time_possible(const std::string& zone, const ClockMoment& at) {
    if (before_decree_time(at)) return false;
    const std::vector<std::string> countries = tz_database_countries(zone);
    if (at.year >= 1992) return countries.size() == 1 && countries[0] == "RU";
    return std::any_of(kSovietRepublics.begin(), kSovietRepublics.end(),
                       [&](const char* code) { return listed(countries, code); });
}

// The number of the place's hour belt: where the zone took the decree hour on
// 21 June 1930, the belt its main place kept before, which every place that
// keeps the zone's clock shares (a belt that follows borders rather than the
// meridians, as Moscow's); elsewhere the belt of the place's longitude.
double hour_belt(const std::string& zone, double longitude) {
    // Noon of the days either side of the decree, clear of the hour it came in.
    const auto on_day = [&](double day) {
        return named_zone_on(zone, ClockMoment{decree_time_start_year, decree_time_start_month, day, 12});
    };
    const auto before = on_day(decree_time_start_day - 1);
    const auto after = on_day(decree_time_start_day + 1);
    if (before && after && same_clock(after->standard, before->standard + 1)) return before->standard;
    return std::round(longitude / 15);
}

// Whether a place lies on the ground of the zone's main place.
bool at_main_place(const std::string& zone, double latitude, double longitude) {
    const auto main = tz_database_main_place(zone);
    if (!main) return false;
    constexpr double kRadians = std::numbers::pi / 180, kEarthKm = 6371;
    const double dlat = (main->latitude - latitude) * kRadians, dlon = (main->longitude - longitude) * kRadians;
    const double a = std::pow(std::sin(dlat / 2), 2) +
                     std::cos(latitude * kRadians) * std::cos(main->latitude * kRadians) * std::pow(std::sin(dlon / 2), 2);
    return 2 * kEarthKm * std::asin(std::min(1.0, std::sqrt(a))) <= kMainPlaceKm;
}

// A place's own mean time: four minutes for each degree east, to the minute.
double own_mean_time(double longitude) { return std::round(longitude * 4) / 60; }

}  // namespace

std::string place_zone_name(const ZoneAreas& areas, double latitude, double longitude) {
    // A name the system's database does not know is passed over: the city then
    // keeps the rules of its region, as a city without a zone name does.
    for (const std::string& zone : area_zones(areas, latitude, longitude))
        if (tz_database_knows(zone)) return zone;
    return {};
}

TypedPlaceClock place_clock(const ZoneAreas* areas, double latitude, double longitude, double given,
                            const ClockMoment& at) {
    TypedPlaceClock result;
    result.at = CityZone{given, given};
    if (!areas) {
        result.to_tell.areas_unreadable = true;
        result.to_tell.given_zone_kept = true;
        return result;
    }
    std::vector<std::string> unknown;
    for (const std::string& zone : area_zones(*areas, latitude, longitude)) {
        const auto clock = tz_database_knows(zone) ? named_zone_on(zone, at) : std::nullopt;
        if (!clock) {
            unknown.push_back(zone);
            continue;
        }
        const bool keeps_given =
            same_clock(clock->clock, given) || (clock->standard_known && same_clock(clock->standard, given));
        if (result.zone_name.empty() || keeps_given) {
            result.zone_name = zone;
            result.at = *clock;
        }
        if (keeps_given) break;
    }
    result.to_tell.unknown_zones = std::move(unknown);
    result.to_tell.given_zone_kept = result.zone_name.empty();
    return result;
}

PlaceClockFact place_clock_fact(const ZoneAreas* areas, double latitude, double longitude, double given,
                                const ClockMoment& at) {
    PlaceClockFact fact;
    TypedPlaceClock area = place_clock(areas, latitude, longitude, given, at);
    fact.to_tell = std::move(area.to_tell);
    if (area.zone_name.empty()) return fact;
    if (area.at.local_mean_time) {
        fact.kind = PlaceClockFact::Kind::OwnMeanTime;
        fact.clock = own_mean_time(longitude);
        fact.other_than_given = !same_clock(fact.clock, given);
        return fact;
    }
    if (at.year < 1970 && !at_main_place(area.zone_name, latitude, longitude)) return fact;
    fact.kind = PlaceClockFact::Kind::AreaClock;
    fact.clock = area.clock();
    fact.other_than_given = !same_clock(fact.clock, given);
    fact.time = area.at.kind;
    fact.other_clock = area.at.other_clock;
    if (!area.at.standard_known) {
        fact.to_tell.standard_offsets_unread = tz_database_source_failure();
        return fact;
    }
    fact.summer = area.at.clock > area.at.standard && !same_clock(area.at.clock, area.at.standard);
    if (decree_time_possible(area.zone_name, at)) {
        const double belt = hour_belt(area.zone_name, longitude);
        fact.decree_hour_belt = same_clock(given, belt) && same_clock(area.at.standard, belt + 1);
    }
    return fact;
}
