#include "desktop/window_spot.h"

#include <QPoint>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <tuple>
#include <vector>

namespace {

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

// What a spot is chosen for first: covering the least of the other windows,
// or keeping the most of the wanted size.
enum class First { LeastCovered,
                   MostSize };

// The best spot in any of `rooms` for a window of `size` that can shrink to
// `least` to fit a room: covering the least of `others` and keeping the most of
// its size, in the order `first` says, then covering the least of `then`, then
// the nearest to the opener. Where the spot may cover something, the spots
// worth trying also stand against the edges of what it covers.
std::optional<Span> best_spot(const std::vector<Span>& rooms, QSize size, QSize least, const Span& opener,
                              const Span& screen, const std::vector<Weighted>& others,
                              First first = First::LeastCovered, const std::vector<Weighted>& then = {}) {
    using Score = std::tuple<long long, long long, long long, Nearness>;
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
        if (!others.empty() || !then.empty()) {
            xs.insert(xs.end(), {room.x1, room.x2 - fits.width()});
            ys.insert(ys.end(), {room.y1, room.y2 - fits.height()});
            for (const std::vector<Weighted>* covers : {&others, &then})
                for (const Weighted& o : *covers) {
                    xs.insert(xs.end(), {o.rect.x2, o.rect.x1 - fits.width()});
                    ys.insert(ys.end(), {o.rect.y2, o.rect.y1 - fits.height()});
                }
            for (int x : xs)
                for (int y : ys) tried.emplace_back(x, y);
        }
        const long long lost = -static_cast<long long>(fits.width()) * fits.height();
        for (const QPoint& p : tried) {
            const Span spot = span_at(std::clamp(p.x(), room.x1, room.x2 - fits.width()),
                                      std::clamp(p.y(), room.y1, room.y2 - fits.height()), fits);
            const long long cover = covered(spot, others);
            const long long cover_then = covered(spot, then);
            const Nearness near = nearness(spot, opener, places);
            const Score score = first == First::LeastCovered ? Score{cover, lost, cover_then, near}
                                                             : Score{lost, cover, cover_then, near};
            if (!best_score || score < *best_score) {
                best_score = score;
                best = spot;
            }
        }
    }
    if (!best_score) return std::nullopt;
    return best;
}

// What of a window must stay in sight: the whole of it but its body, as up to
// four strips (above the body, below it, left and right of it). The strip
// above, with the title and the buttons, weighs twice: a window must hide the
// path line below another's text sooner than the title it is told apart by.
void add_kept_in_sight(const OpenWindow& w, std::vector<Weighted>& kept) {
    const Span all = span_of(w.rect);
    const QRect inside = w.body.intersected(w.rect);
    if (inside.isEmpty()) {
        kept.push_back({all, 2});
        return;
    }
    const Span body = span_of(inside);
    const Weighted strips[] = {{{all.x1, all.y1, all.x2, body.y1}, 2},
                               {{all.x1, body.y2, all.x2, all.y2}, 1},
                               {{all.x1, body.y1, body.x1, body.y2}, 1},
                               {{body.x2, body.y1, all.x2, body.y2}, 1}};
    for (const Weighted& strip : strips)
        if (!strip.rect.empty()) kept.push_back(strip);
}

// What of the other windows must stay in sight, by its weight.
std::vector<Weighted> kept_in_sight(const WindowSurroundings& around) {
    std::vector<Weighted> kept;
    for (const OpenWindow& w : around.windows)
        if (!w.rect.isEmpty()) add_kept_in_sight(w, kept);
    return kept;
}

}  // namespace

QRect window_spot(const WindowSurroundings& around, QSize size, QSize least, QSize smallest) {
    const Span screen = span_of(around.screen);
    size = size.boundedTo(around.screen.size()).expandedTo(QSize(1, 1));
    least = least.boundedTo(size);
    smallest = smallest.isEmpty() ? least : smallest.boundedTo(least);
    const Span opener = span_of(around.opener);
    std::vector<OpenWindow> windows;
    for (const OpenWindow& w : around.windows)
        if (!w.rect.isEmpty()) windows.push_back(w);
    std::vector<Span> main;
    if (!around.main.isEmpty()) main.push_back(span_of(around.main));

    // Clear of the main window and of the other windows.
    std::vector<Span> all(main);
    for (const OpenWindow& w : windows) all.push_back(span_of(w.rect));
    if (auto spot = best_spot(free_rooms(screen, all), size, least, opener, screen, {})) return rect_of(*spot);

    // Clear of the main window and of every other window but its body, as large
    // as can be: a window of the size wanted, or near it, shows its report; the
    // windows under it show their title, buttons and path line. Where their
    // bodies are short of room, it shrinks below the size it reads well at,
    // down to `smallest`, rather than hide any of that.
    const std::vector<Weighted> strips = kept_in_sight(around);
    std::vector<Span> kept(main);
    for (const Weighted& strip : strips) kept.push_back(strip.rect);
    std::vector<Weighted> bodies;
    for (const OpenWindow& w : windows) {
        const QRect body = w.body.intersected(w.rect);
        if (!body.isEmpty()) bodies.push_back({span_of(body), 1});
    }
    const std::vector<Span> over_bodies = free_rooms(screen, kept);
    for (const QSize at_least : {least, smallest})
        if (auto spot = best_spot(over_bodies, size, at_least, opener, screen, bodies, First::MostSize))
            return rect_of(*spot);

    // Beside the main window there is room, but none over the others' bodies
    // alone. It keeps what of them stays in sight in sight still, and keeps
    // clear of the main window's tabs, where the user types: at the size it
    // reads well at, over as little of the rest of the main window as can be.
    // A window whose title, bar or path line is hidden can no longer be told
    // apart from the others nor used (with no window manager, not even moved
    // into sight), while the main window, one of a kind, is known by what shows
    // of it. Only where the tabs leave no such room, it hides as little as can
    // be of what of the others stays in sight, a title sooner than a path line,
    // then over as little of their bodies.
    const std::vector<Span> beside_main = free_rooms(screen, main);
    const bool room_beside_main = std::any_of(beside_main.begin(), beside_main.end(), [&](const Span& room) {
        return room.width() >= least.width() && room.height() >= least.height();
    });
    if (room_beside_main) {
        std::vector<Span> kept_and_tabs;
        for (const Weighted& strip : strips) kept_and_tabs.push_back(strip.rect);
        if (!around.tabs.isEmpty()) kept_and_tabs.push_back(span_of(around.tabs));
        std::vector<Weighted> main_window;
        if (!main.empty()) main_window.push_back({main.front(), 1});
        if (auto spot = best_spot(free_rooms(screen, kept_and_tabs), least, least, opener, screen, main_window,
                                  First::LeastCovered, bodies))
            return rect_of(*spot);
        return rect_of(*best_spot(beside_main, size, least, opener, screen, strips, First::LeastCovered, bodies));
    }

    // No room beside the main window: the full size where it hides the least
    // of what of the others stays in sight, then covers the least, the main
    // window counting twice and its tabs, where the user types, three times.
    std::vector<Weighted> under(bodies);
    if (!main.empty()) under.push_back({main.front(), 2});
    if (!around.tabs.isEmpty()) under.push_back({span_of(around.tabs), 1});
    return rect_of(*best_spot({screen}, size, size, opener, screen, strips, First::LeastCovered, under));
}

bool hides_what_stays_in_sight(const WindowSurroundings& around, const QRect& spot) {
    return covered(span_of(spot), kept_in_sight(around)) > 0;
}

QRect framed_rect(const QRect& geometry, const QRect& frame_geometry, QSize frame) {
    if (frame_geometry != geometry) return frame_geometry;
    return QRect(geometry.topLeft(), geometry.size() + frame);
}

QPoint whole_on_screen(const QRect& frame, const QRect& screen) {
    QPoint to = frame.topLeft();
    if (frame.right() > screen.right()) to.rx() -= frame.right() - screen.right();
    if (frame.bottom() > screen.bottom()) to.ry() -= frame.bottom() - screen.bottom();
    to.rx() = std::max(to.x(), screen.left());
    to.ry() = std::max(to.y(), screen.top());
    return to;
}
