/*
 * Keeps a model of table rows in step with the file, with at most one added row at the end that
 * only the model holds. A subclass supplies the rows through the virtual functions; the code here
 * wraps changes to them in the begin and end calls Qt requires of a model. Messages are kept in
 * error_, and fail() and refuse() also emit failed().
 */
#include "ui/editable_rows.h"

#include <algorithm>
#include <map>
#include <optional>

#include "store/sqlite_db.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// A name with a quote inside, such as a"b, comes out as "a""b".
std::string sql_name(const std::string& name) {
    std::string out = "\"";
    for (char c : name) {
        out += c;
        if (c == '"') out += '"';
    }
    return out + "\"";
}

EditableRows::EditableRows(SqliteDb& db, bool read_only, QObject* parent)
    : QAbstractTableModel(parent), db_(db), read_only_(read_only) {}

void EditableRows::failure(const std::string& what, const std::exception& e, bool writing) {
    error_ = database_failure_message(what, e, writing);
}

void EditableRows::fail(const std::string& what, const std::exception& e, bool writing) {
    failure(what, e, writing);
    emit failed(q(error_));
}

std::string EditableRows::file_named() const { return quoted_database(db_.path()); }

void EditableRows::refuse(const std::string& why) {
    error_ = why;
    emit failed(q(error_));
}

int EditableRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : row_count();
}

Qt::ItemFlags EditableRows::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (!read_only_ && index.isValid()) f |= Qt::ItemIsEditable;
    return f;
}

int EditableRows::add_row() {
    // No table loaded yet (a database without tables, or one whose tables could
    // not be listed): nothing to add to.
    if (read_only_ || table_name().empty()) return -1;
    if (unsaved_row() >= 0) return unsaved_row();
    // With 5 rows this is 5; append_blank_row() must bring row_count() to 6, so that unsaved_row()
    // gives 5. The flag is set before endInsertRows(), when views may start asking about the new
    // row.
    const int at = rowCount();
    beginInsertRows(QModelIndex(), at, at);
    append_blank_row();
    has_unsaved_ = true;
    endInsertRows();
    emit unsaved_row_changed();
    return unsaved_row();
}

std::vector<int> EditableRows::unsaved_row_missing() const {
    return has_unsaved_ ? missing_in_unsaved_row() : std::vector<int>{};
}

std::vector<std::string> EditableRows::unsaved_row_needs() const {
    std::vector<std::string> headings;
    for (int column : unsaved_row_missing())
        headings.push_back(headerData(column, Qt::Horizontal).toString().toStdString());
    return headings;
}

// Clears only the flag and leaves the model's own rows as they are, unlike drop_unsaved_row().
void EditableRows::no_unsaved_row() {
    if (!has_unsaved_) return;
    has_unsaved_ = false;
    emit unsaved_row_changed();
}

void EditableRows::drop_unsaved_row() {
    if (!has_unsaved_) return;
    const int row = rowCount() - 1;
    beginRemoveRows(QModelIndex(), row, row);
    forget_row(row);
    has_unsaved_ = false;
    endRemoveRows();
    emit unsaved_row_changed();
}

bool EditableRows::read_anew() {
    beginResetModel();
    no_unsaved_row();
    error_.clear();
    const bool ok = read_stored_rows(false);
    endResetModel();
    return ok;
}

bool EditableRows::read_again(std::vector<int>& rows) {
    // Each given row by its record: the rowid of a stored one, or the added
    // row; nothing for none.
    struct Record {
        bool added = false;
        std::optional<long long> rowid;
    };
    // Rowids are collected before the reset, since a row number may mean another record after it.
    // A row out of range, such as -1 for no current cell, gets an empty Record and comes back as
    // -1.
    std::vector<Record> records;
    for (int row : rows) {
        Record r;
        if (row >= 0 && row < rowCount()) {
            r.added = is_unsaved(row);
            if (!r.added) r.rowid = rowid(row);
        }
        records.push_back(r);
    }
    beginResetModel();
    error_.clear();
    const bool ok = read_stored_rows(has_unsaved_);
    endResetModel();
    std::map<long long, int> row_of;
    for (int row = 0; row < rowCount(); ++row)
        if (!is_unsaved(row)) row_of.emplace(rowid(row), row);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // For rows {4, 2} with rowids 40 and 20, once only 20 is deleted, 40 sits in row 3 and the
        // result is {3, -1}.
        rows[i] = records[i].added ? unsaved_row() : -1;
        if (!records[i].rowid) continue;
        const auto found = row_of.find(*records[i].rowid);
        if (found != row_of.end()) rows[i] = found->second;
    }
    return ok;
}

bool EditableRows::delete_rows(std::vector<int> rows) {
    if (read_only_) return false;
    // Highest row first, so that a removal leaves the numbers still to come valid. {2, 5, 2}
    // becomes {5, 2, 2}, then {5, 2}: unique() drops only equal neighbours and so needs the sort.
    std::sort(rows.rbegin(), rows.rend());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    bool ok = true;
    bool deleted = false;
    for (int row : rows) {
        if (row < 0 || row >= rowCount()) continue;
        if (is_unsaved(row)) {  // nothing of it in the file
            drop_unsaved_row();
            continue;
        }
        // The file is changed before the model: when the statement throws, the row stays shown and
        // the loop goes on with the others.
        try {
            auto& st = db_.prepare_cached("DELETE FROM " + sql_name(table_name()) + " WHERE rowid = ?1");
            st.bind(1, rowid(row));
            st.execute();
            beginRemoveRows(QModelIndex(), row, row);
            forget_row(row);
            endRemoveRows();
            // Only noted here, as a listener reading the rows again in mid-loop could shift the
            // row numbers still to be deleted.
            deleted = true;
        } catch (const std::exception& e) {
            fail("Не удалось удалить строку из базы " + file_named(), e);
            ok = false;
        }
    }
    // Those who hear of a change read the base again: once for all the rows.
    if (deleted) emit stored();
    return ok;
}
