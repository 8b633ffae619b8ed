// The database editors as a user meets them: the mouse and the keyboard on the
// real table, and the file read back after every step. A new row reaches the
// file only whole and in a row of its own, whatever cell is typed first and
// wherever the user clicks meanwhile; no other row changes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "mainwin/people_db.h"
#include "core/session.h"
#include "desktop/keyboard_order.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"
#include "ui/main_window.h"
#include "ui/database_editor_fixture.h"
#include "ui/people_view.h"
#include "ui/ui_test_app.h"
#include "ui/sqlite_table_model.h"

namespace fs = std::filesystem;

namespace {

// Finds the button by its caption and clicks it as the mouse would; the events are then run, so
// the next keys meet the window as the click left it. A failed ASSERT_NE returns from this helper
// alone, and the calling step goes on, but the test is already marked as failed.
void add(DatabaseEditor& editor, const char* caption) {
    QPushButton* b = button(editor, caption);
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
}

// Esc with no cell open drops the new row; the window stays, and keys typed
// next land in no row.
Step esc_drops_the_new_row(int rows_left, const char* typed_next) {
    // rows_left is the row count once the added row is gone: 2 for the people, 3 for the cities.
    // The step expects the file as the path found it, so it fits after steps in which the added
    // row has not yet reached the file.
    return {"Esc drops the new row; keys typed next change nothing",
            [rows_left, typed_next](DatabaseEditor& e, const TableUser& u) {
                u.key(Qt::Key_Escape);
                EXPECT_EQ(e.model()->rowCount(), rows_left);
                EXPECT_TRUE(e.isVisible());
                // With no current cell, the text typed below has nowhere to go, and the Enter
                // after it, which opens an edit on a chosen cell, finds none to open.
                EXPECT_FALSE(e.view()->currentIndex().isValid());
                EXPECT_EQ(TableUser::keyboard(), e.view());  // the keys reach the table
                u.type(QString::fromUtf8(typed_next));
                u.key(Qt::Key_Return);
            },
            {}};
}

// Rows count from 0 and an added row goes to the end: two_people fills rows 0 and 1, so the new
// person is row 2. This holds in each path because run_paths is given the function that makes the
// file, not a file that earlier paths have changed.
constexpr int kAnna = 0, kBoris = 1, kNewPerson = 2;
// three_cities fills rows 0 to 2, so an added city is row 3.
constexpr int kNewCity = 3;
const char* const kAddPerson = "Добавить человека";

// Each step pairs what the user does with the changes the file must then show. The changes are
// counted from the start of the path, not from the step before, so a stored row is listed again in
// later steps. An empty list means that the file is still as it was made.
TEST(PeopleEditorPaths, ANewPersonIsStoredInARowOfTheirOwnWhateverIsTypedFirst) {
    using namespace people_view;
    // One typed date is spread over three columns: 01.01.2000 gives da 1, mon 1 and gorod 2000. In
    // the people table gorod holds the year, while in goroda the column of the same name holds the
    // city's name.
    const FileRow vera_born = {{"k", "Вера"}, {"da", "1"}, {"mon", "1"}, {"gorod", "2000"}, {"id", "270"}};
    const std::vector<Path> paths = {
        {"the date first, as a user found it",
         {{"«Добавить человека»", [](DatabaseEditor& e, const TableUser&) { add(e, kAddPerson); }, {}},
          {"a click on the new row's date",
           [](DatabaseEditor& e, const TableUser& u) {
               // The click must neither drop the waiting row nor move the selection off it, hence
               // both the count of 3 and the current row are checked.
               u.click(kNewPerson, Date);
               EXPECT_EQ(e.model()->rowCount(), 3);
               EXPECT_EQ(e.view()->currentIndex().row(), kNewPerson);
           },
           {}},
          {"the date typed on the clicked cell starts no edit; Enter opens it",
           [](DatabaseEditor& e, const TableUser& u) {
               // A click chooses the cell without opening it, so these characters must be lost.
               // The Enter after them opens the cell instead of storing anything, and the next
               // step types into that open cell.
               u.type("01.01.2000");
               EXPECT_EQ(open_cell_editor(*e.view()), nullptr);
               EXPECT_EQ(e.model()->index(kNewPerson, Date).data().toString(), QString());
               u.key(Qt::Key_Return);
               ASSERT_NE(open_cell_editor(*e.view()), nullptr);
               EXPECT_EQ(e.view()->currentIndex(), e.model()->index(kNewPerson, Date));
           },
           {}},
          {"the date typed into the open cell",
           [](DatabaseEditor& e, const TableUser& u) {
               // This Enter closes the edit and puts the date into the waiting row. The file stays
               // unchanged, because a person without a name is not stored, and the status line
               // says what is still needed.
               u.type("01.01.2000");
               u.key(Qt::Key_Return);
               EXPECT_EQ(e.status()->text(), QString::fromUtf8("Запись будет сохранена, как только будет введено "
                                                               "имя. Esc отменяет добавление."));
           },
           {}},
          {"the name typed after a click and F2",
           [](DatabaseEditor& e, const TableUser& u) {
               u.click(kNewPerson, Name);
               u.key(Qt::Key_F2);
               u.type("Вера");
               u.key(Qt::Key_Return);
               // The usual status text is back, which shows that no row is waiting any more. The
               // stored row must hold the date typed two steps earlier as well as the name.
               EXPECT_EQ(e.status()->text(), QString::fromUtf8("Изменения сохраняются сразу. Esc закрывает окно."));
           },
           {{kNewRow, vera_born}}}}},
        {"the name first, then the date into the stored row",
         {{"«Добавить человека» and the name",
           [](DatabaseEditor& e, const TableUser& u) {
               // Adding a row leaves its first cell open, so the name is typed with no click or F2
               // before it. The name alone makes a person whole: the row is stored at once, with
               // da still null.
               add(e, kAddPerson);
               u.type("Вера");
               u.key(Qt::Key_Return);
           },
           {{kNewRow, {{"k", "Вера"}, {"da", "<null>"}}}}},
          {"the date",
           [](DatabaseEditor&, const TableUser& u) {
               // The stored person stays in row 2, so the date goes into the same record; a second
               // new row in the file would fail the step.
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
               // The place cell was left open by the double-click of the step before; an open edit
               // carries over from step to step. The click on another row then closes it, and must
               // keep both the typed place and the waiting row.
               u.type("Москва");
               u.click(kAnna, Date);
               EXPECT_EQ(e.model()->rowCount(), 3);
               EXPECT_EQ(e.model()->index(kNewPerson, Place).data().toString(), QString::fromUtf8("Москва"));
           },
           {}},
          {"back in the new row, the name",
           [](DatabaseEditor&, const TableUser& u) {
               u.double_click(kNewPerson, Name);
               u.type("Вера");
               u.key(Qt::Key_Tab);
           },
           {{kNewRow, {{"k", "Вера"}, {"nazv", "Москва"}, {"po", "1"}}}}}}},
        {"Esc after typing into the new row",
         {{"«Добавить человека», the date typed",
           [](DatabaseEditor& e, const TableUser& u) {
               add(e, kAddPerson);
               u.double_click(kNewPerson, Date);
               u.type("01.01.2000");
               u.key(Qt::Key_Return);
           },
           {}},
          esc_drops_the_new_row(2, "Глеб")}},
        {"Enter on the empty first cell",
         {{"the new row waits for its name",
           [](DatabaseEditor& e, const TableUser& u) {
               add(e, kAddPerson);
               // The first cell is open and empty, so Enter closes it with no name. The row goes
               // on waiting rather than being stored nameless or dropped.
               u.key(Qt::Key_Return);
               EXPECT_EQ(e.model()->rowCount(), 3);
           },
           {}},
          {"Борис's name edited on purpose",
           [](DatabaseEditor&, const TableUser& u) {
               // Another row can be edited while the new one waits. The file must then show
               // Борис's new name and no added row.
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
    // The shipped database is opened for reading and its structure is copied into a new file, so
    // the tests write to the copy alone.
    SqliteDb shipped(DATA_DIR "/NewDB.sqlite", SqliteDb::Mode::ReadOnly);
    SqliteDb db(file, SqliteDb::Mode::ReadWriteCreate);
    // Replays the statements that made the shipped tables. SQLite keeps a null sql for the indexes
    // it makes by itself, so those are skipped, and rowid order puts a table before the indexes
    // created on it later.
    auto st = shipped.prepare("SELECT sql FROM sqlite_master WHERE sql IS NOT NULL ORDER BY rowid");
    while (st->step()) db.exec(st->text(0));
    // The city codes rise from 31518 to 31520, which gives the cities rows 0, 1 and 2 and makes
    // 31521 the next free code. Шуругви, row 2, has a null zone name for the test that opens that
    // cell and leaves it.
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
    // gtest's ASSERT macros need a function that returns void, so an unknown heading is recorded
    // as a failure here and column 0 is returned to let the caller go on.
    ADD_FAILURE() << "no column " << heading;
    return 0;
}

// Types a value into a cell of the new city, as a user does: a click on the
// cell, Enter to open it, the value, Enter.
std::function<void(DatabaseEditor&, const TableUser&)> type_into(const char* heading, const char* value) {
    // The column is looked up when the step runs, since no editor exists while the paths are being
    // built. The two pointers are copied, not their text, so callers must pass strings that
    // outlive the step, as literals do.
    return [heading, value](DatabaseEditor& e, const TableUser& u) {
        u.click(kNewCity, city_column(e, heading));
        u.key(Qt::Key_Return);
        u.type(QString::fromUtf8(value));
        u.key(Qt::Key_Return);
    };
}

TEST(CityEditorPaths, ANewCityIsStoredWholeInARowOfItsOwn) {
    // The city code is not typed in these paths: 31521 is one above the highest code in the file.
    // raznica reads back as 2.0 though 2 is typed, and the zone name left out is null, which
    // table_rows writes as <null>.
    const FileRow bindura = {{"id", "63"}, {"gorod", "Биндура"}, {"sg", "-17"}, {"sm", "18"}, {"dg", "31"}, {"dm", "20"}, {"raznica", "2.0"}, {"k", "62"}, {"tz", "<null>"}, {"id_un", "31521"}};
    // Shared by two paths. It expects no change in the file, since a name is one of eight values
    // that a new city needs.
    const Step add_and_name = {"«Добавить», a click on the name, the name",
                               [](DatabaseEditor& e, const TableUser& u) {
                                   add(e, "Добавить");
                                   type_into("Город", "Биндура")(e, u);
                               },
                               {}};
    const std::vector<Path> paths = {
        {"the country code first, as a user found it",
         {{"«Добавить» and the country code",
           [](DatabaseEditor& e, const TableUser& u) {
               // The open first cell is the country code, so 63 lands there. The status then names
               // the seven cells still needed; the city code, which is given by itself, and the
               // zone name, which may stay empty, are not among them.
               add(e, "Добавить");
               u.type("63");
               u.key(Qt::Key_Return);
               EXPECT_EQ(e.status()->text(),
                         QString::fromUtf8("Запись будет сохранена, как только будут заполнены клетки «Город», "
                                           "«Широта, градусы», «Широта, минуты», «Долгота, градусы», «Долгота, "
                                           "минуты», «Разница с Гринвичем, часы» и «Код правил летнего времени». "
                                           "Esc отменяет добавление."));
           },
           {}},
          {"a click on the new row's name, then a double-click",
           [](DatabaseEditor& e, const TableUser& u) {
               u.click(kNewCity, city_column(e, "Город"));
               EXPECT_EQ(e.model()->rowCount(), 4);
               u.double_click(kNewCity, city_column(e, "Город"));
               EXPECT_EQ(e.view()->currentIndex(), e.model()->index(kNewCity, city_column(e, "Город")));
               ASSERT_NE(open_cell_editor(*e.view()), nullptr);
               // An empty editor shows that the double-click opened the new row's own cell and not
               // the name of a stored city.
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
          {"the zone name left empty, then the rules' code: the city is whole",
           [](DatabaseEditor& e, const TableUser& u) {
               u.double_click(kNewCity, city_column(e, "Часовой пояс"));
               u.key(Qt::Key_Return);
               // Each missing cell is named in «», so one opening mark means that one cell is
               // left, the rules' code. The zone name just passed empty is not asked for, and the
               // next value stores the city.
               EXPECT_EQ(e.status()->text().count(QString::fromUtf8("«")), 1);
               type_into("Код правил летнего времени", "62")(e, u);
           },
           {{kNewRow, bindura}}}}},
        {"the name first, clicks on a real city's empty cell meanwhile",
         {add_and_name,
          {"Шуругви's empty zone name opened and left",
           [](DatabaseEditor& e, const TableUser& u) {
               // Opens the null zone name of a stored city and leaves it by a click elsewhere. No
               // change is expected, so the null must not turn into an empty text, and the new row
               // must still be there.
               u.double_click(2, city_column(e, "Часовой пояс"));
               u.click(1, city_column(e, "Город"));
               EXPECT_EQ(e.model()->rowCount(), 4);
           },
           {}},
          {"the rest, in another order",
           [](DatabaseEditor& e, const TableUser& u) {
               // The country code is held back, so the file must still be unchanged after these
               // six values, and the next step completes the city. The first pair is spelled out
               // to give the list its type; the others can then be plain braces.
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
         {add_and_name,
          esc_drops_the_new_row(3, "5")}},
    };
    run_paths(paths, three_cities);
}

// Values typed into the open cell and the ones after it, Tab after each.
std::function<void(DatabaseEditor&, const TableUser&)> type_with_tabs(std::vector<const char*> values) {
    return [values](DatabaseEditor&, const TableUser& u) {
        // Tab stores the open cell and opens the next one, so each value goes one column further.
        // An empty value types nothing and just passes its cell.
        for (const char* value : values) {
            u.type(QString::fromUtf8(value));
            u.key(Qt::Key_Tab);
        }
    };
}

// Tab in the last cell of a row, or Shift+Tab in its first, ends the edit in
// that row: no cell of another row opens with what it holds selected, and a
// key typed next changes nothing. Tab inside a row still moves on to the next
// cell with an edit.
Step ends_in_the_row(int row, int column, std::vector<FileChange> file = {}) {
    // For a stored row that was merely opened, file stays empty. After a new row was stored, the
    // caller passes that row again, because the changes are counted from the start of the path.
    return {"the edit ends in its row; a key typed next changes nothing",
            [row, column](DatabaseEditor& e, const TableUser& u) {
                EXPECT_EQ(open_cell_editor(*e.view()), nullptr);
                EXPECT_EQ(e.view()->currentIndex(), e.model()->index(row, column));
                EXPECT_EQ(TableUser::keyboard(), e.view());
                u.type("9");
                EXPECT_EQ(open_cell_editor(*e.view()), nullptr);
            },
            std::move(file)};
}

Step opens_then(int row, int column, Qt::Key key) {
    return {"an edit opened, then a key that moves on",
            [row, column, key](DatabaseEditor& e, const TableUser& u) {
                u.double_click(row, column);
                // Makes sure the key goes to an open editor: on a closed cell it would test how
                // the table moves, not how an edit ends.
                ASSERT_NE(open_cell_editor(*e.view()), nullptr);
                u.key(key);
            },
            {}};
}

TEST(CityEditorPaths, TabInARowsLastCellStaysInTheRow) {
    const int last = 9;  // «Часовой пояс»
    // The first state is reached before the zone name is typed: the Tab after 62 completes the
    // city and stores it with a null zone. The second adds the zone, which by then is an edit to a
    // stored row.
    const FileRow stored = {{"id", "63"}, {"gorod", "Биндура"}, {"k", "62"}, {"tz", "<null>"}};
    FileRow bindura = stored;
    bindura["tz"] = "Africa/Harare";
    const std::vector<Path> paths = {
        {"a new city typed cell by cell with Tab, as a user found it",
         {{"«Добавить», the values up to the rules' code: Tab moves on within the row",
           [](DatabaseEditor& e, const TableUser& u) {
               add(e, "Добавить");
               // Nine values fill columns 0 to 8, with the empty one passing the city code in
               // column 1. The ninth Tab therefore opens column 9, the last, and the row is
               // already stored while that cell waits for its text.
               type_with_tabs({"63", "", "Биндура", "-17", "18", "31", "20", "2", "62"})(e, u);
               ASSERT_NE(open_cell_editor(*e.view()), nullptr);
               EXPECT_EQ(e.view()->currentIndex(), e.model()->index(kNewCity, last));
           },
           {{kNewRow, stored}}},
          {"the zone name, Tab", type_with_tabs({"Africa/Harare"}), {{kNewRow, bindura}}},
          ends_in_the_row(kNewCity, last, {{kNewRow, bindura}})}},
        {"Tab in a stored city's last cell", {opens_then(1, last, Qt::Key_Tab), ends_in_the_row(1, last)}},
        {"Shift+Tab in a stored city's first cell", {opens_then(1, 0, Qt::Key_Backtab), ends_in_the_row(1, 0)}},
    };
    run_paths(paths, three_cities);
}

TEST(PeopleEditorPaths, TabInARowsLastCellStaysInTheRow) {
    using namespace people_view;
    const std::vector<Path> paths = {
        {"a new person typed cell by cell with Tab",
         {{"«Добавить человека», the name and six cells passed with Tab",
           [](DatabaseEditor& e, const TableUser& u) {
               add(e, kAddPerson);
               // The first Tab stores the person, as the name is all that is needed. The six after
               // it walk through cells of a stored row without changing them and end with the
               // place open.
               type_with_tabs({"Вера", "", "", "", "", "", ""})(e, u);
               ASSERT_NE(open_cell_editor(*e.view()), nullptr);
               EXPECT_EQ(e.view()->currentIndex(), e.model()->index(kNewPerson, Place));
           },
           {{kNewRow, {{"k", "Вера"}}}}},
          {"the place, Tab", type_with_tabs({"Москва"}), {{kNewRow, {{"k", "Вера"}, {"nazv", "Москва"}}}}},
          ends_in_the_row(kNewPerson, Place, {{kNewRow, {{"k", "Вера"}, {"nazv", "Москва"}}}})}},
        {"Tab in Анна's last cell", {opens_then(kAnna, Place, Qt::Key_Tab), ends_in_the_row(kAnna, Place)}},
        {"Shift+Tab in Борис's first cell", {opens_then(kBoris, Name, Qt::Key_Backtab), ends_in_the_row(kBoris, Name)}},
    };
    run_paths(paths, two_people);
}

// A new row with values typed into it is dropped only when the user agrees: on
// closing the window and on choosing another table.
TEST(CityEditorPaths, LeavingANewRowWithValuesAsksFirst) {
    ensure_ui_test_app();
    KeyboardOrder keyboard;
    TempFolder folder;
    const fs::path file = three_cities(folder.path());
    const std::vector<FileRow> before = table_rows(file);
    // Takes the place of the user at the message boxes: it gives the listed answers in turn and
    // keeps the text of each box, so the number of texts tells how often the user was asked.
    MessageBoxAnswers boxes;
    QPointer<DatabaseEditor> editor = DatabaseEditor::open(file.string(), keyboard);
    ASSERT_FALSE(editor.isNull());
    const TableUser user{*editor->view()};
    add(*editor, "Добавить");
    type_into("Город", "Биндура")(*editor, user);

    // «Нет» keeps the window, the table and the row.
    boxes.answers = {QMessageBox::No, QMessageBox::No};
    editor->close();
    QApplication::processEvents();
    ASSERT_FALSE(editor.isNull());
    EXPECT_TRUE(editor->isVisible());
    ASSERT_TRUE(editor->select_table("goroda"));
    EXPECT_FALSE(editor->select_table("strani"));
    EXPECT_EQ(editor->tables()->currentText(), QString::fromUtf8("Города"));
    EXPECT_EQ(editor->model()->unsaved_row(), kNewCity);
    EXPECT_EQ(editor->model()->index(kNewCity, city_column(*editor, "Город")).data().toString(),
              QString::fromUtf8("Биндура"));
    ASSERT_EQ(boxes.texts.size(), 2);
    EXPECT_EQ(boxes.texts[0], QString::fromUtf8("Запись будет сохранена, как только будут заполнены клетки "
                                                "«Код страны», «Широта, градусы», «Широта, минуты», «Долгота, "
                                                "градусы», «Долгота, минуты», «Разница с Гринвичем, часы» и «Код "
                                                "правил летнего времени». Отменить добавление?"));

    // «Да» leaves it.
    boxes.answers = {QMessageBox::Yes, QMessageBox::Yes};
    ASSERT_TRUE(editor->select_table("strani"));
    EXPECT_EQ(editor->model()->unsaved_row(), -1);
    add(*editor, "Добавить");
    // No Enter follows: closing the window must itself store the open cell. The name makes the
    // country whole, so no row is left waiting and nothing is asked.
    user.type("Лесото");
    editor->close();
    // The closed editor is deleted through a deferred event, which Qt leaves for an event loop
    // that the test does not run. It is sent by hand, and the QPointer then turns null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull());
    EXPECT_EQ(boxes.texts.size(), 3);  // the country was stored with its name: nothing to ask
    EXPECT_EQ(table_rows(file), before);
    const std::vector<FileRow> countries = table_rows(file, "strani");
    ASSERT_EQ(countries.size(), 2u);
    EXPECT_EQ(countries[1].at("strana"), "Лесото");
}

// Closing the main window closes the editor first: a user who keeps the added
// row keeps the main window too, and the program does not run on with no
// window of its own; one who leaves it closes both.
TEST(CityEditorPaths, TheMainWindowStaysWhileAnEditorKeepsItsNewRow) {
    ensure_ui_test_app();
    KeyboardOrder keyboard;
    TempFolder folder;
    const fs::path file = three_cities(folder.path());
    // The session is built on the platform and the main window on the session. Declared in this
    // order, they are destroyed in reverse, the window first.
    ScriptedPlatform platform;
    Session s(platform, folder.path());
    MainWindow main_window(s);
    main_window.show();
    MessageBoxAnswers boxes;
    QPointer<DatabaseEditor> editor = DatabaseEditor::open(file.string(), keyboard);
    ASSERT_FALSE(editor.isNull());
    add(*editor, "Добавить");
    type_into("Город", "Биндура")(*editor, TableUser{*editor->view()});

    boxes.answers = {QMessageBox::No};
    // The refusal must travel back: «Нет» in the editor's question makes the main window's own
    // close return false. Each attempt to close asks once, so two texts are expected by the end.
    EXPECT_FALSE(main_window.close());
    EXPECT_TRUE(main_window.isVisible());
    ASSERT_FALSE(editor.isNull());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(boxes.texts.size(), 1);

    boxes.answers = {QMessageBox::Yes};
    EXPECT_TRUE(main_window.close());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull());
    EXPECT_EQ(boxes.texts.size(), 2) << boxes.texts.join(" | ").toStdString();
}

// What a new city needs, in a table as shipped and in one of an earlier
// version that declares nothing; a number column refuses a word, takes a
// decimal comma, and a row the file refuses waits with what was typed.
TEST(CityEditorPaths, ANewCityNeedsWhatThePickerReadsAndNumbersWhereNumbersGo) {
    ensure_ui_test_app();
    TempFolder folder;
    const fs::path shipped = three_cities(folder.path());
    const fs::path earlier = folder.path() / "earlier.sqlite";
    // The database is a temporary that is closed at the end of this statement, before the loop
    // below opens the same file.
    SqliteDb(earlier, SqliteDb::Mode::ReadWriteCreate)
        .exec(
            "CREATE TABLE goroda (id INTEGER, id_un INTEGER, gorod TEXT, sg INTEGER, sm INTEGER, dg INTEGER,"
            " dm INTEGER, raznica REAL, k INTEGER)");
    const struct {
        fs::path file;
        std::vector<std::string> needs;
    } tables[] = {
        {shipped,
         {"Код страны", "Город", "Широта, градусы", "Широта, минуты", "Долгота, градусы", "Долгота, минуты",
          "Разница с Гринвичем, часы", "Код правил летнего времени"}},
        {earlier, {"Код страны", "Код города", "Город", "Широта, градусы", "Долгота, градусы", "Разница с Гринвичем, часы"}},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(t.file.string());
        SqliteDb db(t.file);
        SqliteTableModel m(db, false);
        m.set_city_database(true);
        ASSERT_TRUE(m.load("goroda"));
        // Before add_row there is no waiting row, so nothing is needed. Afterwards the needs are
        // expected in the order of the table's columns.
        EXPECT_TRUE(m.unsaved_row_needs().empty());
        EXPECT_GE(m.add_row(), 0);
        EXPECT_EQ(m.unsaved_row_needs(), t.needs);
    }

    SqliteDb db(shipped);
    SqliteTableModel m(db, false);
    m.set_city_database(true);
    ASSERT_TRUE(m.load("goroda"));
    QStringList failures;
    QObject::connect(&m, &EditableRows::failed, [&](const QString& message) { failures << message; });
    const auto column = [&](const char* heading) {
        for (int c = 0; c < m.columnCount(); ++c)
            if (m.headerData(c, Qt::Horizontal).toString() == QString::fromUtf8(heading)) return c;
        // An unknown heading gives -1 and so an invalid index, unlike city_column, which records a
        // failure and returns 0.
        return -1;
    };
    const std::vector<FileRow> before = table_rows(shipped);

    // An existing city: a word refused, a decimal comma stored as a number.
    EXPECT_FALSE(m.setData(m.index(0, column("Разница с Гринвичем, часы")), QString::fromUtf8("два")));
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures[0], QString::fromUtf8("В столбце «Разница с Гринвичем, часы» хранятся числа: введите число, "
                                             "например 37 или 5,5."));
    EXPECT_EQ(table_rows(shipped), before);
    ASSERT_TRUE(m.setData(m.index(0, column("Разница с Гринвичем, часы")), QStringLiteral("2,5")));
    {
        // The type is asked of SQLite itself, because 2,5 kept as text could look right in the
        // table and still not be a number. The block ends the statement before the model writes
        // again.
        auto st = db.prepare("SELECT typeof(raznica), raznica FROM goroda WHERE id_un = 31518");
        ASSERT_TRUE(st->step());
        EXPECT_EQ(st->text(0), "real");
        EXPECT_EQ(st->real(1), 2.5);
    }

    // A new city whose code another city has: refused by the file, it waits
    // with every value; another code stores it.
    const int row = m.add_row();
    // 31519 is the code of Читунгвиза, so the insert must clash. It is tried at the last value,
    // 62, which completes the needed cells.
    const std::pair<const char*, const char*> values[] = {
        {"Код города", "31519"}, {"Код страны", "63"}, {"Город", "Биндура"}, {"Широта, градусы", "-17"}, {"Широта, минуты", "18"}, {"Долгота, градусы", "31"}, {"Долгота, минуты", "20"}, {"Разница с Гринвичем, часы", "+2"}, {"Код правил летнего времени", "62"}};
    EXPECT_FALSE(m.setData(m.index(row, column("Широта, градусы")), QStringLiteral("-17°")));
    // setData returns true even for the value at which the file refuses the row: the value is kept
    // in the waiting row, and the refusal comes through the failed signal. The three failures are
    // the word два, the degree sign and this clash.
    for (const auto& [heading, value] : values) ASSERT_TRUE(m.setData(m.index(row, column(heading)), QString::fromUtf8(value)));
    EXPECT_EQ(failures.size(), 3);  // the degree sign, then the clash of codes
    EXPECT_EQ(m.unsaved_row(), row);
    // Sizes are compared and not rows, because the first city's 2,5 was stored after before was
    // read.
    EXPECT_EQ(table_rows(shipped).size(), before.size());
    EXPECT_EQ(m.index(row, column("Город")).data().toString(), QString::fromUtf8("Биндура"));
    // Changing the code in the waiting row tries the insert again. 31600 is free, so the row is
    // stored with the values typed earlier, and as the highest code it is read back last.
    ASSERT_TRUE(m.setData(m.index(row, column("Код города")), QStringLiteral("31600")));
    EXPECT_EQ(m.unsaved_row(), -1);
    const std::vector<FileRow> after = table_rows(shipped);
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after.back().at("id_un"), "31600");
    // The plus sign of the typed +2 is not kept: the value is stored as a number.
    EXPECT_EQ(after.back().at("raznica"), "2.0");
    EXPECT_EQ(after.back().at("gorod"), "Биндура");
}

}  // namespace
