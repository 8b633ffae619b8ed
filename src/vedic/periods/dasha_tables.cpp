#include "vedic/periods/dasha_tables.h"

#include <string>

#include "astro/calendar.h"
#include "common/numbers.h"
#include "core/chart_calls.h"
#include "core/session.h"
#include "report/report_channels.h"

namespace {

constexpr std::string_view kStatistSolar = "statist_solar.txt";

double box_value(const TextBox& box) { return num::lenient(box.text); }

// A lord index outside the names reads as no name.
const std::string& lord_name(const Session& s, double lord) {
    static const std::string none;
    const int i = static_cast<int>(lord);
    return i >= 0 && i < static_cast<int>(s.planet_names.size()) && i == lord ? s.planet_names[i] : none;
}

double years_of(const VedicState& v, double lord) {
    const int i = static_cast<int>(lord);
    return i >= 0 && i <= 13 && i == lord ? v.dasha_years_by_planet[i] : 0;
}
double sixths_of(const VedicState& v, double lord) {
    const int i = static_cast<int>(lord);
    return i >= 0 && i <= 13 && i == lord ? v.dasha_year_sixths[i] : 0;
}

// One line of the table: day, month and year, a label, the lord. A forecast by
// days writes tens of thousands of them, so the line is built in one string.
void date_line(Session& s, double day, double month, double year, std::string_view label, double lord) {
    const std::string& name = lord_name(s, lord);
    std::string line;
    line.reserve(3 * 8 + label.size() + name.size());
    num::append_report_item(line, day);
    num::append_report_item(line, month);
    num::append_report_item(line, year);
    line += label;
    line += name;
    append_report_line(s, kStatistSolar, line);
}

// The line of a period that starts on the given day.
void period_line(Session& s, double start, std::string_view label, double lord) {
    const PeriodLineDate d = period_line_date(s, start);
    date_line(s, d.day, d.month, d.year, label, lord);
}

int wrap27(int index) {
    while (index > 27) index -= 27;
    return index;
}

// Months counted across the years, so that December and the January after it
// are neighbours.
double month_count(double year, double month) { return 12 * year + month; }

// The year that bounds the running gate: the year box of the forecast in hand.
double forecast_year_box(const Session& s) {
    return s.year_forecast() ? box_value(s.form.Solaryear) : box_value(s.form.TEXT68);
}

// Step 8: in the forecast by days, the pratyantars that start from two months
// before the first forecast month until 20 days after the day being forecast get
// their sukshma periods.
void sukshma_decision(Session& s, double start) {
    if (s.forecast_mode != kForecastByDays) return;
    if (!(start < s.forecast.forecast_day_jd + 20)) return;
    const double first_month = month_count(box_value(s.form.TEXT68), box_value(s.form.Text62));
    const double own_month = month_count(s.work_year, s.work_month);
    if (first_month - own_month >= 12) return;  // a year or more before: not near the days
    if (first_month - own_month < 3) {
        s.forecast_option_slots[7] = start;
        sukshma_dasa_table(s);
    }
    s.forecast_option_slots[9] = 0;
}

// Step 9: the pratyantars that start within the forecast window set the lords in
// force and write their pair texts.
void running_gate(Session& s, double start, double start_year) {
    VedicState& v = s.vedic;
    const bool mode = s.year_forecast() || (s.forecast_mode == kForecastByDays && s.birth_time_accuracy() == kBirthTimeToTheMinute);
    if (!(mode && start > s.forecast.forecast_start_julian_day - 1 && v.dasha_search_done < 1 &&
          s.forecast.header_text_scratch != 3 && start_year <= forecast_year_box(s)))
        return;
    v.forecast_maha_lord = v.maha_lord;
    v.forecast_antar_lord = v.antar_lord;
    if (start < s.forecast.forecast_start_jd)
        dasa_lord_pair_result_texts(s);
    else
        v.dasha_search_done = 2;
}

}  // namespace

PeriodLineDate period_line_date(Session& s, double julian_day) {
    s.birth_year_or_jd = julian_day;
    julian_day_to_date(s);
    PeriodLineDate d{num::round_half_even(s.work_day), s.work_month, s.work_year};
    if (d.day > days_in_month(d.month, d.year)) {
        d.day = 1;
        d.month += 1;
        if (d.month > 12) {
            d.month = 1;
            d.year += 1;
        }
    }
    return d;
}

void vimshottari_dasa_year_table(Session& s) {
    VedicState& v = s.vedic;
    static constexpr double kYears[14] = {0, 6, 10, 17, 20, 7, 16, 19, 0, 0, 0, 0, 18, 7};
    for (int p = 0; p <= 13; ++p) v.dasha_years_by_planet[p] = kYears[p];
    v.dasha_search_done = 0;

    // Without the nakshatra table of a personal horoscope there is no dasha.
    const int n = static_cast<int>(v.moon_nakshatra);
    if (n < 1 || n > 27 || v.nakshatra_lord[n] == 0) return;

    // The share of the Moon's nakshatra still to run at the birth, in percent.
    const double span = 13 + 1.0 / 3;
    const double traversed = 100 * (s.sidereal_longitudes[2] - v.nakshatra_start_longitude[n]) / span;
    const double remaining = 100 - traversed;
    v.antar_lord = v.nakshatra_lord[n];

    const auto& cs = s.chart_state;
    append_report_line(s, kStatistSolar, "     Год       МахаДаша");
    date_line(s, cs[kBirthDay].num(), cs[kBirthMonth].num(), cs[kBirthYear].num(), " ", v.antar_lord);

    double maha_start = s.forecast.birth_julian_day + remaining * v.nakshatra_period_days[n] / 100;
    for (int p = 1; p <= 13; ++p) v.dasha_year_sixths[p] = v.dasha_years_by_planet[p] * 5 / 6;

    const int after_moon = wrap27(n + 1);
    for (int i = 0; i <= 7; ++i) {
        const int q = wrap27(i + n);
        v.maha_lord = v.nakshatra_lord[q + 1];  // q = 27 reads slot 28, Ketu
        if (i > 0) maha_start += v.nakshatra_period_days[q];
        period_line(s, maha_start, " ", v.maha_lord);

        double antar_start = maha_start;
        for (int j = 0; j <= 8; ++j) {
            v.antar_lord = j == 0 ? v.maha_lord : v.nakshatra_lord[wrap27(i + j + after_moon)];
            v.antar_period_days[j] = 3.6 * years_of(v, v.maha_lord) * sixths_of(v, v.antar_lord);
            if (j > 0) antar_start += v.antar_period_days[j - 1];
            period_line(s, antar_start, " АнтарДаша ", v.antar_lord);

            double start = antar_start;
            for (int k = 1; k <= 9; ++k) {
                v.pratyantar_position = k;
                v.pratyantar_nakshatra_index = wrap27(i + j + k + after_moon - 1);
                v.pratyantar_lord = v.nakshatra_lord[static_cast<int>(v.pratyantar_nakshatra_index)];
                v.pratyantar_period_days[k] = v.antar_period_days[j] * sixths_of(v, v.pratyantar_lord) / 100;
                if (k > 1) start += v.pratyantar_period_days[k - 1];
                period_line(s, start, " ПратьяантарДаша ", v.pratyantar_lord);
                const double start_year = s.work_year;
                sukshma_decision(s, start);
                running_gate(s, start, start_year);
            }
        }
    }
    transit_saturn_dasa_texts(s);
}

void sukshma_dasa_table(Session& s) {
    VedicState& v = s.vedic;
    auto& slots = s.forecast_option_slots;
    const int position = static_cast<int>(v.pratyantar_position);
    const double pratyantar_days = position >= 1 && position <= 9 ? v.pratyantar_period_days[position] : 0;

    v.sukshma_nakshatra_index = v.pratyantar_nakshatra_index - 1;
    if (v.sukshma_nakshatra_index < 1) v.sukshma_nakshatra_index += 27;
    for (int n = 1; n <= 9; ++n) {
        v.sukshma_position = n;
        v.sukshma_nakshatra_index += 1;
        if (v.sukshma_nakshatra_index > 27) v.sukshma_nakshatra_index -= 27;
        v.sukshma_lord = v.nakshatra_lord[static_cast<int>(v.sukshma_nakshatra_index)];
        if (v.forecast_pratyantar_lord.is_unset()) v.forecast_pratyantar_lord = v.pratyantar_lord;
        v.sukshma_period_days[n] = pratyantar_days * sixths_of(v, v.sukshma_lord) / 100;
        slots[9] = 1;

        v.sukshma_period_days[0] = 0;
        const double start = slots[7] + v.sukshma_period_days[n - 1];
        slots[7] = start;
        const PeriodLineDate d = period_line_date(s, start);
        const double moment = s.current_point_index;  // the start + 0.5

        // Gate A: from the ninth length of the last sukshma table before the
        // forecast start, the lords in force follow the sukshmas.
        if (moment > s.forecast.forecast_start_julian_day - v.sukshma_period_days[9] && v.dasha_search_done < 1 &&
            s.forecast.header_text_scratch != 3) {
            v.forecast_maha_lord = v.maha_lord;
            v.forecast_antar_lord = v.antar_lord;
        }
        date_line(s, d.day, d.month, d.year, " Сукшмадаша ", v.sukshma_lord);

        // Gate B: from twelve days before the forecast start until the first
        // sukshma after the day being forecast.
        if (moment > s.forecast.forecast_start_julian_day - 12 && v.dasha_search_done < 1 &&
            s.forecast.header_text_scratch != 3) {
            v.forecast_maha_lord = v.maha_lord;
            v.forecast_antar_lord = v.antar_lord;
            v.forecast_pratyantar_lord = v.pratyantar_lord;
            if (moment > s.forecast.forecast_day_jd) s.forecast.header_text_scratch = 3;
            dasa_lord_pair_result_texts(s);
        }
    }
}
