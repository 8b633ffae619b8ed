#include "astro/tz_database.h"

#include <date/tz.h>

#include <chrono>
#include <cmath>
#include <exception>

namespace {

using std::chrono::minutes;
using std::chrono::seconds;

// The zone of that name in the system's database (/usr/share/zoneinfo, kept up
// to date by the system's updates); null for a name the database does not know.
// Each zone's file is read once, on first use, and kept.
const date::time_zone* find_zone(const std::string& name) {
    if (name.empty()) return nullptr;
    try {
        return date::locate_zone(name);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The zone files list their switches up to 2037 and leave the later years to a
// rule that the reader does not apply. A later year reads as the year of the
// last full cycle that starts on the same weekday and has the same length: a
// rule such as "the last Sunday of March" then falls on the same day, and the
// offsets are those the zone's last rule gives.
constexpr int kLastListedYear = 2037;
int listed_year(int y) {
    if (y <= kLastListedYear) return y;
    const auto weekday = [](int year) { return date::weekday{date::sys_days{date::year{year} / 1 / 1}}; };
    const date::weekday first = weekday(y);
    for (int candidate = kLastListedYear; candidate > kLastListedYear - 28; --candidate)
        if (weekday(candidate) == first && date::year{candidate}.is_leap() == date::year{y}.is_leap()) return candidate;
    return kLastListedYear;  // unreachable: 28 years hold every kind of year
}

// Hours to the whole minute (a local mean time of the nineteenth century keeps
// its minutes, not its seconds).
double hours_of(seconds offset) { return std::round(offset.count() / 60.0) / 60; }

// The standard offset of the period `info`: its own offset when it keeps no
// summer time, else that of the nearest period before it that kept none (the
// winter before the summer; for a double summer time too), else after it.
seconds standard_offset(const date::time_zone& zone, const date::sys_info& info) {
    if (info.save == minutes{0}) return info.offset;
    date::sys_info period = info;
    for (int step = 0; step < 8 && period.begin > date::sys_seconds::min() + seconds{1}; ++step) {
        period = zone.get_info(period.begin - seconds{1});
        if (period.save == minutes{0}) return period.offset;
    }
    period = info;
    for (int step = 0; step < 8 && period.end < date::sys_seconds::max() - seconds{1}; ++step) {
        period = zone.get_info(period.end);
        if (period.save == minutes{0}) return period.offset;
    }
    return info.offset - std::chrono::hours{1};
}

}  // namespace

std::optional<TzDatabaseOffsets> tz_database_offsets(const std::string& zone, double year, double month, double day,
                                                     double hour) {
    if (!std::isfinite(year) || std::fabs(year) > 30000 || !(month >= 1 && month < 13) || !(day >= 1 && day < 32))
        return std::nullopt;
    const date::time_zone* tz = find_zone(zone);
    if (!tz) return std::nullopt;
    if (!(hour >= 0 && hour < 24)) hour = 12;
    const int y = listed_year(static_cast<int>(std::floor(year)));
    const date::local_days date{date::year{y} / static_cast<unsigned>(month) / static_cast<unsigned>(day)};
    const date::local_seconds local = date::local_seconds{date} + seconds{std::lround(hour * 3600)};
    try {
        const date::local_info found = tz->get_info(local);
        // A time the clocks skipped in spring counts as the summer time after
        // the switch; a time they passed twice in autumn as its first pass.
        const date::sys_info& info = found.result == date::local_info::nonexistent ? found.second : found.first;
        const LocalTimeKind kind = found.result == date::local_info::nonexistent ? LocalTimeKind::Skipped
                                   : found.result == date::local_info::ambiguous ? LocalTimeKind::Doubled
                                                                                 : LocalTimeKind::Regular;
        return TzDatabaseOffsets{hours_of(standard_offset(*tz, info)), hours_of(info.offset), kind};
    } catch (const std::exception&) {
        return std::nullopt;  // a zone file the system could not read
    }
}
