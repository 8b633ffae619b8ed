#include "vedic/strength/vedic_strength.h"

#include <cmath>

#include "chart/arcs.h"
#include "chart/dignity_tables.h"
#include "chart/signs.h"
#include "core/session.h"
#include "vedic/strength/vedic_status.h"

namespace {

using Slots = VedicState::Slots;

// The degrees of a longitude past the start of its sign (0 <= x < 30).
double within_sign(double longitude) { return longitude - 30.0 * (sign_of(longitude) - 1); }

// The sign of a placement held as the start degree of its sign.
int sign_of_start(double start) { return static_cast<int>(start / 30) + 1; }

bool is_odd(int sign) { return sign % 2 == 1; }

// Deep debilitation of the Sun .. Saturn, degrees.
constexpr std::array<double, 8> kDeepDebilitation{0, 190, 213, 345, 177, 118, 275, 20};

// The six edges inside a sign that cut it into the seven parts of the saptamsa,
// each a seventh of 30 degrees rounded to the second.
double dms(double d, double m, double sec) { return d + m / 60 + sec / 3600; }
const std::array<double, 6> kSaptamsaEdges{dms(4, 17, 8), dms(8, 34, 17), dms(12, 51, 25),
                                           dms(17, 8, 34), dms(21, 25, 43), dms(25, 42, 52)};

// Natural relation of planet p (row) towards planet q (column), Sun .. Saturn:
// 1 friend, 0 neutral, -1 enemy.
constexpr int kNaturalRelation[8][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 1, 0, -1, 1, 1, -1},   // Sun
    {0, 1, 0, 1, 0, 0, 0, 0},     // Moon
    {0, 1, -1, 0, 1, 0, 0, 0},    // Mercury
    {0, -1, -1, 1, 0, 0, 0, 1},   // Venus
    {0, 1, 1, -1, 0, 0, 1, 0},    // Mars
    {0, 1, 1, -1, -1, 1, 0, 0},   // Jupiter
    {0, -1, -1, 1, 1, -1, 0, 0},  // Saturn
};

// The band of degrees of a planet in the sign of its moolatrikona, in the order
// tested, with the points it adds. A bound is strict unless marked inclusive.
struct Band {
    int planet;
    double from;
    bool from_inclusive;
    double to;
    int points;
};
constexpr std::array<Band, 13> kBirthChartBands{{
    {kSun, 120, false, 140, 45},
    {kSun, 140, false, 150, 30},
    {kMoon, 33, true, 60, 45},
    {kMars, -1e9, false, 12, 45},
    {kMars, 12, false, 30, 30},
    {kMercury, 165, true, 170, 45},
    {kJupiter, 240, true, 250, 45},
    {kVenus, 180, true, 195, 45},
    {kSaturn, 300, true, 320, 45},
    {kMercury, 170, false, 180, 30},
    {kJupiter, 250, false, 270, 30},
    {kVenus, 195, false, 210, 30},
    {kSaturn, 320, false, 330, 30},
}};

bool in_houses(const Session& s, int sign, std::initializer_list<int> houses) {
    for (int h : houses)
        if (s.vedic.vedic_house_sign[h] == sign) return true;
    return false;
}

}  // namespace

namespace vedic_steps {

// Step 1: the start degrees of the houses.
void house_start_degrees(Session& s) {
    Slots& c = s.vedic.vedic_cusp_degrees;
    c[1] = s.vedic.vedic_house_sign[1] * 30 - 30;
    for (int h = 2; h <= 13; ++h) {
        c[h] = c[h - 1] + 30;
        if (c[h] >= 360) c[h] -= 360;
    }
}

// Step 2: exaltation strength, the arc from deep debilitation / 3.
void exaltation_strength(Session& s) {
    VedicState& v = s.vedic;
    for (int p = 1; p <= 7; ++p) {
        v.vedic_debilitation_points[p] = kDeepDebilitation[p];
        const double d = short_separation(sidereal_of(s, p), kDeepDebilitation[p]);
        v.vedic_debilitation_distance[p] = d;
        v.vedic_exaltation_strength[p] = d / 3;
    }
}

// Step 3: the hora, the Sun's half (Leo, 120) or the Moon's (Cancer, 90).
void hora_signs(Session& s) {
    for (int i = 0; i <= 13; ++i) {
        const double l = sidereal_of(s, i);
        const bool first_half = within_sign(l) < 15;
        s.vedic.vedic_angle_work[i] = first_half == is_odd(sign_of(l)) ? 120 : 90;
    }
}

// Step 4: kendra strength by the kind of house that holds the planet.
void kendra_strength(Session& s) {
    for (int p = 1; p <= 7; ++p) {
        const int sign = sign_of(sidereal_of(s, p));
        if (in_houses(s, sign, {1, 4, 7, 10})) s.vedic.vedic_kendra_strength[p] += 60;
        if (in_houses(s, sign, {2, 5, 8, 11})) s.vedic.vedic_kendra_strength[p] += 30;
        if (in_houses(s, sign, {3, 6, 9, 12})) s.vedic.vedic_kendra_strength[p] += 15;
    }
}

// Step 5: the kendra and trikona flags and the drekkana of every point.
void flags_and_drekkana(Session& s) {
    VedicState& v = s.vedic;
    for (int i = 0; i <= 13; ++i) {
        const double l = sidereal_of(s, i);
        const int sign = sign_of(l);
        if (in_houses(s, sign, {1, 4, 7, 10})) v.vedic_kendra_flag[i] = 1;
        if (in_houses(s, sign, {1, 5, 9})) v.vedic_trikona_flag[i] = 1;
        const int decan = static_cast<int>(within_sign(l) / 10);
        v.vedic_drekkana_start[i] = 30.0 * (sign_after(sign, 4 * decan) - 1);
    }
}

// Step 6: 15 friendship points for a planet in the decan of its kind.
void drekkana_points(Session& s) {
    constexpr std::array<int, 8> kDecanOfKind{0, 0, 2, 1, 2, 0, 0, 1};
    for (int p = 1; p <= 7; ++p) {
        const int decan = static_cast<int>(within_sign(sidereal_of(s, p)) / 10);
        if (decan == kDecanOfKind[p]) s.vedic.vedic_friendship_points[p] += 15;
    }
}

// Step 7: the saptamsa, counted from the sign itself in an odd sign and from the
// seventh sign in an even one.
void saptamsa_signs(Session& s) {
    for (int i = 0; i <= 13; ++i) {
        const double l = sidereal_of(s, i);
        const int sign = sign_of(l);
        const double x = within_sign(l);
        int part = 0;
        while (part < 6 && kSaptamsaEdges[part] <= x) ++part;
        const int t = sign_after(sign, (is_odd(sign) ? 0 : 6) + part);
        s.vedic.vedic_varga_start_b[i] = 30.0 * (t - 1);
    }
}

// Step 8: the navamsa, the ninth parts of 3 1/3 degrees counted on from 0 Aries.
void navamsa_signs(Session& s) {
    for (int i = 0; i <= 13; ++i) {
        const int n = static_cast<int>(std::floor(3 * sidereal_of(s, i) / 10));
        s.vedic.vedic_navamsa_sign[i] = n % 12 + 1;
    }
}

// Step 9: 15 points when both the birth sign and the navamsa sign are of the
// planet's kind: even for the Moon and Venus, odd for the others.
void navamsa_points(Session& s) {
    for (int p : {kMoon, kVenus, kSun, kMercury, kMars, kJupiter, kSaturn}) {
        const bool want_odd = p != kMoon && p != kVenus;
        const int sign = sign_of(sidereal_of(s, p));
        const int navamsa = static_cast<int>(s.vedic.vedic_navamsa_sign[p]);
        if (is_odd(sign) == want_odd && is_odd(navamsa) == want_odd) s.vedic.vedic_navamsa_points[p] += 15;
    }
}

// Step 10: the twelfth parts, the band points of the birth chart and the own
// signs of the five divisional charts, each chart handed to the friendship.
void twelfth_part_signs(Session& s) {
    for (int i = 0; i <= 13; ++i) {
        const double l = sidereal_of(s, i);
        const int part = static_cast<int>(within_sign(l) / 2.5);
        s.vedic.vedic_varga_start_a[i] = 30.0 * (sign_after(sign_of(l), part) - 1);
    }
}

void birth_chart_band_points(Session& s) {
    for (const Band& b : kBirthChartBands) {
        const double l = sidereal_of(s, b.planet);
        const bool above = b.from_inclusive ? l >= b.from : l > b.from;
        if (above && l < b.to) s.vedic.vedic_position_points[b.planet] += b.points;
    }
}

void dignity_loop(Session& s) {
    VedicState& v = s.vedic;
    const std::array<const Slots*, 7> charts{nullptr, nullptr, &v.vedic_navamsa_sign, &v.vedic_drekkana_start,
                                             &v.vedic_varga_start_b, &v.vedic_angle_work, &v.vedic_varga_start_a};
    for (int k = 1; k <= 6; ++k) {
        Slots placement{};
        for (int p = 1; p <= 7; ++p) {
            if (k == 1) {
                placement[p] = sidereal_of(s, p);
                continue;
            }
            placement[p] = (*charts[k])[p];
            const int sign = k == 2 ? static_cast<int>(placement[p]) : sign_of_start(placement[p]);
            if (sign == dignity::kFirstDomicileSign[p]) v.vedic_position_points[p] += 30;
        }
        vedic_natural_friendship(s, k, placement);
    }
}

// Step 11: the directional strength, the arc from the planet's weak point / 3
// (0 on it, 60 opposite), and the totals.
void directional_strength_and_totals(Session& s) {
    VedicState& v = s.vedic;
    constexpr std::array<int, 8> kWeakHouse{0, 4, 10, 7, 10, 4, 7, 1};
    for (int p : {kSun, kMars, kJupiter, kMercury, kVenus, kMoon, kSaturn}) {
        const double d = short_separation(sidereal_of(s, p), v.vedic_cusp_degrees[kWeakHouse[p]]);
        v.vedic_directional_strength[p] = d / 3;
    }
    for (int p = 1; p <= 7; ++p)
        v.vedic_strength_total[p] = v.vedic_exaltation_strength[p] + v.vedic_position_points[p] +
                                    v.vedic_navamsa_points[p] + v.vedic_kendra_strength[p] +
                                    v.vedic_friendship_points[p];
}

}  // namespace vedic_steps

double sidereal_of(const Session& s, int point) { return reduce_longitude(s.sidereal_longitudes[point]); }

int sign_after(int sign, int k) { return (sign - 1 + k) % 12 + 1; }

int vedic_house_of_sign(const Session& s, int sign) {
    for (int h = 1; h <= 12; ++h)
        if (s.vedic.vedic_house_sign[h] == sign) return h;
    return 0;
}

void vedic_natural_friendship(Session& s, int chart, const std::array<double, 15>& placement) {
    VedicState& v = s.vedic;
    auto sign_in_chart = [&](double value) { return chart == 2 ? static_cast<int>(value) : sign_of_start(value); };
    for (int p = 1; p <= 7; ++p) {
        const int sign = chart == 1 ? sign_of(placement[p]) : sign_in_chart(placement[p]);
        const int lord = dignity::kClassicalSignRuler[sign];
        const int lord_sign = chart == 1 ? sign_of(sidereal_of(s, lord)) : sign_in_chart(placement[lord]);
        if (lord_sign == sign) continue;
        const int relation = kNaturalRelation[p][lord];
        const int d = std::abs(sign - lord_sign);
        const bool temporal_friend = d < 4 || d > 8;
        static constexpr const char* kFriendWord[3] = {"NEJTR", "DRUZBA", "Bdrug"};
        static constexpr const char* kEnemyWord[3] = {"Bvrag", "VRAZDA", "NEJTR"};
        static constexpr int kFriendPoints[3] = {10, 15, 20};
        static constexpr int kEnemyPoints[3] = {2, 4, 10};
        v.vedic_planet_relation[p] = temporal_friend ? kFriendWord[relation + 1] : kEnemyWord[relation + 1];
        v.vedic_friendship_points[p] += temporal_friend ? kFriendPoints[relation + 1] : kEnemyPoints[relation + 1];
    }
}

void vedic_strength_components(Session& s) {
    using namespace vedic_steps;
    house_start_degrees(s);
    exaltation_strength(s);
    hora_signs(s);
    kendra_strength(s);
    flags_and_drekkana(s);
    drekkana_points(s);
    saptamsa_signs(s);
    navamsa_signs(s);
    navamsa_points(s);
    twelfth_part_signs(s);
    birth_chart_band_points(s);
    dignity_loop(s);
    directional_strength_and_totals(s);
}

void vedic_strength_driver(Session& s) {
    NatalStatusState& n = s.natal;
    n.life_score_children = n.life_score_children_troubles = 0;
    n.life_score_wealth = n.life_score_poverty = 0;
    n.life_score_marriage = n.life_score_marriage_troubles = 0;
    n.illness_score = n.health_score = 0;

    VedicState& v = s.vedic;
    v.sidereal_ascendant = reduce_longitude(s.natal_cusps[1] - s.natal.ayanamsa);
    v.vedic_house_sign[1] = sign_of(v.sidereal_ascendant);
    for (int h = 2; h <= 12; ++h) v.vedic_house_sign[h] = sign_after(static_cast<int>(v.vedic_house_sign[h - 1]), 1);

    vedic_strength_components(s);
    vedic_planet_status_points(s);

    v.vedic_navamsa_house_sign[1] = v.vedic_navamsa_sign[0];
    for (int h = 2; h <= 12; ++h)
        v.vedic_navamsa_house_sign[h] = sign_after(static_cast<int>(v.vedic_navamsa_house_sign[h - 1]), 1);
}
