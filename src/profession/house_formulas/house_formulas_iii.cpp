// The formulas that begin with house III: the pairs III-IV .. III-XII with their
// triples, the texted labels, the house IV lines of 4.doc, the intellectual and
// trade sentences and the counters they change.
#include <cmath>

#include "profession/house_formulas/house_formula_context.h"
#include "reading/profession_emitter.h"
#include "report/report_channels.h"
#include "profession/house_formulas/formula_labels.h"

namespace {

using namespace formulas;

// Both bounds are strict, so a value sitting on a limit fails: between(142, 145, 145) is false and
// between(142, 143.5, 145) is true. The separation windows below all rely on this.
bool between(double low, double x, double high) { return low < x && x < high; }

// --- III with IV to VIII ---------------------------------------------------------

bool d4(F f) { return f.ess(f.classic_ruler(4)) > 4 && f.sup(f.classic_ruler(4)) > 8; }
// Row D5 sits inside D4, so the two limits on the ruler of house 4 in d4 already hold when this is
// asked. It adds only the anareta and Moon conditions.
bool d5(F f) { return f.anareta() != kSaturn && f.sup(kMoon) > 8; }
// Its row D6 hangs under row 2, which asks only for C(310) above zero. Nothing from the III-IV
// branch can be assumed here, which is why the link 410 is tested on its own.
bool d6(F f) {
    // The ruler of house 4 is looked up in two ways: classic_ruler(4) for the sup limit and
    // vedic_house_lord[4] for the "BL" test. They may be different planets, so one must not be
    // swapped for the other.
    return f.C(410) >= 2 && f.sup(kSaturn) > 4 && f.sup(f.classic_ruler(4)) > 4 &&
           f.vedic(f.s.natal.vedic_house_lord[4]) == "BL";
}
// Row D7 is inside D6, so this limit applies to the same classic ruler of house 4 that has already
// passed the sup limit in d6. Exactly 70 fails.
bool d7(F f) { return f.aph(f.classic_ruler(4)) > 70; }
// Works in two stages: a common gate on links 204, 203 and 304 and on the yang/yin balance, then
// either of two planet patterns.
bool estate_agent(F f) {
    // All four conditions are needed by both patterns below. Equal yang and yin fails, since the
    // comparison is strict. The S(304) limit that decides for both patterns is the 3 used here.
    if (!(f.C(204) > 3 && f.C(203) > 2 && f.harmonic_yang() > f.harmonic_yin() && f.S(304) > 3)) return false;
    // The first pattern excludes two anareta planets and leans on Saturn, Chiron and the cusp
    // ruler of house 4. The second has no anareta condition. Where std::abs is used only the size
    // counts, so a karm of -4 for Saturn passes as 4 does.
    return (f.anareta() != kMercury && f.anareta() != kPluto && std::abs(f.karm(kSaturn)) > 3 &&
            f.sup(f.cusp_ruler(4)) > 3 && f.earth() > f.fire() && f.karm(kChiron) > 3 && f.aph(kSaturn) > 60) ||
           (f.ben(f.s.natal.vedic_house_lord[4]) > 2 && f.ess(f.classic_ruler(4)) > 1 && f.S(304) > 2 &&
            f.ess(kMercury) > 5 && std::abs(f.ess(kSaturn)) > 8 && std::abs(f.karm(kChiron)) > 2);
}
// Shared gate for rows R2 and R3, which are both nested in G. A change here affects both
// sentences, and neither intellect nor higher_education repeats the ruler(9) condition.
bool gate_g(F f) { return f.anareta() != kMercury && f.anareta() != kSaturn && f.ruler(9) != kSaturn; }
// Reached only through gate_g, so Mercury and Saturn are already ruled out as anareta, although
// neither is mentioned here.
bool intellect(F f) {
    // Mercury has to beat Venus strictly on ess, and its aph must exceed 75, the tighter of the
    // two aph limits in this expression. The alcocoden exclusions reject three planets one by one,
    // so every other value passes.
    return f.career() < 3 && f.ess(kMercury) > f.ess(kVenus) && f.aph(kMercury) > 75 && f.mc_aspect(kMercury) == 1 &&
           f.ben(kMercury) > 9 && f.birth_lord() != kVenus && f.alcocoden() != kPluto && f.alcocoden() != kVenus &&
           f.alcocoden() != kMars && f.aph(kMercury) > 65;
}
// Like intellect, this runs behind gate_g, but the two rows are siblings, so one person can
// receive both sentences.
bool higher_education(F f) {
    // Kept in a local because the same planet is tested for aspect, ess, anareta and aph. The cusp
    // ruler of house 9 is a separate lookup and is compared with the anareta as well.
    const int ruler9 = f.classic_ruler(9);
    // The ruler of house 3 is judged by size, the ruler of house 9 by sign too: an ess of -2
    // passes for the first and fails for the second.
    return std::abs(f.ess(f.classic_ruler(3))) > 1 && f.mc_aspect(ruler9) == 1 && f.ben(kMercury) > 2 &&
           f.ess(ruler9) > 1 && f.anareta() != ruler9 && f.anareta() != f.cusp_ruler(9) && f.aph(ruler9) > 65 &&
           f.C(310) > 1;
}
// Its row writes label 340, which row T6 writes too when III, IV and X are linked. The conditions
// are independent, so the row order matters when both match.
bool r4(F f) { return f.C(304) > 17 && f.C(410) > 3; }
// A second route to an estate-agent sentence, independent of estate_agent. Both rows are siblings
// under 1+, so both texts can be emitted in one run.
bool r5(F f) {
    // Here earth must beat fire and also exceed 6 by itself: earth 5 against fire 2 fails. The
    // Venus action-lord score is an upper limit, so a high score blocks the sentence.
    return f.earth() > f.fire() && f.earth() > 6 && f.s.profession.action_lord_score[kVenus] < 1 && f.C(203) > 7 &&
           f.C(410) > 5 && f.sup(kSaturn) > 9 && f.C(308) > 0 && f.C(204) > 5;
}
// Decides whether the manager row is tried at all. Its parent M matches only when label 203 equals
// the II+III label text exactly, so that label has to be in place before this table runs.
bool gate_v(F f) {
    const double vs = f.sep_of(kVenus, kSaturn);
    // Any one of three ways is enough. A Venus-Saturn separation of 60 passes through the 52 to 68
    // window even when Venus and Mars are weak, while 52 or 68 exactly does not.
    return (f.ben(kVenus) > 20 && f.prof(kMars) > 1) || between(142, vs, 145) || between(52, vs, 68);
}
// First asks for a suitable Mercury separation from Mars or Pluto, then for one of two strength
// patterns.
bool manager(F f) {
    const double mm = f.sep_of(kMercury, kMars), mp = f.sep_of(kMercury, kPluto);
    // A Mercury-Mars separation of exactly 0 is deliberately not counted as close. With mm 0 and
    // mp 90 the 83 to 97 window still lets the formula go on; with mm 0 and mp 40 it stops here.
    if (!((mm < 7 && mm != 0) || mp > 173 || between(83, mp, 97) || between(53, mp, 67))) return false;
    // The first pattern wants the ruler of house 3 above 80 on aph. The second accepts anything
    // above 50, but in return limits C(208) and needs C(308) above 2.
    return (f.sep_of(kSun, kMercury) < 15 && f.aph(f.classic_ruler(3)) > 80 && f.C(103) > 3 && f.C(203) > 3) ||
           (f.aph(f.classic_ruler(3)) > 50 && f.C(208) < 3 && f.C(308) > 2);
}
// The second alternative stands alone: C(507) of 3 passes even when C(306) and C(506) are zero.
// Row R7 nested below therefore can't assume a link between III and VI.
bool t9(F f) { return (f.C(306) >= 2 && f.C(506) > 2) || f.C(507) >= 3; }
// One pattern is built on Jupiter, the other mainly on Mercury. With S(305) equal to 1 only the
// second can succeed, because the first needs more than 1.
bool r7(F f) {
    return (f.S(305) > 1 && std::abs(f.ess(kJupiter)) > 4 && f.ben(kJupiter) > 12 && f.sup(kJupiter) > 6 &&
            f.aph(kJupiter) > 58) ||
           (f.S(305) > 0 && f.anareta() != kMercury && f.ess(kMercury) > 4 && std::abs(f.ess(kJupiter)) > 3 &&
            f.sup(kMercury) > 2.4);
}
// Its row writes label 357, the same one as T10, but is nested in 3+ and not in T10, so the
// teacher text doesn't depend on the link with VII.
bool r8(F f) {
    // At least one of labels 235 and 237 must hold text. No row of this table writes them, so they
    // have to be filled earlier; otherwise the teacher text can't appear.
    if (f.L(235).empty() && f.L(237).empty()) return false;
    return f.anareta() != kJupiter && f.anareta() != kMercury && f.birth_lord() != kNeptune && f.sup(kMercury) > 3 &&
           f.ess(kMercury) > 0 && std::abs(f.ess(kJupiter)) > 2.5 && f.sup(kJupiter) > 3.8;
}
// Exact match on two list entries, with no strength limits. Its row refines label 369, which the
// parent T18 has already written.
bool r9(F f) { return f.list(3, 1) == kMercury && f.list(6, 1) == kSaturn; }
// Evaluated only on the negative side of III-VIII. Either the classic rulers of houses 8 and 3 are
// both below zero, where zero itself doesn't count, or Mars is entry 1 of list 8 and lies below
// -4.
bool r11(F f) {
    return (f.ess(f.classic_ruler(8)) < 0 && f.ess(f.classic_ruler(3)) < 0) ||
           (f.list(8, 1) == kMars && f.ess(kMars) < -4);
}

// --- III with IX to XII ----------------------------------------------------------

bool creative_success(F f) {
    // Both alternatives require C(310) above 2 and Mercury above 2.5 on ess. The first then relies
    // on Neptune and Venus, the second on the ruler of house 9 and a Mercury-Mars separation
    // strictly between 80 and 98.
    return (f.aph(kNeptune) > 45 && f.ess(kVenus) > 0 && f.ben(kVenus) > 8 && f.C(310) > 2 && f.ess(kMercury) > 2.5) ||
           (f.C(310) > 2 && f.anareta() != kMercury && f.ess(f.classic_ruler(9)) > 3 && f.sup(kMercury) > 3 &&
            f.ess(kMercury) > 2.5 && between(80, f.sep_of(kMercury, kMars), 98));
}
// Nested in 9 R1, so creative_success must hold too. A separation of 100 fits here but lies
// outside the 80 to 98 window there, so this row can be reached only through the Neptune and Venus
// alternative.
bool intellectual_creation(F f) {
    return f.S(309) > 5 && f.C(310) > 3 && f.aph(kChiron) > 20 && f.ess(f.classic_ruler(9)) > 5 &&
           f.sup(kMercury) > 7 && f.ess(kMercury) > 7 && between(99, f.sep_of(kMercury, kMars), 101);
}
// Mercury is not required to be the strongest by prof: Mercury at 0.7 with the Sun at 0.9 still
// passes, since the others only have to stay below 1. Equal odd and even values for Mercury fail.
bool intellectual_profession(F f) {
    return f.prof(kMercury) > 0.6 && f.prof(kMoon) < 1 && f.prof(kSun) < 1 && f.prof(kPluto) < 1 &&
           f.odd(kMercury) > f.even(kMercury) && f.anareta() != kSaturn && f.ben(kMercury) > 7 &&
           f.aph(kMercury) > 70 && f.anareta() != kMercury;
}
// Mostly a profile of upper limits: Jupiter has to be weak on aph, ben and sup together, while the
// mutable cross and Mercury are strong. Raising a Jupiter value can therefore remove this
// sentence.
bool supplier(F f) {
    return f.sex() == kMale && f.earth() > 3 && f.fire() < 2 && f.aph(kJupiter) < 70 && f.ben(kJupiter) < 7 &&
           f.ben(f.s.natal.vedic_house_lord[3]) > 5 && f.career() < 2 && f.cross_cardinal() < 5.5 &&
           f.cross_mutable() > 6 && f.sup(kJupiter) < 4 && f.C(103) > 0 && f.aph(kMercury) > 80;
}
// House 4 is judged through three lookups: vedic lord, classic ruler and cusp ruler. When classic
// and cusp ruler are the same planet, its karm has to exceed 4, the stricter of the two limits.
bool letting(F f) {
    return f.S(204) > 3 && f.ben(f.s.natal.vedic_house_lord[4]) > 10 && f.karm(f.classic_ruler(4)) > 3 &&
           f.ess(f.classic_ruler(4)) > 4 && f.karm(f.cusp_ruler(4)) > 4;
}
// Serves as the gate for rows 10 R7 and 10 R8 as well as for its own label and counter. Both
// depend on it to exclude Mercury as anareta.
bool r6(F f) { return f.anareta() != kMercury && f.birth_lord() != kVenus && f.alcocoden() != kVenus; }
// The Venus limit is a ceiling: at 15 or more the sentence is dropped however strong Mercury is.
bool r7x(F f) { return f.karm(kMercury) > 8 && f.S(310) > 4 && f.sup(kMercury) > 12 && f.ben(kVenus) < 15; }
// Needs one of three Mercury openings first, then a fixed set of limits on Mercury, Jupiter, Venus
// and the ruler of house 3.
bool r8x(F f) {
    const double mm = f.sep_of(kMercury, kMars);
    // Separation 0 is excluded from the close case, as in manager. A separation of 90 with a
    // Mercury ess of -3 passes through the last opening, because only the size is compared there;
    // a separation of 0 with an ess of 5 passes none.
    if (!(f.ess(kMercury) > 7 || (mm < 8 && mm != 0) || (between(82, mm, 98) && std::abs(f.ess(kMercury)) > 2)))
        return false;
    return f.sup(kMercury) > 8 && f.anareta() != kSaturn && std::abs(f.ess(kJupiter)) > 9 &&
           f.ben(f.classic_ruler(3)) > 7 && f.ben(kVenus) < 15;
}
// Accepts exactly two pairs of rulers for houses 3 and 10, each with its own Mercury limit. The
// row is nested in 10+, not in 10 R6, so it repeats the Mercury anareta exclusion itself.
bool r9x(F f) {
    if (!(f.anareta() != kSaturn && f.anareta() != kMercury)) return false;
    // Jupiter with Venus needs a Mercury sup above 6, the Sun with Saturn above 9. A Mercury value
    // of 7 is thus enough for the first pair only.
    return (f.classic_ruler(3) == kJupiter && f.sup(kMercury) > 6 && f.classic_ruler(10) == kVenus) ||
           (f.classic_ruler(3) == kSun && f.sup(kMercury) > 9 && f.classic_ruler(10) == kSaturn);
}
// Tried only after r9x has matched, so one of its two ruler pairs is already given. It strengthens
// that result with higher demands on Mercury.
bool r10x(F f) { return f.S(310) > 2 && f.ben(kMercury) > 12 && f.aph(kMercury) > 99; }
// A gate on Uranus and the astrologer counter comes first; after it either a link pattern or a
// strong Uranus is sufficient.
bool r11x(F f) {
    // The parent row 11+ raises this same counter, and T18 and Q3 may have done so earlier. Moving
    // those rows after this one would change what is read here.
    if (!(f.anareta() != kUranus && f.n(category_counter_astrologer) > 1 && f.sup(kMercury) > 3 &&
          std::abs(f.karm(kUranus)) > 1.5 && f.aph(kUranus) > 55))
        return false;
    // With a Uranus sup of 6 the whole first alternative is irrelevant. Between 3 and 5.8 the link
    // 311, Saturn and both Moon exclusions decide.
    return (f.S(311) > 2 && f.mal(kSaturn) < 8 && f.birth_lord() != kMoon && f.alcocoden() != kMoon) ||
           f.sup(kUranus) > 5.8;
}
// A single chain with no alternatives. Saturn must carry "BL" and have an ess above 3 in size, so
// a strongly negative Saturn is accepted too.
bool r12x(F f) {
    return f.S(311) > 3 && f.vedic(kSaturn) == "BL" && f.ess(f.classic_ruler(5)) > 3 && f.ben(kMercury) > 5 &&
           f.anareta() != kMercury && std::abs(f.ess(kSaturn)) > 3 && f.classic_ruler(7) == kMercury &&
           f.sup(kMercury) > 8;
}
// The anareta is compared by order here, not for equality as elsewhere. Renumbering the planet
// constants would change which planets pass.
bool r13x(F f) { return f.C(312) > 3 && f.S(312) > 3 && f.anareta() > 4 && f.karm(kNeptune) > 2; }

// clang-format off
const FormulaTable kHouseIII{"house_formulas_of_house_iii", {
    {.rows = {
        {.id = "1", .when = linked<304>},
        {.id = "1+", .inside = "1", .when = not_negative<304>, .then = put<304, formula_labels::kIIIPlusIV>},
        {.id = "D1", .inside = "1+", .to = report_append_doc_4, .text = "Перемены,связанные с домом и семьей."},
        {.id = "D2", .inside = "1+", .to = report_append_doc_4,
         .text = "У Вас будет много переездов,это могут быть переезды в пределах одного города."},
        {.id = "D3", .inside = "1+", .to = report_append_doc_4, .text = "Вы поменяете много адресов."},
        {.id = "R1", .inside = "1+", .when = estate_agent, .to = emit_profession_line,
         .text = "Aгент по недвижимости,не только может умело провернуть ситуацию с обменом, куплей-продажей недвижимости,но и хорошо заработать на этом."},
        {.id = "D4", .inside = "1+", .when = d4, .to = report_append_doc_4, .text = "Будет много перемен, переездов."},
        {.id = "D5", .inside = "D4", .when = d5, .to = report_append_doc_4,
         .text = "Жилищные условия после этих переездов, обменов, постоянно будут улучшаться."},
        {.id = "K", .inside = "1+", .when = linked2<309, 910>},
        {.id = "Q1", .inside = "K", .when = linked3<310, 409, 410>, .then = [](Formulas& f) {
             // A row takes one .then, so a label and a counter change have to share a lambda. Rows
             // with a single effect pass put or raise directly.
             put<343, formula_labels::kIIIPlusIVAndIXAndX_MentalWork>(f);
             raise<category_counter_writer, 5>(f);
         }},
        {.id = "G", .inside = "K", .when = gate_g},
        {.id = "R2", .inside = "G", .when = intellect, .to = emit_profession_line,
         .text = "Склонность к интеллектуальным видам деятельности."},
        {.id = "R3", .inside = "G", .when = higher_education, .to = emit_profession_line,
         .text = "У Вас будет высшее образование."},
        {.id = "R4", .inside = "1+", .when = r4, .then = put<340, "III+IV&X Жилищный обмен(равноценный)">},
        {.id = "R5", .inside = "1+", .when = r5, .to = emit_profession_line,
         .text = "Tалант посредничества,агент по недвижимости."},
        {.id = "M", .inside = "1+", .when = [](F f) { return f.L(203) == formula_labels::kIIPlusIII; }},
        {.id = "V", .inside = "M", .when = gate_v},
        {.id = "R6", .inside = "V", .when = manager, .to = emit_profession_line, .text = "Менеджер",
         .then = raise<category_counter_manager, 10>},
        {.id = "1-", .else_of = "1+", .then = put<304, "III-IV">},
        {.id = "T1", .inside = "1", .when = linked2<305, 405>, .then = put<345, "III&IV&V">},
        {.id = "T2", .inside = "1", .when = linked2<306, 406>, .then = put<346, "III&IV&VI">},
        {.id = "T3", .inside = "1", .when = linked2<307, 407>, .then = put<347, "III&IV&VII">},
        {.id = "T4", .inside = "1", .when = linked2<308, 408>, .then = put<348, "III&IV&VIII">},
        {.id = "T5", .inside = "1", .when = linked2<309, 409>, .then = put<349, "III&IV&IX">},
        {.id = "Q2", .inside = "T5", .when = [](F f) {
             // With the parents' links 304 and 309, these cover every pair among houses III, IV,
             // IX, X and XII, plus 911. Pair numbers are the lower house times 100 plus the higher
             // one, so 1012 is X with XII.
             return f.C(310) >= 2 && f.C(312) > 2 && f.C(410) > 2 && f.C(409) > 2 && f.C(412) > 2 && f.C(910) > 2 &&
                    f.C(911) > 2 && f.C(912) > 2 && f.C(1012) > 2;
         },
         .then = [](Formulas& f) {
             raise<category_counter_medicine, 10>(f);
             // Goes to label 349, which the parent T5 has just written, so the doctor text is tied
             // to the III, IV, IX triple and needs no number of its own.
             put<349, formula_labels::kIIIPlusIVPlusIXPlusXPlusXII_Doctor>(f);
         }},
        {.id = "T6", .inside = "T5", .when = [](F f) { return f.C(310) >= 2 && f.C(410) >= 2; },
         .then = put<340, "III&IV&X">},
        {.id = "Q3", .inside = "T6", .when = [](F f) {
             // T6 already asks for 310 and 410 of at least 2, so only the pairs with house XI and
             // the link 910 are added.
             return f.C(311) > 2 && f.C(411) > 2 && f.C(910) > 2 && f.C(911) > 2 && f.C(1011) > 2;
         },
         .then = [](Formulas& f) {
             raise<category_counter_astrologer, 5>(f);
             // Written to 349, not to 340 like the parent T6. Q2 uses 349 as well, so the order of
             // the two rows matters when both match.
             put<349, "III&IV&IX&X&XI формула консультанта">(f);
         }},
        {.id = "T7", .inside = "T5", .when = linked2<311, 411>, .then = put<341, "III&IV&XI">},
        {.id = "T8", .inside = "T5", .when = linked2<312, 412>, .then = put<342, "III&IV&XII">},

        {.id = "2", .when = [](F f) { return f.C(310) > 0; }},
        {.id = "D6", .inside = "2", .when = d6, .to = report_append_doc_4,
         .text = "Успешные дела,связанные с домом,семьей,недвижимостью. "},
        {.id = "D7", .inside = "D6", .when = d7, .to = report_append_doc_4, .text = "Возможность перемены места обитания."},

        {.id = "3", .when = linked<305>},
        {.id = "3+", .inside = "3", .when = not_negative<305>, .then = [](Formulas& f) {
             put<305, "III+V">(f);
             // The teacher counter changes on the plain III+V link, before any triple is examined.
             // R7 raises it again further down the same branch.
             raise<category_counter_teacher, 10>(f);
         }},
        {.id = "T9", .inside = "3+", .when = t9, .then = put<356, "III&V&VI">},
        {.id = "R7", .inside = "T9", .when = r7, .then = [](Formulas& f) {
             raise<category_counter_teacher, 10>(f);
             // Same label as the parent T9. Triple labels join the last digits of the houses, so
             // III, V and VI give 356, and X, XI and XII count as 0, 1 and 2.
             put<356, "III&V&VI учитель,преподаватель,лектор.">(f);
         }},
        {.id = "T10", .inside = "3+", .when = linked2<307, 507>, .then = put<357, "III+V&VII">},
        {.id = "T11", .inside = "3+", .when = linked2<308, 508>, .then = put<358, "III+V&VIII">},
        {.id = "T12", .inside = "3+", .when = linked2<309, 509>, .then = put<359, "III+V&IX">},
        {.id = "T13", .inside = "3+", .when = linked2<310, 510>, .then = put<350, "III+V&X">},
        {.id = "T14", .inside = "3+", .when = linked2<311, 511>, .then = put<351, "III+V&XI">},
        {.id = "T15", .inside = "3+", .when = linked2<312, 512>, .then = put<352, "III+V&XII">},
        {.id = "R8", .inside = "3+", .when = r8, .then = put<357, formula_labels::kIIIPlusVAndVII_Teacher>},
        {.id = "3-", .else_of = "3+", .then = put<305, "III-V">},

        {.id = "4", .when = linked<306>},
        {.id = "4+", .inside = "4", .when = positive<306>, .then = put<306, "III+VI">},
        {.id = "T16", .inside = "4+", .when = linked2<307, 607>, .then = put<367, "III+VI&VII">},
        {.id = "T17", .inside = "4+", .when = linked2<308, 608>, .then = put<368, "III+VI&VIII">},
        {.id = "T18", .inside = "4+", .when = linked2<309, 609>, .then = [](Formulas& f) {
             // The surrounding row 4+ tests positive<306>, whereas the other plus rows of this
             // table use not_negative. Keep that difference when copying a block.
             raise<category_counter_astrologer, 10>(f);
             put<369, "III+VI&IX">(f);
         }},
        {.id = "R9", .inside = "T18", .when = r9, .then = put<369, "III+VI&IX Aстрология">},
        {.id = "T19", .inside = "4+", .when = linked2<310, 610>, .then = put<360, "III+VI&X">},
        {.id = "T20", .inside = "4+", .when = linked2<311, 611>, .then = put<361, "III+VI&XI">},
        {.id = "T21", .inside = "4+", .when = linked2<312, 612>, .then = put<362, "III+VI&XII">},
        {.id = "4-", .else_of = "4+", .then = put<306, "III-VI">},

        {.id = "5", .when = linked<307>},
        {.id = "5+", .inside = "5", .when = not_negative<307>, .then = put<307, "III+VII">},
        {.id = "T22", .inside = "5+", .when = linked2<308, 708>, .then = put<378, "III+VII&VIII">},
        {.id = "T23", .inside = "5+", .when = linked2<309, 709>, .then = put<379, "III+VII&IX">},
        {.id = "T24", .inside = "5+", .when = linked2<310, 710>, .then = put<370, "III+VII&X">},
        {.id = "T25", .inside = "5+", .when = linked2<311, 711>, .then = put<371, "III+VII&XI">},
        {.id = "T26", .inside = "5+", .when = linked2<312, 712>, .then = put<372, "III+VII&XII">},
        {.id = "5-", .else_of = "5+", .then = put<307, "III-VII">},

        {.id = "6", .when = linked<308>},
        {.id = "6+", .inside = "6", .when = not_negative<308>, .then = [](Formulas& f) {
             raise<category_counter_business, 10>(f);
             // This general text is written first; R10 then writes the business text to the same
             // label 308 when S(308) exceeds 2.
             put<308, "III+VIII умение быстро ориентироваться в различных сложных ситуациях">(f);
         }},
        {.id = "R10", .inside = "6+", .when = [](F f) { return f.S(308) > 2; },
         .then = put<308, formula_labels::kIIIPlusVIII_BusinessQualities>},
        {.id = "T27", .inside = "6+", .when = linked2<309, 809>, .then = put<389, "III+VIII&IX">},
        {.id = "T28", .inside = "6+", .when = linked2<310, 810>, .then = put<380, "III+VIII&X">},
        {.id = "T29", .inside = "6+", .when = linked2<311, 811>, .then = put<381, formula_labels::kIIIPlusVIIIAndXI_Money>},
        {.id = "T30", .inside = "6+", .when = linked2<312, 812>, .then = put<382, "III+VIII&XII">},
        {.id = "6-", .else_of = "6+", .then = put<308, "III-VIII">},
        {.id = "R11", .inside = "6-", .when = r11, .then = put<308, "III-VIII Ущерб транспортному средству">},

        // III with IX to XII.
        {.id = "9", .when = linked<309>},
        {.id = "9+", .inside = "9", .when = not_negative<309>, .then = put<309, formula_labels::kIIIPlusIX>},
        {.id = "9 R1", .inside = "9+", .when = creative_success, .then = put<309, formula_labels::kIIIPlusIX_CreativeSuccess>},
        {.id = "9 R2", .inside = "9 R1", .when = intellectual_creation, .to = emit_profession_line,
         .text = "Интеллектуальное творчество:писатели,журналисты,шахматисты,ученые,исследователи и т.д."},
        {.id = "9 T1", .inside = "9+", .when = linked2<310, 910>, .then = put<390, "III+IX&X">},
        {.id = "9 R3", .inside = "9 T1", .when = intellectual_profession, .to = emit_profession_line,
         .text = "Интеллектуальная профессия.", .then = [](Formulas& f) {
             put<390, "III+IX&X интеллектуальные профессии">(f);
             // The one place in this table where a counter goes down. It is changed directly
             // because raise is used here only for increases.
             f.counter(category_counter_creative) -= 1;
         }},
        {.id = "9 T2", .inside = "9+", .when = linked2<311, 911>, .then = put<391, "III+IX&XI">},
        {.id = "9 T3", .inside = "9+", .when = linked2<312, 912>, .then = put<392, "III+IX&XII">},
        {.id = "9 R4", .inside = "9+", .when = supplier, .to = emit_profession_line, .text = "Снабженец."},
        {.id = "9 R5", .inside = "9+", .when = letting, .to = emit_profession_line,
         .text = "Может получать выгоду от сдачи квартиры внаем."},
        {.id = "9-", .else_of = "9+", .then = put<309, "III-IX">},
        {.id = "10", .inside = "9", .when = linked<310>},
        {.id = "10+", .inside = "10", .when = not_negative<310>, .then = put<310, "III+X">},
        {.id = "10 R6", .inside = "10+", .when = r6, .then = [](Formulas& f) {
             // The whole X block is nested in row 9, so III with X is considered only when III and
             // IX are linked. The blocks for XI and XII stand at the top level and have no such
             // condition.
             put<310, "III+X успех в интеллектуальных занятиях">(f);
             raise<category_counter_scientist, 10>(f);
         }},
        {.id = "10 R7", .inside = "10 R6", .when = r7x, .to = emit_profession_line,
         .text = "Успех в интеллектуальных занятиях,в умственных видах деятельности."},
        {.id = "10 R8", .inside = "10 R6", .when = r8x, .to = emit_profession_line,
         .text = "Mожет быть журналистика,наука,труд писателя."},
        {.id = "10 R9", .inside = "10+", .when = r9x,
         .then = put<310, formula_labels::kIIIPlusX_IntellectualWork>},
        {.id = "10 R10", .inside = "10 R9", .when = r10x, .then = [](Formulas& f) {
             // Label 310 can be written up to four times on this path: by 10+, 10 R6, 10 R9 and
             // finally here. The rows therefore run from the general text to the most specific.
             put<310, "III+X профессия будет связана с интеллектуальной деятельностью/это может быть журналистика,наука,труд писателя">(f);
             raise<category_counter_writer, 10>(f);
         }},
        {.id = "10-", .else_of = "10+", .then = put<310, "III-Х">},
        {.id = "10 T4", .inside = "10", .when = linked2<311, 1011>, .then = put<391, "III&X&XI">},
        {.id = "10 T5", .inside = "10", .when = linked2<312, 1012>, .then = put<392, "III&X&XII">},

        {.id = "11", .when = linked<311>},
        {.id = "11+", .inside = "11", .when = not_negative<311>, .then = [](Formulas& f) {
             put<311, formula_labels::kIIIPlusXI_InventiveMind>(f);
             // Has to stay in the parent row, ahead of 11 R11, whose condition reads the
             // astrologer counter.
             raise<category_counter_astrologer, 5>(f);
             raise<category_counter_intellectual, 10>(f);
         }},
        {.id = "11 R11", .inside = "11+", .when = r11x, .then = put<311, "III+XI Хорошее положние планет для астрологов">},
        {.id = "11 R12", .inside = "11+", .when = r12x, .to = emit_profession_line,
         .text = "Прекрасные организаторские способности."},
        {.id = "11-", .else_of = "11+", .then = put<311, "III-XI">},
        {.id = "11 T6", .inside = "11", .when = linked2<312, 1112>, .then = put<393, "III&XI&XII">},

        {.id = "12", .when = linked<312>},
        {.id = "12+", .inside = "12", .when = not_negative<312>, .then = put<312, "III+XII">},
        {.id = "12 R13", .inside = "12+", .when = r13x, .then = [](Formulas& f) {
             // Label 312 already has the plain III+XII text from the parent when this richer text
             // is written.
             put<312, formula_labels::kIIIPlusXII_FruitfulCreation>(f);
             raise<category_counter_musician, 1>(f);
         }},
        {.id = "12-", .else_of = "12+", .then = put<312, "III-XII">},
    }},
}};
// clang-format on

}  // namespace

// Label 203 and labels 235 and 237 are read but not written here, so the formulas that fill them
// must be run before this function.
void house_formulas_of_house_iii(Session& s) {
    Formulas f{{s}};
    // The rows refer to each other by id through .inside and .else_of, and each reference points
    // to an earlier row. Renaming or moving a row means checking its children and its minus
    // counterpart too.
    rules::run(kHouseIII, s, f);
}
