// Every row of directed_sun_square_texts that writes a line: the values on which it
// writes, and each value turned to where the line is no longer written (direction_rows.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "core/session.h"
#include "forecast/directions/direction_rows.h"
#include "forecast/directions/direction_texts.h"

// clang-format off
TEST_F(DirectionRows, DirectedSunSquare) {
    // Jupiter 2 can be written in two ways, and 3 and 4 build on both, so a limit changed in 2 has
    // to be changed in their rows too. The first way stops when SK[Moon] rises from -3.5 to -3.
    // The second holds SK[Moon] at -0.5, already past that stop, so only the second way can write
    // the line there. What 3 and 4 add, such as SPS[Mars] or SAF[Sun], is turned in their first
    // row and held in the second. Where an entry reads age!60, the line is written without an age
    // being set and only the upper side is tested.
    check({"directed_sun_square_texts", direction_rows::Mode::CurrentPoint, directed_sun_square_texts, {
        {kMoon, "1", "EDS[Moon]=-4.5!-4 TA[Moon]=18.5!18 age!43"},
        {kMercury, "1", "NS[Mercury]=POR!DOB NS[Saturn]=POR!DOB age!60"},
        {kMercury, "2", "NS[Mercury]=POR!DOB NS[Saturn]=POR!DOB TT[Jupiter]=5.5!5 TT[Mercury]=1!0 TT[Venus]=3.5!3 TT[Mars]=6.5!6 NAF[Jupiter]=8.5!8 SPS[Neptune]=POR!DOB NAF[Neptune]=13.5!13 age!60"},
        {kMercury, "3", "NS[Mercury]=POR!DOB NS[Saturn]=POR!DOB TT[Jupiter]=5.5!5 TT[Mercury]=1!0 TT[Venus]=3.5!3 TT[Mars]=6.5!6 NAF[Jupiter]=8.5!8 SPS[Neptune]=POR!DOB NAF[Neptune]=13.5!13 age!60"},
        {kVenus, "2", "NS[Venus]=POR!DOB EDS[Venus]=-3.5!-3 NAF[Venus]=1!0 TT[Venus]=3.5!3 NS[Moon]=POR!DOB age!65"},
        {kVenus, "3", "NS[Venus]=POR!DOB sex=1!2 NAF[Jupiter]=15.5!15 NS[Moon]=POR!DOB NAF[Uranus]=13.5!13 NK[Moon]=-0.5!0 age!65"},
        {kMars, "1", "age=17.5!60!17 NA[Mars]=65.5!65 NAF[Mars]=9.5!9 NS[Sun]=POR!DOB NK[Sun]=-0.5!0 TT[Mars]=4.5!4 SK[Mercury]=-0.5!0 TA[Mars]=8.5!8"},
        {kJupiter, "2", "age=16.5!62!16 SK[Moon]=-3.5!-3 TA[Pluto]=9.5!9 TT[Pluto]=2.5!2 STS[Mars]=0.55!0.5 SK[Venus]!1"},
        {kJupiter, "2", "age=16.5 TT[Pluto]=1.5!1 SK[Moon]=-0.5!0 TT[Mars]=1.5!1 SK[Saturn]=-0.5!0 SK[Mars]=-0.5!0 SAP[Mars]!50"},
        {kJupiter, "3", "age=16.5!62!16 SK[Moon]=-3.5!-3 TA[Pluto]=9.5!9 TT[Pluto]=2.5!2 STS[Mars]=0.55!0.5 SPS[Mars]=POR!DOB SK[Jupiter]=-0.5!0 NK[Jupiter]=-0.5!0 SK[Lilith]=8.5!8 SK[Venus]!1"},
        {kJupiter, "3", "age=16.5 TT[Pluto]=1.5!1 SK[Moon]=-0.5!0 TT[Mars]=1.5!1 SK[Saturn]=-0.5!0 SK[Mars]=-0.5!0 SPS[Mars]=POR SK[Jupiter]=-0.5 NK[Jupiter]=-0.5 SK[Lilith]=8.5 SAP[Mars]!50"},
        {kJupiter, "4", "age=16.5!62!16 SK[Moon]=-3.5!-3 TA[Pluto]=9.5!9 TT[Pluto]=2.5!2 STS[Mars]=0.55!0.5 TA[Saturn]=1!0 SAF[Saturn]=6.5!6 SAF[Jupiter]=4.5!4 SAF[Sun]=9.5!9 SK[Venus]!1 SK[Saturn]!1"},
        {kJupiter, "4", "age=16.5 TT[Pluto]=1.5!1 SK[Moon]=-0.5!0 TT[Mars]=1.5!1 SK[Saturn]=-0.5!0 SK[Mars]=-0.5!0 TA[Saturn]=1 SAF[Saturn]=6.5 SAF[Jupiter]=4.5 SAF[Sun]=9.5 SAP[Mars]!50"},
        {kJupiter, "5", "age=16.5!62!16 sex=1!2 SS[Mars]=POR!DOB NK[Neptune]=-5.5!-5 NK[Moon]=-5.5!-5 SAF[Neptune]=8.5!8"},
        {kSaturn, "2", "age=17.5!65!17 TA[Saturn]=9.5!9"},
        {kSaturn, "3", "age=17.5!65!17 TT[Jupiter]=1!0"},
    }});
}

// clang-format on
