// The Saturn reading of the strong planets by the sign of its significator: the
// builders' rows of blocks Sa4 and Sa5 let the signs 1, 2, 5, 7, 8, 9 and 10
// through and stop the others, and the farm workers' line comes only for a
// cardinal sign, with the men's line after it for a man. Then the builders',
// administrators', cleaners' and cattle rows at their bounds and at the
// planets they exclude.
#include <gtest/gtest.h>

#include <string>

#include "chart/points.h"
#include "profession/by_planet/strong_planet_tables.h"
#include "profession/row_bounds_fixture.h"

namespace {

using row_bounds::kStrongPlanet;

class StrongPlanetSaturnListedEdges : public RowBounds {};

TEST_F(StrongPlanetSaturnListedEdges, BuildersAndFarmWorkersBySignOfTheSignificator) {
    const notation::Table& builders = scorer_block(kStrongPlanet, "Sa4");
    const notation::Table& farm = scorer_block(kStrongPlanet, "Sa5");
    // A man with a dignified Saturn significator, a mutable chart and some farm
    // work counted already: every gate before the sign rows holds.
    const auto at = [](double longitude) {
        return [longitude](Session& x) {
            x.profession.profession_significator = kSaturn;
            x.person_sex = 1;
            x.natal.essential_dignity_score[kSaturn] = 6;
            x.natal.cross_mutable_weight = 9;
            x.profession.category_counters[category_counter_agriculture] = 1;
            x.natal_positions[kSaturn] = longitude;
        };
    };
    struct Case {
        double longitude;
        bool builders, farm_workers;
    };
    for (const Case& c : {Case{0, true, true}, Case{45, true, false}, Case{75, false, false},
                          Case{105, false, true}, Case{135, true, false}, Case{165, false, false},
                          Case{195, true, true}, Case{225, true, false}, Case{255, true, false},
                          Case{285, true, true}, Case{315, false, false}, Case{359.99, false, false}}) {
        const auto sa4 = run(builders, at(c.longitude));
        EXPECT_EQ(sa4.rows.held("Sa4.4"), c.builders) << c.longitude;
        const auto sa5 = run(farm, at(c.longitude));
        EXPECT_EQ(sa5.rows.held("Sa5.12"), c.builders) << c.longitude;
        EXPECT_EQ(sa5.rows.held("Sa5.5"), c.farm_workers) << c.longitude;
        EXPECT_EQ(sa5.rows.held("Sa5.6"), c.farm_workers) << c.longitude;
    }
}

}  // namespace

namespace {

using namespace row_bounds;

// A man with a dignified Saturn significator in Aries: past every gate of the
// builders' row Sa4.6.
void builder_open(Session& x) {
    x.profession.profession_significator = kSaturn;
    x.person_sex = 1;
    x.natal.essential_dignity_score[kSaturn] = 5;
}

// A man with a Saturn significator in Aries and Mars auxiliary: past every gate
// of the builders' row Sa5.14.
void late_builder_open(Session& x) {
    x.profession.profession_significator = kSaturn;
    x.person_sex = 1;
    x.profession.auxiliary_profession_score[kMars] = 1;
}

// The first alternative of Sa5.14, each term just inside its bound.
void late_builder_by_mars_open(Session& x) {
    late_builder_open(x);
    x.natal.supporting_sum[kSaturn] = 8, x.benefic_points[kSaturn] = 10, x.malefic_points[kSaturn] = 10;
    x.aphetic_status[kSaturn] = 66, x.natal.essential_dignity_score[kMars] = 7, x.benefic_points[kMars] = 10;
    x.natal.cross_mutable_weight = 7;
}

TEST_F(StrongPlanetSaturnListedEdges, BuildersAndCattleProfitAtTheirBounds) {
    // clang-format off
    expect_bounds(kStrongPlanet, {
        {"Sa4",
         [](Session& x) {
             builder_open(x), x.profession.career_honour_score = 3, x.natal.essential_dignity_score[kMars] = 8;
             x.profession_significance[kMars] = 1, x.natal.cross_mutable_weight = 7, x.benefic_points[kMars] = 10;
         },
         {{"Sa4.6", hon, le, 3}, {"Sa4.6", E(kMars), gt, 7}, {"Sa4.6", E(kMars), lt, -7}, {"Sa4.6", S(kMars), ge, 1},
          {"Sa4.6", mut, gt, 6}, {"Sa4.6", B(kMars), gt, 9}}},
        {"Sa4",
         [](Session& x) {
             builder_open(x), x.natal.essential_dignity_score[kSaturn] = 6, x.aphetic_status[kMars] = 86;
             x.natal.afflicting_sum[kSaturn] = 6, x.natal.essential_dignity_score[kMars] = 5;
         },
         {{"Sa4.6", E(kSaturn), gt, 5}, {"Sa4.6", A(kMars), gt, 85}, {"Sa4.6", Aff(kSaturn), gt, 5},
          {"Sa4.6", A(kMercury), lt, 45}, {"Sa4.6", E(kMars), gt, 4}}},
        {"Sa4", [](Session& x) { builder_open(x), x.benefic_points[kMars] = 21, x.natal.supporting_sum[kSaturn] = 13; },
         {{"Sa4.6", B(kMars), gt, 20}, {"Sa4.6", Sup(kSaturn), gt, 12}}},
        {"Sa4",
         [](Session& x) {
             builder_open(x), x.profession_significance[kMars] = 2.1, x.aphetic_status[kMars] = 66;
             x.natal.cross_mutable_weight = 4.6;
         },
         {{"Sa4.6", S(kMars), gt, 2}, {"Sa4.6", A(kMars), gt, 65}, {"Sa4.6", hon, lt, 3}, {"Sa4.6", mut, gt, 4.5}}},
        {"Sa4",
         [](Session& x) {
             builder_open(x), x.natal.alcocoden_planet = Var(7.0), x.aphetic_status[kMars] = 51;
             x.aphetic_status[kSaturn] = 66, x.natal.supporting_sum[kSaturn] = 10, x.benefic_points[kSaturn] = 10;
         },
         {{"Sa4.6", A(kMars), gt, 50}, {"Sa4.6", A(kSaturn), gt, 65}, {"Sa4.6", Sup(kSaturn), gt, 9},
          {"Sa4.6", B(kSaturn), gt, 9}}},
        {"Sa5", late_builder_by_mars_open,
         {{"Sa5.14", hon, lt, 4}, {"Sa5.14", Sup(kSaturn), gt, 7}, {"Sa5.14", B(kSaturn), gt, 9},
          {"Sa5.14", M(kSaturn), gt, 9}, {"Sa5.14", A(kSaturn), gt, 65}, {"Sa5.14", E(kMars), gt, 6},
          {"Sa5.14", E(kMars), lt, -6}, {"Sa5.14", B(kMars), gt, 9}, {"Sa5.14", mut, gt, 6}}},
        {"Sa5",
         [](Session& x) {
             late_builder_open(x), x.malefic_points[kSaturn] = 19, x.natal.afflicting_sum[kMars] = 4.6;
             x.natal.afflicting_sum[kSaturn] = 6, x.aphetic_status[kMars] = 86;
         },
         {{"Sa5.14", M(kSaturn), gt, 18}, {"Sa5.14", Aff(kMars), gt, 4.5}, {"Sa5.14", Aff(kSaturn), gt, 5},
          {"Sa5.14", A(kMars), gt, 85}}},
        {"Sa5",
         [](Session& x) {
             late_builder_open(x), x.karmic_status[kSaturn] = 1.1, x.natal.cross_mutable_weight = 5.1;
             x.natal.supporting_sum[kSaturn] = 4.1;
         },
         {{"Sa5.14", hon, lt, 3}, {"Sa5.14", S(kJupiter), lt, 1}, {"Sa5.14", S(kNeptune), lt, 1},
          {"Sa5.14", K(kSaturn), gt, 1}, {"Sa5.14", AL(kVenus), le, 1}, {"Sa5.14", S(kVenus), lt, 1},
          {"Sa5.14", mut, gt, 5}, {"Sa5.14", Sup(kSaturn), gt, 4}}},
        // A Moon significator with Saturn second, farm work counted and Saturn
        // aphetic opens the block; Jupiter and the Moon strong, Saturn dignified.
        {"Sa5",
         [](Session& x) {
             x.profession.profession_significator = kMoon, x.person_sex = 1;
             x.profession.category_counters[category_counter_agriculture] = 2, x.aphetic_status[kSaturn] = 91;
             x.profession.significator_ranks[2] = kSaturn, x.profession_significance[kJupiter] = 0.5;
             x.benefic_points[kJupiter] = 16, x.natal.supporting_sum[kMoon] = 6;
             x.natal.essential_dignity_score[kMoon] = 10, x.natal.essential_dignity_score[kSaturn] = 7;
         },
         {{"Sa5.17", S(kJupiter), gt, 0.4}, {"Sa5.17", B(kJupiter), gt, 15}, {"Sa5.17", Sup(kMoon), gt, 5.5},
          {"Sa5.17", E(kMoon), gt, 9}, {"Sa5.17", E(kSaturn), gt, 6}, {"Sa5.17", E(kSaturn), lt, -6}}},
    });
    // clang-format on
}

// "Строитель." comes from two rows of one pass and the buffer keeps both lines;
// with the Moon as significator the second builders' row is never reached.
TEST_F(StrongPlanetSaturnListedEdges, BuilderTwiceInOnePassAndNeverForAMoonSignificator) {
    fresh([](Session& x) {
        late_builder_by_mars_open(x);
        x.natal.essential_dignity_score[kSaturn] = 5, x.benefic_points[kMars] = 21, x.natal.supporting_sum[kSaturn] = 13;
    });
    strong_planet_saturn_professions(s);
    const std::string& said = s.report.profession_accumulator;
    const std::string line = " Строитель.\r\n";
    const auto first = said.find(line);
    ASSERT_NE(first, std::string::npos) << said;
    EXPECT_NE(said.find(line, first + line.size()), std::string::npos) << said;

    const auto moon = run(scorer_block(kStrongPlanet, "Sa5"), [](Session& x) {
        late_builder_by_mars_open(x);
        x.profession.profession_significator = kMoon;
        x.profession_significance[kSaturn] = 1.3, x.malefic_points[kSaturn] = 19;
    });
    EXPECT_TRUE(moon.rows.held("Sa5.12"));
    EXPECT_FALSE(moon.rows.held("Sa5.14"));
}

}  // namespace

namespace {

// A Saturn significator, benefic, with Mars significant, an honour above 2,
// the Sun aphetic and the Vedic lord of X, Jupiter supported, benefic and
// karmic: the second alternative of row Sa3.3, the administrators.
void administrator_open(Session& x) {
    x.profession.profession_significator = kSaturn;
    x.benefic_points[kSaturn] = 10, x.profession_significance[kMars] = 0.2;
    x.profession.career_honour_score = 2.1, x.natal.vedic_house_lord[10] = kSun, x.benefic_points[kSun] = 16;
    x.benefic_points[kJupiter] = 5, x.aphetic_status[kSun] = 60, x.natal.supporting_sum[kJupiter] = 3.1;
    x.karmic_status[kJupiter] = 1.1;
}

// High office on top: the Sun auxiliary, Jupiter well supported and the Sun
// more benefic.
void saturn_high_office_open(Session& x) {
    administrator_open(x);
    x.profession.auxiliary_profession_score[kSun] = 1, x.natal.supporting_sum[kJupiter] = 9;
    x.benefic_points[kSun] = 17;
}

// A woman with a Saturn significator, dignified, afflicted and malefic: the
// cleaners' row Sa4.9.
void cleaner_open(Session& x) {
    x.profession.profession_significator = kSaturn, x.person_sex = 2;
    x.natal.essential_dignity_score[kSaturn] = 6, x.malefic_points[kSaturn] = 19;
    x.natal.afflicting_sum[kSaturn] = 6;
}

TEST_F(StrongPlanetSaturnListedEdges, AdministratorsAndCleanersAtTheirBounds) {
    // clang-format off
    expect_bounds(kStrongPlanet, {
        {"Sa3", administrator_open,
         {{"Sa3.3", hon, gt, 2}, {"Sa3.3", B(kSun), gt, 15}, {"Sa3.3", B(kJupiter), ge, 5},
          {"Sa3.3", M(kSaturn), lt, 12}, {"Sa3.3", A(kSun), gt, 59}, {"Sa3.3", Sup(kJupiter), gt, 3},
          {"Sa3.3", K(kJupiter), gt, 1}, {"Sa3.3", K(kJupiter), lt, -1}}},
        {"Sa3", saturn_high_office_open,
         {{"Sa3.5", aux(kSun), gt, 0}, {"Sa3.5", Sup(kJupiter), gt, 8}, {"Sa3.5", B(kSun), gt, 16}}},
        {"Sa4", cleaner_open,
         {{"Sa4.9", C(3, 10), lt, 3}, {"Sa4.9", M(kSaturn), gt, 18}, {"Sa4.9", Aff(kSaturn), gt, 5},
          {"Sa4.9", E(kSaturn), gt, 5}, {"Sa4.9", A(kMercury), lt, 45}}},
    });
    // clang-format on
}

// High office comes only right after the administrators' line, and a second
// significator Uranus gets neither and no builder of Sa4.6 either; the
// cleaners' row is a woman's.
TEST_F(StrongPlanetSaturnListedEdges, SecondSignificatorUranusClosesAdministrationAndBuilding) {
    const notation::Table& sa3 = scorer_block(kStrongPlanet, "Sa3");
    const notation::Table& sa4 = scorer_block(kStrongPlanet, "Sa4");
    for (const double second : {0.0, 8.0}) {
        const auto office = run(sa3, [second](Session& x) {
            saturn_high_office_open(x), x.profession.significator_ranks[2] = second;
        });
        EXPECT_TRUE(office.rows.held("Sa3.3")) << second;
        EXPECT_EQ(office.rows.held("Sa3.4"), second == 0) << second;
        EXPECT_EQ(office.rows.held("Sa3.5"), second == 0) << second;
        const auto builder = run(sa4, [second](Session& x) {
            builder_open(x), x.benefic_points[kMars] = 21, x.natal.supporting_sum[kSaturn] = 13;
            x.profession.significator_ranks[2] = second;
        });
        EXPECT_EQ(builder.rows.held("Sa4.6"), second == 0) << second;
    }
    EXPECT_FALSE(run(sa3, administrator_open).rows.held("Sa3.5"));
    EXPECT_TRUE(run(sa4, cleaner_open).rows.held("Sa4.9"));
    EXPECT_FALSE(run(sa4, [](Session& x) { cleaner_open(x), x.person_sex = 1; }).rows.held("Sa4.9"));
}

// The farm workers' line is followed by the men's line for a man and the
// women's line for a woman, and stands alone when the sex is not set.
TEST_F(StrongPlanetSaturnListedEdges, FarmWorkersLineThenTheLineOfTheSex) {
    struct Case {
        double sex;
        bool men, women;
    };
    for (const Case& c : {Case{1, true, false}, Case{2, false, true}, Case{0, false, false}}) {
        const auto r = run(scorer_block(kStrongPlanet, "Sa5"), [&c](Session& x) {
            x.profession.profession_significator = kSaturn, x.person_sex = c.sex;
            x.natal.essential_dignity_score[kSaturn] = 6, x.natal.cross_mutable_weight = 9;
            x.profession.category_counters[category_counter_agriculture] = 1;
        });
        EXPECT_TRUE(r.rows.held("Sa5.5")) << c.sex;
        EXPECT_EQ(r.rows.held("Sa5.6"), c.men) << c.sex;
        EXPECT_EQ(r.rows.held("Sa5.7"), c.women) << c.sex;
    }
}

}  // namespace

namespace {

// The planets a row excludes by name. Each case closes a row that its chart
// opens otherwise.
TEST_F(StrongPlanetSaturnListedEdges, RowsClosedToTheirExcludedPlanets) {
    const auto third_alternative = [](Session& x) {
        late_builder_open(x), x.karmic_status[kSaturn] = 1.1, x.natal.cross_mutable_weight = 5.1;
        x.natal.supporting_sum[kSaturn] = 4.1;
    };
    // clang-format off
    expect_rows(scorer_block(kStrongPlanet, "Sa4"), {
        {"builder, Jupiter the third significator",
         [](Session& x) {
             builder_open(x), x.benefic_points[kMars] = 21, x.natal.supporting_sum[kSaturn] = 13;
             x.profession.significator_ranks[3] = kJupiter;
         },
         "Sa4.6", false},
    });
    // clang-format on
    // clang-format off
    expect_rows(scorer_block(kStrongPlanet, "Sa5"), {
        {"second builder, Saturn the anareta",
         [&](Session& x) { third_alternative(x), x.natal.anareta_planet = Var(7.0); }, "Sa5.14", false},
        {"second builder, Neptune the birth lord",
         [&](Session& x) { third_alternative(x), x.natal.birth_lord_planet = Var(9.0); }, "Sa5.14", false},
        {"second builder, Jupiter the alcocoden",
         [](Session& x) { late_builder_by_mars_open(x), x.natal.alcocoden_planet = Var(6.0); }, "Sa5.13", false},
    });
    // clang-format on
}

}  // namespace

namespace {

// A woman with a Saturn significator and the Moon second, Saturn significant,
// supported, afflicted and malefic, the Moon aphetic and benefic, on a mutable
// chart: the second alternative of the cleaners' row Sa4.9.
void housekeeper_open(Session& x) {
    x.profession.profession_significator = kSaturn, x.person_sex = 2, x.profession.significator_ranks[2] = kMoon;
    x.profession_significance[kSaturn] = 1.1, x.natal.supporting_sum[kSaturn] = 2.1;
    x.natal.afflicting_sum[kSaturn] = 4, x.malefic_points[kSaturn] = 15;
    x.aphetic_status[kMoon] = 71, x.benefic_points[kMoon] = 7, x.natal.cross_mutable_weight = 6.1;
}

// A Saturn significator, benefic, with Mars significant, an honour above 4,
// Saturn in aspect to the MC's sign and very strongly dignified, and Jupiter of
// Vedic status BL: the first alternative of row Sa3.3.
void high_office_by_dignity_open(Session& x) {
    x.profession.profession_significator = kSaturn, x.benefic_points[kSaturn] = 10;
    x.profession_significance[kMars] = 0.2, x.profession.career_honour_score = 4.1;
    x.natal.aspects_mc_sign[kSaturn] = 1, x.vedic_status_code[kJupiter] = "BL";
    x.natal.essential_dignity_score[kSaturn] = 23;
}

// The same with an honour above 2 only, Saturn of Vedic status BL too,
// dignified, aphetic and benefic: the third alternative of row Sa3.3.
void administration_by_status_open(Session& x) {
    high_office_by_dignity_open(x);
    x.profession.career_honour_score = 2.1, x.vedic_status_code[kSaturn] = "BL";
    x.natal.essential_dignity_score[kSaturn] = 4.1, x.aphetic_status[kSaturn] = 34, x.benefic_points[kSaturn] = 16;
}

TEST_F(StrongPlanetSaturnListedEdges, OtherAlternativesOfAdministratorsAndCleaners) {
    // clang-format off
    expect_bounds(kStrongPlanet, {
        {"Sa3", high_office_by_dignity_open,
         {{"Sa3.3", hon, gt, 4}, {"Sa3.3", E(kSaturn), gt, 22}, {"Sa3.3", E(kSaturn), lt, -22}}},
        {"Sa3", administration_by_status_open,
         {{"Sa3.3", hon, gt, 2}, {"Sa3.3", E(kSaturn), gt, 4}, {"Sa3.3", E(kSaturn), lt, -4},
          {"Sa3.3", A(kSaturn), gt, 33}, {"Sa3.3", B(kSaturn), gt, 15}}},
        {"Sa4", housekeeper_open,
         {{"Sa4.9", S(kVenus), lt, 1}, {"Sa4.9", hon, lt, 2.5}, {"Sa4.9", B(kJupiter), lt, 11},
          {"Sa4.9", A(kJupiter), lt, 51}, {"Sa4.9", Aff(kSaturn), gt, 3.5}, {"Sa4.9", M(kSaturn), gt, 14},
          {"Sa4.9", A(kMoon), gt, 70}, {"Sa4.9", B(kMoon), gt, 6}, {"Sa4.9", mut, gt, 6}}},
    });
    // clang-format on
    // clang-format off
    expect_rows(scorer_block(kStrongPlanet, "Sa3"), {
        {"high office by dignity", high_office_by_dignity_open, "Sa3.3", true},
        {"high office by dignity, Saturn the anareta",
         [](Session& x) { high_office_by_dignity_open(x), x.natal.anareta_planet = Var(7.0); }, "Sa3.3", false},
        {"high office by dignity, Saturn not in aspect to the MC's sign",
         [](Session& x) { high_office_by_dignity_open(x), x.natal.aspects_mc_sign[kSaturn] = 0; }, "Sa3.3", false},
        {"high office by dignity, Jupiter not of status BL",
         [](Session& x) { high_office_by_dignity_open(x), x.vedic_status_code[kJupiter] = ""; }, "Sa3.3", false},
        {"administration by status", administration_by_status_open, "Sa3.3", true},
        {"administration by status, Saturn the anareta",
         [](Session& x) { administration_by_status_open(x), x.natal.anareta_planet = Var(7.0); }, "Sa3.3", false},
        {"administration by status, Saturn not in aspect to the MC's sign",
         [](Session& x) { administration_by_status_open(x), x.natal.aspects_mc_sign[kSaturn] = 0; }, "Sa3.3", false},
        {"administration by status, Jupiter not of status BL",
         [](Session& x) { administration_by_status_open(x), x.vedic_status_code[kJupiter] = ""; }, "Sa3.3", false},
        {"administration by status, Saturn not of status BL",
         [](Session& x) { administration_by_status_open(x), x.vedic_status_code[kSaturn] = ""; }, "Sa3.3", false},
    });
    // clang-format on
    // clang-format off
    expect_rows(scorer_block(kStrongPlanet, "Sa4"), {
        {"housekeeper", housekeeper_open, "Sa4.9", true},
        {"housekeeper, Mercury second",
         [](Session& x) { housekeeper_open(x), x.profession.significator_ranks[2] = kMercury; }, "Sa4.9", false},
    });
    // clang-format on
}

}  // namespace
