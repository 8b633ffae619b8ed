#include "astro/tz_zone_lines.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace {

using std::chrono::hours;
using std::chrono::seconds;
using std::chrono::sys_seconds;

// A clock may be split into several periods where only its name changes: so
// many steps find the next offset, and a clock's whole stretch.
constexpr int kSteps = 8;

}  // namespace

TzZoneLines::TzZoneLines(std::vector<const TzZoneLine*> lines, TzPeriodAt period_at, TzHemisphere hemisphere)
    : lines_(std::move(lines)), period_at_(std::move(period_at)), hemisphere_(hemisphere) {
    for (const TzZoneLine* line : lines_) ends_.push_back(line->until ? line_end(*line) : sys_seconds::max());
}

std::size_t TzZoneLines::line_at(sys_seconds t) const {
    return static_cast<std::size_t>(std::upper_bound(ends_.begin(), ends_.end() - 1, t) - ends_.begin());
}

sys_seconds TzZoneLines::line_end(const TzZoneLine& line) const {
    const seconds until = *line.until;
    const sys_seconds as_standard{until - line.standard};
    if (line.until_clock == 'u') return sys_seconds{until};
    if (line.until_clock == 's') return as_standard;
    try {
        TzPeriod period = period_at_(as_standard - hours{3});
        for (int step = 0; step < kSteps && period.end <= as_standard + hours{3}; ++step) {
            if (period.end.time_since_epoch() + period.offset == until) return period.end;
            period = period_at_(period.end);
        }
        return sys_seconds{until - period_at_(as_standard).offset};
    } catch (const std::exception&) {
        return as_standard;  // periods that could not be read there
    }
}

// The period next to `period` (after it, or before it), while the line (the
// `at`-th) is still in force there; nothing where the line ends first, or the
// periods end there.
std::optional<TzPeriod> TzZoneLines::next_period(std::size_t at, const TzPeriod& period, bool forward) const {
    if (forward ? period.end == sys_seconds::max() : period.begin == sys_seconds::min()) return std::nullopt;
    const sys_seconds next = forward ? period.end : period.begin - seconds{1};
    if (line_at(next) != at) return std::nullopt;
    return period_at_(next);
}

// The stretch of the clock of `period` around it, under the same line: a
// period the compiled file did not split where a line ended with the same
// clock (Georgia's "4 1 +05" between two summers of +05) is cut there.
TzZoneLines::ClockSpan TzZoneLines::clock_span(std::size_t at, const TzPeriod& period) const {
    ClockSpan span{period.begin, period.end, period.offset};
    for (const bool forward : {false, true}) {
        TzPeriod reached = period;
        for (int k = 0; k < kSteps; ++k) {
            const auto next = next_period(at, reached, forward);
            if (!next || next->offset != period.offset) break;
            reached = *next;
        }
        if (forward)
            span.end = std::min(reached.end, ends_[at]);
        else
            span.begin = std::max(reached.begin, at == 0 ? sys_seconds::min() : ends_[at - 1]);
    }
    return span;
}

// The stretch of the nearest other clock before (or after) the clock of
// `period`, under the same line.
std::optional<TzZoneLines::ClockSpan> TzZoneLines::other_clock_span(std::size_t at, const TzPeriod& period,
                                                                    bool forward) const {
    const ClockSpan own = clock_span(at, period);
    const auto next = next_period(at, TzPeriod{own.begin, own.end, own.offset}, forward);
    if (!next) return std::nullopt;
    return clock_span(at, *next);
}

bool TzZoneLines::holds_a_whole_winter(const ClockSpan& span) const {
    namespace c = std::chrono;
    if (span.begin == sys_seconds::min() || span.end == sys_seconds::max()) return true;
    // The local dates of the stretch's first and last moments on its clock.
    const c::sys_days first = c::floor<c::days>(span.begin + span.offset);
    const c::sys_days last = c::floor<c::days>(span.end - seconds{1} + span.offset);
    const bool south = hemisphere_ == TzHemisphere::South;
    for (c::year y = c::year_month_day{first}.year() - c::years{1}; y <= c::year_month_day{last}.year(); ++y) {
        const c::sys_days winter_first = south ? y / c::June / 1 : y / c::December / 1;
        const c::sys_days winter_last =
            c::sys_days{south ? y / c::August / c::last : (y + c::years{1}) / c::February / c::last};
        if (first <= winter_first && winter_last <= last) return true;
    }
    return false;
}

std::optional<TzStandard> TzZoneLines::standard(const TzPeriod& period, sys_seconds t) const {
    const std::size_t at = line_at(t);
    const TzZoneLine& line = *lines_[at];
    const seconds save = period.offset - line.standard;
    if (save > hours{3} || save < -hours{3}) return std::nullopt;
    if (save < seconds{0}) return TzStandard{period.offset, &line, false};
    if (save > seconds{0}) {
        if (std::find(line.standard_savings.begin(), line.standard_savings.end(), save) !=
            line.standard_savings.end())
            return TzStandard{period.offset, &line, false};
        return TzStandard{line.standard, &line, !holds_a_whole_winter(clock_span(at, period))};
    }
    if (!line.negative_rule) return TzStandard{line.standard, &line, false};
    const auto lower_winter = [&](bool forward) -> std::optional<seconds> {
        const auto other = other_clock_span(at, period, forward);
        if (!other || other->offset >= line.standard || !holds_a_whole_winter(*other)) return std::nullopt;
        return other->offset;
    };
    const auto before = lower_winter(false);
    if (before && lower_winter(true)) return TzStandard{*before, &line, true};
    return TzStandard{line.standard, &line, false};
}
