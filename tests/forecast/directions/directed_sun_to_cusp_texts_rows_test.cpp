// Every row of directed_sun_to_cusp_texts that writes a line: the values on which it
// writes, and each value turned to where the line is no longer written (direction_rows.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "core/session.h"
#include "forecast/directions/direction_rows.h"
#include "forecast/directions/direction_texts.h"

// clang-format off
TEST_F(DirectionRows, DirectedSunToCusp) {
    // Two stops on one side mean that a row tightens a limit it shares with a sibling. In 8, row 1
    // has TU[Venus]=3.5!3, while row 2 has 4.5!3!4: 3 is the shared limit and 4 its own, so 3.5
    // would write row 1 but not row 2. TU[Venus] in 5, row 2, TU[Jupiter] in 10, row 3, and
    // SA[Mars] in 11, row 2, follow the same pattern. Rows 4 and 5 of 5 split on age: 18.5 writes
    // the first, which stops at 40, and 45.5 writes the second, which stops at 45. In 4, row 1,
    // the point in R[4] itself decides, so Saturn is turned to Ascendant.
    check({"directed_sun_to_cusp_texts", direction_rows::Mode::Significator, directed_sun_to_cusp_texts, {
        {1, "1", ""},
        {1, "2", "TU[Sun]=6.5!6 TU[Venus]=5.5!5 TU[Neptune]=1!0 SS[Venus]=DOB!POR SS[Jupiter]=DOB!POR"},
        {1, "3", "sex=2!1 NA[Venus]=1!0 life_score_children=1!0 age=18.5!45!18 TU[Venus]=8.5!8"},
        {1, "4", "NSU[Pluto]=8.5!8 NSU[Jupiter]=9.5!9 TU[Pluto]=1!0"},
        {1, "5", "TA[Uranus]=9.5!9 TA[Jupiter]=23.5!23 TA[Saturn]=19.5!19 TS[Moon]=POR!DOB NS[Sun]=POR!DOB SS[Moon]=POR!DOB SS[Saturn]=POR!DOB"},
        {1, "6", "TA[Uranus]=9.5!9 TA[Jupiter]=23.5!23 TA[Saturn]=19.5!19 TS[Moon]=POR!DOB NS[Sun]=POR!DOB SS[Moon]=POR!DOB SS[Saturn]=POR!DOB sex=2!1 TA[Venus]=9.5!9 NAF[Uranus]=15.5!15 SS[Pluto]=POR!DOB"},
        {1, "7", "SPS[Sun]=POR!DOB TA[Saturn]=23.5!23 NS[Sun]=POR!DOB SS[Saturn]=POR!DOB SA[Jupiter]=8.5!8 TT[Saturn]=5.5!5"},
        {1, "8", "TU[Jupiter]=1!0 NS[Sun]=DOB!POR SAP[Jupiter]=60.5!60 TS[Moon]=DOB!POR TS[Saturn]=DOB!POR TS[Jupiter]=DOB!POR NSU[Jupiter]=6.5!6 SS[Saturn]=DOB!POR"},
        {2, "1", "element_earth_weight=1 SAP[Saturn]=85.5!85 fire!1 element_air_weight!1"},
        {2, "2", "SR[8]=Neptune TA[Neptune]=9.5!9 TA[Mars]=9.5!9 TT[Mars]=5.5!5 SA[Sun]=9.5!9 TT[Pluto]=5.5!5"},
        {2, "3", "SAP[Pluto]=50.5!50 SA[Pluto]=2.5!2 NSU[Pluto]=8.5!8"},
        {2, "4", "SAP[Pluto]=50.5!50 SA[Pluto]=2.5!2 NAF[Pluto]=8.5!8 SK[Saturn]=-0.5!0 TA[Saturn]=9.5!9 NSU[Pluto]!-0.5"},
        {2, "4", "SAP[Pluto]=50.5 SA[Pluto]=2.5 NAF[Pluto]=8.5!8 SK[Saturn]=-0.5 TA[Saturn]=9.5 NSU[Pluto]=0.5"},
        {2, "5", "TU[Jupiter]=8.5!8 NSU[Jupiter]=9.5!9 SU[Jupiter]=13.5!13 SS[Sun]=DOB!POR NSU[Sun]=7.5!7"},
        {2, "6", "NK[Jupiter]=-0.5!0 TA[Mars]=7.5!7 NAF[Jupiter]=9.5!9 TA[Jupiter]=18.5!18 TA[Saturn]=16.5!16 SA[Mars]=6.5!6 SA[Sun]=15.5!15 NAF[Sun]=8.5!8"},
        {3, "1", "SAP[Mercury]=99.5!99 SAP[Saturn]=85.5!85 NA[Saturn]=75.5!75 SAP[Neptune]!35 SAP[Venus]!60.5"},
        {3, "2", "SAP[Mercury]=1!0 NA[Jupiter]=55.5!55 TS[Saturn]=DOB!POR TU[Jupiter]=8.5!8 SAP[Jupiter]=55.5!55"},
        {4, "1", "SR[4]=Pluto R[4]=Saturn!Ascendant NA[Chiron]=40.5!40 TU[Pluto]=6.5!6 SK[Pluto]=4.5!4"},
        {4, "1", "SR[4]=Pluto R[4]=Neptune NSU[Saturn]=4.5!4 NA[Neptune]=65.5!65 SK[Pluto]=4.5!4 NA[Mercury]=90.5!90 SSU[Pluto]=5.55!5.5 TU[Pluto]=6.5!6"},
        {4, "2", "SK[Moon]=-4.5!-4 TA[Moon]=9.5!9 SA[Sun]=9.5!9 NAF[Moon]=9.5!9 SA[Moon]=13.5!13 age!50"},
        {4, "3", "SA[Sun]=5.5!5 NS[Saturn]=POR!DOB SA[Saturn]=13.5!13"},
        {4, "4", "SS[Sun]=DOB!POR NSU[Moon]=1!0"},
        {4, "5", "TU[Jupiter]=8.5!8 SU[Jupiter]=9.5!9 SK[Saturn]=0.5!0 SAP[Jupiter]=60.5!60 TA[Saturn]!8.5"},
        {5, "1", "TU[Neptune]=8.5!8 TU[Jupiter]=1.55!1.5 SS[Mars]=DOB!POR TU[Venus]=3.5!3 SK[Venus]=1.55!1.5 age!60"},
        {5, "2", "TU[Neptune]=8.5!8 TU[Jupiter]=1.55!1.5 SS[Mars]=DOB!POR TU[Venus]=4.55!3!4.5 SK[Venus]=1.55!1.5 life_score_children=1!0 SAP[Venus]=85.5!85 SU[Venus]=4.55!4.5 age!60!40"},
        {5, "3", "LSM=60.5!60 benefic_points[Venus]=6.5!6 TU[Moon]=14.5!14 NSU[Venus]=4.55!4.5 age!45"},
        {5, "3", "LSM=1!0 TU[Moon]=2.5!2 NSU[Venus]=8.5!8 NK[Venus]=0.5!0 TU[Venus]=3.5!3 SK[Venus]=3.5!3"},
        {5, "4", "life_score_children=1!0 SAP[Moon]=1!0 TS[Moon]=POR!DOB age=18.5!40!18"},
        {5, "5", "life_score_children=1!0 SAP[Moon]=1!0 TS[Moon]=POR!DOB age=45.5!45 SU[Jupiter]=8.5!8"},
        {5, "6", "age=16.5!45!16 TU[Venus]=8.5!8 NSU[Venus]=8.5!8 NSU[Moon]=5.5!5 SK[Venus]=1!0"},
        {5, "7", "TT[Uranus]=5.5!5 TA[Moon]=15.5!15 TA[Venus]=9.5!9 age=17.5!58!17 SA[Sun]=9.5!9 NAF[Sun]=7.5!7 NAF[Uranus]=19.5!19 SS[Venus]=POR!DOB"},
        {5, "8", "NSU[Jupiter]=7.5!7 NA[Venus]=99.5!99 SU[Venus]=5.5!5 NSU[Venus]=6.5!6 TU[Jupiter]=8.5!8 TU[Venus]=6.5!6"},
        {6, "1", "age=19.5!19 TU[Saturn]=1!0 SAP[Saturn]=50.5!50"},
        {6, "2", "R[6]=Pluto age=19.5!19 TU[Saturn]=1!0 SAP[Saturn]=50.5!50 SAP[Pluto]=55.5!55"},
        {6, "3", "TMN[Moon]=1.5!1 TA[Saturn]=9.5!9 TS[Moon]=POR!DOB TA[Moon]=15.5!15 TU[Sun]!9.5"},
        {6, "4", "SPS[Mars]=POR!DOB TS[Moon]=POR!DOB TA[Saturn]=13.5!13 SA[Sun]=13.5!13 NAF[Saturn]=19.5!19 TT[Mars]=7.5!7 TT[Uranus]=6.5!6"},
        {6, "5", "SPS[Mars]=POR!DOB TS[Moon]=POR!DOB TA[Saturn]=13.5!13 SA[Sun]=13.5!13 NAF[Saturn]=19.5!19 TT[Mars]=7.5!7 TT[Uranus]=6.5!6 SA[Mars]=7.5!7 TA[Jupiter]=8.5!8 TA[Mercury]=13.5!13 SK[Saturn]!1"},
        {7, "1", "TU[Jupiter]=1!0 TU[Venus]=8.5!8 TS[Moon]=DOB!POR"},
        {7, "2", "SAP[Venus]=99.5!99 sex=2!1 age=19.5!50!19 TU[Venus]=8.5!8 NA[Venus]=1!0"},
        {7, "3", "SAP[Venus]=99.5!99 sex=2!1 age=19.5!50!19 TU[Venus]=8.5!8 NA[Venus]=1!0 SAP[Mars]=1!0 NSU[Venus]=9.5!9 NSU[Moon]=1!0 SK[Venus]=1!0"},
        {7, "4", "NA[Jupiter]=60.5!60 TU[Jupiter]=7.5!7 NK[Venus]=0.5!0 NSU[Jupiter]=8.5!8 SU[Sun]=9.5!9 NSU[Venus]=8.5!8"},
        {8, "1", "age=17.5!57!17 TU[Venus]=3.5!3 TU[Mars]=2.5!2 SK[Mars]=4.5!4 SU[Mars]=4.5!4 SAP[Venus]=1!0"},
        {8, "2", "age=17.5!57!17 TU[Venus]=4.5!3!4 TU[Mars]=2.5!2 SK[Mars]=4.5!4 SU[Mars]=4.5!4 SAP[Venus]=1!0 SS[Jupiter]=DOB!POR"},
        {8, "3", "age=17.5!57!17 TU[Venus]=3.5!3 TU[Mars]=2.5!2 SK[Mars]=4.5!4 SU[Mars]=4.5!4 SAP[Venus]=1!0"},
        {8, "4", "TA[Saturn]=19.5!19 TA[Pluto]=18.5!18 SA[Sun]=9.5!9 SPM[Saturn]=2.5!2 SPM[Lilith]=1.5!1 TT[Mars]=7.5!7 TT[Pluto]=5.5!5"},
        {9, "1", "TU[Jupiter]=1!0 NA[Jupiter]=60.5!60"},
        {9, "2", "TU[Jupiter]=8.5!8 NSU[Jupiter]=4.5!4 SU[Jupiter]=5.5!5"},
        {9, "3", "R[9]=Pluto age=16.5!30!16 NSU[Jupiter]=8.5!8 SU[Jupiter]=7.5!7 NSU[Pluto]=7.5!7 SS[Pluto]=DOB!POR"},
        {9, "4", "SK[Jupiter]=-5.5!-5 TA[Jupiter]=9.5!9 NS[Mercury]=POR!DOB SA[Jupiter]=9.5!9 SS[Neptune]=POR!DOB"},
        {9, "5", "SK[Jupiter]=4.5!4 TU[Jupiter]=9.5!9 SPS[Jupiter]=DOB!POR"},
        {9, "6", "TU[Jupiter]=1!0 NSU[Jupiter]=7.5!7 SU[Jupiter]=6.5!6"},
        {10, "1", "R[10]=Neptune TU[Jupiter]=7.5!7 TU[Saturn]=1!0 NK[Neptune]=7.5!7 SU[Neptune]=8.5!8"},
        {10, "2", "R[10]=Neptune TU[Jupiter]=7.5!7 TU[Saturn]=1!0 NK[Neptune]=7.5!7 SU[Neptune]=8.5!8 NSU[Saturn]=9.5!9"},
        {10, "3", "R[10]=Neptune TU[Jupiter]=8.5!7!8 TU[Saturn]=1!0 NK[Neptune]=7.5!7 SU[Neptune]=8.5!8 fame=1.5!1 SA[Neptune]=-1!0"},
        {10, "4", "R[10]=Neptune TU[Jupiter]=7.5!7 TU[Saturn]=1!0 NK[Neptune]=7.5!7 SU[Neptune]=8.5!8 TA[Moon]=18.5!18 NAF[Moon]=15.5!15"},
        {10, "5", "TA[Jupiter]=9.5!9 TA[Saturn]=1!0 SA[Jupiter]=9.5!9 TT[Jupiter]=4.5!4 NAF[Jupiter]=8.5!8"},
        {10, "6", "TA[Saturn]=5.5!5"},
        {11, "1", "TA[Mercury]=7.5!7 SK[Mars]=-0.5!0 TA[Mars]=9.5!9 SA[Mars]=6.5!6 TT[Mars]=1!0 TT[Mercury]=1!0"},
        {11, "2", "TA[Mercury]=7.5!7 SK[Mars]=-0.5!0 TA[Mars]=9.5!9 SA[Mars]=8.5!6!8 TT[Mars]=1!0 TT[Mercury]=1!0 TA[Uranus]=8.5!8 SA[Pluto]=9.5!9"},
        {12, "1", "TA[Saturn]=9.5!9 SPS[Moon]=POR!DOB"},
        {12, "2", "age=25.5!25 TA[Jupiter]=1!0 TA[Saturn]=5.5!5 TU[Jupiter]!5"},
        {12, "3", "R[6]=Pluto TA[Saturn]=8.5!8 TA[Moon]=9.5!9 SPS[Moon]=POR!DOB SA[Pluto]=9.5!9 SA[Saturn]=8.5!8"},
    }});
}

// These B rows come from the same function as the table above, reached through Mode::Check. Many
// of them limit arc where the rows above limit age, so an age limit changed in the function does
// not carry over to these strings.
TEST_F(DirectionRows, DirectedSunToCuspBirthMinuteCheck) {
    // Row 4 B1 sets nothing and is stopped only by Sun in R[4]. Row 9 B1 has two ways: Jupiter in
    // R[9], which Ascendant there or Jupiter in AN stops, or Pluto in R[9] with its own NK and NSU
    // limits. Row 12 B2 depends on R[2]: with Saturn there NK[Pluto] need only be below 0, but
    // with Pluto in both R[2] and R[12] it must be below -3. Row 12 B3 narrows B1, so
    // EDS[Sun]=-5.5!0!-5 carries B1's stop at 0 and its own at -5. MAL[Neptune] is listed because
    // vedic_house_lord[12] is Neptune, and the two must change together.
    check({"directed_sun_to_cusp_texts", direction_rows::Mode::Check, directed_sun_to_cusp_texts, {
        {3, "B1", "arc=9.5!9 NK[Mercury]=2.5!2 NSU[Mercury]=4.5!4"},
        {3, "B2", "R[9]=Pluto NA[Jupiter]=55.5!55 NA[Pluto]=55.5!55 MAL[Mercury]!14"},
        {4, "B1", "R[4]!Sun"},
        {4, "B2", "arc=25.5!25 EDS[Sun]=5.5!5"},
        {4, "B2", "arc=25.5 NSU[Jupiter]=1!0 SK[Saturn]=4.5!4 NSU[Saturn]=8.5!8 SS[Jupiter]=DOB!POR"},
        {5, "B1", "sex=1!2 arc=17.5!17!50 EDS[Venus]=2.5!2 NK[Venus]=1!0 NA[Sun]=80.5!80 NK[Sun]=5.5!5 NA[Venus]=85.5!85"},
        {5, "B2", "sex=1!2 arc=17.5!17!50 EDS[Venus]=2.5!2 NK[Venus]=1!0 NA[Sun]=80.5!80 NK[Sun]=5.5!5 NA[Venus]=85.5!85 NSU[Venus]=2.5!2 NK[Neptune]=1.5!1 NSU[Neptune]=9.5!9"},
        {9, "B1", "R[9]=Jupiter!Ascendant arc=14.5!14!66 NSU[Jupiter]=6.5!6 AN!Jupiter"},
        {9, "B1", "R[9]=Pluto arc=14.5 NK[Pluto]=4.5!4 NSU[Pluto]=8.5!8"},
        {10, "B1", "R[10]=Neptune arc=19.5!19!55 EDS[Jupiter]=6.5!6 NK[Neptune]=3.5!3"},
        {11, "B1", "R[11]=Pluto arc=19.5!19!55 EDS[Sun]=4.5!4 EDS[Mercury]=3.5!3 NK[Pluto]=4.5!4"},
        {12, "B1", "R[12]=Pluto vedic_house_lord[12]=Neptune arc=15.5!15 EDS[Sun]=-0.5!0 NK[Pluto]=-0.5!0 MAL[Mars]=13.5!13 MAL[Neptune]=15.5!15"},
        {12, "B2", "R[12]=Pluto vedic_house_lord[12]=Neptune R[2]=Saturn!Ascendant arc=15.5!15 EDS[Sun]=-0.5!0 NK[Pluto]=-0.5!0 MAL[Mars]=13.5!13 MAL[Neptune]=15.5!15"},
        {12, "B2", "R[12]=Pluto vedic_house_lord[12]=Neptune R[2]=Pluto!Ascendant arc=15.5 EDS[Sun]=-0.5 NK[Pluto]=-3.5!-3 MAL[Mars]=13.5 MAL[Neptune]=15.5"},
        {12, "B3", "R[12]=Pluto vedic_house_lord[12]=Neptune arc=15.5!15!60 EDS[Sun]=-5.5!0!-5 NK[Pluto]=-5.5!0!-5 MAL[Mars]=13.5!13 MAL[Neptune]=15.5!15"},
    }});
}

// clang-format on
