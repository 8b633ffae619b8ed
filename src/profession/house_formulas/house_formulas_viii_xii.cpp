// The formulas of houses VIII to XII, the last labelling stretch: their pairs
// and triples, the millionaire, healing and burglary formulas, the business,
// tax, ideology, medicine and public sentences and one line of 4.doc.
#include <cmath>

#include "profession/house_formulas/house_formula_context.h"
#include "reading/profession_emitter.h"
#include "report/report_channels.h"
#include "profession/house_formulas/formula_labels.h"

namespace {

using namespace formulas;

// Both ends are excluded, so 112 and 128 themselves fall outside the window 112 to 128 that the
// millionaire test asks for. That window is the 120 degree aspect with 8 degrees to either side.
bool between(double low, double x, double high) { return low < x && x < high; }

// Neither the business nor the trade count is raised in this table, so both must already be filled
// when it runs; otherwise the sentence cannot appear. Earth has to exceed fire outright, and a tie
// fails.
bool business(F f) {
    return f.S(809) > 3 && f.n(category_counter_business) > 0 && f.n(category_counter_trade) > 1 &&
           f.earth() > f.fire() && f.water() < 5.5 && f.C(208) > 2 && f.ben(kJupiter) > 17 && f.aph(kJupiter) > 55;
}
// Pair 811 has its own entry test where its neighbours use the plain linked check. A C(811) of 3
// opens the step alone, a 2 needs a Jupiter ben above 15, and a 1 never opens it. Rows 3+, 3- and
// T6 all depend on the result, as does the burglary formula through the label that 3- writes.
bool step3(F f) { return f.C(811) > 2 || (f.C(811) > 1 && f.ben(kJupiter) > 15); }
// This refines the 3+ branch only and writes over the label set there. It needs C(811) above 5, so
// a chart that entered step 3 through the weaker Jupiter alternative can never reach it.
bool millionaire(F f) {
    const double jp = f.sep_of(kJupiter, kPluto);
    // A separation below 7 is enough alone, while one near 120 also needs C(208) above 2. So 120
    // with a C(208) of 3 goes on to the wealth tests, 120 with 2 stops here, and so does a
    // separation of exactly 7.
    if (!(jp < 7 || (between(112, jp, 128) && f.C(208) > 2))) return false;
    return f.wealth() > 22 && f.poverty() < 35 && f.anareta() != kJupiter && f.anareta() != kSaturn && f.C(811) > 5 &&
           f.ben(kJupiter) > 13 && f.aph(kJupiter) > 70 && f.mal(f.s.natal.vedic_house_lord[2]) < 10;
}
// The counterpart on the 3- branch, so it cannot fire together with M1. It asks for more wealth,
// 35 against 22, but tolerates poverty up to 46 and accepts only the close separation, not the one
// near 120. The result goes to label 281, which leaves label 811 unchanged for the burglary
// comparison.
bool millionaire_of_ii(F f) {
    return f.C(205) > 0 && f.C(511) > 0 && f.C(211) > 0 && f.C(508) > 2 && f.wealth() > 35 && f.poverty() < 46 &&
           f.sep_of(kJupiter, kPluto) < 8;
}
// Mars's ess is signed and needs more than 22, so a large negative value does not count. The row
// is independent of the tax office test, and a chart meeting both gets both sentences.
bool tax_chief(F f) {
    return f.prof(kMars) > 0.3 && f.ben(kSaturn) > 2 && f.ben(kMars) > 3 && f.ess(kMars) > 22 && f.sup(kMars) > 4 &&
           f.aph(kMars) > 65 && f.aph(kSaturn) > 80;
}
// The astrologer count must be positive beforehand. Row 6+ does raise it, but stands further down
// the table than R2, so in a pass from top to bottom that raise comes too late to help here.
bool healing(F f) { return f.n(category_counter_astrologer) > 0 && f.aph(kMars) > 52 && f.S(812) > 3; }
// Here Mars and the ruler of house 9 are judged by size, while Saturn's ess keeps its sign. An ess
// of -4 for Mars passes this test although it fails the one for the chief inspector.
bool tax_office(F f) {
    return f.career() > 2 && f.ben(kMars) > 5 && f.ben(kSaturn) > 8 && f.aph(kSaturn) > 55 && f.sup(kMars) > 2.5 &&
           f.C(310) > 3 && std::abs(f.ess(f.classic_ruler(9))) > 3 && f.ess(kSaturn) > 5 && std::abs(f.ess(kMars)) > 3;
}
// House 9 is resolved through cusp_ruler, not the classic_ruler lookup used in most nearby tests,
// so the two should not be swapped. If that ruler is Jupiter, its karm is tested twice: 7
// satisfies the first bound of 6 but fails the later one of 8.
bool ideologist(F f) {
    return std::abs(f.karm(f.cusp_ruler(9))) > 6 && f.anareta() != kMercury && f.ben(kMercury) > 9 &&
           f.aph(kJupiter) > 60 && f.anareta() != kSaturn && f.ess(kJupiter) > 3 && f.karm(kJupiter) > 8 &&
           f.ben(kJupiter) > 9;
}
// Row H only gates R5 and R6 and writes no label. Uranus counts solely in slot 1 of list 10, but
// the Moon counts in slots 1 to 5: the Moon in slot 4 qualifies, Uranus in slot 2 does not. Both C
// bounds must hold in either case.
bool block_h(F f) {
    bool moon = false;
    // Slots are numbered from 1. Once the Moon is found the flag stays true, because the left side
    // of the || is checked first and later slots are not looked up.
    for (int slot = 1; slot <= 5; ++slot) moon = moon || f.list(10, slot) == kMoon;
    return (f.list(10, 1) == kUranus || moon) && f.C(110) > 2 && f.C(210) > 5;
}
// The ruler of house 6 is fetched once and compared with three planets, any of which is enough. R6
// beside it uses unrelated tests, so both sentences can follow from one row H.
bool many_changes(F f) {
    const int ruler6 = f.classic_ruler(6);
    return ruler6 == kMars || ruler6 == kMercury || ruler6 == kPluto;
}
bool public_professions(F f) { return f.aph(kJupiter) > 60 && f.aph(kVenus) > 85 && f.aph(kMoon) > 90; }
bool inheritance(F f) {
    return f.anareta() != kSaturn && f.anareta() != kJupiter && f.ben(kJupiter) > 11 && f.ess(f.classic_ruler(4)) > -1 &&
           f.ess(f.classic_ruler(11)) > 3 && f.aph(kJupiter) > 53 && f.sup(f.cusp_ruler(10)) > 4;
}
bool creative_professions(F f) {
    // These four conditions are common to all the alternatives below, so a failure here ends the
    // test. They also set a floor: Venus's ben is already above 6 afterwards.
    if (!(f.sex() == kFemale && f.ben(kMars) > 9 && f.ben(kVenus) > 6 && f.aph(kNeptune) > 55)) return false;
    const int ruler5 = f.classic_ruler(5);
    const int lord = f.birth_lord();
    // Any one of four alternatives is enough. The first needs Mercury as birth lord, the next two
    // need Venus, and the last ignores the birth lord and relies on the aspect of Venus. With
    // Venus as both lord and ruler of house 5, an aph of 100 and a ben of 8, the second
    // alternative fails its bound of 14, but the third can still pass if C(612) is above 5 and the
    // Moon's ess exceeds 4 in size.
    return (lord == kMercury && f.sup(kNeptune) > 7 && f.aph(ruler5) > 61 && f.sup(kVenus) > 9 && f.anareta() != kVenus &&
            std::abs(f.ess(kVenus)) > 6) ||
           (lord == kVenus && f.aph(ruler5) > 60 && f.C(612) > 0 && std::abs(f.ess(kMoon)) > 6 && f.aph(kVenus) > 99 &&
            f.ben(kVenus) > 14) ||
           (lord == kVenus && ruler5 == kVenus && f.aph(ruler5) > 99 && f.C(612) > 5 && std::abs(f.ess(kMoon)) > 4 &&
            f.aph(kVenus) > 90 && f.ben(kVenus) > 6) ||
           (f.mc_aspect(kVenus) == 1 && ruler5 != kSaturn && f.aph(ruler5) > 50 && f.sup(kVenus) > 3.4 &&
            f.anareta() != kVenus && f.C(612) > 5 && std::abs(f.ess(kMoon)) > 4 && f.aph(kVenus) > 90 &&
            f.ben(kVenus) > 8 && f.aph(kMoon) > 55 && std::abs(f.ess(kVenus)) > 3 && f.sup(kNeptune) > 3);
}
// This depends on R2 having run earlier, because it reads both the label and the count that the
// healing formula changes. Moving R9 above R2 would change the outcome for such charts.
bool medicine(F f) {
    if (!(!f.L(178).empty() || f.ben(kMars) > 9)) return false;
    // The bound leaves separations within 8 degrees of an exact 180 degree opposition, and it
    // applies to every alternative that follows.
    if (!(f.sep_of(kMars, kPluto) > 172)) return false;
    const double med = f.n(category_counter_medicine);
    // The && groups bind tighter than ||, giving three separate routes. If the count starts at 0
    // and R2 fires, it becomes 5 and the middle route, above 2, is met. The last route needs no
    // count at all and rests on Saturn, Mars and the ruler of house 12.
    return (med > 0 && f.ben(kMars) > 9 && f.S(1012) > 2 && f.L(812) == formula_labels::kVIIIPlusXII_Healing) || med > 2 ||
           (f.S(1012) > 6 && f.ess(kSaturn) > 5 && f.sup(kMars) > 4.5 && f.aph(kSaturn) > 70 &&
            f.ess(f.classic_ruler(12)) > 6);
}
// Both labels must equal the exact texts that rows 3- and 4- write, so those rows have to come
// before R10. Using the shared constants on both sides keeps the comparison in step when a wording
// changes. The ess bound is negative: -5 passes, -4 does not.
bool burglary(F f) { return f.L(811) == formula_labels::kVIIIMinusXI && f.L(812) == formula_labels::kVIIIMinusXII && f.ess(f.classic_ruler(4)) < -4; }

// clang-format off
const FormulaTable kHousesVIIIToXII{"house_pair_labels_viii_to_xii", {
    {.rows = {
        {.id = "1", .when = linked<809>},
        {.id = "1+", .inside = "1", .when = not_negative<809>, .then = put<809, "VIII+IX">},
        {.id = "B1", .inside = "1+", .when = business, .to = emit_profession_line, .text = "Занятия бизнесом."},
        {.id = "1-", .else_of = "1+", .then = put<809, "VIII-IX">},
        {.id = "T1", .inside = "1", .when = linked2<810, 910>, .then = put<890, "VIII&IX&X">},
        {.id = "T2", .inside = "1", .when = linked2<811, 911>, .then = put<891, "VIII&IX&XI">},
        {.id = "T3", .inside = "1", .when = linked2<812, 912>, .then = put<892, "VIII&IX&XII">},

        {.id = "2", .when = linked<810>},
        {.id = "2+", .inside = "2", .when = not_negative<810>, .then = put<810, "VIII+X">},
        {.id = "2-", .else_of = "2+", .then = put<810, "VIII-X">},
        {.id = "T4", .inside = "2", .when = linked2<811, 1011>, .then = put<894, "VIII&X&XI">},
        {.id = "T5", .inside = "2", .when = linked2<812, 1012>, .then = put<895, "VIII&X&XII">},

        {.id = "3", .when = step3},
        {.id = "3+", .inside = "3", .when = not_negative<811>, .then = put<811, "VIII+XI">},
        {.id = "M1", .inside = "3+", .when = millionaire, .then = put<811, "VIII+XI Формула миллионера">},
        {.id = "3-", .else_of = "3+", .then = put<811, formula_labels::kVIIIMinusXI>},
        {.id = "M2", .inside = "3-", .when = millionaire_of_ii, .then = put<281, "II-VIII-XI формула миллионера">},
        {.id = "T6", .inside = "3", .when = linked2<812, 1112>, .then = put<896, "VIII&XI&XII">},

        {.id = "4", .when = linked<812>},
        {.id = "4+", .inside = "4", .when = not_negative<812>, .then = put<812, formula_labels::kVIIIPlusXII>},
        {.id = "R1", .inside = "4+", .when = tax_chief, .to = emit_profession_line, .text = "Налоговый инспектор,начальник"},
        {.id = "R2", .inside = "4+", .when = healing, .then = [](Formulas& f) {
             // This takes the place of the plain VIII+XII wording from 4+, and the medicine test
             // compares label 812 with exactly this constant.
             put<812, formula_labels::kVIIIPlusXII_Healing>(f);
             // The increase is visible to R9 further down, where a count above 2 is already one of
             // the routes to the medicine sentence.
             raise<category_counter_medicine, 5>(f);
         }},
        {.id = "R3", .inside = "4+", .when = tax_office, .to = emit_profession_line,
         .text = "Работник налоговых или административных служб."},
        {.id = "4-", .else_of = "4+", .then = put<812, formula_labels::kVIIIMinusXII>},

        {.id = "5", .when = linked<910>},
        {.id = "5+", .inside = "5", .when = not_negative<910>, .then = put<910, "IX+X">},
        {.id = "5-", .else_of = "5+", .then = put<910, "IХ-Х">},
        {.id = "R4", .inside = "5-", .when = ideologist, .to = emit_profession_line, .text = "Идеолог."},
        {.id = "T7", .inside = "5", .when = linked2<911, 1011>, .then = put<918, "IX&X&XI">},
        {.id = "T8", .inside = "5", .when = linked2<912, 1012>, .then = put<919, "IX&X&XII">},

        {.id = "6", .when = linked<911>},
        {.id = "6+", .inside = "6", .when = not_negative<911>, .then = [](Formulas& f) {
             put<911, "IX+XI">(f);
             // Only the branch that passes not_negative adds to the astrologer count; 6- writes
             // its label and leaves the count alone.
             raise<category_counter_astrologer, 5>(f);
         }},
        {.id = "6-", .else_of = "6+", .then = put<911, "IX-XI">},
        {.id = "T9", .inside = "6", .when = linked2<912, 1112>, .then = put<994, "IX&XI&XII">},

        {.id = "7", .when = linked<912>},
        {.id = "7+", .inside = "7", .when = not_negative<912>, .then = put<912, "IX+XII">},

        {.id = "H", .when = block_h},
        {.id = "R5", .inside = "H", .when = many_changes, .to = emit_profession_line,
         .text = "Очень много перемен в профессии."},
        {.id = "R6", .inside = "H", .when = public_professions, .to = emit_profession_line, .text = "Публичные профессии."},

        {.id = "9", .when = linked<1011>},
        {.id = "9+", .inside = "9", .when = not_negative<1011>, .then = put<1011, "X+XI">},
        {.id = "R7", .inside = "9+", .when = inheritance, .to = report_append_doc_4,
         .text = "Успех в делах наследства и недвижимости."},
        {.id = "9-", .else_of = "9+", .then = put<1011, "Х-ХI">},
        {.id = "T10", .inside = "9", .when = linked2<1012, 1112>, .then = put<1031, "X&XI&XII">},

        {.id = "10", .when = linked<1012>},
        {.id = "10+", .inside = "10", .when = not_negative<1012>, .then = put<1012, "X+XII">},
        {.id = "R8", .inside = "10+", .when = creative_professions, .to = emit_profession_line,
         .text = "Творческие профессии: косметология(парфюмерия),фармакология,психология,астрология или гостиничный бизнес.",
         .then = [](Formulas& f) { f.s.profession.profession_rule_counter += 1; }},
        {.id = "R9", .inside = "10+", .when = medicine, .to = emit_profession_line, .text = "Медицинa."},
        {.id = "10-", .else_of = "10+", .then = put<1012, "X-XII">},

        {.id = "11", .when = linked<1112>},
        {.id = "11+", .inside = "11", .when = not_negative<1112>, .then = put<1112, "XI+XII">},
        {.id = "11-", .else_of = "11+", .then = put<1112, "ХI-ХII">},
        {.id = "R10", .inside = "11-", .when = burglary, .then = put<821, "VIII-Xi-XII Обворовывание квартиры">},
    }},
}};
// clang-format on

}  // namespace

// Row order carries meaning in this table, since later rows read what earlier ones wrote: R2 feeds
// R9, and 3- together with 4- feeds R10. Pair 912 has no opposite row, so when it is linked but
// fails not_negative, no label is written for it here.
void house_pair_labels_viii_to_xii(Session& s) {
    Formulas f{{s}};
    rules::run(kHousesVIIIToXII, s, f);
}
