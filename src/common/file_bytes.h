// Reading and writing a whole file without surprises: a missing file, a folder
// where the file should be, or a file that cannot be read or written gives a
// short Russian phrase saying why (error_words), never an exception; the
// system's own text of an error without such words goes to the failure log.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

struct FileBytes {
    bool read = false;
    std::string bytes;
    std::string problem;   // "" when read; else "файл не найден", "на месте файла находится папка", ...
    bool missing = false;  // there is no file of that name
};

FileBytes read_whole_file(const std::filesystem::path& file);
// The file's first bytes, at most `limit` of them.
FileBytes read_file_start(const std::filesystem::path& file, std::size_t limit);

// Writes all of the bytes to the open file descriptor, again where a signal
// interrupted a write; false (errno set) when it cannot.
bool write_all(int fd, std::string_view bytes);

// Writes the bytes to the file through a temporary file beside it, put in place
// only once complete, so that a failed write leaves an earlier file of that name
// as it was. Returns "" when written, else why not, in words.
std::string write_whole_file(const std::filesystem::path& file, std::string_view bytes);
