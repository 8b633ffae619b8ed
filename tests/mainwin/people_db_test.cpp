#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>

#include "common/error_words.h"
#include "common/failure_log.h"
#include "core/session.h"
#include "mainwin/people_db.h"
#include "store/sqlite_db.h"
#include "support/city_database.h"
#include "support/control_characters.h"
#include "support/desk.h"
#include "support/file_size_limit.h"
#include "support/ordinary_rights.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"
#include "support/typed_birth.h"

namespace fs = std::filesystem;

namespace {

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void write_file(const fs::path& p, const std::string& content) {
    std::ofstream(p, std::ios::binary) << content;
}

class PeopleDbTest : public ::testing::Test {
protected:
    void SetUp() override {
        session = std::make_unique<Session>(platform, dir);
        h = connect_database_handlers(*session);
    }
    void TearDown() override {
        h.reset();
        session.reset();
    }

    Formmain& f() { return session->form; }

    // Types a person into the natal boxes.
    void type_person(const std::string& name, const std::string& place = "Москва") {
        f().l_1.set_text(name);
        f().l_5.set_text("12");
        f().l_4.set_text("4");
        f().l_3.set_text("1961");
        f().l_6.set_text("9");
        f().l_7.set_text("7");
        f().Text3.set_text("30");
        f().l_10.set_text("55");
        f().l_11.set_text("45");
        f().l_12.set_text("37");
        f().l_13.set_text("37");
        f().l_8.set_text("3");
        f().Text6.set_text("0");
        f().l_2.set_text(place);
        f().select_option(f().l_o_1);
    }

    // The stored rows, "k|id_un|tm" each, in id order.
    std::vector<std::string> stored_rows() {
        SqliteDb db(dir / "DB.sqlite");
        auto st = db.prepare("SELECT k, id_un, tm, sg, po, nazv FROM goroda ORDER BY id_un");
        std::vector<std::string> rows;
        while (st->step())
            rows.push_back(st->text(0) + "|" + st->text(1) + "|" + st->text(2) + "|" + st->text(3) + "|" +
                           st->text(4) + "|" + st->text(5));
        return rows;
    }

    int index_of(const ListBox& list, const std::string& name) {
        for (std::size_t i = 0; i < list.items.size(); ++i)
            if (list.items[i] == name) return static_cast<int>(i);
        return -1;
    }

    TempFolder folder;
    const fs::path& dir = folder.path();
    ScriptedPlatform platform;
    std::unique_ptr<Session> session;
    std::shared_ptr<DatabaseHandlers> h;
};

TEST_F(PeopleDbTest, SaveTakesTheIdFromBasaTxtAndRewritesIt) {
    write_file(dir / "basa.txt", "5\r\n");
    type_person("Иван");
    f().Command12.click();

    EXPECT_EQ(stored_rows(), (std::vector<std::string>{"Иван|5|9|55|1|Москва"}));
    EXPECT_EQ(read_file(dir / "basa.txt"), "6\r\n");
    ASSERT_EQ(f().goro.items, (std::vector<std::string>{"Иван"}));
    EXPECT_EQ(f().goro.item_data[0], 5);
}

TEST_F(PeopleDbTest, MissingBasaTxtStartsTheIdsAtOne) {
    type_person("Анна");
    f().Command12.click();
    EXPECT_EQ(stored_rows(), (std::vector<std::string>{"Анна|1|9|55|1|Москва"}));
    EXPECT_EQ(read_file(dir / "basa.txt"), "2\r\n");

    // The next save in the same run continues from the file.
    type_person("Борис");
    f().Command12.click();
    EXPECT_EQ(stored_rows().back(), "Борис|2|9|55|1|Москва");
    EXPECT_EQ(read_file(dir / "basa.txt"), "3\r\n");
}

TEST_F(PeopleDbTest, AnIdAlreadyTakenIsNeverGivenTwice) {
    type_person("Первый");
    f().Command12.click();
    type_person("Второй");
    f().Command12.click();
    // basa.txt lost its count: the next person still gets an id of their own.
    write_file(dir / "basa.txt", "1\r\n");
    type_person("Третий");
    f().Command12.click();
    auto rows = stored_rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2], "Третий|3|9|55|1|Москва");
    EXPECT_EQ(read_file(dir / "basa.txt"), "4\r\n");
}

TEST_F(PeopleDbTest, HostileNamesAndPlacesSaveAndLoadIntact) {
    const std::vector<std::string> names = {
        "O'Brien",
        "Robert'); DROP TABLE goroda;--",
        "a\"b\"c",
        "-- comment",
        "Пётр Ёлкин 🌟",
        "%_*?",
        "\\n\\r",
    };
    for (const auto& name : names) {
        type_person(name, name + " город");
        f().Command12.click();
    }
    ASSERT_EQ(stored_rows().size(), names.size());
    for (const auto& name : names) {
        f().l_1.set_text("");
        f().l_2.set_text("");
        int i = index_of(f().goro, name);
        ASSERT_GE(i, 0) << name;
        f().goro.list_index = i;
        f().goro.on_click();
        EXPECT_EQ(f().l_1.text, name);
        EXPECT_EQ(f().l_2.text, name + " город");
    }
    EXPECT_TRUE(platform.messages.empty());
}

// What "Сохранить" stores for boxes the user left empty: a person without a
// name as "N", the noon an untimed horoscope wrote into the time boxes as the
// unknown time it stands for. The boxes stay as they are: a later calculation
// reads them.
TEST_F(PeopleDbTest, SaveStoresTheUnknownTimeAndTheEmptyNameAndLeavesTheBoxes) {
    type_person("");
    f().l_10.set_text("");
    f().l_13.set_text("");
    f().l_6.set_text("12");
    f().l_7.set_text("0");
    BoxOrigins& o = session->box_origins;
    o.hour.written(BoxOrigin::Source::UntimedNoon, "12");
    o.minute.written(BoxOrigin::Source::UntimedNoon, "0");
    o.minutes_before_noon = "";
    f().Command12.click();

    {
        SqliteDb db(dir / "DB.sqlite");
        auto st = db.prepare("SELECT k, tm, \"min\", sg, sm, dm FROM goroda");
        ASSERT_TRUE(st->step());
        EXPECT_EQ(st->text(0), "N");
        EXPECT_EQ(st->text(1), "");
        EXPECT_EQ(st->text(2), "");
        EXPECT_EQ(st->text(3), "");  // stored as typed
        EXPECT_EQ(st->text(4), "45");
        EXPECT_EQ(st->text(5), "");
    }
    for (const auto& [box, shown] : {std::pair{&f().l_1, ""}, {&f().l_6, "12"}, {&f().l_7, "0"}, {&f().l_10, ""}, {&f().l_13, ""}, {&f().l_11, "45"}})
        EXPECT_EQ(box->text, shown) << box->name;

    // A birth time typed, noon included, keeps its 12.
    type_person("Полдень");
    f().l_6.type("12");
    f().Command12.click();
    EXPECT_EQ(stored_rows().back(), "Полдень|2|12|55|1|Москва");
}

// One "Сохранить" stores one row: "База" afterwards lists the people; it neither
// stores the person again nor the emptied form as a person "N". After a load it
// lists as well.
TEST_F(PeopleDbTest, SaveStoresOnceAndBaseThenOnlyLists) {
    type_person("Дважды");
    f().Command12.click();
    f().l_1.set_text("");
    f().l_3.set_text("");
    f().Command13.click();
    f().Command13.click();
    EXPECT_EQ(stored_rows(), (std::vector<std::string>{"Дважды|1|9|55|1|Москва"}));
    EXPECT_EQ(f().l_1.text, "");
    EXPECT_EQ(f().goro.items, (std::vector<std::string>{"Дважды"}));

    f().goro.list_index = 0;
    f().goro.on_click();
    EXPECT_EQ(f().l_1.text, "Дважды");
    f().Command13.click();
    EXPECT_EQ(stored_rows().size(), 1u);

    // A second "Сохранить" stores the person again, under the next id.
    f().Command12.click();
    EXPECT_EQ(stored_rows().back(), "Дважды|2|9|55|1|Москва");
    EXPECT_EQ(f().goro.items, (std::vector<std::string>{"Дважды", "Дважды"}));
}

// Each person «Сохранить» stores is told to what shows the people base (an
// open «Люди»); listing and loading change nothing and tell nothing.
TEST_F(PeopleDbTest, ASaveTellsWhatShowsThePeopleBase) {
    const std::string people = (dir / "DB.sqlite").string();
    f().on_load();
    f().Command13.click();
    EXPECT_EQ(platform.changed_databases, std::vector<std::string>{});
    type_person("Анна");
    f().Command12.click();
    EXPECT_EQ(platform.changed_databases, std::vector<std::string>{people});
    f().goro.list_index = 0;
    f().goro.on_click();
    f().Command13.click();
    f().Command14.click();
    EXPECT_EQ(platform.changed_databases, std::vector<std::string>{people});
    type_person("Борис");
    f().Command12.click();
    EXPECT_EQ(platform.changed_databases, (std::vector<std::string>{people, people}));
}

TEST_F(PeopleDbTest, LoadIntoNatalBoxesFillsEveryBoxAndTheSex) {
    type_person("Мария", "Тверь");
    f().Text3.set_text("15");
    f().Text6.set_text("30");
    f().select_option(f().l_o_2);
    f().Command12.click();

    // Clear the boxes, then load.
    for (TextBox* b : {&f().l_1, &f().l_2, &f().l_3, &f().l_4, &f().l_5, &f().l_6, &f().l_7, &f().Text3, &f().Text6,
                       &f().l_8, &f().l_10, &f().l_11, &f().l_12, &f().l_13})
        b->set_text("");
    f().select_option(f().l_o_1);
    session->person_sex = 1;
    f().goro.list_index = 0;
    f().goro.on_click();

    EXPECT_EQ(f().l_1.text, "Мария");
    EXPECT_EQ(f().l_2.text, "Тверь");
    EXPECT_EQ(f().l_3.text, "1961");
    EXPECT_EQ(f().l_4.text, "4");
    EXPECT_EQ(f().l_5.text, "12");
    EXPECT_EQ(f().l_6.text, "9");
    EXPECT_EQ(f().l_7.text, "7");
    EXPECT_EQ(f().Text3.text, "15");
    EXPECT_EQ(f().Text6.text, "30");
    EXPECT_EQ(f().l_8.text, "3");
    EXPECT_EQ(f().l_10.text, "55");
    EXPECT_EQ(f().l_11.text, "45");
    EXPECT_EQ(f().l_12.text, "37");
    EXPECT_EQ(f().l_13.text, "37");
    EXPECT_TRUE(f().l_o_2.value);
    EXPECT_FALSE(f().l_o_1.value);
}

// A person whose row holds a name and a date alone (added in «Люди», edited
// elsewhere) shows only what the row holds: the place, zone and time of the
// person shown before go, and the hour box left empty is the unknown time the
// row stands for. The same for a partner.
TEST_F(PeopleDbTest, ColumnsTheRowLacksEmptyTheirBoxes) {
    {
        PeopleDb db(dir / "DB.sqlite");
        db.db().exec(
            "INSERT INTO goroda(id, da, mon, gorod, k, po, id_un) VALUES (270, '3', '5', '1970', 'Без места', 'x', 7)");
    }
    type_person("Прежний");
    f().Command13.click();
    f().Command14.click();
    ASSERT_EQ(f().goro.items, (std::vector<std::string>{"Без места"}));
    f().goro.list_index = 0;
    f().goro.on_click();
    EXPECT_EQ(f().l_1.text, "Без места");
    EXPECT_EQ(f().l_3.text, "1970");
    for (TextBox* b : {&f().l_2, &f().l_6, &f().l_7, &f().Text3, &f().l_8, &f().Text6, &f().l_10, &f().l_11,
                       &f().l_12, &f().l_13})
        EXPECT_EQ(b->text, "") << b->name;
    EXPECT_TRUE(f().l_o_1.value);  // sex "x": male, as a save stores anyone not female

    for (TextBox* b : {&f().v5, &f().v6, &f().Text10, &f().Text1, &f().Text7, &f().Text8, &f().Text9, &f().Text2})
        b->set_text("1");
    f().List1.list_index = 0;
    f().List1.on_click();
    EXPECT_EQ(f().Text74.text, "Без места");
    EXPECT_EQ(f().v2.text, "1970");
    for (TextBox* b : {&f().v5, &f().v6, &f().Text10, &f().Text1, &f().Text7, &f().Text8, &f().Text9, &f().Text2})
        EXPECT_EQ(b->text, "") << b->name;
    EXPECT_TRUE(platform.messages.empty());
}

// A person stored with a sex code left empty or unknown (an older database, one
// edited outside the program) is loaded as male, as a save stores anyone not
// female, whichever sex the options or the last chart showed before; so is a
// partner. "1" and "2" read as stored.
TEST_F(PeopleDbTest, AnEmptyOrUnknownSexCodeLoadsTheSameWhateverCameBefore) {
    const struct {
        const char* code;  // SQL
        bool woman;
    } codes[] = {{"NULL", false}, {"''", false}, {"'x'", false}, {"'0'", false}, {"'Ж'", false}, {"'3'", false}, {"'1'", false}, {"'2'", true}};
    {
        PeopleDb db(dir / "DB.sqlite");
        int id = 300;
        for (const auto& c : codes) {
            const std::string n = std::to_string(id++);
            db.db().exec("INSERT INTO goroda(id, da, mon, gorod, k, po, id_un) VALUES (" +
                         std::to_string(kPersonRowMark) + ", '3', '5', '1970', 'Код " + n + "', " + c.code + ", " + n +
                         ")");
        }
    }
    f().Command13.click();
    f().Command14.click();
    int id = 300;
    for (const auto& c : codes) {
        const std::string name = "Код " + std::to_string(id++);
        SCOPED_TRACE(c.code);
        for (const bool woman_before : {false, true}) {
            // Whatever a person typed, loaded or computed before showed.
            f().select_option(woman_before ? f().l_o_2 : f().l_o_1);
            session->person_sex = woman_before ? kFemale : kMale;
            f().goro.list_index = index_of(f().goro, name);
            f().goro.on_click();
            EXPECT_EQ(f().l_o_2.value, c.woman);
            EXPECT_EQ(f().l_o_1.value, !c.woman);
            f().select_option(woman_before ? f().Option4 : f().Option3);
            f().List1.list_index = index_of(f().List1, name);
            f().List1.on_click();
            EXPECT_EQ(f().Option4.value, c.woman);
            EXPECT_EQ(f().Option3.value, !c.woman);
        }
    }
}

TEST_F(PeopleDbTest, SecondPersonListAndLoad) {
    type_person("Ольга");
    f().select_option(f().l_o_2);
    f().Command12.click();
    type_person("Олег");
    f().Command12.click();
    f().goro.clear();

    f().Command14.click();
    ASSERT_EQ(f().List1.items, (std::vector<std::string>{"Олег", "Ольга"}));
    session->person_sex = 1;
    f().select_option(f().Option3);
    f().List1.list_index = 1;
    f().List1.on_click();
    EXPECT_EQ(f().Text74.text, "Ольга");
    EXPECT_EQ(f().v2.text, "1961");
    EXPECT_EQ(f().v3.text, "4");
    EXPECT_EQ(f().v4.text, "12");
    EXPECT_EQ(f().v5.text, "9");
    EXPECT_EQ(f().v6.text, "7");
    EXPECT_EQ(f().Text10.text, "3");
    EXPECT_EQ(f().Text1.text, "55");
    EXPECT_EQ(f().Text7.text, "45");
    EXPECT_EQ(f().Text8.text, "37");
    EXPECT_EQ(f().Text9.text, "37");
    EXPECT_TRUE(f().Option4.value);
    EXPECT_EQ(session->person_sex, 1);  // the first person's sex is not touched

    // "База" after "Из Базы" lists the names in goro, where a click loads the
    // person; List1 keeps what it listed.
    f().List1.items.push_back("лишний");
    f().List1.item_data.push_back(0);
    f().Command13.click();
    EXPECT_EQ(f().goro.items, (std::vector<std::string>{"Олег", "Ольга"}));
    f().goro.list_index = 0;
    f().goro.on_click();
    EXPECT_EQ(f().l_1.text, "Олег");
    EXPECT_EQ(f().goro.items, (std::vector<std::string>{"Олег", "Ольга"}));
    EXPECT_EQ(f().List1.items, (std::vector<std::string>{"Олег", "Ольга", "лишний"}));
}

// Three people of one name, two of them deleted in «Люди» one after the
// other: after each deletion both lists show exactly the people stored, and
// an entry loads the person it names, the one chosen staying chosen. A person
// deleted while the program runs by other means is told of at the click, the
// boxes keeping what they show; «База» then lists the people there are.
TEST_F(PeopleDbTest, TheListsShowTheStoredPeopleAndLoadThePersonAnEntryNames) {
    for (const char* day : {"1", "2", "3"}) {
        type_person("Иван");
        f().l_5.set_text(day);
        f().Command12.click();
    }
    f().Command14.click();
    f().goro.list_index = 2;
    // «Удалить» in «Люди»: the editor deletes the row, then says so.
    f().Command20.click();
    ASSERT_EQ(platform.database_stored.size(), 1u);
    ASSERT_TRUE(platform.database_stored[0]);
    const auto delete_born_on = [&](const char* day) {
        SqliteDb db(dir / "DB.sqlite");
        auto st = db.prepare("DELETE FROM goroda WHERE da = ?1");
        st->bind(1, std::string(day));
        st->execute();
    };
    // The birth days each entry of the list loads.
    const auto days_loaded = [&](ListBox& list, TextBox& day) {
        std::vector<std::string> days;
        for (int i = 0; i < static_cast<int>(list.items.size()); ++i) {
            EXPECT_EQ(list.items[static_cast<std::size_t>(i)], "Иван");
            list.list_index = i;
            list.on_click();
            days.push_back(day.text);
        }
        return days;
    };
    delete_born_on("2");
    platform.database_stored[0]();
    EXPECT_EQ(f().goro.list_index, 1);
    EXPECT_EQ(days_loaded(f().goro, f().l_5), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(days_loaded(f().List1, f().v4), (std::vector<std::string>{"1", "3"}));
    delete_born_on("1");
    platform.database_stored[0]();
    EXPECT_EQ(days_loaded(f().goro, f().l_5), (std::vector<std::string>{"3"}));
    EXPECT_EQ(days_loaded(f().List1, f().v4), (std::vector<std::string>{"3"}));
    EXPECT_EQ(platform.messages, std::vector<std::string>{});

    // Deleted by another program: the click says so and loads no one.
    type_person("Петр");
    f().Command12.click();
    const int petr = index_of(f().goro, "Петр");
    ASSERT_GE(petr, 0);
    {
        SqliteDb db(dir / "DB.sqlite");
        db.exec("DELETE FROM goroda WHERE k = 'Петр'");
    }
    type_person("Набранный");
    f().l_5.set_text("28");
    f().goro.list_index = petr;
    f().goro.on_click();
    EXPECT_EQ(platform.messages,
              std::vector<std::string>{"Записи «Петр» больше нет в базе людей. Список обновлен."});
    EXPECT_EQ(f().l_1.text, "Набранный");
    EXPECT_EQ(f().l_5.text, "28");
    EXPECT_EQ(f().goro.items, std::vector<std::string>{"Иван"});
    EXPECT_EQ(f().goro.list_index, -1);
    {
        SqliteDb db(dir / "DB.sqlite");
        db.exec("DELETE FROM goroda");
    }
    f().Command13.click();
    EXPECT_EQ(f().goro.items, std::vector<std::string>{});
    f().List1.list_index = 0;
    f().List1.on_click();
    EXPECT_EQ(platform.messages.back(), "Записи «Иван» больше нет в базе людей. Список обновлен.");
    EXPECT_EQ(f().List1.items, std::vector<std::string>{});
}

// An entry carries its person's own id, whatever its size, and a row without
// an id, which no click could load, is not listed.
TEST_F(PeopleDbTest, AnEntryCarriesItsPersonsOwnId) {
    {
        PeopleDb db(dir / "DB.sqlite");
        db.db().exec(
            "INSERT INTO goroda(id, da, mon, gorod, k, po, id_un) VALUES (270, '9', '5', '1970', 'Большой', '1', "
            "4294967298), (270, '2', '5', '1970', 'Второй', '1', 2), (270, '7', '5', '1970', 'Без номера', '1', NULL)");
    }
    f().Command13.click();
    ASSERT_EQ(f().goro.items, (std::vector<std::string>{"Большой", "Второй"}));
    f().goro.list_index = 0;
    f().goro.on_click();
    EXPECT_EQ(f().l_1.text, "Большой");
    EXPECT_EQ(f().l_5.text, "9");
}

TEST_F(PeopleDbTest, NamesAreListedInRussianOrder) {
    for (const char* n : {"ёж", "Жанна", "ель", "Ёлка", "Елена", "alex", "Яна", "Bob", "анна"}) {
        type_person(n);
        f().Command12.click();
        f().Command13.click();
    }
    std::vector<std::string> unique;
    for (const auto& n : f().goro.items)
        if (unique.empty() || unique.back() != n) unique.push_back(n);
    EXPECT_EQ(unique, (std::vector<std::string>{"alex", "Bob", "анна", "Елена", "ель", "ёж", "Ёлка", "Жанна", "Яна"}));
}

TEST_F(PeopleDbTest, UnopenableDatabaseIsReportedAndNothingIsLost) {
    // A folder where the people database belongs: no database opens there.
    fs::create_directories(dir / "DB.sqlite");
    write_file(dir / "basa.txt", "8\r\n");
    type_person("Никто");
    f().Command12.click();
    ASSERT_FALSE(platform.messages.empty());
    EXPECT_NE(platform.messages[0].find("базу людей"), std::string::npos);
    EXPECT_EQ(f().l_1.text, "Никто");
    EXPECT_EQ(read_person_id_file(session->data_file(kPersonIdFileName)).num(), 8);
}

// basa.txt gains nothing from a save that fails: a database that refuses the
// row, or a disk that fills up; the next save that succeeds takes the id the
// file held.
TEST_F(PeopleDbTest, ASaveThatFailsLeavesTheIdFileAsItWas) {
    const struct {
        const char* why;
        std::function<void(const fs::path&)> breaks;  // the people database
        bool full_disk;
        const char* cause;  // as the message says it
    } failures[] = {
        {"a table the row does not fit",
         [](const fs::path& file) {
             SqliteDb db(file, SqliteDb::Mode::ReadWriteCreate);
             db.exec("CREATE TABLE goroda (x)");
         },
         false, error_words::kGeneralCause},
        // No file may grow: the system refuses the journal its size.
        {"a full disk", [](const fs::path&) {}, true, "файл больше, чем позволяет система"},
    };
    for (const auto& failure : failures)
        for (const bool had_file : {true, false}) {
            SCOPED_TRACE(std::string(failure.why) + (had_file ? ", basa.txt holding 5" : ", no basa.txt"));
            TempFolder own;
            const fs::path& here = own.path();
            Session s(platform, here);
            auto handlers = connect_database_handlers(s);
            failure.breaks(here / "DB.sqlite");
            if (had_file) write_file(here / "basa.txt", "5\r\n");
            platform.messages.clear();
            s.form.l_1.set_text("Иван");
            s.form.l_3.set_text("1961");
            {
                // The database open, no file grows past 16 bytes: the
                // engine's journal cannot be written, basa.txt could.
                Form_Load(s, *handlers);
                std::optional<FileSizeLimit> disk;
                if (failure.full_disk) disk.emplace(16);
                s.form.Command12.click();
            }
            ASSERT_FALSE(platform.messages.empty());
            EXPECT_EQ(platform.messages[0], "Не удалось сохранить человека в базе «" + (here / "DB.sqlite").string() +
                                                "»: " + failure.cause + ".");
            if (had_file)
                EXPECT_EQ(read_file(here / "basa.txt"), "5\r\n");
            else
                EXPECT_FALSE(fs::exists(here / "basa.txt"));
            if (failure.full_disk) {
                // Room again: the person is stored under the id the file gave.
                platform.messages.clear();
                s.form.Command12.click();
                ASSERT_EQ(platform.messages, std::vector<std::string>{});
                SqliteDb db(here / "DB.sqlite");
                auto st = db.prepare("SELECT k, id_un FROM goroda");
                ASSERT_TRUE(st->step());
                EXPECT_EQ(st->text(0), "Иван");
                EXPECT_EQ(st->integer(1), had_file ? 5 : 1);
                EXPECT_FALSE(st->step());
                EXPECT_EQ(read_file(here / "basa.txt"), had_file ? "6\r\n" : "2\r\n");
            }
        }
}

TEST_F(PeopleDbTest, DatabaseFailuresAreToldInRussianWithTheDetailInTheLog) {
    failure_log::set_file(dir / "vortanel.log");
    // A people database whose table has none of the people's columns.
    {
        SqliteDb db(dir / "DB.sqlite", SqliteDb::Mode::ReadWriteCreate);
        db.exec("CREATE TABLE goroda (x)");
    }
    type_person("Анна");
    f().Command12.click();
    // Another working folder, whose people database is no database at all.
    TempFolder other;
    const fs::path not_a_database = other.path() / "DB.sqlite";
    write_file(not_a_database, "not a database at all, but long enough to be read as a header of one");
    auto other_session = std::make_unique<Session>(platform, other.path());
    auto other_handlers = connect_database_handlers(*other_session);
    other_session->form.Command13.click();
    failure_log::set_file({});

    ASSERT_GE(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[0], "Не удалось сохранить человека в базе «" + (dir / "DB.sqlite").string() +
                                        "»: " + error_words::kGeneralCause + ".");
    EXPECT_EQ(platform.messages.back(), "Не удалось открыть базу людей «" + not_a_database.string() +
                                            "»: файл базы поврежден или не является базой данных.");
    for (const std::string& m : platform.messages) {
        EXPECT_EQ(m.find("INSERT"), std::string::npos) << m;
        EXPECT_EQ(m.find("SELECT"), std::string::npos) << m;
        EXPECT_EQ(m.find("database"), std::string::npos) << m;
    }
    const std::string log = read_file(dir / "vortanel.log");
    EXPECT_NE(log.find("Не удалось сохранить человека в базе «" + (dir / "DB.sqlite").string() + "»: "),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("FROM goroda"), std::string::npos) << log;
    EXPECT_NE(log.find("file is not a database"), std::string::npos) << log;
}

// A name stored with a line break and control characters (edited in the
// database by hand, written by an older version) loads as a box takes it: up
// to its line break, without them; and the birth computed from it leaves none
// in the reports or the hand-over file.
TEST(PeopleDbStoredName, LoadsWithoutControlCharactersAndReachesNoReportWithThem) {
    TempFolder people;
    {
        PeopleDb db(people.path() / "DB.sqlite");
        db.db().exec(
            "INSERT INTO goroda(id, k, da, mon, gorod, tm, \"min\", sec, sg, sm, dg, dm, raznica, razmin,"
            " po, id_un) VALUES (270, '', '15', '5', '1985', '14', '30', '0', '55', '45', '37', '37', '3',"
            " '0', '1', 1)");
        db.db().prepare("UPDATE goroda SET k = ?1")->bind(1, kControlNameUtf8 + "\nвторая строка").execute();
    }
    make_city_database(people.path() / "NewDB.sqlite", {{145, "Россия"}}, {});
    Desk d(people.path(), people.path() / "NewDB.sqlite");
    d.f().Command13.click();
    ASSERT_TRUE(click_entry(d.f().goro, kControlNameUtf8 + "\nвторая строка", [&] { d.f().goro.on_click(); }));
    EXPECT_EQ(d.f().l_1.text, kKeptNameUtf8);
    d.f().Command30.click();
    ASSERT_EQ(d.platform.messages, std::vector<std::string>{});
    for (const char* file : {"0.doc", "0text.doc", "d22.txt", "variant.doc"}) {
        SCOPED_TRACE(file);
        const std::string bytes = d.folder.bytes(file);
        EXPECT_FALSE(holds_control_character(bytes));
        EXPECT_NE(bytes.find(text::to_cp1251(kKeptNameUtf8)), std::string::npos);
    }
}

// What the user reads when the people database cannot do what was asked: the
// database's path and the cause in words. Each condition is planted as the
// system or another program makes it: the engine's limit on the file's pages
// (no free space), the connection made read-only, another program's lock, a
// file or a folder the user may not write.
TEST_F(PeopleDbTest, DatabaseFailuresNameTheFileAndTheCause) {
    const std::string file = (dir / "DB.sqlite").string();
    const std::string save = "Не удалось сохранить человека в базе «" + file + "»: ";
    const std::string no_right = "нет прав на запись";
    type_person("Сохраненный");
    f().Command12.click();  // the database and one person in it
    ASSERT_EQ(platform.messages, std::vector<std::string>{});
    SqliteDb& program = h->people_database->db();
    std::unique_ptr<SqliteDb> other;  // another program's connection
    const struct {
        const char* name;
        std::function<void()> plant, lift;
        bool ordinary_rights;
        std::string cause;
    } cases[] = {
        {"no free space", [&] { program.exec("PRAGMA max_page_count = 1"); },
         [&] { program.exec("PRAGMA max_page_count = 1073741823"); }, false, "на диске нет свободного места"},
        {"a read-only connection", [&] { program.exec("PRAGMA query_only = 1"); },
         [&] { program.exec("PRAGMA query_only = 0"); }, false, no_right},
        {"another program's lock",
         [&] {
             program.exec("PRAGMA busy_timeout = 0");
             other = std::make_unique<SqliteDb>(dir / "DB.sqlite");
             other->exec("BEGIN EXCLUSIVE");
         },
         [&] {
             other.reset();
             program.exec("PRAGMA busy_timeout = 2000");
         },
         false, "база занята другой программой"},
        {"a folder the user may not write",
         [&] { fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec); },
         [&] { fs::permissions(dir, fs::perms::owner_all); }, true, no_right},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> rows = stored_rows();
        platform.messages.clear();
        {
            std::optional<OrdinaryRights> rights;
            if (c.ordinary_rights) {
                rights.emplace();
                if (!rights->hold()) {
                    ADD_FAILURE() << "the superuser's rights cannot be lowered here";
                    continue;
                }
            }
            c.plant();
            // A name long enough to need pages of its own.
            type_person(std::string(20000, 'x'));
            f().Command12.click();
            c.lift();
        }
        EXPECT_EQ(platform.messages, std::vector<std::string>{save + c.cause + "."});
        EXPECT_EQ(stored_rows(), rows);
    }

    // Reading while another program holds the database: listing and loading
    // say so, and the boxes keep what they show.
    program.exec("PRAGMA busy_timeout = 0");
    f().goro.list_index = 0;
    other = std::make_unique<SqliteDb>(dir / "DB.sqlite");
    other->exec("BEGIN EXCLUSIVE");
    platform.messages.clear();
    type_person("Набранный");
    f().goro.on_click();
    f().Command13.click();
    other.reset();
    EXPECT_EQ(platform.messages,
              (std::vector<std::string>{
                  "Не удалось загрузить человека из базы «" + file + "»: база занята другой программой.",
                  "Не удалось прочитать список людей из базы «" + file + "»: база занята другой программой."}));
    EXPECT_EQ(f().l_1.text, "Набранный");
}

// The working folder's DB.sqlite a link to a file elsewhere: a failure names
// the file the link leads to, where the disk or the rights failed.
TEST_F(PeopleDbTest, AFailureNamesTheFileTheLinkLeadsTo) {
    TempFolder elsewhere;
    const fs::path real = elsewhere.path() / "люди.sqlite";
    PeopleDb{real};
    fs::create_symlink(real, dir / "DB.sqlite");
    f().Command13.click();
    h->people_database->db().exec("PRAGMA query_only = 1");
    type_person("Анна");
    f().Command12.click();
    EXPECT_EQ(platform.messages, std::vector<std::string>{"Не удалось сохранить человека в базе «" + real.string() +
                                                          "»: нет прав на запись."});
}

// A people database the user may not write (a copy of another user's):
// the people load, and «Сохранить» says why it stores no one.
TEST_F(PeopleDbTest, AReadOnlyFileIsToldOfAtTheSave) {
    type_person("Сохраненный");
    f().Command12.click();
    h = connect_database_handlers(*session);
    fs::permissions(dir / "DB.sqlite", fs::perms::owner_read);
    platform.messages.clear();
    {
        OrdinaryRights rights;
        ASSERT_TRUE(rights.hold()) << "the superuser's rights cannot be lowered here";
        Form_Load(*session, *h);
        f().Command13.click();
        f().goro.list_index = 0;
        f().goro.on_click();
        type_person("Другой");
        f().Command12.click();
    }
    fs::permissions(dir / "DB.sqlite", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(platform.messages, std::vector<std::string>{"Не удалось сохранить человека в базе «" +
                                                          (dir / "DB.sqlite").string() + "»: нет прав на запись."});
    EXPECT_EQ(stored_rows(), std::vector<std::string>{"Сохраненный|1|9|55|1|Москва"});
}

TEST_F(PeopleDbTest, AccessButtonsOpenTheDatabasesInTheEditor) {
    // A program whose data folder is not found: the city database can only be
    // the working folder's, and there is none there yet.
    session->shipped_dir.clear();
    h = connect_database_handlers(*session);
    f().Command20.click();
    ASSERT_EQ(platform.edited_databases.size(), 1u);
    EXPECT_EQ(platform.edited_databases[0], (dir / "DB.sqlite").string());
    EXPECT_TRUE(fs::exists(dir / "DB.sqlite"));  // created empty on first use

    f().Command21.click();  // no city database in this folder
    EXPECT_EQ(platform.edited_databases.size(), 1u);
    ASSERT_EQ(platform.messages.size(), 1u);

    fs::copy_file(DATA_DIR "/NewDB.sqlite", dir / "NewDB.sqlite");
    f().Command21.click();
    ASSERT_EQ(platform.edited_databases.size(), 2u);
    EXPECT_EQ(platform.edited_databases[1], (dir / "NewDB.sqlite").string());
}

// A city of the oldest rows of the city database keeps its minutes as
// hundredths of a degree, which the chart reads as such while the boxes show
// the pick. The person saved keeps the place that chart used, in arc minutes,
// and loads to the same chart: the same hand-over to the viewer.
TEST(PeopleDbOldCityRows, APersonSavedAfterAPickLoadsToTheSameChart) {
    const struct {
        const char* city;
        // The row's minutes and what the person's row stores: the latitude's
        // as hundredths, the longitude's from 60 on, as the chart reads them.
        double minutes;
        const char *latitude_minutes, *longitude_minutes;
    } cases[] = {{"Полградуса", 50, "30", "50"}, {"Три четверти", 75, "45", "45"}};
    TempFolder world;
    std::vector<TestCity> cities;
    long long id = 100;
    for (const auto& c : cases) cities.push_back({145, id++, c.city, 55, c.minutes, 37, c.minutes, 3, 6, "Europe/Moscow"});
    make_city_database(world.path() / "NewDB.sqlite", {{145, "Старые строки"}}, cities);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.city);
        Desk d(world.path() / "no people", world.path() / "NewDB.sqlite");
        type_birth(d.s, BirthData{"Старожил", "1990", "7", "15", "12", "0", "3", "", "", "", ""});
        ASSERT_TRUE(d.pick(d.f().Command4, "Старые строки", c.city));
        d.f().Command30.click();
        ASSERT_EQ(d.platform.messages, std::vector<std::string>{});
        const std::string chart = d.folder.bytes("d22.txt");
        d.f().Command12.click();
        {
            SqliteDb db(d.folder.path() / "DB.sqlite");
            auto st = db.prepare("SELECT sg, sm, dg, dm, nazv FROM goroda");
            ASSERT_TRUE(st->step());
            EXPECT_EQ(st->text(0), "55");
            EXPECT_EQ(st->text(1), c.latitude_minutes);
            EXPECT_EQ(st->text(2), "37");
            EXPECT_EQ(st->text(3), c.longitude_minutes);
            EXPECT_EQ(st->text(4), c.city);
        }
        // Another birth typed and computed, then the person loaded again.
        type_birth(d.s, kMoscowKnown);
        d.f().Command30.click();
        ASSERT_NE(d.folder.bytes("d22.txt"), chart);
        d.f().Command13.click();
        ASSERT_TRUE(click_entry(d.f().goro, "Старожил", [&] { d.f().goro.on_click(); }));
        d.f().Command30.click();
        EXPECT_EQ(d.platform.messages, std::vector<std::string>{});
        EXPECT_EQ(d.folder.bytes("d22.txt"), chart);
    }
}

// A connection tells of the rows it changed once each statement that changed
// them is done and neither a transaction nor another statement is left under
// way: a statement that changes nothing, a read, and the statements inside a
// transaction until its end tell nothing.
TEST(SqliteRowsChanged, ToldOnceTheChangeIsInTheFile) {
    TempFolder folder;
    SqliteDb db(folder.path() / "t.sqlite", SqliteDb::Mode::ReadWriteCreate);
    db.exec("CREATE TABLE t (a TEXT)");
    db.exec("INSERT INTO t VALUES ('before')");
    int told = 0;
    db.on_rows_changed([&] { ++told; });
    EXPECT_EQ(told, 0) << "rows changed before it was asked are not told";
    db.prepare("INSERT INTO t VALUES (?1)")->bind(1, "x").execute();
    EXPECT_EQ(told, 1);
    db.prepare_cached("UPDATE t SET a = 'y' WHERE a = 'none'").execute();
    auto read = db.prepare("SELECT a FROM t");
    while (read->step()) {
    }
    EXPECT_EQ(told, 1);
    db.exec("BEGIN");
    db.prepare_cached("DELETE FROM t WHERE a = 'x'").execute();
    db.prepare_cached("UPDATE t SET a = 'z'").execute();
    EXPECT_EQ(told, 1) << "not while the transaction is open";
    db.exec("COMMIT");
    EXPECT_EQ(told, 2);
    // A read under way keeps the change from the file: told once it is done with.
    auto under_way = db.prepare("SELECT a FROM t");
    ASSERT_TRUE(under_way->step());
    db.prepare_cached("INSERT INTO t VALUES ('w')").execute();
    EXPECT_EQ(told, 2);
    under_way->reset();
    EXPECT_EQ(told, 3);
}

TEST(RussianCollation, OrdersLikeARussianDictionary) {
    struct Case {
        const char* a;
        const char* b;
    };
    // Each a sorts strictly before b.
    const Case cases[] = {
        // clang-format off
        {"Е", "Ё"},     {"ель", "ёж"},   {"ёж", "Жанна"}, {"Ёлка", "ёлка2"}, {"ёлка", "Ёлка"}, {"абв", "АБГ"},
        {"Яна", "яна1"}, {"zebra", "азбука"}, {"1", "a"},   {"Ан", "Анна"},   {"Киев", "Киев (Украина)"},
        // clang-format on
    };
    for (const auto& c : cases) {
        EXPECT_LT(russian_collation::compare(c.a, c.b), 0) << c.a << " < " << c.b;
        EXPECT_GT(russian_collation::compare(c.b, c.a), 0) << c.b << " > " << c.a;
    }
    EXPECT_EQ(russian_collation::compare("Москва", "Москва"), 0);
}

}  // namespace
