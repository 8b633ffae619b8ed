// The Jaimini reading: the atmakaraka, the arudha padas of houses I, VII and
// XII, and the rules on government, standing, fame and wealth that read them.
#include <cmath>

#include "chart/signs.h"
#include "reading/reading_context.h"
#include "reading/profession_emitter.h"
#include "report/report_channels.h"
#include "vedic/vedic_reading.h"
#include "vedic/strength/vedic_strength.h"

namespace {

using C = const Reading&;
using Step = Reading&;
// The two nodes appear in this table only in C2.1, where a node in the third house counts the same
// as Mars, Saturn or the Sun there.
constexpr Point kRahu = kNorthNode;
constexpr Point kKetu = kSouthNode;

// Sign arithmetic of the padas: the sign k places after a sign.
int after(double sign, int k) { return sign_after(static_cast<int>(sign), k); }
// The sign of the atmakaraka; none while no planet has been found.
double ak_sign(C c) { return c.s.vedic.atmakaraka >= static_cast<double>(kSun) ? c.vsign(c.s.vedic.atmakaraka) : 0; }
// Holds for the atmakaraka itself as well as for a body sharing its sign. With no atmakaraka
// found, ak_sign gives 0, which matches no sign because signs are numbered from 1.
bool ak_with(C c, Point p) { return ak_sign(c) == c.vsign(p); }
double& honour(Step c) { return c.counters().career_honour_score; }
void honour_half(Step c) { honour(c) += 0.5; }
// Compares signs, not planets: one planet ruling both houses satisfies it without any conjunction.
bool lords_together(C c, int n, int m) { return c.lord_sign(n) == c.lord_sign(m); }
double wealth(C c) { return c.n().life_score_wealth; }
double poverty(C c) { return c.n().life_score_poverty; }
// The rules ask for exactly 1 here, so another non-zero value does not satisfy them.
double mc_aspect(C c, Point p) { return c.n().aspects_mc_sign[p]; }
// Goes through cusp_ruler, while the rules on house lords use c.lord, lord_sign and lord_in_house.
// These are separate lookups, so one should not be swapped for the other.
int r10(C c) { return point_held(c.cusp_ruler(10)); }
int r2(C c) { return point_held(c.cusp_ruler(2)); }

// Table C2: the bodies in houses I, II and IV (0: no body asked) and the
// changeable planets that must be benefic.
bool benefics_in_first_houses(C c) {
    // One alternative per row. first and second must always name a body, since they are tested
    // unconditionally; first_too and fourth may be left out. The two flags ask for the state "BL"
    // of the Moon or Mercury wherever that planet stands in the row.
    struct Placement {
        Point first, first_too, second, fourth;
        bool moon_bl, mercury_bl;
    };
    // The ascendant is never asked for as a body in this table, so its value can serve as the mark
    // for an empty slot.
    constexpr Point none = kAscendant;
    const Placement alternatives[] = {
        // clang-format off
        {kMoon, none, kJupiter, kVenus, true, false},     {kMercury, none, kJupiter, kMoon, true, true},
        {kVenus, none, kJupiter, kMercury, false, true},  {kJupiter, none, kVenus, kMoon, true, false},
        {kJupiter, none, kVenus, kMercury, false, true},  {kJupiter, none, kMoon, kMercury, true, true},
        {kMercury, none, kJupiter, kVenus, false, true},  {kVenus, none, kJupiter, kMoon, false, false},
        {kMoon, none, kJupiter, kMercury, true, true},    {kMercury, none, kVenus, kMoon, true, true},
        {kJupiter, kMoon, kVenus, none, true, false},     {kVenus, none, kMoon, kMercury, true, true},
        // clang-format on
    };
    // One complete alternative is enough, and a failed test only moves on to the next row. The
    // order of the rows therefore does not affect the result.
    for (const Placement& a : alternatives) {
        if (!c.in_house(a.first, 1) || !c.in_house(a.second, 2)) continue;
        if (a.first_too != none && !c.in_house(a.first_too, 1)) continue;
        if (a.fourth != none && !c.in_house(a.fourth, 4)) continue;
        if (a.moon_bl && c.vedic(kMoon) != "BL") continue;
        if (a.mercury_bl && c.vedic(kMercury) != "BL") continue;
        return true;
    }
    return false;
}

// Table C4.2.1.1.1: a chain of eight steps, each of which must hold in turn.
bool government_standing_chain(C c) {
    // Nothing is written here; the award for passing belongs to the row C4.2.1.1.1, so the
    // condition can be evaluated without changing the score it reads.
    const double j = c.prof(kJupiter);
    const int a = c.anareta();
    const double honour_now = c.counters().career_honour_score;
    const double lx = c.ben(c.lord(10));
    // The absolute value lets a strongly negative Jupiter through. With a karm of -2 the chain can
    // still be completed: the step on Jupiter's aph, karm and Pluto passes on aph above 49, and
    // the long step after the Saturn test passes on its second branch, which asks for aph above 66
    // and no karm.
    if (!(c.prof(kSun) > 1 || (c.prof(kMars) > 0.3 && std::fabs(c.karm(kJupiter)) > 1.5 && j > 0.4))) return false;
    // The third alternative needs an honour score strictly above 1, whereas a later step accepts
    // exactly 1. A score of 1 must therefore get past this step by one of the other three
    // alternatives.
    if (!((j > 2.7 && c.ben(kJupiter) > 5 && c.ben(kVenus) > 18 && c.aph(kVenus) > 99) ||
          (a != r10(c) && mc_aspect(c, kJupiter) == 1 && j > 0) ||
          (c.prof(kMars) > 0.2 && honour_now > 1 && mc_aspect(c, kJupiter) == 1) ||
          (c.ben(kJupiter) > 11 && a != kSaturn && a != kJupiter && lx > 15 && mc_aspect(c, kJupiter) == 1)))
        return false;
    if (!(c.aph(kJupiter) > 49 || c.karm(kPluto) > 6 ||
          (c.karm(kJupiter) > 4 && c.sup(kJupiter) > 6 && c.ess(kJupiter) > 5)))
        return false;
    // Saturn as anareta is not an outright bar: Jupiter's sup above 4.5 together with Saturn's ess
    // above 8 makes up for it.
    if (!(a != kSaturn || (c.sup(kJupiter) > 4.5 && c.ess(kSaturn) > 8))) return false;
    // Jupiter as anareta closes the first branch, leaving only the second with its higher limits
    // for Venus's ben and Jupiter's aph and ben.
    if (!((a != kJupiter && c.karm(kJupiter) >= 4 && c.karm(kPluto) > 3 && c.ben(kJupiter) > 4 && c.aph(kVenus) > 76 &&
           c.aph(kJupiter) >= 45 && c.aph(kSun) > 60) ||
          (c.ben(kVenus) > 14 && c.aph(kJupiter) > 66 && c.ben(kJupiter) > 11)))
        return false;
    if (!((c.sup(kJupiter) > 18 && c.aph(kSun) > 84 && lx > 17) ||
          (a != kUranus && lx > 4 && c.ben(c.lord(1)) > 6)))
        return false;
    // The two limits differ at the edge: a score of exactly 1 passes, a sup of exactly 2.2 does
    // not.
    if (!(honour_now >= 1 && c.sup(kJupiter) > 2.2)) return false;
    // The middle alternative wants a score of at least 4, far above the 1 required just before.
    // With a score between 1 and 4 only the first or the last alternative can complete the chain.
    return (c.ess(kJupiter) > 5.5 && c.karm(kSaturn) > 8 && c.sup(kJupiter) > 6) ||
           (c.ess(kJupiter) > 5 && honour_now >= 4 && lx > 17) || (c.ben(kSun) > 6 && c.ben(kSaturn) > 9);
}

// Table C4.2.1.2: ten alternatives.
bool rules_a_country(C c) {
    // Reads the same counters that C4.2.1.1.1 changes. If that row has already fired, a score of 2
    // has become 4 and passes the limit of 3.5 below, and a medicine counter of 19 has become 17
    // and passes the limit of 18. The relative order of the two rows therefore matters.
    const double honour_now = c.counters().career_honour_score;
    const int a = c.anareta(), al = c.alcocoden();
    const double lx = c.ben(c.lord(10)), li = c.ben(c.lord(1));
    const ProfessionState& p = c.counters();
    const double ranks2 = p.significator_ranks[2];
    // Used by the eighth alternative only, which wants strictly more odd than even aspects of
    // Mars; equal counts, including none of either, fail.
    const double odd_mars = c.n().odd_harmonic_aspect_count[kMars], even_mars = c.n().even_harmonic_aspect_count[kMars];
    // Each parenthesised group is a complete alternative with its own limits, and one is enough.
    // The same quantity has different limits in different groups, for instance Jupiter's sup at
    // 18, 6.5, 4.5 and 16 in the first four, so a limit cannot be pulled out and shared.
    return (honour_now > 3.5 && c.sup(kJupiter) > 18 && c.karm(kJupiter) > 3.5 && lx > 17 && al == kMars &&
            ranks2 == 1 && li > 9) ||
           (al == kJupiter && li > 8 && c.birth_lord() == kVenus && a != kSaturn && mc_aspect(c, kSun) == 1 &&
            c.karm(kJupiter) > 4 && c.sup(kJupiter) > 6.5 && c.ess(kJupiter) > 5.5 && c.ess(kSaturn) > 5.5) ||
           (c.sup(kJupiter) > 4.5 && c.ess(kSaturn) > 8 && a != kJupiter && lx > 17 && c.karm(kSaturn) > 6 &&
            c.aph(kVenus) > 80 && c.karm(kJupiter) > 6 && c.ben(kSaturn) > 2.5 && c.sup(kJupiter) > 2.2 &&
            c.ben(kJupiter) > 11 && c.aph(kSun) > 60) ||
           (a != kJupiter && li > 8.5 && lx > 17 && c.sup(kJupiter) > 16 && c.karm(kPluto) > 6 && c.ben(kJupiter) > 11.5 &&
            c.aph(kVenus) > 90 && c.sup(kPluto) > 14 && c.karm(kSun) > -2 && c.aph(kJupiter) > 60) ||
           (p.category_counters[category_counter_medicine] < 18 && li > 12 && c.ben(kJupiter) > 5 &&
            c.aph(kJupiter) > 73 && c.karm(kPluto) > 6 && c.aph(kVenus) > 99 && c.sup(kPluto) > 12) ||
           (a != kSaturn && a != kPluto && c.sup(kJupiter) > 16 && al == kJupiter && honour_now > 2) ||
           (c.aph(kPluto) > 70 && c.sup(kPluto) > 14 && c.aph(kVenus) > 129 && c.karm(kJupiter) > 8 &&
            c.sup(kSun) > 4.5 && c.sup(kJupiter) > 4.5 && al == kSun && c.karm(kPluto) > 6) ||
           (p.category_counters[category_counter_scientist] < 8 && c.prof(kJupiter) > 1.9 && honour_now > 2 &&
            odd_mars > even_mars && mc_aspect(c, kSun) == 1 && c.aph(kJupiter) > 51 && a != kJupiter && a != kPluto &&
            c.karm(kJupiter) >= 4 && std::fabs(c.karm(kPluto)) > 3 && c.ben(kJupiter) > 5 && c.aph(kVenus) > 96) ||
           (c.vedic(kSun) == "BL" && c.sup(kJupiter) > 1.5 && c.karm(kJupiter) > 3 && lx > 15 && li > 15) ||
           (c.karm(kSaturn) > 12 && c.karm(kVenus) > 7 && c.aph(kPluto) > 79 && c.sup(kJupiter) > 7.8 && lx > 11.5 &&
            li > 14);
}

// clang-format off
const ReadingTable kJaiminiCareer{"jaimini_career_reading", {
    {.heading_when = rules::Heading::None, .rows = {
        {.id = "C1", .when = [](C c) {
             // This pada must have been computed before the table is read. The first three
             // combinations go by house, the last two by sign counted from the pada; six places on
             // is the opposite sign, so a pada in sign 3 looks for Jupiter in sign 9.
             const double a1 = c.s.vedic.arudha_house1;
             return (c.in_house(kVenus, 1) && c.in_house(kJupiter, 1)) ||
                    (c.in_house(kVenus, 1) && c.in_house(kJupiter, 7)) ||
                    (c.in_house(kVenus, 1) && c.in_house(kMoon, 7)) ||
                    (c.vsign(kVenus) == a1 && c.vsign(kJupiter) == a1) ||
                    (c.vsign(kVenus) == a1 && c.vsign(kJupiter) == after(a1, 6)); }},
        {.id = "C1.1", .inside = "C1", .when = [](C c) { return c.sex() == kMale && c.karm(kJupiter) > 5; }},
        {.id = "C1.1.1", .inside = "C1.1", .when = [](C c) {
             // The two alternatives trade limits: the second accepts a lower aph of Venus and
             // Saturn and a lower karm of Pluto, but wants a higher aph of Pluto and nearly twice
             // the sup of Jupiter.
             return (c.aph(kPluto) > 55 && c.karm(kPluto) > 6 && c.aph(kVenus) > 129 && c.aph(kSaturn) > 65 &&
                     c.sup(kJupiter) > 4.9) ||
                    (c.aph(kPluto) > 65 && c.karm(kPluto) > 4 && c.aph(kVenus) > 90 && c.aph(kSaturn) > 60 &&
                     c.sup(kJupiter) > 9); },
         .to = report_append_doc_0, .text = "Вы будете связаны с правительственными кругами."},
        {.id = "C2", .when = benefics_in_first_houses, .then = honour_half},
        {.id = "C2.1", .inside = "C2", .when = [](C c) {
             // One of the five in the third house is enough; an empty third house ends the branch
             // here.
             for (Point p : {kMars, kSaturn, kRahu, kSun, kKetu})
                 if (c.in_house(p, 3)) return true;
             return false; }},
        {.id = "C2.1.1", .inside = "C2.1", .when = [](C c) {
             // Each pair is a planet in its sign of exaltation, and it must also stand in house
             // II. The C2 alternatives place only Jupiter, Venus or the Moon there, so Mercury
             // counts when it stands in the second beside one of them.
             return (c.vsign(kMoon) == 2 && c.in_house(kMoon, 2)) || (c.vsign(kJupiter) == 4 && c.in_house(kJupiter, 2)) ||
                    (c.vsign(kVenus) == 12 && c.in_house(kVenus, 2)) || (c.vsign(kMercury) == 6 && c.in_house(kMercury, 2)); }},
        {.id = "C2.1.1.1", .inside = "C2.1.1", .when = [](C c) { return wealth(c) > poverty(c) && c.karm(kJupiter) > 8; },
         .to = report_append_doc_2, .text = "Вы будете обеспечены богатством."},
        {.id = "C3", .when = [](C c) {
             // Venus and Jupiter qualify without further conditions; the Moon and Mercury must be
             // "BL". A Mercury that is not can still pass on the last line, through a strong ben
             // of Jupiter and a "BL" Sun.
             return ak_with(c, kVenus) || ak_with(c, kJupiter) || (ak_with(c, kMoon) && c.vedic(kMoon) == "BL") ||
                    (ak_with(c, kMercury) && c.vedic(kMercury) == "BL") ||
                    (ak_with(c, kMercury) && c.ben(kJupiter) > 13 && c.vedic(kSun) == "BL"); },
         .then = honour_half},
        {.id = "C3.1", .inside = "C3", .when = [](C c) {
             const int a = c.anareta();
             // Both alternatives need a "BL" Jupiter and an anareta that is neither Jupiter nor
             // Venus. They differ in which planet is "DOB": Mars alone suffices, while Jupiter
             // must also meet the limits on sup, aph, ben and wealth.
             return (c.state(kMars) == "DOB" && a != kJupiter && a != kVenus && c.vedic(kJupiter) == "BL") ||
                    (c.sup(kJupiter) > 17 && c.state(kJupiter) == "DOB" && a != kJupiter && a != kVenus &&
                     c.vedic(kJupiter) == "BL" && c.aph(kJupiter) > 70 && wealth(c) > 46 && c.ben(kJupiter) > 11); }},
        {.id = "C3.1.1", .inside = "C3.1", .when = [](C c) {
             // The middle alternative does not compare wealth with poverty or look at the ruler of
             // the second cusp. The other two require both, so a chart with poverty above wealth
             // can pass only through the middle one.
             return (c.anareta() != kSaturn && c.sup(kJupiter) > 4 && c.aph(kJupiter) > 70 && c.karm(r10(c)) > 3 &&
                     wealth(c) > 31 && c.karm(kVenus) > 5 && wealth(c) > poverty(c) && c.state(r2(c)) == "DOB") ||
                    (wealth(c) > 31 && c.mal(kSaturn) < 18 && c.vedic(kMoon) == "BL" && c.ben(kJupiter) > 11 &&
                     c.ben(c.lord(10)) > 17 && c.karm(kJupiter) > 6 && c.sup(kJupiter) > 4 && c.aph(kSun) > 75) ||
                    (c.vedic(kVenus) == "BL" && c.karm(kVenus) > 4 && wealth(c) > poverty(c) && c.state(r2(c)) == "DOB"); },
         .to = report_append_doc_2, .text = "Вы будете богатым."},
        {.id = "C4", .when = [](C c) { return c.sex() == kMale; }},
        {.id = "C4.1", .inside = "C4", .when = [](C c) {
             // Both flags start true and one failing lord clears them for good, so all four lords
             // must satisfy the same test. Two lords in the ninth house and two merely sharing a
             // sign with the ninth lord elsewhere satisfy neither.
             bool in_ninth = true, with_ninth_lord = true;
             for (int h : {5, 10, 4, 1}) {
                 in_ninth = in_ninth && c.lord_in_house(h, 9);
                 with_ninth_lord = with_ninth_lord && lords_together(c, h, 9);
             }
             return in_ninth || with_ninth_lord; }},
        {.id = "C4.1.1", .inside = "C4.1", .when = [](C c) {
             // The houses in the inner list are the angles and trines, and one lord in one of them
             // is enough. The ninth is among them, so a chart that passed C4.1 with all four lords
             // in the ninth passes here automatically.
             for (int n : {5, 10, 4, 1})
                 for (int m : {1, 4, 5, 7, 9, 10})
                     if (c.lord_in_house(n, m)) return true;
             return false; },
         .then = honour_half},
        {.id = "C4.1.1.1", .inside = "C4.1.1", .when = [](C c) {
             const int a = c.anareta();
             return a != kSun && a != kJupiter && a != kSaturn && c.aph(kSun) > 90 && c.sup(kJupiter) > 9 &&
                    c.aph(kJupiter) > 60 && c.aph(kVenus) > 87; },
         .to = emit_profession_line, .text = "Рожденный будет правителем и его слава распростанится по всему миру."},
        {.id = "C4.2", .inside = "C4", .when = [](C c) {
             // Sun, Mars, Jupiter and Pluto qualify as they are; Saturn must be "BL", and Venus
             // needs the rank at index 2 to be 1.
             const int p = c.profession_significator();
             return p == kSun || p == kMars || p == kJupiter || p == kPluto ||
                    (p == kSaturn && c.vedic(kSaturn) == "BL") ||
                    (p == kVenus && c.counters().significator_ranks[2] == 1); }},
        {.id = "C4.2.1", .inside = "C4.2", .when = [](C c) {
             // Either Venus is weak as a professional indicator on both measures, or Jupiter is
             // strong and the honour score is already above 2. A score of exactly 2 does not open
             // the second way.
             return (c.prof(kVenus) < 2 && c.counters().action_lord_score[kVenus] <= 1) ||
                    (c.prof(kJupiter) > 2 && c.counters().career_honour_score > 2); }},
        {.id = "C4.2.1.1", .inside = "C4.2.1", .when = [](C c) {
             // Only the pair of the ninth and tenth lords also needs an honour score above 1. The
             // pairs 4 with 5 and 4 with 9 are tested again by C5 and C6, so one such pair can
             // earn half a point here and another half there.
             return lords_together(c, 4, 5) || lords_together(c, 4, 9) ||
                    (lords_together(c, 9, 10) && c.counters().career_honour_score > 1) || lords_together(c, 5, 10); },
         .then = honour_half},
        {.id = "C4.2.1.1.1", .inside = "C4.2.1.1", .when = government_standing_chain,
         .to = emit_profession_line, .text = "Вы добъетесь определенного положения в обществе, возможна связь с правительственными кругами.",
         .then = [](Step c) {
             // These changes outlast the row: the score and the medicine counter are shared, and
             // rules_a_country tests both.
             honour(c) += 2;
             c.counters().category_counters[category_counter_medicine] -= 2; }},
        {.id = "C4.2.1.2", .inside = "C4.2.1", .when = rules_a_country,
         .to = emit_profession_line, .text = "Рожденный будет управлять страной или частью государства."},
        {.id = "C5", .when = [](C c) { return lords_together(c, 4, 5); }, .then = honour_half},
        {.id = "C5.1", .inside = "C5", .when = [](C c) {
             // Rows inside C5.1 can count on these floors. Lowering the karm limit of 4.3 below 4,
             // for instance, would make the test for karm above 4 in C5.1.4 start to decide cases.
             return wealth(c) > poverty(c) && c.ben(kJupiter) > 5 && c.sup(kJupiter) > 5.2 && c.aph(kJupiter) > 60 &&
                    c.karm(kJupiter) > 4.3; }},
        {.id = "C5.1.1", .inside = "C5.1", .when = [](C c) {
             // The atmakaraka is stored as a double, hence the cast in the last alternative; small
             // whole numbers are exact in a double, so comparing with == is reliable.
             return (c.aph(kJupiter) > 70 && c.state(kMercury) == "DOB" && c.ben(kJupiter) > 6 && c.ben(kSaturn) > 15 &&
                     c.karm(kMoon) > 5) ||
                    (c.state(kVenus) == "DOB" && c.ben(kJupiter) > c.mal(kJupiter) && c.karm(kVenus) > 4) ||
                    (c.sup(kMercury) > 12 && c.s.vedic.atmakaraka == static_cast<double>(kJupiter) && c.ben(kJupiter) > 5); },
         .to = report_append_doc_1, .text = "Звезды в гороскопе дают Вам образование, популярность, понимание социальных и психологических проблем и транспортные средства в большом количестве."},
        {.id = "C5.1.2", .inside = "C5.1", .when = [](C c) { return c.aph(kMercury) > 99; },
         .to = report_append_doc_5, .text = "Cпособности в искусстве скульптуры."},
        {.id = "C5.1.3", .inside = "C5.1", .when = [](C c) {
             return c.karm(kJupiter) > 7 && c.s.vedic.atmakaraka == static_cast<double>(kJupiter); },
         .to = report_append_doc_10, .text = "Вы достигаете высокого правительственного поста благодаря своему образованию."},
        {.id = "C5.1.3.1", .inside = "C5.1.3", .when = [](C c) { return c.sup(kJupiter) > 9 && c.sup(kMercury) > 9; },
         .to = report_append_doc_10, .text = "Вы можете быть консультантом правительства."},
        {.id = "C5.1.4", .inside = "C5.1", .when = [](C c) { return c.sup(kVenus) > 8 && c.karm(kJupiter) > 4; }},
        {.id = "C5.1.4.1", .inside = "C5.1.4", .when = [](C c) {
             return c.state(kMoon) == "DOB" && c.state(kMercury) == "DOB"; },
         .to = report_append_doc_1, .text = "Вы любите развлечения или приемы гостей, сохраняете равновесие между эмоциями и разумом, обладаетe чувством правосудия и хорошим зрением."},
        {.id = "C5.1.4.2", .inside = "C5.1.4", .when = [](C c) {
             return c.sup(kJupiter) > 9 && c.state(kJupiter) == "DOB" && c.aph(kJupiter) > 80; },
         .to = report_append_doc_2, .text = "Вы делаете большие приобретения собственности (недвижимого имущества)."},
        {.id = "C6", .when = [](C c) { return lords_together(c, 4, 9); }, .then = honour_half},
        {.id = "C6.1", .inside = "C6", .when = [](C c) {
             // ben must exceed mal strictly, so a Jupiter with equal values fails.
             return c.karm(kJupiter) > 4 && c.aph(kNeptune) > 55 && c.state(kNeptune) == "DOB" &&
                    c.state(kJupiter) == "DOB" && c.ben(kJupiter) > c.mal(kJupiter); },
         .to = report_append_doc_9, .text = "Вы любите Бога и проявляете большую преданность Богу."},
        {.id = "C6.2", .inside = "C6", .when = [](C c) {
             return wealth(c) > poverty(c) && c.sup(kJupiter) > 9 && c.sup(kVenus) > 9; }},
        {.id = "C6.2.1", .inside = "C6.2", .when = [](C c) {
             return c.ben(kVenus) > c.mal(kVenus) && c.karm(kVenus) > 3 && c.karm(kJupiter) > 6; },
         .to = report_append_doc_2, .text = "Вы без особых усилий получаете все удовольствия, богатство и роскошь."},
        {.id = "C6.2.2", .inside = "C6.2", .when = [](C c) {
             return c.n().fame_score > 1 && c.aph(kJupiter) > 85 && c.aph(kSun) > 90; },
         .to = report_append_doc_0, .text = "Вы очень известны в мире и обладаете большим влиянием на широкую публику."},
        {.id = "C7", .when = [](C c) {
             // Asks for the fourth lord in the ninth house itself, where C6 asks only that the
             // fourth and ninth lords share a sign. A chart can satisfy both and collect half a
             // point from each.
             return c.lord_in_house(4, 9) && c.karm(kJupiter) > 7 && c.karm(kVenus) > 4 && c.sup(kJupiter) > 9; },
         .then = honour_half},
        {.id = "C7.1", .inside = "C7", .when = [](C c) {
             return c.sex() == kMale && c.ben(kJupiter) > c.mal(kJupiter) && c.sup(kVenus) > 9; },
         .to = report_append_doc_10, .text = "Вы получаете правительственный пост самого высокого уровня и ведете изысканную жизнь (в удовольствиях)."},
        {.id = "C7.2", .inside = "C7", .when = [](C c) { return c.aph(kSun) > 99 && c.n().fame_score > 1; },
         .to = report_append_doc_2, .text = "Вы достигаете материального успеха в достатке, получаете славу и известность."},
        {.id = "C8", .when = [](C c) { return c.lord_in_house(1, 9) && c.sup(kJupiter) > 8; }, .then = honour_half},
        {.id = "C8.1", .inside = "C8", .when = [](C c) {
             return c.sex() == kMale && c.aph(kPluto) > 70 && c.karm(kJupiter) > 8 && c.ben(kMercury) > 9 &&
                    c.sup(kMercury) > 8 && c.state(kMercury) == "DOB"; },
         .to = report_append_doc_0, .text = "Получение правительственного поста благодаря своему интеллекту."},
        {.id = "C8.2", .inside = "C8", .when = [](C c) { return c.aph(kMercury) > 75 && c.karm(kMercury) > 0; },
         .to = report_append_doc_3, .text = "Вы проявляете свои интеллектуальные способности и живой ум при выполнении работы."},
        {.id = "C8.2.1", .inside = "C8.2", .when = [](C c) {
             return c.karm(kJupiter) > 6 && c.aph(kJupiter) > 85 && c.state(kSaturn) == "DOB"; },
         .to = report_append_doc_10, .text = "Mинистр просвещения или чиновник высокого уровня в академическом сфере (в ученом обществе), например, профессор и т. п."},
        {.id = "C9", .when = [](C c) {
             // The Mercury exclusion belongs only to the last alternative, the fifth lord in the
             // tenth. A chart with Mercury as birth lord can still qualify by any of the others.
             return (lords_together(c, 5, 9) && c.lord_in_house(9, 1)) || c.lord_in_house(9, 4) ||
                    c.lord_in_house(9, 10) || (lords_together(c, 5, 1) && c.lord_in_house(5, 1)) ||
                    c.lord_in_house(5, 4) || (c.lord_in_house(5, 10) && c.birth_lord() != kMercury); },
         .then = honour_half},
        {.id = "C9.1", .inside = "C9", .when = [](C c) {
             return c.sex() == kMale && c.aph(kVenus) > 99 && c.sup(kJupiter) > 5.5 && c.karm(kJupiter) > 3.5 &&
                    c.sup(kPluto) > 4.8 && c.ben(kJupiter) > 6.5 && c.aph(kPluto) > 53 && c.karm(kSun) > 3; },
         .to = report_append_doc_0, .text = "Рожденный будет правителем."},
        {.id = "C10", .when = [](C c) { return c.vsign(kJupiter) == 9 || c.vsign(kJupiter) == 12; }},
        {.id = "C10.1", .inside = "C10", .when = [](C c) {
             // When Jupiter itself rules the fifth house the second test compares its sign with
             // itself and holds without another planet.
             return c.vsign(kJupiter) == c.vsign(kVenus) || c.vsign(kJupiter) == c.lord_sign(5); },
         .then = honour_half},
        {.id = "C10.1.1", .inside = "C10.1", .when = [](C c) {
             return c.sex() == kMale && c.karm(kJupiter) > 7 && c.sup(kJupiter) > 8 && c.aph(kJupiter) > 75; }},
        {.id = "C10.1.1.1", .inside = "C10.1.1", .when = [](C c) {
             return c.in_house(kJupiter, 9) || (c.ben(kJupiter) > c.mal(kJupiter) && c.sup(kPluto) > 8); },
         .to = report_append_doc_10, .text = "Pожденный будет в правительственных кругах."},
    }},
}};
// clang-format on

}  // namespace

// Picks the planet from the Sun to Saturn that has advanced furthest within its sidereal sign. If
// none is above 0 degrees, the stored value is left as it was rather than cleared.
void jaimini_atmakaraka(Session& s) {
    double best = 0;
    // Relies on the points from kSun to kSaturn being numbered consecutively, with only the wanted
    // planets between them.
    for (int p = kSun; p <= kSaturn; ++p) {
        const double l = sidereal_of(s, p);
        // Removes the whole signs before this one: a longitude of 75.5 lies in sign 3, so 75.5 -
        // 60 gives 15.5 degrees.
        const double degree = l - 30.0 * (sign_of(l) - 1);
        // The strict comparison keeps the earlier planet when two have the same degree.
        if (degree > best) {
            best = degree;
            s.vedic.atmakaraka = p;
        }
    }
}

// Counts from each house to the sign of its lord, then the same distance on from the lord. The
// house signs and lord signs in the Vedic state must be filled in beforehand.
void jaimini_arudha_padas(Session& s) {
    VedicState& v = s.vedic;
    auto pada = [&](int h) {
        const int house = static_cast<int>(v.vedic_house_sign[h]);
        const int lord = static_cast<int>(v.vedic_lord_sign[h]);
        int d = lord - house;
        // Brings the distance into 1 to 12. House sign 10 with its lord in sign 2 gives -8, hence
        // 4, and the pada falls in sign 6. A lord in its own house gives 0, hence 12, which leads
        // back to the house.
        if (d < 1) d += 12;
        int p = sign_after(lord, d);
        // A lord three signs on keeps the pada in its own sign: for house sign 1 and lord in 4,
        // the result is 4 instead of 7.
        if (d == 3) p = lord;
        // A pada may not fall in its own house. This happens with the lord in the house or
        // opposite it: house sign 1 with lord in 1 or in 7 counts back to 1, and the pada moves
        // nine places on to sign 10.
        if (p == house) p = sign_after(house, 9);
        return static_cast<double>(p);
    };
    v.arudha_house1 = pada(1);
    v.arudha_house7 = pada(7);
    v.arudha_house12 = pada(12);
}

// Computes neither the atmakaraka nor the padas itself; called alone, it judges by whatever the
// session already holds.
void jaimini_career_reading(Session& s) { read(kJaiminiCareer, s); }

// The first two steps do not depend on each other, but both must precede the career reading: C3
// and C5.1 read the atmakaraka and C1 the pada of the first house.
void jaimini_arudha_career_reading(Session& s) {
    jaimini_atmakaraka(s);
    jaimini_arudha_padas(s);
    jaimini_career_reading(s);
    jaimini_marriage_reading(s);
}
