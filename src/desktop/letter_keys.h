// The letter keys of both programs (S and P over a picture, Ctrl+W, Ctrl+F,
// Ctrl+S, Ctrl+P, Ctrl+Shift+S) act on the key pressed, whatever the keyboard
// layout: with the Russian layout on, the key S gives «ы», and Qt names the
// key by that letter, yet the user pressed S, as Esc and Enter are pressed
// in any layout.
#pragma once

#include <QKeySequence>
#include <QList>

class QKeyEvent;
class QShortcut;
class QWidget;

// The Latin letter key (Qt::Key_A .. Qt::Key_Z) the user pressed, 0 for any
// other key: the event's own key where the layout gives a Latin letter;
// under a layout of another script (Russian: «ы» on S), the Latin letter of
// the key's place on the keyboard, read from the event's native scan code,
// which on X11 and on Wayland is the key's number, the kernel's key code
// plus 8. The places are those of the Latin letters on a PC keyboard
// (QWERTY), which Russian keyboards carry beside the Cyrillic ones.
int latin_letter_key(const QKeyEvent& event);

// A shortcut of the window `w` for `keys` (each taken once), heard from any of
// its widgets that does not use the keys itself. A letter with Ctrl, Alt or Meta is heard under a layout of
// another script too, by the key's place (latin_letter_key): Qt finds a
// shortcut's Latin letter only where the keyboard also has a Latin layout
// and the platform looks there (X11 and Wayland do, the Russian layout
// alone and offscreen do not). A letter alone is left to the widget with
// the keyboard, where it is text.
QShortcut* window_shortcut(QWidget* w, const QList<QKeySequence>& keys);
