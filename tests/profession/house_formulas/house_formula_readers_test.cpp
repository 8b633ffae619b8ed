// Who gets a house formula's sentence or texted label: each sex, planet and
// state-word condition of a formula rule on both sides.
#include <gtest/gtest.h>

#include "profession/house_formulas/house_formula_context.h"
#include "profession/reader_sides_fixture.h"

// A namespace of its own: the test program is compiled several files to a unit.
namespace house_formula_readers {

using namespace reader_sides;
namespace rb = row_bounds;

// The cell number is the lower house times 100 plus the higher one: 406 is IV with VI, 1012 is X
// with XII. Both fields are assigned, not added to, so a later call for the same cell replaces an
// earlier one. Charts that write house_pair_contacts directly leave the score of that pair as it
// was.
void pair_link(Session& x, int cell, double contacts, double score) {
    x.profession.house_pair_contacts[at(cell)] = contacts;
    x.profession.house_pair_score[at(cell)] = score;
}

// Adds nothing of its own, but TEST_F needs a class of this name. GoogleTest builds a fresh object
// of it for each test, so no member state passes from one test to the next.
class HouseFormulaReaders : public ReaderSides {};

// Each row joins the expected sentence, a chart that opens its rule, and the conditions to be
// tried on both sides. A chart must therefore meet the whole rule by itself, with each tested
// value on the passing side; otherwise a closed rule would say nothing about the condition under
// test.
TEST_F(HouseFormulaReaders, HousesIVAndVSentences) {
    // IV+VI open: the shop inside IV+VI&VIII, the block of a low career inside it.
    const Chart iv_plus_vi = [](Session& x) { pair_link(x, 406, 3, 0); };
    // The shared link goes in first and the chart's own values after it, so anything set here
    // wins. The capture is by reference: this chart can run only while the test body that holds
    // iv_plus_vi is still executing.
    const Chart shop = [&](Session& x) {
        iv_plus_vi(x);
        // Together with 406 from the base this links the three pairs among IV, VI and VIII, which
        // the inner block asks for.
        pair_link(x, 408, 3, 0), pair_link(x, 608, 3, 0);
        // A 2 is a woman and a 1 is a man, as the charts of this file use the field.
        x.person_sex = 2;
        // A ruler is followed by index: II is given to the Sun, so it is the Sun's status that has
        // to be high. If the ruler changes, the strength must move to the new planet with it.
        x.natal.natal_cusp_classic_ruler[2] = kSun, x.aphetic_status[kSun] = 100;
        x.natal.cross_mutable_weight = 7, x.benefic_points[kMercury] = 9, x.karmic_status[kSaturn] = -1;
        x.natal.supporting_sum[kMoon] = 7, x.natal.supporting_sum[kJupiter] = 7;
        x.natal.vedic_house_lord[2] = kMars, x.benefic_points[kMars] = 13;
    };
    // Children by the Moon ruling VI in a mutable chart, or with Saturn ruling VI.
    const Chart children_by_moon = [&](Session& x) {
        iv_plus_vi(x);
        x.person_sex = 2;
        // For the MC the 1 opens the rule and a 2 shuts it, as the row below shows, so the field
        // holds a code and cannot be treated as a yes or no flag.
        x.natal.cross_mutable_weight = 9, x.aphetic_status[kMoon] = 51, x.natal.aspects_mc_sign[kMoon] = 1;
        x.natal.natal_cusp_classic_ruler[6] = kMoon;
    };
    // The second way to the same sentence. It leaves the Moon's MC entry and the mutable weight
    // alone and rests on the Moon's own strength with Saturn as ruler of VI, so a failure here
    // points at this way and not at the first.
    const Chart children_by_saturn = [&](Session& x) {
        iv_plus_vi(x);
        x.person_sex = 2;
        x.natal.essential_dignity_score[kMoon] = 6, x.aphetic_status[kMoon] = 61, x.benefic_points[kMoon] = 3;
        // V has to belong to a planet other than Saturn while VI belongs to Saturn. The Sun holds
        // V here because the row names it as the passing planet for that condition.
        x.natal.natal_cusp_classic_ruler[6] = kSaturn, x.natal.natal_cusp_classic_ruler[5] = kSun;
    };
    // Building by a man's strong Saturn ruling IV.
    const Chart building = [&](Session& x) {
        iv_plus_vi(x);
        x.person_sex = 1;
        // Saturn carries the strength in this chart because it is the ruler of IV; its karmic
        // status, dignity and aphetic status are raised together with that choice.
        x.karmic_status[kSaturn] = 3, x.natal.natal_cusp_classic_ruler[4] = kSaturn;
        x.natal.essential_dignity_score[kSaturn] = 5, x.aphetic_status[kSaturn] = 66, x.natal.cross_mutable_weight = 7;
        // The row hands IV from Saturn to Venus to shut the rule. Venus gets the same dignity of 5
        // that Saturn has, so the refusal comes from the exclusion of Venus; with a weak Venus the
        // rule would close for lack of strength and the exclusion would go untested.
        x.natal.essential_dignity_score[kVenus] = 5, x.natal.supporting_sum[kVenus] = 5;  // Venus as ruler would pass
        // The Sun is the passing planet in the anareta condition of this row, and Saturn the one
        // that shuts the rule.
        x.natal.anareta_planet = Var(kSun);
    };
    const Chart estate = [](Session& x) {
        pair_link(x, 407, 3, 0);
        // BL is the word that opens the rule and PAG the one that shuts it in the row below. The
        // same pair of words serves the other vedic_word conditions of this file.
        x.natal.essential_dignity_score[kMoon] = 5, x.vedic_status_code[kMoon] = "BL";
        // The rulers of a house live in three separate tables, and this chart gives IV a different
        // planet in each: Jupiter as classic ruler, Mars as cusp ruler and Venus as vedic lord.
        // Setting one does not touch the others, so a strength must go to the planet of the table
        // that the rule reads.
        x.natal.anareta_planet = Var(kSun), x.natal.natal_cusp_classic_ruler[4] = kJupiter;
        x.natal.supporting_sum[kSaturn] = 8, x.natal.natal_cusp_ruler[4] = kMars, x.natal.supporting_sum[kMars] = 8;
        x.natal.vedic_house_lord[4] = kVenus, x.benefic_points[kVenus] = 7;
    };
    const Chart housing = [](Session& x) {
        pair_link(x, 408, 3, 0);
        // Both roles go to the Sun because the row refuses Venus as lord of birth and Jupiter or
        // Mars as anareta. The Sun is outside both lists.
        x.natal.birth_lord_planet = Var(kSun), x.natal.anareta_planet = Var(kSun);
        x.natal.natal_cusp_classic_ruler[4] = kMars, x.profession_significance[kJupiter] = 0.1;
        x.natal.supporting_sum[kMars] = 10, x.natal.supporting_sum[kSaturn] = 10;
        // Mars and Jupiter carry the same sum of 10. When the row hands IV from Mars to Jupiter,
        // the sum reached through the ruler stays the same and the change of planet alone decides.
        x.natal.supporting_sum[kJupiter] = 10;  // Jupiter as ruler of IV would pass its own test
    };
    const Chart land = [](Session& x) {
        pair_link(x, 409, 3, 0);
        x.natal.natal_cusp_classic_ruler[4] = kMars, x.natal.essential_dignity_score[kMars] = 3;
        x.natal.element_earth_weight = 1, x.benefic_points[kJupiter] = 9, x.natal.vedic_house_lord[4] = kVenus;
        // Four planets are refused as anareta in this row: Jupiter, Saturn, the Moon and Mars.
        // Three of them are also given strengths in this chart, so the neutral Sun has to take the
        // role.
        x.benefic_points[kVenus] = 9, x.benefic_points[kSaturn] = 5, x.natal.anareta_planet = Var(kSun);
        x.natal.supporting_sum[kSaturn] = 10, x.natal.supporting_sum[kMars] = 10;
    };
    const Chart seller = [&](Session& x) {  // by Moon strong and Mercury weak, Jupiter weak
        iv_plus_vi(x);
        // The Moon's 81 is just over the bound of 80 and the trade counter's 1 just over 0. The
        // upper bounds on Jupiter, a sum under 4.5 and points under 16, are met by leaving those
        // fields at their starting values.
        x.person_sex = 2, x.aphetic_status[kMoon] = 81, x.profession.category_counters[category_counter_trade] = 1;
    };
    const Chart school = [](Session& x) {
        pair_link(x, 506, 3, 0);
        x.person_sex = 2;
        // The mutable weight of 9 is one over the bound of 8. The Moon is set in the cusp ruler
        // table because the row tests cusp_ruler(6); the classic ruler of VI plays no part in its
        // conditions. The honour score, which must be under 1, is left untouched.
        x.natal.cross_mutable_weight = 9, x.natal.natal_cusp_ruler[6] = kMoon;
    };
    // clang-format off
    expect_sentences(house_formulas_of_houses_iv_v, {
        {"Работа в магазине.", shop, {sex_is(2)}},
        {"Работа,связанная с (маленькими)детьми.", children_by_moon,
         {sex_is(2), is(classic_ruler(6), kMoon, kSun),
          when("the Moon aspects the MC", [](Session& x) { x.natal.aspects_mc_sign[kMoon] = 1; },
               [](Session& x) { x.natal.aspects_mc_sign[kMoon] = 2; })}},
        {"Работа,связанная с (маленькими)детьми.", children_by_saturn,
         {sex_is(2), is(classic_ruler(6), kSaturn, kSun), is_not(classic_ruler(5), kSaturn, kSun),
          bound(rb::B(kMoon), rb::gt, 2)}},
        {"Продавец и др. малоквалифицированное занятие.", seller,
         {sex_is(2), bound(rb::A(kMoon), rb::gt, 80), bound(rb::Sup(kJupiter), rb::lt, 4.5),
          bound(rb::B(kJupiter), rb::lt, 16), bound(rb::n(category_counter_trade), rb::gt, 0)}},
        {"Работа,связанная с недвижимостью,строительством.", building,
         {sex_is(1), is_not(alcocoden, kNeptune, kSun), is_not(alcocoden, kVenus, kSun),
          is_not(classic_ruler(4), kVenus, kSaturn), is_not(anareta, kSaturn, kSun)}},
        {"Успех в делах недвижимости.", estate,
         {vedic_word(kMoon, "BL", "PAG"), is_not(anareta, kSaturn, kSun), is_not(anareta, kJupiter, kSun)}},
        {"Приобретение жилья,бизнес связанный с недвижимостью,строительством или землёй.", housing,
         {is_not(lord_of_birth, kVenus, kSun), is_not(anareta, kJupiter, kSun), is_not(anareta, kMars, kSun),
          is(classic_ruler(4), kMars, kJupiter), bound(rb::S(kVenus), rb::lt, 1.5)}},
        {"Бизнес, связанный с недвижимостью или землёй.", land,
         {is_not(anareta, kJupiter, kSun), is_not(anareta, kSaturn, kSun), is_not(anareta, kMoon, kSun),
          is_not(anareta, kMars, kSun)}},
        {"Oбслуживающий персонал школы, официантка.", school,
         {sex_is(2), is(cusp_ruler(6), kMoon, kSun), bound(rb::hon, rb::lt, 1), bound(rb::mut, rb::gt, 8)}},
    });
    // clang-format on
}

// The number given to each call is the cell whose label is expected. The sign in the label follows
// the score of the pair: 409 at -6 gives IV-IX, while 507 at 0 gives V+VII, so zero counts as
// plus. The V+VII row shuts by dropping 507 to 2 contacts and linking 508 with 3 instead, which
// shows that a neighbouring pair cannot stand in.
TEST_F(HouseFormulaReaders, HousesIVAndVLabels) {
    // clang-format off
    expect_labels(house_formulas_of_houses_iv_v, 409, {
        {"IV-IX Вынужденный переезд.",
         [](Session& x) {
             pair_link(x, 409, 3, -6);
             // Here the anareta condition runs the other way from the sentence rows above: Saturn
             // opens the label and the Sun shuts it. The Moon's dignity is put just below zero
             // beside it.
             x.natal.anareta_planet = Var(kSaturn), x.natal.essential_dignity_score[kMoon] = -1;
         },
         {is_not(alcocoden, kJupiter, kSun), is(anareta, kSaturn, kSun)}},
    });
    // clang-format on
    // clang-format off
    expect_labels(house_formulas_of_houses_iv_v, 407, {
        {"IV-VII Конфликтная ситуация в доме или с родителями или из-за недвижимости.",
         [](Session& x) {
             pair_link(x, 407, 3, -1);
             x.natal.natal_cusp_classic_ruler[7] = kVenus, x.natal.essential_dignity_score[kVenus] = -5;
             // Saturn, as classic ruler of IV, gets -7 because the bound asks for less than -6; a
             // -6 would already shut the label.
             x.natal.natal_cusp_classic_ruler[4] = kSaturn, x.natal.essential_dignity_score[kSaturn] = -7;
             // Two malefic bounds are met by one point each: Mars with 19 over 18, and the Moon
             // with 8 over 7. The Moon's points count as those of the vedic lord of IV, so the
             // lord and the points belong together.
             x.malefic_points[kMars] = 19, x.natal.vedic_house_lord[4] = kMoon, x.malefic_points[kMoon] = 8;
         },
         {bound(rb::M(kMars), rb::gt, 18), bound(rb::E(kSaturn), rb::lt, -6), bound(rb::M(kMoon), rb::gt, 7)}},
    });
    // clang-format on
    // clang-format off
    expect_labels(house_formulas_of_houses_iv_v, 507, {
        {"V+VII", [](Session& x) { pair_link(x, 507, 3, 0); },
         {when("V and VII linked", [](Session& x) { pair_link(x, 507, 3, 0); },
               [](Session& x) { pair_link(x, 507, 2, 0), pair_link(x, 508, 3, 0); })}},
    });
    // clang-format on
    // clang-format off
    expect_labels(house_formulas_of_houses_iv_v, 512, {
        {"V-ХII Несчастливые обстоятельства,касающиеся детей,увлечений,обучения,преподавания и развлечений.",
         [](Session& x) {
             pair_link(x, 512, 3, -1);
             x.natal.natal_cusp_classic_ruler[5] = kMars, x.natal.essential_dignity_score[kMars] = -4;
             x.natal.essential_dignity_score[kJupiter] = -4;
             // V has two rulers in this chart: Mars in the classic table, judged by its dignity of
             // -4 against a bound of -3, and Pluto in the cusp table, judged by its afflicting sum
             // of 9 against a bound of 8.
             x.natal.natal_cusp_ruler[5] = kPluto, x.natal.afflicting_sum[kPluto] = 9;
         },
         {bound(rb::E(kMars), rb::lt, -3), bound(rb::E(kJupiter), rb::lt, -3), bound(rb::Aff(kPluto), rb::gt, 8)}},
    });
    // clang-format on
    // clang-format off
    expect_labels(house_formulas_of_houses_iv_v, 508, {
        {"V-VIII Опасно делать себе операции по изменению внешности",
         [](Session& x) {
             pair_link(x, 508, 3, -1);
             // The ruler of VIII is weakened by way of Mars, and the sex is then the one condition
             // the row turns.
             x.person_sex = 2, x.natal.natal_cusp_classic_ruler[8] = kMars, x.natal.essential_dignity_score[kMars] = -4;
         },
         {sex_is(2)}},
    });
    // clang-format on
}


TEST_F(HouseFormulaReaders, HouseI) {
    const auto score_104 = [](double score) { return [score](Session& x) { pair_link(x, 104, 3, score); }; };
    // clang-format off
    expect_labels(house_formulas_of_house_i, 129, {
        {"I&II&IX Tалант спортсмена",
         [](Session& x) {
             // The cell 129 spells three houses, I, II and IX, and the chart links the three pairs
             // among them. Only the first pair is given a score.
             pair_link(x, 102, 10, 1), x.profession.house_pair_contacts[109] = 5, x.profession.house_pair_contacts[209] = 1;
             // Mars is given both good and bad points, and the bound is on the bad ones: 14 passes
             // where more than 13 is asked.
             x.benefic_points[kMars] = 9, x.malefic_points[kMars] = 14, x.natal.anareta_planet = Var(kSun);
             x.aphetic_status[kMars] = 51, x.aphetic_status[kSaturn] = 61;
         },
         {bound(rb::M(kMars), rb::gt, 13), is_not(anareta, kSaturn, kSun)}},
    });
    // clang-format on
    // clang-format off
    expect_labels(house_formulas_of_house_i, 104, {
        {"I+IV Жизнь вместе с родителями",
         [](Session& x) {
             // Ketu stands in sign 1 and house IV in sign 2. The label needs the two to differ, so
             // they have to be set as a pair.
             pair_link(x, 104, 3, 7), x.natal.sidereal_sign_ketu = 1, x.vedic.vedic_house_sign[4] = 2;
             x.aphetic_status[kMoon] = 76, x.karmic_status[kSaturn] = 1;
         },
         {bound(rb::A(kMoon), rb::gt, 75), when("Ketu not in the sign of house IV", score_104(7), [](Session& x) {
              // House IV was put in sign 2 by the chart above, so the 2 here makes the signs meet
              // and shuts the label. The passing side, score_104(7), just writes again the
              // contacts and score the chart already has.
              x.natal.sidereal_sign_ketu = 2;
          })}},
        {"I+IV Успех в делах,связанных с родителями,недвижимостью,землей,арендой",
         [](Session& x) {
             // The same cell can hold another label. This one is reached with a score of 1 in
             // place of 7 and by the rulers of IV, so the strengths of the previous row are left
             // out.
             pair_link(x, 104, 3, 1), x.natal.essential_dignity_score[kMoon] = 1;
             x.natal.essential_dignity_score[kSaturn] = 1, x.natal.natal_cusp_classic_ruler[4] = kMars;
             // Two rulers of IV are read from two tables: Mars as classic ruler, whose dignity of
             // 4 is over 3, and Venus as vedic lord, whose 18 points are over 17.
             x.natal.essential_dignity_score[kMars] = 4, x.natal.vedic_house_lord[4] = kVenus, x.benefic_points[kVenus] = 18;
         },
         {bound(rb::E(kMars), rb::gt, 3), bound(rb::B(kVenus), rb::gt, 17)}},
    });
    // clang-format on
    // The public's work by Venus and the Moon with Neptune: the Moon and Neptune
    // one degree apart open the rule, the same degree does not.
    const Chart venus_in_aspect_to_the_mc = [](Session& x) {
        // Common ground of two rows that lead to one sentence. Venus's points, dignity and aphetic
        // status are left out because those are what tell the two ways apart; each row adds its
        // own after this base.
        pair_link(x, 105, 3, 1), x.natal.separation_matrix[point_pair_cell(kMoon, kNeptune)] = 1;
        x.natal.separation_matrix[point_pair_cell(kVenus, kSaturn)] = 90;
        x.aphetic_status[kMars] = 1, x.natal.essential_dignity_score[kJupiter] = 2, x.natal.aspects_mc_sign[kVenus] = 1;
        x.natal.anareta_planet = Var(kSun), x.natal.natal_cusp_classic_ruler[5] = kMars;
    };
    // clang-format off
    expect_sentences(house_formulas_of_house_i, {
        {"Работа на публику:преподаватель,лектор,музыкант,артист.",
         [&](Session& x) {
             venus_in_aspect_to_the_mc(x);
             // The first way asks for a dignity of Venus over 6, so 7 is given here, together with
             // Neptune's karmic status on the next line.
             x.benefic_points[kVenus] = 13, x.aphetic_status[kVenus] = 51, x.natal.essential_dignity_score[kVenus] = 7;
             x.karmic_status[kNeptune] = 6;
         },
         {when("the Moon one degree from Neptune",
               [](Session& x) { x.natal.separation_matrix[point_pair_cell(kMoon, kNeptune)] = 1; },
               [](Session& x) { x.natal.separation_matrix[point_pair_cell(kMoon, kNeptune)] = 0; }),
          bound(rb::E(kVenus), rb::gt, 6)}},
        {"Работа на публику:преподаватель,лектор,музыкант,артист.",
         [&](Session& x) {
             venus_in_aspect_to_the_mc(x);
             // A dignity of 4.6 is over the 4.5 of this second way and still under the 6 that the
             // first way needs. The sentence therefore cannot come from the first way, and
             // lowering Venus really tests the second.
             x.benefic_points[kVenus] = 7, x.natal.essential_dignity_score[kVenus] = 4.6;
             x.profession.house_pair_contacts[107] = 3, x.natal.supporting_sum[kJupiter] = 4;
             x.aphetic_status[kVenus] = 86, x.natal.essential_dignity_score[kMars] = 5;
         },
         {bound(rb::E(kVenus), rb::gt, 4.5), is_not(anareta, kVenus, kSun), is_not(anareta, kMars, kSun),
          when("Venus aspects the MC", [](Session& x) { x.natal.aspects_mc_sign[kVenus] = 1; },
               [](Session& x) { x.natal.aspects_mc_sign[kVenus] = 2; })}},
        {"Топ модель и т.п.",
         [](Session& x) {
             pair_link(x, 105, 3, 4), pair_link(x, 110, 3, 0), pair_link(x, 510, 3, 0);
             // Either Venus or Neptune as significator opens this rule, which is why the row lists
             // the condition twice, each time with the Sun on the shut side. The chart starts from
             // Venus.
             x.profession.profession_significator = kVenus, x.person_sex = 2, x.natal.anareta_planet = Var(kSun);
             // Venus is made lord of birth and, on the next line, alcocoden as well. The row takes
             // each role away in turn, so a dignified Venus alone is not enough for the sentence.
             x.natal.essential_dignity_score[kVenus] = 7, x.natal.birth_lord_planet = Var(kVenus);
             x.natal.alcocoden_planet = Var(kVenus), x.natal.natal_cusp_classic_ruler[5] = kMars;
             x.natal.essential_dignity_score[kMars] = 3, x.aphetic_status[kNeptune] = 53, x.vedic_status_code[kMoon] = "BL";
         },
         {is(significator, kVenus, kSun), is(significator, kNeptune, kSun), sex_is(2), is_not(anareta, kMoon, kSun),
          is(lord_of_birth, kVenus, kSun), is(alcocoden, kVenus, kSun), vedic_word(kMoon, "BL", "PAG")}},
    });
    // clang-format on
    // clang-format off
    expect_labels(house_formulas_of_house_i, 106, {
        {"I-VI Плохие отношения с сотрудниками,с подчинёнными,с животными",
         [](Session& x) {
             // Mars rules both X and VI here, so the single dignity of -4 that follows weakens
             // both rulers at once. Giving one of the houses to another planet would need a low
             // dignity for that planet too.
             pair_link(x, 106, 3, -1), x.natal.natal_cusp_classic_ruler[10] = kMars;
             x.natal.natal_cusp_classic_ruler[6] = kMars, x.natal.essential_dignity_score[kMars] = -4;
             x.natal.essential_dignity_score[kMercury] = -1, x.natal.afflicting_sum[kMercury] = 10;
             // Jupiter at 81 and honour at 4 are each one over their bounds of 80 and 3. This
             // label therefore goes with a high career, although its text and the rest of the
             // chart speak of bad relations.
             x.aphetic_status[kJupiter] = 81, x.profession.career_honour_score = 4;
             x.natal.essential_dignity_score[kJupiter] = 6;
         },
         {bound(rb::A(kJupiter), rb::gt, 80), bound(rb::hon, rb::gt, 3)}},
    });
    // clang-format on
    // clang-format off
    expect_labels(house_formulas_of_house_i, 107, {
        {"I+VII Добрые отношения, успешное сотрудничество",
         [&](Session& x) {
             pair_link(x, 107, 3, 1), score_104(1)(x), x.profession.house_pair_contacts[104] = 0;
             x.vedic_status_code[kVenus] = "BL", x.natal.natal_cusp_classic_ruler[7] = kMars;
             x.natal.essential_dignity_score[kMars] = 1;
         },
         {when("I and IV scored above 0", [](Session& x) { x.profession.house_pair_score[104] = 0.5; },
               [](Session& x) { x.profession.house_pair_score[104] = 0; }),
          vedic_word(kVenus, "BL", "PAG")}},
    });
    // clang-format on
    // clang-format off
    expect_labels(house_formulas_of_house_i, 108, {
        {"I+VIII Умение оперировать чужими средствами,добыть необходимые средства",
         [](Session& x) {
             pair_link(x, 108, 3, 4), x.karmic_status[kPluto] = 4, x.karmic_status[kJupiter] = 5;
             // Saturn as anareta shuts the label; the Sun keeps the role filled by a planet the
             // row accepts.
             x.natal.anareta_planet = Var(kSun);
         },
         {is_not(anareta, kSaturn, kSun)}},
    });
    // clang-format on
    // Service, held in the current text: for a chart whose alcocoden is not Jupiter.
    const auto holds = [](const char* text) {
        // The rule argument is ignored because the expected text is already captured. The function
        // under test runs inside the check, after the session has been prepared. The whole text is
        // then compared, so added words, or a Latin letter in place of a look-alike Cyrillic one,
        // count as a difference.
        return [text](const Rule&) -> Gives {
            return [text](Session& x) {
                house_formulas_of_house_i(x);
                return x.current_text == Var(text);
            };
        };
    };
    const Chart servant = [](Session& x) {
        // A mutable weight of 9 serves both service rules below, one of which asks for more than 8
        // and the other for more than 7. Jupiter's dignity is negative for both.
        x.natal.cross_mutable_weight = 9, x.natal.essential_dignity_score[kJupiter] = -1;
        x.natal.alcocoden_planet = Var(kSun);
    };
    expect_sides({{"I+VI", [&](Session& x) { servant(x), pair_link(x, 106, 3, 1); }, {is_not(alcocoden, kJupiter, kSun), bound(rb::mut, rb::gt, 8)}}},
                 holds("Pаботa в сфере обслуживания или в подчинении.:p9'владелц мастерской,магазина,фермы."));
    // The negative score selects the shorter text and a lower bound on the mutable weight. A
    // weight of 8 would pass here, being over 7, although it shuts the rule for the positive
    // score.
    expect_sides({{"I-VI", [&](Session& x) { servant(x), pair_link(x, 106, 3, -1); }, {is_not(alcocoden, kJupiter, kSun), bound(rb::mut, rb::gt, 7)}}},
                 holds("Pаботa в сфере обслуживания или в подчинении.:p9"));
}


// The score of a pair of houses, as a bound reads it.
rb::Slot score_of(int cell) {
    // A slot is a printed name, such as S(208), and a way to reach the value. The explicit double&
    // return is needed: without it the lambda would return a copy, and a bound could not write the
    // score in the session. The cell is captured by value because the slot outlives this call.
    return {"S(" + std::to_string(cell) + ")",
            [cell](Session& x) -> double& { return x.profession.house_pair_score[at(cell)]; }};
}

// Several sentences and labels here can be reached by more than one alternative of a rule. Their
// charts have to keep the other alternatives shut, or the sentence would still appear on the side
// where the tested condition fails.
TEST_F(HouseFormulaReaders, HouseII) {
    // clang-format off
    expect_labels(house_formulas_of_house_ii, 234, {
        {"II+III&IV&VIII&IX&X Формула ювелира",
         [](Session& x) {
             pair_link(x, 203, 3, 0);
             x.aphetic_status[kJupiter] = 81, x.benefic_points[kVenus] = 10, x.benefic_points[kJupiter] = 21;
             // Contacts alone are set for ten further pairs of the six houses in the label; their
             // scores are not touched. III with IX and IV with X, the two that the row bounds, get
             // 2, just over 1. The first entry names std::pair, which fixes the element type for
             // the bare braces after it.
             for (auto [cell, contacts] : {std::pair{208, 4}, {209, 2}, {210, 3}, {308, 4}, {309, 2}, {408, 6},
                                           {409, 2}, {410, 2}, {809, 4}, {810, 4}})
                 x.profession.house_pair_contacts[at(cell)] = contacts;
         },
         {bound(rb::C(3, 9), rb::gt, 1), bound(rb::C(4, 10), rb::gt, 1)}},
    });
    // clang-format on
    // clang-format off
    expect_labels(house_formulas_of_house_ii, 205, {
        {"II+V Талант, связанный с публичными видами деятельности",
         [](Session& x) { pair_link(x, 205, 3, 4), x.vedic_status_code[kVenus] = "BL", x.aphetic_status[kJupiter] = 61; },
         {vedic_word(kVenus, "BL", "PAG"), bound(rb::A(kJupiter), rb::gt, 60), bound(score_of(205), rb::gt, 3)}},
    });
    // clang-format on
    // clang-format off
    expect_labels(house_formulas_of_house_ii, 208, {
        {"II-VIII Крупные материальные потери, долги или банкрот",
         [](Session& x) {
             // The loss must go below -5, so -6 is the nearest whole score that gives the label.
             // The ruler of VIII, Mars, is weakened along with it.
             pair_link(x, 208, 3, -6), x.natal.natal_cusp_classic_ruler[8] = kMars;
             x.natal.essential_dignity_score[kMars] = -5, x.natal.alcocoden_planet = Var(kSun);
             x.natal.afflicting_sum[kJupiter] = 10, x.natal.afflicting_sum[kMars] = 10;
         },
         {bound(score_of(208), rb::lt, -5), is_not(alcocoden, kJupiter, kSun)}},
    });
    // clang-format on
    const Chart inspired = [](Session& x) {  // II-XII by its second alternative
        pair_link(x, 212, 4, -1), x.natal.anareta_planet = Var(kSun);
        // Neptune's karmic status of 6 is just over the bound of 5. This way leans on Venus for
        // the rest: its dignity, sum and points, and its place as lord of birth.
        x.natal.essential_dignity_score[kVenus] = 7, x.karmic_status[kNeptune] = 6, x.natal.supporting_sum[kVenus] = 7;
        x.aphetic_status[kVenus] = 100, x.natal.birth_lord_planet = Var(kVenus), x.benefic_points[kVenus] = 13;
    };
    const Chart inspired_by_the_moon = [](Session& x) {  // II-XII by its first alternative
        pair_link(x, 212, 3, -1), x.natal.anareta_planet = Var(kSun);
        x.natal.separation_matrix[point_pair_cell(kVenus, kNeptune)] = 90, x.karmic_status[kNeptune] = 7;
        x.benefic_points[kVenus] = 18, x.aphetic_status[kNeptune] = 76, x.aphetic_status[kVenus] = 61;
        // This way wants the Moon as lord of birth where the other wants Venus, and it also needs
        // Neptune's MC entry at 1. The other chart leaves that entry alone, so the two rows do not
        // cover each other.
        x.natal.birth_lord_planet = Var(kMoon), x.natal.aspects_mc_sign[kNeptune] = 1;
    };
    // clang-format off
    expect_labels(house_formulas_of_house_ii, 212, {
        {"II-XII Tалант связанный с творчеством и вдохновением.", inspired,
         {bound(rb::K(kNeptune), rb::gt, 5), is_not(anareta, kVenus, kSun), is_not(anareta, kNeptune, kSun),
          is(lord_of_birth, kVenus, kSun)}},
        {"II-XII Tалант связанный с творчеством и вдохновением.", inspired_by_the_moon,
         {is(lord_of_birth, kMoon, kSun), is_not(anareta, kVenus, kSun), is_not(anareta, kNeptune, kSun),
          when("Neptune aspects the MC", [](Session& x) { x.natal.aspects_mc_sign[kNeptune] = 1; },
               [](Session& x) { x.natal.aspects_mc_sign[kNeptune] = 2; })}},
    });
    // clang-format on

    const Chart small_business = [](Session& x) {  // R10 and its first branch
        pair_link(x, 203, 3, 3), x.person_sex = 1, x.natal.anareta_planet = Var(kSun);
        x.natal.cross_mutable_weight = 9, x.aphetic_status[kMercury] = 76, x.benefic_points[kMercury] = 10;
        // The cardinal weight has an upper bound, under 2, so 1 passes. Mercury is made ruler of
        // III because the row turns the ruler's MC aspect by writing Mercury's own entry; with
        // another ruler that switch would act on the wrong planet.
        x.natal.cross_cardinal_weight = 1, x.natal.natal_cusp_classic_ruler[3] = kMercury;
        x.natal.aspects_mc_sign[kMercury] = 1, x.natal.life_score_poverty = 1;
    };
    const Chart waitress = [](Session& x) {
        // II, V and VI are linked pair by pair, with the score written for the first pair alone.
        pair_link(x, 205, 3, 0), x.profession.house_pair_contacts[206] = 3, x.profession.house_pair_contacts[506] = 3;
        // The Sun takes the alcocoden role because the row refuses both Jupiter and Saturn there.
        x.person_sex = 2, x.natal.supporting_sum[kMoon] = 9, x.natal.alcocoden_planet = Var(kSun);
        x.natal.cross_mutable_weight = 9, x.natal.anareta_planet = Var(kSun), x.natal.essential_dignity_score[kMoon] = 1;
        x.vedic_status_code[kMoon] = "BL", x.aphetic_status[kMoon] = 91;
    };
    const Chart registry_clerk = [](Session& x) {
        pair_link(x, 206, 3, 1), x.profession.house_pair_contacts[207] = 3, x.profession.house_pair_contacts[607] = 6;
        // Venus rules VI and VII alike, and the row hands each house to the Sun separately, so one
        // of the two rulers is not enough for the sentence.
        x.person_sex = 2, x.natal.natal_cusp_classic_ruler[6] = kVenus, x.natal.natal_cusp_classic_ruler[7] = kVenus;
    };
    const Chart free_profession = [](Session& x) {  // R36 by its first gate and its second alternative
        // The anareta is the Moon in this chart, not the Sun as in its neighbours, and the row
        // accordingly names the Moon as the passing planet. The two must be changed together.
        pair_link(x, 210, 3, 0), x.natal.anareta_planet = Var(kMoon);
        x.natal.essential_dignity_score[kVenus] = 2, x.benefic_points[kVenus] = 13, x.aphetic_status[kVenus] = 81;
        // One point is the least whole number that passes, since the bound asks for more than 0.
        x.benefic_points[kMercury] = 1;
        x.natal.essential_dignity_score[kJupiter] = 4, x.benefic_points[kJupiter] = 18;
        x.natal.natal_cusp_classic_ruler[1] = kSun, x.aphetic_status[kSun] = 46;
    };
    const Chart free_business = [&](Session& x) {  // R36 by its fourth alternative
        // Jupiter's dignity drops from 4 to 0 after the base has set it, which takes away the
        // support of the second alternative. Left at 4, the sentence could still come by that way
        // when the contacts of II and VIII fall to the bound, and the fourth alternative would go
        // untested.
        free_profession(x), x.natal.essential_dignity_score[kJupiter] = 0;
        x.profession.category_counters[category_counter_business] = 2, x.natal.supporting_sum[kUranus] = 5;
        // Five contacts of II with VIII are one over the bound of 4; this is the value that the
        // row moves.
        x.karmic_status[kUranus] = 5, x.profession.house_pair_contacts[208] = 5;
    };
    const Chart writer = [](Session& x) {  // R43 by its third alternative
        pair_link(x, 212, 3, 0), x.aphetic_status[kNeptune] = 76, x.karmic_status[kNeptune] = 7;
        // Venus at 2 is over the bound of 1.5. The karmic status and the points complete the
        // alternative, so the dignity is the part left to decide.
        x.natal.essential_dignity_score[kVenus] = 2, x.karmic_status[kVenus] = 3, x.benefic_points[kMercury] = 6;
        x.benefic_points[kVenus] = 14;
    };
    // clang-format off
    expect_sentences(house_formulas_of_house_ii, {
        {"Частный извоз,мелкий бизнес.", small_business,
         {sex_is(1), is_not(anareta, kMercury, kSun), bound(rb::B(kMercury), rb::gt, 9), bound(rb::card, rb::lt, 2),
          when("the ruler of III aspects the MC", [](Session& x) { x.natal.aspects_mc_sign[kMercury] = 1; },
               [](Session& x) { x.natal.aspects_mc_sign[kMercury] = 2; })}},
        {"Oфицианткa в ресторане.", waitress,
         {sex_is(2), is_not(alcocoden, kJupiter, kSun), is_not(alcocoden, kSaturn, kSun), is_not(anareta, kMoon, kSun),
          vedic_word(kMoon, "BL", "PAG")}},
        {"Pаботник ЗАГСа-не руководитель,служащий.", registry_clerk,
         {sex_is(2), is(classic_ruler(6), kVenus, kSun), is(classic_ruler(7), kVenus, kSun)}},
        {"Свободная профессия (художник,писатель,свободный репортер и т.п) или свой бизнес.", free_profession,
         {bound(rb::B(kMercury), rb::gt, 0), is_not(anareta, kJupiter, kMoon), is_not(anareta, kMercury, kMoon),
          is_not(anareta, kVenus, kMoon)}},
        {"Свободная профессия (художник,писатель,свободный репортер и т.п) или свой бизнес.", free_business,
         {bound(rb::C(2, 8), rb::gt, 4)}},
        {"Писатель,композитор,артист,художник,музыкант и т.д.", writer, {bound(rb::E(kVenus), rb::gt, 1.5)}},
    });
    // clang-format on
}


// The charts are built in layers: a link of III with IV, IX or X, then a gate shared by several
// rules, then the values of one sentence. A change in a lower layer reaches each chart that calls
// it, so its rows should be checked together.
TEST_F(HouseFormulaReaders, HouseIII) {
    const Chart iii_plus_iv = [](Session& x) { pair_link(x, 304, 3, 4); };
    const Chart estate_agent = [&](Session& x) {  // R1 by its first alternative
        iii_plus_iv(x), x.profession.house_pair_contacts[204] = 4, x.profession.house_pair_contacts[203] = 3;
        x.natal.harmonic_yang_total = 1, x.natal.anareta_planet = Var(kSun), x.karmic_status[kSaturn] = 4;
        // Mars is the cusp ruler of IV, and its sum is set to match. The classic ruler of IV is
        // not set here.
        x.natal.natal_cusp_ruler[4] = kMars, x.natal.supporting_sum[kMars] = 4, x.natal.element_earth_weight = 1;
        // Saturn at 61 is just over the bound of 60.
        x.karmic_status[kChiron] = 4, x.aphetic_status[kSaturn] = 61;
    };
    const Chart gate_g = [&](Session& x) {  // K and G
        iii_plus_iv(x), x.profession.house_pair_contacts[309] = 3, x.profession.house_pair_contacts[910] = 3;
        // Neptune rules the cusp of IX for both charts built on this gate. In the row on intellect
        // it is the passing planet, while Saturn in its place shuts the rule.
        x.natal.anareta_planet = Var(kSun), x.natal.natal_cusp_ruler[9] = kNeptune;
    };
    const Chart intellect = [&](Session& x) {
        gate_g(x), x.natal.essential_dignity_score[kMercury] = 1, x.aphetic_status[kMercury] = 76;
        x.natal.aspects_mc_sign[kMercury] = 1, x.benefic_points[kMercury] = 10;
        // Lord of birth and alcocoden both go to the Sun: the row refuses Venus in the first role,
        // and Pluto, Venus and Mars in the second.
        x.natal.birth_lord_planet = Var(kSun), x.natal.alcocoden_planet = Var(kSun);
    };
    const Chart higher_education = [&](Session& x) {
        gate_g(x), x.natal.natal_cusp_classic_ruler[3] = kMars, x.natal.essential_dignity_score[kMars] = 2;
        // IX now has Jupiter as classic ruler beside the Neptune that the gate put in the cusp
        // table. The row refuses these same two planets as anareta. It also turns the MC aspect
        // through Jupiter's entry, which works because Jupiter is the classic ruler here.
        x.natal.natal_cusp_classic_ruler[9] = kJupiter, x.natal.aspects_mc_sign[kJupiter] = 1;
        // Mercury's 3 points are one over the bound of 2, and it is Mercury that the row moves,
        // not Jupiter.
        x.benefic_points[kMercury] = 3, x.natal.essential_dignity_score[kJupiter] = 2, x.aphetic_status[kJupiter] = 66;
        x.profession.house_pair_contacts[310] = 2;
    };
    const Chart iii_plus_ix = [](Session& x) { pair_link(x, 309, 3, 6); };
    const Chart intellectual_creation = [&](Session& x) {  // 9 R1 by its first alternative, 9 R2
        iii_plus_ix(x), x.aphetic_status[kNeptune] = 46, x.natal.essential_dignity_score[kVenus] = 1;
        x.benefic_points[kVenus] = 9, x.profession.house_pair_contacts[310] = 4, x.natal.essential_dignity_score[kMercury] = 8;
        // Chiron's 21 is one over its bound of 20. Jupiter is made ruler of IX so that its dignity
        // of 6 on the next line, one over the bound of 5, counts for that house.
        x.aphetic_status[kChiron] = 21, x.natal.natal_cusp_classic_ruler[9] = kJupiter;
        x.natal.essential_dignity_score[kJupiter] = 6, x.natal.supporting_sum[kMercury] = 8;
        x.natal.separation_matrix[point_pair_cell(kMercury, kMars)] = 100;
    };
    const Chart supplier = [&](Session& x) {
        iii_plus_ix(x), x.person_sex = 1, x.natal.element_earth_weight = 4, x.natal.vedic_house_lord[3] = kVenus;
        // The mutable weight of 7 is one over its bound of 6, and Mercury's 81 on the next line is
        // one over 80. Venus's points go with its place as vedic lord of III.
        x.benefic_points[kVenus] = 6, x.natal.cross_mutable_weight = 7, x.profession.house_pair_contacts[103] = 1;
        x.aphetic_status[kMercury] = 81;
    };
    const Chart letting = [&](Session& x) {
        // The score of II with IV is set without contacts, and it is the score that the row
        // bounds: 4 passes where more than 3 is asked.
        iii_plus_ix(x), x.profession.house_pair_score[204] = 4, x.natal.vedic_house_lord[4] = kVenus;
        x.benefic_points[kVenus] = 11, x.natal.natal_cusp_classic_ruler[4] = kMars, x.karmic_status[kMars] = 5;
        // Mars stands as ruler of IV in both the classic and the cusp table, so its dignity of 5,
        // one over the bound of 4, answers for the house in either one.
        x.natal.essential_dignity_score[kMars] = 5, x.natal.natal_cusp_ruler[4] = kMars;
    };
    const Chart iii_plus_x = [&](Session& x) {  // 9, 10 and 10 R6
        iii_plus_ix(x), pair_link(x, 310, 3, 5);
        // The three roles are neutral for the charts that build on this one: their rows refuse
        // Mercury or Saturn as anareta and Venus as lord of birth or alcocoden, and the Sun is
        // none of these.
        x.natal.anareta_planet = Var(kSun), x.natal.birth_lord_planet = Var(kSun), x.natal.alcocoden_planet = Var(kSun);
    };
    const Chart intellectual_success = [&](Session& x) {  // 10 R7
        // The sum of 13 is one over the bound of 12. Mercury's strength is added here and not in
        // the base, because the two journalism charts give it other sums.
        iii_plus_x(x), x.karmic_status[kMercury] = 9, x.natal.supporting_sum[kMercury] = 13;
    };
    // clang-format off
    expect_sentences(house_formulas_of_house_iii, {
        {"Aгент по недвижимости,не только может умело провернуть ситуацию с обменом, куплей-продажей недвижимости,но и хорошо заработать на этом.",
         estate_agent,
         {bound(rb::A(kSaturn), rb::gt, 60), is_not(anareta, kMercury, kSun), is_not(anareta, kPluto, kSun)}},
        {"Склонность к интеллектуальным видам деятельности.", intellect,
         {is_not(anareta, kMercury, kSun), is_not(anareta, kSaturn, kSun), is_not(cusp_ruler(9), kSaturn, kNeptune),
          is_not(lord_of_birth, kVenus, kSun), is_not(alcocoden, kPluto, kSun), is_not(alcocoden, kVenus, kSun),
          is_not(alcocoden, kMars, kSun),
          when("Mercury aspects the MC", [](Session& x) { x.natal.aspects_mc_sign[kMercury] = 1; },
               [](Session& x) { x.natal.aspects_mc_sign[kMercury] = 2; })}},
        {"У Вас будет высшее образование.", higher_education,
         {bound(rb::B(kMercury), rb::gt, 2), is_not(anareta, kJupiter, kSun), is_not(anareta, kNeptune, kSun),
          when("the ruler of IX aspects the MC", [](Session& x) { x.natal.aspects_mc_sign[kJupiter] = 1; },
               [](Session& x) { x.natal.aspects_mc_sign[kJupiter] = 2; })}},
        {"Интеллектуальное творчество:писатели,журналисты,шахматисты,ученые,исследователи и т.д.", intellectual_creation,
         {bound(rb::E(kJupiter), rb::gt, 5), bound(rb::A(kChiron), rb::gt, 20)}},
        {"Снабженец.", supplier, {sex_is(1), bound(rb::mut, rb::gt, 6), bound(rb::A(kMercury), rb::gt, 80)}},
        {"Может получать выгоду от сдачи квартиры внаем.", letting,
         {bound(score_of(204), rb::gt, 3), bound(rb::E(kMars), rb::gt, 4)}},
        {"Успех в интеллектуальных занятиях,в умственных видах деятельности.", intellectual_success,
         {bound(rb::Sup(kMercury), rb::gt, 12), is_not(anareta, kMercury, kSun), is_not(lord_of_birth, kVenus, kSun),
          is_not(alcocoden, kVenus, kSun)}},
    });
    // clang-format on
    const Chart teacher = [](Session& x) {  // T9 by V and VII, R7 by its first alternative
        // The label names III, V and VI, yet this chart reaches it with III linked to V and V
        // linked to VII, and sets no pair that holds VI.
        pair_link(x, 305, 3, 2), x.profession.house_pair_contacts[507] = 3;
        x.natal.essential_dignity_score[kJupiter] = 5, x.benefic_points[kJupiter] = 13;
        x.natal.supporting_sum[kJupiter] = 7, x.aphetic_status[kJupiter] = 59;
    };
    expect_labels(house_formulas_of_house_iii, 356,
                  {{"III&V&VI учитель,преподаватель,лектор.", teacher, {bound(rb::E(kJupiter), rb::gt, 4)}}});
    const Chart journalism_by_jupiter = [&](Session& x) {  // 10 R9 by its first alternative, 10 R10
        iii_plus_x(x), x.natal.natal_cusp_classic_ruler[3] = kJupiter, x.natal.supporting_sum[kMercury] = 7;
        // Mercury has to be over 99, so 100 is the least whole value that passes. Venus rules X in
        // this alternative, and the Moon is the planet on the shut side.
        x.natal.natal_cusp_classic_ruler[10] = kVenus, x.benefic_points[kMercury] = 13, x.aphetic_status[kMercury] = 100;
    };
    const Chart journalism_by_the_sun = [&](Session& x) {  // 10 R9 by its second alternative, 10 R10
        // Starts from the Jupiter chart and then replaces three values: the ruler of III becomes
        // the Sun, Mercury's sum rises from 7 to 10 and the ruler of X becomes Saturn. Mercury's
        // points and its status of 100 carry over. The base has to run first, or it would undo
        // these.
        journalism_by_jupiter(x), x.natal.natal_cusp_classic_ruler[3] = kSun, x.natal.supporting_sum[kMercury] = 10;
        x.natal.natal_cusp_classic_ruler[10] = kSaturn;
    };
    // clang-format off
    expect_labels(house_formulas_of_house_iii, 310, {
        {"III+X профессия будет связана с интеллектуальной деятельностью/это может быть журналистика,наука,труд писателя",
         journalism_by_jupiter,
         {bound(rb::A(kMercury), rb::gt, 99), is(classic_ruler(3), kJupiter, kMoon), is(classic_ruler(10), kVenus, kMoon),
          is_not(anareta, kSaturn, kSun), is_not(anareta, kMercury, kSun)}},
        {"III+X профессия будет связана с интеллектуальной деятельностью/это может быть журналистика,наука,труд писателя",
         journalism_by_the_sun, {is(classic_ruler(3), kSun, kMoon), is(classic_ruler(10), kSaturn, kMoon)}},
    });
    // clang-format on
    // The doctor's formula of III, IV, IX, X and XII raises the medicine counter.
    expect_sides({{"III+IV+IX+X+XII формула врача",
                   [](Session& x) {
                       // Nine of the ten pairs among III, IV, IX, X and XII get three contacts,
                       // and IX with XI is set too. The pair left out, III with X, follows by
                       // itself because it is the one under test.
                       for (int cell : {304, 309, 312, 410, 409, 412, 910, 911, 912, 1012})
                           x.profession.house_pair_contacts[at(cell)] = 3;
                       // The bound is "at least 2", so 2 itself passes, unlike the many rows that
                       // ask for more than their number.
                       x.profession.house_pair_contacts[310] = 2;
                   },
                   {bound(rb::C(3, 10), rb::ge, 2)}}},
                 [](const Rule&) -> Gives {
                     // The outcome is read from a counter and not from a text. It must be exactly
                     // 1 after one run, which assumes that the counter starts at 0 and that the
                     // rule raises it once.
                     return [](Session& x) {
                         house_formulas_of_house_iii(x);
                         return x.profession.category_counters[category_counter_medicine] == 1;
                     };
                 });
}


// Charts for VI with VII, VIII or IX come first as sentences, then labels of two and three houses.
// As before, each three-house chart links the pairs among its houses.
TEST_F(HouseFormulaReaders, HousesVIAndVII) {
    const Chart culture = [](Session& x) {
        pair_link(x, 607, 3, 6), x.natal.essential_dignity_score[kJupiter] = 3, x.natal.vedic_house_lord[5] = kMars;
        // Venus's karmic status of 2 passes a bound of 1.5, and its aphetic status of 100 on the
        // next line passes 99. Both are kept close to their limits.
        x.benefic_points[kMars] = 5, x.karmic_status[kVenus] = 2, x.natal.anareta_planet = Var(kSun);
        x.natal.supporting_sum[kNeptune] = 6, x.natal.essential_dignity_score[kVenus] = 5, x.aphetic_status[kVenus] = 100;
        x.karmic_status[kNeptune] = 2, x.benefic_points[kVenus] = 13;
    };
    const Chart block_g = [](Session& x) {  // VI+VIII for a woman of a low career
        // The honour score is not set: the row asks for less than 1, and the starting value meets
        // that. The nurse's chart takes over the same condition through this base.
        pair_link(x, 608, 3, 1), x.person_sex = 2, x.natal.cross_mutable_weight = 5;
    };
    const Chart nurse = [&](Session& x) {
        // Mars as significator is what sets the nurse apart from the general sentence of this
        // block. The contacts of VIII with X must stay under 3 and are left alone.
        block_g(x), x.profession.profession_significator = kMars, x.aphetic_status[kJupiter] = 50;
    };
    const Chart bank_clerk = [](Session& x) {
        pair_link(x, 608, 3, -1), x.person_sex = 2, x.benefic_points[kMercury] = 6;
        // Mercury's sign and the sign of house III are both 4, which places Mercury in that
        // house's sign. The row moves Mercury to 5 while the house stays at 4, so the two numbers
        // have to agree here.
        x.natal.sidereal_sign_mercury = 4, x.vedic.vedic_house_sign[3] = 4, x.natal.essential_dignity_score[kMercury] = 4;
        // Jupiter rules III and Mercury rules VI. The row hands each house to the Sun in turn, so
        // both rulers count.
        x.natal.natal_cusp_classic_ruler[3] = kJupiter, x.natal.natal_cusp_classic_ruler[6] = kMercury;
    };
    const Chart trips = [](Session& x) {  // VI+IX with Jupiter dignified
        // Both travel sentences stand on this dignity of 5, one over the bound of 4 that the row
        // on foreign trips tests.
        pair_link(x, 609, 4, 4), x.natal.essential_dignity_score[kJupiter] = 5;
    };
    const Chart driver = [&](Session& x) { trips(x), x.natal.natal_cusp_classic_ruler[6] = kMoon, x.person_sex = 1; };
    const Chart abroad = [&](Session& x) {
        // Jupiter is made ruler of IX so that its MC entry is the ruler's aspect. The dignity of 5
        // from the base belongs to the same planet.
        trips(x), x.natal.natal_cusp_classic_ruler[9] = kJupiter, x.natal.aspects_mc_sign[kJupiter] = 1;
        x.profession.house_pair_contacts[612] = 4, x.profession.house_pair_contacts[912] = 4;
    };
    // clang-format off
    expect_sentences(house_formulas_of_houses_vi_vii, {
        {"Деятельность, связанная с культурой, культурными организациями.", culture,
         {bound(rb::K(kVenus), rb::gt, 1.5), bound(rb::A(kVenus), rb::gt, 99), is_not(anareta, kVenus, kSun)}},
        {"Pаботa,связанная с чужими деньгами или вещами,кассир,бухгалтер,приёмщица химчистки.", block_g,
         {sex_is(2), bound(rb::hon, rb::lt, 1)}},
        {"Pабота медицинской сестры(в хирургии).", nurse,
         {sex_is(2), is(significator, kMars, kSun), bound(rb::C(8, 10), rb::lt, 3)}},
        {"Банковский служащий или работа бухгалтером,экономистом.", bank_clerk,
         {sex_is(2), is(classic_ruler(3), kJupiter, kSun), is(classic_ruler(6), kMercury, kSun),
          when("Mercury in the sign of house III", [](Session& x) { x.natal.sidereal_sign_mercury = 4; },
               [](Session& x) { x.natal.sidereal_sign_mercury = 5; })}},
        {"Bодитель какого-то транспорта дальнего следования,хоть грузовик,хоть железная дорога.", driver,
         {sex_is(1), is(classic_ruler(6), kMoon, kSun)}},
        {"Pабота связана с заграничными поездками.", abroad,
         {bound(rb::E(kJupiter), rb::gt, 4),
          when("the ruler of IX aspects the MC", [](Session& x) { x.natal.aspects_mc_sign[kJupiter] = 1; },
               [](Session& x) { x.natal.aspects_mc_sign[kJupiter] = 2; })}},
    });
    // clang-format on
    // clang-format off
    expect_labels(house_formulas_of_houses_vi_vii, 789, {
        {"VII+VIII&IX Защита диссертации,творческое достижение",
         [](Session& x) {
             pair_link(x, 708, 3, 0), x.profession.house_pair_contacts[709] = 3, x.profession.house_pair_contacts[809] = 3;
             // III with IX needs more than 3 contacts, so 4 is given, although neither the label
             // nor its cell names III.
             x.natal.anareta_planet = Var(kSun), x.profession.house_pair_contacts[309] = 4;
             x.natal.essential_dignity_score[kMercury] = 6;
         },
         {bound(rb::C(3, 9), rb::gt, 3), is_not(anareta, kMercury, kSun)}},
    });
    // clang-format on
    // clang-format off
    expect_labels(house_formulas_of_houses_vi_vii, 780, {
        {"VII+VIII&X Творческие достижения",
         [](Session& x) {
             // In the cell 780 the last digit stands for X. The three pairs among VII, VIII and X
             // are linked here.
             pair_link(x, 708, 3, 0), x.profession.house_pair_contacts[710] = 3, x.profession.house_pair_contacts[810] = 3;
             x.natal.anareta_planet = Var(kSun), x.profession.house_pair_contacts[309] = 4;
             // Beside the 4 contacts of III with IX, which must be over 3, this label also needs
             // III with X over 2, hence the 3.
             x.profession.house_pair_contacts[310] = 3;
         },
         {bound(rb::C(3, 9), rb::gt, 3), bound(rb::C(3, 10), rb::gt, 2), is_not(anareta, kMercury, kSun)}},
    });
    // clang-format on
    // clang-format off
    expect_labels(house_formulas_of_houses_vi_vii, 712, {
        {"VII+XII Может быть партнёрство,соавторство,сотрудничество на основе творчества,духовности,религии и т.д.",
         [](Session& x) {
             // The troubles score has an upper bound, under 57, so 56 passes. The row reaches it
             // through a slot written in place, a name and a reference to the field, in the manner
             // of score_of.
             pair_link(x, 712, 3, 0), x.natal.life_score_marriage = 29, x.natal.life_score_marriage_troubles = 56;
             // Neptune's sum of 9 is one over the bound of 8. The Sun as anareta avoids Jupiter
             // and Saturn, which the row refuses.
             x.natal.anareta_planet = Var(kSun), x.karmic_status[kNeptune] = 2, x.natal.supporting_sum[kNeptune] = 9;
             x.aphetic_status[kJupiter] = 71, x.benefic_points[kJupiter] = 18, x.natal.essential_dignity_score[kJupiter] = 1;
             x.natal.essential_dignity_score[kVenus] = 9, x.vedic_status_code[kMoon] = "BL";
         },
         {bound({"marriage troubles", [](Session& x) -> double& { return x.natal.life_score_marriage_troubles; }},
                rb::lt, 57),
          bound(rb::Sup(kNeptune), rb::gt, 8), is_not(anareta, kJupiter, kSun), is_not(anareta, kSaturn, kSun),
          vedic_word(kMoon, "BL", "PAG")}},
    });
    // clang-format on
    // VI and XI linked read their own score.
    // clang-format off
    expect_labels(house_formulas_of_houses_vi_vii, 611, {
        {"VI+XI", [](Session& x) { pair_link(x, 611, 3, 0), pair_link(x, 612, 0, -1); },
         {bound(score_of(611), rb::ge, 0)}},
    });
    // clang-format on
}


// One function supplies both the sentences and the label of this test. Some of its rules use
// results that other formulas leave in the session, so their charts put those results in by hand.
TEST_F(HouseFormulaReaders, HousesVIIIToXII) {
    const Chart business = [](Session& x) {
        pair_link(x, 809, 3, 4), x.profession.category_counters[category_counter_business] = 1;
        x.profession.category_counters[category_counter_trade] = 2, x.natal.element_earth_weight = 1;
        // Jupiter at 56 is one over the bound of 55, the value the row moves. The business and
        // trade counters are set in the chart because the test runs just the function for VIII to
        // XII.
        x.profession.house_pair_contacts[208] = 3, x.benefic_points[kJupiter] = 18, x.aphetic_status[kJupiter] = 56;
    };
    const Chart tax_chief = [](Session& x) {
        pair_link(x, 812, 3, 0), x.profession_significance[kMars] = 0.4, x.benefic_points[kSaturn] = 3;
        x.benefic_points[kMars] = 4, x.natal.essential_dignity_score[kMars] = 23, x.natal.supporting_sum[kMars] = 5;
        // Mars at 66 is one over the bound of 65. Saturn is raised as well but is not moved by the
        // row.
        x.aphetic_status[kMars] = 66, x.aphetic_status[kSaturn] = 81;
    };
    const Chart creative_gate = [](Session& x) {  // X+XII for a woman, Mars and Venus of good points
        pair_link(x, 1012, 3, 0), x.person_sex = 2, x.benefic_points[kMars] = 10, x.aphetic_status[kNeptune] = 56;
        // Jupiter rules V because the row for the Venus alternative refuses Saturn there and names
        // Jupiter as the passing planet. Venus's points and the lord of birth are left for the two
        // charts built on this gate.
        x.natal.anareta_planet = Var(kSun), x.natal.natal_cusp_classic_ruler[5] = kJupiter;
    };
    const Chart creative_of_mercury = [&](Session& x) {  // R8 by its first alternative
        // Mercury as lord of birth belongs to this alternative alone; with the Sun in its place
        // the sentence is gone.
        creative_gate(x), x.benefic_points[kVenus] = 7, x.natal.birth_lord_planet = Var(kMercury);
        // Neptune's sum of 8 is one over the 7 that this alternative asks for.
        x.natal.supporting_sum[kNeptune] = 8, x.aphetic_status[kJupiter] = 62, x.natal.supporting_sum[kVenus] = 10;
        x.natal.essential_dignity_score[kVenus] = 7;
    };
    const Chart creative_of_venus = [&](Session& x) {  // R8 by its fourth alternative
        // The Sun as lord of birth keeps the first alternative shut, since that one needs Mercury.
        // The sentence must then come by Venus, whose MC entry of 1 is among the conditions the
        // row turns.
        creative_gate(x), x.natal.birth_lord_planet = Var(kSun), x.natal.aspects_mc_sign[kVenus] = 1;
        x.aphetic_status[kJupiter] = 51, x.aphetic_status[kSaturn] = 51, x.natal.supporting_sum[kVenus] = 3.5;
        x.profession.house_pair_contacts[612] = 6, x.natal.essential_dignity_score[kMoon] = 5;
        x.aphetic_status[kVenus] = 91, x.benefic_points[kVenus] = 9, x.aphetic_status[kMoon] = 56;
        // Neptune's sum of 4 is over the 3 asked here and under the bound of 7 of the first
        // alternative, so the two ways stay apart by this value too.
        x.natal.essential_dignity_score[kVenus] = 4, x.natal.supporting_sum[kNeptune] = 4;
    };
    const Chart medicine = [](Session& x) {  // R9 by its first alternative
        pair_link(x, 1012, 3, 3), x.benefic_points[kMars] = 10;
        x.natal.separation_matrix[point_pair_cell(kMars, kPluto)] = 173;
        x.profession.category_counters[category_counter_medicine] = 1;
        // This alternative is given two results of other rules: the medicine counter, which the
        // formulas of house III raise, and the label of VIII with XII. That earlier work is not
        // run here, so the chart writes both before the function is called.
        x.profession.house_formula_labels[812] = "VIII+XII формулa лечения";
    };
    const Chart medicine_by_saturn = [](Session& x) {  // R9 by its third alternative
        // The score of 7 is one over this alternative's bound of 6. At 6 it would still pass the
        // first alternative's bound of 2, so the medicine counter and the label for VIII with XII
        // are left out here; with them the sentence could still appear on the failing side.
        pair_link(x, 1012, 3, 7), x.benefic_points[kMars] = 10;
        x.natal.separation_matrix[point_pair_cell(kMars, kPluto)] = 173;
        x.natal.essential_dignity_score[kSaturn] = 6, x.natal.supporting_sum[kMars] = 5, x.aphetic_status[kSaturn] = 71;
        // XII is given to Jupiter, and the high dignity goes to that same planet.
        x.natal.natal_cusp_classic_ruler[12] = kJupiter, x.natal.essential_dignity_score[kJupiter] = 7;
    };
    // clang-format off
    expect_sentences(house_pair_labels_viii_to_xii, {
        {"Занятия бизнесом.", business, {bound(rb::A(kJupiter), rb::gt, 55)}},
        {"Налоговый инспектор,начальник", tax_chief, {bound(rb::A(kMars), rb::gt, 65)}},
        {"Творческие профессии: косметология(парфюмерия),фармакология,психология,астрология или гостиничный бизнес.",
         creative_of_mercury,
         {sex_is(2), is(lord_of_birth, kMercury, kSun), is_not(anareta, kVenus, kSun), bound(rb::Sup(kNeptune), rb::gt, 7)}},
        {"Творческие профессии: косметология(парфюмерия),фармакология,психология,астрология или гостиничный бизнес.",
         creative_of_venus,
         {bound(rb::B(kVenus), rb::gt, 8), bound(rb::Sup(kNeptune), rb::gt, 3), is_not(anareta, kVenus, kSun),
          is_not(classic_ruler(5), kSaturn, kJupiter),
          when("Venus aspects the MC", [](Session& x) { x.natal.aspects_mc_sign[kVenus] = 1; },
               [](Session& x) { x.natal.aspects_mc_sign[kVenus] = 2; })}},
        {"Медицинa.", medicine, {bound(score_of(1012), rb::gt, 2)}},
        {"Медицинa.", medicine_by_saturn, {bound(score_of(1012), rb::gt, 6)}},
    });
    // clang-format on
    // clang-format off
    expect_labels(house_pair_labels_viii_to_xii, 811, {
        {"VIII+XI Формула миллионера",
         [](Session& x) {
             // The label needs more than 5 contacts between VIII and XI, so 6 is given; the three
             // contacts that link pairs elsewhere in this file would not do. The score of 0 gives
             // the plus sign.
             pair_link(x, 811, 6, 0), x.natal.life_score_wealth = 23, x.natal.anareta_planet = Var(kSun);
             x.benefic_points[kJupiter] = 14, x.aphetic_status[kJupiter] = 71;
         },
         {bound(rb::C(8, 11), rb::gt, 5), is_not(anareta, kJupiter, kSun), is_not(anareta, kSaturn, kSun)}},
    });
    // clang-format on
}

}  // namespace house_formula_readers
