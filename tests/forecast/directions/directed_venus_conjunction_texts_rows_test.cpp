// Every row of directed_venus_conjunction_texts that writes a line: the values on which it
// writes, and each value turned to where the line is no longer written (direction_rows.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "core/session.h"
#include "forecast/directions/direction_rows.h"
#include "forecast/directions/directed_planet_texts.h"

// clang-format off
TEST_F(DirectionRows, DirectedVenusConjunction) {
    // Some stops are tied to another value in the row. Mercury 2 writes with TH[Mercury] at 1.5
    // and stops when TT[Mercury] is turned to 1.5 as well; Saturn 8 does the same for Saturn, and
    // Sun 3 for Venus at 1. In Saturn 4, SU[Venus] is held at -1 and the line stops when
    // SA[Saturn] or NAF[Moon] becomes -1. Moving one number without its partner would test
    // something else. Identical conditions under two labels, as in Mercury 1 and 1.1 or Uranus 5
    // and 5.1, stand for two lines. Jupiter 4 raises the lower age to 20 but keeps the stops 16
    // and 53 of its neighbours.
    check({"directed_venus_conjunction_texts", direction_rows::Mode::CurrentPoint, directed_venus_conjunction_texts, {
        {kSun, "1", "age=17.5!17!57 NK[Venus]=3.5!3 NK[Sun]=2.5!2 NSU[Venus]=9.5!9 NS[Jupiter]=DOB!POR TU[Jupiter]=1!0"},
        {kSun, "2", "age=17.5!17!57 NSU[Neptune]=7.5!7 NS[Venus]=DOB!POR"},
        {kSun, "3", "TU[Jupiter]=1!0 SS[Jupiter]=DOB!POR SS[Sun]=DOB!POR TH[Venus]=1 SK[Venus]=2.5!2 TT[Jupiter]!1 TT[Venus]!1"},
        {kMoon, "1", "age=19.5!19!57 NSU[Venus]=7.5!7 NS[Moon]=DOB!POR"},
        {kMoon, "2", "sex=2!1 NS[Venus]=POR!DOB TT[Venus]=5.5!5 SS[Venus]=POR!DOB SS[Moon]=POR!DOB"},
        {kMoon, "3", "R[7]=Pluto SA[Pluto]=5.5!5 SA[Venus]=5.5!5 SS[Moon]=POR!DOB SA[Moon]=7.5!7"},
        {kMoon, "4", "TU[Neptune]=7.5!7 NA[Neptune]=55.5!55 SU[Venus]=7.5!7 NS[Venus]=DOB!POR SS[Neptune]=DOB!POR SS[Venus]=DOB!POR"},
        {kMercury, "1", "age=17.5!17!57 NSU[Venus]=1!0 NSU[Mercury]=1!0 SK[Mercury]=0.5!0"},
        {kMercury, "1.1", "age=17.5!17!57 NSU[Venus]=1!0 NSU[Mercury]=1!0 SK[Mercury]=0.5!0"},
        {kMercury, "2", "age=17.5!17!57 SK[Mercury]=0.5!0 SK[Venus]=0.5!0 TH[Mercury]=1.5!1 SS[Venus]=DOB!POR SS[Mercury]=DOB!POR TT[Mercury]!1.5"},
        {kMercury, "3", "age=17.5!17!57 NK[Venus]=0.5!0 SS[Moon]=DOB!POR TNST=1!0 SU[Venus]=8.5!8 SU[Mars]=4.5!4 SU[Mercury]=5.5!5 TH[Jupiter]=1!0"},
        {kMercury, "4", "age=17.5!17!57 SNST=1!0 SS[Pluto]=DOB!POR SS[Mercury]=DOB!POR SU[Venus]=7.5!7 SS[Mars]=DOB!POR SU[Neptune]=5.5!5 SS[Venus]=DOB!POR"},
        {kMercury, "5", "age=17.5!17!57 TNAT=1!0 TT[Neptune]=2.5!2 TT[Venus]=1.5!1 SA[Moon]=8.5!8 SS[Mercury]=POR!DOB SA[Venus]=5.5!5 SA[Mercury]=3.5!3"},
        {kMercury, "6", "age=17.5!17!57 TT[Neptune]=2.5!2 SA[Neptune]=5.5!5 TT[Pluto]=4.5!4 SS[Mercury]=POR!DOB SAF[Neptune]=2.5!2 SA[Mercury]=5.5!5"},
        {kMercury, "7", "age=17.5!17!57 SNST=1!0 NS[Venus]=DOB!POR SS[Mercury]=DOB!POR SU[Venus]=7.5!7 SU[Mercury]=6.5!6 SS[Venus]=DOB!POR"},
        {kMars, "1", "age=17.5!17!50 SAP[Venus]=85.5!85 SS[Venus]=DOB!POR NA[Mars]=1!0"},
        {kMars, "1.1", "age=17.5!17!50 SAP[Venus]=85.5!85 SS[Venus]=DOB!POR NA[Mars]=1!0 SK[Venus]=1!0"},
        {kMars, "2", "sex=2!1 SAP[Venus]=99.5!99 TU[Mars]=7.5!7 SAP[Mars]=1!0 SS[Venus]=DOB!POR SS[Mars]=DOB!POR"},
        {kMars, "3", "sex=1!2 SK[Mars]=-4.5!-4 TT[Venus]=3.5!3 TT[Mars]=3.5!3 SS[Mars]=POR!DOB"},
        {kMars, "4", "sex=1!2 SS[Mars]=POR!DOB TT[Venus]=1.5!1 SA[Neptune]=5.5!5 TU[Saturn]!1"},
        {kJupiter, "1", "age=16.5!16!53 NK[Venus]=2.5!2 SS[Jupiter]=DOB!POR SS[Venus]=DOB!POR TH[Jupiter]=1!0 TS[Venus]=DOB!POR"},
        {kJupiter, "2", "age=16.5!16!53 NK[Venus]=2.5!2 SS[Jupiter]=DOB!POR SS[Venus]=DOB!POR TH[Jupiter]=1!0 TU[Jupiter]=1!0 TS[Jupiter]=DOB!POR"},
        {kJupiter, "3", "age=16.5!16!53 NK[Venus]=2.5!2 SS[Jupiter]=DOB!POR SS[Venus]=DOB!POR TH[Jupiter]=1!0 SSU[Venus]=6.5!6 TS[Venus]=DOB!POR"},
        {kJupiter, "4", "age=20.5!16!53!20 NK[Venus]=2.5!2 SS[Jupiter]=DOB!POR SS[Venus]=DOB!POR TH[Jupiter]=1!0"},
        {kJupiter, "5", "age=16.5!16!53 NK[Venus]=2.5!2 SS[Jupiter]=DOB!POR SS[Venus]=DOB!POR TH[Jupiter]=1!0 SAP[Saturn]=1!0 SK[Saturn]=1!0"},
        {kJupiter, "6", "age=16.5!16!53 NK[Venus]=2.5!2 NSU[Venus]=7.5!7 TU[Venus]=8.5!8 benefic_points[Venus]=14.5!14 EDS[Venus]=5.5!5"},
        {kJupiter, "7", "age=16.5!16!53 NK[Venus]=2.5!2!0 NSU[Venus]=7.5!7 TU[Venus]=8.5!8 NK[Jupiter]=3.5!3"},
        {kJupiter, "8", "age=16.5!16!53 NK[Venus]=2.5!2 NSU[Venus]=7.5!7 TU[Venus]=8.5!8 TS[Jupiter]=DOB!POR TT[Jupiter]!2"},
        {kJupiter, "9", "age=16.5!16!53 NK[Venus]=2.5!2 NSU[Venus]=7.5!7 TU[Venus]=9.5!9"},
        {kJupiter, "10", "TH[Mercury]=1!0 SS[Venus]=DOB!POR SS[Jupiter]=DOB!POR SS[Mercury]=DOB!POR"},
        {kSaturn, "1", "age=16.5!16!60 TT[Mars]=1!0 STS[Saturn]=1.5!1 NAF[Saturn]=15.5!15 NSU[Venus]=4.5!4 NAF[Venus]=9.5!9 NS[Moon]=POR!DOB"},
        {kSaturn, "1.1", "age=16.5!16!60 TT[Mars]=1!0 STS[Saturn]=1.5!1 NAF[Saturn]=15.5!15 NSU[Venus]=4.5!4 NAF[Venus]=9.5!9 NS[Moon]=POR!DOB TA[Saturn]=1!0 SA[Saturn]=5.5!5"},
        {kSaturn, "1.2", "age=16.5!16!60 TT[Mars]=1!0 STS[Saturn]=1.5!1 NAF[Saturn]=15.5!15 NSU[Venus]=4.5!4 NAF[Venus]=9.5!9 NS[Moon]=POR!DOB NA[Venus]=-1!0"},
        {kSaturn, "2", "age=16.5!16!60 NAF[Saturn]=8.5!8"},
        {kSaturn, "3", "age=16.5!16!60 NS[Venus]=POR!DOB NK[Venus]=-5.5!-5"},
        {kSaturn, "4", "age=16.5!16!60 TA[Venus]=7.5!7 TT[Saturn]=1!0 SPM[Uranus]=1.5!1 SA[Venus]=7.5!7 SU[Venus]=-1 SS[Moon]=POR!DOB SA[Saturn]!-1 NAF[Moon]!-1"},
        {kSaturn, "4.1", "age=16.5!16!60 TA[Venus]=7.5!7 TT[Saturn]=1!0 SPM[Uranus]=1.5!1 SA[Venus]=7.5!7 SU[Venus]=-1 SS[Moon]=POR!DOB SA[Saturn]!-1 NAF[Moon]!-1"},
        {kSaturn, "5", "SK[Saturn]=1!0 SS[Saturn]=DOB!POR"},
        {kSaturn, "6", "NK[Venus]=2.5!2 SS[Saturn]=DOB!POR SS[Mercury]=DOB!POR SS[Jupiter]=DOB!POR TH[Jupiter]=1!0"},
        {kSaturn, "7", "TA[Saturn]=1!0 SS[Saturn]=DOB!POR SPM[Saturn]=1!0 SA[Saturn]=1!0"},
        {kSaturn, "7.1", "TA[Saturn]=1!0 SS[Saturn]=DOB!POR SPM[Saturn]=1!0 SA[Saturn]=1!0 SK[Saturn]=-0.5!0"},
        {kSaturn, "8", "TU[Jupiter]=1!0 SS[Jupiter]=DOB!POR TH[Jupiter]=1.5!1 SS[Saturn]=DOB!POR TH[Saturn]=1.5!1 SK[Saturn]=1!0 TT[Saturn]!1.5"},
        {kSaturn, "9", "R[2]=Pluto SS[Pluto]=POR!DOB SS[Venus]=POR!DOB SK[Saturn]=1!0 TT[Saturn]=2.5!2 SS[Saturn]=POR!DOB SS[Jupiter]=POR!DOB TT[Jupiter]=3.5!3"},
        {kUranus, "1", "age=16.5!15!57!16 TU[Venus]=8.5!8 SU[Uranus]=5.5!5 SA[Uranus]=3.5!3 SU[Venus]=4.5!4 TH[Uranus]=1.5!1 TH[Mercury]=1.5!1"},
        {kUranus, "2", "age=15.5!15!57 TU[Jupiter]=1!0"},
        {kUranus, "3", "age=15.5!15!57 TS[Mercury]=DOB!POR SU[Mercury]=7.5!7"},
        {kUranus, "4", "age=15.5!15!57 NA[Uranus]=50.5!50 NAF[Uranus]=7.5!7"},
        {kUranus, "4.1", "age=15.5!15!57 NA[Uranus]=50.5!50 NAF[Uranus]=7.5!7"},
        {kUranus, "5", "R[11]=Pluto age=15.5!15!57 SK[Venus]=-4.5!-4 SS[Pluto]=POR!DOB SS[Uranus]=POR!DOB SCS[Uranus]=-1!0"},
        {kUranus, "5.1", "R[11]=Pluto age=15.5!15!57 SK[Venus]=-4.5!-4 SS[Pluto]=POR!DOB SS[Uranus]=POR!DOB SCS[Uranus]=-1!0"},
        {kUranus, "6", "age=15.5!15!57!40 SS[Venus]=DOB!POR TH[Uranus]=0.5!0 SCS[Venus]=1.5!1 SS[Uranus]=DOB!POR TH[Mars]=1.5!1"},
        {kUranus, "7", "age=15.5!15!57 TA[Venus]=8.5!8 TA[Moon]=8.5!8 SS[Venus]=POR!DOB TT[Uranus]=3.5!3 TT[Venus]=2.5!2 SS[Uranus]=POR!DOB"},
        {kUranus, "7.1", "age=15.5!15!57 TA[Venus]=8.5!8 TA[Moon]=8.5!8 SS[Venus]=POR!DOB TT[Uranus]=3.5!3 TT[Venus]=3.5!2!3 SS[Uranus]=POR!DOB TA[Mars]=9.5!9"},
        {kUranus, "8", "age=15.5!15!57 SAP[Uranus]=55.5!55 TU[Venus]=7.5!7 TA[Moon]=7.5!7 NA[Pluto]=45.5!45"},
        {kUranus, "9", "age=15.5!15!57 SAP[Uranus]=75.5!75 SS[Chiron]=POR!DOB SS[Venus]=DOB!POR TT[Uranus]=2.5!2 SU[Mars]=5.5!5"},
        {kNeptune, "1", "age=17.5!17!57 NAF[Neptune]=7.5!7 NA[Neptune]=65.5!65"},
        {kNeptune, "1.1", "age=17.5!17!57 NAF[Neptune]=7.5!7 NA[Neptune]=65.5!65 NSU[Neptune]=7.5!7 NA[Uranus]=65.5!65 NS[Uranus]=DOB!POR SU[Uranus]=7.5!7"},
        {kNeptune, "1.2", "age=17.5!17!57 NAF[Neptune]=7.5!7 NA[Neptune]=65.5!65 SU[Neptune]=8.5!8 NSU[Neptune]=8.5!8"},
    }});
}

// clang-format on
