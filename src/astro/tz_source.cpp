#include "astro/tz_source.h"

#include <date/date.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <string_view>

#include "common/failure_log.h"

namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// What on a line could not be read; thrown by the readers of its fields.
struct Unreadable {
    std::string why;
};

// "«X»" for a reason.
std::string in_quotes(std::string_view text) { return "«" + std::string(text) + "»"; }

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The fields of a line as zic reads them: apart by white space; an unquoted
// "#" ends the line, inside a word too; double quotes keep white space and "#"
// within a field and are dropped. `odd_quotes` tells a line whose quotes do
// not pair, whose fields stop there.
struct Fields {
    std::vector<std::string> field;
    bool odd_quotes = false;
    std::size_t size() const { return field.size(); }
    const std::string& operator[](std::size_t k) const { return field[k]; }
};

Fields fields_of(std::string_view line) {
    Fields fields;
    std::size_t at = 0;
    for (;;) {
        while (at < line.size() && is_space(line[at])) ++at;
        if (at == line.size() || line[at] == '#') return fields;
        std::string field;
        while (at < line.size() && !is_space(line[at]) && line[at] != '#') {
            if (line[at] != '"') {
                field += line[at++];
                continue;
            }
            const std::size_t close = line.find('"', at + 1);
            if (close == std::string_view::npos) {
                fields.odd_quotes = true;
                return fields;
            }
            field.append(line.substr(at + 1, close - at - 1));
            at = close + 1;
        }
        fields.field.push_back(std::move(field));
    }
}

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Whether `word` starts `name` (names may be shortened, "Au" for "August"),
// letters of either case; `whole`: whether it is all of it.
bool starts(std::string_view word, std::string_view name, bool whole = false) {
    if (word.empty() || word.size() > name.size() || (whole && word.size() != name.size())) return false;
    for (std::size_t k = 0; k < word.size(); ++k)
        if (lower(word[k]) != name[k]) return false;
    return true;
}

// The index of the name `word` is, or else of the one name it starts, as zic
// looks names up; nothing where none or several do.
std::optional<unsigned> name_index(std::string_view word, const std::string_view* names, unsigned count) {
    for (unsigned k = 0; k < count; ++k)
        if (starts(word, names[k], true)) return k;
    std::optional<unsigned> found;
    for (unsigned k = 0; k < count; ++k) {
        if (!starts(word, names[k])) continue;
        if (found) return std::nullopt;
        found = k;
    }
    return found;
}

constexpr std::string_view kMonths[] = {"january", "february", "march", "april", "may", "june",
                                        "july", "august", "september", "october", "november", "december"};
constexpr std::string_view kWeekdays[] = {"sunday", "monday", "tuesday", "wednesday",
                                          "thursday", "friday", "saturday"};
constexpr std::string_view kLineKinds[] = {"rule", "zone", "link"};
enum LineKind : unsigned { kRule,
                           kZone,
                           kLink };

// "1991", "21", "+1" as a number; nothing for other text.
std::optional<int> whole_text(std::string_view text, bool sign = false) {
    bool negative = false;
    if (sign && !text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    } else if (!text.empty() && text[0] == '+') {
        text.remove_prefix(1);
    }
    if (text.empty() || text.size() > 6) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

// A time of zic's forms: "2", "-0:25:21", "12:44:35", "1:8:24", "24",
// "260:00", "00:19:32.13" (rounded to the second, a half to the even one), "-"
// (none); nothing for other text.
std::optional<seconds> time_text(std::string_view text) {
    if (text == "-") return seconds{0};
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) text.remove_prefix(1);
    // The fraction of the seconds, where there is one.
    std::string_view fraction;
    if (const std::size_t dot = text.find('.'); dot != std::string_view::npos) {
        fraction = text.substr(dot + 1);
        text = text.substr(0, dot);
        if (fraction.empty() || std::any_of(fraction.begin(), fraction.end(), [](char c) { return c < '0' || c > '9'; }))
            return std::nullopt;
    }
    long long parts[3] = {0, 0, 0};
    int count = 0;
    for (; count < 3; ++count) {
        const std::size_t colon = std::min(text.find(':'), text.size());
        const std::string_view part = text.substr(0, colon);
        if (part.empty() || (part[0] == '+' && (count > 0 || negative))) return std::nullopt;
        const auto n = whole_text(part);
        if (!n || (count > 0 && *n > 59)) return std::nullopt;
        parts[count] = *n;
        if (colon == text.size()) break;
        text.remove_prefix(colon + 1);
    }
    if (count == 3 || (!fraction.empty() && count != 2)) return std::nullopt;
    long long total = parts[0] * 3600 + parts[1] * 60 + parts[2];
    if (!fraction.empty()) {
        const char first = fraction[0];
        const bool beyond_half = std::any_of(fraction.begin() + 1, fraction.end(), [](char c) { return c != '0'; });
        if (first > '5' || (first == '5' && (beyond_half || total % 2 != 0))) ++total;
    }
    return seconds{negative ? -total : total};
}

// A saving of zic's SAVE field ("1", "1:00d", "0:30s", "-1"): the amount, and
// whether it is daylight saving time ("d"; without a letter, any amount but 0)
// rather than standard time ("s").
struct Saving {
    seconds amount{0};
    bool daylight = false;
};

std::optional<Saving> saving_text(std::string_view text) {
    std::optional<bool> daylight;
    if (text.size() > 1 && (text.back() == 's' || text.back() == 'd')) {
        daylight = text.back() == 'd';
        text.remove_suffix(1);
    }
    const auto amount = time_text(text);
    if (!amount) return std::nullopt;
    return Saving{*amount, daylight.value_or(*amount != seconds{0})};
}

// What a rule set's lines save: whether any saving is negative, and the
// amounts they mark as standard time and as daylight saving time.
struct RuleSavings {
    bool negative = false;
    std::vector<seconds> standard, daylight;
    std::string unreadable;  // why one of its lines could not be read
};

// The day of the forms zic takes ("21", "lastSu", "LASTSUNDAY", "Su>=8",
// "Sa<=25") in a month: the day it names, which may fall in the month before
// or after. A day its month lacks is refused, as zic refuses it.
date::local_days day_text(std::string_view text, date::year y, date::month m) {
    const unsigned month_days = static_cast<unsigned>((y / m / date::last).day());
    const auto weekday = [&](std::string_view name) {
        const auto k = name_index(name, kWeekdays, 7);
        if (!k) throw Unreadable{"день недели " + in_quotes(name) + " не читается"};
        return date::weekday{*k};
    };
    const auto number = [&](std::string_view digits) {
        const auto n = whole_text(digits);
        if (!n || *n < 1) throw Unreadable{"день " + in_quotes(text) + " не читается"};
        if (static_cast<unsigned>(*n) > month_days)
            throw Unreadable{"дня " + std::to_string(*n) + " нет в месяце " + std::to_string(unsigned{m}) + " года " +
                             std::to_string(int{y})};
        return static_cast<unsigned>(*n);
    };
    if (text.size() > 4 && starts(text.substr(0, 4), "last")) {
        std::string_view name = text.substr(4);
        if (name.size() > 1 && name[0] == '-') name.remove_prefix(1);
        return date::local_days{y / m / weekday(name)[date::last]};
    }
    for (const std::string_view op : {std::string_view(">="), std::string_view("<=")}) {
        const std::size_t at = text.find(op);
        if (at == std::string_view::npos) continue;
        const date::weekday wd = weekday(text.substr(0, at));
        const date::local_days base{y / m / date::day{number(text.substr(at + 2))}};
        const date::weekday at_base{base};
        return op == ">=" ? base + (wd - at_base) : base - (at_base - wd);
    }
    return date::local_days{y / m / date::day{number(text)}};
}

// The fields of a Zone line from `from` on: STDOFF RULES FORMAT [UNTIL], with
// UNTIL as YEAR [MONTH [DAY [TIME]]].
TzZoneLine zone_line(const Fields& f, std::size_t from,
                     const std::unordered_map<std::string, RuleSavings>& rules) {
    if (f.size() < from + 3 || f.size() > from + 7)
        throw Unreadable{"в строке пояса " + std::to_string(f.size()) + " полей"};
    TzZoneLine line;
    const auto standard = time_text(f[from]);
    if (!standard) throw Unreadable{"смещение " + in_quotes(f[from]) + " не читается"};
    line.standard = *standard;
    line.rules = f[from + 1];
    const char first = line.rules.empty() ? '\0' : line.rules[0];
    if (line.rules == "-") {
    } else if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
        // A saving of its own instead of a rule set's.
        const auto save = saving_text(line.rules);
        if (!save) throw Unreadable{"поправка " + in_quotes(line.rules) + " не читается"};
        line.negative_rule = save->amount < seconds{0};
        if (!save->daylight && save->amount != seconds{0}) line.standard_savings.push_back(save->amount);
    } else if (const auto rule = rules.find(line.rules); rule != rules.end()) {
        if (!rule->second.unreadable.empty())
            throw Unreadable{"правило " + in_quotes(line.rules) + " не читается (" + rule->second.unreadable + ")"};
        line.negative_rule = rule->second.negative;
        for (const seconds amount : rule->second.standard)
            if (std::find(rule->second.daylight.begin(), rule->second.daylight.end(), amount) ==
                rule->second.daylight.end())
                line.standard_savings.push_back(amount);
    }
    if (f.size() == from + 3) return line;
    const std::size_t u = from + 3;
    const auto year = whole_text(f[u], true);
    if (!year) throw Unreadable{"год " + in_quotes(f[u]) + " не читается"};
    const date::year y{*year};
    date::month m{1};
    if (f.size() > u + 1) {
        const auto k = name_index(f[u + 1], kMonths, 12);
        if (!k) throw Unreadable{"месяц " + in_quotes(f[u + 1]) + " не читается"};
        m = date::month{*k + 1};
    }
    const date::local_days day = f.size() > u + 2 ? day_text(f[u + 2], y, m) : date::local_days{y / m / 1};
    seconds time{0};
    if (f.size() > u + 3) {
        std::string_view t = f[u + 3];
        if (t.size() > 1 && std::string_view("wsugz").find(t.back()) != std::string_view::npos) {
            line.until_clock = t.back() == 'w' ? 'w' : t.back() == 's' ? 's'
                                                                       : 'u';
            t.remove_suffix(1);
        }
        const auto at = time_text(t);
        if (!at) throw Unreadable{"время " + in_quotes(f[u + 3]) + " не читается"};
        time = *at;
    }
    line.until = (date::local_seconds{day} + time).time_since_epoch();
    return line;
}

std::string at_line(std::size_t number, const std::string& why) { return "строка " + std::to_string(number) + ": " + why; }

// What a line looks like before it is read: a continuation line starts with
// its offset.
bool continuation_shape(const Fields& f) {
    if (f.size() == 0 || f[0].empty()) return false;
    const char c = f[0][0];
    return (c >= '0' && c <= '9') || c == '-' || c == '+';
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
    std::FILE* file = std::fopen(source.file.c_str(), "rb");
    if (!file) {
        source.failure = TzSourceFailure{source.file, errno, {}, {}};
        return source;
    }
    std::string text;
    char chunk[65536];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, got);
    const int read_error = std::ferror(file) ? errno : 0;
    std::fclose(file);
    if (read_error != 0) {
        source.failure = TzSourceFailure{source.file, read_error, {}, {}};
        return source;
    }
    // Each line in turn, with its number, its fields given to `take`.
    const auto each_line = [&text](const auto& take) {
        std::size_t number = 0;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = std::min(text.find('\n', at), text.size());
            ++number;
            const Fields fields = fields_of(std::string_view(text).substr(at, end - at));
            if (fields.size() > 0 || fields.odd_quotes) take(fields, number);
            at = end + 1;
        }
    };
    const auto kind_of = [](const Fields& f) -> std::optional<unsigned> {
        return f.size() > 0 ? name_index(f[0], kLineKinds, 3) : std::nullopt;
    };
    // The rules' savings first: a Zone line may come before its rule's lines.
    std::unordered_map<std::string, RuleSavings> rules;
    each_line([&](const Fields& f, std::size_t number) {
        if (kind_of(f) != kRule || f.size() < 2) return;
        RuleSavings& rule = rules[f[1]];
        const auto save = f.size() == 10 && !f.odd_quotes ? saving_text(f[8]) : std::nullopt;
        if (!save) {
            if (rule.unreadable.empty())
                rule.unreadable = at_line(number, f.odd_quotes     ? "непарные кавычки"
                                                  : f.size() != 10 ? "в строке правила " + std::to_string(f.size()) + " полей"
                                                                   : "поправка " + in_quotes(f[8]) + " не читается");
            return;
        }
        if (save->amount < seconds{0}) rule.negative = true;
        if (save->amount != seconds{0}) (save->daylight ? rule.daylight : rule.standard).push_back(save->amount);
    });
    // The zone being read: its name, its lines, whether a continuation line
    // must follow, and the first reason it cannot be read.
    std::string name;
    bool open = false, want_continuation = false;
    std::vector<TzZoneLine> lines;
    std::string refusal;
    const auto refuse = [&](std::size_t number, const std::string& why) {
        if (refusal.empty()) refusal = at_line(number, why);
    };
    const auto close_zone = [&] {
        if (!open) return;
        if (refusal.empty()) {
            source.refused.erase(name);
            source.zones[name] = std::move(lines);
        } else {
            source.zones.erase(name);
            source.refused[name] = refusal;
        }
        open = false;
        lines.clear();
        refusal.clear();
    };
    // Reads a Zone or continuation line's fields from `from` into the zone.
    const auto take_line = [&](const Fields& f, std::size_t from, std::size_t number) {
        if (f.odd_quotes) {
            refuse(number, "непарные кавычки");
            want_continuation = false;
            return;
        }
        try {
            TzZoneLine line = zone_line(f, from, rules);
            if (!lines.empty()) line.since = lines.back().until;
            want_continuation = line.until.has_value();
            lines.push_back(std::move(line));
        } catch (const Unreadable& e) {
            refuse(number, e.why);
            want_continuation = f.size() > from + 3;
        }
    };
    std::size_t last_number = 0;
    each_line([&](const Fields& f, std::size_t number) {
        last_number = number;
        if (want_continuation) {
            take_line(f, 0, number);
            return;
        }
        const auto kind = kind_of(f);
        if (kind == kZone && f.size() >= 2) {
            close_zone();
            name = f[1];
            open = true;
            take_line(f, 2, number);
        } else if (kind == kLink && f.size() >= 2) {
            close_zone();
            // A link line of another form: the name it would give is refused.
            if (f.size() == 3 && !f.odd_quotes)
                source.links[f[2]] = f[1];
            else if (f.size() > 2)
                source.refused[f[2]] = at_line(number, "строка связи не читается");
        } else if (open && !kind && (continuation_shape(f) || f.odd_quotes)) {
            // zic takes no line of a zone after one without an end.
            refuse(number, "строка продолжения после последней строки пояса");
        } else {
            close_zone();
        }
    });
    if (want_continuation) refuse(last_number + 1, "нет строки продолжения после строки с окончанием");
    close_zone();
    // A link to a link names the zone at the end of the chain.
    for (auto& [link, target] : source.links)
        for (std::size_t step = 0; step < source.links.size() && !source.zones.count(target); ++step) {
            const auto next = source.links.find(target);
            if (next == source.links.end()) break;
            target = next->second;
        }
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
