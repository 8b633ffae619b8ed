// The Zone lines of a time-zone source text, and what the reading says of a
// file it could not read.
#include "astro/tz_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "common/failure_log.h"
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
    ASSERT_NE(source.refusal_of("Test/Broken"), nullptr);
    EXPECT_EQ(*source.refusal_of("Test/Broken"), "строка 10: месяц «Smarch» не читается");
    ASSERT_NE(source.lines_of("Test/Long"), nullptr);
    EXPECT_EQ(source.lines_of("Test/Long")->size(), 2u);
    EXPECT_EQ(source.lines_of("Test/Nowhere"), nullptr);
}

// Each form of zic's grammar these lines need, in a text of its own: what is
// read of the zone named, or why the zone is refused. A zone is never dropped
// without its reason.
TEST(TzSource, ReadsZicsGrammarOrSaysWhyNot) {
    const std::vector<seconds> none;
    const struct {
        const char* what;
        const char* text;
        const char* zone;
        // What is read: the lines' standard offsets, and of the first line its
        // end, rules, negative saving and savings counted as standard time.
        std::vector<seconds> standards;
        std::optional<seconds> until;
        const char* rules;
        bool negative;
        std::vector<seconds> standard_savings;
        const char* refused;  // or why it is refused
    } cases[] = {
        {"a SAVE marked daylight (d) or standard (s)",
         "R X 2000 ma - Mar lastSu 1u 1:00d S\nR X 2000 ma - O lastSu 1u 0s -\nZ T/A 1 X CE%sT\n",
         "T/A",
         {seconds{3600}},
         std::nullopt,
         "X",
         false,
         none,
         nullptr},
        {"a rule's saving counted as standard time",
         "R Y 2000 ma - Mar lastSu 1u 0:30s -\nR Y 2000 ma - O lastSu 1u -1d S\nZ T/A 1 Y A%sT\n",
         "T/A",
         {seconds{3600}},
         std::nullopt,
         "Y",
         true,
         {seconds{1800}},
         nullptr},
        {"a saving of the line's own, as standard time", "Z T/A 1 1:00s A\n", "T/A", {seconds{3600}}, std::nullopt, "1:00s", false, {seconds{3600}}, nullptr},
        {"a comment inside a word", "Z T/B 2 - EET#1990 Jun\n", "T/B", {seconds{7200}}, std::nullopt, "-", false, none, nullptr},
        {"quoted fields, with blanks and a #", "Z \"T/C\" 2 - \"E #T\" 1990 \"Jun\" 1\n3 - X\n", "T/C", {seconds{7200}, seconds{10800}}, source_local(1990, 6, 1), "-", false, none, nullptr},
        {"a line of more than twelve words, a comment glued to it",
         "Z T/D 2 - EET 1990#a b c d e f g h i j k l m n o\n3 - X\n",
         "T/D",
         {seconds{7200}, seconds{10800}},
         source_local(1990, 1, 1),
         "-",
         false,
         none,
         nullptr},
        {"LAST in capitals", "Z T/F 1 - A 1990 Mar LASTSU 2\n2 - B\n", "T/F", {seconds{3600}, seconds{7200}}, source_local(1990, 3, 25, 7200), "-", false, none, nullptr},
        {"last with the weekday spelled out", "Z T/F 1 - A 1990 Mar lastsunday 2\n2 - B\n", "T/F", {seconds{3600}, seconds{7200}}, source_local(1990, 3, 25, 7200), "-", false, none, nullptr},
        {"31 April", "Z T/H 1 - A 1990 Ap 31\n2 - B\n", "T/H", {}, std::nullopt, "", false, none, "строка 1: дня 31 нет в месяце 4 года 1990"},
        {"29 February of a common year", "Z T/H 1 - A 1990 F 29\n2 - B\n", "T/H", {}, std::nullopt, "", false, none, "строка 1: дня 29 нет в месяце 2 года 1990"},
        {"the first Sunday from 31 June", "Z T/H 1 - A 1989\n2 - B 1990 Jun Sun>=31\n3 - C\n", "T/H", {}, std::nullopt, "", false, none, "строка 2: дня 31 нет в месяце 6 года 1990"},
        {"29 February of a leap year", "Z T/H 1 - A 1992 F 29\n2 - B\n", "T/H", {seconds{3600}, seconds{7200}}, source_local(1992, 2, 29), "-", false, none, nullptr},
        {"La is no last", "Z T/H 1 - A 1990 Mar LaSu\n2 - B\n", "T/H", {}, std::nullopt, "", false, none, "строка 1: день «LaSu» не читается"},
        {"quotes that do not pair", "Z T/I 1 - A 1990\n2 - \"B\n", "T/I", {}, std::nullopt, "", false, none, "строка 2: непарные кавычки"},
        {"too many fields", "Z T/J 1 - A 1990 Jun 1 0 extra\n2 - B\n", "T/J", {}, std::nullopt, "", false, none, "строка 1: в строке пояса 10 полей"},
        {"no continuation after an end", "Z T/K 1 - A 1990\nR X 2000 ma - Mar lastSu 1u 1 S\n", "T/K", {}, std::nullopt, "", false, none, "строка 2: в строке пояса 10 полей"},
        {"the file ends after an end", "Z T/K 1 - A 1990\n", "T/K", {}, std::nullopt, "", false, none, "строка 2: нет строки продолжения после строки с окончанием"},
        {"a line after the last", "Z T/L 1 - A\n2 - B\n", "T/L", {}, std::nullopt, "", false, none, "строка 2: строка продолжения после последней строки пояса"},
        {"a rule that cannot be read", "R Z 2000 ma - Mar lastSu 1u 1h S\nZ T/M 1 Z A%sT\n", "T/M", {}, std::nullopt, "", false, none, "строка 2: правило «Z» не читается (строка 1: поправка «1h» не читается)"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        folder.write("tzdata.zi", c.text);
        const TzSource source = read_tz_source(folder.path() / "tzdata.zi");
        const auto* lines = source.lines_of(c.zone);
        if (c.refused) {
            EXPECT_EQ(lines, nullptr) << c.what;
            ASSERT_NE(source.refusal_of(c.zone), nullptr) << c.what;
            EXPECT_EQ(*source.refusal_of(c.zone), c.refused) << c.what;
            continue;
        }
        EXPECT_EQ(source.refusal_of(c.zone), nullptr) << c.what << ": " << *source.refusal_of(c.zone);
        ASSERT_NE(lines, nullptr) << c.what;
        ASSERT_EQ(lines->size(), c.standards.size()) << c.what;
        for (std::size_t k = 0; k < lines->size(); ++k) EXPECT_EQ((*lines)[k].standard, c.standards[k]) << c.what;
        EXPECT_EQ(lines->front().until, c.until) << c.what;
        EXPECT_EQ(lines->front().rules, c.rules) << c.what;
        EXPECT_EQ(lines->front().negative_rule, c.negative) << c.what;
        EXPECT_EQ(lines->front().standard_savings, c.standard_savings) << c.what;
        // A line begins where the one before it ends.
        for (std::size_t k = 1; k < lines->size(); ++k) EXPECT_EQ((*lines)[k].since, (*lines)[k - 1].until) << c.what;
        EXPECT_FALSE(lines->front().since) << c.what;
    }
}

// A link names its zone through links to links, in any order of the lines;
// a circle of links names none.
TEST(TzSource, ALinkToALinkNamesTheZone) {
    TempFolder folder;
    folder.write("tzdata.zi",
                 "L T/L1 T/L2\n"
                 "Z T/Zone 1 - A\n"
                 "L T/Zone T/L1\n"
                 "L T/L2 T/L3\n"
                 "L T/C1 T/C2\n"
                 "L T/C2 T/C1\n"
                 "L T/Zone\n"
                 "L T/Zone T/Bad extra\n");
    const TzSource source = read_tz_source(folder.path() / "tzdata.zi");
    const auto* zone = source.lines_of("T/Zone");
    ASSERT_NE(zone, nullptr);
    for (const char* link : {"T/L1", "T/L2", "T/L3"}) EXPECT_EQ(source.lines_of(link), zone) << link;
    EXPECT_EQ(source.lines_of("T/C1"), nullptr);
    EXPECT_EQ(source.lines_of("T/C2"), nullptr);
    // A link line of another form refuses the name it gives, not its zone.
    EXPECT_EQ(source.refusal_of("T/Zone"), nullptr);
    ASSERT_NE(source.refusal_of("T/Bad"), nullptr);
    EXPECT_EQ(*source.refusal_of("T/Bad"), "строка 8: строка связи не читается");
}

// Each zone refused is written to the failure log once, with its reason; the
// zones read are not.
TEST(TzSource, EachRefusedZoneIsLoggedWithItsReason) {
    TempFolder folder;
    folder.write("tzdata.zi",
                 "Z T/Good 1 - A\n"
                 "Z T/B 1 - A 1990 Ap 31\n"
                 "2 - B\n"
                 "Z T/A 1 - A 1990 Smarch\n"
                 "2 - B\n");
    const TzSource source = read_tz_source(folder.path() / "tzdata.zi");
    failure_log::set_file(folder.path() / "vortanel.log");
    log_refused_zones(source);
    failure_log::set_file({});
    const std::string file = (folder.path() / "tzdata.zi").string();
    EXPECT_EQ(folder.bytes("vortanel.log"),
              "Не удалось прочитать пояс «T/A» в файле базы часовых поясов «" + file +
                  "». | строка 4: месяц «Smarch» не читается\n"
                  "Не удалось прочитать пояс «T/B» в файле базы часовых поясов «" +
                  file +
                  "». | строка 2: дня 31 нет в месяце 4 года 1990\n");
    EXPECT_FALSE(source.failure) << "a file with zones read is read";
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
    // Every zone of it is read: none is refused.
    for (const auto& [zone, why] : source.refused) ADD_FAILURE() << zone << ": " << why;
    // The line Moscow time began on in Kaliningrad, on the Soviet rules.
    const auto& kaliningrad = *source.lines_of("Europe/Kaliningrad");
    const auto soviet = std::find_if(kaliningrad.begin(), kaliningrad.end(),
                                     [](const TzZoneLine& l) { return l.since == source_local(1946, 4, 7); });
    ASSERT_NE(soviet, kaliningrad.end());
    EXPECT_EQ(soviet->standard, seconds{3 * 3600});
    EXPECT_EQ(soviet->rules, line->rules);
}

}  // namespace
