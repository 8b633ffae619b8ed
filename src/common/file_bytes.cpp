#include "common/file_bytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

FileBytes read_whole_file(const std::filesystem::path& file) {
    FileBytes out;
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status)) {
        out.problem = "файл не найден";
        return out;
    }
    if (std::filesystem::is_directory(status)) {
        out.problem = "на месте файла папка";
        return out;
    }
    errno = 0;
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) {
        out.problem = std::string("файл не открывается: ") + std::strerror(errno ? errno : EIO);
        return out;
    }
    char buffer[1 << 15];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.bytes.append(buffer, n);
    const bool failed = std::ferror(f);
    const int err = errno ? errno : EIO;
    std::fclose(f);
    if (failed) {
        out.bytes.clear();
        out.problem = std::string("файл не читается: ") + std::strerror(err);
        return out;
    }
    out.read = true;
    return out;
}
