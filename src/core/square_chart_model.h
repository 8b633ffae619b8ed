// The square chart control's model: the Vedic chart of the person as a square
// North-Indian chart of twelve cells, kept as the control's state and its drawing
// as a list of operations in twips (clear, stretch the background picture, set
// one point). The form holds it; the routines that draw on it are in
// form/square_chart.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "common/glyph_file.h"
#include "core/controls.h"

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// One drawing operation on the control's surface; coordinates in twips.
struct DrawOp {
    enum class Kind { Clear,
                      StretchPicture,
                      SetPoint };
    Kind kind = Kind::Clear;
    int x = 0, y = 0;           // SetPoint: the point; StretchPicture: top left
    int width = 0, height = 0;  // StretchPicture: the target size
    Rgb colour;                 // Clear: the back colour; SetPoint: the point's colour
    friend bool operator==(const DrawOp&, const DrawOp&) = default;
};

// What runs the operations: the widget's bitmap, or anything a test wants.
class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;
    virtual void clear(Rgb back_colour) = 0;
    // Paint the background picture stretched over the rectangle.
    virtual void stretch_picture(int x, int y, int width, int height) = 0;
    virtual void set_point(int x, int y, Rgb colour) = 0;
};

namespace square_chart {

using ::twips_per_pixel;
inline constexpr Rgb back_colour{192, 192, 192};
// The background picture is painted only on a control bigger than this (width +
// height, twips): on a tiny control it would be a smear.
inline constexpr int min_picture_extent = 200;
// Radius of the circle around a cell's centre on which its bodies sit, twips.
inline constexpr int body_circle_radius = 300;
// Angle between neighbouring bodies of one cell, radians.
inline constexpr double body_angle_step = 0.6;
// The value of the drawing switch (kSquareChartSwitch) that keeps the control blank.
inline constexpr double drawing_switch_blank = 9;

// Start angle, radians, of the bodies of each cell 1..12 (element 0 unused),
// chosen so the bodies keep clear of the cell's sign glyph and its edges.
inline constexpr std::array<double, 13> cell_base_angles = {
    0, 2.8, 3.4, 2.2, 2.8, 2.2, 0.4, 2.8, 0.4, 5, 2.8, 5, 3.4};

// Colours of the sign glyphs, by sign 1 (Aries) .. 12 (Pisces).
inline constexpr std::array<Rgb, 13> sign_glyph_colours = {{
    {0, 0, 0},
    // clang-format off
    {255, 0, 0}, {0, 0, 192}, {255, 128, 0}, {0, 192, 0}, {238, 238, 0}, {255, 128, 0},
    {0, 0, 192}, {230, 0, 0}, {192, 0, 192}, {0, 0, 0}, {192, 64, 0}, {255, 128, 255},
    // clang-format on
}};

// Colours of the body glyphs, by body 1 (Sun) .. 7 (Saturn), 8 north node, 9 south node.
inline constexpr std::array<Rgb, 10> planet_glyph_colours = {{
    {0, 0, 0},
    // clang-format off
    {255, 255, 0}, {0, 255, 0}, {255, 128, 0}, {0, 0, 192}, {255, 0, 0}, {255, 0, 255},
    {128, 128, 128}, {192, 192, 192}, {192, 192, 192},
    // clang-format on
}};

// The glyph of each body 1..9: the Sun to Saturn, then the north and the south node.
inline constexpr std::array<int, 10> body_glyphs = {0, 1, 2, 3, 4, 5, 6, 7, 12, 15};

// The numerals of the houses 1..12 that the background picture writes in the cells.
inline constexpr std::array<const char*, 13> house_numerals = {"", "I", "II", "III", "IV", "V", "VI",
                                                               "VII", "VIII", "IX", "X", "XI", "XII"};

}  // namespace square_chart

// A rectangle of the control's pixels (twips_per_pixel twips each), its edges
// included; empty when right < left or bottom < top.
struct PixelBox {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool empty() const { return right < left || bottom < top; }
    bool intersects(const PixelBox& o) const {
        return !empty() && !o.empty() && left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom;
    }
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// The control: its glyphs, its size and cell centres, and what it shows.
struct SquareChart {
    glyphs::GlyphSet glyph_set;
    // The program's control reads its glyphs from the glyph file at each
    // drawing of a command, so that a changed file shows at the next one; a
    // control given its glyphs keeps them.
    bool reads_glyph_file = false;

    // Size in whole twips, as the last resize gave it.
    int width = 0, height = 0;
    // Centres of the cells 1..12 in twips (element 0 unused); cell n holds the
    // background picture's numeral of house n.
    std::array<int, 13> cell_centre_x{}, cell_centre_y{};

    // Where the background picture writes the numeral of each house 1..12
    // (element 0 unused), as the last resize laid them out: in the narrow end of
    // the cell, towards the middle of the chart, clear of the sign glyph at the
    // cell's centre. No glyph is drawn over them.
    std::array<PixelBox, 13> numeral_boxes{};

    // Everything drawn since the last clear, in order; with the clear it starts
    // with, it describes the whole surface.
    std::vector<DrawOp> drawing;
    // The glyphs of the drawing, in the order drawn: where the points of each
    // begin in `drawing`, and how many there are.
    struct GlyphRun {
        std::size_t first = 0, count = 0;
    };
    std::vector<GlyphRun> glyph_runs;
    // Raised on every change of the drawing, so a view can tell it is stale.
    std::uint64_t revision = 0;
    // Called after every change of the drawing (the widget repaints itself).
    std::function<void()> changed;
};
