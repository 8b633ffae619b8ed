#include "common/file_bytes.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "common/error_words.h"

namespace {

// The cause of a failed read in words; without words of its own, the system's
// text goes to the log under what failed.
std::string read_cause(int error_number, const std::filesystem::path& file) {
    return error_words::cause_or_log(error_number, "Файл «" + file.string() + "» не прочитан", false);
}

}  // namespace

FileBytes read_whole_file(const std::filesystem::path& file) { return read_file_start(file, static_cast<std::size_t>(-1)); }

FileBytes read_file_start(const std::filesystem::path& file, std::size_t limit) {
    FileBytes out;
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (ec && ec.value() != ENOENT && ec.value() != ENOTDIR) {
        out.problem = read_cause(ec.value(), file);  // a loop of symbolic links, a folder without the right to read
        return out;
    }
    if (ec || !std::filesystem::exists(status)) {
        out.problem = "файл не найден";
        out.missing = true;
        return out;
    }
    if (std::filesystem::is_directory(status)) {
        out.problem = *error_words::cause(EISDIR);
        return out;
    }
    errno = 0;
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) {
        out.problem = read_cause(last_error(), file);
        return out;
    }
    char buffer[1 << 15];
    std::size_t n;
    while (out.bytes.size() < limit &&
           (n = std::fread(buffer, 1, std::min(sizeof buffer, limit - out.bytes.size()), f)) > 0)
        out.bytes.append(buffer, n);
    const bool failed = std::ferror(f);
    const int err = last_error();
    std::fclose(f);
    if (failed) {
        out.bytes.clear();
        out.problem = read_cause(err, file);
        return out;
    }
    out.read = true;
    return out;
}

int last_error() { return errno ? errno : EIO; }

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

int copy_into(const std::filesystem::path& from, int fd) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return last_error();
    int error = 0;
    for (;;) {
        const ssize_t n = ::copy_file_range(in, nullptr, fd, nullptr, 1 << 30, 0);
        if (n > 0) continue;
        if (n == 0) break;
        if (errno == EINTR) continue;
        if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP) {
            error = last_error();
            break;
        }
        // A file system that cannot copy in the kernel: read and write.
        char buffer[1 << 15];
        for (;;) {
            const ssize_t got = ::read(in, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) error = last_error();
            if (got <= 0) break;
            if (!write_all(fd, std::string_view(buffer, static_cast<std::size_t>(got)))) {
                error = last_error();
                break;
            }
        }
        break;
    }
    ::close(in);
    return error;
}

int write_beside(const std::filesystem::path& file, const std::function<int(int fd)>& fill) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) return EISDIR;
    // Another writer in the folder (a thread, the other program) or a file
    // left by a stop may hold a name: the next number is tried. Made only
    // where no file stands, the name never takes the place of one.
    const std::string own = std::string(kAsideNamePrefix) + std::to_string(::getpid()) + "-";
    for (int number = 0; number < 1000; ++number) {
        const std::filesystem::path aside = file.parent_path() / (own + std::to_string(number));
        const int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return last_error();
        }
        int error = fill(fd);
        // On the disk before it takes the name: a crash after the rename
        // finds the whole file there, not an empty one.
        if (!error && ::fsync(fd) != 0) error = last_error();
        if (::close(fd) != 0 && !error) error = last_error();
        if (!error && ::rename(aside.c_str(), file.c_str()) != 0) error = last_error();
        if (error) ::unlink(aside.c_str());
        return error;
    }
    return EEXIST;
}

std::string write_whole_file(const std::filesystem::path& file, std::string_view bytes) {
    const int error = write_beside(file, [bytes](int fd) { return write_all(fd, bytes) ? 0 : last_error(); });
    return error ? error_words::cause_or_log(error, "Файл «" + file.string() + "» не записан") : std::string();
}
