/*
 * Decides when an edit in the table may start and what follows when its value is refused.
 * choosing_ is raised around moves of the current cell made for the user; currentChanged() turns
 * it into chosen_, which edit() tests when a key asks for an edit. A store runs through
 * commitData() first and closeEditor() second: the first notes a refusal told through
 * change_refused(), the second takes that note and queues edit_again().
 */
#include "ui/database_table_view.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <utility>
#include <vector>

#include "ui/editable_rows.h"

// Counts only while commitData() runs; a refusal told at another time, such as a failed deletion,
// must not mark the cell being edited.
void DatabaseTableView::change_refused() {
    if (committing_) refused_ = true;
}

bool DatabaseTableView::cancel_open_edit() {
    QWidget* editor = open_editor();
    if (!editor) return false;
    closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    return true;
}

void DatabaseTableView::commit_open_edit() {
    QWidget* editor = open_editor();
    if (!editor) return;
    // Keeps commitData() from noting the refused cell, so closeEditor() queues no new edit behind
    // the command that goes on.
    const QScopedValueRollback for_a_command(for_a_command_, true);
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void DatabaseTableView::choose_and_edit(const QModelIndex& index) {
    {
        const QScopedValueRollback choosing(choosing_, true);
        setCurrentIndex(index);
    }
    edit(index);
}

void DatabaseTableView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    const auto* rows = dynamic_cast<const EditableRows*>(model());
    // The test for >= 0 matters: with no added row and no current cell both numbers are -1 and
    // would match.
    if (rows && rows->unsaved_row() >= 0 && currentIndex().row() == rows->unsaved_row()) scrollTo(currentIndex());
}

void DatabaseTableView::commitData(QWidget* editor) {
    // The view stores one edit at a time; a second call while the first
    // one's refusal is shown stores nothing.
    if (committing_) return QTableView::commitData(editor);
    refused_cell_ = QPersistentModelIndex();
    {
        const QScopedValueRollback committing(committing_, true);
        refused_ = false;
        // A refusal arrives as a nested call of change_refused() during this call, so refused_ is
        // cleared before it and read after it.
        QTableView::commitData(editor);
    }
    // An edit is opened on the current cell.
    if (refused_ && !for_a_command_) refused_cell_ = currentIndex();
}

void DatabaseTableView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // An edit is opened on the current cell.
    const int row = currentIndex().row();
    // A refused cell keeps the keyboard: Tab does not move on from it.
    const QPersistentModelIndex refused = std::exchange(refused_cell_, QPersistentModelIndex());
    const bool moves_on =
        hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
    // After a refusal Tab arrives as EditNextItem and becomes NoHint here, so the current cell
    // stays put for the edit queued below.
    if (moves_on && (refused.isValid() || leaves_the_row(hint))) hint = QAbstractItemDelegate::NoHint;
    {
        // Tab in an open edit moves on to the next cell, which the user chose so.
        const QScopedValueRollback choosing(choosing_, hint == QAbstractItemDelegate::EditNextItem ||
                                                           hint == QAbstractItemDelegate::EditPreviousItem);
        QTableView::closeEditor(editor, hint);
    }
    if (hint == QAbstractItemDelegate::RevertModelCache && edit_cancelled) edit_cancelled(row);
    if (edit_closed) edit_closed();
    // Edited again once what ended this edit (a key, a click elsewhere) is
    // done with.
    if (refused.isValid())
        QMetaObject::invokeMethod(
            this, [this, refused] { edit_again(refused); }, Qt::QueuedConnection);
}

void DatabaseTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // Worked out anew at each change of the current cell, so a move made without choosing_, as in
    // keyboardSearch(), takes the choice away.
    chosen_ = choosing_ && current.isValid();
    QTableView::currentChanged(current, previous);
}

void DatabaseTableView::mousePressEvent(QMouseEvent* event) {
    {
        const QScopedValueRollback choosing(choosing_, true);
        QTableView::mousePressEvent(event);
    }
    // A click on the cell that is current already chooses it too.
    const QModelIndex at = indexAt(event->position().toPoint());
    // Pressing the current cell again changes no current index, so currentChanged() is not called
    // and cannot set this.
    if (at.isValid() && at == currentIndex()) chosen_ = true;
}

void DatabaseTableView::keyPressEvent(QKeyEvent* event) {
    name_.key_pressed(event->timestamp());
    // The destructor passes 0 on each way out, early returns included, so the key's time holds
    // only while the key is handled; the base handler may call keyboardSearch() in that span.
    struct Handled {
        TypedName& name;
        ~Handled() { name.key_pressed(0); }
    } handled{name_};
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

void DatabaseTableView::keyboardSearch(const QString& typed) {
    const auto* rows = dynamic_cast<const EditableRows*>(model());
    if (!rows || rows->rowCount() == 0) {
        name_.forget();
        return;
    }
    const int column = rows->name_column();
    name_.type(typed, [this, rows, column](const QString& name, bool first_letter) {
        const int row = quick_search_row(currentIndex().row(), rows->rowCount(), first_letter, [&](int r) {
            return search_folded(rows->index(r, column).data().toString()).startsWith(name);
        });
        // Where no row has such a name, the user stays where they were.
        if (row < 0) return;
        const QModelIndex found = rows->index(row, column);
        // choosing_ is not raised here, so a move to another cell leaves it unchosen, and F2 or
        // Enter opens no edit on it.
        setCurrentIndex(found);
        scrollTo(found);
    });
}

bool DatabaseTableView::read_rows_again() {
    auto* rows = dynamic_cast<EditableRows*>(model());
    if (!rows) return false;
    const QModelIndex current = currentIndex();
    const bool chosen = chosen_;
    // The current row goes first, -1 when there is none, then the selected ones; read_again()
    // rewrites the numbers in place. With row 4 current and rows 2 and 4 selected this can be {4,
    // 2, 4}; if only the record of row 2 is gone, it comes back as {3, -1, 3}.
    std::vector<int> where{current.row()};
    for (const QModelIndex& i : selectionModel()->selectedRows()) where.push_back(i.row());
    std::vector<int> widths;
    for (int c = 0; c < rows->columnCount(); ++c) widths.push_back(columnWidth(c));
    const int down = verticalScrollBar()->value(), across = horizontalScrollBar()->value();

    const bool ok = rows->read_again(where);

    if (rows->columnCount() == static_cast<int>(widths.size()))
        for (int c = 0; c < rows->columnCount(); ++c) setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
    QItemSelection selected;
    for (std::size_t i = 1; i < where.size(); ++i)
        if (where[i] >= 0) selected.select(rows->index(where[i], 0), rows->index(where[i], rows->columnCount() - 1));
    if (where.front() >= 0) {
        // Hands the earlier choice to currentChanged(), which sets chosen_ from it; NoUpdate
        // leaves the selection to the select() call below.
        const QScopedValueRollback choosing(choosing_, chosen);
        selectionModel()->setCurrentIndex(rows->index(where.front(), current.column()), QItemSelectionModel::NoUpdate);
    }
    selectionModel()->select(selected, QItemSelectionModel::ClearAndSelect);
    // The scrolling is put back last, because making a cell current can scroll the table.
    verticalScrollBar()->setValue(down);
    horizontalScrollBar()->setValue(across);
    return ok;
}

// A plain edit(index) comes here with AllEditTriggers, not EditKeyPressed, so choose_and_edit()
// passes the test whatever chosen_ holds.
bool DatabaseTableView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // F2 edits only a cell the user chose (Enter is told above).
    if (trigger == EditKeyPressed && !chosen_) return false;
    return QTableView::edit(index, trigger, event);
}

// moveCursor() only works out the cell Tab would reach. From the last of three columns in row 2,
// with a row 3 below, it gives column 0 of row 3; 3 differs from 2, so the answer is true.
bool DatabaseTableView::leaves_the_row(QAbstractItemDelegate::EndEditHint hint) {
    const QModelIndex from = currentIndex();
    const QModelIndex to =
        moveCursor(hint == QAbstractItemDelegate::EditNextItem ? MoveNext : MovePrevious, Qt::NoModifier);
    return !to.isValid() || to.row() != from.row();
}

QWidget* DatabaseTableView::open_editor() const {
    if (state() != EditingState) return nullptr;
    QWidget* editor = nullptr;
    QWidget* focus = QApplication::focusWidget();
    // The focused widget comes first; the search below serves when the focus is outside the
    // viewport.
    if (focus && viewport()->isAncestorOf(focus)) editor = focus;
    if (!editor) {
        // The open editor is a visible child of the viewport.
        for (QWidget* w : viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w->isVisible()) editor = w;
    }
    return editor;
}

void DatabaseTableView::edit_again(const QPersistentModelIndex& cell) {
    // This runs later from the event loop, and a row removed or a model reset in between makes the
    // persistent index invalid.
    if (!cell.isValid() || !isVisible() || state() == EditingState) return;
    choose_and_edit(cell);
}
