// The desktop services of Vortanel on Qt: dialogs, the system clock, showing a
// report file, editing a database and starting the chart viewer.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/platform.h"
#include "desktop/windows_handover.h"

class QProgressDialog;
class QWidget;

// A prompt as the input box shows it: each run of three or more blanks that a
// fixed-width layout used to push the next entry onto a line of its own becomes
// a line break, and so does the blank before an entry of a list of choices
// ("Солнце=1"), so that each choice stands on its own line; blanks at either end
// are dropped.
std::string prompt_as_shown(const std::string& prompt);

class QtPlatform : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

    // Opens a window on a text file or a database. main.cpp sets them to the
    // program's own windows; without them a text file goes to the desktop's
    // viewer and a database cannot be edited (the user is told so).
    std::function<void(const std::string& path)> open_text_window;
    // `stored` runs after each change the database's editor writes.
    std::function<void(const std::string& path, std::function<void()> stored)> open_database_editor;

    // Dialogs are shown over this window when it is set.
    void set_parent_window(QWidget* w) { parent_ = w; }
    // The working folder: relative file names are found there, and the viewer
    // starts there.
    void set_work_dir(std::filesystem::path dir) { work_dir_ = std::move(dir); }
    // The viewer's program file: "quillmer" beside this program unless set.
    void set_viewer_program(std::string path) { viewer_program_ = std::move(path); }
    std::string viewer_program() const;

    void message_box(const std::string& text, const std::string& title = std::string()) override;
    std::optional<std::string> input_box(const std::string& prompt, const std::string& title = std::string(),
                                         const std::string& default_text = std::string()) override;
    // «Нет» is the default answer: Enter pressed by habit changes nothing.
    bool ask_yes_no(const std::string& question, const std::string& title = std::string()) override;
    DateTime now() override;
    void show_text_file(const std::string& path) override;
    // The program's report windows whose files changed read them anew.
    void report_files_changed() override;
    void edit_database(const std::string& path, std::function<void()> stored) override;
    // The database's editor, where one is open, reads its rows again.
    void database_changed(const std::string& path) override;
    bool start_viewer() override;
    // What the viewer is told of this program's windows: the main window (the
    // window dialogs stand over) and its tab control, the other open windows, and
    // the window that has the keyboard.
    OtherProgramWindows viewer_surroundings() const;
    void beep() override;
    // A modal bar with "Отмена" over the window while a long calculation runs.
    bool progress(int done, int total) override;

private:
    std::string resolve(const std::string& path) const;
    // The widest a dialog may be: the window it stands over, else the screen.
    int widest_dialog() const;

    QWidget* parent_ = nullptr;
    std::filesystem::path work_dir_ = std::filesystem::current_path();
    std::string viewer_program_;
    std::unique_ptr<QProgressDialog> progress_;
};
