// The Jupiter reading of the strong planets at its trade rows: the cloth
// merchant's row stands inside the trade row and is read only after it, and
// both turn on strict bounds. Then the judges', writers', ministers', social
// law and economists' rows at their bounds and at the anareta they exclude,
// and the minister's honour as the later rows read it.
#include <gtest/gtest.h>

#include <string>

#include "chart/points.h"
#include "profession/by_planet/strong_planet_tables.h"
#include "profession/row_bounds_fixture.h"

namespace {

using namespace row_bounds;

// A man with a Mercury significator on a mutable chart, past the gate of the
// trade rows; an earthy chart with some trade counted and the Sun, ruler of II,
// supported; alcocoden and birth lord Venus and a karmic Mercury for the
// cloth merchant.
void trade_open(Session& x) {
    x.person_sex = 1;
    x.profession.profession_significator = kMercury;
    x.natal.cross_mutable_weight = 1;
    x.natal.element_earth_weight = 0.01;
    x.profession.category_counters[category_counter_trade] = 0.01;
    x.natal.natal_cusp_classic_ruler[2] = kSun;
    x.natal.supporting_sum[kSun] = 3.01;
    x.natal.alcocoden_planet = Var(4.0), x.natal.birth_lord_planet = Var(4.0);
    x.karmic_status[kMercury] = 3.01;
}

class StrongPlanetJupiterListedEdges : public RowBounds {};

TEST_F(StrongPlanetJupiterListedEdges, ClothMerchantOnlyAfterTradeAndBothAtTheirBounds) {
    // clang-format off
    expect_bounds(kStrongPlanet, {
        {"J1", trade_open,
         {{"J1.10", earth, gt, 0}, {"J1.10", n(category_counter_trade), gt, 0}, {"J1.10", Sup(kSun), gt, 3},
          {"J1.11", K(kMercury), gt, 3}, {"J1.11", hon, lt, 1}}},
    });
    // clang-format on
    // The merchant's own terms all hold, but without trade it is not read.
    const auto r = run(scorer_block(kStrongPlanet, "J1"), [](Session& x) {
        trade_open(x);
        x.profession.category_counters[category_counter_trade] = 0;
    });
    EXPECT_FALSE(r.rows.held("J1.10"));
    EXPECT_FALSE(r.rows.held("J1.11"));
}

}  // namespace

namespace {

// A man with a Jupiter significator, Mars significant and Saturn benefic: past
// rows J1.1 and J1.2, the gates of the judges' and the ministers' rows.
void office_open(Session& x) {
    x.person_sex = 1;
    x.profession.profession_significator = kJupiter;
    x.profession_significance[kMars] = 0.7;
    x.benefic_points[kSaturn] = 4;
}

// The first alternative of the judges' gate J1.3: Jupiter in aspect to the MC's
// sign, supported, aphetic and karmic, the Sun and the Moon the Vedic lords of I
// and X.
void judge_open(Session& x) {
    office_open(x);
    x.profession.career_honour_score = 2;
    x.natal.aspects_mc_sign[kJupiter] = 1;
    x.natal.supporting_sum[kJupiter] = 10, x.aphetic_status[kJupiter] = 66, x.karmic_status[kJupiter] = 4;
    x.natal.vedic_house_lord[1] = kSun, x.benefic_points[kSun] = 9;
    x.natal.vedic_house_lord[10] = kMoon, x.benefic_points[kMoon] = 13;
}

// The last alternative of J1.3 (honour above 2, the Sun aphetic), then the first
// of the judges' row J1.4: Jupiter the alcocoden, Mercury ruling X and the Moon
// ruling I.
void judge_by_alcocoden_open(Session& x) {
    office_open(x);
    x.profession.career_honour_score = 2.1, x.aphetic_status[kSun] = 86;
    x.natal.alcocoden_planet = Var(6.0), x.natal.supporting_sum[kJupiter] = 10, x.benefic_points[kMars] = 13;
    x.natal.natal_cusp_classic_ruler[10] = kMercury, x.natal.essential_dignity_score[kMercury] = 3;
    x.natal.natal_cusp_classic_ruler[1] = kMoon, x.natal.supporting_sum[kMoon] = 10;
}

// The minister's row J1.7 by its first alternative, with Mercury in the third
// house's contacts with the ninth.
void minister_open(Session& x) {
    office_open(x);
    x.profession.house_pair_contacts[309] = 3;
    x.aphetic_status[kMars] = 61, x.natal.essential_dignity_score[kMars] = 5;
    x.natal.essential_dignity_score[kSun] = 3, x.natal.essential_dignity_score[kSaturn] = 5;
    x.karmic_status[kJupiter] = 2, x.benefic_points[kJupiter] = 15, x.natal.supporting_sum[kSun] = 7;
}

// A man whose second significator is Jupiter: the first alternative of the
// social-law row J1.13.
void social_law_open(Session& x) {
    x.person_sex = 1;
    x.profession_significance[kVenus] = 1.2, x.profession.significator_ranks[2] = kJupiter;
    x.natal.essential_dignity_score[kJupiter] = 9, x.aphetic_status[kMoon] = 121;
    x.aphetic_status[kJupiter] = 91, x.natal.supporting_sum[kJupiter] = 5;
}

TEST_F(StrongPlanetJupiterListedEdges, JudgesWritersAndMinistersAtTheirBounds) {
    // clang-format off
    expect_bounds(kStrongPlanet, {
        {"J1", judge_open,
         {{"J1.3", hon, Op::AtLeast, 2}, {"J1.3", Sup(kJupiter), gt, 9}, {"J1.3", A(kJupiter), gt, 65},
          {"J1.3", K(kJupiter), gt, 3}, {"J1.3", B(kSun), gt, 8}, {"J1.3", B(kMoon), gt, 12}}},
        {"J1",
         [](Session& x) {
             office_open(x), x.natal.aspects_mc_sign[kJupiter] = 1, x.profession_significance[kSun] = 0.2;
             x.benefic_points[kJupiter] = 19, x.natal.essential_dignity_score[kJupiter] = 5;
         },
         {{"J1.3", S(kSun), gt, 0.1}, {"J1.3", B(kJupiter), gt, 18}, {"J1.3", E(kJupiter), gt, 4}}},
        {"J1", judge_by_alcocoden_open,
         {{"J1.3", hon, gt, 2}, {"J1.3", A(kSun), gt, 85}, {"J1.4", Sup(kJupiter), gt, 9}, {"J1.4", B(kMars), gt, 12},
          {"J1.4", E(kMercury), gt, 2}, {"J1.4", Sup(kMoon), gt, 9}}},
        {"J1",
         [](Session& x) {
             office_open(x), x.profession.career_honour_score = 2.1, x.aphetic_status[kSun] = 86;
             x.natal.aspects_mc_sign[kSun] = 1, x.aphetic_status[kJupiter] = 66, x.natal.supporting_sum[kSun] = 7;
             x.natal.essential_dignity_score[kJupiter] = 5, x.benefic_points[kJupiter] = 19;
         },
         {{"J1.4", A(kJupiter), gt, 65}, {"J1.4", Sup(kSun), gt, 6}, {"J1.4", E(kJupiter), gt, 4},
          {"J1.4", B(kJupiter), gt, 18}}},
        {"J1",
         [](Session& x) {
             office_open(x), x.profession_significance[kMercury] = 0.6, x.benefic_points[kMercury] = 9;
             x.aphetic_status[kMercury] = 69, x.natal.essential_dignity_score[kMercury] = 5;
             x.aphetic_status[kSaturn] = 51, x.natal.natal_cusp_classic_ruler[3] = kMoon;
             x.natal.essential_dignity_score[kMoon] = 4;
         },
         {{"J1.5", S(kMercury), gt, 0.5}, {"J1.5", B(kMercury), gt, 8}, {"J1.5", A(kMercury), gt, 68},
          {"J1.5", E(kMercury), gt, 4}, {"J1.5", A(kSaturn), gt, 50}, {"J1.5", E(kMoon), gt, 3},
          {"J1.5", E(kMoon), lt, -3}}},
        {"J1", [](Session& x) { office_open(x), x.natal.essential_dignity_score[kSaturn] = 4.1; },
         {{"J1.6", C(3, 9), gt, 0}}},
        {"J1", [](Session& x) { office_open(x), x.profession.house_pair_contacts[309] = 1; },
         {{"J1.6", E(kSaturn), gt, 4}}},
        {"J1", office_open, {{"J1.6", C(3, 9), gt, 2}}},
        {"J1", minister_open,
         {{"J1.7", A(kMars), gt, 60}, {"J1.7", E(kMars), gt, 4}, {"J1.7", E(kMars), lt, -4},
          {"J1.7", E(kSun), Op::AtLeast, 3}, {"J1.7", E(kSun), Op::AtMost, -3}, {"J1.7", E(kSaturn), Op::AtLeast, 5},
          {"J1.7", E(kSaturn), Op::AtMost, -5}, {"J1.7", K(kJupiter), gt, 1.5}, {"J1.7", B(kJupiter), gt, 14},
          {"J1.7", Sup(kSun), gt, 6}}},
        {"J1",
         [](Session& x) {
             office_open(x), x.profession.house_pair_contacts[309] = 3, x.profession.career_honour_score = 3.1;
             x.natal.essential_dignity_score[kSun] = 5, x.natal.essential_dignity_score[kSaturn] = 2.1;
             x.natal.essential_dignity_score[kJupiter] = 3.6, x.benefic_points[kJupiter] = 12;
             x.natal.supporting_sum[kSun] = 4;
         },
         {{"J1.7", hon, gt, 3}, {"J1.7", E(kSun), gt, 4}, {"J1.7", E(kSaturn), gt, 2}, {"J1.7", E(kJupiter), gt, 3.5},
          {"J1.7", B(kJupiter), gt, 11}, {"J1.7", Sup(kSun), gt, 3}}},
        {"J1", social_law_open,
         {{"J1.13", S(kVenus), gt, 1.1}, {"J1.13", E(kJupiter), gt, 8}, {"J1.13", E(kJupiter), lt, -8},
          {"J1.13", A(kMoon), gt, 120}, {"J1.13", A(kJupiter), gt, 90}, {"J1.13", Sup(kJupiter), gt, 4}}},
        {"J1",
         [](Session& x) {
             social_law_open(x), x.profession_significance[kVenus] = 0, x.profession.significator_ranks[2] = kVenus;
             x.natal.alcocoden_planet = Var(3.0), x.profession_significance[kJupiter] = 1.9;
             x.aphetic_status[kJupiter] = 86, x.natal.essential_dignity_score[kMoon] = 4.1;
         },
         {{"J1.13", S(kJupiter), gt, 1.8}, {"J1.13", A(kJupiter), gt, 85}, {"J1.13", E(kMoon), gt, 4}}},
    });
    // clang-format on
}

// The minister's line adds to the honour before the cloth merchant's row reads
// it: a man who enters with an honour of 0.5 loses that row when he is a
// minister, and a minister is counted among the managers.
TEST_F(StrongPlanetJupiterListedEdges, MinisterRaisesHonourBeforeTheMerchantsRow) {
    const notation::Table& block = scorer_block(kStrongPlanet, "J1");
    for (const bool minister : {false, true}) {
        const auto merchant = [minister](Session& x) {
            office_open(x), x.profession.career_honour_score = 0.5;
            x.natal.supporting_sum[kJupiter] = 7, x.natal.cross_mutable_weight = 6;
            x.profession.house_pair_contacts[309] = minister ? 2.5 : 0.5;
            x.natal.essential_dignity_score[kSaturn] = 5;
            x.natal.element_earth_weight = 1, x.profession.category_counters[category_counter_trade] = 1;
            x.natal.natal_cusp_classic_ruler[2] = kSun, x.natal.supporting_sum[kSun] = 7;
            x.natal.alcocoden_planet = Var(4.0), x.natal.birth_lord_planet = Var(4.0);
            x.karmic_status[kMercury] = 4;
            if (minister) {
                x.aphetic_status[kMars] = 61, x.natal.essential_dignity_score[kMars] = 5;
                x.natal.essential_dignity_score[kSun] = 3;
                x.karmic_status[kJupiter] = 2, x.benefic_points[kJupiter] = 15;
            }
        };
        EXPECT_EQ(gain(block, category_counter_manager, merchant), minister ? 1 : 0) << minister;
        const auto r = run(block, merchant);
        EXPECT_EQ(r.rows.held("J1.7"), minister) << minister;
        EXPECT_TRUE(r.rows.held("J1.10")) << minister;
        EXPECT_EQ(r.rows.held("J1.11"), !minister) << minister;
        EXPECT_DOUBLE_EQ(s.profession.career_honour_score, minister ? 1.5 : 0.5);
    }
}

// A Jupiter significator with Mercury significant and earth enough: the gate of
// the economists' rows J6.4 to J6.7.
void economist_open(Session& x) {
    x.profession.profession_significator = kJupiter;
    x.profession_significance[kMercury] = 0.3;
    x.natal.element_earth_weight = 1.8, x.natal.odd_harmonic_aspect_count[kMercury] = 4;
}

// The fifth alternative of J6.4 (Jupiter the second significator too, Mercury
// significant), then the first of J6.5 (the Moon ruling III, Jupiter supported
// and benefic) and Saturn dignified for the economists' line.
void accountant_open(Session& x) {
    economist_open(x);
    x.profession.significator_ranks[2] = kJupiter, x.profession_significance[kMercury] = 0.61;
    x.natal.natal_cusp_classic_ruler[3] = kMoon, x.benefic_points[kMoon] = 4;
    x.natal.supporting_sum[kJupiter] = 4, x.benefic_points[kJupiter] = 7;
    x.natal.essential_dignity_score[kSaturn] = 1;
}

TEST_F(StrongPlanetJupiterListedEdges, EconomistsAndBookkeepersAtTheirBounds) {
    // clang-format off
    expect_bounds(kStrongPlanet, {
        {"J6", economist_open,
         {{"J6.3", Moist(kVenus), lt, 6}, {"J6.3", earth, gt, 1.7}, {"J6.3", fire, lt, 9},
          {"J6.3", OddA(kMercury), gt, 3}}},
        {"J6",
         [](Session& x) {
             economist_open(x), x.profession_significance[kSaturn] = 0.5, x.benefic_points[kSaturn] = 4;
             x.profession.category_counters[category_counter_bookkeeping] = 0.01;
         },
         {{"J6.4", S(kMars), lt, 0.3}, {"J6.4", S(kSaturn), gt, 0.4}, {"J6.4", B(kSaturn), gt, 3},
          {"J6.4", n(category_counter_bookkeeping), gt, 0}}},
        {"J6",
         [](Session& x) {
             economist_open(x), x.profession_significance[kMercury] = 0.5, x.benefic_points[kJupiter] = 13;
             x.profession.house_pair_contacts[310] = 2, x.profession.category_counters[category_counter_bookkeeping] = 1;
         },
         {{"J6.4", S(kMercury), gt, 0.4}, {"J6.4", B(kJupiter), gt, 12}, {"J6.4", C(3, 10), Op::AtLeast, 2},
          {"J6.4", n(category_counter_bookkeeping), gt, 0}}},
        {"J6", accountant_open,
         {{"J6.4", S(kMercury), gt, 0.6}, {"J6.5", B(kMoon), gt, 3}, {"J6.5", Sup(kJupiter), gt, 3},
          {"J6.5", B(kJupiter), gt, 6}, {"J6.5", S(kSun), lt, 1.9}, {"J6.6", E(kSaturn), Op::AtLeast, 1},
          {"J6.6", E(kSaturn), Op::AtMost, -1}, {"J6.6", S(kVenus), lt, 2.5}}},
        {"J6", [](Session& x) { accountant_open(x), x.person_sex = 2; }, {{"J6.7", E(kVenus), lt, 27}}},
    });
    // clang-format on
}

}  // namespace

namespace {

// The Sun aphetic and an honour above 2: the last alternative of the judges'
// gate J1.3, which leaves the judges' row J1.4 to its own alternatives.
void high_office_open(Session& x) {
    office_open(x);
    x.profession.career_honour_score = 2.1, x.aphetic_status[kSun] = 86;
}

// Mercury contacts of III with IX: the gate of the minister's row J1.7.
void cabinet_open(Session& x) {
    office_open(x);
    x.profession.house_pair_contacts[309] = 3;
}

TEST_F(StrongPlanetJupiterListedEdges, LaterAlternativesOfJudgesAndMinisters) {
    // clang-format off
    expect_bounds(kStrongPlanet, {
        {"J1",
         [](Session& x) {
             office_open(x), x.profession.career_honour_score = 1.1, x.profession_significance[kSaturn] = 1.1;
             x.natal.essential_dignity_score[kJupiter] = 2.1, x.natal.supporting_sum[kJupiter] = 10;
             x.natal.essential_dignity_score[kMars] = 5, x.benefic_points[kSaturn] = 9;
         },
         {{"J1.3", hon, gt, 1}, {"J1.3", S(kSaturn), gt, 1}, {"J1.3", E(kJupiter), gt, 2},
          {"J1.3", Sup(kJupiter), gt, 9}, {"J1.3", E(kMars), gt, 4}, {"J1.3", E(kMars), lt, -4},
          {"J1.3", B(kSaturn), gt, 8}}},
        {"J1",
         [](Session& x) {
             office_open(x), x.profession.career_honour_score = 1.1, x.benefic_points[kJupiter] = 15;
             x.karmic_status[kJupiter] = 8, x.aphetic_status[kJupiter] = 51, x.natal.supporting_sum[kJupiter] = 10;
             x.natal.essential_dignity_score[kJupiter] = 3.1;
         },
         {{"J1.3", S(kMoon), lt, 1}, {"J1.3", hon, gt, 1}, {"J1.3", B(kJupiter), gt, 14},
          {"J1.3", K(kJupiter), gt, 7}, {"J1.3", A(kJupiter), gt, 50}, {"J1.3", Sup(kJupiter), gt, 9},
          {"J1.3", E(kJupiter), gt, 3}}},
        {"J1",
         [](Session& x) {
             office_open(x), x.profession.career_honour_score = 0.6, x.benefic_points[kJupiter] = 28;
             x.karmic_status[kJupiter] = 1.1, x.aphetic_status[kJupiter] = 66, x.natal.supporting_sum[kJupiter] = 5.1;
             x.natal.essential_dignity_score[kJupiter] = 8.1;
         },
         {{"J1.3", hon, gt, 0.5}, {"J1.3", B(kJupiter), gt, 27}, {"J1.3", K(kJupiter), gt, 1},
          {"J1.3", A(kJupiter), gt, 65}, {"J1.3", Sup(kJupiter), gt, 5}, {"J1.3", E(kJupiter), gt, 8}}},
        {"J1", [](Session& x) { high_office_open(x), x.benefic_points[kJupiter] = 23, x.natal.supporting_sum[kJupiter] = 10; },
         {{"J1.4", B(kJupiter), gt, 22}, {"J1.4", Sup(kJupiter), gt, 9}}},
        {"J1",
         [](Session& x) { high_office_open(x), x.natal.essential_dignity_score[kJupiter] = 9.1, x.karmic_status[kSaturn] = 6.1; },
         {{"J1.4", E(kJupiter), gt, 9}, {"J1.4", K(kSaturn), gt, 6}}},
        {"J1",
         [](Session& x) {
             high_office_open(x), x.natal.aspects_mc_sign[kSun] = 1, x.benefic_points[kSaturn] = 17;
             x.aphetic_status[kJupiter] = 51, x.natal.supporting_sum[kJupiter] = 10, x.benefic_points[kJupiter] = 15;
             x.profession.auxiliary_profession_score[kMercury] = 0.01;
         },
         {{"J1.4", B(kSaturn), gt, 16}, {"J1.4", A(kJupiter), gt, 50}, {"J1.4", Sup(kJupiter), gt, 9},
          {"J1.4", B(kJupiter), gt, 14}, {"J1.4", aux(kMercury), gt, 0}}},
        {"J1",
         [](Session& x) {
             cabinet_open(x), x.profession.career_honour_score = 2.1, x.benefic_points[kVenus] = 20;
             x.aphetic_status[kSun] = 76, x.natal.natal_cusp_classic_ruler[10] = kMoon, x.karmic_status[kMoon] = 1.1;
             x.natal.essential_dignity_score[kSun] = 4.1, x.aphetic_status[kJupiter] = 66, x.benefic_points[kJupiter] = 12;
             x.natal.vedic_house_lord[10] = kMars, x.benefic_points[kMars] = 23;
         },
         {{"J1.7", hon, gt, 2}, {"J1.7", B(kVenus), gt, 19}, {"J1.7", A(kSun), gt, 75}, {"J1.7", K(kMoon), gt, 1},
          {"J1.7", E(kSun), gt, 4}, {"J1.7", A(kJupiter), gt, 65}, {"J1.7", B(kJupiter), gt, 11},
          {"J1.7", B(kMars), gt, 22}}},
        {"J1",
         [](Session& x) {
             cabinet_open(x), x.profession.career_honour_score = 2.1, x.benefic_points[kVenus] = 18;
             x.aphetic_status[kSun] = 66, x.natal.natal_cusp_classic_ruler[10] = kMoon, x.karmic_status[kMoon] = 6.1;
             x.natal.essential_dignity_score[kSun] = 6.1, x.aphetic_status[kJupiter] = 51;
             x.natal.supporting_sum[kJupiter] = 4.1, x.benefic_points[kJupiter] = 15;
             x.natal.vedic_house_lord[10] = kMars, x.benefic_points[kMars] = 14;
         },
         {{"J1.7", B(kVenus), gt, 17}, {"J1.7", A(kSun), gt, 65}, {"J1.7", K(kMoon), gt, 6}, {"J1.7", E(kSun), gt, 6},
          {"J1.7", A(kJupiter), gt, 50}, {"J1.7", Sup(kJupiter), gt, 4}, {"J1.7", B(kJupiter), gt, 14},
          {"J1.7", B(kMars), gt, 13}}},
        {"J1",
         [](Session& x) {
             cabinet_open(x), x.profession.career_honour_score = 1.6, x.natal.essential_dignity_score[kJupiter] = 4.6;
             x.natal.supporting_sum[kSun] = 8.1, x.benefic_points[kVenus] = 12;
             x.vedic.atmakaraka = kMars, x.benefic_points[kMars] = 23;
         },
         {{"J1.7", hon, gt, 1.5}, {"J1.7", E(kJupiter), gt, 4.5}, {"J1.7", Sup(kSun), gt, 8},
          {"J1.7", B(kVenus), gt, 11}, {"J1.7", B(kMars), gt, 22}}},
        {"J1",
         [](Session& x) {
             cabinet_open(x), x.profession.career_honour_score = 2.1, x.benefic_points[kSaturn] = 21;
             x.aphetic_status[kJupiter] = 66, x.benefic_points[kVenus] = 20, x.natal.supporting_sum[kSun] = 3.1;
             x.natal.supporting_sum[kSaturn] = 3.6, x.natal.natal_cusp_classic_ruler[10] = kMoon;
             x.natal.essential_dignity_score[kMoon] = 6.1;
         },
         {{"J1.7", B(kSaturn), gt, 20}, {"J1.7", A(kJupiter), gt, 65}, {"J1.7", B(kVenus), gt, 19},
          {"J1.7", Sup(kSun), gt, 3}, {"J1.7", Sup(kSaturn), gt, 3.5}, {"J1.7", E(kMoon), gt, 6},
          {"J1.7", E(kMoon), lt, -6}}},
    });
    // clang-format on
}

TEST_F(StrongPlanetJupiterListedEdges, LaterAlternativesOfTheEconomistsRows) {
    // clang-format off
    expect_bounds(kStrongPlanet, {
        {"J6",
         [](Session& x) {
             x.profession.profession_significator = kMercury, x.profession_significance[kSaturn] = 1.8;
             x.profession_significance[kVenus] = 0.3, x.aphetic_status[kJupiter] = 41;
             x.natal.element_earth_weight = 1.8, x.natal.odd_harmonic_aspect_count[kMercury] = 4;
             x.natal.birth_lord_planet = Var(6.0), x.profession.significator_ranks[2] = kSaturn;
             x.profession.significator_ranks[3] = kJupiter, x.natal.essential_dignity_score[kMercury] = 5;
         },
         {{"J6.1", S(kVenus), gt, 0.2}, {"J6.1", A(kJupiter), gt, 40}, {"J6.4", E(kMercury), gt, 4},
          {"J6.4", E(kMercury), lt, -4}}},
        {"J6",
         [](Session& x) {
             economist_open(x), x.natal.birth_lord_planet = Var(3.0), x.benefic_points[kMercury] = 10;
             x.benefic_points[kSaturn] = 13;
         },
         {{"J6.4", B(kMercury), gt, 9}, {"J6.4", B(kSaturn), gt, 12}}},
        {"J6",
         [](Session& x) {
             economist_open(x), x.profession_significance[kSaturn] = 2, x.natal.birth_lord_planet = Var(4.0);
             x.natal.natal_cusp_classic_ruler[5] = kVenus, x.natal.essential_dignity_score[kVenus] = 2.1;
             x.natal.vedic_house_lord[5] = kMars, x.benefic_points[kMars] = 13;
         },
         {{"J6.4", hon, lt, 4.5}, {"J6.4", S(kSaturn), gt, 1.9}, {"J6.4", E(kVenus), gt, 2},
          {"J6.4", B(kMars), gt, 12}}},
        {"J6",
         [](Session& x) {
             x.profession.profession_significator = kSaturn, x.profession_significance[kSaturn] = 1.8;
             x.profession_significance[kMercury] = 0.6, x.profession_significance[kMars] = 0.6;
             x.natal.element_earth_weight = 1.8, x.natal.odd_harmonic_aspect_count[kMercury] = 4;
             x.profession.house_pair_contacts[310] = 0.01, x.natal.essential_dignity_score[kSaturn] = 3.1;
             x.natal.essential_dignity_score[kMercury] = 4.1;
         },
         {{"J6.1", S(kMercury), gt, 0.5}, {"J6.1", S(kMars), gt, 0.5}, {"J6.4", C(3, 10), gt, 0},
          {"J6.4", E(kSaturn), gt, 3}, {"J6.4", E(kMercury), gt, 4}, {"J6.4", E(kMercury), lt, -4}}},
        {"J6",
         [](Session& x) {
             x.profession.profession_significator = kSaturn, x.profession_significance[kSaturn] = 1.8;
             x.profession_significance[kMercury] = 0.6, x.profession_significance[kMars] = 0.6;
             x.natal.element_earth_weight = 1.8, x.natal.odd_harmonic_aspect_count[kMercury] = 4;
             x.profession.house_pair_contacts[310] = 1, x.aphetic_status[kJupiter] = 71;
         },
         {{"J6.4", A(kJupiter), gt, 70}}},
        {"J6",
         [](Session& x) {
             accountant_open(x), x.benefic_points[kMoon] = 0, x.natal.sidereal_sign_mercury = 3;
             x.vedic.vedic_house_sign[1] = 3, x.natal.vedic_house_lord[1] = kSun, x.benefic_points[kSun] = 15;
         },
         {{"J6.5", B(kSun), gt, 14}}},
    });
    // clang-format on
}

}  // namespace

namespace {

bool said(const Session& x, const std::string& sentence) {
    return x.report.profession_accumulator.find(" " + sentence + "\r\n") != std::string::npos;
}

// The minister's added honour is read by the governors' row of block J3 too: a
// man who enters with 1.5 passes its "above 2" only when he is a minister.
TEST_F(StrongPlanetJupiterListedEdges, MinisterLiftsTheHonourOfTheGovernorsRow) {
    for (const bool minister : {false, true}) {
        fresh([minister](Session& x) {
            minister_open(x), x.profession.career_honour_score = 1.5;
            x.profession_significance[kMars] = 1.1, x.natal.natal_cusp_classic_ruler[10] = kMoon;
            x.natal.essential_dignity_score[kMoon] = 9, x.aphetic_status[kSun] = 100;
            x.benefic_points[kJupiter] = 19, x.natal.cross_cardinal_weight = 6;
            if (!minister) x.aphetic_status[kMars] = 0;
        });
        strong_planet_jupiter_professions(s);
        EXPECT_EQ(said(s, "Министр."), minister) << s.report.profession_accumulator;
        EXPECT_EQ(said(s, "Правитель провинций,городов."), minister) << s.report.profession_accumulator;
    }
}

// The banker of block J5 and the banker and financier of block J6 come in one
// pass.
TEST_F(StrongPlanetJupiterListedEdges, BothBankersInOnePass) {
    fresh([](Session& x) {
        x.profession.profession_significator = kJupiter;
        x.natal.life_score_wealth = 41, x.natal.natal_cusp_classic_ruler[2] = kSun;
        x.natal.vedic_house_lord[2] = kMoon, x.benefic_points[kMoon] = 3, x.natal.alcocoden_planet = Var(6.0);
        x.aphetic_status[kJupiter] = 71, x.benefic_points[kJupiter] = 13, x.natal.essential_dignity_score[kJupiter] = 3.6;
        x.profession_significance[kMercury] = 0.3, x.natal.supporting_sum[kJupiter] = 10;
        x.profession_significance[kSaturn] = 0.4;
    });
    strong_planet_jupiter_professions(s);
    EXPECT_TRUE(said(s, "Банкир.")) << s.report.profession_accumulator;
    EXPECT_TRUE(said(s, "Банкир Финансист.")) << s.report.profession_accumulator;
}

}  // namespace

namespace {

// A man whose significator is Saturn of Vedic status BL, with Mercury's house
// III in contact with IX and Saturn dignified: both alternatives of J1.6 hold.
void philosopher_open(Session& x) {
    x.person_sex = 1, x.profession.profession_significator = kSaturn, x.vedic_status_code[kSaturn] = "BL";
    x.profession.house_pair_contacts[309] = 3, x.natal.essential_dignity_score[kSaturn] = 5;
}

// The planets a row excludes as the anareta. Each case closes a row that its
// chart opens otherwise.
TEST_F(StrongPlanetJupiterListedEdges, RowsClosedToTheirAnareta) {
    const auto anareta = [](void (*open)(Session&), double p) {
        return [open, p](Session& x) { open(x), x.natal.anareta_planet = Var(p); };
    };
    const auto writer = [](Session& x) {
        office_open(x), x.profession_significance[kMercury] = 0.6, x.benefic_points[kMercury] = 9;
        x.aphetic_status[kMercury] = 69, x.natal.essential_dignity_score[kMercury] = 5;
        x.aphetic_status[kSaturn] = 51, x.natal.natal_cusp_classic_ruler[3] = kMoon;
        x.natal.essential_dignity_score[kMoon] = 4;
    };
    // clang-format off
    expect_rows(scorer_block(kStrongPlanet, "J1"), {
        {"judge by the alcocoden", judge_by_alcocoden_open, "J1.4", true},
        {"judge by the alcocoden, the Sun the anareta", anareta(judge_by_alcocoden_open, 1), "J1.4", false},
        {"writer", writer, "J1.5", true},
        {"writer, Mercury the anareta", anareta(writer, 3), "J1.5", false},
        {"philosopher's gate", philosopher_open, "J1.6", true},
        {"philosopher's gate, Saturn the anareta", anareta(philosopher_open, 7), "J1.6", false},
        {"philosopher's gate, Jupiter the anareta, Saturn not dignified",
         [](Session& x) {
             philosopher_open(x), x.natal.essential_dignity_score[kSaturn] = 0;
             x.natal.anareta_planet = Var(6.0);
         },
         "J1.6", false},
    });
    // clang-format on
    // clang-format off
    expect_rows(scorer_block(kStrongPlanet, "J6"), {
        {"economists' gate, Mercury the anareta", anareta(economist_open, 3), "J6.3", false},
    });
    // clang-format on
}

}  // namespace

namespace {

// The Moon 5 degrees from Jupiter, Saturn aphetic, benefic, dignified and
// supported, Mars aphetic and the Moon, Vedic lord of VIII, benefic: the tax
// inspector's row J4.3 but for the honour.
void tax_office(Session& x) {
    x.natal.separation_matrix[point_pair_cell(kMoon, kJupiter)] = 5;
    x.aphetic_status[kSaturn] = 55, x.benefic_points[kSaturn] = 9, x.natal.essential_dignity_score[kSaturn] = 5;
    x.natal.supporting_sum[kSaturn] = 7, x.aphetic_status[kMars] = 61;
    x.natal.vedic_house_lord[8] = kMoon, x.benefic_points[kMoon] = 8;
}

TEST_F(StrongPlanetJupiterListedEdges, TaxInspectorAtItsBounds) {
    // clang-format off
    expect_bounds(kStrongPlanet, {
        {"J4", [](Session& x) { sig(x, kJupiter), x.profession.career_honour_score = 2.1, tax_office(x); },
         {{"J4.3", A(kSaturn), gt, 54}, {"J4.3", n(category_counter_business), lt, 3}, {"J4.3", hon, gt, 2},
          {"J4.3", B(kSaturn), gt, 8}, {"J4.3", E(kSaturn), gt, 4}, {"J4.3", E(kSaturn), lt, -4},
          {"J4.3", Sup(kSaturn), gt, 6.5}, {"J4.3", A(kMars), gt, 45}, {"J4.3", B(kMoon), gt, 7}}},
    });
    // clang-format on
}

// The minister's added honour is read by the tax inspector's row of block J4
// as well: a man who enters with 1.5 passes its "above 2" only when he is a
// minister.
TEST_F(StrongPlanetJupiterListedEdges, MinisterLiftsTheHonourOfTheTaxInspectorsRow) {
    for (const bool minister : {false, true}) {
        fresh([minister](Session& x) {
            minister_open(x), tax_office(x), x.profession.career_honour_score = 1.5;
            if (!minister) x.karmic_status[kJupiter] = 1.5;
        });
        strong_planet_jupiter_professions(s);
        const std::string& text = s.report.profession_accumulator;
        EXPECT_EQ(said(s, "Министр."), minister) << text;
        EXPECT_EQ(said(s, "Налоговый инспектор. Cборщик налогов, работник пенсионного фонда и т.п."), minister)
            << text;
    }
}

}  // namespace
