// One print job for the windows of both programs: the pages chosen of a
// document whose length is known, in the copies chosen, the printer's state
// checked at every step.
#pragma once

#include <QString>

#include <functional>

class QPainter;
class QPrinter;

// How a print job ended.
enum class PrintJobEnd {
    Printed,       // every copy of every page chosen went to the printer or the file
    NoPageChosen,  // none of the pages chosen is in the document
    NotStarted,    // the printer or the file could not be opened: nothing printed
    NoNewPage,     // a page after the first could not be started: the job stopped there
    PrinterError,  // the printer reported an error: the job stopped there
};

// Prints the pages of a document of `pages` pages, numbered from 1, that the
// printer's page ranges choose (every page where none is chosen), last to
// first where the printer's page order says so, each drawn by `draw_page`
// with a painter whose origin is the corner of the page's room within its
// margins. Where the printer does not make the copies chosen
// itself (a PDF file), the job prints each of them, the whole run of pages
// once per copy where copies are to be collated, else each page as many
// times over. The printer's state is checked after each page, at each new
// page and at the end: an error stops the job.
PrintJobEnd print_pages(QPrinter& printer, int pages, const std::function<void(QPainter&, int page)>& draw_page);

// Where a job that printed went, as the windows of both programs say it: the
// file (`to_file`) or the printer named `where`.
QString printed_words(bool to_file, const QString& where);

// Why the printer could not be opened, to follow a colon: "файл «…» не
// открывается для записи" for a file, "принтер «…» недоступен" for a printer.
QString why_not_started(const QPrinter& printer);
