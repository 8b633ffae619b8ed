// What both programs do before their first window, once Qt's own texts are in
// Russian (qt_russian.h): the move into the user's working folder.
#pragma once

#include "common/work_folder.h"

// Makes the working folder ready (shipped files copied in where missing) and
// makes it the current folder. Tells the user once what needs telling; returns
// false, after the message, when the folder cannot be used. `take` (Vortanel's
// hold on its folder) is called before anything is written into the folder;
// when it refuses, nothing is written and false is returned.
bool enter_work_folder(const TakeWorkFolder& take = {});
