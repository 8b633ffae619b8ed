// The lord-of-action tables of Mars and Venus at the bounds and the readers of
// their rows: each case runs the program's own block on a small chart that opens
// the row named.
#include <gtest/gtest.h>

#include "chart/points.h"
#include "profession/reader_sides_fixture.h"
#include "profession/row_bounds_fixture.h"

// A namespace of its own: the test program is compiled several files to a unit.
namespace action_lord_readers {

constexpr const char* kMarsList = "action_lord_mars_professions";
constexpr const char* kVenusList = "action_lord_venus_professions";
constexpr const char* kMercuryList = "action_lord_mercury_professions";

void separation_of(Session& x, int p, int q, double degrees) {
    x.natal.separation_matrix[point_pair_cell(p, q)] = degrees;
}

// Mars.
void commander(Session& x) {  // Ma1.1 false for a Mars significator, Ma1.11 to Ma1.14
    x.person_sex = 1, x.profession.profession_significator = kMars;
    x.natal.odd_harmonic_aspect_count[kMars] = 1, x.natal.birth_lord_planet = Var(kSun);
}
void smith(Session& x) {  // Ma3.2 by Mars's exaltation partner, Ma3.3, Ma3.4
    x.person_sex = 1, x.natal.exaltation_reception_partner[kMars] = kJupiter, x.natal.supporting_sum[kSaturn] = 9;
    x.benefic_points[kMars] = 26, x.natal.cross_mutable_weight = 7;
}
void tax_inspector(Session& x) {  // Ma3.5 by the Moon with Jupiter, Ma3.6
    smith(x), x.benefic_points[kMars] = 0, x.aphetic_status[kSaturn] = 67;
    x.profession.house_pair_contacts[208] = 4, x.natal.essential_dignity_score[kMars] = 5;
    x.profession.career_honour_score = 5, x.benefic_points[kSaturn] = 16, x.natal.essential_dignity_score[kSaturn] = 5;
    x.natal.supporting_sum[kSaturn] = 10, x.aphetic_status[kMars] = 66, x.natal.vedic_house_lord[8] = kVenus;
    x.benefic_points[kVenus] = 13;
}
void engineer(Session& x) {  // Ma7.2 by its second alternative
    x.profession.profession_significator = kMercury, x.natal.essential_dignity_score[kMars] = 2;
}
void stoker(Session& x) {  // Ma9.2 by Mercury and Mars thirty degrees apart, Ma9.3 by Venus joined to Mars
    x.profession.profession_significator = kSaturn, separation_of(x, kMercury, kMars, 30);
    separation_of(x, kVenus, kMars, 1);
}
void doctor(Session& x) {  // Ma14 by Mercury joined to Mars, Ma14.1 by the unset rulers, Ma14.2
    separation_of(x, kMercury, kMars, 4), x.benefic_points[kMars] = 16, separation_of(x, kMoon, kMars, 120);
}
void medicine_of_mars(Session& x) {  // Ma16 to Ma16.3 by its third alternative
    x.profession.profession_significator = kMars, x.natal.essential_dignity_score[kMars] = 7;
    x.profession.house_pair_contacts[310] = 2, x.profession.house_pair_contacts[309] = 1;
    x.benefic_points[kMars] = 16, x.profession.house_pair_contacts[910] = 3, x.profession.house_pair_contacts[108] = 2;
}
void scientist_doctor(Session& x) {  // Ma16.3 by its second, Ma16.4 by Venus and Mars, Ma16.9 by its second
    x.profession.profession_significator = kMars, separation_of(x, kVenus, kMars, 72);
    for (int cell : {312, 1012, 304, 309, 310, 409, 410, 412, 910, 912}) x.profession.house_pair_contacts[at(cell)] = 3;
}

// Venus.
void actor(Session& x) {  // V1 to V1.13 for a Neptune significator, V1.13 by Venus's karma
    x.profession.profession_significator = kNeptune, x.natal.anareta_planet = Var(kMoon);
    x.natal.natal_cusp_classic_ruler[5] = kMars, x.natal.aspects_mc_sign[kMars] = 1;
    x.karmic_status[kVenus] = 7, x.profession_significance[kVenus] = 0.1, x.profession_significance[kMercury] = 1.1;
}
void music_gate(Session& x) {  // V1.15 to V1.18
    x.profession.profession_significator = kNeptune, x.natal.anareta_planet = Var(kMoon);
    x.natal.cross_mutable_weight = 5, x.natal.supporting_sum[kNeptune] = 5, x.aphetic_status[kVenus] = 99;
    x.natal.essential_dignity_score[kVenus] = 4;
}
void music_of_neptune(Session& x) {  // V1.19 to V1.21 by its first alternative, Mars the anareta
    music_gate(x), x.natal.birth_lord_planet = Var(kNeptune), x.natal.anareta_planet = Var(kMars);
    x.profession_significance[kVenus] = 2, x.natal.supporting_sum[kNeptune] = 7;
}
void venus_of_an_artist(Session& x) {  // V9's gate, V9.1 by a Sun alcocoden
    x.natal.anareta_planet = Var(kSun), x.natal.alcocoden_planet = Var(kSun), x.aphetic_status[kVenus] = 86;
    x.natal.supporting_sum[kVenus] = 4, x.aphetic_status[kNeptune] = 61, x.karmic_status[kVenus] = 7;
}
void vocal_art(Session& x) {  // V9.1 by a Venus lord of the birth, V9.2 to V9.7
    x.natal.anareta_planet = Var(kSun), x.natal.birth_lord_planet = Var(kVenus), x.benefic_points[kVenus] = 21;
    x.aphetic_status[kVenus] = 100, x.karmic_status[kVenus] = 3, x.karmic_status[kNeptune] = 3;
    x.profession.house_formula_labels[1210] = "I&II&X", x.profession.profession_significator = kVenus;
    x.natal.alcocoden_planet = Var(kNeptune), x.natal.supporting_sum[kVenus] = 9;
}

// Mercury.
void poet(Session& x) {  // M1's gate, M1.24, M1.25 by its second alternative
    x.profession.profession_significator = kMercury, x.natal.essential_dignity_score[kMercury] = 5;
    x.natal.supporting_sum[kMercury] = 9, x.natal.anareta_planet = Var(kSun), x.aphetic_status[kVenus] = 100;
    x.aphetic_status[kMercury] = 100, x.natal.sign_of_point[kMoon] = 12, x.benefic_points[kMercury] = 18;
    x.benefic_points[kVenus] = 18;
}
void mercury_aspected(Session& x) { x.natal.major_aspect_count[kMercury] = 2; }  // M7's gate
void tourism(Session& x) {                                                       // M13.1
    x.profession.profession_significator = kMercury, x.natal.alcocoden_planet = Var(kSun);
    x.profession.house_pair_contacts[208] = 3, x.natal.supporting_sum[kMercury] = 10;
    x.profession.category_counters[category_counter_business] = 2, x.benefic_points[kMercury] = 7;
    x.benefic_points[kMars] = 10, x.natal.essential_dignity_score[kMercury] = 5, x.aphetic_status[kMercury] = 86;
    x.natal.essential_dignity_score[kSaturn] = 5;
}
void medicine_of_houses(Session& x) {  // M9 for a Mars significator, M9.1 by the unset rulers, M9.2 (c)
    x.profession.profession_significator = kMars;
    for (auto [cell, contacts] : {std::pair{608, 2}, {304, 2}, {409, 2}, {812, 1}, {309, 1}, {412, 3}})
        x.profession.house_pair_contacts[at(cell)] = contacts;
}

void science_of_uranus(Session& x) {  // M3's gate by a Uranus significator, M3.2 (a), M3.3 (b)
    x.profession.profession_significator = kUranus, x.profession.house_pair_contacts[309] = 3;
    x.aphetic_status[kMercury] = 61, x.aphetic_status[kUranus] = 51, x.profession_significance[kMercury] = 1.6;
    x.natal.supporting_sum[kMercury] = 7, x.natal.natal_cusp_classic_ruler[3] = kMars;
    x.natal.essential_dignity_score[kMars] = 5, x.profession_significance[kSaturn] = 0.1;
    x.natal.supporting_sum[kMars] = 7, x.natal.supporting_sum[kUranus] = 4, x.aphetic_status[kSaturn] = 51;
    x.natal.anareta_planet = Var(kSun);
}
void art_of_venus(Session& x) {  // V6's gate by a Venus significator, V6.1, V6.2 by Neptune's karma, V6.10
    x.profession.profession_significator = kVenus, x.karmic_status[kNeptune] = 7, x.aphetic_status[kVenus] = 100;
    x.natal.anareta_planet = Var(kSun);
}

void perfumer(Session& x) {  // V3's gate, V3.11 to V3.14 for a woman by the ruler of V on the MC
    x.profession.profession_significator = kVenus, x.profession_significance[kMars] = 0.6;
    x.profession_significance[kMercury] = 0.6, x.aphetic_status[kVenus] = 91, x.person_sex = 2;
    x.natal.natal_cusp_classic_ruler[5] = kMars, x.natal.aspects_mc_sign[kMars] = 1;
}
void people_of_art(Session& x) {  // V7's gate, V7.11 by Venus beside a Mercury significator, V7.14
    x.profession.profession_significator = kMercury, x.profession_significance[kVenus] = 1.1;
    x.aphetic_status[kNeptune] = 76;
}

void poet_and_musician(Session& x) {  // M7's gate, M7.10, M7.11, M7.16, M7.17 (b), M7.18 by Venus in Pisces, M7.19
    mercury_aspected(x), x.profession.profession_significator = kVenus, separation_of(x, kMercury, kVenus, 5);
    separation_of(x, kSaturn, kNeptune, 90), separation_of(x, kMoon, kNeptune, 120);
    x.profession.house_formula_labels[1012] = "X-XII";
    x.natal.sign_of_point[kVenus] = 12, x.natal.anareta_planet = Var(kSun), x.natal.supporting_sum[kVenus] = 2.6;
    x.aphetic_status[kNeptune] = 71, x.benefic_points[kVenus] = 17;
}
void teacher_of_the_moon(Session& x) {  // M7's gate, M7.98 by a Moon ruling X, M7.99, M7.105, M7.106
    mercury_aspected(x), x.profession.profession_significator = kMercury;
    x.natal.natal_cusp_classic_ruler[10] = kMoon, x.profession.house_pair_contacts[309] = 3;
    x.natal.sign_of_point[kMoon] = 9, x.aphetic_status[kJupiter] = 81;
}

void merchant_of_a_mercury_significator(Session& x) {  // M3's gate by its first alternative, M3.2 (a)
    x.profession.profession_significator = kMercury, x.natal.element_earth_weight = 0.7;
    x.natal.essential_dignity_score[kSaturn] = 6, x.natal.natal_cusp_classic_ruler[4] = kJupiter;
    x.natal.essential_dignity_score[kJupiter] = 6, x.natal.vedic_house_lord[4] = kMars, x.malefic_points[kMars] = 10;
    x.profession.house_pair_contacts[309] = 3, x.aphetic_status[kMercury] = 61, x.aphetic_status[kUranus] = 51;
    x.profession_significance[kMercury] = 1.6, x.natal.supporting_sum[kMercury] = 7;
    x.natal.natal_cusp_classic_ruler[3] = kVenus, x.natal.essential_dignity_score[kVenus] = 5;
}

class ActionLordBounds : public RowBounds {};

TEST_F(ActionLordBounds, MarsAndVenus) {
    using namespace row_bounds;
    // clang-format off
    expect_bounds(kMarsList, {
        {"Ma1", commander, {{"Ma1.14", S(kNeptune), lt, 1}}},
        {"Ma3", smith, {{"Ma3.4", B(kMars), gt, 25}, {"Ma3.4", mut, gt, 6.5}}},
        {"Ma3", tax_inspector, {{"Ma3.6", S(kNeptune), lt, 1.2}, {"Ma3.6", A(kSaturn), gt, 66}}},
        {"Ma7", engineer, {{"Ma7.2", E(kMars), gt, 1}, {"Ma7.2", E(kMars), lt, 6.5}}},
        {"Ma13", [](Session& x) { sig(x, kVenus); }, {{"Ma13", S(kSaturn), lt, 1}, {"Ma13", S(kMoon), lt, 1}}},
        {"Ma14", doctor,
         {{"Ma14.2", separation(kMoon, kMars), lt, 128}, {"Ma14.2", separation(kMoon, kMars), gt, 112},
          {"Ma14.2", B(kMars), gt, 15}}},
        {"Ma16", medicine_of_mars, {{"Ma16.3", C(3, 9), gt, 0}, {"Ma16.3", E(kMars), gt, 6}}},
        {"Ma16", scientist_doctor, {{"Ma16.9", C(4, 12), gt, 2}, {"Ma16.9", C(9, 12), gt, 2}}},
    });
    // clang-format on
    // clang-format off
    expect_bounds(kMercuryList, {
        {"M1", poet, {{"M1.25", A(kVenus), gt, 99}, {"M1.25", B(kMercury), gt, 17}}},
        {"M7", [](Session& x) { mercury_aspected(x), sig(x, kMars), separation_of(x, kMercury, kMars, 72); },
         {{"M7.2", separation(kMercury, kMars), lt, 72.5}, {"M7.2", separation(kMercury, kMars), gt, 71}}},
        {"M7", [](Session& x) { mercury_aspected(x), sig(x, kSun); },
         {{"M7.70", n(category_counter_jeweller), gt, 1.9}}},
        {"M13", tourism, {{"M13.1", E(kSaturn), gt, 4}, {"M13.1", A(kMercury), gt, 85}}},
        {"M9", medicine_of_houses, {{"M9.2", C(3, 9), gt, 0}, {"M9.2", C(4, 12), gt, 2}}},
        {"M7", poet_and_musician, {{"M7.19", Sup(kVenus), gt, 2.5}}},
        {"M3", merchant_of_a_mercury_significator, {{"M3.2", M(kMars), lt, 11}, {"M3.2", earth, gt, 0.6}}},
        {"M7", teacher_of_the_moon, {{"M7.106", A(kJupiter), gt, 80}}},
    });
    // clang-format on
    // clang-format off
    expect_bounds(kVenusList, {
        {"V1", actor, {{"V1.13", K(kVenus), gt, 6}, {"V1.13", S(kMercury), gt, 1}}},
        {"V1", music_gate, {{"V1.18", AL(kMars), lt, 1}}},
        {"V1", music_of_neptune, {{"V1.21", S(kVenus), gt, 1.9}, {"V1.21", Sup(kNeptune), gt, 6}}},
        {"V9", venus_of_an_artist, {{"V9", S(kSaturn), lt, 1.1}, {"V9", S(kMars), lt, 1}, {"V9.1", A(kNeptune), gt, 60}}},
        {"V9", vocal_art, {{"V9.7", B(kVenus), gt, 20}, {"V9.7", Sup(kVenus), gt, 8}}},
        {"V11", [](Session& x) { sig(x, kNeptune), separation_of(x, kVenus, kMars, 5); },
         {{"V11.1", separation(kVenus, kMars), lt, 8}}},
        {"V3", perfumer, {{"V3.14", n(category_counter_musician), lt, 1}}},
        {"V7", people_of_art, {{"V7.14", hon, lt, 1}, {"V7.14", A(kNeptune), gt, 75}}},
    });
    // clang-format on
}

class ActionLordReaders : public ReaderSides {};

TEST_F(ActionLordReaders, MarsAndVenus) {
    using namespace reader_sides;
    const auto joined = [](int p, int q) {
        return when(
            "joined, not the same degree", [p, q](Session& x) { separation_of(x, p, q, 1); },
            [p, q](Session& x) { separation_of(x, p, q, 0); });
    };
    expect_rows(kMarsList, "Ma1", {{"Ma1.14", commander, {sex_is(1), is_not(lord_of_birth, kVenus, kSun)}}});
    expect_rows(kMarsList, "Ma3", {{"Ma3.4", smith, {sex_is(1)}}});
    expect_rows(kMarsList, "Ma7", {{"Ma7.2", engineer, {is(significator, kMercury, kSun)}}});
    expect_rows(kMarsList, "Ma9", {{"Ma9.3", stoker, {is(significator, kSaturn, kSun), joined(kVenus, kMars)}}});
    expect_rows(kMarsList, "Ma13", {{"Ma13", [](Session&) {}, {is(significator, kVenus, kSun)}}});
    // clang-format off
    expect_rows(kMercuryList, "M1", {
        {"M1.25", poet,
         {is_not(anareta, kMercury, kSun), is_not(anareta, kSaturn, kSun), is(significator, kMercury, kSun),
          when("the Moon in Pisces", [](Session&) {}, [](Session& x) { x.natal.sign_of_point[kMoon] = 11; })}},
    });
    // clang-format on
    // clang-format off
    expect_rows(kMercuryList, "M7", {
        {"M7.70", [](Session& x) { mercury_aspected(x), x.profession.profession_significator = kSun; },
         {when("a Venus significator", [](Session& x) { x.profession.profession_significator = kVenus; },
               [](Session& x) { x.profession.profession_significator = kSun; })}},
    });
    // clang-format on
    expect_rows(kMercuryList, "M13", {{"M13.1", tourism, {is(significator, kMercury, kSun), is_not(alcocoden, kVenus, kSun)}}});
    // clang-format off
    expect_rows(kVenusList, "V1", {
        {"V1.13", actor,
         {is(significator, kNeptune, kSun), is_not(anareta, kVenus, kMoon), is_not(anareta, kNeptune, kMoon),
          when("the ruler of V aspects the MC", [](Session& x) { x.natal.aspects_mc_sign[kMars] = 1; },
               [](Session& x) { x.natal.aspects_mc_sign[kMars] = 2; })}},
        {"V1.18", music_gate, {is_not(anareta, kVenus, kMoon), is_not(anareta, kNeptune, kMoon)}},
        {"V1.21", music_of_neptune, {is(lord_of_birth, kNeptune, kSun), is_not(anareta, kVenus, kMars)}},
    });
    // clang-format on
    // clang-format off
    expect_rows(kMercuryList, "M3", {
        {"M3.3", science_of_uranus, {is_not(anareta, kUranus, kSun), is_not(anareta, kMercury, kSun)}},
    });
    // clang-format on
    expect_rows(kVenusList, "V3", {{"V3.14", perfumer, {sex_is(2)}}});
    // clang-format off
    expect_rows(kVenusList, "V6", {
        {"V6.10", art_of_venus, {is_not(anareta, kVenus, kSun), is_not(anareta, kNeptune, kSun)}},
    });
    // clang-format on
    // clang-format off
    expect_rows(kVenusList, "V9", {
        {"V9", venus_of_an_artist, {is_not(anareta, kNeptune, kPluto), is_not(anareta, kVenus, kSun)}},
        {"V9.1", venus_of_an_artist, {is(alcocoden, kSun, kMoon)}},
        {"V9.7", vocal_art,
         {is(alcocoden, kNeptune, kSun), is(lord_of_birth, kVenus, kSun), is(significator, kVenus, kSun)}},
    });
    // clang-format on
    expect_rows(kVenusList, "V11", {{"V11.1", [](Session& x) {
                                         x.profession.profession_significator = kNeptune;
                                         separation_of(x, kVenus, kMars, 5);
                                     },
                                     {joined(kVenus, kMars), is(significator, kNeptune, kSun)}}});
}

}  // namespace action_lord_readers
