// Every row of directed_saturn_to_cusp_texts that writes a line: the values on which it
// writes, and each value turned to where the line is no longer written (direction_rows.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "core/session.h"
#include "forecast/directions/direction_rows.h"
#include "forecast/directions/direction_texts.h"

// clang-format off
TEST_F(DirectionRows, DirectedSaturnToCusp) {
    // Some values only set the scene and have no stop. In 7, row 2, the cusps at 180 and 210 are
    // fixed while Saturn goes from 209.5 to 210, so a point exactly on the next cusp no longer
    // counts for the line. The three rows for 7, id 3, reach one line by a separation near 60, by
    // one near 120, or by the SS, NS and NK values with no separation given. Their shared age,
    // SU[Venus] and NS[Moon] are stopped in the first row and merely held in the others, so a
    // changed limit there must be moved in the first row and still be met by the rest.
    check({"directed_saturn_to_cusp_texts", direction_rows::Mode::Significator, directed_saturn_to_cusp_texts, {
        {1, "1", "NAF[Saturn]=1!0 SA[Saturn]=13.5!13 NA[Saturn]=1!0"},
        {1, "2", "TAT=1!0 NA[Saturn]=65.5!65 NS[Saturn]=POR!DOB SA[Saturn]=8.5!8"},
        {1, "3", "TA[Saturn]=13.5!13 TAT=1!0 NK[Saturn]=-0.5!0 SS[Saturn]=POR!DOB NS[Saturn]=POR!DOB TT[Saturn]=7.5!7 SA[Saturn]=6.5!6"},
        {1, "3.1, nested in 3", "TAT=1!0 NS[Saturn]=POR!DOB SA[Saturn]=8.5!8 SS[Moon]=POR!DOB"},
        {2, "1", "TA[Saturn]=1!0"},
        {4, "1", "SR[4]=Pluto NA[Saturn]=75.5!75 SSU[Pluto]=2.5!2 TU[Pluto]=13.5!13 NK[Saturn]=2.5!2 TU[Saturn]=8.5!8 SSU[Saturn]=1.55!1.5"},
        {4, "2", "SR[4]=Pluto SAP[Pluto]=85.5!85 SA[Saturn]=9.5!9 TA[Pluto]=6.55!6.5 TT[Saturn]=2.55!2.5 SAF[Pluto]=4.5!4"},
        {4, "3", "R[4]=Pluto TAT=1!0 SS[Pluto]=POR!DOB SS[Saturn]=POR!DOB NS[Saturn]=POR!DOB SS[Moon]=POR!DOB TT[Saturn]=3.5!3"},
        {4, "4", "R[4]=Neptune TA[Pluto]=18.5!18 TAT=1!0 SS[Neptune]=POR!DOB SS[Saturn]=POR!DOB NS[Saturn]=POR!DOB SS[Pluto]=POR!DOB TT[Saturn]=4.5!4"},
        {4, "5", "SR[4]=Pluto SAP[Pluto]=85.5!85 SSU[Pluto]=2.45!2.4 SAP[Saturn]=90.5!90 TU[Saturn]=8.5!8 SAF[Pluto]!5 TA[Saturn]!3"},
        {6, "1", "SK[Moon]=-5.5!-5 TA[Saturn]=19.5!19 TT[Mercury]=2.5!2 SA[Saturn]=7.5!7 TT[Saturn]=2.5!2 NAF[Saturn]=15.5!15 TT[Uranus]=1.5!1"},
        {7, "1", "TS[Moon]=POR!DOB TT[Mars]=1!0 TA[Venus]=13.5!13 TA[Uranus]=15.5!15"},
        {7, "2", "natal_cusps[7]=180 natal_cusps[8]=210 R[7]=Pluto TU[Venus]=9.5!9 TH[Venus]=1.5!1 natal_positions[Saturn]=209.5!210 TST=1!0 SS[Saturn]=DOB!POR SU[Saturn]=7.5!7 SS[Pluto]=DOB!POR SU[Pluto]=5.5!5 SS[Venus]=DOB!POR"},
        {7, "3", "solar_natal_separation[Venus,Saturn]=57.5!57!63 age=18.5!50!18 SU[Venus]=7.5!7 NS[Moon]=POR!DOB"},
        {7, "3", "solar_natal_separation[Venus,Saturn]=117.5!117!123!2.5 age=18.5 SU[Venus]=7.5 NS[Moon]=POR"},
        {7, "3", "SS[Saturn]=DOB!POR NS[Venus]=DOB!POR SS[Venus]=DOB!POR NK[Venus]=1!0 age=18.5 SU[Venus]=7.5 NS[Moon]=POR"},
        {8, "1", "R[7]=Neptune R[8]=Jupiter SK[Neptune]=-1.5!-1 SK[Jupiter]=-1.5!-1 SAF[Jupiter]=5.5!5 TA[Venus]=1!0 TA[Mars]=4.5!4 SAF[Pluto]=3.5!3 TT[Venus]=0.75!0.7 element_of_sign[1]=3!4 SA[Mars]=0.45!0.4 TT[Mars]=0.55!0.5 TT[Pluto]=1.5!1 SK[Pluto]!1"},
        {8, "1.1, nested in 1", "TT[Saturn]=7.5!7 AN=Saturn!Ascendant"},
        {10, "1", "R[10]=Neptune TT[Pluto]=9.5!9 SA[Saturn]=13.5!13 TT[Jupiter]=5.5!5 SA[Neptune]=5.5!5"},
    }});
}

// The function is the same as in the test above, but Mode::Check reaches its B rows, which the
// Significator table does not list. A change to the function can therefore break either test, and
// a new B row belongs in this table.
TEST_F(DirectionRows, DirectedSaturnToCuspBirthMinuteCheck) {
    // A point named in R has to match the point whose values follow. Row 1 B1 puts Pluto in R[4]
    // and Neptune in R[1], then stops NK[Pluto] and NK[Neptune]; changing one name alone would
    // leave the NK entry pointing at another point. Negative limits are strict:
    // EDS[Saturn]=-5.5!-5 is written below -5 and gone at -5 itself. In 5 B1 the troubles score is
    // stopped at 50.5, the same number given to life_score_children, so the line goes once the two
    // are equal. Row 8 B1 has an empty string because its line needs no value set and has none to
    // turn.
    check({"directed_saturn_to_cusp_texts", direction_rows::Mode::Check, directed_saturn_to_cusp_texts, {
        {1, "B1", "R[4]=Pluto R[1]=Neptune NK[Pluto]=-0.5!0 NK[Neptune]=-0.5!0 EDS[Saturn]=-5.5!-5"},
        {2, "B1", "R[2]=Pluto NK[Pluto]=-4.5!-4 NAF[Saturn]=13.5!13 EDS[Saturn]=-6.5!-6"},
        {3, "B1", "R[3]=Pluto NK[Pluto]=-3.5!-3 EDS[Mercury]=-5.5!-5 NAF[Pluto]=9.5!9 vedic_status_code[Mercury]!BL"},
        {3, "B2", "arc=7.5!7 EDS[Saturn]=-5.5!-5"},
        {4, "B1", "R[4]=Pluto EDS[Moon]=-0.5!0 EDS[Saturn]=-3.5!-3 NK[Pluto]=-3.5!-3 NAF[Pluto]=7.5!7 NS[Saturn]=POR!DOB vedic_status_code[Saturn]!BL vedic_status_code[Moon]!BL"},
        {4, "B2", "R[4]=Pluto arc=19.5!19!60 NA[Saturn]=75.5!75 NSU[Pluto]=8.5!8 NSU[Saturn]=8.5!8 NK[Pluto]=5.5!5"},
        {4, "B3", "EDS[Saturn]=-6.5!-6"},
        {4, "B3.1, nested in B3", "R[4]=Pluto arc=16.5!16 NK[Pluto]=-3.5!-3"},
        {5, "B1", "life_score_children=50.5!50 arc=30.5!30 vedic_house_sign[5]=1!0 EDS[Saturn]=-5.5!-5 MAL[Saturn]=13.5!13 life_score_children_troubles!50.5"},
        {6, "B1", "MAL[Moon]=9.5!9 NAF[Saturn]=13.5!13 EDS[Saturn]=-7.5!-7 EDS[Moon]=-3.5!-3"},
        {7, "B1", "arc=19.5!19!60 LSM=1!0 NA[Saturn]=70.5!70 benefic_points[Venus]=7.5!7"},
        {8, "B1", ""},
        {9, "B1", "R[9]=Pluto arc=9.5!9 NAF[Pluto]=9.5!9 EDS[Saturn]=-4.5!-4 NK[Pluto]=-0.5!0"},
        {9, "B2", "arc=55.5!55 vedic_house_sign[9]=1!0 life_score_children=1!0 EDS[Saturn]=-5.5!-5 MAL[Saturn]=13.5!13"},
        {10, "B1", "arc=25.5!25!60 EDS[Saturn]=-5.5!-5"},
        {11, "B1", "arc=9.5!9 EDS[Saturn]=-6.5!-6"},
        {12, "B1", "R[12]=Pluto arc=18.5!18 NK[Pluto]=-0.5!0 MAL[Saturn]=19.5!19"},
    }});
}

// clang-format on
