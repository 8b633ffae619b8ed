#include "place/typed_place_clock.h"

#include <algorithm>
#include <array>
#include <memory>

#include "astro/tz_database.h"
#include "common/failure_log.h"
#include "core/session.h"
#include "place/clock_notice.h"
#include "place/zone_areas.h"
#include "store/data_paths.h"

namespace {

// The zone areas the program ships; null, the user told once, where they
// cannot be read.
std::shared_ptr<const ZoneAreas> shipped_zone_areas(Session& s) {
    const std::filesystem::path path = find_data_file(kZoneAreasName);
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

// The republics of the Soviet Union, by the country codes of the time-zone
// database's zone table.
constexpr std::array<const char*, 15> kSovietRepublics = {"AM", "AZ", "BY", "EE", "GE", "KG", "KZ", "LT",
                                                          "LV", "MD", "RU", "TJ", "TM", "UA", "UZ"};

}  // namespace

std::string zone_area_name(Session& s, double latitude, double longitude) {
    const std::shared_ptr<const ZoneAreas> areas = shipped_zone_areas(s);
    const std::string* zone = areas ? areas->zone_of_place(latitude, longitude) : nullptr;
    return zone ? *zone : std::string();
}

TypedPlaceClock typed_place_clock(Session& s, double latitude, double longitude, double given,
                                  const ClockMoment& at) {
    TypedPlaceClock result;
    result.at = CityZone{given, given};
    const std::string zone = zone_area_name(s, latitude, longitude);
    // A name the system's database does not know (older than the areas) keeps
    // the zone given.
    const auto clock = named_zone_on(zone, at);
    if (!clock) return result;
    result.zone_name = zone;
    result.at = *clock;
    return result;
}

bool typed_soviet_hour_belt(const TypedPlaceClock& area, double typed, const ClockMoment& birth) {
    if (area.zone_name.empty() || !same_clock(area.at.standard, typed + 1) || before_decree_time(birth)) return false;
    const std::vector<std::string> countries = tz_database_countries(area.zone_name);
    return std::any_of(countries.begin(), countries.end(), [](const std::string& c) {
        return std::find(kSovietRepublics.begin(), kSovietRepublics.end(), c) != kSovietRepublics.end();
    });
}
