// Selena and Proserpina from the calendar date, and the monthly Chiron table.
#include <gtest/gtest.h>

#include "astro/astro_state.h"
#include "astro/chiron_table.h"
#include "astro/selena_proserpina.h"

namespace {

// Selena's reduction: whole circles taken off a positive longitude.
double below_360(double x) {
    while (x > 360) x -= 360;
    return x;
}

AstroState natal_run(double year, double month, double day) {
    AstroState s;
    s.work_year = year;
    s.work_month = month;
    s.work_day = day;
    s.solar_search_day = day;
    s.ephemeris_call_mode[20] = 5;
    s.front_tab_caption = "Личный";
    return s;
}

TEST(SelenaProserpina, LongitudesOfWorkedDates) {
    struct Case {
        double year, month, day;
        double selena, proserpina;
    };
    const Case cases[] = {
        {2000, 6, 15, 265.431, 220.008},
        {1850, 3, 10, 97.568, 146.5101},
        {1900, 1, 1, 139.127, 168.7 + 0.043},
        {1857, 1, 1, (1857 - 1800) * 51.429 + 31.85 + 4.286 + 0.141 - 8 * 360, (1857 - 1900) * 0.5105 + 168.7 + 0.043},
    };
    for (const Case& c : cases) {
        AstroState s = natal_run(c.year, c.month, c.day);
        selena_proserpina_positions(s, 0);
        EXPECT_NEAR(s.selena_longitude, c.selena, 1e-9) << c.year;
        EXPECT_NEAR(s.proserpina_longitude, c.proserpina, 1e-4) << c.year;
    }
}

TEST(SelenaProserpina, ProserpinaPeriodsBefore1857) {
    struct Case {
        double year, month, day, proserpina;
    };
    const Case cases[] = {
        {1620, 1, 1, 14.3414},                              // first period
        {1641, 12, 31, 41 * 0.714 + 12 * 0.0595 + 31 * 0.00195},  // its last year
        {1642, 1, 1, 30 + 0.0521 + 0.0017},                 // second period starts at 30
        {1690, 1, 1, 60 + 0.047 + 0.0015},
        {1743, 1, 1, 90 + 0.046 + 0.00146},
        {1799, 1, 1, 120 + 0.043 + 0.00141},
        {1599, 6, 1, 0},                                    // before any period
        {1200, 6, 1, 0},
    };
    for (const Case& c : cases) {
        AstroState s = natal_run(c.year, c.month, c.day);
        selena_proserpina_positions(s, 0);
        EXPECT_NEAR(s.proserpina_longitude, c.proserpina, 1e-4) << c.year;
    }
}

TEST(SelenaProserpina, SelenaKeepsItsValueBefore1800AndTheMonthsStay) {
    AstroState s = natal_run(1799, 5, 5);
    s.selena_longitude = 12.5;
    s.forecast_mode = 1;
    s.chart_state[85] = Var(1);
    s.today_month = 9;
    selena_proserpina_positions(s, 1);
    EXPECT_EQ(s.selena_longitude, 12.5);
    EXPECT_EQ(s.work_month, 5);
}

TEST(SelenaProserpina, DateChoiceByTabAndMode) {
    struct Case {
        const char* what;
        const char* tab;
        double forecast_mode;
        Var forecast_pass;
        double caller_mode, transit_flag;
        Var run_kind;
        double work_month_after, forecast_month_after, selena;
    };
    // Working date 2010-04-12 (search day 20), forecast date 2011-02-03, today's month 8.
    const double from_work = below_360((2010 - 1900) * 51.429 + 134.7 + 4 * 4.286 + 12 * 0.141);
    const double from_today = below_360((2010 - 1900) * 51.429 + 134.7 + 8 * 4.286 + 12 * 0.141);
    const double from_search = below_360((2010 - 1900) * 51.429 + 134.7 + 4 * 4.286 + 20 * 0.141);
    const double from_forecast = below_360((2011 - 1900) * 51.429 + 134.7 + 2 * 4.286 + 3 * 0.141);
    const Case cases[] = {
        {"natal run", "Личный", 0, Var(), 5, 0, Var(), 4, 2, from_search},
        {"an empty forecast pass is not set", "Личный", 1, Var(""), 5, 0, Var(), 4, 2, from_search},
        {"forecast pass set, personal tab", "Личный", 1, Var(0), 5, 0, Var(), 8, 2, from_today},
        {"transit chart", "Прогноз по дням", 1, Var(2), 1, 1, Var(9), 8, 2, from_today},
        {"year tab: solar chart", "Годовой", 1, Var(1), 2, 0, Var(9), 4, 2, from_forecast},
        {"year tab: forecast month set to July", "Годовой", 1, Var(1), 5, 0, Var(9), 4, 7, from_search},
        {"year tab: transit chart keeps the month", "Годовой", 1, Var(2), 1, 1, Var(9), 4, 2, from_search},
        {"compatibility tab", "Совместимость", 1, Var(0), 0, 0, Var(), 4, 2, from_work},
        {"rectification run", "Личный", 1, Var(0), 0, 0, Var(2), 4, 2, from_work},
        {"year tab, caller mode 2, pass 1", "Годовой", 1, Var(1), 2, 2, Var(9), 4, 2, from_forecast},
        {"pass 2 on the year tab: forecast date", "Годовой", 1, Var(2), 2, 0, Var(9), 4, 2, from_forecast},
    };
    for (const Case& c : cases) {
        AstroState s;
        s.work_year = 2010;
        s.work_month = 4;
        s.work_day = 12;
        s.solar_search_day = 20;
        s.forecast_year = 2011;
        s.forecast_month = 2;
        s.forecast_day = 3;
        s.today_month = 8;
        s.front_tab_caption = c.tab;
        s.forecast_mode = c.forecast_mode;
        s.chart_state[85] = c.forecast_pass;
        s.chart_state[130] = c.run_kind;
        s.ephemeris_call_mode[20] = c.caller_mode;
        selena_proserpina_positions(s, c.transit_flag);
        EXPECT_EQ(s.work_month, c.work_month_after) << c.what;
        EXPECT_EQ(s.forecast_month, c.forecast_month_after) << c.what;
        EXPECT_NEAR(s.selena_longitude, c.selena, 1e-9) << c.what;
    }
}

TEST(ChironTable, LooksUpTheForecastMonth) {
    struct Case {
        const char* what;
        double forecast_mode, forecast_year, forecast_month, work_year, work_month;
        double expected;
    };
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
        s.forecast_mode = c.forecast_mode;
        s.forecast_year = c.forecast_year;
        s.forecast_month = c.forecast_month;
        s.work_year = c.work_year;
        s.work_month = c.work_month;
        chiron_monthly_longitude_table(s);
        EXPECT_EQ(s.chiron_table_longitude, c.expected) << c.what;
    }
}

}  // namespace
