// Every row of directed_uranus_opposition_texts that writes a line: the values on which it
// writes, and each value turned to where the line is no longer written (direction_rows.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "core/session.h"
#include "forecast/directions/direction_rows.h"
#include "forecast/directions/direction_texts.h"

// clang-format off
TEST_F(DirectionRows, DirectedUranusOpposition) {
    // The order of stops does not matter for reading them: age=18.5!59!18 is a range, written at
    // 18.5 and silent at 59 and at 18. Sun 7 and Moon 6 also stop at 40, and both need sex=2.
    // Later rows can tighten earlier ones: Sun 4 writes with TA[Sun] at 8.5, Sun 5 needs 18.5, and
    // its stops 8 and 18 show both limits, since 18 is enough for Sun 4 but not for Sun 5. Mars 3
    // and 4 list no upper age, unlike Mars 2 with 57, and Jupiter 5, Saturn 7 and Saturn 8 list no
    // age at all.
    check({"directed_uranus_opposition_texts", direction_rows::Mode::CurrentPoint, directed_uranus_opposition_texts, {
        {kSun, "2", "age=18.5!59!18 SK[Moon]=-0.5!0 NAF[Uranus]=9.5!9 SA[Uranus]=9.5!9 TA[Venus]=9.5!9"},
        {kSun, "3", "age=18.5!59!18 TA[Saturn]=15.5!15 TT[Uranus]=2.5!2 TA[Mars]=15.5!15 NS[Uranus]=POR!DOB NAF[Pluto]=9.5!9 NAF[Mars]=9.5!9 NS[Mercury]=POR!DOB TT[Mars]=6.5!6 TT[Pluto]=3.5!3"},
        {kSun, "4", "age=18.5!59!18 NAF[Sun]=9.5!9 NS[Moon]=POR!DOB NS[Mercury]=POR!DOB TA[Sun]=8.5!8 TA[Mercury]=13.5!13"},
        {kSun, "5", "age=18.5!59!18 NAF[Sun]=9.5!9 NS[Moon]=POR!DOB NS[Mercury]=POR!DOB TA[Sun]=18.5!8!18 TA[Mercury]=13.5!13 NAF[Uranus]=18.5!18 TA[Uranus]=18.5!18"},
        {kSun, "6", "age=18.5!59!18 TA[Mars]=15.5!15 TT[Uranus]=1!0 TT[Mars]=3.5!3 NAF[Uranus]=9.5!9 NAF[Pluto]=9.5!9 NS[Mars]=POR!DOB NAF[Mercury]=7.5!7"},
        {kSun, "7", "age=18.5!59!18!40 SK[Jupiter]=-0.5!0 sex=2!1 TA[Uranus]=18.5!18 TA[Jupiter]=8.5!8"},
        {kMoon, "3", "age=17.5!58!17 SAP[Uranus]=50.5!50 SA[Uranus]=7.5!7 SAP[Venus]=80.5!80 TU[Venus]=8.5!8"},
        {kMoon, "4", "age=17.5!58!17 SAP[Uranus]=50.5!50 SA[Uranus]=16.5!7!16 SAP[Venus]=80.5!80 SS[Venus]=POR!DOB"},
        {kMoon, "5", "age=17.5!58!17 SK[Saturn]=-3.5!-3 SK[Moon]=-0.5!0 SA[Mercury]=18.5!18 NAF[Uranus]=9.5!9 TT[Mars]=6.5!6 TT[Uranus]=9.5!9 TT[Mercury]=6.5!6"},
        {kMoon, "6", "age=17.5!58!17!40 sex=2!1 TA[Moon]=9.5!9 SPS[Moon]=POR!DOB NAF[Moon]=15.5!15 TA[Mars]=13.5!13"},
        {kMoon, "7", "age=17.5!58!17 NS[Uranus]=POR!DOB NS[Mercury]=POR!DOB NA[Mars]=1!0"},
        {kMoon, "8", "age=17.5!58!17 NS[Uranus]=POR!DOB NS[Mercury]=POR!DOB NA[Mars]=1!0 TT[Uranus]=3.5!3 TT[Mars]=2.5!2 SK[Uranus]=-0.5!0 TA[Uranus]=13.5!13"},
        {kMercury, "2", "age=17.5!58!17 SA[Mars]=9.5!9 SPS[Venus]=POR!DOB SS[Moon]=POR!DOB NAF[Uranus]=9.5!9 NS[Venus]=POR!DOB NS[Moon]=POR!DOB"},
        {kMercury, "3", "age=17.5!58!17 NAF[Moon]=9.5!9 NAF[Pluto]=7.5!7 TT[Mars]=5.5!5 NAF[Mercury]=7.5!7 SA[Uranus]=9.5!9 NAF[Uranus]=9.5!9"},
        {kVenus, "2", "age=19.5!58!19 TT[Jupiter]=1!0 NS[Pluto]=POR!DOB NS[Jupiter]=POR!DOB"},
        {kVenus, "3", "age=19.5!58!19 TT[Jupiter]=1!0 NS[Pluto]=POR!DOB NS[Jupiter]=POR!DOB SK[Venus]=1!0 NA[Venus]=90.5!90"},
        {kVenus, "4", "age=19.5!58!19 NAF[Venus]=7.5!7 NAF[Uranus]=9.5!9 NA[Mars]=1!0"},
        {kVenus, "5", "age=19.5!58!19 NAF[Venus]=7.5!7 NAF[Uranus]=9.5!9 NA[Mars]=1!0 SK[Lilith]=1!0 NS[Moon]=POR!DOB NAF[Mars]=8.5!8 SK[Venus]=-5.5!-5"},
        {kVenus, "6", "age=19.5!58!19 SK[Neptune]=-0.5!0 NK[Neptune]=-0.5!0 NAF[Neptune]=9.5!9 NAF[Moon]=8.5!8"},
        {kVenus, "7", "age=17.5!17!58 TA[Moon]=1!0 SK[Venus]=-4.5!-4 NK[Venus]=-3.5!-3 TA[Venus]=9.5!9 TT[Mars]=3.5!3 TA[Uranus]=8.5!8"},
        {kMars, "2", "age=16.5!16!57 TT[Jupiter]=1!0 NS[Mercury]=POR!DOB NS[Mars]=POR!DOB"},
        {kMars, "3", "age=16.5!16 TT[Jupiter]=1!0 NS[Mercury]=POR!DOB NS[Mars]=POR!DOB NAF[Uranus]=7.5!7 NAF[Mars]=9.5!9 NS[Pluto]=POR!DOB NS[Moon]=POR!DOB NS[Venus]=POR!DOB"},
        {kMars, "4", "age=16.5!16 TT[Jupiter]=1!0 NS[Mercury]=POR!DOB NS[Mars]=POR!DOB NAF[Uranus]=7.5!7 NAF[Mars]=9.5!9 NS[Pluto]=POR!DOB NS[Moon]=POR!DOB NS[Venus]=POR!DOB SK[Mars]=-0.5!0 TA[Mars]=13.5!13 NAF[Pluto]=13.5!13 TT[Mars]=4.5!4 NS[Saturn]=POR!DOB"},
        {kJupiter, "2", "age=18.5!58!18 TT[Jupiter]=1!0"},
        {kJupiter, "3", "age=18.5!58!18 TT[Uranus]=5.5!5 NAF[Uranus]=9.5!9 NS[Mars]=POR!DOB NS[Moon]=POR!DOB NS[Venus]=POR!DOB"},
        {kJupiter, "4", "age=18.5!58!18 SK[Moon]=-4.5!-4 NAF[Mercury]=9.5!9 NAF[Moon]=9.5!9 NS[Saturn]=POR!DOB"},
        {kJupiter, "5", "TA[Moon]=8.5!8 NAF[Uranus]=9.5!9 TA[Venus]=9.5!9 SK[Venus]=-0.5!0 SK[Moon]=-0.5!0"},
        {kSaturn, "2", "age=18.5!59!18 NS[Saturn]=POR!DOB TT[Jupiter]=1!0 NS[Mercury]=POR!DOB"},
        {kSaturn, "3", "age=18.5!59!18 NS[Saturn]=POR!DOB TT[Jupiter]=1!0 NS[Mercury]=POR!DOB SA[Venus]=8.5!8 SA[Mars]=1!0 TT[Mars]=6.5!6 SA[Uranus]=9.5!9"},
        {kSaturn, "5", "age=18.5!59!18 NS[Saturn]=POR!DOB NAF[Mercury]=9.5!9 NAF[Pluto]=13.5!13 NAF[Saturn]=9.5!9 NS[Moon]=POR!DOB TA[Mercury]=9.5!9 TA[Uranus]=9.5!9"},
        {kSaturn, "6", "age=18.5!59!18 NS[Saturn]=POR!DOB NAF[Mercury]=9.5!9 NAF[Pluto]=13.5!13 NAF[Saturn]=9.5!9 NS[Moon]=POR!DOB TA[Uranus]=9.5!9 TA[Mars]=9.5!9"},
        {kSaturn, "7", "SK[Venus]=-4.5!-4 NK[Venus]=-5.5!-5 NAF[Mars]=9.5!9 NAF[Neptune]=8.5!8"},
        {kSaturn, "8", "SS[Venus]=POR!DOB SS[Uranus]=POR!DOB"},
    }});
}

// clang-format on
