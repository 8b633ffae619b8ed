// The search fold of common/text.h for texts the windows show: the report
// window's "Найти" and the quick search of the city list and of the database
// tables find what a reader means whatever look-alike letters, "ё" or
// capitals the text holds.
#pragma once

#include <QElapsedTimer>
#include <QListWidget>
#include <QString>

#include <functional>

class QKeyEvent;

// The text folded one UTF-16 unit to one (text::search_fold), so that an index
// in the folded text is the same place in the text.
QString search_folded(const QString& shown);

// A name typed key after key for a quick search (a list's, a table's):
// letters typed in quick succession make one name. The pause that starts a
// new one is the user's: between the times the keys were pressed, as their
// events carry them, so that a key the program handles slowly does not split
// a name. Text that comes with no such time (from an input method) counts its
// pause from the end of handling the text before. A control character typed
// is left out, as a box leaves it out (box_text).
class TypedName {
public:
    // The time stamp of the key event the widget is handling (0 once done).
    void key_pressed(quint64 time) { key_time_ = time; }
    // What the widget's quick search was given (keyboardSearch): `find` runs
    // with the name typed so far, folded (search_folded), and whether this
    // text begins it. An empty text forgets the name; a control character
    // alone is no part of it, and nothing is looked for.
    void type(const QString& typed, const std::function<void(const QString& name, bool first_letter)>& find);
    void forget() { typed_.clear(); }

private:
    QString typed_;
    // The time stamp of the key being handled (0 while none is).
    quint64 key_time_ = 0;
    // That of the last key typed; and since when its handling has ended.
    quint64 typed_time_ = 0;
    QElapsedTimer typed_handled_;
};

// Where a quick search stops among `count` rows: the first from the current
// row on (-1: none current), past the last round to the first, that
// `starts` with the name. A first letter moves on from the current row; a
// longer name may stay on it. -1 where no row does.
int quick_search_row(int current, int count, bool first_letter, const std::function<bool(int row)>& starts);

// A list whose quick search (typing while the list has the focus) takes "е" for
// "ё" ("Кельн" finds "Кёльн"), look-alike letters for their twins and small
// letters for capitals: the first item from the current one on whose text starts
// with what was typed becomes current; where none does, no item is current.
// The name is typed as TypedName takes it.
class QuickSearchList : public QListWidget {
public:
    explicit QuickSearchList(QWidget* parent = nullptr);
    void keyboardSearch(const QString& typed) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Each item's text folded once, as it is put in the list or changed.
    void fold_rows(int first, int last);

    TypedName name_;
};
