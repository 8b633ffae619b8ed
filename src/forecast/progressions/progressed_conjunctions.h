// The progressed-conjunction stage of the forecasts: the progressed Sun, Moon,
// Mercury, Mars, Jupiter, Saturn and Venus against the natal points.
//
// The stage runs its passes in this order: Sun, Moon (forecast by days with the
// birth time known), Mercury, then the outer routine's Mars, Jupiter and Saturn,
// then Venus. A pass walks the natal points from the first one (the Ascendant
// when the birth time is known to the minute, else the Sun) to its last point,
// measures the separation of the progressed body from each, and on a hit (a
// separation up to the orb) runs that point's rows. The frame (the loop, the
// orbs, the rounding of the separation, the header step) lives in
// progressed_conjunctions.cpp; the rows of each pass live in a file of their own.
//
// How a pass's rows plug in:
// - A pass's rows are ONE ConjunctionRows table at namespace scope in the pass's
//   file, a switch over the natal point under test (select natal_point_under_test),
//   one case per natal point that has rows, cases and rows in their written order.
//   A point without a case writes nothing on a hit.
// - A header line is an ordinary row whose writer is report_progression_header and
//   whose text is the header line; a gated header puts its gate in `when`. The
//   writer puts the line into statist_solar.txt and appends it, followed by the
//   separation, to the caption of Label69. A point whose hit writes no header
//   simply has no such row.
// - Sentence rows follow, each with its complete gate in `when`, its forecast
//   writer in `to` and its sentence in `text`. A named group that writes nothing
//   is a row without a writer, and the rows of the group stand `inside` it; "as
//   the previous row" is `inside` the previous row. The writers' repeat rule is
//   the only way rows influence each other.
// - Gates read the chart through ProgressedCtx, whose accessors carry the names
//   of the arrays they read (c.karmic_status(kMercury), c.solar_to_natal_state(
//   c.natal_cusp_ruler(6))), so that a row reads like its rule.
// - The file gives its table to the frame through its hook below
//   (progressed_mercury_rows() ...), which returns the table.
#pragma once

#include <string>

#include "chart/points.h"
#include "core/session.h"
#include "report/rule_runner.h"


// The chart as the gates of the progressed-conjunction rows read it. Arrays are
// read by chart point; a value no stage has set reads 0, or "" for a state word.
struct ProgressedCtx {
    const Session& s;

    // --- Mode and person -------------------------------------------------------------------
    double forecast_mode() const { return s.forecast_mode; }
    double birth_time_unknown() const { return s.birth_time_unknown; }
    double birth_time_accuracy() const { return s.birth_time_accuracy(); }
    double person_age_years() const { return s.forecast.person_age_years; }
    // low < person_age_years < high, both bounds strict.
    bool person_age_between(double low, double high) const {
        return low < person_age_years() && person_age_years() < high;
    }
    double person_sex() const { return s.person_sex; }

    // --- Natal chart ---------------------------------------------------------------------
    double karmic_status(int p) const { return s.karmic_status[p]; }
    double aphetic_status(int p) const { return s.aphetic_status[p]; }
    double cosmic_status(int p) const { return s.cosmic_status[p]; }
    double benefic_points(int p) const { return s.benefic_points[p]; }
    double malefic_points(int p) const { return s.malefic_points[p]; }
    const std::string& planet_state(int p) const { return s.planet_state[p]; }
    double supporting_sum(int p) const { return s.natal.supporting_sum[p]; }
    double afflicting_sum(int p) const { return s.natal.afflicting_sum[p]; }
    double supporting_total() const { return s.natal.supporting_total; }
    double afflicting_total() const { return s.natal.afflicting_total; }
    double essential_dignity_score(int p) const { return s.natal.essential_dignity_score[p]; }
    bool retrograde_flags(int p) const { return s.natal.retrograde_flags[p]; }
    int anareta_planet() const { return point_held(s.natal.anareta_planet.num()); }
    int alcocoden_planet() const { return point_held(s.natal.alcocoden_planet.num()); }
    double element_fire_weight() const { return s.natal.element_fire_weight; }
    double element_earth_weight() const { return s.natal.element_earth_weight; }
    double illness_score() const { return s.natal.illness_score; }
    double health_score() const { return s.natal.health_score; }
    double life_score_marriage() const { return s.natal.life_score_marriage; }
    double life_score_children() const { return s.natal.life_score_children; }
    double life_score_children_troubles() const { return s.natal.life_score_children_troubles; }
    // natal_cusp<N>_ruler and natal_cusp<N>_classic_ruler: the planet (a chart
    // point) ruling the sign on natal cusp N.
    int natal_cusp_ruler(int n) const { return point_held(s.natal.natal_cusp_ruler[n]); }
    int natal_cusp_classic_ruler(int n) const { return point_held(s.natal.natal_cusp_classic_ruler[n]); }

    // --- Forecast (solar-return) chart ---------------------------------------------------
    double solar_aphetic_status(int p) const { return s.forecast.solar_aphetic_status[p]; }
    double solar_karmic_status(int p) const { return s.forecast.solar_karmic_status[p]; }
    double solar_support_sum(int p) const { return s.forecast.solar_support_sum[p]; }
    double solar_affliction_sum(int p) const { return s.forecast.solar_affliction_sum[p]; }
    double solar_support_total() const { return s.forecast.solar_support_total; }
    double solar_affliction_total() const { return s.forecast.solar_affliction_total; }
    const std::string& solar_point_state(int p) const { return s.forecast.solar_point_state[p]; }
    double solar_conjunction_strength(int p) const { return s.forecast.solar_conjunction_strength[p]; }
    double solar_tense_strength_plain(int p) const { return s.forecast.solar_tense_strength_plain[p]; }
    double solar_minor_harmonious_strength(int p) const { return s.forecast.solar_minor_harmonious_strength[p]; }
    double solar_fire_total() const { return s.forecast.solar_fire_total; }
    double solar_earth_total() const { return s.forecast.solar_earth_total; }
    double solar_water_total() const { return s.forecast.solar_water_total; }
    double solar_yang_emphasis_count() const { return s.forecast.solar_yang_emphasis_count; }
    double solar_yin_emphasis_count() const { return s.forecast.solar_yin_emphasis_count; }
    int solar_anareta() const { return point_held(s.forecast.solar_anareta); }
    int solar_alcocoden() const { return point_held(s.forecast.solar_alcocoden); }
    // solar_cusp<N>_ruler: the planet ruling the sign on solar cusp N.
    int solar_cusp_ruler(int n) const { return point_held(s.forecast.solar_cusp_ruler[n]); }

    // --- Forecast chart against the natal chart ------------------------------------------
    const std::string& solar_to_natal_state(int p) const { return s.forecast.solar_to_natal_state[p]; }
    double solar_to_natal_support_sum(int p) const { return s.forecast.solar_to_natal_support_sum[p].num(); }
    double solar_to_natal_affliction_sum(int p) const { return s.forecast.solar_to_natal_affliction_sum[p].num(); }
    double solar_to_natal_support_total() const { return s.forecast.solar_to_natal_support_total; }
    double solar_to_natal_affliction_total() const { return s.forecast.solar_to_natal_affliction_total; }
    double solar_phenomenal_aspects_plus(int p) const { return s.forecast.solar_phenomenal_aspects_plus[p].num(); }
    double solar_phenomenal_aspects_minus(int p) const { return s.forecast.solar_phenomenal_aspects_minus[p].num(); }

    // --- Transits ------------------------------------------------------------------------
    double transit_to_natal_support_sum(int p) const { return s.forecast.transit_to_natal_support_sum[p]; }
    double transit_to_natal_affliction_sum(int p) const { return s.forecast.transit_to_natal_affliction_sum[p]; }
    double transit_to_natal_support_total() const { return s.forecast.transit_to_natal_support_total; }
    double transit_to_natal_affliction_total() const { return s.forecast.transit_to_natal_affliction_total; }
    const std::string& transit_to_natal_state(int p) const { return s.forecast.transit_to_natal_state[p]; }
    double transit_to_natal_minor_tense(int p) const { return s.forecast.transit_to_natal_minor_tense[p]; }
    double transit_tense_points(int p) const { return s.forecast.transit_tense_points[p]; }
    double transit_harmonious_points(int p) const { return s.forecast.transit_harmonious_points[p]; }
    const std::string& transit_planet_state(int p) const { return s.forecast.transit_planet_state[p]; }
    double transit_support_sum(int p) const { return s.forecast.transit_support_sum[p]; }
    double transit_affliction_sum(int p) const { return s.forecast.transit_affliction_sum[p]; }
};

using ConjunctionRows = rules::Table<ProgressedCtx>;

// The switch of every pass table: the natal point under test (current_point_index).
double natal_point_under_test(const ProgressedCtx& c);

// The header step: current_text to statist_solar.txt, and the caption of Label69
// gains the line followed by the separation rounded to two decimals, as the
// separations above 1 are (current_separation keeps all its digits), a blank
// between them where the line does not end in one.
void report_progression_header(Session& s);

// The stage. Nothing happens in a rectification run but the working date set to
// the birth date, which every run of the stage leaves.
void progressed_inner_planets_conjunction_texts(Session& s);
// The progressed Mars, Jupiter and Saturn passes, between Mercury and Venus.
void progressed_outer_planets_conjunction_texts(Session& s);

// The rows of each pass, one table each, defined in the pass's own file.
const ConjunctionRows& progressed_sun_rows();
const ConjunctionRows& progressed_moon_rows();
const ConjunctionRows& progressed_mercury_rows();
const ConjunctionRows& progressed_venus_rows();
const ConjunctionRows& progressed_mars_rows();
const ConjunctionRows& progressed_jupiter_rows();
const ConjunctionRows& progressed_saturn_rows();
