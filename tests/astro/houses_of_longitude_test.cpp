/*
 * Checks which house a longitude falls in: a cusp belongs to the house it opens, and the house
 * that spans 0 degrees takes longitudes on both sides of it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "astro/astro_state.h"
#include "astro/house_of_longitude.h"
#include "support/even_cusps.h"

namespace {

TEST(HousesOfLongitude, PlainLookup) {
    // Cusps stand every 30 degrees from 10, so 200 lies 190 past the first, in house 7.
    const std::pair<double, double> cases[] = {
        {10, 1},
        {39.9, 1},
        {40, 2},
        {41, 2},
        {200, 7},
        {339.9, 11},
        {340, 12},
        {5, 12},
        {355, 12},
        {0, 12},
    };
    const AstroState st = even_chart();
    for (auto [lambda, house] : cases) EXPECT_EQ(house_of_longitude(st.natal_cusps, lambda), house) << lambda;
    EXPECT_EQ(house_spanning_aries(st.natal_cusps), 12);
}

TEST(HousesOfLongitude, AllCuspsEqualPlaceNothing) {
    const CuspArray cusps{};  // every cusp 0
    EXPECT_EQ(house_of_longitude(cusps, 123), 0);
    EXPECT_EQ(house_spanning_aries(cusps), 0);
}

}  // namespace
