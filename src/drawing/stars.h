// The fixed-star catalogue of the viewer and the contacts of the stars with the
// Ascendant, the lights and the planets up to Pluto.
#pragma once

#include <array>

#include "drawing/viewer_state.h"

// One star at the catalogue's epoch. The sign of the whole declination rides on
// dec_degrees; a star with dec_degrees 0 counts as north.
struct FixedStarRecord {
    float ra_hours, ra_minutes, ra_seconds;
    float ra_annual_variation;  // seconds of time a Julian year
    float dec_degrees, dec_minutes, dec_seconds;
    float dec_annual_variation;  // seconds of arc a Julian year, positive northward
    float magnitude;
};

// 107 stars in ascending right ascension; star number n is element n - 1.
extern const std::array<FixedStarRecord, 107> fixed_star_catalogue;

// The catalogue's epoch, Julian day (the start of 1975).
inline constexpr double star_catalogue_epoch = 2415020 + 75 * 365.25;

// An arctangent x (degrees) put into the half turn that the sign of y chooses:
// 0..180 when y > 0, 180..360 otherwise.
double fold_angle_to_half_turn(double x, double y);

// A star brought to the date: ecliptic longitude (degrees) and the parts of the
// computation that a reader may want to check.
struct StarOfDate {
    double ra_epoch = 0;   // right ascension at the epoch, degrees
    double dec_epoch = 0;  // declination at the epoch, degrees
    double ra = 0, dec = 0;
    double longitude = 0;
};
StarOfDate star_of_date(const FixedStarRecord& star, double jd);

// Obliquity of the ecliptic of the date, degrees, as the star conversion uses it.
double star_obliquity(double jd);

// Rewrites star_right_ascensions and star_contacts for the chart computed last
// at Julian day jd, after copying the Ascendant into viewer_bodies record 0.
void fixed_star_positions(ViewerState& v, double jd);
