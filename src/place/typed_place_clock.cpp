#include "place/typed_place_clock.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

#include "astro/tz_database.h"
#include "common/error_words.h"
#include "common/failure_log.h"
#include "core/session.h"
#include "place/clock_notice.h"
#include "place/zone_areas.h"

namespace {

// The zone areas the program ships, from its own data folder: a copy in the
// working folder is never read. Null, the user told once, where they cannot be
// read.
std::shared_ptr<const ZoneAreas> shipped_zone_areas(Session& s) {
    const std::filesystem::path path = s.shipped_dir / kZoneAreasName;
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

// Tells once that a zone area's zone is not in the system's time-zone database
// (a database older than the areas), and what the place took instead.
void tell_unknown_zone(Session& s, const std::string& zone, bool typed_zone_taken) {
    const std::string taken =
        typed_zone_taken ? " Для места, введенного вручную, взят пояс, указанный в поле «Разница с Гринвичем»." : "";
    tell_once(s, "Часового пояса «" + zone + "» нет в системной базе часовых поясов: она старше карты поясов программы." +
                     taken + " Обновите пакет tzdata или выберите город кнопкой «Города».");
}

// Tells once that the standard offsets of the time-zone database could not be
// read: the clock of a typed place is then told without a word of summer time
// or of the hour belt.
void tell_standard_offsets_unknown(Session& s) {
    const std::optional<TzSourceFailure> failure = tz_database_source_failure();
    if (!failure) return;
    const std::string what = "Не удалось прочитать файл базы часовых поясов «" + failure->file + "»";
    // Worded once, as the file is read once: a cause without words of its own
    // goes to the log then. The folder holds the zone files read, so a missing
    // name is the file.
    static const std::string cause = [&]() -> std::string {
        if (failure->error_number == 0) return "в нем нет описаний часовых поясов";
        if (failure->error_number == ENOENT) return "файл не найден";
        return error_words::cause_or_log(failure->error_number, what + ".", false);
    }();
    if (tell_once(s, what + " (" + cause +
                         "). Поэтому для места, введенного вручную, не указано, было ли там летнее или декретное "
                         "время. Обновите пакет tzdata."))
        failure_log::write(what + ".", cause);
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
    std::vector<std::string> unknown;
    for (const std::string& zone : area_zones(s, latitude, longitude)) {
        const auto clock = tz_database_knows(zone) ? named_zone_on(zone, at) : std::nullopt;
        if (!clock) {
            unknown.push_back(zone);
            continue;
        }
        const bool keeps_given =
            same_clock(clock->clock, given) || (clock->standard_known && same_clock(clock->standard, given));
        if (result.zone_name.empty() || keeps_given) result = {zone, *clock};
        if (keeps_given) break;
    }
    for (const std::string& zone : unknown) tell_unknown_zone(s, zone, result.zone_name.empty());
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
    fact.time = area.at.kind;
    fact.other_clock = area.at.other_clock;
    if (!area.at.standard_known) {
        tell_standard_offsets_unknown(s);
        return fact;
    }
    fact.summer = area.at.clock > area.at.standard && !same_clock(area.at.clock, area.at.standard);
    if (decree_time_possible(area.zone_name, at)) {
        const double belt = hour_belt(area.zone_name, longitude);
        fact.decree_hour_belt = same_clock(given, belt) && same_clock(area.at.standard, belt + 1);
    }
    return fact;
}
