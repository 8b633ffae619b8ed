// Venus and Neptune in the crafts and the performing arts while the Sun, Mars,
// Saturn, Uranus and Pluto carry little profession significance: seamstresses,
// inventions for women, artistic perception, the actor, instrument making, the
// choir, painting, design and dance.
#include "profession/rules/profession_rules.h"

#include "core/session.h"
#include "reading/profession_emitter.h"
#include "profession/rules/profession_rule_terms.h"
#include "reading/profession_lines.h"
#include "report/report_channels.h"

namespace {

using namespace profession_terms;

// Walks one table of craft and stage professions, opened only when the Sun, Mars, Saturn, Uranus
// and Pluto score low. Rows 1 and 2 stand alone; the rest sit under row 3, which asks for enough
// aph in Neptune, and branch into voice and stage (4), painting (5) and dance (6). The longer
// conditions are the predicates below, which only read the context, while the rows emit the text
// and raise the counters. Row order matters in the dance branch, because dancer_named reads the
// counter that the rows before it feed.
int anareta(C c) { return c.anareta(); }
int birth_lord(C c) { return c.birth_lord(); }

// Venus as significator is enough by itself, even when she is also the anareta; that exclusion
// belongs to the second alternative alone.
bool venus_on_stage(C c) {  // N1
    return sig(c) == kVenus || (anareta(c) != kVenus && sign_of_point(c, kVenus) == 1 && c.aph(kVenus) > 99) ||
           (birth_lord(c) == kVenus && c.aph(kVenus) > 90 && c.aph(kNeptune) > 75 && sign_of_point(c, kVenus) == 12) ||
           (ps(c, kVenus) > 0.7 && c.ben(kVenus) > 12 && abs_karm(c, kNeptune) > 3 && c.aph(kNeptune) > 40);
}

// A sup above 13 overrides the anareta test: with Neptune as anareta, 14 still passes and 13
// fails. The resulting sentence goes to report_append_doc_5, not to the profession lines.
bool perception(C c) {  // N2
    return (anareta(c) != kNeptune && abs_karm(c, kNeptune) > 3) || c.sup(kNeptune) > 13;
}

// karm(kNeptune) is signed here but taken by size in perception, so -4 can satisfy that test and
// still fails this one.
bool actor(C c) {  // N3
    return sig(c) == kVenus && even(c, kVenus) > odd(c, kVenus) && c.alcocoden() != kMars &&
           c.ben(kMercury) > 1 && mc_aspect(c, kNeptune) == 1 && c.ben(kVenus) > 14 && c.karm(kNeptune) > 3 &&
           c.aph(kVenus) > 100 && c.sup(kVenus) > 9;
}

bool instruments_and_voice(C c) {  // N4, then the strength of Venus, then her sign
    // The first alternative leaves Neptune's karm untested, so the return below must check it: ess
    // 4 and karm 3 for Venus with aph 66 for Neptune make n4 true, yet a Neptune karm of 5 still
    // ends in false.
    const bool n4 = (anareta(c) != kNeptune && c.ess(kVenus) > 3 && c.aph(kNeptune) > 65 && c.karm(kVenus) > 2) ||
                    (c.karm(kNeptune) > 5 && c.ben(kVenus) > 17 && c.aph(kNeptune) > 59 && birth_lord(c) == kVenus);
    return n4 && c.sup(kVenus) > 7 && c.karm(kNeptune) > 5 && c.aph(kVenus) > 90 &&
           (sign_of_point(c, kVenus) == 3 || sign_of_point(c, kVenus) == 2);
}

bool painter(C c) {  // Pa1, then Pa2, then Pa3
    const int p = sig(c);
    const bool pa1 = p == kVenus || (c.alcocoden() == kVenus && c.karm(kNeptune) > 3) ||
                     (p == kVenus && abs_karm(c, kNeptune) > 1 && c.aph(kVenus) > 90 && c.sup(kNeptune) > 5 &&
                      c.sup(kVenus) > 3) ||
                     (birth_lord(c) == kVenus && c.aph(kVenus) > 95 && c.aph(kNeptune) > 75) ||
                     (p == kMercury && c.ben(kVenus) > 17);
    if (!pa1) return false;
    const double venus_saturn = sep(c, kVenus, kSaturn), moon_saturn = sep(c, kMoon, kSaturn);
    // The narrow windows refuse exactly 0, because sep also returns 0 when it has no separation to
    // give. A Venus-Saturn value of 175 passes, but Moon-Saturn has no such wide window.
    const bool pa2 = (ps(c, kVenus) > 1 && c.ess(kVenus) > 1 && c.sup(kVenus) > 3 && c.aph(kNeptune) > 50) ||
                     (close_not_zero(venus_saturn, 8) && c.ess(kVenus) > 7) || inside(52, venus_saturn, 68) ||
                     venus_saturn > 172 || close_not_zero(moon_saturn, 8) || inside(52, moon_saturn, 68);
    if (!pa2) return false;
    return (c.karm(kNeptune) > 3 && c.ben(kVenus) > 20 && ps(c, kNeptune) > 1 && action_lord(c, kVenus) >= 1) ||
           (c.karm(kNeptune) > 5 && c.ben(kVenus) > 17 && c.aph(kNeptune) > 70 && action_lord(c, kVenus) > 0.5) ||
           (honour(c) < 3 && ps(c, kVenus) > 0 && action_lord(c, kMars) < 1 && c.ben(kVenus) > 19) ||
           (label_set(c, 1210) && c.ben(kVenus) > 23) ||
           (label_set(c, 210) && label_set(c, 209) && label_set(c, 910) && honour(c) < 4);
}

// The first two final alternatives of painter already demand more than 0.5 from action_lord for
// Venus, so they satisfy this too. The test decides only for charts that came through honour or
// the house labels.
bool painter_listed(C c) {  // Pa4
    return (ps(c, kVenus) > 0.5 && c.sup(kVenus) > 1) || action_lord(c, kVenus) > 0.5 ||
           (ps(c, kNeptune) > 1 && c.sup(kNeptune) > 7 && c.sup(kVenus) > 4.5);
}

double venus_mars(C c) { return sep(c, kVenus, kMars); }

bool dancer(C c) {  // D1, then Venus's sign and Saturn's support, then a Venus-Mars aspect
    const bool d1 = sig(c) == kVenus || sig(c) == kNeptune ||
                    (c.acc(kVenus) > 12 && c.sup(kVenus) > 7 && c.ess(kVenus) > 1.5 && c.ben(kVenus) > 19 &&
                     c.sup(kNeptune) > 12 && c.aph(kVenus) > 99 && anareta(c) != kVenus);
    if (!d1) return false;
    // Saturn's demand depends on Venus's sign: more than 4 in sign 1, more than 13 in sign 5. A
    // sup of 10 therefore serves the first and fails the second.
    if (!((c.aph(kVenus) > 99 && sign_of_point(c, kVenus) == 1 && c.sup(kSaturn) > 4) ||
          (c.sup(kSaturn) > 13 && sign_of_point(c, kVenus) == 5)))
        return false;
    const double s = venus_mars(c);
    // Each window reaches eight degrees around 0, 60, 90, 120 or 180, so 65 passes and 75 does
    // not.
    return inside(82, s, 98) || inside(52, s, 68) || inside(112, s, 128) || s > 172 || close_not_zero(s, 8);
}

// Rows 6, 6.2 and 6.2.1 can add 1, 0.5 and 0.5 to the counter first. Starting from 2, row 6 makes
// 3, which is not over 3; the half from 6.2 makes 3.5 and opens the test. Even then, an alcocoden
// other than the Sun or Neptune ends in false.
bool dancer_named(C c) {  // the counter or the house pairs, then D5
    const bool open = counter(c, category_counter_dancer) > 3 ||
                      (contacts(c, 1011) > 2 && contacts(c, 209) > 0 && contacts(c, 211) > 0 && contacts(c, 910) > 1 &&
                       anareta(c) != kVenus);
    return open && ((c.ben(kVenus) > 19 && c.karm(kNeptune) > 7 && c.sup(kNeptune) > 13 && c.sup(kSaturn) > 13 &&
                     c.alcocoden() == kSun) ||
                    (contacts(c, 210) > 2 && c.alcocoden() == kNeptune && c.sup(kNeptune) > 5 && c.aph(kVenus) > 80 &&
                     c.karm(kNeptune) > 2 && c.sup(kVenus) > 2.5 && c.aph(kNeptune) > 70 && c.sup(kSaturn) > 3 &&
                     c.ben(kVenus) > 20));
}

// clang-format off
const ReadingTable kCraftsAndDance{"profession_rules_crafts_and_dance", {
    {.heading_when = rules::Heading::None,
     .enter = [](C c) {
         // Pluto may stand at exactly 1, while Saturn or Uranus at 1 closes the whole table.
         return ps(c, kSun) < 2 && ps(c, kMars) < 1.4 && ps(c, kSaturn) < 1 && ps(c, kUranus) < 1 &&
                ps(c, kPluto) <= 1; },
     .rows = {
        {.id = "1", .when = [](C c) {
             // A high cross_mutable replaces the whole list of planet tests. With Mars at 1.2 the
             // table still opens, but only that route is left, since the list wants Mars below
             // 1.1.
             return c.sex() == kFemale && ps(c, kNeptune) < 1 && honour(c) < 4 && sep(c, kVenus, kSaturn) < 6 &&
                    (c.cross_mutable() > 8 ||
                     (ps(c, kMars) < 1.1 && ps(c, kJupiter) < 0.4 && c.moist(kVenus) > 4 && c.heat(kVenus) < 7 &&
                      c.dry(kVenus) < 2 && c.mal(kMoon) > 7 && c.ess(kSaturn) > 4)); },
         .to = emit_profession_line, .text = "Белошвейки."},
        {.id = "2", .when = [](C c) {
             // This row lies outside row 3, so a low aph of Neptune does not block it.
             return honour(c) < 2 && c.cross_mutable() > 6 && anareta(c) != kMercury && c.aph(kUranus) > 75 &&
                    c.sup(kMercury) > 8 && c.karm(kChiron) > 3 && c.aph(kChiron) > 31; },
         .to = emit_profession_line, .text = "Bсе мастера курьезных затей и галантных изобретений, предназначенных служить женщинам."},
        // Everything below needs Neptune not too weak.
        {.id = "3", .when = [](C c) { return c.aph(kNeptune) > 40; }},
        {.id = "4", .inside = "3", .when = venus_on_stage},
        {.id = "4.1", .inside = "4", .when = [](C c) { return perception(c) && abs_ess(c, kVenus) > 2; },
         .to = report_append_doc_5, .text = "Xудожественное восприятие действительности."},
        {.id = "4.2", .inside = "4", .when = actor, .to = emit_profession_line, .text = "Aктер."},
        {.id = "4.3", .inside = "4", .when = instruments_and_voice},
        {.id = "4.3.1", .inside = "4.3", .when = [](C c) { return c.sex() == kMale; }},
        {.id = "4.3.1.1", .inside = "4.3.1", .when = [](C c) { return c.ben(kMars) > 4; },
         .to = emit_profession_line, .text = "Создатель музыкальных инструментов,изготовитель струн"},
        {.id = "4.3.2", .else_of = "4.3.1", .when = [](C c) {
             return even(c, kVenus) > odd(c, kVenus) ||
                    (c.sex() == kFemale && abs_ess(c, kVenus) > 2 && c.ben(kVenus) > 19); },
         .to = emit_profession_line, .text = profession_lines::kChoirSinger,
         .score = {"category_counter_singer", counter_of<category_counter_singer>, 1}},
        {.id = "5", .inside = "3", .when = painter},
        {.id = "5.1", .inside = "5", .when = painter_listed, .to = emit_profession_line, .text = "Xудожник."},
        {.id = "5.2", .inside = "5", .when = [](C c) {
             return label_set(c, 1210) && label_set(c, 209) && label_set(c, 910); },
         .to = emit_profession_line, .text = "Живопись."},
        {.id = "5.3", .inside = "5", .when = [](C c) {
             return honour(c) < 1 && mc_aspect(c, kVenus) == 1 && c.sup(kNeptune) > 1 &&
                    (label_set(c, 207) || label_set(c, 209) || label_set(c, 910)); },
         .to = emit_profession_line, .text = "Mодельер, оформитель, дизайнер, визажист, гример."},
        {.id = "6", .inside = "3", .when = dancer,
         .score = {"category_counter_dancer", counter_of<category_counter_dancer>, 1}},
        {.id = "6.2", .inside = "6", .when = [](C c) {
             // These one-degree windows lie within those of dancer and refine them: 59.5 earns the
             // half point, while 60 and 60.5 do not.
             return inside(59, venus_mars(c), 60) || inside(119, venus_mars(c), 120); },
         .score = {"category_counter_dancer", counter_of<category_counter_dancer>, 0.5}},
        {.id = "6.2.1", .inside = "6.2", .when = [](C c) {
             // The separation alone earns the first half point; the second also needs this pair
             // marked 1 in the aspect matrix.
             return c.s.natal.aspect_found_matrix[point_pair_cell(kVenus, kMars)] == 1; },
         .score = {"category_counter_dancer", counter_of<category_counter_dancer>, 0.5}},
        {.id = "6.3", .inside = "6", .when = dancer_named,
         .to = emit_profession_line, .text = "Танцор.", .text_woman = profession_lines::kDancer,
         .score = {"category_counter_dancer", counter_of<category_counter_dancer>, 1}},
    }},
}};
// clang-format on

}  // namespace

// No emptiness test is made here, so these lines can join sentences already in the section.
void profession_rules_crafts_and_dance(Session& s) { read(kCraftsAndDance, s); }
