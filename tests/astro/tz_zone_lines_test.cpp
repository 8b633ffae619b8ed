// The decisions over a zone's Zone lines and the periods of its clocks, on a
// small fixed time-zone database: a source text in zic's form whose lines the
// program's reader reads, and whose periods the system's zic compiles and zdump
// prints, so that they come neither from the date library nor from the code
// under test. Its zones have the shapes that decide: Ireland's and Namibia's
// winters of negative saving, Morocco's Ramadan hours back from +1, Prague's
// winter of 1946-1947, and an earlier line still in force after a zone's last
// switch (Blanc-Sablon's until 1970, Tashkent's until 1992).
#include "astro/tz_zone_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "support/zdump_table.h"

namespace {
namespace fixed_zones {

using std::chrono::seconds;
using std::chrono::sys_seconds;

// Rules and zones shaped like the database's, cut to the years that show
// each decision.
constexpr const char* kSource = R"(# a fixed database
R IE 1971 o - O 31 2u -1 -
R IE 1972 1980 - Mar Su>=16 2u 0 -
R IE 1972 1980 - O Su>=23 2u -1 -
R IE 1981 ma - Mar lastSu 1u 0 -
R IE 1981 ma - O lastSu 1u -1 -
Z Fixed/Dublin 0 - GMT 1968 O 27
1 IE IST/GMT
R NA 1994 o - Mar 21 0 -1 WAT
R NA 1994 2017 - S Su>=1 2 0 CAT
R NA 1995 2017 - Ap Su>=1 2 -1 WAT
Z Fixed/Windhoek 2 - SAST 1990 Mar 21
2 NA %s
R M 2018 o - Mar 25 2 1 -
R M 2018 o - May 13 3 0 -
R M 2018 o - Jun 17 2 1 -
R M 2018 o - O 28 3 0 -
R M 2019 o - May 5 3 -1 -
R M 2019 o - Jun 9 2 0 -
R M 2020 o - Ap 19 3 -1 -
R M 2020 o - May 31 2 0 -
Z Fixed/Casablanca 0 M %z 2018 O 28 3
1 M %z
R CZ 1946 o - May 6 2s 1 S
R CZ 1946 1947 - O Su>=1 2s 0 -
R CZ 1947 o - Ap 20 2s 1 S
Z Fixed/Prague 1 CZ CE%sT 1946 D 1 3
1 -1 GMT 1947 F 23 2
1 CZ CE%sT 1948
1 - CET
R C 1918 o - Ap 14 2 1 D
R C 1918 o - O 27 2 0 S
R C 1942 o - F 9 2 1 W
R C 1945 o - Au 14 23u 1 P
R C 1945 o - S 30 2 0 S
Z Fixed/Blanc-Sablon -3:48:28 - LMT 1884
-4 C A%sT 1970
-4 - AST
R R 1989 1991 - Mar lastSu 2s 1 S
R R 1989 1991 - S lastSu 2s 0 -
Z Fixed/Tashkent 4:37:11 - LMT 1924 May 2
5 - %z 1930 Jun 21
6 R %z 1991 Mar 31 2
5 R %z 1992
5 - %z
)";

// The fixed database: its lines as the program reads them, its switches as
// zdump prints them from zic's files.
struct Database {
    TzSource source;
    ZdumpTable zdump;
};
Database read_database(const std::vector<std::string>& zones) {
    TempFolder folder;
    folder.write("tzdata.zi", kSource);
    compile_zones(folder.path() / "tzdata.zi", folder.path() / "zic");
    return {read_tz_source(folder.path() / "tzdata.zi"), ZdumpTable::run(zones, 1800, 2040, folder.path() / "zic")};
}

// A zone of the database: its lines, and its periods from zdump's switches.
struct Zone {
    std::vector<ZdumpSwitch> switches;
    std::vector<const TzZoneLine*> lines;

    Zone(const Database& database, const std::string& name) : switches(database.zdump.switches(name)) {
        if (const std::vector<TzZoneLine>* read = database.source.lines_of(name))
            for (const TzZoneLine& line : *read) lines.push_back(&line);
    }
    TzPeriod period_at(sys_seconds t) const {
        const auto next = std::upper_bound(switches.begin(), switches.end(), t.time_since_epoch().count(),
                                           [](EpochSeconds at, const ZdumpSwitch& s) { return at < s.ut; });
        TzPeriod period{sys_seconds::min(), sys_seconds::max(), seconds{switches.front().offset_before}};
        if (next != switches.begin()) {
            period.begin = sys_seconds{seconds{std::prev(next)->ut}};
            period.offset = seconds{std::prev(next)->offset_after};
        }
        if (next != switches.end()) period.end = sys_seconds{seconds{next->ut}};
        return period;
    }
    TzZoneLines placed() const {
        return TzZoneLines(lines, [this](sys_seconds t) { return period_at(t); });
    }
};

// From an instant (Universal Time) on, a value the zone's history states.
struct Era {
    EpochSeconds from;
    int value;
};
constexpr EpochSeconds kBeginning = std::numeric_limits<EpochSeconds>::min();
EpochSeconds ut(int year, int month, int day, int hour, int minute = 0, int second = 0) {
    return epoch_seconds(year, month, day, hour * 3600 + minute * 60 + second);
}
int value_at(const std::vector<Era>& eras, EpochSeconds t) {
    return std::find_if(eras.rbegin(), eras.rend(), [t](const Era& e) { return t >= e.from; })->value;
}

// The last second before and the first after each switch of the zone and
// each beginning of an era.
std::vector<EpochSeconds> both_sides(const Zone& zone, const std::vector<Era>& eras) {
    std::vector<EpochSeconds> instants;
    for (const ZdumpSwitch& s : zone.switches) instants.insert(instants.end(), {s.ut - 1, s.ut});
    for (const Era& e : eras)
        if (e.from != kBeginning) instants.insert(instants.end(), {e.from - 1, e.from});
    return instants;
}

std::string when(const std::string& zone, EpochSeconds t) {
    const CivilTime c = civil_time(t);
    char text[40];
    std::snprintf(text, sizeof text, " %04d-%02d-%02d %05d s UT", c.year, c.month, c.day, c.second_of_day);
    return zone + text;
}

}  // namespace fixed_zones

// The standard offset on both sides of every switch and every change of it,
// under rules of negative savings: the one the history states, or the clock
// where that is below it. Ireland's winters since 1971 and Namibia's of
// 1994-2017 are negative savings under the summer clock, whose standard is
// the winter's; Morocco's Ramadan is an hour back from its standard +1, which
// the months between two Ramadans keep; Prague kept +0 in the winter of
// 1946-1947.
TEST(TzZoneLines, StandardUnderNegativeSavingsOnBothSidesOfEachSwitch) {
    using namespace fixed_zones;
    const struct {
        const char* zone;
        std::vector<Era> eras;  // the standard, seconds east of Greenwich
    } zones[] = {
        // "0 - GMT 1968 O 27", "1 IE IST/GMT"; "R IE 1971 o - O 31 2u -1 -"
        {"Fixed/Dublin", {{kBeginning, 0}, {ut(1968, 10, 27, 0), 3600}, {ut(1971, 10, 31, 2), 0}}},
        // "2 NA %s" from 1990; the first winter on 21 March 1994 at 0 h (+2),
        // the last ended on 3 September 2017 at 2 h (+1)
        {"Fixed/Windhoek", {{kBeginning, 7200}, {ut(1994, 3, 20, 22), 3600}, {ut(2017, 9, 3, 1), 7200}}},
        // "0 M %z 2018 O 28 3" (+1 then), "1 M %z"
        {"Fixed/Casablanca", {{kBeginning, 0}, {ut(2018, 10, 28, 2), 3600}}},
        // "1 CZ CE%sT 1946 D 1 3", "1 -1 GMT 1947 F 23 2", "1 CZ CE%sT 1948"
        {"Fixed/Prague", {{kBeginning, 3600}}},
    };
    std::vector<std::string> names;
    for (const auto& z : zones) names.push_back(z.zone);
    const Database database = read_database(names);
    for (const auto& z : zones) {
        const Zone zone(database, z.zone);
        ASSERT_FALSE(zone.lines.empty()) << z.zone;
        ASSERT_FALSE(zone.switches.empty()) << z.zone;
        const TzZoneLines placed = zone.placed();
        for (const EpochSeconds t : both_sides(zone, z.eras)) {
            const TzPeriod period = zone.period_at(sys_seconds{seconds{t}});
            const auto standard = placed.standard(period, sys_seconds{seconds{t}});
            ASSERT_TRUE(standard) << when(z.zone, t);
            EXPECT_EQ(standard->standard, std::min(seconds{value_at(z.eras, t)}, period.offset)) << when(z.zone, t);
        }
    }
}

// The Zone line in force on both sides of every switch and every line's end,
// the line's end on the clock it is read on; and the closing rule of the
// compiled file holds only where the last line is in force after the last
// switch. Blanc-Sablon's "-4 C A%sT 1970" held from the last switch of 1945 to
// 1970, Tashkent's "5 R %z 1992" from that of September 1991 to 1992, though
// the clock did not change when they ended.
TEST(TzZoneLines, TheLineInForceOnBothSidesOfEachSwitchAndLineEnd) {
    using namespace fixed_zones;
    const struct {
        const char* zone;
        std::vector<Era> eras;  // the line in force, by its place in the zone
    } zones[] = {
        // LMT to 1884 (-3:48:28), "-4 C A%sT 1970" (-4 then), "-4 - AST"
        {"Fixed/Blanc-Sablon", {{kBeginning, 0}, {ut(1884, 1, 1, 3, 48, 28), 1}, {ut(1970, 1, 1, 4), 2}}},
        // LMT to 1924 May 2 (4:37:11), "5 - %z 1930 Jun 21", "6 R %z 1991 Mar 31
        // 2" (+6 then), "5 R %z 1992" (+5), "5 - %z"
        {"Fixed/Tashkent",
         {{kBeginning, 0},
          {ut(1924, 5, 1, 19, 22, 49), 1},
          {ut(1930, 6, 20, 19), 2},
          {ut(1991, 3, 30, 20), 3},
          {ut(1991, 12, 31, 19), 4}}},
        {"Fixed/Dublin", {{kBeginning, 0}, {ut(1968, 10, 27, 0), 1}}},
        {"Fixed/Windhoek", {{kBeginning, 0}, {ut(1990, 3, 20, 22), 1}}},
        // "0 M %z 2018 O 28 3" ends at 3 h of its summer clock +1
        {"Fixed/Casablanca", {{kBeginning, 0}, {ut(2018, 10, 28, 2), 1}}},
        // "1 -1 GMT 1947 F 23 2" ends at 2 h of its clock +0
        {"Fixed/Prague",
         {{kBeginning, 0}, {ut(1946, 12, 1, 2), 1}, {ut(1947, 2, 23, 2), 2}, {ut(1947, 12, 31, 23), 3}}},
    };
    std::vector<std::string> names;
    for (const auto& z : zones) names.push_back(z.zone);
    const Database database = read_database(names);
    for (const auto& z : zones) {
        const Zone zone(database, z.zone);
        ASSERT_EQ(zone.lines.size(), std::size_t(z.eras.back().value) + 1) << z.zone;
        ASSERT_FALSE(zone.switches.empty()) << z.zone;
        const TzZoneLines placed = zone.placed();
        for (const EpochSeconds t : both_sides(zone, z.eras)) {
            const std::size_t line = static_cast<std::size_t>(value_at(z.eras, t));
            const sys_seconds at{seconds{t}};
            const TzPeriod period = zone.period_at(at);
            EXPECT_EQ(placed.line_at(at), line) << when(z.zone, t);
            const auto standard = placed.standard(period, at);
            ASSERT_TRUE(standard) << when(z.zone, t);
            EXPECT_EQ(standard->line, zone.lines[line]) << when(z.zone, t);
            const bool closing = line + 1 == zone.lines.size() && t >= zone.switches.back().ut;
            EXPECT_EQ(placed.under_closing_rule(period, at), closing) << when(z.zone, t);
        }
    }
}

}  // namespace
