#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <filesystem>
#include <fstream>
#include <string>

#include "drawing/draw_test_support.h"
#include "support/temp_folder.h"
#include "viewer/save_print.h"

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
    const PictureResult blocked = save_screen_bmp(picture(16, 8, 0), "TR/ТР2024-2460000,5", dir_);
    EXPECT_FALSE(blocked.ok);
    EXPECT_NE(blocked.message.find("TR/ТР2024-2460000,5.bmp"), std::string::npos) << blocked.message;

    const Surface none;
    EXPECT_FALSE(save_screen_bmp(none, "1/x", dir_).ok);
    EXPECT_FALSE(fs::exists(dir_ / "1" / "x.bmp"));
}

TEST_F(PictureFiles, PrintingPutsThePictureOnAPdfPage) {
    const Surface s = picture(1280, 800, 0x336699);
    const fs::path pdf = dir_ / "page.pdf";
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        const PictureResult r = print_picture(s, printer);
        ASSERT_TRUE(r.ok) << r.message;
    }
    QFile file(QString::fromStdString(pdf.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_TRUE(bytes.contains("/Width 1280")) << "the whole picture, not a scaled-down copy";
    EXPECT_TRUE(bytes.contains("/Height 800"));

    const Surface none;
    QPrinter unused(QPrinter::HighResolution);
    unused.setOutputFormat(QPrinter::PdfFormat);
    unused.setOutputFileName(QString::fromStdString((dir_ / "none.pdf").string()));
    EXPECT_FALSE(print_picture(none, unused).ok);
}

// P: the print dialog offers «Печать в файл» as the picture's name in the
// working folder (Qt's own offer is the home folder), and printing there
// writes that file.
TEST_F(PictureFiles, PrintingToAFileStartsInTheWorkingFolder) {
    const Surface s = picture(320, 200, 0x336699);
    const fs::path wanted = dir_ / utf8_path("Иван1980315.pdf");
    QString offered;
    QMetaObject::invokeMethod(
        QApplication::instance(),
        [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
            if (!file || !printers) {
                dialog->reject();
                return;
            }
            offered = file->text();
            printers->setCurrentIndex(printers->count() - 1);  // «Печать в файл (PDF)»
            dialog->accept();
        },
        Qt::QueuedConnection);
    const PictureResult r = print_screen(s, "1\\Иван1980315", dir_);
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(offered.toStdString(), wanted.string());
    EXPECT_TRUE(fs::exists(wanted));
    // Without a folder given, the current one: the viewer runs in the working folder.
    EXPECT_EQ(print_file_proposed("TR/Иван-2460000,5", {}), fs::current_path() / utf8_path("Иван-2460000,5.pdf"));
}

TEST(PicturePrintRect, HundredTwipsFromTheCornerStretchedToThePaper) {
    // A4 portrait at 1200 dots per inch: 9921 x 14031 dots; 100 twips = 83.33 dots.
    const QRectF r = picture_print_rect(9921, 14031, 1200);
    EXPECT_NEAR(r.left(), 83.333, 0.001);
    EXPECT_NEAR(r.top(), 83.333, 0.001);
    EXPECT_NEAR(r.width(), 9921 - 83.333, 0.001);
    EXPECT_NEAR(r.height(), 14031 - 83.333, 0.001);
    // A 1280 x 800 picture takes the page's proportions, not its own.
    EXPECT_GT(r.height() / r.width(), 1.3);
    const QRectF low = picture_print_rect(850, 1100, 100);
    EXPECT_NEAR(low.left(), 6.944, 0.001);
}
