#include "desktop/print_job.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QPageRanges>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "common/error_words.h"
#include "common/failure_log.h"
#include "common/file_bytes.h"

namespace {

bool stopped(const QPrinter& printer) {
    const QPrinter::PrinterState state = printer.printerState();
    return state == QPrinter::Error || state == QPrinter::Aborted;
}

// Whether the printer writes a PDF file through Qt's own PDF engine, whose
// write errors go unreported.
bool qt_writes_pdf_file(QPrinter& printer) {
    const QPaintEngine* engine = printer.paintEngine();
    return printer.outputFormat() == QPrinter::PdfFormat && engine && engine->type() == QPaintEngine::Pdf;
}

// The pages the job prints, in the order it prints them, each copy
// included.
std::vector<int> pages_to_print(const QPrinter& printer, int pages) {
    const QPageRanges ranges = printer.pageRanges();
    std::vector<int> chosen;
    for (int page = 1; page <= pages; ++page)
        if (ranges.isEmpty() || ranges.contains(page)) chosen.push_back(page);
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
    return run;
}

// Draws the run of pages on the device; `failed` tells a device in error.
PrintJobEnd draw_run(QPagedPaintDevice& device, const std::vector<int>& run,
                     const std::function<void(QPainter&, int page)>& draw_page, const std::function<bool()>& failed) {
    QPainter painter;
    if (!painter.begin(&device)) return PrintJobEnd::NotStarted;
    for (std::size_t i = 0; i < run.size(); ++i) {
        if (i > 0 && !device.newPage()) {
            painter.end();
            return failed() ? PrintJobEnd::PrinterError : PrintJobEnd::NoNewPage;
        }
        painter.save();
        draw_page(painter, run[i]);
        painter.restore();
        if (failed()) {
            painter.end();
            return PrintJobEnd::PrinterError;
        }
    }
    if (!painter.end() || failed()) return PrintJobEnd::PrinterError;
    return PrintJobEnd::Printed;
}

// The run drawn into a PDF in memory, as the printer would have made it,
// then put in the printer's file whole.
PrintJobResult print_to_pdf(const QPrinter& printer, const std::vector<int>& run,
                            const std::function<void(QPainter&, int page)>& draw_page) {
    const QString file = printer.outputFileName();
    if (file.isEmpty()) return {PrintJobEnd::NotStarted, {}};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(printer.resolution());
        pdf.setPageLayout(printer.pageLayout());
        pdf.setTitle(printer.docName());
        pdf.setCreator(printer.creator());
        pdf.setPdfVersion(printer.pdfVersion());
        const PrintJobEnd end = draw_run(pdf, run, draw_page, [] { return false; });
        if (end != PrintJobEnd::Printed) return {end, {}};
    }
    const std::string path = QFile::encodeName(file).toStdString();
    const std::string_view whole(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (!pdf_is_whole(whole)) {
        const std::string what = "PDF-файл «" + file.toStdString() + "» не записан";
        failure_log::write(what, "Qt не сформировал PDF целиком (" + std::to_string(whole.size()) + " байт)");
        return {PrintJobEnd::FileNotWritten, QString::fromUtf8(error_words::kGeneralCause)};
    }
    const std::string problem = write_whole_file(std::filesystem::path(path), whole);
    if (!problem.empty()) return {PrintJobEnd::FileNotWritten, QString::fromStdString(problem)};
    return {PrintJobEnd::Printed, {}};
}

}  // namespace

PrintJobResult print_pages(QPrinter& printer, int pages, const std::function<void(QPainter&, int page)>& draw_page) {
    const std::vector<int> run = pages_to_print(printer, pages);
    if (run.empty()) return {PrintJobEnd::NoPageChosen, {}};
    if (qt_writes_pdf_file(printer)) return print_to_pdf(printer, run, draw_page);
    return {draw_run(printer, run, draw_page, [&printer] { return stopped(printer); }), {}};
}

bool pdf_is_whole(std::string_view bytes) {
    if (!bytes.starts_with("%PDF-")) return false;
    while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r')) bytes.remove_suffix(1);
    if (!bytes.ends_with("%%EOF")) return false;
    const std::string_view last = bytes.substr(bytes.size() - std::min<std::size_t>(bytes.size(), 1024));
    const std::size_t at = last.rfind("startxref");
    if (at == std::string_view::npos) return false;
    std::size_t k = at + 9;
    while (k < last.size() && std::isspace(static_cast<unsigned char>(last[k]))) ++k;
    std::size_t offset = 0;
    bool digits = false;
    for (; k < last.size() && std::isdigit(static_cast<unsigned char>(last[k])); ++k, digits = true) {
        offset = offset * 10 + static_cast<std::size_t>(last[k] - '0');
        if (offset >= bytes.size()) return false;
    }
    if (!digits || !bytes.substr(offset).starts_with("xref")) return false;
    return bytes.find("trailer", offset) != std::string_view::npos;
}

QString printed_words(bool to_file, const QString& where) {
    return to_file ? QStringLiteral("Сохранено в файл «%1».").arg(where)
                   : QStringLiteral("Отправлено на принтер «%1».").arg(where);
}

QString not_written_words(const QString& what, const QString& file, const QString& cause) {
    return QStringLiteral("Не удалось напечатать %1 в файл «%2»: %3.").arg(what, file, cause);
}

QString why_not_started(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat) return QStringLiteral("не указан файл для печати");
    return QStringLiteral("принтер «%1» недоступен").arg(printer.printerName());
}
