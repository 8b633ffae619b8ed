/*
 * Loads the fixed rulership constants into the session, then derives the chart points that follow
 * from bodies already computed. natal_dignity_step sets the order: the tables come first because
 * natal_cusp_rulers looks up rulers in them, and Chiron returns to natal_positions before
 * natal_moment_points, which may clear it and then saves it. Positions are indexed by point
 * number, with the Sun at 1 and the Moon at 2.
 */
#include "natal/tables/dignity.h"

#include <cmath>

#include "astro/selena_proserpina.h"
#include "chart/dignity_tables.h"
#include "chart/signs.h"
#include "core/chart_calls.h"
#include "core/session.h"

void fill_dignity_tables(Session& s) {
    auto& t = s.natal;
    for (int sign = 1; sign <= 12; ++sign) {
        s.chart_state[exaltation_ruler_slot(sign)] = dignity::kExaltationRulerOfSign[sign];
        t.outer_sign_ruler[sign] = dignity::kOuterSignRuler[sign];
        t.classical_sign_ruler[sign] = dignity::kClassicalSignRuler[sign];
        t.modern_sign_ruler[sign] = dignity::kModernSignRuler[sign];
        t.planet_in_detriment_by_sign[sign] = dignity::kPlanetInDetrimentBySign[sign];
        t.second_planet_in_detriment_by_sign[sign] = dignity::kSecondPlanetInDetrimentBySign[sign];
        t.planet_in_fall_by_sign[sign] = dignity::kPlanetInFallBySign[sign];
    }
    for (int body = 1; body <= 16; ++body) {
        t.first_domicile_sign[body] = dignity::kFirstDomicileSign[body];
        t.second_domicile_sign[body] = dignity::kSecondDomicileSign[body];
        t.exaltation_sign[body] = dignity::kExaltationSign[body];
        t.detriment_sign_or_directed_ra[body] = dignity::kDetrimentSign[body];
        t.fall_sign[body] = dignity::kFallSign[body];
        t.planet_principle_class[body] = dignity::kPlanetPrincipleClass[body];
    }
}

int recorded_exaltation_ruler(const Session& s, int sign) {
    return sign >= 1 && sign <= 12 ? static_cast<int>(s.chart_state[exaltation_ruler_slot(sign)].num()) : 0;
}

// Adding 360 once suffices for longitudes within one circle. Moon 10 and Sun 350 give -340, hence
// 20, and 20 / 12.19075 = 1.64 makes day 2; the largest quotient, about 29.5, makes day 30.
int lunar_day_of(double moon, double sun) {
    double d = moon - sun;
    if (d < 0) d += 360;
    return 1 + static_cast<int>(std::trunc(d / 12.19075));
}

void natal_cusp_rulers(Session& s) {
    if (!s.time_known()) return;
    auto& t = s.natal;
    for (int n = 1; n <= 12; ++n) {
        const int sign = sign_of(s.natal_cusps[n]);
        t.natal_cusp_ruler[n] = t.modern_sign_ruler[sign];
        t.natal_cusp_classic_ruler[n] = t.classical_sign_ruler[sign];
    }
}

void natal_moment_points(Session& s) {
    auto& pos = s.natal_positions;
    s.natal.lunar_day = lunar_day_of(pos[2], pos[1]);

    selena_proserpina_positions(s, s.transit_positions[20]);

    pos[13] = pos[12] + 180;
    // The test is strict: a north node at 200 gives 380 and so 20, while one at 180 leaves exactly
    // 360.
    if (pos[13] > 360) pos[13] -= 360;

    // Chiron's orbit is known from 1750 on; earlier charts go without it.
    if (s.work_year < 1750) pos[11] = 0;

    pos[14] = s.selena_longitude;
    pos[16] = s.proserpina_longitude;

    // Saving comes last so that the slots hold the dropped Chiron and the new points;
    // natal_point_positions later takes bodies 3 to 10 back from here.
    for (int k = 1; k <= 10; ++k) s.chart_state[saved_position_slot(k)] = pos[k];
    s.chart_state[saved_position_slot(kChiron)] = pos[11];
    s.chart_state[saved_position_slot(kLilith)] = pos[15];
    s.chart_state[saved_position_slot(kNorthNode)] = pos[12];
    s.chart_state[saved_position_slot(kSouthNode)] = pos[13];
    s.chart_state[saved_position_slot(kSelena)] = pos[14];
    s.chart_state[saved_position_slot(kProserpina)] = pos[16];
}

// Adds to the Moon's current status, so the lunar day must be set first and each call shifts it
// again. aphetic_base_of_positions assigns the base and would wipe this step if run afterwards.
void lunar_day_aphetic_status(Session& s) { s.aphetic_status[2] += s.natal.lunar_day.num() < 16 ? 2 : -2; }

void natal_dignity_step(Session& s) {
    fill_dignity_tables(s);

    // Chiron's longitude was parked in the sidereal array while the houses were made.
    s.natal_positions[11] = s.sidereal_longitudes[11];

    s.mainwin.front_tab_caption = s.form.SSTab1.caption();
    natal_moment_points(s);
    lunar_day_aphetic_status(s);

    if (s.hide_city_picker) s.hide_city_picker();

    natal_cusp_rulers(s);
}
