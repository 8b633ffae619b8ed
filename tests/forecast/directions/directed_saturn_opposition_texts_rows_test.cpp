// Every row of directed_saturn_opposition_texts that writes a line: the values on which it
// writes, and each value turned to where the line is no longer written (direction_rows.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "core/session.h"
#include "forecast/directions/direction_rows.h"
#include "forecast/directions/direction_texts.h"

// clang-format off
TEST_F(DirectionRows, DirectedSaturnOpposition) {
    // In a row's string, the value after = is one on which the line is written, and what follows !
    // stops it. So age=18.5!59!18 is written at 18.5 but not at 18 or 59, which puts the lower
    // edge between 18 and 18.5. SK[Uranus]!1 names only the stopping value. Two rows with one id
    // are two ways to the same line. The later Neptune 4 rows hold SK[Moon]=1, the value that
    // stops the first, so they prove the other ways. In Sun 5,
    // life_score_marriage_troubles=60.5!61.5!60 stops at 60 and also on reaching LSM, held at
    // 61.5.
    check({"directed_saturn_opposition_texts", direction_rows::Mode::CurrentPoint, directed_saturn_opposition_texts, {
        {kSun, "2", "age=18.5!59!18 TT[Jupiter]=1!0 NS[Mercury]=POR!DOB TA[Saturn]=15.5!15 NS[Saturn]=POR!DOB"},
        {kSun, "3", "age=18.5!59!18 TT[Jupiter]=1!0 NS[Mercury]=POR!DOB TA[Saturn]=15.5!15 NS[Saturn]=POR!DOB TT[Saturn]=8.5!8 SA[Saturn]=9.5!9"},
        {kSun, "4", "age=18.5!59!18 EDS[Sun]=-4.5!-4 NAF[Moon]=4.55!4.5 SAF[Venus]=1.5!1 SA[Sun]=3.55!3.5 TT[Uranus]=1.5!1 SAF[Uranus]=3.5!3 SK[Uranus]!1"},
        {kSun, "4", "age=18.5 SA[Saturn]=9.5!9 TT[Pluto]=8.5!8 NS[Mars]=POR!DOB NAF[Saturn]=8.5!8 NAF[Pluto]=8.5!8 NAF[Moon]=9.5!9"},
        {kSun, "5", "age=18.5!59!18 EDS[Sun]=-4.5!-4 NAF[Moon]=4.55!4.5 SAF[Venus]=1.5!1 SA[Sun]=3.55!3.5 TT[Uranus]=1.5!1 SAF[Uranus]=3.5!3 life_score_marriage_troubles=60.5!61.5!60 NAF[Venus]=4.5!4 LSM=61.5 TA[Venus]=7.5!7 TA[Moon]=6.5!6 SK[Uranus]!1"},
        {kSun, "5", "age=18.5 SA[Saturn]=9.5!9 TT[Pluto]=8.5!8 NS[Mars]=POR!DOB NAF[Saturn]=8.5!8 NAF[Pluto]=8.5!8 NAF[Moon]=9.5!9 life_score_marriage_troubles=60.5 NAF[Venus]=4.5 LSM=61.5 TA[Venus]=7.5 TA[Moon]=6.5"},
        {kSun, "5", "age=18.5 EDS[Sun]=-4.5 NAF[Moon]=4.55 SAF[Venus]=1.5 SA[Sun]=3.55 TT[Uranus]=1.5 SAF[Uranus]=3.5 life_score_marriage_troubles=-1 NAF[Venus]=4.5 NK[Venus]=-0.5!0"},
        {kSun, "6", "age=18.5!59!18 EDS[Sun]=-4.5!-4 NAF[Moon]=4.55!4.5 SAF[Venus]=1.5!1 SA[Sun]=3.55!3.5 TT[Uranus]=1.5!1 SAF[Uranus]=3.5!3 SA[Neptune]=7.5!7 SA[Saturn]=9.5!9 TT[Saturn]=8.5!8 SK[Uranus]!1"},
        {kSun, "6", "age=18.5 SA[Saturn]=9.5!9 TT[Pluto]=8.5!8 NS[Mars]=POR!DOB NAF[Saturn]=8.5!8 NAF[Pluto]=8.5!8 NAF[Moon]=9.5!9 SA[Neptune]=7.5 TT[Saturn]=8.5"},
        {kMoon, "1", "age=19.5!59!19 SPS[Saturn]=POR!DOB NS[Saturn]=POR!DOB"},
        {kMoon, "2", "age=19.5!59!19 SPS[Saturn]=POR!DOB NS[Saturn]=POR!DOB TA[Moon]=6.5!6 TA[Venus]=5.5!5"},
        {kMoon, "3", "age=19.5!59!19 SPS[Saturn]=POR!DOB NS[Saturn]=POR!DOB SK[Moon]=-0.5!0 TA[Moon]=8.5!8 NS[Moon]=POR!DOB"},
        {kMoon, "4", "age=19.5!59!19 SPS[Saturn]=POR!DOB NS[Saturn]=POR!DOB EDS[Saturn]=-0.5!0 SA[Venus]=8.5!8 NAF[Mercury]=9.5!9 NS[Venus]=POR!DOB NS[Pluto]=POR!DOB NS[Moon]=POR!DOB NAF[Saturn]=16.5!16"},
        {kMoon, "5", "age=19.5!59!19 SPS[Saturn]=POR!DOB NS[Saturn]=POR!DOB EDS[Saturn]=-0.5!0 SA[Venus]=8.5!8 NAF[Mercury]=9.5!9 NS[Venus]=POR!DOB NS[Pluto]=POR!DOB NS[Moon]=POR!DOB NAF[Saturn]=16.5!16 TA[Saturn]=18.5!18 TA[Moon]=13.5!13"},
        {kMercury, "2", "age=17.5!59!17 SK[Mercury]=-0.5!0 NS[Mercury]=POR!DOB"},
        {kMercury, "3", "age=17.5!59!17 SK[Mercury]=-0.5!0 NS[Mercury]=POR!DOB NK[Chiron]=-0.5!0 SA[Mercury]=15.5!15"},
        {kMercury, "4", "age=17.5!59!17 SK[Mercury]=-0.5!0 NS[Mercury]=POR!DOB"},
        {kMercury, "5", "age=17.5!59!17 SK[Mercury]=-0.5!0 NS[Mercury]=POR!DOB SS[Jupiter]=POR!DOB"},
        {kMercury, "7", "age=17.5!59!17 TT[Venus]=1!0 TA[Venus]=8.5!8 NS[Saturn]=POR!DOB NS[Venus]=POR!DOB NS[Moon]=POR!DOB SA[Mercury]=7.5!7 SA[Saturn]=7.5!7 SA[Neptune]=6.5!6 SK[Saturn]=-0.5!0"},
        {kMercury, "8", "age=17.5!59!17 TT[Venus]=1!0 TA[Venus]=8.5!8 NS[Saturn]=POR!DOB NS[Venus]=POR!DOB NS[Moon]=POR!DOB TA[Saturn]=1!0 SK[Jupiter]=-0.5!0 SA[Jupiter]=7.5!7"},
        {kVenus, "2", "age=16.5!59!16 NS[Saturn]=POR!DOB TT[Uranus]=5.5!5 SA[Uranus]=6.5!6 NA[Saturn]=1 NAF[Uranus]=9.5!9 NA[Mars]!1 NA[Venus]!1"},
        {kVenus, "3", "age=16.5!59!16 NS[Saturn]=POR!DOB"},
        {kVenus, "4", "age=16.5!59!16 NS[Saturn]=POR!DOB NK[Venus]=-4.5!-4 SS[Moon]=POR!DOB SS[Saturn]=POR!DOB NAF[Venus]=15.5!15 NS[Neptune]=POR!DOB NS[Mercury]=POR!DOB NS[Mars]=POR!DOB"},
        {kVenus, "5", "age=16.5!59!16 NS[Saturn]=POR!DOB TT[Jupiter]=6.5!6 NS[Jupiter]=POR!DOB NAF[Saturn]=1!0"},
        {kMars, "2", "age=17.5!17 NS[Saturn]=POR!DOB TA[Saturn]=1!0 TT[Jupiter]=1!0 NAF[Jupiter]=5.5!5"},
        {kMars, "3", "age=17.5!17 NS[Saturn]=POR!DOB TA[Mars]=9.5!9 TT[Mars]=5.5!5 NAF[Mars]=9.5!9 NS[Venus]=POR!DOB"},
        {kMars, "4", "age=17.5!17 NS[Saturn]=POR!DOB"},
        {kMars, "5", "age=17.5!17 NS[Saturn]=POR!DOB EDS[Mars]=-0.5!0 SA[Mars]=8.5!8 NAF[Mars]=9.5!9 NS[Mercury]=POR!DOB"},
        {kMars, "6", "age=17.5!17 NS[Saturn]=POR!DOB EDS[Mars]=-0.5!0 SA[Mars]=8.5!8 NAF[Mars]=9.5!9 NS[Mercury]=POR!DOB SA[Saturn]=8.5!8 TT[Uranus]=1!0 SA[Mercury]=8.5!8"},
        {kMars, "7", "age=17.5!17 NS[Saturn]=POR!DOB TT[Saturn]=1!0 TT[Pluto]=1!0"},
        {kMars, "8", "age=17.5!17!60 NS[Saturn]=POR!DOB TA[Saturn]=1!0 SS[Jupiter]=POR!DOB NS[Jupiter]=POR!DOB SA[Mars]=8.5!8 SA[Pluto]=7.5!7"},
        {kMars, "9", "age=17.5!17 NS[Saturn]=POR!DOB NK[Saturn]=-4.5!-4 NAF[Mercury]=9.5!9 NAF[Pluto]=9.5!9 TT[Mercury]=6.5!6 NAF[Uranus]=15.5!15"},
        {kJupiter, "1", "age=17.5!59!17"},
        {kJupiter, "2", "age=17.5!59!17 TA[Saturn]=1!0 TT[Mercury]=1!0 SK[Mercury]=-0.5!0"},
        {kUranus, "2", "age=19.5!59!19 TA[Saturn]=1!0 SAF[Jupiter]=5.5!5 NS[Jupiter]=POR!DOB TT[Jupiter]=1!0 TS[Jupiter]=POR!DOB"},
        {kUranus, "3", "age=19.5!59!19 NS[Uranus]=POR!DOB SS[Uranus]=POR!DOB NS[Venus]=POR!DOB NS[Moon]=POR!DOB"},
        {kUranus, "4", "age=19.5!59!19 TS[Uranus]=POR!DOB TS[Pluto]=POR!DOB TS[Mercury]=POR!DOB NS[Mars]=POR!DOB TA[Mars]=13.5!13"},
        {kNeptune, "2", "age=17.5!59!17 SS[Neptune]=POR!DOB NS[Neptune]=POR!DOB NS[Saturn]=POR!DOB TT[Saturn]=6.5!6"},
        {kNeptune, "3", "age=17.5!59!17 NAF[Pluto]=13.5!13 SA[Mars]=8.5!8 TT[Moon]=1.5!1 SA[Sun]=8.5!8 TT[Pluto]=2.5!2"},
        {kNeptune, "4", "age=17.5!59!17 NAF[Pluto]=13.5!13 SA[Mars]=8.5!8 TT[Moon]=1.5!1 SA[Sun]=8.5!8 TT[Pluto]=2.5!2 SA[Neptune]=8.5!8 TT[Venus]=4.5!4 TT[Mercury]=2.5!2 SK[Moon]!1"},
        {kNeptune, "4", "age=17.5 NAF[Pluto]=13.5 SA[Mars]=8.5 TT[Moon]=1.5 SA[Sun]=8.5 TT[Pluto]=2.5 SA[Moon]=4.5!4 TT[Saturn]=5.5!5 TT[Neptune]=2.5!2 TT[Mercury]=3.5!3 SK[Moon]=1"},
        {kNeptune, "4", "age=17.5 NAF[Pluto]=13.5 SA[Mars]=8.5 TT[Moon]=1.5 SA[Sun]=8.5 TT[Pluto]=7.5!7 NAF[Saturn]=9.5!9 SA[Moon]=4.5!4 SA[Venus]=4.5!4 SA[Jupiter]=3.5!3 SPM[Pluto]=1.55!1.5 TT[Mercury]=3.5!3 TT[Venus]=2.5!2 TT[Saturn]=5.5!5 SK[Moon]=1"},
        {kNeptune, "5", "age=17.5!59!17 NS[Saturn]=POR!DOB NS[Neptune]=POR!DOB SA[Uranus]=8.5!8"},
        {kNeptune, "5", "age=17.5 NAF[Saturn]=9.5!9 SA[Moon]=4.5!4 SA[Venus]=4.5!4 SA[Jupiter]=3.5!3 SPM[Pluto]=1.55!1.5 TT[Mercury]=3.5!3 TT[Venus]=2.5!2 TT[Saturn]=5.5!5 TT[Pluto]=9.5!9"},
    }});
}

// clang-format on
