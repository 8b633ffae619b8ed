// Aspect strengths of the forecasts: the solar chart within itself (with its
// verdicts and l.txt), the transit chart within itself, and the transits to the
// birth chart.
//
// All three measure a pair of points the same way: the separation d, then for the
// multipliers k = 1..5 the harmonic n = 360 k / d (rounded, a half to the even
// neighbour), the aspect angle a = 360 k / n, an orb and the closeness of d to a.
// That scan is scan_harmonics below. Each chart pairing then has its own bands: a
// table of rows (angle, multiplier, side, bound on d, points) whose weights,
// times the closeness, go to its strength arrays. The tables are data
// (aspect_strength.cpp), run by apply_band_rows.
#pragma once

#include <array>
#include <cstddef>
#include <string>

struct Session;

// Which side of the exact angle a separation lies on: wide d > a, narrow d <= a.
enum class AspectSide { Wide,
                        Narrow };

// The orbs of the three pairings.
enum class OrbRule {
    SolarChart,           // 2 for 45, 135, 30, 36, 72, 144; 4 for 90, 120, 60, 180
    SolarChartAscendant,  // 1 for every aspect of the solar Ascendant
    TransitChart,         // 2 for 30, 36, 72, 144; 4 for 90, 60, 120, 180
    NatalTransit,         // 2 for 150, 45, 135, 30, 36, 72, 144
};

// One multiplier of the scan that found an aspect in orb.
struct HarmonicHit {
    int multiplier = 0;  // k
    int harmonic = 0;    // n
    double angle = 0;    // a = 360 k / n, exact for every angle the bands name
    double orb = 0;
    AspectSide side = AspectSide::Narrow;
    double closeness = 0;  // 1 - |d - a| / orb, in (0, 1]
};

struct HarmonicHits {
    std::array<HarmonicHit, 5> hit{};
    int count = 0;
};

// The orb of an aspect angle a found with harmonic n under a rule.
double aspect_orb(OrbRule rule, double angle, int harmonic);

// Every multiplier k = 1..5 whose harmonic is admitted (not 7 or 11, and 12 or
// less unless it is 18) and whose aspect angle lies within its orb of d.
// d must be positive.
HarmonicHits scan_harmonics(double d, OrbRule rule);

// --- Band tables ------------------------------------------------------------------
// One effect of a band row: weight_i to array[target] at point i, weight_j at
// point j, each times the closeness unless marked fixed (added once as it stands).
struct BandEffect {
    int target = -1;  // index into the pairing's arrays; -1 for no effect
    double weight_i = 0, weight_j = 0;
    bool fixed_i = false, fixed_j = false;
};

struct BandRow {
    double angle = 0;
    int multiplier = 0;
    AspectSide side = AspectSide::Narrow;
    // Strict bounds on d: the row needs d > d_above and d < d_below.
    double d_above = -1, d_below = 1000;
    // Point condition on the pair (i, j); null for none.
    bool (*points)(int i, int j) = nullptr;
    std::array<BandEffect, 2> effects{};
};

// The arrays a pairing's rows write into, by target index.
template <int N>
using BandTargets = std::array<std::array<double, 21>*, N>;

// Applies every row of rows that matches the hit (its angle, multiplier and side,
// its bounds on d and its point condition) to the pair (i, j).
template <int N, std::size_t R>
void apply_band_rows(const std::array<BandRow, R>& rows, const HarmonicHit& hit, int i, int j, double d,
                     const BandTargets<N>& targets) {
    for (const BandRow& row : rows) {
        if (row.angle != hit.angle || row.multiplier != hit.multiplier || row.side != hit.side) continue;
        if (!(d > row.d_above && d < row.d_below)) continue;
        if (row.points && !row.points(i, j)) continue;
        for (const BandEffect& e : row.effects) {
            if (e.target < 0) continue;
            std::array<double, 21>& a = *targets[e.target];
            a[i] += e.fixed_i ? e.weight_i : e.weight_i * hit.closeness;
            a[j] += e.fixed_j ? e.weight_j : e.weight_j * hit.closeness;
        }
    }
}

// --- The three pairings -------------------------------------------------------------

// The solar chart's points 0..16 against each other: separations into
// solar_separation_matrix and l.txt, strengths, sums and the verdicts "DOB" /
// "POR" in solar_point_state. The forecast by days runs it once for each solar
// return it reads its days under.
void solar_chart_aspect_strengths(Session& s);
// The year forecast's stage: solar_chart_aspect_strengths while chart_state 74 is
// not 1, then chart_state 54 set to 2.
void chart_aspect_strength_verdicts(Session& s);

// The transit chart's points 1..16 against each other: strengths, sums, totals and
// transit_planet_state, the conjunction moves of solar_aphetic_status, and the
// listing of the states in statist_solar.txt.
void transit_chart_aspect_strengths(Session& s);

// Transit points 1..16 against natal points 1..16: strengths, points, sums, totals
// and transit_to_natal_state, the zero fill of the solar score arrays, the listing
// in statist_solar.txt and the copies into chart_state 78, 82 and 83.
void natal_transit_aspect_strengths(Session& s);

// What one pair adds, with its separation d already measured: a solar pair
// i < k (points 0..16), a transit pair i < j, natal point i and transit point j.
void solar_pair_strengths(Session& s, int i, int k, double d);
void transit_pair_strengths(Session& s, int i, int j, double d);
void natal_transit_pair_strengths(Session& s, int i, int j, double d);

// The two display words of the listings (" ДОБPЫЙ", " ПОPАЖЕHHЫЙ") and the
// royal-status line of a point whose solar karmic status reaches 7 either way.
void append_state_listing(Session& s, int point, const std::string& state);
