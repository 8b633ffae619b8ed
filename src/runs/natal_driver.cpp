#include "runs/natal_driver.h"

#include "common/numbers.h"
#include "core/session.h"
#include "form/entry_checks.h"
#include "form/square_chart.h"
#include "natal/tables/almuten.h"
#include "natal/tables/antiscia.h"
#include "natal/aspects/ascendant_conjunction_texts.h"
#include "natal/aspects/aspect_texts.h"
#include "natal/birth/birth_intake.h"
#include "natal/birth/birth_zone.h"
#include "natal/birth/chart_passes.h"
#include "natal/report/closing.h"
#include "natal/cosmogram/cosmogram.h"
#include "natal/sign_texts/cusp_sign_texts.h"
#include "natal/tables/dignity.h"
#include "natal/report/handover.h"
#include "natal/sign_texts/planet_sign_texts.h"
#include "natal/birth/house_systems.h"
#include "natal/readings/house_texts.h"
#include "natal/tables/planet_status_tables.h"
#include "natal/tables/point_table.h"
#include "natal/report/report_reset.h"
#include "natal/report/report_stages.h"
#include "natal/tables/sign_tables.h"
#include "natal/status/status_engine.h"
#include "profession/profession_analysis.h"
#include "rectification/candidate_search.h"
#include "rectification/result_report.h"
#include "report/report_channels.h"
#include "report/report_headers.h"
#include "runs/forecast_driver.h"
#include "vedic/periods/firdaria.h"
#include "vedic/nakshatra/nakshatra_table.h"
#include "vedic/planet_in_sign/planet_in_sign.h"
#include "vedic/vedic_reading.h"
#include "vedic/strength/vedic_strength.h"

namespace {

// Cusps and the angles of exactly a full turn are taken as 0 degrees Aries, so
// that every later sign lookup finds a sign 1..12.
void reduce_full_turn_cusps(Session& s) {
    for (int h = 1; h <= 13; ++h) s.natal_cusps[h] = below_full_turn(s.natal_cusps[h]);
    s.natal_positions[0] = below_full_turn(s.natal_positions[0]);
    s.natal_positions[18] = below_full_turn(s.natal_positions[18]);
}

// The same for every chart point, once the positions are rounded for the rest
// of the run (a longitude just below 360 may round up to it).
void reduce_full_turn_points(Session& s) {
    for (double& longitude : s.natal_positions) longitude = below_full_turn(longitude);
}

// The square chart: drawn on the control when there is one; without a control
// only its side effect on the sidereal nodes remains.
void draw_square_chart(Session& s, SquareChart* square_chart) {
    if (square_chart)
        setparam(*square_chart, s, s.natal.ayanamsa);
    else
        setparam_without_control(s, s.natal.ayanamsa);
}

}  // namespace

bool natal_report_driver(Session& s, SquareChart* square_chart, const std::function<void()>& finish_report) {
    s.mainwin.front_tab_caption = s.form.SSTab1.caption();
    s.natal.chart_complete = false;
    // A box outside its range or an impossible date is refused before anything
    // changes.
    if (!birth_entries_accepted(s)) return false;

    copy_birth_place_to_forecast(s, false);
    clear_dignities_and_fill_elements(s);
    read_birth_boxes(s);
    record_typed_birth(s);
    birth_zone_defaults(s);
    decide_birth_time_known(s);
    september_1616_day(s);
    preliminary_pass(s);
    read_birth_coordinates(s);
    fill_point_names(s);
    birth_summer_time(s);
    birth_zone_notices(s);
    birth_universal_time(s);
    universal_time_pass(s);
    write_chart_handover(s);
    next_day_pass(s);
    reset_natal_tallies(s);
    copy_birth_place_to_forecast(s, true);
    reset_forecast_gates(s);
    if (!aphetic_base_step(s)) return false;
    house_place_defaults(s);
    natal_house_cusps(s);
    reduce_full_turn_cusps(s);
    personal_report_reset(s);
    natal_dignity_step(s);
    antiscia_display(s);
    if (s.chart_state[kRunKind].num() == kRunKindRectification && s.rectification_run.rectification_run_flag == 1) {
        // The candidates are clock times of the zone the user typed, its
        // minutes included: 10:00 at +5:30 is 4:30 universal time.
        s.zone_offset_with_dst = num::lenient(s.form.l_8.text) + zone_minutes_in_hours(s);
        // A cancelled search stops the run: no result is written or held.
        if (!rectification_candidate_search(s)) return false;
        // The report of the rectified time starts from empty chapters.
        for (std::string_view name : personal_chapter_files) delete_report_file(s, name);
        // The best candidate's chart replaces the birth chart; without a scored
        // candidate there is no rectified time and the run stops.
        if (!rect_result_report(s)) return false;
        // The chapters' headings again, after the rectified time in 0.doc, and
        // the name once more in variant.doc after the search's lines. The birth
        // weekday's bonus to the profession significance was given with the
        // first headings and is not given twice.
        const PointArray significance = s.profession_significance;
        natal_report_headers(s);
        s.profession_significance = significance;
    }
    natal_point_positions(s);
    reduce_full_turn_points(s);
    vedic_strength_driver(s);
    natal_point_table(s);
    natal_point_signs(s);
    clear_time_known_almuten_tips(s);
    almuten_of_chart_points(s);
    if (!karmic_base_step(s)) return false;
    dispositor_houses_step(s);
    natal_planet_status_and_outputs(s);
    untimed_aphetic_step(s);
    if (!natal_cosmogram_statistics(s)) return false;
    planet_status_tables_and_configurations(s);
    moon_phase_and_house_lords_step(s);
    if (s.time_known()) profession_analysis_main(s);
    vedic_planet_in_sign_reading(s);
    ancient_anareta_step(s);
    // Every chart gets its nakshatras, so that a later forecast's dasha has them.
    nakshatra_table(s);
    if (is_full_reading(s)) {
        vedic_lagna_reading(s);
        jaimini_arudha_career_reading(s);
        s.chart_state[kSquareChartSwitch] = 1;
        draw_square_chart(s, square_chart);
        natal_moon_in_sign_texts(s);
        natal_moon_opposition_texts(s);
    }
    // The Western texts: the planets in the signs, the aspects, then with the
    // birth time known the houses, the Ascendant and the first cusps, and last
    // the trines of the Sun.
    natal_mercury_in_sign_texts(s);
    natal_venus_in_sign_texts(s);
    natal_sun_moon_conjunction_texts(s);
    natal_mars_jupiter_conjunction_texts(s);
    natal_mercury_venus_conjunction_texts(s);
    natal_mars_opposition_texts(s);
    natal_square_texts(s);
    natal_sun_moon_sextile_texts(s);
    natal_trine_texts(s);
    if (s.time_known()) {
        natal_inner_planets_in_houses(s);
        natal_ascendant_conjunction_texts(s);
        natal_venus_in_house_texts(s);
        natal_saturn_in_house_texts(s);
        natal_first_houses_sign_texts(s);
    }
    natal_sun_trine_texts(s);
    natal_report_closing(s);
    // The chart is handed over only with its report complete: a report that
    // cannot be joined stops the run, whose d22.txt and doma.txt then never
    // replace the last complete run's.
    if (finish_report) finish_report();
    keep_chart_person(s);
    // What a forecast showed belongs to the chart it started from.
    clear_forecast_panels(s);
    s.natal.chart_complete = true;
    return true;
}
