// The Venus reading of the strong planets at the edges its readings turn on: the
// last alternative of the gate before the painters, which asks for a Venus
// significance strictly above 1.9; the gate of the stage rows, which fails when
// Venus has as many odd as even aspects; and the two rows of the ballet master
// and the conductor, which stand apart and read their counters strictly; the
// painter's row, skipped when Saturn rules the fifth cusp; and the actor's gate,
// closed to a Neptune significator that is also the anareta; and the film row
// that asks for a year of work after 1900.
#include <gtest/gtest.h>

#include "chart/points.h"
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
}

}  // namespace
