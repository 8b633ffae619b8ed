#include "ui/database_editor.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QMouseEvent>
#include <QPersistentModelIndex>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QRegularExpression>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <utility>

#include "astro/tz_database.h"
#include "common/box_check.h"
#include "common/failure_log.h"
#include "common/numbers.h"
#include "desktop/keyboard_order.h"
#include "place/city_rows.h"
#include "store/sqlite_db.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// A table or column name for SQL text: names cannot be bound, so they are quoted
// as identifiers, an inner quote doubled.
std::string sql_name(const std::string& name) {
    std::string out = "\"";
    for (char c : name) {
        out += c;
        if (c == '"') out += '"';
    }
    return out + "\"";
}

QVariant column_value(const SqliteStatement& st, int column) {
    const std::string type = st.type_name(column);
    if (type == "null") return QVariant();
    if (type == "integer") return QVariant(static_cast<qlonglong>(st.integer(column)));
    if (type == "real") return QVariant(st.real(column));
    return QVariant(q(st.text(column)));
}

// What a column of the city database holds as the picker reads it.
enum class CityValue {
    Any,       // kept as typed (a number where the column holds numbers)
    Whole,     // a whole number: a code, arc minutes
    Degrees,   // whole degrees, their fraction in the minutes' column
    Number,    // a number, whatever type the column declares
    Country,   // the code of a country that the countries' table holds
    Name,      // a name with a letter in it, without blanks around it
    ZoneName,  // a zone the system's time-zone database knows, or nothing
};

// A column of the city database: its heading in words, what it holds, and for
// degrees the heading of their minutes, for a name what it names.
struct CityColumn {
    const char *table, *column, *heading;
    CityValue value;
    const char* note;
};

// The columns of the city database; a table or column of another name shows
// its own name and holds what its type declares.
const CityColumn* city_column(const std::string& table, const std::string& column) {
    static const CityColumn kColumns[] = {
        {"strani", "id", "Код страны", CityValue::Whole, nullptr},
        {"strani", "strana", "Страна", CityValue::Name, "страны"},
        {"goroda", "id", "Код страны", CityValue::Country, nullptr},
        {"goroda", "id_un", "Код города", CityValue::Whole, nullptr},
        {"goroda", "gorod", "Город", CityValue::Name, "города"},
        {"goroda", "sg", "Широта, градусы", CityValue::Degrees, "Широта, минуты"},
        {"goroda", "sm", "Широта, минуты", CityValue::Whole, nullptr},
        {"goroda", "dg", "Долгота, градусы", CityValue::Degrees, "Долгота, минуты"},
        {"goroda", "dm", "Долгота, минуты", CityValue::Whole, nullptr},
        {"goroda", "raznica", "Разница с Гринвичем, часы", CityValue::Number, nullptr},
        {"goroda", "k", "Код правил летнего времени", CityValue::Whole, nullptr},
        {"goroda", "tz", "Часовой пояс", CityValue::ZoneName, nullptr},
    };
    for (const auto& c : kColumns)
        if (table == c.table && column == c.column) return &c;
    return nullptr;
}

QString table_title(const std::string& table) {
    if (table == "goroda") return QStringLiteral("Города");
    if (table == "strani") return QStringLiteral("Страны");
    return q(table);
}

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

std::vector<std::string> table_names(SqliteDb& db) {
    std::vector<std::string> names;
    auto st = db.prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name");
    while (st->step()) names.push_back(st->text(0));
    return names;
}

// The table view, with a way to write or drop the edit that is open in a cell.
// An edit starts only as the window says: a double-click on a cell, or F2 or
// Enter on a cell the user chose (clicked, or reached with the keys that move
// between cells). A key typed on the cell the view happened to make current
// (the first one, when the window took the keyboard) starts none, so that keys
// meant for another window never rewrite a stored row. A change the model
// refuses leaves its cell being edited, what the cell holds selected, once the
// message about it is closed: the keys typed next go into the cell, not to
// whatever widget the window's focus fell on while the message was shown.
class EditorTableView : public QTableView {
public:
    using QTableView::QTableView;
    using QTableView::edit;

    // Told that the change being stored was not.
    void change_refused() {
        if (committing_) refused_ = true;
    }

    // Ends the open edit without keeping it; false when none is open.
    bool cancel_open_edit() {
        QWidget* editor = open_editor();
        if (!editor) return false;
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
        return true;
    }

    // Writes the open edit for a command (a row added or deleted, another
    // table, the window closed), which goes on from there after a refusal.
    void commit_open_edit() {
        QWidget* editor = open_editor();
        if (!editor) return;
        const QScopedValueRollback for_a_command(for_a_command_, true);
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }

    // Makes a cell current as chosen for the user (the first cell of an added
    // row) and starts editing it.
    void choose_and_edit(const QModelIndex& index) {
        {
            const QScopedValueRollback choosing(choosing_, true);
            setCurrentIndex(index);
        }
        edit(index);
    }

    // Told of the row of an edit that ended without being kept (Esc in the cell).
    std::function<void(int row)> edit_cancelled;

protected:
    // The added row stays in sight when the table grows shorter (the line
    // under it telling at length what the row waits for).
    void resizeEvent(QResizeEvent* event) override {
        QTableView::resizeEvent(event);
        const auto* rows = dynamic_cast<const EditableRows*>(model());
        if (rows && rows->unsaved_row() >= 0 && currentIndex().row() == rows->unsaved_row()) scrollTo(currentIndex());
    }

    void commitData(QWidget* editor) override {
        // The view stores one edit at a time; a second call while the first
        // one's refusal is shown stores nothing.
        if (committing_) return QTableView::commitData(editor);
        refused_cell_ = QPersistentModelIndex();
        {
            const QScopedValueRollback committing(committing_, true);
            refused_ = false;
            QTableView::commitData(editor);
        }
        // An edit is opened on the current cell.
        if (refused_ && !for_a_command_) refused_cell_ = currentIndex();
    }

    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
        // An edit is opened on the current cell.
        const int row = currentIndex().row();
        // A refused cell keeps the keyboard: Tab does not move on from it.
        const QPersistentModelIndex refused = std::exchange(refused_cell_, QPersistentModelIndex());
        if (refused.isValid() &&
            (hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem))
            hint = QAbstractItemDelegate::NoHint;
        {
            // Tab in an open edit moves on to the next cell, which the user chose so.
            const QScopedValueRollback choosing(choosing_, hint == QAbstractItemDelegate::EditNextItem ||
                                                               hint == QAbstractItemDelegate::EditPreviousItem);
            QTableView::closeEditor(editor, hint);
        }
        if (hint == QAbstractItemDelegate::RevertModelCache && edit_cancelled) edit_cancelled(row);
        // Edited again once what ended this edit (a key, a click elsewhere) is
        // done with.
        if (refused.isValid())
            QMetaObject::invokeMethod(
                this, [this, refused] { edit_again(refused); }, Qt::QueuedConnection);
    }

    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
        chosen_ = choosing_ && current.isValid();
        QTableView::currentChanged(current, previous);
    }

    void mousePressEvent(QMouseEvent* event) override {
        {
            const QScopedValueRollback choosing(choosing_, true);
            QTableView::mousePressEvent(event);
        }
        // A click on the cell that is current already chooses it too.
        const QModelIndex at = indexAt(event->position().toPoint());
        if (at.isValid() && at == currentIndex()) chosen_ = true;
    }

    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (state() != EditingState && chosen_ && currentIndex().isValid() &&
                    edit(currentIndex(), EditKeyPressed, event)) {
                    event->accept();
                    return;
                }
                break;
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Home:
            case Qt::Key_End:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
            case Qt::Key_Tab:
            case Qt::Key_Backtab: {
                {
                    const QScopedValueRollback choosing(choosing_, true);
                    QTableView::keyPressEvent(event);
                }
                // A key that moves between cells chooses the cell it stops at.
                if (currentIndex().isValid()) chosen_ = true;
                return;
            }
            default:
                break;
        }
        QTableView::keyPressEvent(event);
    }

    // Keys typed on a cell neither edit it nor move to another one that starts
    // with them: they land nowhere.
    void keyboardSearch(const QString&) override {}

    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override {
        // F2 edits only a cell the user chose (Enter is told above).
        if (trigger == EditKeyPressed && !chosen_) return false;
        return QTableView::edit(index, trigger, event);
    }

private:
    QWidget* open_editor() const {
        if (state() != EditingState) return nullptr;
        QWidget* editor = nullptr;
        QWidget* focus = QApplication::focusWidget();
        if (focus && viewport()->isAncestorOf(focus)) editor = focus;
        if (!editor) {
            // The open editor is a visible child of the viewport.
            for (QWidget* w : viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (w->isVisible()) editor = w;
        }
        return editor;
    }

    // The refused cell, edited again with what it holds, unless the window was
    // hidden or another edit opened meanwhile.
    void edit_again(const QPersistentModelIndex& cell) {
        if (!cell.isValid() || !isVisible() || state() == EditingState) return;
        choose_and_edit(cell);
    }

    // The current cell is one the user chose, and a change of it now is one.
    bool chosen_ = false;
    bool choosing_ = false;
    // An edit is being stored (for a command); the model refused it; the cell
    // of the edit it refused, until the edit is closed.
    bool committing_ = false;
    bool for_a_command_ = false;
    bool refused_ = false;
    QPersistentModelIndex refused_cell_;
};

}  // namespace

EditableRows::EditableRows(SqliteDb& db, bool read_only, QObject* parent)
    : QAbstractTableModel(parent), db_(db), read_only_(read_only) {}

void EditableRows::failure(const std::string& what, const std::exception& e) {
    error_ = what;
    failure_log::write(what, e.what());
}

void EditableRows::fail(const std::string& what, const std::exception& e) {
    failure(what, e);
    emit failed(q(error_));
}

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
        } catch (const std::exception& e) {
            fail("Не удалось удалить строку.", e);
            ok = false;
        }
    }
    return ok;
}

QString deletion_question(bool people, std::size_t count) {
    if (count == 1)
        return people ? QStringLiteral("Удалить выбранного человека?") : QStringLiteral("Удалить выбранную строку?");
    const std::size_t last = count % 10, last_two = count % 100;
    const bool one = last == 1 && last_two != 11;
    const bool few = last >= 2 && last <= 4 && !(last_two >= 12 && last_two <= 14);
    const QString n = QString::number(count);
    if (people)
        return QStringLiteral("Удалить из базы %1 %2?")
            .arg(n, one || few ? QStringLiteral("человека") : QStringLiteral("человек"));
    return QStringLiteral("Удалить из таблицы %1 %2?")
        .arg(n, one ? QStringLiteral("строку") : few ? QStringLiteral("строки")
                                                     : QStringLiteral("строк"));
}

// ---- Any table ---------------------------------------------------------------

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

// The columns by which the city picker lists a city (its country, its own id
// unless the engine numbers the rows by it, its name) and the picker places
// it (latitude and longitude) and tells its clock (the zone); the
// minutes and the region code may stay empty in a table that allows it.
bool city_needs(const std::string& column) {
    for (const char* c : {"id", "id_un", "gorod", "sg", "dg", "raznica"})
        if (column == c) return true;
    return false;
}

}  // namespace

bool SqliteTableModel::load(const std::string& table) {
    beginResetModel();
    table_ = table;
    columns_.clear();
    rows_.clear();
    no_unsaved_row();
    error_.clear();
    bool ok = true;
    try {
        int primary_keys = 0;
        const std::map<std::string, Declared> declared = declared_columns(db_, table, primary_keys);
        const bool city_table = city_database_ && table == "goroda";
        auto st = db_.prepare("SELECT rowid, * FROM " + sql_name(table) + " ORDER BY rowid");
        for (int c = 1; c < st->column_count(); ++c) {
            Column column;
            column.name = st->column_name(c);
            const auto it = declared.find(column.name);
            if (it != declared.end()) {
                const Declared& d = it->second;
                // The one INTEGER PRIMARY KEY is the rowid: the engine numbers a new row.
                const bool numbered_by_the_engine = d.primary_key && primary_keys == 1 && d.type == "INTEGER";
                column.numeric = numeric_type(d.type);
                column.needed = !numbered_by_the_engine &&
                                (d.not_null_without_default || (city_table && city_needs(column.name)));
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
        failure("Не удалось прочитать таблицу «" + table_title(table).toStdString() + "».", e);
        columns_.clear();
        rows_.clear();
        ok = false;
    }
    endResetModel();
    return ok;
}

bool SqliteTableModel::reload_row(int row) {
    auto& r = rows_[static_cast<std::size_t>(row)];
    auto st = db_.prepare("SELECT * FROM " + sql_name(table_) + " WHERE rowid = ?1");
    st->bind(1, r.rowid);
    if (!st->step()) return false;
    for (int c = 0; c < st->column_count() && c < static_cast<int>(r.values.size()); ++c)
        r.values[static_cast<std::size_t>(c)] = column_value(*st, c);
    return true;
}

void SqliteTableModel::append_blank_row() {
    Row r;
    r.values.resize(columns_.size());
    rows_.push_back(std::move(r));
}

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

std::optional<std::string> SqliteTableModel::typed_value(int column, const QString& typed) {
    const Column& c = columns_[static_cast<std::size_t>(column)];
    const std::string heading = headerData(column, Qt::Horizontal).toString().toStdString();
    const CityColumn* city = city_database_ ? city_column(table_, c.name) : nullptr;
    const CityValue value = city ? city->value : CityValue::Any;
    if (value == CityValue::Name) {
        // A name of blanks or signs alone would stand in the picker's list as
        // an entry without a name.
        const QString name = typed.trimmed();
        if (std::none_of(name.begin(), name.end(), [](QChar ch) { return ch.isLetter(); })) {
            refuse(std::string("Название ") + city->note + " должно содержать хотя бы одну букву.");
            return std::nullopt;
        }
        return name.toStdString();
    }
    if (value == CityValue::Whole || value == CityValue::Degrees || value == CityValue::Country) {
        // The picker reads codes, degrees and minutes as whole
        // numbers: a fraction of a degree belongs in the minutes.
        static const QRegularExpression kWhole(QStringLiteral("^[+-]?[0-9]+$"));
        const QString t = typed.trimmed();
        bool ok = kWhole.match(t).hasMatch();
        const long long number = ok ? t.toLongLong(&ok) : 0;
        if (!ok) {
            std::string why = "В столбце «" + heading + "» хранятся целые числа: введите число без дробной части.";
            if (value == CityValue::Degrees)
                why += std::string(" Доли градуса записываются в столбце «") + city->note + "».";
            refuse(why);
            return std::nullopt;
        }
        if (value == CityValue::Country && !country_exists(number)) return std::nullopt;
        return std::to_string(number);
    }
    if (value == CityValue::ZoneName) {
        // A name the system does not know would be passed over at the pick
        // for the stored offset, without the zone's history and summer time.
        const QString name = typed.trimmed();
        if (name.isEmpty() || tz_database_knows(name.toStdString())) return name.toStdString();
        refuse("Часового пояса " + box_check::quoted(name.toStdString()) +
               " нет в системной базе часовых поясов. Введите пояс из нее, например Europe/Moscow, или оставьте "
               "клетку пустой: тогда пояс определится по координатам города.");
        return std::nullopt;
    }
    if (!c.numeric && value != CityValue::Number) return typed.toStdString();
    // A number as people write it: a sign, digits, a decimal comma or point.
    static const QRegularExpression kNumber(QStringLiteral("^[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)$"));
    QString t = typed.trimmed();
    if (!kNumber.match(t).hasMatch()) {
        refuse("В столбце «" + heading + "» хранятся числа: введите число, например 37 или 5,5.");
        return std::nullopt;
    }
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.startsWith(QLatin1Char('+'))) t.remove(0, 1);
    // Bound as text, the column's affinity stores it as a number.
    return t.toStdString();
}

std::optional<std::string> SqliteTableModel::value_to_store(int row, int column, const QString& typed) {
    std::optional<std::string> value = typed_value(column, typed);
    if (!value || !city_database_ || table_ != "goroda") return value;
    if (std::optional<std::string> why = out_of_city_bounds(row, column, *value)) {
        refuse(*why);
        return std::nullopt;
    }
    return value;
}

namespace {

// The heading of a column of the city table.
std::string city_heading(const char* column) { return city_column("goroda", column)->heading; }

// Whether a value of the column takes part in the fault: its own range, the
// angle of degrees and minutes together, and the city's id, which says whether
// the minutes are arc minutes or hundredths of a degree.
bool takes_part(const std::string& column, CityFault fault) {
    switch (fault) {
        case CityFault::LatitudeMissing:
        case CityFault::LongitudeMissing: return false;  // an added row waits for them
        case CityFault::LatitudeDegrees: return column == "sg";
        case CityFault::LongitudeDegrees: return column == "dg";
        case CityFault::LatitudeMinutes: return column == "sm" || column == "id_un";
        case CityFault::LongitudeMinutes: return column == "dm" || column == "id_un";
        case CityFault::Latitude: return column == "sg" || column == "sm" || column == "id_un";
        case CityFault::Longitude: return column == "dg" || column == "dm" || column == "id_un";
        case CityFault::Zone: return column == "raznica";
        case CityFault::RegionCode: return column == "k";
    }
    return false;
}

// The refusal of a value that puts the city's row out of its bounds, the
// range named.
std::string bounds_refusal(CityFault fault, const std::string& edited, const CityRow& r, long long city_id) {
    const auto in_range = [](const char* column, CityBounds b, const char* numbers) {
        return "В столбце «" + city_heading(column) + "» хранятся " + numbers + " " +
               box_check::range_text(b.min, b.max) + ": введите число из этого диапазона.";
    };
    const CityBounds minutes = city_minutes_bounds(city_id);
    // A new city id that makes the stored minutes another unit.
    const auto minutes_of_the_id = [&](const char* column, double stored) {
        return "При коде города " + std::to_string(city_id) + " в столбце «" + city_heading(column) +
               "» допустимо " + box_check::range_text(minutes.min, minutes.max) + ", а у этого города там " +
               num::display(stored) + ". Сначала исправьте минуты.";
    };
    const auto angle = [](const char* what, double degrees, double minute, double limit) {
        return std::string("Вместе с минутами ") + what + " равна " + box_check::angle_text(degrees, minute) +
               ", а допустимо " + box_check::angle_range_text(limit) + ": исправьте градусы или минуты.";
    };
    switch (fault) {
        case CityFault::LatitudeDegrees: return in_range("sg", kCityLatitude, "целые числа");
        case CityFault::LongitudeDegrees: return in_range("dg", kCityLongitude, "целые числа");
        case CityFault::LatitudeMinutes:
            return edited == "id_un" ? minutes_of_the_id("sm", r.sm.value_or(0))
                                     : in_range("sm", minutes, "целые числа");
        case CityFault::LongitudeMinutes:
            return edited == "id_un" ? minutes_of_the_id("dm", r.dm.value_or(0))
                                     : in_range("dm", minutes, "целые числа");
        case CityFault::Latitude: return angle("широта", r.sg.value_or(0), r.sm.value_or(0), kLatitudeLimit);
        case CityFault::Longitude: return angle("долгота", r.dg.value_or(0), r.dm.value_or(0), kLongitudeLimit);
        case CityFault::Zone: return in_range("raznica", kCityZone, "числа");
        case CityFault::RegionCode: return in_range("k", kCityRegionCode, "целые числа");
        case CityFault::LatitudeMissing:
        case CityFault::LongitudeMissing: break;
    }
    return {};
}

}  // namespace

std::optional<std::string> SqliteTableModel::out_of_city_bounds(int row, int column, const std::string& value) const {
    const Row& r = rows_[static_cast<std::size_t>(row)];
    const std::string& edited = columns_[static_cast<std::size_t>(column)].name;
    // The row's number in a column, before the edit or with it.
    const auto number = [&](const char* name, bool with_edit) -> std::optional<double> {
        for (std::size_t c = 0; c < columns_.size(); ++c) {
            if (columns_[c].name != name) continue;
            if (with_edit && static_cast<int>(c) == column) return num::lenient(value);
            if (r.values[c].isNull() || r.values[c].toString().isEmpty()) return std::nullopt;
            return num::lenient(r.values[c].toString().toStdString());
        }
        return std::nullopt;
    };
    // The city as a pick reads it, and its id.
    struct City {
        CityRow row;
        long long id = 0;
    };
    const auto city = [&](bool with_edit) {
        City c;
        c.row.sg = number("sg", with_edit);
        c.row.sm = number("sm", with_edit);
        c.row.dg = number("dg", with_edit);
        c.row.dm = number("dm", with_edit);
        c.row.raznica = number("raznica", with_edit);
        c.row.k = number("k", with_edit);
        // An added row without its id yet is numbered after the others, with
        // arc minutes in the shipped table; so is an id no whole number holds.
        const double id = number("id_un", with_edit).value_or(0);
        if (std::fabs(id) < 1e18) c.id = static_cast<long long>(id);
        return c;
    };
    const City was = city(false), now = city(true);
    const std::vector<CityFault> before = city_row_faults(was.row, was.id);
    for (CityFault fault : city_row_faults(now.row, now.id)) {
        if (!takes_part(edited, fault)) continue;
        // A new id refuses only what it puts out of bounds; a value typed into
        // a place or zone column must itself leave the row within them.
        if (edited == "id_un" && std::find(before.begin(), before.end(), fault) != before.end()) continue;
        return bounds_refusal(fault, edited, now.row, now.id);
    }
    return std::nullopt;
}

bool SqliteTableModel::country_exists(long long code) {
    try {
        // A database without the countries' table lists no country to check by.
        if (!db_.has_table("strani")) return true;
        auto& st = db_.prepare_cached("SELECT 1 FROM strani WHERE id = ?1");
        st.bind(1, code);
        const bool found = st.step();
        st.reset();
        if (found) return true;
        refuse("В таблице «Страны» нет страны с кодом " + std::to_string(code) +
               ". Введите код страны из этой таблицы.");
    } catch (const std::exception& e) {
        fail("Не удалось прочитать таблицу «Страны».", e);
    }
    return false;
}

void SqliteTableModel::store_unsaved_row_when_whole(int row) {
    if (!missing_in_unsaved_row().empty()) return;
    Row& r = rows_[static_cast<std::size_t>(row)];
    std::string names, places;
    std::vector<std::string> values;
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        if (r.values[c].isNull()) continue;
        if (!values.empty()) {
            names += ", ";
            places += ", ";
        }
        values.push_back(r.values[c].toString().toStdString());
        names += sql_name(columns_[c].name);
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
        reload_row(row);
    } catch (const std::exception& e) {
        // The row keeps waiting with what was typed, to be mended.
        fail("Не удалось добавить строку в таблицу «" + table_title(table_).toStdString() + "».", e);
    }
}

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
        if (!typed.isEmpty()) {
            const std::optional<std::string> v = value_to_store(index.row(), index.column(), typed);
            if (!v) return false;
            held = q(*v);
        }
        r.values[static_cast<std::size_t>(index.column())] = held;
        store_unsaved_row_when_whole(index.row());
        emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
        emit unsaved_row_changed();
        return true;
    }
    const std::string& column = columns_[static_cast<std::size_t>(index.column())].name;
    const std::optional<std::string> v = value_to_store(index.row(), index.column(), typed);
    if (!v) return false;
    try {
        auto& st =
            db_.prepare_cached("UPDATE " + sql_name(table_) + " SET " + sql_name(column) + " = ?1 WHERE rowid = ?2");
        // Bound as text: a numeric column's affinity stores a number typed as one.
        st.bind(1, *v);
        st.bind(2, r.rowid);
        st.execute();
        // Editing the column that is the rowid moves the row to a new rowid.
        if (!reload_row(index.row())) {
            auto find =
                db_.prepare("SELECT rowid FROM " + sql_name(table_) + " WHERE " + sql_name(column) + " = ?1");
            find->bind(1, *v);
            if (find->step()) r.rowid = find->integer(0);
            reload_row(index.row());
        }
    } catch (const std::exception& e) {
        const QVariant heading = headerData(index.column(), Qt::Horizontal);
        fail("Не удалось сохранить значение в столбце «" + heading.toString().toStdString() + "».", e);
        return false;
    }
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    return true;
}

// ---- The people ----------------------------------------------------------------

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

bool PeopleTableModel::load() {
    beginResetModel();
    people_.clear();
    no_unsaved_row();
    error_.clear();
    bool ok = true;
    try {
        const std::vector<std::string> columns = column_names(db_, kPeopleTable);
        has_zone_name_ = std::find(columns.begin(), columns.end(), "tz") != columns.end();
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
        failure("Не удалось прочитать список людей.", e);
        people_.clear();
        ok = false;
    }
    endResetModel();
    return ok;
}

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

std::vector<int> PeopleTableModel::missing_in_unsaved_row() const {
    const auto name = people_.back().stored.find("k");
    if (name == people_.back().stored.end() || name->second.empty()) return {people_view::Name};
    return {};
}

bool PeopleTableModel::typed_into_unsaved_row() const { return people_.back().stored != new_person_columns(); }

bool PeopleTableModel::store_new_person(Person& p) {
    try {
        auto largest = db_.prepare("SELECT max(id_un) FROM " + sql_name(kPeopleTable) +
                                   " WHERE typeof(id_un) = 'integer'");
        const long long id = largest->step() && !largest->is_null(0) ? std::max(0LL, largest->integer(0)) + 1 : 1;
        // Every column the new row holds, the name with them.
        std::string columns = "id, id_un", values = "?1, ?2";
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
        p.rowid = db_.last_insert_rowid();
        no_unsaved_row();
        reload_person(p);
        return true;
    } catch (const std::exception& e) {
        // The person keeps waiting with what was typed.
        fail("Не удалось добавить человека.", e);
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
        if (missing_in_unsaved_row().empty()) store_new_person(p);
        emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
        emit unsaved_row_changed();
        return true;
    }
    // The person's clock is the typed one once the zone or the place changes.
    const bool clock_changed = index.column() == people_view::Zone || index.column() == people_view::Latitude ||
                               index.column() == people_view::Longitude;
    if (clock_changed && has_zone_name_) edit.columns["tz"] = "";
    try {
        std::string sql = "UPDATE " + sql_name(kPeopleTable) + " SET ";
        int n = 0;
        for (const auto& column : edit.columns) {
            if (n++ > 0) sql += ", ";
            sql += sql_name(column.first) + " = ?" + std::to_string(n);
        }
        sql += " WHERE rowid = ?" + std::to_string(n + 1);
        auto st = db_.prepare(sql);
        n = 0;
        for (const auto& column : edit.columns) st->bind(++n, column.second);
        st->bind(n + 1, p.rowid);
        st->execute();
        reload_person(p);
    } catch (const std::exception& e) {
        fail(std::string("Не удалось сохранить изменение в столбце «") + people_view::heading(index.column()) + "».", e);
        return false;
    }
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    return true;
}

// ---- The window ----------------------------------------------------------------

DatabaseEditor* DatabaseEditor::open(const std::string& path, KeyboardOrder& keyboard, const MainWindowPlace& place) {
    const QFileInfo info(q(path));
    const QString title = QStringLiteral("База данных");
    if (!info.exists()) {
        QMessageBox::warning(nullptr, title,
                             QStringLiteral("Не найден файл базы данных «") + q(path) + QStringLiteral("»."));
        return nullptr;
    }
    // A database the user may not write (an installed copy) opens for reading.
    const bool read_only = !info.isWritable() || !QFileInfo(info.absolutePath()).isWritable();
    std::unique_ptr<SqliteDb> db;
    try {
        db = std::make_unique<SqliteDb>(path, read_only ? SqliteDb::Mode::ReadOnly : SqliteDb::Mode::ReadWrite);
    } catch (const std::exception& e) {
        const std::string what = "Не удалось открыть базу данных «" + path + "».";
        failure_log::write(what, e.what());
        QMessageBox::warning(nullptr, title, q(what));
        return nullptr;
    }
    auto* editor = new DatabaseEditor(std::move(db), read_only);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    place_where_last_closed(editor, info.absoluteFilePath(), place);
    keyboard.show_in_front(editor);
    editor->view()->setFocus();
    return editor;
}

namespace {

// «Код страны», «Город» и «Широта, градусы»: headings quoted and joined as a
// sentence lists them.
std::string listed(const std::vector<std::string>& headings) {
    std::string out;
    for (std::size_t i = 0; i < headings.size(); ++i) {
        if (i > 0) out += i + 1 == headings.size() ? " и " : ", ";
        out += "«" + headings[i] + "»";
    }
    return out;
}

// What an added row waits for, as a sentence about the record: "Запись будет
// сохранена, как только будет введено имя.", "Запись будет сохранена, как только
// будут заполнены клетки «Город» и «Широта, градусы»."
std::string waiting_for(bool people, const std::vector<std::string>& needs) {
    if (needs.empty()) return "Новая запись еще не сохранена.";
    if (people) return "Запись будет сохранена, как только будет введено имя.";
    return needs.size() == 1 ? "Запись будет сохранена, как только будет заполнена клетка " + listed(needs) + "."
                             : "Запись будет сохранена, как только будут заполнены клетки " + listed(needs) + ".";
}

}  // namespace

DatabaseEditor::DatabaseEditor(std::unique_ptr<SqliteDb> db, bool read_only, QWidget* parent)
    : QWidget(parent, Qt::Window), db_(std::move(db)), read_only_(read_only) {
    // Closed with the main window, never keeping the program running on its own.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(900, 600);

    bool people = false;
    try {
        people = is_people_database(*db_);
    } catch (const std::exception& e) {
        failure_log::write("Не удалось прочитать базу данных.", e.what());
    }

    add_ = new QPushButton(people ? QStringLiteral("Добавить человека") : QStringLiteral("Добавить"), this);
    delete_ = new QPushButton(QStringLiteral("Удалить"), this);
    status_ = new QLabel(this);
    auto* table_view = new EditorTableView(this);
    view_ = table_view;
    if (people) {
        people_ = new PeopleTableModel(*db_, read_only_, this);
        model_ = people_;
    } else {
        table_model_ = new SqliteTableModel(*db_, read_only_, this);
        table_model_->set_city_database(true);
        model_ = table_model_;
    }
    view_->setModel(model_);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    view_->horizontalHeader()->setStretchLastSection(true);
    // Esc in a cell of an added row with nothing typed into it cancels the add.
    table_view->edit_cancelled = [this](int row) {
        if (row >= 0 && row == model_->unsaved_row() && !model_->unsaved_row_typed()) drop_unsaved_row();
    };

    auto* top = new QHBoxLayout;
    QLabel* hint = nullptr;
    if (people) {
        setWindowTitle(QStringLiteral("Люди"));
        top->addWidget(new QLabel(QStringLiteral("Чтобы исправить данные, дважды щелкните по клетке. Новая запись "
                                                 "сохраняется, когда введено имя."),
                                  this),
                       1);
    } else {
        setWindowTitle(QStringLiteral("База городов"));
        tables_ = new QComboBox(this);
        top->addWidget(new QLabel(QStringLiteral("Таблица:"), this));
        top->addWidget(tables_, 1);
        hint = new QLabel(QStringLiteral("Чтобы исправить данные, дважды щелкните по клетке."), this);
    }
    top->addWidget(add_);
    top->addWidget(delete_);
    // A long line wraps rather than widen the window past the room beside the main window.
    for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) label->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    if (hint) layout->addWidget(hint);
    layout->addWidget(view_, 1);
    layout->addWidget(status_);

    add_->setEnabled(!read_only_);
    delete_->setEnabled(!read_only_);
    show_status();

    connect(model_, &EditableRows::failed, this, [this, table_view](const QString& m) {
        show_error(QStringLiteral("Изменение не сохранено.\n") + m);
        table_view->change_refused();
    });
    connect(model_, &EditableRows::unsaved_row_changed, this, &DatabaseEditor::show_status);
    connect(add_, &QPushButton::clicked, this, [this] { add_row(); });
    connect(delete_, &QPushButton::clicked, this, [this] { delete_selected(true); });
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        if (keys == QKeySequence(Qt::Key_Escape))
            connect(shortcut, &QShortcut::activated, this, &DatabaseEditor::escape);
        else
            connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }

    if (people_) {
        if (!people_->load()) show_error(q(people_->error()));
        fit_columns();
        return;
    }
    connect(tables_, &QComboBox::currentIndexChanged, this, [this](int index) {
        commit_open_edit();
        if (index == shown_table_) return;
        // The user keeps the added row: the table it waits in stays.
        if (!may_drop_unsaved_row()) {
            const QSignalBlocker quiet(tables_);
            tables_->setCurrentIndex(shown_table_);
            return;
        }
        shown_table_ = index;
        if (index < 0) return;
        if (!table_model_->load(tables_->itemData(index).toString().toStdString()))
            show_error(q(table_model_->error()));
        fit_columns();
    });
    try {
        for (const auto& name : table_names(*db_)) tables_->addItem(table_title(name), q(name));
    } catch (const std::exception& e) {
        const std::string what = "Не удалось прочитать список таблиц базы данных.";
        failure_log::write(what, e.what());
        show_error(q(what));
    }
    // The cities come first.
    int preferred = tables_->findData(QStringLiteral("goroda"));
    if (preferred >= 0) tables_->setCurrentIndex(preferred);
}

DatabaseEditor::~DatabaseEditor() = default;

bool DatabaseEditor::select_table(const std::string& table) {
    if (!tables_) return false;
    int i = tables_->findData(q(table));
    if (i < 0) return false;
    tables_->setCurrentIndex(i);
    return table_model_->table() == table;
}

void DatabaseEditor::add_row() {
    commit_open_edit();
    int row = model_->add_row();
    if (row < 0) return;
    const std::vector<int> missing = model_->unsaved_row_missing();
    QModelIndex first = model_->index(row, missing.empty() ? 0 : missing.front());
    view_->scrollTo(first);
    static_cast<EditorTableView*>(view_)->choose_and_edit(first);
}

void DatabaseEditor::delete_selected(bool confirm) {
    commit_open_edit();
    std::vector<int> rows;
    for (const QModelIndex& i : view_->selectionModel()->selectedRows()) rows.push_back(i.row());
    if (rows.empty() && view_->currentIndex().isValid()) rows.push_back(view_->currentIndex().row());
    if (rows.empty()) return;
    if (confirm && QMessageBox::question(this, windowTitle(), deletion_question(people_ != nullptr, rows.size())) !=
                       QMessageBox::Yes)
        return;
    model_->delete_rows(rows);
}

void DatabaseEditor::fit_columns() {
    // The widths of the headings and of the first rows (the view measures a
    // sample of a long table).
    view_->resizeColumnsToContents();
    if (!people_) return;
    const QFontMetrics metrics = view_->fontMetrics();
    // The room a cell leaves around its text, and a letter to spare.
    const int margin = 2 * (view_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view_) + 1) +
                       metrics.averageCharWidth();
    for (int c = 0; c < people_view::kColumns; ++c) {
        const int wide = metrics.horizontalAdvance(q(people_view::widest_usual(c))) + margin;
        if (view_->columnWidth(c) < wide) view_->setColumnWidth(c, wide);
    }
}

void DatabaseEditor::commit_open_edit() { static_cast<EditorTableView*>(view_)->commit_open_edit(); }

void DatabaseEditor::drop_unsaved_row() {
    model_->drop_unsaved_row();
    view_->selectionModel()->clearSelection();
    view_->selectionModel()->clearCurrentIndex();
}

void DatabaseEditor::escape() {
    if (static_cast<EditorTableView*>(view_)->cancel_open_edit()) return;
    if (model_->unsaved_row() >= 0) {
        drop_unsaved_row();
        return;
    }
    close();
}

bool DatabaseEditor::may_drop_unsaved_row() {
    if (!model_->unsaved_row_typed()) return true;
    const std::string question =
        waiting_for(people_ != nullptr, model_->unsaved_row_needs()) + " Отменить добавление?";
    // «Нет» by default: Enter pressed by habit keeps what was typed.
    return QMessageBox::question(this, windowTitle(), q(question), QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

void DatabaseEditor::show_status() {
    if (read_only_) {
        status_->setText(QStringLiteral("Файл открыт только для чтения: изменять его нельзя."));
    } else if (model_->unsaved_row() >= 0) {
        status_->setText(q(waiting_for(people_ != nullptr, model_->unsaved_row_needs()) +
                           " Esc отменяет добавление."));
    } else {
        status_->setText(QStringLiteral("Изменения сохраняются сразу. Esc закрывает окно."));
    }
}

void DatabaseEditor::closeEvent(QCloseEvent* event) {
    commit_open_edit();
    if (!may_drop_unsaved_row()) {
        event->ignore();
        return;
    }
    event->accept();
}

void DatabaseEditor::show_error(const QString& message) { QMessageBox::warning(this, windowTitle(), message); }
