#include "place/typed_place_clock.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

#include "astro/tz_database.h"
#include "common/failure_log.h"
#include "core/session.h"
#include "place/clock_notice.h"
#include "place/zone_areas.h"

namespace {

// The zone areas the program ships, from its own data folder: a copy in the
// working folder is never read. Null, the user told once, where they cannot be
// read.
std::shared_ptr<const ZoneAreas> shipped_zone_areas(Session& s) {
    const std::filesystem::path path = s.data_file(kZoneAreasName);
    try {
        return read_zone_areas(path);
    } catch (const ZoneAreasError& e) {
        const std::string what = "Не удалось прочитать карту часовых поясов «" + path.string() + "»";
        if (tell_once(s, what + " (" + e.what() +
                             "). Для места, введенного вручную, взят пояс, указанный в поле «Разница с Гринвичем». "
                             "Чтобы учесть летнее время и смену поясов, выберите город кнопкой «Города»."))
            failure_log::write(what + ".", e.what());
        return nullptr;
    }
}

// The zones of the areas a place lies in, in the areas' order of preference.
std::vector<std::string> area_zones(Session& s, double latitude, double longitude) {
    std::vector<std::string> zones;
    if (const std::shared_ptr<const ZoneAreas> areas = shipped_zone_areas(s))
        for (const std::string* zone : areas->zones_of_place(latitude, longitude)) zones.push_back(*zone);
    return zones;
}

// The clock of a zone at a moment; nothing, the user told once, for a name the
// system's time-zone database does not know (a database older than the areas).
std::optional<CityZone> known_zone_on(Session& s, const std::string& zone, const ClockMoment& at) {
    if (tz_database_knows(zone)) return named_zone_on(zone, at);
    tell_once(s, "Часовой пояс «" + zone +
                     "» места, введенного вручную, не известен базе часовых поясов этой системы: она старше карты "
                     "поясов программы. Для этого места взят пояс, введенный вручную. Обновите пакет tzdata или "
                     "выберите город кнопкой «Города».");
    return std::nullopt;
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
// 1992.
bool decree_time_possible(const std::string& zone, const ClockMoment& at) {
    if (before_decree_time(at)) return false;
    const std::vector<std::string> countries = tz_database_countries(zone);
    if (at.year >= 1992) return listed(countries, "RU");
    return std::any_of(kSovietRepublics.begin(), kSovietRepublics.end(),
                       [&](const char* code) { return listed(countries, code); });
}

// The number of the place's hour belt: where the zone took the decree hour on
// 21 June 1930, the belt it kept before (a belt that follows a border rather
// than the meridians, as Moscow's); elsewhere the belt of its longitude.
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

std::string zone_area_name(Session& s, double latitude, double longitude) {
    // A name the system's database does not know is passed over: the city then
    // keeps the rules of its region, as a city without a zone name does.
    for (const std::string& zone : area_zones(s, latitude, longitude))
        if (tz_database_knows(zone)) return zone;
    return {};
}

TypedPlaceClock typed_place_clock(Session& s, double latitude, double longitude, double given,
                                  const ClockMoment& at) {
    TypedPlaceClock result;
    result.at = CityZone{given, given};
    for (const std::string& zone : area_zones(s, latitude, longitude)) {
        const auto clock = known_zone_on(s, zone, at);
        if (!clock) continue;
        const bool keeps_given = same_clock(clock->clock, given) || same_clock(clock->standard, given);
        if (result.zone_name.empty() || keeps_given) result = {zone, *clock};
        if (keeps_given) break;
    }
    return result;
}

PlaceClockFact typed_place_clock_fact(Session& s, double latitude, double longitude, double given,
                                      const ClockMoment& at) {
    PlaceClockFact fact;
    const TypedPlaceClock area = typed_place_clock(s, latitude, longitude, given, at);
    if (area.zone_name.empty()) return fact;
    if (area.at.local_mean_time) {
        fact.kind = PlaceClockFact::Kind::OwnMeanTime;
        fact.clock = own_mean_time(longitude);
        return fact;
    }
    if (at.year < 1970 && !at_main_place(area.zone_name, latitude, longitude)) return fact;
    fact.kind = PlaceClockFact::Kind::AreaClock;
    fact.clock = area.clock();
    fact.summer = area.at.clock > area.at.standard;
    if (decree_time_possible(area.zone_name, at)) {
        const double belt = hour_belt(area.zone_name, longitude);
        fact.decree_hour_belt = same_clock(given, belt) && same_clock(area.at.standard, belt + 1);
    }
    return fact;
}
