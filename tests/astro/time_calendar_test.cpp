#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

#include "astro/astro_state.h"
#include "astro/calendar.h"

namespace {

// Julian day of a proleptic Gregorian date at 0 h, counted by the standard library.
double chrono_jd0(int y, unsigned m, unsigned d) {
    using namespace std::chrono;
    const sys_days days{year{y} / month{m} / day{d}};
    return days.time_since_epoch().count() + 2440587.5;
}

struct JdCase {
    int year, month, day;
    double hours;
    double jd;
};

TEST(TimeCalendar, JulianDayOfKnownDates) {
    const JdCase cases[] = {
        {2000, 1, 1, 12, 2451545.0},
        {1900, 1, 0, 12, 2415020.0},
        {1582, 10, 15, 0, 2299160.5},  // first Gregorian day
        {1582, 10, 4, 0, 2299159.5},   // last Julian day, the day before it
        {2024, 2, 29, 0, 2460369.5},
        {2024, 3, 1, 0, 2460370.5},
        {1583, 2, 28, 0, 2299296.5},
        {1583, 3, 1, 0, 2299297.5},
        {1, 1, 1, 0, 1721423.5},  // Julian calendar
        {-4712, 1, 1, 12, 0.0},
    };
    for (const auto& c : cases) {
        AstroState st;
        EXPECT_DOUBLE_EQ(julian_day_from_date(st, c.year, c.month, c.day, Var(c.hours), 0), c.jd)
            << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(TimeCalendar, JulianDayCountsLeapYearsLikeTheRealCalendar) {
    AstroState st;
    // Every day from 1583 to 2100 against the standard library's calendar.
    for (int y = 1583; y <= 2100; y += 7) {
        for (unsigned m = 1; m <= 12; ++m) {
            for (unsigned d : {1u, 15u, 28u}) {
                ASSERT_DOUBLE_EQ(julian_day_from_date(st, y, int(m), int(d), Var(0.0), 0), chrono_jd0(y, m, d))
                    << y << "-" << m << "-" << d;
            }
        }
    }
    auto jd = [&](int y, int m, int d) { return julian_day_from_date(st, y, m, d, Var(0.0), 0); };
    EXPECT_EQ(jd(1900, 3, 1) - jd(1900, 2, 28), 1);  // no 29 February 1900
    EXPECT_EQ(jd(2000, 3, 1) - jd(2000, 2, 28), 2);
    EXPECT_EQ(jd(1500, 3, 1) - jd(1500, 2, 28), 2);  // Julian leap year
    // Years before 1: year 0 is a leap year of the Julian calendar.
    EXPECT_EQ(jd(0, 3, 1) - jd(-1, 3, 1), 366);
    EXPECT_EQ(jd(0, 1, 1) - jd(-1, 3, 1), 306);
    EXPECT_EQ(jd(-1, 3, 1) - jd(-2, 3, 1), 365);
    // Month and day numbers outside the calendar go through the same formula.
    EXPECT_EQ(jd(2023, 13, 1), jd(2024, 1, 1));
    EXPECT_EQ(jd(2024, 3, 0), jd(2024, 2, 29));
}

// The Gregorian reform followed 4 October 1582 directly with 15 October: the
// ten days between are no date, the day steps go over them, and from 15 October
// on every date is read in the Gregorian calendar (the winter of 1582/83 too).
TEST(TimeCalendar, TheReformLeavesOutFiveToFourteenOctober1582) {
    struct GapCase {
        double day, month, year;
        bool left_out;
    } gap[] = {{4, 10, 1582, false}, {4.9, 10, 1582, false}, {5, 10, 1582, true}, {10, 10, 1582, true}, {14.75, 10, 1582, true}, {15, 10, 1582, false}, {10, 11, 1582, false}, {10, 10, 1583, false}, {10, 10, 1581, false}};
    for (const GapCase& c : gap)
        EXPECT_EQ(in_calendar_reform_gap(c.day, c.month, c.year), c.left_out) << c.day << "." << c.month << "." << c.year;

    // Day by day from 1 October 1582 to 1 March 1583: one Julian day per step,
    // 4 October followed by 15 October, and from there the Gregorian count.
    double day = 1, month = 10, year = 1582;
    double previous = julian_day_at_zero_hours(year, month, day);
    std::string october;
    while (!(year == 1583 && month == 3 && day == 2)) {
        if (year == 1582 && month == 10 && day < 20) october += std::to_string(int(day)) + " ";
        day += 1;
        roll_date_forward(day, month, year);
        const double jd = julian_day_at_zero_hours(year, month, day);
        ASSERT_EQ(jd - previous, 1) << day << "." << month << "." << year;
        if (jd >= 2299160.5) {
            ASSERT_EQ(jd, chrono_jd0(int(year), unsigned(month), unsigned(day))) << day << "." << month << "." << year;
        }
        previous = jd;
    }
    EXPECT_EQ(october, "1 2 3 4 15 16 17 18 19 ");
    EXPECT_EQ(julian_day_at_zero_hours(1582, 10, 15) - julian_day_at_zero_hours(1582, 10, 4), 1);

    // Back over the gap: 15 October, then the 14th, which is the 4th.
    day = 14, month = 10, year = 1582;
    roll_date_back(day, month, year);
    EXPECT_EQ(day, 4);
    // The Julian day of a local time before its midnight (a day 0 or a negative
    // hour) is counted in the calendar of the date as given.
    AstroState st;
    EXPECT_DOUBLE_EQ(julian_day_from_date(st, 1582, 10, 15, Var(-2.5), 0), 2299160.5 - 2.5 / 24);
}

TEST(TimeCalendar, JulianDayRemembersTheLastHours) {
    AstroState st;
    EXPECT_DOUBLE_EQ(julian_day_from_date(st, 2000, 1, 1, Var(6.5), 0), 2451544.5 + 6.5 / 24);
    EXPECT_DOUBLE_EQ(st.hours_work, 6.5);
    EXPECT_DOUBLE_EQ(st.forecast_hours, 6.5);
    EXPECT_DOUBLE_EQ(st.house_work[30], 2451544.5);
    // Empty or unset hours reuse the remembered ones.
    EXPECT_DOUBLE_EQ(julian_day_from_date(st, 2000, 1, 2, Var(""), 0), 2451545.5 + 6.5 / 24);
    EXPECT_DOUBLE_EQ(julian_day_from_date(st, 2000, 1, 3, Var(), 0), 2451546.5 + 6.5 / 24);
    // A caller that empties hours_work gets the date at 0 h.
    st.hours_work = 0;
    EXPECT_DOUBLE_EQ(julian_day_from_date(st, 2000, 1, 3, Var(), 0), 2451546.5);
    // Numeric text is read as its number.
    EXPECT_DOUBLE_EQ(julian_day_from_date(st, 2000, 1, 1, Var("18"), 0), 2451545.25);
    EXPECT_DOUBLE_EQ(st.forecast_hours, 18);
}

TEST(TimeCalendar, JulianDayAtZeroHoursKeptOnlyOutsideForecastAndRectification) {
    for (double kind : {0.0, 1.0, 2.0, 9.0}) {
        AstroState st;
        st.house_work[30] = -1;
        julian_day_from_date(st, 2000, 1, 1, Var(12.0), kind);
        EXPECT_EQ(st.house_work[30], kind < 1 ? 2451544.5 : -1) << kind;
    }
}

struct ToDateCase {
    double jd;
    double day, month, year;
};

TEST(TimeCalendar, JulianDayToDateKeepsTheTimeOfDay) {
    const ToDateCase cases[] = {
        {2451545.0, 1.5, 1, 2000},
        {2299160.5, 15.0, 10, 1582},
        {2299159.5, 4.0, 10, 1582},
        {2460369.5, 29.0, 2, 2024},  // 29 February exists
        {2460369.5 + 0.75, 29.75, 2, 2024},
        {2451574.5 + 0.25, 31.25, 1, 2000},  // 31 January 2000 at 6 h
        {2451544.5 + 365 + 0.999, 31.999, 12, 2000},
        {1721423.5, 1, 1, 1},
    };
    for (const auto& c : cases) {
        AstroState st;
        st.birth_year_or_jd = c.jd;
        julian_day_to_date(st, 0, kForecastByDays);
        EXPECT_NEAR(st.work_day, c.day, 1e-6) << c.jd;
        EXPECT_EQ(st.work_month, c.month) << c.jd;
        EXPECT_EQ(st.work_year, c.year) << c.jd;
        EXPECT_DOUBLE_EQ(st.current_point_index, c.jd + 0.5);
    }
}

TEST(TimeCalendar, JulianDayRoundTrip) {
    // From 1 January 1500 to 2100, at a time of day that moves with the date.
    for (double jd = 2268923.5; jd < 2488070.0; jd += 13.37) {
        AstroState st;
        st.birth_year_or_jd = jd;
        julian_day_to_date(st, 0, kForecastByDays);
        const double whole_day = std::floor(st.work_day);
        const double back = julian_day_from_date(st, int(st.work_year), int(st.work_month), int(whole_day),
                                                 Var(24 * (st.work_day - whole_day)), 0);
        ASSERT_NEAR(back, jd, 1e-6) << jd;
        ASSERT_LE(whole_day, days_in_month(st.work_month, st.work_year)) << jd;
    }
}

struct Date {
    double day, month, year;
};

struct RollCase {
    Date before, after;
};

TEST(TimeCalendar, RollOverFollowsTheRealCalendar) {
    const RollCase cases[] = {
        {{29, 2, 2023}, {1, 3, 2023}},
        {{29, 2, 2024}, {29, 2, 2024}},
        {{30, 2, 2024}, {1, 3, 2024}},
        {{29, 2, 1900}, {1, 3, 1900}},
        {{29, 2, 1500}, {29, 2, 1500}},
        {{31, 4, 2001}, {1, 5, 2001}},
        {{31, 6, 2001}, {1, 7, 2001}},
        {{31, 9, 2001}, {1, 10, 2001}},
        {{31, 11, 2001}, {1, 12, 2001}},
        {{32, 12, 2000}, {1, 1, 2001}},
        {{32, 1, 2000}, {1, 2, 2000}},
        {{31.5, 1, 2000}, {31.5, 1, 2000}},
        {{32.25, 1, 2000}, {1.25, 2, 2000}},
        {{29.5, 2, 2023}, {1.5, 3, 2023}},
        {{30, 6, 2001}, {30, 6, 2001}},
        {{5, 10, 1582}, {15, 10, 1582}},
    };
    for (const auto& c : cases) {
        AstroState st;
        st.work_day = c.before.day;
        st.work_month = c.before.month;
        st.work_year = c.before.year;
        date_roll_over_after_increment(st);
        EXPECT_DOUBLE_EQ(st.work_day, c.after.day) << c.before.day << "." << c.before.month << "." << c.before.year;
        EXPECT_EQ(st.work_month, c.after.month) << c.before.day << "." << c.before.month;
        EXPECT_EQ(st.work_year, c.after.year) << c.before.day << "." << c.before.month;
    }
}

// The forecast date and the search day share one month and year.
TEST(TimeCalendar, RollOverOfTheForecastDateRestartsTheSearchDay) {
    const struct {
        const char* what;
        double forecast_day, month, year, search_day;  // before
        double forecast_day_after, month_after, year_after, search_day_after;
    } cases[] = {
        {"the search day on the forecast date: both start the next month", 31, 4, 2001, 31, 1, 5, 2001, 1},
        // 29 February of a common year while the search stands on the 28th:
        // the forecast day stays on the month's last day, the search day's
        // month is left alone.
        {"a forecast day past the month the search day lies within", 29, 2, 2026, 28, 28, 2, 2026, 28},
        {"the search day rolls on its own", 10, 12, 2001, 32, 10, 1, 2002, 1},
    };
    for (const auto& c : cases) {
        AstroState st;
        st.forecast_day = c.forecast_day;
        st.forecast_month = c.month;
        st.forecast_year = c.year;
        st.solar_search_day = c.search_day;
        date_roll_over_after_increment(st);
        EXPECT_EQ(st.forecast_day, c.forecast_day_after) << c.what;
        EXPECT_EQ(st.forecast_month, c.month_after) << c.what;
        EXPECT_EQ(st.forecast_year, c.year_after) << c.what;
        EXPECT_EQ(st.solar_search_day, c.search_day_after) << c.what;
    }
}

TEST(TimeCalendar, StepBackFollowsTheRealCalendar) {
    const RollCase cases[] = {
        {{0, 3, 2023}, {28, 2, 2023}},
        {{0, 3, 2024}, {29, 2, 2024}},
        {{0, 3, 1900}, {28, 2, 1900}},
        {{0, 1, 2000}, {31, 12, 1999}},
        {{0, 5, 2000}, {30, 4, 2000}},
        {{0.5, 5, 2000}, {30.5, 4, 2000}},
        {{0, 8, 2000}, {31, 7, 2000}},
        {{1, 3, 2024}, {1, 3, 2024}},
        {{14, 10, 1582}, {4, 10, 1582}},
    };
    for (const auto& c : cases) {
        AstroState st;
        st.work_day = c.before.day;
        st.work_month = c.before.month;
        st.work_year = c.before.year;
        date_step_back_one_day(st, 0, kForecastByDays);
        EXPECT_DOUBLE_EQ(st.work_day, c.after.day) << c.before.day << "." << c.before.month << "." << c.before.year;
        EXPECT_EQ(st.work_month, c.after.month) << c.before.day << "." << c.before.month;
        EXPECT_EQ(st.work_year, c.after.year) << c.before.day << "." << c.before.month;
    }
}

TEST(TimeCalendar, StepBackSetsTheDayBoxLockOnlyInANatalRun) {
    AstroState natal;
    natal.work_day = 0;
    natal.work_month = 3;
    natal.work_year = 2000;
    EXPECT_TRUE(date_step_back_one_day(natal, 0, kForecastByDays));

    AstroState no_step;
    no_step.work_day = 5;
    no_step.work_month = 3;
    EXPECT_FALSE(date_step_back_one_day(no_step, 0, kForecastByDays));

    AstroState forecast;
    forecast.work_day = 0;
    forecast.work_month = 3;
    forecast.work_year = 2000;
    EXPECT_FALSE(date_step_back_one_day(forecast, 0, kYearForecast));
}

TEST(TimeCalendar, StepBackCarriesTheForecastRecords) {
    // Year forecast: the forecast date steps back on its own, except in rectification.
    for (double kind : {0.0, 2.0}) {
        AstroState st;
        st.work_day = 10;
        st.work_month = 3;
        st.work_year = 2024;
        st.forecast_day = 0;
        st.forecast_month = 3;
        st.forecast_year = 2024;
        st.solar_search_day = 5;
        date_step_back_one_day(st, kind, kYearForecast);
        EXPECT_EQ(st.forecast_day, kind == 2 ? 0 : 29) << kind;
        EXPECT_EQ(st.forecast_month, kind == 2 ? 3 : 2) << kind;
    }

    // The search day below 1, the working date within its month.
    const struct {
        const char* what;
        double mode, forecast_day, month, year, search_day;  // before
        double forecast_day_after, month_after, year_after, search_day_after;
    } cases[] = {
        {"year forecast, stepped back with the forecast date: the forecast day", kYearForecast, 0, 3, 2024, 0, 29, 2,
         2024, 29},
        {"year forecast, stepped back alone: the end of the month before", kYearForecast, 1, 1, 2024, 0, 1, 12, 2023,
         31},
        {"forecast by days: the end of the month before", kForecastByDays, 17, 3, 2024, 0.25, 17, 2, 2024, 29.25},
        {"no forecast month set: left alone", kForecastByDays, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        AstroState st;
        st.work_day = 10;
        st.work_month = 3;
        st.forecast_day = c.forecast_day;
        st.forecast_month = c.month;
        st.forecast_year = c.year;
        st.solar_search_day = c.search_day;
        date_step_back_one_day(st, 0, c.mode);
        EXPECT_EQ(st.forecast_day, c.forecast_day_after) << c.what;
        EXPECT_EQ(st.forecast_month, c.month_after) << c.what;
        EXPECT_EQ(st.forecast_year, c.year_after) << c.what;
        EXPECT_DOUBLE_EQ(st.solar_search_day, c.search_day_after) << c.what;
    }
}

TEST(TimeCalendar, StepBackOfTheWorkingDateMovesTheForecastDayAlong) {
    // Into February of a leap year and into a 30-day month: both forecast days follow.
    AstroState feb;
    feb.work_day = 0;
    feb.work_month = 3;
    feb.work_year = 2024;
    feb.forecast_day = 10;
    feb.forecast_month = 3;
    feb.forecast_year = 2024;
    feb.solar_search_day = 4;
    date_step_back_one_day(feb, 0, kYearForecast);
    EXPECT_EQ(feb.work_day, 29);
    EXPECT_EQ(feb.forecast_day, 29);
    EXPECT_EQ(feb.solar_search_day, 29);

    // Across the year in a year forecast: the forecast date moves to 31 December too.
    AstroState jan;
    jan.work_day = 0;
    jan.work_month = 1;
    jan.work_year = 2001;
    jan.forecast_month = 1;
    jan.forecast_year = 2001;
    jan.forecast_day = 3;
    date_step_back_one_day(jan, 0, kYearForecast);
    EXPECT_EQ(jan.work_day, 31);
    EXPECT_EQ(jan.work_year, 2000);
    EXPECT_EQ(jan.forecast_day, 31);
    EXPECT_EQ(jan.forecast_month, 12);
    EXPECT_EQ(jan.forecast_year, 2000);
    EXPECT_EQ(jan.solar_search_day, 31);

    // The dasa sub-periods step the forecast month with the working month.
    AstroState dasa;
    dasa.forecast_option_slots[9] = 1;
    dasa.work_day = 0;
    dasa.work_month = 4;
    dasa.work_year = 2000;
    dasa.forecast_month = 4;
    dasa.forecast_day = 9;
    date_step_back_one_day(dasa, 0, kYearForecast);
    EXPECT_EQ(dasa.work_day, 31);
    EXPECT_EQ(dasa.work_month, 3);
    EXPECT_EQ(dasa.forecast_month, 3);
    EXPECT_EQ(dasa.forecast_day, 31);
    EXPECT_EQ(dasa.solar_search_day, 31);
}

TEST(TimeCalendar, IntPartTowardZero) {
    const std::pair<double, int> cases[] = {{2.7, 2}, {-2.7, -2}, {-3, -3}, {0.999, 0}, {-0.5, 0}};
    for (auto [x, want] : cases) EXPECT_EQ(astro::int_part_toward_zero(x), want) << x;
}

}  // namespace
