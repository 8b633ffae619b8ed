#include "ui/database_editor.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "common/failure_log.h"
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

std::vector<std::string> table_names(SqliteDb& db) {
    std::vector<std::string> names;
    auto st = db.prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name");
    while (st->step()) names.push_back(st->text(0));
    return names;
}

// The table view, with a way to write the edit that is open in a cell.
class EditorTableView : public QTableView {
public:
    using QTableView::QTableView;

    void commit_open_edit() {
        if (state() != EditingState) return;
        QWidget* editor = nullptr;
        QWidget* focus = QApplication::focusWidget();
        if (focus && viewport()->isAncestorOf(focus)) editor = focus;
        if (!editor) {
            // The open editor is a visible child of the viewport.
            for (QWidget* w : viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (w->isVisible()) editor = w;
        }
        if (!editor) return;
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
};

}  // namespace

SqliteTableModel::SqliteTableModel(SqliteDb& db, bool read_only, QObject* parent)
    : QAbstractTableModel(parent), db_(db), read_only_(read_only) {}

void SqliteTableModel::failure(const std::string& what, const std::exception& e) {
    error_ = what;
    failure_log::write(what, e.what());
}

bool SqliteTableModel::load(const std::string& table) {
    beginResetModel();
    table_ = table;
    columns_.clear();
    rows_.clear();
    error_.clear();
    bool ok = true;
    try {
        auto st = db_.prepare("SELECT rowid, * FROM " + sql_name(table) + " ORDER BY rowid");
        for (int c = 1; c < st->column_count(); ++c) columns_.push_back(st->column_name(c));
        while (st->step()) {
            Row r;
            r.rowid = st->integer(0);
            for (int c = 1; c < st->column_count(); ++c) r.values.push_back(column_value(*st, c));
            rows_.push_back(std::move(r));
        }
    } catch (const std::exception& e) {
        failure("Не удалось прочитать таблицу «" + table + "».", e);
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

int SqliteTableModel::add_row() {
    if (read_only_) return -1;
    try {
        db_.prepare("INSERT INTO " + sql_name(table_) + " DEFAULT VALUES")->execute();
        Row r;
        r.rowid = db_.last_insert_rowid();
        r.values.resize(columns_.size());
        const int at = static_cast<int>(rows_.size());
        beginInsertRows(QModelIndex(), at, at);
        rows_.push_back(std::move(r));
        reload_row(at);
        endInsertRows();
        return at;
    } catch (const std::exception& e) {
        failure("Не удалось добавить строку в таблицу «" + table_ + "».", e);
        emit failed(q(error_));
        return -1;
    }
}

bool SqliteTableModel::delete_rows(std::vector<int> rows) {
    if (read_only_) return false;
    std::sort(rows.rbegin(), rows.rend());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    bool ok = true;
    for (int row : rows) {
        if (row < 0 || row >= rowCount()) continue;
        try {
            auto& st = db_.prepare_cached("DELETE FROM " + sql_name(table_) + " WHERE rowid = ?1");
            st.bind(1, rows_[static_cast<std::size_t>(row)].rowid);
            st.execute();
            beginRemoveRows(QModelIndex(), row, row);
            rows_.erase(rows_.begin() + row);
            endRemoveRows();
        } catch (const std::exception& e) {
            failure("Не удалось удалить строку из таблицы «" + table_ + "».", e);
            emit failed(q(error_));
            ok = false;
        }
    }
    return ok;
}

int SqliteTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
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
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < columnCount() ? q(columns_[static_cast<std::size_t>(section)]) : QVariant();
    return section + 1;
}

Qt::ItemFlags SqliteTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (!read_only_ && index.isValid()) f |= Qt::ItemIsEditable;
    return f;
}

bool SqliteTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (read_only_ || role != Qt::EditRole || !index.isValid() || index.row() >= rowCount()) return false;
    auto& r = rows_[static_cast<std::size_t>(index.row())];
    const QString typed = value.toString();
    const QVariant& old = r.values[static_cast<std::size_t>(index.column())];
    if (!old.isNull() && old.toString() == typed) return true;
    try {
        auto& st = db_.prepare_cached("UPDATE " + sql_name(table_) + " SET " +
                                      sql_name(columns_[static_cast<std::size_t>(index.column())]) +
                                      " = ?1 WHERE rowid = ?2");
        // Bound as text: a numeric column's affinity stores a number typed as one.
        st.bind(1, typed.toStdString());
        st.bind(2, r.rowid);
        st.execute();
        // Editing the column that is the rowid moves the row to a new rowid.
        if (!reload_row(index.row())) {
            auto find = db_.prepare("SELECT rowid FROM " + sql_name(table_) + " WHERE " +
                                    sql_name(columns_[static_cast<std::size_t>(index.column())]) + " = ?1");
            find->bind(1, typed.toStdString());
            if (find->step()) r.rowid = find->integer(0);
            reload_row(index.row());
        }
    } catch (const std::exception& e) {
        failure("Не удалось сохранить значение столбца «" + columns_[static_cast<std::size_t>(index.column())] +
                    "» таблицы «" + table_ + "».",
                e);
        emit failed(q(error_));
        return false;
    }
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    return true;
}

DatabaseEditor* DatabaseEditor::open(const std::string& path) {
    const QFileInfo info(q(path));
    if (!info.exists()) {
        QMessageBox::warning(nullptr, QStringLiteral("База данных"),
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
        QMessageBox::warning(nullptr, QStringLiteral("База данных"), q(what));
        return nullptr;
    }
    auto* editor = new DatabaseEditor(std::move(db), read_only);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->show();
    return editor;
}

DatabaseEditor::DatabaseEditor(std::unique_ptr<SqliteDb> db, bool read_only, QWidget* parent)
    : QWidget(parent, Qt::Window), db_(std::move(db)), read_only_(read_only) {
    setWindowTitle(QStringLiteral("База данных: ") + QFileInfo(q(db_->path().string())).fileName());
    resize(900, 600);

    tables_ = new QComboBox(this);
    add_ = new QPushButton(QStringLiteral("Добавить"), this);
    delete_ = new QPushButton(QStringLiteral("Удалить"), this);
    status_ = new QLabel(this);
    view_ = new EditorTableView(this);
    model_ = new SqliteTableModel(*db_, read_only_, this);
    view_->setModel(model_);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    view_->horizontalHeader()->setStretchLastSection(true);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Таблица:"), this));
    top->addWidget(tables_, 1);
    top->addWidget(add_);
    top->addWidget(delete_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(view_, 1);
    layout->addWidget(status_);

    add_->setEnabled(!read_only_);
    delete_->setEnabled(!read_only_);
    status_->setText(read_only_ ? QStringLiteral("Файл открыт только для чтения: изменять его нельзя.")
                                : QStringLiteral("Изменения сохраняются сразу."));

    connect(model_, &SqliteTableModel::failed, this,
            [this](const QString& m) { show_error(QStringLiteral("Изменение не сохранено.\n") + m); });
    connect(add_, &QPushButton::clicked, this, [this] { add_row(); });
    connect(delete_, &QPushButton::clicked, this, [this] { delete_selected(true); });
    connect(tables_, &QComboBox::currentTextChanged, this, [this](const QString& name) {
        commit_open_edit();
        if (!model_->load(name.toStdString())) show_error(q(model_->error()));
    });

    try {
        for (const auto& name : table_names(*db_)) tables_->addItem(q(name));
    } catch (const std::exception& e) {
        const std::string what = "Не удалось прочитать список таблиц базы данных.";
        failure_log::write(what, e.what());
        show_error(q(what));
    }
    // The table both databases name `goroda` comes first.
    int preferred = tables_->findText(QStringLiteral("goroda"));
    if (preferred >= 0) tables_->setCurrentIndex(preferred);
}

DatabaseEditor::~DatabaseEditor() = default;

bool DatabaseEditor::select_table(const std::string& table) {
    int i = tables_->findText(q(table));
    if (i < 0) return false;
    tables_->setCurrentIndex(i);
    return model_->table() == table;
}

void DatabaseEditor::add_row() {
    commit_open_edit();
    int row = model_->add_row();
    if (row < 0) return;
    QModelIndex first = model_->index(row, 0);
    view_->scrollTo(first);
    view_->setCurrentIndex(first);
    view_->edit(first);
}

void DatabaseEditor::delete_selected(bool confirm) {
    commit_open_edit();
    std::vector<int> rows;
    for (const QModelIndex& i : view_->selectionModel()->selectedRows()) rows.push_back(i.row());
    if (rows.empty() && view_->currentIndex().isValid()) rows.push_back(view_->currentIndex().row());
    if (rows.empty()) return;
    if (confirm &&
        QMessageBox::question(this, windowTitle(),
                              QStringLiteral("Удалить выбранные строки (%1)?").arg(static_cast<int>(rows.size()))) !=
            QMessageBox::Yes)
        return;
    model_->delete_rows(rows);
}

void DatabaseEditor::commit_open_edit() { static_cast<EditorTableView*>(view_)->commit_open_edit(); }

void DatabaseEditor::closeEvent(QCloseEvent* event) {
    commit_open_edit();
    event->accept();
}

void DatabaseEditor::show_error(const QString& message) {
    QMessageBox::warning(this, windowTitle(), message);
}
