// The keys that leave a window, one table for every window of both programs
// but Vortanel's main window (which would end the program): Esc and Ctrl+W.
#pragma once

#include <functional>

class QWidget;

// Ctrl+W (the key W in any layout, letter_keys.h) closes the window; Esc runs
// `escape` where the window has something to leave first (an open edit, a row
// that waits) and otherwise closes it too. Both are heard from any of the
// window's widgets that does not use the key itself.
void close_with_keys(QWidget* w, std::function<void()> escape = {});
