#include "place/city_clock.h"

#include <cmath>
#include <limits>

#include "astro/astro_state.h"
#include "astro/soviet_clock_history.h"
#include "astro/zones.h"

namespace {

// Whether a city's standard offset is an hour below the stored one: for a region
// code 0 (a Null code does not count as 0) or a date before the decree time.
bool decree_hour_less(const AstroState& s, const CityRow& row) {
    const bool code_empty = !row.k_is_null && row.k.value_or(0) == 0;
    return code_empty || before_decree_time({s.work_year, s.work_month, s.work_day});
}

// The zone of a city without a zone name from the historical tables of its
// region, as a pick on "Личный" runs them for that date: the stored offset (an
// hour less before the decree time), then the region's periods and summer-time
// rules. A clock offset that the rules did not set is the standard offset they
// set (a city with an id below 7113 keeps its stored offset).
CityZone zone_by_the_tables(const CityRow& row, long long city_id, const ClockMoment& at) {
    AstroState st;
    st.work_year = at.year;
    st.work_month = at.month;
    st.work_day = at.day;
    st.work_hour = at.hour;
    st.region_code = row.k.value_or(0);
    const double raznica = row.raznica.value_or(0);
    st.zone_offset_standard = decree_hour_less(st, row) ? raznica - 1 : raznica;
    st.chart_ut_hours = at.hour - st.zone_offset_standard;
    if (st.chart_ut_hours < 0) st.chart_ut_hours += 24;
    st.zone_offset_with_dst = std::numeric_limits<double>::quiet_NaN();
    historical_zone_offsets(st, static_cast<double>(city_id));
    if (std::isnan(st.zone_offset_with_dst))
        st.zone_offset_with_dst = city_id < city_id_first_minutes ? raznica : st.zone_offset_standard;
    return {st.zone_offset_standard, st.zone_offset_with_dst};
}

}  // namespace

std::optional<CityZone> named_zone_on(const TzDatabase& tz, const std::string& zone, const ClockMoment& at) {
    if (zone.empty()) return std::nullopt;
    const auto offsets = tz.offsets(zone, at.year, at.month, at.day, at.hour);
    if (!offsets) return std::nullopt;
    return CityZone{offsets->standard, offsets->clock, offsets->kind,
                    offsets->local_mean_time, offsets->other_clock, offsets->standard_known,
                    offsets->line, offsets->summer};
}

std::optional<CityZone> named_zone_on(const std::string& zone, const ClockMoment& at) {
    return named_zone_on(system_tz_database(), zone, at);
}

CityZone city_zone_on(const CityRow& row, long long city_id, const ClockMoment& at) {
    if (auto zone = named_zone_on(row.tz, at)) return *zone;
    // Without a zone name (or one the system's database does not know): a region
    // of the tables, a region code 0 and a Null code keep the rules they always
    // had; a city outside the tables its stored offset all year.
    const double code = row.k.value_or(0);
    const bool region_of_the_tables = !row.k_is_null && code >= 1 && code <= 61 && code == std::floor(code);
    if (region_of_the_tables || row.k_is_null || code == 0) return zone_by_the_tables(row, city_id, at);
    const double stored = row.raznica.value_or(0);
    return {stored, stored};
}

bool before_decree_time(const ClockMoment& at) {
    const ClockLawMoment& from = kDecreeTimeFrom;
    if (at.year != from.year) return at.year < from.year;
    if (at.month != from.month) return at.month < from.month;
    return at.day < from.day;
}

bool same_clock(double a, double b) { return std::llround(a * 60) == std::llround(b * 60); }
