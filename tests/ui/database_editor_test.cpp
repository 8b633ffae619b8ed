#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QStyle>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/session.h"
#include "desktop/keyboard_order.h"
#include "form/city_picker.h"
#include "mainwin/people_db.h"
#include "store/sqlite_db.h"
#include "support/city_database.h"
#include "support/ordinary_rights.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"
#include "ui/city_picker_window.h"
#include "ui/database_editor.h"
#include "ui/database_editor_fixture.h"
#include "ui/main_window.h"
#include "ui/ui_test_app.h"
#include "ui/people_table_model.h"
#include "ui/qt_platform.h"
#include "ui/sqlite_table_model.h"

namespace fs = std::filesystem;

namespace {

// A people database with two persons.
fs::path make_people_db(const fs::path& dir) {
    fs::path file = dir / "DB.sqlite";
    PeopleDb db(file);
    db.db().exec(
        "INSERT INTO goroda(id, k, gorod, id_un) VALUES (270, 'Анна', '1970', 1), (270, 'Борис', '1980', 2)");
    return file;
}

std::string stored_name(const fs::path& file, long long id_un) {
    SqliteDb db(file);
    auto st = db.prepare("SELECT k FROM goroda WHERE id_un = ?1");
    st->bind(1, id_un);
    return st->step() ? st->text(0) : "<no row>";
}

int column_of(const QAbstractItemModel& m, const QString& name) {
    for (int c = 0; c < m.columnCount(); ++c)
        if (m.headerData(c, Qt::Horizontal).toString() == name) return c;
    return -1;
}

TEST(SqliteTableModel, EditsAddsAndDeletesRowsInTheFile) {
    TempFolder folder;
    const fs::path& dir = folder.path();
    fs::path file = make_people_db(dir);
    {
        SqliteDb db(file);
        SqliteTableModel model(db, false);
        ASSERT_TRUE(model.load("goroda"));
        ASSERT_EQ(model.rowCount(), 2);
        const int k = column_of(model, "k"), id_un = column_of(model, "id_un");
        ASSERT_GE(k, 0);
        ASSERT_GE(id_un, 0);
        EXPECT_EQ(model.data(model.index(0, k)).toString(), QString::fromUtf8("Анна"));

        // Any text is stored as typed.
        const char* hostile[] = {"O'Brien", "x'); DROP TABLE goroda;--", "\"кавычки\"", "Ёж 🌟"};
        for (const char* name : hostile) {
            ASSERT_TRUE(model.setData(model.index(1, k), QString::fromUtf8(name)));
            EXPECT_EQ(stored_name(file, 2), name);
        }

        // An added row of a table that needs no value reaches the file with
        // its first value, not before.
        const auto before = table_rows(file);
        ASSERT_EQ(model.add_row(), 2);
        EXPECT_EQ(model.add_row(), 2);
        EXPECT_TRUE(model.setData(model.index(2, k), QString()));  // nothing typed
        EXPECT_FALSE(model.unsaved_row_typed());
        EXPECT_EQ(table_rows(file), before);
        model.drop_unsaved_row();  // the add cancelled
        EXPECT_EQ(model.rowCount(), 2);
        EXPECT_EQ(table_rows(file), before);
        // A table loaded anew has no added row: its last row is edited in place.
        ASSERT_EQ(model.add_row(), 2);
        ASSERT_TRUE(model.load("goroda"));
        EXPECT_EQ(model.unsaved_row(), -1);
        ASSERT_TRUE(model.setData(model.index(1, k), QString::fromUtf8("Ёж")));
        EXPECT_EQ(stored_name(file, 2), "Ёж");
        EXPECT_EQ(table_rows(file).size(), before.size());
        ASSERT_TRUE(model.setData(model.index(1, k), QString::fromUtf8("Ёж 🌟")));
        const int added = model.add_row();
        ASSERT_EQ(added, 2);
        ASSERT_TRUE(model.setData(model.index(added, id_un), QStringLiteral("3")));
        ASSERT_TRUE(model.setData(model.index(added, k), QString::fromUtf8("Новый")));
        EXPECT_EQ(stored_name(file, 3), "Новый");

        ASSERT_TRUE(model.delete_rows({0}));
        EXPECT_EQ(model.rowCount(), 2);
        EXPECT_EQ(stored_name(file, 1), "<no row>");
        EXPECT_EQ(model.data(model.index(0, k)).toString(), QString::fromUtf8("Ёж 🌟"));
    }
}

TEST(SqliteTableModel, RefusedChangeIsReportedAndTheShownValueStays) {
    TempFolder folder;
    const fs::path& dir = folder.path();
    fs::path file = dir / "c.sqlite";
    {
        SqliteDb db(file, SqliteDb::Mode::ReadWriteCreate);
        db.exec("CREATE TABLE t (a INTEGER PRIMARY KEY, b TEXT NOT NULL); INSERT INTO t VALUES (1, 'x'), (2, 'y');");
        SqliteTableModel model(db, false);
        ASSERT_TRUE(model.load("t"));
        QStringList failures;
        QObject::connect(&model, &SqliteTableModel::failed, [&](const QString& m) { failures << m; });
        EXPECT_FALSE(model.setData(model.index(1, 0), QStringLiteral("1")));  // duplicate key
        EXPECT_EQ(failures.size(), 1);
        EXPECT_EQ(model.data(model.index(1, 0)).toString(), QStringLiteral("2"));
        SqliteTableModel read_only(db, true);
        ASSERT_TRUE(read_only.load("t"));
        EXPECT_FALSE(read_only.flags(read_only.index(0, 1)) & Qt::ItemIsEditable);
        EXPECT_FALSE(read_only.setData(read_only.index(0, 1), QStringLiteral("z")));
        EXPECT_EQ(read_only.add_row(), -1);
    }
}

TEST(DatabaseEditor, ClosingInTheMiddleOfAnEditKeepsWhatWasTyped) {
    ensure_ui_test_app();
    KeyboardOrder keyboard;
    TempFolder folder;
    const fs::path& dir = folder.path();
    fs::path file = make_people_db(dir);
    DatabaseEditor* editor = DatabaseEditor::open(file.string(), keyboard);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->shows_people());
    QTableView* view = editor->view();
    QModelIndex cell = view->model()->index(0, people_view::Name);
    ASSERT_EQ(cell.data().toString(), QString::fromUtf8("Анна"));
    view->setCurrentIndex(cell);
    view->edit(cell);
    QApplication::processEvents();
    QLineEdit* line = open_cell_editor(*view);
    ASSERT_NE(line, nullptr);
    line->setText(QString::fromUtf8("Анна Ивановна"));
    // Adding a row or deleting one first writes the open edit.
    editor->commit_open_edit();
    EXPECT_EQ(stored_name(file, 1), "Анна Ивановна");

    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the closed editor
    view->edit(cell);
    QApplication::processEvents();
    line = open_cell_editor(*view);
    ASSERT_NE(line, nullptr);
    line->setText(QString::fromUtf8("Анна-Мария"));
    editor->close();  // deletes itself
    QApplication::processEvents();
    EXPECT_EQ(stored_name(file, 1), "Анна-Мария");
}

// The city database under Russian names: its tables and its columns.
TEST(DatabaseEditor, ListsTheTablesOfTheCityDatabaseInWords) {
    ensure_ui_test_app();
    KeyboardOrder keyboard;
    DatabaseEditor* editor = DatabaseEditor::open(DATA_DIR "/NewDB.sqlite", keyboard);
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->shows_people());
    EXPECT_EQ(editor->windowTitle(), QString::fromUtf8("База городов"));
    QStringList names;
    for (int i = 0; i < editor->tables()->count(); ++i) names << editor->tables()->itemText(i);
    EXPECT_EQ(names, (QStringList{"Города", "Страны"}));
    EXPECT_EQ(editor->tables()->currentText(), QString::fromUtf8("Города"));  // shown first
    EXPECT_GT(editor->model()->rowCount(), 20000);
    QStringList headings;
    for (int c = 0; c < editor->model()->columnCount(); ++c)
        headings << editor->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_TRUE(headings.contains(QString::fromUtf8("Город")));
    EXPECT_TRUE(headings.contains(QString::fromUtf8("Разница с Гринвичем, часы")));
    EXPECT_FALSE(headings.contains(QStringLiteral("gorod")));
    ASSERT_TRUE(editor->select_table("strani"));
    EXPECT_EQ(editor->model()->headerData(1, Qt::Horizontal).toString(), QString::fromUtf8("Страна"));
    editor->close();
    QApplication::processEvents();
}

// A person as the program saves one, and a row that is no person.
// A people database as the program makes it (with the column of zone names), or
// as an earlier version made it (without).
fs::path make_saved_person_db(const fs::path& dir, bool with_zone_name) {
    fs::path file = dir / "DB.sqlite";
    if (with_zone_name) PeopleDb{file};
    SqliteDb db(file, SqliteDb::Mode::ReadWriteCreate);
    if (!with_zone_name)
        db.exec(
            "CREATE TABLE goroda (id INTEGER, da TEXT, mon TEXT, gorod TEXT, tm TEXT, \"min\" TEXT, sec TEXT,"
            " sg TEXT, sm TEXT, dg TEXT, dm TEXT, raznica TEXT, razmin TEXT, k TEXT, po TEXT, nazv TEXT,"
            " id_un INTEGER)");
    db.exec(
        "INSERT INTO goroda(id, da, mon, gorod, tm, \"min\", sec, sg, sm, dg, dm, raznica, razmin, k, po, nazv, id_un)"
        " VALUES (270, '12', '6', '1985', '14', '30', '0', '55', '45', '37', '37', '3', '0', 'Анна', '2', 'Москва', 4),"
        " (5, '1', '1', '1900', '', '', '', '', '', '', '', '', '', 'не человек', '1', '', 9)");
    if (with_zone_name) db.exec("UPDATE goroda SET tz = 'Europe/Moscow'");
    return file;
}

std::string stored(const fs::path& file, const char* column) {
    SqliteDb db(file);
    auto st = db.prepare(std::string("SELECT \"") + column + "\" FROM goroda WHERE id_un = 4");
    return st->step() ? st->text(0) : "<no row>";
}

QStringList row_texts(const QAbstractItemModel& m, int row) {
    QStringList out;
    for (int c = 0; c < m.columnCount(); ++c) out << m.index(row, c).data().toString();
    return out;
}

// The people are shown in words, with no name of the storage, and an edit
// stores what the program itself reads back into the boxes.
TEST(PeopleEditor, ShowsThePeopleInWordsAndStoresWhatTheProgramReads) {
    ensure_ui_test_app();
    KeyboardOrder keyboard;
    TempFolder folder;
    const fs::path file = make_saved_person_db(folder.path(), false);
    DatabaseEditor* editor = DatabaseEditor::open(file.string(), keyboard);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->shows_people());
    EXPECT_EQ(editor->windowTitle(), QString::fromUtf8("Люди"));
    EXPECT_EQ(editor->tables(), nullptr);
    EditableRows& m = *editor->model();
    QStringList headings;
    for (int c = 0; c < m.columnCount(); ++c) headings << m.headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headings, (QStringList{"Имя", "Пол", "Дата", "Время", "Пояс", "Широта", "Долгота", "Место"}));
    ASSERT_EQ(m.rowCount(), 1);  // the row that is no person is not shown
    EXPECT_EQ(row_texts(m, 0), (QStringList{"Анна", "жен.", "12.06.1985", "14:30", "+3", "55°45′ с.ш.",
                                            "37°37′ в.д.", "Москва"}));
    // No word of the storage anywhere in the window.
    for (QLabel* label : editor->findChildren<QLabel*>())
        for (const char* internal : {"goroda", "gorod", "raznica", "id_un"})
            EXPECT_FALSE(label->text().contains(QString::fromUtf8(internal))) << label->text().toStdString();

    ASSERT_TRUE(m.setData(m.index(0, people_view::Date), QStringLiteral("01.02.1990")));
    ASSERT_TRUE(m.setData(m.index(0, people_view::Zone), QStringLiteral("-3:30")));
    ASSERT_TRUE(m.setData(m.index(0, people_view::Latitude), QString::fromUtf8("33°52′ ю.ш.")));
    EXPECT_EQ(stored(file, "da"), "1");
    EXPECT_EQ(stored(file, "mon"), "2");
    EXPECT_EQ(stored(file, "gorod"), "1990");
    EXPECT_EQ(m.index(0, people_view::Date).data().toString(), QStringLiteral("01.02.1990"));
    editor->close();
    QApplication::processEvents();

    // The program loads the edited person into the natal boxes as typed there.
    ScriptedPlatform platform;
    Session s(platform, folder.path());
    auto handlers = connect_database_handlers(s);
    s.form.Command13.click();
    ASSERT_FALSE(s.form.goro.items.empty());
    ASSERT_EQ(s.form.goro.items[0], "Анна");
    s.form.goro.list_index = 0;
    s.form.goro.on_click();
    EXPECT_EQ(s.form.l_5.text, "1");
    EXPECT_EQ(s.form.l_4.text, "2");
    EXPECT_EQ(s.form.l_3.text, "1990");
    EXPECT_EQ(s.form.l_8.text, "-3");
    EXPECT_EQ(s.form.Text6.text, "30");
    EXPECT_EQ(s.form.l_10.text, "-33");
    EXPECT_EQ(s.form.l_11.text, "52");
    EXPECT_TRUE(platform.messages.empty());
}

// The zone name of a picked city goes once the zone or the place is typed anew;
// a table without that column is edited all the same.
TEST(PeopleEditor, ATypedZoneOrPlaceClearsThePickedZoneName) {
    ensure_ui_test_app();
    for (bool with_zone_name : {true, false}) {
        SCOPED_TRACE(with_zone_name ? "with tz" : "without tz");
        TempFolder folder;
        const fs::path file = make_saved_person_db(folder.path(), with_zone_name);
        SqliteDb db(file);
        PeopleTableModel m(db, false);
        ASSERT_TRUE(m.load());
        ASSERT_TRUE(m.setData(m.index(0, people_view::Name), QString::fromUtf8("Анна Ивановна")));
        if (with_zone_name) {
            EXPECT_EQ(stored(file, "tz"), "Europe/Moscow");
        }
        ASSERT_TRUE(m.setData(m.index(0, people_view::Zone), QStringLiteral("+4")));
        EXPECT_EQ(stored(file, "raznica"), "4");
        if (with_zone_name) {
            EXPECT_EQ(stored(file, "tz"), "");
        }
        for (int column : {people_view::Latitude, people_view::Longitude}) {
            if (with_zone_name) db.exec("UPDATE goroda SET tz = 'Europe/Moscow'");
            ASSERT_TRUE(m.setData(m.index(0, column), QString::fromUtf8("10°")));
            if (with_zone_name) {
                EXPECT_EQ(stored(file, "tz"), "") << column;
            }
        }
    }
}

TEST(PeopleEditor, RefusesWhatCannotBeStoredAddsPeopleWithIdsOfTheirOwnAndDeletes) {
    ensure_ui_test_app();
    TempFolder folder;
    const fs::path file = make_saved_person_db(folder.path(), false);
    SqliteDb db(file);
    PeopleTableModel m(db, false);
    ASSERT_TRUE(m.load());

    // A refused edit says how to write it and stores nothing.
    QStringList failures;
    QObject::connect(&m, &EditableRows::failed, [&](const QString& message) { failures << message; });
    EXPECT_FALSE(m.setData(m.index(0, people_view::Date), QStringLiteral("31.13.1990")));
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains(QStringLiteral("12.06.1985")));
    EXPECT_EQ(stored(file, "mon"), "6");
    // A day the month has not, and a time that is no time.
    EXPECT_FALSE(m.setData(m.index(0, people_view::Date), QStringLiteral("29.02.2023")));
    EXPECT_FALSE(m.setData(m.index(0, people_view::Time), QStringLiteral("ab:cd")));
    ASSERT_EQ(failures.size(), 3);
    EXPECT_EQ(failures[1], QString::fromUtf8("Даты 29.02.2023 нет в календаре: в феврале 2023 года 28 дней."));
    EXPECT_TRUE(failures[2].contains(QStringLiteral("14:30")));
    EXPECT_EQ(stored(file, "da"), "12");

    // A new person is shown at once and stored only under a name.
    const auto before = table_rows(file);
    const int added = m.add_row();
    ASSERT_EQ(added, 1);
    EXPECT_EQ(m.add_row(), added);  // one new person at a time
    EXPECT_EQ(m.rowCount(), 2);
    EXPECT_EQ(row_texts(m, added), (QStringList{"", "муж.", "", "", "", "", "", ""}));
    EXPECT_FALSE(m.unsaved_row_typed());
    // What is typed before the name waits in the row; a refused value does not.
    ASSERT_TRUE(m.setData(m.index(added, people_view::Date), QStringLiteral("01.02.1990")));
    EXPECT_FALSE(m.setData(m.index(added, people_view::Time), QStringLiteral("25:00")));
    EXPECT_FALSE(m.setData(m.index(added, people_view::Name), QStringLiteral("  ")));
    EXPECT_EQ(failures.size(), 5);
    EXPECT_TRUE(m.unsaved_row_typed());
    EXPECT_EQ(m.unsaved_row_needs(), std::vector<std::string>{"Имя"});
    EXPECT_EQ(row_texts(m, added), (QStringList{"", "муж.", "01.02.1990", "", "", "", "", ""}));
    EXPECT_EQ(table_rows(file), before);
    ASSERT_TRUE(m.setData(m.index(added, people_view::Name), QString::fromUtf8(" Вера ")));
    EXPECT_EQ(m.unsaved_row(), -1);
    EXPECT_TRUE(m.unsaved_row_needs().empty());
    auto st = db.prepare("SELECT id, id_un, po, razmin, sec, da, mon, gorod, tm FROM goroda WHERE k = 'Вера'");
    ASSERT_TRUE(st->step());
    EXPECT_EQ(st->integer(0), 270);
    EXPECT_EQ(st->integer(1), 10);  // after the largest id, also of a row that is no person
    EXPECT_EQ(st->text(2), "1");
    EXPECT_EQ(st->text(3), "0");
    EXPECT_EQ(st->text(4), "0");
    EXPECT_EQ(st->text(5), "1");
    EXPECT_EQ(st->text(6), "2");
    EXPECT_EQ(st->text(7), "1990");
    EXPECT_TRUE(st->is_null(8));
    EXPECT_EQ(table_rows(file).size(), before.size() + 1);
    // Now a person like the others.
    ASSERT_TRUE(m.setData(m.index(added, people_view::Date), QStringLiteral("03.04.1991")));
    EXPECT_EQ(m.index(added, people_view::Date).data().toString(), QStringLiteral("03.04.1991"));
    ASSERT_TRUE(m.delete_rows({0}));
    EXPECT_EQ(stored(file, "k"), "<no row>");
    EXPECT_EQ(m.rowCount(), 1);

    // A new person deleted before being named leaves nothing behind.
    const auto kept = table_rows(file);
    ASSERT_EQ(m.add_row(), 1);
    ASSERT_TRUE(m.delete_rows({1}));
    EXPECT_EQ(m.rowCount(), 1);
    EXPECT_EQ(m.unsaved_row(), -1);
    EXPECT_EQ(table_rows(file), kept);
    PeopleTableModel read_only_people(db, true);
    ASSERT_TRUE(read_only_people.load());
    EXPECT_EQ(read_only_people.add_row(), -1);
    EXPECT_FALSE(read_only_people.setData(read_only_people.index(0, people_view::Name), QStringLiteral("x")));
}

// «Люди» opened from the main window, as the program opens it: a person
// deleted there leaves the main window's list at once, and every entry left
// loads the person it names.
TEST(PeopleEditor, ADeletionShowsInTheMainWindowsListAtOnce) {
    ensure_ui_test_app();
    KeyboardOrder keyboard;
    TempFolder folder;
    struct EditorPlatform : ScriptedPlatform {
        KeyboardOrder* keyboard = nullptr;
        QPointer<DatabaseEditor> editor;
        void edit_database(const std::string& path, std::function<void()> stored) override {
            editor = DatabaseEditor::open(path, *keyboard, {}, std::move(stored));
        }
    } platform;
    platform.keyboard = &keyboard;
    Session s(platform, folder.path());
    auto handlers = connect_database_handlers(s);
    Formmain& f = s.form;
    f.on_load();
    for (const char* day : {"1", "2", "3"}) {
        f.l_1.set_text("Иван");
        f.l_5.set_text(day);
        f.Command12.click();
    }
    MainWindow window(s);
    auto* list = static_cast<QListWidget*>(window.widget("goro"));
    ASSERT_EQ(list->count(), 3);

    f.Command20.click();
    ASSERT_FALSE(platform.editor.isNull());
    platform.editor->view()->selectRow(1);
    platform.editor->delete_selected(false);
    EXPECT_EQ(list->count(), 2);
    std::vector<std::string> days;
    for (int row = 0; row < list->count(); ++row) {
        emit list->itemClicked(list->item(row));
        days.push_back(f.l_5.text);
    }
    EXPECT_EQ(days, (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(platform.messages, std::vector<std::string>{});
    platform.editor->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// «Люди» or «Города» pressed while its window is open brings that window to
// the front with the keyboard, whatever the file is called there: one window
// for a base, so that none shows a time another changed meanwhile.
TEST(DatabaseEditor, OpenedAgainTheOpenWindowComesToTheFront) {
    ensure_ui_test_app();
    KeyboardOrder keyboard;
    TempFolder folder;
    for (const fs::path& file : {two_people(folder.path()), cities_with_an_old_row(folder.path())}) {
        SCOPED_TRACE(file.filename().string());
        QPointer<DatabaseEditor> first = DatabaseEditor::open(file.string(), keyboard);
        ASSERT_FALSE(first.isNull());
        QWidget main_window(nullptr, Qt::Window);
        keyboard.show_in_front(&main_window);
        ASSERT_TRUE(after_events([&] { return QApplication::activeWindow() == &main_window; }));

        const fs::path same = file.parent_path() / "." / file.filename();
        EXPECT_EQ(DatabaseEditor::open(same.string(), keyboard), first.data());
        int open = 0;
        for (const QWidget* w : QApplication::topLevelWidgets()) open += qobject_cast<const DatabaseEditor*>(w) && w->isVisible();
        EXPECT_EQ(open, 1);
        EXPECT_TRUE(after_events([&] { return QApplication::activeWindow() == first.data(); }));
        first->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// «Люди» open while the main window saves people: the window shows each one
// stored, where the user stood among the rows; a person added in the window
// and one waiting there for a name stay; a cell being edited keeps what is
// typed into it, and the rows are read once it is stored. The window is the
// program's, opened through the desktop platform as «Люди» opens it.
TEST(PeopleEditor, ShowsEveryPersonTheMainWindowSaves) {
    using namespace people_view;
    ensure_ui_test_app();
    KeyboardOrder keyboard;
    TempFolder folder;
    MessageBoxAnswers boxes;
    QtPlatform platform;
    platform.set_work_dir(folder.path());
    QPointer<DatabaseEditor> editor;
    platform.open_database_editor = [&](const std::string& path, std::function<void()> stored) {
        editor = DatabaseEditor::open(path, keyboard, {}, std::move(stored));
    };
    Session s(platform, folder.path());
    auto handlers = connect_database_handlers(s);
    Formmain& f = s.form;
    f.on_load();
    const auto save = [&](const char* name) {
        f.l_1.set_text(name);
        f.Command12.click();
    };
    const auto shown = [&] {
        std::vector<std::string> names;
        for (int row = 0; row < editor->model()->rowCount(); ++row)
            names.push_back(editor->model()->index(row, Name).data().toString().toStdString());
        return names;
    };
    const auto stored = [&] {
        std::vector<std::string> names;
        for (const FileRow& row : table_rows(handlers->people_path)) names.push_back(row.at("k"));
        std::sort(names.begin(), names.end());
        return names;
    };
    using Names = std::vector<std::string>;

    save("Борис");
    f.Command20.click();
    ASSERT_FALSE(editor.isNull());
    const TableUser user{*editor->view()};
    user.click(0, Date);
    save("Анна");
    EXPECT_EQ(shown(), (Names{"Анна", "Борис"}));
    EXPECT_EQ(editor->view()->currentIndex(), editor->model()->index(1, Date)) << "still on Борис's date";

    editor->add_row();
    user.type(QString::fromUtf8("Вера"));
    user.key(Qt::Key_Return);
    EXPECT_EQ(shown(), (Names{"Анна", "Борис", "Вера"}));
    EXPECT_EQ(stored(), (Names{"Анна", "Борис", "Вера"}));

    // A person waiting for a name, with a date typed.
    editor->add_row();
    editor->commit_open_edit();
    const int waiting = editor->model()->unsaved_row();
    ASSERT_EQ(waiting, 3);
    ASSERT_TRUE(editor->model()->setData(editor->model()->index(waiting, Date), QStringLiteral("01.01.2000")));
    save("Глеб");
    EXPECT_EQ(shown(), (Names{"Анна", "Борис", "Вера", "Глеб", ""}));
    EXPECT_EQ(editor->model()->unsaved_row(), 4);
    EXPECT_EQ(editor->model()->index(4, Date).data().toString(), QStringLiteral("01.01.2000"));
    EXPECT_EQ(editor->status()->text(),
              QString::fromUtf8("Запись будет сохранена, как только будет введено имя. Esc отменяет добавление."));

    // Вера renamed while the main window saves Дарья.
    user.double_click(2, Name);
    QLineEdit* cell = open_cell_editor(*editor->view());
    ASSERT_NE(cell, nullptr);
    cell->selectAll();
    user.type(QString::fromUtf8("Вероника"));
    save("Дарья");
    ASSERT_EQ(open_cell_editor(*editor->view()), cell) << "the edit stays open";
    EXPECT_EQ(cell->text(), QString::fromUtf8("Вероника"));
    user.key(Qt::Key_Return);
    const Names all{"Анна", "Борис", "Вероника", "Глеб", "Дарья", ""};
    EXPECT_TRUE(after_events([&] { return shown() == all; }));
    EXPECT_EQ(shown(), all);
    EXPECT_EQ(stored(), (Names{"Анна", "Борис", "Вероника", "Глеб", "Дарья"}));
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(" | ").toStdString();
    editor->model()->drop_unsaved_row();
    editor->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A name typed on the table finds its row, as in the city picker's list:
// «Кострома» among the 24,408 cities of the shipped base, typed in another
// column, then after a pause «моск»; «бо» finds Борис among the people. A
// name no row has leaves the cell where it was. Nothing is edited.
TEST(DatabaseEditor, ANameTypedFindsItsRow) {
    ensure_ui_test_app();
    KeyboardOrder keyboard;
    TempFolder folder;
    fs::copy_file(DATA_DIR "/NewDB.sqlite", folder.path() / "NewDB.sqlite");
    const struct {
        fs::path file;
        std::vector<std::pair<const char*, const char*>> typed;  // what is typed, the name found
    } cases[] = {
        {folder.path() / "NewDB.sqlite", {{"Кострома", "Кострома"}, {"моск", "Москва"}, {"Ъ", "Москва"}}},
        {two_people(folder.path() / "people"), {{"бо", "Борис"}, {"ан", "Анна"}, {"Вера", "Анна"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.filename().string());
        const std::vector<FileRow> before = table_rows(c.file);
        QPointer<DatabaseEditor> editor = DatabaseEditor::open(c.file.string(), keyboard);
        ASSERT_FALSE(editor.isNull());
        const TableUser user{*editor->view()};
        const int name_column = column_of(*editor->model(), QString::fromUtf8(editor->shows_people() ? "Имя" : "Город"));
        ASSERT_GE(name_column, 0);
        user.click(0, name_column == 0 ? 1 : 0);  // a cell of another column
        for (const auto& [typed, found] : c.typed) {
            SCOPED_TRACE(typed);
            pause_typing();
            type_keys(editor->view(), QString::fromUtf8(typed));
            const QModelIndex current = editor->view()->currentIndex();
            ASSERT_TRUE(current.isValid());
            EXPECT_EQ(editor->model()->index(current.row(), name_column).data().toString().toStdString(), found);
            EXPECT_EQ(open_cell_editor(*editor->view()), nullptr);
        }
        EXPECT_EQ(table_rows(c.file), before);
        editor->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A change the editor cannot write says so with the database's path and the
// cause in words: a folder the user may not write, where the engine cannot
// keep its journal.
TEST(DatabaseEditor, AChangeThatCannotBeWrittenNamesTheFileAndTheCause) {
    ensure_ui_test_app();
    KeyboardOrder keyboard;
    TempFolder folder;
    const fs::path people = two_people(folder.path() / "people"), cities = cities_with_an_old_row(folder.path());
    const struct {
        fs::path file;
        std::function<void(DatabaseEditor&)> change;
        std::string message;
    } cases[] = {
        {people, [](DatabaseEditor& e) { e.view()->selectRow(0); e.delete_selected(false); },
         "Не удалось удалить строку из базы «" + people.string() + "»: нет прав на запись."},
        {people,
         [](DatabaseEditor& e) { e.model()->setData(e.model()->index(0, people_view::Name), QStringLiteral("Ольга")); },
         "Не удалось сохранить изменение в столбце «Имя» в базе «" + people.string() + "»: нет прав на запись."},
        {cities,
         [](DatabaseEditor& e) { e.model()->setData(e.model()->index(0, 2), QString::fromUtf8("Андорра")); },
         "Не удалось сохранить значение в столбце «Город» в базе «" + cities.string() + "»: нет прав на запись."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const std::vector<FileRow> before = table_rows(c.file);
        MessageBoxAnswers boxes;
        QPointer<DatabaseEditor> editor = DatabaseEditor::open(c.file.string(), keyboard);
        ASSERT_FALSE(editor.isNull());
        const fs::path where = c.file.parent_path();
        {
            OrdinaryRights rights;
            ASSERT_TRUE(rights.hold()) << "the superuser's rights cannot be lowered here";
            fs::permissions(where, fs::perms::owner_read | fs::perms::owner_exec);
            c.change(*editor);
            fs::permissions(where, fs::perms::owner_all);
        }
        EXPECT_EQ(boxes.texts, QStringList{QString::fromStdString("Изменение не сохранено.\n" + c.message)});
        EXPECT_EQ(table_rows(c.file), before);
        editor->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(DatabaseEditor, TheDeletionQuestionGivesTheCountItsNounsForm) {
    const struct {
        bool people;
        std::size_t count;
        const char* question;
    } cases[] = {
        {true, 1, "Удалить выбранного человека?"},
        {false, 1, "Удалить выбранную строку?"},
        {true, 2, "Удалить из базы 2 человека?"},
        {true, 5, "Удалить из базы 5 человек?"},
        {true, 21, "Удалить из базы 21 человека?"},
        {true, 12, "Удалить из базы 12 человек?"},
        {false, 3, "Удалить из таблицы 3 строки?"},
        {false, 11, "Удалить из таблицы 11 строк?"},
        {false, 21, "Удалить из таблицы 21 строку?"},
        {false, 112, "Удалить из таблицы 112 строк?"},
        {false, 104, "Удалить из таблицы 104 строки?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(deletion_question(c.people, c.count).toStdString(), c.question) << c.count;
}

// «Добавить человека» as a user meets it: the new row takes the name, and an
// add that is cancelled (Esc, the window closed) or left waiting (Enter on an
// empty name) leaves the people database as it was, however often the button
// was pressed.
TEST(PeopleEditor, OnlyANamedNewPersonReachesTheFile) {
    ensure_ui_test_app();
    KeyboardOrder keyboard;
    TempFolder folder;
    const fs::path file = make_people_db(folder.path());
    const auto before = table_rows(file);

    const struct {
        const char* what;
        std::function<void(DatabaseEditor&, QLineEdit&)> end;
        bool closes;
        int rows_after;
    } cancels[] = {
        {"Esc", [](DatabaseEditor&, QLineEdit& cell) { QTest::keyClick(&cell, Qt::Key_Escape); }, false, 2},
        {"Enter on an empty name", [](DatabaseEditor&, QLineEdit& cell) { QTest::keyClick(&cell, Qt::Key_Return); },
         false, 3},
        {"the window closed", [](DatabaseEditor& editor, QLineEdit&) { editor.close(); }, true, 0},
    };
    for (const auto& cancel : cancels) {
        SCOPED_TRACE(cancel.what);
        QPointer<DatabaseEditor> editor = DatabaseEditor::open(file.string(), keyboard);
        ASSERT_FALSE(editor.isNull());
        QPushButton* add = button(*editor, "Добавить человека");
        ASSERT_NE(add, nullptr);
        for (int press = 0; press < 3; ++press) QTest::mouseClick(add, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(editor->model()->rowCount(), 3);  // one new row, however often pressed
        QLineEdit* cell = open_cell_editor(*editor->view());
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(editor->view()->currentIndex(), editor->model()->index(2, people_view::Name));
        EXPECT_EQ(table_rows(file), before);  // nothing stored at the press
        cancel.end(*editor, *cell);
        QApplication::processEvents();
        if (!cancel.closes) {
            EXPECT_EQ(editor->model()->rowCount(), cancel.rows_after);
            editor->close();  // nothing typed into a waiting row: no question
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(editor.isNull());
        EXPECT_EQ(table_rows(file), before);
    }

    // A name typed and confirmed stores the person, once.
    QPointer<DatabaseEditor> editor = DatabaseEditor::open(file.string(), keyboard);
    ASSERT_FALSE(editor.isNull());
    QTest::mouseClick(button(*editor, "Добавить человека"), Qt::LeftButton);
    QApplication::processEvents();
    QLineEdit* cell = open_cell_editor(*editor->view());
    ASSERT_NE(cell, nullptr);
    cell->insert(QString::fromUtf8("Вера"));  // typed as a keyboard layout would type it
    QTest::keyClick(cell, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(editor->model()->rowCount(), 3);
    EXPECT_EQ(stored_name(file, 3), "Вера");
    EXPECT_EQ(table_rows(file).size(), before.size() + 1);
    editor->close();
    QApplication::processEvents();
}

// A new row, and the people's rows, show every cell whole ("муж.", not "му…"),
// also in a list that was empty.
TEST(PeopleEditor, EveryColumnIsWideEnoughForWhatItShows) {
    ensure_ui_test_app();
    KeyboardOrder keyboard;
    TempFolder folder;
    const fs::path empty_list = folder.path() / "empty" / "DB.sqlite";
    PeopleDb{empty_list};
    const fs::path one_person = make_saved_person_db(folder.path(), true);
    for (const fs::path& file : {empty_list, one_person}) {
        SCOPED_TRACE(file.string());
        DatabaseEditor* editor = DatabaseEditor::open(file.string(), keyboard);
        ASSERT_NE(editor, nullptr);
        editor->add_row();
        QApplication::processEvents();
        QTableView& view = *editor->view();
        const int added = editor->model()->unsaved_row();
        ASSERT_GE(added, 0);
        EXPECT_EQ(editor->model()->index(added, people_view::Sex).data().toString(), QString::fromUtf8("муж."));
        // What the view's own painter asks for each cell's text.
        QStyleOptionViewItem option;
        option.initFrom(&view);
        for (int c = 0; c < people_view::kColumns; ++c)
            for (int row = 0; row < editor->model()->rowCount(); ++row) {
                const QModelIndex cell = editor->model()->index(row, c);
                EXPECT_GE(view.columnWidth(c), view.itemDelegateForIndex(cell)->sizeHint(option, cell).width())
                    << people_view::heading(c) << " " << cell.data().toString().toStdString();
            }
        editor->close();
        QApplication::processEvents();
    }
}

// Every heading shows whole («Широта, градусы», not «…ирота, граду»), in both
// editors and in every table of the city database, however often the table is
// chosen anew.
TEST(DatabaseEditor, EveryHeadingIsShownWhole) {
    ensure_ui_test_app();
    KeyboardOrder keyboard;
    TempFolder folder;
    const fs::path people = make_saved_person_db(folder.path(), true);
    for (const std::string& file : {people.string(), std::string(DATA_DIR "/NewDB.sqlite")}) {
        DatabaseEditor* editor = DatabaseEditor::open(file, keyboard);
        ASSERT_NE(editor, nullptr);
        const std::vector<std::string> tables =
            editor->shows_people() ? std::vector<std::string>{""} : std::vector<std::string>{"goroda", "strani", "goroda"};
        for (const std::string& table : tables) {
            if (!table.empty()) {
                ASSERT_TRUE(editor->select_table(table));
            }
            QApplication::processEvents();
            const QTableView& view = *editor->view();
            const QHeaderView& header = *view.horizontalHeader();
            // The room the header's painter leaves beside a heading.
            const int margins = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
            for (int c = 0; c < view.model()->columnCount(); ++c) {
                const QString heading = view.model()->headerData(c, Qt::Horizontal).toString();
                EXPECT_GE(view.columnWidth(c), header.fontMetrics().horizontalAdvance(heading) + margins)
                    << file << " " << table << " " << heading.toStdString();
            }
        }
        editor->close();
        QApplication::processEvents();
    }
}

TEST(CityPickerWindow, PickFillsTheMainWindowModelAndClosingUnloads) {
    ensure_ui_test_app();
    KeyboardOrder keyboard;
    TempFolder folder;
    const fs::path& dir = folder.path();
    ScriptedPlatform platform;
    Session s(platform, dir);
    auto handlers = connect_database_handlers(s);
    CityPickerWindow window(s, handlers->picker, keyboard);
    int refreshed = 0;
    s.form.refresh_view = [&] { ++refreshed; };

    s.form.Command4.click();
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Города"));
    EXPECT_EQ(window.countries()->currentIndex(), -1);  // shows "Страны"
    const int russia = window.countries()->findText(QString::fromUtf8("Россия"));
    ASSERT_GE(russia, 0);
    window.countries()->setCurrentIndex(russia);
    emit window.countries()->activated(russia);
    const auto found = window.cities()->findItems(QString::fromUtf8("Новосибирск"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    emit window.cities()->itemClicked(found[0]);
    EXPECT_EQ(s.form.l_2.text, "Новосибирск");
    EXPECT_EQ(s.form.l_10.text, "55");
    EXPECT_EQ(s.form.l_12.text, "82");
    EXPECT_GT(refreshed, 0);
    EXPECT_TRUE(window.isVisible());  // stays open after a pick

    window.close();
    EXPECT_FALSE(handlers->picker.form.loaded);
    EXPECT_EQ(window.cities()->count(), 0);
    s.form.Command6.click();
    EXPECT_TRUE(window.isVisible());
    EXPECT_GT(window.countries()->count(), 100);
    EXPECT_EQ(window.cities()->count(), 0);
    window.close();
    s.form.refresh_view = nullptr;
}

// With the picker open on Россия, «Новый Калачинск» is added in «База
// городов»; its name typed in the list finds it and Enter picks it. A name no
// city has leaves no city chosen: Enter picks nothing, not the city an
// earlier letter found.
TEST(CityPickerWindow, ANameTypedFindsACityJustAddedAndNoneWhereNoCityHasIt) {
    ensure_ui_test_app();
    KeyboardOrder keyboard;
    TempFolder folder;
    const fs::path& dir = folder.path();
    fs::copy_file(DATA_DIR "/NewDB.sqlite", dir / "NewDB.sqlite");
    ScriptedPlatform platform;
    Session s(platform, dir);
    auto handlers = connect_database_handlers(s);
    CityPickerWindow window(s, handlers->picker, keyboard);
    s.form.Command4.click();
    const int russia = window.countries()->findText(QString::fromUtf8("Россия"));
    ASSERT_GE(russia, 0);
    window.countries()->setCurrentIndex(russia);
    emit window.countries()->activated(russia);
    ASSERT_TRUE(window.cities()->findItems(QString::fromUtf8("Новый Калачинск"), Qt::MatchExactly).isEmpty());

    add_city_row(dir / "NewDB.sqlite", {{"id", "145"}, {"gorod", "Новый Калачинск"}, {"sg", "55"}, {"sm", "3"}, {"dg", "74"}, {"dm", "35"}, {"raznica", "6"}, {"k", "62"}, {"tz", "Asia/Omsk"}});
    window.cities()->setFocus();
    type_keys(window.cities(), QString::fromUtf8("Новый Калачинск"));
    ASSERT_NE(window.cities()->currentItem(), nullptr);
    EXPECT_EQ(window.cities()->currentItem()->text(), QString::fromUtf8("Новый Калачинск"));
    QTest::keyClick(window.cities(), Qt::Key_Return);
    EXPECT_EQ(s.form.l_2.text, "Новый Калачинск");
    EXPECT_EQ(s.form.l_12.text, "74");

    // A pause, then a name no city has.
    pause_typing();
    type_keys(window.cities(), QString::fromUtf8("Новый Кх"));
    EXPECT_EQ(window.cities()->currentItem(), nullptr);
    EXPECT_TRUE(window.cities()->selectedItems().isEmpty());
    s.form.l_2.set_text("");
    QTest::keyClick(window.cities(), Qt::Key_Return);
    EXPECT_EQ(s.form.l_2.text, "");
    EXPECT_TRUE(platform.messages.empty());
    window.close();
}

}  // namespace
