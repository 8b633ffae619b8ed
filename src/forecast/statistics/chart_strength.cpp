/*
 * Weighs the transit chart's bodies from Jupiter to Proserpina by element, cross, zone, quadrant
 * and half, and turns the balance into changes of the solar karmic status. weigh_the_day fills the
 * shared totals first. Each group then compares its totals, moves the statuses and adds a vote to
 * the yang, yin or balanced count. principles judges those votes, so it has to follow the other
 * groups, and the lunar-point rules come last with the finished totals.
 */
#include "forecast/statistics/chart_strength.h"

#include "chart/signs.h"
#include "core/session.h"
#include "forecast/statistics/solar_cosmogram.h"
#include "natal/cosmogram/cosmogram_weights.h"
#include "natal/karmic/karmic_adjusters.h"
#include "natal/karmic/lunar_points.h"

using emphasis::dominant;
using emphasis::outweighs;
using emphasis::replace_zero;
using emphasis::weakest;

namespace {

// Every complement of the day's totals is taken from 11.1, although Jupiter to
// Proserpina weigh 8.6 together.
constexpr double kTransitTotal = 11.1;
// Bodies numbered before Jupiter take no part in the totals, though the per-body loops of the
// entry function do cover them from 1 on.
constexpr int kFirstWeighed = kJupiter;

// Shorthand for a table of increments applied to the solar karmic status, used where a rule has no
// adjuster function of its own.
void solar(Session& s, StatusIncrements steps) { apply_status_increments(s.forecast.solar_karmic_status, steps); }

// Some totals are weighed directly and the rest are taken as complements, so the direct ones must
// be in place first.
void weigh_the_day(Session& s) {
    ChartStrengthState& t = s.forecast;
    const BandWeights w = weigh_bands(s.transit_positions, kFirstWeighed, kProserpina);
    t.transit_cardinal_total = w.cardinal;
    t.transit_fixed_total = w.fixed;
    t.transit_fire_total = w.fire;
    t.transit_earth_total = w.earth;
    t.transit_air_total = w.air;
    t.transit_zone_total_1 = w.zone_0_120;
    t.transit_zone_total_2 = w.zone_120_240;
    t.transit_zone_total_3 = w.zone_240_360;
    t.transit_quadrant_total_1 = w.quadrant_0_90;
    t.transit_quadrant_total_2 = w.quadrant_90_180;
    t.transit_quadrant_total_3 = w.quadrant_180_270;
    t.transit_quadrant_total_4 = w.quadrant_270_360;
    t.transit_southern_total = w.half_0_180;
    t.transit_eastern_total = w.half_270_90;

    // Done before the western complement, so a zero east becomes 0.1 and the west 11.0 instead of
    // 11.1.
    replace_zero(t.transit_eastern_total, 0.1);
    // With 3 cardinal and 3 fixed this gives 5.1, although the bodies left weigh only 2.6; the 2.5
    // above the real sum of weights goes to whichever totals are complements.
    t.transit_mutable_total = kTransitTotal - t.transit_cardinal_total - t.transit_fixed_total;
    t.transit_northern_total = kTransitTotal - t.transit_southern_total;
    t.transit_western_total = kTransitTotal - t.transit_eastern_total;
    t.transit_water_total = kTransitTotal - t.transit_fire_total - t.transit_air_total - t.transit_earth_total;
}

// Two comparisons in turn: yang elements against yin ones, which casts a vote, then the four
// elements singly, which casts none.
void elements(Session& s) {
    ChartStrengthState& t = s.forecast;
    double yang = t.transit_fire_total + t.transit_air_total;
    double yin = t.transit_earth_total + t.transit_water_total;
    // These sums are local, so the replacement affects only the comparison below and not the
    // stored totals.
    replace_zero(yin, 0.1);
    replace_zero(yang, 0.1);
    if (outweighs(yang, yin)) {
        t.transit_yang_count += 1;
        solar_karmic_yang_elements(s);
    } else if (outweighs(yin, yang)) {
        solar_karmic_yin_elements(s);
        t.transit_yin_count += 1;
    } else {
        // Reached when neither side outweighs the other, so this stage casts exactly one vote in
        // any case.
        t.transit_balanced_count += 1;
    }

    double& fire = t.transit_fire_total;
    double& earth = t.transit_earth_total;
    double& air = t.transit_air_total;
    double& water = t.transit_water_total;
    // Works through references into the session, so the replaced values stay and are the ones
    // later handed to the lunar-point rules.
    for (double* total : {&fire, &earth, &air, &water}) replace_zero(*total, 0.1);

    struct DominantElement {
        bool holds;
        int code;
        void (*adjuster)(Session&);
    };
    // The dominance tests are evaluated while the array is built, before any adjuster runs. The
    // codes do not follow the order of the rows: water is 2, air 3 and earth 4.
    const DominantElement first_dominant[] = {
        {dominant(fire, {earth, air, water}), 1, solar_karmic_fire},
        {dominant(earth, {fire, air, water}), 4, solar_karmic_earth},
        {dominant(air, {fire, earth, water}), 3, solar_karmic_air},
        {dominant(water, {fire, earth, air}), 2, solar_karmic_water},
    };
    for (const DominantElement& e : first_dominant)
        if (e.holds) {
            // Written only when an element dominates; otherwise the code keeps its earlier value.
            s.natal.dominant_element_code = e.code;
            transit_karmic_element_bonus(s, kSelena, e.code);
            transit_karmic_element_bonus(s, kLilith, e.code);
            e.adjuster(s);
            // Stops at the first dominant element, so one code and one set of adjusters apply.
            break;
        }

    // These four tests are independent of the dominance above and of one another, so a chart can
    // have both a dominant and a weakest element.
    if (weakest(fire, {earth, air, water})) solar(s, karmic::kWeakestFire);
    if (weakest(water, {fire, earth, air})) solar(s, karmic::kSolarWeakestWater);
    if (weakest(air, {fire, earth, water})) solar(s, karmic::kWeakestAir);
    if (weakest(earth, {fire, air, water})) solar(s, karmic::kWeakestEarth);
}

// Relies on the three cross totals having had their zeros replaced by the caller. Cardinal votes
// yang, fixed yin and mutable balanced; without a dominant cross there is no vote and the code is
// left as it was.
void crosses(Session& s) {
    ChartStrengthState& t = s.forecast;
    const double c = t.transit_cardinal_total, f = t.transit_fixed_total, m = t.transit_mutable_total;
    if (dominant(c, {f, m})) {
        s.natal.dominant_cross_code = 1;
        t.transit_yang_count += 1;
        solar_karmic_cardinal_cross(s);
    }
    if (dominant(f, {c, m})) {
        s.natal.dominant_cross_code = 2;
        t.transit_yin_count += 1;
        solar_karmic_fixed_cross(s);
    }
    if (dominant(m, {c, f})) {
        s.natal.dominant_cross_code = 3;
        t.transit_balanced_count += 1;
        solar_karmic_mutable_cross(s);
    }
    // The weakest cross takes the same three minus adjusters that zones uses, so a lack in both
    // groups lowers the same bodies twice.
    if (weakest(c, {f, m})) solar_karmic_minus_fire_planets(s);
    if (weakest(f, {c, m})) solar_karmic_minus_yin_planets(s);
    if (weakest(m, {c, f})) solar_karmic_minus_air_planets(s);
}

void zones(Session& s) {
    ChartStrengthState& t = s.forecast;
    // Must come before the copies on the next line, which the tests below use.
    replace_zero(t.transit_zone_total_1, 0.1);
    replace_zero(t.transit_zone_total_2, 0.1);
    replace_zero(t.transit_zone_total_3, 0.1);
    const double z1 = t.transit_zone_total_1, z2 = t.transit_zone_total_2, z3 = t.transit_zone_total_3;
    // Besides the vote and code, each dominant zone runs an adjuster for the nodes with matching
    // limits: below 120, 120 to 240, above 240.
    if (dominant(z1, {z2, z3})) {
        s.natal.dominant_zone_code = 1;
        t.transit_yang_count += 1;
        solar_karmic_zone_one(s);
        solar_karmic_nodes_below_120(s);
    }
    if (dominant(z2, {z1, z3})) {
        s.natal.dominant_zone_code = 2;
        t.transit_yin_count += 1;
        solar_karmic_zone_two(s);
        solar_karmic_nodes_120_240(s);
    }
    if (dominant(z3, {z1, z2})) {
        s.natal.dominant_zone_code = 3;
        t.transit_balanced_count += 1;
        solar(s, karmic::kPlusAirPlanets);
        solar_karmic_nodes_above_240(s);
    }
    if (weakest(z1, {z2, z3})) solar_karmic_minus_fire_planets(s);
    if (weakest(z2, {z1, z3})) solar_karmic_minus_yin_planets(s);
    if (weakest(z3, {z1, z2})) solar_karmic_minus_air_planets(s);
}

// The vote compares the odd quadrants with the even ones; the status moves look at each quadrant
// alone and need no vote.
void quadrants(Session& s) {
    ChartStrengthState& t = s.forecast;
    double odd = t.transit_quadrant_total_1 + t.transit_quadrant_total_3;
    double even = t.transit_quadrant_total_2 + t.transit_quadrant_total_4;
    replace_zero(even, 0.1);
    replace_zero(odd, 0.1);
    if (outweighs(odd, even))
        t.transit_yang_count += 1;
    else if (outweighs(even, odd))
        t.transit_yin_count += 1;
    else
        t.transit_balanced_count += 1;

    // Quadrants 1..4 and the bodies each moves.
    struct Quadrant {
        // A reference, so replacing a zero through the list changes the stored total.
        double& total;
        const PointSet& bodies;
    };
    const Quadrant q[] = {{t.transit_quadrant_total_1, kFireBodies},
                          {t.transit_quadrant_total_2, kWaterBodies},
                          {t.transit_quadrant_total_3, kAirBodies},
                          {t.transit_quadrant_total_4, kEarthBodies}};
    for (const Quadrant& a : q) replace_zero(a.total, 0.1);
    // True when quadrant i outweighs each of the other three or, with weakest_test set, when each
    // of them outweighs it. A single failed comparison rejects it, so a near tie at the top leaves
    // no winner.
    const auto over_the_others = [&q](int i, bool weakest_test) {
        for (int o = 0; o < 4; ++o)
            if (o != i && !(weakest_test ? outweighs(q[o].total, q[i].total) : outweighs(q[i].total, q[o].total)))
                return false;
        return true;
    };
    for (int i = 0; i < 4; ++i)
        if (over_the_others(i, false)) {
            // Built per quadrant because the set of bodies is known only once the winner is found;
            // they gain 1 each.
            const StatusIncrement up[] = {{q[i].bodies, 1}};
            solar(s, up);
            break;
        }
    for (int i = 0; i < 4; ++i)
        if (over_the_others(i, true)) {
            const StatusIncrement down[] = {{q[i].bodies, -1}};
            solar(s, down);
        }
}

// Two separate votes, south against north and east against west, so this stage adds two to the
// counts together.
void halves(Session& s) {
    ChartStrengthState& t = s.forecast;
    // The northern total was already taken from the unreplaced value, so an empty south stands as
    // 0.1 against 11.1.
    replace_zero(t.transit_southern_total, 0.1);
    replace_zero(t.transit_northern_total, 0.1);
    if (outweighs(t.transit_southern_total, t.transit_northern_total)) {
        t.transit_yin_count += 1;
        solar(s, karmic::kSolarSouthNorthYin);
    } else if (outweighs(t.transit_northern_total, t.transit_southern_total)) {
        t.transit_yang_count += 1;
        solar_karmic_south_north_yang(s);
    } else {
        t.transit_balanced_count += 1;
        solar(s, karmic::kPlusAirPlanets);
    }

    // The eastern total needs no such step, having had its zero replaced in weigh_the_day.
    replace_zero(t.transit_western_total, 0.1);
    // An eastern majority only votes; a western one also moves the karmic status.
    if (outweighs(t.transit_eastern_total, t.transit_western_total)) {
        t.transit_yang_count += 1;
    } else if (outweighs(t.transit_western_total, t.transit_eastern_total)) {
        solar_karmic_east_west(s);
        t.transit_yin_count += 1;
    } else {
        t.transit_balanced_count += 1;
    }
}

// Classes 1, 2 and 3 stand for the yang, yin and balanced counts. The bodies of a dominant class
// gain 1 and those of a weakest class lose 1, and both can happen in one run.
void principles(Session& s) {
    ChartStrengthState& t = s.forecast;
    // Replaces empty counts in the session itself, so they hold 0.1 afterwards, not 0.
    replace_zero(t.transit_yang_count, 0.1);
    replace_zero(t.transit_yin_count, 0.1);
    replace_zero(t.transit_balanced_count, 0.1);
    const double yang = t.transit_yang_count, yin = t.transit_yin_count, bal = t.transit_balanced_count;
    PointArray& status = s.forecast.solar_karmic_status;
    const auto& classes = s.natal.planet_principle_class;
    if (dominant(yang, {yin, bal})) move_principle_class(status, classes, 1, 1);
    if (dominant(yin, {yang, bal})) move_principle_class(status, classes, 2, 1);
    if (dominant(bal, {yin, yang})) move_principle_class(status, classes, 3, 1);
    if (weakest(yin, {bal, yang})) move_principle_class(status, classes, 2, -1);
    if (weakest(yang, {bal, yin})) move_principle_class(status, classes, 1, -1);
    if (weakest(bal, {yang, yin})) move_principle_class(status, classes, 3, -1);
}

}  // namespace

// Clears and rebuilds the karmic status of points 1 to 16. Index 0 is not touched, and
// solar_aphetic_status is not cleared.
void chart_strength_and_element_emphasis(Session& s) {
    ForecastState& f = s.forecast;
    const PointArray& L = s.transit_positions;
    for (int k = 1; k <= 16; ++k) {
        f.solar_karmic_status[k] = 0;
        f.solar_cosmic_status[k] = s.natal.cosmic_status_table[sign_number(L[k])][k];
    }
    weigh_the_day(s);
    for (int k = 1; k <= 16; ++k) f.solar_karmic_status[k] += s.natal.aphetic_karmic_sign_table[sign_number(L[k])][k];
    // After weigh_the_day, so the mutable total was taken from the true cardinal and fixed ones;
    // before crosses, which compares all three.
    replace_zero(f.transit_cardinal_total, 0.01);
    replace_zero(f.transit_fixed_total, 0.01);
    replace_zero(f.transit_mutable_total, 0.01);
    elements(s);
    crosses(s);
    zones(s);
    quadrants(s);
    halves(s);
    principles(s);

    // Gathered only now because the groups above replace zeros in these totals.
    const LunarPointTotals totals{f.transit_fire_total, f.transit_earth_total, f.transit_air_total,
                                  f.transit_water_total, f.transit_southern_total, f.transit_northern_total,
                                  f.transit_eastern_total, f.transit_western_total};
    // Receives both status arrays, so the karmic status it works on already holds the sign values
    // and the moves of all groups.
    lunar_point_rules(f.solar_karmic_status, f.solar_aphetic_status, L, totals, s.natal, kTransitLunarPointAmounts);
}
