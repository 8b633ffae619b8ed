// The zone of a picked city as a user meets it: the city chosen in the picker
// with the date typed, the zone boxes, and the zone the chart and the forecasts
// are computed in.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "common/numbers.h"
#include "core/session.h"
#include "form/city_picker.h"
#include "mainwin/people_db.h"
#include "runs/wiring.h"
#include "store/sqlite_db.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The main window with every handler bound, over the shipped city table (or
// another one).
class PickedZones : public ::testing::Test {
protected:
    TempFolder folder;
    ScriptedPlatform platform;
    std::unique_ptr<Session> session;
    std::shared_ptr<DatabaseHandlers> h;

    void open(const fs::path& cities = DATA_DIR "/NewDB.sqlite") {
        h.reset();
        session = std::make_unique<Session>(platform, folder.path());
        h = connect_main_window(*session, folder.path() / "DB.sqlite", cities);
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
    // universal time (the birth at the hour typed, no minutes).
    double chart_zone(double local_hour) {
        f().SSTab1.select("Личный");
        f().Command30.click();
        EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
        EXPECT_TRUE(s().natal.chart_complete);
        const double zone = std::fmod(local_hour - s().chart_ut_hours + 48, 24);
        return zone > 14 ? zone - 24 : zone;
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
        // Moscow: the tables to March 2011, the database after.
        {"Россия", "Москва", "2013", "7", "15", "4", "0", 4},
        {"Россия", "Москва", "1985", "7", "1", "4", "0", 4},
        {"Россия", "Москва", "2016", "7", "1", "3", "0", 3},
        // A switch day and the winter of 1991: the tables' rule counts once.
        {"Россия", "Москва", "1985", "3", "31", "4", "0", 4},
        {"Россия", "Москва", "1991", "11", "15", "2", "0", 2},
        // Saratov moved to four hours in December 2016.
        {"Россия", "Саратов", "2018", "1", "15", "4", "0", 4},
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

// The other tabs get the zone of their own date, in their whole boxes.
TEST_F(PickedZones, OtherTabsTakeTheClockOfTheirDate) {
    f().v2.set_text("1990");
    f().v3.set_text("1");
    f().v4.set_text("15");
    pick("Совместимость", "Австралия", "Сидней");
    EXPECT_EQ(f().Text10.text, "11");

    f().TEXT68.set_text("2026");
    f().Text62.set_text("1");
    f().Text66.set_text("10");
    pick("Прогноз по дням", "Индия", "Дели");
    EXPECT_EQ(f().Text70.text, "5,5");
    EXPECT_EQ(f().Text30.text, " 5,5");

    // The life event's date and place on "Ректификация".
    s().rectification.form2.event_year_entered = 1990;
    s().rectification.form2.event_month = 1;
    s().rectification.form2.event_day_entered = 15;
    pick("Ректификация", "Австралия", "Сидней");
    EXPECT_EQ(s().rectification.form2.l_8.text, "11");
    EXPECT_EQ(f().Text70.text, "11");
}

// The 2026 forecast of a Moscow birth: Moscow has had +3 all year since 26
// October 2014, whether the birth place was picked or typed; the forecast by
// days takes the year forecast's zone when its own box is empty.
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
        EXPECT_EQ(f().Text69.text, "3") << how;
        EXPECT_EQ(s().year_forecast_zone_offset, 3) << how;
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

// A zone typed over the pick's is the user's: the chart takes it as typed, with
// the rules for a typed zone.
TEST_F(PickedZones, ZoneTypedOverThePickIsTheUsers) {
    type_birth("1990", "7", "15");
    pick("Личный", "Австралия", "Сидней");
    f().l_8.set_text("9");
    EXPECT_DOUBLE_EQ(chart_zone(12), 9);
}

// A user's own city table of an earlier version, without zone names: every pick
// works without a message; the regions of the former USSR keep their tables,
// and a city outside them its stored offset, with no Soviet summer time.
TEST_F(PickedZones, EarlierCityTableWithoutZoneNames) {
    const fs::path old = folder.path() / "old.sqlite";
    {
        SqliteDb db(old, SqliteDb::Mode::ReadWriteCreate);
        db.exec(
            "CREATE TABLE strani (id INTEGER PRIMARY KEY, strana TEXT);"
            "CREATE TABLE goroda (id INTEGER, id_un INTEGER PRIMARY KEY, gorod TEXT, sg INTEGER, sm INTEGER,"
            " dg INTEGER, dm INTEGER, raznica REAL, k INTEGER);"
            "INSERT INTO strani VALUES (1, 'Россия'), (2, 'Индия'), (3, 'Австралия');"
            "INSERT INTO goroda VALUES (1, 8000, 'Москва', 55, 45, 37, 37, 3, 6),"
            " (2, 8001, 'Дели', 28, 39, 77, 14, 5.5, 62), (3, 8002, 'Сидней', -33, 52, 151, 12, 10, 62);");
    }
    open(old);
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

// A city added by the user to the shipped table, with no zone name: its
// region's rules, as before.
TEST_F(PickedZones, CityWithoutAZoneNameInTheShippedTable) {
    const fs::path copy = folder.path() / "copy.sqlite";
    fs::copy_file(DATA_DIR "/NewDB.sqlite", copy);
    {
        SqliteDb db(copy, SqliteDb::Mode::ReadWrite);
        db.exec(
            "INSERT INTO goroda (id, id_un, gorod, sg, sm, dg, dm, raznica, k) "
            "SELECT id, 32000, 'Мой посёлок', 55, 0, 38, 0, 3, 6 FROM goroda WHERE gorod = 'Москва' AND k = 6;");
    }
    open(copy);
    type_birth("2013", "7", "15");
    pick("Личный", "Россия", "Мой посёлок");
    EXPECT_EQ(f().l_8.text, "4");
    EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
}

}  // namespace
