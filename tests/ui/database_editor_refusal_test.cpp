// After an editor refuses what was typed into a cell, the keyboard stays in
// that cell: once the message is closed the cell is edited again, what the
// file holds in it selected, so that what the user types next replaces it,
// whether the refused edit ended with Enter, Tab or a click on another cell.
// Each step is checked on the file read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "desktop/keyboard_order.h"
#include "support/temp_folder.h"
#include "ui/database_editor.h"
#include "ui/database_editor_fixture.h"
#include "ui/people_view.h"
#include "ui/ui_test_app.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLatitudeDegrees = 3;  // «Широта, градусы» of the city table

TEST(DatabaseEditorRefusal, TheRefusedCellKeepsTheKeyboard) {
    ensure_ui_test_app();
    KeyboardOrder keyboard;
    const auto press = [](Qt::Key key) { return [key](const TableUser& u) { u.key(key); }; };
    const auto nothing = [](const TableUser&) {};
    const struct {
        const char* what;
        std::function<fs::path(const fs::path&)> make_file;
        int column;
        const char* refused;
        std::function<void(const TableUser&)> end_the_edit, before_typing;
        const char* typed;
        FileRow stored;  // in the first row
    } cases[] = {
        // As the user met it: the message closed, F2, the value typed.
        {"a city: Enter, then F2", cities_with_an_old_row, kLatitudeDegrees, "999", press(Qt::Key_Return), press(Qt::Key_F2), "43", {{"sg", "43"}}},
        {"a city: Enter, then typing at once", cities_with_an_old_row, kLatitudeDegrees, "999", press(Qt::Key_Return), nothing, "43", {{"sg", "43"}}},
        {"a city: Tab stays in the refused cell", cities_with_an_old_row, kLatitudeDegrees, "-91", press(Qt::Key_Tab), nothing, "43", {{"sg", "43"}}},
        {"a city: a click on the next row's cell", cities_with_an_old_row, kLatitudeDegrees, "5,5", [](const TableUser& u) { u.click(1, kLatitudeDegrees); }, nothing, "43", {{"sg", "43"}}},
        {"a person: Enter, then F2", two_people, people_view::Date, "31.13.1990", press(Qt::Key_Return), press(Qt::Key_F2), "01.02.1990", {{"da", "1"}, {"mon", "2"}, {"gorod", "1990"}}},
        {"a person: Tab stays in the refused cell", two_people, people_view::Time, "25:00", press(Qt::Key_Tab), nothing, "14:30", {{"tm", "14"}, {"min", "30"}, {"sec", "0"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const fs::path file = c.make_file(folder.path());
        const std::vector<FileRow> before = table_rows(file);
        MessageBoxAnswers boxes;
        QPointer<DatabaseEditor> editor = DatabaseEditor::open(file.string(), keyboard);
        ASSERT_FALSE(editor.isNull());
        QTableView& view = *editor->view();
        const TableUser user{view};
        const QModelIndex cell = editor->model()->index(0, c.column);
        const QString shown = cell.data().toString();

        user.double_click(0, c.column);
        ASSERT_NE(open_cell_editor(view), nullptr);
        user.key(Qt::Key_Delete);
        user.type(QString::fromUtf8(c.refused));
        c.end_the_edit(user);
        EXPECT_EQ(boxes.texts.size(), 1);
        EXPECT_EQ(table_rows(file), before);

        // The refused cell is edited again, holding what the file holds, all
        // of it selected, with the keyboard's focus.
        QLineEdit* again = cell_edited_again(view);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(view.currentIndex(), cell);
        EXPECT_EQ(again->text(), shown);
        EXPECT_EQ(again->selectedText(), shown);
        EXPECT_EQ(TableUser::keyboard(), again);

        c.before_typing(user);
        user.type(QString::fromUtf8(c.typed));
        user.key(Qt::Key_Return);
        expect_file(file, before, {{0, c.stored}});
        EXPECT_EQ(boxes.texts.size(), 1) << boxes.texts.join(" | ").toStdString();
        editor->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(editor.isNull());
    }
}

// A command that writes the open edit first goes on after a refusal: closing
// the window closes it, with the file as it was.
TEST(DatabaseEditorRefusal, AWindowClosedOnARefusedEditCloses) {
    ensure_ui_test_app();
    KeyboardOrder keyboard;
    TempFolder folder;
    const fs::path file = cities_with_an_old_row(folder.path());
    const std::vector<FileRow> before = table_rows(file);
    MessageBoxAnswers boxes;
    QPointer<DatabaseEditor> editor = DatabaseEditor::open(file.string(), keyboard);
    ASSERT_FALSE(editor.isNull());
    const TableUser user{*editor->view()};
    user.double_click(0, kLatitudeDegrees);
    user.type("999");
    editor->close();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull());
    EXPECT_EQ(boxes.texts.size(), 1);
    EXPECT_EQ(table_rows(file), before);
}

}  // namespace
