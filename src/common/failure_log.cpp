/*
 * Appends each failure as one line to the named file, opened anew for every write. One mutex
 * covers both the path and the writing, so threads cannot mix their lines.
 */
#include "common/failure_log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace failure_log {

namespace {

std::mutex guard;
std::filesystem::path log_file;

}  // namespace

void set_file(const std::filesystem::path& file) {
    const std::lock_guard<std::mutex> lock(guard);
    log_file = file;
}

void write(std::string_view what_failed, std::string_view detail) {
    std::string line(what_failed);
    line += " | ";
    line += detail;
    line += '\n';
    const std::lock_guard<std::mutex> lock(guard);
    if (!log_file.empty()) {
        if (std::FILE* f = std::fopen(log_file.c_str(), "ab")) {
            const bool written = std::fwrite(line.data(), 1, line.size(), f) == line.size();
            // Buffered bytes may fail only at fclose, so its result decides too.
            if (std::fclose(f) == 0 && written) return;
        }
    }
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace failure_log
