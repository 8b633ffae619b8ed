/*
 * Completes the natal positions and copies them to chart_state for later use. natal_dignity_step
 * fills the dignity tables, takes the lunar day, settles slots 11, 13, 14 and 16, and only then
 * copies, so chart_state receives the settled values. Cusp rulers come last, read from the house
 * cusps.
 */
#include "natal/dignity.h"

#include <cmath>

#include "astro/selena_proserpina.h"
#include "core/session.h"
#include "chart/dignity_tables.h"

// A negative difference gets a full circle first: Moon 10 and Sun 350 give -340, then 20, and 20 /
// 12.19075 truncates to 1, making day 2.
int lunar_day_of(double moon, double sun) {
    double d = moon - sun;
    if (d < 0) d += 360;
    return 1 + static_cast<int>(std::trunc(d / 12.19075));
}

void natal_cusp_rulers(Session& s) {
    // Without a birth time both ruler arrays keep their previous contents.
    if (s.birth_time_unknown != 0) return;
    auto& t = s.natal;
    for (int n = 1; n <= 12; ++n) {
        const int sign = dignity::sign_of_reduced(s.natal_cusps[n]);
        t.natal_cusp_ruler[n] = t.modern_sign_ruler[sign];
        t.natal_cusp_classic_ruler[n] = t.classical_sign_ruler[sign];
    }
}

void natal_dignity_step(Session& s) {
    auto& t = s.natal;
    auto& pos = s.natal_positions;

    fill_dignity_tables(s);

    const int day = lunar_day_of(pos[2], pos[1]);
    t.lunar_day = day;

    // Chiron's longitude was parked in the sidereal array while the houses were made.
    pos[11] = s.sidereal_longitudes[11];

    s.front_tab_caption = s.form.SSTab1.caption();
    selena_proserpina_positions(s, s.transit_positions[20]);

    s.aphetic_status[2] += day < 16 ? 2 : -2;

    pos[13] = pos[12] + 180;
    if (pos[13] > 360) pos[13] -= 360;

    // Chiron's orbit is known from 1750 on; earlier charts go without it.
    if (s.work_year < 1750) pos[11] = 0;

    pos[14] = s.selena_longitude;
    pos[16] = s.proserpina_longitude;

    if (s.mainwin.hide_city_picker) s.mainwin.hide_city_picker();

    for (int k = 1; k <= 10; ++k) s.chart_state[100 + k] = pos[k];
    s.chart_state[121] = pos[11];
    s.chart_state[115] = pos[15];
    s.chart_state[112] = pos[12];
    s.chart_state[113] = pos[13];
    s.chart_state[114] = pos[14];
    s.chart_state[116] = pos[16];

    natal_cusp_rulers(s);
}
