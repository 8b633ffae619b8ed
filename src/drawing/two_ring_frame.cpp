#include "drawing/two_ring_frame.h"

#include <algorithm>

#include "common/numbers.h"
#include "drawing/chart_compute.h"
#include "drawing/draw_aspects.h"
#include "drawing/draw_balance.h"
#include "drawing/draw_houses.h"
#include "drawing/draw_legend.h"
#include "drawing/draw_wheel.h"
#include "drawing/form_values.h"
#include "drawing/harmonics.h"
#include "drawing/lots.h"
#include "drawing/stars.h"

namespace {

constexpr Colour kTextColour = 0xAAAAAA;
// The text column's left edge, and the gap it keeps from the wheel.
constexpr int kColumnX = 10, kColumnGap = 10;
// The column's own width, which its widest fixed line («Выход:  Esc или
// Alt+F4») takes: a narrow picture's wheel overlaps the column anyway, and a
// name keeps this much of the room.
constexpr int kColumnWidth = 150;

}  // namespace

// (hei - wid) / 2 is a whole-number division that drops the fraction toward zero.
int glyph_origin_x(int wid, int hei, int right_gap) { return wid + (hei - wid) / 2 - hei - right_gap; }

void draw_person_lines(const ViewerState& v, Surface& s, bool second_person, int wheel_left) {
    const auto& f = v.natal;
    const int right = std::max(wheel_left - kColumnGap, kColumnX + kColumnWidth);
    const auto name_line = [&](const std::string& name) { return s.fitted_text("Имя: ", name, right - kColumnX); };
    s.set_fore_colour(kTextColour);
    s.draw_text(kColumnX, 220, name_line(f.f10.text));
    s.draw_text(kColumnX, 235, "Дата: " + f.f3.text + "." + f.f2.text + "." + f.f1.text);
    if (second_person) {
        s.draw_text(kColumnX, 250, name_line(f.w10.text));
        s.draw_text(kColumnX, 265, "Дата: " + f.w3.text + "." + f.w2.text + "." + f.w1.text);
    }
}

void begin_two_ring_frame(ViewerState& v, FullScreenDisplay& d) {
    const int wid = d.width(), hei = d.height();
    Surface& back = d.back_buffer;
    const auto& f = v.natal;

    // Black, with the wheel square 140 pixels from the screen's right edge.
    back.set_fore_colour(0);
    back.set_fill_colour(0);
    d.begin_frame(0, d.wheel_surface, wid - hei - 140, 0);
    back.lock();

    viewer_compute_chart_bodies(v, v.jd1);
    viewer_placidus_house_cusps(v, box_value(f.f9), box_value(f.f7), box_value(f.f8), v.jd1);
    fixed_star_positions(v, v.jd1);
    planet_pair_lots(v);
    v.viewer_bodies[0][0] = v.viewer_chart_parameters[1];
    int ox = glyph_origin_x(wid, hei, 140), oy = 0;
    draw_body_glyphs_double(v, back, ox, oy, 0);
    draw_house_lines_double(v, back, wid - hei - 140, 0, 0);
    // Its symbols stay left of the second chart's legend, drawn later at wid - 72.
    draw_lot_contact_legend(v, back, wid - 140, hei - 10, wid - 72 - 1);
    v.first_chart_bodies = v.viewer_bodies;
}

void finish_two_ring_frame(ViewerState& v, FullScreenDisplay& d, double jd, double house_hour) {
    const int wid = d.width(), hei = d.height();
    Surface& back = d.back_buffer;
    const auto& f = v.natal;

    viewer_compute_chart_bodies(v, jd);
    viewer_placidus_house_cusps(v, house_hour, box_value(f.w7), box_value(f.w8), jd);
    v.viewer_bodies[0][0] = v.viewer_chart_parameters[1];
    synastry_aspects_by_harmonic(v, 16);
    fixed_star_positions(v, jd);
    planet_pair_lots(v);
    int ox = glyph_origin_x(wid, hei, 140), oy = 0;
    draw_body_glyphs_double(v, back, ox, oy, 18);
    draw_house_lines_double(v, back, wid - hei - 140, 0, 1);
    draw_aspect_lines_double(v, back, wid - hei - 140, 0);
    draw_lot_contact_legend(v, back, wid - 72, hei - 10);

    draw_aspect_balance_double(v, back, 10, 150, 70, 10, 10, 10);
    back.unlock();

    draw_person_lines(v, back, true, wid - hei - 140);
}
