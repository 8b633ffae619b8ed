// Every row of directed_mercury_opposition_texts that writes a line: the values on which it
// writes, and each value turned to where the line is no longer written (direction_rows.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "core/session.h"
#include "forecast/directions/direction_rows.h"
#include "forecast/directions/direction_texts.h"

// clang-format off
TEST_F(DirectionRows, DirectedMercuryOpposition) {
    // Lines of one point often build on each other: Moon "3", "4" and "5" share the EDS, NK, SA
    // and SAF values, then "4" adds SA[Moon] and an upper age turn of 58, while "5" adds SK and SA
    // limits of its own. A shared limit that moves must be moved in each of them. Neptune "2" asks
    // more than "1": TT[Neptune] must pass 4 and not just 0, and SK[Neptune] must fall below -5,
    // so its turns are both 0 and -5. Its TH[Saturn] turn of 4.5 equals TT[Neptune], which makes
    // the stop a comparison between the two. Moon "2" has two ways in, by SK[Moon] with
    // SAF[Mercury] or by SS[Mercury].
    check({"directed_mercury_opposition_texts", direction_rows::Mode::CurrentPoint, directed_mercury_opposition_texts, {
        {kMoon, "2", "age=19.5!19 NK[Moon]=-0.5!0 NS[Moon]=POR!DOB SK[Moon]=-2.5!-2 SAF[Mercury]=2.55!2.5"},
        {kMoon, "2", "age=19.5 NK[Moon]=-0.5 NS[Moon]=POR SS[Mercury]=POR!DOB"},
        {kMoon, "3", "age=19.5!19 EDS[Moon]=-3.5!-3 NK[Mercury]=-2.5!-2 SA[Mercury]=4.5!4 SA[Neptune]=4.5!4 SAF[Neptune]=5.5!5"},
        {kMoon, "4", "age=19.5!19!58 EDS[Moon]=-3.5!-3 NK[Mercury]=-2.5!-2 SA[Mercury]=4.5!4 SA[Neptune]=4.5!4 SAF[Neptune]=5.5!5 SA[Moon]=9.5!9"},
        {kMoon, "5", "age=19.5!19 EDS[Moon]=-3.5!-3 NK[Mercury]=-2.5!-2 SA[Mercury]=4.5!4 SA[Neptune]=4.5!4 SAF[Neptune]=5.5!5 SK[Saturn]=-5.5!-5 SK[Mercury]=-0.5!0 SA[Mars]=13.5!13 SA[Uranus]=13.5!13"},
        {kVenus, "1", "SAP[Venus]=1!0"},
        {kVenus, "2", "TS[Venus]=POR!DOB"},
        {kMars, "1", "age=17.5!59!17 EDS[Mercury]=-2.5!-2 EDS[Mars]=-3.5!-3 NS[Neptune]=POR!DOB NS[Jupiter]=POR!DOB"},
        {kMars, "2", "SS[Uranus]=POR!DOB SA[Pluto]=9.5!9 NAF[Mercury]=7.5!7 NS[Mars]=POR!DOB NS[Pluto]=POR!DOB"},
        {kMars, "3", "SPS[Mercury]=POR!DOB SS[Mercury]=POR!DOB TT[Mars]=3.5!3 SK[Saturn]=-3.5!-3 SK[Mercury]=-3.5!-3 TA[Mercury]=15.5!15 NK[Mercury]=-0.5!0 NK[Saturn]=-0.5!0"},
        {kMars, "4", "SPS[Mercury]=POR!DOB SS[Mercury]=POR!DOB TT[Mars]=3.5!3 SK[Saturn]=-3.5!-3 SK[Mercury]=-3.5!-3 TA[Mercury]=15.5!15 NK[Mercury]=-0.5!0 NK[Saturn]=-0.5!0 NAF[Mars]=9.5!9 SA[Mercury]=7.5!7 SAF[Uranus]=5.5!5 SPS[Mars]=POR!DOB"},
        {kMars, "5", "SPS[Mercury]=POR!DOB SS[Mercury]=POR!DOB TT[Mars]=3.5!3 SK[Saturn]=-3.5!-3 SK[Mercury]=-3.5!-3 TA[Mercury]=15.5!15 NK[Mercury]=-0.5!0 NK[Saturn]=-0.5!0 TA[Pluto]=8.5!8 TA[Mars]=8.5!8 SPS[Saturn]=POR!DOB TT[Uranus]=3.5!3 TT[Mercury]=3.5!3"},
        {kJupiter, "1", "age=18.5!59!18 TS[Mars]=POR!DOB SK[Mars]=-0.5!0"},
        {kJupiter, "2", "SPS[Jupiter]=DOB!POR SK[Jupiter]=0.5!0 TT[Jupiter]!1"},
        {kSaturn, "1", "age=16.5!60!16 SA[Neptune]=7.5!7 EDS[Mercury]=-0.5!0 SS[Chiron]=POR!DOB SS[Mercury]=POR!DOB"},
        {kUranus, "1", "age=16.5!60!16 TT[Sun]=5.5!5 TT[Mars]=0.95!0.9 TT[Pluto]=1.55!1.5 NAF[Pluto]=7.5!7 SA[Mercury]=16.5!16 SA[Saturn]=5.5!5"},
        {kUranus, "2", "TA[Mars]=9.5!9 NAF[Mercury]=7.5!7 NAF[Uranus]=9.5!9"},
        {kUranus, "3", "SPS[Mercury]=POR!DOB TT[Uranus]=6.5!6 TT[Mercury]=6.5!6 SK[Mercury]=-0.5!0 SK[Mars]=-0.5!0"},
        {kUranus, "4", "age=15.5!58!15 sex=2!1 NAF[Uranus]=9.5!9 NAF[Mercury]=9.5!9"},
        {kNeptune, "1", "EDS[Mercury]=-0.5!0 TT[Neptune]=1!0 SK[Neptune]=-0.5!0 SA[Mercury]=8.5!8"},
        {kNeptune, "2", "EDS[Mercury]=-0.5!0 TT[Neptune]=4.5!4 SK[Neptune]=-5.5!0!-5 SA[Mercury]=8.5!8 SAP[Chiron]=1!0 SA[Neptune]=9.5!9 SK[Mercury]=-0.5!0 TH[Saturn]!4.5"},
        {kNeptune, "3", "EDS[Mercury]=-0.5!0 TT[Neptune]=1!0 SK[Neptune]=-0.5!0 SA[Mercury]=8.5!8 TT[Jupiter]=1!0 SPS[Saturn]=POR!DOB SPS[Jupiter]=POR!DOB"},
    }});
}

// clang-format on
