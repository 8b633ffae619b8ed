// Where a new window of the program goes, on rectangles alone: the rule that
// place_window (window_place.h) applies to Qt's windows.
//
// A new window opens beside the window it is opened from, on the screen and
// clear of the main window (its tabs and, right of them, the chart, the result
// lists and the report box) and of every other window of the program that
// stands open; where the room is short it is narrowed or shortened, down to the
// least it can still be read at. Where the screen has no such room, it stays
// clear of the main window and lies over the body of other windows only (a
// report's text, a table, a list), keeping as much of its size as it can, and
// shrinking further where their bodies are short: their title, buttons and
// path line stay in sight, so that each can be told apart and brought to the
// front with a click. Where even that room is short, it keeps them in sight
// still and stays clear of the main window's tabs, over as little of the rest
// of the main window as it can. Only where the tabs leave no such room does
// it hide any of them, as little as it can, clear of the main window; and only
// where the main window leaves no room at all does it cover it, at its full
// size, hiding the least of the others' titles, buttons and path lines, then
// covering the least, the main window counting twice and its tabs, where the
// user types, three times.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

// An open window of the program on the screen, frame included, and its body:
// the part of it that a new window may lie over where the screen has no room
// clear of it. Empty: none, the whole window is kept in sight (a window given by
// its rectangle alone, as another program tells of its windows).
struct OpenWindow {
    OpenWindow(const QRect& r = QRect(), const QRect& b = QRect()) : rect(r), body(b) {}
    bool operator==(const OpenWindow&) const = default;
    QRect rect;
    QRect body;
};

// What a new window keeps clear of; rectangles on the screen, frames included.
struct WindowSurroundings {
    QRect screen;                     // the screen's room for windows
    QRect opener;                     // the window it is opened from; empty: none
    QRect main;                       // the main window; empty: none
    QRect tabs;                       // the main window's tab control
    std::vector<OpenWindow> windows;  // the other open windows of the program
};

// The spot of a window that wants `size`, can still be read at `least` and
// lies over other windows' bodies down to `smallest` (empty: `least`), frames
// included, by the rule above. Among spots alike it takes the one that keeps
// the most of the wanted size (over the bodies of other windows, of those that
// keep as much, the one that covers the least of them), then the one nearest
// the opener, then one right of the opener, below it, left of it, above it, in
// this order; without an opener, the one nearest the screen's middle.
QRect window_spot(const WindowSurroundings& around, QSize size, QSize least, QSize smallest = QSize());

// Whether a window standing at `spot` in front of the others hides part of what
// of another open window must stay in sight (all of it but its body).
bool hides_what_stays_in_sight(const WindowSurroundings& around, const QRect& spot);

// A window's rectangle on the screen, frame included, from what Qt tells of it:
// its frame geometry once Qt knows the frame (some time after the window is
// shown, when a window manager tells it), and before that its geometry, whose
// corner is where the frame was put, grown by `frame`, the frame the manager
// puts round the program's windows.
QRect framed_rect(const QRect& geometry, const QRect& frame_geometry, QSize frame);

// Where a window whose frame stands at `frame` moves to be whole on `screen`:
// as little as it takes, and where it is larger than the screen, its top left
// corner on it, so that the title stays in reach.
QPoint whole_on_screen(const QRect& frame, const QRect& screen);
