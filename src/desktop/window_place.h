// Where the program's windows open on the screen: a Qt window moved to its spot
// by the rule of window_spot.h, beside the window it is opened from and clear
// of the main window and of every other window of the program (and of those of
// the program that started this one), else over the others' bodies only, else
// over the main window sooner than over another's title, bar or path line; a
// window shown again where it stands; a window opened again and again where
// it last closed; and what of them is handed over to a program this one
// starts (windows_handover.h). The windows count with the frames a window
// manager puts round them.
#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

#include <map>

#include "desktop/windows_handover.h"

class QEvent;
class QWidget;
class WindowMemory;

// The main window the others open beside and its tab control; both may be null
// (before the main window is built, in a test, in the chart viewer). And where
// the windows that open again and again stood when they last closed (null:
// nowhere kept).
struct MainWindowPlace {
    const QWidget* main_window = nullptr;
    const QWidget* tabs = nullptr;
    WindowMemory* memory = nullptr;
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

// A window shown again, about to come to the front: it keeps the place and
// the size it has, where the user last saw it (or put it), whatever windows
// opened meanwhile. Only a window that no longer fits its screen (a screen
// gone, or made smaller) moves back onto it, made smaller where need be.
void place_shown_again(QWidget* w, const MainWindowPlace& place);

// The frame a window manager puts round a window of this program: that of
// `w`'s window where Qt knows it, else that of another open window of the
// program; none (0 × 0) without a manager, or before one has framed a window.
QSize window_frame_size(const QWidget* w);

// Keeps the top-level window `w` whole on its screen from now on, by the rule
// of whole_on_screen (window_spot.h): moved back onto it whenever it is shown
// and whenever the program grows it past an edge (a dialog grown by one of its
// buttons, a window its contents would widen). A size the user drags it to is
// the user's and stays as it is. Every window placed here is kept so.
void keep_whole_on_screen(QWidget* w);

// Places a window that the user opens again and again under one name (a
// database window, by its file) where the window of that name last closed,
// at that size, moved onto the screen where need be; the first time, or
// without the place's memory, by place_window. A window that opened elsewhere
// each time, as the windows open around it changed, would have to be looked for.
void place_where_last_closed(QWidget* w, const QString& name, const MainWindowPlace& place);

// Where the windows placed by place_where_last_closed stood when they closed
// (hid), by their names. Vortanel's main() keeps one as long as the program
// runs.
class WindowMemory : public QObject {
public:
    // Places the window as place_where_last_closed says, and from then on
    // remembers where it stands each time it hides.
    void place(QWidget* w, const QString& name, const MainWindowPlace& place);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Watched {
        QString name;
        QMargins frame;  // the frame it was placed with, until Qt knows its own
    };
    std::map<const QObject*, Watched> watched_;
    std::map<QString, QRect> closed_at_;  // frames included
};
