// Every handler of the main window's model, bound from one place: each subsystem
// binds its own controls in a connect function beside its handlers, and
// connect_main_window calls every one of them, each call naming the controls it
// binds (wiring.cpp). A new command or box handler goes into its subsystem's
// connect function, or a new one called from there.
#pragma once

#include <memory>

struct DatabaseHandlers;
struct Session;

// Binds the handlers to the session's form model. The people and city databases
// are where the list of data files says for the session (connect_database_handlers).
// Returns the databases' handlers, whose city picker the window layer shows; the
// bound controls keep them alive.
std::shared_ptr<DatabaseHandlers> connect_main_window(Session& s);
