// The transit chart of a pass: the south node kept within the circle, and the
// monthly table's Chiron in the forecasts from 2006 on.
#include <gtest/gtest.h>

#include "chart/points.h"
#include "core/session.h"
#include "forecast/forecast_period.h"
#include "support/session_fixture.h"

namespace {

class TransitChart : public SessionFixture {
protected:
    // The year forecast's chart is taken on the first of the month.
    void year(int y, int month) {
        s.forecast_mode = 1;
        s.forecast_year = y;
        s.today_month = month;
        transit_chart(s);
    }
    void day(int y, int month, int d) {
        s.forecast_mode = 0;
        s.forecast_year = s.work_year = y;
        s.work_month = month;
        s.forecast_option_slots[1] = d;
        s.forecast_option_slots[2] = month;
        s.forecast_option_slots[3] = y;
        transit_chart(s);
    }
    const PointArray& tr = s.transit_positions;
};

// Every slot 1 to 16 holds a body of the chart's moment, whatever the slots held
// before: Pluto, from the computation's own slot, stands in Capricorn on 1
// October 2015.
TEST_F(TransitChart, EverySlotHoldsABodyOfTheMoment) {
    for (bool by_days : {false, true}) {
        SCOPED_TRACE(by_days ? "a day" : "the year");
        for (int k = 0; k <= 16; ++k) s.transit_positions[k] = 1000 + k;
        by_days ? day(2015, 10, 1) : year(2015, 10);
        for (int k = 1; k <= 16; ++k) {
            EXPECT_GE(tr[k], 0) << k;
            EXPECT_LT(tr[k], 360) << k;
        }
        EXPECT_NEAR(tr[kPluto], 282.94, 0.01);
        EXPECT_NEAR(tr[kSun], 187.51, 0.01);
    }
}

// The north node just past 180 degrees (October 2015) puts the south node just
// past 0, not past 360; just before 180 (March 1997), just before 360.
TEST_F(TransitChart, SouthNodeStaysWithinTheCircleOnBothSidesOf180) {
    for (bool by_days : {false, true}) {
        SCOPED_TRACE(by_days ? "a day" : "the year");
        by_days ? day(2015, 10, 1) : year(2015, 10);
        ASSERT_GT(tr[kNorthNode], 180);
        ASSERT_LT(tr[kNorthNode], 181);
        EXPECT_DOUBLE_EQ(tr[kSouthNode], tr[kNorthNode] - 180);
        by_days ? day(1997, 3, 1) : year(1997, 3);
        ASSERT_LT(tr[kNorthNode], 180);
        ASSERT_GT(tr[kNorthNode], 179);
        EXPECT_DOUBLE_EQ(tr[kSouthNode], tr[kNorthNode] + 180);
    }
}

// A day of 2006, the table's first year, takes Chiron from the monthly table:
// when the forecast year is 2006, and when the working year is.
TEST_F(TransitChart, ChironOfADayFromTheMonthlyTableFrom2006On) {
    for (int forecast_year : {2006, 2005}) {
        day(2006, 5, 1);
        s.forecast_year = forecast_year;
        s.work_year = 2006 + 2005 - forecast_year;
        transit_chart(s);
        EXPECT_DOUBLE_EQ(tr[kChiron], 309.24) << forecast_year;
    }
}

}  // namespace
