// The fallback profession rules: one short list per profession significator,
// run once per pass of the driver's cascade. The significator is read once, on
// entry, to choose the list; inside a list the rows test the pass number and
// the second significator. A row whose flow ends the table is a guard (written
// as its failing condition) or the end of a final rule.
#include "profession/rules/profession_fallback.h"

#include <cmath>

#include "chart/arcs.h"
#include "chart/points.h"
#include "core/chart_state.h"
#include "profession/rules/profession_rule_support.h"
#include "reading/profession_lines.h"

namespace {

using namespace profession_rules;
using rules::Flow;
using std::abs;

// The pass number is held as a double but compared with == and != in the rows. That is exact here,
// since the cascade stores small whole numbers. Rows that do not ask for it, such as Su4, Me7 or
// J1, are open to a match in every pass that runs their list.
double pass(R c) { return c.s.profession.profession_fallback_pass; }
int second(R c) { return c.rank(2); }
// The third significator decides in two rules of the table: Ma2 wants Jupiter there and P1 wants
// the Sun.
int third(R c) { return c.rank(3); }
// The house number goes straight into the array as an index with no range check. The rows pass 3
// and 4, or 9 and 10, as the two ends of a house arc.
double cusp(R c, int h) { return c.s.natal_cusps[static_cast<std::size_t>(h)]; }
// Cell 308 is 100 * 3 + 8, the pair of houses III and VIII, so this is true when the house
// formulas left no label for that pair. The Sun rows use it as a guard that ends the list; Jupiter
// and Saturn rows use its negation as a condition.
bool no_label_308(R c) { return c.lbl(308).empty(); }
// Serves rows that must fire whenever they are reached: the closing row of a branch, which stops
// the list after the branch's last rule has failed, and J12, whose whole condition sits in the
// group row it belongs to.
bool always(R) { return true; }

// Gives the value that is matched with the .value of the lists. The Sun to Saturn and Pluto have a
// list; Uranus, Neptune and 0 (no significator chosen) have none, so no rows stand for them.
double significator(R c) { return c.profession_significator(); }

// Writes straight into the profession state, so rows further down and later passes read the
// changed count. Nothing clamps it: with by = -2 a count of 1 becomes -1, which a test such as "<
// 1" then accepts.
void add(Reading& c, CategoryCounter k, double by) { c.s.profession.category_counters[k] += by; }

// H of the Mars pass-5 rules: Saturn or Mars strong enough, or Saturn second
// with Mars well aspected and houses III and IX in contact.
bool mars_link_h(R c) {
    // Any one of three routes is enough, and they promise different things to the callers. The
    // second asks nothing of Saturn and lets ben of Mars be as low as just above 6; the third asks
    // nothing of ben at all and accepts sup of Saturn just above 4. That is why Ma5 tests Saturn
    // again (> 6) and Ma7 tests ben of Mars again (> 9).
    return (c.sup(kSaturn) > 14 && c.ben(kMars) > 9) ||
           (c.lord_of_action() == kMars && c.odd(kMars) > 5 && c.ben(kMars) > 6 && c.prof(kMercury) > 0.6) ||
           (second(c) == kSaturn && c.anareta() != kMars && c.anareta() != kPluto && c.aph(kMars) > 53 &&
            c.sup(kSaturn) > 4 && c.cnt(309) > 1);
}
// I of the Mars pass-9 rules.
bool mars_link_i(R c) {
    // The first route needs a medicine count above 0 and an intellectual count below 2; the second
    // looks at no counter, just at Mars as lord of action with enough ben and sup. Ma9 therefore
    // still has to ask for medicine or sport itself. The karm test is signed: -4 does not pass, 4
    // does.
    return (c.n(category_counter_intellectual) < 2 && c.karm(kMars) > 3 && c.sup(kSaturn) > 4.5 &&
            c.n(category_counter_medicine) > 0) ||
           (c.lord_of_action() == kMars && c.ben(kMars) > 5 && c.sup(kMars) > 2.5);
}
// Saturn's farm and building work: a pass-5 test, and one that holds in every pass.
bool saturn_farm_work(R c) {
    // The first test belongs to pass 5, the second has no pass number and makes up for it with
    // tighter limits: honour below 1 instead of 3, a farm count above 1 instead of 0,
    // cross_mutable above 9.5 instead of 3.5. Sa3 and Sa4 both ask this function, one right after
    // the other, so one match gives two lines.
    const double farm = c.n(category_counter_agriculture);
    return (pass(c) == 5 && c.honour() < 3 && farm > 0 && c.cross_mutable() > 3.5 && c.alcocoden() != kNeptune &&
            c.sup(kJupiter) < 5 && abs(c.ess(kSaturn)) > 7 && c.sup(kSaturn) > 6.5 && c.aph(kSaturn) > 76) ||
           (c.honour() < 1 && farm > 1 && c.alcocoden() != kVenus && c.cross_mutable() > 9.5 &&
            c.cross_cardinal() < 3 && second(c) == kMoon);
}

// clang-format off
const ReadingTable kFallback{"profession_fallback_for_planet_pass", significator, {
    // The Sun: the second significator chooses the branch; no branch, nothing.
    {.value = kSun, .rows = {
        {.id = "Sun second 5, 6 or 7", .when = [](R c) {
             // A branch head: it emits nothing and the rows that name it in .inside depend on it.
             // Its last row ends the table without condition, so the rows for Mercury as second
             // significator are reached just when this head fails.
             return second(c) == kMars || second(c) == kJupiter || second(c) == kSaturn;
         }},
        {.id = "Su1", .inside = "Sun second 5, 6 or 7", .when = [](R c) {
             // Beyond the shared limits one of two routes must hold. With prof of Mars at 1.6 the
             // first fails, as it wants more than 2, but cross_mutable 4 and cross_cardinal 10
             // still satisfy the second. The row stands before the guard on cell 308, so it needs
             // no label for houses III and VIII.
             return pass(c) == 1 && c.sex() == kMale && second(c) == kMars && c.honour() > 2 && c.prof(kMars) > 1.4 &&
                    c.anareta() != kMars && c.ben(kMars) > 15 &&
                    ((abs(c.ess(kJupiter)) > 4 && abs(c.ess(kMars)) > 4 && c.sup(kMars) > 5.5 && c.prof(kMars) > 2) ||
                     (c.cross_mutable() < 5 && c.cross_cardinal() > 9));
         },
         .to = emit_profession_line, .text = "Силовик политик администратор управленец."},
        {.id = "Su2", .inside = "Sun second 5, 6 or 7", .when = [](R c) {
             // The birth lord is read once because the second route rules out three planets. The
             // routes trade honour against Mars: honour 2.8 needs prof of Mars above 2, while
             // honour 3.2 is content with 0.8 if Saturn, cross_cardinal and ben of Mars also pass.
             // Unlike Su1 it accepts Jupiter or Saturn as second significator, and either sex. It
             // too must stay above the guard on cell 308.
             const int lord = c.birth_lord();
             return pass(c) == 4 &&
                    ((c.honour() > 2.5 && c.prof(kMars) > 2 && abs(c.ess(kJupiter)) > 4 && c.ben(kMars) > 15) ||
                     (c.honour() > 3 && c.prof(kMars) > 0.7 && c.prof(kSaturn) > 0.5 && c.cross_cardinal() > 5.5 &&
                      lord != kVenus && lord != kNeptune && lord != kUranus && c.ben(kMars) > 3));
         },
         .to = emit_profession_line, .text = "Силовик политик администратор управленец"},
        {.id = "Sun guard 308", .inside = "Sun second 5, 6 or 7", .when = no_label_308, .flow = Flow::EndTable},
        {.id = "Su3", .inside = "Sun second 5, 6 or 7", .when = [](R c) {
             // The one rule of this branch behind the guard, so it needs a label for houses III
             // and VIII. Honour has an upper limit here, where Su1 and Su2 set a lower one: a
             // value of 3.2 can pass Su2 in pass 4 and this row in pass 9.
             return pass(c) == 9 && c.prof(kJupiter) > 0.2 && c.anareta() != kMars && c.birth_lord() != kNeptune &&
                    c.honour() < 3.5 && c.ben(kMars) > 17 && c.aph(kMars) > 65;
         },
         .to = emit_profession_line, .text = "Бизнесмен Менеджер Управленец", .flow = Flow::EndTable},
        {.id = "Su3 end", .inside = "Sun second 5, 6 or 7", .when = always, .flow = Flow::EndTable},
        {.id = "Sun second 3", .when = [](R c) { return second(c) == kMercury; }},
        {.id = "Sun guard 308 (second 3)", .inside = "Sun second 3", .when = no_label_308, .flow = Flow::EndTable},
        {.id = "Su4", .inside = "Sun second 3", .when = [](R c) {
             // Has no pass number, so with unchanged inputs it matches in every pass that runs
             // this list. The guard just above repeats the one of the other branch because a row
             // with .inside does not cover a different branch.
             return c.honour() < 3 && c.prof(kJupiter) > 0.5 && c.cross_mutable() > 6 &&
                    c.n(category_counter_trade) > 0 && c.aph(kMoon) > 80;
         },
         .to = emit_profession_line, .text = "Менеджер по продажам.", .flow = Flow::EndTable},
    }},

    // The Moon: only pass 9.
    {.value = kMoon, .rows = {
        {.id = "Moon guard pass 9", .when = [](R c) { return pass(c) != 9; }, .flow = Flow::EndTable},
        {.id = "Mo1", .when = [](R c) {
             // The second route gives up half a point of cross_mutable for stricter honour and
             // cross_cardinal: 8.2 with honour 0.5 and cross_cardinal 2 passes by it alone. The
             // row does not end the table, so a branch below can add its own line in the same
             // pass.
             return (c.honour() < 2 && c.cross_mutable() > 8.5 && c.cross_cardinal() < 4) ||
                    (c.honour() < 1 && c.cross_mutable() > 8 && c.cross_cardinal() < 3);
         },
         .to = emit_profession_line,
         .text = "Профессии сервиса(обслуживания) Продовольственные Профессии Социально-культурный сервис Туризм Гостиничный сервис"},
        {.id = "Moon second 3", .when = [](R c) { return second(c) == kMercury; }},
        {.id = "Moon guard woman", .inside = "Moon second 3", .when = [](R c) { return c.sex() != kFemale; },
         .flow = Flow::EndTable},
        {.id = "Mo2", .inside = "Moon second 3", .when = [](R c) {
             // Men have already left at the guard above. Either a low honour with low
             // cross_cardinal is enough, or a high cross_mutable with a looser honour limit:
             // honour 1.5 with cross_mutable 9.5 passes whatever cross_cardinal is.
             return (c.honour() < 1 && c.cross_cardinal() < 4) || (c.cross_mutable() > 9 && c.honour() < 2);
         },
         .to = emit_profession_line, .text = "Организация обслуживания в общественном питании Сервис на транспорте",
         .flow = Flow::EndTable},
        {.id = "Mo2 end", .inside = "Moon second 3", .when = always, .flow = Flow::EndTable},
        {.id = "Moon second 4", .when = [](R c) { return second(c) == kVenus; }},
        {.id = "Moon guard cook", .inside = "Moon second 4", .when = [](R c) {
             // The negation of the two cases that may go on: a woman, or a man with a cook count
             // above 1. A man with exactly 1 stops here, although Mo4 itself would accept any
             // count above 0; for men the guard is thus the stricter test.
             return !(c.sex() == kFemale || (c.sex() == kMale && c.n(category_counter_cook) > 1));
         },
         .flow = Flow::EndTable},
        {.id = "Mo3", .inside = "Moon second 4", .when = [](R c) {
             // The sex is asked again because men with a high cook count have passed the guard.
             // The row leaves the table open, so a woman who matches can also get the line of Mo4.
             return c.sex() == kFemale && c.cross_mutable() > 5 && c.honour() < 2;
         },
         .to = emit_profession_line, .text = "Швея."},
        {.id = "Mo4", .inside = "Moon second 4", .when = [](R c) {
             // c.n() without an argument gives the natal tables, while c.n(counter) reads a
             // category counter; both forms stand in this condition. Signs are numbered 1 to 12,
             // so the Moon is kept out of the eighth.
             return c.n().sign_of_point[kMoon] != 8 && c.n(category_counter_cook) > 0;
         },
         .to = emit_profession_line, .text = "Повар", .flow = Flow::EndTable},
        {.id = "Mo4 end", .inside = "Moon second 4", .when = always, .flow = Flow::EndTable},
        {.id = "Moon second 5", .when = [](R c) { return second(c) == kMars; }},
        {.id = "Mo5", .inside = "Moon second 5", .when = [](R c) {
             // Here the contact count works the other way round from most rules that read it: cell
             // 310, houses III and X, must hold less than one contact. As with all Moon rules, the
             // first guard has already limited this to pass 9.
             return c.honour() < 4 && c.prof(kMercury) > 1.5 && c.cnt(310) < 1 && c.cross_mutable() > 4 &&
                    c.cross_cardinal() < 7 && c.sup(kMercury) > 5;
         },
         .to = emit_profession_line, .text = "Пирсинг.", .flow = Flow::EndTable},
        {.id = "Mo5 end", .inside = "Moon second 5", .when = always, .flow = Flow::EndTable},
        {.id = "Moon second 7", .when = [](R c) { return second(c) == kSaturn; }},
        {.id = "Mo6", .inside = "Moon second 7", .when = [](R c) {
             // The row after this one, tied to it by .else_of, ends the table when this condition
             // fails. Mo7 is therefore reached after a match here, and so it also depends on
             // honour below 1 and cross_mutable above 9; a man with ess of the Moon at 6 or -6
             // then gets both lines.
             return c.honour() < 1 && c.cross_mutable() > 9;
         },
         .to = emit_profession_line, .text = "Cельское хозяйство"},
        {.id = "Mo6 guard", .else_of = "Mo6", .flow = Flow::EndTable},
        {.id = "Mo7", .inside = "Moon second 7", .when = [](R c) { return c.sex() == kMale && abs(c.ess(kMoon)) > 5; },
         .to = emit_profession_line, .text = "Mореходство.", .flow = Flow::EndTable},
        {.id = "Mo7 end", .inside = "Moon second 7", .when = always, .flow = Flow::EndTable},
        // Written after the final rule of its branch, so it never runs.
        {.id = "Mo guard", .inside = "Moon second 7", .when = [](R c) {
             return c.sex() == kMale && (c.honour() < 2 || c.cross_mutable() > 8);
         },
         .to = emit_profession_line, .text = "Охранник.", .flow = Flow::EndTable},
    }},

    // Mercury: every row emits or not, and evaluation goes on to the last row.
    {.value = kMercury, .rows = {
        {.id = "Mercury pass 0", .when = [](R c) { return pass(c) == 0; }},
        {.id = "Me1", .inside = "Mercury pass 0", .when = [](R c) {
             // Jupiter is tested with its sign and Mars by size: -4 passes for Jupiter and 4 does
             // not, while for Mars either would fail at exactly 4 and pass beyond it. A match
             // raises medicine by 1 and also lowers police by 2, so it shifts two counters against
             // each other.
             return second(c) == kSun && c.prof(kMars) > 0.8 && c.aph(kVenus) < 70 && c.cross_cardinal() > 5 &&
                    c.fire() > 5 && c.earth() > 3.5 && c.stellium(1) + c.stellium(6) + c.stellium(9) > 2 &&
                    c.ess(kJupiter) < -3 && abs(c.ess(kMars)) > 4 && c.aph(kMars) > 50 && c.aph(kChiron) > 20 &&
                    c.aph(kNeptune) > 40;
         },
         .to = emit_profession_line, .text = "Медицина",
         .score = {"category_counter_medicine", counter<category_counter_medicine>, 1},
         .then = [](Reading& c) { add(c, category_counter_police, -2); }},
        {.id = "Me2", .inside = "Mercury pass 0", .when = [](R c) {
             // Both routes share the Neptune limits for aph and karm; the lord of action picks the
             // rest. Venus as lord needs ben of Venus above 5 and sup of Neptune above 2, Mercury
             // as lord needs ben above 11 and act of Venus above 1. With Mars as lord neither
             // route can hold.
             return second(c) == kVenus && c.honour() < 1 && c.anareta() != kVenus &&
                    ((c.lord_of_action() == kVenus && c.sup(kNeptune) > 2 && c.ben(kVenus) > 5 &&
                      c.aph(kNeptune) > 55 && abs(c.karm(kNeptune)) > 2) ||
                     (c.lord_of_action() == kMercury && c.act(kVenus) > 1 && c.ben(kVenus) > 11 &&
                      c.aph(kNeptune) > 55 && abs(c.karm(kNeptune)) > 2));
         },
         .to = emit_profession_line, .text = profession_lines::kCreativeProfessionSentence},
        {.id = "Me3", .inside = "Mercury pass 0", .when = [](R c) {
             // Medicine must be strictly ahead of both sport and manager, so a tie fails: 3
             // against 2 and 2 passes, 3 against 3 does not. The counter is read before this row
             // adds its own point.
             const double medicine = c.n(category_counter_medicine);
             return second(c) == kMars && medicine > 1 && medicine > c.n(category_counter_sport) &&
                    medicine > c.n(category_counter_manager);
         },
         .to = emit_profession_line, .text = "Медицина.",
         .score = {"category_counter_medicine", counter<category_counter_medicine>, 1}},
        {.id = "Me4", .inside = "Mercury pass 0", .when = [](R c) {
             // A sport count above 2 is enough alone; a smaller one above 0 needs strong Mars
             // values and weak Moon, Venus, Uranus and Neptune. The row does not exclude Me3: with
             // medicine 4, sport 3 and manager 1 both match in the same pass.
             const double sport = c.n(category_counter_sport);
             return second(c) == kMars &&
                    (sport > 2 || (sport > 0 && c.prof(kMars) > 1.5 && c.prof(kMoon) < 1 && c.prof(kVenus) < 1.5 &&
                                   c.prof(kUranus) < 1 && c.prof(kNeptune) < 1 && c.ben(kMars) > 9 &&
                                   c.sup(kSaturn) > 7));
         },
         .to = emit_profession_line, .text = "Спортсмен."},
        {.id = "Mercury pass 1", .when = [](R c) {
             // A Mercury lord of action widens the window for cross_cardinal: 6.2 opens the group
             // with Mercury as lord and closes it with any other, while 5.5 opens it either way.
             return pass(c) == 1 &&
                    (c.cross_cardinal() < 5.8 || (c.cross_cardinal() < 7 && c.lord_of_action() == kMercury));
         }},
        {.id = "Me5", .inside = "Mercury pass 1", .when = [](R c) {
             // Honour may be exactly 3, since this bound is inclusive while the limits around it
             // are strict. The odd aspect count of Mercury must exceed the even one; equal counts,
             // two zeros included, fail.
             return c.sex() == kMale && second(c) != kNeptune && c.alcocoden() != kNeptune && c.honour() <= 3 &&
                    c.n(category_counter_intellectual) > 0 && c.anareta() != kUranus && c.birth_lord() != kNeptune &&
                    c.odd(kMercury) > c.even(kMercury) && abs(c.ess(kMercury)) > 2 && c.ben(kMercury) > 3;
         },
         .to = emit_profession_line, .text = "Профессии науки или информатики и связи."},
        {.id = "Me6", .inside = "Mercury pass 1", .when = [](R c) {
             // Independent of Me5, though both ask for a man and an intellectual count above 0, so
             // one chart can get both lines. This one sets no honour limit and instead shuts out
             // charts with a trade or sport point.
             return c.sex() == kMale && c.prof(kSaturn) > 0.6 && c.prof(kMars) > 1 && c.alcocoden() != kMoon &&
                    c.odd(kMars) > 4 && c.ben(kMercury) > 3 && c.n(category_counter_trade) < 1 &&
                    c.n(category_counter_sport) < 1 && c.ben(kMars) > 4 && c.n(category_counter_intellectual) > 0;
         },
         .to = emit_profession_line, .text = "Технические профессии."},
        // The Sun and Mercury in house III, read on the arc forward from cusp III.
        {.id = "Me7", .when = [](R c) {
             // The arc is needed because a house can run across 0 degrees Aries: from a cusp at
             // 350 to one at 20, longitude 5 lies inside, which a plain comparison with both
             // bounds would miss. The row stands outside the pass groups and names no pass, so it
             // can match in each of them.
             return inside_forward_arc(cusp(c, 3), cusp(c, 4), c.lon(kSun)) &&
                    inside_forward_arc(cusp(c, 3), cusp(c, 4), c.lon(kMercury)) && second(c) == kUranus &&
                    c.anareta() != kUranus && c.ben(kMercury) > 8 && c.aph(kUranus) > 44 &&
                    abs(c.karm(kUranus)) > 5;
         },
         .to = emit_profession_line,
         .text = "Предсказатели,ученые,астрологи,благодаря этим занятиям зарабатывают на жизнь."},
        {.id = "Me8", .when = [](R c) {
             // The karm test takes the size, so -7 counts like 7. This is the one Mercury rule
             // tied to pass 4.
             return pass(c) == 4 && c.anareta() != kVenus && c.honour() < 3 && c.lord_of_action() == kMercury &&
                    c.aph(kMars) > 55 && abs(c.karm(kMercury)) > 6;
         },
         .to = emit_profession_line, .text = "Бизнес Коммерция"},
        {.id = "Me9", .when = [](R c) {
             // The lord of action is read once for three routes, which fall back from strict to
             // loose Neptune limits as Venus gets stronger. With Venus second and Mercury as lord,
             // aph of Neptune 60 fails the first route (above 75) but passes the second if act of
             // Venus is 0.9 and ben of Venus 12. With Venus as lord, the third accepts aph above
             // 45 but wants ben above 12.
             const int lord = c.lord_of_action();
             return pass(c) == 5 && c.honour() < 4 && c.anareta() != kVenus &&
                    ((second(c) != kMars && lord == kMercury && c.sup(kNeptune) > 12 && c.ben(kVenus) > 5 &&
                      c.aph(kNeptune) > 75 && abs(c.karm(kNeptune)) > 6) ||
                     (second(c) == kVenus && lord == kMercury && c.act(kVenus) > 0.8 && c.ben(kVenus) > 11 &&
                      c.aph(kNeptune) > 55 && abs(c.karm(kNeptune)) > 6) ||
                     (second(c) == kVenus && lord == kVenus && c.ben(kVenus) > 12 && c.aph(kNeptune) > 45 &&
                      abs(c.karm(kNeptune)) > 1.5));
         },
         .to = emit_profession_line, .text = profession_lines::kCreativeProfession},
        {.id = "Me10", .when = [](R c) {
             // Sup of Jupiter is an upper limit, not a lower one: 10 passes and 11 fails. Both
             // Mercury and Saturn are ruled out as anareta.
             return pass(c) == 6 && c.honour() < 2 && c.anareta() != kMercury && c.sex() == kFemale &&
                    c.lord_of_action() == kMercury && c.anareta() != kSaturn && c.aph(kMercury) > 60 &&
                    c.sup(kJupiter) < 11;
         },
         .to = emit_profession_line, .text = "Секретарь, оффисный работник."},
        {.id = "Me11", .when = [](R c) {
             // The first route needs a writer count above 0 with strong Mercury and Jupiter, the
             // second a count above 2 with the two planets less than 6 degrees apart. Mercury, the
             // lower index, is named first in the separation, the order in which the status engine
             // holds the pairs; keep it so. A match adds to the same counter it tested.
             const double writer = c.n(category_counter_writer);
             return pass(c) == 8 && c.anareta() != kMercury && c.aph(kSaturn) > 80 &&
                    ((writer > 0 && c.aph(kMercury) > 90 && c.sup(kMercury) > 5 && c.ben(kJupiter) > 12) ||
                     (writer > 2 && c.sep(kMercury, kJupiter) < 6));
         },
         .to = emit_profession_line, .text = "Cклонность к писательскому труду",
         .score = {"category_counter_writer", counter<category_counter_writer>, 1}},
        {.id = "Me12", .when = [](R c) {
             // Shares pass 9 and the male condition with Me13 below, and neither ends the table,
             // so both lines can come from one pass.
             return pass(c) == 9 && c.sex() == kMale && c.aph(kMars) > 80 && c.cross_mutable() > 8 &&
                    c.cross_cardinal() < 4;
         },
         .to = emit_profession_line, .text = "Транспортные профессии"},
        {.id = "Me13", .when = [](R c) {
             // The three counters must be below 1, so one full point for astrologer, musician or
             // painter shuts the rule. The sign of house IX is compared with Mercury's sidereal
             // sign. The half point it adds is enough for a later test "> 0" but not for one that
             // asks for more than 1.
             return pass(c) == 9 && c.lord_of_action() == kMercury && c.sex() == kMale &&
                    c.n(category_counter_astrologer) < 1 && c.n(category_counter_musician) < 1 &&
                    c.n(category_counter_painter) < 1 && c.ben(kMercury) > 2 &&
                    c.house_sign(9) == c.n().sidereal_sign_mercury && c.aph(kMercury) > 90 && c.odd(kMercury) > 3;
         },
         .to = emit_profession_line, .text = "Технические профессии(Образование - инженер и т.п).",
         .score = {"category_counter_intellectual", counter<category_counter_intellectual>, 0.5}},
    }},

    // Venus: V1 to V4 while the bookkeeping counter stays below 2, then V5.
    {.value = kVenus, .rows = {
        {.id = "Venus bookkeeping below 2", .when = [](R c) { return c.n(category_counter_bookkeeping) < 2; }},
        {.id = "V1", .inside = "Venus bookkeeping below 2", .when = [](R c) {
             // The second route drops the limit on the alcocoden and pays for it with stricter
             // values: a chart with Jupiter as alcocoden, honour 3, ben of Venus 21 and karm of
             // Neptune -6 passes by it alone. V1 to V4 name no pass, so each can match in every
             // pass.
             return second(c) != kJupiter &&
                    ((c.alcocoden() != kJupiter && c.honour() < 7 && c.ben(kVenus) > 8 && abs(c.karm(kNeptune)) > 1) ||
                     (c.honour() < 4 && c.ben(kVenus) > 20 && abs(c.karm(kNeptune)) > 5));
         },
         .to = emit_profession_line, .text = profession_lines::kCreativeProfessions},
        {.id = "V2", .inside = "Venus bookkeeping below 2", .when = [](R c) {
             // A musician point opens the rule whatever the other counters say. Without one, a
             // creative point counts just when police and services are both below 1: creative 1
             // with services 1 fails. Ess of Venus is signed here, so a strongly negative value
             // does not pass.
             return second(c) != kJupiter &&
                    (c.n(category_counter_musician) > 0 ||
                     (c.n(category_counter_creative) > 0 && c.n(category_counter_police) < 1 &&
                      c.n(category_counter_services) < 1)) &&
                    c.lord_of_action() == kVenus && c.ess(kVenus) > 5 && c.ben(kVenus) > 9 && c.anareta() != kVenus &&
                    c.anareta() != kNeptune && abs(c.karm(kNeptune)) > 2;
         },
         .to = emit_profession_line,
         .text = "Музыкальное искусство Инструментальное исполнительство Вокальное искусство Дирижирование Композиция Музыкальное искусство эстрады"},
        {.id = "V3", .inside = "Venus bookkeeping below 2", .when = [](R c) {
             // The first route takes ess of Venus by size, so -5 passes; the second wants it
             // positive, above 1, and accepts a smaller karm of Neptune in exchange for Venus as
             // lord of action and a strong Mercury. V4 hangs on this row, so a change here also
             // changes when V4 is asked.
             return (abs(c.karm(kNeptune)) > 3 && c.anareta() != kVenus && abs(c.ess(kVenus)) > 4 &&
                     c.ben(kVenus) > 16) ||
                    (c.lord_of_action() == kVenus && c.prof(kMercury) > 0.9 && c.aph(kMercury) > 96 &&
                     c.ess(kVenus) > 1 && c.ben(kVenus) > 17 && c.anareta() != kVenus && c.anareta() != kNeptune &&
                     abs(c.karm(kNeptune)) > 1);
         },
         .to = emit_profession_line, .text = "Реклама"},
        {.id = "V4", .inside = "V3", .when = [](R c) {
             // Runs under V3 and adds to it: the painting line comes after the line of V3, not in
             // its place.
             return c.aph(kVenus) > 99 && c.birth_lord() == kVenus && c.alcocoden() == kSun;
         },
         .to = emit_profession_line, .text = "Живопись."},
        {.id = "V5", .when = [](R c) {
             // Stands outside the bookkeeping group, so a count of 2 or more does not stop it. The
             // sexes have separate conditions, and aph of Neptune points in opposite directions:
             // above 65 for a man, below 80 for a woman.
             return pass(c) == 9 && second(c) != kJupiter && c.ruler(10) != kJupiter &&
                    ((c.sex() == kMale && c.aph(kNeptune) > 65 && c.ben(kVenus) > 25 && c.prof(kMars) > 1 &&
                      c.ess(kVenus) > 9) ||
                     (c.sex() == kFemale && second(c) == kMars && c.cross_mutable() > c.cross_cardinal() &&
                      c.aph(kNeptune) < 80));
         },
         .to = emit_profession_line, .text = "Парикмахерское искусство Косметика и визажное искусство",
         .score = {"category_counter_services", counter<category_counter_services>, 1}},
    }},

    // Mars.
    {.value = kMars, .rows = {
        {.id = "Mars pass 1", .when = [](R c) {
             // Opens Ma1 and Ma2 alone; when it fails, evaluation goes on with the rules of the
             // later passes.
             return pass(c) == 1 && c.cross_mutable() > 4.5 && c.cross_cardinal() < 6;
         }},
        {.id = "Ma1", .inside = "Mars pass 1", .when = [](R c) {
             // The entry condition is much wider for a woman, where one ruler is excluded, than
             // for a man, who needs the first significator of house III and both almutens as
             // named.
             const bool who = (c.sex() == kFemale && c.ruler(9) != kSaturn) ||
                              (c.sex() == kMale && c.list(3, 1) == kMercury && c.alm(3) == kMercury && c.alm(9) == kVenus);
             // Three routes follow, and the last is a single test: Venus as second significator is
             // enough for anyone who passed the entry condition. The figures of the first two
             // matter when another planet is second.
             return who && ((c.prof(kVenus) > 0.6 && c.prof(kMercury) > 1 && c.ben(kVenus) > 13 &&
                             abs(c.ess(kVenus)) > 14 && c.ess(kMercury) > 5) ||
                            (c.ben(kVenus) > 12 && c.alcocoden() == c.birth_lord() && c.alm(5) == kVenus) ||
                            second(c) == kVenus);
         },
         .to = emit_profession_line,
         .text = "Образование: Парикмахерское искусство Косметика и визажное искусство,маникюр,педикюр "},
        {.id = "Ma2", .inside = "Mars pass 1", .when = [](R c) {
             // The ruler of house IX is limited to three planets before it is used as the argument
             // of ess further down, so that test is about Jupiter, Saturn or Mercury. Since Venus
             // must be second here, a woman who matches with Jupiter or Mercury ruling IX also
             // matches Ma1 and gets both lines.
             const int r9 = c.ruler(9);
             return (r9 == kJupiter || r9 == kSaturn || r9 == kMercury) && c.ruler(10) == kJupiter &&
                    c.dry(kMercury) > 4 && c.ben(kMercury) > 9 && c.n(category_counter_trade) > 0 &&
                    c.n(category_counter_medicine) < 1 && c.aph(kMercury) > 90 && c.prof(kJupiter) > 1.4 &&
                    c.ess(r9) > 4 && c.prof(kMercury) > 1 && c.ben(kVenus) > 12 && third(c) == kJupiter &&
                    c.alm(5) == kVenus && second(c) == kVenus;
         },
         .to = emit_profession_line, .text = "Образование: Финансовое."},
        {.id = "Ma3", .when = [](R c) {
             // The 2 points added here reach into pass 9. An intellectual count of 0 becomes 2,
             // which fails the "< 2" of the first route of mars_link_i and of Ma11, while it
             // satisfies the "> 0" of Ma12. Changing this amount changes those rules too.
             return pass(c) == 3 &&
                    ((c.n(category_counter_medicine) < 1 && abs(c.ess(kMercury)) > 4 && abs(c.karm(kUranus)) > 5 &&
                      c.mal(kMercury) > 17 && c.dry(kMercury) > 1) ||
                     (c.lord_of_action() == kMars && c.prof(kSaturn) > 0.2 && c.prof(kMercury) > 0.4 &&
                      c.ess(kMercury) > 5 && c.ben(kSaturn) > 20 && c.aph(kMercury) > 85));
         },
         .to = emit_profession_line, .text = "Инженер",
         .score = {"category_counter_intellectual", counter<category_counter_intellectual>, 2}},
        {.id = "Ma4", .when = [](R c) {
             // Both Mars and Pluto are ruled out as anareta, as in the third route of mars_link_h.
             // Honour below 4 keeps the line away from charts with many career points.
             return pass(c) == 4 && c.sex() == kMale && c.honour() < 4 && c.prof(kSaturn) > 1.7 && c.anareta() != kMars &&
                    c.anareta() != kPluto && c.cross_mutable() > 6 && c.sup(kMars) > 2.5 && c.sup(kSaturn) > 6 &&
                    c.ben(kMars) > 4;
         },
         .to = emit_profession_line, .text = "Строитель."},
        // The house link of the pass-5 group: Mars tied to houses III, IX and X.
        {.id = "Mars pass 5", .when = [](R c) {
             // Mars need not take part in every link: the rulers of III and X being the same
             // planet opens the group, whichever planet it is, and so do equal almutens of III and
             // IX. Two of the links, through the almutens of IX and X, count just when Mars has
             // more odd than even aspects.
             const bool odd_above = c.odd(kMars) > c.even(kMars);
             return pass(c) == 5 &&
                    (c.alm(3) == kMars || (c.alm(9) == c.ruler(10) && odd_above) || (c.alm(10) == kMars && odd_above) ||
                     c.ruler(3) == c.ruler(10) || c.ruler(3) == c.ruler(9) || c.alm(3) == c.alm(10) ||
                     c.alm(3) == c.alm(9));
         }},
        {.id = "Ma5", .inside = "Mars pass 5", .when = [](R c) {
             // These are the conditions of Ma6 plus a sport point and sup of Saturn above 6, so
             // whenever this row matches, Ma6 matches as well and its line follows.
             return mars_link_h(c) && abs(c.ess(kMercury)) < 4 && c.n(category_counter_sport) > 0 &&
                    c.sup(kSaturn) > 6;
         },
         .to = emit_profession_line, .text = "Спортсмен"},
        {.id = "Ma6", .inside = "Mars pass 5", .when = [](R c) { return mars_link_h(c) && abs(c.ess(kMercury)) < 4; },
         .to = emit_profession_line, .text = "Силовик Таможня"},
        {.id = "Ma7", .inside = "Mars pass 5", .when = [](R c) {
             // Excludes Ma5 and Ma6, since ess of Mercury must exceed 9 in size where they want
             // less than 4. A value between, such as 6, gives none of the three.
             return mars_link_h(c) && c.ben(kMars) > 9 && abs(c.ess(kMercury)) > 9 && c.prof(kMercury) > 0.7;
         },
         .to = emit_profession_line, .text = "Медицина"},
        {.id = "Ma8", .inside = "Mars pass 5", .when = [](R c) {
             // Does not ask for mars_link_h, just for the house link of the group. The two
             // stellium sums pull apart: houses II, V, VII and X together below 2, houses I, VI,
             // VIII and IX above 3. It can join Ma7 but not Ma5 or Ma6, as ess of Mercury has to
             // exceed 4 in size.
             return c.aph(kMercury) > 70 && abs(c.ess(kMercury)) > 4 && c.aph(kNeptune) > 50 &&
                    c.stellium(2) + c.stellium(5) + c.stellium(7) + c.stellium(10) < 2 &&
                    c.stellium(1) + c.stellium(6) + c.stellium(8) + c.stellium(9) > 3;
         },
         .to = emit_profession_line, .text = "Медик."},
        {.id = "Mars guard pass 9", .when = [](R c) {
             // Written as a negation: the table goes on just when it is pass 9 and trade is below
             // 2. Ma9 to Ma12 carry no pass number and rely on this guard, so a rule for another
             // pass has to be placed above it.
             return !(pass(c) == 9 && c.n(category_counter_trade) < 2);
         },
         .flow = Flow::EndTable},
        {.id = "Ma9", .when = [](R c) {
             // Ess of Mars is signed and must be above 7, while Saturn's counts by size. Either a
             // medicine or a sport point will do, which matters when mars_link_i held by its
             // second route.
             return mars_link_i(c) &&
                    (c.n(category_counter_medicine) > 0 || c.n(category_counter_sport) > 0) && second(c) != kVenus &&
                    c.anareta() != kPluto && abs(c.ess(kSaturn)) > 1 && c.ess(kMars) > 7 &&
                    c.odd(kMars) > c.even(kMars) && c.aph(kSaturn) > 40;
         },
         .to = emit_profession_line, .text = "Силовик или Медицина"},
        {.id = "Ma10", .when = [](R c) {
             // Asks more of Saturn than mars_link_i does, sup above 12 against 4.5, and a sport
             // point in every case. It can match together with Ma9.
             return mars_link_i(c) && c.honour() < 8 && c.anareta() != kMars && c.n(category_counter_sport) > 0 &&
                    c.sup(kSaturn) > 12 && c.lord_of_action() != kVenus;
         },
         .to = emit_profession_line, .text = "Спорт"},
        // Mars in house IX, read on the arc forward from cusp IX.
        {.id = "Ma11", .when = [](R c) {
             // Cusp IX opens the arc and cusp X closes it; swapping them would select the rest of
             // the circle. An intellectual count of 2, which a match of Ma3 can produce in pass 3,
             // closes the rule.
             return inside_forward_arc(cusp(c, 9), cusp(c, 10), c.lon(kMars)) &&
                    c.n(category_counter_medicine) > 0 && c.n(category_counter_trade) < 2 &&
                    c.n(category_counter_intellectual) < 2;
         },
         .to = emit_profession_line, .text = "Вы будете изучать Медицину либо посвятите себя Медицине"},
        {.id = "Ma12", .when = [](R c) {
             // Counts contacts of house III with house I (cell 103, more than 4) and with house II
             // (cell 203, more than 1). In these cells the lower house comes first.
             return c.sex() == kMale && c.honour() < 1 && c.cross_mutable() > 6 &&
                    c.n(category_counter_intellectual) > 0 && c.prof(kMercury) > 2 && c.cnt(103) > 4 &&
                    c.cnt(203) > 1 && c.aph(kMercury) > 80;
         },
         .to = emit_profession_line, .text = "Телемастер или мастер по ремонту электронного оборудования.",
         .flow = Flow::EndTable},
    }},

    // Jupiter.
    {.value = kJupiter, .rows = {
        {.id = "J1", .when = [](R c) {
             // No pass number, like J2 to J5: these rows depend on the second significator and can
             // match in every pass that runs the list.
             return second(c) == kSun && c.honour() > 3 && c.prof(kMars) > 1 && c.prof(kSaturn) > 0.1 &&
                    c.ben(kMars) > 20 && abs(c.ess(kMars)) > 4 && c.ess(kSaturn) > 4 && c.sup(kSaturn) > 4.5;
         },
         .to = emit_profession_line, .text = "Администратор управленец."},
        {.id = "J2", .when = [](R c) {
             // Two routes lead in, a teacher point with a strong Jupiter, or Chiron and Mercury
             // with ess of the Sun above 4 in size. The four limits after them apply to both, so a
             // teacher count alone never carries the rule.
             return second(c) == kMercury &&
                    ((c.n(category_counter_teacher) > 0 && c.anareta() != kJupiter && c.aph(kJupiter) > 70) ||
                     (c.aph(kChiron) > 20 && c.aph(kMercury) > 75 && abs(c.ess(kSun)) > 4)) &&
                    c.sup(kMercury) > 6 && c.prof(kMercury) > 1 && abs(c.ess(kJupiter)) > 2.5 && c.ben(kJupiter) > 14;
         },
         .to = emit_profession_line, .text = "Учитель."},
        {.id = "J3", .when = [](R c) {
             return second(c) == kMercury && c.sex() == kFemale && c.cross_cardinal() < 6 && c.cross_mutable() > 9 &&
                    abs(c.ess(kMoon)) > 6 && c.prof(kMoon) > 0.3 && c.prof(kJupiter) > 0.3;
         },
         .to = emit_profession_line, .text = profession_lines::kTrade},
        {.id = "J4", .when = [](R c) {
             // The point it adds keeps its own test "> 9" true, and the row names no pass, so with
             // the other inputs unchanged it can match again in a later pass.
             return second(c) == kMars && c.n(category_counter_medicine) > 9 && c.anareta() != kMars &&
                    c.cnt(310) > 2;
         },
         .to = emit_profession_line, .text = "Медицина",
         .score = {"category_counter_medicine", counter<category_counter_medicine>, 1}},
        {.id = "J5", .when = [](R c) {
             // Close to J2, but with Neptune second: the aph limit on Jupiter always applies, sup
             // of Saturn joins in, and no teacher point is asked for.
             return second(c) == kNeptune && c.anareta() != kJupiter && c.sup(kSaturn) > 4 && c.sup(kMercury) > 6 &&
                    c.prof(kMercury) > 1 && abs(c.ess(kJupiter)) > 2.5 && c.aph(kJupiter) > 70 &&
                    c.ben(kJupiter) > 14;
         },
         .to = emit_profession_line, .text = "Учитель (эзотерики, медитации, йоги и т.п.)"},
        {.id = "J6", .when = [](R c) {
             // Raises writer and creative together, in pass 1, and so affects later passes: a
             // creative count of 1 becomes 2, which fails the "< 2" of J13 in pass 6, and from 0
             // it becomes 1, which fails the "< 1" of J9 in pass 9.
             return pass(c) == 1 && c.anareta() != kVenus && c.anareta() != kNeptune && c.ben(kVenus) > 9 &&
                    c.n(category_counter_intellectual) < 1 &&
                    ((c.birth_lord() != kMars && abs(c.ess(kVenus)) > 1.5 && c.ben(kMercury) > 9 &&
                      c.aph(kVenus) > 70 && c.n(category_counter_writer) > 0) ||
                     (c.birth_lord() == kNeptune && c.ben(kVenus) > 17 && c.sup(kNeptune) > 12 &&
                      c.ben(kMercury) > 9));
         },
         .to = emit_profession_line, .text = "Творческие профессии - писатель, публицист, человек искусства.",
         .score = {"category_counter_writer", counter<category_counter_writer>, 1},
         .then = [](Reading& c) { add(c, category_counter_creative, 1); }},
        {.id = "J7", .when = [](R c) {
             // Two unrelated routes share pass 4: one rests on Venus as lord of action with strong
             // Mercury and Jupiter, the other on Saturn second with a trade count above 2. Each
             // has its own honour limit, 4 and 3.
             return pass(c) == 4 &&
                    ((c.lord_of_action() == kVenus && c.honour() < 4 && c.sup(kMercury) > 14 && c.prof(kMercury) > 0.8 &&
                      abs(c.ess(kMercury)) > 4 && c.ben(kJupiter) > 20 && abs(c.ess(kJupiter)) > 4 &&
                      c.aph(kJupiter) > 80) ||
                     (second(c) == kSaturn && c.honour() < 3 && c.ben(kJupiter) > 12 &&
                      c.n(category_counter_trade) > 2 && c.earth() > 3 && c.fire() < 4 && c.sup(kMercury) > 4));
         },
         .to = emit_profession_line, .text = "Экономические Профессии."},
        {.id = "J8", .when = [](R c) {
             // J11 repeats this idea in pass 5 with higher limits: prof of Venus above 2 instead
             // of 1 and ben above 17 instead of 6, but without cross_cardinal and karm of Neptune.
             // A strong Venus can therefore match in both passes.
             return pass(c) == 4 && c.anareta() != kVenus && c.anareta() != kNeptune && c.prof(kVenus) > 1 &&
                    second(c) == kVenus && c.cross_cardinal() < 5.5 && c.n(category_counter_business) < 2 &&
                    c.ben(kVenus) > 6 && abs(c.karm(kNeptune)) > 2 && c.aph(kVenus) > 99;
         },
         .to = emit_profession_line, .text = profession_lines::kCreativeProfessionSentence},
        {.id = "J9", .when = [](R c) {
             // Creative and painter must be below 1, so a match of J6 in pass 1 normally closes
             // this rule, as it adds a creative point.
             return pass(c) == 9 && c.honour() < 2 && c.prof(kMoon) > 2 && c.prof(kNeptune) > 1 &&
                    c.prof(kVenus) < 1 && c.n(category_counter_creative) < 1 && c.n(category_counter_painter) < 1 &&
                    c.aph(kJupiter) > 65 && c.aph(kNeptune) > 75 && c.sup(kMoon) > 9;
         },
         .to = emit_profession_line, .text = "Социальная работа Социология Социальная педагогика"},
        {.id = "J10", .when = [](R c) {
             // Like the second route of J7 it wants a trade count above 2, but earth must exceed
             // 8.5 instead of 3, and the second significator is free.
             return pass(c) == 9 && c.honour() < 3 && c.n(category_counter_trade) > 2 && c.earth() > 8.5 &&
                    c.fire() < 5 && c.sup(kMercury) > 2.5;
         },
         .to = emit_profession_line, .text = "Экономическая профессия"},
        {.id = "J11", .when = [](R c) {
             return pass(c) == 5 && c.anareta() != kVenus && c.anareta() != kNeptune && c.prof(kVenus) > 2 &&
                    second(c) == kVenus && c.n(category_counter_business) < 2 && c.ben(kVenus) > 17 &&
                    c.aph(kVenus) > 99;
         },
         .to = emit_profession_line, .text = profession_lines::kCreativeProfession},
        {.id = "Jupiter pass 6", .when = [](R c) {
             // Opens five rows that do not exclude one another, so one chart can receive several
             // lines. J12 always matches inside the group and adds a philologist and a biologist
             // point; when J13 matches too, philologist rises by 2 in all.
             return pass(c) == 6 && c.n(category_counter_teacher) > 1 && c.anareta() != kJupiter &&
                    c.sup(kJupiter) > 6 && c.ben(kJupiter) > 14 && c.cnt(310) > 2 && c.aph(kSaturn) > 75;
         }},
        {.id = "J12", .inside = "Jupiter pass 6", .when = always,
         .to = emit_profession_line,
         .text = "Естественно-научное образование Химия Биология География Безопасность жизнедеятельности",
         .score = {"category_counter_philologist", counter<category_counter_philologist>, 1},
         .then = [](Reading& c) { add(c, category_counter_biologist, 1); }},
        {.id = "J13", .inside = "Jupiter pass 6", .when = [](R c) {
             // Creative must stay below 2, so points given in earlier passes decide here as well.
             return abs(c.ess(kMercury)) > 6 && c.birth_lord() == kMercury && c.n(category_counter_creative) < 2 &&
                    c.aph(kUranus) > 55;
         },
         .to = emit_profession_line,
         .text = "Физико-математическое образование Информатика Филологическое образование Русский язык и литература Иностранный язык Социально-экономическое образование",
         .score = {"category_counter_philologist", counter<category_counter_philologist>, 1}},
        {.id = "J14", .inside = "Jupiter pass 6", .when = [](R c) {
             return c.prof(kVenus) > 2 && c.alcocoden() == kVenus && c.aph(kSaturn) > 80 && c.ben(kVenus) > 14;
         },
         .to = emit_profession_line,
         .text = "История Культурология Художественное образование Искусствоведение Музеология Искусства и гуманитарные науки Изящные искусства"},
        // A signed test of Mercury's dignity: a negative score never passes.
        {.id = "J15", .inside = "Jupiter pass 6", .when = [](R c) {
             return c.prof(kMars) > 2 && c.sup(kMercury) > 7 && c.n(category_counter_intellectual) > 0 &&
                    c.ess(kMercury) > 3;
         },
         .to = emit_profession_line, .text = "Технология и предпринимательство Технологическое образование"},
        {.id = "J16", .inside = "Jupiter pass 6", .when = [](R c) {
             // Tightens the teacher count of the group from above 1 to above 2, and wants Saturn
             // in the first place of house IX's list, not just somewhere in it.
             return c.n(category_counter_teacher) > 2 && c.list(9, 1) == kSaturn && abs(c.ess(kSaturn)) > 6;
         },
         .to = emit_profession_line,
         .text = "Педагогика Тифлопедагогика Сурдопедагогика Олигофренопедагогика Логопедия Психология Физическая культура"},
        {.id = "Jupiter pass 8", .when = [](R c) {
             // Ess of Jupiter is signed: 6 opens the group and -6 does not. The rows inside are
             // independent and none of them ends the table.
             return pass(c) == 8 && c.anareta() != kJupiter && c.sup(kJupiter) > 8 && c.cnt(310) > 2 &&
                    c.ess(kJupiter) > 5;
         }},
        {.id = "J17", .inside = "Jupiter pass 8", .when = [](R c) {
             return c.aph(kSaturn) > 80 && c.ben(kJupiter) > 17;
         },
         .to = emit_profession_line, .text = "Юриспруденция Судебная экспертиза Право(охранительная деятельность)"},
        // The journalism sentence is only put into the current text, never emitted.
        {.id = "J17a", .inside = "Jupiter pass 8", .when = [](R c) {
             return c.aph(kMercury) > 99 && c.ben(kMercury) > 9 && c.aph(kJupiter) > 70;
         },
         .then = [](Reading& c) {
             // The assignment replaces the whole current text of the session; nothing of what
             // stood there before is kept.
             c.s.current_text = "Журналистика Связи с общественностью Международные отношения Востоковедение,Африканистика:p9";
         }},
        {.id = "J18", .inside = "Jupiter pass 8", .when = [](R c) {
             // The philologist count rises by a half here against a full point in J12 and J13, so
             // this row weighs less in later thresholds on that counter.
             return c.aph(kSaturn) > 75 && c.aph(kMercury) > 90 && c.ben(kMercury) > 8 && c.ess(kMercury) > 5;
         },
         .to = emit_profession_line,
         .text = "Книжное дело Издательское дело и редактирование Филология Лингвистика Культурология",
         .score = {"category_counter_philologist", counter<category_counter_philologist>, 0.5}},
        {.id = "Jupiter second 1 with III-VIII", .when = [](R c) { return second(c) == kSun && !no_label_308(c); }},
        {.id = "J19", .inside = "Jupiter second 1 with III-VIII", .when = [](R c) {
             // The group row has already secured the Sun as second significator and a label for
             // houses III and VIII. J19 to J22 name no pass and are tested one by one, so several
             // may match.
             return c.aph(kJupiter) > 85 && c.ess(kJupiter) > 3 && c.prof(kMars) > 0.5 && c.prof(kMercury) > 4 &&
                    c.ben(kMercury) > 6;
         },
         .to = emit_profession_line,
         .text = "Экономика Финансы и кредит Налогообложение Банковское дело Коммерция Менеджмент"},
        {.id = "J20", .inside = "Jupiter second 1 with III-VIII", .when = [](R c) {
             return c.honour() < 1 && c.alcocoden() != kSun && c.cross_mutable() > 8;
         },
         .to = emit_profession_line, .text = "Бухгалтерский учет,анализ и аудит"},
        {.id = "J21", .inside = "Jupiter second 1 with III-VIII", .when = [](R c) {
             // The Vedic status of Saturn is compared as text, so the spelling and case of the two
             // letters must stay exactly as they are stored.
             return c.honour() < 1 && c.prof(kSaturn) > 2 && c.vedic(kSaturn) == "BL" && c.ben(kSaturn) > 17 &&
                    c.ess(kMercury) > 5;
         },
         .to = emit_profession_line, .text = "Маркетинг Страховое дело Земельно-имущественные отношения"},
        {.id = "J22", .inside = "Jupiter second 1 with III-VIII", .when = [](R c) {
             return c.prof(kMars) > 2 && c.cnt(310) > 2 && c.aph(kMercury) > 99;
         },
         .to = emit_profession_line, .text = "Таможенное дело"},
        {.id = "Jupiter guard lord of action", .when = [](R c) { return c.lord_of_action() != kMercury; },
         .flow = Flow::EndTable},
        {.id = "J23", .when = [](R c) {
             // lord(2) and ruler(2) are two different lookups for house II, one feeding ben and
             // the other ess; they are not interchangeable. The guard above lets the row be
             // reached just with Mercury as lord of action.
             return c.prof(kMercury) > 0.5 && c.anareta() != kMercury && c.ben(c.lord(2)) > 17 &&
                    c.n(category_counter_trade) > 1 && c.n(category_counter_business) > 0 &&
                    c.alcocoden() != kNeptune && c.ben(kMoon) > 6 && c.ess(c.ruler(2)) > 5;
         },
         .to = emit_profession_line, .text = profession_lines::kTradeSales, .flow = Flow::EndTable},
    }},

    // Saturn.
    {.value = kSaturn, .rows = {
        {.id = "Sa1", .when = [](R c) {
             // Here the label of houses III and VIII is part of the condition and not a guard as
             // in the Sun list, so a chart without it skips this row and still reaches the rest of
             // the Saturn rules.
             return pass(c) == 1 && !no_label_308(c) && c.honour() > 3 && c.prof(kMars) > 1 &&
                    c.alcocoden() != kNeptune && c.alcocoden() != kVenus && c.aph(kMars) > 65 &&
                    ((second(c) == kJupiter && c.ben(kMars) > 5) || second(c) == kSaturn);
         },
         .to = emit_profession_line, .text = "Организатор управленец администратор менеджер"},
        {.id = "Sa2", .when = [](R c) {
             // Cell 910 is the pair of houses IX and X, which needs more than one contact. The
             // intellectual count must be below 1, so a half point still passes and a full one
             // does not.
             return pass(c) == 4 && c.lord_of_action() == kMars && c.cnt(910) > 1 &&
                    c.n(category_counter_trade) < 2 && c.n(category_counter_intellectual) < 1 && c.aph(kMars) > 45;
         },
         .to = emit_profession_line, .text = profession_lines::kMedicalActivity,
         .score = {"category_counter_medicine", counter<category_counter_medicine>, 1}},
        {.id = "Sa3", .when = saturn_farm_work, .to = emit_profession_line, .text = "Работник сельского хозяйства"},
        {.id = "Sa4", .when = saturn_farm_work, .to = emit_profession_line, .text = "Рабочий, строитель и т.п."},
        {.id = "Saturn guard pass 9", .when = [](R c) { return pass(c) != 9; }, .flow = Flow::EndTable},
        {.id = "Sa5", .when = [](R c) {
             // The guard above has already limited this to pass 9. Karm of Neptune counts by size,
             // so -2 passes as well as 2.
             return second(c) == kVenus && c.honour() < 2.5 && c.anareta() != kVenus && c.anareta() != kNeptune &&
                    c.cross_mutable() > 5 && abs(c.karm(kNeptune)) > 1.5 && c.sup(kVenus) > 2 && c.aph(kVenus) > 99;
         },
         .to = emit_profession_line, .text = profession_lines::kCreativeProfessionSentence},
        // A medicine rule for a Mars lord of action, guarded by a Mars or Mercury
        // significator, which a Saturn significator never is: it never runs.
        {.id = "Saturn guard Mars or Mercury", .when = [](R c) {
             return c.profession_significator() != kMars && c.profession_significator() != kMercury;
         },
         .flow = Flow::EndTable},
        {.id = "Sa6", .when = [](R c) {
             const double medicine = c.n(category_counter_medicine);
             return c.lord_of_action() == kMars &&
                    (medicine > 2 || (c.anareta() != kMars && abs(c.ess(kMars)) > 4 && c.aph(kMars) > 42 &&
                                      abs(c.ess(kSaturn)) > 5)) &&
                    ((c.karm(kMars) > 2 && c.odd(kMars) > c.even(kMars) && medicine > 0) || c.ben(kMars) > 20);
         },
         .to = emit_profession_line, .text = "Медицина"},
    }},

    // Pluto.
    {.value = kPluto, .rows = {
        {.id = "P1", .when = [](R c) {
             return c.honour() > 1 && third(c) == kSun && c.ben(kSaturn) > 15 && c.ess(kSaturn) > 9 &&
                    c.sup(kJupiter) > 6 && c.ben(c.lord(10)) > 12 && c.lord(1) > 3;
         },
         .to = emit_profession_line, .text = "Президент,политик,высокопоставленный чиновник"},
        {.id = "Pluto guard second 7", .when = [](R c) { return second(c) != kSaturn; }, .flow = Flow::EndTable},
        {.id = "P2", .when = [](R c) {
             // Reached with Saturn as second significator, whatever the pass. Both karm tests go
             // by size, the aph limits do not.
             return abs(c.karm(kNeptune)) > 5 && c.aph(kPluto) > 85 && c.aph(kUranus) > 50 &&
                    abs(c.karm(kUranus)) > 4;
         },
         .to = emit_profession_line, .text = "Целитель,маг,экстрасенс и т.п. или увлечение эзотерикой.",
         .flow = Flow::EndTable},
    }},
}};
// clang-format on

}  // namespace

// The caller has to store the pass number and finish ranking the significators first, since the
// rows read both from the session. Nothing is returned: the outcome is the emitted lines, the
// changed category counters and, through J17a, the current text.
void profession_fallback_for_planet_pass(Session& s) {
    run_rules(kFallback, s);
}
