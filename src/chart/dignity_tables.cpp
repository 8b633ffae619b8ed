#include "chart/dignity_tables.h"

#include <cmath>

namespace dignity {

namespace {

// Ptolemaic terms: for each sign, five (ruler, end in degrees of the sign) pairs;
// a term runs from the end of the one before (inclusive) to its own end (exclusive).
struct Term {
    int ruler;
    int end;
};
constexpr Term kTerms[12][5] = {
    {{kJupiter, 6}, {kVenus, 14}, {kMercury, 21}, {kMars, 26}, {kSaturn, 30}},  // Aries
    {{kVenus, 8}, {kMercury, 15}, {kJupiter, 22}, {kSaturn, 26}, {kMars, 30}},  // Taurus
    {{kMercury, 7}, {kJupiter, 14}, {kVenus, 21}, {kSaturn, 25}, {kMars, 30}},  // Gemini
    {{kMars, 6}, {kJupiter, 13}, {kMercury, 20}, {kVenus, 27}, {kSaturn, 30}},  // Cancer
    {{kSaturn, 6}, {kMercury, 13}, {kVenus, 19}, {kJupiter, 25}, {kMars, 30}},  // Leo
    {{kMercury, 7}, {kVenus, 13}, {kJupiter, 18}, {kSaturn, 24}, {kMars, 30}},  // Virgo
    {{kSaturn, 6}, {kVenus, 11}, {kJupiter, 19}, {kMercury, 29}, {kMars, 30}},  // Libra
    {{kMars, 6}, {kJupiter, 14}, {kVenus, 21}, {kMercury, 27}, {kSaturn, 30}},  // Scorpio
    {{kJupiter, 8}, {kVenus, 14}, {kMercury, 19}, {kSaturn, 25}, {kMars, 30}},  // Sagittarius
    {{kVenus, 6}, {kMercury, 12}, {kJupiter, 19}, {kMars, 25}, {kSaturn, 30}},  // Capricorn
    {{kSaturn, 6}, {kMercury, 12}, {kVenus, 20}, {kJupiter, 25}, {kMars, 30}},  // Aquarius
    {{kVenus, 8}, {kJupiter, 14}, {kMercury, 20}, {kMars, 26}, {kSaturn, 30}},  // Pisces
};

// The Chaldean order from the first face of Aries.
constexpr int kFaceCycle[7] = {kMars, kSun, kVenus, kMercury, kMoon, kSaturn, kJupiter};

}  // namespace

int day_triplicity_ruler(int sign) {
    if (sign < 1 || sign > 12) return 0;
    static constexpr int kDay[4] = {kSun, kVenus, kSaturn, kVenus};  // fire, earth, air, water
    return kDay[(sign - 1) % 4];
}

int night_triplicity_ruler(int sign) {
    if (sign < 1 || sign > 12) return 0;
    static constexpr int kNight[4] = {kJupiter, kMoon, kMercury, kMars};
    return kNight[(sign - 1) % 4];
}

int term_ruler_of(double longitude) {
    if (!(longitude >= 0)) return kTerms[0][0].ruler;
    if (longitude >= 360) return kTerms[11][4].ruler;
    const int sign = static_cast<int>(longitude / 30);
    const double within = longitude - 30.0 * sign;
    for (const Term& t : kTerms[sign])
        if (within < t.end) return t.ruler;
    return kTerms[sign][4].ruler;
}

int face_ruler_of(double longitude) {
    int k = 0;
    if (longitude >= 360) k = 35;
    else if (longitude >= 0) k = static_cast<int>(longitude / 10);
    return kFaceCycle[k % 7];
}

}  // namespace dignity

int degree_band_position(double x, double band_width) {
    const long long band = static_cast<long long>(std::floor(x / band_width));
    return static_cast<int>(((band % 14) + 14) % 14);
}

int degree_band_ruler(double x, double band_width, BandTable table) {
    const int p = degree_band_position(x, band_width);
    return table == BandTable::Standard ? kDivisionRulerCycle[p] : kAlternateDivisionRulerCycle[p];
}
