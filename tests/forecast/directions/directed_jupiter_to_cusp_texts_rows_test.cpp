// Every row of directed_jupiter_to_cusp_texts that writes a line: the values on which it
// writes, and each value turned to where the line is no longer written (direction_rows.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "core/session.h"
#include "forecast/directions/direction_rows.h"
#include "forecast/directions/direction_texts.h"

// clang-format off
TEST_F(DirectionRows, DirectedJupiterToCusp) {
    // A row gives the cusp, the label of the line, and the values: what follows "=" is set, and
    // each "!" gives a turn that must stop the line. In cusp 1 line "3", age=15.5!15!57 writes at
    // 15.5 but not at 15 or 57, which bounds age on both sides. A name with no "=", such as
    // AN!Saturn, has only a turn. Two rows with one label are two ways to the same line; the
    // second repeats shared values such as age=18.5 without their turns. For cusp 7 line "1", cusp
    // 8 stands at 210, so Jupiter writes at 210.5 and stops at 211.
    check({"directed_jupiter_to_cusp_texts", direction_rows::Mode::Significator, directed_jupiter_to_cusp_texts, {
        {1, "1", "SR[5]=Pluto age=18.5!15!57!18!37 sex=2!1 SK[Pluto]=4.5!4 SPS[Jupiter]=DOB!POR TPS[Moon]=DOB!POR SK[Jupiter]=1.5!1 life_score_children=52.5!52 TU[Jupiter]=6.5!6 TPS[Pluto]=DOB!POR life_score_children_troubles!73"},
        {1, "2", "age=15.5!15!57 NK[Pluto]=5.5!5 SS[Pluto]=DOB!POR SU[Jupiter]=1!0 SK[Jupiter]=3.5!3 SS[Venus]=DOB!POR SS[Saturn]=DOB!POR"},
        {1, "3", "R[9]=Pluto age=15.5!15!57 TU[Jupiter]=6.5!6 NSU[Jupiter]=6.5!6 NSU[Pluto]=6.5!6"},
        {1, "4", "SR[7]=Pluto SR[5]=Neptune age=15.5!15!57 SK[Moon]=6.5!6 SAP[Moon]=85.5!85 SPS[Moon]=DOB!POR SPS[Venus]=DOB!POR SK[Pluto]=8.5!8 SSU[Neptune]=4.5!4 SK[Venus]=3.55!3.5 SSU[Pluto]=5.55!5.5 SSU[Venus]=5.5!5 LSM!57 life_score_marriage_troubles!71"},
        {1, "5", "age=15.5!15!57 TT[Sun]=6.5!6 TT[Mars]=4.5!4 TAT=1!0 SA[Jupiter]=9.5!9 SS[Uranus]=POR!DOB SS[Pluto]=POR!DOB SA[Venus]=8.5!8"},
        {1, "6", "age=15.5!15!57 TU[Jupiter]=8.5!8 NA[Jupiter]=70.5!70 TAT=1!0 SA[Jupiter]=8.5!8 SS[Venus]=DOB!POR SS[Jupiter]=DOB!POR"},
        {1, "7", "age=15.5!15!57 TU[Jupiter]=1!0 SS[Jupiter]=DOB!POR SS[Mercury]=DOB!POR SS[Mars]=DOB!POR"},
        {1, "8", "age=15.5!15!57 SU[Jupiter]=5.5!5 TH[Jupiter]=2.5!2 NA[Jupiter]=65.5!65 SK[Jupiter]=1.5!1 SS[Saturn]=DOB!POR AN!Saturn"},
        {2, "1", "TU[Jupiter]=8.5!8 TPS[Jupiter]=DOB!POR NSU[Jupiter]=8.5!8 SK[Jupiter]=0.5!0 TPS[Saturn]=DOB!POR"},
        {2, "2", "R[2]=Pluto TST=1!0 SU[Jupiter]=8.5!8 SS[Venus]=DOB!POR SS[Jupiter]=DOB!POR SU[Pluto]=7.5!7"},
        {3, "1", "R[3]=Pluto NK[Mercury]=4.5!4 SAP[Pluto]=75.5!75"},
        {3, "2", "R[3]=Pluto EDS[Jupiter]=-7.5!-7 SS[Jupiter]=POR!DOB NS[Jupiter]=POR!DOB SS[Mars]=POR!DOB NS[Mars]=POR!DOB SS[Mercury]=POR!DOB SA[Pluto]=7.5!7"},
        {4, "1", "SS[Jupiter]=DOB!POR TU[Jupiter]=6.5!6 TT[Jupiter]!4"},
        {4, "2", "R[4]=Pluto SS[Pluto]=DOB!POR SS[Jupiter]=DOB!POR NS[Jupiter]=POR!DOB SS[Mercury]=DOB!POR SA[Pluto]=5.5!5"},
        {5, "1", "vedic_house_lord[5]=Pluto R[5]=Neptune SR[5]=Uranus age=18.5!18!37 TU[Jupiter]=4.45!4.4 TS[Moon]=DOB!POR life_score_children=59.5!59 benefic_points[Pluto]=8.5!8 SK[Neptune]=5.5!5 SU[Uranus]=2.5!2 SK[Uranus]=4.5!4 SSU[Neptune]=3.5!3 SAP[Uranus]=50.5!50 life_score_children_troubles!72"},
        {5, "1", "vedic_house_lord[5]=Pluto R[5]=Neptune SR[5]=Uranus age=18.5 TU[Jupiter]=4.45 TS[Moon]=DOB SPS[Moon]=DOB!POR SK[Jupiter]=4.5!4 TS[Venus]=DOB!POR life_score_children=1!0"},
        {5, "2", "sex=2!1 life_score_children=1!0 TU[Jupiter]=5.5!5 TST=1!0 SS[Jupiter]=DOB!POR NS[Jupiter]=DOB!POR SS[Sun]=DOB!POR SU[Mars]=3.5!3 SS[Venus]=DOB!POR age!35"},
        {6, "1", "TST=-1!0 EDS[Jupiter]=-5.5!-5 SS[Jupiter]=POR!DOB NS[Jupiter]=POR!DOB SS[Sun]=POR!DOB SA[Saturn]=5.5!5 SS[Mercury]=POR!DOB SA[Jupiter]=7.5!7"},
        {6, "2", "TST=-1!0 EDS[Jupiter]=-5.5!-5 SS[Jupiter]=POR!DOB NS[Jupiter]=POR!DOB SS[Mercury]=POR!DOB SA[Mercury]=5.5!5 SA[Jupiter]=5.5!5"},
        {6, "3", "R[6]=Pluto SU[Pluto]=7.5!7 TH[Jupiter]=1!0 TH[Saturn]=1!0 TST=1!0 SU[Jupiter]=7.5!7 NS[Jupiter]=DOB!POR SS[Sun]=DOB!POR SU[Saturn]=5.5!5 SS[Mercury]=DOB!POR AN!Jupiter!Saturn"},
        {7, "1", "natal_cusps[7]=180 natal_cusps[8]=210 R[7]=Pluto age=19.5!19!57 SS[Pluto]=DOB!POR TST=1!0 SS[Venus]=DOB!POR SS[Jupiter]=DOB!POR NS[Jupiter]=DOB!POR natal_positions[Jupiter]=210.5!211"},
        {7, "1", "natal_cusps[7]=180 natal_cusps[8]=210 R[7]=Pluto age=19.5 SAP[Venus]=110.5!110 TU[Venus]=5.5!5 SU[Venus]=4.5!4 natal_positions[Jupiter]=210.5"},
        {7, "2", "R[7]=Pluto TU[Venus]=8.5!8 LSM=1!0 SS[Pluto]=DOB!POR SS[Jupiter]=DOB!POR TH[Jupiter]=2.5!2 SS[Venus]=DOB!POR SS[Moon]=DOB!POR SU[Pluto]=8.5!8"},
        {7, "3", "R[7]=Pluto TU[Venus]=8.5!8 TH[Venus]=1.5!1 SS[Pluto]=DOB!POR SS[Jupiter]=DOB!POR TH[Jupiter]=1.5!1 SS[Venus]=DOB!POR SU[Mercury]=7.5!7"},
        {8, "1", "SK[Pluto]=-0.5!0 SPS[Jupiter]=POR!DOB TA[Pluto]=5.5!5"},
        {8, "2", "R[8]=Neptune SS[Neptune]=DOB!POR SS[Saturn]=DOB!POR SS[Mars]=DOB!POR SS[Jupiter]=DOB!POR TAT=1!0 SU[Jupiter]=8.5!8 SS[Pluto]=DOB!POR SU[Pluto]=7.5!7 SU[Neptune]=7.5!7"},
        {9, "1", "R[9]=Pluto SS[Pluto]=DOB!POR NS[Pluto]=DOB!POR NA[Pluto]=80.5!80 SU[Jupiter]=4.5!4 NPM[Jupiter]=1.5!1 NSU[Jupiter]=2.5!2 TT[Jupiter]!2"},
        {9, "2", "NSU[Jupiter]=3.5!3 TT[Jupiter]=1.5!1 NA[Mercury]=90.5!90"},
        {12, "1", "EDS[Jupiter]=-6.5!-6 SK[Pluto]=-4.5!-4 SAF[Saturn]=3.55!3.5 SPS[Mars]=POR!DOB TT[Mars]=0.45!0.4 TA[Pluto]=1.5!1 TA[Jupiter]=1.55!1.5 SK[Saturn]=-5.5!-5 TT[Jupiter]=1.5!1 NK[Jupiter]!1"},
    }});
}

// The same text function runs here in Check mode, which reaches its "B" lines, while the test
// above reaches the plainly numbered ones in Significator mode. The two sets of rows are not
// interchangeable: these bound arc where the others bound age, and no row here names age. A
// condition changed in the function may therefore need its row changed in one test and not the
// other, so look for the label in both before editing.
TEST_F(DirectionRows, DirectedJupiterToCuspBirthMinuteCheck) {
    // Cusp 1 line "B2" has two ways in. The first needs arc between its turns, so 13.5 writes
    // while 13 and 60 do not; the second writes at arc 60 itself, because NA, NSU and EDS of
    // Jupiter carry it, and stops at 15. Cusp 7 line "B1" splits on AN: turning it to Venus stops
    // the first row, yet the second sets AN=Venus and writes through EDS[Jupiter] and LSM instead.
    // Keep such pairs together, since one row's stopping value is the other's starting point. The
    // label "B1.1, nested in B1" marks a line that sits inside another, and it too has two rows.
    check({"directed_jupiter_to_cusp_texts", direction_rows::Mode::Check, directed_jupiter_to_cusp_texts, {
        {1, "B1", "arc=15.5!15 NA[Jupiter]=48.5!48 benefic_points[Jupiter]=9.5!9"},
        {1, "B2", "arc=13.5!13!60 benefic_points[Jupiter]=16.5!16 vedic_status_code[Venus]=BL!PAG AN!Saturn"},
        {1, "B2", "arc=60!15 NA[Jupiter]=70.5!70 NSU[Jupiter]=8.5!8 EDS[Jupiter]=5.5!5 AN!Jupiter"},
        {2, "B1", "arc=19.5!19!55 NA[Jupiter]=55.5!55 vedic_status_code[Venus]=BL!PAG AN!Saturn"},
        {2, "B1.1, nested in B1", "alcocoden_planet=Moon!Ascendant NSU[Jupiter]=6.5!6"},
        {2, "B1.1, nested in B1", "NSU[Jupiter]=8.5!8 NK[Jupiter]=6.5!6"},
        {3, "B1", "R[3]=Pluto arc=9.5!9!55 NK[Pluto]=3.5!3 EDS[Jupiter]=8.5!8 benefic_points[Jupiter]=12.5!12"},
        {7, "B1", "R[7]=Jupiter!Ascendant arc=19.5!19!55 EDS[Moon]=5.5!5 vedic_status_code[Venus]=BL!PAG AN!Venus NK[Jupiter]!-0.5"},
        {7, "B1", "R[7]=Jupiter arc=19.5 EDS[Jupiter]=5.5!5 LSM=1!0 AN=Venus"},
        {8, "B1", "AN=Jupiter!Ascendant R[8]=Jupiter!Ascendant"},
        {9, "B1", "NSU[Jupiter]=6.5!6 benefic_points[Jupiter]=9.5!9 NA[Mercury]=80.5!80"},
        {10, "B1", "arc=17.5!17!55 EDS[Jupiter]=6.5!6 benefic_points[Jupiter]=12.5!12 AN!Saturn"},
    }});
}

// clang-format on
