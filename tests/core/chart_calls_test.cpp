// The astronomy library's routines on the session: the run's record and the tab
// in front become the library's arguments.
#include <gtest/gtest.h>

#include "core/chart_calls.h"
#include "core/session.h"
#include "support/scripted_platform.h"

namespace {

// Selena's reduction: whole circles taken off a positive longitude.
double below_360(double x) {
    while (x > 360) x -= 360;
    return x;
}

TEST(ChartCalls, SelenaDateChoiceByTabAndMode) {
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
        ScriptedPlatform platform;
        Session s(platform);
        s.work_year = 2010;
        s.work_month = 4;
        s.work_day = 12;
        s.solar_search_day = 20;
        s.forecast_year = 2011;
        s.forecast_month = 2;
        s.forecast_day = 3;
        s.today_month = 8;
        s.mainwin.front_tab_caption = c.tab;
        s.forecast_mode = c.forecast_mode;
        s.chart_state[kForecastPass] = c.forecast_pass;
        s.chart_state[kRunKind] = c.run_kind;
        s.ephemeris_call_mode[20] = c.caller_mode;
        selena_proserpina_positions(s, c.transit_flag);
        EXPECT_EQ(s.work_month, c.work_month_after) << c.what;
        EXPECT_EQ(s.forecast_month, c.forecast_month_after) << c.what;
        EXPECT_NEAR(s.selena_longitude, c.selena, 1e-9) << c.what;
    }
}

}  // namespace

namespace {

class ChartCallsOnTheSession : public ::testing::Test {
protected:
    ScriptedPlatform platform;
    Session s{platform};
};

// The computed year and the day-box lock go to the run's record.
TEST_F(ChartCallsOnTheSession, DateStepsKeepTheComputedYearAndTheDayBoxLock) {
    s.birth_year_or_jd = 2451545.0;
    julian_day_to_date(s);
    EXPECT_EQ(s.chart_state[kComputedYear].num(), 2000);
    EXPECT_TRUE(s.chart_state[kDayBoxLock].is_unset());

    s.work_day = 0;
    s.work_month = 1;
    s.work_year = 2000;
    date_step_back_one_day(s);
    EXPECT_EQ(s.work_year, 1999);
    EXPECT_EQ(s.chart_state[kComputedYear].num(), 1999);
    EXPECT_EQ(s.chart_state[kDayBoxLock].num(), 1);

    // Outside a natal run the step back leaves the lock alone.
    s.chart_state[kDayBoxLock] = Var();
    s.forecast_mode = 1;
    s.work_day = 0;
    s.work_month = 3;
    date_step_back_one_day(s);
    EXPECT_TRUE(s.chart_state[kDayBoxLock].is_unset());
}

// The run's kind decides whether the Julian day at 0 h is kept for the viewer.
TEST_F(ChartCallsOnTheSession, JulianDayAtZeroHoursKeptOnlyInANatalRun) {
    for (double kind : {0.0, kRunKindRectification, kRunKindForecast}) {
        s.house_work[30] = -1;
        s.chart_state[kRunKind] = kind;
        julian_day_from_date(s, 2000, 1, 1, Var(12.0));
        EXPECT_EQ(s.house_work[30], kind < 1 ? 2451544.5 : -1) << kind;
    }
}

TEST_F(ChartCallsOnTheSession, HouseCuspsKeepTheRamcAndTheSiderealTimeBase) {
    const double jd = julian_day_from_date(s, 2000, 1, 1, Var(12.0));
    placidus_house_cusps(s, 12, 37.62, 55.75, jd);
    const PlacidusFrame f = placidus_cusps(12, 37.62, 55.75, jd, kVortanelPlacidusTolerance);
    EXPECT_EQ(s.chart_state[kRamc].num(), f.ramc);
    EXPECT_EQ(s.chart_state[kSiderealTimeBase].num(), f.sidereal_base);
    for (int h = 1; h <= 12; ++h) EXPECT_EQ(s.house_work[h], f.cusps[h]) << h;
}

// The Moon's date selection reads the birth day and hour of the record: the
// personal horoscope's chart day is the typed day at the typed hour.
TEST_F(ChartCallsOnTheSession, ChartDayFromTheRecord) {
    s.work_year = 2000;
    s.work_month = 3;
    s.work_day = 15;
    s.chart_state[kBirthDay] = Var(10);
    s.chart_state[kBirthHour] = Var(7);
    compute_chart_bodies(s, 2451000.3);
    EXPECT_NEAR(s.chart_jd, 2451613.5 + 7.0 / 24, 1e-9);

    s.chart_state[kRunKind] = kRunKindRectification;
    s.chart_state[kComputedDay] = Var(9);
    s.chart_ut_hours = 22.5;
    compute_chart_bodies(s, 2451000.3);
    EXPECT_NEAR(s.chart_jd, 2451612.5 + 22.5 / 24, 1e-9);
}

}  // namespace
