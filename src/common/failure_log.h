// The log of failures: the technical detail behind a message the user saw (the
// SQL statement that failed and the database library's own words, the system's
// error text). The message box says in Russian what failed; this detail goes to
// the log only. The programs name their log file in the working folder at start
// (vortanel.log, quillmer.log); until one is named, or when it cannot be
// written, the lines go to the standard error stream.
#pragma once

#include <filesystem>
#include <string_view>

namespace failure_log {

void set_file(const std::filesystem::path& file);

// One line: what failed (as the user was told) and the detail.
void write(std::string_view what_failed, std::string_view detail);

}  // namespace failure_log
