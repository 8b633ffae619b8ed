// What the two models of the database editor (ui/database_editor.h) share:
// rows of a table that an edit changes in the file at once, and the one added
// row that waits in the window until it holds what a row needs.
#pragma once

#include <QAbstractTableModel>

#include <exception>
#include <string>
#include <vector>

class SqliteDb;

// A table or column name for SQL text: names cannot be bound, so they are quoted
// as identifiers, an inner quote doubled.
std::string sql_name(const std::string& name);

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
    // Reads the rows again as the file holds them now (the program changed
    // it), the added row waiting on after them with what was typed into it.
    // The model rows given (where the user stands) become those of the same
    // records, -1 where a record is gone. False when the rows cannot be read
    // (error() tells why; only the added row is shown then).
    bool read_again(std::vector<int>& rows);
    // The column that names a row (a person's name, a city's or a country's),
    // where a name typed to find a row is looked for first.
    virtual int name_column() const { return 0; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // A change could not be stored.
    void failed(const QString& message);
    // A row was added, dropped or stored, or a value typed into the added row.
    void unsaved_row_changed();
    // A change reached the file: a row stored or changed, or the rows of one
    // deletion deleted.
    void stored();

protected:
    // error() becomes what failed, in Russian, with its cause in words (`what`
    // names the database file: file_named()); the engine's words go to the
    // log. `writing` tells a missing right to write from one to read.
    void failure(const std::string& what, const std::exception& e, bool writing = false);
    // The same for a change that could not be stored (or a check made for it,
    // reading the file), and the window is told.
    void fail(const std::string& what, const std::exception& e, bool writing = true);
    // The database file as a message names it: "«/home/anna/Vortanel/DB.sqlite»".
    std::string file_named() const;
    // A refusal of what was typed, told as it is.
    void refuse(const std::string& why);

    // The table the rows live in, how many rows there are and each model row's
    // rowid in it.
    virtual std::string table_name() const = 0;
    virtual int row_count() const = 0;
    virtual long long rowid(int row) const = 0;
    virtual void forget_row(int row) = 0;

    // Shows the rows of the file, without an added row (read_stored_rows).
    bool read_anew();
    // Reads the rows of the file in place of the model's own rows, within a
    // reset of the model; the added row, when `keep_added`, stays after them.
    // False when they cannot be read (error() tells why).
    virtual bool read_stored_rows(bool keep_added) = 0;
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
