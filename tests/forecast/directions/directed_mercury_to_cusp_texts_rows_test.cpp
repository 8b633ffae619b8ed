// Every row of directed_mercury_to_cusp_texts that writes a line: the values on which it
// writes, and each value turned to where the line is no longer written (direction_rows.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "core/session.h"
#include "forecast/directions/direction_rows.h"
#include "forecast/directions/direction_texts.h"

// clang-format off
TEST_F(DirectionRows, DirectedMercuryToCusp) {
    // Cusp 5 lines "2" to "5" hang on one shared test: either SS[Mercury] is DOB, or SSU and SU of
    // the SR[5] point are both high enough. Lines "2" and "3" need it to hold, so each has a row
    // for either way. Lines "4" and "5" need it to fail, so they have three rows: one turns
    // SS[Mercury] to DOB, and the others set one of SSU and SU and turn the other. For Pluto in
    // "5", SU=6.5 alone writes, and adding SSU=4.55 stops it, the very pair that opens "2". Change
    // that test and all ten rows must be looked at again.
    check({"directed_mercury_to_cusp_texts", direction_rows::Mode::Significator, directed_mercury_to_cusp_texts, {
        {1, "1", "TU[Mercury]=1!0 NA[Mercury]=85.5!85 TU[Jupiter]=8.5!8"},
        {1, "2", ""},
        {1, "3", "SAP[Mercury]=99.5!99"},
        {1, "4", "TU[Mercury]=9.5!9 NSU[Mercury]=8.5!8 SK[Mercury]=6.5!6"},
        {1, "5", ""},
        {1, "6", "TU[Mercury]=8.5!8 NSU[Mercury]=6.5!6 SAP[Mercury]=90.5!90"},
        {1, "7", "NS[Mercury]=DOB!POR age=17.5!28!17"},
        {1, "8", "TA[Mercury]=9.5!9 NS[Mercury]=POR!DOB SA[Mercury]=9.5!9 NK[Mercury]=-4.5!-4 SAP[Mercury]!50"},
        {2, "1", "age=19.5!57!19 TU[Jupiter]=7.5!7 SU[Mercury]=7.5!7 TA[Saturn]!7.5"},
        {2, "2", "SK[Mercury]=3.5!3 SAP[Mercury]=90.5!90 TU[Mercury]=1!0 SPS[Mercury]=DOB!POR SU[Jupiter]=7.5!7"},
        {3, "1", "SAP[Mercury]=80.5!80 TU[Mercury]=8.5!8 SK[Mercury]=2.5!2 TA[Mercury]=1!0"},
        {4, "1", "TU[Moon]=1!0 SPS[Saturn]=DOB!POR TS[Jupiter]=DOB!POR TU[Saturn]=1!0"},
        {4, "2", "NA[Mercury]=1!0"},
        {5, "1", "age=16.5!59!16 cross_mutable_weight=1!0 TU[Venus]=5.5!5 TU[Mercury]=8.5!8 SPS[Venus]=DOB!POR"},
        {5, "2", "SR[5]=Pluto age=17.5!45!17 SS[Mercury]=DOB!POR life_score_children=1!0 SU[Jupiter]=6.5!6 NS[Venus]=DOB!POR"},
        {5, "2", "SR[5]=Pluto age=17.5 SSU[Pluto]=4.55!4.5 SU[Pluto]=6.5!6 life_score_children=1 SU[Jupiter]=6.5 NS[Venus]=DOB"},
        {5, "3", "SR[5]=Pluto age=17.5!45!17 SS[Mercury]=DOB!POR TU[Venus]=2.55!2.5 SU[Venus]=5.55!5.5 NSU[Venus]=1.55!1.5"},
        {5, "3", "SR[5]=Pluto age=17.5 SSU[Pluto]=4.55!4.5 SU[Pluto]=6.5!6 TU[Venus]=2.55 SU[Venus]=5.55 NSU[Venus]=1.55"},
        {5, "4", "SR[5]=Neptune age=17.5!45!17 TA[Mars]=9.5!9 TA[Uranus]=1!0 TA[Jupiter]=9.5!9 NAF[Pluto]=13.5!13 sex=2!1 SS[Mercury]!DOB"},
        {5, "4", "SR[5]=Neptune age=17.5 SU[Neptune]=6.5 TA[Mars]=9.5 TA[Uranus]=1 TA[Jupiter]=9.5 NAF[Pluto]=13.5 sex=2 SSU[Neptune]!4.55"},
        {5, "4", "SR[5]=Neptune age=17.5 SSU[Neptune]=4.55 TA[Mars]=9.5 TA[Uranus]=1 TA[Jupiter]=9.5 NAF[Pluto]=13.5 sex=2 SU[Neptune]!6.5"},
        {5, "5", "SR[5]=Pluto age=17.5!45!17 TA[Venus]=13.5!13 SA[Uranus]=7.5!7 TT[Mars]=3.5!3 TT[Uranus]=3.5!3 SS[Mercury]!DOB"},
        {5, "5", "SR[5]=Pluto age=17.5 SU[Pluto]=6.5 TA[Venus]=13.5 SA[Uranus]=7.5 TT[Mars]=3.5 TT[Uranus]=3.5 SSU[Pluto]!4.55"},
        {5, "5", "SR[5]=Pluto age=17.5 SSU[Pluto]=4.55 TA[Venus]=13.5 SA[Uranus]=7.5 TT[Mars]=3.5 TT[Uranus]=3.5 SU[Pluto]!6.5"},
        {5, "6", "age=15.5!59!15 TU[Neptune]=1!0 TS[Venus]=DOB!POR SAP[Neptune]=50.5!50 SAP[Venus]=90.5!90"},
        {5, "7", "SR[3]=Pluto R[3]=Neptune NS[Mercury]=DOB!POR TU[Mercury]=3.5!3 SU[Mercury]=7.5!7 TMN[Pluto]=0.45!0.4 SSU[Mercury]=2.55!2.5 benefic_points[Mercury]=10.5!10 SK[Neptune]=4.5!4 SSU[Pluto]=4.5!4"},
        {6, "1", "SR[6]=Neptune age=19.5!59!19 SAP[Pluto]=75.5!75 SAP[Neptune]=65.5!65 SK[Neptune]=4.5!4"},
        {6, "2", "age=19.5!59!19 SAP[Pluto]=75.5!75"},
        {6, "3", "age=19.5!59!19 SAP[Pluto]=75.5!75 SK[Mercury]=-2.5!-2"},
        {6, "4", "NSU[Saturn]=1!0 SU[Jupiter]=1!0"},
        {7, "1", "TU[Jupiter]=8.5!8 NA[Jupiter]=60.5!60 NK[Jupiter]=5.5!5 SU[Mercury]=7.5!7 SU[Jupiter]=8.5!8 SS[Venus]=DOB!POR SS[Sun]=DOB!POR"},
        {7, "2", "NK[Mercury]=-4.5!-4 SAP[Mercury]=90.5!90 SK[Mercury]=-5.5!-5"},
        {8, "1", "TA[Saturn]=1!0 cross_mutable_weight=1!0 SS[Mercury]=POR!DOB TS[Jupiter]=POR!DOB age=18.5!58!18"},
        {9, "1", "TPS[Mars]=POR!DOB TPS[Saturn]=POR!DOB TA[Mercury]=13.5!13"},
        {9, "2", "NA[Jupiter]=60.5!60 TU[Jupiter]=8.5!8"},
        {9, "3", "NA[Jupiter]=55.5!55 SU[Jupiter]=5.5!5 TU[Jupiter]=5.5!5 age!35"},
        {9, "4", "age=17.5!30!17"},
        {9, "5", "SK[Jupiter]=-4.5!-4 SA[Jupiter]=9.5!9 TA[Jupiter]=8.5!8 TS[Mercury]=POR!DOB"},
        {10, "1", "TU[Jupiter]=1!0 TS[Jupiter]=DOB!POR TU[Mercury]=8.5!8"},
        {10, "2", "age=20.5!20!58 TU[Mercury]=7.5!7 NK[Jupiter]=55.5!55 SAP[Mercury]=75.5!75"},
        {10, "3", "TU[Jupiter]=1!0 SAP[Saturn]=-1 NA[Jupiter]=65.5!65 SAP[Mercury]!-1 SAP[Jupiter]!-1"},
    }});
}

// Only cusps 4 and 5 have lines in Check mode here. The cusp 5 labels "B1" and "B2" are apart from
// the lines "1" to "7" above: these depend on arc and on EDS and benefic_points of Venus, where
// those begin from age or from the points set at SR and R. The cusp 4 row names no arc at all, so
// it does not notice a change in the arc limits.
TEST_F(DirectionRows, DirectedMercuryToCuspBirthMinuteCheck) {
    // Cusp 5 line "B2" repeats every value of "B1" and then narrows it: NA[Venus] must pass 79,
    // and turning either AN or anareta_ancient to Venus stops the line. Both names need their own
    // turn, because a test that looked at only one of them would still stop on the other row of
    // values. A limit shared by the two, such as arc=15.5!15!45, has to be kept equal in both
    // rows. In the cusp 4 row NA[Mercury] is set to 92.5 and stops at 92, while NA[Saturn] is only
    // turned, to 75, so that line also depends on a value the row does not set.
    check({"directed_mercury_to_cusp_texts", direction_rows::Mode::Check, directed_mercury_to_cusp_texts, {
        {4, "B1", "R[4]=Pluto NK[Pluto]=2.5!2 NA[Mercury]=92.5!92 NA[Saturn]!75"},
        {5, "B1", "arc=15.5!15!45 EDS[Venus]=3.5!3 benefic_points[Venus]=12.5!12"},
        {5, "B2", "arc=15.5!15!45 EDS[Venus]=3.5!3 benefic_points[Venus]=12.5!12 NA[Venus]=79.5!79 AN!Venus anareta_ancient!Venus"},
    }});
}

// clang-format on
