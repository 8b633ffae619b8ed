// The fallback lists of Mercury, Venus, Mars, Jupiter, Saturn and Pluto at the
// bounds their rules turn on: a pass of the cascade gives a list's sentence just
// inside every bound and none on the bound or one step past it. Also the gates
// of pass and second significator that decide whether a rule can speak at all.
#include <gtest/gtest.h>

#include <string>

#include "chart/points.h"
#include "profession/rules/profession_fallback.h"
#include "profession/row_bounds_fixture.h"

namespace {

using namespace row_bounds;

// Sets the lord of action directly in the profession state. Rows call it after fallback_pass in
// the same comma chain, which runs from left to right, so this value stands even if the helper
// touched the field.
void action_lord(Session& x, int p) { x.profession.lord_of_action = p; }
// Returns a reference into the counter table, so a row can assign through it, as in tally(x,
// category_counter_medicine) = 2. The reference points into the session that was passed in and
// must not be kept beyond it.
double& tally(Session& x, CategoryCounter k) { return x.profession.category_counters[k]; }

// Adds one helper to RowBounds. The bound tables go through expect_sentences, while given serves
// the tests that compare whole texts, the order of sentences or silence.
class FallbackListedEdges : public RowBounds {
protected:
    // The sentences one pass gave on a fresh chart.
    std::string given(const Setup& setup) {
        // Has to come before the pass. Several tests call given more than once on the same s, and
        // each answer must hold only what its own setup produced.
        fresh(setup);
        profession_fallback_for_planet_pass(s);
        // Returned by value, so a text held by the caller does not change when the next call
        // renews the session.
        return s.report.profession_accumulator;
    }
};

// A label that appears in two rows covers two alternatives of one rule, each with its own limits.
// Where a quantity is listed twice with opposite signs, as K(kNeptune) over 2 and under -2, the
// rule goes by size and not by sign: the setup's 2.1 meets it from the positive side, and -2 is
// the limit on the other.
TEST_F(FallbackListedEdges, MercuryList) {
    // clang-format off
    expect_sentences(profession_fallback_for_planet_pass, {
        {"Творческая профессия.",
         [](Session& x) {
             // Venus is both second significator and lord of action here, which lets her benefic
             // points pass at 5.1, over 5. With Mercury as lord of action the same rule asks for
             // more than 11, as a row in AlternativesASampleLeftOpen shows.
             fallback_pass(x, 0, kMercury, kVenus), action_lord(x, kVenus), x.natal.supporting_sum[kNeptune] = 2.1;
             x.benefic_points[kVenus] = 5.1, x.aphetic_status[kNeptune] = 55.1, x.karmic_status[kNeptune] = 2.1;
         },
         {{"Me2", hon, lt, 1}, {"Me2", Sup(kNeptune), gt, 2}, {"Me2", B(kVenus), gt, 5},
          {"Me2", A(kNeptune), gt, 55}, {"Me2", K(kNeptune), gt, 2}, {"Me2", K(kNeptune), lt, -2}}},
        {"Медицина.", [](Session& x) { fallback_pass(x, 0, kMercury, kMars), tally(x, category_counter_medicine) = 2; },
         {{"Me3", n(category_counter_medicine), gt, 1}}},
        // The medicine counter must lead the sport and the manager counters.
        {"Медицина.",
         [](Session& x) {
             // The limit of 2 for the two rivals is the medicine counter's own value in this
             // setup, so raising that counter would move both bounds. At 1.5 they trail it; at 2
             // they tie with it, and a tie already silences the sentence.
             fallback_pass(x, 0, kMercury, kMars), tally(x, category_counter_medicine) = 2;
             tally(x, category_counter_sport) = 1.5, tally(x, category_counter_manager) = 1.5;
         },
         {{"Me3", n(category_counter_sport), lt, 2}, {"Me3", n(category_counter_manager), lt, 2}}},
        {"Спортсмен.", [](Session& x) { fallback_pass(x, 0, kMercury, kMars), tally(x, category_counter_sport) = 3; },
         {{"Me4", n(category_counter_sport), gt, 2}}},
        {"Спортсмен.",
         [](Session& x) {
             // A sport counter of 1 does not reach the row above's limit of 2, so Mars and Saturn
             // have to support it: 1.6 over 1.5, 10 over 9 and 8 over 7. The Moon, Venus, Uranus
             // and Neptune must stay weak; they are not set and rest on the fresh chart.
             fallback_pass(x, 0, kMercury, kMars), tally(x, category_counter_sport) = 1;
             x.profession_significance[kMars] = 1.6, x.benefic_points[kMars] = 10, x.natal.supporting_sum[kSaturn] = 8;
         },
         {{"Me4", n(category_counter_sport), gt, 0}, {"Me4", S(kMars), gt, 1.5}, {"Me4", S(kMoon), lt, 1},
          {"Me4", S(kVenus), lt, 1.5}, {"Me4", S(kUranus), lt, 1}, {"Me4", S(kNeptune), lt, 1},
          {"Me4", B(kMars), gt, 9}, {"Me4", Sup(kSaturn), gt, 7}}},
        {"Профессии науки или информатики и связи.",
         [](Session& x) {
             // Honour stands exactly on its limit. The relation for it is le, so 3 itself still
             // gives the sentence, while the other bounds of this table are strict.
             fallback_pass(x, 1, kMercury, 0), x.person_sex = 1, x.profession.career_honour_score = 3;
             tally(x, category_counter_intellectual) = 1, x.natal.odd_harmonic_aspect_count[kMercury] = 1;
             x.natal.essential_dignity_score[kMercury] = 2.1, x.benefic_points[kMercury] = 3.1;
             // Belongs to the gate of pass 1 and not to the rule itself: 5.7 is just under 5.8.
             // The next row names Mercury as lord of action, and there the gate's limit is 7.
             x.natal.cross_cardinal_weight = 5.7;
         },
         {{"Mercury pass 1", card, lt, 5.8}, {"Me5", hon, le, 3}, {"Me5", n(category_counter_intellectual), gt, 0},
          {"Me5", OddA(kMercury), gt, 0}, {"Me5", E(kMercury), gt, 2}, {"Me5", E(kMercury), lt, -2},
          {"Me5", B(kMercury), gt, 3}}},
        {"Профессии науки или информатики и связи.",
         [](Session& x) {
             // Only the gate's other limit is checked here. The remaining values repeat the row
             // above because the sentence still has to come from the same rule once the gate is
             // open.
             fallback_pass(x, 1, kMercury, 0), x.person_sex = 1, action_lord(x, kMercury);
             tally(x, category_counter_intellectual) = 1, x.natal.odd_harmonic_aspect_count[kMercury] = 1;
             x.natal.essential_dignity_score[kMercury] = 2.1, x.benefic_points[kMercury] = 3.1;
         },
         {{"Mercury pass 1", card, lt, 7}}},
        {"Технические профессии.",
         [](Session& x) {
             // Same pass and same heading planet as the two rows above, but Mercury's dignity and
             // aspect count, which Me5 needs, are left unset. Saturn at 0.7 over 0.6 and Mars at
             // 1.1 over 1 carry this sentence instead.
             fallback_pass(x, 1, kMercury, 0), x.person_sex = 1, x.profession_significance[kSaturn] = 0.7;
             x.profession_significance[kMars] = 1.1, x.natal.odd_harmonic_aspect_count[kMars] = 5;
             x.benefic_points[kMercury] = 3.1, x.benefic_points[kMars] = 4.1;
             // The two counters pull in opposite directions: the intellectual one must be above 0,
             // while trade must stay below 1, here 0.9.
             tally(x, category_counter_intellectual) = 1, tally(x, category_counter_trade) = 0.9;
         },
         {{"Me6", S(kSaturn), gt, 0.6}, {"Me6", S(kMars), gt, 1}, {"Me6", OddA(kMars), gt, 4},
          {"Me6", B(kMercury), gt, 3}, {"Me6", n(category_counter_trade), lt, 1},
          {"Me6", n(category_counter_sport), lt, 1}, {"Me6", B(kMars), gt, 4},
          {"Me6", n(category_counter_intellectual), gt, 0}}},
        {"Бизнес Коммерция",
         [](Session& x) {
             // Honour is not set, so its upper limit of 3 rests on the fresh chart. Mercury's
             // karmic status counts by size, 6.1 against limits of 6 and -6.
             fallback_pass(x, 4, kMercury, 0), action_lord(x, kMercury), x.aphetic_status[kMars] = 56;
             x.karmic_status[kMercury] = 6.1;
         },
         {{"Me8", hon, lt, 3}, {"Me8", A(kMars), gt, 55}, {"Me8", K(kMercury), gt, 6}, {"Me8", K(kMercury), lt, -6}}},
        {"Творческая профессия",
         [](Session& x) {
             // Venus as lord of action brings the easiest Neptune limits of the three Me9 rows in
             // this file: 45 for aphetic and 1.5 for karmic status. The price is a limit of 12 for
             // her benefic points.
             fallback_pass(x, 5, kMercury, kVenus), action_lord(x, kVenus), x.benefic_points[kVenus] = 12.1;
             x.aphetic_status[kNeptune] = 45.1, x.karmic_status[kNeptune] = 1.6;
         },
         {{"Me9", hon, lt, 4}, {"Me9", B(kVenus), gt, 12}, {"Me9", A(kNeptune), gt, 45},
          {"Me9", K(kNeptune), gt, 1.5}, {"Me9", K(kNeptune), lt, -1.5}}},
        {"Секретарь, оффисный работник.",
         [](Session& x) {
             fallback_pass(x, 6, kMercury, 0), x.person_sex = 2, action_lord(x, kMercury), x.aphetic_status[kMercury] = 61;
         },
         {{"Me10", hon, lt, 2}, {"Me10", A(kMercury), gt, 60}, {"Me10", Sup(kJupiter), lt, 11}}},
        {"Cклонность к писательскому труду",
         [](Session& x) {
             // A trace of the writer counter, 0.1, is enough here because Mercury and Jupiter
             // carry the rule: 91 over 90, 5.1 over 5 and 12.1 over 12. The next row drops those
             // three and needs a counter over 2 instead.
             fallback_pass(x, 8, kMercury, 0), x.aphetic_status[kSaturn] = 81, tally(x, category_counter_writer) = 0.1;
             x.aphetic_status[kMercury] = 91, x.natal.supporting_sum[kMercury] = 5.1, x.benefic_points[kJupiter] = 12.1;
         },
         {{"Me11", A(kSaturn), gt, 80}, {"Me11", n(category_counter_writer), gt, 0}, {"Me11", A(kMercury), gt, 90},
          {"Me11", Sup(kMercury), gt, 5}, {"Me11", B(kJupiter), gt, 12}}},
        {"Cклонность к писательскому труду",
         [](Session& x) {
             fallback_pass(x, 8, kMercury, 0), x.aphetic_status[kSaturn] = 81, tally(x, category_counter_writer) = 2.1;
             // The cell is found from the pair of points. The bound names the pair in the same
             // order, Mercury then Jupiter; keep the two alike so that both address one cell. 5.9
             // is just under the limit of 6.
             x.natal.separation_matrix[point_pair_cell(kMercury, kJupiter)] = 5.9;
         },
         {{"Me11", n(category_counter_writer), gt, 2}, {"Me11", separation(kMercury, kJupiter), lt, 6}}},
        {"Транспортные профессии",
         [](Session& x) {
             fallback_pass(x, 9, kMercury, 0), x.person_sex = 1, x.aphetic_status[kMars] = 81;
             // The two cross weights bound the rule from opposite sides: mutable 8.1 must be over
             // 8 and cardinal 3.9 under 4.
             x.natal.cross_mutable_weight = 8.1, x.natal.cross_cardinal_weight = 3.9;
         },
         {{"Me12", A(kMars), gt, 80}, {"Me12", mut, gt, 8}, {"Me12", card, lt, 4}}},
        {"Технические профессии(Образование - инженер и т.п).",
         [](Session& x) {
             fallback_pass(x, 9, kMercury, 0), action_lord(x, kMercury), x.person_sex = 1, x.benefic_points[kMercury] = 2.1;
             // The aspect count is given a fraction so that it stands only 0.1 over its limit of
             // 3. The astrologer, musician and painter counters must stay under 1 and are left as
             // the fresh chart has them.
             x.aphetic_status[kMercury] = 91, x.natal.odd_harmonic_aspect_count[kMercury] = 3.1;
         },
         {{"Me13", n(category_counter_astrologer), lt, 1}, {"Me13", n(category_counter_musician), lt, 1},
          {"Me13", n(category_counter_painter), lt, 1}, {"Me13", B(kMercury), gt, 2},
          {"Me13", A(kMercury), gt, 90}, {"Me13", OddA(kMercury), gt, 3}}},
    });
    // clang-format on
}

// The bookkeeping counter divides this list. The first row checks its limit of 2, the rows up to
// V4 leave it unset, and the first V5 row puts it at 2 on purpose. Keep that in mind when adding a
// row: a counter of 2 silences the creative sentence whatever Venus and Neptune are worth.
TEST_F(FallbackListedEdges, VenusList) {
    // clang-format off
    expect_sentences(profession_fallback_for_planet_pass, {
        {"Творческие профессии",
         [](Session& x) { fallback_pass(x, 0, kVenus, 0), x.benefic_points[kVenus] = 8.1, x.karmic_status[kNeptune] = 1.1; },
         {{"Venus bookkeeping below 2", n(category_counter_bookkeeping), lt, 2}, {"V1", hon, lt, 7},
          {"V1", B(kVenus), gt, 8}, {"V1", K(kNeptune), gt, 1}, {"V1", K(kNeptune), lt, -1}}},
        {"Творческие профессии",
         [](Session& x) {
             // Planet number 6 is Jupiter. As alcocoden he makes V1 stricter than in the row
             // above: the honour limit falls from 7 to 4, Venus's benefic points must be over 20
             // instead of 8, and Neptune's karmic status over 5 instead of 1.
             fallback_pass(x, 0, kVenus, 0), x.natal.alcocoden_planet = Var(6.0), x.benefic_points[kVenus] = 20.1;
             x.karmic_status[kNeptune] = 5.1;
         },
         {{"V1", hon, lt, 4}, {"V1", B(kVenus), gt, 20}, {"V1", K(kNeptune), gt, 5}}},
        {"Музыкальное искусство Инструментальное исполнительство",
         [](Session& x) {
             // An alcocoden Jupiter keeps the creative line of V1, which the
             // creative counter counts, from opening V2 by itself.
             fallback_pass(x, 0, kVenus, 0), tally(x, category_counter_musician) = 0.1, action_lord(x, kVenus);
             x.natal.alcocoden_planet = Var(6.0);
             // These values would otherwise meet V1, since 9.1 is over 8 and 2.1 is over 1. Under
             // the alcocoden Jupiter the limits are 20 and 5, so V1 stays shut and the musician
             // counter is what opens V2.
             x.natal.essential_dignity_score[kVenus] = 5.1, x.benefic_points[kVenus] = 9.1;
             x.karmic_status[kNeptune] = 2.1;
         },
         {{"V2", n(category_counter_musician), gt, 0}, {"V2", E(kVenus), gt, 5}, {"V2", B(kVenus), gt, 9},
          {"V2", K(kNeptune), gt, 2}}},
        {"Реклама",
         [](Session& x) {
             // 16.1 and 3.1 are also beyond V1's limits of 8 and 1, but with Jupiter second that
             // rule has no say, so the chart tests V3 without the creative sentence beside it.
             fallback_pass(x, 0, kVenus, kJupiter), x.karmic_status[kNeptune] = 3.1, x.natal.essential_dignity_score[kVenus] = 4.1;
             x.benefic_points[kVenus] = 16.1;
         },
         {{"V3", K(kNeptune), gt, 3}, {"V3", E(kVenus), gt, 4}, {"V3", E(kVenus), lt, -4}, {"V3", B(kVenus), gt, 16}}},
        {"Живопись.",
         [](Session& x) {
             // Builds on the chart of the row above and adds Venus's aphetic status of 100, over
             // 99, and the two planet numbers. V3's limit of 16 is listed again because the
             // painting sentence falls silent there too: V4 depends on what V3 requires.
             fallback_pass(x, 0, kVenus, kJupiter), x.karmic_status[kNeptune] = 3.1, x.natal.essential_dignity_score[kVenus] = 4.1;
             x.benefic_points[kVenus] = 16.1, x.aphetic_status[kVenus] = 100, x.natal.birth_lord_planet = Var(4.0);
             x.natal.alcocoden_planet = Var(1.0);
         },
         {{"V4", A(kVenus), gt, 99}, {"V3", B(kVenus), gt, 16}}},
        {"Парикмахерское искусство Косметика и визажное искусство",
         [](Session& x) {
             // This alternative asks for strength throughout: Neptune 65.1 over 65, Venus 25.1
             // over 25 and 9.1 over 9, Mars 1.1 over 1. The bookkeeping counter at 2 shows that
             // the row still speaks when the creative one cannot.
             fallback_pass(x, 9, kVenus, 0), x.person_sex = 1, x.aphetic_status[kNeptune] = 65.1, x.benefic_points[kVenus] = 25.1;
             x.profession_significance[kMars] = 1.1, x.natal.essential_dignity_score[kVenus] = 9.1;
             tally(x, category_counter_bookkeeping) = 2;
         },
         {{"V5", A(kNeptune), gt, 65}, {"V5", B(kVenus), gt, 25}, {"V5", S(kMars), gt, 1}, {"V5", E(kVenus), gt, 9}}},
        {"Парикмахерское искусство Косметика и визажное искусство",
         [](Session& x) {
             // With Mars second and sex 2, none of Venus's strengths is needed. Neptune's limit
             // also turns round: the row above wants more than 65, while here 79.9 has to stay
             // under 80.
             fallback_pass(x, 9, kVenus, kMars), x.person_sex = 2, x.natal.cross_mutable_weight = 5;
             x.natal.cross_cardinal_weight = 4.9, x.aphetic_status[kNeptune] = 79.9;
         },
         {{"V5", card, lt, 5}, {"V5", A(kNeptune), lt, 80}}},
    });
    // clang-format on
}

// With the bookkeeping counter at 2 only the hairdresser's row can speak, and
// only in pass 9; the creative row never speaks for a Jupiter second.
TEST_F(FallbackListedEdges, VenusBookkeepingAndJupiterSecond) {
    // Builds a setup for V1 with only the counter and the second significator open; Venus's 9 and
    // Neptune's 2 are clear of the limits 8 and 1. The inner lambda copies both arguments because
    // it runs after the outer one has returned.
    const auto creative = [](double bookkeeping, int second) {
        return [=](Session& x) {
            fallback_pass(x, 0, kVenus, second), x.benefic_points[kVenus] = 9, x.karmic_status[kNeptune] = 2;
            tally(x, category_counter_bookkeeping) = bookkeeping;
        };
    };
    // 1.9 and 2 lie on either side of the counter's limit. The first check looks for the sentence
    // only; the two after it demand an empty text, so no other rule may speak on these charts
    // either.
    EXPECT_NE(given(creative(1.9, 0)).find("Творческие профессии"), std::string::npos);
    EXPECT_EQ(given(creative(2, 0)), "");
    EXPECT_EQ(given(creative(1.9, kJupiter)), "");
}

// Some bounds carry a label other than the rule's own, such as "Mars pass 1", "Mars guard pass 9"
// or H. They belong to a condition that has to hold before the rule is heard, so crossing one of
// them silences the row's sentence just as the rule's own bounds do.
TEST_F(FallbackListedEdges, MarsList) {
    // A Mars list in pass 5 whose house link holds by Mars as almuten of the third.
    const auto pass5 = [](Session& x) {
        // Rows that start from this helper capture it by value with [=]. It runs first in their
        // chains, so whatever a row sets afterwards is added to the pass 5 chart or replaces part
        // of it.
        fallback_pass(x, 5, kMars, 0), x.natal.house_almuten[3] = kMars;
    };
    // clang-format off
    expect_sentences(profession_fallback_for_planet_pass, {
        {"Образование: Парикмахерское искусство",
         [](Session& x) {
             // The two weights are the gate of pass 1: 4.6 over 4.5 and 5.9 under 6. For a woman
             // with Venus second no more is listed; a man also needs the house links tried at the
             // end of AlternativesASampleLeftOpen.
             fallback_pass(x, 1, kMars, kVenus), x.person_sex = 2, x.natal.cross_mutable_weight = 4.6;
             x.natal.cross_cardinal_weight = 5.9;
         },
         {{"Mars pass 1", mut, gt, 4.5}, {"Mars pass 1", card, lt, 6}}},
        {"Инженер",
         [](Session& x) {
             // Mars heads the pass and is lord of action, but the bounds measure Saturn and
             // Mercury. Their significance needs little, 0.3 over 0.2 and 0.5 over 0.4, while
             // points and statuses must be high, as 20.1 over 20 and 85.1 over 85.
             fallback_pass(x, 3, kMars, 0), action_lord(x, kMars), x.profession_significance[kSaturn] = 0.3;
             x.profession_significance[kMercury] = 0.5, x.natal.essential_dignity_score[kMercury] = 5.1;
             x.benefic_points[kSaturn] = 20.1, x.aphetic_status[kMercury] = 85.1;
         },
         {{"Ma3", S(kSaturn), gt, 0.2}, {"Ma3", S(kMercury), gt, 0.4}, {"Ma3", E(kMercury), gt, 5},
          {"Ma3", B(kSaturn), gt, 20}, {"Ma3", A(kMercury), gt, 85}}},
        {"Строитель.",
         [](Session& x) {
             // Saturn's significance of 1.8 over 1.7 is the demanding part of this rule; honour
             // has to stay under 4, here 3.9.
             fallback_pass(x, 4, kMars, 0), x.person_sex = 1, x.profession_significance[kSaturn] = 1.8;
             x.natal.cross_mutable_weight = 6.1, x.natal.supporting_sum[kMars] = 2.6;
             x.natal.supporting_sum[kSaturn] = 6.1, x.benefic_points[kMars] = 4.1, x.profession.career_honour_score = 3.9;
         },
         {{"Ma4", hon, lt, 4}, {"Ma4", S(kSaturn), gt, 1.7}, {"Ma4", mut, gt, 6}, {"Ma4", Sup(kMars), gt, 2.5},
          {"Ma4", Sup(kSaturn), gt, 6}, {"Ma4", B(kMars), gt, 4}}},
        {"Спортсмен",
         [=](Session& x) {
             // Mercury's dignity must lie strictly between -4 and 4, here 3.9. The Ma8 row below
             // needs the opposite, a dignity beyond either limit, so one chart cannot satisfy
             // both.
             pass5(x), x.natal.supporting_sum[kSaturn] = 14.1, x.benefic_points[kMars] = 9.1;
             tally(x, category_counter_sport) = 0.1, x.natal.essential_dignity_score[kMercury] = 3.9;
         },
         {{"Ma5", Sup(kSaturn), gt, 14}, {"Ma5", B(kMars), gt, 9}, {"Ma5", n(category_counter_sport), gt, 0},
          {"Ma5", E(kMercury), lt, 4}, {"Ma5", E(kMercury), gt, -4}}},
        // The house link H by its second and third alternatives.
        {"Силовик Таможня",
         [=](Session& x) {
             // Here the link goes by Mars as lord of action, with 5.1 over 5, 6.1 over 6 and
             // Mercury at 0.61 over 0.6.
             pass5(x), action_lord(x, kMars), x.natal.odd_harmonic_aspect_count[kMars] = 5.1;
             x.benefic_points[kMars] = 6.1, x.profession_significance[kMercury] = 0.61;
         },
         {{"H", OddA(kMars), gt, 5}, {"H", B(kMars), gt, 6}, {"H", S(kMercury), gt, 0.6}}},
        {"Силовик Таможня",
         [=](Session& x) {
             // Here the link goes by Saturn in the second rank. A contact is stored under the
             // first house times 100 plus the second, so houses 3 and 9 give 3 * 100 + 9 = 309,
             // the cell that C(3, 9) names. Its value of 1.1 is over the limit of 1.
             pass5(x), x.profession.significator_ranks[2] = kSaturn, x.aphetic_status[kMars] = 53.1;
             x.natal.supporting_sum[kSaturn] = 4.1, x.profession.house_pair_contacts[309] = 1.1;
         },
         {{"H", A(kMars), gt, 53}, {"H", Sup(kSaturn), gt, 4}, {"H", C(3, 9), gt, 1}}},
        {"Медицина",
         [=](Session& x) {
             // 15 and 10 are over Ma5's limits of 14 and 9 as well, but the sport counter is not
             // raised and Mercury's dignity of 9.1 is far outside Ma5's range. The chart therefore
             // fits the medicine rule and not the sport one.
             pass5(x), x.natal.supporting_sum[kSaturn] = 15, x.benefic_points[kMars] = 10;
             x.natal.essential_dignity_score[kMercury] = 9.1, x.profession_significance[kMercury] = 0.71;
         },
         {{"Ma7", E(kMercury), gt, 9}, {"Ma7", E(kMercury), lt, -9}, {"Ma7", S(kMercury), gt, 0.7}}},
        {"Медик.",
         [=](Session& x) {
             pass5(x), x.aphetic_status[kMercury] = 70.1, x.natal.essential_dignity_score[kMercury] = 4.1;
             // The two stellium weights are limited from opposite sides: the one at index 1 must
             // be over 3, here 3.1, and the one at index 2 under 2, here 1.9.
             x.aphetic_status[kNeptune] = 50.1, x.natal.stellium_weight_by_sign[1] = 3.1;
             x.natal.stellium_weight_by_sign[2] = 1.9;
         },
         {{"Ma8", A(kMercury), gt, 70}, {"Ma8", E(kMercury), gt, 4}, {"Ma8", E(kMercury), lt, -4},
          {"Ma8", A(kNeptune), gt, 50}, {"Ma8", stellium(1), gt, 3}, {"Ma8", stellium(2), lt, 2}}},
        {"Силовик или Медицина",
         [](Session& x) {
             // The guard of pass 9 caps the trade counter below 2, hence 1.9 at the end of this
             // chain. Saturn's dignity counts with either sign beyond 1, whereas for Mars only the
             // positive limit of 7 is listed.
             fallback_pass(x, 9, kMars, 0), action_lord(x, kMars), x.benefic_points[kMars] = 5.1;
             x.natal.supporting_sum[kMars] = 2.6, tally(x, category_counter_sport) = 0.1;
             x.natal.essential_dignity_score[kSaturn] = 1.1, x.natal.essential_dignity_score[kMars] = 7.1;
             x.natal.odd_harmonic_aspect_count[kMars] = 1, x.aphetic_status[kSaturn] = 40.1;
             tally(x, category_counter_trade) = 1.9;
         },
         {{"Mars guard pass 9", n(category_counter_trade), lt, 2}, {"I", B(kMars), gt, 5},
          {"I", Sup(kMars), gt, 2.5}, {"Ma9", n(category_counter_sport), gt, 0}, {"Ma9", E(kSaturn), gt, 1},
          {"Ma9", E(kSaturn), lt, -1}, {"Ma9", E(kMars), gt, 7}, {"Ma9", A(kSaturn), gt, 40}}},
        {"Спорт",
         [](Session& x) {
             // Mars's 6 and 3 stand well clear of the limits 5 and 2.5 that the row above has
             // already checked. Only the values this sentence adds are tight: 0.1 over 0, 12.1
             // over 12 and honour 7.9 under 8, the loosest honour limit of this table.
             fallback_pass(x, 9, kMars, 0), action_lord(x, kMars), x.benefic_points[kMars] = 6, x.natal.supporting_sum[kMars] = 3;
             tally(x, category_counter_sport) = 0.1, x.natal.supporting_sum[kSaturn] = 12.1;
             x.profession.career_honour_score = 7.9;
         },
         {{"Ma10", hon, lt, 8}, {"Ma10", n(category_counter_sport), gt, 0}, {"Ma10", Sup(kSaturn), gt, 12}}},
        {"Телемастер",
         [](Session& x) {
             fallback_pass(x, 9, kMars, 0), x.person_sex = 1, x.natal.cross_mutable_weight = 6.1;
             tally(x, category_counter_intellectual) = 0.1, x.profession_significance[kMercury] = 2.1;
             // The keys follow the same pattern of hundreds: 1 * 100 + 3 = 103 and 2 * 100 + 3 =
             // 203. Houses 1 and 3 need a contact over 4, houses 2 and 3 only over 1.
             x.profession.house_pair_contacts[103] = 4.1, x.profession.house_pair_contacts[203] = 1.1;
             x.aphetic_status[kMercury] = 80.1;
         },
         {{"Ma12", hon, lt, 1}, {"Ma12", mut, gt, 6}, {"Ma12", S(kMercury), gt, 2}, {"Ma12", C(1, 3), gt, 4},
          {"Ma12", C(2, 3), gt, 1}, {"Ma12", A(kMercury), gt, 80}}},
    });
    // clang-format on
}

// In pass 0 the second significator picks the rule: the Sun for J1, Mercury for J2 and J3, Mars
// for J4, Neptune for J5. The rows for passes 6, 8 and 9 name none. Changing the pass or the
// second planet of a row therefore takes its sentence away whatever the other values are.
TEST_F(FallbackListedEdges, JupiterList) {
    // clang-format off
    expect_sentences(profession_fallback_for_planet_pass, {
        {"Администратор управленец.",
         [](Session& x) {
             // Honour is bounded from below here, 3.1 over 3, unlike in most rows of this file,
             // where it must stay low. Saturn's significance is only 0.01 over its limit of 0.1.
             fallback_pass(x, 0, kJupiter, kSun), x.profession.career_honour_score = 3.1, x.profession_significance[kMars] = 1.1;
             x.profession_significance[kSaturn] = 0.11, x.benefic_points[kMars] = 20.1;
             x.natal.essential_dignity_score[kMars] = 4.1, x.natal.essential_dignity_score[kSaturn] = 4.1;
             x.natal.supporting_sum[kSaturn] = 4.6;
         },
         {{"J1", hon, gt, 3}, {"J1", S(kMars), gt, 1}, {"J1", S(kSaturn), gt, 0.1}, {"J1", B(kMars), gt, 20},
          {"J1", E(kMars), gt, 4}, {"J1", E(kMars), lt, -4}, {"J1", E(kSaturn), gt, 4}, {"J1", Sup(kSaturn), gt, 4.5}}},
        {"Учитель.",
         [](Session& x) {
             // With a teacher counter above 0, Jupiter's own aphetic status of 70.1, over 70, is
             // enough. A chart without that counter needs Chiron, Mercury and the Sun instead, as
             // a later test shows.
             fallback_pass(x, 0, kJupiter, kMercury), tally(x, category_counter_teacher) = 0.1;
             x.aphetic_status[kJupiter] = 70.1, x.natal.supporting_sum[kMercury] = 6.1;
             x.profession_significance[kMercury] = 1.1, x.natal.essential_dignity_score[kJupiter] = 2.6;
             x.benefic_points[kJupiter] = 14.1;
         },
         {{"J2", n(category_counter_teacher), gt, 0}, {"J2", A(kJupiter), gt, 70}, {"J2", Sup(kMercury), gt, 6},
          {"J2", S(kMercury), gt, 1}, {"J2", E(kJupiter), gt, 2.5}, {"J2", E(kJupiter), lt, -2.5},
          {"J2", B(kJupiter), gt, 14}}},
        {"Торговля.",
         [](Session& x) {
             // Same pass and same pair as the teacher row above, but none of the values J2 needs
             // is set, so this row tests the trade rule alone. The Moon's dignity counts by size,
             // beyond 6 or -6.
             fallback_pass(x, 0, kJupiter, kMercury), x.person_sex = 2, x.natal.cross_cardinal_weight = 5.9;
             x.natal.cross_mutable_weight = 9.1, x.natal.essential_dignity_score[kMoon] = 6.1;
             x.profession_significance[kMoon] = 0.31, x.profession_significance[kJupiter] = 0.31;
         },
         {{"J3", card, lt, 6}, {"J3", mut, gt, 9}, {"J3", E(kMoon), gt, 6}, {"J3", E(kMoon), lt, -6},
          {"J3", S(kMoon), gt, 0.3}, {"J3", S(kJupiter), gt, 0.3}}},
        {"Медицина",
         [](Session& x) {
             // The medicine counter has to pass 9 here, while in the Mercury list more than 1 was
             // enough. The contact of houses 3 and 10 is stored under 3 * 100 + 10 = 310.
             fallback_pass(x, 0, kJupiter, kMars), tally(x, category_counter_medicine) = 9.1;
             x.profession.house_pair_contacts[310] = 2.1;
         },
         {{"J4", n(category_counter_medicine), gt, 9}, {"J4", C(3, 10), gt, 2}}},
        {"Учитель (эзотерики",
         [](Session& x) {
             // Mercury's and Jupiter's values repeat those of the J2 row. Neptune as second
             // significator leads to this rule instead, which adds a demand on Saturn: 4.1 over 4.
             fallback_pass(x, 0, kJupiter, kNeptune), x.natal.supporting_sum[kSaturn] = 4.1, x.natal.supporting_sum[kMercury] = 6.1;
             x.profession_significance[kMercury] = 1.1, x.natal.essential_dignity_score[kJupiter] = 2.6;
             x.aphetic_status[kJupiter] = 70.1, x.benefic_points[kJupiter] = 14.1;
         },
         {{"J5", Sup(kSaturn), gt, 4}, {"J5", Sup(kMercury), gt, 6}, {"J5", S(kMercury), gt, 1},
          {"J5", E(kJupiter), gt, 2.5}, {"J5", A(kJupiter), gt, 70}, {"J5", B(kJupiter), gt, 14}}},
        {"Социальная работа",
         [](Session& x) {
             // The rule wants the Moon and Neptune strong, 2.1 over 2 and 1.1 over 1, and the
             // artistic side weak: Venus and the creative and painter counters must each stay
             // under 1. Those three are not set here.
             fallback_pass(x, 9, kJupiter, 0), x.profession.career_honour_score = 1.9, x.profession_significance[kMoon] = 2.1;
             x.profession_significance[kNeptune] = 1.1, x.aphetic_status[kJupiter] = 65.1;
             x.aphetic_status[kNeptune] = 75.1, x.natal.supporting_sum[kMoon] = 9.1;
         },
         {{"J9", hon, lt, 2}, {"J9", S(kMoon), gt, 2}, {"J9", S(kNeptune), gt, 1}, {"J9", S(kVenus), lt, 1},
          {"J9", n(category_counter_creative), lt, 1}, {"J9", n(category_counter_painter), lt, 1},
          {"J9", A(kJupiter), gt, 65}, {"J9", A(kNeptune), gt, 75}, {"J9", Sup(kMoon), gt, 9}}},
        {"Экономическая профессия",
         [](Session& x) {
             // Earth must be over 8.5 and fire under 5, so 8.6 and 4.9 are each 0.1 inside. The J7
             // row with Saturn second asks for far less earth, only over 3.
             fallback_pass(x, 9, kJupiter, 0), x.profession.career_honour_score = 2.9, tally(x, category_counter_trade) = 2.1;
             x.natal.element_earth_weight = 8.6, x.natal.element_fire_weight = 4.9, x.natal.supporting_sum[kMercury] = 2.6;
         },
         {{"J10", hon, lt, 3}, {"J10", n(category_counter_trade), gt, 2}, {"J10", earth, gt, 8.5},
          {"J10", fire, lt, 5}, {"J10", Sup(kMercury), gt, 2.5}}},
        {"Естественно-научное образование",
         [](Session& x) {
             // These bounds are the gate of the whole pass and not of one rule. The J15 row
             // further down repeats the same five values, since it lies behind this gate.
             fallback_pass(x, 6, kJupiter, 0), tally(x, category_counter_teacher) = 1.1, x.natal.supporting_sum[kJupiter] = 6.1;
             x.benefic_points[kJupiter] = 14.1, x.profession.house_pair_contacts[310] = 2.1;
             x.aphetic_status[kSaturn] = 75.1;
         },
         {{"Jupiter pass 6", n(category_counter_teacher), gt, 1}, {"Jupiter pass 6", Sup(kJupiter), gt, 6},
          {"Jupiter pass 6", B(kJupiter), gt, 14}, {"Jupiter pass 6", C(3, 10), gt, 2},
          {"Jupiter pass 6", A(kSaturn), gt, 75}}},
        {"Юриспруденция",
         [](Session& x) {
             // The pass has its own gate, with Jupiter at 8.1 over 8 and 5.1 over 5 and the 3 and
             // 10 contact at 2.1 over 2. Behind it J17 adds Saturn at 80.1 over 80 and Jupiter's
             // points at 17.1 over 17.
             fallback_pass(x, 8, kJupiter, 0), x.natal.supporting_sum[kJupiter] = 8.1, x.profession.house_pair_contacts[310] = 2.1;
             x.natal.essential_dignity_score[kJupiter] = 5.1, x.aphetic_status[kSaturn] = 80.1;
             x.benefic_points[kJupiter] = 17.1;
         },
         {{"Jupiter pass 8", Sup(kJupiter), gt, 8}, {"Jupiter pass 8", C(3, 10), gt, 2},
          {"Jupiter pass 8", E(kJupiter), gt, 5}, {"J17", A(kSaturn), gt, 80}, {"J17", B(kJupiter), gt, 17}}},
    });
    // clang-format on
}

// The last rule of the Jupiter list speaks only for a Mercury lord of action;
// any other lord ends the list before it.
TEST_F(FallbackListedEdges, JupiterTradeOnlyForAMercuryLordOfAction) {
    // The chart stays the same for all three lords, so a difference in the text can come only from
    // the lord of action.
    for (const int lord : {kMercury, kVenus, kMars}) {
        const std::string text = given([&](Session& x) {
            fallback_pass(x, 0, kJupiter, 0), action_lord(x, lord), x.profession_significance[kMercury] = 0.6;
            // Venus and Mars are named as rulers for index 2 and given the points and the dignity
            // in the same setup. Anyone who changes a ruler here should look at the value of that
            // planet too.
            x.natal.vedic_house_lord[2] = kVenus, x.benefic_points[kVenus] = 18;
            tally(x, category_counter_trade) = 2, tally(x, category_counter_business) = 1;
            x.benefic_points[kMoon] = 7, x.natal.natal_cusp_classic_ruler[2] = kMars;
            x.natal.essential_dignity_score[kMars] = 6;
        });
        // Comparing two truth values checks both directions at once: the sentence must be there
        // for Mercury and missing for Venus and Mars. A failure prints the lord and the whole
        // text.
        EXPECT_EQ(text.find("Торговля Продажи.") != std::string::npos, lord == kMercury) << lord << " " << text;
    }
}

TEST_F(FallbackListedEdges, SaturnAndPlutoLists) {
    // clang-format off
    expect_sentences(profession_fallback_for_planet_pass, {
        {"Организатор управленец администратор менеджер",
         [](Session& x) {
             // The label is stored under the same kind of key as the contacts, 3 * 100 + 8 = 308
             // for "III-VIII". It has no bound of its own in this row and must be set for the
             // chart to stand as described.
             fallback_pass(x, 1, kSaturn, kJupiter), x.profession.house_formula_labels[308] = "III-VIII";
             x.profession.career_honour_score = 3.1, x.profession_significance[kMars] = 1.1;
             x.aphetic_status[kMars] = 65.1, x.benefic_points[kMars] = 5.1;
         },
         {{"Sa1", hon, gt, 3}, {"Sa1", S(kMars), gt, 1}, {"Sa1", A(kMars), gt, 65}, {"Sa1", B(kMars), gt, 5}}},
        {"Деятельность в области медицины.",
         [](Session& x) {
             // Mars is lord of action and needs an aphetic status over 45, here 45.1. Trade and
             // intellectual counters are capped at 2 and 1, so 1.9 and 0.9 are just inside. Key
             // 910 is houses 9 and 10.
             fallback_pass(x, 4, kSaturn, 0), action_lord(x, kMars), x.profession.house_pair_contacts[910] = 1.1;
             tally(x, category_counter_trade) = 1.9, tally(x, category_counter_intellectual) = 0.9;
             x.aphetic_status[kMars] = 45.1;
         },
         {{"Sa2", C(9, 10), gt, 1}, {"Sa2", n(category_counter_trade), lt, 2},
          {"Sa2", n(category_counter_intellectual), lt, 1}, {"Sa2", A(kMars), gt, 45}}},
        // The farm work by its first alternative, in pass 5 only.
        {"Работник сельского хозяйства",
         [](Session& x) {
             // Jupiter's support is an upper limit, 4.9 under 5, among bounds on Saturn that are
             // lower ones: 7.1 over 7, 6.6 over 6.5 and 76.1 over 76. A strong Jupiter alone is
             // enough to silence the sentence.
             fallback_pass(x, 5, kSaturn, 0), x.profession.career_honour_score = 2.9;
             tally(x, category_counter_agriculture) = 0.1, x.natal.cross_mutable_weight = 3.6;
             x.natal.supporting_sum[kJupiter] = 4.9, x.natal.essential_dignity_score[kSaturn] = 7.1;
             x.natal.supporting_sum[kSaturn] = 6.6, x.aphetic_status[kSaturn] = 76.1;
         },
         {{"Sa3", hon, lt, 3}, {"Sa3", n(category_counter_agriculture), gt, 0}, {"Sa3", mut, gt, 3.5},
          {"Sa3", Sup(kJupiter), lt, 5}, {"Sa3", E(kSaturn), gt, 7}, {"Sa3", E(kSaturn), lt, -7},
          {"Sa3", Sup(kSaturn), gt, 6.5}, {"Sa3", A(kSaturn), gt, 76}}},
        // By its second alternative, in any pass.
        {"Рабочий, строитель и т.п.",
         [](Session& x) {
             // No strength of Saturn is asked for here. In exchange the other limits tighten:
             // honour under 1 instead of 3, the agriculture counter over 1 instead of 0, and the
             // mutable weight over 9.5 instead of 3.5.
             fallback_pass(x, 3, kSaturn, kMoon), x.profession.career_honour_score = 0.9;
             tally(x, category_counter_agriculture) = 1.1, x.natal.cross_mutable_weight = 9.6;
             x.natal.cross_cardinal_weight = 2.9;
         },
         {{"Sa4", hon, lt, 1}, {"Sa4", n(category_counter_agriculture), gt, 1}, {"Sa4", mut, gt, 9.5},
          {"Sa4", card, lt, 3}}},
        {"Творческая профессия.",
         [](Session& x) {
             // Honour has a fractional limit here, 2.5, so 2.4 still passes. Neptune's karmic
             // status counts by size, 1.6 against 1.5 and -1.5.
             fallback_pass(x, 9, kSaturn, kVenus), x.profession.career_honour_score = 2.4, x.natal.cross_mutable_weight = 5.1;
             x.karmic_status[kNeptune] = 1.6, x.natal.supporting_sum[kVenus] = 2.1, x.aphetic_status[kVenus] = 99.1;
         },
         {{"Sa5", hon, lt, 2.5}, {"Sa5", mut, gt, 5}, {"Sa5", K(kNeptune), gt, 1.5}, {"Sa5", K(kNeptune), lt, -1.5},
          {"Sa5", Sup(kVenus), gt, 2}, {"Sa5", A(kVenus), gt, 99}}},
        {"Президент,политик,высокопоставленный чиновник",
         [](Session& x) {
             fallback_pass(x, 0, kPluto, 0), x.profession.significator_ranks[3] = kSun, x.profession.career_honour_score = 1.1;
             x.benefic_points[kSaturn] = 15.1, x.natal.essential_dignity_score[kSaturn] = 9.1;
             // In this setup Mars appears only as vedic lord of the tenth and with 12.1 points,
             // just over the limit of 12 that the P1 bound on him checks. The two assignments
             // belong together.
             x.natal.supporting_sum[kJupiter] = 6.1, x.natal.vedic_house_lord[10] = kMars, x.benefic_points[kMars] = 12.1;
             x.natal.vedic_house_lord[1] = kVenus;
         },
         {{"P1", hon, gt, 1}, {"P1", B(kSaturn), gt, 15}, {"P1", E(kSaturn), gt, 9}, {"P1", Sup(kJupiter), gt, 6},
          {"P1", B(kMars), gt, 12}}},
        {"Целитель,маг,экстрасенс",
         [](Session& x) {
             // Both karmic statuses count with either sign, Neptune beyond 5 and Uranus beyond 4.
             // The aphetic statuses have a lower limit only: Pluto 85.1 over 85 and Uranus 50.1
             // over 50.
             fallback_pass(x, 0, kPluto, kSaturn), x.karmic_status[kNeptune] = 5.1, x.aphetic_status[kPluto] = 85.1;
             x.aphetic_status[kUranus] = 50.1, x.karmic_status[kUranus] = 4.1;
         },
         {{"P2", K(kNeptune), gt, 5}, {"P2", K(kNeptune), lt, -5}, {"P2", A(kPluto), gt, 85},
          {"P2", A(kUranus), gt, 50}, {"P2", K(kUranus), gt, 4}, {"P2", K(kUranus), lt, -4}}},
    });
    // clang-format on
}

// The first alternative of the farm work speaks in pass 5 alone: in passes 0
// and 3 the same chart is silent.
TEST_F(FallbackListedEdges, SaturnFarmWorkFirstAlternativeOnlyInPassFive) {
    // The pass number is the only thing that changes between the turns. It is a double, and whole
    // numbers this small are exact, so the comparison with 5 below is reliable.
    for (const double p : {5.0, 0.0, 3.0}) {
        const std::string text = given([&](Session& x) {
            fallback_pass(x, p, kSaturn, 0), x.profession.career_honour_score = 2;
            // A counter of 1 and a mutable weight of 4 clear the first alternative's limits of 0
            // and 3.5 but not the second's of 1 and 9.5. The second alternative, which is not tied
            // to pass 5, therefore cannot supply the sentence in passes 0 and 3.
            tally(x, category_counter_agriculture) = 1, x.natal.cross_mutable_weight = 4;
            x.natal.essential_dignity_score[kSaturn] = 8, x.natal.supporting_sum[kSaturn] = 7;
            x.aphetic_status[kSaturn] = 77;
        });
        EXPECT_EQ(text.find("Работник сельского хозяйства") != std::string::npos, p == 5) << p;
    }
}

// A sample of one-step changes to the lists showed these alternatives reached
// by no test: each now gives its sentence on its own, at its bounds.
TEST_F(FallbackListedEdges, AlternativesASampleLeftOpen) {
    // clang-format off
    expect_sentences(profession_fallback_for_planet_pass, {
        {"Творческая профессия.",
         [](Session& x) {
             // Mercury is lord of action here, so Venus has to show her claim by an action score
             // over 1 and more than 11 benefic points. Neptune's limits of 55 and 2 are those of
             // the MercuryList row and are not listed again.
             fallback_pass(x, 0, kMercury, kVenus), action_lord(x, kMercury), x.profession.action_lord_score[kVenus] = 1.1;
             x.benefic_points[kVenus] = 11.1, x.aphetic_status[kNeptune] = 55.1, x.karmic_status[kNeptune] = 2.1;
         },
         {{"Me2", AL(kVenus), gt, 1}, {"Me2", B(kVenus), gt, 11}}},
        {"Творческая профессия",
         [](Session& x) {
             // No second significator is named, so Neptune must carry the rule: 12.1 over 12, 75.1
             // over 75 and 6.1 over 6. Venus's points then need only exceed 5.
             fallback_pass(x, 5, kMercury, 0), action_lord(x, kMercury), x.natal.supporting_sum[kNeptune] = 12.1;
             x.benefic_points[kVenus] = 5.1, x.aphetic_status[kNeptune] = 75.1, x.karmic_status[kNeptune] = 6.1;
         },
         {{"Me9", Sup(kNeptune), gt, 12}, {"Me9", B(kVenus), gt, 5}, {"Me9", A(kNeptune), gt, 75},
          {"Me9", K(kNeptune), gt, 6}, {"Me9", K(kNeptune), lt, -6}}},
        {"Творческая профессия",
         [](Session& x) {
             // With Venus second, an action score of 0.81, over 0.8, eases Neptune's aphetic limit
             // from 75 to 55. Venus's points must be over 11 in return.
             fallback_pass(x, 5, kMercury, kVenus), action_lord(x, kMercury), x.profession.action_lord_score[kVenus] = 0.81;
             x.benefic_points[kVenus] = 11.1, x.aphetic_status[kNeptune] = 55.1, x.karmic_status[kNeptune] = 6.1;
         },
         {{"Me9", AL(kVenus), gt, 0.8}, {"Me9", B(kVenus), gt, 11}, {"Me9", A(kNeptune), gt, 55}}},
        // The creative counter opens the music row while the police and service
        // counters stay low; an alcocoden Jupiter keeps V1's line from adding to it.
        {"Музыкальное искусство Инструментальное исполнительство",
         [](Session& x) {
             fallback_pass(x, 0, kVenus, 0), x.natal.alcocoden_planet = Var(6.0), tally(x, category_counter_creative) = 0.1;
             // Venus's 9.1 points and Neptune's 2.1 are under the limits of 20 and 5 that V1 has
             // with this alcocoden, so the creative counter keeps the 0.1 given to it.
             action_lord(x, kVenus), x.natal.essential_dignity_score[kVenus] = 5.1, x.benefic_points[kVenus] = 9.1;
             x.karmic_status[kNeptune] = 2.1;
         },
         {{"V2", n(category_counter_creative), gt, 0}, {"V2", n(category_counter_police), lt, 1},
          {"V2", n(category_counter_services), lt, 1}}},
        {"Учитель.",
         [](Session& x) {
             // The teacher counter is left unset; Chiron at 20.1, Mercury at 75.1 and the Sun's
             // dignity of 4.1 replace it. The other values are those of the J2 row in JupiterList,
             // whose limits were checked there, so only the new ones are listed.
             fallback_pass(x, 0, kJupiter, kMercury), x.aphetic_status[kChiron] = 20.1, x.aphetic_status[kMercury] = 75.1;
             x.natal.essential_dignity_score[kSun] = 4.1, x.natal.supporting_sum[kMercury] = 6.1;
             x.profession_significance[kMercury] = 1.1, x.natal.essential_dignity_score[kJupiter] = 2.6;
             x.benefic_points[kJupiter] = 14.1;
         },
         {{"J2", A(kChiron), gt, 20}, {"J2", A(kMercury), gt, 75}, {"J2", E(kSun), gt, 4}, {"J2", E(kSun), lt, -4}}},
        {"Творческие профессии - писатель",
         [](Session& x) {
             // The writer counter at 0.1 opens this alternative while the intellectual counter
             // stays under 1. Venus's dignity counts by size, 1.6 against 1.5 and -1.5.
             fallback_pass(x, 1, kJupiter, 0), x.benefic_points[kVenus] = 9.1, x.natal.essential_dignity_score[kVenus] = 1.6;
             x.benefic_points[kMercury] = 9.1, x.aphetic_status[kVenus] = 70.1, tally(x, category_counter_writer) = 0.1;
         },
         {{"J6", B(kVenus), gt, 9}, {"J6", n(category_counter_intellectual), lt, 1}, {"J6", E(kVenus), gt, 1.5},
          {"J6", E(kVenus), lt, -1.5}, {"J6", B(kMercury), gt, 9}, {"J6", A(kVenus), gt, 70},
          {"J6", n(category_counter_writer), gt, 0}}},
        {"Творческие профессии - писатель",
         [](Session& x) {
             // Without a writer counter the birth lord, number 9, opens the rule. Venus's points
             // must then be over 17 instead of 9, and Neptune's support over 12.
             fallback_pass(x, 1, kJupiter, 0), x.natal.birth_lord_planet = Var(9.0), x.benefic_points[kVenus] = 17.1;
             x.natal.supporting_sum[kNeptune] = 12.1, x.benefic_points[kMercury] = 9.1;
         },
         {{"J6", B(kVenus), gt, 17}, {"J6", Sup(kNeptune), gt, 12}, {"J6", B(kMercury), gt, 9}}},
        {"Экономические Профессии.",
         [](Session& x) {
             // With Venus as lord of action honour may go up to 4, but Mercury and Jupiter must
             // both be strong: 14.1 over 14 and 20.1 over 20, for example.
             fallback_pass(x, 4, kJupiter, 0), action_lord(x, kVenus), x.natal.supporting_sum[kMercury] = 14.1;
             x.profession_significance[kMercury] = 0.81, x.natal.essential_dignity_score[kMercury] = 4.1;
             x.benefic_points[kJupiter] = 20.1, x.natal.essential_dignity_score[kJupiter] = 4.1;
             x.aphetic_status[kJupiter] = 80.1;
         },
         {{"J7", hon, lt, 4}, {"J7", Sup(kMercury), gt, 14}, {"J7", S(kMercury), gt, 0.8}, {"J7", E(kMercury), gt, 4},
          {"J7", B(kJupiter), gt, 20}, {"J7", E(kJupiter), gt, 4}, {"J7", A(kJupiter), gt, 80}}},
        {"Экономические Профессии.",
         [](Session& x) {
             // With Saturn second, Jupiter's points need only 12 and Mercury's support only 4. The
             // honour limit drops from 4 to 3, and the trade counter and the earth and fire
             // weights come in.
             fallback_pass(x, 4, kJupiter, kSaturn), x.benefic_points[kJupiter] = 12.1, tally(x, category_counter_trade) = 2.1;
             x.natal.element_earth_weight = 3.1, x.natal.element_fire_weight = 3.9, x.natal.supporting_sum[kMercury] = 4.1;
         },
         {{"J7", hon, lt, 3}, {"J7", B(kJupiter), gt, 12}, {"J7", n(category_counter_trade), gt, 2},
          {"J7", earth, gt, 3}, {"J7", fire, lt, 4}, {"J7", Sup(kMercury), gt, 4}}},
        {"Творческая профессия.",
         [](Session& x) {
             // Venus must be significant, 1.1 over 1, while the business counter and the cardinal
             // weight stay low: 1.9 under 2 and 5.4 under 5.5.
             fallback_pass(x, 4, kJupiter, kVenus), x.profession_significance[kVenus] = 1.1, x.natal.cross_cardinal_weight = 5.4;
             tally(x, category_counter_business) = 1.9, x.benefic_points[kVenus] = 6.1, x.karmic_status[kNeptune] = 2.1;
             x.aphetic_status[kVenus] = 99.1;
         },
         {{"J8", S(kVenus), gt, 1}, {"J8", card, lt, 5.5}, {"J8", n(category_counter_business), lt, 2},
          {"J8", B(kVenus), gt, 6}, {"J8", K(kNeptune), gt, 2}, {"J8", A(kVenus), gt, 99}}},
        {"Творческая профессия",
         [](Session& x) {
             // Pass 5 asks more of Venus than the pass 4 row above: significance over 2 instead of
             // 1 and points over 17 instead of 6. Neptune is not needed here.
             fallback_pass(x, 5, kJupiter, kVenus), x.profession_significance[kVenus] = 2.1, x.benefic_points[kVenus] = 17.1;
             x.aphetic_status[kVenus] = 99.1;
         },
         {{"J11", S(kVenus), gt, 2}, {"J11", n(category_counter_business), lt, 2}, {"J11", B(kVenus), gt, 17},
          {"J11", A(kVenus), gt, 99}}},
        {"Технология и предпринимательство",
         [](Session& x) {
             // The first five values only open the gate of pass 6, whose limits JupiterList
             // checks. What follows belongs to this rule: Mars over 2, Mercury's support over 7
             // and dignity over 3, and some intellectual counter.
             fallback_pass(x, 6, kJupiter, 0), tally(x, category_counter_teacher) = 1.1, x.natal.supporting_sum[kJupiter] = 6.1;
             x.benefic_points[kJupiter] = 14.1, x.profession.house_pair_contacts[310] = 2.1;
             x.aphetic_status[kSaturn] = 75.1, x.profession_significance[kMars] = 2.1;
             x.natal.supporting_sum[kMercury] = 7.1, tally(x, category_counter_intellectual) = 0.1;
             x.natal.essential_dignity_score[kMercury] = 3.1;
         },
         {{"J15", S(kMars), gt, 2}, {"J15", Sup(kMercury), gt, 7}, {"J15", n(category_counter_intellectual), gt, 0},
          {"J15", E(kMercury), gt, 3}}},
        {"Экономика Финансы",
         [](Session& x) {
             // Pass and pair are those of J1, but honour is not raised over J1's limit of 3, so
             // the finance sentence is tested without the administrator's. Key 308 again stands
             // for houses 3 and 8.
             fallback_pass(x, 0, kJupiter, kSun), x.profession.house_formula_labels[308] = "III-VIII";
             x.aphetic_status[kJupiter] = 85.1, x.natal.essential_dignity_score[kJupiter] = 3.1;
             x.profession_significance[kMars] = 0.51, x.profession_significance[kMercury] = 4.1;
             x.benefic_points[kMercury] = 6.1;
         },
         {{"J19", A(kJupiter), gt, 85}, {"J19", E(kJupiter), gt, 3}, {"J19", S(kMars), gt, 0.5},
          {"J19", S(kMercury), gt, 4}, {"J19", B(kMercury), gt, 6}}},
    });
    // clang-format on
    // A man reaches the Mars list's beauty-school row only with Mercury heading
    // and ruling the third and Venus ruling the ninth.
    for (auto [ninth, given_it] : {std::pair{kVenus, true}, std::pair{kJupiter, false}}) {
        const std::string text = given([&](Session& x) {
            // A mutable weight of 5 is over the pass 1 gate's limit of 4.5, so what decides the
            // outcome lies in the house links below.
            fallback_pass(x, 1, kMars, kVenus), x.person_sex = 1, x.natal.cross_mutable_weight = 5;
            // Slot 1 is the head of the third house's significator list, and the almuten is that
            // house's ruler. Mercury fills both in either turn; only the ninth's almuten changes,
            // Venus giving the sentence and Jupiter not.
            x.profession.house_significator_lists[3][1] = kMercury, x.natal.house_almuten[3] = kMercury;
            x.natal.house_almuten[9] = ninth;
        });
        EXPECT_EQ(text.find("Образование: Парикмахерское искусство") != std::string::npos, given_it) << ninth;
    }
}

// Jupiter's teacher and trade rows with Mercury second do not depend on each
// other: one chart can get both, in their order. The Moon's sailor follows the
// farm work for a man only.
TEST_F(FallbackListedEdges, JupiterTeacherAndTradeTogetherAndTheSailorForMenOnly) {
    // Makes a trade chart, with the teacher's values on request. The returned lambda holds its own
    // copy of the flag because it runs after this one has returned.
    const auto jupiter = [](bool teacher) {
        return [teacher](Session& x) {
            fallback_pass(x, 0, kJupiter, kMercury), x.person_sex = 2;
            x.natal.cross_cardinal_weight = 5.9, x.natal.cross_mutable_weight = 9.1;
            // A negative dignity on purpose: -6.1 meets the trade rule through its lower limit of
            // -6.
            x.natal.essential_dignity_score[kMoon] = -6.1;
            x.profession_significance[kMoon] = 0.4, x.profession_significance[kJupiter] = 0.4;
            // Leaving here keeps the trade chart bare. The values after it open the teacher rule
            // without its counter, through Chiron, Mercury and the Sun, and change nothing that
            // the trade rule has already been given.
            if (!teacher) return;
            x.aphetic_status[kChiron] = 21, x.aphetic_status[kMercury] = 76;
            x.natal.essential_dignity_score[kSun] = 4.1, x.natal.supporting_sum[kMercury] = 6.1;
            x.profession_significance[kMercury] = 1.1, x.natal.essential_dignity_score[kJupiter] = 2.6;
            x.benefic_points[kJupiter] = 14.1;
        };
    };
    // The whole text is compared, with the leading space and the line end of each sentence, so an
    // extra sentence or a changed order fails. Adding the teacher's values puts that sentence in
    // front and leaves the trade one as it was.
    EXPECT_EQ(given(jupiter(false)), " Торговля.\r\n");
    EXPECT_EQ(given(jupiter(true)), " Учитель.\r\n Торговля.\r\n");

    // Honour 0.5 and mutable weight 9.5 meet the farm rule's limits of 1 and 9 for either sex. The
    // Moon's dignity of -6 shows that the sailor's rule accepts a negative value too.
    const auto moon = [](double sex) {
        return [sex](Session& x) {
            fallback_pass(x, 9, kMoon, kSaturn), x.person_sex = sex, x.profession.career_honour_score = 0.5;
            x.natal.cross_mutable_weight = 9.5, x.natal.essential_dignity_score[kMoon] = -6;
        };
    };
    // The first place where the sentence is found must equal the text's length minus the
    // sentence's length, so it occurs once and nothing follows it. Both lengths are in bytes, so
    // the Cyrillic letters do not disturb the sum. A missing sentence gives npos, which does not
    // match.
    EXPECT_EQ(given(moon(1)).find("Mореходство."), given(moon(1)).size() - std::string("Mореходство.\r\n").size());
    EXPECT_EQ(given(moon(2)).find("Mореходство."), std::string::npos);
}

}  // namespace
