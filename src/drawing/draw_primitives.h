// Pixel primitives of the chart pictures: the sign and body symbols of 123.txt
// and the dotted straight lines of the house cusps and aspects.
//
// None of them locks or unlocks its surface: the caller holds the lock for the
// whole batch of pixel writes (a frame locks the back buffer, the wheel builders
// lock the wheel square). Writes outside the surface are skipped by the surface.
#pragma once

#include <array>

#include "drawing/display.h"
#include "drawing/viewer_state.h"

// The colour of a sign's symbol on the wheel by its element, signs 0 Aries ..
// 11 Pisces: fire red, earth green, air yellow, water blue. The two greens and
// the blue are deliberately not the pure values.
inline constexpr std::array<Colour, 12> sign_element_colours = {
    0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FA,  // Aries, Taurus, Gemini, Cancer
    0xFF0000, 0x00FE01, 0xFFFF00, 0x0000FA,  // Leo, Virgo, Libra, Scorpio
    0xFF0000, 0x00FE01, 0xFFFF00, 0x0000FA,  // Sagittarius, Capricorn, Aquarius, Pisces
};

// A pixel coordinate: the value rounded to the nearest whole number, a half to
// the even neighbour. A value that is not a number or lies far beyond any
// surface (a chart computed from absurd boxes) gives a coordinate that every
// surface skips.
int pixel_coordinate(double value);

// One glyph of 123.txt on the back buffer in the given colour. The glyph is
// offset by half its width on both axes from (x, y).
void draw_glyph_backbuffer(const ViewerState& v, Surface& back_buffer, int x, int y, Colour colour, int glyph);

// The pixels that glyph draws at (x, y) cover, right and bottom edges
// excluded; empty (0 x 0 at (x, y)) for a glyph without ink.
PixelRect glyph_box(const ViewerState& v, int x, int y, int glyph);

// One sign glyph on the wheel square in the colour of sign 0..11's element.
void draw_glyph_offscreen(const ViewerState& v, Surface& wheel_surface, int x, int y, int sign, int glyph);

// A straight line every dot_step pixels along its longer axis. Slanted lines are
// line_thickness pixels thick, offset 1..thickness to the right of a steep line
// and below a shallow one; horizontal and vertical lines are one pixel on the
// exact line. Each coordinate is rounded half to even.
void draw_dotted_line(Surface& surface, double x1, double y1, double x2, double y2, int dot_step,
                      int line_thickness, Colour colour);
