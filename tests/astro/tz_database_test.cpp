// Offsets from the system's time-zone database.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "astro/tz_database.h"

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
    EXPECT_DOUBLE_EQ(offsets->standard, c.standard) << where;
    EXPECT_DOUBLE_EQ(offsets->clock, c.clock) << where;
    EXPECT_EQ(offsets->kind, c.kind) << where;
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
        // Morocco's file lists its Ramadan hours up to 2087: +0 in Ramadan of
        // 2045, its standard +1 again in September.
        {"Africa/Casablanca", 2045, 7, 25, 12, 1, 0},
        {"Africa/Casablanca", 2045, 9, 15, 12, 1, 1},
        // Ireland's rule counts its summer offset as standard: winter is +0
        // under a standard +1.
        {"Europe/Dublin", 2040, 1, 15, 12, 1, 0},
        {"Europe/Dublin", 2040, 7, 15, 12, 1, 1},
    };
    for (const TzCase& c : cases) expect_offsets(c);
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
        {"Europe/Dublin", 2045, 3, 26, 1.5, 1, 1, LocalTimeKind::Skipped},
        {"Europe/Dublin", 2045, 10, 29, 1.5, 1, 1, LocalTimeKind::Doubled},
        {"Europe/Dublin", 2045, 10, 29, 2, 1, 0, LocalTimeKind::Regular},
        {"Australia/Sydney", 2045, 4, 2, 2.5, 10, 11, LocalTimeKind::Doubled},
        {"Australia/Sydney", 2045, 10, 1, 2.5, 10, 11, LocalTimeKind::Skipped},
    };
    for (const TzCase& c : cases) expect_offsets(c);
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
