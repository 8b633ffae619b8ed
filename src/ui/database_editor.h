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
// asks first. The window opens beside the main window.
#pragma once

#include <QAbstractTableModel>
#include <QWidget>

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/people_view.h"
#include "desktop/window_place.h"

class KeyboardOrder;
class SqliteDb;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

// Rows of a database table that the editor changes in the file at once, and
// the one added row that waits for what it needs.
class EditableRows : public QAbstractTableModel {
    Q_OBJECT
public:
    EditableRows(SqliteDb& db, bool read_only, QObject* parent = nullptr);

    const std::string& error() const { return error_; }
    bool read_only() const { return read_only_; }

    // Adds a row at the end, shown but not stored until it holds what a row
    // needs; returns its model row, or -1 (error() tells why). While one added
    // row waits, adding returns that row again.
    int add_row();
    // The added row that is not in the file yet, or -1.
    int unsaved_row() const { return has_unsaved_ ? rowCount() - 1 : -1; }
    // The columns the added row still needs, in their order, and their
    // headings; empty when no row waits.
    std::vector<int> unsaved_row_missing() const;
    std::vector<std::string> unsaved_row_needs() const;
    // Whether a value was typed into the added row.
    bool unsaved_row_typed() const { return has_unsaved_ && typed_into_unsaved_row(); }
    // The added row goes, with what was typed into it.
    void drop_unsaved_row();
    // Deletes model rows; false when a row could not be deleted.
    bool delete_rows(std::vector<int> rows);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // A change could not be stored.
    void failed(const QString& message);
    // A row was added, dropped or stored, or a value typed into the added row.
    void unsaved_row_changed();

protected:
    // error() becomes what failed, in Russian; the engine's words go to the log.
    void failure(const std::string& what, const std::exception& e);
    // The same for a change that could not be stored, and the window is told.
    void fail(const std::string& what, const std::exception& e);
    // A refusal of what was typed, told as it is.
    void refuse(const std::string& why);

    // The table the rows live in, how many rows there are and each model row's
    // rowid in it.
    virtual std::string table_name() const = 0;
    virtual int row_count() const = 0;
    virtual long long rowid(int row) const = 0;
    virtual void forget_row(int row) = 0;

    // Appends the blank row that add_row shows, as the model's own rows hold it.
    virtual void append_blank_row() = 0;
    // The columns the added row still needs.
    virtual std::vector<int> missing_in_unsaved_row() const = 0;
    virtual bool typed_into_unsaved_row() const = 0;
    // Whether a model row is the added row, not in the file yet.
    bool is_unsaved(int row) const { return has_unsaved_ && row == rowCount() - 1; }
    // The added row is stored, a row like the others now, or gone with the
    // rows of a new load.
    void no_unsaved_row();

    SqliteDb& db_;
    bool read_only_;
    std::string error_;

private:
    // The added row, always the last one, is not in the file yet.
    bool has_unsaved_ = false;
};

// The rows of one table of an SQLite database, addressed by rowid. Values are
// shown as text; an edited value is stored at once (a number typed into a
// numeric column is stored as a number, a text there is refused; the city
// database takes only what its picker can read, within the ranges its boxes
// take). An added row
// is stored once every column that needs a value holds one: the columns the
// table declares NOT NULL without a default and, in the city table, those the
// city picker reads a city by.
class SqliteTableModel : public EditableRows {
    Q_OBJECT
public:
    SqliteTableModel(SqliteDb& db, bool read_only, QObject* parent = nullptr);

    // Loads a table; false when it cannot be read (error() tells why).
    bool load(const std::string& table);
    // The database is the city database: its columns get headings in words
    // ("Город" for gorod), and a new city needs what the picker reads. Others,
    // and all until this is set, show their names.
    void set_city_database(bool on) { city_database_ = on; }
    const std::string& table() const { return table_; }

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

protected:
    std::string table_name() const override { return table_; }
    int row_count() const override;
    long long rowid(int row) const override;
    void forget_row(int row) override;
    void append_blank_row() override;
    std::vector<int> missing_in_unsaved_row() const override;
    bool typed_into_unsaved_row() const override;

private:
    struct Row {
        long long rowid = 0;
        std::vector<QVariant> values;  // a null QVariant for Null
    };
    struct Column {
        std::string name;
        bool needed = false;   // a new row is stored only with a value here
        bool numeric = false;  // integer or real: holds numbers only
    };
    bool reload_row(int row);
    // What to store for a text typed into a cell: the text, a number in the
    // engine's form ("5,5" as 5.5), or nothing after a refusal. In the city
    // database what the picker cannot read is refused: a name
    // without a letter, a fraction where it reads whole numbers, a country
    // code that the countries' table does not hold, a zone name the system's
    // time-zone database does not know, and a value that puts the city out of
    // the bounds its boxes take (place/city_rows.h), the range named.
    std::optional<std::string> value_to_store(int row, int column, const QString& typed);
    // The same for the column alone, before the row is looked at.
    std::optional<std::string> typed_value(int column, const QString& typed);
    // Why the value typed into a cell of a city puts the city out of its
    // bounds, or nothing.
    std::optional<std::string> out_of_city_bounds(int row, int column, const std::string& value) const;
    // Whether the countries' table holds the code; refused otherwise.
    bool country_exists(long long code);
    // Stores the added row once it holds every needed value; it waits otherwise.
    void store_unsaved_row_when_whole(int row);

    std::string table_;
    std::vector<Column> columns_;
    std::vector<Row> rows_;
    bool city_database_ = false;
};

// The people of the people database, one row a person, in the columns of
// people_view. An edit writes the same columns and texts the program writes; a
// changed zone or place also clears the person's zone name (the column `tz`,
// where the table has it), since the person's clock is then the typed one.
class PeopleTableModel : public EditableRows {
    Q_OBJECT
public:
    PeopleTableModel(SqliteDb& db, bool read_only, QObject* parent = nullptr);

    // Loads the people; false when they cannot be read (error() tells why).
    bool load();

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

protected:
    std::string table_name() const override;
    int row_count() const override;
    long long rowid(int row) const override;
    void forget_row(int row) override;
    // A new person, stored with an id of their own once a name is typed; what
    // is typed into the other cells before waits in the row.
    void append_blank_row() override;
    std::vector<int> missing_in_unsaved_row() const override;
    bool typed_into_unsaved_row() const override;

private:
    struct Person {
        long long rowid = 0;
        people_view::Stored stored;
    };
    bool reload_person(Person& p);
    // Stores the added person with what was typed into the row.
    bool store_new_person(Person& p);

    std::vector<Person> people_;
    bool has_zone_name_ = false;
};

// True when the database holds the people's table (mainwin/people_db.h).
bool is_people_database(SqliteDb& db);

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
    static DatabaseEditor* open(const std::string& path, KeyboardOrder& keyboard, const MainWindowPlace& place = {});

    explicit DatabaseEditor(std::unique_ptr<SqliteDb> db, bool read_only, QWidget* parent = nullptr);
    ~DatabaseEditor() override;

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
    QTableView* view_ = nullptr;
    EditableRows* model_ = nullptr;
    SqliteTableModel* table_model_ = nullptr;
    PeopleTableModel* people_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* delete_ = nullptr;
    QLabel* status_ = nullptr;
    // The table shown, as an index of tables_, to go back to when the user keeps
    // an added row rather than choose another table.
    int shown_table_ = -1;
};
