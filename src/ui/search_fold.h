// The search fold of common/text.h for texts the windows show: the report
// window's "Найти" and the city list's quick search find what a reader means
// whatever look-alike letters, "ё" or capitals the text holds.
#pragma once

#include <QElapsedTimer>
#include <QListWidget>
#include <QString>

class QKeyEvent;

// The text folded one UTF-16 unit to one (text::search_fold), so that an index
// in the folded text is the same place in the text.
QString search_folded(const QString& shown);

// A list whose quick search (typing while the list has the focus) takes "е" for
// "ё" ("Кельн" finds "Кёльн"), look-alike letters for their twins and small
// letters for capitals: the first item from the current one on whose text starts
// with what was typed becomes current; where none does, no item is current.
//
// Letters typed in quick succession make one name. The pause that starts a new
// one is the user's: between the times the keys were pressed, as their events
// carry them, so that a key the program handles slowly does not split a name.
// Text that comes with no such time (from an input method) counts its pause
// from the end of handling the text before. A control character typed is left
// out, as a box leaves it out (box_text).
class QuickSearchList : public QListWidget {
public:
    explicit QuickSearchList(QWidget* parent = nullptr);
    void keyboardSearch(const QString& typed) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Each item's text folded once, as it is put in the list or changed.
    void fold_rows(int first, int last);
    int row_starting_with(const QString& folded, bool first_letter) const;

    QString typed_;
    // The time stamp of the key being handled (0 while none is).
    quint64 key_time_ = 0;
    // That of the last key typed; and since when its handling has ended.
    quint64 typed_time_ = 0;
    QElapsedTimer typed_handled_;
};
