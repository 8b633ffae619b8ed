#include "drawing/draw_balance.h"

#include <cmath>
#include <string>

#include "drawing/draw_primitives.h"
#include "drawing/viewer_settings.h"

namespace {

constexpr int last_weighted_harmonic = 7;

// Adds one pair's aspect to the sums; harmonics of 8 and more (and an element
// no computation has filled) add nothing.
void add_pair(AspectBalanceTotals& totals, std::size_t i, std::size_t j, const AspectEntry& e) {
    const int h = e.harmonic;
    if (h < 1 || h > last_weighted_harmonic) return;
    const auto hh = static_cast<std::size_t>(h);
    const float w = static_cast<float>(harmonic_weights[hh] * e.strength);
    totals.harmonic_totals[hh] += w;
    totals.body_harmonic_totals[i][hh] += w;
    totals.body_harmonic_totals[j][hh] += w;
    totals.body_totals[i] += w;
    totals.body_totals[j] += w;
}

void draw_panel(const ViewerState& v, Surface& s, const AspectBalanceTotals& totals, double divisor, int hx, int hy,
                int bx, int by, int lx, int ly) {
    // One bar per harmonic, 7 pixels apart, below the body blocks.
    int f = 0;
    for (std::size_t h = 1; h <= last_weighted_harmonic; ++h) {
        f += 7;
        s.set_fore_colour(harmonic_bar_colours[h]);
        s.draw_line(hx, hy + f, pixel_coordinate(hx + totals.harmonic_totals[h] / divisor), hy + f);
    }
    // A block of seven thin bars per body Sun..Pluto, 4 blank rows between blocks.
    int g = 0;
    for (std::size_t i = 1; i <= 10; ++i) {
        for (std::size_t h = 1; h <= last_weighted_harmonic; ++h) {
            g += 1;
            s.set_fore_colour(harmonic_bar_colours[h]);
            s.draw_line(bx, by + g, pixel_coordinate(bx + totals.body_harmonic_totals[i][h] / divisor), by + g);
        }
        g += 4;
    }
    // The body's total (a tenth of its sum) and its symbol, the symbols of
    // neighbouring bodies shifted apart so that they do not touch.
    int z = 0;
    for (int i = 1; i <= 10; ++i) {
        const auto ii = static_cast<std::size_t>(i);
        z = z == 0 ? 10 : 0;
        draw_glyph_backbuffer(v, s, lx + 25 + z, ly + 11 * i - 5, body_colour(v, i), i);
        s.set_fore_colour(panel_text_colour);
        const auto tenth = static_cast<long long>(std::floor(totals.body_totals[ii] / 10.0));
        s.draw_text(lx, ly + 11 * (i - 1), " " + std::to_string(tenth));
    }
}

}  // namespace

AspectBalanceTotals aspect_balance_totals_single(const ViewerState& v) {
    AspectBalanceTotals totals;
    // The first index stops at Uranus: the Neptune-Pluto pair is left out.
    for (std::size_t i = 0; i <= 8; ++i)
        for (std::size_t j = i + 1; j <= 10; ++j) add_pair(totals, i, j, v.aspect_matrix[i][j]);
    return totals;
}

AspectBalanceTotals aspect_balance_totals_double(const ViewerState& v) {
    AspectBalanceTotals totals;
    // The first chart's Neptune and Pluto are left out; a point number stands
    // for the same body in both charts, so both charts' aspects of a body add up.
    for (std::size_t i = 0; i <= 8; ++i)
        for (std::size_t j = 0; j <= 10; ++j) add_pair(totals, i, j, v.aspect_matrix[i][j]);
    return totals;
}

void draw_aspect_balance_single(const ViewerState& v, Surface& back_buffer, int hx, int hy, int bx, int by, int lx,
                                int ly) {
    draw_panel(v, back_buffer, aspect_balance_totals_single(v), 2, hx, hy, bx, by, lx, ly);
}

void draw_aspect_balance_double(const ViewerState& v, Surface& back_buffer, int hx, int hy, int bx, int by, int lx,
                                int ly) {
    draw_panel(v, back_buffer, aspect_balance_totals_double(v), 4, hx, hy, bx, by, lx, ly);
}
