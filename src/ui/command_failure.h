// What the user reads when a command of a window fails with an exception: in
// Russian, never the exception's own (English) text, which goes to the failure
// log with what the user was told.
#pragma once

#include <exception>
#include <string>

// The message for the failure `failure` (std::current_exception() in a catch
// block); writes its detail to the failure log where the message leaves it out.
std::string command_failure_message(const std::exception_ptr& failure);
