#include "ui/database_editor.h"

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
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

#include "common/failure_log.h"
#include "desktop/keyboard_order.h"
#include "desktop/message_box.h"
#include "desktop/window_keys.h"
#include "store/sqlite_db.h"
#include "ui/people_table_model.h"
#include "ui/sqlite_table_model.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// How many rows the window shows when it opens: a page to read and choose from.
constexpr int kPageRows = 12;

// A database file by its real path (links resolved), so that two names of one
// file are one file.
QString real_path(const QString& file) {
    const QFileInfo info(file);
    const QString real = info.canonicalFilePath();
    return real.isEmpty() ? info.absoluteFilePath() : real;
}

// The window open on the database file, or nullptr.
DatabaseEditor* window_on(const QString& file) {
    const QString wanted = real_path(file);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* editor = qobject_cast<DatabaseEditor*>(w);
        if (editor && editor->isVisible() && real_path(q(editor->path())) == wanted) return editor;
    }
    return nullptr;
}

std::vector<std::string> table_names(SqliteDb& db) {
    std::vector<std::string> names;
    auto st = db.prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name");
    while (st->step()) names.push_back(st->text(0));
    return names;
}

}  // namespace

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

DatabaseEditor* DatabaseEditor::open(const std::string& path, KeyboardOrder& keyboard, const MainWindowPlace& place,
                                     std::function<void()> stored) {
    // One window for a file: two would show one another's changes only once
    // read again, and let one write over what the other showed.
    if (DatabaseEditor* shown = window_on(q(path))) {
        shown->setWindowState(shown->windowState() & ~Qt::WindowMinimized);
        keyboard.show_in_front(shown);
        return shown;
    }
    const QFileInfo info(q(path));
    const QString title = QStringLiteral("База данных");
    if (!info.exists()) {
        show_message(nullptr, QMessageBox::Warning, title,
                     QStringLiteral("Не найден файл базы данных «") + q(path) + QStringLiteral("»."));
        return nullptr;
    }
    // A database the user may not write (an installed copy) opens for reading.
    const bool read_only = !info.isWritable() || !QFileInfo(info.absolutePath()).isWritable();
    std::unique_ptr<SqliteDb> db;
    try {
        db = std::make_unique<SqliteDb>(path, read_only ? SqliteDb::Mode::ReadOnly : SqliteDb::Mode::ReadWrite);
    } catch (const std::exception& e) {
        show_message(nullptr, QMessageBox::Warning, title,
                     q(database_failure_message("Не удалось открыть базу данных " + quoted_database(path), e,
                                                !read_only)));
        return nullptr;
    }
    auto* editor = new DatabaseEditor(std::move(db), read_only);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    if (stored) connect(editor->model(), &EditableRows::stored, editor, std::move(stored));
    place_where_last_closed(editor, info.absoluteFilePath(), place);
    keyboard.show_in_front(editor);
    editor->view()->setFocus();
    return editor;
}

void DatabaseEditor::database_changed(const std::string& path) {
    if (DatabaseEditor* shown = window_on(q(path))) shown->read_again();
}

std::string DatabaseEditor::path() const { return db_->path().string(); }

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
    view_ = new DatabaseTableView(this);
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
    view_->edit_cancelled = [this](int row) {
        if (row >= 0 && row == model_->unsaved_row() && !model_->unsaved_row_typed()) drop_unsaved_row();
    };
    // Once what ended the edit is done with (a refused cell is edited again
    // first), the rows the file changed meanwhile are read.
    view_->edit_closed = [this] {
        if (read_again_waits_) QMetaObject::invokeMethod(this, &DatabaseEditor::read_again, Qt::QueuedConnection);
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

    connect(model_, &EditableRows::failed, this, [this](const QString& m) {
        show_error(QStringLiteral("Изменение не сохранено.\n") + m);
        view_->change_refused();
    });
    connect(model_, &EditableRows::unsaved_row_changed, this, &DatabaseEditor::show_status);
    connect(add_, &QPushButton::clicked, this, [this] { add_row(); });
    connect(delete_, &QPushButton::clicked, this, [this] { delete_selected(true); });
    close_with_keys(this, [this] { escape(); });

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
        show_error(q(database_failure_message(
            "Не удалось прочитать список таблиц базы данных " + quoted_database(db_->path()), e, false)));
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
    view_->choose_and_edit(first);
}

void DatabaseEditor::delete_selected(bool confirm) {
    commit_open_edit();
    std::vector<int> rows;
    for (const QModelIndex& i : view_->selectionModel()->selectedRows()) rows.push_back(i.row());
    if (rows.empty() && view_->currentIndex().isValid()) rows.push_back(view_->currentIndex().row());
    if (rows.empty()) return;
    if (confirm && show_message(this, QMessageBox::Question, windowTitle(), deletion_question(people_ != nullptr, rows.size()),
                                QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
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

void DatabaseEditor::commit_open_edit() { view_->commit_open_edit(); }

void DatabaseEditor::read_again() {
    // What is being typed into a cell stays there, neither written nor lost.
    if (view_->editing()) {
        read_again_waits_ = true;
        return;
    }
    read_again_waits_ = false;
    if (!view_->read_rows_again()) show_error(q(model_->error()));
    show_status();
}

QSize DatabaseEditor::minimumSizeHint() const {
    const QSize layout = QWidget::minimumSizeHint();
    const int page = view_->horizontalHeader()->sizeHint().height() +
                     kPageRows * view_->verticalHeader()->defaultSectionSize() +
                     view_->horizontalScrollBar()->sizeHint().height() + 2 * view_->frameWidth();
    return QSize(layout.width(), layout.height() + std::max(0, page - view_->minimumSizeHint().height()));
}

void DatabaseEditor::drop_unsaved_row() {
    model_->drop_unsaved_row();
    view_->selectionModel()->clearSelection();
    view_->selectionModel()->clearCurrentIndex();
}

void DatabaseEditor::escape() {
    if (view_->cancel_open_edit()) return;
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
    return show_message(this, QMessageBox::Question, windowTitle(), q(question), QMessageBox::Yes | QMessageBox::No,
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

void DatabaseEditor::show_error(const QString& message) {
    show_message(this, QMessageBox::Warning, windowTitle(), message);
}
