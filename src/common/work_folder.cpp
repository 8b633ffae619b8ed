#include "common/work_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <system_error>

#include "common/data_files.h"
#include "common/error_words.h"
#include "common/failure_log.h"
#include "common/file_bytes.h"

namespace fs = std::filesystem;

namespace {

// A file's fingerprint, to tell whether it changed (FNV-1a, 64 bits); nullopt
// when it cannot be read.
std::optional<std::uint64_t> file_hash(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::uint64_t h = 14695981039346656037ull;
    char buffer[1 << 16];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        for (std::streamsize i = 0; i < in.gcount(); ++i) {
            h ^= static_cast<unsigned char>(buffer[i]);
            h *= 1099511628211ull;
        }
    }
    if (in.bad()) return std::nullopt;
    return h;
}

using Manifest = std::map<std::string, std::uint64_t>;

// Lines "name<TAB>hexadecimal hash"; a damaged line is skipped (the file is then
// treated as never seen).
Manifest read_manifest(const fs::path& file) {
    Manifest m;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        try {
            m[line.substr(0, tab)] = std::stoull(line.substr(tab + 1), nullptr, 16);
        } catch (const std::exception&) {
        }
    }
    return m;
}

// "" when written, else why not in words.
std::string write_manifest(const fs::path& file, const Manifest& m) {
    std::ostringstream lines;
    for (const auto& [name, hash] : m) lines << name << '\t' << std::hex << hash << '\n';
    return write_whole_file(file, lines.str());
}

// Copies through a file beside the table, so that an interrupted copy never
// leaves half a table under the real name. Whatever stands in the way (even a
// folder of that name) stays; the copy is reported as failed.
bool copy_in(const fs::path& from, const fs::path& to, std::error_code& ec) {
    const int error = write_beside(to, [&from](int fd) { return copy_into(from, fd); });
    ec = error ? std::error_code(error, std::generic_category()) : std::error_code();
    return !error;
}

// Whether a file can be made in the folder (the folder exists and is writable),
// asked of the system without writing anything there: the folder may belong to
// another Vortanel.
bool can_write_in(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return false;
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

}  // namespace

fs::path work_folder_path() {
    if (const char* chosen = std::getenv("VORTANEL_HOME"); chosen && *chosen) {
        std::error_code ec;
        fs::path p = fs::absolute(chosen, ec);
        return ec ? fs::path(chosen) : p;
    }
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        if (const passwd* pw = getpwuid(getuid())) home = pw->pw_dir;
    return fs::path(home && *home ? home : ".") / "Vortanel";
}

fs::path shipped_folder() {
    // The program does not move while it runs: its folder is looked up once (a
    // calculation looks for a shipped table several times).
    static const fs::path folder = [] {
        std::error_code ec;
        const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        if (ec || exe.empty()) return fs::path();
        const fs::path programs = exe.parent_path();
        if (fs::is_directory(programs / "data", ec)) return programs / "data";
        // Installed: the data folder lies where the install put it beside the
        // programs' folder (../share/vortanel), whatever the prefix.
        return (programs / VORTANEL_DATA_FROM_PROGRAMS).lexically_normal();
    }();
    return folder;
}

WorkFolderResult prepare_work_folder(const fs::path& work, const fs::path& shipped, const TakeWorkFolder& take) {
    WorkFolderResult result;
    std::error_code ec;
    fs::create_directories(work, ec);
    if (!can_write_in(work)) {
        result.error = "Рабочая папка «" + work.string() +
                       "» недоступна для записи: Vortanel хранит в ней отчеты, базу людей и свои таблицы. "
                       "Программа будет закрыта. Разрешите запись в эту папку или укажите другую папку в "
                       "переменной окружения VORTANEL_HOME.";
        return result;
    }
    if (take && !take(work)) {
        result.not_taken = true;
        return result;
    }

    const fs::path manifest_file = work / kShippedManifest;
    Manifest manifest = read_manifest(manifest_file);
    const Manifest before = manifest;
    bool copied = false;
    for (const std::string& name : files_copied_in()) {
        const fs::path from = shipped / name, to = work / name;
        std::optional<std::uint64_t> new_hash = file_hash(from);
        if (!new_hash) continue;  // not shipped here: its reader reports it when needed

        bool replace = !fs::exists(to, ec);
        if (!replace) {
            auto recorded = manifest.find(name);
            if (recorded != manifest.end() && recorded->second == *new_hash) continue;  // nothing new shipped
            std::optional<std::uint64_t> user_hash = file_hash(to);
            if (user_hash == new_hash) {
                manifest[name] = *new_hash;
                continue;
            }
            // The folder's copy is the earlier shipped one, untouched: the new one takes its place.
            replace = recorded != manifest.end() && user_hash == recorded->second;
            if (!replace) {
                result.notices.push_back("Файл «" + to.string() +
                                         "» отличается от поставляемого с программой и оставлен как есть. "
                                         "Новая версия этого файла лежит здесь: «" +
                                         from.string() + "».");
                manifest[name] = *new_hash;
                continue;
            }
        }
        if (copy_in(from, to, ec)) {
            manifest[name] = *new_hash;
            copied = true;
        } else {
            const std::string what = "Не удалось скопировать таблицу «" + std::string(name) +
                                     "» в рабочую папку «" + work.string() + "»";
            failure_log::write(what, "from " + from.string() + ": " + ec.message());
            result.notices.push_back(what + ": " + error_words::cause_or_log(ec.value(), what) + ".");
        }
    }
    if (manifest != before) {
        // The record of which shipped version each table is: the user never
        // sees its file, only what its loss means. The tables themselves are
        // as this start left them; the next start compares them again.
        const std::string problem = write_manifest(manifest_file, manifest);
        if (!problem.empty())
            result.notices.push_back("Не удалось сохранить в рабочей папке «" + work.string() +
                                     "» сведения о таблицах программы: " + problem + "." +
                                     (copied ? " Таблицы программы в папку скопированы." : " Таблицы в папке не изменены.") +
                                     " При следующем запуске программа проверит их снова.");
    }
    return result;
}

WorkFolderLock::~WorkFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

WorkFolderLock& WorkFolderLock::operator=(WorkFolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        error_ = other.error_;
        other.fd_ = -1;
    }
    return *this;
}

WorkFolderLock lock_work_folder(const fs::path& work) {
    WorkFolderLock lock;
    // Close-on-exec: the viewer this program starts must not keep the folder
    // taken after the program has ended.
    const int fd = ::open((work / kWorkFolderLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        lock.error_ = last_error();
        return lock;
    }
    int rc;
    do rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        lock.error_ = last_error();
        ::close(fd);
        return lock;
    }
    lock.fd_ = fd;
    return lock;
}
