// The keyboard back to the program that started the viewer. With no window
// manager the X server gives the keyboard to nobody when the window that had it
// closes, and Vortanel, which started the viewer from its main window, would
// not hear its keys until clicked; the viewer hands the keyboard back itself.
#pragma once

// Gives the keyboard to the X window `window` (Vortanel's, as it handed its id
// over). Does nothing off an X display, for the id 0, or when that window is no
// longer shown.
void give_keyboard_to(unsigned long long window);
