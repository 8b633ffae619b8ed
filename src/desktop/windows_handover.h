// What a program tells a program it starts of its windows (Vortanel the chart
// viewer), in the environment variable kWindowsVariable: where they stand, so
// that the started program's windows open beside them, and which one had the
// keyboard, so that it can be given back.
#pragma once

#include <QRect>
#include <QSize>

#include <string>
#include <vector>

// The windows of the program that started this one, as it hands them over: its
// main window and tab control, its other open windows, the frame a window
// manager puts round a window (0 × 0 without one), and the window that had the
// keyboard (a native window id).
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
