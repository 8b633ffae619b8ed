#include "astro/tz_source.h"

#include <date/date.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <string_view>
#include <unordered_set>

namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// The words of a line, up to a comment. No line of the source has more than
// ten; one of more than twelve keeps none (and is refused where it matters).
struct Words {
    std::array<std::string_view, 12> word;
    std::size_t count = 0;
    std::size_t size() const { return count; }
    std::string_view operator[](std::size_t k) const { return word[k]; }
};

Words words_of(std::string_view line) {
    Words words;
    std::size_t at = 0;
    for (;;) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
        if (at == line.size() || line[at] == '#') return words;
        if (words.count == words.word.size()) return Words{};
        const std::size_t from = at;
        while (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '\r') ++at;
        words.word[words.count++] = line.substr(from, at - from);
    }
}

// Whether `word` starts `name` (the source's words may be shortened, "Au" for
// "August"), letters of either case.
bool starts(std::string_view word, std::string_view name) {
    if (word.empty() || word.size() > name.size()) return false;
    for (std::size_t k = 0; k < word.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(word[k])) != name[k]) return false;
    return true;
}

// The index of the one name that `word` starts; nothing where none or several do.
std::optional<unsigned> name_index(std::string_view word, const std::string_view* names, unsigned count) {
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

// "1991", "21" as a number; nothing for other text.
std::optional<int> whole_text(std::string_view text) {
    if (text.empty() || text.size() > 5) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// "2", "-0:25:21", "12:44:35", "1:8:24", "24", "-" (none) as seconds; nothing
// for other text.
std::optional<seconds> offset_text(std::string_view text) {
    if (text == "-") return seconds{0};
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) text.remove_prefix(1);
    int parts[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        const std::size_t colon = std::min(text.find(':'), text.size());
        const auto n = whole_text(text.substr(0, colon));
        if (!n || (k > 0 && *n > 59)) return std::nullopt;
        parts[k] = *n;
        if (colon == text.size()) {
            const seconds t = hours{parts[0]} + minutes{parts[1]} + seconds{parts[2]};
            return negative ? -t : t;
        }
        text.remove_prefix(colon + 1);
    }
    return std::nullopt;
}

// A day of the source's forms ("21", "lastSu", "Su>=8", "Sa<=25") in a month:
// the day it names, which may fall in the month before or after.
std::optional<date::local_days> day_text(std::string_view text, date::year y, date::month m) {
    const auto weekday = [](std::string_view name) -> std::optional<date::weekday> {
        const auto k = name_index(name, kWeekdays, 7);
        if (!k) return std::nullopt;
        return date::weekday{*k};
    };
    if (text.size() > 4 && text.substr(0, 4) == "last") {
        const auto wd = weekday(text.substr(4));
        if (!wd) return std::nullopt;
        return date::local_days{y / m / (*wd)[date::last]};
    }
    for (const std::string_view op : {std::string_view(">="), std::string_view("<=")}) {
        const std::size_t at = text.find(op);
        if (at == std::string_view::npos) continue;
        const auto wd = weekday(text.substr(0, at));
        const auto n = whole_text(text.substr(at + 2));
        if (!wd || !n || *n < 1 || *n > 31) return std::nullopt;
        const date::local_days base = date::local_days{y / m / 1} + date::days{*n - 1};
        const date::weekday at_base{base};
        return op == ">=" ? base + (*wd - at_base) : base - (at_base - *wd);
    }
    const auto n = whole_text(text);
    if (!n || *n < 1 || *n > 31) return std::nullopt;
    return date::local_days{y / m / 1} + date::days{*n - 1};
}

// The fields of a Zone line after the name: STDOFF RULES FORMAT [UNTIL].
std::optional<TzZoneLine> zone_line(const Words& w, std::size_t from,
                                    const std::unordered_set<std::string_view>& negative_rules) {
    if (w.size() < from + 3) return std::nullopt;
    TzZoneLine line;
    const auto standard = offset_text(w[from]);
    if (!standard) return std::nullopt;
    line.standard = *standard;
    line.negative_rule = negative_rules.count(w[from + 1]) > 0;
    if (w.size() == from + 3) return line;
    // UNTIL: YEAR [MONTH [DAY [TIME]]].
    const std::size_t u = from + 3;
    const auto year = whole_text(w[u]);
    if (!year) return std::nullopt;
    const date::year y{*year};
    date::month m{1};
    if (w.size() > u + 1) {
        const auto k = name_index(w[u + 1], kMonths, 12);
        if (!k) return std::nullopt;
        m = date::month{*k + 1};
    }
    date::local_days day{y / m / 1};
    if (w.size() > u + 2) {
        const auto d = day_text(w[u + 2], y, m);
        if (!d) return std::nullopt;
        day = *d;
    }
    seconds time{0};
    if (w.size() > u + 3) {
        std::string_view t = w[u + 3];
        if (!t.empty() && std::string_view("wsugz").find(t.back()) != std::string_view::npos) {
            line.until_clock = t.back() == 'w' ? 'w' : t.back() == 's' ? 's'
                                                                       : 'u';
            t.remove_suffix(1);
        }
        const auto at = offset_text(t);
        if (!at) return std::nullopt;
        time = *at;
    }
    if (w.size() > u + 4) return std::nullopt;
    line.until = (date::local_seconds{day} + time).time_since_epoch();
    return line;
}

}  // namespace

const std::vector<TzZoneLine>* TzSource::lines_of(const std::string& zone) const {
    auto found = zones.find(zone);
    if (found == zones.end())
        if (const auto link = links.find(zone); link != links.end()) found = zones.find(link->second);
    return found == zones.end() ? nullptr : &found->second;
}

TzSource read_tz_source(const std::filesystem::path& file_path) {
    TzSource source;
    const std::string path = file_path.string();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        source.failure = TzSourceFailure{path, errno};
        return source;
    }
    std::string text;
    char chunk[65536];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, got);
    const int read_error = std::ferror(file) ? errno : 0;
    std::fclose(file);
    if (read_error != 0) {
        source.failure = TzSourceFailure{path, read_error};
        return source;
    }
    // Each line in turn, its words given to `take`.
    const auto each_line = [&text](const auto& take) {
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = std::min(text.find('\n', at), text.size());
            const Words words = words_of(std::string_view(text).substr(at, end - at));
            if (words.size() > 0) take(words);
            at = end + 1;
        }
    };
    // The rules with a negative saving, by name, first: a Zone line may come
    // before its rule's lines.
    std::unordered_set<std::string_view> negative_rules;
    each_line([&](const Words& w) {
        if (w.size() < 10 || !starts(w[0], "rule")) return;
        const auto save = offset_text(w[8]);
        if (save && *save < seconds{0}) negative_rules.insert(w[1]);
    });
    std::vector<TzZoneLine>* zone = nullptr;
    bool zone_ok = false;
    std::string zone_name;
    const auto close_zone = [&] {
        if (zone && !zone_ok) source.zones.erase(zone_name);
        zone = nullptr;
    };
    each_line([&](const Words& w) {
        const bool keyword = std::isalpha(static_cast<unsigned char>(w[0][0])) != 0;
        if (keyword && starts(w[0], "zone") && w.size() >= 2) {
            close_zone();
            zone_name = std::string(w[1]);
            zone = &source.zones[zone_name];
            zone->clear();
            const auto line = zone_line(w, 2, negative_rules);
            if (line) zone->push_back(*line);
            zone_ok = line.has_value();
        } else if (keyword) {
            close_zone();
            if (starts(w[0], "link") && w.size() >= 3) source.links[std::string(w[2])] = std::string(w[1]);
        } else if (zone && zone_ok) {
            const auto line = zone_line(w, 0, negative_rules);
            if (line) zone->push_back(*line);
            zone_ok = line.has_value();
        }
    });
    close_zone();
    // Each zone's lines but the last end; the last does not.
    std::erase_if(source.zones, [](const auto& z) {
        const auto& l = z.second;
        return l.empty() || l.back().until ||
               std::any_of(l.begin(), l.end() - 1, [](const TzZoneLine& line) { return !line.until; });
    });
    if (source.zones.empty()) source.failure = TzSourceFailure{path, 0};
    return source;
}
