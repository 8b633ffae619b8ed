// Every row of directed_uranus_to_cusp_texts that writes a line: the values on which it
// writes, and each value turned to where the line is no longer written (direction_rows.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "core/session.h"
#include "forecast/directions/direction_rows.h"
#include "forecast/directions/direction_texts.h"

// clang-format off
TEST_F(DirectionRows, DirectedUranusToCusp) {
    // In Significator mode the first column is a number instead of a planet constant. Where the
    // limit is not whole the writing value sits just above it: SU[Uranus]=4.55!4.5 and
    // TMN[Moon]=0.75!0.7. Row 4/1 puts Pluto in SR[4] and Neptune in R[4]; with two different
    // planets, SK[Pluto]=5.5!5 and SK[Neptune]=0.5!0 can be turned one at a time. In 4/3,
    // alcocoden_planet!Pluto stops the line on the very planet held by SR[4], so the two must be
    // changed together. Row 7/1 names age 40 just as a stop, while 7/2 has the range 19.5!65!19.
    check({"directed_uranus_to_cusp_texts", direction_rows::Mode::Significator, directed_uranus_to_cusp_texts, {
        {2, "1", "TA[Saturn]=1!0 SA[Jupiter]=11.5!11 SA[Pluto]=13.5!13 TT[Mars]=5.5!5 NAF[Uranus]=15.5!15"},
        {2, "2", "SK[Saturn]=-0.5!0 TA[Saturn]=9.5!9 SAF[Saturn]=6.5!6 TU[Jupiter]!3"},
        {4, "1", "SR[4]=Pluto R[4]=Neptune SSU[Pluto]=5.5!5 SK[Neptune]=0.5!0 SK[Uranus]=1.5!1 TU[Pluto]=12.5!12 SK[Pluto]=5.5!5 SU[Uranus]=4.55!4.5"},
        {4, "2", "SU[Uranus]=8.5!8 NAF[Jupiter]=9.5!9 SS[Mercury]=POR!DOB SS[Pluto]=POR!DOB"},
        {4, "3", "SR[4]=Pluto NK[Uranus]=-6.5!-6 SA[Moon]=6.5!6 TA[Pluto]=4.5!4 TMN[Moon]=0.75!0.7 SA[Pluto]=4.5!4 TA[Saturn]=8.5!8 SAF[Pluto]=1.55!1.5 alcocoden_planet!Pluto"},
        {5, "1", "age=15.5!15!50 NA[Uranus]=50.5!50 SU[Venus]=4.5!4 SSU[Venus]=7.5!7 TU[Venus]=13.5!13 SK[Venus]=3.5!3"},
        {6, "1", "EDS[Mercury]=-5.5!-5 NK[Mercury]=-4.5!-4 NK[Venus]=-5.5!-5 TT[Mercury]=8.5!8 TA[Uranus]=19.5!19 TPS[Mercury]=POR!DOB"},
        {7, "1", "SPS[Venus]=DOB!POR TU[Moon]=9.5!9 NSU[Venus]=8.5!8 NK[Venus]=0.5!0 TU[Venus]=6.5!6 SK[Venus]=3.5!3 age!40"},
        {7, "2", "TA[Uranus]=7.5!7 TT[Uranus]=8.5!8 age=19.5!65!19 NAF[Uranus]=15.5!15 SA[Pluto]=15.5!15"},
    }});
}

// The function from the test above is run again in Check mode, whose rows have labels starting
// with B and a numbering apart from the plain labels. Both tests use the same first-column
// numbers, so 2/1 and 2/B1 are different lines of one function, and a change to a shared condition
// can affect either table. Most of these rows limit arc where the Significator rows limit age, but
// 10/B1 uses age, from 22.5 with stops at 22 and 55.
TEST_F(DirectionRows, DirectedUranusToCuspBirthMinuteCheck) {
    // Row 3/B1 appears twice because two sets of conditions write it: the first relies on
    // EDS[Mars] below -3, as -3.5 writes and -3 does not, and the second on
    // major_aspect_count[Venus], EDS[Jupiter] and NA[Mercury]. The shared arc, NAF[Uranus] and
    // NK[Uranus] are turned in the first row and just held at writing values in the second. In
    // 5/B1, NK[Saturn]!7.5 stops the line at the number NK[Venus] holds, so raising one means
    // raising the other. Planet slots can be turned too: R[10]=Uranus!Ascendant stops 10/B1 by
    // putting Ascendant there. Row 8/B1 has an empty string, so it names no value to set or turn.
    check({"directed_uranus_to_cusp_texts", direction_rows::Mode::Check, directed_uranus_to_cusp_texts, {
        {1, "B1", "profession_significance[Uranus]=0.5!0 arc=17.5!17 NA[Uranus]=55.5!55 chart_state[36]=1948.5!1948 AN!Mercury"},
        {1, "B2", "arc=9.5!9 AN=Uranus!Ascendant NA[Uranus]=45.5!45 NK[Uranus]=5.5!5 benefic_points[Saturn]!12"},
        {2, "B1", "R[2]=Pluto NAF[Saturn]=9.5!9 NK[Pluto]=-0.5!0 NAF[Uranus]=13.5!13"},
        {2, "B2", "CR[2]=Pluto NSU[Pluto]=5.5!5 EDS[Mercury]=3.5!3 EDS[Jupiter]=4.5!4 NA[Mercury]=90.5!90 NA[Uranus]=65.5!65 EDS[Pluto]=4.5!4"},
        {3, "B1", "arc=14.5!14!55 NAF[Uranus]=4.55!4.5 NK[Uranus]=5.5!5 EDS[Mars]=-3.5!-3"},
        {3, "B1", "arc=14.5 NAF[Uranus]=4.55 NK[Uranus]=5.5 major_aspect_count[Venus]=2.5!2 EDS[Jupiter]=3.5!3 NA[Mercury]=50.5!50"},
        {5, "B1", "arc=18.5!40!18 NA[Uranus]=65.5!65 NK[Venus]=7.5!7 NA[Venus]=99.5!99 NA[Mars]=75.5!75 NK[Saturn]!7.5"},
        {8, "B1", ""},
        {10, "B1", "age=22.5!22!55 R[10]=Uranus!Ascendant"},
        {12, "B1", "CR[12]=Pluto arc=16.5!16!60 sex=1!2 EDS[Pluto]=-4.5!-4 EDS[Saturn]=-4.5!-4 NK[Uranus]=-5.5!-5"},
    }});
}

// clang-format on
