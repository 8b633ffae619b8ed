// The Zone lines of a time-zone source text, and what the reading says of a
// file it could not read.
#include "astro/tz_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>

#include "support/temp_folder.h"
#include "support/zdump_table.h"

namespace {

using std::chrono::seconds;

seconds source_local(int year, int month, int day, int second_of_day = 0) {
    return seconds{epoch_seconds(year, month, day, second_of_day)};
}

// The forms zic takes: shortened words, days as "lastSa" and "Su>=8", the
// clock of an end, an hour 24, offsets with seconds; a rule with a negative
// saving anywhere; a link; a zone with a line this reading does not know is
// left out, whatever its other lines.
TEST(TzSource, ReadsTheZoneLinesInZicsForms) {
    TempFolder folder;
    folder.write("tzdata.zi",
                 "# version test\n"
                 "R X 2000 ma - Mar lastSu 1u 1 S\n"
                 "Z Test/Plain 1:8:24 - LMT 1900 Ja 1\n"
                 "1 X CE%sT 1995 Mar Su>=8 2s\n"
                 "2 - EET 2001 Au lastSa 24\n"
                 "3 N X 2010 O 31 1u  # a comment\n"
                 "-0:30 - -0030\n"
                 "Rule N 1990 only - O 1 2 -1:00 W\n"
                 "L Test/Plain Test/Link\n"
                 "Z Test/Broken 1 - A 1990 Smarch\n"
                 "2 - B\n"
                 "Zone Test/Long 2 - A 1990 Jun 21\n"
                 "3 - B\n");
    const TzSource source = read_tz_source(folder.path() / "tzdata.zi");
    EXPECT_FALSE(source.failure);
    const auto* lines = source.lines_of("Test/Plain");
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(source.lines_of("Test/Link"), lines);
    ASSERT_EQ(lines->size(), 5u);
    const struct {
        seconds standard;
        std::optional<seconds> until;
        char clock;
        bool negative_rule;
    } expected[] = {
        {seconds{4104}, source_local(1900, 1, 1), 'w', false},
        {seconds{3600}, source_local(1995, 3, 12, 2 * 3600), 's', false},  // the first Sunday from the 8th
        {seconds{7200}, source_local(2001, 8, 26), 'w', false},            // 24 h of Saturday 25 August
        {seconds{10800}, source_local(2010, 10, 31, 3600), 'u', true},     // rule N saves -1 h
        {seconds{-1800}, std::nullopt, 'w', false},
    };
    for (std::size_t k = 0; k < lines->size(); ++k) {
        const TzZoneLine& line = (*lines)[k];
        EXPECT_EQ(line.standard, expected[k].standard) << k;
        EXPECT_EQ(line.until, expected[k].until) << k;
        if (line.until) {
            EXPECT_EQ(line.until_clock, expected[k].clock) << k;
        }
        EXPECT_EQ(line.negative_rule, expected[k].negative_rule) << k;
    }
    EXPECT_EQ(source.lines_of("Test/Broken"), nullptr);
    ASSERT_NE(source.lines_of("Test/Long"), nullptr);
    EXPECT_EQ(source.lines_of("Test/Long")->size(), 2u);
    EXPECT_EQ(source.lines_of("Test/Nowhere"), nullptr);
}

// A file that cannot be read, or that describes no zone, is a failure the
// caller can name; nothing is described then.
TEST(TzSource, SaysWhyAFileCouldNotBeRead) {
    TempFolder folder;
    folder.write("empty.zi", "# version test\nR X 2000 ma - Mar lastSu 1u 1 S\n");
    std::filesystem::create_directories(folder.path() / "folder.zi");
    std::filesystem::create_symlink("loop.zi", folder.path() / "loop.zi");
    const struct {
        const char* name;
        int error_number;
    } cases[] = {
        {"absent.zi", ENOENT},
        {"folder.zi", EISDIR},
        {"loop.zi", ELOOP},
        {"empty.zi", 0},
    };
    for (const auto& c : cases) {
        const TzSource source = read_tz_source(folder.path() / c.name);
        ASSERT_TRUE(source.failure) << c.name;
        EXPECT_EQ(source.failure->file, (folder.path() / c.name).string()) << c.name;
        EXPECT_EQ(source.failure->error_number, c.error_number) << c.name;
        EXPECT_TRUE(source.zones.empty()) << c.name;
    }
}

// The system's own source describes the zones the program names, through
// their links too.
TEST(TzSource, TheSystemsSourceDescribesItsZones) {
    const TzSource source = read_tz_source("/usr/share/zoneinfo/tzdata.zi");
    ASSERT_FALSE(source.failure);
    for (const char* zone : {"Europe/Moscow", "Europe/Kyiv", "Europe/Kiev", "America/New_York", "Asia/Kolkata",
                             "Europe/Dublin", "Africa/Casablanca", "Australia/Sydney"}) {
        const auto* lines = source.lines_of(zone);
        ASSERT_NE(lines, nullptr) << zone;
        EXPECT_FALSE(lines->back().until) << zone;
    }
    // Moscow's standard from 1930 to 1991 was +3: "3 R MSK/MSD 1991 Mar 31 2s".
    const auto& moscow = *source.lines_of("Europe/Moscow");
    const auto line = std::find_if(moscow.begin(), moscow.end(),
                                   [](const TzZoneLine& l) { return l.until == source_local(1991, 3, 31, 2 * 3600); });
    ASSERT_NE(line, moscow.end());
    EXPECT_EQ(line->standard, seconds{3 * 3600});
    EXPECT_EQ(line->until_clock, 's');
    EXPECT_TRUE(source.lines_of("Europe/Dublin")->back().negative_rule);
    EXPECT_FALSE(moscow.back().negative_rule);
}

}  // namespace
