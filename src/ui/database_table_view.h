// The table view of the database editor (ui/database_editor.h), with a way to
// write or drop the edit that is open in a cell.
#pragma once

#include <QPersistentModelIndex>
#include <QTableView>

#include <functional>

#include "ui/search_fold.h"

// An edit starts only as the window says: a double-click on a cell, or F2 or
// Enter on a cell the user chose (clicked, or reached with the keys that move
// between cells). A key typed on a cell starts none, so that keys meant for
// another window never rewrite a stored row: letters typed find a row by its
// name instead (a person's, a city's, a country's), the first from the current
// row on whose name starts with what was typed, as the city picker's list
// finds a city (ui/search_fold.h). The name found is current but not chosen;
// where no row has such a name, the current cell stays as it was. A change the model
// refuses leaves its cell being edited, what the cell holds selected, once the
// message about it is closed: the keys typed next go into the cell, not to
// whatever widget the window's focus fell on while the message was shown. Tab
// in the last cell of a row (Shift+Tab in the first) ends the edit there: the
// next cell lies in another row (the table wraps round to its first), and an
// edit opened on it would select what it holds for the next key to replace.
class DatabaseTableView : public QTableView {
public:
    using QTableView::QTableView;
    using QTableView::edit;

    // Told that the change being stored was not.
    void change_refused();
    // Whether an edit is open in a cell.
    bool editing() const { return state() == EditingState; }
    // Ends the open edit without keeping it; false when none is open.
    bool cancel_open_edit();
    // Writes the open edit for a command (a row added or deleted, another
    // table, the window closed), which goes on from there after a refusal.
    void commit_open_edit();
    // Makes a cell current as chosen for the user (the first cell of an added
    // row) and starts editing it.
    void choose_and_edit(const QModelIndex& index);
    // Reads the model's rows again (EditableRows::read_again) where the user
    // stands: the current cell, the rows selected and the scrolling stay on
    // the same records, the cell as chosen as it was (none current where its
    // record is gone), and the columns keep their widths. False when the rows
    // could not be read.
    bool read_rows_again();
    void keyboardSearch(const QString& typed) override;

    // Told of the row of an edit that ended without being kept (Esc in the cell).
    std::function<void(int row)> edit_cancelled;
    // Told when an edit has ended, kept or not.
    std::function<void()> edit_closed;

protected:
    // The added row stays in sight when the table grows shorter (the line
    // under it telling at length what the row waits for).
    void resizeEvent(QResizeEvent* event) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    QWidget* open_editor() const;
    // Whether Tab (EditNextItem) or Shift+Tab (EditPreviousItem) in the open
    // edit would move on to a cell of another row.
    bool leaves_the_row(QAbstractItemDelegate::EndEditHint hint);
    // The refused cell, edited again with what it holds, unless the window was
    // hidden or another edit opened meanwhile.
    void edit_again(const QPersistentModelIndex& cell);

    // The current cell is one the user chose, and a change of it now is one.
    bool chosen_ = false;
    bool choosing_ = false;
    // An edit is being stored (for a command); the model refused it; the cell
    // of the edit it refused, until the edit is closed.
    bool committing_ = false;
    bool for_a_command_ = false;
    bool refused_ = false;
    QPersistentModelIndex refused_cell_;
    TypedName name_;
};
