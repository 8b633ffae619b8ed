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

#include "common/error_words.h"
#include "common/file_bytes.h"
#include "common/message_endings.h"

namespace {

// What a failed path is to the user: the working folder (a run's staging begins
// there), the staging folder itself (a path ending in it and "/"), one of the
// program's own files inside the staging folder, or a file of the folder (a
// report or a hand-over).
enum class PathKind { Folder,
                      Staging,
                      Internal,
                      File };

PathKind kind_of(const std::filesystem::path& path) {
    const std::string& p = path.native();
    const std::string staging = std::string(kRunStagingFolder) + "/";
    if (p == staging || (p.size() > staging.size() && p.ends_with("/" + staging))) return PathKind::Staging;
    if (p.empty() || p.back() == '/') return PathKind::Folder;
    if (p.rfind(staging, 0) == 0 || p.find("/" + staging) != std::string::npos) return PathKind::Internal;
    return PathKind::File;
}

// The working folder of a path as the user knows it: a folder prefix without its
// final "/", the folder that holds the staging folder.
std::string folder_of(const std::filesystem::path& path, PathKind kind) {
    std::string p = path.native();
    if (kind == PathKind::Internal) p = p.substr(0, p.rfind(std::string(kRunStagingFolder) + "/"));
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p.empty() ? std::filesystem::current_path().string() : p;
}

// The cause in words. A missing file and a missing folder give the same error
// number; the user is told which of the two is gone.
std::string cause_at(const std::filesystem::path& path, PathKind kind, ReportFileError::Action action,
                     int error_number) {
    const bool writing = action != ReportFileError::Action::Read;
    if (kind == PathKind::File)
        if (std::optional<std::string> words = error_words::file_cause(error_number, path, writing)) return *words;
    return error_words::cause_or_log(error_number, path.string(), writing);
}

std::string message_for(ReportFileError::Action action, const std::filesystem::path& path, int error_number) {
    const PathKind kind = kind_of(path);
    std::string what;
    switch (kind) {
        case PathKind::Folder:
            what = "Не удалось записать файлы расчета в рабочую папку «" + folder_of(path, kind) + "»";
            break;
        case PathKind::Staging: {
            std::string folder = path.native();
            folder.pop_back();
            what = "Не удалось записать файлы расчета в служебную папку программы «" + folder + "»";
            break;
        }
        case PathKind::Internal: {
            const char* verb = action == ReportFileError::Action::Delete ? "удалить"
                               : action == ReportFileError::Action::Read ? "прочитать"
                                                                         : "записать";
            what = std::string("Не удалось ") + verb + " служебный файл программы в рабочей папке «" +
                   folder_of(path, kind) + "»";
            break;
        }
        case PathKind::File:
            switch (action) {
                case ReportFileError::Action::Write: what = "Не удалось записать файл «"; break;
                case ReportFileError::Action::Delete: what = "Не удалось удалить файл «"; break;
                case ReportFileError::Action::Read: what = "Не удалось прочитать файл «"; break;
            }
            what += path.string() + "»";
            break;
    }
    return what + ": " + cause_at(path, kind, action, error_number) + "." + kCalculationStopped;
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
    // The staging folder goes with the writer that made it (it is empty now, or
    // holds what the next start clears).
    if (staging_known_) ::rmdir(run_staging_.c_str());
}

namespace {

int open_to_append(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
}

}  // namespace

bool ReportFiles::write_out(OpenFile& file) {
    if (file.buffer.empty()) return true;
    file.whole = false;
    if (!write_all(file.fd, file.buffer)) return false;
    file.buffer.clear();
    return true;
}

void ReportFiles::append(const std::string& path, std::string_view bytes) {
    if (!run_active_) require_run("append to", path);
    auto it = open_.find(path);
    if (it == open_.end()) {
        if (open_.size() >= kMaxOpen) close_all();
        bool made_anew = false;
        const int fd = open_for_append(path, made_anew);
        it = open_.emplace(path, OpenFile{fd, {}, made_anew}).first;
    }
    if (bytes.empty()) return;
    OpenFile& file = it->second;
    errno = 0;
    bool written = true;
    if (file.buffer.size() + bytes.size() <= kBufferSize) {
        file.buffer.append(bytes);
    } else if (!write_out(file)) {
        written = false;
    } else if (bytes.size() >= kBufferSize) {
        file.whole = false;
        written = write_all(file.fd, bytes);
    } else {
        file.buffer.append(bytes);
    }
    if (!written) {
        const int err = last_error();
        ::close(file.fd);
        open_.erase(it);
        throw ReportFileError(ReportFileError::Action::Write, path, err);
    }
}

void ReportFiles::close(const std::string& path) {
    auto it = open_.find(path);
    if (it == open_.end()) return;
    OpenFile file = std::move(it->second);
    open_.erase(it);
    errno = 0;
    const bool written = write_out(file);
    const int write_error = written ? 0 : last_error();
    const bool closed = ::close(file.fd) == 0;
    if (!written || !closed)
        throw ReportFileError(ReportFileError::Action::Write, path, written ? last_error() : write_error);
}

bool ReportFiles::whole_content(const std::string& path, std::string& out) const {
    const auto it = open_.find(path);
    if (it == open_.end() || !it->second.whole) return false;
    out += it->second.buffer;
    return true;
}

void ReportFiles::discard(const std::string& path) {
    auto it = open_.find(path);
    if (it == open_.end()) return;
    // What is still buffered belongs to a file that is about to be deleted.
    ::close(it->second.fd);
    open_.erase(it);
}

void ReportFiles::close_all() {
    while (!open_.empty()) {
        const std::string path = open_.begin()->first;
        close(path);
    }
}

void ReportFiles::abandon_all() noexcept {
    for (auto& [path, file] : open_) {
        write_out(file);
        ::close(file.fd);
    }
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
// one whole version. An old file is exchanged with the new one and then removed
// from the staging folder: renaming over it would be as safe, but makes the file
// system write the new one out to the disk at once (its guard for replacing by
// rename), which costs a calculation many times its own time. Where there was
// no old file, or the file system cannot exchange, the new one is renamed over
// the old. Returns 0 or the error number.
int put_in_place(const std::string& fresh, const std::string& target, bool target_exists) {
    if (target_exists &&
        ::renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
        if (::unlink(fresh.c_str()) == 0 || errno != EISDIR) return 0;
        // A folder had taken the old file's place meanwhile: it goes back.
        ::renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE);
        return EISDIR;
    }
    return std::rename(fresh.c_str(), target.c_str()) == 0 ? 0 : last_error();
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

// Finishes the commit list of a process killed while it put its files in place:
// each staged file still there takes its place, each deleted file goes. A file
// already moved is no longer staged, and a staged name that holds another file
// than the one listed holds the old file, exchanged out of place just before
// the kill.
void finish_commit_list(const std::string& folder, const std::string& staging, std::string_view list) {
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
            put_in_place(fresh, target, true);
        } else if (c.action == '-') {
            ::unlink(target.c_str());
        }
    }
}

bool write_whole(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    const bool written = write_all(fd, bytes);
    const int err = errno;
    const bool closed = ::close(fd) == 0;
    if (!written) errno = err;
    return written && closed;
}

std::string folder_prefix(const std::filesystem::path& folder) {
    std::string prefix = folder.native();
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    return prefix;
}

// A staging folder whose rights were changed from outside gets its owner's
// rights back, or is moved aside where they cannot be given back; a file or a
// link in its place goes. A run then makes it anew, and what a killed run left
// in it can be read.
void make_staging_usable(const std::string& staging) noexcept {
    const std::string folder = staging.substr(0, staging.size() - 1);
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0) return;
    if (!S_ISDIR(st.st_mode)) {
        ::unlink(folder.c_str());
        return;
    }
    if ((st.st_mode & S_IRWXU) == S_IRWXU || ::chmod(folder.c_str(), (st.st_mode & 07777) | S_IRWXU) == 0) return;
    const std::string aside = folder + "-old";
    std::error_code ec;
    std::filesystem::remove_all(aside, ec);
    ::rename(folder.c_str(), aside.c_str());
}

// Finishes a commit that a kill interrupted, then removes the staging folder.
void clear_staging(const std::string& folder, const std::string& staging) noexcept {
    make_staging_usable(staging);
    std::string list;
    if (std::FILE* f = std::fopen((staging + kRunCommitList).c_str(), "rb")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) list.append(buffer, n);
        std::fclose(f);
        finish_commit_list(folder, staging, list);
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

ReportFiles::Touched ReportFiles::first_look(const std::string& path, ReportFileError::Action action,
                                             bool& has_content) {
    Touched t;
    has_content = false;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) throw ReportFileError(action, path, last_error());
        return t;
    }
    if (S_ISDIR(st.st_mode)) throw ReportFileError(action, path, EISDIR);
    t.existed = true;
    if (!S_ISREG(st.st_mode))
        t.touch = Touch::Direct;
    else
        has_content = st.st_size > 0;
    return t;
}

int ReportFiles::open_for_append(const std::string& path, bool& made_anew) {
    made_anew = false;
    const std::string_view name = run_name(path);
    int fd = -1;
    if (name.empty()) {
        fd = open_to_append(path);
        if (fd < 0) throw ReportFileError(ReportFileError::Action::Write, path, last_error());
        return fd;
    }
    const std::string key(name);
    auto it = run_touched_.find(key);
    bool continues = false;
    if (it == run_touched_.end())
        it = run_touched_.emplace(key, first_look(path, ReportFileError::Action::Write, continues)).first;
    Touched& t = it->second;
    if (t.touch == Touch::Direct) {
        fd = open_to_append(path);
        if (fd < 0) throw ReportFileError(ReportFileError::Action::Write, path, last_error());
        return fd;
    }
    const std::string staged = run_staging_ + key;
    if (t.touch == Touch::Staged) {
        fd = open_to_append(staged);
        if (fd < 0) staging_failed(last_error());
        return fd;
    }
    // The run's first write since the file was deleted, or at all: a new staged
    // file, which continues what the folder's file holds unless the run
    // deleted it first.
    fd = ::open(staged.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0 && errno == ENOENT) {
        make_staging_folder();
        fd = ::open(staged.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    }
    if (fd < 0) staging_failed(last_error());
    struct stat st {};
    int error = continues ? copy_into(path, fd) : 0;
    if (!error && ::fstat(fd, &st) != 0) error = last_error();
    if (error) {
        ::close(fd);
        ::unlink(staged.c_str());
        throw ReportFileError(ReportFileError::Action::Write, path, error);
    }
    t.touch = Touch::Staged;
    t.inode = st.st_ino;
    made_anew = !continues;
    return fd;
}

std::string ReportFiles::read_path(const std::string& path) const {
    const std::string_view name = run_name(path);
    if (name.empty()) return path;
    const auto it = run_touched_.find(std::string(name));
    if (it == run_touched_.end() || it->second.touch == Touch::Direct) return path;
    return run_staging_ + std::string(name);
}

void ReportFiles::remove(const std::string& path) {
    if (!run_active_) require_run("delete", path);
    discard(path);
    const std::string_view name = run_name(path);
    if (name.empty()) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
        if (ec) throw ReportFileError(ReportFileError::Action::Delete, path, ec.value());
        return;
    }
    const std::string key(name);
    auto it = run_touched_.find(key);
    bool has_content = false;
    if (it == run_touched_.end())
        it = run_touched_.emplace(key, first_look(path, ReportFileError::Action::Delete, has_content)).first;
    Touched& t = it->second;
    if (t.touch == Touch::Staged && ::unlink((run_staging_ + key).c_str()) != 0 && errno != ENOENT)
        throw ReportFileError(ReportFileError::Action::Delete, path, last_error());
    t.touch = Touch::Deleted;
}

void ReportFiles::require_run(std::string_view what, const std::string& path) const {
    if (run_active_) return;
    throw std::logic_error(std::string(what) + " \"" + path +
                           "\" outside a calculation's run: report files are written and deleted only "
                           "within a run (run_calculation or run_on_last_calculation, core/session.h), "
                           "which keeps the old files until the calculation is complete");
}

void ReportFiles::begin_run(const std::string& prefix) {
    if (run_active_ && !run_touched_.empty())
        throw std::logic_error("begin_run in \"" + prefix + "\" while the run begun before holds " +
                               std::to_string(run_touched_.size()) +
                               " files: a run ends by commit_run or drop_run before the next begins");
    drop_run();
    close_all();
    if (!staging_known_ || prefix != run_prefix_) {
        // The first run of this writer in the folder: what an earlier process
        // left in the staging folder is finished or cleared. The folder itself
        // is made by the first file the run stages.
        if (staging_known_) ::rmdir(run_staging_.c_str());
        run_prefix_ = prefix;
        run_staging_ = prefix + kRunStagingFolder + "/";
        clear_staging(run_prefix_, run_staging_);
        staging_known_ = true;
    }
    run_active_ = true;
}

void ReportFiles::staging_failed(int error_number) {
    // The next run looks at the folder again, as the next start would.
    staging_known_ = false;
    throw ReportFileError(ReportFileError::Action::Write, run_staging_, error_number);
}

void ReportFiles::make_staging_folder() const {
    if (::mkdir(run_staging_.c_str(), 0777) != 0 && errno != EEXIST)
        // Named by the working folder, which the user knows (as a folder, so
        // that a missing one is called a missing folder).
        throw ReportFileError(ReportFileError::Action::Write, run_prefix_, last_error());
}

void ReportFiles::clear_run_files() noexcept {
    for (const auto& [name, t] : run_touched_)
        if (t.touch == Touch::Staged) ::unlink((run_staging_ + name).c_str());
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
    for (const auto& [name, t] : run_touched_) {
        if (t.touch == Touch::Staged)
            // The staged file's identity, so that a commit finished after a kill
            // tells it from the old file it was exchanged with.
            list += "+" + name + "\t" + std::to_string(t.inode) + "\n";
        else if (t.touch == Touch::Deleted && t.existed)
            list += "-" + name + "\n";
    }
    std::optional<Failure> failure;
    if (!list.empty()) {
        const std::string marker = run_staging_ + kRunCommitList;
        const std::string unfinished = marker + ".part";
        errno = 0;
        bool listed = write_whole(unfinished, list);
        if (!listed && errno == ENOENT) {
            // A run that only deletes files has staged none.
            try {
                make_staging_folder();
            } catch (...) {
                drop_run();
                throw;
            }
            listed = write_whole(unfinished, list);
        }
        if (!listed || std::rename(unfinished.c_str(), marker.c_str()) != 0) {
            const int err = last_error();
            ::unlink(unfinished.c_str());
            drop_run();
            throw ReportFileError(ReportFileError::Action::Write, marker, err);
        }
        for (const auto& [name, t] : run_touched_) {
            const std::string target = run_prefix_ + name;
            if (t.touch == Touch::Staged) {
                const int error = put_in_place(run_staging_ + name, target, t.existed);
                if (error && !failure) failure = Failure{target, error, ReportFileError::Action::Write};
            } else if (t.touch == Touch::Deleted && t.existed) {
                if (::unlink(target.c_str()) != 0 && errno != ENOENT && !failure)
                    failure = Failure{target, last_error(), ReportFileError::Action::Delete};
            }
        }
        // What could not be put in place goes, and the list with it: the run
        // has ended either way.
        if (failure) clear_run_files();
        ::unlink(marker.c_str());
    }
    run_active_ = false;
    run_touched_.clear();
    if (failure) throw ReportFileError(failure->action, failure->path, failure->error_number);
}

void ReportFiles::drop_run() noexcept {
    if (!run_active_) return;
    abandon_all();
    clear_run_files();
    run_active_ = false;
    run_touched_.clear();
}

void recover_interrupted_run(const std::filesystem::path& work_folder) noexcept {
    const std::string prefix = folder_prefix(work_folder);
    clear_staging(prefix, prefix + kRunStagingFolder + "/");
}
