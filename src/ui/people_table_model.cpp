/*
 * Shows the people kept in the `goroda` table as editable rows and writes each accepted edit
 * straight back to the database. `read_stored_rows` fills `people_`, one `Person` per row with its
 * column texts, and `data` turns these texts into what a cell shows through `people_view`.
 * `setData` goes the other way: `people_view` parses the typed text into column values, which an
 * UPDATE stores before the row is read again. A person just added lives only in memory, as the
 * last element of `people_`, until a name is typed; then `store_new_person` inserts the row. The
 * helpers for the unsaved row therefore rely on it being last.
 */
#include "ui/people_table_model.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "store/sqlite_db.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

std::vector<std::string> column_names(SqliteDb& db, const std::string& table) {
    std::vector<std::string> names;
    auto st = db.prepare("SELECT name FROM pragma_table_info(?1)");
    st->bind(1, table);
    while (st->step()) names.push_back(st->text(0));
    return names;
}

// The people's columns that people_view shows, as the program stores them.
constexpr const char* kPersonColumns[] = {"k", "po", "da", "mon", "gorod", "tm", "min", "sec",
                                          "sg", "sm", "dg", "dm", "raznica", "razmin", "nazv"};
constexpr const char* kPeopleTable = "goroda";
// Marks a person's row (mainwin/people_db.h).
constexpr long long kPersonRow = 270;

}  // namespace

// A missing table has no columns and so fails at the first name. The `tz` column is not demanded
// here; `read_stored_rows` notes separately whether it exists.
bool is_people_database(SqliteDb& db) {
    const std::vector<std::string> columns = column_names(db, kPeopleTable);
    for (const char* c : kPersonColumns)
        if (std::find(columns.begin(), columns.end(), c) == columns.end()) return false;
    return std::find(columns.begin(), columns.end(), "id_un") != columns.end();
}

PeopleTableModel::PeopleTableModel(SqliteDb& db, bool read_only, QObject* parent)
    : EditableRows(db, read_only, parent) {}

std::string PeopleTableModel::table_name() const { return kPeopleTable; }

int PeopleTableModel::row_count() const { return static_cast<int>(people_.size()); }

long long PeopleTableModel::rowid(int row) const { return people_[static_cast<std::size_t>(row)].rowid; }

void PeopleTableModel::forget_row(int row) { people_.erase(people_.begin() + row); }

namespace {

// Each name gets a comma in front, so the text can only follow another column: "SELECT rowid"
// comes before it in both queries. Its order must stay that of `read_person`, which reads by
// position.
std::string person_columns_sql() {
    std::string sql;
    for (const char* c : kPersonColumns) sql += std::string(", ") + sql_name(c);
    return sql;
}

void read_person(const SqliteStatement& st, people_view::Stored& stored) {
    // Column 0 is the rowid; the person's columns follow in kPersonColumns' order.
    int c = 1;
    for (const char* name : kPersonColumns) stored[name] = st.text(c++);
}

}  // namespace

bool PeopleTableModel::load() { return read_anew(); }

// With `keep_added` the last row is taken to be the unsaved one, so the caller must ask for this
// only while such a row exists. It is moved out before the list is cleared and put back last, also
// after a failed read, so what was typed survives.
bool PeopleTableModel::read_stored_rows(bool keep_added) {
    std::optional<Person> added;
    if (keep_added && !people_.empty()) added = std::move(people_.back());
    people_.clear();
    bool ok = true;
    try {
        const std::vector<std::string> columns = column_names(db_, kPeopleTable);
        has_zone_name_ = std::find(columns.begin(), columns.end(), "tz") != columns.end();
        // The collation `ru` has to be registered on the connection, or preparing the statement
        // fails. People with equal names follow their `id_un`, which keeps their order steady
        // between reads.
        auto st = db_.prepare("SELECT rowid" + person_columns_sql() + " FROM " + sql_name(kPeopleTable) +
                              " WHERE id = ?1 ORDER BY k COLLATE ru, id_un");
        st->bind(1, kPersonRow);
        while (st->step()) {
            Person p;
            p.rowid = st->integer(0);
            read_person(*st, p.stored);
            people_.push_back(std::move(p));
        }
    } catch (const std::exception& e) {
        failure("Не удалось прочитать список людей из базы " + file_named(), e);
        // Rows read before the failure are dropped, so that part of a list is not taken for the
        // whole.
        people_.clear();
        ok = false;
    }
    if (added) people_.push_back(std::move(*added));
    return ok;
}

// Returns false and leaves `p` as it was when no row has this rowid any more.
bool PeopleTableModel::reload_person(Person& p) {
    auto st = db_.prepare("SELECT rowid" + person_columns_sql() + " FROM " + sql_name(kPeopleTable) +
                          " WHERE rowid = ?1");
    st->bind(1, p.rowid);
    if (!st->step()) return false;
    read_person(*st, p.stored);
    return true;
}

namespace {

// What a new person's row holds besides the name, as the program saves a
// person whose other boxes are empty: a man, no zone minutes, no seconds.
const people_view::Stored& new_person_columns() {
    static const people_view::Stored kColumns = {{"po", "1"}, {"razmin", "0"}, {"sec", "0"}};
    return kColumns;
}

}  // namespace

void PeopleTableModel::append_blank_row() {
    Person p;
    p.stored = new_person_columns();
    people_.push_back(std::move(p));
}

// Needs at least one row, as it looks at the last one. A fresh row has no `k` entry at all, while
// a cleared name may leave an empty one; both count as missing.
std::vector<int> PeopleTableModel::missing_in_unsaved_row() const {
    const auto name = people_.back().stored.find("k");
    if (name == people_.back().stored.end() || name->second.empty()) return {people_view::Name};
    return {};
}

// Compares the whole set of columns with the starting one, so an added entry counts as typed even
// when its text is empty.
bool PeopleTableModel::typed_into_unsaved_row() const { return people_.back().stored != new_person_columns(); }

bool PeopleTableModel::store_new_person(Person& p) {
    try {
        auto largest = db_.prepare("SELECT max(id_un) FROM " + sql_name(kPeopleTable) +
                                   " WHERE typeof(id_un) = 'integer'");
        // An empty table gives NULL and the id 1; a largest id of 41 gives 42, and a negative one
        // gives 1. Only integers are compared, because SQLite ranks text above every number and
        // one text id would otherwise be the maximum.
        const long long id = largest->step() && !largest->is_null(0) ? std::max(0LL, largest->integer(0)) + 1 : 1;
        // Every column the new row holds, the name with them.
        std::string columns = "id, id_un", values = "?1, ?2";
        // Parameters 1 and 2 are taken by `id` and `id_un`, so the person's columns start at ?3.
        // The binding loop below walks the unchanged `p.stored` again from the same count, which
        // pairs each value with its column.
        int n = 2;
        for (const auto& column : p.stored) {
            columns += ", " + sql_name(column.first);
            values += ", ?" + std::to_string(++n);
        }
        auto insert = db_.prepare("INSERT INTO " + sql_name(kPeopleTable) + " (" + columns + ") VALUES (" + values + ")");
        insert->bind(1, kPersonRow);
        insert->bind(2, id);
        n = 2;
        for (const auto& column : p.stored) insert->bind(++n, column.second);
        insert->execute();
        // Must be set before `reload_person`, which finds the row by this rowid.
        p.rowid = db_.last_insert_rowid();
        no_unsaved_row();
        reload_person(p);
        emit stored();
        return true;
    } catch (const std::exception& e) {
        // The person keeps waiting with what was typed.
        fail("Не удалось добавить человека в базу " + file_named(), e);
        return false;
    }
}

int PeopleTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : people_view::kColumns;
}

QVariant PeopleTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    return q(people_view::shown(index.column(), people_[static_cast<std::size_t>(index.row())].stored));
}

QVariant PeopleTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    return section >= 0 && section < columnCount() ? q(people_view::heading(section)) : QVariant();
}

bool PeopleTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (read_only_ || role != Qt::EditRole || !index.isValid() || index.row() >= rowCount()) return false;
    Person& p = people_[static_cast<std::size_t>(index.row())];
    const std::string typed = value.toString().toStdString();
    // Leaving a cell unchanged counts as success without parsing, writing or a `stored` signal.
    if (typed == people_view::shown(index.column(), p.stored)) return true;
    const bool unsaved = is_unsaved(index.row());
    people_view::Edit edit = people_view::parse(index.column(), typed);
    if (!edit.refusal.empty()) {
        refuse(edit.refusal);
        return false;
    }
    if (unsaved) {
        // The new person holds what is typed, and is stored once named.
        for (const auto& column : edit.columns) p.stored[column.first] = column.second;
        // The result of the insert is not passed on: after a failure the typed text still stands
        // in the row, so the edit itself is accepted, and the next edit tries the insert again.
        if (missing_in_unsaved_row().empty()) store_new_person(p);
        emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
        emit unsaved_row_changed();
        return true;
    }
    // The person's clock is the typed one once the zone or the place changes.
    const bool clock_changed = index.column() == people_view::Zone || index.column() == people_view::Latitude ||
                               index.column() == people_view::Longitude;
    // Added to the same edit, so the old zone name is cleared in the one UPDATE that changes the
    // zone or the place.
    if (clock_changed && has_zone_name_) edit.columns["tz"] = "";
    try {
        std::string sql = "UPDATE " + sql_name(kPeopleTable) + " SET ";
        int n = 0;
        for (const auto& column : edit.columns) {
            if (n++ > 0) sql += ", ";
            sql += sql_name(column.first) + " = ?" + std::to_string(n);
        }
        // The rowid takes the number after the last column: with two columns changed they are ?1
        // and ?2, and the rowid is ?3.
        sql += " WHERE rowid = ?" + std::to_string(n + 1);
        auto st = db_.prepare(sql);
        n = 0;
        for (const auto& column : edit.columns) st->bind(++n, column.second);
        st->bind(n + 1, p.rowid);
        st->execute();
        // One edit can change several columns, so the row is read back whole and the signal below
        // covers all its cells.
        reload_person(p);
    } catch (const std::exception& e) {
        fail(std::string("Не удалось сохранить изменение в столбце «") + people_view::heading(index.column()) +
                 "» в базе " + file_named(),
             e);
        return false;
    }
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    emit stored();
    return true;
}
