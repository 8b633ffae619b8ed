// Where a new window of the program goes, on rectangles alone: the rule that
// place_window (window_place.h) applies to Qt's windows.
//
// A new window opens beside the window it is opened from, on the screen and
// clear of the main window (its tabs and, right of them, the chart, the result
// lists and the report box) and of every other window of the program that
// stands open; where the room is short it is narrowed or shortened, down to the
// least it can still be read at. Where the screen has no such room, it stays
// clear of the main window and covers as little of the other windows as it can
// (they can be closed, the main window's chart and lists cannot); only where the
// main window leaves no room at all does it cover it, at its full size and where
// it covers the least, the main window counting twice and its tabs, where the
// user types, three times.
#pragma once

#include <QRect>
#include <QSize>

#include <vector>

// What a new window keeps clear of; rectangles on the screen, frames included.
struct WindowSurroundings {
    QRect screen;                // the screen's room for windows
    QRect opener;                // the window it is opened from; empty: none
    QRect main;                  // the main window; empty: none
    QRect tabs;                  // the main window's tab control
    std::vector<QRect> windows;  // the other open windows of the program
};

// The spot of a window that wants `size` and can still be read at `least`,
// frames included, by the rule above. Among spots alike it takes the one that
// keeps the most of the wanted size, then the one nearest the opener, then one
// right of the opener, below it, left of it, above it, in this order; without
// an opener, the one nearest the screen's middle.
QRect window_spot(const WindowSurroundings& around, QSize size, QSize least);

// A window's rectangle on the screen, frame included, from what Qt tells of it:
// its frame geometry once Qt knows the frame (some time after the window is
// shown, when a window manager tells it), and before that its geometry, whose
// corner is where the frame was put, grown by `frame`, the frame the manager
// puts round the program's windows.
QRect framed_rect(const QRect& geometry, const QRect& frame_geometry, QSize frame);
