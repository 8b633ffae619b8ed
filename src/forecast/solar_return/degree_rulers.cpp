#include "forecast/solar_return/degree_rulers.h"

#include <cmath>

#include "chart/arcs.h"
#include "chart/points.h"
#include "core/session.h"

namespace {

// The groups of rulers that the counters tell apart: the Moon, Venus, Neptune and
// Proserpina; the fire bodies with Pluto; and the planets of the classical
// heptad but Mercury, with Neptune.
constexpr PointSet kMoonVenusNeptuneProserpina{kMoon, kVenus, kNeptune, kProserpina};
constexpr PointSet kFireBodiesAndPluto = kFireBodies + PointSet{kPluto};
constexpr PointSet kHeptadButMercuryWithNeptune{kSun, kMoon, kVenus, kMars, kJupiter, kSaturn, kNeptune};

// true when x lies strictly inside the forward arc from `from` to `to`.
bool strictly_on_arc(double x, double from, double to) {
    const double along = forward_arc(from, x);
    return along > 0 && along < forward_arc(from, to);
}

}  // namespace

// The half of the zodiac below the horizon runs from the Ascendant on to the
// Descendant, the half above from the Descendant on to the Ascendant; both are
// taken as arcs, so a horizon that crosses 0 degrees Aries splits the chart as well.
bool below_natal_horizon(const Session& s, double n) {
    return strictly_on_arc(n, s.natal_cusps[1], s.natal_cusps[7]);
}

bool above_natal_horizon(const Session& s, double n) {
    return strictly_on_arc(n, s.natal_cusps[7], s.natal_cusps[1]);
}

void cusp_range_counter_b(Session& s, int body, int ruler) {
    double& cosmic = s.forecast.solar_cosmic_status[body];
    const double n = s.natal_positions[body];
    cosmic += 1;
    if (above_natal_horizon(s, n) && kMoonVenusNeptuneProserpina.contains(ruler)) cosmic -= 1;
    if (below_natal_horizon(s, n) && kAirBodies.contains(ruler)) cosmic -= 1;
}

void planet_score_adjust_solar(Session& s, int body, int ruler) {
    double& cosmic = s.forecast.solar_cosmic_status[body];
    const double n = s.natal_positions[body];
    if (kMoonVenusNeptuneProserpina.contains(ruler)) cosmic += 1;
    if (above_natal_horizon(s, n) && kFireBodiesAndPluto.contains(ruler)) cosmic -= 1;
    if (kAirBodies.contains(ruler)) cosmic += 1;
}

void cusp_range_counter_a(Session& s, int body, int ruler) {
    double& cosmic = s.cosmic_status[body];
    const double n = s.natal_positions[body];
    if (below_natal_horizon(s, n) && kHeptadButMercuryWithNeptune.contains(ruler)) cosmic -= 1;
    if (kAirBodies.contains(ruler)) cosmic += 1;
}

int solar_degree_ruler(Session& s, int body, BandTable table) {
    ForecastState& f = s.forecast;
    const int p = degree_band_position(s.solar_positions[body], 1);
    const int r = degree_band_ruler(s.solar_positions[body], 1, table);
    f.solar_cosmic_status[body] += p == r ? 0.5 : -0.5;
    f.solar_aphetic_status[r] += 3;
    return r;
}

void solar_second_degree_pass(Session& s) {
    for (int i = 1; i <= 16; ++i) {
        const int r = solar_degree_ruler(s, i, BandTable::Alternate);
        if ((kFireBodiesAndPluto + PointSet{kSaturn}).contains(i))
            cusp_range_counter_b(s, i, r);
        else if (kMoonVenusNeptuneProserpina.contains(i))
            planet_score_adjust_solar(s, i, r);
        else if (kAirBodies.contains(i))
            cusp_range_counter_a(s, i, r);
    }
}

// Algol's longitude moves about 50 seconds of arc a year with the precession; the
// three places and their spans of years are those the analysis has always used.
bool on_algol(double x, double y) {
    return (std::fabs(x - 55.5) < 0.3 && y > 1940 && y < 1960) ||
           (std::fabs(x - 55.75) < 0.3 && y > 1960 && y < 1980) || (std::fabs(x - 56) < 0.3 && y > 1968 && y < 2002);
}

void solar_algol_penalty(Session& s) {
    for (int i = 1; i <= 16; ++i)
        if (on_algol(s.solar_positions[i], s.work_year)) s.forecast.solar_aphetic_status[i] -= 5;
}
