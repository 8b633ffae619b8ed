// The lot contact legend: every lot of a planet pair (v.pair_lot_table) that
// lies within one degree of one of the bodies Sun..Pluto of the chart computed
// last, one line per contact, stacking upwards from 11 pixels above (x, y): the
// two-letter names of the pair and the symbol of the touched body, in that
// body's colour of the settings (as on the wheel and in the panel). The lines
// are closer than the symbols are tall: a symbol that would lie on the one
// below it or on a name moves aside along its line to the nearest spot where it
// lies on neither, reaching no further right than `right_edge` (the names of
// another legend there); where there is none it keeps its place.
#pragma once

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "drawing/display.h"
#include "drawing/viewer_state.h"

// Two-letter names of the bodies 1..10 (element 0 unused).
extern const std::array<const char*, 11> lot_legend_names;

void draw_lot_contact_legend(const ViewerState& v, Surface& back_buffer, int x, int y,
                             int right_edge = std::numeric_limits<int>::max());

// One line of the legend as it is drawn: the names with the top-left corner of
// their text, and the touched body's symbol, its colour and where it is drawn.
struct LegendLine {
    std::string names;
    int text_x = 0, text_y = 0;
    int glyph = 0;
    Colour colour = 0;
    int glyph_x = 0, glyph_y = 0;
};
// The lines of the legend, lowest first, laid out as above on that surface.
std::vector<LegendLine> lot_contact_legend_lines(const ViewerState& v, const Surface& back_buffer, int x, int y,
                                                 int right_edge = std::numeric_limits<int>::max());
