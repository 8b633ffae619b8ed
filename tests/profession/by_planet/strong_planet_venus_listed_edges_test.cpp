// The Venus reading of the strong planets at the edges its readings turn on: the
// last alternative of the gate before the painters, which asks for a Venus
// significance strictly above 1.9; the gate of the stage rows, which fails when
// Venus has as many odd as even aspects; and the two rows of the ballet master
// and the conductor, which stand apart and read their counters strictly; the
// painter's row, skipped when Saturn rules the fifth cusp; and the actor's gate,
// closed to a Neptune significator that is also the anareta; and the film row
// that asks for a year of work after 1900. Then every alternative of the stage,
// music, art, design and ballet rows at its bounds and at the planets it
// excludes, and what one chart gets from several rows.
#include <gtest/gtest.h>

#include <string>

#include "chart/points.h"
#include "profession/by_planet/strong_planet_tables.h"
#include "profession/row_bounds_fixture.h"

namespace {

using namespace row_bounds;

// A strong Venus with Neptune and the ruler of V well supported: the first
// alternative of the gate before row SV3.16.
void painters_open(Session& x) {
    x.benefic_points[kVenus] = 13;
    x.natal.supporting_sum[kNeptune] = 13;
    x.aphetic_status[kNeptune] = 51;
    x.natal.natal_cusp_classic_ruler[5] = kSun;
    x.natal.supporting_sum[kSun] = 8;
    x.profession_significance[kVenus] = 1.91;
}

// A Venus significator whose alcocoden is Mercury and birth lord Venus, with
// Neptune, water, air and Venus's even aspects above the gate of the last two
// rows; the dancer and composer counters just above their bounds.
void ballet_open(Session& x) {
    x.profession.profession_significator = kVenus;
    x.natal.supporting_sum[kVenus] = 2;
    x.natal.birth_lord_planet = Var(4.0), x.natal.alcocoden_planet = Var(3.0);
    x.profession_significance[kNeptune] = 1.6;
    x.natal.element_water_weight = 2.1, x.natal.element_air_weight = 4.1;
    x.natal.even_harmonic_aspect_count[kVenus] = 5;
    x.karmic_status[kNeptune] = 1;
    x.benefic_points[kVenus] = 18;
    x.profession.category_counters[category_counter_dancer] = 0.01;
    x.profession.category_counters[category_counter_composer] = 1.01;
}

// A Venus significator and birth lord, dignified and on a sign in aspect to the
// MC's, with creative work counted: the third alternative of row SV10.3, which
// asks for a year of work after 1900.
void film_open(Session& x) {
    x.profession.profession_significator = kVenus;
    x.natal.essential_dignity_score[kMercury] = 2;
    x.natal.essential_dignity_score[kVenus] = 7;
    x.karmic_status[kVenus] = 2;
    x.profession.category_counters[category_counter_creative] = 1;
    x.work_year = 1901;
    x.natal.birth_lord_planet = Var(4.0);
    x.natal.aspects_mc_sign[kVenus] = 1;
    x.benefic_points[kVenus] = 14;
    x.aphetic_status[kNeptune] = 51;
}

class StrongPlanetVenusListedEdges : public RowBounds {};

TEST_F(StrongPlanetVenusListedEdges, VenusRowsAtTheirListedEdges) {
    // clang-format off
    expect_bounds(kStrongPlanet, {
        {"SV3", painters_open, {{"SV3.16", S(kVenus), gt, 1.9}}},
        {"SV3",
         [](Session& x) {
             x.profession.profession_significator = kVenus;
             x.natal.even_harmonic_aspect_count[kVenus] = 3;
         },
         {{"SV3.22", OddA(kVenus), lt, 3}}},
        {"SV8", ballet_open,
         {{"SV8.9", n(category_counter_dancer), gt, 0}, {"SV8.10", n(category_counter_composer), gt, 1}}},
        {"SV10", film_open, {{"SV10.3", year, gt, 1900}, {"SV10.3", n(category_counter_creative), gt, 0}}},
    });
    // clang-format on
}

TEST_F(StrongPlanetVenusListedEdges, BalletMasterAndConductorDoNotDependOnEachOther) {
    const notation::Table& block = scorer_block(kStrongPlanet, "SV8");
    struct Case {
        double dancer, composer;
        bool ballet, conductor;
    };
    for (const Case& c : {Case{1, 2, true, true}, Case{0, 2, false, true}, Case{1, 1, true, false}}) {
        const auto result = run(block, [&](Session& x) {
            ballet_open(x);
            x.profession.category_counters[category_counter_dancer] = c.dancer;
            x.profession.category_counters[category_counter_composer] = c.composer;
        });
        EXPECT_EQ(result.rows.held("SV8.9"), c.ballet) << c.dancer << " " << c.composer;
        EXPECT_EQ(result.rows.held("SV8.10"), c.conductor) << c.dancer << " " << c.composer;
    }
}

// A dignified Venus significator with more even than odd aspects and Neptune
// well supported: the rows after SV3.29 open unless Saturn rules the fifth cusp.
void painter_open(Session& x, int ruler_of_fifth) {
    x.profession.profession_significator = kVenus;
    x.natal.even_harmonic_aspect_count[kVenus] = 3;
    x.natal.essential_dignity_score[kVenus] = 3;
    x.natal.supporting_sum[kNeptune] = 13;
    x.benefic_points[kVenus] = 14;
    x.aphetic_status[kNeptune] = 86;
    x.natal.natal_cusp_classic_ruler[5] = ruler_of_fifth;
}

TEST_F(StrongPlanetVenusListedEdges, PainterSkippedUnderSaturnAndActorGateClosedToItsAnareta) {
    const notation::Table& block = scorer_block(kStrongPlanet, "SV3");
    // clang-format off
    expect_rows(block, {
        {"the Sun rules V", [](Session& x) { painter_open(x, kSun); }, "SV3.31", true},
        {"Saturn rules V: the gate before it holds", [](Session& x) { painter_open(x, kSaturn); }, "SV3.29", true},
        {"Saturn rules V: the painter skipped", [](Session& x) { painter_open(x, kSaturn); }, "SV3.31", false},
        {"Neptune significator, creative counted",
         [](Session& x) {
             x.profession.profession_significator = kNeptune;
             x.profession.category_counters[category_counter_creative] = 1;
         },
         "SV3.12", true},
        {"Neptune significator and anareta",
         [](Session& x) {
             x.profession.profession_significator = kNeptune;
             x.natal.anareta_planet = Var(9.0);
             x.profession.category_counters[category_counter_creative] = 1;
         },
         "SV3.12", false},
    });
    // clang-format on
}

}  // namespace

namespace {

// A Neptune significator with Venus in Libra and birth lord, the Moon and Saturn
// 5 degrees apart: past the gates of the stage rows SV3.6 and SV3.8.
void stage_open(Session& x) {
    x.profession.profession_significator = kNeptune;
    x.natal.separation_matrix[point_pair_cell(kMoon, kSaturn)] = 5;
    x.natal.sign_of_point[kVenus] = 7;
    x.natal.birth_lord_planet = Var(4.0);
}

// The first alternative of row SV3.6, each term just inside its bound; the Sun
// rules V and Mars is the Vedic lord of V.
void film_director_open(Session& x) {
    stage_open(x);
    x.benefic_points[kVenus] = 14;
    x.profession_significance[kSaturn] = 1;
    x.aphetic_status[kNeptune] = 61, x.aphetic_status[kUranus] = 51;
    x.natal.natal_cusp_classic_ruler[5] = kSun, x.natal.essential_dignity_score[kSun] = 5;
    x.natal.vedic_house_lord[5] = kMars, x.benefic_points[kMars] = 21;
}

// A woman, for the first alternative of the fashion model's row SV3.8.
void model_open(Session& x) {
    stage_open(x);
    x.person_sex = 2;
    x.profession_significance[kNeptune] = 0.6;
    x.profession.action_lord_score[kVenus] = 0.9;
    x.karmic_status[kNeptune] = 1.6, x.karmic_status[kVenus] = 3.1;
    x.natal.aspects_mc_sign[kVenus] = 1;
    x.aphetic_status[kVenus] = 121, x.benefic_points[kVenus] = 21;
}

// The first alternative of the composer's gate SV3.10, on a Venus significator.
void composer_open(Session& x) {
    x.profession.profession_significator = kVenus;
    x.natal.separation_matrix[point_pair_cell(kMoon, kSaturn)] = 5;
    x.benefic_points[kVenus] = 12, x.aphetic_status[kVenus] = 131;
    x.natal.supporting_sum[kNeptune] = 8, x.aphetic_status[kNeptune] = 46;
}

// A Neptune significator with creative work counted, for the first alternative
// of the actor's row SV3.13; the Sun rules V.
void actor_open(Session& x) {
    x.profession.profession_significator = kNeptune;
    x.profession.category_counters[category_counter_creative] = 1;
    x.karmic_status[kNeptune] = 3.1, x.natal.aspects_mc_sign[kVenus] = 1;
    x.natal.element_air_weight = 0.01, x.aphetic_status[kVenus] = 100;
    x.natal.natal_cusp_classic_ruler[5] = kSun, x.natal.essential_dignity_score[kSun] = 4.6;
    x.natal.supporting_sum[kVenus] = 2.6, x.natal.supporting_sum[kNeptune] = 5.1;
}

// Venus the birth lord with the lord of action's score, the Moon square Neptune
// and Venus conjunct Neptune: the third alternative of row SV3.15; a musician
// counted, Mars the Vedic lord of V, for the musician's row SV3.20.
void musician_open(Session& x) {
    x.profession.action_lord_score[kVenus] = 0.6;
    x.natal.separation_matrix[point_pair_cell(kMoon, kNeptune)] = 90;
    x.natal.separation_matrix[point_pair_cell(kVenus, kNeptune)] = 5;
    x.natal.birth_lord_planet = Var(4.0);
    x.profession.category_counters[category_counter_musician] = 0.01;
    x.natal.vedic_house_lord[5] = kMars, x.benefic_points[kMars] = 14;
    x.natal.supporting_sum[kNeptune] = 5.1, x.karmic_status[kNeptune] = 2.6, x.aphetic_status[kVenus] = 100;
}

// A Venus significator with more even than odd aspects, Neptune the birth lord
// and the Sun, ruler of V, strongly dignified: the first alternative of the gate
// SV3.23, and the second of SV3.24.
void perception_open(Session& x) {
    x.profession.profession_significator = kVenus;
    x.natal.even_harmonic_aspect_count[kVenus] = 1;
    x.natal.birth_lord_planet = Var(9.0);
    x.aphetic_status[kVenus] = 81, x.natal.supporting_sum[kNeptune] = 6.6, x.benefic_points[kVenus] = 6;
    x.natal.natal_cusp_classic_ruler[5] = kSun, x.natal.essential_dignity_score[kSun] = 9;
    x.natal.essential_dignity_score[kVenus] = 9;
}

// The Moon square Venus and Neptune aphetic: the third alternative of SV3.23,
// then the actor's row SV3.25 just inside each bound.
void stage_actor_open(Session& x) {
    x.profession.profession_significator = kVenus;
    x.natal.even_harmonic_aspect_count[kVenus] = 1;
    x.natal.separation_matrix[point_pair_cell(kMoon, kVenus)] = 90;
    x.aphetic_status[kNeptune] = 81;
    x.natal.natal_cusp_classic_ruler[5] = kSun, x.natal.essential_dignity_score[kSun] = 4.1;
    x.benefic_points[kVenus] = 13, x.karmic_status[kNeptune] = 2.1, x.aphetic_status[kVenus] = 100;
    x.natal.supporting_sum[kVenus] = 7.6;
}

// A Mercury significator let through by Neptune, the birth lord, with Venus
// ruling V: the instrument maker's rows SV3.26 to SV3.28.
void instruments_open(Session& x) {
    x.profession.profession_significator = kMercury;
    x.natal.birth_lord_planet = Var(9.0), x.natal.natal_cusp_classic_ruler[5] = kVenus;
    x.natal.supporting_sum[kNeptune] = 7, x.benefic_points[kVenus] = 21, x.natal.essential_dignity_score[kVenus] = 9;
    x.natal.even_harmonic_aspect_count[kVenus] = 7, x.aphetic_status[kNeptune] = 66, x.karmic_status[kVenus] = 3;
    x.natal.supporting_sum[kVenus] = 3, x.aphetic_status[kVenus] = 131;
}

TEST_F(StrongPlanetVenusListedEdges, FirstAlternativesOfTheStageAndMusicRows) {
    // clang-format off
    expect_bounds(kStrongPlanet, {
        {"SV3", film_director_open,
         {{"SV3.6", B(kVenus), gt, 13}, {"SV3.6", S(kSaturn), Op::AtMost, 1}, {"SV3.6", S(kPluto), lt, 2},
          {"SV3.6", S(kMoon), lt, 1}, {"SV3.6", A(kNeptune), gt, 60}, {"SV3.6", A(kUranus), gt, 50},
          {"SV3.6", E(kSun), gt, 4}, {"SV3.6", E(kSun), lt, -4}, {"SV3.6", B(kMars), gt, 20}}},
        {"SV3", model_open,
         {{"SV3.8", S(kNeptune), gt, 0.5}, {"SV3.8", hon, lt, 3.5}, {"SV3.8", AL(kVenus), gt, 0.8},
          {"SV3.8", K(kNeptune), gt, 1.5}, {"SV3.8", A(kVenus), gt, 120}, {"SV3.8", B(kVenus), gt, 20},
          {"SV3.8", K(kVenus), gt, 3}, {"SV3.8", K(kVenus), lt, -3}}},
        {"SV3", composer_open,
         {{"SV3.10", B(kVenus), gt, 11}, {"SV3.10", Sup(kNeptune), gt, 7}, {"SV3.10", A(kNeptune), gt, 45},
          {"SV3.10", S(kMars), lt, 1}, {"SV3.10", S(kSaturn), lt, 1}, {"SV3.10", S(kPluto), lt, 1.1},
          {"SV3.10", A(kVenus), gt, 130}}},
        {"SV3", actor_open,
         {{"SV3.13", S(kPluto), lt, 1}, {"SV3.13", K(kNeptune), gt, 3}, {"SV3.13", S(kSaturn), lt, 2},
          {"SV3.13", air, gt, 0}, {"SV3.13", A(kVenus), gt, 99}, {"SV3.13", E(kSun), gt, 4.5},
          {"SV3.13", Sup(kVenus), gt, 2.5}, {"SV3.13", Sup(kNeptune), gt, 5}}},
        {"SV3", painters_open,
         {{"SV3.15", B(kVenus), gt, 12}, {"SV3.15", Sup(kNeptune), gt, 12}, {"SV3.15", A(kNeptune), gt, 50},
          {"SV3.15", Sup(kSun), gt, 7}}},
        {"SV3", musician_open,
         {{"SV3.15", AL(kVenus), gt, 0.5}, {"SV3.15", separation(kMoon, kNeptune), gt, 82},
          {"SV3.15", separation(kMoon, kNeptune), lt, 98}, {"SV3.15", separation(kVenus, kNeptune), lt, 8},
          {"SV3.15", separation(kVenus, kNeptune), gt, 0},
          {"SV3.20", n(category_counter_musician), gt, 0}, {"SV3.20", n(category_counter_intellectual), lt, 1},
          {"SV3.20", B(kMars), gt, 13}, {"SV3.20", Sup(kNeptune), gt, 5}, {"SV3.20", K(kNeptune), gt, 2.5},
          {"SV3.20", A(kVenus), gt, 99}}},
        {"SV3", perception_open,
         {{"SV3.23", A(kVenus), gt, 80}, {"SV3.23", Sup(kNeptune), gt, 6.5}, {"SV3.23", B(kVenus), gt, 5},
          {"SV3.23", E(kSun), gt, 8}, {"SV3.24", E(kVenus), gt, 8}}},
        {"SV3", [](Session& x) { perception_open(x), x.natal.essential_dignity_score[kVenus] = 0; },
         {{"SV3.24", K(kNeptune), gt, 3}, {"SV3.24", K(kNeptune), lt, -3}}},
        {"SV3", stage_actor_open,
         {{"SV3.23", separation(kMoon, kVenus), gt, 82}, {"SV3.23", separation(kMoon, kVenus), lt, 98},
          {"SV3.23", A(kNeptune), gt, 80}, {"SV3.25", E(kSun), gt, 4}, {"SV3.25", B(kVenus), gt, 12},
          {"SV3.25", K(kNeptune), gt, 2}, {"SV3.25", A(kVenus), gt, 99}, {"SV3.25", Sup(kVenus), gt, 7.5}}},
        {"SV3", instruments_open,
         {{"SV3.26", A(kNeptune), gt, 65}, {"SV3.26", K(kVenus), gt, 2}, {"SV3.27", Sup(kVenus), gt, 2},
          {"SV3.28", EvenA(kVenus), gt, 6}, {"SV3.28", B(kVenus), gt, 20}, {"SV3.28", A(kVenus), gt, 130}}},
        {"SV3", [](Session& x) { instruments_open(x), x.aphetic_status[kVenus] = 91; },
         {{"SV3.27", A(kVenus), gt, 90}}},
        {"SV3",
         [](Session& x) {
             instruments_open(x), x.aphetic_status[kVenus] = 91;
             x.natal.sign_of_point[kVenus] = 2, x.karmic_status[kNeptune] = 6;
         },
         {{"SV3.28", K(kNeptune), gt, 5}}},
        {"SV3", [](Session& x) { painter_open(x, kSun); },
         {{"SV3.31", B(kVenus), gt, 13}, {"SV3.31", A(kNeptune), gt, 85}}},
    });
    // clang-format on
}

}  // namespace

namespace {

// A Venus significator past the second alternative of block SV7's gate (Neptune
// karmic, Mars the Vedic lord of V and benefic, Venus aphetic and karmic), and
// past the third alternative of row SV7.1 by Venus's aspect to the MC's sign.
void designer_open(Session& x) {
    x.profession.profession_significator = kVenus;
    x.karmic_status[kNeptune] = 1.6;
    x.natal.vedic_house_lord[5] = kMars, x.benefic_points[kMars] = 9;
    x.benefic_points[kVenus] = 7, x.karmic_status[kVenus] = 2, x.aphetic_status[kVenus] = 93;
    x.natal.supporting_sum[kVenus] = 2.1, x.natal.aspects_mc_sign[kVenus] = 1;
}

// The same gate with Venus supported too little for the third alternative of
// SV7.1, which then holds by its first.
void designer_by_dignity_open(Session& x) {
    designer_open(x);
    x.natal.supporting_sum[kVenus] = 1.5;
    x.benefic_points[kVenus] = 15, x.natal.essential_dignity_score[kVenus] = 1.6, x.aphetic_status[kNeptune] = 81;
}

// A Neptune significator with Neptune the birth lord, Venus the second
// significator and ruler of V, dignified, and a watery chart: the second
// alternative of row SV8.1, then the first of SV8.8.
void neptune_ballet_open(Session& x) {
    x.profession.profession_significator = kNeptune;
    x.natal.supporting_sum[kVenus] = 2;
    x.natal.birth_lord_planet = Var(9.0), x.profession.significator_ranks[2] = kVenus;
    x.natal.natal_cusp_classic_ruler[5] = kVenus, x.natal.essential_dignity_score[kVenus] = 8;
    x.natal.vedic_house_lord[5] = kMars, x.benefic_points[kMars] = 20, x.natal.element_water_weight = 7;
    x.benefic_points[kVenus] = 21, x.karmic_status[kNeptune] = 5;
}

TEST_F(StrongPlanetVenusListedEdges, DesignersAndBalletMastersAtTheirBounds) {
    const auto circus = [](Session& x) { designer_open(x), x.natal.supporting_sum[kSaturn] = 8; };
    // clang-format off
    expect_bounds(kStrongPlanet, {
        {"SV7", designer_open,
         {{"SV7.1", S(kSaturn), lt, 1.6}, {"SV7.1", hon, lt, 4}, {"SV7.1", K(kNeptune), gt, 1.5},
          {"SV7.1", B(kMars), gt, 8}, {"SV7.1", K(kVenus), Op::AtLeast, 2}, {"SV7.1", K(kVenus), Op::AtMost, -2},
          {"SV7.1", A(kVenus), gt, 92}, {"SV7.1", Sup(kVenus), gt, 2}, {"SV7.1", B(kVenus), gt, 6}}},
        {"SV7", designer_by_dignity_open,
         {{"SV7.1", Sup(kVenus), gt, 1}, {"SV7.1", B(kVenus), gt, 14}, {"SV7.1", E(kVenus), gt, 1.5},
          {"SV7.1", A(kNeptune), gt, 80}}},
        {"SV7", circus, {{"SV7.2", Sup(kSaturn), gt, 7}}},
        {"SV7", [](Session& x) { designer_open(x), x.benefic_points[kVenus] = 31; }, {{"SV7.2", B(kVenus), gt, 30}}},
        {"SV7", [&](Session& x) { circus(x), x.natal.even_harmonic_aspect_count[kMars] = 1; },
         {{"SV7.3", OddA(kMars), gt, 1}}},
        {"SV8", ballet_open,
         {{"SV8.8", S(kNeptune), gt, 1.5}, {"SV8.8", water, gt, 2}, {"SV8.8", air, gt, 4},
          {"SV8.8", EvenA(kVenus), gt, 4}, {"SV8.8", K(kNeptune), Op::AtLeast, 1},
          {"SV8.8", K(kNeptune), Op::AtMost, -1}, {"SV8.8", B(kVenus), gt, 17}}},
        {"SV8", neptune_ballet_open,
         {{"SV8.1", hon, lt, 2.5}, {"SV8.1", E(kVenus), gt, 7}, {"SV8.1", B(kMars), gt, 19}, {"SV8.1", water, gt, 6},
          {"SV8.8", B(kVenus), gt, 20}, {"SV8.8", K(kNeptune), gt, 4}}},
    });
    // clang-format on
}

// The designers' line and its creative count follow from row SV7.1 alone,
// whatever the circus rows after it give; its first alternative is closed when
// Venus or Neptune is the anareta; a Neptune significator opens the block but
// none of the alternatives of SV7.1, so the block gives nothing.
TEST_F(StrongPlanetVenusListedEdges, DesignersLineWhateverTheCircusRowsGive) {
    const notation::Table& block = scorer_block(kStrongPlanet, "SV7");
    struct Case {
        const char* name;
        Setup setup;
        bool designers, circus;
    };
    // clang-format off
    const Case cases[] = {
        {"neither circus row", designer_open, true, false},
        {"the circus rows",
         [](Session& x) {
             designer_open(x), x.natal.supporting_sum[kSaturn] = 8;
             x.natal.odd_harmonic_aspect_count[kMars] = 1;
         },
         true, true},
        {"the circus rows with Mars the birth lord",
         [](Session& x) {
             designer_open(x), x.natal.supporting_sum[kSaturn] = 8;
             x.natal.odd_harmonic_aspect_count[kMars] = 1, x.natal.birth_lord_planet = Var(5.0);
         },
         true, false},
        {"the circus rows with Neptune the anareta",
         [](Session& x) {
             designer_open(x), x.natal.supporting_sum[kSaturn] = 8;
             x.natal.odd_harmonic_aspect_count[kMars] = 1, x.natal.anareta_planet = Var(9.0);
         },
         true, false},
        {"Venus the anareta", [](Session& x) { designer_by_dignity_open(x), x.natal.anareta_planet = Var(4.0); },
         false, false},
        {"Neptune the anareta", [](Session& x) { designer_by_dignity_open(x), x.natal.anareta_planet = Var(9.0); },
         false, false},
        {"Mars the anareta", [](Session& x) { designer_by_dignity_open(x), x.natal.anareta_planet = Var(5.0); },
         true, false},
        {"a Neptune significator with every other value kept",
         [](Session& x) {
             designer_by_dignity_open(x), x.profession.profession_significator = kNeptune;
             x.profession_significance[kVenus] = 2;
         },
         false, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(gain(block, category_counter_creative, c.setup), c.designers ? 1 : 0) << c.name;
        const auto r = run(block, c.setup);
        EXPECT_EQ(r.rows.held("SV7.4"), c.designers) << c.name;
        EXPECT_EQ(r.rows.held("SV7.3"), c.circus) << c.name;
    }
}

}  // namespace

namespace {

// A Venus significator with more even than odd aspects: past the gates of the
// rows SV3.23 to SV3.32.
void artist_open(Session& x) {
    x.profession.profession_significator = kVenus;
    x.natal.even_harmonic_aspect_count[kVenus] = 1;
}

TEST_F(StrongPlanetVenusListedEdges, LaterAlternativesOfTheStageAndArtRows) {
    // clang-format off
    expect_bounds(kStrongPlanet, {
        {"SV3",
         [](Session& x) {
             stage_open(x), x.natal.sign_of_point[kVenus] = 2;
             x.natal.supporting_sum[kVenus] = 6.8, x.benefic_points[kVenus] = 14;
         },
         {{"SV3.3", Sup(kVenus), gt, 6.7}, {"SV3.3", B(kVenus), gt, 13}}},
        {"SV3",
         [](Session& x) {
             actor_open(x), x.karmic_status[kNeptune] = 0, x.profession_significance[kMercury] = 0.3;
             x.profession.action_lord_score[kMercury] = 0.2, x.aphetic_status[kVenus] = 131;
             x.natal.essential_dignity_score[kSun] = 3.6, x.natal.supporting_sum[kVenus] = 2.1;
         },
         {{"SV3.13", S(kMercury), gt, 0.2}, {"SV3.13", AL(kMercury), gt, 0.1}, {"SV3.13", S(kSaturn), lt, 1},
          {"SV3.13", A(kVenus), gt, 130}, {"SV3.13", E(kSun), gt, 3.5}, {"SV3.13", Sup(kVenus), gt, 2},
          {"SV3.13", Sup(kNeptune), gt, 5}}},
        {"SV3",
         [](Session& x) {
             x.natal.supporting_sum[kNeptune] = 7.1, x.aphetic_status[kVenus] = 118;
             x.natal.separation_matrix[point_pair_cell(kMoon, kNeptune)] = 120;
             x.natal.essential_dignity_score[kVenus] = 1.6;
         },
         {{"SV3.15", Sup(kNeptune), gt, 7}, {"SV3.15", A(kVenus), gt, 117},
          {"SV3.15", separation(kMoon, kNeptune), gt, 112}, {"SV3.15", separation(kMoon, kNeptune), lt, 128},
          {"SV3.15", E(kVenus), gt, 1.5}, {"SV3.15", E(kVenus), lt, -1.5}}},
        {"SV3",
         [](Session& x) {
             x.natal.aspects_mc_sign[kVenus] = 1, x.natal.aspects_mc_sign[kNeptune] = 1;
             x.natal.separation_matrix[point_pair_cell(kVenus, kNeptune)] = 90;
             x.natal.birth_lord_planet = Var(4.0), x.natal.sign_of_point[kMercury] = 5;
             x.natal.sign_of_point[kVenus] = 3;
         },
         {{"SV3.15", separation(kVenus, kNeptune), gt, 82}, {"SV3.15", separation(kVenus, kNeptune), lt, 98}}},
        {"SV3",
         [](Session& x) {
             x.natal.birth_lord_planet = Var(9.0), x.natal.supporting_sum[kNeptune] = 6.1, x.benefic_points[kVenus] = 6;
             x.natal.natal_cusp_classic_ruler[5] = kSun, x.natal.essential_dignity_score[kSun] = 7;
             x.natal.separation_matrix[point_pair_cell(kVenus, kNeptune)] = 60;
         },
         {{"SV3.15", Sup(kNeptune), gt, 6}, {"SV3.15", B(kVenus), gt, 5}, {"SV3.15", E(kSun), gt, 6},
          {"SV3.15", separation(kVenus, kNeptune), gt, 52}, {"SV3.15", separation(kVenus, kNeptune), lt, 68}}},
        {"SV3",
         [](Session& x) {
             x.natal.birth_lord_planet = Var(3.0), x.aphetic_status[kNeptune] = 51;
             x.natal.sign_of_point[kVenus] = 5, x.natal.sign_of_point[kMercury] = 6, x.karmic_status[kNeptune] = 4.1;
         },
         {{"SV3.15", A(kNeptune), gt, 50}, {"SV3.15", K(kNeptune), gt, 4}}},
        {"SV3",
         [](Session& x) {
             artist_open(x), x.benefic_points[kVenus] = 13, x.aphetic_status[kNeptune] = 51;
             x.natal.supporting_sum[kNeptune] = 13, x.natal.essential_dignity_score[kVenus] = 2.1;
         },
         {{"SV3.23", B(kVenus), gt, 12}, {"SV3.23", A(kNeptune), gt, 50}, {"SV3.23", Sup(kNeptune), gt, 12},
          {"SV3.23", E(kVenus), gt, 2}, {"SV3.23", E(kVenus), lt, -2}}},
        {"SV3",
         [](Session& x) {
             artist_open(x), x.aphetic_status[kVenus] = 56, x.natal.aspects_mc_sign[kNeptune] = 1;
             x.karmic_status[kNeptune] = 4.1, x.benefic_points[kVenus] = 14, x.natal.supporting_sum[kNeptune] = 4.6;
             x.natal.separation_matrix[point_pair_cell(kMoon, kVenus)] = 120;
         },
         {{"SV3.23", A(kVenus), gt, 55}, {"SV3.23", K(kNeptune), gt, 4}, {"SV3.23", B(kVenus), gt, 13},
          {"SV3.23", Sup(kNeptune), gt, 4.5}, {"SV3.23", separation(kMoon, kVenus), gt, 112},
          {"SV3.23", separation(kMoon, kVenus), lt, 128}}},
        {"SV3", [](Session& x) { artist_open(x), x.natal.sign_of_point[kVenus] = 4, x.aphetic_status[kVenus] = 100; },
         {{"SV3.23", A(kVenus), gt, 99}}},
        {"SV3",
         [](Session& x) {
             artist_open(x), x.natal.birth_lord_planet = Var(4.0), x.natal.sign_of_point[kVenus] = 12;
             x.aphetic_status[kVenus] = 91, x.aphetic_status[kNeptune] = 81;
         },
         {{"SV3.23", A(kVenus), gt, 90}, {"SV3.23", A(kNeptune), gt, 80}}},
        {"SV3",
         [](Session& x) { perception_open(x), x.natal.vedic_house_lord[5] = kMars, x.benefic_points[kMars] = 18; },
         {{"SV3.31", B(kMars), gt, 17}}},
        {"SV3",
         [](Session& x) {
             painter_open(x, kSun), x.aphetic_status[kNeptune] = 51, x.natal.essential_dignity_score[kSun] = 5;
         },
         {{"SV3.31", E(kSun), gt, 4}, {"SV3.31", E(kSun), lt, -4}}},
        {"SV3",
         [](Session& x) {
             x.profession.profession_significator = kVenus, x.natal.supporting_sum[kNeptune] = 4.6;
             x.aphetic_status[kNeptune] = 86, x.benefic_points[kVenus] = 15, x.natal.essential_dignity_score[kVenus] = 1.6;
         },
         {{"SV3.33", Sup(kNeptune), gt, 4.5}, {"SV3.33", A(kNeptune), gt, 85}, {"SV3.33", hon, lt, 3},
          {"SV3.33", B(kVenus), gt, 14}, {"SV3.33", E(kVenus), gt, 1.5}}},
    });
    // clang-format on
}

}  // namespace

namespace {

// Painters' gate SV3.15 by its first alternative, a Venus significator with
// Neptune karmic and Venus significant and dignified: past the vocal arts' rows.
void vocal_open(Session& x) {
    painters_open(x);
    x.profession.profession_significator = kVenus;
    x.profession_significance[kVenus] = 0.6, x.karmic_status[kNeptune] = 3;
    x.natal.essential_dignity_score[kVenus] = 2.1, x.natal.even_harmonic_aspect_count[kVenus] = 1;
}

TEST_F(StrongPlanetVenusListedEdges, VocalArtsAtTheirBounds) {
    // clang-format off
    expect_bounds(kStrongPlanet, {
        {"SV3", vocal_open,
         {{"SV3.16", K(kNeptune), gt, 2}, {"SV3.18", S(kVenus), gt, 0.5}, {"SV3.18", E(kVenus), gt, 2},
          {"SV3.18", E(kVenus), lt, -2}, {"SV3.19", OddA(kVenus), lt, 1}}},
        {"SV3", [](Session& x) { painters_open(x), x.profession_significance[kVenus] = 0.6; },
         {{"SV3.16", n(category_counter_painter), gt, 0}, {"SV3.16", n(category_counter_creative), gt, 0},
          {"SV3.16", n(category_counter_musician), gt, 0}}},
        {"SV3",
         [](Session& x) {
             painters_open(x), x.profession.profession_significator = kSaturn;
             x.natal.birth_lord_planet = Var(9.0), x.natal.essential_dignity_score[kSun] = 9;
         },
         {{"SV3.17", E(kSun), gt, 8}}},
    });
    // clang-format on
}

// What one chart can be given by several rows: the stage actor of SV3.13 and the
// actor of SV3.25 are two sentences; a film director is counted by SV3.6 and
// again by SV10.4; and Venus as the anareta silences block SV3 only, the
// designers' line of block SV7 still coming.
class StrongPlanetVenusReading : public StrongPlanetVenusListedEdges {
protected:
    const std::string& reading(const Setup& setup) {
        fresh(setup);
        strong_planet_venus_professions(s);
        return s.report.profession_accumulator;
    }
    static bool has(const std::string& said, const std::string& sentence) {
        return said.find(" " + sentence + "\r\n") != std::string::npos;
    }
};

TEST_F(StrongPlanetVenusReading, BothActorsFromOneChart) {
    const std::string& said = reading([](Session& x) {
        actor_open(x), x.natal.even_harmonic_aspect_count[kVenus] = 1, x.natal.sign_of_point[kVenus] = 4;
        x.benefic_points[kVenus] = 13, x.natal.supporting_sum[kVenus] = 8;
    });
    EXPECT_TRUE(has(said, "Aртист,актер.")) << said;
    EXPECT_TRUE(has(said, "Aктер.")) << said;
}

TEST_F(StrongPlanetVenusReading, FilmDirectorCountedTwice) {
    reading([](Session& x) {
        film_director_open(x);
        x.profession.significator_ranks[2] = kVenus, x.benefic_points[kMercury] = 13, x.karmic_status[kVenus] = 2;
        x.profession.action_lord_score[kVenus] = 0.6, x.natal.essential_dignity_score[kVenus] = 8;
        x.natal.supporting_sum[kNeptune] = 5, x.aphetic_status[kVenus] = 63, x.profession_significance[kVenus] = 1.1;
        x.natal.even_harmonic_aspect_count[kNeptune] = 1;
        x.aphetic_status[kChiron] = 21, x.natal.even_harmonic_aspect_count[kVenus] = 1;
    });
    EXPECT_DOUBLE_EQ(s.profession.category_counters[category_counter_film_director], 2);
}

TEST_F(StrongPlanetVenusReading, VenusTheAnaretaSilencesOnlyTheStageBlock) {
    for (const bool anareta : {false, true}) {
        const std::string& said = reading([anareta](Session& x) {
            composer_open(x), designer_open(x);
            x.benefic_points[kVenus] = 12, x.aphetic_status[kVenus] = 131, x.natal.sign_of_point[kMercury] = 7;
            if (anareta) x.natal.anareta_planet = Var(4.0);
        });
        EXPECT_EQ(has(said, "Сочинение музыки."), !anareta) << said;
        EXPECT_TRUE(has(said, "Дизайнер(рекламы) Иллюстратор Имиджмейкер Реставратор Скульптор Татуировщик Фотограф Хореограф.")) << said;
    }
}

}  // namespace

namespace {

// The planets a row excludes by name: the anareta, the second significator.
// Each case closes a row that its chart opens otherwise (the bounds above).
TEST_F(StrongPlanetVenusListedEdges, RowsClosedToTheirExcludedPlanets) {
    const auto anareta = [](void (*open)(Session&), double p) {
        return [open, p](Session& x) { open(x), x.natal.anareta_planet = Var(p); };
    };
    // clang-format off
    expect_rows(scorer_block(kStrongPlanet, "SV3"), {
        {"film director, Saturn the anareta", anareta(film_director_open, 7), "SV3.6", false},
        {"perception, Neptune the anareta",
         [](Session& x) {
             perception_open(x), x.natal.essential_dignity_score[kVenus] = 0, x.karmic_status[kNeptune] = 4;
             x.natal.anareta_planet = Var(9.0);
         },
         "SV3.24", false},
        {"actor, Saturn the second significator",
         [](Session& x) { stage_actor_open(x), x.profession.significator_ranks[2] = kSaturn; }, "SV3.25", false},
        {"instrument maker, Neptune the anareta", anareta(instruments_open, 9), "SV3.26", false},
    });
    // clang-format on
    // clang-format off
    expect_rows(scorer_block(kStrongPlanet, "SV8"), {
        {"ballet master, Neptune the anareta", anareta(ballet_open, 9), "SV8.8", false},
    });
    // clang-format on
}

}  // namespace

namespace {

TEST_F(StrongPlanetVenusListedEdges, InstrumentMakersGateOnAVenusSignificator) {
    // clang-format off
    expect_bounds(kStrongPlanet, {
        {"SV3",
         [](Session& x) {
             artist_open(x), x.natal.sign_of_point[kVenus] = 4, x.aphetic_status[kVenus] = 100;
             x.natal.essential_dignity_score[kVenus] = 3.1, x.aphetic_status[kNeptune] = 66, x.karmic_status[kVenus] = 3;
         },
         {{"SV3.26", E(kVenus), gt, 3}}},
    });
    // clang-format on
}

// A chart with an Aries ascendant (every cusp at 0) past the gates of the
// mechanical arts: a woman's creative count rises as a man's does, the
// mechanical arts' line is a man's, and the architecture line comes for both.
TEST_F(StrongPlanetVenusListedEdges, WomanWithAFieryAscendantCountedCreativeWithoutMechanicalArts) {
    const notation::Table& block = scorer_block(kStrongPlanet, "SV4");
    for (const double sex : {1.0, 2.0}) {
        const auto chart = [sex](Session& x) {
            x.person_sex = sex, x.profession.action_lord_score[kVenus] = 0.5;
            x.profession.profession_significator = kMercury;
            x.natal.natal_cusp_classic_ruler[4] = kMoon, x.aphetic_status[kMoon] = 59;
            x.natal.essential_dignity_score[kSaturn] = 3.5, x.aphetic_status[kVenus] = 100;
            x.aphetic_status[kMars] = 61, x.benefic_points[kVenus] = 4, x.profession.house_pair_contacts[310] = 2;
            x.benefic_points[kMercury] = 3, x.profession.house_pair_contacts[309] = 3;
            x.profession.category_counters[category_counter_architect] = 1, x.natal.essential_dignity_score[kVenus] = 2;
        };
        EXPECT_EQ(gain(block, category_counter_creative, chart), 1) << sex;
        const auto r = run(block, chart);
        EXPECT_EQ(r.rows.held("SV4.7"), sex == 1) << sex;
        EXPECT_TRUE(r.rows.held("SV4.8")) << sex;
    }
}

}  // namespace

namespace {

// A Venus significator with Saturn second and alcocoden, Venus in Cancer and
// aphetic, Neptune supported: the rows after SV3.29 open and the first
// alternative of the sculptor's row SV3.32 holds.
void sculptor_open(Session& x) {
    artist_open(x), x.natal.sign_of_point[kVenus] = 4, x.aphetic_status[kVenus] = 100;
    x.natal.supporting_sum[kNeptune] = 5.1;
    x.profession.significator_ranks[2] = kSaturn, x.natal.alcocoden_planet = Var(7.0);
}

// A Saturn significator with Venus second, Neptune the birth lord, Venus ruling
// V, aphetic, benefic and dignified, Neptune well supported, and Mars, the
// Vedic lord of V, benefic: the Neptune alternatives of the gates SV3.21 and
// SV3.23, then the second alternative of SV3.32.
void graphic_artist_open(Session& x) {
    sig(x, kSaturn), x.profession.significator_ranks[2] = kVenus, x.natal.birth_lord_planet = Var(9.0);
    x.natal.natal_cusp_classic_ruler[5] = kVenus, x.natal.essential_dignity_score[kVenus] = 9;
    x.aphetic_status[kVenus] = 81, x.benefic_points[kVenus] = 6, x.natal.supporting_sum[kNeptune] = 7;
    x.natal.even_harmonic_aspect_count[kVenus] = 1, x.natal.vedic_house_lord[5] = kMars, x.benefic_points[kMars] = 20;
}

// The sculptor's row asks for named significators, an alcocoden and a birth
// lord: each case keeps its chart and changes one of them.
TEST_F(StrongPlanetVenusListedEdges, SculptorByItsNamedPlanets) {
    expect_bounds(kStrongPlanet, {{"SV3", graphic_artist_open, {{"SV3.32", B(kMars), gt, 19}}}});
    // clang-format off
    expect_rows(scorer_block(kStrongPlanet, "SV3"), {
        {"Venus first, Saturn second and alcocoden", sculptor_open, "SV3.32", true},
        {"sculptor, Jupiter the alcocoden",
         [](Session& x) { sculptor_open(x), x.natal.alcocoden_planet = Var(6.0); }, "SV3.32", false},
        {"sculptor, Saturn third, not second",
         [](Session& x) { sculptor_open(x), x.profession.significator_ranks[2] = 0, x.profession.significator_ranks[3] = kSaturn; },
         "SV3.32", false},
        {"sculptor, Neptune first",
         [](Session& x) { sculptor_open(x), sig(x, kNeptune); }, "SV3.32", false},
        {"Saturn first, Venus second, Neptune the birth lord", graphic_artist_open, "SV3.32", true},
        {"graphic artist, Neptune first",
         [](Session& x) { graphic_artist_open(x), sig(x, kNeptune); }, "SV3.32", false},
        {"graphic artist, Venus third, not second",
         [](Session& x) { graphic_artist_open(x), x.profession.significator_ranks[2] = 0, x.profession.significator_ranks[3] = kVenus; },
         "SV3.32", false},
        {"graphic artist, Venus benefic but not Mars, the Vedic lord of V",
         [](Session& x) { graphic_artist_open(x), x.benefic_points[kMars] = 0, x.benefic_points[kVenus] = 20; },
         "SV3.32", false},
    });
    // clang-format on
}

}  // namespace
