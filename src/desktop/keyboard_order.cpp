#include "desktop/keyboard_order.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

KeyboardOrder::KeyboardOrder() { QCoreApplication::instance()->installEventFilter(this); }

KeyboardOrder::~KeyboardOrder() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void KeyboardOrder::track(QWidget* w) {
    if (std::find(windows_.begin(), windows_.end(), w) == windows_.end()) windows_.push_back(w);
    if (w->isActiveWindow()) keyboard_ = w;
}

void KeyboardOrder::show_in_front(QWidget* w) {
    track(w);
    w->show();
    w->raise();
    w->activateWindow();
    front_ = w;
    awaited_.clear();
    for (QWidget* t : QApplication::topLevelWidgets()) {
        QWindow* shown = t->windowHandle();
        if (t != w && t->isVisible() && !t->isMinimized() && shown && !shown->isExposed())
            awaited_.emplace_back(shown);
    }
}

void KeyboardOrder::when_no_window_takes_the_keyboard(std::function<void()> hand_back) {
    hand_back_ = std::move(hand_back);
}

bool KeyboardOrder::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress) {
        awaited_.clear();
        clicked_in(qobject_cast<QWidget*>(watched));
        return false;
    }
    if (type == QEvent::Expose && !awaited_.empty()) {
        const auto it = std::find(awaited_.begin(), awaited_.end(), watched);
        if (it != awaited_.end() && (*it)->isExposed()) {
            awaited_.erase(it);
            if (front_ && front_->isVisible()) {
                front_->raise();
                front_->activateWindow();
            }
        }
        return false;
    }
    if (type != QEvent::WindowActivate && type != QEvent::WindowDeactivate && type != QEvent::Hide) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || !w->isWindow()) return false;
    switch (type) {
        case QEvent::WindowActivate:
            if (!w->isVisible()) {
                // The keyboard was asked for by a window that hid before the
                // answer came (a button clicked in a window not yet active
                // that hides it): the system hands it to a window no longer
                // there, where no key is heard. The window of ours before it
                // takes it instead.
                hand_on(w);
                break;
            }
            to_end(w);
            keyboard_ = w;
            break;
        case QEvent::WindowDeactivate:
            // Another program took the keyboard, or another window of ours;
            // a window that loses it because it is being hidden hands it on
            // when its hiding ends.
            if (keyboard_ == w && !w->isHidden()) keyboard_ = nullptr;
            break;
        case QEvent::Hide:
            if (keyboard_ == w) {
                keyboard_ = nullptr;
                hand_on(w);
            }
            break;
        default:
            break;
    }
    return false;
}

void KeyboardOrder::clicked_in(QWidget* widget) {
    // A click in a window asks the keyboard for it. The answer may never come:
    // a dialog the click opens (a button's) takes the keyboard first, and a
    // window under a modal dialog is not given it. The window clicked in is
    // the one the user works in all the same, and the dialog hands the
    // keyboard back to it when it closes.
    QWidget* w = widget ? widget->window() : nullptr;
    if (!w || !w->isVisible()) return;
    const Qt::WindowType kind = w->windowType();
    if (kind == Qt::Window || kind == Qt::Dialog) to_end(w);
}

void KeyboardOrder::to_end(QWidget* w) {
    auto it = std::find(windows_.begin(), windows_.end(), w);
    if (it != windows_.end()) windows_.erase(it);
    windows_.push_back(w);
}

void KeyboardOrder::hand_on(QWidget* closing) {
    windows_.erase(std::remove_if(windows_.begin(), windows_.end(), [](const QPointer<QWidget>& p) { return !p; }),
                   windows_.end());
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
        QWidget* w = *it;
        if (w == closing || !w->isVisible() || w->isMinimized()) continue;
        w->raise();
        w->activateWindow();
        return;
    }
    if (hand_back_) hand_back_();
}
