/*
 * Scores the chart of the solar year: weighs how sixteen points spread over elements, crosses,
 * zones, quadrants and halves, then moves the bodies' karmic, aphetic and cosmic status in the
 * session and appends report lines. solar_cosmogram_statistics drives the work. It applies the
 * besieging, sign table and age rules, turns the weights into verdicts, and calls the
 * solar_karmic_ adjusters that belong to them. Verdicts on yang, yin and balance are tallied in
 * counters judged near the end. The rules for the nodes, Selena and Lilith read the totals and
 * dominant codes left in the session, so they must follow the verdicts.
 */
#include "forecast/solar_cosmogram.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>

#include "chart/arcs.h"
#include "chart/signs.h"
#include "common/numbers.h"
#include "core/session.h"
#include "natal/cosmogram.h"
#include "natal/cosmogram_weights.h"
#include "natal/karmic_adjusters.h"
#include "report/report_channels.h"

using emphasis::dominant;
using emphasis::outweighs;
using emphasis::weakest;

namespace {

constexpr double kTotal = kPlanetWeightTotal;

// Works on the solar karmic status alone and accumulates, so a body named by several verdicts
// collects all their amounts; a negative amount lowers it.
void add(Session& s, const PointSet& bodies, double amount) {
    for (int b : bodies) s.forecast.solar_karmic_status[b] += amount;
}

void line(Session& s, const std::string& text) { append_report_line(s, "statist_solar.txt", text); }

// Half-open, so neighbouring bands never share a longitude: 60 belongs to 60-90 and not to 30-60.
bool in_range(double x, double from, double to) { return x >= from && x < to; }

// x stands strictly between a and b on the short arc that joins them and is less
// than 5 degrees from each; taken across 0 degrees Aries.
bool enclosed(double x, double a, double b) {
    // The limit is strict: a body exactly 5 degrees from either end is not enclosed. It also means
    // that a and b are less than 10 degrees apart whenever the test goes on.
    if (short_separation(x, a) >= 5 || short_separation(x, b) >= 5) return false;
    const double to_x = short_way_difference(x, a), to_b = short_way_difference(b, a);
    // Two cases, because b may lie on either side of a. With a = 358, b = 3 and x = 1 the
    // differences are 3 and 5 in size and of one sign, so x is enclosed. When x stands on a or on
    // b, or a equals b, the strict comparisons give false.
    return (to_x > 0 && to_x < to_b) || (to_x < 0 && to_x > to_b);
}

bool is_luminary(int b) { return b == kSun || b == kMoon; }

}  // namespace

// --- Solar karmic adjusters -----------------------------------------------------------

namespace {

void solar(Session& s, StatusIncrements steps) { apply_status_increments(s.forecast.solar_karmic_status, steps); }

void solar_nodes_in_band(Session& s, double above, double below) {
    karmic_nodes_in_band(s.forecast.solar_karmic_status, s.solar_positions, above, below);
}

}  // namespace

void solar_karmic_yang_elements(Session& s) { solar(s, karmic::kSolarYangElements); }
void solar_karmic_yin_elements(Session& s) { solar(s, karmic::kYinElements); }

void solar_karmic_element_bonus(Session& s, int body, int element) {
    // Leaves the sign number of this body in the session as a side effect; after several calls the
    // last body's sign remains.
    s.current_point_index = sign_number(s.solar_positions[body]);
    karmic_element_bonus(s.forecast.solar_karmic_status, s.solar_positions, body, element);
}

void transit_karmic_element_bonus(Session& s, int body, int element) {
    // Reads the transit positions but still writes to the solar karmic status, and unlike the
    // solar variant leaves current_point_index alone.
    karmic_element_bonus(s.forecast.solar_karmic_status, s.transit_positions, body, element);
}

void solar_karmic_fire(Session& s) { solar(s, karmic::kFire); }
void solar_karmic_earth(Session& s) { solar(s, karmic::kEarth); }
void solar_karmic_air(Session& s) { solar(s, karmic::kAir); }
void solar_karmic_water(Session& s) { solar(s, karmic::kWater); }

void solar_karmic_cardinal_cross(Session& s) {
    // The one cross adjuster that also looks at where the nodes stand: the fixed increments come
    // first, then the nodes are scored against the cardinal signs.
    solar(s, karmic::kCardinalCross);
    karmic_nodes_by_sign(s.forecast.solar_karmic_status, s.solar_positions, kCardinalSigns);
    // Set last, so the South Node's sign is what remains in current_point_index, replacing the
    // value left by the element bonus when an element was dominant.
    s.current_point_index = sign_number(s.solar_positions[kSouthNode]);
}

void solar_karmic_fixed_cross(Session& s) { solar(s, karmic::kFixedCross); }
void solar_karmic_mutable_cross(Session& s) { solar(s, karmic::kMutableCross); }
void solar_karmic_minus_fire_planets(Session& s) { solar(s, karmic::kMinusFirePlanets); }
void solar_karmic_minus_yin_planets(Session& s) { solar(s, karmic::kMinusYinPlanets); }
void solar_karmic_minus_air_planets(Session& s) { solar(s, karmic::kMinusAirPlanets); }
void solar_karmic_zone_one(Session& s) { solar(s, karmic::kZoneOne); }
void solar_karmic_zone_two(Session& s) { solar(s, karmic::kZoneTwo); }
// The infinite limit leaves the band open downwards, so 120 is its only real edge; the band above
// 240 is opened upwards in the same way.
void solar_karmic_nodes_below_120(Session& s) { solar_nodes_in_band(s, -std::numeric_limits<double>::infinity(), 120); }
void solar_karmic_nodes_120_240(Session& s) { solar_nodes_in_band(s, 120, 240); }
void solar_karmic_nodes_above_240(Session& s) { solar_nodes_in_band(s, 240, std::numeric_limits<double>::infinity()); }
void solar_karmic_south_north_yang(Session& s) { solar(s, karmic::kSouthNorthYang); }
void solar_karmic_east_west(Session& s) { solar(s, karmic::kSolarEastWest); }

// --- Rules on single bodies -------------------------------------------------------------

void solar_besieged_planets(Session& s) {
    const PointArray& L = s.solar_positions;
    PointArray& ap = s.forecast.solar_aphetic_status;
    for (int b = 1; b <= 12; ++b) {
        // Bodies 6 and 4 need no exclusion, since enclosed is false for a body standing on either
        // end. Bodies 5 and 7 are barred from this gain, as 4 and 6 are from the loss below. A
        // body that meets both rules ends where it began, +3 and -3.
        if (b != 5 && b != 7 && enclosed(L[b], L[6], L[4])) ap[b] += 3;
        if (b != 4 && b != 6 && enclosed(L[b], L[5], L[7])) ap[b] -= 3;
    }
}

bool solar_cosmic_status_from_table(Session& s) {
    // A failed read returns before any cosmic status is written, and the caller stops on it.
    if (!read_cosmic_status_table(s)) return false;
    ForecastState& f = s.forecast;
    // Before 1750 Selena, Lilith and Proserpina keep their status.
    const int last = s.work_year < 1750 ? 13 : 16;
    for (int b = 1; b <= last; ++b) {
        const int sign = sign_number(s.solar_positions[b]);
        // Assigns instead of adding, so whatever adjusts the solar cosmic status has to run after
        // this. A sign number outside 1 to 13 gives 0 and keeps the table index in range.
        f.solar_cosmic_status[b] = sign >= 1 && sign <= 13 ? s.natal.cosmic_status_table[sign][b] : 0;
    }
    return true;
}

void solar_age_rulers(Session& s) {
    const double a = s.forecast.person_age_years;
    // Any other value of person_sex makes both false; the rows that depend on sex then drop out
    // and the rest still count.
    const bool male = s.person_sex == 1, female = s.person_sex == 2;
    struct Row {
        int body;
        bool holds;
    };
    // The rows are independent and may overlap. A man of 29 meets the rows for bodies 1, 5 and 7,
    // and each gains 5. The limits are strict: at exactly 21 a man meets no row, while a woman of
    // that age still meets the one for body 4.
    const Row rows[] = {
        {2, a < 7},
        {3, a > 6 && a < 15},
        {4, female && a > 9 && a < 25},
        {4, male && a > 14 && a < 21},
        {1, a > 21 && a < 35},
        {5, male && a > 21 && a < 44},
        {5, female && a > 27 && a < 44},
        {6, a > 42 && a < 56},
        {7, (a > 28.5 && a < 30.5) || a > 56},
        {8, a > 80},
    };
    for (const Row& r : rows)
        if (r.holds) s.forecast.solar_aphetic_status[r.body] += 5;
}

void solar_node_selena_lilith_rules(Session& s, SolarHalfWeights& h) {
    ForecastState& f = s.forecast;
    const PointArray& L = s.solar_positions;
    PointArray& karmic = f.solar_karmic_status;
    // Gives the chart's weight of the element in which longitude x stands. The codes 1 fire, 2
    // water, 3 air and 4 earth are the ones stored in dominant_element_code; another code weighs
    // 0.
    const auto total = [&f](double x) {
        switch (element_of_sign(sign_number(x))) {
            case 1: return f.solar_fire_total;
            case 2: return f.solar_water_total;
            case 3: return f.solar_air_total;
            case 4: return f.solar_earth_total;
            default: return 0.0;
        }
    };
    // Compares the two bodies through their elements and not their positions: the one whose
    // element outweighs the other's gains 2, and neither gains when the weights are balanced.
    const auto pair_by_element = [&](int a, int b) {
        if (outweighs(total(L[a]), total(L[b]))) karmic[a] += 2;
        if (outweighs(total(L[b]), total(L[a]))) karmic[b] += 2;
    };
    pair_by_element(12, 13);
    pair_by_element(14, 15);

    emphasis::replace_zero(h.h90_270, 0.1);
    for (int node : kLunarNodes) {
        const double x = L[node];
        // The longitude 180 counts with the upper half, 90 with the 90-270 half and 270 with the
        // other. A node at 200 can gain 2 in all: 1 if 180-360 outweighs its opposite and 1 if
        // 90-270 does.
        if (outweighs(h.h180_360, h.h0_180) && x >= 180) karmic[node] += 1;
        if (outweighs(h.h0_180, h.h180_360) && x < 180) karmic[node] += 1;
        if (outweighs(h.h270_90, h.h90_270) && (x < 90 || x >= 270)) karmic[node] += 1;
        if (outweighs(h.h90_270, h.h270_90) && x >= 90 && x < 270) karmic[node] += 1;
    }

    for (int b = 1; b <= 16; ++b) {
        const double to_selena = short_separation(L[b], L[14]), to_lilith = short_separation(L[b], L[15]);
        // Selena is skipped against itself, but Lilith and the nodes count like other bodies. The
        // limit is strict, so 3 degrees apart gives nothing.
        if (b != 14 && to_selena < 3) karmic[14] += is_luminary(b) ? 4 : 3;
        if (b != 15 && to_lilith < 3) {
            // Lilith gains while the body near it loses aphetic status. A luminary in Lilith's
            // sign brings 3 + 1 + 2 = 6, another body in that sign 3 + 1 = 4, and a body across
            // the sign border only the 3, or 4 for a luminary.
            karmic[15] += 3;
            f.solar_aphetic_status[b] -= 3;
            if (is_luminary(b)) karmic[15] += 1;
            if (sign_number(L[b]) == sign_number(L[15])) karmic[15] += is_luminary(b) ? 2 : 1;
        }
    }

    const int cs = element_of_sign(sign_number(L[14])), cl = element_of_sign(sign_number(L[15]));
    if (cs != 0 && cl != 0) {
        if (outweighs(cs, cl)) karmic[14] += 1;
        if (outweighs(cl, cs)) karmic[15] += 1;
    }
    // The same half rule as for the nodes, but only for the split at 0 and 180; the split at 90
    // and 270 is not applied to Selena and Lilith.
    for (int p : kSelenaAndLilith)
        if ((outweighs(h.h180_360, h.h0_180) && L[p] >= 180) || (outweighs(h.h0_180, h.h180_360) && L[p] < 180))
            karmic[p] += 1;
    // Reads the code stored by the dominant element step. When no element dominated, the field
    // still holds the value it had on entry and is compared all the same.
    if (cs == s.natal.dominant_element_code) karmic[14] += 1;
    if (cl == s.natal.dominant_element_code) karmic[15] += 1;
    const int selena_sign = sign_number(L[14]);
    // Only Selena is matched with the dominant cross, and only for codes 1 and 2; the mutable
    // cross, code 3, brings nothing.
    if (kCardinalSigns.contains(selena_sign) && s.natal.dominant_cross_code == 1) karmic[14] += 1;
    if (kFixedSigns.contains(selena_sign) && s.natal.dominant_cross_code == 2) karmic[14] += 1;
}

void solar_sun_sign_cosmic_rules(Session& s) {
    PointArray& cosmic = s.forecast.solar_cosmic_status;
    const double sun = s.solar_positions[1];
    // The four bands do not overlap, so at most one of the two blocks applies. The changes are
    // added to the table values, which must be in place already.
    if (in_range(sun, 30, 60) || in_range(sun, 180, 210)) {  // Taurus or Libra
        cosmic[4] += 7;
        cosmic[11] += 6;
        cosmic[5] -= 7;
        cosmic[10] -= 7;
    }
    if (in_range(sun, 60, 90) || in_range(sun, 150, 180)) {  // Gemini or Virgo
        cosmic[3] += 7;
        cosmic[16] += 7;
        cosmic[6] -= 7;
        cosmic[9] -= 6;
    }
}

void solar_doryphory_and_charioteer(Session& s) {
    const PointArray& L = s.solar_positions;
    const double sun = L[1];
    // With a natal Pisces of one body's weight and the Sun late in Pisces, the
    // bodies count as rising after the Sun for the charioteer.
    std::array<double, 11> after{};
    // With the shift each body lies beyond the Sun. For a Sun at 340, bodies at 20 and 50 become
    // 380 and 410, and the one at 20 is taken; unshifted, neither would count as after the Sun.
    const bool shift = s.natal.stellium_weight_by_sign[12] == 1 && sun > 330;
    for (int b = 2; b <= 10; ++b) after[b] = L[b] + (shift ? 360 : 0);

    int charioteer = 0;
    double best = 0;
    bool found = false;
    // Keeps the smallest longitude beyond the Sun. A body exactly on the Sun does not count, and
    // on a tie the lower body number stays.
    for (int b = 2; b <= 10; ++b)
        if (after[b] > sun && (!found || after[b] < best)) {
            best = after[b];
            charioteer = b;
            found = true;
        }
    int greatest = 0;
    double greatest_value = 0;
    for (int b = 2; b <= 10; ++b)
        if (L[b] > greatest_value) {
            greatest_value = L[b];
            greatest = b;
        }
    if (!found) {
        // The greatest of the compared longitudes (shifted or not, the same body).
        charioteer = greatest;
    }

    int doryphory = 0;
    // Only the flag has to be reset: best still holds the value of the first search, but it is not
    // read until a body has been found again.
    found = false;
    for (int b = 2; b <= 10; ++b)
        if (L[b] < sun && (!found || L[b] > best)) {
            best = L[b];
            doryphory = b;
            found = true;
        }
    // With no body below the Sun, the nearest one before it lies across 0 degrees Aries and has
    // the greatest longitude. For a Sun at 5 and bodies at 40 and 300 that is the one at 300.
    if (!found) doryphory = greatest;

    line(s, "Дорифорий Соляра " + s.planet_names[doryphory] + " Возничий Соляра " + s.planet_names[charioteer]);
    // One body may fill both roles, for instance when all the others lie below the Sun without the
    // shift; it then gains 6.
    s.forecast.solar_aphetic_status[doryphory] += 3;
    s.forecast.solar_aphetic_status[charioteer] += 3;
}

// --- The cosmogram ------------------------------------------------------------------------

bool solar_cosmogram_statistics(Session& s) {
    ForecastState& f = s.forecast;
    const PointArray& L = s.solar_positions;

    solar_besieged_planets(s);
    // On failure the besieging scores are already in the aphetic status; the totals, counters and
    // report are untouched.
    if (!solar_cosmic_status_from_table(s)) return false;
    solar_age_rulers(s);

    // Weights.
    const BandWeights w = weigh_bands(L, 1, 16);
    // Added to the session's totals. The remainders taken below for the mutable cross and for
    // water use these sums, so they fit this chart only if the fields were zero on entry.
    f.solar_cardinal_total += w.cardinal;
    f.solar_fixed_total += w.fixed;
    double zone1 = w.zone_0_120, zone2 = w.zone_120_240, zone3 = w.zone_240_360;
    f.solar_fire_total += w.fire;
    f.solar_earth_total += w.earth;
    f.solar_air_total += w.air;
    s.natal.quadrant_weight_0_90 += w.quadrant_0_90;
    s.natal.quadrant_weight_90_180 += w.quadrant_90_180;
    s.natal.quadrant_weight_180_270 += w.quadrant_180_270;
    s.natal.quadrant_weight_270_360 += w.quadrant_270_360;
    SolarHalfWeights h;
    h.h0_180 = w.half_0_180;
    h.h270_90 = w.half_270_90;
    // This half is filled up before its complement is taken, the 0-180 half after. An empty 270-90
    // half therefore leaves kTotal - 0.1 to its opposite, while an empty 0-180 half leaves the
    // full kTotal.
    emphasis::replace_zero(h.h270_90, 0.1);
    f.solar_mutable_total = (kTotal - f.solar_cardinal_total) - f.solar_fixed_total;
    h.h180_360 = kTotal - h.h0_180;
    h.h90_270 = kTotal - h.h270_90;
    emphasis::replace_zero(h.h0_180, 0.1);
    emphasis::replace_zero(h.h180_360, 0.1);
    // Water is not read from the bands but is what fire, air and earth leave of the total. It has
    // to be computed before the empty elements are filled with 0.1.
    f.solar_water_total = ((kTotal - f.solar_fire_total) - f.solar_air_total) - f.solar_earth_total;

    // Karmic status from the sign table of the natal run.
    for (int b = 1; b <= 16; ++b) {
        const int sign = sign_number(L[b]);
        // Adds to the status, unlike the cosmic table, which overwrites it, and accepts row 0 as
        // well.
        if (sign >= 0 && sign <= 13) f.solar_karmic_status[b] += s.natal.aphetic_karmic_sign_table[sign][b];
    }

    emphasis::replace_zero(f.solar_cardinal_total, 0.01);
    emphasis::replace_zero(f.solar_fixed_total, 0.01);
    emphasis::replace_zero(f.solar_mutable_total, 0.01);

    // Printed before the elements are filled up, so the report shows the weights as computed.
    line(s, "Стихии в Соляре: " + std::string("AGNY ") + num::report_item(f.solar_fire_total) + " ЗЕМЛЯ " +
                num::report_item(f.solar_earth_total) + " ВОЗДУХ " + num::report_item(f.solar_air_total) + " ВОДА " +
                num::report_item(f.solar_water_total));

    // Yang and yin of the elements.
    double yang = f.solar_air_total + f.solar_fire_total, yin = f.solar_water_total + f.solar_earth_total;
    // The sums are local copies, so filling them leaves the totals as they are. It also keeps the
    // ratio in the report from dividing by zero: yang 12 against an empty yin prints from 12 / 0.1
    // = 120.
    emphasis::replace_zero(yang, 0.1);
    emphasis::replace_zero(yin, 0.1);
    if (outweighs(yang, yin)) {
        line(s, "В Соляре ВЫДЕЛЕННОЕ HАЧАЛО в СТИХИЯХ-  ЯН " + num::report_item(yang / yin));
        f.solar_yang_emphasis_count += 1;
        solar_karmic_yang_elements(s);
    } else if (outweighs(yin, yang)) {
        line(s, " В Соляре ВЫДЕЛЕННОЕ НАЧАЛО в СТИХИЯХ - ИНЬ");
        f.solar_yin_emphasis_count += 1;
    } else {
        f.solar_balanced_count += 1;
    }

    // References into the session: the 0.1 put in for an empty element stays there and is what the
    // later node rules read.
    double& fire = f.solar_fire_total;
    double& earth = f.solar_earth_total;
    double& air = f.solar_air_total;
    double& water = f.solar_water_total;
    emphasis::replace_zero(fire, 0.1);
    emphasis::replace_zero(earth, 0.1);
    emphasis::replace_zero(air, 0.1);
    emphasis::replace_zero(water, 0.1);

    // The dominant element: the first of fire, earth, air, water that outweighs
    // each of the others.
    struct ElementRow {
        bool holds;
        const char* text;
        int code;
        void (*adjuster)(Session&);
    };
    const ElementRow elements[] = {
        {dominant(fire, {earth, air, water}), " Выделенная СТИХИЯ в Соляре - ОГОНЬ ", 1, solar_karmic_fire},
        {dominant(earth, {fire, air, water}), " Выделенная СТИХИЯ - ЗЕМЛЯ ", 4, solar_karmic_earth},
        {dominant(air, {fire, earth, water}), " Выделенная СТИХИЯ - ВОЗДУХ ", 3, solar_karmic_air},
        {dominant(water, {fire, earth, air}), " Выделенная СТИХИЯ - ВОДА ", 2, solar_karmic_water},
    };
    // The break lets one element win at most. Its code is stored for the Selena and Lilith rules,
    // and those two bodies get their element bonus before the adjuster of the element runs.
    for (const ElementRow& e : elements)
        if (e.holds) {
            line(s, e.text);
            s.natal.dominant_element_code = e.code;
            solar_karmic_element_bonus(s, 14, e.code);
            solar_karmic_element_bonus(s, 15, e.code);
            e.adjuster(s);
            break;
        }

    // The weakest elements.
    if (weakest(fire, {earth, air, water})) {
        line(s, "ОГОНЬ - самая слабая СТИХИЯ");
        add(s, kFireBodies, -2);
    }
    if (weakest(water, {fire, earth, air})) add(s, kWaterBodies, -2);
    if (weakest(air, {fire, earth, water})) add(s, kAirBodies, -2);
    if (weakest(earth, {fire, air, water})) add(s, kEarthBodies, -2);

    // Crosses.
    const double card = f.solar_cardinal_total, fixed = f.solar_fixed_total, mut = f.solar_mutable_total;
    // A dominant cross sets the code, adds one tally and runs its adjuster. If none dominates, no
    // tally is added and dominant_cross_code keeps its earlier value.
    if (dominant(card, {fixed, mut})) {
        s.natal.dominant_cross_code = 1;
        line(s, "ВЫДЕЛЕННОЕ  НАЧАЛО в КРЕСТАХ - ЯН, ВЫДЕЛЕННЫЙ КРЕСТ - КАРДИНАЛЬНЫЙ");
        f.solar_yang_emphasis_count += 1;
        solar_karmic_cardinal_cross(s);
    }
    if (dominant(fixed, {card, mut})) {
        s.natal.dominant_cross_code = 2;
        line(s, " ВЫДЕЛЕННОЕ НАЧАЛО в  КРЕСТАХ - ИНЬ, ВЫДЕЛЕННЫЙ КРЕСТ - ФИКСИРОВАННЫЙ ");
        f.solar_yin_emphasis_count += 1;
        solar_karmic_fixed_cross(s);
    }
    if (dominant(mut, {card, fixed})) {
        s.natal.dominant_cross_code = 3;
        line(s, " ВЫДЕЛЕННОЕ НАЧАЛО в  КРЕСТАХ - ДЭН, ВЫДЕЛЕННЫЙ КРЕСТ - МУТАБЕЛЬНЫЙ ");
        f.solar_balanced_count += 1;
        solar_karmic_mutable_cross(s);
    }
    if (weakest(card, {fixed, mut})) solar_karmic_minus_fire_planets(s);
    if (weakest(fixed, {card, mut})) solar_karmic_minus_yin_planets(s);
    if (weakest(mut, {card, fixed})) solar_karmic_minus_air_planets(s);

    // Zones.
    emphasis::replace_zero(zone1, 0.1);
    emphasis::replace_zero(zone2, 0.1);
    emphasis::replace_zero(zone3, 0.1);
    if (dominant(zone1, {zone2, zone3})) {
        s.natal.dominant_zone_code = 1;
        f.solar_yang_emphasis_count += 1;
        solar_karmic_zone_one(s);
        solar_karmic_nodes_below_120(s);
    }
    if (dominant(zone2, {zone1, zone3})) {
        s.natal.dominant_zone_code = 2;
        f.solar_yin_emphasis_count += 1;
        solar_karmic_zone_two(s);
        solar_karmic_nodes_120_240(s);
    }
    if (dominant(zone3, {zone1, zone2})) {
        s.natal.dominant_zone_code = 3;
        f.solar_balanced_count += 1;
        add(s, {kMercury}, 1);
        solar_karmic_nodes_above_240(s);
        add(s, {kUranus, kChiron}, 1);
    }
    // The same three adjusters serve the weakest cross and the weakest zone, so a chart weak in
    // both the cardinal cross and the first zone is lowered twice.
    if (weakest(zone1, {zone2, zone3})) solar_karmic_minus_fire_planets(s);
    if (weakest(zone2, {zone1, zone3})) solar_karmic_minus_yin_planets(s);
    if (weakest(zone3, {zone1, zone2})) solar_karmic_minus_air_planets(s);

    // Quadrants.
    double q_yang = s.natal.quadrant_weight_180_270 + s.natal.quadrant_weight_0_90;
    double q_yin = s.natal.quadrant_weight_270_360 + s.natal.quadrant_weight_90_180;
    emphasis::replace_zero(q_yang, 0.1);
    emphasis::replace_zero(q_yin, 0.1);
    if (outweighs(q_yang, q_yin))
        f.solar_yang_emphasis_count += 1;
    else if (outweighs(q_yin, q_yang))
        f.solar_yin_emphasis_count += 1;
    else
        f.solar_balanced_count += 1;
    double& q1 = s.natal.quadrant_weight_0_90;
    double& q2 = s.natal.quadrant_weight_90_180;
    double& q3 = s.natal.quadrant_weight_180_270;
    double& q4 = s.natal.quadrant_weight_270_360;
    emphasis::replace_zero(q1, 0.1);
    emphasis::replace_zero(q2, 0.1);
    emphasis::replace_zero(q3, 0.1);
    emphasis::replace_zero(q4, 0.1);
    if (dominant(q1, {q2, q3, q4}))
        add(s, kFireBodies, 1);
    else if (dominant(q2, {q1, q3, q4}))
        add(s, kWaterBodies, 1);
    else if (dominant(q3, {q1, q2, q4}))
        add(s, kAirBodies, 1);
    else if (dominant(q4, {q1, q2, q3}))
        add(s, kEarthBodies, 1);
    if (weakest(q1, {q2, q3, q4})) add(s, kFireBodies, -1);
    if (weakest(q2, {q1, q3, q4})) add(s, kWaterBodies, -1);
    if (weakest(q3, {q1, q2, q4})) add(s, kAirBodies, -1);
    if (weakest(q4, {q1, q2, q3})) add(s, kEarthBodies, -1);

    // Halves below 180 and from 180.
    emphasis::replace_zero(h.h0_180, 0.1);
    emphasis::replace_zero(h.h180_360, 0.1);
    if (outweighs(h.h0_180, h.h180_360)) {
        line(s, "ВЫДЕЛЕННОЕ НАЧАЛО В ПОЛУСФЕРАХ СОЛЯРА ЮГ-СЕВЕР - ИНЬ");
        f.solar_yin_emphasis_count += 1;
        add(s, kFireBodies + PointSet{kMercury}, -0.5);
        add(s, {kMoon, kNeptune}, 1);
        add(s, {kSaturn, kProserpina}, 0.5);
    } else if (outweighs(h.h180_360, h.h0_180)) {
        line(s, "ВЫДЕЛЕННОЕ НАЧАЛО В ПОЛУСФЕРАХ ЮГ-СЕВЕР - ЯН");
        f.solar_yang_emphasis_count += 1;
        solar_karmic_south_north_yang(s);
    } else {
        f.solar_balanced_count += 1;
        add(s, kAirBodies, 1);
    }

    // Halves east (below 90 or from 270) and west.
    emphasis::replace_zero(h.h270_90, 0.1);
    emphasis::replace_zero(h.h90_270, 0.1);
    // An eastern emphasis only adds a tally; the western one also moves the karmic status.
    if (outweighs(h.h270_90, h.h90_270)) {
        f.solar_yang_emphasis_count += 1;
    } else if (outweighs(h.h90_270, h.h270_90)) {
        solar_karmic_east_west(s);
        f.solar_yin_emphasis_count += 1;
    } else {
        f.solar_balanced_count += 1;
    }

    // The core of the chart: which principle came out most and least often.
    double& n_yang = f.solar_yang_emphasis_count;
    double& n_yin = f.solar_yin_emphasis_count;
    double& n_bal = f.solar_balanced_count;
    emphasis::replace_zero(n_yang, 0.1);
    emphasis::replace_zero(n_yin, 0.1);
    emphasis::replace_zero(n_bal, 0.1);
    // Principle 1 is yang, 2 yin and 3 balanced; the class of each body comes from the natal run's
    // planet_principle_class.
    const auto by_class = [&s](int principle, double amount) {
        move_principle_class(s.forecast.solar_karmic_status, s.natal.planet_principle_class, principle, amount);
    };
    if (dominant(n_yang, {n_yin, n_bal})) {
        line(s, " ДОМИНИРУЮЩЕЕ ЯДРО в КОСМОГРАММЕ СОЛЯРА- ЯН");
        by_class(1, 1);
    }
    if (dominant(n_yin, {n_yang, n_bal})) {
        line(s, "  ДОМИНИРУЮЩЕЕ ЯДРО в КОСМОГРАММЕ СОЛЯРА - ИНЬ");
        by_class(2, 1);
    }
    if (dominant(n_bal, {n_yang, n_yin})) by_class(3, 1);
    if (weakest(n_yin, {n_yang, n_bal})) {
        line(s, " САМОЕ СЛАБОЕ НАЧАЛО в КОСМОГРАММЕ Соляра - ИНЬ");
        by_class(2, -1);
    }
    if (weakest(n_yang, {n_yin, n_bal})) {
        line(s, " САМОЕ СЛАБОЕ НАЧАЛО в КОСМОГРАММЕ sol- ЯН");
        by_class(1, -1);
    }
    if (weakest(n_bal, {n_yang, n_yin})) {
        line(s, " САМОЕ СЛАБОЕ НАЧАЛО в КОСМОГРАММЕ - ДЭН");
        by_class(3, -1);
    }

    // Has to come after the verdicts: it reads the element totals, the dominant element and cross
    // codes, and the halves in h.
    solar_node_selena_lilith_rules(s, h);
    solar_sun_sign_cosmic_rules(s);
    solar_doryphory_and_charioteer(s);
    return true;
}
