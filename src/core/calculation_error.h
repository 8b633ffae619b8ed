// A calculation that meets a value it cannot go on with stops: the stage throws
// CalculationError with a message for the user, run_calculation (core/session.h)
// shows it once, and the stopped run hands nothing over, as after a report file
// that cannot be written.
#pragma once

#include <stdexcept>
#include <string>

class CalculationError : public std::runtime_error {
public:
    explicit CalculationError(const std::string& user_message) : std::runtime_error(user_message) {}
    // The message for the user, in Russian.
    std::string user_message() const { return what(); }
};
