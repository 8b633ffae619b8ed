// Reading and writing a whole file without surprises: a missing file, a folder
// where the file should be, or a file that cannot be read or written gives a
// short Russian phrase saying why (error_words), never an exception; the
// system's own text of an error without such words goes to the failure log.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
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

// The error number of the call that has just failed, never 0.
int last_error();

// Writes all of the bytes to the open file descriptor, again where a signal
// interrupted a write; false (errno set) when it cannot.
bool write_all(int fd, std::string_view bytes);

// Copies the whole file at `from` to the end of the open file descriptor;
// 0 or the error number.
int copy_into(const std::filesystem::path& from, int fd);

// How the names of the files written beside their target begin: a hidden name
// of the program's own, the process and a number after it. Short whatever the
// target's name, so that a name as long as the system allows can be written.
inline constexpr std::string_view kAsideNamePrefix = ".vortanel-new-";

// Writes the file through a file of its own beside it: a name beginning with
// kAsideNamePrefix that no file of the folder has (made anew, never opened
// where a file stands), filled by `fill` (0 or the error number), flushed to
// the disk, and only then renamed into the file's place. A stop at any moment
// leaves an earlier file of that name as it was, never an empty or half one,
// and a failure removes the file beside it. Made with the rights of any new
// file (0666 less the umask). Returns 0 or the error number.
int write_beside(const std::filesystem::path& file, const std::function<int(int fd)>& fill);

// Writes the bytes to the file through a file beside it (write_beside).
// Returns "" when written, else why not, in words.
std::string write_whole_file(const std::filesystem::path& file, std::string_view bytes);
