/*
 * Gives the data from which a region's offset from Greenwich is worked out: two lists of standard
 * offsets by period and one ordered list of clock-switch tests. A reader walks each list from
 * front to back and lets a later match replace an earlier one, so the order of rows is part of the
 * data. The second list of offsets is read after the first and corrects it from 2012 on. Small
 * constructor functions turn dates and hours into rows, and the arrays stay private to this
 * translation unit, reached through the three spans defined at the end.
 */
#include "astro/zone_tables.h"

namespace {

using C = StartCondition;

// Each row is region code, start date, offset and, rarely, a condition for the start day. Rows of
// one code must stand in date order, because the last row that has started wins. For code 7 on 15
// January 1982 the rows of 1924, 1930 and October 1981 have started and that of April 1982 has
// not, so the offset is 4. A date before a code's first row finds no offset; code 13 is the
// exception, as its first row precedes every date. Under a condition such as UtAbove0, code 17 on
// 28 March 2010 at 0 h UT still has 4, and 3 from the next day.
const StandardOffsetPeriod kStandardOffsetPeriods[] = {
    // clang-format off
    {1, {1931, 2, 9}, 1}, {1, {1956, 12, 1}, 3}, {1, {2012, 1, 1}, 4},
    {2, {1931, 2, 9}, 1}, {2, {1940, 8, 5}, 3}, {2, {1989, 3, 26}, 2},
    {3, {1931, 2, 9}, 2}, {3, {1940, 8, 5}, 3}, {3, {1989, 3, 26}, 2},
    {4, {1931, 2, 9}, 2}, {4, {1940, 8, 2}, 3}, {4, {1992, 1, 19}, 2},
    {5, {1931, 2, 9}, 2}, {5, {1956, 12, 1}, 3}, {5, {2012, 1, 1}, 4},
    {6, {1924, 5, 2}, 2}, {6, {1930, 6, 21}, 3}, {6, {2012, 1, 1}, 4},
    {7, {1924, 5, 2}, 2}, {7, {1930, 6, 21}, 3}, {7, {1981, 10, 1}, 4}, {7, {1982, 4, 1}, 3}, {7, {2012, 1, 1}, 4},
    {8, {1924, 5, 2}, 2}, {8, {1930, 6, 21}, 3}, {8, {1992, 1, 19}, 2},
    {9, {1924, 5, 2}, 2}, {9, {1930, 6, 21}, 3}, {9, {1992, 1, 19}, 2},
    {10, {1924, 5, 2}, 3}, {10, {1930, 6, 21}, 4}, {10, {1931, 2, 9}, 3}, {10, {2012, 1, 1}, 4},
    {11, {1924, 5, 2}, 3}, {11, {1930, 6, 21}, 4}, {11, {1931, 2, 9}, 3}, {11, {2012, 1, 1}, 4},
    {12, {1924, 5, 2}, 3}, {12, {1930, 6, 21}, 4}, {12, {1931, 2, 9}, 3}, {12, {1992, 1, 19}, 2},
        {12, {2012, 1, 1}, 4},
    {13, kAnyEarlierDate, 4}, {13, {1956, 12, 1}, 3}, {13, {1981, 10, 1}, 4}, {13, {1982, 4, 1}, 3},
        {13, {2012, 1, 1}, 4},
    {14, {1924, 5, 2}, 3}, {14, {1930, 6, 21}, 4}, {14, {1991, 6, 24}, 3, C::UtAbove2},
    {15, {1924, 5, 2}, 3}, {15, {1956, 12, 1}, 4}, {15, {1981, 10, 1}, 5}, {15, {1982, 4, 1}, 3},
        {15, {2012, 1, 1}, 4},
    {16, {1924, 5, 2}, 3}, {16, {1956, 12, 1}, 4}, {16, {1988, 3, 27}, 3}, {16, {2012, 1, 1}, 4},
    {17, {1924, 5, 2}, 3}, {17, {1956, 12, 1}, 4}, {17, {1989, 3, 26}, 3}, {17, {2001, 1, 1}, 4},
        {17, {2010, 3, 28}, 3, C::UtAbove0}, {17, {2012, 1, 1}, 4},
    {18, {1924, 5, 2}, 3}, {18, {1956, 12, 1}, 4}, {18, {1992, 1, 19}, 3}, {18, {2012, 1, 1}, 4},
    {19, {1924, 5, 2}, 3}, {19, {1956, 12, 1}, 5}, {19, {2012, 1, 1}, 6},
    {20, {1924, 5, 2}, 3}, {20, {1956, 12, 1}, 5}, {20, {1989, 3, 26}, 4}, {20, {2012, 1, 1}, 5},
    {21, {1924, 5, 2}, 4}, {21, {1930, 6, 21}, 5}, {21, {1931, 2, 9}, 4}, {21, {1956, 12, 1}, 3},
        {21, {1981, 10, 1}, 4}, {21, {1982, 4, 1}, 3}, {21, {2012, 1, 1}, 4},
    {22, {1924, 5, 2}, 4}, {22, {1930, 6, 21}, 5}, {22, {1931, 2, 9}, 4}, {22, {1981, 10, 1}, 5},
        {22, {1982, 4, 1}, 3}, {22, {2012, 1, 1}, 4},
    {23, {1924, 5, 2}, 4}, {23, {1930, 6, 21}, 5}, {23, {1931, 2, 9}, 4}, {23, {1992, 1, 19}, 3},
        {23, {2012, 1, 1}, 4},
    {24, {1924, 5, 2}, 4}, {24, {1930, 6, 21}, 5}, {24, {1931, 2, 9}, 4}, {24, {1956, 12, 1}, 5},
        {24, {2012, 1, 1}, 6},
    {25, {1924, 5, 2}, 4}, {25, {1930, 6, 21}, 5}, {25, {1956, 12, 1}, 4}, {25, {2012, 1, 1}, 5},
    {26, {1924, 5, 2}, 4}, {26, {1930, 6, 21}, 5}, {26, {1956, 12, 1}, 4}, {26, {1982, 4, 1}, 3},
        {26, {2012, 1, 1}, 4},
    {27, {1924, 5, 2}, 4}, {27, {1930, 6, 21}, 5}, {27, {1956, 12, 1}, 4}, {27, {1992, 1, 19}, 3},
        {27, {2012, 1, 1}, 4},
    {28, {1924, 5, 2}, 4}, {28, {1930, 6, 21}, 5}, {28, {2012, 1, 1}, 6},
    {29, {1924, 5, 2}, 4}, {29, {1930, 6, 21}, 5}, {29, {1981, 10, 1}, 6}, {29, {1982, 4, 1}, 5},
        {29, {2012, 1, 1}, 6},
    {30, {1924, 5, 2}, 4}, {30, {1930, 6, 21}, 5}, {30, {2012, 1, 1}, 6},
    {31, {1924, 5, 2}, 4}, {31, {1930, 6, 21}, 5}, {31, {1956, 12, 1}, 6}, {31, {2012, 1, 1}, 7},
    {32, {1924, 5, 2}, 4}, {32, {1930, 6, 21}, 5}, {32, {1931, 2, 9}, 6}, {32, {1956, 12, 1}, 5},
        {32, {1981, 10, 1}, 6}, {32, {1982, 4, 1}, 5}, {32, {2012, 1, 1}, 6},
    {33, {1924, 5, 2}, 4}, {33, {1930, 6, 21}, 5}, {33, {1931, 2, 9}, 6}, {33, {2012, 1, 1}, 7},
    {34, {1924, 5, 2}, 5}, {34, {1930, 6, 21}, 6}, {34, {1931, 2, 9}, 5}, {34, {1981, 10, 1}, 6},
        {34, {1982, 4, 1}, 5}, {34, {2012, 1, 1}, 6},
    {35, {1924, 5, 2}, 5}, {35, {1930, 6, 21}, 6}, {35, {1931, 2, 9}, 5}, {35, {2012, 1, 1}, 6},
    {36, {1924, 5, 2}, 5}, {36, {1930, 6, 21}, 6}, {36, {1931, 2, 9}, 5}, {36, {1956, 12, 1}, 6},
        {36, {1991, 3, 31}, 5}, {36, {2012, 1, 1}, 6},
    {37, {1924, 5, 2}, 5}, {37, {1930, 6, 21}, 6}, {37, {1956, 12, 1}, 5}, {37, {1981, 10, 1}, 6},
        {37, {1982, 4, 1}, 5}, {37, {2012, 1, 1}, 6},
    {38, {1924, 5, 2}, 5}, {38, {1930, 6, 21}, 6}, {38, {2012, 1, 1}, 7},
    {39, {1924, 5, 2}, 5}, {39, {1930, 6, 21}, 6}, {39, {1991, 3, 31}, 5}, {39, {2012, 1, 1}, 6},
    {40, {1924, 5, 2}, 5}, {40, {1930, 6, 21}, 6}, {40, {1956, 12, 1}, 7}, {40, {2012, 1, 1}, 8},
    {41, {1924, 5, 2}, 5}, {41, {1930, 6, 21}, 6}, {41, {1931, 2, 9}, 7}, {41, {1956, 12, 1}, 6},
        {41, {2012, 1, 1}, 7},
    {42, {1924, 5, 2}, 5}, {42, {1930, 6, 21}, 6}, {42, {1931, 2, 9}, 7}, {42, {2012, 1, 1}, 8},
    {43, {1924, 5, 2}, 5}, {43, {1930, 6, 21}, 6}, {43, {1931, 2, 9}, 7}, {43, {1991, 3, 31}, 6},
        {43, {2012, 1, 1}, 7},
    {44, {1924, 5, 2}, 6}, {44, {1930, 6, 21}, 7}, {44, {1956, 12, 1}, 6}, {44, {2012, 1, 1}, 7},
    {45, {1924, 5, 2}, 6}, {45, {1930, 6, 21}, 7}, {45, {2010, 3, 28}, 6, C::UtAbove0},
        {45, {2012, 1, 1}, 7},
    {46, {1924, 5, 2}, 6}, {46, {1930, 6, 21}, 7}, {46, {2012, 1, 1}, 8},
    {47, {1924, 5, 2}, 7}, {47, {1930, 6, 21}, 8}, {47, {1956, 12, 1}, 7}, {47, {1981, 10, 1}, 8},
        {47, {1982, 4, 1}, 7}, {47, {1991, 3, 31}, 6}, {47, {2012, 1, 1}, 7},
    {48, {1924, 5, 2}, 7}, {48, {1930, 6, 21}, 8}, {48, {2012, 1, 1}, 9},
    {49, {1924, 5, 2}, 7}, {49, {1930, 6, 21}, 8}, {49, {1956, 12, 1}, 9}, {49, {2012, 1, 1}, 10},
    {50, {1924, 5, 2}, 8}, {50, {1930, 6, 21}, 9}, {50, {1956, 12, 1}, 8}, {50, {2012, 1, 1}, 9},
    {51, {1924, 5, 2}, 8}, {51, {1930, 6, 21}, 9}, {51, {2012, 1, 1}, 10},
    {52, {1924, 5, 2}, 8}, {52, {1930, 6, 21}, 9}, {52, {1931, 2, 9}, 10}, {52, {1956, 12, 1}, 9},
        {52, {2012, 1, 1}, 10},
    {53, {1924, 5, 2}, 9}, {53, {1930, 6, 21}, 10}, {53, {1956, 12, 1}, 9}, {53, {2012, 1, 1}, 10},
    {54, {1924, 5, 2}, 9}, {54, {1956, 12, 1}, 10}, {54, {2012, 1, 1}, 11},
    {55, {1924, 5, 2}, 9}, {55, {1930, 6, 21}, 10}, {55, {1956, 12, 1}, 11}, {55, {2012, 1, 1}, 12},
    {56, {1924, 5, 2}, 10}, {56, {1930, 6, 21}, 11}, {56, {1931, 2, 9}, 10}, {56, {1956, 12, 1}, 11},
        {56, {2012, 1, 1}, 12},
    {57, {1924, 5, 2}, 10}, {57, {1930, 6, 21}, 11}, {57, {1956, 12, 1}, 10}, {57, {2012, 1, 1}, 11},
    {58, {1924, 5, 2}, 10}, {58, {1956, 12, 1}, 11}, {58, {2012, 1, 1}, 12},
    {59, {1924, 5, 2}, 11}, {59, {1930, 6, 21}, 12}, {59, {1956, 12, 1}, 11}, {59, {2012, 1, 1}, 12},
    {60, {1924, 5, 2}, 11}, {60, {1956, 12, 1}, 12}, {60, {2010, 3, 28}, 11, C::HourAbove2},
        {60, {2012, 1, 1}, 12},
    {61, {1924, 5, 2}, 12}, {61, {1956, 12, 1}, 13}, {61, {1982, 9, 1}, 12}, {61, {2012, 1, 1}, 13},
    // clang-format on
};

// A period that begins at a change of the clocks (astro/soviet_clock_history.h).
consteval StandardOffsetPeriod from_moment(int code, const ClockLawMoment& m, double offset) {
    // Being consteval, this runs while the program is built: a moment whose hour is not 2 makes
    // period_start throw, which stops the build instead of yielding a wrong row. The start
    // condition must be copied along with the date, or the new offset would already count from 0 h
    // of the day of the change.
    const PeriodStart start = period_start(m);
    return {code, start.date, offset, start.condition};
}
// A code that gets no such row simply keeps the last offset that started for it. Code 45, for
// example, stays at the 7 hours of its 2012 row in table A.
consteval StandardOffsetPeriod since_2014(int code, double offset) {
    return from_moment(code, kDecreeTimeInRussiaSince2014, offset);
}

// These rows are matched after table A, so one with the same start date replaces the row there:
// code 61 has 13 from 1 January 2012 in table A and 12 here, and 12 wins. Codes need not be
// sorted, but the rows of one code must still follow each other by date. Code 12 shows it: 2
// replaces table A's 4 from 2012, then 4 counts from the moment of kCrimeaOnMoscowTime and 3 from
// that of October 2014. With the last two exchanged, 4 would win for good.
const StandardOffsetPeriod kStandardOffsetPeriodsSince2012[] = {
    // Regions whose rows stop before the reform of 2011.
    {8, {2012, 1, 1}, 3},
    {14, {2012, 1, 1}, 4},
    // Region 12 kept Ukrainian time (its summer time by window B) until March 2014.
    {12, {2012, 1, 1}, 2},
    from_moment(12, kCrimeaOnMoscowTime, 4),
    since_2014(12, 3),
    // Regions outside Russia whose histories match those of Uzbekistan and
    // Kazakhstan (codes 29 and 39) kept their offset; Chukotka and Kamchatka
    // (code 61) had 12 hours all year from 2011 on.
    {29, {2012, 1, 1}, 5},
    {39, {2012, 1, 1}, 5},
    {61, {2012, 1, 1}, 12},
    // Back to standard time on 26 October 2014 (not codes 17, 45 and 60, which kept
    // their offset).
    // clang-format off
    since_2014(1, 3), since_2014(5, 3), since_2014(6, 3), since_2014(7, 3), since_2014(10, 3),
    since_2014(11, 3), since_2014(13, 3), since_2014(14, 3), since_2014(15, 3), since_2014(16, 3),
    since_2014(18, 3), since_2014(19, 5), since_2014(20, 4), since_2014(21, 3), since_2014(22, 3),
    since_2014(23, 3), since_2014(24, 5), since_2014(25, 4), since_2014(26, 3), since_2014(27, 3),
    since_2014(28, 5), since_2014(30, 5), since_2014(31, 6), since_2014(32, 5),
    since_2014(33, 6), since_2014(34, 5), since_2014(35, 5), since_2014(36, 5), since_2014(37, 5),
    since_2014(38, 6), since_2014(40, 7), since_2014(41, 6), since_2014(42, 7),
    since_2014(43, 6), since_2014(44, 6), since_2014(46, 7), since_2014(47, 6), since_2014(48, 8),
    since_2014(49, 9), since_2014(50, 8), since_2014(51, 9), since_2014(52, 9), since_2014(53, 9),
    since_2014(54, 10), since_2014(55, 11), since_2014(56, 11), since_2014(57, 10), since_2014(58, 11),
    // clang-format on
    since_2014(59, 11),
};

using K = SwitchTest::Kind;
using E = SwitchEffect;
using B = SwitchBlock;

// The alternatives in the notation of the rule table.
constexpr SwitchTest from_hour(double y, double m, double d, double h) { return {K::DateHourAtLeast, y, m, d, h}; }
// The hour itself is excluded, unlike in from_hour: with 3 as the limit, 3.0 fails here and passes
// there. Both hold on the given day alone, so a rule that is to last longer needs a further test
// for the days or months after it.
constexpr SwitchTest after_hour(double y, double m, double d, double h) { return {K::DateHourAbove, y, m, d, h}; }
// Excludes its hour, so that it meets a from_hour of the same hour without gap or overlap: on 26
// October 1997, B26 ends below 2 h and B27 begins at 2 h.
constexpr SwitchTest before_hour(double y, double m, double d, double h) { return {K::DateHourBelow, y, m, d, h}; }
// Includes its hour: at exactly 3 h on 25 October 1998, B28 still gives summer time.
constexpr SwitchTest to_hour(double y, double m, double d, double h) { return {K::DateHourAtMost, y, m, d, h}; }
// Leaves the hour limits at 0, since the test of a whole date does not read them.
constexpr SwitchTest on(double y, double m, double d) { return {K::WholeDate, y, m, d}; }
// Stops at the end of the month: days_after(1985, 9, 29) holds on 30 September 1985 and no longer
// in October.
constexpr SwitchTest days_after(double y, double m, double d) { return {K::MonthDayAbove, y, m, d}; }
// Reaches back to the first of the same month at most: days_before(1992, 1, 19) covers 1 to 18
// January 1992 and nothing of December 1991.
constexpr SwitchTest days_before(double y, double m, double d) { return {K::MonthDayBelow, y, m, d}; }
// Stops at the end of the year, and the month named is excluded: months_after(1991, 9) covers
// October to December 1991.
constexpr SwitchTest months_after(double y, double m) { return {K::YearMonthAbove, y, m}; }
// The months go into a and b, both included, while month and day stay 0 because this kind of test
// does not read them.
constexpr SwitchTest months(double y, double first, double last) { return {K::YearMonths, y, 0, 0, first, last}; }
// Has no upper end: years_after(1990) holds at every date from 1 January 1991 on, so its effect
// reaches all later rules of the table.
constexpr SwitchTest years_after(double y) { return {K::YearAbove, y}; }
// The year named is itself excluded: with 1995, 4 and 10 the first month that passes is April
// 1996.
constexpr SwitchTest later_years_months(double y, double first, double last) {
    return {K::LaterYearMonths, y, 0, 0, first, last};
}
constexpr SwitchTest years_months(double y1, double y2, double first, double last) {
    // The last year travels in the field `day`, which this kind of test reads as a year. Both
    // years and both months are included.
    return {K::YearsMonths, y1, 0, y2, first, last};
}

// Every rule that holds is applied, so moving a row can change results. For code 28 in October
// 1991, B13 sets the standard 5 and B14 then replaces it by 4. Block R must stay behind B14: for
// code 9 on 10 January 1992, B14 takes 1 from table A's 3 and gives 2, and then R1 sets the
// standard itself to 2; the other way round, B14 would give 1. A rule has room for four tests;
// places left empty become Never tests, which do not hold. Where no rule holds, the table changes
// nothing.
const SummerTransitionRule kSummerTransitionRules[] = {
    {"B1", B::Common, {from_hour(1984, 9, 30, 3)}, E::Standard},
    {"B2", B::Common, {from_hour(1985, 3, 31, 2)}, E::Summer},
    {"B3", B::Common, {from_hour(1985, 9, 29, 3), days_after(1985, 9, 29)}, E::Standard},
    {"B4", B::Common, {from_hour(1986, 3, 30, 2), on(1986, 3, 31)}, E::Summer},
    {"B5", B::Common, {from_hour(1986, 9, 28, 3), days_after(1986, 9, 28)}, E::Standard},
    {"B6", B::Common, {from_hour(1987, 3, 29, 2), days_after(1987, 3, 29)}, E::Summer},
    {"B7", B::Common, {from_hour(1987, 9, 27, 3), days_after(1987, 9, 27)}, E::Standard},
    {"B8", B::Common, {from_hour(1988, 3, 27, 2), days_after(1988, 3, 27)}, E::Summer},
    {"B9", B::Common, {from_hour(1988, 9, 25, 3), days_after(1988, 9, 25)}, E::Standard},
    {"B10", B::Common, {from_hour(1989, 3, 26, 2), days_after(1989, 3, 26)}, E::Summer},
    {"B11", B::Common, {from_hour(1989, 9, 24, 3), days_after(1989, 9, 24)}, E::Standard},
    {"B12", B::Common, {from_hour(1990, 3, 25, 2), days_after(1990, 3, 25)}, E::Summer},
    {"B13", B::Common, {from_hour(1990, 9, 30, 3), from_hour(1991, 3, 31, 2), months_after(1991, 3)}, E::Standard},
    {"B14", B::Common, {from_hour(1991, 9, 29, 3), on(1991, 9, 30), months_after(1991, 9), days_before(1992, 1, 19)}, E::StandardMinus1},

    {"R1", B::RegionR, {from_hour(1990, 7, 1, 2), months_after(1990, 6), years_after(1990)}, E::StandardOffset2},
    {"R2", B::RegionR, {from_hour(1990, 9, 30, 3), months_after(1990, 9)}, E::Standard},
    {"R3", B::RegionR, {from_hour(1991, 3, 31, 2), months(1991, 4, 9), years_after(1991)}, E::StandardOffset2},
    {"R4", B::RegionR, {from_hour(1992, 3, 31, 2), months(1992, 4, 9)}, E::Summer},
    {"R5", B::RegionR, {after_hour(1992, 9, 27, 3), days_after(1992, 9, 27), months_after(1992, 9)}, E::Standard},
    {"R6", B::RegionR, {from_hour(1993, 3, 28, 2), months(1993, 4, 9)}, E::Summer},
    {"R7", B::RegionR, {after_hour(1993, 9, 28, 3), days_after(1993, 9, 28), months_after(1993, 9)}, E::Standard},
    {"R8", B::RegionR, {from_hour(1994, 3, 27, 2), months(1994, 4, 9)}, E::Summer},
    {"R9", B::RegionR, {after_hour(1994, 9, 25, 3), days_after(1994, 9, 25), months_after(1994, 9)}, E::Standard},
    {"R10", B::RegionR, {from_hour(1995, 3, 26, 2), months(1995, 4, 9)}, E::Summer},
    {"R11", B::RegionR, {after_hour(1995, 9, 24, 3), days_after(1995, 9, 24), months_after(1995, 9)}, E::Standard},
    {"R12", B::RegionR, {from_hour(1996, 3, 29, 2), days_after(1996, 3, 29), months(1996, 4, 10)}, E::Summer},
    {"R13", B::RegionR, {later_years_months(1995, 4, 10)}, E::Summer},
    {"R14", B::RegionR, {from_hour(1996, 3, 30, 2), months(1997, 4, 10)}, E::Summer},

    {"B15", B::Common, {from_hour(1992, 1, 19, 2), days_after(1992, 1, 19)}, E::Standard},
    {"B16", B::Common, {from_hour(1992, 3, 29, 2), days_after(1992, 3, 29)}, E::Summer},
    {"B17", B::Common, {from_hour(1992, 9, 27, 3), days_after(1992, 9, 27)}, E::Standard},
    {"B18", B::Common, {from_hour(1993, 3, 28, 2), days_after(1993, 3, 28)}, E::Summer},
    {"B19", B::Common, {from_hour(1993, 9, 26, 3), days_after(1993, 9, 26)}, E::Standard},
    {"B20", B::Common, {from_hour(1994, 3, 27, 2), days_after(1994, 3, 27)}, E::Summer},
    {"B21", B::Common, {from_hour(1994, 9, 25, 3), days_after(1994, 9, 25)}, E::Standard},
    {"B22", B::Common, {from_hour(1995, 3, 26, 2), days_after(1995, 3, 26)}, E::Summer},
    {"B23", B::Common, {from_hour(1995, 9, 24, 3), days_after(1995, 9, 24)}, E::Standard},
    {"B24", B::Common, {from_hour(1996, 3, 31, 2), days_before(1996, 10, 27), before_hour(1996, 10, 27, 3)}, E::Summer},
    {"B25", B::Common, {from_hour(1996, 10, 27, 3), days_after(1996, 10, 27)}, E::Standard},
    {"B26", B::Common, {from_hour(1997, 3, 30, 2), on(1997, 3, 31), days_before(1997, 10, 26), before_hour(1997, 10, 26, 2)}, E::Summer},
    {"B27", B::Common, {from_hour(1997, 10, 26, 2), days_after(1997, 10, 26)}, E::Standard},
    {"B28", B::Common, {after_hour(1998, 3, 28, 2), days_after(1998, 3, 28), to_hour(1998, 10, 25, 3)}, E::Summer},
    {"B29", B::Common, {days_before(1998, 10, 25), from_hour(1999, 3, 28, 2), days_after(1999, 3, 28), days_before(1999, 10, 31)}, E::Summer},
    {"B30", B::Common, {from_hour(1999, 10, 31, 3)}, E::Standard},
    {"B31", B::Common, {from_hour(2000, 3, 26, 2), days_after(2000, 3, 26), days_before(2000, 10, 29)}, E::Summer},
    {"B32", B::Common, {after_hour(2000, 10, 29, 3)}, E::Standard},
    {"B33", B::Common, {from_hour(2001, 3, 25, 2), days_after(2001, 3, 25)}, E::Summer},
    {"B34", B::Common, {days_after(2001, 10, 27)}, E::Standard},
    {"B35", B::Common, {after_hour(2002, 3, 31, 2)}, E::Summer},
    {"B36", B::Common, {after_hour(2002, 10, 27, 3), days_after(2002, 10, 27)}, E::Standard},
    {"B37", B::Common, {after_hour(2003, 3, 30, 2)}, E::Summer},
    {"B38", B::Common, {after_hour(2003, 10, 26, 3), days_after(2003, 10, 26)}, E::Standard},
    {"B39", B::Common, {from_hour(2004, 3, 28, 2), days_after(2004, 3, 28)}, E::Summer},
    {"B40", B::Common, {from_hour(2006, 3, 26, 2), days_after(2006, 3, 26)}, E::Summer},
    {"B41", B::Common, {from_hour(2007, 3, 26, 2), days_after(2007, 3, 26)}, E::Summer},
    {"B42", B::Common, {after_hour(2007, 10, 28, 3), days_after(2007, 10, 28)}, E::Standard},

    {"C1", B::CityC, {years_months(2009, 2011, 4, 10)}, E::Summer},
    {"C2", B::CityC, {from_hour(2008, 3, 30, 3), days_after(2008, 3, 30)}, E::Summer},
};

}  // namespace

// The span takes its length from the array, so a new row needs no count changed anywhere. It
// copies nothing: the array is static and lives as long as the program, which keeps the view
// valid.
const std::span<const StandardOffsetPeriod> standard_offset_periods{kStandardOffsetPeriods};
// Kept apart from table A because readers must take it second; read first, its rows would lose to
// table A's rows of 2012.
const std::span<const StandardOffsetPeriod> standard_offset_periods_since_2012{kStandardOffsetPeriodsSince2012};
// To be walked from the first row to the last without stopping at the first match.
const std::span<const SummerTransitionRule> summer_transition_rules{kSummerTransitionRules};
