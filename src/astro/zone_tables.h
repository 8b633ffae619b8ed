// The built-in tables of the historical time-zone rules: the standard offset of
// each region code by period, the regions of summer window A, and the ordered
// summer-time switch rules. Offsets are whole hours east of Greenwich.
#pragma once

#include <array>
#include <limits>
#include <span>

#include "astro/soviet_clock_history.h"

// A calendar date as the zone rules compare it: the three numbers as they are.
struct ZoneDate {
    double year = 0, month = 0, day = 0;
};

// Before every other date: the first period of a region that had its offset
// however early the date.
inline constexpr ZoneDate kAnyEarlierDate{-std::numeric_limits<double>::infinity(), 1, 1};

// A period start that counts on its start day only when the condition holds (and
// from the next day on in any case).
enum class StartCondition {
    None,
    UtAbove0,      // chart_ut_hours > 0
    UtAbove2,      // chart_ut_hours > 2
    HourAbove2,    // work_hour > 2
    HourAtLeast2,  // work_hour >= 2
};

// Where a period (or a region's leaving its rules) begins that starts at a
// change of the clocks of astro/soviet_clock_history.h: on the change's date,
// from 2 h local time on. Only a change at 2 h is taken; one at another hour is
// refused when the program is built, since its start condition would have to
// be chosen anew.
struct PeriodStart {
    ZoneDate date;
    StartCondition condition = StartCondition::None;
};
consteval PeriodStart period_start(const ClockLawMoment& m) {
    if (m.hour != 2) throw "a change of the clocks the region tables take at 2 h only";
    return {{static_cast<double>(m.year), static_cast<double>(m.month), static_cast<double>(m.day)},
            StartCondition::HourAtLeast2};
}

// One period of a region: from its start (00:00) to the start of the next.
struct StandardOffsetPeriod {
    int code = 0;
    ZoneDate start;
    double offset = 0;
    StartCondition condition = StartCondition::None;
};

// Table A, the periods of region codes 1 to 61 in date order.
extern const std::span<const StandardOffsetPeriod> standard_offset_periods;

// Periods from 2012 on, where the real rules go beyond table A: Russia kept its
// summer time all year from 27 March 2011 and went back to standard time on
// 26 October 2014 at 2 h (except the regions that had moved to a new zone on
// 28 March 2010 and kept it); Belarus kept its summer time from 2011 on; region
// 12 kept Ukrainian time until it took Moscow time in 2014; the regions of
// Uzbekistan and Kazakhstan kept their offset, Chukotka and Kamchatka had 12 hours.
// They run after table A: on the same start date the later row wins. Like the
// whole of these tables they serve a city without a zone name (a city table of
// an earlier version, or a city the user added); a city with one takes the
// time-zone database at every date. The moments of 2014 and their sources are
// those of astro/soviet_clock_history.h.
extern const std::span<const StandardOffsetPeriod> standard_offset_periods_since_2012;

// The region codes of summer window A.
inline constexpr std::array<int, 30> summer_window_regions = {
    // clang-format off
    6, 7, 10, 11, 13, 15, 16, 17, 18, 19, 21, 24, 26, 28, 29,
    32, 34, 37, 40, 45, 46, 48, 50, 51, 53, 54, 55, 58, 60, 61,
    // clang-format on
};

// The regions that still kept summer time after 2011 (the Baltic states and
// Ukraine): the month window B of summer time serves them in 2012 and later too.
// Every other region has had no summer time since 2011.
inline constexpr std::array<int, 5> regions_with_summer_time_after_2011 = {2, 3, 4, 9, 12};

// A region that left the Ukrainian rules: from the moment given (counted like a
// period start), neither window B nor block R of the switch rules serves it; its
// offsets are those of standard_offset_periods_since_2012.
struct RegionRulesEnd {
    int code = 0;
    ZoneDate from;
    StartCondition condition = StartCondition::None;
};
consteval RegionRulesEnd rules_end_at(int code, const ClockLawMoment& m) {
    const PeriodStart start = period_start(m);
    return {code, start.date, start.condition};
}
// Region 12 took Moscow time on 30 March 2014 at 2 h (kCrimeaOnMoscowTime).
inline constexpr std::array<RegionRulesEnd, 1> region_rules_end = {rules_end_at(12, kCrimeaOnMoscowTime)};

// One alternative of a switch rule, tested on the working date and hour.
struct SwitchTest {
    enum class Kind {
        Never,
        DateHourAtLeast,  // the date, work_hour >= a
        DateHourAbove,    // the date, work_hour > a
        DateHourBelow,    // the date, work_hour < a
        DateHourAtMost,   // the date, work_hour <= a
        WholeDate,        // the date
        MonthDayAbove,    // year and month, work_day > day
        MonthDayBelow,    // year and month, work_day < day
        YearMonthAbove,   // year, work_month > month
        YearMonths,       // year, work_month from a to b
        YearAbove,        // every later year
        LaterYearMonths,  // every year after `year`, work_month from a to b
        YearsMonths,      // years from `year` to `day`, work_month from a to b
    };
    Kind kind = Kind::Never;
    double year = 0, month = 0, day = 0;
    double a = 0, b = 0;
};

enum class SwitchEffect {
    Summer,           // zone_offset_with_dst = standard + 1
    Standard,         // zone_offset_with_dst = standard
    StandardMinus1,   // zone_offset_with_dst = standard - 1
    StandardOffset2,  // zone_offset_standard = 2
};

// Which rules run for which places: the common rules always; block R only for
// region codes 9 and 12; block C only for city ids of 7113 and above.
enum class SwitchBlock { Common,
                         RegionR,
                         CityC };

struct SummerTransitionRule {
    const char* name;
    SwitchBlock block;
    std::array<SwitchTest, 4> tests;  // the rule holds when any test holds
    SwitchEffect effect;
};

// Table B, in the order in which the rules run.
extern const std::span<const SummerTransitionRule> summer_transition_rules;

// The city ids from which block C runs.
inline constexpr double city_id_first_minutes = 7113;
