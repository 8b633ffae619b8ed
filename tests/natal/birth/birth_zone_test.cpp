// Summer time and universal time of the birth.
#include <gtest/gtest.h>

#include <cmath>

#include "natal/birth/birth_zone.h"
#include "support/case_names.h"
#include "support/typed_birth.h"

namespace {

struct SummerCase {
    double year, month, day, hour;
    double offset_from_historical_rules;  // what the historical rules left, zone box "3"
    double expected;
};

class SummerTime : public TypedBirthFixture, public ::testing::WithParamInterface<SummerCase> {};

TEST_P(SummerTime, DatedRulesOnTopOfTheStandardOffset) {
    const SummerCase& c = GetParam();
    s.form.l_8.set_text("3");
    s.zone_offset_standard = 3;
    s.zone_offset_with_dst = c.offset_from_historical_rules;
    s.work_year = c.year;
    s.work_month = c.month;
    s.work_day = c.day;
    s.work_hour = c.hour;
    birth_summer_time(s);
    EXPECT_DOUBLE_EQ(s.zone_offset_with_dst, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, SummerTime,
    ::testing::Values(
        // The switch hour itself: before it the standard offset, from it summer time.
        SummerCase{1987, 3, 29, 1, 3, 3}, SummerCase{1987, 3, 29, 2, 3, 4}, SummerCase{1987, 3, 30, 0, 3, 4},
        SummerCase{1985, 3, 31, 1, 3, 3}, SummerCase{1985, 3, 31, 2, 3, 4},
        // Autumn: back to the standard offset from 3 o'clock.
        SummerCase{1988, 9, 25, 2, 4, 4}, SummerCase{1988, 9, 25, 3, 4, 3}, SummerCase{1988, 9, 26, 0, 4, 3},
        // Summer time the historical rules found and the zone box does not show;
        // in 1991 the winter offset holds from April on.
        SummerCase{1989, 5, 10, 12, 4, 4}, SummerCase{1991, 5, 10, 12, 4, 3},
        // The winter of 1991-1992 an hour below the standard offset.
        SummerCase{1991, 10, 15, 12, 3, 2}, SummerCase{1992, 1, 18, 23, 3, 2}, SummerCase{1992, 1, 19, 1, 3, 3},
        SummerCase{1992, 1, 19, 2, 3, 4},
        // "After 2 o'clock" and "from 2 o'clock" differ.
        SummerCase{1998, 3, 28, 2, 3, 3}, SummerCase{1998, 3, 28, 3, 3, 4}, SummerCase{2002, 3, 31, 2, 3, 3},
        SummerCase{2002, 3, 31, 3, 3, 4},
        // 1999 keeps the standard offset; no rule for 2005 or after 2010.
        SummerCase{1999, 3, 30, 12, 3, 3}, SummerCase{2005, 3, 30, 12, 3, 3}, SummerCase{2011, 3, 30, 12, 3, 3},
        // Summer months of 1996 to 2011: the zone box, whatever the historical rules found.
        SummerCase{2000, 7, 1, 12, 4, 3}, SummerCase{1996, 7, 1, 12, 4, 3}, SummerCase{2000, 4, 15, 12, 4, 3},
        SummerCase{2000, 10, 15, 12, 4, 3},
        // Outside them the rules: November 2000, summer 2012, and summer 1995
        // (an hour above the standard offset).
        SummerCase{2000, 11, 15, 12, 4, 4}, SummerCase{2012, 7, 1, 12, 5, 5}, SummerCase{1995, 7, 1, 12, 5, 4},
        // From 1981 to 2011, April to September, an offset other than the box's
        // becomes an hour above the standard one; the box's own offset stays.
        SummerCase{1981, 7, 1, 12, 5, 4}, SummerCase{1980, 7, 1, 12, 5, 5}, SummerCase{1989, 4, 15, 12, 5, 4},
        SummerCase{1989, 10, 15, 12, 5, 5}, SummerCase{1989, 5, 10, 12, 5, 4}, SummerCase{1989, 5, 10, 12, 3, 3},
        // Each remaining switch: the hour before it, then the switch hour.
        SummerCase{1984, 9, 30, 2, 4, 4}, SummerCase{1984, 9, 30, 3, 4, 3},
        SummerCase{1985, 9, 29, 2, 4, 4}, SummerCase{1985, 9, 29, 3, 4, 3},
        SummerCase{1986, 3, 30, 1, 3, 3}, SummerCase{1986, 3, 31, 0, 3, 4},
        SummerCase{1986, 9, 28, 2, 4, 4}, SummerCase{1986, 9, 28, 3, 4, 3},
        SummerCase{1987, 9, 27, 2, 4, 4}, SummerCase{1987, 9, 27, 3, 4, 3},
        SummerCase{1988, 3, 27, 1, 3, 3}, SummerCase{1988, 3, 27, 2, 3, 4},
        SummerCase{1989, 3, 26, 1, 3, 3}, SummerCase{1989, 3, 26, 2, 3, 4},
        SummerCase{1989, 9, 24, 2, 4, 4}, SummerCase{1989, 9, 24, 3, 4, 3},
        SummerCase{1990, 3, 25, 1, 3, 3}, SummerCase{1990, 3, 25, 2, 3, 4},
        SummerCase{1990, 9, 30, 2, 4, 4}, SummerCase{1990, 9, 30, 3, 4, 3},
        SummerCase{1991, 3, 31, 1, 4, 4}, SummerCase{1991, 3, 31, 2, 4, 3},
        SummerCase{1991, 9, 29, 2, 3, 3}, SummerCase{1991, 9, 29, 3, 3, 2}, SummerCase{1991, 9, 30, 0, 3, 2},
        SummerCase{1992, 3, 29, 1, 3, 3}, SummerCase{1992, 3, 29, 2, 3, 4},
        SummerCase{1992, 9, 27, 2, 4, 4}, SummerCase{1992, 9, 27, 3, 4, 3},
        SummerCase{1993, 3, 27, 23, 3, 3}, SummerCase{1993, 3, 28, 0, 3, 4},
        SummerCase{1993, 9, 26, 2, 4, 4}, SummerCase{1993, 9, 26, 3, 4, 3},
        SummerCase{1994, 3, 27, 1, 3, 3}, SummerCase{1994, 3, 27, 2, 3, 4},
        SummerCase{1994, 9, 25, 2, 4, 4}, SummerCase{1994, 9, 25, 3, 4, 3},
        SummerCase{1995, 3, 25, 23, 3, 3}, SummerCase{1995, 3, 26, 0, 3, 4},
        SummerCase{1995, 9, 24, 2, 4, 4}, SummerCase{1995, 9, 24, 3, 4, 3},
        SummerCase{1996, 3, 31, 1, 3, 3}, SummerCase{1996, 3, 31, 2, 3, 4},
        SummerCase{1997, 3, 30, 1, 3, 3}, SummerCase{1997, 3, 30, 2, 3, 4}, SummerCase{1997, 3, 31, 0, 3, 4},
        SummerCase{2000, 3, 26, 1, 3, 3}, SummerCase{2000, 3, 26, 2, 3, 4},
        SummerCase{2001, 3, 25, 1, 3, 3}, SummerCase{2001, 3, 25, 2, 3, 4},
        SummerCase{2003, 3, 30, 2, 3, 3}, SummerCase{2003, 3, 30, 3, 3, 4},
        SummerCase{2004, 3, 28, 1, 3, 3}, SummerCase{2004, 3, 28, 2, 3, 4},
        SummerCase{2006, 3, 26, 1, 3, 3}, SummerCase{2006, 3, 26, 2, 3, 4},
        SummerCase{2007, 3, 26, 1, 3, 3}, SummerCase{2007, 3, 26, 2, 3, 4},
        SummerCase{2008, 3, 30, 2, 3, 3}, SummerCase{2008, 3, 30, 3, 3, 4},
        SummerCase{2009, 3, 29, 1, 3, 3}, SummerCase{2009, 3, 29, 2, 3, 4},
        SummerCase{2010, 3, 28, 1, 3, 3}, SummerCase{2010, 3, 28, 2, 3, 4}),
    [](const ::testing::TestParamInfo<SummerCase>& info) {
        const SummerCase& c = info.param;
        return date_name(c.year, c.month, c.day) + "At" + number_name(c.hour) + "_Rules" +
               number_name(c.offset_from_historical_rules);
    });

TEST_F(TypedBirthFixture, ZoneMinutesAddToTheOffsetAfterEveryRule) {
    s.form.l_8.set_text("5");
    s.form.Text6.set_text("30");
    s.work_year = 2000;
    s.work_month = 7;  // rule A
    birth_summer_time(s);
    EXPECT_DOUBLE_EQ(s.zone_offset_with_dst, 5.5);
}

TEST_F(TypedBirthFixture, ZoneBoxGivesBothOffsetsWhileNoneIsSet) {
    type(kMoscowKnown);
    s.form.l_8.set_text("7");
    s.zone_offset_standard = 0;
    s.zone_offset_with_dst = 0;
    birth_zone_defaults(s);
    EXPECT_DOUBLE_EQ(s.zone_offset_standard, 7);
    EXPECT_DOUBLE_EQ(s.house_work[31], 7);
    EXPECT_EQ(s.form.l_8.text, "7");
}

struct UtCase {
    double year, month, day, hour, minute;
    std::string seconds;
    double zone;
    double ut, ut_year, ut_month, ut_day;
    double saved_year, saved_month, saved_day;  // chart_state 52, 51, 53
};

class UniversalTime : public TypedBirthFixture, public ::testing::WithParamInterface<UtCase> {};

TEST_P(UniversalTime, DateMovesAcrossMidnight) {
    const UtCase& c = GetParam();
    s.work_year = c.year;
    s.work_month = c.month;
    s.work_day = c.day;
    s.work_hour = c.hour;
    s.natal.birth_minute = c.minute;
    s.form.Text3.set_text(c.seconds);
    s.zone_offset_with_dst = c.zone;
    birth_universal_time(s);
    EXPECT_NEAR(s.chart_ut_hours, c.ut, 1e-9);
    EXPECT_NEAR(s.ut_hours_for_jd.num(), c.ut, 1e-9);
    EXPECT_EQ(s.work_year, c.ut_year);
    EXPECT_EQ(s.work_month, c.ut_month);
    EXPECT_EQ(s.work_day, c.ut_day);
    EXPECT_EQ(s.chart_state[kComputedYear].num(), c.saved_year);
    EXPECT_EQ(s.chart_state[kComputedMonth].num(), c.saved_month);
    EXPECT_EQ(s.chart_state[kComputedDay].num(), c.saved_day);
    EXPECT_EQ(s.natal.birth_day_stepped_back, c.ut_day != c.day && c.ut > c.hour);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, UniversalTime,
    ::testing::Values(
        UtCase{1985, 5, 15, 14, 30, "", 4, 10.5, 1985, 5, 15, 1985, 5, 15},
        // Midnight universal time is the same day.
        UtCase{1985, 5, 15, 3, 0, "", 3, 0, 1985, 5, 15, 1985, 5, 15},
        // Back over midnight into February; the saved date follows.
        UtCase{2001, 3, 1, 1, 30, "", 3, 22.5, 2001, 2, 28, 2001, 2, 28},
        // And into the previous year.
        UtCase{1999, 1, 1, 0, 0, "", 2, 22, 1998, 12, 31, 1998, 12, 31},
        // Forward over midnight: the saved date stays the local one.
        UtCase{2001, 12, 31, 22, 0, "", -5, 3, 2002, 1, 1, 2001, 12, 31},
        // Seconds count.
        UtCase{1985, 5, 15, 14, 30, "36", 3, 11.51, 1985, 5, 15, 1985, 5, 15}),
    [](const ::testing::TestParamInfo<UtCase>& info) {
        const UtCase& c = info.param;
        return date_name(c.year, c.month, c.day) + "At" + number_name(c.hour) + "h" + number_name(c.minute) + "m" +
               (c.seconds.empty() ? "" : text_name(c.seconds) + "s") + "_Zone" + number_name(c.zone);
    });

}  // namespace
