/*
 * Checks the 27-part table that nakshatra_table writes into the session's vedic state, and the
 * division that places a longitude in it. The first test reads the rows, then calls the function
 * again on the same session. The second calls nakshatra_of_longitude directly, then sets sidereal
 * longitudes before filling the table, since the bodies' nakshatras are worked out from them in
 * that call.
 */
#include <gtest/gtest.h>

#include "support/session_fixture.h"
#include "vedic/nakshatra/nakshatra_table.h"

namespace {

class NakshatraTable : public SessionFixture {};

TEST_F(NakshatraTable, TableRowsAndTheWrapAroundSlot) {
    nakshatra_table(s);
    const VedicState& v = s.vedic;
    EXPECT_EQ(v.nakshatra_name[1], "Ашвини");
    EXPECT_EQ(v.nakshatra_name[3], "Критика");
    EXPECT_EQ(v.nakshatra_name[4], "Rohini");
    EXPECT_EQ(v.nakshatra_name[27], "Ревати");
    EXPECT_EQ(v.nakshatra_name[28], "");
    EXPECT_EQ(v.nakshatra_name[0], "");
    EXPECT_EQ(v.nakshatra_start_longitude[2], 13 + 1.0 / 3);
    EXPECT_EQ(v.nakshatra_start_longitude[3], 26 + 2.0 / 3);
    EXPECT_EQ(v.nakshatra_start_longitude[8], 93 + 1.0 / 3);
    EXPECT_EQ(v.nakshatra_start_longitude[28], 360);
    // Slot 28 carries a lord though it has no name, so a step past nakshatra 27 still finds one.
    EXPECT_EQ(v.nakshatra_lord[28], 13);
    EXPECT_EQ(v.nakshatra_lord[29], 0);
    double years = 0;
    for (int k = 1; k <= 9; ++k) years += v.nakshatra_period_days[k] / 365.25;
    EXPECT_DOUBLE_EQ(years, 120);
    // Lords repeat every nine nakshatras.
    for (int k = 1; k <= 18; ++k) EXPECT_EQ(v.nakshatra_lord[k], v.nakshatra_lord[k + 9]) << k;

    // A second call converts the literal years again: nothing compounds.
    nakshatra_table(s);
    EXPECT_EQ(v.nakshatra_period_days[1], 2556.75);
    EXPECT_EQ(v.nakshatra_period_days[2], 7305);
    // Slot 28 stays in years, while slot 1 holds 7 × 365.25 = 2556.75 days.
    EXPECT_EQ(v.nakshatra_period_days[28], 7);
}

TEST_F(NakshatraTable, BodyNakshatrasByDivision) {
    const struct {
        double longitude;
        int nakshatra;
    } cases[] = {
        // clang-format off
        {0, 1},           {13.333333333333334, 2}, {359.999, 27},          {40, 4},
        {80, 7},          {120, 10},               {320, 25},              {93.33333333333333, 7},
        {146.66666666666666, 11}, {186.66666666666666, 14}, {293.3333333333333, 22}, {333.3333333333333, 25},
        // clang-format on
    };
    // A start that is not a whole degree can count to the nakshatra before: 93.33333333333333
    // gives 7, though row 8 starts at 93 + 1/3.
    for (const auto& c : cases) EXPECT_EQ(nakshatra_of_longitude(c.longitude), c.nakshatra) << c.longitude;

    for (int i = 1; i <= 13; ++i) s.sidereal_longitudes[i] = 27.0 * i;
    // Replaces the loop's 54 degrees for the Moon, so moon_nakshatra and body_nakshatra[2] must
    // both give 27.
    s.sidereal_longitudes[2] = 359.999;
    nakshatra_table(s);
    EXPECT_EQ(s.vedic.moon_nakshatra, 27);
    EXPECT_EQ(s.vedic.body_nakshatra[2], 27);
    EXPECT_EQ(s.vedic.body_nakshatra[1], 3);    // 27 degrees
    EXPECT_EQ(s.vedic.body_nakshatra[13], 27);  // 351 degrees
    EXPECT_EQ(s.vedic.body_nakshatra[0], 0);
}

}  // namespace
