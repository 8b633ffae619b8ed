// Who gets a sentence of the profession driver's rule tables: each sex,
// significator, anareta and state-word condition of a rule on both sides.
#include <gtest/gtest.h>

#include "profession/reader_sides_fixture.h"
#include "profession/rules/profession_fallback.h"
#include "profession/rules/profession_first_group.h"
#include "profession/rules/profession_rules.h"
#include "profession/rules/profession_rules_male.h"
#include "profession/rules/profession_second_groups.h"

// A namespace of its own: the test program is compiled several files to a unit.
namespace profession_rule_readers {

using namespace reader_sides;
namespace rb = row_bounds;

// Builds charts as small functions and passes them to the rule tables, row by row, with the
// sentence each must give and the conditions that give or take it away. A condition carries two
// settings, one that keeps the sentence and one that loses it, while a bound moves a single
// number. Many charts start from a simpler one and then overwrite some of its fields, so the call
// to the base must come first. Several leave a rule's first alternative failing on purpose, so
// that a later alternative has to carry the sentence.
void separation_of(Session& x, int p, int q, double degrees) {
    x.natal.separation_matrix[point_pair_cell(p, q)] = degrees;
}

class ProfessionRuleReaders : public ReaderSides {};

// The law and official charts serve as bases here. A value changed in one of them reaches the
// charts built on it, unless the derived chart writes that field again.
TEST_F(ProfessionRuleReaders, TradeLawAndLeader) {
    // Row 2 opens by Mercury 5 degrees from the significator, read in either order:
    // Mercury before Jupiter, the Sun before Mercury.
    const Chart law = [](Session& x) {
        // Two separations are set because the charts built on this one differ in significator:
        // with Jupiter the first cell opens the row, with the Sun the second does.
        separation_of(x, kMercury, kJupiter, 5), separation_of(x, kSun, kMercury, 5);
        x.profession_significance[kSaturn] = 0.3;
        // Jupiter's 10 points stand one over the row's bound of 9.
        x.benefic_points[kJupiter] = 10, x.natal.supporting_sum[kJupiter] = 9;
        x.profession_significance[kMercury] = 1.1, x.natal.essential_dignity_score[kMercury] = 3;
        // The Sun is the neutral planet in both places. The row puts Jupiter in as anareta and
        // Uranus in as alcocoden to lose the sentence, so neither may be the starting value.
        x.natal.anareta_planet = Var(kSun), x.natal.alcocoden_planet = Var(kSun);
    };
    // The base runs first and leaves the significator open; the chart is complete once this one
    // names Jupiter.
    const Chart law_of_jupiter = [&](Session& x) { law(x), x.profession.profession_significator = kJupiter; };
    const Chart law_of_a_significant_jupiter = [&](Session& x) {
        // With the Sun as significator, Jupiter takes part through its significance of 2.1
        // instead. The anareta moves on to the Moon in the next line, the neutral value against
        // which the row tries Saturn and Jupiter.
        law(x), x.profession.profession_significator = kSun, x.profession_significance[kJupiter] = 2.1;
        x.natal.anareta_planet = Var(kMoon);
    };
    // Row 2.4: Mercury and Jupiter joined with Jupiter "BL", the official's chart.
    const Chart official = [](Session& x) {
        x.profession.profession_significator = kSun;
        // The two separations form a chain: the Sun 5 degrees from Mercury opens the row for this
        // significator, and Mercury 4 degrees from Jupiter makes the joined pair.
        separation_of(x, kSun, kMercury, 5), separation_of(x, kMercury, kJupiter, 4);
        x.vedic_status_code[kJupiter] = "BL";
        x.profession_significance[kSaturn] = 0.3, x.benefic_points[kSaturn] = 4, x.natal.supporting_sum[kSaturn] = 7;
        // Jupiter's 5 points are one over the bound of 4. The Mars entry is compared with 2 on the
        // losing side, not with 0, so a rule that took any nonzero value as an aspect would fail
        // the row.
        x.aphetic_status[kJupiter] = 57, x.benefic_points[kJupiter] = 5, x.natal.aspects_mc_sign[kMars] = 1;
        x.natal.even_harmonic_aspect_count[kSaturn] = 1;
    };
    const Chart trade_for_women = [](Session& x) {
        // The state word is half of the condition: the row keeps the 4 degrees and swaps "BL" for
        // "PAG", which must lose the sentence.
        separation_of(x, kMercury, kSaturn, 4), x.vedic_status_code[kMercury] = "BL";
        x.natal.cross_mutable_weight = 1, x.natal.supporting_sum[kVenus] = 7;
    };
    const Chart leader = [](Session& x) {
        // The anareta has to be some planet other than the Sun here, because the row puts the Sun
        // in its place to lose the sentence.
        x.natal.element_fire_weight = 1, x.natal.anareta_planet = Var(kMoon);
        x.natal.supporting_sum[kJupiter] = 7, x.natal.supporting_sum[kSun] = 7, x.aphetic_status[kJupiter] = 86;
        x.benefic_points[kJupiter] = 21, x.natal.essential_dignity_score[kJupiter] = 2, x.karmic_status[kNeptune] = 5;
    };
    const Chart trade_for_women_of_a_mutable_chart = [](Session& x) {  // 1.3 by its first alternative
        // The opening is the same as in the chart above, so the difference between the two lies in
        // the weights and points that follow.
        separation_of(x, kMercury, kSaturn, 4), x.vedic_status_code[kMercury] = "BL";
        // The cardinal weight of 4 is one under the limit of 5, with the mutable weight of 6 above
        // it.
        x.natal.cross_cardinal_weight = 4, x.natal.cross_mutable_weight = 6, x.aphetic_status[kMercury] = 81;
        // Mars rules the second cusp and is supported, yet its significance is left alone: the row
        // needs it below 1. Venus's 10 points pass the bound of 9 by one.
        x.natal.natal_cusp_classic_ruler[2] = kMars, x.natal.supporting_sum[kMars] = 3, x.benefic_points[kVenus] = 10;
    };
    const Chart law_by_saturn_strong = [&](Session& x) {  // 2.1 by its third alternative
        // The base gives Saturn a significance of 0.3. Setting it to 0 takes that support away, so
        // the sentence has to come from Saturn's aphetic status, 51 over the bound of 50.
        law_of_jupiter(x), x.profession_significance[kSaturn] = 0, x.aphetic_status[kSaturn] = 51;
        // Exactly 1 is enough, since the row tests this bound with "at least" and not "more than";
        // the base chart had left the value unset.
        x.profession_significance[kJupiter] = 1;
    };
    const Chart judge = [&](Session& x) {  // 2.4.7
        // Jupiter rises from the 5 points of the base to 18, and in the next line from an aphetic
        // status of 57 to 81, one over the bound of 80 that marks off the judge.
        official(x), x.profession.career_honour_score = 6, x.benefic_points[kJupiter] = 18;
        x.aphetic_status[kJupiter] = 81, x.natal.supporting_sum[kJupiter] = 9;
    };
    const Chart leader_of_a_fiery_chart = [](Session& x) {  // 3.1 and 3.2 by their second alternatives
        // The Sun as anareta takes the sentence away from the leader chart above, yet here it must
        // still appear. The second alternatives therefore have to work without that exclusion.
        x.natal.element_fire_weight = 9, x.natal.anareta_planet = Var(kSun);
        // Three values in this chart sit one over their bounds: Jupiter's points at 20 over 19,
        // the Sun's aphetic status at 100 over 99, and Jupiter's at 66 over 65 in the next line.
        x.benefic_points[kJupiter] = 20, x.profession_significance[kJupiter] = 1.1, x.aphetic_status[kSun] = 100;
        x.natal.supporting_sum[kPluto] = 7, x.natal.supporting_sum[kSun] = 8, x.aphetic_status[kJupiter] = 66;
        x.natal.essential_dignity_score[kJupiter] = 1, x.natal.supporting_sum[kNeptune] = 8, x.karmic_status[kNeptune] = 2;
    };
    // clang-format off
    expect_sentences(profession_rules_trade_law_and_leader, {
        {"Большинство из Ваших занятий будет связано с законами или судами.", law_of_jupiter,
         {is(significator, kJupiter, kSun), is_not(anareta, kJupiter, kSun), is_not(alcocoden, kUranus, kSun),
          bound(rb::B(kJupiter), rb::gt, 9)}},
        {"Большинство из Ваших занятий будет связано с законами или судами.", law_by_saturn_strong,
         {bound(rb::A(kSaturn), rb::gt, 50), bound(rb::S(kJupiter), rb::ge, 1)}},
        {"Tорговец товарами для женщин.", trade_for_women_of_a_mutable_chart,
         {bound(rb::card, rb::lt, 5), bound(rb::B(kVenus), rb::gt, 9), bound(rb::S(kMars), rb::lt, 1),
          bound(rb::S(kSun), rb::lt, 1)}},
        {"Cудья, управляющий счетным учреждениям и т.п.", judge, {bound(rb::A(kJupiter), rb::gt, 80)}},
        {"Духовный вождь, лидер масс.", leader_of_a_fiery_chart,
         {bound(rb::B(kJupiter), rb::gt, 19), bound(rb::A(kSun), rb::gt, 99), bound(rb::A(kJupiter), rb::gt, 65)}},
        {"Большинство из Ваших занятий будет связано с законами или судами.", law_of_a_significant_jupiter,
         {is_not(anareta, kSaturn, kMoon), is_not(anareta, kJupiter, kMoon)}},
        {"Служащий(инспекция,пенсионный фонд,страхование и т.п.).", official,
         {vedic_word(kJupiter, "BL", "PAG"), is_not(anareta, kJupiter, kSun), bound(rb::B(kJupiter), rb::gt, 4),
          when("Mars aspects the MC", [](Session& x) { x.natal.aspects_mc_sign[kMars] = 1; },
               [](Session& x) { x.natal.aspects_mc_sign[kMars] = 2; })}},
        {"Tорговец товарами для женщин.", trade_for_women, {vedic_word(kMercury, "BL", "PAG")}},
        {"Духовный вождь, лидер масс.", leader, {is_not(anareta, kSun, kMoon)}},
    });
    // clang-format on
}


// The charts of block C grow from the Moon chart in steps, while those of blocks F and H stand
// alone, so an edit to the Moon chart touches three sentences.
TEST_F(ProfessionRuleReaders, FirstGroupMoonAndMars) {
    // Block C: a significant Moon (C1, C2), C5 by its first alternative, C6 in a
    // mutable chart of a low career.
    const Chart moon = [](Session& x) {
        x.profession.profession_significator = kMoon, x.profession_significance[kMoon] = 1.1;
        // Saturn's 0.1 is there to clear a bound of 0. Any positive value would do, while 0 itself
        // must lose the sentence.
        x.aphetic_status[kMoon] = 66, x.profession_significance[kSaturn] = 0.1;
        x.natal.cross_mutable_weight = 9, x.natal.cross_cardinal_weight = 3;
    };
    // The Sun fills the place of the alcocoden because the row tries Mars and Jupiter there and
    // expects both to take the sentence away.
    const Chart housewife = [&](Session& x) { moon(x), x.person_sex = 2, x.natal.alcocoden_planet = Var(kSun); };
    const Chart cashier = [&](Session& x) {  // C13 and C14 by its third alternative
        // The trade counter at 2 is one over its bound of 1. The sex and the Moon significator
        // come from the housewife chart.
        housewife(x), x.profession.category_counters[category_counter_trade] = 2;
        // Mercury's 5 points pass a bound of 4 by one; Jupiter's support of 4.5 has no bound in
        // this row and stays fixed.
        x.natal.supporting_sum[kJupiter] = 4.5, x.benefic_points[kMercury] = 5;
    };
    // Block F: a Mars significator of an auxiliary score (F2), Saturn significant
    // (F3), the sportsman by F8's second alternative and F10's second.
    const Chart sportsman = [](Session& x) {
        x.profession.profession_significator = kMars, x.profession_significance[kMars] = 0.6;
        // The auxiliary score belongs to the same planet as the significator. A change of the
        // significator to the Sun, which the row makes, leaves this score behind on Mars.
        x.profession.auxiliary_profession_score[kMars] = 1, x.profession_significance[kSaturn] = 0.4;
        x.benefic_points[kJupiter] = 6, x.aphetic_status[kMars] = 67, x.natal.supporting_sum[kSaturn] = 4;
        // A dignity of 6 is one over the bound of 5. The sport counter stays at 1 throughout the
        // row, so it is not what the losing side changes.
        x.natal.essential_dignity_score[kMars] = 6, x.profession.category_counters[category_counter_sport] = 1;
        x.karmic_status[kMars] = 8, x.benefic_points[kMars] = 10;
    };
    // Block H: H5 by a Mars significator with Jupiter significant, H6, H7 by its
    // third alternative, H8 by its second.
    const char* const kBankClerk = "Банковский служащий,начальник,директор,депутат,министр и т.п.или область закона,экономики.";
    // This chart serves three rows, which show that Mars, the Sun and Jupiter as significator each
    // give the sentence and that the Moon does not. Jupiter's significance of 1.1 is what the row
    // tests against the bound of 1.
    const Chart bank_clerk_of_mars = [](Session& x) {
        x.profession.profession_significator = kMars, x.profession_significance[kJupiter] = 1.1;
        // An honour score of 3 is one over the bound of 2. The alcocoden is the Sun so that the
        // row can bring in Neptune and Mercury, either of which must lose the sentence.
        x.profession.career_honour_score = 3, x.natal.alcocoden_planet = Var(kSun), x.benefic_points[kSaturn] = 10;
        x.profession_significance[kSaturn] = 0.6, x.benefic_points[kJupiter] = 8;
        x.natal.essential_dignity_score[kJupiter] = 10, x.natal.supporting_sum[kJupiter] = 6;
    };
    // clang-format off
    expect_sentences(profession_rules_first_group_rest, {
        {"Малоквалифицированное занятие.", moon,
         {bound(rb::S(kSaturn), rb::gt, 0), is(significator, kMoon, kSun),
          when("a Saturn significator more afflicted than Jupiter supported",
               [](Session& x) { x.profession.profession_significator = kSaturn, x.natal.afflicting_sum[kSaturn] = 1; },
               [](Session& x) { x.profession.profession_significator = kSaturn; })}},
        {"Домохозяйка.", housewife,
         {sex_is(2), is(significator, kMoon, kSun), is_not(alcocoden, kMars, kSun), is_not(alcocoden, kJupiter, kSun)}},
        {"Продавец,кассир,работник ресторана и т.п.", cashier,
         {bound(rb::n(category_counter_trade), rb::gt, 1), bound(rb::B(kMercury), rb::gt, 4)}},
        {"Спортсмен.", sportsman, {bound(rb::E(kMars), rb::gt, 5), is(significator, kMars, kSun)}},
        {kBankClerk, bank_clerk_of_mars,
         {bound(rb::S(kJupiter), rb::gt, 1), is(significator, kMars, kMoon), is_not(alcocoden, kNeptune, kSun),
          is_not(alcocoden, kMercury, kSun), bound(rb::hon, rb::gt, 2)}},
        {kBankClerk, bank_clerk_of_mars, {is(significator, kSun, kMoon)}},
        {kBankClerk, bank_clerk_of_mars, {is(significator, kJupiter, kMoon)}},
    });
    // clang-format on
}


// The fallback rules depend on the pass number as well as on the planets, so a chart may need its
// own pass: the sun-based charts below use 1 and 9.
TEST_F(ProfessionRuleReaders, FallbackByPlanet) {
    // Makes a condition that holds on pass n and fails on the next one: pass(1) is compared with 2
    // and pass(9) with 10. A rule that accepted later passes too would fail on the second side.
    const auto pass = [](double n) {
        // The cast to int keeps the label short, since std::to_string on a double of 1 gives
        // "1.000000".
        return when(("pass " + std::to_string(static_cast<int>(n))).c_str(),
                    [n](Session& x) { x.profession.profession_fallback_pass = n; },
                    [n](Session& x) { x.profession.profession_fallback_pass = n + 1; });
    };
    const Chart sun = [](Session& x) {
        // Index 308 stands for houses 3 and 8, the same pair the label spells in Roman numerals;
        // the two have to agree when another pair is used.
        x.profession.profession_significator = kSun, x.profession.house_formula_labels[308] = "III+VIII";
    };
    const Chart sales_manager = [&](Session& x) {  // Su4, for a Mercury second
        // Mercury in second place is what sets this chart apart from the two Sun charts that
        // follow, which have Mars and Jupiter there.
        sun(x), x.profession.significator_ranks[2] = kMercury, x.profession_significance[kJupiter] = 0.6;
        // The counter needs no whole number: 0.5 is over the bound of 0, and that is all the row
        // asks of it.
        x.natal.cross_mutable_weight = 7, x.profession.category_counters[category_counter_trade] = 0.5;
        x.aphetic_status[kMoon] = 81;
    };
    const Chart strongman = [&](Session& x) {  // Su1 by its first alternative
        // The three conditions in this line and the next, a Mars second, the first pass and the
        // male sex, are each turned over in the row while the strengths below stay fixed.
        sun(x), x.profession.significator_ranks[2] = kMars, x.profession.profession_fallback_pass = 1;
        x.person_sex = 1, x.profession.career_honour_score = 3, x.profession_significance[kMars] = 2.1;
        // Mars is already the second significator, but it may not be the anareta as well: the row
        // puts it there in place of the Sun and the sentence must go.
        x.natal.anareta_planet = Var(kSun), x.benefic_points[kMars] = 16, x.natal.essential_dignity_score[kJupiter] = 5;
        x.natal.essential_dignity_score[kMars] = 5, x.natal.supporting_sum[kMars] = 6;
    };
    const Chart businessman = [&](Session& x) {  // Su3
        // The pass is 9 here, and the row checks it against 10. Chart and condition have to name
        // the same pass, or the chart would describe a case the row never keeps.
        sun(x), x.profession.significator_ranks[2] = kJupiter, x.profession.profession_fallback_pass = 9;
        x.profession_significance[kJupiter] = 0.3, x.natal.anareta_planet = Var(kSun);
        // The lord of birth is the Sun so that Neptune can be put in its place as the losing
        // value.
        x.natal.birth_lord_planet = Var(kSun), x.benefic_points[kMars] = 18, x.aphetic_status[kMars] = 66;
    };
    // Mars, the first pass in a mutable chart: Ma1 for a woman by its first alternative.
    const Chart hairdresser = [](Session& x) {
        x.profession.profession_significator = kMars, x.profession.profession_fallback_pass = 1;
        // Jupiter rules the ninth cusp as a neutral choice; the row puts Saturn there to lose the
        // sentence.
        x.natal.cross_mutable_weight = 5, x.person_sex = 2, x.natal.natal_cusp_classic_ruler[9] = kJupiter;
        x.profession_significance[kVenus] = 0.7, x.profession_significance[kMercury] = 1.1;
        // Venus's 14 points stand one over the bound of 13, which the row moves on its own.
        x.benefic_points[kVenus] = 14, x.natal.essential_dignity_score[kVenus] = 15;
        x.natal.essential_dignity_score[kMercury] = 6;
    };
    // clang-format off
    expect_sentences(profession_fallback_for_planet_pass, {
        {"Менеджер по продажам.", sales_manager,
         {bound(rb::n(category_counter_trade), rb::gt, 0), is(second_significator, kMercury, kVenus),
          is(significator, kSun, kMoon),
          when("a label of III and VIII", [](Session& x) { x.profession.house_formula_labels[308] = "III+VIII"; },
               [](Session& x) { x.profession.house_formula_labels[308] = ""; })}},
        {"Силовик политик администратор управленец.", strongman,
         {sex_is(1), pass(1), is(second_significator, kMars, kJupiter), is_not(anareta, kMars, kSun)}},
        {"Бизнесмен Менеджер Управленец", businessman,
         {pass(9), is_not(anareta, kMars, kSun), is_not(lord_of_birth, kNeptune, kSun)}},
        {"Образование: Парикмахерское искусство Косметика и визажное искусство,маникюр,педикюр ", hairdresser,
         {sex_is(2), pass(1), bound(rb::B(kVenus), rb::gt, 13), is_not(classic_ruler(9), kSaturn, kJupiter)}},
        {"Образование: Парикмахерское искусство Косметика и визажное искусство,маникюр,педикюр ",
         [&](Session& x) {
             // Setting Venus's significance from 0.7 to 0 closes the way used by the row above.
             // Venus as second significator must then bring the sentence alone, which the row
             // shows by putting the Sun in second place.
             hairdresser(x), x.profession_significance[kVenus] = 0, x.profession.significator_ranks[2] = kVenus;
         },
         {is(second_significator, kVenus, kSun)}},
    });
    // clang-format on
}


TEST_F(ProfessionRuleReaders, LoadersAndSailor) {
    const Chart loader = [](Session& x) {  // a man with Mercury opposite Saturn, a Saturn significator
        // The separation of 175 degrees is one over the lower limit of 174, so the opposition
        // holds with an orb and does not need a full 180.
        x.person_sex = 1, separation_of(x, kMercury, kSaturn, 175), x.profession.profession_significator = kSaturn;
        // Two upper limits are met by one step here: the cardinal weight of 3 under 4, and
        // Neptune's 59 under 60. Venus's significance of 0.9 in the next line stays under 1 in the
        // same way.
        x.natal.cross_mutable_weight = 5, x.natal.cross_cardinal_weight = 3, x.aphetic_status[kNeptune] = 59;
        x.profession_significance[kVenus] = 0.9;
    };
    // A man with Mercury and Neptune joined, a Moon significator, the Sun in Pisces
    // with the Moon's points high.
    const Chart sailor = [](Session& x) {
        // Mercury 3 degrees from Neptune is the joined pair; the row leaves it fixed and turns
        // over the sex and the significator.
        x.person_sex = 1, separation_of(x, kMercury, kNeptune, 3), x.profession.profession_significator = kMoon;
        x.natal.anareta_planet = Var(kSun), x.natal.afflicting_sum[kMoon] = 10, x.aphetic_status[kNeptune] = 66;
        // Signs are counted from 1, so 12 is Pisces. The 90 degrees between Mars and Neptune lie
        // outside both windows tried later, 55 to 64 and 115 to 124, and so cannot bring the
        // sentence by that way.
        x.benefic_points[kMoon] = 18, separation_of(x, kMars, kNeptune, 90), x.natal.sign_of_point[kSun] = 12;
    };
    // The Moon as anareta takes the sentence from the base chart. The rows then add Mars and
    // Neptune at 60 or 120 degrees to bring it back, which shows that this aspect carries it.
    const Chart sailor_by_mars_and_neptune = [&](Session& x) { sailor(x), x.natal.anareta_planet = Var(kMoon); };
    const Chart sailor_by_the_ic = [&](Session& x) {  // the third tier by the IC in Sagittarius
        // The Sun leaves Pisces and the Moon's points fall from 18 to 8, so the way taken by the
        // base chart is closed before the fourth cusp is set.
        sailor(x), x.natal.sign_of_point[kSun] = 0, x.benefic_points[kMoon] = 8;
        // With 30 degrees to a sign, 250 falls in Sagittarius, which runs from 240 to 270. The
        // losing side uses 280, in Capricorn.
        x.natal_cusps[4] = 250, x.karmic_status[kNeptune] = 3, x.natal.sign_of_point[kMoon] = 3;
    };
    // One slot serves four bounds in two rows. The windows are not centred on the exact aspect: 55
    // to 64 around 60, and 115 to 124 around 120, leave 5 degrees below and 4 above.
    const auto mars_neptune = rb::separation(kMars, kNeptune);
    // clang-format off
    expect_sentences(profession_rules_loaders_and_sailor, {
        {"Грузчик или перевозчик грузов, пастух, церковный сторож и т.д.", loader,
         {sex_is(1), is(significator, kSaturn, kSun), bound(rb::separation(kMercury, kSaturn), rb::gt, 174),
          bound(rb::S(kVenus), rb::lt, 1), bound(rb::A(kNeptune), rb::lt, 60), bound(rb::card, rb::lt, 4)}},
        {"Моряк.", sailor, {sex_is(1), is(significator, kMoon, kSun), is_not(anareta, kMoon, kSun)}},
        {"Моряк.", [&](Session& x) { sailor_by_mars_and_neptune(x), separation_of(x, kMars, kNeptune, 60); },
         {bound(mars_neptune, rb::gt, 55), bound(mars_neptune, rb::lt, 64)}},
        {"Моряк.", [&](Session& x) { sailor_by_mars_and_neptune(x), separation_of(x, kMars, kNeptune, 120); },
         {bound(mars_neptune, rb::gt, 115), bound(mars_neptune, rb::lt, 124)}},
        {"Моряк.", sailor_by_the_ic,
         {when("the IC in Sagittarius", [](Session& x) { x.natal_cusps[4] = 250; },
               [](Session& x) { x.natal_cusps[4] = 280; })}},
    });
    // clang-format on
}


TEST_F(ProfessionRuleReaders, UnderMercury) {
    const Chart mars = [](Session& x) {  // Mercury lord of action, a Mars significator
        // Here the lord of action is given through its score in an array, whereas the last test of
        // the program names the planet in a field. Setting the wrong one would leave the rule
        // without its condition.
        x.profession.action_lord_score[kMercury] = 1, x.profession.profession_significator = kMars;
    };
    const Chart sculptor = [&](Session& x) {
        // The sex and the Mars significator are the two conditions the row turns over; Venus at
        // 100 and the mutable weight stay fixed.
        mars(x), x.person_sex = 1, x.aphetic_status[kVenus] = 100, x.natal.cross_mutable_weight = 1;
    };
    const Chart healer = [&](Session& x) {  // A2 by X and XII linked, its first alternative
        // Cell 1012 is houses 10 and 12: 10 times 100 plus 12. The lower house comes first in the
        // cells of this chart, as in 812, 309 and 106.
        mars(x), x.profession.house_pair_contacts[1012] = 3, x.aphetic_status[kMars] = 53;
        // Saturn's dignity of 3 is one over the bound of 2.
        x.natal.essential_dignity_score[kSaturn] = 3, x.benefic_points[kMars] = 22;
        // One contact between houses 3 and 9 is enough, since the bound is 0. Losing that single
        // contact must lose the sentence.
        x.profession.house_pair_contacts[812] = 1, x.profession.house_pair_contacts[309] = 1;
        // Mars's support of 7 passes the bound of 6 by one. The same chart later gives the
        // surgeon, once the row puts Mercury in sign 8; the chart itself sets no sign for Mercury.
        x.profession.house_pair_contacts[106] = 3, x.natal.supporting_sum[kMars] = 7;
    };
    const Chart astrologer = [](Session& x) {  // B by its second set of contacts, B1 by its second alternative
        x.profession.action_lord_score[kMercury] = 1, x.natal.sign_of_point[kMercury] = 6;
        // The first element names std::pair so that the list has a type to deduce, and the bare
        // braces after it convert to that type. Without the named one at least somewhere in the
        // list the loop would not compile.
        for (auto [cell, contacts] : {std::pair{310, 2}, {410, 2}, {411, 3}, {910, 3}, {304, 3}, {911, 1}, {309, 2}})
            x.profession.house_pair_contacts[at(cell)] = contacts;
        // Two counts pass a bound of 1. The anareta is the Sun, as Uranus in that place must lose
        // the sentence.
        x.profession.category_counters[category_counter_astrologer] = 2, x.natal.anareta_planet = Var(kSun);
        x.aphetic_status[kMercury] = 86, x.benefic_points[kMercury] = 8, x.karmic_status[kUranus] = 3;
        // Uranus at 62 is one over the bound of 61.
        x.natal.supporting_sum[kUranus] = 6, x.aphetic_status[kUranus] = 62;
    };
    // Sets Mercury's sign on both sides and so does not depend on what the chart put there: the
    // healer leaves it open and the astrologer starts in sign 6.
    const auto mercury_in = [](double sign, double other) {
        return when(("Mercury in sign " + std::to_string(static_cast<int>(sign))).c_str(),
                    [sign](Session& x) { x.natal.sign_of_point[kMercury] = sign; },
                    [other](Session& x) { x.natal.sign_of_point[kMercury] = other; });
    };
    // clang-format off
    expect_sentences(profession_rules_under_mercury, {
        {"Скульптор, оружейник, создатель памятников, лепщик.", sculptor, {sex_is(1), is(significator, kMars, kSun)}},
        {"Bрач, фитотерапевт и т.п.", healer,
         {bound(rb::C(3, 9), rb::gt, 0), bound(rb::Sup(kMars), rb::gt, 6), bound(rb::E(kSaturn), rb::gt, 2),
          is(significator, kMars, kSun)}},
        {"Xирург.", healer, {mercury_in(8, 7)}},
        {"Астролог.", astrologer,
         {mercury_in(6, 7), bound(rb::n(category_counter_astrologer), rb::gt, 1), bound(rb::C(9, 11), rb::gt, 0),
          bound(rb::A(kUranus), rb::gt, 61), is_not(anareta, kUranus, kSun)}},
    });
    // clang-format on
}


TEST_F(ProfessionRuleReaders, CraftsAndDance) {
    const Chart venus_on_stage = [](Session& x) {  // 3 and 4 by a Venus significator
        // Three charts start here. Neptune's 41 is a starting value: the instrument maker raises
        // it to 60 and the dancer to 71, while the actor keeps it.
        x.aphetic_status[kNeptune] = 41, x.profession.profession_significator = kVenus;
    };
    const Chart actor = [&](Session& x) {
        // The Sun stands as alcocoden because the row tries Mars there and expects no sentence.
        venus_on_stage(x), x.natal.even_harmonic_aspect_count[kVenus] = 1, x.natal.alcocoden_planet = Var(kSun);
        // For Neptune the value 1 counts as the aspect to the MC and 2 does not, which the row
        // tests by writing both.
        x.benefic_points[kMercury] = 2, x.natal.aspects_mc_sign[kNeptune] = 1, x.benefic_points[kVenus] = 15;
        x.karmic_status[kNeptune] = 4, x.aphetic_status[kVenus] = 101, x.natal.supporting_sum[kVenus] = 10;
    };
    const Chart instrument_maker = [&](Session& x) {  // 4.3 by N4's second alternative, for a man
        // Neptune's karmic status of 6 is one over the bound of 5; the actor's 4 would not reach
        // it.
        venus_on_stage(x), x.karmic_status[kNeptune] = 6, x.benefic_points[kVenus] = 18, x.aphetic_status[kNeptune] = 60;
        x.natal.birth_lord_planet = Var(kVenus), x.natal.supporting_sum[kVenus] = 8, x.aphetic_status[kVenus] = 91;
        // Sign 3 is the starting place of Venus, but the row also accepts sign 2 and uses sign 4
        // as the losing value for both.
        x.natal.sign_of_point[kVenus] = 3, x.person_sex = 1, x.benefic_points[kMars] = 5;
    };
    const Chart painter = [](Session& x) {  // Pa1 by a Venus alcocoden, Pa2 by Venus sextile Saturn, Pa3 (c)
        // No significator is named: Venus enters as the alcocoden instead, and the row replaces it
        // with the Sun to lose the sentence.
        x.aphetic_status[kNeptune] = 41, x.natal.alcocoden_planet = Var(kVenus), x.karmic_status[kNeptune] = 4;
        separation_of(x, kVenus, kSaturn, 60), x.profession_significance[kVenus] = 0.6;
        // Points of 20 over 19 and a support of 2 over 1 each leave one step before the bound.
        x.benefic_points[kVenus] = 20, x.natal.supporting_sum[kVenus] = 2;
    };
    const Chart painter_of_neptune = [&](Session& x) {  // Pa3 (b), Pa4 by the lord of action
        // The base's 20 points drop to 18, under the 19 that the row above needs, and Venus's
        // significance drops to 0. The sentence must now come through Neptune, with a lower bound
        // of 17 on Venus.
        painter(x), x.profession_significance[kVenus] = 0, x.karmic_status[kNeptune] = 6, x.benefic_points[kVenus] = 18;
        // Neptune rises from 41 to 71, one over the bound of 70, which the base chart would have
        // failed.
        x.aphetic_status[kNeptune] = 71, x.profession.action_lord_score[kVenus] = 0.6;
    };
    const Chart dancer = [&](Session& x) {  // 6 by Venus in Aries square Mars, 6.3 by its second alternative
        // Sign 1 is Aries. The row moves Venus to sign 2 while her square to Mars stays, so the
        // sign alone decides that case.
        venus_on_stage(x), x.aphetic_status[kVenus] = 100, x.natal.sign_of_point[kVenus] = 1;
        x.natal.supporting_sum[kSaturn] = 5, separation_of(x, kVenus, kMars, 90), x.person_sex = 1;
        x.profession.category_counters[category_counter_dancer] = 4, x.profession.house_pair_contacts[210] = 3;
        // Neptune is the alcocoden here by requirement, unlike the charts where the Sun fills the
        // place as a neutral planet.
        x.natal.alcocoden_planet = Var(kNeptune), x.natal.supporting_sum[kNeptune] = 6, x.karmic_status[kNeptune] = 3;
        x.natal.supporting_sum[kVenus] = 3, x.aphetic_status[kNeptune] = 71, x.benefic_points[kVenus] = 21;
    };
    const Chart seamstress = [](Session& x) {  // 1 by its second alternative
        // Venus has to be moist rather than dry: moisture is 5, and the dryness of 1 in the next
        // line stays one under the limit of 2.
        x.person_sex = 2, x.profession.planet_qualities[kVenus][kMoisture] = 5;
        x.profession.planet_qualities[kVenus][kDryness] = 1, x.malefic_points[kMoon] = 8;
        x.natal.essential_dignity_score[kSaturn] = 5;
    };
    const Chart craftsman = [](Session& x) {  // 2
        // The mutable weight of 7 is one over the bound of 6, and Mercury is kept out of the
        // anareta's place for the row to try.
        x.natal.cross_mutable_weight = 7, x.natal.anareta_planet = Var(kSun), x.aphetic_status[kUranus] = 76;
        x.natal.supporting_sum[kMercury] = 9, x.karmic_status[kChiron] = 4, x.aphetic_status[kChiron] = 32;
    };
    // A slot pairs a label with access to one field. The written return type matters: without
    // double& the lambda would return a copy, and a bound could not be moved by writing to it.
    const rb::Slot dry_venus{"dry(Venus)",
                             [](Session& x) -> double& { return x.profession.planet_qualities[kVenus][kDryness]; }};
    // Takes the losing sign as an argument because it differs by row: the instrument maker uses
    // sign 4, the dancer sign 2, which is a winning sign for the instrument maker.
    const auto venus_in = [](double sign, double other) {
        return when(("Venus in sign " + std::to_string(static_cast<int>(sign))).c_str(),
                    [sign](Session& x) { x.natal.sign_of_point[kVenus] = sign; },
                    [other](Session& x) { x.natal.sign_of_point[kVenus] = other; });
    };
    // clang-format off
    expect_sentences(profession_rules_crafts_and_dance, {
        {"Aктер.", actor,
         {bound(rb::K(kNeptune), rb::gt, 3), is(significator, kVenus, kSun), is_not(alcocoden, kMars, kSun),
          when("Neptune aspects the MC", [](Session& x) { x.natal.aspects_mc_sign[kNeptune] = 1; },
               [](Session& x) { x.natal.aspects_mc_sign[kNeptune] = 2; })}},
        {"Создатель музыкальных инструментов,изготовитель струн", instrument_maker,
         {bound(rb::K(kNeptune), rb::gt, 5), sex_is(1), is(lord_of_birth, kVenus, kSun), venus_in(3, 4), venus_in(2, 4)}},
        {"Xудожник.", painter,
         {bound(rb::K(kNeptune), rb::gt, 3), bound(rb::Sup(kVenus), rb::gt, 1), bound(rb::B(kVenus), rb::gt, 19),
          is(alcocoden, kVenus, kSun)}},
        {"Xудожник.", painter_of_neptune, {bound(rb::B(kVenus), rb::gt, 17), bound(rb::A(kNeptune), rb::gt, 70)}},
        {"Танцор.", dancer,
         {bound(rb::A(kNeptune), rb::gt, 70), is(alcocoden, kNeptune, kSun), sex_is(1), venus_in(1, 2)}},
        {"Белошвейки.", seamstress, {sex_is(2), bound(dry_venus, rb::lt, 2)}},
        {"Bсе мастера курьезных затей и галантных изобретений, предназначенных служить женщинам.", craftsman,
         {bound(rb::mut, rb::gt, 6), is_not(anareta, kMercury, kSun)}},
    });
    // clang-format on
}


TEST_F(ProfessionRuleReaders, Programmer) {
    // B1 by a woman with Uranus strong, B2 by a Uranus significator with Saturn dignified.
    const Chart woman_of_uranus = [](Session& x) {
        // Uranus stays below a significance of 1 here, so a chart that needs more must raise it
        // itself.
        x.person_sex = 2, x.profession_significance[kUranus] = 0.9, x.natal.supporting_sum[kUranus] = 12;
        x.karmic_status[kUranus] = 5, x.profession.profession_significator = kUranus;
        x.natal.essential_dignity_score[kSaturn] = 1;
    };
    const Chart programmer = [&](Session& x) {  // B1 by its first alternative
        // Mercury's dignity of 2.5 stands over a bound of 2. The female sex and the Uranus
        // significator come from the base and are turned over in the row.
        woman_of_uranus(x), x.aphetic_status[kSaturn] = 61, x.natal.essential_dignity_score[kMercury] = 2.5;
        x.aphetic_status[kUranus] = 57;
    };
    const Chart programmer_of_uranus = [&](Session& x) {  // B1 by its fifth alternative
        // The significance goes from 0.9 to 3.1, just over the bound of 3, while the karmic status
        // falls from 5 to 4. The significance is thus the value that has to carry the sentence.
        woman_of_uranus(x), x.profession_significance[kUranus] = 3.1, x.aphetic_status[kUranus] = 56;
        x.karmic_status[kUranus] = 4;
    };
    const Chart programmer_of_a_man = [](Session& x) {  // B by a man, B1 by its sixth alternative
        // The anareta is the Sun because the row tries both Uranus and Mercury there, and either
        // one must lose the sentence.
        x.person_sex = 1, x.work_year = 1980, x.natal.anareta_planet = Var(kSun), x.benefic_points[kMercury] = 6;
        x.natal.essential_dignity_score[kMercury] = 4, x.profession.profession_significator = kUranus;
        x.natal.essential_dignity_score[kSaturn] = 1, x.profession_significance[kUranus] = 1.1;
        // Mars counts here as ruler of the third cusp, so his dignity of 10 in the next line, one
        // over the bound of 9, goes with this assignment and should move with it.
        x.aphetic_status[kUranus] = 86, x.natal.natal_cusp_classic_ruler[3] = kMars;
        x.natal.essential_dignity_score[kMars] = 10;
    };
    const Chart programmer_second = [&](Session& x) {  // B1 off by a moist Mercury, B2 and B2.1 by their first
        woman_of_uranus(x), x.profession.planet_qualities[kMercury][kMoisture] = 4;
        // The two scores of 0.1, for Mars here and for Uranus below, clear a bound of 0. They are
        // kept small so that nothing but their being positive is tested.
        x.profession_significance[kMercury] = 1.6, x.profession.action_lord_score[kMars] = 0.1;
        x.natal.supporting_sum[kUranus] = 15, x.profession.auxiliary_profession_score[kUranus] = 0.1;
        x.natal.essential_dignity_score[kMercury] = 4;
    };
    // clang-format off
    expect_sentences(profession_rules_esoterics_and_programmer, {
        {"Программист.", programmer, {sex_is(2), bound(rb::E(kMercury), rb::gt, 2), is(significator, kUranus, kSun)}},
        {"Программист.", programmer_of_uranus, {bound(rb::S(kUranus), rb::gt, 3)}},
        {"Программист.", programmer_of_a_man,
         {sex_is(1), bound(rb::E(kMars), rb::gt, 9), is_not(anareta, kUranus, kSun), is_not(anareta, kMercury, kSun)}},
        {"Программист.", programmer_second, {bound(rb::AL(kMars), rb::gt, 0), bound(rb::aux(kUranus), rb::gt, 0)}},
    });
    // clang-format on
}


TEST_F(ProfessionRuleReaders, Esoterics) {
    // Mercury third in house III's list, trine Uranus: the first and third levels.
    const Chart mercury_trine_uranus = [](Session& x) {
        // The first index is the house and the second the place in its list, so this is place 3 of
        // house 3. The separation of 120 degrees is the trine.
        x.profession.house_significator_lists[3][3] = kMercury, separation_of(x, kMercury, kUranus, 120);
        // Uranus's 1.5 passes a bound of 1 but not the 2 or 3 that other charts need, so those
        // raise it.
        x.karmic_status[kUranus] = 1.5, x.natal.essential_dignity_score[kMercury] = 1;
    };
    const Chart by_contacts = [&](Session& x) {  // a Uranus significator, the fifth level by its third
        mercury_trine_uranus(x), x.profession.profession_significator = kUranus, x.aphetic_status[kUranus] = 46;
        // The row also turns over Mercury's sign, 11 against 12, although the chart leaves that
        // field open. The condition writes it on both sides.
        x.profession.house_pair_contacts[410] = 22, x.profession.house_pair_contacts[310] = 7;
        x.profession.house_pair_contacts[411] = 1;
    };
    const Chart by_mercury = [&](Session& x) {  // the fifth level by its second alternative
        mercury_trine_uranus(x), x.profession.profession_significator = kUranus, x.aphetic_status[kUranus] = 46;
        // Uranus rises from 1.5 to 2.5. The Sun as anareta leaves room for the row to put Uranus
        // there and lose the sentence.
        x.karmic_status[kUranus] = 2.5, x.natal.anareta_planet = Var(kSun), x.natal.aspects_mc_sign[kMercury] = 1;
        // One contact between houses 9 and 11 is over the bound of 0 and is the value the row
        // takes away.
        x.profession.house_pair_contacts[911] = 1, x.benefic_points[kMercury] = 3;
    };
    const Chart by_jupiter = [&](Session& x) {  // the second level by a Uranus alcocoden, the fourth by Jupiter
        // Jupiter replaces the Uranus that the base chart had set as significator, so Uranus now
        // takes part as alcocoden. The row turns over both planets.
        by_mercury(x), x.profession.profession_significator = kJupiter, x.natal.alcocoden_planet = Var(kUranus);
        x.profession.house_formula_labels[311] = "III+XI";
        for (auto [cell, contacts] : {std::pair{304, 5}, {410, 3}, {310, 3}, {411, 4}, {309, 3}, {409, 2}})
            x.profession.house_pair_contacts[at(cell)] = contacts;
        // Uranus stands exactly at 3, which passes because this bound is "at least"; the base's
        // 2.5 would fall short.
        x.karmic_status[kUranus] = 3;
    };
    // Mercury first in the list, sextile Uranus; the third level by IX and XI.
    const Chart mercury_sextile_uranus = [](Session& x) {
        // Place 1 in the list and 60 degrees replace the third place and the trine of the chart
        // above, so this one does not build on it.
        x.profession.house_significator_lists[3][1] = kMercury, separation_of(x, kMercury, kUranus, 60);
        // Uranus's 2.5 clears the bound of 2, which is higher than the 1 asked of the trine chart.
        x.aphetic_status[kMercury] = 56, x.karmic_status[kUranus] = 2.5;
        x.profession.profession_significator = kUranus, x.aphetic_status[kUranus] = 46;
        // Index 911 and its Roman label name the same two houses, 9 and 11, and have to be changed
        // together.
        x.profession.house_formula_labels[911] = "IX+XI", x.natal.aspects_mc_sign[kUranus] = 1;
        x.profession.house_pair_contacts[410] = 22, x.profession.house_pair_contacts[310] = 7;
        x.profession.house_pair_contacts[411] = 1;
    };
    // clang-format off
    expect_sentences(profession_rules_esoterics_and_programmer, {
        {"Увлечение астрологией или эзотерикой.", mercury_sextile_uranus, {bound(rb::K(kUranus), rb::gt, 2)}},
        {"Увлечение астрологией или эзотерикой.", by_contacts,
         {bound(rb::K(kUranus), rb::gt, 1), is(significator, kUranus, kSun),
          when("Mercury not in Pisces", [](Session& x) { x.natal.sign_of_point[kMercury] = 11; },
               [](Session& x) { x.natal.sign_of_point[kMercury] = 12; })}},
        {"Увлечение астрологией или эзотерикой.", by_mercury,
         {bound(rb::C(9, 11), rb::gt, 0), is_not(anareta, kUranus, kSun)}},
        {"Увлечение астрологией или эзотерикой.", by_jupiter,
         {bound(rb::K(kUranus), rb::ge, 3), is(significator, kJupiter, kSun), is(alcocoden, kUranus, kSun)}},
    });
    // clang-format on
}


TEST_F(ProfessionRuleReaders, LandAndSciences) {
    // The Moon rules cusp X, at 80 degrees: no third of Cancer.
    const Chart moon_rules_x = [](Session& x) {
        // The ruler is written apart from the cusp, so the Moon can rule it while 80 degrees lies
        // in Gemini. Cancer runs from 90 to 120, and its thirds begin at 90, 100 and 110.
        x.natal.natal_cusp_classic_ruler[10] = kMoon, x.natal_cusps[10] = 80;
    };
    const Chart agriculture = [&](Session& x) {  // 1.2 by its second set, a Sun significator in Libra
        moon_rules_x(x), x.aphetic_status[kSaturn] = 91, x.natal.supporting_sum[kSaturn] = 4;
        // The Sun at 195 degrees lies in Libra, from 180 to 210; the losing side moves it to 225,
        // in Scorpio. The row also accepts Mercury in place of the Moon as ruler of the tenth
        // cusp.
        x.natal_positions[kMoon] = 285, x.profession.profession_significator = kSun, x.natal_positions[kSun] = 195;
    };
    const Chart agriculture_of_a_mutable_chart = [&](Session& x) {  // 1.2 by its first set
        // At 5 degrees the Sun is in Aries and not in Libra, so the chart cannot rely on the
        // condition used above.
        moon_rules_x(x), x.profession.profession_significator = kSun, x.natal_positions[kSun] = 5;
        // The mutable weight of 11 is one over the bound of 10, against a cardinal weight of 2.
        x.natal.cross_mutable_weight = 11, x.natal.cross_cardinal_weight = 2, x.aphetic_status[kSaturn] = 63;
        x.natal.essential_dignity_score[kSaturn] = 5, x.natal.supporting_sum[kSaturn] = 4;
        // Saturn's 24 points pass the bound of 23 by one.
        x.natal.element_earth_weight = 6, x.benefic_points[kSaturn] = 24;
    };
    const Chart publishing = [&](Session& x) {
        agriculture(x), x.profession_significance[kJupiter] = 0.8, x.profession_significance[kMercury] = 3.1;
        x.aphetic_status[kMercury] = 66, x.natal.supporting_sum[kJupiter] = 6, x.benefic_points[kJupiter] = 15;
        // Jupiter at 46 is one over the bound of 45. Venus is named lord of the ninth house, and
        // the points given to her next belong to that role.
        x.aphetic_status[kJupiter] = 46, x.benefic_points[kMercury] = 14, x.natal.vedic_house_lord[9] = kVenus;
        x.benefic_points[kVenus] = 13;
    };
    const Chart social_services = [&](Session& x) {
        // A water weight of 7 passes the bound of 6. The row tries Jupiter and the Moon as
        // anareta, so the Sun holds the place at the start.
        moon_rules_x(x), x.natal.anareta_planet = Var(kSun), x.natal.element_water_weight = 7;
        x.profession_significance[kMoon] = 1.2, x.profession_significance[kJupiter] = 0.9;
        x.profession_significance[kVenus] = 0.2, x.aphetic_status[kMoon] = 121, x.aphetic_status[kJupiter] = 76;
        x.benefic_points[kJupiter] = 6, x.natal.supporting_sum[kJupiter] = 5;
    };
    const Chart astrologer = [&](Session& x) {  // the MC in the second third of Cancer, a Uranus significator
        // The cusp moves from 80 to 105 degrees, within the second third of Cancer, while the Moon
        // stays its ruler from the base.
        moon_rules_x(x), x.natal_cusps[10] = 105, x.profession.profession_significator = kUranus;
        x.natal.essential_dignity_score[kMercury] = 4, x.natal.supporting_sum[kUranus] = 10;
        // Mercury's 13 points here and his 81 in the next line stand one over their bounds of 12
        // and 80.
        x.aphetic_status[kUranus] = 56, x.karmic_status[kUranus] = 4, x.benefic_points[kMercury] = 13;
        x.aphetic_status[kMercury] = 81;
    };
    const Chart sailor = [&](Session& x) {  // the MC in the first third of Cancer
        // At 95 degrees the cusp is in the first third of Cancer, which is where this sentence
        // parts from the astrologer's at 105.
        moon_rules_x(x), x.natal_cusps[10] = 95, x.person_sex = 1, x.natal.cross_mutable_weight = 8;
        // Pisces is sign 12, and the row puts the Sun in sign 11 to lose the sentence.
        x.natal.sign_of_point[kSun] = 12;
    };
    const char* const kAgriculture = "Сельское хозяйство: садоводство, цветоводство, огородничество, фермерство.";
    // clang-format off
    expect_sentences(profession_rules_land_and_sciences, {
        {kAgriculture, agriculture,
         {when("the significator in Libra", [](Session& x) { x.natal_positions[kSun] = 195; },
               [](Session& x) { x.natal_positions[kSun] = 225; }),
          is(classic_ruler(10), kMoon, kSun), is(classic_ruler(10), kMercury, kVenus)}},
        {kAgriculture, agriculture_of_a_mutable_chart,
         {bound(rb::mut, rb::gt, 10), bound(rb::B(kSaturn), rb::gt, 23)}},
        {"Издательское дело.", publishing, {bound(rb::A(kJupiter), rb::gt, 45), is_not(anareta, kJupiter, kSun)}},
        {"Социальные службы.", social_services,
         {bound(rb::water, rb::gt, 6), is_not(anareta, kJupiter, kSun), is_not(anareta, kMoon, kSun)}},
        {"Астролог.", astrologer,
         {bound(rb::B(kMercury), rb::gt, 12), bound(rb::A(kMercury), rb::gt, 80), is(significator, kUranus, kSun)}},
        {"Моряк, рыбак.", sailor,
         {sex_is(1), when("the Sun in Pisces", [](Session& x) { x.natal.sign_of_point[kSun] = 12; },
                          [](Session& x) { x.natal.sign_of_point[kSun] = 11; })}},
    });
    // clang-format on
}


TEST_F(ProfessionRuleReaders, MusesAndStage) {
    // V1 by Mercury the lord of action with Venus in house X, V2 by Venus in Sagittarius.
    const Chart venus_leads = [](Session& x) {
        // Mercury has the score and Venus the tenth house: both writes belong to the one condition
        // that opens the Venus rules.
        x.profession.action_lord_score[kMercury] = 1, x.profession.tenth_house_planet = kVenus;
        // Sign 9 is Sagittarius. Charts built on this one may move Venus, as the stage chart does.
        x.natal.sign_of_point[kVenus] = 9, x.natal.anareta_planet = Var(kSun);
    };
    const Chart photo_model = [&](Session& x) {
        venus_leads(x), x.person_sex = 2, x.profession_significance[kVenus] = 0.7, x.benefic_points[kVenus] = 21;
        // Venus at 121 is one over the bound of 120.
        x.aphetic_status[kVenus] = 121, x.profession_significance[kNeptune] = 0.5;
        x.natal.even_harmonic_aspect_count[kVenus] = 1;
    };
    // V2.2 by V3's second alternative and a Venus significator; the muses by Mercury
    // received by Venus.
    const Chart muses = [&](Session& x) {
        venus_leads(x), x.profession.profession_significator = kVenus, x.aphetic_status[kVenus] = 111;
        // A support of 3.6 is just over the bound of 3.5, so the row's step is taken from close
        // by.
        x.benefic_points[kVenus] = 12, x.natal.supporting_sum[kVenus] = 3.6, x.natal.supporting_sum[kNeptune] = 5;
        x.profession.category_counters[category_counter_musician] = 1, x.natal.domicile_reception_partner[kMercury] = kVenus;
    };
    const Chart muses_by_venus_supported = [&](Session& x) {
        // The reception that carried the base chart is cleared, and Venus's support rises from 3.6
        // to 7, over a bound of 6. Her dignity of 3.5 then passes a bound of 3.
        muses(x), x.natal.domicile_reception_partner[kMercury] = 0, x.natal.supporting_sum[kVenus] = 7;
        x.natal.essential_dignity_score[kVenus] = 3.5;
    };
    // V2.2 by V3's third alternative.
    const Chart venus_of_a_musician = [&](Session& x) {
        venus_leads(x), x.profession.profession_significator = kVenus;
        x.profession.category_counters[category_counter_musician] = 1, x.aphetic_status[kNeptune] = 65;
        // Neptune's 3.5 clears a bound of 3. The row adds the reception in the other direction,
        // Venus to Mercury, which the chart itself does not set.
        x.aphetic_status[kVenus] = 106, x.karmic_status[kNeptune] = 3.5;
    };
    const Chart composer = [&](Session& x) {
        // The musician counter falls from 1 to 0.5, still above 0, while Neptune gains a
        // significance that the base lacks.
        venus_of_a_musician(x), x.profession.category_counters[category_counter_musician] = 0.5;
        // Sign 7 is Libra; the row moves Mercury to sign 8 to lose the sentence.
        x.profession_significance[kNeptune] = 1.1, x.natal.sign_of_point[kMercury] = 7;
        x.natal.supporting_sum[kVenus] = 5, x.natal.supporting_sum[kNeptune] = 13, x.benefic_points[kVenus] = 12;
        x.karmic_status[kNeptune] = 4;
    };
    const Chart stage = [&](Session& x) {
        // Venus moves from sign 9 to sign 2, Taurus. The row's losing side puts her back in 9, so
        // the place inherited from the base is shown not to be enough.
        venus_of_a_musician(x), x.profession_significance[kVenus] = 1.1, x.natal.sign_of_point[kVenus] = 2;
        x.natal.birth_lord_planet = Var(kVenus), x.karmic_status[kNeptune] = 5;
    };
    const Chart film = [&](Session& x) {
        // Neptune's significance of exactly 1 is accepted, since the bound is "at least".
        venus_leads(x), x.profession_significance[kVenus] = 0.8, x.profession_significance[kNeptune] = 1;
        // The Moon is the significator here, although the base is built around Venus; the row
        // replaces the Moon with the Sun.
        x.profession.profession_significator = kMoon, x.natal.supporting_sum[kNeptune] = 7;
        x.benefic_points[kVenus] = 18, x.aphetic_status[kNeptune] = 71, x.karmic_status[kNeptune] = 7;
    };
    // Block A: A2 by the Moon trine Neptune four signs apart, A4 by a Venus significator.
    const Chart arts_world = [](Session& x) {
        x.natal.anareta_planet = Var(kSun), x.profession_significance[kVenus] = 0.6;
        // Sign 5 less sign 1 gives the four signs of a trine, and the 122 degrees in the next line
        // leave it 2 degrees from exact. The signs and the separation are separate fields and must
        // be kept in step by hand.
        x.natal.sign_of_point[kNeptune] = 5, x.natal.sign_of_point[kMoon] = 1;
        separation_of(x, kMoon, kNeptune, 122), x.natal.supporting_sum[kVenus] = 3;
        // The lord of birth is the Sun so that the row can try Saturn, Uranus and Pluto, any of
        // which must lose the sentence.
        x.profession.profession_significator = kVenus, x.natal.birth_lord_planet = Var(kSun);
    };
    const Chart vocal_art = [&](Session& x) {
        // Venus's significance rises from 0.6 to 2.1; Saturn's is left alone, because the row
        // needs it under 1.
        arts_world(x), x.profession_significance[kVenus] = 2.1, x.natal.even_harmonic_aspect_count[kVenus] = 1;
    };
    const Chart musician = [&](Session& x) {
        arts_world(x), x.karmic_status[kNeptune] = 4, x.aphetic_status[kVenus] = 100;
        // Half a count is enough for the musician, as the bound is 0.
        x.profession.category_counters[category_counter_musician] = 0.5;
    };
    const char* const kMuses =
        "Деятельность, связанная со служением музам, музыкальными инструментами, написанием стихов, ритмикой.";
    // clang-format off
    expect_sentences(profession_rules_muses_and_stage, {
        {"Фотомодель.", photo_model, {sex_is(2), bound(rb::A(kVenus), rb::gt, 120), is_not(anareta, kVenus, kSun)}},
        {kMuses, muses, {bound(rb::Sup(kVenus), rb::gt, 3.5), is(significator, kVenus, kSun)}},
        {kMuses, muses_by_venus_supported, {bound(rb::E(kVenus), rb::gt, 3), bound(rb::Sup(kVenus), rb::gt, 6)}},
        {kMuses,
         [&](Session& x) { venus_of_a_musician(x), x.natal.domicile_reception_partner[kVenus] = kMercury; },
         {bound(rb::K(kNeptune), rb::gt, 3)}},
        {"Сочинение музыки.", composer,
         {bound(rb::B(kVenus), rb::gt, 11),
          when("Mercury in Libra", [](Session& x) { x.natal.sign_of_point[kMercury] = 7; },
               [](Session& x) { x.natal.sign_of_point[kMercury] = 8; })}},
        {"Tеатральная, оперная сцена.", stage,
         {is(lord_of_birth, kVenus, kSun),
          when("Venus in Taurus", [](Session& x) { x.natal.sign_of_point[kVenus] = 2; },
               [](Session& x) { x.natal.sign_of_point[kVenus] = 9; })}},
        {"Киноискусство,режиссер,оператор.", film,
         {bound(rb::S(kNeptune), rb::ge, 1), is(significator, kMoon, kSun), is_not(anareta, kVenus, kSun),
          is_not(anareta, kNeptune, kSun)}},
        {"Mир искусства и художеств или вокальноe искусствo.", vocal_art,
         {bound(rb::S(kSaturn), rb::lt, 1), is_not(lord_of_birth, kSaturn, kSun), is_not(lord_of_birth, kUranus, kSun),
          is_not(lord_of_birth, kPluto, kSun), is(significator, kVenus, kSun)}},
        {"Mузыкант.", musician, {bound(rb::n(category_counter_musician), rb::gt, 0)}},
    });
    // clang-format on
}


TEST_F(ProfessionRuleReaders, LordOfActionGroupA) {
    const Chart creative_by_mercury = [](Session& x) {  // A2, Mercury the lord of action
        // The lord of action is named directly here. The row accepts Venus or Neptune as second
        // significator, with the Sun as the losing value.
        x.profession.lord_of_action = kMercury, x.profession.significator_ranks[2] = kVenus;
        // Venus and Neptune may bring the sentence from second place but not stand as anareta,
        // where the row tries them both; the Sun is the value that leaves it in place.
        x.profession_significance[kVenus] = 1.1, x.natal.anareta_planet = Var(kSun), x.benefic_points[kVenus] = 13;
        x.karmic_status[kNeptune] = 5, x.natal.essential_dignity_score[kVenus] = 5, x.aphetic_status[kVenus] = 66;
    };
    const Chart creative_by_venus = [](Session& x) {  // A3 by its second alternative, Venus the lord of action
        // The significator is the Sun because Saturn, Mars and Uranus are each tried in its place
        // and must lose the sentence.
        x.profession.lord_of_action = kVenus, x.profession.profession_significator = kSun;
        // An aphetic status of 46 is one over the bound of 45, well below the 66 that Venus has in
        // the chart above.
        x.profession_significance[kVenus] = 2.1, x.benefic_points[kVenus] = 7, x.aphetic_status[kVenus] = 46;
    };
    // clang-format off
    expect_sentences(profession_rules_lord_of_action, {
        {"Творческая профессия", creative_by_mercury,
         {is(second_significator, kVenus, kSun), is(second_significator, kNeptune, kSun), is_not(anareta, kVenus, kSun),
          is_not(anareta, kNeptune, kSun), is(lord_of_action, kMercury, kSun)}},
        {"Творческая профессия", creative_by_venus,
         {bound(rb::A(kVenus), rb::gt, 45), is_not(significator, kSaturn, kSun), is_not(significator, kMars, kSun),
          is_not(significator, kUranus, kSun), is(lord_of_action, kVenus, kSun)}},
    });
    // clang-format on
}

}  // namespace profession_rule_readers
