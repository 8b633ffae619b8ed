// The rising sign's rows: a threshold met exactly does not fire, and a row
// outside the sign's group is tested even when the group fails.
#include <gtest/gtest.h>

#include "reading/reading_context.h"
#include "vedic/vedic_reading.h"
#include "vedic/whole_sign_chart.h"

namespace {

using RisingSignEdges = WholeSignChart;

TEST_F(RisingSignEdges, GeminiLongArmsNeedMercuryAboveNinety) {
    rising(3);
    const struct {
        double aphetic, benefic;
        bool written;
    } cases[] = {{90, 20, false}, {91, 13, false}, {91, 14, true}};
    for (const auto& k : cases) {
        s.aphetic_status[kMercury] = k.aphetic;
        s.benefic_points[kMercury] = k.benefic;
        vedic_rising_sign_reading(s);
        EXPECT_EQ(doc(1), k.written ? "Длинные руки." : "") << k.aphetic << " " << k.benefic;
    }
}

TEST_F(RisingSignEdges, LeoUnhappyMarriageTestedWithoutTheGroup) {
    rising(5);  // house VII Aquarius: its lord Saturn
    s.natal.natal_cusp_ruler[7] = kSaturn;
    s.karmic_status[kMoon] = -4.5;
    s.malefic_points[kSaturn] = 17;
    s.malefic_points[kMoon] = 16;
    s.natal.afflicting_sum[kSaturn] = 10;
    s.natal.afflicting_sum[kMoon] = 6;
    s.karmic_status[kVenus] = -3.5;
    vedic_rising_sign_reading(s);  // the group of rows 5.1 to 5.3 fails on every term
    EXPECT_EQ(doc(10), "");
    EXPECT_EQ(doc(7), "Cупружеская жизнь несчастлива.");
}

}  // namespace
