#include <gtest/gtest.h>

#include "draw_test_support.h"
#include "drawing/draw_wheel.h"

using draw_test::blank_surface;
using draw_test::pixels_of;

namespace {

constexpr Colour line = 0x88FF88;

// The wheel line dots on one row between two columns.
int line_dots_on_row(const Surface& s, int y, int from_x, int to_x) {
    int count = 0;
    for (int x = from_x; x <= to_x; ++x) count += s.pixel(x, y) == line;
    return count;
}

}  // namespace

TEST(WheelSurface, RadiiFollowTheDisplayHeight) {
    struct Case {
        int size;
        float outer, inner;
    };
    const Case cases[] = {{800, 387.5f, 259.625f}, {480, 227.5f, 152.425f}, {1024, 499.5f, 334.665f}};
    for (const Case& c : cases) {
        ViewerState v = draw_test::single_pixel_state();
        Surface s = blank_surface(c.size, c.size);
        build_wheel_surface_single(v, s, c.size);
        EXPECT_FLOAT_EQ(v.wheel_outer_radius, c.outer) << c.size;
        EXPECT_FLOAT_EQ(v.wheel_inner_radius, c.inner) << c.size;
        EXPECT_EQ(v.wheel_line_colour, line);
        EXPECT_FALSE(s.locked()) << "the builder unlocks what it locked";
    }
    // Each build replaces the radii of the one before, whichever kind it is.
    ViewerState v = draw_test::single_pixel_state();
    Surface big = blank_surface(800, 800);
    Surface small = blank_surface(480, 480);
    build_wheel_surface_single(v, big, 800);
    build_wheel_surface_double(v, small, 480);
    EXPECT_FLOAT_EQ(v.wheel_outer_radius, 227.5f);
    EXPECT_FLOAT_EQ(v.wheel_inner_radius, 152.425f);
}

TEST(WheelSurface, CirclesBoundariesAndTicksLieOnTheirRadii) {
    ViewerState v = draw_test::single_pixel_state();
    Surface s = blank_surface(800, 800);
    build_wheel_surface_single(v, s, 800);
    // Straight below the centre (angle 0): outer circle at 400 + 387.5, inner
    // circle at 400 + 259.625, both rounded half to even.
    EXPECT_EQ(s.pixel(400, 788), line);
    EXPECT_EQ(s.pixel(400, 660), line);
    EXPECT_EQ(s.pixel(400, 700), 0xFFFFFFu) << "background t1 between the circles";
    // Right of the centre a boundary (0 degrees) runs from 6 pixels outside the
    // inner circle, a dot every 6 pixels: 21 dots for this size; the two tick
    // dots at +2 and +4 sit just outside the inner circle.
    EXPECT_EQ(line_dots_on_row(s, 400, 400 + 265, 400 + 386), 21);
    EXPECT_EQ(s.pixel(400 + 262, 400), line);
    EXPECT_EQ(s.pixel(400 + 264, 400), line);
    // A five-degree tick has one dot only: 5 degrees down from the right.
    // (400 + 261.625 cos 5, 400 + 261.625 sin 5) = (660.63, 422.80).
    EXPECT_EQ(s.pixel(661, 423), line);
    EXPECT_NE(s.pixel(663, 423), line);
    // The corners stay the background colour.
    EXPECT_EQ(s.pixel(0, 0), 0xFFFFFFu);
    EXPECT_EQ(s.pixel(799, 799), 0xFFFFFFu);

    ViewerState w = draw_test::single_pixel_state(640, 480);
    Surface t = blank_surface(480, 480);
    build_wheel_surface_single(w, t, 480);
    EXPECT_EQ(line_dots_on_row(t, 240, 240 + 157, 240 + 226), 12) << "boundary r = 6 .. 72";
}

TEST(WheelSurface, SignSymbolsSitOutsideTheOuterCircleInTheirElementColours) {
    struct Case {
        int sign, x, y;
        Colour colour;
    };
    // Radius 397.5 at angles -75 + 30 k degrees around (400, 400).
    const Case cases[] = {
        {0, 16, 503, 0xFF0000},   // Aries left of the centre, a little below
        {3, 503, 784, 0x0000FA},  // Cancer below
        {6, 784, 297, 0xFFFF00},  // Libra right, a little above
        {9, 297, 16, 0x00FE01},   // Capricorn above
        {1, 119, 681, 0x00FF00},  // Taurus
    };
    ViewerState v = draw_test::single_pixel_state();
    Surface s = blank_surface(800, 800);
    build_wheel_surface_single(v, s, 800);
    for (const Case& c : cases) EXPECT_EQ(s.pixel(c.x, c.y), c.colour) << "sign " << c.sign;
}

TEST(WheelSurface, TwoRingWheelIsBlackWithAGreyMiddleCircle) {
    ViewerState v = draw_test::single_pixel_state();
    v.viewer_settings[19] = "&HFFFFFF";
    Surface s = blank_surface(800, 800);
    s.set_fill_colour(0x123456);
    s.set_fore_colour(0x123456);
    s.draw_box(0, 0, 800, 800);
    build_wheel_surface_double(v, s, 800);
    EXPECT_EQ(s.pixel(0, 0), 0u);
    EXPECT_EQ(s.pixel(400, 700), 0u);
    EXPECT_TRUE(pixels_of(s, 0x123456).empty());
    // Middle circle at (387.5 - 259.625) / 2 + 259.625 = 323.5625.
    EXPECT_EQ(s.pixel(400, 724), 0x505050u);
    EXPECT_EQ(s.pixel(400 - 324, 400), 0x505050u);
    EXPECT_EQ(pixels_of(s, 0x505050).size(), 360u) << "361 dots, the first and last coincide";
    EXPECT_EQ(s.pixel(400, 788), line);
    EXPECT_EQ(s.pixel(16, 503), 0xFF0000u);
}
