// What the program needs of the desktop: dialogs, the clock, showing a text file,
// editing a database, starting the chart viewer. The core calls only this; the
// program gives the Qt implementation and the tests a scripted one.
#pragma once

#include <functional>
#include <optional>
#include <string>

struct DateTime {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;
};

class Platform {
public:
    virtual ~Platform() = default;

    // A message box with an OK button.
    virtual void message_box(const std::string& text, const std::string& title = std::string()) = 0;
    // What the user should know of the data a calculation goes on with (a clock
    // the city database disagrees with, a time the clocks skipped): it refuses
    // and stops nothing. A message box as well, unless a platform keeps notices
    // apart.
    virtual void notice(const std::string& text, const std::string& title = std::string()) {
        message_box(text, title);
    }
    // An input box: the typed text, or nothing when the user cancels.
    virtual std::optional<std::string> input_box(const std::string& prompt,
                                                 const std::string& title = std::string(),
                                                 const std::string& default_text = std::string()) = 0;
    // A question with the answers «Да» and «Нет»: true for «Да». Closing the box
    // answers «Нет».
    virtual bool ask_yes_no(const std::string& question, const std::string& title = std::string()) = 0;
    // Today's date and the time of day.
    virtual DateTime now() = 0;
    // Show a report file of the working folder (Windows-1251 text) in a text window.
    virtual void show_text_file(const std::string& path) = 0;
    // A calculation has put its report files in place: whatever shows one of
    // them shows it as it now stands (written anew, or gone).
    virtual void report_files_changed() {}
    // Open one of the two databases for editing by the user; `stored` (when
    // set) runs after each change the editor writes to the file.
    virtual void edit_database(const std::string& path, std::function<void()> stored) = 0;
    // The program changed the rows of one of the two databases (a person
    // saved): an editor open on it shows them as they now stand.
    virtual void database_changed(const std::string& path) { (void)path; }
    // Start the chart viewer in the working folder, without waiting for it.
    // Returns false when it could not be started.
    virtual bool start_viewer() = 0;
    // The system's short warning sound; a platform without sound gives none.
    virtual void beep() {}
    // How far a long calculation is: `done` of `total` steps. Called on the thread
    // that started the calculation, which stays responsive meanwhile; the answer
    // says whether to go on (false: the user cancelled). A call with done equal
    // to total, or a cancel, ends the report.
    virtual bool progress(int done, int total) {
        (void)done;
        (void)total;
        return true;
    }
};
