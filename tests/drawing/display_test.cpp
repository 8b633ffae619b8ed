#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "draw_test_support.h"
#include "drawing/display.h"
#include "drawing/render_frames.h"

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
    EXPECT_EQ(dst.pixel(2, 2), 0u);            // a plain copy takes every pixel
    dst.blt({4, 4, 8, 8}, src, {0, 0, 4, 4});  // reaches past the corner: clipped
    EXPECT_EQ(dst.pixel(5, 5), 0x00FF00u);
}

// The copy as the display first made it, one pixel at a time through the
// surfaces' own bounds checks: each target pixel inside dst takes the source
// pixel it maps to, when that lies inside src and is not of the key colour.
void reference_copy(Surface& dst, PixelRect dest, const Surface& src, PixelRect src_rect, const Colour* key) {
    if (dest.width() <= 0 || dest.height() <= 0 || src_rect.width() <= 0 || src_rect.height() <= 0) return;
    for (int y = std::max(dest.top, 0); y < std::min(dest.bottom, dst.height()); ++y) {
        const int sy = src_rect.top + (y - dest.top) * src_rect.height() / dest.height();
        for (int x = std::max(dest.left, 0); x < std::min(dest.right, dst.width()); ++x) {
            const int sx = src_rect.left + (x - dest.left) * src_rect.width() / dest.width();
            if (sx < 0 || sy < 0 || sx >= src.width() || sy >= src.height()) continue;
            if (key && src.pixel(sx, sy) == *key) continue;
            dst.set_locked_pixel(x, y, src.pixel(sx, sy));
        }
    }
}

Surface random_surface(std::mt19937& rng, int w, int h, Colour key) {
    Surface s;
    s.create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.set_locked_pixel(x, y, rng() % 4 == 0 ? key : rng() & 0xFFFFFF);
    return s;
}

void expect_same_pixels(const Surface& a, const Surface& b, const std::string& what) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
    EXPECT_EQ(differing, 0) << what;
}

// Rectangles of either size, reaching past any edge of either surface, or lying
// wholly outside them, copied with and without a key.
TEST(DisplaySurface, RowCopiesGiveWhatPixelCopiesGave) {
    std::mt19937 rng(20240611);
    const Colour key = 0x101010;
    const Surface src = random_surface(rng, 17, 13, key);
    const Surface background = random_surface(rng, 23, 19, 0x222222);
    auto coordinate = [&rng](int span) { return static_cast<int>(rng() % static_cast<unsigned>(3 * span)) - span; };
    for (int round = 0; round < 3000; ++round) {
        const int w = 1 + static_cast<int>(rng() % 30), h = 1 + static_cast<int>(rng() % 30);
        const PixelRect dest{coordinate(23), coordinate(19), 0, 0};
        PixelRect to{dest.left, dest.top, dest.left + w, dest.top + h};
        PixelRect from{coordinate(17), coordinate(13), 0, 0};
        const bool stretched = round % 4 == 3;
        from.right = from.left + (stretched ? 1 + static_cast<int>(rng() % 30) : w);
        from.bottom = from.top + (stretched ? 1 + static_cast<int>(rng() % 30) : h);
        const bool keyed = round % 2 == 1;

        Surface fast = background, slow = background;
        if (keyed)
            fast.blt_colour_key(to, src, from, key);
        else
            fast.blt(to, src, from);
        reference_copy(slow, to, src, from, keyed ? &key : nullptr);
        expect_same_pixels(fast, slow, "round " + std::to_string(round));
        if (HasFailure()) break;
    }
}

// A surface whose every pixel tells its place.
Surface numbered_surface(int w, int h, Colour tint) {
    Surface s;
    s.create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.set_locked_pixel(x, y, tint + 0x000100u * static_cast<Colour>(x) + static_cast<Colour>(y));
    return s;
}

TEST(DisplaySurface, BasePutsTheInsideOnTheBackground) {
    const Surface inside = numbered_surface(5, 3, 0x400000);
    struct Place {
        int x, y;
    };
    // Within, across each edge, and wholly outside.
    for (const Place at : {Place{2, 1}, Place{-3, -2}, Place{6, 4}, Place{-9, 0}, Place{0, 6}}) {
        Surface s = numbered_surface(8, 6, 0x800000);
        s.paint_base(0xABCDEF, inside, at.x, at.y);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x) {
                const bool in = x >= at.x && x < at.x + 5 && y >= at.y && y < at.y + 3;
                EXPECT_EQ(s.pixel(x, y), in ? inside.pixel(x - at.x, y - at.y) : 0xABCDEFu)
                    << "inside at " << at.x << "," << at.y << ", pixel " << x << "," << y;
            }
    }
}

// The base is painted anew only where something was written since it was last
// painted: every way of writing must leave its trace, or its pixels would stay
// behind into the next frame.
TEST(DisplaySurface, RepaintedBaseWipesOutEverythingWrittenSinceTheLast) {
    draw_test::ensure_app();
    const Surface wheel = numbered_surface(90, 70, 0x200000);
    const Surface other = numbered_surface(30, 20, 0x600000);
    auto fresh_base = [](Colour background, const Surface& inside, int x, int y) {
        Surface s;
        s.create(640, 200);
        s.paint_base(background, inside, x, y);
        return s;
    };
    Surface s;
    s.create(640, 200);
    s.paint_base(0x101010, wheel, 300, 20);
    // Each write well away from the others, so that none is wiped out only
    // because another one was written near it.
    s.set_fore_colour(0xFFFFFF);
    s.set_fill_colour(0x00FF00);
    s.set_locked_pixel(639, 0, 0xFF0000);
    s.set_locked_pixel(0, 120, 0xFF0000);
    s.set_locked_pixel(383, 71, 0xFF0000);
    s.draw_line(10, 195, 200, 150);
    s.draw_box(300, 100, 420, 115);
    s.draw_text(5, 60, "Дата: 1.2.2026 jgqy ЙЩУФ");
    s.draw_text(590, 185, "Юп Со");  // runs past the right and bottom edges
    s.draw_text(-20, -6, "Время: 23:59");
    s.blt({450, 130, 480, 150}, other, {0, 0, 30, 20});
    s.blt_colour_key({560, 40, 620, 80}, other, {0, 0, 30, 20}, 0x600000);  // stretched
    s.paint_base(0x101010, wheel, 300, 20);
    expect_same_pixels(s, fresh_base(0x101010, wheel, 300, 20), "after the writes");

    // Another background, another place, or a changed inside: painted whole.
    s.paint_base(0x303030, wheel, 300, 20);
    expect_same_pixels(s, fresh_base(0x303030, wheel, 300, 20), "another background");
    s.paint_base(0x303030, wheel, 10, 0);
    expect_same_pixels(s, fresh_base(0x303030, wheel, 10, 0), "another place");
    Surface changed = wheel;
    changed.set_locked_pixel(1, 1, 0xFFFF00);
    s.paint_base(0x303030, changed, 10, 0);
    EXPECT_EQ(s.pixel(11, 1), 0xFFFF00u);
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
        EXPECT_EQ(d.picture_surface().width(), c.wid);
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

// The screen and the picture keep the finished frame while the next one is
// drawn; the picture is the frame kept last, on its own background.
TEST(FullScreenDisplay, ShownFrameAndPictureStayWhileTheNextFrameIsDrawn) {
    FullScreenDisplay d;
    ASSERT_TRUE(d.directdraw_init_fullscreen(8, 6, 32));
    EXPECT_EQ(d.picture_surface().pixel(0, 0), 0u);  // black before the first frame

    // Frame 1: a blue square in columns 2..5 on the background.
    Surface square;
    square.create(4, 6);
    square.set_fill_colour(0x0000FF);
    square.set_fore_colour(0x0000FF);
    square.draw_box(0, 0, 4, 6);
    const Surface nothing;
    d.begin_frame(0x101010, square, 2, 0);
    d.back_buffer.set_locked_pixel(1, 1, 0x00FF00);
    d.keep_picture(0xFFFFFF, 0x101010);
    d.directdraw_flip();
    EXPECT_EQ(d.shown.pixel(0, 0) & 0xFFFFFF, 0x101010u);
    EXPECT_EQ(d.shown.pixel(7, 5) & 0xFFFFFF, 0x101010u);

    // Frame 2 is half drawn: neither the screen nor the picture shows any of it.
    d.begin_frame(0x303030, nothing, 0, 0);
    d.back_buffer.set_locked_pixel(3, 3, 0xFF0000);
    EXPECT_EQ(d.back_buffer.pixel(0, 0), 0x303030u);
    EXPECT_EQ(d.back_buffer.pixel(3, 2), 0x303030u);
    EXPECT_EQ(d.shown.pixel(0, 0) & 0xFFFFFF, 0x101010u);
    EXPECT_EQ(d.shown.pixel(3, 3) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(d.shown.pixel(1, 1) & 0xFFFFFF, 0x00FF00u);
    const Surface& picture = d.picture_surface();
    EXPECT_EQ(picture.pixel(0, 0), 0xFFFFFFu);  // the key colour gives the picture's background
    EXPECT_EQ(picture.pixel(1, 1), 0x00FF00u);
    EXPECT_EQ(picture.pixel(3, 3), 0x0000FFu);

    // Frame 2 finished: now both show it.
    d.keep_picture(0xEEEEEE, 0x303030);
    d.directdraw_flip();
    EXPECT_EQ(d.shown.pixel(3, 3) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(d.picture_surface().pixel(3, 3), 0xFF0000u);
    EXPECT_EQ(d.picture_surface().pixel(1, 1), 0xEEEEEEu);

    // Frame 3 goes back into frame 1's buffer; the screen keeps frame 2.
    d.begin_frame(0x101010, nothing, 0, 0);
    EXPECT_EQ(d.back_buffer.pixel(1, 1), 0x101010u);
    EXPECT_EQ(d.shown.pixel(3, 3) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(d.picture_surface().pixel(3, 3), 0xFF0000u);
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
