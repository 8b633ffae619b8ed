// While Mercury already holds lord-of-action points: Mars in the crafts and in
// healing (sculptor, doctor, surgeon), and Mercury's sign with the house pairs
// of thought and the sky (astrologer).
#include "profession/rules/profession_rules.h"

#include "core/session.h"
#include "reading/profession_emitter.h"
#include "profession/rules/profession_rule_terms.h"
#include "reading/profession_lines.h"

namespace {

using namespace profession_terms;

bool healer(C c) {
    // Two ways in: contacts 10-12 above 2 with Mars aph above 52, or contacts 6-12 above 2 with
    // 6-10 above 1. The second way asks nothing of Mars, whose own bounds then come from the
    // return below.
    const bool open = (contacts(c, 10, 12) > 2 && c.aph(kMars) > 52) || (contacts(c, 6, 12) > 2 && contacts(c, 6, 10) > 1);
    // The Moon arm stands apart from the Saturn one and sets its own Mars bar: a chart let in with
    // Mars aph 55 still fails it, because that arm wants more than 60.
    return open && ((abs_ess(c, kSaturn) > 2 && c.ben(kMars) > 21 && contacts(c, 8, 12) > 0 && contacts(c, 3, 9) > 0 &&
                     contacts(c, 1, 6) > 2 && c.sup(kMars) > 6) ||
                    (inside(210, c.lon(kMoon), 220) && c.aph(kMars) > 60 && c.sup(kMars) > 7));
}

bool astrologer_houses(C c) {
    const double m = sign_of_point(c, kMercury);
    const bool sign_fits = m == 1 || m == 2 || m == 6 || m == 8 || m == 9 || m == 11;
    // The two arms trade strength for breadth. With 3-10 at 2, 4-10 at 2, 9-10 at 3 and 3-4 at 3,
    // the first arm fails, but 4-11 at 3 carries the second.
    return sign_fits && ((contacts(c, 3, 10) > 5 && contacts(c, 4, 10) > 1 && contacts(c, 4, 11) > 0 && contacts(c, 9, 10) > 5 &&
                          contacts(c, 3, 4) > 3) ||
                         (contacts(c, 3, 10) > 1 && contacts(c, 4, 10) > 1 && contacts(c, 4, 11) > 2 && contacts(c, 9, 10) > 2 &&
                          contacts(c, 3, 4) > 2));
}

bool astrologer(C c) {
    const double a = counter(c, category_counter_astrologer);
    // A counter above 5 decides alone. From there down to just above 1 the whole list of Uranus
    // and Mercury bounds must hold as well, and a counter of exactly 1 fails outright.
    return a > 5 || (a > 1 && contacts(c, 9, 11) > 0 && contacts(c, 3, 9) > 1 && c.anareta() != kUranus &&
                     c.aph(kMercury) > 85 && c.ben(kMercury) > 7 && abs_karm(c, kUranus) > 2.5 &&
                     c.sup(kUranus) > 5 && c.aph(kUranus) > 61);
}

// clang-format off
const ReadingTable kUnderMercury{"profession_rules_under_mercury", {
    {.heading_when = rules::Heading::None, .enter = [](C c) { return action_lord(c, kMercury) > 0; }, .rows = {
        // First: Mars as a craft and healing planet.
        {.id = "A", .when = [](C c) {
             // Mars aph matters just for the third way in; as significator or tenth-house planet
             // Mars opens the branch at whatever aph it has.
             return sig(c) == kMars || tenth_house_planet(c) == kMars ||
                    (ps(c, kMercury) > 1 && c.aph(kMars) > 52); }},
        {.id = "A1", .inside = "A", .when = [](C c) {
             return c.sex() == kMale && ps(c, kMoon) < 1 && ps(c, kJupiter) < 1 && ps(c, kUranus) < 1 && honour(c) < 1 &&
                    c.aph(kVenus) > 99 && c.cross_mutable() > c.cross_cardinal(); },
         .to = emit_profession_line, .text = "Скульптор, оружейник, создатель памятников, лепщик.",
         .score = {"category_counter_sculptor", counter_of<category_counter_sculptor>, 0.5}},
        {.id = "A2", .inside = "A", .when = healer, .to = emit_profession_line, .text = "Bрач, фитотерапевт и т.п."},
        {.id = "A2.1", .inside = "A2", .when = [](C c) { return sign_of_point(c, kMercury) == 8; },
         .to = emit_profession_line, .text = "Xирург."},
        // Second: the astrologer.
        {.id = "B", .when = astrologer_houses},
        {.id = "B1", .inside = "B", .when = astrologer, .to = emit_profession_line, .text = profession_lines::kAstrologer},
    }},
}};
// clang-format on

}  // namespace

void profession_rules_under_mercury(Session& s) { read(kUnderMercury, s); }
