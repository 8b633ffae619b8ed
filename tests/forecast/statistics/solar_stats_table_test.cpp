// The statistics table of the solar chart, and the helpers of the day loop.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "forecast/forecast_period.h"
#include "forecast/statistics/solar_stats_table.h"
#include "support/typed_birth.h"

namespace {

// The arguments run Ascendant, Sun, Moon, and the result is brought into the range from 0 up to,
// but not including, 360. The first case is 350 + 30 - 10 = 370, hence 10; the last is 10 + 5 - 30
// = -15, hence 345.
TEST(SolarLots, AscendantPlusMoonMinusSun) {
    EXPECT_DOUBLE_EQ(solar_lot_18(350, 10, 30), 10);
    EXPECT_DOUBLE_EQ(solar_lot_18(100, 50, 310), 0) << "a full turn becomes 0";
    EXPECT_DOUBLE_EQ(solar_lot_18(10, 30, 5), 345);
}

// Above the horizon means past the Descendant and short of the Ascendant in rising longitude, also
// across 0 degrees; both ends count as below. With Ascendant 200, Mars 40 and Saturn 10 the lot is
// 200 + 40 - 10 = 230 above and 200 + 10 - 40 = 170 below. Unlike solar_lot_18, a sum of exactly
// 360 is kept, while 360.5 becomes 0.5.
TEST(SolarLots, MarsAndSaturnSwapWhenTheSunIsAboveTheHorizon) {
    struct Case {
        double asc, desc, sun, mars, saturn, lot;
    } cases[] = {
        {200, 20, 100, 40, 10, 230},   // Sun between Descendant and Ascendant: + Mars - Saturn
        {100, 280, 50, 40, 10, 130},   // the same across 0 degrees Aries
        {100, 280, 200, 40, 10, 70},   // Sun below the horizon: + Saturn - Mars
        {100, 280, 200, 0, 260, 360},  // a full turn stays
        {10, 190, 200, 300, 100, 210},
        {200, 20, 20, 40, 10, 170},      // Sun on the Descendant: not yet above the horizon
        {200, 20, 20.5, 40, 10, 230},    // half a degree past it: above
        {200, 20, 200, 40, 10, 170},     // Sun on the Ascendant: no longer above
        {200, 20, 100, 10, 210, 0},      // a lot of exactly 0 stays 0
        {200, 20, 100, 170.5, 10, 0.5},  // past a full turn: one turn less
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(solar_lot_17(c.asc, c.desc, c.sun, c.mars, c.saturn), c.lot)
            << c.asc << " " << c.sun;
}

class StatsTableFixture : public TypedBirthFixture {
protected:
    void SetUp() override {
        // The names are padded to ten characters and the expected rows begin with that padded
        // text, so trimming one here would break the comparisons. Slots 0 to 16 are filled; 17 is
        // not.
        const char* names[] = {"Асцендент ", "Солнце    ", "Луна      ", "Меркурий  ", "Венера    ",
                               "Марс      ", "Юпитер    ", "Сатурн    ", "Уран      ", "Нептун    ",
                               "Плутон    ", "Хирон     ", "Сев.узел  ", "Южн.узел  ", "Сeлeнa    ",
                               "Лиллит    ", "Прозерпина"};
        for (int i = 0; i <= 16; ++i) s.planet_names[i] = names[i];
        // Every point first gets an even whole degree, such as 30 for Mercury. The Sun and the
        // Moon are then moved to the two ends of the circle, to test degree 0 and degree 359.
        for (int i = 1; i <= 16; ++i) s.solar_positions[i] = 10 * i + 0.5;
        s.solar_positions[1] = 0.5;
        s.solar_positions[2] = 359.9;
        s.solar_cusps[1] = 350;
        s.solar_cusps[7] = 170;
    }
};

TEST_F(StatsTableFixture, TableLayoutAndTheParityOfTheDegree) {
    ForecastState& f = s.forecast;
    // The statuses are seeded before the call because the table changes the cosmic one: an even
    // degree adds 1 and an odd one takes 1 away, so the Sun's 2 becomes 3.
    f.solar_cosmic_status[1] = 2;
    f.solar_karmic_status[3] = -1.5;
    f.solar_aphetic_status[3] = 7;
    s.goodness_status[3] = 12;
    f.solar_everyday_aspects_plus[1] = 2.5;
    f.solar_phenomenal_aspects_minus[1] = -1;

    solar_statistics_table(s);

    EXPECT_EQ(f.solar_cosmic_status[1], 3) << "0.5 degrees: degree 0 is even";
    EXPECT_EQ(f.solar_cosmic_status[2], -1) << "359.9 degrees: degree 359 is odd";
    EXPECT_EQ(f.solar_cosmic_status[3], 1) << "30.5 degrees: degree 30 is even";
    // Point 18 holds the lot of Ascendant plus Moon minus Sun: 709.4 less one turn is 349.4.
    EXPECT_DOUBLE_EQ(s.solar_positions[18], 350 + 359.9 - 0.5 - 360);

    const std::vector<std::string> l = lines("statist_solar.txt");
    // Status rows start at l[37] with point 0, so point k is at l[37 + k] and Mercury, point 3, at
    // l[40]; point 16 closes the table at l[53]. The assertion stops the test here because the
    // indexing below would run past a shorter vector.
    ASSERT_EQ(l.size(), 54u);
    EXPECT_EQ(l[0],
              "Солнце    "
              "  "
              " 0,5 ");
    EXPECT_EQ(l[16], "   " + num::display(s.solar_positions[17]) + " ") << "point 17 has no name";
    EXPECT_EQ(l[17], "         Бытовые аспекты Соляра                          Феноменальные");
    EXPECT_EQ(l[19],
              "Солнце    "
              " 2,5 "
              "   "
              ""
              "   "
              ""
              "   "
              "-1 ")
        << "an entry no stage set is empty";
    EXPECT_EQ(l[35], " Cтатусы планет: ");
    // All four columns read 0, so the parity step leaves point 0, the Ascendant, alone.
    EXPECT_EQ(l[37],
              "Асцендент "
              " 0 " +
                  std::string(24, ' ') + " 0 " + std::string(23, ' ') + " 0 " +
                  std::string(21, ' ') + " 0 ");
    // The columns are karmic, cosmic, aphetic and goodness status. The cosmic 1 was never seeded:
    // it comes from the parity of degree 30, so that step has to run before the rows are written.
    EXPECT_EQ(l[40],
              "Меркурий  "
              "-1,5 " +
                  std::string(24, ' ') + " 1 " + std::string(23, ' ') + " 7 " +
                  std::string(21, ' ') + " 12 ")
        << "the goodness column shows the goodness the analysis computed";
}

TEST_F(TypedBirthFixture, ForecastYearLineSaysWhenTheForecastStartsFromTheCurrentPeriod) {
    struct Case {
        double fractional_date, work_year, typed_year;
        const char* ending;
    } cases[] = {
        {2026.9, 2026, 2027, " год с текущего периода"},
        {2027.2, 2026, 2027, " год с текущего периода"},
        {2025.5, 2026, 2027, " год"},
    };
    s.form.Solaryear.text = "2027";
    // Only the fractional date differs between the cases, so it alone decides the ending. The last
    // line of the file is compared, whatever the earlier cases wrote.
    for (const Case& c : cases) {
        s.chart_state[kForecastFractionalYear] = c.fractional_date;
        s.work_year = c.work_year;
        s.forecast.typed_forecast_year = c.typed_year;
        forecast_year_line(s);
        const std::vector<std::string> l = lines("0.sol");
        EXPECT_EQ(l.back(), std::string("             Прогноз на 2027") + c.ending) << c.fractional_date;
    }
}

TEST(MonthNames, ThreeTablesAndNumbersOutsideThem) {
    EXPECT_EQ(month_name_nominative(1), "Январь");
    EXPECT_EQ(month_name_nominative(12), "Декабрь");
    EXPECT_EQ(month_name_genitive(5), "мая");
    EXPECT_EQ(month_name_lower(8), "август");
    // A number without a month comes back as its digits, just below the range and just above it.
    EXPECT_EQ(month_name_nominative(0), "0");
    EXPECT_EQ(month_name_genitive(13), "13");
}

TEST_F(TypedBirthFixture, DirectedRightAscensionsFollowTheEclipticQuadrant) {
    s.ecliptic_obliquity = 23.44;
    // The list includes 90, 180 and 270, where a plain arctangent of the tangent loses the
    // quadrant.
    const double longitudes[] = {0, 30, 89.5, 90, 150, 180, 200, 270, 300, 355};
    for (int k = 1; k <= 10; ++k) s.natal_positions[k] = longitudes[k - 1];
    s.chart_state[kBirthDay] = 1;
    s.chart_state[kBirthMonth] = 1;
    s.chart_state[kBirthYear] = 2000;
    s.work_day = 1;
    s.work_month = 1;
    s.work_year = 2030;  // an arc of 30 years: 30 degrees
    directed_right_ascensions(s);
    const double eps = 23.44 * M_PI / 180;
    for (int k = 1; k <= 10; ++k) {
        const double l = longitudes[k - 1] * M_PI / 180;
        // atan2 keeps the quadrant but returns negative angles for the lower half, hence the added
        // turn. Longitude 355 gives about -4.59, so 355.41; directed by 30 it passes the full turn
        // and ends near 25.41.
        double ra = std::atan2(std::sin(l) * std::cos(eps), std::cos(l)) * 180 / M_PI;
        if (ra < 0) ra += 360;
        EXPECT_NEAR(s.natal_right_ascensions[k], ra, 1e-9) << longitudes[k - 1];
        EXPECT_NEAR(s.natal_declinations[k], std::asin(std::sin(eps) * std::sin(l)) * 180 / M_PI, 1e-9);
        double directed = ra + 30;
        if (directed > 360) directed -= 360;
        EXPECT_NEAR(s.forecast.directions.directed_right_ascensions[k], directed, 1e-9) << longitudes[k - 1];
    }
    EXPECT_TRUE(s.forecast.directed_right_ascensions_ready);
}

}  // namespace
