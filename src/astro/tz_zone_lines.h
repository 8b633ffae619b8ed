// A zone's Zone lines (astro/tz_source.h) placed on the periods of its clocks,
// and what the time-zone database (astro/tz_database.h) decides from the two:
// the line in force at an instant, and the standard offset of a period. The
// periods come from whoever holds the compiled zone: the database reads them
// from the system's zone files through the date library, a test from zic's
// output for a small source text of its own.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "astro/tz_source.h"

// A stretch of time (Universal Time) in which a zone's clocks showed one
// offset. The zone's first period begins at sys_seconds::min(); the last
// that its compiled file lists, after which the file's closing rule holds,
// ends at sys_seconds::max().
struct TzPeriod {
    std::chrono::sys_seconds begin, end;
    std::chrono::seconds offset{0};  // east of Greenwich
};

// The period in force at an instant.
using TzPeriodAt = std::function<TzPeriod(std::chrono::sys_seconds)>;

// The standard offset of a period as the source states it, and the Zone line
// in force.
struct TzStandard {
    std::chrono::seconds standard{0};
    const TzZoneLine* line = nullptr;
};

class TzZoneLines {
public:
    // `lines`: the zone's Zone lines in order, at least one, the last without
    // an end. They must outlive this object; `period_at` is kept.
    TzZoneLines(std::vector<const TzZoneLine*> lines, TzPeriodAt period_at);

    const std::vector<const TzZoneLine*>& lines() const { return lines_; }

    // The index of the line in force at the instant `t`. A line read on the
    // wall clock ends at the switch where the clock before it reads the end;
    // where no switch does (the clock did not change then: Blanc-Sablon's
    // line that ends in 1970), the clock there reads it.
    std::size_t line_at(std::chrono::sys_seconds t) const;

    // Whether the closing rule of the compiled file holds at the instant `t`
    // of `period`: the period is the last the file lists and the zone's last
    // line is in force. A line before it that changed no clock may still be
    // in force after the last switch (Blanc-Sablon's until 1970, Tashkent's
    // "5 R" until 1992); the period as listed holds then.
    bool under_closing_rule(const TzPeriod& period, std::chrono::sys_seconds t) const;

    // The standard offset of `period` at the instant `t` within it, as the
    // source states it, with the line in force; nothing where the saving
    // (clock less the line's standard) is more than three hours either way,
    // which no clock ever kept (a source of another version than the periods).
    //
    // A saving the rule counts as standard time is part of the standard; a
    // negative saving makes the clock the standard. No saving under a rule of
    // negative savings is summer time over the lower clock only where the
    // nearest other clock before it and after it under the same line was
    // below the line's standard through a whole winter of either hemisphere
    // (Ireland's winters since 1971, Namibia's of 1994-2017); a shorter hour
    // back (Morocco's Ramadan) leaves the line's standard.
    std::optional<TzStandard> standard(const TzPeriod& period, std::chrono::sys_seconds t) const;

private:
    struct ClockSpan {
        std::chrono::sys_seconds begin, end;
        std::chrono::seconds offset;
    };
    std::optional<ClockSpan> other_clock_span(std::size_t at, TzPeriod period, bool forward) const;
    std::chrono::sys_seconds line_end(const TzZoneLine& line) const;

    std::vector<const TzZoneLine*> lines_;
    TzPeriodAt period_at_;
    std::vector<std::chrono::sys_seconds> ends_;  // of each line; the last: the end of time
};
