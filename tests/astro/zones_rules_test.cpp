/*
 * Checks the offsets historical_zone_offsets gives for a region code, date, hour, Universal Time
 * and city. Each table row goes through run, which fills a new AstroState, makes the call and
 * reads the state back, and then through check, which compares the result with the row. The tests
 * take the region's standard offset first, then the summer windows, the years after 2011 and the
 * dated switch rules. The last test makes no call and looks at the order of the period tables
 * themselves.
 */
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

// An expected kStdIn or kDstIn means that the call must leave that offset as it was passed in. The
// fields ut and city come last with defaults, so only rows that depend on them spell them out; a
// row that sets city has to give ut as well.
struct ZoneCase {
    const char* what;
    double code;
    double year, month, day, hour;
    double std_out, dst_out;
    double ut = 12;
    double city = 0;
};

struct Outcome {
    double standard, with_dst, region_after;
};

// The call changes the state in place and clears region_code, so each case needs a state of its
// own; with a shared one the second case would run as code 0.
Outcome run(const ZoneCase& c) {
    AstroState st;
    st.region_code = c.code;
    st.work_year = c.year;
    st.work_month = c.month;
    st.work_day = c.day;
    st.work_hour = c.hour;
    // Set apart from work_hour and not derived from it: some period starts are decided by
    // Universal Time (codes 14 and 17), others by the work hour (code 60).
    st.chart_ut_hours = c.ut;
    st.zone_offset_standard = kStdIn;
    st.zone_offset_with_dst = kDstIn;
    historical_zone_offsets(st, c.city);
    return {st.zone_offset_standard, st.zone_offset_with_dst, st.region_code};
}

void check(const ZoneCase* cases, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const ZoneCase& c = cases[i];
        const Outcome o = run(c);
        // Exact comparison of doubles is sound here because the expected offsets are whole hours.
        // EXPECT lets the remaining rows run after a failure.
        EXPECT_EQ(o.standard, c.std_out) << c.what;
        EXPECT_EQ(o.with_dst, c.dst_out) << c.what;
        // The code must be back at 0 even where it had no row, as with 62.
        EXPECT_EQ(o.region_after, 0) << c.what;
    }
}

// A period counts from its start day: code 1 is untouched on 8 February 1931 and gets 1 on the
// 9th. On some start days the time decides too: code 14 still has 4 at UT 2 and has 3 at 2.5, and
// a day later UT 0 gives 3 as well. Its summer offset follows the new standard, going from 5 to 4.
TEST(ZonesRules, StandardOffsetPeriods) {
    const ZoneCase cases[] = {
        {"code 1 before its first period", 1, 1931, 2, 8, 12, kStdIn, kDstIn},
        {"code 1 first period", 1, 1931, 2, 9, 12, 1, kDstIn},
        {"code 1 from December 1956", 1, 1956, 12, 1, 12, 3, kDstIn},
        {"code 1 in 2012", 1, 2012, 1, 1, 12, 4, kDstIn},
        {"code 13 however early", 13, 1900, 1, 1, 12, 4, kDstIn},
        {"code 25 keeps 1930's offset", 25, 1931, 2, 9, 12, 5, kDstIn},
        // (June lies in summer window B.)
        {"code 14 start day, UT 2", 14, 1991, 6, 24, 5, 4, 5, 2},
        {"code 14 start day, UT 2.5", 14, 1991, 6, 24, 5, 3, 4, 2.5},
        {"code 14 next day", 14, 1991, 6, 25, 5, 3, 4, 0},
        {"code 17 day before", 17, 2010, 3, 27, 12, 4, kDstIn},
        {"code 17 start day, UT 0", 17, 2010, 3, 28, 3, 4, kDstIn, 0},
        {"code 17 start day, UT 0.5", 17, 2010, 3, 28, 3, 3, kDstIn, 0.5},
        {"code 17 next day", 17, 2010, 3, 29, 3, 3, kDstIn, 0},
        {"code 60 start day, hour 2", 60, 2010, 3, 28, 2, 12, kDstIn},
        {"code 60 start day, hour 3", 60, 2010, 3, 28, 3, 11, kDstIn},
        {"code 9 sets both offsets", 9, 1995, 1, 15, 12, 2, 2},
        {"code 12 standard 2 by block R", 12, 1995, 1, 15, 12, 2, kDstIn},
        {"code 12 in 2013", 12, 2013, 1, 15, 12, 2, kDstIn},
        {"code without a row", 62, 1990, 1, 15, 12, kStdIn, kDstIn},
        {"code 0", 0, 1990, 1, 15, 12, kStdIn, kDstIn},
    };
    check(cases, std::size(cases));
}

// Summer time is added to the region's own standard offset, not to the one passed in: code 7 in
// July 1990 gives 3 and 4, not 8. Outside a window the summer offset stays as it came in.
TEST(ZonesRules, SummerWindows) {
    const ZoneCase cases[] = {
        {"code 0, July 1990: no window, no rule", 0, 1990, 7, 15, 12, kStdIn, kDstIn},
        {"code 7, July 1990: window B", 7, 1990, 7, 15, 12, 3, 4},
        {"code 6, November 2011: window A", 6, 2011, 11, 15, 12, 3, 4},
        {"code 1, November 2011: nothing", 1, 2011, 11, 15, 12, 3, kDstIn},
        {"code 1, October 1990: window B ends with September", 1, 1990, 10, 15, 12, 3, kDstIn},
        {"code 1, October 1996", 1, 1996, 10, 15, 12, 3, 4},
    };
    check(cases, std::size(cases));
}

// Where summer time is gone, the with-summer offset is left at kDstIn and not set equal to the
// standard, unlike code 9 in January, which gets 2 and 2. The switches of 2014 take effect at hour
// 2 itself: code 1 has 4 at hour 1 and 3 at hour 2.
TEST(ZonesRules, NoSummerTimeAfter2011WhereItWasAbolished) {
    const ZoneCase cases[] = {
        // Russia: all-year time from 2011, then standard time from 26 October 2014.
        {"code 1, July 2013", 1, 2013, 7, 15, 12, 4, kDstIn},
        {"code 7, July 2013", 7, 2013, 7, 15, 12, 4, kDstIn},
        {"code 1, 26 October 2014 before 2 h", 1, 2014, 10, 26, 1, 4, kDstIn},
        {"code 1, 26 October 2014 from 2 h", 1, 2014, 10, 26, 2, 3, kDstIn},
        {"code 1, July 2020", 1, 2020, 7, 15, 12, 3, kDstIn},
        {"code 48, 2015", 48, 2015, 1, 15, 12, 8, kDstIn},
        {"code 61, 2013", 61, 2013, 1, 15, 12, 12, kDstIn},
        {"code 61, 2015", 61, 2015, 1, 15, 12, 12, kDstIn},
        // Uzbekistan and Kazakhstan kept their offset.
        {"code 39, 2013", 39, 2013, 7, 15, 12, 5, kDstIn},
        {"code 29, 2016", 29, 2016, 1, 15, 12, 5, kDstIn},
        // Regions that moved to a new zone in March 2010 kept their 2011 offset.
        {"code 17, 2015", 17, 2015, 7, 15, 12, 4, kDstIn},
        {"code 45, 2015", 45, 2015, 7, 15, 12, 7, kDstIn},
        {"code 60, 2015", 60, 2015, 7, 15, 12, 12, kDstIn},
        {"code 14, 2013", 14, 2013, 1, 15, 12, 4, kDstIn},
        {"code 14, 2015", 14, 2015, 7, 15, 12, 3, kDstIn},
        // Belarus: all-year time since 2011.
        {"code 8, July 2013", 8, 2013, 7, 15, 12, 3, kDstIn},
        {"code 8, July 2011", 8, 2011, 7, 15, 12, 2, 3},
        // Ukraine and the Baltic states keep summer time.
        {"code 9, July 2013", 9, 2013, 7, 15, 12, 2, 3},
        // Region 12 kept Ukrainian time until it took Moscow time in March 2014.
        {"code 12, July 2013", 12, 2013, 7, 15, 12, 2, 3},
        {"code 12, 30 March 2014, hour 1", 12, 2014, 3, 30, 1, 2, kDstIn},
        {"code 12, 30 March 2014, hour 2", 12, 2014, 3, 30, 2, 4, kDstIn},
        {"code 12, July 2014", 12, 2014, 7, 15, 12, 4, kDstIn},
        {"code 12, 2016", 12, 2016, 1, 15, 12, 3, kDstIn},
        {"code 9, 2016", 9, 2016, 1, 15, 12, 2, 2},
        {"code 3, July 2020", 3, 2020, 7, 15, 12, 2, 3},
        {"code 9, January 2013", 9, 2013, 1, 15, 12, 2, 2},
    };
    check(cases, std::size(cases));
}

TEST(ZonesRules, SwitchRules) {
    // Code 0 leaves the standard at 7, so the second offset alone shows which rule acted: 8 for S
    // + 1, 7 for S, 6 for S - 1, and 9 where none wrote it.
    const double S = kStdIn;
    // The hour matters on the day of a switch only, and its bound differs by year: hour 2 is
    // already summer on 31 March 1985 but not yet on 28 March 1998, while 29 March 1998 is summer
    // from hour 0.
    const ZoneCase cases[] = {
        {"31 March 1985, hour 1", 0, 1985, 3, 31, 1, S, kDstIn},
        {"31 March 1985, hour 2", 0, 1985, 3, 31, 2, S, S + 1},
        {"1 December 1991", 0, 1991, 12, 1, 12, S, S - 1},
        {"18 January 1992", 0, 1992, 1, 18, 12, S, S - 1},
        {"19 January 1992, hour 1", 0, 1992, 1, 19, 1, S, kDstIn},
        {"19 January 1992, hour 2", 0, 1992, 1, 19, 2, S, S},
        {"1 November 1991: the later rule wins", 0, 1991, 11, 1, 12, S, S - 1},
        {"28 March 1993, hour 1", 0, 1993, 3, 28, 1, S, kDstIn},
        {"28 March 1993, hour 2", 0, 1993, 3, 28, 2, S, S + 1},
        {"29 March 1993", 0, 1993, 3, 29, 12, S, S + 1},
        // Rule B28: the spring switch of 1998 after hour 2 of 28 March, and 25
        // October up to hour 3.
        {"28 March 1998, hour 2", 0, 1998, 3, 28, 2, S, kDstIn},
        {"28 March 1998, hour 3", 0, 1998, 3, 28, 3, S, S + 1},
        {"29 March 1998", 0, 1998, 3, 29, 0, S, S + 1},
        {"25 October 1998, hour 3", 0, 1998, 10, 25, 3, S, S + 1},
        {"25 October 1998, hour 4", 0, 1998, 10, 25, 4, S, kDstIn},
        {"10 October 1998", 0, 1998, 10, 10, 12, S, S + 1},
        {"26 October 1998", 0, 1998, 10, 26, 12, S, kDstIn},
        {"28 October 2001, hour 0", 0, 2001, 10, 28, 0, S, S},
        {"31 October 1999, hour 2", 0, 1999, 10, 31, 2, S, kDstIn},
        {"29 October 2000, hour 3", 0, 2000, 10, 29, 3, S, kDstIn},
        {"27 March 2004, noon", 0, 2004, 3, 27, 12, S, kDstIn},
        {"28 March 2004, hour 2", 0, 2004, 3, 28, 2, S, S + 1},
        {"15 July 2009, city 7112", 0, 2009, 7, 15, 12, S, kDstIn, 12, 7112},
        {"15 July 2009, city 7113", 0, 2009, 7, 15, 12, S, S + 1, 12, 7113},
        {"30 March 2008 hour 3, city 7113", 0, 2008, 3, 30, 3, S, S + 1, 12, 7113},
        // Block R serves codes 9 and 12 alone, outside the months of window B.
        {"block R for code 12: October 1990", 12, 1990, 10, 15, 12, 2, 2},
        {"block R not for code 8: October 1990", 8, 1990, 10, 15, 12, 3, kDstIn},
    };
    check(cases, std::size(cases));
}

TEST(ZonesRules, TablesAreOrderedAndComplete) {
    // Each region's periods run in date order, and every code 1..61 has a row.
    for (int code = 1; code <= 61; ++code) {
        // Holds the start of the code's previous row. Rows of other codes may stand between, since
        // they are skipped.
        ZoneDate last = kAnyEarlierDate;
        bool any = false;
        for (const auto& p : standard_offset_periods) {
            if (p.code != code) continue;
            // A code's first row has no predecessor; compared with kAnyEarlierDate it would fail
            // the strict test if it started at that very date.
            if (any) {
                EXPECT_LT(std::tie(last.year, last.month, last.day), std::tie(p.start.year, p.start.month, p.start.day))
                    << code;
            }
            last = p.start;
            any = true;
        }
        EXPECT_TRUE(any) << code;
        // The date carries on from the first table, so these rows may not start before the code's
        // last period there. An equal date is allowed here, though not within the first table, and
        // a code may have no row at all.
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
