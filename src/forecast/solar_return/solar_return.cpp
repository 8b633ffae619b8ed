#include "forecast/solar_return/solar_return.h"

#include <cmath>
#include <limits>
#include <string>

#include "astro/angles.h"
#include "astro/bodies.h"
#include "astro/calendar.h"
#include "astro/chiron_table.h"
#include "astro/houses.h"
#include "astro/selena_proserpina.h"
#include "chart/arcs.h"
#include "chart/signs.h"
#include "common/box_check.h"
#include "common/numbers.h"
#include "core/chart_calls.h"
#include "core/session.h"
#include "report/report_channels.h"

namespace {

double value(const TextBox& box) { return num::lenient(box.text); }

// The Sun's longitude at the given date and hours (computed into natal_positions,
// which the caller puts back).
double sun_at(Session& s, const Var& hours) {
    const double jd = julian_day_from_date(s, s.forecast_year, s.forecast_month, s.solar_search_day, hours);
    compute_chart_bodies(s, jd);
    return s.natal_positions[1];
}

void search_return_moment(Session& s) {
    ForecastState& f = s.forecast;
    f.solar_return_target = s.natal_positions[1];
    Var first_probe_hours;
    s.chart_state[kForecastFractionalYear] = s.natal.today_fractional_year;
    if (s.year_forecast()) {
        first_probe_hours = s.forecast_hours;
    } else {
        // The year is that of the return in force on the date read
        // (day_solar_return_and_chart); the search starts from the birthday.
        s.forecast_month = s.forecast.birthday_month;
        first_probe_hours = 0;
    }
    const double birthday_month = s.forecast_month, birthday_year = s.forecast_year;

    f.search_sun_start = sun_at(s, first_probe_hours);
    if (sun_past_target(f.search_sun_start, f.solar_return_target)) {
        s.solar_search_day -= 1;
        date_step_back_one_day(s);
    }
    f.search_sun_start = sun_at(s, 0);
    f.search_sun_end = sun_at(s, 24);

    double hour = solar_return_interpolated_hour(f.solar_return_target, f.search_sun_start, f.search_sun_end);
    if (hour > 24) {
        // The whole days past the search day in one step, the date rolled over
        // once (a search an hour or so past midnight is one day).
        const double days = std::ceil(hour / 24) - 1;
        hour -= 24 * days;
        s.solar_search_day += days;
        date_roll_over_after_increment(s);
    }
    s.chart_state[kSolarSearchDayBeforeStep] = s.solar_search_day;
    if (hour < 0) {
        hour += 24;
        s.solar_search_day -= 1;
        date_step_back_one_day(s);
    }
    f.solar_return_hour = hour;
    // The year forecast's period starts on its forecast date, the birthday. A
    // return that falls in the month before or after the birthday's takes the
    // forecast date with it: the birthday's day would stand in the return's
    // month, a month away (31 February for a birth on 31 January).
    if (s.year_forecast() && (s.forecast_month != birthday_month || s.forecast_year != birthday_year))
        s.forecast_day = s.solar_search_day;

    const double whole_hour = std::floor(hour);
    s.chart_state[kForecastWholeHour] = whole_hour;
    s.form.T22.set_text(num::display(num::trunc_toward_zero(hour)));
    s.form.solmin.set_text(num::display(num::trunc_toward_zero((hour - whole_hour) * 60)));
    s.work_minute = (hour - whole_hour) * 60;
}

void solar_houses(Session& s) {
    ForecastState& f = s.forecast;
    const double jd = julian_day_from_date(s, s.forecast_year, s.forecast_month, s.solar_search_day,
                                           num::trunc_toward_zero(f.solar_return_hour));
    placidus_house_cusps(s, f.solar_return_hour, s.mainwin.forecast_longitude.num(),
                         s.mainwin.forecast_latitude.num(), jd);
    for (int h = 1; h <= 12; ++h) s.solar_cusps[h] = s.house_work[h];
    s.solar_cusps[13] = s.house_work[1];

    auto& cs = s.chart_state;
    if (s.year_forecast()) {
        cs[kTargetYear] = s.forecast_year;
        cs[kTargetMonth] = s.forecast_month;
        cs[kTargetDay] = s.solar_search_day;
    } else {
        cs[kTargetYear] = s.work_year;
        cs[kTargetMonth] = s.work_month;
        cs[kTargetDay] = s.work_day;
    }
    s.solar_positions[0] = s.solar_cusps[1];
    // The cusps of the return in force: a forecast by days that reaches the next
    // birthday writes those of the new return in their place.
    delete_report_file(s, "cus.txt");
    for (int h = 1; h <= 13; ++h) append_report_line(s, "cus.txt", num::data_form(s.solar_cusps[h]));
    for (int n = 1; n <= 12; ++n) {
        const int sign = sign_number(s.solar_cusps[n]);
        f.solar_cusp_ruler[n] = sign >= 1 && sign <= 12 ? s.natal.modern_sign_ruler[sign] : 0;
    }
}

void solar_chart(Session& s) {
    const bool chiron_tabulated = chiron_from_monthly_table(s);
    if (!s.year_forecast() && !box_check::left_empty(s.form.Text66.text)) s.work_day = value(s.form.Text66);

    const double jd =
        julian_day_from_date(s, s.forecast_year, s.forecast_month, s.solar_search_day, s.chart_state[kForecastWholeHour]);
    compute_chart_bodies(s, jd);

    PointArray& sol = s.solar_positions;
    for (int k = 2; k <= 10; ++k) sol[k] = s.natal_positions[k];
    for (int k = 3; k <= 9; ++k) sol[k] = s.raw_planet_longitudes[k];
    sol[1] = s.chart_state[saved_position_slot(kSun)].num();
    sol[11] = s.natal_positions[11];
    if (s.forecast_year > 2005 && chiron_tabulated) sol[11] = s.chiron_table_longitude;

    s.ephemeris_call_mode[20] = 2;
    selena_proserpina_positions(s, s.transit_positions[20]);
    sol[15] = s.natal_positions[15];
    sol[12] = s.natal_positions[12];
    // Selena of the return's date. The forecast by days reads the working date
    // there, which is the day its run starts on: the solar chart, and every day
    // read under it, would hang on that day.
    sol[14] = s.year_forecast() ? s.selena_longitude : selena_on(s.forecast_year, s.forecast_month, s.solar_search_day);
    sol[16] = s.natal_positions[16];
    sol[13] = sol[12] + 180;
    if (sol[13] > 360) sol[13] -= 360;

    delete_report_file(s, "solar.txt");
    for (int k = 1; k <= 16; ++k) append_report_line(s, "solar.txt", num::data_form(sol[k]));

    restore_natal_positions(s);
}

}  // namespace

bool chiron_from_monthly_table(Session& s) {
    const double before = s.chiron_table_longitude;
    s.chiron_table_longitude = std::numeric_limits<double>::quiet_NaN();
    chiron_monthly_longitude_table(s, s.forecast_mode);
    if (!std::isnan(s.chiron_table_longitude)) return true;
    s.chiron_table_longitude = before;
    return false;
}

bool sun_past_target(double sun, double target) { return short_way_difference(sun, target) > 0; }

double solar_return_interpolated_hour(double target, double sun_start, double sun_end) {
    // Both ends measured from the target across 0 degrees Aries: the Sun moves
    // about one degree a day, so the ends lie within a few degrees of it.
    const double a = short_way_difference(sun_start, target);
    const double b = short_way_difference(sun_end, target);
    const double motion = b - a;
    if (!(motion > 0)) return 0;
    return 24 * (0 - a) / motion;
}

void restore_natal_positions(Session& s) {
    const auto& cs = s.chart_state;
    s.natal_positions[1] = cs[saved_position_slot(kSun)].num();
    s.natal_positions[2] = cs[saved_position_slot(kMoon)].num();
    s.natal_positions[10] = cs[saved_position_slot(kPluto)].num();
    s.natal_positions[11] = cs[saved_position_slot(kChiron)].num();
    for (int k = 12; k <= 16; ++k) s.natal_positions[k] = cs[saved_position_slot(k)].num();
    s.natal_latitudes = s.forecast.natal_latitudes_saved;
}

bool forecast_date_check(Session& s) {
    if (s.forecast_month > 12) {
        s.platform.message_box("Illegal month");
        return false;
    }
    if (s.forecast_day > 31) {
        s.platform.message_box("Illegal Day");
        return false;
    }
    return true;
}

double solar_return_year_on(const Session& s, double year, double month, double day) {
    const ForecastState& f = s.forecast;
    const bool before_birthday = month < f.birthday_month || (month == f.birthday_month && day < f.birthday_day);
    return before_birthday ? year - 1 : year;
}

void day_solar_return_and_chart(Session& s, double year) {
    ForecastState& f = s.forecast;
    const double work_year = s.work_year, work_month = s.work_month, work_day = s.work_day;
    s.forecast_year = year;
    s.forecast_month = f.birthday_month;
    s.solar_search_day = f.birthday_day;
    // The chart reads the working date where it takes Chiron from the monthly
    // table: the birthday's, so that the chart is the return's whatever day reads it.
    s.work_year = year;
    s.work_month = f.birthday_month;
    s.work_day = f.birthday_day;
    // Every return of the run is searched for the natal Sun as the run found it,
    // the natal chart's own longitude: the copy kept to put the natal chart back
    // after other charts may differ from it in its last digits.
    if (f.solar_return_year != 0 && s.time_known()) s.natal_positions[1] = f.solar_return_target;
    solar_return_and_chart(s);
    s.work_year = work_year;
    s.work_month = work_month;
    s.work_day = work_day;
    f.solar_return_year = year;
}

void solar_return_and_chart(Session& s) {
    auto& cs = s.chart_state;
    s.forecast.birth_julian_day =
        julian_day_from_date(s, cs[kBirthYear].num(), cs[kBirthMonth].num(),
                             cs[kBirthDay].num(), cs[kBirthHour].num() + cs[kBirthMinute].num() / 60);
    if (s.time_known()) {
        search_return_moment(s);
        restore_natal_positions(s);
        solar_houses(s);
    }
    solar_chart(s);
}
