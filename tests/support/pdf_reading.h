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
#include <QLabel>
#include <QList>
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
#include <vector>

#include "desktop/print_dialog.h"
#include "support/qt_russian_texts.h"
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
// its own widgets, found as the user finds them: each box by the label that
// names it and each option by its text, in the Russian of Qt's translation
// (which the programs load, and shown_then_enter too); the first and the last
// page of a range are the two number boxes beside «Страницы с», in the order
// the dialog sets them out. What the dialog gives once accepted is read from
// its printer.

// What the dialog shows as it opens.
struct DialogShown {
    QString where;           // the entry of the list of printers
    bool to_file = false;    // whether it is «Печать в файл»
    QString file;            // the file's box
    bool file_open = false;  // whether the file's box takes typing
};

// «Печать в файл» into a file with the copies, their collation and order,
// and the range of pages (0: all): a choice made in the dialog, or what the
// dialog gave its printer.
struct DialogChoice {
    QString file;
    int copies = 1;
    bool collate = false, reverse = false;
    int from = 0, to = 0;
};

// What the user saw in the dialog, and what it gave its printer once Enter
// accepted it.
struct DialogAnswer {
    DialogShown shown;
    bool to_file = false;  // a PDF file, not the printer
    DialogChoice printed;
};

// A label's or an option's text as the user reads it: without the "&" that
// marks the letter of its key.
inline QString read_as_shown(QString text) { return text.remove(QLatin1Char('&')); }

// The dialog's widgets that show and take the choice; one missing fails the
// test.
struct DialogParts {
    QComboBox* printers = nullptr;
    QLineEdit* file = nullptr;
    QSpinBox *copies = nullptr, *from = nullptr, *to = nullptr;
    QCheckBox *collate = nullptr, *reverse = nullptr;
    QRadioButton *all = nullptr, *range = nullptr;

    explicit DialogParts(QPrintDialog* dialog) {
        printers = labelled<QComboBox>(dialog, QStringLiteral("Название:"));
        file = labelled<QLineEdit>(dialog, QStringLiteral("Вывод в файл:"));
        copies = labelled<QSpinBox>(dialog, QStringLiteral("Количество копий:"));
        collate = option<QCheckBox>(dialog, QStringLiteral("Разобрать по копиям"));
        reverse = option<QCheckBox>(dialog, QStringLiteral("Обратный порядок"));
        range = option<QRadioButton>(dialog, QStringLiteral("Страницы с"));
        if (range) {
            QWidget* group = range->parentWidget();
            all = option<QRadioButton>(group, QStringLiteral("Все"));
            const QList<QSpinBox*> pages = group->findChildren<QSpinBox*>(Qt::FindDirectChildrenOnly);
            if (pages.size() == 2) {
                from = pages[0];
                to = pages[1];
            } else {
                ADD_FAILURE() << "beside «Страницы с» the print dialog has " << pages.size()
                              << " number boxes, not the first and the last page";
            }
        }
        found = printers && file && copies && from && to && collate && reverse && all && range;
    }
    bool found = false;

private:
    // The box that the label reading `label` names.
    template <typename Box>
    static Box* labelled(QWidget* dialog, const QString& label) {
        for (const QLabel* l : dialog->findChildren<QLabel*>())
            if (read_as_shown(l->text()) == label) {
                if (auto* box = qobject_cast<Box*>(l->buddy())) return box;
                ADD_FAILURE() << "the print dialog's label «" << label.toStdString() << "» names no "
                              << Box::staticMetaObject.className();
                return nullptr;
            }
        ADD_FAILURE() << "the print dialog has no label «" << label.toStdString() << "»";
        return nullptr;
    }
    // The option that reads `text`.
    template <typename Option>
    static Option* option(QWidget* within, const QString& text) {
        for (Option* o : within->findChildren<Option*>())
            if (read_as_shown(o->text()) == text) return o;
        ADD_FAILURE() << "the print dialog has no " << Option::staticMetaObject.className() << " «"
                      << text.toStdString() << "»";
        return nullptr;
    }
};

// The entry of the list of printers that prints to a file.
inline const QString kPrintToFile = QStringLiteral("Печать в файл (PDF)");

// What the dialog shows.
inline DialogShown dialog_shows(const DialogParts& p) {
    if (!p.found) return {};
    return {p.printers->currentText(), p.printers->currentText() == kPrintToFile, p.file->text(), p.file->isEnabled()};
}

// Chooses «Печать в файл» with the choice's file, copies, collation, order
// and pages, as the user would click and type them.
inline void choose_in_dialog(const DialogParts& p, const DialogChoice& choice) {
    if (!p.found) return;
    const int to_file = p.printers->findText(kPrintToFile);
    if (to_file < 0) {
        ADD_FAILURE() << "the print dialog's list of printers has no «" << kPrintToFile.toStdString() << "»";
        return;
    }
    p.printers->setCurrentIndex(to_file);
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

// What an accepted dialog gave its printer.
inline DialogChoice printed_by(const QPrinter& printer) {
    const bool ranged = printer.printRange() == QPrinter::PageRange;
    return {printer.outputFileName(),
            printer.copyCount(),
            printer.collateCopies(),
            printer.pageOrder() == QPrinter::LastPageFirst,
            ranged ? printer.fromPage() : 0,
            ranged ? printer.toPage() : 0};
}

// What the print dialog that `act` opens shows, answered as the user who
// looks at it, makes `choice` in it where one is given, and presses Enter;
// and what it then gave its printer. The dialog speaks Russian, as the
// programs' do; one that Enter leaves open fails the test.
template <typename Act>
DialogAnswer shown_then_enter(Act act, const std::optional<DialogChoice>& choice = std::nullopt) {
    DialogAnswer answer;
    const QtRussianTexts russian;
    if (!russian.loaded()) ADD_FAILURE() << "Qt's Russian translation (qtbase_ru.qm) is not installed";
    answer_dialog<QPrintDialog>(act, [&](QPrintDialog* dialog) {
        const DialogParts parts(dialog);
        answer.shown = dialog_shows(parts);
        if (choice) choose_in_dialog(parts, *choice);
        QTest::keyClick(dialog, Qt::Key_Return);
        if (dialog->result() != QDialog::Accepted) {
            ADD_FAILURE() << "Enter did not print";
            return;
        }
        answer.to_file = dialog->printer()->outputFormat() == QPrinter::PdfFormat;
        answer.printed = printed_by(*dialog->printer());
    });
    return answer;
}

// Whether the dialog opened again on «Печать в файл» with the file of
// `choice`, open for typing, and Enter alone printed all of `choice` there;
// else what differed.
inline testing::AssertionResult reopened_with(const DialogAnswer& again, const DialogChoice& choice) {
    std::string differs;
    const auto note = [&differs](bool right, const std::string& what) {
        if (!right) differs += (differs.empty() ? "" : "; ") + what;
    };
    const auto number = [](int n) { return std::to_string(n); };
    note(again.shown.to_file, "opened on «" + again.shown.where.toStdString() + "»");
    note(again.shown.file == choice.file, "showed the file «" + again.shown.file.toStdString() + "»");
    note(again.shown.file_open, "the file's box takes no typing");
    note(again.to_file, "printed on the printer");
    note(again.printed.file == choice.file, "printed to «" + again.printed.file.toStdString() + "»");
    note(again.printed.copies == choice.copies, number(again.printed.copies) + " copies");
    note(again.printed.collate == choice.collate, again.printed.collate ? "collated" : "not collated");
    note(again.printed.reverse == choice.reverse, again.printed.reverse ? "last page first" : "first page first");
    note(again.printed.from == choice.from && again.printed.to == choice.to,
         "pages " + number(again.printed.from) + " to " + number(again.printed.to) + " (0: all)");
    if (differs.empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << differs;
}

}  // namespace pdf_reading
