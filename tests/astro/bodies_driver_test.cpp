// The chart bodies driver: the order of the theories, the nodes, Lilith, the
// fictitious points, the Moon's date selection, the publishing gates and the
// viewer's variant.
#include <gtest/gtest.h>

#include "astro/astro_state.h"
#include "astro/bodies.h"
#include "astro/sun_moon.h"

namespace {

// The zero of T, which counts centuries of 36525 days from here; the next constant is exactly T =
// 1.
constexpr double kDriverJd1900 = 2415020.0;
constexpr double kDriverJd2000 = 2451545.0;

TEST(ChartBodies, FictitiousPointsAndLilithAtT0) {
    AstroState s;
    compute_chart_bodies(s, kDriverJd1900, {});
    EXPECT_DOUBLE_EQ(s.body_records[14][0], 134.7);
    EXPECT_DOUBLE_EQ(s.body_records[16][0], 170.7);
    EXPECT_DOUBLE_EQ(s.body_records[15][0], 154.329556);
    // Even with default day inputs these five longitudes are copied into natal_positions.
    for (int slot = 12; slot <= 16; ++slot) EXPECT_EQ(s.natal_positions[slot], s.body_records[slot][0]) << slot;
    EXPECT_DOUBLE_EQ(s.body_records[13][0], s.body_records[12][0] - 180.0);  // node 259.18 at T = 0
}

TEST(ChartBodies, SouthNodeOppositeTheNorthNode) {
    // Exactly 180 gives 360, not 0: half a circle is added up to and including 180 and subtracted
    // above it, as 180.5 giving 0.5 shows.
    const double cases[][2] = {{180, 360}, {0, 180}, {270, 90}, {90, 270}, {180.5, 0.5}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(south_node_longitude(c[0]), c[1]) << c[0];
}

TEST(ChartBodies, RepeatedCallsGiveIdenticalRecords) {
    AstroState a, b;
    for (AstroState* s : {&a, &b}) {
        // These fields agree with the Julian day used below: 2 April 1987 at 7.5 h is 2446887.5 +
        // 0.3125.
        s->work_year = 1987;
        s->work_month = 4;
        s->work_day = 2;
        s->ut_hours_for_jd = Var(7.5);
    }
    ChartDayInputs day;
    day.caller_mode = 5;
    compute_chart_bodies(a, 2446887.8125, day);
    // Whatever this chart leaves in b must not reach the next one. The records are therefore
    // compared for exact equality, not within a tolerance.
    compute_chart_bodies(b, 2446000.0, day);  // an unrelated chart first
    compute_chart_bodies(b, 2446887.8125, day);
    EXPECT_EQ(a.body_records, b.body_records);
    EXPECT_EQ(a.natal_latitudes, b.natal_latitudes);
    EXPECT_EQ(a.chart_jd, b.chart_jd);
}

// The run's dates for the date-selection cases: the working date 15 March 2000,
// the birth day 10 and hour 7 (30 minutes) as typed, the universal-time day 9 at
// 22.5 h, the driver's hours 4.25, and the forecast 20 June 2001 at 13 h.
AstroState dated_run() {
    // Each source of a date gets its own day or hour, so the resulting chart_jd shows which of
    // them was used. Giving two of them the same moment would hide a wrong choice.
    AstroState s;
    s.work_year = 2000;
    s.work_month = 3;
    s.work_day = 15;
    s.chart_ut_hours = 22.5;
    s.ut_hours_for_jd = Var(4.25);
    s.forecast_year = 2001;
    s.forecast_month = 6;
    s.solar_search_day = 20;
    // The 45 minutes enter none of the expected days below, so a chart_jd that picked them up
    // would fail.
    s.work_minute = 45;
    return s;
}

// The caller's modes and the run's record for those cases.
ChartDayInputs dated_day(double caller_mode, double forecast_mode, double run_kind = 0, double forecast_pass = 0) {
    ChartDayInputs day;
    day.caller_mode = caller_mode;
    day.forecast_mode = forecast_mode;
    day.run_kind = run_kind;
    day.forecast_pass = forecast_pass;
    day.birth_day = 10;
    day.birth_hour = Var(7);
    day.ut_birth_day = 9;
    day.forecast_whole_hour = Var(13);
    return day;
}

// The moment handed to the driver itself. It differs from the four rule days, so finding it in
// chart_jd means that no rule replaced it.
constexpr double kDriverJd = 2451000.3;
constexpr double kRuleA = 2451613.5 + 7.0 / 24;   // 10 March 2000, 7 h
constexpr double kRuleB = 2451612.5 + 22.5 / 24;  // 9 March 2000, 22.5 h
constexpr double kRuleD = 2452080.5 + 13.0 / 24;  // 20 June 2001, 13 h
constexpr double kRuleE = 2451618.5 + 4.25 / 24;  // 15 March 2000, 4.25 h

TEST(MoonDateSelection, TheLastRuleThatHoldsChoosesTheChartDay) {
    struct Case {
        const char* what;
        double caller_mode, forecast_mode;
        Var run_kind, forecast_pass;
        double chart_jd;
        bool latitude_published;
    };
    // Rows with equal modes show the precedence: 0/0 gives rule A, but run kind 2 turns it into B;
    // caller mode 5 gives E in the next-day pass, but D once the forecast mode is 1 with run kind
    // 9 and pass 2.
    const Case cases[] = {
        {"personal horoscope", 0, 0, Var(), Var(), kRuleA, true},
        {"natal next-day pass", 5, 0, Var(), Var(), kRuleE, false},
        {"year forecast phase 1", 1, 1, Var(), Var(0), kDriverJd, false},
        {"progressions in the year forecast", 1954, 1, Var(), Var(1), kRuleE, false},
        {"rectification", 0, 0, Var(2), Var(), kRuleB, true},
        {"solar-return search", 2, 1, Var(9), Var(1), kRuleD, false},
        {"directions in the year forecast", 5, 1, Var(9), Var(2), kRuleD, false},
        {"forecast by days", 2, 0, Var(), Var(0), kRuleA, true},
    };
    for (const Case& c : cases) {
        AstroState s = dated_run();
        // 99 is no possible latitude, so finding it again after the call means the Moon's latitude
        // was not published.
        s.natal_latitudes[2] = 99;
        compute_chart_bodies(s, kDriverJd,
                             dated_day(c.caller_mode, c.forecast_mode, c.run_kind.num(), c.forecast_pass.num()));
        EXPECT_NEAR(s.chart_jd, c.chart_jd, 1e-9) << c.what;
        // T comes from the expected chart day, not from kDriverJd. For rule A the two lie about
        // 613 days apart, which moves the obliquity by some 0.0002 degrees, far more than the
        // tolerance of 1e-12.
        const double T = (c.chart_jd - kDriverJd1900) / 36525;
        EXPECT_NEAR(s.ecliptic_obliquity, 23.452294 - 0.0130125 * T - 0.00000164 * T * T + 0.000000503 * T * T * T,
                    1e-12)
            << c.what;
        if (c.latitude_published) {
            EXPECT_NE(s.natal_latitudes[2], 99.0) << c.what;
        } else {
            EXPECT_EQ(s.natal_latitudes[2], 99.0) << c.what;
        }
    }
}

TEST(MoonDateSelection, ObliquityAtTheTwoEpochs) {
    // At T = 1 the polynomial gives 23.452294 - 0.0130125 - 0.00000164 + 0.000000503 =
    // 23.439280363, which rounds to the second value.
    for (const auto& [jd, obliquity] : {std::pair{kDriverJd1900, 23.452294}, std::pair{kDriverJd2000, 23.4392804}}) {
        AstroState s;
        ChartDayInputs day;
        day.caller_mode = 1;
        // With caller mode 1 in the year forecast no rule replaces the chart day, so the obliquity
        // belongs to the jd passed in.
        day.forecast_mode = kYearForecast;
        compute_chart_bodies(s, jd, day);
        EXPECT_EQ(s.chart_jd, jd);
        EXPECT_NEAR(s.ecliptic_obliquity, obliquity, 1e-7);
    }
}

// The chosen chart day never moves the bodies: a personal horoscope whose typed
// local hour lies far from the chart's universal-time moment still gets every
// body, and the Moon's latitude, for that moment.
TEST(MoonDateSelection, EveryBodyIsComputedForTheChartsOwnMoment) {
    AstroState natal = dated_run();
    compute_chart_bodies(natal, kDriverJd, dated_day(0, kForecastByDays));
    // Makes sure that the chart day really left kDriverJd; otherwise the comparison with the plain
    // run would prove nothing.
    ASSERT_NEAR(natal.chart_jd, kRuleA, 1e-9);

    AstroState plain;
    compute_chart_bodies(plain, kDriverJd, dated_day(1, kYearForecast));

    EXPECT_EQ(natal.body_records, plain.body_records);
    EXPECT_EQ(natal.raw_planet_longitudes, plain.raw_planet_longitudes);
    const double T = (kDriverJd - kDriverJd1900) / 36525;
    // T is built from kDriverJd, not from natal.chart_jd, so a latitude computed for the chosen
    // chart day would fail here.
    EXPECT_DOUBLE_EQ(natal.natal_latitudes[2], moon_latitude(T, T * T, T * T * T));
}

TEST(PublishingGates, CallerModeAndForecastModeDecideWhichLatitudesChange) {
    struct Case {
        double caller_mode, forecast_mode;
        bool moon, planets;
    };
    // The table amounts to two gates: both need forecast mode 0; the planets then need a caller
    // mode other than 1, the Moon one other than 1 and 5.
    const Case cases[] = {{0, 0, true, true}, {5, 0, false, true}, {1, 0, false, false}, {0, 1, false, false}, {2, 0, true, true}, {1954, 0, true, true}, {5, 1, false, false}, {2, 1, false, false}};
    for (const Case& c : cases) {
        AstroState s = dated_run();
        // The three arrays start at 99 so that each slot shows whether the driver wrote it,
        // whatever value it wrote.
        s.natal_latitudes.fill(99);
        s.natal_positions.fill(99);
        s.raw_planet_longitudes.fill(99);
        compute_chart_bodies(s, kDriverJd2000, dated_day(c.caller_mode, c.forecast_mode));
        const std::string what = std::to_string(c.caller_mode) + "/" + std::to_string(c.forecast_mode);

        // The Sun's latitude passes no gate: it is set to 0 in the closed modes as well.
        EXPECT_EQ(s.natal_latitudes[1], 0.0) << what;
        EXPECT_EQ(s.natal_latitudes[2] != 99, c.moon) << what;
        for (int slot = 3; slot <= 9; ++slot) {
            EXPECT_EQ(s.natal_latitudes[slot] != 99, c.planets) << what << " slot " << slot;
            // The raw longitudes of slots 3 to 9 are filled in every mode, even where their
            // latitudes are held back.
            EXPECT_EQ(s.raw_planet_longitudes[slot], s.body_records[slot][0]) << what;
            EXPECT_EQ(s.natal_positions[slot], 99.0) << what << ": the caller copies planets itself";
        }
        for (int slot : {1, 2, 10, 11, 12, 13, 14, 15, 16}) {
            EXPECT_EQ(s.natal_positions[slot], s.body_records[slot][0]) << what << " slot " << slot;
        }
        // The latitudes of slots 10 and 11 stay untouched even when both gates are open.
        EXPECT_EQ(s.natal_latitudes[10], 99.0);
        EXPECT_EQ(s.natal_latitudes[11], 99.0);
    }
}

TEST(ViewerVariant, SameBodiesWithSwappedSlotsAndNothingPublished) {
    AstroState vortanel;
    ChartDayInputs day;
    day.caller_mode = 5;
    compute_chart_bodies(vortanel, kDriverJd2000 + 1234.56, day);

    AstroState viewer;
    viewer.variant = AstroVariant::Viewer;
    // A marker that the viewer's run must leave alone; the last check looks for it.
    viewer.last_geocentric_latitude = 42;
    compute_chart_bodies(viewer, kDriverJd2000 + 1234.56, {});

    // Whole records are compared for slots 1 to 9 and 11. From slot 12 on only the longitude is,
    // and slots 13 and 15 are compared crosswise because the viewer keeps them the other way
    // round.
    for (int slot = 1; slot <= 9; ++slot) EXPECT_EQ(viewer.body_records[slot], vortanel.body_records[slot]) << slot;
    EXPECT_EQ(viewer.body_records[11], vortanel.body_records[11]);
    EXPECT_EQ(viewer.body_records[12][0], vortanel.body_records[12][0]);
    EXPECT_EQ(viewer.body_records[13][0], vortanel.body_records[15][0]);  // Lilith
    EXPECT_EQ(viewer.body_records[15][0], vortanel.body_records[13][0]);  // south node
    EXPECT_EQ(viewer.body_records[14][0], vortanel.body_records[14][0]);
    EXPECT_EQ(viewer.body_records[16][0], vortanel.body_records[16][0]);

    // The viewer's Pluto record carries its coordinates and fixed elements.
    const BodyRecord& pluto = viewer.body_records[10];
    EXPECT_EQ(pluto[0], vortanel.body_records[10][0]);
    // The viewer publishes no coordinates, so Pluto's are found only in its record; the other run
    // supplies the expected values through its natal arrays.
    EXPECT_EQ(pluto[1], vortanel.natal_right_ascensions[10]);
    EXPECT_EQ(pluto[5], vortanel.natal_declinations[10]);
    EXPECT_EQ(pluto[3], 110.2736);
    EXPECT_EQ(pluto[4], 224.11);
    EXPECT_EQ(pluto[6], 0.2461714);
    EXPECT_GT(pluto[7], 28.0);

    // The natal arrays must still be all zero after the viewer's run, so a single published slot
    // breaks the equality.
    const PointArray zero{};
    EXPECT_EQ(viewer.natal_positions, zero);
    EXPECT_EQ(viewer.natal_latitudes, zero);
    EXPECT_EQ(viewer.raw_planet_longitudes, zero);
    EXPECT_EQ(viewer.natal_declinations, zero);
    EXPECT_EQ(viewer.chart_jd, 0.0);
    EXPECT_EQ(viewer.ecliptic_obliquity, 0.0);
    EXPECT_EQ(viewer.last_geocentric_latitude, 42.0);
}

}  // namespace
