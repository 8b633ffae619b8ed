#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "astro/astro_state.h"
#include "astro/zone_tables.h"
#include "astro/zones.h"

namespace {

// The caller's offsets on entry: distinct values, so that "unchanged", "summer"
// (standard + 1), "standard" and "standard - 1" can be told apart.
constexpr double kStdIn = 7, kDstIn = 9;

constexpr ZoneRuleVariant kPersonal = ZoneRuleVariant::Chart;
constexpr ZoneRuleVariant kYear = ZoneRuleVariant::YearForecast;
constexpr ZoneRuleVariant kRect = ZoneRuleVariant::Rectification;

struct ZoneCase {
    const char* what;
    ZoneRuleVariant tab;
    double code;
    double year, month, day, hour;
    double std_out, dst_out;
    double ut = 12;
    double city = 0;
};

struct Outcome {
    double standard, with_dst, forecast;
    ZoneBoxUpdate box;
    double region_after;
};

Outcome run(const ZoneCase& c, double forecast_in = -5) {
    AstroState st;
    st.region_code = c.code;
    st.work_year = c.year;
    st.work_month = c.month;
    st.work_day = c.day;
    st.work_hour = c.hour;
    st.chart_ut_hours = c.ut;
    st.zone_offset_standard = kStdIn;
    st.zone_offset_with_dst = kDstIn;
    st.forecast_zone_offset = forecast_in;
    const ZoneBoxUpdate box = historical_zone_offsets(st, c.tab, c.city);
    return {st.zone_offset_standard, st.zone_offset_with_dst, st.forecast_zone_offset, box, st.region_code};
}

void check(const ZoneCase* cases, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const ZoneCase& c = cases[i];
        const Outcome o = run(c);
        EXPECT_EQ(o.standard, c.std_out) << c.what;
        EXPECT_EQ(o.with_dst, c.dst_out) << c.what;
        EXPECT_EQ(o.region_after, 0) << c.what;
        EXPECT_EQ(o.box.set_zone_box, c.tab != kYear) << c.what;
        EXPECT_EQ(o.box.zone_box_value, o.standard) << c.what;
    }
}

TEST(ZonesRules, StandardOffsetPeriods) {
    const ZoneCase cases[] = {
        {"code 1 before its first period", kPersonal, 1, 1931, 2, 8, 12, kStdIn, kDstIn},
        {"code 1 first period", kPersonal, 1, 1931, 2, 9, 12, 1, kDstIn},
        {"code 1 from December 1956", kPersonal, 1, 1956, 12, 1, 12, 3, kDstIn},
        {"code 1 in 2012", kPersonal, 1, 2012, 1, 1, 12, 4, kDstIn},
        {"code 13 however early", kPersonal, 13, 1900, 1, 1, 12, 4, kDstIn},
        {"code 25 keeps 1930's offset", kPersonal, 25, 1931, 2, 9, 12, 5, kDstIn},
        // (June lies in summer window B.)
        {"code 14 start day, UT 2", kPersonal, 14, 1991, 6, 24, 5, 4, 5, 2},
        {"code 14 start day, UT 2.5", kPersonal, 14, 1991, 6, 24, 5, 3, 4, 2.5},
        {"code 14 next day", kPersonal, 14, 1991, 6, 25, 5, 3, 4, 0},
        {"code 17 day before", kPersonal, 17, 2010, 3, 27, 12, 4, kDstIn},
        {"code 17 start day, UT 0", kPersonal, 17, 2010, 3, 28, 3, 4, kDstIn, 0},
        {"code 17 start day, UT 0.5", kPersonal, 17, 2010, 3, 28, 3, 3, kDstIn, 0.5},
        {"code 17 next day", kPersonal, 17, 2010, 3, 29, 3, 3, kDstIn, 0},
        {"code 60 start day, hour 2", kPersonal, 60, 2010, 3, 28, 2, 12, kDstIn},
        {"code 60 start day, hour 3", kPersonal, 60, 2010, 3, 28, 3, 11, kDstIn},
        {"code 9 sets both offsets", kYear, 9, 1995, 1, 15, 12, 2, 2},
        {"code 12 standard 2 by block R", kYear, 12, 1995, 1, 15, 12, 2, kDstIn},
        {"code 12 in 2013", kYear, 12, 2013, 1, 15, 12, 2, kDstIn},
        {"code without a row", kPersonal, 62, 1990, 1, 15, 12, kStdIn, kDstIn},
        {"code 0", kPersonal, 0, 1990, 1, 15, 12, kStdIn, kDstIn},
    };
    check(cases, std::size(cases));
}

TEST(ZonesRules, SummerWindows) {
    const ZoneCase cases[] = {
        {"code 0, July 1990: no window, no rule", kPersonal, 0, 1990, 7, 15, 12, kStdIn, kDstIn},
        {"code 7, July 1990: window B", kPersonal, 7, 1990, 7, 15, 12, 3, 4},
        {"code 7, July 1990 on the year forecast: no window", kYear, 7, 1990, 7, 15, 12, 3, kDstIn},
        {"code 7, July 1996 on the year forecast: window A", kYear, 7, 1996, 7, 15, 12, 3, 4},
        {"code 6, November 2011: window A", kPersonal, 6, 2011, 11, 15, 12, 3, 4},
        {"code 1, November 2011: nothing", kPersonal, 1, 2011, 11, 15, 12, 3, kDstIn},
        {"code 1, October 1990: window B ends with September", kPersonal, 1, 1990, 10, 15, 12, 3, kDstIn},
        {"code 1, October 1996", kPersonal, 1, 1996, 10, 15, 12, 3, 4},
    };
    check(cases, std::size(cases));
}

TEST(ZonesRules, NoSummerTimeAfter2011WhereItWasAbolished) {
    const ZoneCase cases[] = {
        // Russia: all-year time from 2011, then standard time from 26 October 2014.
        {"code 1, July 2013", kPersonal, 1, 2013, 7, 15, 12, 4, kDstIn},
        {"code 7, July 2013", kPersonal, 7, 2013, 7, 15, 12, 4, kDstIn},
        {"code 1, 26 October 2014 before 2 h", kPersonal, 1, 2014, 10, 26, 1, 4, kDstIn},
        {"code 1, 26 October 2014 from 2 h", kPersonal, 1, 2014, 10, 26, 2, 3, kDstIn},
        {"code 1, July 2020", kPersonal, 1, 2020, 7, 15, 12, 3, kDstIn},
        {"code 48, 2015", kPersonal, 48, 2015, 1, 15, 12, 8, kDstIn},
        {"code 61, 2013", kPersonal, 61, 2013, 1, 15, 12, 12, kDstIn},
        {"code 61, 2015", kPersonal, 61, 2015, 1, 15, 12, 12, kDstIn},
        // Uzbekistan and Kazakhstan kept their offset.
        {"code 39, 2013", kPersonal, 39, 2013, 7, 15, 12, 5, kDstIn},
        {"code 29, 2016", kPersonal, 29, 2016, 1, 15, 12, 5, kDstIn},
        // Regions that moved to a new zone in March 2010 kept their 2011 offset.
        {"code 17, 2015", kPersonal, 17, 2015, 7, 15, 12, 4, kDstIn},
        {"code 45, 2015", kPersonal, 45, 2015, 7, 15, 12, 7, kDstIn},
        {"code 60, 2015", kPersonal, 60, 2015, 7, 15, 12, 12, kDstIn},
        {"code 14, 2013", kPersonal, 14, 2013, 1, 15, 12, 4, kDstIn},
        {"code 14, 2015", kPersonal, 14, 2015, 7, 15, 12, 3, kDstIn},
        // Belarus: all-year time since 2011.
        {"code 8, July 2013", kPersonal, 8, 2013, 7, 15, 12, 3, kDstIn},
        {"code 8, July 2011", kPersonal, 8, 2011, 7, 15, 12, 2, 3},
        // Ukraine and the Baltic states keep summer time.
        {"code 9, July 2013", kPersonal, 9, 2013, 7, 15, 12, 2, 3},
        // Region 12 kept Ukrainian time until it took Moscow time in March 2014.
        {"code 12, July 2013", kPersonal, 12, 2013, 7, 15, 12, 2, 3},
        {"code 12, 30 March 2014, hour 1", kPersonal, 12, 2014, 3, 30, 1, 2, kDstIn},
        {"code 12, 30 March 2014, hour 2", kPersonal, 12, 2014, 3, 30, 2, 4, kDstIn},
        {"code 12, July 2014", kPersonal, 12, 2014, 7, 15, 12, 4, kDstIn},
        {"code 12, 2016", kYear, 12, 2016, 1, 15, 12, 3, kDstIn},
        {"code 9, 2016", kYear, 9, 2016, 1, 15, 12, 2, 2},
        {"code 3, July 2020", kPersonal, 3, 2020, 7, 15, 12, 2, 3},
        {"code 9, January 2013", kPersonal, 9, 2013, 1, 15, 12, 2, 2},
    };
    check(cases, std::size(cases));
}

TEST(ZonesRules, SwitchRules) {
    const double S = kStdIn;
    const ZoneCase cases[] = {
        {"31 March 1985, hour 1", kPersonal, 0, 1985, 3, 31, 1, S, kDstIn},
        {"31 March 1985, hour 2", kPersonal, 0, 1985, 3, 31, 2, S, S + 1},
        {"1 December 1991", kPersonal, 0, 1991, 12, 1, 12, S, S - 1},
        {"18 January 1992", kPersonal, 0, 1992, 1, 18, 12, S, S - 1},
        {"19 January 1992, hour 1", kPersonal, 0, 1992, 1, 19, 1, S, kDstIn},
        {"19 January 1992, hour 2", kPersonal, 0, 1992, 1, 19, 2, S, S},
        {"1 November 1991: the later rule wins", kPersonal, 0, 1991, 11, 1, 12, S, S - 1},
        {"28 March 1993, hour 1", kPersonal, 0, 1993, 3, 28, 1, S, kDstIn},
        {"28 March 1993, hour 2", kPersonal, 0, 1993, 3, 28, 2, S, S + 1},
        {"29 March 1993", kYear, 0, 1993, 3, 29, 12, S, S + 1},
        // Rule B28: the spring switch of 1998 after hour 2 of 28 March, and 25
        // October up to hour 3.
        {"28 March 1998, hour 2", kPersonal, 0, 1998, 3, 28, 2, S, kDstIn},
        {"28 March 1998, hour 3", kPersonal, 0, 1998, 3, 28, 3, S, S + 1},
        {"29 March 1998", kPersonal, 0, 1998, 3, 29, 0, S, S + 1},
        {"25 October 1998, hour 3", kPersonal, 0, 1998, 10, 25, 3, S, S + 1},
        {"25 October 1998, hour 4", kPersonal, 0, 1998, 10, 25, 4, S, kDstIn},
        {"10 October 1998", kPersonal, 0, 1998, 10, 10, 12, S, S + 1},
        {"26 October 1998", kPersonal, 0, 1998, 10, 26, 12, S, kDstIn},
        {"28 October 2001, hour 0", kPersonal, 0, 2001, 10, 28, 0, S, S},
        {"31 October 1999, hour 2", kPersonal, 0, 1999, 10, 31, 2, S, kDstIn},
        {"29 October 2000, hour 3", kPersonal, 0, 2000, 10, 29, 3, S, kDstIn},
        {"27 March 2004, noon", kPersonal, 0, 2004, 3, 27, 12, S, kDstIn},
        {"28 March 2004, hour 2", kPersonal, 0, 2004, 3, 28, 2, S, S + 1},
        {"15 July 2009, city 7112", kPersonal, 0, 2009, 7, 15, 12, S, kDstIn, 12, 7112},
        {"15 July 2009, city 7113", kPersonal, 0, 2009, 7, 15, 12, S, S + 1, 12, 7113},
        {"30 March 2008 hour 3, city 7113", kPersonal, 0, 2008, 3, 30, 3, S, S + 1, 12, 7113},
        {"block R for code 12: April 1992", kYear, 12, 1992, 4, 15, 12, 2, 3},
        {"block R not for code 8: April 1992", kYear, 8, 1992, 4, 15, 12, 2, kDstIn},
        {"block R summer in 1997 for code 9", kYear, 9, 1997, 5, 15, 12, 2, 3},
    };
    check(cases, std::size(cases));
}

TEST(ZonesRules, RectificationTab) {
    {
        // Every switch rule that holds adds an hour to the standard offset; the
        // offset with summer time is put back.
        AstroState st;
        st.region_code = 7;
        st.work_year = 1987;
        st.work_month = 3;
        st.work_day = 30;
        st.work_hour = 10;
        st.zone_offset_standard = 3;
        st.zone_offset_with_dst = 3;
        const ZoneBoxUpdate box = historical_zone_offsets(st, kRect, 0);
        EXPECT_EQ(st.zone_offset_standard, 4);
        EXPECT_EQ(st.zone_offset_with_dst, 3);
        EXPECT_TRUE(box.set_zone_box);
        EXPECT_EQ(box.zone_box_value, 4);
    }
    {
        const ZoneCase july{"July 2000", kRect, 7, 2000, 7, 15, 12, 3, 4};
        const Outcome o = run(july);
        EXPECT_EQ(o.forecast, 4);
        EXPECT_EQ(o.with_dst, 4);
        EXPECT_EQ(o.standard, 3);
        const ZoneCase october{"October 2000", kRect, 7, 2000, 10, 15, 12, 3, kDstIn};
        const Outcome p = run(october);
        EXPECT_EQ(p.forecast, 4);
        EXPECT_EQ(p.with_dst, kDstIn);
        // Outside 1996-2011 the forecast zone is left alone.
        const ZoneCase old{"October 1990", kRect, 7, 1990, 10, 15, 12, 3, kDstIn};
        EXPECT_EQ(run(old, -5).forecast, -5);
    }
    {
        // Two rules on one date: two hours.
        const ZoneCase c{"1 November 1991", kRect, 0, 1991, 11, 1, 12, kStdIn + 2, kDstIn};
        const Outcome o = run(c);
        EXPECT_EQ(o.standard, kStdIn + 2);
        EXPECT_EQ(o.with_dst, kDstIn);
    }
    AstroState shift;
    shift.zone_offset_standard = 5;
    rect_zone_hour_shift(shift, kPersonal);
    EXPECT_EQ(shift.zone_offset_standard, 5);
    rect_zone_hour_shift(shift, kRect);
    EXPECT_EQ(shift.zone_offset_standard, 6);
}

// The tables serve a region from its first period to 26 March 2011; before and
// after, the time-zone database does.
TEST(ZonesRules, WhichDatesTheTablesCover) {
    struct Case {
        double code, year, month, day;
        bool covered;
    } cases[] = {
        // clang-format off
        {6, 1924, 5, 1, false},  {6, 1924, 5, 2, true},   {6, 1985, 7, 1, true},   {6, 2011, 3, 26, true},
        {6, 2011, 3, 27, false}, {6, 2013, 7, 15, false}, {1, 1931, 2, 8, false},  {1, 1931, 2, 9, true},
        {13, 1900, 1, 1, true},  {62, 1990, 1, 1, false}, {0, 1990, 1, 1, false},  {6.5, 1990, 1, 1, false},
        // clang-format on
    };
    for (const Case& c : cases)
        EXPECT_EQ(zone_tables_cover(c.code, c.year, c.month, c.day), c.covered)
            << c.code << " " << c.year << "-" << c.month << "-" << c.day;
}

TEST(ZonesRules, TablesAreOrderedAndComplete) {
    // Each region's periods run in date order, and every code 1..61 has a row.
    for (int code = 1; code <= 61; ++code) {
        ZoneDate last = kAnyEarlierDate;
        bool any = false;
        for (const auto& p : standard_offset_periods) {
            if (p.code != code) continue;
            if (any) {
                EXPECT_LT(std::tie(last.year, last.month, last.day), std::tie(p.start.year, p.start.month, p.start.day))
                    << code;
            }
            last = p.start;
            any = true;
        }
        EXPECT_TRUE(any) << code;
        for (const auto& p : standard_offset_periods_since_2012) {
            if (p.code == code) {
                EXPECT_LE(std::tie(last.year, last.month, last.day), std::tie(p.start.year, p.start.month, p.start.day))
                    << code;
                last = p.start;
            }
        }
    }
}

}  // namespace
