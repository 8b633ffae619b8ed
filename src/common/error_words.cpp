/*
 * Turns system error numbers into Russian phrases for messages. One switch in cause() holds the
 * wordings, and the other two functions fall back on it or build on it. file_cause() first looks
 * at the folder on disk, while cause_or_log() swaps a number without words for the general phrase
 * and logs the system's text.
 */
#include "common/error_words.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "common/failure_log.h"

namespace error_words {

std::optional<std::string> cause(int error_number, bool writing) {
    switch (error_number) {
        case ENOSPC:
        case EDQUOT: return "на диске нет свободного места";
        case EACCES:
        case EPERM: return writing ? "нет прав на запись" : "нет прав на чтение";
        case EROFS: return "диск доступен только для чтения";
        case EFBIG: return "файл больше, чем позволяет система";
        case ENAMETOOLONG: return "имя файла длиннее, чем позволяет система";
        case ENOENT: return "папка не найдена";
        case ENOTDIR: return "на месте папки находится файл";
        case EISDIR: return "на месте файла находится папка";
        case ELOOP: return "символические ссылки в пути к файлу ведут по кругу";
        default: return std::nullopt;
    }
}

std::optional<std::string> file_cause(int error_number, const std::filesystem::path& file, bool writing) {
    if (error_number == ENOENT) {
        std::error_code ec;
        // A bare name such as "af.txt" has no parent path, so the current folder is checked
        // instead; an empty path would not pass as a directory.
        const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
        // With ec a failed check gives false instead of throwing, and cause() then words the
        // error.
        if (std::filesystem::is_directory(folder, ec)) return "файл не найден";
    }
    return cause(error_number, writing);
}

std::string cause_or_log(int error_number, std::string_view what_failed, bool writing) {
    if (std::optional<std::string> words = cause(error_number, writing)) return *words;
    failure_log::write(what_failed,
                       std::string(std::strerror(error_number)) + " (errno " + std::to_string(error_number) + ")");
    return kGeneralCause;
}

}  // namespace error_words
