/*
 * Finds transit contacts by running a constant table of loops. A driver picks its own rows from
 * the table; for each natal point of a row the code works out the orb, measures the separation
 * from the moving planet and calls the row's reading when the aspect test passes. The session
 * carries the shared state: the pass decides which positions move and which rows run, and the
 * current point index must be set before a reading is called.
 */
#include "forecast/transits/transit_drivers.h"

#include <cmath>

#include "chart/arcs.h"
#include "core/session.h"
#include "forecast/transits/transit_jupiter_venus_conjunction_texts.h"
#include "forecast/transits/transit_mars_house_texts.h"
#include "forecast/transits/transit_mars_opposition_texts.h"
#include "forecast/transits/transit_saturn_jupiter_opposition_texts.h"
#include "forecast/transits/transit_saturn_jupiter_square_texts.h"
#include "forecast/transits/transit_sextile_texts.h"
#include "forecast/transits/transit_slow_conjunction_texts.h"
#include "forecast/transits/transit_sun_mars_square_texts.h"
#include "forecast/transits/transit_trine_texts.h"
#include "forecast/transits/transit_venus_square_texts.h"

namespace {

using Labels = ForecastLabels;
using D = TransitDriver;
using enum TransitAspect;
using Motion = TransitMotionRule;
using Passes = TransitPasses;

// True in pass 1 only, so an orb change guarded by it leaves the transit pass of the year forecast
// at the base orb.
bool solar_pass(const Labels& x) { return x.cs85() == 1; }
// Unlike solar_pass this holds in both passes of the year forecast, so the sextile and trine loops
// get orb 3 in each, before their motion rule.
bool year(const Labels& x) { return x.fm() == kYearForecast; }

// clang-format off
const std::array<TransitLoop, 20> kLoops{{
    // con9
    {D::con9, kNeptune, 1, 15, 2, {{{3, solar_pass}}}, Motion::Year, Passes::Every, Conjunction,
     transit_neptune_conjunction_texts},
    {D::con9, kUranus, 1, 16, 2, {{{2.5, [](const Labels& x) { return x.k == kMars; }}, {3, solar_pass}}}, Motion::Year,
     Passes::Every, Conjunction, transit_uranus_conjunction_texts},
    {D::con9, kSaturn, 1, 10, 3, {}, Motion::None, Passes::Every, ConjunctionUnder3, transit_saturn_conjunction_texts},
    {D::con9, kJupiter, 1, 16, 2, {{{3, solar_pass}}}, Motion::Year, Passes::Every, Conjunction,
     transit_jupiter_conjunction_texts},
    {D::con9, kVenus, 1, 16, 2, {{{1, [](const Labels& x) { return x.k >= kPluto; }}}}, Motion::None, Passes::DayOnly,
     Conjunction, transit_venus_conjunction_texts},
    // tr_2
    {D::tr_2, kSaturn, 1, 10, 1, {{{3, solar_pass}}}, Motion::TransitPass, Passes::Every, Opposition,
     transit_saturn_opposition_texts},
    {D::tr_2, kJupiter, 1, 10, 1.5, {{{3, [](const Labels& x) { return x.fm() == kYearForecast || x.NA(x.k) > 65; }}}},
     Motion::TransitPass, Passes::Every, Opposition, transit_jupiter_opposition_texts},
    {D::tr_2, kMars, 1, 16, 1.5,
     {{{3, [](const Labels& x) { return x.NA(x.k) > 70 || x.NA(kMars) > 70; }},
       {4.8, [](const Labels& x) { return x.NA(x.k) > 65 && x.NA(kMars) > 55; }},
       {6, [](const Labels& x) {
            // One of the three alternatives is enough for orb 6, and as the last change it wins
            // over 3 and 4.8. With NA 66 for the point and 56 for Mars the second change sets 4.8,
            // a contact beyond 175.2; if SK of Mars is also -3, this one sets 6 and contacts start
            // beyond 174.
            return x.TA(kPluto) > 15 || (x.NA(x.k) > 65 && std::abs(x.SK(kMars)) > 2.5) ||
                   (std::abs(x.NK(kMars)) > 5 && x.NA(x.k) > 65 && x.SA(kMars) > 5 && x.TA(kMars) > 9);
        }}}},
     Motion::None, Passes::DayOnly, Opposition, transit_mars_opposition_texts},
    // tr907: the three loops of the days first. The Mars orb, set once before its
    // loop, widens at natal Pluto and stays wide for the points after it.
    {D::tr907, kMars, 1, 15, 1.5, {{{3.7, [](const Labels& x) { return x.k >= kPluto; }}}}, Motion::None,
     Passes::DayOnly, Square, transit_mars_square_texts},
    {D::tr907, kSun, 1, 16, 1, {{{1.5, [](const Labels& x) { return x.NA(kSun) > 65 && std::abs(x.NK(kSun)) > 5; }}}},
     Motion::None, Passes::DayOnly, Square, qw1},
    {D::tr907, kVenus, 1, 16, 0, {}, Motion::None, Passes::DayOnly, VenusSquareBand, transit_venus_square_texts},
    {D::tr907, kJupiter, 1, 15, 1.5, {{{3, solar_pass}}}, Motion::Year, Passes::Every, Square,
     transit_jupiter_square_texts},
    {D::tr907, kSaturn, 1, 16, 1, {{{3, solar_pass}}}, Motion::Year, Passes::Every, SquareWithBounds,
     transit_saturn_square_texts},
    // tr60
    {D::tr60, kPluto, 1, 16, 1,
     {{{3, year}, {1.3, [](const Labels& x) { return x.SAP(x.k) > 65 || x.SAP(kPluto) > 65; }}}},
     Motion::TransitPass, Passes::Every, Sextile, transit_pluto_sextile_texts},
    {D::tr60, kSaturn, 1, 16, 1, {{{3, year}}}, Motion::TransitPass, Passes::Every, Sextile,
     transit_saturn_sextile_texts},
    {D::tr60, kJupiter, 1, 16, 1.5, {{{3, year}}}, Motion::TransitPass, Passes::Every, Sextile,
     transit_jupiter_sextile_texts},
    // tr120
    {D::tr120, kPluto, 1, 16, 1, {{{3, year}}}, Motion::Year, Passes::Every, Trine, transit_pluto_trine_texts},
    {D::tr120, kNeptune, 1, 15, 1, {{{3, year}}}, Motion::Year, Passes::Every, Trine, transit_neptune_trine_texts},
    {D::tr120, kSaturn, 1, 15, 2, {{{3, year}}}, Motion::Year, Passes::Every, Trine, transit_saturn_trine_texts},
    {D::tr120, kJupiter, 1, 15, 2, {{{3, year}}}, Motion::Year, Passes::Every, Trine, transit_jupiter_trine_texts},
}};
// clang-format on

void run_driver(Session& s, TransitDriver driver) {
    // Rows of one driver run in table order, so moving a row within its group reorders the
    // readings.
    for (const TransitLoop& loop : kLoops)
        if (loop.driver == driver) run_transit_loop(s, loop);
}

}  // namespace

const std::array<TransitLoop, 20>& transit_loops() { return kLoops; }

// This is net displacement, not path length: a planet that turned back to near its starting
// longitude gives a small value. From 359 to 2 degrees the result is 3.
double period_motion(const Session& s, int planet) {
    return short_separation(s.transit_positions[planet], s.solar_positions[planet]);
}

double transit_orb(Session& s, const TransitLoop& loop, int k) {
    const Labels x(s, k);
    double orb = loop.orb;
    // There is no break, so a later change that holds replaces an earlier one: at natal Mars in
    // the solar pass the Uranus conjunction goes from 2 to 2.5 and then to 3. Unfilled slots have
    // a null when and are skipped.
    for (const OrbChange& change : loop.changes)
        if (change.when && change.when(x)) orb = change.orb;
    const bool motion_applies = (loop.motion == Motion::Year && x.fm() == kYearForecast) ||
                                (loop.motion == Motion::TransitPass && x.cs85() == 2);
    if (motion_applies) {
        const double motion = period_motion(s, loop.planet);
        // The motion replaces whatever the changes chose, not just the base orb. A year trine at
        // orb 3 with a motion of 0.6 keeps contacts between 119.4 and 120.6; a motion of exactly 1
        // leaves the 3.
        if (motion < 1) orb = motion;
    }
    return orb;
}

// Expects d from 0 to 180. At orb 0 the strict tests that use the orb find nothing, whereas
// SquareWithBounds still accepts exactly 90.
bool transit_contact(TransitAspect aspect, double d, double orb) {
    switch (aspect) {
        case Conjunction: return d < orb;
        case ConjunctionUnder3: return d < 3;
        case Opposition: return d > 180 - orb;
        case Square: return 90 - orb < d && d < 90 + orb;
        case SquareWithBounds: return 90 - orb <= d && d <= 90 + orb;
        // The band is lopsided, 2.1 degrees below 90 and 1.5 above, and ignores the orb, so the 0
        // in the Venus row does not shut that loop off.
        case VenusSquareBand: return 87.9 < d && d < 91.5;
        case Sextile: return 60 - orb < d && d < 60 + orb;
        case Trine: return 120 - orb < d && d < 120 + orb;
    }
    return false;
}

bool transit_loop_runs(const Session& s, const TransitLoop& loop) {
    return loop.passes == Passes::Every || s.chart_state[kForecastPass].num() == 0;
}

void run_transit_loop(Session& s, const TransitLoop& loop) {
    if (!transit_loop_runs(s, loop)) return;
    const PointArray& moving = s.chart_state[kForecastPass].num() == 1 ? s.solar_positions : s.transit_positions;
    for (int k = loop.first; k <= loop.last; ++k) {
        // Set from the loop's own counter before the reading is called, so a reading that altered
        // the index could not change which points follow.
        s.current_point_index = k;
        const double orb = transit_orb(s, loop, k);
        const double d = short_separation(s.natal_positions[k], moving[loop.planet]);
        if (transit_contact(loop.aspect, d, orb) && loop.texts) loop.texts(s);
    }
    // A loop that its pass skips returns before this and leaves the index as it was.
    s.current_point_index = loop.last + 1;
}

void con9(Session& s) { run_driver(s, D::con9); }
void tr_2(Session& s) { run_driver(s, D::tr_2); }
void tr907(Session& s) { run_driver(s, D::tr907); }
void tr60(Session& s) {
    run_driver(s, D::tr60);
    if (s.forecast_mode == kForecastByDays) transit_mars_house_texts(s);
}
void tr120(Session& s) { run_driver(s, D::tr120); }

// The order between drivers comes from these calls, not from the table, since each driver scans
// the whole table for its own rows.
void transit_drivers(Session& s) {
    con9(s);
    tr_2(s);
    tr907(s);
    tr60(s);
    tr120(s);
}
