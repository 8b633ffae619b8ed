// The window in which the user edits one of the two databases: the people
// database ("Люди") and the city database ("Города"). The people are shown as a
// person reads them (ui/people_view.h), one row a person; the city database
// lists the rows of the chosen table under Russian headings. Rows are edited,
// added and deleted. An edit starts with a double-click on a cell, or F2 or
// Enter on a cell the user chose, never with a key typed on a cell; it is
// written to the file as soon as the cell is left, and an edit still open when
// the window closes is written too, so nothing typed is lost. An added row waits at the end of the table, in the
// window only, until every cell a row needs holds a value (a person's name; a
// city's country, name, place and zone), in whatever order they are typed and
// wherever the user clicks meanwhile; then it is stored whole, once. The
// window says what the row waits for. Esc ends an open edit without keeping
// it; with none open it drops the waiting row, and otherwise closes the
// window, as Ctrl+W does; a window closed on a row with values typed into it
// asks first. The window opens beside the main window, at a size that shows a
// page of rows; one window edits a file: opened again, it comes to the front.
// It shows the rows the file holds after each change the program makes to
// them (a person saved from the main window). Letters typed on the table find
// a row by its name (ui/database_table_view.h). Its parts: the table view and
// the models of a table (ui/sqlite_table_model.h) and of the people
// (ui/people_table_model.h).
#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "desktop/window_place.h"
#include "ui/database_table_view.h"
#include "ui/editable_rows.h"

class KeyboardOrder;
class PeopleTableModel;
class SqliteDb;
class SqliteTableModel;
class QComboBox;
class QLabel;
class QPushButton;

// What "Удалить" asks: "Удалить выбранного человека?", "Удалить из базы 3
// человека?", "Удалить из таблицы 5 строк?", the count with its noun in the
// form the number asks for.
QString deletion_question(bool people, std::size_t count);

class DatabaseEditor : public QWidget {
    Q_OBJECT
public:
    // Opens a window on the database file beside the main window, or where the
    // last window on that file closed (place_where_last_closed), in front with
    // the keyboard (counted in the program's keyboard order), deleted when
    // closed; nullptr (after a message) when the file cannot be opened.
    // `stored` (when set) runs after each change the window writes to the file.
    // Where a window on the file is open already, that one comes to the front
    // with the keyboard, where it stands, with what it was opened with.
    static DatabaseEditor* open(const std::string& path, KeyboardOrder& keyboard, const MainWindowPlace& place = {},
                                std::function<void()> stored = {});
    // The program changed the rows of the database file: the window on it,
    // where one is open, shows them as the file now holds them (read_again).
    static void database_changed(const std::string& path);

    explicit DatabaseEditor(std::unique_ptr<SqliteDb> db, bool read_only, QWidget* parent = nullptr);
    ~DatabaseEditor() override;

    // The database file, as the window was opened on it.
    std::string path() const;
    QTableView* view() const { return view_; }
    EditableRows* model() const { return model_; }
    // The tables of a database other than the people's; nullptr for the people.
    QComboBox* tables() const { return tables_; }
    bool read_only() const { return read_only_; }
    bool shows_people() const { return people_ != nullptr; }
    // The line under the table: how edits are kept, or what a new row waits for.
    QLabel* status() const { return status_; }

    // Shows a table of the database (not of the people's); false when there is
    // no such table.
    bool select_table(const std::string& table);
    // "Добавить": adds a row and starts editing its first cell that needs a
    // value.
    void add_row();
    // "Удалить": deletes the selected rows, after asking when confirm is set.
    void delete_selected(bool confirm = true);
    // Writes an edit that is still open in a cell.
    void commit_open_edit();
    // Shows the rows as the file now holds them, where the user stood among
    // them, the added row waiting on with what was typed into it. An edit
    // open in a cell is kept as it is: the rows are read again once it ends.
    void read_again();

    // The least the window opens at: a page of rows under the headings, with
    // the buttons and lines around them. The user may still make it smaller.
    QSize minimumSizeHint() const override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void show_error(const QString& message);
    // Every column as wide as its heading and what its first rows hold; the
    // people's also as wide as what they usually hold ("жен.", "12.06.1985",
    // "55°45′ с.ш."), also in an empty list.
    void fit_columns();
    // Esc: an open edit ends without being kept (an added row with nothing
    // typed into it goes with it, as the view tells); with none open the added
    // row goes; otherwise the window closes.
    void escape();
    // The added row goes, and no cell is current, so that keys typed next
    // land in no row.
    void drop_unsaved_row();
    // Whether the added row may go: it holds nothing typed, or the user agrees
    // to leave it.
    bool may_drop_unsaved_row();
    // The status line after a change of the added row.
    void show_status();

    std::unique_ptr<SqliteDb> db_;
    bool read_only_;
    QComboBox* tables_ = nullptr;
    DatabaseTableView* view_ = nullptr;
    EditableRows* model_ = nullptr;
    SqliteTableModel* table_model_ = nullptr;
    PeopleTableModel* people_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* delete_ = nullptr;
    QLabel* status_ = nullptr;
    // The table shown, as an index of tables_, to go back to when the user keeps
    // an added row rather than choose another table.
    int shown_table_ = -1;
    // The file changed while an edit was open: read again once it ends.
    bool read_again_waits_ = false;
};
