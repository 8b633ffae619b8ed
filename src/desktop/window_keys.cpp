#include "desktop/window_keys.h"

#include <QKeySequence>
#include <QObject>
#include <QShortcut>
#include <QWidget>

#include <vector>

void close_with_keys(QWidget* w, bool ctrl_w) {
    std::vector<QKeySequence> keys{QKeySequence(Qt::Key_Escape)};
    if (ctrl_w) keys.emplace_back(Qt::CTRL | Qt::Key_W);
    for (const QKeySequence& k : keys) {
        auto* shortcut = new QShortcut(k, w);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, w, &QWidget::close);
    }
}
