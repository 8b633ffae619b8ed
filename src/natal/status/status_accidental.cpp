#include "natal/status/status_accidental.h"

#include <cmath>

#include "chart/arcs.h"
#include "chart/dignity_tables.h"
#include "chart/signs.h"
#include "core/session.h"
#include "natal/tables/dignity.h"
#include "natal/status/status_engine.h"

namespace {

const double kCazimi = 17.0 / 60.0;  // 17 minutes of arc

int ruler_of_sign(const Session& s, int sign) {
    const NatalTablesState& nt = s.natal;
    return (sign >= 1 && sign <= 12) ? static_cast<int>(nt.modern_sign_ruler[sign]) : 0;
}

// A body behind the Sun stands earlier in the order of the signs, less than half
// a circle back; across 0 Aries too (a body at 359 is behind a Sun at 1).
bool behind_sun(double body, double sun) { return forward_arc(body, sun) > 0 && forward_arc(body, sun) < 180; }
bool ahead_of_sun(double body, double sun) {
    const double a = forward_arc(sun, body);
    return a > 0 && a <= 180;
}

void add_quality(Session& s, int planet, PlanetQuality q) { s.profession.planet_qualities[planet][q] += 1; }

}  // namespace

// The ruler of the sign whose number is the body's house, and the
// ruler and exaltation ruler of the body's sign.
void accidental_house_and_sign_rulers(Session& s) {
    if (s.time_known()) {
        for (int k = 1; k <= 16; ++k) {
            const int ruler = ruler_of_sign(s, status_house_of(s, s.natal_positions[k]));
            if (ruler > 0) s.aphetic_status[ruler] += 7;
        }
    }
    for (int k = 1; k <= 16; ++k) {
        const int sign = sign_number(s.natal_positions[k]);
        if (const int r = ruler_of_sign(s, sign); r > 0) s.aphetic_status[r] += 1;
        if (const int r = recorded_exaltation_ruler(s, sign); r > 0) s.aphetic_status[r] += 1;
    }
}

// The distance from the Sun, the short way round.
void accidental_distance_from_sun(Session& s) {
    NatalStatusState& ns = s.natal;
    for (int k = 2; k <= 16; ++k) {
        const double d = short_separation(s.natal_positions[k], s.natal_positions[1]);
        if (d < kCazimi) {
            s.aphetic_status[k] += 3;
            ns.accidental_dignity_score[k] += 3;
        }
        if (d > kCazimi && d < 17) {
            s.aphetic_status[k] -= 1;
            ns.accidental_dignity_score[k] -= 2;
            if (d < 8.5) {
                s.aphetic_status[k] -= 3;
                ns.accidental_dignity_score[k] -= 5;
            }
        } else if (d > kCazimi) {
            s.aphetic_status[k] += 5;
            ns.accidental_dignity_score[k] += 5;
        }
    }
}

namespace {

struct HouseScore {
    double aphetic, accidental;
};
// Aphetic and accidental points by house 1..12.
constexpr HouseScore kHouseScores[13] = {
    // clang-format off
    {0, 0},                    // unused
    {5, 5},  {3, 3}, {1, 1},   // I, II, III
    {4, 4},  {3, 3}, {0, -2},  // IV, V, VI
    {4, 4},  {0, -2}, {2, 2},  // VII, VIII, IX
    {5, 5},  {4, 4}, {0, -5},  // X, XI, XII
    // clang-format on
};

}  // namespace

// The house of each body, its sect by sign and house, and the house-lord
// condition of the house it stands in.
void accidental_houses(Session& s) {
    if (!s.time_known()) return;
    NatalStatusState& ns = s.natal;
    NatalTablesState& nt = s.natal;
    const bool mercury_odd = ns.odd_harmonic_aspect_count[3] > ns.even_harmonic_aspect_count[3];
    const bool mercury_even = ns.odd_harmonic_aspect_count[3] < ns.even_harmonic_aspect_count[3];
    for (int k = 1; k <= 16; ++k) {
        const int h = status_house_of(s, s.natal_positions[k]);
        const int sign = sign_number(s.natal_positions[k]);
        const bool odd_sign = sign % 2 == 1;
        const bool diurnal = k == 1 || k == 5 || k == 6 || k == 7 || (k == 3 && mercury_odd);
        const bool nocturnal = k == 2 || k == 4 || (k == 3 && mercury_even);
        if (diurnal && odd_sign && h > 6) s.aphetic_status[k] += 2;
        if (nocturnal && !odd_sign && h < 7) s.aphetic_status[k] += 2;
        if (h < 1 || h > 12) continue;
        s.aphetic_status[k] += kHouseScores[h].aphetic;
        ns.accidental_dignity_score[k] += kHouseScores[h].accidental;
        if (s.planet_state[k] == "DOB") nt.house_lord_condition_score[h] += 2;
    }
}

// Mars, Jupiter and Saturn on either side of the Sun.
static void superior_planets_and_sun(Session& s) {
    NatalStatusState& ns = s.natal;
    const double sun = s.natal_positions[1];
    const int hs = status_house_of(s, sun);
    for (int k = 5; k <= 7; ++k) {
        const double lk = s.natal_positions[k];
        const int hk = status_house_of(s, lk);
        if (behind_sun(lk, sun) && hk <= hs && hs < 7 && (hk > 9 || hk < 7)) {
            s.aphetic_status[k] += 2;
            ns.accidental_dignity_score[k] += 2;
            if (k == 7) {
                add_quality(s, 7, kCold);
                add_quality(s, 7, kMoisture);
            } else if (k == 5) {
                add_quality(s, 5, kHeat);
                add_quality(s, 5, kDryness);
            } else {
                add_quality(s, 6, kMoisture);
                add_quality(s, 6, kHeat);
            }
        }
        if (ahead_of_sun(lk, sun) && hk >= hs && hk > 3 && hk < 10 && hs > 2 && hs < 10)
            add_quality(s, k, k == 6 ? kMoisture : kDryness);
    }
}

// Mercury and Venus on either side of the Sun.
static void inferior_planets_and_sun(Session& s) {
    NatalStatusState& ns = s.natal;
    const double sun = s.natal_positions[1];
    const int hs = status_house_of(s, sun);
    for (int k = 3; k <= 4; ++k) {
        const double lk = s.natal_positions[k];
        const int hk = status_house_of(s, lk);
        if (behind_sun(lk, sun)) {
            if (hk <= hs) {
                ns.accidental_dignity_score[k] -= 2;
                add_quality(s, k, kHeat);
                if (k == 4) add_quality(s, 4, kMoisture);
            }
        } else if (hk >= hs) {
            ns.accidental_dignity_score[k] += 2;
            add_quality(s, k, k == 3 ? kDryness : kMoisture);
        }
    }
}

// The Sun on the arc from cusp IV forward to cusp X.
void accidental_sun_between_angles(Session& s) {
    NatalStatusState& ns = s.natal;
    const double c4 = s.natal_cusps[4];
    const double from_ic = forward_arc(c4, s.natal_positions[1]);
    const bool between = from_ic > 0 && from_ic < forward_arc(c4, s.natal_cusps[10]);
    ns.accidental_dignity_score[1] += between ? 2 : -2;
}

// The rulers of the cusps, and bodies on a cusp when the birth
// minute is known.
void accidental_cusp_rulers_and_contacts(Session& s) {
    if (!s.time_known()) return;
    for (int h = 1; h <= 12; ++h) {
        const int r = ruler_of_sign(s, sign_of(s.natal_cusps[h]));
        if (r == 0) continue;
        s.aphetic_status[r] += 3;
        if (h == 10) s.aphetic_status[r] += 2;
        if (h == 1) s.aphetic_status[r] += 5;
    }
    if (s.birth_time_accuracy() != kBirthTimeToTheMinute) return;
    for (int k = 1; k <= 16; ++k)
        for (int c = 1; c <= 12; ++c)
            if (std::fabs(s.natal_cusps[c] - s.natal_positions[k]) < 1) s.aphetic_status[k] += 3;
}

// Contacts with the Moon and the Sun, and the via combusta.
void accidental_moon_sun_and_via_combusta(Session& s) {
    const NatalStatusState& ns = s.natal;
    for (int k = 3; k <= 16; ++k) {
        if (ns.separation_matrix[point_pair_cell(2, k)] < 12) {
            s.aphetic_status[k] += 1;
            const double from_sun = ns.separation_matrix[point_pair_cell(1, k)];
            if (from_sun < 17 && from_sun != 0) s.aphetic_status[k] += 2;
            if ((from_sun > 112 && from_sun < 127) || (from_sun > 52 && from_sun < 67)) s.aphetic_status[k] += 2;
        }
        if (s.natal_positions[k] > 199 && s.natal_positions[k] < 213) s.aphetic_status[k] -= 1;
    }
}

void vedic_house_balance(Session& s) {
    const VedicState& vedic = s.vedic;
    NatalTablesState& nt = s.natal;
    for (int h = 1; h <= 12; ++h)
        nt.house_lord_condition_score[h] +=
            vedic.vedic_benefic_aspect_count[h] > vedic.vedic_malefic_aspect_count[h] ? 4 : -4;
}

void accidental_sides_of_sun(Session& s) {
    superior_planets_and_sun(s);
    inferior_planets_and_sun(s);
}

void accidental_dignity_and_house_scores(Session& s) {
    accidental_house_and_sign_rulers(s);
    accidental_distance_from_sun(s);
    accidental_houses(s);
    if (s.time_known()) vedic_house_balance(s);
    accidental_sides_of_sun(s);
    accidental_sun_between_angles(s);
    accidental_cusp_rulers_and_contacts(s);
    accidental_moon_sun_and_via_combusta(s);
}
