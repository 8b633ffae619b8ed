// The profession rules right after the fallback cascade: the lord-of-action
// rules while the section is short, the birth-lord rules in up to two passes
// (the second, with looser bounds, only when the first emitted nothing), and the
// birth-lord rules for a chart whose Mercury has lord-of-action points.
#include "profession/rules/profession_second_groups.h"

#include <cmath>
#include <initializer_list>

#include "chart/points.h"
#include "core/chart_state.h"
#include "profession/rules/profession_rule_support.h"
#include "reading/profession_lines.h"

namespace {

using namespace profession_rules;
using std::abs;

// The lord-of-action rules run while fewer than 36 characters of sentences stand
// in the section.
constexpr double kShortSection = 224;

int S(R c) { return c.profession_significator(); }
int rank2(R c) { return c.rank(2); }
// Read from the session rather than passed in, so the value is the one profession_rules_two_pass
// stored before running the step. B4 multiplies its bound by it and B6 divides by it.
double pass(R c) { return c.s.profession.profession_fallback_pass; }
bool short_section(R c) { return c.mark() < kShortSection; }
// A planet standing at exactly 1 fails. The test stops at the first planet that is not below the
// bound, and an empty list passes.
bool all_below_1(R c, std::initializer_list<int> planets) {
    for (const int p : planets)
        if (!(c.prof(p) < 1)) return false;
    return true;
}
// Two planet numbers name the same planet; an unset one (0) matches none.
bool same_planet(int a, int b) { return a != 0 && a == b; }
bool in_sign_group(int sign) { return sign == 3 || sign == 6 || sign == 7 || sign == 11; }

// Group A: one branch by the lord of action.
// clang-format off
const ReadingTable kLordOfActionRules{"profession_rules_lord_of_action", [](R c) -> double { return c.lord_of_action(); }, {
    {.value = kMercury, .enter = short_section, .rows = {
        {.id = "A1", .when = [](R c) {
             // Mars may be strong in either direction here, since -7 passes as well as 7, while
             // Saturn and Mercury need positive values.
             return c.sex() == kMale && c.odd(kMercury) > c.even(kMercury) && rank2(c) == kMercury &&
                    c.prof(kSaturn) > 0.9 && c.ess(kSaturn) > 2 && abs(c.ess(kMars)) > 6 && c.ess(kMercury) > 1.5 &&
                    c.ben(kMercury) > 7 && c.cnt(310) > 0 && c.cnt(910) > 1;
         },
         .to = emit_profession_line, .text = "Инженер",
         .score = {"category_counter_intellectual", counter<category_counter_intellectual>, 1}},
        {.id = "A2", .when = [](R c) {
             // Venus and Neptune are interchangeable as second in rank, but neither may be the
             // anareta. The remaining bounds are then read from both planets, whichever of them
             // holds the rank.
             return (rank2(c) == kVenus || rank2(c) == kNeptune) && c.prof(kVenus) > 1 && c.anareta() != kVenus &&
                    c.anareta() != kNeptune && c.ben(kVenus) > 12 && c.karm(kNeptune) > 4 &&
                    abs(c.ess(kVenus)) > 4.5 && c.aph(kVenus) > 65;
         },
         .to = emit_profession_line, .text = profession_lines::kCreativeProfession},
    }},
    {.value = kVenus, .enter = short_section, .rows = {
        {.id = "A3", .when = [](R c) {
             // The first three bounds hold for both arms. A Moon significator with Venus aph 60
             // misses the first arm but can still pass the second, which excludes just Saturn,
             // Uranus and Mars.
             return c.prof(kVenus) > 1.5 && c.ben(kVenus) > 5 && c.odd(kVenus) < 5 &&
                    ((S(c) == kMoon && c.aph(kVenus) > 99) ||
                     (S(c) != kSaturn && S(c) != kUranus && S(c) != kMars && c.prof(kVenus) > 2 &&
                      c.aph(kVenus) > 45 && c.ben(kVenus) > 6));
         },
         .to = emit_profession_line, .text = profession_lines::kCreativeProfession},
    }},
    {.value = kMars, .enter = short_section, .rows = {
        {.id = "A4", .when = [](R c) {
             // This gives the same sentence as A1, yet one chart cannot get both: the table picks
             // a single branch by the lord of action, and A1 sits under Mercury.
             return c.sex() == kMale && rank2(c) == kMars && c.prof(kMars) > 2 && c.cnt(310) > 1 &&
                    c.prof(kSaturn) > 0.7 && abs(c.ess(kSaturn)) > 6 && abs(c.ess(kMars)) > 2 &&
                    c.odd(kMercury) > c.even(kMercury);
         },
         .to = emit_profession_line, .text = "Инженер",
         .score = {"category_counter_intellectual", counter<category_counter_intellectual>, 2}},
        {.id = "A4a", .inside = "A4", .when = [](R c) {
             // Nested in A4, so this sentence can only follow the engineer's and is restricted to
             // men by A4's own test.
             return S(c) == kVenus && c.ben(kVenus) > 7 && c.anareta() != kVenus && c.anareta() != kNeptune;
         },
         .to = emit_profession_line, .text = "Кинооператор"},
        {.id = "A5", .when = [](R c) {
             // Both arms need the sport counter above 0, so earlier scoring has to have touched
             // it. The arms exclude each other by significator, and the Mercury arm sets the
             // higher Mars bar, above 20 instead of 17.
             const double sport = c.n(category_counter_sport);
             return (S(c) == kMars && rank2(c) == kSaturn && sport > 0 && c.alcocoden() == kPluto &&
                     c.ben(kMars) > 17 && abs(c.karm(kMars)) > 8) ||
                    (S(c) == kMercury && c.prof(kMars) > 1.3 && c.prof(kMoon) < 0.5 && c.alcocoden() != kVenus &&
                     c.alcocoden() != kNeptune && c.sup(kSaturn) > 6 && sport > 0 && c.aph(kSaturn) > 55 &&
                     c.ben(kMars) > 20);
         },
         .to = emit_profession_line, .text = "Спортсмен",
         .score = {"category_counter_sport", counter<category_counter_sport>, 1}},
    }},
}};
// clang-format on

// Group B, by step of its pass (the case the loop below selects): the housewife
// rule, the birth-lord branch, and the carpenter rule.
enum TwoPassStep { kHousewifeStep = 1,
                   // Skipped unless at least two of the birth lord, alcocoden and tenth() name the
                   // same planet.
                   kBirthLordStep = 2,
                   // Follows the birth-lord step within the same pass whether that step ran, was
                   // skipped or has just emitted a sentence.
                   kCarpenterStep = 3 };

// clang-format off
const ReadingTable kTwoPassRules{"profession_rules_two_pass", selected, {
    {.value = kHousewifeStep, .rows = {
        {.id = "B1", .when = [](R c) {
             // None of these bounds depends on the pass, so the rule asks exactly the same on the
             // second pass as on the first.
             return S(c) == kMoon && c.sex() == kFemale && c.ben(kMoon) > 7 && c.aph(kMoon) > 80 && c.prof(kJupiter) < 0.8 &&
                    c.prof(kSun) < 0.5 && c.prof(kSaturn) < 1.2 && c.prof(kPluto) < 0.2;
         },
         .to = emit_profession_line, .text = "Домохозяйка"},
    }},
    {.value = kBirthLordStep, .rows = {
        {.id = "birth lord Mercury", .when = [](R c) { return c.birth_lord() == kMercury; }},
        {.id = "G1", .inside = "birth lord Mercury", .when = [](R c) {
             // Uranus may be the significator, so it is left out of the list of light planets. The
             // Moon is left out too: B2 and B3 bound it themselves, while B4 lets it stand at
             // whatever strength it has.
             return (S(c) == kMercury || (S(c) == kVenus && rank2(c) == kMercury) || S(c) == kUranus) &&
                    all_below_1(c, {kSun, kMars, kJupiter, kSaturn, kNeptune, kPluto});
         }},
        {.id = "B2", .inside = "G1", .when = [](R c) {
             // A high benefic value for Mercury is what sets this rule apart from B3, which shares
             // the four tests before it.
             return c.prof(kMoon) < 1 && c.anareta() != kMercury && c.mal(kMercury) < 4 &&
                    in_sign_group(c.significator_sign()) && c.ben(kMercury) > 2;
         },
         .to = emit_profession_line, .text = "Гуманитарий - у Вас будет занятие, которое осуществляется работой ума."},
        {.id = "B3", .inside = "G1", .when = [](R c) {
             // Replaces B2's Mercury bound with trade above 2 and more earth than fire. The two do
             // not exclude each other, so a chart can receive both sentences.
             return c.prof(kMoon) < 1 && c.anareta() != kMercury && c.mal(kMercury) < 4 &&
                    in_sign_group(c.significator_sign()) && c.n(category_counter_trade) > 2 && c.earth() > c.fire();
         },
         .to = emit_profession_line, .text = profession_lines::kTrade},
        {.id = "B4", .inside = "G1", .when = [](R c) {
             // The honour bound loosens with the pass: below 1 on the first, below 2 on the
             // second. Honour 1.5 therefore fails at first and passes later if nothing has been
             // emitted in between.
             return (S(c) == kVenus || (S(c) == kMercury && c.act(kVenus) > 0)) && c.honour() < 1 * pass(c) &&
                    c.n().sidereal_sign_saturn == c.house_sign(5);
         },
         .to = emit_profession_line, .text = "Работник культуры,сфера развлечений,парки."},
        {.id = "B5", .inside = "birth lord Mercury", .when = [](R c) {
             // A Mars significator needs a higher business count than a Mercury one: 2 is enough
             // for Mercury and too little for Mars. The row hangs from the birth lord and not from
             // G1, whose significator test would shut Mars out.
             const double business = c.n(category_counter_business);
             return ((S(c) == kMercury && business > 1) || (S(c) == kMars && business > 2)) &&
                    all_below_1(c, {kSun, kVenus, kJupiter, kSaturn, kUranus, kNeptune}) &&
                    c.honour() < 4 && c.cnt(208) > 2;
         },
         .to = emit_profession_line, .text = profession_lines::kBusinessman,
         .score = {"category_counter_business", counter<category_counter_business>, 2}},
        {.id = "birth lord Venus", .when = [](R c) { return c.birth_lord() == kVenus; }},
        {.id = "B6", .inside = "birth lord Venus", .when = [](R c) {
             // The bar on a Mercury alcocoden touches just the Venus significator clause; such a
             // chart can still enter through its second or third rank. The karm bound is 8 on the
             // first pass and 4 on the second, so a Neptune karm of 6 passes only the second time.
             const auto creative = [](int p) { return p == kVenus || p == kNeptune || p == kMoon; };
             return ((S(c) == kVenus && c.alcocoden() != kMercury) || S(c) == kNeptune || S(c) == kMoon ||
                     creative(rank2(c)) || creative(c.rank(3))) &&
                    c.anareta() != kNeptune && c.anareta() != kVenus &&
                    all_below_1(c, {kMars, kJupiter, kSaturn, kUranus}) &&
                    ((c.aph(kVenus) > 85 && c.ben(kVenus) > 14) || c.karm(kNeptune) > 8 / pass(c));
         },
         .to = emit_profession_line, .text = profession_lines::kCreativeProfessionSentence},
        {.id = "birth lord Mars", .when = [](R c) { return c.birth_lord() == kMars; }},
        {.id = "B7", .inside = "birth lord Mars", .when = [](R c) {
             // A flag value of 1 blocks the rule before the chart is looked at. Women need Mars
             // aph above 75 on top of the shared bounds; men do not.
             return c.s.chart_state[kProfessionsGivenFlag].num() != 1 &&
                    all_below_1(c, {kSun, kVenus, kJupiter, kSaturn, kUranus}) && c.honour() < 1 &&
                    c.aph(kJupiter) < 50 && c.cross_mutable() > 6 && c.cross_cardinal() < 3 && c.sup(kJupiter) < 2 &&
                    (c.sex() == kMale || (c.sex() == kFemale && c.aph(kMars) > 75));
         },
         .to = emit_profession_line, .text = "Рабочий."},
        {.id = "G2", .inside = "birth lord Mars", .when = [](R c) {
             // Mercury, Saturn and Pluto are absent from the list and may stand at 1 or more
             // without closing B8, B9 and B10.
             return S(c) == kMars && all_below_1(c, {kSun, kMoon, kVenus, kJupiter, kNeptune, kUranus});
         }},
        {.id = "B8", .inside = "G2", .when = [](R c) {
             // Mars has to exceed Mercury and Venus strictly; a tie with either one fails.
             return c.sex() == kMale && c.sup(kMars) > 3 && c.ess(kMars) > c.ess(kMercury) && c.ess(kMars) > c.ess(kVenus) &&
                    c.aph(kMars) > 75;
         },
         .to = emit_profession_line, .text = "Силовик (военный, полицейский, налоговик,таможня)."},
        {.id = "B9", .inside = "G2", .when = [](R c) {
             // Proserpina's bound holds for both arms. Then either the 208 count and Saturn
             // decide, or the balance of earth over fire together with Mars.
             return c.aph(kProserpina) > 20 && ((c.cnt(208) > 3 && c.ben(kSaturn) > 9) ||
                                                (c.earth() > c.fire() && c.sup(kMars) > 8));
         },
         .to = emit_profession_line, .text = "Cпорт, медицина или бизнес."},
        {.id = "B10", .inside = "G2", .when = [](R c) {
             // The separation window is two degrees wide and open at both ends: 144.5 passes,
             // while 143 and 145 fail.
             const double mars_jupiter = c.sep(kMars, kJupiter);
             return c.aph(kMars) > 75 && c.sup(kMercury) > 8 && c.sup(kMars) > 17 && c.ben(kVenus) > 12 &&
                    c.ben(kMercury) > 5 && 143 < mars_jupiter && mars_jupiter < 145;
         },
         .to = emit_profession_line, .text = "Массажист.",
         .score = {"category_counter_masseur", counter<category_counter_masseur>, 2}},
    }},
    {.value = kCarpenterStep, .rows = {
        {.id = "B11", .when = [](R c) {
             // With the Moon as significator Saturn must exceed 1; with Saturn itself as
             // significator, being above 0 is enough. Mars is missing from the light planets and
             // so does not affect the result.
             return (S(c) == kSaturn || (S(c) == kMoon && c.prof(kSaturn) > 1)) &&
                    all_below_1(c, {kSun, kVenus, kJupiter, kNeptune, kUranus}) && c.honour() < 1 &&
                    c.prof(kMercury) > 0 && c.prof(kSaturn) > 0;
         },
         .to = emit_profession_line, .text = "Плотник.Ремесленник."},
    }},
}};
// clang-format on

// The birth-lord rules for a Mercury with lord-of-action points. A Pluto birth
// lord takes the Mars branch.
double birth_lord_branch(R c) {
    // The table has no Pluto branch, so the substitution is what lets such charts reach G2, C6 and
    // C7. A lord with no branch, such as Saturn, selects nothing.
    const int lord = c.birth_lord();
    return lord == kPluto ? kMars : lord;
}

// clang-format off
const ReadingTable kMercuryLordRules{"profession_rules_mercury_lord_of_action", birth_lord_branch, {
    {.value = kMercury, .rows = {
        {.id = "G1", .when = [](R c) {
             // Venus and Jupiter are left out of the list, so either may be strong without closing
             // C1 to C4.
             return S(c) == kMercury && all_below_1(c, {kSun, kMars, kMoon, kSaturn, kUranus, kNeptune, kPluto});
         }},
        {.id = "C1", .inside = "G1", .when = [](R c) {
             // Accepts separations within 8 of 90 or 120, and those above 172. A separation of 90
             // passes and 100 falls between the windows; near 0 nothing is accepted.
             const double d = c.sep(kMercury, kMars);
             return ((82 < d && d < 98) || (112 < d && d < 128) || d > 172) && c.aph(kMars) > 50 &&
                    c.aph(kJupiter) > 65 && c.sup(kJupiter) > 4 && c.anareta() != kJupiter && c.anareta() != kMercury;
         },
         .to = emit_profession_line, .text = "Журналистика. Связи с общественностью."},
        {.id = "C2", .inside = "G1", .when = [](R c) {
             // The ninth house enters through its ruler, so the planet whose value is tested here
             // changes from chart to chart.
             return c.ess(c.ruler(9)) > 3 && c.cnt(310) > 2 && c.cnt(309) > 2 && c.ess(kJupiter) > 8 &&
                    c.aph(kPluto) > 75;
         },
         .to = emit_profession_line, .text = "Международные отношения."},
        {.id = "C3", .inside = "G1", .when = [](R c) {
             // Takes Mercury in either direction, since -5 passes the first test. C4 insists on a
             // positive value above 3.
             return abs(c.ess(kMercury)) > 4 && c.sup(kMercury) > 6 && c.mal(kMercury) < 5;
         },
         .to = emit_profession_line, .text = "Книгораспространение. Книжное дело. Издательское дело и редактирование."},
        {.id = "C4", .inside = "G1", .when = [](R c) {
             // The intellectual count has to be above 0 before this table starts. A1 and A4 score
             // it too, but their sentence would fill the section, and this table runs just while
             // it is empty.
             return abs(c.ess(kSaturn)) > 4 && c.anareta() != kMercury && c.sup(kMercury) > 7.5 &&
                    c.ess(kMercury) > 3 && c.n(category_counter_intellectual) > 0;
         },
         .to = emit_profession_line, .text = "Физик."},
    }},
    {.value = kVenus, .rows = {
        {.id = "C5", .when = [](R c) {
             // Three layers: who the significator is, one of four signs of Venus or Neptune at
             // work, and six light planets. Neptune is not among the six because it may be the
             // significator. Its being the anareta spoils just the third of the four signs.
             return (S(c) == kVenus || S(c) == kNeptune ||
                     (S(c) == kMercury && abs(c.ess(kVenus)) > 4 && c.prof(kVenus) > 0.1)) &&
                    ((c.act(kVenus) > 0 && c.prof(kNeptune) > 0.1) || (c.aux(kVenus) > 0 && c.aph(kVenus) > 99) ||
                     (c.prof(kNeptune) > 0.2 && c.anareta() != kNeptune) ||
                     (c.karm(kNeptune) > 6 && c.ess(kVenus) > 4 && c.tenth() == kVenus)) &&
                    all_below_1(c, {kSun, kMoon, kMars, kJupiter, kSaturn, kUranus}) &&
                    c.anareta() != kVenus;
         },
         .to = emit_profession_line, .text = "Искусства и гуманитарные науки."},
    }},
    {.value = kMars, .rows = {
        {.id = "G2", .when = [](R c) {
             // The same light planets as G2 of the two-pass table. Here, though, a Pluto birth
             // lord arrives as well, because birth_lord_branch maps it to Mars.
             return S(c) == kMars && all_below_1(c, {kSun, kMoon, kVenus, kJupiter, kUranus, kNeptune});
         }},
        {.id = "C6", .inside = "G2", .when = [](R c) {
             return c.sex() == kMale && c.anareta() != kMars && c.cnt(108) > 1 && c.ben(kMars) > 17;
         },
         .to = emit_profession_line, .text = "Правоохранительная деятельность."},
        {.id = "C7", .inside = "G2", .when = [](R c) {
             // Independent of C6 and open to both sexes; a man's chart can meet both and get two
             // sentences.
             return c.honour() < 2 && c.aph(kMars) > c.aph(kMercury) && c.sup(kMars) > 7 && c.sup(kSaturn) > 6;
         },
         .to = emit_profession_line, .text = "Физическая культура "},
    }},
    {.value = kJupiter, .rows = {
        {.id = "G3", .when = [](R c) {
             // The Sun, Mars and Pluto are not bounded, so C8, C9 and C10 can follow even when
             // those are strong.
             return S(c) == kJupiter && all_below_1(c, {kMoon, kVenus, kSaturn, kUranus, kNeptune});
         }},
        {.id = "C8", .inside = "G3", .when = [](R c) {
             // The ninth ruler is tested twice, for ess above 9 and sup above 5. If Jupiter itself
             // rules the ninth, these override the lower bounds given for it here.
             return c.honour() < 3 && c.ess(kJupiter) > 1 && c.aph(kMercury) > 75 && c.sup(kSaturn) > 5.5 &&
                    c.ess(c.ruler(9)) > 9 && c.ben(kJupiter) > 5 && c.aph(kJupiter) > 80 && c.sup(kJupiter) > 3 &&
                    c.aph(kNeptune) > 50 && c.sup(c.ruler(9)) > 5;
         },
         .to = emit_profession_line, .text = "Философия"},
        {.id = "C9", .inside = "G3", .when = [](R c) {
             // The eighth ruler may be strong in either direction, but Mars must be positive.
             return c.anareta() != kJupiter && abs(c.ess(c.ruler(8))) > 4 && c.ess(kMars) > 5;
         },
         .to = emit_profession_line, .text = "Судебная экспертиза "},
        {.id = "C10", .inside = "G3", .when = [](R c) { return c.aph(kPluto) > 75 && c.cnt(310) > 3; },
         .to = emit_profession_line, .text = "Политология"},
        {.id = "C11", .when = [](R c) {
             // Not nested in G3, so strong Moon, Venus, Saturn, Uranus or Neptune do not block it.
             // It repeats the Jupiter test for that reason.
             return S(c) == kJupiter && c.honour() < 1 && c.ess(c.ruler(4)) > 5 && c.aph(kSaturn) > 90;
         },
         .to = emit_profession_line, .text = "История Историко-архивоведение"},
    }},
    {.value = kNeptune, .rows = {
        {.id = "C12", .when = [](R c) { return rank2(c) == kMars && c.lord_of_action() == kMars; },
         .to = emit_profession_line, .text = "Медицина",
         .score = {"category_counter_medicine", counter<category_counter_medicine>, 1},
         .then = [](Reading& c) { c.s.profession.category_counters[category_counter_police] -= 2; }},
    }},
}};
// clang-format on

void run_step(Session& s, TwoPassStep step) { read(kTwoPassRules, s, step); }

}  // namespace

// One branch at most is run; a lord of action other than Mercury, Venus or Mars has no rules here.
void profession_rules_lord_of_action(Session& s) {
    run_rules(kLordOfActionRules, s);
}

void profession_rules_two_pass(Session& s) {
    const Reading c{s};
    // There is no condition in the loop header: the second pass ends at the last check in the
    // body.
    for (int pass = 1;; pass = 2) {
        // Has to be stored before the steps run, because the rules read the pass from the session.
        s.profession.profession_fallback_pass = pass;
        run_step(s, kHousewifeStep);
        // Comes after the housewife rule, so that rule is tried even when the section already has
        // text or one of the three planets has points. Leaving here on the first pass keeps the
        // stored number at 1.
        if (!(c.nothing_emitted() && c.act(kMercury) < 1 && c.act(kVenus) < 1 && c.act(kMars) < 1)) return;
        const int birth_lord = c.birth_lord(), alcocoden = c.alcocoden(), tenth = c.tenth();
        // Two matching planets out of the three are enough. Three different planets skip the
        // birth-lord step, and two unset zeros do not count as a match.
        if (same_planet(birth_lord, alcocoden) || same_planet(birth_lord, tenth) || same_planet(alcocoden, tenth))
            run_step(s, kBirthLordStep);
        run_step(s, kCarpenterStep);
        // The text check sees what this pass has just emitted, so the looser second pass starts
        // only after a first one without a sentence.
        if (pass == 2 || !c.nothing_emitted()) return;
    }
}

void profession_rules_mercury_lord_of_action(Session& s) {
    const Reading c{s};
    // Overlaps with the two-pass rules for fractional points: at 0.5 Mercury satisfies both their
    // bound of below 1 and this one of above 0. At 0 this table is skipped, and at 1 the two-pass
    // steps after the housewife rule are.
    if (c.nothing_emitted() && c.act(kMercury) > 0) run_rules(kMercuryLordRules, s);
}

// The order decides what is printed. Sentences from the first group stop the birth-lord and
// carpenter steps of the second, and text from either keeps the third from running.
void profession_second_rule_groups(Session& s) {
    profession_rules_lord_of_action(s);
    profession_rules_two_pass(s);
    profession_rules_mercury_lord_of_action(s);
}
