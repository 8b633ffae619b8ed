/*
 * Checks the fixed star rows, their conversion to right ascension, declination and longitude of a
 * date, and the contacts between stars and chart points. Sky works out star longitudes and orbs
 * through star_of_date, and the contact tests compare its counts with the list that
 * fixed_star_positions leaves in the ViewerState. The Ascendant goes in through
 * viewer_chart_parameters[1] and comes back as contact body 0. Bodies meant to have no contact are
 * parked on a longitude that no orb covers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "drawing/stars.h"

namespace {

// Star numbers count from 1, so star 41 is element 40; at() throws for a number outside the
// catalogue.
const FixedStarRecord& star(int n) { return fixed_star_catalogue.at(n - 1); }

TEST(StarCatalogue, KeepsItsTellingRowsAndRightAscensionOrder) {
    const FixedStarRecord& sirius = star(41);
    EXPECT_FLOAT_EQ(sirius.magnitude, -1.46f);
    EXPECT_FLOAT_EQ(sirius.dec_degrees, -16);
    EXPECT_FLOAT_EQ(star(44).dec_minutes, 65);
    EXPECT_FLOAT_EQ(star(76).ra_annual_variation, -0.15f);
    EXPECT_FLOAT_EQ(star(107).ra_seconds, 30.8f);
    double last = -1;
    for (int n = 1; n <= 107; ++n) {
        const FixedStarRecord& s = star(n);
        // Degrees: 15 per hour, 0.25 per minute, 1/240 per second, so 30.8 seconds add about
        // 0.128. The strict comparison below also rejects two stars at the same right ascension.
        double ra = 15.0 * s.ra_hours + 0.25 * s.ra_minutes + s.ra_seconds / 240;
        EXPECT_GT(ra, last) << "star " << n;
        last = ra;
        // Every orb 2 / (m + 2) must have a value.
        EXPECT_GT(s.magnitude, -2) << "star " << n;
        EXPECT_LE(s.magnitude, 4.3f) << "star " << n;
    }
}

TEST(StarPositions, AtTheEpochAndAtJ2000) {
    EXPECT_NEAR(star_obliquity(star_catalogue_epoch), 23.4425339, 1e-6);
    EXPECT_NEAR(star_obliquity(2451545.0), 23.4392804, 1e-6);

    StarOfDate s1 = star_of_date(star(1), star_catalogue_epoch);
    EXPECT_NEAR(s1.ra, 1.7729, 1e-4);
    EXPECT_NEAR(s1.dec, 28.9525, 1e-4);
    EXPECT_NEAR(s1.longitude, 13.96, 0.01);

    s1 = star_of_date(star(1), 2451545.0);
    EXPECT_NEAR(s1.ra, 2.0969, 1e-4);
    EXPECT_NEAR(s1.dec, 29.0907, 1e-4);
    EXPECT_NEAR(s1.longitude, 14.31, 0.01);

    StarOfDate s7 = star_of_date(star(7), 2451545.0);
    // Star 7 follows star 1 in right ascension, yet its far southern declination puts its
    // longitude back at 345.31, so this row depends on the correct half turn.
    EXPECT_NEAR(s7.dec, -57.2365, 1e-4);
    EXPECT_NEAR(s7.longitude, 345.31, 0.01);
    EXPECT_NEAR(star_of_date(star(41), 2451545.0).longitude, 104.08, 0.01);

    // dec_degrees 0 counts as north.
    EXPECT_NEAR(star_of_date(star(32), star_catalogue_epoch).dec_epoch, 0.3164, 1e-4);
}

TEST(StarPositions, FoldIntoTheHalfTurnOfY) {
    // The sign of the second argument picks the half: positive gives 0 to 180, negative 180 to
    // 360. Thus -30 becomes 150 or 330, and 30 stays or becomes 210.
    EXPECT_DOUBLE_EQ(fold_angle_to_half_turn(30, 1), 30);
    EXPECT_DOUBLE_EQ(fold_angle_to_half_turn(-30, 1), 150);
    EXPECT_DOUBLE_EQ(fold_angle_to_half_turn(30, -1), 210);
    EXPECT_DOUBLE_EQ(fold_angle_to_half_turn(-30, -1), 330);
}

TEST(StarPositions, QuarterTurnRightAscensionHasNoZeroDivisor) {
    // At 6 h and 18 h the cosine of the right ascension vanishes. On these two meridians the
    // longitude equals the right ascension, hence 90 and 270 below.
    FixedStarRecord on_6h{6, 0, 0, 0, 10, 0, 0, 0, 1};
    FixedStarRecord on_18h{18, 0, 0, 0, -10, 0, 0, 0, 1};
    // 0.0041667 * 0 keeps the right ascension at exactly 90 and 270 degrees at the epoch.
    double l6 = star_of_date(on_6h, star_catalogue_epoch).longitude;
    double l18 = star_of_date(on_18h, star_catalogue_epoch).longitude;
    EXPECT_TRUE(std::isfinite(l6));
    EXPECT_NEAR(l6, 90, 1e-9);
    EXPECT_NEAR(l18, 270, 1e-9);
}

// The star longitudes of a date, with their orbs.
struct Sky {
    // Indexed by star number; slot 0 is never filled or read.
    double longitude[108];
    double orb[108];
    explicit Sky(double jd) {
        for (int n = 1; n <= 107; ++n) {
            longitude[n] = star_of_date(star(n), jd).longitude;
            // Brighter stars reach further: magnitude -1.46 gives 2 / 0.54, about 3.7 degrees, and
            // magnitude 4.3 about 0.32.
            orb[n] = 2 / (star(n).magnitude + 2.0);
        }
    }
    int stars_touching(double l) const {
        int k = 0;
        for (int n = 1; n <= 107; ++n)
            if (longitude[n] - orb[n] < l && l < longitude[n] + orb[n]) ++k;
        return k;
    }
    double free_longitude() const {
        for (double l = 0.5; l < 360; l += 0.25)
            if (stars_touching(l) == 0) return l;
        // No gap was found; callers assert a result of at least 0 before using it.
        return -1;
    }
};

TEST(StarContacts, AscendantSiriusAndStrictOrbs) {
    const double jd = 2451545.0;
    Sky sky(jd);
    const double free = sky.free_longitude();
    ASSERT_GE(free, 0);

    ViewerState v;
    for (int p = 1; p <= 16; ++p) v.viewer_bodies[p][0] = free;
    v.viewer_chart_parameters[1] = sky.longitude[41];  // Ascendant on Sirius
    // The Sun exactly on the edge of Sirius's orb: no contact.
    v.viewer_bodies[1][0] = sky.longitude[41] + sky.orb[41];
    // The Moon just inside it.
    v.viewer_bodies[2][0] = sky.longitude[41] + sky.orb[41] - 1e-6;
    fixed_star_positions(v, jd);

    EXPECT_EQ(v.viewer_bodies[0][0], sky.longitude[41]);
    // This is the right ascension at the catalogue epoch, not the 2.0969 that star 1 has at jd.
    EXPECT_NEAR(v.star_right_ascensions[1], 1.7729, 1e-4);
    int asc = 0, sun = 0, moon = 0, other = 0;
    for (int k = 1; k <= star_contact_count(v); ++k) {
        const StarContact& c = v.star_contacts[k];
        if (c.contact_body == 0) {
            ++asc;
            EXPECT_EQ(c.contact_ordinal, asc);
            // Radians from longitude less 90 degrees. The tolerance is tight enough to require the
            // rounded factor 0.0174533; a full-precision pi / 180 would differ by about 1e-7 here.
            EXPECT_NEAR(c.contact_angle, (sky.longitude[41] - 90) * 0.0174533, 1e-9);
        } else if (c.contact_body == 1) {
            ++sun;
        } else if (c.contact_body == 2) {
            ++moon;
        } else {
            ++other;
        }
    }
    EXPECT_EQ(asc, sky.stars_touching(sky.longitude[41]));
    EXPECT_GE(asc, 1);
    // Not simply 0: Sirius drops out at its edge, but another star's orb may cover the same
    // longitude.
    EXPECT_EQ(sun, sky.stars_touching(v.viewer_bodies[1][0]));
    EXPECT_GE(moon, 1);
    EXPECT_EQ(other, 0);
}

TEST(StarContacts, ContactsOfAPointAreNumberedFromTheLargestLongitudeDown) {
    const double jd = 2451545.0;
    Sky sky(jd);
    // A longitude where two or more stars overlap.
    double spot = -1;
    for (double l = 0; l < 360 && spot < 0; l += 0.01)
        if (sky.stars_touching(l) >= 2) spot = l;
    ASSERT_GE(spot, 0) << "the catalogue has no overlapping orbs";
    const double free = sky.free_longitude();

    ViewerState v;
    v.viewer_chart_parameters[1] = free;
    for (int p = 1; p <= 16; ++p) v.viewer_bodies[p][0] = free;
    v.viewer_bodies[5][0] = spot;  // Mars
    fixed_star_positions(v, jd);
    ASSERT_EQ(star_contact_count(v), sky.stars_touching(spot));
    for (int k = 1; k <= star_contact_count(v); ++k) {
        // Only one body has contacts, so its ordinals must equal the positions in the list.
        EXPECT_EQ(v.star_contacts[k].contact_body, 5);
        EXPECT_EQ(v.star_contacts[k].contact_ordinal, k);
    }
}

TEST(StarContacts, AChartWithoutContactsEmptiesTheList) {
    const double jd = 2451545.0;
    Sky sky(jd);
    ViewerState v;
    v.viewer_chart_parameters[1] = sky.longitude[41];
    fixed_star_positions(v, jd);
    // The list must hold something first, or the later count of 0 would not show that a new run
    // clears old contacts.
    ASSERT_GT(star_contact_count(v), 0);

    const double free = sky.free_longitude();
    v.viewer_chart_parameters[1] = free;
    for (int p = 1; p <= 16; ++p) v.viewer_bodies[p][0] = free;
    fixed_star_positions(v, jd);
    EXPECT_EQ(star_contact_count(v), 0);
    // Chiron .. Proserpina take no part even on a star.
    v.viewer_bodies[11][0] = sky.longitude[41];
    fixed_star_positions(v, jd);
    EXPECT_EQ(star_contact_count(v), 0);
}

}  // namespace
