#include "desktop/window_keys.h"

#include <QKeySequence>
#include <QObject>
#include <QShortcut>
#include <QWidget>

#include <vector>

#include "desktop/letter_keys.h"

void close_with_keys(QWidget* w, bool ctrl_w) {
    std::vector<QKeySequence> keys{QKeySequence(Qt::Key_Escape)};
    if (ctrl_w) keys.emplace_back(Qt::CTRL | Qt::Key_W);
    for (const QKeySequence& k : keys)
        QObject::connect(window_shortcut(w, {k}), &QShortcut::activated, w, &QWidget::close);
}
