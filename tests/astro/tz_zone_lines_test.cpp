// The decisions over a zone's Zone lines and the periods of its clocks, on a
// small fixed time-zone database: a source text in zic's form whose lines the
// program's reader reads, and whose periods the system's zic compiles and zdump
// prints, so that they come neither from the date library nor from the code
// under test. Its zones have the shapes that decide: Ireland's and Namibia's
// winters of negative saving, Morocco's Ramadan hours back from +1, Prague's
// winter of 1946-1947, Britain's war savings (an hour all year, two in
// summer, and the summer of 1945 after them), Ukraine's hour of 1990-1991
// kept through a winter under a line of its own, and an earlier line still
// in force after a zone's last switch (Blanc-Sablon's until 1970, Tashkent's
// until 1992); and made-up savings that begin or end a day either side of a
// winter's first and last days, in the north and in the south.
#include "astro/tz_zone_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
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
Z Fixed/Kyiv 3 R MSK/MSD 1990 Jul 1 2
2 1 EEST 1991 S 29 3
2 - EET
R G 1939 o - N Su>=16 2s 0 GMT
R G 1940 o - F Su>=23 2s 1 BST
R G 1941 o - May Su>=2 1s 2 BDST
R G 1941 1943 - Au Su>=9 1s 1 BST
R G 1942 1944 - Ap Su>=2 1s 2 BDST
R G 1944 o - S Su>=16 1s 1 BST
R G 1945 o - Ap M>=2 1s 2 BDST
R G 1945 o - Jul Su>=9 1s 1 BST
R G 1945 1946 - O Su>=2 2s 0 GMT
R G 1946 o - Ap Su>=9 2s 1 BST
Z Fixed/London 0 G %s
R EA 1995 ma - Mar lastSu 0 1 -
R EA 1995 o - S lastSu 0 0 -
R EA 1996 ma - O lastSu 0 0 -
Z Fixed/Tbilisi 4 EA +04/+05 1996 O lastSu
4 1 +05 1997 Mar lastSu
4 EA +04/+05 1998
4 - +04
R T 1940 o - Jul 1 0 1 S
R T 1940 o - O 6 0 0 -
R T 1940 o - D 1 0 1 S
R T 1941 o - S 21 0 0 -
R T 1942 o - Ap 1 0 1 S
R T 1942 o - N 1 0 0 -
Z Fixed/Istanbul 2 T EE%sT
R B 1952 o - D 1 0 1 -
R B 1953 o - Mar 1 0 0 -
R B 1955 o - D 1 0 1 -
R B 1956 o - F 29 0 0 -
R B 1957 o - D 1 0 1 -
R B 1958 o - F 28 0 0 -
R B 1959 o - D 1 0 1 -
R B 1960 o - Mar 1 0 0 -
R B 1965 o - Ja 31 0 1 -
R B 1965 o - Mar 31 0 0 -
R B 1965 o - D 1 0 1 -
R B 1966 1967 - Mar 1 0 0 -
R B 1966 o - N 1 0 1 -
R B 1967 o - D 2 0 1 -
R B 1968 o - Mar 1 0 0 -
Z Fixed/Boa_Vista -4 B %z
R S 1960 o - Jun 1 0 1 -
R S 1960 o - S 1 0 0 -
R S 1961 o - Jun 1 0 1 -
R S 1961 o - Au 31 0 0 -
R S 1962 o - Jun 2 0 1 -
R S 1962 o - S 1 0 0 -
Z Fixed/South -4 S %z
)";

// The fixed zones lie in the north, but for Windhoek and a made-up zone of
// southern winters.
TzHemisphere hemisphere_of(const std::string& zone) {
    return zone == "Fixed/Windhoek" || zone == "Fixed/South" ? TzHemisphere::South : TzHemisphere::North;
}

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
    std::string name;
    std::vector<ZdumpSwitch> switches;
    std::vector<const TzZoneLine*> lines;

    Zone(const Database& database, const std::string& zone) : name(zone), switches(database.zdump.switches(zone)) {
        if (const std::vector<TzZoneLine>* read = database.source.lines_of(zone))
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
        return TzZoneLines(
            lines, [this](sys_seconds t) { return period_at(t); }, hemisphere_of(name));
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

// A zone of the database, and from which instants on a value its history
// states holds.
struct ZoneEras {
    const char* zone;
    std::vector<Era> eras;
};

// Runs `check` on each zone at the last second before and the first after
// each of its switches and each beginning of an era: the zone, its lines
// placed on its periods, the period and instant, and the era's value there.
using SideCheck = std::function<void(const Zone&, const TzZoneLines&, const TzPeriod&, sys_seconds, int)>;
void on_both_sides(const std::vector<ZoneEras>& zones, const SideCheck& check) {
    std::vector<std::string> names;
    for (const ZoneEras& z : zones) names.push_back(z.zone);
    const Database database = read_database(names);
    for (const ZoneEras& z : zones) {
        const Zone zone(database, z.zone);
        EXPECT_FALSE(zone.lines.empty()) << z.zone;
        EXPECT_FALSE(zone.switches.empty()) << z.zone;
        if (zone.lines.empty() || zone.switches.empty()) continue;
        const TzZoneLines placed = zone.placed();
        for (const EpochSeconds t : both_sides(zone, z.eras)) {
            SCOPED_TRACE(when(z.zone, t));
            const sys_seconds at{seconds{t}};
            check(zone, placed, zone.period_at(at), at, value_at(z.eras, t));
        }
    }
}

}  // namespace fixed_zones

// The standard offset on both sides of every switch and every change of it,
// under rules of negative savings: the one the history states, or the clock
// where that is below it; and any clock above it is summer time. Ireland's winters since 1971 and Namibia's of
// 1994-2017 are negative savings under the summer clock, whose standard is
// the winter's; Morocco's Ramadan is an hour back from its standard +1, which
// the months between two Ramadans keep; Prague kept +0 in the winter of
// 1946-1947.
TEST(TzZoneLines, StandardUnderNegativeSavingsOnBothSidesOfEachSwitch) {
    using namespace fixed_zones;
    on_both_sides(
        {
            // "0 - GMT 1968 O 27", "1 IE IST/GMT"; "R IE 1971 o - O 31 2u -1 -"
            {"Fixed/Dublin", {{kBeginning, 0}, {ut(1968, 10, 27, 0), 3600}, {ut(1971, 10, 31, 2), 0}}},
            // "2 NA %s" from 1990; the first winter on 21 March 1994 at 0 h (+2),
            // the last ended on 3 September 2017 at 2 h (+1)
            {"Fixed/Windhoek", {{kBeginning, 7200}, {ut(1994, 3, 20, 22), 3600}, {ut(2017, 9, 3, 1), 7200}}},
            // "0 M %z 2018 O 28 3" (+1 then), "1 M %z"
            {"Fixed/Casablanca", {{kBeginning, 0}, {ut(2018, 10, 28, 2), 3600}}},
            // "1 CZ CE%sT 1946 D 1 3", "1 -1 GMT 1947 F 23 2", "1 CZ CE%sT 1948"
            {"Fixed/Prague", {{kBeginning, 3600}}},
        },
        [](const Zone&, const TzZoneLines& placed, const TzPeriod& period, sys_seconds at, int standard) {
            const auto decided = placed.standard(period, at);
            ASSERT_TRUE(decided);
            EXPECT_EQ(decided->standard, std::min(seconds{standard}, period.offset));
            EXPECT_EQ(decided->summer, period.offset > seconds{standard});
        });
}

// The Zone line in force on both sides of every switch and every line's end,
// the line's end on the clock it is read on, after a zone's last switch too:
// Blanc-Sablon's "-4 C A%sT 1970" held from the last switch of 1945 to 1970,
// Tashkent's "5 R %z 1992" from that of September 1991 to 1992, though the
// clock did not change when they ended.
TEST(TzZoneLines, TheLineInForceOnBothSidesOfEachSwitchAndLineEnd) {
    using namespace fixed_zones;
    on_both_sides(
        {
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
        },
        [](const Zone& zone, const TzZoneLines& placed, const TzPeriod& period, sys_seconds at, int line) {
            ASSERT_LT(std::size_t(line), zone.lines.size());
            EXPECT_EQ(placed.line_at(at), std::size_t(line));
            const auto decided = placed.standard(period, at);
            ASSERT_TRUE(decided);
            EXPECT_EQ(decided->line, zone.lines[std::size_t(line)]);
        });
}

// Summer time on both sides of every switch of savings kept through a whole
// winter: each stretch of one clock under one line is judged whole. Britain
// kept an hour all year from 25 February 1940 to 7 October 1945, and two in
// the summers of 1941-1945; the hour of each winter is no summer time, the
// second hour is, and so is the hour from 15 July 1945, after the last
// double summer, which ended before winter. Ukraine's "2 1 EEST" of 1 July
// 1990 to 29 September 1991 was its clock of the whole year, its summer of
// 1991 included; Moscow's summer of 1990 before it was summer time.
// Georgia's winter of 1996-1997 under "4 1 +05" kept the +05 of the summers
// on either side, which zic writes as one period; each line's stretch is
// judged apart.
TEST(TzZoneLines, SummerTimeOfSavingsKeptThroughAWinter) {
    using namespace fixed_zones;
    on_both_sides(
        {
            // 1s is 1 h of GMT; 2s 2 h.
            {"Fixed/London",
             {{kBeginning, 0},
              {ut(1941, 5, 4, 1), 1},
              {ut(1941, 8, 10, 1), 0},
              {ut(1942, 4, 5, 1), 1},
              {ut(1942, 8, 9, 1), 0},
              {ut(1943, 4, 4, 1), 1},
              {ut(1943, 8, 15, 1), 0},
              {ut(1944, 4, 2, 1), 1},
              {ut(1944, 9, 17, 1), 0},
              {ut(1945, 4, 2, 1), 1},
              {ut(1945, 10, 7, 2), 0},
              {ut(1946, 4, 14, 2), 1},
              {ut(1946, 10, 6, 2), 0}}},
            // "R R 1989 1991 - Mar lastSu 2s 1 S", "S lastSu 2s 0 -" over +3;
            // "3 R MSK/MSD 1990 Jul 1 2" ends at 2 h of +4
            {"Fixed/Kyiv",
             {{kBeginning, 0},
              {ut(1989, 3, 25, 23), 1},
              {ut(1989, 9, 23, 23), 0},
              {ut(1990, 3, 24, 23), 1},
              {ut(1990, 6, 30, 22), 0}}},
            // 0 h of +4 (+5 in summer)
            {"Fixed/Tbilisi",
             {{kBeginning, 0},
              {ut(1995, 3, 25, 20), 1},
              {ut(1995, 9, 23, 19), 0},
              {ut(1996, 3, 30, 20), 1},
              {ut(1996, 10, 26, 19), 0},
              {ut(1997, 3, 29, 19), 1},
              {ut(1997, 10, 25, 19), 0}}},
        },
        [](const Zone&, const TzZoneLines& placed, const TzPeriod& period, sys_seconds at, int summer) {
            const auto decided = placed.standard(period, at);
            ASSERT_TRUE(decided);
            EXPECT_EQ(decided->summer, summer == 1);
        });
}

// A winter is held by the local dates of a stretch's first and last moments,
// not by their hours. Istanbul's saving from 0 h of 1 December 1940 (the
// clocks went to 1 h) to 21 September 1941 held that winter; its summer of
// 1940 and that of 1942 were summer time. Boa Vista's saving from 0 h of 1
// December 1952 to 0 h of 1 March 1953 (the clocks went back to 23 h of 28
// February) held its winter, and so did that of 1965-1966 from 1 December and
// that of 1966-1967 from 1 November; those of February and March 1965 and of
// 2 December 1967 did not begin by 1 December. A stretch's last moment is the
// second before its end: a saving to 0 h of 28 February 1958, or of 29
// February 1956, lasted to 27 or 28 February and missed the winter's last day;
// one to 0 h of 1 March 1960, a leap year, held it. So in the south: to 0 h of
// 1 September 1960 held the winter, to 0 h of 31 August 1961 did not, nor did
// one from 2 June 1962.
TEST(TzZoneLines, AWinterIsHeldByTheLocalDatesOfAStretchsEnds) {
    using namespace fixed_zones;
    on_both_sides(
        {
            // 0 h of +2, 0 h of +3 at the ends
            {"Fixed/Istanbul",
             {{kBeginning, 0},
              {ut(1940, 6, 30, 22), 1},
              {ut(1940, 10, 5, 21), 0},
              {ut(1942, 3, 31, 22), 1},
              {ut(1942, 10, 31, 21), 0}}},
            // 0 h of -4 at the beginnings, of -3 at the ends
            {"Fixed/Boa_Vista",
             {{kBeginning, 0},
              {ut(1955, 12, 1, 4), 1},
              {ut(1956, 2, 29, 3), 0},
              {ut(1957, 12, 1, 4), 1},
              {ut(1958, 2, 28, 3), 0},
              {ut(1965, 1, 31, 4), 1},
              {ut(1965, 3, 31, 3), 0},
              {ut(1967, 12, 2, 4), 1},
              {ut(1968, 3, 1, 3), 0}}},
            {"Fixed/South", {{kBeginning, 0}, {ut(1961, 6, 1, 4), 1}, {ut(1961, 8, 31, 3), 0}, {ut(1962, 6, 2, 4), 1}, {ut(1962, 9, 1, 3), 0}}},
        },
        [](const Zone&, const TzZoneLines& placed, const TzPeriod& period, sys_seconds at, int summer) {
            const auto decided = placed.standard(period, at);
            ASSERT_TRUE(decided);
            EXPECT_EQ(decided->summer, summer == 1);
        });
}

}  // namespace
