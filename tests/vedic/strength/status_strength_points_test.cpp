// The benefic points that the six-fold strength, the directional strength and the
// friendship points give the planets in the status pass: each threshold at its
// bound, strict or inclusive as the planet's row has it.
#include <gtest/gtest.h>

#include <array>

#include "support/session_fixture.h"
#include "vedic/strength/vedic_status.h"

namespace {

class StatusStrengthPoints : public SessionFixture {
protected:
    StatusStrengthPoints() {
        // Aries rising, ayanamsa 0; the planets spread over signs far from the
        // Sun (no combustion) so that the Moon's and Mercury's balance stays
        // clear of a tie whatever the strength adds.
        s.vedic.vedic_house_sign[1] = 1;
        const double at[14] = {0, 10, 100, 190, 220, 250, 280, 310, 340, 5, 35, 65, 130, 310};
        for (int b = 1; b <= 13; ++b) s.sidereal_longitudes[b] = s.natal_positions[b] = at[b];
        s.natal.lunar_day = 5;
    }
    std::array<double, 14> benefic_after_run() {
        vedic_planet_status_points(s);
        std::array<double, 14> out{};
        for (int b = 1; b <= 13; ++b) out[b] = s.benefic_points[b];
        return out;
    }
    void clear_measures() {
        for (int b = 0; b <= 7; ++b) {
            s.vedic.vedic_strength_total[b] = 0;
            s.vedic.vedic_directional_strength[b] = 0;
            s.vedic.vedic_friendship_points[b] = 0;
        }
        // The status words carry over between passes; each case starts fresh.
        for (int b = 0; b <= 13; ++b) s.vedic_status_code[b] = std::string();
    }
};

enum Measure { kTotal,
               kDirectional,
               kFriendship };

TEST_F(StatusStrengthPoints, EachThresholdAtItsBound) {
    struct Case {
        Measure measure;
        int planet;
        double value;
        double gain;  // benefic points above those with every measure at 0
    };
    const Case cases[] = {
        // Six-fold strength totals: the lower rows give +1, the upper +2 more.
        // clang-format off
        {kTotal, kSun, 389.99, 0},       {kTotal, kSun, 390, 2},
        {kTotal, kMoon, 132.99, 0},      {kTotal, kMoon, 133, 1},
        {kTotal, kMoon, 359.99, 1},      {kTotal, kMoon, 360, 3},
        {kTotal, kVenus, 132.99, 0},     {kTotal, kVenus, 133, 1},
        {kTotal, kVenus, 419.99, 1},     {kTotal, kVenus, 420, 3},
        {kTotal, kMars, 96, 0},          {kTotal, kMars, 96.01, 1},  // strict at 96
        {kTotal, kMars, 389.99, 1},      {kTotal, kMars, 390, 3},
        {kTotal, kSaturn, 95.99, 0},     {kTotal, kSaturn, 96, 1},   // inclusive at 96
        {kTotal, kSaturn, 299.99, 1},    {kTotal, kSaturn, 300, 3},
        {kTotal, kMercury, 299.99, 0},   {kTotal, kMercury, 300, 2},
        {kTotal, kJupiter, 329.99, 0},   {kTotal, kJupiter, 330, 2},
        // clang-format on
        // Directional strength: all strict.
        // clang-format off
        {kDirectional, kSun, 35, 0},     {kDirectional, kSun, 35.01, 1},
        {kDirectional, kMoon, 50, 0},    {kDirectional, kMoon, 50.01, 1},
        {kDirectional, kVenus, 50, 0},   {kDirectional, kVenus, 50.01, 1},
        {kDirectional, kMercury, 35, 0}, {kDirectional, kMercury, 35.01, 1},
        {kDirectional, kMars, 30, 0},    {kDirectional, kMars, 30.01, 1},
        {kDirectional, kSaturn, 30, 0},  {kDirectional, kSaturn, 30.01, 1},
        {kDirectional, kJupiter, 35, 0}, {kDirectional, kJupiter, 35.01, 1},
        // clang-format on
        // Friendship: Jupiter strict, Mercury and the Sun inclusive.
        {kFriendship, kJupiter, 165, 0},
        {kFriendship, kJupiter, 165.01, 2},
        {kFriendship, kMercury, 164.99, 0},
        {kFriendship, kMercury, 165, 2},
        {kFriendship, kSun, 164.99, 0},
        {kFriendship, kSun, 165, 2},
    };
    clear_measures();
    const std::array<double, 14> base = benefic_after_run();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "measure " << c.measure << ", planet " << c.planet << ", value " << c.value);
        clear_measures();
        auto& measure = c.measure == kTotal         ? s.vedic.vedic_strength_total
                        : c.measure == kDirectional ? s.vedic.vedic_directional_strength
                                                    : s.vedic.vedic_friendship_points;
        measure[c.planet] = c.value;
        const std::array<double, 14> after = benefic_after_run();
        for (int b = 1; b <= 13; ++b) EXPECT_EQ(after[b] - base[b], b == c.planet ? c.gain : 0) << "body " << b;
    }
}

}  // namespace
