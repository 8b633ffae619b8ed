#include "forecast/solar_return/two_chart_aspect_table.h"

#include <cmath>

#include "chart/arcs.h"
#include "chart/points.h"
#include "common/numbers.h"
#include "core/session.h"
#include "report/report_channels.h"

namespace {

enum class Score { EverydayPlus,
                   EverydayMinus,
                   PhenomenalPlus,
                   PhenomenalMinus };

// Which pairs a row takes besides its bound on d.
enum class Pair {
    Any,
    ForecastBelowProserpina,  // j < 16
    ForecastProserpina,       // j = 16
    NoNodeOpposition,         // i is not the north node and j not the south node
};

// An aspect row: the exact angle A at the multiple k, the bound on the
// separation d (below it on the side above A, above it on the side below A), and
// what the natal element i and the forecast element j gain, in units of the
// closeness c.
struct AspectRow {
    double angle;
    int multiple;
    double bound;
    Score score;
    double at_i, at_j;
    Pair pair = Pair::Any;
    // Amounts at i and j (both) for a forecast point from Chiron on, when they differ.
    double from_chiron = 0;
};

// d > A.
constexpr AspectRow kAbove[] = {
    {120, 1, 124, Score::EverydayPlus, 5, 5, Pair::ForecastBelowProserpina, 4},
    {90, 1, 95, Score::EverydayMinus, 4, 4},
    {60, 1, 64, Score::EverydayPlus, 4, 4},
    {45, 1, 48, Score::EverydayMinus, 2, 1},
    {18, 1, 19, Score::PhenomenalPlus, 1, 1},
    {20, 1, 21, Score::PhenomenalMinus, 1, 1},
    {120, 1, 123, Score::EverydayPlus, 1, 1, Pair::ForecastProserpina},
    {30, 1, 32, Score::EverydayPlus, 1, 1},
    {40, 1, 42, Score::PhenomenalMinus, 2, 1},
    {72, 1, 74, Score::PhenomenalPlus, 2, 1},
    {36, 1, 38, Score::PhenomenalPlus, 1, 1},
    {135, 3, 137, Score::EverydayMinus, 2, 1},
    {150, 5, 153, Score::EverydayPlus, 1, 1},
    {80, 2, 81, Score::PhenomenalMinus, 2, 1},
    {100, 5, 101, Score::PhenomenalMinus, 2, 1},
    {160, 4, 161, Score::PhenomenalMinus, 1, 1},
    {108, 3, 110, Score::PhenomenalPlus, 1, 1},
    {144, 2, 146, Score::PhenomenalPlus, 2, 0},
};

// d <= A.
constexpr AspectRow kBelow[] = {
    {150, 5, 148, Score::EverydayPlus, 2, 1},
    {135, 3, 133, Score::EverydayMinus, 2, 1},
    {80, 2, 78, Score::PhenomenalMinus, 2, 2},
    {160, 4, 159, Score::PhenomenalMinus, 1, 1},
    {100, 5, 99, Score::PhenomenalMinus, 2, 1},
    {144, 2, 141, Score::PhenomenalPlus, 1, 1},
    {108, 3, 106, Score::PhenomenalPlus, 1, 1},
    {180, 1, 176, Score::EverydayMinus, 5, 5, Pair::NoNodeOpposition},
    {90, 1, 85, Score::EverydayMinus, 3, 3},
    {45, 1, 43, Score::EverydayMinus, 2, 1},
    {120, 1, 117, Score::EverydayPlus, 4, 4, Pair::ForecastBelowProserpina},
    {120, 1, 119, Score::EverydayPlus, 0, 3, Pair::ForecastProserpina},
    {60, 1, 56, Score::EverydayPlus, 4, 4},
    {30, 1, 28, Score::EverydayPlus, 1, 1},
    {40, 1, 38, Score::PhenomenalMinus, 2, 2},
    {20, 1, 19, Score::PhenomenalMinus, 1, 1},
    {72, 1, 69, Score::PhenomenalPlus, 1, 1},
    {36, 1, 34, Score::PhenomenalPlus, 1, 1},
    {18, 1, 17, Score::PhenomenalPlus, 1, 1},
};

class Scorer {
public:
    explicit Scorer(ForecastState& f) : f_(f) {}

    void add(Score which, int p, double amount) {
        Var& v = array(which)[p];
        v = v.num() + amount;
    }

    // The close conjunctions of natal point i and forecast point j, d apart.
    void conjunction(const Session& s, int i, int j, double d) {
        const std::string& partner = j <= kPluto ? s.planet_state[j] : kNoState;
        if (partner == "POR") add(Score::EverydayMinus, i, 1 / d);
        if (partner == "DOB") add(Score::EverydayPlus, i, 1 / d);
        // Natal Mars and Saturn weaken what they touch.
        if (i == kMars || i == kSaturn) {
            f_.solar_aphetic_status[j] -= 2;
            if (partner == "POR") add(Score::EverydayMinus, i, 1 / d);
        }
        // The forecast benefics strengthen the natal point.
        if (j == kVenus || j == kJupiter) {
            f_.solar_aphetic_status[i] += 2;
            add(Score::EverydayPlus, i, 1);
        }
        if (d < 3) {
            if (j == kChiron || j == kSelena) add(Score::EverydayPlus, i, 1 / d);
            if (j == kNorthNode || j == kSouthNode || j == kLilith) add(Score::EverydayMinus, i, 1 / d);
        }
    }

    // The aspects of a pair more than 17 degrees apart: the harmonic nearest to d
    // at each multiple k = 1..5.
    void aspects(int i, int j, double d) {
        for (int k = 1; k <= 5; ++k) {
            const double n = num::round_half_even(360.0 * k / d);
            const bool harmonic_used = n <= 12 ? (n != 7 && n != 11) : (n == 18 || n == 20);
            if (!harmonic_used) continue;
            const double angle = 360.0 * k / n;
            const double orb = 12 / n;
            const bool above = d > angle;
            const double closeness = 1 - std::fabs(d - angle) / orb;
            if (!(closeness > 0)) continue;
            if (above) {
                for (const AspectRow& r : kAbove)
                    if (d < r.bound) score(r, i, j, k, angle, closeness);
            } else {
                for (const AspectRow& r : kBelow)
                    if (d > r.bound) score(r, i, j, k, angle, closeness);
            }
        }
    }

private:
    static inline const std::string kNoState;

    PointVars& array(Score which) {
        switch (which) {
            case Score::EverydayPlus: return f_.solar_everyday_aspects_plus;
            case Score::EverydayMinus: return f_.solar_everyday_aspects_minus;
            case Score::PhenomenalPlus: return f_.solar_phenomenal_aspects_plus;
            case Score::PhenomenalMinus: break;
        }
        return f_.solar_phenomenal_aspects_minus;
    }

    static bool takes(Pair pair, int i, int j) {
        switch (pair) {
            case Pair::Any: return true;
            case Pair::ForecastBelowProserpina: return j < kProserpina;
            case Pair::ForecastProserpina: return j == kProserpina;
            case Pair::NoNodeOpposition: return i != kNorthNode && j != kSouthNode;
        }
        return false;
    }

    void score(const AspectRow& r, int i, int j, int k, double angle, double c) {
        if (r.angle != angle || r.multiple != k || !takes(r.pair, i, j)) return;
        const bool far = r.from_chiron != 0 && j >= kChiron;
        const double at_i = far ? r.from_chiron : r.at_i, at_j = far ? r.from_chiron : r.at_j;
        if (at_i != 0) add(r.score, i, at_i * c);
        if (at_j != 0) add(r.score, j, at_j * c);
    }

    ForecastState& f_;
};

}  // namespace

void two_chart_aspect_table(Session& s) {
    ForecastState& f = s.forecast;
    Scorer scorer(f);
    for (int i = kAscendant; i <= kLilith; ++i)
        for (int j = i + 1; j <= kProserpina; ++j) {
            const double d = short_separation(s.natal_positions[i], s.solar_positions[j]);
            // Positions that coincide exactly (or were never set) make no pair.
            if (d == 0) continue;
            f.solar_natal_separation_table[i][j] = d;
            append_report_line(s, "lA.txt", num::data_form(d));
            if ((d < 4 && i < kChiron) || (d < 2 && i >= kPluto)) scorer.conjunction(s, i, j, d);
            if (d > 17) scorer.aspects(i, j, d);
        }

    for (int p = 1; p <= 20; ++p) {
        for (PointVars* a : {&f.solar_everyday_aspects_plus, &f.solar_everyday_aspects_minus,
                             &f.solar_phenomenal_aspects_plus, &f.solar_phenomenal_aspects_minus})
            if ((*a)[p].is_unset()) (*a)[p] = 0;
        const double support = f.solar_everyday_aspects_plus[p].num() + f.solar_phenomenal_aspects_plus[p].num();
        const double affliction = f.solar_everyday_aspects_minus[p].num() + f.solar_phenomenal_aspects_minus[p].num();
        f.solar_to_natal_support_sum[p] = support;
        f.solar_to_natal_affliction_sum[p] = affliction;
        f.solar_to_natal_support_total += support;
        f.solar_to_natal_affliction_total += affliction;
        f.solar_to_natal_state[p] = support >= affliction ? "DOB" : "POR";
    }
}
