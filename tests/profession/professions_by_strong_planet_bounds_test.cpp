// The strong-planet readings at their bounds: the other planets' significance
// that must stay low for a reading, the scores a profession asks of its planets,
// the separations of the aspect windows and the gates on the significator. Each
// case runs the program's own block on a small chart.
#include <gtest/gtest.h>

#include "chart/points.h"
#include "row_bounds_fixture.h"

namespace {

using namespace row_bounds;
// The strict and inclusive forms differ only at the bound itself, so they are not interchangeable:
// SV10.1 accepts exactly 1 in its Saturn row through le, and SV9.4 accepts exactly 3 through ge.
constexpr Op lt = Op::Below, le = Op::AtMost, gt = Op::Above, ge = Op::AtLeast;
constexpr const char* kRoutine = "professions_by_strong_planet";

// Being a plain call, it can be chained with assignments by the comma operator inside the one-line
// setups below.
void sig(Session& x, int p) { x.profession.profession_significator = p; }

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class StrongPlanetBounds : public RowBounds {};

TEST_F(StrongPlanetBounds, Venus) {
    // Each entry gives a block, a setup for the session and rows of rule, quantity, relation and
    // bound. A block comes up again when its rules need different setups: SV1 is tried with Venus
    // as significator and then with Mercury. An aspect window takes two rows, one per edge. For
    // SV3.2, 112 and 128 stand 8 either side of 120, 52 and 68 stand 8 either side of 60, while 89
    // and 91 leave only 1 either side of 90. A window ending at 180 needs just its lower edge,
    // 172.
    expect_bounds(kRoutine, {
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
             // SV3.33 is tried with Mercury, not Venus, as significator, although most of its rows
             // concern Venus.
             sig(x, kMercury);
             // These scores sit one past the bounds they answer to below: 21 over 20, 66 over 65
             // and 8 over 7. The next line does the same with 6 over 5 and 100 over 99. When a
             // bound changes, its setup value has to move with it.
             x.benefic_points[kVenus] = 21, x.aphetic_status[kNeptune] = 66, x.natal.supporting_sum[kNeptune] = 8;
             x.natal.essential_dignity_score[kVenus] = 6, x.aphetic_status[kVenus] = 100;
         },
         {{"SV3.33", B(kVenus), gt, 20}, {"SV3.33", A(kNeptune), gt, 65}, {"SV3.33", Sup(kNeptune), gt, 7},
          {"SV3.33", E(kVenus), gt, 5}, {"SV3.33", hon, lt, 4}, {"SV3.33", A(kVenus), gt, 99}}},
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
         {{"SV5.3", separation(kMoon, kNeptune), gt, 53}, {"SV5.3", separation(kMoon, kNeptune), lt, 67}}},
        {"SV5",
         [](Session& x) {
             // 1.5 is just over the 1.4 that SV5.2 asks of Neptune.
             sig(x, kNeptune), x.profession_significance[kNeptune] = 1.5;
             // Puts the pair inside the window of 82 to 97 listed below. That window is uneven, 8
             // below the square and 7 above it, while the SV5.3 window in the entry before, 53 to
             // 67, is 7 each way round 60.
             x.natal.separation_matrix[point_pair_cell(kMoon, kNeptune)] = 90;
             // Only just beyond the 171.9 edge, so a small change to either number would close the
             // gap of 0.1.
             x.natal.separation_matrix[point_pair_cell(kVenus, kMars)] = 172;
         },
         {{"SV5.3", separation(kVenus, kMars), gt, 171.9}, {"SV5.3", separation(kMoon, kNeptune), gt, 82},
          {"SV5.3", separation(kMoon, kNeptune), lt, 97}}},
        {"SV6",
         [](Session& x) {
             // Venus fills both roles here, as significator and as lord of action.
             sig(x, kVenus), x.profession.lord_of_action = kVenus;
             // These two planets are stored as Var holding a number, unlike the significator,
             // which takes a planet constant directly.
             x.natal.birth_lord_planet = Var(4.0), x.natal.alcocoden_planet = Var(3.0);
         },
         {{"SV6.1", S(kSun), lt, 2.4}, {"SV6.1", S(kJupiter), lt, 3.2}, {"SV6.1", S(kUranus), lt, 1},
          {"SV6.1", S(kMercury), lt, 3.7}, {"SV6.1", S(kPluto), lt, 1}}},
        {"SV6",
         [](Session& x) {
             // Repeats the setup of the SV6 entry above, because a setup belongs to its own entry;
             // the scores that SV6.2 needs are then added.
             sig(x, kVenus), x.profession.lord_of_action = kVenus;
             x.natal.birth_lord_planet = Var(4.0), x.natal.alcocoden_planet = Var(3.0);
             // Just over the SV6.2 bounds of 0.5, 43 and 54; the next line goes one over 11 and 1.
             x.profession_significance[kVenus] = 0.6, x.aphetic_status[kMars] = 44, x.aphetic_status[kVenus] = 55;
             x.benefic_points[kVenus] = 12, x.benefic_points[kMars] = 2;
         },
         {{"SV6.2", S(kVenus), gt, 0.5}, {"SV6.2", A(kMars), gt, 43}, {"SV6.2", A(kVenus), gt, 54},
          {"SV6.2", B(kVenus), gt, 11}, {"SV6.2", B(kMars), gt, 1}}},
        {"SV8",
         [](Session& x) {
             // A supporting sum of 2 is the smallest whole number that passes the SV8.1 row asking
             // for more than 1.
             sig(x, kVenus), x.natal.supporting_sum[kVenus] = 2;
             x.natal.birth_lord_planet = Var(4.0), x.natal.alcocoden_planet = Var(3.0);
         },
         {{"SV8.1", S(kMoon), lt, 1.1}, {"SV8.1", S(kJupiter), lt, 2.4}, {"SV8.1", Sup(kVenus), gt, 1},
          {"SV8.2", S(kPluto), lt, 1}, {"SV8.2", AL(kMars), lt, 1.5},
          {"SV8.3", S(kSun), lt, 2.1}, {"SV8.3", S(kMars), lt, 2.5}, {"SV8.3", S(kUranus), lt, 1.2}}},
        {"SV8", [](Session& x) { sig(x, kVenus), x.natal.supporting_sum[kVenus] = 2; },
         {{"SV8.1", separation(kVenus, kSaturn), lt, 8}}},
        {"SV8",
         [](Session& x) {
             // Seven points, one over the 6 that SV8.1 asks for in this entry.
             sig(x, kVenus), x.natal.supporting_sum[kVenus] = 2, x.benefic_points[kVenus] = 7;
             // The middle of the window from 112 to 128. The entry before tries the same pair
             // below 8, and one separation cannot lie in both ranges, so the two windows need
             // separate entries.
             x.natal.separation_matrix[point_pair_cell(kVenus, kSaturn)] = 120;
         },
         {{"SV8.1", B(kVenus), gt, 6}, {"SV8.1", separation(kVenus, kSaturn), gt, 112},
          {"SV8.1", separation(kVenus, kSaturn), lt, 128}}},
        {"SV9", [](Session& x) { sig(x, kVenus); },
         {{"SV9.1", S(kSun), lt, 1}, {"SV9.1", S(kMars), lt, 1.6}, {"SV9.1", S(kJupiter), lt, 2.8},
          {"SV9.1", S(kSaturn), lt, 1.6}, {"SV9.1", S(kUranus), lt, 1}, {"SV9.1", S(kMercury), lt, 1},
          {"SV9.1", S(kPluto), lt, 1}}},
        {"SV9",
         [](Session& x) {
             sig(x, kVenus), x.person_sex = 2, x.profession_significance[kNeptune] = 1.5;
             // A dignity of 3 serves two rows at once: it is above the 2.5 of SV9.3 and meets the
             // inclusive 3 of SV9.4 exactly, so lowering it even slightly would fail the second.
             x.natal.essential_dignity_score[kVenus] = 3, x.natal.supporting_sum[kNeptune] = 6;
             // Neptune's 53 has to clear 50 for SV9.3 and 52 for SV9.4, so the higher bound
             // decides the value.
             x.aphetic_status[kNeptune] = 53, x.natal.supporting_sum[kVenus] = 5;
         },
         {{"SV9.3", S(kNeptune), gt, 1.4}, {"SV9.3", E(kVenus), gt, 2.5}, {"SV9.3", Sup(kNeptune), gt, 5},
          {"SV9.3", A(kNeptune), gt, 50}, {"SV9.4", Sup(kVenus), gt, 4}, {"SV9.4", A(kNeptune), gt, 52},
          {"SV9.4", E(kVenus), ge, 3}}},
        {"SV10", [](Session& x) { sig(x, kVenus); },
         {{"SV10.1", S(kJupiter), lt, 1}, {"SV10.1", S(kMars), lt, 3}, {"SV10.1", S(kSaturn), le, 1},
          {"SV10.1", S(kUranus), lt, 1}, {"SV10.1", S(kPluto), lt, 2}}},
        {"SV11",
         [](Session& x) {
             x.person_sex = 1, sig(x, kMercury), x.profession_significance[kSaturn] = 1.3;
             // 7 clears the lower limit of 6.5 on the mutable side, and a dignity of 6 clears 5.
             x.natal.cross_mutable_weight = 7, x.natal.essential_dignity_score[kMercury] = 6;
             // One over 75 and 90 for the first two, and half a point over 4.5 for the last.
             x.aphetic_status[kMercury] = 76, x.aphetic_status[kVenus] = 91, x.natal.supporting_sum[kMercury] = 5;
             // Mars is made the ruler in slot 5 and is also given 7 points, one over the 6 in the
             // final row. Both assignments and that row name the same planet, so change them
             // together.
             x.natal.natal_cusp_classic_ruler[5] = kMars, x.benefic_points[kMars] = 7;
         },
         {{"SV11.1", S(kSaturn), gt, 1.2}, {"SV11.2", mut, gt, 6.5}, {"SV11.2", card, lt, 7},
          {"SV11.2", n(category_counter_trade), lt, 3}, {"SV11.2", n(category_counter_business), lt, 2},
          {"SV11.2", E(kMercury), gt, 5}, {"SV11.2", A(kMercury), gt, 75}, {"SV11.2", A(kVenus), gt, 90},
          {"SV11.2", Sup(kMercury), gt, 4.5}, {"SV11.2", B(kMars), gt, 6}}},
    });
}

}  // namespace
