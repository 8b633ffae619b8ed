// What both programs do before their first window: Qt's own texts in Russian,
// and the move into the user's working folder.
#pragma once

#include "common/work_folder.h"

class QCoreApplication;
class QTranslator;

// Loads Qt's Russian translation (the buttons of the standard dialogs, the print
// and file dialogs). Returns the installed translator, or nullptr when the
// translation is not installed (Qt's texts then stay English).
QTranslator* install_qt_russian(QCoreApplication& app);

// Makes the working folder ready (shipped files copied in where missing) and
// makes it the current folder. Tells the user once what needs telling; returns
// false, after the message, when the folder cannot be used. `take` (Vortanel's
// hold on its folder) is called before anything is written into the folder;
// when it refuses, nothing is written and false is returned.
bool enter_work_folder(const TakeWorkFolder& take = {});
