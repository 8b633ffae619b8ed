#include "astro/tz_source.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <functional>
#include <string_view>

#include "astro/tz_source_fields.h"
#include "common/failure_log.h"

namespace {

using std::chrono::seconds;
using tz_fields::Fields;
using tz_fields::in_quotes;
using tz_fields::Unreadable;

constexpr std::string_view kLineKinds[] = {"rule", "zone", "link"};
enum LineKind : unsigned { kRule,
                           kZone,
                           kLink };

// The calendar the line ends are counted in reaches these years.
constexpr int kFirstYear = -32767, kLastYear = 32767;

std::string at_line(std::size_t number, const std::string& why) { return "строка " + std::to_string(number) + ": " + why; }

// "в строке пояса должно быть от 5 до 9 полей, а их 3".
std::string field_count(const char* line_kind, const char* wanted, std::size_t count) {
    return std::string("в строке ") + line_kind + " должно быть " + wanted + ", а их " + std::to_string(count);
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
    return bad ? "имя " + in_quotes(name) + " не годится для файла" : "";
}

bool is_leap(long long year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// What a rule set's lines save, and what zic refuses in them.
struct RuleSet {
    bool negative = false;  // a negative saving anywhere
    // The amounts, 0 apart, that its lines mark as standard time ("s") and as
    // daylight saving time; each once.
    std::vector<seconds> standard, daylight;
    std::string unreadable;  // "строка N: ..." of its first line that could not be read
    // Its lines on 29 February (or a weekday from it), which a common year
    // lacks: the years they hold in, and the line.
    struct LeapDay {
        long long from, to;
        std::size_t number;
    };
    std::vector<LeapDay> leap_days;

    void take(const tz_fields::Saving& save) {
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

// A zone as read, before its lines' rules are known: a Rule line may come
// after the Zone lines that name its set.
struct ZoneDraft {
    std::string name;
    std::size_t number = 0;  // of its Zone line
    std::vector<TzZoneLine> lines;
    // Of each line: where it stands, the year it ends in, and whether its
    // FORMAT takes the rule's letters ("%s").
    struct Note {
        std::size_t number;
        std::optional<long long> until_year;
        bool takes_letters;
    };
    std::vector<Note> notes;
    // The first line that could not be read, and why; 0 where none.
    std::size_t refused_at = 0;
    std::string why;

    void refuse(std::size_t at, std::string reason) {
        if (refused_at != 0 && refused_at <= at) return;
        refused_at = at;
        why = std::move(reason);
    }
};

// STDOFF: up to the offsets a zone file can hold.
seconds standard_offset(std::string_view text) {
    const auto offset = tz_fields::hms(text);
    if (!offset) throw Unreadable{"смещение " + in_quotes(text) + " не читается"};
    if (offset->count() < INT_MIN || offset->count() > INT_MAX)
        throw Unreadable{"смещение " + in_quotes(text) + " вне пределов"};
    return *offset;
}

// Whether a FORMAT takes the rule's letters ("%s"); its "%z" and "A/B" forms
// are read as zic reads them.
bool takes_letters(std::string_view format) {
    const std::size_t percent = format.find('%');
    if (percent == std::string_view::npos) return false;
    const char kind = percent + 1 < format.size() ? format[percent + 1] : '\0';
    if ((kind != 's' && kind != 'z') || format.find('%', percent + 1) != std::string_view::npos ||
        format.find('/') != std::string_view::npos)
        throw Unreadable{"формат сокращения " + in_quotes(format) + " не читается"};
    return kind == 's';
}

// UNTIL from field `u` on: YEAR [MONTH [DAY [TIME]]], into the line; its year.
long long read_until(const Fields& f, std::size_t u, TzZoneLine& line) {
    const long long year = tz_fields::year(f[u]);
    if (year == tz_fields::kMinYear || year == tz_fields::kMaxYear)
        throw Unreadable{"год " + in_quotes(f[u]) + " в окончании строки не поддерживается"};
    const auto beyond = [] {
        return Unreadable{"окончание строки вне пределов от " + std::to_string(kFirstYear) + " до " +
                          std::to_string(kLastYear) + " года"};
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
    line.until_clock = at.clock;
    return year;
}

// Reads a source's lines in turn, one reader for each kind of line, as zic
// does, into a source; `finish` ties the zones to their rules once every line
// is read.
class SourceReader {
public:
    explicit SourceReader(TzSource& source) : source_(source) {}

    void line(const Fields& f, std::size_t number);
    void finish(std::size_t line_count);

private:
    void rule_line(const Fields& f, std::size_t number);
    void zone_line(const Fields& f, std::size_t number);
    void continuation_line(const Fields& f, std::size_t number);
    void link_line(const Fields& f, std::size_t number);
    bool zone_fields(const Fields& f, std::size_t from, std::size_t number);
    void take_rules(ZoneDraft& zone) const;
    static void take_rule_set(TzZoneLine& line, const RuleSet& set, const ZoneDraft::Note& note);
    RuleSet& rule_set(std::string_view name);

    TzSource& source_;
    RuleSets rules_;
    std::vector<ZoneDraft> zones_;  // the last: the zone being read
    bool zone_open_ = false;        // the last zone's lines may go on
    bool want_continuation_ = false;
};

void SourceReader::line(const Fields& f, std::size_t number) {
    const auto kind = f.size() > 0 ? tz_fields::lookup(f[0], kLineKinds) : std::nullopt;
    if (want_continuation_) {
        want_continuation_ = false;
        if (!kind) return continuation_line(f, number);
        // A line of a kind cannot continue a zone (its first word is no
        // offset): the zone lacks its continuation, and the line is read as
        // what it is.
        zones_.back().refuse(number, "нет строки продолжения после строки с окончанием");
    }
    if (!kind) {
        // zic takes no line of a zone after one without an end.
        const bool like_continuation = f.size() > 0 && (f[0].empty() || starts_like_a_time(f[0]));
        if (zone_open_ && (f.broken || like_continuation))
            zones_.back().refuse(number, f.broken ? f.broken : "продолжение после строки пояса без окончания");
        else
            zone_open_ = false;
        return;
    }
    zone_open_ = false;
    switch (*kind) {
        case kRule:
            return rule_line(f, number);
        case kZone:
            return zone_line(f, number);
        default:
            return link_line(f, number);
    }
}

// Rule NAME FROM TO - IN ON AT SAVE LETTER: its saving counts; the rest is
// read so that a line zic refuses refuses its set.
void SourceReader::rule_line(const Fields& f, std::size_t number) {
    if (f.size() < 2) return;  // it names no set
    RuleSet& set = rule_set(f[1]);
    try {
        if (f.broken) throw Unreadable{f.broken};
        if (f.size() != 10) throw Unreadable{field_count("правила", "10 полей", f.size())};
        if (!may_name_a_rule(f[1])) throw Unreadable{"имя правила " + in_quotes(f[1]) + " не годится"};
        const long long from = tz_fields::year(f[2]), to = tz_fields::year(f[3], from);
        if (from > to) throw Unreadable{"год начала " + in_quotes(f[2]) + " позже года конца " + in_quotes(f[3])};
        if (!f[4].empty()) throw Unreadable{"тип года " + in_quotes(f[4]) + " не поддерживается"};
        const unsigned month = tz_fields::month(f[5]);
        const tz_fields::DayRule day = tz_fields::day_rule(f[6], month);
        if (!tz_fields::clock_time(f[7])) throw Unreadable{"время " + in_quotes(f[7]) + " не читается"};
        const auto save = tz_fields::saving(f[8]);
        if (!save) throw Unreadable{"поправка " + in_quotes(f[8]) + " не читается"};
        set.take(*save);
        if (day.needs_leap_day(month)) set.leap_days.push_back({from, to, number});
    } catch (const Unreadable& e) {
        if (set.unreadable.empty()) set.unreadable = at_line(number, e.why);
    }
}

// Zone NAME STDOFF RULES FORMAT [UNTIL].
void SourceReader::zone_line(const Fields& f, std::size_t number) {
    if (f.size() < 2) return;  // it names no zone
    ZoneDraft& zone = zones_.emplace_back();
    zone.name = f[1];
    zone.lines.reserve(8);  // most zones have fewer lines
    zone.notes.reserve(8);
    zone.number = number;
    zone_open_ = true;
    if (f.broken)
        zone.refuse(number, f.broken);
    else if (std::string why = bad_file_name(f[1]); !why.empty())
        zone.refuse(number, why);
    else if (f.size() < 5 || f.size() > 9)
        zone.refuse(number, field_count("пояса", "от 5 до 9 полей", f.size()));
    else
        want_continuation_ = zone_fields(f, 2, number);
}

// STDOFF RULES FORMAT [UNTIL], after a Zone line with an end.
void SourceReader::continuation_line(const Fields& f, std::size_t number) {
    if (f.broken)
        zones_.back().refuse(number, f.broken);
    else if (f.size() < 3 || f.size() > 7)
        zones_.back().refuse(number, field_count("продолжения", "от 3 до 7 полей", f.size()));
    else
        want_continuation_ = zone_fields(f, 0, number);
}

// Link TARGET NAME: a line of another form refuses the name it gives.
void SourceReader::link_line(const Fields& f, std::size_t number) {
    if (f.size() < 3) return;  // it gives no name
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
    ZoneDraft& zone = zones_.back();
    const bool has_until = f.size() > from + 3;
    try {
        TzZoneLine line;
        line.standard = standard_offset(f[from]);
        line.rules = f[from + 1].empty() ? "-" : std::string(f[from + 1]);
        ZoneDraft::Note note{number, std::nullopt, takes_letters(f[from + 2])};
        if (has_until) note.until_year = read_until(f, from + 3, line);
        if (!zone.lines.empty()) {
            const auto& before = zone.lines.back().until;
            if (before && line.until && *line.until <= *before)
                throw Unreadable{"окончание строки не позже окончания предыдущей"};
            line.since = before;
        }
        zone.lines.push_back(std::move(line));
        zone.notes.push_back(note);
    } catch (const Unreadable& e) {
        zone.refuse(number, e.why);
    }
    return has_until;
}

RuleSet& SourceReader::rule_set(std::string_view name) {
    const auto found = rules_.find(name);
    return found != rules_.end() ? found->second : rules_[std::string(name)];
}

// The rules of each of a zone's lines, as zic ties them once every line is
// read: the set of that name, or else a saving of the line's own.
void SourceReader::take_rules(ZoneDraft& zone) const {
    for (std::size_t k = 0; k < zone.lines.size(); ++k) {
        TzZoneLine& line = zone.lines[k];
        const ZoneDraft::Note& note = zone.notes[k];
        try {
            if (const auto set = rules_.find(line.rules); set != rules_.end()) {
                take_rule_set(line, set->second, note);
                continue;
            }
            if (note.takes_letters) throw Unreadable{"в формате есть «%s», а правила у строки нет"};
            if (line.rules == "-") continue;
            const auto own = tz_fields::saving(line.rules);
            if (!own)
                throw Unreadable{may_name_a_rule(line.rules) ? "правила " + in_quotes(line.rules) + " нет"
                                                             : "поправка " + in_quotes(line.rules) + " не читается"};
            line.negative_rule = own->amount < seconds{0};
            if (!own->daylight && own->amount != seconds{0}) line.standard_savings.push_back(own->amount);
        } catch (const Unreadable& e) {
            zone.refuse(note.number, e.why);
            return;
        }
    }
}

// A line's named rule set: whether it saves less than nothing anywhere, and
// the savings it counts as standard time (never also as daylight saving
// time). A set with a line that cannot be read, or that falls on 29 February
// of a common year while the line holds, refuses the line.
void SourceReader::take_rule_set(TzZoneLine& line, const RuleSet& set, const ZoneDraft::Note& note) {
    std::string unreadable = set.unreadable;
    for (const RuleSet::LeapDay& leap : set.leap_days) {
        // zic works out a rule's days for its years up to the line's end.
        const long long to = note.until_year ? std::min(leap.to, *note.until_year) : leap.to;
        if (unreadable.empty() && (to > leap.from || (to == leap.from && !is_leap(to))))
            unreadable = at_line(leap.number, tz_fields::no_such_day(29, 2, is_leap(leap.from) ? leap.from + 1 : leap.from));
    }
    if (!unreadable.empty())
        throw Unreadable{"правило " + in_quotes(line.rules) + " не читается (" + unreadable + ")"};
    line.negative_rule = set.negative;
    for (const seconds amount : set.standard)
        if (std::find(set.daylight.begin(), set.daylight.end(), amount) == set.daylight.end())
            line.standard_savings.push_back(amount);
}

void SourceReader::finish(std::size_t line_count) {
    if (want_continuation_) zones_.back().refuse(line_count + 1, "нет строки продолжения после строки с окончанием");
    {
        // The Zone line of each name, to tell one given twice.
        std::unordered_map<std::string_view, std::size_t> first;
        first.reserve(zones_.size());
        for (ZoneDraft& zone : zones_) {
            const auto [seen, fresh] = first.emplace(zone.name, zone.number);
            if (!fresh) zone.refuse(zone.number, "пояс уже описан в строке " + std::to_string(seen->second));
        }
    }
    source_.zones.reserve(zones_.size());
    for (ZoneDraft& zone : zones_) {
        take_rules(zone);
        if (zone.refused_at == 0) {
            source_.zones.insert_or_assign(std::move(zone.name), std::move(zone.lines));
        } else {
            source_.zones.erase(zone.name);
            source_.refused.insert_or_assign(std::move(zone.name), at_line(zone.refused_at, zone.why));
        }
    }
    // A link to a link names the zone at the end of the chain.
    for (auto& [link, target] : source_.links)
        for (std::size_t step = 0; step < source_.links.size() && !source_.zones.count(target); ++step) {
            const auto next = source_.links.find(target);
            if (next == source_.links.end()) break;
            target = next->second;
        }
}

// The bytes of a file; the error number where it could not be read, else 0.
int read_whole(const std::string& path, std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return errno;
    char chunk[65536];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, got);
    const int error = std::ferror(file) ? errno : 0;
    std::fclose(file);
    return error;
}

}  // namespace

const std::vector<TzZoneLine>* TzSource::lines_of(const std::string& zone) const {
    auto found = zones.find(zone);
    if (found == zones.end())
        if (const auto link = links.find(zone); link != links.end()) found = zones.find(link->second);
    return found == zones.end() ? nullptr : &found->second;
}

const std::string* TzSource::refusal_of(const std::string& zone) const {
    if (zones.count(zone)) return nullptr;
    auto found = refused.find(zone);
    if (found == refused.end())
        if (const auto link = links.find(zone); link != links.end()) found = refused.find(link->second);
    return found == refused.end() ? nullptr : &found->second;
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
    std::size_t number = 0;
    for (std::size_t at = 0; at < text.size(); ++number) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        fields.split(std::string_view(text).substr(at, end - at), end == text.size());
        if (fields.size() > 0 || fields.broken) reader.line(fields, number + 1);
        at = end + 1;
    }
    reader.finish(number);
    if (source.zones.empty() && source.refused.empty()) source.failure = TzSourceFailure{source.file, 0, {}, {}};
    return source;
}

void log_refused_zones(const TzSource& source) {
    std::vector<std::pair<std::string, std::string>> refused(source.refused.begin(), source.refused.end());
    std::sort(refused.begin(), refused.end());
    for (const auto& [zone, why] : refused)
        failure_log::write("Не удалось прочитать пояс «" + zone + "» в файле базы часовых поясов «" + source.file + "».",
                           why);
}

std::chrono::seconds tz_source_local(int year, unsigned month, unsigned day) {
    return date::local_days{date::year{year} / date::month{month} / date::day{day}}.time_since_epoch();
}
