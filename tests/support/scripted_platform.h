// A platform for tests: answers queued in advance, a fixed clock, and a record of
// everything shown or started.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/platform.h"

class ScriptedPlatform : public Platform {
public:
    std::deque<std::optional<std::string>> input_answers;  // nullopt = cancel
    // Answers to the yes/no questions in their order; with none queued a
    // question is answered «Нет».
    std::deque<bool> yes_no_answers;
    DateTime clock{2026, 12, 12, 12, 0, 0};
    bool viewer_starts = true;

    std::vector<std::string> messages;
    // Notices (Platform::notice), kept apart from the messages that refuse or
    // report a failure.
    std::vector<std::string> notices;
    std::vector<std::string> prompts;
    std::vector<std::string> prompt_defaults;  // the text each input box offered
    std::vector<std::string> questions;        // the yes/no questions asked
    std::vector<std::string> shown_files;
    // How often a calculation told that its report files were put in place.
    int report_files_changes = 0;
    std::vector<std::string> edited_databases;
    // What each edit_database was given to run after a change the editor
    // stores; a test runs it where it changes the file as the editor would.
    std::vector<std::function<void()>> database_stored;
    // The databases the program told of a change of their rows, once a change.
    std::vector<std::string> changed_databases;
    int viewer_start_count = 0;
    int beep_count = 0;
    // The progress reports (done, total) in their order; the answer is false
    // once done reaches cancel_at (0: never cancel).
    std::vector<std::pair<int, int>> progress_reports;
    int cancel_at = 0;
    // Called with each progress report before it is answered (e.g. to kill the
    // process at a chosen point).
    std::function<void(int done, int total)> on_progress;
    // Called with each input box's prompt before it is answered (e.g. to change
    // a file while a calculation waits for the answer).
    std::function<void(const std::string& prompt)> on_input;

    void message_box(const std::string& text, const std::string& title) override;
    void notice(const std::string& text, const std::string&) override { notices.push_back(text); }
    std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                         const std::string& default_text) override;
    bool ask_yes_no(const std::string& question, const std::string& title) override;
    DateTime now() override { return clock; }
    void show_text_file(const std::string& path) override { shown_files.push_back(path); }
    void report_files_changed() override { ++report_files_changes; }
    void edit_database(const std::string& path, std::function<void()> stored) override {
        edited_databases.push_back(path);
        database_stored.push_back(std::move(stored));
    }
    void database_changed(const std::string& path) override { changed_databases.push_back(path); }
    bool start_viewer() override;
    void beep() override { ++beep_count; }
    bool progress(int done, int total) override {
        progress_reports.emplace_back(done, total);
        if (on_progress) on_progress(done, total);
        return cancel_at == 0 || done < cancel_at;
    }
};
