// Where the program's windows open, how they are left and which one has the
// keyboard. Every window of Vortanel besides the main window opens beside the
// main window, away from its tabs, closes with Esc (and Ctrl+W where it shows a
// text), and takes the keyboard when it opens. With no window manager nothing
// else hands the keyboard on when the window that had it closes: the window of
// ours that had it before takes it back.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Where a window opens, all rectangles on the screen and frames included:
// `size` at the top of the main window `main`, to its right where `screen` has
// room, else to its left. Where neither side has room it goes to the side of
// the tab control `tabs` with more room: narrowed to that room when it is wide
// enough to read a report in, else at its full width at the screen's edge,
// covering as little of the tabs as that side allows. Never larger than the
// screen, never off it.
QRect report_window_place(const QRect& screen, const QRect& main, const QRect& tabs, QSize size);

// The main window the others open beside and its tab control; both may be null
// (before the main window is built, in a test).
struct MainWindowPlace {
    const QWidget* main_window = nullptr;
    const QWidget* tabs = nullptr;
};

// Moves (and, where the screen is short of room, narrows) the top-level window
// `w` to its place beside the main window; without a visible main window it goes
// to the middle of the screen.
void place_beside_main_window(QWidget* w, const MainWindowPlace& place);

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
