#include "astro/sun_moon.h"

#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "common/numbers.h"

namespace {

double sin_deg(double x) { return std::sin(x * kDegToRad); }
double cos_deg(double x) { return std::cos(x * kDegToRad); }

// One periodic term of the lunar theory: multiples of D, M, M' and F, the
// coefficient in degrees, and the power of E by which the term is multiplied.
struct LunarTerm {
    int d, m, mp, f;
    double coefficient;
    int e_power;
};

constexpr LunarTerm kLongitudeTerms[] = {
    //  d   m  m'  f   coefficient  E^
    {0, 0, 1, 0, 6.28875, 0},
    {2, 0, -1, 0, 1.274018, 0},
    {2, 0, 0, 0, 0.658309, 0},
    {0, 0, 2, 0, 0.213616, 0},
    {0, 1, 0, 0, -0.185596, 1},
    {0, 0, 0, 2, -0.114336, 0},
    {2, 0, -2, 0, 0.058793, 0},
    {2, -1, -1, 0, 0.057212, 1},
    {2, 0, 1, 0, 0.05332, 0},
    {2, -1, 0, 0, 0.045874, 1},
    {0, -1, 1, 0, 0.041024, 1},
    {1, 0, 0, 0, -0.034718, 0},
    {0, 1, 1, 0, -0.030465, 1},
    {2, 0, 0, -2, 0.015326, 0},
    {0, 0, 1, 2, -0.012528, 0},
    {0, 0, -1, 2, -0.01098, 0},
    {4, 0, -1, 0, 0.010674, 0},
    {0, 0, 3, 0, 0.010034, 0},
    {4, 0, -2, 0, 0.008548, 0},
    {2, 1, -1, 0, -0.00791, 1},
    {2, 1, 0, 0, -0.006783, 1},
    {-1, 0, 1, 0, 0.005162, 0},
    {1, 1, 0, 0, 0.005, 1},
    {2, -1, 1, 0, 0.004049, 1},
    {2, 0, 2, 0, 0.003996, 0},
    {4, 0, 0, 0, 0.003862, 0},
    {2, 0, -3, 0, 0.003665, 0},
    {0, -1, 2, 0, 0.002695, 1},
    {-2, 0, 1, -2, 0.002602, 0},
    {2, -1, -2, 0, 0.002396, 1},
    {1, 0, 1, 0, -0.002349, 0},
    {2, -2, 0, 0, 0.002249, 2},
    {0, 1, 2, 0, -0.002125, 1},
    {0, 2, 0, 0, -0.002079, 2},
    {2, -2, -1, 0, 0.002059, 2},
    {2, 0, 1, -2, -0.001773, 0},
    {2, 0, 0, 2, -0.001595, 0},
    {4, -1, -1, 0, 0.00122, 1},
    {0, 0, 2, 2, -0.00111, 0},
    {-3, 0, 1, 0, 0.000892, 0},
    {2, 1, 1, 0, -0.000811, 1},
    {4, -1, -2, 0, 0.000761, 1},
    {0, -2, 1, 0, 0.000717, 2},
    {-2, -2, 1, 0, 0.000704, 2},
    {2, 1, -2, 0, 0.000693, 1},
    {2, -1, 0, -2, 0.000598, 1},
    {4, 0, 1, 0, 0.00055, 0},
    {0, 0, 4, 0, 0.000538, 0},
    {4, -1, 0, 0, 0.000521, 1},
    {-1, 0, 2, 0, 0.000486, 0},
};

constexpr LunarTerm kLatitudeTerms[] = {
    //  d   m  m'  f   coefficient  E^
    {0, 0, 0, 1, 5.128189, 0},
    {0, 0, 1, 1, 0.280606, 0},
    {0, 0, 1, -1, 0.277693, 0},
    {2, 0, 0, -1, 0.173238, 0},
    {2, 0, -1, 1, 0.055413, 0},
    {2, 0, -1, -1, 0.046272, 0},
    {2, 0, 0, 1, 0.032573, 0},
    {0, 0, 2, 1, 0.017198, 0},
    {2, 0, 1, -1, 0.009267, 0},
    {0, 0, 2, -1, 0.008823, 0},
    {2, -1, 0, -1, 0.008247, 1},
    {2, 0, -2, -1, 0.004323, 0},
    {2, 0, 1, 1, 0.0042, 0},
    {-2, -1, 0, 1, 0.003372, 1},
    {2, -1, -1, 1, 0.002472, 1},
    {2, -1, 0, 1, 0.002222, 1},
    {2, -1, -1, -1, 0.002072, 1},
    {0, -1, 1, 1, 0.001877, 1},
    {4, 0, -1, -1, 0.001828, 0},
    {0, 1, 0, 1, -0.001803, 1},
    {0, 0, 0, 3, -0.00175, 0},
    {0, -1, 1, -1, 0.00157, 1},
    {1, 0, 0, 1, -0.001487, 0},
    {0, 1, 1, 1, -0.001481, 1},
    {0, -1, -1, 1, 0.001417, 1},
    {0, -1, 0, 1, 0.00135, 1},
    {-1, 0, 0, 1, 0.00133, 0},
    {0, 0, 3, 1, 0.001106, 0},
    {4, 0, 0, -1, 0.00102, 0},
    {4, 0, -1, 1, 0.000833, 0},
    {0, 0, 1, -3, 0.000781, 0},
    {4, 0, -2, 1, 0.00067, 0},
    {2, 0, 0, -3, 0.000606, 0},
    {2, 0, 2, -1, 0.000597, 0},
    {2, -1, 1, -1, 0.000492, 1},
    {-2, 0, 2, -1, 0.00045, 0},
    {0, 0, 3, -1, 0.000439, 0},
    {2, 0, 2, 1, 0.000423, 0},
    {2, 0, -3, -1, 0.000422, 0},
    {2, 1, -1, 1, -0.000367, 1},
    {2, 1, 0, 1, -0.000353, 1},
    {4, 0, 0, 1, 0.000331, 0},
    {2, -1, 1, 1, 0.000317, 1},
    {2, -2, 0, -1, 0.000306, 2},
    {0, 0, 1, 3, -0.000283, 0},
};

// The Moon's mean arguments for one moment, in degrees.
struct MoonArguments {
    double L = 0;     // mean longitude L'
    double Mp = 0;    // mean anomaly M'
    double D = 0;     // mean elongation
    double F = 0;     // argument of latitude
    double node = 0;  // ascending node
    double E = 0;     // eccentricity factor of the Earth's orbit
};

// The Sun's mean anomaly with its long-period term, as the Sun theory forms it.
double sun_mean_anomaly(double T, double T2, double T3) {
    const double S = sin_deg(51.2 + 20.2 * T);
    double M = 358.475833 + 35999.04975 * T - 0.00015 * T2 - 0.0000033 * T3 - 0.001778 * S;
    return normalize_degrees(M);
}

MoonArguments moon_arguments(double T, double T2, double T3) {
    const double S = sin_deg(51.2 + 20.2 * T);
    const double V = 0.003964 * sin_deg(346.56 + 132.87 * T - 0.0091731 * T2);
    double node = 259.183275 - 1934.142 * T + 0.002078 * T2 + 0.0000022 * T3;
    normalize_degrees(node);
    const double N = sin_deg(node);

    MoonArguments a;
    a.node = node;
    a.L = 270.434164 + 481267.8831 * T - 0.001133 * T2 + 0.0000019 * T3 + 0.000233 * S + V + 0.001964 * N;
    a.Mp = 296.104608 + 477198.8491 * T + 0.009192 * T2 + 0.0000144 * T3 + 0.000817 * S + V + 0.002541 * N;
    a.D = 350.737486 + 445267.1142 * T - 0.001436 * T2 + 0.0000019 * T3 + 0.002011 * S + V + 0.001964 * N;
    a.F = 11.250889 + 483202.0251 * T - 0.003211 * T2 - 0.0000003 * T3 - 0.024691 * N + V -
          0.004328 * sin_deg(node + 275.05 - 2.3 * T);
    normalize_degrees(a.L);
    normalize_degrees(a.Mp);
    normalize_degrees(a.D);
    normalize_degrees(a.F);
    a.E = 1.0 - 0.002495 * T - 0.00000752 * T2;
    return a;
}

// e^(i k X) for the multiples -4..4 of the four lunar arguments, so that a
// term's sine is the imaginary part of a product instead of a sine of its own.
struct Cis {
    double re = 1, im = 0;
};
Cis operator*(const Cis& a, const Cis& b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }

struct LunarMultiples {
    static constexpr int kMax = 4;
    Cis D[2 * kMax + 1], M[2 * kMax + 1], Mp[2 * kMax + 1], F[2 * kMax + 1];

    LunarMultiples(const MoonArguments& a, double sun_M) {
        fill(D, a.D);
        fill(M, sun_M);
        fill(Mp, a.Mp);
        fill(F, a.F);
    }
    static void fill(Cis (&table)[2 * kMax + 1], double degrees) {
        const Cis one{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
        table[kMax] = {1, 0};
        for (int k = 1; k <= kMax; ++k) {
            table[kMax + k] = table[kMax + k - 1] * one;
            table[kMax - k] = {table[kMax + k].re, -table[kMax + k].im};
        }
    }
    double sine_of(const LunarTerm& t) const {
        return (D[kMax + t.d] * M[kMax + t.m] * Mp[kMax + t.mp] * F[kMax + t.f]).im;
    }
};

template <std::size_t N>
double lunar_series(const LunarTerm (&terms)[N], const LunarMultiples& multiples, double E) {
    const double e_powers[3] = {1.0, E, E * E};
    double sum = 0.0;
    for (const LunarTerm& t : terms) sum += t.coefficient * e_powers[t.e_power] * multiples.sine_of(t);
    return sum;
}

double latitude_from(const MoonArguments& a, const LunarMultiples& multiples, double T) {
    const double sum = lunar_series(kLatitudeTerms, multiples, a.E);
    return sum * (1.0 - 0.0004664 * cos_deg(a.node) - 0.0000754 * cos_deg(a.node + 275.05 - 2.3 * T));
}

bool publishes(const AstroState& s) { return s.variant != AstroVariant::Viewer; }

// A date part for the Julian-day routine: the nearest whole number, halves to
// even, kept within the 16-bit range of a date part.
int whole(double x) {
    if (!(x == x)) return 0;
    return static_cast<int>(std::clamp(num::round_half_even(x), -32768.0, 32767.0));
}

}  // namespace

BodyRecord sun_position(AstroState& s, double T, double T2, double T3, double& R) {
    double L = 279.69668 + 36000.76892 * T + 0.0003025 * T2;
    normalize_degrees(L);
    const double M = sun_mean_anomaly(T, T2, T3);
    const double e = 0.01675104 - 0.0000418 * T - 0.000000126 * T2;
    const KeplerResult k = kepler_to_geocentric(s, {.e = e, .M = M, .mode = 1.0});

    const double P1 = 153.23 + 22518.7541 * T;
    const double P2 = 216.57 + 45037.5082 * T;
    const double P3 = 312.69 + 32964.3577 * T;
    const double P4 = 350.74 + 445267.1142 * T - 0.00144 * T2;
    const double P5 = 231.19 + 20.2 * T;
    const double P6 = 353.4 + 65928.7155 * T;

    const double dlon = 0.00134 * cos_deg(P1) + 0.00154 * cos_deg(P2) + 0.002 * cos_deg(P3) +
                        0.00179 * sin_deg(P4) + 0.00178 * sin_deg(P5);
    double lon = k.nu + L - M + dlon;
    normalize_degrees(lon);
    R = 1.0000002 * (1.0 - e * cos_deg(k.E)) + 0.00000543 * sin_deg(P1) + 0.00001575 * sin_deg(P2) +
        0.00001627 * sin_deg(P3) + 0.00003076 * cos_deg(P4) + 0.00000927 * sin_deg(P6);

    if (publishes(s)) {
        s.natal_positions[1] = lon;
        s.natal_latitudes[1] = 0.0;
    }
    return {lon, L, M, 0.0, 0.0, 0.0, e, R};
}

namespace {

// The date selection and the latitude, with the Moon's arguments of the chart's
// moment already at hand.
void second_part(AstroState& s, double T, const MoonArguments& a, const LunarMultiples& multiples,
                 const ChartDayInputs& day) {
    const double mode = day.caller_mode;
    const bool year_forecast = day.forecast_mode == kYearForecast;
    double J = 2415020.0 + T * 36525.0;

    // The rules in their order; each one that holds replaces the day, so the
    // last one wins. The minutes and the zone of a rule's time take no part in
    // a Julian day.
    if (mode != 1 && mode != 1954) {  // A: the birth day and hour as typed
        J = julian_day_from_date(s, whole(s.work_year), whole(s.work_month), whole(day.birth_day), day.birth_hour,
                                 day.run_kind);
    }
    if (day.run_kind == 2) {  // B: a rectification run
        J = julian_day_from_date(s, whole(s.work_year), whole(s.work_month), whole(day.ut_birth_day),
                                 Var(s.chart_ut_hours), day.run_kind);
    }
    // C: an empty forecast zone counts as 0 from here on; the offset is a number
    // in this program's state, so it already reads 0 when no zone was set.
    if (year_forecast && day.forecast_pass > 0 && mode != 1954) {  // D: the solar-return search
        J = julian_day_from_date(s, whole(s.forecast_year), whole(s.forecast_month), whole(s.solar_search_day),
                                 day.forecast_whole_hour, day.run_kind);
    }
    if ((mode == 5 && !year_forecast) || (mode == 1954 && year_forecast)) {  // E
        J = julian_day_from_date(s, whole(s.work_year), whole(s.work_month), whole(s.work_day), s.ut_hours_for_jd,
                                 day.run_kind);
    }

    s.chart_jd = J;
    const double Tj = (J - 2415020.0) / 36525.0;
    s.ecliptic_obliquity = 23.452294 - 0.0130125 * Tj - 0.00000164 * Tj * Tj + 0.000000503 * Tj * Tj * Tj;

    if (mode != 5 && mode != 1 && !year_forecast) s.natal_latitudes[2] = latitude_from(a, multiples, T);
}

}  // namespace

BodyRecord moon_position(AstroState& s, double T, double T2, double T3, double M, const ChartDayInputs& day) {
    const MoonArguments a = moon_arguments(T, T2, T3);
    const LunarMultiples multiples(a, M);
    double perigee = a.L - a.Mp;
    normalize_degrees(perigee);
    perigee -= a.node;
    normalize_degrees(perigee);

    double lon = a.L + lunar_series(kLongitudeTerms, multiples, a.E);
    normalize_degrees(lon);

    if (publishes(s)) {
        s.natal_positions[2] = lon;
        second_part(s, T, a, multiples, day);
    }
    return {lon, a.L, a.Mp, perigee, a.node, 0.0, a.E, 0.0};
}

double moon_latitude(double T, double T2, double T3) {
    const MoonArguments a = moon_arguments(T, T2, T3);
    return latitude_from(a, LunarMultiples(a, sun_mean_anomaly(T, T2, T3)), T);
}
