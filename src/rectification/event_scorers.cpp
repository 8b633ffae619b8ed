/*
 * Decides which event record a lot is measured against and whether the distance earns points. Most
 * scorers reduce the lot, check the pass and the current event code, and require a year or a day
 * in the record before reading positions from it. Marriage, travel, illness and children events go
 * on to a points table, while divorce, a parent's death and the trine and sextile test apply
 * bounds of their own. The distance travels through the shared lot_separation, which each new
 * measurement overwrites.
 */
#include "rectification/event_scorers.h"

#include "chart/arcs.h"
#include "chart/dignity_tables.h"
#include "chart/signs.h"
#include "core/session.h"
#include "rectification/event_points.h"

namespace {

using Record = std::array<double, 21>;

int current_code(const Session& s) { return static_cast<int>(s.life_event_code); }

bool code_in(const Session& s, int first, int last) {
    const int c = current_code(s);
    return c >= first && c <= last;
}

// Indexes without a bounds check, so the code must lie in 0..32. The has_year and has_day helpers
// test the range first and read the record only if it fits.
const Record& directed(const Session& s) { return s.rectification.event_directed_positions[current_code(s)]; }
const Record& converse(const Session& s) { return s.rectification.event_converse_positions[current_code(s)]; }
const Record& event_chart(const Session& s) { return s.rectification.event_charts[current_code(s)]; }

// The current code lies in first..last and its record holds a year, or a day.
bool has_year(const Session& s, int first, int last) { return code_in(s, first, last) && directed(s)[10] > 0; }
// Day and year are both read from the directed record, even when the positions come from the event
// chart.
bool has_day(const Session& s, int first, int last) { return code_in(s, first, last) && directed(s)[12] > 0; }

// lot_separation from the lot to a position, then the points table.
void compare_with(Session& s, double position, void (*table)(Session&)) {
    RectificationRunState& r = s.rectification_run;
    // Stored rather than passed on, because the table reads it from the run state. A lot at 359.5
    // and a position at 0.2 are 0.7 apart.
    r.lot_separation = short_separation(r.lot_longitude, position);
    table(s);
}

// Directed then converse position of the promissor through the table.
void compare_directed_and_converse(Session& s, void (*table)(Session&)) {
    // Must stay within 1..9: element 10 of the directed record is the year, not a position.
    const int p = s.rectification_run.promissor_index;
    compare_with(s, directed(s)[p], table);
    compare_with(s, converse(s)[p], table);
}

// For scorers with fixed bounds: current_orb plays no part, but lot_separation is still updated.
double separation_to(Session& s, double position) {
    RectificationRunState& r = s.rectification_run;
    r.lot_separation = short_separation(r.lot_longitude, position);
    return r.lot_separation;
}

}  // namespace

void normalize_lot_longitude(Session& s) {
    s.rectification_run.lot_longitude = reduce_longitude(s.rectification_run.lot_longitude);
}

void rect_score_marriage_events(Session& s) {
    const RectificationRunState& r = s.rectification_run;
    // Leaves before the lot is reduced, so lot_longitude stays as the caller set it.
    if (r.promissor_index == kMercury || r.promissor_index == kSaturn) return;
    normalize_lot_longitude(s);
    if (r.rectification_pass == 92) {
        if (has_year(s, 1, 4)) compare_directed_and_converse(s, rect_points_marriage);
    } else if (r.rectification_pass == 0) {
        // Needs the day, not just the year, since an event chart exists only for a known date.
        if (has_day(s, 1, 4)) compare_with(s, event_chart(s)[r.promissor_index], rect_points_marriage);
    }
}

void rect_score_travel_events(Session& s) {
    const RectificationRunState& r = s.rectification_run;
    normalize_lot_longitude(s);
    const auto& records = s.rectification.event_directed_positions;
    // A year in any of the three records passes here, but has_year below still asks for it in the
    // current code's own record: with code 22 undated and 23 dated, nothing is scored.
    if (!(records[22][10] > 0 || records[23][10] > 0 || records[24][10] > 0) || r.promissor_index == kSaturn) return;
    if (r.rectification_pass == 92 && has_year(s, 22, 24)) compare_directed_and_converse(s, rect_points_travel);
}

void rect_score_divorce_events(Session& s) {
    const RectificationRunState& r = s.rectification_run;
    const int p = r.promissor_index;
    normalize_lot_longitude(s);
    if (r.rectification_pass == 92) {
        if (has_year(s, 29, 29)) {
            const double d = separation_to(s, directed(s)[p]);
            if (p == kUranus && d < 2) rect_add_points(s, 1);
            // Adds to the point above: Uranus at 0.5 from P2-P5 earns 2 points in two log lines,
            // at 1.5 only 1.
            if (p == kUranus && r.lot_label == "P2-P5" && d < 1) rect_add_points(s, 1);
        }
        // Unlike code 29, any promissor counts here in this pass; in the transits pass both codes
        // want Uranus.
        if (has_year(s, 30, 30) && separation_to(s, directed(s)[p]) < 1) rect_add_points(s, 1);
    } else if (r.rectification_pass == 0) {
        if (has_day(s, 29, 29) && separation_to(s, event_chart(s)[p]) < 2 && p == kUranus) rect_add_points(s, 1);
        if (has_day(s, 30, 30) && separation_to(s, event_chart(s)[p]) < 1 && p == kUranus) rect_add_points(s, 1);
    }
}

void rect_score_illness_events(Session& s) {
    RectificationRunState& r = s.rectification_run;
    normalize_lot_longitude(s);
    if (r.rectification_pass == 92) {
        // The illness lots read house VIII's ruler counting the outer planets.
        r.natal_cusp8_ruler = dignity::kModernSignRuler[sign_of(s.natal_cusps[8])];
        // The table's first row compares the promissor with natal_cusp8_ruler, so the ruler has to
        // be stored before this call.
        if (has_year(s, 15, 18)) compare_directed_and_converse(s, rect_points_illness);
    } else if (r.rectification_pass == 0) {
        // Uses the ruler already stored. As the promissor must equal it, row 1 of the illness
        // table holds for every hit inside the orb, which is then worth at least 1 point.
        if (r.promissor_index == r.natal_cusp8_ruler && has_day(s, 17, 17))
            compare_with(s, event_chart(s)[r.promissor_index], rect_points_illness);
    }
}

void rect_score_children_events(Session& s) {
    const RectificationRunState& r = s.rectification_run;
    if (r.promissor_index == kSaturn) return;
    normalize_lot_longitude(s);
    // If the code or year does not fit, the table is not called and current_orb keeps its value.
    if (r.rectification_pass == 92 && has_year(s, 8, 11)) compare_directed_and_converse(s, rect_points_children);
}

void rect_score_parent_death(Session& s) {
    const RectificationRunState& r = s.rectification_run;
    if (r.rectification_pass != 92) return;
    const int p = r.promissor_index;
    if (has_day(s, 32, 32)) {
        const double d = separation_to(s, s.rectification.event_directed_positions[32][p]);
        // The bounds are nested: a distance of 0.5 earns 1.911 + 1 = 2.911, one of 0.8 only 1.911.
        if (d < 1) rect_add_points(s, 1.911);
        if (d < 0.6) rect_add_points(s, 1);
    }
    if (has_day(s, 31, 31) && separation_to(s, s.rectification.event_directed_positions[31][p]) < 1)
        rect_add_points(s, 1.111);
}

void rect_score_trine_sextile(Session& s) {
    RectificationRunState& r = s.rectification_run;
    // Measures nothing itself, so lot_separation must be set beforehand. The window is uneven
    // around 120 and excludes its ends: 119.5 scores, 120.7 does not.
    if (r.lot_separation > 119 && r.lot_separation < 120.7) {
        r.candidate_score += 1;
        r.lot_label = "TR120";
        rect_log_variant_line(s);
    }
    // Saturn is left out of the sextile only; at 120 it still scores. The new label stays in
    // lot_label after the return.
    if (r.lot_separation > 59 && r.lot_separation < 60.8 && r.promissor_index != kSaturn) {
        r.candidate_score += 1;
        r.lot_label = "TR60";
        rect_log_variant_line(s);
    }
}
