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
//
// A failure to open, write, flush or delete a file throws ReportFileError; the
// calculation stops there and run_calculation (core/session.h) shows its message
// once. Nothing is dropped silently.
#pragma once

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class ReportFileError : public std::runtime_error {
public:
    enum class Action { Write, Delete, Read };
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
    // it when missing. The file may stay open after the call. Paths are compared
    // as they are spelt: callers spell them through report_path.
    void append(const std::string& path, std::string_view bytes);
    // Writes out and closes one file if it is open.
    void close(const std::string& path);
    // Closes one file without writing out what is buffered for it: for a file
    // about to be deleted.
    void discard(const std::string& path);
    // Writes out and closes every open file.
    void close_all();
    // Closes every open file, ignoring errors: after a failure that has already
    // been reported.
    void abandon_all() noexcept;

    std::size_t open_count() const { return open_.size(); }

    // Files written whole beside their place (fresh), to take the place of the
    // old ones (target) together once the calculation that wrote them is
    // complete; an empty fresh path deletes the target then. Until then the old
    // files stay as they are.
    void stage(const std::string& fresh, const std::string& target);
    // Puts every staged file in place; throws ReportFileError when one cannot be.
    void commit_staged();
    // Forgets the staged files and removes what was written for them: after a
    // calculation that stopped.
    void drop_staged() noexcept;

private:
    struct OpenFile {
        std::FILE* file = nullptr;
    };
    // A bound on the files held open at once; far above what a calculation uses.
    static constexpr std::size_t kMaxOpen = 48;

    std::unordered_map<std::string, OpenFile> open_;
    std::vector<std::pair<std::string, std::string>> staged_;  // fresh, target
};
