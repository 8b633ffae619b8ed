// The Mars reading of the strong planets at the bounds of its psychology,
// management, transport, massage, nursing and manager rows and of the trades,
// aviation and flight attendants that close it. Each bound runs the program's
// own block on a small chart just inside and at the bound.
#include <gtest/gtest.h>

#include "chart/points.h"
#include "profession/row_bounds_fixture.h"

namespace {

using namespace row_bounds;


class StrongPlanetMarsTradesListedEdges : public RowBounds {};

// A Mercury significator with Venus the birth lord, Neptune significant and the
// Moon benefic and aphetic, rules counted already and the Moon supported:
// the third alternative of SM2.3 and the first of SM2.4, then the psychologist
// by Neptune's support.
void psychologist_open(Session& x) {
    sig(x, kMercury), x.natal.birth_lord_planet = Var(4.0);
    x.profession_significance[kNeptune] = 1.1, x.benefic_points[kMoon] = 8, x.aphetic_status[kMoon] = 76;
    x.profession.profession_rule_counter = 4, x.natal.supporting_sum[kMoon] = 8;
    x.natal.supporting_sum[kNeptune] = 5.8, x.natal.even_harmonic_aspect_count[kMercury] = 1;
}

// The first alternatives of SM2.3 and SM2.5 by the contacts of the houses, the
// Moon as alcocoden for the third of SM2.4.
void counsellor_open(Session& x) {
    sig(x, kMercury), x.natal.even_harmonic_aspect_count[kMercury] = 1;
    x.profession.house_pair_contacts[103] = 7, x.profession.house_pair_contacts[309] = 5;
    x.malefic_points[kMoon] = 19, x.aphetic_status[kNeptune] = 71;
    x.natal.alcocoden_planet = Var(2.0), x.aphetic_status[kMoon] = 66, x.karmic_status[kMoon] = 3;
    x.profession.house_pair_contacts[107] = 7, x.profession.house_pair_contacts[310] = 0.01;
}

// A Saturn significator, benefic, with Mars benefic enough and an honour of 2:
// every gate of the managers' row, which holds by Saturn's significance and
// Mercury's aphetic status and support.
void management_open(Session& x) {
    sig(x, kSaturn), x.benefic_points[kSaturn] = 10, x.profession.career_honour_score = 2;
    x.benefic_points[kMars] = 4, x.profession_significance[kSaturn] = 1.6;
    x.aphetic_status[kMercury] = 61, x.natal.supporting_sum[kMercury] = 9;
}

TEST_F(StrongPlanetMarsTradesListedEdges, PsychologyAndManagementAtTheirBounds) {
    // clang-format off
    expect_bounds(kStrongPlanet, {
        {"SM", psychologist_open,
         {{"SM2.3", S(kNeptune), gt, 1}, {"SM2.3", B(kMoon), gt, 7}, {"SM2.3", A(kMoon), gt, 75},
          {"SM2.4", rule_counter, gt, 3}, {"SM2.4", Sup(kMoon), gt, 7}, {"SM2.5", Sup(kNeptune), gt, 5.7},
          {"SM2.5", OddA(kMercury), lt, 1}}},
        {"SM", counsellor_open,
         {{"SM2.3", C(1, 3), gt, 6}, {"SM2.3", C(3, 9), gt, 4}, {"SM2.3", M(kMoon), gt, 18},
          {"SM2.3", A(kNeptune), gt, 70}, {"SM2.4", A(kMoon), gt, 65}, {"SM2.4", K(kMoon), ge, 3},
          {"SM2.4", K(kMoon), le, -3}, {"SM2.5", C(1, 7), gt, 6}, {"SM2.5", C(3, 10), gt, 0}}},
        {"SM",
         [](Session& x) {
             psychologist_open(x), x.natal.supporting_sum[kMars] = 10, x.aphetic_status[kMars] = 61;
             x.natal.separation_matrix[point_pair_cell(kMoon, kSaturn)] = 120;
         },
         {{"SM2.7", Sup(kMars), gt, 9}, {"SM2.7", A(kMars), gt, 60}, {"SM2.7", separation(kMoon, kSaturn), gt, 112},
          {"SM2.7", separation(kMoon, kSaturn), lt, 128}}},
        {"SM", management_open,
         {{"SM3.1", B(kSaturn), gt, 9}, {"SM3.2", S(kMoon), lt, 1}, {"SM3.2", hon, gt, 0.5},
          {"SM3.3", B(kMars), gt, 3}, {"SM3.4", S(kVenus), lt, 1}, {"SM3.4", S(kNeptune), lt, 1},
          {"SM3.4", AL(kVenus), lt, 1}, {"SM3.5", hon, ge, 2}, {"SM3.5", S(kUranus), lt, 1.3},
          {"SM3.6", S(kSaturn), gt, 1.5}, {"SM3.6", A(kMercury), gt, 60}, {"SM3.6", Sup(kMercury), gt, 8}}},
        {"SM",
         [](Session& x) {
             management_open(x), x.profession.career_honour_score = 1, x.karmic_status[kSaturn] = 1;
             x.profession_significance[kPluto] = 0.01, x.natal.vedic_house_lord[10] = kSun, x.benefic_points[kSun] = 10;
         },
         {{"SM3.5", K(kSaturn), ge, 1}, {"SM3.5", S(kPluto), gt, 0}, {"SM3.5", B(kSun), gt, 9},
          {"SM3.5", aux(kVenus), lt, 1}, {"SM3.5", aux(kNeptune), lt, 1}}},
        {"SM",
         [](Session& x) {
             management_open(x), x.profession_significance[kSaturn] = 0.5;
             x.profession.house_formula_labels[308] = "VIII", x.benefic_points[kMars] = 18;
         },
         {{"SM3.6", B(kMars), gt, 17}}},
        {"SM",
         [](Session& x) {
             management_open(x), x.profession_significance[kSaturn] = 0.5, x.natal.alcocoden_planet = Var(3.0);
             x.vedic_status_code[kJupiter] = "BL", x.karmic_status[kSaturn] = 7, x.profession_significance[kVenus] = 2.1;
         },
         {{"SM3.6", K(kSaturn), gt, 6}, {"SM3.6", K(kSaturn), lt, -6}, {"SM3.6", S(kVenus), gt, 2}}},
    });
    // clang-format on
}

// A Mars significator with the Moon significant, Mars the alcocoden and
// aphetic, and the contacts of the third house: the vet.
void vet_open(Session& x) {
    sig(x, kMars), x.profession_significance[kMoon] = 0.1, x.natal.alcocoden_planet = Var(5.0);
    x.aphetic_status[kMars] = 76, x.profession.house_pair_contacts[309] = 2;
    x.profession.house_pair_contacts[310] = 5, x.profession.house_pair_contacts[312] = 2;
}

// A man with the contacts of I with III and IV and of II with III: the gate of
// the transport line.
void driver_open(Session& x) {
    x.person_sex = 1;
    x.profession.house_pair_contacts[103] = 5, x.profession.house_pair_contacts[203] = 2;
    x.profession.house_pair_contacts[104] = 3;
}

// A Moon significator on a mutable chart with Mars significant, aphetic and
// benefic: the masseur by the first alternative of SM4.11.
void masseur_open(Session& x) {
    sig(x, kMoon), x.natal.cross_mutable_weight = 6;
    x.profession_significance[kMars] = 1.1, x.aphetic_status[kMars] = 66, x.benefic_points[kMars] = 9;
}

// A woman with Saturn significant: the gate of the nurses' row.
void nurse_open(Session& x) { x.person_sex = 2, x.profession_significance[kSaturn] = 0.2; }

// A Sun significator with Mars, Saturn and Mercury benefic, Saturn dignified
// and Jupiter aphetic: the managers' row SM4.16.
void manager_open(Session& x) {
    sig(x, kSun), x.benefic_points[kMars] = 4, x.natal.essential_dignity_score[kSaturn] = 5;
    x.benefic_points[kSaturn] = 16, x.aphetic_status[kJupiter] = 81, x.benefic_points[kMercury] = 9;
}

TEST_F(StrongPlanetMarsTradesListedEdges, SingleRulesAtTheirBounds) {
    // clang-format off
    expect_bounds(kStrongPlanet, {
        {"SM", vet_open,
         {{"SM4.1", S(kMoon), gt, 0}, {"SM4.1", S(kUranus), lt, 1}, {"SM4.1", S(kNeptune), lt, 1},
          {"SM4.1", A(kMars), gt, 75}, {"SM4.1", C(3, 9), gt, 1}, {"SM4.1", C(3, 10), gt, 4},
          {"SM4.1", C(3, 12), gt, 1}}},
        {"SM",
         [](Session& x) {
             driver_open(x), sig(x, kMars), x.natal.supporting_sum[kMars] = 7;
             x.profession_significance[kMars] = 1.1, x.aphetic_status[kMars] = 71;
         },
         {{"SM4.2", Sup(kMars), gt, 6}, {"SM4.4", card, lt, 7}, {"SM4.4", S(kMars), gt, 1},
          {"SM4.4", A(kMars), gt, 70}, {"SM4.5", C(1, 3), gt, 4}, {"SM4.5", C(2, 3), gt, 1},
          {"SM4.5", C(1, 4), gt, 2}}},
        {"SM",
         [](Session& x) {
             driver_open(x), sig(x, kSaturn), x.natal.cross_mutable_weight = 5.6, x.natal.alcocoden_planet = Var(3.0);
             x.aphetic_status[kMars] = 46, x.profession_significance[kMars] = 1.1, x.natal.supporting_sum[kMars] = 2.6;
         },
         {{"SM4.4", mut, gt, 5.5}, {"SM4.4", card, lt, 6.5}, {"SM4.4", A(kMars), gt, 45},
          {"SM4.6", S(kMars), gt, 1}, {"SM4.6", Sup(kMars), gt, 2.5}}},
        {"SM",
         [](Session& x) {
             x.person_sex = 2, x.profession_significance[kMoon] = 2.6, x.natal.cross_mutable_weight = 7.6;
             x.aphetic_status[kMercury] = 1;
         },
         {{"SM4.7", S(kMoon), gt, 2.5}, {"SM4.7", hon, lt, 4}, {"SM4.7", card, lt, 4.4},
          {"SM4.7", B(kMercury), lt, 8}, {"SM4.7", C(3, 10), lt, 5}, {"SM4.7", mut, gt, 7.5},
          {"SM4.7", Sup(kJupiter), lt, 3}, {"SM4.7", A(kMercury), gt, 0}}},
        {"SM", masseur_open,
         {{"SM4.10", mut, ge, 6}, {"SM4.11", S(kNeptune), lt, 1}, {"SM4.11", S(kMars), gt, 1},
          {"SM4.11", A(kMars), gt, 65}, {"SM4.11", B(kMars), gt, 8}, {"SM4.11", Sup(kJupiter), lt, 7.5},
          {"SM4.11", hon, lt, 7}}},
        {"SM",
         [](Session& x) {
             sig(x, kMoon), x.natal.cross_mutable_weight = 6, x.profession_significance[kMars] = 1.5;
             x.natal.essential_dignity_score[kJupiter] = 3, x.natal.supporting_sum[kMars] = 10;
         },
         {{"SM4.11", S(kMars), gt, 1.4}, {"SM4.11", E(kJupiter), gt, 2}, {"SM4.11", E(kJupiter), lt, 7},
          {"SM4.11", E(kJupiter), lt, -2}, {"SM4.11", E(kJupiter), gt, -7}, {"SM4.11", Sup(kMars), gt, 9}}},
        {"SM",
         [](Session& x) {
             sig(x, kMars), x.natal.cross_mutable_weight = 5.1, x.natal.afflicting_sum[kMars] = 3.6;
         },
         {{"SM4.10", hon, lt, 3}, {"SM4.10", mut, gt, 5}, {"SM4.10", Aff(kMars), gt, 3.5}}},
        {"SM",
         [](Session& x) {
             nurse_open(x), sig(x, kSaturn), x.profession_significance[kMars] = 0.5;
             x.natal.cross_mutable_weight = 6, x.benefic_points[kMars] = 21, x.profession.house_pair_contacts[108] = 4;
         },
         {{"SM4.14", S(kMars), gt, 0.4}, {"SM4.14", mut, gt, 5}, {"SM4.14", B(kMars), gt, 20},
          {"SM4.14", C(1, 8), gt, 3}}},
        {"SM",
         [](Session& x) {
             nurse_open(x), sig(x, kMoon), x.natal.cross_mutable_weight = 8.1;
             x.profession.house_pair_contacts[108] = 2;
         },
         {{"SM4.14", hon, lt, 1}, {"SM4.14", mut, gt, 8}, {"SM4.14", card, lt, 5}, {"SM4.14", C(1, 8), gt, 1}}},
        {"SM", manager_open,
         {{"SM4.16", S(kMoon), lt, 1}, {"SM4.16", S(kNeptune), lt, 1}, {"SM4.16", B(kMars), gt, 3},
          {"SM4.16", C(2, 8), lt, 2}, {"SM4.16", C(3, 10), lt, 4}, {"SM4.16", E(kSaturn), gt, 4},
          {"SM4.16", E(kSaturn), lt, -4}, {"SM4.16", B(kSaturn), gt, 15}, {"SM4.16", A(kJupiter), gt, 80},
          {"SM4.16", B(kMercury), gt, 8}}},
    });
    // clang-format on
}

// An Uranus significator with Mercury second, aphetic and well supported, and
// Jupiter of Vedic status BL: the last alternatives of the managers' gates.
void uranus_manager_open(Session& x) {
    sig(x, kUranus), x.profession.significator_ranks[2] = kMercury, x.aphetic_status[kMercury] = 91;
    x.vedic_status_code[kJupiter] = "BL", x.profession.career_honour_score = 1;
    x.natal.supporting_sum[kMercury] = 13;
}

// The same managers' chart with the honour at 1, Saturn of Vedic status BL,
// dignified, aphetic and benefic, Mercury significant and Pluto karmic: the
// last alternative of SM3.5.
void manager_by_pluto_open(Session& x) {
    management_open(x), x.profession.career_honour_score = 1, x.vedic_status_code[kSaturn] = "BL";
    x.profession_significance[kMercury] = 0.1, x.karmic_status[kPluto] = 5.1;
    x.natal.essential_dignity_score[kSaturn] = 5.1, x.aphetic_status[kSaturn] = 76, x.benefic_points[kSaturn] = 16;
}

TEST_F(StrongPlanetMarsTradesListedEdges, LaterAlternativesOfPsychologyManagementAndMassage) {
    // clang-format off
    expect_bounds(kStrongPlanet, {
        {"SM",
         [](Session& x) {
             sig(x, kMercury), x.natal.anareta_planet = Var(5.0), x.profession.house_pair_contacts[309] = 2;
             x.natal.birth_lord_planet = Var(4.0), x.profession.career_honour_score = 2;
             x.aphetic_status[kMoon] = 63, x.profession.house_pair_contacts[107] = 3;
             x.karmic_status[kNeptune] = 4.1, x.natal.supporting_sum[kNeptune] = 6.1;
         },
         {{"SM2.3", hon, le, 2}, {"SM2.3", C(3, 9), ge, 2}, {"SM2.4", A(kMoon), gt, 62}, {"SM2.4", C(1, 7), gt, 2},
          {"SM2.4", K(kNeptune), gt, 4}, {"SM2.4", Sup(kNeptune), gt, 6}}},
        {"SM",
         [](Session& x) {
             sig(x, kMercury), x.profession_significance[kSaturn] = 0.7, x.benefic_points[kMars] = 9;
             x.vedic_status_code[kJupiter] = "BL", x.aphetic_status[kMars] = 56;
         },
         {{"SM3.1", S(kSaturn), gt, 0.6}, {"SM3.1", B(kMars), gt, 8}, {"SM3.1", A(kMars), gt, 55}}},
        {"SM",
         [](Session& x) {
             sig(x, kSun), x.profession_significance[kSaturn] = 0.6, x.aphetic_status[kJupiter] = 46;
         },
         {{"SM3.1", S(kSaturn), gt, 0.5}, {"SM3.1", A(kJupiter), gt, 45}}},
        {"SM", [](Session& x) { sig(x, kMercury), x.vedic_status_code[kSaturn] = "BL", x.aphetic_status[kMars] = 51; },
         {{"SM3.1", A(kMars), gt, 50}}},
        {"SM", uranus_manager_open, {{"SM3.1", A(kMercury), gt, 90}, {"SM3.3", Sup(kMercury), gt, 12}}},
        {"SM",
         [](Session& x) {
             management_open(x), x.natal.birth_lord_planet = Var(4.0), x.natal.alcocoden_planet = Var(6.0);
             x.profession_significance[kSaturn] = 1.1, x.profession_significance[kMars] = 0.2;
             x.profession.career_honour_score = 2.1;
         },
         {{"SM3.4", S(kSaturn), gt, 1}, {"SM3.4", S(kMars), gt, 0.1}, {"SM3.4", hon, gt, 2}}},
        {"SM",
         [](Session& x) {
             management_open(x), x.profession.career_honour_score = 1, x.vedic_status_code[kSaturn] = "BL";
             x.profession_significance[kSun] = 0.1, x.natal.essential_dignity_score[kSaturn] = 5;
             x.aphetic_status[kSaturn] = 60, x.benefic_points[kSaturn] = 16;
         },
         {{"SM3.5", aux(kMars), lt, 1}, {"SM3.5", S(kSun), gt, 0}, {"SM3.5", E(kSaturn), gt, 4},
          {"SM3.5", E(kSaturn), lt, -4}, {"SM3.5", A(kSaturn), gt, 59}, {"SM3.5", B(kSaturn), gt, 15}}},
        {"SM", manager_by_pluto_open,
         {{"SM3.5", Aff(kSaturn), lt, 5}, {"SM3.5", M(kSaturn), lt, 9}, {"SM3.5", aux(kJupiter), lt, 1},
          {"SM3.5", S(kMercury), gt, 0}, {"SM3.5", K(kPluto), gt, 5}, {"SM3.5", E(kSaturn), gt, 5},
          {"SM3.5", A(kSaturn), gt, 75}, {"SM3.5", B(kSaturn), gt, 15}}},
        {"SM",
         [](Session& x) {
             sig(x, kJupiter), x.profession.significator_ranks[2] = kMars, x.benefic_points[kMars] = 9;
             x.natal.supporting_sum[kMars] = 12, x.aphetic_status[kJupiter] = 61;
         },
         {{"SM4.10", B(kMars), gt, 8}, {"SM4.10", Sup(kMars), gt, 11}, {"SM4.10", A(kJupiter), gt, 60}}},
        {"SM",
         [](Session& x) {
             masseur_open(x), x.natal.alcocoden_planet = Var(1.0), x.profession.significator_ranks[2] = kJupiter;
             x.vedic.vedic_house_sign[5] = 10, x.aphetic_status[kMars] = 71, x.benefic_points[kMercury] = 13;
             x.benefic_points[kMars] = 10;
         },
         {{"SM4.11", hon, lt, 2}, {"SM4.11", S(kMars), gt, 1}, {"SM4.11", A(kMars), gt, 70},
          {"SM4.11", B(kMercury), gt, 12}, {"SM4.11", B(kMars), gt, 9}}},
    });
    // clang-format on
}

// The planets a row excludes by name: the anareta, the birth lord, the
// alcocoden. Each case closes a row that its chart opens otherwise.
TEST_F(StrongPlanetMarsTradesListedEdges, RowsClosedToTheirExcludedPlanets) {
    const auto with = [](void (*open)(Session&), Var NatalState::*planet, double p) {
        return [open, planet, p](Session& x) { open(x), x.natal.*planet = Var(p); };
    };
    const auto anar = &NatalState::anareta_planet;
    const auto blord = &NatalState::birth_lord_planet;
    const auto alc = &NatalState::alcocoden_planet;
    const auto by_contacts = [](Session& x) {
        psychologist_open(x), x.natal.supporting_sum[kNeptune] = 0;
        x.profession.house_pair_contacts[103] = 1, x.profession.house_pair_contacts[107] = 7;
        x.profession.house_pair_contacts[310] = 1;
    };
    const auto unnamed_manager = [](Session& x) {
        management_open(x), x.profession.career_honour_score = 1, x.vedic_status_code[kSaturn] = "BL";
        x.profession_significance[kSun] = 0.1, x.natal.essential_dignity_score[kSaturn] = 5;
        x.aphetic_status[kSaturn] = 60, x.benefic_points[kSaturn] = 16;
    };
    // clang-format off
    expect_rows(scorer_block(kStrongPlanet, "SM"), {
        {"counsellor, Neptune the anareta", with(counsellor_open, anar, 9), "SM2.4", false},
        {"psychologist by contacts", by_contacts, "SM2.5", true},
        {"psychologist by contacts, Neptune the anareta",
         [&](Session& x) { by_contacts(x), x.natal.anareta_planet = Var(9.0); }, "SM2.5", false},
        {"management, Saturn the anareta", with(management_open, anar, 7), "SM3.2", false},
        {"management, the Moon the birth lord", with(management_open, blord, 2), "SM3.2", false},
        {"management, Venus the birth lord", with(management_open, blord, 4), "SM3.4", false},
        {"management, Mars the anareta", with(management_open, anar, 5), "SM3.5", false},
        {"management, Jupiter the anareta", with(management_open, anar, 6), "SM3.5", false},
        {"management, Pluto the anareta", with(management_open, anar, 10), "SM3.5", false},
        {"unnamed manager", unnamed_manager, "SM3.5", true},
        {"unnamed manager, Mercury the anareta",
         [&](Session& x) { unnamed_manager(x), x.natal.anareta_planet = Var(3.0); }, "SM3.5", false},
        {"management for Uranus, the Moon the anareta", with(uranus_manager_open, anar, 2), "SM3.3", true},
        {"management for Uranus, Mercury the anareta", with(uranus_manager_open, anar, 3), "SM3.3", false},
        {"masseur, the Sun the alcocoden", with(masseur_open, alc, 1), "SM4.11", false},
        {"manager, Saturn the anareta", with(manager_open, anar, 7), "SM4.16", false},
        {"manager, Venus the alcocoden", with(manager_open, alc, 4), "SM4.16", false},
        {"manager, Neptune the alcocoden", with(manager_open, alc, 9), "SM4.16", false},
    });
    // clang-format on
}

// A man with Mars strong and Saturn significant and Mars benefic: the first
// line of trades.
void fitter_open(Session& x) {
    x.person_sex = 1, x.profession_significance[kMars] = 1.1;
    x.profession_significance[kSaturn] = 0.9, x.benefic_points[kMars] = 10;
}

// A woman whose significator is Mercury with Mars second and both Mars and
// Saturn significant: she takes the trades' rows, of which only the crane
// operator's second alternative fits a woman.
void crane_woman_open(Session& x) {
    x.person_sex = 2, sig(x, kMercury), x.profession.significator_ranks[2] = kMars;
    x.profession_significance[kSaturn] = 0.9, x.profession_significance[kMars] = 2.9;
    x.natal.essential_dignity_score[kMars] = 9, x.aphetic_status[kSaturn] = 71;
}

// A man with Mars strong and Uranus the anareta, supported and karmic, and
// Mercury aphetic and significant: the aviators.
void aviator_open(Session& x) {
    x.person_sex = 1, x.profession_significance[kMars] = 1.1, x.natal.anareta_planet = Var(8.0);
    x.natal.supporting_sum[kUranus] = 6, x.karmic_status[kUranus] = 4;
    x.aphetic_status[kMercury] = 100, x.profession_significance[kMercury] = 1.3;
}

// A woman whose significator is Venus, aphetic, benefic and dignified, with
// Uranus karmic: the flight attendant.
void stewardess_open(Session& x) {
    x.person_sex = 2, sig(x, kVenus), x.profession_significance[kMars] = 1.1;
    x.aphetic_status[kVenus] = 91, x.karmic_status[kUranus] = 5, x.benefic_points[kVenus] = 21;
    x.natal.essential_dignity_score[kVenus] = 3;
}

TEST_F(StrongPlanetMarsTradesListedEdges, TradesAndFlightAtTheirBounds) {
    // clang-format off
    expect_bounds(kStrongPlanet, {
        {"SM", fitter_open,
         {{"SM5.5", S(kVenus), lt, 1}, {"SM5.5", S(kSaturn), gt, 0.8}, {"SM5.5", hon, lt, 2},
          {"SM5.5", C(3, 10), lt, 3}, {"SM5.5", S(kMercury), lt, 2}, {"SM5.5", B(kMars), gt, 9}}},
        {"SM",
         [](Session& x) {
             x.person_sex = 1, sig(x, kSaturn), x.profession_significance[kMars] = 2.1;
             x.profession_significance[kMercury] = 1.1, x.benefic_points[kMars] = 21;
         },
         {{"SM5.6", S(kMars), gt, 2}, {"SM5.6", S(kMercury), gt, 1}, {"SM5.6", B(kMars), gt, 20}}},
        {"SM", crane_woman_open,
         {{"SM5.6", S(kSun), lt, 1}, {"SM5.6", S(kVenus), lt, 1.2}, {"SM5.6", E(kMars), gt, 8},
          {"SM5.6", E(kMars), lt, -8}, {"SM5.6", A(kSaturn), gt, 70}}},
        {"SM",
         [](Session& x) {
             fitter_open(x), sig(x, kMars), x.profession_significance[kMercury] = 1.1;
             x.natal.essential_dignity_score[kMars] = 6, x.aphetic_status[kSaturn] = 61;
             x.aphetic_status[kMercury] = 51, x.benefic_points[kMars] = 21;
         },
         {{"SM5.6", S(kSun), lt, 1}, {"SM5.6", S(kVenus), lt, 1}, {"SM5.6", S(kSaturn), gt, 0.8},
          {"SM5.6", S(kMercury), gt, 1}, {"SM5.6", E(kMars), gt, 5}, {"SM5.6", E(kMars), lt, -5},
          {"SM5.6", A(kSaturn), gt, 60}, {"SM5.6", A(kMercury), gt, 50}, {"SM5.6", B(kMars), gt, 20}}},
        {"SM", aviator_open,
         {{"SM5.7", S(kSaturn), lt, 1}, {"SM5.7", AL(kVenus), le, 1}, {"SM5.7", Sup(kUranus), gt, 5},
          {"SM5.7", K(kUranus), gt, 3}, {"SM5.7", K(kUranus), lt, -3}, {"SM5.8", A(kMercury), gt, 99},
          {"SM5.8", S(kMercury), gt, 1.2}}},
        {"SM", [](Session& x) { aviator_open(x), x.karmic_status[kUranus] = 0, x.natal.supporting_sum[kUranus] = 15; },
         {{"SM5.7", Sup(kUranus), gt, 14}}},
        {"SM",
         [](Session& x) {
             aviator_open(x), x.aphetic_status[kMercury] = 0, x.profession_significance[kMercury] = 1.1;
             x.profession.action_lord_score[kMercury] = 0.5, x.aphetic_status[kUranus] = 58;
         },
         {{"SM5.8", AL(kMercury), gt, 0.4}, {"SM5.8", S(kMercury), gt, 1}, {"SM5.8", A(kUranus), gt, 57}}},
        {"SM", stewardess_open,
         {{"SM5.9", hon, lt, 3}, {"SM5.9", A(kVenus), gt, 90}, {"SM5.9", n(category_counter_intellectual), lt, 1},
          {"SM5.9", K(kUranus), gt, 4}, {"SM5.9", B(kVenus), gt, 20}, {"SM5.9", E(kVenus), gt, 2}}},
    });
    // clang-format on
}

// Rows of one block stand apart: the psychologist and the psychiatrist come in
// one pass, the psychologist's two rules counted after the row that reads them;
// the fitter's line and the crane operator's come together for a man, while a
// woman let through to the trades gets only the crane operator's line, and a
// woman with a Venus significator only the flight attendant's.
TEST_F(StrongPlanetMarsTradesListedEdges, RowsOfOneBlockStandApart) {
    const notation::Table& block = scorer_block(kStrongPlanet, "SM");
    const auto psychiatrist = run(block, [](Session& x) {
        psychologist_open(x), x.natal.supporting_sum[kMars] = 10, x.aphetic_status[kMars] = 61;
        x.natal.separation_matrix[point_pair_cell(kMoon, kSaturn)] = 120;
    });
    EXPECT_TRUE(psychiatrist.rows.held("SM2.5"));
    EXPECT_TRUE(psychiatrist.rows.held("SM2.7"));
    EXPECT_DOUBLE_EQ(s.profession.profession_rule_counter, 6);

    struct Case {
        const char* name;
        Setup setup;
        bool fitter, crane, aviator, stewardess;
        double workers;
    };
    // clang-format off
    const Case cases[] = {
        {"a man with Mars strongest",
         [](Session& x) {
             fitter_open(x), sig(x, kSaturn), x.profession_significance[kMars] = 2.1;
             x.profession_significance[kMercury] = 1.1, x.benefic_points[kMars] = 21;
         },
         true, true, false, false, 2},
        {"a woman let through to the trades", crane_woman_open, false, true, false, false, 2},
        {"a woman with a Venus significator", stewardess_open, false, false, false, true, 0},
        {"a man with Uranus the anareta", aviator_open, false, false, true, false, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(gain(block, category_counter_worker, c.setup), c.workers) << c.name;
        const auto r = run(block, c.setup);
        EXPECT_EQ(r.rows.held("SM5.5"), c.fitter) << c.name;
        EXPECT_EQ(r.rows.held("SM5.6"), c.crane) << c.name;
        EXPECT_EQ(r.rows.held("SM5.8"), c.aviator) << c.name;
        EXPECT_EQ(r.rows.held("SM5.9"), c.stewardess) << c.name;
    }
    EXPECT_EQ(gain(block, category_counter_masseur, masseur_open), 1);
}

}  // namespace

namespace {

// The gates that name their planets: the transport gate SM4.2 by a Moon
// significator with Mars fourth, the management gate SM3.4 by a Mercury
// alcocoden with Jupiter of Vedic status BL, the manager's gate SM4.15 by the
// significator with Saturn of status BL or a label of the houses III and VIII,
// and the last alternative of SM3.5 closed to a Mercury anareta.
TEST_F(StrongPlanetMarsTradesListedEdges, GatesByTheirNamedPlanets) {
    const auto chart = [](int significator, void (*more)(Session&)) {
        return [significator, more](Session& x) { sig(x, significator), more(x); };
    };
    const auto nothing = [](Session&) {};
    const auto saturn_bl = [](Session& x) { x.vedic_status_code[kSaturn] = "BL"; };
    const auto jupiter_bl = [](Session& x) { x.vedic_status_code[kJupiter] = "BL"; };
    const auto label_3_8 = [](Session& x) { x.profession.house_formula_labels[308] = "VIII"; };
    const auto label_3_7 = [](Session& x) { x.profession.house_formula_labels[307] = "VII"; };
    const auto saturn_bl_and_label = [](Session& x) {
        x.vedic_status_code[kSaturn] = "BL", x.profession.house_formula_labels[308] = "VIII";
    };
    const auto mars_fourth = [](Session& x) { x.profession.significator_ranks[4] = kMars; };
    const auto mars_third = [](Session& x) { x.profession.significator_ranks[3] = kMars; };
    const auto venus_fourth = [](Session& x) { x.profession.significator_ranks[4] = kVenus; };
    const auto management = [](void (*more)(Session&)) {
        return [more](Session& x) { management_open(x), x.natal.birth_lord_planet = Var(4.0), more(x); };
    };
    const auto mercury_alcocoden = [](Session& x) { x.natal.alcocoden_planet = Var(3.0); };
    const auto mercury_alcocoden_jupiter_bl = [](Session& x) {
        x.natal.alcocoden_planet = Var(3.0), x.vedic_status_code[kJupiter] = "BL";
    };
    const auto mercury_alcocoden_saturn_bl = [](Session& x) {
        x.natal.alcocoden_planet = Var(3.0), x.vedic_status_code[kSaturn] = "BL";
    };
    // clang-format off
    expect_rows(scorer_block(kStrongPlanet, "SM"), {
        {"transport: the Moon first, Mars fourth", chart(kMoon, mars_fourth), "SM4.2", true},
        {"transport: the Moon first, Mars third", chart(kMoon, mars_third), "SM4.2", false},
        {"transport: the Moon first, Venus fourth", chart(kMoon, venus_fourth), "SM4.2", false},
        {"transport: the Moon first, no fourth", chart(kMoon, nothing), "SM4.2", false},
        {"transport: the Sun first, Mars fourth", chart(kSun, mars_fourth), "SM4.2", false},
        {"management: Mercury the alcocoden, Jupiter BL", management(mercury_alcocoden_jupiter_bl), "SM3.4", true},
        {"management: Mercury the alcocoden", management(mercury_alcocoden), "SM3.4", false},
        {"management: Jupiter BL", management(jupiter_bl), "SM3.4", false},
        {"management: Mercury the alcocoden, Saturn BL", management(mercury_alcocoden_saturn_bl), "SM3.4", false},
        {"manager: the Sun", chart(kSun, nothing), "SM4.15", true},
        {"manager: Mercury, Saturn BL", chart(kMercury, saturn_bl), "SM4.15", true},
        {"manager: Mercury", chart(kMercury, nothing), "SM4.15", false},
        {"manager: Mercury, Jupiter BL", chart(kMercury, jupiter_bl), "SM4.15", false},
        {"manager: Mars, Saturn BL", chart(kMars, saturn_bl), "SM4.15", true},
        {"manager: Mars, label of III and VIII", chart(kMars, label_3_8), "SM4.15", false},
        {"manager: Jupiter, label of III and VIII", chart(kJupiter, label_3_8), "SM4.15", true},
        {"manager: Jupiter", chart(kJupiter, nothing), "SM4.15", false},
        {"manager: Jupiter, label of III and VII", chart(kJupiter, label_3_7), "SM4.15", false},
        {"manager: Jupiter, Saturn BL", chart(kJupiter, saturn_bl), "SM4.15", false},
        {"manager: Saturn, Saturn BL", chart(kSaturn, saturn_bl), "SM4.15", true},
        {"manager: Saturn, label of III and VIII", chart(kSaturn, label_3_8), "SM4.15", false},
        {"manager: the Moon, Saturn BL and label of III and VIII", chart(kMoon, saturn_bl_and_label), "SM4.15", false},
        {"manager: Venus, Saturn BL and label of III and VIII", chart(kVenus, saturn_bl_and_label), "SM4.15", false},
        {"manager: Uranus, Saturn BL and label of III and VIII", chart(kUranus, saturn_bl_and_label), "SM4.15", false},
        {"manager by Pluto", manager_by_pluto_open, "SM3.5", true},
        {"manager by Pluto, the Sun the anareta",
         [](Session& x) { manager_by_pluto_open(x), x.natal.anareta_planet = Var(1.0); }, "SM3.5", true},
        {"manager by Pluto, Mercury the anareta",
         [](Session& x) { manager_by_pluto_open(x), x.natal.anareta_planet = Var(3.0); }, "SM3.5", false},
    });
    // clang-format on
}

}  // namespace
