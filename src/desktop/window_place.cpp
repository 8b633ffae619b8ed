#include "desktop/window_place.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPoint>
#include <QScreen>
#include <QWidget>

#include <initializer_list>
#include <vector>

#include "desktop/window_spot.h"

namespace {

// A window narrower or lower than this is hard to read: rather cover a little of
// the others than shrink it further.
constexpr QSize kLeastReadable(400, 240);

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

// The frame a window manager puts round a window: that of the first of
// `shown` whose frame Qt knows, else `told` (what the program that started
// this one tells, 0 × 0 without a manager).
QSize window_frame(std::initializer_list<const QWidget*> shown, const std::vector<const QWidget*>& others, QSize told) {
    for (const QWidget* w : shown)
        if (w && frame_known(w)) return w->frameGeometry().size() - w->size();
    for (const QWidget* w : others)
        if (frame_known(w)) return w->frameGeometry().size() - w->size();
    return told;
}

QRect on_screen(const QWidget* w, QSize frame) { return framed_rect(w->geometry(), w->frameGeometry(), frame); }

}  // namespace

OtherProgramWindows windows_to_hand_over(const MainWindowPlace& place) {
    OtherProgramWindows out;
    const QWidget* main_window = shown_main_window(place);
    const std::vector<const QWidget*> open = open_windows(nullptr, main_window);
    out.frame = window_frame({main_window}, open, QSize(0, 0));
    if (main_window) {
        out.main = on_screen(main_window, out.frame);
        out.tabs = tab_area(place);
    }
    for (const QWidget* w : open) out.windows.push_back(on_screen(w, out.frame));
    const QWidget* keyboard = QApplication::activeWindow();
    if (!keyboard) keyboard = main_window;
    if (keyboard) out.keyboard_window = static_cast<unsigned long long>(keyboard->winId());
    return out;
}

void place_window(QWidget* w, const MainWindowPlace& place, const OtherProgramWindows& outside) {
    const QWidget* main_window = shown_main_window(place);
    const QWidget* active = QApplication::activeWindow();
    if (active == w || (active && !active->isVisible())) active = nullptr;
    WindowSurroundings around;
    // The window's frame is taken as wide as that of a window of ours on the
    // screen, else as the program that started this one tells. A window just
    // shown, whose frame Qt does not know yet, counts with that frame too:
    // taken without it, the next window would cover its title bar or its
    // lowest line.
    const std::vector<const QWidget*> open = open_windows(w, main_window);
    const QSize frame = window_frame({main_window, active}, open, outside.frame);
    if (main_window) {
        around.main = on_screen(main_window, frame);
        around.tabs = tab_area(place);
    } else {
        around.main = outside.main;
        around.tabs = outside.tabs;
    }
    around.windows = outside.windows;
    for (const QWidget* o : open) around.windows.push_back(on_screen(o, frame));
    around.opener = active ? on_screen(active, frame) : around.main;

    const QScreen* screen = nullptr;
    if (!around.opener.isEmpty()) screen = QGuiApplication::screenAt(around.opener.center());
    if (!screen) screen = main_window ? main_window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    around.screen = screen->availableGeometry();

    // No smaller than its layout lets it be, which Qt holds it to when shown.
    const QSize smallest = w->minimumSizeHint().expandedTo(w->minimumSize());
    const QSize wanted = w->size().expandedTo(smallest) + frame;
    const QSize least = smallest.expandedTo(kLeastReadable) + frame;
    const QRect spot = window_spot(around, wanted, least);
    w->resize(spot.size() - frame);
    w->move(spot.topLeft());
}
