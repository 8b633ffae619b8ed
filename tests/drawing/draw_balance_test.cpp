/*
 * Checks the balance panel in two ways. The drawing tests put one aspect into the matrix through
 * with_aspect, draw the panel on a blank surface and read the bars back as lists of columns, while
 * the totals column is compared with the same texts written separately by draw_text. The last test
 * skips the drawing and asks the totals functions directly which cells of the matrix count and
 * with what weight. Since each state is given just one aspect, a wrong bar or total can be traced
 * to that cell.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw_test_support.h"
#include "drawing/draw_balance.h"

using draw_test::blank_surface;

namespace {

// The columns of a bar drawn on a row in a colour.
std::vector<int> bar_columns(const Surface& s, int y, Colour colour) {
    // Columns are collected in ascending order, so equality with run() also proves that the bar
    // has no gap and that nothing else on the row has its colour.
    std::vector<int> xs;
    for (int x = 0; x < s.width(); ++x)
        if (s.pixel(x, y) == colour) xs.push_back(x);
    return xs;
}

// Both ends belong to the run: run(10, 59) is 50 columns.
std::vector<int> run(int from, int to) {
    std::vector<int> xs;
    for (int x = from; x <= to; ++x) xs.push_back(x);
    return xs;
}

// The totals column as the panel must write it: " n" per body Sun..Pluto, 11
// pixels apart, in the text colour, compared pixel for pixel left of the symbols.
void expect_totals(const Surface& panel, const std::vector<std::string>& totals) {
    Surface reference = blank_surface(panel.width(), panel.height());
    reference.set_fore_colour(0xAAAAAA);
    for (std::size_t i = 0; i < totals.size(); ++i) reference.draw_text(10, 10 + 11 * static_cast<int>(i), totals[i]);
    int differing = 0;
    int text = 0;
    // Rows stop at 150 because the harmonic bars begin at row 157 in these same columns; 34 stays
    // short of the even bodies' symbols at x = 35.
    for (int y = 0; y < 150; ++y) {
        for (int x = 0; x < 34; ++x) {
            differing += panel.pixel(x, y) != reference.pixel(x, y);
            text += reference.pixel(x, y) != 0;
        }
    }
    EXPECT_GT(text, 0) << "the reference texts were drawn";
    EXPECT_EQ(differing, 0);
}

ViewerState with_aspect(std::size_t i, std::size_t j, double strength, std::int16_t harmonic) {
    ViewerState v = draw_test::single_pixel_state();
    v.aspect_matrix[i][j] = {strength, 1, harmonic};
    return v;
}

}  // namespace

TEST(AspectBalance, ExactSunMoonConjunctionGivesFiftyPixelBarsAndTotalTen) {
    draw_test::ensure_app();
    ViewerState v = with_aspect(1, 2, 100, 1);
    Surface s = blank_surface(400, 300);
    draw_aspect_balance_single(v, s, 10, 150, 70, 10, 10, 10);

    EXPECT_EQ(bar_columns(s, 157, 0x999999), run(10, 59)) << "harmonic 1: half of 100";
    // Harmonic h has its row at 150 + 7h, so these are harmonics 2 to 7.
    for (int y = 164; y <= 199; y += 7) EXPECT_TRUE(bar_columns(s, y, 0x999999).empty()) << y;
    EXPECT_EQ(bar_columns(s, 11, 0x999999), run(70, 119)) << "the Sun's harmonic-1 bar";
    EXPECT_EQ(bar_columns(s, 22, 0x999999), run(70, 119)) << "the Moon's";
    EXPECT_TRUE(bar_columns(s, 33, 0x999999).empty()) << "Mercury has no aspect";

    // Symbols alternate between x = 45 and x = 35, at ly + 11 i - 5, each in
    // its body's colour of the settings.
    const struct {
        int x, y, body;
    } symbols[] = {{45, 16, 1}, {35, 27, 2}, {45, 38, 3}, {35, 115, 10}};
    for (auto sym : symbols)
        EXPECT_EQ(s.pixel(sym.x, sym.y), draw_test::body_test_colour(sym.body)) << sym.x << "," << sym.y;

    expect_totals(s, {" 10", " 10", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0"});
    EXPECT_EQ(s.fore_colour(), 0xAAAAAAu) << "the frame's texts that follow use the panel's text colour";
}

TEST(AspectBalance, BetweenTwoChartsTheBarsAreHalfAsLong) {
    draw_test::ensure_app();
    ViewerState v = with_aspect(1, 2, 100, 1);
    Surface s = blank_surface(400, 300);
    draw_aspect_balance_double(v, s, 10, 150, 70, 10, 10, 10);
    // 100 / 4 = 25 columns, yet the totals below stay at 10: the halving touches the length of the
    // bars, not the sums.
    EXPECT_EQ(bar_columns(s, 157, 0x999999), run(10, 34));
    EXPECT_EQ(bar_columns(s, 11, 0x999999), run(70, 94));
    EXPECT_EQ(bar_columns(s, 22, 0x999999), run(70, 94));
    expect_totals(s, {" 10", " 10", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0"});
}

TEST(AspectBalance, WeightedTrineOfTheAscendantCountsForItsPartnerOnly) {
    draw_test::ensure_app();
    ViewerState v = with_aspect(0, 3, 80, 3);
    Surface s = blank_surface(400, 300);
    draw_aspect_balance_single(v, s, 10, 150, 70, 10, 10, 10);
    // 80 x 0.866025628186 = 69.28: a harmonic-3 bar of 34.64 rounded to 35 pixels.
    EXPECT_EQ(bar_columns(s, 171, 0x0000AA), run(10, 44));
    EXPECT_EQ(bar_columns(s, 10 + 22 + 3, 0x0000AA), run(70, 104)) << "Mercury's harmonic-3 bar";
    // Bars are rounded but totals are cut: 69.28 / 10 = 6.928 is written as 6. The Ascendant, body
    // 0, has no line among the ten.
    expect_totals(s, {" 0", " 0", " 6", " 0", " 0", " 0", " 0", " 0", " 0", " 0"});
}

TEST(AspectBalance, WhichPairsAndHarmonicsAreCounted) {
    struct Case {
        const char* what;
        bool two_charts;
        std::size_t i, j;
        std::int16_t harmonic;
        float harmonic_total;  // harmonic_totals(harmonic), strength 100
        float total_i, total_j;
    };
    // In the two-chart rows i is the first chart's body and j the second's, so a cell with i > j
    // or i = j has a meaning of its own. For 3 against 3 both expected totals read the same entry,
    // which gets 100 from each side, while the harmonic gets its 100 once.
    const Case cases[] = {
        {"natal Neptune-Pluto is left out", false, 9, 10, 1, 0, 0, 0},
        {"natal Uranus-Pluto counts", false, 8, 10, 1, 100, 100, 100},
        {"harmonic 7 is weighted", false, 1, 5, 7, 43.3883912414f, 43.3883912414f, 43.3883912414f},
        {"harmonic 8 adds nothing", false, 1, 5, 8, 0, 0, 0},
        {"a filled lower half of one chart is not read", false, 5, 1, 1, 0, 0, 0},
        {"the first chart's Neptune is left out", true, 9, 1, 1, 0, 0, 0},
        {"the second chart's Pluto counts", true, 1, 10, 2, 100, 100, 100},
        {"a body against itself in the other chart counts twice", true, 3, 3, 1, 100, 200, 200},
    };
    for (const Case& c : cases) {
        ViewerState v = with_aspect(c.i, c.j, 100, c.harmonic);
        const AspectBalanceTotals t = c.two_charts ? aspect_balance_totals_double(v) : aspect_balance_totals_single(v);
        // Harmonic 8 looks at slot 1, which must have stayed 0; the index thus never goes above 7.
        const std::size_t h = c.harmonic <= 7 ? static_cast<std::size_t>(c.harmonic) : 1;
        EXPECT_FLOAT_EQ(t.harmonic_totals[h], c.harmonic_total) << c.what;
        EXPECT_FLOAT_EQ(t.body_totals[c.i], c.total_i) << c.what;
        EXPECT_FLOAT_EQ(t.body_totals[c.j], c.total_j) << c.what;
    }
}
