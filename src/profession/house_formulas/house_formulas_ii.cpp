// The formulas that begin with house II: the pairs II-III .. II-XII, their
// triples and quadruples, texted labels, the trade and business sentences and
// the counters they raise.
#include <cmath>

#include "profession/house_formulas/house_formula_context.h"
#include "reading/profession_emitter.h"
#include "reading/profession_lines.h"
#include "profession/house_formulas/formula_labels.h"

namespace {

using namespace formulas;

// Tests chart readings against fixed thresholds and turns the matches into labels, counter raises
// and emitted profession lines. The predicates contain no assignments; the writes sit in the table
// rows, which nest through inside and branch through else_of, so a refinement is reached through
// its parent. Some predicates read what other rows write: the ascendant sign, a triple's label, or
// counters such as writer and medicine. The table therefore depends on its rows being applied from
// top to bottom, and moving a row can change the result of another. The entry function builds one
// context per call and hands it to the rule runner together with the table.
bool between(double low, double x, double high) { return low < x && x < high; }

bool r1(F f) { return f.cross_mutable() > 4.5 && f.alcocoden() != kVenus && f.career() < 1; }
bool r2(F f) {
    return f.anareta() != kUranus && f.aff(kMercury) < 6 && f.ess(kMercury) > 4 && f.ben(kMercury) > 25;
}
bool r3(F f) {
    // There are two independent routes. The first looks at the mutable cross and Jupiter's sup and
    // aph; the second ignores those and asks for a strong classical ruler of house II, a
    // well-placed Jupiter and wealth above 38.
    return (f.sup(kJupiter) > 3.8 && f.cross_mutable() >= 3 && f.aph(kJupiter) > 57) ||
           (f.anareta() != kSaturn && f.ess(f.classic_ruler(2)) > 8 && f.ben(kJupiter) > 12 && f.ess(kJupiter) > 2.5 &&
            f.wealth() > 38);
}
bool r4(F f) { return f.cross_mutable() > 8 && f.birth_lord() != kVenus && f.aph(kJupiter) > 80; }
bool r5(F f) {
    // This row hangs under R4, so the mutable cross above 8, a birth lord other than Venus and
    // Jupiter's aph above 80 already hold here. What it adds is the pair strength C(203),
    // Jupiter's ben and Mercury's karm.
    return f.C(203) > 8 && f.aph(kJupiter) > 55 && f.ben(kJupiter) > 17 && f.karm(kMercury) > 2 && f.aph(kJupiter) > 75;
}
bool t1(F f) {
    const double vs = f.sep_of(kVenus, kSaturn);
    // The bounds of between are strict, so 120 passes while 112 and 128 fail. In the near window a
    // separation of exactly 0 is rejected and 5 is accepted. Both links to house IV must also
    // exceed 2, whatever the angle.
    return f.C(204) > 2 && f.C(304) > 2 && ((vs < 8 && vs != 0) || between(112, vs, 128));
}
bool r7(F f) {
    // A pure conjunction: one pair at or below its floor rejects the whole formula. The floors
    // differ by pair, for example C(408) must exceed 5 while C(409) need only exceed 1, so they
    // cannot be folded into one shared threshold.
    return f.aph(kJupiter) > 80 && f.ben(kVenus) > 9 && f.ben(kJupiter) > 20 && f.C(208) > 3 && f.C(209) > 1 &&
           f.C(210) > 2 && f.C(308) > 3 && f.C(309) > 1 && f.C(408) > 5 && f.C(409) > 1 && f.C(410) > 1 &&
           f.C(809) > 3 && f.C(810) > 3;
}
bool r8(F f) {
    // The sign is read from the context, not computed here. Row A stores it under the same parent
    // 1+, so A has to stay ahead of R8 or this test would see whatever value the context held
    // before.
    const int sign = f.formula_ascendant_sign;
    if (!(sign == 3 || sign == 5 || sign == 6 || sign == 7)) return false;
    if (!(f.list(3, 1) == kJupiter || f.list(3, 1) == kSun)) return false;
    return f.ben(kJupiter) > 9 && f.mc_aspect(kJupiter) == 1 && f.ess(kJupiter) > 9;
}
bool r9(F f) {
    // Reached through T6, so the links of II and III to IX have been checked already. The test on
    // Uranus takes the absolute karm: -5 and 5 both pass, and 4 does not.
    return f.S(203) > 2 && f.sup(kMercury) > 6 && f.even(kMercury) > f.odd(kMercury) && f.anareta() != kUranus &&
           f.anareta() != kMercury && f.aph(kUranus) > 55 && std::abs(f.karm(kUranus)) > 4;
}
// R10: gates G2, G3, G4, then the branch by the label of the triple II, III, VI.
bool r10_gates(F f) {
    // The three gates are combined with a logical and, and each of the last two offers a choice of
    // routes. With C(203) at 6, Mercury's aph at 61, Jupiter's sup at 4 and its karm at 3, the
    // first route of both g3 and g4 holds, and the cross totals are not needed.
    const bool g2 = f.career() < 1 && f.anareta() != kMercury && f.sex() == kMale;
    const bool g3 = (f.C(203) > 5 && f.aph(kMercury) > 60) ||
                    (f.cross_mutable() > 8 && f.aph(kMercury) > 75 && f.ben(kMercury) > 9 && f.cross_cardinal() < 6);
    // The second route describes a chart where the pairs 208, 309 and 310 are weak and the mutable
    // cross dominates. It does not look at C(203) at all, so it can hold when the first route
    // fails on that pair.
    const bool g4 = (f.C(203) > 5 && f.sup(kJupiter) < 5 && f.karm(kJupiter) < 4) ||
                    (f.C(208) < 2 && f.C(309) < 3 && f.C(310) < 2 && f.cross_mutable() > 7 && f.cross_cardinal() < 2);
    return g2 && g3 && g4;
}
bool r10_b1(F f) {
    // The label in slot 236 is the switch between the two R10 branches: B1 needs it to differ from
    // the II, III, VI label, B2 needs it to match. At most one of them can emit. Row T3 writes
    // that slot, so it must come before R10, and a changed label text must stay the shared
    // constant.
    return f.L(236) != formula_labels::kIIPlusIIIAndVI && f.n(category_counter_creative) < 1 && f.cross_cardinal() < 5 &&
           f.cross_mutable() > 7 && f.S(203) > 2 && f.mc_aspect(f.classic_ruler(3)) == 1 && f.C(208) < 4 &&
           f.poverty() > f.wealth() && f.aph(kJupiter) < 55;
}
bool r10_b2(F f) {
    // Here the triple with VI is present, so the test also requires the classical rulers of both
    // II and III to have an mc_aspect of 1. B1 asks that of the ruler of III alone.
    return f.L(236) == formula_labels::kIIPlusIIIAndVI && f.cross_mutable() > 6 && f.mc_aspect(f.classic_ruler(3)) == 1 && f.C(203) > 2 &&
           f.s.profession.action_lord_score[kMars] < 1 && f.alcocoden() != kVenus && f.S(203) > 3 &&
           f.mc_aspect(f.classic_ruler(2)) == 1 && f.ben(kJupiter) < 9 && f.poverty() > f.wealth();
}
bool r11(F f) {
    // R11 and R12 both sit in the negative branch 1- and do not exclude each other. A male chart
    // with mutable cross 9, career 0, Mercury's sup 5 and aph 61, Jupiter's sup 1 and aph 54, and
    // poverty above wealth satisfies both, so both lines are emitted.
    return f.career() < 1 && f.cross_mutable() > 8 && f.sup(kMercury) > 4 && f.aph(kMercury) > 60 && f.sup(kJupiter) < 3;
}
bool r12(F f) {
    return f.sex() == kMale && f.aph(kJupiter) < 55 && f.sup(kJupiter) < 2 && f.poverty() > f.wealth() &&
           f.cross_mutable() > 7;
}
bool r13(F f) { return f.career() < 2 && f.earth() > 8 && f.aph(kSaturn) > 90 && f.cross_mutable() > 8; }
// Q1 has already tested the links 210, 410 and 810. This adds the sign: S must be above zero for
// both 408 and 410, so a strong link with a zero or negative sum keeps the plain quadruple label.
bool r14(F f) { return f.wealth() > f.poverty() && f.S(408) > 0 && f.S(410) > 0; }
bool r15(F f) {
    const double mm = f.sep_of(kMoon, kMars);
    // Accepts a separation close to zero, but not zero itself, or one near a right angle. For
    // example 5 and 90 pass, while 0, 8, 82 and 98 fail. The early return means the house links
    // are not looked at without the aspect.
    if (!((mm < 8 && mm != 0) || between(82, mm, 98))) return false;
    // House X enters the formula through these links. The parent T11 covers only IV and IX,
    // although the label written by R15 names X as well.
    return f.C(210) > 2 && f.C(410) > 2 && f.C(910) > 2 && f.aph(kNeptune) > 55;
}
bool r16(F f) {
    // All the thresholds point to a burdened chart: Jupiter must rule house IV and carry aff above
    // 8, while Mars is below -4 in ess and below zero in karm. A value of exactly -4 does not
    // count.
    return f.classic_ruler(4) == kJupiter && f.aff(kJupiter) > 8 && f.ess(kMars) < -4 && f.karm(kMars) < 0;
}
bool r17(F f) {
    // Either Saturn's aph with some earth is enough, or Saturn's sup has to be backed by the vedic
    // lord of house IV and by Jupiter. The vedic lord used here is a separate lookup from the
    // classical ruler read further down, so the two may be different planets.
    const bool g5 = (f.aph(kSaturn) > 70 && f.earth() > 3) ||
                    (f.sup(kSaturn) > 4 && f.ben(f.s.natal.vedic_house_lord[4]) > 7 && f.ben(kJupiter) > 7 &&
                     f.aph(kJupiter) > 75);
    // Works from labels, treating a non-empty slot as a formula that has been found. Slot 204 is
    // filled by both 2+ and 2-, which come earlier, so its text alone does not tell which branch
    // ran; the check that S(204) is above zero supplies that.
    const bool g6 = (f.L(104) == formula_labels::kIPlusIV && !f.L(146).empty()) || (!f.L(148).empty() && !f.L(141).empty()) ||
                    !f.L(1410).empty() || (!f.L(141).empty() && !f.L(204).empty() && f.S(204) > 0);
    if (!(g5 && g6)) return false;
    // Looked up once because four of the conditions below concern this planet. It is the classical
    // ruler of IV, not the vedic lord used in g5.
    const int ruler4 = f.classic_ruler(4);
    // The prof values form a profile: Saturn must exceed 0.2 while the Moon, Venus, Jupiter,
    // Uranus and Neptune stay below their ceilings. The ruler of IV is judged by absolute ess, so
    // -6 and 6 both pass; its strength matters here, not its sign.
    return f.prof(kMoon) < 1 && f.prof(kSaturn) > 0.2 && f.prof(kVenus) < 1.5 && f.prof(kJupiter) < 1 &&
           f.prof(kUranus) < 1 && f.prof(kNeptune) < 1 && std::abs(f.ess(ruler4)) > 5 && f.ben(kSaturn) > 4 &&
           f.mc_aspect(ruler4) == 1 && f.sup(kSaturn) > 4 && f.sup(ruler4) > 4;
}
bool r18(F f) { return f.S(205) > 3 && f.vedic(kVenus) == "BL" && f.aph(kJupiter) > 60; }
bool r19(F f) {
    // This line is emitted only for a female chart that has passed T23. Every condition is
    // required, and the Moon carries most of them: sup above 8, positive ess, aph above 90, and it
    // must not be the anareta.
    return f.sex() == kFemale && f.career() < 1 && f.sup(kMoon) > 8 && f.alcocoden() != kJupiter &&
           f.alcocoden() != kSaturn && f.aph(kJupiter) < 55 && f.sup(kJupiter) < 2 && f.cross_mutable() > 8 &&
           f.anareta() != kMoon && f.ess(kMoon) > 0 && f.vedic(kMoon) == "BL" && f.aph(kMoon) > 90;
}
bool r20(F f) {
    // The rulers of VI and X are tested separately. When one planet rules both houses the same ess
    // satisfies both checks; otherwise a weak ruler in either house blocks the label.
    return f.anareta() != kSaturn && f.aph(kJupiter) > 60 && f.C(206) > 4 && f.ess(f.classic_ruler(6)) > 2 &&
           f.ess(f.classic_ruler(10)) > 2;
}
bool r21(F f) {
    // Venus has to be the classical ruler of both VI and VII, so two different rulers fail even if
    // one of them is Venus. The other limits keep Jupiter low: ess below 1, sup below 3 and aph
    // below 55.
    return f.career() < 1 && f.ess(kJupiter) < 1 && f.sup(kJupiter) < 3 && f.C(607) > 5 && f.aph(kJupiter) < 55 &&
           f.sex() == kFemale && f.classic_ruler(6) == kVenus && f.classic_ruler(7) == kVenus;
}
// The comparisons are deliberately uneven to read: 2 is enough for C(212) and C(812), but C(612)
// must be above 2. These are the tests that bring in house XII, since the parent T31 covers II, VI
// and VIII.
bool r22(F f) { return f.anareta() != kMars && f.C(212) >= 2 && f.C(612) > 2 && f.C(812) >= 2; }
bool r23(F f) {
    // Two lookups of the ruler of VI are used and should not be swapped: ruler decides whether the
    // planet is the alcocoden, while classic_ruler supplies the ess. R23 writes nothing itself; it
    // is the gate for R24 and R25.
    return f.alcocoden() != kJupiter && f.ruler(6) != f.alcocoden() && f.ess(f.classic_ruler(6)) < -5 &&
           f.ess(kSaturn) < 0;
}
bool r24(F f) { return f.C(210) < 1 && f.S(210) < 0; }
// R24 and R25 share slot 206 and can both hold. R25 comes later, so its text is the one that stays
// when the rulers of X and II are both below zero.
bool r25(F f) { return f.ess(f.classic_ruler(10)) < 0 && f.ess(f.classic_ruler(2)) < 0; }
bool r26(F f) {
    return f.S(207) > 2 && f.vedic(kMercury) == "BL" && f.vedic(kVenus) == "BL" && f.ess(kMercury) > 0 &&
           f.ess(kVenus) > 1;
}
bool r27(F f) {
    // The test that anareta is above 7 compares a planet id as a number, so its outcome depends on
    // the order of the planet constants. Reordering them would change this rule without any error.
    // Note also that Venus's sup is weighed against the aff of Mars, not against a fixed limit.
    return f.wealth() > 32 && f.anareta() != kVenus && f.anareta() > 7 && f.sup(kVenus) > f.aff(kMars) &&
           f.karm(f.cusp_ruler(2)) > 0 && std::abs(f.ess(f.classic_ruler(7))) > 4;
}
// The planet id is the array index after a cast to an unsigned type. The caller must pass a valid
// non-negative id, because a negative one would turn into a huge index.
double everyday_plus(F f, int p) { return f.s.natal.everyday_aspects_plus[static_cast<std::size_t>(p)]; }
bool r28(F f) {
    // Besides the II-VIII sum it rereads the II-III pair, requiring both S(203) and C(203) above
    // 3, and needs a non-empty label in slot 103. Career may be exactly 1 here, unlike the rules
    // that demand less than 1.
    return f.S(208) > 1 && f.birth_lord() != kVenus && f.C(309) < 3 && f.sup(kJupiter) < 4 && !f.L(103).empty() &&
           f.anareta() != kMercury && f.career() <= 1 && everyday_plus(f, kSaturn) < 2 &&
           f.aph(f.classic_ruler(2)) > 45 && f.S(203) > 3 && f.C(203) > 3 && f.karm(kMercury) < 0 &&
           f.aph(kMercury) > 50;
}
bool r29(F f) {
    // The business counter is an alternative to the entire first group, including the work year.
    // Once it is above 4 nothing else in this predicate matters. Row 1+ business raises that
    // counter by 10, so a non-negative II-III link can open this rule under 6+.
    return (f.s.work_year > 1850 && f.birth_lord() != kVenus && f.earth() > f.fire() && f.water() < 5.5 &&
            f.aph(kMars) > 65 && f.S(211) > 2 && f.n(category_counter_trade) > 1 && f.sup(kSaturn) > 4) ||
           f.n(category_counter_business) > 4;
}
bool r30(F f) {
    // For the heaviest loss label the sum S(208) must fall below -5 and the ruler of VIII below -4
    // in ess. Jupiter is also required to be weak, with sup below 2, ben below 19 and aff above 9,
    // and it must not be the alcocoden.
    return f.S(208) < -5 && f.ess(f.classic_ruler(8)) < -4 && f.sup(kJupiter) < 2 && f.alcocoden() != kJupiter &&
           f.ben(kJupiter) < 19 && f.aff(kJupiter) > 9 && f.aff(kMars) > 9;
}
bool r31(F f) {
    // Emits the same text as R28 but from the negative branch, so the two cannot both fire. The
    // demands are higher: S(203) above 9 instead of 3, C(203) above 7 instead of 3, and the ruler
    // of II above 85 in aph instead of 45. The Moon and Mercury must also be between 114 and 125
    // apart.
    return between(114, f.sep_of(kMoon, kMercury), 125) && f.sup(kJupiter) < 5 && f.anareta() != kMercury &&
           f.career() <= 1 && everyday_plus(f, kSaturn) < 2 && f.aph(f.classic_ruler(2)) > 85 && f.S(203) > 9 &&
           f.C(203) > 7 && f.karm(kMercury) < -2 && f.sup(kMercury) > 6;
}
bool r32(F f) {
    // Neptune's karm above 5 is sufficient alone; otherwise Venus has to carry the rule with some
    // support from Neptune. R32 and R33 write different slots, 2010 and 292, so both results can
    // stand together.
    return f.karm(kNeptune) > 5 ||
           (f.ben(kVenus) > 20 && f.sup(kVenus) > 7 && f.anareta() != kVenus && f.sup(kNeptune) > 5);
}
bool r33(F f) { return f.C(212) > 2 || f.C(912) > 2 || f.C(1012) > 2; }
bool r34(F f) {
    return f.anareta() != kMercury && f.karm(kSaturn) > 3 && f.ess(kMercury) > 7 && f.ben(kSaturn) > 9 &&
           f.S(209) > 1 && f.C(309) > 3;
}
// A weak II-IX link can be carried by house X. With C(209) at 1, C(210) at 5 and C(910) at 7 the
// step opens, but with C(210) at 4 it stays closed. With C(209) at 3 the other two are not
// consulted.
bool step7(F f) { return f.C(209) > 2 || (f.C(209) > 0 && f.C(210) > 4 && f.C(910) > 6); }
bool r35(F f) { return f.wealth() > f.poverty() && f.S(210) > 9 && f.ben(kJupiter) > 13; }
bool r36(F f) {
    // The first stage is about the condition of the planets and has three alternatives. Only the
    // last of them, with the Moon as alcocoden, places no limit on career.
    const bool g7 = (f.career() < 1 && f.anareta() != kMercury && f.anareta() != kVenus &&
                     std::abs(f.ess(kVenus)) > 1.5 && f.ben(kVenus) > 12 && f.aph(kVenus) > 80 && f.ben(kMercury) > 0) ||
                    (f.ess(f.classic_ruler(1)) > -1 && f.aph(kMars) > 68 && f.aph(kUranus) > 40 &&
                     f.sup(kMercury) > 1 && f.career() < 1) ||
                    (f.anareta() != kUranus && f.alcocoden() == kMoon && f.aph(kMars) > 65);
    if (!g7) return false;
    // The second stage asks for a kind of occupation: the writer counter, a strong Jupiter, the
    // painter counter with wealth, or the business counter with a pronounced Uranus. The counters
    // must already hold what earlier rows raised, such as the writer raise in R34 and the business
    // raise under 1+.
    return f.n(category_counter_writer) > 2 ||
           (f.ess(kJupiter) > 3 && f.ben(kJupiter) > 17 && f.anareta() != kJupiter && f.anareta() != kMercury &&
            f.aph(f.classic_ruler(1)) > 45) ||
           (f.wealth() > f.poverty() && f.n(category_counter_painter) > 0 && f.career() < 1.5 && f.C(208) > 2 &&
            f.aph(kUranus) > 61 && f.ess(kMercury) > 2) ||
           (f.n(category_counter_business) > 1 && f.sup(kUranus) > 4.5 && std::abs(f.karm(kUranus)) > 4 &&
            f.C(208) > 4);
}
bool r37(F f) {
    // Takes the opposite side of R35, with poverty above wealth and S(210) below -1. It only
    // rewrites the label; the line about being out of work is emitted by the nested R38, which
    // adds its own conditions.
    return f.poverty() > f.wealth() && f.career() < 1 && f.S(210) < -1 && f.birth_lord() != kJupiter &&
           f.alcocoden() != kSun && f.ben(kMars) < 10 && f.karm(kJupiter) < 3;
}
bool r38(F f) {
    return f.alcocoden() != kJupiter && f.birth_lord() != kSun && f.ess(f.classic_ruler(1)) < -4 && f.C(206) < 3;
}
bool r39(F f) {
    // The astrologer counter must exceed 1. The parent row 9+ raises it by 5 before this row is
    // considered, and R8 and R27 raise it too. The karm of Uranus counts in either direction.
    return std::abs(f.karm(kUranus)) > 4 && f.S(211) > 4 && f.n(category_counter_astrologer) > 1;
}
bool r40(F f) {
    // Mars below -6 in ess is enough alone. The other route needs an afflicted ruler of XI, a weak
    // Saturn and S(211) below -1, so -1 itself is not enough.
    return f.ess(kMars) < -6 || (f.aff(f.classic_ruler(11)) > 4 && f.ess(kSaturn) < -4 && f.S(211) < -1);
}
bool r41(F f) {
    if (f.anareta() == kPluto) return true;
    // Pluto may stand in any of the slots 1 to 4 of list 2; the first match ends the search. When
    // neither this loop nor the anareta finds Pluto, the broader label written by R40 stays in
    // slot 211.
    for (int slot = 1; slot <= 4; ++slot)
        if (f.list(2, slot) == kPluto) return true;
    return false;
}
bool r42(F f) {
    // Neptune's karm is taken without its sign, while S(212) must be positive and above 3. Either
    // Venus or Neptune as anareta rules the label out, whatever their other values.
    return f.S(212) > 3 && f.sup(kMercury) > 2 && f.anareta() != kVenus && f.anareta() != kNeptune &&
           std::abs(f.karm(kNeptune)) > 2 && f.sup(kVenus) > 2.5 && f.sup(kNeptune) > 4.5;
}
bool r43(F f) {
    const double mv = f.sep_of(kMoon, kVenus), ms = f.sep_of(kMoon, kSaturn), mn = f.sep_of(kMoon, kNeptune),
                 vs = f.sep_of(kVenus, kSaturn), vn = f.sep_of(kVenus, kNeptune);
    // One aspect among these pairs is enough. The Moon-Saturn case is the exception, since it also
    // needs Venus to have even above odd and an aph above 76. A separation of 8 between the Moon
    // and Venus passes, as does 90, but 9 does not.
    const bool g8 = mv < 9 || between(82, mv, 98) ||
                    (ms < 9 && f.even(kVenus) > f.odd(kVenus) && f.aph(kVenus) > 76) || mn < 9 || vs < 9 || vn < 9 ||
                    between(82, vn, 87);
    if (!g8) return false;
    // A writer counter above 2 settles the matter once an aspect exists. The other two routes
    // trade limits against each other: the last accepts a lower karm of Venus and ben of Mercury,
    // but asks for Neptune's aph above 75 and karm above 6.
    return f.n(category_counter_writer) > 2 ||
           (std::abs(f.karm(kNeptune)) > 3 && std::abs(f.ess(kVenus)) > 1.5 && std::abs(f.karm(kVenus)) > 3 &&
            f.ben(kMercury) > 15 && f.ben(kVenus) > 12) ||
           (f.aph(kNeptune) > 75 && f.karm(kNeptune) > 6 && std::abs(f.ess(kVenus)) > 1.5 &&
            std::abs(f.karm(kVenus)) > 2 && f.ben(kMercury) > 5 && f.ben(kVenus) > 13);
}
bool r44(F f) {
    // The medicine counter must be above zero before any alternative is tried. R22 raises it in
    // the II-VI rules, which come earlier in the table, so moving this rule ahead of them could
    // lose that support.
    const bool g9 = f.odd(kMars) > f.even(kMars) && f.aph(kNeptune) > 45 && f.sup(kNeptune) > 3.5 &&
                    f.n(category_counter_medicine) > 0;
    if (!g9) return false;
    // The shortest route needs only Neptune's sup above 8 and Mars's ben above 9. The longer ones
    // accept lower planetary values in return for links: C(206) above 7 with some C(1012), or
    // C(1012) above 5 with a modest C(206).
    return (f.sup(kNeptune) > 8 && f.ben(kMars) > 9) ||
           (f.ben(kMars) > 1 && f.C(206) > 7 && f.C(1012) > 0 && f.sup(kNeptune) > 3.5 && f.karm(kNeptune) > 1 &&
            f.aph(kMars) > 45 && std::abs(f.karm(kMoon)) > 4) ||
           (f.n(category_counter_medicine) > 0 && f.odd(kMars) > f.even(kMars) && f.ben(kMars) > 9 && f.C(206) > 2 &&
            f.C(1012) > 5 && f.aph(kNeptune) > 60 && f.sup(kNeptune) > 5) ||
           (f.ben(kMars) > 1 && f.C(206) > 7 && f.C(1012) > 0 && f.aph(kNeptune) > 45 && f.karm(kNeptune) > 1 &&
            f.aph(kMars) > 45 && std::abs(f.karm(kMoon)) > 4);
}
bool r45(F f) {
    // The two alternatives cannot hold together, because one needs the Moon as birth lord and the
    // other Venus. The first rests on a Venus-Neptune separation between 82 and 98, the second on
    // C(212) above 3 and a Venus with ess above 6.
    return (f.anareta() != kVenus && f.anareta() != kNeptune && between(82, f.sep_of(kVenus, kNeptune), 98) &&
            f.karm(kNeptune) > 6 && f.ben(kVenus) > 17 && f.aph(kNeptune) > 75 && f.aph(kVenus) > 60 &&
            f.birth_lord() == kMoon && f.mc_aspect(kNeptune) == 1) ||
           (f.C(212) > 3 && f.anareta() != kVenus && f.anareta() != kNeptune && f.ess(kVenus) > 6 &&
            f.karm(kNeptune) > 5 && f.sup(kVenus) > 6.5 && f.aph(kVenus) > 99 && f.birth_lord() == kVenus &&
            f.ben(kVenus) > 12);
}
bool r46(F f) {
    // Evaluated inside R45, so a creative label is already in slot 212 when this is tested.
    // Neptune's sup above 7 and an mc_aspect of 1 for Venus are what raise it to the fuller
    // wording.
    return f.anareta() != kMoon && f.sup(kVenus) > 3.5 && f.karm(kNeptune) > 6 && f.ben(kVenus) > 17 &&
           f.mc_aspect(kVenus) == 1 && f.sup(kNeptune) > 7;
}

// clang-format off
const FormulaTable kHouseII{"house_formulas_of_house_ii", {
    {.rows = {
        {.id = "1", .when = linked<203>},
        {.id = "1+", .inside = "1", .when = not_negative<203>, .then = put<203, formula_labels::kIIPlusIII>},
        {.id = "R1", .inside = "1+", .when = r1, .then = [](Formulas& f) {
             // Replaces the plain II+III label that the parent has put in the same slot. R2 to R5
             // also write 203, so among those that hold the last one decides the final text.
             put<203, formula_labels::kIIPlusIII_TradeAbility>(f);
             raise<category_counter_trade, 10>(f);
         }},
        {.id = "1+ business", .inside = "1+", .then = raise<category_counter_business, 10>},
        {.id = "R2", .inside = "1+", .when = r2, .then = put<203, "II+III интеллектуальный талант">},
        {.id = "R3", .inside = "1+", .when = r3, .then = put<203, "II+III приобретение транспортного средства">},
        {.id = "R4", .inside = "1+", .when = r4, .then = put<203, "II+III Купля-продажа,приобретение транспортного средства">},
        {.id = "R5", .inside = "R4", .when = r5,
         .then = put<203, "II+III Купля-продажа,приобретение транспортного средства,выгодные поездки и дела">},
        {.id = "T1", .inside = "1+", .when = t1, .then = put<234, "II+III&IV">},
        {.id = "R6", .inside = "T1", .when = positive<304>, .then = [](Formulas& f) {
             put<234, "II+III+IV талант посредничества">(f);
             raise<category_counter_trade, 5>(f);
         }},
        {.id = "R7", .inside = "1+", .when = r7, .then = [](Formulas& f) {
             // Shares slot 234 with T1 but hangs under 1+, so it does not need T1 to have held.
             // When both hold, this later and more specific label replaces the triple's.
             put<234, "II+III&IV&VIII&IX&X Формула ювелира">(f);
             raise<category_counter_jeweller, 20>(f);
         }},
        {.id = "T2", .inside = "1+", .when = linked2<205, 305>, .then = put<235, "II+III&V">},
        {.id = "T3", .inside = "1+", .when = linked2<206, 306>, .then = put<236, formula_labels::kIIPlusIIIAndVI>},
        {.id = "A", .inside = "1+", .then = [](Formulas& f) {
             // Turns the first cusp in degrees into a sign number from 1: 75 gives floor(2.5) + 1
             // = 3, and exactly 90 gives 4. R8 accepts 3, 5, 6 and 7, which means 60 up to 90 and
             // 120 up to 210, upper ends excluded.
             f.formula_ascendant_sign = static_cast<int>(std::floor(f.s.natal_cusps[1] / 30)) + 1;
         }},
        {.id = "T4", .inside = "1+", .when = linked2<207, 307>, .then = put<237, "II+III&VII">},
        {.id = "R8", .inside = "1+", .when = r8, .then = [](Formulas& f) {
             // Slot 237 normally belongs to the triple written by T4. R8 does not depend on that
             // row, so this label can also appear where the VII links were too weak for it.
             put<237, "II+III&VII Консультирующий(юрист)">(f);
             raise<category_counter_astrologer, 10>(f);
         }},
        {.id = "T5", .inside = "1+", .when = linked2<208, 308>, .then = put<238, "II+III&VIII">},
        {.id = "T6", .inside = "1+", .when = linked2<209, 309>, .then = put<239, formula_labels::kIIPlusIIIAndIX>},
        {.id = "R9", .inside = "T6", .when = r9, .then = put<239, formula_labels::kIIPlusIIIAndIX_Languages>},
        {.id = "R10", .inside = "1+", .when = r10_gates},
        {.id = "R10 B1", .inside = "R10", .when = r10_b1, .to = emit_profession_line, .text = "Частный извоз,мелкий бизнес."},
        {.id = "R10 B2", .inside = "R10", .when = r10_b2, .to = emit_profession_line,
         .text = "Деньги от использования транспортного средства или мелкий бизнес."},
        {.id = "1-", .else_of = "1+", .then = put<203, "II-III">},
        {.id = "R11", .inside = "1-", .when = r11, .to = emit_profession_line, .text = "Tорговля на вынос - уличная торговля."},
        {.id = "R12", .inside = "1-", .when = r12, .to = emit_profession_line, .text = "Частный извоз,мелкий бизнес."},

        {.id = "2", .when = linked<204, 1>},
        {.id = "2+", .inside = "2", .when = positive<204>, .then = put<204, "II+IV">},
        {.id = "R13", .inside = "2+", .when = r13, .then = put<204, "II+IV Талант земледельца,садовода и т.д">},
        {.id = "T7", .inside = "2+", .when = linked2_plus<205, 405>, .then = put<245, "II+IV+V">},
        {.id = "T8", .inside = "2+", .when = linked2_plus<206, 406>, .then = put<246, "II+IV+VI">},
        {.id = "T9", .inside = "2+", .when = linked2_plus<207, 407>, .then = put<247, "II+IV+VII">},
        {.id = "T10", .inside = "2+", .when = linked2_plus<208, 408>, .then = put<248, "II+IV+VIII">},
        {.id = "Q1", .inside = "T10", .when = linked3<210, 410, 810>, .then = put<248, "II+IV+VIII+X">},
        {.id = "R14", .inside = "Q1", .when = r14, .then = put<248, "II+IV+VIII+X Приобретение недвижимости">},
        {.id = "T11", .inside = "2+", .when = linked2_plus<209, 409>, .then = put<249, "II+IV+IX">},
        {.id = "R15", .inside = "T11", .when = r15, .then = [](Formulas& f) {
             const bool male = f.sex() == kMale;
             // The text depends on the chart's sex, so it is assigned to the slot directly; put
             // takes its text as a template argument and cannot choose one at run time. Any value
             // other than male gets the feminine form.
             f.L(249) = male ? "II+IV+IX+X Певец" : "II+IV+IX+X Певица";
             raise<category_counter_singer, 10>(f);
         }},
        {.id = "T12", .inside = "2+", .when = linked2_plus<210, 410>, .then = put<241, "II+IV+X">},
        {.id = "T13", .inside = "2+", .when = linked2_plus<211, 411>, .then = put<231, "II+IV+XI">},
        {.id = "T14", .inside = "2+", .when = linked2_plus<212, 412>, .then = put<242, "II+IV+XII">},
        {.id = "2-", .else_of = "2+", .then = put<204, "II-IV">},
        {.id = "R16", .inside = "2-", .when = r16, .then = put<204, "II-IV Чрезмерные расходы на дом и семью">},
        {.id = "R17", .inside = "2", .when = r17, .to = emit_profession_line,
         .text = "Профессиональные занятия вопросами недвижимости."},
        {.id = "T15", .inside = "2", .when = linked2_minus<205, 405>, .then = put<245, "II-IV-V">},
        {.id = "T16", .inside = "2", .when = linked2_minus<206, 406>, .then = put<246, "II-IV-VI">},
        {.id = "T17", .inside = "2", .when = linked2_minus<207, 407>, .then = put<247, "II-IV-VII">},
        {.id = "T18", .inside = "2", .when = linked2_minus<208, 408>, .then = put<248, "II-IV-VIII">},
        {.id = "T19", .inside = "2", .when = linked2_minus<209, 409>, .then = put<249, "II-IV-IX">},
        {.id = "T20", .inside = "2", .when = linked2_minus<210, 410>, .then = put<241, "II-IV-X">},
        {.id = "T21", .inside = "2", .when = linked2_minus<211, 411>, .then = put<231, "II-IV-XI">},
        {.id = "T22", .inside = "2", .when = linked2_minus<212, 412>, .then = put<242, "II-IV-XII">},

        {.id = "3", .when = linked<205>},
        {.id = "3+", .inside = "3", .when = not_negative<205>, .then = put<205, formula_labels::kIIPlusV>},
        {.id = "R18", .inside = "3+", .when = r18, .then = put<205, formula_labels::kIIPlusV_PublicTalent>},
        {.id = "T23", .inside = "3+", .when = linked2<206, 506>, .then = put<256, "II+V&VI">},
        {.id = "R19", .inside = "T23", .when = r19, .to = emit_profession_line, .text = "Oфицианткa в ресторане."},
        {.id = "T24", .inside = "3+", .when = linked2<207, 507>, .then = put<257, "II+V&VII">},
        {.id = "T25", .inside = "3+", .when = linked2<208, 508>, .then = put<258, "II+V&VIII">},
        {.id = "T26", .inside = "3+", .when = linked2<209, 509>, .then = put<259, "II+V&IX">},
        {.id = "Q2", .inside = "T26", .when = linked3<210, 510, 509>, .then = put<254, "II+V&IX&X формула артиста">},
        {.id = "T27", .inside = "3+", .when = linked2<210, 510>, .then = put<251, "II+V&X">},
        {.id = "T28", .inside = "3+", .when = linked2<211, 511>, .then = put<255, "II+V&XI">},
        {.id = "T29", .inside = "3+", .when = linked2<212, 512>, .then = put<256, "II+V&XII">},
        {.id = "3-", .else_of = "3+", .then = put<205, formula_labels::kIIMinusV>},

        {.id = "4", .when = linked<206>},
        {.id = "4+", .inside = "4", .when = positive<206>, .then = put<206, "II+VI">},
        {.id = "R20", .inside = "4+", .when = r20, .then = put<206, "II+VI Выгодная работа">},
        {.id = "T30", .inside = "4+", .when = linked2<207, 607>, .then = put<267, "II+VI&VII">},
        {.id = "R21", .inside = "T30", .when = r21, .to = emit_profession_line,
         .text = "Pаботник ЗАГСа-не руководитель,служащий."},
        {.id = "T31", .inside = "4+", .when = linked2<208, 608>, .then = put<268, "II+VI&VIII">},
        {.id = "R22", .inside = "T31", .when = r22, .then = [](Formulas& f) {
             put<268, "II+VI&VIII&XII Tалант в медицине">(f);
             raise<category_counter_medicine, 10>(f);
         }},
        {.id = "T32", .inside = "4+", .when = linked2<209, 609>, .then = put<269, "II+VI&IX">},
        {.id = "T33", .inside = "4+", .when = linked2<210, 610>, .then = put<261, "II+VI&X">},
        {.id = "T34", .inside = "4+", .when = linked2<211, 611>, .then = put<264, "II+VI&XI">},
        {.id = "T35", .inside = "4+", .when = linked2<212, 612>, .then = put<265, "II+VI&XII">},
        {.id = "4-", .else_of = "4+", .then = put<206, "II-VI">},
        {.id = "R23", .inside = "4-", .when = r23},
        {.id = "R24", .inside = "R23", .when = r24, .then = put<206, "II-VI в работе по найму проблемы">},
        {.id = "R25", .inside = "R23", .when = r25,
         .then = put<206, "II-VI проблемы в работе,неустойчивые доходы или плохой заработок">},

        {.id = "5", .when = [](F f) {
             // A C(207) above 2 opens the step at once. A value of 2 still needs Jupiter above 3.5
             // in ess and above 17 in ben, and a value of 1 never opens it.
             return f.C(207) > 2 || (f.C(207) > 1 && f.ess(kJupiter) > 3.5 && f.ben(kJupiter) > 17);
         }},
        {.id = "5+", .inside = "5", .when = positive<207>, .then = put<207, "II+VII">},
        {.id = "R26", .inside = "5+", .when = r26, .then = put<207, "II+VII Умение ладить с людьми">},
        {.id = "R27", .inside = "5+", .when = r27, .then = [](Formulas& f) {
             // Uses the same slot as R26 and already contains that row's wording, so nothing is
             // lost when both hold and this text replaces the shorter one.
             put<207, "II+VII Доход от консультаций или сотрудничества.Умение ладить с людьми">(f);
             raise<category_counter_astrologer, 10>(f);
         }},
        {.id = "5-", .else_of = "5+", .then = put<207, "II-VII">},
        {.id = "T36", .inside = "5", .when = linked2<208, 708>, .then = put<278, "II+VII&VIII">},
        {.id = "T37", .inside = "5", .when = linked2<209, 709>, .then = put<279, "II+VII&IX">},
        {.id = "T38", .inside = "5", .when = linked2<210, 710>, .then = put<270, "II+VII&X">},
        {.id = "T39", .inside = "5", .when = linked2<211, 711>, .then = put<271, "II+VII&XI">},
        {.id = "T40", .inside = "5", .when = linked2<212, 712>, .then = put<272, "II+VII&XII">},

        {.id = "6", .when = linked<208>, .then = raise<category_counter_trade, 10>},
        {.id = "6+", .inside = "6", .when = not_negative<208>, .then = put<208, "II+VIII">},
        {.id = "T41", .inside = "6+", .when = linked2<209, 809>, .then = put<289, "II&VIII&IX">},
        {.id = "T42", .inside = "6+", .when = [](F f) { return f.C(210) > 5 && f.C(810) > 2; },
         .then = put<281, "II+VIII&X">},
        {.id = "R28", .inside = "6+", .when = r28, .to = emit_profession_line, .text = "Торговля с уличных лотков."},
        {.id = "T43", .inside = "6+", .when = linked2<211, 811>, .then = put<2811, "II+VIII&XI">},
        {.id = "T44", .inside = "6+", .when = linked2<212, 812>, .then = put<2812, "II+VIII&XII">},
        {.id = "R29", .inside = "6+", .when = r29, .to = emit_profession_line, .text = profession_lines::kBusinessman},
        {.id = "6-", .else_of = "6+", .then = put<208, "II-VIII">},
        {.id = "R30", .inside = "6-", .when = r30,
         .then = put<208, "II-VIII Крупные материальные потери, долги или банкрот">},
        {.id = "R31", .inside = "6-", .when = r31, .to = emit_profession_line, .text = "Торговля с уличных лотков."},

        {.id = "7", .when = step7},
        {.id = "T45", .inside = "7", .when = linked2<210, 910>, .then = put<2010, "II&IX&X">},
        {.id = "R32", .inside = "T45", .when = r32, .then = put<2010, "II&IX&X человек искусства">},
        {.id = "R33", .inside = "T45", .when = r33, .then = put<292, "II+IX+X+XII">},
        {.id = "T46", .inside = "7", .when = linked2<211, 911>, .then = put<2011, "II&IX&XI">},
        {.id = "T47", .inside = "7", .when = linked2<212, 912>, .then = put<2012, "II&IX&XII">},
        {.id = "7+", .inside = "7", .when = not_negative<209>, .then = put<209, "II+IX">},
        {.id = "R34", .inside = "7+", .when = r34, .then = [](Formulas& f) {
             put<209, formula_labels::kIIPlusIX_Scholar>(f);
             // The writer counter is read later by R36 and R43, where a value above 2 satisfies a
             // whole alternative. Changing this amount or the row's place can therefore alter
             // lines emitted for houses X and XII.
             raise<category_counter_writer, 10>(f);
         }},
        {.id = "7+ sport", .inside = "7+", .then = raise<category_counter_sport, 10>},
        {.id = "7-", .else_of = "7+", .then = put<209, "II-IX">},

        {.id = "8", .when = linked<210>},
        {.id = "8+", .inside = "8", .when = not_negative<210>, .then = put<210, "II+X">},
        {.id = "R35", .inside = "8+", .when = r35, .then = put<210, "II+X Xорошо оплачиваемая работа">},
        {.id = "R36", .inside = "8+", .when = r36, .to = emit_profession_line,
         .text = "Свободная профессия (художник,писатель,свободный репортер и т.п) или свой бизнес.",
         .then = raise<category_counter_painter, 3>},
        {.id = "8-", .else_of = "8+", .then = put<210, "II-X">},
        {.id = "R37", .inside = "8-", .when = r37, .then = put<210, "II-X формула безработного">},
        {.id = "R38", .inside = "R37", .when = r38, .to = emit_profession_line, .text = "Безработный или случайные заработки."},
        {.id = "T48", .inside = "8", .when = linked2<211, 1011>, .then = put<2011, "II&X&XI">},
        {.id = "T49", .inside = "8", .when = linked2<212, 1012>, .then = put<2012, "II&X&XII">},

        {.id = "9", .when = linked<211>},
        {.id = "9+", .inside = "9", .when = not_negative<211>, .then = [](Formulas& f) {
             // Done for every chart that reaches 9+, whether or not R39 follows. A chart that
             // passes R39 as well gets a second raise of 5.
             raise<category_counter_astrologer, 5>(f);
             put<211, "II+XI">(f);
         }},
        {.id = "R39", .inside = "9+", .when = r39, .then = [](Formulas& f) {
             put<211, "II+XI талант в астрологии">(f);
             raise<category_counter_astrologer, 5>(f);
         }},
        {.id = "9-", .else_of = "9+", .then = put<211, "II-XI">},
        {.id = "R40", .inside = "9-", .when = r40,
         .then = put<211, "II-XI Потери в результате неожиданных неблагоприятных обстоятельств,аварий,социальных бедствий,банкротств акционерных обществ,товариществ,кооперативов">},
        {.id = "R41", .inside = "R40", .when = r41,
         .then = put<211, "II-XI Потери из-за стихийных бедствий,аварий,социальных бедствий,банкротств">},
        {.id = "T50", .inside = "9", .when = linked2<212, 1112>, .then = put<2112, "II&XI&XII">},

        {.id = "10", .when = linked<212>},
        {.id = "10+", .inside = "10", .when = not_negative<212>, .then = put<212, "II+XII">},
        {.id = "R42", .inside = "10+", .when = r42, .then = [](Formulas& f) {
             put<212, formula_labels::kIIPlusXII_ArtTalent>(f);
             // R10 B1 requires the creative counter to be below 1, but it belongs to the first
             // group of rows. Raising the counter here leaves that earlier decision untouched,
             // which would change if these rules were moved ahead of it.
             raise<category_counter_creative, 10>(f);
         }},
        {.id = "R43", .inside = "10+", .when = r43, .to = emit_profession_line,
         .text = "Писатель,композитор,артист,художник,музыкант и т.д.", .then = raise<category_counter_creative, 10>},
        {.id = "R44", .inside = "10+", .when = r44, .to = emit_profession_line,
         .text = "Талант в психологии,в психиатрии,в медицине.",
         .then = [](Formulas& f) { f.s.profession.profession_rule_counter += 1; }},
        {.id = "10-", .else_of = "10+", .then = put<212, "II-XII">},
        {.id = "R45", .inside = "10-", .when = r45, .then = put<212, "II-XII Tалант связанный с творчеством и вдохновением.">},
        // Writes its label and counters and emits nothing.
        {.id = "R46", .inside = "R45", .when = r46, .then = [](Formulas& f) {
             // Overwrites the shorter label from R45 in slot 212, so the chart ends with one
             // creative label for the pair.
             put<212, "II-XII Tалант,связанный с вдохновением(творческие люди,писатели,артисты,музыканты и т.п.)">(f);
             raise<category_counter_writer, 10>(f);
             raise<category_counter_creative, 10>(f);
         }},
    }},
}};
// clang-format on

}  // namespace

void house_formulas_of_house_ii(Session& s) {
    // The context is local to the call, so the ascendant sign kept in it does not carry over to
    // another run. Results meant to last have to go into the session, as R44 does with its rule
    // counter.
    Formulas f{{s}};
    rules::run(kHouseII, s, f);
}
