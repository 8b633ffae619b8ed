// The reader of zdump's interval format, on a small excerpt of what zdump
// prints: the sweep of the atlas's zones trusts it.
#include <gtest/gtest.h>

#include <sstream>

#include "support/zdump_table.h"

namespace {

// A row gives the clock's reading just after the switch and the offset from then on. The offset
// before it comes from the previous row, so each zone opens with a "-" row that has no date.
TEST(ZdumpTable, ReadsSwitchesAndTheClockAtALocalTime) {
    // New York in 2019; Monrovia's offset of 1972 keeps its seconds.
    std::istringstream printed(
        "\nTZ=\"America/New_York\"\n-\t-\t-05\tEST\n2019-03-10\t03\t-04\tEDT\t1\n2019-11-03\t01\t-05\tEST\n"
        "\nTZ=\"Africa/Monrovia\"\n-\t-\t-004430\tMMT\n1972-01-07\t00:44:30\t+00\tGMT\n"
        "\nTZ=\"Asia/Dubai\"\n-\t-\t+04\n");
    const ZdumpTable table = ZdumpTable::parse(printed);
    // An ASSERT, because indexing [0] on an empty list would be undefined.
    ASSERT_EQ(table.switches("America/New_York").size(), 2u);
    const ZdumpSwitch& spring = table.switches("America/New_York")[0];
    // The row reads 03 at -04, so the instant is 3 + 4 = 7 h UT; reading it on the old clock of
    // -05 would give 8 h.
    EXPECT_EQ(spring.ut, epoch_seconds(2019, 3, 10, 7 * 3600));
    EXPECT_EQ(spring.offset_before, -5 * 3600);
    EXPECT_EQ(spring.offset_after, -4 * 3600);
    EXPECT_FALSE(spring.summer_before);
    EXPECT_TRUE(spring.summer_after);
    EXPECT_EQ(table.switches("Africa/Monrovia")[0].ut, epoch_seconds(1972, 1, 7, 44 * 60 + 30));

    struct Case {
        const char* zone;
        int year, month, day, second;
        int offset;
        bool summer;
        LocalTimeKind kind;
    };
    // A skipped time takes the offset after the switch, and a doubled one its first reading, the
    // offset before. In November the clock falls from 02:00 to 01:00, so seconds 3600 to 7199 are
    // doubled and 7200 is regular again. Monrovia jumps from 00:00:00 to 00:44:30, which makes
    // midnight skipped.
    const Case cases[] = {
        {"America/New_York", 2019, 3, 10, 3600 + 3599, -5 * 3600, false, LocalTimeKind::Regular},
        {"America/New_York", 2019, 3, 10, 2 * 3600, -4 * 3600, true, LocalTimeKind::Skipped},
        {"America/New_York", 2019, 3, 10, 3 * 3600, -4 * 3600, true, LocalTimeKind::Regular},
        {"America/New_York", 2019, 11, 3, 3600 - 1, -4 * 3600, true, LocalTimeKind::Regular},
        {"America/New_York", 2019, 11, 3, 3600, -4 * 3600, true, LocalTimeKind::Doubled},
        {"America/New_York", 2019, 11, 3, 2 * 3600 - 1, -4 * 3600, true, LocalTimeKind::Doubled},
        {"America/New_York", 2019, 11, 3, 2 * 3600, -5 * 3600, false, LocalTimeKind::Regular},
        {"America/New_York", 2019, 7, 1, 12 * 3600, -4 * 3600, true, LocalTimeKind::Regular},
        {"America/New_York", 2019, 1, 1, 0, -5 * 3600, false, LocalTimeKind::Regular},
        {"Africa/Monrovia", 1972, 1, 7, 0, 0, false, LocalTimeKind::Skipped},
        {"Africa/Monrovia", 1972, 1, 6, 23 * 3600, -(44 * 60 + 30), false, LocalTimeKind::Regular},
        {"Asia/Dubai", 2000, 6, 1, 0, 4 * 3600, false, LocalTimeKind::Regular},
    };
    for (const Case& c : cases) {
        const ZdumpLocalTime t = table.at_local(c.zone, c.year, c.month, c.day, c.second);
        const std::string where = std::string(c.zone) + " " + std::to_string(c.month) + "-" + std::to_string(c.day) +
                                  " " + std::to_string(c.second);
        EXPECT_EQ(t.offset, c.offset) << where;
        EXPECT_EQ(t.summer, c.summer) << where;
        EXPECT_EQ(t.kind, c.kind) << where;
    }
}

TEST(ZdumpTable, RefusesWhatItDoesNotKnow) {
    // In turn: an hour of offset with one digit, a month with one digit, a row before any TZ
    // heading, and a summer mark of -1 after an empty abbreviation.
    for (const char* text : {"TZ=\"A/B\"\n-\t-\t+5\n", "TZ=\"A/B\"\n-\t-\t+05\n2019-3-10\t03\t-04\n",
                             "-\t-\t+05\n", "TZ=\"A/B\"\n-\t-\t+05\t\t-1\n"}) {
        std::istringstream printed(text);
        EXPECT_THROW(ZdumpTable::parse(printed), std::runtime_error) << text;
    }
}

TEST(ZdumpTable, CivilTimeRoundTrip) {
    EXPECT_EQ(epoch_seconds(1970, 1, 1), 0);
    // 10957 days to the start of 2000 and 60 more, 29 February included: 11017 * 86400.
    EXPECT_EQ(epoch_seconds(2000, 3, 1), 951868800);
    EXPECT_EQ(epoch_seconds(1900, 1, 1), -2208988800);
    // The round trip alone would miss an error the two functions share, so the fixed values above
    // pin epoch_seconds first. The times include the last second of 1969, just below zero, and the
    // last of 29 February 2000.
    for (const EpochSeconds t : {EpochSeconds{-2208988800}, EpochSeconds{-1}, EpochSeconds{951868799},
                                 EpochSeconds{4102444800}}) {
        const CivilTime c = civil_time(t);
        EXPECT_EQ(epoch_seconds(c.year, c.month, c.day, c.second_of_day), t) << t;
    }
    const CivilTime leap = civil_time(epoch_seconds(2100, 2, 28) + 86400);
    EXPECT_EQ(leap.month, 3);  // 2100 is no leap year
    EXPECT_EQ(leap.day, 1);
}

}  // namespace
