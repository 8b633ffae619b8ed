#include "ui/search_fold.h"

#include <QApplication>
#include <QDateTime>

#include "common/text.h"

QString search_folded(const QString& shown) {
    QString out = shown;
    for (QChar& c : out) {
        const char16_t unit = c.unicode();
        // Surrogate halves stay as they are; no look-alike lies outside the BMP.
        if (unit >= 0xD800 && unit <= 0xDFFF) continue;
        c = QChar(static_cast<char16_t>(text::search_fold(static_cast<char32_t>(unit))));
    }
    return out;
}

void QuickSearchList::keyboardSearch(const QString& search) {
    if (search.isEmpty() || count() == 0) {
        typed_.clear();
        return;
    }
    // Letters typed in quick succession make one name; a pause starts a new one.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - typed_at_ms_ > QApplication::keyboardInputInterval()) typed_.clear();
    typed_at_ms_ = now;
    typed_ += search;
    const QString wanted = search_folded(typed_);
    // A first letter moves on from the current item; a longer name may stay on it.
    const int current = currentRow() < 0 ? 0 : currentRow();
    const int first = typed_.size() == search.size() && currentRow() >= 0 ? current + 1 : current;
    for (int step = 0; step < count(); ++step) {
        const int row = (first + step) % count();
        if (search_folded(item(row)->text()).startsWith(wanted)) {
            setCurrentRow(row);
            scrollToItem(item(row));
            return;
        }
    }
    // A name no item starts with leaves no item current, so that Enter picks
    // nothing rather than the item an earlier letter found.
    clearSelection();
    setCurrentIndex(QModelIndex());
}
