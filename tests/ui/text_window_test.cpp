#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLabel>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QScreen>
#include <QShortcut>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/file_bytes.h"
#include "common/text.h"
#include "desktop/keyboard_order.h"
#include "desktop/path_line.h"
#include "desktop/print_job.h"
#include "support/file_size_limit.h"
#include "support/ordinary_rights.h"
#include "support/pdf_reading.h"
#include "support/printer_double.h"
#include "support/system_printer.h"
#include "support/temp_folder.h"
#include "support/window_events.h"
#include "ui/text_window.h"
#include "ui/ui_test_app.h"

namespace fs = std::filesystem;

namespace {

class TextWindowTest : public ::testing::Test {
protected:
    const bool app_ = (ensure_ui_test_app(), true);
    KeyboardOrder keyboard;

    // A report file as the program writes it: Windows-1251 bytes, CR LF.
    fs::path write_report(const std::string& name, const std::string& utf8_lines) {
        folder_.write(name, text::to_cp1251(utf8_lines));
        return folder_.path() / name;
    }

    static std::string read_bytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    const fs::path& dir() const { return folder_.path(); }
    // A new folder in which `file` has a path of `length` characters.
    fs::path folder_for(const std::string& file, std::size_t length) {
        const std::string name = "folder_" + std::to_string(length) + "_";
        const std::size_t taken = dir().string().size() + 2 + file.size() + name.size();
        const fs::path folder = dir() / (name + std::string(length - taken, 'x'));
        fs::create_directory(folder);
        EXPECT_EQ((folder / file).string().size(), length);
        return folder;
    }
    // Writes 0text.doc with the bytes given.
    void folder_write(const std::string& bytes) { folder_.write("0text.doc", bytes); }

private:
    TempFolder folder_;
};

const std::string report =
    "Солнце в ОВНА 15,5\r\n"
    "Луна  в СКОРПИOHA\r\n"
    "\r\n"
    "Солнце во 2-м доме\r\n";

}  // namespace

TEST_F(TextWindowTest, ShowsTheReportDecodedWithPlainLineEnds) {
    const fs::path path = write_report("0text.doc", report);
    ASSERT_NE(read_bytes(path), report) << "the fixture must be Windows-1251, not UTF-8";
    TextWindow window(QString::fromStdString(path.string()));
    EXPECT_TRUE(window.loaded());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("0text.doc"));
    EXPECT_EQ(window.text(), QString::fromUtf8("Солнце в ОВНА 15,5\nЛуна  в СКОРПИOHA\n\nСолнце во 2-м доме\n"));
    EXPECT_TRUE(window.view()->isReadOnly());
}

TEST_F(TextWindowTest, FindGoesFromMatchToMatchAndWrapsAround) {
    TextWindow window(QString::fromStdString(write_report("0text.doc", report).string()));
    auto selection_line = [&] { return window.view()->textCursor().blockNumber(); };

    EXPECT_TRUE(window.find(QStringLiteral("солнце")));  // case does not matter
    EXPECT_EQ(window.view()->textCursor().selectedText(), QStringLiteral("Солнце"));
    EXPECT_EQ(selection_line(), 0);
    EXPECT_TRUE(window.find(QStringLiteral("Солнце")));
    EXPECT_EQ(selection_line(), 3);
    EXPECT_TRUE(window.find(QStringLiteral("Солнце")));  // round to the top again
    EXPECT_EQ(selection_line(), 0);
    EXPECT_TRUE(window.find(QStringLiteral("Солнце"), true));  // backward wraps to the end
    EXPECT_EQ(selection_line(), 3);

    EXPECT_FALSE(window.find(QStringLiteral("Юпитер")));
    EXPECT_EQ(selection_line(), 3) << "a failed search keeps the place";
    EXPECT_TRUE(window.status().contains(QStringLiteral("Юпитер")));
}

// The report's headings mix Latin look-alike letters into Cyrillic words: a
// search typed in Cyrillic finds them, "ё" finds "е", and the text shown keeps
// its letters. No match says so.
TEST_F(TextWindowTest, FindTreatsLookAlikeLettersAndYoAsTheirTwins) {
    const std::string headings =
        "   \xD4\xC8\xCD\xC0\xCD\xD1\xDB, HAKO\xCF\xCB"
        "EH\xC8\xDF\r\n"         // ФИНАНСЫ, HAKOПЛEHИЯ
        "\xE5\xEB\xEA\xE0\r\n";  // елка
    folder_write(headings);
    TextWindow window(QString::fromStdString((dir() / "0text.doc").string()));
    struct Case {
        const char* typed;
        const char* selected;
    };
    for (const Case& c : {Case{"НАКОПЛЕНИЯ", "HAKOПЛEHИЯ"}, Case{"накопления", "HAKOПЛEHИЯ"},
                          Case{"ёлка", "елка"}, Case{"HAKOПЛEHИЯ", "HAKOПЛEHИЯ"}}) {
        EXPECT_TRUE(window.find(QString::fromUtf8(c.typed))) << c.typed;
        EXPECT_EQ(window.view()->textCursor().selectedText(), QString::fromUtf8(c.selected)) << c.typed;
    }
    EXPECT_TRUE(window.text().contains(QString::fromUtf8("HAKOПЛEHИЯ")));
    EXPECT_FALSE(window.find(QStringLiteral("НАКОПЛЕНИЕ")));
    EXPECT_TRUE(window.status().contains(QStringLiteral("не найдено"))) << window.status().toStdString();
    EXPECT_EQ(window.view()->lineWrapMode(), QPlainTextEdit::WidgetWidth) << "long lines wrap";
}

// The rectification's results are a table: each row stays on one line of the
// window, which scrolls sideways where the rows are wider than it. Running
// text, even with a few columns in it, wraps to the window's width.
TEST_F(TextWindowTest, ATableKeepsItsRowsWholeRunningTextWraps) {
    const std::string table =
        "Ректификация:\r\n"
        "Иван    15  7  1975\r\n"
        " АСЦЕНДЕНТ       БАЛЛЫ   МЕСТНОЕ BPEMЯ   BPEMЯ по Гринвичу\r\n"
        " 27,91 гр. ДЕВЫ  9         10  час 46 мин.       7  час 46 мин.\r\n"
        " 28,21 гр. ДЕВЫ  9         10  час 48 мин.       7  час 48 мин.\r\n";
    const std::string prose =
        "         ЛИЧНЫЙ ГОРОСКОП\r\n"
        "Иван Год  1975  Месяц  7  Число  15  Час  10  Минуты  30\r\n"
        "Проверка правильности минуты рождения. Если момент рождения верный, сфера Вашей жизнедеятельности "
        "лежит в этой сфере. Если это не так, измените время рождения не менее, чем на 1-4 минуты.\r\n"
        "Сконцентрированная жизнь, подчиненная какой-то идее.\r\n";
    const struct {
        const char* file;
        const std::string& text;
        bool table;
    } cases[] = {{"resultat.doc", table, true}, {"0text.doc", prose, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TextWindow window(QString::fromStdString(write_report(c.file, c.text).string()));
        window.resize(300, 300);
        window.show();
        ASSERT_TRUE(window_on_screen(&window));
        QPlainTextEdit* view = window.view();
        EXPECT_EQ(view->lineWrapMode(), c.table ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        int one_line = 0;
        for (QTextBlock b = view->document()->begin(); b.isValid(); b = b.next()) one_line += b.lineCount() == 1;
        if (c.table)
            EXPECT_EQ(one_line, view->document()->blockCount()) << "every row on one line";
        else
            EXPECT_LT(one_line, view->document()->blockCount()) << "a long line wraps";
        EXPECT_EQ(view->horizontalScrollBar()->maximum() > 0, c.table);
        window.close();
    }
}

TEST_F(TextWindowTest, FindBoxAndKeysDriveTheSearch) {
    TextWindow window(QString::fromStdString(write_report("0text.doc", report).string()));
    window.show();
    auto shortcut_for = [&](const QKeySequence& keys) -> QShortcut* {
        for (QShortcut* shortcut : window.findChildren<QShortcut*>())
            if (shortcut->key() == keys) return shortcut;
        return nullptr;
    };
    QShortcut* find_keys = shortcut_for(QKeySequence(Qt::CTRL | Qt::Key_F));
    QShortcut* next_keys = shortcut_for(QKeySequence(Qt::Key_F3));
    ASSERT_NE(find_keys, nullptr);
    ASSERT_NE(next_keys, nullptr);

    emit find_keys->activated();
    EXPECT_EQ(window.focusWidget(), window.find_box());
    window.find_box()->setText(QStringLiteral("дом"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(window.find_box(), &enter);
    EXPECT_EQ(window.view()->textCursor().selectedText(), QStringLiteral("дом"));
    EXPECT_EQ(window.view()->textCursor().blockNumber(), 3);

    window.find_box()->setText(QStringLiteral("в"));
    emit next_keys->activated();
    EXPECT_EQ(window.view()->textCursor().blockNumber(), 0) << "F3 goes on from the last match, round to the top";
}

TEST_F(TextWindowTest, SaveCopyWritesTheOriginalBytes) {
    const fs::path path = write_report("0text.doc", report);
    TextWindow window(QString::fromStdString(path.string()));
    const fs::path copy = dir() / "копия.doc";
    QString error;
    ASSERT_TRUE(window.save_copy(QString::fromStdString(copy.string()), &error)) << error.toStdString();
    EXPECT_EQ(read_bytes(copy), read_bytes(path));

    // An unwritable target is reported in words, and nothing is left behind.
    const fs::path bad = dir() / "no_such_folder" / "copy.doc";
    EXPECT_FALSE(window.save_copy(QString::fromStdString(bad.string()), &error));
    EXPECT_EQ(error, QString::fromUtf8("папка не найдена"));
    EXPECT_EQ(window.status(),
              QString::fromStdString("Не удалось сохранить «" + bad.string() + "»: папка не найдена."));
    EXPECT_FALSE(fs::exists(bad));
}

// «Сохранить как…»: the name chosen in the dialog, where a name without an
// extension gets ".doc", as the reports are named; one with an extension keeps it.
TEST_F(TextWindowTest, SaveAsAddsDocToANameTypedWithoutAnExtension) {
    const fs::path path = write_report("fo.txt", report);
    TextWindow window(QString::fromStdString(path.string()));
    const struct {
        const char* typed;
        const char* saved;
    } cases[] = {{"копия", "копия.doc"}, {"копия.txt", "копия.txt"}, {"прогноз.doc", "прогноз.doc"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        answer_dialog<QFileDialog>([&] { window.save_as(); },
                                   [&](QFileDialog* dialog) {
                                       dialog->selectFile(QString::fromUtf8(c.typed));
                                       static_cast<QDialog*>(dialog)->accept();
                                   });
        EXPECT_EQ(read_bytes(dir() / c.saved), read_bytes(path));
    }
    EXPECT_FALSE(fs::exists(dir() / "копия")) << "nothing saved under the bare name";
}

TEST_F(TextWindowTest, MissingFileSaysSoAndSavesNothing) {
    const fs::path path = dir() / "absent.doc";
    TextWindow window(QString::fromStdString(path.string()));
    EXPECT_FALSE(window.loaded());
    EXPECT_TRUE(window.text().isEmpty());
    EXPECT_EQ(window.status(),
              QString::fromStdString("Не удалось прочитать файл «" + path.string() + "»: файл не найден."));
    QString error;
    EXPECT_FALSE(window.save_copy(QString::fromStdString((dir() / "copy.doc").string()), &error));
    EXPECT_FALSE(fs::exists(dir() / "copy.doc"));
}

TEST_F(TextWindowTest, OpenShowsAWindowThatDeletesItselfOnClose) {
    QPointer<TextWindow> window = TextWindow::open(write_report("1.doc", report).string(), keyboard);
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

// Esc and Ctrl+W close a report window as its title bar does, from the text and
// from the find box alike; other keys do not.
TEST_F(TextWindowTest, EscAndCtrlWCloseTheWindow) {
    const std::string path = write_report("1.doc", report).string();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool from_find_box;
    } presses[] = {
        {Qt::Key_Escape, Qt::NoModifier, false},
        {Qt::Key_W, Qt::ControlModifier, false},
        {Qt::Key_Escape, Qt::NoModifier, true},
        {Qt::Key_W, Qt::ControlModifier, true},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(QKeySequence(QKeyCombination(p.modifiers, p.key)).toString().toStdString() +
                     (p.from_find_box ? " in the find box" : ""));
        QPointer<TextWindow> window = TextWindow::open(path, keyboard);
        ASSERT_TRUE(window_has_keyboard(window));
        QWidget* target = p.from_find_box ? static_cast<QWidget*>(window->find_box()) : window->view();
        target->setFocus();
        QTest::keyClick(target, 'w');
        QTest::keyClick(target, Qt::Key_F3);
        ASSERT_TRUE(window->isVisible()) << "a letter or F3 leaves it open";
        QTest::keyClick(target, p.key, p.modifiers);
        EXPECT_FALSE(window->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull());
    }
}

// The program's report window, opened beside a main window on the test screen,
// leaves the main window's tab area uncovered.
TEST_F(TextWindowTest, OpenBesideTheMainWindowLeavesItsTabsUncovered) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget main;
    auto* tabs = new QWidget(&main);
    main.setGeometry(screen.x(), screen.y(), screen.width() * 3 / 4, screen.height() / 2);
    tabs->setGeometry(0, 0, screen.width() / 4, main.height());
    main.show();
    ASSERT_TRUE(window_on_screen(&main));

    QPointer<TextWindow> window = TextWindow::open(write_report("1.doc", report).string(), keyboard, {&main, tabs});
    ASSERT_FALSE(window.isNull());
    const QRect tab_area(tabs->mapToGlobal(QPoint(0, 0)), tabs->size());
    EXPECT_FALSE(window->frameGeometry().intersects(tab_area))
        << window->frameGeometry().x() << "," << window->frameGeometry().width();
    EXPECT_TRUE(screen.contains(window->frameGeometry()));
    EXPECT_GE(window->width(), 400);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {

// Whether every line a label shows fits its width.
bool lines_fit(const QLabel* label) {
    for (const QString& line : label->text().split(QLatin1Char('\n')))
        if (label->fontMetrics().horizontalAdvance(line) > label->contentsRect().width()) return false;
    return true;
}

// The text with its blanks and line breaks taken out: what a line broken
// between words or within one still says.
QString squeezed(QString s) { return s.remove(QLatin1Char(' ')).remove(QLatin1Char('\n')); }

}  // namespace

// fo.txt as a personal horoscope leaves it with no window manager, at the
// right of the screen, 473 wide: a report of a long path, and a print of it
// to a file of a long path, leave it as wide as it was and whole on the
// screen. Its path line shows what it has room for, the path shortened in its
// middle and the words around it whole, and the whole line in its tool tip.
TEST_F(TextWindowTest, ALongPathNeverWidensTheWindow) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const std::size_t length : {53u, 105u}) {
        SCOPED_TRACE(std::to_string(length) + " characters");
        const fs::path folder = folder_for("fo.txt", length);
        TextWindow window(QString::fromStdString(write_report((folder.filename() / "fo.txt").string(), report).string()));
        window.resize(469, 500);
        window.move(1127, 38);
        window.show();
        ASSERT_TRUE(window_on_screen(&window));
        const QRect before = window.frameGeometry();
        ASSERT_TRUE(screen.contains(before));
        const PathLine* line = window.status_line();
        auto expect_fitted = [&](const std::string& whole, const std::string& beginning) {
            QCoreApplication::processEvents();
            EXPECT_EQ(window.status().toStdString(), whole);
            EXPECT_EQ(window.frameGeometry(), before) << "neither wider nor moved";
            EXPECT_TRUE(lines_fit(line)) << line->text().toStdString();
            if (line->text() == window.status()) {
                EXPECT_TRUE(line->toolTip().isEmpty());
                return;
            }
            EXPECT_TRUE(line->text().startsWith(QString::fromStdString(beginning))) << line->text().toStdString();
            EXPECT_TRUE(line->text().endsWith(QStringLiteral("fo.pdf».")) || line->text().endsWith(QStringLiteral("fo.txt")))
                << line->text().toStdString();
            EXPECT_TRUE(line->text().contains(QChar(0x2026))) << "shortened in its middle";
            EXPECT_EQ(line->toolTip(), window.status());
        };
        {
            SCOPED_TRACE("the report's path");
            expect_fitted((folder / "fo.txt").string(), "/");
        }
        {
            SCOPED_TRACE("printed to a file");
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString((folder_for("fo.pdf", length) / "fo.pdf").string()));
            ASSERT_TRUE(window.print_to(printer));
            expect_fitted("Сохранено в файл «" + printer.outputFileName().toStdString() + "».", "Сохранено в файл «/");
        }
    }
}

// A report of a long path opened low keeps the height it was given: its
// path line asks for no more lines than the width the window gives it needs.
TEST_F(TextWindowTest, ALongPathNeverMakesTheWindowTaller) {
    const fs::path folder = folder_for("fo.txt", 220);
    TextWindow window(QString::fromStdString(write_report((folder.filename() / "fo.txt").string(), report).string()));
    window.resize(469, 150);
    window.show();
    ASSERT_TRUE(window_on_screen(&window));
    const PathLine* line = window.status_line();
    EXPECT_TRUE(after_events([&] { return line->height() == line->sizeHint().height(); }));
    EXPECT_EQ(window.size(), QSize(469, 150));
    EXPECT_FALSE(line->text().contains(QLatin1Char('\n'))) << "the path shortened on one line";
}

namespace {

// A report of three pages or so: numbered lines, and a table row wider than
// the page, whose last column must not be cut off.
std::string long_report(int lines) {
    std::string text;
    for (int i = 1; i <= lines; ++i) {
        const std::string number = std::to_string(i);
        text += "Строка " + std::string(3 - number.size(), '0') + number + " отчёта: Солнце в ОВНА\r\n";
        if (i == 40) text += " 27,91 гр. ДЕВЫ" + std::string(120, ' ') + "ПОСЛЕДНИЙ_СТОЛБЕЦ\r\n";
    }
    return text;
}

}  // namespace

// «Печать…» and Ctrl+P ask for the printer; «Печать в файл» offers the
// report's name as a PDF beside it. Read back, the PDF holds every line once
// and in order, the wide row whole, in the window's font, inside the margins;
// each page is headed by the report's name and footed by its number of the
// whole.
TEST_F(TextWindowTest, PrintsToTheOfferedPdf) {
    const fs::path path = write_report("0prognoz.doc", long_report(150));
    TextWindow window(QString::fromStdString(path.string()));
    window.show();
    ASSERT_TRUE(window_has_keyboard(&window));
    const fs::path pdf = dir() / "0prognoz.pdf";
    QString offered;
    window.printer().set_dialog(pdf_reading::print_to_the_offered_pdf(offered));
    QTest::keyClick(window.view(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(offered.toStdString(), pdf.string());
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(window.status().toStdString(), "Сохранено в файл «" + pdf.string() + "».");

    const std::vector<pdf_reading::Page> pages = pdf_reading::pages(pdf);
    ASSERT_GE(pages.size(), 3u);
    QString body;
    for (std::size_t n = 0; n < pages.size(); ++n) {
        SCOPED_TRACE("page " + std::to_string(n + 1));
        const pdf_reading::Page& page = pages[n];
        ASSERT_GE(page.words.size(), 5u);
        // The margins, in points: 20 mm on the left, 15 on the other sides.
        constexpr double mm = 72 / 25.4;
        for (const pdf_reading::Word& w : page.words) {
            EXPECT_GE(w.box.left(), 20 * mm - 1) << w.text.toStdString();
            EXPECT_LE(w.box.right(), page.size.width() - 15 * mm + 1) << w.text.toStdString();
            EXPECT_GE(w.box.top(), 15 * mm - 1) << w.text.toStdString();
            EXPECT_LE(w.box.bottom(), page.size.height() - 15 * mm + 1) << w.text.toStdString();
        }
        EXPECT_EQ(page.words.front().text, QStringLiteral("0prognoz.doc")) << "the report's name heads the page";
        const QString footer = QStringLiteral("Страница %1 из %2").arg(n + 1).arg(pages.size());
        EXPECT_TRUE(page.text().endsWith(footer)) << page.text().right(40).toStdString();
        for (std::size_t i = 1; i + 4 < page.words.size(); ++i) body += page.words[i].text + QLatin1Char(' ');
    }
    // Every line once, in order, on the pages' bodies.
    qsizetype at = 0;
    for (int i = 1; i <= 150; ++i) {
        const QString line = QStringLiteral("Строка %1 отчёта: Солнце в ОВНА").arg(i, 3, 10, QLatin1Char('0'));
        const qsizetype found = body.indexOf(line, at);
        ASSERT_GE(found, 0) << line.toStdString();
        EXPECT_EQ(body.indexOf(line, found + 1), -1) << line.toStdString();
        at = found + line.size();
    }
    EXPECT_TRUE(body.contains(QStringLiteral("ПОСЛЕДНИЙ_СТОЛБЕЦ"))) << "a row wider than the page wraps, cut off nowhere";
    // The window's font (the one the system gives for its name), as the PDF
    // names it.
    const QString family = QFontInfo(window.view()->font()).family().remove(QLatin1Char(' '));
    const QStringList fonts = pdf_reading::fonts(pdf);
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString& font : fonts) EXPECT_TRUE(font.startsWith(family)) << font.toStdString();
}

// The window keeps one printer: the next «Печать…» comes back with the file,
// the margins and the pages chosen last, not with the offer made at first;
// a dialog cancelled prints nothing and leaves the status line alone.
TEST_F(TextWindowTest, TheNextPrintComesBackWithWhatWasChosenLast) {
    const fs::path path = write_report("fo.txt", long_report(150));
    TextWindow window(QString::fromStdString(path.string()));
    const fs::path chosen = dir() / "copy.pdf";
    const QMarginsF margins(30, 25, 20, 25);
    struct Seen {
        QPrinter* printer;
        QString file;
        QMarginsF margins;
        int from;
        int pages;
    };
    std::vector<Seen> seen;
    bool print_it = true;
    window.printer().set_dialog([&](QPrinter& printer, QWidget* parent, int pages) {
        EXPECT_EQ(parent, &window);
        seen.push_back({&printer, printer.outputFileName(), printer.pageLayout().margins(QPageLayout::Millimeter),
                        printer.fromPage(), pages});
        if (seen.size() == 1) {
            // The user types another file, other margins and page 2 alone.
            printer.setOutputFileName(QString::fromStdString(chosen.string()));
            printer.setPageMargins(margins, QPageLayout::Millimeter);
            printer.setFromTo(2, 2);
        }
        return print_it;
    });
    window.print();
    EXPECT_EQ(window.status().toStdString(), "Сохранено в файл «" + chosen.string() + "».");
    const std::vector<pdf_reading::Page> printed = pdf_reading::pages(chosen);
    ASSERT_EQ(printed.size(), 1u);
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(printed[0].text().endsWith(QStringLiteral("Страница 2 из %1").arg(seen[0].pages)))
        << "the dialog is told the report's pages: " << seen[0].pages;
    fs::remove(chosen);

    print_it = false;
    window.print();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].file.toStdString(), (dir() / "fo.pdf").string()) << "offered at first";
    EXPECT_EQ(seen[0].margins, QMarginsF(20, 15, 15, 15)) << "a report's margins at first";
    EXPECT_EQ(seen[1].printer, seen[0].printer);
    EXPECT_EQ(seen[1].file.toStdString(), chosen.string());
    EXPECT_EQ(seen[1].margins, margins);
    EXPECT_EQ(seen[1].from, 2);
    EXPECT_EQ(window.status().toStdString(), "Сохранено в файл «" + chosen.string() + "».");
    EXPECT_FALSE(fs::exists(chosen));
    EXPECT_FALSE(fs::exists(dir() / "fo.pdf"));
}

// The system's print dialog over a report that stands low at the screen's
// right, as the first report does: it offers the file, and grown by its
// «Параметры >>» it moves to stay whole on the screen.
TEST_F(TextWindowTest, ThePrintDialogStaysWholeOnTheScreenWhenItGrows) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    TextWindow window(QString::fromStdString(write_report("0text.doc", report).string()));
    window.setGeometry(screen.right() - 470, screen.bottom() - 290, 469, 280);
    window.show();
    ASSERT_TRUE(window_on_screen(&window));
    const QString offered = QString::fromStdString((dir() / "0text.pdf").string());

    bool offers_the_file = false;
    QRect opened, grown;
    answer_dialog<QPrintDialog>(
        [&] { window.print(); },
        [&](QPrintDialog* dialog) {
            opened = dialog->frameGeometry();
            for (const QLineEdit* box : dialog->findChildren<QLineEdit*>()) offers_the_file |= box->text() == offered;
            // The button that grows the dialog is the one of its button box
            // that neither prints nor cancels.
            QAbstractButton* more = nullptr;
            if (auto* buttons = dialog->findChild<QDialogButtonBox*>())
                for (QAbstractButton* b : buttons->buttons())
                    if (buttons->buttonRole(b) == QDialogButtonBox::ResetRole) more = b;
            if (more) {
                QTest::mouseClick(more, Qt::LeftButton);
                QCoreApplication::processEvents();
                grown = dialog->frameGeometry();
            } else {
                ADD_FAILURE() << "the dialog has no button that grows it";
            }
            dialog->reject();
        });
    EXPECT_TRUE(offers_the_file);
    EXPECT_TRUE(screen.contains(opened)) << opened.x() << "," << opened.y() << " " << opened.width() << "x" << opened.height();
    EXPECT_GT(grown.height(), opened.height() + 100) << "the dialog grew";
    EXPECT_TRUE(screen.contains(grown)) << grown.x() << "," << grown.y() << " " << grown.width() << "x" << grown.height();
    EXPECT_EQ(window.status().toStdString(), (dir() / "0text.doc").string()) << "nothing printed";
}

// A range chosen prints those pages alone, numbered among all; a range past
// the report's end, a file that cannot be written or a report that could not
// be read prints nothing and says why.
TEST_F(TextWindowTest, PrintingOnlyWhatIsAskedAndSayingWhyNot) {
    const fs::path path = write_report("fo.txt", long_report(150));
    TextWindow window(QString::fromStdString(path.string()));
    auto pdf_printer = [](QPrinter& printer, const fs::path& file) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(file.string()));
    };
    {
        QPrinter printer(QPrinter::HighResolution);
        pdf_printer(printer, dir() / "second.pdf");
        printer.setFromTo(2, 2);
        QString error;
        ASSERT_TRUE(window.print_to(printer, &error)) << error.toStdString();
        const std::vector<pdf_reading::Page> pages = pdf_reading::pages(dir() / "second.pdf");
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_TRUE(pages[0].text().contains(QStringLiteral("Страница 2 из "))) << pages[0].text().toStdString();
        EXPECT_FALSE(pages[0].text().contains(QStringLiteral("Строка 001")));
    }
    {
        QPrinter printer(QPrinter::HighResolution);
        pdf_printer(printer, dir() / "beyond.pdf");
        printer.setFromTo(50, 60);
        QString error;
        EXPECT_FALSE(window.print_to(printer, &error));
        EXPECT_TRUE(error.startsWith(QStringLiteral("в отчете нет выбранных страниц (страниц в нем: "))) << error.toStdString();
        EXPECT_FALSE(fs::exists(dir() / "beyond.pdf"));
    }
    {
        const fs::path bad = dir() / "no_such_folder" / "fo.pdf";
        QPrinter printer(QPrinter::HighResolution);
        pdf_printer(printer, bad);
        QString error;
        EXPECT_FALSE(window.print_to(printer, &error));
        EXPECT_EQ(window.status().toStdString(),
                  "Не удалось напечатать «fo.txt» в файл «" + bad.string() + "»: папка не найдена.");
        EXPECT_FALSE(fs::exists(bad));
    }
    {
        TextWindow missing(QString::fromStdString((dir() / "absent.doc").string()));
        QPrinter printer(QPrinter::HighResolution);
        pdf_printer(printer, dir() / "absent.pdf");
        EXPECT_FALSE(missing.print_to(printer));
        EXPECT_FALSE(fs::exists(dir() / "absent.pdf"));
    }
}

// A PDF is put in place whole or not at all: on a disk that fills up, the
// print says why in words and leaves the file that stood there as it was
// (or none where there was none), nothing beside it; the same print with
// room goes through. What it wrote is a whole PDF, and the same bytes cut
// short anywhere, or followed by an end of their own, are not.
TEST_F(TextWindowTest, APdfThatCannotBeWrittenWholeIsNotToldAsSaved) {
    TextWindow window(QString::fromStdString(write_report("0prognoz.doc", long_report(150)).string()));
    const fs::path pdf = dir() / "отчет.pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    const std::string said = "Не удалось напечатать «0prognoz.doc» в файл «" + pdf.string() +
                             "»: файл больше, чем позволяет система.";
    for (const bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "over an earlier file" : "a new file");
        if (earlier) write_report("отчет.pdf", "the earlier file");
        bool printed = true;
        QString error;
        {
            const FileSizeLimit full_disk(4096);
            printed = window.print_to(printer, &error);
        }
        EXPECT_FALSE(printed);
        EXPECT_EQ(error.toStdString(), "файл больше, чем позволяет система");
        EXPECT_EQ(window.status().toStdString(), said);
        EXPECT_EQ(fs::exists(pdf), earlier);
        if (earlier) {
            EXPECT_EQ(read_bytes(pdf), "the earlier file");
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(dir()), fs::directory_iterator{}), earlier ? 2 : 1)
            << "nothing left beside the report";
    }
    ASSERT_TRUE(window.print_to(printer));
    EXPECT_EQ(window.status().toStdString(), "Сохранено в файл «" + pdf.string() + "».");
    const std::vector<pdf_reading::Page> pages = pdf_reading::pages(pdf);
    ASSERT_FALSE(pages.empty());
    EXPECT_TRUE(pages.back().text().endsWith(QStringLiteral("Страница %1 из %1").arg(pages.size())));

    const std::string whole = read_bytes(pdf);
    EXPECT_TRUE(pdf_is_whole(whole));
    for (const std::size_t cut : {std::size_t{4096}, whole.size() / 2, whole.size() - 40, whole.size() - 7})
        EXPECT_FALSE(pdf_is_whole(whole.substr(0, cut))) << "cut at " << cut << " of " << whole.size();
    EXPECT_FALSE(pdf_is_whole(whole.substr(0, 4096) + "\nstartxref\n9\n%%EOF\n")) << "an end without its table";
    EXPECT_FALSE(pdf_is_whole(""));
}

namespace {

// The number of each page of a printed report, as its foot says it.
std::vector<int> page_numbers(const fs::path& pdf) {
    static const QRegularExpression foot(QStringLiteral("Страница (\\d+) из \\d+$"));
    std::vector<int> numbers;
    for (const pdf_reading::Page& page : pdf_reading::pages(pdf))
        numbers.push_back(foot.match(page.text()).captured(1).toInt());
    return numbers;
}

}  // namespace

// The copies chosen of the pages chosen, in the order chosen, read back from
// the PDF: the whole run of pages once per copy where the copies are
// collated, each page as many times over where not; the last page first
// where the order is reversed.
TEST_F(TextWindowTest, PrintsTheCopiesChosenOfThePagesChosen) {
    TextWindow window(QString::fromStdString(write_report("fo.txt", long_report(150)).string()));
    const struct {
        int copies;
        bool collate;
        QPrinter::PageOrder order;
        std::vector<int> pages;
    } cases[] = {
        {2, true, QPrinter::FirstPageFirst, {2, 3, 2, 3}},
        {2, false, QPrinter::FirstPageFirst, {2, 2, 3, 3}},
        {1, false, QPrinter::FirstPageFirst, {2, 3}},
        {1, false, QPrinter::LastPageFirst, {3, 2}},
        {2, true, QPrinter::LastPageFirst, {3, 2, 3, 2}},
        {2, false, QPrinter::LastPageFirst, {3, 3, 2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.copies) + (c.collate ? " collated" : " not collated") +
                     (c.order == QPrinter::LastPageFirst ? ", last page first" : ""));
        const fs::path pdf = dir() / "copies.pdf";
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        printer.setFromTo(2, 3);
        printer.setCopyCount(c.copies);
        printer.setCollateCopies(c.collate);
        printer.setPageOrder(c.order);
        QString error;
        ASSERT_TRUE(window.print_to(printer, &error)) << error.toStdString();
        EXPECT_EQ(page_numbers(pdf), c.pages);
    }
}

// On a desk with a printer, the first «Печать…» opens on it, the report's PDF
// offered for «Печать в файл». After a print to a file, the next «Печать…»
// opens on «Печать в файл» with that file, the pages, copies, collation and
// order chosen kept, and Enter prints there again: the pages chosen, last to
// first, read back from the file.
TEST_F(TextWindowTest, ASecondPrintOffersTheFileOfTheFirst) {
    const SystemPrinter system("Office_Laser");
    ASSERT_EQ(system.problem(), "");
    TextWindow window(QString::fromStdString(write_report("fo.txt", long_report(150)).string()));
    window.show();
    ASSERT_TRUE(window_on_screen(&window));
    const fs::path chosen = dir() / "printed.pdf";
    pdf_reading::DialogChoice choice;
    choice.file = QString::fromStdString(chosen.string());
    choice.copies = 2;
    choice.reverse = true;
    choice.from = 2;
    choice.to = 3;
    const auto print = [&] { window.print(); };
    const pdf_reading::DialogAnswer first = pdf_reading::shown_then_enter(print, choice);
    EXPECT_EQ(page_numbers(chosen), (std::vector<int>{3, 3, 2, 2}));
    fs::remove(chosen);

    const pdf_reading::DialogAnswer again = pdf_reading::shown_then_enter(print);
    EXPECT_EQ(first.shown.where.toStdString(), system.name());
    EXPECT_FALSE(first.shown.to_file);
    EXPECT_EQ(first.shown.file.toStdString(), (dir() / "fo.pdf").string());
    EXPECT_TRUE(pdf_reading::reopened_with(again, choice));
    EXPECT_EQ(page_numbers(chosen), (std::vector<int>{3, 3, 2, 2})) << "Enter printed to the file again";
    EXPECT_EQ(window.status().toStdString(), "Сохранено в файл «" + chosen.string() + "».");
}

// Every message of the path line tells its reason whole, in a window as
// narrow as the first report's: a refused range (which names no file) on as
// many lines as it needs, a file that cannot be written or saved with its
// long path alone shortened, the whole message then in the tool tip. The
// window stays as wide as it was.
TEST_F(TextWindowTest, EveryMessageTellsItsReasonWhole) {
    const fs::path folder = folder_for("fo.pdf", 150);
    TextWindow window(QString::fromStdString(write_report("0prognoz.doc", long_report(150)).string()));
    window.resize(469, 500);
    window.show();
    ASSERT_TRUE(window_on_screen(&window));
    const QRect before = window.frameGeometry();
    const fs::path unwritable = folder / "no_such_folder" / "fo.pdf";
    auto pdf_printer = [](QPrinter& printer, const fs::path& file, int from, int to) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(file.string()));
        printer.setFromTo(from, to);
    };
    const struct {
        const char* what;
        std::function<void()> act;
        std::string path;  // the part that may be shortened; "" none
    } cases[] = {
        {"a range past the report's end",
         [&] {
             QPrinter printer(QPrinter::HighResolution);
             pdf_printer(printer, dir() / "fo.pdf", 50, 60);
             window.print_to(printer);
         },
         ""},
        {"a file that cannot be written",
         [&] {
             QPrinter printer(QPrinter::HighResolution);
             pdf_printer(printer, unwritable, 0, 0);
             window.print_to(printer);
         },
         unwritable.string()},
        {"a copy that cannot be saved", [&] { window.save_copy(QString::fromStdString(unwritable.string())); },
         unwritable.string()},
    };
    const PathLine* line = window.status_line();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_TRUE(after_events([&] { return line->height() == line->sizeHint().height(); }))
            << "the window never gave the line the height of its lines";
        EXPECT_EQ(window.frameGeometry(), before) << "neither wider nor moved";
        EXPECT_TRUE(lines_fit(line)) << line->text().toStdString();
        const QString message = window.status(), path = QString::fromStdString(c.path);
        ASSERT_FALSE(message.isEmpty());
        if (path.isEmpty()) {
            EXPECT_EQ(squeezed(line->text()).toStdString(), squeezed(message).toStdString());
            EXPECT_GT(line->text().count(QLatin1Char('\n')), 0) << "too long for one line: " << message.toStdString();
            EXPECT_TRUE(line->toolTip().isEmpty());
            continue;
        }
        const qsizetype at = message.indexOf(path);
        ASSERT_GE(at, 0) << message.toStdString();
        const QString shown = squeezed(line->text());
        EXPECT_TRUE(shown.startsWith(squeezed(message.left(at)))) << line->text().toStdString();
        EXPECT_TRUE(shown.endsWith(squeezed(message.mid(at + path.size())))) << line->text().toStdString();
        EXPECT_TRUE(shown.contains(QChar(0x2026))) << "the path shortened: " << line->text().toStdString();
        EXPECT_EQ(line->toolTip(), message);
    }
}

// A printer that cannot start the next page, or reports an error, stops the
// print there, and the status line says why in the report's name.
TEST_F(TextWindowTest, APrinterThatFailsStopsThePrintAndSaysWhy) {
    TextWindow window(QString::fromStdString(write_report("fo.txt", long_report(150)).string()));
    const struct {
        PrinterDouble::Faults faults;
        const char* said;
        int started;
    } cases[] = {
        {{2, 0}, "Печать «fo.txt» прервана: не удалось перейти к следующей странице.", 1},
        {{3, 0}, "Печать «fo.txt» прервана: не удалось перейти к следующей странице.", 2},
        {{0, 1}, "Печать «fo.txt» прервана: принтер сообщил об ошибке.", 1},
        {{0, 2}, "Печать «fo.txt» прервана: принтер сообщил об ошибке.", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said + std::string(" at page ") + std::to_string(c.started));
        PrinterDouble printer(c.faults);
        EXPECT_FALSE(window.print_to(printer));
        EXPECT_EQ(window.status().toStdString(), c.said);
        EXPECT_EQ(printer.pages_started(), c.started);
    }
    PrinterDouble sound({});
    ASSERT_TRUE(window.print_to(sound));
    EXPECT_GE(sound.pages_started(), 3) << "every page of the report";
}

// The system's print dialog is told the report's pages (as many as it prints
// on the window's printer, read back from the PDF) and offers a range of
// them; for a report of one page it offers none.
TEST_F(TextWindowTest, ThePrintDialogKnowsTheReportsPages) {
    for (const int lines : {150, 4}) {
        SCOPED_TRACE(std::to_string(lines) + " lines");
        TextWindow window(QString::fromStdString(write_report("fo.txt", long_report(lines)).string()));
        window.show();
        ASSERT_TRUE(window_on_screen(&window));
        QPrinter& printer = window.printer().printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString((dir() / "all.pdf").string()));
        ASSERT_TRUE(window.print_to(printer));
        const int pages = static_cast<int>(pdf_reading::pages(dir() / "all.pdf").size());

        const pdf_reading::PagesOffered offered = pdf_reading::pages_offered_then_cancel([&] { window.print(); });
        EXPECT_EQ(offered.first, 1);
        EXPECT_EQ(offered.last, pages);
        EXPECT_EQ(offered.range, pages > 1);
    }
}

// A report rewritten while its window is open (replaced whole, as a
// calculation puts its files in place) is read anew when the calculation
// ends, and the window goes on where the reader was: the same lines in view,
// the find box's text; the keyboard stays where it was. A window whose file
// did not change is not read again (its match stays selected). A file gone
// leaves no old text behind: the window says so and has nothing to save or
// print; saved there once more from another window, it is shown again.
TEST_F(TextWindowTest, AReportRewrittenIsReadAnewWhereTheReaderWas) {
    const fs::path path = write_report("0text.doc", long_report(150));
    const QString name = QString::fromStdString(path.string());
    TextWindow window(name);
    TextWindow other(QString::fromStdString(write_report("fo.txt", report).string()));
    window.show();
    ASSERT_TRUE(window_on_screen(&window));
    window.find_box()->setText(QStringLiteral("Строка 120"));
    window.find_next();
    const int top = window.view()->verticalScrollBar()->value();
    ASSERT_GT(top, 50);
    other.show();
    ASSERT_TRUE(window_has_keyboard(&other));
    ASSERT_TRUE(other.find(QStringLiteral("Луна")));
    const auto shown = [](const std::string& utf8) { return q(utf8).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); };
    const auto button = [&](const char* text) {
        for (QPushButton* b : window.findChildren<QPushButton*>())
            if (b->text() == QString::fromUtf8(text)) return b;
        ADD_FAILURE() << "no button " << text;
        return static_cast<QPushButton*>(nullptr);
    };
    const fs::path copy = dir() / "копия.doc";

    std::string rewritten = long_report(150);
    for (std::size_t at = 0; (at = rewritten.find("Солнце", at)) != std::string::npos;) rewritten.replace(at, 12, "Марс");
    ASSERT_EQ(write_whole_file(path, text::to_cp1251(rewritten)), "");
    TextWindow::read_changed_files();
    EXPECT_EQ(window.text(), shown(rewritten));
    EXPECT_EQ(window.view()->verticalScrollBar()->value(), top) << "the same lines in view";
    EXPECT_EQ(window.find_box()->text(), QStringLiteral("Строка 120"));
    EXPECT_EQ(window.status(), name);
    ASSERT_TRUE(window.save_copy(QString::fromStdString(copy.string())));
    EXPECT_EQ(read_bytes(copy), read_bytes(path));
    EXPECT_EQ(other.view()->textCursor().selectedText(), QStringLiteral("Луна")) << "a report not rewritten stays";
    EXPECT_TRUE(window_has_keyboard(&other));

    fs::remove(path);
    TextWindow::read_changed_files();
    EXPECT_TRUE(window.text().isEmpty());
    EXPECT_EQ(window.status(), QStringLiteral("Не удалось прочитать файл «%1»: файл не найден.").arg(name));
    EXPECT_FALSE(button("Сохранить как...")->isEnabled());
    EXPECT_FALSE(button("Печать...")->isEnabled());
    EXPECT_FALSE(window.save_copy(QString::fromStdString(copy.string())));

    // Saved there from another window, the file is shown again.
    ASSERT_TRUE(other.save_copy(name));
    EXPECT_EQ(window.text(), shown(report));
    EXPECT_TRUE(button("Печать...")->isEnabled());
    EXPECT_EQ(window.status(), name);
}

// A report deleted while its window is open is neither printed nor saved:
// «Печать...» and «Сохранить как...» look at the file first, ask nothing,
// show no old text and say so, and so does a print or a copy whose file went
// while its dialog was open. Written again, the report prints as it now is.
TEST_F(TextWindowTest, AReportDeletedUnderItsWindowIsNeitherPrintedNorSaved) {
    const fs::path path = write_report("0prognoz.doc", long_report(150));
    const std::string name = path.string();
    TextWindow window(QString::fromStdString(name));
    window.show();
    ASSERT_TRUE(window_on_screen(&window));
    const fs::path pdf = dir() / "0prognoz.pdf", copy = dir() / "копия.doc";
    int asked = 0;
    bool delete_while_asked = false;
    window.printer().set_dialog([&](QPrinter& printer, QWidget*, int) {
        ++asked;
        if (delete_while_asked) fs::remove(path);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        return true;
    });
    const std::string gone = "файла «" + name + "» больше нет. Чтобы получить отчет снова, выполните расчет еще раз.";

    fs::remove(path);
    window.print();
    EXPECT_EQ(asked, 0) << "no printer asked for";
    EXPECT_EQ(window.status().toStdString(), "Отчет не напечатан: " + gone);
    EXPECT_TRUE(window.text().isEmpty()) << "no old text";
    {
        bool file_dialog = false;
        const DialogAnswers<QFileDialog> answers([&](QFileDialog* dialog) {
            file_dialog = true;
            dialog->reject();
        });
        window.save_as();
        EXPECT_FALSE(file_dialog) << "no name asked for";
    }
    EXPECT_EQ(window.status().toStdString(), "Копия не сохранена: " + gone);
    QString error;
    EXPECT_FALSE(window.save_copy(QString::fromStdString(copy.string()), &error));
    EXPECT_EQ(error.toStdString(), "файла «" + name + "» больше нет");
    EXPECT_EQ(window.status().toStdString(), "Копия не сохранена: " + gone);

    write_report("0prognoz.doc", long_report(150));
    delete_while_asked = true;
    window.print();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(window.status().toStdString(), "Отчет не напечатан: " + gone);
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_FALSE(fs::exists(copy));

    // A file there that cannot be read is not printed either, and says why.
    write_report("0prognoz.doc", "Марс в РАКЕ\r\n");
    fs::permissions(path, fs::perms::none);
    {
        const OrdinaryRights rights;
        if (rights.hold()) {
            window.print();
            EXPECT_EQ(asked, 1);
            EXPECT_EQ(window.status().toStdString(),
                      "Отчет не напечатан: файл «" + name + "» не прочитан (нет прав на чтение).");
        }
    }
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    delete_while_asked = false;
    window.print();
    EXPECT_EQ(window.status().toStdString(), "Сохранено в файл «" + pdf.string() + "».");
    const std::vector<pdf_reading::Page> pages = pdf_reading::pages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages[0].text().contains(QStringLiteral("Марс в РАКЕ"))) << pages[0].text().toStdString();
}

// What the status line says when a print ends: where the report went, or why
// it stopped, in the report's own name.
TEST(PrintStatus, SaysWhereTheReportWentOrWhyItStopped) {
    const struct {
        PrintEnd end;
        const char* detail;
        const char* said;
    } cases[] = {
        {PrintEnd::SentToPrinter, "HP_LaserJet", "Отправлено на принтер «HP_LaserJet»."},
        {PrintEnd::SavedToFile, "/home/ivan/fo.pdf", "Сохранено в файл «/home/ivan/fo.pdf»."},
        {PrintEnd::NotStarted, "принтер «HP_LaserJet» недоступен",
         "Не удалось напечатать «fo.txt»: принтер «HP_LaserJet» недоступен."},
        {PrintEnd::NoNewPage, "", "Печать «fo.txt» прервана: не удалось перейти к следующей странице."},
        {PrintEnd::PrinterError, "", "Печать «fo.txt» прервана: принтер сообщил об ошибке."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(print_status(c.end, QStringLiteral("fo.txt"), QString::fromUtf8(c.detail)).toStdString(), c.said);
    EXPECT_EQ(print_status(PrintEnd::SavedToFile, QStringLiteral("fo.txt"), QStringLiteral("/tmp/%1 и %2.pdf")).toStdString(),
              "Сохранено в файл «/tmp/%1 и %2.pdf».")
        << "a name is taken as it stands";
    EXPECT_EQ(print_status(PrintEnd::FileNotWritten, QStringLiteral("fo.txt"), QStringLiteral("на диске нет свободного места"),
                           QStringLiteral("/home/ivan/fo.pdf"))
                  .toStdString(),
              "Не удалось напечатать «fo.txt» в файл «/home/ivan/fo.pdf»: на диске нет свободного места.");
}
