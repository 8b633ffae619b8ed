// The solar return: interpolation across 0 degrees Aries, the date check, the
// search on a real chart and the solar chart it leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "astro/bodies.h"
#include "astro/calendar.h"
#include "chart/points.h"
#include "common/numbers.h"
#include "core/chart_calls.h"
#include "runs/forecast_driver.h"
#include "forecast/solar_return/solar_return.h"
#include "support/typed_birth.h"

namespace {

TEST(SolarReturnInterpolation, HourOfTheReturnOnTheSearchDay) {
    struct Case {
        double target, start, end, hour;
    } cases[] = {
        {100.7, 100.2, 101.2, 12},    // within the day
        {101.5, 100.2, 101.2, 31.2},  // the next day, 7.2 h
        {100.2, 100.2, 101.2, 0},
        {0.2, 359.5, 0.5, 16.8},  // the Sun enters Aries during the day
        {359.9, 0.2, 1.2, -7.2},  // the Sun entered Aries before the day began
        {359.9, 359.5, 0.5, 9.6},
        {0.5, 359.5, 0.5, 24},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(solar_return_interpolated_hour(c.target, c.start, c.end), c.hour, 1e-9)
            << c.target << " " << c.start << ".." << c.end;
}

TEST(SolarReturnInterpolation, SunPastTheTargetAcrossAries) {
    EXPECT_TRUE(sun_past_target(100.5, 100.2));
    EXPECT_FALSE(sun_past_target(100.1, 100.2));
    EXPECT_TRUE(sun_past_target(0.5, 359.9));
    EXPECT_FALSE(sun_past_target(359.5, 0.2));
}

class SolarReturnFixture : public TypedBirthFixture {
protected:
    // The Sun's longitude at the moment the search found.
    double sun_at_return() {
        const double jd = julian_day_from_date(
            s, static_cast<int>(s.chart_state[kTargetYear].num()), static_cast<int>(s.chart_state[kTargetMonth].num()),
            static_cast<int>(s.chart_state[kTargetDay].num()), s.forecast.solar_return_hour);
        compute_chart_bodies(s, jd);
        const double sun = s.natal_positions[1];
        restore_natal_positions(s);
        return sun;
    }
};

TEST_F(SolarReturnFixture, ReturnMomentBringsTheSunBackToItsNatalLongitude) {
    personal_horoscope(kMoscowKnown);
    const double natal_sun = s.natal_positions[1];
    year("2026");
    ASSERT_TRUE(platform.messages.empty()) << platform.messages[0];
    EXPECT_EQ(s.chart_state[kTargetYear].num(), 2026);
    EXPECT_EQ(s.chart_state[kTargetMonth].num(), 5);
    EXPECT_NEAR(s.chart_state[kTargetDay].num(), 15, 1);
    EXPECT_NEAR(sun_at_return(), natal_sun, 0.002);
    EXPECT_EQ(s.chart_state[kForecastWholeHour].num(), std::floor(s.forecast.solar_return_hour));
    EXPECT_EQ(s.form.T22.text, std::to_string(static_cast<int>(s.forecast.solar_return_hour)));
    EXPECT_EQ(s.natal_positions[1], s.chart_state[saved_position_slot(kSun)].num())
        << "the natal chart is back in place";
    EXPECT_EQ(s.solar_positions[1], s.chart_state[saved_position_slot(kSun)].num());
    EXPECT_EQ(s.solar_positions[0], s.solar_cusps[1]);
    EXPECT_EQ(s.solar_cusps[13], s.solar_cusps[1]);
}

TEST_F(SolarReturnFixture, BirthSunNearTheStartOfAriesFindsTheRightDay) {
    // The Sun at 359.9 degrees: the next return falls on the day the Sun crosses
    // 0 degrees Aries or the day before, never days later.
    personal_horoscope({"Вера", "2000", "3", "20", "9", "0", "3", "55", "45", "37", "37"});
    const double natal_sun = s.natal_positions[1];
    ASSERT_GT(natal_sun, 359);
    year("2026");
    ASSERT_TRUE(platform.messages.empty()) << platform.messages[0];
    EXPECT_EQ(s.chart_state[kTargetMonth].num(), 3);
    EXPECT_GE(s.chart_state[kTargetDay].num(), 19);
    EXPECT_LE(s.chart_state[kTargetDay].num(), 21);
    EXPECT_GE(s.forecast.solar_return_hour, 0);
    EXPECT_LE(s.forecast.solar_return_hour, 24);
    EXPECT_NEAR(sun_at_return(), natal_sun, 0.002);
}

TEST_F(SolarReturnFixture, AReturnJustAfterMidnightIsTheNextDaysFirstHour) {
    // The Sun reaches its place half an hour after the midnight that ends the search
    // day: the return is on the next day at 0 h, not at 24 h of the search day.
    personal_horoscope(kMoscowKnown);
    year("2026");
    compute_chart_bodies(s, julian_day_from_date(s, 2026, 5, 15, Var(0.5)));
    const double target = s.natal_positions[1];
    restore_natal_positions(s);
    s.forecast_year = 2026;
    s.forecast_month = 5;
    s.solar_search_day = 14;
    s.forecast_hours = 12;  // the probe: before the return, so no step back
    s.natal_positions[1] = target;
    solar_return_and_chart(s);
    EXPECT_EQ(s.chart_state[kTargetDay].num(), 15);
    EXPECT_NEAR(s.forecast.solar_return_hour, 0.5, 0.01);
    EXPECT_EQ(s.form.T22.text, "0");
}

// The return's date, in 14.sol and in the boxes of "Годовой", is the day on
// which the Sun comes back to its natal longitude: for a birth on 29 February
// in a common year and in a leap year, and where the return falls in the month
// or the year before or after the birthday's. The forecast period starts there.
TEST_F(SolarReturnFixture, TheReturnsDateIsTheDayItFallsOn) {
    struct Case {
        const char *birth_year, *month, *day, *hour, *zone, *forecast_year;
        int return_day, return_month, return_year;
    } cases[] = {
        // 29 February: a common year's return before and after midnight
        // universal time, a leap year's on the day and on the day before.
        {"1988", "2", "29", "10", "3", "2026", 28, 2, 2026},
        {"1988", "2", "29", "23", "3", "2026", 1, 3, 2026},
        {"1988", "2", "29", "10", "3", "2028", 29, 2, 2028},
        {"1988", "2", "29", "0", "3", "2024", 28, 2, 2024},
        // The month or the year before the birthday's.
        {"1988", "3", "1", "0", "3", "2025", 28, 2, 2025},
        {"1988", "3", "1", "0", "3", "2024", 29, 2, 2024},
        {"1988", "2", "1", "10", "3", "2023", 31, 1, 2023},
        {"1988", "1", "1", "0", "3", "2025", 30, 12, 2024},
        // The month or the year after.
        {"2019", "1", "31", "23", "0", "2020", 1, 2, 2020},
        {"2021", "4", "30", "23", "0", "2022", 1, 5, 2022},
        {"2020", "12", "31", "23", "0", "2021", 1, 1, 2022},
    };
    for (const Case& c : cases) {
        const std::string what =
            std::string(c.day) + "." + c.month + "." + c.birth_year + " " + c.hour + ":30, " + c.forecast_year;
        personal_horoscope({"Иван", c.birth_year, c.month, c.day, c.hour, "30", c.zone, "55", "45", "37", "37"});
        const double natal_sun = s.natal_positions[1];
        year(c.forecast_year);
        ASSERT_TRUE(platform.messages.empty()) << what << ": " << platform.messages[0];
        const std::string day = std::to_string(c.return_day), month = std::to_string(c.return_month),
                          year_text = std::to_string(c.return_year);
        EXPECT_EQ(s.form.Text23.text + "." + s.form.Text24.text + "." + s.form.Text25.text,
                  day + "." + month + "." + year_text)
            << what;
        const std::string info = file("14.sol");
        const std::size_t at = info.find(" Время по Гринвичу ");
        ASSERT_NE(at, std::string::npos) << what;
        const std::string line = info.substr(at, info.find('\r', at) - at);
        EXPECT_NE(line.find("мин. " + day + "  " + month + "  " + year_text + " "), std::string::npos)
            << what << ": " << line;
        // The Sun at the moment printed is the natal Sun.
        const double hour = std::stod(s.form.T22.text) + std::stod(s.form.solmin.text) / 60;
        const double jd = julian_day_from_date(s, c.return_year, c.return_month, c.return_day, hour);
        compute_chart_bodies(s, jd);
        EXPECT_NEAR(std::remainder(s.natal_positions[1] - natal_sun, 360), 0, 0.003) << what;
        restore_natal_positions(s);
        EXPECT_NEAR(s.forecast.forecast_start_julian_day, jd, 2) << what;
    }
}

// The forecast by days searches the return of the year of life of its dates
// from the birthday, whatever day of the month its run starts on: a first day
// (the 31st) that the birthday's month lacks changes nothing.
TEST_F(SolarReturnFixture, TheDaysReturnDoesNotDependOnTheRunsFirstDay) {
    const BirthData birth{"Иван", "1988", "4", "1", "23", "30", "3", "55", "45", "37", "37"};
    personal_horoscope(birth);
    days("2026", "12", "1", "1");
    const std::string from_the_first = file("cus.txt");
    personal_horoscope(birth);
    days("2026", "12", "31", "1");
    EXPECT_EQ(file("cus.txt"), from_the_first);
}

TEST_F(SolarReturnFixture, TheSouthNodeOppositeANorthNodeJustPastLibraStaysBelow360) {
    // Late in September 2015 the mean north node stood half a degree into Libra.
    personal_horoscope(kMoscowKnown);
    year("2026");
    compute_chart_bodies(s, julian_day_from_date(s, 2015, 9, 26, Var(12)));
    const double target = s.natal_positions[1];
    ASSERT_GT(s.natal_positions[kNorthNode], 180);
    ASSERT_LT(s.natal_positions[kNorthNode], 181);
    restore_natal_positions(s);
    s.forecast_year = 2015;
    s.forecast_month = 9;
    s.solar_search_day = 26;
    s.forecast_hours = 0;
    s.natal_positions[1] = target;
    solar_return_and_chart(s);
    ASSERT_GT(s.solar_positions[kNorthNode], 180);
    EXPECT_NEAR(s.solar_positions[kSouthNode], s.solar_positions[kNorthNode] - 180, 1e-9);
}

TEST_F(SolarReturnFixture, CusFileAndSolarFileHoldTheSolarChart) {
    personal_horoscope(kMoscowKnown);
    year("2026");
    const std::string cus = file("cus.txt");
    const std::string solar = file("solar.txt");
    EXPECT_EQ(std::count(cus.begin(), cus.end(), '\n'), 13);
    EXPECT_EQ(std::count(solar.begin(), solar.end(), '\n'), 16);
    EXPECT_EQ(cus.substr(0, cus.find('\r')), num::data_form(s.solar_cusps[1]));
    EXPECT_EQ(solar.substr(0, solar.find('\r')), num::data_form(s.solar_positions[1]));
    for (int n = 1; n <= 12; ++n) {
        const int sign = static_cast<int>(s.solar_cusps[n] / 30) + 1;
        EXPECT_EQ(s.forecast.solar_cusp_ruler[n], s.natal.modern_sign_ruler[sign]) << n;
    }
}

TEST_F(SolarReturnFixture, UnknownBirthTimeMakesNoSearchButStillASolarChart) {
    personal_horoscope(kMoscowUnknown);
    year("2026");
    EXPECT_FALSE(folder.exists("cus.txt"));
    EXPECT_NE(file("solar.txt"), "");
    EXPECT_EQ(s.form.T22.text, "");
}

TEST_F(SolarReturnFixture, ChironOfTheSolarChartFromTheMonthlyTableOnlyWhereItHasOne) {
    personal_horoscope(kMoscowKnown);
    year("2010");
    EXPECT_EQ(s.solar_positions[11], 330.12) << "May 2010 from the table";
    year("2005");
    const double computed_2005 = s.solar_positions[11];
    EXPECT_NE(computed_2005, 0);
    EXPECT_NEAR(computed_2005, 300, 15) << "Chiron was in Capricorn-Aquarius in 2005";
    year("2026");
    EXPECT_NEAR(s.solar_positions[11], 29, 3) << "after the table's last year: the computed Chiron, not a stale one";
}

// The forecast by days reads a date under the return of the birthday that opened
// its year of life.
TEST_F(SolarReturnFixture, ADateIsReadUnderTheReturnOfItsYearOfLife) {
    struct Case {
        double birthday_month, birthday_day;
        double year, month, day;
        double return_year;
    } cases[] = {
        {6, 18, 2027, 3, 1, 2026},
        {6, 18, 2027, 6, 17, 2026},
        {6, 18, 2027, 6, 18, 2027},
        {6, 18, 2027, 7, 1, 2027},
        {6, 18, 2027, 12, 31, 2027},
        {6, 18, 2028, 1, 1, 2027},
        {1, 1, 2027, 1, 1, 2027},
        {12, 31, 2027, 12, 30, 2026},
        // Born on 29 February: in a common year the year of life turns with March.
        {2, 29, 2027, 2, 28, 2026},
        {2, 29, 2027, 3, 1, 2027},
        {2, 29, 2028, 2, 29, 2028},
    };
    for (const Case& c : cases) {
        s.forecast.birthday_month = c.birthday_month;
        s.forecast.birthday_day = c.birthday_day;
        EXPECT_EQ(solar_return_year_on(s, c.year, c.month, c.day), c.return_year)
            << c.day << "." << c.month << "." << c.year << " with the birthday " << c.birthday_day << "."
            << c.birthday_month;
    }
}

TEST_F(SolarReturnFixture, ImpossibleForecastDateIsRefusedWithItsMessage) {
    struct Case {
        double month, day;
        const char* message;
    } cases[] = {{13, 15, "Illegal month"}, {5, 32, "Illegal Day"}, {13, 32, "Illegal month"}};
    for (const Case& c : cases) {
        platform.messages.clear();
        s.forecast_month = c.month;
        s.forecast_day = c.day;
        EXPECT_FALSE(forecast_date_check(s));
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0], c.message);
    }
    s.forecast_month = 12;
    s.forecast_day = 31;
    EXPECT_TRUE(forecast_date_check(s));
}

TEST_F(SolarReturnFixture, RefusedMonthOrDayBoxStopsTheForecastByDaysBeforeItStarts) {
    personal_horoscope(kMoscowKnown);
    struct Case {
        const char *month, *day, *message;
    } cases[] = {{"13", "32", "Illegal month"}, {"12", "32", "Illegal Day"}};
    for (const Case& c : cases) {
        platform.messages.clear();
        platform.shown_files.clear();
        s.form.SSTab1.select("Прогноз по дням");
        s.form.TEXT68.set_text("2026");
        s.form.Text62.set_text(c.month);
        s.form.Text66.set_text(c.day);
        Command77_Click(s);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0], c.message);
        EXPECT_TRUE(platform.shown_files.empty());
        EXPECT_TRUE(platform.prompts.empty()) << "refused before the day count is asked";
        EXPECT_FALSE(folder.exists("0prognoz.doc"));
        EXPECT_FALSE(folder.exists("solar.txt"));
    }
}

}  // namespace
