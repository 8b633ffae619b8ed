/*
 * Checks the square chart control's drawing by reading pixels back from the picture it produces.
 * The fixture tests share a model initialised with one-pixel glyphs; a widget built on that model
 * is shown first, then setparam feeds session values into the model, and the picture is compared
 * at chosen pixels. The last test needs no widget: it lays out a model directly and inspects the
 * background picture alone.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>

#include <array>

#include "core/session.h"
#include "form/square_chart.h"
#include "support/scripted_platform.h"
#include "ui/square_chart_widget.h"
#include "ui/ui_test_app.h"

namespace {

// Glyphs with one ink pixel each, at row 0, column 0.
glyphs::GlyphSet one_pixel_glyphs() {
    glyphs::GlyphSet set;
    // The first glyph_count entries hold one entry for each glyph, so this loop inks the top row
    // of every glyph.
    for (int g = 0; g < glyphs::glyph_count; ++g) set.glyph_raster[g] = 1;
    set.status = glyphs::GlyphFileStatus::Complete;
    return set;
}

class SquareChartWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ensure_ui_test_app();
        UserControl_Initialize(model, one_pixel_glyphs());
    }

    // The control at its place on the main window: 3735 x 3135 twips.
    void show(SquareChartWidget& widget) {
        // At 15 twips to the pixel, 249 x 15 = 3735 and 209 x 15 = 3135.
        widget.resize(249, 209);
        widget.show();
        // Qt holds back the resize event of a hidden widget until it is shown, so events are run
        // here before a test reads the model.
        QApplication::processEvents();
    }

    ScriptedPlatform platform;
    // Members are built in declaration order, so the platform must stay above the session
    // constructed from it.
    Session s{platform};
    SquareChart model;
};

QColor at(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

}  // namespace

TEST_F(SquareChartWidgetTest, ShowingGivesTheModelItsSizeAndTheGrid) {
    SquareChartWidget widget(model);
    show(widget);
    EXPECT_EQ(model.width, 3735);
    EXPECT_EQ(model.height, 3135);
    EXPECT_EQ(model.cell_centre_x[1], 1866);

    const QImage picture = widget.picture();
    ASSERT_EQ(picture.size(), QSize(249, 209));
    EXPECT_LT(at(picture, 124, 104).lightness(), 160) << "the diagonals cross in the middle";
    EXPECT_GE(at(picture, 124, 84).lightness(), 235) << "inside the top middle cell the picture is near-white";
}

TEST_F(SquareChartWidgetTest, GlyphPointsLandOnThePixelsOfTheirTwips) {
    SquareChartWidget widget(model);
    show(widget);
    s.sidereal_longitudes[0] = 5;
    s.sidereal_longitudes[1] = 10;  // the Sun: first body of cell 1, at (1583, 883) twips
    setparam(model, s, 0);
    const QImage picture = widget.picture();

    // Its one ink pixel at (1583 - 112, 883 - 112) = (1471, 771) twips: pixel (98, 51),
    // thickened to the right and below.
    const QColor sun(255, 255, 0);
    // Dividing by 15 and dropping the remainder gives 1471 / 15 = 98 and 771 / 15 = 51.
    EXPECT_EQ(at(picture, 98, 51), sun);
    EXPECT_EQ(at(picture, 99, 51), sun);
    EXPECT_EQ(at(picture, 99, 52), sun);
    EXPECT_NE(at(picture, 98, 52), sun);
    EXPECT_NE(at(picture, 97, 51), sun);
}

TEST_F(SquareChartWidgetTest, BlankSwitchShowsOnlyTheBackColourAndKeepsItOnRepaint) {
    SquareChartWidget widget(model);
    show(widget);
    s.chart_state[kSquareChartSwitch] = 9;
    setparam(model, s, 0);
    // repaint() paints at once, without waiting for the event loop, so a paint that brought the
    // chart back would show in the picture taken next.
    widget.repaint();
    const QImage picture = widget.picture();
    const QColor grey(192, 192, 192);
    for (int y = 0; y < picture.height(); y += 7)
        for (int x = 0; x < picture.width(); x += 7) ASSERT_EQ(at(picture, x, y), grey) << x << "," << y;
}

// Each numeral is written in the place the control keeps for it, which no
// glyph covers: its ink there, and none of it outside.
TEST(SquareChartBackground, NumeralsStandInThePlacesKeptForThem) {
    ensure_ui_test_app();
    SquareChart layout;
    UserControl_Resize(layout, 3735, 3135);
    const QImage image = SquareChartWidget::background_picture(layout);
    ASSERT_EQ(image.size(), QSize(249, 209));
    auto numeral_ink = [&image](int x, int y) {
        const int l = image.pixelColor(x, y).lightness();
        // Darker strokes (150 or less) and the near-white ground (245 or more) are left out of the
        // count.
        return l > 150 && l < 245;
    };
    // Thirteen slots let houses 1 to 12 index directly; slot 0 stays unused.
    std::array<int, 13> inside{};
    int outside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!numeral_ink(x, y)) continue;
            // A box with equal corners tests a single pixel; n ends at 13 when no numeral's box
            // holds it.
            int n = 1;
            while (n <= 12 && !layout.numeral_boxes[n].intersects(PixelBox{x, y, x, y})) ++n;
            if (n <= 12)
                ++inside[n];
            else
                ++outside;
        }
    }
    for (int n = 1; n <= 12; ++n) EXPECT_GT(inside[n], 4) << "numeral of house " << n;
    EXPECT_EQ(outside, 0);
}
