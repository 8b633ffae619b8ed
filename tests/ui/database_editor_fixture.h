// What the tests of the database editors share: the rows of a file read back,
// the editor's widgets, a user's mouse and keyboard on the real view, and
// paths of a user's steps with the file read back after each.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "desktop/keyboard_order.h"
#include "mainwin/people_db.h"
#include "store/sqlite_db.h"
#include "support/city_database.h"
#include "support/temp_folder.h"
#include "support/window_events.h"
#include "ui/database_editor.h"
#include "ui/ui_test_app.h"

// One row of a table: column name to its text, "<null>" for Null.
using FileRow = std::map<std::string, std::string>;

// Анна and Борис, as in a people database the program saved (rowid order); Анна
// is also the first the window shows.
inline std::filesystem::path two_people(const std::filesystem::path& dir) {
    const std::filesystem::path file = dir / "DB.sqlite";
    PeopleDb db(file);
    db.db().exec(
        "INSERT INTO goroda(id, k, da, mon, gorod, po, id_un) VALUES (270, 'Анна', '2', '3', '1970', '2', 1),"
        " (270, 'Борис', '4', '5', '1980', '1', 2)");
    return file;
}

// A city of an old table below the first arc-minute id, whose minutes are
// hundredths of a degree, and Андорра-ла-Велья as the shipped table holds it,
// in rowid (city id) order.
inline std::filesystem::path cities_with_an_old_row(const std::filesystem::path& dir) {
    const std::filesystem::path file = dir / "NewDB.sqlite";
    make_city_database(file, {{9, "Андорра"}},
                       {{9, 7113, "Андорра-ла-Велья", 42, 30, 1, 31, 1, 62, "Europe/Andorra"},
                        {9, 5000, "Старый город", 42, 75, 1, 20, 1, 62, ""}});
    return file;
}

// Every row of a table of the file, in rowid order, read with a connection of
// its own.
inline std::vector<FileRow> table_rows(const std::filesystem::path& file, const std::string& table = "goroda") {
    SqliteDb db(file);
    auto st = db.prepare("SELECT * FROM \"" + table + "\" ORDER BY rowid");
    std::vector<FileRow> rows;
    while (st->step()) {
        FileRow row;
        for (int c = 0; c < st->column_count(); ++c) row[st->column_name(c)] = st->is_null(c) ? "<null>" : st->text(c);
        rows.push_back(std::move(row));
    }
    return rows;
}

// The cell editor that is open now. The editor of an earlier edit may still be a
// child of the view until its deferred deletion runs; it is hidden by then.
inline QLineEdit* open_cell_editor(const QTableView& view) {
    for (QLineEdit* e : view.viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) return e;
    return nullptr;
}

// The cell editor that a refusal opens again on its cell once the message is
// closed: the window does so as soon as what ended the refused edit is done
// with, which the events left behind by the message's own loop finish.
inline QLineEdit* cell_edited_again(const QTableView& view) {
    QApplication::processEvents();
    return open_cell_editor(view);
}

// The window's button of that text.
inline QPushButton* button(QWidget& window, const char* text) {
    for (QPushButton* b : window.findChildren<QPushButton*>())
        if (b->text() == QString::fromUtf8(text)) return b;
    return nullptr;
}

// Answers the message boxes the program shows while a test runs, as a user
// would: the queued answers first (for questions), otherwise the box's escape
// button; and keeps what each box said. A box is answered as soon as it is
// shown and waits for the user, and one out of the user's reach or left open
// fails the test (DialogAnswers).
class MessageBoxAnswers {
public:
    QStringList texts;
    std::deque<QMessageBox::StandardButton> answers;

private:
    void answer(QMessageBox* box) {
        texts << box->text();
        QAbstractButton* b = nullptr;
        if (!answers.empty()) {
            b = box->button(answers.front());
            answers.pop_front();
        }
        if (!b) b = box->escapeButton();
        if (b)
            b->click();
        else
            box->close();
    }

    const DialogAnswers<QMessageBox> answerer_{[this](QMessageBox* box) { answer(box); }};
};

// A user at the editor's table: clicks and double-clicks on cells, and typing
// that goes where the keyboard's focus is, as keys of a keyboard layout do.
struct TableUser {
    QTableView& view;

    QPoint centre_of(int row, int column) const {
        const QModelIndex index = view.model()->index(row, column);
        view.scrollTo(index);
        return view.visualRect(index).center();
    }
    void click(int row, int column) const {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, centre_of(row, column));
        QApplication::processEvents();
    }
    void double_click(int row, int column) const {
        const QPoint at = centre_of(row, column);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QApplication::processEvents();
    }
    // Where a key goes: the widget with the keyboard's focus.
    static QWidget* keyboard() { return QApplication::focusWidget(); }
    void type(const QString& text) const {
        for (QChar ch : text) {
            QWidget* target = keyboard();
            if (!target) return;
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(target, &release);
        }
        QApplication::processEvents();
    }
    void key(Qt::Key k) const {
        if (QWidget* target = keyboard()) QTest::keyClick(target, k);
        QApplication::processEvents();
    }
    // A cell typed over: a double-click on it, what it held deleted, the text
    // typed and Enter.
    void retype(int row, int column, const QString& text) const {
        double_click(row, column);
        key(Qt::Key_Delete);
        type(text);
        key(Qt::Key_Return);
    }
};

// What the file holds after a step, against what it held before the path:
// rows changed in the columns given (the row's place in rowid order, or
// kNewRow for one row added at the end); every other row and column as it was.
constexpr int kNewRow = -1;
struct FileChange {
    int row;
    FileRow columns;
};

inline void expect_file(const std::filesystem::path& file, const std::vector<FileRow>& before, const std::vector<FileChange>& changes) {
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

// Runs each path on a window of its own over a fresh copy of the file; no
// message box may appear unless a step says so.
inline void run_paths(const std::vector<Path>& paths, const std::function<std::filesystem::path(const std::filesystem::path&)>& make_file) {
    ensure_ui_test_app();
    KeyboardOrder keyboard;
    for (const Path& path : paths) {
        SCOPED_TRACE(path.what);
        TempFolder folder;
        const std::filesystem::path file = make_file(folder.path());
        const std::vector<FileRow> before = table_rows(file);
        MessageBoxAnswers boxes;
        QPointer<DatabaseEditor> editor = DatabaseEditor::open(file.string(), keyboard);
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
