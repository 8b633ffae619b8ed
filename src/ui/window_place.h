// Where the program's windows open, how they are left and which one has the
// keyboard; Vortanel's windows and those of its chart viewer alike.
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
// user types, three times. It closes with Esc (and Ctrl+W where it shows a
// text) and takes the keyboard when it opens. With no window manager nothing
// else hands the keyboard on when the window that had it closes: the window of
// ours that had it before takes it back, and when none is left, the window of
// the program that started this one (the chart viewer's way back to Vortanel).
#pragma once

#include <QRect>
#include <QSize>

#include <functional>
#include <string>
#include <vector>

class QWidget;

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

// The main window the others open beside and its tab control; both may be null
// (before the main window is built, in a test, in the chart viewer).
struct MainWindowPlace {
    const QWidget* main_window = nullptr;
    const QWidget* tabs = nullptr;
};

// The windows of the program that started this one, as it hands them over in
// the environment variable kWindowsVariable: its main window and tab control,
// its other open windows, the frame a window manager puts round a window (0 × 0
// without one), and the window that had the keyboard (a native window id).
struct OtherProgramWindows {
    QRect main, tabs;
    std::vector<QRect> windows;
    QSize frame{0, 0};
    unsigned long long keyboard_window = 0;
};
inline constexpr const char* kWindowsVariable = "VORTANEL_WINDOWS";

// The hand-over text ("main 12 38 1115 640;tabs ...;window ...;frame 0 0;
// keyboard 2097158") and back. Reading skips what it does not understand.
std::string windows_text(const OtherProgramWindows& w);
OtherProgramWindows windows_from_text(const std::string& text);

// What this program hands over of its windows to a program it starts: the main
// window of `place` and its tabs, and every other visible window.
OtherProgramWindows windows_to_hand_over(const MainWindowPlace& place);

// Moves (and where the screen is short of room, narrows) the top-level window
// `w` to its spot (window_spot): opened from the window of this program that
// has the keyboard, else from the main window; clear of the main window, of
// every other visible window of this program and of `outside`'s. Without a
// main window here or outside it goes to the middle of the screen.
void place_window(QWidget* w, const MainWindowPlace& place, const OtherProgramWindows& outside = {});
inline void place_beside_main_window(QWidget* w, const MainWindowPlace& place) { place_window(w, place); }

// Esc closes the window, and Ctrl+W too when `ctrl_w` is set; from any of its
// widgets that does not use the key itself.
void close_with_keys(QWidget* w, bool ctrl_w);

// Shows the window in front of the others, with the keyboard. From the first
// call of this or track_keyboard_order on, the program's windows (its message
// boxes and dialogs too) are kept in the order in which they had the keyboard:
// when one closes while it has the keyboard, the window of ours that had it
// before takes it.
void show_in_front(QWidget* w);

// Keeps that order from now on, counting the window (the main window) in it
// already.
void track_keyboard_order(QWidget* w);

// Called when the window that had the keyboard closes and no window of this
// program is left to take it (the chart viewer gives it back to Vortanel).
void when_no_window_takes_the_keyboard(std::function<void()> hand_back);
