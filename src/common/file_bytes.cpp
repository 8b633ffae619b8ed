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
        out.problem = read_cause(errno ? errno : EIO, file);
        return out;
    }
    char buffer[1 << 15];
    std::size_t n;
    while (out.bytes.size() < limit &&
           (n = std::fread(buffer, 1, std::min(sizeof buffer, limit - out.bytes.size()), f)) > 0)
        out.bytes.append(buffer, n);
    const bool failed = std::ferror(f);
    const int err = errno ? errno : EIO;
    std::fclose(f);
    if (failed) {
        out.bytes.clear();
        out.problem = read_cause(err, file);
        return out;
    }
    out.read = true;
    return out;
}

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

std::string write_whole_file(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path aside = file;
    aside += ".new";
    const auto fail = [&](int error_number, bool remove_aside) {
        if (remove_aside) ::unlink(aside.c_str());
        return error_words::cause_or_log(error_number, "Файл «" + file.string() + "» не записан");
    };
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) return fail(EISDIR, false);
    const int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return fail(errno ? errno : EIO, false);
    if (!write_all(fd, bytes)) {
        const int err = errno ? errno : EIO;
        ::close(fd);
        return fail(err, true);
    }
    if (::close(fd) != 0) return fail(errno ? errno : EIO, true);
    if (::rename(aside.c_str(), file.c_str()) != 0) return fail(errno ? errno : EIO, true);
    return {};
}
