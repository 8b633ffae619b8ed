// The zone of a picked city as a user meets it: the city chosen in the picker
// with the date typed, the zone boxes, and the zone the chart and the forecasts
// are computed in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "common/text.h"
#include "common/failure_log.h"
#include "core/session.h"
#include "core/typed_place_clock.h"
#include "form/city_picker.h"
#include "place/zone_words.h"
#include "form/zone_boxes.h"
#include "mainwin/people_db.h"
#include "core/typed_birth.h"
#include "runs/wiring.h"
#include "store/sqlite_db.h"
#include "support/life_events.h"
#include "support/city_database.h"
#include "support/fixed_tz_database.h"
#include "support/program_folder.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"
#include "support/zone_areas_file.h"

namespace {

namespace fs = std::filesystem;

// The main window with every handler bound, over the shipped city table, or
// the test's own put into the working folder (cities()).
class PickedZones : public ::testing::Test {
protected:
    TempFolder folder;
    ScriptedPlatform platform;
    std::unique_ptr<Session> session;
    std::shared_ptr<DatabaseHandlers> h;

    // The working folder's city table, which the session reads over the shipped one.
    fs::path cities() const { return folder.path() / "NewDB.sqlite"; }
    // A session anew, its program's data folder `shipped` where one is given.
    void open(const fs::path& shipped = {}) {
        h.reset();
        platform.messages.clear();
        platform.notices.clear();
        session = std::make_unique<Session>(platform, folder.path());
        if (!shipped.empty()) session->shipped_dir = shipped;
        h = connect_main_window(*session);
        platform.clock = DateTime{2026, 12, 12, 10, 0, 0};
    }
    void SetUp() override { open(); }
    void TearDown() override {
        h.reset();
        session.reset();
    }
    Session& s() { return *session; }
    Formmain& f() { return session->form; }

    void type_birth(const char* year, const char* month, const char* day, const char* hour = "12") {
        f().l_1.set_text("Иван");
        f().l_3.set_text(year);
        f().l_4.set_text(month);
        f().l_5.set_text(day);
        f().l_6.set_text(hour);
        f().l_7.set_text("0");
    }
    // A zone and the place of Moscow typed by hand.
    void type_moscow(const char* zone) {
        f().l_8.set_text(zone);
        f().l_10.set_text("55");
        f().l_11.set_text("45");
        f().l_12.set_text("37");
        f().l_13.set_text("37");
    }
    // Chooses the country and the city in the picker, as the user clicks them.
    void pick(const char* tab, const char* country, const char* city) {
        f().SSTab1.select(tab);
        f().Command4.click();
        CityPickerForm& form = h->picker.form;
        auto index_of = [](const ListBox& l, const char* text) {
            for (std::size_t i = 0; i < l.items.size(); ++i)
                if (l.items[i] == text) return static_cast<int>(i);
            return -1;
        };
        form.strani.list_index = index_of(form.strani, country);
        ASSERT_GE(form.strani.list_index, 0) << country;
        strani_Click(s(), h->picker);
        form.goroda.list_index = index_of(form.goroda, city);
        ASSERT_GE(form.goroda.list_index, 0) << city;
        goroda_Click(s(), h->picker);
    }
    // "Рассчитать" on "Личный"; the zone the chart was computed in, from its
    // universal time (the birth at the local hour given). No message is shown.
    double chart_zone(double local_hour) {
        const double zone = chart_zone_told(local_hour);
        EXPECT_TRUE(platform.notices.empty()) << platform.notices.front();
        return zone;
    }
    // The same where a notice about the clock may be shown (platform.notices).
    double chart_zone_told(double local_hour) {
        f().SSTab1.select("Личный");
        f().Command30.click();
        EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
        EXPECT_TRUE(s().natal.chart_complete);
        const double zone = std::fmod(local_hour - s().chart_ut_hours + 48, 24);
        return zone > 14 ? zone - 24 : zone;
    }
    // A place typed by hand, with its zone.
    void type_place(const char* zone, const char* minutes, const char* lat, const char* lat_min, const char* lon,
                    const char* lon_min) {
        f().l_8.set_text(zone);
        f().Text6.set_text(minutes);
        f().l_10.set_text(lat);
        f().l_11.set_text(lat_min);
        f().l_12.set_text(lon);
        f().l_13.set_text(lon_min);
    }
    // A forecast by days of one day.
    void days_forecast(const char* year, const char* month, const char* day) {
        f().SSTab1.select("Прогноз по дням");
        f().TEXT68.set_text(year);
        f().Text62.set_text(month);
        f().Text66.set_text(day);
        platform.input_answers.push_back("1");
        f().Command77.click();
        EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
    }
    void year_forecast(const char* year) {
        f().SSTab1.select("Годовой");
        f().Solaryear.set_text(year);
        f().Compute.click();
        EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
    }
};

// Hours and minutes of the natal zone boxes: the minutes carry the sign only
// when the hours are 0, as the natal run reads the two boxes.
TEST(ZoneBoxTexts, HoursAndMinutes) {
    const struct {
        double offset;
        const char* hours;
        const char* minutes;
    } cases[] = {
        {5.5, "5", "30"},
        {5.75, "5", "45"},
        {-3.5, "-3", "30"},
        {-25.0 / 60, "0", "-25"},
        {0, "0", "0"},
        {-5, "-5", "0"},
        {12.75, "12", "45"},
    };
    for (const auto& c : cases) {
        const ZoneBoxTexts t = zone_box_texts(c.offset);
        EXPECT_EQ(t.hours, c.hours) << c.offset;
        EXPECT_EQ(t.minutes, c.minutes) << c.offset;
    }
    // No clock has it: as it is, for the entry checks to refuse.
    EXPECT_EQ(zone_box_texts(1e300).hours, num::display(1e300));
}

struct PickCase {
    const char* country;
    const char* city;
    const char* year;
    const char* month;
    const char* day;
    const char* hours;    // l_8
    const char* minutes;  // Text6
    double zone;
};

TEST_F(PickedZones, CitiesGetTheClockOfTheirDateAndTheChartIsComputedInIt) {
    const PickCase cases[] = {
        // Outside the former USSR: the time-zone database, summer time of either
        // hemisphere in its own months.
        {"Аргентина", "Буэнос-Айрес", "1990", "7", "20", "-3", "0", -3},
        {"Аргентина", "Буэнос-Айрес", "1990", "1", "20", "-2", "0", -2},
        {"Австралия", "Сидней", "1990", "1", "15", "11", "0", 11},
        {"Австралия", "Сидней", "1990", "7", "15", "10", "0", 10},
        {"Индия", "Дели", "1985", "5", "15", "5", "30", 5.5},
        {"США", "Нью-Йорк", "1976", "7", "4", "-4", "0", -4},
        {"Япония", "Токио", "1990", "7", "1", "9", "0", 9},
        {"Германия", "Берлин", "1975", "7", "1", "1", "0", 1},
        {"Австралия", "Сидней", "1991", "11", "15", "11", "0", 11},  // not the Soviet winter of 1991
        {"Канада", "Сент-Джонс", "1990", "1", "15", "-3", "30", -3.5},
        {"Непал", "Катманду", "1990", "1", "15", "5", "45", 5.75},
        // The former USSR: the database at every date, the dates its own rules
        // once had wrong among them (summer 1991, Central Asia, the Caucasus and
        // the Baltic states in the 1990s and 2000s).
        {"Россия", "Москва", "2013", "7", "15", "4", "0", 4},
        {"Россия", "Москва", "1985", "7", "1", "4", "0", 4},
        {"Россия", "Москва", "2016", "7", "1", "3", "0", 3},
        {"Россия", "Москва", "1985", "3", "31", "4", "0", 4},
        {"Россия", "Москва", "1991", "11", "15", "2", "0", 2},
        {"Россия", "Москва", "1991", "7", "1", "3", "0", 3},
        {"Россия", "Ташкент", "2000", "7", "1", "5", "0", 5},
        {"Россия", "Алматы", "2008", "7", "1", "6", "0", 6},
        {"Россия", "Тбилиси", "2005", "7", "1", "4", "0", 4},
        {"Россия", "Рига", "2000", "7", "1", "2", "0", 2},
        {"Россия", "Саратов", "2018", "1", "15", "4", "0", 4},
        // After 2037 by the zone's own rule: no summer time where it was abolished,
        // Ramadan time in Morocco.
        {"Россия", "Москва", "2040", "7", "1", "3", "0", 3},
        {"Иран", "Тегеран", "2048", "7", "1", "3", "30", 3.5},
        {"Марокко", "Касабланка", "2045", "7", "25", "0", "0", 0},
        {"США", "Нью-Йорк", "2045", "7", "4", "-4", "0", -4},
    };
    for (const PickCase& c : cases) {
        open();
        const std::string where = std::string(c.city) + " " + c.day + "." + c.month + "." + c.year;
        type_birth(c.year, c.month, c.day, c.month == std::string("3") ? "5" : "12");
        pick("Личный", c.country, c.city);
        EXPECT_EQ(f().l_8.text, c.hours) << where;
        EXPECT_EQ(f().Text6.text, c.minutes) << where;
        EXPECT_DOUBLE_EQ(chart_zone(c.month == std::string("3") ? 5 : 12), c.zone) << where;
        EXPECT_DOUBLE_EQ(s().house_work[31], c.zone) << where << ": the viewer's zone";
        EXPECT_EQ(f().l_8.text, c.hours) << where << ": after the chart";
    }
}

// A city picked before the date was typed: the boxes follow the date, minutes
// included, and a pick of a whole-hour city after a half-hour one clears them.
TEST_F(PickedZones, BoxesFollowTheDateTypedAfterThePick) {
    pick("Личный", "Аргентина", "Буэнос-Айрес");
    type_birth("1990", "1", "20");
    EXPECT_EQ(f().l_8.text, "-2");
    f().l_4.set_text("7");
    EXPECT_EQ(f().l_8.text, "-3");

    pick("Личный", "Индия", "Дели");
    EXPECT_EQ(f().l_8.text + " " + f().Text6.text, "5 30");
    // India kept +5:30, but in 1942-1945 it had war time, +6:30.
    f().l_3.set_text("1943");
    EXPECT_EQ(f().l_8.text + " " + f().Text6.text, "6 30");
    pick("Личный", "Россия", "Москва");
    EXPECT_EQ(f().l_8.text + " " + f().Text6.text, "3 0");
}

// A pick fills the place of the tab it is made on: the partner's on
// "Совместимость", the forecast place on "Прогноз по дням", the life event's on
// "Ректификация", each with the city's zone at that place's own date. The birth
// stays as it was: its boxes, and so the chart and the events' birth check; so
// does the year forecast's place.
TEST_F(PickedZones, APickOnAnotherTabFillsItsOwnPlaceAndLeavesTheBirth) {
    type_birth("1985", "5", "15", "12");
    pick("Личный", "Индия", "Дели");
    ASSERT_DOUBLE_EQ(chart_zone(12), 5.5);
    const TypedBirth birth = typed_birth(s());
    auto birth_boxes = [&] {
        std::string texts;
        for (const TextBox* b : {&f().l_2, &f().l_8, &f().Text6, &f().l_10, &f().l_11, &f().l_12, &f().l_13})
            texts += b->text + "|";
        return texts;
    };
    const std::string before = birth_boxes();

    f().v2.set_text("1990");
    f().v3.set_text("1");
    f().v4.set_text("15");
    pick("Совместимость", "Австралия", "Сидней");
    EXPECT_EQ(f().Text10.text, "11");
    EXPECT_EQ(f().Text1.text + " " + f().Text7.text + " " + f().Text8.text + " " + f().Text9.text, "-33 52 151 12");
    EXPECT_EQ(f().Text2.text, "Сидней");

    f().TEXT68.set_text("2026");
    f().Text62.set_text("7");
    f().Text66.set_text("10");
    pick("Прогноз по дням", "Россия", "Москва");
    EXPECT_EQ(f().Text69.text, "3");
    EXPECT_EQ(f().Text80.text + " " + f().Text79.text + " " + f().Text78.text + " " + f().Text77.text,
              "55 45 37 37");

    const Var forecast_latitude = s().chart_state[kForecastLatitudeDegrees];
    s().rectification.form2.Text5.set_text("1990");
    s().rectification.form2.Text6.set_text("1");
    s().rectification.form2.Text7.set_text("15");
    pick("Ректификация", "Австралия", "Сидней");
    EXPECT_EQ(s().rectification.form2.l_8.text, "11");
    EXPECT_EQ(s().chart_state[kForecastLatitudeDegrees], forecast_latitude) << "the year forecast's place stays";

    EXPECT_EQ(birth_boxes(), before);
    EXPECT_TRUE(typed_birth(s()) == birth) << "the events' birth check would refuse the events";
    EXPECT_DOUBLE_EQ(chart_zone(12), 5.5);
    EXPECT_EQ(s().person_name, "Иван");
    EXPECT_EQ(f().l_2.text, "Дели");
}

// A zone typed by hand is the clock as typed, all year: no switch day or summer
// month moves it. Where the place kept another clock at the birth, the user is
// told once what it was, as far as the time-zone database knows it for that
// place and date, summer time as such; the chart keeps the typed zone. A zone
// typed as the number of the place's hour belt, while its standard time was an
// hour ahead of it (decree time), is told as such; nothing is said of a place
// before 1970 more than 25 km from its zone's main place, and before standard
// time a place kept its own mean time.
TEST_F(PickedZones, TypedZoneIsTheClockAsTypedAndThePlacesClockIsToldOnce) {
    // What follows the zone typed, up to the boxes advised: a belt named is
    // right as a belt, and the chart lacks the decree hour (and summer's).
    const std::string plain = ". Гороскоп рассчитан по указанному поясу. Если он неверен,";
    const std::string decree =
        " — номер часового пояса места рождения, а часы там опережали поясное время на час (декретное время)";
    const std::string belt = decree + ". Гороскоп рассчитан по указанному поясу, без декретного часа. Чтобы учесть его,";
    const std::string belt_in_summer = decree +
                                       ", летом — еще на час. Гороскоп рассчитан по указанному поясу, без декретного "
                                       "часа и летнего времени. Чтобы учесть их,";
    const struct {
        const char* what;
        const char* year;
        const char* month;
        const char* day;
        const char* zone;
        const char* lat;
        const char* lat_min;
        const char* lon;
        const char* lon_min;
        const char* told;      // how the notice begins, or nothing where nothing is to be said
        std::string typed_is;  // what it says of the zone typed, after "указан пояс "
        const char* advice;    // the boxes' values it advises: hours, then minutes
    } cases[] = {
        {"Москва, the summer's first day", "1987", "3", "29", "3", "55", "45", "37", "37",
         "29.03.1987 в 12:00 время в месте рождения опережало гринвичское на 4 часа (+4, летнее время).",
         "+3" + plain, "4 0"},
        {"Москва, summer", "1990", "7", "1", "3", "55", "45", "37", "37",
         "01.07.1990 в 12:00 время в месте рождения опережало гринвичское на 4 часа (+4, летнее время).",
         "+3" + plain, "4 0"},
        {"Москва without the decree hour", "1991", "12", "1", "3", "55", "45", "37", "37",
         "01.12.1991 в 12:00 время в месте рождения опережало гринвичское на 2 часа (+2).", "+3" + plain, "2 0"},
        {"Москва, the belt", "1985", "1", "15", "2", "55", "45", "37", "37",
         "15.01.1985 в 12:00 время в месте рождения опережало гринвичское на 3 часа (+3).", "+2" + belt,
         "3 0"},
        {"Москва, the belt again after 1991", "2005", "1", "15", "2", "55", "45", "37", "37",
         "15.01.2005 в 12:00 время в месте рождения опережало гринвичское на 3 часа (+3).", "+2" + belt,
         "3 0"},
        {"Москва, +4 all year was no decree time", "2012", "1", "15", "3", "55", "45", "37", "37",
         "15.01.2012 в 12:00 время в месте рождения опережало гринвичское на 4 часа (+4).", "+3" + plain, "4 0"},
        {"Киев, the belt in summer", "1985", "8", "15", "2", "50", "27", "30", "31",
         "15.08.1985 в 12:00 время в месте рождения опережало гринвичское на 4 часа (+4, летнее время).",
         "+2" + belt_in_summer, "4 0"},
        {"Киев, its own history before 1970", "1955", "7", "15", "2", "50", "27", "30", "31",
         "15.07.1955 в 12:00 время в месте рождения опережало гринвичское на 3 часа (+3).", "+2" + belt,
         "3 0"},
        {"Киев, a zone below its belt", "1995", "1", "15", "1", "50", "27", "30", "31",
         "15.01.1995 в 12:00 время в месте рождения опережало гринвичское на 2 часа (+2).", "+1" + plain, "2 0"},
        {"Вильнюс", "2015", "1", "15", "1", "54", "41", "25", "17",
         "15.01.2015 в 12:00 время в месте рождения опережало гринвичское на 2 часа (+2).", "+1" + plain, "2 0"},
        {"Ташкент", "2000", "7", "1", "4", "41", "18", "69", "16",
         "01.07.2000 в 12:00 время в месте рождения опережало гринвичское на 5 часов (+5).", "+4" + plain, "5 0"},
        {"Калининград", "2012", "7", "1", "2", "54", "43", "20", "30",
         "01.07.2012 в 12:00 время в месте рождения опережало гринвичское на 3 часа (+3).", "+2" + plain, "3 0"},
        {"Москва, an hour behind before the decree", "1930", "6", "20", "1", "55", "45", "37", "37",
         "20.06.1930 в 12:00 время в месте рождения опережало гринвичское на 2 часа (+2).", "+1" + plain, "2 0"},
        {"Москва, its mean time", "1888", "6", "10", "3", "55", "45", "37", "37",
         "10.06.1888 в 12:00 время в месте рождения опережало гринвичское на 2 часа 30 минут (+2:30).",
         "+3" + plain, "2 30"},
        {"Санкт-Петербург before standard time: its own mean time", "1875", "6", "10", "2", "59", "57", "30", "19",
         "10.06.1875 в 12:00 часы в месте рождения шли по местному среднему времени, которое опережало гринвичское "
         "на 2 часа 1 минуту (+2:01).",
         "+2" + plain, "2 1"},
        {"Мадрид, an hour behind but no belt", "1985", "1", "15", "0", "40", "25", "-3", "42",
         "15.01.1985 в 12:00 время в месте рождения опережало гринвичское на 1 час (+1).", "0" + plain, "1 0"},
        {"Нью-Йорк, west of Greenwich", "1990", "1", "15", "-4", "40", "43", "-74", "0",
         "15.01.1990 в 12:00 время в месте рождения отставало от гринвичского на 5 часов (-5).", "-4" + plain,
         "-5 0"},
        // Summer time is told over the standard the time-zone database states
        // for the period, also where the standard changed the day summer time
        // began: on 31 March 1991 the Soviet Union dropped the decree hour and
        // kept summer time (Kyiv kept an hour through the winter of 1990-1991,
        // which was no summer time); the
        // summers of the Baltic republics in 1989, of Novosibirsk in 1993, of
        // Samara in 2010 and of Vilnius in 1998 came over a standard an hour
        // below the winter's.
        {"Москва, summer 1991 over +2", "1991", "7", "1", "2", "55", "45", "37", "37",
         "01.07.1991 в 12:00 время в месте рождения опережало гринвичское на 3 часа (+3, летнее время).",
         "+2" + plain, "3 0"},
        {"Киев, winter 1991: an hour kept all winter, no summer time", "1991", "1", "15", "2", "50", "27", "30", "31",
         "15.01.1991 в 12:00 время в месте рождения опережало гринвичское на 3 часа (+3).", "+2" + plain, "3 0"},
        {"Рига, summer 1989", "1989", "7", "15", "2", "56", "57", "24", "6",
         "15.07.1989 в 12:00 время в месте рождения опережало гринвичское на 3 часа (+3, летнее время).",
         "+2" + plain, "3 0"},
        {"Новосибирск, summer 1993", "1993", "7", "15", "6", "55", "2", "82", "55",
         "15.07.1993 в 12:00 время в месте рождения опережало гринвичское на 7 часов (+7, летнее время).",
         "+6" + plain, "7 0"},
        {"Самара, summer 2010", "2010", "7", "15", "3", "53", "12", "50", "9",
         "15.07.2010 в 12:00 время в месте рождения опережало гринвичское на 4 часа (+4, летнее время).",
         "+3" + plain, "4 0"},
        {"Вильнюс, summer 1998", "1998", "7", "15", "1", "54", "41", "25", "17",
         "15.07.1998 в 12:00 время в месте рождения опережало гринвичское на 2 часа (+2, летнее время).",
         "+1" + plain, "2 0"},
        // Decree time only under a Soviet Zone line, the belt that line's
        // (the births of every period: tests/place/place_clock_test.cpp):
        // Kaliningrad kept Eastern European time on Poland's rules until 7
        // April 1946; Ust-Nera's zone moved from belt 8 to belt 10 in 1981.
        {"Калининград 1945", "1945", "8", "15", "1", "54", "43", "20", "30",
         "15.08.1945 в 12:00 время в месте рождения опережало гринвичское на 3 часа (+3, летнее время).",
         "+1" + plain, "3 0"},
        {"Усть-Нера 1985, belt 10", "1985", "7", "15", "10", "64", "34", "143", "14",
         "15.07.1985 в 12:00 время в месте рождения опережало гринвичское на 12 часов (+12, летнее время).",
         "+10" + belt_in_summer, "12 0"},
        // Crimea kept Moscow time in 1994-1997 by a decision of its own: +2 is
        // its belt, but that was no decree time.
        {"Симферополь 1995", "1995", "1", "15", "2", "44", "57", "34", "6",
         "15.01.1995 в 12:00 время в месте рождения опережало гринвичское на 3 часа (+3).", "+2" + plain, "3 0"},
        // A negative saving: the lower clock is the standard, the higher summer
        // time.
        {"Дублин, winter", "2020", "1", "15", "1", "53", "20", "-6", "15",
         "15.01.2020 в 12:00 время в месте рождения совпадало с гринвичским (0).", "+1" + plain, "0 0"},
        {"Дублин, summer", "2020", "7", "15", "0", "53", "20", "-6", "15",
         "15.07.2020 в 12:00 время в месте рождения опережало гринвичское на 1 час (+1, летнее время).",
         "0" + plain, "1 0"},
        {"Виндхук, summer 2000", "2000", "1", "15", "1", "-22", "34", "17", "6",
         "15.01.2000 в 12:00 время в месте рождения опережало гринвичское на 2 часа (+2, летнее время).",
         "+1" + plain, "2 0"},
        // Morocco keeps +1 as its standard from 28 October 2018, an hour back
        // in Ramadan.
        {"Касабланка, July 2019", "2019", "7", "15", "0", "33", "35", "-7", "37",
         "15.07.2019 в 12:00 время в месте рождения опережало гринвичское на 1 час (+1).", "0" + plain, "1 0"},
        // The belt far from the zone's main city: Мурманск, 1,500 km from
        // Moscow, keeps Moscow's clock and so its belt.
        {"Мурманск, the belt", "1985", "1", "15", "2", "68", "58", "33", "5",
         "15.01.1985 в 12:00 время в месте рождения опережало гринвичское на 3 часа (+3).", "+2" + belt,
         "3 0"},
        // Before 1970 a place within 25 km of its zone's main city shares its
        // history: 20 km north of Kyiv's point (50°26′, 30°31′) it does, 30 km
        // north it does not.
        {"20 km from Киев in 1955", "1955", "7", "15", "2", "50", "37", "30", "31",
         "15.07.1955 в 12:00 время в месте рождения опережало гринвичское на 3 часа (+3).", "+2" + belt,
         "3 0"},
        {"30 km from Киев in 1955", "1955", "7", "15", "2", "50", "42", "30", "31", nullptr, "", nullptr},
        {"Москва as typed", "1990", "1", "15", "3", "55", "45", "37", "37", nullptr, "", nullptr},
        {"Санкт-Петербург in Moscow's mean time: not its own", "1888", "6", "10", "2", "59", "57", "30", "19",
         nullptr, "", nullptr},
        {"Львов in Kyiv's history before 1970: not its own", "1935", "7", "15", "1", "49", "50", "24", "1", nullptr,
         "", nullptr},
        {"open sea", "1990", "1", "15", "-9", "-30", "0", "-130", "0", nullptr, "", nullptr},
    };
    for (const auto& c : cases) {
        open();
        type_birth(c.year, c.month, c.day, "12");
        type_place(c.zone, "0", c.lat, c.lat_min, c.lon, c.lon_min);
        EXPECT_DOUBLE_EQ(chart_zone_told(12), std::atof(c.zone)) << c.what;
        EXPECT_EQ(f().l_8.text, c.zone) << c.what;
        if (!c.told) {
            EXPECT_TRUE(platform.notices.empty()) << c.what << ": " << platform.notices.front();
            continue;
        }
        ASSERT_EQ(platform.notices.size(), 1u) << c.what;
        const std::string& notice = platform.notices[0];
        EXPECT_EQ(notice.rfind(c.told, 0), 0u) << notice;
        const std::string advice(c.advice);
        const std::size_t blank = advice.find(' ');
        EXPECT_EQ(notice, std::string(c.told) + " В поле «Разница с Гринвичем» (вкладка «Личный») указан пояс " +
                              c.typed_is + " впишите в поля «Разница с Гринвичем»: в поле часов " +
                              advice.substr(0, blank) + ", в поле минут " + advice.substr(blank + 1) +
                              " — или выберите город кнопкой «Города».");
        // Once: the same birth again tells nothing new.
        platform.notices.clear();
        EXPECT_DOUBLE_EQ(chart_zone(12), std::atof(c.zone)) << c.what;
    }
}
// A time the clocks of a picked city skipped (spring) or showed twice (autumn)
// is named; the chart takes the offset after the spring switch and the one
// before the autumn switch.
TEST_F(PickedZones, SkippedAndDoubledTimesAreNamed) {
    const struct {
        const char* country;
        const char* city;
        const char* year;
        const char* month;
        const char* day;
        const char* hour;
        const char* minute;
        double zone;
        const char* words;
    } cases[] = {
        {"США", "Нью-Йорк", "2019", "3", "10", "2", "30", -4, "времени 02:30 в тот день не было"},
        {"США", "Нью-Йорк", "2019", "11", "3", "1", "30", -4, "время 01:30 в ту ночь наступало дважды"},
        {"Россия", "Москва", "1990", "3", "25", "2", "30", 4, "времени 02:30 в тот день не было"},
    };
    for (const auto& c : cases) {
        open();
        type_birth(c.year, c.month, c.day, c.hour);
        f().l_7.set_text(c.minute);
        pick("Личный", c.country, c.city);
        const double local = std::atof(c.hour) + std::atof(c.minute) / 60;
        EXPECT_DOUBLE_EQ(chart_zone_told(local), c.zone) << c.city << " " << c.day << "." << c.month;
        ASSERT_EQ(platform.notices.size(), 1u) << c.city << ": " << platform.notices.front();
        EXPECT_NE(platform.notices[0].find(c.words), std::string::npos) << platform.notices[0];
        EXPECT_NE(platform.notices[0].find("по разнице с Гринвичем " + zone_words(c.zone) + ": так шли часы"),
                  std::string::npos)
            << platform.notices[0];
    }
}

// A typed place whose clocks skipped the birth time or showed it twice is told
// so in the city's words, with which side of the switch the zone typed was the
// clock of, or both sides where it was neither; the chart keeps the zone typed.
// Химки, beside Moscow: summer time began at midnight of 1 April 1981, and on
// 26 October 2014 at 2 h the clocks went back from +4 to +3 for good.
TEST_F(PickedZones, ATypedPlaceAtASwitchOfTheClocksIsToldSo) {
    const std::string skipped = "В месте рождения 01.04.1981 часы перевели вперед, и времени 00:30 в тот день не было.";
    const std::string doubled = "В месте рождения 26.10.2014 часы перевели назад, и время 01:30 в ту ночь наступало дважды.";
    const struct {
        const char* year;
        const char* month;
        const char* day;
        const char* hour;
        const char* zone;
        std::string told;
    } cases[] = {
        {"1981", "4", "1", "0", "3", skipped + " Гороскоп рассчитан по указанной разнице с Гринвичем +3: так шли часы до перевода."},
        {"1981", "4", "1", "0", "4",
         skipped + " Гороскоп рассчитан по указанной разнице с Гринвичем +4: так шли часы после перевода."},
        {"1981", "4", "1", "0", "2",
         skipped + " До перевода разница с Гринвичем там была +3, после — +4. Гороскоп рассчитан по указанному поясу "
                   "+2. Если он неверен, впишите в поля «Разница с Гринвичем»: в поле часов 4, в поле минут 0 — или "
                   "выберите город кнопкой «Города»."},
        {"2014", "10", "26", "1", "3",
         doubled + " Гороскоп рассчитан по указанной разнице с Гринвичем +3: так шли часы после перевода."},
        {"2014", "10", "26", "1", "4",
         doubled + " Гороскоп рассчитан по указанной разнице с Гринвичем +4: так шли часы до перевода."},
        {"2014", "10", "26", "1", "5",
         doubled + " До перевода разница с Гринвичем там была +4, после — +3. Гороскоп рассчитан по указанному поясу "
                   "+5. Если он неверен, впишите в поля «Разница с Гринвичем»: в поле часов 4 (если рождение пришлось "
                   "на 01:30 до перевода часов) или 3 (если после), в поле минут 0 — или выберите город кнопкой "
                   "«Города»."},
    };
    for (const auto& c : cases) {
        open();
        type_birth(c.year, c.month, c.day, c.hour);
        f().l_7.set_text("30");
        type_place(c.zone, "0", "55", "53", "37", "26");
        EXPECT_DOUBLE_EQ(chart_zone_told(std::atof(c.hour) + 0.5), std::atof(c.zone)) << c.told;
        ASSERT_EQ(platform.notices.size(), 1u) << c.told;
        EXPECT_EQ(platform.notices[0], c.told);
    }
    // A zone typed with minutes is no belt: it is named as the difference from
    // Greenwich it is, in the switch notice and in the usual one.
    open();
    type_birth("1981", "4", "1", "0");
    f().l_7.set_text("30");
    type_place("2", "30", "55", "53", "37", "26");
    chart_zone_told(0.5);
    ASSERT_EQ(platform.notices.size(), 1u);
    EXPECT_EQ(platform.notices[0],
              skipped +
                  " До перевода разница с Гринвичем там была +3, после — +4. Гороскоп рассчитан по указанной "
                  "разнице с Гринвичем +2:30. Если она неверна, впишите в поля «Разница с Гринвичем»: в поле часов 4, "
                  "в поле минут 0 — или выберите город кнопкой «Города».");
    open();
    type_birth("2012", "7", "1", "12");
    f().l_7.set_text("0");
    type_place("2", "30", "55", "53", "37", "26");
    chart_zone_told(12);
    ASSERT_EQ(platform.notices.size(), 1u);
    EXPECT_EQ(platform.notices[0],
              "01.07.2012 в 12:00 время в месте рождения опережало гринвичское на 4 часа (+4). В "
              "поле «Разница с Гринвичем» (вкладка «Личный») указано +2:30. Гороскоп рассчитан по "
              "указанной разнице с Гринвичем. Если она неверна, впишите в поля «Разница с Гринвичем»: "
              "в поле часов 4, в поле минут 0 — или выберите город кнопкой «Города».");
    // Without a birth time noon is taken, which no clock skipped: the usual
    // notice.
    open();
    type_birth("1981", "4", "1", "");
    f().l_7.set_text("");
    type_place("3", "0", "55", "53", "37", "26");
    chart_zone_told(12);
    ASSERT_EQ(platform.notices.size(), 1u);
    EXPECT_EQ(platform.notices[0].rfind("01.04.1981 в 12:00 время в месте рождения опережало гринвичское на 4 часа "
                                        "(+4, летнее время).",
                                        0),
              0u)
        << platform.notices[0];
}

// A person saved after a pick and loaded back is charted at the same universal
// time as right after the pick, and d22.txt states the zone the chart used.
TEST_F(PickedZones, PersonSavedAfterAPickIsLoadedWithTheCitysClock) {
    const PickCase cases[] = {
        {"США", "Нью-Йорк", "1990", "3", "28", "-5", "0", -5},
        {"Россия", "Москва", "1991", "10", "15", "2", "0", 2},
        {"Индия", "Дели", "1991", "11", "1", "5", "30", 5.5},
    };
    for (const PickCase& c : cases) {
        fs::remove(folder.path() / "DB.sqlite");
        open();
        type_birth(c.year, c.month, c.day, "12");
        pick("Личный", c.country, c.city);
        const double picked_zone = chart_zone(12);
        EXPECT_DOUBLE_EQ(picked_zone, c.zone) << c.city;
        const double picked_ut = s().chart_ut_hours;
        f().Command12.click();  // "Сохранить"

        // A new program run: the person from the people database.
        open();
        f().Command13.click();  // "База" lists the saved people
        ASSERT_EQ(f().goro.items.size(), 1u);
        f().goro.list_index = 0;
        f().goro.on_click();
        EXPECT_EQ(f().l_8.text + " " + f().Text6.text, std::string(c.hours) + " " + c.minutes) << c.city;
        EXPECT_DOUBLE_EQ(chart_zone(12), c.zone) << c.city;
        EXPECT_DOUBLE_EQ(s().chart_ut_hours, picked_ut) << c.city;
        EXPECT_DOUBLE_EQ(s().house_work[31], c.zone) << c.city << ": the zone d22.txt states";
        // The loaded date changed by hand: the city's clock of the new date.
        f().l_4.set_text("7");
        EXPECT_DOUBLE_EQ(chart_zone(12), c.city == std::string("Дели") ? 5.5 : c.zone + 1) << c.city << " in July";
    }
}

// The forecast of a typed birth takes the clock of the place's zone area at the
// forecast date, summer time included, whatever zone was typed and whichever
// cities lie near: places a few kilometres from real borders, on both sides,
// keep their own clock, and the forecast tells nothing. The birth is told once
// where the typed zone was not the area's clock then. In open sea the typed
// zone stands.
TEST_F(PickedZones, ForecastOfATypedPlaceTakesTheClockOfItsZoneArea) {
    const struct {
        const char* what;
        const char* year;   // of the birth
        const char* month;  // of the birth, and so of the forecast's birthday
        const char* zone;
        const char* lat;
        const char* lat_min;
        const char* lon;
        const char* lon_min;
        const char* forecast_year;
        const char* expected;
        bool birth_told;  // the typed zone was not the area's clock at the birth
    } cases[] = {
        {"Минск", "2000", "1", "2", "53", "54", "27", "34", "2027", "3", false},
        {"Москва 2011", "1985", "7", "4", "55", "45", "37", "37", "2011", "4", false},
        {"Москва 2027", "1985", "7", "4", "55", "45", "37", "37", "2027", "3", false},
        {"Буэнос-Айрес", "1990", "7", "-3", "-34", "37", "-58", "23", "2009", "-3", false},
        {"Сидней", "1990", "1", "11", "-33", "52", "151", "12", "2027", "11", false},
        {"Нью-Йорк", "1980", "7", "-4", "40", "43", "-74", "0", "2027", "-4", false},
        {"океан", "1980", "7", "-10", "-30", "0", "-140", "0", "2027", "-10", false},
        // A zone typed without the summer hour in force at the birth, or as the
        // Soviet hour belt: the birth hears of the clocks, the forecast takes
        // the place's clock.
        {"Нью-Йорк без летнего часа", "1980", "7", "-5", "40", "43", "-74", "0", "2027", "-4", true},
        {"Москва без летнего часа", "1985", "7", "3", "55", "45", "37", "37", "2011", "4", true},
        {"Киев", "1985", "8", "2", "50", "27", "30", "31", "2027", "3", true},
        {"Москва +5", "1985", "8", "5", "55", "45", "37", "37", "2027", "3", true},
        {"Новосибирск", "1985", "8", "6", "55", "2", "82", "55", "2027", "7", true},
        {"Самара", "1985", "8", "3", "53", "12", "50", "9", "2027", "4", true},
        {"Ташкент", "1985", "8", "5", "41", "18", "69", "16", "2027", "5", true},
        // Lithuania 6 km from Советск across the Neman (Kaliningrad's clock is
        // an hour behind since 2011), and Kaliningrad itself.
        {"Пагегяй 2015", "2015", "7", "3", "55", "8", "21", "55", "2027", "3", false},
        {"Пагегяй 1990", "1990", "7", "3", "55", "8", "21", "55", "2027", "3", false},
        {"Калининград", "2000", "7", "3", "54", "43", "20", "30", "2027", "2", false},
        // Portugal beside Spain (Бадахос 17 km from Элваш, Туи 2 km from
        // Валенса, Айямонте 3 km from Вила-Реал-ди-Санту-Антониу), and Spain.
        {"Элваш 2000", "2000", "7", "1", "38", "53", "-7", "10", "2027", "1", false},
        {"Элваш 1994", "1994", "7", "2", "38", "53", "-7", "10", "2027", "1", false},
        {"Валенса", "2000", "7", "1", "42", "2", "-8", "38", "2027", "1", false},
        {"Вила-Реал-ди-Санту-Антониу", "2000", "7", "1", "37", "12", "-7", "25", "2027", "1", false},
        {"Бадахос", "2000", "7", "2", "38", "53", "-6", "58", "2027", "2", false},
        // Estonia and Russia across the Narva.
        {"Нарва", "2010", "7", "3", "59", "22", "28", "11", "2027", "3", false},
        {"Ивангород", "2010", "7", "4", "59", "22", "28", "13", "2027", "3", false},
        // New South Wales near Kyogle (Gold Coast, Queensland, 80 km) and
        // Victoria 11 km from South Australia (Mount Gambier, 97 km).
        {"Новый Южный Уэльс", "2000", "1", "11", "-28", "45", "153", "0", "2027", "11", false},
        {"Виктория", "2015", "1", "11", "-37", "0", "141", "6", "2027", "11", false},
        // A zone of its own, with no city within 100 km: +10 since 2014.
        {"Усть-Нера", "1990", "1", "11", "64", "34", "143", "12", "2027", "10", false},
        // Arizona keeps -7 all year, the Navajo Nation keeps summer time; Indiana
        // kept no summer time until 2006, its north-west and south-west corners
        // keep central time.
        {"Финикс", "1990", "7", "-7", "33", "27", "-112", "4", "2027", "-7", false},
        {"Уиндоу-Рок", "1990", "7", "-7", "35", "41", "-109", "3", "2027", "-6", true},
        {"Индианаполис", "2000", "7", "-5", "39", "46", "-86", "10", "2027", "-4", false},
        {"Эвансвилл", "2000", "7", "-5", "37", "58", "-87", "34", "2027", "-5", false},
    };
    for (const auto& c : cases) {
        open();
        type_birth(c.year, c.month, "15", "12");
        type_place(c.zone, "0", c.lat, c.lat_min, c.lon, c.lon_min);
        chart_zone_told(12);
        EXPECT_EQ(platform.notices.size(), c.birth_told ? 1u : 0u) << c.what;
        platform.notices.clear();
        year_forecast(c.forecast_year);
        EXPECT_EQ(f().Text30.text, c.expected) << c.what;
        EXPECT_EQ(s().year_forecast_zone_offset, num::lenient(c.expected)) << c.what;
        EXPECT_TRUE(platform.notices.empty()) << c.what << ": " << platform.notices.front();
    }
}

// Where the boundary data gives a place two areas, one rule chooses, whatever
// cell of the areas' tree the place falls into: the area whose clock is the
// zone typed for the birth, else the one that covers less ground. Two places of
// Xinjiang 60 km apart, Сухум and Очамчира in Abkhazia.
TEST_F(PickedZones, APlaceInTwoAreasTakesTheOneOfTheTypedZone) {
    const struct {
        const char* what;
        const char* zone;  // typed for the birth
        const char* lat;
        const char* lat_min;
        const char* lon;
        const char* lon_min;
        const char* expected;  // the birth's clock, and the year forecast's zone in January 2027
    } cases[] = {
        {"Синьцзян, typed as Urumqi", "6", "39", "44", "90", "42", "6"},
        {"Синьцзян 60 km away, typed as Urumqi", "6", "39", "12", "90", "21", "6"},
        {"Синьцзян, typed as Beijing", "8", "39", "44", "90", "42", "8"},
        {"Синьцзян 60 km away, typed as Beijing", "8", "39", "12", "90", "21", "8"},
        {"Синьцзян, typed as neither: the smaller area", "7", "39", "44", "90", "42", "6"},
        {"Синьцзян 60 km away, typed as neither", "7", "39", "12", "90", "21", "6"},
        {"Сухум, typed as Moscow", "3", "43", "0", "40", "59", "3"},
        {"Очамчира, typed as Moscow", "3", "42", "43", "41", "28", "3"},
        {"Сухум, typed as Tbilisi", "4", "43", "0", "40", "59", "4"},
        {"Очамчира, typed as neither: the smaller area", "5", "42", "43", "41", "28", "4"},
    };
    for (const auto& c : cases) {
        open();
        type_birth("1990", "1", "15", "12");
        type_place(c.zone, "0", c.lat, c.lat_min, c.lon, c.lon_min);
        chart_zone_told(12);
        EXPECT_EQ(platform.notices.size(), std::string(c.zone) == c.expected ? 0u : 1u) << c.what;
        platform.notices.clear();
        year_forecast("2027");
        EXPECT_EQ(f().Text30.text, c.expected) << c.what;
    }
}

// A zone area whose name the system's time-zone database does not know (a
// database older than the areas): the user is told once, and the place takes
// the next area that holds it, else keeps its typed zone. Moscow in a square of
// such a zone, alone and over Moscow's own area.
TEST_F(PickedZones, AZoneTheSystemDoesNotKnowIsPassedOver) {
    const fs::path shipped = folder.path() / "shipped";
    fs::create_directories(shipped);
    for (const bool with_moscow : {false, true}) {
        std::vector<std::string> zones = {"Nowhere/Unknown"};
        if (with_moscow) zones.push_back("Europe/Moscow");
        const AreasFile areas = square_areas(zones, 3000000, 3000000, 6000000, 6000000);
        const fs::path file = program_folder_for_areas(shipped / (with_moscow ? "two" : "one"));
        write_areas_file(file / "zone_areas.bin", with_checksum(areas.bytes()));
        open();
        s().shipped_dir = file;
        type_birth("1990", "1", "15", "12");
        type_moscow("2");
        EXPECT_DOUBLE_EQ(chart_zone_told(12), 2);
        ASSERT_EQ(platform.notices.size(), with_moscow ? 2u : 1u);
        // Alone, the place keeps the zone typed, and is told so.
        EXPECT_EQ(platform.notices[0],
                  std::string("Часового пояса «Nowhere/Unknown» нет в системной базе часовых поясов: она старше карты "
                              "поясов программы.") +
                      (with_moscow ? "" : " Для места, введенного вручную, взят пояс, указанный в поле «Разница с Гринвичем».") +
                      " Обновите пакет tzdata или выберите город кнопкой «Города».");
        if (with_moscow) {
            EXPECT_EQ(platform.notices[1].rfind("15.01.1990 в 12:00 время в месте рождения опережало гринвичское на 3 часа", 0), 0u)
                << platform.notices[1];
        }
        platform.notices.clear();
        year_forecast("2027");
        EXPECT_EQ(f().Text30.text, with_moscow ? "3" : "2");
        EXPECT_TRUE(platform.notices.empty()) << "told once: " << platform.notices.front();
    }
}

// Where the standard offsets cannot be read, of the whole time-zone database
// or of the place's zone, the user is told so once, and the clock without a
// word of summer time or the belt; a file that could not be read goes to the
// log with its cause (a zone refused was logged when the file was read).
TEST_F(PickedZones, StandardOffsetsThatCannotBeReadAreToldOnce) {
    const std::string not_told =
        " Поэтому для места, введенного вручную, программа не может сказать, действовало ли там летнее или декретное "
        "время.";
    const struct {
        const char* what;
        std::optional<TzSourceFailure> unreadable;
        std::string refused;  // the zone's reason
        std::string notice, logged;
    } cases[] = {
        {"the file missing", TzSourceFailure{"/fixed/tzdata.zi", ENOENT, {}, {}}, "",
         "Не удалось прочитать файл базы часовых поясов «/fixed/tzdata.zi» (файл не найден)." + not_told +
             " Обновите пакет tzdata.",
         "Не удалось прочитать файл базы часовых поясов «/fixed/tzdata.zi». | файл не найден\n"},
        {"a file without zones", TzSourceFailure{"/fixed/tzdata.zi", 0, {}, {}}, "",
         "В файле базы часовых поясов «/fixed/tzdata.zi» не описан ни один пояс." + not_told +
             " Обновите пакет tzdata.",
         "Не удалось прочитать файл базы часовых поясов «/fixed/tzdata.zi». | в нем не описан ни один пояс\n"},
        {"the zone refused", std::nullopt, "строка 7: месяц «Smarch» не читается",
         "В файле базы часовых поясов «/fixed/tzdata.zi» не удалось прочитать сведения о зоне «Europe/Moscow»." +
             not_told + " Обновите пакет tzdata или программу.",
         ""},
    };
    for (const auto& c : cases) {
        using W = FixedTzDatabase::When;
        FixedTzDatabase tz;
        tz.zone("Europe/Moscow", {"RU"}, TzMainPlace{55.75, 37.6})
            .line(W{}, 2, "-")
            .line(W{1930, 6, 21}, 3, "R")
            .clock(W{1985, 3, 31, 2}, 4);
        if (c.unreadable) tz.source_unreadable(*c.unreadable);
        if (!c.refused.empty()) tz.zone_refused("Europe/Moscow", c.refused);
        open();
        fs::remove(folder.path() / "vortanel.log");
        failure_log::set_file(folder.path() / "vortanel.log");
        for (int twice = 0; twice < 2; ++twice) {
            const PlaceClockFact fact = typed_place_clock_fact(s(), 55.75, 37.62, 2, {1985, 7, 15, 12}, tz);
            EXPECT_DOUBLE_EQ(fact.clock, 4) << c.what;
            EXPECT_FALSE(fact.summer) << c.what;
            EXPECT_FALSE(fact.decree_hour_belt) << c.what;
        }
        failure_log::set_file({});
        ASSERT_EQ(platform.notices.size(), 1u) << c.what;
        EXPECT_EQ(platform.notices[0], c.notice) << c.what;
        EXPECT_EQ(folder.bytes("vortanel.log"), c.logged) << c.what;
    }
}

// A zone comes from where the place truly lies, whatever latitude its houses
// are held to: Инувик, at 68°, lies in its own zone's area, while the point at
// 65° below it lies in Whitehorse's. The year forecast whose place boxes were
// emptied takes the birth place of the city picked, where a zone typed over the
// pick's stands for the clock of the place's area.
TEST_F(PickedZones, YearForecastOfAPolarBirthTakesTheZoneOfItsTrueLatitude) {
    make_city_database(cities(), {{1, "Канада"}}, {{1, 9000, "Инувик", 68, 21, -133, 43, -7, 62, "America/Inuvik"}});
    for (const bool emptied : {false, true}) {
        open();
        type_birth("1990", "7", "15", "12");
        pick("Личный", "Канада", "Инувик");
        f().l_8.set_text("-7");
        chart_zone_told(12);
        platform.notices.clear();
        if (emptied)
            for (TextBox* box : {&f().Text26, &f().Text27, &f().Text28, &f().Text29}) box->set_text("");
        year_forecast("2026");
        EXPECT_EQ(f().Text30.text, "-6") << (emptied ? "emptied" : "filled");
        EXPECT_EQ(s().year_forecast_zone_offset, -6) << (emptied ? "emptied" : "filled");
    }
}

// The forecast by days takes the area's clock of its own date: Элваш, born when
// Portugal kept Central European time, in December, when Portugal shows 0 (and
// Spain, 17 km off, +1).
TEST_F(PickedZones, ForecastByDaysOfABorderPlaceTakesTheClockOfItsDate) {
    type_birth("1994", "8", "5", "12");
    type_place("2", "0", "38", "53", "-7", "10");
    chart_zone(12);
    days_forecast("2026", "12", "1");
    EXPECT_EQ(f().Text69.text, "0");
    EXPECT_EQ(s().forecast_zone_offset, 0);
    EXPECT_TRUE(platform.notices.empty()) << platform.notices.front();
}

// A forecast place other than the birth place takes the clock of its own zone
// area.
TEST_F(PickedZones, ForecastPlaceElsewhereTakesTheClockOfItsZoneArea) {
    type_birth("2016", "7", "15", "12");
    type_moscow("3");
    chart_zone(12);
    f().Text26.set_text("40");
    f().Text27.set_text("43");
    f().Text28.set_text("-74");
    f().Text29.set_text("0");
    EXPECT_EQ(f().Text30.text, "-4") << "the box follows the place typed";
    year_forecast("2027");
    EXPECT_EQ(f().Text30.text, "-4") << "New York in July";

    f().Text26.set_text("38");
    f().Text27.set_text("53");
    f().Text28.set_text("-7");
    f().Text29.set_text("10");
    year_forecast("2027");
    EXPECT_EQ(f().Text30.text, "1") << "Элваш in July, not Бадахос";
    EXPECT_TRUE(platform.notices.empty()) << platform.notices.front();
}
// The 2026 forecast of a Moscow birth: Moscow has had +3 all year since 26
// October 2014, whether the birth place was picked or typed; the forecast by
// days takes what the year forecast's box stands for when its own box is empty.
TEST_F(PickedZones, YearForecastOfAMoscowBirthHasTheZoneOfTheForecastYear) {
    for (bool picked : {true, false}) {
        open();
        const char* how = picked ? "picked" : "typed";
        if (picked) {
            type_birth("1985", "7", "1", "14");
            pick("Личный", "Россия", "Москва");
            f().Text69.set_text("");
            ASSERT_DOUBLE_EQ(chart_zone(14), 4) << "summer time of 1985";
        } else {
            type_birth("1985", "1", "15", "14");
            type_moscow("3");
            ASSERT_DOUBLE_EQ(chart_zone(14), 3);
        }
        year_forecast("2026");
        EXPECT_EQ(f().Text30.text, "3") << how;
        EXPECT_EQ(s().year_forecast_zone_offset, 3) << how;
        // The forecast by days' box keeps the zone of its own tab's date (1
        // December 2026, as the horoscope left it): the picked city's, or none.
        EXPECT_EQ(f().Text69.text, picked ? "3" : "") << how;
        // The forecast by days with its zone box emptied: the year forecast's zone
        // rules on its own date, summer time of 2000.
        f().Text69.set_text("");
        days_forecast("2000", "7", "1");
        EXPECT_EQ(f().Text69.text, "4") << how;
        EXPECT_EQ(s().forecast_zone_offset, 4) << how;
    }
}

// A picked city's zone goes with the birth into the forecasts: the zone of the
// forecast date, also where the birth's own box (and so the year tab's) shows
// another season or no minutes.
TEST_F(PickedZones, ForecastsTakeThePickedCitysZoneOnTheForecastDate) {
    type_birth("1990", "7", "15", "12");
    pick("Личный", "Австралия", "Сидней");
    ASSERT_DOUBLE_EQ(chart_zone(12), 10);
    year_forecast("2026");  // 15 July: winter in Sydney
    EXPECT_EQ(f().Text30.text, "10");
    f().Text69.set_text("");
    days_forecast("2026", "1", "10");
    EXPECT_EQ(f().Text69.text, "11") << "January: summer in Sydney";
    EXPECT_EQ(s().forecast_zone_offset, 11);

    // A half-hour birth zone reaches the year forecast whole.
    open();
    type_birth("1985", "5", "15", "12");
    pick("Личный", "Индия", "Дели");
    ASSERT_DOUBLE_EQ(chart_zone(12), 5.5);
    EXPECT_EQ(f().Text30.text, "5,5");
    year_forecast("2026");
    EXPECT_EQ(f().Text30.text, "5,5");

    // A forecast place picked on "Годовой", its zone on the birthday of the
    // forecast year.
    open();
    type_birth("1985", "1", "15", "12");
    type_moscow("3");
    ASSERT_DOUBLE_EQ(chart_zone(12), 3);
    f().so.set_text("2026");
    pick("Годовой", "США", "Нью-Йорк");
    year_forecast("2026");
    EXPECT_EQ(f().Text30.text, "-5");
    EXPECT_EQ(f().l_8.text, "3") << "the birth's zone stays";
}

// A zone typed into a forecast's own box is the user's: the forecast takes it as
// typed and the box keeps it. A box the program filled (from the birth, from a
// pick, from an earlier forecast) follows the clock of its place.
TEST_F(PickedZones, ZoneTypedIntoAForecastBoxIsUsedAsTyped) {
    // Moscow kept +4 all year from 2011 to 2014, +3 since.
    type_birth("1985", "1", "15", "12");
    type_moscow("3");
    ASSERT_DOUBLE_EQ(chart_zone(12), 3);
    year_forecast("2012");
    EXPECT_EQ(f().Text30.text, "4") << "from the birth";
    year_forecast("2016");
    EXPECT_EQ(f().Text30.text, "3") << "from the forecast of 2012";

    f().Text30.set_text("5");
    year_forecast("2012");
    EXPECT_EQ(s().year_forecast_zone_offset, 5);
    EXPECT_EQ(f().Text30.text, "5");
    year_forecast("2016");
    EXPECT_EQ(f().Text30.text, "5") << "typed, it stays typed";

    f().Text69.set_text("2");
    days_forecast("2012", "7", "1");
    EXPECT_EQ(s().forecast_zone_offset, 2);
    EXPECT_EQ(f().Text69.text, "2");
    // Emptied, the day box takes what the year box stands for: the typed 5.
    f().Text69.set_text("");
    days_forecast("2012", "7", "1");
    EXPECT_EQ(f().Text69.text, "5");

    // The next horoscope fills the year box from the birth again; a pick's box
    // typed over is the user's too.
    ASSERT_DOUBLE_EQ(chart_zone(12), 3);
    year_forecast("2012");
    EXPECT_EQ(f().Text30.text, "4");
    f().so.set_text("2012");
    pick("Годовой", "США", "Нью-Йорк");
    EXPECT_EQ(f().Text30.text, "-5");
    f().Text30.set_text("-6");
    year_forecast("2012");
    EXPECT_EQ(f().Text30.text, "-6");
    EXPECT_TRUE(platform.notices.empty()) << platform.notices.front();
}

// The life event's zone box, in the event-date form: empty after a pick made
// before the event's date is typed, then the city's clock at that date and
// time; another city replaces it.
TEST_F(PickedZones, EventZoneBoxShowsTheClockOfTheEventsDate) {
    Form2& event = s().rectification.form2;
    f().Command112.click();  // the flat exchange: the form with its time row
    pick("Ректификация", "Россия", "Москва");
    EXPECT_EQ(event.l_8.text, "") << "no date yet";
    event.Text5.set_text("2010");
    EXPECT_EQ(event.l_8.text, "") << "a year alone names no season";
    event.Text6.set_text("6");
    event.Text7.set_text("12");
    EXPECT_EQ(event.l_8.text, "4");
    pick("Ректификация", "США", "Нью-Йорк");
    EXPECT_EQ(event.l_8.text, "-4");
    event.Text6.set_text("1");
    EXPECT_EQ(event.l_8.text, "-5") << "January";
    // The hour typed for the event: New York put its clocks forward at 2:00 on
    // 14 March 2010.
    event.Text6.set_text("3");
    event.Text7.set_text("14");
    event.vs.set_text("1");
    EXPECT_EQ(event.l_8.text, "-5");
    event.vs.set_text("3");
    EXPECT_EQ(event.l_8.text, "-4");
    // A day left empty is the middle of the month; a month or a day that no
    // calendar has leaves the box as it was.
    event.Text7.set_text("1");
    EXPECT_EQ(event.l_8.text, "-5");
    event.Text7.set_text("");
    EXPECT_EQ(event.l_8.text, "-4");
    event.Text7.set_text("32");
    EXPECT_EQ(event.l_8.text, "-4");
    event.Text7.set_text("");
    event.Text6.set_text("13");
    EXPECT_EQ(event.l_8.text, "-4");
    // Typed over, it stays.
    event.l_8.type("7");
    event.Text5.set_text("2011");
    EXPECT_EQ(event.l_8.text, "7");
}

// Without a city picked for the event, its zone box shows the clock of the
// birth place at the event's date: the city picked for the birth, or the place
// typed for it, whose zone the cities around it tell.
TEST_F(PickedZones, EventZoneBoxShowsTheBirthPlacesClockAtTheEventsDate) {
    for (bool picked : {true, false}) {
        open();
        const char* how = picked ? "birth picked" : "birth typed";
        type_birth("1985", "1", "15", "14");
        if (picked)
            pick("Личный", "Россия", "Москва");
        else
            type_moscow("3");
        f().SSTab1.select("Ректификация");
        f().Cmd3.click();
        Form2& event = s().rectification.form2;
        event.Text5.type("2010");
        event.Text6.type("7");
        event.Text7.type("15");
        EXPECT_EQ(event.l_8.text, "4") << how << ": Moscow's clocks in July 2010";
        event.Text5.type("2015");
        EXPECT_EQ(event.l_8.text, "3") << how << ": Moscow's clocks in July 2015";
        pick("Ректификация", "США", "Нью-Йорк");
        EXPECT_EQ(event.l_8.text, "-4") << how << ": the city picked for the event";
    }
}

// "Совместимость": the place box beside «База городов» names the partner's city
// picked there, while "Сохранить" still stores the birth's place; the first
// person's row shows the chart's zone with its minutes, and a partner loaded
// from the people database shows the minutes of its zone and its place.
TEST_F(PickedZones, CompatibilityTabNamesThePartnersCityAndShowsZoneMinutes) {
    type_birth("1985", "5", "15", "12");
    pick("Личный", "Индия", "Дели");
    ASSERT_DOUBLE_EQ(chart_zone(12), 5.5);
    EXPECT_EQ(f().Text11.text, "5,5");
    f().Command12.click();  // "Сохранить" the first person

    f().v2.set_text("1990");
    f().v3.set_text("7");
    f().v4.set_text("1");
    pick("Совместимость", "Россия", "Москва");
    EXPECT_EQ(f().Text2.text, "Москва");
    EXPECT_EQ(f().l_2.text, "Дели");
    EXPECT_EQ(f().Text10.text, "4");
    f().l_1.set_text("Анна");
    f().Command12.click();  // "Сохранить" stores the birth, with its place
    {
        SqliteDb db(folder.path() / "DB.sqlite", SqliteDb::Mode::ReadOnly);
        auto st = db.prepare("SELECT k, nazv FROM goroda WHERE po IS NOT NULL ORDER BY id_un");
        std::vector<std::string> rows;
        while (st->step()) rows.push_back(st->text(0) + " " + st->text(1));
        EXPECT_EQ(rows, (std::vector<std::string>{"Иван Дели", "Анна Дели"}));
    }

    // The first person as the partner, from the people database.
    f().Command14.click();  // "Из Базы"
    const auto it = std::find(f().List1.items.begin(), f().List1.items.end(), "Иван");
    ASSERT_NE(it, f().List1.items.end());
    f().List1.list_index = static_cast<int>(it - f().List1.items.begin());
    f().List1.on_click();
    EXPECT_EQ(f().Text10.text, "5,5");
    EXPECT_EQ(f().Text2.text, "Дели");
}

// What the clock and the latitude did to a birth stands under the birth data of
// every report that shows it: the personal horoscope's and the rectification's
// 0.doc, the year forecast's 0.sol.
TEST_F(PickedZones, ReportsSayUnderTheBirthDataWhatTheClockAndTheLatitudeDid) {
    const std::string skipped =
        "В городе Нью-Йорк 10.03.2019 часы перевели вперед, и времени 02:30 в тот день не было. Гороскоп "
        "рассчитан по разнице с Гринвичем -4: так шли часы после перевода.";
    const std::string typed_skipped =
        "В месте рождения 01.04.1981 часы перевели вперед, и времени 00:30 в тот день не было. Гороскоп рассчитан "
        "по указанной разнице с Гринвичем +3: так шли часы до перевода.";
    const std::string polar =
        "Выше 62° северной широты вместо системы «Плацидус» рассчитаны равные дома от Середины неба.";
    // The lines of a report file, and the line after the first that starts so.
    auto lines_of = [&](const char* file) {
        std::vector<std::string> lines;
        std::string text = text::from_cp1251(folder.bytes(file));
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find("\r\n", at);
            lines.push_back(text.substr(at, end - at));
            at = end == std::string::npos ? text.size() : end + 2;
        }
        return lines;
    };
    auto after = [](const std::vector<std::string>& lines, const std::string& start, int steps) {
        const auto it = std::find_if(lines.begin(), lines.end(),
                                     [&](const std::string& l) { return l.rfind(start, 0) == 0; });
        return it - lines.begin() + steps < static_cast<long>(lines.size()) && it != lines.end() ? *(it + steps)
                                                                                                 : std::string();
    };
    const struct {
        const char* what;
        std::function<void()> type;
        std::string note;
        std::string year_note;  // in the year forecast, which has a solar chart besides
    } cases[] = {
        {"a time the clocks skipped",
         [&] {
             type_birth("2019", "3", "10", "2");
             f().l_7.set_text("30");
             pick("Личный", "США", "Нью-Йорк");
         },
         skipped, skipped},
        {"a typed place at a time the clocks skipped",
         [&] {
             type_birth("1981", "4", "1", "0");
             f().l_7.set_text("30");
             type_place("3", "0", "55", "53", "37", "26");
         },
         typed_skipped, typed_skipped},
        {"a latitude above 62°",
         [&] {
             type_birth("1979", "2", "10", "6");
             type_place("3", "0", "68", "58", "33", "5");
         },
         polar, "В радиксе выше 62° северной широты вместо системы «Плацидус» рассчитаны равные дома от Середины неба."},
    };
    for (const auto& c : cases) {
        open();
        c.type();
        f().Command30.click();
        // The birth line, the weekday, then the note.
        EXPECT_EQ(after(lines_of("0.doc"), "Иван Год ", 2), c.note) << c.what;
        year_forecast("2027");
        EXPECT_EQ(after(lines_of("0.sol"), "Иван   Год ", 1), c.year_note) << c.what;
        // A rectification writes the birth data again after the rectified time.
        enter_life_events(s(), {{&Formmain::Cmd15, "2021", "6", "3"}});
        rectify_in_window(s(), "6", "00", "9", "00");
        EXPECT_TRUE(platform.messages.empty()) << c.what << ": " << platform.messages.front();
        const std::vector<std::string> rectified = lines_of("0.doc");
        EXPECT_FALSE(after(rectified, "  Отректифицированное время", 0).empty()) << c.what;
        EXPECT_EQ(after(rectified, "Иван Год ", 2), c.note) << c.what;
        EXPECT_EQ(std::count(rectified.begin(), rectified.end(), c.note), 1) << c.what;
    }
}

// A zone typed over the pick's is the user's: the chart takes it as typed (and
// the user reads that the clocks of its zone area said otherwise).
TEST_F(PickedZones, ZoneTypedOverThePickIsTheUsers) {
    type_birth("1990", "7", "15");
    pick("Личный", "Австралия", "Сидней");
    f().l_8.set_text("9");
    EXPECT_DOUBLE_EQ(chart_zone_told(12), 9);
    ASSERT_EQ(platform.notices.size(), 1u);
    EXPECT_NE(platform.notices[0].find("опережало гринвичское на 10 часов (+10)"), std::string::npos) << platform.notices[0];
}

// The place name follows the place: a latitude or longitude typed over what a
// pick wrote (in any box, even as the city's own text, in whichever order)
// makes the place the user's, and its name goes from the label, from the row
// «Сохранить» stores and from the person loaded back. A zone typed alone
// leaves the city's place; a zone left as the pick wrote it keeps standing for
// the city's clock, whose zone name the row keeps.
TEST_F(PickedZones, PlaceTypedOverAPickIsStoredWithoutTheCitysName) {
    using Typing = std::vector<std::pair<TextBox Formmain::*, const char*>>;
    const struct {
        const char* what;
        Typing typed;
        const char* name;   // the label's and the row's
        const char* place;  // the row's sg sm dg dm
        const char* zone_name;
    } cases[] = {
        {"nothing typed", {}, "Новосибирск", "55 2 82 56", "Asia/Novosibirsk"},
        {"the latitude alone", {{&Formmain::l_10, "-23"}}, "", "-23 2 82 56", "Asia/Novosibirsk"},
        {"the longitude minutes alone", {{&Formmain::l_13, "38"}}, "", "55 2 82 38", "Asia/Novosibirsk"},
        {"the city's own latitude again", {{&Formmain::l_10, "55"}}, "", "55 2 82 56", "Asia/Novosibirsk"},
        {"the zone alone", {{&Formmain::l_8, "-3"}}, "Новосибирск", "55 2 82 56", ""},
        // São Paulo's place and zone typed over the city, the zone first.
        {"another place and its zone",
         {{&Formmain::l_8, "-3"}, {&Formmain::l_12, "-46"}, {&Formmain::l_13, "38"}, {&Formmain::l_10, "-23"}, {&Formmain::l_11, "33"}},
         "",
         "-23 33 -46 38",
         ""},
    };
    for (const auto& c : cases) {
        fs::remove(folder.path() / "DB.sqlite");
        open();
        type_birth("1990", "7", "15", "12");
        pick("Личный", "Россия", "Новосибирск");
        ASSERT_EQ(f().l_2.text, "Новосибирск");
        for (const auto& [box, text] : c.typed) (f().*box).type(text);
        EXPECT_EQ(f().l_2.text, c.name) << c.what;
        f().Command30.click();  // "Рассчитать"
        EXPECT_TRUE(platform.messages.empty()) << c.what << ": " << platform.messages.front();
        EXPECT_EQ(f().l_2.text, c.name) << c.what << ", after «Рассчитать»";
        f().Command12.click();  // "Сохранить"
        {
            SqliteDb db(folder.path() / "DB.sqlite", SqliteDb::Mode::ReadOnly);
            auto st = db.prepare("SELECT nazv, sg || ' ' || sm || ' ' || dg || ' ' || dm, coalesce(tz, '') FROM goroda");
            ASSERT_TRUE(st->step()) << c.what;
            EXPECT_EQ(st->text(0), c.name) << c.what;
            EXPECT_EQ(st->text(1), c.place) << c.what;
            EXPECT_EQ(st->text(2), c.zone_name) << c.what;
        }
        // A new program run: the person from the people database, after
        // another pick has named a city.
        open();
        pick("Личный", "США", "Чикаго");
        f().Command13.click();  // "База"
        ASSERT_EQ(f().goro.items.size(), 1u) << c.what;
        f().goro.list_index = 0;
        f().goro.on_click();
        EXPECT_EQ(f().l_2.text, c.name) << c.what << ", loaded";
        EXPECT_EQ(f().l_10.text + " " + f().l_11.text + " " + f().l_12.text + " " + f().l_13.text, c.place) << c.what;
    }

    // Typed over, then picked again: the city's place and name once more.
    pick("Личный", "Россия", "Новосибирск");
    f().l_10.type("-23");
    pick("Личный", "Россия", "Новосибирск");
    EXPECT_EQ(f().l_2.text, "Новосибирск");
}

// The place of a person loaded, typed over, is the user's too; and so is the
// second person's, whose name box on "Совместимость" goes with it.
TEST_F(PickedZones, LoadedPlaceTypedOverIsStoredWithoutItsName) {
    type_birth("1990", "7", "15", "12");
    pick("Личный", "Россия", "Новосибирск");
    f().Command12.click();  // "Сохранить" Иван in Новосибирск

    open();
    f().Command13.click();  // "База"
    f().goro.list_index = 0;
    f().goro.on_click();
    ASSERT_EQ(f().l_2.text, "Новосибирск");
    f().l_12.type("-46");
    EXPECT_EQ(f().l_2.text, "");
    f().l_1.type("Анна");
    f().Command12.click();  // "Сохранить" Анна at the typed place
    std::vector<std::string> rows;
    {
        SqliteDb db(folder.path() / "DB.sqlite", SqliteDb::Mode::ReadOnly);
        auto st = db.prepare("SELECT k, nazv, dg FROM goroda ORDER BY id_un");
        while (st->step()) rows.push_back(st->text(0) + "|" + st->text(1) + "|" + st->text(2));
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"Иван|Новосибирск|82", "Анна||-46"}));

    // Анна loaded after Иван: her place has no name, not his city's.
    auto load = [&](ListBox& list, const char* name) {
        const auto it = std::find(list.items.begin(), list.items.end(), name);
        ASSERT_NE(it, list.items.end()) << name;
        list.list_index = static_cast<int>(it - list.items.begin());
        list.on_click();
    };
    load(f().goro, "Иван");
    ASSERT_EQ(f().l_2.text, "Новосибирск");
    load(f().goro, "Анна");
    EXPECT_EQ(f().l_2.text, "");

    // Иван as the second person: his city named beside «База городов» until
    // his longitude is typed over.
    f().SSTab1.select("Совместимость");
    f().Command14.click();  // "Из Базы"
    load(f().List1, "Иван");
    ASSERT_EQ(f().Text2.text, "Новосибирск");
    f().Text8.type("83");
    EXPECT_EQ(f().Text2.text, "");
    EXPECT_EQ(f().l_2.text, "") << "the birth's own place name is not the partner's";
}

// A user's own city table of an earlier version, without zone names: every pick
// works without a message; the regions of the former USSR keep their tables,
// and a city outside them its stored offset, with no Soviet summer time.
TEST_F(PickedZones, EarlierCityTableWithoutZoneNames) {
    make_city_database(cities(), {{1, "Россия"}, {2, "Индия"}, {3, "Австралия"}},
                       {{1, 8000, "Москва", 55, 45, 37, 37, 3, 6, ""},
                        {2, 8001, "Дели", 28, 39, 77, 14, 5.5, 62, ""},
                        {3, 8002, "Сидней", -33, 52, 151, 12, 10, 62, ""}},
                       CityTableLayout::Earlier);
    open();
    struct Case {
        const char* country;
        const char* city;
        const char* year;
        const char* month;
        const char* hours;
        const char* minutes;
    } cases[] = {
        {"Россия", "Москва", "1985", "7", "4", "0"},
        {"Россия", "Москва", "2013", "7", "4", "0"},
        {"Индия", "Дели", "1985", "5", "5", "30"},
        {"Австралия", "Сидней", "1990", "7", "10", "0"},
    };
    for (const Case& c : cases) {
        type_birth(c.year, c.month, "15");
        pick("Личный", c.country, c.city);
        EXPECT_EQ(f().l_8.text + " " + f().Text6.text, std::string(c.hours) + " " + c.minutes) << c.city << c.year;
    }
    EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
    EXPECT_DOUBLE_EQ(chart_zone(12), 10);
}

// A city added by the user to the shipped table, with no zone name, takes the
// clock of its zone area: by Samara with Moscow's offset and region code, it
// keeps Samara's +4 of 2020 (Moscow +3); in the United States its summer time.
// A person saved after its pick keeps that zone.
TEST_F(PickedZones, CityWithoutAZoneNameTakesItsZoneArea) {
    fs::copy_file(DATA_DIR "/NewDB.sqlite", cities());
    {
        SqliteDb db(cities(), SqliteDb::Mode::ReadWrite);
        db.exec(
            "INSERT INTO goroda (id, id_un, gorod, sg, sm, dg, dm, raznica, k) "
            "SELECT id, 32000, 'Мой посёлок', 53, 12, 50, 9, 3, 6 FROM goroda WHERE gorod = 'Москва' AND k = 6;"
            "INSERT INTO goroda (id, id_un, gorod, sg, sm, dg, dm, raznica, k) "
            "SELECT id, 32001, 'Мой городок', 40, 43, -74, 0, -5, 62 FROM goroda WHERE gorod = 'Нью-Йорк';");
    }
    open();
    type_birth("2020", "7", "15");
    pick("Личный", "Россия", "Мой посёлок");
    EXPECT_EQ(f().l_8.text, "4");
    EXPECT_DOUBLE_EQ(chart_zone(12), 4);
    pick("Личный", "США", "Мой городок");
    EXPECT_EQ(f().l_8.text, "-4");
    EXPECT_DOUBLE_EQ(chart_zone(12), -4);
    f().Command12.click();  // "Сохранить"
    open();
    f().Command13.click();  // "База"
    ASSERT_EQ(f().goro.items.size(), 1u);
    f().goro.list_index = 0;
    f().goro.on_click();
    f().l_4.set_text("1");
    EXPECT_DOUBLE_EQ(chart_zone(12), -5) << "the person loaded keeps the area's winter";
    EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
}

// The clock of a typed place needs no city database: missing or damaged, the
// place keeps the clock of its zone area.
TEST_F(PickedZones, TypedPlaceNeedsNoCityDatabase) {
    // Missing: in neither the working folder nor the program's data folder.
    const fs::path without_cities = program_folder(folder.path() / "program", {"NewDB.sqlite"});
    for (const bool damaged : {false, true}) {
        if (damaged) std::ofstream(cities()) << "no database";
        open(without_cities);
        ASSERT_EQ(h->city_path, cities());
        type_birth("1990", "7", "15", "12");
        type_place("3", "0", "55", "8", "21", "55");  // Пагегяй
        chart_zone(12);
        year_forecast("2027");
        EXPECT_EQ(f().Text30.text, "3") << (damaged ? "damaged" : "missing");
    }
}

// The zone areas are read from the program's own folder: a copy in the working
// folder is never read. Where they cannot be read, a typed place keeps its typed
// zone, and the user is told once why, with the file named.
TEST_F(PickedZones, ZoneAreasAreTheShippedOnesAndUnreadableOnesLeaveTheTypedZone) {
    struct InFolder {
        fs::path was = fs::current_path();
        explicit InFolder(const fs::path& p) { fs::current_path(p); }
        ~InFolder() { fs::current_path(was); }
    } in_folder(folder.path());
    std::ofstream(folder.path() / "zone_areas.bin") << "VZA1 cut short";
    type_birth("1990", "7", "15", "12");
    type_moscow("3");
    EXPECT_DOUBLE_EQ(chart_zone_told(12), 3);
    ASSERT_EQ(platform.notices.size(), 1u) << "the shipped areas give Moscow its summer time";
    EXPECT_NE(platform.notices[0].find("(+4, летнее время)"), std::string::npos) << platform.notices[0];

    const fs::path shipped = program_folder_for_areas(folder.path() / "shipped");
    std::ofstream(shipped / "zone_areas.bin") << "VZA1 cut short";
    open();
    s().shipped_dir = shipped;
    type_birth("1990", "7", "15", "12");
    type_moscow("3");
    EXPECT_DOUBLE_EQ(chart_zone_told(12), 3);
    ASSERT_EQ(platform.notices.size(), 1u);
    EXPECT_EQ(platform.notices[0].rfind("Не удалось прочитать карту часовых поясов «" + (shipped / "zone_areas.bin").string() + "»", 0), 0u) << platform.notices[0];
    platform.notices.clear();
    year_forecast("2027");
    EXPECT_EQ(f().Text30.text, "3");
    EXPECT_TRUE(platform.notices.empty()) << platform.notices.front();
}

}  // namespace
