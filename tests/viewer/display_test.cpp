#include <gtest/gtest.h>

#include "viewer/display.h"
#include "viewer/render_frames.h"

namespace {

TEST(DisplaySurface, PixelsBoxesAndLinesStayInsideTheSurface) {
    Surface s;
    s.create(8, 6);
    // Writes past every edge are skipped, reads there give 0.
    for (int x : {-1, 8, 1000}) s.set_locked_pixel(x, 2, 0xFFFFFF);
    s.set_locked_pixel(3, -5, 0xFFFFFF);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) ASSERT_EQ(s.pixel(x, y), 0u);
    EXPECT_EQ(s.pixel(-1, 0), 0u);

    s.set_fore_colour(0x112233);
    s.set_fill_colour(0x445566);
    s.draw_box(-2, 1, 5, 4);  // clipped on the left; right and bottom exclusive
    EXPECT_EQ(s.pixel(0, 2), 0x445566u);
    EXPECT_EQ(s.pixel(4, 2), 0x112233u);
    EXPECT_EQ(s.pixel(2, 1), 0x112233u);
    EXPECT_EQ(s.pixel(2, 3), 0x112233u);
    EXPECT_EQ(s.pixel(5, 2), 0u);
    EXPECT_EQ(s.pixel(2, 4), 0u);

    Surface line;
    line.create(10, 3);
    line.set_fore_colour(0xABCDEF);
    line.draw_line(2, 1, 6, 1);  // the end point is left out
    for (int x = 0; x < 10; ++x) EXPECT_EQ(line.pixel(x, 1), x >= 2 && x < 6 ? 0xABCDEFu : 0u) << x;
    line.draw_line(1, 0, 1, 0);  // length 0 draws nothing
    EXPECT_EQ(line.pixel(1, 0), 0u);
    line.draw_line(8, 1, 20, 1);  // runs off the right edge
    EXPECT_EQ(line.pixel(9, 1), 0xABCDEFu);
}

TEST(DisplaySurface, CopiesWithAndWithoutColourKey) {
    Surface src;
    src.create(4, 4);
    src.set_locked_pixel(1, 1, 0x00FF00);
    src.set_locked_pixel(2, 1, 0x0000FF);
    Surface dst;
    dst.create(6, 6);
    dst.set_fore_colour(0xFFFFFF);
    dst.set_fill_colour(0xFFFFFF);
    dst.draw_box(0, 0, 6, 6);

    dst.blt_colour_key({2, 2, 6, 6}, src, {0, 0, 4, 4}, 0);
    EXPECT_EQ(dst.pixel(3, 3), 0x00FF00u);
    EXPECT_EQ(dst.pixel(4, 3), 0x0000FFu);
    EXPECT_EQ(dst.pixel(2, 2), 0xFFFFFFu);  // key colour black: not copied

    dst.blt({2, 2, 6, 6}, src, {0, 0, 4, 4});
    EXPECT_EQ(dst.pixel(2, 2), 0u);  // a plain copy takes every pixel
    dst.blt({4, 4, 8, 8}, src, {0, 0, 4, 4});  // reaches past the corner: clipped
    EXPECT_EQ(dst.pixel(5, 5), 0x00FF00u);
}

TEST(FullScreenDisplay, SurfacesOfTheDisplaySizeAndFlip) {
    struct Case {
        int wid, hei;
        bool ok;
    };
    const Case cases[] = {{640, 480, true}, {480, 640, true}, {0, 480, false}, {640, -1, false}, {20000, 480, false}};
    for (const auto& c : cases) {
        FullScreenDisplay d;
        EXPECT_EQ(d.directdraw_init_fullscreen(c.wid, c.hei, 32), c.ok) << c.wid << "x" << c.hei;
        if (!c.ok) {
            EXPECT_FALSE(d.is_open());
            continue;
        }
        EXPECT_EQ(d.wheel_surface.width(), c.hei);  // hei x hei, also when taller than wide
        EXPECT_EQ(d.wheel_surface.height(), c.hei);
        EXPECT_EQ(d.picture_surface.width(), c.wid);
        EXPECT_EQ(d.back_buffer.height(), c.hei);

        int flips = 0;
        d.on_flip = [&] { ++flips; };
        d.back_buffer.set_locked_pixel(7, 9, 0x123456);
        d.directdraw_flip();
        EXPECT_EQ(flips, 1);
        EXPECT_EQ(d.shown.pixel(7, 9) & 0xFFFFFF, 0x123456u);
        d.directdraw_release();
        EXPECT_FALSE(d.is_open());
        EXPECT_FALSE(d.back_buffer.valid());
    }
}

TEST(FullScreenDisplay, GlyphOriginPutsTheWheelCentreOnTheWheel) {
    // 1280 x 800, wheel 100 pixels from the right: x 380..1180, centre 780 after
    // the glyph routine adds wid / 2.
    EXPECT_EQ(glyph_origin_x(1280, 800, 100), 140);
    EXPECT_EQ(glyph_origin_x(1280, 800, 100) + 1280 / 2, 380 + 800 / 2);
    // An odd difference drops the half toward zero.
    EXPECT_EQ(glyph_origin_x(1281, 800, 140), 1281 - 240 - 800 - 140);
}

}  // namespace
