/*
 * Turns the separations of chart points into harmonious and tense strengths for three pairings:
 * solar with solar, transit with transit, and transit with natal. A close pair takes 1/d directly;
 * a wider one goes through scan_harmonics, and apply_sides runs each hit against the band table
 * for its side of the exact angle. The pair functions only add to arrays in the session's
 * forecast, and the loop functions then form sums, totals and the verdicts "DOB" or "POR".
 * transit_chart_aspect_strengths has to run before natal_transit_aspect_strengths, which reads its
 * verdicts and its affliction total.
 */
#include "forecast/statistics/aspect_strength.h"

#include <cmath>
#include <string>

#include "chart/arcs.h"
#include "common/numbers.h"
#include "core/session.h"
#include "natal/tables/planet_status_tables.h"
#include "report/report_channels.h"

namespace {

using Pts = bool (*)(int, int);

// Only the weight of point i can be marked fixed through this helper; the weight of point j is
// scaled by the closeness in every row built here.
constexpr BandEffect fx(int target, double weight_i, double weight_j, bool fixed_i = false) {
    return BandEffect{target, weight_i, weight_j, fixed_i, false};
}
// The default target of -1 makes apply_band_rows skip this slot, so a row with a single effect
// leaves no trace in a second array.
constexpr BandEffect none() { return BandEffect{}; }

// A wide-side row (d > a) that needs d below a limit, and one that needs d above.
constexpr BandRow wide(double a, int k, double below, BandEffect e1, BandEffect e2 = none(), Pts pts = nullptr) {
    // The lower bound of -1 is inactive: the Wide side already guarantees d > a, so only the upper
    // limit can cut the row.
    return BandRow{a, k, AspectSide::Wide, -1, below, pts, {e1, e2}};
}
constexpr BandRow wide_above(double a, int k, double above, BandEffect e1, BandEffect e2 = none(),
                             Pts pts = nullptr) {
    // Serves the solar rows just past 180, where the limit of 175 is met by any d on the wide side
    // and the orb does the real cutting.
    return BandRow{a, k, AspectSide::Wide, above, 1000, pts, {e1, e2}};
}
// A narrow-side row (d <= a) that needs d above a limit.
constexpr BandRow narrow(double a, int k, double above, BandEffect e1, BandEffect e2 = none(), Pts pts = nullptr) {
    // The upper bound of 1000 is inactive, as the Narrow side already keeps d at or below a.
    return BandRow{a, k, AspectSide::Narrow, above, 1000, pts, {e1, e2}};
}

// --- Solar chart within itself ------------------------------------------------------
// Targets: major harmonious, major tense, minor harmonious, minor tense, the plain
// tense strength and its harmonious counterpart.
enum { sMH,
       sMT,
       smH,
       smT,
       sTP,
       // Fed by the second effect of several harmonious rows; solar_pair_strengths binds this
       // index to solar_conjunction_strength.
       sHP };

// The multiplier column makes an angle count once. At d = 122 the scan finds 120 with k = 1, 2, 3
// and 4, but only the k = 1 rows match. With the orb of 4 the closeness is 1 - 2/4 = 0.5, so a
// pair with k below 11 adds 2.5 to the major harmonious strength of both points and 0.5 to the sHP
// array. Rows that share an angle split the second point's range between them, so at most one of
// them applies to a pair.
constexpr std::array<BandRow, 21> kSolarWide{{
    // clang-format off
    wide_above(180, 1, 175, fx(sMT, 5, 5), fx(sTP, 1, 1), +[](int, int k) { return k < 12; }),
    wide_above(180, 1, 175, fx(sMT, 4, 4), none(), +[](int, int k) { return k >= 12; }),
    wide(120, 1, 125, fx(sMH, 5, 5), fx(sHP, 1, 1), +[](int, int k) { return k < 11; }),
    wide(120, 1, 125, fx(sMT, 4, 5), fx(sHP, 1, 1), +[](int, int k) { return k >= 11 && k <= 15; }),
    wide(120, 1, 121, fx(sMH, 1, 1), none(), +[](int, int k) { return k == 16; }),
    wide(90, 1, 94, fx(sMT, 4, 4), fx(sTP, 1, 1), +[](int, int k) { return k < 11; }),
    wide(90, 1, 94, fx(sMT, 3, 3), fx(sTP, 1, 1), +[](int, int k) { return k >= 11; }),
    // clang-format on
    wide(60, 1, 65, fx(sMH, 4, 4), fx(sHP, 1, 1)),
    wide(45, 1, 47, fx(sMT, 2, 2)),
    wide(20, 1, 21, fx(smT, 1, 1)),
    wide(30, 1, 32, fx(sMH, 1, 1)),
    wide(40, 1, 41, fx(smT, 2, 2), fx(sTP, 1, 1)),
    wide(72, 1, 74, fx(smH, 1, 1)),
    wide(36, 1, 38, fx(smH, 1, 1)),
    wide(135, 3, 137, fx(sMT, 1, 1)),
    wide(150, 5, 152, fx(sMH, 1, 1)),
    wide(80, 2, 81, fx(smT, 1, 1)),
    wide(100, 5, 101, fx(smT, 1, 1)),
    wide(160, 4, 161, fx(smT, 1, 1)),
    wide(144, 2, 146, fx(smH, 1, 1)),
    wide(108, 3, 109, fx(smH, 1, 1)),
}};

// A bound may be tighter than the orb and then cuts the band before the closeness reaches 0: angle
// 80 has the orb 12/9 = 1.33, which alone would admit d from 78.67, while the row starts above
// 78.9. Weights may also differ within a pair: at d = 119.5 with second point 16 and an orb of 4,
// the closeness is 0.875, giving 0.875 to i and 2.625 to the other.
constexpr std::array<BandRow, 18> kSolarNarrow{{
    narrow(
        180, 1, 175, fx(sMT, 4, 4), fx(sTP, 1, 1), +[](int i, int k) { return i != 12 && k != 13; }),
    narrow(90, 1, 85, fx(sMT, 4, 4), fx(sTP, 1, 1)),
    narrow(45, 1, 43, fx(sMT, 2, 2)),
    narrow(
        120, 1, 114, fx(sMH, 4, 4), fx(sHP, 2, 2), +[](int, int k) { return k < 16; }),
    narrow(
        120, 1, 119, fx(sMH, 1, 3), none(), +[](int, int k) { return k == 16; }),
    narrow(60, 1, 56, fx(sMH, 3.5, 3.5), fx(sHP, 1, 1)),
    narrow(30, 1, 28, fx(sMH, 1, 1)),
    narrow(40, 1, 39, fx(smT, 1, 1), fx(sTP, 1, 1)),
    narrow(20, 1, 19, fx(smT, 1, 1)),
    narrow(72, 1, 70, fx(smH, 1, 1)),
    narrow(36, 1, 34, fx(smH, 1, 1)),
    narrow(100, 5, 98, fx(smT, 1, 1)),
    narrow(80, 2, 78.9, fx(smT, 1, 1)),
    narrow(160, 4, 159, fx(smT, 1, 1)),
    narrow(144, 2, 142, fx(smH, 1, 1)),
    narrow(108, 3, 107, fx(smH, 1, 1)),
    narrow(135, 3, 133, fx(sMT, 2, 2)),
    narrow(150, 5, 148, fx(sMH, 1, 1)),
}};

// --- Transit chart within itself -----------------------------------------------------
enum { tMH,
       tMT,
       tmH,
       tmT };

// The two rows for 120 cover j up to 10 and j = 16, so a j of 11 to 15 gains nothing just past
// 120. For the others d = 121 gives the closeness 1 - 1/4 = 0.75 and, with the weight 4.5, adds
// 3.375 to each point. There is no row for 180 on this side.
constexpr std::array<BandRow, 18> kTransitWide{{
    wide(
        120, 1, 122, fx(tMH, 4.5, 4.5), none(), +[](int, int j) { return j <= 10; }),
    wide(
        120, 1, 121, fx(tMH, 1, 1), none(), +[](int, int j) { return j == 16; }),
    wide(
        90, 1, 92, fx(tMT, 4, 4), none(), +[](int, int j) { return j <= 10; }),
    wide(
        90, 1, 92, fx(tMT, 2, 2), none(), +[](int, int j) { return j >= 11; }),
    wide(60, 1, 63, fx(tMH, 3.5, 3.5)),
    wide(45, 1, 47, fx(tMT, 2, 2)),
    wide(20, 1, 21, fx(tmT, 1, 1)),
    wide(36, 1, 38, fx(tmH, 1, 1)),
    wide(30, 1, 32, fx(tMH, 1, 1)),
    wide(72, 1, 74, fx(tmH, 2, 2)),
    wide(40, 1, 41, fx(tmT, 2, 2)),
    wide(135, 3, 137, fx(tMT, 2, 2)),
    wide(150, 5, 152, fx(tMH, 1, 1)),
    wide(80, 2, 81, fx(tmT, 2, 2)),
    wide(100, 5, 101, fx(tmT, 2, 2)),
    wide(160, 4, 161, fx(tmT, 1, 1)),
    wide(144, 2, 146, fx(tmH, 2, 2)),
    wide(108, 3, 109, fx(tmH, 0.5, 1)),
}};

// An exact aspect lands here, since d equal to a counts as narrow, and takes the full weights: an
// exact 90 adds 3 to each point. Against point 16 the angle 120 works only above 119.5, and there
// the second point takes three times the share of the first.
constexpr std::array<BandRow, 18> kTransitNarrow{{
    narrow(180, 1, 177, fx(tMT, 5, 5)),
    narrow(90, 1, 87, fx(tMT, 3, 3)),
    narrow(45, 1, 43, fx(tMT, 2, 2)),
    narrow(
        120, 1, 117, fx(tMH, 4, 4), none(), +[](int, int j) { return j <= 15; }),
    narrow(
        120, 1, 119.5, fx(tMH, 1, 3), none(), +[](int, int j) { return j == 16; }),
    narrow(60, 1, 57, fx(tMH, 4, 4)),
    narrow(30, 1, 28, fx(tMH, 1, 1)),
    narrow(40, 1, 39, fx(tmT, 2, 2)),
    narrow(20, 1, 19, fx(tmT, 1, 1)),
    narrow(72, 1, 70, fx(tmH, 1, 1)),
    narrow(36, 1, 34, fx(tmH, 1, 1)),
    narrow(135, 3, 133, fx(tMT, 2, 2)),
    narrow(150, 5, 148, fx(tMH, 1, 1)),
    narrow(80, 2, 79, fx(tmT, 2, 2)),
    narrow(100, 5, 99, fx(tmT, 2, 2)),
    narrow(160, 4, 159, fx(tmT, 1, 1)),
    narrow(144, 2, 142, fx(tmH, 1, 1)),
    narrow(108, 3, 107, fx(tmH, 1, 1)),
}};

// --- Transits to the birth chart ------------------------------------------------------
// i is the natal point, j the transit point; the points arrays collect at i only.
enum { nMH,
       nMT,
       nmH,
       nmT,
       nHarmPts,
       nTensePts };

// A weight of 0 for j keeps the transit point out of the points array. With fixed set, the natal
// point takes the whole amount however loose the aspect is, provided it is in orb.
constexpr BandEffect harm_pts(double amount, bool fixed = false) { return fx(nHarmPts, amount, 0, fixed); }
constexpr BandEffect tense_pts(double amount) { return fx(nTensePts, amount, 0); }

// Fixed and scaled weights mix within one row. At d = 91 the orb is 12/4 = 3 and the closeness
// 2/3: the natal point takes the full 4 of major tense strength, the transit point 4 * 2/3 = 2.67,
// and the tense points of the natal one grow by 3 * 2/3 = 2.
constexpr std::array<BandRow, 17> kNatalWide{{
    wide(
        120, 1, 123, fx(nMH, 5, 5), harm_pts(1, true), +[](int, int j) { return j <= 15; }),
    wide(90, 1, 93, fx(nMT, 4, 4, true), tense_pts(3)),
    wide(60, 1, 63, fx(nMH, 4, 4.5), harm_pts(2)),
    wide(45, 1, 47, fx(nMT, 2, 2), tense_pts(2)),
    wide(20, 1, 21, fx(nmT, 1, 1), tense_pts(1)),
    wide(
        120, 1, 121, fx(nMH, 1, 1), harm_pts(1), +[](int, int j) { return j == 16; }),
    wide(30, 1, 32, fx(nMH, 1, 1), harm_pts(1, true)),
    wide(40, 1, 42, fx(nmT, 1, 1), tense_pts(2)),
    wide(72, 1, 74, fx(nmH, 1, 1)),
    wide(36, 1, 38, fx(nmH, 1, 1)),
    wide(150, 5, 152, fx(nMH, 1, 1), harm_pts(1)),
    wide(135, 3, 137, fx(nMT, 2, 2), tense_pts(2)),
    wide(80, 2, 81, fx(nmT, 1, 1), tense_pts(1)),
    wide(100, 5, 101, fx(nmT, 1, 1), tense_pts(1)),
    wide(160, 4, 161, fx(nmT, 1, 1), tense_pts(1)),
    wide(144, 2, 146, fx(nmH, 1, 1)),
    wide(108, 3, 109, fx(nmH, 1, 1)),
}};

// The orb of 180 is 12/2 = 6 under the natal rule, so the bound of 177 halves the band; d = 178
// has the closeness 1 - 2/6 = 0.67 and adds 4 to both points. For 120 with j = 16 the weight of i
// is 0: the natal point gains harmonious points there but no major strength.
constexpr std::array<BandRow, 20> kNatalNarrow{{
    narrow(180, 1, 177, fx(nMT, 6, 6), tense_pts(4)),
    narrow(90, 1, 87, fx(nMT, 5, 5), tense_pts(1)),
    narrow(45, 1, 43, fx(nMT, 2, 2), tense_pts(2)),
    narrow(40, 1, 39, fx(nmT, 2, 2), tense_pts(2)),
    narrow(20, 1, 19, fx(nmT, 1, 1), tense_pts(1)),
    narrow(72, 1, 70, fx(nmH, 1, 2)),
    narrow(36, 1, 34, fx(nmH, 1, 1)),
    narrow(
        120, 1, 117, fx(nMH, 5, 5), harm_pts(1), +[](int, int j) { return j <= 15; }),
    narrow(
        120, 1, 119, fx(nMH, 0, 3), harm_pts(1), +[](int, int j) { return j == 16; }),
    narrow(
        60, 1, 57, fx(nMH, 4, 4), harm_pts(1), +[](int, int j) { return j <= 10; }),
    narrow(
        60, 1, 57, fx(nMH, 1, 4), harm_pts(1), +[](int, int j) { return j >= 11; }),
    narrow(30, 1, 28, fx(nMH, 1, 2), harm_pts(1, true)),
    narrow(135, 3, 133, fx(nMT, 2, 2), tense_pts(2)),
    narrow(150, 5, 148, fx(nMH, 1, 2), harm_pts(1)),
    narrow(80, 2, 79, fx(nmT, 2, 2), tense_pts(2)),
    narrow(
        100, 5, 99, fx(nmT, 2, 2), tense_pts(2), +[](int, int j) { return j <= 10; }),
    narrow(
        100, 5, 99, fx(nmT, 2, 2), none(), +[](int, int j) { return j >= 11; }),
    narrow(144, 2, 142, fx(nmH, 2, 2)),
    narrow(108, 3, 107, fx(nmH, 1, 2)),
    narrow(160, 4, 159, fx(nmT, 1, 1), tense_pts(1)),
}};

// The targets must stand in the order of the enum that the tables were written with, because rows
// carry only indices; a swapped pair of arrays would compile and silently exchange strengths.
template <int N, std::size_t W, std::size_t R>
void apply_sides(const std::array<BandRow, W>& wide_rows, const std::array<BandRow, R>& narrow_rows,
                 const HarmonicHit& hit, int i, int j, double d, const BandTargets<N>& targets) {
    if (hit.side == AspectSide::Wide)
        apply_band_rows<N>(wide_rows, hit, i, j, d, targets);
    else
        apply_band_rows<N>(narrow_rows, hit, i, j, d, targets);
}

// A tie goes to "DOB", so a point without any aspect, 0 against 0, gets that verdict too.
std::string verdict(double support, double affliction) { return support >= affliction ? "DOB" : "POR"; }

}  // namespace

// Returns the widest distance from the exact angle that still counts. The listed angles have a set
// orb; the rest shrink with the harmonic.
double aspect_orb(OrbRule rule, double a, int n) {
    // Exact comparison of doubles is sound here because the listed angles are whole numbers that
    // 360 k / n yields without rounding.
    const auto is = [a](std::initializer_list<double> angles) {
        for (double x : angles)
            if (a == x) return true;
        return false;
    };
    switch (rule) {
        case OrbRule::SolarChartAscendant:
            return 1;
        case OrbRule::SolarChart:
            if (is({45, 135, 30, 36, 72, 144})) return 2;
            if (is({90, 120, 60, 180})) return 4;
            break;
        case OrbRule::TransitChart:
            if (is({30, 36, 72, 144})) return 2;
            if (is({90, 60, 120, 180})) return 4;
            break;
        case OrbRule::NatalTransit:
            if (is({150, 45, 135, 30, 36, 72, 144})) return 2;
            break;
    }
    // Because n depends on the multiplier, the same angle can get different orbs: under the natal
    // rule 120 has 12/3 = 4 when found with k = 1 but 12/6 = 2 with k = 2. The same angle also
    // differs by rule: 150 has 12/12 = 1 in the solar chart and 2 for natal transits.
    return 12.0 / n;
}

// Several multipliers can report the same angle, and all are returned: d = 60 gives n = 6, 12 and
// 18 for k = 1, 2 and 3. The band tables choose among them by multiplier.
HarmonicHits scan_harmonics(double d, OrbRule rule) {
    HarmonicHits out;
    for (int k = 1; k <= 5; ++k) {
        // A separation of 0 would make this quotient infinite and its conversion to int undefined,
        // so the callers keep conjunctions away from the scan.
        const int n = static_cast<int>(num::round_half_even(360.0 * k / d));
        // Rejecting n below 1 also protects the division on the next line.
        if (n == 7 || n == 11 || (n > 12 && n != 18) || n < 1) continue;
        const double a = 360.0 * k / n;
        const double o = aspect_orb(rule, a, n);
        const AspectSide side = d > a ? AspectSide::Wide : AspectSide::Narrow;
        const double e = side == AspectSide::Wide ? d - a : a - d;
        // The strict test keeps the closeness above 0, so a separation exactly at the edge of the
        // orb is no hit.
        if (!(e < o)) continue;
        // Each pass of the loop stores at most one hit, so the five places of the array cannot
        // overflow.
        out.hit[out.count++] = HarmonicHit{k, n, a, o, side, 1 - e / o};
    }
    return out;
}

// The status handed over is the solar karmic one, also when the listed verdict comes from the
// transit chart or from the transits to the birth chart.
void append_state_listing(Session& s, int point, const std::string& state) {
    append_planet_state_lines(s, "statist_solar.txt", point, state, s.forecast.solar_karmic_status[point],
                              " ИМЕЕТ КОРОЛЕВСКИЙ СТАТУС в транзите");
}

// Expects i < k. Near conjunctions credit only point i, judged by the nature of k; aspects from
// the tables can credit both. A separation from 4 up to 17 adds nothing.
void solar_pair_strengths(Session& s, int i, int k, double d) {
    ForecastState& f = s.forecast;
    // The two ranges overlap at i = 10, where the wider limit of 4 decides. An exact conjunction
    // is left out because 1/d has no value there.
    if (((d < 4 && i < 11) || (d < 2 && i >= 10)) && d != 0) {
        if (k < 11) {
            // The nearer the pair, the stronger the effect: d = 0.5 adds 2, d = 2 adds 0.5. A
            // state that is neither of the two words adds nothing.
            if (s.planet_state[k] == "POR") f.solar_major_tense_strength[i] += 1 / d;
            if (s.planet_state[k] == "DOB") f.solar_major_harmonious_strength[i] += 1 / d;
        }
        // Points 11 to 15 have no state test; their number alone decides between harmonious and
        // tense, and 16 adds nothing.
        if (d < 3) {
            if (k == 11 || k == 14) f.solar_major_harmonious_strength[i] += 1 / d;
            if (k == 12 || k == 13 || k == 15) f.solar_major_tense_strength[i] += 1 / d;
        }
    }
    // The smallest angle in the tables is 20 and its narrow row starts above 19, so nothing below
    // 17 could match.
    if (d > 17) {
        // Must follow the order sMH to sHP of the solar enum.
        const BandTargets<6> targets{&f.solar_major_harmonious_strength, &f.solar_major_tense_strength,
                                     &f.solar_minor_harmonious_strength, &f.solar_minor_tense_strength,
                                     &f.solar_tense_strength_plain, &f.solar_conjunction_strength};
        const HarmonicHits hits = scan_harmonics(d, i == 0 ? OrbRule::SolarChartAscendant : OrbRule::SolarChart);
        for (int h = 0; h < hits.count; ++h) apply_sides<6>(kSolarWide, kSolarNarrow, hits.hit[h], i, k, d, targets);
    }
}

// Strengths and totals are only added to here, so running this twice without clearing them in
// between counts each pair twice.
void solar_chart_aspect_strengths(Session& s) {
    ForecastState& f = s.forecast;
    const PointArray& L = s.solar_positions;
    append_report_line(s, "l.txt",
                       num::data_form(s.work_day) + "," + num::data_form(s.work_month) + "," +
                           num::data_form(s.work_year));
    // Covers the 17 * 16 / 2 = 136 pairs once each; l.txt gets one separation per pair in this
    // order after the date line.
    for (int i = 0; i <= 15; ++i)
        for (int k = i + 1; k <= 16; ++k) {
            double d = std::fabs(L[k] - L[i]);
            // Folding starts above 184 rather than 180, so an opposition that overshoots stays on
            // the wide side: 182 remains 182 and meets the rows past 180, while 345 becomes 15.
            if (d > 184) d = 360 - d;
            // Only entries with the first index below the second are written.
            f.solar_separation_matrix[i][k] = d;
            append_report_line(s, "l.txt", num::data_form(d));

            solar_pair_strengths(s, i, k, d);
        }
    // Runs after all pairs are in, since a later pair can still raise either of its points. The
    // two extra arrays, sTP and sHP, stay out of these sums.
    for (int p = 0; p <= 16; ++p) {
        f.solar_support_sum[p] = f.solar_major_harmonious_strength[p] + f.solar_minor_harmonious_strength[p];
        f.solar_affliction_sum[p] = f.solar_major_tense_strength[p] + f.solar_minor_tense_strength[p];
        f.solar_support_total += f.solar_support_sum[p];
        f.solar_affliction_total += f.solar_affliction_sum[p];
        f.solar_point_state[p] = verdict(f.solar_support_sum[p], f.solar_affliction_sum[p]);
    }
}

void chart_aspect_strength_verdicts(Session& s) {
    if (s.chart_state[kLaterDayPass].num() != 1) solar_chart_aspect_strengths(s);
    // Set whether or not the strengths were computed in this call.
    s.chart_state[kAspectStrengthsDone] = 2;
}

// A conjunction moves aphetic status and adds 1/d to i alone, then ends; a wider pair goes to the
// band tables.
void transit_pair_strengths(Session& s, int i, int j, double d) {
    ForecastState& f = s.forecast;
    if ((d < 7 && i <= 9) || (d < 3 && i >= 10)) {
        // Mars and Saturn weaken the body they meet; Venus and Jupiter lift it.
        if (i == 5 || i == 7) f.solar_aphetic_status[j] -= 2;
        // The moves go by position in the pair i < j: 5 with 6 costs 6 two points and gives 5 two.
        // They stand before the test for zero, so an exact conjunction moves the statuses too.
        if (j == 4 || j == 6) f.solar_aphetic_status[i] += 2;
        if (d != 0) {
            if (d < 3 && j <= 10) f.transit_major_harmonious_strength[i] += 1 / d;
            if (d < 2) {
                if (j == 12 || j == 13 || j == 15) f.transit_major_tense_strength[i] += 1 / d;
                if (j == 14) f.transit_major_harmonious_strength[i] += 1 / d;
            }
        }
        // Leaving here also keeps d at 3 or more for the scan below, which divides by it.
        return;
    }
    const BandTargets<4> targets{&f.transit_major_harmonious_strength, &f.transit_major_tense_strength,
                                 &f.transit_minor_harmonious_strength, &f.transit_minor_tense_strength};
    const HarmonicHits hits = scan_harmonics(d, OrbRule::TransitChart);
    for (int h = 0; h < hits.count; ++h) apply_sides<4>(kTransitWide, kTransitNarrow, hits.hit[h], i, j, d, targets);
}

void transit_chart_aspect_strengths(Session& s) {
    ForecastState& f = s.forecast;
    const PointArray& L = s.transit_positions;
    for (int i = 1; i <= 15; ++i)
        for (int j = i + 1; j <= 16; ++j) {
            transit_pair_strengths(s, i, j, short_separation(L[i], L[j]));
        }
    // Point 0 takes no part in the transit chart, unlike in the solar one.
    for (int i = 1; i <= 16; ++i) {
        f.transit_support_sum[i] = f.transit_major_harmonious_strength[i] + f.transit_minor_harmonious_strength[i];
        f.transit_affliction_sum[i] = f.transit_major_tense_strength[i] + f.transit_minor_tense_strength[i];
        f.transit_support_total += f.transit_support_sum[i];
        f.transit_affliction_total += f.transit_affliction_sum[i];
    }
    for (int i = 1; i <= 16; ++i) {
        f.transit_planet_state[i] = verdict(f.transit_support_sum[i], f.transit_affliction_sum[i]);
        append_state_listing(s, i, f.transit_planet_state[i]);
    }
}

// Here i is the natal point and j the transit point, so their order is free and i may equal j.
void natal_transit_pair_strengths(Session& s, int i, int j, double d) {
    ForecastState& f = s.forecast;
    if ((d < 2 && i <= 11) || (d < 1 && i >= 12)) {
        // A body on its own natal place adds nothing as a conjunction, and the pair still returns
        // before the scan.
        if (i != j && d != 0) {
            // The verdicts act crosswise: that of i strengthens j and that of j strengthens i.
            // Anything other than "DOB" counts as tense.
            if (f.transit_planet_state[i] == "DOB")
                f.transit_to_natal_major_harmonious[j] += 1 / d;
            else
                f.transit_to_natal_major_tense[j] += 1 / d;
            if (f.transit_planet_state[j] == "DOB")
                f.transit_to_natal_major_harmonious[i] += 1 / d;
            else
                f.transit_to_natal_major_tense[i] += 1 / d;
            // Comes on top of the verdict above: with d = 0.5, j = 12 and the state "POR", point i
            // gains 2 + 2 = 4 of tense strength.
            if (j == 12 || j == 13 || j == 15) f.transit_to_natal_major_tense[i] += 1 / d;
            if (j == 14) f.transit_to_natal_major_harmonious[i] += 1 / d;
        }
        return;
    }
    if (d < 17) return;
    const BandTargets<6> targets{&f.transit_to_natal_major_harmonious, &f.transit_to_natal_major_tense,
                                 &f.transit_to_natal_minor_harmonious, &f.transit_to_natal_minor_tense,
                                 &f.transit_harmonious_points, &f.transit_tense_points};
    const HarmonicHits hits = scan_harmonics(d, OrbRule::NatalTransit);
    for (int h = 0; h < hits.count; ++h) apply_sides<6>(kNatalWide, kNatalNarrow, hits.hit[h], i, j, d, targets);
}

void natal_transit_aspect_strengths(Session& s) {
    ForecastState& f = s.forecast;
    const PointArray& N = s.natal_positions;
    const PointArray& T = s.transit_positions;
    // All 256 combinations are measured, including a body against its own natal place, whose wider
    // aspects do count through the tables.
    for (int i = 1; i <= 16; ++i)
        for (int j = 1; j <= 16; ++j) natal_transit_pair_strengths(s, i, j, short_separation(T[j], N[i]));
    // The forecast aspect table leaves the entries it never reached unset; the
    // texts that read them after this step find 0 there.
    auto zero_fill = [](PointVars& a, int i) {
        if (a[i].is_unset()) a[i] = 0.0;
    };
    for (int i = 1; i <= 16; ++i) {
        f.transit_to_natal_support_sum[i] = f.transit_to_natal_major_harmonious[i] + f.transit_to_natal_minor_harmonious[i];
        f.transit_to_natal_affliction_sum[i] = f.transit_to_natal_major_tense[i] + f.transit_to_natal_minor_tense[i];
        zero_fill(f.solar_to_natal_support_sum, i);
        zero_fill(f.solar_to_natal_affliction_sum, i);
        zero_fill(f.solar_everyday_aspects_plus, i);
        zero_fill(f.solar_everyday_aspects_minus, i);
        zero_fill(f.solar_phenomenal_aspects_plus, i);
        zero_fill(f.solar_phenomenal_aspects_minus, i);
        f.transit_to_natal_support_total += f.transit_to_natal_support_sum[i];
        f.transit_to_natal_affliction_total += f.transit_to_natal_affliction_sum[i];
    }
    for (int i = 1; i <= 16; ++i) {
        f.transit_to_natal_state[i] = verdict(f.transit_to_natal_support_sum[i], f.transit_to_natal_affliction_sum[i]);
        append_state_listing(s, i, f.transit_to_natal_state[i]);
    }
    // The first copy is a total formed by transit_chart_aspect_strengths, the other two were
    // completed in the loop above.
    s.chart_state[kTransitAfflictionTotal] = f.transit_affliction_total;
    s.chart_state[kTransitToNatalSupportTotal] = f.transit_to_natal_support_total;
    s.chart_state[kTransitToNatalAfflictionTotal] = f.transit_to_natal_affliction_total;
}
