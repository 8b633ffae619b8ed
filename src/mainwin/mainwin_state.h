// Run variables of the main window, its handlers and the databases.
#pragma once

struct MainwinState {
};
