// The chart on the wheel: the twelve house cusps as dotted lines and the symbols
// of the sixteen bodies and the Ascendant, each body on a radius of its own so
// that bodies at close longitudes stand apart. All four draw on the back buffer
// while the frame holds its lock; they read the cusps (chart parameter slots
// 1..12), the body longitudes of v.viewer_bodies, the wheel radii of the last
// wheel build and the wid and hei boxes of the input form.
#pragma once

#include <array>

#include "drawing/display.h"
#include "drawing/viewer_state.h"

// Cusp line colours by house 1..12 (element 0 unused): the Ascendant cyan, IC dark
// grey, Descendant blue, MC red, the other houses purple.
inline constexpr std::array<Colour, 13> house_line_colours = {
    // clang-format off
    0,        0x50FFFF, 0x961596, 0x961596, 0x464646, 0x961596, 0x961596,
    0x0000FF, 0x961596, 0x961596, 0xFF0000, 0x961596, 0x961596,
    // clang-format on
};
// The Ascendant's symbol, whatever the settings say.
inline constexpr Colour ascendant_glyph_colour = 0x55FFFF;
inline constexpr int ascendant_glyph = 17;

// Cusp lines of the natal wheel around (ox + hei / 2, oy + hei / 2), across the
// band from 10 pixels inside the outer circle to 10 pixels outside the inner one.
void draw_house_lines_single(const ViewerState& v, Surface& back_buffer, double ox, double oy);

// Cusp lines inside one ring of the two-ring wheel: ring 0 the inner ring (first
// chart), ring 1 the outer ring (second chart).
void draw_house_lines_double(const ViewerState& v, Surface& back_buffer, double ox, double oy, int ring);

// Body symbols of the natal wheel. The routine first adds wid \ 2 to ox and
// hei \ 2 to oy and leaves the sums in the caller's variables as the wheel
// centre; a caller computes the origin afresh before every call.
void draw_body_glyphs_single(const ViewerState& v, Surface& back_buffer, int& ox, int& oy);

// Body symbols of one chart of the two-ring wheel: ring_offset 0 for the first
// chart (inner ring), 18 for the second (outer ring). ox, oy as above.
void draw_body_glyphs_double(const ViewerState& v, Surface& back_buffer, int& ox, int& oy, int ring_offset);
