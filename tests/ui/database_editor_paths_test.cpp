// The database editors as a user meets them: the mouse and the keyboard on the
// real table, and the file read back after every step. A new row reaches the
// file only whole and in a row of its own, whatever cell is typed first and
// wherever the user clicks meanwhile; no other row changes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "mainwin/people_db.h"
#include "support/temp_folder.h"
#include "ui/database_editor_fixture.h"
#include "ui/people_view.h"
#include "ui/ui_test_app.h"

namespace fs = std::filesystem;

namespace {

// What the file holds after a step, against what it held before the path:
// rows changed in the columns given (the row's place in rowid order, or
// kNewRow for one row added at the end); every other row and column as it was.
constexpr int kNewRow = -1;
struct FileChange {
    int row;
    FileRow columns;
};

void expect_file(const fs::path& file, const std::vector<FileRow>& before, const std::vector<FileChange>& changes) {
    const std::vector<FileRow> now = table_rows(file);
    std::vector<FileRow> expected = before;
    bool added = false;
    for (const FileChange& c : changes) {
        if (c.row == kNewRow) {
            added = true;
            continue;
        }
        for (const auto& [column, value] : c.columns) expected[static_cast<std::size_t>(c.row)][column] = value;
    }
    ASSERT_EQ(now.size(), expected.size() + (added ? 1 : 0)) << "rows in the file";
    for (std::size_t r = 0; r < expected.size(); ++r) EXPECT_EQ(now[r], expected[r]) << "row " << r;
    for (const FileChange& c : changes) {
        if (c.row != kNewRow) continue;
        for (const auto& [column, value] : c.columns) EXPECT_EQ(now.back().at(column), value) << column;
    }
}

// One step of a path: what the user does, and what the file holds after it.
struct Step {
    const char* what;
    std::function<void(DatabaseEditor&, const TableUser&)> act;
    std::vector<FileChange> file;
};

struct Path {
    const char* what;
    std::vector<Step> steps;
};

void add(DatabaseEditor& editor, const char* caption) {
    QPushButton* b = button(editor, caption);
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
}

// Runs each path on a window of its own over a fresh copy of the file; no
// message box may appear unless a step says so.
void run_paths(const std::vector<Path>& paths, const std::function<fs::path(const fs::path&)>& make_file) {
    ensure_ui_test_app();
    for (const Path& path : paths) {
        SCOPED_TRACE(path.what);
        TempFolder folder;
        const fs::path file = make_file(folder.path());
        const std::vector<FileRow> before = table_rows(file);
        MessageBoxAnswers boxes;
        QPointer<DatabaseEditor> editor = DatabaseEditor::open(file.string());
        ASSERT_FALSE(editor.isNull());
        QApplication::processEvents();
        const TableUser user{*editor->view()};
        for (const Step& step : path.steps) {
            SCOPED_TRACE(step.what);
            step.act(*editor, user);
            expect_file(file, before, step.file);
            if (::testing::Test::HasFatalFailure()) break;
        }
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(" | ").toStdString();
        if (!editor.isNull()) editor->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Анна and Борис, as in a people database the program saved (rowid order).
fs::path two_people(const fs::path& dir) {
    const fs::path file = dir / "DB.sqlite";
    PeopleDb db(file);
    db.db().exec(
        "INSERT INTO goroda(id, k, da, mon, gorod, po, id_un) VALUES (270, 'Анна', '2', '3', '1970', '2', 1),"
        " (270, 'Борис', '4', '5', '1980', '1', 2)");
    return file;
}

constexpr int kAnna = 0, kBoris = 1, kNewPerson = 2;
constexpr int kNewCity = 3;
const char* const kAddPerson = "Добавить человека";

TEST(PeopleEditorPaths, ANewPersonIsStoredInARowOfTheirOwnWhateverIsTypedFirst) {
    using namespace people_view;
    const FileRow vera_born = {{"k", "Вера"}, {"da", "1"}, {"mon", "1"}, {"gorod", "2000"}, {"id", "270"}};
    const std::vector<Path> paths = {
        {"the date first, as a user found it",
         {{"«Добавить человека»", [](DatabaseEditor& e, const TableUser&) { add(e, kAddPerson); }, {}},
          {"a click on the new row's date",
           [](DatabaseEditor& e, const TableUser& u) {
               u.click(kNewPerson, Date);
               EXPECT_EQ(e.model()->rowCount(), 3);
               EXPECT_EQ(e.view()->currentIndex().row(), kNewPerson);
           },
           {}},
          {"the date typed",
           [](DatabaseEditor&, const TableUser& u) {
               u.type("01.01.2000");
               u.key(Qt::Key_Return);
           },
           {}},
          {"the name typed",
           [](DatabaseEditor&, const TableUser& u) {
               u.click(kNewPerson, Name);
               u.type("Вера");
               u.key(Qt::Key_Return);
           },
           {{kNewRow, vera_born}}}}},
        {"the name first, then the date into the stored row",
         {{"«Добавить человека» and the name",
           [](DatabaseEditor& e, const TableUser& u) {
               add(e, kAddPerson);
               u.type("Вера");
               u.key(Qt::Key_Return);
           },
           {{kNewRow, {{"k", "Вера"}, {"da", "<null>"}}}}},
          {"the date",
           [](DatabaseEditor&, const TableUser& u) {
               u.double_click(kNewPerson, Date);
               u.type("01.01.2000");
               u.key(Qt::Key_Return);
           },
           {{kNewRow, vera_born}}}}},
        {"clicking about in the new row and in another",
         {{"«Добавить человека», clicks on three cells of the new row",
           [](DatabaseEditor& e, const TableUser& u) {
               add(e, kAddPerson);
               u.click(kNewPerson, Sex);
               u.click(kNewPerson, Time);
               u.double_click(kNewPerson, Place);
               EXPECT_EQ(e.view()->currentIndex(), e.model()->index(kNewPerson, Place));
           },
           {}},
          {"the place typed, then a click on Анна's date",
           [](DatabaseEditor& e, const TableUser& u) {
               u.type("Москва");
               u.click(kAnna, Date);
               EXPECT_EQ(e.model()->rowCount(), 3);
               EXPECT_EQ(e.model()->index(kNewPerson, Place).data().toString(), QString::fromUtf8("Москва"));
           },
           {}},
          {"back in the new row, the name",
           [](DatabaseEditor&, const TableUser& u) {
               u.click(kNewPerson, Name);
               u.type("Вера");
               u.key(Qt::Key_Tab);
           },
           {{kNewRow, {{"k", "Вера"}, {"nazv", "Москва"}, {"po", "1"}}}}}}},
        {"Esc after typing into the new row",
         {{"«Добавить человека», the date typed",
           [](DatabaseEditor& e, const TableUser& u) {
               add(e, kAddPerson);
               u.click(kNewPerson, Date);
               u.type("01.01.2000");
               u.key(Qt::Key_Return);
           },
           {}},
          {"Esc drops the new row; keys typed next change nothing",
           [](DatabaseEditor& e, const TableUser& u) {
               u.key(Qt::Key_Escape);
               EXPECT_EQ(e.model()->rowCount(), 2);
               EXPECT_TRUE(e.isVisible());
               u.type("Глеб");
               u.key(Qt::Key_Return);
           },
           {}}}},
        {"Enter on the empty first cell",
         {{"the new row waits for its name",
           [](DatabaseEditor& e, const TableUser& u) {
               add(e, kAddPerson);
               u.key(Qt::Key_Return);
               EXPECT_EQ(e.model()->rowCount(), 3);
           },
           {}},
          {"Борис's name edited on purpose",
           [](DatabaseEditor&, const TableUser& u) {
               u.double_click(kBoris, Name);
               u.type("Борис Петрович");
               u.key(Qt::Key_Return);
           },
           {{kBoris, {{"k", "Борис Петрович"}}}}}}},
    };
    run_paths(paths, two_people);
}

// Three cities in a city database made as the shipped one is (its tables as
// the shipped file declares them); the last has no zone name.
fs::path three_cities(const fs::path& dir) {
    const fs::path file = dir / "NewDB.sqlite";
    SqliteDb shipped(DATA_DIR "/NewDB.sqlite", SqliteDb::Mode::ReadOnly);
    SqliteDb db(file, SqliteDb::Mode::ReadWriteCreate);
    auto st = shipped.prepare("SELECT sql FROM sqlite_master WHERE sql IS NOT NULL ORDER BY rowid");
    while (st->step()) db.exec(st->text(0));
    db.exec(
        "INSERT INTO strani VALUES (63, 'Зимбабве');"
        "INSERT INTO goroda VALUES (63, 31518, 'Чиредзи', -21, 3, 31, 40, 2.0, 62, 'Africa/Harare'),"
        " (63, 31519, 'Читунгвиза', -18, 1, 31, 5, 2.0, 62, 'Africa/Harare'),"
        " (63, 31520, 'Шуругви', -19, 40, 30, 0, 2.0, 62, NULL);");
    return file;
}

// The column of a heading of the city table.
int city_column(const DatabaseEditor& e, const char* heading) {
    const QAbstractItemModel& m = *e.view()->model();
    for (int c = 0; c < m.columnCount(); ++c)
        if (m.headerData(c, Qt::Horizontal).toString() == QString::fromUtf8(heading)) return c;
    ADD_FAILURE() << "no column " << heading;
    return 0;
}

// Types a value into a cell of the new city, as a user does: a click on the
// cell, the value, Enter.
std::function<void(DatabaseEditor&, const TableUser&)> type_into(const char* heading, const char* value) {
    return [heading, value](DatabaseEditor& e, const TableUser& u) {
        u.click(kNewCity, city_column(e, heading));
        u.type(QString::fromUtf8(value));
        u.key(Qt::Key_Return);
    };
}

TEST(CityEditorPaths, ANewCityIsStoredWholeInARowOfItsOwn) {
    const FileRow bindura = {{"id", "63"}, {"gorod", "Биндура"}, {"sg", "-17"}, {"sm", "18"}, {"dg", "31"}, {"dm", "20"}, {"raznica", "2.0"}, {"k", "62"}, {"tz", "<null>"}};
    const std::vector<Path> paths = {
        {"the country code first, as a user found it",
         {{"«Добавить» and the country code",
           [](DatabaseEditor& e, const TableUser& u) {
               add(e, "Добавить");
               u.type("63");
               u.key(Qt::Key_Return);
           },
           {}},
          {"a click on the new row's name, then a double-click",
           [](DatabaseEditor& e, const TableUser& u) {
               u.click(kNewCity, city_column(e, "Город"));
               EXPECT_EQ(e.model()->rowCount(), 4);
               u.double_click(kNewCity, city_column(e, "Город"));
               EXPECT_EQ(e.view()->currentIndex(), e.model()->index(kNewCity, city_column(e, "Город")));
               ASSERT_NE(open_cell_editor(*e.view()), nullptr);
               EXPECT_EQ(open_cell_editor(*e.view())->text(), QString());
               u.type("Биндура");
               u.key(Qt::Key_Return);
           },
           {}},
          {"latitude", type_into("Широта, градусы", "-17"), {}},
          {"its minutes", type_into("Широта, минуты", "18"), {}},
          {"longitude", type_into("Долгота, градусы", "31"), {}},
          {"its minutes", type_into("Долгота, минуты", "20"), {}},
          {"the zone", type_into("Разница с Гринвичем, часы", "2"), {}},
          {"the rules' code: the city is whole", type_into("Код правил летнего времени", "62"), {{kNewRow, bindura}}}}},
        {"the name first, clicks on a real city's empty cell meanwhile",
         {{"«Добавить», a click on the name, the name",
           [](DatabaseEditor& e, const TableUser& u) {
               add(e, "Добавить");
               type_into("Город", "Биндура")(e, u);
           },
           {}},
          {"Шуругви's empty zone name opened and left",
           [](DatabaseEditor& e, const TableUser& u) {
               u.double_click(2, city_column(e, "Часовой пояс"));
               u.click(1, city_column(e, "Город"));
               EXPECT_EQ(e.model()->rowCount(), 4);
           },
           {}},
          {"the rest, in another order",
           [](DatabaseEditor& e, const TableUser& u) {
               for (auto [heading, value] : {std::pair{"Код правил летнего времени", "62"},
                                             {"Разница с Гринвичем, часы", "2"},
                                             {"Долгота, минуты", "20"},
                                             {"Долгота, градусы", "31"},
                                             {"Широта, минуты", "18"},
                                             {"Широта, градусы", "-17"}})
                   type_into(heading, value)(e, u);
           },
           {}},
          {"the country code: the city is whole", type_into("Код страны", "63"), {{kNewRow, bindura}}}}},
        {"Esc in a new city",
         {{"«Добавить», the name",
           [](DatabaseEditor& e, const TableUser& u) {
               add(e, "Добавить");
               type_into("Город", "Биндура")(e, u);
           },
           {}},
          {"Esc drops it; the window stays",
           [](DatabaseEditor& e, const TableUser& u) {
               u.key(Qt::Key_Escape);
               EXPECT_EQ(e.model()->rowCount(), 3);
               EXPECT_TRUE(e.isVisible());
               u.type("5");
               u.key(Qt::Key_Return);
           },
           {}}}},
    };
    run_paths(paths, three_cities);
}

}  // namespace
