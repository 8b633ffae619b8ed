#include "desktop/print_dialog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMetaObject>
#include <QPageLayout>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>

#include "common/error_words.h"
#include "common/file_bytes.h"
#include "desktop/message_box.h"
#include "desktop/window_place.h"

namespace {

// Why no file can be written under `name`, in words; nothing where one can.
// Looked at as Qt's dialog looks at it, by opening the file to write at its
// end, and a file made so is removed again.
std::optional<std::string> why_no_file(const QString& name) {
    const QByteArray path = QFile::encodeName(name);
    int error = EISDIR;
    struct stat seen;
    if (::stat(path.constData(), &seen) != 0 || !S_ISDIR(seen.st_mode)) {
        int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        const bool made = fd >= 0;
        if (!made && errno == EEXIST) fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            if (made) ::unlink(path.constData());
            return std::nullopt;
        }
        error = last_error();
    }
    return error_words::cause_or_log(error, "Печать в файл «" + name.toStdString() + "» невозможна");
}

// Qt's dialog refuses a file it cannot write with words of its own, the same
// whatever the cause (a name longer than the system allows is "not
// writable"), in a box as wide as the name. The file box the dialog shows
// is found by the name it opens with, and at «Печать», before Qt looks at
// that name, a name no file can have is refused here, its cause said in a
// message fitted as the program's others are; the dialog stays open. Where
// the box is not found, Qt's own check speaks as before.
void say_why_no_file(QPrintDialog& dialog, const QString& file) {
    QLineEdit* file_box = nullptr;
    for (QLineEdit* box : dialog.findChildren<QLineEdit*>())
        if (!file.isEmpty() && box->text() == file) file_box = box;
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    if (!file_box || !buttons) return;
    // The button box tells of the press before it tells the dialog to accept.
    QObject::connect(buttons, &QDialogButtonBox::clicked, &dialog,
                     [&dialog, buttons, box = QPointer<QLineEdit>(file_box)](QAbstractButton* button) {
                         if (buttons->buttonRole(button) != QDialogButtonBox::AcceptRole || !box || !box->isEnabled())
                             return;
                         const QString name = box->text();
                         const std::optional<std::string> why = why_no_file(name);
                         if (!why) return;
                         // Said while the press is handled, where Qt would say its own;
                         // the press then goes no further: Qt neither checks nor accepts.
                         buttons->blockSignals(true);
                         show_message(&dialog, QMessageBox::Warning, dialog.windowTitle(),
                                      QStringLiteral("Печать в файл «%1» невозможна: %2.\nВыберите другое имя файла.")
                                          .arg(name, QString::fromStdString(*why)));
                         QMetaObject::invokeMethod(
                             buttons, [buttons] { buttons->blockSignals(false); }, Qt::QueuedConnection);
                     });
}

}  // namespace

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
    say_why_no_file(dialog, printer.outputFileName());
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
