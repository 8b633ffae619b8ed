// The user's working folder, where both programs run and keep their files, and
// the shipped tables that are put into it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The working folder: $VORTANEL_HOME when set, else ~/Vortanel.
std::filesystem::path work_folder_path();

// The folder of the files shipped with the programs: "data" beside the running
// program (a build tree), else the installed data folder, found from the running
// program's folder wherever the programs are installed.
std::filesystem::path shipped_folder();

// The file in the working folder that records which shipped version of each
// file was last put there or seen there.
inline constexpr const char* kShippedManifest = ".vortanel-shipped";

struct WorkFolderResult {
    // Empty when the folder can be used; otherwise the one message for the user.
    std::string error;
    // The folder could not be taken for this process (the taker has told the
    // user why): nothing was written into it.
    bool not_taken = false;
    // Told once: a newer shipped file that did not replace the user's own copy,
    // a shipped file that could not be copied.
    std::vector<std::string> notices;
};

// Takes the working folder for this process once it exists; false when another
// process holds it or it cannot be taken (the user has then been told why).
using TakeWorkFolder = std::function<bool(const std::filesystem::path& work)>;

// Creates the working folder when missing and copies in every shipped file it
// lacks of those the list of data files puts there (files_copied_in,
// common/data_files.h). A file that is there is never overwritten, except a shipped table that
// changed since it was put there while the folder's copy is still that unchanged
// earlier version: it is replaced by the new one. Otherwise the user's copy stays
// and a notice says, once, where the new one is.
// `take`, when given, is called once the folder exists and is found writable,
// before anything is written into it: a folder that another Vortanel holds is
// left exactly as it was (not_taken).
WorkFolderResult prepare_work_folder(const std::filesystem::path& work, const std::filesystem::path& shipped,
                                     const TakeWorkFolder& take = {});

// One Vortanel works in a working folder at a time. The hold on a folder is a
// lock on a file in it (kWorkFolderLockFile) that the system releases when the
// process ends or dies, so a crash never leaves the folder taken. Programs this
// one starts (the chart viewer) do not inherit it.
class WorkFolderLock {
public:
    WorkFolderLock() = default;
    ~WorkFolderLock();
    WorkFolderLock(WorkFolderLock&& other) noexcept : fd_(other.fd_), error_(other.error_) { other.fd_ = -1; }
    WorkFolderLock& operator=(WorkFolderLock&& other) noexcept;
    WorkFolderLock(const WorkFolderLock&) = delete;
    WorkFolderLock& operator=(const WorkFolderLock&) = delete;

    bool held() const { return fd_ >= 0; }
    // Why the folder is not held: EWOULDBLOCK when another process holds it, else
    // the error of the lock file; 0 while held.
    int error_number() const { return error_; }

private:
    friend WorkFolderLock lock_work_folder(const std::filesystem::path& work);
    int fd_ = -1;
    int error_ = 0;
};

inline constexpr const char* kWorkFolderLockFile = ".vortanel-lock";

// Takes the working folder for this process, without waiting.
WorkFolderLock lock_work_folder(const std::filesystem::path& work);
