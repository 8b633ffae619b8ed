// Offsets from the system's time-zone database.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "astro/tz_database.h"
#include "astro/tz_source.h"
#include "support/zdump_table.h"

namespace {

struct TzCase {
    const char* zone;
    double year, month, day, hour;
    double standard, clock;
    LocalTimeKind kind = LocalTimeKind::Regular;
};

void expect_offsets(const TzCase& c) {
    const auto offsets = tz_database_offsets(c.zone, c.year, c.month, c.day, c.hour);
    const std::string where = std::string(c.zone) + " " + std::to_string(int(c.year)) + "-" +
                              std::to_string(int(c.month)) + "-" + std::to_string(int(c.day)) + " " +
                              std::to_string(c.hour);
    ASSERT_TRUE(offsets) << where;
    EXPECT_TRUE(offsets->standard_known) << where;
    EXPECT_DOUBLE_EQ(offsets->standard, c.standard) << where;
    EXPECT_DOUBLE_EQ(offsets->clock, c.clock) << where;
    EXPECT_EQ(offsets->kind, c.kind) << where;
    // Every switch below moves the clocks by an hour: the other side of a
    // skipped time is an hour before, that of a doubled time's second pass an
    // hour after.
    EXPECT_DOUBLE_EQ(offsets->other_clock, c.kind == LocalTimeKind::Regular ? c.clock : c.clock - 1) << where;
}

TEST(TzDatabase, OffsetsOfTheDateAndHour) {
    const TzCase cases[] = {
        {"America/Argentina/Buenos_Aires", 1990, 7, 20, 12, -3, -3},
        {"America/Argentina/Buenos_Aires", 1990, 1, 20, 12, -3, -2},
        {"Australia/Sydney", 1990, 1, 15, 12, 10, 11},
        {"Australia/Sydney", 1990, 7, 15, 12, 10, 10},
        {"Asia/Kolkata", 1985, 5, 15, 12, 5.5, 5.5},
        {"America/St_Johns", 1990, 1, 15, 12, -3.5, -3.5},
        {"Asia/Kathmandu", 1990, 1, 15, 12, 5.75, 5.75},
        {"America/New_York", 1976, 7, 4, 12, -5, -4},
        {"Asia/Tokyo", 1990, 7, 1, 12, 9, 9},
        {"Europe/Berlin", 1975, 7, 1, 12, 1, 1},
        {"Europe/Moscow", 2013, 7, 15, 12, 4, 4},
        {"Europe/Moscow", 2016, 1, 15, 12, 3, 3},
        // Local mean time before standard time, to the minute (New York -4:56:02).
        {"America/New_York", 1880, 1, 1, 12, -(4 + 56.0 / 60), -(4 + 56.0 / 60)},
        // New York's spring switch of 1990, 1 April at 2 h: the skipped hour counts
        // as summer time; the autumn switch, 28 October at 2 h: the hour passed
        // twice counts as its first pass, still summer time.
        {"America/New_York", 1990, 4, 1, 1.5, -5, -5},
        {"America/New_York", 1990, 4, 1, 2.5, -5, -4, LocalTimeKind::Skipped},
        {"America/New_York", 1990, 10, 28, 1.5, -5, -4, LocalTimeKind::Doubled},
        {"America/New_York", 1990, 10, 28, 2.5, -5, -5},
        // Changes of recent years, which the system's database carries: Mexico
        // without summer time since October 2022, Kazakhstan in one zone since
        // March 2024, Egypt's summer time again since 2023.
        {"America/Mexico_City", 2024, 6, 1, 12, -6, -6},
        {"Asia/Almaty", 2024, 6, 1, 12, 5, 5},
        {"Africa/Cairo", 2024, 7, 1, 12, 2, 3},
        // After 2037 the rule at the end of each zone file goes on, as the zone
        // now keeps it: New York switches on the second Sunday of March (12 March
        // 2045) and the first of November (5 November 2045); Sydney keeps its
        // summer time in January.
        {"America/New_York", 2045, 3, 11, 12, -5, -5},
        {"America/New_York", 2045, 3, 12, 12, -5, -4},
        {"America/New_York", 2045, 11, 4, 12, -5, -4},
        {"America/New_York", 2045, 11, 5, 12, -5, -5},
        {"Australia/Sydney", 2100, 1, 15, 12, 10, 11},
        {"Asia/Tokyo", 3000, 7, 1, 12, 9, 9},
        // Leap years after 2037 and zones whose rule changed after 2010 (a year
        // read as an earlier year of the same calendar got these wrong).
        {"Europe/Moscow", 2040, 7, 1, 12, 3, 3},
        {"America/Mexico_City", 2040, 7, 1, 12, -6, -6},
        {"America/Sao_Paulo", 2040, 1, 15, 12, -3, -3},
        {"Europe/Istanbul", 2040, 7, 1, 12, 3, 3},
        {"Asia/Almaty", 2040, 7, 1, 12, 5, 5},
        {"Africa/Cairo", 2040, 7, 1, 12, 2, 3},
        {"Asia/Tehran", 2048, 7, 1, 12, 3.5, 3.5},
        // Ireland's rule states its summer clock as the standard and winter as
        // a negative saving; the lower clock is the standard.
        {"Europe/Dublin", 2040, 1, 15, 12, 0, 0},
        {"Europe/Dublin", 2040, 7, 15, 12, 0, 1},
    };
    for (const TzCase& c : cases) expect_offsets(c);
}

// Where a zone's file lists its switches beyond 2037 rather than leaving them
// to its closing rule (Morocco's Ramadan hours, forecast for decades in some
// versions of the database and dropped in others), the listed ones hold: the
// clock is the one the system's zdump reads from the same file, whichever
// version the system has, and never above Morocco's +1, so it is the standard too.
TEST(TzDatabase, SwitchesListedBeyond2037Hold) {
    const ZdumpTable zdump = ZdumpTable::run({"Africa/Casablanca"}, 2044, 2047);
    int ramadan = 0;
    for (int month = 1; month <= 12; ++month)
        for (const int day : {5, 15, 25}) {
            const double clock = zdump.at_local("Africa/Casablanca", 2045, month, day, 12 * 3600).offset / 3600.0;
            EXPECT_LE(clock, 1.0) << "2045-" << month << "-" << day;
            ramadan += clock < 1;
            expect_offsets({"Africa/Casablanca", 2045, double(month), double(day), 12, clock, clock});
        }
    // The version of the system's database decides which of these holds;
    // neither may be missed: a year with Ramadan's hour back, or +0 all year.
    EXPECT_TRUE(ramadan == 36 || (ramadan > 0 && ramadan < 6)) << ramadan << " days of 36 below +1";
}

// The standard offset is the one the Zone lines of the database's source text
// (tzdata.zi) state for the period, the clock that plus the saving of the
// line's rule; the lines each case rests on are quoted beside it. Where the
// saving is negative, the lower clock is the standard.
TEST(TzDatabase, StandardOffsetIsTheOneTheZoneLinesState) {
    const TzCase cases[] = {
        // Europe/Moscow: "2 - EET 1930 Jun 21", "3 R MSK/MSD 1991 Mar 31 2s":
        // the decree hour made the standard +3 on 21 June 1930; summer time
        // went on top.
        {"Europe/Moscow", 1930, 6, 20, 12, 2, 2},
        {"Europe/Moscow", 1930, 6, 22, 12, 3, 3},
        {"Europe/Moscow", 1985, 7, 15, 12, 3, 4},
        // "3 R MSK/MSD 1991 Mar 31 2s", "2 R EE%sT 1992 Ja 19 2s": on the day
        // summer time began in 1991 the standard fell to +2, and the summer
        // clock +3 was summer time over it.
        {"Europe/Moscow", 1991, 7, 1, 12, 2, 3},
        {"Europe/Moscow", 1991, 12, 1, 12, 2, 2},
        // "3 R MSK/MSD 2011 Mar 27 2s", "4 - MSK 2014 O 26 2s": +4 all year,
        // stated as standard time.
        {"Europe/Moscow", 2012, 1, 15, 12, 4, 4},
        // Europe/Kyiv: "3 R MSK/MSD 1990 Jul 1 2", "2 1 EEST 1991 S 29 3": a
        // standard +2 with a fixed hour of saving, through the winter.
        {"Europe/Kyiv", 1991, 1, 15, 12, 2, 3},
        // Europe/Riga: "3 R MSK/MSD 1989 Mar lastSu 2s", "2 1 EEST 1989 S lastSu 2s".
        {"Europe/Riga", 1989, 7, 15, 12, 2, 3},
        // Europe/Vilnius: "3 R MSK/MSD 1989 Mar 26 2s", "2 R EE%sT 1991 S 29 2s".
        {"Europe/Vilnius", 1989, 7, 15, 12, 2, 3},
        // Europe/Vilnius: "2 - EET 1998 Mar 29 1u", "1 E CE%sT 1999 O 31 1u".
        {"Europe/Vilnius", 1998, 7, 15, 12, 1, 2},
        // Asia/Novosibirsk: "6 R %z 1992 Ja 19 2s", "7 R %z 1993 May 23",
        // "6 R %z 2011 Mar 27 2s".
        {"Asia/Novosibirsk", 1993, 7, 15, 12, 6, 7},
        // Europe/Samara: "4 R %z 2010 Mar 28 2s", "3 R %z 2011 Mar 27 2s".
        {"Europe/Samara", 2010, 7, 15, 12, 3, 4},
        // Asia/Anadyr: "12 - %z 1930 Jun 21", "13 R %z 1982 Ap 1 0s",
        // "12 R %z 1991 Mar 31 2s": +13 standard in the winter before, +12 with
        // summer time from April 1982.
        {"Asia/Anadyr", 1982, 1, 15, 12, 13, 13},
        {"Asia/Anadyr", 1982, 7, 15, 12, 12, 13},
        // Europe/Simferopol: "3 c MSK/MSD 1996 Mar 31 0s", "3 1 MSD 1996 O 27 3s",
        // "3 - MSK 1997 Mar lastSu 1u".
        {"Europe/Simferopol", 1995, 1, 15, 12, 3, 3},
        {"Europe/Simferopol", 1996, 7, 15, 12, 3, 4},
        // Europe/London: "0 G %s 1968 O 27" with "R G 1942 1944 - Ap Su>=2 1s 2
        // BDST" and "R G 1941 1943 - Au Su>=9 1s 1 BST": double summer time,
        // and summer time through the winter; "1 - BST 1971 O 31 2u": +1 as the
        // standard.
        {"Europe/London", 1942, 7, 15, 12, 0, 2},
        {"Europe/London", 1943, 1, 15, 12, 0, 1},
        {"Europe/London", 1970, 1, 15, 12, 1, 1},
        // Europe/Dublin: "0 G GMT/IST 1968 O 27", "1 IE IST/GMT" with "R IE 1971
        // o - O 31 2u -1 -", "R IE 1972 1980 - Mar Su>=16 2u 0 -", "R IE 1981 ma
        // - Mar lastSu 1u 0 -", "R IE 1996 ma - O lastSu 1u -1 -": +1 was the
        // standard until the first winter of negative saving; from then on +0
        // is, and +1 is summer time.
        {"Europe/Dublin", 1970, 1, 15, 12, 1, 1},
        {"Europe/Dublin", 1975, 1, 15, 12, 0, 0},
        {"Europe/Dublin", 1975, 7, 15, 12, 0, 1},
        {"Europe/Dublin", 2020, 1, 15, 12, 0, 0},
        {"Europe/Dublin", 2020, 7, 15, 12, 0, 1},
        // Africa/Windhoek: "2 - SAST 1990 Mar 21", "2 NA %s" with "R NA 1994 o
        // - Mar 21 0 -1 WAT", "R NA 1994 2017 - S Su>=1 2 0 CAT", "R NA 1995 2017
        // - Ap Su>=1 2 -1 WAT": +1 standard with +2 in summer from 1994 to 2017,
        // +2 standard before and after.
        {"Africa/Windhoek", 1993, 7, 15, 12, 2, 2},
        {"Africa/Windhoek", 2000, 1, 15, 12, 1, 2},
        {"Africa/Windhoek", 2000, 7, 15, 12, 1, 1},
        {"Africa/Windhoek", 2020, 1, 15, 12, 2, 2},
        {"Africa/Windhoek", 2020, 7, 15, 12, 2, 2},
        // Africa/Casablanca: "0 M %z 2018 O 28 3", "1 M %z" with "R M 2019 o -
        // May 5 3 -1 -", "R M 2019 o - Jun 9 2 0 -": +1 standard from 28
        // October 2018; Ramadan's hour back, a month long, changes the clock
        // and leaves +1 the standard around it.
        {"Africa/Casablanca", 2019, 1, 15, 12, 1, 1},
        {"Africa/Casablanca", 2019, 5, 20, 12, 0, 0},
        {"Africa/Casablanca", 2019, 7, 15, 12, 1, 1},
        {"Africa/Casablanca", 2020, 1, 15, 12, 1, 1},
        {"Africa/El_Aaiun", 2020, 1, 15, 12, 1, 1},
        // Europe/Prague: "1 CZ CE%sT 1946 D 1 3", "1 -1 GMT 1947 F 23 2": a
        // winter of negative saving, +0.
        {"Europe/Prague", 1947, 1, 15, 12, 0, 0},
    };
    for (const TzCase& c : cases) expect_offsets(c);
}

// Every zone with a negative saving, an hour either side of each of its
// switches as the system's zdump lists them: the standard is the one its
// history states, or the clock where that is below it, and summer time is
// only a clock above it. Ireland's winters since 1971 and Namibia's of
// 1994-2017 are negative savings under the summer clock, whose standard is
// the winter's; Morocco's Ramadan from 2019 is an hour back from its standard
// +1; Prague and Bratislava kept +0 in the winter of 1946-1947.
TEST(TzDatabase, EveryZoneWithANegativeSavingOnBothSidesOfEachSwitch) {
    // From an instant (Universal Time) on, the standard the history states.
    struct Era {
        EpochSeconds from;
        double standard;
    };
    const auto ut = [](int year, int month, int day, int hour) { return epoch_seconds(year, month, day, hour * 3600); };
    const struct {
        const char* zone;
        std::vector<Era> eras;
    } zones[] = {
        // "0 G GMT/IST 1968 O 27", "1 IE IST/GMT"; "R IE 1971 o - O 31 2u -1 -"
        {"Europe/Dublin", {{ut(1946, 1, 1, 0), 0}, {ut(1968, 10, 26, 23), 1}, {ut(1971, 10, 31, 2), 0}}},
        // "2 NA %s" from 1990; "R NA 1994 o - Mar 21 0 -1 WAT" ... "R NA 1994
        // 2017 - S Su>=1 2 0 CAT": the last winter ended on 3 September 2017
        {"Africa/Windhoek", {{ut(1946, 1, 1, 0), 2}, {ut(1994, 3, 20, 22), 1}, {ut(2017, 9, 3, 0), 2}}},
        // "0 M %z 1984 Mar 16", "1 - %z 1986", "0 M %z 2018 O 28 3", "1 M %z"
        {"Africa/Casablanca",
         {{ut(1946, 1, 1, 0), 0}, {ut(1984, 3, 16, 0), 1}, {ut(1985, 12, 31, 23), 0}, {ut(2018, 10, 28, 2), 1}}},
        // "-1 - %z 1976 Ap 14", "0 M %z 2018 O 28 3", "1 M %z"
        {"Africa/El_Aaiun", {{ut(1946, 1, 1, 0), -1}, {ut(1976, 4, 14, 1), 0}, {ut(2018, 10, 28, 2), 1}}},
        // "1 CZ CE%sT 1946 D 1 3", "1 -1 GMT 1947 F 23 2", "1 CZ CE%sT 1979"
        {"Europe/Prague", {{ut(1946, 1, 1, 0), 1}}},
        {"Europe/Bratislava", {{ut(1946, 1, 1, 0), 1}}},
    };
    std::vector<std::string> names;
    for (const auto& z : zones) names.push_back(z.zone);
    const ZdumpTable zdump = ZdumpTable::run(names, 1946, 2038);
    int sides = 0;
    for (const auto& z : zones)
        for (const ZdumpSwitch& w : zdump.switches(z.zone))
            for (const EpochSeconds instant : {w.ut - 3600, w.ut + 3600}) {
                const int offset = instant < w.ut ? w.offset_before : w.offset_after;
                const CivilTime t = civil_time(instant + offset);
                if (zdump.at_local(z.zone, t.year, t.month, t.day, t.second_of_day).kind != LocalTimeKind::Regular)
                    continue;
                const auto era = std::find_if(z.eras.rbegin(), z.eras.rend(),
                                              [&](const Era& e) { return instant >= e.from; });
                EXPECT_NE(era, z.eras.rend()) << z.zone << " " << instant;
                if (era == z.eras.rend()) continue;
                const double clock = offset / 3600.0;
                expect_offsets({z.zone, double(t.year), double(t.month), double(t.day), t.second_of_day / 3600.0,
                                std::min(era->standard, clock), clock});
                ++sides;
            }
    EXPECT_GT(sides, 400) << "sides of switches checked";
}

// The Zone line in force is the one the source states for the moment, also
// after a zone's last switch while an earlier line still held:
// America/Blanc-Sablon "-4 C A%sT 1970", "-4 - AST" (no switch in 1970);
// Asia/Tashkent "6 R %z 1991 Mar 31 2", "5 R %z 1992", "5 - %z".
TEST(TzDatabase, TheLineInForceAfterTheLastSwitch) {
    const struct {
        const char* zone;
        double year, month, day;
        const char* rules;
        int until_year;  // 0: the zone's last line
    } cases[] = {
        {"America/Blanc-Sablon", 1960, 1, 15, "C", 1970},
        {"America/Blanc-Sablon", 1971, 1, 15, "-", 0},
        {"Asia/Tashkent", 1991, 11, 8, "R", 1992},
        {"Asia/Tashkent", 1992, 1, 15, "-", 0},
    };
    for (const auto& c : cases) {
        const auto offsets = tz_database_offsets(c.zone, c.year, c.month, c.day, 12);
        EXPECT_TRUE(offsets && offsets->line) << c.zone << " " << c.year;
        if (!offsets || !offsets->line) continue;
        EXPECT_EQ(offsets->line->rules, c.rules) << c.zone << " " << c.year;
        EXPECT_EQ(offsets->line->until.has_value(), c.until_year != 0) << c.zone << " " << c.year;
        if (offsets->line->until) {
            EXPECT_EQ(*offsets->line->until, tz_source_local(c.until_year, 1, 1)) << c.zone;
        }
        const std::vector<const TzZoneLine*> lines = tz_database_lines(c.zone);
        EXPECT_NE(std::find(lines.begin(), lines.end(), offsets->line), lines.end()) << "a line of the zone's own";
    }
}

TEST(TzDatabase, NothingForAnUnknownNameOrAnImpossibleDate) {
    EXPECT_FALSE(tz_database_offsets("Europe/Atlantis", 1990, 1, 1, 12));
    EXPECT_FALSE(tz_database_offsets("", 1990, 1, 1, 12));
    EXPECT_FALSE(tz_database_offsets("Europe/Berlin", 1990, 0, 1, 12));
    EXPECT_FALSE(tz_database_offsets("Europe/Berlin", 1990, 13, 1, 12));
    EXPECT_FALSE(tz_database_offsets("Europe/Berlin", 1990, 1, 0, 12));
    EXPECT_FALSE(tz_database_offsets("Europe/Berlin", 1e300, 1, 1, 12));
    // An hour no clock shows is taken as noon.
    EXPECT_DOUBLE_EQ(tz_database_offsets("Europe/Berlin", 1990, 7, 1, 99)->clock, 2);
}

// A time the clocks jumped over takes the offset after the switch, a time they
// showed twice its first pass; both are named. After 2037 the rule at the end of
// the zone file names them the same way, with its own forms of the switch day
// and hour: Greenland at 23 h of the Saturday before the last Sunday of March,
// Chile at 24 h of the first Saturday of September, Ireland's winter as a
// negative summer time, Sydney's autumn in April.
TEST(TzDatabase, SkippedAndDoubledTimesAreNamed) {
    const TzCase cases[] = {
        {"America/New_York", 2019, 3, 10, 2.5, -5, -4, LocalTimeKind::Skipped},
        {"America/New_York", 2019, 3, 10, 3, -5, -4, LocalTimeKind::Regular},
        {"America/New_York", 2019, 11, 3, 1.5, -5, -4, LocalTimeKind::Doubled},
        {"America/New_York", 2019, 11, 3, 2, -5, -5, LocalTimeKind::Regular},
        {"Europe/Moscow", 1990, 3, 25, 2.5, 3, 4, LocalTimeKind::Skipped},
        {"Europe/Moscow", 1990, 9, 30, 2.5, 3, 4, LocalTimeKind::Doubled},
        {"America/New_York", 2045, 3, 12, 2.5, -5, -4, LocalTimeKind::Skipped},
        {"America/New_York", 2045, 11, 5, 1.5, -5, -4, LocalTimeKind::Doubled},
        {"America/New_York", 2045, 11, 5, 2, -5, -5, LocalTimeKind::Regular},
        {"America/Nuuk", 2045, 3, 25, 22.5, -2, -2, LocalTimeKind::Regular},
        {"America/Nuuk", 2045, 3, 25, 23.5, -2, -1, LocalTimeKind::Skipped},
        {"America/Nuuk", 2045, 10, 28, 23.5, -2, -1, LocalTimeKind::Doubled},
        {"America/Santiago", 2045, 9, 3, 0.5, -4, -3, LocalTimeKind::Skipped},
        {"America/Santiago", 2045, 4, 1, 23.5, -4, -3, LocalTimeKind::Doubled},
        {"Europe/Dublin", 2045, 3, 26, 1.5, 0, 1, LocalTimeKind::Skipped},
        {"Europe/Dublin", 2045, 10, 29, 1.5, 0, 1, LocalTimeKind::Doubled},
        {"Europe/Dublin", 2045, 10, 29, 2, 0, 0, LocalTimeKind::Regular},
        {"Australia/Sydney", 2045, 4, 2, 2.5, 10, 11, LocalTimeKind::Doubled},
        {"Australia/Sydney", 2045, 10, 1, 2.5, 10, 11, LocalTimeKind::Skipped},
    };
    for (const TzCase& c : cases) expect_offsets(c);
}

// Every name is asked as the zone it names: a link (Australia/ACT, NZ,
// Brazil/East, a file of its own in the system's folder) answers at every date
// as its zone does, summer time of the southern hemisphere included, and has
// its zone's countries and main place. Before, a link's hemisphere was looked
// up by its own name, which the zone tables do not list, and its summers
// "held a northern winter".
TEST(TzDatabase, EveryLinkAnswersAsItsZone) {
    const TzSource source = read_tz_source("/usr/share/zoneinfo/tzdata.zi");
    ASSERT_FALSE(source.failure);
    int links = 0;
    for (const auto& [link, zone] : source.links) {
        if (!tz_database_knows(link)) continue;
        ++links;
        EXPECT_EQ(tz_database_countries(link), tz_database_countries(zone)) << link;
        const auto main = tz_database_main_place(link), zone_main = tz_database_main_place(zone);
        EXPECT_EQ(main.has_value(), zone_main.has_value()) << link;
        if (main && zone_main) {
            EXPECT_EQ(main->latitude, zone_main->latitude) << link;
            EXPECT_EQ(main->longitude, zone_main->longitude) << link;
        }
        for (int year = 1960; year <= 2040; ++year)
            for (const int month : {1, 4, 7, 10}) {
                const auto asked = tz_database_offsets(link, year, month, 15, 12);
                const auto own = tz_database_offsets(zone, year, month, 15, 12);
                EXPECT_TRUE(asked && own) << link << " " << year << "-" << month;
                if (!asked || !own) continue;
                EXPECT_EQ(asked->summer, own->summer) << link << " " << year << "-" << month;
                EXPECT_EQ(asked->standard, own->standard) << link << " " << year << "-" << month;
                EXPECT_EQ(asked->clock, own->clock) << link << " " << year << "-" << month;
                EXPECT_EQ(asked->line, own->line) << link << " " << year << "-" << month;
            }
    }
    EXPECT_GT(links, 100);
    for (const char* southern : {"Australia/ACT", "NZ", "Chile/Continental", "Brazil/East"}) {
        const auto january = tz_database_offsets(southern, 2010, 1, 15, 12);
        EXPECT_TRUE(january) << southern;
        if (january) {
            EXPECT_TRUE(january->summer) << southern;
        }
    }
}

// The rectification scores its candidates on several threads at once; the rule
// after a zone file's last switch is read on first use, here by all of them.
TEST(TzDatabase, SeveralThreadsAtOnce) {
    std::vector<std::thread> threads;
    std::vector<double> clocks(8), later(8);
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&clocks, &later, t] {
            const char* zone = t % 2 ? "Asia/Kolkata" : "Australia/Adelaide";
            for (int i = 0; i < 200; ++i) {
                later[t] = tz_database_offsets(zone, 2050, 1, 1 + i % 28, 12)->clock;
                clocks[t] = tz_database_offsets(zone, 1990, 1, 1 + i % 28, 12)->clock;
            }
        });
    for (std::thread& t : threads) t.join();
    for (int t = 0; t < 8; ++t) {
        EXPECT_DOUBLE_EQ(clocks[t], t % 2 ? 5.5 : 10.5) << t;
        EXPECT_DOUBLE_EQ(later[t], t % 2 ? 5.5 : 10.5) << t;
    }
}

}  // namespace
