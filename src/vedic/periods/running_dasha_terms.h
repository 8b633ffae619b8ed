// The sidereal terms the running-dasha rules are written in: a body's sidereal
// sign, the Vedic whole-sign houses with their signs and lords, the n-th sign
// from a sign, and the lords in force.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string>

#include "chart/points.h"
#include "chart/signs.h"
#include "core/session.h"

namespace running_dasha {

// An element by an index; an index that is not whole or lies outside the array
// reads as unset.
template <class Array>
double at(const Array& a, double i) {
    if (!(i >= 0 && i < static_cast<double>(a.size())) || i != std::floor(i)) return 0;
    return a[static_cast<std::size_t>(i)];
}
template <std::size_t N>
const std::string& word_at(const std::array<std::string, N>& a, double i) {
    static const std::string none;
    if (!(i >= 0 && i < static_cast<double>(N)) || i != std::floor(i)) return none;
    return a[static_cast<std::size_t>(i)];
}

// The lords in force (chart points).
inline double maha(const Session& s) { return s.vedic.forecast_maha_lord; }
inline double antar(const Session& s) { return s.vedic.forecast_antar_lord; }

// S(x): the sidereal sign 1..12 of body x (0 the sidereal ascendant).
inline double S(const Session& s, double body) { return sign_of(at(s.sidereal_longitudes, body)); }

// The sign a count of n signs from sign x reaches, x itself being the first:
// x + n - 1, less 12 when above 12.
inline double nth_sign(double x, int n) {
    const double r = x + n - 1;
    return r > 12 ? r - 12 : r;
}

// The Vedic tables by house 1..12 (0 for another index).
inline double house_sign(const Session& s, double h) { return at(s.vedic.vedic_house_sign, h); }
inline double house_lord(const Session& s, double h) { return at(s.natal.vedic_house_lord, h); }
inline double lord_sign(const Session& s, double h) { return at(s.vedic.vedic_lord_sign, h); }
inline double navamsa_house_sign(const Session& s, double h) { return at(s.vedic.vedic_navamsa_house_sign, h); }
// The navamsa sign of body p.
inline double navamsa_sign(const Session& s, double p) { return at(s.vedic.vedic_navamsa_sign, p); }
inline double classical_ruler(const Session& s, double sign) { return at(s.natal.classical_sign_ruler, sign); }
inline const std::string& combust(const Session& s, double p) { return word_at(s.vedic.combust_flags, p); }

// The sidereal sign of a Vedic body as the natal run stored it (the nine lords).
inline double body_sign(const Session& s, int body) {
    const NatalState& n = s.natal;
    switch (body) {
        case kSun: return n.sidereal_sign_sun;
        case kMoon: return n.sidereal_sign_moon;
        case kMercury: return n.sidereal_sign_mercury;
        case kVenus: return n.sidereal_sign_venus;
        case kMars: return n.sidereal_sign_mars;
        case kJupiter: return n.sidereal_sign_jupiter;
        case kSaturn: return n.sidereal_sign_saturn;
        case kNorthNode: return n.sidereal_sign_rahu;
        case kSouthNode: return n.sidereal_sign_ketu;
        default: return 0;
    }
}

// Whether a body stands in one of these Vedic houses (its sign is the house's sign).
inline bool in_houses(const Session& s, int body, std::initializer_list<int> houses) {
    const double sign = body_sign(s, body);
    for (int h : houses)
        if (sign == house_sign(s, h)) return true;
    return false;
}
// Whether two bodies stand in one sign.
inline bool together(const Session& s, int a, int b) { return body_sign(s, a) == body_sign(s, b); }
// Whether a body's sign is one of these signs.
inline bool sign_in(const Session& s, int body, std::initializer_list<int> signs) {
    const double sign = body_sign(s, body);
    for (int x : signs)
        if (sign == x) return true;
    return false;
}

}  // namespace running_dasha
