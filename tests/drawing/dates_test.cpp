#include <gtest/gtest.h>

#include <string>

#include "astro/astro_state.h"
#include "astro/calendar.h"
#include "drawing/viewer_dates.h"

namespace {

struct JdCase {
    int year, month;
    double day, hour, minute, zone;
    double jd;
};

TEST(ViewerJulianDay, LocalDatesAndTimes) {
    const JdCase cases[] = {
        {2000, 1, 1, 15, 0, 3, 2451545.0},
        {2000, 1, 1, 2, 0, 3, 2451543.5 + 23.0 / 24},       // 23 h on 31 December 1999
        {2000, 1, 1, 23, 0, -3, 2451544.5 + 1 + 2.0 / 24},  // ut 26: no upper wrap needed
        {1582, 10, 15, 0, 0, 0, 2299160.5},                 // the first Gregorian day
        {1582, 10, 4, 0, 0, 0, 2299159.5},                  // the last Julian day, the day before
        {1582, 10, 15, 0, 30, 3, 2299160.5 - 2.5 / 24},     // 21:30 of 4 October in universal time
        {1583, 1, 1, 0, 0, 0, 2299238.5},                   // Gregorian, as in Vortanel
        {2000, 3, 1, 0, 30, 5.5, 2451604.5 - 5.0 / 24},     // half-hour zone counts in full
    };
    for (const auto& c : cases)
        EXPECT_NEAR(julian_day_from_local_time(c.year, c.month, c.day, c.hour, c.minute, c.zone), c.jd, 1e-7)
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << " " << c.zone;
}

TEST(ViewerJulianDay, StepConstantTurnsDaysHoursMinutesIntoDays) {
    const double base = julian_day_from_local_time(0, 0, 0, 0, 0, 0);
    EXPECT_NEAR(julian_day_from_local_time(0, 0, 0, 0, 1, 0) - base, 1.0 / 1440, 1e-9);
    EXPECT_NEAR(julian_day_from_local_time(0, 0, 0, 0, -1, 0) - base, -1.0 / 1440, 1e-9);
    EXPECT_NEAR(julian_day_from_local_time(0, 0, 2, 3, 0, 0) - base, 2.125, 1e-9);
    EXPECT_NEAR(julian_day_from_local_time(0, 0, -1, 0, 0, 0) - base, -1, 1e-9);
}

// The viewer switches calendars on the day Vortanel does: both count every
// moment from October 1582 to March 1583 alike, the winter the two programs
// once read in different calendars included.
TEST(ViewerJulianDay, AgreesWithVortanelAcrossTheCalendarReform) {
    double day = 1, month = 10, year = 1582;
    int dates = 0;
    while (year == 1582 || month < 4) {
        for (const double zone : {3.0, -5.5}) {
            AstroState st;
            const double ut = 0.5 - zone;  // half past midnight local time
            const double vortanel = julian_day_from_date(st, int(year), int(month), int(day), Var(ut), 0);
            ASSERT_DOUBLE_EQ(julian_day_from_local_time(int(year), int(month), day, 0, 30, zone), vortanel)
                << day << "." << month << "." << year << " zone " << zone;
        }
        ++dates;
        day += 1;
        roll_date_forward(day, month, year);
    }
    EXPECT_EQ(dates, 31 - 10 + 30 + 31 + 31 + 28 + 31);
}

struct RollCase {
    std::string y, m, d;
    std::string y2, m2, d2;
};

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
        {"1900", "2", "29", "1900", "3", "1"},  // no leap day in 1900
        {"2023", "4", "31", "2023", "5", "1"},
        {"2023", "6", "31", "2023", "7", "1"},
        {"2023", "9", "31", "2023", "10", "1"},
        {"2023", "11", "31", "2023", "12", "1"},
        {"2023", "12", "32", "2024", "1", "1"},
        {"2023", "1", "31", "2023", "1", "31"},   // inside the month: unchanged
        {"1582", "10", "5", "1582", "10", "15"},  // the days the reform left out
    };
    for (const auto& c : cases) expect_roll(viewer_date_roll_forward, c);
}

TEST(ViewerDateRoll, BackOverMonthStarts) {
    const RollCase cases[] = {
        {"2023", "3", "0", "2023", "2", "28"},
        {"2024", "3", "0", "2024", "2", "29"},  // leap year
        {"2024", "1", "0", "2023", "12", "31"},
        {"2023", "5", "0", "2023", "4", "30"},
        {"2023", "8", "0", "2023", "7", "31"},
        {"2023", "5", "1", "2023", "5", "1"},    // day 1: unchanged
        {"2023", "10", "0", "2023", "9", "30"},  // a 31-day month after a 30-day one
        {"2023", "6", "0", "2023", "5", "31"},   // a 30-day month after a 31-day one
        {"2023", "12", "0", "2023", "11", "30"},
        {"1582", "10", "14", "1582", "10", "4"},  // the days the reform left out
    };
    for (const auto& c : cases) expect_roll(viewer_date_roll_back, c);
}

}  // namespace
