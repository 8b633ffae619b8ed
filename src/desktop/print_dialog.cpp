#include "desktop/print_dialog.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QString>
#include <QWidget>

#include <algorithm>

#include "desktop/window_spot.h"

namespace {

// Moves the window it watches back onto its screen whenever it is shown or
// grows: Qt's print dialog opens over the window it prints, and «Параметры >>»
// lets it grow downwards and to the right, past the screen's edge when that
// window stands low on the screen.
class WholeOnScreen : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
            auto* window = static_cast<QWidget*>(watched);
            const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
            if (screen) {
                const QRect frame = window->frameGeometry();
                const QPoint to = whole_on_screen(frame, screen->availableGeometry());
                if (to != frame.topLeft()) window->move(to);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

QMarginsF margins_within_printable(const QMarginsF& margins, const QMarginsF& printable) {
    return {std::max(margins.left(), printable.left()), std::max(margins.top(), printable.top()),
            std::max(margins.right(), printable.right()), std::max(margins.bottom(), printable.bottom())};
}

bool run_print_dialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    WholeOnScreen keeper;
    dialog.installEventFilter(&keeper);
    return dialog.exec() == QDialog::Accepted;
}

WindowPrinter::WindowPrinter() : dialog_(run_print_dialog) {}

WindowPrinter::~WindowPrinter() = default;

QPrinter* WindowPrinter::ask(const QString& offered, QWidget* parent) {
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
    QPrinter& printer = *printer_;
    if (printer.outputFileName().isEmpty()) {
        // The dialog offers the printer's file. Naming a PDF file turns the
        // printer to PDF; a printer chosen before is chosen again, with the
        // file kept for «Печать в файл».
        const QString chosen = printer.outputFormat() == QPrinter::NativeFormat ? printer.printerName() : QString();
        printer.setOutputFileName(offered);
        if (!chosen.isEmpty()) printer.setPrinterName(chosen);
    }
    if (!dialog_(printer, parent)) return nullptr;
    return &printer;
}
