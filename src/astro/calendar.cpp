#include "astro/calendar.h"

#include <climits>
#include <cmath>
#include <cstdint>

namespace {

// A day counter past this many months is not a date any caller produces; the
// steps stop there rather than loop without end.
constexpr int kMaxMonthsPerStep = 120000;

bool is_31_day_month(double m) {
    return m == 1 || m == 3 || m == 5 || m == 7 || m == 8 || m == 10 || m == 12;
}
bool is_30_day_month(double m) { return m == 4 || m == 6 || m == 9 || m == 11; }

void skip_gap_backward(double& day, double month, double year) {
    if (in_calendar_reform_gap(day, month, year)) day -= 10;
}

}  // namespace

using astro::int_part_toward_zero;

bool in_calendar_reform_gap(double day, double month, double year) {
    const double d = std::floor(day);
    return year == 1582 && month == 10 && d >= 5 && d <= 14;
}

bool roll_date_forward(double& day, double& month, double& year) {
    bool moved = false;
    if (!std::isfinite(day)) return false;
    for (int i = 0; i < kMaxMonthsPerStep; ++i) {
        const int len = days_in_month(month, year);
        if (len == 0) {
            if (!(day > 31)) break;
            day -= 31;
            month += 1;
            if (month == 13) {
                month = 1;
                year += 1;
            }
            moved = true;
            break;
        }
        if (!(std::floor(day) > len)) break;
        day -= len;
        month += 1;
        if (month == 13) {
            month = 1;
            year += 1;
        }
        moved = true;
    }
    if (in_calendar_reform_gap(day, month, year)) day += 10;
    return moved;
}

void roll_date_back(double& day, double& month, double& year) {
    if (!std::isfinite(day)) return;
    for (int i = 0; i < kMaxMonthsPerStep && day < 1; ++i) {
        month -= 1;
        if (month < 1) {
            month = 12;
            year -= 1;
        }
        const int len = days_in_month(month, year);
        if (len == 0) break;
        day += len;
    }
    skip_gap_backward(day, month, year);
}

std::int32_t astro::int_part_toward_zero(double x) {
    // Saturate rather than overflow: no date of any caller comes near the limits.
    if (!(x > -2147483648.0)) return std::isnan(x) ? 0 : INT32_MIN;
    if (!(x < 2147483647.0)) return INT32_MAX;
    return static_cast<std::int32_t>(std::trunc(x));
}

bool is_leap_year(double year) {
    if (year != std::floor(year)) return false;
    const long long y = static_cast<long long>(year);
    const bool div4 = ((y % 4) + 4) % 4 == 0;
    if (y <= 1582) return div4;  // Julian calendar
    return div4 && (y % 100 != 0 || y % 400 == 0);
}

int days_in_month(double month, double year) {
    if (is_31_day_month(month)) return 31;
    if (is_30_day_month(month)) return 30;
    if (month == 2) return is_leap_year(year) ? 29 : 28;
    return 0;
}

double julian_day_at_zero_hours(double year, double month, double day) {
    double y = year, m = month;
    if (month < 3) {
        y = year - 1;
        m = month + 12;
    }
    // Gregorian reading from 15 October 1582 on. January and February count as
    // months 13 and 14 of the year before, so they compare after October.
    const bool gregorian = y > 1582 || (y == 1582 && (m > 10 || (m == 10 && day >= 15)));
    double b = 0;
    if (gregorian) {
        const double a = int_part_toward_zero(y / 100.0);
        b = 2 - a + int_part_toward_zero(a / 4.0);
    }
    const double c = y < 0 ? 0.75 : 0.0;
    // Summed as doubles: date parts far outside the calendar give a far Julian
    // day, never an overflow.
    return static_cast<double>(int_part_toward_zero(365.25 * y - c)) + int_part_toward_zero(30.6001 * (m + 1.0)) +
           day + 1720994.5 + b;
}

double julian_day_from_date(AstroState& st, int year, int month, int day, const Var& hours, double run_kind) {
    if (!(hours == Var(""))) {
        st.hours_work = hours.num();
        st.forecast_hours = st.hours_work;
    }
    const double jd0 = julian_day_at_zero_hours(year, month, day);
    if (run_kind < 1) st.house_work[30] = jd0;
    return jd0 + st.hours_work / 24.0;
}

bool julian_day_to_date(AstroState& st, double run_kind, double forecast_mode) {
    const double j = st.birth_year_or_jd + 0.5;
    st.current_point_index = j;
    const double z = int_part_toward_zero(j);
    const double f = j - z;
    double a = z;
    if (z >= 2299161) {
        const double alpha = std::floor((z - 1867216.25) / 36524.25);
        a = z + 1 + alpha - std::floor(alpha / 4);
    }
    const double b = a + 1524;
    const double c = std::floor((b - 122.1) / 365.25);
    const double d = std::floor(365.25 * c);
    const double e = std::floor((b - d) / 30.6001);
    st.work_day = b - d - std::floor(30.6001 * e) + f;
    st.work_month = e < 13.5 ? e - 1 : e - 13;
    st.work_year = st.work_month > 2.5 ? c - 4716 : c - 4715;
    date_roll_over_after_increment(st);
    return date_step_back_one_day(st, run_kind, forecast_mode);
}

void date_roll_over_after_increment(AstroState& st) {
    roll_date_forward(st.work_day, st.work_month, st.work_year);
    // The solar-search day lives in the forecast month. A search day on the
    // forecast date moves into the next month with it and starts that month
    // afresh. A forecast day past the end of a month the search day lies
    // within (29 February of a common year while the search stands on the
    // 28th) stays on the month's last day: rolling it would move the month
    // under the search day, and the return found on 28 February would read
    // as 1 February.
    const int length = days_in_month(st.forecast_month, st.forecast_year);
    const bool search_day_within = st.solar_search_day >= 1 && std::floor(st.solar_search_day) <= length;
    if (length > 0 && std::floor(st.forecast_day) > length && search_day_within)
        st.forecast_day = length;
    else if (roll_date_forward(st.forecast_day, st.forecast_month, st.forecast_year))
        st.solar_search_day = 1;
    roll_date_forward(st.solar_search_day, st.forecast_month, st.forecast_year);
}

bool date_step_back_one_day(AstroState& st, double run_kind, double forecast_mode) {
    const bool year_forecast = forecast_mode == kYearForecast;
    const bool any_forecast = forecast_mode != kForecastByDays;

    // The forecast date of the year forecast (not in a rectification run).
    const bool forecast_date_back = year_forecast && run_kind != 2 && st.forecast_day < 1;
    if (year_forecast && run_kind != 2) roll_date_back(st.forecast_day, st.forecast_month, st.forecast_year);

    bool day_box_lock = false;
    if (st.work_day < 1) {
        // Once the birth date has moved into another month, the month box no
        // longer speaks for it.
        if (forecast_mode == kForecastByDays) day_box_lock = true;
        // The dasa sub-periods keep the forecast month in step with the working month.
        const bool dasa = st.forecast_option_slots[9] != 0;
        if (dasa) st.forecast_month -= 1;
        st.work_month -= 1;
        if (st.work_month < 1) {
            st.work_month = 12;
            if (year_forecast) {
                st.forecast_month = 12;
                st.forecast_year = st.work_year - 1;
                st.forecast_day = 31;
            }
            st.work_year -= 1;
        }
        const int len = days_in_month(st.work_month, st.work_year);
        st.work_day += len;
        // The forecast day and the search day follow the working date to the end
        // of its month.
        if (len == 31 && any_forecast) st.solar_search_day = 31;
        if (dasa && is_31_day_month(st.forecast_month)) {
            st.forecast_day = 31;
            if (any_forecast) st.solar_search_day = 31;
        }
        if (st.work_month == 2 || is_30_day_month(st.work_month)) {
            st.forecast_day = len;
            st.solar_search_day = len;
        }
    }

    // A search day that stood on the forecast date goes back with it; one stepped
    // back alone (a solar return on the last day of the month before the
    // birthday's) ends the month before, its month and year with it.
    if (forecast_date_back && st.solar_search_day < 1) st.solar_search_day = st.forecast_day;
    if (st.forecast_month != 0 && st.solar_search_day < 1)
        roll_date_back(st.solar_search_day, st.forecast_month, st.forecast_year);

    skip_gap_backward(st.work_day, st.work_month, st.work_year);
    skip_gap_backward(st.forecast_day, st.forecast_month, st.forecast_year);
    skip_gap_backward(st.solar_search_day, st.forecast_month, st.forecast_year);
    return day_box_lock;
}
