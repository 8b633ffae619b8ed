/*
 * Works out a place's standard offset and its offset with summer time for a historical date, from
 * the region code and working date in AstroState. The standard offset comes first, since summer
 * time is counted from it. Then either a window of whole months gives summer time at once, or the
 * switch rules run in table order over the same state. The region code is cleared at the end, so a
 * caller must set it again before each call that should use a region.
 */
#include "astro/zones.h"

#include <algorithm>
#include <tuple>

#include "astro/zone_tables.h"

namespace {

struct Moment {
    double year, month, day, hour, ut;
};

bool same_date(const Moment& m, double y, double mo, double d) { return m.year == y && m.month == mo && m.day == d; }

// Compares year, then month, then day. No finite year is below minus infinity, so a row starting
// at kAnyEarlierDate has begun at every date.
bool before(const Moment& m, const ZoneDate& d) {
    return std::tie(m.year, m.month, m.day) < std::tie(d.year, d.month, d.day);
}

// The condition matters on the start day alone: earlier dates fail and later ones pass before it
// is looked at.
bool starts_by(const StandardOffsetPeriod& p, const Moment& m) {
    if (before(m, p.start)) return false;
    if (!same_date(m, p.start.year, p.start.month, p.start.day)) return true;
    switch (p.condition) {
        case StartCondition::None: return true;
        case StartCondition::UtAbove0: return m.ut > 0;
        case StartCondition::UtAbove2: return m.ut > 2;
        case StartCondition::HourAbove2: return m.hour > 2;
        case StartCondition::HourAtLeast2: return m.hour >= 2;
    }
    return true;
}

// The offset of the last period of the region that has started by the moment,
// from table A and then the periods since 2012; false when none has.
bool standard_offset(int code, const Moment& m, double& offset) {
    bool found = false;
    for (auto table : {standard_offset_periods, standard_offset_periods_since_2012}) {
        for (const StandardOffsetPeriod& p : table) {
            if (p.code == code && starts_by(p, m)) {
                // No break here: later matches must overwrite earlier ones, both within a table
                // and from the first table to the second.
                offset = p.offset;
                found = true;
            }
        }
    }
    return found;
}

bool holds(const SwitchTest& t, const Moment& m) {
    using K = SwitchTest::Kind;
    const bool date = same_date(m, t.year, t.month, t.day);
    const bool in_month = m.year == t.year && m.month == t.month;
    switch (t.kind) {
        case K::Never: return false;
        case K::DateHourAtLeast: return date && m.hour >= t.a;
        case K::DateHourAbove: return date && m.hour > t.a;
        case K::DateHourBelow: return date && m.hour < t.a;
        case K::DateHourAtMost: return date && m.hour <= t.a;
        case K::WholeDate: return date;
        case K::MonthDayAbove: return in_month && m.day > t.day;
        case K::MonthDayBelow: return in_month && m.day < t.day;
        case K::YearMonthAbove: return m.year == t.year && m.month > t.month;
        case K::YearMonths: return m.year == t.year && m.month >= t.a && m.month <= t.b;
        case K::YearAbove: return m.year > t.year;
        case K::LaterYearMonths: return m.year > t.year && m.month >= t.a && m.month <= t.b;
        case K::YearsMonths: return m.year >= t.year && m.year <= t.day && m.month >= t.a && m.month <= t.b;
    }
    return false;
}

bool holds(const SummerTransitionRule& r, const Moment& m) {
    return std::any_of(r.tests.begin(), r.tests.end(), [&](const SwitchTest& t) { return holds(t, m); });
}

template <std::size_t N>
bool listed(const std::array<int, N>& codes, double code) {
    // The code is a double, so one with a fraction equals no entry.
    return std::any_of(codes.begin(), codes.end(), [&](int c) { return c == code; });
}

bool months_between(double month, double first, double last) { return month >= first && month <= last; }

// Whether the region has left the rules it shared with others by the moment.
bool regional_rules_ended(double code, const Moment& m) {
    return std::any_of(region_rules_end.begin(), region_rules_end.end(), [&](const RegionRulesEnd& e) {
        // The 0 merely fills the offset field, which starts_by does not read.
        return e.code == code && starts_by({e.code, e.from, 0, e.condition}, m);
    });
}

}  // namespace

void historical_zone_offsets(AstroState& st, double last_city_id) {
    const double code = st.region_code;
    const Moment m{st.work_year, st.work_month, st.work_day, st.work_hour, st.chart_ut_hours};
    const double y = m.year, mo = m.month;

    // The standard offset of the region's period.
    if (code >= 1 && code <= 61 && code == static_cast<int>(code)) {
        double offset = 0;
        if (standard_offset(static_cast<int>(code), m, offset)) {
            st.zone_offset_standard = offset;
            // Code 9 starts from its standard offset, so it ends there when no window or rule
            // applies; other codes keep the value the state came with.
            if (code == 9) st.zone_offset_with_dst = offset;
        }
    }
    auto summer = [&] { st.zone_offset_with_dst = st.zone_offset_standard + 1; };

    const bool rules_ended = regional_rules_ended(code, m);

    // Summer time by the month windows.
    const bool window_a = listed(summer_window_regions, code) &&
                          ((y >= 1996 && y <= 2011 && months_between(mo, 4, 10)) || (y == 2011 && mo > 10));
    // Window B has no upper year of its own; after 2011 only the regions that
    // still keep summer time have it.
    const bool window_b = code != 0 &&
                          ((y > 1995 && months_between(mo, 4, 10)) || (y > 1980 && months_between(mo, 4, 9))) &&
                          (y <= 2011 || (listed(regions_with_summer_time_after_2011, code) && !rules_ended));
    // A window bypasses the rules altogether: code 28 in July 1985 falls in window B and gets 5 +
    // 1 = 6. Code 0 is in neither window, so its summers depend on the rules.
    if (window_a || window_b) {
        summer();
    } else {
        // The switch rules, in their order; a later rule overrides an earlier one.
        const bool region_r = (code == 9 || code == 12) && !rules_ended;
        // For whole ids, above 7112 means 7113 or more.
        const bool city_c = last_city_id > city_id_first_minutes - 1;
        for (const SummerTransitionRule& rule : summer_transition_rules) {
            if (rule.block == SwitchBlock::RegionR && !region_r) continue;
            if (rule.block == SwitchBlock::CityC && !city_c) continue;
            if (!holds(rule, m)) continue;
            // Read anew for each rule, because an earlier one may have changed the standard: for
            // code 9 in December 1990, R1 turns 3 into 2, and R2 then gives 2.
            const double s = st.zone_offset_standard;
            switch (rule.effect) {
                case SwitchEffect::Summer: st.zone_offset_with_dst = s + 1; break;
                case SwitchEffect::Standard: st.zone_offset_with_dst = s; break;
                case SwitchEffect::StandardMinus1: st.zone_offset_with_dst = s - 1; break;
                case SwitchEffect::StandardOffset2: st.zone_offset_standard = 2; break;
            }
        }
    }

    // The region serves this call only.
    st.region_code = 0;
}
