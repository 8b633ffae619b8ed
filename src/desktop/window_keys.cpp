/*
 * Walks one table of key combinations and gives the window a shortcut for each, wired to the
 * caller's `escape` or to the window's close().
 */
#include "desktop/window_keys.h"

#include <QKeySequence>
#include <QObject>
#include <QShortcut>
#include <QWidget>

#include "desktop/letter_keys.h"

namespace {

// What a key does to the window it is pressed in.
enum class Leaves { Escape,
                    Close };

struct WindowKey {
    QKeyCombination keys;
    Leaves leaves;
};

constexpr WindowKey kWindowKeys[] = {
    {QKeyCombination(Qt::Key_Escape), Leaves::Escape},
    {QKeyCombination(Qt::CTRL | Qt::Key_W), Leaves::Close},
};

}  // namespace

void close_with_keys(QWidget* w, std::function<void()> escape) {
    for (const WindowKey& key : kWindowKeys) {
        QShortcut* shortcut = window_shortcut(w, {QKeySequence(key.keys)});
        // An empty `escape` is never connected, since calling an empty std::function throws; Esc
        // then takes the else branch and closes, as Ctrl+W does.
        if (key.leaves == Leaves::Escape && escape)
            QObject::connect(shortcut, &QShortcut::activated, w, escape);
        else
            QObject::connect(shortcut, &QShortcut::activated, w, &QWidget::close);
    }
}
