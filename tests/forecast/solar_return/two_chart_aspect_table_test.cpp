// The forecast aspect table: the pairs it examines, lA.txt, the close
// conjunctions, the aspect rows on both sides of an exact aspect, and the state
// words of the final step.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "chart/points.h"
#include "core/session.h"
#include "forecast/solar_return/two_chart_aspect_table.h"
#include "report/report_channels.h"
#include "support/session_fixture.h"

namespace {

enum Array { SEP,
             SEM,
             SPP,
             SPM };

class AspectTable : public SessionFixture {
protected:
    ForecastState& f = s.forecast;

    // Natal point a at x and forecast point b at y, a < b. Every other natal point
    // sits on a forecast point it meets, or on one of the two places, so that the
    // elements a and b of the score arrays hear of the pair (a, b) alone; the
    // other pairs are skipped (0 apart) or lie x - y apart like the pair itself.
    void pair(int a, double x, int b, double y) {
        for (int i = 0; i <= 20; ++i) s.natal_positions[i] = i < b ? y : x;
        for (int j = 0; j <= 20; ++j) s.solar_positions[j] = j > a ? x : y;
        s.natal_positions[a] = x;
        s.solar_positions[b] = y;
    }
    double at(Array which, int p) {
        const PointVars& a = which == SEP   ? f.solar_everyday_aspects_plus
                             : which == SEM ? f.solar_everyday_aspects_minus
                             : which == SPP ? f.solar_phenomenal_aspects_plus
                                            : f.solar_phenomenal_aspects_minus;
        return a[p].num();
    }
    // The sum of all four score arrays over every point.
    double total() {
        double sum = 0;
        for (int p = 0; p <= 20; ++p)
            for (Array a : {SEP, SEM, SPP, SPM}) sum += at(a, p);
        return sum;
    }
    int la_lines() {
        flush_report_files(s);
        const std::string bytes = folder.bytes("la.txt");
        return static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n'));
    }
};

TEST_F(AspectTable, PairsLinesAndSeparationCells) {
    // Every point at its own place: 16 natal points against the forecast points
    // above them, 136 pairs, 136 lines.
    for (int p = 0; p <= 16; ++p) {
        s.natal_positions[p] = 3 + 21.1 * p;
        s.solar_positions[p] = 7 + 21.3 * p;
    }
    two_chart_aspect_table(s);
    EXPECT_EQ(la_lines(), 136);
    // Natal Lilith meets only forecast Proserpina; pairs below the diagonal stay 0.
    EXPECT_NEAR(f.solar_natal_separation_table[15][16], 7 + 21.3 * 16 - 3 - 21.1 * 15 - 0, 1e-9);
    EXPECT_EQ(f.solar_natal_separation_table[16][15], 0);
    EXPECT_EQ(f.solar_natal_separation_table[1][1], 0);
    // Folded to 0..180: natal Sun 24.1, forecast Pluto 220 -> 195.9 -> 164.1.
    EXPECT_NEAR(f.solar_natal_separation_table[1][10], 360 - (7 + 21.3 * 10 - 3 - 21.1), 1e-9);
    const std::string first = folder.bytes("la.txt").substr(0, folder.bytes("la.txt").find('\r'));
    EXPECT_EQ(first, "25.3");  // natal Ascendant 3 and forecast Sun 28.3, with a decimal point

    // Positions that coincide exactly make no pair: no cell, no line.
    delete_report_file(s, "la.txt");
    s.solar_positions[16] = s.natal_positions[15];
    f.solar_natal_separation_table = {};
    two_chart_aspect_table(s);
    EXPECT_EQ(la_lines(), 135);
    EXPECT_EQ(f.solar_natal_separation_table[15][16], 0);
}

TEST_F(AspectTable, TenDegreesApartScoreNothing) {
    pair(kSun, 20, kMars, 30);  // every examined pair is 10 degrees apart
    // A rectification earlier in the program run changes nothing: the forecast
    // chart is the solar chart, not the bodies computed last.
    s.rectification_run.rectification_candidate_scores[21] = 3;
    s.raw_planet_longitudes.fill(100);
    two_chart_aspect_table(s);
    EXPECT_EQ(f.solar_natal_separation_table[kSun][kMars], 10);
    EXPECT_EQ(total(), 0);
    EXPECT_EQ(f.solar_to_natal_support_total, 0);
    EXPECT_EQ(f.solar_to_natal_affliction_total, 0);
}

TEST_F(AspectTable, CloseConjunctions) {
    s.planet_state[kSaturn] = "POR";
    s.planet_state[kVenus] = "DOB";
    s.planet_state[kChiron] = "POR";  // not consulted above Pluto

    // Natal Mars 2 degrees from forecast Saturn: 1/d twice, Saturn's aphetic status -2.
    pair(kMars, 10, kSaturn, 8);
    f.solar_everyday_aspects_minus[kMars] = 1;  // the arrays add to what they hold
    f.solar_aphetic_status[kSaturn] = 50;
    two_chart_aspect_table(s);
    EXPECT_DOUBLE_EQ(at(SEM, kMars), 2);
    EXPECT_EQ(f.solar_aphetic_status[kSaturn], 48);
    EXPECT_EQ(at(SEP, kMars) + at(SPP, kMars) + at(SPM, kMars), 0);

    // Natal Sun 1 degree from forecast Venus: +2 aphetic at the Sun, +1 and +1/d.
    f = ForecastState{};
    pair(kSun, 10, kVenus, 9);
    two_chart_aspect_table(s);
    EXPECT_EQ(f.solar_aphetic_status[kSun], 2);
    EXPECT_DOUBLE_EQ(at(SEP, kSun), 2);
    EXPECT_EQ(at(SEM, kSun), 0);

    // Natal Mars 1 degree from forecast Chiron: the Mars rule without the partner's word.
    f = ForecastState{};
    pair(kMars, 10, kChiron, 9);
    two_chart_aspect_table(s);
    EXPECT_EQ(f.solar_aphetic_status[kChiron], -2);
    EXPECT_DOUBLE_EQ(at(SEP, kMars), 1);  // Chiron within 3 degrees supports
    EXPECT_EQ(at(SEM, kMars), 0);

    // From Pluto on the conjunction orb is 2 degrees: natal Chiron and the south node.
    const struct {
        double y, affliction;
    } chiron[] = {{7.5, 0}, {8.5, 1 / 1.5}};
    for (const auto& c : chiron) {
        f = ForecastState{};
        pair(kChiron, 10, kSouthNode, c.y);
        two_chart_aspect_table(s);
        EXPECT_DOUBLE_EQ(at(SEM, kChiron), c.affliction) << c.y;
    }
}

TEST_F(AspectTable, AspectRowsOnBothSides) {
    const struct {
        const char* what;
        int a, b;
        double d;
        Array array;
        double at_a, at_b;
    } cases[] = {
        // d 92: A 90, orb 3, c 1/3, the above row 4c.
        {"square above", kSun, kMars, 92, SEM, 4.0 / 3, 4.0 / 3},
        // d 88: the below row 3c.
        {"square below", kSun, kMars, 88, SEM, 1, 1},
        // d 178: A 180, orb 6, c 2/3, 5c at both.
        {"opposition", kMoon, kSaturn, 178, SEM, 10.0 / 3, 10.0 / 3},
        // ... but never between the natal north node and the forecast south node
        // (the other pairs of this chart, natal Ascendant and forecast Selena for
        // one, are oppositions that score).
        {"node opposition", kNorthNode, kSouthNode, 178, SEM, 0, 0},
        // d 121 to forecast Chiron: the trine 4c instead of 5c, c = 1 - 1/4.
        {"trine to Chiron", kSun, kChiron, 121, SEP, 3, 3},
        {"trine", kSun, kJupiter, 121, SEP, 3.75, 3.75},
        // Forecast Proserpina has trine rows of its own, above c at both, below
        // 3c at Proserpina alone (c = 0.75 and 0.875), and none of the others.
        {"trine above to Proserpina", kSun, kProserpina, 121, SEP, 0.75, 0.75},
        {"trine below to Proserpina", kSun, kProserpina, 119.5, SEP, 0, 2.625},
        // d 40.5: A 40 (n 9, orb 4/3, c 0.625): 2c at i and c at j.
        {"forty degrees", kVenus, kSaturn, 40.5, SPM, 1.25, 0.625},
        // d 144.5: A 144 (k 2, n 5, orb 2.4): 2c at i, nothing at j.
        {"bi-quintile above", kMercury, kUranus, 144.5, SPP, 2 * (1 - 0.5 / 2.4), 0},
        // d 51.4 is the seventh harmonic: skipped.
        {"septile", kSun, kMars, 51.4, SEP, 0, 0},
    };
    for (const auto& c : cases) {
        f = ForecastState{};
        s.region_code = 77;  // a region code has no part in any row
        pair(c.a, 100, c.b, 100 + c.d);
        two_chart_aspect_table(s);
        if (c.a == kNorthNode) {
            EXPECT_DOUBLE_EQ(at(SEM, kAscendant), 3 * 10.0 / 3);
        }
        EXPECT_NEAR(at(c.array, c.a), c.at_a, 1e-12) << c.what;
        EXPECT_NEAR(at(c.array, c.b), c.at_b, 1e-12) << c.what;
        for (Array other : {SEP, SEM, SPP, SPM}) {
            if (other != c.array) {
                EXPECT_EQ(at(other, c.a) + at(other, c.b), 0) << c.what << ": another array";
            }
        }
    }
}

TEST_F(AspectTable, FinalStepStateWordsAndTotals) {
    // Natal Lilith and forecast Proserpina, the one pair of this chart: a square
    // 91.5 degrees wide (c = 1/2), 2 of affliction at each.
    pair(kLilith, 100, kProserpina, 191.5);
    f.solar_phenomenal_aspects_plus[kLilith] = 2;  // a tie with the affliction
    f.solar_to_natal_support_total = 1;
    two_chart_aspect_table(s);
    EXPECT_EQ(f.solar_to_natal_state[kLilith], "DOB");
    EXPECT_EQ(f.solar_to_natal_state[kProserpina], "POR");
    EXPECT_EQ(f.solar_to_natal_support_sum[kLilith].num(), 2);
    EXPECT_EQ(f.solar_to_natal_affliction_sum[kProserpina].num(), 2);
    EXPECT_EQ(f.solar_to_natal_state[kSun], "DOB");  // 0 against 0
    EXPECT_EQ(f.solar_to_natal_support_total, 1 + 2);
    EXPECT_EQ(f.solar_to_natal_affliction_total, 4);
    for (int p = 1; p <= 20; ++p) {
        EXPECT_TRUE(f.solar_everyday_aspects_minus[p].is_number()) << p;  // empty becomes 0
        if (p >= 17) {
            EXPECT_EQ(f.solar_to_natal_state[p], "DOB") << p;
            EXPECT_EQ(f.solar_to_natal_support_sum[p].num() + f.solar_to_natal_affliction_sum[p].num(), 0) << p;
        }
    }
    // The Ascendant takes part in the pairs but not in the final step.
    EXPECT_EQ(f.solar_to_natal_state[kAscendant], "");
    EXPECT_TRUE(f.solar_to_natal_support_sum[kAscendant].is_unset());
}

}  // namespace
