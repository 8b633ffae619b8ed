/*
 * Sets up a render window once and then produces its frames. Loading opens the display and builds
 * the wheel square, which the natal frame copies under its drawing. That frame computes its chart
 * into the shared ViewerState, draws from there onto the back buffer, keeps the picture and flips.
 * The window kind selects the wheel, the picture name and the frame function.
 */
#include "drawing/render_frames.h"

#include "common/numbers.h"
#include "drawing/chart_compute.h"
#include "drawing/draw_aspects.h"
#include "drawing/draw_balance.h"
#include "drawing/draw_houses.h"
#include "drawing/draw_legend.h"
#include "drawing/draw_wheel.h"
#include "drawing/harmonics.h"
#include "drawing/lots.h"
#include "drawing/stars.h"
#include "drawing/transit_frame.h"
#include "drawing/two_ring_frame.h"
#include "drawing/viewer_settings.h"

int render_timer_interval(RenderKind kind) {
    switch (kind) {
        case RenderKind::Natal: return 40;
        case RenderKind::Compatibility: return 100;
        case RenderKind::Transit: return 30;
    }
    return 40;
}

std::string render_window_load(ViewerState& v, FullScreenDisplay& display, RenderKind kind) {
    const int wid = display_width(v), hei = display_height(v), col = display_depth(v);
    // A refused size returns before the wheel is built, so the wheel square is only drawn on after
    // a successful set-up.
    if (!display.directdraw_init_fullscreen(wid, hei, col))
        return "Размер рендера " + v.natal.wid.text + " X " + v.natal.hei.text +
               " не годится: задайте ширину и высоту в пикселях в настройках.";
    if (kind == RenderKind::Natal)
        build_wheel_surface_single(v, display.wheel_surface, hei);
    else
        build_wheel_surface_double(v, display.wheel_surface, hei);
    if (kind == RenderKind::Transit) transit_window_start(v);
    return "";
}

std::string render_picture_name(const ViewerState& v, RenderKind kind) {
    const auto& f = v.natal;
    const std::string first = f.f10.text + f.f1.text + f.f2.text + f.f3.text;
    switch (kind) {
        case RenderKind::Natal: return "1\\" + first;
        case RenderKind::Compatibility: return "2\\" + first + f.w10.text + f.w1.text + f.w2.text + f.w3.text;
        // The transit moment is part of the name, so pictures of one person at different moments
        // get different names.
        case RenderKind::Transit: return "TR\\" + first + "-" + num::display(transit_moment(v));
    }
    return first;
}

void natal_frame(ViewerState& v, FullScreenDisplay& d) {
    const int wid = d.width(), hei = d.height();
    const Colour t1 = screen_background(v), t2 = picture_background(v);
    Surface& back = d.back_buffer;
    const auto& f = v.natal;

    // The background, with the wheel square at the right, 100 pixels from the
    // screen's right edge; the chart is drawn over both.
    back.set_fore_colour(t1);
    back.set_fill_colour(t1);
    // On a 1920 x 1080 screen the square starts at x = 740 and ends at 1820, leaving the strip on
    // the right for the lot legend, which starts at 1835.
    d.begin_frame(t1, d.wheel_surface, wid - hei - 100, 0);

    // The chart computations come first: aspects, stars and lots all read viewer_bodies and the
    // Ascendant in chart parameter slot 1.
    viewer_compute_chart_bodies(v, v.jd1);
    viewer_placidus_house_cusps(v, box_value(f.f9), box_value(f.f7), box_value(f.f8), v.jd1);
    chart_aspects_by_harmonic(v, 16);
    fixed_star_positions(v, v.jd1);
    planet_pair_lots(v);

    // One lock spans the whole batch of chart drawing, as the pixel primitives do not lock for
    // themselves. The exit hint is written only after the unlock.
    back.lock();
    int ox = glyph_origin_x(wid, hei, 100), oy = 0;
    draw_body_glyphs_single(v, back, ox, oy);
    draw_aspect_lines_single(v, back, wid - hei - 100, 0);
    draw_house_lines_single(v, back, wid - hei - 100, 0);
    draw_lot_contact_legend(v, back, wid - 85, hei - 10);
    draw_aspect_balance_single(v, back, 10, 150, 70, 10, 10, 10);
    back.unlock();

    draw_person_lines(v, back, false, wid - hei - 100);
    back.draw_text(10, 280, "Выход:  Esc или Alt+F4");

    // The picture is kept after the last drawing and before the flip, so it holds the complete
    // frame.
    d.keep_picture(t2, t1);
    d.directdraw_flip();
}

void compatibility_frame(ViewerState& v, FullScreenDisplay& d) {
    begin_two_ring_frame(v, d);
    finish_two_ring_frame(v, d, v.jd2, box_value(v.natal.w9));
    d.back_buffer.draw_text(10, 300, "Выход:  Esc или Alt+F4");

    // The two-ring wheel stands on black, so here 0 is the screen background and white takes its
    // place in the picture.
    d.keep_picture(0xFFFFFF, 0);
    d.directdraw_flip();
}

void render_frame(ViewerState& v, FullScreenDisplay& display, RenderKind kind) {
    switch (kind) {
        case RenderKind::Natal: natal_frame(v, display); break;
        case RenderKind::Compatibility: compatibility_frame(v, display); break;
        case RenderKind::Transit: transit_frame(v, display); break;
    }
}
