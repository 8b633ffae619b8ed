#include "place/place_clock.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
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

using std::chrono::seconds;

// A local moment as the Zone lines state their beginnings and ends.
seconds local_seconds(double year, double month, double day, double hour) {
    return tz_source_local(static_cast<int>(year), static_cast<unsigned>(month), static_cast<unsigned>(day)) +
           seconds{std::llround(hour * 3600)};
}

// The moments of the Soviet clocks' history, in local time: the decree of 21
// June 1930 at midnight, its abolition in the Soviet Union on 31 March 1991,
// its return in Russia on 19 January 1992, the clocks kept an hour further
// there from 27 March 2011, and the decree time again from 26 October 2014,
// each at 2 h, when the Zone lines of the time-zone database change.
struct SovietMoments {
    seconds decree, abolished, russia_again, an_hour_further, russia_since_2014;
};
const SovietMoments& soviet_moments() {
    static const SovietMoments moments{
        local_seconds(decree_time_start_year, decree_time_start_month, decree_time_start_day, 0),
        local_seconds(1991, 3, 31, 2), local_seconds(1992, 1, 19, 2), local_seconds(2011, 3, 27, 2),
        local_seconds(2014, 10, 26, 2)};
    return moments;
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
bool soviet_line(const std::string& rules_of_moscow, const TzZoneLine& line) {
    if (!line.since || *line.since < soviet_moments().decree) return false;
    const auto digit = [&](std::size_t k) {
        return k < line.rules.size() && std::isdigit(static_cast<unsigned char>(line.rules[k]));
    };
    const bool own_saving = digit(0) || (digit(1) && (line.rules[0] == '-' || line.rules[0] == '+'));
    return line.rules == "-" || own_saving || line.rules == rules_of_moscow;
}

double standard_hours(const TzZoneLine& line) { return std::round(line.standard.count() / 60.0) / 60; }

// Whether the zone given is the zone's Soviet belt, and the clock the Zone
// line in force kept the year round at the local moment `t` (`year_clock`:
// its standard, or that with a saving kept through a whole winter, as
// Moldova's Moscow time of 1940-1941) that belt plus the decree hour. The
// belt is the standard the zone kept without the decree hour: the one before
// the decree of 21 June 1930, where that day raised the zone's standard by
// an hour, until a Soviet line lowered the standard to it again (Ukraine's
// of 1990, whose saving kept the clock); or the lowest standard its Soviet
// lines came to after the line in force by the abolition of 31 March 1991
// (the lines of the war passed over), which tells a change of belt
// (Ust-Nera's of 1981) from the end of the decree hour (Lithuania's of 1989,
// whose standard kept the belt by the abolition). After 1991 the decree time
// counts in Russia alone, over the belt before the decree or the standard
// the abolition left, until a line lowers the standard by an hour while the
// decree time holds (Samara's of 2010, to Moscow's clock): the zone then
// keeps its belt.
bool decree_hour_belt(const TzDatabase& tz, const std::string& zone, const TzZoneLine& in_force, double year_clock,
                      double given, seconds t) {
    const std::vector<const TzZoneLine*> lines = tz.lines(zone);
    const auto found = std::find(lines.begin(), lines.end(), &in_force);
    const std::string rules_of_moscow = soviet_rules(tz);
    const SovietMoments& m = soviet_moments();
    if (found == lines.end() || !same_clock(given + 1, year_clock) || !soviet_line(rules_of_moscow, in_force))
        return false;
    const auto soviet = [&](const TzZoneLine* line) { return soviet_line(rules_of_moscow, *line); };
    // The belt before the decree, from the line the decree began.
    const auto decree_line = std::find_if(lines.begin(), lines.end(), [&](const TzZoneLine* line) {
        return line->since && *line->since == m.decree;
    });
    std::optional<double> before_decree;
    if (decree_line != lines.begin() && decree_line != lines.end() &&
        same_clock(standard_hours(**decree_line), standard_hours(**(decree_line - 1)) + 1))
        before_decree = standard_hours(**(decree_line - 1));
    const bool is_before_decree = before_decree && same_clock(given, *before_decree);
    // The lines begun by the abolition: the last of them was in force after it.
    const auto by_abolition = std::find_if(lines.begin(), lines.end(), [&](const TzZoneLine* line) {
        return line->since && *line->since > m.abolished;
    });
    const std::vector<std::string> countries = tz.countries(zone);
    if (t < m.abolished) {
        if (!std::any_of(kSovietRepublics.begin(), kSovietRepublics.end(),
                         [&](const char* code) { return listed(countries, code); }))
            return false;
        // The belt before the decree holds until a Soviet line lowers the
        // standard to it; a clock two hours above it is an hour more than
        // the decree (Kazakhstan's and Uzbekistan's winter of 1981-1982).
        const bool before_decree_holds =
            before_decree && decree_line <= found && std::none_of(decree_line, found + 1, [&](const TzZoneLine* line) {
                return soviet(line) && (standard_hours(*line) < *before_decree ||
                                        same_clock(standard_hours(*line), *before_decree));
            });
        if (before_decree_holds) {
            if (same_clock(year_clock, *before_decree + 2)) return false;
            if (is_before_decree) return true;
        }
        std::optional<double> lowest;
        for (auto later = found + 1; later < by_abolition; ++later)
            if (soviet(*later)) lowest = std::min(lowest.value_or(standard_hours(**later)), standard_hours(**later));
        return lowest && same_clock(given, *lowest);
    }
    const auto russia_decree = [&](seconds at) {
        return (at >= m.russia_again && at < m.an_hour_further) || at >= m.russia_since_2014;
    };
    const bool russia_alone = countries.size() == 1 && countries[0] == "RU";
    if (!russia_alone || !russia_decree(t)) return false;
    // The line that brought the standard in force: one an hour below the line
    // before it, which held the decree time, ended the decree hour.
    auto came = found;
    while (came != lines.begin() && same_clock(standard_hours(**(came - 1)), standard_hours(in_force))) --came;
    if (came != lines.begin() && (*came)->since && russia_decree(*(*came)->since - seconds{1}) &&
        same_clock(standard_hours(**(came - 1)), standard_hours(in_force) + 1))
        return false;
    return is_before_decree ||
           (by_abolition != lines.begin() && same_clock(given, standard_hours(**(by_abolition - 1))));
}

// Whether the clock at a local moment was summer time: above the standard,
// and not a saving kept through a whole winter of the place's hemisphere
// (December to February in the north, June to August in the south), as the
// time-zone database writes Moldova's Moscow time of 1940-1941 and Ukraine's
// clock of 1990-1991: that was the clock of the whole year. The saving is
// the stretch that holds the moment, from its beginning to its end, under
// the Zone line in force: its last hours (Central Europe's war saving until
// 2 November 1942) are of the same year-round clock, and a saving of
// another line next to it (Georgia's summers of 1996 and 1997 beside the
// line of their winter) is another stretch. A clock above the one such a
// winter kept (Britain's double summer time) is summer time.
bool summer_time(const TzDatabase& tz, const std::string& zone, const CityZone& clock, double latitude,
                 const ClockMoment& at) {
    if (!(clock.clock > clock.standard) || same_clock(clock.clock, clock.standard)) return false;
    namespace ch = std::chrono;
    // Whether a day, at noon, kept a saving under the same line and a clock at
    // least the one at the moment.
    const auto kept = [&](ch::sys_days day) {
        const ch::year_month_day d{day};
        const auto offsets = tz.offsets(zone, static_cast<int>(d.year()), static_cast<unsigned>(d.month()),
                                        static_cast<unsigned>(d.day()), 12);
        return offsets && offsets->line == clock.line && offsets->clock > offsets->standard &&
               !same_clock(offsets->clock, offsets->standard) &&
               (offsets->clock > clock.clock || same_clock(offsets->clock, clock.clock));
    };
    const ch::sys_days today{ch::year{static_cast<int>(at.year)} / static_cast<int>(at.month) /
                             static_cast<int>(at.day)};
    const bool north = latitude >= 0;
    for (int y = static_cast<int>(at.year) - 1; y <= static_cast<int>(at.year) + 1; ++y) {
        // The winter that ends in the year y (north) or lies in it (south).
        const ch::sys_days from = north ? ch::sys_days{ch::year{y - 1} / ch::December / 1}
                                        : ch::sys_days{ch::year{y} / ch::June / 1};
        const ch::sys_days to = north ? ch::sys_days{ch::year{y} / ch::March / 1}
                                      : ch::sys_days{ch::year{y} / ch::September / 1};
        // Its middle first: most winters keep no saving at all.
        if (!kept(from + (to - from) / 2)) continue;
        // Every day from the winter to the moment's own, which keeps the
        // saving at the moment whatever it keeps at noon.
        bool through = true;
        for (ch::sys_days day = std::min(from, today); through && day < std::max(to, today + ch::days{1});
             day += ch::days{1})
            through = day == today || kept(day);
        if (through) return false;
    }
    return true;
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
    fact.summer = summer_time(tz, area.zone_name, area.at, latitude, at);
    if (!area.at.line) return fact;
    // A saving that is no summer time was the clock of the whole year.
    const bool saving = area.at.clock > area.at.standard && !same_clock(area.at.clock, area.at.standard);
    const double year_clock = saving && !fact.summer ? area.at.clock : standard_hours(*area.at.line);
    fact.decree_hour_belt = decree_hour_belt(tz, area.zone_name, *area.at.line, year_clock, given,
                                             local_seconds(at.year, at.month, at.day, at.hour));
    return fact;
}
