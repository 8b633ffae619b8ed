#include "natal/natal_driver.h"

#include "core/session.h"
#include "mainwin/entry_checks.h"
#include "mainwin/square_chart.h"
#include "natal/almuten.h"
#include "natal/antiscia.h"
#include "natal/ascendant_conjunction_texts.h"
#include "natal/aspect_texts.h"
#include "natal/birth_intake.h"
#include "natal/birth_zone.h"
#include "natal/chart_passes.h"
#include "natal/closing.h"
#include "natal/cosmogram.h"
#include "natal/cusp_sign_texts.h"
#include "natal/dignity.h"
#include "natal/handover.h"
#include "natal/planet_sign_texts.h"
#include "natal/house_systems.h"
#include "natal/house_texts.h"
#include "natal/planet_status_tables.h"
#include "natal/point_table.h"
#include "natal/report_reset.h"
#include "natal/report_stages.h"
#include "natal/sign_tables.h"
#include "natal/status/status_engine.h"
#include "report/report_channels.h"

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
    if (square_chart) {
        setparam(*square_chart, s, s.natal.ayanamsa);
    } else {
        SquareChart unseen;
        setparam(unseen, s, s.natal.ayanamsa);
    }
}

}  // namespace

bool natal_report_driver(Session& s, SquareChart* square_chart) {
    s.front_tab_caption = s.form.SSTab1.caption();
    s.natal.chart_complete = false;
    // A box outside its range or an impossible date is refused before anything
    // changes.
    if (!birth_entries_accepted(s)) return false;
    // The hand-over files d22.txt and doma.txt of a run that stops are dropped:
    // the last complete run's stay for the viewer.
    struct StagedFiles {
        Session& s;
        ~StagedFiles() { s.report_files.drop_staged(); }
    } staged{s};

    copy_birth_place_to_forecast(s, false);        // 1
    clear_dignities_and_fill_elements(s);          // 2
    read_birth_boxes(s);                           // 3
    record_typed_birth(s);                         // 5
    birth_zone_defaults(s);                        // 6
    decide_birth_time_known(s);                    // 7
    september_1616_day(s);                         // 8
    preliminary_pass(s);                           // 9
    read_birth_coordinates(s);                     // 10
    fill_point_names(s);
    birth_summer_time(s);                          // 11
    birth_universal_time(s);                       // 12
    universal_time_pass(s);                        // 13
    write_chart_handover(s);                       // 14
    next_day_pass(s);                              // 15
    reset_natal_tallies(s);                        // 16
    copy_birth_place_to_forecast(s, true);         // 17
    reset_forecast_gates(s);                       // 18
    if (!aphetic_base_step(s)) return false;       // 19
    house_place_defaults(s);                       // 20
    natal_house_cusps(s);                          // 21, 22
    reduce_full_turn_cusps(s);
    personal_report_reset(s);                      // 23
    natal_dignity_step(s);                         // 24, 25
    antiscia_display(s);
    // 27: rectification run (chart_state 130 = 2): the candidate search.
    natal_point_positions(s);                      // 28
    reduce_full_turn_points(s);
    // 29: Vedic strength.
    natal_point_table(s);                          // 30 .. 32
    natal_point_signs(s);                          // 33
    clear_time_known_almuten_tips(s);
    almuten_of_chart_points(s);
    if (!karmic_base_step(s)) return false;        // 34
    dispositor_houses_step(s);                     // 35
    natal_planet_status_and_outputs(s);            // 36
    untimed_aphetic_step(s);                       // 37
    if (!natal_cosmogram_statistics(s)) return false;  // 38
    planet_status_tables_and_configurations(s);
    moon_phase_and_house_lords_step(s);            // 39
    // 40: time known: the profession analysis.
    // 41: Vedic planets in signs.
    ancient_anareta_step(s);                       // 42
    if (is_full_reading(s)) {                      // 43
        // The Vedic reading goes here, before the square chart.
        s.chart_state[132] = 1;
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
    if (s.birth_time_unknown == 0) {
        natal_inner_planets_in_houses(s);
        natal_ascendant_conjunction_texts(s);
        natal_venus_in_house_texts(s);
        natal_saturn_in_house_texts(s);
        natal_first_houses_sign_texts(s);
    }
    natal_sun_trine_texts(s);
    natal_report_closing(s);                       // 47
    commit_report_files(s);
    s.natal.chart_complete = true;
    return true;
}
