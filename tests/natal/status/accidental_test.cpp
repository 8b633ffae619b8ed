#include <gtest/gtest.h>

#include "natal/status/status_accidental.h"
#include "natal/status/status_engine_fixture.h"

namespace {

class StatusAccidental : public StatusEngineTest {
protected:
    double aphetic(int k) const { return s.aphetic_status[k]; }
    double accidental(int k) const { return ns.accidental_dignity_score[k]; }
    double quality(int planet, PlanetQuality q) const { return s.profession.planet_qualities[planet][q]; }
};

TEST_F(StatusAccidental, DistanceFromTheSunIsTakenTheShortWayRound) {
    const struct {
        double sun, body;
        double aphetic, accidental;
    } cases[] = {
        {100, 100 + 10.0 / 60, 3, 3},  // within 17'
        {0, 17.0 / 60, 0, 0},          // exactly 17': nothing
        {100, 116, -1, -2},
        {100, 108, -4, -7},
        {100, 83, 5, 5},  // exactly 17 degrees counts as far
        {100, 130, 5, 5},
        {1, 359, -4, -7},  // 2 degrees across 0 Aries
        {359.9, 0.05, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sun << " " << c.body);
        Session fresh{platform, folder.path()};
        fresh.natal_positions[1] = c.sun;
        for (int k = 2; k <= 16; ++k) fresh.natal_positions[k] = c.sun + 180;  // far away
        fresh.natal_positions[2] = c.body;
        accidental_distance_from_sun(fresh);
        EXPECT_DOUBLE_EQ(fresh.aphetic_status[2], c.aphetic);
        EXPECT_DOUBLE_EQ(fresh.natal.accidental_dignity_score[2], c.accidental);
        EXPECT_DOUBLE_EQ(fresh.aphetic_status[3], 5);
    }
}

TEST_F(StatusAccidental, HousesScoreByTheirTable) {
    // Equal houses from 0 Aries: house h is sign h. The Moon gains 2 more in an
    // even sign below the horizon (houses I..VI).
    const double aphetic_by_house[13] = {0, 5, 5, 1, 6, 3, 2, 4, 0, 2, 5, 4, 0};
    const double accidental_by_house[13] = {0, 5, 3, 1, 4, 3, -2, 4, -2, 2, 5, 4, -5};
    for (int h = 1; h <= 12; ++h) {
        SCOPED_TRACE(h);
        Session fresh{platform, folder.path()};
        for (int c = 1; c <= 13; ++c) fresh.natal_cusps[c] = 30.0 * ((c - 1) % 12);
        for (int k = 1; k <= 16; ++k) fresh.natal_positions[k] = 30.0 * (h - 1) + 15;
        fresh.planet_state[2] = h == 12 ? "POR" : "DOB";
        accidental_houses(fresh);
        EXPECT_DOUBLE_EQ(fresh.aphetic_status[2], aphetic_by_house[h]);
        EXPECT_DOUBLE_EQ(fresh.natal.accidental_dignity_score[2], accidental_by_house[h]);
        // Only the Moon is well placed here (the rest are ""); an afflicted Moon in
        // house XII leaves the house's condition unchanged.
        EXPECT_DOUBLE_EQ(fresh.natal.house_lord_condition_score[h], h == 12 ? 0 : 2);
    }
}

TEST_F(StatusAccidental, SectBonusOfMercuryFollowsItsSectorCounts) {
    const struct {
        double longitude, odd, even, aphetic;
    } cases[] = {
        {255, 6, 4, 2 + 2},  // Sagittarius, house IX: day sect when odd sectors lead
        {255, 4, 6, 2},
        {255, 5, 5, 2},
        {45, 4, 6, 3 + 2},  // Taurus, house II: night sect when even sectors lead
        {45, 6, 4, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.longitude << " " << c.odd << ":" << c.even);
        Session fresh{platform, folder.path()};
        for (int h = 1; h <= 13; ++h) fresh.natal_cusps[h] = 30.0 * ((h - 1) % 12);
        for (int k = 1; k <= 16; ++k) fresh.natal_positions[k] = 100;
        fresh.natal_positions[3] = c.longitude;
        fresh.natal.odd_harmonic_aspect_count[3] = c.odd;
        fresh.natal.even_harmonic_aspect_count[3] = c.even;
        accidental_houses(fresh);
        EXPECT_DOUBLE_EQ(fresh.aphetic_status[3], c.aphetic);
    }
}

TEST_F(StatusAccidental, HouseStepsNeedTheBirthTime) {
    s.birth_time_unknown = 1;
    s.vedic.vedic_benefic_aspect_count[3] = 2;
    accidental_dignity_and_house_scores(s);
    for (int h = 1; h <= 12; ++h) EXPECT_DOUBLE_EQ(nt.house_lord_condition_score[h], 0) << h;
    // Without the houses only the sign rulers, the distance from the Sun and the
    // contacts give points: Mars rules the Sun's sign Aries and no cusp is read.
    Session timed{platform, folder.path()};
    fill_dignity_tables(timed);
    timed.natal_positions = s.natal_positions;
    timed.natal_cusps = s.natal_cusps;
    timed.vedic.vedic_benefic_aspect_count[3] = 2;
    accidental_dignity_and_house_scores(timed);
    EXPECT_DOUBLE_EQ(timed.natal.house_lord_condition_score[3], 4);
    EXPECT_DOUBLE_EQ(timed.natal.house_lord_condition_score[4], -4);  // equal counts
    EXPECT_GT(timed.aphetic_status[5], s.aphetic_status[5]);
}

TEST_F(StatusAccidental, SuperiorPlanetsOnEitherSideOfTheSun) {
    const struct {
        double asc, sun, planet;
        int k;
        double aphetic, heat, dryness, moisture, cold;
    } cases[] = {
        // Mars behind the Sun, both below the horizon.
        {0, 100, 80, 5, 2, 1, 1, 0, 0},
        {0, 100, 80, 6, 2, 1, 0, 1, 0},
        {0, 100, 80, 7, 2, 0, 0, 1, 1},
        // Behind across 0 Aries: Mars at 355 with the Sun at 5, both in house VI.
        {200, 5, 355, 5, 2, 1, 1, 0, 0},
        // Ahead across 0 Aries, both in house VI: the dryness of Mars.
        {200, 355, 5, 5, 0, 0, 1, 0, 0},
        {200, 355, 5, 6, 0, 0, 0, 1, 0},
        // Ahead, both above the horizon in houses IV..IX.
        {0, 100, 130, 7, 0, 0, 1, 0, 0},
        // Behind across 0 Aries, but in house XII, above the Sun's house I.
        {0, 2, 350, 5, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sun << " " << c.planet << " body " << c.k);
        Session fresh{platform, folder.path()};
        for (int h = 1; h <= 13; ++h) fresh.natal_cusps[h] = std::fmod(c.asc + 30.0 * ((h - 1) % 12), 360.0);
        fresh.natal_cusps[13] = fresh.natal_cusps[1];
        for (int k = 1; k <= 16; ++k) fresh.natal_positions[k] = c.sun + 180;
        fresh.natal_positions[1] = c.sun;
        fresh.natal_positions[c.k] = c.planet;
        accidental_sides_of_sun(fresh);
        EXPECT_DOUBLE_EQ(fresh.aphetic_status[c.k], c.aphetic);
        EXPECT_DOUBLE_EQ(fresh.natal.accidental_dignity_score[c.k], c.aphetic);
        EXPECT_DOUBLE_EQ(fresh.profession.planet_qualities[c.k][kHeat], c.heat);
        EXPECT_DOUBLE_EQ(fresh.profession.planet_qualities[c.k][kDryness], c.dryness);
        EXPECT_DOUBLE_EQ(fresh.profession.planet_qualities[c.k][kMoisture], c.moisture);
        EXPECT_DOUBLE_EQ(fresh.profession.planet_qualities[c.k][kCold], c.cold);
    }
}

TEST_F(StatusAccidental, MercuryAndVenusOnEitherSideOfTheSun) {
    const struct {
        double sun, planet;
        int k;
        double accidental, heat, dryness, moisture;
    } cases[] = {
        {100, 90, 4, -2, 1, 0, 1},  // Venus behind, same house
        {100, 90, 3, -2, 1, 0, 0},  // Mercury behind
        {100, 110, 3, 2, 0, 1, 0},  // Mercury ahead, same house
        {100, 110, 4, 2, 0, 0, 1},
        {100, 100, 4, 2, 0, 0, 1},  // at the Sun's longitude: the "ahead" side
        {2, 340, 4, 0, 0, 0, 0},    // behind across 0 Aries, in house XII: nothing
        {340, 2, 3, 0, 0, 0, 0},    // ahead across 0 Aries, in house I below the Sun's XII
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sun << " " << c.planet << " body " << c.k);
        Session fresh{platform, folder.path()};
        for (int h = 1; h <= 13; ++h) fresh.natal_cusps[h] = 30.0 * ((h - 1) % 12);
        for (int k = 1; k <= 16; ++k) fresh.natal_positions[k] = c.sun + 180;
        fresh.natal_positions[1] = c.sun;
        fresh.natal_positions[c.k] = c.planet;
        accidental_sides_of_sun(fresh);
        EXPECT_DOUBLE_EQ(fresh.natal.accidental_dignity_score[c.k], c.accidental);
        EXPECT_DOUBLE_EQ(fresh.profession.planet_qualities[c.k][kHeat], c.heat);
        EXPECT_DOUBLE_EQ(fresh.profession.planet_qualities[c.k][kDryness], c.dryness);
        EXPECT_DOUBLE_EQ(fresh.profession.planet_qualities[c.k][kMoisture], c.moisture);
    }
}

TEST_F(StatusAccidental, SunBetweenCuspFourAndCuspTen) {
    const struct {
        double asc, sun, accidental;
    } cases[] = {
        {0, 180, 2},  // IV at 90, X at 270
        {0, 90, -2},  // on cusp IV: not between
        {0, 300, -2},
        {210, 330, 2},  // IV at 300, X at 120: the arc runs across 0 Aries
        {210, 10, 2},
        {210, 200, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.asc << " " << c.sun);
        Session fresh{platform, folder.path()};
        for (int h = 1; h <= 13; ++h) fresh.natal_cusps[h] = std::fmod(c.asc + 30.0 * ((h - 1) % 12), 360.0);
        fresh.natal_positions[1] = c.sun;
        accidental_sun_between_angles(fresh);
        EXPECT_DOUBLE_EQ(fresh.natal.accidental_dignity_score[1], c.accidental);
    }
}

TEST_F(StatusAccidental, CuspRulersAndCuspContacts) {
    for (int k = 1; k <= 16; ++k) place(k, 15 + 0.1 * k);  // all in Aries, far from cusps
    place(3, 60.5);                                        // Mercury 0.5 after cusp III
    place(4, 89.2);                                        // Venus 0.8 before cusp IV
    place(10, 0.5);                                        // Pluto 0.5 after cusp I
    accidental_cusp_rulers_and_contacts(s);
    // Each sign is on one cusp: its modern ruler gains 3; cusp I (Aries) 5 more,
    // cusp X (Capricorn) 2 more. Without the birth minute no contact counts.
    EXPECT_DOUBLE_EQ(aphetic(5), 3 + 5);
    EXPECT_DOUBLE_EQ(aphetic(7), 3 + 2);
    EXPECT_DOUBLE_EQ(aphetic(4), 6);
    EXPECT_DOUBLE_EQ(aphetic(3), 6);
    EXPECT_DOUBLE_EQ(aphetic(10), 3);

    Session minute{platform, folder.path()};
    fill_dignity_tables(minute);
    minute.natal_cusps = s.natal_cusps;
    minute.natal_positions = s.natal_positions;
    minute.chart_state[kBirthTimeAccuracy] = 8;
    accidental_cusp_rulers_and_contacts(minute);
    EXPECT_DOUBLE_EQ(minute.aphetic_status[3], 6 + 3);
    EXPECT_DOUBLE_EQ(minute.aphetic_status[4], 6 + 3);
    EXPECT_DOUBLE_EQ(minute.aphetic_status[6], 3);       // Jupiter at 15.6: no contact
    EXPECT_DOUBLE_EQ(minute.aphetic_status[10], 3 + 3);  // cusp I counts once, not again as cusp XIII

    Session untimed{platform, folder.path()};
    fill_dignity_tables(untimed);
    untimed.natal_cusps = s.natal_cusps;
    untimed.natal_positions = s.natal_positions;
    untimed.chart_state[kBirthTimeAccuracy] = 8;
    untimed.birth_time_unknown = 1;
    accidental_cusp_rulers_and_contacts(untimed);
    for (int k = 0; k <= 20; ++k) EXPECT_DOUBLE_EQ(untimed.aphetic_status[k], 0) << k;
}

TEST_F(StatusAccidental, ContactsWithTheMoonAndTheSunAndTheViaCombusta) {
    const struct {
        double from_moon, from_sun, longitude, aphetic;
    } cases[] = {
        {11, 30, 100, 1},
        {12, 30, 100, 0},
        {11, 16, 100, 3},
        {11, 0, 100, 1},  // no separation from the Sun recorded
        {11, 120, 100, 3},
        {11, 127, 100, 1},
        {11, 60, 100, 3},
        {11, 52, 100, 1},
        {30, 60, 100, 0},   // the Sun's contacts count only near the Moon
        {30, 60, 205, -1},  // via combusta
        {11, 16, 212.9, 2},
        {30, 60, 199, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from_moon << " " << c.from_sun << " " << c.longitude);
        Session fresh{platform, folder.path()};
        for (int k = 3; k <= 16; ++k) {
            fresh.natal.separation_matrix[point_pair_cell(2, k)] = 90;
            fresh.natal.separation_matrix[point_pair_cell(1, k)] = 90;
            fresh.natal_positions[k] = 50;
        }
        fresh.natal.separation_matrix[point_pair_cell(2, 9)] = c.from_moon;
        fresh.natal.separation_matrix[point_pair_cell(1, 9)] = c.from_sun;
        fresh.natal_positions[9] = c.longitude;
        accidental_moon_sun_and_via_combusta(fresh);
        EXPECT_DOUBLE_EQ(fresh.aphetic_status[9], c.aphetic);
    }
}

TEST_F(StatusAccidental, RulersOfTheHouseAndOfTheSign) {
    for (int k = 1; k <= 16; ++k) place(k, 45);  // all in Taurus, house II
    accidental_house_and_sign_rulers(s);
    // Venus rules house II's natural sign and Taurus; the Moon is exalted there.
    EXPECT_DOUBLE_EQ(aphetic(4), 16 * 7 + 16);
    EXPECT_DOUBLE_EQ(aphetic(2), 16);
    s.birth_time_unknown = 1;
    accidental_house_and_sign_rulers(s);
    EXPECT_DOUBLE_EQ(aphetic(4), 16 * 7 + 16 + 16);
}

}  // namespace
