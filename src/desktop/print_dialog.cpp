#include "desktop/print_dialog.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>
#include <QWidget>

#include <algorithm>

#include "desktop/window_place.h"

QMarginsF margins_within_printable(const QMarginsF& margins, const QMarginsF& printable) {
    return {std::max(margins.left(), printable.left()), std::max(margins.top(), printable.top()),
            std::max(margins.right(), printable.right()), std::max(margins.bottom(), printable.bottom())};
}

bool run_print_dialog(QPrinter& printer, QWidget* parent, int pages) {
    // Qt's dialog, as it is made, turns its printer to one of the system's
    // printers, where there is one, whatever was chosen last; the file it
    // keeps is then offered greyed out, and Enter prints on paper. A file
    // chosen last is chosen again: the dialog opens on «Печать в файл» with
    // it, the pages, copies and order chosen kept.
    const bool to_file = printer.outputFormat() == QPrinter::PdfFormat;
    const QString file = printer.outputFileName();
    QPrintDialog dialog(&printer, parent);
    if (to_file) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
    }
    dialog.setMinMax(1, std::max(1, pages));
    // A range of pages is no choice for a single page (the picture).
    if (pages <= 1) dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    keep_whole_on_screen(&dialog);
    return dialog.exec() == QDialog::Accepted;
}

WindowPrinter::WindowPrinter() : dialog_(run_print_dialog) {}

WindowPrinter::~WindowPrinter() = default;

QPrinter& WindowPrinter::printer() {
    if (!printer_) {
        // Made at the first print only: it asks the system for its printers.
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // Margins outside the printable area on any side would be refused
        // whole, and the printer's own, narrower ones kept on every side.
        QPageLayout layout = printer_->pageLayout();
        layout.setUnits(QPageLayout::Millimeter);
        printer_->setPageMargins(margins_within_printable(kPrintMarginsMm, layout.minimumMargins()),
                                 QPageLayout::Millimeter);
    }
    return *printer_;
}

QPrinter* WindowPrinter::ask(const QString& offered, QWidget* parent, int pages) {
    QPrinter& printer = this->printer();
    if (printer.outputFileName().isEmpty()) {
        // The dialog offers the printer's file. Naming a PDF file turns the
        // printer to PDF; a printer chosen before is chosen again, with the
        // file kept for «Печать в файл».
        const QString chosen = printer.outputFormat() == QPrinter::NativeFormat ? printer.printerName() : QString();
        printer.setOutputFileName(offered);
        if (!chosen.isEmpty()) printer.setPrinterName(chosen);
    }
    if (!dialog_(printer, parent, pages)) return nullptr;
    return &printer;
}
