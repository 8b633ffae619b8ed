// The strong-planet readings at their bounds: the other planets' significance
// that must stay low for a reading, the scores a profession asks of its planets,
// the separations of the aspect windows and the gates on the significator. Each
// case runs the program's own block on a small chart.
#include <gtest/gtest.h>

#include "chart/points.h"
#include "profession/row_bounds_fixture.h"

namespace {

using namespace row_bounds;


// Uranus in aspect to the MC's sign with Mercury and Saturn dignified: the gate
// of the electronics rows, for a man.
void uranus_electronics(Session& x) {
    // The comma operator runs these assignments left to right as one statement. The helper writes
    // person_sex itself, so a chart that needs another value must set it after the call, as the
    // U3.5 chart for a woman does with 2. It sets no significator, so a chart whose rows need one
    // adds it through sig.
    x.person_sex = 1, x.natal.aspects_mc_sign[kUranus] = 1, x.benefic_points[kMercury] = 11;
    x.natal.essential_dignity_score[kMercury] = 6, x.natal.essential_dignity_score[kSaturn] = 5;
}

// The empty subclass gives these tests a suite name of their own, while the set-up comes from
// RowBounds. GoogleTest wants one fixture class per suite name, so a new test under
// StrongPlanetBounds has to use this class too.
class StrongPlanetBounds : public RowBounds {};

// An entry names a block, prepares a chart in a lambda, then lists row, quantity, comparison and
// bound. A block comes back with another chart where its rows can be reached by different routes.
// The pairs of separation bounds are two edges of one window: 112 and 128 lie 8 degrees either
// side of 120, 52 and 68 the same around 60, and 89 and 91 one degree either side of 90. Under 8
// and over 172 are the windows at 0 and 180.
TEST_F(StrongPlanetBounds, Venus) {
    // clang-format off
    expect_bounds(kStrongPlanet, {
        {"SV1", [](Session& x) { sig(x, kVenus); },
         {{"SV1.1", S(kMars), lt, 1}, {"SV1.1", S(kUranus), lt, 1}, {"SV1.1", S(kPluto), lt, 1}}},
        {"SV1", [](Session& x) { sig(x, kMercury); }, {{"SV1.1", S(kVenus), gt, 0.5}}},
        {"SV3", [](Session&) {},
         {{"SV3.1", S(kMoon), lt, 2.3}, {"SV3.1", S(kUranus), lt, 1}, {"SV3.1", S(kSaturn), lt, 1.6},
          {"SV3.1", S(kJupiter), lt, 1},
          {"SV3.2", separation(kMoon, kSaturn), lt, 8}, {"SV3.2", separation(kMoon, kSaturn), gt, 172},
          {"SV3.2", separation(kMoon, kSaturn), gt, 112}, {"SV3.2", separation(kMoon, kSaturn), lt, 128},
          {"SV3.2", separation(kMoon, kSaturn), gt, 52}, {"SV3.2", separation(kMoon, kSaturn), lt, 68},
          {"SV3.2", separation(kMoon, kNeptune), gt, 89}, {"SV3.2", separation(kMoon, kNeptune), lt, 91},
          {"SV3.2", separation(kMoon, kVenus), gt, 172},
          {"SV3.14", S(kSun), lt, 1.9}, {"SV3.14", S(kMars), lt, 1}, {"SV3.14", S(kJupiter), lt, 2.4},
          {"SV3.14", S(kUranus), lt, 1}, {"SV3.14", S(kPluto), lt, 1.1}}},
        {"SV3",
         [](Session& x) {
             // The chart for SV3.33 has Mercury as significator although the scores belong to
             // Venus and Neptune. The values sit one step over their bounds: benefic points 21
             // against 20, Neptune's aphetic status 66 against 65 and its supporting sum 8 against
             // 7, then dignity 6 against 5 and aphetic status 100 against 99 for Venus. The "hon"
             // ceiling of 4 needs nothing set.
             sig(x, kMercury);
             x.benefic_points[kVenus] = 21, x.aphetic_status[kNeptune] = 66, x.natal.supporting_sum[kNeptune] = 8;
             x.natal.essential_dignity_score[kVenus] = 6, x.aphetic_status[kVenus] = 100;
         },
         {{"SV3.33", B(kVenus), gt, 20}, {"SV3.33", A(kNeptune), gt, 65}, {"SV3.33", Sup(kNeptune), gt, 7},
          {"SV3.33", E(kVenus), gt, 5}, {"SV3.33", hon, lt, 4}, {"SV3.33", A(kVenus), gt, 99}}},
        // The film director's chain: Moon and Saturn within 8 degrees, then each
        // alternative of the rows that lead to the sentence.
        {"SV3",
         [](Session& x) {
             // Five degrees lies inside the Moon and Saturn window, whose lower edge is strict: a
             // separation of exactly 0 is not above 0. This first route through SV3.3 has Venus as
             // significator and asks little dignity of her (1 against a bound of 0), but high
             // benefic points (21 against 20) and aphetic status (121 against 120).
             sep(x, kMoon, kSaturn, 5), sig(x, kVenus), x.natal.essential_dignity_score[kVenus] = 1;
             x.benefic_points[kVenus] = 21, x.aphetic_status[kVenus] = 121;
         },
         {{"SV3.2", separation(kMoon, kSaturn), gt, 0}, {"SV3.3", E(kVenus), gt, 0}, {"SV3.3", B(kVenus), gt, 20},
          {"SV3.3", A(kVenus), gt, 120}}},
        {"SV3",
         [](Session& x) {
             // The second route through SV3.3 does without Venus as significator. It asks more
             // dignity (4 against 3) and fewer benefic points (13 against 12) than the first, and
             // brings in Neptune's supporting sum, 6 against 5. Thirteen benefic points would fall
             // short of the first route's bound of 20.
             sep(x, kMoon, kSaturn, 5), x.natal.essential_dignity_score[kVenus] = 4;
             x.natal.supporting_sum[kNeptune] = 6, x.benefic_points[kVenus] = 13;
         },
         {{"SV3.3", E(kVenus), gt, 3}, {"SV3.3", Sup(kNeptune), gt, 5}, {"SV3.3", B(kVenus), gt, 12}}},
        {"SV3",
         [](Session& x) {
             // Sign 7 covers longitudes 180 to 210, and planet 3 is Mercury. This chart has to
             // carry two rows in turn: the Venus significance of 1.1 passes the bound of 1 in
             // SV3.4, and the scores below serve SV3.5.
             sep(x, kMoon, kSaturn, 5), x.natal.sign_of_point[kVenus] = 7;
             x.natal.birth_lord_planet = Var(3.0), x.profession_significance[kVenus] = 1.1;
             x.natal.essential_dignity_score[kVenus] = 4, x.benefic_points[kVenus] = 8;
             // Neptune's aphetic status of 121 is what sets SV3.5 apart from SV3.6, which asks for
             // more than 65 where this row asks for more than 120. The supporting sum of 6 passes
             // the bound of 5 that both rows use.
             x.aphetic_status[kNeptune] = 121, x.natal.supporting_sum[kNeptune] = 6;
         },
         {{"SV3.4", S(kVenus), gt, 1}, {"SV3.5", hon, lt, 5}, {"SV3.5", E(kVenus), gt, 3},
          {"SV3.5", B(kVenus), gt, 7}, {"SV3.5", A(kNeptune), gt, 120}, {"SV3.5", Sup(kNeptune), gt, 5}}},
        {"SV3",
         [](Session& x) {
             // Here Venus holds three roles: birth lord (planet 4), significator and lord of
             // action. The chart is aimed at SV3.6 and stays short of SV3.5, because Neptune's
             // aphetic status of 66 is over 65 but far below 120. Raising it past 120 would bring
             // the other row's condition within reach and blur which of the two is being tested.
             sep(x, kMoon, kSaturn, 5), x.natal.sign_of_point[kVenus] = 7;
             x.natal.birth_lord_planet = Var(4.0), sig(x, kVenus), x.profession.lord_of_action = kVenus;
             x.natal.supporting_sum[kVenus] = 6, x.aphetic_status[kNeptune] = 66, x.benefic_points[kVenus] = 8;
             // The dignity of 3.6 is fractional because the bound is 3.5. A whole 3 would fail the
             // row, and 4 would pass it less closely.
             x.natal.essential_dignity_score[kVenus] = 3.6, x.natal.supporting_sum[kNeptune] = 6;
         },
         {{"SV3.6", Sup(kVenus), gt, 5}, {"SV3.6", A(kNeptune), gt, 65}, {"SV3.6", B(kVenus), gt, 7},
          {"SV3.6", E(kVenus), gt, 3.5}, {"SV3.6", Sup(kNeptune), gt, 5}}},
        // An Aries ascendant (every cusp at 0) opens the block.
        {"SV4", [](Session&) {}, {{"SV4.1", AL(kVenus), gt, 0}, {"SV4.1", S(kMars), gt, 0.1}}},
        {"SV4", [](Session& x) { x.profession.action_lord_score[kVenus] = 1, sig(x, kVenus); },
         {{"SV4.2", hon, lt, 3}}},
        {"SV4", [](Session& x) { x.profession.action_lord_score[kVenus] = 1, sig(x, kMercury); },
         {{"SV4.3", S(kSun), lt, 2}, {"SV4.3", S(kMoon), lt, 1}, {"SV4.3", S(kUranus), lt, 1},
          {"SV4.3", S(kJupiter), lt, 1.3}, {"SV4.3", S(kPluto), lt, 1}}},
        {"SV5", [](Session& x) { sig(x, kNeptune); },
         {{"SV5.1", S(kSun), lt, 3}, {"SV5.1", S(kMoon), lt, 2}, {"SV5.1", S(kMars), lt, 1},
          {"SV5.1", S(kJupiter), lt, 2.8}, {"SV5.1", S(kUranus), lt, 1}, {"SV5.1", S(kSaturn), lt, 1},
          {"SV5.1", S(kPluto), lt, 1}, {"SV5.2", S(kNeptune), gt, 1.4}}},
        {"SV5", [](Session& x) { sig(x, kVenus); }, {{"SV5.1", Sup(kNeptune), gt, 5}}},
        {"SV5", [](Session& x) { sig(x, kNeptune), x.profession_significance[kNeptune] = 1.5; },
         {{"SV5.3", separation(kMoon, kNeptune), gt, 53}, {"SV5.3", separation(kMoon, kNeptune), lt, 67},
          {"SV5.3", separation(kVenus, kNeptune), lt, 8}, {"SV5.3", separation(kVenus, kNeptune), gt, 0}}},
        {"SV5",
         [](Session& x) {
             // Neptune's significance of 1.5 has to clear the 1.4 of SV5.2 before SV5.3 can
             // matter. This is the second aspect route of SV5.3: the Moon and Neptune at 90,
             // inside a lopsided window from 82 to 97, together with Venus and Mars at 172, a
             // tenth of a degree over the bound of 171.9. The chart above it tests the window from
             // 53 to 67 instead.
             sig(x, kNeptune), x.profession_significance[kNeptune] = 1.5;
             x.natal.separation_matrix[point_pair_cell(kMoon, kNeptune)] = 90;
             x.natal.separation_matrix[point_pair_cell(kVenus, kMars)] = 172;
         },
         {{"SV5.3", separation(kVenus, kMars), gt, 171.9}, {"SV5.3", separation(kMoon, kNeptune), gt, 82},
          {"SV5.3", separation(kMoon, kNeptune), lt, 97}}},
        {"SV6",
         [](Session& x) {
             // Venus is significator, lord of action and birth lord (4), while the alcocoden is
             // Mercury (3). The cases on this chart are ceilings on other planets, so no score has
             // to be raised for them.
             sig(x, kVenus), x.profession.lord_of_action = kVenus;
             x.natal.birth_lord_planet = Var(4.0), x.natal.alcocoden_planet = Var(3.0);
         },
         {{"SV6.1", S(kSun), lt, 2.4}, {"SV6.1", S(kJupiter), lt, 3.2}, {"SV6.1", S(kUranus), lt, 1},
          {"SV6.1", S(kMercury), lt, 3.7}, {"SV6.1", S(kPluto), lt, 1}}},
        {"SV6",
         [](Session& x) {
             // The same roles as in the chart before, now with scores for SV6.2. They stand just
             // over their bounds: Venus's significance 0.6 against 0.5, aphetic status 44 against
             // 43 for Mars and 55 against 54 for Venus, benefic points 12 against 11 and 2 against
             // 1.
             sig(x, kVenus), x.profession.lord_of_action = kVenus;
             x.natal.birth_lord_planet = Var(4.0), x.natal.alcocoden_planet = Var(3.0);
             x.profession_significance[kVenus] = 0.6, x.aphetic_status[kMars] = 44, x.aphetic_status[kVenus] = 55;
             x.benefic_points[kVenus] = 12, x.benefic_points[kMars] = 2;
         },
         {{"SV6.2", S(kVenus), gt, 0.5}, {"SV6.2", A(kMars), gt, 43}, {"SV6.2", A(kVenus), gt, 54},
          {"SV6.2", B(kVenus), gt, 11}, {"SV6.2", B(kMars), gt, 1}}},
        {"SV8",
         [](Session& x) {
             // The supporting sum of 2 passes the SV8.1 bound of 1. Venus as birth lord and
             // Mercury as alcocoden are set here and left out of the next two charts, which test
             // SV8.1 through the separation of Venus and Saturn instead.
             sig(x, kVenus), x.natal.supporting_sum[kVenus] = 2;
             x.natal.birth_lord_planet = Var(4.0), x.natal.alcocoden_planet = Var(3.0);
         },
         {{"SV8.1", S(kMoon), lt, 1.1}, {"SV8.1", S(kJupiter), lt, 2.4}, {"SV8.1", Sup(kVenus), gt, 1},
          {"SV8.2", S(kPluto), lt, 1}, {"SV8.2", AL(kMars), lt, 1.5},
          {"SV8.3", S(kSun), lt, 2.1}, {"SV8.3", S(kMars), lt, 2.5}, {"SV8.3", S(kUranus), lt, 1.2}}},
        {"SV8", [](Session& x) { sig(x, kVenus), x.natal.supporting_sum[kVenus] = 2; },
         {{"SV8.1", separation(kVenus, kSaturn), lt, 8}, {"SV8.1", separation(kVenus, kSaturn), gt, 0}}},
        {"SV8",
         [](Session& x) {
             // In the window around 120 the row also has a bound on Venus's benefic points, so 7
             // is set against 6. The chart for the window below 8 degrees sets no such points. A
             // separation of 120 is the middle of 112 to 128, which leaves 8 degrees of room on
             // both sides.
             sig(x, kVenus), x.natal.supporting_sum[kVenus] = 2, x.benefic_points[kVenus] = 7;
             x.natal.separation_matrix[point_pair_cell(kVenus, kSaturn)] = 120;
         },
         {{"SV8.1", B(kVenus), gt, 6}, {"SV8.1", separation(kVenus, kSaturn), gt, 112},
          {"SV8.1", separation(kVenus, kSaturn), lt, 128}}},
        // The writer's chain.
        {"SV8",
         [](Session& x) {
             sig(x, kVenus), x.natal.supporting_sum[kVenus] = 2;
             x.natal.birth_lord_planet = Var(4.0), x.natal.alcocoden_planet = Var(3.0);
             // Two values serve two rows at once and must meet the stricter one: benefic points of
             // 13 pass the 6 of SV8.4 and the 12 of SV8.5, and dignity 7 passes 5 and then 6.
             // Lowering the dignity to 6 would still satisfy SV8.4 but stop the chain at SV8.5.
             x.profession_significance[kVenus] = 0.6, x.benefic_points[kVenus] = 13;
             x.natal.essential_dignity_score[kVenus] = 7, x.natal.supporting_sum[kNeptune] = 5;
             x.aphetic_status[kVenus] = 100, x.benefic_points[kJupiter] = 18, x.natal.aspects_mc_sign[kVenus] = 1;
             // Mercury's supporting sum of 15 belongs to the last link, SV8.7, with its bound of
             // 14. That row lies behind SV8.4 and SV8.5, so the scores above must stay in place
             // for this one to count.
             x.natal.supporting_sum[kMercury] = 15;
         },
         {{"SV8.4", S(kVenus), gt, 0.5}, {"SV8.4", B(kVenus), gt, 6}, {"SV8.4", E(kVenus), gt, 5},
          {"SV8.5", Sup(kNeptune), gt, 4}, {"SV8.5", B(kVenus), gt, 12}, {"SV8.5", A(kVenus), gt, 99},
          {"SV8.5", E(kVenus), gt, 6}, {"SV8.5", B(kJupiter), gt, 17}, {"SV8.7", Sup(kMercury), gt, 14}}},
        {"SV9", [](Session& x) { sig(x, kVenus); },
         {{"SV9.1", S(kSun), lt, 1}, {"SV9.1", S(kMars), lt, 1.6}, {"SV9.1", S(kJupiter), lt, 2.8},
          {"SV9.1", S(kSaturn), lt, 1.6}, {"SV9.1", S(kUranus), lt, 1}, {"SV9.1", S(kMercury), lt, 1},
          {"SV9.1", S(kPluto), lt, 1}}},
        {"SV9",
         [](Session& x) {
             // The reading is for a woman, hence the 2. Venus's dignity of 3 is used twice: it is
             // over the 2.5 of SV9.3 and exactly on the bound of SV9.4, which is "ge" and so
             // accepts equality. A dignity of 2.9 would pass the first row and fail the second.
             // Neptune's aphetic status of 53 likewise clears both 50 and 52.
             sig(x, kVenus), x.person_sex = 2, x.profession_significance[kNeptune] = 1.5;
             x.natal.essential_dignity_score[kVenus] = 3, x.natal.supporting_sum[kNeptune] = 6;
             x.aphetic_status[kNeptune] = 53, x.natal.supporting_sum[kVenus] = 5;
         },
         {{"SV9.3", S(kNeptune), gt, 1.4}, {"SV9.3", E(kVenus), gt, 2.5}, {"SV9.3", Sup(kNeptune), gt, 5},
          {"SV9.3", A(kNeptune), gt, 50}, {"SV9.4", Sup(kVenus), gt, 4}, {"SV9.4", A(kNeptune), gt, 52},
          {"SV9.4", E(kVenus), ge, 3}}},
        {"SV10", [](Session& x) { sig(x, kVenus); },
         {{"SV10.1", S(kJupiter), lt, 1}, {"SV10.1", S(kMars), lt, 3}, {"SV10.1", S(kSaturn), le, 1},
          {"SV10.1", S(kUranus), lt, 1}, {"SV10.1", S(kPluto), lt, 2}}},
        // The producer's chain.
        {"SV10",
         [](Session& x) {
             // SV10.2 takes three of these values: Mercury's dignity 2 against 1, Venus's dignity
             // 7 against 6 and her karmic status 2 against 1.5. The rest feed SV10.3 and SV10.4,
             // which come later in the chain and depend on this row being met first.
             sig(x, kVenus), x.natal.essential_dignity_score[kMercury] = 2, x.natal.essential_dignity_score[kVenus] = 7;
             x.karmic_status[kVenus] = 2, x.benefic_points[kVenus] = 13, x.natal.supporting_sum[kNeptune] = 5;
             x.aphetic_status[kVenus] = 63, x.profession_significance[kVenus] = 1.1;
             // Neptune's even harmonic count of 1 equals the bound of its OddA case in SV10.3, and
             // the Venus count set last does the same for SV10.4. Change a count here and its OddA
             // case needs another look. The action lord score of 0.1 is enough because that bound
             // is 0 and strict.
             x.natal.even_harmonic_aspect_count[kNeptune] = 1, x.aphetic_status[kNeptune] = 48;
             x.profession.action_lord_score[kVenus] = 0.1, x.aphetic_status[kChiron] = 21;
             x.natal.even_harmonic_aspect_count[kVenus] = 1;
         },
         {{"SV10.2", E(kMercury), gt, 1}, {"SV10.2", E(kVenus), gt, 6}, {"SV10.2", K(kVenus), gt, 1.5},
          {"SV10.3", B(kVenus), gt, 12}, {"SV10.3", Sup(kNeptune), gt, 4.5}, {"SV10.3", A(kVenus), gt, 62},
          {"SV10.3", S(kVenus), gt, 1}, {"SV10.3", OddA(kNeptune), lt, 1}, {"SV10.3", A(kNeptune), gt, 47},
          {"SV10.3", AL(kVenus), gt, 0}, {"SV10.4", A(kChiron), gt, 20}, {"SV10.4", OddA(kVenus), lt, 1}}},
        // The photographer's row, for a man.
        {"SV10",
         [](Session& x) {
             // All the conditions tested here belong to the one row SV10.6, so a single low value
             // closes it. The year test is strict: 1950 passes and 1949 itself does not. The
             // ceilings, "hon" below 7 and Saturn's aphetic status below 90, need nothing set.
             sig(x, kVenus), x.natal.essential_dignity_score[kMars] = 4, x.natal.supporting_sum[kVenus] = 3;
             x.benefic_points[kMercury] = 2, x.work_year = 1950, x.person_sex = 1;
             x.natal.even_harmonic_aspect_count[kVenus] = 1, x.natal.supporting_sum[kMercury] = 4;
             x.aphetic_status[kNeptune] = 56, x.benefic_points[kVenus] = 6, x.natal.supporting_sum[kNeptune] = 5;
             x.natal.aspects_mc_sign[kVenus] = 1;
         },
         {{"SV10.6", hon, lt, 7}, {"SV10.6", E(kMars), gt, 3}, {"SV10.6", A(kSaturn), lt, 90},
          {"SV10.6", Sup(kVenus), gt, 2}, {"SV10.6", B(kMercury), gt, 1}, {"SV10.6", year, gt, 1949},
          {"SV10.6", Sup(kMercury), gt, 3}, {"SV10.6", A(kNeptune), gt, 55}, {"SV10.6", B(kVenus), gt, 5},
          {"SV10.6", Sup(kNeptune), gt, 4.5}}},
        {"SV11",
         [](Session& x) {
             // Saturn's significance of 1.3 opens SV11.1 (bound 1.2), and the other scores are for
             // SV11.2. Its ceilings on the cardinal cross and on the trade and business counters
             // are met by leaving those alone, while the mutable cross has to be raised to 7 to
             // pass 6.5.
             x.person_sex = 1, sig(x, kMercury), x.profession_significance[kSaturn] = 1.3;
             x.natal.cross_mutable_weight = 7, x.natal.essential_dignity_score[kMercury] = 6;
             x.aphetic_status[kMercury] = 76, x.aphetic_status[kVenus] = 91, x.natal.supporting_sum[kMercury] = 5;
             // Mars is made the ruler of cusp V, and the benefic points tested in SV11.2 are his,
             // 7 against 6. Keep the two assignments on the same planet.
             x.natal.natal_cusp_classic_ruler[5] = kMars, x.benefic_points[kMars] = 7;
         },
         {{"SV11.1", S(kSaturn), gt, 1.2}, {"SV11.2", mut, gt, 6.5}, {"SV11.2", card, lt, 7},
          {"SV11.2", n(category_counter_trade), lt, 3}, {"SV11.2", n(category_counter_business), lt, 2},
          {"SV11.2", E(kMercury), gt, 5}, {"SV11.2", A(kMercury), gt, 75}, {"SV11.2", A(kVenus), gt, 90},
          {"SV11.2", Sup(kMercury), gt, 4.5}, {"SV11.2", B(kMars), gt, 6}}},
    });
    // clang-format on
}

// J4.2 has three separate windows for the Moon and Jupiter: below 12, from 106.5 to 109, and from
// 112 to 128. A separation of 110 falls in the gap and fits none of them. In J3.1 Pluto may reach
// exactly 1 ("le"), while Uranus and Neptune must stay below it. J5.3 tightens the ceiling on Mars
// from the 2 of J5.1 to 1.
TEST_F(StrongPlanetBounds, Jupiter) {
    // clang-format off
    expect_bounds(kStrongPlanet, {
        {"J1",
         [](Session& x) {
             // Mars at 0.7 passes the 0.6 of J1.1, which comes before the ceilings of J1.2. Saturn
             // is held from two sides in that row: his significance must stay below 1.5 while his
             // benefic points, 4 here, must exceed 3.
             x.person_sex = 1, sig(x, kJupiter), x.profession_significance[kMars] = 0.7;
             x.benefic_points[kSaturn] = 4;
         },
         {{"J1.1", S(kMars), gt, 0.6}, {"J1.2", S(kVenus), lt, 1.3}, {"J1.2", S(kUranus), lt, 1},
          {"J1.2", S(kSaturn), lt, 1.5}, {"J1.2", S(kNeptune), lt, 1}, {"J1.2", B(kSaturn), gt, 3}}},
        {"J1", [](Session& x) { x.person_sex = 1, sig(x, kMercury), x.natal.cross_mutable_weight = 1; },
         {{"J1.8", B(kMercury), lt, 9}, {"J1.9", S(kSun), lt, 1}, {"J1.9", S(kVenus), lt, 1.4},
          {"J1.9", S(kMars), lt, 2}, {"J1.9", S(kUranus), lt, 1}, {"J1.9", S(kNeptune), lt, 2},
          {"J1.9", S(kPluto), lt, 1}, {"J1.9", C(3, 9), lt, 3}}},
        {"J1",
         [](Session& x) {
             // For J1.12 Jupiter is strong in dignity (7 against 6) and benefic points (18 against
             // 17), but the aphetic status it asks for is Mercury's, 91 against 90.
             x.person_sex = 1, sig(x, kJupiter), x.natal.essential_dignity_score[kJupiter] = 7;
             x.aphetic_status[kMercury] = 91, x.benefic_points[kJupiter] = 18;
         },
         {{"J1.12", hon, lt, 4}, {"J1.12", E(kJupiter), gt, 6}, {"J1.12", A(kMercury), gt, 90},
          {"J1.12", B(kJupiter), gt, 17}}},
        {"J2",
         [](Session& x) {
             // Jupiter is the significator, yet the scores J2.1 asks for belong to Mercury and
             // Pluto. The close values are Mercury's dignity 13 against 12 and Pluto's aphetic
             // status 76 against 75.
             sig(x, kJupiter), x.profession_significance[kMercury] = 0.7, x.natal.essential_dignity_score[kMercury] = 13;
             x.karmic_status[kPluto] = 3, x.aphetic_status[kPluto] = 76, x.natal.supporting_sum[kPluto] = 6;
             x.benefic_points[kMercury] = 6;
         },
         {{"J2.1", S(kMercury), gt, 0.6}, {"J2.1", E(kMercury), gt, 12}, {"J2.1", K(kPluto), gt, 2},
          {"J2.1", A(kPluto), gt, 75}, {"J2.1", Sup(kPluto), gt, 5}, {"J2.1", B(kMercury), gt, 5}}},
        {"J3", [](Session& x) { sig(x, kSun); },
         {{"J3.1", S(kVenus), lt, 1.3}, {"J3.1", S(kUranus), lt, 1}, {"J3.1", S(kNeptune), lt, 1},
          {"J3.1", S(kPluto), le, 1}}},
        {"J3", [](Session& x) { sig(x, kJupiter); }, {{"J3.1", S(kMars), gt, 1}}},
        {"J4", [](Session& x) { sig(x, kMars); },
         {{"J4.1", S(kSun), lt, 1.3}, {"J4.1", S(kMoon), lt, 1}, {"J4.1", S(kVenus), lt, 1.3},
          {"J4.1", S(kNeptune), lt, 1.7}, {"J4.2", separation(kMoon, kJupiter), lt, 12}, {"J4.2", separation(kMoon, kJupiter), gt, 0},
          {"J4.2", separation(kMoon, kJupiter), gt, 106.5}, {"J4.2", separation(kMoon, kJupiter), lt, 109},
          {"J4.2", separation(kMoon, kJupiter), gt, 112}, {"J4.2", separation(kMoon, kJupiter), lt, 128}}},
        {"J4", [](Session& x) { sig(x, kMercury); }, {{"J4.1", S(kMars), gt, 0.3}}},
        {"J5", [](Session& x) { sig(x, kJupiter); },
         {{"J5.1", S(kSun), lt, 1}, {"J5.1", S(kMoon), lt, 1}, {"J5.1", S(kMars), lt, 2},
          {"J5.1", S(kUranus), lt, 1}, {"J5.1", S(kNeptune), lt, 1.2}, {"J5.3", AL(kVenus), lt, 1},
          {"J5.3", S(kVenus), lt, 1}, {"J5.3", S(kMars), lt, 1}, {"J5.3", S(kSaturn), lt, 1}}},
        {"J5",
         [](Session& x) {
             // Mercury's auxiliary score opens J5.5, and the rest serves J5.6. Cell 309 stands for
             // houses III and IX, the first house times 100 plus the second, and is the pair the
             // C(3, 9) case names. Three contacts pass the bound of 2 here, whereas in J1.9 the
             // same pair must stay below 3.
             sig(x, kJupiter), x.profession.auxiliary_profession_score[kMercury] = 1;
             x.aphetic_status[kJupiter] = 61, x.profession.house_pair_contacts[309] = 3;
             x.natal.supporting_sum[kJupiter] = 6, x.benefic_points[kJupiter] = 7, x.karmic_status[kJupiter] = 3;
         },
         {{"J5.5", aux(kMercury), gt, 0}, {"J5.6", A(kJupiter), gt, 60}, {"J5.6", C(3, 9), gt, 2},
          {"J5.6", Sup(kJupiter), gt, 5}, {"J5.6", B(kJupiter), gt, 6}, {"J5.6", K(kJupiter), gt, 2}}},
        {"J6", [](Session& x) { sig(x, kJupiter), x.profession_significance[kMercury] = 0.3; },
         {{"J6.1", S(kMercury), gt, 0.2}, {"J6.2", S(kSun), lt, 2.1}, {"J6.2", S(kMoon), lt, 2.2},
          {"J6.2", S(kVenus), lt, 2.7}, {"J6.2", S(kMars), lt, 3}, {"J6.2", S(kUranus), lt, 2},
          {"J6.2", S(kNeptune), lt, 1.3}, {"J6.8", Sup(kJupiter), gt, 9}}},
        {"J6",
         [](Session& x) {
             // This chart follows the chain of J6: Mercury at 0.3 passes J6.1, Jupiter's
             // supporting sum of 10 passes the 9 of J6.8, then J6.9 and J6.10 read the remaining
             // scores. The chart before it stops short of J6.8 and tests that bound itself.
             sig(x, kJupiter), x.profession_significance[kMercury] = 0.3, x.natal.supporting_sum[kJupiter] = 10;
             x.profession_significance[kJupiter] = 1, x.benefic_points[kJupiter] = 18;
             x.profession_significance[kSaturn] = 0.4, x.aphetic_status[kJupiter] = 71;
         },
         {{"J6.9", S(kJupiter), gt, 0.9}, {"J6.9", B(kJupiter), gt, 17}, {"J6.10", S(kSaturn), gt, 0.3},
          {"J6.10", A(kJupiter), gt, 70}}},
        {"J7",
         [](Session& x) {
             // Mars scores for both rows: the action lord score 0.6, dignity 2 and supporting sum
             // 4 pass the 0.5, 1 and 3 of J7.1, while benefic points 10, karmic status 3 and
             // aphetic status 61 pass the 9, 2.5 and 60 of J7.2.
             sig(x, kMars), x.person_sex = 1, x.profession.action_lord_score[kMars] = 0.6;
             x.natal.essential_dignity_score[kMars] = 2, x.natal.supporting_sum[kMars] = 4;
             x.benefic_points[kMars] = 10, x.karmic_status[kMars] = 3, x.aphetic_status[kMars] = 61;
         },
         {{"J7.1", S(kUranus), lt, 1}, {"J7.1", S(kNeptune), lt, 1}, {"J7.1", AL(kMars), gt, 0.5},
          {"J7.1", E(kMars), gt, 1}, {"J7.1", Sup(kMars), gt, 3}, {"J7.2", S(kSun), lt, 1},
          {"J7.2", S(kMoon), lt, 1}, {"J7.2", S(kJupiter), lt, 1}, {"J7.2", S(kVenus), lt, 1},
          {"J7.2", B(kMars), gt, 9}, {"J7.2", K(kMars), gt, 2.5}, {"J7.2", A(kMars), gt, 60}}},
    });
    // clang-format on
}

// The ceilings on the other planets change from row to row, so a value that is harmless in one may
// close another. Mercury and Uranus must stay below 0.5 in Sa5.1 but below 1 in Sa5.9, and Venus
// may come close to 3 in Sa4.2 but only to 0.5 in Sa5.2.
TEST_F(StrongPlanetBounds, Saturn) {
    // clang-format off
    expect_bounds(kStrongPlanet, {
        {"Sa1",
         [](Session& x) {
             // Sa1.1 wants Saturn both dignified and afflicted: dignity 7 against 6 along with
             // malefic points 16 against 15. The Moon is the significator and must be strong as
             // well, with a significance of 4 against 3 and an aphetic status of 131 against 130.
             sig(x, kMoon), x.profession_significance[kSaturn] = 1.3, x.benefic_points[kMercury] = 4;
             x.aphetic_status[kMoon] = 131, x.natal.essential_dignity_score[kSaturn] = 7;
             x.malefic_points[kSaturn] = 16, x.profession_significance[kMoon] = 4;
         },
         {{"Sa1.1", S(kSaturn), gt, 1.2}, {"Sa1.1", B(kMercury), gt, 3}, {"Sa1.1", A(kMoon), gt, 130},
          {"Sa1.1", E(kSaturn), gt, 6}, {"Sa1.1", M(kSaturn), gt, 15}, {"Sa1.1", S(kMoon), gt, 3}}},
        {"Sa2", [](Session& x) { sig(x, kMoon); },
         {{"Sa2.1", S(kSun), lt, 1}, {"Sa2.1", S(kMercury), lt, 1}, {"Sa2.1", S(kVenus), lt, 1},
          {"Sa2.1", S(kMars), lt, 1}, {"Sa2.1", S(kUranus), lt, 1}, {"Sa2.1", S(kNeptune), lt, 1},
          {"Sa2.1", S(kPluto), lt, 1}}},
        {"Sa2",
         [](Session& x) {
             sig(x, kMoon), x.natal.cross_mutable_weight = 9, x.aphetic_status[kSaturn] = 91;
             // The agriculture counter is set by hand because Sa2.2 reads it as a condition and
             // needs it above 0.
             x.profession.category_counters[category_counter_agriculture] = 1;
         },
         {{"Sa2.2", hon, lt, 1}, {"Sa2.2", mut, gt, 8}, {"Sa2.2", n(category_counter_agriculture), gt, 0},
          {"Sa2.2", A(kSaturn), gt, 90}}},
        // Saturn's own significator opens the block only while the Moon is the
        // more aphetic of the Moon and Neptune.
        {"Sa2", [](Session& x) { sig(x, kSaturn), x.aphetic_status[kNeptune] = 50; }, {{"Sa2.1", A(kMoon), gt, 50}}},
        {"Sa3",
         [](Session& x) { sig(x, kSaturn), x.benefic_points[kSaturn] = 10, x.profession_significance[kMars] = 0.2; },
         {{"Sa3.1", B(kSaturn), gt, 9}, {"Sa3.1", S(kVenus), lt, 3}, {"Sa3.1", S(kMoon), lt, 1},
          {"Sa3.1", S(kMars), gt, 0.1}, {"Sa3.1", S(kUranus), lt, 1.3}}},
        {"Sa4",
         [](Session& x) { sig(x, kSaturn), x.person_sex = 1, x.natal.essential_dignity_score[kSaturn] = 5; },
         {{"Sa4.1", E(kSaturn), gt, 4}, {"Sa4.2", S(kJupiter), lt, 1}, {"Sa4.2", S(kUranus), lt, 1},
          {"Sa4.2", S(kNeptune), lt, 1}, {"Sa4.2", S(kVenus), lt, 3}, {"Sa4.7", S(kSun), lt, 1},
          {"Sa4.7", S(kMercury), lt, 1}, {"Sa4.7", S(kMars), lt, 1}, {"Sa4.7", S(kJupiter), lt, 1},
          {"Sa4.7", S(kUranus), lt, 1}, {"Sa4.7", S(kNeptune), lt, 1}, {"Sa4.7", S(kPluto), lt, 1}}},
        {"Sa5",
         [](Session& x) {
             // The mutable cross of 9 passes the 8 of Sa5.1, with the cardinal cross left under
             // its ceiling of 3. The dignity of 3 and the agriculture counter matter later, in
             // Sa5.3.
             sig(x, kSaturn), x.natal.cross_mutable_weight = 9, x.natal.essential_dignity_score[kSaturn] = 3;
             x.profession.category_counters[category_counter_agriculture] = 1;
         },
         {{"Sa5.1", S(kMercury), lt, 0.5}, {"Sa5.1", S(kMars), lt, 1}, {"Sa5.1", S(kUranus), lt, 0.5},
          {"Sa5.1", hon, lt, 1}, {"Sa5.1", mut, gt, 8}, {"Sa5.1", card, lt, 3}, {"Sa5.2", S(kSun), lt, 0.5},
          {"Sa5.2", S(kNeptune), lt, 0.5}, {"Sa5.2", AL(kMercury), lt, 1}, {"Sa5.2", S(kVenus), lt, 0.5},
          {"Sa5.2", S(kPluto), lt, 0.5}, {"Sa5.3", S(kJupiter), lt, 0.5}, {"Sa5.3", AL(kVenus), lt, 1},
          {"Sa5.3", aux(kVenus), lt, 1}, {"Sa5.3", n(category_counter_agriculture), gt, 0},
          {"Sa5.3", E(kSaturn), gt, 2}}},
        {"Sa5",
         [](Session& x) {
             // A mutable cross of 5 passes the 4.5 of Sa5.9 but not the 8 of Sa5.1, so this chart
             // tests the later row without meeting the earlier one. Saturn needs malefic and
             // benefic points together, 11 against 10 and 13 against 12.
             sig(x, kSaturn), x.person_sex = 1, x.natal.cross_mutable_weight = 5, x.aphetic_status[kSaturn] = 71;
             x.malefic_points[kSaturn] = 11, x.benefic_points[kSaturn] = 13;
         },
         {{"Sa5.9", S(kUranus), lt, 1}, {"Sa5.9", hon, lt, 8}, {"Sa5.9", S(kMercury), lt, 1},
          {"Sa5.9", mut, gt, 4.5}, {"Sa5.9", card, lt, 7}, {"Sa5.9", Sup(kJupiter), lt, 6},
          {"Sa5.9", B(kJupiter), lt, 17}, {"Sa5.9", A(kSaturn), gt, 70}, {"Sa5.9", M(kSaturn), gt, 10},
          {"Sa5.9", B(kSaturn), gt, 12}}},
    });
    // clang-format on
}

// SM5.1 can be met in two ways, which is why it has three charts: Mars above 1 by himself, or Mars
// above 0.4 together with Mercury above 1.2. The chart with Mars at 0.5 rules out the first way,
// so Mercury's bound decides. With Mercury at 1.3 the bound on Mars drops from 1 to 0.4.
TEST_F(StrongPlanetBounds, Mars) {
    // clang-format off
    expect_bounds(kStrongPlanet, {
        {"SM",
         [](Session& x) {
             sig(x, kMars), x.person_sex = 1, x.natal.supporting_sum[kMars] = 3;
             x.natal.essential_dignity_score[kJupiter] = 4, x.profession.house_pair_contacts[108] = 1;
             x.benefic_points[kMars] = 9, x.karmic_status[kPluto] = 3;
         },
         {{"SM1.2", S(kNeptune), lt, 1}, {"SM1.2", S(kVenus), lt, 1}, {"SM1.2", Sup(kMars), gt, 2.9},
          {"SM1.2", E(kJupiter), gt, 3.5}, {"SM1.2", C(1, 8), gt, 0}, {"SM1.2", B(kMars), gt, 8},
          {"SM1.2", K(kPluto), gt, 2.5}}},
        {"SM", [](Session& x) { sig(x, kMercury); },
         {{"SM2.2", S(kSun), lt, 1}, {"SM2.2", S(kUranus), lt, 1}, {"SM2.2", S(kPluto), lt, 1}}},
        {"SM", [](Session& x) { sig(x, kSaturn); },
         {{"SM4.3", S(kNeptune), lt, 0.6}, {"SM4.8", S(kSun), lt, 1}, {"SM4.8", S(kVenus), lt, 1},
          {"SM4.8", S(kMars), lt, 1}, {"SM4.8", S(kJupiter), lt, 1}, {"SM4.8", S(kUranus), lt, 1},
          {"SM4.8", S(kNeptune), lt, 1}}},
        {"SM",
         [](Session& x) {
             // SM4.9 sets Saturn against Jupiter on the same score: Saturn's supporting sum must
             // be over 8, here 9, while Jupiter's must stay under 8. The mutable cross of 8 passes
             // 7.5, and the cardinal cross is left under 4.5.
             sig(x, kSaturn), x.person_sex = 1, x.profession_significance[kSaturn] = 1.6;
             x.natal.cross_mutable_weight = 8, x.aphetic_status[kSaturn] = 91, x.natal.supporting_sum[kSaturn] = 9;
         },
         {{"SM4.9", S(kSaturn), gt, 1.5}, {"SM4.9", hon, lt, 2.5}, {"SM4.9", mut, gt, 7.5},
          {"SM4.9", card, lt, 4.5}, {"SM4.9", A(kSaturn), gt, 90}, {"SM4.9", Sup(kSaturn), gt, 8},
          {"SM4.9", Sup(kJupiter), lt, 8}}},
        {"SM", [](Session& x) { x.person_sex = 2, x.profession_significance[kSaturn] = 0.2; },
         {{"SM4.12", S(kSun), lt, 1.4}, {"SM4.12", S(kPluto), lt, 1}, {"SM4.12", S(kJupiter), lt, 1},
          {"SM4.12", S(kVenus), lt, 1.4}, {"SM4.12", S(kNeptune), lt, 1}, {"SM4.13", Sup(kJupiter), lt, 3},
          {"SM4.13", S(kSaturn), gt, 0.1}}},
        {"SM", [](Session&) {}, {{"SM5.1", S(kMars), gt, 1}}},
        {"SM", [](Session& x) { x.profession_significance[kMercury] = 1.3; }, {{"SM5.1", S(kMars), gt, 0.4}}},
        {"SM", [](Session& x) { x.profession_significance[kMars] = 0.5; }, {{"SM5.1", S(kMercury), gt, 1.2}}},
        {"SM", [](Session& x) { x.profession_significance[kMars] = 1.1, x.person_sex = 1; },
         {{"SM5.2", S(kMoon), lt, 3}, {"SM5.2", S(kPluto), lt, 1.4}, {"SM5.2", S(kJupiter), lt, 2},
          {"SM5.2", S(kNeptune), lt, 1}, {"SM5.4", S(kUranus), lt, 2}, {"SM5.4", card, lt, 5.5}}},
    });
    // clang-format on
}

// The Neptune charts build on one another: N2 runs on a chart with nothing added, N3 adds two
// scores, and N4 adds the significator and one more. The ceiling on Saturn drops along the way,
// from 2 to 1.5 to 1, so a Saturn of 1.2 would pass N2 and N3 but not N4.
TEST_F(StrongPlanetBounds, UranusAndNeptune) {
    // clang-format off
    expect_bounds(kStrongPlanet, {
        {"U", [](Session& x) { sig(x, kUranus); },
         {{"U2.2", S(kSun), lt, 1.1}, {"U2.2", S(kMoon), lt, 1.7}, {"U2.2", S(kMars), lt, 1.5},
          {"U2.2", S(kSaturn), lt, 1.4}}},
        {"U", uranus_electronics,
         {{"U3.5", S(kVenus), lt, 1.6}, {"U3.5", S(kMars), lt, 2.4}, {"U3.5", S(kNeptune), lt, 1.6}}},
        {"U", [](Session& x) { uranus_electronics(x), x.person_sex = 2; }, {{"U3.5", S(kUranus), gt, 0.5}}},
        {"U",
         [](Session& x) {
             // The helper has already set Mercury's benefic points and dignity. The scores added
             // here are different ones, so nothing it set is overwritten and the gate stays open
             // for U3.8.
             uranus_electronics(x), sig(x, kUranus), x.natal.essential_dignity_score[kJupiter] = 4;
             x.benefic_points[kJupiter] = 6, x.aphetic_status[kMercury] = 76, x.natal.supporting_sum[kMercury] = 9;
         },
         {{"U3.8", E(kJupiter), gt, 3.5}, {"U3.8", B(kJupiter), gt, 5}, {"U3.8", A(kMercury), gt, 75},
          {"U3.8", Sup(kMercury), gt, 8}}},
        {"U",
         [](Session& x) {
             // Sign 4 is Cancer. The aphetic status of 51 passes the 50 of U4.2, and the U4.3
             // ceilings on the other planets then apply, ranging from 1 for the Sun and Neptune to
             // 3 for Mars.
             x.person_sex = 1, sig(x, kUranus), x.natal.sign_of_point[kUranus] = 4;
             x.aphetic_status[kUranus] = 51, x.natal.aspects_mc_sign[kUranus] = 1;
         },
         {{"U4.2", hon, lt, 5}, {"U4.2", A(kUranus), gt, 50}, {"U4.3", S(kSun), lt, 1}, {"U4.3", S(kMoon), lt, 1.2},
          {"U4.3", S(kVenus), lt, 1.6}, {"U4.3", S(kMars), lt, 3}, {"U4.3", S(kSaturn), lt, 1.6},
          {"U4.3", S(kNeptune), lt, 1}}},
        {"N", [](Session&) {},
         {{"N2", S(kSun), lt, 1.2}, {"N2", S(kMoon), lt, 1.3}, {"N2", S(kMars), lt, 1}, {"N2", S(kSaturn), lt, 2},
          {"N2", S(kUranus), lt, 1}, {"N2", S(kPluto), lt, 1}}},
        {"N", [](Session& x) { x.karmic_status[kNeptune] = 6, x.aphetic_status[kVenus] = 100; },
         {{"N3", hon, lt, 1}, {"N3", S(kSaturn), lt, 1.5}, {"N3", K(kNeptune), gt, 5}, {"N3", A(kVenus), gt, 99}}},
        {"N",
         [](Session& x) {
             // The two scores of N3 are repeated, 6 against 5 and 100 against 99, and N4 is
             // reached by adding Neptune as significator and his aphetic status of 71 against 70.
             x.karmic_status[kNeptune] = 6, x.aphetic_status[kVenus] = 100, sig(x, kNeptune);
             x.aphetic_status[kNeptune] = 71;
         },
         {{"N4", S(kSaturn), lt, 1}, {"N4", A(kNeptune), gt, 70}}},
    });
    // clang-format on
}

}  // namespace
