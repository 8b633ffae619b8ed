#include <gtest/gtest.h>

#include <array>
#include <algorithm>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "core/session.h"
#include "form/square_chart.h"
#include "support/scripted_platform.h"

using Kind = DrawOp::Kind;
namespace sc = square_chart;

namespace {

// Glyphs with one ink pixel each, at slot 0 (row 0, column 0): every glyph then
// draws exactly three points, and the position of the glyph reads off the first.
glyphs::GlyphSet one_pixel_glyphs() {
    glyphs::GlyphSet set;
    for (int g = 0; g < glyphs::glyph_count; ++g) set.glyph_raster[g] = 1;
    set.status = glyphs::GlyphFileStatus::Complete;
    return set;
}

// The control at the main window's size, 3735 x 3135 twips.
SquareChart window_sized_chart(const glyphs::GlyphSet& set = one_pixel_glyphs()) {
    SquareChart chart;
    UserControl_Initialize(chart, set);
    UserControl_Resize(chart, 3735, 3135);
    return chart;
}

struct Point {
    int x, y;
    Rgb colour;
};

std::vector<Point> points(const SquareChart& chart) {
    std::vector<Point> out;
    for (const DrawOp& op : chart.drawing)
        if (op.kind == Kind::SetPoint) out.push_back({op.x, op.y, op.colour});
    return out;
}

// The three points of a one-pixel glyph of width entry w drawn at (x, y).
void expect_glyph_at(const std::vector<Point>& pts, std::size_t first, int x, int y, int w, Rgb colour,
                     const char* what) {
    SCOPED_TRACE(what);
    ASSERT_LE(first + 3, pts.size());
    const int off = (15 * w) / 2;
    EXPECT_EQ(pts[first].x, x - off);
    EXPECT_EQ(pts[first].y, y - off);
    EXPECT_EQ(pts[first + 1].x, x - off + 15);
    EXPECT_EQ(pts[first + 1].y, y - off + 15);
    EXPECT_EQ(pts[first + 2].x, x - off + 15);
    EXPECT_EQ(pts[first + 2].y, y - off);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pts[first + i].colour, colour);
}

class SquareChartTest : public ::testing::Test {
protected:
    ScriptedPlatform platform;
    Session s{platform};
};

}  // namespace

TEST(SquareChartResize, CellCentresAndEmptyGrid) {
    const SquareChart chart = window_sized_chart();
    // qw = 933, qh = 783.
    const std::array<std::array<int, 2>, 13> expected = {{
        // clang-format off
        {0, 0}, {1866, 783}, {933, 391}, {466, 783}, {933, 1566}, {466, 2349}, {933, 2740},
        {1866, 2349}, {2799, 2740}, {3265, 2349}, {2799, 1566}, {3265, 783}, {2799, 391},
        // clang-format on
    }};
    for (std::size_t c = 1; c <= 12; ++c) {
        EXPECT_EQ(chart.cell_centre_x[c], expected[c][0]) << "cell " << c;
        EXPECT_EQ(chart.cell_centre_y[c], expected[c][1]) << "cell " << c;
    }
    const std::vector<DrawOp> grid = {{Kind::Clear, 0, 0, 0, 0, sc::back_colour},
                                      {Kind::StretchPicture, 0, 0, 3735, 3135, {}}};
    EXPECT_EQ(chart.drawing, grid);
}

TEST(SquareChartResize, TinyControlGetsNoPictureAndOddSizesRoundDown) {
    SquareChart chart;
    UserControl_Resize(chart, 100, 100);  // width + height exactly 200
    ASSERT_EQ(chart.drawing.size(), 1u);
    EXPECT_EQ(chart.drawing[0].kind, Kind::Clear);

    UserControl_Resize(chart, 101, 100.4);  // 201 twips: the picture, sized in whole twips
    ASSERT_EQ(chart.drawing.size(), 2u);
    EXPECT_EQ(chart.drawing[1], (DrawOp{Kind::StretchPicture, 0, 0, 101, 100, {}}));

    UserControl_Resize(chart, 7, 13);  // qw = 1, qh = 3: whole division toward zero
    EXPECT_EQ(chart.cell_centre_x[3], 0);
    EXPECT_EQ(chart.cell_centre_y[2], 1);
    EXPECT_EQ(chart.cell_centre_y[6], 10);
}

TEST_F(SquareChartTest, BlankSwitchLeavesThePlainBackColour) {
    SquareChart chart = window_sized_chart();
    s.sidereal_longitudes[0] = 5;
    s.sidereal_longitudes[1] = 10;
    setparam(chart, s, 24);  // a drawn chart first
    ASSERT_GT(points(chart).size(), 0u);

    s.chart_state[kSquareChartSwitch] = 9;
    s.sidereal_longitudes[8] = 111;
    s.sidereal_longitudes[9] = 222;
    s.natal_positions[12] = 50;
    const auto before = chart.revision;
    setparam(chart, s, 24);
    EXPECT_EQ(chart.drawing, (std::vector<DrawOp>{{Kind::Clear, 0, 0, 0, 0, sc::back_colour}}));
    EXPECT_GT(chart.revision, before);
    EXPECT_EQ(s.sidereal_longitudes[8], 111);
    EXPECT_EQ(s.sidereal_longitudes[9], 222);
}

// A small chart: sidereal Ascendant at 5 degrees (Aries in cell 1); the Sun, the
// Moon and Mercury share cell 1; Venus at 355 and the north node at -10 share
// cell 12.
TEST_F(SquareChartTest, SignsAndBodiesLandInTheirCellsInTwips) {
    SquareChart chart = window_sized_chart();
    s.chart_state[kSquareChartSwitch] = 1;
    s.sidereal_longitudes = {};
    const double sidereal[8] = {5, 10, 20, 25, 355, 100, 200, 300};
    for (int i = 0; i < 8; ++i) s.sidereal_longitudes[i] = sidereal[i];
    s.natal_positions[12] = 14;   // north node: 14 - 24 = -10
    s.natal_positions[13] = 194;  // south node: 170
    setparam(chart, s, 24);

    ASSERT_GE(chart.drawing.size(), 2u);
    EXPECT_EQ(chart.drawing[0].kind, Kind::Clear);
    EXPECT_EQ(chart.drawing[1], (DrawOp{Kind::StretchPicture, 0, 0, 3735, 3135, {}}));

    const auto pts = points(chart);
    ASSERT_EQ(pts.size(), 3u * (12 + 9));

    // Signs: Aries in cell 1 and on counter-clockwise, at the cell centres.
    const std::array<std::array<int, 2>, 13> centre = {{
        // clang-format off
        {0, 0}, {1866, 783}, {933, 391}, {466, 783}, {933, 1566}, {466, 2349}, {933, 2740},
        {1866, 2349}, {2799, 2740}, {3265, 2349}, {2799, 1566}, {3265, 783}, {2799, 391},
        // clang-format on
    }};
    for (int cell = 1; cell <= 12; ++cell) {
        const int sign = cell;
        expect_glyph_at(pts, 3 * (cell - 1), centre[cell][0], centre[cell][1],
                        glyphs::glyph_widths[20 + sign], sc::sign_glyph_colours[sign], "sign");
    }

    // Bodies, Sun to south node, 300 twips from their cell's centre, bodies of one
    // cell 0.6 radians apart, rounded to whole twips.
    struct Expected {
        int x, y, glyph;
        const char* name;
    };
    const Expected bodies[9] = {
        {1583, 883, 1, "Sun, cell 1 at 2.8"},
        {1576, 706, 2, "Moon, cell 1 at 3.4"},
        {1670, 556, 3, "Mercury, cell 1 at 4.0"},
        {2509, 314, 4, "Venus at 355, cell 12"},
        {650, 1666, 5, "Mars, cell 4"},
        {1583, 2449, 6, "Jupiter, cell 7"},
        {3350, 495, 7, "Saturn, cell 11"},
        {2603, 164, 12, "north node at -10, cell 12, second"},
        {1209, 2857, 15, "south node, cell 6"},
    };
    for (int b = 1; b <= 9; ++b) {
        const Expected& e = bodies[b - 1];
        expect_glyph_at(pts, 36 + 3 * (b - 1), e.x, e.y, glyphs::glyph_widths[e.glyph],
                        sc::planet_glyph_colours[b], e.name);
    }

    // The sidereal nodes stay in the array for every later reader, unreduced.
    EXPECT_DOUBLE_EQ(s.sidereal_longitudes[8], -10);
    EXPECT_DOUBLE_EQ(s.sidereal_longitudes[9], 170);
}

TEST_F(SquareChartTest, AscendantSignStartsTheCellsAndWrapsAfterPisces) {
    SquareChart chart = window_sized_chart();
    s.sidereal_longitudes[0] = 335;  // Pisces rising
    s.sidereal_longitudes[1] = 2;    // the Sun in Aries: the second house
    setparam(chart, s, 0);
    const auto pts = points(chart);
    // Cell 1 shows Pisces (glyph 32), cell 2 Aries (glyph 21), cell 12 Aquarius.
    expect_glyph_at(pts, 0, 1866, 783, glyphs::glyph_widths[32], sc::sign_glyph_colours[12], "cell 1");
    expect_glyph_at(pts, 3, 933, 391, glyphs::glyph_widths[21], sc::sign_glyph_colours[1], "cell 2");
    expect_glyph_at(pts, 33, 2799, 391, glyphs::glyph_widths[31], sc::sign_glyph_colours[11], "cell 12");
    // Sun in cell 2 at angle 3.4: (933 + 300 cos 3.4, 391 + 300 sin 3.4).
    expect_glyph_at(pts, 36, 643, 314, glyphs::glyph_widths[1], sc::planet_glyph_colours[1], "Sun");
}

// A node that lies more than a whole circle below the start of the Ascendant's
// sign (a large ayanamsa, a late sign rising) still lands in a real cell.
TEST_F(SquareChartTest, NodeFarBelowTheAscendantSignStillFindsItsCell) {
    SquareChart chart = window_sized_chart();
    s.sidereal_longitudes[0] = 335;  // sign 12 starts at 330
    s.natal_positions[12] = 0;       // 0 - 51.7 - 330 = -381.7, i.e. 338.3: cell 12
    s.natal_positions[13] = 180;
    setparam(chart, s, 51.7);
    const auto pts = points(chart);
    ASSERT_EQ(pts.size(), 3u * (12 + 9));
    // Bodies 1..7 sit at 0 (cell 2); the north node is the first body of cell 12.
    const int x = static_cast<int>(std::nearbyint(2799 + 300 * std::cos(3.4)));
    const int y = static_cast<int>(std::nearbyint(391 + 300 * std::sin(3.4)));
    expect_glyph_at(pts, 36 + 3 * 7, x, y, glyphs::glyph_widths[12], sc::planet_glyph_colours[8], "north node");
}

// The pixels a glyph's points cover, as the control's bitmap shows them.
PixelBox drawn_pixels(const SquareChart& chart, const SquareChart::GlyphRun& run) {
    auto pixel = [](int twips) { return twips >= 0 ? twips / 15 : -((-twips + 14) / 15); };
    PixelBox r{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
    for (std::size_t i = run.first; i < run.first + run.count; ++i) {
        const DrawOp& op = chart.drawing[i];
        r = {std::min(r.left, pixel(op.x)), std::min(r.top, pixel(op.y)), std::max(r.right, pixel(op.x)),
             std::max(r.bottom, pixel(op.y))};
    }
    return r;
}

// Charts drawn with the shipped glyphs on the control of the main window, many
// of them crowded (up to eight bodies in one sign, as happens): no glyph lies on
// another or on a house numeral, each numeral stands in its own cell, and each
// body's glyph keeps its middle in its own cell.
TEST_F(SquareChartTest, NoGlyphLiesOnAnotherOrOnAHouseNumeral) {
    const glyphs::GlyphSet shipped = glyphs::load_glyph_file(DATA_DIR "/123.txt");
    ASSERT_TRUE(shipped.complete());
    SquareChart chart = window_sized_chart(shipped);
    for (int n = 1; n <= 12; ++n) {
        const PixelBox& box = chart.numeral_boxes[n];
        ASSERT_FALSE(box.empty()) << "numeral " << n;
        for (const auto& [x, y] : {std::pair{box.left, box.top}, std::pair{box.right + 1, box.bottom + 1}})
            EXPECT_TRUE(in_cell(chart, n, 15.0 * x, 15.0 * y)) << "numeral " << n << " outside its cell";
    }

    std::mt19937 random(74);
    auto around = [&random](double middle, double spread) {
        return std::fmod(middle + std::uniform_real_distribution<double>(-spread, spread)(random) + 720, 360);
    };
    int crowded = 0;
    for (int round = 0; round < 3000; ++round) {
        s.chart_state[kSquareChartSwitch] = 1;
        const bool crowd = round % 3 == 0;  // the bodies that can, in one sign
        const double centre = around(180, 180), spread = crowd ? 14 : 180;
        PointArray& sidereal = s.sidereal_longitudes;
        sidereal[0] = around(180, 180);
        sidereal[1] = around(centre, spread);
        sidereal[2] = around(centre, spread);
        sidereal[3] = around(sidereal[1], crowd ? 6 : 28);  // Mercury near the Sun
        sidereal[4] = around(sidereal[1], crowd ? 8 : 47);  // and Venus
        for (int b = 5; b <= 7; ++b) sidereal[b] = around(centre, spread);
        const double ayanamsa = 24;
        s.natal_positions[12] = around(centre + ayanamsa, spread);
        s.natal_positions[13] = std::fmod(s.natal_positions[12] + 180, 360);
        setparam(chart, s, ayanamsa);

        ASSERT_EQ(chart.glyph_runs.size(), 21u);
        std::vector<PixelBox> boxes;
        for (const auto& run : chart.glyph_runs) boxes.push_back(drawn_pixels(chart, run));
        // The cell of each body, and how many share it.
        std::array<int, 10> cell_of{};
        std::array<int, 13> in_cell_count{};
        const int rising = static_cast<int>(sidereal[0] / 30);
        for (int b = 1; b <= 9; ++b) {
            cell_of[b] = static_cast<int>(std::fmod(sidereal[b] - 30.0 * rising + 720, 360) / 30) + 1;
            ++in_cell_count[cell_of[b]];
        }
        // Five glyphs fit the smallest cell beside its sign and numeral; a sixth
        // may stand across the cell's edge, still on nothing else.
        for (int b = 1; b <= 9; ++b) {
            const PixelBox& box = boxes[11 + b];
            if (in_cell_count[cell_of[b]] > 5) continue;
            EXPECT_TRUE(in_cell(chart, cell_of[b], 7.5 * (box.left + box.right + 1), 7.5 * (box.top + box.bottom + 1)))
                << "round " << round << ": body " << b << " outside cell " << cell_of[b];
        }
        crowded += *std::max_element(in_cell_count.begin(), in_cell_count.end()) >= 6;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                ASSERT_FALSE(boxes[i].intersects(boxes[j])) << "round " << round << ": glyphs " << i << " and " << j;
            for (int n = 1; n <= 12; ++n)
                ASSERT_FALSE(boxes[i].intersects(chart.numeral_boxes[n])) << "round " << round << ": glyph " << i << ", numeral " << n;
        }
    }
    EXPECT_GT(crowded, 100) << "charts with six bodies or more in one cell";
}

TEST(SquareChartGlyphs, InkPixelsAreThickenedRightAndDownOffsetByTheWidth) {
    glyphs::GlyphSet set;
    set.glyph_raster[1 + 34 * 17] = 1;   // Sun (16 a row): row 1, column 1
    set.glyph_raster[27 + 34 * 14] = 1;  // Libra (13 a row, 7 rows): row 1, column 1
    SquareChart chart;
    UserControl_Initialize(chart, set);
    icon_p2(chart, 1000, 2000, 1, 1);
    icon_p(chart, 500, 600, 7, 27);
    const auto pts = points(chart);
    ASSERT_EQ(pts.size(), 6u);
    // Sun: width entry 15, offset (15 * 15) \ 2 = 112 on both axes.
    expect_glyph_at(pts, 0, 1000 + 15, 2000 + 15, 15, sc::planet_glyph_colours[1], "Sun");
    EXPECT_EQ(pts[0].x, 903);
    EXPECT_EQ(pts[0].y, 1903);
    // Libra: width 12, height 6; the vertical offset too is half the width (90).
    EXPECT_EQ(pts[3].x, 500 + 15 - 90);
    EXPECT_EQ(pts[3].y, 600 + 15 - 90);
    EXPECT_EQ(pts[3].colour, sc::sign_glyph_colours[7]);
}

TEST(SquareChartGlyphs, BlankGlyphsStillClearAndPaintTheGrid) {
    SquareChart chart;
    UserControl_Initialize(chart, glyphs::GlyphSet{});  // as from a missing 123.txt
    UserControl_Resize(chart, 3735, 3135);
    PointArray sidereal{}, natal{};
    sidereal[0] = 100;
    setparam(chart, sidereal, natal, 0, Var(1));
    EXPECT_EQ(chart.drawing, (std::vector<DrawOp>{{Kind::Clear, 0, 0, 0, 0, sc::back_colour},
                                                  {Kind::StretchPicture, 0, 0, 3735, 3135, {}}}));
}

TEST(SquareChartGlyphs, SmallControlGetsGlyphsWithoutPicture) {
    SquareChart chart;
    UserControl_Initialize(chart, one_pixel_glyphs());
    UserControl_Resize(chart, 120, 80);
    PointArray sidereal{}, natal{};
    setparam(chart, sidereal, natal, 0, Var());
    for (const DrawOp& op : chart.drawing) EXPECT_NE(op.kind, Kind::StretchPicture);
    EXPECT_EQ(points(chart).size(), 3u * (12 + 9));
}

TEST(SquareChartReplay, SurfaceReceivesTheOperationsInOrderAndViewsAreTold) {
    struct Recorder : DrawingSurface {
        std::vector<DrawOp> seen;
        void clear(Rgb c) override { seen.push_back({Kind::Clear, 0, 0, 0, 0, c}); }
        void stretch_picture(int x, int y, int w, int h) override { seen.push_back({Kind::StretchPicture, x, y, w, h, {}}); }
        void set_point(int x, int y, Rgb c) override { seen.push_back({Kind::SetPoint, x, y, 0, 0, c}); }
    };
    SquareChart chart;
    int told = 0;
    chart.changed = [&] { ++told; };
    UserControl_Initialize(chart, one_pixel_glyphs());
    UserControl_Resize(chart, 3735, 3135);
    PointArray sidereal{}, natal{};
    setparam(chart, sidereal, natal, 0, Var(1));
    EXPECT_EQ(told, 2);
    Recorder recorder;
    replay(chart, recorder);
    EXPECT_EQ(recorder.seen, chart.drawing);
}
