// The natal chart passes: daily motions, retrograde flags, the birth positions.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "chart/arcs.h"
#include "core/chart_calls.h"
#include "natal/birth/chart_passes.h"
#include "runs/natal_driver.h"
#include "support/case_names.h"
#include "support/report_run.h"
#include "support/typed_birth.h"

namespace {

TEST(ChartPasses, MotionIsTakenTheShortWayRound) {
    struct Case {
        double later, earlier, motion;
    };
    for (const Case& c : {Case{10, 5, 5}, Case{5, 10, -5}, Case{0.5, 359.5, 1}, Case{359.5, 0.5, -1},
                          Case{12.5, 350, 22.5}, Case{350, 12.5, -22.5}, Case{0, 0, 0}})
        EXPECT_NEAR(short_way_difference(c.later, c.earlier), c.motion, 1e-9) << c.later << " " << c.earlier;
}

TEST(ChartPasses, FullTurnIsZeroAries) {
    EXPECT_EQ(below_full_turn(360), 0);
    EXPECT_NEAR(below_full_turn(365.5), 5.5, 1e-12);
    EXPECT_EQ(below_full_turn(359.999), 359.999);
    EXPECT_EQ(below_full_turn(0), 0);
}

TEST_F(TypedBirthFixture, PointNamesKeepTheirPadding) {
    fill_point_names(s);
    EXPECT_EQ(s.planet_names[1], "Солнце   ");
    EXPECT_EQ(s.planet_names[14], "Сeлeнa     ");  // Latin e, e, a
    EXPECT_EQ(s.planet_names[18], " MC        ");
    EXPECT_EQ(s.planet_names[20], "Kрест Судьбы ");
    EXPECT_EQ(s.planet_names[17], "");
}

// The chart at universal time and the next day, for a moment given directly.
class NatalPasses : public TypedBirthFixture {
protected:
    void compute_at(double year, double month, double day, double ut) {
        s.work_year = year;
        s.work_month = month;
        s.work_day = day;
        s.chart_ut_hours = ut;
        s.ut_hours_for_jd = ut;
        universal_time_pass(s);
        next_day_pass(s);
    }
};

TEST_F(NatalPasses, SunCrossingZeroAriesMovesForward) {
    // 20 March 2000, 0 h UT: the Sun stands a few tenths of a degree before the
    // equinox and passes it during the day.
    compute_at(2000, 3, 20, 0);
    ASSERT_GT(s.chart_state[saved_position_slot(kSun)].num(), 359);
    EXPECT_GT(s.natal.daily_motion[1], 0.98);
    EXPECT_LT(s.natal.daily_motion[1], 1.0);
    EXPECT_NEAR(s.profession_significance[1], 0.05, 1e-12);
}

TEST_F(NatalPasses, RetrogradeMercuryLosesAndDirectPlanetsGain) {
    // 1 March 2000: Mercury retrograde, the other planets direct.
    compute_at(2000, 3, 1, 12);
    EXPECT_LT(s.natal.daily_motion[3], 0);
    EXPECT_TRUE(s.natal.retrograde_flags[3]);
    EXPECT_EQ(s.natal.accidental_dignity_score[3], -5);
    for (int k = 4; k <= 7; ++k) {
        EXPECT_FALSE(s.natal.retrograde_flags[k]) << k;
        EXPECT_EQ(s.natal.accidental_dignity_score[k], 4) << k;
    }
    // Points without a computed motion count as direct; the Sun and the Moon
    // get no flag and no dignity step.
    for (int k = 12; k <= 16; ++k) EXPECT_FALSE(s.natal.retrograde_flags[k]) << k;
    EXPECT_EQ(s.natal.accidental_dignity_score[1], 0);
    EXPECT_EQ(s.natal.accidental_dignity_score[2], 0);
    for (int k = 1; k <= 11; ++k) {
        EXPECT_GT(s.natal.daily_motion[k], -2) << k;
        EXPECT_LT(s.natal.daily_motion[k], 16) << k;
    }
}

TEST_F(NatalPasses, ChartStaysAtTheBirthMomentAfterTheNextDay) {
    compute_at(1985, 5, 15, 10.5);
    const double birth_jd = s.natal.birth_ut_julian_day;

    // The same bodies computed straight for the birth moment and for the next day.
    auto direct = std::make_unique<Session>(platform, folder.path());
    compute_chart_bodies(*direct, birth_jd);
    PointArray at_birth = direct->natal_positions, latitudes_at_birth = direct->natal_latitudes;
    for (int k = 3; k <= 9; ++k) at_birth[k] = direct->raw_planet_longitudes[k];
    compute_chart_bodies(*direct, birth_jd + 1);
    const PointArray next_day = direct->natal_positions;

    for (int k = 1; k <= 16; ++k) EXPECT_NEAR(s.natal_positions[k], at_birth[k], 1e-9) << k;
    for (int k = 1; k <= 9; ++k) EXPECT_NEAR(s.natal_latitudes[k], latitudes_at_birth[k], 1e-9) << k;
    EXPECT_NEAR(s.natal.daily_motion[11], next_day[11] - at_birth[11], 1e-9);
    EXPECT_NEAR(s.natal.daily_motion[2], next_day[2] - at_birth[2], 1e-9);
    EXPECT_EQ(s.sidereal_longitudes[11], at_birth[11]);  // Chiron parked for the dignity step

    // The mean node and Lilith (the mean lunar apogee) by the series of the J2000
    // epoch: they move 3 and 7 arc minutes a day, so a point of the next day
    // misses by far more than the tolerance.
    const double t = (birth_jd - 2451545) / 36525;
    const double node = 125.0445479 - 1934.1362891 * t + 0.0020754 * t * t + t * t * t / 467441;
    const double lilith = 263.3532465 + 4069.0137287 * t - 0.01032 * t * t - t * t * t / 80053;
    EXPECT_LT(short_separation(s.natal_positions[12], node), 0.005);
    EXPECT_LT(short_separation(s.natal_positions[13], node + 180), 0.005);
    EXPECT_LT(short_separation(s.natal_positions[15], lilith), 0.005);

    s.aphetic_status[3] = 7;
    s.natal.major_aspect_count[16] = 2;
    reset_natal_tallies(s);
    EXPECT_EQ(s.aphetic_status[3], 0);
    EXPECT_EQ(s.natal.major_aspect_count[16], 0);
    EXPECT_EQ(s.chart_state[kMarsAtBirth].num(), s.chart_state[saved_position_slot(kMars)].num());
    // The working date stays on the next day; the birth day went to forecast_day.
    EXPECT_EQ(s.work_day, 16);
    EXPECT_EQ(s.forecast_day, 15);
    EXPECT_EQ(s.ephemeris_call_mode[20], 5);
}

// The profession significance each planet gains or loses by its daily motion,
// just above and just below each bound. The motions are set through the birth
// positions the next day is compared with.
TEST_F(NatalPasses, DailyMotionsChangeTheProfessionSignificance) {
    compute_at(1985, 5, 15, 10.5);
    auto birth_slot = [](int k) { return k == kMars ? kMarsAtBirth : saved_position_slot(k); };
    std::array<double, 10> next{};
    for (int k = 1; k <= 9; ++k) next[k] = s.chart_state[birth_slot(k)].num() + s.natal.daily_motion[k];
    const struct {
        const char* what;
        std::array<double, 10> motion, significance;  // Sun .. Neptune
    } cases[] = {
        {"above", {0, 0.985, 14.05, 1.325, 1.135, 0.525, 0.15, 0.045, 0.04855, 0.025}, {0, 0.05, 0.15, 0.05, 0, 0.05, 0.1, 0.1, 0.1, 0.1}},
        {"below", {0, 0.975, 12.125, 1.315, 1.125, 0.515, 0.095, 0.035, 0.04845, 0.015}, {0, 0, 0, 0, -0.1, 0, 0, 0, 0, 0}},
        {"the Moon fast", {0, 0.975, 12.135, 1.315, 1.135, 0.515, 0.095, 0.035, 0.04845, 0.015}, {0, 0, 0.1, 0, 0, 0, 0, 0, 0, 0}},
        {"the Moon not slow", {0, 0.975, 11.05, 1.315, 1.135, 0.515, 0.095, 0.035, 0.04845, 0.015}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"the Moon slow", {0, 0.975, 10.95, 1.315, 1.135, 0.515, 0.095, 0.035, 0.04845, 0.015}, {0, 0, -0.1, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        auto fresh = std::make_unique<Session>(platform, folder.path());
        fresh->work_year = 1985;
        fresh->work_month = 5;
        fresh->work_day = 15;
        fresh->chart_ut_hours = 10.5;
        fresh->ut_hours_for_jd = 10.5;
        universal_time_pass(*fresh);
        for (int k = 1; k <= 9; ++k) fresh->chart_state[birth_slot(k)] = next[k] - c.motion[k];
        next_day_pass(*fresh);
        for (int k = 1; k <= 9; ++k) {
            EXPECT_NEAR(fresh->natal.daily_motion[k], c.motion[k], 1e-9) << c.what << " " << k;
            EXPECT_NEAR(fresh->profession_significance[k], c.significance[k], 1e-12) << c.what << " " << k;
        }
    }
}

TEST_F(NatalPasses, ChartMomentIsTheUniversalTimeOfTheBirth) {
    compute_at(1985, 5, 15, 10.5);
    // 15 May 1985 0 h UT is Julian day 2446200.5.
    EXPECT_NEAR(s.natal.birth_ut_julian_day, 2446200.5 + 10.5 / 24, 1e-9);
    EXPECT_EQ(s.house_work[27], 10.5);
}

// The whole natal run: Chiron, the nodes and Lilith of the finished chart are
// those of the birth moment, with the birth time known and unknown.
class FinishedChart : public TypedBirthFixture, public ::testing::WithParamInterface<const BirthData*> {};

TEST_P(FinishedChart, HoldsTheSlowPointsOfTheBirthMoment) {
    type(*GetParam());
    ASSERT_TRUE(committed_run(s, [&] { return natal_report_driver(s); }));
    auto direct = std::make_unique<Session>(platform, folder.path());
    compute_chart_bodies(*direct, s.natal.birth_ut_julian_day);
    // The chart keeps its points to four decimals.
    for (int k : {11, 12, 13, 15}) EXPECT_NEAR(s.natal_positions[k], direct->natal_positions[k], 1e-4) << k;
}

INSTANTIATE_TEST_SUITE_P(Births, FinishedChart, ::testing::Values(&kMoscowKnown, &kMoscowUnknown),
                         [](const ::testing::TestParamInfo<const BirthData*>& info) {
                             return text_name(info.param->name) +
                                    (info.param->hour.empty() ? "_TimeUnknown" : "_TimeKnown");
                         });

}  // namespace
