// Which window of the program gets the keyboard. A new window takes it when it
// opens. With no window manager nothing else hands the keyboard on when the
// window that had it closes: the window of ours that had it before takes it
// back, and when none is left, the window of the program that started this one
// (the chart viewer's way back to Vortanel).
#pragma once

#include <functional>

class QWidget;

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
