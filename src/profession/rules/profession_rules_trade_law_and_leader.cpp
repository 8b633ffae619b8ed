// Trade in goods for women, law, office and judges, and the spiritual leader:
// Mercury's contacts with Saturn and Jupiter, the significator's contacts with
// Jupiter or Mercury, and Jupiter with the Sun in a fiery chart.
#include "profession/rules/profession_rules.h"

#include "core/session.h"
#include "reading/profession_emitter.h"
#include "profession/rules/profession_rule_terms.h"
#include "reading/profession_lines.h"

namespace {

using namespace profession_terms;

int anareta(C c) { return c.anareta(); }

// The significator's contact with Jupiter or Mercury: the windows differ by the
// order in which the separation is read, and any one of them opens the block.
bool significator_contact(C c) {
    const int p = sig(c);
    // Each pair is read in both orders because the windows differ: 84 degrees from Jupiter passes
    // when Jupiter is read first, 83 to 96, but not when the significator is, 85 to 95.
    const double sj = sep(c, p, kJupiter), js = sep(c, kJupiter, p);
    const double ms = sep(c, kMercury, p), sm = sep(c, p, kMercury);
    // Closeness to Jupiter counts only with the significator read first, and opposition to Mercury
    // only with Mercury read first. The bounds should be kept per order and not merged.
    return inside(0, sj, 9) || inside(53, sj, 68) || inside(85, sj, 95) || inside(112, sj, 128) || sj > 172 ||
           inside(54, js, 67) || inside(83, js, 96) || inside(112, js, 128) || js > 172 ||
           inside(0, ms, 9) || inside(54, ms, 65) || inside(84, ms, 95) || inside(113, ms, 125) || ms > 173 ||
           inside(0, sm, 9) || inside(53, sm, 68) || inside(83, sm, 97) || inside(113, sm, 127);
}

bool mercury_jupiter_contact(C c) {
    const double s = sep(c, kMercury, kJupiter);
    // A separation between 0 and 8 counts only with the vedic mark tested here, while the wider
    // angles need no mark.
    return inside(28, s, 32) || inside(51.4, s, 65) || inside(85, s, 95) || inside(113, s, 125) ||
           (inside(0, s, 8) && c.vedic(kJupiter) == "BL");
}

void name_jupiter_in_house_x(Step c) {
    // Fills the place only while it holds 0, so a planet already named for house X is kept.
    if (c.s.profession.tenth_house_planet == 0) c.s.profession.tenth_house_planet = kJupiter;
}

// Hands out a reference so that the score of row 2.2 is added to the chart's own value. That row
// has no condition of its own and follows 2.1 each time it holds.
double& wealth(Step c) { return c.n().life_score_wealth; }

// clang-format off
const ReadingTable kTradeLawAndLeader{"profession_rules_trade_law_and_leader", {
    {.heading_when = rules::Heading::None, .rows = {
        // Trade in goods for women.
        {.id = "1.1", .when = [](C c) {
             // Clears the field of five planets before anything else is tested. Mercury and Venus,
             // on which the later rows rely, are left without a limit.
             return ps(c, kSun) < 1 && ps(c, kMars) < 1 && ps(c, kJupiter) < 1 && ps(c, kSaturn) < 1 &&
                    ps(c, kUranus) < 1; }},
        {.id = "1.2", .inside = "1.1", .when = [](C c) {
             // The windows around 60 and 120 stand alone; close to Saturn, Mercury also needs the
             // mark. A separation of 90 opens nothing here.
             const double s = sep(c, kMercury, kSaturn);
             return inside(55, s, 65) || inside(115, s, 127) || (inside(0, s, 8) && c.vedic(kMercury) == "BL"); }},
        {.id = "1.3", .inside = "1.2", .when = [](C c) {
             const double r2 = c.s.natal.natal_cusp_classic_ruler[2];
             // Both alternatives want the mutable cross above the cardinal. The second lowers the
             // honour limit from 2 to 1 and relies on Venus's sup in place of the ruler of house
             // II.
             return (honour(c) < 2 && c.cross_cardinal() < 5 && c.cross_mutable() > c.cross_cardinal() &&
                     c.ben(kJupiter) < 8 && c.aph(kMercury) > 80 && c.sup(r2) > 2 && c.ben(kVenus) > 9) ||
                    (honour(c) < 1 && c.cross_mutable() > c.cross_cardinal() && c.sup(kVenus) > 6 &&
                     c.sup(kJupiter) < 4); },
         .to = emit_profession_line, .text = "Tорговец товарами для женщин."},

        // Law, office and judges.
        {.id = "2", .when = significator_contact},
        {.id = "2.1", .inside = "2", .when = [](C c) {
             // Any of three ways in is enough, and the chart gains 1 in wealth even if no line of
             // this block follows.
             return ps(c, kSaturn) > 0.2 || ps(c, kMars) > 0.5 || (c.aph(kSaturn) > 50 && ps(c, kJupiter) >= 1); }},
        {.id = "2.2", .inside = "2.1", .score = {"life_score_wealth", wealth, 1}},
        {.id = "2.3", .inside = "2.1", .when = [](C c) {
             // No row of this table changes the three counters, so the limits judge what was
             // counted before it ran. Jupiter must be the significator, or have significance above
             // 2 without Saturn as anareta.
             return counter(c, category_counter_medicine) < 2 && counter(c, category_counter_worker) < 9 &&
                    counter(c, category_counter_agriculture) < 9 && anareta(c) != kJupiter && c.ben(kJupiter) > 9 &&
                    c.sup(kJupiter) > 8 && (sig(c) == kJupiter || (ps(c, kJupiter) > 2 && anareta(c) != kSaturn)) &&
                    ps(c, kMercury) > 1 && abs_ess(c, kMercury) > 2 && c.alcocoden() != kUranus; },
         .to = emit_profession_line, .text = "Большинство из Ваших занятий будет связано с законами или судами."},
        {.id = "2.4.1", .inside = "2.1", .when = mercury_jupiter_contact},
        {.id = "2.4.2", .inside = "2.4.1", .when = [](C c) {
             // Venus may reach exactly 1, while Uranus must stay below it. Passing this row also
             // lets Jupiter be named for house X, whatever the rows after it decide.
             return ps(c, kUranus) < 1 && ps(c, kVenus) <= 1 && ps(c, kSun) < 2 && ps(c, kMoon) < 2; }},
        {.id = "2.4.3", .inside = "2.4.2", .then = name_jupiter_in_house_x},
        {.id = "2.4.4", .inside = "2.4.2", .when = [](C c) {
             return c.ben(kSaturn) > 3.5 && anareta(c) != kJupiter; }},
        {.id = "2.4.5", .inside = "2.4.4", .when = [](C c) {
             // Shared ground of the clerk and the judge: both rows hang from here and are tested
             // separately.
             return c.sup(kSaturn) > 6 && c.aph(kJupiter) > 56 && c.ben(kJupiter) > 4 && contacts(c, 2, 8) < 4 &&
                    mc_aspect(c, kMars) == 1 && c.fire() < 8; }},
        {.id = "2.4.6", .inside = "2.4.5", .when = [](C c) {
             // An even balance is enough for Jupiter but not for Saturn, whose even value must be
             // the greater. The clerk's line takes 2 off the creative counter, and the official's
             // line can only follow it.
             return even(c, kJupiter) >= odd(c, kJupiter) && even(c, kSaturn) > odd(c, kSaturn); },
         .to = emit_profession_line, .text = profession_lines::kClerk,
         .score = {"category_counter_creative", counter_of<category_counter_creative>, -2}},
        {.id = "2.4.6.1", .inside = "2.4.6", .when = [](C c) { return ps(c, kNeptune) < 1 && c.sup(kJupiter) > 3.1; },
         .to = emit_profession_line, .text = "Должностное лицо."},
        {.id = "2.4.7", .inside = "2.4.5", .when = [](C c) {
             // Raises Jupiter's limits well above those of 2.4.5, ben from 4 to 17 and aph from 56
             // to 80, and adds a high honour score.
             return honour(c) > 5 && c.ben(kJupiter) > 17 && c.aph(kJupiter) > 80 && c.sup(kJupiter) > 8; },
         .to = emit_profession_line, .text = "Cудья, управляющий счетным учреждениям и т.п."},

        // The spiritual leader.
        {.id = "3.1", .when = [](C c) {
             // Does not depend on the law block. Fire above earth is enough unless the Sun is
             // anareta; otherwise Jupiter and the Sun must make up for it, with fire above 8.
             return (c.fire() > c.earth() && anareta(c) != kSun) ||
                    (c.ben(kJupiter) > 19 && ps(c, kJupiter) > 1 && c.aph(kSun) > 99 && c.fire() > 8); }},
        {.id = "3.2", .inside = "3.1", .when = [](C c) {
             // The second alternative eases Jupiter, aph from 85 to 65 and ben from 20 to 18, in
             // return for a stronger Sun and high sup for Pluto and Neptune.
             return (c.sup(kJupiter) > 6 && c.sup(kSun) > 6 && c.aph(kJupiter) > 85 && c.ben(kJupiter) > 20 &&
                     c.ess(kJupiter) > 1 && abs_karm(c, kNeptune) > 4) ||
                    (c.aph(kSun) > 99 && c.sup(kPluto) > 6.5 && c.sup(kSun) > 7 && c.aph(kJupiter) > 65 &&
                     c.ben(kJupiter) > 18 && c.ess(kJupiter) > 0 && c.sup(kNeptune) > 7 && c.karm(kNeptune) > 1.5); },
         .to = emit_profession_line, .text = "Духовный вождь, лидер масс.",
         .score = {"category_counter_spiritual_leader", counter_of<category_counter_spiritual_leader>, 1}},
    }},
}};
// clang-format on

}  // namespace

void profession_rules_trade_law_and_leader(Session& s) { read(kTradeLawAndLeader, s); }
