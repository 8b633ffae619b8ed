// The six scoring blocks at the end of the profession analysis on small charts:
// the worked sums of their final formulas, the rules with two branches at their
// bounds, the choice chains, the house loops and the distance to a cusp across
// 0 Aries; and both last stages of the analysis on whole charts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chart/points.h"
#include "core/chart_state.h"
#include "natal/status/status_state.h"
#include "profession/category_scores/profession_score_blocks.h"
#include "profession/rules/profession_supplementary_rules.h"
#include "support/session_fixture.h"
#include "support/typed_birth.h"

namespace {

class ScoreBlocks : public SessionFixture {
protected:
    ScoreBlocks() {
        // House h spans (h - 1) * 30 .. h * 30.
        for (int h = 1; h <= 12; ++h) s.natal_cusps[h] = (h - 1) * 30.0;
        s.natal_cusps[13] = 0;
    }
    double& counter(CategoryCounter k) { return s.profession.category_counters[k]; }
    double A() const { return s.profession.profession_points_accumulator; }
    double H() const { return s.profession.profession_half_points_accumulator; }
    void sep(int i, int j, double v) { s.natal.separation_matrix[point_pair_cell(i, j)] = v; }
    // Every planet Sun .. Pluto at one longitude.
    void all_planets_at(double longitude) {
        for (int p = kSun; p <= kPluto; ++p) s.natal_positions[p] = longitude;
    }
};

TEST_F(ScoreBlocks, TradeReplacesItsCounterWithTheBlocksScore) {
    // A chart that scores A = 1.5 and H = -1 in the trade block.
    s.profession.profession_significator = kMercury;
    s.natal.cross_mutable_weight = 5;  // T10b: +2, T32: +0.7
    s.natal.element_earth_weight = 3;
    s.natal.house_almuten[10] = kVenus;  // T37: -1
    all_planets_at(100);                 // house IV: nothing
    s.natal_positions[kMercury] = 5;     // house I: -0.5
    s.natal_positions[kMars] = 245;      // house IX: -0.5
    counter(category_counter_trade) = 7;
    counter(category_counter_business) = 10;
    trade_score(s);
    EXPECT_DOUBLE_EQ(counter(category_counter_trade), 1.5 - 0.5 + 2);  // not 7 + 3
    EXPECT_EQ(A(), 0);
    EXPECT_EQ(H(), 0);
}

TEST_F(ScoreBlocks, TradeTwoWayRulesAtTheirBounds) {
    // The trade counter is the block's own score (business 0), so the differences
    // between runs are the differences of A.
    const auto score = [&] {
        trade_score(s);
        return counter(category_counter_trade);
    };
    const double base = score();
    s.natal.stellium_weight_by_sign[7] = 1.5;  // T19 still +0.5
    EXPECT_DOUBLE_EQ(score(), base);
    s.natal.stellium_weight_by_sign[7] = 1.6;  // T19 -0.2 instead
    EXPECT_NEAR(score(), base - 0.7, 1e-12);
    s.natal.stellium_weight_by_sign[7] = 0;
    s.natal.essential_dignity_score[kMercury] = 8.4;  // T22: + 8.4 / 7
    EXPECT_NEAR(score(), base + 1.2, 1e-12);
    s.natal.essential_dignity_score[kMercury] = 9;  // T22: + 9 / 30
    EXPECT_NEAR(score(), base + 0.3, 1e-12);
    s.natal.essential_dignity_score[kMercury] = 0;
    sep(kMoon, kMercury, 112);  // T25: the interval's bounds add nothing
    EXPECT_DOUBLE_EQ(score(), base);
    sep(kMoon, kMercury, 120);
    EXPECT_NEAR(score(), base + 1, 1e-12);
    sep(kMoon, kMercury, 0);
    s.profession.house_formula_labels[308] = "III+VIII Прекрасные деловые качества";  // T5 and T6
    EXPECT_NEAR(score(), base + 0.9, 1e-12);
}

// A Mars second significator is worth half a point with more odd aspects than
// even ones, not with as many: the odd aspect moves the score by half a point more
// than for a Sun second.
TEST_F(ScoreBlocks, TradeMarsSecondByMoreOddAspects) {
    s.natal.even_harmonic_aspect_count[kMars] = 1;
    const auto score = [&](int second, double odd) {
        s.profession.significator_ranks[2] = second;
        counter(category_counter_trade) = 0;
        counter(category_counter_business) = 0;
        s.natal.odd_harmonic_aspect_count[kMars] = odd;
        trade_score(s);
        return counter(category_counter_trade);
    };
    EXPECT_DOUBLE_EQ((score(kMars, 2) - score(kMars, 1)) - (score(kSun, 2) - score(kSun, 1)), 0.5);
}

TEST_F(ScoreBlocks, TradeSecondSignificatorMercuryNeverTakesTheBelowEightBranch) {
    s.natal.odd_harmonic_aspect_count[kMercury] = 1;  // T12d would hold on an unset rank2
    trade_score(s);
    const double unset = counter(category_counter_trade);
    s.profession.significator_ranks[2] = kMercury;  // T12a fails (Saturn's counts equal)
    trade_score(s);
    const double mercury = counter(category_counter_trade);
    // Mercury as rank2 also lifts T7 and T9 (-3 each) and changes nothing else but T12d.
    EXPECT_NEAR(mercury - unset, 3 + 3 - 1, 1e-12);
}

TEST_F(ScoreBlocks, SalesWorkedSum) {
    // A = 1 (C11e), H = 2 (two planets in house II); trade 3, business 6.
    s.profession.profession_significator = kSaturn;
    s.profession.significator_ranks[2] = kJupiter;
    s.natal.sidereal_sign_mercury = 5;  // C34 off
    all_planets_at(100);
    s.natal_positions[kSun] = 45;
    s.natal_positions[kMoon] = 45;
    counter(category_counter_trade) = 3;
    counter(category_counter_business) = 6;
    sales_score(s);
    EXPECT_DOUBLE_EQ(counter(category_counter_sales), 1 + 1 + 1 + 1);
    EXPECT_DOUBLE_EQ(A(), 1);
    EXPECT_DOUBLE_EQ(H(), 2);
}

TEST_F(ScoreBlocks, SalesAlcocodenRowAndItsElseRows) {
    s.natal.sidereal_sign_mercury = 5;
    all_planets_at(100);
    sales_score(s);
    const double base = A();
    s.natal.alcocoden_planet = kJupiter;
    s.natal.birth_lord_planet = kVenus;
    sales_score(s);
    EXPECT_DOUBLE_EQ(A() - base, 1);  // C22 only: C23 skipped
    s.natal.alcocoden_planet = kSun;
    s.natal.birth_lord_planet = kSun;
    s.natal.cross_cardinal_weight = 5;
    s.natal.cross_mutable_weight = 5;  // C30 off
    sales_score(s);
    EXPECT_DOUBLE_EQ(A() - base, -1 - 1 + 5.0 / 9);  // C23, C24, and C29's mut / 9
}

TEST_F(ScoreBlocks, PharmacyNinePlanetsInOddHouses) {
    all_planets_at(5);  // house I
    sep(kSun, kPluto, 30);
    pharmacy_score(s);
    EXPECT_NEAR(H(), -2.7, 1e-12);
    EXPECT_NEAR(counter(category_counter_pharmacist), -1.35, 1e-12);
}

TEST_F(ScoreBlocks, PharmacySaturnSignificatorByTheSex) {
    s.profession.profession_significator = kSaturn;
    all_planets_at(100);  // house IV: nothing
    sep(kSun, kPluto, 30);
    const auto gain = [&](double sex, double even) {
        s.person_sex = sex;
        s.natal.even_harmonic_aspect_count[kSaturn] = even;
        pharmacy_score(s);
        return A();
    };
    // P7 holds whenever Saturn's even count exceeds its odd one: compare at equal P7.
    EXPECT_DOUBLE_EQ(gain(2, 5) - gain(1, 5), 6 - 1);
    EXPECT_DOUBLE_EQ(gain(2, 4), gain(2, 3));  // a woman with even 4 or less: nothing
}

TEST_F(ScoreBlocks, PharmacySunNearCuspEightAcross0Aries) {
    // Cusps from 149.5: cusp VIII at 359.5, house VIII up to 29.5.
    for (int h = 1; h <= 12; ++h) s.natal_cusps[h] = std::fmod(149.5 + (h - 1) * 30.0, 360.0);
    s.natal_cusps[13] = s.natal_cusps[1];
    all_planets_at(200);
    sep(kSun, kPluto, 30);
    s.natal_positions[kSun] = 0.5;  // house VIII, 1 degree past cusp VIII
    pharmacy_score(s);
    const double near = A();
    s.natal_positions[kSun] = 10;  // still house VIII, 10.5 degrees past it
    pharmacy_score(s);
    EXPECT_DOUBLE_EQ(near - A(), 1);  // P23a holds across 0 Aries
}

TEST_F(ScoreBlocks, BusinessVenusAlcocodenChainLosesFive) {
    all_planets_at(100);
    s.natal.birth_lord_planet = kVenus;
    s.benefic_points[kVenus] = 20;
    s.profession_significance[kVenus] = 1.5;
    s.aphetic_status[kVenus] = 160;
    s.natal.essential_dignity_score[kVenus] = 3;
    s.natal.supporting_sum[kVenus] = 10;
    s.natal.supporting_sum[kNeptune] = 8;
    business_score(s);
    const double without = A();
    for (int alc : {kVenus, kNeptune}) {
        s.natal.alcocoden_planet = alc;
        business_score(s);
        EXPECT_DOUBLE_EQ(A() - without, -5) << alc;
    }
    s.natal.supporting_sum[kNeptune] = 7;  // the chain's last step fails
    business_score(s);
    EXPECT_DOUBLE_EQ(A() - without, -4);
}

TEST_F(ScoreBlocks, BusinessLabelOfHousesOneAndSevenIsWorthTwo) {
    all_planets_at(100);
    counter(category_counter_trade) = 4;
    s.benefic_points[kMercury] = 9;
    business_score(s);
    const double first = counter(category_counter_business), a_empty = A();
    EXPECT_DOUBLE_EQ(first, 4.0 / 2 + 1 + H() / 2 + a_empty);  // the formula keeps the earlier value (0)
    s.profession.house_formula_labels[107] = "I+VII";
    business_score(s);
    EXPECT_DOUBLE_EQ(A() - a_empty, 2);
    EXPECT_DOUBLE_EQ(counter(category_counter_business), first + 2 + 1 + H() / 2 + A());
}

TEST_F(ScoreBlocks, AgricultureReadsTheLastSentencesFirstSeventeenCharacters) {
    all_planets_at(100);
    agriculture_score(s);
    const double base = A();
    s.chart_state[kLastProfessionLine] = "Bозвысится до великого положения или почестей своими силами.";
    agriculture_score(s);
    EXPECT_DOUBLE_EQ(A() - base, -3);
    s.chart_state[kLastProfessionLine] = "Возвысится до великого положения или почестей своими силами.";  // Cyrillic В
    agriculture_score(s);
    EXPECT_DOUBLE_EQ(A(), base);
}

TEST_F(ScoreBlocks, AgricultureMarsSaturnConjunctionBounds) {
    all_planets_at(100);
    const auto points = [&](double v) {
        sep(kMars, kSaturn, v);
        agriculture_score(s);
        return A();
    };
    const double none = points(0);
    EXPECT_DOUBLE_EQ(points(7.9) - none, 1);
    EXPECT_DOUBLE_EQ(points(8), none);
    EXPECT_DOUBLE_EQ(points(120), none);
}

// A man with a significant, warm Saturn gains half a point, and another half for
// a Mars of significance above 4 or with more odd aspects while the honour is low:
// each change of Mars moves the score by half a point more with that Saturn than
// with a cold one.
TEST_F(ScoreBlocks, AgricultureForAManByHisSaturnAndMars) {
    all_planets_at(100);
    s.person_sex = 1;
    s.profession_significance[kSaturn] = 2;
    s.natal.even_harmonic_aspect_count[kMars] = 1;
    const auto points = [&](double heat, double mars, double odd) {
        s.profession.planet_qualities[kSaturn][kHeat] = heat;
        s.profession_significance[kMars] = mars;
        s.natal.odd_harmonic_aspect_count[kMars] = odd;
        agriculture_score(s);
        return A();
    };
    const auto gain = [&](double heat, double mars, double odd) { return points(heat, mars, odd) - points(heat, 4, 1); };
    EXPECT_DOUBLE_EQ(gain(1, 4.5, 1) - gain(0, 4.5, 1), 0.5);
    EXPECT_DOUBLE_EQ(gain(1, 4, 2) - gain(0, 4, 2), 0.5);
}

TEST_F(ScoreBlocks, AgricultureNeptunePenaltyOfTheMarsSaturnRuleStandsWithoutItsBonus) {
    all_planets_at(100);
    s.person_sex = 1;
    s.profession.profession_significator = kMars;
    s.natal.odd_harmonic_aspect_count[kMars] = 1;
    s.karmic_status[kMars] = 2;
    s.karmic_status[kSaturn] = 3;
    s.natal.afflicting_sum[kSaturn] = 2;
    s.natal.cross_mutable_weight = 4;
    const double g0 = counter(category_counter_agriculture);
    agriculture_score(s);
    const double a = A(), g = counter(category_counter_agriculture) - g0;
    s.natal.birth_lord_planet = kNeptune;
    s.natal.alcocoden_planet = kNeptune;
    agriculture_score(s);
    // G9b's penalty for a man (-9, no +9 before it), G42 (-2); for A also G40 and G43.
    EXPECT_DOUBLE_EQ(counter(category_counter_agriculture) - g0 - g, g - 11);
    EXPECT_DOUBLE_EQ(A() - a, -9 - 1 - 2 - 1);
}

TEST_F(ScoreBlocks, WorkerAddsTheAgriculturePointsAndItsOwn) {
    s.natal.aspects_mc_sign[kSaturn] = 1;               // W4 off
    s.profession.planet_qualities[kSaturn][kHeat] = 1;  // W6: neither branch
    counter(category_counter_worker) = 1;
    s.profession.profession_points_accumulator = 5;  // what agriculture left
    worker_score(s);
    EXPECT_DOUBLE_EQ(counter(category_counter_worker), 1 + 5);
    // W2 at its bounds: |hlord(6)| = 2 and |hlord(5)| = 3 with the Neptune status 80.
    s.natal.house_lord_condition_score[6] = -2;
    s.natal.house_lord_condition_score[5] = 3;
    s.aphetic_status[kNeptune] = 80;
    s.profession.profession_points_accumulator = 0;
    counter(category_counter_worker) = 0;
    worker_score(s);
    EXPECT_DOUBLE_EQ(counter(category_counter_worker), 2.0 / 7);
    s.natal.house_lord_condition_score[5] = 4;
    s.profession.profession_points_accumulator = 0;
    counter(category_counter_worker) = 0;
    worker_score(s);
    EXPECT_DOUBLE_EQ(counter(category_counter_worker), 2.0 / 9);
    s.vedic.combust_flags[kSaturn] = "combust";
    s.profession.profession_points_accumulator = 0;
    counter(category_counter_worker) = 0;
    worker_score(s);
    EXPECT_DOUBLE_EQ(counter(category_counter_worker), 2.0 / 9 - 0.9);
}

TEST_F(ScoreBlocks, BlocksInOrderEmitNothingOnAQuietChart) {
    all_planets_at(100);
    profession_score_blocks(s);
    EXPECT_TRUE(s.report.profession_accumulator.empty());
    EXPECT_NE(counter(category_counter_trade), 0);  // the trade block always scores
}

// The two last stages of the analysis on the charts of the whole-run tests.
class LastProfessionStagesOnWholeCharts : public TypedBirthFixture {};

TEST_F(LastProfessionStagesOnWholeCharts, MarkCountsTheNewSentencesAndTradeIsReplacedNotAdded) {
    for (const BirthData* b : {&kMoscowKnown, &kSaoPaulo, &kMurmansk, &kMoscowGrandTrine}) {
        personal_horoscope(*b);
        const std::string before = s.report.profession_accumulator;
        const double mark = s.report.profession_text_length;
        profession_supplementary_rules(s);
        const std::string& after = s.report.profession_accumulator;
        ASSERT_EQ(after.compare(0, before.size(), before), 0) << b->name;
        // Each new line is " " + sentence + CR LF; the mark grows by the sentences' characters.
        double added = 0;
        for (std::size_t at = before.size(); at < after.size();) {
            const std::size_t end = after.find("\r\n", at);
            ASSERT_NE(end, std::string::npos);
            added += static_cast<double>(text::char_count(after.substr(at + 1, end - at - 1)));
            at = end + 2;
        }
        EXPECT_EQ(s.report.profession_text_length, mark + added) << b->name;
        profession_score_blocks(s);
        const double trade = s.profession.category_counters[category_counter_trade];
        trade_score(s);
        EXPECT_DOUBLE_EQ(s.profession.category_counters[category_counter_trade], trade) << b->name;
        for (double v : s.profession.category_counters) EXPECT_TRUE(std::isfinite(v)) << b->name;
    }
}

}  // namespace
