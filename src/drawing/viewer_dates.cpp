#include "drawing/viewer_dates.h"

#include "astro/calendar.h"
#include "common/numbers.h"

double julian_day_from_local_time(int year, int month, double day, double hour, double minute, double zone) {
    // The calendar is that of the date as typed: a universal time before its
    // midnight lies on the day before, counted in the same calendar.
    return julian_day_at_zero_hours(year, month, day) + (hour + minute / 60 - zone) / 24;
}

namespace {

// The date boxes as numbers, moved by `move`; a box whose number changed is
// written back.
template <typename Move>
void move_date_boxes(ViewerState& v, Move move) {
    auto& f = v.natal;
    ViewerBox* boxes[] = {&f.w3, &f.w2, &f.w1};
    double before[3], after[3];
    for (int i = 0; i < 3; ++i) before[i] = after[i] = num::lenient(boxes[i]->text);
    move(after[0], after[1], after[2]);
    for (int i = 0; i < 3; ++i)
        if (after[i] != before[i]) boxes[i]->text = num::display(after[i]);
}

}  // namespace

void viewer_date_roll_forward(ViewerState& v) {
    move_date_boxes(v, [](double& d, double& m, double& y) { roll_date_forward(d, m, y); });
}

void viewer_date_roll_back(ViewerState& v) { move_date_boxes(v, roll_date_back); }
