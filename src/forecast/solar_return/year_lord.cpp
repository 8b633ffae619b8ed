/*
 * Scores the points of the solar chart in two running tallies, solar_aphetic_status and
 * goodness_status, and picks the year's leading points from them. The passes add to what the
 * tallies already hold and reset nothing, so a second run would count everything twice. Order
 * matters: the birth lord is taken from the first tally before the element, house and angle passes
 * change it, while the alcocoden and anareta are read from the second after the Mars and Saturn
 * additions. solar_year_lord_analysis at the end fixes that order.
 */
#include "forecast/solar_return/year_lord.h"

#include <cmath>

#include "chart/signs.h"
#include "core/session.h"
#include "forecast/statistics/aspect_strength.h"
#include "forecast/solar_return/degree_rulers.h"
#include "natal/tables/dignity.h"
#include "natal/tables/point_table.h"
#include "natal/status/status_dignity.h"
#include "report/report_channels.h"

namespace {

// A number outside 0..13 yields 0, so a caller's addition lands in element 0, which the searches
// below do not examine.
int modern_ruler(const Session& s, int sign) {
    return sign >= 0 && sign <= 13 ? static_cast<int>(s.natal.modern_sign_ruler[sign]) : 0;
}
int classical_ruler(const Session& s, int sign) {
    return sign >= 0 && sign <= 13 ? static_cast<int>(s.natal.classical_sign_ruler[sign]) : 0;
}

}  // namespace

void solar_degree_pass(Session& s) {
    for (int i = 1; i <= 16; ++i) solar_degree_ruler(s, i, BandTable::Standard);
}

// Finds the lowest and highest score in one sweep, both starting from 0. The indices begin as
// division values of point 16 and stay if nothing replaces them. The look-ahead reads element 17
// when i is 16, so the array must reach that far.
void solar_year_lord_search(Session& s) {
    PointArray& ap = s.forecast.solar_aphetic_status;
    double minimum = 0, maximum = 0;
    int min_index = division_position(s.solar_positions[16], 1);
    int max_index = kDivisionRulerCycle[min_index];
    for (int i = 1; i <= 16; ++i) {
        if (ap[i] <= ap[i + 1] && ap[i] <= minimum) {
            minimum = ap[i];
            min_index = i;
            // The running maximum's look-ahead compares with the solar goodness of
            // the next body, which no stage fills: 0.
            if (maximum <= 0) {
                // Example: scores -2, 3, 1 make point 1 the minimum and point 2 the provisional
                // maximum; the next round confirms point 2 with its real score of 3.
                maximum = 0;
                max_index = i + 1;
            }
        }
        if (ap[i] > maximum) {
            maximum = ap[i];
            max_index = i;
        }
        if (ap[i + 1] < minimum) {
            minimum = ap[i + 1];
            min_index = i + 1;
        }
    }
    // Together with the lines below, the lowest point loses 10 and the highest gains 10. If both
    // indices are the same point, the changes cancel out.
    ap[min_index] -= 5;
    ap[max_index] += 5;
    s.forecast.solar_birth_lord = max_index;
    ap[max_index] += 5;
    ap[min_index] -= 5;
}

void solar_element_pass(Session& s) {
    ForecastState& f = s.forecast;
    for (int i = 1; i <= 16; ++i) {
        const int sign = sign_number(s.solar_positions[i]);
        for (int b : bodies_of_element(element_in_cycle(sign))) {
            s.goodness_status[b] += 1;
            f.solar_aphetic_status[b] += 3;
        }
        // When one body is both the modern and the classical ruler of the sign, it gains 2 here.
        s.goodness_status[modern_ruler(s, sign)] += 1;
        s.goodness_status[classical_ruler(s, sign)] += 1;
        f.solar_aphetic_status[modern_ruler(s, sign)] += 6;
    }
}

void solar_house_pass(Session& s) {
    ForecastState& f = s.forecast;
    for (int i = 1; i <= 16; ++i) {
        const int h = static_cast<int>(natal_house_of(s, s.solar_positions[i]));
        // The house number is used as a sign number: a point in house 5 credits the ruler of sign
        // 5.
        f.solar_aphetic_status[modern_ruler(s, h)] += 7;
    }
}

void solar_angle_pass(Session& s) {
    ForecastState& f = s.forecast;
    PointArray& ap = f.solar_aphetic_status;
    const PointArray& L = s.solar_positions;
    for (int i = 1; i <= 16; ++i) {
        const int sign = sign_number(L[i]);
        ap[modern_ruler(s, sign)] += 6;
        ap[recorded_exaltation_ruler(s, sign)] += 5;
    }
    constexpr double kSeventeenMinutes = 17.0 / 60;
    for (int i = 2; i <= 16; ++i) {
        const double d1 = std::fabs(L[i] - L[1]);
        if (d1 < kSeventeenMinutes) ap[i] += 3;
        // Closeness to point 1 costs 5 unless the point is also within 17 minutes of natal point
        // 1. At 0.2 degrees from solar point 1 and far from the natal one, the net is 3 - 5 = -2.
        if (std::fabs(L[i] - s.natal_positions[1]) > kSeventeenMinutes && d1 < 3) ap[i] -= 5;
        if (std::fabs(L[i] - s.solar_cusps[10]) < 2) ap[i] += 3;
        const double to_asc = std::fabs(L[i] - s.solar_cusps[1]);
        if (to_asc < 5) {
            ap[i] += 4;
            if (to_asc < 1.5) ap[i] += 2;
        }
    }
    // Each cusp's ruler gains 3, raised to 5 for cusp 10 and 6 for cusp 1.
    for (int c = 1; c <= 12; ++c) {
        const int r = modern_ruler(s, sign_number(s.solar_cusps[c]));
        ap[r] += 3;
        if (c == 10) ap[r] += 2;
        if (c == 1) ap[r] += 3;
    }
    // Adds to the earlier cusp bonuses: a point from 2 on, half a degree from cusp 1, collects 4 +
    // 2 + 2 = 8.
    for (int i = 1; i <= 16; ++i)
        for (int c = 1; c <= 12; ++c)
            if (std::fabs(s.solar_cusps[c] - L[i]) < 1) ap[i] += 2;
}

void solar_decan_and_division_pass(Session& s) {
    PointArray& ap = s.forecast.solar_aphetic_status;
    for (int i = 1; i <= 16; ++i) ap[division_ruler(s.solar_positions[i], 10)] += 1;
    for (int i = 1; i <= 16; ++i) ap[division_ruler(s.solar_positions[i], 5)] += 2;
}

void solar_malefic_dispositors(Session& s) {
    PointArray& g = s.goodness_status;
    for (int body : {kMars, kSaturn}) {
        const double x = s.solar_positions[body];
        g[recorded_exaltation_ruler(s, sign_number(x))] += 2;
        const int decan = division_ruler(x, 10);
        g[decan] += 4;
        goodness_status_pair_additions(s, decan, 10);
        const int five = division_ruler(x, 5);
        // The direct additions to this body total 22, or 26 if it also rules the decan, besides
        // what the pair helpers do.
        g[five] += 5;
        goodness_status_pair_additions(s, five, 5);
        g[five] += 6;
        goodness_status_pair_additions(s, five, 1);
        g[five] += 5;
        goodness_status_pair_deductions(s, five, 5);
        g[five] += 6;
        goodness_status_pair_deductions(s, five, 1);
    }
}

void solar_anareta_and_alcocoden(Session& s) {
    const PointArray& g = s.goodness_status;
    // The maximum starts at -150 so that negative scores can still win it.
    double minimum = g[1], maximum = -150;
    int min_index = 0, max_index = 0;
    for (int i = 1; i <= 10; ++i) {
        if (g[i] <= g[i + 1] && g[i] <= minimum) {
            minimum = g[i];
            min_index = i;
            // Here the look-ahead uses the neighbour's real score, so point 11 can be chosen
            // although the loop ends at 10.
            if (g[i + 1] >= maximum) {
                maximum = g[i + 1];
                max_index = i + 1;
            }
        }
        if (g[i] > maximum) {
            maximum = g[i];
            max_index = i;
        }
        if (g[i + 1] < minimum) {
            minimum = g[i + 1];
            min_index = i + 1;
        }
    }
    s.forecast.solar_alcocoden = max_index;
    s.forecast.solar_anareta = min_index;
    append_report_line(s, "statist_solar.txt", "Анарета Соляра" + s.planet_names[min_index]);
    append_report_line(s, "statist_solar.txt", "Aлькокоден Соляра" + s.planet_names[max_index]);
    s.current_text = "Aлькокоден Соляра";
}

void solar_year_lord_analysis(Session& s) {
    solar_degree_pass(s);
    solar_year_lord_search(s);
    solar_element_pass(s);
    append_report_line(s, "statist_solar.txt",
                       "Владыка рождения Coляра " +
                           s.planet_names[static_cast<std::size_t>(s.forecast.solar_birth_lord)]);
    solar_house_pass(s);
    // Without a birth time this whole pass is skipped, including its sign ruler additions; the
    // birth lord is already chosen by then.
    if (s.time_known()) solar_angle_pass(s);
    solar_decan_and_division_pass(s);
    solar_malefic_dispositors(s);
    solar_anareta_and_alcocoden(s);
    solar_second_degree_pass(s);
    solar_algol_penalty(s);
    transit_chart_aspect_strengths(s);
    natal_transit_aspect_strengths(s);
}
