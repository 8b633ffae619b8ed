/*
 * Turns a local date and time into a Julian day, and corrects the date boxes of v.natal after a
 * step of one day. The boxes' texts are the only state of the two rolls: each check reads them
 * anew or after the last change, so the order of the steps matters.
 */
#include "viewer/viewer_dates.h"

#include <cmath>

#include "astro/calendar.h"
#include "common/numbers.h"

double int_part_toward_zero(double x) {
    double f = std::floor(x);
    return f < 0 ? f + 1 : f;
}

double julian_day_from_local_time(int year, int month, double day, double hour, double minute, double zone) {
    double ut = hour + minute / 60 - zone;
    double d = day;
    // 2 h in zone 3 gives ut = -1, which becomes 23 h of the day before. A ut of 24 or more needs
    // no such step, since ut / 24 adds the extra day.
    if (ut < 0) {
        ut += 24;
        d -= 1;  // day 0 gives the last day of the previous month
    }
    double y, m;
    if (month > 2) {
        y = year;
        m = month;
    } else {
        y = year - 1;
        m = month + 12;
    }
    double b = 0;
    // For 10 March 2000, a = 20 and b = 2 - 20 + 5 = -13; with e = 730500 and f = 122 the result
    // at 0 h is 2451613.5.
    if (y > 1582) {
        double a = int_part_toward_zero(y / 100);
        b = 2 - a + int_part_toward_zero(a / 4);
    }
    double c = y < 0 ? 0.75 : 0;
    double e = int_part_toward_zero(365.25 * y - c);
    double f = int_part_toward_zero(30.6001 * (m + 1));
    return 1720994.5 + d + f + e + b + ut / 24;
}

namespace {

double box_number(const ViewerBox& b) { return num::lenient(b.text); }
void set_box_number(ViewerBox& b, double x) { b.text = num::display(x); }

int february_days(double year) {
    return is_leap_year(num::round_half_even(year)) ? 29 : 28;
}

}  // namespace

void viewer_date_roll_forward(ViewerState& v) {
    auto& f = v.natal;
    auto day = [&] { return box_number(f.w3); };
    auto month = [&] { return box_number(f.w2); };
    auto next_month = [&](double first_of) {
        set_box_number(f.w3, 1);
        set_box_number(f.w2, first_of);
    };
    if (day() > 31) next_month(month() + 1);
    if (month() == 2 && day() == february_days(box_number(f.w1)) + 1) next_month(3);
    if (month() == 4 && day() == 31) next_month(5);
    if (month() == 6 && day() == 31) next_month(7);
    if (month() == 9 && day() == 31) next_month(10);
    if (month() == 11 && day() == 31) next_month(12);
    // Must stay last: 32 December has just become day 1 of month 13 above.
    if (month() == 13) {
        set_box_number(f.w1, box_number(f.w1) + 1);
        set_box_number(f.w2, 1);
    }
}

void viewer_date_roll_back(ViewerState& v) {
    auto& f = v.natal;
    if (!(box_number(f.w3) < 1)) return;
    // The month goes down first, so the day comes from the month entered: 0 March 2000 becomes 29
    // February.
    set_box_number(f.w2, box_number(f.w2) - 1);
    double m = box_number(f.w2);
    if (m == 1 || m == 3 || m == 5 || m == 7 || m == 8 || m == 10 || m == 12) set_box_number(f.w3, 31);
    if (m == 2) set_box_number(f.w3, february_days(box_number(f.w1)));
    if (m == 4 || m == 6 || m == 9 || m == 11) set_box_number(f.w3, 30);
    if (m < 1) {
        set_box_number(f.w2, 12);
        set_box_number(f.w1, box_number(f.w1) - 1);
        set_box_number(f.w3, 31);
    }
}
