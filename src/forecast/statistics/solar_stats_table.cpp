/*
 * Finishes the figures of the solar chart and appends them to statist_solar.txt. The entry point
 * first moves the cosmic statuses by degree parity, then works out the two lots from the cusps and
 * bodies and stores them among the solar positions, and prints last, so the listing already shows
 * both changes. The aspect scores, the karmic and aphetic statuses and the goodness are printed as
 * found. The parity step adds to the stored status, so a second call on the same state would shift
 * it again.
 */
#include "forecast/statistics/solar_stats_table.h"

#include <cmath>
#include <string>

#include "chart/arcs.h"
#include "common/numbers.h"
#include "core/session.h"
#include "report/report_channels.h"

namespace {

std::string item(double x) { return num::report_item(x); }
std::string item(const Var& v) { return report_line_text(v); }

// One turn at most is added or taken, enough for asc + moon - sun with inputs in 0..360: 350 + 40
// - 10 = 380 gives 20. The second test also catches a tiny negative that rounds to 360 after the
// addition.
double reduce_below_full_turn(double x) {
    if (x < 0) x += 360;
    if (x >= 360) x -= 360;
    return x;
}

// true when the Sun stands on the arc from the Descendant forward to the
// Ascendant (houses VII to XII, above the horizon), taken across 0 degrees Aries.
bool sun_above_horizon(double asc, double desc, double sun) {
    // Measuring both arcs from the Descendant avoids the break at 0 degrees: with desc 300, asc
    // 120 and sun 10 the arcs are 70 and 180, so the result is true. A Sun exactly on either angle
    // gives false.
    const double to_sun = forward_arc(desc, sun);
    return to_sun > 0 && to_sun < forward_arc(desc, asc);
}

void line(Session& s, const std::string& text) { append_report_line(s, "statist_solar.txt", text); }

}  // namespace

double solar_lot_18(double asc, double sun, double moon) { return reduce_below_full_turn(asc + moon - sun); }

double solar_lot_17(double asc, double desc, double sun, double mars, double saturn) {
    double lot = sun_above_horizon(asc, desc, sun) ? asc + mars - saturn : asc + saturn - mars;
    if (lot < 0) lot += 360;
    if (lot > 360) lot -= 360;
    return lot;
}

void solar_statistics_table(Session& s) {
    ForecastState& f = s.forecast;
    PointArray& sol = s.solar_positions;
    const auto& names = s.planet_names;

    for (int i = 1; i <= 16; ++i) {
        // Only the whole degree counts: 15.9 becomes 15, odd, and costs a point, while 0.5 becomes
        // 0, even, and gains one.
        const double degree = std::floor(sol[i]);
        const bool even = std::fmod(degree, 2.0) == 0;
        f.solar_cosmic_status[i] = f.solar_cosmic_status[i] + (even ? 1 : -1);
    }

    const double asc = s.solar_cusps[1], desc = s.solar_cusps[7];
    const double lot_18 = solar_lot_18(asc, sol[1], sol[2]);
    const double lot_17 = solar_lot_17(asc, desc, sol[1], sol[5], sol[7]);
    sol[17] = lot_17;
    sol[18] = lot_18;

    for (int i = 1; i <= 17; ++i) line(s, names[i] + "  " + item(sol[i]));

    line(s, "         Бытовые аспекты Соляра                          Феноменальные");
    line(s, "                       +                    -                                   +                         -");
    for (int i = 1; i <= 16; ++i)
        line(s, names[i] + item(f.solar_everyday_aspects_plus[i]) + "   " + item(f.solar_everyday_aspects_minus[i]) +
                    "   " + item(f.solar_phenomenal_aspects_plus[i]) + "   " +
                    item(f.solar_phenomenal_aspects_minus[i]));

    line(s, " Cтатусы планет: ");
    line(s, "   КАРМИЧЕСКИЙ   КОСМИЧЕСКИЙ   АФЕТИЧЕСКИЙ   ДОБРОТА/ЗЛОБА");
    // The goodness column shows the solar chart's goodness, which the analysis of
    // the lord of the year accumulates in goodness_status.
    for (int i = 0; i <= 16; ++i)
        line(s, names[i] + item(f.solar_karmic_status[i]) + std::string(24, ' ') + item(f.solar_cosmic_status[i]) +
                    std::string(23, ' ') + item(f.solar_aphetic_status[i]) + std::string(21, ' ') +
                    item(s.goodness_status[i]));
}
