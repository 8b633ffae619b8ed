// The Zone lines of a time-zone source text, and what the reading says of a
// file it could not read.
#include "astro/tz_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <optional>
#include <string>
#include <vector>

#include "common/failure_log.h"
#include "support/temp_folder.h"
#include "support/zdump_table.h"

namespace {

using std::chrono::seconds;
using namespace std::string_literals;

seconds source_local(int year, int month, int day, int second_of_day = 0) {
    return seconds{epoch_seconds(year, month, day, second_of_day)};
}

// The forms zic takes: shortened words, days as "lastSa" and "Su>=8", the
// clock of an end, an hour 24, offsets with seconds; a rule with a negative
// saving anywhere; no rule written "-" or as an empty quoted field; a link; a
// zone with a line this reading does not know is left out, whatever its other
// lines.
TEST(TzSource, ReadsTheZoneLinesInZicsForms) {
    TempFolder folder;
    folder.write("tzdata.zi",
                 "# version test\n"
                 "R X 2000 ma - Mar lastSu 1u 1 S\n"
                 "R X 2000 ma - O lastSu 1u 0 -\n"
                 "Z Test/Plain 1:8:24 - LMT 1900 Ja 1\n"
                 "1 X CE%sT 1995 Mar Su>=8 2s\n"
                 "2 \"\" EET 2001 Au lastSa 24\n"
                 "3 N X 2010 O 31 1u  # a comment\n"
                 "-0:30 0 -0030\n"
                 "Rule N 1990 only - O 1 2 -1:00 W\n"
                 "L Test/Plain Test/Link\n"
                 "L Test/Broken Test/Broken/Link\n"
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
        const char* rules;
        bool negative_rule;
    } expected[] = {
        {seconds{4104}, source_local(1900, 1, 1), 'w', "-", false},
        {seconds{3600}, source_local(1995, 3, 12, 2 * 3600), 's', "X", false},  // the first Sunday from the 8th
        {seconds{7200}, source_local(2001, 8, 26), 'w', "-", false},            // 24 h of Saturday 25 August
        {seconds{10800}, source_local(2010, 10, 31, 3600), 'u', "N", true},     // rule N saves -1 h
        {seconds{-1800}, std::nullopt, 'w', "0", false},
    };
    for (std::size_t k = 0; k < lines->size(); ++k) {
        const TzZoneLine& line = (*lines)[k];
        EXPECT_EQ(line.standard, expected[k].standard) << k;
        EXPECT_EQ(line.until, expected[k].until) << k;
        if (line.until) {
            EXPECT_EQ(line.until_clock, expected[k].clock) << k;
        }
        EXPECT_EQ(line.rules, expected[k].rules) << k;
        EXPECT_EQ(line.negative_rule, expected[k].negative_rule) << k;
    }
    EXPECT_EQ(source.lines_of("Test/Broken"), nullptr);
    ASSERT_NE(source.refusal_of("Test/Broken"), nullptr);
    EXPECT_EQ(*source.refusal_of("Test/Broken"), "строка 12: месяц «Smarch» не читается");
    // A link to a zone refused says why, as its zone does.
    ASSERT_NE(source.refusal_of("Test/Broken/Link"), nullptr);
    EXPECT_EQ(*source.refusal_of("Test/Broken/Link"), *source.refusal_of("Test/Broken"));
    ASSERT_NE(source.lines_of("Test/Long"), nullptr);
    EXPECT_EQ(source.lines_of("Test/Long")->size(), 2u);
    EXPECT_EQ(source.lines_of("Test/Nowhere"), nullptr);
}

// zic, the system's compiler of these texts, run on a text of a test: whether
// it compiled it, and the clocks of one zone as zdump prints them from what it
// wrote.
namespace zic_side {

struct Clock {
    int offset = 0;  // seconds east of Greenwich
    bool summer = false;
};

struct Compiled {
    bool accepted = false;
    std::string said;  // zic's words on the text
    Clock first;       // before its first switch
    std::vector<ZdumpSwitch> switches;

    Clock at(EpochSeconds ut) const {
        Clock clock = first;
        for (const ZdumpSwitch& s : switches)
            if (s.ut <= ut) clock = {s.offset_after, s.summer_after};
        return clock;
    }
};

// Runs zic on the folder's tzdata.zi into a folder of its own; the clocks of
// `zone` where it compiled the text.
Compiled compile(const TempFolder& folder, const std::string& zone) {
    const std::string out = (folder.path() / "zic").string();
    const ZicRun zic = run_zic(folder.path() / "tzdata.zi", out);
    Compiled c;
    c.said = zic.said;
    c.accepted = zic.accepted;
    if (!c.accepted) return c;
    const std::string file = out + "/" + zone;
    // Up to 2037: later, zic's file states the rule in the TZ variable's form,
    // which marks a negative saving as standard time.
    const ZdumpTable table = ZdumpTable::run({file}, 1800, 2037);
    const ZdumpLocalTime first = table.at_local(file, 1800, 1, 2, 0);
    c.first = {first.offset, first.summer};
    c.switches = table.switches(file);
    return c;
}

// Whether a clock can be that of a Zone line: its standard offset, or that
// plus a saving of its rule (of its own, or of its rule set's): one counted as
// standard time where zic marks the clock standard, another one where zic
// marks it summer time; below the standard only under a rule of negative
// savings.
bool fits(const TzZoneLine& line, Clock clock) {
    const seconds save = seconds{clock.offset} - line.standard;
    const auto& standard = line.standard_savings;
    const bool standard_saving = std::find(standard.begin(), standard.end(), save) != standard.end();
    if (line.rules == "-") return save == seconds{0} && !clock.summer;
    if (!clock.summer) return save == seconds{0} || standard_saving;
    return !standard_saving && (save >= seconds{0} || line.negative_rule);
}

// The instants the lines end: an end on the wall clock is where the clock
// before it reads the end.
std::vector<EpochSeconds> line_ends(const std::vector<TzZoneLine>& lines, const Compiled& c) {
    std::vector<int> clocks{c.first.offset};
    for (const ZdumpSwitch& s : c.switches) clocks.push_back(s.offset_after);
    std::vector<EpochSeconds> ends;
    for (const TzZoneLine& line : lines) {
        if (!line.until) break;
        const EpochSeconds until = line.until->count();
        if (line.until_clock != 'w') {
            ends.push_back(until - (line.until_clock == 's' ? line.standard.count() : 0));
            continue;
        }
        const auto read = std::find_if(clocks.begin(), clocks.end(),
                                       [&](int clock) { return c.at(until - clock - 1).offset == clock; });
        if (read == clocks.end()) throw std::runtime_error("no clock of zic's reads a line's end");
        ends.push_back(until - *read);
    }
    return ends;
}

// Where the lines and zic's clocks disagree: the clock before the first
// switch, on either side of each line's end and of each of zic's switches,
// must fit the line in force there.
std::vector<std::string> disagreements(const std::vector<TzZoneLine>& lines, const Compiled& c) {
    const std::vector<EpochSeconds> ends = line_ends(lines, c);
    const auto line_at = [&](EpochSeconds t) {
        return static_cast<std::size_t>(std::upper_bound(ends.begin(), ends.end(), t) - ends.begin());
    };
    std::vector<EpochSeconds> instants;
    for (const EpochSeconds end : ends) instants.push_back(end);
    for (const ZdumpSwitch& s : c.switches) instants.push_back(s.ut);
    std::vector<std::string> out;
    const auto check = [&](const std::string& when, std::size_t k, Clock clock) {
        if (k >= lines.size() || !fits(lines[k], clock))
            out.push_back(when + ": zic's clock " + std::to_string(clock.offset) + (clock.summer ? " (summer)" : "") +
                          " does not fit line " + std::to_string(k));
    };
    check("before zic's first switch", 0, c.first);
    for (const EpochSeconds t : instants)
        for (const EpochSeconds at : {t - 1, t}) check("at " + std::to_string(at), line_at(at), c.at(at));
    return out;
}

}  // namespace zic_side

// Each form of zic's grammar, in a text of its own, read here and compiled by
// zic, the two deciding alike: both take it, and the lines read fit zic's
// clocks on either side of every line's end and every switch of zic's; or both
// refuse it, the reading with the reason given: the refusal of the zone the
// line belongs to, or the note of a line outside the zones, the zone beside it
// read. Where zic takes a form the reading cannot act on, the reading refuses
// the zone and says why. No line zic refuses passes without a word.
TEST(TzSource, DecidesEachFormAsZicDoes) {
    const std::string long_comment(8190, '#');  // the most bytes of a line zic reads
    const struct {
        const char* what;
        std::string text;
        const char* zone;
        const char* refused;  // the reading's reason, where it refuses the zone
        bool zic_takes_it = false;
        const char* outside = nullptr;  // the note of a line outside the zones
    } cases[] = {
        // Taken by both.
        {"a SAVE marked daylight (d) or standard (s)",
         "R X 2000 ma - Mar lastSu 1u 1:00d S\nR X 2000 ma - O lastSu 1u 0s -\nZ T/A 1 X CE%sT\n", "T/A", nullptr},
        {"a rule's saving counted as standard time, another negative",
         "R Y 2000 ma - Mar lastSu 1u 0:30s -\nR Y 2000 ma - O lastSu 1u -1d S\nZ T/A 1 Y A%sT\n", "T/A", nullptr},
        {"a saving of the line's own, as standard time", "Z T/A 1 1:00s AAA\n", "T/A", nullptr},
        {"a quoted empty RULES field, and \"-\" quoted", "Z T/A 1 \"\" AAA 1990\n2 \"-\" BBB\n", "T/A", nullptr},
        {"a comment inside a word", "Z T/B 2 - EET#1990 Jun\n", "T/B", nullptr},
        {"quoted fields, with blanks and a #", "Z \"T/C\" 2 - \"E #T\" 1990 \"Jun\" 1\n3 - XXX\n", "T/C", nullptr},
        {"a line of more than twelve words, a comment glued to it",
         "Z T/D 2 - EET 1990#a b c d e f g h i j k l m n o\n3 - XXX\n", "T/D", nullptr},
        {"tabs, CR LF, blank and comment lines within a zone",
         "Z\tT/A\t1\t-\tAAA\t1990\r\n\r\n# between\r\n\t2\t-\tBBB\r\n", "T/A", nullptr},
        {"LAST in capitals, last with the weekday spelled out, and last-Sun",
         "Z T/F 1 - AAA 1990 Mar LASTSU 2\n2 - BBB 1991 Mar lastsunday 2\n3 - CCC 1992 Mar last-Sun 2\n4 - DDD\n",
         "T/F", nullptr},
        {"a weekday on or after a day, rolling into the next month",
         "Z T/A 1 - AAA 1990 O Sun>=31 2\n2 - BBB 1991 Mar su<=+8\n3 - CCC\n", "T/A", nullptr},
        {"Sun<=29 in February of a common year: the 28th counts", "Z T/A 1 - AAA 1990 F Sun<=29\n2 - BBB\n", "T/A",
         nullptr},
        {"29 February of a leap year", "Z T/H 1 - AAA 1992 F 29\n2 - BBB\n", "T/H", nullptr},
        {"rules on 29 February of leap years, 2000 among them",
         "R Z 1992 only - F 29 2 1 D\nR Z 2000 only - F 29 2 1 D\nR Z 1980 max - O 1 2 0 S\nZ T/M 1 Z A%sT\n", "T/M",
         nullptr},
        {"the clock of an end in capitals, and g and z for universal time",
         "Z T/A 1 - AAA 1980\n1 1:00 AAA 1990 Mar 25 2S\n2 1:00 BBB 1991 Mar 31 2U\n3 - CCC 1992 Jun 1 2g\n"
         "4 - DDD 1993 Jun 1 2Z\n5 - EEE 1994 Jun 1 2W\n6 - FFF\n",
         "T/A", nullptr},
        {"times of 0:00:60, 24 and 260 hours, a sign and leading zeros",
         "Z T/A 1 - AAA +1990 Mar 025 0:00:60\n2 - BBB 1991 Mar 25 24\n3 - CCC 1992 Mar 1 260\n+4 - DDD\n", "T/A",
         nullptr},
        {"fractions of a second, rounded as zic rounds them",
         "Z T/A 0:29:45.50 - BMT 1894 Jun\n0:0:1.5 - ZZZ 1900\n0:0:2.5 - ZZZ 1901\n0:0:2.51 - ZZZ 1902\n"
         "0:0:2.50 - ZZZ 1902 Jun\n"
         "0:0:2.501 - ZZZ 1903 Jun 1 1:00:00.5\n1 - CET\n",
         "T/A", nullptr},
        {"a link to a link", "L T/L1 T/L2\nZ T/Zone 1 - AAA 1990\n2 - BBB\nL T/Zone T/L1\n", "T/L2", nullptr},
        {"a line of the most bytes zic reads", "Z T/A 1 - AAA " + long_comment.substr(14) + "\n", "T/A", nullptr},
        {"two rules at 2:00 and at 1:00s, apart under no saving",
         "R X 1989 only - Jun 1 0 0 -\nR X 1990 only - Mar 25 2 0 -\nR X 1990 only - Mar 25 1s 1 S\nZ T/T 1 X AA%sT\n",
         "T/T", nullptr},
        {"two rules at 2:00 and at 1:00u, apart under a standard offset of 2 hours",
         "R X 1990 only - Mar 25 2 0 -\nR X 1990 only - Mar 25 1u 1 S\nZ T/T 2 X AA%sT\n", "T/T", nullptr},
        {"two rules at one instant after the line's last year",
         "R X 1990 only - Mar 25 2 1 S\nR X 1990 only - Mar 25 2 0 -\nR X 1980 only - Mar 1 0 0 -\n"
         "Z T/T 1 X AA%sT 1985\n1 - BBB\n",
         "T/T", nullptr},
        {"two rules at one instant after the line's end, a rule of its year between",
         "R X 1990 only - Mar 10 0 0 -\nR X 1990 only - Mar 25 2 1 S\nR X 1990 only - Mar 25 2 0 -\n"
         "Z T/T 1 X AA%sT 1990 Mar 1\n1 - BBB\n",
         "T/T", nullptr},
        {"two rules at one instant from 14 March 2038 on, past the years the zone names and 2^31 s",
         "R X 2033 max - Mar Sun>=8 2 1 S\nR X 2033 max - Mar 14 2 0 -\nZ T/T 1 X AA%sT\n", "T/T", nullptr},
        {"24:00 of 31 December and 0:00 of 1 January, in two years",
         "R X 1990 only - Dec 31 24 1 S\nR X 1991 only - Jan 1 0 0 -\nZ T/T 1 X AA%sT\n", "T/T", nullptr},
        {"two rules at one instant from 14 March 2038 on, written as a TZ string",
         "R X 2033 max - Mar Sun>=8 2 1 S\nR X 2033 max - Mar 14 2 0 -\nZ T/T 1 X AA%sT\n", "T/T", nullptr},
        {"two rules at one instant in a set no zone names",
         "R X 1990 only - Mar 25 2 1 S\nR X 1990 only - Mar 25 2 0 -\nZ T/T 1 - AAA\n", "T/T", nullptr},

        // Refused by both.
        {"31 April", "Z T/H 1 - AAA 1990 Ap 31\n2 - BBB\n", "T/H", "строка 1: в апреле 1990 года нет 31-го числа"},
        {"29 February of a common year", "Z T/H 1 - AAA 1990 F 29\n2 - BBB\n", "T/H",
         "строка 1: в феврале 1990 года нет 29-го числа"},
        {"the first Sunday from 29 February of a common year", "Z T/H 1 - AAA 1990 F Sun>=29\n2 - BBB\n", "T/H",
         "строка 1: в феврале 1990 года нет 29-го числа"},
        {"the first Sunday from 31 June", "Z T/H 1 - AAA 1989\n2 - BBB 1990 Jun Sun>=31\n3 - CCC\n", "T/H",
         "строка 2: в июне 1990 года нет 31-го числа"},
        {"a day no month has", "Z T/H 1 - AAA 1990 Mar 32\n2 - BBB\n", "T/H", "строка 1: день «32» не читается"},
        {"La is no last", "Z T/H 1 - AAA 1990 Mar LaSu\n2 - BBB\n", "T/H", "строка 1: день «LaSu» не читается"},
        {"lastS names two weekdays", "Z T/H 1 - AAA 1990 Mar lastS\n2 - BBB\n", "T/H",
         "строка 1: день «lastS» не читается"},
        {"S names two weekdays", "Z T/H 1 - AAA 1990 Mar S>=8\n2 - BBB\n", "T/H",
         "строка 1: день недели «S» не читается"},
        {"Ma names two months", "Z T/H 1 - AAA 1990 Ma\n2 - BBB\n", "T/H", "строка 1: месяц «Ma» не читается"},
        {"minutes of 60", "Z T/H 1 - AAA 1990 Mar 25 2:60\n2 - BBB\n", "T/H", "строка 1: время «2:60» не читается"},
        {"seconds of 61", "Z T/H 0:00:61 - AAA\n", "T/H", "строка 1: смещение «0:00:61» не читается"},
        {"a fraction of the hours", "Z T/H 2.5 - AAA\n", "T/H", "строка 1: смещение «2.5» не читается"},
        {"a fraction with a letter after its zeros", "Z T/H 0:0:0.500x - AAA\n", "T/H",
         "строка 1: смещение «0:0:0.500x» не читается"},
        {"an offset no zone file holds", "Z T/H 596524 - AAA\n", "T/H", "строка 1: смещение «596524» вне пределов"},
        {"a year that is no number", "Z T/H 1 - AAA 1990x\n2 - BBB\n", "T/H", "строка 1: год «1990x» не читается"},
        {"quotes that do not pair", "Z T/I 1 - AAA 1990\n2 - \"B\n", "T/I", "строка 2: непарные кавычки"},
        {"a zero byte in a quoted field", "Z T/I 1 - \"A\0B\"\n"s, "T/I", "строка 1: в ней нулевой байт"},
        {"a link named as a refused zone, which stays refused",
         "Z T/Paris 1 - AAA\nZ T/Berlin 1 - AAA 1990 Ap 31\n2 - BBB\nL T/Paris T/Berlin\n", "T/Berlin",
         "строка 2: в апреле 1990 года нет 31-го числа"},
        {"too many fields, more than any line kind has", "Z T/J 1 - AAA 1990 Jun 1 0 one more word\n2 - BBB\n",
         "T/J", "строка 1: в строке пояса должно быть от 5 до 9 полей, а в ней 12"},
        {"a Zone line of its name alone", "Z T/J\n", "T/J",
         "строка 1: в строке пояса должно быть от 5 до 9 полей, а в ней 2"},
        {"too many fields on a continuation", "Z T/J 1 - AAA 1990\n2 - BBB 1991 Jun 1 0 extra\n3 - CCC\n", "T/J",
         "строка 2: в строке продолжения должно быть от 3 до 7 полей, а в ней 8"},
        {"too few fields on a continuation", "Z T/J 1 - AAA 1990\n2 -\n", "T/J",
         "строка 2: в строке продолжения должно быть от 3 до 7 полей, а в ней 2"},
        {"no continuation after an end", "Z T/K 1 - AAA 1990\nR X 2000 ma - Mar lastSu 1u 1 S\n", "T/K",
         "строка 2: нет строки продолжения после строки с окончанием"},
        {"a zone where a continuation should be", "Z T/K 1 - AAA 1990\nZ T/Next 1 - AAA\n", "T/K",
         "строка 2: нет строки продолжения после строки с окончанием"},
        {"the file ends after an end", "Z T/K 1 - AAA 1990\n", "T/K",
         "строка 2: нет строки продолжения после строки с окончанием"},
        {"a line after the last", "Z T/L 1 - AAA\n0:30\n", "T/L",
         "строка 2 — продолжение, но у строки пояса перед ней нет окончания"},
        {"a line of no kind where a continuation is wanted", "Z T/K 1 - AAA 1990\nFoo bar baz\n", "T/K",
         "строка 2: смещение «Foo» не читается"},
        {"a line of too many bytes", "Z T/A 1 - AAA " + long_comment.substr(13) + "\n", "T/A",
         "строка 1: она длиннее 8190 байт"},
        {"an end not after the one before, on whatever clock", "Z T/L 1 - AAA 1990 Mar 25 2u\n2 - BBB 1990 Mar 25 2\n3 - CCC\n",
         "T/L", "строка 2: окончание строки не позже окончания предыдущей"},
        {"a rule's SAVE that cannot be read", "R Z 2000 ma - Mar lastSu 1u 1h S\nZ T/M 1 Z A%sT\n", "T/M",
         "строка 2: правило «Z» не читается (строка 1: поправка «1h» не читается)"},
        {"a rule's SAVE suffix in capitals", "R Z 2000 ma - Mar lastSu 1u 1D S\nZ T/M 1 Z A%sT\n", "T/M",
         "строка 2: правило «Z» не читается (строка 1: поправка «1D» не читается)"},
        {"a rule's month that cannot be read", "R Z 2000 ma - Xo lastSu 1u 1 S\nZ T/M 1 Z A%sT\n", "T/M",
         "строка 2: правило «Z» не читается (строка 1: месяц «Xo» не читается)"},
        {"a rule's day its month never has", "R Z 2000 ma - Ap 31 1u 1 S\nZ T/M 1 Z A%sT\n", "T/M",
         "строка 2: правило «Z» не читается (строка 1: в апреле нет 31-го числа)"},
        {"a rule's time that cannot be read", "R Z 2000 ma - Ap 30 2:60u 1 S\nZ T/M 1 Z A%sT\n", "T/M",
         "строка 2: правило «Z» не читается (строка 1: время «2:60u» не читается)"},
        {"a rule's years the wrong way round", "R Z 2000 1999 - Ap 30 2 1 S\nZ T/M 1 Z A%sT\n", "T/M",
         "строка 2: правило «Z» не читается (строка 1: год начала «2000» позже года конца «1999»)"},
        {"a rule's year type", "R Z 2000 2001 x Ap 30 2 1 S\nZ T/M 1 Z A%sT\n", "T/M",
         "строка 2: правило «Z» не читается (строка 1: тип года «x» не поддерживается)"},
        {"a rule's line of nine fields", "R Z 2000 ma - Ap 30 2 1\nZ T/M 1 Z A%sT\n", "T/M",
         "строка 2: правило «Z» не читается (строка 1: в строке правила должно быть 10 полей, а в ней 9)"},
        {"a Rule line of its name alone", "R Z\nZ T/M 1 Z A%sT\n", "T/M",
         "строка 2: правило «Z» не читается (строка 1: в строке правила должно быть 10 полей, а в ней 2)"},
        {"a rule on 29 February of 1900, a common year", "R Z 1900 only - F 29 2 1 D\nR Z 1900 max - O 1 2 0 S\nZ T/M 1 Z A%sT\n",
         "T/M", "строка 3: правило «Z» не читается (строка 1: в феврале 1900 года нет 29-го числа)"},
        {"a rule on 29 February in a common year the line holds",
         "R Z 1990 1992 - F 29 2 1 D\nR Z 1990 1992 - O 1 2 0 S\nZ T/M 1 - AAA 1980\n1 Z A%sT 1995\n2 - BBB\n", "T/M",
         "строка 4: правило «Z» не читается (строка 1: в феврале 1990 года нет 29-го числа)"},
        {"a RULES name no Rule line has, the format taking its letters", "Z T/N 1 Nope A%sT\n", "T/N",
         "строка 1: правила «Nope» нет"},
        {"two rules at one instant", "R X 1990 only - Mar 25 2 1 S\nR X 1990 only - Mar 25 2 0 -\nZ T/T 1 X A%sT\n",
         "T/T", "строка 3: у правила «X» два перехода в один момент в 1990 году (строки 1 и 2)"},
        {"two rules at one instant from 2000 on",
         "R X 2000 max - Mar lastSu 2 1 S\nR X 2000 max - Mar Su>=25 2 0 -\nZ T/T 1 X A%sT\n", "T/T",
         "строка 3: у правила «X» два перехода в один момент в 2000 году (строки 1 и 2)"},
        {"24:00 of one day and 0:00 of the next",
         "R X 1990 only - Mar 25 24 1 S\nR X 1990 only - Mar 26 0 0 -\nZ T/T 1 X A%sT\n", "T/T",
         "строка 3: у правила «X» два перехода в один момент в 1990 году (строки 1 и 2)"},
        {"two rules at 2:00 and at 1:00s under the saving in effect, 1 hour",
         "R X 1989 only - Jun 1 0 1 S\nR X 1990 only - Mar 25 2 0 -\nR X 1990 only - Mar 25 1s 1 S\nZ T/T 1 X A%sT\n",
         "T/T", "строка 4: у правила «X» два перехода в один момент в 1990 году (строки 2 и 3)"},
        {"two rules at 2:00 and at 1:00u under a standard offset of 1 hour",
         "R X 1990 only - Mar 25 2 0 -\nR X 1990 only - Mar 25 1u 1 S\nZ T/T 1 X A%sT\n", "T/T",
         "строка 3: у правила «X» два перехода в один момент в 1990 году (строки 1 и 2)"},
        {"two rules at one instant before the line begins",
         "R X 1990 only - Mar 25 2 1 S\nR X 1990 only - Mar 25 2 0 -\nR X 2000 only - Mar 1 0 0 -\n"
         "Z T/T 1 - AAA 1995\n1 X A%sT\n",
         "T/T", "строка 5: у правила «X» два перехода в один момент в 1990 году (строки 1 и 2)"},
        {"two rules at one instant, the first of its year after the line's end",
         "R X 1990 only - Mar 25 2 1 S\nR X 1990 only - Mar 25 2 0 -\nR X 1980 only - Mar 1 0 0 -\n"
         "Z T/T 1 X A%sT 1990 Mar 1\n1 - BBB\n",
         "T/T", "строка 4: у правила «X» два перехода в один момент в 1990 году (строки 1 и 2)"},
        {"two rules at one instant from 14 March 2038 on, a year the zone names",
         "R X 2033 max - Mar Sun>=8 2 1 S\nR X 2033 max - Mar 14 2 0 -\nZ T/T 1 X A%sT 2040\n2 - BBB\n", "T/T",
         "строка 3: у правила «X» два перехода в один момент в 2038 году (строки 1 и 2)"},
        // Where the rules cannot be written as a TZ string, zic works the
        // moments out 400 years further, after 2^31 s too.
        {"three rules through max tying on 28 March 2038, two of them standard time",
         "R X 2033 max - Mar lastSu 2 1 S\nR X 2033 max - Mar 28 2 0 -\nR X 2033 max - O lastSu 2 0 -\nZ T/T 1 X A%sT\n",
         "T/T", "строка 4: у правила «X» два перехода в один момент в 2038 году (строки 1 и 2)"},
        {"a tie first in 2049, two rules through max of daylight saving time",
         "R X 2039 max - Mar lastSu 2 1 S\nR X 2039 max - Mar 28 2 1 S\nR X 2039 max - O lastSu 2 0 -\nZ T/T 1 X A%sT\n",
         "T/T", "строка 4: у правила «X» два перехода в один момент в 2049 году (строки 1 и 2)"},
        {"a tie at 5 h of 19 January 2038, after 2^31 s",
         "R X 2038 max - Ja 19 5 1 S\nR X 2038 max - Ja 19 5 0 -\nR X 2038 max - O lastSu 2 0 -\nZ T/T 1 X A%sT\n",
         "T/T", "строка 4: у правила «X» два перехода в один момент в 2038 году (строки 1 и 2)"},
        {"a tie from 2038 on, a standard offset no TZ string can state",
         "R X 2033 max - Mar Sun>=8 2 1 S\nR X 2033 max - Mar 14 2 0 -\nZ T/T 170 X AA%sT\n", "T/T",
         "строка 3: у правила «X» два перехода в один момент в 2038 году (строки 1 и 2)"},
        {"a tie from 2038 on, two daylight saving rules through max, of 1 h and of 0:30",
         "R X 2033 max - Mar Sun>=8 2 1 S\nR X 2033 o - Mar 1 2 0 -\nR X 2033 max - Mar 14 2 0:30 S\nZ T/T 1 X AA%sT\n",
         "T/T", "строка 4: у правила «X» два перехода в один момент в 2038 году (строки 1 и 3)"},
        // With the 32-bit data of "-b fat", the moments from 1900 on.
        {"two rules from the earliest years tying in 1905, before the years the zone names",
         "R X mi 1960 - Mar Su>=1 2 1 S\nR X mi 1960 - Mar 5 2 0 -\nR X mi 1960 - O lastSu 2 0 -\nZ T/A 1 X A%sT\n",
         "T/A", "строка 4: у правила «X» два перехода в один момент в 1905 году (строки 1 и 2)"},
        {"a RULES field of a digit and a letter, which names no rule", "Z T/N 1 9x AAA\n", "T/N",
         "строка 1: поправка «9x» не читается"},
        {"a saving of the line's own with its suffix in capitals", "Z T/N 1 1D AAA\n", "T/N",
         "строка 1: поправка «1D» не читается"},
        {"%s without a rule", "Z T/N 1 - A%sT\n", "T/N", "строка 1: в формате есть «%s», а правила у строки нет"},
        {"a format zic does not know", "Z T/N 1 - A%xT\n", "T/N", "строка 1: формат сокращения «A%xT» не читается"},
        {"a zone given twice", "Z T/O 1 - AAA\nZ T/P 1 - AAA\nZ T/O 2 - BBB\n", "T/O",
         "строка 3: пояс уже описан в строке 1"},
        {"a zone name no file can have", "Z T//O 1 - AAA\n", "T//O", "строка 1: имя «T//O» не годится для файла"},
        {"a link line of four fields", "Z T/Q 1 - AAA\nL T/Q T/Bad x\n", "T/Bad",
         "строка 2: в строке связи должно быть 3 поля, а в ней 4"},
        {"a link to no zone named", "Z T/Q 1 - AAA\nL \"\" T/Bad\n", "T/Bad",
         "строка 2: в строке связи не указан пояс"},
        {"a last line without its line feed", "Z T/R 1 - AAA", "T/R",
         "строка 1: в конце нет перевода строки"},

        // Taken by zic, beyond what the reading can act on.
        {"a line that never ends", "Z T/S 1 - AAA max\n2 - BBB\n", "T/S",
         "строка 1: год «max» в окончании строки не поддерживается", true},
        {"a year beyond the calendar", "Z T/S 1 - AAA 40000\n2 - BBB\n", "T/S",
         "строка 1: год окончания строки должен быть от -32767 до 32767", true},

        // Refused by zic, a line outside the zones: the zone beside it read.
        {"a line of no kind after a zone", "Z T/A 1 - AAA\nFoo bar baz\n", "T/A", nullptr, false,
         "строка 2 начинается с «Foo», а не с Rule, Zone или Link"},
        {"a Zone line's keyword mistyped: the zone, its continuation too, not described",
         "Z T/B 1 - AAA\nZoen T/A 1 - AAA 1990\n2 - BBB\n", "T/B", nullptr, false,
         "строка 2 начинается с «Zoen», а не с Rule, Zone или Link"},
        {"a Leap line, of the leap seconds' file alone", "Leap 1972 Jun 30 23:59:60 + S\nZ T/A 1 - AAA\n", "T/A",
         nullptr, false, "строка 1 начинается с «Leap», а не с Rule, Zone или Link"},
        {"a continuation after a Rule line", "Z T/A 1 - AAA\nR X 2000 ma - Mar lastSu 1u 1 S\n2 - BBB\n", "T/A",
         nullptr, false, "строка 3 — продолжение, но перед ней нет строки пояса"},
        {"a continuation after a Link line", "Z T/A 1 - AAA\nL T/A T/B\n2 - BBB\n", "T/A", nullptr, false,
         "строка 3 — продолжение, но перед ней нет строки пояса"},
        {"a zero byte in a comment", "Z T/A 1 - AAA\n# a\0b\n"s, "T/A", nullptr, false,
         "строка 2: в ней нулевой байт"},
        {"a comment line of too many bytes", "Z T/A 1 - AAA\n" + long_comment + "#\n", "T/A", nullptr, false,
         "строка 2: она длиннее 8190 байт"},
        {"a Rule line of one field", "R\nZ T/A 1 - AAA\n", "T/A", nullptr, false,
         "строка 1: в строке правила должно быть 10 полей, а в ней 1"},
        {"a Zone line of one field", "Z\nZ T/A 1 - AAA\n", "T/A", nullptr, false,
         "строка 1: в строке пояса должно быть от 5 до 9 полей, а в ней 1"},
        {"a Link line without the link's name", "L T/A\nZ T/A 1 - AAA\n", "T/A", nullptr, false,
         "строка 1: в строке связи должно быть 3 поля, а в ней 2"},
        {"a Rule line that cannot be read, its set named by no zone",
         "Z T/A 1 - AAA\nR Y 2000 ma - Xo lastSu 1u 1 S\nR Y 2000 ma - Yo lastSu 1u 1 S\n", "T/A", nullptr, false,
         "строка 2: месяц «Xo» не читается"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        folder.write("tzdata.zi", c.text);
        const TzSource source = read_tz_source(folder.path() / "tzdata.zi");
        const zic_side::Compiled zic = zic_side::compile(folder, c.zone);
        const auto* lines = source.lines_of(c.zone);
        EXPECT_EQ(source.refused_outside_zones, c.outside ? c.outside : "") << c.what;
        if (c.outside) {
            EXPECT_FALSE(zic.accepted) << c.what;
            EXPECT_NE(lines, nullptr) << c.what;
            for (const auto& [zone, why] : source.refused) ADD_FAILURE() << c.what << ": " << zone << ": " << why;
            continue;
        }
        if (c.refused) {
            EXPECT_EQ(zic.accepted, c.zic_takes_it) << c.what << ": " << zic.said;
            EXPECT_EQ(lines, nullptr) << c.what;
            const std::string* why = source.refusal_of(c.zone);
            EXPECT_EQ(why ? *why : "(not refused)", c.refused) << c.what;
            continue;
        }
        EXPECT_TRUE(zic.accepted) << c.what << ": " << zic.said;
        for (const auto& [zone, why] : source.refused) ADD_FAILURE() << c.what << ": " << zone << ": " << why;
        EXPECT_NE(lines, nullptr) << c.what;
        if (!zic.accepted || !lines) continue;
        for (const std::string& wrong : zic_side::disagreements(*lines, zic)) ADD_FAILURE() << c.what << ": " << wrong;
        // A line begins where the one before it ends.
        EXPECT_FALSE(lines->front().since) << c.what;
        for (std::size_t k = 1; k < lines->size(); ++k) EXPECT_EQ((*lines)[k].since, (*lines)[k - 1].until) << c.what;
    }
}

// The TZ string at the end of a compiled zone file of version 2 or later: the
// text between its last two line feeds, which the string never holds; empty
// where zic wrote none. Nothing for a file of another form. Read from the
// file's bytes here, not by the program's reader of zone files.
std::optional<std::string> tzif_footer(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.size() < 6 || bytes.compare(0, 4, "TZif") != 0 || bytes[4] < '2' || bytes.back() != '\n')
        return std::nullopt;
    const std::size_t open = bytes.rfind('\n', bytes.size() - 2);
    return bytes.substr(open + 1, bytes.size() - open - 2);
}

// Whether zic writes a zone's rule after its last switch as a TZ string, on
// both sides of each bound of the string's form: an offset or a time of day of
// 168 hours (a weekday on or after a day, or on or before one that is not the
// month's last, counts the days between; a time of universal time counts the
// standard offset, one of standard time the saving, on the rule of standard
// time alone), a saving that is not an hour stated with its offset, two rules
// of one kind through "max" or a daylight saving one alone, a saving of the
// line's own; and where no rule runs through "max", the latest rule (by its
// last year, month and day), which keeps daylight saving time for ever
// ("0/0,J365/25") where it is one. zic, compiling each text, says the same by
// the footer of the file it writes.
TEST(TzSource, ClosesWithATzStringWhereZicWritesOne) {
    const struct {
        const char* what;
        const char* text;
        bool closes;
    } cases[] = {
        {"a standard offset of 167:59:59", "Z T/A 167:59:59 - AAA\n", true},
        {"a standard offset of 168 hours", "Z T/A 168 - AAA\n", false},
        {"a standard offset of -167:59:59", "Z T/A -167:59:59 - AAA\n", true},
        {"a standard offset of -168 hours", "Z T/A -168 - AAA\n", false},
        {"a saving of the line's own, daylight saving time", "Z T/A 1 1:00 AAA\n", false},
        {"a saving of the line's own, standard time", "Z T/A 1 1:00s AAA\n", true},
        {"one rule of each kind through max",
         "R X 2000 ma - Mar lastSu 2 1 S\nR X 2000 ma - O lastSu 2 0 -\nZ T/A 1 X A%sT\n", true},
        {"two daylight saving rules through max",
         "R X 2000 ma - Mar lastSu 2 1 S\nR X 2000 ma - Jun 1 2 2 S\nR X 2000 ma - O lastSu 2 0 -\nZ T/A 1 X A%sT\n",
         false},
        {"two standard time rules through max",
         "R X 2000 ma - Mar lastSu 2 1 S\nR X 2000 ma - O lastSu 2 0 -\nR X 2000 ma - N 1 2 0 -\nZ T/A 1 X A%sT\n",
         false},
        {"a daylight saving rule alone through max",
         "R X 1999 o - O 1 2 0 -\nR X 2000 ma - Mar lastSu 2 1 S\nZ T/A 1 X A%sT\n", false},
        {"a standard time rule alone through max",
         "R X 1999 o - Mar 1 2 1 S\nR X 2000 ma - O lastSu 2 0 -\nZ T/A 1 X A%sT\n", true},
        // No rule through max: daylight saving time for ever, or standard time.
        {"an hour kept for ever", "R X 2000 o - O 1 2 0 -\nR X 2001 o - Mar 1 2 1 S\nZ T/A 1 X A%sT\n", true},
        {"for ever, its clock at 167:59:59",
         "R X 2000 o - O 1 2 0 -\nR X 2001 o - Mar 1 2 0:59:59 S\nZ T/A 167 X A%sT\n", true},
        {"for ever, its clock at 168 hours",
         "R X 2000 o - O 1 2 0 -\nR X 2001 o - Mar 1 2 0:59:59 S\nZ T/A 167:0:1 X A%sT\n", false},
        {"an hour for ever, its clock unstated at 168:00:01",
         "R X 2000 o - O 1 2 0 -\nR X 2001 o - Mar 1 2 1 S\nZ T/A 167:0:1 X A%sT\n", true},
        {"for ever, its end at 24 h and 143:59:59 of saving",
         "R X 2000 o - O 1 2 0 -\nR X 2001 o - Mar 1 2 143:59:59 S\nZ T/A 0 X A%sT\n", true},
        {"for ever, its end at 24 h and 144 hours of saving",
         "R X 2000 o - O 1 2 0 -\nR X 2001 o - Mar 1 2 144 S\nZ T/A 0 X A%sT\n", false},
        {"the latest rule standard time, by its month",
         "R X 2000 o - Mar 1 2 144 S\nR X 2000 o - O 1 2 0 -\nZ T/A 0 X A%sT\n", true},
        {"the latest rule daylight saving time, by its month",
         "R X 2000 o - Mar 1 2 0 -\nR X 2000 o - O 1 2 144 S\nZ T/A 0 X A%sT\n", false},
        {"the latest rule standard time, by its year",
         "R X 2001 o - Mar 1 2 0 -\nR X 2000 o - O 1 2 144 S\nZ T/A 0 X A%sT\n", true},
        {"the latest rule standard time, by its day",
         "R X 2000 o - O 2 2 0 -\nR X 2000 o - O 1 2 144 S\nZ T/A 0 X A%sT\n", true},
        {"the latest rule daylight saving time, by its day",
         "R X 2000 o - O 1 2 0 -\nR X 2000 o - O 2 2 144 S\nZ T/A 0 X A%sT\n", false},
        // Both kinds through max: the days and times of the string.
        {"Sun>=14 at 23:59:59: six days more, 167:59:59",
         "R X 2000 ma - Mar Sun>=14 23:59:59 1 S\nR X 2000 ma - O lastSu 2 0 -\nZ T/A 1 X A%sT\n", true},
        {"Sun>=14 at 24: 168 hours", "R X 2000 ma - Mar Sun>=14 24 1 S\nR X 2000 ma - O lastSu 2 0 -\nZ T/A 1 X A%sT\n",
         false},
        {"Sun<=27 at 23:59:59: six days more, 167:59:59",
         "R X 2000 ma - Mar Sun<=27 23:59:59 1 S\nR X 2000 ma - O lastSu 2 0 -\nZ T/A 1 X A%sT\n", true},
        {"Sun<=27 at 24: 168 hours", "R X 2000 ma - Mar Sun<=27 24 1 S\nR X 2000 ma - O lastSu 2 0 -\nZ T/A 1 X A%sT\n",
         false},
        {"Sun<=30 in April, its last day, at 120 hours",
         "R X 2000 ma - Ap Sun<=30 120 1 S\nR X 2000 ma - O lastSu 2 0 -\nZ T/A 1 X A%sT\n", true},
        {"Sun<=30 in March, two days more than 120 hours",
         "R X 2000 ma - Mar Sun<=30 120 1 S\nR X 2000 ma - O lastSu 2 0 -\nZ T/A 1 X A%sT\n", false},
        {"165:59:59 of universal time, at +2",
         "R X 2000 ma - Mar lastSu 165:59:59u 1 S\nR X 2000 ma - O lastSu 2 0 -\nZ T/A 2 X A%sT\n", true},
        {"166 hours of universal time, at +2",
         "R X 2000 ma - Mar lastSu 166u 1 S\nR X 2000 ma - O lastSu 2 0 -\nZ T/A 2 X A%sT\n", false},
        {"standard time's rule at 166:59:59 of standard time, an hour saved",
         "R X 2000 ma - Mar lastSu 2 1 S\nR X 2000 ma - O lastSu 166:59:59s 0 -\nZ T/A 1 X A%sT\n", true},
        {"standard time's rule at 167 hours of standard time, an hour saved",
         "R X 2000 ma - Mar lastSu 2 1 S\nR X 2000 ma - O lastSu 167s 0 -\nZ T/A 1 X A%sT\n", false},
        {"daylight saving time's rule at 167:59:59 of standard time",
         "R X 2000 ma - Mar lastSu 167:59:59s 1 S\nR X 2000 ma - O lastSu 2 0 -\nZ T/A 1 X A%sT\n", true},
        {"half an hour saved, its clock at 167:59:59",
         "R X 2000 ma - Mar lastSu 2 0:30 S\nR X 2000 ma - O lastSu 2 0 -\nZ T/A 167:29:59 X A%sT\n", true},
        {"half an hour saved, its clock at 168 hours",
         "R X 2000 ma - Mar lastSu 2 0:30 S\nR X 2000 ma - O lastSu 2 0 -\nZ T/A 167:30 X A%sT\n", false},
        {"an hour saved, its clock unstated at 168:00:01",
         "R X 2000 ma - Mar lastSu 2 1 S\nR X 2000 ma - O lastSu 2 0 -\nZ T/A 167:0:1 X A%sT\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        folder.write("tzdata.zi", c.text);
        const TzSource source = read_tz_source(folder.path() / "tzdata.zi");
        EXPECT_EQ(source.closes_with_tz_string("T/A"), c.closes);
        const ZicRun zic = run_zic(folder.path() / "tzdata.zi", folder.path() / "zic");
        EXPECT_TRUE(zic.accepted) << zic.said;
        const auto footer = tzif_footer(folder.path() / "zic" / "T/A");
        EXPECT_TRUE(footer) << "no footer in zic's file";
        if (footer) {
            EXPECT_EQ(!footer->empty(), c.closes) << "zic's footer: " << *footer;
        }
    }
}

// The same for every zone of the system's database, against the footer of its
// compiled file in the system's folder: a zone the reading holds to close
// without a TZ string has its ties looked for 400 years further, and one it
// holds to close with one has them looked for too briefly where it is wrong.
TEST(TzSource, ClosesWithATzStringAsTheSystemsFilesDo) {
    const std::filesystem::path folder = "/usr/share/zoneinfo";
    const TzSource source = read_tz_source(folder / "tzdata.zi");
    ASSERT_FALSE(source.failure);
    int compared = 0;
    for (const auto& [zone, lines] : source.zones) {
        const auto footer = tzif_footer(folder / zone);
        EXPECT_TRUE(footer) << zone << ": no footer in the system's file";
        if (!footer) continue;
        EXPECT_EQ(source.closes_with_tz_string(zone), !footer->empty()) << zone << ": the footer \"" << *footer << "\"";
        ++compared;
    }
    EXPECT_GT(compared, 400);
    EXPECT_EQ(source.closes_with_tz_string("Australia/ACT"), source.closes_with_tz_string("Australia/Sydney"));
    EXPECT_EQ(source.closes_with_tz_string("Nowhere/Atlantis"), std::nullopt);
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
                 "L T/Zone T/Bad extra\n"
                 "Z T/Refused 1 - A 1990 Ap 31\n"
                 "2 - B\n"
                 "L T/Zone T/Refused\n"
                 "L T/Refused T/ToRefused\n");
    const TzSource source = read_tz_source(folder.path() / "tzdata.zi");
    const auto* zone = source.lines_of("T/Zone");
    ASSERT_NE(zone, nullptr);
    for (const char* link : {"T/L1", "T/L2", "T/L3"}) EXPECT_EQ(source.lines_of(link), zone) << link;
    EXPECT_EQ(source.lines_of("T/C1"), nullptr);
    EXPECT_EQ(source.lines_of("T/C2"), nullptr);
    // A link line of another form refuses the name it gives, not its zone.
    EXPECT_EQ(source.refusal_of("T/Zone"), nullptr);
    ASSERT_NE(source.refusal_of("T/Bad"), nullptr);
    EXPECT_EQ(*source.refusal_of("T/Bad"), "строка 8: в строке связи должно быть 3 поля, а в ней 4");
    // A link named as a refused zone does not make the name known, and the
    // links to it stay refused with it.
    for (const char* name : {"T/Refused", "T/ToRefused"}) {
        EXPECT_EQ(source.lines_of(name), nullptr) << name;
        const std::string* why = source.refusal_of(name);
        EXPECT_EQ(why ? *why : "(not refused)", "строка 9: в апреле 1990 года нет 31-го числа") << name;
    }
}

// Each zone refused is written to the failure log once, with its reason; the
// zones read are not. The lines outside the zones that could not be read are
// written once, the first of them as the reason.
TEST(TzSource, EachRefusedZoneIsLoggedWithItsReason) {
    TempFolder folder;
    folder.write("tzdata.zi",
                 "Z T/Good 1 - A\n"
                 "Z T/B 1 - A 1990 Ap 31\n"
                 "2 - B\n"
                 "Zoen T/C 1 - A\n"
                 "Z T/A 1 - A 1990 Smarch\n"
                 "2 - B\n"
                 "Foo\n");
    const TzSource source = read_tz_source(folder.path() / "tzdata.zi");
    failure_log::set_file(folder.path() / "vortanel.log");
    log_refused_zones(source);
    failure_log::set_file({});
    const std::string file = (folder.path() / "tzdata.zi").string();
    EXPECT_EQ(folder.bytes("vortanel.log"),
              "Не удалось прочитать сведения о зоне «T/A» в файле базы часовых поясов «" + file +
                  "». | строка 5: месяц «Smarch» не читается\n"
                  "Не удалось прочитать сведения о зоне «T/B» в файле базы часовых поясов «" +
                  file +
                  "». | строка 2: в апреле 1990 года нет 31-го числа\n"
                  "В файле базы часовых поясов «" +
                  file +
                  "» не удалось прочитать строку, не относящуюся ни к одной зоне. | строка 4 начинается с «Zoen», а не с Rule, "
                  "Zone или Link\n");
    EXPECT_FALSE(source.failure) << "a file with zones read is read";
    // Why a zone has no lines: its refusal; for one not described, the line
    // outside the zones, which may be its own Zone line mistyped.
    const struct {
        const char* zone;
        std::optional<std::string> why;
    } zones[] = {
        {"T/Good", std::nullopt},
        {"T/B", "строка 2: в апреле 1990 года нет 31-го числа"},
        {"T/C", "строка 4 начинается с «Zoen», а не с Rule, Zone или Link"},
    };
    for (const auto& z : zones) {
        const auto failure = source.failure_of(z.zone);
        EXPECT_EQ(failure.has_value(), z.why.has_value()) << z.zone;
        if (!failure || !z.why) continue;
        EXPECT_EQ(failure->file, file) << z.zone;
        EXPECT_EQ(failure->error_number, 0) << z.zone;
        EXPECT_EQ(failure->zone, z.zone) << z.zone;
        EXPECT_EQ(failure->why, *z.why) << z.zone;
    }
    folder.write("clean.zi", "Z T/Good 1 - A\n");
    EXPECT_EQ(read_tz_source(folder.path() / "clean.zi").failure_of("T/C")->why, "в файле нет описания этой зоны");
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
        EXPECT_TRUE(source.failure) << c.name;
        if (!source.failure) continue;
        EXPECT_EQ(source.failure->file, (folder.path() / c.name).string()) << c.name;
        EXPECT_EQ(source.failure->error_number, c.error_number) << c.name;
        EXPECT_TRUE(source.zones.empty()) << c.name;
        EXPECT_EQ(source.failure_of("Europe/Moscow")->error_number, c.error_number) << c.name;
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
        EXPECT_NE(lines, nullptr) << zone;
        if (lines) {
            EXPECT_FALSE(lines->back().until) << zone;
        }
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
    // Every zone of it is read: none is refused, as read or at its first
    // look-up, and no line is left unread.
    for (const auto& [zone, why] : source.refused) ADD_FAILURE() << zone << ": " << why;
    for (const auto& [zone, lines] : source.zones)
        if (const std::string* why = source.refusal_of(zone)) ADD_FAILURE() << zone << ": " << *why;
    EXPECT_EQ(source.refused_outside_zones, "");
    // The line Moscow time began on in Kaliningrad, on the Soviet rules.
    const auto& kaliningrad = *source.lines_of("Europe/Kaliningrad");
    const auto soviet = std::find_if(kaliningrad.begin(), kaliningrad.end(),
                                     [](const TzZoneLine& l) { return l.since == source_local(1946, 4, 7); });
    ASSERT_NE(soviet, kaliningrad.end());
    EXPECT_EQ(soviet->standard, seconds{3 * 3600});
    EXPECT_EQ(soviet->rules, line->rules);
}

}  // namespace
