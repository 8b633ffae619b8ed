// The last-resort profession rules: one short list per second significator,
// for a section to which nothing else has emitted a sentence.
#include "profession/rules/profession_last_resort.h"

#include <cmath>

#include "chart/points.h"
#include "profession/rules/profession_rule_support.h"
#include "reading/profession_lines.h"

namespace {

using namespace profession_rules;
using std::abs;

// Chooses closing profession lines from one table keyed by the planet at rank 2.
// profession_last_resort_rules tests the section, run_rules wraps the Session in a Reading, and
// the rows listed under that planet are judged by their predicates. H1 and H2 carry no text and
// act as gates for the rows inside them. Lines go out through emit_profession_line, and some rows
// also raise a category counter. A planet without a group, such as Venus, has no rows here, so the
// section can stay empty.
double second_significator(R c) { return c.rank(2); }

// clang-format off
const ReadingTable kLastResort{"profession_last_resort_rules", second_significator, {
    {.value = kMercury, .rows = {
        {.id = "H1", .when = [](R c) {
             return c.alcocoden() != kVenus && c.birth_lord() != kNeptune && c.sup(kMars) > 2.5 &&
                    c.ben(kMercury) > 9 && c.lord_of_action() == kMars && c.prof(kSaturn) > 0;
         }},
        {.id = "D1", .inside = "H1", .when = [](R c) { return c.odd(kMars) > c.even(kMars); },
         .to = emit_profession_line, .text = "Инженер.",
         .score = {"category_counter_intellectual", counter<category_counter_intellectual>, 2}},
        {.id = "D2", .inside = "H1", .when = [](R c) {
             const double moon_neptune = c.sep(kMoon, kNeptune);
             // Both tests offer two alternatives, and their limits on Venus's aph interact: the
             // second alternative of first wants it above 80, the first alternative of second
             // wants it below 85. Met that way, 82 passes and 85 does not.
             const bool first = (c.stellium(6) > 0 && c.stellium(4) + c.stellium(2) > 1 && c.stellium(8) > 1 &&
                                 52 < moon_neptune && moon_neptune < 68) ||
                                (c.stellium(11) > 0 && c.cnt(310) > 2 && c.aph(kNeptune) > 70 && c.ben(kMars) > 20 &&
                                 c.aph(kProserpina) > 20 && c.aph(kVenus) > 80);
             const bool second = (c.sep(kMoon, kProserpina) < 3 && c.list(9, 1) == kNeptune && c.karm(kNeptune) > 1 &&
                                  c.sup(kNeptune) > 7 && c.aph(kVenus) < 85) ||
                                 (c.list(10, 1) == kMars && c.list(10, 2) == kVenus && abs(c.ess(kMercury)) > 4 &&
                                  c.aph(kUranus) < 65);
             return first && second;
         },
         .to = emit_profession_line, .text = profession_lines::kChemist,
         .score = {"category_counter_chemist", counter<category_counter_chemist>, 1}},
        {.id = "D3", .inside = "D2", .when = [](R c) {
             return c.prof(kMars) > 1 && c.prof(kSaturn) > 0 && abs(c.ess(kMars)) > 4;
         },
         .to = emit_profession_line, .text = "Технолог."},
    }},
    {.value = kMars, .rows = {
        {.id = "D4", .when = [](R c) {
             // The sport counter must be above 0 before this table runs, since no row here raises
             // it. With ben(kMars) at 12 the first alternative is closed, as it needs more than
             // 15, and the row can hold only through Mercury as lord of action.
             return c.sex() == kMale && c.prof(kMars) > 1.5 &&
                    ((c.prof(kUranus) < 1 && c.alcocoden() != kNeptune && c.honour() < 3 && c.sup(kMars) > 4.5 &&
                      abs(c.ess(kMars)) > 7 && c.ben(kMars) > 15 && c.n(category_counter_sport) > 0) ||
                     (c.lord_of_action() == kMercury && c.ben(kMars) > 10 && c.aph(kMars) > 65 &&
                      c.sup(kSaturn) > 9));
         },
         .to = emit_profession_line, .text = "Спортсмен."},
    }},
    {.value = kJupiter, .rows = {
        {.id = "D5", .when = [](R c) {
             const double jupiter_neptune = c.sep(kJupiter, kNeptune);
             // The window is eight degrees either side of 120 with the ends excluded: 125 passes,
             // 128 does not.
             return c.anareta() != kJupiter && c.aph(kSaturn) > 45 && abs(c.ess(kSaturn)) > 4 &&
                    112 < jupiter_neptune && jupiter_neptune < 128 && c.aph(kJupiter) > 75 && c.ben(kJupiter) > 20 &&
                    c.sup(kJupiter) > 6;
         },
         .to = emit_profession_line, .text = "Священник."},
    }},
    {.value = kUranus, .rows = {
        {.id = "H2", .when = [](R c) {
             return c.prof(kUranus) > 1.9 && c.anareta_ancient() != kUranus && c.aph(kUranus) > 59 &&
                    c.ben(kMercury) > 11 && c.aph(kMercury) > 50;
         }},
        {.id = "D6", .inside = "H2", .when = [](R c) {
             return c.anareta() != kUranus && c.prof(kMercury) > 0.1 && c.sup(kUranus) > 2.5 && c.karm(kNeptune) > 7 &&
                    c.aph(kNeptune) > 50;
         },
         .to = emit_profession_line, .text = profession_lines::kAstrologer},
        {.id = "D7", .inside = "H2", .when = [](R c) {
             // ess counts by size, so -7 for Mercury passes the limit of 6 just as 7 does.
             return (c.sex() == kMale ||
                     (c.sex() == kFemale && c.odd(kMercury) > c.even(kMercury) && abs(c.ess(kMars)) > 5)) &&
                    ((c.rank(3) == kSaturn && c.ben(kMercury) > 15 && abs(c.ess(kMercury)) > 6 &&
                      abs(c.ess(kSaturn)) > 9) ||
                     (c.anareta() != kMercury && abs(c.ess(kSaturn)) > 4 && c.sup(kMercury) > 3.5 &&
                      abs(c.ess(kMercury)) > 4 && c.odd(kMercury) > 6));
         },
         .to = emit_profession_line, .text = "Компьютерщик,программист",
         .score = {"category_counter_intellectual", counter<category_counter_intellectual>, 1}},
    }},
    {.value = kNeptune, .rows = {
        {.id = "D8", .when = [](R c) {
             // The anareta has to be Neptune, the planet that selected this group, whereas D5 and
             // D6 refuse their own planet in that role.
             return c.sex() == kFemale && c.honour() < 4 && c.cnt(108) > 5 && abs(c.karm(kPluto)) > 2 &&
                    c.sup(kUranus) > 6 && c.sup(kNeptune) > 2.5 && c.anareta() == kNeptune &&
                    abs(c.karm(kUranus)) > 2;
         },
         .to = emit_profession_line, .text = "Гадалка,экстрасенс,маг..."},
    }},
}};
// clang-format on

}  // namespace

// The emptiness test stands before the table and is not repeated per row. D3 depends on this: it
// sits inside D2, whose own line already ends the emptiness.
void profession_last_resort_rules(Session& s) {
    if (profession_nothing_emitted(s)) run_rules(kLastResort, s);
}
