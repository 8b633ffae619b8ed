#include "desktop/print_job.h"

#include <QPainter>
#include <QPageRanges>
#include <QPrinter>

#include <algorithm>
#include <vector>

namespace {

bool stopped(const QPrinter& printer) {
    const QPrinter::PrinterState state = printer.printerState();
    return state == QPrinter::Error || state == QPrinter::Aborted;
}

}  // namespace

PrintJobEnd print_pages(QPrinter& printer, int pages, const std::function<void(QPainter&, int page)>& draw_page) {
    const QPageRanges ranges = printer.pageRanges();
    std::vector<int> chosen;
    for (int page = 1; page <= pages; ++page)
        if (ranges.isEmpty() || ranges.contains(page)) chosen.push_back(page);
    if (chosen.empty()) return PrintJobEnd::NoPageChosen;
    // The printer leaves the order to the program: a stack that comes out
    // face up reads from its first page when the last one is printed first.
    if (printer.pageOrder() == QPrinter::LastPageFirst) std::reverse(chosen.begin(), chosen.end());
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    std::vector<int> run;
    if (printer.collateCopies()) {
        for (int copy = 0; copy < copies; ++copy) run.insert(run.end(), chosen.begin(), chosen.end());
    } else {
        for (int page : chosen) run.insert(run.end(), static_cast<std::size_t>(copies), page);
    }

    QPainter painter;
    if (!painter.begin(&printer)) return PrintJobEnd::NotStarted;
    for (std::size_t i = 0; i < run.size(); ++i) {
        if (i > 0 && !printer.newPage()) {
            painter.end();
            return stopped(printer) ? PrintJobEnd::PrinterError : PrintJobEnd::NoNewPage;
        }
        painter.save();
        draw_page(painter, run[i]);
        painter.restore();
        if (stopped(printer)) {
            painter.end();
            return PrintJobEnd::PrinterError;
        }
    }
    if (!painter.end() || stopped(printer)) return PrintJobEnd::PrinterError;
    return PrintJobEnd::Printed;
}

QString printed_words(bool to_file, const QString& where) {
    return to_file ? QStringLiteral("Сохранено в файл «%1».").arg(where)
                   : QStringLiteral("Отправлено на принтер «%1».").arg(where);
}

QString why_not_started(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return QStringLiteral("файл «%1» не открывается для записи").arg(printer.outputFileName());
    return QStringLiteral("принтер «%1» недоступен").arg(printer.printerName());
}
