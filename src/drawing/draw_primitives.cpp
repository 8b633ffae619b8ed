/*
 * Draws glyphs and dotted lines by writing single pixels to a surface the caller has already
 * locked. Drawing a glyph and measuring it with glyph_box share one walk over the ink, so the box
 * covers the same pixels that drawing writes. Line ends stay doubles until pixel_coordinate rounds
 * them for each dot.
 */
#include "drawing/draw_primitives.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/numbers.h"

namespace {

bool valid_glyph(int glyph) { return glyph >= 0 && glyph < kGlyphCount; }

// Calls ink(px, py) for each pixel of ink of the glyph drawn at (x, y). Glyph
// slots run row by row over the glyph's (w + 1) x (h + 1) cells; slots behind
// them are never looked at. Both axes are offset by half the width, so a glyph
// taller than wide reaches further below its point than above it.
template <typename Ink>
void for_each_glyph_pixel(const ViewerState& v, int x, int y, int glyph, Ink ink) {
    // An invalid number ends the walk before any array is indexed: nothing is drawn and glyph_box
    // stays empty.
    if (!valid_glyph(glyph)) return;
    const int w = v.glyph_widths[static_cast<std::size_t>(glyph)];
    const int h = v.glyph_heights[static_cast<std::size_t>(glyph)];
    // Whole-number division: a width of 7 gives 3, so columns 0..7 land at x - 3 .. x + 4.
    const int half = w / 2;
    const auto& pixels = v.glyph_pixels[static_cast<std::size_t>(glyph)];
    int k = 0;
    for (int row = 0; row <= h; ++row) {
        for (int column = 0; column <= w; ++column) {
            if (k >= kGlyphSlots) return;
            if (pixels[static_cast<std::size_t>(k)] == 1) ink(x + column - half, y + row - half);
            ++k;
        }
    }
}

void draw_glyph(const ViewerState& v, Surface& surface, int x, int y, Colour colour, int glyph) {
    for_each_glyph_pixel(v, x, y, glyph, [&](int px, int py) { surface.set_locked_pixel(px, py, colour); });
}

}  // namespace

int pixel_coordinate(double value) {
    constexpr double far_beyond = 1e9;
    constexpr int off_every_surface = -(1 << 30);
    // The comparison is negated so that NaN, for which it is false, takes this exit too. Values
    // that pass are below 1e9 in size and fit an int.
    if (!(std::fabs(value) < far_beyond)) return off_every_surface;
    return static_cast<int>(num::round_half_even(value));
}

PixelRect glyph_box(const ViewerState& v, int x, int y, int glyph) {
    PixelRect box{x, y, x, y};
    bool any = false;
    for_each_glyph_pixel(v, x, y, glyph, [&](int px, int py) {
        // The first ink pixel replaces the start box instead of widening it, otherwise (x, y)
        // would count as ink. Ink at (4, 7) and (6, 7) gives left 4, top 7, right 7, bottom 8.
        box = any ? PixelRect{std::min(box.left, px), std::min(box.top, py), std::max(box.right, px + 1),
                              std::max(box.bottom, py + 1)}
                  : PixelRect{px, py, px + 1, py + 1};
        any = true;
    });
    return box;
}

void draw_glyph_backbuffer(const ViewerState& v, Surface& back_buffer, int x, int y, Colour colour, int glyph) {
    draw_glyph(v, back_buffer, x, y, colour, glyph);
}

void draw_glyph_offscreen(const ViewerState& v, Surface& wheel_surface, int x, int y, int sign, int glyph) {
    if (sign < 0 || sign > 11) return;
    draw_glyph(v, wheel_surface, x, y, sign_element_colours[static_cast<std::size_t>(sign)], glyph);
}

void draw_dotted_line(Surface& surface, double x1, double y1, double x2, double y2, int dot_step,
                      int line_thickness, Colour colour) {
    // A step below 1 would never advance along the line.
    const double step = std::max(dot_step, 1);
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
    // With the ends ordered by x, dx cannot be negative and the loops below can count upwards.
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    if (x1 == x2) {
        const double top = std::min(y1, y2);
        const double bottom = std::max(y1, y2);
        for (double y = top; y <= bottom; y += step) surface.set_locked_pixel(pixel_coordinate(x1), pixel_coordinate(y), colour);
        return;
    }
    if (y1 == y2) {
        for (double x = x1; x <= x2; x += step) surface.set_locked_pixel(pixel_coordinate(x), pixel_coordinate(y1), colour);
        return;
    }
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    if (std::fabs(dy) > std::fabs(dx)) {
        // dy may still be negative, so i starts at the upper end: dy = -30 with step 4 takes -30,
        // -26 .. -2, and i / dy stays within 0..1.
        const double last = std::max(dy, 0.0);
        for (double i = std::min(dy, 0.0); i <= last; i += step) {
            for (int t = 1; t <= line_thickness; ++t)
                surface.set_locked_pixel(pixel_coordinate(x1 + i * dx / dy + t), pixel_coordinate(y1 + i), colour);
        }
    } else {
        for (double i = 0; i <= dx; i += step) {
            for (int t = 1; t <= line_thickness; ++t)
                surface.set_locked_pixel(pixel_coordinate(x1 + i), pixel_coordinate(y1 + i * dy / dx + t), colour);
        }
    }
}
