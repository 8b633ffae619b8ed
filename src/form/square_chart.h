// The square chart control: the Vedic chart of the person as a square
// North-Indian chart of twelve cells, with the Ascendant's sign in the top middle
// cell, the other signs counter-clockwise after it, and the glyphs of the Sun,
// the Moon, the five classical planets and the two lunar nodes in the cells of
// their sidereal signs.
//
// This is the control's logic without a window: it draws on the control's
// model (core/square_chart_model.h), which keeps the control's state and the
// drawing as a list of operations in twips (clear, stretch the background
// picture, set one point). The Qt widget (ui/square_chart_widget.h) runs those
// operations on its own bitmap, so what is drawn stays until the next clear, and
// tests read the operations directly.
#pragma once

#include "astro/astro_state.h"
#include "common/glyph_file.h"
#include "common/var.h"
#include "core/square_chart_model.h"

struct Session;

// The control takes its glyphs from the glyph file 123.txt, read where the
// list of data files says at each drawing of a command (setparam on the
// session). A missing or short file leaves the glyphs it does not hold blank;
// nothing is shown to the user.
void UserControl_Initialize(SquareChart& chart);
// The control draws these glyphs, whatever the file holds.
void UserControl_Initialize(SquareChart& chart, const glyphs::GlyphSet& glyph_set);

// The control got a size (twips): new cell centres, a clear, and the empty grid.
// The glyphs come back only with the next setparam.
void UserControl_Resize(SquareChart& chart, double width_twips, double height_twips);

// Draws the chart from the sidereal longitudes (element 0 the Ascendant, 1..7 the
// Sun to Saturn) and the tropical mean nodes natal_positions[12] and [13]. A
// body's glyph stands at its place on the circle round its cell's centre; where
// it would lie on another glyph or on a house numeral there, it moves aside to
// the nearest spot where it lies on none: inside its cell clear of the cell's
// lines, else with its middle in the cell, else anywhere on the control (a cell
// too full for its glyphs); where there is no such spot it keeps its place. First
// writes the sidereal nodes into sidereal_longitudes[8] and [9] (the nodes less
// the ayanamsa, not reduced into 0..360): later readers of the array rely on them.
// With chart_state element 132 at 9 the control is only cleared and the array is
// left alone.
void setparam(SquareChart& chart, PointArray& sidereal_longitudes, const PointArray& natal_positions,
              double ayanamsa, const Var& drawing_switch);
// The same on the session's arrays and its chart_state element 132, with the
// glyphs of the glyph file as the calculation read it, where the control reads
// it.
void setparam(SquareChart& chart, Session& s, double ayanamsa);
// What setparam leaves in the session's arrays, without drawing: for a run with
// no control to draw on.
void setparam_without_control(Session& s, double ayanamsa);

// The twelve sign glyphs, the Ascendant's sign a (1..12) in cell 1.
void rashi_cells_draw_signs(SquareChart& chart, int a);
// Glyph g centred on (x, y) in the colour of sign k.
void icon_p(SquareChart& chart, int x, int y, int k, int g);
// The glyph of body b (1..9) centred on (x, y) in the body's colour k.
void icon_p2(SquareChart& chart, int x, int y, int k, int b);

// The pixels of the control that glyph g drawn at (x, y) twips inks, the
// thickening included; empty for a glyph without ink.
PixelBox glyph_pixels(const SquareChart& chart, int x, int y, int g);

// Whether the point (x, y), in twips, lies in cell c (1..12) of the control, at
// least `margin` twips inside its lines.
bool in_cell(const SquareChart& chart, int c, double x, double y, double margin = 0);

// Runs the control's current drawing on a surface.
void replay(const SquareChart& chart, DrawingSurface& surface);
