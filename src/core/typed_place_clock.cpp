#include "core/typed_place_clock.h"

#include <cerrno>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "common/error_words.h"
#include "common/failure_log.h"
#include "core/clock_notice.h"
#include "core/session.h"
#include "place/zone_areas.h"

namespace {

// The zone areas the program ships, from its own data folder (a copy in the
// working folder is never read), and why they cannot be read.
struct ShippedAreas {
    std::shared_ptr<const ZoneAreas> areas;  // null where they cannot be read
    std::filesystem::path path;
    std::string error;
};

ShippedAreas shipped_zone_areas(Session& s) {
    ShippedAreas shipped;
    shipped.path = s.data_file(kZoneAreasName);
    try {
        shipped.areas = read_zone_areas(shipped.path);
    } catch (const ZoneAreasError& e) {
        shipped.error = e.what();
    }
    return shipped;
}

// Tells once that the zone areas cannot be read.
void tell_areas_unreadable(Session& s, const ShippedAreas& shipped) {
    const std::string what = "Не удалось прочитать карту часовых поясов «" + shipped.path.string() + "»";
    if (tell_once(s, what + " (" + shipped.error +
                         "). Для места, введенного вручную, взят пояс, указанный в поле «Разница с Гринвичем». "
                         "Чтобы учесть летнее время и смену поясов, выберите город кнопкой «Города»."))
        failure_log::write(what + ".", shipped.error);
}

// Tells once that a zone area's zone is not in the time-zone database (a
// database older than the areas), and what the place took instead.
void tell_unknown_zone(Session& s, const std::string& zone, bool typed_zone_taken) {
    const std::string taken =
        typed_zone_taken ? " Для места, введенного вручную, взят пояс, указанный в поле «Разница с Гринвичем»." : "";
    tell_once(s, "Часового пояса «" + zone + "» нет в системной базе часовых поясов: она старше карты поясов программы." +
                     taken + " Обновите пакет tzdata или выберите город кнопкой «Города».");
}

// The cause of a source file that could not be read, in words. A cause
// without words of its own goes to the log once for each file and error: the
// folder holds the zone files read, so a missing name is the file.
std::string unread_cause(const TzSourceFailure& failure) {
    if (failure.error_number == 0) return "в нем не описан ни один пояс";
    if (failure.error_number == ENOENT) return "файл не найден";
    static std::mutex guard;
    static std::map<std::pair<std::string, int>, std::string> worded;
    const std::lock_guard<std::mutex> lock(guard);
    const auto key = std::make_pair(failure.file, failure.error_number);
    if (const auto found = worded.find(key); found != worded.end()) return found->second;
    const std::string what = "Не удалось прочитать файл базы часовых поясов «" + failure.file + "».";
    return worded[key] = error_words::cause_or_log(failure.error_number, what, false);
}

// Tells once that the standard offsets of the time-zone database, or of the
// place's zone, could not be read: the clock of a typed place is then told
// without a word of summer time or of the hour belt.
void tell_standard_offsets_unknown(Session& s, const TzSourceFailure& failure) {
    const StandardOffsetsNotice notice =
        standard_offsets_notice(failure, failure.zone.empty() ? unread_cause(failure) : std::string());
    // A zone refused has its reason logged by the reader (when, tz_source.h
    // says); only a source that could not be read is logged here.
    if (tell_once(s, notice.text) && failure.zone.empty()) failure_log::write(notice.what_failed, notice.detail);
}

// Tells what a decision found to tell, in the order it was found: the areas,
// their zones, the standard offsets.
void tell(Session& s, const PlaceClockToTell& to_tell, const ShippedAreas& shipped) {
    if (to_tell.areas_unreadable) tell_areas_unreadable(s, shipped);
    for (const std::string& zone : to_tell.unknown_zones) tell_unknown_zone(s, zone, to_tell.given_zone_kept);
    if (to_tell.standard_offsets_unread) tell_standard_offsets_unknown(s, *to_tell.standard_offsets_unread);
}

}  // namespace

StandardOffsetsNotice standard_offsets_notice(const TzSourceFailure& failure, const std::string& cause) {
    const std::string not_told =
        " Поэтому для места, введенного вручную, программа не может сказать, действовало ли там летнее или "
        "декретное время.";
    const std::string file = "файле базы часовых поясов «" + failure.file + "»";
    StandardOffsetsNotice notice;
    if (!failure.zone.empty()) {
        notice.what_failed = "Не удалось прочитать сведения о зоне «" + failure.zone + "» в " + file + ".";
        notice.detail = failure.why;
        notice.text = "В " + file + " не удалось прочитать сведения о зоне «" + failure.zone + "»." + not_told +
                      " Обновите пакет tzdata или программу.";
        return notice;
    }
    const std::string what = "Не удалось прочитать файл базы часовых поясов «" + failure.file + "»";
    notice.what_failed = what + ".";
    notice.detail = cause;
    // A file read whole that describes no zone is told as such, not as unread.
    notice.text = failure.error_number == 0 ? "В " + file + " не описан ни один пояс."
                                            : what + " (" + cause + ").";
    notice.text += not_told + " Обновите пакет tzdata.";
    return notice;
}

std::string zone_area_name(Session& s, double latitude, double longitude, const TzDatabase& tz) {
    const ShippedAreas shipped = shipped_zone_areas(s);
    if (!shipped.areas) {
        tell_areas_unreadable(s, shipped);
        return {};
    }
    return place_zone_name(tz, *shipped.areas, latitude, longitude);
}

TypedPlaceClock typed_place_clock(Session& s, double latitude, double longitude, double given, const ClockMoment& at,
                                  const TzDatabase& tz) {
    const ShippedAreas shipped = shipped_zone_areas(s);
    TypedPlaceClock clock = place_clock(tz, shipped.areas.get(), latitude, longitude, given, at);
    tell(s, clock.to_tell, shipped);
    return clock;
}

PlaceClockFact typed_place_clock_fact(Session& s, double latitude, double longitude, double given,
                                      const ClockMoment& at, const TzDatabase& tz) {
    const ShippedAreas shipped = shipped_zone_areas(s);
    const PlaceClockFact fact = place_clock_fact(tz, shipped.areas.get(), latitude, longitude, given, at);
    tell(s, fact.to_tell, shipped);
    return fact;
}
