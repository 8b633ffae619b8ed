#include "astro/tz_database.h"

#include <unicode/basictz.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <cmath>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace {

// Each zone is read from the database once and kept for the life of the program:
// a pick, a chart and a forecast ask for the same few zones again and again.
class ZoneCache {
public:
    // The zone of that name; null for a name the database does not know.
    const icu::TimeZone* find(const std::string& name) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = zones_.find(name);
        if (it != zones_.end()) return it->second.get();
        std::unique_ptr<icu::TimeZone> zone;
        const icu::UnicodeString id = icu::UnicodeString::fromUTF8(name);
        icu::UnicodeString canonical;
        UBool known = false;
        UErrorCode status = U_ZERO_ERROR;
        // An unknown name would give the zone "Etc/Unknown" (Greenwich) without a word.
        icu::TimeZone::getCanonicalID(id, canonical, known, status);
        if (U_SUCCESS(status) && known) zone.reset(icu::TimeZone::createTimeZone(id));
        return zones_.emplace(name, std::move(zone)).first->second.get();
    }

private:
    std::mutex mutex_;
    std::unordered_map<std::string, std::unique_ptr<icu::TimeZone>> zones_;
};

ZoneCache& cache() {
    static ZoneCache zones;
    return zones;
}

// Days from 1 January 1970 to the date of the proleptic Gregorian calendar.
double days_from_epoch(double year, double month, double day) {
    const double y = month <= 2 ? year - 1 : year;
    const double era = std::floor(y / 400);
    const double year_of_era = y - era * 400;
    const double day_of_year = std::floor((153 * (month > 2 ? month - 3 : month + 9) + 2) / 5) + day - 1;
    const double day_of_era =
        year_of_era * 365 + std::floor(year_of_era / 4) - std::floor(year_of_era / 100) + day_of_year;
    return era * 146097 + day_of_era - 719468;
}

constexpr double kMillisecondsPerHour = 3600000;

// Hours to the whole minute.
double hours_of(int32_t milliseconds) { return std::round(milliseconds / 60000.0) / 60; }

}  // namespace

std::optional<TzDatabaseOffsets> tz_database_offsets(const std::string& zone, double year, double month, double day,
                                                     double hour) {
    if (!std::isfinite(year) || std::fabs(year) > 100000 || !(month >= 1 && month < 13) || !(day >= 1 && day < 32))
        return std::nullopt;
    const icu::TimeZone* tz = cache().find(zone);
    if (!tz) return std::nullopt;
    if (!(hour >= 0 && hour < 24)) hour = 12;
    const UDate local =
        days_from_epoch(std::floor(year), std::floor(month), std::floor(day)) * 24 * kMillisecondsPerHour +
        hour * kMillisecondsPerHour;
    int32_t raw = 0, dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    if (const auto* basic = dynamic_cast<const icu::BasicTimeZone*>(tz))
        basic->getOffsetFromLocal(local, UCAL_TZ_LOCAL_LATTER, UCAL_TZ_LOCAL_FORMER, raw, dst, status);
    else
        tz->getOffset(local, true, raw, dst, status);
    if (U_FAILURE(status)) return std::nullopt;
    return TzDatabaseOffsets{hours_of(raw), hours_of(raw + dst)};
}
