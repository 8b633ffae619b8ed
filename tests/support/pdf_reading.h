// What the programs print to a PDF file, read back with poppler's tools
// (poppler-utils): the text with where each word stands, the fonts, the
// images and the page drawn as a picture; a print dialog answered as a user
// who prints to the file offered; and the system's print dialog as the user
// sees and answers it. For the window tests, which link Qt and QTest.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRect>
#include <QRectF>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QString>
#include <QStringList>
#include <QTest>

#include <filesystem>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "desktop/print_dialog.h"
#include "support/window_events.h"

namespace pdf_reading {

// Runs a poppler tool; its standard output. A tool that cannot be started or
// fails fails the test and gives "".
inline QString run_tool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForStarted(-1)) {
        ADD_FAILURE() << tool.toStdString() << " cannot be started (poppler-utils, scripts/install-deps.sh)";
        return {};
    }
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString path_text(const std::filesystem::path& p) {
    const std::u8string u8 = p.u8string();
    return QString::fromUtf8(reinterpret_cast<const char*>(u8.data()), static_cast<qsizetype>(u8.size()));
}

// A word of a page and where it stands, in points from the page's top left.
struct Word {
    QString text;
    QRectF box;
};

struct Page {
    QSizeF size;  // points
    std::vector<Word> words;
    // The page's words in reading order, one blank apart.
    QString text() const {
        QStringList all;
        for (const Word& w : words) all << w.text;
        return all.join(QLatin1Char(' '));
    }
};

// Every page of the file with its words (pdftotext -bbox).
inline std::vector<Page> pages(const std::filesystem::path& pdf) {
    const QString html = run_tool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path_text(pdf), QStringLiteral("-")});
    static const QRegularExpression page_tag(QString::fromLatin1(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression word_tag(
        QString::fromLatin1(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<Page> found;
    for (const QString& chunk : html.split(QStringLiteral("</page>"))) {
        const QRegularExpressionMatch page = page_tag.match(chunk);
        if (!page.hasMatch()) continue;
        Page p;
        p.size = QSizeF(page.captured(1).toDouble(), page.captured(2).toDouble());
        for (auto it = word_tag.globalMatch(chunk, page.capturedEnd()); it.hasNext();) {
            const QRegularExpressionMatch w = it.next();
            const QPointF top_left(w.captured(1).toDouble(), w.captured(2).toDouble());
            const QPointF bottom_right(w.captured(3).toDouble(), w.captured(4).toDouble());
            QString text = w.captured(5);
            text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
                .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            p.words.push_back({text, QRectF(top_left, bottom_right)});
        }
        found.push_back(std::move(p));
    }
    return found;
}

// The names of the fonts the file uses (pdffonts), subset prefixes dropped.
inline QStringList fonts(const std::filesystem::path& pdf) {
    QStringList names;
    const QStringList lines = run_tool(QStringLiteral("pdffonts"), {path_text(pdf)}).split(QLatin1Char('\n'));
    for (qsizetype i = 2; i < lines.size(); ++i) {
        QString name = lines[i].section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        if (name.isEmpty()) continue;
        if (name.size() > 7 && name[6] == QLatin1Char('+')) name = name.mid(7);
        names << name;
    }
    return names;
}

// An image the file holds as pdfimages lists it: its size in pixels, how it
// is encoded ("jpeg" loses detail, "image" keeps every pixel) and its
// resolution on the page across and down.
struct Image {
    int width = 0, height = 0;
    QString encoding;
    double ppi_across = 0, ppi_down = 0;
};

inline std::vector<Image> images(const std::filesystem::path& pdf) {
    std::vector<Image> found;
    const QStringList lines = run_tool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path_text(pdf)})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList f = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (f.size() < 14 || f[2] != QStringLiteral("image")) continue;
        found.push_back({f[3].toInt(), f[4].toInt(), f[8], f[12].toDouble(), f[13].toDouble()});
    }
    return found;
}

// The first image of the file as it holds it, pixel for pixel (pdfimages
// -png), written beside the file.
inline QImage first_image(const std::filesystem::path& pdf) {
    const std::filesystem::path root = pdf.parent_path() / (pdf.stem().string() + "-image");
    run_tool(QStringLiteral("pdfimages"), {QStringLiteral("-png"), QStringLiteral("-f"), QStringLiteral("1"),
                                           QStringLiteral("-l"), QStringLiteral("1"), path_text(pdf), path_text(root)});
    return QImage(path_text(root) + QStringLiteral("-000.png"));
}

// The first page drawn at `dpi` dots per inch (pdftoppm), written beside the
// file; only the part `crop` of it (in pixels at that resolution) where given.
inline QImage first_page_picture(const std::filesystem::path& pdf, int dpi, const QRect& crop = {}) {
    const std::filesystem::path stem = pdf.parent_path() / (pdf.stem().string() + "-page");
    QStringList arguments{QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"), QString::number(dpi)};
    if (!crop.isEmpty())
        arguments << QStringLiteral("-x") << QString::number(crop.x()) << QStringLiteral("-y") << QString::number(crop.y())
                  << QStringLiteral("-W") << QString::number(crop.width()) << QStringLiteral("-H")
                  << QString::number(crop.height());
    run_tool(QStringLiteral("pdftoppm"), arguments << path_text(pdf) << path_text(stem));
    return QImage(path_text(stem) + QStringLiteral(".png"));
}

// Answers a window's print dialog as a user who chooses «Печать в файл» with
// the file it offers: notes that file in `offered` and prints to it as PDF.
inline WindowPrinter::Dialog print_to_the_offered_pdf(QString& offered) {
    return [&offered](QPrinter& printer, QWidget*, int) {
        offered = printer.outputFileName();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(offered);
        return true;
    };
}

// What the system's print dialog offers of the pages: the first and the last
// page it lets the user choose, and whether it offers a range of them at all.
struct PagesOffered {
    int first = 0, last = 0;
    bool range = false;
};

// What the print dialog that `act` opens offers of the pages; the dialog is
// then cancelled.
template <typename Act>
PagesOffered pages_offered_then_cancel(Act act) {
    PagesOffered offered;
    answer_dialog<QPrintDialog>(act, [&offered](QPrintDialog* dialog) {
        offered = {dialog->minPage(), dialog->maxPage(), dialog->testOption(QAbstractPrintDialog::PrintPageRange)};
        dialog->reject();
    });
    return offered;
}

// The system's print dialog as the user sees it and chooses in it, through
// its own widgets: the list of printers, whose last entry is «Печать в файл»;
// the file's box; the copies, their collation and the reverse order; the
// range of pages.
struct DialogChoice {
    QString where;         // the entry chosen in the list of printers
    bool to_file = false;  // whether it is «Печать в файл»
    QString file;
    bool file_open = false;  // whether the file's box takes typing
    int copies = 1;
    bool collate = false, reverse = false;
    int from = 0, to = 0;  // the range of pages chosen; 0: all
};

// The dialog's widgets that show and take the choice, found by the names
// Qt gives them; one missing fails the test.
struct DialogParts {
    QComboBox* printers = nullptr;
    QLineEdit* file = nullptr;
    QSpinBox *copies = nullptr, *from = nullptr, *to = nullptr;
    QCheckBox *collate = nullptr, *reverse = nullptr;
    QRadioButton *all = nullptr, *range = nullptr;

    explicit DialogParts(QPrintDialog* dialog) {
        auto find = [&](auto*& part, const char* name) {
            part = dialog->findChild<std::remove_reference_t<decltype(*part)>*>(QString::fromLatin1(name));
            if (!part) ADD_FAILURE() << "the print dialog has no " << name;
            return part != nullptr;
        };
        found = find(printers, "printers") & find(file, "filename") & find(copies, "copies") & find(from, "from") &
                find(to, "to") & find(collate, "collate") & find(reverse, "reverse") & find(all, "printAll") &
                find(range, "printRange");
    }
    bool found = false;
};

// What the dialog shows.
inline DialogChoice dialog_shows(QPrintDialog* dialog) {
    const DialogParts p(dialog);
    if (!p.found) return {};
    const bool ranged = p.range->isChecked();
    return {p.printers->currentText(),
            p.printers->currentIndex() == p.printers->count() - 1,
            p.file->text(),
            p.file->isEnabled(),
            p.copies->value(),
            p.collate->isChecked(),
            p.reverse->isChecked(),
            ranged ? p.from->value() : 0,
            ranged ? p.to->value() : 0};
}

// Chooses «Печать в файл» with the choice's file, copies, collation, order
// and pages, as the user would click and type them (`where` is not read).
inline void choose_in_dialog(QPrintDialog* dialog, const DialogChoice& choice) {
    const DialogParts p(dialog);
    if (!p.found) return;
    p.printers->setCurrentIndex(p.printers->count() - 1);
    p.file->setText(choice.file);
    p.copies->setValue(choice.copies);
    p.collate->setChecked(choice.collate);
    p.reverse->setChecked(choice.reverse);
    if (choice.from == 0) {
        p.all->setChecked(true);
        return;
    }
    p.range->setChecked(true);
    p.from->setValue(choice.from);
    p.to->setValue(choice.to);
}

// What the print dialog that `act` opens shows, answered as the user who
// looks at it, makes `choice` in it where one is given, and presses Enter.
template <typename Act>
DialogChoice shown_then_enter(Act act, const std::optional<DialogChoice>& choice = std::nullopt) {
    DialogChoice shown;
    answer_dialog<QPrintDialog>(act, [&](QPrintDialog* dialog) {
        shown = dialog_shows(dialog);
        if (choice) choose_in_dialog(dialog, *choice);
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    return shown;
}

}  // namespace pdf_reading
