// The model of the database editor for any table of an SQLite database (the
// city database's among them), and the titles its tables are listed under.
#pragma once

#include <QString>
#include <QVariant>

#include <optional>
#include <string>
#include <vector>

#include "ui/editable_rows.h"

// The title of a table in the window: the city database's in words ("Города"),
// any other by its name.
QString table_title(const std::string& table);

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
    // The city's or the country's name in the city database; else the first.
    int name_column() const override;

protected:
    std::string table_name() const override { return table_; }
    int row_count() const override;
    long long rowid(int row) const override;
    void forget_row(int row) override;
    bool read_stored_rows(bool keep_added) override;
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
        bool names = false;    // the name of a city or a country
    };
    bool reload_row(int row);
    // What an edit stores: the edited cell's value and, where a city's degrees
    // and minutes are stored together, the other cell of the pair (-1: none).
    struct Stored {
        std::string value;
        int partner = -1;
        std::string partner_value;
    };
    // What to store for a text typed into a cell: the text, a number in the
    // engine's form ("5,5" as 5.5), or nothing after a refusal. In the city
    // database what the picker cannot read is refused: a name
    // without a letter, a fraction where it reads whole numbers, a country
    // code that the countries' table does not hold, a zone name the system's
    // time-zone database does not know, a minus on the minutes beside positive
    // degrees, and a value that puts the city out of
    // the bounds its boxes take, the range named (the checks and the bounds of
    // place/city_rows.h). Degrees and minutes are read as one pair, as every
    // pair of boxes is: "-0" degrees beside 32 minutes store 0 and -32, as the
    // city table keeps a city between 0 and -1 degree.
    std::optional<Stored> value_to_store(int row, int column, const QString& typed);
    // The degrees and minutes of a city with the edit, as they are stored
    // (value_to_store); nothing after a refusal.
    std::optional<Stored> city_pair_to_store(int row, int column, const std::string& trimmed, std::string value);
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
