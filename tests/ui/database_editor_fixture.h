// What the tests of the database editors share: the rows of a file read back,
// the editor's widgets, and a user's mouse and keyboard on the real view.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "store/sqlite_db.h"
#include "ui/database_editor.h"

// One row of a table: column name to its text, "<null>" for Null.
using FileRow = std::map<std::string, std::string>;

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

// The window's button of that text.
inline QPushButton* button(QWidget& window, const char* text) {
    for (QPushButton* b : window.findChildren<QPushButton*>())
        if (b->text() == QString::fromUtf8(text)) return b;
    return nullptr;
}

// Answers the message boxes the program shows while a test runs, as a user
// would: the queued answers first (for questions), otherwise the box's escape
// button; and keeps what each box said.
class MessageBoxAnswers {
public:
    MessageBoxAnswers() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start();
    }

    QStringList texts;
    std::deque<QMessageBox::StandardButton> answers;

private:
    void answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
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

    QTimer timer_;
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
};
