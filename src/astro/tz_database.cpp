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
#include <memory>
#include <mutex>
#include <set>
#include <shared_mutex>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "astro/tz_zone_lines.h"
#include "common/file_bytes.h"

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

// The date library's last period of a zone runs to the end of its calendar.
bool is_last_period(const date::sys_info& info) { return info.end >= date::sys_days{date::year{10000} / 1 / 1}; }

// Hours to the whole minute (a local mean time of the nineteenth century keeps
// its minutes, not its seconds).
double hours_of(seconds offset) { return std::round(offset.count() / 60.0) / 60; }

// The periods of the closing rule around the instant `t`: from the switch
// that last changed the clock to the next one that changes it. A rule of
// summer time all year ("0/0,J365/25": an end met by the next start) changes
// no clock: its one period has no beginning and no end.
TzPeriod period_by_rule(const ZoneRule& rule, date::sys_seconds t) {
    if (!rule.has_summer) return {date::sys_seconds::min(), date::sys_seconds::max(), rule.standard};
    // The switches of the years around the instant, in order; at the same
    // instant the one of the later year comes last and holds.
    const date::year y = date::year_month_day{date::floor<date::days>(t)}.year();
    std::array<std::pair<date::sys_seconds, bool>, 10> switches;
    std::size_t n = 0;
    for (date::year k = y - date::years{2}; k <= y + date::years{2}; ++k) {
        switches[n++] = {date::sys_seconds{(rule.start.in(k)-rule.standard).time_since_epoch()}, true};
        switches[n++] = {date::sys_seconds{(rule.end.in(k)-rule.summer).time_since_epoch()}, false};
    }
    std::stable_sort(switches.begin(), switches.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    TzPeriod period{date::sys_seconds::min(), date::sys_seconds::max(), seconds{0}};
    bool summer = !switches.front().second;
    for (std::size_t k = 0; k < n; ++k) {
        const auto& [at, starts] = switches[k];
        // Only the last of the switches at one instant counts.
        if (starts == summer || (k + 1 < n && switches[k + 1].first == at)) continue;
        if (at > t) {
            period.end = at;
            break;
        }
        period.begin = at;
        summer = starts;
    }
    period.offset = summer ? rule.summer : rule.standard;
    return period;
}

// A period of a zone's compiled file, and whether its clock was the local
// mean time of the zone's main place (the database's "LMT").
struct ZonePeriod {
    TzPeriod period;
    bool local_mean_time = false;
};

// The period of a zone in force at the instant `t`: one the file lists, or,
// after the last of them, one of the file's closing rule.
ZonePeriod zone_period(const date::time_zone& zone, const ZoneRule* rule, date::sys_seconds t) {
    const date::sys_info info = zone.get_info(t);
    ZonePeriod found{{info.begin <= date::sys_days{date::year::min() / 1 / 1} ? date::sys_seconds::min() : info.begin,
                      is_last_period(info) ? date::sys_seconds::max() : info.end, info.offset},
                     info.abbrev == "LMT"};
    if (found.period.end == date::sys_seconds::max() && rule) {
        const TzPeriod by_rule = period_by_rule(*rule, t);
        found.period = {std::max(by_rule.begin, found.period.begin), by_rule.end, by_rule.offset};
    }
    return found;
}

// A zone of the system's database: its closing rule (none where its file
// states none or cannot be read), and its Zone lines placed on its periods
// (none for a zone the source does not describe); read once per zone.
struct SystemZone {
    const date::time_zone* zone;
    std::optional<ZoneRule> rule;
    std::optional<TzZoneLines> lines;

    ZonePeriod period_at(date::sys_seconds t) const { return zone_period(*zone, rule ? &*rule : nullptr, t); }
};

// The periods in which a local time is read: one, two where the clocks
// showed it twice (the earlier first), none where they skipped it; then the
// periods before and after the switch.
struct LocalPeriods {
    LocalTimeKind kind = LocalTimeKind::Regular;
    ZonePeriod first, second;
};
LocalPeriods local_periods(const SystemZone& zone, date::local_seconds local) {
    // No clock is a day or more from Greenwich: the periods of the day before
    // and the day after hold every reading of the time.
    const date::sys_seconds as_ut{local.time_since_epoch()};
    std::array<ZonePeriod, 8> near;
    std::size_t count = 0;
    for (ZonePeriod p = zone.period_at(as_ut - hours{26}); count < near.size();) {
        near[count++] = p;
        if (p.period.end == date::sys_seconds::max() || p.period.end > as_ut + hours{26}) break;
        p = zone.period_at(p.period.end);
    }
    const auto reads = [&](const TzPeriod& p) {
        const date::sys_seconds t = as_ut - p.offset;
        return p.begin <= t && t < p.end;
    };
    LocalPeriods found;
    std::size_t matches = 0;
    for (std::size_t k = 0; k < count; ++k) {
        if (!reads(near[k].period)) continue;
        (matches == 0 ? found.first : found.second) = near[k];
        ++matches;
    }
    if (matches == 1) found.second = found.first;
    if (matches > 1) found.kind = LocalTimeKind::Doubled;
    if (matches > 0) return found;
    // Skipped: the last period whose clock read the time before it came.
    found.kind = LocalTimeKind::Skipped;
    std::size_t before = 0;
    while (before + 1 < count && as_ut - near[before + 1].period.offset >= near[before + 1].period.begin) ++before;
    found.first = near[before];
    found.second = near[std::min(before + 1, count - 1)];
    return found;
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

// What the zone tables say of a zone, by its own name (below).
struct ZoneTableEntry {
    std::vector<std::string> countries;
    std::optional<TzMainPlace> main_place;
};
const ZoneTableEntry& zone_table_entry(const std::string& zone);

// The hemisphere of a zone's main place, by the zone's own name; the north
// where the zone tables do not list the zone.
TzHemisphere hemisphere_of(const std::string& zone) {
    const auto& main = zone_table_entry(zone).main_place;
    return main && main->latitude < 0 ? TzHemisphere::South : TzHemisphere::North;
}

// The zone's own name, the one its lines, its hemisphere and its main place
// are asked by: a link's (Australia/ACT, a file of its own in the system's
// folder) is that of the zone it names (Australia/Sydney) by the source; the
// name as it is where the source names no zone for it. Each ask resolves its
// name here once; what it hands on is the own name, which the source's
// look-ups take as it is.
std::string zone_named(const std::string& name) { return zone_source().zone_named(name); }

// The Zone lines of a zone, by its own name; none where the source does not
// describe the zone, refused it or could not be read.
std::vector<const TzZoneLine*> lines_of_zone(const std::string& own) {
    std::vector<const TzZoneLine*> lines;
    if (const std::vector<TzZoneLine>* read = zone_source().lines_of(own))
        for (const TzZoneLine& line : *read) lines.push_back(&line);
    return lines;
}

const SystemZone& system_zone(const date::time_zone& zone) {
    static std::shared_mutex guard;
    static std::unordered_map<const date::time_zone*, std::unique_ptr<SystemZone>> placed;
    {
        std::shared_lock lock(guard);
        if (const auto found = placed.find(&zone); found != placed.end()) return *found->second;
    }
    const std::string file(zone.name());
    const std::string own = zone_named(file);
    auto these = std::make_unique<SystemZone>(SystemZone{&zone, rule_of_file(kZoneFolder + file), std::nullopt});
    if (std::vector<const TzZoneLine*> lines = lines_of_zone(own); !lines.empty()) {
        const SystemZone* held = these.get();  // never moves: the map keeps the pointer
        these->lines.emplace(
            std::move(lines), [held](date::sys_seconds t) { return held->period_at(t).period; }, hemisphere_of(own));
    }
    std::unique_lock lock(guard);
    return *placed.emplace(&zone, std::move(these)).first->second;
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
        const SystemZone& system = system_zone(*tz);
        const LocalPeriods found = local_periods(system, local);
        // A time the clocks skipped counts as the time after the switch; a time
        // they passed twice as its first pass.
        const bool skipped = found.kind == LocalTimeKind::Skipped;
        const TzPeriod& in_force = skipped ? found.second.period : found.first.period;
        const TzPeriod& other = skipped ? found.first.period : found.second.period;
        // The instant, within the period (a skipped time names none).
        const date::sys_seconds t = std::clamp(date::sys_seconds{(local - in_force.offset).time_since_epoch()},
                                               in_force.begin, in_force.end - seconds{1});
        const bool lmt = (skipped ? found.second : found.first).local_mean_time;
        TzDatabaseOffsets offsets{hours_of(in_force.offset), hours_of(in_force.offset), found.kind, lmt,
                                  hours_of(other.offset), false};
        if (const auto standard = system.lines ? system.lines->standard(in_force, t) : std::nullopt) {
            offsets.standard = hours_of(standard->standard);
            offsets.standard_known = true;
            offsets.summer = standard->summer;
            offsets.line = standard->line;
        }
        return offsets;
    } catch (const std::exception&) {
        return std::nullopt;  // a zone file the system could not read
    }
}

std::optional<TzSourceFailure> tz_database_source_failure(const std::string& name) {
    const TzSource& source = zone_source();
    // The zone's checks run here; the failure names the zone as asked, for the notice.
    std::optional<TzSourceFailure> failure = source.failure_of(name);
    if (!failure || source.failure) return failure;
    const std::string own = zone_named(name);
    // A name refused as the file was read was logged then.
    if (source.refused.count(own)) return failure;
    // A name that neither the source nor the compiled files know names no zone.
    if (!source.refusal_of(own) && !tz_database_knows(name)) return std::nullopt;
    // A zone refused at its first look-up, or one the source does not
    // describe, is logged at the first ask (astro/tz_source.h).
    static std::mutex guard;
    static std::set<std::string> logged;
    if (const std::lock_guard<std::mutex> lock(guard); logged.insert(own).second)
        log_unread_zone(source.file, own, failure->why);
    return failure;
}

bool tz_database_knows(const std::string& zone) { return find_zone(zone) != nullptr; }

std::vector<const TzZoneLine*> tz_database_lines(const std::string& zone) { return lines_of_zone(zone_named(zone)); }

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

// The text of both tables of the system's database, read once: zone1970.tab
// gives a zone every country that keeps its clock, zone.tab the country of
// its main place; both give the main place's coordinates.
const std::array<std::string, 2>& zone_table_texts() {
    static const std::array<std::string, 2> texts = {read_whole_file(std::string(kZoneFolder) + "zone1970.tab").bytes,
                                                     read_whole_file(std::string(kZoneFolder) + "zone.tab").bytes};
    return texts;
}

// What both tables say of a zone, by the lines whose third field names it:
// a look-up needs one zone's, not the tables whole.
ZoneTableEntry read_zone_table_entry(const std::string& zone) {
    ZoneTableEntry entry;
    const std::string key = "\t" + zone;
    for (const std::string& text : zone_table_texts()) {
        for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
            const std::size_t after = at + key.size();
            if (after < text.size() && text[after] != '\t' && text[after] != '\n') continue;  // a longer name
            const std::size_t newline = at == 0 ? std::string::npos : text.rfind('\n', at - 1);
            const std::size_t begin = newline == std::string::npos ? 0 : newline + 1;
            const std::string_view line =
                std::string_view(text).substr(begin, std::min(text.find('\n', at), text.size()) - begin);
            const std::size_t tab1 = line.find('\t'), tab2 = line.find('\t', tab1 + 1);
            if (line[0] == '#' || tab1 == std::string::npos || begin + tab2 != at) continue;
            for (std::size_t from = 0; from < tab1;) {
                const std::size_t comma = std::min(line.find(',', from), tab1);
                const std::string code(line.substr(from, comma - from));
                if (std::find(entry.countries.begin(), entry.countries.end(), code) == entry.countries.end())
                    entry.countries.push_back(code);
                from = comma + 1;
            }
            // "+4120+06918": the latitude's sign starts it, the longitude's
            // sign divides the two.
            const std::string_view place = line.substr(tab1 + 1, tab2 - tab1 - 1);
            const std::size_t split = place.find_first_of("+-", 1);
            if (entry.main_place || split == std::string_view::npos) continue;
            const auto latitude = zone_table_angle(place.substr(0, split), 2);
            const auto longitude = zone_table_angle(place.substr(split), 3);
            if (latitude && longitude) entry.main_place = TzMainPlace{*latitude, *longitude};
        }
    }
    return entry;
}

// What the tables say of a zone, by its own name, each zone read once.
const ZoneTableEntry& zone_table_entry(const std::string& zone) {
    static std::shared_mutex guard;
    static std::unordered_map<std::string, ZoneTableEntry> read;
    {
        std::shared_lock lock(guard);
        if (const auto found = read.find(zone); found != read.end()) return found->second;
    }
    ZoneTableEntry entry = read_zone_table_entry(zone);
    std::unique_lock lock(guard);
    return read.try_emplace(zone, std::move(entry)).first->second;
}

}  // namespace

std::vector<std::string> tz_database_countries(const std::string& zone) {
    return zone_table_entry(zone_named(zone)).countries;
}

std::optional<TzMainPlace> tz_database_main_place(const std::string& zone) {
    return zone_table_entry(zone_named(zone)).main_place;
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
