/*
 * Checks what the dignity step leaves in a natal session: ruler and detriment tables, the lunar
 * day, the south node and Chiron, and the saved copies of the positions. A helper builds a session
 * with its inputs in place, and the step tests override what they need, call natal_dignity_step
 * and read the results from the same session. Overrides must come before the call, because the
 * step derives its results from them. The lunar day is also tested on its own, as it decides
 * whether the Moon counts as waxing or waning.
 */
#include <gtest/gtest.h>

#include "chart/dignity_tables.h"
#include "natal/tables/dignity.h"
#include "natal/natal_session.h"

namespace {

// The elongation is Moon minus Sun brought into 0..360, and the day is its count of whole
// 12.19075-degree steps plus one. For Moon 90 and Sun 100, -10 becomes 350, 350 / 12.19075 is
// about 28.7, so the day is 29.
TEST(DignityTables, LunarDayCountsElongationsOf12Point19Degrees) {
    const struct {
        double moon, sun;
        int day;
    } cases[] = {
        // clang-format off
        {110, 100, 1}, {280, 100, 15}, {90, 100, 29}, {100, 100, 1}, {5, 355, 1},
        {182.87, 0, 16}, {182.86, 0, 15},  // day 16 starts at 15 * 12.19075 = 182.86125
        {12.19075, 0, 2}, {12.19074, 0, 1},
        // clang-format on
    };
    for (const auto& c : cases) EXPECT_EQ(lunar_day_of(c.moon, c.sun), c.day) << c.moon << " " << c.sun;
}

// A chart as the driver leaves it before the dignity step.
std::unique_ptr<NatalSession> dignity_run(double sun, double moon) {
    auto run = make_natal_session();
    Session& s = run->s;
    s.work_year = 1990;
    s.work_month = 3;
    s.work_day = 1;
    s.natal_positions[1] = sun;
    s.natal_positions[2] = moon;
    for (int k = 3; k <= 10; ++k) s.natal_positions[k] = 20.0 * k;
    s.natal_positions[12] = 200;
    s.natal_positions[15] = 77;
    s.sidereal_longitudes[11] = 111;  // Chiron parked by the house step
    // A baseline of 50 lets the step's change show either way: 52 for a waxing Moon, 48 for a
    // waning one.
    s.aphetic_status[2] = 50;
    // Each cusp is in the middle of a sign, so cusp n lies in sign n. Slot 13 gets 375, a full
    // turn past cusp 1 and not reduced.
    for (int i = 1; i <= 13; ++i) s.natal_cusps[i] = 30.0 * (i - 1) + 15;
    return run;
}

TEST(DignityStep, FillsTablesPointsAndSavedPositions) {
    auto run = dignity_run(100, 110);
    Session& s = run->s;
    int picker_hidden = 0;
    s.hide_city_picker = [&picker_hidden] { ++picker_hidden; };
    natal_dignity_step(s);

    EXPECT_EQ(picker_hidden, 1);
    EXPECT_EQ(s.chart_state[exaltation_ruler_slot(1)].num(), 1);
    EXPECT_EQ(s.chart_state[exaltation_ruler_slot(3)].num(), 16);
    EXPECT_EQ(s.natal.modern_sign_ruler[8], 10);
    EXPECT_EQ(s.natal.classical_sign_ruler[8], 5);
    EXPECT_EQ(s.natal.second_domicile_sign[16], 6);
    EXPECT_EQ(s.natal.detriment_sign_or_directed_ra[6], 3);
    EXPECT_EQ(s.natal.second_planet_in_detriment_by_sign[10], 0);

    EXPECT_EQ(s.natal.lunar_day.num(), 1);
    EXPECT_EQ(s.aphetic_status[2], 52);  // waxing Moon
    EXPECT_EQ(s.natal_positions[11], 111);
    EXPECT_EQ(s.natal_positions[13], 20);
    EXPECT_EQ(s.natal_positions[14], s.selena_longitude);
    EXPECT_EQ(s.natal_positions[16], s.proserpina_longitude);
    // Without this, the Selena equality above would also hold if both values had stayed 0.
    EXPECT_NE(s.selena_longitude, 0);

    for (int k = 1; k <= 10; ++k) EXPECT_EQ(s.chart_state[saved_position_slot(k)].num(), s.natal_positions[k]) << k;
    // This copy holds a value the step itself puts into natal_positions, so the saving has to come
    // after Chiron is filled in.
    EXPECT_EQ(s.chart_state[saved_position_slot(kChiron)].num(), 111);
    EXPECT_EQ(s.chart_state[saved_position_slot(kNorthNode)].num(), 200);
    EXPECT_EQ(s.chart_state[saved_position_slot(kSouthNode)].num(), 20);
    EXPECT_EQ(s.chart_state[saved_position_slot(kLilith)].num(), 77);
    EXPECT_EQ(s.chart_state[saved_position_slot(kSelena)].num(), s.natal_positions[14]);
    EXPECT_EQ(s.chart_state[saved_position_slot(kProserpina)].num(), s.natal_positions[16]);

    // Cusps at 15, 45, ... 345: the rulers of Aries .. Pisces in turn.
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(s.natal.natal_cusp_ruler[n], dignity::kModernSignRuler[n]) << n;
        EXPECT_EQ(s.natal.natal_cusp_classic_ruler[n], dignity::kClassicalSignRuler[n]) << n;
    }
}

TEST(DignityStep, MoonPhaseSouthNodeAndChironEdges) {
    // The south node is the north node plus 180, less 360 only when the sum exceeds 360: 200 gives
    // 380 and then 20, while 180 gives exactly 360 and stays.
    const struct {
        double sun, moon, north_node, year;
        double aphetic_moon, south_node, chiron;
    } cases[] = {
        {0, 180, 200, 1990, 52, 20, 111},   // lunar day 15: waxing
        {0, 183, 180, 1990, 48, 360, 111},  // lunar day 16: waning; 360 is not reduced
        {100, 90, 10, 1749, 48, 190, 0},    // no Chiron before 1750
        {100, 90, 10, 1750, 48, 190, 111},
    };
    for (const auto& c : cases) {
        auto run = dignity_run(c.sun, c.moon);
        Session& s = run->s;
        s.work_year = c.year;
        s.natal_positions[12] = c.north_node;
        natal_dignity_step(s);
        EXPECT_EQ(s.aphetic_status[2], c.aphetic_moon) << c.moon;
        EXPECT_EQ(s.natal_positions[13], c.south_node) << c.north_node;
        // 111 is parked for 1749 too, so the 0 comes from the year and not from a lack of input.
        EXPECT_EQ(s.natal_positions[11], c.chiron) << c.year;
        EXPECT_EQ(s.chart_state[saved_position_slot(kChiron)].num(), c.chiron);
    }
}

TEST(DignityStep, CuspRulersOnlyInATimedRunAndA360CuspIsAries) {
    auto untimed = dignity_run(0, 10);
    untimed->s.birth_time_unknown = 1;
    natal_dignity_step(untimed->s);
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(untimed->s.natal.natal_cusp_ruler[n], 0);

    auto timed = dignity_run(0, 10);
    // 360 / 30 + 1 would give sign 13, which has to count as sign 1. The helper had put this cusp
    // at 105, in Cancer, so Mars can only come from the new value.
    timed->s.natal_cusps[4] = 360;
    natal_dignity_step(timed->s);
    EXPECT_EQ(timed->s.natal.natal_cusp_ruler[4], kMars);
    EXPECT_EQ(timed->s.natal.natal_cusp_classic_ruler[4], kMars);
    EXPECT_EQ(timed->s.natal.natal_cusp_ruler[8], 10);  // Scorpio: Pluto, classically Mars
    EXPECT_EQ(timed->s.natal.natal_cusp_classic_ruler[8], kMars);
    // Cusps 1 to 12 only: slot 0 stays empty.
    EXPECT_EQ(timed->s.natal.natal_cusp_ruler[0], 0);
    EXPECT_EQ(timed->s.natal.natal_cusp_classic_ruler[0], 0);
}

}  // namespace
