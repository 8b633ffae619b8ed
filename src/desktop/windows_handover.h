// What a program tells a program it starts of its windows (Vortanel the chart
// viewer), in the environment variable kWindowsVariable: where they stand, so
// that the started program's windows open beside them, and which one had the
// keyboard, so that it can be given back.
#pragma once

#include <QRect>
#include <QSize>

#include <string>
#include <vector>

#include "desktop/window_spot.h"

// The windows of the program that started this one, as it hands them over: its
// main window and tab control, its other open windows with their bodies (what
// a window of the started program may lie over where the screen has no room
// clear of them: a report's text, not its bar or path line), the frame a
// window manager puts round a window (0 × 0 without one), and the window that
// had the keyboard (a native window id).
struct OtherProgramWindows {
    QRect main, tabs;
    std::vector<OpenWindow> windows;
    QSize frame{0, 0};
    unsigned long long keyboard_window = 0;
};
inline constexpr const char* kWindowsVariable = "VORTANEL_WINDOWS";

// The hand-over text ("main 12 38 1115 640;tabs ...;window 1127 38 473 640
// 1131 78 465 575;frame 0 0;keyboard 2097158", a window's body after its
// rectangle where it has one) and back. Reading skips what it does not
// understand.
std::string windows_text(const OtherProgramWindows& w);
OtherProgramWindows windows_from_text(const std::string& text);
