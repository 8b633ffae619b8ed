// One print job for the windows of both programs: the pages chosen of a
// document whose length is known, in the copies chosen, the printer's state
// checked at every step; a PDF file written whole or not at all.
#pragma once

#include <QString>

#include <functional>
#include <string_view>

class QPainter;
class QPrinter;

// How a print job ended.
enum class PrintJobEnd {
    Printed,         // every copy of every page chosen went to the printer or the file
    NoPageChosen,    // none of the pages chosen is in the document
    NotStarted,      // the printer could not be opened, or no file is named: nothing printed
    NoNewPage,       // a page after the first could not be started: the job stopped there
    PrinterError,    // the printer reported an error: the job stopped there
    FileNotWritten,  // the PDF file could not be written whole: none of it is left, an earlier file kept
};

struct PrintJobResult {
    PrintJobEnd end = PrintJobEnd::Printed;
    // Why the PDF file was not written (FileNotWritten), in words to follow a
    // colon: "на диске нет свободного места".
    QString cause;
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
// A PDF file (the printer's output file) is made in memory with the
// printer's page, margins, resolution, title and creator, checked whole
// (pdf_is_whole) and only then written in place through a file beside it
// (write_whole_file): Qt's own PDF printer says nothing of a write that
// fails, and would leave a file cut short, or none, under the words of a
// print done. A file that cannot be written is left as it was, and the
// cause comes back in words.
PrintJobResult print_pages(QPrinter& printer, int pages, const std::function<void(QPainter&, int page)>& draw_page);

// Whether `bytes` hold a whole PDF as Qt writes one: its header, and at its
// end "startxref" with the place of a cross-reference table that is there
// and followed by the trailer, then "%%EOF".
bool pdf_is_whole(std::string_view bytes);

// Where a job that printed went, as the windows of both programs say it: the
// file (`to_file`) or the printer named `where`.
QString printed_words(bool to_file, const QString& where);

// A print into the PDF file `file` that could not be written, as the windows
// of both programs say it: "Не удалось напечатать <what> в файл «…»: <cause>."
QString not_written_words(const QString& what, const QString& file, const QString& cause);

// Why the printer could not be opened, to follow a colon: "принтер «…»
// недоступен"; for a PDF, that no file is named.
QString why_not_started(const QPrinter& printer);
