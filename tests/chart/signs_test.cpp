/*
 * Checks the arithmetic that turns a longitude into a zodiac sign, the tables looked up by sign or
 * body, and the arcs between two longitudes. sign_of brings the longitude into the circle first,
 * while sign_number and degrees_in_sign work on the value as given, so they can disagree outside 0
 * to 360. The sign checks cover 1 to 12, and the element lookups are also tried with 0 and 13,
 * which sign_number can return.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "chart/arcs.h"
#include "chart/dignity_tables.h"
#include "chart/signs.h"

namespace {

// The raw form counts whole thirties, adds one and is held within 0 to 13: 725 gives 24 + 1 = 25,
// reported as 13, and -400 gives -12, reported as 0. The reduced form first turns -400 into 320,
// which is sign 11.
TEST(Signs, SignOfALongitudeInBothForms) {
    const struct {
        double longitude;
        int reduced, raw;
    } cases[] = {
        // clang-format off
        {0, 1, 1},          {29.999, 1, 1},   {30, 2, 2},         {359.999, 12, 12},
        {360, 1, 13},       // a whole turn: 0 Aries, or the raw sign 13 that no table names
        {-10, 12, 1},       // the raw form drops the fraction toward zero
        {-30, 12, 0},       {390, 2, 13},     {725, 1, 13},       {-400, 11, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(sign_of(c.longitude), c.reduced) << c.longitude;
        EXPECT_EQ(sign_number(c.longitude), c.raw) << c.longitude;
    }
    // -1e-17 brought into the circle rounds to a whole turn: 0 Aries.
    EXPECT_EQ(sign_of(-1e-17), 1);
    // Converting NaN to an integer is undefined in C++, so each form needs a fixed answer for it.
    EXPECT_EQ(sign_of(std::numeric_limits<double>::quiet_NaN()), 1);
    EXPECT_EQ(sign_number(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(DignityTables, SignNumbers) {
    EXPECT_EQ(sign_number(0), 1);
    EXPECT_EQ(sign_number(359.99), 12);
    EXPECT_EQ(sign_number(360), 13);
    EXPECT_EQ(sign_of(360), 1);
    EXPECT_EQ(sign_of(359.99), 12);
    EXPECT_EQ(sign_of(-10), 12);
    EXPECT_EQ(sign_of(390), 2);
}

// The remainder keeps the sign of the longitude: -65 is two whole signs back with -5 left over,
// not 25. A caller that needs 0 to 30 must reduce the longitude first.
TEST(Signs, DegreesWithinTheRawSign) {
    EXPECT_DOUBLE_EQ(degrees_in_sign(15.5), 15.5);
    EXPECT_NEAR(degrees_in_sign(359.9), 29.9, 1e-9);
    EXPECT_DOUBLE_EQ(degrees_in_sign(360), 0);
    EXPECT_DOUBLE_EQ(degrees_in_sign(725.5), 5.5);
    EXPECT_DOUBLE_EQ(degrees_in_sign(-5), -5);
    EXPECT_DOUBLE_EQ(degrees_in_sign(-65), -5);
}

TEST(Signs, RulersOfTheSigns) {
    const int classical[13] = {0, kMars, kVenus, kMercury, kMoon, kSun, kMercury,
                               kVenus, kMars, kJupiter, kSaturn, kSaturn, kJupiter};
    for (int sign = 1; sign <= 12; ++sign) EXPECT_EQ(dignity::kClassicalSignRuler[sign], classical[sign]) << sign;
    // The modern rulers differ in Scorpio, Aquarius and Pisces only.
    for (int sign = 1; sign <= 12; ++sign) {
        const int modern = sign == 8 ? kPluto : sign == 11 ? kUranus
                                            : sign == 12   ? kNeptune
                                                           : classical[sign];
        EXPECT_EQ(dignity::kModernSignRuler[sign], modern) << sign;
    }
}

TEST(Signs, ElementsAndCrosses) {
    for (int sign = 1; sign <= 12; ++sign) {
        // Fire, earth, air, water in turn from Aries.
        const Element expected[4] = {kFire, kEarth, kAir, kWater};
        EXPECT_EQ(element_of_sign(sign), expected[(sign - 1) % 4]) << sign;
        EXPECT_EQ(element_in_cycle(sign), element_of_sign(sign)) << sign;
        // Each contains counts as 0 or 1, so a sum of 1 rules out both a sign left out of the
        // crosses and a sign held by two.
        const int crosses = kCardinalSigns.contains(sign) + kFixedSigns.contains(sign) + kMutableSigns.contains(sign);
        EXPECT_EQ(crosses, 1) << sign;
        EXPECT_EQ(kCardinalSigns.contains(sign), (sign - 1) % 3 == 0) << sign;
    }
    // Outside 1 to 12 the two lookups part: element_of_sign reports no element, while
    // element_in_cycle keeps turning, so 13 counts as Aries again and 0 as Pisces.
    EXPECT_EQ(element_of_sign(0), kNoElement);
    EXPECT_EQ(element_of_sign(13), kNoElement);
    EXPECT_EQ(element_in_cycle(13), kFire);
    EXPECT_EQ(element_in_cycle(0), kWater);
}

TEST(Signs, ElementGroupsHoldTheBodiesOfTheirElement) {
    // Every body up to Chiron, and Proserpina, stands in the group of its element
    // and in no other.
    for (int b = kSun; b <= kProserpina; ++b) {
        if (b > kChiron && b < kProserpina) continue;
        int groups = 0;
        for (int element : {kFire, kWater, kAir, kEarth}) groups += bodies_of_element(element).contains(b);
        EXPECT_EQ(groups, 1) << b;
        // With the count at one, finding the body in the group that kElementOfBody names shows
        // that table and groups agree.
        EXPECT_TRUE(bodies_of_element(dignity::kElementOfBody[b]).contains(b)) << b;
    }
    EXPECT_EQ(bodies_of_element(kNoElement).size(), 0u);
    // The yin bodies are those of the yin principle.
    for (int b : kYinBodies) EXPECT_EQ(dignity::kPlanetPrincipleClass[b], 2) << b;
    const PointSet joined = kFireBodies + kAirBodies;
    EXPECT_EQ(joined.size(), 6u);
    EXPECT_TRUE(joined.contains(kChiron));
    EXPECT_FALSE(joined.contains(kMoon));
}

// forward_arc runs from the first longitude to the second through increasing degrees, so swapping
// 350 and 10 turns 20 into 340. short_way_difference is the first minus the second, brought above
// -180 and up to 180: 1 - 359 is -358, and adding 360 gives 2.
TEST(Arcs, AcrossZeroAries) {
    EXPECT_NEAR(short_separation(359.8, 0.2), 0.4, 1e-9);
    EXPECT_DOUBLE_EQ(short_separation(10, 200), 170);
    EXPECT_DOUBLE_EQ(short_separation(0, 360), 0);
    EXPECT_DOUBLE_EQ(forward_arc(350, 10), 20);
    EXPECT_DOUBLE_EQ(forward_arc(10, 350), 340);
    EXPECT_DOUBLE_EQ(forward_arc(10, 10), 0);
    EXPECT_DOUBLE_EQ(short_way_difference(1, 359), 2);
    EXPECT_DOUBLE_EQ(short_way_difference(359, 1), -2);
    EXPECT_DOUBLE_EQ(short_way_difference(180, 0), 180);
    EXPECT_DOUBLE_EQ(short_way_difference(0, 180), 180);  // -180 is taken as 180
    EXPECT_DOUBLE_EQ(reduce_longitude(360), 0);
    EXPECT_DOUBLE_EQ(reduce_longitude(-30), 330);
    EXPECT_DOUBLE_EQ(reduce_longitude(725), 5);
}

// When the next cusp is the smaller number the house wraps: from 340 to 15 it is 35 degrees long,
// so 5, which is 25 past the cusp, is inside, and 200, which is 220 past it, is not.
TEST(Arcs, StrictlyInsideAHouseAlsoAcrossZeroAries) {
    const struct {
        double cusp, next, longitude;
        bool inside;
    } cases[] = {
        // clang-format off
        {100, 130, 115, true},  {100, 130, 100, false}, {100, 130, 130, false}, {100, 130, 20, false},
        // The house from 340 to 15 holds 350 and 5, not its cusps and not 200.
        {340, 15, 350, true},   {340, 15, 5, true},     {340, 15, 0, true},     {340, 15, 340, false},
        {340, 15, 15, false},   {340, 15, 200, false},  {0, 0, 0, false},       {50, 50, 50, false},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(strictly_inside_house(c.cusp, c.next, c.longitude), c.inside)
            << c.cusp << " " << c.next << " " << c.longitude;
}

}  // namespace
