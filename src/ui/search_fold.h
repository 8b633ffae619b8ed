// The search fold of common/text.h for texts the windows show: the report
// window's "Найти" and the city list's quick search find what a reader means
// whatever look-alike letters, "ё" or capitals the text holds.
#pragma once

#include <QListWidget>
#include <QString>

// The text folded one UTF-16 unit to one (text::search_fold), so that an index
// in the folded text is the same place in the text.
QString search_folded(const QString& shown);

// A list whose quick search (typing while the list has the focus) takes "е" for
// "ё" ("Кельн" finds "Кёльн"), look-alike letters for their twins and small
// letters for capitals: the first item from the current one on whose text starts
// with what was typed becomes current; where none does, no item is current.
class QuickSearchList : public QListWidget {
public:
    using QListWidget::QListWidget;
    void keyboardSearch(const QString& search) override;

private:
    QString typed_;
    qint64 typed_at_ms_ = 0;
};
