// The main window as a model: one member per control, named as the window names it.
#pragma once

#include "mainwin/controls.h"

struct Formmain {
};
