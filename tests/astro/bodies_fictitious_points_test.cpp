// Selena and Proserpina from the calendar date, and the monthly Chiron table.
#include <gtest/gtest.h>

#include "astro/astro_state.h"
#include "astro/chiron_table.h"
#include "astro/selena_proserpina.h"

namespace {

// Fills the working date and sets the search day to the same day. The other fields keep their
// AstroState defaults, so a test that depends on them must set them itself.
AstroState natal_run(double year, double month, double day) {
    AstroState s;
    s.work_year = year;
    s.work_month = month;
    s.work_day = day;
    s.solar_search_day = day;
    return s;
}

TEST(SelenaProserpina, LongitudesOfWorkedDates) {
    struct Case {
        double year, month, day;
        double selena, proserpina;
    };
    // The 1857 row spells out the sums. Selena: 57 * 51.429 + 31.85 + 4.286 + 0.141 = 2967.73,
    // less eight full turns, gives 87.73. Proserpina: 43 * 0.5105 taken off 168.743 gives
    // 146.7915.
    const Case cases[] = {
        {2000, 6, 15, 265.431, 220.008},
        {1850, 3, 10, 97.568, 146.5101},
        {1900, 1, 1, 139.127, 168.7 + 0.043},
        {1857, 1, 1, (1857 - 1800) * 51.429 + 31.85 + 4.286 + 0.141 - 8 * 360, (1857 - 1900) * 0.5105 + 168.7 + 0.043},
    };
    for (const Case& c : cases) {
        AstroState s = natal_run(c.year, c.month, c.day);
        selena_proserpina_positions(s, 0, {});
        EXPECT_NEAR(s.selena_longitude, c.selena, 1e-9) << c.year;
        EXPECT_NEAR(s.proserpina_longitude, c.proserpina, 1e-4) << c.year;
    }
}

TEST(SelenaProserpina, ProserpinaPeriodsBefore1857) {
    struct Case {
        double year, month, day, proserpina;
    };
    // Month and day enter by their plain numbers, so 1 January already adds one step of each. With
    // years counted from 1600, 31 December 1641 gives 29.274 + 0.714 + 0.06045 = 30.04845, just
    // short of the 30.0538 that opens 1642.
    const Case cases[] = {
        {1620, 1, 1, 14.3414},                                    // first period
        {1641, 12, 31, 41 * 0.714 + 12 * 0.0595 + 31 * 0.00195},  // its last year
        {1642, 1, 1, 30 + 0.0521 + 0.0017},                       // second period starts at 30
        {1690, 1, 1, 60 + 0.047 + 0.0015},
        {1743, 1, 1, 90 + 0.046 + 0.00146},
        {1799, 1, 1, 120 + 0.043 + 0.00141},
        {1599, 6, 1, 0},  // before any period
        {1200, 6, 1, 0},
    };
    for (const Case& c : cases) {
        AstroState s = natal_run(c.year, c.month, c.day);
        selena_proserpina_positions(s, 0, {});
        // The 1620 row needs this tolerance: 20 * 0.714 + 0.0595 + 0.00195 = 14.34145, while the
        // table holds 14.3414.
        EXPECT_NEAR(s.proserpina_longitude, c.proserpina, 1e-4) << c.year;
    }
}

TEST(SelenaProserpina, SelenaKeepsItsValueBefore1800AndTheMonthsStay) {
    AstroState s = natal_run(1799, 5, 5);
    s.selena_longitude = 12.5;
    // Differs from the working month 5, so copying today's month over it would fail the last
    // check.
    s.today_month = 9;
    FictitiousPointInputs run;
    run.forecast_mode = kYearForecast;
    run.forecast_pass_set = true;
    run.forecast_pass = 1;
    selena_proserpina_positions(s, 1, run);
    EXPECT_EQ(s.selena_longitude, 12.5);
    EXPECT_EQ(s.work_month, 5);
}

TEST(ChironTable, LooksUpTheForecastMonth) {
    struct Case {
        const char* what;
        double forecast_mode, forecast_year, forecast_month, work_year, work_month;
        double expected;
    };
    // Where the forecast and working dates differ, the expected value shows which one was read. In
    // the first row the working date is 0, so only the forecast date can lead to 312.12.
    const Case cases[] = {
        {"forecast 2007 March", 1, 2007, 3, 0, 0, 312.12},
        {"2010 takes the working month", 1, 2010, 1, 2010, 6, 330.36},
        {"by days: the working year 2006", 0, 2005, 1, 2006, 5, 309.24},
        {"by days: 2007 block overwrites 2006", 0, 2007, 9, 2006, 4, 314.12},
        {"2008 by days takes the working month", 0, 2008, 1, 2000, 6, 321.36},
        {"2012 December", 1, 2012, 12, 2012, 12, 335.6},
        {"January 2006 continues the orbit", 1, 2006, 1, 0, 0, 301.9},
        {"2005: nothing stored", 1, 2005, 3, 2005, 3, -1},
        {"2013: nothing stored", 1, 2013, 3, 2013, 3, -1},
        {"month 0: nothing stored", 1, 2009, 0, 2009, 0, -1},
        {"month 13: nothing stored", 1, 2009, 13, 2009, 13, -1},
        {"year forecast ignores the working year", 1, 2004, 4, 2006, 4, -1},
    };
    for (const Case& c : cases) {
        AstroState s;
        s.chiron_table_longitude = -1;  // what the variable held before
        s.forecast_year = c.forecast_year;
        s.forecast_month = c.forecast_month;
        s.work_year = c.work_year;
        s.work_month = c.work_month;
        chiron_monthly_longitude_table(s, c.forecast_mode);
        // Exact equality: a lookup that brought in rounding error would fail here.
        EXPECT_EQ(s.chiron_table_longitude, c.expected) << c.what;
    }
}

}  // namespace
