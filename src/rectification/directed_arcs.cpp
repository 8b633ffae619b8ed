/*
 * Places a candidate chart's points on the equator, scores one life event against them, and rates
 * the Part of Fortune. The scoring call refreshes the equatorial points itself, then tests each
 * aspect of bodies 1 to 13 to three targets, first direct and then converse, adding hits to the
 * score held in the session's run state. Cusps, positions, latitudes and obliquity must already
 * belong to the candidate. The dignity rating is separate: it needs only longitudes and cusps, and
 * adds to scores already in the session.
 */
#include "rectification/directed_arcs.h"

#include <cmath>
#include <initializer_list>

#include "astro/equatorial.h"
#include "astro/house_of_longitude.h"
#include "chart/arcs.h"
#include "chart/points.h"
#include "chart/signs.h"
#include "core/chart_state.h"
#include "core/session.h"

double rect_mc_right_ascension(double sidereal_time_0h, double ut_hours, double east_longitude, double mc) {
    double ra = reduce_longitude(15 * (sidereal_time_0h + ut_hours + east_longitude / 15));
    // An ecliptic point's longitude and right ascension differ by under 3 degrees, so a gap above
    // 9 means the opposite end of the meridian. Sidereal time 6 h, universal time 12 h and 30
    // degrees east make 20 h, or 300 degrees; with the MC at 121 this becomes 120.
    if (short_separation(ra, mc) > 9) ra = reduce_longitude(ra - 180);
    return ra;
}

double rect_part_of_fortune(const Session& s) {
    return reduce_longitude(s.natal_cusps[1] + s.natal_positions[kMoon] - s.natal_positions[kSun]);
}

void rect_equatorial_points(Session& s) {
    s.rectification_run.mc_right_ascension = rect_mc_right_ascension(
        s.chart_state[kSiderealTimeBase].num(), s.chart_ut_hours, s.natal.birth_longitude, s.natal_cusps[10]);
    // Must precede the loop, whose last index, 19, converts this position.
    s.natal_positions[kPartOfFortune] = rect_part_of_fortune(s);
    for (int i = 1; i <= 19; ++i) {
        const Equatorial q = equatorial_from_ecliptic(s.natal_positions[i], s.natal_latitudes[i], s.ecliptic_obliquity);
        s.natal_declinations[i] = q.declination;
        s.natal_right_ascensions[i] = q.right_ascension;
    }
}

void rect_score_directed_arcs(Session& s) {
    RectificationRunState& r = s.rectification_run;
    const int code = static_cast<int>(s.life_event_code);
    // Checked before the code is used as an index.
    if (code < 0 || code > 33) return;
    const double event_age = s.rectification.event_age_years[code];
    // Cleared records hold age 0, so this also leaves the equatorial points untouched for an event
    // not entered.
    if (event_age == 0) return;
    rect_equatorial_points(s);
    const double age = r.person_age_years;
    const int r5 = r.natal_cusp5_ruler, r7 = r.natal_cusp7_ruler;
    // The miss in years, at one degree of arc per year.
    auto d = [event_age](double arc) { return std::fabs(event_age - arc); };
    for (int p : {kMoon, kMC, kPartOfFortune}) {
        // The Part of Fortune is converted afresh with latitude 0, not taken from the stored right
        // ascensions.
        const double target = p == kMoon ? s.natal_right_ascensions[kMoon]
                              : p == kMC ? r.mc_right_ascension
                                         : equatorial_from_ecliptic(s.natal_positions[kPartOfFortune], 0,
                                                                    s.ecliptic_obliquity)
                                               .right_ascension;
        for (int a = 0; a <= 180; a += 30) {
            for (int m = 1; m <= 13; ++m) {
                const double ra = s.natal_right_ascensions[m];
                double x = ra + a;
                // Takes off a turn only when the point is more than a full circle past the target:
                // 350 + 120 = 470 against 100 becomes 110, an arc of 10.
                if (x > 360 && x > target + 360) x -= 360;
                const double arc = std::fabs(x - target);
                if (a == 30 || a == 150 || m == p || arc > age) continue;
                if (p == kMC && 360 - target < x && x < target && ra < 345) continue;
                const bool close = (p == kMC && m == r7 && d(arc) < 0.7) || (code < 9 && d(arc) < 0.18) ||
                                   (p == kMoon && m == r5 && d(arc) < 1.2);
                const bool span = (a == 180 && p == kMC && m == r7) || (a != 180 && arc > 15 && arc < 50) ||
                                  (a == 180 && m == r5 && arc > 19 && arc < 30);
                const bool mover = (m == r5 && arc < 25) || (m == kUranus && p == kMoon) || m == kVenus ||
                                   m == kMoon || m == r7 || (p == kMoon && m == kSun);
                // For code 1 at event age 30, Venus at 40 with aspect 60 reaches 100; a Moon at
                // 69.9 gives arc 30.1, a miss of 0.1, and scores if the person's age is at least
                // 30.1.
                if (close && span && mover) r.candidate_score += 6;
            }
            // With no aspect added, direct and converse points coincide.
            if (a == 0) continue;
            for (int m = 1; m <= 13; ++m) {
                double x = s.natal_right_ascensions[m] - a;
                if (x < 0) x += 360;
                const double arc = std::fabs(x - target);
                const bool close = (p == kPartOfFortune && m == kMoon && d(arc) < 0.6) ||
                                   (p == kMC && m == kMoon && d(arc) < 0.6) || d(arc) < 0.1 ||
                                   (m == r7 && d(arc) < 0.6);
                const bool angle = a == 60 || a == 120;
                // Codes below 5 include only the marriages among the button codes. The limit of 50
                // also drops the Moon's aspects to itself, whose arcs are at least 60.
                const bool span = arc > 15 && arc < 50 && code < 5;
                const bool mover = (p == kMoon && m == kSun && arc < age) || m == kVenus || m == kMoon || m == r7;
                if (close && angle && span && mover) r.candidate_score += 5;
            }
        }
    }
}

// The rules add up, so a second call would count everything twice.
void rect_part_of_fortune_dignity(Session& s) {
    const double f = rect_part_of_fortune(s);
    s.natal_positions[kPartOfFortune] = f;
    double& aphetic = s.aphetic_status[kPartOfFortune];
    double& accidental = s.natal.accidental_dignity_score[kPartOfFortune];
    const int n = sign_number(f);
    auto dist = [&](int k) { return short_separation(f, s.natal_positions[k]); };
    const int house = house_of_longitude(s.natal_cusps, f);
    auto in = [](int v, std::initializer_list<int> set) {
        for (int x : set)
            if (v == x) return true;
        return false;
    };
    if (in(n, {2, 12})) accidental += 5;
    if (in(n, {7, 9, 4, 5})) accidental += 4;
    if (n == 3) accidental += 3;
    if (n == 6) accidental += 2;
    // Either body earns the bonus, and both together earn it once.
    if (dist(kVenus) < 5 || dist(kJupiter) < 5) aphetic += 5, accidental += 5;
    if ((dist(kVenus) > 117 && dist(kVenus) < 123) || (dist(kJupiter) > 117 && dist(kJupiter) < 123))
        aphetic += 4, accidental += 4;
    if ((dist(kVenus) > 57 && dist(kVenus) < 63) || (dist(kJupiter) > 57 && dist(kJupiter) < 63))
        aphetic += 3, accidental += 3;
    if (dist(kNorthNode) < 3) accidental += 3;
    // Each of the twelve houses appears in just one house rule here and below.
    if (in(house, {1, 10})) accidental += 5;
    if (in(house, {7, 4, 11})) accidental += 4;
    if (in(house, {2, 5})) accidental += 3;
    if (house == 9) accidental += 2;
    if (house == 3) accidental += 1;
    if (in(n, {8, 9, 10, 11})) accidental -= 5;
    if (dist(kMars) < 5 || dist(kSaturn) < 5) accidental -= 5;
    // Separation never exceeds 180, so this is an opposition within 3 degrees; Mars and Saturn are
    // charged separately.
    if (dist(kMars) > 177) accidental -= 4;
    if (dist(kSaturn) > 177) accidental -= 4;
    if (dist(kMars) > 87 && dist(kMars) < 93) accidental -= 3;
    if (dist(kSaturn) > 87 && dist(kSaturn) < 93) accidental -= 3;
    if (dist(kSouthNode) < 5) accidental -= 3;
    if (house == 12) accidental -= 5;
    if (in(house, {8, 6})) accidental -= 4;
    if (dist(kSun) < 8.5) aphetic -= 5, accidental -= 5;
    // From 8.5 up to 17 degrees from the Sun neither score changes.
    if (dist(kSun) >= 17) aphetic += 5, accidental += 5;
}
