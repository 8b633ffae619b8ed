// The formulas that begin with houses VI and VII: their pairs and triples, the
// texted labels, the consulting, cashier, banking, travel and leadership
// sentences, one line of 10.doc and the banker counter.
#include <cmath>

#include "profession/house_formulas/house_formula_context.h"
#include "reading/profession_emitter.h"
#include "report/report_channels.h"
#include "profession/house_formulas/formula_labels.h"

namespace {

using namespace formulas;

// Two of the seven tests go through std::abs, so a strongly negative value counts as much as a
// positive one: a karm of -6 for Mercury passes, while 5 or -5 fails because each bound is strict.
// The aph, ben and sup tests keep their sign and only accept high values. The ess test follows
// whichever planet rules house 7, so in some charts it measures Mercury too.
bool consulting(F f) {
    return f.S(607) > 2 && f.C(607) > 7 && std::abs(f.karm(kMercury)) > 5 && std::abs(f.ess(f.classic_ruler(7))) > 5 &&
           f.aph(kMercury) > 65 && f.ben(kMercury) > 9 && f.sup(kMercury) > 7;
}
// This sits beside the consulting test under the same row, not as its alternative, so one chart
// can satisfy both. Watch which values are signed: a karm of -3 passes for Venus, where the size
// is compared with 1.5, but fails for Neptune, which must be above 1. The second test looks up the
// lord of vedic house 5 first and then scores that planet, and Venus as anareta rules the sentence
// out whatever the scores are.
bool culture(F f) {
    return std::abs(f.ess(kJupiter)) > 2 && f.ben(f.s.natal.vedic_house_lord[5]) > 4 && std::abs(f.karm(kVenus)) > 1.5 &&
           f.anareta() != kVenus && f.S(607) > 5 && f.sup(kNeptune) > 5 && std::abs(f.ess(kVenus)) > 4 &&
           f.aph(kVenus) > 99 && f.karm(kNeptune) > 1 && f.ben(kVenus) > 12;
}
// Row G that uses this writes nothing itself. It holds the conditions shared by R3 and R4, so
// loosening a bound here widens both the cashier and the nurse sentence at once.
bool block_g(F f) {
    return f.sex() == kFemale && f.career() < 1 && f.cross_mutable() > 4 && f.sup(kJupiter) < 3 && f.C(309) < 6;
}
// Both bounds are upper limits, so zero scores pass: 49 and 2 qualify, 50 or 3 do not. That makes
// the test very wide by itself, and it depends on row G having already narrowed the charts.
bool cashier(F f) { return f.aph(kJupiter) < 50 && f.cross_cardinal() < 3; }
// The sport count is an input that this table never raises, so it has to be settled before the
// table runs. Nothing here conflicts with the cashier test, so R3 and R4 can both apply to one
// chart.
bool nurse(F f) {
    return f.profession_significator() == kMars && f.n(category_counter_sport) < 1 && f.C(610) < 3 && f.C(810) < 3;
}
// Mars has to come out of both lookups, birth lord and alcocoden; one of them is not enough. Its
// row sends the text through report_append_doc_10, unlike the neighbouring sentences that use
// emit_profession_line.
bool danger(F f) { return f.sex() == kMale && f.birth_lord() == kMars && f.alcocoden() == kMars; }
// Since this needs a female chart and the danger test needs a male one, R5 and R6 cannot both fire
// under row 2-. The sign comparison ties Mercury's sidereal sign to the sign held by vedic house
// 3, so both sides must keep the same sign numbering.
bool bank_clerk(F f) {
    return f.sex() == kFemale && f.ben(kMercury) > 5 && f.s.natal.sidereal_sign_mercury == f.s.vedic.vedic_house_sign[3] &&
           f.ess(kMercury) > 3 && f.classic_ruler(3) == kJupiter && f.classic_ruler(6) == kMercury;
}
// The ess bound applies to the ruler of house 2, whichever planet that is, and is signed, so -8
// fails where 8 passes. Either Saturn or Jupiter as anareta blocks the formula before any score
// can help.
bool foreign_trade(F f) {
    return f.S(609) > 3 && f.anareta() != kSaturn && f.anareta() != kJupiter && f.C(208) > 0 && f.sup(kJupiter) > 4 &&
           f.ess(f.classic_ruler(2)) > 7 && f.ben(kJupiter) > 12;
}
// This decides more than its own label, because the driver row is nested inside R8. Raising the
// 3.5 bound for Jupiter therefore also removes driver sentences. Nothing in it excludes the
// foreign trade test, and R7 and R8 both write label 609, so the order of those two rows matters
// when both match.
bool long_trips(F f) { return f.classic_ruler(6) == kMoon && f.C(609) > 3 && f.ess(kJupiter) > 3.5; }
// Two loose conditions are enough only because R9 hangs under R8: the ruler of house 6 is by then
// known to be the Moon and C(609) to be above 3. Moved directly under 3+, the row would reach many
// more charts.
bool driver(F f) { return f.sex() == kMale && f.C(309) < 2; }
// The ruler of house 9 is looked up twice and has to meet both the aspect and the ess condition.
// When that ruler is Jupiter, the two ess bounds fall on one planet and the stricter one decides:
// 3.5 satisfies the last test but fails the one above 4.
bool trips_abroad(F f) {
    return f.mc_aspect(f.classic_ruler(9)) == 1 && f.S(609) > 3 && f.C(612) > 3 && f.C(912) > 3 && f.ess(kJupiter) > 4 &&
           f.ess(f.classic_ruler(9)) > 3;
}
// Only Saturn is excluded as anareta here, while several other tests in this table exclude Jupiter
// as well. The bounds are strict, so a career score of exactly 4 or a Jupiter aph of exactly 80
// gives no sentence.
bool leading_post(F f) {
    return f.anareta() != kSaturn && f.career() > 4 && f.aph(kJupiter) > 80 && f.sup(kJupiter) > 7;
}
// R13 asks this only inside T18, so the triple of houses VII, VIII and IX is already established.
// A match writes label 789 a second time with the longer wording, which is why the row has to stay
// after its parent.
bool dissertation(F f) { return f.anareta() != kMercury && f.C(309) > 3 && f.ess(kMercury) > 5; }
// The first two conditions match the dissertation test, and C(310) takes the place of Mercury's
// ess. The results go to different labels, 780 here and 789 there, so a chart that passes both
// keeps both wordings.
bool achievements(F f) { return f.anareta() != kMercury && f.C(309) > 3 && f.C(310) > 2; }
// The marriage score must be high and the troubles score low at the same time: 29 with 56 passes,
// 28 or 57 fails. Venus is judged by size, so an ess of -9 is accepted, while Jupiter's ess must
// be truly positive. On success R15 writes label 712 again in place of the plain wording from 11+.
bool creative_partnership(F f) {
    return f.s.natal.life_score_marriage > 28 && f.s.natal.life_score_marriage_troubles < 57 &&
           f.anareta() != kJupiter && f.anareta() != kSaturn && f.karm(kNeptune) > 1 && f.sup(kNeptune) > 8 &&
           f.aph(kJupiter) > 70 && f.ben(kJupiter) > 17 && f.ess(kJupiter) > 0 && std::abs(f.ess(kVenus)) > 8 &&
           f.vedic(kMoon) == "BL";
}

// clang-format off
const FormulaTable kHousesVIAndVII{"house_formulas_of_houses_vi_vii", {
    {.rows = {
        {.id = "1", .when = linked<607>},
        {.id = "1+", .inside = "1", .when = not_negative<607>, .then = put<607, "VI+VII">},
        {.id = "R1", .inside = "1+", .when = consulting, .to = emit_profession_line,
         .text = "Работa,связанная с консультированием или работ в консалтинговой фирме,в каком-нибудь консультационном бюро, работа может быть связана с культурными организациями, юридическими организациями,ЗАГСами."},
        {.id = "R2", .inside = "1+", .when = culture, .to = emit_profession_line,
         .text = "Деятельность, связанная с культурой, культурными организациями."},
        {.id = "1-", .else_of = "1+", .then = put<607, "VI-VII">},
        {.id = "T1", .inside = "1", .when = linked2<610, 710>, .then = put<670, "VI+VII&X">},
        {.id = "T2", .inside = "1", .when = linked2<611, 711>, .then = put<671, "VI+VII&XI">},
        {.id = "T3", .inside = "1", .when = linked2<612, 712>, .then = put<672, "VI+VII&XII">},

        {.id = "2", .when = linked<608>},
        {.id = "2+", .inside = "2", .when = not_negative<608>, .then = put<608, "VI+VIII">},
        {.id = "T4", .inside = "2+", .when = linked2<609, 809>, .then = put<689, "VI+VIII&IX">},
        {.id = "G", .inside = "2+", .when = block_g},
        {.id = "R3", .inside = "G", .when = cashier, .to = emit_profession_line,
         .text = "Pаботa,связанная с чужими деньгами или вещами,кассир,бухгалтер,приёмщица химчистки."},
        {.id = "R4", .inside = "G", .when = nurse, .to = emit_profession_line, .text = "Pабота медицинской сестры(в хирургии)."},
        {.id = "T5", .inside = "2+", .when = linked2<610, 810>, .then = put<680, "VI+VIII&X">},
        {.id = "T6", .inside = "2+", .when = linked2<611, 811>, .then = put<681, "VI+VIII&XI">},
        {.id = "T7", .inside = "2+", .when = linked2<612, 812>, .then = put<682, "VI+VIII&XII">},
        {.id = "2-", .else_of = "2+", .then = put<608, "VI-VIII">},
        {.id = "R5", .inside = "2-", .when = danger, .to = report_append_doc_10,
         .text = "Работа может быть связана с опасностью:пожарный,милиционер."},
        {.id = "2- banker", .inside = "2-", .then = raise<category_counter_banker, 10>},
        {.id = "R6", .inside = "2-", .when = bank_clerk, .to = emit_profession_line,
         .text = "Банковский служащий или работа бухгалтером,экономистом."},
        {.id = "T8", .inside = "2-", .when = linked2<609, 809>, .then = put<689, "VI-VIII&IX">},
        {.id = "T9", .inside = "2-", .when = linked2<610, 810>, .then = put<680, "VI-VIII&X">},
        {.id = "T10", .inside = "2-", .when = linked2<611, 811>, .then = put<681, "VI-VIII&XI">},
        {.id = "T11", .inside = "2-", .when = linked2<612, 812>, .then = put<682, "VI-VIII&XII">},

        {.id = "3", .when = linked<609>},
        {.id = "3+", .inside = "3", .when = not_negative<609>, .then = put<609, "VI+IX формула поездок или командировок">},
        {.id = "R7", .inside = "3+", .when = foreign_trade, .then = [](Formulas& f) {
             // Row 3+ has already written label 609 when this runs, so the call refines that
             // wording and does not open a new slot.
             put<609, formula_labels::kVIPlusIX_BigBusiness>(f);
             // The label and the counter change together in one lambda, so the count grows only
             // when the big business wording was chosen. The business test in the table for houses
             // VIII to XII wants this count above 0, and the 10 added here can meet that when this
             // table has run earlier on the same session.
             raise<category_counter_business, 10>(f);
         }},
        {.id = "R8", .inside = "3+", .when = long_trips,
         .then = put<609, "VI+IX Pабота связана с дальними поездками, командировками">},
        {.id = "R9", .inside = "R8", .when = driver, .to = emit_profession_line,
         .text = "Bодитель какого-то транспорта дальнего следования,хоть грузовик,хоть железная дорога."},
        {.id = "R10", .inside = "3+", .when = trips_abroad, .to = emit_profession_line,
         .text = "Pабота связана с заграничными поездками."},
        {.id = "3-", .else_of = "3+", .then = put<609, "VI-IX">},
        {.id = "T12", .inside = "3", .when = linked2<610, 910>, .then = put<690, "VI-IX&X">},
        {.id = "T13", .inside = "3", .when = linked2<611, 911>, .then = put<691, "VI-IX&XI">},
        {.id = "T14", .inside = "3", .when = linked2<612, 912>, .then = put<692, "VI-IX&XII">},

        {.id = "4", .when = linked<610>},
        {.id = "4+", .inside = "4", .when = not_negative<610>, .then = put<610, formula_labels::kVIPlusX>},
        {.id = "R11", .inside = "4+", .when = linked2<608, 810>, .then = put<610, formula_labels::kVIPlusX_Leader>},
        {.id = "R12", .inside = "4+", .when = leading_post, .to = emit_profession_line, .text = "Руководящая должность."},
        {.id = "4-", .else_of = "4+", .then = put<610, "VI-X">},
        {.id = "T15", .inside = "4", .when = linked2<611, 1011>, .then = put<613, "VI&X&XI">},
        {.id = "T16", .inside = "4", .when = linked2<612, 1012>, .then = put<614, "VI&X&XII">},

        {.id = "5", .when = linked<611>},
        {.id = "5+", .inside = "5", .when = not_negative<611>, .then = put<611, "VI+XI">},
        {.id = "5-", .else_of = "5+", .then = put<611, "VI-ХI">},
        {.id = "T17", .inside = "5", .when = linked2<612, 1112>, .then = put<622, "VI&XI&XII">},

        {.id = "6", .when = linked<612>},
        {.id = "6+", .inside = "6", .when = not_negative<612>, .then = put<612, "VI+XII">},
        {.id = "6-", .else_of = "6+", .then = put<612, "VI+XII Переход на другую работу">},

        {.id = "7", .when = linked<708>},
        {.id = "7+", .inside = "7", .when = not_negative<708>, .then = put<708, "VII+VIII">},
        {.id = "T18", .inside = "7+", .when = linked2<709, 809>, .then = put<789, "VII+VIII&IX">},
        {.id = "R13", .inside = "T18", .when = dissertation,
         .then = put<789, "VII+VIII&IX Защита диссертации,творческое достижение">},
        {.id = "T19", .inside = "7+", .when = linked2<710, 810>, .then = put<780, "VII+VIII&X">},
        {.id = "R14", .inside = "T19", .when = achievements, .then = put<780, "VII+VIII&X Творческие достижения">},
        {.id = "T20", .inside = "7+", .when = linked2<711, 811>, .then = put<781, "VII+VIII&XI">},
        {.id = "T21", .inside = "7+", .when = linked2<712, 812>, .then = put<782, "VII+VIII&XII">},
        {.id = "7-", .else_of = "7+", .then = put<708, "VII-VIII">},

        {.id = "8", .when = linked<709>},
        {.id = "8+", .inside = "8", .when = not_negative<709>, .then = put<709, "VII+IX">},
        {.id = "8-", .else_of = "8+", .then = put<709, "VII-IX">},
        {.id = "T22", .inside = "8", .when = linked2<710, 910>, .then = put<790, "VII&IX&X">},
        {.id = "T23", .inside = "8", .when = linked2<711, 911>, .then = put<791, "VII&IX&XI">},
        {.id = "T24", .inside = "8", .when = linked2<712, 912>, .then = put<792, "VII&IX&XII">},

        {.id = "9", .when = linked<710>},
        {.id = "9+", .inside = "9", .when = not_negative<710>, .then = put<710, "VII+X">},
        {.id = "9-", .else_of = "9+", .then = put<710, "VII-Х">},
        {.id = "T25", .inside = "9", .when = linked2<711, 1011>, .then = put<793, "VII&X&XI">},
        {.id = "T26", .inside = "9", .when = linked2<712, 1012>, .then = put<794, "VII&X&XII">},

        {.id = "10", .when = linked<711>},
        {.id = "10+", .inside = "10", .when = not_negative<711>, .then = put<711, "VII+XI">},
        {.id = "10-", .else_of = "10+", .then = put<711, "VII-ХI">},
        {.id = "T27", .inside = "10", .when = linked2<712, 1112>, .then = put<796, "VII&XI&XII">},

        {.id = "11", .when = linked<712>},
        {.id = "11+", .inside = "11", .when = not_negative<712>, .then = put<712, "VII+XII">},
        {.id = "R15", .inside = "11+", .when = creative_partnership,
         .then = put<712, "VII+XII Может быть партнёрство,соавторство,сотрудничество на основе творчества,духовности,религии и т.д.">},
        {.id = "11-", .else_of = "11+", .then = put<712, "VII-XII">},
    }},
}};
// clang-format on

}  // namespace

// The wrapper built around the session is what the predicates read and the actions write through,
// so results reach the caller through the session and not a return value. Keep parents ahead of
// their nested rows, since refinements such as R11 or R15 write a label their parent has just
// written. Under pair 608 the triples are split: T4 to T7 hang on 2+ and T8 to T11 on 2-, sharing
// slots 689 and 680 to 682, so the branch taken decides the wording. Other pairs, such as 607,
// hang their triples on the pair row and use one wording for both branches.
void house_formulas_of_houses_vi_vii(Session& s) {
    Formulas f{{s}};
    rules::run(kHousesVIAndVII, s, f);
}
