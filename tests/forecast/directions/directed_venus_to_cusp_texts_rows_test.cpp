// Every row of directed_venus_to_cusp_texts that writes a line: the values on which it
// writes, and each value turned to where the line is no longer written (direction_rows.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "core/session.h"
#include "forecast/directions/direction_rows.h"
#include "forecast/directions/direction_texts.h"

// clang-format off
TEST_F(DirectionRows, DirectedVenusToCusp) {
    // Row 3/3 is listed twice because SAN decides the line in two ways: the first row stops it
    // with Venus or Jupiter in SAN, Jupiter being the planet in SR[9], and the second shows that
    // Sun there still writes it. SAP[Saturn]!95.5 stops it at the number SAP[Venus] holds. In 7/4,
    // TU[Venus]=8.5!3!8 keeps the limit of 3 from 7/3 and adds its own: 8 would be enough for 7/3
    // but not here. Row 5/2 does the same with NSU[Venus]=7.5!1!7 against 1.5!1 in 5/1. Row 9/1
    // has an empty string, so no value is set or turned for it.
    check({"directed_venus_to_cusp_texts", direction_rows::Mode::Significator, directed_venus_to_cusp_texts, {
        {1, "1", "TU[Venus]=8.5!8 SU[Venus]=1!0 SU[Jupiter]=9.5!9 SS[Mercury]=DOB!POR NS[Mercury]=DOB!POR SS[Moon]=DOB!POR age!52"},
        {1, "2", "TU[Venus]=9.5!9 NSU[Venus]=1!0 NA[Venus]=85.5!85 NS[Moon]=DOB!POR"},
        {1, "3", "TU[Venus]=7.5!7 SK[Venus]=0.5!0 NS[Jupiter]=DOB!POR SU[Jupiter]=1!0 SU[Venus]=7.5!7 NA[Moon]=1!0 NS[Moon]=DOB!POR age=17.5!40!17"},
        {1, "3", "TU[Venus]=7.5 SK[Venus]=0.5 SU[Venus]=9.5!9 SS[Jupiter]=DOB!POR SU[Moon]=9.5!9 SU[Sun]=1!0"},
        {1, "4", "age=16.5!40!16 TU[Venus]=7.5!7 SK[Venus]=1!0 SS[Mars]=DOB!POR SU[Venus]=8.5!8 SS[Moon]=DOB!POR"},
        {3, "1", "TU[Venus]=8.5!8 NS[Mercury]=DOB!POR SS[Venus]=DOB!POR SU[Mercury]=8.5!8"},
        {3, "2", "SS[Venus]=DOB!POR TH[Mercury]=1!0 SU[Mercury]=9.5!9 age!15"},
        {3, "3", "SR[5]=Pluto SR[9]=Jupiter!Ascendant SSU[Venus]=1.55!1.5 SAP[Venus]=95.5!95 SSU[Pluto]=3.5!3 SK[Pluto]=7.5!7 SAN!Venus!Jupiter SAP[Saturn]!95.5"},
        {3, "3", "SR[5]=Pluto SR[9]=Jupiter!Ascendant SSU[Venus]=1.55 SAP[Venus]=95.5 SSU[Pluto]=3.5 SK[Pluto]=7.5 SAN=Sun"},
        {4, "1", "NSU[Venus]=8.5!8 NA[Moon]=1!0 NSU[Jupiter]=1!0"},
        {4, "2", "TS[Moon]=DOB!POR SPS[Moon]=DOB!POR TU[Saturn]=5.5!5 TS[Jupiter]=DOB!POR SPS[Saturn]=DOB!POR"},
        {4, "3", "R[4]=Pluto SR[4]=Neptune TA[Moon]=5.5!5 SA[Pluto]=6.5!6 SK[Moon]=-2.5!-2 SAF[Neptune]=4.55!4.5 MAL[Venus]=13.5!13 SMS[Neptune]=0.75!0.7 SAF[Pluto]=7.5!7 EDS[Venus]!1"},
        {4, "4", "SS[Venus]=POR!DOB NS[Venus]=POR!DOB NS[Saturn]=POR!DOB NS[Jupiter]=POR!DOB"},
        {5, "1", "age=17.5!57!17 TU[Venus]=7.5!7 NSU[Venus]=1.5!1 SU[Venus]=3.5!3"},
        {5, "2", "age=17.5!57!17 TU[Venus]=7.5!7 NSU[Venus]=7.5!1!7 SU[Venus]=3.5!3 SS[Jupiter]=DOB!POR NA[Moon]=75.5!75"},
        {5, "3", "age=17.5!57!17!45!16 SS[Venus]=DOB!POR NA[Venus]=85.5!85 NSU[Venus]=8.5!8 NA[Mars]=1!0"},
        {5, "4", "age=17.5!57!17 life_score_children=1!0 TA[Jupiter]=9.5!9 NAF[Jupiter]=9.5!9 SA[Venus]=9.5!9 NAF[Moon]=13.5!13 SA[Jupiter]=13.5!13"},
        {6, "1", "TU[Neptune]=5.5!5 TU[Venus]=5.5!5 TS[Venus]=DOB!POR"},
        {6, "2", "NSU[Saturn]=1!0 SU[Jupiter]=1!0"},
        {7, "1", "age=16.5!16!57 SSU[Venus]=4.5!4 NSU[Mars]=5.5!5 NA[Mars]=65.5!65 TU[Mars]=8.5!6!8 SAP[Mars]=65.5!65 SAP[Venus]=50.5!50 TU[Venus]=5.5!5 NA[Venus]=80.5!80 NSU[Venus]=2.5!2 SU[Venus]=5.5!5 TU[Moon]=0.75!0.7"},
        {7, "2", "age=17.5!50!17 TU[Venus]=6.5!6 LSM=1!0 SS[Jupiter]=DOB!POR NA[Venus]=75.5!75 NSU[Moon]=5.5!5 SU[Venus]=5.5!5 TH[Venus]=1.5!1 SS[Moon]=DOB!POR"},
        {7, "3", "age=17.5!50!17 SK[Venus]=3.5!3 TU[Venus]=3.5!3 TU[Moon]=1!0 TS[Venus]=DOB!POR sex=2!1"},
        {7, "4", "age=17.5!50!17 SK[Venus]=3.5!3!0 TU[Venus]=8.5!3!8 TU[Moon]=1!0 TS[Venus]=DOB!POR SSU[Venus]=5.5!5 LSM=1!0 SU[Venus]=6.5!6 NA[Venus]=85.5!85"},
        {8, "1", "age=16.5!45!16 SAN=Venus!Ascendant TU[Venus]=9.5!9 SAP[Venus]=99.5!99 NA[Mars]=65.5!65 SAP[Mars]=65.5!65"},
        {8, "2", "age=16.5!45!16 SAN=Venus!Ascendant TU[Venus]=9.5!9 SAP[Venus]=99.5!99 NA[Mars]=65.5!65 SAP[Mars]=65.5!65 SK[Mars]=-5.5!-5 SA[Mars]=13.5!13 TT[Venus]=8.5!8"},
        {9, "1", ""},
        {9, "2", "SU[Jupiter]=7.5!7 NSU[Venus]=7.5!7 SS[Neptune]=DOB!POR NA[Venus]=90.5!90"},
        {9, "3", "age=16.5!25!16 NS[Jupiter]=DOB!POR"},
        {10, "1", "SR[7]=Pluto SR[5]=Neptune age=20.5!20!40 LSM=57.5!57 SU[Venus]=3.5!3 SAP[Venus]=90.5!90 SAP[Pluto]=85.5!85 SK[Neptune]=5.5!5 SSU[Mars]=7.5!7 SK[Pluto]=8.5!8 TU[Venus]=0.5!0 SSU[Venus]=5.5!5 life_score_marriage_troubles!71"},
        {11, "1", "TU[Venus]=9.5!9 age=17.5!58!17"},
        {12, "1", "TU[Neptune]=6.5!6"},
        {12, "2", "NA[Venus]=99.5!99 TU[Neptune]=7.5!7"},
        {12, "3", "TA[Venus]=9.5!9 SPS[Venus]=POR!DOB"},
    }});
}

// Covers the B rows of the function tested above, run in Check mode. The two lines belong to
// number 4, which also has plain rows 1 to 4 in the Significator table, so a change to the
// function's handling of that number needs both tests looked at. The conditions are not copies of
// each other: 4/1 writes with NSU[Jupiter] at 1, while 4/B2 needs 6.5 and stops at 6.
TEST_F(DirectionRows, DirectedVenusToCuspBirthMinuteCheck) {
    // Both rows start arc at 19.5 and stop at 19, but the upper stops differ: 45 for B1 and 35 for
    // B2, so an arc of 35 silences B2 without being a stop of B1. B1 writes with LSM at 71.5 and
    // not at 71, and life_score_marriage_troubles!80 names just a value that stops the line, with
    // no writing value given in the row. B2 has NSU[Venus] and NA[Moon] in common with 4/1 of the
    // Significator table, at the same limits of 8 and 0.
    check({"directed_venus_to_cusp_texts", direction_rows::Mode::Check, directed_venus_to_cusp_texts, {
        {4, "B1", "arc=19.5!19!45 LSM=71.5!71 EDS[Venus]=7.5!7 benefic_points[Venus]=13.5!13 life_score_marriage_troubles!80"},
        {4, "B2", "arc=19.5!19!35 NSU[Venus]=8.5!8 NA[Moon]=1!0 NSU[Jupiter]=6.5!6"},
    }});
}

// clang-format on
