#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "draw_test_support.h"
#include "drawing/draw_houses.h"

using draw_test::blank_surface;
using draw_test::body_test_colour;
using draw_test::Pixel;
using draw_test::pixels_of;

namespace {

// What the render windows pass for the body symbols: wid + (hei - wid) \ 2 - hei - margin.
int glyph_origin(int margin) { return 1280 + (800 - 1280) / 2 - 800 - margin; }

}  // namespace

TEST(BodyGlyphs, NatalBodiesLieOnASpiralAndTheAscendantOnTheLastRadius) {
    ViewerState v = draw_test::display_1280_800();
    for (int k = 1; k <= 16; ++k) v.viewer_bodies[static_cast<std::size_t>(k)][0] = 90;  // straight below
    v.viewer_chart_parameters[1] = 270;                                                  // straight above
    Surface s = blank_surface(1280, 800);
    int ox = glyph_origin(100);
    int oy = 0;
    draw_body_glyphs_single(v, s, ox, oy);
    EXPECT_EQ(ox, 780);
    EXPECT_EQ(oy, 400);
    // Radius 261.625 + k x 6.9338 below the centre (780, 400).
    const std::pair<int, int> radii[] = {{1, 669}, {2, 675}, {8, 717}, {16, 773}};
    for (auto [k, y] : radii) EXPECT_EQ(s.pixel(780, y), body_test_colour(k)) << "body " << k;
    for (int k = 1; k <= 16; ++k)
        EXPECT_EQ(pixels_of(s, body_test_colour(k)).size(), 1u) << "body " << k << " drawn once, apart from the rest";
    EXPECT_EQ(s.pixel(780, 27), ascendant_glyph_colour) << "the radius of body 16, 400 - 372.57";

    // The origin is kept in the caller's variables: a second call with them
    // shifts the drawing by another half width and height.
    draw_body_glyphs_single(v, s, ox, oy);
    EXPECT_EQ(ox, 1420);
    EXPECT_EQ(oy, 800);
}

TEST(BodyGlyphs, TwoRingChartsStayInTheirRings) {
    ViewerState v = draw_test::display_1280_800();
    for (int k = 1; k <= 16; ++k) v.viewer_bodies[static_cast<std::size_t>(k)][0] = 90;
    v.viewer_chart_parameters[1] = 270;
    struct Case {
        int ring_offset, body, y;
    };
    // Step 3.4669 from 261.625: the first chart at 265.09 .. 317.10, the second
    // from 327.50 outwards, either side of the middle circle at 323.56.
    const Case cases[] = {{0, 1, 665}, {0, 16, 717}, {18, 1, 727}, {18, 15, 776}};
    for (const Case& c : cases) {
        Surface s = blank_surface(1280, 800);
        int ox = glyph_origin(140);
        int oy = 0;
        draw_body_glyphs_double(v, s, ox, oy, c.ring_offset);
        EXPECT_EQ(ox, 740);
        EXPECT_EQ(s.pixel(740, c.y), body_test_colour(c.body)) << "offset " << c.ring_offset << " body " << c.body;
    }
    // The Ascendant shares the radius of body 16 of its chart: it is drawn over it.
    v.viewer_chart_parameters[1] = 90;
    Surface s = blank_surface(1280, 800);
    int ox = glyph_origin(140);
    int oy = 0;
    draw_body_glyphs_double(v, s, ox, oy, 0);
    EXPECT_EQ(s.pixel(740, 717), ascendant_glyph_colour);
}

TEST(HouseLines, CuspLinesCrossTheBandAndSitOnOrBesideTheExactLine) {
    ViewerState v = draw_test::display_1280_800();
    const double cusps[13] = {0, 90, 60, 30, 0, 330, 300, 270, 240, 210, 180, 150, 120};
    std::copy(std::begin(cusps), std::end(cusps), v.viewer_chart_parameters.begin());
    Surface s = blank_surface(1280, 800);
    draw_house_lines_single(v, s, 1280 - 800 - 100, 0);

    // Cusp 1 at 90 degrees: a vertical line below the centre (780, 400) from
    // 400 + 269.625 to 400 + 377.5, every second pixel, on the exact line.
    const auto first = pixels_of(s, 0x50FFFF);
    ASSERT_EQ(first.size(), 54u);
    for (auto [x, y] : first) {
        EXPECT_EQ(x, 780);
        EXPECT_EQ(y % 2, 0);
        EXPECT_GE(y, 670);
        EXPECT_LE(y, 776);
    }
    // Cusp 4 at 0 degrees and cusp 10 at 180: the rounded radians factor leaves
    // them slightly slanted, so they lie one pixel below the centre's row.
    const auto fourth = pixels_of(s, 0x464646);
    const auto tenth = pixels_of(s, 0xFF0000);
    ASSERT_EQ(fourth.size(), 54u);
    ASSERT_EQ(tenth.size(), 54u);
    for (auto [x, y] : fourth) {
        EXPECT_EQ(y, 401);
        EXPECT_TRUE(x >= 402 && x <= 511) << x;
    }
    for (auto [x, y] : tenth) {
        EXPECT_EQ(y, 401);
        EXPECT_TRUE(x >= 1049 && x <= 1158) << x;
    }
    // Cusp 7 at 270 degrees: one pixel right of the exact line above the centre.
    const auto seventh = pixels_of(s, 0x0000FF);
    ASSERT_FALSE(seventh.empty());
    for (auto [x, y] : seventh) {
        EXPECT_EQ(x, 781);
        EXPECT_TRUE(y >= 22 && y <= 131) << y;
    }
    EXPECT_FALSE(pixels_of(s, 0x961596).empty()) << "the other houses in purple";
}

TEST(HouseLines, EachChartOfTheTwoRingWheelKeepsToItsRing) {
    ViewerState v = draw_test::display_1280_800();
    v.viewer_chart_parameters[1] = 90;
    struct Case {
        int ring, top, bottom;
    };
    // Ring width 63.94: ring 0 from 264.6 to 318.6, ring 1 from 328.6 to 382.5.
    const Case cases[] = {{0, 665, 717}, {1, 729, 781}};
    for (const Case& c : cases) {
        Surface s = blank_surface(1280, 800);
        draw_house_lines_double(v, s, 1280 - 800 - 140, 0, c.ring);
        const auto pixels = pixels_of(s, 0x50FFFF);
        ASSERT_EQ(pixels.size(), 27u) << "ring " << c.ring;
        EXPECT_EQ(pixels.begin()->first, 740);
        EXPECT_EQ(pixels.begin()->second, c.top) << "ring " << c.ring;
        EXPECT_EQ(pixels.rbegin()->second, c.bottom) << "ring " << c.ring;
    }
}

// A chart computed from absurd boxes can hold longitudes that are not numbers:
// those symbols and cusp lines are left out, the others drawn as ever.
TEST(BodyGlyphs, PointsThatAreNotNumbersAreLeftOut) {
    ViewerState v = draw_test::display_1280_800();
    for (int k = 1; k <= 16; ++k) v.viewer_bodies[static_cast<std::size_t>(k)][0] = 90;
    v.viewer_bodies[3][0] = std::numeric_limits<double>::quiet_NaN();
    v.viewer_bodies[4][0] = 1e300;  // a number, far beyond a turn: still an angle
    v.viewer_chart_parameters[1] = std::numeric_limits<double>::quiet_NaN();
    for (int h = 2; h <= 12; ++h) v.viewer_chart_parameters[static_cast<std::size_t>(h)] = 30.0 * h;
    Surface s = blank_surface(1280, 800);
    int ox = glyph_origin(100);
    int oy = 0;
    draw_body_glyphs_single(v, s, ox, oy);
    EXPECT_TRUE(pixels_of(s, body_test_colour(3)).empty());
    EXPECT_EQ(pixels_of(s, body_test_colour(4)).size(), 1u);
    EXPECT_EQ(pixels_of(s, body_test_colour(5)).size(), 1u);
    EXPECT_TRUE(pixels_of(s, ascendant_glyph_colour).empty());
    draw_house_lines_single(v, s, 1280 - 800 - 100, 0);
    EXPECT_TRUE(pixels_of(s, house_line_colours[1]).empty());
    EXPECT_FALSE(pixels_of(s, house_line_colours[10]).empty());
}
