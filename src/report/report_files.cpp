#include "report/report_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace {

std::string cause_of(int error_number) {
    switch (error_number) {
        case ENOSPC:
        case EDQUOT:
            return "на диске нет свободного места";
        case EACCES:
        case EPERM:
            return "нет прав на запись";
        case EROFS:
            return "диск доступен только для чтения";
        case EFBIG:
            return "файл больше, чем позволяет система";
        case ENOENT:
        case ENOTDIR:
            return "папка не найдена";
        case EISDIR:
            return "на месте файла находится папка";
        default:
            return std::strerror(error_number);
    }
}

std::string message_for(ReportFileError::Action action, const std::filesystem::path& path, int error_number) {
    std::string what;
    switch (action) {
        case ReportFileError::Action::Write: what = "Не удалось записать файл отчёта "; break;
        case ReportFileError::Action::Delete: what = "Не удалось удалить файл отчёта "; break;
        case ReportFileError::Action::Read: what = "Не удалось прочитать файл отчёта "; break;
    }
    return what + "\"" + path.string() + "\": " + cause_of(error_number) + ". Расчёт остановлен.";
}

}  // namespace

ReportFileError::ReportFileError(Action action, std::filesystem::path path, int error_number)
    : std::runtime_error(message_for(action, path, error_number)),
      path_(std::move(path)),
      error_number_(error_number),
      user_message_(what()) {}

ReportFiles::~ReportFiles() {
    abandon_all();
    drop_staged();
}

void ReportFiles::stage(const std::string& fresh, const std::string& target) {
    for (auto& entry : staged_)
        if (entry.second == target) {
            if (!entry.first.empty() && entry.first != fresh) std::remove(entry.first.c_str());
            entry.first = fresh;
            return;
        }
    staged_.emplace_back(fresh, target);
}

void ReportFiles::commit_staged() {
    while (!staged_.empty()) {
        const auto [fresh, target] = staged_.front();
        staged_.erase(staged_.begin());
        std::error_code ec;
        if (fresh.empty()) {
            std::filesystem::remove(target, ec);
            if (ec) throw ReportFileError(ReportFileError::Action::Delete, target, ec.value());
            continue;
        }
        std::filesystem::rename(fresh, target, ec);
        if (ec) {
            std::remove(fresh.c_str());
            throw ReportFileError(ReportFileError::Action::Write, target, ec.value());
        }
    }
}

void ReportFiles::drop_staged() noexcept {
    for (const auto& [fresh, target] : staged_)
        if (!fresh.empty()) std::remove(fresh.c_str());
    staged_.clear();
}

void ReportFiles::append(const std::string& path, std::string_view bytes) {
    auto it = open_.find(path);
    if (it == open_.end()) {
        if (open_.size() >= kMaxOpen) close_all();
        errno = 0;
        std::FILE* f = std::fopen(path.c_str(), "ab");
        if (!f) throw ReportFileError(ReportFileError::Action::Write, path, errno ? errno : EIO);
        std::setvbuf(f, nullptr, _IOFBF, 1 << 16);
        it = open_.emplace(path, OpenFile{f}).first;
    }
    if (bytes.empty()) return;
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), it->second.file) != bytes.size()) {
        const int err = errno ? errno : EIO;
        std::fclose(it->second.file);
        open_.erase(it);
        throw ReportFileError(ReportFileError::Action::Write, path, err);
    }
}

void ReportFiles::close(const std::string& path) {
    auto it = open_.find(path);
    if (it == open_.end()) return;
    std::FILE* f = it->second.file;
    open_.erase(it);
    errno = 0;
    const bool flushed = std::fflush(f) == 0;
    const int flush_error = errno;
    const bool closed = std::fclose(f) == 0;
    if (!flushed || !closed)
        throw ReportFileError(ReportFileError::Action::Write, path,
                              flush_error ? flush_error : (errno ? errno : EIO));
}

void ReportFiles::discard(const std::string& path) {
    auto it = open_.find(path);
    if (it == open_.end()) return;
    std::FILE* f = it->second.file;
    open_.erase(it);
    // What is still buffered belongs to a file that is about to be deleted, so
    // an error while it is written out loses nothing and is ignored.
    std::fclose(f);
}

void ReportFiles::close_all() {
    while (!open_.empty()) {
        const std::string path = open_.begin()->first;
        close(path);
    }
}

void ReportFiles::abandon_all() noexcept {
    for (auto& [path, entry] : open_) std::fclose(entry.file);
    open_.clear();
}
