// Uranus, Mercury and the significators of house III: an interest in astrology
// or esoterics, and programming as a profession. Nothing of it for Mercury in
// Pisces.
#include "profession/rules/profession_rules.h"

#include "core/session.h"
#include "reading/profession_emitter.h"
#include "profession/rules/profession_rule_terms.h"
#include "reading/profession_lines.h"

namespace {

using namespace profession_terms;

// The planet in slot k of house III's significator list; an empty slot is 0,
// the Ascendant, and reads the Ascendant's separations.
int slot(C c, int k) { return point_held(c.s.profession.house_significator_lists[3][static_cast<std::size_t>(k)]); }
// An empty slot is stored as 0, so the test for nonzero is the test for a planet being there.
// Without it a window on slot k would be judged by the Ascendant's separation, which slot()
// returns for an empty place.
bool set(C c, int k) { return slot(c, k) != 0; }
// A set slot before Uranus in the point order.
bool before_uranus(C c, int k) { return set(c, k) && slot(c, k) < kUranus; }
// The separation of the slot's planet from Uranus, read with the planet first.
double u(C c, int k) { return sep(c, slot(c, k), kUranus); }
int anareta(C c) { return c.anareta(); }

// Row A1 holds when any one of seventeen alternatives does. They fall into three groups:
// separations of the slot planets from Uranus, Mercury's own separation from Uranus, and that of
// Uranus from Neptune. Most of the slot alternatives also ask for before_uranus or set, so that an
// empty slot does not pass on the Ascendant's separation.
bool level1(C c) {
    // Both separations are read once here because several alternatives test them against different
    // windows.
    const double mu = sep(c, kMercury, kUranus), un = sep(c, kUranus, kNeptune);
    // The narrower the window, the less support it needs. Mercury 100 degrees from Uranus passes
    // on the window 99 to 101 alone, 120 degrees also needs Uranus's sup above 3.5, and 60 degrees
    // needs three further limits on Uranus and Mercury.
    return (honour(c) < 1.5 && c.karm(kUranus) > 2.5 && contacts(c, 9, 11) > 1 && c.aph(kUranus) > 70 && u(c, 3) > 173 &&
            before_uranus(c, 3) && c.sup(kUranus) > 3 && abs_ess(c, kMercury) > 2) ||
           (u(c, 3) < 6 && c.sup(kMercury) > 3.5 && before_uranus(c, 3)) ||
           (inside(85, un, 93) && c.karm(kUranus) > 2.5 && c.aph(kMercury) > 50 && contacts(c, 9, 11) > 0 &&
            contacts(c, 3, 10) > 1 && contacts(c, 4, 11) > 1) ||
           (inside(53, un, 67) && c.ben(kMercury) > 5 && inside(0, u(c, 2), 8)) ||
           inside(99, mu, 101) ||
           (inside(0, mu, 8) && c.sup(kUranus) > 3) ||
           (inside(115, mu, 125) && c.sup(kUranus) > 3.5) ||
           (inside(55, mu, 65) && abs_karm(c, kUranus) > 3 && c.aph(kMercury) > 55 && c.sup(kUranus) > 3) ||
           (mu > 175 && c.karm(kUranus) > 2 && c.sup(kUranus) > 1) ||
           (inside(0, u(c, 1), 8) && before_uranus(c, 1) && c.aph(kUranus) > 60 && c.aph(kMercury) > 55) ||
           (honour(c) < 1.5 && inside(114, u(c, 2), 126) && before_uranus(c, 2)) ||
           (honour(c) < 3 && inside(53, u(c, 1), 67) && before_uranus(c, 1) && c.aph(kMercury) > 55 &&
            abs_karm(c, kUranus) > 2) ||
           (inside(29.5, u(c, 1), 30.5) && before_uranus(c, 1)) ||
           (c.aph(kJupiter) < 69 && honour(c) < 2.5 && inside(0, u(c, 2), 8) && set(c, 2)) ||
           (inside(112, u(c, 3), 128) && c.karm(kUranus) > 1 && before_uranus(c, 3)) ||
           (inside(82, u(c, 1), 97) && anareta(c) != kNeptune && set(c, 1) && c.aph(kMercury) > 50) ||
           (inside(99, u(c, 1), 100.5) && before_uranus(c, 1));
}

// Row A2 asks who leads the chart. Its first alternative looks at the alcocoden and leaves the
// significator open, which level4 narrows later.
bool level2(C c) {
    // Uranus as alcocoden needs one label and three contact counts, Uranus as significator needs
    // only an aph above 45, and Mercury as significator needs all three labels.
    return (c.alcocoden() == kUranus && label_set(c, 3, 11) && contacts(c, 3, 4) > 4 && contacts(c, 4, 10) > 2 &&
            contacts(c, 3, 10) > 2) ||
           (sig(c) == kUranus && c.aph(kUranus) > 45) ||
           (sig(c) == kMercury && label_set(c, 3, 10) && label_set(c, 3, 11) && label_set(c, 9, 10));
}

// Row A3 returns to slot 3 of the significator list and adds two ways in without it: the Moon and
// Uranus both carrying profession significance, or the label of houses 9 and 11 together with
// Uranus's Midheaven aspect.
bool level3(C c) {
    // The window 53 to 65 stands alone, while those around 90 and 120 need more support. The last
    // alternative measures slot 3 from Mercury instead of Uranus, yet still keeps to a set slot
    // before Uranus.
    return (ps(c, kMoon) > 2 && ps(c, kUranus) > 1.4) || (label_set(c, 9, 11) && mc_aspect(c, kUranus) == 1) ||
           inside(53, u(c, 3), 65) ||
           (c.aph(kUranus) > 60 && c.karm(kUranus) > 2.5 && inside(86, u(c, 3), 93) && before_uranus(c, 3)) ||
           (inside(112, u(c, 3), 125) && c.ess(kMercury) > 0 && before_uranus(c, 3)) ||
           (inside(112, sep(c, kMercury, slot(c, 3)), 128) && set(c, 3) && c.sup(kMercury) > 3.5 &&
            anareta(c) != kUranus && slot(c, 3) < kUranus);
}

// Row A4 restricts the significator to Uranus, Mercury or Jupiter. A chart that passed level2 with
// Uranus as significator passes here at once.
bool level4(C c) {
    // Jupiter can arrive here only through level2's alcocoden alternative, since the other two
    // name Uranus or Mercury as significator. It therefore carries the longest list of contact
    // counts.
    return sig(c) == kUranus || (sig(c) == kMercury && contacts(c, 4, 10) > 1 && contacts(c, 10, 11) > 2) ||
           (sig(c) == kJupiter && c.karm(kUranus) >= 3 && contacts(c, 4, 11) > 3 && contacts(c, 3, 4) > 1 && contacts(c, 3, 9) > 2 &&
            contacts(c, 4, 9) >= 2);
}

// Row A5 is the last of the chain and the one that emits the line, so a chart failing here gets
// nothing from the A rows however well it did above.
bool level5(C c) {
    // The limits mix strict and inclusive bounds: two contacts of houses 4 and 11 are enough for
    // the first alternative, while the last needs more than three.
    return (c.karm(kUranus) > 3 && contacts(c, 3, 10) > 3 && contacts(c, 4, 11) >= 2) ||
           (anareta(c) != kUranus && mc_aspect(c, kMercury) == 1 && abs_karm(c, kUranus) >= 2.5 &&
            contacts(c, 9, 11) > 0 && c.ben(kMercury) > 2) ||
           (contacts(c, 4, 10) > 21 && contacts(c, 3, 10) > 6 && contacts(c, 4, 11) > 0) ||
           (honour(c) < 1.5 && contacts(c, 4, 10) > 2 && contacts(c, 3, 10) >= 1 && contacts(c, 4, 11) > 3);
}

// Opens both programmer rows. The first half differs by sex, the second is common to both, and one
// alternative from each half must hold.
bool programmer_gate(C c) {  // B1, then B2
    // The birth-side limits for men include a work year after 1940 and bar Mercury and Uranus as
    // anareta. For women there is no year limit, but Uranus itself must be strong.
    const bool b1 = (c.sex() == kMale && c.s.work_year > 1940 && ps(c, kJupiter) < 1.8 && anareta(c) != kMercury &&
                     anareta(c) != kUranus && c.ben(kMercury) > 1.5 && abs_ess(c, kMercury) > 3) ||
                    (c.sex() == kFemale && ps(c, kUranus) > 0.8 && c.sup(kUranus) > 11 && c.karm(kUranus) > 3);
    // Some limits here are already met by one sex. A woman enters with Uranus above 0.8, so the
    // 0.5 limit tests men only, and a man enters with the anareta not Uranus, so that test
    // concerns women only.
    return b1 && (ps(c, kUranus) > 3.2 || (sig(c) == kUranus && c.ess(kSaturn) > 0) ||
                  (sig(c) == kMercury && ps(c, kUranus) > 0.5 && abs_ess(c, kMercury) >= 2) ||
                  (ps(c, kUranus) > 2 && anareta(c) != kUranus && c.alcocoden() == kUranus &&
                   abs_karm(c, kUranus) > 6) ||
                  (c.sup(kMercury) > 3 && contacts(c, 3, 9) > 5 && c.aph(kSaturn) > 60));
}

// Row B1 needs one of seven alternatives and, besides it, a limit on Mercury's moist value.
bool programmer_first(C c) {
    // The classic ruler of house III is used by just one alternative, the one with Uranus's aph
    // above 85 and Mercury's ben above 5.
    const double r3 = c.s.natal.natal_cusp_classic_ruler[3];
    const bool any = (c.aph(kSaturn) > 50 && abs_karm(c, kUranus) > 4 && c.sup(kUranus) > 1.7 &&
                      abs_ess(c, kMercury) > 2 && honour(c) < 3.5 && c.aph(kUranus) > 56) ||
                     (ps(c, kUranus) > 0.2 && abs_karm(c, kUranus) > 5 && c.aph(kMercury) > 45 &&
                      abs_ess(c, kMercury) > 4 && c.sup(kUranus) > 2 && c.karm(kSaturn) > 0) ||
                     (c.ben(kMercury) > 15 && c.ben(kSaturn) > 15 && contacts(c, 3, 10) >= 3 && contacts(c, 4, 11) > 1) ||
                     (c.sup(kUranus) > 11 && c.aph(kMercury) > 90 && c.ess(kSaturn) > 17) ||
                     (ps(c, kUranus) > 3 && c.sup(kUranus) > 8 && c.aph(kUranus) > 55 && c.karm(kUranus) > 1.5) ||
                     (ps(c, kUranus) > 1 && anareta(c) != kUranus && c.aph(kUranus) > 85 && c.ben(kMercury) > 5 &&
                      abs_ess(c, r3) > 9 && abs_ess(c, kMercury) > 3) ||
                     (c.aph(kUranus) > 85 && c.sup(kUranus) > 9);
    // The limit stands outside the alternatives, so a moist value of 4 or more closes the row
    // whichever of them held.
    return any && c.moist(kMercury) < 4;
}

bool programmer_second(C c) {
    // Keeps the programmer's line from being written again by B2.1 after B1 has given it. This
    // depends on B1 standing above B2 in the table.
    if (c.s.current_text == Var(profession_lines::kProgrammer)) return false;
    // The first alternative is open to both sexes. The second is for men and asks seven points to
    // stay below 1, leaving Mercury, Saturn and Uranus free; the gate has already barred the two
    // anaretas named here.
    return (ps(c, kMercury) > 1.5 && action_lord(c, kMars) > 0 && c.sup(kUranus) > 14 && c.karm(kUranus) > 3 &&
            ps(c, kSun) < 1.5 && ps(c, kMoon) < 1 && ps(c, kJupiter) < 1 && ps(c, kSaturn) < 1 && ps(c, kPluto) < 1.5) ||
           (c.sex() == kMale && ps(c, kSun) < 1 && ps(c, kMoon) < 1 && ps(c, kVenus) < 1 && ps(c, kMars) < 1 &&
            ps(c, kJupiter) < 1 && ps(c, kNeptune) < 1 && ps(c, kPluto) < 1 && anareta(c) != kMercury &&
            anareta(c) != kUranus);
}

// clang-format off
const ReadingTable kEsotericsAndProgrammer{"profession_rules_esoterics_and_programmer", {
    {.heading_when = rules::Heading::None, .enter = [](C c) { return sign_of_point(c, kMercury) != 12; }, .rows = {
        // First: astrology or esoterics, five levels that must all hold.
        {.id = "A1", .when = level1},
        {.id = "A2", .inside = "A1", .when = level2},
        {.id = "A3", .inside = "A2", .when = level3},
        {.id = "A4", .inside = "A3", .when = level4},
        {.id = "A5", .inside = "A4", .when = level5,
         .to = emit_profession_line, .text = "Увлечение астрологией или эзотерикой."},
        // Second: the programmer.
        {.id = "B", .when = programmer_gate},
        {.id = "B1", .inside = "B", .when = programmer_first, .to = emit_profession_line, .text = profession_lines::kProgrammer},
        {.id = "B2", .inside = "B", .when = programmer_second},
        {.id = "B2.1", .inside = "B2", .when = [](C c) {
             // The auxiliary score serves the first alternative only, where it must be above 0.
             const double aux = c.s.profession.auxiliary_profession_score[kUranus];
             // The aph and sup limits of the second alternative also satisfy the last one in
             // programmer_first, so they matter here when Mercury's moist value of 4 or more
             // closed B1.
             return (c.karm(kUranus) > 1 && aux > 0 && abs_ess(c, kMercury) > 3 && c.sup(kUranus) > 8) ||
                    (ps(c, kUranus) > 0 && c.aph(kUranus) > 85 && c.sup(kUranus) > 9); },
         .to = emit_profession_line, .text = profession_lines::kProgrammer},
    }},
}};
// clang-format on

}  // namespace

// The A and B chains do not depend on each other, so one chart may receive both lines, one or
// neither.
void profession_rules_esoterics_and_programmer(Session& s) { read(kEsotericsAndProgrammer, s); }
