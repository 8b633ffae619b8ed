// What the text tables of the solar-return chart share: the gate helpers (the
// work values computed where they are read, the aspect windows of the solar
// Mercury and Moon), the partner scan and the case runners the scan calls. House
// terms and separations of two longitudes are taken on the circle
// (inside_forward_arc, short_separation of chart/arcs.h).
#pragma once

#include <initializer_list>
#include <limits>

#include "chart/arcs.h"
#include "chart/signs.h"
#include "core/session.h"
#include "forecast/solar_return/solar_cusp_rules.h"

namespace solar_return_rules {

using forecast_rules::Labels;

// The partner and the solar house handed to a text routine.
inline int partner_index(const Session& s) { return s.forecast.solar_return_texts.conjunction_partner_index; }
inline int solar_house(const Session& s) { return s.forecast.solar_return_texts.current_solar_house; }

// Work values, computed where the gates read them (signs: 1 Aries .. 12 Pisces,
// 360 counted as 0).
inline int transit_sun_sign(const Labels& x) { return sign_of(x.TP(kSun)); }
inline int transit_saturn_sign(const Labels& x) { return sign_of(x.TP(kSaturn)); }
inline int natal_asc_sign(const Labels& x) { return sign_of(x.natal_cusps(1)); }
inline int solar_asc_sign(const Labels& x) { return sign_of(x.solar_cusps(1)); }
inline int solar_cusp8_sign(const Labels& x) { return sign_of(x.solar_cusps(8)); }
inline int solar_moon_sign(const Labels& x) { return sign_of(x.SP(kMoon)); }
inline int solar_venus_sign(const Labels& x) { return sign_of(x.SP(kVenus)); }
// Lowers two thresholds of the Moon in solar house VII for a woman.
inline double moon_vii_sex_divisor(const Labels& x) { return x.sex() == kFemale ? 1.8 : 1; }

// An open window low < d < high on a separation.
struct Window {
    double low, high;
};
inline bool in_windows(double d, std::initializer_list<Window> windows) {
    for (const Window& w : windows)
        if (d > w.low && d < w.high) return true;
    return false;
}
inline constexpr double kOpen = std::numeric_limits<double>::infinity();

// A hard contact of the solar Mercury with solar planet p, with x its separation
// from Mercury: a conjunction under 3, a square above s and below 93, a
// sesquiquadrate above q and below 135.5, an opposition above o.
inline bool hard_contact(const Labels& x, int p, double s, double q, double o) {
    const double d = x.SSM(kMercury, p);
    return d < 3 || in_windows(d, {{q, 135.5}, {s, 93}, {o, kOpen}});
}

// The solar Moon's separation from solar point p (the Sun's cell is [Sun, Moon]).
inline double d(const Labels& x, int p) { return p == kSun ? x.SSM(kSun, kMoon) : x.SSM(kMoon, p); }
// A square, an opposition or a semi-square of the solar Moon with p.
inline bool tense(const Labels& x, int p) { return in_windows(d(x, p), {{87, 93}, {176, kOpen}, {44, 46}}); }
// A trine or a sextile of the solar Moon with p.
inline bool harmonious(const Labels& x, int p) { return in_windows(d(x, p), {{117, 123}, {57, 63}}); }

// For each partner k = first..last in conjunction_partner_index (left one past
// last): the separation d, the short way round, of the solar point `mover` from
// the partner's longitude; when taken(d, k) holds, the texts of that partner.
template <class Longitude, class Taken>
void scan_partners(Session& s, int mover, int first, int last, Longitude partner, Taken taken,
                   void (*texts)(Session&)) {
    int& k = s.forecast.solar_return_texts.conjunction_partner_index;
    for (k = first; k <= last; ++k)
        if (taken(short_separation(s.solar_positions[mover], partner(k)), k)) texts(s);
}

}  // namespace solar_return_rules

// The case runners of the conjunction scan, each for the partner in
// conjunction_partner_index.
void solar_sun_conjunction_texts(Session& s);
void solar_sun_closing_texts(Session& s);
void solar_moon_solar_conjunction_texts(Session& s);
void solar_moon_natal_conjunction_texts(Session& s);
void solar_mercury_solar_conjunction_texts(Session& s);
void solar_mercury_natal_conjunction_texts(Session& s);
void solar_venus_solar_conjunction_texts(Session& s);
void solar_venus_natal_conjunction_texts(Session& s);
void solar_mars_natal_conjunction_texts(Session& s);
