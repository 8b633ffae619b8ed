// The window in which the user edits one of the two databases: the people
// database ("Люди") and the city database ("Города"). The people are shown as a
// person reads them (ui/people_view.h), one row a person; the city database
// lists the rows of the chosen table under Russian headings. Rows are edited,
// added and deleted; every edit is written to the file as soon as the cell is
// left, and an edit still open when the window closes is written too, so
// nothing typed is lost. An added row reaches the file only with what is typed
// into it (a new person with a name): an add cancelled with Esc, or left with
// nothing typed, leaves the file as it was. The window opens beside the main
// window; Esc ends an open edit without keeping it, and otherwise closes the
// window, as Ctrl+W does.
#pragma once

#include <QAbstractTableModel>
#include <QWidget>

#include <cstddef>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "ui/people_view.h"
#include "ui/window_place.h"

class SqliteDb;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

// Rows of a database table that the editor changes in the file at once.
class EditableRows : public QAbstractTableModel {
    Q_OBJECT
public:
    EditableRows(SqliteDb& db, bool read_only, QObject* parent = nullptr);

    const std::string& error() const { return error_; }
    bool read_only() const { return read_only_; }

    // Adds a row at the end, shown but not stored until a value is typed into
    // it; returns its model row, or -1 (error() tells why). While one added row
    // waits for its value, adding returns that row again.
    int add_row();
    // The added row that is not in the file yet, or -1.
    int unsaved_row() const { return has_unsaved_ ? rowCount() - 1 : -1; }
    // An edit in the view ended: an added row still not stored (the add
    // cancelled, or left with nothing typed) goes.
    void editing_ended();
    // Deletes model rows; false when a row could not be deleted.
    bool delete_rows(std::vector<int> rows);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // A change could not be stored.
    void failed(const QString& message);

protected:
    // error() becomes what failed, in Russian; the engine's words go to the log.
    void failure(const std::string& what, const std::exception& e);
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
    // Whether a model row is the added row, to be stored by the first value
    // typed into it.
    bool is_unsaved(int row) const { return has_unsaved_ && row == rowCount() - 1; }
    // The added row is stored, a row like the others now, or gone with the
    // rows of a new load.
    void no_unsaved_row() { has_unsaved_ = false; }

    SqliteDb& db_;
    bool read_only_;
    std::string error_;

private:
    // The added row, always the last one, is not in the file yet.
    bool has_unsaved_ = false;
};

// The rows of one table of an SQLite database, addressed by rowid. Values are
// shown as text; an edited value is stored at once (a number typed into a
// numeric column is stored as a number). An added row is stored with the first
// value typed into it.
class SqliteTableModel : public EditableRows {
    Q_OBJECT
public:
    SqliteTableModel(SqliteDb& db, bool read_only, QObject* parent = nullptr);

    // Loads a table; false when it cannot be read (error() tells why).
    bool load(const std::string& table);
    // The columns of the city database get headings in words ("Город" for
    // gorod); others, and all columns until this is set, show their names.
    void set_city_headings(bool on) { city_headings_ = on; }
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

private:
    struct Row {
        long long rowid = 0;
        std::vector<QVariant> values;  // a null QVariant for Null
    };
    bool reload_row(int row);

    std::string table_;
    std::vector<std::string> columns_;
    std::vector<Row> rows_;
    bool city_headings_ = false;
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

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

protected:
    std::string table_name() const override;
    int row_count() const override;
    long long rowid(int row) const override;
    void forget_row(int row) override;
    // A new person, stored with an id of their own once a name is typed into
    // the row's first cell (nothing else of the row can be typed before).
    void append_blank_row() override;

private:
    struct Person {
        long long rowid = 0;
        people_view::Stored stored;
    };
    bool reload_person(Person& p);
    // Stores the added person under the typed name.
    bool store_new_person(Person& p, const std::string& name);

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
    // Opens a window on the database file beside the main window, deleted when
    // closed; nullptr (after a message) when the file cannot be opened.
    static DatabaseEditor* open(const std::string& path, const MainWindowPlace& place = {});

    explicit DatabaseEditor(std::unique_ptr<SqliteDb> db, bool read_only, QWidget* parent = nullptr);
    ~DatabaseEditor() override;

    QTableView* view() const { return view_; }
    EditableRows* model() const { return model_; }
    // The tables of a database other than the people's; nullptr for the people.
    QComboBox* tables() const { return tables_; }
    bool read_only() const { return read_only_; }
    bool shows_people() const { return people_ != nullptr; }

    // Shows a table of the database (not of the people's); false when there is
    // no such table.
    bool select_table(const std::string& table);
    // "Добавить": adds a row and starts editing its first cell.
    void add_row();
    // "Удалить": deletes the selected rows, after asking when confirm is set.
    void delete_selected(bool confirm = true);
    // Writes an edit that is still open in a cell.
    void commit_open_edit();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void show_error(const QString& message);
    // The people's columns as wide as what they usually hold ("жен.",
    // "12.06.1985", "55°45′ с.ш."), also in an empty list.
    void fit_people_columns();
    // Esc: an open edit ends without being kept; otherwise the window closes.
    void escape();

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
};
