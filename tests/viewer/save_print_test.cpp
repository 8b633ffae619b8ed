#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRect>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "drawing/draw_test_support.h"
#include "drawing/render_frames.h"
#include "drawing/viewer_settings.h"
#include "support/pdf_reading.h"
#include "support/temp_folder.h"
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
    const PictureResult blocked = save_screen_bmp(picture(16, 8, 0), "TR/ТР2024-2460000,5", dir_);
    EXPECT_FALSE(blocked.ok);
    EXPECT_NE(blocked.message.find("TR/ТР2024-2460000,5.bmp"), std::string::npos) << blocked.message;

    const Surface none;
    EXPECT_FALSE(save_screen_bmp(none, "1/x", dir_).ok);
    EXPECT_FALSE(fs::exists(dir_ / "1" / "x.bmp"));
}

// A wheel printed to an A4 page, read back: the picture whole, as many dots
// per inch across as down; drawn, the wheel is as wide as it is high, and the
// picture stands in the middle of the page, as wide as the page less its
// margins.
TEST_F(PictureFiles, APrintedWheelKeepsItsProportionsCentredOnThePage) {
    ViewerState v = reference_chart_state(DATA_DIR);
    v.viewer_settings[kSettingT2] = "&HFFFFFF";  // picture background
    ASSERT_EQ(choose_picture(v, RenderKind::Natal, 1280, 800), RenderKind::Natal);
    FullScreenDisplay d;
    ASSERT_EQ(render_window_load(v, d, RenderKind::Natal), "");
    natal_frame(v, d);
    const Surface& wheel = d.picture_surface();
    ASSERT_EQ(wheel.image().size(), QSize(1280, 800));
    const fs::path pdf = dir_ / "wheel.pdf";
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf_reading::path_text(pdf));
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        const PictureResult r = print_picture(wheel, printer);
        ASSERT_TRUE(r.ok) << r.message;
    }
    const std::vector<pdf_reading::Image> images = pdf_reading::images(pdf);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].width, 1280) << "the whole picture, not a scaled-down copy";
    EXPECT_EQ(images[0].height, 800);
    EXPECT_NEAR(images[0].ppi_across, images[0].ppi_down, 1);

    // What is drawn, on the picture and on the page drawn at 100 dots per inch.
    auto drawn = [](const QImage& image) {
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 200) box |= QRect(x, y, 1, 1);
        return box;
    };
    const QRect on_picture = drawn(wheel.image());
    const QImage page = pdf_reading::first_page_picture(pdf, 100);
    ASSERT_NEAR(page.width(), 827, 1) << "A4 at 100 dots per inch";
    ASSERT_NEAR(page.height(), 1169, 1);
    const QRect on_page = drawn(page);
    ASSERT_FALSE(on_picture.isEmpty());
    ASSERT_FALSE(on_page.isEmpty());
    const double across = static_cast<double>(on_page.width()) / on_picture.width();
    const double down = static_cast<double>(on_page.height()) / on_picture.height();
    EXPECT_NEAR(across / down, 1.0, 0.03) << "the wheel stays round";
    // The picture's edges on the page, from where its drawing stands.
    const double left = on_page.left() - on_picture.left() * across;
    const double right = left + 1280 * across;
    const double top = on_page.top() - on_picture.top() * down;
    const double bottom = top + 800 * down;
    EXPECT_NEAR(left, page.width() - right, 3) << "centred across";
    EXPECT_NEAR(top, page.height() - bottom, 3) << "centred down";
    EXPECT_GT(left, 0);
    EXPECT_LT(left, 6) << "as wide as the page less 100 twips each side";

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
    pdf_reading::print_to_the_offered_pdf(QApplication::instance(), offered, false);
    const PictureResult r = print_screen(s, "1\\Иван1980315", dir_);
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(offered.toStdString(), wanted.string());
    EXPECT_TRUE(fs::exists(wanted));
    // Without a folder given, the current one: the viewer runs in the working folder.
    EXPECT_EQ(print_file_proposed("TR/Иван-2460000,5", {}), fs::current_path() / utf8_path("Иван-2460000,5.pdf"));
}

// On papers of either way round, and pictures wider or higher than them: the
// picture as large as fits within 100 twips of each edge, its proportions
// kept, in the middle of the paper.
TEST(PicturePrintRect, FittedWithinTheMarginsAndCentred) {
    const struct {
        const char* what;
        double paper_width, paper_height;
        int resolution;
        double picture_width, picture_height;
    } cases[] = {
        {"A4 upright at 1200 dpi, a wide picture", 9921, 14031, 1200, 1280, 800},
        {"A4 on its side, a wide picture", 14031, 9921, 1200, 1280, 800},
        {"A4 on its side, a square one", 14031, 9921, 1200, 800, 800},
        {"a high picture at 100 dpi", 850, 1100, 100, 300, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QRectF r = picture_print_rect(c.paper_width, c.paper_height, c.resolution, c.picture_width, c.picture_height);
        const double margin = 100.0 / 1440 * c.resolution;
        EXPECT_NEAR(r.width() / r.height(), c.picture_width / c.picture_height, 1e-9);
        EXPECT_NEAR(r.left(), c.paper_width - r.right(), 1e-6);
        EXPECT_NEAR(r.top(), c.paper_height - r.bottom(), 1e-6);
        EXPECT_GE(r.left(), margin - 1e-6);
        EXPECT_GE(r.top(), margin - 1e-6);
        // Touching the margins on one side or the other: as large as fits.
        EXPECT_NEAR(std::min(r.left(), r.top()), margin, 1e-6);
    }
    EXPECT_TRUE(picture_print_rect(850, 1100, 100, 0, 800).isEmpty()) << "no picture, nothing placed";
}
