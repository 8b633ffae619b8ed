// The model of the database editor for the people database: one row a person,
// as a person reads them (ui/people_view.h).
#pragma once

#include <QVariant>

#include <string>
#include <vector>

#include "ui/editable_rows.h"
#include "ui/people_view.h"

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
    int name_column() const override { return people_view::Name; }

protected:
    std::string table_name() const override;
    int row_count() const override;
    long long rowid(int row) const override;
    void forget_row(int row) override;
    bool read_stored_rows(bool keep_added) override;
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
