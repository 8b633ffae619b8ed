#include "place/place_clock.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <optional>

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

// A local date as a number that orders dates: 19300621.
double date_number(double year, double month, double day) { return year * 10000 + month * 100 + day; }

// Whether the decree time held on that date for a zone of those countries: in
// the Soviet Union from 21 June 1930 until it was abolished on 31 March 1991;
// in Russia again from 19 January 1992 until 27 March 2011, when the clocks
// went a further hour ahead for good, and from 26 October 2014. From 1992 only
// a zone of Russia alone counts: Crimea's zone, which the tables give Ukraine
// as well, kept Moscow time in 1994-1997 by a decision of its own.
bool decree_time_held(const std::vector<std::string>& countries, const ClockMoment& at) {
    if (before_decree_time(at)) return false;
    const double date = date_number(at.year, at.month, at.day);
    if (date < 19910331)
        return std::any_of(kSovietRepublics.begin(), kSovietRepublics.end(),
                           [&](const char* code) { return listed(countries, code); });
    const bool russia_alone = countries.size() == 1 && countries[0] == "RU";
    return russia_alone && ((date >= 19920119 && date < 20110327) || date >= 20141026);
}

// The rules of the Soviet clocks: those of Moscow's Zone line from the decree.
std::string soviet_rules(const TzDatabase& tz) {
    const auto moscow = tz.offsets("Europe/Moscow", decree_time_start_year, decree_time_start_month,
                                   decree_time_start_day + 1, 12);
    return moscow && moscow->line ? moscow->line->rules : std::string();
}

// Whether a Zone line is a Soviet one: it began on or after the decree of 21
// June 1930 (the lines before it are of the clocks before the Soviet time, of
// the Baltic republics' own clocks of 1930-1940 too), and it keeps no rule, a
// saving of its own (Kazakhstan's summer of 1981) or the Soviet clocks' rules;
// a line on Poland's or Central Europe's rules, as Kaliningrad's of 1945-1946
// and those of the war, is not.
bool soviet_line(const TzDatabase& tz, const TzZoneLine& line) {
    const auto decree = tz_source_local(decree_time_start_year, decree_time_start_month, decree_time_start_day);
    if (!line.since || *line.since < decree) return false;
    const auto digit = [&](std::size_t k) {
        return k < line.rules.size() && std::isdigit(static_cast<unsigned char>(line.rules[k]));
    };
    const bool own_saving = digit(0) || (digit(1) && (line.rules[0] == '-' || line.rules[0] == '+'));
    return line.rules == "-" || own_saving || line.rules == soviet_rules(tz);
}

// The belt the zone's main place kept before the decree of 21 June 1930, which
// every place that keeps the zone's clock shares (a belt that follows borders
// rather than the meridians, as Moscow's), where the zone took the decree hour
// that day; nothing elsewhere.
std::optional<double> belt_before_the_decree(const TzDatabase& tz, const std::string& zone) {
    // Noon of the days either side of the decree, clear of the hour it came in.
    const auto on_day = [&](double day) {
        return named_zone_on(tz, zone, ClockMoment{decree_time_start_year, decree_time_start_month, day, 12});
    };
    const auto before = on_day(decree_time_start_day - 1);
    const auto after = on_day(decree_time_start_day + 1);
    if (before && after && same_clock(after->standard, before->standard + 1)) return before->standard;
    return std::nullopt;
}

// Whether the zone given is the place's hour belt under the decree time: the
// standard of the Soviet line in force less the decree hour, where that is the
// belt of the place's longitude or the zone's belt before the decree.
bool decree_hour_belt(const TzDatabase& tz, const std::string& zone, const CityZone& clock, double longitude,
                      double given, const ClockMoment& at) {
    if (!clock.line) return false;
    const double belt = std::round(clock.line->standard.count() / 60.0) / 60 - 1;
    if (!same_clock(given, belt) || !same_clock(clock.standard, belt + 1)) return false;
    if (!decree_time_held(tz.countries(zone), at) || !soviet_line(tz, *clock.line)) return false;
    if (same_clock(belt, std::round(longitude / 15))) return true;
    const auto before = belt_before_the_decree(tz, zone);
    return before && same_clock(belt, *before);
}

// Whether a place lies on the ground of the zone's main place.
bool at_main_place(const TzDatabase& tz, const std::string& zone, double latitude, double longitude) {
    const auto main = tz.main_place(zone);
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

std::string place_zone_name(const TzDatabase& tz, const ZoneAreas& areas, double latitude, double longitude) {
    // A name the database does not know is passed over: the city then keeps
    // the rules of its region, as a city without a zone name does.
    for (const std::string& zone : area_zones(areas, latitude, longitude))
        if (tz.knows(zone)) return zone;
    return {};
}

TypedPlaceClock place_clock(const TzDatabase& tz, const ZoneAreas* areas, double latitude, double longitude,
                            double given, const ClockMoment& at) {
    TypedPlaceClock result;
    result.at = CityZone{given, given};
    if (!areas) {
        result.to_tell.areas_unreadable = true;
        result.to_tell.given_zone_kept = true;
        return result;
    }
    std::vector<std::string> unknown;
    for (const std::string& zone : area_zones(*areas, latitude, longitude)) {
        const auto clock = tz.knows(zone) ? named_zone_on(tz, zone, at) : std::nullopt;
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

PlaceClockFact place_clock_fact(const TzDatabase& tz, const ZoneAreas* areas, double latitude, double longitude,
                                double given, const ClockMoment& at) {
    PlaceClockFact fact;
    TypedPlaceClock area = place_clock(tz, areas, latitude, longitude, given, at);
    fact.to_tell = std::move(area.to_tell);
    if (area.zone_name.empty()) return fact;
    if (area.at.local_mean_time) {
        fact.kind = PlaceClockFact::Kind::OwnMeanTime;
        fact.clock = own_mean_time(longitude);
        fact.other_than_given = !same_clock(fact.clock, given);
        return fact;
    }
    if (at.year < 1970 && !at_main_place(tz, area.zone_name, latitude, longitude)) return fact;
    fact.kind = PlaceClockFact::Kind::AreaClock;
    fact.clock = area.clock();
    fact.other_than_given = !same_clock(fact.clock, given);
    fact.time = area.at.kind;
    fact.other_clock = area.at.other_clock;
    if (!area.at.standard_known) {
        fact.to_tell.standard_offsets_unread = tz.source_failure(area.zone_name);
        return fact;
    }
    fact.summer = area.at.clock > area.at.standard && !same_clock(area.at.clock, area.at.standard);
    fact.decree_hour_belt = decree_hour_belt(tz, area.zone_name, area.at, longitude, given, at);
    return fact;
}
