#include "astro/tz_database.h"

#include <date/tz.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <exception>
#include <fstream>
#include <iterator>
#include <mutex>
#include <shared_mutex>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// The folder the date library reads the zones from on this system.
constexpr const char* kZoneFolder = "/usr/share/zoneinfo/";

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

// The rule a zone file states for every time after its last listed switch, in
// the form of the TZ variable ("EST5EDT,M3.2.0,M11.1.0"), with the extensions
// of zone files: a switch hour from -167 to 167 ("M3.5.0/-1" is 23 h of the
// day before, "M3.4.4/50" 2 h of the Saturday after the fourth Thursday). The
// date library lists the switches of the file but keeps the last period for
// ever; its own reader of such rules takes no negative hour, which Greenland's
// zone has.
struct RuleDay {
    // "Jn", "n", "Mm.w.d"
    enum class Form { Julian,
                      ZeroBased,
                      MonthWeek };
    Form form = Form::MonthWeek;
    unsigned number = 0;                        // the day of "Jn" (1..365, 29 February never counted) or of "n" (0..365)
    unsigned month = 0, week = 0, weekday = 0;  // "Mm.w.d": the w-th (5: last) weekday d (0: Sunday) of month m
    seconds time = hours{2};                    // local time of the switch, counted from that day's midnight

    date::local_seconds in(date::year y) const {
        date::local_days day;
        switch (form) {
            case Form::Julian:
                day = date::local_days{y / 1 / 1} + date::days{number - 1 + (y.is_leap() && number > 59 ? 1 : 0)};
                break;
            case Form::ZeroBased:
                day = date::local_days{y / 1 / 1} + date::days{number};
                break;
            case Form::MonthWeek: {
                const date::weekday wd{weekday};
                const date::month m{month};
                day = week == 5 ? date::local_days{y / m / wd[date::last]} : date::local_days{y / m / wd[week]};
                break;
            }
        }
        return day + time;
    }
};

struct ZoneRule {
    seconds standard{0};  // east of Greenwich
    seconds summer{0};
    bool has_summer = false;
    RuleDay start, end;  // summer time starts (in standard time), ends (in summer time)
};

// A reader of the rule's text; every read returns false on text it cannot take.
class RuleReader {
public:
    explicit RuleReader(std::string_view text) : s_(text) {}

    bool done() const { return i_ == s_.size(); }
    bool next_is(char c) const { return i_ < s_.size() && s_[i_] == c; }
    bool skip(char c) {
        if (!next_is(c)) return false;
        ++i_;
        return true;
    }

    // "EST" or "<+0330>": only its length is checked.
    bool name() {
        if (skip('<')) {
            const std::size_t close = s_.find('>', i_);
            if (close == std::string_view::npos) return false;
            i_ = close + 1;
            return true;
        }
        const std::size_t from = i_;
        while (i_ < s_.size() && ((s_[i_] >= 'A' && s_[i_] <= 'Z') || (s_[i_] >= 'a' && s_[i_] <= 'z'))) ++i_;
        return i_ - from >= 3;
    }

    // [+-]hh[:mm[:ss]], hours up to 167.
    bool time(seconds& t) {
        const bool negative = skip('-');
        if (!negative) skip('+');
        unsigned h = 0, m = 0, sec = 0;
        if (!number(h, 3) || h > 167) return false;
        if (skip(':') && (!number(m, 2) || m > 59 || (skip(':') && (!number(sec, 2) || sec > 59)))) return false;
        t = hours{h} + minutes{m} + seconds{sec};
        if (negative) t = -t;
        return true;
    }

    bool day(RuleDay& d) {
        if (skip('J')) {
            d.form = RuleDay::Form::Julian;
            if (!number(d.number, 3) || d.number < 1 || d.number > 365) return false;
        } else if (skip('M')) {
            d.form = RuleDay::Form::MonthWeek;
            if (!number(d.month, 2) || d.month < 1 || d.month > 12 || !skip('.')) return false;
            if (!number(d.week, 1) || d.week < 1 || d.week > 5 || !skip('.')) return false;
            if (!number(d.weekday, 1) || d.weekday > 6) return false;
        } else {
            d.form = RuleDay::Form::ZeroBased;
            if (!number(d.number, 3) || d.number > 365) return false;
        }
        return !skip('/') || time(d.time);
    }

private:
    bool number(unsigned& value, int max_digits) {
        value = 0;
        int digits = 0;
        while (digits < max_digits && i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') {
            value = value * 10 + static_cast<unsigned>(s_[i_++] - '0');
            ++digits;
        }
        return digits > 0;
    }

    std::string_view s_;
    std::size_t i_ = 0;
};

// Nothing for a text that is not such a rule (an empty footer says nothing
// about later times). Offsets in the text count west of Greenwich.
std::optional<ZoneRule> read_rule(std::string_view text) {
    RuleReader r(text);
    ZoneRule rule;
    seconds west{0};
    if (!r.name() || !r.time(west)) return std::nullopt;
    rule.standard = -west;
    if (r.done()) return rule;
    if (!r.name()) return std::nullopt;
    rule.has_summer = true;
    rule.summer = rule.standard + hours{1};
    if (!r.done() && !r.next_is(',')) {
        if (!r.time(west)) return std::nullopt;
        rule.summer = -west;
    }
    if (r.done()) {  // summer time without its days: the days the TZ variable assumes then
        rule.start.month = 3, rule.start.week = 2;
        rule.end.month = 11, rule.end.week = 1;
        return rule;
    }
    if (!r.skip(',') || !r.day(rule.start) || !r.skip(',') || !r.day(rule.end) || !r.done()) return std::nullopt;
    return rule;
}

// The rule at the end of a zone file (version 2 and later): the text between
// the two line feeds after the 64-bit data block. Nothing for a file that has
// none or cannot be read.
std::optional<ZoneRule> rule_of_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    constexpr std::size_t kHeader = 44;
    const auto u32 = [&data](std::size_t at) {
        std::uint64_t v = 0;
        for (std::size_t k = 0; k < 4; ++k) v = v << 8 | static_cast<unsigned char>(data[at + k]);
        return v;
    };
    // The size of the data block after the header at `at`, with times of `time_size` bytes.
    const auto block = [&](std::size_t at, std::uint64_t time_size) {
        const std::uint64_t isut = u32(at + 20), isstd = u32(at + 24), leap = u32(at + 28), timecnt = u32(at + 32),
                            typecnt = u32(at + 36), charcnt = u32(at + 40);
        return timecnt * (time_size + 1) + typecnt * 6 + charcnt + leap * (time_size + 4) + isstd + isut;
    };
    const auto header_at = [&data](std::size_t at) {
        return at + kHeader <= data.size() && data.compare(at, 4, "TZif") == 0 && data[at + 4] >= '2';
    };
    if (!header_at(0)) return std::nullopt;
    const std::uint64_t second = kHeader + block(0, 4);
    if (second > data.size() || !header_at(second)) return std::nullopt;
    const std::uint64_t footer = second + kHeader + block(second, 8);
    if (footer >= data.size() || data[footer] != '\n') return std::nullopt;
    const std::size_t close = data.find('\n', footer + 1);
    if (close == std::string::npos) return std::nullopt;
    return read_rule(std::string_view(data).substr(footer + 1, close - footer - 1));
}

// The rule of each zone after its last listed switch, read once per zone.
const ZoneRule* rule_after_the_list(const date::time_zone& zone) {
    static std::shared_mutex guard;
    static std::unordered_map<const date::time_zone*, std::optional<ZoneRule>> rules;
    {
        std::shared_lock lock(guard);
        if (const auto found = rules.find(&zone); found != rules.end()) return found->second ? &*found->second : nullptr;
    }
    std::optional<ZoneRule> rule = rule_of_file(kZoneFolder + std::string(zone.name()));
    std::unique_lock lock(guard);
    const auto& kept = rules.emplace(&zone, std::move(rule)).first->second;  // a node never moves once in the map
    return kept ? &*kept : nullptr;
}

// The date library's last period of a zone runs to the end of its calendar.
bool is_last_period(const date::sys_info& info) { return info.end >= date::sys_days{date::year{10000} / 1 / 1}; }

// Hours to the whole minute (a local mean time of the nineteenth century keeps
// its minutes, not its seconds).
double hours_of(seconds offset) { return std::round(offset.count() / 60.0) / 60; }

LocalTimeKind kind_of(const date::local_info& found) {
    switch (found.result) {
        case date::local_info::nonexistent:
            return LocalTimeKind::Skipped;
        case date::local_info::ambiguous:
            return LocalTimeKind::Doubled;
        default:
            return LocalTimeKind::Regular;
    }
}

// The offsets by the rule at the local time `local`, the same way as from the
// listed switches. A rule whose summer offset is below its standard (Ireland's)
// keeps the lower clock as the standard and the higher as summer time.
TzDatabaseOffsets offsets_by_rule(const ZoneRule& rule, date::local_seconds local) {
    if (!rule.has_summer) {
        const double clock = hours_of(rule.standard);
        return {clock, clock, LocalTimeKind::Regular, false, clock};
    }
    // The switches of the years around an instant, in order; at the same instant
    // the one of the later year (an end of summer time met by the next start:
    // summer time all year) comes last and holds.
    const auto summer_at = [&rule](date::sys_seconds t) {
        const date::year y = date::year_month_day{date::floor<date::days>(t)}.year();
        std::array<std::pair<date::sys_seconds, bool>, 8> switches;
        std::size_t n = 0;
        for (date::year k = y - date::years{2}; k <= y + date::years{1}; ++k) {
            switches[n++] = {date::sys_seconds{(rule.start.in(k)-rule.standard).time_since_epoch()}, true};
            switches[n++] = {date::sys_seconds{(rule.end.in(k)-rule.summer).time_since_epoch()}, false};
        }
        std::stable_sort(switches.begin(), switches.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        bool summer = !switches.front().second;
        for (const auto& [at, starts] : switches)
            if (at <= t) summer = starts;
        return summer;
    };
    // A local time is shown under an offset when the instant it names under that
    // offset has that offset.
    const auto shown_under = [&](bool summer) {
        const seconds offset = summer ? rule.summer : rule.standard;
        return summer_at(date::sys_seconds{(local - offset).time_since_epoch()}) == summer;
    };
    const bool as_standard = shown_under(false), as_summer = shown_under(true);
    const double standard = hours_of(std::min(rule.standard, rule.summer));
    const auto offsets = [&](bool summer, LocalTimeKind kind) {
        const double clock = hours_of(summer ? rule.summer : rule.standard);
        const double other = kind == LocalTimeKind::Regular ? clock : hours_of(summer ? rule.standard : rule.summer);
        return TzDatabaseOffsets{standard, clock, kind, false, other};
    };
    if (as_standard != as_summer) return offsets(as_summer, LocalTimeKind::Regular);
    // Shown twice: its first pass is the earlier instant, that under the larger
    // offset. Never shown: the clocks jumped from the smaller offset to the
    // larger, which counts.
    const bool summer_larger = rule.summer > rule.standard;
    return offsets(summer_larger, as_summer ? LocalTimeKind::Doubled : LocalTimeKind::Skipped);
}

// The source text of the system's database (astro/tz_source.h), read once;
// each zone it could not read is logged then, once.
const TzSource& zone_source() {
    static const TzSource source = [] {
        TzSource read = read_tz_source(kZoneFolder + std::string("tzdata.zi"));
        log_refused_zones(read);
        return read;
    }();
    return source;
}

// The Zone lines of a zone as instants: each line's standard offset until the
// instant its line ends.
struct ZoneStandards {
    std::vector<date::sys_seconds> ends;  // the last: the end of time
    std::vector<const TzZoneLine*> lines;

    std::size_t line_at(date::sys_seconds t) const {
        return static_cast<std::size_t>(std::upper_bound(ends.begin(), ends.end() - 1, t) - ends.begin());
    }
};

// The instant a Zone line ends. A line read on the clock ends at a switch of
// the zone file where the clock before it read the line's end; where no switch
// does (the clock did not change then), the clock there reads it.
date::sys_seconds line_end(const date::time_zone& zone, const TzZoneLine& line) {
    const seconds until = *line.until;
    const date::sys_seconds as_standard{until - line.standard};
    if (line.until_clock == 'u') return date::sys_seconds{until};
    if (line.until_clock == 's') return as_standard;
    try {
        date::sys_info period = zone.get_info(as_standard - hours{3});
        for (int step = 0; step < 8 && period.end <= as_standard + hours{3}; ++step) {
            if (period.end.time_since_epoch() + period.offset == until) return period.end;
            period = zone.get_info(period.end);
        }
        return date::sys_seconds{until - zone.get_info(as_standard).offset};
    } catch (const std::exception&) {
        return as_standard;
    }
}

// The standard offsets of each zone, read once per zone; null for a zone the
// source does not describe.
const ZoneStandards* zone_standards(const date::time_zone& zone) {
    static std::shared_mutex guard;
    static std::unordered_map<const date::time_zone*, std::optional<ZoneStandards>> standards;
    {
        std::shared_lock lock(guard);
        if (const auto found = standards.find(&zone); found != standards.end())
            return found->second ? &*found->second : nullptr;
    }
    std::optional<ZoneStandards> these;
    if (const std::vector<TzZoneLine>* lines = zone_source().lines_of(std::string(zone.name()))) {
        these.emplace();
        for (const TzZoneLine& line : *lines) {
            these->lines.push_back(&line);
            these->ends.push_back(line.until ? line_end(zone, line) : date::sys_seconds::max());
        }
    }
    std::unique_lock lock(guard);
    const auto& kept = standards.emplace(&zone, std::move(these)).first->second;
    return kept ? &*kept : nullptr;
}

// The nearest stretch before (or after) the period `info` in which the clocks
// showed another offset, under the same line (the `at`-th), with its
// beginning and end over the periods of that offset; nothing where the line
// ends first, or the database lists nothing there.
struct ClockSpan {
    date::sys_seconds begin, end;
    seconds offset;
};
std::optional<ClockSpan> other_clock_span(const date::time_zone& zone, const ZoneStandards& standards,
                                          std::size_t at, date::sys_info period, bool forward) {
    const auto step = [&](const date::sys_info& p) -> std::optional<date::sys_info> {
        if (forward ? is_last_period(p) : p.begin <= date::sys_seconds::min() + hours{48}) return std::nullopt;
        const date::sys_seconds next = forward ? p.end : p.begin - seconds{1};
        if (standards.line_at(next) != at) return std::nullopt;
        return zone.get_info(next);
    };
    // The date library splits a clock into several periods where only its
    // name changes: a few steps find the next offset, and its whole stretch.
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

// Whether a stretch of time holds a whole winter of either hemisphere:
// December to February, or June to August (Universal Time's dates). One
// longer than two years holds one of the first three.
bool spans_a_winter(date::sys_seconds begin, date::sys_seconds end) {
    const date::year first = date::year_month_day{date::floor<date::days>(begin)}.year();
    for (date::year y = first; y <= first + date::years{2}; ++y) {
        const date::sys_days seasons[2][2] = {{y / date::December / 1, (y + date::years{1}) / date::March / 1},
                                              {y / date::June / 1, y / date::September / 1}};
        for (const auto& [from, to] : seasons)
            if (begin <= from && to <= end) return true;
    }
    return false;
}

// The standard offset of the period `info` at the instant `t` within it, as
// the database states it (TzDatabaseOffsets), and the Zone line in force;
// nothing where the source does not describe the zone, or gives a saving no
// clock ever kept (a source of another version than the zone files).
struct StandardOffset {
    seconds standard{0};
    const TzZoneLine* line = nullptr;
};
std::optional<StandardOffset> standard_offset(const date::time_zone& zone, const date::sys_info& info,
                                              date::sys_seconds t) {
    const ZoneStandards* standards = zone_standards(zone);
    if (!standards) return std::nullopt;
    const std::size_t at = standards->line_at(t);
    const TzZoneLine& line = *standards->lines[at];
    const auto standard = [&line](seconds offset) { return StandardOffset{offset, &line}; };
    const seconds save = info.offset - line.standard;
    if (save > hours{3} || save < -hours{3}) return std::nullopt;
    if (save < seconds{0}) return standard(info.offset);
    // A saving the rule counts as standard time is part of the standard.
    if (save > seconds{0} &&
        std::find(line.standard_savings.begin(), line.standard_savings.end(), save) != line.standard_savings.end())
        return standard(info.offset);
    if (save > seconds{0} || !line.negative_rule) return standard(line.standard);
    // No saving under a rule of negative savings: summer time where the
    // nearest other clock before it and after it, under the same line, was
    // below the standard through a whole winter (Ireland's, Namibia's); a
    // shorter hour back (Morocco's Ramadan) leaves the standard as it was.
    const auto lower_winter = [&](const date::sys_info& period, bool forward) -> std::optional<seconds> {
        const auto other = other_clock_span(zone, *standards, at, period, forward);
        if (!other || other->offset >= line.standard || !spans_a_winter(other->begin, other->end))
            return std::nullopt;
        return other->offset;
    };
    const auto before = lower_winter(info, false);
    if (before && lower_winter(info, true)) return standard(*before);
    return standard(line.standard);
}

}  // namespace

std::optional<TzDatabaseOffsets> tz_database_offsets(const std::string& zone, double year, double month, double day,
                                                     double hour) {
    if (!std::isfinite(year) || std::fabs(year) > 30000 || !(month >= 1 && month < 13) || !(day >= 1 && day < 32))
        return std::nullopt;
    const date::time_zone* tz = find_zone(zone);
    if (!tz) return std::nullopt;
    if (!(hour >= 0 && hour < 24)) hour = 12;
    const date::local_days date{date::year{static_cast<int>(std::floor(year))} / static_cast<unsigned>(month) /
                                static_cast<unsigned>(day)};
    const date::local_seconds local = date::local_seconds{date} + seconds{std::lround(hour * 3600)};
    try {
        const date::local_info found = tz->get_info(local);
        // After the file's last switch its closing rule holds, under the
        // zone's last line. A line before it that changed no clock may still
        // be in force after that switch (Blanc-Sablon's until 1970): the
        // period as listed then tells the standard and the line.
        const ZoneStandards* standards = zone_standards(*tz);
        const auto under_last_line = [&] {
            const date::sys_seconds t{(local - found.first.offset).time_since_epoch()};
            return !standards || standards->line_at(std::max(t, found.first.begin)) + 1 == standards->lines.size();
        };
        if (found.result == date::local_info::unique && is_last_period(found.first) && under_last_line())
            if (const ZoneRule* rule = rule_after_the_list(*tz)) {
                TzDatabaseOffsets offsets = offsets_by_rule(*rule, local);
                if (standards) offsets.line = standards->lines.back();
                return offsets;
            }
        // A time the clocks skipped counts as the time after the switch; a time
        // they passed twice as its first pass.
        const bool skipped = found.result == date::local_info::nonexistent;
        const date::sys_info& info = skipped ? found.second : found.first;
        const date::sys_info& other = found.result == date::local_info::unique ? info
                                      : skipped                                ? found.first
                                                                               : found.second;
        // The instant, within the period (a skipped time names none).
        const date::sys_seconds t = std::clamp(date::sys_seconds{(local - info.offset).time_since_epoch()},
                                               info.begin, info.end - seconds{1});
        TzDatabaseOffsets offsets{hours_of(info.offset), hours_of(info.offset), kind_of(found), info.abbrev == "LMT",
                                  hours_of(other.offset), false};
        if (const auto standard = standard_offset(*tz, info, t)) {
            offsets.standard = hours_of(standard->standard);
            offsets.standard_known = true;
            offsets.line = standard->line;
        }
        return offsets;
    } catch (const std::exception&) {
        return std::nullopt;  // a zone file the system could not read
    }
}

std::optional<TzSourceFailure> tz_database_source_failure(const std::string& zone) {
    const TzSource& source = zone_source();
    if (source.failure) return source.failure;
    if (const std::string* why = source.refusal_of(zone)) return TzSourceFailure{source.file, 0, zone, *why};
    return std::nullopt;
}

bool tz_database_knows(const std::string& zone) { return find_zone(zone) != nullptr; }

std::vector<const TzZoneLine*> tz_database_lines(const std::string& zone) {
    std::vector<const TzZoneLine*> lines;
    if (const std::vector<TzZoneLine>* read = zone_source().lines_of(zone))
        for (const TzZoneLine& line : *read) lines.push_back(&line);
    return lines;
}

namespace {

// "+DDMM", "+DDMMSS" (latitude) or "+DDDMM", "+DDDMMSS" (longitude) as degrees;
// nothing for text of another form.
std::optional<double> zone_table_angle(std::string_view text, std::size_t degree_digits) {
    if (text.size() != degree_digits + 3 && text.size() != degree_digits + 5) return std::nullopt;
    if (text[0] != '+' && text[0] != '-') return std::nullopt;
    double parts[3] = {0, 0, 0};
    std::size_t at = 1;
    for (std::size_t k = 0; at < text.size(); ++k) {
        const std::size_t digits = k == 0 ? degree_digits : 2;
        for (std::size_t i = 0; i < digits; ++i, ++at) {
            if (text[at] < '0' || text[at] > '9') return std::nullopt;
            parts[k] = parts[k] * 10 + (text[at] - '0');
        }
    }
    const double degrees = parts[0] + parts[1] / 60 + parts[2] / 3600;
    return text[0] == '-' ? -degrees : degrees;
}

struct ZoneTableEntry {
    std::vector<std::string> countries;
    std::optional<TzMainPlace> main_place;
};

// Both tables of the system's database, read once: zone1970.tab gives a zone
// every country that keeps its clock, zone.tab the country of its main place;
// both give the main place's coordinates.
const std::unordered_map<std::string, ZoneTableEntry>& zone_tables() {
    static const std::unordered_map<std::string, ZoneTableEntry> entries = [] {
        std::unordered_map<std::string, ZoneTableEntry> by_zone;
        for (const char* table : {"zone1970.tab", "zone.tab"}) {
            std::ifstream in(std::string(kZoneFolder) + table);
            std::string line;
            while (std::getline(in, line)) {
                if (line.empty() || line[0] == '#') continue;
                const std::size_t tab1 = line.find('\t'), tab2 = line.find('\t', tab1 + 1);
                if (tab1 == std::string::npos || tab2 == std::string::npos) continue;
                const std::size_t tab3 = std::min(line.find('\t', tab2 + 1), line.size());
                ZoneTableEntry& entry = by_zone[line.substr(tab2 + 1, tab3 - tab2 - 1)];
                for (std::size_t at = 0; at < tab1;) {
                    const std::size_t comma = std::min(line.find(',', at), tab1);
                    const std::string code = line.substr(at, comma - at);
                    if (std::find(entry.countries.begin(), entry.countries.end(), code) == entry.countries.end())
                        entry.countries.push_back(code);
                    at = comma + 1;
                }
                // "+4120+06918": the latitude's sign starts it, the longitude's
                // sign divides the two.
                const std::string_view place = std::string_view(line).substr(tab1 + 1, tab2 - tab1 - 1);
                const std::size_t split = place.find_first_of("+-", 1);
                if (entry.main_place || split == std::string_view::npos) continue;
                const auto latitude = zone_table_angle(place.substr(0, split), 2);
                const auto longitude = zone_table_angle(place.substr(split), 3);
                if (latitude && longitude) entry.main_place = TzMainPlace{*latitude, *longitude};
            }
        }
        return by_zone;
    }();
    return entries;
}

}  // namespace

std::vector<std::string> tz_database_countries(const std::string& zone) {
    const auto it = zone_tables().find(zone);
    return it == zone_tables().end() ? std::vector<std::string>{} : it->second.countries;
}

std::optional<TzMainPlace> tz_database_main_place(const std::string& zone) {
    const auto it = zone_tables().find(zone);
    return it == zone_tables().end() ? std::nullopt : it->second.main_place;
}

namespace {

class SystemTzDatabase final : public TzDatabase {
public:
    std::optional<TzDatabaseOffsets> offsets(const std::string& zone, double year, double month, double day,
                                             double hour) const override {
        return tz_database_offsets(zone, year, month, day, hour);
    }
    bool knows(const std::string& zone) const override { return tz_database_knows(zone); }
    std::vector<std::string> countries(const std::string& zone) const override { return tz_database_countries(zone); }
    std::optional<TzMainPlace> main_place(const std::string& zone) const override {
        return tz_database_main_place(zone);
    }
    std::optional<TzSourceFailure> source_failure(const std::string& zone) const override {
        return tz_database_source_failure(zone);
    }
    std::vector<const TzZoneLine*> lines(const std::string& zone) const override { return tz_database_lines(zone); }
};

}  // namespace

const TzDatabase& system_tz_database() {
    static const SystemTzDatabase database;
    return database;
}
