// The one writer of the report files of a calculation.
//
// Every line that reaches a report file goes through one ReportFiles object (the
// session's), so a file may stay open between lines: a forecast by days writes
// about a hundred thousand lines a year of days, and opening and closing a file
// per line would dominate its time. Lines of one file reach it in the order in
// which they were appended, whichever routine appended them.
//
// A file is flushed and closed before it is joined, read or deleted through the
// helpers of report/report_channels.h, and all files are flushed when a
// calculation begins and ends (core/session.h). Code that hands a report file to
// anything else (the text window, another program) calls flush_report_files first.
// What a join or a read takes of a file the calculation made anew and still holds
// whole in its buffer comes from the buffer, not back from the disk
// (whole_content).
//
// A failure to open, write, flush or delete a file throws ReportFileError; the
// calculation stops there and run_calculation (core/session.h) shows its message
// once. Nothing is dropped silently.
//
// A calculation writes where a stop cannot harm. Between begin_run and
// commit_run every file of the working folder that the calculation writes or
// deletes lives in a staging folder inside the working folder (kRunStagingFolder):
// a write goes to the staged file (which starts as a copy of the folder's file
// when the calculation appends to a file it did not delete first), a deletion is
// recorded, and a read sees the calculation's own view. commit_run puts the staged
// files in place and performs the deletions; drop_run forgets them. A calculation
// that stops (a cancel, a file it cannot write, no result, a killed process)
// therefore leaves every file of the last complete calculation as it was.
// commit_run first writes a list of what it is about to do into the staging
// folder, so that a process killed halfway through putting the files in place is
// finished by recover_interrupted_run at the next start instead of leaving a mix.
//
// Every write and deletion happens within a run: appending, writing or
// deleting a file with no run active throws std::logic_error naming what was
// done to which file. Such a call is a fault of the program (a command that
// writes report files runs through run_calculation or run_on_last_calculation,
// core/session.h), not of the user's files, and the file stays untouched.
//
// The staging folder is made by the first run that writes a file and stays,
// empty between runs, until the writer is destroyed: making and removing a
// folder costs the file system more than a calculation's whole staging. Each
// file the run touches is looked at once (a stat when it is first written or
// deleted); what that showed decides how it is put in place.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class ReportFileError : public std::runtime_error {
public:
    enum class Action { Write,
                        Delete,
                        Read };
    ReportFileError(Action action, std::filesystem::path path, int error_number);

    const std::filesystem::path& path() const { return path_; }
    int error_number() const { return error_number_; }
    // The message for the user, in Russian, naming the file and the cause.
    const std::string& user_message() const { return user_message_; }

private:
    std::filesystem::path path_;
    int error_number_;
    std::string user_message_;
};

class ReportFiles {
public:
    ReportFiles() = default;
    ReportFiles(const ReportFiles&) = delete;
    ReportFiles& operator=(const ReportFiles&) = delete;
    // Closes what is still open; errors at this point can no longer be reported.
    ~ReportFiles();

    // Appends bytes (already in the file's encoding) to the file at path, creating
    // it when missing, within the run (std::logic_error with none active). The
    // file may stay open after the call. Paths are compared as they are spelt:
    // callers spell them through report_path.
    void append(const std::string& path, std::string_view bytes);
    // Writes out and closes one file if it is open.
    void close(const std::string& path);
    // Appends to out the bytes of a file that the running calculation made anew
    // (deleted first, or new to the folder) and holds open with nothing of it
    // written out yet: what reading the file would give, without reading it.
    // False, and out unchanged, for any other file.
    bool whole_content(const std::string& path, std::string& out) const;
    // Closes one file without writing out what is buffered for it: for a file
    // about to be deleted.
    void discard(const std::string& path);
    // Writes out and closes every open file.
    void close_all();
    // Writes out what it can and closes every open file, ignoring errors: after
    // a failure that has already been reported.
    void abandon_all() noexcept;

    std::size_t open_count() const { return open_.size(); }

    // The run of one calculation (see the top of this file). folder_prefix is the
    // working folder as the paths of its files begin, ending in '/'; a path that
    // begins so and names a file directly in it belongs to the run. begin_run
    // writes out the files still open and, in a folder new to this writer,
    // finishes or clears what an earlier process left in the staging folder.
    // A run still active that has written or deleted nothing is replaced; one
    // that holds files throws std::logic_error: it was neither committed nor
    // dropped, and its files would be lost or put in place half done.
    // A staging folder that cannot be made throws ReportFileError, naming the
    // working folder, when the run first writes a file; one in which no file
    // can be made throws it naming the staging folder, and the next run
    // repairs it as a start does (recover_interrupted_run).
    void begin_run(const std::string& folder_prefix);
    // Puts the run's files in place and ends the run; throws ReportFileError when
    // a file cannot be written out or put in place (the run has ended then too).
    void commit_run();
    // Ends the run leaving the working folder as it was before it began.
    void drop_run() noexcept;
    bool run_active() const { return run_active_; }
    // Throws std::logic_error naming what is done to path unless a run is
    // active: the promise that the old file stays until the calculation is
    // complete is kept only by a run.
    void require_run(std::string_view what, const std::string& path) const;

    // The path at which a file of the working folder is read: the staged copy
    // once the running calculation has written or deleted the file (a deleted one
    // is missing there), else the file itself.
    std::string read_path(const std::string& path) const;
    // Records the deletion of a file for the run (std::logic_error with none
    // active); a missing file is no error.
    void remove(const std::string& path);

private:
    // A file held open: its descriptor and what is buffered for it.
    struct OpenFile {
        int fd = -1;
        std::string buffer;
        // The buffer holds the whole file: the run made it anew and has written
        // out nothing of it yet.
        bool whole = false;
    };
    // A bound on the files held open at once; far above what a calculation uses.
    static constexpr std::size_t kMaxOpen = 48;
    // Bytes buffered for a file before they are written out.
    static constexpr std::size_t kBufferSize = 1 << 16;

    // What the running calculation did to a file of the working folder.
    enum class Touch : std::uint8_t {
        Staged,   // written: the staged file is the file's new content
        Deleted,  // deleted: no staged file
        Direct,   // not a regular file (a device): written in place, nothing to keep
    };
    struct Touched {
        Touch touch = Touch::Deleted;
        // The folder held the file (not a folder) when the run first touched it.
        bool existed = false;
        // The staged file's inode number, which the commit list records.
        unsigned long long inode = 0;
    };
    // The name of a path within the working folder of the run, or "" when the
    // path is outside the run.
    std::string_view run_name(const std::string& path) const;
    // The run's first look at a file of the folder (one stat), when it first
    // writes or deletes it; a folder in its place throws. has_content tells
    // whether a regular file with bytes in it stands there.
    static Touched first_look(const std::string& path, ReportFileError::Action action, bool& has_content);
    // Opens the file a write to path goes to, taking the file into the run first.
    // made_anew tells whether the file opened is a new, empty staged file.
    int open_for_append(const std::string& path, bool& made_anew);
    // Writes out what is buffered; false (errno set) when it cannot be written.
    static bool write_out(OpenFile& file);
    // Makes the staging folder where it is missing; throws ReportFileError
    // when it cannot be made.
    void make_staging_folder() const;
    // A file cannot be made or opened in the staging folder (its rights were
    // changed from outside, a file stands in its place): throws
    // ReportFileError naming the staging folder, whose state the next run
    // looks at anew.
    [[noreturn]] void staging_failed(int error_number);
    // Unlinks the staged files of the run, leaving the staging folder empty for
    // the next run.
    void clear_run_files() noexcept;

    std::unordered_map<std::string, OpenFile> open_;

    bool run_active_ = false;
    std::string run_prefix_;   // the working folder, ending in '/'
    std::string run_staging_;  // the staging folder, ending in '/'
    // The staging folder of run_prefix_ was cleared by this writer: missing, or
    // made by one of its runs and holding nothing of another process.
    bool staging_known_ = false;
    std::unordered_map<std::string, Touched> run_touched_;
};

// The staging folder of a run, inside the working folder.
inline constexpr const char* kRunStagingFolder = ".vortanel-run";
// The file in the staging folder that lists what a commit puts in place ("+name",
// a tab and the staged file's inode number) and deletes ("-name"), one name a
// line. It exists only from the moment every staged file is complete. Each file
// takes its place by one rename, so that the folder never lacks it for a moment.
inline constexpr const char* kRunCommitList = ".commit";

// Clears what a killed process left in a working folder: a run that was killed
// while putting its files in place is finished, anything else it staged (the
// staging folder) is removed. A staging folder the program cannot enter gets
// its rights back (or is moved aside to kRunStagingFolder "-old" where they
// cannot be given back), a file in its place is removed.
// Call only while this process holds the folder (core/session.h).
void recover_interrupted_run(const std::filesystem::path& work_folder) noexcept;
