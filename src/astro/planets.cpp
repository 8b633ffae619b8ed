/*
 * Each planet's mean orbit is worked out from polynomials in T, corrected by trigonometric series
 * and handed to kepler_to_geocentric, whose longitude is published and returned together with the
 * elements used. Mercury, Venus and Mars get periodic terms in longitude and radius vector, while
 * Jupiter to Neptune have the elements themselves corrected first. The outer four read
 * planet_perturbation_args in the shared state, which mars_position fills as its last step, so
 * Mars must be computed before them for the same T.
 */
#include "astro/planets.h"

#include <cmath>

#include "astro/angles.h"

namespace {

double sin_deg(double x) { return std::sin(x * kDegToRad); }
double cos_deg(double x) { return std::cos(x * kDegToRad); }

// A periodic term: coefficient times the cosine of an argument in degrees.
struct CosTerm {
    double coefficient;
    double argument;
};

// The array is taken by reference so that N comes from the table itself: a term can be added to or
// removed from a table without a count to keep in step.
template <std::size_t N>
double cos_sum(const CosTerm (&terms)[N]) {
    double sum = 0.0;
    for (const CosTerm& t : terms) sum += t.coefficient * cos_deg(t.argument);
    return sum;
}

// Publishes a planet's longitude; its latitude stays in last_geocentric_latitude
// for the caller, whose modes decide whether the chart takes it.
void publish(AstroState& s, int index, double lon) {
    // The viewer variant leaves raw_planet_longitudes untouched; its callers get the longitude
    // from the returned record alone.
    if (s.variant == AstroVariant::Viewer) return;
    s.raw_planet_longitudes[index] = lon;
}

// ---- The series of the Jupiter-Saturn theory -------------------------------
//
// A row is a coefficient, a polynomial in nu, times a product of at most two
// sines or cosines of whole multiples of the radian angles V, W, zeta, psi, Q.

enum class Angle { V,
                   // The order of these values is part of the table layout: factor_index turns
                   // each into a block number, and the angles array in SeriesTrig has to list the
                   // same angles in the same order.
                   W,
                   Zeta,
                   Psi,
                   Q };

// A default-made Factor has k = 0 and stands for the constant 1, which is how a row with a single
// sine or cosine leaves its second place empty.
struct Factor {
    bool is_sin = false;
    Angle angle = Angle::V;
    int k = 0;  // 0: no factor
};
constexpr Factor sn(Angle a, int k = 1) { return {true, a, k}; }
constexpr Factor cs(Angle a, int k = 1) { return {false, a, k}; }

// Place of a factor's value in the table of sines and cosines below: sin k*angle
// at (angle * 6 + k), cos k*angle 30 places further on, and 1 (no factor) last.
constexpr int kTrigOne = 60;
// Sin 2Q lands at 4 * 6 + 2 = 26 and cos 2Q at 56. The multiple k must stay within 0..5, since a 6
// would silently read the next angle's block. The highest place in use, cos 5Q, is 59, just below
// kTrigOne.
constexpr int factor_index(const Factor& f) {
    if (f.k == 0) return kTrigOne;
    return (f.is_sin ? 0 : 30) + static_cast<int>(f.angle) * 6 + f.k;
}

// The tables of these rows are constexpr, so the places are worked out at compile time and summing
// a series needs only array reads, with no choice between sine and cosine at run time.
struct SeriesRow {
    double c0, c1, c2;  // coefficient c0 + c1 nu + c2 nu^2
    int first, second;  // places of the two factors' values

    // Leaving out f2 gives it k = 0, hence place 60, whose value is 1: the row then reduces to
    // coefficient times first factor.
    constexpr SeriesRow(double a0, double a1, double a2, Factor f1, Factor f2 = {})
        : c0(a0), c1(a1), c2(a2), first(factor_index(f1)), second(factor_index(f2)) {}
};

// Short names that keep the series tables readable; Z stands for zeta and Y for psi.
constexpr Angle V = Angle::V, W = Angle::W, Z = Angle::Zeta, Y = Angle::Psi, Q = Angle::Q;

// Sines and cosines of the multiples the series use, computed once per chart.
struct SeriesTrig {
    // The highest multiple the tables may use. The block length 6 and the cosine offset 30 (5
    // angles times 6) in factor_index follow from it but are written as plain numbers, so all of
    // them have to change together.
    static constexpr int kMax = 5;
    // Left uninitialised here because the constructor writes every place: 5 angles with 6 sines
    // and 6 cosines each make 60, and the constant 1 is the 61st.
    double value[kTrigOne + 1];

    explicit SeriesTrig(const PlanetPerturbationArgs& p) {
        const double angles[5] = {p.V, p.W, p.zeta, p.psi, p.Q};
        for (int a = 0; a < 5; ++a) {
            // The multiples by the addition theorem from one sine and cosine.
            const double s1 = std::sin(angles[a]);
            const double c1 = std::cos(angles[a]);
            double* sines = value + a * (kMax + 1);
            double* cosines = sines + 30;
            // The multiple 0 seeds the recurrence below, so that the step for k = 1 yields s1 and
            // c1 themselves.
            sines[0] = 0.0;
            cosines[0] = 1.0;
            for (int k = 1; k <= kMax; ++k) {
                // Sin kx = sin (k-1)x cos x + cos (k-1)x sin x, and likewise for the cosine. Both
                // lines read only the values at k - 1, so neither disturbs the other, and each
                // angle costs one library sine and one cosine instead of five of each.
                sines[k] = sines[k - 1] * c1 + cosines[k - 1] * s1;
                cosines[k] = cosines[k - 1] * c1 - sines[k - 1] * s1;
            }
        }
        // Filled last and outside the loop, because it belongs to no angle; a one-factor row
        // multiplies by it.
        value[kTrigOne] = 1.0;
    }
};

template <std::size_t N>
double series_sum(const SeriesRow (&rows)[N], const SeriesTrig& trig, double nu) {
    double sum = 0.0;
    for (const SeriesRow& r : rows) {
        // The quadratic in nu is evaluated from the inside out. For the first row of kJupiterA and
        // nu = 0.1 this gives 0.003228 + 0.1 * (-0.064436 + 0.1 * 0.002075) = -0.003195, so the
        // small nu terms can even turn the sign of a coefficient.
        const double coefficient = r.c0 + nu * (r.c1 + nu * r.c2);
        sum += coefficient * trig.value[r.first] * trig.value[r.second];
    }
    return sum;
}

// Jupiter: perturbation of the mean longitude (degrees).
constexpr SeriesRow kJupiterA[] = {
    {0.003228, -0.064436, 0.002075, cs(V)},
    {0.331364, -0.010281, -0.004692, sn(V)},
    {-0.003083, -0.000275, 0.000489, sn(V, 2)},
    {0.002472, 0, 0, sn(W)},
    {0.013619, 0, 0, sn(Z)},
    {0.018472, 0, 0, sn(Z, 2)},
    {0.006717, 0, 0, sn(Z, 3)},
    {0.002775, 0, 0, sn(Z, 4)},
    {0.007275, -0.001253, 0, sn(Z), sn(Q)},
    {0.006417, 0, 0, sn(Z, 2), sn(Q)},
    {0.002439, 0, 0, sn(Z, 3), sn(Q)},
    {-0.033839, -0.001125, 0, cs(Z), sn(Q)},
    {-0.003767, 0, 0, cs(Z, 2), sn(Q)},
    {-0.035681, -0.001208, 0, sn(Z), cs(Q)},
    {-0.004261, 0, 0, sn(Z, 2), cs(Q)},
    {0.002178, 0, 0, cs(Q)},
    {-0.006333, 0.001161, 0, cs(Z), cs(Q)},
    {-0.006675, 0, 0, cs(Z, 2), cs(Q)},
    {-0.002664, 0, 0, cs(Z, 3), cs(Q)},
    {-0.002572, 0, 0, sn(Z), sn(Q, 2)},
    {-0.003567, 0, 0, sn(Z, 2), sn(Q, 2)},
    {0.002094, 0, 0, cs(Z), cs(Q, 2)},
    {0.003342, 0, 0, cs(Z, 2), cs(Q, 2)},
};

// Jupiter: perturbation of the perihelion (degrees).
constexpr SeriesRow kJupiterB[] = {
    {-0.020428, -0.000675, 0.000197, cs(V)},
    {0.007192, -0.003147, 0, sn(V)},
    {0.007269, 0.000672, 0, sn(Z), sn(Q)},
    {-0.004344, 0, 0, sn(Q)},
    {0.034036, 0, 0, cs(Z), sn(Q)},
    {0.005614, 0, 0, cs(Z, 2), sn(Q)},
    {0.002964, 0, 0, cs(Z, 3), sn(Q)},
    {0.037761, 0, 0, sn(Z), cs(Q)},
    {0.006158, 0, 0, sn(Z, 2), cs(Q)},
    {-0.006603, 0, 0, cs(Z), cs(Q)},
    {-0.005356, 0, 0, sn(Z), sn(Q, 2)},
    {0.002722, 0, 0, sn(Z, 2), sn(Q, 2)},
    {0.004483, 0, 0, cs(Z), sn(Q, 2)},
    {-0.002642, 0, 0, cs(Z, 2), sn(Q, 2)},
    {0.004403, 0, 0, sn(Z), cs(Q, 2)},
    {-0.002536, 0, 0, sn(Z, 2), cs(Q, 2)},
    {0.005547, 0, 0, cs(Z), cs(Q, 2)},
    {-0.002689, 0, 0, cs(Z, 2), cs(Q, 2)},
};

// Jupiter: perturbation of the eccentricity.
constexpr SeriesRow kJupiterE[] = {
    {0.0003606, 0.000013, -0.0000043, sn(V)},
    {0.0001289, -0.000058, 0, cs(V)},
    {-0.0006764, 0, 0, sn(Z), sn(Q)},
    {-0.000111, 0, 0, sn(Z, 2), sn(Q)},
    {-0.0000224, 0, 0, sn(Z, 3), sn(Q)},
    {-0.0000204, 0, 0, sn(Q)},
    {0.0001284, 0.0000116, 0, cs(Z), sn(Q)},
    {0.0000188, 0, 0, cs(Z, 2), sn(Q)},
    {0.000146, 0.000013, 0, sn(Z), cs(Q)},
    {0.0000224, 0, 0, sn(Z, 2), cs(Q)},
    {-0.0000817, 0, 0, cs(Q)},
    {0.0006074, 0, 0, cs(Z), cs(Q)},
    {0.0000992, 0, 0, cs(Z, 2), cs(Q)},
    {0.0000508, 0, 0, cs(Z, 3), cs(Q)},
    {0.000023, 0, 0, cs(Z, 4), cs(Q)},
    {0.0000108, 0, 0, cs(Z, 5), cs(Q)},
    {-0.0000956, -0.0000073, 0, sn(Z), sn(Q, 2)},
    {0.0000448, 0, 0, sn(Z, 2), sn(Q, 2)},
    {0.0000137, 0, 0, sn(Z, 3), sn(Q, 2)},
    {-0.0000997, 0.0000108, 0, cs(Z), sn(Q, 2)},
    {0.000048, 0, 0, cs(Z, 2), sn(Q, 2)},
    {0.0000148, 0, 0, cs(Z, 3), sn(Q, 2)},
    {-0.0000956, 0.0000099, 0, sn(Z), cs(Q, 2)},
    {0.000049, 0, 0, sn(Z, 2), cs(Q, 2)},
    {0.0000158, 0, 0, sn(Z, 3), cs(Q, 2)},
    {0.0000179, 0, 0, cs(Q, 2)},
    {0.0001024, 0.0000075, 0, cs(Z), cs(Q, 2)},
    {-0.0000437, 0, 0, cs(Z, 2), cs(Q, 2)},
    {-0.0000132, 0, 0, cs(Z, 3), cs(Q, 2)},
};

// Jupiter: perturbation of the semi-major axis (AU).
constexpr SeriesRow kJupiterDeltaA[] = {
    {0.000205, 0, 0, cs(Z)},
    {-0.000263, 0, 0, cs(V)},
    {0.000693, 0, 0, cs(Z, 2)},
    {0.000312, 0, 0, cs(Z, 3)},
    {0.000147, 0, 0, cs(Z, 4)},
    {0.000299, 0, 0, sn(Z), sn(Q)},
    {0.000181, 0, 0, cs(Z, 2), sn(Q)},
    {0.000204, 0, 0, sn(Z, 2), cs(Q)},
    {0.000111, 0, 0, sn(Z, 3), cs(Q)},
    {-0.000337, 0, 0, cs(Z), cs(Q)},
    {-0.000111, 0, 0, cs(Z, 2), cs(Q)},
};

// Saturn: perturbation of the mean longitude (degrees).
constexpr SeriesRow kSaturnA[] = {
    {-0.814181, 0.01815, 0.016714, sn(V)},
    {-0.010497, 0.160906, -0.0041, cs(V)},
    {0.007581, 0, 0, sn(V, 2)},
    {-0.007986, 0, 0, sn(W)},
    {-0.148811, 0, 0, sn(Z)},
    {-0.040786, 0, 0, sn(Z, 2)},
    {-0.015208, 0, 0, sn(Z, 3)},
    {-0.006339, 0, 0, sn(Z, 4)},
    {-0.006244, 0, 0, sn(Q)},
    {0.008931, 0.002728, 0, sn(Z), sn(Q)},
    {-0.0165, 0, 0, sn(Z, 2), sn(Q)},
    {-0.005775, 0, 0, sn(Z, 3), sn(Q)},
    {0.081344, 0.003206, 0, cs(Z), sn(Q)},
    {0.015019, 0, 0, cs(Z, 2), sn(Q)},
    {0.085581, 0.002494, 0, sn(Z), cs(Q)},
    {0.025328, -0.003117, 0, cs(Z), cs(Q)},
    {0.014394, 0, 0, cs(Z, 2), cs(Q)},
    {0.006319, 0, 0, cs(Z, 3), cs(Q)},
    {0.006369, 0, 0, sn(Z), sn(Q, 2)},
    {0.009156, 0, 0, sn(Z, 2), sn(Q, 2)},
    {0.007525, 0, 0, sn(Y, 3), sn(Q, 2)},
    {-0.005236, 0, 0, cs(Z), cs(Q, 2)},
    {-0.007736, 0, 0, cs(Z, 2), cs(Q, 2)},
    {-0.007528, 0, 0, cs(Y, 3), cs(Q, 2)},
};

// Saturn: perturbation of the perihelion (degrees).
constexpr SeriesRow kSaturnB[] = {
    {0.077108, 0.007186, -0.001533, sn(V)},
    {0.045803, -0.014766, -0.000536, cs(V)},
    {-0.007075, 0, 0, sn(Z)},
    {-0.075825, 0, 0, sn(Z), sn(Q)},
    {-0.024839, 0, 0, sn(Z, 2), sn(Q)},
    {-0.008631, 0, 0, sn(Z, 3), sn(Q)},
    {-0.072586, 0, 0, cs(Q)},
    {-0.150383, 0, 0, cs(Z), cs(Q)},
    {0.026897, 0, 0, cs(Z, 2), cs(Q)},
    {0.010053, 0, 0, cs(Z, 3), cs(Q)},
    {-0.013597, -0.001719, 0, sn(Z), sn(Q, 2)},
    {-0.007742, 0.001517, 0, cs(Z), sn(Q, 2)},
    {0.013586, -0.001375, 0, cs(Z, 2), sn(Q, 2)},
    {-0.013667, 0.001239, 0, sn(Z), cs(Q, 2)},
    {0.011981, 0, 0, sn(Z, 2), cs(Q, 2)},
    {0.014861, 0.001136, 0, cs(Z), cs(Q, 2)},
    {-0.013064, -0.001628, 0, cs(Z, 2), cs(Q, 2)},
};

// Saturn: perturbation of the eccentricity.
constexpr SeriesRow kSaturnE[] = {
    {-0.0007927, 0.0002548, 0.0000091, sn(V)},
    {0.0013381, 0.0001226, -0.0000253, cs(V)},
    {0.0000248, -0.0000121, 0, sn(V, 2)},
    {-0.0000305, -0.0000091, 0, cs(V, 2)},
    {0.0000412, 0, 0, sn(Z, 2)},
    {0.0012415, 0, 0, sn(Q)},
    {0.000039, -0.0000617, 0, sn(Z), sn(Q)},
    {0.0000165, -0.0000204, 0, sn(Z, 2), sn(Q)},
    {0.0026599, 0, 0, cs(Z), sn(Q)},
    {-0.0004687, 0, 0, cs(Z, 2), sn(Q)},
    {-0.000187, 0, 0, cs(Z, 3), sn(Q)},
    {-0.0000821, 0, 0, cs(Z, 4), sn(Q)},
    {-0.0000377, 0, 0, cs(Z, 5), sn(Q)},
    {0.0000497, 0, 0, cs(Y, 2), sn(Q)},
    {0.0000163, -0.0000611, 0, cs(Q)},
    {-0.0012696, 0, 0, sn(Z), cs(Q)},
    {-0.00042, 0, 0, sn(Z, 2), cs(Q)},
    {-0.0001503, 0, 0, sn(Z, 3), cs(Q)},
    {-0.0000619, 0, 0, sn(Z, 4), cs(Q)},
    {-0.0000268, 0, 0, sn(Z, 5), cs(Q)},
    {-0.0000282, -0.0001306, 0, cs(Z), cs(Q)},
    {-0.0000086, 0.000023, 0, cs(Z, 2), cs(Q)},
    {0.0000461, 0, 0, sn(Y, 2), cs(Q)},
    {-0.000035, 0, 0, sn(Q, 2)},
    {0.0002211, -0.0000286, 0, sn(Z), sn(Q, 2)},
    {-0.0002208, 0, 0, sn(Z, 2), sn(Q, 2)},
    {-0.0000568, 0, 0, sn(Z, 3), sn(Q, 2)},
    {-0.0000346, 0, 0, sn(Z, 4), sn(Q, 2)},
    {-0.000278, -0.0000222, 0, cs(Z), sn(Q, 2)},
    {0.0002022, 0.0000263, 0, cs(Z, 2), sn(Q, 2)},
    {0.0000248, 0, 0, cs(Z, 3), sn(Q, 2)},
    {0.0000242, 0, 0, sn(Y, 3), sn(Q, 2)},
    {0.0000467, 0, 0, cs(Y, 3), sn(Q, 2)},
    {-0.000049, 0, 0, cs(Q, 2)},
    {-0.0002842, -0.0000279, 0, sn(Z), cs(Q, 2)},
    {0.0000128, 0.0000226, 0, sn(Z, 2), cs(Q, 2)},
    {0.0000224, 0, 0, sn(Z, 3), cs(Q, 2)},
    {-0.0001594, 0.0000282, 0, cs(Z), cs(Q, 2)},
    {0.0002162, -0.0000207, 0, cs(Z, 2), cs(Q, 2)},
    {0.0000561, 0, 0, cs(Z, 3), cs(Q, 2)},
    {0.0000343, 0, 0, cs(Z, 4), cs(Q, 2)},
    {0.0000469, 0, 0, sn(Y, 3), cs(Q, 2)},
    {-0.0000242, 0, 0, cs(Y, 3), cs(Q, 2)},
    {-0.0000205, 0, 0, sn(Z), sn(Q, 3)},
    {0.0000262, 0, 0, sn(Z, 3), sn(Q, 3)},
    {0.0000208, 0, 0, cs(Z), cs(Q, 3)},
    {-0.0000271, 0, 0, cs(Z, 3), cs(Q, 3)},
    {-0.0000382, 0, 0, cs(Z, 3), sn(Q, 4)},
    {-0.0000376, 0, 0, sn(Z, 3), cs(Q, 4)},
};

// Saturn: perturbation of the semi-major axis (AU).
constexpr SeriesRow kSaturnDeltaA[] = {
    {0, 0.000572, 0, sn(V)},
    {0.002933, 0, 0, cs(V)},
    {0.033629, 0, 0, cs(Z)},
    {-0.003081, 0, 0, cs(Z, 2)},
    {-0.001423, 0, 0, cs(Z, 3)},
    {-0.000671, 0, 0, cs(Z, 4)},
    {-0.00032, 0, 0, cs(Z, 5)},
    {0.001098, 0, 0, sn(Q)},
    {-0.002812, 0, 0, sn(Z), sn(Q)},
    {0.000688, 0, 0, sn(Z, 2), sn(Q)},
    {-0.000393, 0, 0, sn(Z, 3), sn(Q)},
    {-0.000228, 0, 0, sn(Z, 4), sn(Q)},
    {0.002138, 0, 0, cs(Z), sn(Q)},
    {-0.000999, 0, 0, cs(Z, 2), sn(Q)},
    {-0.000642, 0, 0, cs(Z, 3), sn(Q)},
    {-0.000325, 0, 0, cs(Z, 4), sn(Q)},
    {-0.00089, 0, 0, cs(Q)},
    {0.002206, 0, 0, sn(Z), cs(Q)},
    {-0.00159, 0, 0, sn(Z, 2), cs(Q)},
    {-0.000647, 0, 0, sn(Z, 3), cs(Q)},
    {-0.000344, 0, 0, sn(Z, 4), cs(Q)},
    {0.002885, 0, 0, cs(Z), cs(Q)},
    {0.002172, 0.000102, 0, cs(Z, 2), cs(Q)},
    {0.000296, 0, 0, cs(Z, 3), cs(Q)},
    {-0.000267, 0, 0, sn(Z, 2), sn(Q, 2)},
    {-0.000778, 0, 0, cs(Z), sn(Q, 2)},
    {0.000495, 0, 0, cs(Z, 2), sn(Q, 2)},
    {0.00025, 0, 0, cs(Z, 3), sn(Q, 2)},
    {-0.000856, 0, 0, sn(Z), cs(Q, 2)},
    {0.000441, 0, 0, sn(Z, 2), cs(Q, 2)},
    {0.000296, 0, 0, cs(Z, 2), cs(Q, 2)},
    {0.000221, 0, 0, cs(Z, 3), cs(Q, 2)},
    {-0.000427, 0, 0, sn(Z), sn(Q, 3)},
    {0.000398, 0, 0, sn(Z, 3), sn(Q, 3)},
    {0.000344, 0, 0, cs(Z), cs(Q, 3)},
    {-0.000427, 0, 0, cs(Z, 3), cs(Q, 3)},
};

// Semi-major axes (AU) of the planets without element perturbations of the axis,
// and the unperturbed axes of the others.
constexpr double kMercuryA = 0.3870986;
constexpr double kVenusA = 0.7233316;
constexpr double kMarsA = 1.5236883;
// The axes of Jupiter and Saturn, and of Uranus and Neptune below, are only starting values:
// perturbed_position adds the axis correction before the orbit is solved.
constexpr double kJupiterSemiAxis = 5.202561;
constexpr double kSaturnSemiAxis = 9.554747;
constexpr double kUranusA = 19.21814;
constexpr double kNeptuneA = 30.10957;

// The mean orbit of a planet at the chart's moment.
struct MeanOrbit {
    // The planets fill this by position, and every member is a double, so two values in the wrong
    // order would still compile. L, w and node arrive reduced by normalize_degrees; M is passed on
    // as each planet formed it.
    double L, e, incl, w, node, a, M;
};

// The common last step of Mercury, Venus and Mars: Kepler's equation with the
// planet's periodic terms of longitude and radius vector.
template <std::size_t NL, std::size_t NR>
BodyRecord inner_position(AstroState& s, int body, double mode, const MeanOrbit& o, const CosTerm (&dlon)[NL],
                          const CosTerm (&dr)[NR], double sun_lon, double R) {
    // Both term lists are summed here, so the planets only have to state them. The perihelion o.w
    // is not among the arguments; it is merely carried into the returned record.
    const KeplerResult k = kepler_to_geocentric(
        s, {.e = o.e, .M = o.M, .mode = mode, .dlon = cos_sum(dlon), .dr = cos_sum(dr), .a = o.a, .L = o.L, .node = o.node, .incl = o.incl, .sun_lon = sun_lon, .R = R});
    publish(s, body, k.lon);
    // The elements are reported unchanged, because for these planets the periodic terms act on the
    // position and not on the orbit.
    return {k.lon, o.L, o.M, o.w, o.node, o.incl, o.e, o.a};
}

}  // namespace

// ---- Mercury and Venus ------------------------------------------------------

BodyRecord mercury_position(AstroState& s, double T, double T2, double, double M1, double M2, double M5, double R,
                            double sun_lon) {
    // The unnamed parameter before M1 is the place where Mars and the outer planets take T3;
    // Mercury's polynomials stop at the second power and do not need it.
    double L = 178.179078 + 149474.070775 * T + 0.0003011 * T2;
    const double e = 0.20561421 + 0.00002046 * T - 0.00000003 * T2;
    const double i = 7.002881 + 0.0018608 * T - 0.0000183 * T2;
    double w = 28.753753 + 0.3702806 * T + 0.0001208 * T2;
    double node = 47.145944 + 1.1852083 * T + 0.0001739 * T2;
    // The angles are reduced in place. With about 149474 degrees for each unit of T, L runs
    // through some 415 turns per unit, so it is far outside one turn before this step.
    normalize_degrees(L);
    normalize_degrees(w);
    normalize_degrees(node);

    // The arguments are whole multiples of the anomalies plus a phase, all in degrees. They are
    // left unreduced, since the cosine takes any number of turns.
    const CosTerm dlon_terms[] = {
        {0.00204, 5 * M2 - 2 * M1 + 12.22},
        {0.00103, 2 * M2 - M1 - 160.692},
        {0.00091, 2 * M5 - M1 - 37.003},
        {0.00078, 5 * M2 - 3 * M1 + 10.137},
    };
    const CosTerm dr_terms[] = {
        {0.000007525, 2 * M5 - M1 + 53.013},
        {0.000006802, 5 * M2 - 3 * M1 - 259.918},
        {0.000005457, 2 * M2 - 2 * M1 - 71.188},
        {0.000003569, 5 * M2 - M1 - 77.75},
    };
    // The two numbers are the place in raw_planet_longitudes and the mode for the Kepler step. M1
    // goes in exactly as the caller formed it, with no correction of its own.
    return inner_position(s, 3, 3, {L, e, i, w, node, kMercuryA, M1}, dlon_terms, dr_terms, sun_lon, R);
}

BodyRecord venus_position(AstroState& s, double T, double T2, double, double M, double M2, double M5, double R,
                          double sun_lon) {
    // The argument of a slow term that needs more than two units of T for one turn. At T = 0 it is
    // 237.24 degrees, and the term is 0.00077 * sin(237.24) = -0.00065 degree.
    const double K = 237.24 + 150.27 * T;
    const double long_period = 0.00077 * sin_deg(K);
    double L = 342.767053 + 58519.21191 * T + 0.0003097 * T2 + long_period;
    const double e = 0.00682069 - 0.00004774 * T - 0.000000091 * T2;
    const double i = 3.393631 + 0.0010058 * T - 0.000001 * T2;
    double w = 54.384186 + 0.581861 * T - 0.0013864 * T2;
    double node = 75.779647 + 0.89985 * T + 0.00041 * T2;
    normalize_degrees(L);
    normalize_degrees(w);
    normalize_degrees(node);
    // The same term is already in L, so the difference between L and the anomaly is free of it.
    // Adding it to only one of the two would shift that difference.
    const double Mv = M2 + long_period;  // not reduced

    // The perturbations take M2 as the driver formed it, without the long-period term.
    const CosTerm dlon_terms[] = {
        {0.00313, 2 * M - 2 * M2 - 148.225},
        {0.00198, 3 * M - 3 * M2 + 2.565},
        {0.00136, M - M2 - 119.107},
        {0.00096, 3 * M - 2 * M2 - 135.912},
        {0.00082, M5 - M2 - 208.087},
    };
    // Corrections to the radius vector, summed like the longitude terms but handed over separately
    // as dr. They also use M2 and not Mv.
    const CosTerm dr_terms[] = {
        {0.000022501, 2 * M - 2 * M2 - 58.208},
        {0.000019045, 3 * M - 3 * M2 + 92.577},
        {0.000006887, M5 - M2 - 118.09},
        {0.000005172, M - M2 - 29.11},
        {0.00000362, 5 * M - 4 * M2 - 104.208},
        {0.000003283, 4 * M - 4 * M2 + 63.513},
        {0.000003074, 2 * M5 - 2 * M2 - 55.167},
    };
    // The anomaly passed on is Mv, the corrected one, while the two tables were built from M2.
    return inner_position(s, 4, 4, {L, e, i, w, node, kVenusA, Mv}, dlon_terms, dr_terms, sun_lon, R);
}

// ---- Mars and the outer-planet step ------------------------------------------

PlanetPerturbationArgs jupiter_saturn_arguments(double T) {
    // The record is filled in two stages: first the angles in radians and nu, then Jupiter's four
    // sums, which depend on them.
    PlanetPerturbationArgs p;
    p.P = (237.47555 + 3034.9061 * T) * kDegToRad;
    p.Q = (265.9165 + 1222.1139 * T) * kDegToRad;
    p.S = (243.51721 + 428.4677 * T) * kDegToRad;
    // The slow variable of the series coefficients: 0.1 at T = 0 and 0.3 at T = 1.
    p.nu = T / 5 + 0.1;
    // The two fast motions nearly cancel: 5 * 1222.1139 - 2 * 3034.9061 = 40.7573 degrees for each
    // unit of T, so V needs almost nine units for one turn. Terms in V therefore act as slow
    // drifts rather than quick ripples.
    p.V = 5 * p.Q - 2 * p.P;
    p.W = 2 * p.P - 6 * p.Q + 3 * p.S;
    p.zeta = p.Q - p.P;
    p.psi = p.S - p.Q;

    // This must come after V, W, zeta, psi and Q are set, because the constructor reads them from
    // p at once; a later change to p would not reach the table.
    const SeriesTrig trig(p);
    // The sums are kept in the record, so jupiter_position only has to read them. Saturn's are
    // left to saturn_perturbations.
    p.jupiter_longitude = series_sum(kJupiterA, trig, p.nu);
    p.jupiter_perihelion = series_sum(kJupiterB, trig, p.nu);
    p.jupiter_eccentricity = series_sum(kJupiterE, trig, p.nu);
    p.jupiter_axis = series_sum(kJupiterDeltaA, trig, p.nu);
    return p;
}

ElementPerturbations saturn_perturbations(const PlanetPerturbationArgs& p) {
    // The record keeps the angles but not their sines and cosines, so the table is built again
    // from the same five angles.
    const SeriesTrig trig(p);
    // The order is longitude, perihelion, eccentricity, axis, the order in which
    // perturbed_position reads the members by name.
    return {series_sum(kSaturnA, trig, p.nu), series_sum(kSaturnB, trig, p.nu), series_sum(kSaturnE, trig, p.nu),
            series_sum(kSaturnDeltaA, trig, p.nu)};
}

BodyRecord mars_position(AstroState& s, double T, double T2, double T3, double M, double M2, double M4, double M5,
                         double R, double sun_lon) {
    // X is in degrees, like the anomalies it combines. Whatever its value, c stays within about
    // 0.0147 degree, the root of 0.01133 squared plus 0.00933 squared.
    const double X = 3 * M5 - 8 * M4 + 4 * M;
    const double c = -0.01133 * sin_deg(X) - 0.00933 * cos_deg(X);

    double L = 293.737334 + 19141.69551 * T + 0.0003107 * T2 + c;
    const double e = 0.0933129 + 0.000092064 * T - 0.000000077 * T2;
    const double i = 1.850333 - 0.000675 * T + 0.0000126 * T2;
    double w = 285.431761 + 1.0697667 * T + 0.0001313 * T2 + 0.00000414 * T3;
    double node = 48.786442 + 0.7709917 * T - 0.0000014 * T2 - 0.00000533 * T3;
    normalize_degrees(L);
    normalize_degrees(w);
    normalize_degrees(node);
    // As with Venus, the correction c enters both L and the anomaly, while the periodic terms
    // below keep the uncorrected M4.
    const double Mm = M4 + c;  // not reduced

    const CosTerm dlon_terms[] = {
        {0.00705, M5 - M4 - 48.958},
        {0.00607, 2 * M5 - M4 - 188.35},
        {0.00445, 2 * M5 - 2 * M4 - 191.897},
        {0.00388, M - 2 * M4 + 20.495},
        {0.00238, M - M4 + 35.097},
        {0.00204, 2 * M - 3 * M4 + 158.638},
        {0.00177, 3 * M4 - M2 - 57.602},
        {0.00136, 2 * M - 4 * M4 + 154.093},
        {0.00104, M5 + 17.618},
    };
    const CosTerm dr_terms[] = {
        {0.000053227, M5 - M4 + 41.1306},
        {0.000050989, 2 * M5 - 2 * M4 - 101.9847},
        {0.000038278, 2 * M5 - M4 - 98.3292},
        {0.000015996, M - M4 - 55.555},
        {0.000014764, 2 * M - 3 * M4 + 68.622},
        {0.000008966, M5 - 2 * M4 + 43.615},
        {0.000007914, 3 * M5 - 2 * M4 - 139.737},
        {0.000007004, 2 * M5 - 3 * M4 - 102.888},
        {0.00000662, M - 2 * M4 + 113.202},
        {0.00000493, 3 * M5 - 3 * M4 - 76.243},
        {0.000004693, 3 * M - 5 * M4 + 190.603},
        {0.000004571, 2 * M - 4 * M4 + 244.702},
        {0.000004409, 3 * M5 - 4 * M4 - 115.828},
    };
    // The result is held back instead of returned at once, because the step for the outer planets
    // still has to run.
    const BodyRecord mars = inner_position(s, 5, 5, {L, e, i, w, node, kMarsA, Mm}, dlon_terms, dr_terms, sun_lon, R);

    // This depends on T alone and not on Mars's position. Without it the outer planets would be
    // corrected with the arguments left from an earlier T, and nothing would signal the mistake.
    s.planet_perturbation_args = jupiter_saturn_arguments(T);
    return mars;
}

namespace {

// The common last step of Jupiter to Neptune: the mean longitude, perihelion,
// eccentricity and axis corrected by the planet's perturbations, the mean anomaly
// moved by the longitude less the perihelion's share, then Kepler's equation.
BodyRecord perturbed_position(AstroState& s, int body, double mode, const MeanOrbit& o,
                              const ElementPerturbations& d, double dlon, double sun_lon, double R) {
    // The corrected elements get names of their own, since the anomaly below still needs the
    // uncorrected eccentricity.
    const double Lp = o.L + d.longitude;
    const double wp = o.w + d.perihelion;
    const double ep = o.e + d.eccentricity;
    const double ap = o.a + d.axis;
    // The divisor is the mean eccentricity o.e, not ep. A small eccentricity magnifies the
    // perihelion term: for Jupiter with e = 0.04833, a correction of 0.01 degree takes 0.207
    // degree off the anomaly, and with a longitude correction of 0.3 the anomaly moves by 0.093.
    const double Mp = o.M + d.longitude - d.perihelion / o.e;
    // No dr is named, so it keeps the default of the argument type: for these planets a change of
    // distance comes in through the axis and the eccentricity.
    const KeplerResult k = kepler_to_geocentric(s, {.e = ep, .M = Mp, .mode = mode, .dlon = dlon, .a = ap, .L = Lp, .node = o.node, .incl = o.incl, .sun_lon = sun_lon, .R = R});
    publish(s, body, k.lon);
    // Unlike the record of the inner planets, this one holds the corrected elements; only node and
    // inclination are the mean values.
    return {k.lon, Lp, Mp, wp, o.node, o.incl, ep, ap};
}

}  // namespace

// ---- Jupiter and Saturn ---------------------------------------------------------

BodyRecord jupiter_position(AstroState& s, double T, double T2, double T3, double M5, double R, double sun_lon) {
    double L = 238.049257 + 3036.301986 * T + 0.0003347 * T2 - 0.00000165 * T3;
    const double e = 0.04833475 + 0.00016418 * T - 0.0000004676 * T2 - 0.0000000017 * T3;
    const double i = 1.308736 - 0.0056961 * T + 0.0000039 * T2;
    double w = 273.277558 + 0.5994317 * T + 0.00070405 * T2 + 0.00000508 * T3;
    double node = 99.443414 + 1.01053 * T + 0.00035222 * T2 - 0.00000851 * T3;
    normalize_degrees(L);
    normalize_degrees(w);
    normalize_degrees(node);

    // Read by reference and not recomputed, so T here has to be the T that mars_position was last
    // called with.
    const PlanetPerturbationArgs& p = s.planet_perturbation_args;
    const ElementPerturbations d{p.jupiter_longitude, p.jupiter_perihelion, p.jupiter_eccentricity, p.jupiter_axis};
    // The 0 is dlon: Jupiter's corrections all go through the elements. R and sun_lon change
    // places in this call, because perturbed_position takes the Sun's longitude first.
    return perturbed_position(s, 6, 6, {L, e, i, w, node, kJupiterSemiAxis, M5}, d, 0, sun_lon, R);
}

// The Sun's longitude comes before R here and in the two planets below, the reverse of
// jupiter_position. Both are doubles, so the compiler does not notice a swap.
BodyRecord saturn_position(AstroState& s, double T, double T2, double T3, double M6, double sun_lon, double R) {
    double L = 266.564377 + 1223.509884 * T + 0.0003245 * T2 - 0.0000058 * T3;
    const double e = 0.05589232 - 0.0003455 * T - 0.000000728 * T2 + 0.00000000074 * T3;
    const double i = 2.492519 - 0.0039189 * T - 0.00001549 * T2 + 0.00000004 * T3;
    double w = 338.3078 + 1.0852207 * T + 0.00097854 * T2 + 0.00000992 * T3;
    double node = 112.790414 + 0.8731951 * T - 0.00015218 * T2 - 0.00000531 * T3;
    normalize_degrees(L);
    normalize_degrees(w);
    normalize_degrees(node);

    // Saturn's sums are computed on the spot from the stored angles, whereas Jupiter's were
    // already waiting in the record.
    const ElementPerturbations d = saturn_perturbations(s.planet_perturbation_args);
    // The result is published in place 7 while the mode is 0; the other planets here pass their
    // own number for both.
    return perturbed_position(s, 7, 0, {L, e, i, w, node, kSaturnSemiAxis, M6}, d, 0, sun_lon, R);
}

// ---- Uranus and Neptune -----------------------------------------------------------

namespace {

// The arguments the series of both planets share: nu of the Jupiter and Saturn
// step, G (radians), H = 2G - S and theta = G - S.
struct UranusNeptuneArguments {
    // Both planets unpack this by position, so a new or moved member has to be matched in each of
    // the two structured bindings.
    double nu, G, H, theta;
};

UranusNeptuneArguments uranus_neptune_arguments(const PlanetPerturbationArgs& p, double T) {
    // G is in radians like p.S, so the two can be combined directly. H moves by only 2 * 218.4901
    // - 428.4677 = 8.5125 degrees for each unit of T, about 42 units for a turn, which makes the
    // terms in H almost constant over a lifetime of charts.
    const double G = (83.76922 + 218.4901 * T) * kDegToRad;
    return {p.nu, G, 2 * G - p.S, G - p.S};
}

}  // namespace

BodyRecord uranus_position(AstroState& s, double T, double T2, double T3, double sun_lon, double R) {
    double L = 244.19747 + 429.863546 * T + 0.000316 * T2 - 0.0000006 * T3;
    const double e = 0.0463444 - 0.00002658 * T + 0.000000077 * T2;
    const double i = 0.772464 + 0.0006253 * T + 0.0000395 * T2;
    double w = 98.071581 + 0.985765 * T - 0.0010745 * T2 - 0.00000061 * T3;
    double node = 73.477111 + 0.4986678 * T + 0.0013117 * T2;
    // The anomaly comes from a polynomial of its own here and in Neptune's case, while the planets
    // before take theirs from the caller.
    double M = 72.64878 + 428.37911 * T + 0.000079 * T2;
    normalize_degrees(L);
    normalize_degrees(w);
    normalize_degrees(node);
    normalize_degrees(M);

    const PlanetPerturbationArgs& p = s.planet_perturbation_args;
    const auto [nu, G, H, theta] = uranus_neptune_arguments(p, T);
    // A local zeta, S - P, which is not the p.zeta = Q - P of the Jupiter and Saturn series. The
    // eta below, S - Q, does equal p.psi.
    const double zeta = p.S - p.P;
    const double eta = p.S - p.Q;

    // The last term of A is the great inequality's argument W = 2P - 6Q + 3S,
    // in radians like every other argument of these series.
    const double A = (0.864319 - 0.001583 * nu) * std::sin(H) + (0.082222 - 0.006833 * nu) * std::cos(H) +
                     0.036017 * std::sin(2 * H) - 0.003019 * std::cos(2 * H) + 0.008122 * std::sin(p.W);
    // C corrects the perihelion and B below the eccentricity; D is the correction of the axis.
    const double C = 0.120303 * std::sin(H) + (0.019472 - 0.000947 * nu) * std::cos(H) + 0.006179 * std::sin(2 * H);
    const double B = (-0.0003349 + 0.0000163 * nu) * std::sin(H) + 0.0020981 * std::cos(H) +
                     0.0001311 * std::cos(2 * H);
    const double D = -0.003825 * std::cos(H);
    // These terms bypass the elements: the sum is handed to the Kepler step as a direct correction
    // of the longitude and does not alter the returned L.
    const double dlon = (-0.038581 + 0.002031 * nu - 0.001910 * nu * nu) * std::cos(p.S + eta) +
                        (0.010122 - 0.000988 * nu) * std::sin(p.S + eta) +
                        (0.034964 - 0.001038 * nu + 0.000868 * nu * nu) * std::cos(2 * p.S + eta) +
                        0.005594 * std::sin(p.S + 3 * theta) - 0.014808 * std::sin(zeta) -
                        0.005794 * std::sin(eta) + 0.002347 * std::cos(eta) + 0.009872 * std::sin(theta) +
                        0.008803 * std::sin(2 * theta) - 0.004308 * std::sin(3 * theta);

    // The order A, C, B, D is deliberate: the members are longitude, perihelion, eccentricity and
    // axis. In alphabetical order the eccentricity would receive the perihelion's degrees.
    return perturbed_position(s, 8, 8, {L, e, i, w, node, kUranusA, M}, {A, C, B, D}, dlon, sun_lon, R);
}

BodyRecord neptune_position(AstroState& s, double T, double T2, double T3, double sun_lon, double R) {
    double L = 84.457994 + 219.885914 * T + 0.0003205 * T2 - 0.0000006 * T3;
    const double e = 0.00899704 + 0.00000633 * T - 0.000000002 * T2;
    const double i = 1.779242 - 0.0095436 * T - 0.0000091 * T2;
    double w = 276.045975 + 0.3256394 * T + 0.00014095 * T2 + 0.000004113 * T3;
    double node = 130.681389 + 1.098935 * T + 0.00024987 * T2 - 0.000004718 * T3;
    double M = 37.73063 + 218.46134 * T - 0.00007 * T2;
    normalize_degrees(L);
    normalize_degrees(w);
    normalize_degrees(node);
    normalize_degrees(M);

    const PlanetPerturbationArgs& p = s.planet_perturbation_args;
    const auto [nu, G, H, theta] = uranus_neptune_arguments(p, T);
    // Zeta and eta are measured from G here, where Uranus measures them from S, so the two
    // planets' formulas cannot share these lines.
    const double zeta = G - p.P;
    const double eta = G - p.Q;

    // At T = 0, H is -75.98 degrees and nu 0.1, and the three parts 0.572, -0.013 and 0.003 add up
    // to about 0.56 degree.
    const double A = (-0.589833 + 0.001089 * nu) * std::sin(H) + (-0.056094 + 0.004658 * nu) * std::cos(H) -
                     0.005992 * std::sin(2 * H);
    // Neptune's orbit is so nearly round that this small sum matters greatly: at T = 0 it is about
    // -0.027, and divided by e = 0.009 it moves the anomaly by 3.0 degrees on top of the 0.56 from
    // A.
    const double C = 0.024039 * std::sin(H) - 0.025303 * std::cos(H) + 0.006206 * std::sin(2 * H) -
                     0.005992 * std::cos(2 * H);
    const double B = 0.0004389 * std::sin(H) + 0.0004262 * std::cos(H) + 0.0001129 * std::sin(2 * H) +
                     0.0001089 * std::cos(2 * H);
    const double D = -0.000817 * std::sin(H) + 0.008189 * std::cos(H) + 0.000781 * std::cos(2 * H);
    // The last two terms are products of two angles' functions, so G enters here on its own and
    // not only through H and theta.
    const double dlon = -0.009556 * std::sin(zeta) - 0.005178 * std::sin(eta) + 0.002572 * std::sin(2 * theta) -
                        0.002972 * std::cos(2 * theta) * std::sin(G) - 0.002833 * std::sin(2 * theta) * std::cos(G);

    // The corrections go in as longitude, perihelion, eccentricity and axis, the same A, C, B, D
    // order as for Uranus.
    return perturbed_position(s, 9, 9, {L, e, i, w, node, kNeptuneA, M}, {A, C, B, D}, dlon, sun_lon, R);
}
