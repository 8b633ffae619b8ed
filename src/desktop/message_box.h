// The message boxes of both programs. A message quotes names and paths («…»),
// which can be of any length: each box fits the screen it comes on, its
// buttons in reach and the cause after the quoted part in sight, by the rule
// of a window's line of words (fitted_line, path_line.h): a quoted part too
// long for the room is shortened in its middle, words that do not fit go on
// to the next line, and the whole text is then a button away («Показать
// подробности...»).
#pragma once

#include <QMessageBox>
#include <QString>

#include "desktop/path_line.h"

class QFont;
class QWidget;

// `text` (lines parted by "\n") as it fits `width` pixels of `font` and
// `lines` lines: each line by fitted_line, what it quotes («…») the parts it
// may shorten. Where that still takes more lines than `lines`, the lines in
// its middle give way to one "…": its first line stays, and its last ones,
// which tell the cause.
FittedLine fitted_message(const QString& text, const QFont& font, int width, int lines);

// Shows a message box over `parent` (none: in the middle of the screen) with
// `icon`, `title`, `text` and `buttons`, `default_button` pressed by Enter
// (none: Qt's choice), and waits for the answer: the button pressed (Esc:
// the box's escape button, Qt's choice). The text is shown as it stands,
// never read as markup, fitted to the screen (fitted_message) in the room a
// message box gives its text; shortened, it is whole in the box's details.
QMessageBox::StandardButton show_message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                         const QString& text,
                                         QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                         QMessageBox::StandardButton default_button = QMessageBox::NoButton);
