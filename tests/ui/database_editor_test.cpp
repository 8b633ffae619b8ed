#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>

#include <filesystem>

#include "core/session.h"
#include "form/city_picker.h"
#include "mainwin/people_db.h"
#include "store/sqlite_db.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"
#include "ui/city_picker_window.h"
#include "ui/database_editor.h"
#include "ui/ui_test_app.h"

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

// The cell editor that is open now. The editor of an earlier edit may still be a
// child of the view until its deferred deletion runs; it is hidden by then.
QLineEdit* open_cell_editor(const QTableView& view) {
    for (QLineEdit* e : view.viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) return e;
    return nullptr;
}

TEST(DatabaseEditor, ClosingInTheMiddleOfAnEditKeepsWhatWasTyped) {
    ensure_ui_test_app();
    TempFolder folder;
    const fs::path& dir = folder.path();
    fs::path file = make_people_db(dir);
    DatabaseEditor* editor = DatabaseEditor::open(file.string());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->select_table("goroda"));
    QTableView* view = editor->view();
    const int k = column_of(*view->model(), "k");
    QModelIndex cell = view->model()->index(0, k);
    view->setCurrentIndex(cell);
    view->edit(cell);
    QApplication::processEvents();
    QLineEdit* line = open_cell_editor(*view);
    ASSERT_NE(line, nullptr);
    line->setText(QString::fromUtf8("Анна Ивановна"));
    // Switching the table or adding a row first writes the open edit.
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

TEST(DatabaseEditor, ListsTheTablesOfTheCityDatabase) {
    ensure_ui_test_app();
    DatabaseEditor* editor = DatabaseEditor::open(DATA_DIR "/NewDB.sqlite");
    ASSERT_NE(editor, nullptr);
    QStringList names;
    for (int i = 0; i < editor->tables()->count(); ++i) names << editor->tables()->itemText(i);
    EXPECT_EQ(names, (QStringList{"goroda", "strani"}));
    EXPECT_EQ(editor->model()->table(), "goroda");  // shown first
    EXPECT_GT(editor->model()->rowCount(), 20000);
    editor->close();
    QApplication::processEvents();
}

TEST(CityPickerWindow, PickFillsTheMainWindowModelAndClosingUnloads) {
    ensure_ui_test_app();
    TempFolder folder;
    const fs::path& dir = folder.path();
    ScriptedPlatform platform;
    Session s(platform, dir);
    auto handlers = connect_database_handlers(s, dir / "DB.sqlite", DATA_DIR "/NewDB.sqlite");
    CityPickerWindow window(s, handlers->picker);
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

}  // namespace
