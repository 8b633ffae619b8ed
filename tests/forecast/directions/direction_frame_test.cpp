// The direction text frame: the header step, the rect.txt writers and the age
// line, and the two modes of a member table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/points.h"
#include "core/session.h"
#include "forecast/directions/direction_frame.h"
#include "support/session_fixture.h"

namespace {

using namespace direction_rules;

using Lines = std::vector<std::string>;

// Tests the steps beneath a member table one by one, then the table as a whole. The writers take
// their text from s.current_text and their age from the two arc fields, and append to report files
// and the Label71 caption, which the tests read back. In the table tests current_point_index picks
// the mode: 0 runs the forecast cases, 5 the birth-minute check, and direction_significator picks
// the point within it. These must be set before run().
class DirectionFrame : public SessionFixture {
protected:
    // Bound to the session of the base fixture, which is built before this member.
    DirectionsState& d = s.forecast.directions;
    // The months are not worked out from the years, so pass two values that agree: 25.3 goes with
    // 3, as 0.3 * 12 = 3.6 loses its fraction.
    void at_age(double years, double months) {
        d.direction_arc_years = years;
        d.direction_arc_months = months;
    }
};

// The caption grows with each header, while statist_solar.txt gets the bare text: neither the
// number nor the blank put before it reaches the file. The number has a decimal comma and at most
// two places.
TEST_F(DirectionFrame, HeaderStepWritesStatistSolarAndTheCaptionWithTheSeparation) {
    s.forecast_mode = 1;
    s.form.Label71.caption = "";
    d.current_separation = 1.23;
    s.current_text = "  ПЕРВЫЙ ";
    write_direction_header(s);
    d.current_separation = 0.123456;
    s.current_text = "   ВТОРОЙ ";
    write_direction_header(s);
    // Under 1 degree the separation keeps its digits, but is shown as the others.
    EXPECT_DOUBLE_EQ(d.current_separation, 0.123456);
    s.current_text = "  ТРЕТИЙ ";
    write_direction_header_without_separation(s);
    // A header without its trailing blank: the number still stands apart.
    d.current_separation = 0.5;
    s.current_text = "  ЧЕТВЕРТЫЙ";
    write_direction_header(s);
    EXPECT_EQ(s.form.Label71.caption, "  ПЕРВЫЙ 1,23   ВТОРОЙ 0,12  ТРЕТИЙ   ЧЕТВЕРТЫЙ 0,5");
    EXPECT_EQ(lines("statist_solar.txt"), (Lines{"  ПЕРВЫЙ ", "   ВТОРОЙ ", "  ТРЕТИЙ ", "  ЧЕТВЕРТЫЙ"}));
    EXPECT_EQ(s.current_text.str(), "  ЧЕТВЕРТЫЙ");
}

// Years are cut, not rounded, so 40.99 gives 40, and a month count of 0 drops the whole phrase
// about months.
TEST_F(DirectionFrame, AgeLineFormsAndTheirLengthInCharacters) {
    struct Case {
        double years, months;
        std::string line;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {25.3, 3, "В возрасте  25 лет и примерно  3 месяцев у Вас произошли такие события:"},
        {25.05, 0, "В возрасте  25 лет  у Вас произошли такие события:"},
        {0.5, 6, "В возрасте  0 лет и примерно  6 месяцев у Вас произошли такие события:"},
        {40.99, 11, "В возрасте  40 лет и примерно  11 месяцев у Вас произошли такие события:"},
    };
    // clang-format on
    double expected_length = 0;
    Lines expected;
    for (const Case& c : cases) {
        at_age(c.years, c.months);
        rect_report_age_header(s);
        EXPECT_EQ(s.current_text.str(), c.line);
        expected.push_back(c.line);
        // Counted in characters because a Cyrillic letter takes two bytes in UTF-8, so size()
        // would give a larger number. The engine's total runs on over the cases, and so does this
        // one.
        expected_length += static_cast<double>(text::char_count(c.line));
        EXPECT_EQ(d.rect_text_length, expected_length) << c.line;
    }
    EXPECT_EQ(lines("rect.txt"), expected);
}

// Writing an age line replaces s.current_text, as the test above shows, so the combined writer has
// to put the event's text back. Without that the second call would write the age line twice.
TEST_F(DirectionFrame, RectWriterKeepsRepeatsAndTheLineAfterAnAgeHeaderKeepsItsText) {
    at_age(30, 0);
    s.current_text = "Событие.";
    report_append_rect(s);
    report_append_rect(s);
    report_append_rect_after_age_header(s);
    report_append_rect_after_age_header(s);
    const std::string age = "В возрасте  30 лет  у Вас произошли такие события:";
    EXPECT_EQ(lines("rect.txt"), (Lines{"Событие.", "Событие.", age, "Событие.", age, "Событие."}));
    EXPECT_EQ(s.current_text.str(), "Событие.");
    EXPECT_EQ(d.rect_text_length, 100);  // only the two age lines, 50 characters each
}

// Rounding goes to the nearest whole number with halves to the even one: 0.5 gives 0 and fails,
// 1.5 gives 2 and holds.
TEST_F(DirectionFrame, NumbersAsGatesHoldWhenTheyRoundToSomethingOtherThanZero) {
    EXPECT_FALSE(holds(0));
    EXPECT_FALSE(holds(0.5));  // halves go to the even number, 0
    EXPECT_FALSE(holds(-0.5));
    EXPECT_TRUE(holds(0.51));
    EXPECT_TRUE(holds(1.5));
    EXPECT_TRUE(holds(-2));
}

// A member with a forecast case for the Sun and a check case for the Sun and Mars.
const MemberTable kMember{"frame_test_member", Target::DirectionSignificator,
                          // clang-format off
    {{.point = kSun, .heading = "  ДИРЕКЦИОННОЕ ТЕСТ С СОЛНЦЕМ ", .rows = {
         {.id = "1", .when = [](const Labels& x) { return x.age() > 30; }, .to = channel_7, .text = "Прогноз."},
         {.id = "2", .to = channel_7, .text = "Прогноз."},
     }}},
    {{.point = kSun, .rows = {
         {.id = "1", .when = [](const Labels& x) { return x.arc() > 19; }, .to = rect_age, .text = "Первое."},
         {.id = "2", .inside = "1", .to = rect, .text = "Под первым."},
         {.id = "3", .to = rect_age, .text = "Второе."},
     }},
     {.point = kMars, .rows = {
         {.id = "1", .to = age, .text = ""},
         {.id = "2", .inside = "1", .when = [](const Labels& x) { return x.arc() > 50; }, .to = rect,
          .text = "Под возрастом."},
     }}}};

// Row 2 has no condition and writes at both ages; row 1 joins it at 40. The same line is then sent
// three times in all, and 0.sol keeps one.
TEST_F(DirectionFrame, ForecastModeWritesTheHeaderEvenWhenNoRuleHoldsAndNothingToRect) {
    s.forecast_mode = 1;
    s.current_point_index = 0;
    d.direction_significator = kSun;
    d.current_separation = 0.5;
    s.forecast.person_age_years = 20;
    kMember.run(s);
    EXPECT_EQ(s.form.Label71.caption, "  ДИРЕКЦИОННОЕ ТЕСТ С СОЛНЦЕМ 0,5");
    EXPECT_EQ(lines("statist_solar.txt"), (Lines{"  ДИРЕКЦИОННОЕ ТЕСТ С СОЛНЦЕМ "}));
    // Rule 2 writes once; the channel drops the same line sent again.
    s.forecast.person_age_years = 40;
    kMember.run(s);
    EXPECT_EQ(lines("0.sol"), (Lines{"Прогноз."}));
    EXPECT_EQ(file("rect.txt"), "");
}

// Venus stands in neither list of kMember, so even the header, which needs a case for its heading,
// stays unwritten.
TEST_F(DirectionFrame, APointWithoutACaseWritesNothingInEitherMode) {
    s.forecast_mode = 1;
    d.direction_significator = kVenus;
    for (double mode : {0.0, 5.0, 10.0}) {
        s.current_point_index = mode;
        kMember.run(s);
    }
    // clang-format on
    EXPECT_EQ(s.form.Label71.caption, "");
    EXPECT_EQ(file("statist_solar.txt"), "");
    EXPECT_EQ(file("rect.txt"), "");
}

// A rect_age row brings its own age line and a rect row does not. Row 2 lies inside row 1 and so
// follows it under the same age line, while row 3 starts a new one, which makes five lines.
TEST_F(DirectionFrame, CheckModeWritesRectOnlyEachRectAgeRowUnderItsOwnAgeLine) {
    s.forecast_mode = 1;
    s.current_point_index = 5;
    d.direction_significator = kSun;
    at_age(25.3, 3);
    kMember.run(s);
    const std::string age = "В возрасте  25 лет и примерно  3 месяцев у Вас произошли такие события:";
    EXPECT_EQ(lines("rect.txt"), (Lines{age, "Первое.", "Под первым.", age, "Второе."}));
    EXPECT_EQ(s.form.Label71.caption, "");
    EXPECT_EQ(file("statist_solar.txt"), "");
    EXPECT_EQ(file("0.sol"), "");
}

// The outer row writes its age line before the row inside it is tried: an arc of 40 fails the
// inner bound of 50 and leaves the line alone, 60 passes and adds the text.
TEST_F(DirectionFrame, AnAgeRowStandsAloneWhenNothingUnderItHolds) {
    s.current_point_index = 5;
    d.direction_significator = kMars;
    at_age(40, 0);
    kMember.run(s);
    at_age(60, 0);
    kMember.run(s);
    EXPECT_EQ(lines("rect.txt"), (Lines{"В возрасте  40 лет  у Вас произошли такие события:",
                                        "В возрасте  60 лет  у Вас произошли такие события:", "Под возрастом."}));
}

}  // namespace
