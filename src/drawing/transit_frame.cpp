#include "drawing/transit_frame.h"

#include <cmath>

#include "common/numbers.h"
#include "drawing/chart_compute.h"
#include "drawing/draw_aspects.h"
#include "drawing/draw_balance.h"
#include "drawing/draw_houses.h"
#include "drawing/draw_legend.h"
#include "drawing/form_values.h"
#include "drawing/harmonics.h"
#include "drawing/lots.h"
#include "drawing/stars.h"
#include "drawing/two_ring_frame.h"
#include "drawing/viewer_dates.h"

void transit_window_start(ViewerState& v) {
    v.transit_elapsed_days = 0;
    v.transit_elapsed_hours = 0;
}

double transit_moment(const ViewerState& v) { return v.jd2 + v.transit_elapsed_days; }

namespace {

// Minutes beyond this (about nineteen years) only come from a minute box typed
// far outside an hour: hour by hour, the carry below would keep the viewer busy
// for ages, or for ever once subtracting 60 no longer changes the number.
constexpr double kClockMinuteLimit = 1e7;

// Such a clock is put into its hour at once; its hours wrap the day without
// moving the date boxes, which a clock that far off cannot mean anyway.
void bring_far_clock_into_range(double& hour, double& minute) {
    double m = std::fmod(minute, 60.0);
    if (m < 0) m += 60;
    const double carried_hours = std::round((minute - m) / 60);
    double h = std::fmod(std::fmod(hour, 24.0) + std::fmod(carried_hours, 24.0), 24.0);
    if (h < 0) h += 24;
    hour = h;
    minute = m;
}

}  // namespace

void advance_transit_clock(ViewerState& v) {
    auto& p = v.viewer_chart_parameters;
    auto& f = v.natal;
    p[16] += p[17];
    if (std::fabs(p[16]) >= kClockMinuteLimit) bring_far_clock_into_range(p[15], p[16]);
    while (p[16] >= 60) {
        p[16] -= 60;
        p[15] += 1;
        if (p[15] >= 24) {
            p[15] -= 24;
            set_box(f.w3, box_value(f.w3) + 1);
            viewer_date_roll_forward(v);
        }
    }
    while (p[16] < 0) {
        p[16] += 60;
        p[15] -= 1;
        if (p[15] < 0) {
            p[15] += 24;
            set_box(f.w3, box_value(f.w3) - 1);
            viewer_date_roll_back(v);
        }
    }
}

void transit_frame(ViewerState& v, FullScreenDisplay& d) {
    Surface& back = d.back_buffer;
    const auto& f = v.natal;

    begin_two_ring_frame(v, d);

    // The moving chart, one step further. The advance is kept in double
    // precision, so that after any number of ticks the chart shows the very
    // moment that the clock below shows.
    v.transit_elapsed_days += v.tranz;
    v.transit_elapsed_hours += v.hms;
    const double j = transit_moment(v);
    finish_two_ring_frame(v, d, j, box_value(f.w9) + v.transit_elapsed_hours);
    back.draw_text(10, 300, "Приостановить: Enter");
    back.draw_text(10, 315, "Продолжить: Enter ");
    back.draw_text(10, 330, "Выход: Esc или Alt+F4");

    advance_transit_clock(v);
    const auto& p = v.viewer_chart_parameters;
    back.draw_text(10, 345, "Транзит:  ");
    back.draw_text(10, 360, "Дата:  " + f.w3.text + "." + f.w2.text + "." + f.w1.text);
    back.draw_text(10, 375, "Время:  " + num::display(p[15]) + ":" + num::display(std::floor(p[16])));

    d.keep_picture(0xFFFFFF, 0);
    d.directdraw_flip();
}
