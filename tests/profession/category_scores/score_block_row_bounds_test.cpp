// Rows of the business, trade, sales and agriculture blocks held at the bounds of
// their inputs: the row's own share is read as the difference between two small
// charts that stand on the two sides of one bound and agree in everything else.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chart/points.h"
#include "natal/status/status_state.h"
#include "profession/category_scores/profession_score_blocks.h"
#include "profession/category_scores/scorer_block_fixture.h"

namespace {

using BoundBlock = void (*)(Session&);

struct BoundSide {
    const char* name;
    std::function<void(Session&)> held;      // the chart just inside the bound
    std::function<void(Session&)> not_held;  // the same chart on the bound
    double share;                            // what the row adds inside
};

class ScoreRowBounds : public ScorerBlock {
protected:
    // Every planet in house VII of cusps 30 degrees apart from 0 Aries.
    static void planets_in_seventh(Session& x) {
        for (int h = 1; h <= 12; ++h) x.natal_cusps[h] = (h - 1) * 30.0;
        x.natal_cusps[13] = 0;
        for (int p = kSun; p <= kPluto; ++p) x.natal_positions[p] = 200;
    }
    double points_after(BoundBlock block, const Setup& setup) {
        fresh(setup);
        block(s);
        return s.profession.profession_points_accumulator;
    }
    double counter_gain(BoundBlock block, CategoryCounter k, const Setup& setup) {
        fresh(setup);
        const double before = counter(k);
        block(s);
        return counter(k) - before;
    }
    // The share of a row in the block's points (or in counter k) on both sides.
    void expect_sides(BoundBlock block, const std::vector<BoundSide>& cases, const CategoryCounter* k = nullptr) {
        for (const BoundSide& c : cases) {
            const auto read = [&](const Setup& setup) {
                return k ? counter_gain(block, *k, setup) : points_after(block, setup);
            };
            EXPECT_NEAR(read(c.held) - read(c.not_held), c.share, 1e-9) << c.name;
        }
    }
};

// The entrepreneur line needs every one of its inputs above its bound; each one
// standing on its bound keeps the line away.
TEST_F(ScoreRowBounds, EntrepreneurNeedsEveryInputAboveItsBound) {
    const auto chart = [](Session& x) {
        planets_in_seventh(x);
        x.natal.stellium_weight_by_sign[6] = 4.5;
        x.natal.element_earth_weight = 6.5;
        x.benefic_points[kSaturn] = 15;
        x.cosmic_status[kSun] = -6;
        x.cosmic_status[kMercury] = 16;
        x.cosmic_status[kJupiter] = -9;
        x.benefic_points[kMars] = 6;
        x.natal.essential_dignity_score[kJupiter] = 10;
        x.benefic_points[kJupiter] = 13;
        x.aphetic_status[kSaturn] = 66;
    };
    const auto written = [&](const Setup& change) {
        fresh([&](Session& x) {
            chart(x);
            change(x);
        });
        business_score(s);
        return s.report.profession_accumulator.find("Предприниматель,работодатель") != std::string::npos;
    };
    EXPECT_TRUE(written([](Session&) {}));
    // clang-format off
    const std::pair<const char*, Setup> on_bound[] = {
        {"Virgo's weight 4",         [](Session& x) { x.natal.stellium_weight_by_sign[6] = 4; }},
        {"earth 6",                  [](Session& x) { x.natal.element_earth_weight = 6; }},
        {"Saturn's benefic 14",      [](Session& x) { x.benefic_points[kSaturn] = 14; }},
        {"the Sun's cosmic -5",      [](Session& x) { x.cosmic_status[kSun] = -5; }},
        {"Mercury's cosmic 15",      [](Session& x) { x.cosmic_status[kMercury] = 15; }},
        {"Jupiter's cosmic -8",      [](Session& x) { x.cosmic_status[kJupiter] = -8; }},
        {"Mars's benefic 5",         [](Session& x) { x.benefic_points[kMars] = 5; }},
        {"Jupiter's dignity 9",      [](Session& x) { x.natal.essential_dignity_score[kJupiter] = 9; }},
        {"Jupiter's benefic 12",     [](Session& x) { x.benefic_points[kJupiter] = 12; }},
    };
    // clang-format on
    for (const auto& [name, change] : on_bound) EXPECT_FALSE(written(change)) << name;
}

TEST_F(ScoreRowBounds, BusinessVirgoRowByMercurysBeneficPoints) {
    // Jupiter as significator with a light Virgo: the row rests on Mercury's
    // benefic points above 8 and Jupiter's aphetic status above 85.
    const auto virgo = [](double mercury_benefic, double jupiter_aphetic) {
        return [=](Session& x) {
            planets_in_seventh(x);
            x.profession.profession_significator = kJupiter;
            x.natal.stellium_weight_by_sign[6] = 0.95;
            x.natal.odd_harmonic_aspect_count[kMercury] = 5;
            x.benefic_points[kMercury] = mercury_benefic;
            x.aphetic_status[kJupiter] = jupiter_aphetic;
        };
    };
    // clang-format off
    expect_sides(business_score, {
        {"Mercury's benefic 9",   virgo(9, 86),   virgo(9, 85),   1},
        {"Mercury's benefic 8.5", virgo(8.5, 86), virgo(8.5, 85), 1},
        {"Mercury's benefic 8",   virgo(8, 86),   virgo(8, 85),   0},
    });
    // clang-format on
}

TEST_F(ScoreRowBounds, BusinessJupiterRowByJupitersDignity) {
    // Jupiter with ten odd and ten even aspects and an aphetic status above 50:
    // the row then rests on Jupiter's dignity above 8 in size.
    const auto jupiter = [](double dignity) {
        return [=](Session& x) {
            planets_in_seventh(x);
            x.aphetic_status[kJupiter] = 60;
            x.natal.odd_harmonic_aspect_count[kJupiter] = 10;
            x.natal.even_harmonic_aspect_count[kJupiter] = 10;
            x.natal.essential_dignity_score[kJupiter] = dignity;
        };
    };
    // clang-format off
    expect_sides(business_score, {
        {"dignity 8.5",  jupiter(8.5),  jupiter(8),  1},
        {"dignity -8.5", jupiter(-8.5), jupiter(-8), 1},
    });
    // clang-format on
}

TEST_F(ScoreRowBounds, TradeVenusSignificatorBySupport) {
    const auto venus = [](double support) {
        return [=](Session& x) {
            planets_in_seventh(x);
            x.profession.profession_significator = kVenus;
            x.aphetic_status[kVenus] = 118;
            x.natal.supporting_sum[kVenus] = support;
        };
    };
    // The block leaves its points in the trade counter.
    const CategoryCounter trade = category_counter_trade;
    expect_sides(trade_score, {{"support above 4.7", venus(4.75), venus(4.7), -0.5}}, &trade);
}

TEST_F(ScoreRowBounds, SalesMoonSignificatorForAManByTradeAndMercury) {
    const auto moon = [](const Setup& change) {
        return [=](Session& x) {
            planets_in_seventh(x);
            x.person_sex = 1;
            x.profession.profession_significator = kMoon;
            x.natal.element_earth_weight = 2;
            x.profession.category_counters[category_counter_trade] = 5.5;
            x.malefic_points[kMercury] = 13;
            x.karmic_status[kMoon] = 2.5;
            x.natal.accidental_dignity_score[kMoon] = 8;
            change(x);
        };
    };
    const auto none = [](Session&) {};
    // clang-format off
    expect_sides(sales_score, {
        {"earth 1",           moon(none), moon([](Session& x) { x.natal.element_earth_weight = 1; }),              3},
        {"trade 5.4",         moon(none), moon([](Session& x) { x.profession.category_counters[category_counter_trade] = 5.4; }), 3},
        {"Mercury's malefic", moon(none), moon([](Session& x) { x.malefic_points[kMercury] = 12; }),              3},
        {"the Moon's karma",  moon(none), moon([](Session& x) { x.karmic_status[kMoon] = 2; }),                   3},
        {"the Moon's dignity", moon(none), moon([](Session& x) { x.natal.accidental_dignity_score[kMoon] = 7; }), 3},
    });
    // clang-format on
}

TEST_F(ScoreRowBounds, AgricultureMarsFarmerAndTheMansSaturnRow) {
    const CategoryCounter farming = category_counter_agriculture;
    // A man with Mars as significator and Saturn second.
    const auto farmer = [](double mars_dignity) {
        return [=](Session& x) {
            planets_in_seventh(x);
            x.person_sex = 1;
            x.profession.profession_significator = kMars;
            x.profession.significator_ranks[2] = kSaturn;
            x.profession_significance[kSaturn] = 0.6;
            x.benefic_points[kSaturn] = 9;
            x.natal.essential_dignity_score[kMars] = mars_dignity;
        };
    };
    expect_sides(agriculture_score, {{"Mars's dignity above 3", farmer(4), farmer(3), 3}}, &farming);
    // A man whose Saturn row rests on Saturn's benefic points above 6; it adds
    // Mars's support / 9.
    const auto saturn = [](double saturn_benefic) {
        return [=](Session& x) {
            planets_in_seventh(x);
            x.person_sex = 1;
            x.natal.essential_dignity_score[kSaturn] = 5;
            x.natal.supporting_sum[kMars] = 9;
            x.benefic_points[kSaturn] = saturn_benefic;
        };
    };
    expect_sides(agriculture_score, {{"Saturn's benefic 7", saturn(7), saturn(6), 1}});
}

TEST_F(ScoreRowBounds, AgricultureMarsSecondWithAWeakNeptune) {
    // Mars second: Neptune's support below 12 gives 2 points and 1 to the counter.
    const auto mars_second = [](double neptune_support) {
        return [=](Session& x) {
            planets_in_seventh(x);
            x.profession.significator_ranks[2] = kMars;
            x.natal.supporting_sum[kNeptune] = neptune_support;
        };
    };
    const CategoryCounter farming = category_counter_agriculture;
    expect_sides(agriculture_score, {{"Neptune's support 11.5", mars_second(11.5), mars_second(12), 2}});
    expect_sides(agriculture_score, {{"Neptune's support 11.5", mars_second(11.5), mars_second(12), 1}}, &farming);
}

}  // namespace
