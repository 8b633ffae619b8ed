/*
 * Weighs the solar return chart by element, cross, zone, quadrant and half, and turns the results
 * into karmic, cosmic and aphetic status steps for the bodies, with verdict lines for the report.
 * solar_cosmogram_statistics is the main path: it fills the totals, runs the verdict table, then
 * runs the rules on nodes, Selena, Lilith and the Sun. Most rules are rows of tables that read and
 * change one Solar context, which refers straight into the session, so a row's change is seen by
 * the rows after it. The steps add up, so running a rule twice counts it twice. Order matters: the
 * cosmic table is read before cosmic steps are added, and the dominant codes are set before the
 * rules that compare against them.
 */
#include "forecast/statistics/solar_cosmogram.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>

#include "chart/arcs.h"
#include "chart/signs.h"
#include "common/numbers.h"
#include "core/session.h"
#include "natal/cosmogram/cosmogram.h"
#include "natal/cosmogram/cosmogram_weights.h"
#include "natal/karmic/karmic_adjusters.h"
#include "report/report_channels.h"
#include "report/rule_runner.h"

using emphasis::dominant;
using emphasis::outweighs;
using emphasis::weakest;

namespace {

// The whole weight of the chart. Only part of each group is summed directly and the last member is
// what remains of this total, so the total must match the weights that weigh_bands hands out.
constexpr double kTotal = kPlanetWeightTotal;

// The amount may be negative or a fraction. A body named in several sets of one verdict takes each
// step, because nothing here replaces an earlier value.
void add(Session& s, const PointSet& bodies, double amount) {
    for (int b : bodies) s.forecast.solar_karmic_status[b] += amount;
}

// A line with numbers or names in it, on the writer of the verdicts' lines.
void statist_line(Session& s, const std::string& text) {
    // The writer takes only the session, so the text has to be in current_text before the call. It
    // stays there afterwards, until something else overwrites it.
    s.current_text = text;
    report_append_statist_solar(s);
}

// The upper bound is left out so that neighbouring signs do not overlap: a Sun at exactly 60 falls
// in 60..90 and not in 30..60.
bool in_range(double x, double from, double to) { return x >= from && x < to; }

// x stands strictly between a and b on the short arc that joins them and is less
// than 5 degrees from each; taken across 0 degrees Aries.
bool enclosed(double x, double a, double b) {
    // Both distances must pass, so the two enclosing points are themselves less than 10 degrees
    // apart whenever the answer is true.
    if (short_separation(x, a) >= 5 || short_separation(x, b) >= 5) return false;
    // Both differences are measured from a, so they share a sign when x and b lie on the same side
    // of it, and no special case is needed at 0 degrees. With a at 359, b at 4 and x at 2 the
    // distances from a are 3 and 5, and 3 lies between 0 and 5. An x that stands exactly on a or
    // on b fails, since the comparisons are strict.
    const double to_x = short_way_difference(x, a), to_b = short_way_difference(b, a);
    return (to_x > 0 && to_x < to_b) || (to_x < 0 && to_x > to_b);
}

bool is_luminary(int b) { return b == kSun || b == kMoon; }

// What the cosmogram's rules read and move: the solar chart and its statuses,
// the half weights and the sums of one call, and the body a loop row stands at.
struct Solar {
    // Must stay the first member: the references f and L below are initialised from it, and
    // members are initialised in the order of their declaration. The callers give just s and h in
    // braces and leave the rest to the defaults.
    Session& s;
    // A reference and not a copy, so zeros replaced by a table's entry step reach the caller's
    // weights and are seen by the next table that is run on them.
    SolarHalfWeights& h;
    ForecastState& f = s.forecast;
    const PointArray& L = s.solar_positions;
    double zone1 = 0, zone2 = 0, zone3 = 0;
    double yang = 0, yin = 0;      // of the elements
    double q_yang = 0, q_yin = 0;  // of the quadrant pairs
    // Set by the loop rows through at_body and read by the rows placed inside them; outside such a
    // loop it has no meaning.
    int b = 0;

    // Returns a reference so that a rule can write c.karmic(p) += n straight into the forecast.
    double& karmic(int p) { return f.solar_karmic_status[p]; }
    double& aphetic(int p) { return f.solar_aphetic_status[p]; }
    double age() const { return f.person_age_years; }
    // A person whose sex code is neither kMale nor kFemale matches neither test, and then the age
    // rows for Venus and Mars, which are split by sex, do not act.
    bool male() const { return s.person_sex == kMale; }
    bool female() const { return s.person_sex == kFemale; }
    // The sign 1..12 of point p, and the code of its element (0 for no sign).
    int sign(int p) const { return sign_number(L[p]); }
    int element(int p) const { return element_of_sign(sign(p)); }
    // The solar total of the element of point p's sign.
    double element_total(int p) const {
        // The codes run fire 1, water 2, air 3, earth 4, which is not the order in which the
        // verdicts judge the elements (fire, earth, air, water). The same codes are stored by
        // dominant_element, so the two places must change together. A point without a sign weighs
        // 0.
        switch (element(p)) {
            case 1: return f.solar_fire_total;
            case 2: return f.solar_water_total;
            case 3: return f.solar_air_total;
            case 4: return f.solar_earth_total;
            default: return 0.0;
        }
    }
    // The half below 180 or the half from 180, whichever outweighs the other,
    // holds point p.
    bool in_heavier_half(int p) const {
        // When neither half outweighs the other both parts fail, so a balanced chart gives no
        // point this bonus. A point at exactly 180 belongs to the upper half.
        return (outweighs(h.h180_360, h.h0_180) && L[p] >= 180) || (outweighs(h.h0_180, h.h180_360) && L[p] < 180);
    }
};

// The hook a loop row calls for each body number; the rows inside the loop then find the current
// body in c.b.
void at_body(Solar& c, int b) { c.b = b; }

}  // namespace

// --- Solar karmic adjusters -----------------------------------------------------------

namespace {

// Applies one fixed list of steps to the solar karmic status. The solar_karmic_ functions below
// that call it differ only in their list, and calling one of them again adds its list again.
void solar(Session& s, StatusIncrements steps) { apply_status_increments(s.forecast.solar_karmic_status, steps); }

// Takes the nodes from the solar chart. An infinite bound leaves that side of the band open, as
// the first and last of the three bands below need.
void solar_nodes_in_band(Session& s, double above, double below) {
    karmic_nodes_in_band(s.forecast.solar_karmic_status, s.solar_positions, above, below);
}

}  // namespace

void solar_karmic_yang_elements(Session& s) { solar(s, karmic::kSolarYangElements); }
void solar_karmic_yin_elements(Session& s) { solar(s, karmic::kYinElements); }

void solar_karmic_element_bonus(Session& s, int body, int element) {
    // Leaves the sign number of the body in current_point_index as a side effect. After
    // dominant_element has run, the index therefore holds the sign of Lilith, the second body it
    // passes.
    s.current_point_index = sign_number(s.solar_positions[body]);
    karmic_element_bonus(s.forecast.solar_karmic_status, s.solar_positions, body, element);
}

// Reads the positions of the transit chart but moves the solar karmic status, and unlike the solar
// variant it leaves current_point_index alone.
void transit_karmic_element_bonus(Session& s, int body, int element) {
    karmic_element_bonus(s.forecast.solar_karmic_status, s.transit_positions, body, element);
}

void solar_karmic_fire(Session& s) { solar(s, karmic::kFire); }
void solar_karmic_earth(Session& s) { solar(s, karmic::kEarth); }
void solar_karmic_air(Session& s) { solar(s, karmic::kAir); }
void solar_karmic_water(Session& s) { solar(s, karmic::kWater); }

// Besides its fixed list this cross also moves the nodes by whether they stand in cardinal signs,
// which the fixed and mutable crosses below do not do. It leaves the sign of the south node in
// current_point_index.
void solar_karmic_cardinal_cross(Session& s) {
    solar(s, karmic::kCardinalCross);
    karmic_nodes_by_sign(s.forecast.solar_karmic_status, s.solar_positions, kCardinalSigns);
    s.current_point_index = sign_number(s.solar_positions[kSouthNode]);
}

void solar_karmic_fixed_cross(Session& s) { solar(s, karmic::kFixedCross); }
void solar_karmic_mutable_cross(Session& s) { solar(s, karmic::kMutableCross); }
// The three lists of deductions serve both the weakest cross and the weakest zone. A chart whose
// cardinal cross and first zone are both weakest takes this one twice.
void solar_karmic_minus_fire_planets(Session& s) { solar(s, karmic::kMinusFirePlanets); }
void solar_karmic_minus_yin_planets(Session& s) { solar(s, karmic::kMinusYinPlanets); }
void solar_karmic_minus_air_planets(Session& s) { solar(s, karmic::kMinusAirPlanets); }
void solar_karmic_zone_one(Session& s) { solar(s, karmic::kZoneOne); }
void solar_karmic_zone_two(Session& s) { solar(s, karmic::kZoneTwo); }
// The three node functions split the circle at 120 and 240, the same limits as the zones, and each
// is called when its own zone is dominant.
void solar_karmic_nodes_below_120(Session& s) { solar_nodes_in_band(s, -std::numeric_limits<double>::infinity(), 120); }
void solar_karmic_nodes_120_240(Session& s) { solar_nodes_in_band(s, 120, 240); }
void solar_karmic_nodes_above_240(Session& s) { solar_nodes_in_band(s, 240, std::numeric_limits<double>::infinity()); }
void solar_karmic_south_north_yang(Session& s) { solar(s, karmic::kSouthNorthYang); }
void solar_karmic_east_west(Session& s) { solar(s, karmic::kSolarEastWest); }

// --- Rules on single bodies -------------------------------------------------------------

namespace {

using rules::Flow;

// clang-format off
const rules::Table<Solar> kBesiegedPlanets{"solar_besieged_planets", {{.rows = {
    {.id = "each body", .loop = {.from = 1, .to = 12, .set = at_body}},
    {.id = "between the benefics", .inside = "each body",
     .when = [](const Solar& c) {
         // Mars and Saturn are left out by name. Jupiter and Venus need no such test: each of them
         // is one of the enclosing points, and enclosed is false for a point that stands on an end
         // of the arc.
         return c.b != kMars && c.b != kSaturn && enclosed(c.L[c.b], c.L[kJupiter], c.L[kVenus]);
     },
     .then = [](Solar& c) { c.aphetic(c.b) += 3; }},
    {.id = "between the malefics", .inside = "each body",
     .when = [](const Solar& c) {
         // The mirror of the row above: Venus and Jupiter are left out by name, while Mars and
         // Saturn drop out because they are the ends of the arc. A body can satisfy both rows, and
         // the two steps of 3 then cancel.
         return c.b != kVenus && c.b != kJupiter && enclosed(c.L[c.b], c.L[kMars], c.L[kSaturn]);
     },
     .then = [](Solar& c) { c.aphetic(c.b) -= 3; }},
}}}};
// clang-format on

template <Point P>
void rules_the_age(Solar& c) {
    // Each matching row gives its ruler 5, and the age spans overlap on purpose of the table's
    // form: at 29 the Sun, Mars and Saturn rows can all hold for one person. The strict bounds
    // also leave gaps, so a man of exactly 21 matches no row at all.
    c.aphetic(P) += 5;
}

// Every row that holds acts; all bounds are strict.
// clang-format off
const rules::Table<Solar> kAgeRulers{"solar_age_rulers", {{.rows = {
    {.id = "Moon", .when = [](const Solar& c) { return c.age() < 7; }, .then = rules_the_age<kMoon>},
    {.id = "Mercury", .when = [](const Solar& c) { return c.age() > 6 && c.age() < 15; },
     .then = rules_the_age<kMercury>},
    {.id = "Venus, woman", .when = [](const Solar& c) { return c.female() && c.age() > 9 && c.age() < 25; },
     .then = rules_the_age<kVenus>},
    {.id = "Venus, man", .when = [](const Solar& c) { return c.male() && c.age() > 14 && c.age() < 21; },
     .then = rules_the_age<kVenus>},
    {.id = "Sun", .when = [](const Solar& c) { return c.age() > 21 && c.age() < 35; }, .then = rules_the_age<kSun>},
    {.id = "Mars, man", .when = [](const Solar& c) { return c.male() && c.age() > 21 && c.age() < 44; },
     .then = rules_the_age<kMars>},
    {.id = "Mars, woman", .when = [](const Solar& c) { return c.female() && c.age() > 27 && c.age() < 44; },
     .then = rules_the_age<kMars>},
    {.id = "Jupiter", .when = [](const Solar& c) { return c.age() > 42 && c.age() < 56; },
     .then = rules_the_age<kJupiter>},
    {.id = "Saturn", .when = [](const Solar& c) { return (c.age() > 28.5 && c.age() < 30.5) || c.age() > 56; },
     .then = rules_the_age<kSaturn>},
    {.id = "Uranus", .when = [](const Solar& c) { return c.age() > 80; }, .then = rules_the_age<kUranus>},
}}}};
// clang-format on

template <Point P, Point Other>
bool element_outweighs(const Solar& c) {
    // Two points in signs of the same element have equal totals, so neither gains from this
    // comparison. The totals must already be filled, as they are once solar_cosmogram_statistics
    // has weighed the chart.
    return outweighs(c.element_total(P), c.element_total(Other));
}
template <Point P, int N>
void karmic_up(Solar& c) {
    // Point and step are template arguments so that a table row can name the action directly as a
    // plain function.
    c.karmic(P) += N;
}
// For rows inside a loop: it raises the body the loop stands at, here one of the two nodes.
void karmic_of_body_up(Solar& c) { c.karmic(c.b) += 1; }

// clang-format off
const rules::Table<Solar> kNodeSelenaLilithRules{"solar_node_selena_lilith_rules", {
    // The nodes, then Selena and Lilith, each against the other by the solar total
    // of the element of its sign.
    {.rows = {
        {.id = "north node by element", .when = element_outweighs<kNorthNode, kSouthNode>,
         .then = karmic_up<kNorthNode, 2>},
        {.id = "south node by element", .when = element_outweighs<kSouthNode, kNorthNode>,
         .then = karmic_up<kSouthNode, 2>},
        {.id = "Selena by element", .when = element_outweighs<kSelena, kLilith>, .then = karmic_up<kSelena, 2>},
        {.id = "Lilith by element", .when = element_outweighs<kLilith, kSelena>, .then = karmic_up<kLilith, 2>},
    }},
    // Each node in the half that outweighs its opposite half, each test on its own.
    {.on_entry = [](Solar& c) { emphasis::replace_zero(c.h.h90_270, 0.1); }, .rows = {
        {.id = "each node", .loop = {.from = kNorthNode, .to = kSouthNode, .set = at_body}},
        {.id = "half 180..360", .inside = "each node",
         .when = [](const Solar& c) { return outweighs(c.h.h180_360, c.h.h0_180) && c.L[c.b] >= 180; },
         .then = karmic_of_body_up},
        {.id = "half 0..180", .inside = "each node",
         .when = [](const Solar& c) { return outweighs(c.h.h0_180, c.h.h180_360) && c.L[c.b] < 180; },
         .then = karmic_of_body_up},
        {.id = "half 270..90", .inside = "each node",
         .when = [](const Solar& c) {
             // This half runs across 0 degrees, so it is the union of two ranges and needs "or";
             // the opposite half is one range and needs "and". The nodes stand opposite each
             // other, so one pair of halves normally favours one node and not both.
             return outweighs(c.h.h270_90, c.h.h90_270) && (c.L[c.b] < 90 || c.L[c.b] >= 270);
         },
         .then = karmic_of_body_up},
        {.id = "half 90..270", .inside = "each node",
         .when = [](const Solar& c) {
             // The exact complement of the test above: 90 belongs to this half and 270 to the
             // other, so each longitude falls in one half only.
             return outweighs(c.h.h90_270, c.h.h270_90) && c.L[c.b] >= 90 && c.L[c.b] < 270;
         },
         .then = karmic_of_body_up},
    }},
    // The bodies within 3 degrees of Selena and of Lilith.
    {.rows = {
        {.id = "each body", .loop = {.from = 1, .to = 16, .set = at_body}},
        {.id = "near Selena", .inside = "each body",
         .when = [](const Solar& c) { return c.b != kSelena && short_separation(c.L[c.b], c.L[kSelena]) < 3; },
         .then = [](Solar& c) { c.karmic(kSelena) += is_luminary(c.b) ? 4 : 3; }},
        {.id = "near Lilith", .inside = "each body",
         .when = [](const Solar& c) { return c.b != kLilith && short_separation(c.L[c.b], c.L[kLilith]) < 3; },
         .then = [](Solar& c) {
             // Adds up with the row for Lilith's own sign below. The Sun or Moon within 3 degrees
             // gives Lilith 3 + 1, and 2 more in the same sign, 6 in all; another body gives 3, or
             // 4 in the same sign. With Lilith at 59 and the Sun at 61 the signs differ, so the
             // sum is 4.
             c.karmic(kLilith) += 3;
             // The body near Lilith pays with its own aphetic status, whereas a body near Selena
             // loses nothing.
             c.aphetic(c.b) -= 3;
             if (is_luminary(c.b)) c.karmic(kLilith) += 1;
         }},
        {.id = "in Lilith's sign", .inside = "near Lilith",
         .when = [](const Solar& c) { return c.sign(c.b) == c.sign(kLilith); },
         .then = [](Solar& c) { c.karmic(kLilith) += is_luminary(c.b) ? 2 : 1; }},
    }},
    // Selena and Lilith by the element codes of their signs, by the halves, by the
    // dominant element, and Selena by the dominant cross.
    {.rows = {
        {.id = "both in a sign",
         .when = [](const Solar& c) { return c.element(kSelena) != 0 && c.element(kLilith) != 0; }},
        {.id = "Selena by element code", .inside = "both in a sign",
         .when = [](const Solar& c) { return outweighs(c.element(kSelena), c.element(kLilith)); },
         .then = karmic_up<kSelena, 1>},
        {.id = "Lilith by element code", .inside = "both in a sign",
         .when = [](const Solar& c) { return outweighs(c.element(kLilith), c.element(kSelena)); },
         .then = karmic_up<kLilith, 1>},
        {.id = "Selena by half", .when = [](const Solar& c) { return c.in_heavier_half(kSelena); },
         .then = karmic_up<kSelena, 1>},
        {.id = "Lilith by half", .when = [](const Solar& c) { return c.in_heavier_half(kLilith); },
         .then = karmic_up<kLilith, 1>},
        {.id = "Selena in the dominant element",
         .when = [](const Solar& c) { return c.element(kSelena) == c.s.natal.dominant_element_code; },
         .then = karmic_up<kSelena, 1>},
        {.id = "Lilith in the dominant element",
         .when = [](const Solar& c) { return c.element(kLilith) == c.s.natal.dominant_element_code; },
         .then = karmic_up<kLilith, 1>},
        {.id = "Selena in the cardinal cross",
         .when = [](const Solar& c) {
             // The code is the one the verdicts stored for the solar chart. They write it only
             // when a cross is dominant, so without one the value held before the run is compared
             // here.
             return kCardinalSigns.contains(c.sign(kSelena)) && c.s.natal.dominant_cross_code == 1;
         },
         .then = karmic_up<kSelena, 1>},
        {.id = "Selena in the fixed cross",
         .when = [](const Solar& c) {
             return kFixedSigns.contains(c.sign(kSelena)) && c.s.natal.dominant_cross_code == 2;
         },
         .then = karmic_up<kSelena, 1>},
    }},
}};
// clang-format on

// The cosmic steps of the Sun in Taurus or Libra, and in Gemini or Virgo.
constexpr StatusIncrement kTaurusOrLibraSun[] = {{{kVenus}, 7}, {{kChiron}, 6}, {{kMars, kPluto}, -7}};
// These steps are added on top of the cosmic status, so they have to follow
// solar_cosmic_status_from_table, which assigns the status and would wipe them out.
constexpr StatusIncrement kGeminiOrVirgoSun[] = {{{kMercury, kProserpina}, 7}, {{kJupiter}, -7}, {{kNeptune}, -6}};

// clang-format off
const rules::Table<Solar> kSunSignCosmicRules{"solar_sun_sign_cosmic_rules", {{.rows = {
    {.id = "Taurus or Libra",
     .when = [](const Solar& c) { return in_range(c.L[kSun], 30, 60) || in_range(c.L[kSun], 180, 210); },
     .then = [](Solar& c) { apply_status_increments(c.f.solar_cosmic_status, kTaurusOrLibraSun); }},
    {.id = "Gemini or Virgo",
     .when = [](const Solar& c) { return in_range(c.L[kSun], 60, 90) || in_range(c.L[kSun], 150, 180); },
     .then = [](Solar& c) { apply_status_increments(c.f.solar_cosmic_status, kGeminiOrVirgoSun); }},
}}}};
// clang-format on

// The rules that need no half weights run on these.
void run_on_chart(const rules::Table<Solar>& table, Session& s) {
    // Exists only because Solar must be bound to some weights. A table passed here must not read
    // c.h, since it would see default values and not the sums of the chart.
    SolarHalfWeights unused;
    Solar c{s, unused};
    rules::run(table, s, c);
}

}  // namespace

void solar_besieged_planets(Session& s) { run_on_chart(kBesiegedPlanets, s); }

bool solar_cosmic_status_from_table(Session& s) {
    // Nothing is written when the table cannot be read, and the caller then gives up the whole
    // cosmogram.
    if (!read_cosmic_status_table(s)) return false;
    ForecastState& f = s.forecast;
    // Before 1750 Selena, Lilith and Proserpina keep their status.
    const int last = s.work_year < 1750 ? 13 : 16;
    for (int b = 1; b <= last; ++b) {
        const int sign = sign_number(s.solar_positions[b]);
        // The status is assigned, not added to, so a value from an earlier chart does not carry
        // over. A sign number outside 1..13 gives 0 and keeps the index inside the rows this code
        // reads.
        f.solar_cosmic_status[b] = sign >= 1 && sign <= 13 ? s.natal.cosmic_status_table[sign][b] : 0;
    }
    return true;
}

void solar_age_rulers(Session& s) { run_on_chart(kAgeRulers, s); }

void solar_node_selena_lilith_rules(Session& s, SolarHalfWeights& h) {
    // Takes the weights of the caller by reference, so after the verdicts it compares the same
    // halves that they judged, with their zeros already replaced.
    Solar c{s, h};
    rules::run(kNodeSelenaLilithRules, s, c);
}

void solar_sun_sign_cosmic_rules(Session& s) { run_on_chart(kSunSignCosmicRules, s); }

// Finds the body next below the Sun in longitude (the doryphory) and the one next above it (the
// charioteer) among bodies 2..10, reports both names and raises the aphetic status of each by 3.
void solar_doryphory_and_charioteer(Session& s) {
    const PointArray& L = s.solar_positions;
    const double sun = L[1];
    // With a natal Pisces of one body's weight and the Sun late in Pisces, the
    // bodies count as rising after the Sun for the charioteer.
    std::array<double, 11> after{};
    // With the shift each compared longitude passes the Sun's, so the lowest longitude wins. For a
    // Sun at 340 and bodies at 10 and 200 the shifted values are 370 and 560, and the body at 10
    // becomes the charioteer; unshifted, neither would count as after the Sun.
    const bool shift = s.natal.stellium_weight_by_sign[12] == 1 && sun > 330;
    for (int b = 2; b <= 10; ++b) after[b] = L[b] + (shift ? 360 : 0);

    // Keeps the smallest longitude above the Sun's. The found flag lets the first candidate in
    // without a made-up starting maximum, and on a tie the body with the lower number stays.
    int charioteer = 0;
    double best = 0;
    bool found = false;
    for (int b = 2; b <= 10; ++b)
        if (after[b] > sun && (!found || after[b] < best)) {
            best = after[b];
            charioteer = b;
            found = true;
        }
    // The body with the highest longitude, kept as the fallback for both searches. It is taken
    // from the unshifted positions.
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
    // Resetting the flag is what makes it correct to reuse best: the first body below the Sun
    // replaces the value left by the search for the charioteer, whatever it was.
    found = false;
    for (int b = 2; b <= 10; ++b)
        if (L[b] < sun && (!found || L[b] > best)) {
            // Here the largest longitude below the Sun's wins. With the Sun at 100 and bodies at
            // 40, 80 and 120 the doryphory is the one at 80.
            best = L[b];
            doryphory = b;
            found = true;
        }
    // With no body below the Sun the search wraps round 0 degrees. For a Sun at 5 and a highest
    // body at 350, that body is 15 degrees behind the Sun and is taken.
    if (!found) doryphory = greatest;

    statist_line(s,
                 "Дорифорий Соляра " + s.planet_names[doryphory] + " Возничий Соляра " + s.planet_names[charioteer]);
    // The two steps are independent. When all the bodies lie below the Sun and no shift applies,
    // both roles fall on the highest one, and it gains 6.
    s.forecast.solar_aphetic_status[doryphory] += 3;
    s.forecast.solar_aphetic_status[charioteer] += 3;
}

// --- The cosmogram ------------------------------------------------------------------------

namespace {

// The dominant element: its code, the element bonus of Selena and Lilith, then
// the element's adjuster.
void dominant_element(Session& s, int code, void (*adjuster)(Session&)) {
    // The code outlives this call: solar_node_selena_lilith_rules later compares the elements of
    // Selena and Lilith with it. Without a dominant element this function is not called and the
    // earlier code stays in place.
    s.natal.dominant_element_code = code;
    solar_karmic_element_bonus(s, kSelena, code);
    solar_karmic_element_bonus(s, kLilith, code);
    adjuster(s);
}

// A dominant cross or zone: its code, a count for its principle, its adjusters.
void dominant_cross(Solar& c, int code, double& count, void (*adjuster)(Session&)) {
    // The count is passed in by reference, so the same function serves yang for the cardinal
    // cross, yin for the fixed and balanced for the mutable one. These counts are what the core
    // verdicts at the end of the table compare.
    c.s.natal.dominant_cross_code = code;
    count += 1;
    adjuster(c.s);
}
// Takes two adjusters, one for the bodies of the zone and one for the nodes standing in its band,
// and runs them in that order.
void dominant_zone(Solar& c, int code, double& count, void (*adjuster)(Session&), void (*nodes)(Session&)) {
    c.s.natal.dominant_zone_code = code;
    count += 1;
    adjuster(c.s);
    nodes(c.s);
}

// The three counters come back as references because rows add to them and the core case takes
// their addresses to replace zeros.
double& yang_count(Solar& c) { return c.f.solar_yang_emphasis_count; }
double& yin_count(Solar& c) { return c.f.solar_yin_emphasis_count; }
double& balanced_count(Solar& c) { return c.f.solar_balanced_count; }

// The principle is 1 for yang, 2 for yin and 3 for balanced, as the core verdicts pass it. Which
// bodies belong to a principle comes from the natal classes, not from the solar chart.
void by_class(Solar& c, int principle, double amount) {
    move_principle_class(c.f.solar_karmic_status, c.s.natal.planet_principle_class, principle, amount);
}

using N = NatalState;

// The element totals of the solar chart.
double fire(const Solar& c) { return c.f.solar_fire_total; }
double earth(const Solar& c) { return c.f.solar_earth_total; }
double air(const Solar& c) { return c.f.solar_air_total; }
double water(const Solar& c) { return c.f.solar_water_total; }
// The cross totals.
double cardinal(const Solar& c) { return c.f.solar_cardinal_total; }
double fixed(const Solar& c) { return c.f.solar_fixed_total; }
// The trailing underscore is needed because mutable is a C++ keyword.
double mutable_(const Solar& c) { return c.f.solar_mutable_total; }
// The quadrant totals: the natal weights with the solar ones added.
double q1(const Solar& c) { return c.s.natal.quadrant_weight_0_90; }
double q2(const Solar& c) { return c.s.natal.quadrant_weight_90_180; }
double q3(const Solar& c) { return c.s.natal.quadrant_weight_180_270; }
double q4(const Solar& c) { return c.s.natal.quadrant_weight_270_360; }
// How often each principle came out.
double Y(const Solar& c) { return c.f.solar_yang_emphasis_count; }
double I(const Solar& c) { return c.f.solar_yin_emphasis_count; }
double B(const Solar& c) { return c.f.solar_balanced_count; }

// The yang and the yin sums of a pair of groups; an empty sum counts as 0.1.
void weigh_principles(double& yang, double& yin, double yang_sum, double yin_sum) {
    // Replacing an empty sum also protects the ratio printed for yang elements from a division by
    // zero: a yang sum of 8 against an empty yin sum prints from 8 / 0.1, that is 80.
    yang = yang_sum;
    yin = yin_sum;
    emphasis::replace_zero(yang, 0.1);
    emphasis::replace_zero(yin, 0.1);
}

// The verdicts of the groups, one case for each group in the order they are
// judged. "Dominant" outweighs each other member of its group, "weakest" is
// outweighed by each; the rows of a case are each tested on their own unless a
// row ends the case or answers the row before it.
// clang-format off
const rules::Table<Solar> kVerdicts{"solar_cosmogram_statistics", {
    // Yang (air and fire) against yin (water and earth) in the elements.
    {.on_entry = [](Solar& c) { weigh_principles(c.yang, c.yin, air(c) + fire(c), water(c) + earth(c)); },
     .rows = {
        {.id = "yang elements", .when = [](const Solar& c) { return outweighs(c.yang, c.yin); },
         .then = [](Solar& c) {
             // Safe to divide, since the entry step of this case has already replaced an empty yin
             // sum. Only the yang verdict prints how far it leads.
             statist_line(c.s, "В Соляре ВЫДЕЛЕННОЕ HАЧАЛО в СТИХИЯХ-  ЯН " + num::report_item(c.yang / c.yin));
             yang_count(c) += 1;
             // Only the yang verdict moves the karmic status here; the yin and balanced rows just
             // raise their counts for the core.
             solar_karmic_yang_elements(c.s);
         }},
        {.id = "yin elements", .else_of = "yang elements",
         .when = [](const Solar& c) { return outweighs(c.yin, c.yang); },
         .to = report_append_statist_solar, .text = " В Соляре ВЫДЕЛЕННОЕ НАЧАЛО в СТИХИЯХ - ИНЬ",
         .then = [](Solar& c) { yin_count(c) += 1; }},
        {.id = "balanced elements", .else_of = "yin elements", .then = [](Solar& c) { balanced_count(c) += 1; }},
    }},
    // The first dominant element acts, in the order fire, earth, air, water.
    {.on_entry = [](Solar& c) {
         // Works through pointers on the forecast's own totals, so the replaced zeros remain for
         // the weakest rows and for the later rules on nodes, Selena and Lilith. The case before
         // this one has already summed the plain totals.
         for (double* total : {&c.f.solar_fire_total, &c.f.solar_earth_total, &c.f.solar_air_total,
                               &c.f.solar_water_total})
             emphasis::replace_zero(*total, 0.1);
     },
     .rows = {
        {.id = "fire dominant", .when = [](const Solar& c) { return dominant(fire(c), {earth(c), air(c), water(c)}); },
         .to = report_append_statist_solar, .text = " Выделенная СТИХИЯ в Соляре - ОГОНЬ ",
         .then = [](Solar& c) { dominant_element(c.s, 1, solar_karmic_fire); }, .flow = Flow::EndBranch},
        {.id = "earth dominant", .when = [](const Solar& c) { return dominant(earth(c), {fire(c), air(c), water(c)}); },
         .to = report_append_statist_solar, .text = " Выделенная СТИХИЯ - ЗЕМЛЯ ",
         .then = [](Solar& c) { dominant_element(c.s, 4, solar_karmic_earth); }, .flow = Flow::EndBranch},
        {.id = "air dominant", .when = [](const Solar& c) { return dominant(air(c), {fire(c), earth(c), water(c)}); },
         .to = report_append_statist_solar, .text = " Выделенная СТИХИЯ - ВОЗДУХ ",
         .then = [](Solar& c) { dominant_element(c.s, 3, solar_karmic_air); }, .flow = Flow::EndBranch},
        {.id = "water dominant", .when = [](const Solar& c) { return dominant(water(c), {fire(c), earth(c), air(c)}); },
         .to = report_append_statist_solar, .text = " Выделенная СТИХИЯ - ВОДА ",
         .then = [](Solar& c) { dominant_element(c.s, 2, solar_karmic_water); }, .flow = Flow::EndBranch},
    }},
    // The weakest elements.
    {.rows = {
        {.id = "fire weakest", .when = [](const Solar& c) { return weakest(fire(c), {earth(c), air(c), water(c)}); },
         .to = report_append_statist_solar, .text = "ОГОНЬ - самая слабая СТИХИЯ",
         .then = [](Solar& c) { add(c.s, kFireBodies, -2); }},
        {.id = "water weakest", .when = [](const Solar& c) { return weakest(water(c), {fire(c), earth(c), air(c)}); },
         .then = [](Solar& c) { add(c.s, kWaterBodies, -2); }},
        {.id = "air weakest", .when = [](const Solar& c) { return weakest(air(c), {fire(c), earth(c), water(c)}); },
         .then = [](Solar& c) { add(c.s, kAirBodies, -2); }},
        {.id = "earth weakest", .when = [](const Solar& c) { return weakest(earth(c), {fire(c), air(c), water(c)}); },
         .then = [](Solar& c) { add(c.s, kEarthBodies, -2); }},
    }},
    // The crosses.
    {.rows = {
        {.id = "cardinal dominant",
         .when = [](const Solar& c) { return dominant(cardinal(c), {fixed(c), mutable_(c)}); },
         .to = report_append_statist_solar, .text = "ВЫДЕЛЕННОЕ  НАЧАЛО в КРЕСТАХ - ЯН, ВЫДЕЛЕННЫЙ КРЕСТ - КАРДИНАЛЬНЫЙ",
         .then = [](Solar& c) { dominant_cross(c, 1, yang_count(c), solar_karmic_cardinal_cross); }},
        {.id = "fixed dominant", .when = [](const Solar& c) { return dominant(fixed(c), {cardinal(c), mutable_(c)}); },
         .to = report_append_statist_solar, .text = " ВЫДЕЛЕННОЕ НАЧАЛО в  КРЕСТАХ - ИНЬ, ВЫДЕЛЕННЫЙ КРЕСТ - ФИКСИРОВАННЫЙ ",
         .then = [](Solar& c) { dominant_cross(c, 2, yin_count(c), solar_karmic_fixed_cross); }},
        {.id = "mutable dominant",
         .when = [](const Solar& c) { return dominant(mutable_(c), {cardinal(c), fixed(c)}); },
         .to = report_append_statist_solar, .text = " ВЫДЕЛЕННОЕ НАЧАЛО в  КРЕСТАХ - ДЭН, ВЫДЕЛЕННЫЙ КРЕСТ - МУТАБЕЛЬНЫЙ ",
         .then = [](Solar& c) { dominant_cross(c, 3, balanced_count(c), solar_karmic_mutable_cross); }},
        {.id = "cardinal weakest", .when = [](const Solar& c) { return weakest(cardinal(c), {fixed(c), mutable_(c)}); },
         .then = [](Solar& c) { solar_karmic_minus_fire_planets(c.s); }},
        {.id = "fixed weakest", .when = [](const Solar& c) { return weakest(fixed(c), {cardinal(c), mutable_(c)}); },
         .then = [](Solar& c) { solar_karmic_minus_yin_planets(c.s); }},
        {.id = "mutable weakest", .when = [](const Solar& c) { return weakest(mutable_(c), {cardinal(c), fixed(c)}); },
         .then = [](Solar& c) { solar_karmic_minus_air_planets(c.s); }},
    }},
    // The zones: below 120, from 120 below 240, from 240.
    {.on_entry = [](Solar& c) {
         // The zones live in the context and not in the session, so this replacement is gone when
         // the run ends.
         for (double* zone : {&c.zone1, &c.zone2, &c.zone3}) emphasis::replace_zero(*zone, 0.1);
     },
     .rows = {
        {.id = "zone 1 dominant", .when = [](const Solar& c) { return dominant(c.zone1, {c.zone2, c.zone3}); },
         .then = [](Solar& c) { dominant_zone(c, 1, yang_count(c), solar_karmic_zone_one, solar_karmic_nodes_below_120); }},
        {.id = "zone 2 dominant", .when = [](const Solar& c) { return dominant(c.zone2, {c.zone1, c.zone3}); },
         .then = [](Solar& c) { dominant_zone(c, 2, yin_count(c), solar_karmic_zone_two, solar_karmic_nodes_120_240); }},
        {.id = "zone 3 dominant", .when = [](const Solar& c) { return dominant(c.zone3, {c.zone1, c.zone2}); },
         .then = [](Solar& c) {
             // Written out in place of dominant_zone because the bodies have no single adjuster
             // here: Mercury is raised before the nodes, and Uranus and Chiron after them.
             c.s.natal.dominant_zone_code = 3;
             balanced_count(c) += 1;
             add(c.s, {kMercury}, 1);
             solar_karmic_nodes_above_240(c.s);
             add(c.s, {kUranus, kChiron}, 1);
         }},
        {.id = "zone 1 weakest", .when = [](const Solar& c) { return weakest(c.zone1, {c.zone2, c.zone3}); },
         .then = [](Solar& c) { solar_karmic_minus_fire_planets(c.s); }},
        {.id = "zone 2 weakest", .when = [](const Solar& c) { return weakest(c.zone2, {c.zone1, c.zone3}); },
         .then = [](Solar& c) { solar_karmic_minus_yin_planets(c.s); }},
        {.id = "zone 3 weakest", .when = [](const Solar& c) { return weakest(c.zone3, {c.zone1, c.zone2}); },
         .then = [](Solar& c) { solar_karmic_minus_air_planets(c.s); }},
    }},
    // Yang quadrants (180..270 and 0..90) against yin quadrants (270..360 and 90..180).
    {.on_entry = [](Solar& c) { weigh_principles(c.q_yang, c.q_yin, q3(c) + q1(c), q4(c) + q2(c)); },
     .rows = {
        {.id = "yang quadrants", .when = [](const Solar& c) { return outweighs(c.q_yang, c.q_yin); },
         .then = [](Solar& c) { yang_count(c) += 1; }},
        {.id = "yin quadrants", .else_of = "yang quadrants",
         .when = [](const Solar& c) { return outweighs(c.q_yin, c.q_yang); },
         .then = [](Solar& c) { yin_count(c) += 1; }},
        {.id = "balanced quadrants", .else_of = "yin quadrants", .then = [](Solar& c) { balanced_count(c) += 1; }},
    }},
    // The first dominant quadrant acts, in the order of the zodiac.
    {.on_entry = [](Solar& c) {
         // Changes the natal quadrant weights themselves. The yang and yin quadrant sums were
         // taken in the case before, from the weights as they stood.
         N& n = c.s.natal;
         for (double* total : {&n.quadrant_weight_0_90, &n.quadrant_weight_90_180, &n.quadrant_weight_180_270,
                               &n.quadrant_weight_270_360})
             emphasis::replace_zero(*total, 0.1);
     },
     .rows = {
        {.id = "quadrant 0..90 dominant", .when = [](const Solar& c) { return dominant(q1(c), {q2(c), q3(c), q4(c)}); },
         .then = [](Solar& c) { add(c.s, kFireBodies, 1); }, .flow = Flow::EndBranch},
        {.id = "quadrant 90..180 dominant",
         .when = [](const Solar& c) { return dominant(q2(c), {q1(c), q3(c), q4(c)}); },
         .then = [](Solar& c) { add(c.s, kWaterBodies, 1); }, .flow = Flow::EndBranch},
        {.id = "quadrant 180..270 dominant",
         .when = [](const Solar& c) { return dominant(q3(c), {q1(c), q2(c), q4(c)}); },
         .then = [](Solar& c) { add(c.s, kAirBodies, 1); }, .flow = Flow::EndBranch},
        {.id = "quadrant 270..360 dominant",
         .when = [](const Solar& c) { return dominant(q4(c), {q1(c), q2(c), q3(c)}); },
         .then = [](Solar& c) { add(c.s, kEarthBodies, 1); }, .flow = Flow::EndBranch},
    }},
    // The weakest quadrants.
    {.rows = {
        {.id = "quadrant 0..90 weakest", .when = [](const Solar& c) { return weakest(q1(c), {q2(c), q3(c), q4(c)}); },
         .then = [](Solar& c) { add(c.s, kFireBodies, -1); }},
        {.id = "quadrant 90..180 weakest", .when = [](const Solar& c) { return weakest(q2(c), {q1(c), q3(c), q4(c)}); },
         .then = [](Solar& c) { add(c.s, kWaterBodies, -1); }},
        {.id = "quadrant 180..270 weakest",
         .when = [](const Solar& c) { return weakest(q3(c), {q1(c), q2(c), q4(c)}); },
         .then = [](Solar& c) { add(c.s, kAirBodies, -1); }},
        {.id = "quadrant 270..360 weakest",
         .when = [](const Solar& c) { return weakest(q4(c), {q1(c), q2(c), q3(c)}); },
         .then = [](Solar& c) { add(c.s, kEarthBodies, -1); }},
    }},
    // The half below 180 against the half from 180.
    {.on_entry = [](Solar& c) {
         // solar_cosmogram_statistics has replaced these two zeros already; a weight that is not
         // zero is left alone, so repeating it costs nothing and keeps the case valid by itself.
         emphasis::replace_zero(c.h.h0_180, 0.1);
         emphasis::replace_zero(c.h.h180_360, 0.1);
     },
     .rows = {
        {.id = "half 0..180", .when = [](const Solar& c) { return outweighs(c.h.h0_180, c.h.h180_360); },
         .to = report_append_statist_solar, .text = "ВЫДЕЛЕННОЕ НАЧАЛО В ПОЛУСФЕРАХ СОЛЯРА ЮГ-СЕВЕР - ИНЬ",
         .then = [](Solar& c) {
             yin_count(c) += 1;
             // The plus joins two sets, so the fire bodies and Mercury lose half a point in one
             // call.
             add(c.s, kFireBodies + PointSet{kMercury}, -0.5);
             add(c.s, {kMoon, kNeptune}, 1);
             add(c.s, {kSaturn, kProserpina}, 0.5);
         }},
        {.id = "half 180..360", .else_of = "half 0..180",
         .when = [](const Solar& c) { return outweighs(c.h.h180_360, c.h.h0_180); },
         .to = report_append_statist_solar, .text = "ВЫДЕЛЕННОЕ НАЧАЛО В ПОЛУСФЕРАХ ЮГ-СЕВЕР - ЯН",
         .then = [](Solar& c) {
             yang_count(c) += 1;
             solar_karmic_south_north_yang(c.s);
         }},
        {.id = "balanced halves 0..180 and 180..360", .else_of = "half 180..360", .then = [](Solar& c) {
             // Balanced halves still move bodies, unlike balanced elements or quadrants, which
             // only raise the count.
             balanced_count(c) += 1;
             add(c.s, kAirBodies, 1);
         }},
    }},
    // The eastern half (below 90 or from 270) against the western half.
    {.on_entry = [](Solar& c) {
         emphasis::replace_zero(c.h.h270_90, 0.1);
         // For the western weight this is the first replacement of the run, since the main
         // function leaves it as computed.
         emphasis::replace_zero(c.h.h90_270, 0.1);
     },
     .rows = {
        {.id = "half 270..90", .when = [](const Solar& c) { return outweighs(c.h.h270_90, c.h.h90_270); },
         .then = [](Solar& c) { yang_count(c) += 1; }},
        {.id = "half 90..270", .else_of = "half 270..90",
         .when = [](const Solar& c) { return outweighs(c.h.h90_270, c.h.h270_90); },
         .then = [](Solar& c) {
             // Only the western verdict has a karmic step; the eastern one and a balance just add
             // to their counts.
             solar_karmic_east_west(c.s);
             yin_count(c) += 1;
         }},
        {.id = "balanced halves 270..90 and 90..270", .else_of = "half 90..270",
         .then = [](Solar& c) { balanced_count(c) += 1; }},
    }},
    // The core: which principle came out most and least often; each verdict moves
    // the bodies of its principle.
    {.on_entry = [](Solar& c) {
         // Elements, crosses, zones, quadrants and the two pairs of halves each add at most one
         // finding, so this case must stay last in the table. A principle that was not found at
         // all counts as 0.1. The rows for strongest and weakest are tested separately, so one run
         // can raise one class and lower another.
         for (double* count : {&yang_count(c), &yin_count(c), &balanced_count(c)}) emphasis::replace_zero(*count, 0.1);
     },
     .rows = {
        {.id = "yang core", .when = [](const Solar& c) { return dominant(Y(c), {I(c), B(c)}); },
         .to = report_append_statist_solar, .text = " ДОМИНИРУЮЩЕЕ ЯДРО в КОСМОГРАММЕ СОЛЯРА- ЯН",
         .then = [](Solar& c) { by_class(c, 1, 1); }},
        {.id = "yin core", .when = [](const Solar& c) { return dominant(I(c), {Y(c), B(c)}); },
         .to = report_append_statist_solar, .text = "  ДОМИНИРУЮЩЕЕ ЯДРО в КОСМОГРАММЕ СОЛЯРА - ИНЬ",
         .then = [](Solar& c) { by_class(c, 2, 1); }},
        {.id = "balanced core", .when = [](const Solar& c) { return dominant(B(c), {Y(c), I(c)}); },
         .then = [](Solar& c) { by_class(c, 3, 1); }},
        {.id = "yin weakest", .when = [](const Solar& c) { return weakest(I(c), {Y(c), B(c)}); },
         .to = report_append_statist_solar, .text = " САМОЕ СЛАБОЕ НАЧАЛО в КОСМОГРАММЕ Соляра - ИНЬ",
         .then = [](Solar& c) { by_class(c, 2, -1); }},
        {.id = "yang weakest", .when = [](const Solar& c) { return weakest(Y(c), {I(c), B(c)}); },
         .to = report_append_statist_solar, .text = " САМОЕ СЛАБОЕ НАЧАЛО в КОСМОГРАММЕ sol- ЯН",
         .then = [](Solar& c) { by_class(c, 1, -1); }},
        {.id = "balanced weakest", .when = [](const Solar& c) { return weakest(B(c), {Y(c), I(c)}); },
         .to = report_append_statist_solar, .text = " САМОЕ СЛАБОЕ НАЧАЛО в КОСМОГРАММЕ - ДЭН",
         .then = [](Solar& c) { by_class(c, 3, -1); }},
    }},
}};
// clang-format on

}  // namespace

// Returns false only when the cosmic status table could not be read; no total has been changed by
// then, though the steps for besieged bodies have been made.
bool solar_cosmogram_statistics(Session& s) {
    ForecastState& f = s.forecast;
    const PointArray& L = s.solar_positions;

    solar_besieged_planets(s);
    // Has to come before solar_sun_sign_cosmic_rules near the end, because it assigns the cosmic
    // status that those rules add to.
    if (!solar_cosmic_status_from_table(s)) return false;
    solar_age_rulers(s);

    // Weights.
    const BandWeights w = weigh_bands(L, 1, 16);
    // These totals are added to, not set, so they must start a chart at 0; otherwise the
    // remainders computed below for mutable and water come out too small.
    f.solar_cardinal_total += w.cardinal;
    f.solar_fixed_total += w.fixed;
    f.solar_fire_total += w.fire;
    f.solar_earth_total += w.earth;
    f.solar_air_total += w.air;
    // Added on top of the natal weights in the session, so the quadrant verdicts judge both charts
    // together, and whoever reads these fields afterwards gets the sum.
    s.natal.quadrant_weight_0_90 += w.quadrant_0_90;
    s.natal.quadrant_weight_90_180 += w.quadrant_90_180;
    s.natal.quadrant_weight_180_270 += w.quadrant_180_270;
    s.natal.quadrant_weight_270_360 += w.quadrant_270_360;
    SolarHalfWeights h;
    h.h0_180 = w.half_0_180;
    h.h270_90 = w.half_270_90;
    // Replaced before its complement is taken, while the pair split at 180 is replaced after. An
    // empty eastern half therefore leaves the western one the total less 0.1, but an empty lower
    // half leaves the upper one the full total.
    emphasis::replace_zero(h.h270_90, 0.1);
    f.solar_mutable_total = (kTotal - f.solar_cardinal_total) - f.solar_fixed_total;
    h.h180_360 = kTotal - h.h0_180;
    h.h90_270 = kTotal - h.h270_90;
    emphasis::replace_zero(h.h0_180, 0.1);
    emphasis::replace_zero(h.h180_360, 0.1);
    // Taken from the plain fire, air and earth totals, before the verdicts turn empty ones into
    // 0.1; doing it later would take that 0.1 away from water.
    f.solar_water_total = ((kTotal - f.solar_fire_total) - f.solar_air_total) - f.solar_earth_total;

    // Karmic status from the sign table of the natal run.
    for (int b = 1; b <= 16; ++b) {
        const int sign = sign_number(L[b]);
        // Adds to the status, unlike the cosmic table above, which replaces it. Sign number 0 is
        // let through here and reads row 0 of the table.
        if (sign >= 0 && sign <= 13) f.solar_karmic_status[b] += s.natal.aphetic_karmic_sign_table[sign][b];
    }

    emphasis::replace_zero(f.solar_cardinal_total, 0.01);
    emphasis::replace_zero(f.solar_fixed_total, 0.01);
    emphasis::replace_zero(f.solar_mutable_total, 0.01);

    // Printed before the verdict table runs, so an empty element appears with its own value and
    // not with the 0.1 used for comparing.
    statist_line(s, "Стихии в Соляре: " + std::string("AGNY ") + num::report_item(f.solar_fire_total) + " ЗЕМЛЯ " +
                        num::report_item(f.solar_earth_total) + " ВОЗДУХ " + num::report_item(f.solar_air_total) +
                        " ВОДА " + num::report_item(f.solar_water_total));

    // Shares h with the node rules below and carries the zone weights, which have no field in the
    // session.
    Solar c{s, h};
    c.zone1 = w.zone_0_120;
    c.zone2 = w.zone_120_240;
    c.zone3 = w.zone_240_360;
    rules::run(kVerdicts, s, c);

    // Must follow the verdicts: it reads the dominant element and cross codes they store and the
    // totals whose zeros they replace.
    solar_node_selena_lilith_rules(s, h);
    solar_sun_sign_cosmic_rules(s);
    solar_doryphory_and_charioteer(s);
    return true;
}
