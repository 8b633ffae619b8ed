#include "astro/tz_source.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <functional>
#include <mutex>
#include <tuple>
#include <string_view>

#include "astro/tz_source_fields.h"
#include "common/failure_log.h"

namespace {

using std::chrono::seconds;
using tz_fields::Fields;
using tz_fields::in_quotes;
using tz_fields::Unreadable;

constexpr std::string_view kLineKindNames[] = {"rule", "zone", "link"};
constexpr tz_fields::Names kLineKinds(kLineKindNames);
enum LineKind : unsigned { kRule,
                           kZone,
                           kLink };

// The calendar the line ends are counted in reaches these years.
constexpr int kFirstYear = -32767, kLastYear = 32767;

// A reason about a line, after its number: "строка 12: в апреле нет 31-го
// числа"; one that says what the line itself is (`line_is`) goes on from
// its number: "строка 12 начинается с «Zoen», ...".
std::string at_line(std::size_t number, const std::string& why, bool line_is = false) {
    return "строка " + std::to_string(number) + (line_is ? " " : ": ") + why;
}

// "в строке пояса должно быть от 5 до 9 полей, а в ней 3".
std::string field_count(const char* line_kind, const char* wanted, std::size_t count) {
    return std::string("в строке ") + line_kind + " должно быть " + wanted + ", а в ней " + std::to_string(count);
}

// Whether a field starts as a time does: with a digit or a sign.
bool starts_like_a_time(std::string_view text) {
    return !text.empty() && ((text[0] >= '0' && text[0] <= '9') || text[0] == '-' || text[0] == '+');
}

// Whether a field may name a rule set: its first character is no digit, no
// sign and no blank.
bool may_name_a_rule(std::string_view text) {
    return !text.empty() && !starts_like_a_time(text) && std::string_view(" \t\n\r\f\v").find(text[0]) == std::string_view::npos;
}

// Why zic would make no file of that name ("T//A", "/T", "T/..", ""); empty
// where it would.
std::string bad_file_name(std::string_view name) {
    bool bad = name.empty() || name.front() == '/' || name.back() == '/';
    for (std::size_t at = 0; !bad && at <= name.size();) {
        const std::size_t slash = std::min(name.find('/', at), name.size());
        const std::string_view part = name.substr(at, slash - at);
        bad = part.empty() || part == "." || part == "..";
        at = slash + 1;
    }
    if (!bad) return {};
    return "имя " + in_quotes(name) + " не годится для файла";
}

bool is_leap(long long year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// One Rule line: the years it holds in (kMinYear and kMaxYear for the
// indefinite past and future), the moment of each year it takes effect, and
// its saving.
struct RuleLine {
    long long from, to;
    unsigned month;
    tz_fields::DayRule day;
    tz_fields::ClockTime at;
    seconds save;
    bool daylight;  // its saving is daylight saving time, not standard time
    std::size_t number;

    // The local time it takes effect in a year, in seconds from 1970.
    long long local(long long year) const {
        return (tz_fields::day_in(day, static_cast<int>(year), month) + at.time).time_since_epoch().count();
    }
};

// What a rule set's lines save, and what zic refuses in them.
struct RuleSet {
    bool negative = false;  // a negative saving anywhere
    // The amounts, 0 apart, that its lines mark as standard time ("s") and as
    // daylight saving time; each once.
    std::vector<seconds> standard, daylight;
    // Its first line that could not be read, and why; 0 for none.
    std::size_t unreadable_number = 0;
    std::string unreadable_why;
    bool named = false;  // whether a zone's line names it
    // Its lines on 29 February (or a weekday from it), which a common year
    // lacks: the years they hold in, and the line.
    struct LeapDay {
        long long from, to;
        std::size_t number;
    };
    std::vector<LeapDay> leap_days;
    std::vector<RuleLine> lines;       // in the order of the file
    std::vector<std::size_t> by_from;  // their indexes, by the year they begin
    // The years its lines name by number, and its largest saving either way.
    std::optional<long long> first_year, last_year;
    seconds largest_save{0};

    void take(const RuleLine& line, const tz_fields::Saving& save) {
        lines.push_back(line);
        for (const long long year : {line.from, line.to})
            if (year != tz_fields::kMinYear && year != tz_fields::kMaxYear) {
                first_year = std::min(first_year.value_or(year), year);
                last_year = std::max(last_year.value_or(year), year);
            }
        largest_save = std::max(largest_save, save.amount < seconds{0} ? -save.amount : save.amount);
        if (save.amount < seconds{0}) negative = true;
        if (save.amount == seconds{0}) return;
        std::vector<seconds>& kind = save.daylight ? daylight : standard;
        if (std::find(kind.begin(), kind.end(), save.amount) == kind.end()) kind.push_back(save.amount);
    }
};

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
using RuleSets = std::unordered_map<std::string, RuleSet, NameHash, std::equal_to<>>;

// STDOFF: up to the offsets a zone file can hold.
seconds standard_offset(std::string_view text) {
    const auto offset = tz_fields::hms(text);
    if (!offset) throw Unreadable{"смещение " + in_quotes(text) + " не читается"};
    if (offset->count() < INT_MIN || offset->count() > INT_MAX)
        throw Unreadable{"смещение " + in_quotes(text) + " вне пределов"};
    return *offset;
}

// Whether a FORMAT takes the rule's letters ("%s"). One zic refuses ("A%xT",
// two "%", a "%" with a "/") is refused.
bool takes_letters(std::string_view format) {
    const std::size_t percent = format.find('%');
    if (percent == std::string_view::npos) return false;
    const char kind = percent + 1 < format.size() ? format[percent + 1] : '\0';
    if ((kind != 's' && kind != 'z') || format.find('%', percent + 1) != std::string_view::npos ||
        format.find('/') != std::string_view::npos)
        throw Unreadable{"формат сокращения " + in_quotes(format) + " не читается"};
    return kind == 's';
}

// UNTIL from field `u` on: YEAR [MONTH [DAY [TIME]]], into the line.
void read_until(const Fields& f, std::size_t u, TzZoneLine& line) {
    const long long year = tz_fields::year(f[u]);
    if (year == tz_fields::kMinYear || year == tz_fields::kMaxYear)
        throw Unreadable{"год " + in_quotes(f[u]) + " в окончании строки не поддерживается"};
    const auto beyond = [] {
        return Unreadable{"год окончания строки должен быть от " + std::to_string(kFirstYear) + " до " +
                          std::to_string(kLastYear)};
    };
    if (year < kFirstYear || year > kLastYear) throw beyond();
    const unsigned month = f.size() > u + 1 ? tz_fields::month(f[u + 1]) : 1;
    const tz_fields::DayRule day = f.size() > u + 2 ? tz_fields::day_rule(f[u + 2], month, year) : tz_fields::DayRule{};
    tz_fields::ClockTime at;
    if (f.size() > u + 3) {
        const auto t = tz_fields::clock_time(f[u + 3]);
        if (!t) throw Unreadable{"время " + in_quotes(f[u + 3]) + " не читается"};
        at = *t;
    }
    const auto local = tz_fields::day_in(day, static_cast<int>(year), month) + at.time;
    const auto first = date::local_days{date::year{kFirstYear} / 1 / 1};
    const auto last = date::local_days{date::year{kLastYear} / 12 / 31};
    if (local < first || local > last) throw beyond();
    line.until = local.time_since_epoch();
    line.until_year = year;
    line.until_clock = at.clock;
}

// The years zic works out a zone's moments in, written with the 32-bit data
// of "-b fat": from `first` (1900 at the latest) to `last` (2038 at the
// earliest), a line with an end only to the year of its end; after
// `all_count`, only the moments before 2^31 seconds count.
struct ZicYears {
    long long first, all_count, last;
};

// How zic works out the moments a zone line's rule set takes effect, to find
// two at one instant.
class RuleYears {
public:
    RuleYears(const RuleSet& set, const TzZoneLine& line, const ZicYears& years)
        : set_(set),
          line_(line),
          first_year_(years.first),
          all_count_(years.all_count),
          last_year_(line.until ? line.until_year : years.last) {}

    // The first two lines zic finds taking effect at one instant, and the
    // year; none where it finds none. Only lines close together in a year
    // can be: no further apart than the standard offset and a saving. A
    // line's day moves by a week at most from year to year (its weekday, 29
    // February), so two lines a fortnight further apart in a year never are.
    std::optional<std::pair<std::pair<std::size_t, std::size_t>, long long>> same_instant() const {
        const long long window = (line_.standard < seconds{0} ? -line_.standard : line_.standard).count() +
                                 set_.largest_save.count();
        const long long never = window + 14 * 86400;
        const auto apart = [&](const RuleLine& a, const RuleLine& b, long long year) -> std::optional<long long> {
            const auto one = moment(a, year), other = moment(b, year);
            if (!one || !other) return std::nullopt;
            return std::max(*one - *other, *other - *one);
        };
        const auto& by_from = set_.by_from;
        for (auto one = by_from.begin(); one != by_from.end(); ++one) {
            const RuleLine& a = set_.lines[*one];
            for (auto next = one + 1; next != by_from.end() && set_.lines[*next].from <= a.to; ++next) {
                const RuleLine& b = set_.lines[*next];
                const long long from = std::max(b.from, first_year_), to = std::min({a.to, b.to, last_year_});
                if (from > to || apart(a, b, from).value_or(0) > never) continue;
                for (long long year = from; year <= to; ++year)
                    if (apart(a, b, year).value_or(never) <= window)
                        if (const auto pair = same_instant_in(year)) return std::make_pair(*pair, year);
            }
        }
        return std::nullopt;
    }

private:
    // The local time a line takes effect in a year, where zic works it out.
    std::optional<long long> moment(const RuleLine& rule, long long year) const {
        if (year < std::max(rule.from, first_year_) || year > std::min(rule.to, last_year_)) return std::nullopt;
        const long long local = rule.local(year);
        if (year > all_count_ && local >= (1LL << 31)) return std::nullopt;
        return local;
    }

    // The instant of a local time read on a clock ('w', 's' or 'u') under a
    // saving.
    long long instant(long long local, char clock, seconds save) const {
        return local - (clock == 'u' ? 0 : line_.standard.count()) - (clock == 'w' ? save.count() : 0);
    }

    // The saving in effect as a year begins: that of the last moment before
    // it; none before the first.
    seconds save_before(long long year) const {
        std::optional<long long> latest;
        seconds save{0};
        for (const RuleLine& rule : set_.lines)
            for (long long y = std::min(rule.to, year - 1); y >= std::max(rule.from, first_year_); --y)
                if (const auto at = moment(rule, y)) {
                    if (!latest || *at > *latest) {
                        latest = at;
                        save = rule.save;
                    }
                    break;
                }
        return save;
    }

    // zic's turns through a year's lines: it compares each with the earliest
    // found so far among the lines before it in the file, on the clock the
    // saving in effect gives, takes the earliest, and stops at one at or after
    // the line's end. The line numbers of the first two at one instant.
    std::optional<std::pair<std::size_t, std::size_t>> same_instant_in(long long year) const {
        std::vector<std::pair<const RuleLine*, long long>> left;
        for (const RuleLine& rule : set_.lines)
            if (const auto at = moment(rule, year)) left.emplace_back(&rule, *at);
        seconds save = save_before(year);
        while (!left.empty()) {
            std::size_t first = 0;
            long long earliest = instant(left[0].second, left[0].first->at.clock, save);
            for (std::size_t k = 1; k < left.size(); ++k) {
                const long long at = instant(left[k].second, left[k].first->at.clock, save);
                if (at == earliest) return std::make_pair(left[first].first->number, left[k].first->number);
                if (at < earliest) {
                    first = k;
                    earliest = at;
                }
            }
            if (line_.until && line_.until_year == year &&
                earliest >= instant(line_.until->count(), line_.until_clock, save))
                break;
            save = left[first].first->save;
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(first));
        }
        return std::nullopt;
    }

    const RuleSet& set_;
    const TzZoneLine& line_;
    long long first_year_, all_count_, last_year_;
};

// Whether zic writes the rule after a zone's last switch as a TZ string
// ("CET-1CEST,M3.5.0,M10.5.0/3"), by the zone's last line and its rule set
// (none for a line without one), as TzSource::closes_with_tz_string says. A
// zone without one has its moments worked out for 400 years more.
bool closes_with_tz_string(const TzZoneLine& line, const RuleSet* set) {
    constexpr long long kReach = 168 * 3600;
    const auto within = [](seconds t) { return t.count() > -kReach && t.count() < kReach; };
    if (!within(line.standard)) return false;
    if (!set) {
        const auto own = line.rules == "-" ? tz_fields::Saving{} : tz_fields::saving(line.rules);
        return !own || !own->daylight;
    }
    const RuleLine *standard = nullptr, *daylight = nullptr;
    for (const RuleLine& rule : set->lines) {
        if (rule.to != tz_fields::kMaxYear) continue;
        const RuleLine*& kind = rule.daylight ? daylight : standard;
        if (kind) return false;
        kind = &rule;
    }
    // The offset of daylight saving time, which the string states where the
    // saving is not an hour.
    const auto offset_within = [&](seconds save) { return save == std::chrono::hours{1} || within(line.standard + save); };
    // The time of day of a rule as the string states it: a weekday on or
    // after (before) a day counts from the first (last) such weekday of a
    // week, the days between added to the hours; a time of the rule's
    // standard time or universal time read on the clock.
    const auto time_within = [&](const RuleLine& rule, seconds save) {
        seconds tod = rule.at.time;
        using tz_fields::DayRule;
        if (rule.day.kind == DayRule::Date && rule.month == 2 && rule.day.day == 29) return false;
        if (rule.day.kind == DayRule::AtOrAfter) tod += date::days{(rule.day.day - 1) % 7};
        if (rule.day.kind == DayRule::AtOrBefore && !rule.day.is_last_of(rule.month))
            tod += date::days{rule.day.day % 7};
        if (rule.at.clock == 'u') tod += line.standard;
        if (rule.at.clock != 'w' && !rule.daylight) tod += save;
        return tod == std::chrono::hours{2} || within(tod);
    };
    if (!standard && !daylight) {
        // No rule runs on: the latest says whether daylight saving time holds for ever.
        const RuleLine* latest = nullptr;
        for (const RuleLine& rule : set->lines)
            if (!latest || std::tie(rule.to, rule.month, rule.day.day) > std::tie(latest->to, latest->month, latest->day.day))
                latest = &rule;
        if (!latest->daylight) return true;
        return offset_within(latest->save) && within(date::days{1} + latest->save);
    }
    if (!standard) return false;
    if (!daylight) return true;
    return offset_within(daylight->save) && time_within(*daylight, daylight->save) &&
           time_within(*standard, daylight->save);
}

}  // namespace

// What zic checks of a zone only as it writes the zone's file, left for the
// zone's first look-up (`TzSource::lines_of`): two rules of a line's set
// taking effect at one instant, in the years zic works the moments out in.
// Zones that no look-up names are never checked: a program that asks for
// one zone pays for that one.
struct TzZoneChecks {
    RuleSets rules;

    // Why the zone of that name, with those lines, is refused at its first
    // look-up; null where it is not.
    const std::string* refusal(const std::string& name, const std::vector<TzZoneLine>& lines) {
        const std::lock_guard<std::mutex> lock(guard_);
        auto [verdict, fresh] = verdicts_.try_emplace(name);
        if (fresh) verdict->second = check(lines);
        return verdict->second ? &*verdict->second : nullptr;
    }

    // Whether zic writes the rule after the last switch of a zone with those
    // lines as a TZ string.
    bool closes_with_tz_string(const std::vector<TzZoneLine>& lines) const {
        return ::closes_with_tz_string(lines.back(), set_of(lines.back()));
    }

private:
    const RuleSet* set_of(const TzZoneLine& line) const {
        const auto found = line.rules == "-" ? rules.end() : rules.find(line.rules);
        return found == rules.end() ? nullptr : &found->second;
    }

    std::optional<std::string> check(const std::vector<TzZoneLine>& lines) const {
        // The first and last years the zone names by number, as zic counts
        // them: 1970 among them, every end but the last line's, every year
        // of its rule sets.
        long long first = 1970, last = 1970;
        bool any_set = false;
        for (const TzZoneLine& line : lines) {
            if (line.until) first = std::min(first, line.until_year), last = std::max(last, line.until_year);
            const RuleSet* set = set_of(line);
            any_set = any_set || set;
            if (set && set->first_year) first = std::min(first, *set->first_year), last = std::max(last, *set->last_year);
        }
        if (!any_set) return std::nullopt;
        const RuleSet* last_set = set_of(lines.back());
        if (!closes_with_tz_string(lines)) {
            // 400 years and two more, enough for the calendar to repeat;
            // from 1900 alone for a zone of one line whose rules name no
            // year.
            constexpr long long kMore = 402;
            const bool for_ever = lines.size() == 1 && last_set && !last_set->first_year;
            first = for_ever ? 1900 : first - kMore;
            last = for_ever ? 1900 + kMore : last + kMore;
        }
        const ZicYears years{std::max(std::min(first, 1900LL), static_cast<long long>(kFirstYear)), last,
                             std::min(std::max(last, 2038LL), static_cast<long long>(kLastYear))};
        for (const TzZoneLine& line : lines) {
            const RuleSet* set = set_of(line);
            if (!set) continue;
            if (const auto same = RuleYears(*set, line, years).same_instant())
                return at_line(line.number, "у правила " + in_quotes(line.rules) + " два перехода в один момент в " +
                                                std::to_string(same->second) + " году (строки " +
                                                std::to_string(same->first.first) + " и " +
                                                std::to_string(same->first.second) + ")");
        }
        return std::nullopt;
    }

    std::mutex guard_;
    std::unordered_map<std::string, std::optional<std::string>> verdicts_;
};

namespace {

// Reads a source's lines, one reader for each kind of line, as zic does: the
// Rule lines first (`rule_line`), so that a Zone line may name a rule set
// whose lines come after it; then every other line in turn (`line`), each
// Zone line tied to its rules as it is read.
class SourceReader {
public:
    explicit SourceReader(TzSource& source) : source_(source) { source_.checks = std::make_shared<TzZoneChecks>(); }

    void rule_line(const Fields& f, std::size_t number);
    void rule_lines_read();
    // `room`: how many lines a Zone line may have with its continuations.
    void line(const Fields& f, std::optional<unsigned> kind, std::size_t number, std::size_t room);
    void rule_line_passed(std::size_t number);
    void finish(std::size_t line_count);

private:
    void zone_line(const Fields& f, std::size_t number, std::size_t room);
    void continuation_line(const Fields& f, std::size_t number);
    void link_line(const Fields& f, std::size_t number);
    bool zone_fields(const Fields& f, std::size_t from, std::size_t number);
    void take_rules(TzZoneLine& line, bool takes_letters);
    void refuse(std::size_t number, std::string why, bool line_is = false);
    void note(std::size_t number, const std::string& why, bool line_is = false);
    void close_zone();

    TzSource& source_;
    RuleSets rules_;
    // The zone being read: its lines where they are kept, and the first
    // reason it cannot be read ("строка N: ..."); null where none is read.
    std::vector<TzZoneLine>* lines_ = nullptr;
    const std::string* name_ = nullptr;
    std::string why_;
    bool want_continuation_ = false;
    std::vector<TzZoneLine> given_twice_;  // the lines of a zone given again, dropped
    // Each Zone line's name, as kept in `source_.zones`, and number.
    std::vector<std::pair<const std::string*, std::size_t>> zone_lines_;
    // The zones refused, and why: left out once every line is read.
    std::vector<std::pair<std::string, std::string>> refused_;
    // The first line outside the zones that could not be read: its number,
    // 0 for none.
    std::size_t note_number_ = 0;
};

// Rule NAME FROM TO - IN ON AT SAVE LETTER: its saving counts; the rest is
// read so that a line zic refuses refuses its set.
void SourceReader::rule_line(const Fields& f, std::size_t number) {
    if (f.size() < 2) return note(number, f.broken ? f.broken : field_count("правила", "10 полей", f.size()));
    const auto found = rules_.find(f[1]);
    RuleSet& set = found != rules_.end() ? found->second : rules_[std::string(f[1])];
    try {
        if (f.broken) throw Unreadable{f.broken};
        if (f.size() != 10) throw Unreadable{field_count("правила", "10 полей", f.size())};
        if (!may_name_a_rule(f[1])) throw Unreadable{"имя правила " + in_quotes(f[1]) + " не годится"};
        const long long from = tz_fields::year(f[2]), to = tz_fields::year(f[3], from);
        if (from > to) throw Unreadable{"год начала " + in_quotes(f[2]) + " позже года конца " + in_quotes(f[3])};
        if (!f[4].empty()) throw Unreadable{"тип года " + in_quotes(f[4]) + " не поддерживается"};
        const unsigned month = tz_fields::month(f[5]);
        const tz_fields::DayRule day = tz_fields::day_rule(f[6], month);
        const auto at = tz_fields::clock_time(f[7]);
        if (!at) throw Unreadable{"время " + in_quotes(f[7]) + " не читается"};
        const auto save = tz_fields::saving(f[8]);
        if (!save) throw Unreadable{"поправка " + in_quotes(f[8]) + " не читается"};
        set.take({from, to, month, day, *at, save->amount, save->daylight, number}, *save);
        if (day.needs_leap_day(month)) set.leap_days.push_back({from, to, number});
    } catch (const Unreadable& e) {
        if (set.unreadable_number == 0) {
            set.unreadable_number = number;
            set.unreadable_why = e.why;
        }
    }
}

// Each set's lines in the order they begin, for the pairs that share a year.
void SourceReader::rule_lines_read() {
    for (auto& [name, set] : rules_) {
        set.by_from.resize(set.lines.size());
        for (std::size_t k = 0; k < set.lines.size(); ++k) set.by_from[k] = k;
        std::stable_sort(set.by_from.begin(), set.by_from.end(),
                         [&set = set](std::size_t a, std::size_t b) { return set.lines[a].from < set.lines[b].from; });
    }
}

// Any line but a Rule line, of the kind its first field gives.
void SourceReader::line(const Fields& f, std::optional<unsigned> kind, std::size_t number, std::size_t room) {
    if (want_continuation_) {
        want_continuation_ = false;
        if (!kind) return continuation_line(f, number);
        // A line of a kind cannot continue a zone (its first word is no
        // offset): the zone lacks its continuation, and the line is read as
        // what it is.
        refuse(number, "нет строки продолжения после строки с окончанием");
    }
    if (!kind) {
        // zic takes no line of a zone after one without an end: a
        // continuation there is that zone's. Any other line of no kind
        // belongs to no zone.
        const bool like_continuation = f.size() > 0 && (f[0].empty() || starts_like_a_time(f[0]));
        if (lines_ && like_continuation) {
            if (f.broken) return refuse(number, f.broken);
            return refuse(number, "— продолжение, но у строки пояса перед ней нет окончания", true);
        }
        close_zone();
        if (f.broken) return note(number, f.broken);
        return note(number,
                    like_continuation ? "— продолжение, но перед ней нет строки пояса"
                                      : "начинается с " + in_quotes(f[0]) + ", а не с Rule, Zone или Link",
                    true);
    }
    close_zone();
    if (*kind == kZone) return zone_line(f, number, room);
    if (*kind == kLink) return link_line(f, number);
}

// A Rule line, read before: it ends the zone being read.
void SourceReader::rule_line_passed(std::size_t number) {
    if (want_continuation_) refuse(number, "нет строки продолжения после строки с окончанием");
    want_continuation_ = false;
    close_zone();
}

// Zone NAME STDOFF RULES FORMAT [UNTIL].
void SourceReader::zone_line(const Fields& f, std::size_t number, std::size_t room) {
    if (f.size() < 2) return note(number, f.broken ? f.broken : field_count("пояса", "от 5 до 9 полей", f.size()));
    const auto [kept, fresh] = source_.zones.try_emplace(std::string(f[1]));
    name_ = &kept->first;
    zone_lines_.emplace_back(name_, number);
    lines_ = fresh ? &kept->second : &given_twice_;
    lines_->reserve(room);
    if (!fresh) {
        given_twice_.clear();
        const auto first = std::find_if(zone_lines_.begin(), zone_lines_.end(),
                                        [&](const auto& zone) { return zone.first == name_; });
        refuse(number, "пояс уже описан в строке " + std::to_string(first->second));
    } else if (f.broken) {
        refuse(number, f.broken);
    } else if (std::string why = bad_file_name(f[1]); !why.empty()) {
        refuse(number, why);
    } else if (f.size() < 5 || f.size() > 9) {
        refuse(number, field_count("пояса", "от 5 до 9 полей", f.size()));
    } else {
        want_continuation_ = zone_fields(f, 2, number);
    }
}

// STDOFF RULES FORMAT [UNTIL], after a Zone line with an end.
void SourceReader::continuation_line(const Fields& f, std::size_t number) {
    if (f.broken)
        refuse(number, f.broken);
    else if (f.size() < 3 || f.size() > 7)
        refuse(number, field_count("продолжения", "от 3 до 7 полей", f.size()));
    else
        want_continuation_ = zone_fields(f, 0, number);
}

// Link TARGET NAME: a line of another form refuses the name it gives.
void SourceReader::link_line(const Fields& f, std::size_t number) {
    if (f.size() < 3) return note(number, f.broken ? f.broken : field_count("связи", "3 поля", f.size()));
    std::string why;
    if (f.broken)
        why = f.broken;
    else if (f.size() != 3)
        why = field_count("связи", "3 поля", f.size());
    else if (f[1].empty())
        why = "в строке связи не указан пояс";
    else
        why = bad_file_name(f[2]);
    if (why.empty())
        source_.links[std::string(f[2])] = f[1];
    else
        source_.refused[std::string(f[2])] = at_line(number, why);
}

// The fields of a Zone or continuation line from `from` on, into the zone
// being read; whether a continuation line must follow.
bool SourceReader::zone_fields(const Fields& f, std::size_t from, std::size_t number) {
    const bool has_until = f.size() > from + 3;
    try {
        TzZoneLine line;
        line.standard = standard_offset(f[from]);
        line.rules = f[from + 1].empty() ? "-" : std::string(f[from + 1]);
        const bool letters = takes_letters(f[from + 2]);
        if (has_until) read_until(f, from + 3, line);
        if (!lines_->empty()) {
            const auto& before = lines_->back().until;
            if (before && line.until && *line.until <= *before)
                throw Unreadable{"окончание строки не позже окончания предыдущей"};
            line.since = before;
        }
        take_rules(line, letters);
        line.number = number;
        lines_->push_back(std::move(line));
    } catch (const Unreadable& e) {
        refuse(number, e.why);
    }
    return has_until;
}

// A line's rules, as zic ties them once every line is read: the set of that
// name, or else a saving of the line's own. A set's line that cannot be read,
// or one that falls on 29 February of a common year while the line holds,
// refuse the line; two that take effect at one instant are looked for at the
// zone's first look-up (TzZoneChecks).
void SourceReader::take_rules(TzZoneLine& line, bool takes_letters) {
    const auto found = line.rules == "-" ? rules_.end() : rules_.find(line.rules);
    if (found != rules_.end()) {
        RuleSet& set = found->second;
        set.named = true;
        std::string unreadable = set.unreadable_number ? at_line(set.unreadable_number, set.unreadable_why) : "";
        for (const RuleSet::LeapDay& leap : set.leap_days) {
            // zic works out a rule's days for its years up to the line's end.
            const long long to = line.until ? std::min(leap.to, line.until_year) : leap.to;
            if (unreadable.empty() && (to > leap.from || (to == leap.from && !is_leap(to))))
                unreadable =
                    at_line(leap.number, tz_fields::no_such_day(29, 2, is_leap(leap.from) ? leap.from + 1 : leap.from));
        }
        if (!unreadable.empty())
            throw Unreadable{"правило " + in_quotes(line.rules) + " не читается (" + unreadable + ")"};
        // The savings counted as standard time: never also as daylight saving time.
        line.negative_rule = set.negative;
        for (const seconds amount : set.standard)
            if (std::find(set.daylight.begin(), set.daylight.end(), amount) == set.daylight.end())
                line.standard_savings.push_back(amount);
        return;
    }
    // A name no Rule line has is the first thing wrong with the line.
    const auto own = line.rules == "-" ? tz_fields::Saving{} : tz_fields::saving(line.rules);
    if (!own)
        throw Unreadable{may_name_a_rule(line.rules) ? "правила " + in_quotes(line.rules) + " нет"
                                                     : "поправка " + in_quotes(line.rules) + " не читается"};
    if (takes_letters) throw Unreadable{"в формате есть «%s», а правила у строки нет"};
    line.negative_rule = own->amount < seconds{0};
    if (!own->daylight && own->amount != seconds{0}) line.standard_savings.push_back(own->amount);
}

// The zone being read cannot be read: the first reason counts.
void SourceReader::refuse(std::size_t number, std::string why, bool line_is) {
    if (why_.empty()) why_ = at_line(number, why, line_is);
}

// A line outside the zones cannot be read: the first in the file counts.
void SourceReader::note(std::size_t number, const std::string& why, bool line_is) {
    if (note_number_ != 0 && note_number_ < number) return;
    note_number_ = number;
    source_.refused_outside_zones = at_line(number, why, line_is);
}

void SourceReader::close_zone() {
    if (lines_ && !why_.empty()) refused_.emplace_back(*name_, std::move(why_));
    lines_ = nullptr;
    why_.clear();
}

void SourceReader::finish(std::size_t line_count) {
    if (want_continuation_) refuse(line_count + 1, "нет строки продолжения после строки с окончанием");
    close_zone();
    // A Rule line that cannot be read refuses the zones that name its set;
    // where none does, it belongs to no zone.
    for (const auto& [name, set] : rules_)
        if (!set.named && set.unreadable_number != 0) note(set.unreadable_number, set.unreadable_why);
    for (auto& [zone, why] : refused_) {
        source_.zones.erase(zone);
        source_.refused.insert_or_assign(std::move(zone), std::move(why));
    }
    // A link to a link names the zone at the end of the chain; a name
    // refused ends it, though a link of that name be read (zic refuses the
    // file then), and so do its links.
    const auto ends_chain = [this](const std::string& name) {
        return source_.zones.count(name) || source_.refused.count(name);
    };
    for (auto& [link, target] : source_.links)
        for (std::size_t step = 0; step < source_.links.size() && !ends_chain(target); ++step) {
            const auto next = source_.links.find(target);
            if (next == source_.links.end()) break;
            target = next->second;
        }
    source_.checks->rules = std::move(rules_);
}

// The kind of a line, by its first field: Rule, Zone or Link; nothing for a
// continuation line, one of no kind, or a blank one.
std::optional<unsigned> line_kind(std::string_view line, Fields& quoted) {
    if (const auto first = tz_fields::plain_first_field(line)) return kLineKinds(*first);
    quoted.split(line, false);
    return quoted.size() > 0 ? kLineKinds(quoted[0]) : std::nullopt;
}

// The bytes of a file; the error number where it could not be read, else 0.
// A file that tells its size is read into memory asked for once.
int read_whole(const std::string& path, std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return errno;
    std::error_code unknown;
    const auto size = std::filesystem::file_size(path, unknown);
    text.resize(unknown ? 65536 : size + 1);  // a byte more, to meet the end
    std::size_t got = 0;
    for (std::size_t n; (n = std::fread(text.data() + got, 1, text.size() - got, file)) > 0;)
        if ((got += n) == text.size()) text.resize(2 * got);
    text.resize(got);
    const int error = std::ferror(file) ? errno : 0;
    std::fclose(file);
    return error;
}

}  // namespace

std::string TzSource::zone_named(const std::string& name) const {
    if (zones.count(name) || refused.count(name)) return name;
    const auto link = links.find(name);
    return link == links.end() ? name : link->second;
}

// Why the zone named, as `zone_named` names it, was refused, as it was read or
// at its first look-up; null where it was not, or is not described.
const std::string* TzSource::refusal_of_zone(const std::string& zone) const {
    if (const auto found = refused.find(zone); found != refused.end()) return &found->second;
    const auto found = zones.find(zone);
    return found == zones.end() || !checks ? nullptr : checks->refusal(found->first, found->second);
}

const std::vector<TzZoneLine>* TzSource::lines_of(const std::string& name) const {
    const std::string zone = zone_named(name);
    const auto found = zones.find(zone);
    return found == zones.end() || refusal_of_zone(zone) ? nullptr : &found->second;
}

const std::string* TzSource::refusal_of(const std::string& name) const { return refusal_of_zone(zone_named(name)); }

std::optional<TzSourceFailure> TzSource::failure_of(const std::string& name) const {
    if (failure) return failure;
    const std::string zone = zone_named(name);
    if (const std::string* why = refusal_of_zone(zone)) return TzSourceFailure{file, 0, name, *why};
    if (zones.count(zone)) return std::nullopt;
    return TzSourceFailure{file, 0, name, refused_outside_zones.empty() ? "в файле нет описания этой зоны" : refused_outside_zones};
}

std::optional<bool> TzSource::closes_with_tz_string(const std::string& name) const {
    const auto found = zones.find(zone_named(name));
    if (found == zones.end() || !checks) return std::nullopt;
    return checks->closes_with_tz_string(found->second);
}

TzSource read_tz_source(const std::filesystem::path& file_path) {
    TzSource source;
    source.file = file_path.string();
    std::string text;
    if (const int error = read_whole(source.file, text); error != 0) {
        source.failure = TzSourceFailure{source.file, error, {}, {}};
        return source;
    }
    SourceReader reader(source);
    Fields fields;
    // Every line in turn: the Rule lines are read first, and every line's
    // place and kind kept for the second turn, with whether the file ends
    // without a line feed after it.
    struct Line {
        std::string_view text;
        std::optional<unsigned> kind;
        bool ends_file;
    };
    std::vector<Line> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const Line& line = lines.emplace_back(
            Line{std::string_view(text).substr(at, end - at), std::nullopt, end == text.size()});
        lines.back().kind = line_kind(line.text, fields);
        at = end + 1;
        if (line.kind != kRule) continue;
        fields.split(line.text, line.ends_file);
        reader.rule_line(fields, lines.size());
    }
    reader.rule_lines_read();
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::size_t number = k + 1;
        if (lines[k].kind == kRule) {
            reader.rule_line_passed(number);
            continue;
        }
        fields.split(lines[k].text, lines[k].ends_file);
        if (fields.size() == 0 && !fields.broken) continue;
        // A Zone line's continuations are among the lines of no kind after it.
        std::size_t room = 1;
        if (lines[k].kind == kZone)
            while (k + room < lines.size() && !lines[k + room].kind) ++room;
        reader.line(fields, lines[k].kind, number, room);
    }
    reader.finish(lines.size());
    if (source.zones.empty() && source.refused.empty()) source.failure = TzSourceFailure{source.file, 0, {}, {}};
    return source;
}

namespace {

std::string in_source_file(const std::string& file) { return "файле базы часовых поясов «" + file + "»"; }

}  // namespace

void log_refused_zones(const TzSource& source) {
    std::vector<std::pair<std::string, std::string>> refused(source.refused.begin(), source.refused.end());
    std::sort(refused.begin(), refused.end());
    for (const auto& [zone, why] : refused) log_unread_zone(source.file, zone, why);
    if (!source.refused_outside_zones.empty())
        failure_log::write("В " + in_source_file(source.file) +
                               " не удалось прочитать строку, не относящуюся ни к одной зоне.",
                           source.refused_outside_zones);
}

void log_unread_zone(const std::string& file, const std::string& zone, const std::string& why) {
    failure_log::write("Не удалось прочитать сведения о зоне «" + zone + "» в " + in_source_file(file) + ".", why);
}

std::chrono::seconds tz_source_local(int year, unsigned month, unsigned day) {
    return date::local_days{date::year{year} / date::month{month} / date::day{day}}.time_since_epoch();
}
