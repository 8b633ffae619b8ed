#include "place/place_clock.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>

#include "astro/soviet_clock_history.h"
#include "astro/tz_database.h"
#include "place/zone_areas.h"

namespace {

// The zones of the areas a place lies in, in the areas' order of preference.
std::vector<std::string> area_zones(const ZoneAreas& areas, double latitude, double longitude) {
    std::vector<std::string> zones;
    for (const std::string* zone : areas.zones_of_place(latitude, longitude)) zones.push_back(*zone);
    return zones;
}

using std::chrono::seconds;

// A moment of the clocks' laws as the Zone lines state their beginnings and
// ends: local time.
seconds local_seconds(const ClockLawMoment& m) {
    return tz_source_local(m.year, m.month, m.day) + std::chrono::hours{m.hour};
}
seconds local_seconds(const ClockMoment& at) {
    return tz_source_local(static_cast<int>(at.year), static_cast<unsigned>(at.month), static_cast<unsigned>(at.day)) +
           seconds{std::llround(at.hour * 3600)};
}

// The rules of the Soviet clocks: those of Moscow's Zone line on the day after
// the decree time began.
std::string soviet_rules(const TzDatabase& tz) {
    const ClockLawMoment& decree = kDecreeTimeFrom;
    const auto moscow = tz.offsets("Europe/Moscow", decree.year, decree.month, decree.day + 1, 12);
    return moscow && moscow->line ? moscow->line->rules : std::string();
}

// Whether a Zone line is a Soviet one (place_clock.h).
bool soviet_line(const std::string& rules_of_moscow, const TzZoneLine& line) {
    if (!line.since || *line.since < local_seconds(kDecreeTimeFrom)) return false;
    const auto digit = [&](std::size_t k) {
        return k < line.rules.size() && std::isdigit(static_cast<unsigned char>(line.rules[k]));
    };
    const bool own_saving = digit(0) || (digit(1) && (line.rules[0] == '-' || line.rules[0] == '+'));
    return line.rules == "-" || own_saving || line.rules == rules_of_moscow;
}

double standard_hours(const TzZoneLine& line) { return std::round(line.standard.count() / 60.0) / 60; }

// The decree hour over the zone given (PlaceClockFact::decree_hour_belt),
// under the line in force at the local moment `t`, whose clock of the whole
// year was `year_clock`.
bool decree_hour_belt(const TzDatabase& tz, const std::string& zone, const TzZoneLine& in_force, double year_clock,
                      double given, seconds t) {
    const std::vector<const TzZoneLine*> lines = tz.lines(zone);
    const auto found = std::find(lines.begin(), lines.end(), &in_force);
    const std::string rules_of_moscow = soviet_rules(tz);
    if (found == lines.end() || !same_clock(given + 1, year_clock) || !soviet_line(rules_of_moscow, in_force))
        return false;
    const auto soviet = [&](const TzZoneLine* line) { return soviet_line(rules_of_moscow, *line); };
    // The belt before the decree time, from the line begun with it.
    const auto decree_line = std::find_if(lines.begin(), lines.end(), [&](const TzZoneLine* line) {
        return line->since && *line->since == local_seconds(kDecreeTimeFrom);
    });
    std::optional<double> before_decree;
    if (decree_line != lines.begin() && decree_line != lines.end() &&
        same_clock(standard_hours(**decree_line), standard_hours(**(decree_line - 1)) + 1))
        before_decree = standard_hours(**(decree_line - 1));
    const bool is_before_decree = before_decree && same_clock(given, *before_decree);
    // The lines begun by the abolition: the last of them was in force after it.
    const seconds abolished = local_seconds(kDecreeTimeAbolished);
    const auto by_abolition = std::find_if(lines.begin(), lines.end(),
                                           [&](const TzZoneLine* line) { return line->since && *line->since > abolished; });
    const std::vector<std::string> countries = tz.countries(zone);
    if (t < abolished) {
        const auto listed = [&](std::string_view code) {
            return std::find(countries.begin(), countries.end(), code) != countries.end();
        };
        if (std::none_of(kSovietRepublics.begin(), kSovietRepublics.end(), listed)) return false;
        const bool before_decree_holds =
            before_decree && decree_line <= found && std::none_of(decree_line, found + 1, [&](const TzZoneLine* line) {
                return soviet(line) && (standard_hours(*line) < *before_decree ||
                                        same_clock(standard_hours(*line), *before_decree));
            });
        if (before_decree_holds) {
            // Two hours above that belt is an hour more than the decree
            // (Kazakhstan's and Uzbekistan's winter of 1981-1982).
            if (same_clock(year_clock, *before_decree + 2)) return false;
            if (is_before_decree) return true;
        }
        std::optional<double> lowest;
        for (auto later = found + 1; later < by_abolition; ++later)
            if (soviet(*later)) lowest = std::min(lowest.value_or(standard_hours(**later)), standard_hours(**later));
        return lowest && same_clock(given, *lowest);
    }
    const auto russia_decree = [](seconds at) {
        return (at >= local_seconds(kDecreeTimeInRussiaAgain) && at < local_seconds(kRussiaAnHourFurther)) ||
               at >= local_seconds(kDecreeTimeInRussiaSince2014);
    };
    const bool russia_alone = countries.size() == 1 && countries[0] == "RU";
    if (!russia_alone || !russia_decree(t)) return false;
    // The first of the lines with the standard in force up to it: one an
    // hour below the line before it, begun while the decree time held, ended
    // the decree hour.
    auto came = found;
    while (came != lines.begin() && same_clock(standard_hours(**(came - 1)), standard_hours(in_force))) --came;
    if (came != lines.begin() && (*came)->since && russia_decree(*(*came)->since - seconds{1}) &&
        same_clock(standard_hours(**(came - 1)), standard_hours(in_force) + 1))
        return false;
    return is_before_decree ||
           (by_abolition != lines.begin() && same_clock(given, standard_hours(**(by_abolition - 1))));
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
    fact.summer = area.at.summer;
    if (!area.at.line) return fact;
    // A saving that is no summer time was the clock of the whole year.
    const bool saving = area.at.clock > area.at.standard && !same_clock(area.at.clock, area.at.standard);
    const double year_clock = saving && !fact.summer ? area.at.clock : standard_hours(*area.at.line);
    fact.decree_hour_belt = decree_hour_belt(tz, area.zone_name, *area.at.line, year_clock, given, local_seconds(at));
    return fact;
}
