// Every row of direct, n180 that writes a line: the values on which it
// writes, and each value turned to where the line is no longer written (direction_rows.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "core/session.h"
#include "forecast/directions/direction_rows.h"
#include "forecast/directions/primary_directions.h"

// clang-format off
TEST_F(DirectionRows, DriverBlockOfDirectedMercury) {
    // In each entry the value after = lets the line be written and each value after ! silences it;
    // a field with no = is only turned. M3 turns NK[Jupiter] twice, to 4, where M2 also fails, and
    // to 5, where only M3 does.
    check({"direct (directed Mercury)", direction_rows::Mode::Driver, [](Session& s) {
        // The directed planet has to be in place before the pass runs, since the pass measures
        // from it.
        direction_rows::directed_on_natal_sun(s, kMercury);
        direct(s);
    }, {
        {0, "M1", "NS[Mercury]=DOB!POR SAP[Pluto]=80.5!80 SPS[Pluto]=DOB!POR NA[Pluto]=1!0 TU[Pluto]=4.5!4"},
        {0, "M2", "NK[Jupiter]=4.5!4 TU[Jupiter]=8.5!8 SS[Uranus]=DOB!POR SS[Mercury]=DOB!POR TT[Jupiter]!2 TT[Pluto]!1"},
        {0, "M3", "NK[Jupiter]=5.5!4!5 TU[Jupiter]=8.5!8 SS[Uranus]=DOB!POR SS[Mercury]=DOB!POR age=19.5!19!35 NA[Jupiter]=57.5!57 SU[Jupiter]=5.5!5 NA[Venus]=90.5!90 TT[Jupiter]!2 TT[Pluto]!1 TT[Venus]!2"},
        {0, "M4", "sex=2!1 age=15.5!15!29 SAP[Venus]=1!0 TA[Venus]=4.5!4 TU[Venus]=7.5!7"},
    }});
}

// V3 and V4 repeat the conditions of V2 and add their own: NS[Moon] for V3, sex and LSM for V4. V6
// likewise adds TU[Venus] to V5. A bound changed in V2 or V5 therefore has to be changed in the
// rows built on it too.
TEST_F(DirectionRows, DriverBlockOfDirectedVenus) {
    check({"direct (directed Venus)", direction_rows::Mode::Driver, [](Session& s) {
        direction_rows::directed_on_natal_sun(s, kVenus);
        direct(s);
    }, {
        {0, "V2", "age=17.5!17!57 NSU[Venus]=9.5!9 life_score_children=1!0 SK[Venus]=1!0 SU[Venus]=8.5!8 SS[Jupiter]=DOB!POR TS[Venus]=DOB!POR AN!Venus"},
        {0, "V3", "age=17.5!17!57 NSU[Venus]=9.5!9!8 life_score_children=1!0 SK[Venus]=1!0 SU[Venus]=8.5!8 SS[Jupiter]=DOB!POR TS[Venus]=DOB!POR NS[Moon]=DOB!POR AN!Venus"},
        {0, "V4", "age=17.5!17!57 NSU[Venus]=9.5!9 life_score_children=1!0 SK[Venus]=1!0 SU[Venus]=8.5!8 SS[Jupiter]=DOB!POR TS[Venus]=DOB!POR sex=1!2 LSM=1!0 AN!Venus"},
        {0, "V5", "NK[Venus]=1.5!1 SS[Saturn]=DOB!POR TS[Saturn]=DOB!POR SS[Moon]=DOB!POR"},
        {0, "V6", "NK[Venus]=1.5!1 SS[Saturn]=DOB!POR TS[Saturn]=DOB!POR SS[Moon]=DOB!POR TU[Venus]=8.5!8"},
        {0, "V7", "SK[Saturn]=-0.5!0 SK[Moon]=-0.5!0 SK[Venus]=-5.5!-5 SA[Saturn]=7.5!7 SA[Venus]=6.5!6"},
    }});
}

// A3 is listed twice because it can be written in two ways. The first entry is silenced when
// SA[Moon] turns to 4; the second starts at that 4 and writes all the same, through SK[Pluto]
// above 4 and SSU[Venus] above 8. A7 extends A6, and A10 extends A9, by one condition.
TEST_F(DirectionRows, DriverBlockOfDirectedMars) {
    check({"direct (directed Mars)", direction_rows::Mode::Driver, [](Session& s) {
        direction_rows::directed_on_natal_sun(s, kMars);
        direct(s);
    }, {
        {0, "A1", "sex=1!2 SAP[Mars]=75.5!75 SU[Mars]=8.5!8 SS[Pluto]=DOB!POR"},
        {0, "A2", "SS[Mars]=DOB!POR SS[Sun]=DOB!POR sex=2!1"},
        {0, "A3", "SR[7]=Pluto age=17.5!17!45 NA[Venus]=1!0 NS[Venus]=DOB!POR TU[Venus]=8.5!8 sex=2!1 AN!Venus SAN!Venus!Moon SA[Moon]!4"},
        {0, "A3", "SR[7]=Pluto age=17.5 NA[Venus]=1 NS[Venus]=DOB SK[Pluto]=4.5!4 SSU[Venus]=8.5!8 SA[Moon]=4 sex=2"},
        {0, "A4", "SS[Sun]=DOB!POR SS[Mars]=DOB!POR SS[Saturn]=DOB!POR"},
        {0, "A5", "sex=1!2 NSU[Saturn]=6.5!6"},
        {0, "A6", "SA[Mars]=9.5!9 SS[Pluto]=POR!DOB NS[Uranus]=POR!DOB"},
        {0, "A7", "SA[Mars]=9.5!9 SS[Pluto]=POR!DOB NS[Uranus]=POR!DOB SA[Saturn]=19.5!19"},
        {0, "A8", "TT[Pluto]=5.5!5 TT[Mars]=4.5!4"},
        {0, "A9", "SA[Uranus]=9.5!9 SS[Mars]=POR!DOB NA[Mars]=1!0"},
        {0, "A10", "SA[Uranus]=9.5!9 SS[Mars]=POR!DOB NA[Mars]=1!0 SK[Mercury]=-4.5!-4"},
    }});
}

// Both entries share the conditions on Saturn, the Moon and SA[Jupiter], and differ in the last
// one: SK[Jupiter] below -5 for J2, TA[Jupiter] above 8 for J3. The pass is n180, although the
// planet is placed by the same helper as for direct.
TEST_F(DirectionRows, DriverBlockOfDirectedJupiter) {
    check({"n180 (directed Jupiter)", direction_rows::Mode::Driver, [](Session& s) {
        direction_rows::directed_on_natal_sun(s, kJupiter);
        n180(s);
    }, {
        {0, "J2", "EDS[Saturn]=-0.5!0 SA[Jupiter]=8.5!8 TA[Saturn]=13.5!13 SS[Moon]=POR!DOB SK[Moon]=-4.5!-4 SK[Jupiter]=-5.5!-5"},
        {0, "J3", "EDS[Saturn]=-0.5!0 SA[Jupiter]=8.5!8 TA[Saturn]=13.5!13 SS[Moon]=POR!DOB SK[Moon]=-4.5!-4 TA[Jupiter]=8.5!8"},
    }});
}

// clang-format on
