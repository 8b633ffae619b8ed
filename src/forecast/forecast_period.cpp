#include "forecast/forecast_period.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "astro/angles.h"
#include "astro/bodies.h"
#include "astro/calendar.h"
#include "astro/equatorial.h"
#include "astro/selena_proserpina.h"
#include "common/box_check.h"
#include "common/numbers.h"
#include "core/chart_calls.h"
#include "core/session.h"
#include "forecast/solar_return/solar_return.h"
#include "report/report_channels.h"
#include "vedic/periods/dasha_tables.h"

namespace {

double value(const TextBox& box) { return num::lenient(box.text); }

std::string item(double x) { return num::report_item(x); }
std::string item(const Var& v) { return report_line_text(v); }

constexpr std::array<const char*, 12> kMonthNominative{"Январь", "Февраль", "Март", "Апрель", "Май", "Июнь",
                                                       "Июль", "Август", "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
constexpr std::array<const char*, 12> kMonthGenitive{"января", "февраля", "марта", "апреля", "мая", "июня",
                                                     "июля", "августа", "сентября", "октября", "ноября", "декабря"};
constexpr std::array<const char*, 12> kMonthLower{"январь", "февраль", "март", "апрель", "май", "июнь",
                                                  "июль", "август", "сентябрь", "октябрь", "ноябрь", "декабрь"};

// A month name by number; a number outside 1..12 is written as the number itself,
// so that a wrong month box shows in the report instead of vanishing.
std::string month_name(const std::array<const char*, 12>& names, double month) {
    if (month >= 1 && month <= 12 && month == std::floor(month)) return names[static_cast<int>(month) - 1];
    return num::display(month);
}

// Separation of solar points i < j as the aspect-strength verdicts measured it.
double solar_separation(const Session& s, int i, int j) { return s.forecast.solar_separation_matrix[i][j]; }

constexpr double kDegree = 3.14159265358979323846 / 180;

void working_date_into_slots(Session& s) {
    s.forecast_option_slots[1] = s.work_day;
    s.forecast_option_slots[2] = s.work_month;
    s.forecast_option_slots[3] = s.work_year;
}

void append_transit_lines(Session& s) {
    for (int k = 1; k <= 16; ++k) append_report_line(s, "tr.txt", num::data_form(s.transit_positions[k]));
}

}  // namespace

void working_date_from_slots(Session& s) {
    s.work_day = s.forecast_option_slots[1];
    s.work_month = s.forecast_option_slots[2];
    s.work_year = s.forecast_option_slots[3];
}

std::string month_name_nominative(double month) { return month_name(kMonthNominative, month); }
std::string month_name_genitive(double month) { return month_name(kMonthGenitive, month); }
std::string month_name_lower(double month) { return month_name(kMonthLower, month); }

void forecast_period_start(Session& s) {
    ForecastState& f = s.forecast;
    Formmain& fm = s.form;
    f.forecast_start_jd = julian_day_from_date(s, std::trunc(s.forecast_year) + 1, 1, 1, 0);
    if (s.year_forecast()) {
        s.birth_year_or_jd = julian_day_from_date(s, s.forecast_year, s.forecast_month, s.forecast_day, 0);
        f.forecast_start_julian_day = s.birth_year_or_jd;
        julian_day_to_date(s);
        return;
    }

    if (box_check::left_empty(fm.Text84.text)) fm.Text84.set_text("12");
    if (box_check::left_empty(fm.Text66.text)) fm.Text66.set_text("1");
    if (fm.Text69.text.empty()) fm.Text69.set_text(num::display(s.forecast_zone_offset));
    if (box_check::left_empty(fm.Text85.text)) fm.Text85.set_text("0");

    s.birth_year_or_jd = julian_day_from_date(s, value(fm.TEXT68), value(fm.Text62),
                                              value(fm.Text66), value(fm.Text84));
    f.forecast_start_julian_day = s.birth_year_or_jd;
    julian_day_to_date(s);

    for (const char* name : {"0.doc", "1.doc", "2.doc", "3.doc", "4.doc", "5.doc", "6.doc", "7.doc", "8.doc", "9.doc",
                             "10.doc", "11.doc", "12.doc", "14.doc"})
        delete_report_file(s, name);

    const auto& cs = s.chart_state;
    append_report_line(s, "0.doc", s.person_name + item(cs[kBirthDay]) + item(cs[kBirthMonth]) + item(cs[kBirthYear]));
    s.forecast_option_slots[1] = value(fm.Text66);
    s.forecast_option_slots[2] = value(fm.Text62);
    s.forecast_option_slots[3] = value(fm.TEXT68);
    append_report_text(s, "0.doc", "  Прогноз на ");
    append_report_line(s, "0.doc",
                       month_name_nominative(value(fm.Text62)) + " месяц " + item(s.forecast_option_slots[3]) + "года");
}

void forecast_pass_top(Session& s) {
    CosmogramState& n = s.natal;
    s.today_month = s.work_month;
    if (s.year_forecast()) {
        if (std::floor(n.today_fractional_year) != s.forecast_year) {
            s.today_month = 7;
            n.today_day = 1;
        }
        const double solar_year = value(s.form.Solaryear);
        if (solar_year == s.forecast_year + 1 && s.work_month - s.today_month < 6) s.forecast_year += 1;
        s.chart_state[kSolarYear] = solar_year;
        s.work_year = solar_year;
        if (s.birth_time_unknown == kBirthTimeUnknown) s.forecast_year = value(s.form.so);
        return;
    }
    directed_right_ascensions(s);
    s.chart_ut_hours = value(s.form.Text84);
    if (s.chart_state[kLaterDayPass].num() != 1) {
        s.work_day = value(s.form.Text66);
        if (s.work_day == 0) s.work_day = 1;
    }
    // What the day's stages read of its date is the day's own, whatever day the
    // run started on: the age and the year of the transit chart's Chiron. (The
    // progressions read the progressed chart of the day, day_progressed_chart.)
    const auto& day = s.forecast_option_slots;
    s.forecast.person_age_years = age_on(s, day[3], day[2]);
    s.forecast_year = day[3];
}

double age_on(const Session& s, double year, double month) {
    const auto& cs = s.chart_state;
    return year + month / 13 - (cs[kBirthYear].num() + cs[kBirthMonth].num() / 13 + cs[kBirthDay].num() / 365);
}

void directed_right_ascensions(Session& s) {
    for (int k = 1; k <= 13; ++k) {
        const Equatorial q = equatorial_from_ecliptic(s.natal_positions[k], s.natal_latitudes[k], s.ecliptic_obliquity);
        s.natal_declinations[k] = q.declination;
        s.natal_right_ascensions[k] = q.right_ascension;
    }
    const auto& cs = s.chart_state;
    const double arc = (s.work_year + s.work_month / 13 + s.work_day / 365) -
                       (cs[kBirthYear].num() + cs[kBirthMonth].num() / 13 + cs[kBirthDay].num() / 365);
    auto& directed = s.forecast.directions.directed_right_ascensions;
    for (int k = 1; k <= 16; ++k) {
        // Into 0..360 from either side, whatever the arc.
        directed[k] = std::fmod(s.natal_right_ascensions[k] + arc, 360.0);
        if (directed[k] < 0) directed[k] += 360;
    }
    s.forecast.directed_right_ascensions_ready = true;
}

void transit_chart(Session& s) {
    PointArray& tr = s.transit_positions;
    if (s.year_forecast()) {
        s.ephemeris_call_mode[20] = 1;
        compute_chart_bodies(s, julian_day_from_date(s, s.forecast_year, s.today_month, 1, 0));
        for (int k = 1; k <= 10; ++k) tr[k] = s.natal_positions[k];
        for (int k = 3; k <= 9; ++k) tr[k] = s.raw_planet_longitudes[k];
        tr[12] = s.natal_positions[12];
        tr[13] = tr[12] + 180;
        if (tr[13] > 360) tr[13] -= 360;
        tr[11] = s.natal_positions[11];
        tr[20] = 1;
        selena_proserpina_positions(s, tr[20]);
        tr[15] = s.natal_positions[15];
        tr[16] = s.proserpina_longitude;
        tr[14] = s.selena_longitude;
        tr[20] = 0;
        append_transit_lines(s);
    } else {
        const double jd = julian_day_from_date(s, s.forecast_option_slots[3], s.forecast_option_slots[2],
                                               s.forecast_option_slots[1], s.chart_ut_hours);
        compute_chart_bodies(s, jd);
        s.forecast.forecast_day_jd = jd;
        // Selena and Proserpina of the day, not of the day before.
        selena_proserpina_positions(s, tr[20]);
        tr[11] = s.natal_positions[11];
        for (int k = 1; k <= 10; ++k) tr[k] = s.natal_positions[k];
        for (int k = 3; k <= 9; ++k) tr[k] = s.raw_planet_longitudes[k];
        tr[12] = s.natal_positions[12];
        tr[15] = s.natal_positions[15];
        tr[13] = tr[12] + 180;
        if (tr[13] > 360) tr[13] -= 360;
        tr[14] = s.selena_longitude;
        tr[16] = s.proserpina_longitude;
        if ((s.forecast_year > 2005 || s.work_year > 2005) && chiron_from_monthly_table(s))
            tr[11] = s.chiron_table_longitude;
        append_transit_lines(s);
    }
    restore_natal_positions(s);
}

void forecast_year_line(Session& s) {
    const double whole_year = std::floor(s.chart_state[kForecastFractionalYear].num());
    const bool current = whole_year == s.work_year || whole_year == s.forecast.typed_forecast_year;
    append_report_line(s, "0.sol",
                       "             Прогноз на " + s.form.Solaryear.text +
                           (current ? " год с текущего периода" : " год"));
}

void day_progressed_chart(Session& s) {
    ForecastState& f = s.forecast;
    const auto& cs = s.chart_state;
    // The progression stage sets the hour of its target moment; until it has, the
    // day's progressed chart is taken at noon as well.
    const double hour = f.forecast_hour.is_unset() ? 12 : f.forecast_hour.num();
    s.ut_hours_for_jd = hour;
    const double target = julian_day_from_date(s, s.forecast_option_slots[3], s.forecast_option_slots[2],
                                               s.forecast_option_slots[1], hour);
    const double birth = julian_day_from_date(s, cs[kBirthYear].num(), cs[kBirthMonth].num(),
                                              cs[kBirthDay].num(), cs[kBirthHour].num());
    s.birth_year_or_jd = birth + (target - birth) / 365.24;
    julian_day_to_date(s);
    s.forecast_month = s.work_month;
    s.forecast_year = s.work_year;

    // The progressed moment at Greenwich. Where taking the zone off carries it
    // past a midnight, the day moves with the hour: the day before or after
    // is a whole year of progression away.
    const double hour_at_greenwich = 24 * (s.work_day - std::floor(s.work_day)) - s.forecast_zone_offset;
    double h = hour_at_greenwich;
    if (h < 0) h += 24;
    if (h > 24) h -= 24;
    const double day = std::floor(s.work_day) + std::round((hour_at_greenwich - h) / 24);
    s.ut_hours_for_jd = h;
    s.ephemeris_call_mode[20] = 5;
    compute_chart_bodies(s, julian_day_from_date(s, s.work_year, s.work_month, day, h));
    s.progressed_positions[1] = s.natal_positions[1];
    s.progressed_positions[2] = s.natal_positions[2];
    for (int k = 3; k <= 9; ++k) s.progressed_positions[k] = s.raw_planet_longitudes[k];
    // The progressed chart of the day is in hand: the progression stage reads
    // it and computes none of its own (that one takes the birth and the day at
    // noon, and no zone), on the first day of a run as on every other, with the
    // birth time known or not: a date's progressions are its own, whatever day
    // the run starts on.
    s.chart_state[kProgressionStatus] = 99;
    working_date_from_slots(s);
    restore_natal_positions(s);
}

void solar_method_lines(Session& s) {
    const double month = s.chart_state[kBirthMonth].num();
    const double year = s.forecast.typed_forecast_year;
    append_report_line(s, "1.SOL", "");
    append_report_line(s, "1.SOL", "              Прогноз методом Соляра:");
    append_report_line(s, "1.SOL", "");
    append_report_text(s, "1.SOL",
                       "    Прогноз будет действовать с " + month_name_genitive(month) + " месяца " + item(year) +
                           " года +- 1 месяц");
    append_report_line(s, "1.SOL",
                       "  по " + month_name_lower(month) + " месяц " + item(year + 1) + " годa +- 1 месяц");
    append_report_line(s, "1.SOL", "");
}

void day_chapter_headers(Session& s) {
    begin_forecast_day(s);
    if (s.chart_state[kLaterDayPass].num() != 1) s.work_month = value(s.form.Text62);
    const std::string date = item(s.work_day) + item(s.work_month) + item(s.work_year);
    append_report_line(s, "1.doc", " ПРОГНОЗ В ДЕЛАХ И РАБОТЕ НА " + date);
    append_report_line(s, "6.doc", " ПРОГНОЗ СОСТОЯНИЯ ЗДОРОВЬЯ НА " + date);
    append_report_line(s, "7.doc", " ПРОГНОЗ ПАРТНЕРСКИХ ОТНОШЕНИЙ НА " + date);
    append_report_line(s, "9.doc", " КУЛЬТУРНАЯ ЖИЗНЬ: " + date);
}

void end_of_day(Session& s) {
    working_date_into_slots(s);
    s.forecast.header_text_scratch = 0;
    if (s.time_known()) {
        // The dasha table of the day; the working date is put back after it.
        vimshottari_dasa_year_table(s);
        working_date_from_slots(s);
    }
    s.work_day += 1;
    date_roll_over_after_increment(s);
    working_date_into_slots(s);
    s.chart_state[kLaterDayPass] = 1;
    daily_aspect_tables(s);
    s.region_code = 0;
}

void daily_aspect_tables(Session& s) {
    const auto& names = s.planet_names;
    const ForecastState& f = s.forecast;
    append_report_line(s, "statist_solar.txt",
                       "                  АСПЕКТЫ на " + item(s.work_day) + item(s.work_month) + item(s.work_year));
    append_report_line(s, "statist_solar.txt", "                          СОЛЯРА       PАДИКСА");
    for (int i = 1; i <= 15; ++i)
        for (int j = i + 1; j <= 16; ++j) {
            s.current_point_index = j;
            append_report_line(s, "statist_solar.txt",
                               "  " + names[i] + names[j] + item(num::round_half_even(solar_separation(s, i, j), 2)) +
                                   "  " +
                                   item(num::round_half_even(
                                       s.natal.separation_matrix[point_pair_cell(i, j)], 2)));
        }
    append_report_line(s, "statist_solar.txt", "       АСПЕКТЫ ТРАНЗИТА(СОЛЯРА) К РАДИКСУ");
    for (int i = 1; i <= 15; ++i)
        for (int j = i + 1; j <= 16; ++j) {
            s.current_point_index = j;
            append_report_line(s, "statist_solar.txt",
                               names[i] + names[j] +
                                   item(num::round_half_even(f.solar_natal_separation_table[i][j], 2)));
        }
}

void keep_solar_scores(const Session& s, SolarScores& scores) {
    scores.stats = s.forecast;
    scores.strength = s.forecast;
    scores.cosmogram = s.natal;
    scores.goodness_status = s.goodness_status;
}

void take_solar_scores(Session& s, const SolarScores& scores) {
    static_cast<SolarStatsState&>(s.forecast) = scores.stats;
    static_cast<ChartStrengthState&>(s.forecast) = scores.strength;
    static_cast<CosmogramState&>(s.natal) = scores.cosmogram;
    s.goodness_status = scores.goodness_status;
}

// The place's minutes print in one form, whichever sign a change handler gave
// their boxes (the minutes of south and west degrees take a minus when the
// degrees are typed after them, not when the horoscope copies the birth place).
// A place south or west of 0 degrees by minutes alone shows its side with the
// minutes, also when the minus was typed before the 0 degrees.
void astrologer_information(Session& s) {
    const auto& cs = s.chart_state;
    Formmain& fm = s.form;
    append_report_line(s, "14.sol", "");
    append_report_line(s, "14.sol", " Информация для астрологов:");
    append_report_line(s, "14.sol",
                       " Широта в Соляре " + item(cs[kForecastLatitudeDegrees]) +
                           num::typed_pair(fm.Text26.text, fm.Text27.text).part_shown() +
                           "мин. " + " Долгота в Соляре " + item(cs[kForecastLongitudeDegrees]) + " " +
                           num::typed_pair(fm.Text28.text, fm.Text29.text).part_shown() +
                           "мин. ");
    append_report_line(s, "14.sol",
                       " Время по Гринвичу " + item(num::round_half_even(cs[kForecastWholeHour].num())) + "ч. " +
                           item(num::round_half_even(value(fm.solmin))) + "мин." + item(s.solar_search_day) +
                           item(cs[kTargetMonth]) + item(cs[kTargetYear]));
    fm.Text25.set_text(cs[kTargetYear].str());
    fm.Text24.set_text(cs[kTargetMonth].str());
    fm.Text23.set_text(num::display(s.solar_search_day));
}
