#include "drawing/stars.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

constexpr double kRad = 3.1415926535898 / 180;
// The drawing angle's degree factor and the catalogue's second-of-time factor,
// rounded as the wheel drawing and the catalogue reduction have always used them.
constexpr double kDrawingRad = 0.0174533;
constexpr double kSecondOfTime = 0.0041667;

double years_since_epoch(double jd) { return (jd - 2415020) / 365.25 - 75; }

}  // namespace

double fold_angle_to_half_turn(double x, double y) {
    double n = std::floor(x / 180);
    double r = x - 180 * n + 180;
    if (y > 0) r -= 180;
    return r;
}

double star_obliquity(double jd) {
    double t = (jd - 2415020) / 36525;
    return 23.452294 - 0.0130125 * t - 0.00000164 * t * t + 0.000000503 * t * t * t;
}

StarOfDate star_of_date(const FixedStarRecord& star, double jd) {
    StarOfDate s;
    const double y_years = years_since_epoch(jd);
    const double eps = star_obliquity(jd);
    s.ra_epoch = 15.0 * star.ra_hours + 0.25 * star.ra_minutes + kSecondOfTime * star.ra_seconds;
    double dec = std::fabs(static_cast<double>(star.dec_degrees)) + star.dec_minutes / 60.0 +
                 star.dec_seconds / 3600.0;
    s.dec_epoch = star.dec_degrees < 0 ? -dec : dec;
    s.ra = s.ra_epoch + y_years * kSecondOfTime * star.ra_annual_variation;
    s.dec = s.dec_epoch + y_years * star.dec_annual_variation / 3600.0;

    double y = std::sin(kRad * s.ra) * std::cos(kRad * eps) + std::sin(kRad * eps) * std::tan(kRad * s.dec);
    double x = std::cos(kRad * s.ra);
    // At a right ascension of exactly 6 or 18 hours the cosine vanishes and the
    // arctangent is a quarter turn, on the side of y.
    double arctan = x != 0 ? std::atan(y / x) / kRad : (y >= 0 ? 90.0 : -90.0);
    s.longitude = fold_angle_to_half_turn(arctan, y);
    return s;
}

void fixed_star_positions(ViewerState& v, double jd) {
    v.viewer_bodies[0][0] = v.viewer_chart_parameters[1];

    constexpr int kStars = static_cast<int>(fixed_star_catalogue.size());
    std::vector<double> longitude(kStars + 1), magnitude(kStars + 1);
    for (int n = 1; n <= kStars; ++n) {
        const FixedStarRecord& star = fixed_star_catalogue[n - 1];
        StarOfDate s = star_of_date(star, jd);
        v.star_right_ascensions[n] = s.ra_epoch;
        longitude[n] = s.longitude;
        magnitude[n] = star.magnitude;
    }

    // Largest longitude first; on equal longitudes the lower star number first.
    std::vector<int> order(kStars);
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return longitude[a] > longitude[b]; });

    v.star_contacts.assign(1, StarContact{});
    for (int p = 0; p <= 10; ++p) {
        const double l = v.viewer_bodies[p][0];
        std::int16_t ordinal = 0;
        for (int n : order) {
            // The orb has no value at magnitude -2 and below; no such star is
            // catalogued, and one would make no contact.
            if (!(magnitude[n] > -2)) continue;
            double orb = 2 / (magnitude[n] + 2);
            if (longitude[n] - orb < l && l < longitude[n] + orb) {
                ++ordinal;
                v.star_contacts.push_back(
                    StarContact{static_cast<std::int16_t>(p), ordinal, (l - 90) * kDrawingRad});
            }
        }
    }
}
