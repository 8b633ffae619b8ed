// The secondary-progression driver: the progressed moment, the target of each
// kind of run, the bookkeeping flag and the score rules on the cusps.
#include <gtest/gtest.h>

#include <cmath>

#include "core/chart_calls.h"
#include "core/session.h"
#include "forecast/progressions/secondary_progression.h"
#include "report/report_channels.h"
#include "support/session_fixture.h"

namespace {

struct Date {
    int year, month, day;
};

class ProgressionDriver : public SessionFixture {
protected:
    ProgressionDriver() {
        s.natal.rectification_window_start = 0;
        s.natal.rectification_window_end = 24;
        // A saved natal chart the driver must put back: point p at 10 * p degrees.
        for (int p = 1; p <= 16; ++p) s.chart_state[saved_position_slot(p)] = 10.0 * p;
    }

    void birth(Date d) {
        s.chart_state[kBirthYear] = d.year;
        s.chart_state[kBirthMonth] = d.month;
        s.chart_state[kBirthDay] = d.day;
    }
    void target(Date d) {
        s.chart_state[kTargetYear] = d.year;
        s.chart_state[kTargetMonth] = d.month;
        s.chart_state[kTargetDay] = d.day;
    }
    // A rectification-like call: the progressed chart only, no texts.
    void rectification_run() {
        s.chart_state[kRunKind] = kRunKindRectification;
        s.forecast_mode = 0;
    }

    // The Sun, Moon, Mercury and Pluto of a moment, computed by hand.
    std::array<double, 4> bodies_at(double jd) {
        TempFolder other;
        Session r{platform, other.path()};
        r.ephemeris_call_mode[20] = 1954;
        compute_chart_bodies(r, jd);
        return {r.natal_positions[1], r.natal_positions[2], r.raw_planet_longitudes[3], r.natal_positions[10]};
    }
    double noon(Date d) { return julian_day_from_date(s, d.year, d.month, d.day, Var(12)); }

    void expect_progressed_at(double jd, const std::string& what) {
        const auto want = bodies_at(jd);
        EXPECT_NEAR(s.progressed_positions[1], want[0], 1e-9) << what;
        EXPECT_NEAR(s.progressed_positions[2], want[1], 1e-9) << what;
        EXPECT_NEAR(s.progressed_positions[3], want[2], 1e-9) << what;
        EXPECT_NEAR(s.progressed_positions[10], want[3], 1e-9) << what;
    }
};

TEST_F(ProgressionDriver, ADayOfLifeForEachYearOf365Days) {
    const struct {
        Date birth, target;
        double days_after_birth;
    } cases[] = {
        {{2000, 1, 1}, {2000, 1, 1}, 0},          // the target is the birth: the birth chart
        {{2000, 1, 1}, {2000, 12, 31}, 1},        // 365 days give one day
        {{1950, 1, 1}, {2049, 12, 7}, 100},       // 36,500 days give 100, not 99.93
        {{1985, 5, 15}, {2026, 5, 15}, 41.0274},  // a real year forecast: 14,975 days / 365
    };
    for (const auto& c : cases) {
        rectification_run();
        s.chart_state[kProgressionStatus] = 0;
        birth(c.birth);
        target(c.target);
        secondary_progression_driver(s);
        const double days = std::round((noon(c.target) - noon(c.birth)) / 365 * 1e4) / 1e4;
        ASSERT_NEAR(days, c.days_after_birth, 1e-4);
        expect_progressed_at(noon(c.birth) + (noon(c.target) - noon(c.birth)) / 365,
                             std::to_string(c.target.year));
        EXPECT_EQ(s.ephemeris_call_mode[20], 1954);
        EXPECT_EQ(s.ephemeris_call_mode[17], 1);
        // The borrowed natal slots hold the saved natal chart again.
        for (int p = 1; p <= 16; ++p) EXPECT_EQ(s.natal_positions[p], 10.0 * p) << "point " << p;
    }
}

TEST_F(ProgressionDriver, TheBirthMomentIsTheMiddleOfTheWindowWhateverTheBirthTime) {
    birth({1990, 7, 20});
    target({2020, 7, 20});
    s.work_hour = 5.5;  // the birth hour a natal run leaves
    rectification_run();
    s.natal.rectification_window_start = 10;
    s.natal.rectification_window_end = 14;
    secondary_progression_driver(s);
    EXPECT_EQ(s.work_hour, 12);
    EXPECT_EQ(s.forecast.forecast_hour.num(), 12);
    expect_progressed_at(noon({1990, 7, 20}) + (noon({2020, 7, 20}) - noon({1990, 7, 20})) / 365, "window 10..14");

    // The year forecast keeps the working hour it has.
    s.chart_state[kRunKind] = kRunKindForecast;
    s.forecast_mode = 1;
    s.work_hour = 5.5;
    s.chart_state[kProgressionStatus] = 0;
    secondary_progression_driver(s);
    EXPECT_EQ(s.work_hour, 5.5);
}

TEST_F(ProgressionDriver, ATargetBeforeTheBirthInItsMonthRaisesTheProgressedDay) {
    // With the window 0..0 the birth moment is midnight, and a target a day before
    // the birth puts the progressed moment just before it, on the day before the
    // birth day: that day is raised by one.
    birth({2001, 3, 15});
    target({2001, 3, 14});
    rectification_run();
    s.natal.rectification_window_end = 0;
    secondary_progression_driver(s);
    const double birth_jd = julian_day_from_date(s, 2001, 3, 15, Var(0));
    const double progressed = birth_jd + (noon({2001, 3, 14}) - birth_jd) / 365;
    expect_progressed_at(progressed + 1, "raised by a day");

    // The same target in another month is not raised.
    birth({2001, 4, 15});
    target({2001, 3, 14});
    rectification_run();
    s.natal.rectification_window_end = 0;
    s.chart_state[kProgressionStatus] = 0;
    secondary_progression_driver(s);
    const double april = julian_day_from_date(s, 2001, 4, 15, Var(0));
    expect_progressed_at(april + (noon({2001, 3, 14}) - april) / 365, "no raise in another month");
}

TEST_F(ProgressionDriver, OnlyTheRectificationProgressesToTheDateOfAnEvent) {
    birth({1980, 1, 10});
    for (int code = 1; code <= 32; ++code) s.rectification.event_directed_positions[code] = {};
    auto& robbery = s.rectification.event_directed_positions[18];
    robbery[10] = 2010;
    robbery[11] = 6;
    robbery[12] = 1;
    auto& second_marriage = s.rectification.event_directed_positions[4];
    second_marriage[10] = 2015;
    second_marriage[11] = 2;
    second_marriage[12] = 3;

    const struct {
        double run_kind, code;
        Date target;
    } cases[] = {
        {2, 18, {2010, 6, 1}},  // a dated event of the rectification
        {2, 4, {2020, 1, 1}},   // the codes 4 and 11 copy nothing
        {2, 11, {2020, 1, 1}},
        {2, 0, {2020, 1, 1}},   // no event chosen
        {9, 18, {2020, 1, 1}},  // the forecast by days keeps its own target
    };
    for (const auto& c : cases) {
        target({2020, 1, 1});
        s.chart_state[kRunKind] = c.run_kind;
        s.forecast_mode = 0;
        s.birth_time_unknown = 1;
        s.life_event_code = c.code;
        s.chart_state[kProgressionStatus] = 0;
        secondary_progression_driver(s);
        EXPECT_EQ(s.chart_state[kTargetYear].num(), c.target.year) << "code " << c.code << " run kind " << c.run_kind;
        EXPECT_EQ(s.chart_state[kTargetMonth].num(), c.target.month);
        EXPECT_EQ(s.chart_state[kTargetDay].num(), c.target.day);
        expect_progressed_at(noon({1980, 1, 10}) + (noon(c.target) - noon({1980, 1, 10})) / 365,
                             "code " + std::to_string(c.code));
    }
}

TEST_F(ProgressionDriver, TheFlagDecidesWhetherACallComputes) {
    birth({1975, 9, 1});
    rectification_run();
    auto& events = s.rectification.event_directed_positions;
    events[1] = {};
    events[15] = {};
    events[25] = {};
    events[1][10] = 2000, events[1][11] = 5, events[1][12] = 5;
    events[15][10] = 2005, events[15][11] = 8, events[15][12] = 20;
    events[25][10] = 2012, events[25][11] = 3, events[25][12] = 9;
    const double sun_2000 = bodies_at(noon({1975, 9, 1}) + (noon({2000, 5, 5}) - noon({1975, 9, 1})) / 365)[0];
    const double sun_2005 = bodies_at(noon({1975, 9, 1}) + (noon({2005, 8, 20}) - noon({1975, 9, 1})) / 365)[0];
    const double sun_2012 = bodies_at(noon({1975, 9, 1}) + (noon({2012, 3, 9}) - noon({1975, 9, 1})) / 365)[0];

    const struct {
        double code;
        bool flag_set_to_0;
        double sun;  // the progressed Sun afterwards
    } calls[] = {
        {1, false, sun_2000},   // the flag is empty: the first call computes, whatever its event
        {15, true, sun_2005},   // the loop sets 0 before the illness events: computed
        {1, false, sun_2005},   // 99 now: the marriage reuses the illness chart
        {25, false, sun_2012},  // the flat exchange computes whenever it is called
        {1, false, sun_2012},
    };
    for (const auto& c : calls) {
        s.life_event_code = c.code;
        if (c.flag_set_to_0) s.chart_state[kProgressionStatus] = 0;
        secondary_progression_driver(s);
        EXPECT_NEAR(s.progressed_positions[1], c.sun, 1e-9) << "code " << c.code;
        EXPECT_EQ(s.chart_state[kProgressionStatus].num(), 99);
    }
    // The year forecast consults no flag.
    s.chart_state[kRunKind] = kRunKindForecast;
    s.forecast_mode = 1;
    s.life_event_code = 1;
    target({2030, 9, 1});
    secondary_progression_driver(s);
    EXPECT_NEAR(s.progressed_positions[1],
                bodies_at(noon({1975, 9, 1}) + (noon({2030, 9, 1}) - noon({1975, 9, 1})) / 365)[0], 1e-9);
}

TEST_F(ProgressionDriver, TheTextsRunOnlyInTheForecasts) {
    birth({1985, 5, 15});
    target({2004, 9, 1});
    s.chart_state[kBirthTimeAccuracy] = 8;
    const struct {
        double run_kind, mode, time_unknown;
        bool texts;
    } cases[] = {
        {9, 1, 0, true},
        {9, 1, 1, true},
        {9, 0, 0, true},
        {9, 0, 1, false},
        {2, 0, 0, false},
    };
    for (const auto& c : cases) {
        s.chart_state[kRunKind] = c.run_kind;
        s.forecast_mode = c.mode;
        s.birth_time_unknown = c.time_unknown;
        s.chart_state[kProgressionStatus] = 0;
        s.form.Label69.caption = "earlier";
        s.work_day = 0;
        secondary_progression_driver(s);
        // The texts empty the caption and leave the birth date as the working date.
        EXPECT_EQ(s.form.Label69.caption != "earlier", c.texts) << c.run_kind << " " << c.mode << " " << c.time_unknown;
        EXPECT_EQ(s.work_day == 15, c.texts);
        EXPECT_EQ(s.chart_state[kProgressionStatus].num() == 99, !c.texts);
    }
}

TEST_F(ProgressionDriver, ScoreRulesMeasureTheShortWayRoundAndStopAtOneDegree) {
    const struct {
        double code;
        int point;
        double longitude;
        int cusp;
        double cusp_longitude;
        double score;
    } cases[] = {
        {0, 2, 359.5, 5, 0.2, 0.52},  // across 0 Aries: 0.7 apart
        {0, 2, 10, 5, 11, 0},         // exactly one degree: no points
        {0, 2, 10, 5, 10.999, 0.52},
        {7, 5, 100, 1, 100.5, 0.15},
        {7, 4, 200, 1, 200.2, 0.14},
        {3, 2, 50, 1, 49.5, 0.12},
        {1, 4, 300, 10, 300.9, 0.104},
        {8, 2, 120, 5, 120.1, 0.25},
        {11, 2, 120, 5, 120.1, 0.25},
        {12, 2, 120, 5, 120.1, 0},
        {15, 2, 40, 8, 40, 0.28},
        {18, 2, 40, 12, 40.3, 0.012},
        {16, 2, 40, 6, 39.2, 0.06},
        {19, 2, 40, 6, 39.2, 0},
        {14, 2, 40, 8, 40, 0},
    };
    for (const auto& c : cases) {
        s.natal_cusps.fill(270);
        s.progressed_positions = {};
        s.natal_cusps[c.cusp] = c.cusp_longitude;
        // Far from every cusp unless the case places it.
        for (int p : {2, 4, 5}) s.progressed_positions[p] = 180;
        s.progressed_positions[c.point] = c.longitude;
        s.life_event_code = c.code;
        s.rectification_run.candidate_score = 1;
        s.region_code = 77;
        // With the flag 99 a rectification call scores the positions in hand.
        rectification_run();
        s.chart_state[kProgressionStatus] = 99;
        secondary_progression_driver(s);
        EXPECT_NEAR(s.rectification_run.candidate_score, 1 + c.score, 1e-12)
            << "code " << c.code << " point " << c.point << " cusp " << c.cusp;
        EXPECT_EQ(s.region_code, 0);
    }
}

}  // namespace
