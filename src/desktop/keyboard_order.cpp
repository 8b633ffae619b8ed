#include "desktop/keyboard_order.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

// The program's windows in the order in which they last had the keyboard, the
// latest last. A window manager hands the keyboard on when the window that had
// it closes; without one nobody does, and the window left in front would not
// hear its Esc until clicked. This order does it then.
class KeyboardOrder : public QObject {
public:
    // Watches every window of the application, message boxes and dialogs too,
    // from the first call on; made once and kept for the program's life, as the
    // application object is.
    static KeyboardOrder& instance() {
        static auto* order = [] {
            auto* o = new KeyboardOrder;
            QCoreApplication::instance()->installEventFilter(o);
            return o;
        }();
        return *order;
    }

    // A window shown before the watching began.
    void track(QWidget* w) {
        if (std::find(windows_.begin(), windows_.end(), w) == windows_.end()) windows_.push_back(w);
        if (w->isActiveWindow()) keyboard_ = w;
    }

    // Called when the keyboard has no window of ours left to go to.
    void set_hand_back(std::function<void()> hand_back) { hand_back_ = std::move(hand_back); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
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

private:
    void to_end(QWidget* w) {
        auto it = std::find(windows_.begin(), windows_.end(), w);
        if (it != windows_.end()) windows_.erase(it);
        windows_.push_back(w);
    }

    // The keyboard to the window of ours that had it last before `closing`
    // (shown windows only).
    void hand_on(QWidget* closing) {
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

    std::vector<QPointer<QWidget>> windows_;
    QPointer<QWidget> keyboard_;
    std::function<void()> hand_back_;
};

}  // namespace

void track_keyboard_order(QWidget* w) { KeyboardOrder::instance().track(w); }

void when_no_window_takes_the_keyboard(std::function<void()> hand_back) {
    KeyboardOrder::instance().set_hand_back(std::move(hand_back));
}

void show_in_front(QWidget* w) {
    track_keyboard_order(w);
    w->show();
    w->raise();
    w->activateWindow();
}
