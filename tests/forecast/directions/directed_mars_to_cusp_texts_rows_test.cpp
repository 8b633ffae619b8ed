// Every row of directed_mars_to_cusp_texts that writes a line: the values on which it
// writes, and each value turned to where the line is no longer written (direction_rows.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "core/session.h"
#include "forecast/directions/direction_rows.h"
#include "forecast/directions/direction_texts.h"

// clang-format off
TEST_F(DirectionRows, DirectedMarsToCusp) {
    // Settings such as R[8]=Neptune carry no turn: they fix which point stands at an index, so the
    // values after them must name that same point. Where a line has several rows, read them as
    // alternatives. For cusp 12 line "7", TU[Mars] writes at 8.5 and stops at 8 in the first row,
    // yet 6.55 is enough in the second, where TU[Venus]=7.5 takes part, and in the third, where
    // TA[Venus], SK[Neptune] and SK[Mars] do. Age 50 stops the first row but writes in the fourth.
    // For cusp 6 line "4", SK[Mars] at -5 closes the first way and is the setting of the second.
    check({"directed_mars_to_cusp_texts", direction_rows::Mode::Significator, directed_mars_to_cusp_texts, {
        {1, "1", "TT[Mars]=7.5!7 NA[Pluto]=65.5!65 SA[Pluto]=6.5!6"},
        {1, "2", "NAF[Mars]=9.5!9 NS[Saturn]=POR!DOB SA[Mars]=8.5!8"},
        {1, "3", "NSU[Mars]=6.5!6 SS[Saturn]=DOB!POR"},
        {1, "4", "sex=2!1"},
        {2, "1", "SA[Mars]=6.5!6 SA[Pluto]=5.5!5 TT[Mars]=5.5!5 SAF[Jupiter]=6.5!6"},
        {2, "2", "SA[Mars]=6.5!6 SA[Pluto]=5.5!5 TT[Mars]=5.5!5 SAF[Jupiter]=6.5!6 SK[Jupiter]=-0.5!0 TA[Saturn]=1!0 TA[Mars]=8.5!8 TA[Pluto]=8.5!8 TA[Jupiter]=8.5!8"},
        {2, "3", "TT[Pluto]=9.5!9 TT[Mars]=9.5!9 NAF[Uranus]=15.5!15 NAF[Mars]=16.5!16 SA[Pluto]=15.5!15 SS[Mars]=POR!DOB"},
        {2, "4", "SK[Mars]=-4.5!-4 TA[Uranus]=8.5!8 TA[Saturn]=1!0 TA[Mars]=9.5!9"},
        {2, "5", "SK[Mars]=-0.5!0 TA[Neptune]=8.5!8 TA[Saturn]=1!0 TA[Mercury]=9.5!9 SK[Uranus]=-0.5!0 SK[Mercury]=-0.5!0"},
        {3, "1", "TA[Jupiter]=9.5!9"},
        {3, "2", "age=16.5!30!16 SA[Jupiter]=0.5!0 TT[Mars]=1.5!1 NS[Mercury]=POR!DOB"},
        {3, "3", "age=16.5!30!16 SA[Jupiter]=0.5!0 TT[Mars]=4.5!1!4 NS[Mercury]=POR!DOB TT[Jupiter]=5.5!5"},
        {3, "4", "NA[Jupiter]=80.5!80 SAP[Jupiter]=60.5!60 TU[Jupiter]=7.5!7 SSU[Jupiter]=1.5!1"},
        {5, "1", "SA[Mars]=8.5!8 SS[Pluto]=POR!DOB age=17.5!41!17 NSU[Mars]=9.5!9 SU[Mars]=7.5!7 NS[Moon]=POR!DOB SA[Saturn]!7.5"},
        {5, "2", "SA[Mars]=8.5!8 SS[Pluto]=POR!DOB age=17.5!41!17 NSU[Mars]=9.5!9 SU[Mars]=7.5!7 NS[Moon]=POR!DOB TT[Uranus]=1.5!1 TT[Mars]=3.5!3 SA[Saturn]!7.5"},
        {5, "3", "SA[Mars]=8.5!8 SS[Pluto]=POR!DOB age=17.5!41!17 NSU[Mars]=9.5!9 SU[Mars]=7.5!7 NS[Moon]=POR!DOB SK[Venus]=-4.5!-4 SA[Saturn]!7.5"},
        {6, "1", "SU[Saturn]=6.5!6 SS[Jupiter]=DOB!POR"},
        {6, "3", "TT[Saturn]=0.5!0 SA[Moon]=1.55!1.5 TA[Mars]=0.55!0.5 SA[Pluto]=13.5!13 SA[Mercury]=9.5!9 SA[Saturn]=13.5!13 SK[Pluto]!2"},
        {6, "4", "R[8]=Neptune TT[Saturn]=0.5!0 SA[Moon]=1.55!1.5 TA[Mars]=13.5!13 SA[Mars]=6.5!6 SK[Pluto]!2 SK[Mars]!-5"},
        {6, "4", "R[8]=Neptune TT[Saturn]=0.5 SA[Moon]=1.55 SAF[Pluto]=4.5!4 SA[Neptune]=7.5!7 SAF[Neptune]=5.55!5.5 TA[Neptune]=3.55!3.5 SAF[SouthNode]=5.5!5 TT[Pluto]=4.5!4 SK[Saturn]=-3.5!-3 SMS[Saturn]=1.55!1.5 SK[Mars]=-5"},
        {6, "5", "R[8]=Neptune TT[Saturn]=0.5!0 SA[Moon]=1.55!1.5 TA[Mars]=13.5!13 SA[Mars]=6.5!6 TT[Mars]=5.5!5 STS[Mars]=1.5!1 SK[Pluto]!2 SK[Mars]!-5"},
        {6, "5", "R[8]=Neptune TT[Saturn]=0.5 SA[Moon]=1.55 SAF[Pluto]=4.5!4 SA[Neptune]=7.5!7 SAF[Neptune]=5.55!5.5 TA[Neptune]=3.55!3.5 SAF[SouthNode]=5.5!5 TT[Pluto]=4.5!4 SK[Saturn]=-3.5!-3 SMS[Saturn]=1.55!1.5 SK[Mars]=-5 TT[Mars]=5.5 STS[Mars]=1.5"},
        {6, "6", "TT[Mars]=1.5!1 TT[Pluto]=1!0 SA[Mars]=9.5!9 SS[Pluto]=POR!DOB"},
        {7, "2", "LSM=60.5!60 TS[Moon]=DOB!POR TH[Venus]=0.85!0.8 SU[Venus]=2.5!2 SK[Venus]=1.5!1 age!31"},
        {7, "2", "LSM=60.5 TS[Moon]=DOB TU[Venus]=8.5!8 SS[Moon]=DOB!POR"},
        {8, "1", "SA[Mars]=9.5!9 SA[Pluto]=13.5!13 age=17.5!40!17 NSU[Mars]=7.5!7 NA[Venus]=1!0"},
        {8, "2", "SA[Mars]=9.5!9 SA[Pluto]=13.5!13 age=17.5!40!17 NSU[Mars]=7.5!7 NA[Venus]=1!0 TA[Mars]=8.5!8 SA[Mercury]=8.5!8 NS[Mars]=POR!DOB"},
        {8, "3", "R[8]=Neptune R[1]=Jupiter SR[4]=Moon SR[8]=Proserpina vedic_house_lord[8]=Chiron TA[Neptune]=7.5!7 SK[Jupiter]=-4.5!-4 SAF[Mars]=6.5!6 NK[Saturn]=-1.55!-1.5 TA[Moon]=2.5!2 SAF[Neptune]=4.5!4 SA[Mercury]=3.5!3 SAF[Moon]=7.5!7 TA[Proserpina]=18.5!18 MAL[Chiron]=16.5!16 NK[Mars]!2"},
        {8, "3", "R[8]=Neptune R[1]=Jupiter SR[4]=Moon SR[8]=Proserpina vedic_house_lord[8]=Chiron NAF[Mercury]=13.5!13 NK[Pluto]=-0.5!0 NK[Mars]=-0.5!0 NK[Mercury]=-0.5!0 SA[Pluto]=19.5!19 SPM[Uranus]=1.5!1 SA[Mercury]=5.5!5 TT[Mars]=7.5!7 TT[Pluto]=3.5!3 TT[Uranus]=2.5!2"},
        {9, "1", "TU[Jupiter]=6.5!6 SK[Jupiter]=3.5!3 SU[Jupiter]=0.55!0.5 NA[Mars]=65.5!65"},
        {11, "1", "SA[Mars]=9.5!9 NA[Mars]=75.5!75"},
        {11, "2", "SA[Mars]=9.5!9 NA[Mars]=75.5!75 SK[Venus]=-4.5!-4"},
        {12, "1", "TT[Mars]=3.5!3 TT[Mercury]=1!0 TS[Mars]=POR!DOB NK[Saturn]=-0.5!0"},
        {12, "1", "TA[Mars]=9.5!9 SAF[Mars]=6.5!6 SK[Mars]=-0.5!0"},
        {12, "2", "R[6]=Neptune SMS[Mars]=1.5!1 TA[Moon]=4.5!4 SK[Mars]=-5.5!-5 TA[Saturn]=1.5!1 TA[Pluto]=1.55!1.5 SK[Neptune]=-3.5!-3"},
        {12, "3", "NA[Neptune]=55.5!55 NA[Uranus]=6.5!6"},
        {12, "3", "NK[Uranus]=1.5!1 SK[Uranus]=1.55!1.5 TU[Neptune]=6.5!6"},
        {12, "4", "NA[Neptune]=55.5!55 NA[Uranus]=6.5!6 SAP[Neptune]=65.5!65"},
        {12, "4", "NK[Uranus]=1.5!1 SK[Uranus]=1.55!1.5 TU[Neptune]=6.5!6 SAP[Neptune]=65.5"},
        {12, "5", "R[12]=Uranus SAP[Pluto]=75.5!75 SK[Neptune]=4.5!4 SS[Uranus]=DOB!POR SU[Jupiter]=7.5!7 SS[Neptune]=DOB!POR SU[Pluto]=7.5!7 SA[Uranus]=7.5!7"},
        {12, "7", "SR[8]=Neptune R[12]=Mercury TU[Mars]=8.5!8!6.5 TA[Venus]=20.5!20 age=18.5!50!18 SA[Mars]=3.55!3.5 SU[Pluto]=7.5!7 TT[Saturn]=2.55!2.5"},
        {12, "7", "SR[8]=Neptune R[12]=Mercury TU[Venus]=7.5!7 age=18.5 TU[Mars]=6.55 SA[Mars]=3.55 SU[Pluto]=7.5 TT[Saturn]=2.55"},
        {12, "7", "SR[8]=Neptune R[12]=Mercury TA[Venus]=9.5!9 SK[Neptune]=4.55!4.5 SK[Mars]=-1.5!-1 age=18.5 TU[Mars]=6.55 SA[Mars]=3.55 SU[Pluto]=7.5 TT[Saturn]=2.55"},
        {12, "7", "SR[8]=Neptune R[12]=Mercury TU[Mars]=8.5 TA[Venus]=20.5 SK[Jupiter]=7.5!7 SPM[Mercury]=1.5!1 SU[Pluto]=3.5!3 SA[Mercury]=6.5!6 age=50"},
        {12, "8", "R[12]=Uranus SK[Moon]=0.5!0 SS[Uranus]=DOB!POR SU[Jupiter]=7.5!7 SS[Neptune]=DOB!POR SU[Pluto]=6.5!6 SA[Uranus]=7.5!7"},
        {12, "9", "R[12]=Uranus TST=-1!0 SS[Uranus]=POR!DOB SA[Jupiter]=0.5!0 SS[Neptune]=POR!DOB SA[Pluto]=5.5!5 SA[Uranus]=6.5!6"},
        {12, "10", "R[8]=Neptune SR[8]=Venus SR[6]=Mercury R[6]=Moon SR[12]=Sun R[12]=Proserpina SAF[Pluto]=8.5!8 SAF[Mars]=5.5!5 SAF[Venus]=6.55!6.5 SAF[Mercury]=8.5!8 SAF[Moon]=8.5!8 TA[Venus]=8.55!8.5 TA[Neptune]=12.55!12.5 TA[Mars]=2.5!2 TA[Pluto]=4.5!4 TA[Saturn]=11.5!11 SK[Mars]=-1.5!-1 TT[Pluto]=2.55!2.5 TT[Mars]=1.5!1 TT[Moon]=2.55!2.5 SS[Mercury]=POR!DOB SA[Pluto]=3.5!3 SK[Neptune]!1 NK[Saturn]!1"},
        {12, "10", "R[8]=Neptune SR[8]=Venus SR[6]=Mercury R[6]=Moon SR[12]=Sun R[12]=Proserpina SK[Neptune]=-0.5!0 TA[Sun]=4.5!4 SK[Mars]=-5.5!-5 SK[Moon]=-5.5!-5 NAF[Mars]=6.55!6.5 SAF[Proserpina]=8.5!8 SK[Pluto]!1"},
        {12, "11", "R[12]=Uranus TT[Saturn]=2.5!2 SS[Mars]=POR!DOB SS[Uranus]=POR!DOB SS[Jupiter]=POR!DOB SS[Neptune]=POR!DOB SA[Pluto]=4.5!4 TT[Uranus]=0.55!0.5 TH[Saturn]!2.5"},
        {12, "12", "R[12]=Neptune TT[Pluto]=2.55!2.5 TT[Uranus]=5.5!5 TT[Saturn]=2.55!2.5 NS[Neptune]=POR!DOB SA[Jupiter]=4.5!4 SA[Pluto]=3.5!3 SA[Saturn]=3.5!3"},
        {12, "13", "R[12]=Neptune TT[Pluto]=7.5!2.5!7 TT[Uranus]=5.5!5 TT[Saturn]=2.55!2.5 NS[Neptune]=POR!DOB SA[Jupiter]=4.5!4 SA[Pluto]=3.5!3 SA[Saturn]=3.5!3"},
        {12, "14", "SAP[Pluto]=65.5!65 SA[Neptune]=4.5!4 TT[Mars]=3.5!3 NAF[Mars]=7.5!7"},
    }});
}

// Check mode has its own rows for the same function, and all six bound arc from below; the rows
// for cusps 1 and 12 give it no upper turn. The Significator rows above never name arc, so a
// changed arc limit shows up here alone. Cusp 12 has a line in both tests, "B1" here and plain
// numbers there, and the two are reached by different values.
TEST_F(DirectionRows, DirectedMarsToCuspBirthMinuteCheck) {
    // Negative values turn towards zero: EDS[Mars]=-3.5!-3 writes at -3.5 and stops at -3, so the
    // line needs a value below the turn, the reverse of arc=13.5!13. Swapping the two numbers
    // would ask for the opposite condition. Cusp 4 has two separate lines with different windows,
    // arc 15 to 65 for "B1" and 19 to 80 for "B2", so an arc of 19.5 lies inside both and the
    // other values tell them apart. In the cusp 7 row, NK[Pluto] and NK[Jupiter] are given only a
    // turn to 1: the line is written while they are left alone and stops once either reaches 1.
    check({"directed_mars_to_cusp_texts", direction_rows::Mode::Check, directed_mars_to_cusp_texts, {
        {1, "B1", "arc=13.5!13 NK[Mars]=-5.5!-5 EDS[Mars]=-3.5!-3 MAL[Mars]=15.5!15 MAL[Saturn]=13.5!13"},
        {4, "B1", "R[4]=Pluto arc=15.5!15!65 NA[Pluto]=90.5!90"},
        {4, "B2", "arc=19.5!19!80 NA[Saturn]=45.5!45 NA[Mars]=70.5!70 benefic_points[Mars]=17.5!17 EDS[Mars]=1.55!1.5"},
        {5, "B1", "arc=15.5!15!40 EDS[Venus]=3.5!3 benefic_points[Venus]=12.5!12 NK[Venus]=3.5!3"},
        {7, "B1", "R[7]=Pluto R[12]=Neptune arc=16.5!16!60 NK[Neptune]=-6.5!-6 EDS[Mars]=-3.5!-3 NAF[Saturn]=9.5!9 NAF[Mars]=9.5!9 NK[Pluto]!1 NK[Jupiter]!1"},
        {12, "B1", "arc=15.5!15 EDS[Mars]=-4.5!-4"},
    }});
}

// clang-format on
