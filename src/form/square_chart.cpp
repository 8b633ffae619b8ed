#include "form/square_chart.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "chart/signs.h"
#include "common/numbers.h"
#include "core/session.h"

namespace {

using namespace square_chart;

void clear(SquareChart& chart) {
    chart.drawing.clear();
    chart.glyph_runs.clear();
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

// The mean nodes less the ayanamsa, not reduced into 0..360: later readers of the
// array rely on them.
void sidereal_nodes(PointArray& sidereal_longitudes, const PointArray& natal_positions, double ayanamsa) {
    sidereal_longitudes[8] = natal_positions[12] - ayanamsa;
    sidereal_longitudes[9] = natal_positions[13] - ayanamsa;
}

// Draws glyph g centred on (x, y): each ink pixel becomes three points, at the
// pixel and one pixel to the right and below, which thickens the strokes. Both
// axes are offset by half the glyph's width, as the chart viewer places them.
void draw_glyph(SquareChart& chart, int x, int y, Rgb colour, int g) {
    if (g < 0 || g >= glyphs::glyph_count) return;
    const int w = glyphs::glyph_widths[static_cast<std::size_t>(g)];
    const int h = glyphs::glyph_heights[static_cast<std::size_t>(g)];
    const int offset = (twips_per_pixel * w) / 2;
    const std::size_t first = chart.drawing.size();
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
    chart.glyph_runs.push_back({first, chart.drawing.size() - first});
}

// Whole division rounding down, as a drawing surface takes twips to pixels.
int floor_div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The pixels of a rectangle of twips [x1, x2) x [y1, y2).
PixelBox pixels_of(int x1, int y1, int x2, int y2) {
    return {floor_div(x1, twips_per_pixel), floor_div(y1, twips_per_pixel), floor_div(x2 - 1, twips_per_pixel),
            floor_div(y2 - 1, twips_per_pixel)};
}

// The pixels a glyph's box would cover drawn at (x, y): columns c0..c1 and rows
// r0..r1 of the glyph, each ink pixel thickened one pixel right and down.
PixelBox glyph_box(int x, int y, int g, int c0, int c1, int r0, int r1) {
    const int offset = (twips_per_pixel * glyphs::glyph_widths[static_cast<std::size_t>(g)]) / 2;
    return pixels_of(x - offset + twips_per_pixel * c0, y - offset + twips_per_pixel * r0,
                     x - offset + twips_per_pixel * (c1 + 2), y - offset + twips_per_pixel * (r1 + 2));
}

// The sign of cell i (1..12) with sign a rising: a in cell 1, the others after it.
int sign_in_cell(int a, int i) {
    int s = a + i - 1;
    if (s > 12) s -= 12;
    return s;
}

PixelBox moved(PixelBox r, int dx, int dy) { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }
PixelBox grown(PixelBox r, int d) { return {r.left - d, r.top - d, r.right + d, r.bottom + d}; }
PixelBox united(const PixelBox& a, const PixelBox& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

struct Corner {
    double x = 0, y = 0;
};

// The corners of cell c (1..12) of a control of the chart's size, in twips, in
// order round the cell: the outer square, the square through the midpoints of
// its sides and the two diagonals part the control into the twelve cells.
std::vector<Corner> cell_corners(const SquareChart& chart, int c) {
    const double w = chart.width, h = chart.height;
    const Corner tl{0, 0}, tr{w, 0}, br{w, h}, bl{0, h};
    const Corner top{w / 2, 0}, right{w, h / 2}, bottom{w / 2, h}, left{0, h / 2}, middle{w / 2, h / 2};
    const Corner p1{w / 4, h / 4}, p2{3 * w / 4, h / 4}, p3{3 * w / 4, 3 * h / 4}, p4{w / 4, 3 * h / 4};
    switch (c) {
        case 1: return {top, p2, middle, p1};
        case 2: return {tl, top, p1};
        case 3: return {tl, p1, left};
        case 4: return {left, p1, middle, p4};
        case 5: return {left, p4, bl};
        case 6: return {bl, p4, bottom};
        case 7: return {bottom, p4, middle, p3};
        case 8: return {bottom, p3, br};
        case 9: return {br, p3, right};
        case 10: return {right, p3, middle, p2};
        case 11: return {right, p2, tr};
        case 12: return {tr, p2, top};
        default: return {};
    }
}

// The corner of cell c nearest the middle of the chart, where the cell narrows.
Corner narrow_end(const SquareChart& chart, int c) {
    const double w = chart.width, h = chart.height;
    switch (c) {
        case 2:
        case 3: return {w / 4, h / 4};
        case 5:
        case 6: return {w / 4, 3 * h / 4};
        case 8:
        case 9: return {3 * w / 4, 3 * h / 4};
        case 11:
        case 12: return {3 * w / 4, h / 4};
        default: return {w / 2, h / 2};
    }
}

// A cell as the lines round it: for each, a point on it and the unit normal
// pointing into the cell.
struct CellShape {
    struct Line {
        Corner at;
        double nx = 0, ny = 0;
    };
    std::vector<Line> lines;

    CellShape(const SquareChart& chart, int c) {
        const std::vector<Corner> corners = cell_corners(chart, c);
        // The corners go round the cell one way or the other.
        double area = 0;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Corner& a = corners[i];
            const Corner& b = corners[(i + 1) % corners.size()];
            area += a.x * b.y - b.x * a.y;
        }
        if (corners.size() < 3 || area == 0) return;
        const double way = area > 0 ? 1 : -1;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Corner& a = corners[i];
            const Corner& b = corners[(i + 1) % corners.size()];
            const double length = std::hypot(b.x - a.x, b.y - a.y);
            lines.push_back({a, -way * (b.y - a.y) / length, way * (b.x - a.x) / length});
        }
    }

    // Whether the point lies inside, `margin` or more from every line.
    bool holds(double x, double y, double margin) const {
        if (lines.empty()) return false;
        for (const Line& l : lines)
            if (l.nx * (x - l.at.x) + l.ny * (y - l.at.y) < margin) return false;
        return true;
    }

    // Whether every corner of a rectangle of pixels lies inside, a pixel from the lines.
    bool holds(const PixelBox& r) const {
        const double x1 = r.left * twips_per_pixel, y1 = r.top * twips_per_pixel;
        const double x2 = (r.right + 1) * twips_per_pixel, y2 = (r.bottom + 1) * twips_per_pixel;
        return holds(x1, y1, twips_per_pixel) && holds(x2, y1, twips_per_pixel) && holds(x2, y2, twips_per_pixel) &&
               holds(x1, y2, twips_per_pixel);
    }
};

PixelBox control_pixels(const SquareChart& chart) { return pixels_of(0, 0, chart.width, chart.height); }

bool contains(const PixelBox& outer, const PixelBox& r) {
    return r.left >= outer.left && r.top >= outer.top && r.right <= outer.right && r.bottom <= outer.bottom;
}

// The size, in pixels, of the numeral of house n as the background writes it:
// "I" narrow, "V" and "X" wide, a pixel of room round it.
PixelBox numeral_size(int n) {
    int width = 2;
    for (const char* ch = house_numerals[static_cast<std::size_t>(n)]; *ch; ++ch) width += *ch == 'I' ? 3 : 6;
    return {0, 0, width - 1, 8};
}

// Lays the numerals out: each as near the narrow end of its cell as it fits
// inside the cell, clear of every sign glyph that can stand at the cell's centre.
void lay_out_numerals(SquareChart& chart) {
    for (int n = 1; n <= 12; ++n) {
        const int cx = chart.cell_centre_x[static_cast<std::size_t>(n)];
        const int cy = chart.cell_centre_y[static_cast<std::size_t>(n)];
        PixelBox sign;
        for (int g = glyphs::glyph_first_sign; g < glyphs::glyph_first_sign + 12; ++g)
            sign = united(sign, glyph_box(cx, cy, g, 0, glyphs::glyph_widths[static_cast<std::size_t>(g)], 0,
                                          glyphs::glyph_heights[static_cast<std::size_t>(g)]));
        const PixelBox keep_clear = grown(sign, 1);
        const PixelBox size = numeral_size(n);
        const Corner end = narrow_end(chart, n);
        const CellShape shape(chart, n);
        PixelBox cell;
        for (const Corner& k : cell_corners(chart, n))
            cell = united(cell, pixels_of(static_cast<int>(k.x), static_cast<int>(k.y), static_cast<int>(k.x) + 1,
                                          static_cast<int>(k.y) + 1));
        PixelBox best = moved(size, cx / twips_per_pixel - size.right / 2, cy / twips_per_pixel - size.bottom / 2);
        double best_way = -1;
        for (int top = cell.top; top + size.bottom <= cell.bottom; ++top) {
            for (int left = cell.left; left + size.right <= cell.right; ++left) {
                const PixelBox box = moved(size, left, top);
                if (box.intersects(keep_clear) || !shape.holds(box)) continue;
                const double dx = (left + (size.right + 1) / 2.0) * twips_per_pixel - end.x;
                const double dy = (top + (size.bottom + 1) / 2.0) * twips_per_pixel - end.y;
                const double way = dx * dx + dy * dy;
                if (best_way < 0 || way < best_way) {
                    best_way = way;
                    best = box;
                }
            }
        }
        chart.numeral_boxes[static_cast<std::size_t>(n)] = best;
    }
}

// Where the glyph g of a body of cell c stands, given its place (x, y) on the
// circle round the cell's centre and what is drawn already: the place itself
// where the glyph lies on nothing drawn and shows in its cell, else the nearest
// spot where it lies on nothing, inside the cell clear of its lines, else with
// its middle in the cell, else anywhere on the control; the place itself when
// there is none. A glyph keeps a pixel of room from the others.
std::pair<int, int> free_spot(const SquareChart& chart, int c, int x, int y, int g, const std::vector<PixelBox>& taken) {
    const PixelBox at = glyph_pixels(chart, x, y, g);
    auto clear_of_all = [&taken](const PixelBox& r) {
        const PixelBox room = grown(r, 1);
        for (const PixelBox& t : taken)
            if (room.intersects(t)) return false;
        return true;
    };
    const CellShape shape(chart, c);
    // The middle of the glyph as it shows, which lies below its point for a
    // glyph taller than wide.
    auto middle_in_cell = [&shape](const PixelBox& r) {
        return shape.holds(twips_per_pixel * (r.left + r.right + 1) / 2.0, twips_per_pixel * (r.top + r.bottom + 1) / 2.0, 0);
    };
    if (at.empty() || (clear_of_all(at) && middle_in_cell(at))) return {x, y};
    const PixelBox control = control_pixels(chart);
    const int reach = std::max(control.right, control.bottom) + 1;
    for (int level = 0; level < 3; ++level) {
        long long best_way = -1;
        std::pair<int, int> best{x, y};
        // Rings of spots ever further from the place; a ring at r pixels holds
        // no spot nearer than r, so the search ends once one is found nearer.
        for (int r = 1; r <= reach && (best_way < 0 || static_cast<long long>(r) * r < best_way); ++r) {
            for (int dy = -r; dy <= r; ++dy) {
                const int step = dy == -r || dy == r ? 1 : 2 * r;
                for (int dx = -r; dx <= r; dx += step) {
                    const long long way = static_cast<long long>(dx) * dx + static_cast<long long>(dy) * dy;
                    if (best_way >= 0 && way >= best_way) continue;
                    const PixelBox box = moved(at, dx, dy);
                    const int sx = x + dx * twips_per_pixel, sy = y + dy * twips_per_pixel;
                    if (!contains(control, box)) continue;
                    if (level == 0 && !shape.holds(box)) continue;
                    if (level == 1 && !middle_in_cell(box)) continue;
                    if (!clear_of_all(box)) continue;
                    best_way = way;
                    best = {sx, sy};
                }
            }
        }
        if (best_way >= 0) return best;
    }
    return {x, y};
}

}  // namespace

void UserControl_Initialize(SquareChart& chart) { chart.reads_glyph_file = true; }

void UserControl_Initialize(SquareChart& chart, const glyphs::GlyphSet& glyph_set) {
    chart.glyph_set = glyph_set;
    chart.reads_glyph_file = false;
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
    lay_out_numerals(chart);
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

    sidereal_nodes(sidereal_longitudes, natal_positions, ayanamsa);

    // What the bodies' glyphs keep clear of: the numerals, the signs, and the
    // bodies drawn before them.
    std::vector<PixelBox> taken(chart.numeral_boxes.begin() + 1, chart.numeral_boxes.end());
    for (int i = 1; i <= 12; ++i) {
        const int sign = sign_in_cell(a, i);
        taken.push_back(glyph_pixels(chart, chart.cell_centre_x[static_cast<std::size_t>(i)],
                                     chart.cell_centre_y[static_cast<std::size_t>(i)], sign + glyphs::glyph_first_sign - 1));
    }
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
        const int g = body_glyphs[static_cast<std::size_t>(b)];
        const auto [sx, sy] = free_spot(chart, static_cast<int>(c), x, y, g, taken);
        icon_p2(chart, sx, sy, b, b);
        taken.push_back(glyph_pixels(chart, sx, sy, g));
        ++placed[c];
    }
    finish(chart);
}

void setparam(SquareChart& chart, Session& s, double ayanamsa) {
    const Var& drawing_switch = s.chart_state[kSquareChartSwitch];
    if (chart.reads_glyph_file && drawing_switch.num() != drawing_switch_blank)
        chart.glyph_set = glyphs::glyph_set_of(s.read_data_file(glyphs::glyph_file_name).file.bytes);
    setparam(chart, s.sidereal_longitudes, s.natal_positions, ayanamsa, drawing_switch);
}

void setparam_without_control(Session& s, double ayanamsa) {
    if (s.chart_state[kSquareChartSwitch].num() == drawing_switch_blank) return;
    sidereal_nodes(s.sidereal_longitudes, s.natal_positions, ayanamsa);
}

void rashi_cells_draw_signs(SquareChart& chart, int a) {
    for (int i = 1; i <= 12; ++i) {
        const int s = sign_in_cell(a, i);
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

PixelBox glyph_pixels(const SquareChart& chart, int x, int y, int g) {
    if (g < 0 || g >= glyphs::glyph_count) return {};
    const int w = glyphs::glyph_widths[static_cast<std::size_t>(g)];
    const int h = glyphs::glyph_heights[static_cast<std::size_t>(g)];
    int c0 = w + 1, c1 = -1, r0 = h + 1, r1 = -1;
    int p = 0;
    for (int r = 0; r <= h; ++r) {
        for (int c = 0; c <= w; ++c, ++p) {
            if (!chart.glyph_set.ink_slot(g, p)) continue;
            c0 = std::min(c0, c);
            c1 = std::max(c1, c);
            r0 = std::min(r0, r);
            r1 = std::max(r1, r);
        }
    }
    if (c1 < 0) return {};
    return glyph_box(x, y, g, c0, c1, r0, r1);
}

bool in_cell(const SquareChart& chart, int c, double x, double y, double margin) {
    return CellShape(chart, c).holds(x, y, margin);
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
