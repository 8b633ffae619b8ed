#include "report/report_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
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
        case ENOTDIR:
            return "папка не найдена";
        case EISDIR:
            return "на месте файла находится папка";
        default:
            return std::strerror(error_number);
    }
}

// A missing file and a missing folder give the same error number; the user is
// told which of the two is gone.
std::string cause_at(const std::filesystem::path& path, int error_number) {
    if (error_number != ENOENT) return cause_of(error_number);
    std::error_code ec;
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    return std::filesystem::is_directory(folder, ec) ? "файл не найден" : "папка не найдена";
}

std::string message_for(ReportFileError::Action action, const std::filesystem::path& path, int error_number) {
    std::string what;
    switch (action) {
        case ReportFileError::Action::Write: what = "Не удалось записать файл отчёта "; break;
        case ReportFileError::Action::Delete: what = "Не удалось удалить файл отчёта "; break;
        case ReportFileError::Action::Read: what = "Не удалось прочитать файл отчёта "; break;
    }
    return what + "\"" + path.string() + "\": " + cause_at(path, error_number) + ". Расчёт остановлен.";
}

}  // namespace

ReportFileError::ReportFileError(Action action, std::filesystem::path path, int error_number)
    : std::runtime_error(message_for(action, path, error_number)),
      path_(std::move(path)),
      error_number_(error_number),
      user_message_(what()) {}

ReportFiles::~ReportFiles() {
    abandon_all();
    drop_run();
}

void ReportFiles::append(const std::string& path, std::string_view bytes) {
    auto it = open_.find(path);
    if (it == open_.end()) {
        if (open_.size() >= kMaxOpen) close_all();
        const std::string where = write_path(path);
        errno = 0;
        std::FILE* f = std::fopen(where.c_str(), "ab");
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

// ---- The run of one calculation --------------------------------------------------

namespace {

struct Failure {
    std::string path;
    int error_number = 0;
    ReportFileError::Action action = ReportFileError::Action::Write;
};

// Puts fresh in place of target by one rename: at every moment target names
// the old file or the new one, never nothing, so a viewer that opens it reads
// one whole version. An old regular file is exchanged with the new one and then
// removed from the staging folder: renaming over it would be as safe, but makes
// the file system write the new one out to the disk at once (its guard for
// replacing by rename), which costs a calculation many times its own time.
// Where there is no old file, or the file system cannot exchange, the new one is
// renamed over the old. Returns 0 or the error number.
int replace_by_rename(const std::string& fresh, const std::string& target) {
    struct stat old {};
    if (::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
        ::renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
        ::unlink(fresh.c_str());
        return 0;
    }
    return std::rename(fresh.c_str(), target.c_str()) == 0 ? 0 : (errno ? errno : EIO);
}

// A line of the commit list: "+name" followed by a tab and the staged file's
// inode number (the file to put in place), or "-name" (the file to delete).
struct CommitLine {
    char action = 0;
    std::string name;
    std::optional<unsigned long long> inode;
};

CommitLine read_commit_line(std::string_view line) {
    CommitLine c;
    c.action = line[0];
    line.remove_prefix(1);
    const std::size_t tab = line.find('\t');
    c.name = std::string(line.substr(0, tab));
    if (tab != std::string_view::npos) {
        unsigned long long inode = 0;
        const std::string_view digits = line.substr(tab + 1);
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), inode);
        if (ec == std::errc() && end == digits.data() + digits.size()) c.inode = inode;
    }
    return c;
}

// Carries out a commit list: each staged file takes its place, each deleted file
// goes. Done again after a kill it finishes what is left: a file already moved is
// no longer staged, and a staged name that holds another file than the one
// listed holds the old file, exchanged out of place just before the kill.
// Goes on past a failure, so that as much as can be is in place; returns the
// first failure.
std::optional<Failure> apply_commit_list(const std::string& folder, const std::string& staging,
                                         std::string_view list) {
    std::optional<Failure> first;
    while (!list.empty()) {
        const std::size_t end = list.find('\n');
        const std::string_view line = list.substr(0, end);
        list.remove_prefix(end == std::string_view::npos ? list.size() : end + 1);
        if (line.size() < 2) continue;
        const CommitLine c = read_commit_line(line);
        const std::string target = folder + c.name;
        if (c.action == '+') {
            const std::string fresh = staging + c.name;
            struct stat st {};
            if (::lstat(fresh.c_str(), &st) != 0) continue;
            if (c.inode && st.st_ino != *c.inode) {
                ::unlink(fresh.c_str());
                continue;
            }
            const int error = replace_by_rename(fresh, target);
            if (error && !first) first = Failure{target, error, ReportFileError::Action::Write};
        } else if (c.action == '-') {
            std::error_code ec;
            std::filesystem::remove(target, ec);
            if (ec && !first) first = Failure{target, ec.value(), ReportFileError::Action::Delete};
        }
    }
    return first;
}

bool write_whole(const std::string& path, std::string_view bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return (std::fclose(f) == 0) && written;
}

std::string folder_prefix(const std::filesystem::path& folder) {
    std::string prefix = folder.native();
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    return prefix;
}

// Finishes a commit that a kill interrupted, then removes the staging folder.
void clear_staging(const std::string& folder, const std::string& staging) noexcept {
    std::string list;
    if (std::FILE* f = std::fopen((staging + kRunCommitList).c_str(), "rb")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) list.append(buffer, n);
        std::fclose(f);
        apply_commit_list(folder, staging, list);
    }
    std::error_code ec;
    std::filesystem::remove_all(staging, ec);
}

}  // namespace

std::string_view ReportFiles::run_name(const std::string& path) const {
    if (!run_active_ || path.size() <= run_prefix_.size() || path.compare(0, run_prefix_.size(), run_prefix_) != 0)
        return {};
    std::string_view name(path);
    name.remove_prefix(run_prefix_.size());
    if (name.find('/') != std::string_view::npos) return {};
    return name;
}

std::string ReportFiles::write_path(const std::string& path) {
    const std::string_view name = run_name(path);
    if (name.empty()) return path;
    const std::string key(name);
    auto it = run_touched_.find(key);
    if (it == run_touched_.end()) {
        // The first write of the run to this file: it continues what the file
        // holds, so the staged copy starts with it.
        Touch touch = Touch::Staged;
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0) {
            if (S_ISDIR(st.st_mode)) throw ReportFileError(ReportFileError::Action::Write, path, EISDIR);
            if (S_ISREG(st.st_mode)) {
                std::error_code ec;
                std::filesystem::copy_file(path, run_staging_ + key, ec);
                if (ec) throw ReportFileError(ReportFileError::Action::Write, path, ec.value());
            } else {
                touch = Touch::Direct;
            }
        } else if (errno != ENOENT) {
            throw ReportFileError(ReportFileError::Action::Write, path, errno);
        }
        it = run_touched_.emplace(key, touch).first;
    }
    if (it->second == Touch::Direct) return path;
    it->second = Touch::Staged;
    return run_staging_ + key;
}

std::string ReportFiles::read_path(const std::string& path) const {
    const std::string_view name = run_name(path);
    if (name.empty()) return path;
    const auto it = run_touched_.find(std::string(name));
    if (it == run_touched_.end() || it->second == Touch::Direct) return path;
    return run_staging_ + std::string(name);
}

void ReportFiles::remove(const std::string& path) {
    discard(path);
    const std::string_view name = run_name(path);
    std::error_code ec;
    if (name.empty()) {
        std::filesystem::remove(path, ec);
        if (ec) throw ReportFileError(ReportFileError::Action::Delete, path, ec.value());
        return;
    }
    const std::string key(name);
    if (!run_touched_.count(key) && std::filesystem::is_directory(path, ec))
        throw ReportFileError(ReportFileError::Action::Delete, path, EISDIR);
    run_touched_[key] = Touch::Deleted;
    std::filesystem::remove(run_staging_ + key, ec);
    if (ec) throw ReportFileError(ReportFileError::Action::Delete, path, ec.value());
}

void ReportFiles::require_run(std::string_view what, const std::string& path) const {
    if (run_active_) return;
    throw std::logic_error(std::string(what) + " \"" + path +
                           "\" outside a calculation's run: a file is replaced whole only by a run "
                           "(run_calculation, core/session.h), which keeps the old one until the "
                           "calculation is complete");
}

void ReportFiles::begin_run(const std::string& prefix) {
    drop_run();
    close_all();
    run_prefix_ = prefix;
    run_staging_ = prefix + kRunStagingFolder + "/";
    clear_staging(run_prefix_, run_staging_);
    std::error_code ec;
    std::filesystem::create_directory(run_staging_, ec);
    // Named by the working folder, which the user knows (as a folder, so that a
    // missing one is called a missing folder).
    if (ec) throw ReportFileError(ReportFileError::Action::Write, prefix, ec.value());
    run_active_ = true;
}

void ReportFiles::commit_run() {
    if (!run_active_) return;
    try {
        close_all();
    } catch (...) {
        drop_run();
        throw;
    }
    std::string list;
    for (const auto& [name, touch] : run_touched_) {
        if (touch == Touch::Direct) continue;
        if (touch == Touch::Deleted) {
            list += "-" + name + "\n";
            continue;
        }
        list += "+" + name;
        // The staged file's identity, so that a commit finished after a kill
        // tells it from the old file it was exchanged with.
        struct stat st {};
        if (::lstat((run_staging_ + name).c_str(), &st) == 0) list += "\t" + std::to_string(st.st_ino);
        list += "\n";
    }
    const std::string marker = run_staging_ + kRunCommitList;
    const std::string unfinished = marker + ".part";
    if (!write_whole(unfinished, list) || std::rename(unfinished.c_str(), marker.c_str()) != 0) {
        const int err = errno ? errno : EIO;
        drop_run();
        throw ReportFileError(ReportFileError::Action::Write, marker, err);
    }
    const std::optional<Failure> failure = apply_commit_list(run_prefix_, run_staging_, list);
    run_active_ = false;
    run_touched_.clear();
    std::error_code ec;
    std::filesystem::remove_all(run_staging_, ec);
    if (failure) throw ReportFileError(failure->action, failure->path, failure->error_number);
}

void ReportFiles::drop_run() noexcept {
    if (!run_active_) return;
    abandon_all();
    run_active_ = false;
    run_touched_.clear();
    std::error_code ec;
    std::filesystem::remove_all(run_staging_, ec);
}

void recover_interrupted_run(const std::filesystem::path& work_folder) noexcept {
    const std::string prefix = folder_prefix(work_folder);
    clear_staging(prefix, prefix + kRunStagingFolder + "/");
}
