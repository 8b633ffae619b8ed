// Chart strength of the forecast by days: what a body on Selena or on Lilith of
// the transit chart is worth, in the point's own sign and in the sign before it.
#include <gtest/gtest.h>

#include <memory>

#include "forecast/statistics/chart_strength.h"
#include "forecast/statistics/solar_stats_fixture.h"
#include "natal/cosmogram/cosmogram.h"

namespace {

class ChartStrengthContacts : public SolarStatsTest {
protected:
    // The karmic status of the point after the day's rules, with one body placed;
    // everything else the same on every call.
    double status_with(int point, int body, double body_at) {
        auto day = std::make_unique<Session>(platform, folder.path());
        fill_dignity_tables(*day);
        EXPECT_TRUE(read_cosmic_status_table(*day));
        for (int b = 1; b <= 13; ++b) day->transit_positions[b] = 10 + 7 * b;  // 17 .. 101
        day->transit_positions[14] = 241;                                      // Selena, 1 Sagittarius
        day->transit_positions[15] = 121;                                      // Lilith, 1 Leo
        day->transit_positions[16] = 300;
        day->transit_positions[body] = body_at;
        chart_strength_and_element_emphasis(*day);
        return day->forecast.solar_karmic_status[point];
    }
};

// A contact within 3 degrees gives 3; in the point's own sign Lilith gains 1 more
// (not 2, as Selena does); the Sun and the Moon add 1 to each.
TEST_F(ChartStrengthContacts, TheSameSignAddsOneForLilithAndTwoForSelena) {
    const struct {
        int point, body;
        double within, beside;  // over the status with the body far away
    } cases[] = {
        {15, 3, 4, 3},  // Mercury on Lilith
        {15, 1, 6, 4},  // the Sun on Lilith
        {14, 3, 5, 3},  // Mercury on Selena
        {14, 1, 7, 4},  // the Sun on Selena
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "point " << c.point << ", body " << c.body);
        const double at = c.point == 15 ? 121 : 241;
        const double away = status_with(c.point, c.body, 200);
        EXPECT_DOUBLE_EQ(status_with(c.point, c.body, at + 1.5) - away, c.within);
        EXPECT_DOUBLE_EQ(status_with(c.point, c.body, at - 1.5) - away, c.beside);
    }
}

}  // namespace
