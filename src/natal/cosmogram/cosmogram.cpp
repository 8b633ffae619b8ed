/*
 * Turns the longitudes of bodies 1..16 into weighted totals by element, cross, zone, quadrant and
 * half, then compares the totals to move karmic_status, write lines to statist.txt and count
 * findings for the yang, yin and balanced principles. The steps share the totals and counters in
 * s.natal, so weighing and the complement totals come first and the nucleus verdict comes after
 * the steps that count. Some verdicts are rows of kCosmogramFindings, run one step at a time
 * through findings(); the others are plain code. natal_cosmogram_statistics fixes the order, then
 * calls the later stages and stops if the cosmic status table cannot be read.
 */
#include "natal/cosmogram/cosmogram.h"

#include <string>

#include "common/numbers.h"
#include "core/session.h"
#include "report/report_channels.h"
#include "reading/reading_context.h"
#include "natal/cosmogram/cosmogram_weights.h"
#include "natal/karmic/karmic_adjusters.h"
#include "report/rule_runner.h"

using emphasis::dominant;
using emphasis::outweighs;
using emphasis::replace_zero;
using emphasis::weakest;

namespace {

// Half-open, so neighbouring bands never share a body: 30 lies outside 0..30 and inside 30..60.
bool in_band(double x, double from, double to) { return x >= from && x < to; }

void statist(Session& s, const std::string& line) { append_report_line(s, "statist.txt", line); }

void natal(Session& s, StatusIncrements steps) { apply_status_increments(s.karmic_status, steps); }

// The nucleus rules pass principle 1 for yang, 2 for yin and 3 for balanced, with amount 1 for a
// dominant nucleus and -1 for the weakest principle.
void move_class(Session& s, int principle, double amount) {
    move_principle_class(s.karmic_status, s.natal.planet_principle_class, principle, amount);
}

// The dominant element: its code, the element bonus of Selena and Lilith, then
// the element's adjuster.
void dominant_element(Session& s, int code, void (*adjuster)(Session&)) {
    // The codes do not follow the order of the table rows: fire is 1, water 2, air 3 and earth 4.
    // The same code goes to both bonus calls, so a new caller must keep to this numbering.
    s.natal.dominant_element_code = code;
    natal_karmic_element_bonus(s, kSelena, code);
    natal_karmic_element_bonus(s, kLilith, code);
    adjuster(s);
}

// The steps of the cosmogram whose findings are written as rules.
enum Step : int {
    // These values tie a findings() call to the case of kCosmogramFindings with the same .value. A
    // step needs both its constant here and a case in the table.
    kDominantElementStep = 9,
    kWeakestElementStep = 10,
    kCardinalCrossStep = 11,
    kSouthNorthStep = 15,
    kNucleusStep = 17,
};

using C = Reading;

// The eight element tests run after natal_cosmogram_statistics has replaced empty totals with 0.1,
// so an element without bodies still takes part in the comparison, as 0.1.
bool fire_dominant(const C& c) { return dominant(c.fire(), {c.earth(), c.air(), c.water()}); }
bool earth_dominant(const C& c) { return dominant(c.earth(), {c.fire(), c.air(), c.water()}); }
bool air_dominant(const C& c) { return dominant(c.air(), {c.fire(), c.earth(), c.water()}); }
bool water_dominant(const C& c) { return dominant(c.water(), {c.fire(), c.earth(), c.air()}); }
bool fire_weakest(const C& c) { return weakest(c.fire(), {c.earth(), c.air(), c.water()}); }
bool earth_weakest(const C& c) { return weakest(c.earth(), {c.fire(), c.air(), c.water()}); }
bool air_weakest(const C& c) { return weakest(c.air(), {c.fire(), c.earth(), c.water()}); }
bool water_weakest(const C& c) { return weakest(c.water(), {c.fire(), c.earth(), c.air()}); }

// The principle counters Y, I, B of the nucleus verdicts.
double Y(const C& c) { return c.yang_count(); }
// The nucleus rules divide by all three counters, so none may be 0 when that step runs;
// cosmogram_nucleus_and_weakest_principle sees to this before it calls findings().
double I(const C& c) { return c.yin_count(); }
double B(const C& c) { return c.balanced_count(); }

// clang-format off
const rules::Table<C> kCosmogramFindings{"natal_cosmogram_statistics", selected, {
    // The first element that outweighs each of the other three.
    {.value = kDominantElementStep, .rows = {
        {.id = "fire", .when = fire_dominant, .to = report_append_statist, .text = "Выделенная СТИХИЯ - ОГОНЬ ",
         .then = [](C& c) { dominant_element(c.s, 1, natal_karmic_fire); }, .flow = rules::Flow::EndBranch},
        {.id = "earth", .when = earth_dominant, .to = report_append_statist, .text = "Выделенная СТИХИЯ - ЗЕМЛЯ  ",
         .then = [](C& c) { dominant_element(c.s, 4, natal_karmic_earth); }, .flow = rules::Flow::EndBranch},
        {.id = "air", .when = air_dominant, .to = report_append_statist, .text = "Выделенная СТИХИЯ - ВОЗДУХ  ",
         .then = [](C& c) { dominant_element(c.s, 3, natal_karmic_air); }, .flow = rules::Flow::EndBranch},
        {.id = "water", .when = water_dominant, .to = report_append_statist, .text = "Выделенная СТИХИЯ - ВОДА ",
         .then = [](C& c) { dominant_element(c.s, 2, natal_karmic_water); }, .flow = rules::Flow::EndBranch},
    }},
    // Each weakest element: its karmic changes, then its sentence on the changed values.
    {.value = kWeakestElementStep, .rows = {
        {.id = "fire", .when = fire_weakest, .to = report_append_statist, .text = "ОГОНЬ - самая слабая СТИХИЯ",
         .then = [](C& c) { natal(c.s, karmic::kWeakestFire); }},
        {.id = "fire sentence", .inside = "fire",
         .when = [](const C& c) { return c.aph(kMars) < 40 && c.yin_count() > c.yang_count() && c.karm(kSaturn) > c.karm(kMars) && c.aph(kSaturn) > c.aph(kMars); },
         .to = report_append_doc_1, .text = "Вам может недоставать активности. B большинстве своих проявлений Вы не склонны бороться с миром или воздействовать на него и охотно оставляете активность другим."},
        {.id = "water", .when = water_weakest, .to = report_append_statist, .text = "ВОДА - самая слабая СТИХИЯ",
         .then = [](C& c) { natal(c.s, karmic::kWeakestWater); }},
        {.id = "water sentence", .inside = "water",
         .when = [](const C& c) { return c.state(kVenus) == "POR" && c.aph(kMoon) < c.aph(kSaturn) && c.state(kMoon) == "POR" && c.aph(kSaturn) > c.aph(kVenus); },
         .to = report_append_doc_4, .text = "Вам может недоставать чувствительности, эмоциональности, глубины. Трудно сочувствовать, сопереживать."},
        {.id = "air", .when = air_weakest, .then = [](C& c) { natal(c.s, karmic::kWeakestAir); }},
        {.id = "air sentence", .inside = "air",
         .when = [](const C& c) { return c.aph(kMercury) < 50 && c.aph(kSaturn) > c.aph(kMercury); },
         .to = report_append_doc_3, .text = "Вам не хватает коммуникабельности, нет особой потребности в общении и в новых знаниях, трудно связывать между собой несхожие идеи."},
        {.id = "earth", .when = earth_weakest, .then = [](C& c) { natal(c.s, karmic::kWeakestEarth); }},
        {.id = "earth sentence", .inside = "earth",
         .when = [](const C& c) { return c.earth() < 1.5 && c.aph(kSaturn) < 55 && c.state(kSaturn) == "POR" && c.aph(kMoon) > c.aph(kSaturn) && c.karm(kSaturn) < 0; },
         .to = report_append_doc_1, .text = "Вам может недоставать устойчивости, твердости и практичности, трудно работать с формой и материалом."},
    }},
    // After the dominant cardinal cross.
    {.value = kCardinalCrossStep, .rows = {
        {.id = "cardinal sentence", .when = [](const C& c) { return c.aph(kSun) > c.aph(kSaturn) && c.aph(kMars) > c.aph(kSaturn) && c.birth_lord() != kMoon; },
         .to = report_append_doc_1, .text = "У Вас особый талант использовать любую возможность, чтобы продвинуть дело вперед. Подстраиваться Вы не любите и строите мир по собственному плану."},
    }},
    // After the yang half from 180 degrees and its adjuster.
    {.value = kSouthNorthStep, .rows = {
        {.id = "reformer sentence", .when = [](const C& c) { return c.sup(kNeptune) > 5 && c.aph(kUranus) > 65 && c.karm(kJupiter) > 6; },
         .to = report_append_doc_11, .text = "У Вас есть возможности как pефоpматоpа, так и пpодолжателя какой-либо идеи, Вы можете стать основателем чего-то нового."},
    }},
    // The nucleus and the weakest principle: each verdict moves the bodies of its class.
    {.value = kNucleusStep, .rows = {
        {.id = "yang nucleus", .when = [](const C& c) { return Y(c) / I(c) > 1.5 && Y(c) / B(c) > 1.5; },
         .to = report_append_statist, .text = "ДОМИНИРУЮЩЕЕ ЯДРО в КОСМОГРАММЕ - ЯН", .then = [](C& c) { move_class(c.s, 1, 1); }},
        {.id = "yin nucleus", .when = [](const C& c) { return I(c) / Y(c) > 1.5 && I(c) / B(c) > 1.5; },
         .to = report_append_statist, .text = "ДОМИНИРУЮЩЕЕ ЯДРО в КОСМОГРАММЕ - ИНЬ", .then = [](C& c) { move_class(c.s, 2, 1); }},
        {.id = "balanced nucleus", .when = [](const C& c) { return B(c) / I(c) > 1.5 && B(c) / Y(c) > 1.5; },
         .to = report_append_statist, .text = "ДОМИНИРУЮЩЕЕ ЯДРО в КОСМОГРАММЕ - ДЭН", .then = [](C& c) { move_class(c.s, 3, 1); }},
        {.id = "weakest yin", .when = [](const C& c) { return B(c) / I(c) > 1.5 && Y(c) / I(c) > 1.5; },
         .to = report_append_statist, .text = " САМОЕ СЛАБОЕ НАЧАЛО в КОСМОГРАММЕ - ИНЬ", .then = [](C& c) { move_class(c.s, 2, -1); }},
        {.id = "weakest yang", .when = [](const C& c) { return B(c) / Y(c) > 1.5 && I(c) / Y(c) > 1.5; },
         .to = report_append_statist, .text = " САМОЕ СЛАБОЕ НАЧАЛО в КОСМОГРАММЕ - ЯН", .then = [](C& c) { move_class(c.s, 1, -1); }},
        {.id = "weakest balanced", .when = [](const C& c) { return Y(c) / B(c) > 1.5 && I(c) / B(c) > 1.5; },
         .to = report_append_statist, .text = " САМОЕ СЛАБОЕ НАЧАЛО в КОСМОГРАММЕ - ДЭН", .then = [](C& c) { move_class(c.s, 3, -1); }},
    }},
}};
// clang-format on

void findings(Session& s, Step step) {
    // Each call builds a new Reading for its step, and the rows change the session through it.
    // Later code therefore sees the karmic status as the rows left it.
    Reading c{s, step};
    rules::run(kCosmogramFindings, s, c);
}

// The quadrants in their order, with the bodies each moves when it is dominant
// (+1) or weakest (-1).
struct QuadrantRow {
    // A pointer to member lets the same loops read, and in quadrants() also replace, the four
    // separate total fields by index.
    double CosmogramState::*total;
    PointSet bodies;
};
// clang-format off
constexpr QuadrantRow kQuadrants[] = {
    {&CosmogramState::quadrant_weight_0_90, kFireBodies},
    {&CosmogramState::quadrant_weight_90_180, kWaterBodies},
    {&CosmogramState::quadrant_weight_180_270, kAirBodies},
    {&CosmogramState::quadrant_weight_270_360, kEarthBodies},
};
// clang-format on

bool quadrant_dominant(const CosmogramState& n, int q) {
    // Quadrant q has to outweigh each of the other three; one comparison that fails is enough to
    // reject it.
    for (int o = 0; o < 4; ++o)
        if (o != q && !outweighs(n.*kQuadrants[q].total, n.*kQuadrants[o].total)) return false;
    return true;
}

bool quadrant_weakest(const CosmogramState& n, int q) {
    // The same test with the sides swapped: each of the other three has to outweigh q.
    for (int o = 0; o < 4; ++o)
        if (o != q && !outweighs(n.*kQuadrants[o].total, n.*kQuadrants[q].total)) return false;
    return true;
}

// Adds to the totals instead of assigning them, so they must stand at 0 beforehand. The range has
// to be the full 1..16, because derived_totals subtracts from kPlanetWeightTotal, the sum of all
// sixteen weights.
void weigh(Session& s) {
    CosmogramState& n = s.natal;
    const BandWeights w = weigh_bands(s.natal_positions, 1, 16);
    n.element_fire_weight += w.fire;
    n.element_earth_weight += w.earth;
    n.element_air_weight += w.air;
    n.cross_cardinal_weight += w.cardinal;
    n.cross_fixed_weight += w.fixed;
    n.zone_weight_0_120 += w.zone_0_120;
    n.zone_weight_120_240 += w.zone_120_240;
    n.zone_weight_240_360 += w.zone_240_360;
    n.quadrant_weight_0_90 += w.quadrant_0_90;
    n.quadrant_weight_90_180 += w.quadrant_90_180;
    n.quadrant_weight_180_270 += w.quadrant_180_270;
    n.quadrant_weight_270_360 += w.quadrant_270_360;
    n.hemisphere_weight_0_180 += w.half_0_180;
    n.hemisphere_weight_270_90 += w.half_270_90;
}

// Fills in the totals that weigh() does not measure, as what is left of 17.1, and puts small
// values in place of zeros. The order matters, since a replacement made before a subtraction
// changes the complement.
void derived_totals(CosmogramState& n) {
    constexpr double total = kPlanetWeightTotal;
    // Replaced before its complement is taken: with no body in the eastern half it becomes 0.1 and
    // the western half 17.1 - 0.1 = 17.0.
    replace_zero(n.hemisphere_weight_270_90, 0.1);
    // Taken from the raw cardinal and fixed totals; their 0.01 placeholders come further down and
    // so do not reduce the mutable cross.
    n.cross_mutable_weight = total - n.cross_cardinal_weight - n.cross_fixed_weight;
    n.hemisphere_weight_180_360 = total - n.hemisphere_weight_0_180;
    n.hemisphere_weight_90_270 = total - n.hemisphere_weight_270_90;
    n.element_water_weight = total - n.element_fire_weight - n.element_air_weight - n.element_earth_weight;
    // The half 0..180 gets no placeholder in this method; south_and_north() replaces a zero in its
    // own copy, and the field keeps its 0.
    replace_zero(n.hemisphere_weight_180_360, 0.1);
    replace_zero(n.hemisphere_weight_90_270, 0.01);
    replace_zero(n.cross_cardinal_weight, 0.01);
    replace_zero(n.cross_fixed_weight, 0.01);
    replace_zero(n.cross_mutable_weight, 0.01);
}

// Runs before the empty elements are raised to 0.1, so the report line is built from the totals as
// weighed.
void elements_line(Session& s) {
    const CosmogramState& n = s.natal;
    std::string line = "   С Т И Х И И: ";
    line += "AGNY ";
    line += num::report_item(n.element_fire_weight);
    line += " ЗЕМЛЯ ";
    line += num::report_item(n.element_earth_weight);
    line += "ВОЗДУХ ";
    line += num::report_item(n.element_air_weight);
    line += " ВОДА ";
    line += num::report_item(n.element_water_weight);
    statist(s, line);
}

// Compares fire plus air with earth plus water and adds one finding to exactly one counter, the
// balanced one when neither side outweighs the other.
void principle_of_elements(Session& s) {
    CosmogramState& n = s.natal;
    double yang = n.element_fire_weight + n.element_air_weight;
    double yin = n.element_earth_weight + n.element_water_weight;
    // Works on local sums of the raw totals. If the elements already held their 0.1 placeholders,
    // an empty pair would count as 0.2 instead of 0.1. The nonzero yin also keeps the printed
    // ratio finite: 17.1 against an empty side gives 17.1 / 0.1 = 171.
    replace_zero(yin, 0.1);
    replace_zero(yang, 0.1);
    if (outweighs(yang, yin)) {
        statist(s, "ВЫДЕЛЕННОЕ HАЧАЛО в СТИХИЯХ - ЯН " + num::report_item(yang / yin));
        n.yang_dominance_count += 1;
        natal_karmic_yang_elements(s);
    } else if (outweighs(yin, yang)) {
        natal_karmic_yin_elements(s);
        n.yin_dominance_count += 1;
        statist(s, " ВЫДЕЛЕННОЕ НАЧАЛО в СТИХИЯХ - ИНЬ");
    } else {
        n.balanced_dominance_count += 1;
    }
}

// Compares the three crosses, whose empty totals derived_totals has already set to 0.01. Unlike
// the two-sided comparisons, it adds nothing to the counters when no cross dominates;
// dominant_cross_code then keeps its earlier value.
void crosses(Session& s) {
    CosmogramState& n = s.natal;
    const double c = n.cross_cardinal_weight, f = n.cross_fixed_weight, m = n.cross_mutable_weight;
    if (dominant(c, {f, m})) {
        n.dominant_cross_code = 1;
        natal_karmic_cardinal_cross(s);
        statist(s, "ВЫДЕЛЕННОЕ НАЧАЛО в КРЕСТАХ - ЯН, ВЫДЕЛЕННЫЙ КРЕСТ - КАРДИНАЛЬНЫЙ");
        n.yang_dominance_count += 1;
        findings(s, kCardinalCrossStep);
    }
    if (dominant(f, {c, m})) {
        n.dominant_cross_code = 2;
        n.yin_dominance_count += 1;
        statist(s, " ВЫДЕЛЕННОЕ НАЧАЛО в КРЕСТАХ - ИНЬ, ВЫДЕЛЕННЫЙ КРЕСТ - ФИКСИРОВАННЫЙ ");
        natal_karmic_fixed_cross(s);
    }
    if (dominant(m, {c, f})) {
        n.dominant_cross_code = 3;
        n.balanced_dominance_count += 1;
        statist(s, " ВЫДЕЛЕННОЕ НАЧАЛО в КРЕСТАХ - ДЭН, ВЫДЕЛЕННЫЙ КРЕСТ - МУТАБЕЛЬНЫЙ ");
        natal_karmic_mutable_cross(s);
    }
    // The weakest cross lowers bodies through the same three adjusters that zones() uses, so a
    // weak cardinal cross and a weak first zone apply the fire adjuster twice. No counter changes
    // here.
    if (weakest(c, {f, m})) natal_karmic_minus_fire_planets(s);
    if (weakest(f, {c, m})) natal_karmic_minus_yin_planets(s);
    if (weakest(m, {c, f})) natal_karmic_minus_air_planets(s);
}

// Follows the pattern of crosses() for the three 120-degree zones: a dominant zone sets its code,
// adds one finding and moves karmic status, while a weakest zone moves karmic status without a
// finding.
void zones(Session& s) {
    CosmogramState& n = s.natal;
    // The placeholders go into the state itself, before the copies are taken, so the comparisons
    // below and later readers see the same values.
    replace_zero(n.zone_weight_0_120, 0.1);
    replace_zero(n.zone_weight_120_240, 0.1);
    replace_zero(n.zone_weight_240_360, 0.1);
    const double z1 = n.zone_weight_0_120, z2 = n.zone_weight_120_240, z3 = n.zone_weight_240_360;
    if (dominant(z1, {z2, z3})) {
        n.dominant_zone_code = 1;
        n.yang_dominance_count += 1;
        natal_karmic_zone_one(s);
        natal_karmic_nodes_below_120(s);
    }
    if (dominant(z2, {z1, z3})) {
        n.dominant_zone_code = 2;
        n.yin_dominance_count += 1;
        natal_karmic_zone_two(s);
        natal_karmic_nodes_120_240(s);
    }
    if (dominant(z3, {z1, z2})) {
        n.dominant_zone_code = 3;
        n.balanced_dominance_count += 1;
        // south_and_north() applies the same increments when its halves are balanced, so one chart
        // can receive them twice.
        natal(s, karmic::kPlusAirPlanets);
        natal_karmic_nodes_above_240(s);
    }
    if (weakest(z1, {z2, z3})) {
        natal_karmic_minus_fire_planets(s);
        statist(s, "САМАЯ СЛАБАЯ ЗОНА - ЯН");
    }
    if (weakest(z2, {z1, z3})) natal_karmic_minus_yin_planets(s);
    if (weakest(z3, {z1, z2})) natal_karmic_minus_air_planets(s);
}

// Sets quadrants one and three against two and four, and adds one finding to exactly one counter.
// It has to run before quadrants(), which writes 0.1 into empty quadrants: an empty pair would
// then sum to 0.2 instead of the 0.1 set here.
void quadrant_pairs(Session& s) {
    CosmogramState& n = s.natal;
    double p = n.quadrant_weight_0_90 + n.quadrant_weight_180_270;
    double r = n.quadrant_weight_90_180 + n.quadrant_weight_270_360;
    replace_zero(r, 0.1);
    replace_zero(p, 0.1);
    if (outweighs(p, r)) {
        natal_karmic_odd_quadrants(s);
        n.yang_dominance_count += 1;
    } else if (outweighs(r, p)) {
        natal_karmic_even_quadrants(s);
        n.yin_dominance_count += 1;
    } else {
        n.balanced_dominance_count += 1;
    }
}

// Raises the bodies of the first dominant quadrant by 1 and lowers those of a weakest quadrant by
// 1. The principle counters are left alone, because quadrant_pairs() has already counted the
// quadrants.
void quadrants(Session& s) {
    CosmogramState& n = s.natal;
    for (const QuadrantRow& q : kQuadrants) replace_zero(n.*q.total, 0.1);
    for (int q = 0; q < 4; ++q)
        if (quadrant_dominant(n, q)) {
            // The increment is a one-row local array, built from the quadrant's body set and used
            // within this call.
            const StatusIncrement up[] = {{kQuadrants[q].bodies, 1}};
            natal(s, up);
            // Index 2 is the quadrant 180..270. Its texts run after the increase above, so they
            // meet the karmic status already moved.
            if (q == 2) natal_maturity_texts(s);
            break;
        }
    // There is no break here, unlike the loop above, so all four quadrants are tested.
    for (int q = 0; q < 4; ++q)
        if (quadrant_weakest(n, q)) {
            const StatusIncrement down[] = {{kQuadrants[q].bodies, -1}};
            natal(s, down);
        }
}

// Compares the half below 180 degrees with the half from 180. The yin finding belongs to the lower
// half and the yang finding to the upper, and exactly one counter grows.
void south_and_north(Session& s) {
    CosmogramState& n = s.natal;
    // A copy, so the 0.1 for an empty half serves this comparison and does not reach the state.
    // The other half needs no such step, as derived_totals has replaced its zero.
    double north = n.hemisphere_weight_0_180;
    replace_zero(north, 0.1);
    const double south = n.hemisphere_weight_180_360;
    if (outweighs(north, south)) {
        statist(s, "ВЫДЕЛЕННОЕ НАЧАЛО В ПОЛУСФЕРАХ ЮГ-СЕВЕР - ИНЬ");
        n.yin_dominance_count += 1;
        natal(s, karmic::kSouthNorthYin);
        natal_south_north_yin_texts(s);
    } else if (outweighs(south, north)) {
        statist(s, "ВЫДЕЛЕННОЕ НАЧАЛО В ПОЛУСФЕРАХ ЮГ-СЕВЕР - ЯН");
        n.yang_dominance_count += 1;
        // Must come before findings(): the rule of that step requires Jupiter's karmic status to
        // be above 6, and this adjuster belongs to the status it is meant to judge.
        natal_karmic_south_north_yang(s);
        findings(s, kSouthNorthStep);
    } else {
        n.balanced_dominance_count += 1;
        // Balance is not neutral here: besides the finding it moves karmic status, which the
        // balanced branches of the other two-sided comparisons do not.
        natal(s, karmic::kPlusAirPlanets);
    }
}

// Both halves already have their placeholders from derived_totals, so the fields are compared
// directly. The eastern half counts as yang and the western as yin, and exactly one counter grows.
void east_and_west(Session& s) {
    CosmogramState& n = s.natal;
    const double e = n.hemisphere_weight_270_90, w = n.hemisphere_weight_90_270;
    if (outweighs(e, w)) {
        natal_own_path_text(s);
        n.yang_dominance_count += 1;
    } else if (outweighs(w, e)) {
        natal_karmic_east_west(s);
        n.yin_dominance_count += 1;
    } else {
        n.balanced_dominance_count += 1;
    }
}

}  // namespace

// Adds the weight of each body first..last, both included, to every band that holds it. A body of
// weight 2 at 95 degrees adds 2 to the cardinal cross, the zone 0..120, the quadrant 90..180 and
// the half 0..180, and nothing to fire, earth or air. Water and the mutable cross have no test
// here; derived_totals gets them as remainders.
BandWeights weigh_bands(const PointArray& positions, int first, int last) {
    BandWeights w;
    for (int k = first; k <= last; ++k) {
        // The body number indexes both arrays, so the range has to stay within 1..16; entry 0 of
        // the weight table is a filler of 0.
        const double x = positions[k], weight = planet_weight_table[k];
        if (in_band(x, 0, 30) || in_band(x, 120, 150) || in_band(x, 240, 270)) w.fire += weight;
        if (in_band(x, 30, 60) || in_band(x, 150, 180) || in_band(x, 270, 300)) w.earth += weight;
        if (in_band(x, 60, 90) || in_band(x, 180, 210) || in_band(x, 300, 330)) w.air += weight;
        if (in_band(x, 0, 30) || in_band(x, 90, 120) || in_band(x, 180, 210) || in_band(x, 270, 300))
            w.cardinal += weight;
        if (in_band(x, 30, 60) || in_band(x, 120, 150) || in_band(x, 210, 240) || in_band(x, 300, 330))
            w.fixed += weight;
        // The outer zone and quadrant tests are open at one end while the element bands are closed
        // at both, so longitudes must lie from 0 up to but not including 360. At 360 a body would
        // still count in the last zone and quadrant, but in no element band, and would end up in
        // water as the remainder.
        if (x < 120) w.zone_0_120 += weight;
        if (in_band(x, 120, 240)) w.zone_120_240 += weight;
        if (x >= 240) w.zone_240_360 += weight;
        if (x < 90) w.quadrant_0_90 += weight;
        if (in_band(x, 90, 180)) w.quadrant_90_180 += weight;
        if (in_band(x, 180, 270)) w.quadrant_180_270 += weight;
        if (x >= 270) w.quadrant_270_360 += weight;
        if (x < 180) w.half_0_180 += weight;
        // The eastern half runs across 0 degrees Aries, hence two conditions joined by "or"
        // instead of one band.
        if (x < 90 || x >= 270) w.half_270_90 += weight;
    }
    return w;
}

void take_today_from_clock(Session& s) {
    const DateTime now = s.platform.now();
    s.natal.today_day = now.day;
    s.today_month = now.month;
    // Reads the day and month back from the session, so the two assignments above have to come
    // first. today_day is a double, so the division by 365 keeps its fraction.
    s.natal.today_fractional_year = 2000 + now.year % 100 + s.today_month / 13 + s.natal.today_day / 365;
}

// With counters 4, 1 and 0 for yang, yin and balanced, the 0 becomes 0.1. Yang is then the nucleus
// (4 / 1 and 4 / 0.1 both exceed 1.5) and balanced the weakest principle (4 / 0.1 and 1 / 0.1), so
// class 1 moves by 1 and class 3 by -1. The limit is strict: 3 against 2 gives exactly 1.5 and
// names no nucleus.
void cosmogram_nucleus_and_weakest_principle(Session& s) {
    CosmogramState& n = s.natal;
    replace_zero(n.yang_dominance_count, 0.1);
    replace_zero(n.yin_dominance_count, 0.1);
    replace_zero(n.balanced_dominance_count, 0.1);
    findings(s, kNucleusStep);
}

// Runs the stages in a fixed order, as later ones read the totals, codes, counters and karmic
// status that earlier ones leave. It expects a state fresh from the start of a calculation.
bool natal_cosmogram_statistics(Session& s) {
    CosmogramState& n = s.natal;
    // Restarts the element totals alone. The cross, zone, quadrant and half totals and the
    // principle counters are added to without being cleared here, so they depend on the state
    // starting at 0.
    n.element_fire_weight = n.element_earth_weight = n.element_air_weight = n.element_water_weight = 0;
    take_today_from_clock(s);
    weigh(s);
    derived_totals(n);
    elements_line(s);
    principle_of_elements(s);
    // Placed after the report line and the principle comparison, which need the raw totals, and
    // before the dominant and weakest tests, which compare an empty element as 0.1.
    replace_zero(n.element_fire_weight, 0.1);
    replace_zero(n.element_earth_weight, 0.1);
    replace_zero(n.element_air_weight, 0.1);
    replace_zero(n.element_water_weight, 0.1);
    findings(s, kDominantElementStep);
    // Comes after the dominant element because both steps change karmic status, and the sentences
    // here, such as the one comparing Saturn with Mars, test the values as they then stand.
    findings(s, kWeakestElementStep);
    crosses(s);
    zones(s);
    quadrant_pairs(s);
    quadrants(s);
    south_and_north(s);
    east_and_west(s);
    // Has to follow the six comparisons above that feed the counters; run earlier, it would judge
    // an incomplete count and leave 0.1 in counters still to be increased.
    cosmogram_nucleus_and_weakest_principle(s);

    lunar_point_karmic_rules(s);
    // A failure ends the run here without undoing anything: the statist.txt lines, karmic moves
    // and totals from the steps above remain, and the four stages below do not run.
    if (!cosmic_status_from_table(s)) return false;
    stellium_weights(s);
    doryphory_and_charioteer(s);
    creative_programme_texts(s);
    cosmogram_closing_texts(s);
    return true;
}
