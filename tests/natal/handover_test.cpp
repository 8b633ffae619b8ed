// d22.txt as the chart viewer reads it.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "common/text.h"
#include "natal/handover.h"
#include "natal/natal_driver.h"
#include "support/typed_birth.h"

namespace {

// Runs natal_report_driver on a typed birth and checks the d22.txt it leaves, line by line,
// together with the number format used in it. Each run test types the boxes first, then runs the
// driver, then reads the file's bytes and splits them at CR LF. Slots count from 1 and the split
// lines from 0, so slot n is lines[n - 1].
std::vector<std::string> crlf_lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = bytes.find("\r\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(bytes.substr(start, at - start));
    // start stands just after the last CR LF, so it equals the size only when the file ends in
    // one.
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
    ASSERT_TRUE(natal_report_driver(s));
    const auto lines = crlf_lines(folder.bytes("d22.txt"));
    // ASSERT, since the checks below index up to lines[37].
    ASSERT_EQ(lines.size(), 38u);
    for (int slot = 21; slot <= 26; ++slot) EXPECT_EQ(lines[slot - 1], "0") << slot;
    EXPECT_EQ(lines[26], "9");    // 12:00 local at zone 3
    // 37 degrees 37 minutes: 37 + 37/60, written with 15 significant digits.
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

TEST_F(TypedBirthFixture, HandoverHoldsTheLimitedLatitudeAndThePreliminaryPositions) {
    BirthData b = kMurmansk;
    b.latitude_degrees = "70";
    b.latitude_minutes = "0";
    type(b);
    ASSERT_TRUE(natal_report_driver(s));
    const auto lines = crlf_lines(folder.bytes("d22.txt"));
    ASSERT_EQ(lines.size(), 38u);
    // The file gets 65 for the typed 70, while the box keeps what was typed.
    EXPECT_EQ(lines[28], "65");
    EXPECT_EQ(s.form.l_10.text, "70");
    EXPECT_EQ(lines[36], "0");
    // Slots 1..16: the bodies of the typed local hour, not those of the chart.
    double sun = std::stod(lines[0]);
    EXPECT_NE(sun, s.chart_state[saved_position_slot(kSun)].num());
    // The Sun moves about one degree a day, so a few hours' shift stays well under 0.5.
    EXPECT_NEAR(sun, s.chart_state[saved_position_slot(kSun)].num(), 0.5);
}

}  // namespace
