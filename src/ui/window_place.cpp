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
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <sstream>
#include <tuple>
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

// A rectangle as the half-open ranges [x1, x2) × [y1, y2): what the spot search
// adds and compares.
struct Span {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int width() const { return x2 - x1; }
    int height() const { return y2 - y1; }
    bool empty() const { return x2 <= x1 || y2 <= y1; }
    bool contains(const Span& o) const { return o.x1 >= x1 && o.y1 >= y1 && o.x2 <= x2 && o.y2 <= y2; }
    bool operator==(const Span&) const = default;
};

Span span_of(const QRect& r) { return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()}; }
QRect rect_of(const Span& s) { return QRect(s.x1, s.y1, s.width(), s.height()); }
Span span_at(int x, int y, QSize size) { return {x, y, x + size.width(), y + size.height()}; }

long long overlap(const Span& a, const Span& b) {
    const long long w = std::min(a.x2, b.x2) - std::max(a.x1, b.x1);
    const long long h = std::min(a.y2, b.y2) - std::max(a.y1, b.y1);
    return w > 0 && h > 0 ? w * h : 0;
}

// The way between two rectangles, across and down; 0 where they touch or meet.
int gap(const Span& a, const Span& b) {
    const int dx = std::max({0, b.x1 - a.x2, a.x1 - b.x2});
    const int dy = std::max({0, b.y1 - a.y2, a.y1 - b.y2});
    return dx + dy;
}

// The largest rectangles of `room` that none of `taken` covers; they may
// overlap each other.
std::vector<Span> free_rooms(const Span& room, const std::vector<Span>& taken) {
    std::vector<Span> rooms{room};
    for (const Span& t : taken) {
        std::vector<Span> split;
        for (const Span& r : rooms) {
            if (overlap(r, t) == 0) {
                split.push_back(r);
                continue;
            }
            if (t.x1 > r.x1) split.push_back({r.x1, r.y1, t.x1, r.y2});
            if (t.x2 < r.x2) split.push_back({t.x2, r.y1, r.x2, r.y2});
            if (t.y1 > r.y1) split.push_back({r.x1, r.y1, r.x2, t.y1});
            if (t.y2 < r.y2) split.push_back({r.x1, t.y2, r.x2, r.y2});
        }
        // A room inside another offers nothing the other does not.
        rooms.clear();
        for (std::size_t i = 0; i < split.size(); ++i) {
            bool inside = false;
            for (std::size_t j = 0; j < split.size() && !inside; ++j)
                inside = j != i && split[j].contains(split[i]) && (split[j] != split[i] || j < i);
            if (!inside) rooms.push_back(split[i]);
        }
    }
    return rooms;
}

// Where a window of `size` would stand beside the opener, in the order these
// places are preferred: right of it with the tops level, below it with the left
// edges level, left of it, above it. Without an opener: the screen's middle.
std::vector<QPoint> places_beside(const Span& opener, const Span& screen, QSize size) {
    if (opener.empty())
        return {QPoint((screen.x1 + screen.x2 - size.width()) / 2, (screen.y1 + screen.y2 - size.height()) / 2)};
    return {QPoint(opener.x2, opener.y1), QPoint(opener.x1, opener.y2), QPoint(opener.x1 - size.width(), opener.y1),
            QPoint(opener.x1, opener.y1 - size.height())};
}

// How well a spot stands to the opener; smaller is better.
struct Nearness {
    int way = 0;         // from the opener (from the screen's middle without one)
    int moved = 0;       // from the nearest of the places beside it
    int preference = 0;  // which of those places
    auto operator<=>(const Nearness&) const = default;
};

Nearness nearness(const Span& spot, const Span& opener, const std::vector<QPoint>& places) {
    Nearness best{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 0};
    const QSize size(spot.width(), spot.height());
    for (int i = 0; i < static_cast<int>(places.size()); ++i) {
        const Span place = span_at(places[i].x(), places[i].y(), size);
        const int moved = std::abs(spot.x1 - place.x1) + std::abs(spot.y1 - place.y1);
        const Nearness n{opener.empty() ? moved : gap(spot, opener), moved, i};
        best = std::min(best, n);
    }
    return best;
}

// What a spot covers of the other windows, each pixel counted by its weight.
struct Weighted {
    Span rect;
    int weight = 1;
};

long long covered(const Span& spot, const std::vector<Weighted>& others) {
    long long sum = 0;
    for (const Weighted& o : others) sum += o.weight * overlap(spot, o.rect);
    return sum;
}

// The best spot in any of `rooms` for a window of `size` that can shrink to
// `least` to fit a room: covering the least of `others`, then keeping the most
// of its size, then the nearest to the opener. Where the spot may cover
// something, the spots worth trying also stand against the edges of what it
// covers.
std::optional<Span> best_spot(const std::vector<Span>& rooms, QSize size, QSize least, const Span& opener,
                              const Span& screen, const std::vector<Weighted>& others) {
    using Score = std::tuple<long long, long long, Nearness>;
    std::optional<Score> best_score;
    Span best;
    for (const Span& room : rooms) {
        const QSize fits(std::min(size.width(), room.width()), std::min(size.height(), room.height()));
        if (fits.width() < least.width() || fits.height() < least.height()) continue;
        const std::vector<QPoint> places = places_beside(opener, screen, fits);
        std::vector<int> xs, ys;
        for (const QPoint& p : places) {
            xs.push_back(p.x());
            ys.push_back(p.y());
        }
        std::vector<QPoint> tried(places);
        if (!others.empty()) {
            xs.insert(xs.end(), {room.x1, room.x2 - fits.width()});
            ys.insert(ys.end(), {room.y1, room.y2 - fits.height()});
            for (const Weighted& o : others) {
                xs.insert(xs.end(), {o.rect.x2, o.rect.x1 - fits.width()});
                ys.insert(ys.end(), {o.rect.y2, o.rect.y1 - fits.height()});
            }
            for (int x : xs)
                for (int y : ys) tried.emplace_back(x, y);
        }
        for (const QPoint& p : tried) {
            const Span spot = span_at(std::clamp(p.x(), room.x1, room.x2 - fits.width()),
                                      std::clamp(p.y(), room.y1, room.y2 - fits.height()), fits);
            const Score score{covered(spot, others), -static_cast<long long>(fits.width()) * fits.height(),
                              nearness(spot, opener, places)};
            if (!best_score || score < *best_score) {
                best_score = score;
                best = spot;
            }
        }
    }
    if (!best_score) return std::nullopt;
    return best;
}

}  // namespace

QRect window_spot(const WindowSurroundings& around, QSize size, QSize least) {
    const Span screen = span_of(around.screen);
    size = size.boundedTo(around.screen.size()).expandedTo(QSize(1, 1));
    least = least.boundedTo(size);
    const Span opener = span_of(around.opener);
    std::vector<Span> windows;
    for (const QRect& r : around.windows)
        if (!r.isEmpty()) windows.push_back(span_of(r));
    std::vector<Span> main;
    if (!around.main.isEmpty()) main.push_back(span_of(around.main));

    // Clear of the main window and of the other windows.
    std::vector<Span> all(main);
    all.insert(all.end(), windows.begin(), windows.end());
    if (auto spot = best_spot(free_rooms(screen, all), size, least, opener, screen, {})) return rect_of(*spot);

    // Clear of the main window, over as little of the other windows as can be:
    // they can be closed, the main window's chart and lists cannot.
    std::vector<Weighted> others;
    for (const Span& w : windows) others.push_back({w, 1});
    if (auto spot = best_spot(free_rooms(screen, main), size, least, opener, screen, others)) return rect_of(*spot);

    // No room beside the main window: the full size where it covers the least,
    // the main window counting twice and its tabs, where the user types, three
    // times.
    if (!main.empty()) others.push_back({main.front(), 2});
    if (!around.tabs.isEmpty()) others.push_back({span_of(around.tabs), 1});
    return rect_of(*best_spot({screen}, size, size, opener, screen, others));
}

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

QRect framed_rect(const QRect& geometry, const QRect& frame_geometry, QSize frame) {
    if (frame_geometry != geometry) return frame_geometry;
    return QRect(geometry.topLeft(), geometry.size() + frame);
}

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

std::string windows_text(const OtherProgramWindows& w) {
    std::ostringstream out;
    auto rect = [&](const char* name, const QRect& r) {
        out << name << ' ' << r.x() << ' ' << r.y() << ' ' << r.width() << ' ' << r.height() << ';';
    };
    if (!w.main.isEmpty()) rect("main", w.main);
    if (!w.tabs.isEmpty()) rect("tabs", w.tabs);
    for (const QRect& r : w.windows) rect("window", r);
    out << "frame " << w.frame.width() << ' ' << w.frame.height() << ';';
    out << "keyboard " << w.keyboard_window;
    return out.str();
}

OtherProgramWindows windows_from_text(const std::string& text) {
    OtherProgramWindows w;
    std::istringstream entries(text);
    std::string entry;
    while (std::getline(entries, entry, ';')) {
        std::istringstream in(entry);
        std::string name;
        in >> name;
        if (name == "keyboard") {
            unsigned long long id = 0;
            if (in >> id) w.keyboard_window = id;
            continue;
        }
        if (name == "frame") {
            int fw = 0, fh = 0;
            if (in >> fw >> fh && fw >= 0 && fh >= 0 && fw < 1000 && fh < 1000) w.frame = QSize(fw, fh);
            continue;
        }
        int x = 0, y = 0, width = 0, height = 0;
        if (!(in >> x >> y >> width >> height) || width <= 0 || height <= 0) continue;
        const QRect r(x, y, width, height);
        if (name == "main") w.main = r;
        else if (name == "tabs") w.tabs = r;
        else if (name == "window") w.windows.push_back(r);
    }
    return w;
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

void when_no_window_takes_the_keyboard(std::function<void()> hand_back) {
    KeyboardOrder::instance().set_hand_back(std::move(hand_back));
}

void show_in_front(QWidget* w) {
    track_keyboard_order(w);
    w->show();
    w->raise();
    w->activateWindow();
}
