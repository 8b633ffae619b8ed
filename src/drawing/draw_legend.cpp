#include "drawing/draw_legend.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "drawing/draw_balance.h"
#include "drawing/draw_primitives.h"
#include "drawing/viewer_settings.h"

// The Sun's name is written with the Latin letters C and o.
const std::array<const char*, 11> lot_legend_names = {
    "",
    "Co",
    "Лу",
    "Ме",
    "Ве",
    "Ма",
    "Юп",
    "Са",
    "Ур",
    "Не",
    "Пл",
};

namespace {

bool meet(const PixelRect& a, const PixelRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

PixelRect moved(const PixelRect& r, int dx, int dy) { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

// How far a symbol may stray from its place: along its line, and a little up
// or down, so that it still stands beside its own line.
constexpr int kAlongTheLine = 40;
constexpr int kOffTheLine = 2;

// The spot nearest (x, y) where a symbol of box `at` (drawn at (x, y)) lies on
// none of `taken`, with a pixel of room, inside the surface and left of
// `right_edge`; none when there is no such spot near its line.
std::optional<std::pair<int, int>> free_spot(const PixelRect& at, int x, int y, const std::vector<PixelRect>& taken,
                                             int surface_width, int right_edge) {
    // Only what lies within reach of the spots tried can be in the way.
    const PixelRect reach{at.left - kAlongTheLine - 1, at.top - kOffTheLine - 1, at.right + kAlongTheLine + 1,
                          at.bottom + kOffTheLine + 1};
    std::vector<PixelRect> near;
    for (const PixelRect& t : taken)
        if (meet(reach, t)) near.push_back(t);
    std::optional<std::pair<int, int>> best;
    long long best_way = 0;
    for (int dy = -kOffTheLine; dy <= kOffTheLine; ++dy) {
        for (int dx = -kAlongTheLine; dx <= kAlongTheLine; ++dx) {
            const long long way = 1LL * dx * dx + 4LL * dy * dy;
            if (best && way >= best_way) continue;
            const PixelRect box = moved(at, dx, dy);
            if (box.left < 0 || box.right > std::min(surface_width, right_edge)) continue;
            const PixelRect room{box.left - 1, box.top - 1, box.right + 1, box.bottom + 1};
            if (std::any_of(near.begin(), near.end(), [&room](const PixelRect& t) { return meet(room, t); }))
                continue;
            best = std::pair{x + dx, y + dy};
            best_way = way;
        }
    }
    return best;
}

}  // namespace

std::vector<LegendLine> lot_contact_legend_lines(const ViewerState& v, const Surface& back_buffer, int x, int y,
                                                 int right_edge) {
    // Ordered by the touched body, then by the pair's first and second name; the
    // first contact is the lowest line and nothing limits how high the list goes.
    std::vector<LegendLine> lines;
    for (std::size_t i = 1; i <= 10; ++i) {
        const double longitude = v.viewer_bodies[i][0];
        for (std::size_t a = 1; a <= 10; ++a) {
            for (std::size_t b = 1; b <= 10; ++b) {
                const double lot = v.pair_lot_table[a][b];
                if (!(lot - 1 < longitude && longitude < lot + 1)) continue;
                LegendLine line;
                line.names = std::string(lot_legend_names[a]) + " " + lot_legend_names[b];
                line.text_x = x;
                line.text_y = y - 11 * static_cast<int>(lines.size() + 1);
                line.glyph = static_cast<int>(i);
                line.colour = body_colour(v, static_cast<int>(i));
                lines.push_back(line);
            }
        }
    }

    // The symbols keep clear of the names and of the symbols placed before them.
    std::vector<PixelRect> names;
    for (const LegendLine& line : lines) names.push_back(back_buffer.text_box(line.text_x, line.text_y, line.names));
    // Each symbol beside its line, every second one shifted 10 pixels right; one
    // that would lie on the symbol below it or on a name moves aside, as little
    // as it can. Where some find no room so, the shifted ones start with the
    // lowest line instead of the second, if that leaves fewer without room.
    auto lay_out = [&](int first_shift) {
        std::vector<PixelRect> taken = names;
        int without_room = 0;
        int z = first_shift;
        for (LegendLine& line : lines) {
            line.glyph_x = x + 50 + z;
            line.glyph_y = line.text_y + 5;
            z = 10 - z;
            const PixelRect at = glyph_box(v, line.glyph_x, line.glyph_y, line.glyph);
            if (const auto spot = free_spot(at, line.glyph_x, line.glyph_y, taken, back_buffer.width(), right_edge)) {
                line.glyph_x = spot->first;
                line.glyph_y = spot->second;
            } else {
                ++without_room;
            }
            taken.push_back(glyph_box(v, line.glyph_x, line.glyph_y, line.glyph));
        }
        return without_room;
    };
    const int as_written = lay_out(10);
    if (as_written > 0) {
        const std::vector<LegendLine> written = lines;
        if (lay_out(0) >= as_written) lines = written;
    }
    return lines;
}

void draw_lot_contact_legend(const ViewerState& v, Surface& back_buffer, int x, int y, int right_edge) {
    back_buffer.set_fore_colour(panel_text_colour);
    const std::vector<LegendLine> lines = lot_contact_legend_lines(v, back_buffer, x, y, right_edge);
    for (const LegendLine& line : lines) back_buffer.draw_text(line.text_x, line.text_y, line.names);
    for (const LegendLine& line : lines)
        draw_glyph_backbuffer(v, back_buffer, line.glyph_x, line.glyph_y, line.colour, line.glyph);
}
