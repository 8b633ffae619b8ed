// A zone's Zone lines (astro/tz_source.h) placed on the periods of its clocks,
// and what the time-zone database (astro/tz_database.h) decides from the two:
// the line in force at an instant, the standard offset of a period and whether
// its clock is summer time. The periods come from whoever holds the compiled
// zone: the database reads them from the system's zone files through the date
// library, a test from zic's output for a small source text of its own, or
// from a history it writes itself.
//
// The rules of the standard and of summer time, which every part of the
// program takes from here:
//
// - The standard offset of a period is the STDOFF of the Zone line in force,
//   as the source states it. A saving that zic counts as standard time (a SAVE
//   with "s") is part of the standard, and a negative saving makes the clock
//   the standard.
// - Under a rule of negative savings, a period of no saving is summer time
//   over the lower clock only where the nearest other clock before it and
//   after it, under the same line, was below the line's standard through a
//   whole winter (Ireland's winters since 1971, Namibia's of 1994-2017); a
//   shorter hour back (Morocco's Ramadan from 2019, Prague's winter of
//   1946-1947, which ended before March) leaves the line's standard.
// - A clock above the standard is summer time, unless its saving was kept
//   through a whole winter: then it was the clock of the whole year (Moldova's
//   Moscow time of 1940-1941, Ukraine's clock of 1990-1991, the war winters in
//   Europe). The saving judged is its whole stretch, from its beginning to its
//   end, under the line in force and with the same clock: its last hours are
//   of the same year-round clock (Central Europe's war saving until 2 November
//   1942), a saving under another line beside it is another stretch
//   (Georgia's summers of 1996 and 1997 beside the line of their winter), and
//   so is one of another clock (Britain's double summer time, and its summer
//   of 1945 after it, were summer time beside the year-round hour of the war
//   winters).
// - A whole winter is 1 December to the last day of February in the north,
//   1 June to 31 August in the south; the hemisphere is that of the zone's
//   main place. A stretch holds one where, on the local dates of the clock
//   judged, its first moment falls on the winter's first day or before and
//   its last moment on the winter's last day or after: both ends alike by
//   their dates, not their hours (Istanbul's saving from 0 h of 1 December
//   1940, the clocks going to 1 h, held that winter; Boa Vista's until 0 h of
//   1 March 1953, the clocks going back to 23 h of 28 February, held its
//   own). A stretch without a beginning or an end holds one.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "astro/tz_source.h"

// A stretch of time (Universal Time) in which a zone's clocks showed one
// offset. The zone's first period begins at sys_seconds::min(); one whose
// clock never changes again ends at sys_seconds::max().
struct TzPeriod {
    std::chrono::sys_seconds begin, end;
    std::chrono::seconds offset{0};  // east of Greenwich
};

// The period in force at an instant.
using TzPeriodAt = std::function<TzPeriod(std::chrono::sys_seconds)>;

// The standard offset of a period as the source states it, the Zone line in
// force, and whether the clock was summer time.
struct TzStandard {
    std::chrono::seconds standard{0};
    const TzZoneLine* line = nullptr;
    bool summer = false;
};

// Which half of the world a zone's main place lies in: it decides which
// months are its winter.
enum class TzHemisphere { North,
                          South };

class TzZoneLines {
public:
    // `lines`: the zone's Zone lines in order, at least one, the last without
    // an end. They must outlive this object; `period_at` is kept.
    TzZoneLines(std::vector<const TzZoneLine*> lines, TzPeriodAt period_at, TzHemisphere hemisphere);

    const std::vector<const TzZoneLine*>& lines() const { return lines_; }

    // The index of the line in force at the instant `t`. A line read on the
    // wall clock ends at the switch where the clock before it reads the end;
    // where no switch does (the clock did not change then: Blanc-Sablon's
    // line that ends in 1970), the clock there reads it.
    std::size_t line_at(std::chrono::sys_seconds t) const;

    // The standard offset of `period` at the instant `t` within it, with the
    // line in force and whether the clock was summer time, by the rules above;
    // nothing where the saving (clock less the line's standard) is more than
    // three hours either way, which no clock ever kept (a source of another
    // version than the periods).
    std::optional<TzStandard> standard(const TzPeriod& period, std::chrono::sys_seconds t) const;

private:
    struct ClockSpan {
        std::chrono::sys_seconds begin, end;
        std::chrono::seconds offset;
    };
    std::optional<TzPeriod> next_period(std::size_t at, const TzPeriod& period, bool forward) const;
    ClockSpan clock_span(std::size_t at, const TzPeriod& period) const;
    std::optional<ClockSpan> other_clock_span(std::size_t at, const TzPeriod& period, bool forward) const;
    bool holds_a_whole_winter(const ClockSpan& span) const;
    std::chrono::sys_seconds line_end(const TzZoneLine& line) const;

    std::vector<const TzZoneLine*> lines_;
    TzPeriodAt period_at_;
    TzHemisphere hemisphere_;
    std::vector<std::chrono::sys_seconds> ends_;  // of each line; the last: the end of time
};
