// The forecast set-up: age, place, zone at the forecast date, search date, headers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "forecast/forecast_setup.h"
#include "place/box_origin.h"
#include "support/typed_birth.h"

namespace {

class SetupFixture : public TypedBirthFixture {
protected:
    void SetUp() override {
        Formmain& f = s.form;
        f.SSTab1.select("Годовой");
        s.forecast_mode = 1;
        s.chart_state[kForecastPass] = 1;
        s.chart_state[kBirthDay] = 12;
        s.chart_state[kBirthMonth] = 5;
        s.chart_state[kBirthYear] = 1970;
        s.work_month = 5;
        s.work_day = 12;
        s.person_name = "Анна";
        f.l_6.text = "14";
        f.l_7.text = "30";
        f.l_10.text = "55";
        f.l_11.text = "45";
        f.l_12.text = "37";
        f.l_13.text = "37";
        f.Solaryear.set_text("2010");
        f.solmon.text = "5";
        f.Text30.text = "3";
        s.mainwin.birth_latitude = 55.75;
        s.natal.birth_longitude = 37.6167;
        s.natal.today_fractional_year = 2026;  // keeps the clock out of these tests
    }
};

TEST_F(SetupFixture, AgeAndForecastDateOfTheYearForecast) {
    forecast_setup(s);
    EXPECT_NEAR(s.forecast.person_age_years, 2010 + 5.0 / 13 - 1970 - 5.0 / 13 - 12.0 / 365, 1e-9);
    EXPECT_NEAR(s.chart_state[kForecastFractionalYear].num(), 2010 + 5.0 / 13 + 12.0 / 365, 1e-9);
    EXPECT_NEAR(s.chart_state[kAgeAtForecast].num(), 40, 1e-9) << "the age at the forecast date counts its day";
    EXPECT_EQ(s.forecast_year, 2010);
    EXPECT_EQ(s.forecast_month, 5);
    EXPECT_EQ(s.solar_search_day, 12);
    EXPECT_EQ(s.forecast_day, 12);
}

TEST_F(SetupFixture, HeaderLinesOfTheYearForecast) {
    forecast_setup(s);
    EXPECT_EQ(file("0.sol"),
              "         ZEPHRALIN  'VORTANEL'\r\n" + std::string(59, ' ') +
                  "\r\nАнна   Год  1970  Месяц  5  Число  12  Час. 14  Минуты  30 \r\n");
    EXPECT_FALSE(folder.exists("0.doc")) << "the horoscope's first chapter is not the forecast's";
}

TEST_F(SetupFixture, SouthernLatitudeFromWholeMinutesOrFromAFraction) {
    s.form.Text26.text = "-33";
    for (double minutes : {-52.0, -52.0 / 60}) {
        s.chart_state[kForecastLatitudeMinutes] = minutes;
        forecast_setup(s);
        EXPECT_NEAR(s.mainwin.forecast_latitude.num(), -33.866667, 1e-5) << minutes;
    }
}

// A minutes value of one or more (either sign) counts in minutes, a smaller one as
// the fraction of a degree that a personal horoscope leaves.
TEST_F(SetupFixture, OneWholeMinuteIsAMinuteNotADegree) {
    struct Case {
        const char* degrees;
        double minutes, latitude;
    } cases[] = {{"40", 1, 40 + 1.0 / 60}, {"-40", -1, -40 - 1.0 / 60}, {"40", 0.5, 40.5}, {"-40", -0.5, -40.5}};
    for (const Case& c : cases) {
        s.form.Text26.text = c.degrees;
        s.chart_state[kForecastLatitudeMinutes] = c.minutes;
        forecast_setup(s);
        EXPECT_NEAR(s.mainwin.forecast_latitude.num(), c.latitude, 1e-12) << c.degrees << " " << c.minutes;
    }
}

// A place at 0 degrees north and some minutes stays north of the equator: only a
// negative degree value turns the minutes south.
TEST_F(SetupFixture, ZeroDegreesWithMinutesStaysNorth) {
    s.chart_state[kLastCityId] = 7200;
    s.form.Text26.text = "0";
    s.form.Text27.text = "30";
    s.chart_state[kForecastLatitudeMinutes] = 30;
    forecast_setup(s);
    EXPECT_EQ(s.chart_state[kForecastLatitudeMinutes].num(), 30);
    EXPECT_NEAR(s.mainwin.forecast_latitude.num(), 0.5, 1e-12);
    s.form.Text26.text = "-1";
    s.chart_state[kForecastLatitudeMinutes] = 1;
    forecast_setup(s);
    EXPECT_EQ(s.chart_state[kForecastLatitudeMinutes].num(), -1);
}

// West of Greenwich the longitude minutes turn west with the degrees, from one
// minute on; east they keep their sign.
TEST_F(SetupFixture, WestLongitudeTurnsItsMinutesWest) {
    s.form.Text29.text = "1";
    for (const char* degrees : {"-20", "20"}) {
        s.form.Text28.text = degrees;
        forecast_setup(s);
        EXPECT_EQ(s.chart_state[kForecastLongitudeMinutes].num(), degrees[0] == '-' ? -1 : 1) << degrees;
    }
}

TEST_F(SetupFixture, CityIdChoosesHowTheMinutesBoxesAreRead) {
    s.form.Text26.text = "40";
    s.form.Text27.text = "30";
    s.form.Text28.text = "20";
    s.form.Text29.text = "30";
    struct Case {
        Var city;
        double longitude;
        bool latitude_fraction_known;
    } cases[] = {{7112, 20.3, true}, {7113, 20.5, true}, {Var(), 20.5, false}, {0, 20.5, true}};
    for (const Case& c : cases) {
        s.chart_state[kLastCityId] = c.city;
        forecast_setup(s);
        EXPECT_NEAR(s.mainwin.forecast_longitude.num(), c.longitude, 1e-9) << c.city.str();
        EXPECT_EQ(s.forecast.forecast_latitude_fraction.is_number(), c.latitude_fraction_known) << c.city.str();
        s.forecast.forecast_latitude_fraction.clear();
    }
}

TEST_F(SetupFixture, NorthernLatitudeIsCappedAt65AndSouthernIsNot) {
    s.chart_state[kForecastLatitudeMinutes] = 0;
    s.form.Text26.text = "70";
    forecast_setup(s);
    EXPECT_EQ(s.mainwin.forecast_latitude.num(), 65);
    s.form.Text26.text = "-70";
    forecast_setup(s);
    EXPECT_EQ(s.mainwin.forecast_latitude.num(), -70);
}

TEST_F(SetupFixture, EmptyPlaceTakesTheBirthPlaceIntoItsOwnElements) {
    s.chart_state[kLastCityId] = 7200;  // a picked city, so the latitude minutes are read
    s.chart_state[kForecastLatitudeMinutes] = 0;
    forecast_setup(s);
    EXPECT_NEAR(s.mainwin.forecast_latitude.num(), 55.75, 1e-12);
    EXPECT_NEAR(s.mainwin.forecast_longitude.num(), 37.6167, 1e-12);
    EXPECT_EQ(s.chart_state[kForecastLatitudeDegrees].num(), 55);
    EXPECT_EQ(s.chart_state[kForecastLatitudeMinutes].num(), 45);
    EXPECT_EQ(s.chart_state[kForecastLongitudeDegrees].num(), 37);
    EXPECT_EQ(s.chart_state[kForecastLongitudeMinutes].num(), 37);
}

// The zone of the forecast's own date, the birthday in the forecast year: the
// birth date the working date still holds plays no part. The zone typed for the
// birth (Moscow, +3 in January 1985), which the personal horoscope copied into
// the year box, gives way to the clock Moscow kept on that date; a zone typed
// into the year box itself is taken as typed.
TEST_F(SetupFixture, ZoneOfTheYearForecastWithSummerTimeAtTheForecastDate) {
    for (auto [box, text] : {std::pair{&s.form.Text26, "55"}, {&s.form.Text27, "45"}, {&s.form.Text28, "37"}, {&s.form.Text29, "37"}})
        box->text = text;
    s.zone_offset_standard = 1;
    s.work_year = 1985;
    s.work_month = 7;
    record_typed_birth_zone(s.box_origins.year, TypedBirthZone{3}, s.form.Text30.text);
    struct Case {
        const char* year;
        int birth_month;
        double zone;
    } cases[] = {{"2000", 6, 4}, {"2010", 6, 4}, {"2026", 6, 3}, {"2000", 12, 3}, {"1975", 7, 3}, {"2011", 12, 4}};
    for (const Case& c : cases) {
        s.form.Solaryear.set_text(c.year);
        s.chart_state[kBirthMonth] = c.birth_month;
        forecast_setup(s);
        EXPECT_EQ(s.year_forecast_zone_offset, c.zone) << c.year << "-" << c.birth_month;
        EXPECT_EQ(s.form.Text30.text, num::display(c.zone));
    }
    s.form.Text30.text = "2";
    forecast_setup(s);
    EXPECT_EQ(s.year_forecast_zone_offset, 2);
    EXPECT_EQ(s.form.Text30.text, "2");
}

// An untimed chart stays untimed while the hour box gives no birth time: the
// noon the horoscope wrote there, or the box emptied; an hour typed over that
// noon, a 12 too, is a birth time. The header shows the noon of the chart
// where the box gives none.
TEST_F(SetupFixture, UnknownTimeFlagSurvivesWhileTheHourBoxGivesNoTime) {
    const struct {
        const char* hour;
        bool typed;
        double flag;
        const char* header_hour;
    } cases[] = {
        {"12", false, kBirthTimeUnknown, "12"},
        {"", true, kBirthTimeUnknown, "12"},
        {"12", true, kBirthTimeKnown, "12"},
        {"13", true, kBirthTimeKnown, "13"},
    };
    Formmain& f = s.form;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed ? "typed " : "the noon written ") + c.hour);
        f.l_6.text = "12";
        f.l_7.text = "0";
        s.box_origins.hour.written(BoxOrigin::Source::UntimedNoon, f.l_6.text);
        s.box_origins.minute.written(BoxOrigin::Source::UntimedNoon, f.l_7.text);
        if (c.typed) f.l_6.type(c.hour);
        s.birth_time_unknown = kBirthTimeUnknown;
        forecast_setup(s);
        EXPECT_EQ(s.birth_time_unknown, c.flag);
        EXPECT_NE(lines("0.sol").back().find(std::string("Час. ") + c.header_hour + " "), std::string::npos)
            << lines("0.sol").back();
    }
}

TEST_F(SetupFixture, ForecastByDaysReadsItsOwnTab) {
    Formmain& f = s.form;
    f.SSTab1.select("Прогноз по дням");
    s.forecast_mode = 0;
    s.chart_state[kForecastPass] = 0;
    f.TEXT68.text = "2026";
    f.Text62.text = "3";
    f.Text66.text = "";
    f.Text80.text = "-33";
    f.Text79.text = "30";
    f.Text78.text = "18";
    f.Text77.text = "15";
    forecast_setup(s);
    EXPECT_EQ(s.work_day, 1);
    EXPECT_EQ(s.forecast_day, 1);
    EXPECT_EQ(s.work_month, 3);
    EXPECT_EQ(s.work_year, 2026);
    EXPECT_EQ(s.forecast_month, 5) << "the solar return is sought in the birth month";
    EXPECT_EQ(s.chart_state[kComputedMonth].num(), 3);
    EXPECT_EQ(s.chart_state[kComputedYear].num(), 2026);
    EXPECT_NEAR(s.mainwin.forecast_latitude.num(), -33.5, 1e-12);
    EXPECT_NEAR(s.mainwin.forecast_longitude.num(), 18.25, 1e-12);
    EXPECT_EQ(s.chart_state[kForecastLongitudeMinutes].num(), 15) << "no west longitude on the year tab";
    EXPECT_NEAR(s.forecast.person_age_years, 2026 + 3.0 / 13 - (1970 + 5.0 / 13 + 12.0 / 365), 1e-9);
    EXPECT_EQ(file("0.sol").find("Год"), std::string::npos) << "no person line in the forecast by days";
}

TEST_F(SetupFixture, EmptyDayTabPlaceShowsTheBirthPlace) {
    Formmain& f = s.form;
    f.SSTab1.select("Прогноз по дням");
    s.forecast_mode = 0;
    s.chart_state[kForecastPass] = 0;
    f.TEXT68.text = "2026";
    f.Text62.text = "3";
    f.Text66.text = "4";
    forecast_setup(s);
    EXPECT_EQ(f.Text80.text, "55");
    EXPECT_EQ(f.Text79.text, "45");
    EXPECT_EQ(f.Text78.text, "37");
    EXPECT_EQ(f.Text77.text, "37");
    EXPECT_NEAR(s.mainwin.forecast_latitude.num(), 55.75, 1e-12);
    EXPECT_NEAR(s.mainwin.forecast_longitude.num(), 37 + 37.0 / 60, 1e-12);
    EXPECT_EQ(f.Text69.text, "3") << "the day tab takes the year forecast's zone";
}

// The year forecast's lines under the birth data say what is true of each of its
// charts: the birth chart's equal houses above 62 degrees north (the system set
// aside named), and the solar chart's Placidus houses at 65 degrees for a
// forecast place nearer a pole, whatever system is chosen; nothing without a
// birth time, where neither chart has houses.
TEST_F(TypedBirthFixture, PolarLinesOfTheYearForecastSpeakOfEachChart) {
    const std::string radix =
        "В радиксе выше 62° северной широты вместо системы «Плацидус» рассчитаны равные дома "
        "от Середины неба.";
    const std::string solar_north = "Дома Соляра рассчитаны по системе «Плацидус» для 65° северной широты.";
    const struct {
        const char* what;
        BirthData birth;
        const char* option;                           // the house system chosen
        const char *forecast_lat, *forecast_lat_min;  // a forecast place typed on "Годовой", or the birth place
        std::vector<std::string> lines;
    } cases[] = {
        {"Лонгйир", {"Ола", "1990", "6", "15", "12", "0", "1", "78", "13", "15", "38"}, "Option1", nullptr, nullptr, {radix, solar_north}},
        {"Лонгйир, Кох",
         {"Ола", "1990", "6", "15", "12", "0", "1", "78", "13", "15", "38"},
         "Option2",
         nullptr,
         nullptr,
         {"В радиксе выше 62° северной широты вместо системы «Кох» рассчитаны равные дома от Середины неба.",
          solar_north}},
        {"Тронхейм, 63°", {"Ола", "1990", "6", "15", "12", "0", "1", "63", "26", "10", "24"}, "Option1", nullptr, nullptr, {radix}},
        {"Москва, forecast at 70° south", kMoscowKnown, "Option1", "-70", "0", {"Дома Соляра рассчитаны по системе «Плацидус» для 65° южной широты."}},
        {"Москва, forecast at 64° north", kMoscowKnown, "Option1", "64", "0", {}},
        {"Лонгйир, no birth time", {"Ола", "1990", "6", "15", "", "", "1", "78", "13", "15", "38"}, "Option1", nullptr, nullptr, {}},
    };
    for (const auto& c : cases) {
        s.form.select_option(*static_cast<OptionButton*>(s.form.find(c.option)));
        personal_horoscope(c.birth);
        ASSERT_TRUE(platform.messages.empty()) << c.what << ": " << platform.messages.front();
        if (c.forecast_lat) {
            s.form.Text26.set_text(c.forecast_lat);
            s.form.Text27.set_text(c.forecast_lat_min);
        }
        year("2027");
        ASSERT_TRUE(platform.messages.empty()) << c.what << ": " << platform.messages.front();
        const std::vector<std::string> sol = lines("0.sol");
        const auto person = std::find_if(sol.begin(), sol.end(),
                                         [](const std::string& l) { return l.find("  Год ") != std::string::npos; });
        ASSERT_NE(person, sol.end()) << c.what;
        const std::vector<std::string> after(person + 1, person + 1 + std::min<std::ptrdiff_t>(c.lines.size(), sol.end() - person - 1));
        EXPECT_EQ(after, c.lines) << c.what;
        EXPECT_EQ(std::count_if(sol.begin(), sol.end(),
                                [](const std::string& l) { return l.find("° ") != std::string::npos &&
                                                                  l.find(" широты") != std::string::npos; }),
                  static_cast<std::ptrdiff_t>(c.lines.size()))
            << c.what;
    }
}

TEST_F(TypedBirthFixture, TodayComesFromTheClockWhenNothingSetIt) {
    platform.clock = DateTime{2026, 12, 12, 9, 0, 0};
    forecast_today(s);
    EXPECT_EQ(s.natal.today_day, 12);
    EXPECT_NEAR(s.natal.today_fractional_year, 2026 + 12.0 / 13 + 12.0 / 365, 1e-9);
    s.natal.today_fractional_year = 2000.5;
    forecast_today(s);
    EXPECT_EQ(s.natal.today_fractional_year, 2000.5) << "a date set earlier in the run stays";
}

}  // namespace

// A zone the forecast set-up wrote into the zone boxes is one the next forecast
// accepts: a birth at +14, the widest zone there is, and the next forecasts run.
TEST_F(TypedBirthFixture, ZoneWrittenWithSummerTimeIsAcceptedByTheNextForecast) {
    BirthData kiribati = kMoscowKnown;
    kiribati.zone = "14";
    kiribati.year = "2000";
    kiribati.month = "6";
    kiribati.latitude_degrees = "1";
    kiribati.longitude_degrees = "-157";
    personal_horoscope(kiribati);
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    year("2010");
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    ASSERT_EQ(s.form.Text30.text, "14");
    year("2011");
    EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
    days("2010", "7", "1", "1");
    EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
    year("2012");
    EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
}
