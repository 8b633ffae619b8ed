#include "astro/tz_zone_lines.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace {

using std::chrono::hours;
using std::chrono::seconds;
using std::chrono::sys_seconds;

// Whether a stretch of time holds a whole winter of either hemisphere:
// December to February, or June to August (Universal Time's dates). One
// longer than two years holds one of the first three; one without a
// beginning or an end holds them all.
bool spans_a_winter(sys_seconds begin, sys_seconds end) {
    namespace c = std::chrono;
    if (begin == sys_seconds::min() || end == sys_seconds::max()) return true;
    const c::year first = c::year_month_day{c::floor<c::days>(begin)}.year();
    for (c::year y = first; y <= first + c::years{2}; ++y) {
        const c::sys_days seasons[2][2] = {{y / c::December / 1, (y + c::years{1}) / c::March / 1},
                                           {y / c::June / 1, y / c::September / 1}};
        for (const auto& [from, to] : seasons)
            if (begin <= from && to <= end) return true;
    }
    return false;
}

}  // namespace

TzZoneLines::TzZoneLines(std::vector<const TzZoneLine*> lines, TzPeriodAt period_at)
    : lines_(std::move(lines)), period_at_(std::move(period_at)) {
    for (const TzZoneLine* line : lines_) ends_.push_back(line->until ? line_end(*line) : sys_seconds::max());
}

std::size_t TzZoneLines::line_at(sys_seconds t) const {
    return static_cast<std::size_t>(std::upper_bound(ends_.begin(), ends_.end() - 1, t) - ends_.begin());
}

bool TzZoneLines::under_closing_rule(const TzPeriod& period, sys_seconds t) const {
    return period.end == sys_seconds::max() && line_at(std::max(t, period.begin)) + 1 == lines_.size();
}

sys_seconds TzZoneLines::line_end(const TzZoneLine& line) const {
    const seconds until = *line.until;
    const sys_seconds as_standard{until - line.standard};
    if (line.until_clock == 'u') return sys_seconds{until};
    if (line.until_clock == 's') return as_standard;
    try {
        TzPeriod period = period_at_(as_standard - hours{3});
        for (int step = 0; step < 8 && period.end <= as_standard + hours{3}; ++step) {
            if (period.end.time_since_epoch() + period.offset == until) return period.end;
            period = period_at_(period.end);
        }
        return sys_seconds{until - period_at_(as_standard).offset};
    } catch (const std::exception&) {
        return as_standard;  // periods that could not be read there
    }
}

// The nearest stretch before (or after) `period` in which the clocks showed
// another offset, under the same line (the `at`-th), with its beginning and
// end over the periods of that offset; nothing where the line ends first, or
// the periods end there.
std::optional<TzZoneLines::ClockSpan> TzZoneLines::other_clock_span(std::size_t at, TzPeriod period,
                                                                    bool forward) const {
    const auto step = [&](const TzPeriod& p) -> std::optional<TzPeriod> {
        if (forward ? p.end == sys_seconds::max() : p.begin == sys_seconds::min()) return std::nullopt;
        const sys_seconds next = forward ? p.end : p.begin - seconds{1};
        if (line_at(next) != at) return std::nullopt;
        return period_at_(next);
    };
    // A clock may be split into several periods where only its name changes:
    // a few steps find the next offset, and its whole stretch.
    constexpr int kSteps = 8;
    std::optional<ClockSpan> span;
    for (int k = 0; k < kSteps; ++k) {
        const auto next = step(period);
        if (!next || (span && next->offset != span->offset)) break;
        if (span)
            span = ClockSpan{std::min(span->begin, next->begin), std::max(span->end, next->end), span->offset};
        else if (next->offset != period.offset)
            span = ClockSpan{next->begin, next->end, next->offset};
        period = *next;
    }
    return span;
}

std::optional<TzStandard> TzZoneLines::standard(const TzPeriod& period, sys_seconds t) const {
    const std::size_t at = line_at(t);
    const TzZoneLine& line = *lines_[at];
    const auto standard = [&line](seconds offset) { return TzStandard{offset, &line}; };
    const seconds save = period.offset - line.standard;
    if (save > hours{3} || save < -hours{3}) return std::nullopt;
    if (save < seconds{0}) return standard(period.offset);
    if (save > seconds{0} &&
        std::find(line.standard_savings.begin(), line.standard_savings.end(), save) != line.standard_savings.end())
        return standard(period.offset);
    if (save > seconds{0} || !line.negative_rule) return standard(line.standard);
    const auto lower_winter = [&](bool forward) -> std::optional<seconds> {
        const auto other = other_clock_span(at, period, forward);
        if (!other || other->offset >= line.standard || !spans_a_winter(other->begin, other->end))
            return std::nullopt;
        return other->offset;
    };
    const auto before = lower_winter(false);
    if (before && lower_winter(true)) return standard(*before);
    return standard(line.standard);
}
