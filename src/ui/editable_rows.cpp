#include "ui/editable_rows.h"

#include <algorithm>

#include "store/sqlite_db.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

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

bool EditableRows::delete_rows(std::vector<int> rows) {
    if (read_only_) return false;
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
        try {
            auto& st = db_.prepare_cached("DELETE FROM " + sql_name(table_name()) + " WHERE rowid = ?1");
            st.bind(1, rowid(row));
            st.execute();
            beginRemoveRows(QModelIndex(), row, row);
            forget_row(row);
            endRemoveRows();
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
