#include "viewer/draw_legend.h"

#include <string>

#include "viewer/draw_balance.h"
#include "viewer/draw_primitives.h"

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

void draw_lot_contact_legend(const ViewerState& v, Surface& back_buffer, int x, int y) {
    int n = 0;
    int z = 0;
    // Ordered by the touched body, then by the pair's first and second name; the
    // first contact is the lowest line and nothing limits how high the list goes.
    for (std::size_t i = 1; i <= 10; ++i) {
        const double longitude = v.viewer_bodies[i][0];
        for (std::size_t a = 1; a <= 10; ++a) {
            for (std::size_t b = 1; b <= 10; ++b) {
                const double lot = v.pair_lot_table[a][b];
                if (!(lot - 1 < longitude && longitude < lot + 1)) continue;
                ++n;
                back_buffer.set_fore_colour(panel_text_colour);
                back_buffer.draw_text(x, y - 11 * n,
                                      std::string(lot_legend_names[a]) + " " + lot_legend_names[b]);
                z = z == 0 ? 10 : 0;
                draw_glyph_backbuffer(v, back_buffer, x + 50 + z, y - 11 * n + 5, body_panel_colours[i],
                                      static_cast<int>(i));
            }
        }
    }
}
