// The keys that close a window of the program.
#pragma once

class QWidget;

// Esc closes the window, and Ctrl+W too when `ctrl_w` is set (the key W in
// any layout, letter_keys.h); from any of its widgets that does not use the
// key itself.
void close_with_keys(QWidget* w, bool ctrl_w);
