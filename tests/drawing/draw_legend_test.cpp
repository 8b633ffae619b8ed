#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "draw_test_support.h"
#include "drawing/draw_legend.h"
#include "drawing/draw_primitives.h"
#include "viewer/viewer_start.h"

using draw_test::blank_surface;
using draw_test::pixels_of;
using draw_test::Pixel;

namespace {

// The symbols in their bodies' colours of the settings.
const Colour sun = draw_test::body_test_colour(1);
const Colour moon = draw_test::body_test_colour(2);

// No lot near any body, the no-lot marker on the diagonal.
ViewerState without_contacts() {
    ViewerState v = draw_test::single_pixel_state(1280, 800);
    for (std::size_t a = 1; a <= 10; ++a)
        for (std::size_t b = 1; b <= 10; ++b) v.pair_lot_table[a][b] = a == b ? 999 : 500;
    for (std::size_t k = 1; k <= 10; ++k) v.viewer_bodies[k][0] = 20.0 * static_cast<double>(k) + 3;
    return v;
}

// The legend's texts compared pixel for pixel with the lines written alone,
// over the columns left of the symbols.
void expect_lines(const Surface& legend, int x, int y, const std::vector<std::string>& lines) {
    Surface reference = blank_surface(legend.width(), legend.height());
    reference.set_fore_colour(0xAAAAAA);
    for (std::size_t n = 1; n <= lines.size(); ++n) reference.draw_text(x, y - 11 * static_cast<int>(n), lines[n - 1]);
    int differing = 0;
    int text = 0;
    for (int py = 0; py < legend.height(); ++py) {
        for (int px = x - 5; px < x + 48; ++px) {
            differing += legend.pixel(px, py) != reference.pixel(px, py);
            text += reference.pixel(px, py) != 0;
        }
    }
    EXPECT_GT(text, 0);
    EXPECT_EQ(differing, 0);
}

}  // namespace

TEST(LotLegend, OneContactOnTheNatalScreen) {
    draw_test::ensure_app();
    ViewerState v = without_contacts();
    v.viewer_bodies[1][0] = 100.5;
    v.pair_lot_table[1][2] = 100;  // Ascendant + |Sun - Moon|
    Surface s = blank_surface(1280, 800);
    draw_lot_contact_legend(v, s, 1280 - 85, 800 - 10);
    EXPECT_EQ(pixels_of(s, sun), (std::set<Pixel>{{1255, 784}}));
    expect_lines(s, 1195, 790, {"Co Лу"});
    for (auto [x, y] : draw_test::drawn_pixels(s)) EXPECT_GE(y, 779 - 2) << "one line only";
}

TEST(LotLegend, ContactOnlyStrictlyWithinOneDegreeAndWithoutWrapping) {
    draw_test::ensure_app();
    const std::pair<double, double> cases[] = {
        // lot, Sun's longitude, and whether they touch
        {100, 101},
        {100, 100.99},
        {100, 99.01},
        {100, 99},
        {359.5, 0.2},
        {0.5, 359.9},
    };
    const bool touches[] = {false, true, true, false, false, false};
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        ViewerState v = without_contacts();
        v.pair_lot_table[4][7] = cases[k].first;
        v.viewer_bodies[1][0] = cases[k].second;
        Surface s = blank_surface(300, 300);
        draw_lot_contact_legend(v, s, 100, 200);
        EXPECT_EQ(pixels_of(s, sun).size(), touches[k] ? 1u : 0u)
            << "lot " << cases[k].first << ", Sun " << cases[k].second;
    }
    ViewerState v = without_contacts();
    Surface s = blank_surface(300, 300);
    draw_lot_contact_legend(v, s, 100, 200);
    EXPECT_TRUE(draw_test::drawn_pixels(s).empty()) << "no contact draws nothing";
}

TEST(LotLegend, LinesStackUpwardsByBodyThenPairWithAlternatingSymbolShift) {
    draw_test::ensure_app();
    ViewerState v = without_contacts();
    // The Sun touches the minus lot of Sun-Moon (cell 2,1) and the plus lot of
    // Sun-Mercury (cell 1,3); the Moon touches the plus lot of Mercury-Venus,
    // which the Sun touches too.
    v.viewer_bodies[1][0] = 50.3;
    v.viewer_bodies[2][0] = 49.9;
    v.pair_lot_table[2][1] = 50;
    v.pair_lot_table[1][3] = 51;
    v.pair_lot_table[3][4] = 49.5;
    Surface s = blank_surface(400, 300);
    draw_lot_contact_legend(v, s, 100, 200);
    // Sun: cells (1,3), (2,1), (3,4) in this order; then the Moon: (2,1), (3,4).
    EXPECT_EQ(pixels_of(s, sun), (std::set<Pixel>{{160, 194}, {150, 183}, {160, 172}}));
    EXPECT_EQ(pixels_of(s, moon), (std::set<Pixel>{{150, 161}, {160, 150}}));
    expect_lines(s, 100, 200, {"Co Ме", "Лу Co", "Ме Ве", "Лу Co", "Ме Ве"});
}

TEST(LotLegend, ALongListClimbsPastTheTopWithoutHarm) {
    draw_test::ensure_app();
    ViewerState v = without_contacts();
    for (std::size_t a = 1; a <= 10; ++a)
        for (std::size_t b = 1; b <= 10; ++b)
            if (a != b) v.pair_lot_table[a][b] = v.viewer_bodies[1][0];
    Surface s = blank_surface(300, 300);
    draw_lot_contact_legend(v, s, 100, 100);
    // 90 contacts of the Sun; only the symbols of the lowest nine lines are on
    // the surface (line n at y 100 - 11 n + 5).
    const auto symbols = pixels_of(s, sun);
    EXPECT_EQ(symbols.size(), 9u);
    EXPECT_TRUE(symbols.count({160, 94}));
    EXPECT_TRUE(symbols.count({160, 6}));
}

namespace {

bool meet(const PixelRect& a, const PixelRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The symbols of the glyph file, which are taller than the lines are apart.
ViewerState shipped_glyphs() {
    ViewerState v = without_contacts();
    EXPECT_EQ(load_glyph_tables(v, DATA_DIR "/123.txt"), "");
    return v;
}

// Contacts of the touched bodies, lowest line first: each body touches the
// lots of as many pairs as it is listed times.
void touch(ViewerState& v, const std::vector<std::size_t>& bodies) {
    std::size_t a = 1, b = 2;
    for (std::size_t body : bodies) {
        v.pair_lot_table[a][b] = v.viewer_bodies[body][0];
        if (++b > 10) b = ++a + 1;
    }
}

}  // namespace

// The natal picture's legend with the symbols of the glyph file, runs of one
// body and of wide symbols: no symbol lies on another or on a name, each stays
// beside its line and on the picture, and each is drawn where it was laid out.
TEST(LotLegend, NoSymbolLiesOnAnotherOrOnAName) {
    draw_test::ensure_app();
    const std::vector<std::vector<std::size_t>> lists = {
        {1, 1, 1, 1, 2, 2, 2, 9, 9, 9},
        {1, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
        {9, 9, 10, 10, 10, 1, 1},
    };
    for (const auto& bodies : lists) {
        ViewerState v = shipped_glyphs();
        touch(v, bodies);
        Surface s = blank_surface(1280, 800);
        const std::vector<LegendLine> lines = lot_contact_legend_lines(v, s, 1280 - 85, 800 - 10);
        ASSERT_EQ(lines.size(), bodies.size());
        std::vector<PixelRect> names, symbols;
        for (const LegendLine& l : lines) {
            names.push_back(s.text_box(l.text_x, l.text_y, l.names));
            symbols.push_back(glyph_box(v, l.glyph_x, l.glyph_y, l.glyph));
            EXPECT_LE(std::abs(l.glyph_y - (l.text_y + 5)), 2) << l.names << ": beside its line";
            EXPECT_GE(symbols.back().left, 0);
            EXPECT_LE(symbols.back().right, 1280);
        }
        for (std::size_t i = 0; i < symbols.size(); ++i) {
            for (std::size_t j = i + 1; j < symbols.size(); ++j)
                EXPECT_FALSE(meet(symbols[i], symbols[j])) << i << " " << j;
            for (const PixelRect& n : names) EXPECT_FALSE(meet(symbols[i], n)) << "symbol " << i << " on a name";
        }

        draw_lot_contact_legend(v, s, 1280 - 85, 800 - 10);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            int ink = 0;
            for (int py = symbols[i].top; py < symbols[i].bottom; ++py)
                for (int px = symbols[i].left; px < symbols[i].right; ++px) ink += s.pixel(px, py) == lines[i].colour;
            EXPECT_GT(ink, 0) << "symbol " << i << " drawn where laid out";
        }
    }
}

// In the two-chart pictures the first chart's legend stands 68 pixels left of
// the second's: its symbols keep left of the second legend's names and still
// clear of each other and of its own names. (Two of the widest symbols in a row,
// the Sun's, have no room side by side there: the second keeps its place.)
TEST(LotLegend, TheFirstOfTwoLegendsKeepsLeftOfTheSecond) {
    draw_test::ensure_app();
    ViewerState v = shipped_glyphs();
    touch(v, {1, 2, 3, 4, 7, 9, 10});
    Surface s = blank_surface(1280, 800);
    const int second = 1280 - 72;
    const std::vector<LegendLine> lines = lot_contact_legend_lines(v, s, 1280 - 140, 790, second - 1);
    ASSERT_EQ(lines.size(), 7u);
    std::vector<PixelRect> taken;
    for (const LegendLine& l : lines) taken.push_back(s.text_box(l.text_x, l.text_y, l.names));
    for (const LegendLine& l : lines) {
        const PixelRect symbol = glyph_box(v, l.glyph_x, l.glyph_y, l.glyph);
        EXPECT_LT(symbol.right, second) << l.names;
        for (const PixelRect& t : taken) EXPECT_FALSE(meet(symbol, t)) << l.names;
        taken.push_back(symbol);
    }
}
