// The supplementary rules at the bounds and stops their readings turn on: the
// Gemini intellect and business rows, the Leo fashion-management row, the Libra
// art, hairdresser and depth rows with the stops that skip the rows after them,
// the two Scorpio healing rows that do not depend on each other, the Cancer music
// and conductor, the Leo men's rules and choreographer, the Virgo intellect and
// light stop, the Sagittarius Jupiter rows, the Aquarius business label and
// technique, and the Pisces mysteries and psychiatrist. Each runs the program's
// own routine on a small chart.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "chart/points.h"
#include "profession/row_bounds_fixture.h"
#include "profession/rules/profession_supplementary_rules.h"
#include "report/report_state.h"
#include "support/profession_sentences.h"

namespace {

using namespace row_bounds;
using Lines = std::vector<std::string>;

// An empty profession section on cusps 30 degrees apart, the Ascendant at the
// given longitude.
void rising(Session& x, double ascendant) {
    // The mark of an empty section is written before the routine runs, so the sentences read back
    // afterwards are only those of this chart.
    x.report.profession_text_length = kProfessionNothingEmitted;
    // House h gets (h - 1) * 30, so cusp 2 stands at 30 and cusp 12 at 330. The loop also writes 0
    // into cusp 1, which is why the Ascendant must be stored after it. The sign rising follows
    // from the 30-degree steps: 75 is Gemini, 135 Leo, 200 Libra, 305 Aquarius.
    for (int h = 1; h <= 12; ++h) x.natal_cusps[h] = (h - 1) * 30.0;
    x.natal_cusps[13] = 0;
    x.natal_cusps[1] = ascendant;
}

// The tests compare whole strings, so these texts must match the emitted ones to the byte,
// including the missing spaces after some commas and the Latin letters that stand among the
// Cyrillic ones in a few words.
const char* const kIntellectInArt = "Интеллектуальный труд, особенно в мире искусства и художеств.";
const char* const kBusiness = "Бизнес.";
const char* const kFashion =
    "Работа связана с организацией, управлением, руководством, где Вы занимаете соответствующие посты в промышленности и всем народном хозяйстве, на государственной службе, в текстильной промышленности и в отраслях, производящих модные товары.";
const char* const kBohemia =
    "Успех в мире искусства,богемы(актеры театральной сцены и кино,артисты эстрады,музыканты и певцы).";
const char* const kHairdresser =
    "Парикмахер и косметолог,парфюмер,специалист художественного ремесла и промышленности.";
const char* const kPsychoanalysis = "Есть данные к психоанализу, суггестивной терапии.";
const char* const kMetaphysics = "Есть данные к метафизике, астрологии.";
const char* const kMidwife = "Акушер или медсестрa.";
const char* const kHealer = "Mассажист,травник,целитель.";
const char* const kArmy =
    "Cлужит в армии и полиции,в различных военизированных частях,в оперативных группах криминалистики и ГАИ,в детективных бюро.";

// Gemini rising, a Mercury significator in Gemini whose alcocoden is Mars and
// birth lord Venus: the intellect row through its Mars branch, written as the
// art sentence.
void gemini_intellect(Session& x) {
    rising(x, 75);
    x.profession.profession_significator = kMercury;
    x.natal_positions[kMercury] = 70;
    x.natal.alcocoden_planet = kMars;
    x.natal.birth_lord_planet = kVenus;
    // The scores from here on sit 0.01 past the bounds listed for this row in the first test,
    // 75.01 against 75 for instance. Venus below is at 1.49 because its bound of 1.5 is an upper
    // one. Changing a bound in the rules means moving both the value here and its entry in that
    // table.
    x.aphetic_status[kMercury] = 75.01;
    x.benefic_points[kMercury] = 10.01;
    x.natal.supporting_sum[kMercury] = 9.01;
    x.natal.supporting_sum[kUranus] = 2.01;
    x.profession_significance[kVenus] = 1.49;
}

// Gemini rising, the business row through its first branch; the group's own
// step raises the trade counter from 0.01 to just above 1.
void gemini_business(Session& x) {
    rising(x, 75);
    x.profession.profession_significator = kMercury;
    // Separations are stored by pair of points, and point_pair_cell turns the pair into the index.
    // 172.01 is just past the bound of 172, on the way to an opposition at 180.
    x.natal.separation_matrix[point_pair_cell(kJupiter, kPluto)] = 172.01;
    x.profession_significance[kMercury] = 1.01;
    x.profession_significance[kMars] = 0.21;
    x.profession.category_counters[category_counter_trade] = 0.01;
    // Saturn is made ruler of VII and the Sun ruler of X, and the scores follow them: a dignity of
    // 2.01 for Saturn over its bound of 2, a support of 6.01 for the Sun over 6. Naming another
    // ruler means moving its score to that planet too.
    x.natal.natal_cusp_classic_ruler[7] = kSaturn;
    x.natal.essential_dignity_score[kSaturn] = 2.01;
    x.natal.natal_cusp_classic_ruler[10] = kSun;
    x.natal.supporting_sum[kSun] = 6.01;
    x.benefic_points[kJupiter] = 12.01;
    x.natal.element_earth_weight = 0.01;
    x.natal.essential_dignity_score[kMercury] = 8.01;
}

// Leo rising, a man with a Sun significator and a Venus birth lord: the
// management row of the fashion trades.
void leo_fashion(Session& x) {
    rising(x, 135);
    x.person_sex = 1;
    x.profession.profession_significator = kSun;
    x.profession_significance[kJupiter] = 0.6;
    x.natal.birth_lord_planet = kVenus;
    x.natal.cross_cardinal_weight = 5.01;
    x.aphetic_status[kMars] = 75.01;
    x.profession.house_pair_contacts[110] = 2.01;
    x.profession.career_honour_score = 4.01;
    x.aphetic_status[kJupiter] = 80.01;
}

// Libra rising, a Venus significator that is also the birth lord: the
// bohemian art row.
void libra_bohemia(Session& x) {
    rising(x, 200);
    x.profession.profession_significator = kVenus;
    x.natal.anareta_planet = kMoon;
    x.natal.birth_lord_planet = kVenus;
    // Saturn rules X here, and its dignity of 4.51 on the next line is what clears the bound of
    // 4.5.
    x.natal.natal_cusp_classic_ruler[10] = kSaturn;
    x.natal.essential_dignity_score[kSaturn] = 4.51;
    x.natal.supporting_sum[kJupiter] = 7.01;
    x.aphetic_status[kNeptune] = 40.01;
    x.benefic_points[kVenus] = 11.01;
    x.aphetic_status[kVenus] = 117.01;
    x.natal.supporting_sum[kVenus] = 3.01;
    x.natal.supporting_sum[kNeptune] = 7.01;
}

// Libra rising, a woman with a Venus significator: the hairdresser row, its
// gift by the ruler of V and its craft by the last branch only.
void libra_hairdresser(Session& x) {
    rising(x, 200);
    x.person_sex = 2;
    x.profession.profession_significator = kVenus;
    x.natal.anareta_planet = kMoon;
    // The Sun as ruler of V, its dignity, the support of Venus and Neptune's 51 have no entry
    // among this row's listed bounds, so they are plain round values. The later ones, from 11.01
    // on, are the ones tested to the hundredth.
    x.natal.natal_cusp_classic_ruler[5] = kSun;
    x.natal.essential_dignity_score[kSun] = 10;
    x.natal.supporting_sum[kVenus] = 10;
    x.aphetic_status[kNeptune] = 51;
    x.benefic_points[kVenus] = 11.01;
    // Honour has an upper bound of 4 in this row, so its value sits just below it while the
    // neighbouring scores sit just above theirs.
    x.profession.career_honour_score = 3.99;
    x.natal.cross_mutable_weight = 4.61;
    x.aphetic_status[kVenus] = 50.01;
    x.natal.supporting_sum[kMars] = 5.01;
    x.aphetic_status[kMars] = 60.01;
}

// Libra rising, a Neptune significator with psychoanalytic gifts and depth by
// the Uranus-Neptune branch of the depth row.
void libra_depth_by_uranus(Session& x) {
    rising(x, 200);
    x.profession.profession_significator = kNeptune;
    // This score, Neptune's and the support of Uranus belong to the gifts and the depth. Pluto's
    // 40.01 and Saturn's 7.01 are needed as well before the psychoanalysis sentence comes out,
    // with bounds of 40 and 7.
    x.karmic_status[kUranus] = 5.01;
    x.aphetic_status[kNeptune] = 45.01;
    x.natal.supporting_sum[kUranus] = 6.01;
    x.aphetic_status[kPluto] = 40.01;
    x.karmic_status[kSaturn] = 7.01;
}
// The same, with depth by the Chiron branch instead.
void libra_depth_by_chiron(Session& x) {
    libra_depth_by_uranus(x);
    // Clearing Neptune closes the Uranus-Neptune branch, so the sentence can come only through
    // Chiron and Pluto. It has to follow the call above, which sets Neptune to 45.01. The support
    // of Uranus stays at 6.01, although the bound listed for it in this branch is 4 and not 6.
    x.aphetic_status[kNeptune] = 0;
    x.aphetic_status[kChiron] = 28.01;
    x.natal.supporting_sum[kPluto] = 6.01;
}

// Runs the whole supplementary routine on the fixture's own session and leaves that session as the
// routine left it. A test can therefore read a category counter from s straight after run, but the
// next run or fresh replaces what it finds there.
class SupplementaryListedEdges : public RowBounds {
protected:
    // Prepares the session anew, applies the chart, calls the routine once and returns every
    // sentence in the order emitted. Comparing the full list also catches a row that speaks when
    // it should be silent.
    Lines run(const Setup& setup) {
        fresh(setup);
        profession_supplementary_rules(s);
        return profession_sentences(s);
    }
    // Asks only whether the sentence is among those emitted, for charts where other rows may speak
    // too. The comparison with std::string is by content, not by pointer.
    bool gives(const Setup& setup, const char* sentence) {
        const Lines got = run(setup);
        for (const auto& l : got)
            if (l == sentence) return true;
        return false;
    }
};

// Each entry joins a sentence, a chart that produces it and the bounds that decide it, with the
// side on which the condition holds. Charts set the "gt" values just above their bounds; many "lt"
// ones are left unset, as with the Sun in the first entry. The same sentence may appear twice when
// two branches lead to it, as the hairdresser and psychoanalysis entries do.
TEST_F(SupplementaryListedEdges, GeminiLeoAndLibraRowsAtTheirBounds) {
    // clang-format off
    expect_sentences(profession_supplementary_rules, {
        {kIntellectInArt, gemini_intellect,
         {{"G1", A(kMercury), gt, 75}, {"G1", B(kMercury), gt, 10}, {"G1", Sup(kMercury), gt, 9},
          {"G1", Sup(kUranus), gt, 2}, {"G1", S(kVenus), lt, 1.5}, {"G1", S(kSun), lt, 1}, {"G1", hon, lt, 3}}},
        {"Интеллектуальный труд в мире науки или техники.",
         [](Session& x) {  // the intellect row by a Uranus birth lord, in science by Uranus's karma
             // The shared chart comes first because the lines after it overwrite parts of it.
             // Mercury's benefic points drop from 10.01 to 8.01, which fails the bound of 10 of
             // the art entry but passes the 8 listed here, so this entry tests the other branch.
             gemini_intellect(x);
             x.natal.alcocoden_planet = kSaturn, x.natal.birth_lord_planet = kUranus;
             x.benefic_points[kMercury] = 8.01, x.natal.essential_dignity_score[kMercury] = 2.01;
             x.karmic_status[kUranus] = 6;
         },
         {{"G1", B(kMercury), gt, 8}, {"G1", E(kMercury), gt, 2}}},
        {kBusiness, gemini_business,
         {{"G3", S(kSun), lt, 1}, {"G3", S(kMoon), lt, 1}, {"G3", S(kSaturn), lt, 1.7}, {"G3", S(kJupiter), lt, 1},
          {"G3", separation(kJupiter, kPluto), gt, 172}, {"G3", S(kMercury), gt, 1},
          {"G3", n(category_counter_trade), gt, 0}, {"G3", E(kSaturn), gt, 2}, {"G3", Sup(kSun), gt, 6},
          {"G3", B(kJupiter), gt, 12}, {"G3", earth, gt, 0}, {"G3", E(kMercury), gt, 8},
          {"G3", S(kMars), gt, 0.2}}},
        {kFashion, leo_fashion,
         {{"L1b", S(kVenus), lt, 1.5}, {"L1b", S(kJupiter), lt, 2}, {"L1b", S(kUranus), lt, 1},
          {"L1b", S(kNeptune), lt, 1}, {"L1b", S(kPluto), lt, 1}, {"L1b", card, gt, 5}, {"L1b", A(kMars), gt, 75},
          {"L1b", C(3, 9), lt, 3}, {"L1b", C(1, 10), gt, 2}, {"L1b", hon, gt, 4}, {"L1b", A(kJupiter), gt, 80}}},
        {kBohemia, libra_bohemia,
         {{"Lb2a", S(kMars), lt, 1}, {"Lb2a", S(kSaturn), lt, 1}, {"Lb2a", E(kSaturn), gt, 4.5},
          {"Lb2a", Sup(kJupiter), gt, 7}, {"Lb2a", A(kNeptune), gt, 40}, {"Lb2a", B(kVenus), gt, 11},
          {"Lb2a", A(kVenus), gt, 117}, {"Lb2a", Sup(kVenus), gt, 3}, {"Lb2a", Sup(kNeptune), gt, 7}}},
        {kHairdresser, libra_hairdresser,
         {{"Lb3", B(kVenus), gt, 11}, {"Lb3", hon, lt, 4}, {"Lb3", mut, gt, 4.6}, {"Lb3", A(kVenus), gt, 50},
          {"Lb3", Sup(kMars), gt, 5}, {"Lb3", A(kMars), gt, 60}}},
        {kHairdresser,
         [](Session& x) {
             // With Mars as significator instead of Venus, the row is reached through Venus's
             // significance, 1.01 over a bound of 1. Both overrides must come after the shared
             // chart, which names Venus.
             libra_hairdresser(x);
             x.profession.profession_significator = kMars;
             x.profession_significance[kVenus] = 1.01;
         },
         {{"Lb3", S(kVenus), gt, 1}}},
        {kPsychoanalysis, libra_depth_by_uranus,
         {{"Lb4", K(kUranus), gt, 5}, {"Lb4", A(kNeptune), gt, 45}, {"Lb4", Sup(kUranus), gt, 6},
          {"Lb5", A(kPluto), gt, 40}, {"Lb5", K(kSaturn), gt, 7}}},
        {kPsychoanalysis, libra_depth_by_chiron,
         {{"Lb4", A(kChiron), gt, 28}, {"Lb4", Sup(kUranus), gt, 4}, {"Lb4", Sup(kPluto), gt, 6}}},
    });
    // clang-format on
}

TEST_F(SupplementaryListedEdges, GeminiBusinessNeedsNoLightVenusOnceTradeHolds) {
    // A strong Venus with a weak Mars does not stop the business row: the
    // trade counter alone opens its third condition.
    EXPECT_TRUE(gives(
        [](Session& x) {
            gemini_business(x);
            x.profession_significance[kVenus] = 2;
        },
        kBusiness));
}

TEST_F(SupplementaryListedEdges, LibraDepthAndMercuryStopsSkipTheRowsAfterThem) {
    const auto metaphysics = [](Session& x, int significator, double mercury, bool depth) {
        rising(x, 200);
        x.profession.profession_significator = significator;
        x.profession_significance[kMercury] = mercury;
        // This single score opens or closes the depth; the other values are the same in all cases.
        // Pluto's aphetic status and Saturn's karmic status, which libra_depth_by_uranus sets to
        // 40.01 and 7.01, stay unset here, so the psychoanalysis sentence does not join the
        // expected lists.
        if (depth) x.natal.supporting_sum[kUranus] = 6.01;
        x.karmic_status[kUranus] = 5.01;
        x.aphetic_status[kNeptune] = 45.01;
        x.aphetic_status[kMercury] = 100;
        x.karmic_status[kPluto] = 3;
    };
    struct Case {
        const char* name;
        int significator;
        double mercury;
        bool depth;
        Lines sentences;
        // The astrologer counter must move together with the sentence: 1 where metaphysics is
        // written, 0 where the group ended first. A stop that only hid the text but still counted
        // would fail here.
        double astrologer;
    };
    for (const Case& c : std::vector<Case>{
             {"Mercury with depth", kMercury, 0, true, {kMetaphysics}, 1},
             {"Mercury without depth: the group ends", kMercury, 0, false, {}, 0},
             {"Uranus over a Mercury of 0.51", kUranus, 0.51, true, {kMetaphysics}, 1},
             {"Uranus over a Mercury of 0.5: the group ends", kUranus, 0.5, true, {}, 0},
             {"Neptune: the group ends before metaphysics", kNeptune, 0, true, {}, 0},
         }) {
        EXPECT_EQ(run([&](Session& x) { metaphysics(x, c.significator, c.mercury, c.depth); }), c.sentences)
            << c.name;
        // Reads the session that run has just used, so this check must stay directly after it,
        // inside the same case.
        EXPECT_EQ(s.profession.category_counters[category_counter_astrologer], c.astrologer) << c.name;
    }
}

TEST_F(SupplementaryListedEdges, ScorpioHealerAndMidwifeStandApartAndTheArmyNeedsTheLabelExactly) {
    // Healing gifts by a Venus birth lord, the guard by Moon opposite Pluto.
    const auto healing = [](Session& x, int significator, double mars_support) {
        rising(x, 215);
        x.person_sex = 2;
        x.profession.profession_significator = significator;
        x.natal.birth_lord_planet = kVenus;
        // The support of Mars is the only score that varies: 10 admits the midwife, 5 does not,
        // and the healer is given with either.
        x.natal.supporting_sum[kMars] = mars_support;
        x.aphetic_status[kMars] = 55;
        x.benefic_points[kVenus] = 13;
        x.aphetic_status[kVenus] = 88;
        x.natal.supporting_sum[kMercury] = 5;
        x.natal.separation_matrix[point_pair_cell(kMoon, kPluto)] = 173;
        x.aphetic_status[kPluto] = 56;
    };
    EXPECT_EQ(run([&](Session& x) { healing(x, kMars, 10); }), (Lines{kMidwife, kHealer}));
    // The midwife row failing must not skip the healer row after it.
    EXPECT_EQ(run([&](Session& x) { healing(x, kMars, 5); }), Lines{kHealer});
    // The scores are those of the first case; only the significator changed from Mars to the Sun,
    // and that alone silences both rows.
    EXPECT_EQ(run([&](Session& x) { healing(x, kSun, 10); }), Lines{});

    const auto army = [](const char* label) {
        return [label](Session& x) {
            rising(x, 215);
            x.person_sex = 1;
            x.profession.profession_significator = kMars;
            x.benefic_points[kMars] = 15;
            x.profession.house_formula_labels[108] = label;
        };
    };
    EXPECT_EQ(run(army("I-VIII")), Lines{kArmy});
    // The longer label begins with the accepted one, so a test by prefix or by search would let it
    // through. The empty list shows that the whole label has to match.
    EXPECT_EQ(run(army("I-VIII-X")), Lines{});
}

// --- Cancer to Virgo ----------------------------------------------------------------

TEST_F(SupplementaryListedEdges, CancerMusicAndConductorTogetherMusicFirst) {
    const auto music = [](Session& x) {
        rising(x, 100);
        x.profession.profession_significator = kVenus;
        x.aphetic_status[kNeptune] = 50;
        // All three separations from Neptune are exact trines of 120 degrees. The Moon's is the
        // one moved in the last check of this test.
        x.natal.separation_matrix[point_pair_cell(kSaturn, kNeptune)] = 120;
        x.natal.separation_matrix[point_pair_cell(kVenus, kNeptune)] = 120;
        x.natal.separation_matrix[point_pair_cell(kMoon, kNeptune)] = 120;
    };
    // Builds on the music chart, so both rows can speak in one run. It adds house contacts and a
    // label and leaves the three separations alone.
    const auto conductor = [&](Session& x) {
        music(x);
        // The cells use the same pair keys, which stay unambiguous with two-digit houses: 1011 is
        // X with XI and 304 is III with IV.
        for (const auto& [cell, value] : std::vector<std::pair<int, double>>{
                 {1011, 3}, {911, 5}, {411, 6}, {311, 3}, {912, 2}, {212, 1}, {210, 1}, {410, 4}, {409, 6}, {310, 2}, {309, 3}, {910, 2}, {1012, 4}, {209, 1}, {304, 1}})
            x.profession.house_pair_contacts[static_cast<std::size_t>(cell)] = value;
        // This label names three houses, and its key does not follow the pair rule: 391 would need
        // a house 91.
        x.profession.house_formula_labels[391] = "III+IX&XI";
    };
    EXPECT_EQ(run(music), Lines{"Музыка."});
    EXPECT_EQ(run(conductor), (Lines{"Музыка.", "Дирижер."}));
    // At 128 the Moon is 8 degrees from the exact trine and the music row closes, while the
    // conductor still comes out, so the conductor does not depend on music having been given. The
    // change must follow conductor, which calls music and writes 120 again.
    EXPECT_EQ(run([&](Session& x) {
                  conductor(x);
                  x.natal.separation_matrix[point_pair_cell(kMoon, kNeptune)] = 128;
              }),
              Lines{"Дирижер."});
}

TEST_F(SupplementaryListedEdges, LeoMensRulesSkipAWomanButNotTheBusinessmenOrTheChoreographer) {
    EXPECT_EQ(run(leo_fashion), Lines{kFashion});
    // Only the sex differs from the line above, and the management row falls silent.
    EXPECT_EQ(run([](Session& x) {
                  leo_fashion(x);
                  x.person_sex = 2;
              }),
              Lines{});
    // Returns a chart for either sex, so the same scores can be run for a man and a woman. The
    // caller may still override parts of it, as the loop below does with the alcocoden.
    const auto businessmen = [](double sex) {
        return [sex](Session& x) {
            rising(x, 135);
            x.person_sex = sex;
            x.profession.profession_significator = kSun;
            x.work_year = 1945;
            x.benefic_points[kMercury] = 1.01;
            x.aphetic_status[kMercury] = 60;
            x.natal.essential_dignity_score[kMercury] = 1;
            x.aphetic_status[kMars] = 50.01;
            x.natal.alcocoden_planet = kVenus;  // the choreographer, were it not for the businessmen's bound
        };
    };
    const char* const kBusinessmen = "Pазличного ранга и калибра бизнесмены, предприниматели.";
    // The choreographer is silent here too, because this chart sets neither the Venus-Mars
    // separation nor the contacts of IX with X, II with IX and II with X that the loop adds.
    EXPECT_EQ(run(businessmen(2)), Lines{}) << "a Venus alcocoden fails the businessmen";
    // Without the Venus alcocoden: the businessmen, and the choreographer by a Neptune one.
    for (const double sex : {1.0, 2.0}) {
        // Both sexes must get both sentences. For a woman this shows that the skipped men's rules
        // end neither the businessmen nor the choreographer after them.
        EXPECT_EQ(run([&](Session& x) {
                      businessmen(sex)(x);
                      x.natal.alcocoden_planet = kNeptune;
                      x.natal.separation_matrix[point_pair_cell(kVenus, kMars)] = 5;
                      x.profession.house_pair_contacts[910] = 3;
                      x.profession.house_pair_contacts[209] = 3;
                      x.profession.house_pair_contacts[210] = 3;
                  }),
                  (Lines{kBusinessmen, "Хореограф."}))
            << sex;
    }
}

TEST_F(SupplementaryListedEdges, LeoChoreographerCountsADancerOnEveryCallThatGivesIt) {
    // A minimal chart for the choreographer alone: no significator is set, and the alcocoden is
    // the only thing that varies, Venus opening the row and Mars closing it.
    const auto leo = [](Session& x, double alcocoden) {
        rising(x, 135);
        x.natal.alcocoden_planet = alcocoden;
        x.natal.separation_matrix[point_pair_cell(kVenus, kMars)] = 5;
        x.profession.house_pair_contacts[910] = 3;
        x.profession.house_pair_contacts[209] = 3;
        x.profession.house_pair_contacts[210] = 3;
    };
    // fresh is called once and the routine twice, which run could not do because it prepares a new
    // session each time. The second call sees the text and counters left by the first, so the
    // sentence and the count both double: the row does not check whether it has already spoken.
    fresh([&](Session& x) { leo(x, kVenus); });
    profession_supplementary_rules(s);
    profession_supplementary_rules(s);
    EXPECT_EQ(profession_sentences(s), (Lines{"Хореограф.", "Хореограф."}));
    EXPECT_EQ(s.profession.category_counters[category_counter_dancer], 2);
    EXPECT_EQ(run([&](Session& x) { leo(x, kMars); }), Lines{});
    // The earlier count was 2, so 0 also depends on run having begun with cleared counters.
    EXPECT_EQ(s.profession.category_counters[category_counter_dancer], 0);
}

TEST_F(SupplementaryListedEdges, VirgoIntellectComparesWithVenusSignedAndTheLightStopEndsTheGroup) {
    const char* const kIntellect =
        "Склонность к интеллектуальному труду или торговле,к работе,где требуется организация и планирование, сообразительность и обдумывание, расчетливость.";
    // The two dignities are the only variables, so the three checks below test nothing but the
    // comparison between Mercury and Venus.
    const auto intellect = [](double mercury, double venus) {
        return [mercury, venus](Session& x) {
            rising(x, 165);
            x.profession.profession_significator = kMercury;
            x.natal_positions[kMercury] = 70;  // Gemini
            x.vedic_status_code[kSaturn] = "BL";
            x.karmic_status[kSaturn] = 3.01;
            x.natal.essential_dignity_score[kSaturn] = 3.01;
            x.natal.essential_dignity_score[kMercury] = mercury;
            x.natal.essential_dignity_score[kVenus] = venus;
        };
    };
    // With signs kept, -2 is above -3 and the row speaks; with magnitudes, 2 would be below 3 and
    // it would not. The next check turns this round: -2 is below 2, though their magnitudes are
    // equal.
    EXPECT_EQ(run(intellect(-2, -3)), Lines{kIntellect});
    EXPECT_EQ(run(intellect(-2, 2)), Lines{});
    // Equal dignities still pass, so Mercury need only be no weaker than Venus.
    EXPECT_EQ(run(intellect(-2, -2)), Lines{kIntellect});

    const auto theatre = [](double sun) {
        return [sun](Session& x) {
            rising(x, 165);
            x.profession.profession_significator = kMoon;
            x.profession.significator_ranks[2] = kVenus;
            x.profession.house_significator_lists[5][1] = kSaturn;
            x.profession_significance[kVenus] = 2.01;
            x.profession_significance[kMercury] = 1.81;
            x.benefic_points[kVenus] = 8.01;
            x.karmic_status[kNeptune] = 4.01;
            x.natal.supporting_sum[kNeptune] = 2.81;
            x.aphetic_status[kNeptune] = 85.01;
            x.natal.essential_dignity_score[kMercury] = 5.01;
            x.aphetic_status[kMercury] = 90.01;
            // The significance of the Sun is the stop under test: 0.99 lets the theatre row be
            // reached, and 1 itself already ends the group.
            x.profession_significance[kSun] = sun;
        };
    };
    EXPECT_EQ(run(theatre(0.99)), Lines{"Театроведение."});
    EXPECT_EQ(run(theatre(1)), Lines{});
}

// --- Sagittarius to Pisces ------------------------------------------------------------

TEST_F(SupplementaryListedEdges, SagittariusJupiterRowsByTheSignificator) {
    const char* const kLaw =
        "Юриспруденция (адвокат, судья, поверенный, присяжный, следователь, юрисконсульт, работник судебных ведомств и нотариальных контор, юридических консультаций и прочее).";
    const char* const kInstitutions =
        "Госучреждения и ведомства, органы власти и законодательства, министерства и управления, посольства и консульства, различные миссии и представительства за рубежом.";
    // Everything except the significator is fixed, including Jupiter's significance of 1.01.
    // Differences in the results therefore come from who the significator is and not from how
    // strong Jupiter is.
    const auto jupiter = [](int significator) {
        return [significator](Session& x) {
            rising(x, 245);
            x.profession.profession_significator = significator;
            x.profession_significance[kJupiter] = 1.01;
            x.profession.career_honour_score = 5.01;
            x.profession.house_pair_contacts[309] = 3;
            x.natal.supporting_sum[kJupiter] = 8.01;
            x.natal.essential_dignity_score[kJupiter] = 8.01;
            x.benefic_points[kJupiter] = 17.01;
            x.aphetic_status[kSaturn] = 85.01;
        };
    };
    EXPECT_EQ(run(jupiter(kJupiter)), (Lines{kLaw, kInstitutions}));
    // Neptune loses the law sentence but keeps the institutions, so the two rows have different
    // conditions on the significator; Saturn fails both.
    EXPECT_EQ(run(jupiter(kNeptune)), Lines{kInstitutions});
    EXPECT_EQ(run(jupiter(kSaturn)), Lines{});
}

TEST_F(SupplementaryListedEdges, AquariusLabelOfHousesTwoAndEightAndTheTechniqueBeforeElectronics) {
    const auto business = [](const char* label) {
        return [label](Session& x) {
            rising(x, 305);
            x.profession.profession_significator = kMars;
            // Mercury is just over 60, and Mars needs only to exceed Venus, which is left unset,
            // so 1 is enough.
            x.aphetic_status[kMercury] = 60.01;
            x.aphetic_status[kMars] = 1;
            x.profession.house_formula_labels[208] = label;
        };
    };
    EXPECT_EQ(run(business("II+VIII")), Lines{"Бизнес."});
    // The trade counter rises along with the business sentence. It is read before the next run,
    // which starts from a cleared session.
    EXPECT_EQ(s.profession.category_counters[category_counter_trade], 1);
    EXPECT_EQ(run(business("")), Lines{});
    EXPECT_EQ(s.profession.category_counters[category_counter_trade], 0);

    const char* const kTechnique = "Основное направление деятельности-техника,изобретения,рационализация.";
    const char* const kElectronics = "Pадиотелевизионная, электронная, электро-техника и приборы.";
    const auto technique = [](double sex) {
        return [sex](Session& x) {
            rising(x, 305);
            x.profession.profession_significator = kUranus;
            x.person_sex = sex;
            x.aphetic_status[kUranus] = 55.01;
            x.karmic_status[kUranus] = -4.01;
            x.natal.supporting_sum[kUranus] = 6.01;  // electronics by the intellectual counter
        };
    };
    EXPECT_EQ(run(technique(1)), (Lines{kTechnique, kElectronics}));
    // The run itself brought this counter to 1; the chart does not set it.
    EXPECT_EQ(s.profession.category_counters[category_counter_intellectual], 1);
    // The woman is given by hand the intellectual count that the man's run ended with. The
    // electronics therefore cannot be missing for want of the counter, only because the technique
    // row before it did not hold.
    EXPECT_EQ(run([&](Session& x) {
                  technique(2)(x);
                  x.profession.category_counters[category_counter_intellectual] = 1;
              }),
              Lines{})
        << "no electronics without the technique";
}

TEST_F(SupplementaryListedEdges, PiscesMysteriesByTheAstrologerCounterAndThePsychiatristForALoneMars) {
    const char* const kMysteries =
        "Особые пристрастия имеют ко всему тайному и неизвестному, неисследованному и неведомому, в том числе и к 'потустороннему миру', к медитации и медиумизму.";
    const auto mysteries = [](double astrologer) {
        return [astrologer](Session& x) {
            rising(x, 345);
            x.profession.profession_significator = kMercury;
            x.profession.significator_ranks[2] = kNeptune;
            // The counter is placed directly instead of being earned by other rows, which lets the
            // test stand exactly at the limit: 1.8 passes and 1.79 fails.
            x.profession.category_counters[category_counter_astrologer] = astrologer;
            x.aphetic_status[kMercury] = 60.01;
            x.natal.supporting_sum[kUranus] = 6.01;
            x.natal.supporting_sum[kMercury] = 2.01;
            x.benefic_points[kMercury] = 8.01;
            x.aphetic_status[kJupiter] = 65.01;
            x.natal.supporting_sum[kJupiter] = 4.01;
            x.benefic_points[kSaturn] = 8.01;
            x.karmic_status[kPluto] = 4.01;
            x.natal.supporting_sum[kNeptune] = 9.01;
        };
    };
    // Looks for the one sentence instead of comparing the full list, so other Pisces rows may
    // speak on this chart without disturbing the check.
    const auto gets_mysteries = [&](double astrologer) {
        const Lines got = run(mysteries(astrologer));
        return std::find(got.begin(), got.end(), kMysteries) != got.end();
    };
    EXPECT_TRUE(gets_mysteries(1.8));
    EXPECT_FALSE(gets_mysteries(1.79));

    const char* const kPsychiatrist =
        "Заняты в медицинских учреждениях в качестве врача-психиатра, невропатолога, гипнолога, психотерапевта, педиатра.";
    const auto psychiatrist = [](int significator, double sun) {
        return [significator, sun](Session& x) {
            rising(x, 345);
            x.profession.profession_significator = significator;
            // Mars counts as alone while the Sun's significance stays below 1: at 0.99 the
            // sentence is given, at 1 it is not.
            x.profession_significance[kSun] = sun;
            x.aphetic_status[kMercury] = 90.01;
            x.benefic_points[kMercury] = 7.01;
            x.aphetic_status[kMars] = 60.01;
        };
    };
    EXPECT_EQ(run(psychiatrist(kMars, 0.99)), Lines{kPsychiatrist});
    EXPECT_EQ(run(psychiatrist(kMars, 1)), Lines{});
    // Here the Sun has no significance of its own to interfere, so the silence comes from Mars not
    // being the significator.
    EXPECT_EQ(run(psychiatrist(kSun, 0)), Lines{});
}

}  // namespace
