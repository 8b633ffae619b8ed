// The aspect balance panel in the top-left corner of every frame: the weighted
// strength of the aspects of each harmonic 1..7 among the Ascendant and the Sun
// to Pluto, and per body Sun..Pluto seven thin bars, its symbol and its total.
// A body's symbol is drawn in the body's colour of the settings, as on the
// wheel, so that it shows on the screen and on the white of the saved picture.
#pragma once

#include <array>

#include "drawing/display.h"
#include "drawing/viewer_state.h"

// Weight of an aspect by harmonic 1..7 (element 0 unused): sin(180 / n), 1 for
// the conjunction.
inline constexpr std::array<double, 8> harmonic_weights = {
    0,
    1,
    1,
    0.866025628186,
    0.7071070192,
    0.587785470146,
    0.500000194338,
    0.433883912414,
};
// Bar colours by harmonic 1..7.
inline constexpr std::array<Colour, 8> harmonic_bar_colours = {
    0,
    0x999999,
    0x505050,
    0x0000AA,
    0x505050,
    0x007700,
    0x0000AA,
    0xAA0000,
};
// The colour of the panel's totals and of the legend's names.
inline constexpr Colour panel_text_colour = 0xAAAAAA;

// The sums the panel shows, single precision as the panel keeps them.
struct AspectBalanceTotals {
    std::array<float, 8> harmonic_totals{};                       // harmonic 1..7
    std::array<std::array<float, 8>, 11> body_harmonic_totals{};  // point 0..10 x harmonic 1..7
    std::array<float, 11> body_totals{};                          // point 0..10
};

// The sums of the aspects within one chart (pairs i = 0..8, j = i+1..10: the
// Neptune-Pluto pair is not counted) or between two charts (i = 0..8 of the
// first chart, j = 0..10 of the second). Harmonics of 8 and more add nothing.
AspectBalanceTotals aspect_balance_totals_single(const ViewerState& v);
AspectBalanceTotals aspect_balance_totals_double(const ViewerState& v);

// The panel: harmonic bars from (hx, hy), body bars from (bx, by), totals and
// symbols in the label column at (lx, ly). Bars are half the sums long in the
// single form, a quarter in the double form. Uses the surface's lines and text,
// and leaves the foreground colour set to the text colour.
void draw_aspect_balance_single(const ViewerState& v, Surface& back_buffer, int hx, int hy, int bx, int by, int lx,
                                int ly);
void draw_aspect_balance_double(const ViewerState& v, Surface& back_buffer, int hx, int hy, int bx, int by, int lx,
                                int ly);
