// A window that shows a report file: the text decoded from Windows-1251, scrolled
// freely (running text wrapped to the window's width, a table's rows each on
// one line, scrolled sideways where wider than the window), searched with a find box (Ctrl+F, then Enter or F3 for the next match,
// Shift+F3 for the previous one), saved as a copy under another name, and
// printed (Ctrl+P), on a printer or into a PDF file. Its path line (the
// report's path, where a copy or a print went, why not) never widens it and
// says every word of its message: a long path is shortened in its middle,
// whole in the line's tool tip, and words that do not fit go on to the next
// line (PathLine).
// It is not modal: the main window goes on while it is open, and it opens beside
// the window it is opened from rather than over the main window or another
// report. Esc and Ctrl+W close it, as its title bar does.
// It shows what its file holds: a calculation that rewrites or deletes the
// file while the window is open has it read anew (read_changed_files), and
// the window reads it again before it prints or saves it (file_gone), so
// that what is shown, printed and saved is never an older report under the
// new one's name, nor a report whose file is gone.
#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <string>

#include "desktop/print_dialog.h"
#include "desktop/window_place.h"

class KeyboardOrder;
struct FileBytes;
class PathLine;
class QLineEdit;
class QPlainTextEdit;
class QPrinter;
class QPushButton;

// How a print of a report ended, for the window's status line.
enum class PrintEnd {
    SentToPrinter,   // detail: the printer's name
    SavedToFile,     // detail: the file
    NotStarted,      // detail: why nothing was printed
    NoNewPage,       // a page after the first could not be started
    PrinterError,    // the printer reported an error
    FileNotWritten,  // detail: why the PDF file `file` could not be written
};

// The status line's sentence on how printing the report named `report` ended.
QString print_status(PrintEnd end, const QString& report, const QString& detail = {}, const QString& file = {});

class TextWindow : public QWidget {
    Q_OBJECT
public:
    // Reads the file at once. A file that cannot be read gives a window that says
    // so instead of the text.
    explicit TextWindow(const QString& path, QWidget* parent = nullptr);

    // Creates a window for the file, shows it and brings it to the front with
    // the keyboard, counted in the program's keyboard order; it deletes itself
    // when closed. Given the main window and its tab control, it opens beside
    // the window it is opened from, clear of the main window and of the other
    // open windows (window_place.h). Where a window of the program shows that
    // file already, that one reads it anew and comes to the front with the
    // keyboard, where it stands and at its size (place_shown_again).
    static TextWindow* open(const std::string& path, KeyboardOrder& keyboard, const MainWindowPlace& place = {});
    // After a calculation has put its files in place, or a copy was saved:
    // every open report window whose file no longer holds what it shows reads
    // it anew, where it stands and with the reader's place in the text kept;
    // one whose file is gone or cannot be read says so instead of showing the
    // old text. No window comes to the front for it.
    static void read_changed_files();

    bool loaded() const { return loaded_; }
    QString path() const { return path_; }
    // The text shown, with line ends as "\n".
    QString text() const;
    // The message in the window's status line (a read, find, save or print
    // outcome), whole.
    QString status() const;
    // The status line, as it shows the message.
    const PathLine* status_line() const { return status_; }

    // Finds the next (or the previous) occurrence of the text, case-insensitively,
    // a Latin look-alike letter counting as its Cyrillic twin and "ё" as "е"
    // (text::search_fold), from the cursor on, starting over at the other end of
    // the text when needed; selects it and scrolls it into view. False, with
    // "не найдено" in the status line, when the text does not occur.
    bool find(const QString& what, bool backward = false);
    // Writes the file's bytes (Windows-1251, CR LF) to target, as the file
    // holds them now (file_gone); a window that shows target then shows the
    // copy (read_changed_files). False, with the reason in *error, when the
    // file is gone or the copy cannot be written.
    bool save_copy(const QString& target, QString* error = nullptr);
    // Prints the text on the printer in the window's font, within the page's
    // margins, wrapped to the page's width (a table's row too: nothing is cut
    // off), each page headed by the report's name and footed by its number;
    // only the pages chosen, where a range is, in the copies chosen
    // (print_pages); the text as the file holds it now (file_gone). False,
    // with the reason in *error, when the file is gone or the printer or the
    // PDF file cannot take it.
    bool print_to(QPrinter& printer, QString* error = nullptr);
    // The window's one printer, which «Печать...» asks for.
    WindowPrinter& printer() { return printer_; }

    QPlainTextEdit* view() const { return view_; }
    QLineEdit* find_box() const { return find_box_; }

public slots:
    void find_next();
    void find_previous();
    void focus_find_box();
    // Asks for a file name and saves the copy there; where the file is gone,
    // says so instead of asking (file_gone).
    void save_as();
    // Asks for the printer (or a PDF file, beside the report) with the
    // system's print dialog and prints there; the dialog comes back with
    // what was chosen last in this window. Where the file is gone, says so
    // instead of asking (file_gone).
    void print();

private:
    // The open window that shows the file, if any.
    static TextWindow* window_showing(const QString& path);
    // Reads the file and shows it (show_file).
    void read_file();
    // Shows what was read of the file, from its top; a file that could not
    // be read leaves the window empty, saying so.
    void show_file(const FileBytes& file);
    // Reads the file and shows it where it differs from what is shown,
    // keeping the lines in view and the cursor (a match found) where the
    // text still reaches; what was read.
    FileBytes read_file_if_changed();
    // Looks at the file before its text is printed or saved: the file read
    // anew where it changed, so that the text printed or saved is the
    // file's. Where it is gone or cannot be read, the window shows no old
    // text and says that `not_done` ("Отчет не напечатан") and why, and the
    // reason comes back; "" where the file is there.
    QString file_gone(const QString& not_done);
    // The next or previous match of the find box's text; an empty box takes the focus.
    void find_from_box(bool backward);
    // Shows the message, whose part `path` (a file, a printer, a text
    // searched for) alone may be shortened where the line is short of room.
    void set_status(const QString& message, const QString& path = {});

    QString path_;
    QByteArray bytes_;
    bool loaded_ = false;

    QPlainTextEdit* view_ = nullptr;
    QLineEdit* find_box_ = nullptr;
    QPushButton* find_button_ = nullptr;
    QPushButton* save_button_ = nullptr;
    QPushButton* print_button_ = nullptr;
    PathLine* status_ = nullptr;
    WindowPrinter printer_;
};
