// The scoring blocks at the end of the profession analysis at the values their
// readings turn on: a separation of exactly 0 that is no conjunction, the rows
// that always add something, the house loops by sex, the exact label texts, the
// windows of the agriculture block, the worker's Saturn and Mars rows. Each case
// runs the program's own block twice on small charts that differ in one value
// and compares what the block added.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chart/points.h"
#include "core/chart_state.h"
#include "natal/status/status_state.h"
#include "profession/category_scores/profession_score_blocks.h"
#include "profession/category_scores/scorer_block_fixture.h"
#include "reading/profession_emitter.h"
#include "support/profession_sentences.h"

namespace {

using Block = void (*)(Session&);

// What a run of a block is read by: its point sum or what it added to a counter.
enum class Reads { Points,
                   // Counter yields only what the block itself added, since the counter's value
                   // after setup is subtracted. Points yields the accumulator as it stands after
                   // the run.
                   Counter };

// One row of a case table: the named edit, applied to an already built chart, must move the
// reading by a signed amount relative to the unedited chart. The expected number is never the
// reading itself.
struct Change {
    const char* name;
    std::function<void(Session&)> change;  // applied on top of the block's chart
    double added;                          // the difference it makes to the reading
};

// Adds two readers to the scorer fixture. One runs a block on a new chart and returns a single
// number, the other runs a table of edits against one base chart. Both work on the fixture's
// session s, so each run discards what the previous one left there.
class ScoreBlockEdges : public ScorerBlock {
protected:
    // Every planet Sun .. Pluto at one longitude, cusps 30 degrees apart from 0 Aries.
    static void planets_at(Session& x, double longitude) {
        // With cusp h at (h - 1) * 30, a longitude gives its house directly: 100 lies between 90
        // and 120, so house IV, and 200 lies between 180 and 210, so house VII. The cases below
        // choose their longitudes by this rule.
        for (int h = 1; h <= 12; ++h) x.natal_cusps[h] = (h - 1) * 30.0;
        // The slot after cusp XII repeats cusp I, as 0 and not 360, so house XII runs from 330
        // round to the start of the circle.
        x.natal_cusps[13] = 0;
        // The loop needs the planet constants from Sun to Pluto to be consecutive. As all of them
        // share one longitude, a case that moves one planet changes the house of that planet
        // alone.
        for (int p = kSun; p <= kPluto; ++p) x.natal_positions[p] = longitude;
    }

    // Leaves the session as the block left it, so a caller may look at other fields or counters
    // afterwards, but only until the next call, which starts again from fresh(). The category k
    // must be a valid one even when points are read, because its counter is fetched either way.
    double reading(Block block, Reads what, CategoryCounter k, const Setup& setup) {
        fresh(setup);
        // Taken after the setup and before the block, so a value the setup itself wrote to this
        // counter is not credited to the block.
        const double before = counter(k);
        block(s);
        return what == Reads::Points ? s.profession.profession_points_accumulator : counter(k) - before;
    }

    // Each change against the chart alone.
    void expect_changes(Block block, Reads what, CategoryCounter k, const Setup& chart,
                        const std::vector<Change>& changes) {
        // The base is read once, before the edits. Every later run rebuilds the chart, so the rows
        // do not depend on each other or on their order.
        const double base = reading(block, what, k, chart);
        for (const auto& c : changes) {
            const double changed = reading(block, what, k, [&](Session& x) {
                // The chart goes first because an edit often overwrites a value the chart has set;
                // in the other order the chart would undo it.
                chart(x);
                c.change(x);
            });
            // A tolerance is needed because differences such as 0.3 or 2.01 / 7 have no exact
            // binary form. A failed row is reported by name and the remaining rows still run.
            EXPECT_NEAR(changed - base, c.added, 1e-9) << c.name;
        }
    }
};

// --- Pharmacy ----------------------------------------------------------------------

TEST_F(ScoreBlockEdges, PharmacyConjunctionsNeedANonZeroSeparationAndTheLordRowsAlwaysCount) {
    // The separation windows are open at 0 and end between the tested values: Mercury-Venus counts
    // at 3 but not at 7, Sun-Neptune at 3 but not at 6. For the moved planets, 45 is house II, 345
    // is house XII and 5 is house I.
    const Setup chart = [](Session& x) {
        planets_at(x, 100);  // house IV: no house-position points
        sep(x, kSun, kPluto, 30);
        x.natal.odd_harmonic_aspect_count[kMercury] = 1;
    };
    // clang-format off
    expect_changes(pharmacy_score, Reads::Counter, category_counter_pharmacist, chart, {
        {"Mercury-Venus at 0: no conjunction", [](Session& x) { sep(x, kMercury, kVenus, 0); }, 0},
        {"Mercury-Venus at 3", [](Session& x) { sep(x, kMercury, kVenus, 3); }, 1},
        {"Mercury-Venus at 7", [](Session& x) { sep(x, kMercury, kVenus, 7); }, 0},
        {"Sun-Neptune at 3", [](Session& x) { sep(x, kSun, kNeptune, 3); }, 1},
        {"Sun-Neptune at 6", [](Session& x) { sep(x, kSun, kNeptune, 6); }, 0},
        {"house lord VIII at -3 counts its size", [](Session& x) { x.natal.house_lord_condition_score[8] = -3; },
         0.5},
        {"house lord XII at -5 lowers it", [](Session& x) { x.natal.house_lord_condition_score[12] = -5; }, -0.5},
        {"the Moon in house II: a half point halved", [](Session& x) { x.natal_positions[kMoon] = 45; }, 0.25},
        {"Mercury in house XII: also a point", [](Session& x) { x.natal_positions[kMercury] = 345; }, 0.75},
        {"the Moon in house I", [](Session& x) { x.natal_positions[kMoon] = 5; }, -0.15},
    });
    // clang-format on
}

// --- Business ----------------------------------------------------------------------

TEST_F(ScoreBlockEdges, BusinessSunPlacesLabelEarthAndMercuryPoints) {
    // The earth row swaps a minus for a plus once the weight reaches 4, so it moves the sum by 2,
    // as from -1 to +1, while 3.99 still reads like the base. The label key 107 is the house pair
    // as 1 * 100 + 7. Mercury at 100 is in house IV and at 280 in house X.
    const Setup chart = [](Session& x) { planets_at(x, 200); };  // house VII
    // clang-format off
    expect_changes(business_score, Reads::Points, category_counter_business, chart, {
        {"the Sun as significator", [](Session& x) { x.profession.profession_significator = kSun; }, -3},
        {"and second", [](Session& x) {
             x.profession.profession_significator = kSun;
             // Slot 2 is the second place. Of the total of -5, 3 comes from the Sun as
             // significator, as in the row before, and 2 more from this place.
             x.profession.significator_ranks[2] = kSun;
         }, -5},
        {"earth at 4: plus instead of minus", [](Session& x) { x.natal.element_earth_weight = 4; }, 2},
        {"earth just below 4", [](Session& x) { x.natal.element_earth_weight = 3.99; }, 0},
    });
    // clang-format on
    // clang-format off
    expect_changes(business_score, Reads::Counter, category_counter_business, chart, {
        {"Mercury's benefic points by their size", [](Session& x) { x.benefic_points[kMercury] = -9; }, 1},
        {"the label of houses I and VII", [](Session& x) { x.profession.house_formula_labels[107] = "I+VII"; }, 2},
        {"Mercury in house IV", [](Session& x) { x.natal_positions[kMercury] = 100; }, -0.5},
        {"Mercury in house X", [](Session& x) { x.natal_positions[kMercury] = 280; }, 0.5},
    });
    // clang-format on
}

TEST_F(ScoreBlockEdges, BusinessEntrepreneurIsWrittenWhateverTheSectionHolds) {
    fresh([](Session& x) {
        planets_at(x, 200);
        // Each of these values lies 0.01 past a whole number, the negative ones on the lower side,
        // so the chart passes its bounds as narrowly as possible. Lowering a single one to its
        // bound is then enough to close the row, as the second half does with Saturn.
        x.natal.stellium_weight_by_sign[6] = 4.01;
        x.natal.element_earth_weight = 6.01;
        x.benefic_points[kSaturn] = 14.01;
        x.cosmic_status[kSun] = -5.01;
        x.cosmic_status[kMercury] = 15.01;
        x.cosmic_status[kJupiter] = -8.01;
        x.benefic_points[kMars] = 5.01;
        x.natal.essential_dignity_score[kJupiter] = 9.01;
        x.benefic_points[kJupiter] = 12.01;
        x.aphetic_status[kSaturn] = 65.01;
    });
    s.report.profession_text_length = 400;  // a long section already
    s.current_text = "Юрист";
    // Puts the staged text into the section as a first sentence, so the list compared below also
    // shows that the block appends after existing text and does not replace it.
    emit_profession_line(s);
    business_score(s);
    EXPECT_EQ(profession_sentences(s), (std::vector<std::string>{"Юрист", "Предприниматель,работодатель"}));

    // The setup is not run again, so the other values stay as they were. Clearing the section lets
    // an empty result prove that Saturn at exactly 65 writes nothing.
    s.report.profession_accumulator.clear();
    s.aphetic_status[kSaturn] = 65;
    business_score(s);
    EXPECT_TRUE(s.report.profession_accumulator.empty());
}

// --- Trade -------------------------------------------------------------------------

TEST_F(ScoreBlockEdges, TradeCountsAMarsSignificatorOnceInTheHouseLoop) {
    // The same 0.3 is expected with and without Mars as significator, which is how the test shows
    // that being significator gives Mars no second count in the house loop.
    for (const int significator : {0, int{kMars}}) {
        const Setup chart = [&](Session& x) {
            planets_at(x, 200);
            x.profession.profession_significator = significator;
        };
        // The counter is the block's own score: the difference of two runs is the
        // difference of A + H / 2.
        const double house7 = reading(trade_score, Reads::Points, category_counter_trade, chart);
        // Has to be fetched before the next reading, whose fresh() replaces the session this
        // counter belongs to.
        const double trade7 = counter(category_counter_trade);
        reading(trade_score, Reads::Points, category_counter_trade, [&](Session& x) {
            chart(x);
            x.natal_positions[kMars] = 280;  // house X
        });
        // Moving Mars from house VII to house X changes only the half points. The point sum stays
        // equal, so a gain of 0.3 in A + H / 2 means H rose by 0.6. H cannot be compared directly
        // because it is already 0 after the block.
        EXPECT_NEAR(counter(category_counter_trade) - trade7, 0.3, 1e-9) << significator;
        EXPECT_DOUBLE_EQ(s.profession.profession_points_accumulator, house7) << significator;
        EXPECT_EQ(s.profession.profession_half_points_accumulator, 0) << "cleared after the block";
    }
}

TEST_F(ScoreBlockEdges, TradeCrossAndCuspTwoRulerRowsApplyOneOfTheirTwoEffects) {
    // Both rows start exactly on their bound, 5 against 5 and a size of 1.5. Crossing it drops one
    // effect and brings in the opposite one, so the differences are sums: -0.4 - 0.7 = -1.1 and
    // -0.5 - 1 = -1.5. The dignity is compared by size: as signed numbers, -1.5 and -1.49 would
    // both be below 1.5 and nothing would change.
    const Setup chart = [](Session& x) {
        planets_at(x, 200);
        x.natal.cross_cardinal_weight = 5;
        x.natal.cross_mutable_weight = 5;
        // Ties cusp II to Saturn, so that editing Saturn's dignity edits the value the cusp row
        // looks at.
        x.natal.natal_cusp_classic_ruler[2] = kSaturn;
        x.natal.essential_dignity_score[kSaturn] = -1.5;
    };
    // clang-format off
    expect_changes(trade_score, Reads::Counter, category_counter_trade, chart, {
        {"cardinal above mutable", [](Session& x) { x.natal.cross_cardinal_weight = 5.01; }, -0.4 - 0.7},
        {"the ruler of cusp II below 1.5", [](Session& x) { x.natal.essential_dignity_score[kSaturn] = -1.49; },
         -0.5 - 1},
    });
    // clang-format on
}

// --- Sales -------------------------------------------------------------------------

TEST_F(ScoreBlockEdges, SalesMoonSignificatorByTheSex) {
    // The Moon as significator, Mercury second, odd over even for the Moon, Saturn
    // and Mercury, some earth: a woman takes 1 and 8, a man 1, 3 and 3.
    const auto points = [&](double sex, double saturn_odd) {
        return reading(sales_score, Reads::Points, category_counter_sales, [&](Session& x) {
            planets_at(x, 200);
            // Sex is coded 1 for a man and 2 for a woman in these charts.
            x.person_sex = sex;
            x.profession.profession_significator = kMoon;
            x.profession.significator_ranks[2] = kMercury;
            x.natal.element_earth_weight = 2;
            x.natal.odd_harmonic_aspect_count[kMoon] = 1;
            x.natal.odd_harmonic_aspect_count[kMercury] = 1;
            x.natal.odd_harmonic_aspect_count[kSaturn] = saturn_odd;
        });
    };
    // For a woman the 8 points hang on Saturn's odd count alone; without it she keeps only the 1.
    EXPECT_DOUBLE_EQ(points(2, 1) - points(2, 0), 8);
    // Above a common base the woman has 9 and the man 7, so the expected difference is 2.
    EXPECT_DOUBLE_EQ(points(2, 1) - points(1, 1), (1 + 8) - (1 + 3 + 3));
    // None of the man's 7 points depends on Saturn's odd count.
    EXPECT_DOUBLE_EQ(points(1, 1), points(1, 0));
}

TEST_F(ScoreBlockEdges, SalesLabelsCrossAndHousesBySex) {
    // Builds a setup for one sex. The inner lambda must capture sex by value, because it is used
    // after this call has returned. In the tables below, key 203 is the pair as 2 * 100 + 3, and
    // the label with its full text earns 0.5 more than the bare label.
    const auto chart = [](double sex) {
        return [sex](Session& x) {
            planets_at(x, 200);
            x.person_sex = sex;
        };
    };
    // clang-format off
    expect_changes(sales_score, Reads::Points, category_counter_sales, chart(1), {
        {"II+III alone", [](Session& x) { x.profession.house_formula_labels[203] = "II+III"; }, 0.5},
        {"II+III with its text",
         [](Session& x) { x.profession.house_formula_labels[203] = "II+III Способности в торговле"; }, 1},
        {"a man, mutable 9", [](Session& x) { x.natal.cross_mutable_weight = 9; }, 1},
    });
    // clang-format on
    // clang-format off
    expect_changes(sales_score, Reads::Points, category_counter_sales, chart(2), {
        {"a woman, mutable 7", [](Session& x) { x.natal.cross_mutable_weight = 7; }, 1},
    });
    // clang-format on
    const struct {
        double sex, sun;
        double added;
    } houses[] = {
        // clang-format off
        {1, 165, 0}, {1, 225, 0}, {1, 345, -0.45}, {1, 5, -0.45}, {1, 100, 0}, {1, 255, 0},
        {2, 165, 0.5}, {2, 225, 0.5}, {2, 345, -0.45}, {2, 5, -0.45}, {2, 100, -0.45}, {2, 255, -0.45},
        {1, 45, 0.5},
    };
    // clang-format on
    for (const auto& c : houses) {
        // The row name below is the same on every pass, so only this trace tells which sex and
        // longitude failed.
        SCOPED_TRACE("sex " + std::to_string(c.sex) + ", Sun at " + std::to_string(c.sun));
        // clang-format off
        expect_changes(sales_score, Reads::Counter, category_counter_sales, chart(c.sex), {
            {"the Sun moved", [&](Session& x) { x.natal_positions[kSun] = c.sun; }, c.added},
        });
        // clang-format on
    }
}

// --- Agriculture -------------------------------------------------------------------

TEST_F(ScoreBlockEdges, AgricultureWindowsOfMercury) {
    // Mercury-Mars counts at 120 but no longer at 127, so its window closes between them.
    // Mercury-Pluto counts at 2.5 and not at 3. A separation of 0 opens neither row.
    const Setup chart = [](Session& x) {
        planets_at(x, 100);
        x.natal.odd_harmonic_aspect_count[kMercury] = 1;
    };
    // clang-format off
    expect_changes(agriculture_score, Reads::Points, category_counter_agriculture, chart, {
        {"Mercury-Mars at 120", [](Session& x) { sep(x, kMercury, kMars, 120); }, 1},
        {"Mercury-Mars at 130", [](Session& x) { sep(x, kMercury, kMars, 130); }, 0},
        {"Mercury-Mars at 127", [](Session& x) { sep(x, kMercury, kMars, 127); }, 0},
        {"Mercury-Mars at 0", [](Session& x) { sep(x, kMercury, kMars, 0); }, 0},
        {"Mercury-Pluto at 0", [](Session& x) { sep(x, kMercury, kPluto, 0); }, 0},
        {"Mercury-Pluto at 2.5", [](Session& x) { sep(x, kMercury, kPluto, 2.5); }, 0.5},
        {"Mercury-Pluto at 3", [](Session& x) { sep(x, kMercury, kPluto, 3); }, 0},
    });
    // clang-format on
}

TEST_F(ScoreBlockEdges, AgricultureMaleMarsSignificatorRunsBothMarsRows) {
    // G9c's six points by Saturn's odd count and G9d's two by Mars' benefic points,
    // on one chart of a man with Mars as significator and Saturn second.
    const Setup chart = [](Session& x) {
        // Both rows are open in this base chart. Each edit closes one of them and loses only that
        // row's points, 6 or 2, which shows that neither row shuts the other out.
        planets_at(x, 100);
        x.person_sex = 1;
        x.profession.profession_significator = kMars;
        x.profession.significator_ranks[2] = kSaturn;
        x.natal.odd_harmonic_aspect_count[kSaturn] = 1;
        // One above the bound: at 15 the two points are gone.
        x.benefic_points[kMars] = 16;
    };
    // clang-format off
    expect_changes(agriculture_score, Reads::Points, category_counter_agriculture, chart, {
        {"Saturn's odd count gone", [](Session& x) { x.natal.odd_harmonic_aspect_count[kSaturn] = 0; }, -6},
        {"Mars' benefic points at 15", [](Session& x) { x.benefic_points[kMars] = 15; }, -2},
    });
    // clang-format on
}

TEST_F(ScoreBlockEdges, AgricultureCounterAddsUpWithinACalculationOnly) {
    const Setup chart = [](Session& x) { planets_at(x, 100); };
    const double once = reading(agriculture_score, Reads::Counter, category_counter_agriculture, chart);
    // If the block added nothing, the doubling check below would compare 0 with 0 and pass without
    // proving anything, so the test stops here in that case.
    ASSERT_NE(once, 0);
    agriculture_score(s);  // the counter is changed in place, not replaced
    // Holds only if the counter started at 0 after fresh() and the first run left nothing in the
    // session that changes what a second run adds.
    EXPECT_DOUBLE_EQ(counter(category_counter_agriculture), 2 * once);
    fresh(chart);  // a new calculation gives what the first one gave
    agriculture_score(s);
    EXPECT_DOUBLE_EQ(counter(category_counter_agriculture), once);
}

// --- Worker ------------------------------------------------------------------------

TEST_F(ScoreBlockEdges, WorkerSaturnHeatAndMarsPeregrine) {
    // The 0.9 needs Saturn to be warm and free of the combust mark; losing either condition costs
    // all of it. Earth sits on its bound of 1.3, and only a value above it adds the 0.5.
    const Setup chart = [](Session& x) {
        x.natal.aspects_mc_sign[kSaturn] = 1;               // the MC row off
        x.profession.planet_qualities[kSaturn][kHeat] = 1;  // Saturn warm, not combust
        x.natal.element_earth_weight = 1.3;
    };
    // clang-format off
    expect_changes(worker_score, Reads::Counter, category_counter_worker, chart, {
        {"earth just above 1.3", [](Session& x) { x.natal.element_earth_weight = 1.31; }, 0.5},
        {"Saturn not warm", [](Session& x) { x.profession.planet_qualities[kSaturn][kHeat] = 0; }, -0.9},
        {"Saturn combust", [](Session& x) { x.vedic.combust_flags[kSaturn] = "combust"; }, -0.9},
        {"Mars strong, no peregrine marks", [](Session& x) { x.benefic_points[kMars] = 10; }, 2},
        {"Mars strong and marked peregrine", [](Session& x) {
             x.benefic_points[kMars] = 10;
             // The mark is the planet's own number stored in its slot, not a plain 1. Mars' own
             // mark cancels both of the points a strong Mars brings, while Saturn's mark cancels
             // just one.
             x.natal.peregrine_flags[kMars] = double{kMars};
         }, 0},
        {"Mars strong, Saturn marked peregrine", [](Session& x) {
             x.benefic_points[kMars] = 10;
             x.natal.peregrine_flags[kSaturn] = double{kSaturn};
         }, 1},
    });
    // clang-format on
}

// Most cases come in pairs, one a hundredth past a bound and one exactly on it, because these
// comparisons are strict. The last two rows check that the block also reads the creative counter:
// a value above 1 there costs the worker one point.
TEST_F(ScoreBlockEdges, WorkerRowsAtTheirBounds) {
    // Saturn in a sign of neither house VI nor X, its MC row off, warm: no row adds
    // a point until a case opens one. Saturn's benefic points make its row worth 1.
    const Setup chart = [](Session& x) {
        // The three signs only have to differ from each other. Setting Saturn's sign to 1 or 2 in
        // a case puts it into the sign of house VI or X, and either match adds 1.
        x.natal.sidereal_sign_saturn = 3;
        x.vedic.vedic_house_sign[6] = 1;
        x.vedic.vedic_house_sign[10] = 2;
        x.natal.aspects_mc_sign[kSaturn] = 1;
        x.profession.planet_qualities[kSaturn][kHeat] = 1;
        // Exactly on the first earth bound. Raising it to 2.8 gains the first 0.5 only, and 2.81
        // passes a second bound for another 0.5.
        x.natal.element_earth_weight = 1.3;
        x.benefic_points[kSaturn] = 12;
    };
    // For a woman with the Moon as birth lord the point needs Mars above 2 and Saturn above 0.9. A
    // man gets it from the Moon alone, without either value being set.
    const auto female_moon_lord = [](double saturn) {
        return [saturn](Session& x) {
            x.natal.birth_lord_planet = double{kMoon};
            x.person_sex = 2;
            x.profession_significance[kMars] = 2.01;
            x.profession_significance[kSaturn] = saturn;
        };
    };
    // The row adds lord VI divided by 7 or 9. The divisor is 7 when lord VI is above 2, whatever
    // lord V is, or when lord V is at most 3 with Neptune below 88. Otherwise it is 9: a lord VI
    // of 2 gives 2 / 7 with Neptune at 87.99 and 2 / 9 at 88.
    const auto house_lords = [](double sixth, double fifth, double neptune) {
        return [=](Session& x) {
            x.natal.house_lord_condition_score[6] = sixth;
            x.natal.house_lord_condition_score[5] = fifth;
            x.aphetic_status[kNeptune] = neptune;
        };
    };
    // clang-format off
    expect_changes(worker_score, Reads::Counter, category_counter_worker, chart, {
        {"a man with a Moon birth lord", [](Session& x) {
             x.natal.birth_lord_planet = double{kMoon};
             x.person_sex = 1;
         }, 1},
        {"a woman with Saturn above 0.9", female_moon_lord(0.91), 1},
        {"a woman with Saturn at 0.9", female_moon_lord(0.9), 0},
        {"a woman with Mars at 2", [&](Session& x) {
             // The shared setup runs first and writes 2.01 for Mars; the next line then lowers it
             // to the bound.
             female_moon_lord(0.91)(x);
             x.profession_significance[kMars] = 2;
         }, 0},
        {"Mars above 3 benefic points", [](Session& x) { x.benefic_points[kMars] = 3.01; }, 2},
        {"Mars at 3", [](Session& x) { x.benefic_points[kMars] = 3; }, 0},
        {"earth at 1, Mars above 9", [](Session& x) {
             // Less earth raises what Mars needs. At 1.3 it is enough to pass 3 benefic points, at
             // 1 Mars has to pass 9. The row with exactly 9 also shows that lowering earth to 1
             // changes nothing by itself.
             x.natal.element_earth_weight = 1;
             x.benefic_points[kMars] = 9.01;
         }, 2},
        {"earth at 1, Mars at 9", [](Session& x) {
             x.natal.element_earth_weight = 1;
             x.benefic_points[kMars] = 9;
         }, 0},
        {"Saturn's dignity and Mars' karma", [](Session& x) {
             // Both values count by size, so -4.01 and -5.01 pass the bounds of 4 and 5. The two
             // rows that follow hold one of them at its bound and get nothing, so both are
             // required.
             x.natal.essential_dignity_score[kSaturn] = -4.01;
             x.karmic_status[kMars] = -5.01;
         }, 2},
        {"Saturn's dignity at 4", [](Session& x) {
             x.natal.essential_dignity_score[kSaturn] = 4;
             x.karmic_status[kMars] = 5.01;
         }, 0},
        {"Mars' karma at 5", [](Session& x) {
             x.natal.essential_dignity_score[kSaturn] = 4.01;
             x.karmic_status[kMars] = 5;
         }, 0},
        {"a Mercury alcocoden", [](Session& x) {
             x.natal.essential_dignity_score[kSaturn] = 4.01;
             x.karmic_status[kMars] = 5.01;
             // Dignity and karma are past their bounds here, so the missing 2 points are due to
             // Mercury as alcocoden alone.
             x.natal.alcocoden_planet = double{kMercury};
         }, 0},
        {"lord VI above 2", house_lords(2.01, 4, 0), 2.01 / 7},
        {"lord VI at 2, lord V at 3", house_lords(2, 3, 87.99), 2.0 / 7},
        {"Neptune at 88", house_lords(2, 3, 88), 2.0 / 9},
        {"lord V above 3", house_lords(2, 3.01, 0), 2.0 / 9},
        {"Saturn in the sign of house VI", [](Session& x) { x.natal.sidereal_sign_saturn = 1; }, 1},
        {"Saturn in the sign of house X", [](Session& x) { x.natal.sidereal_sign_saturn = 2; }, 1},
        {"a man's Saturn", [](Session& x) {
             // The man's row needs a significance above 0.4 and a status above 50 together, and it
             // too is blocked by Mercury as alcocoden. With 0.41 the significance stays under the
             // 0.6 of the affliction row, so the two do not mix.
             x.person_sex = 1;
             x.profession_significance[kSaturn] = 0.41;
             x.aphetic_status[kSaturn] = 50.01;
         }, 1},
        {"a man's Saturn at 0.4", [](Session& x) {
             x.person_sex = 1;
             x.profession_significance[kSaturn] = 0.4;
             x.aphetic_status[kSaturn] = 50.01;
         }, 0},
        {"a man's Saturn at status 50", [](Session& x) {
             x.person_sex = 1;
             x.profession_significance[kSaturn] = 0.41;
             x.aphetic_status[kSaturn] = 50;
         }, 0},
        {"a man's Saturn with a Mercury alcocoden", [](Session& x) {
             x.person_sex = 1;
             x.profession_significance[kSaturn] = 0.41;
             x.aphetic_status[kSaturn] = 50.01;
             x.natal.alcocoden_planet = double{kMercury};
         }, 0},
        {"Saturn afflicted", [](Session& x) {
             // No sex is set here, so this point does not depend on it. The significance must be
             // above 0.6 and the malefic points above 10.
             x.profession_significance[kSaturn] = 0.61;
             x.malefic_points[kSaturn] = 10.01;
         }, 1},
        {"Saturn at 0.6 afflicted", [](Session& x) {
             x.profession_significance[kSaturn] = 0.6;
             x.malefic_points[kSaturn] = 10.01;
         }, 0},
        {"Saturn afflicted at 10", [](Session& x) {
             x.profession_significance[kSaturn] = 0.61;
             x.malefic_points[kSaturn] = 10;
         }, 0},
        {"no MC aspect", [](Session& x) { x.natal.aspects_mc_sign[kSaturn] = 0; }, -0.4},
        {"only Mars aspects the MC", [](Session& x) {
             // The 0.4 is lost only when none of Saturn, Mars and the almuten of house II aspects
             // the MC. Any one of them keeps the reading at the base.
             x.natal.aspects_mc_sign[kSaturn] = 0;
             x.natal.aspects_mc_sign[kMars] = 1;
         }, 0},
        {"only the almuten of house II", [](Session& x) {
             x.natal.aspects_mc_sign[kSaturn] = 0;
             // Jupiter counts for the MC row through this assignment, as the almuten of house II,
             // so its aspect replaces Saturn's.
             x.natal.house_almuten[2] = kJupiter;
             x.natal.aspects_mc_sign[kJupiter] = 1;
         }, 0},
        {"earth above 2.8", [](Session& x) { x.natal.element_earth_weight = 2.81; }, 0.5 + 0.5},
        {"earth at 2.8", [](Session& x) { x.natal.element_earth_weight = 2.8; }, 0.5},
        {"creative above 1", [](Session& x) { x.profession.category_counters[category_counter_creative] = 1.01; }, -1},
        {"creative at 1", [](Session& x) { x.profession.category_counters[category_counter_creative] = 1; }, 0},
    });
    // clang-format on
}

}  // namespace
