#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRect>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "drawing/draw_test_support.h"
#include "drawing/render_frames.h"
#include "drawing/viewer_settings.h"
#include "support/file_size_limit.h"
#include "support/pdf_reading.h"
#include "support/printer_double.h"
#include "support/same_picture.h"
#include "support/system_printer.h"
#include "support/temp_folder.h"
#include "support/window_events.h"
#include "viewer/render_window.h"
#include "viewer/save_print.h"
#include "viewer/viewer_reference_chart.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder of its own for each test, removed afterwards.
class PictureFiles : public ::testing::Test {
protected:
    void SetUp() override { draw_test::ensure_app(); }

    static fs::path utf8_path(const std::string& s) { return fs::path(std::u8string(s.begin(), s.end())); }
    static QImage load(const fs::path& p) {
        const std::u8string u8 = p.u8string();
        return QImage(QString::fromUtf8(reinterpret_cast<const char*>(u8.data()), static_cast<qsizetype>(u8.size())),
                      "BMP");
    }

    TempFolder folder_;
    const fs::path& dir_ = folder_.path();
};

// A picture whose every pixel tells its place.
Surface picture(int wid, int hei, Colour tint) {
    Surface s = draw_test::blank_surface(wid, hei);
    for (int y = 0; y < hei; ++y)
        for (int x = 0; x < wid; ++x) s.set_locked_pixel(x, y, tint ^ static_cast<Colour>((x * 7 + y * 13) & 0xFF));
    return s;
}

}  // namespace

TEST_F(PictureFiles, SavedBitmapReadsBackAsThePicture) {
    const Surface first = picture(320, 200, 0x102030);
    const PictureResult r = save_screen_bmp(first, "1/Иван1980315", dir_);
    ASSERT_TRUE(r.ok) << r.message;
    const fs::path file = dir_ / utf8_path("1/Иван1980315.bmp");
    ASSERT_TRUE(fs::exists(file)) << "the folder 1 is created when missing";

    QImage back = load(file);
    ASSERT_EQ(back.width(), 320);
    ASSERT_EQ(back.height(), 200);
    int differing = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) differing += (back.pixel(x, y) & 0xFFFFFF) != first.pixel(x, y);
    EXPECT_EQ(differing, 0);

    // Saving again under the same name replaces the file.
    const Surface second = picture(320, 200, 0xA0B0C0);
    ASSERT_TRUE(save_screen_bmp(second, "1\\Иван1980315", dir_).ok) << "the old folder separator is understood";
    back = load(file);
    EXPECT_EQ(back.pixel(5, 9) & 0xFFFFFF, second.pixel(5, 9));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "1"), fs::directory_iterator{}), 1);
}

TEST_F(PictureFiles, ATypedSeparatorCannotLeadThePictureElsewhere) {
    const Surface s = picture(16, 8, 0);
    ASSERT_TRUE(save_screen_bmp(s, "2/../Анна/x", dir_).ok);
    EXPECT_TRUE(fs::exists(dir_ / utf8_path("2/.._Анна_x.bmp")));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator{}), 1) << "only the folder 2";
}

TEST_F(PictureFiles, FailuresAreReportedNotThrown) {
    // The picture folder's name is taken by a file.
    std::ofstream(dir_ / "TR") << "x";
    const PictureResult blocked = save_screen_bmp(picture(16, 8, 0), "TR\\ТР2024-2460000,5", dir_);
    EXPECT_FALSE(blocked.ok);
    EXPECT_EQ(blocked.message, "Не удалось создать папку «" + fs::absolute(dir_ / "TR").string() +
                                   "» для рисунка: на месте папки находится файл.");
    // A file stands where a folder above the picture's folder should be.
    std::ofstream(dir_ / "work") << "x";
    const PictureResult above = save_screen_bmp(picture(16, 8, 0), "1\\Иван1980315", dir_ / "work");
    EXPECT_EQ(above.message, "Не удалось создать папку «" + fs::absolute(dir_ / "work" / "1").string() +
                                 "» для рисунка: на месте папки находится файл.");

    const Surface none;
    EXPECT_FALSE(save_screen_bmp(none, "1/x", dir_).ok);
    EXPECT_FALSE(fs::exists(dir_ / "1" / "x.bmp"));
}

namespace {

// How light a colour 0xRRGGBB looks to the eye, 0..255.
double lightness_of(QRgb c) { return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c); }

}  // namespace

// P in the natal picture's window, printed to A4 as a PDF and read back. The
// file offered is the picture's name in the working folder. The picture is
// held whole, pixel for pixel (no JPEG), as many dots per inch across as
// down. Drawn, the wheel stays round, within a report's margins (20 mm on the
// left, 15 on the other sides), as wide as they leave room for and centred
// between them. The dotted circles and house lines and the glyphs drawn light
// for the black screen are dark enough to read on the white paper, with
// their hues; the darker colours and the white ground are as on the screen.
TEST_F(PictureFiles, APrintedWheelReadsOnPaperWithinTheMargins) {
    ViewerState v = reference_chart_state(DATA_DIR);
    v.viewer_settings[kSettingT2] = "&HFFFFFF";  // picture background
    ASSERT_EQ(choose_picture(v, RenderKind::Natal, 1280, 800), RenderKind::Natal);
    RenderWindow window(v, RenderKind::Natal);
    window.set_show_messages(false);
    window.set_picture_folder(dir_.string());
    ASSERT_TRUE(window.load());
    window.Timer1_Timer();
    QString offered;
    window.printer().set_dialog([&](QPrinter& printer, QWidget* parent, int pages) {
        EXPECT_EQ(parent, &window);
        EXPECT_EQ(pages, 1) << "the picture is one page";
        pdf_reading::print_to_the_offered_pdf(offered)(printer, parent, pages);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        return true;
    });
    window.key_down(80);
    ASSERT_EQ(window.last_problem(), "");
    const fs::path pdf = dir_ / utf8_path("Иван1980315.pdf");
    EXPECT_EQ(offered.toStdString(), fs::absolute(pdf).string());
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(window.notice().toStdString(), "Сохранено в файл «" + offered.toStdString() + "».")
        << "said as the report windows say it";
    const QImage picture = window.display().picture_surface().image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), QSize(1280, 800));

    const std::vector<pdf_reading::Image> images = pdf_reading::images(pdf);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].width, 1280) << "the whole picture, not a scaled-down copy";
    EXPECT_EQ(images[0].height, 800);
    EXPECT_NE(images[0].encoding.toStdString(), "jpeg") << "a JPEG blurs one-pixel dots";
    EXPECT_NEAR(images[0].ppi_across, images[0].ppi_down, 1);

    // The picture as the file holds it, beside the one on the screen.
    const QImage printed = pdf_reading::first_image(pdf).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(printed.size(), picture.size());
    // Counted, each fault with its first pixel.
    int light = 0, changed = 0, too_light = 0, hue_moved = 0;
    std::string first_changed, first_too_light, first_hue_moved;
    std::set<QRgb> light_colours;
    for (int y = 0; y < 800; ++y)
        for (int x = 0; x < 1280; ++x) {
            const QRgb was = picture.pixel(x, y) & 0xFFFFFF, is = printed.pixel(x, y) & 0xFFFFFF;
            auto note = [&](int& count, std::string& first) {
                if (count++ == 0)
                    first = std::to_string(x) + "," + std::to_string(y) + ": " + QString::number(was, 16).toStdString() +
                            " printed " + QString::number(is, 16).toStdString();
            };
            if (was == 0xFFFFFF || lightness_of(was) <= 100) {
                if (was != is) note(changed, first_changed);
                continue;
            }
            ++light;
            light_colours.insert(was);
            if (lightness_of(is) > 100.001) note(too_light, first_too_light);
            // Red, green and blue darkened alike: the hue stays.
            const double darker = lightness_of(is) / lightness_of(was);
            if (std::abs(qRed(is) - qRed(was) * darker) > 2.5 || std::abs(qGreen(is) - qGreen(was) * darker) > 2.5 ||
                std::abs(qBlue(is) - qBlue(was) * darker) > 2.5)
                note(hue_moved, first_hue_moved);
        }
    EXPECT_EQ(changed, 0) << "the ground and the dark colours as they are; first " << first_changed;
    EXPECT_EQ(too_light, 0) << "of " << light << "; first " << first_too_light;
    EXPECT_EQ(hue_moved, 0) << "first " << first_hue_moved;
    EXPECT_GT(light, 2000) << "the light dots and glyphs were found";
    EXPECT_GE(light_colours.size(), 4u) << "green, grey, white and yellow at least";

    // What is drawn, on the picture and on the page drawn at 100 dots per inch.
    auto drawn = [](const QImage& image, int lightest) {
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < lightest) box |= QRect(x, y, 1, 1);
        return box;
    };
    const QRect on_picture = drawn(picture, 255);
    const QImage page = pdf_reading::first_page_picture(pdf, 100);
    ASSERT_NEAR(page.width(), 827, 1) << "A4 at 100 dots per inch";
    ASSERT_NEAR(page.height(), 1169, 1);
    const QRect on_page = drawn(page, 240);
    ASSERT_FALSE(on_picture.isEmpty());
    ASSERT_FALSE(on_page.isEmpty());
    const double across = static_cast<double>(on_page.width()) / on_picture.width();
    const double down = static_cast<double>(on_page.height()) / on_picture.height();
    EXPECT_NEAR(across / down, 1.0, 0.03) << "the wheel stays round";
    // The picture's edges on the page, from where its drawing stands, and the
    // margins in pixels.
    const double left = on_page.left() - on_picture.left() * across;
    const double right = page.width() - (left + 1280 * across);
    const double top = on_page.top() - on_picture.top() * down;
    const double bottom = page.height() - (top + 800 * down);
    const double mm = 100 / 25.4;
    EXPECT_NEAR(left, 20 * mm, 3) << "the left margin, and no wider: as large as fits";
    EXPECT_NEAR(right, 15 * mm, 3);
    EXPECT_GE(top, 15 * mm);
    EXPECT_NEAR(top - 15 * mm, bottom - 15 * mm, 3) << "centred between the margins";

    // The top of the wheel drawn at 4 page pixels or more to a picture pixel,
    // where a picture's pixels are drawn as they are, unblended: every mark on
    // the paper there is dark ink.
    const double dpi = 780, scale = dpi / 100;
    const QRect wheel_top(static_cast<int>((left + 600 * across) * scale), static_cast<int>((top + 5 * down) * scale),
                          static_cast<int>(360 * across * scale), static_cast<int>(150 * down * scale));
    const QImage close_up = pdf_reading::first_page_picture(pdf, static_cast<int>(dpi), wheel_top);
    ASSERT_EQ(close_up.size(), wheel_top.size());
    int ink = 0, faint = 0;
    for (int y = 0; y < close_up.height(); ++y)
        for (int x = 0; x < close_up.width(); ++x) {
            const double l = lightness_of(close_up.pixel(x, y));
            if (l >= 250) continue;
            ++ink;
            faint += l > 110;
        }
    EXPECT_GT(ink, 1000) << "the dotted circles and lines of the wheel's top";
    EXPECT_EQ(faint, 0) << "of " << ink << " marks";
}

// A picture on a dark ground prints as it is: its light lines read there.
TEST_F(PictureFiles, APictureOnADarkGroundPrintsAsItIs) {
    Surface s = draw_test::blank_surface(64, 48);
    s.set_locked_pixel(3, 4, 0xFFFF00);
    s.set_locked_pixel(5, 6, 0xA8A8A8);
    EXPECT_TRUE(same_picture(picture_on_paper(s.image()), s.image()));
}

// Printing a picture the window has not drawn, or into a PDF file that
// cannot be written whole (its folder missing, the disk full), says so and
// why; a file that stood there is kept, and nothing is left beside it.
TEST_F(PictureFiles, APrintThatCannotBeMadeSaysSo) {
    const Surface none;
    QPrinter unused(QPrinter::HighResolution);
    unused.setOutputFormat(QPrinter::PdfFormat);
    unused.setOutputFileName(QString::fromStdString((dir_ / "none.pdf").string()));
    EXPECT_EQ(print_picture(none, unused).message, "Нет рисунка для печати.");
    EXPECT_FALSE(fs::exists(dir_ / "none.pdf"));

    QPrinter nowhere(QPrinter::HighResolution);
    nowhere.setOutputFormat(QPrinter::PdfFormat);
    const fs::path no_folder = dir_ / "no_folder" / "x.pdf";
    nowhere.setOutputFileName(QString::fromStdString(no_folder.string()));
    const PictureResult r = print_picture(picture(32, 16, 0), nowhere);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Не удалось напечатать рисунок в файл «" + no_folder.string() + "»: папка не найдена.");

    const fs::path pdf = dir_ / "x.pdf";
    std::ofstream(pdf) << "earlier";
    QPrinter full(QPrinter::HighResolution);
    full.setOutputFormat(QPrinter::PdfFormat);
    full.setOutputFileName(QString::fromStdString(pdf.string()));
    PictureResult on_full_disk;
    {
        const FileSizeLimit limit(1024);
        on_full_disk = print_picture(picture(320, 200, 0), full);
    }
    EXPECT_FALSE(on_full_disk.ok);
    EXPECT_EQ(on_full_disk.message,
              "Не удалось напечатать рисунок в файл «" + pdf.string() + "»: файл больше, чем позволяет система.");
    std::ifstream kept(pdf, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "earlier");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator{}), 1) << "only x.pdf";
    ASSERT_TRUE(print_picture(picture(320, 200, 0), full).ok);
    EXPECT_GT(fs::file_size(pdf), 1024u) << "the picture's PDF outgrows the full disk";
}

// Grey chosen in the print dialog prints the picture in grey, into a PDF too.
TEST_F(PictureFiles, GreyChosenPrintsThePictureInGrey) {
    const fs::path pdf = dir_ / "grey.pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    printer.setColorMode(QPrinter::GrayScale);
    ASSERT_TRUE(print_picture(picture(64, 32, 0xC02040), printer).ok);
    const QImage printed = pdf_reading::first_image(pdf).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(printed.size(), QSize(64, 32));
    int coloured = 0;
    for (int y = 0; y < printed.height(); ++y)
        for (int x = 0; x < printed.width(); ++x) {
            const QRgb c = printed.pixel(x, y);
            coloured += qRed(c) != qGreen(c) || qGreen(c) != qBlue(c);
        }
    EXPECT_EQ(coloured, 0);
}

// The picture in the copies chosen, each on a page of its own, read back from
// the PDF; a range of pages that leaves out its one page prints nothing; a
// printer that cannot start the next copy's page or reports an error stops
// there and says so.
TEST_F(PictureFiles, APrintHonoursTheCopiesThePagesAndThePrintersState) {
    const Surface s = picture(320, 200, 0x336699);
    const fs::path pdf = dir_ / "wheel.pdf";
    const struct {
        int copies, from, to;
        std::size_t pages;
        const char* said;
    } cases[] = {
        {3, 0, 0, 3, ""},
        {2, 1, 1, 2, ""},
        {1, 2, 2, 0, "Рисунок не напечатан: он занимает одну страницу, а выбраны другие."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.copies) + " copies, pages " + std::to_string(c.from) + "-" + std::to_string(c.to));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        printer.setCopyCount(c.copies);
        if (c.from > 0) printer.setFromTo(c.from, c.to);
        const PictureResult r = print_picture(s, printer);
        EXPECT_EQ(r.message, c.said);
        if (c.pages == 0) {
            EXPECT_FALSE(fs::exists(pdf));
            continue;
        }
        EXPECT_EQ(pdf_reading::pages(pdf).size(), c.pages);
        const std::vector<pdf_reading::Image> images = pdf_reading::images(pdf);
        ASSERT_EQ(images.size(), c.pages) << "the picture on every page";
        for (const pdf_reading::Image& image : images) EXPECT_EQ(QSize(image.width, image.height), QSize(320, 200));
        fs::remove(pdf);
    }

    const struct {
        PrinterDouble::Faults faults;
        const char* said;
        int started;
    } failing[] = {
        {{2, 0}, "Печать рисунка прервана: не удалось перейти к следующей странице.", 1},
        {{0, 1}, "Не удалось завершить печать рисунка.", 1},
        {{0, 2}, "Не удалось завершить печать рисунка.", 2},
    };
    for (const auto& f : failing) {
        SCOPED_TRACE(f.said + std::string(" at page ") + std::to_string(f.started));
        PrinterDouble printer(f.faults);
        printer.setCopyCount(3);
        const PictureResult r = print_picture(s, printer);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, f.said);
        EXPECT_EQ(printer.pages_started(), f.started);
    }
}

// P asks the system's print dialog for one page: it offers no range of pages.
TEST_F(PictureFiles, ThePrintDialogOffersNoRangeForThePicture) {
    const Surface s = picture(32, 16, 0);
    WindowPrinter printer;
    const pdf_reading::PagesOffered offered = pdf_reading::pages_offered_then_cancel(
        [&] { EXPECT_TRUE(print_screen(s, "1/Иван1980315", printer, dir_).ok) << "cancelled: nothing to report"; });
    EXPECT_EQ(offered.first, 1);
    EXPECT_EQ(offered.last, 1);
    EXPECT_FALSE(offered.range);
}

// P of a person whose name is 300 letters long offers a PDF whose name is
// longer than the system allows. Enter in the print dialog says so itself,
// in a message fitted to the screen, before Qt's own refusal (which would
// call the file "not writable"); the dialog stays open for another name, and
// nothing is written.
TEST_F(PictureFiles, AFileNameTooLongIsRefusedWithItsCause) {
    std::string person;
    for (int i = 0; i < 75; ++i) person += "Иван";
    const std::string name = "1/" + person + "1980315";
    const fs::path offered = print_file_proposed(name, dir_);
    WindowPrinter printer;
    QString said;
    bool still_open = false;
    answer_dialog<QPrintDialog>(
        [&] { EXPECT_TRUE(print_screen(picture(32, 16, 0), name, printer, dir_).ok) << "cancelled: nothing to report"; },
        [&](QPrintDialog* dialog) {
            answer_dialog<QMessageBox>([&] { QTest::keyClick(dialog, Qt::Key_Return); },
                                       [&](QMessageBox* box) {
                                           said = box->detailedText().isEmpty() ? box->text() : box->detailedText();
                                           box->accept();
                                       });
            still_open = dialog->isVisible();
            dialog->reject();
        });
    EXPECT_EQ(said.toStdString(), "Печать в файл «" + offered.string() +
                                      "» невозможна: имя файла длиннее, чем позволяет система.\nВыберите другое имя файла.");
    EXPECT_TRUE(still_open);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator{}), 0);
}

// P offers «Печать в файл» as the picture's name in the working folder (Qt's
// own offer is the home folder), and printing there writes that file; the
// next print of the window comes back with the printer and file chosen, and
// a cancelled one prints nothing.
TEST_F(PictureFiles, PrintingToAFileStartsInTheWorkingFolder) {
    const Surface s = picture(320, 200, 0x336699);
    const fs::path wanted = dir_ / utf8_path("Иван1980315.pdf");
    WindowPrinter printer;
    QString offered;
    std::vector<QPrinter*> asked;
    bool print_it = true;
    printer.set_dialog([&](QPrinter& p, QWidget* parent, int pages) {
        asked.push_back(&p);
        return print_it && pdf_reading::print_to_the_offered_pdf(offered)(p, parent, pages);
    });
    const PictureResult r = print_screen(s, "1\\Иван1980315", printer, dir_);
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(offered.toStdString(), wanted.string());
    EXPECT_TRUE(fs::exists(wanted));
    fs::remove(wanted);

    print_it = false;
    EXPECT_TRUE(print_screen(s, "1\\Анна1990101", printer, dir_).ok) << "cancelled: nothing to report";
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], asked[1]) << "one printer for the window";
    EXPECT_FALSE(fs::exists(wanted));
    EXPECT_FALSE(fs::exists(dir_ / utf8_path("Анна1990101.pdf")));
    // Without a folder given, the current one: the viewer runs in the working folder.
    EXPECT_EQ(print_file_proposed("TR/Иван-2460000,5", {}), fs::current_path() / utf8_path("Иван-2460000,5.pdf"));
}

namespace {

// A wheel drawn in a render window that saves into `folder` and shows no
// message box.
struct DrawnWheel {
    explicit DrawnWheel(const fs::path& folder) {
        window.set_show_messages(false);
        window.set_picture_folder(folder.string());
        EXPECT_TRUE(window.load());
        window.Timer1_Timer();
    }
    static ViewerState wheel_state() {
        ViewerState v = reference_chart_state(DATA_DIR);
        EXPECT_EQ(choose_picture(v, RenderKind::Natal, 640, 480), RenderKind::Natal);
        return v;
    }
    ViewerState v = wheel_state();
    RenderWindow window{v, RenderKind::Natal};
};

}  // namespace

// On a desk with a printer, P opens the dialog on it. After a print to a
// file, the next P opens on «Печать в файл» with that file and the copies
// chosen, and Enter prints there again.
TEST_F(PictureFiles, ASecondPrintOffersTheFileOfTheFirst) {
    const SystemPrinter system("Office_Laser");
    ASSERT_EQ(system.problem(), "");
    DrawnWheel wheel(dir_);
    RenderWindow& window = wheel.window;
    const fs::path chosen = dir_ / "wheel.pdf";
    pdf_reading::DialogChoice choice;
    choice.file = QString::fromStdString(chosen.string());
    choice.copies = 2;
    const auto print = [&] { window.key_down(80); };
    const pdf_reading::DialogAnswer first = pdf_reading::shown_then_enter(print, choice);
    EXPECT_EQ(window.last_problem(), "");
    EXPECT_EQ(pdf_reading::images(chosen).size(), 2u) << "two copies of the picture";
    fs::remove(chosen);

    const pdf_reading::DialogAnswer again = pdf_reading::shown_then_enter(print);
    EXPECT_EQ(window.last_problem(), "");
    EXPECT_EQ(first.shown.where.toStdString(), system.name());
    EXPECT_FALSE(first.shown.to_file);
    EXPECT_TRUE(pdf_reading::reopened_with(again, choice));
    EXPECT_EQ(pdf_reading::images(chosen).size(), 2u) << "Enter printed to the file again";
}

// Where a saved picture went is said whole over a narrow picture: its long
// path alone shortened in its middle, the whole line in the tool tip.
TEST_F(PictureFiles, TheWordOnASavedPictureShortensOnlyItsPath) {
    const fs::path folder = dir_ / std::string(150, 'x');
    fs::create_directory(folder);
    DrawnWheel wheel(folder);
    RenderWindow& window = wheel.window;
    window.resize(420, 300);
    window.key_down(83);
    ASSERT_EQ(window.last_problem(), "");
    const std::string file = fs::absolute(folder / "1" / utf8_path("Иван1980315.bmp")).string();
    EXPECT_EQ(window.notice().toStdString(), "Рисунок сохранен в файл «" + file + "».") << "whole";
    const auto* notice = window.findChild<QLabel*>(QStringLiteral("notice"));
    ASSERT_NE(notice, nullptr);
    const QString shown = notice->text();
    for (const QString& line : shown.split(QLatin1Char('\n')))
        EXPECT_LE(notice->fontMetrics().horizontalAdvance(line), notice->contentsRect().width()) << line.toStdString();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Рисунок сохранен в файл «/"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("1980315.bmp»."))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_EQ(notice->toolTip(), window.notice());
}

// In a page's room of either way round, pictures wider or higher than it: as
// large as fits, its proportions kept, in the middle of the room.
TEST(PicturePrintRect, FittedWithinTheRoomAndCentred) {
    const struct {
        const char* what;
        QSizeF room, picture;
    } cases[] = {
        {"A4 upright within the margins at 1200 dpi, a wide picture", {8268, 12614}, {1280, 800}},
        {"A4 on its side, a wide picture", {12378, 8504}, {1280, 800}},
        {"A4 on its side, a square one", {12378, 8504}, {800, 800}},
        {"a high picture", {700, 950}, {300, 1000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QRectF r = picture_print_rect(c.room, c.picture);
        EXPECT_NEAR(r.width() / r.height(), c.picture.width() / c.picture.height(), 1e-9);
        EXPECT_NEAR(r.left(), c.room.width() - r.right(), 1e-6);
        EXPECT_NEAR(r.top(), c.room.height() - r.bottom(), 1e-6);
        EXPECT_GE(r.left(), -1e-6);
        EXPECT_GE(r.top(), -1e-6);
        // Touching the room's edges on one side or the other: as large as fits.
        EXPECT_NEAR(std::min(r.left(), r.top()), 0, 1e-6);
    }
    EXPECT_TRUE(picture_print_rect({850, 1100}, {0, 800}).isEmpty()) << "no picture, nothing placed";
    EXPECT_TRUE(picture_print_rect({0, 1100}, {800, 800}).isEmpty()) << "no room, nothing placed";
}

// The colours drawn for a black screen, on the white ground of a printed
// picture: those too light to read on paper darkened to grey 100 at most,
// their hue kept; dark ones and the ground as they are; on a black ground,
// every colour as it is.
TEST(PaperInk, LightColoursDarkenedOnALightGroundOnly) {
    const struct {
        const char* what;
        Colour colour, ground, on_paper;
    } cases[] = {
        {"white glyph", 0xFFFFFF, 0xF0F0F0, 0x646464},
        {"yellow glyph", 0xFFFF00, 0xFFFFFF, 0x707000},
        {"green dotted circle", 0x00FE01, 0xFFFFFF, 0x00AA00},
        {"grey house line", 0xA8A8A8, 0xFFFFFF, 0x646464},
        {"light blue", 0xA0A0FF, 0xFFFFFF, 0x5D5D95},
        {"red, dark enough already", 0xFF0000, 0xFFFFFF, 0xFF0000},
        {"dark blue", 0x0000C0, 0xFFFFFF, 0x0000C0},
        {"the ground itself", 0xFFFFFF, 0xFFFFFF, 0xFFFFFF},
        {"yellow on black", 0xFFFF00, 0x000000, 0xFFFF00},
        {"grey on dark blue", 0xA8A8A8, 0x000040, 0xA8A8A8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(paper_ink(c.colour, c.ground), c.on_paper) << std::hex << paper_ink(c.colour, c.ground);
    }
}
