// Every zone of the system's time-zone database against readers that are not
// the program's: month by month from 1900 to 2037 (the 15th at noon), the clock
// the program gives is the one the system's own zdump prints, and the standard
// offset is the STDOFF of the zone's line in force, read here from tzdata.zi by
// a reading of its own, with the saving (clock less standard) one the line's
// rule can give, and the Zone line given is that one; where the saving is
// negative the lower clock is the standard.
// Months within a week of a change of Zone line are passed over there; the
// changes themselves are checked two hours either side of each line's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "astro/tz_database.h"
#include "support/zdump_table.h"

namespace {
// The reading of the source text here, apart from the other tests' helpers
// (the test files are compiled together).
namespace walk {

// Seconds of "2", "-0:25:21", "1:8:24", "-".
int seconds_of(const std::string& text) {
    if (text == "-") return 0;
    const bool negative = text[0] == '-';
    std::istringstream in(negative ? text.substr(1) : text);
    int parts[3] = {0, 0, 0};
    std::string part;
    for (int k = 0; k < 3 && std::getline(in, part, ':'); ++k) parts[k] = std::stoi(part);
    const int total = parts[0] * 3600 + parts[1] * 60 + parts[2];
    return negative ? -total : total;
}

bool is_offset(const std::string& text) {
    return !text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) || (text[0] == '-' && text.size() > 1));
}

struct Line {
    int stdoff = 0;
    std::string rules;
    std::optional<EpochSeconds> until;  // as Universal Time, to within the saving
    EpochSeconds until_local = 0;       // as written, read on the clock `until_clock`
    char until_clock = 'w';             // 'w' the wall clock, 's' standard time, 'u' Universal Time
};

struct Source {
    std::map<std::string, std::vector<Line>> zones;
    std::map<std::string, std::set<int>> rule_saves;  // the SAVE values of each rule
};

// The month of an UNTIL ("Ja", "Mar", "Au"), by its first letters.
int month_of(const std::string& word) {
    static const char* const names[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                        "jul", "aug", "sep", "oct", "nov", "dec"};
    std::string w;
    for (char c : word) w += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (int k = 0; k < 12; ++k)
        if (std::string(names[k]).rfind(w, 0) == 0) return k + 1;
    ADD_FAILURE() << "month " << word;
    return 1;
}

// The weekday of a word ("Su", "Sat"), 0 for Sunday.
int weekday_of(const std::string& word) {
    static const char* const names[] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
    std::string w;
    for (char c : word) w += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (int k = 0; k < 7; ++k)
        if (std::string(names[k]).rfind(w.substr(0, 2), 0) == 0) return k;
    ADD_FAILURE() << "weekday " << word;
    return 0;
}

// Days from 1970-01-01, and their weekday (0 for Sunday; 1970-01-01 was a Thursday).
EpochSeconds days_of(int year, int month, int day) { return epoch_seconds(year, month, day) / 86400; }
int weekday_on(EpochSeconds days) { return static_cast<int>(((days + 4) % 7 + 7) % 7); }

// The day of an UNTIL in days from 1970-01-01: "21", "lastSu", "Su>=8", "Sa<=25".
EpochSeconds day_of(int year, int month, const std::string& word) {
    if (word.rfind("last", 0) == 0) {
        const int wd = weekday_of(word.substr(4));
        EpochSeconds d = days_of(year + (month == 12), month % 12 + 1, 1) - 1;
        while (weekday_on(d) != wd) --d;
        return d;
    }
    for (const char* op : {">=", "<="}) {
        const auto at = word.find(op);
        if (at == std::string::npos) continue;
        const int wd = weekday_of(word.substr(0, at));
        EpochSeconds d = days_of(year, month, 1) + std::stoi(word.substr(at + 2)) - 1;
        while (weekday_on(d) != wd) d += op[0] == '>' ? 1 : -1;
        return d;
    }
    return days_of(year, month, 1) + std::stoi(word) - 1;
}

Source read_source() {
    Source source;
    std::ifstream in("/usr/share/zoneinfo/tzdata.zi");
    std::vector<Line>* zone = nullptr;
    std::string text;
    while (std::getline(in, text)) {
        std::istringstream words(text);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty() || w[0][0] == '#') continue;
        if (w[0] == "R") {
            source.rule_saves[w[1]].insert(seconds_of(w[8]));
            zone = nullptr;
            continue;
        }
        if (w[0] == "L") {
            zone = nullptr;
            continue;
        }
        std::size_t from = 0;
        if (w[0] == "Z") {
            zone = &source.zones[w[1]];
            from = 2;
        }
        if (!zone) continue;
        Line line;
        line.stdoff = seconds_of(w[from]);
        line.rules = w[from + 1];
        if (w.size() > from + 3) {
            const int year = std::stoi(w[from + 3]);
            const int month = w.size() > from + 4 ? month_of(w[from + 4]) : 1;
            const EpochSeconds day = w.size() > from + 5 ? day_of(year, month, w[from + 5]) : days_of(year, month, 1);
            std::string time = w.size() > from + 6 ? w[from + 6] : "0";
            if (std::string("wsugz").find(time.back()) != std::string::npos) {
                line.until_clock = time.back() == 'w' ? 'w' : time.back() == 's' ? 's'
                                                                                 : 'u';
                time.pop_back();
            }
            line.until_local = day * 86400 + seconds_of(time);
            line.until = line.until_local - (line.until_clock == 'u' ? 0 : line.stdoff);
        }
        zone->push_back(line);
    }
    return source;
}

const Source& source() {
    static const Source s = read_source();
    return s;
}

// What is wrong with the standard offset `got` (seconds) that the program gives
// for a time under `line` whose clock zdump gives; empty where nothing is. The
// saving (clock less the line's STDOFF) must be one the line's rule gives: none,
// a fixed amount, or a SAVE of its rule (0 before its first). A negative saving
// makes the clock the standard; no saving under a rule of negative savings is
// summer time over the lower clock between two of its negative periods, else
// the line's standard; otherwise the standard is the line's, and summer time
// is exactly where the zone files mark it.
std::string standard_fault(const Line& line, const ZdumpLocalTime& clock, int got) {
    const int save = clock.offset - line.stdoff;
    std::set<int> saves = {0};
    if (is_offset(line.rules))
        saves = {seconds_of(line.rules)};
    else if (const auto rule = source().rule_saves.find(line.rules); rule != source().rule_saves.end())
        saves.insert(rule->second.begin(), rule->second.end());
    if (!saves.count(save))
        return "a saving of " + std::to_string(save) + " s under STDOFF " + std::to_string(line.stdoff) +
               " s is not one the rule " + line.rules + " gives";
    const int lowest = *saves.begin();
    std::set<int> allowed = {line.stdoff};
    if (save < 0)
        allowed = {clock.offset};
    else if (lowest < 0 && save == 0)
        allowed = {line.stdoff, line.stdoff + lowest};
    else if (lowest >= 0 && (save > 0) != clock.summer)
        return "a saving of " + std::to_string(save) + " s, zdump's summer mark " + (clock.summer ? "set" : "unset");
    if (std::none_of(allowed.begin(), allowed.end(), [&](int s) { return std::abs(s - got) <= 30; }))
        return "standard " + std::to_string(got) + " s, the Zone line's STDOFF " + std::to_string(line.stdoff) +
               " s, the clock " + std::to_string(clock.offset) + " s";
    return {};
}

// What is wrong with the Zone line the program gives as in force where
// `line` is; empty where it is that line.
std::string line_fault(const Line& line, const TzZoneLine* got) {
    if (!got) return "no Zone line";
    const bool same_end = got->until ? line.until && got->until->count() == line.until_local : !line.until;
    if (got->standard.count() == line.stdoff && got->rules == line.rules && same_end) return {};
    return "the Zone line of STDOFF " + std::to_string(got->standard.count()) + " s, rules " + got->rules +
           ", not the one in force (" + std::to_string(line.stdoff) + " s, " + line.rules + ")";
}

}  // namespace walk

struct Years {
    int from, to;
};
class EveryZoneMonthByMonth : public testing::TestWithParam<Years> {};

TEST_P(EveryZoneMonthByMonth, ClockAsZdumpStandardAsTheZoneLine) {
    const Years span = GetParam();
    // Every zone the date library knows: all but "Factory", a zone of no place.
    std::vector<std::string> zones;
    for (const auto& [name, lines] : walk::source().zones)
        if (tz_database_knows(name)) zones.push_back(name);
    ASSERT_GE(zones.size() + 1, walk::source().zones.size()) << "the zones of tzdata.zi";
    ASSERT_GT(zones.size(), 300u) << "the zones of tzdata.zi";
    const ZdumpTable zdump = ZdumpTable::run(zones, span.from, span.to + 1);
    constexpr int kWeek = 7 * 86400;
    int faults = 0, checked = 0, negative = 0, summer = 0;
    const auto fault = [&](const std::string& what) {
        if (++faults <= 30) ADD_FAILURE() << what;
    };
    for (const std::string& zone : zones) {
        const std::vector<walk::Line>& lines = walk::source().zones.at(zone);
        for (int year = span.from; year <= span.to; ++year)
            for (int month = 1; month <= 12; ++month) {
                const ZdumpLocalTime clock = zdump.at_local(zone, year, month, 15, 12 * 3600);
                const EpochSeconds instant = epoch_seconds(year, month, 15, 12 * 3600) - clock.offset;
                const auto in_force = std::find_if(lines.begin(), lines.end(),
                                                   [&](const walk::Line& l) { return !l.until || instant < *l.until; });
                const bool near_change = std::any_of(lines.begin(), lines.end(), [&](const walk::Line& l) {
                    return l.until && std::llabs(instant - *l.until) < kWeek;
                });
                if (in_force == lines.end() || near_change) continue;
                ++checked;
                const std::string where = zone + " " + std::to_string(year) + "-" + std::to_string(month) + "-15";
                const auto got = tz_database_offsets(zone, year, month, 15, 12);
                if (!got || !got->standard_known) {
                    fault(where + ": no offsets, or no standard offset");
                    continue;
                }
                const int got_clock = static_cast<int>(std::lround(got->clock * 3600));
                const int got_standard = static_cast<int>(std::lround(got->standard * 3600));
                // The program keeps the whole minute.
                if (std::abs(got_clock - clock.offset) > 30) {
                    fault(where + ": clock " + std::to_string(got_clock) + " s, zdump " + std::to_string(clock.offset));
                    continue;
                }
                const int save = clock.offset - in_force->stdoff;
                if (const std::string wrong = walk::standard_fault(*in_force, clock, got_standard); !wrong.empty())
                    fault(where + ": " + wrong);
                if (const std::string wrong = walk::line_fault(*in_force, got->line); !wrong.empty())
                    fault(where + ": " + wrong);
                if (save < 0) ++negative;
                if (save > 0) ++summer;
            }
    }
    EXPECT_EQ(faults, 0) << "months whose offsets differ (the first 30 are listed above)";
    // The walk reached what it is for: many months, summer times and negative
    // savings among them (Ireland since 1971 in every span after it).
    EXPECT_GT(checked, 100000 * (span.to - span.from + 1) / 138);
    EXPECT_GT(summer, 0);
    if (span.to >= 1972) {
        EXPECT_GT(negative, 0);
    }
}

// Spans of years, each with its own zdump call, so that they run side by side.
INSTANTIATE_TEST_SUITE_P(Years, EveryZoneMonthByMonth,
                         testing::Values(Years{1900, 1945}, Years{1946, 1991}, Years{1992, 2037}),
                         [](const testing::TestParamInfo<Years>& info) {
                             return std::to_string(info.param.from) + "to" + std::to_string(info.param.to);
                         });

// Two hours either side of the end of every Zone line: the standard is the
// ending line's, then the next one's. A line ended on the wall clock ends at
// the switch of the zone files where the clock before it read the end; where
// none does, nothing the clocks showed changed then, and the end is passed
// over. So is a side whose local time the clocks skipped or showed twice.
class EveryZoneLineEnd : public testing::TestWithParam<int> {};

TEST_P(EveryZoneLineEnd, StandardChangesWhereTheLineEnds) {
    constexpr int kShards = 3;
    std::vector<std::string> zones;
    int k = 0;
    for (const auto& [name, lines] : walk::source().zones)
        if (tz_database_knows(name) && k++ % kShards == GetParam()) zones.push_back(name);
    ASSERT_GT(zones.size(), 100u);
    const ZdumpTable zdump = ZdumpTable::run(zones, 1800, 2038);
    constexpr EpochSeconds kHours2 = 2 * 3600;
    int faults = 0, ends = 0;
    const auto fault = [&](const std::string& what) {
        if (++faults <= 30) ADD_FAILURE() << what;
    };
    for (const std::string& zone : zones) {
        const std::vector<walk::Line>& lines = walk::source().zones.at(zone);
        const std::vector<ZdumpSwitch>& switches = zdump.switches(zone);
        for (std::size_t n = 0; n + 1 < lines.size(); ++n) {
            const walk::Line& ending = lines[n];
            std::optional<EpochSeconds> end;
            if (ending.until_clock != 'w') end = ending.until;
            for (const ZdumpSwitch& w : switches)
                if (ending.until_clock == 'w' && w.ut + w.offset_before == ending.until_local) end = w.ut;
            if (!end) continue;
            bool counted = false;
            for (const bool after : {false, true}) {
                const EpochSeconds instant = after ? *end + kHours2 : *end - kHours2;
                // The side lies within its line.
                if (!after && n > 0 && *lines[n - 1].until > instant - kHours2) continue;
                if (after && n + 2 < lines.size() && *lines[n + 1].until < instant + kHours2) continue;
                const auto next = std::upper_bound(switches.begin(), switches.end(), instant,
                                                   [](EpochSeconds t, const ZdumpSwitch& w) { return t < w.ut; });
                const int offset = next == switches.begin() ? (switches.empty() ? 0 : switches.front().offset_before)
                                                            : (next - 1)->offset_after;
                const EpochSeconds local = instant + offset;
                const ZdumpLocalTime clock = zdump.at_local(zone, local);
                if (clock.kind != LocalTimeKind::Regular || clock.offset != offset) continue;
                const CivilTime t = civil_time(local);
                if (t.year < 1800 || t.year > 2037) continue;
                const auto got = tz_database_offsets(zone, t.year, t.month, t.day, t.second_of_day / 3600.0);
                const std::string where = zone + " " + std::to_string(t.year) + "-" + std::to_string(t.month) + "-" +
                                          std::to_string(t.day) + " " + std::to_string(t.second_of_day) + " s, " +
                                          (after ? "after" : "before") + " a line's end";
                if (!got || !got->standard_known) {
                    fault(where + ": no standard offset");
                    continue;
                }
                if (std::abs(std::lround(got->clock * 3600) - clock.offset) > 30) {
                    fault(where + ": clock " + std::to_string(got->clock) + " h, zdump " + std::to_string(clock.offset));
                    continue;
                }
                const int got_standard = static_cast<int>(std::lround(got->standard * 3600));
                if (const std::string wrong = walk::standard_fault(after ? lines[n + 1] : ending, clock, got_standard);
                    !wrong.empty())
                    fault(where + ": " + wrong);
                if (const std::string wrong = walk::line_fault(after ? lines[n + 1] : ending, got->line); !wrong.empty())
                    fault(where + ": " + wrong);
                counted = true;
            }
            ends += counted;
        }
    }
    EXPECT_EQ(faults, 0) << "line ends whose standard differs (the first 30 are listed above)";
    EXPECT_GT(ends, 400) << "line ends checked";
}

INSTANTIATE_TEST_SUITE_P(Zones, EveryZoneLineEnd, testing::Values(0, 1, 2),
                         [](const testing::TestParamInfo<int>& info) { return "Shard" + std::to_string(info.param); });

}  // namespace
