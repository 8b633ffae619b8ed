// Where the program's windows open on the screen: a Qt window moved to its spot
// by the rule of window_spot.h, beside the window it is opened from and clear
// of the main window and of every other window of the program (and of those of
// the program that started this one); and what of them is handed over to a
// program this one starts (windows_handover.h). The windows count with the
// frames a window manager puts round them.
#pragma once

#include "desktop/windows_handover.h"

class QWidget;

// The main window the others open beside and its tab control; both may be null
// (before the main window is built, in a test, in the chart viewer).
struct MainWindowPlace {
    const QWidget* main_window = nullptr;
    const QWidget* tabs = nullptr;
};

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
