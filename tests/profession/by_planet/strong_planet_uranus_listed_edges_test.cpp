// The Uranus reading of the strong planets at the edges its rows turn on: the
// consulting and astrology chains, the gates of the electronics rows, the year
// of birth of the programmer, the inventor given twice and the sentences with
// Latin look-alike letters, each on the program's own table.
#include <gtest/gtest.h>

#include <string>

#include "chart/points.h"
#include "profession/by_planet/strong_planet_tables.h"
#include "profession/row_bounds_fixture.h"

namespace {

using namespace row_bounds;

const Slot pair_score_1_7{"Sc(1,7)", [](Session& x) -> double& { return x.profession.house_pair_score[107]; }};

// Block U1 for a Uranus significator: Mercury's aspects with Uranus in Scorpio
// open row U1.2, a little Mercury significance row U1.3.
void consulting(Session& x) {
    // The values sit just past the limits listed in ConsultingChain: support 3.1 over 3 and
    // dignity 4.1 over 4, with significance 0.6 over 0.5 on the next line. Setups that call this
    // first may then override single values.
    sig(x, kUranus), x.natal.supporting_sum[kMercury] = 3.1, x.natal.essential_dignity_score[kMercury] = 4.1;
    x.natal.sign_of_point[kUranus] = 8, x.profession_significance[kMercury] = 0.6;
}
// The same chain opened by the second significator, so that row U1.4 must find
// another alternative than a Uranus significator.
void consulting_second(Session& x) {
    // The order matters: consulting makes Uranus the significator, so clearing it with 0 has to
    // come afterwards.
    consulting(x), sig(x, 0), x.profession.significator_ranks[2] = kUranus;
}

// Block U2 for a Uranus significator, row U2.3 by the astrologer counter and
// Uranus's aphetic status.
void astrology_by_counter(Session& x) {
    // A count of 1 passes the limit of 0. The status of 66 clears both the 55 that row U2.3 asks
    // and the 65 that one alternative of row U2.4 asks, so setups for either row can start from
    // here.
    sig(x, kUranus), x.profession.category_counters[category_counter_astrologer] = 1;
    x.aphetic_status[kUranus] = 66;
}
// Row U2.3 by Uranus's karmic status and aspects.
void astrology_by_karma(Session& x) {
    // Karmic status 4.1 is over 4 and support 4.5 over 4.4. The astrologer counter is not touched,
    // so the row has to open without it.
    sig(x, kUranus), x.karmic_status[kUranus] = 4.1, x.natal.supporting_sum[kUranus] = 4.5;
}

// A man with Uranus in aspect to the MC's sign and Mercury and Saturn dignified:
// row U3.2 by its third alternative.
void electronics(Session& x) {
    // Mercury's 11 passes the limit of 10, its dignity 6 passes 5, and Saturn's dignity 5 passes
    // 4. Setups for later U3 and U4 rows build on this one, because U3.2 is the gate in front of
    // them.
    x.person_sex = 1, x.natal.aspects_mc_sign[kUranus] = 1, x.benefic_points[kMercury] = 11;
    x.natal.essential_dignity_score[kMercury] = 6, x.natal.essential_dignity_score[kSaturn] = 5;
}

// Adds a count of sentences in the finished text to the row checks of RowBounds. The row checks
// look at one row of the table and one limit at a time; times runs the whole Uranus reading, which
// is needed where the wording or the number of copies matters.
class StrongPlanetUranusListedEdges : public RowBounds {
protected:
    // How often the Uranus reading gave a sentence, on a fresh chart.
    int times(const std::string& sentence, const Setup& setup) {
        // The chart has to be renewed before the reading, or sentences left by an earlier call
        // would be counted too.
        fresh(setup);
        strong_planet_uranus_professions(s);
        const std::string& text = s.report.profession_accumulator;
        int n = 0;
        // Each search resumes one past the start of the last hit; resuming at the hit itself would
        // find the same copy forever. The match is on the bare text, so a longer sentence
        // containing it counts as well. The sentence must not be empty, since an empty string is
        // found at every position.
        for (auto at = text.find(sentence); at != std::string::npos; at = text.find(sentence, at + 1)) ++n;
        return n;
    }
};

// The rows form a chain, so a setup aimed at U1.4 must also keep U1.1 to U1.3 open. A pair of
// limits such as gt 4 and lt -4 describes a condition on size: 4.1 and -4.1 pass, while 4 and -4
// do not.
TEST_F(StrongPlanetUranusListedEdges, ConsultingChain) {
    // clang-format off
    expect_bounds(kStrongPlanet, {
        {"U", [](Session& x) { consulting(x), sig(x, kJupiter), x.natal.natal_cusp_classic_ruler[7] = kMars;
                               // With Jupiter in place of Uranus as significator, row U1.1 must
                               // open through Mars, the old ruler of house VII, whose support of
                               // 3.6 is just over 3.5.
                               x.natal.supporting_sum[kMars] = 3.6; },
         {{"U1.1", Sup(kMars), gt, 3.5}}},
        {"U", [](Session& x) { consulting(x), sig(x, kMercury), x.profession_significance[kUranus] = 1.5; },
         {{"U1.1", S(kUranus), gt, 1.4}}},
        {"U", [](Session& x) { consulting(x), x.natal.supporting_sum[kUranus] = 4.5; },
         {{"U1.2", Sup(kMercury), gt, 3}, {"U1.2", E(kMercury), gt, 4}, {"U1.2", E(kMercury), lt, -4},
          {"U1.3", S(kVenus), lt, 2}, {"U1.3", S(kMars), lt, 1.3}, {"U1.3", S(kSaturn), lt, 1.7},
          {"U1.3", S(kMercury), gt, 0.5}, {"U1.4", Sup(kUranus), gt, 4.4}, {"U1.4", hon, lt, 1}}},
        // Row U1.2 by Mercury's dignity, Jupiter's tie to the seventh and
        // Neptune's aphetic status; by Mercury's and Uranus's statuses.
        {"U",
         [](Session& x) {
             consulting(x), x.natal.sign_of_point[kUranus] = 0, x.profession.house_pair_contacts[107] = 7;
             x.natal.essential_dignity_score[kMercury] = 6.1, x.aphetic_status[kNeptune] = 64;
         },
         {{"U1.2", C(1, 7), gt, 6}, {"U1.2", E(kMercury), gt, 6}, {"U1.2", A(kNeptune), gt, 63}}},
        {"U",
         [](Session& x) {
             // The dignity drops from the 4.1 of consulting to 1.6: over the 1.5 asked here, but
             // below the 3, 4 and 6 that other alternatives of U1.2 ask, so those cannot open the
             // row instead.
             consulting(x), x.natal.sign_of_point[kUranus] = 0, x.natal.essential_dignity_score[kMercury] = 1.6;
             x.aphetic_status[kUranus] = 56, x.aphetic_status[kMercury] = 81, x.karmic_status[kUranus] = 1.1;
             x.natal.supporting_sum[kMercury] = 7.1;
         },
         {{"U1.2", E(kMercury), gt, 1.5}, {"U1.2", A(kUranus), gt, 55}, {"U1.2", A(kMercury), gt, 80},
          {"U1.2", K(kUranus), gt, 1}, {"U1.2", Sup(kMercury), gt, 7}}},
        {"U",
         [](Session& x) {
             // Mercury's 79 is over the 78 of this alternative and under the 80 of the previous
             // one, which keeps the two apart.
             consulting(x), x.natal.sign_of_point[kUranus] = 0, x.aphetic_status[kMercury] = 79;
             x.benefic_points[kMercury] = 7, x.natal.supporting_sum[kUranus] = 4.5, x.karmic_status[kMercury] = 2.1;
         },
         {{"U1.2", S(kVenus), lt, 1.4}, {"U1.2", S(kMars), lt, 1.5}, {"U1.2", hon, lt, 4},
          {"U1.2", A(kMercury), gt, 78}, {"U1.2", B(kMercury), gt, 6}, {"U1.2", Sup(kUranus), gt, 4.4},
          {"U1.2", K(kMercury), gt, 2}, {"U1.2", K(kMercury), lt, -2}}},
        // Row U1.4 for another significator: by the houses I and VII, or by
        // Mercury's own strength.
        {"U",
         [](Session& x) {
             consulting_second(x), x.benefic_points[kMercury] = 6, x.profession.house_pair_contacts[107] = 3;
             x.profession.house_pair_score[107] = 4;
         },
         {{"U1.4", B(kMercury), gt, 5}, {"U1.4", C(1, 7), gt, 2}, {"U1.4", pair_score_1_7, gt, 3}}},
        {"U",
         [](Session& x) {
             // The counterpart: 4 contacts pass the limit of 3 and a score of 2.5 passes 2, but it
             // falls short of the 3 that the previous alternative wants. Mercury's aphetic status
             // of 71 is needed in addition.
             consulting_second(x), x.aphetic_status[kMercury] = 71, x.benefic_points[kMercury] = 6.5;
             x.profession.house_pair_contacts[107] = 4, x.profession.house_pair_score[107] = 2.5;
         },
         {{"U1.4", A(kMercury), gt, 70}, {"U1.4", B(kMercury), gt, 6}, {"U1.4", C(1, 7), gt, 3},
          {"U1.4", pair_score_1_7, gt, 2}}},
        {"U",
         [](Session& x) {
             // No house contacts are set, so Mercury has to carry the row: significance 1.5 over
             // 1.4, benefic points 7.5 over 7, dignity 4.6 over 4.5. The raised significance still
             // satisfies the 0.5 of row U1.3.
             consulting_second(x), x.profession_significance[kMercury] = 1.5, x.benefic_points[kMercury] = 7.5;
             x.natal.essential_dignity_score[kMercury] = 4.6;
         },
         {{"U1.4", S(kMercury), gt, 1.4}, {"U1.4", B(kMercury), gt, 7}, {"U1.4", E(kMercury), gt, 4.5}}},
    });
    // clang-format on
}

// Row U2.4 is reached through U2.3, so its setups start from one of the two astrology helpers and
// then add what the alternative under test asks.
TEST_F(StrongPlanetUranusListedEdges, AstrologyChain) {
    // clang-format off
    expect_bounds(kStrongPlanet, {
        {"U", astrology_by_counter,
         {{"U2.3", S(kPluto), le, 1}, {"U2.3", n(category_counter_astrologer), gt, 0}, {"U2.3", A(kUranus), gt, 55}}},
        {"U", astrology_by_karma, {{"U2.3", K(kUranus), gt, 4}, {"U2.3", K(kUranus), lt, -4}, {"U2.3", Sup(kUranus), gt, 4.4}}},
        {"U",
         [](Session& x) {
             // A third way into U2.3, through Neptune: support 7.1 over 7 and status 57 over 56,
             // with Uranus at 56 over 55 and Mercury's significance at 0.9 over 0.8.
             sig(x, kUranus), x.natal.supporting_sum[kNeptune] = 7.1, x.aphetic_status[kNeptune] = 57;
             x.aphetic_status[kUranus] = 56, x.profession_significance[kMercury] = 0.9;
         },
         {{"U2.3", Sup(kNeptune), gt, 7}, {"U2.3", A(kNeptune), gt, 56}, {"U2.3", A(kUranus), gt, 55},
          {"U2.3", S(kMercury), gt, 0.8}}},
        // Row U2.4 by each of its alternatives.
        {"U",
         [](Session& x) {
             // Mercury (3) is the birth lord here. Uranus's karmic status of 2.1 passes this
             // alternative's limit of 2 but not the 4 of the karmic way into U2.3, so the counter
             // is what keeps U2.3 open.
             astrology_by_counter(x), x.natal.birth_lord_planet = Var(3.0), x.benefic_points[kMercury] = 3;
             x.karmic_status[kUranus] = 2.1, x.natal.supporting_sum[kUranus] = 5.2;
         },
         {{"U2.4", A(kUranus), gt, 65}, {"U2.4", B(kMercury), gt, 2}, {"U2.4", K(kUranus), gt, 2},
          {"U2.4", K(kUranus), lt, -2}, {"U2.4", Sup(kUranus), gt, 5.1}}},
        {"U", [](Session& x) { astrology_by_karma(x), x.natal.aspects_mc_sign[kUranus] = 1, x.benefic_points[kMercury] = 16; },
         {{"U2.4", B(kMercury), gt, 15}}},
        {"U",
         [](Session& x) {
             // Neptune at 61, Pluto at 56 and Pluto's karmic status at 1.6 each stand just over
             // their limits of 60, 55 and 1.5. TheOtherAlternatives repeats this chart with
             // Neptune as anareta and expects the row to close.
             astrology_by_counter(x), x.natal.aspects_mc_sign[kUranus] = 1, x.aphetic_status[kNeptune] = 61;
             x.aphetic_status[kPluto] = 56, x.karmic_status[kPluto] = 1.6;
         },
         {{"U2.4", hon, lt, 1}, {"U2.4", A(kNeptune), gt, 60}, {"U2.4", A(kPluto), gt, 55},
          {"U2.4", K(kPluto), gt, 1.5}}},
        {"U",
         [](Session& x) {
             astrology_by_counter(x), x.natal.aspects_mc_sign[kMercury] = 1, x.karmic_status[kUranus] = 3.1;
             // The 61 replaces the 66 of astrology_by_counter: over the 60 asked here and under
             // the 65 of another alternative, while still above the 55 that row U2.3 needs.
             x.benefic_points[kMercury] = 7, x.aphetic_status[kUranus] = 61;
             x.profession_significance[kMercury] = 0.6, x.natal.supporting_sum[kMercury] = 3.1;
         },
         {{"U2.4", K(kUranus), gt, 3}, {"U2.4", B(kMercury), gt, 6}, {"U2.4", A(kUranus), gt, 60},
          {"U2.4", S(kMercury), gt, 0.5}, {"U2.4", Sup(kMercury), gt, 3}}},
    });
    // clang-format on
}

// Row U3.2 has several ways in, tied to Uranus's aspect with the MC's sign or to the sign it
// stands in. Rows U3.6 and U3.9 come after that gate, so their setups begin with electronics and
// then choose the significator.
TEST_F(StrongPlanetUranusListedEdges, ElectronicsGates) {
    // clang-format off
    expect_bounds(kStrongPlanet, {
        {"U", electronics,
         {{"U3.2", hon, lt, 5}, {"U3.2", B(kMercury), gt, 10}, {"U3.2", E(kMercury), gt, 5},
          {"U3.2", E(kSaturn), gt, 4}}},
        {"U",
         [](Session& x) {
             // Uranus in Gemini (3), with no aspect to the MC's sign set, so the way in used by
             // electronics is not the one under test.
             x.person_sex = 1, x.natal.sign_of_point[kUranus] = 3, x.karmic_status[kMercury] = 2.1;
             x.natal.supporting_sum[kMercury] = 7.1, x.natal.essential_dignity_score[kMercury] = 3.1;
             x.natal.supporting_sum[kUranus] = 7.1;
         },
         {{"U3.2", K(kMercury), gt, 2}, {"U3.2", Sup(kMercury), gt, 7}, {"U3.2", E(kMercury), gt, 3},
          {"U3.2", Sup(kUranus), gt, 7}}},
        {"U",
         [](Session& x) {
             // In Scorpio (8) Mercury's aphetic status need only pass 46, so 47 is enough; the
             // Virgo setup that follows asks for more than 50.
             x.person_sex = 1, x.natal.sign_of_point[kUranus] = 8, x.aphetic_status[kUranus] = 56;
             x.benefic_points[kMercury] = 6, x.aphetic_status[kMercury] = 47;
         },
         {{"U3.2", hon, lt, 5}, {"U3.2", A(kUranus), gt, 55}, {"U3.2", B(kMercury), gt, 5},
          {"U3.2", A(kMercury), gt, 46}}},
        {"U",
         [](Session& x) {
             // In Virgo (6) the karmic status of Uranus counts by size, so the limits are probed
             // at both 5 and -5. Mercury's 6 benefic points pass the 5 asked here but not the 10
             // that electronics relies on.
             x.person_sex = 1, x.natal.sign_of_point[kUranus] = 6, x.natal.supporting_sum[kMercury] = 4.1;
             x.karmic_status[kUranus] = 5.1, x.benefic_points[kMercury] = 6, x.aphetic_status[kMercury] = 51;
         },
         {{"U3.2", Sup(kMercury), gt, 4}, {"U3.2", K(kUranus), gt, 5}, {"U3.2", K(kUranus), lt, -5},
          {"U3.2", B(kMercury), gt, 5}, {"U3.2", A(kMercury), gt, 50}}},
        // Row U3.6 for a Mars or a Mercury significator.
        {"U",
         [](Session& x) {
             // A Mars significator needs Uranus's significance above 1, whereas the Mercury case
             // below is content with more than 0.5. Jupiter enters as the old ruler of house III,
             // with a dignity of 12.1 measured against 12 and -12.
             electronics(x), sig(x, kMars), x.profession_significance[kUranus] = 1.1;
             x.aphetic_status[kSaturn] = 61, x.natal.natal_cusp_classic_ruler[3] = kJupiter;
             x.natal.essential_dignity_score[kJupiter] = 12.1;
         },
         {{"U3.6", S(kUranus), gt, 1}, {"U3.6", A(kSaturn), gt, 60}, {"U3.6", E(kJupiter), gt, 12},
          {"U3.6", E(kJupiter), lt, -12}}},
        {"U",
         [](Session& x) {
             electronics(x), sig(x, kMercury), x.profession_significance[kUranus] = 0.6;
             x.aphetic_status[kMercury] = 81;
         },
         {{"U3.6", S(kUranus), gt, 0.5}, {"U3.6", B(kJupiter), lt, 15}, {"U3.6", A(kMercury), gt, 80}}},
        // The programmer: born after 1940, Uranus's karmic status and aspects.
        {"U",
         [](Session& x) {
             // The limits are strict: 1941 is the first year that passes, and a karmic status of
             // exactly 0 does not, hence 0.5.
             electronics(x), sig(x, kUranus), x.work_year = 1941, x.karmic_status[kUranus] = 0.5;
             x.natal.supporting_sum[kUranus] = 2.1;
         },
         {{"U3.9", year, gt, 1940}, {"U3.9", K(kUranus), gt, 0}, {"U3.9", Sup(kUranus), gt, 2}}},
    });
    // clang-format on
}

TEST_F(StrongPlanetUranusListedEdges, InventorTwiceAndTheLookAlikeLetters) {
    // Rows U3.8 and U4.4 ask the same of Jupiter and Mercury: both or neither.
    for (auto [jupiter, given] : {std::pair{3.6, 2}, std::pair{3.5, 0}}) {
        // Counting copies shows whether the two rows agree: a result of 1 would mean that one row
        // opened without the other. A dignity of 3.5 is on the strict limit, so it yields none.
        EXPECT_EQ(times("Изобретатель.",
                        [&](Session& x) {
                            // Cancer (4) must be set after electronics and the significator are in
                            // place, as part of the same chart; Jupiter's dignity is the one value
                            // that changes between the two cases.
                            electronics(x), sig(x, kUranus), x.natal.sign_of_point[kUranus] = 4;
                            x.aphetic_status[kUranus] = 51, x.natal.essential_dignity_score[kJupiter] = jupiter;
                            x.benefic_points[kJupiter] = 6, x.aphetic_status[kMercury] = 76;
                            x.natal.supporting_sum[kMercury] = 9;
                        }),
                  given)
            << jupiter;
    }
    // The seller of electronics, with its Latin e, for a Mercury significator.
    const auto seller = [](Session& x) {
        // The same setup serves the text check and the limits, so both speak of one chart. Mutable
        // weight 7.1 passes 7 and the trade counter 1.1 passes 1.
        electronics(x), sig(x, kMercury), x.natal.cross_mutable_weight = 7.1;
        x.profession.category_counters[category_counter_trade] = 1.1;
    };
    // Retyping the sentence with Cyrillic letters throughout would look identical but make the
    // count 0.
    EXPECT_EQ(times("Продавeц электронной техники.", seller), 1);
    expect_bounds(kStrongPlanet, {{"U", seller, {{"U3.4", hon, lt, 2}, {"U3.4", Sup(kJupiter), lt, 3}, {"U3.4", mut, gt, 7}, {"U3.4", n(category_counter_trade), gt, 1}}}});
}

// The alternatives of the consulting, astrology and computer rows that open
// them on their own, each at its bounds.
TEST_F(StrongPlanetUranusListedEdges, TheOtherAlternatives) {
    // clang-format off
    expect_bounds(kStrongPlanet, {
        {"U",
         [](Session& x) {
             // Sign 0 again removes the Scorpio alternative. Mercury's dignity is left at the 4.1
             // from consulting, which is what meets the limit of 3 listed for this setup.
             consulting(x), x.natal.sign_of_point[kUranus] = 0, x.benefic_points[kMercury] = 15.1;
             x.karmic_status[kUranus] = 2.1, x.aphetic_status[kUranus] = 55.1, x.natal.supporting_sum[kUranus] = 3.1;
         },
         {{"U1.2", B(kMercury), gt, 15}, {"U1.2", K(kUranus), gt, 2}, {"U1.2", K(kUranus), lt, -2},
          {"U1.2", A(kUranus), gt, 55}, {"U1.2", Sup(kUranus), gt, 3}, {"U1.2", E(kMercury), gt, 3}}},
        {"U",
         [](Session& x) {
             // Jupiter as significator and Mars ruling house VII open U1.1 as in ConsultingChain;
             // Mercury's raised values then address U1.4, with 1.1 over 1, 11.1 over 11 and 75.1
             // over 75.
             consulting(x), sig(x, kJupiter), x.natal.natal_cusp_classic_ruler[7] = kMars;
             x.natal.supporting_sum[kMars] = 3.6, x.profession_significance[kMercury] = 1.1;
             x.benefic_points[kMercury] = 11.1, x.aphetic_status[kMercury] = 75.1;
         },
         {{"U1.4", S(kMercury), gt, 1}, {"U1.4", B(kMercury), gt, 11}, {"U1.4", A(kMercury), gt, 75}}},
        {"U",
         [](Session& x) {
             // House VII has two lords here, Mercury in the classic table and Jupiter in the vedic
             // one; the limit probed is on Jupiter's benefic points, 5.1 over 5.
             consulting(x), sig(x, kMercury), x.profession.significator_ranks[2] = kNeptune;
             x.natal.natal_cusp_classic_ruler[7] = kMercury, x.natal.vedic_house_lord[7] = kJupiter;
             x.benefic_points[kJupiter] = 5.1;
         },
         {{"U1.4", B(kJupiter), gt, 5}}},
        {"U",
         [](Session& x) {
             x.profession.significator_ranks[2] = kUranus, x.profession_significance[kUranus] = 1.1;
             // Counters are doubles, so a value such as 2.1 can stand just over a limit of 2 even
             // though the readings count in whole steps.
             x.profession.category_counters[category_counter_astrologer] = 2.1;
         },
         {{"U2.1", S(kUranus), gt, 1}, {"U2.1", n(category_counter_astrologer), gt, 2}}},
        {"U",
         [](Session& x) {
             // With Mercury as significator a count above 1 is enough, where the previous way into
             // U2.1 asked for more than 2; in exchange Uranus and Neptune must both be strong and
             // Mercury's dignity must pass 11.
             sig(x, kMercury), x.karmic_status[kUranus] = 2.6, x.aphetic_status[kUranus] = 60.1;
             x.karmic_status[kNeptune] = 2.6, x.aphetic_status[kNeptune] = 70.1;
             x.profession.category_counters[category_counter_astrologer] = 1.1;
             x.natal.essential_dignity_score[kMercury] = 11.1;
         },
         {{"U2.1", K(kUranus), gt, 2.5}, {"U2.1", A(kUranus), gt, 60}, {"U2.1", K(kNeptune), gt, 2.5},
          {"U2.1", A(kNeptune), gt, 70}, {"U2.1", n(category_counter_astrologer), gt, 1},
          {"U2.1", E(kMercury), gt, 11}}},
        {"U",
         [](Session& x) {
             // No significator is named in this setup: the row has to open on the strength of
             // Uranus, Saturn and Mercury and on a count above 3, with Mercury (3) as birth lord.
             x.aphetic_status[kUranus] = 65.1, x.benefic_points[kSaturn] = 20.1, x.natal.supporting_sum[kMercury] = 14.1;
             x.aphetic_status[kMercury] = 99.1, x.natal.birth_lord_planet = Var(3.0);
             x.natal.supporting_sum[kUranus] = 7.1, x.benefic_points[kMercury] = 6.1;
             x.profession.category_counters[category_counter_astrologer] = 3.1, x.karmic_status[kUranus] = 2.1;
         },
         {{"U2.1", A(kUranus), gt, 65}, {"U2.1", B(kSaturn), gt, 20}, {"U2.1", Sup(kMercury), gt, 14},
          {"U2.1", A(kMercury), gt, 99}, {"U2.1", Sup(kUranus), gt, 7}, {"U2.1", B(kMercury), gt, 6},
          {"U2.1", n(category_counter_astrologer), gt, 3}, {"U2.1", K(kUranus), gt, 2},
          {"U2.1", K(kUranus), lt, -2}}},
        {"U",
         [](Session& x) {
             // The karmic status of 4.1 comes from astrology_by_karma and serves twice, since both
             // U2.3 and this alternative of U2.4 put the limit at 4.
             astrology_by_karma(x), x.profession_significance[kMercury] = 1.1;
             x.profession.category_counters[category_counter_astrologer] = 1.1, x.karmic_status[kNeptune] = 3.1;
             x.benefic_points[kMercury] = 8.1, x.aphetic_status[kUranus] = 65.1;
         },
         {{"U2.4", S(kMercury), gt, 1}, {"U2.4", n(category_counter_astrologer), gt, 1}, {"U2.4", K(kNeptune), gt, 3},
          {"U2.4", B(kMercury), gt, 8}, {"U2.4", K(kUranus), gt, 4}, {"U2.4", A(kUranus), gt, 65}}},
        // The computer row's own gate and its alternatives.
        {"U", [](Session& x) { electronics(x), sig(x, kMercury), x.profession.category_counters[category_counter_astrologer] = 1.9; },
         {{"U4.1", n(category_counter_astrologer), lt, 2}}},
        {"U",
         [](Session& x) {
             // This limit is inclusive (ge), so the dignity sits exactly on 4 and still passes,
             // unlike the strict limits around it, where the setup has to go slightly beyond.
             electronics(x), sig(x, kUranus), x.natal.essential_dignity_score[kMercury] = 4;
             x.benefic_points[kJupiter] = 12.1, x.natal.supporting_sum[kMercury] = 3.1, x.natal.sign_of_point[kUranus] = 8;
             x.aphetic_status[kUranus] = 55.1, x.profession.house_pair_contacts[309] = 1.1;
             x.benefic_points[kMercury] = 11;
         },
         {{"U4.2", hon, lt, 7}, {"U4.2", E(kMercury), ge, 4}, {"U4.2", B(kJupiter), gt, 12},
          {"U4.2", Sup(kMercury), gt, 3}, {"U4.2", A(kUranus), gt, 55}, {"U4.2", C(3, 9), gt, 1}}},
        {"U",
         [](Session& x) {
             electronics(x), sig(x, kUranus), x.natal.sign_of_point[kUranus] = 5, x.aphetic_status[kUranus] = 50.1;
             x.benefic_points[kMercury] = 11, x.aphetic_status[kMercury] = 64.1;
         },
         {{"U4.2", hon, lt, 4}, {"U4.2", A(kUranus), gt, 50}, {"U4.2", A(kMercury), gt, 64}}},
        {"U",
         [](Session& x) {
             // The aspect to the MC's sign, and below it Mercury's dignity, are taken back from
             // electronics, so the row must stand on Uranus in Cancer, Jupiter's strength and
             // Mercury's support of 8.1.
             electronics(x), sig(x, kUranus), x.natal.aspects_mc_sign[kUranus] = 0, x.natal.sign_of_point[kUranus] = 4;
             x.aphetic_status[kUranus] = 50.1, x.natal.essential_dignity_score[kJupiter] = 3.6;
             x.benefic_points[kJupiter] = 5.1, x.aphetic_status[kMercury] = 75.1, x.natal.supporting_sum[kMercury] = 8.1;
             x.natal.sign_of_point[kUranus] = 4, x.natal.essential_dignity_score[kMercury] = 0;
         },
         {{"U4.2", hon, lt, 4}, {"U4.2", A(kUranus), gt, 50}, {"U4.2", Sup(kMercury), gt, 8}}},
        {"U",
         [](Session& x) {
             electronics(x), sig(x, kUranus), x.natal.sign_of_point[kUranus] = 6, x.natal.supporting_sum[kMercury] = 4.1;
             x.karmic_status[kUranus] = 5.1, x.aphetic_status[kMercury] = 60.1;
         },
         {{"U4.2", Sup(kMercury), gt, 4}, {"U4.2", K(kUranus), gt, 5}, {"U4.2", K(kUranus), lt, -5},
          {"U4.2", A(kMercury), gt, 60}}},
        {"U",
         [](Session& x) {
             // Also Virgo, but support 3.7 and karmic status 1.6 stay under the 4 and 5 of the
             // previous alternative, so that one cannot open the row in place of this one.
             electronics(x), sig(x, kUranus), x.natal.sign_of_point[kUranus] = 6, x.profession_significance[kUranus] = 0.6;
             x.natal.supporting_sum[kMercury] = 3.7, x.aphetic_status[kMercury] = 60.1, x.karmic_status[kUranus] = 1.6;
         },
         {{"U4.2", S(kUranus), gt, 0.5}, {"U4.2", Sup(kMercury), gt, 3.6}, {"U4.2", K(kUranus), gt, 1.5},
          {"U4.2", K(kUranus), lt, -1.5}}},
        // A woman's computer sentence.
        {"U",
         [](Session& x) {
             // Electronics is not called because it makes the person a man; the aspect and
             // Mercury's values it would have given are set by hand below.
             sig(x, kUranus), x.person_sex = 2, x.profession_significance[kUranus] = 0.6;
             x.natal.essential_dignity_score[kSaturn] = 20.1, x.aphetic_status[kMercury] = 90.1;
             x.karmic_status[kUranus] = 3.1, x.natal.supporting_sum[kUranus] = 9.1;
             x.natal.aspects_mc_sign[kUranus] = 1, x.benefic_points[kMercury] = 11, x.natal.essential_dignity_score[kMercury] = 6;
         },
         {{"U4.3", E(kSaturn), gt, 20}, {"U4.3", A(kMercury), gt, 90}, {"U4.3", K(kUranus), gt, 3},
          {"U4.3", Sup(kUranus), gt, 9}}},
    });
    // clang-format on
    // The anareta only as the rows name it: Neptune shuts the astrologer's
    // second alternative, Venus leaves the programmer open.
    expect_rows(scorer_block(kStrongPlanet, "U"),
                {{"astrologer, anareta Neptune",
                  [](Session& x) {
                      astrology_by_counter(x), x.natal.aspects_mc_sign[kUranus] = 1, x.aphetic_status[kNeptune] = 61;
                      x.aphetic_status[kPluto] = 56, x.karmic_status[kPluto] = 1.6;
                      // Apart from Neptune (9) as anareta this is a chart that opens U2.4 in
                      // AstrologyChain, so the refusal comes from the anareta.
                      x.natal.anareta_planet = Var(9.0);
                  },
                  "U2.4", false},
                 {"programmer, anareta Venus",
                  [](Session& x) {
                      electronics(x), sig(x, kUranus), x.work_year = 1941, x.karmic_status[kUranus] = 0.5;
                      // The programmer's chart from ElectronicsGates with Venus (4) as anareta
                      // added: the row has to stay open.
                      x.natal.supporting_sum[kUranus] = 2.1, x.natal.anareta_planet = Var(4.0);
                  },
                  "U3.9", true}});
}

// Uranus's karmic status and aspects open row U2.3; Mercury and Uranus in
// aspect to the MC's sign, Mercury dignified, the Moon the alcocoden, Jupiter
// the old ruler and Saturn the modern ruler of III, both well supported: the
// fourth alternative of the astrologer's row U2.4.
void astrology_by_rulers(Session& x) {
    // The helper's karmic status and aspects must stay as they are, since they hold U2.3 open;
    // what follows concerns U2.4.
    astrology_by_karma(x), x.natal.aspects_mc_sign[kMercury] = 1, x.natal.aspects_mc_sign[kUranus] = 1;
    x.natal.alcocoden_planet = Var(2.0), x.natal.essential_dignity_score[kMercury] = 4.1;
    // The classic and the modern ruler of house III are kept in separate tables, and each planet
    // has its own limit: Jupiter's 3.6 against 3.5, Saturn's 14.1 against 14.
    x.natal.natal_cusp_classic_ruler[3] = kJupiter, x.natal.supporting_sum[kJupiter] = 3.6;
    x.natal.natal_cusp_ruler[3] = kSaturn, x.natal.supporting_sum[kSaturn] = 14.1;
}

// A man with Uranus in Cancer, in aspect to the MC's sign and aphetic, and an
// intellectual counted already: the fourth alternative of the electronics gate
// U3.2.
void computing_by_cancer(Session& x) {
    x.person_sex = 1, x.natal.aspects_mc_sign[kUranus] = 1, x.natal.sign_of_point[kUranus] = 4;
    // Status 51 is just over 50 and a count of 1 is over 0. Mercury's points and dignities are
    // left alone, so the way in used by electronics is not what opens the gate.
    x.aphetic_status[kUranus] = 51, x.profession.category_counters[category_counter_intellectual] = 1;
}

// The astrologer by the supports of the two rulers of III, and the electronics
// gate by Uranus in Cancer, each at its bounds and at the values it names.
TEST_F(StrongPlanetUranusListedEdges, AstrologerByTheRulersOfTheThirdAndElectronicsByCancer) {
    // clang-format off
    expect_bounds(kStrongPlanet, {
        {"U", astrology_by_rulers,
         {{"U2.4", Sup(kJupiter), gt, 3.5}, {"U2.4", Sup(kSaturn), gt, 14}, {"U2.4", hon, lt, 1},
          {"U2.4", E(kMercury), gt, 4}, {"U2.4", E(kMercury), lt, -4}}},
        {"U", computing_by_cancer,
         {{"U3.2", hon, lt, 5}, {"U3.2", n(category_counter_intellectual), gt, 0}, {"U3.2", A(kUranus), gt, 50}}},
    });
    // clang-format on
    const auto with = [](void (*open)(Session&), void (*change)(Session&)) {
        // Applies open first so that change can override it. The two function pointers are
        // captured by value because the parameters are gone once with returns. Lambdas passed here
        // must capture nothing, or they would not convert to function pointers.
        return [open, change](Session& x) { open(x), change(x); };
    };
    // clang-format off
    expect_rows(scorer_block(kStrongPlanet, "U"), {
        {"astrologer by the rulers of III", astrology_by_rulers, "U2.4", true},
        {"astrologer, Saturn the anareta",
         with(astrology_by_rulers, [](Session& x) { x.natal.anareta_planet = Var(7.0); }), "U2.4", false},
        {"astrologer, the Sun the alcocoden",
         with(astrology_by_rulers, [](Session& x) { x.natal.alcocoden_planet = Var(1.0); }), "U2.4", false},
        {"astrologer, Mercury not in aspect to the MC's sign",
         with(astrology_by_rulers, [](Session& x) { x.natal.aspects_mc_sign[kMercury] = 0; }), "U2.4", false},
        {"astrologer, Uranus not in aspect to the MC's sign",
         with(astrology_by_rulers, [](Session& x) { x.natal.aspects_mc_sign[kUranus] = 0; }), "U2.4", false},
        {"astrologer, Saturn the old ruler and Jupiter the modern",
         with(astrology_by_rulers,
              [](Session& x) {
                  // The supports stay at 3.6 for Jupiter and 14.1 for Saturn; swapping the roles
                  // alone must close the row.
                  x.natal.natal_cusp_classic_ruler[3] = kSaturn, x.natal.natal_cusp_ruler[3] = kJupiter;
              }),
         "U2.4", false},
        {"electronics by Uranus in Cancer", computing_by_cancer, "U3.2", true},
        {"electronics, Uranus in Leo",
         with(computing_by_cancer, [](Session& x) { x.natal.sign_of_point[kUranus] = 5; }), "U3.2", false},
        {"electronics, Uranus not in aspect to the MC's sign",
         with(computing_by_cancer, [](Session& x) { x.natal.aspects_mc_sign[kUranus] = 0; }), "U3.2", false},
    });
    // clang-format on
}

}  // namespace
