/*
 * Turns a Julian day into the sixteen body records of a chart, in an order where later steps read
 * what earlier ones leave in the state. The Sun comes first, since its longitude and mean anomaly
 * feed the others. The Moon's record then supplies the node, and Mars leaves the perturbation
 * terms that Jupiter to Neptune read.
 */
#include "astro/bodies.h"

#include "astro/angles.h"
#include "astro/planets.h"
#include "astro/pluto_chiron.h"
#include "astro/sun_moon.h"

double south_node_longitude(double north_node) {
    return north_node > 180 ? north_node - 180 : north_node + 180;
}

void compute_chart_bodies(AstroState& s, double jd, const ChartDayInputs& day) {
    const bool viewer = s.variant == AstroVariant::Viewer;
    // Julian centuries of 36525 days from noon on 31 December 1899; earlier dates give a negative
    // T.
    const double T = (jd - 2415020.0) / 36525.0;
    const double T2 = T * T;
    const double T3 = T2 * T;

    double R = 0;
    s.body_records[1] = sun_position(s, T, T2, T3, R);
    const double sun_lon = s.body_records[1][0];
    const double M = s.body_records[1][2];

    // At T = 1 the sum is 149574.794677, which reduces to 174.794677.
    const double M1 = normalized_degrees(102.27938 + 149472.51529 * T + 0.000007 * T2);
    const double M2 = normalized_degrees(212.60322 + 58517.80387 * T + 0.001286 * T2);
    const double M4 = normalized_degrees(319.51913 + 19139.85475 * T + 0.000181 * T2);
    const double M5 = normalized_degrees(225.32833 + 3034.69202 * T - 0.000722 * T2);
    const double M6 = normalized_degrees(175.46622 + 1221.55147 * T - 0.000502 * T2);

    // Every body is computed for the chart's own moment; the Moon's date
    // selection only chooses chart_jd and the obliquity.
    s.body_records[2] = moon_position(s, T, T2, T3, M, day);

    // Mercury .. Neptune; each planet's latitude reaches the chart unless the
    // caller asks for longitudes only (mode 1) or a year forecast runs.
    const bool planet_latitudes = !viewer && day.caller_mode != 1 && day.forecast_mode != kYearForecast;
    // The latitude must be copied at once, because the next planet overwrites the single field
    // that holds it.
    const auto planet = [&](int k, const BodyRecord& record) {
        s.body_records[k] = record;
        if (planet_latitudes) s.natal_latitudes[k] = s.last_geocentric_latitude;
    };
    planet(3, mercury_position(s, T, T2, T3, M1, M2, M5, R, sun_lon));
    planet(4, venus_position(s, T, T2, T3, M, M2, M5, R, sun_lon));
    planet(5, mars_position(s, T, T2, T3, M, M2, M4, M5, R, sun_lon));
    planet(6, jupiter_position(s, T, T2, T3, M5, R, sun_lon));
    // From Saturn on, sun_lon comes before R, the reverse of the calls above.
    planet(7, saturn_position(s, T, T2, T3, M6, sun_lon, R));
    planet(8, uranus_position(s, T, T2, T3, sun_lon, R));
    planet(9, neptune_position(s, T, T2, T3, sun_lon, R));
    pluto_chiron_positions(s, T, T2, T3, jd);

    const double node = s.body_records[2][4];
    const double lilith = normalized_degrees(154.329556 + 4069.034033 * T - 0.010325 * T2);
    const double south_node = south_node_longitude(node);
    // The two slots must stay distinct, or the later write would replace the other point.
    const int lilith_slot = viewer ? 13 : 15;
    const int south_slot = viewer ? 15 : 13;
    s.body_records[12][0] = node;
    s.body_records[lilith_slot][0] = lilith;
    s.body_records[south_slot][0] = south_node;

    // Years here, not centuries: 51.429 degrees a year is a turn in about 7 years, 0.5105 one in
    // about 705.
    const double Y = (jd - 2415020.0) / 365.25;
    s.body_records[14][0] = normalized_degrees(134.7 + 51.429 * Y);
    s.body_records[16][0] = normalized_degrees(170.7 + 0.5105 * Y);

    if (!viewer) {
        for (int slot = 12; slot <= 16; ++slot) s.natal_positions[slot] = s.body_records[slot][0];
    }
}
