// d22.txt as the chart viewer reads it.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "common/text.h"
#include "natal/report/handover.h"
#include "runs/natal_driver.h"
#include "report/report_files.h"
#include "support/report_run.h"
#include "support/typed_birth.h"

namespace {

std::vector<std::string> crlf_lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = bytes.find("\r\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(bytes.substr(start, at - start));
    EXPECT_EQ(start, bytes.size()) << "text after the last line end";
    return lines;
}

TEST(ChartHandover, NumbersWithADecimalPoint) {
    EXPECT_EQ(handover_number(0.5), "0.5");
    EXPECT_EQ(handover_number(-12.25), "-12.25");
    EXPECT_EQ(handover_number(65), "65");
    EXPECT_EQ(handover_number(0), "0");
    EXPECT_EQ(handover_number(2446200.5), "2446200.5");
}

TEST_F(TypedBirthFixture, HandoverOfAChartWithoutBirthTime) {
    type(kMoscowUnknown);
    ASSERT_TRUE(committed_run(s, [&] { return natal_report_driver(s); }));
    const auto lines = crlf_lines(folder.bytes("d22.txt"));
    ASSERT_EQ(lines.size(), 38u);
    for (int slot = 21; slot <= 26; ++slot) EXPECT_EQ(lines[slot - 1], "0") << slot;
    EXPECT_EQ(lines[26], "9");  // 12:00 local at zone 3
    EXPECT_EQ(lines[27], "37.6166666666667");
    EXPECT_EQ(lines[28], "55.75");
    EXPECT_EQ(lines[29], "2440587.5");  // 1 January 1970, 0 h
    EXPECT_EQ(lines[30], "3");
    EXPECT_EQ(lines[31], "0");
    EXPECT_EQ(lines[32], "0");  // the hour box was empty when it was read
    EXPECT_EQ(lines[33], "1");
    EXPECT_EQ(lines[34], "1");
    EXPECT_EQ(lines[35], "1970");
    EXPECT_EQ(lines[36], "1");
    EXPECT_EQ(lines[37], "\"" + text::to_cp1251("Пётр") + "\"");
}

// The viewer gets the latitude as typed, not the one the chart was computed for.
TEST_F(TypedBirthFixture, HandoverHoldsTheTypedLatitudeAndThePreliminaryPositions) {
    BirthData b = kMurmansk;
    b.latitude_degrees = "70";
    b.latitude_minutes = "0";
    type(b);
    ASSERT_TRUE(committed_run(s, [&] { return natal_report_driver(s); }));
    const auto lines = crlf_lines(folder.bytes("d22.txt"));
    ASSERT_EQ(lines.size(), 38u);
    EXPECT_EQ(lines[28], "70");
    EXPECT_EQ(s.mainwin.birth_latitude, 65);
    EXPECT_EQ(s.form.l_10.text, "70");
    EXPECT_EQ(lines[36], "0");
    // Slots 1..16: the bodies of the typed local hour, not those of the chart.
    double sun = std::stod(lines[0]);
    EXPECT_NE(sun, s.chart_state[saved_position_slot(kSun)].num());
    EXPECT_NEAR(sun, s.chart_state[saved_position_slot(kSun)].num(), 0.5);
}

TEST_F(TypedBirthFixture, NameWithALineBreakTakesOneLineOfTheHandover) {
    BirthData b = kMoscowKnown;
    b.name = "Анна\r\nвставленная строка";
    type(b);
    ASSERT_TRUE(committed_run(s, [&] { return natal_report_driver(s); }));
    const auto lines = crlf_lines(folder.bytes("d22.txt"));
    ASSERT_EQ(lines.size(), 38u);
    EXPECT_EQ(lines[37], "\"" + text::to_cp1251("Анна") + "\"");
}

// A new chart replaces the last one's d22.txt and doma.txt only when the new
// files are complete: a run that cannot write them leaves the last good ones.
TEST_F(TypedBirthFixture, HandoverFilesThatCannotBeWrittenLeaveTheLastGoodOnes) {
    type(kMurmansk);  // far north: doma.txt holds two blocks of cusps
    s.form.Command30.click();
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    const std::string chart = folder.bytes("d22.txt"), houses = folder.bytes("doma.txt");
    ASSERT_NE(houses, "");
    // Files written after the hand-over files, blocked by a folder in their place.
    for (const char* blocked : {"13.doc", "0text.doc"}) {
        std::filesystem::remove(folder.path() / blocked);
        std::filesystem::create_directories(folder.path() / blocked / "in the way");
        type(kSaoPaulo);
        platform.messages.clear();
        s.form.Command30.click();
        ASSERT_EQ(platform.messages.size(), 1u) << blocked;
        // The file is named as a file, with the cause in words.
        const std::string says =
            "Не удалось записать файл «" + (folder.path() / blocked).string() + "»: на месте файла находится папка.";
        EXPECT_EQ(platform.messages[0].rfind(says, 0), 0u) << platform.messages[0];
        EXPECT_EQ(folder.bytes("d22.txt"), chart) << blocked;
        EXPECT_EQ(folder.bytes("doma.txt"), houses) << blocked;
        EXPECT_FALSE(s.natal.chart_complete);
        std::filesystem::remove_all(folder.path() / blocked);
        EXPECT_TRUE(std::filesystem::is_empty(folder.path() / kRunStagingFolder)) << blocked;
    }
    // Without the obstacle the new chart takes the place of the old one, and
    // its houses too (no doma.txt below 62 degrees without a birth time).
    BirthData untimed = kSaoPaulo;
    untimed.hour = "";
    type(untimed);
    platform.messages.clear();
    s.form.Command30.click();
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    EXPECT_NE(folder.bytes("d22.txt"), chart);
    EXPECT_FALSE(folder.exists("doma.txt"));
}

}  // namespace
