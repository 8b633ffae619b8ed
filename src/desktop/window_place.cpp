#include "desktop/window_place.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QPoint>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

#include "desktop/window_spot.h"

namespace {

// A window narrower or lower than this is hard to read: it shrinks below it
// only over the text of other windows, where their title, buttons and path
// line would be hidden otherwise, and no further than kLeastOverText, at which
// a report still shows a few lines of its text.
constexpr QSize kLeastReadable(400, 240);
constexpr QSize kLeastOverText(400, 200);

// The windows of this program on the screen, but those given: no menus, tool
// tips or other short-lived windows.
std::vector<const QWidget*> open_windows(const QWidget* except, const QWidget* main_window) {
    std::vector<const QWidget*> open;
    for (const QWidget* t : QApplication::topLevelWidgets()) {
        if (t == except || t == main_window || !t->isVisible() || t->isMinimized()) continue;
        const Qt::WindowType type = t->windowType();
        if (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool) open.push_back(t);
    }
    return open;
}

QRect tab_area(const MainWindowPlace& place) {
    if (!place.tabs) return QRect();
    return QRect(place.tabs->mapToGlobal(QPoint(0, 0)), place.tabs->size())
        .intersected(place.main_window->frameGeometry());
}

const QWidget* shown_main_window(const MainWindowPlace& place) {
    return place.main_window && place.main_window->isVisible() ? place.main_window : nullptr;
}

// Whether Qt knows the window's frame yet: a window manager tells it some time
// after the window is shown. Without a manager there is none to know.
bool frame_known(const QWidget* w) { return w->frameGeometry() != w->geometry(); }

QMargins frame_of(const QWidget* w) {
    const QRect outer = w->frameGeometry(), inner = w->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

// A frame told by its size alone: borders alike on three sides, the rest the
// title bar on top.
QMargins frame_of_size(QSize frame) {
    const int side = frame.width() / 2;
    return QMargins(side, std::max(0, frame.height() - side), frame.width() - side, std::min(side, frame.height()));
}

QSize size_of(const QMargins& frame) { return QSize(frame.left() + frame.right(), frame.top() + frame.bottom()); }

// The frame a window manager puts round a window: that of the first of
// `shown` whose frame Qt knows, else `told` (what the program that started
// this one tells, 0 × 0 without a manager).
QMargins window_frame(std::initializer_list<const QWidget*> shown, const std::vector<const QWidget*>& others,
                      QSize told) {
    for (const QWidget* w : shown)
        if (w && frame_known(w)) return frame_of(w);
    for (const QWidget* w : others)
        if (frame_known(w)) return frame_of(w);
    return frame_of_size(told);
}

QRect on_screen(const QWidget* w, const QMargins& frame) {
    return framed_rect(w->geometry(), w->frameGeometry(), size_of(frame));
}

// The body of a window, which a new window may lie over where the screen has
// no room clear of it: its largest scrolled view (a report's text, a table, a
// list), with the window's edges beside it where nothing else stands there.
// What is above and below it (the title, the buttons, the path line) stays in
// sight. On the screen, `framed` being the window with its frame: before Qt
// knows the frame, the geometry's corner is where the frame was put
// (framed_rect), the inside `frame` further in.
QRect body_on_screen(const QWidget* w, const QRect& framed, const QMargins& frame) {
    const QAbstractScrollArea* body = nullptr;
    QRect view_rect;  // in the window
    for (const QAbstractScrollArea* view : w->findChildren<QAbstractScrollArea*>()) {
        // A combo box's list is a window of its own, shown only when it drops down.
        if (view->window() != w || !view->isVisibleTo(w)) continue;
        const QRect r(view->mapTo(w, QPoint(0, 0)), view->size());
        if (static_cast<long long>(r.width()) * r.height() >
            static_cast<long long>(view_rect.width()) * view_rect.height()) {
            body = view;
            view_rect = r;
        }
    }
    if (!body) return QRect();
    QPoint inside = w->geometry().topLeft();
    if (!frame_known(w)) inside += QPoint(frame.left(), frame.top());
    const QRect view_on_screen = view_rect.translated(inside);
    const QRect band(framed.left(), view_on_screen.top(), framed.width(), view_on_screen.height());
    for (const QWidget* part : w->findChildren<QWidget*>()) {
        if (part == body || body->isAncestorOf(part) || part->isAncestorOf(body) || part->isWindow() ||
            !part->isVisibleTo(w))
            continue;
        if (QRect(part->mapTo(w, QPoint(0, 0)), part->size()).translated(inside).intersects(band))
            return view_on_screen;
    }
    return band;
}

// Moves the window it watches back onto its screen whenever it is shown or the
// program grows it: Qt's print dialog opens over the window it prints, and
// «Параметры >>» lets it grow downwards and to the right, past the screen's
// edge when that window stands low on the screen. It looks once the event
// that showed or grew the window is done with: while a window is being
// shown, its frame stands where the window system has not put it yet.
class WholeOnScreen : public QObject {
public:
    explicit WholeOnScreen(QWidget* window) : QObject(window), window_(window) {
        setObjectName(QString::fromLatin1(kName));
    }
    static constexpr const char* kName = "whole_on_screen";

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The user's drag of an edge comes from the window system, a
        // spontaneous resize; what the program does to the window does not.
        const bool grown = event->type() == QEvent::Resize && !event->spontaneous();
        if ((grown || event->type() == QEvent::Show) && !looking_) {
            looking_ = true;
            QMetaObject::invokeMethod(this, &WholeOnScreen::look, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void look() {
        looking_ = false;
        if (!window_->isVisible()) return;
        const QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
        if (!screen) return;
        const QRect frame = window_->frameGeometry();
        const QPoint to = whole_on_screen(frame, screen->availableGeometry());
        if (to != frame.topLeft()) window_->move(to);
    }

    QWidget* window_;
    bool looking_ = false;
};

// Where a window that stands at `spot`, frame included, goes to be whole on
// the screen it stands on (the main window's, else the primary screen, where
// that one is gone): moved in as little as it takes, and made smaller where it
// is larger than the screen's room.
QRect fitted_on_screen(QRect spot, const QWidget* main_window) {
    const QScreen* screen = QGuiApplication::screenAt(spot.center());
    if (!screen) screen = main_window ? main_window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return spot;
    const QRect room = screen->availableGeometry();
    spot.setSize(spot.size().boundedTo(room.size()));
    spot.moveTo(whole_on_screen(spot, room));
    return spot;
}

// Moves and sizes a top-level window so that, frame included, it fills
// `spot`; from then on it is kept whole on the screen.
void put(QWidget* w, const QRect& spot, const QMargins& frame) {
    w->resize(spot.size() - size_of(frame));
    w->move(spot.topLeft());
    keep_whole_on_screen(w);
}

}  // namespace

OtherProgramWindows windows_to_hand_over(const MainWindowPlace& place) {
    OtherProgramWindows out;
    const QWidget* main_window = shown_main_window(place);
    const std::vector<const QWidget*> open = open_windows(nullptr, main_window);
    const QMargins frame = window_frame({main_window}, open, QSize(0, 0));
    out.frame = size_of(frame);
    if (main_window) {
        out.main = on_screen(main_window, frame);
        out.tabs = tab_area(place);
    }
    for (const QWidget* w : open) {
        const QRect framed = on_screen(w, frame);
        out.windows.emplace_back(framed, body_on_screen(w, framed, frame));
    }
    const QWidget* keyboard = QApplication::activeWindow();
    if (!keyboard) keyboard = main_window;
    if (keyboard) out.keyboard_window = static_cast<unsigned long long>(keyboard->winId());
    return out;
}

namespace {

// What a window of this program is placed among, with the sizes it wants and
// can still be read at, frames included.
struct Placing {
    WindowSurroundings around;
    QMargins frame;
    QSize wanted, least, smallest;
};

std::optional<Placing> placing(const QWidget* w, const MainWindowPlace& place, const OtherProgramWindows& outside) {
    const QWidget* main_window = shown_main_window(place);
    const QWidget* active = QApplication::activeWindow();
    if (active == w || (active && !active->isVisible())) active = nullptr;
    Placing p;
    WindowSurroundings& around = p.around;
    // The window's frame is taken as wide as that of a window of ours on the
    // screen, else as the program that started this one tells. A window just
    // shown, whose frame Qt does not know yet, counts with that frame too:
    // taken without it, the next window would cover its title bar or its
    // lowest line.
    const std::vector<const QWidget*> open = open_windows(w, main_window);
    p.frame = window_frame({main_window, active}, open, outside.frame);
    if (main_window) {
        around.main = on_screen(main_window, p.frame);
        around.tabs = tab_area(place);
    } else {
        around.main = outside.main;
        around.tabs = outside.tabs;
    }
    around.windows.assign(outside.windows.begin(), outside.windows.end());
    for (const QWidget* o : open) {
        const QRect framed = on_screen(o, p.frame);
        around.windows.emplace_back(framed, body_on_screen(o, framed, p.frame));
    }
    around.opener = active ? on_screen(active, p.frame) : around.main;

    const QScreen* screen = nullptr;
    if (!around.opener.isEmpty()) screen = QGuiApplication::screenAt(around.opener.center());
    if (!screen) screen = main_window ? main_window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return std::nullopt;
    around.screen = screen->availableGeometry();

    // No smaller than its layout lets it be, which Qt holds it to when shown,
    // nor than the window asks to be read at (a database window: a page of
    // rows), both its minimumSizeHint.
    const QSize layout_least = w->minimumSizeHint().expandedTo(w->minimumSize());
    p.wanted = w->size().expandedTo(layout_least) + size_of(p.frame);
    p.least = layout_least.expandedTo(kLeastReadable) + size_of(p.frame);
    p.smallest = layout_least.expandedTo(kLeastOverText) + size_of(p.frame);
    return p;
}

}  // namespace

QSize window_frame_size(const QWidget* w) {
    return size_of(window_frame({w ? w->window() : nullptr}, open_windows(nullptr, nullptr), QSize(0, 0)));
}

void keep_whole_on_screen(QWidget* w) {
    if (w->findChild<QObject*>(QString::fromLatin1(WholeOnScreen::kName), Qt::FindDirectChildrenOnly)) return;
    w->installEventFilter(new WholeOnScreen(w));
}

void place_window(QWidget* w, const MainWindowPlace& place, const OtherProgramWindows& outside) {
    if (const std::optional<Placing> p = placing(w, place, outside))
        put(w, window_spot(p->around, p->wanted, p->least, p->smallest), p->frame);
}

void place_shown_again(QWidget* w, const MainWindowPlace& place) {
    const QWidget* main_window = shown_main_window(place);
    const QMargins frame = window_frame({w}, open_windows(w, main_window), QSize(0, 0));
    const QRect standing = on_screen(w, frame);
    const QRect spot = fitted_on_screen(standing, main_window);
    if (spot != standing) put(w, spot, frame);
}

void place_where_last_closed(QWidget* w, const QString& name, const MainWindowPlace& place) {
    if (place.memory)
        place.memory->place(w, name, place);
    else
        place_window(w, place);
}

void WindowMemory::place(QWidget* w, const QString& name, const MainWindowPlace& place) {
    const QWidget* main_window = shown_main_window(place);
    const QMargins frame = window_frame({main_window}, open_windows(w, main_window), QSize(0, 0));
    if (watched_.emplace(w, Watched{name, frame}).second) {
        w->installEventFilter(this);
        connect(w, &QObject::destroyed, this, [this](QObject* gone) { watched_.erase(gone); });
    } else {
        watched_[w] = Watched{name, frame};
    }
    const auto closed = closed_at_.find(name);
    if (closed == closed_at_.end()) {
        place_window(w, place);
        return;
    }
    // Where it closed, should it have been left partly off the screen, or that
    // screen be gone or smaller now, moved in and made smaller.
    put(w, fitted_on_screen(closed->second, main_window), frame);
}

bool WindowMemory::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide) {
        const auto w = watched_.find(watched);
        if (w != watched_.end()) {
            const auto* window = static_cast<const QWidget*>(watched);
            closed_at_[w->second.name] = on_screen(window, w->second.frame);
        }
    }
    return false;
}
