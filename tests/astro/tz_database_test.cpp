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
};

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
        {"America/New_York", 1990, 4, 1, 2.5, -5, -4},
        {"America/New_York", 1990, 10, 28, 1.5, -5, -4},
        {"America/New_York", 1990, 10, 28, 2.5, -5, -5},
        // Changes of recent years, which the system's database carries: Mexico
        // without summer time since October 2022, Kazakhstan in one zone since
        // March 2024, Egypt's summer time again since 2023.
        {"America/Mexico_City", 2024, 6, 1, 12, -6, -6},
        {"Asia/Almaty", 2024, 6, 1, 12, 5, 5},
        {"Africa/Cairo", 2024, 7, 1, 12, 2, 3},
        // After 2037 the zone's last rule goes on: New York switches on the
        // second Sunday of March (12 March 2045) and the first of November
        // (5 November 2045); Sydney keeps its summer time in January.
        {"America/New_York", 2045, 3, 11, 12, -5, -5},
        {"America/New_York", 2045, 3, 12, 12, -5, -4},
        {"America/New_York", 2045, 11, 4, 12, -5, -4},
        {"America/New_York", 2045, 11, 5, 12, -5, -5},
        {"Australia/Sydney", 2100, 1, 15, 12, 10, 11},
        {"Asia/Tokyo", 3000, 7, 1, 12, 9, 9},
    };
    for (const TzCase& c : cases) {
        const auto offsets = tz_database_offsets(c.zone, c.year, c.month, c.day, c.hour);
        const std::string where = std::string(c.zone) + " " + std::to_string(int(c.year)) + "-" +
                                  std::to_string(int(c.month)) + "-" + std::to_string(int(c.day)) + " " +
                                  std::to_string(c.hour);
        ASSERT_TRUE(offsets) << where;
        EXPECT_DOUBLE_EQ(offsets->standard, c.standard) << where;
        EXPECT_DOUBLE_EQ(offsets->clock, c.clock) << where;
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

// The rectification scores its candidates on several threads at once.
TEST(TzDatabase, SeveralThreadsAtOnce) {
    std::vector<std::thread> threads;
    std::vector<double> clocks(8);
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&clocks, t] {
            const char* zone = t % 2 ? "Asia/Kolkata" : "Australia/Adelaide";
            for (int i = 0; i < 200; ++i) clocks[t] = tz_database_offsets(zone, 1990, 1, 1 + i % 28, 12)->clock;
        });
    for (std::thread& t : threads) t.join();
    for (int t = 0; t < 8; ++t) EXPECT_DOUBLE_EQ(clocks[t], t % 2 ? 5.5 : 10.5) << t;
}

}  // namespace
