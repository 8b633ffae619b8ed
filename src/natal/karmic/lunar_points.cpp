/*
 * Scores the lunar nodes, Selena and Lilith by adding points in place, and lowers the aphetic
 * status of bodies that touch the south node or Lilith. lunar_point_rules works on whatever
 * arrays, totals and amounts it is given; lunar_point_karmic_rules feeds it the natal data of the
 * session and then runs the youth sentence. The cosmogram weights and dominant codes must be ready
 * beforehand. Everything is added to what the arrays hold, so a second run on the same arrays
 * counts twice.
 */
#include "natal/karmic/lunar_points.h"

#include <cmath>

#include "chart/arcs.h"
#include "chart/signs.h"
#include "core/session.h"
#include "report/report_channels.h"
#include "natal/cosmogram/cosmogram.h"
#include "reading/reading_context.h"
#include "natal/cosmogram/cosmogram_weights.h"
#include "report/rule_runner.h"

using emphasis::outweighs;

namespace {

bool is_luminary(int b) { return b == kSun || b == kMoon; }

// The chart's total of the element of a point's sign (1 fire, 2 water, 3 air,
// 4 earth); 0 for a sign without element.
double element_total(const LunarPointTotals& t, double longitude) {
    // Longitude 95 lies in sign 4, a water sign, so the result is the water total.
    switch (element_of_sign(sign_number(longitude))) {
        case 1: return t.fire;
        case 2: return t.water;
        case 3: return t.air;
        case 4: return t.earth;
        default: return 0;
    }
}

// Bodies within 3 degrees of the point, the short way round: the contact, and
// the contact in the point's own sign.
void contacts(PointArray& status, PointArray& aphetic, const PointArray& L, int point, double contact,
              double same_sign, double aphetic_loss) {
    // The range takes in the other sensitive points as well as the planets, so one point can score
    // by standing on another.
    for (int k = 1; k <= 16; ++k) {
        // The point itself is skipped, since its separation of 0 would always count. Exactly 3
        // degrees is no contact. Longitudes 359 and 1 are 2 degrees apart and do touch, but in
        // different signs, so they miss the second award.
        if (k == point || short_separation(L[k], L[point]) >= 3) continue;
        const double luminary = is_luminary(k) ? 1 : 0;
        // With the natal amounts the Moon on a node in the same sign brings 2 + 1 here and 2 + 1
        // below, 6 in all.
        status[point] += contact + luminary;
        aphetic[k] -= aphetic_loss;
        if (sign_number(L[k]) == sign_number(L[point])) status[point] += same_sign + luminary;
    }
}

// Of two points, the one whose element total outweighs the other's gains 2.
void pair_by_element_totals(PointArray& status, const PointArray& L, const LunarPointTotals& t, int a, int b) {
    const double ta = element_total(t, L[a]), tb = element_total(t, L[b]);
    if (outweighs(ta, tb)) status[a] += 2;
    if (outweighs(tb, ta)) status[b] += 2;
}

// Exactly 180 belongs to the upper half. When neither half outweighs the other, no longitude
// qualifies.
bool in_southern_dominant_half(const LunarPointTotals& t, double x) {
    return (outweighs(t.half_180_360, t.half_0_180) && x >= 180) || (outweighs(t.half_0_180, t.half_180_360) && x < 180);
}

// The eastern half runs across 0 degrees, hence the "or": 300 and 45 are both in it, 270 still
// counts and 90 no longer does.
bool in_eastern_dominant_half(const LunarPointTotals& t, double x) {
    return (outweighs(t.east, t.west) && (x < 90 || x >= 270)) || (outweighs(t.west, t.east) && x >= 90 && x < 270);
}

// The point's sign lies in the dominant element, cross and zone: 1 for each.
double dominant_findings_points(int sign, const CosmogramState& n) {
    double points = 0;
    const Element element = element_of_sign(sign);
    // Without the test for kNoElement, a sign without element could match a dominant code of the
    // same value.
    if (element != kNoElement && static_cast<double>(element) == n.dominant_element_code) points += 1;
    if ((kCardinalSigns.contains(sign) && n.dominant_cross_code == 1) ||
        (kFixedSigns.contains(sign) && n.dominant_cross_code == 2) ||
        (kMutableSigns.contains(sign) && n.dominant_cross_code == 3))
        points += 1;
    // Zones are blocks of four signs. Sign 5 is fire, fixed and in zone 2, so codes 1, 2 and 2
    // give it all 3 points.
    if ((sign >= 1 && sign <= 4 && n.dominant_zone_code == 1) || (sign >= 5 && sign <= 8 && n.dominant_zone_code == 2) ||
        (sign >= 9 && sign <= 12 && n.dominant_zone_code == 3))
        points += 1;
    return points;
}

using C = Reading;

// clang-format off
const rules::Table<C> kYouthSentence{"lunar_point_karmic_rules", {{.rows = {
    {.id = "youth", .when = [](const C& c) {
         const CosmogramState& n = c.s.natal;
         // Mars must be negative and yet larger in size than Saturn: -6 against 4 passes, as 6 >
         // 4.
         return c.s.natal.lunar_day.num() < 4 && n.quadrant_weight_0_90 < 3 && n.quadrant_weight_90_180 > 5 &&
                std::fabs(c.karm(kMars)) > c.karm(kSaturn) && c.karm(kMars) < 0 && c.aph(kMars) > 75;
     },
     .to = report_append_doc_1, .text = "Вам пpисуща ювенальность, бесшабашность и максимализм, со временем придут зрелость чувств и некоторый консерватизм, но юношеский пыл останется."},
}}}};
// clang-format on

}  // namespace

void lunar_point_rules(PointArray& status, PointArray& aphetic, const PointArray& L, const LunarPointTotals& t,
                       const CosmogramState& codes, const LunarPointAmounts& a) {
    contacts(status, aphetic, L, kNorthNode, a.node_contact, a.node_same_sign, 0);
    contacts(status, aphetic, L, kSouthNode, a.node_contact, a.node_same_sign, a.aphetic_loss);
    pair_by_element_totals(status, L, t, kNorthNode, kSouthNode);
    pair_by_element_totals(status, L, t, kSelena, kLilith);
    // The two halves are judged separately, so a node can gain 0, 1 or 2 here.
    for (int node : kLunarNodes) {
        if (in_southern_dominant_half(t, L[node])) status[node] += 1;
        if (in_eastern_dominant_half(t, L[node])) status[node] += 1;
    }
    contacts(status, aphetic, L, kSelena, a.selena_contact, a.selena_same_sign, 0);
    contacts(status, aphetic, L, kLilith, a.lilith_contact, a.lilith_same_sign, a.aphetic_loss);

    const int selena_sign = sign_number(L[kSelena]), lilith_sign = sign_number(L[kLilith]);
    const int c_selena = element_of_sign(selena_sign), c_lilith = element_of_sign(lilith_sign);
    if (c_selena != 0 && c_lilith != 0) {
        if (outweighs(c_selena, c_lilith)) status[kSelena] += 1;
        if (outweighs(c_lilith, c_selena)) status[kLilith] += 1;
    }
    for (int p : kSelenaAndLilith)
        if (in_southern_dominant_half(t, L[p])) status[p] += 1;
    status[kSelena] += dominant_findings_points(selena_sign, codes);
    status[kLilith] += dominant_findings_points(lilith_sign, codes);
    if (selena_sign == 2 || selena_sign == 4) status[kSelena] += 1;
    if (lilith_sign == 8 || lilith_sign == 10 || lilith_sign == 12) status[kLilith] += 1;
}

void lunar_point_karmic_rules(Session& s) {
    const CosmogramState& n = s.natal;
    // Filled by position in the order fire, earth, air, water, which is not the order of the
    // element codes. All fields are doubles, so a swap would compile unnoticed.
    const LunarPointTotals totals{n.element_fire_weight, n.element_earth_weight, n.element_air_weight,
                                  n.element_water_weight, n.hemisphere_weight_0_180, n.hemisphere_weight_180_360,
                                  n.hemisphere_weight_270_90, n.hemisphere_weight_90_270};
    lunar_point_rules(s.karmic_status, s.aphetic_status, s.natal_positions, totals, n, kNatalLunarPointAmounts);
    Reading c{s};
    // Runs last, so the sentence is judged after the contacts have taken their aphetic points.
    rules::run(kYouthSentence, s, c);
}
