#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "common/text.h"
#include "core/entry_values.h"
#include "core/session.h"
#include "form/city_picker.h"
#include "place/city_clock.h"
#include "place/city_rows.h"
#include "form/zone_boxes.h"
#include "mainwin/people_db.h"
#include "runs/wiring.h"
#include "store/sqlite_db.h"
#include "support/city_database.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// A small city database: a few countries (one of them stored under another id)
// and cities chosen so that the historical zone rules leave their offsets alone
// on the dates used below (1961 and June 1930).
void make_fixture(const fs::path& file) {
    make_city_database(file,
                       {{1, "Россия"}, {159, "Старое имя"}, {269, "Новое имя"}, {7, "Австралия"}, {8, std::nullopt}},
                       {{1, 8000, "Москва", 55, 45, 37, 37, 3, 6, ""},
                        {1, 8001, "Без кода", 50, 0, 40, 0, 3, 0, ""},
                        {1, 8002, "Ёлкино", 56, 10, 60, 5, 5, 28, ""},
                        {159, 8003, "Под старым", 10, 1, 20, 2, 2, 62, ""},
                        {7, 8004, "Сидней", -33, 52, 151, 12, 10, 62, ""},
                        {1, 8005, "Запад", 40, 43, -74, 0, -5, 62, ""},
                        {1, 8006, std::nullopt, 1, 1, 1, 1, 1, 1, ""},
                        {1, 8007, "Абакан", 53, 43, 91, 26, 7, 43, ""}},
                       CityTableLayout::Earlier);
}

class CityPickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        make_fixture(dir / "NewDB.sqlite");
        session = std::make_unique<Session>(platform, dir);
        h = connect_main_window(*session);
        // Birth data of the natal boxes.
        f().l_1.set_text("Иван");
        f().l_3.set_text("1961");
        f().l_4.set_text("4");
        f().l_5.set_text("12");
        f().l_6.set_text("9");
        f().l_7.set_text("7");
    }
    void TearDown() override {
        h.reset();
        session.reset();
    }

    Formmain& f() { return session->form; }
    CityPicker& picker() { return h->picker; }

    void choose_country(const std::string& name) {
        auto& list = picker().form.strani;
        for (std::size_t i = 0; i < list.items.size(); ++i)
            if (list.items[i] == name) {
                list.list_index = static_cast<int>(i);
                strani_Click(*session, picker());
                return;
            }
        FAIL() << "no country " << name;
    }
    void pick(const std::string& country, const std::string& city) {
        choose_country(country);
        auto& list = picker().form.goroda;
        for (std::size_t i = 0; i < list.items.size(); ++i)
            if (list.items[i] == city) {
                list.list_index = static_cast<int>(i);
                goroda_Click(*session, picker());
                return;
            }
        FAIL() << "no city " << city;
    }

    TempFolder folder;
    const fs::path& dir = folder.path();
    ScriptedPlatform platform;
    std::unique_ptr<Session> session;
    std::shared_ptr<DatabaseHandlers> h;
};

TEST_F(CityPickerTest, ShowingLoadsTheCountriesAndAliasedCountryListsItsTarget) {
    f().Command4.click();
    ASSERT_TRUE(picker().form.visible);
    EXPECT_EQ(picker().form.caption, "Города");
    // Sorted in Russian order; a country without a name is left out.
    EXPECT_EQ(picker().form.strani.items,
              (std::vector<std::string>{"Австралия", "Новое имя", "Россия", "Старое имя"}));

    choose_country("Россия");
    EXPECT_EQ(picker().form.goroda.items, (std::vector<std::string>{"Абакан", "Без кода", "Ёлкино", "Запад", "Москва"}));
    choose_country("Новое имя");  // id 269 lists the cities stored under 159
    EXPECT_EQ(picker().form.goroda.items, (std::vector<std::string>{"Под старым"}));
    ASSERT_EQ(picker().form.goroda.item_data.size(), 1u);
    EXPECT_EQ(picker().form.goroda.item_data[0], 8003);
}

TEST_F(CityPickerTest, PersonalTabFillsEveryPlaceBoxAndTheZone) {
    f().SSTab1.select("Личный");
    f().Command4.click();
    pick("Россия", "Москва");

    struct BoxCase {
        TextBox* box;
        const char* text;
    };
    const BoxCase expected[] = {
        // clang-format off
        {&f().l_10, "55"},   {&f().l_11, "45"},   {&f().l_12, "37"},   {&f().l_13, "37"},   {&f().l_8, "3"},
        {&f().l_2, "Москва"}, {&f().Text2, "Москва"}, {&f().Text1, "55"},  {&f().Text7, "45"},  {&f().Text8, "37"},
        {&f().Text9, "37"},  {&f().Text10, ""},   {&f().Text26, "55"}, {&f().Text27, "45"}, {&f().Text28, "37"},
        {&f().Text29, "37"}, {&f().Text80, "55"}, {&f().Text79, "45"}, {&f().Text78, "37"}, {&f().Text77, "37"},
        {&f().Text69, ""},   {&f().Text70, "3"},  {&f().Text30, "3"},
        // clang-format on
    };
    for (const auto& c : expected) EXPECT_EQ(c.box->text, c.text) << c.box->name;
    EXPECT_EQ(birth_place_city(*session), Var(8000)) << "the birth place stands for the city picked";
    EXPECT_EQ(session->region_code, 0);
    EXPECT_EQ(session->zone_offset_standard, 3);
    // The partner's and the forecast by days' boxes wait for the dates of their
    // tabs; the year forecast's shows the birth's zone until its year is typed.
    f().v2.set_text("1929");
    f().v3.set_text("2");
    EXPECT_EQ(f().Text10.text, "") << "no day yet";
    f().v4.set_text("9");
    EXPECT_EQ(f().Text10.text, "2") << "before the decree time of 1930";
    f().TEXT68.set_text("1929");
    f().Text62.set_text("1");
    EXPECT_EQ(f().Text69.text, "2") << "an empty day is the first of the month";
    f().so.set_text("1929");
    EXPECT_EQ(f().Text30.text, "2");
}

// The zone the pick leaves must not depend on what the zone box showed before:
// the summer hour of the date survives whatever text the box held.
TEST_F(CityPickerTest, ZoneOfThePickDoesNotDependOnTheBoxBefore) {
    for (const char* before : {"3", "4", "5", ""}) {
        f().l_8.set_text(before);
        f().l_3.set_text("1990");
        f().l_4.set_text("7");
        f().l_5.set_text("15");
        f().SSTab1.select("Личный");
        f().Command4.click();
        pick("Россия", "Москва");
        EXPECT_EQ(f().l_8.text, "4") << "box showed \"" << before << "\"";
        EXPECT_EQ(session->zone_offset_with_dst, 4) << before;
    }
}

TEST_F(CityPickerTest, DecreeHourAndRegionCodeZero) {
    struct Case {
        const char* year;
        const char* month;
        const char* day;
        const char* city;
        const char* zone;
    };
    const Case cases[] = {
        {"1930", "6", "21", "Москва", "3"},  // on the decree day
        {"1930", "6", "20", "Москва", "2"},  // the day before: one hour less
        {"1929", "12", "31", "Москва", "2"},
        {"1961", "4", "12", "Без кода", "2"},  // region code 0: one hour less whatever the date
    };
    f().Command4.click();
    for (const auto& c : cases) {
        f().l_3.set_text(c.year);
        f().l_4.set_text(c.month);
        f().l_5.set_text(c.day);
        pick("Россия", c.city);
        EXPECT_EQ(f().l_8.text, c.zone) << c.city << " " << c.year << "-" << c.month << "-" << c.day;
    }
}

// A city west of Greenwich: its zone with its sign in the birth's box and the
// year forecast's.
TEST_F(CityPickerTest, WesternCityGetsItsZoneWithItsSign) {
    f().Command4.click();
    f().l_6.set_text("");
    pick("Россия", "Запад");
    EXPECT_EQ(f().l_8.text, "-5");
    EXPECT_EQ(f().Text30.text, "-5");
}

TEST_F(CityPickerTest, YearTabLeavesTheNatalPlaceAlone) {
    f().l_8.set_text("2");
    f().l_10.set_text("1");
    f().l_11.set_text("2");
    f().l_12.set_text("3");
    f().l_13.set_text("4");
    f().so.set_text("1961");
    f().SSTab1.select("Годовой");
    f().Command5.click();
    pick("Россия", "Ёлкино");
    EXPECT_EQ(f().l_8.text, "2");
    EXPECT_EQ(f().l_10.text, "1");
    EXPECT_EQ(f().l_11.text, "2");
    EXPECT_EQ(f().l_12.text, "3");
    EXPECT_EQ(f().l_13.text, "4");
    EXPECT_EQ(f().Text26.text, "56");
    EXPECT_EQ(f().Text27.text, "10");
    EXPECT_EQ(f().Text28.text, "60");
    EXPECT_EQ(f().Text29.text, "5");
    EXPECT_EQ(f().Text30.text, "5");  // the zone of the birthday in the year of the solar return
    EXPECT_EQ(f().l_2.text, "") << "the birth place keeps its name";
    EXPECT_EQ(f().Text2.text, "");
}

// On "Ректификация" the city is the life event's place: the event form's zone
// box. The birth's boxes, the working date and the forecast place of the run
// record, which the year forecast reads, stay.
TEST_F(CityPickerTest, RectificationTabFillsTheEventsPlaceAndLeavesTheBirth) {
    session->work_day = 17;
    f().Text26.set_text("59");
    f().Text27.set_text("57");
    f().Text28.set_text("30");
    f().Text29.set_text("19");
    f().l_8.set_text("2");  // as an earlier natal run left the zone
    f().l_10.set_text("1");
    Form2& event = session->rectification.form2;
    event.Text5.set_text("1961");
    event.Text6.set_text("11");
    event.Text7.set_text("3");
    f().SSTab1.select("Ректификация");
    f().Command4.click();
    pick("Россия", "Москва");
    EXPECT_EQ(session->work_day, 17);
    EXPECT_EQ(f().l_10.text, "1");
    EXPECT_EQ(f().l_11.text, "");
    EXPECT_EQ(f().l_8.text, "2");
    EXPECT_EQ(f().Text70.text, "");
    EXPECT_EQ(event.l_8.text, "3");
    for (const auto& [box, shown] :
         {std::pair{&f().Text26, "59"}, {&f().Text27, "57"}, {&f().Text28, "30"}, {&f().Text29, "19"}})
        EXPECT_EQ(box->text, shown) << box->name << ": the year tab's place as typed";
    EXPECT_EQ(f().Text69.text, "");  // not written on this tab
}

// The partner's and the day forecast's places take the zone of their own
// dates (Moscow before the decree time of 1930 an hour less) and leave the
// birth place alone.
TEST_F(CityPickerTest, CompatibilityAndDayForecastTabsUseTheirOwnDates) {
    f().v2.set_text("1929");
    f().v3.set_text("2");
    f().v4.set_text("9");
    f().SSTab1.select("Совместимость");
    f().Command6.click();
    pick("Россия", "Москва");
    EXPECT_EQ(f().Text10.text, "2");
    EXPECT_EQ(f().Text1.text, "55");
    EXPECT_EQ(f().l_10.text, "") << "the birth place stays";
    EXPECT_EQ(f().l_8.text, "3");
    EXPECT_EQ(f().Text80.text, "");

    f().TEXT68.set_text("1929");
    f().Text62.set_text("1");
    f().Text66.set_text("5");
    f().SSTab1.select("Прогноз по дням");
    f().Command3.click();
    pick("Россия", "Ёлкино");
    EXPECT_EQ(f().Text80.text + " " + f().Text79.text + " " + f().Text78.text + " " + f().Text77.text, "56 10 60 5");
    EXPECT_EQ(f().Text69.text, "4");
    EXPECT_EQ(f().Text1.text, "55") << "the partner's place stays";
    EXPECT_EQ(f().l_10.text, "");
}

TEST_F(CityPickerTest, SecondPickReplacesTheFirst) {
    f().Command4.click();
    pick("Россия", "Москва");
    pick("Австралия", "Сидней");
    EXPECT_EQ(f().l_10.text, "-33");
    EXPECT_EQ(f().l_11.text, "52");
    EXPECT_EQ(f().l_12.text, "151");
    EXPECT_EQ(f().l_13.text, "12");
    EXPECT_EQ(f().l_8.text, "10");
    EXPECT_EQ(f().l_2.text, "Сидней");
    EXPECT_EQ(f().Text9.text, "12");
    EXPECT_EQ(birth_place_city(*session), Var(8004));
}

TEST_F(CityPickerTest, ClosingUnloadsAndTheNextShowingReloads) {
    f().Command4.click();
    choose_country("Россия");
    city_picker_Form_Unload(picker());
    EXPECT_FALSE(picker().form.visible);
    EXPECT_FALSE(picker().form.dbsCurrent);
    f().Command4.click();
    EXPECT_TRUE(picker().form.visible);
    EXPECT_EQ(picker().form.strani.items.size(), 4u);
    EXPECT_TRUE(picker().form.goroda.items.empty());
}

// A change «База городов» stores while the picker is open is in its lists
// once the picker reads them again (the user back in it, or showing it): a
// city added or renamed is listed where it sorts, one deleted is gone, and
// the country and city chosen stay chosen where the database still holds them.
TEST_F(CityPickerTest, AnOpenPickerListsTheCitiesAsTheDatabaseHoldsThem) {
    f().Command4.click();
    choose_country("Россия");
    picker().form.goroda.list_index = 4;  // Москва
    int refreshed = 0;
    picker().on_refresh = [&] { ++refreshed; };
    city_picker_read_again(*session, picker());
    EXPECT_EQ(refreshed, 0) << "nothing changed, nothing read again";

    add_city_row(dir / "NewDB.sqlite", {{"id", "1"}, {"gorod", "Новый Калачинск"}, {"sg", "55"}, {"sm", "3"}, {"dg", "74"}, {"dm", "35"}, {"raznica", "6"}, {"k", "62"}});
    ASSERT_TRUE(delete_city_row(dir / "NewDB.sqlite", 1, "Абакан"));
    ASSERT_TRUE(change_city_cell(dir / "NewDB.sqlite", 7, "Сидней", {"gorod", "Сидней (Австралия)"}));
    city_picker_read_again(*session, picker());
    EXPECT_EQ(refreshed, 1);
    const CityPickerForm& form = picker().form;
    EXPECT_EQ(form.strani.items[static_cast<std::size_t>(form.strani.list_index)], "Россия");
    EXPECT_EQ(form.goroda.items, (std::vector<std::string>{"Без кода", "Ёлкино", "Запад", "Москва", "Новый Калачинск"}));
    EXPECT_EQ(form.goroda.list_index, 3);
    // The new city is picked as any other.
    pick("Россия", "Новый Калачинск");
    EXPECT_EQ(f().l_2.text, "Новый Калачинск");
    EXPECT_EQ(f().l_12.text, "74");

    // The chosen city deleted: none is chosen, none picked.
    ASSERT_TRUE(delete_city_row(dir / "NewDB.sqlite", 1, "Новый Калачинск"));
    f().Command4.click();  // showing it again reads it again too
    EXPECT_EQ(form.goroda.list_index, -1);
    EXPECT_EQ(form.goroda.items, (std::vector<std::string>{"Без кода", "Ёлкино", "Запад", "Москва"}));
    choose_country("Австралия");
    EXPECT_EQ(form.goroda.items, (std::vector<std::string>{"Сидней (Австралия)"}));
    EXPECT_TRUE(platform.messages.empty());
    picker().on_refresh = nullptr;
}

TEST_F(CityPickerTest, MissingDatabaseIsReported) {
    picker().database_path = dir / "nowhere.sqlite";
    f().Command4.click();
    EXPECT_FALSE(picker().form.visible);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].find("базу городов"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "nowhere.sqlite"));
}

// A city stored outside what the boxes take (an earlier version's table, or
// one edited elsewhere) fills nothing: the message names the city and what
// its row holds, and the next «Рассчитать» is not blamed on a box the user
// never typed in. The same row within the bounds is picked.
TEST_F(CityPickerTest, ACityStoredOutOfBoundsIsNotPicked) {
    const std::string moscow = "Город «Москва» не выбран: в базе городов у него ";
    const std::string mend = ". Исправьте запись этого города в базе городов.";
    const struct {
        const char* column;
        const char* stored;  // nullptr: Null
        std::string message;
    } cases[] = {
        {"sg", "999", moscow + "записана широта 999° 45′, а она должна быть от -90° до 90°" + mend},
        {"sg", "90", moscow + "записана широта 90° 45′, а она должна быть от -90° до 90°" + mend},
        {"sg", nullptr, moscow + "не записана широта" + mend},
        {"sm", "60", moscow + "записаны минуты широты 60, а они должны быть от -59 до 59" + mend},
        {"dg", "-181", moscow + "записана долгота -181° 37′, а она должна быть от -180° до 180°" + mend},
        {"dm", "-99", moscow + "записаны минуты долготы -99, а они должны быть от -59 до 59" + mend},
        {"raznica", "14.5", moscow + "записана разница с Гринвичем 14,5 ч, а она должна быть от -14 до 14 часов" + mend},
        {"k", "63", moscow + "записан код правил летнего времени 63, а он должен быть целым числом от 0 до 62" + mend},
    };
    f().SSTab1.select("Личный");
    f().l_10.set_text("10");
    f().l_11.set_text("5");
    f().l_2.set_text("Тверь");
    // Every place, zone and name box a pick for the birth fills.
    const std::vector<TextBox*> boxes = {&f().l_10, &f().l_11, &f().l_12, &f().l_13, &f().l_8, &f().Text6,
                                         &f().l_2, &f().Text2, &f().Text1, &f().Text26, &f().Text80, &f().Text30};
    std::vector<std::string> typed;
    for (const TextBox* box : boxes) typed.push_back(box->text);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + (c.stored ? c.stored : "Null"));
        {
            SqliteDb db(dir / "NewDB.sqlite");
            db.exec("UPDATE goroda SET sg = 55, sm = 45, dg = 37, dm = 37, raznica = 3, k = 6 WHERE id_un = 8000");
            auto st = db.prepare(std::string("UPDATE goroda SET \"") + c.column + "\" = ?1 WHERE id_un = 8000");
            if (c.stored)
                st->bind(1, std::string(c.stored));
            else
                st->bind_null(1);
            st->execute();
        }
        platform.messages.clear();
        city_picker_Form_Unload(picker());
        f().Command4.click();
        pick("Россия", "Москва");
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0], c.message);
        for (std::size_t b = 0; b < boxes.size(); ++b) EXPECT_EQ(boxes[b]->text, typed[b]) << boxes[b]->name;
        EXPECT_EQ(f().l_10.text, "10");
        EXPECT_EQ(birth_place_city(*session), Var());
    }

    // Minutes of 75 are hundredths of a degree in a row of an old table (an
    // id below 7113), and within its bounds there.
    {
        SqliteDb db(dir / "NewDB.sqlite");
        db.exec(
            "UPDATE goroda SET id_un = 5000, sg = 55, sm = 75, dg = 37, dm = 37, raznica = 3, k = 6"
            " WHERE id_un = 8000");
    }
    platform.messages.clear();
    city_picker_Form_Unload(picker());
    f().Command4.click();
    pick("Россия", "Москва");
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(f().l_10.text, "55");
    EXPECT_EQ(f().l_11.text, "75");
    EXPECT_EQ(f().l_2.text, "Москва");
    EXPECT_EQ(birth_place_city(*session), Var(5000));
}

// Every city of the shipped database is within what a pick takes.
TEST(ShippedCityDatabase, EveryCityIsWithinWhatAPickTakes) {
    SqliteDb db(DATA_DIR "/NewDB.sqlite", SqliteDb::Mode::ReadOnly);
    auto st = db.prepare("SELECT sg, sm, dg, dm, raznica, k, gorod, tz, id_un FROM goroda");
    int cities = 0;
    while (st->step()) {
        ++cities;
        const CityRow row = read_city_row(*st, 0, true);
        EXPECT_TRUE(city_row_faults(row, st->integer(8)).empty()) << *row.gorod;
    }
    EXPECT_GT(cities, 20000);
}

// The shipped city database: real places with their coordinates, zones and
// region codes.
TEST(ShippedCityDatabase, KnownCitiesHaveTheirPlacesAndZones) {
    SqliteDb db(DATA_DIR "/NewDB.sqlite", SqliteDb::Mode::ReadOnly);
    struct Case {
        const char* country;
        const char* city;
        double lat, lon, zone;
        int region;
    };
    const Case cases[] = {
        {"Россия", "Москва", 55.75, 37.62, 3, 6},
        {"Россия", "Новосибирск", 55.04, 82.93, 7, 43},
        {"Россия", "Киев", 50.45, 30.52, 2, 9},
        {"Россия", "Алматы", 43.25, 76.92, 5, 38},
        {"США", "Нью-Йорк", 40.71, -74.01, -5, 62},
        {"Австралия", "Сидней", -33.87, 151.21, 10, 62},
        {"Эквадор", "Кито", -0.23, -78.52, -5, 62},
        {"Великобритания", "Лондон", 51.51, -0.13, 0, 62},
        // Region codes chosen for zones whose history sets them apart.
        {"Россия", "Минск", 53.90, 27.57, 3, 8},
        {"Россия", "Симферополь", 44.95, 34.10, 3, 12},
        {"Россия", "Самара", 53.20, 50.15, 4, 25},
        {"Россия", "Ашхабад", 37.95, 58.38, 5, 29},
        {"Россия", "Бишкек", 42.87, 74.59, 6, 38},
        {"Россия", "Баку", 40.38, 49.89, 4, 17},
    };
    auto st = db.prepare(
        "SELECT sg, sm, dg, dm, raznica, k, id_un FROM goroda g JOIN strani s ON s.id = g.id"
        " WHERE s.strana = ?1 AND g.gorod = ?2");
    for (const auto& c : cases) {
        st->reset();
        st->bind(1, c.country).bind(2, c.city);
        ASSERT_TRUE(st->step()) << c.city;
        // Degrees carry the sign; below one degree the minutes carry it.
        auto value = [&](int deg_col, int min_col) {
            double d = st->real(deg_col), m = st->real(min_col);
            return d != 0 ? d + std::copysign(m / 60, d) : m / 60;
        };
        EXPECT_NEAR(value(0, 1), c.lat, 0.02) << c.city;
        EXPECT_NEAR(value(2, 3), c.lon, 0.02) << c.city;
        EXPECT_EQ(st->real(4), c.zone) << c.city;
        EXPECT_EQ(st->integer(5), c.region) << c.city;
        EXPECT_GE(st->integer(6), city_id_first_minutes) << c.city;
        EXPECT_LE(st->integer(6), 32767) << c.city;
        EXPECT_LT(st->real(1), 60) << c.city;
        EXPECT_LT(st->real(3), 60) << c.city;
    }
    // Every city belongs to a listed country, and no country uses the ids that
    // the picker treats specially.
    auto orphans = db.prepare("SELECT count(*) FROM goroda WHERE id NOT IN (SELECT id FROM strani)");
    ASSERT_TRUE(orphans->step());
    EXPECT_EQ(orphans->integer(0), 0);
    auto reserved = db.prepare("SELECT count(*) FROM strani WHERE id IN (159, 269)");
    ASSERT_TRUE(reserved->step());
    EXPECT_EQ(reserved->integer(0), 0);
}

// What the picker lists: names in Cyrillic that a report file can hold, no
// name twice in one country, and ids in the order the picker sorts.
TEST(ShippedCityDatabase, NamesAreRussianUniqueAndIdsFollowTheListOrder) {
    SqliteDb db(DATA_DIR "/NewDB.sqlite", SqliteDb::Mode::ReadOnly);
    auto russian = [](const std::string& name) {
        for (char ch : name)
            if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) return false;
        // A letter Windows-1251 cannot hold would come back as '?'.
        return text::from_cp1251(text::to_cp1251(name)) == name;
    };
    auto countries = db.prepare("SELECT strana FROM strani");
    while (countries->step()) EXPECT_TRUE(russian(countries->text(0))) << countries->text(0);

    auto cities = db.prepare("SELECT id, gorod FROM goroda ORDER BY id, id_un");
    std::set<std::pair<long long, std::string>> seen;
    long long country = -1;
    std::string previous;
    int count = 0;
    while (cities->step()) {
        ++count;
        const std::string name = cities->text(1);
        EXPECT_TRUE(russian(name)) << name;
        EXPECT_TRUE(seen.emplace(cities->integer(0), name).second) << "twice in one country: " << name;
        if (cities->integer(0) == country) {
            EXPECT_LT(russian_collation::compare(previous, name), 0) << previous << " before " << name;
        }
        country = cities->integer(0);
        previous = name;
    }
    EXPECT_GT(count, 20000);
}

// Putting the names into Russian kept every city of the former USSR: each
// place of the earlier database is there, by its coordinates, with the same
// offset and region code.
TEST(ShippedCityDatabase, EveryCityOfTheFormerUssrKeptItsZoneAndRegion) {
    SqliteDb db(DATA_DIR "/NewDB.sqlite", SqliteDb::Mode::ReadOnly);
    std::set<std::vector<double>> places;
    auto st = db.prepare("SELECT sg, sm, dg, dm, raznica, k FROM goroda");
    while (st->step()) places.insert({st->real(0), st->real(1), st->real(2), st->real(3), st->real(4), st->real(5)});

    std::ifstream earlier(SOURCE_DIR "/tests/form/data/former_ussr_cities.csv");
    ASSERT_TRUE(earlier);
    std::string line;
    int count = 0;
    while (std::getline(earlier, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<double> row;
        std::stringstream fields(line);
        for (std::string field; std::getline(fields, field, ',');) row.push_back(std::stod(field));
        ASSERT_EQ(row.size(), 6u) << line;
        EXPECT_TRUE(places.count(row)) << "missing or changed: " << line;
        ++count;
    }
    EXPECT_GT(count, 1600);
}

}  // namespace

namespace {

// A pick from the shipped database takes the city's clock on the birth date from
// the time-zone database: the natal zone box ends with the offset in force.
TEST(ShippedCityDatabase, PickedCitiesGetTheOffsetOfTheirDate) {
    struct Case {
        const char* country;
        const char* city;
        const char* year;
        const char* month;
        const char* day;
        const char* zone;
    };
    const Case cases[] = {
        {"Россия", "Москва", "1990", "1", "15", "3"},
        {"Россия", "Москва", "1990", "7", "15", "4"},
        {"Россия", "Москва", "1925", "1", "15", "2"},
        {"Россия", "Новосибирск", "1980", "1", "15", "7"},
        {"Россия", "Киев", "1985", "1", "15", "3"},
        {"Россия", "Киев", "1995", "1", "15", "2"},
        {"Россия", "Алматы", "1970", "1", "15", "6"},
        {"США", "Нью-Йорк", "1961", "1", "15", "-5"},
        {"Австралия", "Сидней", "1961", "1", "15", "10"},
        // Cities whose zone history differs from their neighbours': Belarus kept
        // Moscow summer time from 2011, Crimea took Moscow time in 2014, Samara
        // has been an hour ahead of Moscow since 1991, Turkmenistan and Kyrgyzstan
        // kept their offsets after the Russian changes of 2011 and 2014.
        // clang-format off
        {"Россия", "Минск", "1995", "1", "15", "2"},       {"Россия", "Минск", "2015", "1", "15", "3"},
        {"Россия", "Симферополь", "1985", "1", "15", "3"}, {"Россия", "Симферополь", "2013", "1", "15", "2"},
        {"Россия", "Симферополь", "2016", "1", "15", "3"}, {"Россия", "Калининград", "1970", "1", "15", "3"},
        {"Россия", "Калининград", "1995", "1", "15", "2"}, {"Россия", "Самара", "1970", "1", "15", "4"},
        {"Россия", "Самара", "2016", "1", "15", "4"},      {"Россия", "Волгоград", "1980", "1", "15", "4"},
        {"Россия", "Саратов", "1980", "1", "15", "4"},     {"Россия", "Киров (Кировская область)", "2016", "1", "15", "3"},
        {"Россия", "Ашхабад", "1970", "1", "15", "5"},     {"Россия", "Ашхабад", "2013", "1", "15", "5"},
        {"Россия", "Бишкек", "1970", "1", "15", "6"},      {"Россия", "Бишкек", "2016", "1", "15", "6"},
        {"Россия", "Баку", "1970", "1", "15", "4"},        {"Россия", "Тбилиси", "1970", "1", "15", "4"},
        {"Россия", "Ереван", "1970", "1", "15", "4"},      {"Россия", "Алматы", "2016", "1", "15", "6"},
        // clang-format on
    };
    TempFolder folder;
    const fs::path& dir = folder.path();
    for (const auto& c : cases) {
        ScriptedPlatform platform;
        Session s(platform, dir);
        auto h = connect_main_window(s);
        s.form.l_3.set_text(c.year);
        s.form.l_4.set_text(c.month);
        s.form.l_5.set_text(c.day);
        s.form.l_6.set_text("12");
        s.form.Command4.click();
        CityPickerForm& form = h->picker.form;
        auto index_of = [](const ListBox& l, const char* text) {
            for (std::size_t i = 0; i < l.items.size(); ++i)
                if (l.items[i] == text) return static_cast<int>(i);
            return -1;
        };
        form.strani.list_index = index_of(form.strani, c.country);
        ASSERT_GE(form.strani.list_index, 0) << c.country;
        strani_Click(s, h->picker);
        form.goroda.list_index = index_of(form.goroda, c.city);
        ASSERT_GE(form.goroda.list_index, 0) << c.city;
        goroda_Click(s, h->picker);
        EXPECT_EQ(s.form.l_8.text, c.zone) << c.city << " " << c.year << "-" << c.month << "-" << c.day;
    }
}

}  // namespace

namespace {

// A city picked before the date is typed: while the zone boxes hold what the pick
// put there, each change of the date gives the zone a new pick on that date
// would give. A zone typed over by hand stays.
class ZoneAfterTheDate : public ::testing::Test {
protected:
    struct Picked {
        std::unique_ptr<ScriptedPlatform> platform = std::make_unique<ScriptedPlatform>();
        std::unique_ptr<Session> s;
        std::shared_ptr<DatabaseHandlers> h;
    };
    TempFolder folder;

    Picked session() {
        Picked p;
        p.s = std::make_unique<Session>(*p.platform, folder.path());
        p.h = connect_main_window(*p.s);
        return p;
    }
    static void pick(Picked& p, const char* tab, const char* city) {
        Formmain& f = p.s->form;
        f.SSTab1.select(tab);
        f.Command4.click();
        CityPickerForm& form = p.h->picker.form;
        auto index_of = [](const ListBox& l, const char* text) {
            for (std::size_t i = 0; i < l.items.size(); ++i)
                if (l.items[i] == text) return static_cast<int>(i);
            return -1;
        };
        form.strani.list_index = index_of(form.strani, "Россия");
        strani_Click(*p.s, p.h->picker);
        form.goroda.list_index = index_of(form.goroda, city);
        ASSERT_GE(form.goroda.list_index, 0) << city;
        goroda_Click(*p.s, p.h->picker);
    }
    // Types a date as a person types it, box by box.
    static void type_birth(Formmain& f, const char* year, const char* month, const char* day) {
        f.l_5.set_text(day);
        f.l_4.set_text(month);
        f.l_3.set_text(year);
        f.l_6.set_text("12");
    }
    static std::string zones(const Formmain& f) {
        return f.l_8.text + "|" + f.Text70.text + "|" + f.Text10.text + "|" + f.Text30.text + "|" + f.Text69.text;
    }
};

TEST_F(ZoneAfterTheDate, NatalDateTypedAfterThePickGivesTheZoneOfThatDate) {
    struct Case {
        const char* city;
        const char* before[3];  // the date in the boxes at the pick ("" = none yet)
        const char* after[3];   // the date typed afterwards
        const char* zone;       // the natal zone box then
    };
    const Case cases[] = {
        {"Москва", {"", "", ""}, {"1961", "4", "12"}, "3"},
        {"Москва", {"1985", "1", "15"}, {"1985", "7", "15"}, "4"},  // Soviet summer time
        {"Москва", {"1985", "7", "15"}, {"1985", "1", "15"}, "3"},
        {"Киев", {"1985", "1", "15"}, {"1995", "1", "15"}, "2"},  // after 1991
        {"Самара", {"1970", "1", "15"}, {"2016", "1", "15"}, "4"},
        {"Минск", {"1995", "1", "15"}, {"2015", "1", "15"}, "3"},  // after 2011
        {"Москва", {"2010", "1", "15"}, {"2012", "1", "15"}, ""},
    };
    for (const Case& c : cases) {
        Picked typed_after = session();
        type_birth(typed_after.s->form, c.before[0], c.before[1], c.before[2]);
        pick(typed_after, "Личный", c.city);
        type_birth(typed_after.s->form, c.after[0], c.after[1], c.after[2]);

        Picked picked_after = session();
        type_birth(picked_after.s->form, c.after[0], c.after[1], c.after[2]);
        pick(picked_after, "Личный", c.city);

        const std::string where = std::string(c.city) + " " + c.after[0] + "-" + c.after[1];
        EXPECT_EQ(zones(typed_after.s->form), zones(picked_after.s->form)) << where;
        EXPECT_EQ(typed_after.s->zone_offset_standard, picked_after.s->zone_offset_standard) << where;
        EXPECT_EQ(typed_after.s->zone_offset_with_dst, picked_after.s->zone_offset_with_dst) << where;
        if (*c.zone) {
            EXPECT_EQ(typed_after.s->form.l_8.text, c.zone) << where;
        }
    }
}

TEST_F(ZoneAfterTheDate, ZoneTypedByHandStays) {
    Picked p = session();
    pick(p, "Личный", "Москва");
    p.s->form.l_8.set_text("5");
    type_birth(p.s->form, "1961", "4", "12");
    EXPECT_EQ(p.s->form.l_8.text, "5");
}

TEST_F(ZoneAfterTheDate, ForecastTabsFollowTheirOwnDates) {
    // "Прогноз по дням": the day tab's zone box follows the forecast date.
    Picked days = session();
    Formmain& f = days.s->form;
    f.TEXT68.set_text("1985");
    f.Text62.set_text("1");
    f.Text66.set_text("15");
    pick(days, "Прогноз по дням", "Москва");
    f.Text62.set_text("7");
    Picked days_fresh = session();
    days_fresh.s->form.TEXT68.set_text("1985");
    days_fresh.s->form.Text62.set_text("7");
    days_fresh.s->form.Text66.set_text("15");
    pick(days_fresh, "Прогноз по дням", "Москва");
    EXPECT_EQ(zones(f), zones(days_fresh.s->form));

    // "Годовой": the solar-return year, at the birthday (summer time in 1985,
    // none in 2016).
    Picked year = session();
    type_birth(year.s->form, "1900", "7", "15");
    year.s->form.so.set_text("1985");
    pick(year, "Годовой", "Москва");
    const std::string in_1985 = zones(year.s->form);
    year.s->form.so.set_text("2016");
    Picked year_fresh = session();
    type_birth(year_fresh.s->form, "1900", "7", "15");
    year_fresh.s->form.so.set_text("2016");
    pick(year_fresh, "Годовой", "Москва");
    EXPECT_EQ(zones(year.s->form), zones(year_fresh.s->form));
    EXPECT_NE(zones(year.s->form), in_1985);
}

}  // namespace

namespace {

// People write the name on their Soviet birth certificate: each former name of a
// renamed city has a row at that city's place, zone and region code, and a
// smaller place that bears the former name as its own is marked with its region.
TEST(ShippedCityDatabase, FormerSovietNamesLeadToTheCityMeant) {
    SqliteDb db(DATA_DIR "/NewDB.sqlite", SqliteDb::Mode::ReadOnly);
    auto st = db.prepare(
        "SELECT sg, sm, dg, dm, raznica, k FROM goroda g JOIN strani s ON s.id = g.id"
        " WHERE s.strana = ?1 AND g.gorod = ?2");
    auto row_of = [&](const char* country, const std::string& city) {
        st->reset();
        st->bind(1, country).bind(2, city);
        std::vector<double> row;
        if (st->step())
            for (int col = 0; col < 6; ++col) row.push_back(st->real(col));
        return row;
    };
    const std::pair<const char*, const char*> renamed[] = {
        // clang-format off
        {"Свердловск", "Екатеринбург"}, {"Куйбышев", "Самара"},     {"Ленинград", "Санкт-Петербург"},
        {"Горький", "Нижний Новгород"}, {"Фрунзе", "Бишкек"},       {"Алма-Ата", "Алматы"},
        {"Целиноград", "Астана"},       {"Днепропетровск", "Днепр"}, {"Ворошиловград", "Луганск"},
        {"Жданов", "Мариуполь"},        {"Калинин", "Тверь"},       {"Чимкент", "Шымкент"},
        {"Кустанай", "Костанай"},       {"Семипалатинск", "Семей"},
        // clang-format on
    };
    for (const auto& [former, today] : renamed) {
        const std::vector<double> city = row_of("Россия", today);
        ASSERT_EQ(city.size(), 6u) << today;
        EXPECT_EQ(row_of("Россия", std::string(former) + " (" + today + ")"), city) << former;
    }
    // The namesakes, told apart by their region; no row keeps the bare former name.
    const std::vector<double> sverdlovsk_ukraine = row_of("Россия", "Свердловск (Украина, Луганская область)");
    ASSERT_EQ(sverdlovsk_ukraine.size(), 6u);
    EXPECT_EQ(sverdlovsk_ukraine[0], 48);
    EXPECT_EQ(row_of("Россия", "Куйбышев (Новосибирская область)").size(), 6u);
    EXPECT_TRUE(row_of("Россия", "Свердловск").empty());
    EXPECT_TRUE(row_of("Россия", "Куйбышев").empty());
    // Large cities the list lacked, and names the sources gave wrongly.
    for (const auto& [country, city] : std::vector<std::pair<const char*, const char*>>{
             {"Россия", "Гомель"}, {"Россия", "Астана"}, {"США", "Панама-Сити"}, {"Германия", "Динслакен"}, {"Великобритания", "Дисайд"}})
        EXPECT_EQ(row_of(country, city).size(), 6u) << city;
    for (const auto& [country, city] : std::vector<std::pair<const char*, const char*>>{
             {"Россия", "Хомел"}, {"США", "Панама"}, {"Германия", "Динслакена"}, {"Великобритания", "Дисид"}})
        EXPECT_TRUE(row_of(country, city).empty()) << city;
}

}  // namespace
