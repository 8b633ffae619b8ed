/*
 * Scores how well each planet signifies the profession by adding and subtracting small fixed
 * weights in Session::profession_significance. The five stages share that array, the quality
 * table, the category counters and the auxiliary scores, so their order matters: later tests read
 * what earlier steps left behind. Two kinds of house are used side by side, natal cusps searched
 * through house_of and Vedic houses whose sign numbers are compared with sidereal signs. The last
 * stage settles ties, fills in a missing septenary doryphory and names a provisional significator
 * for the ranking that follows. Running a stage twice counts its weights twice.
 */
#include "profession/significance/profession_significance.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "astro/house_of_longitude.h"
#include "chart/arcs.h"
#include "chart/points.h"
#include "chart/signs.h"
#include "common/numbers.h"
#include "core/chart_state.h"
#include "core/session.h"
#include "reading/reading_context.h"
#include "profession/significance/house_bonus.h"

namespace {

// Planet numbers are passed around as doubles, and this turns one into an array index. The value
// must already be a non-negative number, so helpers that take a ruler or almuten test is_point
// first.
std::size_t at(double p) { return static_cast<std::size_t>(p); }

// Adds x to the significance of planet p; a number that is no chart point (an
// unset ruler or almuten) adds nothing.
void add(Session& s, double p, double x) {
    if (Reading::is_point(p) && at(p) < s.profession_significance.size()) s.profession_significance[at(p)] += x;
}

double lon(const Session& s, int p) { return s.natal_positions[at(p)]; }
int house_of(const Session& s, int p) { return house_of_longitude(s.natal_cusps, lon(s, p)); }
bool retrograde(const Session& s, double p) { return Reading::is_point(p) && s.natal.retrograde_flags[at(p)]; }
// A set flag holds the planet's own number, not 1. Without the last test, number 0 would match an
// empty slot 0 and count as peregrine.
bool peregrine(const Session& s, double p) {
    return Reading::is_point(p) && at(p) < s.natal.peregrine_flags.size() && s.natal.peregrine_flags[at(p)].num() == p &&
           p != 0;
}
bool combust(const Session& s, double p) {
    return Reading::is_point(p) && at(p) < s.vedic.combust_flags.size() && !s.vedic.combust_flags[at(p)].empty();
}
double exaltation_ruler(const Session& s, int sign) {
    return sign >= 1 && sign <= 12 ? s.chart_state[exaltation_ruler_slot(sign)].num() : 0;
}

// Mercury's essential and accidental dignities both outweigh Venus's.
bool mercury_over_venus(const Reading& r) {
    // Absolute values are compared, so a heavy debility counts like a heavy dignity: -9 for
    // Mercury outweighs 5 for Venus.
    return std::abs(r.ess(kMercury)) > std::abs(r.ess(kVenus)) && std::abs(r.acc(kMercury)) > std::abs(r.acc(kVenus));
}

// The index 1..12 with the strictly greatest value; equal values keep the earlier
// index, and 0 (slot 0 reads its own value, normally 0) when none beats slot 0.
int strict_best(const std::array<double, 13>& values) {
    // With 3, 5 and 5 in slots 1 to 3 and less elsewhere the result is 2, because the later 5 does
    // not beat the earlier one.
    int best = 0;
    for (int h = 1; h <= 12; ++h)
        if (values[at(h)] > values[at(best)]) best = h;
    return best;
}

// The count of a quality, written as the table shows it.
std::string count_text(double x) { return num::display(x); }

}  // namespace

void significance_first_steps(Session& s) {
    const int neptune_house = house_of(s, kNeptune);
    // In house V Neptune needs Venus's moisture above 1 as it is now. planet_qualities_table can
    // add up to 5 to that value, so calling it earlier could turn this test true.
    if (neptune_house == 1 || (neptune_house == 5 && s.profession.planet_qualities[kVenus][kMoisture] > 1)) {
        add(s, kVenus, 0.2);
        add(s, kNeptune, 0.1);
    }
    if (short_separation(lon(s, kSun), lon(s, kVenus)) < 3) add(s, kVenus, 0.1);
    // A planet less than 1.5 degrees from the Ascendant gains a full point, five to ten times the
    // weights given above.
    for (int p = kSun; p <= kPluto; ++p)
        if (short_separation(lon(s, p), s.natal_cusps[1]) < 1.5) add(s, p, 1);
}

// Adds to whatever the table already holds and appends to the caption, so a second call would
// double the additions and the rows. Each body gets three layers: the quarter of the zodiac its
// sign lies in, its element, and whether the sign number is odd. Sign 10 with element 1 gives heat
// 4 + 1 = 5, moisture 4 and, as 10 is even, cold 2.
void planet_qualities_table(Session& s) {
    auto& q = s.profession.planet_qualities;
    for (int i = 1; i <= 13; ++i) {
        const int sign = static_cast<int>(s.natal.sign_of_point[at(i)]);
        auto& c = q[at(i)];
        if (sign > 9) {
            c[kHeat] += 4;
            c[kMoisture] += 4;
        } else if (sign > 6) {
            c[kHeat] += 4;
            c[kDryness] += 4;
        } else if (sign > 3) {
            c[kDryness] += 4;
            c[kCold] += 1;
        } else {
            c[kMoisture] += 4;
            c[kCold] += 1;
        }
        switch (static_cast<int>(s.natal.element_of_body[at(i)])) {
            case 1: c[kHeat] += 1; break;
            case 2: c[kMoisture] += 1; break;
            case 3: c[kDryness] += 1; break;
            case 4: c[kCold] += 1; break;
            default: break;
        }
        if (sign % 2 != 0)
            c[kHeat] += 2;
        else
            c[kCold] += 2;
    }
    // The Sun's extra units follow the quarter of the zodiac it stands in. They must be added
    // before the caption is built, or the Sun's row would show the table without them.
    const int sun_sign = static_cast<int>(s.natal.sign_of_point[kSun]);
    auto& sun = q[kSun];
    if (sun_sign < 4 || sun_sign > 9) {
        sun[kHeat] += 1;
        sun[kMoisture] += 1;
    } else if (sun_sign < 7) {
        sun[kHeat] += 1;
        sun[kDryness] += 1;
    } else {
        sun[kDryness] += 1;
        sun[kCold] += 1;
    }
    std::string& caption = s.form.Label1.caption;
    // The columns run heat, dryness, moisture, cold, with the blanks as spacing. Bodies 11 to 13
    // have qualities in the table but no row here.
    for (int i = kSun; i <= kPluto; ++i) {
        const auto& c = q[at(i)];
        caption += count_text(c[kHeat]) + "              " + count_text(c[kDryness]) + "             " +
                   count_text(c[kMoisture]) + "              " + count_text(c[kCold]) + "\r\n";
    }
}

void significance_from_houses_and_rulers(Session& s) {
    const Reading r{s};
    auto& n = s.natal;
    // B1: the lower planet of a pair in aspect gives 0.2 to the higher one when its
    // sign is its first domicile or the sign its exaltation-ruler entry names.
    for (int i = kSun; i <= 6; ++i) {
        for (int k = i + 1; k <= kSaturn; ++k) {
            const double si = n.sign_of_point[at(i)], sk = n.sign_of_point[at(k)];
            const double d = n.separation_matrix[point_pair_cell(i, k)];
            // The pair must be under 8 degrees apart in one sign, or within 8 degrees of 60 or
            // 120. A separation of 7 across a sign border fails, and so does a square of 90. The
            // aspect matrix must confirm the contact as well.
            const bool distance = (d < 8 && si == sk) || (52 < d && d < 68) || (112 < d && d < 128);
            const bool found = n.aspect_found_matrix[point_pair_cell(i, k)] == 1;
            const bool own = si == n.first_domicile_sign[at(i)] || si == exaltation_ruler(s, i);
            if (distance && found && own) {
                // The same amount is taken and given, so the sum of the two scores does not
                // change.
                add(s, i, -0.2);
                add(s, k, 0.2);
            }
        }
    }
    // B2, B3, B4.
    if (s.vedic.vedic_house_sign[1] == 11) add(s, kUranus, 0.1);
    const int uranus_house = house_of(s, kUranus);
    if (uranus_house == 8 || uranus_house == 3 || uranus_house == 11 || uranus_house == 2) add(s, kUranus, 0.1);
    for (int p = kSun; p <= kChiron; ++p) {
        const int h = house_of(s, p);
        if (h == 1 || h == 2 || h == 6 || h == 10) add(s, p, 0.05);
    }
    // B5: the best-conditioned house lord.
    switch (strict_best(n.house_lord_condition_score)) {
        // Houses VI and XI, and a result of 0 when no house beats slot 0, fall through to the
        // default and change nothing.
        case 1: add(s, kSun, 0.1); break;
        case 2: add(s, kSaturn, 0.1); break;
        case 3:
            if (mercury_over_venus(r)) add(s, kMercury, 0.1);
            break;
        case 4:
            add(s, kMoon, 0.1);
            add(s, kSaturn, 0.2);
            break;
        case 5:
            add(s, kSun, 0.1);
            if (std::abs(r.ess(kVenus)) > 2 && n.even_harmonic_aspect_count[kVenus] > n.odd_harmonic_aspect_count[kVenus])
                add(s, kVenus, 0.1);
            break;
        case 7: add(s, kVenus, 0.1); break;
        case 8: add(s, kUranus, 0.2); break;
        case 9: add(s, kJupiter, 0.1); break;
        case 10: add(s, kSun, 0.1); break;
        case 12:
            // House XII raises no planet. It feeds the medicine counter, and only when Mars has
            // more odd-harmonic than even-harmonic aspects.
            if (n.odd_harmonic_aspect_count[kMars] > n.even_harmonic_aspect_count[kMars])
                s.profession.category_counters[category_counter_medicine] += 0.5;
            break;
        default: break;
    }
    // B6: the Vedic house with the most benefic aspects.
    switch (strict_best(s.vedic.vedic_benefic_aspect_count)) {
        // The winning house is a Vedic one, but the planet rewarded is the classic ruler of the
        // natal cusp II.
        case 2: add(s, n.natal_cusp_classic_ruler[2], 0.1); break;
        case 3:
            if (mercury_over_venus(r)) add(s, kMercury, 0.1);
            break;
        case 4: add(s, kMoon, 0.1); break;
        case 5: add(s, kVenus, 0.05); break;
        case 8: add(s, kUranus, 0.1); break;
        case 9: add(s, kJupiter, 0.05); break;
        case 10: add(s, kSun, 0.1); break;
        default: break;
    }
    // B7: the exaltation ruler of the MC's sign; Proserpina stands for Mercury and
    // Chiron for Venus.
    double x = exaltation_ruler(s, sign_number(s.natal_cusps[10]));
    if (x == double{kProserpina}) x = kMercury;
    if (x == double{kChiron}) x = kVenus;
    add(s, x, 0.5);
    // B8: the rulers and the almuten of house X.
    const double C = n.natal_cusp_classic_ruler[10], R = n.natal_cusp_ruler[10], A = n.house_almuten[10];
    if (r.ess(C) > 7) add(s, C, 0.2);
    if (r.acc(C) > 17) add(s, C, 0.3);
    add(s, R, retrograde(s, R) ? -0.3 : 0.2);
    if (A != C) {
        add(s, A, 1);
        add(s, C, 0.6);
        if (retrograde(s, C)) add(s, C, -0.2);
        add(s, C, peregrine(s, C) ? -0.2 : 0.3);
    } else {
        add(s, C, 1);
        if (retrograde(s, C)) add(s, C, -0.1);
        add(s, C, peregrine(s, C) ? -0.1 : 0.1);
    }
    add(s, C, combust(s, C) ? -0.1 : 0.1);
    // This needs three different planets and a ruler beyond Saturn. Such a ruler ends with 0.2 +
    // 0.3 + 0.5 = 1 when direct and -0.3 + 0.1 + 0.5 = 0.3 when retrograde, counting the lines
    // above and below.
    if (R > 7 && R != A && R != C && C != A) add(s, R, retrograde(s, R) ? 0.1 : 0.3);
    if (R != C && R != A) add(s, R, 0.5);
    // B9: the almutens of houses II, VI and X; Pluto only for births after 1900.
    const int last = s.work_year > 1900 ? kPluto : kNeptune;
    for (int p = kSun; p <= last; ++p) {
        if (p == n.house_almuten[2] && p != r.anareta_ancient()) add(s, p, 0.1);
        if (p == n.house_almuten[6]) add(s, p, 0.2);
        if (p == n.house_almuten[10]) {
            add(s, p, 1.2);
            if (p == R || p == C) add(s, p, -0.1);
        }
    }
    // B10: a planet of house X in a sign intercepted between cusps X and XI.
    for (int p = kSun; p <= last; ++p) {
        if (house_of(s, p) != 10) continue;
        const int a = sign_number(s.natal_cusps[10]), b = sign_number(s.natal_cusps[11]);
        const int sign = sign_number(lon(s, p));
        // With cusp X in sign 3 and cusp XI in sign 5, a planet of house X in sign 4 loses 3, more
        // than the 1.2 an almuten of X gains. The septenary doryphory is exempt, but it is read
        // before the last stage fills an empty one, so a chart without one exempts no planet here.
        if (b - a > 1 && a < sign && sign < b && p != n.septenary_doryphory) add(s, p, -3);
    }
}

// A planet counts as standing in a Vedic house when its sidereal sign equals that house's sign.
// The tests are independent of each other, so one planet can collect several weights, and some
// placements feed the category counters as well.
void significance_from_vedic_houses(Session& s) {
    const Reading r{s};
    auto& n = s.natal;
    auto& counters = s.profession.category_counters;
    const auto& V = s.vedic.vedic_house_sign;
    const double sun = n.sidereal_sign_sun, moon = n.sidereal_sign_moon, mercury = n.sidereal_sign_mercury;
    const double venus = n.sidereal_sign_venus, mars = n.sidereal_sign_mars, jupiter = n.sidereal_sign_jupiter;
    const double saturn = n.sidereal_sign_saturn;

    // House X.
    if (V[10] == 11 && n.natal_cusp_ruler[10] == double{kUranus} && r.anareta() != kUranus) add(s, kUranus, 0.3);
    if (V[10] == 1 && n.house_almuten[10] == double{kMars}) add(s, kMars, 0.3);
    if (mars == V[10] && n.odd_harmonic_aspect_count[kMars] > 4 && std::abs(r.ess(kMars)) > std::abs(r.ess(kVenus)))
        add(s, kMars, 0.5);
    if (moon == V[10]) add(s, kMoon, 0.5);
    if (mercury == V[10]) {
        add(s, kMercury, 0.3);
        counters[category_counter_business] += 0.2;
    }
    if (venus == V[10]) {
        add(s, kVenus, 0.2);
        counters[category_counter_lawyer] += 0.5;
        if (venus == 12) add(s, kVenus, 0.3);
    }
    if (sun == V[10]) {
        add(s, kSun, 0.4);
        counters[category_counter_business] += 0.1;
        counters[category_counter_manager] += 0.3;
    }
    if (jupiter == V[10]) {
        add(s, kJupiter, 0.2);
        counters[category_counter_business] += 0.2;
    }
    if (saturn == V[10]) {
        add(s, kSaturn, 0.4);
        add(s, kVenus, 0.05);
        if (V[2] == 10) add(s, kSaturn, 0.2);
    }
    // House I.
    if (venus == V[1]) {
        // A man's Venus counts in five signs only, while the other branch takes any sex value
        // except kMale and any sign. The Moon's extra in house VI is stricter and asks for
        // kFemale.
        if (s.person_sex == kMale) {
            if (venus == 4 || venus == 5 || venus == 6 || venus == 7 || venus == 12) {
                add(s, kVenus, 0.3);
                if (moon == V[9]) add(s, kVenus, 0.1);
            }
        } else {
            add(s, kVenus, 0.1);
        }
    }
    if (mercury == V[1]) {
        add(s, kMercury, 0.1);
        if (house_of(s, kMercury) == 1) add(s, kMercury, 0.2);
    }
    if (mercury == V[1] && saturn == V[1]) add(s, kUranus, 0.1);
    if (jupiter == V[1]) add(s, kJupiter, 0.35);
    if (mars == V[1]) {
        add(s, kMars, 0.4);
        counters[category_counter_business] += 0.1;
        counters[category_counter_sport] += 0.6;
    }
    // House II.
    if (mars == V[2]) add(s, kMars, 0.2);
    if (moon == V[2]) add(s, kMoon, 0.2);
    if (mercury == V[2]) {
        add(s, kMercury, 0.2);
        if (n.house_almuten[2] == double{kMercury} && V[2] == 6) add(s, kMercury, 0.1);
    }
    if (venus == V[2]) {
        add(s, kVenus, 0.2);
        if (V[2] == 12 || V[10] == 2) add(s, kVenus, 0.2);
        if (V[5] == 7 && mercury == V[1]) add(s, kVenus, 0.3);
    }
    // House V, then house II again.
    if (V[5] == 7) add(s, kVenus, 0.05);
    if (sun == V[2]) add(s, kSun, 0.1);
    if (jupiter == V[2]) add(s, kJupiter, 0.1);
    if (saturn == V[2]) add(s, kSaturn, 0.1);
    // House VI.
    if (mars == V[6]) add(s, kMars, 0.3);
    if (moon == V[6]) {
        add(s, kMoon, 0.2);
        if (s.person_sex == kFemale) {
            add(s, kMoon, 0.2);
            if (n.even_harmonic_aspect_count[kMoon] > n.odd_harmonic_aspect_count[kMoon])
                s.profession.profession_rule_counter += 0.5;
        }
    }
    if (mercury == V[6]) add(s, kMercury, 0.3);
    if (venus == V[6]) add(s, kVenus, 0.2);
    if (sun == V[6]) add(s, kSun, 0.1);
    if (jupiter == V[6]) {
        add(s, kJupiter, 0.2);
        counters[category_counter_registrar] += 0.8;
    }
    if (saturn == V[6]) add(s, kSaturn, 0.2);
    // Uranus on the Ascendant.
    const double uranus_asc = short_separation(lon(s, kUranus), s.natal_cusps[1]);
    if (uranus_asc < 2) add(s, kUranus, 1);
    // These limits are nested. Uranus 1 degree from the Ascendant already has 1 from the first
    // steps, gets 1 for being under 2 degrees, and reaches 3 if it also has more than 3
    // odd-harmonic aspects and a karm value above 6.
    if (uranus_asc < 1.2 && n.odd_harmonic_aspect_count[kUranus] > 3 && r.karm(kUranus) > 6) add(s, kUranus, 1);
}

void significance_bonuses_and_doryphory(Session& s) {
    const Reading r{s};
    auto& n = s.natal;
    auto& prof = s.profession_significance;
    auto& aux = s.profession.auxiliary_profession_score;

    // 1. The ruler of the sign before the Part of Fortune.
    int k = static_cast<int>(s.natal_positions[19] / 30 + 1) + 11;
    if (k > 12) k -= 12;
    add(s, n.modern_sign_ruler[at(k)], 0.1);

    // 2. The angular-bonus pass; every lookup after it is plain again.
    s.house_search_mode = 99;
    for (int p = kSun; p <= kPluto; ++p) profession_bonus_house(s, lon(s, p), p);
    s.house_search_mode = 0;

    // 3. Pairs: antiscia contacts, and exact ties of two planets in house X.
    const double mc = s.natal_cusps[10];
    for (int a = kSun; a <= kNeptune; ++a) {
        for (int b = a + 1; b <= kPluto; ++b) {
            // Only the score of b is tested, as it stands now, so the bonuses of the pass above
            // and of earlier pairs can open or close this gate.
            if (!(prof[at(b)] > 0)) continue;
            const int ha = house_of(s, a), hb = house_of(s, b);
            const double la = lon(s, a), lb = lon(s, b);
            if (b < 8 && short_separation(la, n.antiscia_longitudes[at(b)]) < 1) {
                add(s, a, 0.1);
                add(s, b, 0.1);
            }
            // The tie is tested once, before the weights below pull the scores apart. With the MC
            // at 100, a at 110 and b at 105, b gets 0.4 for lying nearer, 0.3 if better dignified
            // and 0.1 at the end, 0.8 in all.
            if (!(ha == 10 && hb == 10 && prof[at(a)] == prof[at(b)])) continue;
            if (la > lb && lb > mc && la > mc)
                add(s, b, 0.4);
            else if (la < lb)
                add(s, a, 0.4);
            if (r.ess(b) > r.ess(a))
                add(s, b, 0.3);
            else
                add(s, a, 0.3);
            if (r.ess(b) == r.ess(a)) {
                add(s, r.acc(b) > r.acc(a) ? b : a, 0.2);
                if (r.acc(b) == r.acc(a))
                    add(s, r.karm(b) + r.aph(b) / 7 > r.karm(a) + r.aph(a) / 7 ? b : a, 0.2);
            }
            // The auxiliary score stops growing once it reaches 1. Step 8 adds it to the
            // significance of the Sun to Jupiter where that is positive.
            if (b < static_cast<int>(aux.size()) && aux[at(b)] < 1) aux[at(b)] += 0.1;
            if (lb - mc < la - mc)
                add(s, b, 0.1);
            else
                add(s, a, -0.1);
        }
    }

    // 4, 5. The Ascendant's ruler; Mars as lord of the Vedic Ascendant of a man.
    add(s, n.natal_cusp_classic_ruler[1], 0.25);
    if (n.vedic_house_lord[1] == double{kMars} && s.person_sex == kMale) add(s, kMars, 0.2);

    // 6, 7. The septenary doryphory, the doryphory when there is none.
    if (n.septenary_doryphory == 0) n.septenary_doryphory = n.doryphory;
    const double sd = n.septenary_doryphory;
    for (int d = kMoon; d <= kSaturn; ++d) {
        // At most one pass gets beyond this line, and none when the doryphory is 0 or lies outside
        // the Moon to Saturn. A direct planet, neither peregrine nor combust, 12 to 79 degrees
        // from the Sun, collects 0.8 + 0.7 + 0.1 = 1.6.
        if (d != sd) continue;
        const int h = house_of(s, d);
        if (h == 11 && d == n.natal_cusp_classic_ruler[11]) continue;
        add(s, d, peregrine(s, d) ? 0.75 : 0.8);
        const double from_sun = short_separation(lon(s, kSun), lon(s, d));
        add(s, d, 12 < from_sun && from_sun < 79 ? 0.7 : 0.5);
        if (combust(s, d)) {
            add(s, d, -0.15);
            if (from_sun < 1) add(s, d, -0.2);
            if (n.aspect_found_matrix[point_pair_cell(kSun, d)] == 1) add(s, d, -0.1);
            if (std::abs(r.ess(d)) > 6) add(s, d, 0.1);
        }
        add(s, d, retrograde(s, d) ? -0.2 : 0.1);
        if (h == 10 || d == n.natal_cusp_classic_ruler[10]) {
            // This is provisional: choose_lord_and_adjust reads it for its own weights before the
            // first ranking can replace it.
            s.profession.profession_significator = d;
            add(s, d, 0.1);
        }
    }

    // 8. Close conjunctions among the Sun to Saturn, settled by their dignities.
    for (int i = kSun; i <= 6; ++i) {
        if (!(prof[at(i)] > 0)) continue;
        // The loop ends at Jupiter, so Saturn's auxiliary score is not added here. Doing this
        // before the inner loop lets it count when the next planets are tested only through the
        // pairs that follow.
        prof[at(i)] += aux[at(i)];
        for (int j = i + 1; j <= kSaturn; ++j) {
            if (!(short_separation(lon(s, i), lon(s, j)) < 1)) continue;
            if (r.ess(j) > r.ess(i)) {
                add(s, j, 0.1);
                add(s, i, -0.1);
            } else {
                add(s, i, 0.1);
                add(s, j, -0.1);
            }
            if (r.ess(j) == r.ess(i)) {
                add(s, r.acc(j) > r.acc(i) ? j : i, 0.1);
                if (r.acc(j) == r.acc(i))
                    add(s, r.aph(j) > r.aph(i) && r.karm(j) > r.karm(i) ? j : i, 0.1);
            }
        }
    }

    // 9. The doryphory, unless it is the septenary one or the ancient anareta.
    if (n.septenary_doryphory != n.doryphory && r.anareta_ancient() != n.doryphory) add(s, n.doryphory, 0.5);
}
