// Every handler of the main window's model, bound in one place: the boxes' change
// handlers, the people and city databases, "Рассчитать" with the square chart
// control, and the commands of the forecasts.
#pragma once

#include <filesystem>
#include <memory>

struct DatabaseHandlers;
struct Session;

// Binds the handlers to the session's form model. Database paths left empty take
// the usual places. Returns the databases' handlers, whose city picker the window
// layer shows; the bound controls keep them alive.
std::shared_ptr<DatabaseHandlers> connect_main_window(Session& s, std::filesystem::path people_path = {},
                                                      std::filesystem::path city_path = {});
