// Every row of directed_moon_to_cusp_texts that writes a line: the values on which it
// writes, and each value turned to where the line is no longer written (direction_rows.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "core/session.h"
#include "forecast/directions/direction_rows.h"
#include "forecast/directions/direction_texts.h"

// clang-format off
TEST_F(DirectionRows, DirectedMoonToCusp) {
    // The first column is a number here, not a planet: the cusp the Moon is directed to. Six rows
    // have no settings, so their lines are written from the starting values with nothing to turn.
    // The order of turns carries no meaning: age=17.5!57!17 in row 3 of cusp 1 names the upper end
    // first. Row 4 starts at 19.5 and is turned to 57, 17, 40 and 19, so it obeys row 3's window
    // and a narrower one of its own. In row 1 of cusp 3, Venus and Mercury are each turned to -1,
    // the value SAP[Saturn] holds, so equality writes nothing.
    check({"directed_moon_to_cusp_texts", direction_rows::Mode::Significator, directed_moon_to_cusp_texts, {
        {1, "1", ""},
        {1, "3", "age=17.5!57!17 SK[Venus]=0.5!0 SU[Venus]=4.5!4 TU[Jupiter]=6.5!6"},
        {1, "3", "age=17.5 TU[Venus]=7.5!7 LSM=1!0 NA[Jupiter]=55.5!55"},
        {1, "4", "age=19.5!57!17!40!19 SK[Venus]=0.5!0 SU[Venus]=4.5!4 TU[Jupiter]=6.5!6"},
        {1, "4", "age=19.5 TU[Venus]=7.5!7 LSM=1!0 NA[Jupiter]=55.5!55"},
        {1, "5", "NA[Venus]=99.5!99"},
        {1, "6", ""},
        {1, "7", "age=19.5!19!41 life_score_children=1!0 NA[Jupiter]=50.5!50 SK[Jupiter]=5.5!5 TU[Jupiter]=5.5!5 NK[Jupiter]=0.5!0"},
        {1, "8", "age=19.5!19!41 life_score_children=1!0 NA[Jupiter]=50.5!50 SK[Jupiter]=5.5!5 TU[Jupiter]=5.5!5 NK[Jupiter]=0.5!0"},
        {1, "9", "SR[6]=Pluto R[6]=Neptune TT[Saturn]=4.5!4 SK[Saturn]=-0.5!0 SAF[Moon]=4.5!4 SK[Moon]=-0.5!0 SAF[Pluto]=4.55!4.5 TA[Pluto]=5.55!5.5 MAL[Moon]=9.5!9 SK[Pluto]=-0.5!0 SAF[Neptune]=4.5!4 SK[Neptune]=-0.5!0"},
        {1, "10", "life_score_children=1!0 LSM=1!0 TH[Venus]=1.5!1 SS[Moon]=DOB!POR SS[Jupiter]=DOB!POR SS[Venus]=DOB!POR"},
        {1, "11", "EDS[Moon]=-0.5!0 NS[Moon]=POR!DOB SPS[Moon]=POR!DOB TA[Neptune]=9.5!9 accidental_dignity_score[Moon]!4"},
        {2, "1", "NS[Moon]=DOB!POR TU[Jupiter]=8.5!8 SNST=1!0 NSU[Jupiter]=8.5!8 TH[Jupiter]=1.5!1 SU[Jupiter]=7.5!7 SAP[Jupiter]=65.5!65"},
        {3, "1", "SR[5]=Pluto age=15.5!15!20 SAP[Saturn]=-1 SU[Venus]=4.5!4 SK[Pluto]=3.5!3 SSU[Venus]=6.5!6 SK[Venus]=1!0 TU[Venus]=8.5!8 SAP[Venus]=99.5!-1!99 SAP[Mercury]!-1"},
        {3, "2", "age!15"},
        {3, "3", ""},
        {3, "R", "R[3]=Pluto NSU[Pluto]=8.5!8 benefic_points[Mercury]=11.5!11 EDS[Mercury]=5.5!5 arc!65"},
        {4, "1", ""},
        {4, "2", "TS[Moon]=POR!DOB TA[Venus]=7.5!7 SA[Moon]=7.5!7 TT[Saturn]=1!0 NAF[Saturn]=1!0"},
        {4, "3", ""},
        {4, "4", "SPS[Moon]=POR!DOB SA[Moon]=19.5!19"},
        {5, "1", "NA[Moon]=1!0 age=18.5!42!18"},
        {5, "2", "SAP[Moon]=1!0 age=16.5!16!57 TPS[Venus]=DOB!POR TPS[Sun]=DOB!POR"},
        {6, "1", "TPS[Saturn]=DOB!POR NSU[Saturn]=1!0 SU[Jupiter]=1!0"},
        {6, "2", "R[6]=Pluto EDS[Moon]=-0.5!0 accidental_dignity_score[Moon]=-0.5!0 NK[Pluto]=-3.5!-3"},
        {6, "3", "R[6]=Pluto EDS[Moon]=-0.5!0 accidental_dignity_score[Moon]=-0.5!0 NK[Pluto]=-3.5!-3 NK[Saturn]=-3.5!-3 NK[Moon]=-0.5!0"},
        {7, "1", "age=19.5!57!19 SSU[Venus]=1!0"},
        {7, "2", "SS[Saturn]=POR!DOB NS[Saturn]=POR!DOB"},
        {7, "3", "TU[Venus]=6.5!6 LSM=1!0 NSU[Venus]=8.5!8 NA[Mars]=1!0 TA[Venus]!5"},
        {7, "4", ""},
        {9, "1", "NA[Jupiter]=70.5!70 TU[Jupiter]=8.5!8"},
    }});
}

// Ids in this mode begin with B, which keeps them apart from the forecast rows of the same cusp.
// The cusps covered differ as well: 8, 10 and 12 have rows here and none in the forecast table,
// while 5, 6 and 7 are the other way round.
TEST_F(DirectionRows, DirectedMoonToCuspBirthMinuteCheck) {
    // R[n]=Pluto without a turn fixes which point the following Pluto values belong to. Cusp 4 row
    // B4 has two ways. The first needs benefic_points[Neptune] above 11 and loses the line when AN
    // is Pluto; the second is content with 7.5 but needs alcocoden_planet to be Pluto, with AN set
    // to Pluto too. The first way's 11.5!7!11 repeats the limit of 7 found in B3 and then tries
    // its own 11. NSU[Jupiter]=1.55!1.5 on cusp 9 stays just above a limit that is itself a half.
    check({"directed_moon_to_cusp_texts", direction_rows::Mode::Check, directed_moon_to_cusp_texts, {
        {1, "B1", "EDS[Saturn]=-5.5!-5 NK[Saturn]=-5.5!-5 EDS[Moon]=-5.5!-5 accidental_dignity_score[Moon]=-0.5!0 alcocoden_planet!Moon!Saturn"},
        {2, "B1", "R[8]=Pluto EDS[Moon]=-3.5!-3 NK[Pluto]!1"},
        {3, "B2", "CR[3]=Pluto NA[Mercury]=88.5!88 NK[Pluto]=4.5!4 benefic_points[Jupiter]=5.5!5 arc!16"},
        {3, "B3", "CR[3]=Pluto NA[Mercury]=88.5!88 NK[Pluto]=4.5!4 benefic_points[Jupiter]=5.5!5"},
        {3, "B4", "arc=15.5!15!35 LSM=1!0 benefic_points[Venus]=9.5!9"},
        {4, "B1", "R[4]=Pluto arc=19.5!19 accidental_dignity_score[Moon]=5.5!5 NK[Pluto]=2.5!2 EDS[Moon]!-0.5"},
        {4, "B2", "R[4]=Pluto vedic_house_lord[4]=Neptune NK[Pluto]=-4.5!-4 benefic_points[Neptune]=7.5!7 NA[Pluto]=66.5!66 accidental_dignity_score[Moon]=-3.5!-3 EDS[Moon]=-5.5!-5 NAF[Moon]=13.5!13"},
        {4, "B3", "R[4]=Pluto vedic_house_lord[4]=Neptune NK[Pluto]=2.5!2 benefic_points[Neptune]=7.5!7 NA[Pluto]=85.5!85"},
        {4, "B4", "R[4]=Pluto vedic_house_lord[4]=Neptune NK[Pluto]=2.5!2 benefic_points[Neptune]=11.5!7!11 NA[Pluto]=85.5!85 AN!Pluto"},
        {4, "B4", "R[4]=Pluto vedic_house_lord[4]=Neptune NK[Pluto]=2.5 benefic_points[Neptune]=7.5 NA[Pluto]=85.5 alcocoden_planet=Pluto!Ascendant AN=Pluto MAL[Neptune]!2"},
        {4, "B5", "R[4]=Pluto vedic_house_lord[4]=Neptune NK[Pluto]=2.5!2 benefic_points[Neptune]=11.5!7!11 NA[Pluto]=85.5!85 alcocoden_planet=Moon!Ascendant AN!Pluto"},
        {8, "B1", "R[8]=Pluto EDS[Moon]=-5.5!-5 NK[Pluto]=-0.5!0"},
        {9, "B1", "R[9]=Pluto NSU[Jupiter]=1.55!1.5 benefic_points[Jupiter]=7.5!7 NA[Jupiter]=60.5!60 EDS[Pluto]=11.5!11 AN!Jupiter!Pluto"},
        {10, "B1", "R[10]=Neptune NA[Neptune]=75.5!75 EDS[Moon]=4.5!4"},
        {10, "B2", "R[10]=Neptune!Mars NA[Neptune]=75.5!75 EDS[Moon]=4.5!4 NK[Saturn]=4.5!4 EDS[Mars]=0.5!0"},
        {10, "B3", "R[10]=Neptune NA[Neptune]=75.5!75 EDS[Moon]=4.5!4!2 age=18.5!18!40 TU[Venus]=9.5!9 vedic_status_code[Venus]=BL!PAG"},
        {12, "B1", "NA[Jupiter]=55.5!55 NA[Moon]=90.5!90 NSU[Moon]=8.5!8 MAL[Moon]!6"},
    }});
}

// clang-format on
