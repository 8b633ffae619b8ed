/*
 * Checks the conversion of a local date, time and zone to a Julian day, and the rolling of a typed
 * date across month and year ends. The conversion cases compare numbers within a small tolerance.
 * The rolling cases pass through one helper, which fills three text fields, calls the given roll
 * function and compares the resulting text.
 */
#include <gtest/gtest.h>

#include <string>

#include "viewer/viewer_dates.h"

namespace {

struct JdCase {
    int year, month;
    double day, hour, minute, zone;
    double jd;
};

TEST(ViewerJulianDay, LocalDatesAndTimes) {
    // The zone is subtracted from the local hour: 15 h in zone 3 is 12 h UT, exactly 2451545.0. A
    // negative result falls into the day before: 0:30 in zone 5.5 is -5 h, hence 5/24 below
    // midnight.
    const JdCase cases[] = {
        {2000, 1, 1, 15, 0, 3, 2451545.0},
        {2000, 1, 1, 2, 0, 3, 2451543.5 + 23.0 / 24},      // 23 h on 31 December 1999
        {2000, 1, 1, 23, 0, -3, 2451544.5 + 1 + 2.0 / 24},  // ut 26: no upper wrap needed
        {1582, 10, 15, 0, 0, 0, 2299170.5},                 // counted in the Julian calendar
        {1583, 1, 1, 0, 0, 0, 2299248.5},
        {0, 0, 0, 0, 0, 0, 1721026.5},                      // the step constant
        {2000, 3, 1, 0, 30, 5.5, 2451604.5 - 5.0 / 24},     // half-hour zone counts in full
    };
    for (const auto& c : cases)
        EXPECT_NEAR(julian_day_from_local_time(c.year, c.month, c.day, c.hour, c.minute, c.zone), c.jd, 1e-7)
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << " " << c.zone;
}

TEST(ViewerJulianDay, StepConstantTurnsDaysHoursMinutesIntoDays) {
    // Subtracting the all-zero result cancels the constant and leaves only the step: 2 days 3
    // hours give 2 + 3/24 = 2.125.
    const double base = julian_day_from_local_time(0, 0, 0, 0, 0, 0);
    EXPECT_NEAR(julian_day_from_local_time(0, 0, 0, 0, 1, 0) - base, 1.0 / 1440, 1e-9);
    EXPECT_NEAR(julian_day_from_local_time(0, 0, 0, 0, -1, 0) - base, -1.0 / 1440, 1e-9);
    EXPECT_NEAR(julian_day_from_local_time(0, 0, 2, 3, 0, 0) - base, 2.125, 1e-9);
    EXPECT_NEAR(julian_day_from_local_time(0, 0, -1, 0, 0, 0) - base, -1, 1e-9);
}

TEST(ViewerJulianDay, WholePartRoundsNegativesTowardZero) {
    EXPECT_EQ(int_part_toward_zero(2.7), 2);
    EXPECT_EQ(int_part_toward_zero(-2.5), -2);
    // A whole negative number also moves up by one, so plain truncation would fail here.
    EXPECT_EQ(int_part_toward_zero(-366), -365);
}

struct RollCase {
    std::string y, m, d;
    std::string y2, m2, d2;
};

// The fields hold year, month and day in that order. The comparison is on text, so a month written
// as "04" would not match "4".
void expect_roll(void (*roll)(ViewerState&), const RollCase& c) {
    ViewerState v;
    v.natal.w1.text = c.y;
    v.natal.w2.text = c.m;
    v.natal.w3.text = c.d;
    roll(v);
    EXPECT_EQ(v.natal.w1.text + "-" + v.natal.w2.text + "-" + v.natal.w3.text, c.y2 + "-" + c.m2 + "-" + c.d2)
        << "from " << c.y << "-" << c.m << "-" << c.d;
}

TEST(ViewerDateRoll, ForwardOverMonthEnds) {
    const RollCase cases[] = {
        {"2023", "3", "32", "2023", "4", "1"},
        {"2023", "2", "29", "2023", "3", "1"},
        {"2024", "2", "29", "2024", "2", "29"},  // a leap year keeps its 29 February
        {"2024", "2", "30", "2024", "3", "1"},
        {"1900", "2", "29", "1900", "3", "1"},   // no leap day in 1900
        {"2023", "4", "31", "2023", "5", "1"},
        {"2023", "6", "31", "2023", "7", "1"},
        {"2023", "9", "31", "2023", "10", "1"},
        {"2023", "11", "31", "2023", "12", "1"},
        {"2023", "12", "32", "2024", "1", "1"},
        {"2023", "1", "31", "2023", "1", "31"},  // inside the month: unchanged
    };
    for (const auto& c : cases) expect_roll(viewer_date_roll_forward, c);
}

// Day 0 becomes the last day of the month before, and in January the year drops as well.
TEST(ViewerDateRoll, BackOverMonthStarts) {
    const RollCase cases[] = {
        {"2023", "3", "0", "2023", "2", "28"},
        {"2024", "3", "0", "2024", "2", "29"},  // leap year
        {"2024", "1", "0", "2023", "12", "31"},
        {"2023", "5", "0", "2023", "4", "30"},
        {"2023", "8", "0", "2023", "7", "31"},
        {"2023", "5", "1", "2023", "5", "1"},   // day 1: unchanged
    };
    for (const auto& c : cases) expect_roll(viewer_date_roll_back, c);
}

}  // namespace
