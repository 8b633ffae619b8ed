/*
 * Fixes to the pixel what the glyph and dotted line routines set on a blank surface. Most results
 * are read back as a set of pixels and compared by exact content, by bounding box or by count. The
 * glyph tests cover the order of the slots, the offset from the reference point, the sign colours
 * and clipping; the line tests cover rounding, stepping and thickness, which differ between
 * slanted and axis-parallel lines. Where the pixels of one colour are checked, the count of all
 * drawn pixels is compared too, so that strays in another colour are caught.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "draw_test_support.h"
#include "drawing/draw_primitives.h"

using draw_test::Pixel;
using draw_test::blank_surface;
using draw_test::drawn_pixels;

namespace {

// All four edges are inclusive: 43 to 58 is 16 columns, one more than the width entry 15.
struct Box {
    int left, top, right, bottom;
    bool operator==(const Box&) const = default;
};

Box bounds(const std::set<Pixel>& pixels) {
    // The inverted start values let the first pixel replace all four edges. An empty set returns
    // them unchanged, which matches no expected box.
    Box b{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
    for (auto [x, y] : pixels) {
        b.left = std::min(b.left, x);
        b.top = std::min(b.top, y);
        b.right = std::max(b.right, x);
        b.bottom = std::max(b.bottom, y);
    }
    return b;
}

// A glyph of the given entries with every one of its 256 slots inked.
ViewerState fully_inked(int glyph, int width, int height) {
    ViewerState v;
    v.glyph_widths[static_cast<std::size_t>(glyph)] = width;
    v.glyph_heights[static_cast<std::size_t>(glyph)] = height;
    v.glyph_pixels[static_cast<std::size_t>(glyph)].fill(1);
    return v;
}

}  // namespace

TEST(GlyphDrawing, CoversItsCellsOffsetByHalfTheWidthOnBothAxes) {
    struct Case {
        int glyph, width, height;
        Box expected;  // around the reference point (50, 50)
    };
    // Half the width is a whole-number division and is taken off y as well. For width 7 and height
    // 15, 7 / 2 = 3, so the box starts at 47 on both axes and ends at 47 + 7 = 54 and 47 + 15 =
    // 62.
    const Case cases[] = {
        {1, 15, 15, {43, 43, 58, 58}},  // all 256 slots: (x - 7, y - 7) .. (x + 8, y + 8)
        {0, 11, 9, {45, 45, 56, 54}},   // (x - 5, y - 5) .. (x + 6, y + 4)
        {7, 7, 15, {47, 47, 54, 62}},   // taller than wide: reaches further below
    };
    for (const Case& c : cases) {
        ViewerState v = fully_inked(c.glyph, c.width, c.height);
        Surface s = blank_surface(100, 100);
        draw_glyph_backbuffer(v, s, 50, 50, 0x123456, c.glyph);
        const auto pixels = draw_test::pixels_of(s, 0x123456);
        EXPECT_EQ(bounds(pixels), c.expected) << "glyph " << c.glyph;
        // Slots behind (w + 1) x (h + 1) are inked too but never drawn.
        EXPECT_EQ(pixels.size(), static_cast<std::size_t>((c.width + 1) * (c.height + 1))) << "glyph " << c.glyph;
        EXPECT_EQ(drawn_pixels(s).size(), pixels.size());
    }
}

TEST(GlyphDrawing, SlotsRunRowByRowAndOnlyTheValueOneInks) {
    ViewerState v;
    v.glyph_widths[0] = 11;
    v.glyph_heights[0] = 9;
    auto& cells = v.glyph_pixels[0];
    cells[1] = 1;    // row 0, column 1
    cells[12] = 1;   // row 1, column 0 (rows are w + 1 = 12 slots long)
    cells[25] = 1;   // row 2, column 1
    cells[2] = 2;    // not ink
    cells[3] = 255;  // not ink
    Surface s = blank_surface(100, 100);
    draw_glyph_backbuffer(v, s, 20, 30, 0xFFFFFF, 0);
    // Width 11 puts slot 0 at (20 - 5, 30 - 5) = (15, 25). Slot 25 is 2 x 12 + 1, row 2 and column
    // 1, hence (16, 27).
    EXPECT_EQ(drawn_pixels(s), (std::set<Pixel>{{16, 25}, {15, 26}, {16, 27}}));
}

TEST(GlyphDrawing, SignGlyphTakesTheColourOfItsElement) {
    // Colours repeat every four signs with one exception: signs 5 and 9 expect 0x00FE01 where sign
    // 1 expects 0x00FF00, so the two greens are told apart here.
    const std::pair<int, Colour> cases[] = {
        // clang-format off
        {0, 0xFF0000}, {1, 0x00FF00}, {2, 0xFFFF00}, {3, 0x0000FA},
        {5, 0x00FE01}, {9, 0x00FE01}, {10, 0xFFFF00}, {11, 0x0000FA},
        // clang-format on
    };
    ViewerState v = draw_test::single_pixel_state();
    for (auto [sign, colour] : cases) {
        Surface s = blank_surface(20, 20);
        draw_glyph_offscreen(v, s, 10, 10, sign, 21 + sign);
        EXPECT_EQ(s.pixel(10, 10), colour) << "sign " << sign;
    }
}

TEST(GlyphDrawing, PartsOutsideTheSurfaceAreLeftOut) {
    ViewerState v = fully_inked(1, 15, 15);
    Surface s = blank_surface(20, 20);
    draw_glyph_backbuffer(v, s, 0, 0, 0xFFFFFF, 1);      // top-left corner: 9 x 9 remain
    draw_glyph_backbuffer(v, s, 19, 0, 0xFFFFFF, 1);     // top-right corner: 8 x 9 remain
    draw_glyph_backbuffer(v, s, 10, -100, 0xFFFFFF, 1);  // wholly above
    // The first glyph keeps columns 0 to 8 and the second 12 to 19. They do not overlap, so the
    // size of the set is the plain sum, to which the third glyph adds nothing.
    EXPECT_EQ(drawn_pixels(s).size(), 81u + 72u);
}

TEST(DottedLine, SetsThePixelsOfTheWorkedCases) {
    struct Case {
        const char* what;
        double x1, y1, x2, y2;
        int step, thickness;
        std::set<Pixel> expected;
    };
    // A slanted line is shifted by 1 across its main direction before rounding: from (0, 0) to (4,
    // 2), column 1 gives 0.5 + 1 = 1.5, hence 2, and column 3 gives 2.5, also 2. Each further
    // pixel of thickness adds 1 and is rounded by itself, which leaves row 3 of column 1 empty.
    // Stepping starts at the smaller coordinate whichever end is given first, so the steep line
    // with step 3 sets rows 0, 3, 6 and 9. Vertical and horizontal lines get neither shift nor
    // thickness.
    const std::vector<Case> cases = {
        {"vertical, thickness ignored", 10, 10, 10, 20, 2, 3, {{10, 10}, {10, 12}, {10, 14}, {10, 16}, {10, 18}, {10, 20}}},
        {"vertical drawn upwards", 10, 20, 10, 10, 2, 1, {{10, 10}, {10, 12}, {10, 14}, {10, 16}, {10, 18}, {10, 20}}},
        {"horizontal, end points swapped", 20, 5, 10, 5, 2, 2, {{10, 5}, {12, 5}, {14, 5}, {16, 5}, {18, 5}, {20, 5}}},
        {"shallow, halves to even", 0, 0, 4, 2, 1, 1, {{0, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 3}}},
        {"shallow, thickness 3 below the line", 0, 0, 3, 1, 1, 3, {{0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 2}, {1, 3}, {2, 2}, {2, 3}, {2, 4}, {3, 2}, {3, 3}, {3, 4}}},
        {"shallow, thickness 3 on half positions: 1.5, 2.5, 3.5 round to 2, 2, 4", 0, 0, 4, 2, 1, 3, {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 4}, {2, 2}, {2, 3}, {2, 4}, {3, 2}, {3, 4}, {4, 3}, {4, 4}, {4, 5}}},
        {"shallow, every second pixel", 0, 0, 4, 2, 2, 1, {{0, 1}, {2, 2}, {4, 3}}},
        {"steep, right of the line", 0, 10, 2, 0, 1, 1, {{3, 0}, {3, 1}, {3, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}, {1, 8}, {1, 9}, {1, 10}}},
        {"steep, every third pixel from the loop's start", 0, 10, 2, 0, 3, 1, {{3, 0}, {2, 3}, {2, 6}, {1, 9}}},
        {"single point", 7, 7, 7, 7, 1, 3, {{7, 7}}},
    };
    for (const Case& c : cases) {
        Surface s = blank_surface(30, 30);
        draw_dotted_line(s, c.x1, c.y1, c.x2, c.y2, c.step, c.thickness, 0xABCDEF);
        EXPECT_EQ(draw_test::pixels_of(s, 0xABCDEF), c.expected) << c.what;
        EXPECT_EQ(drawn_pixels(s).size(), c.expected.size()) << c.what;
    }
}

TEST(DottedLine, AStepBelowOneStillEndsAndLinesLeavingTheSurfaceAreClipped) {
    Surface s = blank_surface(10, 10);
    // Step 0 has to act like step 1: columns 0 to 9 give 10 pixels.
    draw_dotted_line(s, 0, 5, 9, 5, 0, 1, 0xFFFFFF);
    EXPECT_EQ(drawn_pixels(s).size(), 10u);

    Surface t = blank_surface(10, 10);
    draw_dotted_line(t, -50, -20, 60, 30, 1, 2, 0xFFFFFF);
    const auto inside = drawn_pixels(t);
    EXPECT_FALSE(inside.empty());
    // Ten columns with a line two pixels thick leave at most 20 pixels, so the bound of 30 has
    // some room.
    EXPECT_LT(inside.size(), 30u);
}
