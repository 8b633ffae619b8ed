// The general profession lists at the edges of the rows the earlier bounds left
// open: Mercury's programmer, radio, engineer and chemistry rows, the Mars
// branch's healer, dentist, nurse, aviation and flight-attendant rows, and the
// electronics rows of Uranus. Each case runs the program's own branch.
#include <gtest/gtest.h>

#include <string>

#include "chart/points.h"
#include "profession/by_planet/professions_by_planet_inner.h"
#include "profession/row_bounds_fixture.h"
#include "reading/profession_emitter.h"

namespace {

using namespace row_bounds;
// Covers rows of the general lists that turn on finer conditions, and also the text and counters
// that a whole run leaves behind. Small setup functions build the common charts for Mercury, Mars
// and Uranus, and test entries call one first and then add or overwrite inputs, so later
// assignments win. Bounds go through expect_bounds, as limits on a single input. Tests about
// wording, order of lines or counters use the fixture's given, which runs the full fallback on a
// fresh session and hands back the accumulated text. The counters stay in the shared session
// afterwards, and must be read before the next fresh chart.
void general_second(Session& x, int p) { x.profession.significator_ranks[2] = p; }
// A bound needs a reference to the input, so that the check can write a value into the chart as
// well as read it. The explicit return type matters: without it the lambda would return a copy.
// With 30 degrees to a sign, the end of Taurus is 60 and the end of Capricorn is 300.
const Slot position_of_mercury{"pos(3)", [](Session& x) -> double& { return x.natal_positions[kMercury]; }};

// A man with a Mercury lord and significator, Mercury dignified: rows MeB and
// MeC open.
void mercury_man(Session& x) {
    // The dignity of 3 passes the MeB limit of 2. That row also accepts values below -2, so a weak
    // Mercury opens it as well as a strong one, and only the band from -2 to 2 keeps it shut.
    birth_lord(x, kMercury), sig(x, kMercury), x.person_sex = 1, x.natal.essential_dignity_score[kMercury] = 3;
}
// Row MeH open: Mars signified, a mutable chart, an intellectual counter and
// Mercury active and aphetic.
void mercury_trades(Session& x) {
    // These are the MeH inputs: a mutable weight of 9 over 8, an aphetic Mercury of 56 over 55 and
    // Mars just above 0. The honour score and the cardinal weight are left alone because MeH
    // limits both from above.
    birth_lord(x, kMercury), sig(x, kMercury), x.profession_significance[kMars] = 0.1, x.person_sex = 1;
    x.natal.cross_mutable_weight = 9, x.profession.category_counters[category_counter_intellectual] = 1;
    x.profession.action_lord_score[kMercury] = 0.1, x.aphetic_status[kMercury] = 56;
}
// The Mars branch past its row Ma3 by a Saturn significator and Mars's significance.
void mars_saturn(Session& x) {
    // The 0.8 is chosen to exceed the 0.7 that Ma3 requires with this significator. The second
    // significator is not set here, and setups that need one add it with general_second.
    birth_lord(x, kMars), sig(x, kSaturn), x.profession_significance[kMars] = 0.8;
}
// The Mars branch at row Ma12 with Uranus signified.
void mars_uranus(Session& x, double sex) {
    // The sex is a parameter because the later rows differ by it: the tests pass 1 for Ma14 and
    // Ma15 and 2 for Ma16. Uranus at 0.1 is enough for Ma12, and callers raise it to 1.1 when they
    // want to pass the limit of 1 in Ma14.
    birth_lord(x, kMars), x.person_sex = sex, x.profession_significance[kUranus] = 0.1;
}
// A man with a Uranus lord.
void uranus_man(Session& x) { birth_lord(x, kUranus), x.person_sex = 1; }
// Row Ur7 by its third alternative: Uranus in Cancer in aspect to the MC's sign.
void uranus_cancer(Session& x) {
    // The base setup runs first and the rest is laid over it. An aphetic status of 51 passes the
    // limit of 50 that applies to this way into Ur7, but would not pass the 55 that the row asks
    // for with Uranus in sign 8.
    uranus_man(x), x.natal.aspects_mc_sign[kUranus] = 1, x.natal.sign_of_point[kUranus] = 4;
    x.profession.category_counters[category_counter_intellectual] = 1, x.aphetic_status[kUranus] = 51;
}

// Adds a way to look at the whole output of the lists, for the cases where a row by itself shows
// too little: two rows speaking in one call, one row raising a counter that another reads, or the
// exact characters of a line.
class GeneralFallbackListedEdges : public RowBounds {
protected:
    // The lines the general lists gave on a fresh chart with an empty section.
    std::string given(const Setup& setup) {
        // The empty-section marker is set before the caller's setup runs, so every text test
        // starts from the same state and a setup could still override it.
        fresh([&](Session& x) {
            x.report.profession_text_length = kProfessionNothingEmitted;
            setup(x);
        });
        // Runs the complete fallback and not a single branch table, so the choice of branch by
        // birth lord is part of what is tested.
        professions_general_fallback(s);
        // Returning a string by value copies the text, which lets a test keep one result while a
        // second call resets the session.
        return s.report.profession_accumulator;
    }
};

// Several rows here have alternative conditions, so each way gets its own chart. MeE opens on
// Uranus's significance with Mercury's points, or on Uranus's supporting sum with Saturn. MeK
// likewise opens through Uranus and Jupiter, or through Mercury's action lord score and the
// technical counter.
TEST_F(GeneralFallbackListedEdges, MercuryRows) {
    // clang-format off
    expect_bounds(kGeneralFallback, {
        {"Mercury", mercury_man, {{"MeB", E(kMercury), gt, 2}, {"MeB", E(kMercury), lt, -2}}},
        {"Mercury",
         [](Session& x) {
             // The karmic status of Uranus counts by size in MeE2: above 4 or below -4. The chart
             // starts at 4.1, and the value has to be carried across to the negative side to test
             // the other limit.
             mercury_man(x), x.profession_significance[kUranus] = 0.6, x.benefic_points[kMercury] = 3;
             x.work_year = 1951, x.karmic_status[kUranus] = 4.1;
         },
         {{"MeC", S(kMars), lt, 1}, {"MeC", S(kSaturn), lt, 1}, {"MeC", S(kPluto), lt, 1},
          {"MeE", S(kUranus), gt, 0.5}, {"MeE", B(kMercury), gt, 2}, {"MeE2", year, gt, 1950},
          {"MeE2", K(kUranus), gt, 4}, {"MeE2", K(kUranus), lt, -4}}},
        {"Mercury",
         [](Session& x) {
             // Uranus's significance is not set, so the first way into MeE is shut. The supporting
             // sum of 1.9 stands just above 1.8.
             mercury_man(x), x.natal.supporting_sum[kUranus] = 1.9, x.profession_significance[kSaturn] = 0.1;
         },
         {{"MeE", Sup(kUranus), gt, 1.8}, {"MeE", S(kSaturn), gt, 0}}},
        {"Mercury",
         [](Session& x) {
             // The karmic status of Uranus at 2.1 feeds two rows with different limits. MeD needs
             // more than 1, while MeG needs more than 2 or less than -2. At 1.5 the MeD bound
             // would pass and the MeG bound would fail.
             mercury_man(x), x.natal.aspects_mc_sign[kMercury] = 1, x.karmic_status[kUranus] = 2.1;
             x.aphetic_status[kUranus] = 61, x.profession_significance[kMercury] = 1.1;
             x.karmic_status[kMercury] = 2.1, x.profession.category_counters[category_counter_intellectual] = 1;
         },
         {{"MeD", K(kUranus), gt, 1}, {"MeD", A(kUranus), gt, 60}, {"MeF", S(kMercury), gt, 1},
          {"MeF", K(kMercury), gt, 2}, {"MeG", n(category_counter_intellectual), gt, 0},
          {"MeG", K(kUranus), gt, 2}, {"MeG", K(kUranus), lt, -2}}},
        {"Mercury",
         [](Session& x) {
             // Contacts of houses 3 and 10, cell 310, are read by both MeJ and MeN with the same
             // limit of 2. Venus at 55 sits just below the 56 that MeJ sets as its upper limit.
             mercury_trades(x), x.profession.house_pair_contacts[310] = 3, x.natal.essential_dignity_score[kMercury] = 1;
             x.aphetic_status[kVenus] = 55, x.profession_significance[kNeptune] = 0.6;
             x.profession.house_pair_contacts[309] = 3;
         },
         {{"MeJ", C(3, 10), gt, 2}, {"MeJ", E(kMercury), gt, 0}, {"MeJ", A(kVenus), lt, 56},
          {"MeN", S(kNeptune), gt, 0.5}, {"MeN", C(3, 10), gt, 2}, {"MeN", C(3, 9), gt, 2}}},
        {"Mercury",
         [](Session& x) { mercury_trades(x), x.profession_significance[kUranus] = 0.1, x.karmic_status[kJupiter] = 4.1; },
         {{"MeK", S(kUranus), gt, 0}, {"MeK", K(kJupiter), gt, 4}}},
        {"Mercury", [](Session& x) { mercury_trades(x), x.profession.category_counters[category_counter_technical] = 1; },
         {{"MeK", AL(kMercury), gt, 0}, {"MeK", n(category_counter_technical), gt, 0}}},
        // The trades by the sign of the significator: up to the end of Taurus, and
        // the sign of Capricorn up to its last degree; then the honour below 2.
        {"Mercury", [](Session& x) { mercury_trades(x), x.natal_positions[kMercury] = 30; },
         {{"MeL2", position_of_mercury, lt, 60}, {"MeM", hon, lt, 2}}},
        {"Mercury", [](Session& x) { mercury_trades(x), x.natal_positions[kMercury] = 280; },
         {{"MeL2", position_of_mercury, lt, 300}}},
    });
    // clang-format on
}

// The rows from Ma6 to Ma8 build on a Saturn significator, those from Ma14 to Ma16 on a signified
// Uranus. Ma7 and Ma15 each have two ways in, and their charts leave the other way's input unset.
TEST_F(GeneralFallbackListedEdges, MarsRows) {
    // clang-format off
    expect_bounds(kGeneralFallback, {
        {"Mars",
         [](Session& x) {
             // Saturn as first significator and Neptune as second open the path to Ma6. Uranus's
             // karmic status is again tested on both sides, beyond 6 and beyond -6.
             mars_saturn(x), general_second(x, kNeptune), x.aphetic_status[kUranus] = 66, x.aphetic_status[kPluto] = 56;
             x.profession.category_counters[category_counter_astrologer] = 4, x.natal.supporting_sum[kNeptune] = 10;
             x.karmic_status[kUranus] = 7;
         },
         {{"Ma6", A(kUranus), gt, 65}, {"Ma6", n(category_counter_astrologer), gt, 3},
          {"Ma6", A(kPluto), gt, 55}, {"Ma6", C(3, 10), lt, 1}, {"Ma6", Sup(kNeptune), gt, 9},
          {"Ma6", K(kUranus), gt, 6}, {"Ma6", K(kUranus), lt, -6}}},
        {"Mars",
         [](Session& x) {
             // Cells 112 and 106 are the house pairs 1 with 12 and 1 with 6. Their limits differ,
             // above 0 and above 3, so one contact suffices for the first pair while the second
             // needs four when counted in whole contacts.
             mars_saturn(x), x.profession.action_lord_score[kMars] = 0.6, x.natal.supporting_sum[kSaturn] = 10;
             x.natal.essential_dignity_score[kSaturn] = 9, x.benefic_points[kMars] = 15;
             x.profession.house_pair_contacts[112] = 1, x.profession.house_pair_contacts[106] = 4;
         },
         {{"Ma7", AL(kMars), gt, 0.5}, {"Ma7", Sup(kSaturn), gt, 9}, {"Ma7", E(kSaturn), gt, 8},
          {"Ma7", B(kMars), gt, 14}, {"Ma7", C(1, 12), gt, 0}, {"Ma7", C(1, 6), gt, 3}}},
        {"Mars",
         [](Session& x) {
             // Another way into Ma7: the sign of the tenth Vedic house and Saturn's sidereal sign
             // are both set to 5 so that they agree, and houses 10 and 12 have 3 contacts in cell
             // 1012. The strong Saturn and Mars scores of the previous chart are left out.
             mars_saturn(x), x.profession.house_pair_contacts[1012] = 3, x.vedic.vedic_house_sign[10] = 5;
             x.natal.sidereal_sign_saturn = 5;
         },
         {{"Ma7", C(10, 12), gt, 2}}},
        {"Mars",
         [](Session& x) {
             // Two of these values must stay low and one high: 3.9 is under 4, 1.9 is under 2 and
             // 8.1 is over 8. Fractions keep the chart close to each limit.
             mars_saturn(x), x.person_sex = 2, x.natal.cross_cardinal_weight = 3.9, x.natal.cross_mutable_weight = 8.1;
             x.profession.house_pair_contacts[310] = 1.9;
         },
         {{"Ma8", card, lt, 4}, {"Ma8", mut, gt, 8}, {"Ma8", C(3, 10), lt, 2}}},
        {"Mars", [](Session& x) { mars_uranus(x, 1), x.karmic_status[kUranus] = 5.1, x.profession_significance[kMercury] = 0.1; },
         {{"Ma14", K(kUranus), gt, 5}, {"Ma15", S(kMercury), gt, 0}}},
        {"Mars", [](Session& x) { mars_uranus(x, 1), x.profession_significance[kUranus] = 1.1; },
         {{"Ma14", S(kUranus), gt, 1}}},
        {"Mars", [](Session& x) { mars_uranus(x, 1), x.profession_significance[kUranus] = 1.1, x.profession.action_lord_score[kMercury] = 0.1; },
         {{"Ma15", AL(kMercury), gt, 0}}},
        {"Mars",
         [](Session& x) { mars_uranus(x, 2), x.karmic_status[kUranus] = 4.1, x.benefic_points[kVenus] = 18; },
         {{"Ma16", n(category_counter_intellectual), lt, 1}, {"Ma16", K(kUranus), gt, 4}, {"Ma16", B(kVenus), gt, 17}}},
    });
    // clang-format on
}

// Row Ma5 reads the pair of the first two significators either way round, and
// nothing else.
TEST_F(GeneralFallbackListedEdges, MarsHealerOnlyForSaturnAndNeptuneAsTheFirstTwo) {
    // Takes the Mars table alone, since the question is which of its rows held and not what text
    // came out.
    const notation::Table& mars = scorer_block(kGeneralFallback, "Mars");
    const struct {
        int first, second;
        bool held;
    } pairs[] = {{kSaturn, kNeptune, true}, {kNeptune, kSaturn, true}, {kSaturn, kUranus, false}, {kNeptune, kNeptune, false}, {kSaturn, kSaturn, false}};
    for (const auto& p : pairs) {
        // The lambda captures the pair by reference, and run uses it within this same loop pass,
        // while the pair is still alive.
        const auto r = run(mars, [&](Session& x) {
            birth_lord(x, kMars), sig(x, p.first), general_second(x, p.second), x.profession_significance[kMars] = 0.8;
            x.profession.house_pair_contacts[310] = 3, x.benefic_points[kMars] = 6;  // Ma3 (b) for any significator
        });
        // Ma3 has to hold for every pair. Otherwise a shut Ma5 could simply mean that the chart
        // never got that far, and the three negative cases would prove nothing.
        EXPECT_TRUE(r.rows.held("Ma3")) << p.first << " " << p.second;
        // Saturn with Uranus shows that one matching planet is not enough, and the doubled pairs
        // show that both planets must be present, not one of them twice.
        EXPECT_EQ(r.rows.held("Ma5"), p.held) << p.first << " " << p.second;
    }
}

// Ur7 and Ur12 are each a list of alternatives keyed to the sign of Uranus, with their own limits
// in each. The honour limit, for example, is 4 in one way and 5 in another. Check the sign in the
// setup before comparing limits between entries, since the same row name can carry different
// numbers.
TEST_F(GeneralFallbackListedEdges, UranusRows) {
    // clang-format off
    expect_bounds(kGeneralFallback, {
        {"Uranus",
         [](Session& x) {
             // With Uranus in sign 3 the Ur7 bounds concern Mercury and Saturn, and no aphetic
             // status is needed.
             uranus_man(x), x.natal.sign_of_point[kUranus] = 3, x.karmic_status[kMercury] = 2.1;
             x.natal.supporting_sum[kMercury] = 7.1, x.natal.essential_dignity_score[kMercury] = 3.1;
             x.natal.supporting_sum[kSaturn] = 7.1;
         },
         {{"Ur7", K(kMercury), gt, 2}, {"Ur7", Sup(kMercury), gt, 7}, {"Ur7", E(kMercury), gt, 3},
          {"Ur7", Sup(kSaturn), gt, 7}}},
        {"Uranus",
         [](Session& x) {
             uranus_man(x), x.natal.sign_of_point[kUranus] = 8, x.aphetic_status[kUranus] = 56;
             x.benefic_points[kMercury] = 6, x.aphetic_status[kMercury] = 49;
         },
         {{"Ur7", hon, lt, 4}, {"Ur7", A(kUranus), gt, 55}, {"Ur7", B(kMercury), gt, 5}, {"Ur7", A(kMercury), gt, 48}}},
        {"Uranus", uranus_cancer,
         {{"Ur7", hon, lt, 5}, {"Ur7", n(category_counter_intellectual), gt, 0}, {"Ur7", A(kUranus), gt, 50}}},
        {"Uranus",
         [](Session& x) {
             // For sign 6 the Ur7 limit on Mercury's aphetic status is 50, where the entry for
             // sign 8 had 48. Uranus's karmic status may pass on either side, above 5 or below -5.
             uranus_man(x), x.natal.sign_of_point[kUranus] = 6, x.natal.supporting_sum[kMercury] = 4.1;
             x.karmic_status[kUranus] = 5.1, x.benefic_points[kMercury] = 6, x.aphetic_status[kMercury] = 51;
         },
         {{"Ur7", Sup(kMercury), gt, 4}, {"Ur7", K(kUranus), gt, 5}, {"Ur7", K(kUranus), lt, -5},
          {"Ur7", B(kMercury), gt, 5}, {"Ur7", A(kMercury), gt, 50}}},
        {"Uranus", [](Session& x) { uranus_cancer(x), x.natal.cross_mutable_weight = 8.1; },
         {{"Ur8", hon, lt, 2}, {"Ur8", Sup(kJupiter), lt, 3}, {"Ur8", mut, gt, 8}}},
        {"Uranus",
         [](Session& x) {
             // Ur9 is reached from a chart that already opens Ur7, and adds strong values for
             // Jupiter and Mercury. The dignity of 3.6 is just over the limit of 3.5.
             uranus_cancer(x), x.natal.essential_dignity_score[kJupiter] = 3.6, x.benefic_points[kJupiter] = 6;
             x.aphetic_status[kMercury] = 76, x.natal.supporting_sum[kMercury] = 8.1;
         },
         {{"Ur9", E(kJupiter), gt, 3.5}, {"Ur9", B(kJupiter), gt, 5}, {"Ur9", A(kMercury), gt, 75},
          {"Ur9", Sup(kMercury), gt, 8}}},
        {"Uranus",
         [](Session& x) {
             // In Ur10 the dignities of Saturn and Mercury count by size, beyond 1 and beyond 3.5
             // in either direction, but Uranus's karmic status only has to be above 0.
             uranus_cancer(x), x.natal.essential_dignity_score[kSaturn] = 1.1, x.karmic_status[kUranus] = 0.1;
             x.natal.essential_dignity_score[kMercury] = 3.6, x.natal.supporting_sum[kUranus] = 2.1;
         },
         {{"Ur10", E(kSaturn), gt, 1}, {"Ur10", E(kSaturn), lt, -1}, {"Ur10", K(kUranus), gt, 0},
          {"Ur10", E(kMercury), gt, 3.5}, {"Ur10", E(kMercury), lt, -3.5}, {"Ur10", Sup(kUranus), gt, 2}}},
        {"Uranus", [](Session& x) { uranus_man(x), sig(x, kMercury), x.profession_significance[kUranus] = 0.6; },
         {{"Ur11", S(kUranus), gt, 0.5}}},
        // Row Ur12 by each of its alternatives, for a Uranus significator.
        {"Uranus",
         [](Session& x) {
             uranus_man(x), sig(x, kUranus), x.natal.sign_of_point[kUranus] = 5, x.aphetic_status[kUranus] = 51;
             x.benefic_points[kMercury] = 6, x.aphetic_status[kMercury] = 65;
         },
         {{"Ur12", hon, lt, 4}, {"Ur12", A(kUranus), gt, 50}, {"Ur12", B(kMercury), gt, 5},
          {"Ur12", A(kMercury), gt, 64}}},
        {"Uranus",
         [](Session& x) {
             // Ur13 follows Ur12 and asks for Mercury above 0.5 in one of two measures. Here it is
             // the significance, and the next chart uses the action lord score with the
             // significance left unset.
             uranus_man(x), sig(x, kUranus), x.natal.sign_of_point[kUranus] = 4, x.aphetic_status[kUranus] = 51;
             x.natal.aspects_mc_sign[kUranus] = 1, x.profession_significance[kMercury] = 0.6;
         },
         {{"Ur12", hon, lt, 5}, {"Ur12", A(kUranus), gt, 50}, {"Ur13", S(kMercury), gt, 0.5}}},
        {"Uranus",
         [](Session& x) {
             uranus_man(x), sig(x, kUranus), x.natal.sign_of_point[kUranus] = 4, x.aphetic_status[kUranus] = 51;
             x.natal.aspects_mc_sign[kUranus] = 1, x.profession.action_lord_score[kMercury] = 0.6;
         },
         {{"Ur13", AL(kMercury), gt, 0.5}}},
        {"Uranus",
         [](Session& x) {
             // The stricter of two ways into Ur12 with Uranus in sign 6: a supporting sum above 4
             // and a karmic status above 5, in return for a points limit of only 5.
             uranus_man(x), sig(x, kUranus), x.natal.sign_of_point[kUranus] = 6, x.natal.supporting_sum[kMercury] = 4.1;
             x.karmic_status[kUranus] = 5.1, x.benefic_points[kMercury] = 6, x.aphetic_status[kMercury] = 61;
         },
         {{"Ur12", Sup(kMercury), gt, 4}, {"Ur12", K(kUranus), gt, 5}, {"Ur12", B(kMercury), gt, 5},
          {"Ur12", A(kMercury), gt, 60}}},
        {"Uranus",
         [](Session& x) {
             // No aspect to the MC's sign is set, so the way used in the two Ur13 charts is
             // closed. The cardinal weight of 7.9 stays under its limit of 8, and Uranus needs
             // more than 55 here where the aspect way needs 50.
             uranus_man(x), sig(x, kUranus), x.natal.sign_of_point[kUranus] = 4, x.aphetic_status[kUranus] = 56;
             x.natal.cross_cardinal_weight = 7.9, x.natal.essential_dignity_score[kJupiter] = 3.6;
             x.benefic_points[kJupiter] = 6, x.aphetic_status[kMercury] = 76, x.natal.supporting_sum[kMercury] = 8.1;
         },
         {{"Ur12", hon, lt, 4}, {"Ur12", card, lt, 8}, {"Ur12", E(kJupiter), gt, 3.5}, {"Ur12", B(kJupiter), gt, 5},
          {"Ur12", A(kMercury), gt, 75}, {"Ur12", Sup(kMercury), gt, 8}, {"Ur12", A(kUranus), gt, 55}}},
        {"Uranus",
         [](Session& x) {
             // The looser way for sign 6. A supporting sum of 3.7 and a karmic status of 1.6 would
             // fail the limits of 4 and 5 in the stricter way, so this chart can only pass by the
             // lower limits of 3.6 and 1.5. Mercury's points must exceed 7 in exchange.
             uranus_man(x), sig(x, kUranus), x.natal.sign_of_point[kUranus] = 6, x.natal.supporting_sum[kMercury] = 3.7;
             x.aphetic_status[kMercury] = 61, x.benefic_points[kMercury] = 8, x.karmic_status[kUranus] = 1.6;
         },
         {{"Ur12", Sup(kMercury), gt, 3.6}, {"Ur12", A(kMercury), gt, 60}, {"Ur12", B(kMercury), gt, 7},
          {"Ur12", K(kUranus), gt, 1.5}, {"Ur12", K(kUranus), lt, -1.5}}},
        {"Uranus",
         [](Session& x) {
             uranus_man(x), sig(x, kUranus), x.natal.sign_of_point[kUranus] = 4, x.aphetic_status[kUranus] = 51;
             x.natal.aspects_mc_sign[kUranus] = 1, x.profession_significance[kMercury] = 0.6;
             x.natal.essential_dignity_score[kSaturn] = 3.1, x.natal.essential_dignity_score[kJupiter] = 3.6;
             x.benefic_points[kJupiter] = 6, x.aphetic_status[kMercury] = 76, x.natal.supporting_sum[kMercury] = 8.1;
         },
         {{"Ur14", E(kSaturn), gt, 3}, {"Ur14", E(kJupiter), gt, 3.5}, {"Ur14", B(kJupiter), gt, 5},
          {"Ur14", A(kMercury), gt, 75}, {"Ur14", Sup(kMercury), gt, 8}}},
    });
    // clang-format on
}

// Both inventor rows can speak in one call, around the electronics lines.
TEST_F(GeneralFallbackListedEdges, UranusInventorTwice) {
    // Combines the Cancer chart, which opens Ur7, with a Uranus significator and the strong values
    // that Ur9 and Ur14 ask for, so that both inventor rows are open in the same run.
    const std::string text = given([](Session& x) {
        uranus_cancer(x), sig(x, kUranus), x.profession_significance[kMercury] = 0.6;
        x.natal.essential_dignity_score[kSaturn] = 3.1, x.natal.essential_dignity_score[kJupiter] = 3.6;
        x.benefic_points[kJupiter] = 6, x.aphetic_status[kMercury] = 76, x.natal.supporting_sum[kMercury] = 8.1;
    });
    // The assertion below has to stop the test when the word is missing. npos is the largest size
    // value, so adding 1 would wrap to 0 and the second search would start again from the
    // beginning.
    const auto first = text.find("Изобретатель.");
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_NE(text.find("Изобретатель.", first + 1), std::string::npos) << text;
    // The full stop and space tell this line apart from the longer one that begins with the same
    // word and a comma. If it were missing, find would give npos, which is greater than any
    // position, and the comparison would fail.
    EXPECT_LT(text.find("Электронщик. "), first) << text;
    EXPECT_LT(first, text.find("Электронщик,программист,оператор ЭВМ.")) << text;
}

// The Saturn branch's last rows choose by sex: a man, a woman, and neither for
// a sex that is not set.
TEST_F(GeneralFallbackListedEdges, SaturnFarmHandsBySex) {
    const std::string man = "Комбайнер Пастух.", woman = "Доярка Оператор машинного доения.";
    for (auto [sex, for_man, for_woman] :
         {std::tuple{1.0, true, false}, std::tuple{2.0, false, true}, std::tuple{0.0, false, false}}) {
        // The lambda captures a structured binding by reference, which standard C++ allows from
        // C++20. The chart itself does not change between cases, so a difference in the text can
        // only come from the sex.
        const std::string text = given([&](Session& x) { birth_lord(x, kSaturn), sig(x, kMoon), x.person_sex = sex; });
        // Both lists are checked for every sex, so a case fails if the wrong list appears and not
        // only if the right one is absent.
        EXPECT_EQ(text.find(man) != std::string::npos, for_man) << sex << text;
        EXPECT_EQ(text.find(woman) != std::string::npos, for_woman) << sex << text;
    }
}

// The creative list of Ve3 raises no counter; the architect list of Ve4 raises
// the creative counter, and Ve8 then lets the film row speak in the same call.
TEST_F(GeneralFallbackListedEdges, VenusArchitectListOpensTheFilmRow) {
    const std::string creative = "Творческие профессии: Певец Музыкант";
    const std::string architect = "Архитектор Балетмейстер Дирижёр";
    const std::string film = "Актёр Постановщик трюков Каскадёр";
    // The inner lambda captures the architect count by value, because it outlives the call that
    // made it. A reference to the parameter would dangle once the outer lambda returned.
    const auto venus = [](double architects) {
        return [=](Session& x) {
            birth_lord(x, kVenus), sig(x, kNeptune), x.aphetic_status[kNeptune] = 51;  // Ve3 (a)
            x.profession.category_counters[category_counter_design] = 1.1;             // Ve2
            x.profession.category_counters[category_counter_architect] = architects;
            // These open the film row apart from the creative counter: the year is past 1900,
            // Venus's action lord score is above 0 and Chiron's 21 is above 20. The counter is
            // then the missing condition.
            x.work_year = 1901, x.profession.action_lord_score[kVenus] = 0.1, x.aphetic_status[kChiron] = 21;
        };
    };
    // The architect limit is strict, so 2.1 opens the list and exactly 2.0 does not. The design
    // counter stays at 1.1 in both runs, which leaves the architect count as the cause of any
    // difference.
    for (auto [architects, raised] : {std::pair{2.1, true}, std::pair{2.0, false}}) {
        const std::string text = given(venus(architects));
        EXPECT_NE(text.find(creative), std::string::npos) << text;
        EXPECT_EQ(text.find(architect) != std::string::npos, raised) << architects;
        EXPECT_EQ(text.find(film) != std::string::npos, raised) << architects;
        // The creative list is present in both runs, yet the counter is 0 in the second, which
        // shows that Ve3 adds nothing. The value 1 in the first run shows that the architect list
        // adds its point once.
        EXPECT_EQ(counter(category_counter_creative), raised ? 1 : 0) << architects;
    }
}

// The seafaring and security lists begin with a Latin capital, and are given
// exactly so.
TEST_F(GeneralFallbackListedEdges, LatinCapitalsOfTheSeaAndSecurityLists) {
    const std::string sea = given([](Session& x) {
        birth_lord(x, kMoon), x.person_sex = 2, x.aphetic_status[kMoon] = 56, x.aphetic_status[kNeptune] = 56;
        x.natal.aspects_mc_sign[kMoon] = 1, x.natal.aspects_mc_sign[kNeptune] = 1;
    });
    // The first letter is Latin and the rest are Cyrillic. The letters look alike but are
    // different bytes in UTF-8, so retyping the word on a Cyrillic keyboard would break the match.
    // The leading space and the carriage return with line feed are part of the expected output
    // too.
    EXPECT_NE(sea.find(" Mорские профессии.\r\n"), std::string::npos) << sea;
    const std::string guard = given([](Session& x) {
        birth_lord(x, kJupiter), sig(x, kMars), x.profession_significance[kMars] = 0.1, x.person_sex = 1;
        x.profession.category_counters[category_counter_police] = 8, x.profession.house_pair_contacts[108] = 2;
        x.benefic_points[kMars] = 10, x.aphetic_status[kMars] = 46, x.natal.aspects_mc_sign[kMars] = 1;
    });
    EXPECT_NE(guard.find(" Oхранительные профессии (МЧС,МВД,Вооруженные Силы).\r\n"), std::string::npos) << guard;
}

// A lord of the birth that is not set runs no branch, whatever the auxiliary
// scores: nothing is given and no counter moves.
TEST_F(GeneralFallbackListedEdges, UnsetLordOfTheBirthRunsNoBranch) {
    // Every score from the Sun to Uranus is set to 1, so no branch is held back by its own score
    // and the unset birth lord is the one thing that keeps them all shut.
    const std::string text = given([](Session& x) {
        for (int p = kSun; p <= kUranus; ++p) x.profession.auxiliary_profession_score[static_cast<std::size_t>(p)] = 1;
        x.person_sex = 1, sig(x, kUranus);
    });
    EXPECT_EQ(text, "");
    // An empty text alone would not prove that no branch ran, because a row can raise a counter
    // without writing a line.
    EXPECT_EQ(counter(category_counter_intellectual), 0);  // the Uranus branch would add 1 for a man
}

// A sample of one-step changes to the branches left these open: the auxiliary
// score that opens each branch, Mercury's dignity way into Me6, the Venus bound
// of MeC, the manager of the Mars branch, the other planets of Ju8 and the
// consulting and astrologer rows of Uranus.
TEST_F(GeneralFallbackListedEdges, BranchGatesAndTheRowsASampleLeftOpen) {
    // The score table uses the same house-pair index as the contact table, so houses 1 and 7 are
    // cell 107 in both. They are separate inputs, and Ur3 sets a limit on each.
    const Slot pair_score_1_7{"Sc(1,7)", [](Session& x) -> double& { return x.profession.house_pair_score[107]; }};
    // clang-format off
    expect_bounds(kGeneralFallback, {
        {"Moon", [](Session& x) { birth_lord(x, kMoon), x.person_sex = 2; }, {{"Mo1", aux(kMoon), gt, 0}}},
        {"Mercury", [](Session& x) { birth_lord(x, kMercury), sig(x, kMercury); }, {{"Me1", aux(kMercury), gt, 0}}},
        {"Venus", [](Session& x) { birth_lord(x, kVenus); }, {{"Ve1", aux(kVenus), gt, 0}}},
        {"Mars", [](Session& x) { birth_lord(x, kMars); }, {{"Ma1", aux(kMars), gt, 0}}},
        {"Jupiter", [](Session& x) { birth_lord(x, kJupiter); }, {{"Ju1", aux(kJupiter), gt, 0}}},
        {"Saturn", [](Session& x) { birth_lord(x, kSaturn), sig(x, kMoon); }, {{"Sa1", aux(kSaturn), gt, 0}}},
        {"Uranus", [](Session& x) { birth_lord(x, kUranus); }, {{"Ur1", aux(kUranus), gt, 0}}},
        {"Mercury",
         [](Session& x) {
             // Me6 by Mercury's dignity, with an aspect to the MC's sign. The significance and
             // points that open the row elsewhere are not set, so falling from 5.1 to 5 shuts it.
             birth_lord(x, kMercury), sig(x, kMercury), x.profession.action_lord_score[kMercury] = 0.6;
             x.natal.essential_dignity_score[kMercury] = 5.1, x.natal.aspects_mc_sign[kMercury] = 1;
         },
         {{"Me6", E(kMercury), gt, 5}}},
        {"Mercury", mercury_man, {{"MeC", S(kVenus), lt, 1}}},
        {"Mars",
         [](Session& x) {
             // The manager row has two upper limits among its lower ones: contacts of 1.9 and 3.9
             // must stay under 2 and 4. Saturn's dignity passes beyond 4 in either direction.
             birth_lord(x, kMars), x.profession_significance[kMars] = 0.1, x.profession.action_lord_score[kMars] = 0.1;
             x.profession.house_pair_contacts[208] = 1.9, x.profession.house_pair_contacts[310] = 3.9;
             x.natal.essential_dignity_score[kSaturn] = 4.1, x.benefic_points[kSaturn] = 15.1;
             x.aphetic_status[kJupiter] = 80.1, x.benefic_points[kMercury] = 8.1;
         },
         {{"Ma11", AL(kMars), gt, 0}, {"Ma11", C(2, 8), lt, 2}, {"Ma11", C(3, 10), lt, 4}, {"Ma11", E(kSaturn), gt, 4},
          {"Ma11", E(kSaturn), lt, -4}, {"Ma11", B(kSaturn), gt, 15}, {"Ma11", A(kJupiter), gt, 80},
          {"Ma11", B(kMercury), gt, 8}}},
        {"Jupiter", [](Session& x) { birth_lord(x, kJupiter), sig(x, kMars), x.profession_significance[kMars] = 0.1; },
         {{"Ju8", S(kSun), lt, 1}, {"Ju8", S(kMoon), lt, 1}, {"Ju8", S(kUranus), lt, 1}, {"Ju8", S(kNeptune), lt, 1}}},
        {"Uranus",
         [](Session& x) {
             // A different way into Ur2 from the one that needs Uranus in sign 8. Its limit on
             // Mercury's dignity is lower, 3 instead of 4, but it asks for a supporting sum above
             // 4.5 and further scores.
             birth_lord(x, kUranus), x.natal.essential_dignity_score[kMercury] = 3.1, x.aphetic_status[kUranus] = 55.1;
             x.aphetic_status[kMercury] = 80.1, x.karmic_status[kUranus] = 1.1, x.natal.supporting_sum[kMercury] = 4.6;
         },
         {{"Ur2", E(kMercury), gt, 3}, {"Ur2", A(kUranus), gt, 55}, {"Ur2", A(kMercury), gt, 80},
          {"Ur2", K(kUranus), gt, 1}, {"Ur2", Sup(kMercury), gt, 4.5}}},
        {"Uranus",
         [](Session& x) {
             // Ur3 weighs contacts against score for houses 1 and 7. This way wants contacts above
             // 3 and a score above 2, together with Mercury's aphetic status above 70 and points
             // above 6.
             birth_lord(x, kUranus), x.natal.supporting_sum[kMercury] = 3.1, x.natal.essential_dignity_score[kMercury] = 4.1;
             x.natal.sign_of_point[kUranus] = 8, x.aphetic_status[kMercury] = 70.1, x.benefic_points[kMercury] = 6.1;
             x.profession.house_pair_contacts[107] = 3.1, x.profession.house_pair_score[107] = 2.1;
         },
         {{"Ur3", A(kMercury), gt, 70}, {"Ur3", B(kMercury), gt, 6}, {"Ur3", C(1, 7), gt, 3},
          {"Ur3", pair_score_1_7, gt, 2}}},
        {"Uranus",
         [](Session& x) {
             // The mirror of the previous chart: contacts above 2 and a score above 3. Contacts of
             // 2.1 fail the other way's limit of 3, so the two ways cannot cover for each other.
             birth_lord(x, kUranus), x.natal.supporting_sum[kMercury] = 3.1, x.natal.essential_dignity_score[kMercury] = 4.1;
             x.natal.sign_of_point[kUranus] = 8, x.benefic_points[kMercury] = 5.1;
             x.profession.house_pair_contacts[107] = 2.1, x.profession.house_pair_score[107] = 3.1;
         },
         {{"Ur3", B(kMercury), gt, 5}, {"Ur3", C(1, 7), gt, 2}, {"Ur3", pair_score_1_7, gt, 3}}},
        {"Uranus",
         [](Session& x) {
             birth_lord(x, kUranus), x.profession.category_counters[category_counter_astrologer] = 1;
             x.aphetic_status[kUranus] = 56, x.natal.aspects_mc_sign[kUranus] = 1, x.benefic_points[kMercury] = 8.1;
             x.karmic_status[kUranus] = 4.1, x.natal.supporting_sum[kUranus] = 3.1;
         },
         {{"Ur5", M(kMercury), lt, 16}, {"Ur5", B(kMercury), gt, 8}, {"Ur5", K(kUranus), gt, 4},
          {"Ur5", Sup(kUranus), gt, 3}}},
        {"Uranus",
         [](Session& x) {
             // The third cusp gets different planets as classic ruler and ruler, Jupiter and
             // Saturn, so that their supporting sums can be moved separately. The limits are far
             // apart, 3.5 for the first and 14 for the second.
             birth_lord(x, kUranus), x.profession.category_counters[category_counter_astrologer] = 1;
             x.aphetic_status[kUranus] = 56, x.natal.natal_cusp_classic_ruler[3] = kJupiter;
             x.natal.supporting_sum[kJupiter] = 3.6, x.natal.natal_cusp_ruler[3] = kSaturn;
             x.natal.supporting_sum[kSaturn] = 14.1, x.natal.essential_dignity_score[kMercury] = 4.1;
             x.natal.aspects_mc_sign[kMercury] = 1, x.natal.aspects_mc_sign[kUranus] = 1;
             x.natal.alcocoden_planet = Var(2.0);
         },
         {{"Ur5", Sup(kJupiter), gt, 3.5}, {"Ur5", Sup(kSaturn), gt, 14}, {"Ur5", hon, lt, 1},
          {"Ur5", E(kMercury), gt, 4}, {"Ur5", E(kMercury), lt, -4}}},
    });
    // clang-format on
}

}  // namespace
