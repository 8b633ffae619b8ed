/*
 * Rounds the chart's positions, derives the sidereal ones and scores the bodies that rule each
 * tabulated point by triplicity, term and face. natal_point_table drives the scoring: the sect is
 * decided first, triplicity_ruler_by_sect picks a ruler from it, and tabulate_point_rulers adds
 * points, names and a row to Text82. The tallies in the session grow by addition, and the code
 * here clears the form's texts but not those tallies, so a second pass adds to the first.
 */
#include "natal/tables/point_table.h"

#include <string>

#include "astro/house_of_longitude.h"
#include "chart/arcs.h"
#include "chart/dignity_tables.h"
#include "chart/signs.h"
#include "common/numbers.h"
#include "core/session.h"
#include "report/report_channels.h"
#include "natal/tables/triplicity_rulers.h"

double natal_house_of(Session& s, double longitude) {
    const int house = house_of_longitude(s.natal_cusps, longitude);
    if (house != 0) s.house_search_result = house;
    return s.house_search_result;
}

// Needs natal_dignity_step first: it fills the saved slots read back here and takes Chiron from
// sidereal_longitudes[11], which the sidereal loop below overwrites.
void natal_point_positions(Session& s) {
    auto& pos = s.natal_positions;
    auto& t = s.natal;
    for (int k = 3; k <= 10; ++k) pos[k] = s.chart_state[saved_position_slot(k)].num();

    // Every later stage works on the positions as pl.txt shows them.
    delete_report_file(s, "pl.txt");
    for (int i = 0; i <= 20; ++i) {
        // Rounding can lift a longitude onto the end of the circle: 359.99996 becomes 360 and is
        // not brought back to 0 in pos.
        pos[i] = num::round_half_even(pos[i], 4);
        append_report_line(s, "pl.txt", num::data_form(pos[i]));
    }

    const int mc_sign = sign_of(s.natal_cusps[10]);
    for (int k = 1; k <= 16; ++k) {
        // Distances of 2, 3, 4 and 6 signs are the sextile, square, trine and opposition; a body
        // in the MC's own sign is not marked. This loop sets flags and clears none.
        const int d = sign_distance(mc_sign, sign_of(pos[k]));
        if (d == 2 || d == 3 || d == 4 || d == 6) t.aspects_mc_sign[k] = 1;
    }

    // The ayanamsa is negative for births before the year 300, so a longitude
    // less it can pass 360: every sidereal longitude is held inside the circle.
    for (int i = 0; i <= 13; ++i) s.sidereal_longitudes[i] = reduce_longitude(pos[i] - t.ayanamsa);
    auto sidereal_sign = [&](int i) { return static_cast<double>(sign_of(s.sidereal_longitudes[i])); };
    t.sidereal_sign_sun = sidereal_sign(1);
    t.sidereal_sign_moon = sidereal_sign(2);
    t.sidereal_sign_mercury = sidereal_sign(3);
    t.sidereal_sign_venus = sidereal_sign(4);
    t.sidereal_sign_mars = sidereal_sign(5);
    t.sidereal_sign_jupiter = sidereal_sign(6);
    t.sidereal_sign_saturn = sidereal_sign(7);
    t.sidereal_sign_rahu = sidereal_sign(12);
    t.sidereal_sign_ketu = sidereal_sign(13);
}

NatalTablesState::AlmutenPoints& almuten_points_of_point(NatalTablesState& t, int p) {
    switch (p) {
        case 0: return t.almuten_points_asc;
        case 1: return t.almuten_points_sun;
        case 2: return t.almuten_points_moon;
        case 3: return t.almuten_points_mercury;
        case 4: return t.almuten_points_venus;
        case 5: return t.almuten_points_mars;
        case 6: return t.almuten_points_jupiter;
        case 7: return t.almuten_points_saturn;
        default: return t.almuten_points_mc;
    }
}

namespace {

void tabulate_point(Session& s, int p) {
    const int sign = sign_of(s.natal_positions[p]);
    tabulate_point_rulers(s, p, triplicity_ruler_by_sect(s, sign, p));
}

}  // namespace

void tabulate_point_rulers(Session& s, int p, int r) {
    auto& t = s.natal;
    const double l = s.natal_positions[p];
    const int term = dignity::term_ruler_of(l);
    const int face = dignity::face_ruler_of(l);
    // These three fields describe the point tabulated last; the names stored by point further down
    // are kept for each row.
    t.current_triplicity_ruler = r;
    t.term_ruler = term;
    t.face_ruler = face;

    auto& own = almuten_points_of_point(t, p);
    // One body can hold several rulerships of a point, and the points then add up, to 6 when it
    // holds all three.
    own[r] += 3;
    own[term] += 1;
    own[face] += 2;
    t.triplicity_ruler_name[p] = s.planet_names[r];
    t.term_ruler_name[p] = s.planet_names[term];
    t.face_ruler_name[p] = s.planet_names[face];

    // The padded names line up the columns; each row ends its line, so that no
    // font wider than the one the table was padded for wraps a row.
    s.form.Text82.text += s.planet_names[p] + "   " + t.triplicity_ruler_name[p] + "       " +
                          t.face_ruler_name[p] + "   " + t.term_ruler_name[p] + "      " + "\r\n";

    // A planet that rules its own place by triplicity, term or face is dignified.
    auto dignify = [&](double by) {
        s.natal.essential_dignity_score[p] += by;
        s.aphetic_status[p] += by;
    };
    // Works because p is also the body's number for the Sun to Saturn. A Sun that rules its place
    // by triplicity and face gains 3 + 1 = 4 in both scores.
    if (r == p) dignify(3);
    if (term == p) dignify(2);
    if (face == p) dignify(1);

    // Slot r marks the MC's ruler under its own number, and slot 20 holds the same number at a
    // fixed index.
    if (p == 18) {
        t.career_ruler_slots[r] = r;
        s.profession_significance[r] += 0.1;
        t.career_ruler_slots[20] = r;
    }
    t.almuten_points[term] += 2;
    t.almuten_points[face] += 1;
    t.almuten_points[r] += 3;
}

int triplicity_ruler_by_sect(Session& s, int sign, int point) {
    auto& t = s.natal;
    t.current_triplicity_ruler = dignity::day_triplicity_ruler(sign);
    // The day ruler is set first; in a night chart this call replaces it, which is why the result
    // is read back from the session field.
    if (t.day_birth_flag == 0) night_triplicity_rulers(s, sign, point);
    return static_cast<int>(t.current_triplicity_ruler);
}

void cusp_triplicity_rulers(Session& s) {
    for (int c = 2; c <= 12; ++c) triplicity_ruler_points(s, c);
}

void read_place_boxes(Session& s) {
    auto& t = s.natal;
    t.longitude_degrees_box = num::lenient(s.form.l_12.text);
    t.longitude_minutes_box = num::lenient(s.form.l_13.text);
    t.latitude_degrees_box = num::lenient(s.form.l_10.text);
    t.latitude_minutes_box = num::lenient(s.form.l_11.text);
}

void natal_point_table(Session& s) {
    auto& t = s.natal;
    read_place_boxes(s);

    t.day_birth_flag = is_day_birth(s);

    // The Ascendant and the MC depend on the birth time, so an untimed chart gets rows for the
    // seven planets alone.
    const bool timed = s.time_known();
    s.form.Text82.text.clear();
    if (timed) tabulate_point(s, 0);
    for (int p = 1; p <= 7; ++p) tabulate_point(s, p);
    if (timed) tabulate_point(s, 18);

    // Triplicity rulers of the cusp signs, by sect, and their points.
    s.form.Text83.text.clear();
    s.form.Text87.text.clear();
    s.form.Text88.text.clear();
    s.form.Text87.tool_tip.clear();
    s.form.Text88.tool_tip.clear();
    s.form.Label1.caption.clear();
    cusp_triplicity_rulers(s);

    if (!timed) return;
    // The ruler of cusp 2 is in place only after cusp_triplicity_rulers has run; append_cusp_rows
    // reads the same array.
    s.profession_significance[static_cast<std::size_t>(t.triplicity_ruler_by_point[2])] += 0.1;
    append_cusp_rows(s);
}

void append_cusp_rows(Session& s) {
    for (int c = 2; c <= 12; ++c) {
        if (c == 10) continue;  // the MC has its row among the points
        s.form.Text82.text += "куспид " + std::to_string(c) + "д " +
                              s.planet_names[static_cast<std::size_t>(s.natal.triplicity_ruler_by_point[c])] +
                              std::string(45, ' ') + "\r\n";
    }
}

// Takes natal_positions as they stand, so it belongs after the rounding in natal_point_positions
// if the signs are to agree with pl.txt.
void natal_point_signs(Session& s) {
    for (int p = 0; p <= 18; ++p) s.natal.sign_of_point[p] = sign_of(s.natal_positions[p]);
    for (int b = 1; b <= 16; ++b) s.natal.element_of_body[b] = dignity::kElementOfBody[b];
}
