// What both programs do before their first window, once Qt's own texts are in
// Russian (qt_russian.h): the icon of their windows, the move into the user's
// working folder; and what that move has to tell the user, once the first
// window is open.
#pragma once

#include <string>
#include <vector>

#include "common/work_folder.h"

class QWidget;

// Gives every window of the program, whenever it is made, the icon that the
// menu entry names, as the installed icon theme holds it (the package installs
// it into hicolor, every theme's fallback), so that a window manager or a task
// bar shows the program's own icon. Where no theme holds it (the programs run
// from their build), the windows have none, as before, and the window manager
// shows its own.
void take_menu_icon();

// Makes the working folder ready (shipped files copied in where missing) and
// makes it the current folder. Returns false, after the message, when the
// folder cannot be used. `take` (Vortanel's hold on its folder) is called
// before anything is written into the folder; when it refuses, nothing is
// written and false is returned. What the user is to be told once (a newer
// shipped table that did not replace the user's own copy, a table that could
// not be copied) is put into `notices`, for show_start_notices. A message
// shown meanwhile (the refusal to start) stands in front until it is
// answered (refusal_in_front.h).
bool enter_work_folder(std::vector<std::string>& notices, const TakeWorkFolder& take = {});

// The title of those notices: each tells of the program's tables.
inline constexpr const char* kStartNoticeTitle = "Таблицы программы";

// Shows each notice in a message box over `window`, once the window is on the
// screen (at once when it is already), from the event loop, one after the
// other as the user closes them.
void show_start_notices(QWidget& window, std::vector<std::string> notices);
