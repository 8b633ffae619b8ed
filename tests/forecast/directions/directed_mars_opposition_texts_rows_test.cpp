// Every row of directed_mars_opposition_texts that writes a line: the values on which it
// writes, and each value turned to where the line is no longer written (direction_rows.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "core/session.h"
#include "forecast/directions/direction_rows.h"
#include "forecast/directions/direction_texts.h"

// clang-format off
TEST_F(DirectionRows, DirectedMarsOpposition) {
    // Rows are keyed here by a point, not a cusp number, and every row bounds age, with the upper
    // turn going by the point: 57 for the Sun and Moon, 60 for Mercury, 58 for the rest. Mercury
    // "5" and Venus "3" add a tighter one, 30 and 45. Some turns test one value against another:
    // in Jupiter "1", TT[Jupiter] is 9.5 and raising TH[Jupiter] to the same 9.5 stops the line.
    // Likewise Sun "10" sets NSU[Saturn] to -1, and bringing TT[Pluto] or TT[Mars] down to that -1
    // stops it. Change both sides of such a pair together.
    check({"directed_mars_opposition_texts", direction_rows::Mode::CurrentPoint, directed_mars_opposition_texts, {
        {kSun, "2", "age=18.5!57!18 TT[Mars]=6.5!6 TT[Pluto]=5.5!5 NS[Sun]=POR!DOB NS[Mars]=POR!DOB"},
        {kSun, "3", "age=18.5!57!18 TT[Mars]=6.5!6 TT[Pluto]=5.5!5 NS[Sun]=POR!DOB NS[Mars]=POR!DOB TA[Mars]=9.5!9 NAF[Mars]=9.5!9 NAF[Pluto]=9.5!9 SK[Pluto]=5.5!5"},
        {kSun, "4", "age=18.5!57!18 TT[Jupiter]=1!0 SS[Saturn]=POR!DOB SK[Jupiter]=-0.5!0"},
        {kSun, "5", "age=18.5!57!18 TT[Mars]=6.5!6 NAF[Jupiter]=13.5!13 SK[Jupiter]=-0.5!0 NAF[Pluto]=9.5!9"},
        {kSun, "6", "age=18.5!57!18 TT[Mars]=6.5!6 NAF[Jupiter]=13.5!13 SK[Jupiter]=-0.5!0 NAF[Pluto]=9.5!9"},
        {kSun, "7", "age=18.5!57!18 NA[Mars]=1!0 NAF[Mars]=8.5!8 NS[Uranus]=POR!DOB"},
        {kSun, "8", "age=18.5!57!18 TA[Saturn]=8.5!8 TA[Moon]=8.5!8 TT[Pluto]=8.5!8 TT[Mars]=6.5!6 NAF[Mars]=9.5!9 NAF[Pluto]=9.5!9"},
        {kSun, "9", "age=18.5!57!18 TT[Venus]=6.5!6 SPS[Moon]=POR!DOB NAF[Uranus]=15.5!15 NAF[Mars]=9.5!9"},
        {kSun, "10", "age=18.5!57!18 TT[Venus]=6.5!6 SPS[Moon]=POR!DOB NAF[Uranus]=15.5!15 NAF[Mars]=9.5!9 NSU[Saturn]=-1 TT[Pluto]!-1 TT[Mars]!-1"},
        {kSun, "11", "age=18.5!57!18 TT[Venus]=6.5!6 SPS[Moon]=POR!DOB NAF[Uranus]=15.5!15 NAF[Mars]=9.5!9!8 NSU[Saturn]=-1 TT[Mars]=6.5!-1!6 TT[Pluto]!-1"},
        {kMoon, "2", "age=19.5!57!19 NAF[Moon]=8.5!8 NS[Mars]=POR!DOB NAF[Jupiter]=9.5!9 NS[Saturn]=POR!DOB"},
        {kMoon, "3", "age=19.5!57!19 NS[Mars]=POR!DOB"},
        {kMoon, "4", "age=19.5!57!19 NS[Mars]=POR!DOB"},
        {kMoon, "6", "age=19.5!57!19 NS[Mars]=POR!DOB TT[Mars]=6.5!6 NS[Pluto]=POR!DOB NAF[Uranus]=9.5!9 SK[Venus]=-4.5!-4"},
        {kMoon, "7", "age=19.5!57!19 NS[Mars]=POR!DOB TT[Mars]=6.5!6 NS[Pluto]=POR!DOB NAF[Uranus]=9.5!9 SK[Mars]=-3.5!-3 TA[Mars]=15.5!15"},
        {kMoon, "8", "age=19.5!57!19 NAF[Mercury]=9.5!9 NS[Mars]=POR!DOB NS[Venus]=POR!DOB"},
        {kMoon, "9", "age=19.5!57!19 NAF[Mercury]=9.5!9 NS[Mars]=POR!DOB NS[Venus]=POR!DOB"},
        {kMercury, "2", "age=16.5!60!16 NAF[Mars]=7.5!7 MAL[Mars]=15.5!15"},
        {kMercury, "2", "age=16.5 TT[Mars]=4.5!4"},
        {kMercury, "3", "age=16.5!60!16 NAF[Mars]=7.5!7 MAL[Mars]=15.5!15 TT[Mercury]=1!0 NAF[Mercury]=8.5!8"},
        {kMercury, "3", "age=16.5 TT[Mars]=4.5!4 TT[Mercury]=1 NAF[Mercury]=8.5"},
        {kMercury, "4", "age=16.5!60!16 EDS[Mars]=-4.5!-4 TT[Mars]=4.5!4 SAF[Mars]=5.5!5"},
        {kMercury, "5", "age=16.5!60!16!30 TT[Jupiter]=5.5!5"},
        {kMercury, "6", "age=16.5!60!16 TT[Jupiter]=1!0 SAF[Saturn]=9.5!9 SK[Mars]=-3.5!-3"},
        {kMercury, "7", "age=16.5!60!16 TT[Jupiter]=1!0 SAF[Saturn]=9.5!9 SK[Mars]=-3.5!-3 TT[Neptune]=2.5!2 TT[Mercury]=2.5!2 NS[Chiron]=POR!DOB SS[Mercury]=POR!DOB NAF[Neptune]=9.5!9"},
        {kMercury, "8", "age=16.5!60!16 TT[Mars]=3.5!3 NS[Mercury]=POR!DOB NAF[Mars]=9.5!9 SA[Mars]=1!0"},
        {kMercury, "9", "age=16.5!60!16 SS[Jupiter]=POR!DOB SS[Sun]=POR!DOB NAF[Mercury]=9.5!9 NS[Moon]=POR!DOB NAF[Mars]=9.5!9 NAF[Jupiter]=1!0"},
        {kVenus, "2", "age=19.5!58!19 NS[Mars]=POR!DOB NS[Pluto]=POR!DOB TT[Mars]=1!0"},
        {kVenus, "3", "age=19.5!58!19!45 NA[Venus]=85.5!85 NA[Mars]=1!0 NAF[Uranus]=8.5!8"},
        {kVenus, "4", "age=19.5!58!19 NS[Jupiter]=POR!DOB NS[Mars]=POR!DOB TT[Venus]=1!0 SK[Jupiter]=5.5!5"},
        {kVenus, "5", "age=19.5!58!19 NA[Venus]=90.5!90 NS[Moon]=POR!DOB NS[Saturn]=POR!DOB"},
        {kVenus, "6", "age=19.5!58!19 NAF[Venus]=16.5!16"},
        {kVenus, "7", "age=19.5!58!19 NAF[Venus]=16.5!16 SK[Venus]=1!0 NA[Jupiter]=70.5!70 TT[Jupiter]=6.5!6 SU[Jupiter]=8.5!8"},
        {kVenus, "8", "age=19.5!58!19 NAF[Venus]=9.5!9 NAF[Saturn]=9.5!9 NS[Moon]=POR!DOB NS[Mars]=POR!DOB"},
        {kJupiter, "1", "age=19.5!58!19 TT[Mars]=6.5!6 TT[Jupiter]=9.5!9 NS[Uranus]=POR!DOB NAF[Pluto]=9.5!9 NS[Mars]=POR!DOB TH[Jupiter]!9.5"},
        {kSaturn, "2", "age=16.5!58!16 NS[Mercury]=POR!DOB NS[Neptune]=POR!DOB NA[Saturn]=-1 NA[Venus]!-1 NA[Mars]!-1"},
        {kSaturn, "3", "age=16.5!58!16 SNAT=1!0 NK[Mars]=-0.5!0 NAF[Pluto]=16.5!16 TA[Pluto]=1!0 TA[Mars]=8.5!8 SA[Pluto]=9.5!9 NK[Lilith]=1!0 SK[Lilith]=1!0"},
        {kSaturn, "4", "age=16.5!58!16"},
        {kSaturn, "5", "age=16.5!58!16 NK[Saturn]=5.5!5 SA[Pluto]=9.5!9 SA[Saturn]=15.5!15 SK[Saturn]=5.5!5 NAF[Pluto]=9.5!9"},
        {kUranus, "2", "age=19.5!58!19 TU[Neptune]=1.5!1 SAP[Pluto]=75.5!75"},
        {kUranus, "3", "age=19.5!58!19 NA[Mars]=50.5!50 TA[Pluto]=1.5!1 TA[Uranus]=15.5!15 NA[Uranus]=45.5!45"},
        {kUranus, "5", "age=19.5!58!19 SA[Saturn]=7.5!7 NAF[Pluto]=9.5!9 NAF[Uranus]=9.5!9 TA[Pluto]=9.5!9 SK[Saturn]=-0.5!0"},
        {kUranus, "6", "age=19.5!58!19 SA[Saturn]=7.5!7 NAF[Pluto]=9.5!9 NAF[Uranus]=9.5!9"},
        {kUranus, "7", "age=19.5!58!19 SA[Saturn]=7.5!7 NAF[Pluto]=9.5!9 NAF[Uranus]=9.5!9 SAF[Venus]=9.5!9 SAP[Saturn]=1!0 TA[Venus]=7.5!7 SK[Venus]=-1.5!-1"},
    }});
}

// clang-format on
