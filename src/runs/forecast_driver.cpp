#include "runs/forecast_driver.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "astro/calendar.h"
#include "astro/selena_proserpina.h"
#include "common/box_check.h"
#include "common/message_endings.h"
#include "chart/points.h"
#include "common/numbers.h"
#include "common/text.h"
#include "core/chart_calls.h"
#include "core/entry_values.h"
#include "core/session.h"
#include "mainwin/data_entry.h"
#include "core/tab_captions.h"
#include "forecast/statistics/aspect_strength.h"
#include "forecast/statistics/chart_strength.h"
#include "forecast/directions/primary_directions.h"
#include "forecast/forecast_period.h"
#include "forecast/forecast_setup.h"
#include "form/zone_boxes.h"
#include "natal/birth/birth_intake.h"
#include "forecast/progressions/progressed_conjunctions.h"
#include "forecast/progressions/secondary_progression.h"
#include "forecast/statistics/solar_cosmogram.h"
#include "forecast/solar_return/solar_cusp_placement.h"
#include "forecast/solar_return/solar_return.h"
#include "forecast/solar_return/solar_return_texts.h"
#include "forecast/statistics/solar_stats_table.h"
#include "forecast/transits/transit_drivers.h"
#include "forecast/solar_return/two_chart_aspect_table.h"
#include "forecast/solar_return/year_lord.h"
#include "form/entry_checks.h"
#include "core/typed_birth.h"
#include "report/report_channels.h"
#include "vedic/periods/dasha_tables.h"
#include "vedic/periods/running_dasha.h"

namespace {

double value(const TextBox& box) { return num::lenient(box.text); }

// Files of an earlier forecast; each is removed so that the run writes them anew.
constexpr const char* kRunFiles[] = {"RECT.txt", "la.txt", "l.txt", "tr.txt", "cus.txt", "statist_solar.txt",
                                     "0solar.doc", "0prognoz.doc", "0.sol", "1.sol", "2.sol", "6.sol", "7.sol",
                                     "9.sol", "14.sol"};

// Which forecast runs: the year forecast when "Годовой" is in front.
void choose_forecast(Session& s) {
    if (s.form.SSTab1.caption() == kYearForecastTabCaption) {
        s.forecast_mode = kYearForecast;
        s.chart_state[kForecastPass] = 1;
    }
}

void start_of_run(Session& s) {
    s.forecast.natal_latitudes_saved = s.natal_latitudes;
    s.mainwin.front_tab_caption = s.form.SSTab1.caption();
    s.form.Label71.caption.clear();
    s.form.Label69.caption.clear();
    s.solar_search_day = s.work_day;
    s.natal.rectification_window_end = 24;
    s.natal.rectification_window_start = 0;
    s.chart_state[kForecastStartYear] = s.work_year;
    s.chart_state[kForecastStartMonth] = s.work_month;
    for (const char* name : kRunFiles) delete_report_file(s, name);
    s.chart_state[kRunKind] = kRunKindForecast;
}

// The question of the forecast by days, asked before the forecast starts, each
// time a forecast by days runs; the last answer is offered. An empty answer
// counts as 0 days: one pass. "Отмена" stops: no forecast runs and no file of
// the last one changes. Anything but a whole number of days within the limit is
// refused, and the forecast does not start.
bool ask_day_count(Session& s) {
    ForecastState& f = s.forecast;
    const std::optional<std::string> answer =
        s.platform.input_box("На сколько дней прогноз?", "", s.last_day_count_answer);
    if (!answer) return false;
    const std::string typed = *answer;
    const box_check::Reading days = box_check::read(typed);
    const bool fits = days.kind == box_check::Reading::Kind::Empty ||
                      (days.kind == box_check::Reading::Kind::Number && days.value >= 0 &&
                       days.value <= kMaxForecastDays && days.value == std::floor(days.value));
    if (!fits) {
        s.platform.message_box("Ответ " + box_check::quoted(typed) +
                                   " на вопрос «На сколько дней прогноз?» не подходит: введите целое число дней " +
                                   box_check::range_text(0, kMaxForecastDays) +
                                   ". Прогноз по дням рассчитывается не больше чем на " +
                                   std::to_string(kMaxForecastDays) + " дней (десять лет)." + kNotComputed,
                               "Vortanel");
        return false;
    }
    s.last_day_count_answer = typed;
    f.day_count_answer = days.value + 0.0;  // "-0" days are 0 days
    return true;
}

// The answer takes effect where the first day's pass reaches the question.
// forecast_day_jd keeps the moment of the day: the day's dasha reads it as the day
// being forecast, on the first day as on every other (the end of the period would
// make the first day list periods still to come).
void take_day_count(Session& s) {
    ForecastState& f = s.forecast;
    f.day_count_taken = true;
    f.forecast_days_left = f.day_count_answer;
    s.work_day = value(s.form.Text66);
    if (s.form.Text66.text.empty()) s.work_day = 1;
}

// The progressions of a day of the forecast by days. The progression driver runs
// the progressed conjunctions itself when the birth time is known; otherwise they
// run here on the day's date at noon. Running them in both places would write
// each progressed line of the day twice.
void day_progressions(Session& s) {
    const bool conjunctions_written = secondary_progression_driver(s);
    const auto& slot = s.forecast_option_slots;
    s.birth_year_or_jd = julian_day_from_date(s, slot[3], slot[2], slot[1], Var(12));
    julian_day_to_date(s);
    if (!conjunctions_written) progressed_inner_planets_conjunction_texts(s);
    working_date_from_slots(s);
}

enum class PassEnd {
    Next,     // the loop test decides
    LastDay,  // the day count has run out: the loop ends
    Stopped,  // a shipped table could not be read: the forecast ends here
};

// The statistics of the solar chart that a return's days read: its cosmogram, the
// forecast aspect table against the birth chart and the aspect strengths within
// it, at the age of the return's birthday. false when datkos.txt could not be
// read (reported); the forecast stops.
bool return_statistics(Session& s) {
    ForecastState& f = s.forecast;
    const double age_of_the_day = f.person_age_years;
    f.person_age_years = age_on(s, f.solar_return_year, f.birthday_month);
    if (!solar_cosmogram_statistics(s)) return false;
    two_chart_aspect_table(s);
    solar_chart_aspect_strengths(s);
    f.person_age_years = age_of_the_day;
    return true;
}

// A day of the forecast by days reads the solar return in force on its date, and
// begins from the scores of that return's statistics, not from what the days
// before it added. The statistics run again when the day's date has reached a
// new birthday. true when they ran on this day (their table follows); nullopt
// when the forecast stops.
std::optional<bool> day_under_its_return(Session& s) {
    ForecastState& f = s.forecast;
    const auto& day = s.forecast_option_slots;
    const double year = solar_return_year_on(s, day[3], day[2], day[1]);
    if (year != f.solar_return_year) {
        day_solar_return_and_chart(s, year);
        f.return_scores_ready = false;
    }
    if (f.return_scores_ready) {
        take_solar_scores(s, f.scores_of_return);
        return false;
    }
    take_solar_scores(s, f.scores_before_returns);
    if (!return_statistics(s)) return std::nullopt;
    keep_solar_scores(s, f.scores_of_return);
    f.return_scores_ready = true;
    return true;
}

// One pass: the whole year, or one day.
PassEnd pass(Session& s) {
    ForecastState& f = s.forecast;
    auto& cs = s.chart_state;
    const bool year = s.year_forecast();

    forecast_pass_top(s);
    // The day's headings open its chapters before any stage of the day can write
    // a sentence to them: the progressions of the day write theirs before the
    // transits, and each sentence belongs under its own day's date.
    if (!year) day_chapter_headers(s);
    transit_chart(s);

    bool statistics_table = year;
    if (year) {
        // A missing or damaged datkos.txt has been reported; the forecast stops.
        if (!solar_cosmogram_statistics(s)) return PassEnd::Stopped;
        two_chart_aspect_table(s);
    } else {
        const std::optional<bool> new_statistics = day_under_its_return(s);
        if (!new_statistics) return PassEnd::Stopped;
        statistics_table = *new_statistics;
    }
    solar_year_lord_analysis(s);
    if (year) chart_aspect_strength_verdicts(s);

    if (!year && !f.day_count_taken) take_day_count(s);
    append_report_line(s, "0.sol", std::string(59, ' '));
    if (statistics_table) solar_statistics_table(s);
    cs[kForecastPass] = s.forecast_mode;
    if (year) forecast_year_line(s);

    if (s.work_hour >= 24) {
        s.work_hour -= 24;
        s.work_day += 1;
        date_roll_over_after_increment(s);
        s.form.solday.set_text(num::display(s.work_day));
    }
    append_report_line(s, "0.sol", std::string(59, ' '));
    cs[kForecastPass] = s.forecast_mode;

    if (!year) day_progressed_chart(s);
    // Year: the solar-return conjunctions.
    if (year) {
        sl(s);
        solar_jupiter_conjunction_texts(s);
    }
    if (!year) {
        chart_strength_and_element_emphasis(s);
        day_progressions(s);
    }
    if (year && s.time_known()) {
        secondary_progression_driver(s);
        // The solar cusps in the natal houses.
        solar_cusps_in_radix_houses_driver(s);
        solar_cusps_4_to_6_in_radix_driver(s);
        solar_planets_in_solar_houses_dispatch(s);
        solar_method_lines(s);
    }

    restore_natal_positions(s);
    // The transits: the chart of this pass (kForecastPass) against the natal chart,
    // and in the year forecast once more, the transit chart against it.
    if (year || cs[kForecastPass].num() == 0) transit_drivers(s);
    if (year && cs[kForecastPass].num() == 1) {
        cs[kForecastPass] = 2;
        transit_drivers(s);
    }

    if (!year) {
        f.forecast_days_left -= 1;
        end_of_day(s);
        if (f.forecast_days_left == -1) return PassEnd::LastDay;
    }
    return PassEnd::Next;
}

void after_the_loop(Session& s) {
    const bool year = s.year_forecast();
    if (year) {
        s.work_year = value(s.form.Solaryear);
        // The primary directions (below 63 degrees of latitude) and the directed
        // planets (direct, n90, n180).
        primary_directions(s);
        if (s.time_known()) astrologer_information(s);
        // With the birth time known, the dasha of the year. Its running gate is
        // shut by a 3 in header_text_scratch, which only the days' sukshma table
        // of this forecast may leave.
        if (s.time_known()) {
            s.forecast.header_text_scratch = 0;
            vimshottari_dasa_year_table(s);
            dasa(s);
        }
    }
    std::vector<std::string> sol;
    for (int k = 0; k <= 14; ++k) sol.push_back(std::to_string(k) + ".sol");
    join_report_files(s, "0solar.doc", sol);
    if (!year) {
        std::vector<std::string> docs;
        for (int k = 0; k <= 9; ++k) docs.push_back(std::to_string(k) + ".doc");
        join_report_files(s, "0prognoz.doc", docs);
    }
    flush_report_files(s);
    s.platform.show_text_file(year ? "0solar.doc" : "0prognoz.doc");

    Label& caption = s.form.Label71;
    if (caption.caption.empty() && s.mainwin.birth_latitude < 63 && s.forecast.directed_right_ascensions_ready) {
        caption.caption = "Дирекционные планеты на текущий момент ";
        // Each name set apart from its number, also a name that fills its column.
        for (int k = 1; k <= 9; ++k) {
            text::append_apart(caption.caption, s.planet_names[k]);
            text::append_apart(caption.caption, num::display_rounded(s.forecast.directions.directed_right_ascensions[k], 2));
            caption.caption += "  ";
        }
    }
}

}  // namespace

bool forecast_driver(Session& s) {
    // The forecasts work on the natal chart of the last personal horoscope; before
    // there is one there is nothing to forecast from, and a chart of another
    // birth than the boxes state now is no chart of theirs.
    if (!s.natal.chart_complete) {
        s.platform.message_box(
            "Сначала рассчитайте личный гороскоп на вкладке «Личный»: прогноз строится по натальной карте.",
            "Vortanel");
        return false;
    }
    choose_forecast(s);
    // Every box the forecast reads is checked, and the day count asked, before
    // anything of the last forecast is deleted. A box's own refusal comes first:
    // it names what to mend.
    if (s.year_forecast() ? !year_forecast_entries_accepted(s) : !day_forecast_entries_accepted(s)) return false;
    if (const std::string refusal = natal_chart_birth_refusal(s); !refusal.empty()) {
        s.platform.message_box(refusal, "Vortanel");
        return false;
    }
    if (!s.year_forecast() && !ask_day_count(s)) return false;
    // The year tab's place and zone follow the birth while they show what was
    // filled there from it, as the day tab's boxes do in the forecast by days:
    // before the forecast reads its place from them, they show the birth the
    // chart is of, as «Рассчитать» of it leaves them (its two copies: the
    // second writes the minutes again after the degrees' handlers gave them a
    // sign, and the zone). Where they show that birth already, only a sign
    // that a handler gave their minutes goes; where a pick of the birth's city
    // filled them and the birth has since
    // been loaded or typed (its place alone, say), they show the birth of the
    // chart, whatever was done in between.
    if (year_tab_follows_the_birth(s)) {
        // A sign the day tab's longitude gave the minutes stays: this forecast
        // leaves the tab as the same commands without it leave it.
        const YearMinutesSign sign = year_minutes_sign(s);
        copy_birth_place_to_forecast(s, false);
        copy_birth_place_to_forecast(s, true);
        year_minutes_keep_degrees_sign(s, sign);
        derive_year_forecast_place(s);
    }
    start_of_run(s);
    forecast_setup(s);
    if (!forecast_date_check(s)) return false;
    if (s.year_forecast()) {
        solar_return_and_chart(s);
    } else {
        ForecastState& f = s.forecast;
        f.birthday_month = value(s.form.solmon);
        f.birthday_day = s.solar_search_day;
        keep_solar_scores(s, f.scores_before_returns);
        day_solar_return_and_chart(
            s, solar_return_year_on(s, s.work_year, s.work_month, s.work_day));
    }
    forecast_period_start(s);
    selena_proserpina_positions(s, s.transit_positions[20]);

    for (;;) {
        const PassEnd end = pass(s);
        if (end == PassEnd::Stopped) return false;
        if (end == PassEnd::LastDay || !(s.forecast.forecast_days_left > 0)) break;
    }
    after_the_loop(s);
    return true;
}

void Compute_Click(Session& s) {
    run_calculation(s, CalculationKind::Forecast, [&s] { return forecast_driver(s); });
}

void Command77_Click(Session& s) {
    run_calculation(s, CalculationKind::Forecast, [&s] {
        s.forecast_mode = kForecastByDays;
        s.chart_state[kForecastPass] = 0;
        return forecast_driver(s);
    });
}

void clear_forecast_panels(Session& s) {
    Formmain& f = s.form;
    f.Label69.caption.clear();
    f.Label71.caption.clear();
    for (TextBox* box : {&f.Text25, &f.Text24, &f.Text23, &f.T22, &f.solmin}) box->set_text("");
}

void connect_forecast_handlers(Session& s) {
    s.form.Compute.on_click = [&s] { Compute_Click(s); };
    s.form.Command77.on_click = [&s] { Command77_Click(s); };
}
