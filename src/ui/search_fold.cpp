#include "ui/search_fold.h"

#include <QApplication>
#include <QKeyEvent>

#include "common/text.h"
#include "desktop/box_text.h"

namespace {
// Where an item keeps its text folded.
constexpr int kFoldedRole = Qt::UserRole + 0x5F0;
}  // namespace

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

QuickSearchList::QuickSearchList(QWidget* parent) : QListWidget(parent) {
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { fold_rows(first, last); });
    connect(model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                if (roles.isEmpty() || roles.contains(Qt::DisplayRole)) fold_rows(from.row(), to.row());
            });
}

void QuickSearchList::fold_rows(int first, int last) {
    for (int row = first; row <= last; ++row)
        if (QListWidgetItem* it = item(row)) it->setData(kFoldedRole, search_folded(it->text()));
}

void QuickSearchList::keyPressEvent(QKeyEvent* event) {
    name_.key_pressed(event->timestamp());
    QListWidget::keyPressEvent(event);
    name_.key_pressed(0);
}

void TypedName::type(const QString& typed, const std::function<void(const QString& name, bool first_letter)>& find) {
    // A control character typed is no part of a name, as in a box: the name
    // goes on without it.
    const QString search = box_text(typed);
    if (search.isEmpty() && !typed.isEmpty()) return;
    if (search.isEmpty()) {
        typed_.clear();
        return;
    }
    const qint64 interval = QApplication::keyboardInputInterval();
    const bool paused = key_time_ != 0 && typed_time_ != 0
                            ? key_time_ < typed_time_ || key_time_ - typed_time_ > quint64(interval)
                            : !typed_handled_.isValid() || typed_handled_.elapsed() > interval;
    if (paused) typed_.clear();
    typed_ += search;
    find(search_folded(typed_), typed_.size() == search.size());
    typed_time_ = key_time_;
    typed_handled_.start();
}

int quick_search_row(int current, int count, bool first_letter, const std::function<bool(int row)>& starts) {
    // A first letter moves on from the current row; a longer name may stay on it.
    int first = 0;
    if (current >= 0) first = first_letter ? current + 1 : current;
    for (int step = 0; step < count; ++step) {
        const int row = (first + step) % count;
        if (starts(row)) return row;
    }
    return -1;
}

void QuickSearchList::keyboardSearch(const QString& typed) {
    if (count() == 0) {
        name_.forget();
        return;
    }
    name_.type(typed, [this](const QString& name, bool first_letter) {
        const int row = quick_search_row(currentRow(), count(), first_letter, [this, &name](int r) {
            return item(r)->data(kFoldedRole).toString().startsWith(name);
        });
        if (row >= 0) {
            setCurrentRow(row);
            scrollToItem(item(row));
        } else {
            // A name no item starts with leaves no item current, so that Enter
            // picks nothing rather than the item an earlier letter found.
            clearSelection();
            setCurrentIndex(QModelIndex());
        }
    });
}
