#include "form/square_chart.h"

#include <cmath>

#include "chart/signs.h"
#include "common/numbers.h"
#include "core/session.h"
#include "store/data_paths.h"

namespace {

using namespace square_chart;

void clear(SquareChart& chart) {
    chart.drawing.clear();
    chart.drawing.push_back({DrawOp::Kind::Clear, 0, 0, 0, 0, back_colour});
}

void paint_background(SquareChart& chart) {
    if (chart.width + chart.height > min_picture_extent)
        chart.drawing.push_back({DrawOp::Kind::StretchPicture, 0, 0, chart.width, chart.height, {}});
}

void finish(SquareChart& chart) {
    ++chart.revision;
    if (chart.changed) chart.changed();
}

// Draws glyph g centred on (x, y): each ink pixel becomes three points, at the
// pixel and one pixel to the right and below, which thickens the strokes. Both
// axes are offset by half the glyph's width, as the chart viewer places them.
void draw_glyph(SquareChart& chart, int x, int y, Rgb colour, int g) {
    if (g < 0 || g >= glyphs::glyph_count) return;
    const int w = glyphs::glyph_widths[static_cast<std::size_t>(g)];
    const int h = glyphs::glyph_heights[static_cast<std::size_t>(g)];
    const int offset = (twips_per_pixel * w) / 2;
    int p = 0;
    for (int r = 0; r <= h; ++r) {
        for (int c = 0; c <= w; ++c) {
            if (chart.glyph_set.ink_slot(g, p)) {
                const int px = x + twips_per_pixel * c - offset;
                const int py = y + twips_per_pixel * r - offset;
                chart.drawing.push_back({DrawOp::Kind::SetPoint, px, py, 0, 0, colour});
                chart.drawing.push_back(
                    {DrawOp::Kind::SetPoint, px + twips_per_pixel, py + twips_per_pixel, 0, 0, colour});
                chart.drawing.push_back({DrawOp::Kind::SetPoint, px + twips_per_pixel, py, 0, 0, colour});
            }
            ++p;
        }
    }
}

}  // namespace

void UserControl_Initialize(SquareChart& chart) {
    UserControl_Initialize(chart, find_data_file(glyphs::glyph_file_name));
}

void UserControl_Initialize(SquareChart& chart, const std::filesystem::path& glyph_file) {
    UserControl_Initialize(chart, glyphs::load_glyph_file(glyph_file));
}

void UserControl_Initialize(SquareChart& chart, const glyphs::GlyphSet& glyph_set) {
    chart.glyph_set = glyph_set;
}

void UserControl_Resize(SquareChart& chart, double width_twips, double height_twips) {
    const int W = static_cast<int>(num::round_half_even(width_twips));
    const int H = static_cast<int>(num::round_half_even(height_twips));
    chart.width = W;
    chart.height = H;
    const int qw = W / 4;
    const int qh = H / 4;
    const std::array<std::array<int, 2>, 13> centres = {{
        {0, 0},
        {2 * qw, qh},               // 1: top middle
        {qw, qh / 2},               // 2: top left corner
        {qw / 2, qh},               // 3: left upper
        {qw, 2 * qh},               // 4: left middle
        {qw / 2, 3 * qh},           // 5: left lower
        {qw, 3 * qh + qh / 2},      // 6: bottom left
        {2 * qw, 3 * qh},           // 7: bottom middle
        {3 * qw, 3 * qh + qh / 2},  // 8: bottom right
        {3 * qw + qw / 2, 3 * qh},  // 9: right lower
        {3 * qw, 2 * qh},           // 10: right middle
        {3 * qw + qw / 2, qh},      // 11: right upper
        {3 * qw, qh / 2},           // 12: top right corner
    }};
    for (std::size_t i = 1; i <= 12; ++i) {
        chart.cell_centre_x[i] = centres[i][0];
        chart.cell_centre_y[i] = centres[i][1];
    }
    clear(chart);
    paint_background(chart);
    finish(chart);
}

void setparam(SquareChart& chart, PointArray& sidereal_longitudes, const PointArray& natal_positions,
              double ayanamsa, const Var& drawing_switch) {
    clear(chart);
    if (drawing_switch.num() == drawing_switch_blank) {
        finish(chart);
        return;
    }
    paint_background(chart);

    // The Ascendant's sign. The array holds it reduced into 0..360 already; the
    // reduction only guards against a value that is not.
    const int a = sign_of(sidereal_longitudes[0]);
    rashi_cells_draw_signs(chart, a);

    sidereal_longitudes[8] = natal_positions[12] - ayanamsa;
    sidereal_longitudes[9] = natal_positions[13] - ayanamsa;

    std::array<int, 13> placed{};
    for (int b = 1; b <= 9; ++b) {
        const double longitude = sidereal_longitudes[static_cast<std::size_t>(b)];
        if (!std::isfinite(longitude)) continue;
        // Whole-sign houses counted from the Ascendant's sign. A node less a large
        // ayanamsa can lie more than a circle below the sign's start, so the
        // distance is brought fully into 0..360, not by one turn only.
        const auto c = static_cast<std::size_t>(sign_of(longitude - 30.0 * (a - 1)));
        const double phi = cell_base_angles[c] + body_angle_step * placed[c];
        const int x = static_cast<int>(num::round_half_even(chart.cell_centre_x[c] + body_circle_radius * std::cos(phi)));
        const int y = static_cast<int>(num::round_half_even(chart.cell_centre_y[c] + body_circle_radius * std::sin(phi)));
        icon_p2(chart, x, y, b, b);
        ++placed[c];
    }
    finish(chart);
}

void setparam(SquareChart& chart, Session& s, double ayanamsa) {
    setparam(chart, s.sidereal_longitudes, s.natal_positions, ayanamsa,
             s.chart_state[kSquareChartSwitch]);
}

void rashi_cells_draw_signs(SquareChart& chart, int a) {
    for (int i = 1; i <= 12; ++i) {
        int s = a + i - 1;
        if (s > 12) s -= 12;
        icon_p(chart, chart.cell_centre_x[static_cast<std::size_t>(i)], chart.cell_centre_y[static_cast<std::size_t>(i)],
               s, s + glyphs::glyph_first_sign - 1);
    }
}

void icon_p(SquareChart& chart, int x, int y, int k, int g) {
    if (k < 1 || k > 12) return;
    draw_glyph(chart, x, y, sign_glyph_colours[static_cast<std::size_t>(k)], g);
}

void icon_p2(SquareChart& chart, int x, int y, int k, int b) {
    if (b < 1 || b > 9 || k < 1 || k > 9) return;
    draw_glyph(chart, x, y, planet_glyph_colours[static_cast<std::size_t>(k)],
               body_glyphs[static_cast<std::size_t>(b)]);
}

void replay(const SquareChart& chart, DrawingSurface& surface) {
    for (const DrawOp& op : chart.drawing) {
        switch (op.kind) {
            case DrawOp::Kind::Clear: surface.clear(op.colour); break;
            case DrawOp::Kind::StretchPicture: surface.stretch_picture(op.x, op.y, op.width, op.height); break;
            case DrawOp::Kind::SetPoint: surface.set_point(op.x, op.y, op.colour); break;
        }
    }
}
