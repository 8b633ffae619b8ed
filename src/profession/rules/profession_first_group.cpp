// The first profession rules of the chapter: the astrologer and the creator
// (always), then, only while the section is still empty, the manager, the
// strong Moon, the intellectual professions, the arts, the Mars professions,
// office work and technique. Each row is a node tested only when its parent
// (inside) held; a holding node emits its sentence first, then its own nodes run.
#include "profession/rules/profession_first_group.h"

#include <cmath>

#include "chart/arcs.h"
#include "chart/points.h"
#include "profession/house_formulas/formula_labels.h"
#include "profession/rules/profession_rule_support.h"
#include "reading/profession_lines.h"

namespace {

using namespace profession_rules;
using std::abs;

// The house number is the index itself, with no shift by one, so cusp(c, 1) reads slot 1 and the
// array has to hold house h at position h. The cast turns the int into the unsigned index type; a
// negative h would become a huge index, so h must be a real house number, as in the rows below,
// which pass 1, 3, 4 and 7.
double cusp(R c, int h) { return c.s.natal_cusps[static_cast<std::size_t>(h)]; }
// Gives a planet number, so it can be compared with kSun and the other constants as well as with
// what alm() returns, as F12 does. SIG2 and SIG3 give the planets of rank 2 and 3 on the same
// scale.
int SIG(R c) { return c.profession_significator(); }
int SIG2(R c) { return c.rank(2); }
int SIG3(R c) { return c.rank(3); }
// Returns the counter as a double, so that rows can weigh it against the other measures. D4
// carries a score for category_counter_creative, which J2 reads in the next table, so the order of
// the rows and of the tables can matter to a counter test.
double C(R c, CategoryCounter k) { return c.n(k); }

// The astrologer and the creator. Mercury in house III and the Sun in houses I
// to VI are tested on the arc forward from the first cusp, and the Sun-Mercury
// distance the short way round, so that a house over 0 degrees Aries and a pair
// on both sides of it are read as the chart shows them.
// clang-format off
const ReadingTable kAstrologerCreator{"profession_rules_astrologer_creator", {{.rows = {
    {.id = "A1", .when = [](R c) { return inside_forward_arc(cusp(c, 3), cusp(c, 4), c.lon(kMercury)); }},
    {.id = "A2", .inside = "A1", .when = [](R c) {
         // Takes the pair in either order: Mercury first and Uranus second, or the reverse. Uranus
         // in third place is not enough. The row has no text, so it emits nothing and just opens
         // A3. The named fields must stay in the order in which the row type declares them, so
         // .inside comes before .when and .when before .to.
         return (SIG(c) == kMercury && SIG2(c) == kUranus) || (SIG(c) == kUranus && SIG2(c) == kMercury);
     }},
    {.id = "A3", .inside = "A2", .when = [](R c) {
         // With Mercury at 355 degrees and the Sun at 5, d is 10 and the distance test passes; a
         // plain subtraction would give 350 and fail. Both limits are strict, so exactly 2.5 or
         // 11.1 fails.
         const double d = short_separation(c.lon(kMercury), c.lon(kSun));
         // The karm value counts by size, so -6 passes just as 6 does. The abs in use is std::abs,
         // which has floating-point overloads, so a value of 5.4 is not cut to 5 before it is
         // compared with 5.
         return d > 2.5 && d < 11.1 && c.sup(kUranus) > 2 && c.anareta() != kUranus && c.aph(kUranus) > 44 &&
                abs(c.karm(kUranus)) > 5;
     },
     .to = emit_profession_line, .text = "Aстролог,предсказатель."},
    {.id = "A4", .inside = "A3", .when = [](R c) { return inside_forward_arc(cusp(c, 1), cusp(c, 7), c.lon(kSun)); },
     .to = emit_profession_line,
     .text = "Tворец и создатель весьма оригинальных трудов,часто потрясающих окружающий мир,страну,всю планету."},
}}}};
// clang-format on

// Blocks B (the manager), C (a strong Moon) and D (a significator other than
// the Moon, Venus, Mars, Saturn and Pluto).
// clang-format off
const ReadingTable kManagementTradeIntellect{"profession_rules_management_trade_intellect", {{.rows = {
    // B: the manager.
    {.id = "B1", .when = [](R c) {
         // Mars as significator opens the block without further conditions, while the Sun needs
         // honour above 4 and Jupiter needs its own sup above 5. The manager sentence comes only
         // from B5, so B1 to B4 must hold one after the other first.
         return (SIG(c) == kSun && c.honour() > 4) || SIG(c) == kMars || (SIG(c) == kJupiter && c.sup(kJupiter) > 5);
     }},
    {.id = "B2", .inside = "B1", .when = [](R c) {
         // The first two alternatives need a weak Moon and Venus and a Saturn ben above 8; the
         // second accepts a smaller Sun value but asks for a Sun ben above 9 in place of the two
         // aph tests. The third drops the Moon and Venus limits: a Sun at 0.6 with a Sun aux of 1
         // passes even if the Moon is at 2.
         return (c.prof(kSun) > 0.1 && c.prof(kMoon) < 1 && c.prof(kVenus) < 1 && c.aph(kPluto) > 45 &&
                 c.aph(kSaturn) > 65 && c.ben(kSaturn) > 8) ||
                (c.prof(kSun) > 0 && c.prof(kMoon) < 1 && c.prof(kVenus) < 1 && c.ben(kSaturn) > 8 &&
                 c.ben(kSun) > 9) ||
                (c.prof(kSun) > 0.5 && c.aux(kSun) > 0);
     }},
    {.id = "B3", .inside = "B2", .when = [](R c) {
         return c.prof(kUranus) < 1 && c.prof(kNeptune) < 1 && abs(c.ess(kSun)) > 2;
     }},
    {.id = "B4", .inside = "B3", .when = [](R c) {
         // The first route relies on Jupiter alone, with ben above 17, plus Mars with mcasp equal
         // to 1. The second lowers Jupiter to above 9 but then needs Saturn's sup and the ben of
         // both Mars and Saturn. With Jupiter at 12, the second route is the one left.
         return (c.prof(kVenus) < 1 && c.ben(kJupiter) > 17 && c.mcasp(kMars) == 1) ||
                (c.ben(kJupiter) > 9 && c.sup(kSaturn) > 4 && c.ben(kMars) > 9 && c.ben(kSaturn) > 15);
     }},
    {.id = "B5", .inside = "B4", .when = [](R c) { return c.odd(kSaturn) > c.even(kSaturn); },
     .to = emit_profession_line, .text = "Управленец."},

    // C: a strong Moon.
    {.id = "C1", .when = [](R c) {
         // The second alternative does not look at the Moon, so a Moon value of 0 can pass here
         // when Pluto, Neptune, Uranus and the Sun are low. Such a chart stops at C2, where each
         // alternative needs a Moon value above 0.
         return c.prof(kMoon) > 0.6 ||
                (c.prof(kPluto) < 1 && c.prof(kNeptune) < 1.7 && c.prof(kUranus) < 1 && c.prof(kSun) < 1);
     }},
    {.id = "C2", .inside = "C1", .when = [](R c) {
         // Narrows C1 and opens both C3 and C5. A Moon at 0.65 passes C1, but with Saturn at 2,
         // Mercury at 0 and a Moon aux of 0 it fails here: it is not above 1, and each of the
         // other alternatives lacks its second condition.
         return c.prof(kMoon) > 1 || (c.prof(kMoon) > 0.5 && c.prof(kMercury) > 1) ||
                (c.prof(kMoon) > 0 && c.prof(kSaturn) <= 1.6 && c.prof(kVenus) < 1) ||
                (c.prof(kMoon) > 0.5 && c.aux(kMoon) > 0);
     }},
    {.id = "C3", .inside = "C2", .when = [](R c) { return c.ess(kMercury) < 9; }},
    {.id = "C4", .inside = "C3", .when = [](R c) {
         // Two routes to the seller, by Saturn or by the Moon as significator. The Moon route
         // needs the mutable cross above 6 and also strictly above the cardinal one, so 7 against
         // 7 fails and 7 against 6.5 passes. C5 hangs on C2 and not on this branch, so a failure
         // here does not stop the rows from C5 on.
         return (SIG(c) == kSaturn && c.sup(kMercury) > 2.5 && c.cross_mutable() > 9 && c.aph(kMoon) > 75) ||
                (SIG(c) == kMoon && c.prof(kMars) < 1 && c.prof(kJupiter) < 1 && c.prof(kSaturn) < 1 &&
                 c.prof(kVenus) < 1 && abs(c.ess(kMoon)) > 3 && c.sup(kMercury) > 3.5 && c.cross_mutable() > 6 &&
                 c.cross_mutable() > c.cross_cardinal() && c.aph(kMoon) > 70 && c.sup(kJupiter) < 5 &&
                 c.honour() < 2.5);
     },
     .to = emit_profession_line, .text = profession_lines::kSeller},
    {.id = "C5", .inside = "C2", .when = [](R c) {
         // Parent of three separate branches, C6, C9 and C15, so one chart can collect sentences
         // from more than one of them. The last two alternatives trade against each other: with
         // the Moon at 1.6 and a Jupiter aph of 47, the third fails its limit of 45, and the
         // fourth holds if Saturn's sup is above 9 and Mars's ben above 15.
         return (c.prof(kMoon) > 1 && c.aph(kMoon) > 65 && c.prof(kMars) < 1 && c.prof(kSaturn) > 0) ||
                (c.cross_cardinal() < 2 && c.cross_mutable() > 8 && c.honour() < 2) ||
                (c.prof(kMoon) > 1.5 && c.sup(kSaturn) > 5.5 && c.aph(kMoon) > 70 && c.aph(kJupiter) < 45) ||
                (c.prof(kMoon) > 1.5 && c.sup(kSaturn) > 9 && c.ben(kMars) > 15 && c.aph(kJupiter) < 50);
     }},
    {.id = "C6", .inside = "C5", .when = [](R c) {
         return c.honour() < 1 && c.cross_cardinal() < 5 && c.cross_mutable() > 8.5;
     }},
    {.id = "C7", .inside = "C6", .when = [](R c) {
         // The Moon as significator passes outright. Saturn has to show an aff greater than
         // Jupiter's sup: 6 against 5 passes, 5 against 5 does not. C8 hangs on this row, so the
         // builder sentence can follow this one but cannot appear without it.
         return (SIG(c) == kSaturn && c.aff(kSaturn) > c.sup(kJupiter)) || SIG(c) == kMoon;
     },
     .to = emit_profession_line, .text = "Малоквалифицированное занятие."},
    {.id = "C8", .inside = "C7", .when = [](R c) {
         return c.prof(kMars) > 1 && c.cross_mutable() > 3.5 && c.cross_cardinal() < 5.5 && c.aph(kSaturn) > 65;
     },
     .to = emit_profession_line, .text = "Строитель,рабочий."},
    {.id = "C9", .inside = "C5", .when = [](R c) {
         // Starts the women's branch with the Moon as significator. It hangs on C5 rather than C6,
         // so it is tested whether or not the unskilled-work rows held, and a chart may get
         // sentences from both.
         return SIG(c) == kMoon && c.sex() == kFemale && c.prof(kUranus) < 1 && c.alcocoden() != kMars;
     }},
    {.id = "C10", .inside = "C9", .when = [](R c) {
         // The first two alternatives share a Moon above 1 and a Sun below 1 and differ in which
         // planet must be weak: Mars at 2 with Saturn at 0.5 fails the first and passes the
         // second. The third asks nothing of the Moon or the Sun, so a Moon at 0.9 can still pass
         // through it.
         return (c.prof(kMars) < 1 && c.prof(kMoon) > 1 && c.prof(kSun) < 1) ||
                (c.prof(kSaturn) < 1 && c.prof(kMoon) > 1 && c.prof(kSun) < 1) ||
                (c.prof(kSaturn) < 1 && c.prof(kJupiter) < 1 && c.prof(kMars) < 1 && c.prof(kUranus) < 1);
     }},
    {.id = "C11", .inside = "C10", .when = [](R c) {
         // Keeps charts with a creative or painter count of 1 or more out of both the housewife
         // row and the C13 and C14 branch. Those two are siblings, so both of their sentences can
         // follow from one chart.
         return c.alcocoden() != kJupiter && C(c, category_counter_creative) < 1 &&
                C(c, category_counter_painter) < 1;
     }},
    {.id = "C12", .inside = "C11", .when = [](R c) {
         return c.prof(kVenus) < 2.4 && C(c, category_counter_musician) < 2 && c.sup(kSaturn) < 4 &&
                c.cross_mutable() > 5.1;
     },
     .to = emit_profession_line, .text = "Домохозяйка."},
    {.id = "C13", .inside = "C11", .when = [](R c) {
         return SIG(c) == kMoon || (SIG2(c) == kMoon && c.prof(kMoon) > 1);
     }},
    {.id = "C14", .inside = "C13", .when = [](R c) {
         // The three locals hold values that several alternatives share. Trade 3, mutable 10,
         // cardinal 1, Jupiter's sup 7 and honour 1.5 pass the second alternative; a cardinal
         // value of 2 would fail it, as the limits are strict. The third alternative wants
         // Mercury's ben inside a window, above 4 and below 12, so a very strong Mercury is
         // excluded there.
         const double trade = C(c, category_counter_trade), mut = c.cross_mutable(), card = c.cross_cardinal();
         return (c.alcocoden() == kMoon && trade > 1 && c.honour() < 1 && c.sup(kJupiter) < 4 && c.aph(kMoon) > 65) ||
                (trade > 2 && mut > 9 && card < 2 && c.sup(kJupiter) < 8 && c.honour() < 2) ||
                (c.honour() < 3.5 && trade > 1 && mut > 4.5 && card < 8 && c.sup(kJupiter) < 5.5 &&
                 c.ben(kMercury) > 4 && c.ben(kMercury) < 12 && c.aph(kMoon) > 65) ||
                (mut > 7.5 && c.prof(kMars) < 1 && c.prof(kMercury) < 1 && c.prof(kUranus) < 1 &&
                 c.prof(kNeptune) < 1 && c.sup(kJupiter) < 4) ||
                (c.honour() < 2 && c.prof(kMercury) > 0.1 && mut > 8 && c.ben(kMercury) < 12);
     },
     .to = emit_profession_line, .text = "Продавец,кассир,работник ресторана и т.п."},
    {.id = "C15", .inside = "C5", .when = [](R c) {
         // Unlike C9, this branch does not ask which planet is the significator, so it reaches
         // women whose chart has passed C5 under another one. A trade count of exactly 1 is enough
         // here, while C14 asks for more than 1 wherever it tests trade.
         return c.sex() == kFemale && c.prof(kSun) < 1 && c.prof(kJupiter) < 1 && c.prof(kSaturn) < 1.6 &&
                C(c, category_counter_trade) >= 1 && c.aph(kMoon) > 70 && c.sup(kJupiter) < 6;
     }},
    {.id = "C16", .inside = "C15", .when = [](R c) {
         // The text is the same as in C14, but the two rows sit on separate branches of C5, so C14
         // holding does not prevent this row from holding too. A change of wording has to be made
         // in both places.
         return (c.cross_mutable() > 9 && c.prof(kMercury) > 0 && c.ben(kMercury) < 17) ||
                (c.prof(kMercury) > 0.9 && c.honour() < 2.5 && C(c, category_counter_creative) < 1);
     },
     .to = emit_profession_line, .text = "Продавец,кассир,работник ресторана и т.п."},

    // D: intellectual work, teaching, commerce, medicine, technique, banking.
    {.id = "D1", .when = [](R c) {
         // Leaves the Sun, Mercury, Jupiter, Uranus and Neptune as significators. Every later D
         // row descends from this one, through five branches (D2, D5, D7, D9 and D12) that are
         // tested independently, so one chart can receive several of the block's sentences.
         return SIG(c) != kMoon && SIG(c) != kMars && SIG(c) != kPluto && SIG(c) != kSaturn && SIG(c) != kVenus;
     }},
    {.id = "D2", .inside = "D1", .when = [](R c) {
         // Nine ways for Mercury to count as strong. The first does not test prof(kMercury): a
         // value of 0 passes if the listed rivals are low, Mercury's sup is above 9, its aph above
         // 85 and its ess beyond 4 in size, so an ess of -5 counts. Most of the others start from
         // Mercury's prof or act value instead.
         return (c.prof(kMoon) < 2 && c.prof(kSaturn) < 1 && c.prof(kNeptune) < 1 && c.prof(kPluto) < 1 &&
                 c.prof(kJupiter) < 1 && c.sup(kMercury) > 9 && c.aph(kMercury) > 85 && abs(c.ess(kMercury)) > 4) ||
                (c.prof(kMercury) > 0.1 && c.aux(kMars) < 1 && c.prof(kSun) < 1 && c.prof(kVenus) < 2 &&
                 c.prof(kMars) < 2 && c.prof(kJupiter) < 2 && c.prof(kSaturn) < 2 && c.prof(kNeptune) < 1 &&
                 c.prof(kPluto) < 1) ||
                (c.prof(kMercury) > 2 && c.prof(kJupiter) >= 2) ||
                (c.act(kMercury) > 0.5 && c.prof(kSaturn) > 0 && c.vedic(kSaturn) == "BL") ||
                (c.prof(kMercury) > 0.5 && c.act(kMercury) > 0.5 && c.prof(kVenus) < 1 && c.prof(kPluto) < 1 &&
                 c.anareta() != kSaturn && c.ben(kMercury) > 2) ||
                (c.prof(kMercury) > 0.5 && c.aux(kMercury) > 0) ||
                (c.act(kMercury) > 0.5 && c.aux(kMercury) > 0 && c.ben(kMercury) > 2) ||
                (c.prof(kMercury) > 1 && c.tenth() == kMercury && c.ben(kMercury) > 1) ||
                (SIG(c) == kMercury && c.ess(kMercury) > 5 && c.aph(kMercury) > 90 && c.ben(kMercury) > 2);
     }},
    {.id = "D3", .inside = "D2", .when = [](R c) {
         // The three routes differ chiefly in the aph they ask of Mercury: above 85, 99 or 61. At
         // 70 the first two fail, and the third holds if Jupiter is below 1.8, Mars below 1,
         // Mercury's ben at least 2, the alcocoden is not Pluto, trade is below 3 and business
         // below 2. Each route also caps a trade or business count.
         return (c.anareta() != kMercury && c.sup(kMercury) > 9 && c.ben(kSaturn) > 7 && c.aph(kMercury) > 85 &&
                 abs(c.ess(kMercury)) > 4 && C(c, category_counter_business) < 1) ||
                (c.prof(kMercury) > 2 && c.sup(kMercury) > 1 && c.aph(kMercury) > 99 && abs(c.ess(kMercury)) > 3 &&
                 c.alcocoden() != kSun && C(c, category_counter_trade) < 2 && c.ben(kMercury) > 2) ||
                (c.aph(kMercury) > 61 && c.prof(kJupiter) < 1.8 && c.prof(kMars) < 1 && c.ben(kMercury) >= 2 &&
                 c.alcocoden() != kPluto && C(c, category_counter_trade) < 3 && C(c, category_counter_business) < 2);
     }},
    {.id = "D4", .inside = "D3", .when = [](R c) {
         // Signs above 10 pass, so both 11 and 12 do. D15 has a similar list but accepts 11 and
         // not 12, and takes 8 under a condition, so the two lists must not be merged. This row
         // also carries a score of -1 for the creative counter.
         const int sign = c.significator_sign();
         return sign == 3 || sign == 6 || sign == 7 || sign > 10;
     },
     .to = emit_profession_line, .text = "Интеллектуальная профессия.",
     .score = {"category_counter_creative", counter<category_counter_creative>, -1}},
    {.id = "D5", .inside = "D1", .when = [](R c) {
         return (SIG(c) == kMercury && SIG2(c) == kJupiter) || (SIG(c) == kJupiter && SIG2(c) == kMercury);
     }},
    {.id = "D6", .inside = "D5", .when = [](R c) {
         return c.cross_mutable() > 4 && c.cross_cardinal() < 5.5 && c.act(kMercury) > 0.1 && c.prof(kMercury) > 1 &&
                c.prof(kJupiter) > 1 && c.sup(kMercury) > 4.5 && c.ess(kMercury) > 3 && c.anareta() != kMercury &&
                c.cnt(310) > 2 && c.ben(kJupiter) > 6;
     },
     .to = emit_profession_line, .text = "Преподаватель."},
    {.id = "D7", .inside = "D1", .when = [](R c) {
         // Mercury as significator passes at once. In second place it needs a business count above
         // 2 and earth above 3, so a count of exactly 2 is too low.
         return SIG(c) == kMercury ||
                (SIG2(c) == kMercury && C(c, category_counter_business) > 2 && c.earth() > 3);
     }},
    {.id = "D8", .inside = "D7", .when = [](R c) {
         // A business count above 3 is enough by itself. The other two alternatives need trade
         // above 1: the first wants Jupiter strictly between 1 and 3 and Saturn below 1, the third
         // Jupiter below 1.5 and Saturn below 2. With Saturn at 1.5 the first fails, and the third
         // can still hold if earth exceeds fire and its other limits are met.
         const double trade = C(c, category_counter_trade);
         return (c.prof(kJupiter) > 1 && c.prof(kJupiter) < 3 && c.prof(kSaturn) < 1 && c.aux(kMars) > 1 &&
                 trade > 1 && c.cnt(208) > 2 && c.prof(kSun) < 1) ||
                C(c, category_counter_business) > 3 ||
                (c.earth() > c.fire() && c.alcocoden() != kSun && c.ben(kMercury) > 2 && c.prof(kJupiter) < 1.5 &&
                 c.prof(kSaturn) < 2 && c.aux(kMars) > 0 && trade > 1 && c.cnt(208) > 0 && c.prof(kSun) < 1 &&
                 c.prof(kVenus) < 1 && c.prof(kUranus) < 0.5 && c.prof(kNeptune) < 1);
     },
     .to = emit_profession_line, .text = "Коммерция. Торговля."},
    {.id = "D9", .inside = "D1", .when = [](R c) {
         return SIG(c) == kMars || (SIG(c) == kMercury && c.prof(kMars) > 0.5 && c.mcasp(kMercury) == 1);
     }},
    {.id = "D10", .inside = "D9", .when = [](R c) {
         return (c.prof(kJupiter) < 2 && C(c, category_counter_medicine) > 0) ||
                (c.prof(kPluto) > 1 && c.prof(kUranus) < 1 && c.cnt(610) > 4);
     }},
    {.id = "D11", .inside = "D10", .when = [](R c) {
         // The last three routes trade one measure for another. With cnt(1012) at 3 and Mars's ben
         // at 10, cnt(610) has to be above 6 for the third; a lower count needs a ben above 20 for
         // the second, or a medicine count above 1 with cnt(310) above 2 and Mars's aph above 65
         // for the fourth.
         return (c.prof(kUranus) < 1 && c.ess(kSaturn) > 8 && c.aph(kSaturn) > 95 && c.prof(kMercury) > 2 &&
                 c.sup(kMars) > 3 && c.alcocoden() == kMercury && c.prof(kPluto) > 1 && c.cnt(108) > 2 &&
                 c.anareta() != kMars) ||
                (c.prof(kMars) > 0 && c.cnt(610) > 0 && c.cnt(1012) > 2 && c.ben(kMars) > 20) ||
                (c.cnt(610) > 6 && c.ben(kMars) > 9 && c.cnt(1012) > 2) ||
                (C(c, category_counter_medicine) > 1 && c.cnt(310) > 2 && c.aph(kMars) > 65);
     },
     .to = emit_profession_line, .text = "Медицина."},
    {.id = "D12", .inside = "D1", .when = [](R c) {
         // Shared parent of the technical branch (D13) and the banking branch (D16). The
         // astrologer count works as a brake: Uranus as significator needs it below 1, and a
         // strong Mercury in second place needs it below 5.
         return (SIG(c) == kMercury && c.prof(kMars) > 0.6) ||
                (SIG(c) == kUranus && C(c, category_counter_astrologer) < 1) ||
                (SIG2(c) == kMercury && c.prof(kMercury) > 2 && C(c, category_counter_astrologer) < 5);
     }},
    {.id = "D13", .inside = "D12", .when = [](R c) {
         // Women and men are tested on different grounds. The first route needs Mercury as
         // significator with Mars above 3 and Saturn above 2; the second needs four low planets,
         // an intellectual count above 1 and a strong Mercury, without naming the significator.
         return (c.sex() == kFemale && SIG(c) == kMercury && c.prof(kMars) > 3 && c.prof(kSaturn) > 2) ||
                (c.sex() == kMale && c.prof(kJupiter) < 1.5 && c.prof(kSun) < 1 && c.prof(kSaturn) < 1 &&
                 c.prof(kNeptune) < 1 && C(c, category_counter_intellectual) > 1 && c.sup(kMercury) > 4 &&
                 c.ben(kMercury) > 4);
     }},
    {.id = "D14", .inside = "D13", .when = [](R c) {
         return (SIG(c) == kMercury && c.prof(kVenus) < 1 && C(c, category_counter_astrologer) < 4) ||
                (SIG(c) == kMars && c.prof(kMercury) > 1) ||
                (SIG(c) == kSaturn && c.prof(kMercury) > 1 && c.vedic(kSaturn) == "BL");
     }},
    {.id = "D15", .inside = "D14", .when = [](R c) {
         // Sign 8 passes only with a Mercury ben above 5; the other listed signs pass
         // unconditionally. The score of 2 for the intellectual counter belongs to this row, and
         // D13 reads that counter earlier on the same path, so the row does not feed its own
         // condition.
         const int sign = c.significator_sign();
         return sign == 3 || sign == 6 || sign == 7 || sign == 11 || (sign == 8 && c.ben(kMercury) > 5);
     },
     .to = emit_profession_line, .text = "Техника, инженер, компьютерная область.",
     .score = {"category_counter_intellectual", counter<category_counter_intellectual>, 2}},
    {.id = "D16", .inside = "D12", .when = [](R c) {
         // A Jupiter significator gets here by way of D12's last alternative, which means Mercury
         // in second place, a Mercury value above 2 and an astrologer count below 5. Those
         // conditions are therefore in force here although the row does not repeat them.
         return SIG(c) == kJupiter || (SIG(c) == kMercury && c.prof(kJupiter) > 2 && c.earth() > c.fire());
     }},
    {.id = "D17", .inside = "D16", .when = [](R c) {
         return c.alcocoden() != kVenus && c.prof(kSun) < 1 && c.prof(kVenus) < 2.5 && c.prof(kSaturn) < 1 &&
                c.prof(kUranus) < 1 && c.prof(kNeptune) < 1 && c.prof(kPluto) < 1;
     }},
    {.id = "D18", .inside = "D17", .when = [](R c) {
         return (c.prof(kMars) > 0 && C(c, category_counter_banker) > 1 && c.ben(kJupiter) > 6) ||
                (c.alcocoden() == kJupiter && c.prof(kJupiter) > 2 && c.aux(kMars) > 0 && c.ben(kJupiter) > 5);
     },
     .to = emit_profession_line, .text = "Банковское дело,коммерция."},
}}}};
// clang-format on

// Blocks E (arts), F (Mars professions and medicine), H (teacher, bank,
// official), J (estate agent), K (electronics), L (a second creative rule) and
// M (special services).
// clang-format off
const ReadingTable kArtsMarsOfficeTechnique{"profession_rules_arts_mars_office_technique", {{.rows = {
    // E: the creative profession.
    {.id = "E1", .when = [](R c) { return SIG(c) != kMars && c.prof(kSun) < 1 && c.prof(kMars) < 2; }},
    {.id = "E2", .inside = "E1", .when = [](R c) {
         // Venus or Neptune as significator passes without a strength test. Any other significator
         // that E1 let through needs an act value for Venus above 0.5 and a ben above 14.
         return SIG(c) == kVenus || SIG(c) == kNeptune || (c.act(kVenus) > 0.5 && c.ben(kVenus) > 14);
     }},
    {.id = "E3", .inside = "E2", .when = [](R c) {
         return (c.prof(kUranus) < 1 && c.aph(kVenus) > 85 && c.honour() < 3) ||
                (c.prof(kVenus) > 2.5 && c.prof(kSaturn) < 1);
     }},
    {.id = "E4", .inside = "E3", .when = [](R c) {
         // Eight alternative signs of a working Venus. Those that test ess by size accept a
         // negative value, while the second and fourth use the signed value: an ess of -4 can
         // satisfy the third alternative's limit of 3.5 but not the fourth's limit of 3.
         return (c.prof(kVenus) > 3 && c.act(kMercury) > 0) ||
                (c.prof(kMercury) > 2 && c.ben(kVenus) > 9 && c.alcocoden() == kSun && c.ess(kVenus) > 2 &&
                 c.prof(kSun) < 1) ||
                (c.prof(kMercury) > 1 && c.act(kVenus) > 0 && c.anareta() != kVenus && c.ben(kVenus) > 12 &&
                 abs(c.ess(kVenus)) > 3.5) ||
                (c.act(kVenus) > 0 && c.ben(kVenus) > 23 && c.ess(kVenus) > 3 && c.anareta() != kNeptune) ||
                (c.prof(kUranus) < 1 && c.aux(kUranus) < 1 && c.prof(kVenus) > 0 && c.act(kVenus) > 0 &&
                 abs(c.ess(kVenus)) > 1 && c.sup(kVenus) > 2) ||
                (c.prof(kVenus) > 0.5 && c.aux(kVenus) > 0 && c.prof(kJupiter) < 1 && c.prof(kMars) < 1) ||
                (c.anareta() != kNeptune && c.prof(kVenus) > 1 && c.tenth() == kVenus && c.sup(kVenus) > 2) ||
                (abs(c.ess(kVenus)) > 4 && c.prof(kJupiter) < 1 && c.prof(kPluto) < 1 && c.prof(kSaturn) <= 1 &&
                 c.sup(kVenus) > 8 && abs(c.karm(kNeptune)) > 2);
     }},
    {.id = "E5", .inside = "E4", .when = [](R c) {
         // A second, narrower set of Venus conditions on top of E4, so a chart must satisfy one
         // alternative from each list. Neptune's karm is signed in the first and fourth
         // alternatives and taken by size in the second: -1 can pass the second but not the
         // fourth.
         return (c.act(kMercury) > 0 && c.anareta() != kVenus && c.ben(kVenus) > 19 && c.karm(kNeptune) > 6) ||
                (c.anareta() != kNeptune && c.prof(kMoon) < 3 && c.prof(kSaturn) <= 1 && c.ben(kVenus) > 13 &&
                 abs(c.karm(kNeptune)) > 0.5 && c.mcasp(kVenus) == 1 && c.karm(kVenus) > 1) ||
                (c.prof(kVenus) > 3 && c.act(kVenus) > 0) ||
                (c.prof(kMars) < 1 && c.prof(kSun) < 1 && c.karm(kNeptune) > 0 && c.mcasp(kVenus) == 1 &&
                 c.sup(kVenus) > 3.5) ||
                (c.even(kVenus) > c.odd(kVenus) && c.anareta() != kNeptune && c.aph(kVenus) > 99 &&
                 c.act(kMars) < 1 && c.prof(kPluto) < 1 && c.sup(kNeptune) > 2);
     }},
    {.id = "E6", .inside = "E5", .when = [](R c) {
         // Looks for Venus, Neptune or the Moon in the first three places. If E2 held through its
         // significator tests, this holds at once; the loop decides for charts that came through
         // Venus's act and ben. Mercury, Jupiter, Moon passes, and Mercury, Jupiter, Mars does
         // not.
         for (const int p : {kVenus, kNeptune, kMoon})
             if (SIG(c) == p || SIG2(c) == p || SIG3(c) == p) return true;
         return false;
     },
     .to = emit_profession_line, .text = profession_lines::kCreativeProfessionSentence},

    // F: a Mars-like significator.
    {.id = "F1", .when = [](R c) {
         // The Sun and Jupiter need a Mars value above 1, and Saturn needs the vedic text to be
         // exactly "BL"; Mars passes by itself. Mercury cannot pass, so F16 and D11, which share
         // the medicine sentence, cannot both hold for one chart: D11 is reached with Mercury as
         // significator.
         return SIG(c) == kMars || (SIG(c) == kSun && c.prof(kMars) > 1) ||
                (SIG(c) == kJupiter && c.prof(kMars) > 1) || (SIG(c) == kSaturn && c.vedic(kSaturn) == "BL");
     }},
    {.id = "F2", .inside = "F1", .when = [](R c) {
         // Opens two independent branches, F3 for command and sport and F11 for medicine. The
         // second and third alternatives trade against each other: a Mars sup of 13.5 misses the
         // limit of 14, but passes the third if Mars's act is above 0.1 and Neptune is below 1.
         return (c.prof(kJupiter) > 0.2 && c.prof(kSaturn) > 0.1 && c.prof(kMars) > 0.5 && c.aph(kMars) > 46 &&
                 c.mcasp(kMars) == 1) ||
                (c.sup(kMars) > 14 && c.act(kMars) > 0 && c.prof(kMars) > 2) ||
                (c.sup(kMars) > 13 && c.act(kMars) > 0.1 && c.prof(kNeptune) < 1) ||
                (c.prof(kMars) > 2 && c.ben(kMars) > 14) ||
                (c.prof(kMars) > 2 && c.prof(kSaturn) > 1 && c.prof(kJupiter) > 2) ||
                (c.prof(kSun) > 0 && c.prof(kMars) > 1.5 && c.ben(kMars) > 8 && c.aph(kSaturn) > 65) ||
                (c.prof(kMars) > 0.5 && c.act(kMars) > 0.2 && c.prof(kMoon) <= 1 && c.prof(kNeptune) < 1 &&
                 c.anareta() != kPluto && c.mcasp(kJupiter) == 1) ||
                (c.prof(kMars) > 0.5 && c.aux(kMars) > 0) ||
                (c.prof(kMars) > 1 && c.tenth() == kMars && c.mcasp(kMars) == 1);
     }},
    {.id = "F3", .inside = "F2", .when = [](R c) {
         // Parent of both the command rows (F4 to F7) and the sport rows (F8 to F10). The medical
         // rows hang on F2 instead, so a chart that fails here can still reach them.
         return (c.ben(kJupiter) > 10 && c.mcasp(kJupiter) == 1 && c.anareta() != kPluto && c.ben(kMars) > 4) ||
                (c.prof(kSaturn) > 0.3 && c.ben(kJupiter) > 5);
     }},
    {.id = "F4", .inside = "F3", .when = [](R c) {
         return c.prof(kMars) > 3 || (c.honour() > 4 && c.ben(kMars) > 15) ||
                (SIG(c) == kMars && c.ben(kJupiter) > 11 && c.sup(kJupiter) > 2.1) ||
                (c.act(kMars) > 0 && c.prof(kMars) > 2);
     }},
    {.id = "F5", .inside = "F4", .when = [](R c) {
         // The anareta is held in a local because most alternatives rule out particular planets in
         // that role, and not the same ones: the sixth excludes Mars and Pluto, the seventh only
         // Saturn. An alternative without such a test accepts any anareta. The fourth also
         // compares the label for 108 with a shared constant, so the two must use identical
         // wording.
         const int an = c.anareta();
         return (SIG(c) == kMars && c.prof(kJupiter) > 0.8 && c.prof(kSaturn) > 1 && c.ben(kMars) > 17 &&
                 c.aph(kSun) > 65 && an != kSaturn) ||
                (c.honour() > 4 && c.prof(kJupiter) > 0.5 && c.prof(kSaturn) > 0.1 && c.aux(kMars) > 0) ||
                (c.honour() > 1 && c.prof(kMars) > 1 && c.act(kMercury) > 0 && c.aux(kMars) > 0) ||
                (c.prof(kJupiter) > 1 && c.act(kMars) > 0.1 && c.karm(kPluto) > 3 && c.sup(kMars) > 3 &&
                 c.ben(kMars) > 9 && c.lbl(108) == formula_labels::kIMinusVIII) ||
                (c.aph(kSaturn) > 50 && abs(c.ess(kSaturn)) > 4 && c.prof(kNeptune) < 1 && c.sup(kMars) > 2 &&
                 an != kMars && an != kSaturn) ||
                (abs(c.ess(kSaturn)) > 4 && c.prof(kNeptune) < 1 && c.aph(kMars) > 69 && an != kMars &&
                 an != kPluto && c.mcasp(kMars) == 1) ||
                (c.aph(kMars) > 45 && c.prof(kJupiter) > 1.5 && c.act(kMars) > 0 && c.ben(kMars) > 8 &&
                 c.honour() > 3 && an != kSaturn) ||
                (c.honour() > 2 && c.ben(kMars) > 2 && c.aph(kMars) > 50 && an != kMars &&
                 c.birth_lord() != kUranus && c.sup(kMars) > 2.2 && c.prof(kJupiter) > 0.2 && c.sup(kJupiter) > 2.1);
     }},
    {.id = "F6", .inside = "F5", .when = [](R c) { return c.sex() == kMale; }},
    {.id = "F7", .inside = "F6", .when = [](R c) {
         // A tie counts differently for the two rivals: a manager count of 2 passes against a
         // medicine count of 2 but not against a sport count of 2. The honour limit of 6.5 is
         // above every honour limit in F5, so passing F5 does not imply this row.
         return C(c, category_counter_manager) >= C(c, category_counter_medicine) &&
                C(c, category_counter_manager) > C(c, category_counter_sport) && c.honour() > 6.5;
     },
     .to = emit_profession_line,
     .text = "Управленец - начальственная должность,администрация,политик,силовые структуры,армия,полиция."},
    {.id = "F8", .inside = "F3", .when = [](R c) {
         // The second alternative does not name the significator, so a chart led by the Sun or
         // Jupiter can pass here. F9 then removes everything but Mars before the sportsman
         // sentence is tested.
         return (SIG(c) == kMars && c.sup(kSaturn) > 4.8 && C(c, category_counter_sport) > 0) ||
                (c.aph(kMars) > 66 && c.prof(kSun) < 1.9 && c.prof(kMoon) < 1 && c.prof(kVenus) < 1.4 &&
                 c.prof(kJupiter) < 1.5 && c.sup(kSaturn) > 3.5 && abs(c.ess(kMars)) > 5);
     }},
    {.id = "F9", .inside = "F8", .when = [](R c) { return SIG(c) == kMars; }},
    {.id = "F10", .inside = "F9", .when = [](R c) {
         return (c.aph(kSaturn) > 85 && c.mcasp(kMars) == 1 && c.prof(kMoon) < 1.4 && c.ess(kMoon) < 5) ||
                (C(c, category_counter_sport) > 0 && abs(c.karm(kMars)) > 7 && c.ben(kMars) > 9 && c.aph(kMars) > 50);
     },
     .to = emit_profession_line, .text = "Спортсмен."},
    {.id = "F11", .inside = "F2", .when = [](R c) {
         return (SIG(c) == kMercury && c.act(kMars) > 0.1) || (SIG(c) == kMars && c.ben(kSaturn) > 3);
     }},
    {.id = "F12", .inside = "F11", .when = [](R c) {
         // The first two alternatives tie a cnt(910) limit to the planet alm(3) returns: above 4
         // for Saturn, above 2 for Mars with further tests. The rest are matches between planet
         // numbers, where sharing the same planet is enough and no count is needed, apart from the
         // alm(10) match, which also wants Mercury above 1.6.
         return (c.cnt(910) > 4 && c.alm(3) == kSaturn) ||
                (c.cnt(910) > 2 && c.alm(3) == kMars && c.anareta() != kPluto && c.ben(kMars) > 5) ||
                SIG(c) == c.alm(3) || (SIG(c) == c.alm(10) && c.prof(kMercury) > 1.6) || c.ruler(3) == c.ruler(10) ||
                c.ruler(3) == c.ruler(9) || c.alm(3) == c.alm(10) || c.alm(3) == c.alm(9);
     }},
    {.id = "F13", .inside = "F12", .when = [](R c) {
         // The first alternative asks anareta_ancient() and the second anareta(). They are
         // separate calls that may name different planets, so one must not be swapped for the
         // other.
         return (c.cnt(309) > 2 && c.anareta_ancient() != kMercury) || (c.cnt(310) > 0 && c.anareta() != kMars) ||
                C(c, category_counter_medicine) > 0 || c.ben(kMars) > 8;
     }},
    {.id = "F14", .inside = "F13", .when = [](R c) {
         return (c.prof(kMercury) > 0.2 && c.ben(kMars) > 5) ||
                (c.act(kMars) > 0 && C(c, category_counter_medicine) > 0) ||
                (c.anareta() != kPluto && c.act(kMercury) > 0.1);
     }},
    {.id = "F15", .inside = "F14", .when = [](R c) {
         return (c.cnt(610) > 3 && c.prof(kSaturn) > 1 && c.mcasp(kMars) == 1) ||
                (c.prof(kMercury) > 0.5 && c.prof(kMoon) < 2 && c.aph(kMars) > 52) ||
                (c.alcocoden() == kMoon && c.cnt(610) > 3 && c.prof(kVenus) < 1 &&
                 C(c, category_counter_medicine) > 0);
     }},
    {.id = "F16", .inside = "F15", .when = [](R c) {
         // Holds the general medical sentence and opens the two specialities F17 and F18, which
         // therefore appear only after it. These two are siblings with compatible limits, so both
         // can follow. The first two alternatives show the trade: cnt(1012) at 4 misses the first,
         // but passes the second if cnt(310) is above 1 and Mars meets the limits there.
         return (c.cnt(1012) > 4 && c.ess(kMars) > 1.5 && c.sup(kMars) > 12) ||
                (c.cnt(310) > 1 && c.cnt(1012) > 3 && abs(c.ess(kMars)) > 6 && c.sup(kMars) > 9 &&
                 c.mal(kMars) < 12) ||
                (c.prof(kMars) > 1.5 && c.prof(kSaturn) > 1.3 && c.ess(kMars) > 6 && abs(c.ess(kMercury)) > 5 &&
                 c.ben(kMercury) > 6 && c.cnt(910) > 3) ||
                (c.prof(kMars) > 0.1 && c.prof(kVenus) < 1 && c.prof(kJupiter) < 1 && c.prof(kUranus) < 1 &&
                 c.prof(kNeptune) < 1 && c.prof(kPluto) < 1 && c.cnt(612) > 2);
     },
     .to = emit_profession_line, .text = "Медицина."},
    {.id = "F17", .inside = "F16", .when = [](R c) {
         return c.prof(kVenus) < 1 && c.prof(kMoon) < 1 && c.aux(kMercury) > 0 && c.prof(kSaturn) > 2 &&
                c.act(kMars) > 0 && c.ben(kMars) > 8 && c.sup(kMars) > 3.5 && c.aph(kMars) > 50;
     },
     .to = emit_profession_line, .text = "Гинеколог."},
    {.id = "F18", .inside = "F16", .when = [](R c) {
         return c.prof(kSaturn) > 1 && c.cnt(610) > 3 && c.aph(kSaturn) > 80 && c.ben(kSaturn) > 22;
     },
     .to = emit_profession_line, .text = profession_lines::kPathologist},

    // H: teacher, bank employee, official.
    {.id = "H1", .when = [](R c) {
         // Ceilings on five planets that apply to the teacher, bank and official rows alike, since
         // H2, H5 and H9 all hang on this one. Raising a limit here widens all three branches.
         return c.prof(kPluto) < 2 && c.prof(kNeptune) < 1 && c.prof(kUranus) < 1.5 && c.prof(kSaturn) < 2.5 &&
                c.prof(kMoon) < 3;
     }},
    {.id = "H2", .inside = "H1", .when = [](R c) {
         return (SIG(c) == kMercury && SIG2(c) == kJupiter && abs(c.ess(kMercury)) > 1) ||
                (SIG(c) == kJupiter && SIG2(c) == kMercury);
     }},
    {.id = "H3", .inside = "H2", .when = [](R c) {
         // An honour of exactly 2 still passes, unlike the strict limits around it. The bank and
         // official branch through H6 needs honour above 2, so a chart that passes here cannot
         // also pass there.
         return c.cross_mutable() > 4 && c.cross_cardinal() < 5.5 && c.honour() <= 2 && c.prof(kJupiter) > 1.4 &&
                c.prof(kMercury) > 0.7 && c.prof(kVenus) < 1;
     }},
    {.id = "H4", .inside = "H3", .when = [](R c) {
         // The planet returned by lord(3) is passed straight on to ben(), so it must be a valid
         // planet number. A teacher count above 0 does not loosen the rest: that route asks for a
         // Mercury aph above 80 and a lord's ben above 8, against 70 and 2 in the first, but it
         // drops the limit on Mercury's own ben.
         return (c.ben(kMercury) > 9 && c.anareta() != kJupiter && c.aph(kMercury) > 70 && c.ben(c.lord(3)) > 2) ||
                (C(c, category_counter_teacher) > 0 && c.aph(kMercury) > 80 && c.ben(c.lord(3)) > 8 &&
                 c.sup(kJupiter) > 2);
     },
     .to = emit_profession_line, .text = "Преподаватель."},
    {.id = "H5", .inside = "H1", .when = [](R c) {
         return (SIG(c) == kJupiter && C(c, category_counter_sport) < 2 && C(c, category_counter_medicine) < 2) ||
                SIG(c) == kSun || (SIG(c) == kMars && c.prof(kJupiter) > 1) ||
                (SIG(c) == kSaturn && c.prof(kJupiter) > 1 && c.vedic(kSaturn) == "BL");
     }},
    {.id = "H6", .inside = "H5", .when = [](R c) {
         return c.honour() > 2 && c.prof(kVenus) < 2 && c.alcocoden() != kNeptune && c.aux(kNeptune) < 0.5 &&
                c.prof(kMoon) < 1 && c.ben(kSaturn) > 9;
     }},
    {.id = "H7", .inside = "H6", .when = [](R c) {
         return (c.alcocoden() == kJupiter && c.anareta() != kJupiter && c.ben(kJupiter) > 13 &&
                 C(c, category_counter_banker) > 0) ||
                (C(c, category_counter_banker) > 0 && c.aph(kJupiter) > 65 && c.sup(kJupiter) > 6) ||
                (c.prof(kJupiter) > 1 && c.prof(kSaturn) > 0.5 && c.ben(kJupiter) > 7 && abs(c.ess(kJupiter)) > 9);
     }},
    {.id = "H8", .inside = "H7", .when = [](R c) {
         // Honour is tested in each route, above 3, 2 and 4 in turn. With honour at 2.5 only the
         // second can hold, and it then needs the mal of the planet lord(1) names below 17 and
         // Jupiter's ess beyond 2 in size.
         return (c.honour() > 3 && c.prof(kJupiter) > 2 && c.sup(kJupiter) > 13 && c.prof(kMercury) > 2) ||
                (c.mal(c.lord(1)) < 17 && c.prof(kJupiter) > 0 && c.alcocoden() != kMercury &&
                 abs(c.ess(kJupiter)) > 2 && c.sup(kJupiter) > 5 && c.honour() > 2) ||
                (c.honour() > 4 && c.prof(kJupiter) > 0.5 && c.aux(kJupiter) > 0);
     },
     .to = emit_profession_line,
     .text = "Банковский служащий,начальник,директор,депутат,министр и т.п.или область закона,экономики."},
    {.id = "H9", .inside = "H1", .when = [](R c) { return !c.lbl(308).empty(); }},
    {.id = "H10", .inside = "H9", .when = [](R c) {
         // Reached only when the label for 308 is not empty, by H9. Here Mars and the Sun pass
         // outright, while Jupiter and Saturn carry conditions of their own. The row does not
         // depend on H5, so the official's sentence can come with or without the bank one.
         return SIG(c) == kMars || (SIG(c) == kJupiter && c.sup(kJupiter) > 5 && c.birth_lord() != kVenus) ||
                (SIG(c) == kSaturn && c.vedic(kSaturn) == "BL") || SIG(c) == kSun;
     }},
    {.id = "H11", .inside = "H10", .when = [](R c) {
         return (c.prof(kJupiter) > 2 && c.ben(kSaturn) > 10 && c.prof(kVenus) < 1) ||
                (c.prof(kMoon) < 1 && c.prof(kMercury) < 1 && c.prof(kSaturn) > 0 && c.prof(kMars) > 0) ||
                (c.prof(kSaturn) > 2 && c.ben(kSaturn) > 8) ||
                (c.aph(kMars) > 50 && c.prof(kSaturn) > 0.5 && c.aux(kSaturn) > 0);
     }},
    {.id = "H12", .inside = "H11", .when = [](R c) {
         return (c.aph(kSaturn) > 58 && c.sup(kSaturn) > 3.5 && c.aph(kJupiter) > 70 && c.ben(kJupiter) > 11 &&
                 c.prof(kVenus) < 1 && c.ben(kSaturn) > 11) ||
                (c.aux(kJupiter) > 2 && c.aux(kMars) > 0 && c.anareta() != kSaturn && c.cross_mutable() < 6 &&
                 c.aph(kSaturn) > 45 && c.prof(kVenus) < 1.5 && c.prof(kUranus) < 1 && c.prof(kNeptune) < 1 &&
                 c.ben(kSaturn) > 8);
     },
     .to = emit_profession_line, .text = "Чиновник,администратор,менеджер."},

    // J: the estate agent.
    {.id = "J1", .when = [](R c) {
         return (SIG(c) == kSaturn && c.anareta() != kMercury && c.earth() > 5.5) ||
                (SIG(c) == kMercury && c.prof(kSaturn) > 0.6 && c.anareta() != kMercury && c.ben(c.lord(4)) > 8);
     }},
    {.id = "J2", .inside = "J1", .when = [](R c) {
         // The planet ruler(4) returns is kept once and used as an index for both sup and ess.
         // Jupiter has to lie strictly between 1 and 2, so 1.5 passes while 1 and 2 both fail.
         // Together with J1, the anareta may be neither Mercury nor Saturn.
         const int r4 = c.ruler(4);
         return c.honour() < 2 && c.cross_mutable() > 6 && c.ben(kMercury) > 2 && c.sup(r4) > 5 && c.earth() > 4.5 &&
                C(c, category_counter_creative) < 1 && C(c, category_counter_medicine) < 1 &&
                C(c, category_counter_painter) < 1 && c.prof(kJupiter) > 1 && c.prof(kJupiter) < 2 &&
                c.ben(kSaturn) > 8 && c.aph(kSaturn) > 69 && c.sup(kSaturn) > 6.5 && abs(c.ess(r4)) > 1.5 &&
                c.anareta() != kSaturn;
     },
     .to = emit_profession_line, .text = "Агент по недвижимости,риэлтер,маклер и т.п."},

    // K: electronics and computing, for men born after 1948.
    {.id = "K1", .when = [](R c) {
         // Four ways in, of which the last two lean on Uranus's own strength. A Uranus value of
         // 1.45 can pass the third with honour below 2.5 and aph above 55; the fourth, for Mars,
         // has no honour limit but needs Uranus above 1.5 and further tests. K2 then requires a
         // year above 1948, so 1948 itself is out.
         return (SIG(c) == kUranus && SIG2(c) != kMoon) || (SIG(c) == kMercury && c.prof(kUranus) > 0.5) ||
                (c.prof(kUranus) > 1.4 && c.honour() < 2.5 && c.aph(kUranus) > 55) ||
                (SIG(c) == kMars && c.prof(kUranus) > 1.5 && c.ben(kMercury) > 9 && abs(c.karm(kUranus)) > 7 &&
                 c.aph(kUranus) > 55 && c.sup(kUranus) > 9);
     }},
    {.id = "K2", .inside = "K1", .when = [](R c) { return c.year() > 1948 && c.sex() == kMale; }},
    {.id = "K3", .inside = "K2", .when = [](R c) {
         return (c.prof(kUranus) > 0.5 && c.prof(kJupiter) < 1 && c.aph(kUranus) > 45 && c.ben(kMercury) > 2 &&
                 c.mcasp(kMercury) == 1) ||
                (c.prof(kUranus) > 0.5 && c.aux(kUranus) > 0.1 && c.sup(kUranus) > 1) ||
                (c.prof(kUranus) > 1 && c.tenth() == kMercury && c.sup(kUranus) > 1 && c.aph(kUranus) > 55 &&
                 c.ben(kMercury) > 2);
     }},
    {.id = "K4", .inside = "K3", .when = [](R c) {
         return c.sex() == kMale && c.prof(kSun) < 1 && c.prof(kMoon) < 1.2 && c.prof(kVenus) < 2.2 &&
                c.prof(kSaturn) < 2 && c.prof(kNeptune) < 1 && c.prof(kPluto) < 1;
     },
     .to = emit_profession_line, .text = profession_lines::kElectronics},
    {.id = "K5", .inside = "K4", .when = [](R c) {
         // Adds a narrower sentence after the electronics one, since it hangs on K4. A Uranus
         // value of 1 needs mcasp equal to 1, while 1.9 can do without it if aph is above 80. The
         // row also carries a score of 1 for the intellectual counter.
         return (c.prof(kUranus) > 0.5 && c.mcasp(kUranus) == 1) || (c.prof(kUranus) > 1.8 && c.aph(kUranus) > 80);
     },
     .to = emit_profession_line, .text = "Kомпьютерщик.",
     .score = {"category_counter_intellectual", counter<category_counter_intellectual>, 1}},

    // L: a second creative rule, skipped right after "Творческая профессия.".
    {.id = "L1", .when = [](R c) { return SIG(c) == kVenus || SIG(c) == kNeptune || SIG(c) == kMoon; }},
    {.id = "L2", .inside = "L1", .when = [](R c) {
         // The comparison works because E6 emits the very same constant; a separate literal with a
         // slightly different wording would let the sentence through twice. It looks at current()
         // when the row is tested, so this block has to stay after block E.
         return c.prof(kSun) < 1 && c.prof(kMercury) < 2 && c.prof(kSaturn) < 1 && c.prof(kUranus) < 1 &&
                c.prof(kPluto) < 1 && c.current() != profession_lines::kCreativeProfessionSentence;
     }},
    {.id = "L3", .inside = "L2", .when = [](R c) {
         return (c.prof(kNeptune) > 0.5 && c.act(kVenus) > 0 && c.ben(kVenus) > 8 && c.mcasp(kVenus) == 1) ||
                (c.prof(kNeptune) > 4 && c.aux(kNeptune) > 0);
     },
     .to = emit_profession_line, .text = profession_lines::kCreativeProfessionSentence},

    // M: the special services.
    {.id = "M1", .when = [](R c) { return SIG(c) == kMars || SIG(c) == kPluto; }},
    {.id = "M2", .inside = "M1", .when = [](R c) {
         return c.prof(kSun) < 2 && c.sex() == kMale && c.prof(kMoon) < 1 && c.prof(kVenus) < 1 &&
                c.prof(kUranus) < 1 && c.prof(kJupiter) < 2;
     }},
    {.id = "M3", .inside = "M2", .when = [](R c) {
         // The planet ruler(12) returns is used as the index for ess(), so the test concerns
         // whichever planet holds that role. The karm and ess limits are signed here, so a
         // strongly negative value fails, unlike in the rows that take abs first.
         return c.anareta() != kPluto && c.aph(kPluto) > 75 && c.prof(kPluto) > 2 && c.karm(kPluto) > 4 &&
                c.ess(c.ruler(12)) > 3;
     },
     .to = emit_profession_line, .text = "Спецслужбы."},
}}}};
// clang-format on

}  // namespace

// Runs the first table without looking at what the section already holds, and does not report
// whether a row emitted; a caller has to ask profession_nothing_emitted for that.
void profession_rules_astrologer_creator(Session& s) {
    run_rules(kAstrologerCreator, s);
}

// Has no emptiness check of its own, so the caller must decide whether these blocks may run. The
// management table goes first, which fixes the order of the sentences and puts D4's score ahead of
// the creative count that J2 reads. The second table runs whatever the first emitted.
void profession_rules_first_group_rest(Session& s) {
    run_rules(kManagementTradeIntellect, s);
    run_rules(kArtsMarsOfficeTechnique, s);
}

// Entry point that puts the two stages in order. The astrologer table has to run before the gate,
// because its sentence is what the gate looks for: when A3 holds, the remaining blocks are
// skipped, while A1 or A2 holding without A3 adds no text and leaves the gate as it was.
void profession_first_rule_group(Session& s) {
    profession_rules_astrologer_creator(s);
    // Gate G: tested once, after the astrologer and the creator; a sentence that a
    // later block emits does not stop the blocks after it.
    if (profession_nothing_emitted(s)) profession_rules_first_group_rest(s);
}
