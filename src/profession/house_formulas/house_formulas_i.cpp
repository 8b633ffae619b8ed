// The formulas that begin with house I: the pairs I-I .. I-XII, their triples
// and quadruples, the texted labels that replace a plain one, three profession
// sentences and the counters they raise.
#include <cmath>

#include "profession/house_formulas/house_formula_context.h"
#include "reading/profession_emitter.h"
#include "profession/house_formulas/formula_labels.h"

namespace {

using namespace formulas;

// Declared here, it hides the template raise of formulas, so the rows below call this form and
// pass the amount in whole points: 0.5 adds half a point, where the template would take 5 tenths.
void raise(Formulas& f, CategoryCounter c, double by) { f.counter(c) += by; }

// The test of a texted label in the step of its pair.
bool r1(F f) { return f.C(102) > 5 && f.s.profession.career_honour_score < 2 && f.ess(kMercury) > 3; }
// Opens a chain of three: r3 is tested only inside R2 and r4 only inside R3, each replacing cell
// 102 with a longer text. If this fails, the plain minus label stays, whatever r3 and r4 would
// give.
bool r2(F f) { return f.aff(kJupiter) > 9 && f.karm(kMars) < -5; }
// The score comes from pair I-XI while the label goes to cell 102. C(111) is not asked, so the
// score counts even when that pair has too few contacts to be linked.
bool r3(F f) { return f.S(111) < -3; }
bool r4(F f) {
    return f.s.natal.life_score_poverty > f.s.natal.life_score_wealth && f.alcocoden() != kJupiter &&
           f.ess(kSaturn) < 0;
}
// The text this puts differs from kIAndIIAndIX_SportsTalent in the first letter of the word after
// the numerals, so a rule that compares a cell with that constant does not match it.
bool r5(F f) { return f.anareta() != kSaturn && f.aph(kMars) > 50 && f.sup(kSaturn) > 4.8 && f.ben(kMars) > 17; }
// Stands beside T6 inside step 2 and does not need the triple: C(102) = 10, C(109) = 5 and C(209)
// = 1 meet the contact tests here, although T6 asks for C(209) of at least 2. It runs after R5, so
// its label replaces the one R5 left in cell 129.
bool r6(F f) {
    return f.C(102) > 9 && f.C(109) > 4 && f.C(209) > 0 && f.ben(kMars) > 8 && f.mal(kMars) > 13 &&
           f.anareta() != kSaturn && f.aph(kMars) > 50 && f.aph(kSaturn) > 60;
}
bool r7(F f) { return f.C(104) > 9 && f.C(203) > 5 && f.S(103) > 8; }
bool r9(F f) {
    return (f.aph(kMercury) > 60 && std::abs(f.karm(kMercury)) > 2) || f.ben(f.classic_ruler(3)) > 19;
}
// Mercury may itself be the classical ruler of cusp 3; the last test then adds nothing to
// ess(kMercury) < -2.
bool r10(F f) { return f.aff(kMercury) > 5 && f.ess(kMercury) < -2 && f.ess(f.classic_ruler(3)) < 0; }
// The Ketu test is the reverse of the one in r13: here Ketu must be outside the sign of the fourth
// Vedic house. The plus branch needs a score above 0, this one above 6, so S(104) = 4 keeps the
// plain label unless r12 holds.
bool r11(F f) {
    return f.s.natal.sidereal_sign_ketu != f.s.vedic.vedic_house_sign[4] && f.S(104) > 6 && f.aph(kMoon) > 75 &&
           f.karm(kSaturn) > 0;
}
// Uses two rulers that need not be the same planet: the classical ruler of cusp 4 for ess, the
// lord of the fourth Vedic house for ben. R12 follows R11 at the same level, so when both hold,
// this text stays.
bool r12(F f) {
    return f.ess(kMoon) > 0 && f.ess(kSaturn) > 0 && f.ess(f.classic_ruler(4)) > 3 &&
           f.ben(f.s.natal.vedic_house_lord[4]) > 17;
}
// The separation of the rulers of cusps I and IV, read with the lower planet
// first whichever of the two rules cusp I.
bool r13(F f) {
    // When one planet rules both cusps, sep_of gives 0 and only the Ketu test can pass. If neither
    // this nor r14 holds, the minus branch leaves cell 104 as it was, because the row 4- puts no
    // label of its own.
    return f.s.natal.sidereal_sign_ketu == f.s.vedic.vedic_house_sign[4] ||
           f.sep_of(f.classic_ruler(1), f.classic_ruler(4)) > 8;
}
// Tested beside r13 and after it, so the conflict text replaces that of R13 when both hold. The
// branch lets in scores of 0 and less; this needs less than -3.
bool r14(F f) {
    return f.S(104) < -3 && f.ess(kMoon) < -5 && f.aff(kMars) > 8 && f.ess(f.classic_ruler(4)) < -3;
}
bool r15(F f) { return f.sup(kVenus) > 6 && f.ess(kVenus) > 3 && f.ben(kVenus) > 17; }
bool r16(F f) { return f.s.profession.career_honour_score < 1.5 && f.vedic(kVenus) == "BL" && f.karm(kMercury) > 2; }
// Three stages must all pass: a separation, one of two strength profiles, then one of two closing
// tests. The row emits a sentence and leaves cell 105 alone, so the labels of R15 and R16 are not
// affected.
bool r17(F f) {
    const double venus_saturn = f.sep_of(kVenus, kSaturn), moon_saturn = f.sep_of(kMoon, kSaturn),
                 moon_neptune = f.sep_of(kMoon, kNeptune);
    // One window is enough. With Venus and Saturn 60 apart, a Moon-Saturn separation of 120 still
    // opens the gate. A Moon-Neptune reading of exactly 0 does not count as close.
    const bool gate = venus_saturn < 4 || venus_saturn > 172 || (112 < moon_saturn && moon_saturn < 124) ||
                      (112 < moon_neptune && moon_neptune < 124) || (moon_neptune < 8 && moon_neptune != 0) ||
                      moon_neptune > 172;
    if (!gate) return false;
    // The first profile needs ess of Jupiter and Venus positive; the second takes both by size, so
    // strongly negative values pass there too.
    const bool a = (f.C(107) > 2 && f.aph(kVenus) > 130 && f.aph(kMars) > 55 && f.ess(kJupiter) > 7 &&
                    f.ess(kVenus) > 11 && f.ben(kVenus) > 12) ||
                   (f.aph(kMars) > f.aph(kSaturn) && std::abs(f.ess(kJupiter)) > 1.5 &&
                    f.s.natal.aspects_mc_sign[kVenus] == 1 && f.anareta() != kVenus &&
                    f.anareta() != f.classic_ruler(5) && std::abs(f.ess(kVenus)) > 4.5 && f.ben(kVenus) > 6);
    if (!a) return false;
    // Coming through the first profile settles much of this: ben(kVenus) > 12, aph(kVenus) > 130
    // and ess(kVenus) > 11 already meet the first line except for karm(kNeptune) > 5. The second
    // profile only ensures ben(kVenus) > 6 and an ess(kVenus) above 4.5 in size, so there Venus is
    // tested afresh.
    return (f.ben(kVenus) > 12 && f.aph(kVenus) > 50 && std::abs(f.ess(kVenus)) > 6 && f.karm(kNeptune) > 5) ||
           (f.C(107) > 2 && f.sup(kJupiter) > 3.5 && f.aph(kVenus) > 85 && std::abs(f.ess(f.classic_ruler(5))) > 4);
}
// T31 lies inside step 5, not its plus branch, so a negative pair I-V reaches this test as well
// and is stopped here. A score of 3 keeps the neutral triple label and shuts out R19 and R20 with
// it.
bool r18(F f) { return f.S(105) > 3; }
bool r19(F f) {
    return f.prof(kJupiter) > 0.5 && f.sup(kNeptune) < 12 && f.ben(kJupiter) > 5 && f.aph(kJupiter) > 85 &&
           f.ess(kJupiter) > 7;
}
// R20 stands beside R19 inside R18, so emitting the lecturer sentence does not stop this one.
// ess(kMercury) must lie strictly between -4 and 4.
bool r20(F f) {
    const int significator = f.profession_significator();
    if (!(significator == kVenus || significator == kNeptune)) return false;
    return f.sex() == kFemale && std::abs(f.ess(kMercury)) < 4 && f.anareta() != kMoon && f.ess(kVenus) > 6 &&
           f.birth_lord() == kVenus && f.alcocoden() == kVenus && f.ess(f.classic_ruler(5)) > 2 &&
           f.aph(kNeptune) > 52 && f.vedic(kMoon) == "BL";
}
// The work in service or under someone: the plus and the minus variant.
bool service_after_plus(F f) {
    // Three bounds differ from the minus variant. ben(kJupiter) = 5, cross_cardinal() = 1 and
    // cross_mutable() = 9 pass here but not there, where ben must stay under 5; values of 4, 2 and
    // 8 pass only there. The two rows sit in opposite branches of step 6, so a reading tests at
    // most one of them.
    return f.s.profession.career_honour_score < 1 && f.alcocoden() != kJupiter && f.ben(kJupiter) < 6 &&
           f.cross_cardinal() < 2 && f.cross_mutable() > 8 && f.ess(kJupiter) < 0 && f.sup(kJupiter) < 2 &&
           f.aph(kJupiter) < 50;
}
bool service_after_minus(F f) {
    return f.s.profession.career_honour_score < 1 && f.alcocoden() != kJupiter && f.ben(kJupiter) < 5 &&
           f.cross_cardinal() < 3 && f.cross_mutable() > 7 && f.ess(kJupiter) < 0 && f.sup(kJupiter) < 2 &&
           f.aph(kJupiter) < 50;
}
// Equal scores fail, which shuts out R21 and, nested in it, R22.
bool health(F f) { return f.s.natal.health_score > f.s.natal.illness_score; }
bool r21(F f) { return health(f) && f.ess(kSaturn) > 3 && f.ess(kMercury) > 0; }
bool r22(F f) {
    return health(f) && f.aph(kJupiter) > 80 && f.ess(kJupiter) > 5 && f.s.profession.career_honour_score > 3;
}
// Decides more than the text of cell 106: the label it puts is the constant that r26 compares in
// step 7, where it blocks the good partnership label.
bool r23(F f) {
    return f.ess(f.classic_ruler(10)) < 0 && f.ess(f.classic_ruler(6)) < -3 && f.ess(kMercury) < 0 &&
           f.aff(kMercury) > 9;
}
// Replaces the constant of R23 with a longer text that no longer equals it, so the label
// comparison in r26 passes after this one. Jupiter's ess counts by size: -6 passes as well as 6.
bool r24(F f) {
    return f.aph(kJupiter) > 80 && f.s.profession.career_honour_score > 3 && std::abs(f.ess(kJupiter)) > 5;
}
// T40 asks only for contacts; the sign comes in here, where both pairs with house VIII must score
// below -4. Pair I-VII itself may have either sign, as T40 lies outside the split into 7+ and 7-.
bool r25(F f) { return f.S(108) < -4 && f.S(708) < -4 && f.karm(kPluto) < 0 && f.ess(kMars) < -3; }
// Relies on step 6 having finished with cell 106 before step 7 runs. The whole text is compared,
// so a plain I-VI label passes, and so does a cell left empty because the pair was not linked.
bool r26(F f) {
    return f.S(104) > 0 && f.L(106) != formula_labels::kIMinusVI_BadRelationsAtWork && f.vedic(kVenus) == "BL" &&
           f.ess(f.classic_ruler(7)) > 0;
}
// Not the exact opposite of r26: S(104) = 0 satisfies neither, and cell 106 is not read here.
bool r27(F f) { return f.S(104) < 0 && f.ess(f.classic_ruler(7)) < 0 && f.vedic(kVenus) != "BL"; }
bool r28(F f) { return f.S(108) > 3 && f.anareta() != kSaturn && f.karm(kPluto) > 3 && f.karm(kJupiter) > 4; }
// Decides only the text: the row 8- around it has already raised the police counter, whatever Mars
// gives.
bool r29(F f) { return f.ess(kMars) < 0; }
// S(109) = 2 is enough for the plus branch but not for this text. R31 follows at the same level,
// reads no score of its own, and replaces this label when both hold.
bool r30(F f) { return f.S(109) > 3; }
bool r31(F f) {
    return f.anareta() != kJupiter && f.anareta() != kVenus && f.ess(f.classic_ruler(9)) > 3 && f.ben(kVenus) > 14;
}
// Gates r33 and r34 as well: when it fails, cell 110 keeps the plain minus label whatever they
// would give.
bool r32(F f) {
    return f.anareta() != kSaturn && f.anareta() != kJupiter && f.aph(kJupiter) > 65 && f.ess(kJupiter) > 6 &&
           f.ben(kJupiter) > 14;
}
// Same value as in r32 with a higher bound: ben(kJupiter) = 15 keeps the text of R32, 18 moves on
// to this one.
bool r33(F f) { return f.ben(kJupiter) > 17; }
// Runs after R33 inside the same row, so if both hold, this text is what cell 110 ends with.
bool r34(F f) { return f.alcocoden() != kJupiter && f.aff(kJupiter) > 8 && f.ess(f.classic_ruler(10)) < 0; }
// Step 12 is entered above 2 contacts, this only above 4: with C(112) = 3 the step gives the plain
// label and its half astrologer point, but no composer or creative point.
bool r35(F f) { return f.C(112) > 4 && f.anareta() != kVenus && f.karm(kNeptune) > 2.5; }

// The triple I, II, IX: entered already at C[209] = 2, its plain label only above.
bool t6(F f) { return f.C(109) > 2 && f.C(209) >= 2; }
// At C(209) = 2 this fails and the plain label is not put, while R5, nested in T6 rather than in
// this row, is still tested and may write cell 129.
bool t6_label(F f) { return f.C(209) > 2; }

// Rows in the order the stretch runs them; "2+" and "2-" are the plus and the
// minus label of step 2, their rows the ones "after the plus (minus) label".
// clang-format off
const FormulaTable kHouseI{"house_formulas_of_house_i", {
    {.rows = {
        {.id = "1", .when = linked<101>},
        {.id = "1+", .inside = "1", .when = positive<101>, .then = put<101, "I+I">},
        {.id = "1-", .else_of = "1+", .then = put<101, "I-I">},

        {.id = "2", .when = linked<102>},
        {.id = "2+", .inside = "2", .when = positive<102>, .then = put<102, "I+II">},
        {.id = "R1", .inside = "2+", .when = r1, .then = put<102, formula_labels::kIPlusII_IncomeFromCraft>},
        {.id = "2-", .else_of = "2+", .then = put<102, "I-II">},
        {.id = "R2", .inside = "2-", .when = r2, .then = put<102, "I-II Чрезмерные траты">},
        {.id = "R3", .inside = "R2", .when = r3, .then = put<102, "I-II Неудачные покупки, чрезмерные траты">},
        {.id = "R4", .inside = "R3", .when = r4,
         .then = put<102, "I-II Неудачные покупки, чрезмерные траты, нехватка средств">},
        {.id = "T1", .inside = "2", .when = linked2<103, 203>, .then = put<123, "I&II&III">},
        {.id = "Q1", .inside = "T1", .when = linked3<104, 204, 304>, .then = put<1234, "I&II&III&IV">},
        {.id = "Q2", .inside = "T1", .when = linked3<105, 205, 305>, .then = put<1235, "I&II&III&V">},
        {.id = "Q3", .inside = "T1", .when = linked3<106, 206, 306>, .then = put<1236, "I&II&III&VI">},
        {.id = "Q4", .inside = "T1", .when = linked3<107, 207, 307>, .then = put<1237, "I&II&III&VII">},
        {.id = "Q5", .inside = "T1", .when = linked3<108, 208, 308>, .then = put<1238, "I&II&III&VIII">},
        {.id = "Q6", .inside = "T1", .when = linked3<109, 209, 309>, .then = put<1239, "I&II&III&IX">},
        // The triple I, II, IV and, inside it, the quadruple I, II, IV, V.
        {.id = "T1a", .inside = "2", .when = linked2<104, 204>, .then = put<124, "I&II&IV">},
        {.id = "Q1a", .inside = "T1a", .when = linked3<105, 205, 405>, .then = put<1245, "I&II&IV&V">},
        {.id = "T2", .inside = "2", .when = linked2<105, 205>, .then = put<125, "I&II&V">},
        {.id = "T3", .inside = "2", .when = linked2<106, 206>, .then = put<126, "I&II&VI">},
        {.id = "T4", .inside = "2", .when = linked2<107, 207>, .then = put<127, "I&II&VII">},
        {.id = "T5", .inside = "2", .when = linked2<108, 208>, .then = put<128, "I&II&VIII">},
        {.id = "T6", .inside = "2", .when = t6},
        {.id = "T6 label", .inside = "T6", .when = t6_label, .then = put<129, formula_labels::kIAndIIAndIX>},
        {.id = "R5", .inside = "T6", .when = r5, .then = put<129, "I&II&IX талант спортсмена">},
        {.id = "R6", .inside = "2", .when = r6, .then = [](Formulas& f) {
             put<129, formula_labels::kIAndIIAndIX_SportsTalent>(f);
             // R5 puts a similar text without a point, so the sport counter moves only when r6
             // holds.
             raise(f, category_counter_sport, 1);
         }},
        {.id = "T7", .inside = "2", .when = linked2<110, 210>, .then = put<1210, "I&II&X">},
        {.id = "T8", .inside = "2", .when = linked2<111, 211>, .then = put<1211, "I&II&XI">},
        {.id = "T9", .inside = "2", .when = linked2<112, 212>, .then = put<1212, "I&II&XII">},

        {.id = "3", .when = linked<103>},
        {.id = "T10", .inside = "3", .when = linked2<104, 304>, .then = put<134, "I&III&IV">},
        {.id = "R7", .inside = "T10", .when = r7, .then = put<134, "I+III&IV У Вас будет транспортное средство">},
        {.id = "T11", .inside = "3", .when = linked2<105, 305>, .then = put<135, "I&III&V">},
        {.id = "T12", .inside = "3", .when = linked2<106, 306>, .then = put<136, "I&III&VI">},
        {.id = "T13", .inside = "3", .when = linked2<107, 307>, .then = [](Formulas& f) {
             // The triples of step 3 run before the split into 3+ and 3-, so this label and both
             // points also come when pair I-III scores below 0.
             put<137, formula_labels::kIAndIIIAndVII_WorkWithClients>(f);
             raise(f, category_counter_services, 1);
             raise(f, category_counter_astrologer, 1);
         }},
        {.id = "T14", .inside = "3", .when = linked2<108, 308>, .then = put<138, "I&III&VIII">},
        {.id = "T15", .inside = "3", .when = linked2<109, 309>, .then = put<139, "I&III&IX">},
        {.id = "T16", .inside = "3", .when = linked2<110, 310>, .then = put<1310, "I&III&X">},
        {.id = "T17", .inside = "3", .when = linked2<111, 311>, .then = put<1311, "I&III&XI">},
        {.id = "T18", .inside = "3", .when = linked2<112, 312>, .then = put<1312, "I&III&XII">},
        {.id = "3+", .inside = "3", .when = positive<103>, .then = put<103, "I+III">},
        {.id = "R8", .inside = "3+", .when = [](F f) { return f.ess(kMercury) > 1; },
         .then = put<103, "I+III легко вступает в связи,отношения,заводит знакомства">},
        {.id = "R9", .inside = "R8", .when = r9,
         .then = put<103, "I+III Знакомства,организационные дела,поездки,изучение">},
        {.id = "3-", .else_of = "3+", .then = put<103, "I-III">},
        {.id = "R10", .inside = "3-", .when = r10, .then = put<103, "I-III Проблемы в ближайших контаках">},

        {.id = "4", .when = linked<104>},
        {.id = "T19", .inside = "4", .when = linked2<105, 405>, .then = put<145, "I&IV&V">},
        {.id = "T20", .inside = "4", .when = linked2<106, 406>, .then = put<146, "I&IV&VI">},
        {.id = "T21", .inside = "4", .when = linked2<107, 407>, .then = put<147, "I&IV&VII">},
        {.id = "Q7", .inside = "T21", .when = linked2<110, 710>, .then = put<141, "I&IV&VII&X">},
        {.id = "T22", .inside = "4", .when = linked2<108, 408>, .then = put<148, "I&IV&VIII">},
        {.id = "T23", .inside = "4", .when = linked2<109, 409>, .then = put<149, "I&IV&IX">},
        {.id = "T24", .inside = "4", .when = linked2<110, 410>, .then = put<1410, "I&IV&X">},
        {.id = "T25", .inside = "4", .when = linked2<111, 411>, .then = put<1411, "I&IV&XI">},
        {.id = "T26", .inside = "4", .when = linked2<112, 412>, .then = put<1412, "I&IV&XII">},
        {.id = "4+", .inside = "4", .when = positive<104>, .then = put<104, formula_labels::kIPlusIV>},
        {.id = "R11", .inside = "4+", .when = r11, .then = put<104, "I+IV Жизнь вместе с родителями">},
        {.id = "R12", .inside = "4+", .when = r12,
         .then = put<104, "I+IV Успех в делах,связанных с родителями,недвижимостью,землей,арендой">},
        {.id = "4-", .else_of = "4+"},
        {.id = "R13", .inside = "4-", .when = r13, .then = put<104, "I-IV Жизнь отдельно от родителей (в зрелые годы)">},
        {.id = "R14", .inside = "4-", .when = r14, .then = put<104, "I-IV конфликт с домашними">},

        {.id = "5", .when = linked<105>},
        {.id = "5+", .inside = "5", .when = positive<105>, .then = put<105, formula_labels::kIPlusV>},
        {.id = "R15", .inside = "5+", .when = r15, .then = put<105, "I+V симпатии и популярность">},
        {.id = "R16", .inside = "R15", .when = r16, .then = put<105, "I+V симпатии и популярность,обучение и развлечения">},
        {.id = "R17", .inside = "5+", .when = r17, .to = emit_profession_line,
         .text = "Работа на публику:преподаватель,лектор,музыкант,артист."},
        {.id = "5-", .else_of = "5+", .then = put<105, "I-V">},
        {.id = "T27", .inside = "5", .when = linked2<106, 506>, .then = put<156, "I&V&VI">},
        {.id = "T28", .inside = "5", .when = linked2<107, 507>, .then = put<157, "I&V&VII">},
        {.id = "T29", .inside = "5", .when = linked2<108, 508>, .then = put<158, "I&V&VIII">},
        {.id = "T30", .inside = "5", .when = linked2<109, 509>, .then = put<159, "I&V&IX">},
        {.id = "T31", .inside = "5", .when = linked2<110, 510>, .then = [](Formulas& f) {
             put<1510, "I&V&X">(f);
             // Given for contacts alone, whatever the score of pair I-V. R35 can add another point
             // to the same counter, which makes 2 from this table.
             raise(f, category_counter_creative, 1);
         }},
        {.id = "R18", .inside = "T31", .when = r18, .then = put<1510, "I+V&X публичные профессии">},
        {.id = "R19", .inside = "R18", .when = r19, .to = emit_profession_line, .text = "Преподаватель, лектор"},
        {.id = "R20", .inside = "R18", .when = r20, .to = emit_profession_line, .text = "Топ модель и т.п."},
        {.id = "T32", .inside = "5", .when = linked2<111, 511>, .then = put<1511, "I&V&XI">},
        {.id = "T33", .inside = "5", .when = linked2<112, 512>, .then = put<1512, "I&V&XII">},

        {.id = "6", .when = linked<106>},
        {.id = "T34", .inside = "6", .when = linked2<107, 607>, .then = put<167, "I&VI&VII">},
        {.id = "T35", .inside = "6", .when = linked2<108, 608>, .then = put<168, "I&VI&VIII">},
        {.id = "T36", .inside = "6", .when = linked2<109, 609>, .then = put<169, "I&VI&IX">},
        {.id = "T37", .inside = "6", .when = linked2<110, 610>, .then = put<1610, "I&VI&X">},
        {.id = "T38", .inside = "6", .when = linked2<111, 611>, .then = put<1611, "I&VI&XI">},
        {.id = "T39", .inside = "6", .when = linked2<112, 612>, .then = put<1612, "I&VI&XII">},
        {.id = "6+", .inside = "6", .when = positive<106>, .then = put<106, "I+VI">},
        // Put into current_text and left there, not emitted.
        {.id = "6+ service", .inside = "6+", .when = service_after_plus,
         .then = hold_text<"Pаботa в сфере обслуживания или в подчинении.:p9'владелц мастерской,магазина,фермы.">},
        {.id = "R21", .inside = "6+", .when = r21, .then = put<106, "I+VI Xорошее здоровье,хорошие отношения на работе">},
        {.id = "R22", .inside = "R21", .when = r22,
         .then = put<106, "I+VI Xорошее здоровье,хорошие отношения на работе,хорошие отношения с подчинёнными">},
        {.id = "6-", .else_of = "6+", .then = put<106, "I-VI">},
        {.id = "6- service", .inside = "6-", .when = service_after_minus,
         .then = hold_text<"Pаботa в сфере обслуживания или в подчинении.:p9">},
        {.id = "R23", .inside = "6-", .when = r23, .then = put<106, formula_labels::kIMinusVI_BadRelationsAtWork>},
        {.id = "R24", .inside = "R23", .when = r24,
         .then = put<106, "I-VI Плохие отношения с сотрудниками,с подчинёнными,с животными">},

        {.id = "7", .when = linked<107>},
        {.id = "T40", .inside = "7", .when = linked2<108, 708>, .then = put<178, "I&VII&VIII">},
        {.id = "R25", .inside = "T40", .when = r25, .then = put<178, "I-VII-VIII причинение физического вреда человеку">},
        {.id = "T41", .inside = "7", .when = linked2<109, 709>, .then = put<179, "I&VII&IX">},
        {.id = "T42", .inside = "7", .when = linked2<110, 710>, .then = put<1710, "I&VII&X">},
        {.id = "T43", .inside = "7", .when = linked2<111, 711>, .then = put<1711, "I&VII&XI">},
        {.id = "T44", .inside = "7", .when = linked2<112, 712>, .then = put<1712, "I&VII&XII">},
        {.id = "7+", .inside = "7", .when = positive<107>, .then = put<107, "I+VII">},
        {.id = "R26", .inside = "7+", .when = r26, .then = put<107, "I+VII Добрые отношения, успешное сотрудничество">},
        {.id = "7-", .else_of = "7+", .then = put<107, "I-VII">},
        {.id = "R27", .inside = "7-", .when = r27, .then = put<107, "I-VII Напряжённые отношения с партнёрами">},

        {.id = "8", .when = linked<108>},
        {.id = "T45", .inside = "8", .when = linked2<109, 809>, .then = put<189, "I&VIII&IX">},
        {.id = "T46", .inside = "8", .when = linked2<110, 810>, .then = put<1810, "I&VIII&X">},
        {.id = "T47", .inside = "8", .when = linked2<111, 811>, .then = put<1811, "I&VIII&XI">},
        {.id = "T48", .inside = "8", .when = linked2<112, 812>, .then = put<1812, "I&VIII&XII">},
        {.id = "8+", .inside = "8", .when = positive<108>, .then = put<108, "I+VIII">},
        {.id = "R28", .inside = "8+", .when = r28,
         .then = put<108, "I+VIII Умение оперировать чужими средствами,добыть необходимые средства">},
        {.id = "8-", .else_of = "8+", .then = [](Formulas& f) {
             // A score of exactly 0 lands here, because 8+ needs more than 0. This must be written
             // before R29 is tested, since the danger label is meant to replace it.
             put<108, formula_labels::kIMinusVIII>(f);
             raise(f, category_counter_police, 1);
         }},
        {.id = "R29", .inside = "8-", .when = r29, .then = put<108, formula_labels::kIMinusVIII_Danger>},

        {.id = "9", .when = linked<109>},
        {.id = "9+", .inside = "9", .when = positive<109>, .then = put<109, "I+IX">},
        {.id = "R30", .inside = "9+", .when = r30, .then = put<109, "I+IX Расширние горизонтов">},
        {.id = "R31", .inside = "9+", .when = r31, .then = put<109, formula_labels::kIPlusIX_TravelAndSuccess>},
        {.id = "T49", .inside = "9+", .when = linked2<110, 910>, .then = [](Formulas& f) {
             // Unlike the triples of steps 2 to 8, those of step 9 hang on the score: at S(109) =
             // 1 cell 1910 gets this label, at -1 row T52a puts the minus form into the same cell.
             put<1910, "I+IX&X">(f);
             // Put into current_text and left there, not emitted.
             hold_text<"Формула человека искусства II+IX+X">(f);
         }},
        {.id = "T50", .inside = "9+", .when = linked2<111, 911>, .then = put<1911, "I+IX&XI">},
        {.id = "T51", .inside = "9+", .when = linked2<112, 912>, .then = put<1912, "I+IX&XII">},
        {.id = "9-", .else_of = "9+", .then = put<109, "I-IX">},
        {.id = "T52a", .inside = "9-", .when = linked2<110, 910>, .then = put<1910, "I-IX&X">},
        {.id = "T52", .inside = "9-", .when = linked2<111, 911>, .then = put<1911, "I-IX&XI">},
        {.id = "T53", .inside = "9-", .when = linked2<112, 912>, .then = put<1912, "I-IX&XII">},

        {.id = "10", .when = linked<110>},
        {.id = "T54", .inside = "10", .when = linked2<111, 1011>, .then = put<1111, "I&X&XI">},
        {.id = "T55", .inside = "10", .when = linked2<112, 1012>, .then = put<1021, "I&X&XII">},
        {.id = "10+", .inside = "10", .when = positive<110>, .then = put<110, "I+X">},
        {.id = "10-", .else_of = "10+", .then = put<110, "I-X">},
        {.id = "R32", .inside = "10-", .when = r32,
         .then = put<110, "I-X Утверждение себя через социальную сферу. Амбициозная личность">},
        {.id = "R33", .inside = "R32", .when = r33,
         .then = put<110, "I+X Успех в профессии,популярность,авторитет,высокий рейтинг,хорошие отношения со старшими и начальством">},
        {.id = "R34", .inside = "R32", .when = r34,
         .then = put<110, "I-X Tрудности в социальной реализации,противодействия со стороны вышестоящих">},

        {.id = "11", .when = linked<111>},
        {.id = "T56", .inside = "11", .when = linked2<112, 1112>, .then = put<1121, "I&XI&XII">},
        {.id = "11+", .inside = "11", .when = not_negative<111>, .then = put<111, "I+XI">},
        {.id = "11-", .else_of = "11+", .then = put<111, "I-XI Невольное разрушение связей">},

        {.id = "12", .when = linked<112>, .then = [](Formulas& f) {
             // Step 12 has no plus and minus branch: S(112) is not read, and the half point comes
             // with the link itself.
             raise(f, category_counter_astrologer, 0.5);
             put<112, formula_labels::kIAndXII>(f);
         }},
        {.id = "R35", .inside = "12", .when = r35, .then = [](Formulas& f) {
             put<112, formula_labels::kIAndXII_Inspiration>(f);
             raise(f, category_counter_composer, 1);
             raise(f, category_counter_creative, 1);
         }},
    }},
}};
// clang-format on

}  // namespace

// The link pass must have filled contacts and scores before this runs. Writing a label replaces
// the old one, so the order of the rows decides which text survives. Where a step splits by score,
// 0 goes to the minus side, except for pair I-XI, which takes 0 as plus. Some triples avoid the
// cell of a pair: 1011 is X-XI, so I&X&XI stands in 1111, and likewise I&X&XII in 1021 and
// I&XI&XII in 1121.
void house_formulas_of_house_i(Session& s) {
    Formulas f{{s}};
    rules::run(kHouseI, s, f);
}
