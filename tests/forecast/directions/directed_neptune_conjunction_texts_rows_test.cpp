// Every row of directed_neptune_conjunction_texts that writes a line: the values on which it
// writes, and each value turned to where the line is no longer written (direction_rows.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "core/session.h"
#include "forecast/directions/direction_rows.h"
#include "forecast/directions/directed_planet_texts.h"

// clang-format off
TEST_F(DirectionRows, DirectedNeptuneConjunctionOpeningRules) {
    // Opening rules belong to no single point, so the point column is 0 in all five rows. The text
    // in brackets after the routine name marks a separate table; the routine passed in is the same
    // one the next test uses. Each setting has a single turn, so these rules have one limit per
    // value and no window with two ends.
    check({"directed_neptune_conjunction_texts (opening rules)", direction_rows::Mode::Opening, directed_neptune_conjunction_texts, {
        {0, "1", "TU[Jupiter]=9.5!9 SAP[Pluto]=65.5!65 SK[Jupiter]=5.5!5 SPS[Pluto]=DOB!POR SAP[Jupiter]=65.5!65 NSU[Jupiter]=8.5!8"},
        {0, "2", "NK[Neptune]=-3.5!-3 NK[Moon]=-3.5!-3 SA[Neptune]=9.5!9"},
        {0, "3", "SK[Pluto]=-0.5!0 TA[Neptune]=19.5!19 SK[Neptune]=-0.5!0"},
        {0, "4", "TA[Mars]=1!0 SAF[Jupiter]=7.5!7 TA[Jupiter]=16.5!16 TA[Neptune]=9.5!9 SK[Jupiter]=-5.5!-5"},
        {0, "5", "TA[Saturn]=19.5!19 TT[Jupiter]=5.5!5 TT[Mercury]=4.5!4 TA[Mercury]=13.5!13 SK[Jupiter]=-0.5!0 SK[Saturn]=-0.5!0"},
    }});
}

// Points are passed through the CurrentPoint mode here, unlike the directed Moon's tables, which
// use Significator. The routine takes its natal point from current_point_index, so a wrong mode
// would set a field that does not choose the case. Jupiter has no row, which means no rule in its
// case writes a line, while the other points from the Sun to Uranus have at least three rows each.
TEST_F(DirectionRows, DirectedNeptuneConjunction) {
    // Mars row 1 has two ways, each a range of separation between Mars and Neptune. The first
    // writes at 87.5 and is lost at 87 and 92; the second writes at 177.5 and is lost at 177, with
    // no upper end tried. Mercury shows how limits add up: row 1 needs an age above 16, row 1.1
    // starts at 18.5 and is turned to 16 and 18, and 1.1.1 adds an upper end at 58. In Saturn row
    // 2, TH[Saturn] is held at -1 while TT[Neptune] and STS[Saturn] are each turned to -1, so a
    // tie with it writes nothing.
    check({"directed_neptune_conjunction_texts", direction_rows::Mode::CurrentPoint, directed_neptune_conjunction_texts, {
        {kSun, "1", "age=17.5!17!57 NS[Moon]=POR!DOB NS[Saturn]=POR!DOB SS[Mercury]=POR!DOB SS[Sun]=POR!DOB"},
        {kSun, "1.1", "age=17.5!17!57 NS[Moon]=POR!DOB NS[Saturn]=POR!DOB SS[Mercury]=POR!DOB SS[Sun]=POR!DOB TT[Neptune]=5.5!5"},
        {kSun, "2", "R[7]=Pluto SK[Neptune]=-4.5!-4 SA[Mars]=7.5!7 NAF[Pluto]=1!0 TT[Pluto]=4.5!4 NS[Neptune]=POR!DOB NS[Mars]=POR!DOB"},
        {kSun, "3", "SK[Jupiter]=-0.5!0 TA[Pluto]=9.5!9 TT[Jupiter]=4.5!4 NS[Sun]=POR!DOB"},
        {kSun, "4", "NAF[Neptune]=13.5!13 NAF[Moon]=9.5!9 SK[Neptune]=-4.5!-4 TA[Neptune]=9.5!9 TT[Neptune]=2.5!2"},
        {kSun, "5", "TU[Neptune]=1!0 SK[Neptune]=0.5!0 NSU[Venus]=8.5!8"},
        {kMoon, "1", "age=15.5!15!57"},
        {kMoon, "2", "age=15.5!15!57 TA[Moon]=9.5!9"},
        {kMoon, "3", "age=15.5!15!57 TA[Venus]=1!0"},
        {kMoon, "4", "age=19.5!19 STS[Jupiter]=1.5!1 SA[Jupiter]=7.5!7 SS[Mercury]=POR!DOB SS[Pluto]=POR!DOB SS[Moon]=POR!DOB"},
        {kMoon, "5", "age=15.5!15!57 SA[Moon]=9.5!9 SK[Moon]=-5.5!-5 NS[Mercury]=POR!DOB SA[Mercury]=9.5!9"},
        {kMoon, "5.1", "age=15.5!15!57 SA[Moon]=9.5!9 SK[Moon]=-5.5!-5 NS[Mercury]=POR!DOB SA[Mercury]=9.5!9 NS[Saturn]=POR!DOB SS[Saturn]=POR!DOB SA[Jupiter]=16.5!16"},
        {kMercury, "1", "age=16.5!16"},
        {kMercury, "1.1", "age=18.5!16!18 sex=1!2 EDS[Moon]=-4.5!-4 SA[Neptune]=9.5!9 SA[Moon]=7.5!7"},
        {kMercury, "1.1.1", "age=18.5!16!18!58 sex=1!2 EDS[Moon]=-4.5!-4 SA[Neptune]=9.5!9 SA[Moon]=7.5!7 TT[Neptune]=1!0"},
        {kMercury, "1.2", "R[7]=Pluto age=18.5!16!18!57 TA[Venus]=9.5!9 NAF[Venus]=9.5!9 NS[Pluto]=POR!DOB"},
        {kMercury, "2", "R[5]=Pluto NAF[Pluto]=7.5!7 STS[Pluto]=5.5!5 NS[Mercury]=POR!DOB NS[Moon]=POR!DOB"},
        {kVenus, "1.1", "age=15.5!15!57 NA[Venus]=85.5!85 SAP[Neptune]=50.5!50 NS[Neptune]=DOB!POR NS[Venus]=DOB!POR TU[Venus]=7.5!7"},
        {kVenus, "1.2", "age=15.5!15!57 NA[Venus]=85.5!85 SAP[Neptune]=50.5!50 NS[Neptune]=DOB!POR NS[Venus]=DOB!POR"},
        {kVenus, "2", "age=17.5!17 NS[Venus]=POR!DOB NS[Mars]=POR!DOB NS[Moon]=POR!DOB"},
        {kVenus, "3", "age=19.5!19 SK[Neptune]=0.5!0 SK[Jupiter]=5.5!5"},
        {kVenus, "4", "age=15.5!15!57 NK[Neptune]=-2.5!-2 NK[Moon]=-0.5!0 TA[Neptune]=15.5!15 SA[Neptune]=13.5!13 SA[Moon]=13.5!13 NAF[Neptune]=13.5!13 NS[Moon]=POR!DOB SK[Neptune]=-0.5!0 SK[Moon]=-0.5!0"},
        {kMars, "1", "sep[Mars,Neptune]=87.5!87!92"},
        {kMars, "1", "sep[Mars,Neptune]=177.5!177"},
        {kMars, "2", "SS[Venus]=POR!DOB SS[Moon]=POR!DOB SA[Neptune]=13.5!13"},
        {kMars, "2.1", "SS[Venus]=POR!DOB SS[Moon]=POR!DOB SA[Neptune]=13.5!13 NK[Moon]=-0.5!0 SA[Moon]=9.5!9"},
        {kMars, "3", "SS[Jupiter]=POR!DOB NS[Jupiter]=POR!DOB SA[Neptune]=8.5!8"},
        {kMars, "4", "NS[Mars]=POR!DOB SA[Mars]=9.5!9 NS[Saturn]=POR!DOB SA[Saturn]=9.5!9 SA[Neptune]=16.5!16 NS[Moon]=POR!DOB"},
        {kSaturn, "1", "SA[Jupiter]=7.5!7 STS[Jupiter]=1!0 SA[Mercury]=1!0 STS[Saturn]=1!0 SA[Neptune]=8.5!8 NA[Neptune]=65.5!65"},
        {kSaturn, "2", "SA[Saturn]=5.5!5 TH[Saturn]=-1 SS[Moon]=POR!DOB SA[Moon]=8.5!8 SA[Neptune]=7.5!7 NA[Neptune]=65.5!65 TT[Neptune]!-1 STS[Saturn]!-1"},
        {kSaturn, "3", "SA[Saturn]=8.5!8 TT[Neptune]=1!0 SS[Pluto]=POR!DOB TT[Saturn]=2.5!2 SA[Neptune]=7.5!7 NA[Neptune]=60.5!60"},
        {kSaturn, "4", "SA[Saturn]=5.5!5 TH[Neptune]=1.5!1 SS[Neptune]=DOB!POR TH[Venus]=1!0 SU[Neptune]=7.5!7 NA[Neptune]=65.5!65"},
        {kSaturn, "5", "NAF[Pluto]=3.5!3 SA[Jupiter]=9.5!9 SS[Mars]=POR!DOB STS[Jupiter]=1.5!1 SA[Neptune]=8.5!8 NA[Pluto]=75.5!75"},
        {kSaturn, "6", "TT[Jupiter]=5.5!5 TT[Lilith]=3.5!3 SA[Lilith]=1!0 SA[Pluto]=8.5!8 SA[Jupiter]=7.5!7 SA[Mars]=7.5!7 STS[Jupiter]=1.5!1 SA[Neptune]=6.5!6 NA[Pluto]=70.5!70"},
        {kUranus, "1", "age=17.5!17 SNST=1!0 SK[Uranus]=3.5!3 SU[Neptune]=5.5!5 SK[Neptune]=2.5!2"},
        {kUranus, "2", "SU[Jupiter]=5.5!5 NA[Neptune]=70.5!70 age=19.5!19!57 NA[Uranus]=55.5!55 SK[Neptune]=3.5!3"},
        {kUranus, "3", "TA[Neptune]=9.5!9 NAF[Chiron]=5.5!5 TT[Pluto]=3.5!3 TT[Neptune]=2.5!2 SA[Pluto]=9.5!9 NA[Neptune]=60.5!60 age=16.5!16!65 NA[Pluto]=65.5!65 SA[Lilith]=7.5!7"},
    }});
}

// clang-format on
