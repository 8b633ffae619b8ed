#include <gtest/gtest.h>

#include <vector>

#include "chart/dignity_tables.h"
#include "chart/points.h"

namespace {

TEST(DignityTables, TermAndFaceRulersAtTheirBounds) {
    const struct {
        double longitude;
        int term, face;
    } cases[] = {
        // clang-format off
        {0, kJupiter, kMars},      {-1, kJupiter, kMars},     {5.99, kJupiter, kMars},  {6, kVenus, kMars},
        {10, kVenus, kSun},        {29.99, kSaturn, kVenus},  {30, kVenus, kMercury},   {199, kMercury, kSaturn},
        {208.99, kMercury, kJupiter}, {209, kMars, kJupiter}, {210, kMars, kMars},      {330, kVenus, kSaturn},
        {340, kJupiter, kJupiter}, {350, kMars, kMars},       {355.99, kMars, kMars},   {356, kSaturn, kMars},
        {360, kSaturn, kMars},     {725, kSaturn, kMars},     {150, kMercury, kSun},    {299.5, kSaturn, kSun},
        // clang-format on
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dignity::term_ruler_of(c.longitude), c.term) << c.longitude;
        EXPECT_EQ(dignity::face_ruler_of(c.longitude), c.face) << c.longitude;
    }
}

TEST(DignityTables, TriplicityRulersBySect) {
    const struct {
        int sign, day, night;
    } cases[] = {
        // clang-format off
        {1, kSun, kJupiter},   {5, kSun, kJupiter},  {9, kSun, kJupiter},  {2, kVenus, kMoon},
        {6, kVenus, kMoon},    {10, kVenus, kMoon},  {3, kSaturn, kMercury}, {7, kSaturn, kMercury},
        {11, kSaturn, kMercury}, {4, kVenus, kMars}, {8, kVenus, kMars},   {12, kVenus, kMars},
        {0, 0, 0},             {13, 0, 0},
        // clang-format on
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dignity::day_triplicity_ruler(c.sign), c.day) << c.sign;
        EXPECT_EQ(dignity::night_triplicity_ruler(c.sign), c.night) << c.sign;
    }
}

TEST(DegreeBandRuler, CyclePositionsAndTheTwoTables) {
    struct Case {
        double x, width;
        BandTable table;
        int ruler;
    };
    const std::vector<Case> cases{
        {7.9, 1, BandTable::Standard, 10},    // position 7: Pluto
        {12.3, 1, BandTable::Standard, 16},   // position 12: Proserpina ...
        {12.3, 1, BandTable::Alternate, 15},  // ... or Lilith
        {13.0, 1, BandTable::Alternate, 11},  // position 13: Chiron in both
        {14.0, 1, BandTable::Standard, 5},    // the cycle starts again with Mars
        {7.2, 10, BandTable::Standard, 5},
        {7.2, 5, BandTable::Standard, 1},
        {60.0, 10, BandTable::Standard, 6},
        {60.0, 5, BandTable::Standard, 16},
        {60.0, 1, BandTable::Alternate, 2},    // 60 mod 14 = 4: Moon
        {359.9, 1, BandTable::Standard, 9},    // 359 mod 14 = 9: Neptune
        {125.0, 10, BandTable::Standard, 16},  // band 12
        {215.0, 10, BandTable::Standard, 10},  // band 21, position 7: Pluto
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(degree_band_ruler(c.x, c.width, c.table), c.ruler);
    }
}

// The tables agree with one another: each is the same tradition seen from
// another side, so a wrong entry in one shows against the others.
TEST(DignityTables, ExaltationsFallsAndDomicilesAgree) {
    const auto opposite = [](int sign) { return (sign + 5) % 12 + 1; };
    // The fall is the sign opposite the exaltation.
    for (int b = kSun; b <= kProserpina; ++b) EXPECT_EQ(dignity::kFallSign[b], opposite(dignity::kExaltationSign[b])) << b;
    for (int b = kSun; b <= kChiron; ++b) {
        EXPECT_EQ(dignity::kExaltationRulerOfSign[dignity::kExaltationSign[b]], b) << b;
    }
    for (int sign = 1; sign <= 12; ++sign) {
        EXPECT_EQ(dignity::kFallSign[dignity::kPlanetInFallBySign[sign]], sign) << sign;
    }
    for (int b = kSun; b <= kSaturn; ++b) {
        // A classical planet rules its domiciles and is in detriment opposite one of them.
        const int first = dignity::kFirstDomicileSign[b], second = dignity::kSecondDomicileSign[b];
        EXPECT_EQ(dignity::kClassicalSignRuler[first], b) << b;
        if (second != 0) {
            EXPECT_EQ(dignity::kClassicalSignRuler[second], b) << b;
        }
        const int detriment = dignity::kDetrimentSign[b];
        EXPECT_TRUE(detriment == opposite(first) || (second != 0 && detriment == opposite(second))) << b;
    }
    // Slots 0 and 13 of the sign tables name no body.
    for (const auto* row : {&dignity::kClassicalSignRuler, &dignity::kModernSignRuler, &dignity::kOuterSignRuler,
                            &dignity::kExaltationRulerOfSign, &dignity::kPlanetInFallBySign}) {
        EXPECT_EQ((*row)[0], 0);
        EXPECT_EQ((*row)[13], 0);
    }
}

}  // namespace
