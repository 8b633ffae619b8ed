/*
 * Shows one table of an SQLite database as an editable grid and writes each accepted edit back at
 * once. Reading a table first works out from its declaration which columns hold numbers and which
 * a new row needs, then copies the rows, with their rowids, into memory. An edit passes through
 * checks of the typed text, with extra ones for the city database, before an UPDATE, after which
 * the row is read back so that the grid shows what the engine stored. A row being added lives only
 * in memory, as the last one, until each needed column has a value and an INSERT succeeds. Each
 * row in memory keeps one value per column, in column order, and the methods index by that.
 */
#include "ui/sqlite_table_model.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "common/numbers.h"
#include "form/entry_checks.h"
#include "place/city_rows.h"
#include "store/sqlite_db.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The type is asked of each value, not of the column, since SQLite lets one column hold values of
// different types. Null becomes a null QVariant, which the rest of the model tests with isNull()
// to tell an empty cell from an empty text.
QVariant column_value(const SqliteStatement& st, int column) {
    const std::string type = st.type_name(column);
    if (type == "null") return QVariant();
    if (type == "integer") return QVariant(static_cast<qlonglong>(st.integer(column)));
    if (type == "real") return QVariant(st.real(column));
    return QVariant(q(st.text(column)));
}

}  // namespace

QString table_title(const std::string& table) {
    if (table == "goroda") return QStringLiteral("Города");
    if (table == "strani") return QStringLiteral("Страны");
    return q(table);
}

SqliteTableModel::SqliteTableModel(SqliteDb& db, bool read_only, QObject* parent)
    : EditableRows(db, read_only, parent) {}

int SqliteTableModel::row_count() const { return static_cast<int>(rows_.size()); }

long long SqliteTableModel::rowid(int row) const { return rows_[static_cast<std::size_t>(row)].rowid; }

void SqliteTableModel::forget_row(int row) { rows_.erase(rows_.begin() + row); }

namespace {

// What the table declares of a column.
struct Declared {
    std::string type;
    bool not_null_without_default = false;
    bool primary_key = false;
};

// Returns the declarations by column name and counts the key's columns into `primary_keys`,
// because a single column's entry cannot tell whether the key is made of it alone.
std::map<std::string, Declared> declared_columns(SqliteDb& db, const std::string& table, int& primary_keys) {
    std::map<std::string, Declared> out;
    primary_keys = 0;
    auto st = db.prepare("SELECT name, upper(type), \"notnull\", dflt_value IS NULL, pk FROM pragma_table_info(?1)");
    st->bind(1, table);
    while (st->step()) {
        Declared d;
        d.type = st->text(1);
        d.not_null_without_default = st->integer(2) != 0 && st->integer(3) != 0;
        d.primary_key = st->integer(4) != 0;
        if (d.primary_key) ++primary_keys;
        out[st->text(0)] = d;
    }
    return out;
}

// A column of integer or real affinity, which holds numbers.
bool numeric_type(const std::string& upper_type) {
    for (const char* part : {"INT", "REAL", "FLOA", "DOUB"})
        if (upper_type.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace

bool SqliteTableModel::load(const std::string& table) {
    // The name is set before reading, since read_stored_rows takes the table from `table_`.
    table_ = table;
    return read_anew();
}

bool SqliteTableModel::read_stored_rows(bool keep_added) {
    std::optional<Row> added;
    // With `keep_added` the last row must be the one being added: it is set aside here, before the
    // rows are cleared, and put back at the end after the rows read from the table.
    if (keep_added && !rows_.empty()) added = std::move(rows_.back());
    columns_.clear();
    rows_.clear();
    bool ok = true;
    try {
        int primary_keys = 0;
        const std::map<std::string, Declared> declared = declared_columns(db_, table_, primary_keys);
        const bool city_table = city_database_ && table_ == "goroda";
        // Column 0 of the result is the rowid, so the table's own columns start at 1, and result
        // column c belongs to `columns_[c - 1]`.
        auto st = db_.prepare("SELECT rowid, * FROM " + sql_name(table_) + " ORDER BY rowid");
        for (int c = 1; c < st->column_count(); ++c) {
            Column column;
            column.name = st->column_name(c);
            const CityColumn* city = city_database_ ? city_column(table_, column.name) : nullptr;
            column.names = city && city->value == CityValue::Name;
            const auto it = declared.find(column.name);
            if (it != declared.end()) {
                // Only a key of one column declared exactly INTEGER is the rowid. With a key of
                // two INTEGER columns `primary_keys` is 2, neither is numbered by the engine, and
                // each is needed if it is declared NOT NULL without a default.
                const Declared& d = it->second;
                // The one INTEGER PRIMARY KEY is the rowid: the engine numbers a new row.
                const bool numbered_by_the_engine = d.primary_key && primary_keys == 1 && d.type == "INTEGER";
                column.numeric = numeric_type(d.type);
                column.needed =
                    !numbered_by_the_engine && (d.not_null_without_default || (city_table && city && city->needed));
            }
            columns_.push_back(std::move(column));
        }
        while (st->step()) {
            Row r;
            r.rowid = st->integer(0);
            for (int c = 1; c < st->column_count(); ++c) r.values.push_back(column_value(*st, c));
            rows_.push_back(std::move(r));
        }
    } catch (const std::exception& e) {
        failure("Не удалось прочитать таблицу «" + table_title(table_).toStdString() + "» из базы " + file_named(), e);
        // A failure halfway through would leave some of the rows, so both lists are emptied and
        // the table shows nothing rather than a part.
        columns_.clear();
        rows_.clear();
        ok = false;
    }
    if (added) {
        // The columns may differ from those the row was typed under, so its values are cut or
        // filled with nulls to one per column, as data() relies on when it indexes them.
        added->values.resize(columns_.size());
        rows_.push_back(std::move(*added));
    }
    return ok;
}

int SqliteTableModel::name_column() const {
    for (std::size_t c = 0; c < columns_.size(); ++c)
        if (columns_[c].names) return static_cast<int>(c);
    // Also the answer while no column is marked as a name, so a caller with no columns loaded
    // still gets 0.
    return 0;
}

// Reads one row again by its rowid and returns false, leaving the values alone, when no row has
// that rowid any more. setData uses this to notice that an edit has moved the row.
bool SqliteTableModel::reload_row(int row) {
    auto& r = rows_[static_cast<std::size_t>(row)];
    auto st = db_.prepare("SELECT * FROM " + sql_name(table_) + " WHERE rowid = ?1");
    st->bind(1, r.rowid);
    if (!st->step()) return false;
    // No rowid is selected here, so result column c is value c, unlike in read_stored_rows. The
    // second bound keeps a table that has gained columns since it was loaded from writing past the
    // row's values.
    for (int c = 0; c < st->column_count() && c < static_cast<int>(r.values.size()); ++c)
        r.values[static_cast<std::size_t>(c)] = column_value(*st, c);
    return true;
}

void SqliteTableModel::append_blank_row() {
    Row r;
    r.values.resize(columns_.size());
    rows_.push_back(std::move(r));
}

// Looks at the last row without checking that there is one, so it may be called only while a row
// is being added. An empty text would count as a value; setData therefore holds null for a cell
// that was cleared.
std::vector<int> SqliteTableModel::missing_in_unsaved_row() const {
    std::vector<int> missing;
    const Row& r = rows_.back();
    for (std::size_t c = 0; c < columns_.size(); ++c)
        if (columns_[c].needed && r.values[c].isNull()) missing.push_back(static_cast<int>(c));
    return missing;
}

bool SqliteTableModel::typed_into_unsaved_row() const {
    const Row& r = rows_.back();
    return std::any_of(r.values.begin(), r.values.end(), [](const QVariant& v) { return !v.isNull(); });
}

int SqliteTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant SqliteTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const QVariant& v = rows_[static_cast<std::size_t>(index.row())].values[static_cast<std::size_t>(index.column())];
    // Null and an empty text both show as an empty cell; the tooltip, given for null only, tells
    // them apart.
    if (role == Qt::DisplayRole || role == Qt::EditRole) return v.isNull() ? QVariant(QString()) : v.toString();
    if (role == Qt::ToolTipRole && v.isNull()) return QStringLiteral("(пусто)");
    return {};
}

QVariant SqliteTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    if (section < 0 || section >= columnCount()) return {};
    const std::string& column = columns_[static_cast<std::size_t>(section)].name;
    const CityColumn* city = city_database_ ? city_column(table_, column) : nullptr;
    return city ? q(city->heading) : q(column);
}

// Checks the text by the column alone and returns it in the form to store, or nothing once the
// reason has been reported. City columns other than numbers go by the city rules; a city number
// joins the numeric columns of other tables in the number check, whatever type its column
// declares.
std::optional<std::string> SqliteTableModel::typed_value(int column, const QString& typed) {
    const Column& c = columns_[static_cast<std::size_t>(column)];
    const std::string heading = headerData(column, Qt::Horizontal).toString().toStdString();
    const CityColumn* city = city_database_ ? city_column(table_, c.name) : nullptr;
    if (city && city->value != CityValue::Number) {
        const CityTypedValue cell = city_typed_value(*city, typed.trimmed().toStdString());
        if (cell.refusal) {
            refuse(*cell.refusal);
            return std::nullopt;
        }
        // country_exists has already reported why, so nothing more is said here.
        if (city->value == CityValue::Country && !country_exists(cell.number)) return std::nullopt;
        return cell.value;
    }
    // Plain text is stored exactly as typed, with its outer spaces; only numbers and city values
    // are trimmed.
    if (!c.numeric && !city) return typed.toStdString();
    // A number as people write it: a sign, digits, a decimal comma or point.
    static const QRegularExpression kNumber(QStringLiteral("^[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)$"));
    QString t = typed.trimmed();
    // The pattern wants at least one digit, so "5," and ",5" pass while an empty text, a lone sign
    // and "1e3" are refused.
    if (!kNumber.match(t).hasMatch()) {
        refuse("В столбце «" + heading + "» хранятся числа: введите число, например 37 или 5,5.");
        return std::nullopt;
    }
    // For example " +5,5 " is trimmed to "+5,5", becomes "+5.5" and is stored as "5.5". SQLite
    // would not take a decimal comma for a number and would keep the value as text.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.startsWith(QLatin1Char('+'))) t.remove(0, 1);
    // Bound as text, the column's affinity stores it as a number.
    return t.toStdString();
}

// Runs the checks from the cell outwards: the column alone, then the city's bounds with the edit
// in place, then the degrees and minutes as a pair. The first refusal ends it, and no cell has
// been changed by then.
std::optional<SqliteTableModel::Stored> SqliteTableModel::value_to_store(int row, int column, const QString& typed) {
    std::optional<std::string> value = typed_value(column, typed);
    if (!value) return std::nullopt;
    if (!city_database_ || table_ != "goroda") return Stored{*value, -1, {}};
    // The bounds take the sizes of degrees and minutes, which a pair's side
    // leaves as they are.
    if (std::optional<std::string> why = out_of_city_bounds(row, column, *value)) {
        refuse(*why);
        return std::nullopt;
    }
    return city_pair_to_store(row, column, typed.trimmed().toStdString(), *value);
}

std::optional<SqliteTableModel::Stored> SqliteTableModel::city_pair_to_store(int row, int column,
                                                                             const std::string& trimmed,
                                                                             std::string value) {
    struct Pair {
        const char *degrees, *minutes;
        PairSide side;
    };
    // Each entry names the two columns of one coordinate and the side its refusals speak of. A
    // column in neither entry falls through the loop and is stored by itself.
    static const Pair kPairs[] = {{"sg", "sm", PairSide::South}, {"dg", "dm", PairSide::West}};
    const std::string& name = columns_[static_cast<std::size_t>(column)].name;
    const auto index_of = [&](const char* wanted) {
        for (std::size_t c = 0; c < columns_.size(); ++c)
            if (columns_[c].name == wanted) return static_cast<int>(c);
        return -1;
    };
    for (const Pair& p : kPairs) {
        const bool degrees = name == p.degrees;
        if (!degrees && name != p.minutes) continue;
        const int partner = index_of(degrees ? p.minutes : p.degrees);
        // Without the other column of the pair there is nothing to agree with, and the value is
        // stored as typed_value gave it.
        if (partner < 0) break;
        const QVariant& stored = rows_[static_cast<std::size_t>(row)].values[static_cast<std::size_t>(partner)];
        const std::string other = stored.isNull() ? std::string() : stored.toString().toStdString();
        // The degrees as typed, "-0" with its minus, beside the minutes the row holds.
        const std::string& degrees_text = degrees ? trimmed : other;
        const std::string& minutes_text = degrees ? other : trimmed;
        const auto place = [](const char* column) {
            return "столбце «" + std::string(city_column("goroda", column)->heading) + "»";
        };
        // The signs are compared on the texts, since a minus on zero degrees would be lost in a
        // whole number. Both places are named, as the fault may lie in the cell that was not
        // edited.
        if (const std::optional<std::string> why =
                pair_sign_refusal(p.side, place(p.degrees), degrees_text, place(p.minutes), minutes_text)) {
            refuse(*why);
            return std::nullopt;
        }
        const num::PairTexts pair = num::stored_pair_texts(degrees_text, minutes_text);
        const std::string& own = degrees ? pair.whole : pair.part;
        const std::string& partners = degrees ? pair.part : pair.whole;
        // Typing "-0" degrees beside 32 minutes gives the pair 0 and -32: `own` is "0", not the
        // "-0" typed, so the value is made again from it. When the pair leaves the text alone, the
        // value already checked stays.
        if (own != trimmed) value = city_typed_value(*city_column("goroda", name), own).value;
        // A partner that keeps its text is not written. In the example "-32" differs from the "32"
        // held, so the minutes go out together with the degrees.
        if (partners == other) return Stored{value, -1, {}};
        const std::string& partner_name = columns_[static_cast<std::size_t>(partner)].name;
        return Stored{value, partner, city_typed_value(*city_column("goroda", partner_name), partners).value};
    }
    return Stored{value, -1, {}};
}

std::optional<std::string> SqliteTableModel::out_of_city_bounds(int row, int column, const std::string& value) const {
    const Row& r = rows_[static_cast<std::size_t>(row)];
    // The row's number in a column, before the edit or with it.
    const auto number = [&](const char* name, bool with_edit) -> std::optional<double> {
        for (std::size_t c = 0; c < columns_.size(); ++c) {
            if (columns_[c].name != name) continue;
            // Only the edited column takes the new value; the others still give what the row
            // holds, so the two lookups passed on below differ in that one cell.
            if (with_edit && static_cast<int>(c) == column) return num::lenient(value);
            // An empty cell gives no number rather than zero, which would be a real coordinate or
            // offset.
            if (r.values[c].isNull() || r.values[c].toString().isEmpty()) return std::nullopt;
            return num::lenient(r.values[c].toString().toStdString());
        }
        return std::nullopt;
    };
    return city_bounds_refusal(
        columns_[static_cast<std::size_t>(column)].name, [&](const char* name) { return number(name, false); },
        [&](const char* name) { return number(name, true); });
}

bool SqliteTableModel::country_exists(long long code) {
    try {
        // A database without the countries' table lists no country to check by.
        if (!db_.has_table("strani")) return true;
        // The codes as whole numbers, as a code typed is compared with them.
        auto& st = db_.prepare_cached(
            "SELECT id FROM strani WHERE typeof(id) = 'integer' OR (typeof(id) = 'real' AND id = CAST(id AS INTEGER))");
        // The query lets through a code stored as the real 7.0, read here as 7, but neither 7.5
        // nor a code kept as text.
        std::set<long long> known;
        while (st.step()) known.insert(st.integer(0));
        // The statement is cached and outlives this call; left unreset, it could keep its read of
        // the database open.
        st.reset();
        const std::optional<std::string> refusal = city_country_refusal(code, known);
        if (!refusal) return true;
        refuse(*refusal);
    } catch (const std::exception& e) {
        // Codes that could not be read count as a refusal: the failure is reported and the edit is
        // not stored.
        fail("Не удалось прочитать таблицу «Страны» из базы " + file_named(), e, false);
    }
    return false;
}

// Builds an INSERT from the filled cells only. On success the row becomes an ordinary one with a
// rowid; on failure it stays as it was, and the next edit of it tries again.
void SqliteTableModel::store_unsaved_row_when_whole(int row) {
    if (!missing_in_unsaved_row().empty()) return;
    Row& r = rows_[static_cast<std::size_t>(row)];
    std::string names, places;
    std::vector<std::string> values;
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        // Null cells are left out of the statement instead of being bound, so that the engine
        // fills in the column's default or numbers the key itself.
        if (r.values[c].isNull()) continue;
        if (!values.empty()) {
            names += ", ";
            places += ", ";
        }
        values.push_back(r.values[c].toString().toStdString());
        names += sql_name(columns_[c].name);
        // The value has just been added, so the size is its parameter's number: with columns a and
        // c filled out of a, b and c, the statement reads (a, c) VALUES (?1, ?2).
        places += "?" + std::to_string(values.size());
    }
    // With nothing typed (a table whose columns all may stay empty) there is
    // nothing to store yet.
    if (values.empty()) return;
    try {
        auto insert = db_.prepare("INSERT INTO " + sql_name(table_) + " (" + names + ") VALUES (" + places + ")");
        for (std::size_t i = 0; i < values.size(); ++i) insert->bind(static_cast<int>(i + 1), values[i]);
        insert->execute();
        r.rowid = db_.last_insert_rowid();
        no_unsaved_row();
        // Brings in what the engine made of the row: defaults, the key it numbered and texts
        // turned into numbers.
        reload_row(row);
        emit stored();
    } catch (const std::exception& e) {
        // The row keeps waiting with what was typed, to be mended.
        fail("Не удалось добавить строку в таблицу «" + table_title(table_).toStdString() + "» базы " + file_named(), e);
    }
}

// Returns true when the cell holds what was typed or needed no change, and false after a refusal
// or a failed write, when the row in memory keeps its old values.
bool SqliteTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (read_only_ || role != Qt::EditRole || !index.isValid() || index.row() >= rowCount()) return false;
    auto& r = rows_[static_cast<std::size_t>(index.row())];
    const QString typed = value.toString();
    const QVariant& old = r.values[static_cast<std::size_t>(index.column())];
    // Nothing typed over an empty cell, or the value it holds, changes nothing.
    if (old.isNull() ? typed.isEmpty() : old.toString() == typed) return true;
    if (is_unsaved(index.row())) {
        // The added row holds what is typed until it has every value it needs.
        QVariant held;
        // Clearing a cell skips the checks and leaves `held` null, so the column counts as missing
        // again if it is needed.
        if (!typed.isEmpty()) {
            const std::optional<Stored> v = value_to_store(index.row(), index.column(), typed);
            if (!v) return false;
            held = q(v->value);
            if (v->partner >= 0) r.values[static_cast<std::size_t>(v->partner)] = q(v->partner_value);
        }
        r.values[static_cast<std::size_t>(index.column())] = held;
        store_unsaved_row_when_whole(index.row());
        // The whole row is announced, because the pair's other cell may have changed and a
        // successful INSERT reads all the cells back.
        emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
        emit unsaved_row_changed();
        // True even if the INSERT failed, since the added row did take the value and goes on
        // holding it.
        return true;
    }
    const std::string& column = columns_[static_cast<std::size_t>(index.column())].name;
    const std::optional<Stored> v = value_to_store(index.row(), index.column(), typed);
    if (!v) return false;
    try {
        // The other cell of a pair changes in the same statement: the file
        // never holds one without the other.
        std::string set = sql_name(column) + " = ?1";
        // The partner takes ?3 so that ?1 and ?2 mean the same with or without it: "SET sg = ?1,
        // sm = ?3 WHERE rowid = ?2".
        if (v->partner >= 0) set += ", " + sql_name(columns_[static_cast<std::size_t>(v->partner)].name) + " = ?3";
        auto& st = db_.prepare_cached("UPDATE " + sql_name(table_) + " SET " + set + " WHERE rowid = ?2");
        // Bound as text: a numeric column's affinity stores a number typed as one.
        st.bind(1, v->value);
        st.bind(2, r.rowid);
        if (v->partner >= 0) st.bind(3, v->partner_value);
        st.execute();
        // Editing the column that is the rowid moves the row to a new rowid.
        if (!reload_row(index.row())) {
            auto find =
                db_.prepare("SELECT rowid FROM " + sql_name(table_) + " WHERE " + sql_name(column) + " = ?1");
            // If the key of row 5 is changed to 9, reading rowid 5 finds nothing, and the row is
            // looked up by the value just stored. The text "9" matches because the column's
            // affinity turns it into a number for the comparison.
            find->bind(1, v->value);
            if (find->step()) r.rowid = find->integer(0);
            reload_row(index.row());
        }
    } catch (const std::exception& e) {
        const QVariant heading = headerData(index.column(), Qt::Horizontal);
        fail("Не удалось сохранить значение в столбце «" + heading.toString().toStdString() + "» в базе " +
                 file_named(),
             e);
        return false;
    }
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    emit stored();
    return true;
}
