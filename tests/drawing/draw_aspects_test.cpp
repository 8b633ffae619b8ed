#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "draw_test_support.h"
#include "drawing/draw_aspects.h"

using draw_test::aspect_test_colour;
using draw_test::blank_surface;
using draw_test::drawn_pixels;
using draw_test::pixels_of;
using draw_test::Pixel;

namespace {

constexpr int natal_x = 1280 - 800 - 100;     // wheel square of the natal window
constexpr int two_ring_x = 1280 - 800 - 140;  // and of the two-chart windows

// The rows drawn in each column.
std::map<int, std::vector<int>> by_column(const std::set<Pixel>& pixels) {
    std::map<int, std::vector<int>> out;
    for (auto [x, y] : pixels) out[x].push_back(y);
    return out;
}

// Points at 10 and 190 degrees lie on a shallow line through the centre, from
// (X - 252.73, Y + 44.56) to (X + 252.73, Y - 44.56) on the circle of radius
// 259.625 - 3.
struct LineCase {
    const char* what;
    double strength;
    std::int16_t numerator, harmonic;
    int step, thickness;
};

void expect_line(const std::set<Pixel>& pixels, int centre_x, const LineCase& c) {
    const auto columns = by_column(pixels);
    const int first = centre_x - 253;  // 527.27 rounded, for the natal centre 780
    const auto expected_columns = static_cast<std::size_t>(505.454 / c.step) + 1;
    ASSERT_EQ(columns.size(), expected_columns) << c.what;
    int k = 0;
    for (const auto& [x, ys] : columns) {
        EXPECT_NEAR(x, first + k * c.step, 1) << c.what;
        ASSERT_EQ(ys.size(), static_cast<std::size_t>(c.thickness)) << c.what << " column " << x;
        for (std::size_t t = 1; t < ys.size(); ++t) EXPECT_EQ(ys[t], ys[t - 1] + 1) << c.what;
        ++k;
    }
}

}  // namespace

TEST(AspectLines, ColourDotsAndThicknessFollowTheAspect) {
    const LineCase cases[] = {
        {"opposition of strength 50", 50, 1, 2, 2, 2},
        {"biquintile of strength 20", 20, 2, 5, 3, 1},
        {"trine of strength 68", 68, 1, 3, 2, 3},
        {"quincunx of strength 33", 33, 5, 12, 6, 1},
    };
    for (const LineCase& c : cases) {
        ViewerState v = draw_test::display_1280_800();
        v.viewer_bodies[4][0] = 10;
        v.viewer_bodies[9][0] = 190;
        v.aspect_matrix[4][9] = {c.strength, c.numerator, c.harmonic};
        Surface s = blank_surface(1280, 800);
        draw_aspect_lines_single(v, s, natal_x, 0);
        const auto pixels = pixels_of(s, aspect_test_colour(c.harmonic));
        EXPECT_EQ(drawn_pixels(s).size(), pixels.size()) << c.what << ": all in the harmonic's colour";
        expect_line(pixels, 780, c);
    }
}

TEST(AspectLines, ExactConjunctionIsOnePixelAndHighHarmonicsAreNotDrawn) {
    ViewerState v = draw_test::display_1280_800();
    v.viewer_bodies[1][0] = 90;
    v.viewer_bodies[2][0] = 90;
    v.viewer_bodies[3][0] = 200;
    v.aspect_matrix[1][2] = {100, 1, 1};
    v.aspect_matrix[1][3] = {90, 1, 13};
    v.aspect_matrix[2][3] = {90, 2, 15};
    v.aspect_matrix[3][1] = {90, 1, 3};  // the lower half of one chart's matrix is not read
    Surface s = blank_surface(1280, 800);
    draw_aspect_lines_single(v, s, natal_x, 0);
    // (780, 400 + 256.625): thickness 3 does not widen a single point.
    EXPECT_EQ(drawn_pixels(s), (std::set<Pixel>{{780, 657}}));
    EXPECT_EQ(s.pixel(780, 657), aspect_test_colour(1));
}

TEST(AspectLines, BetweenTwoChartsOnlyAspectsStrongerThanThirtyAreDrawn) {
    ViewerState v = draw_test::display_1280_800();
    // First chart's point 3 at 10 degrees, second chart's point 5 at 190; the
    // other charts' copies of these points lie elsewhere.
    v.first_chart_bodies[3][0] = 10;
    v.viewer_bodies[5][0] = 190;
    v.viewer_bodies[3][0] = 120;
    v.first_chart_bodies[5][0] = 300;
    v.viewer_settings[23] = "&H00AB00";  // a3: the trine colour of this frame

    const std::pair<double, std::size_t> cases[] = {{30, 0}, {31, 253}, {34, 2 * 253}};
    for (auto [strength, expected] : cases) {
        v.aspect_matrix[3][5] = {strength, 1, 3};
        v.aspect_matrix[5][3] = {30, 1, 4};  // not stronger than 30: nothing
        v.aspect_matrix[0][0] = {100, 1, 14};
        Surface s = blank_surface(1280, 800);
        draw_aspect_lines_double(v, s, two_ring_x, 0);
        const auto pixels = pixels_of(s, 0x00AB00);
        EXPECT_EQ(drawn_pixels(s).size(), pixels.size()) << strength;
        ASSERT_EQ(pixels.size(), expected) << "strength " << strength;
        if (expected > 0) {
            const LineCase c{"synastry trine", strength, 1, 3, 2, strength < 34 ? 1 : 2};
            expect_line(pixels, 740, c);
        }
    }
}
