// Asking a window's user for the printer: one printer per window, so that the
// print dialog comes back with the printer, the file and the settings chosen
// last; the file that «Печать в файл» offers; the margins every printed page
// keeps; and the system's print dialog kept whole on the screen when it grows.
#pragma once

#include <QMarginsF>
#include <QPoint>
#include <QRect>

#include <functional>
#include <memory>

class QPrinter;
class QString;
class QWidget;

// The margins a printed page keeps unless the print dialog sets others, in
// millimetres: left, top, right, bottom; the left one wider, for binding.
inline const QMarginsF kPrintMarginsMm(20, 15, 15, 15);

// Each side the larger of the two: on a side where the printer cannot print
// as near the paper's edge as the margins ask, its own; the other sides keep
// theirs.
QMarginsF margins_within_printable(const QMarginsF& margins, const QMarginsF& printable);

// The system's print dialog over parent, kept whole on the screen, also when
// «Параметры >>» grows it; true when the user chose to print. It opens on
// what the printer is set to: a printer of the system, or «Печать в файл»
// with the printer's file. It offers the pages of a document of `pages`
// pages, and no choice of pages for one page.
bool run_print_dialog(QPrinter& printer, QWidget* parent, int pages);

class WindowPrinter {
public:
    // What shows the user the printer's settings for a document of `pages`
    // pages and lets them choose; true when they chose to print. The
    // system's print dialog unless replaced.
    using Dialog = std::function<bool(QPrinter& printer, QWidget* parent, int pages)>;

    WindowPrinter();
    ~WindowPrinter();
    WindowPrinter(const WindowPrinter&) = delete;
    WindowPrinter& operator=(const WindowPrinter&) = delete;

    // The window's printer: the printer, the margins and the settings chosen
    // last; at first the margins are kPrintMarginsMm within the printable
    // area.
    QPrinter& printer();

    // Asks for the printer to print a document of `pages` pages (as they
    // come out on the printer as it stands); nullptr when the user cancels.
    // The dialog opens on the printer chosen last, or on «Печать в файл»
    // with the file chosen last. Until a file was chosen for this window,
    // «Печать в файл» offers `offered`: Qt's dialog would offer one in the
    // home folder, where the program's files are not.
    QPrinter* ask(const QString& offered, QWidget* parent, int pages);

    // Replaces the dialog (a test answers it as the user would).
    void set_dialog(Dialog dialog) { dialog_ = std::move(dialog); }

private:
    std::unique_ptr<QPrinter> printer_;
    Dialog dialog_;
};
