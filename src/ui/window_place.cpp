#include "ui/window_place.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

// A report window narrower than this is hard to read: rather cover a little of
// the tabs than narrow it further.
constexpr int kNarrowestReport = 480;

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::WindowActivate && type != QEvent::WindowDeactivate && type != QEvent::Hide) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !w->isWindow()) return false;
        switch (type) {
            case QEvent::WindowActivate:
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

    // The keyboard to the window of ours that had it last before `closing`.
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
    }

    std::vector<QPointer<QWidget>> windows_;
    QPointer<QWidget> keyboard_;
};

}  // namespace

QRect report_window_place(const QRect& screen, const QRect& main, const QRect& tabs, QSize size) {
    size = size.boundedTo(screen.size());
    const int w = size.width(), h = size.height();
    const int screen_end = screen.x() + screen.width();
    const int top = std::clamp(main.y(), screen.y(), screen.y() + screen.height() - h);
    if (screen_end - (main.x() + main.width()) >= w) return QRect(main.x() + main.width(), top, w, h);
    if (main.x() - screen.x() >= w) return QRect(main.x() - w, top, w, h);
    const int after_tabs = screen_end - (tabs.x() + tabs.width());
    const int before_tabs = tabs.x() - screen.x();
    if (after_tabs >= before_tabs) {
        const int width = after_tabs >= kNarrowestReport ? std::min(w, after_tabs) : w;
        return QRect(screen_end - width, top, width, h);
    }
    const int width = before_tabs >= kNarrowestReport ? std::min(w, before_tabs) : w;
    return QRect(screen.x(), top, width, h);
}

void place_beside_main_window(QWidget* w, const MainWindowPlace& place) {
    const QWidget* main_window = place.main_window;
    if (!main_window || !main_window->isVisible()) {
        if (QScreen* screen = QGuiApplication::primaryScreen())
            w->move(screen->availableGeometry().center() - w->rect().center());
        return;
    }
    const QScreen* screen = main_window->screen();
    const QRect main = main_window->frameGeometry();
    // The window's frame is taken as wide as the main window's.
    const QSize frame = main.size() - main_window->size();
    const QRect tab_area = place.tabs ? QRect(place.tabs->mapToGlobal(QPoint(0, 0)), place.tabs->size()).intersected(main)
                                      : QRect(main.topLeft(), QSize());
    const QRect spot =
        report_window_place(screen ? screen->availableGeometry() : main, main, tab_area, w->size() + frame);
    w->resize(spot.size() - frame);
    w->move(spot.topLeft());
}

void close_with_keys(QWidget* w, bool ctrl_w) {
    std::vector<QKeySequence> keys{QKeySequence(Qt::Key_Escape)};
    if (ctrl_w) keys.emplace_back(Qt::CTRL | Qt::Key_W);
    for (const QKeySequence& k : keys) {
        auto* shortcut = new QShortcut(k, w);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, w, &QWidget::close);
    }
}

void track_keyboard_order(QWidget* w) { KeyboardOrder::instance().track(w); }

void show_in_front(QWidget* w) {
    track_keyboard_order(w);
    w->show();
    w->raise();
    w->activateWindow();
}
