// Every row of directed_uranus_conjunction_texts that writes a line: the values on which it
// writes, and each value turned to where the line is no longer written (direction_rows.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "core/session.h"
#include "forecast/directions/direction_rows.h"
#include "forecast/directions/directed_planet_texts.h"

// clang-format off
TEST_F(DirectionRows, DirectedUranusConjunctionOpeningRules) {
    // Opening rows carry 0 in the first column, where the CurrentPoint table below has a planet
    // constant. In P1 the line is written with TU[Jupiter] at 8.5 and not at 8, so the limit lies
    // between those two numbers. TA[Saturn]!8.5 gives no writing value, just one that stops the
    // line, and 8.5 is also the number held by TU[Jupiter] and NSU[Jupiter], so look at the three
    // together when one of them moves. P1 needs DOB in SS[Saturn] while P2 needs POR there, which
    // means that no single set of values can write both lines.
    check({"directed_uranus_conjunction_texts (opening rules)", direction_rows::Mode::Opening, directed_uranus_conjunction_texts, {
        {0, "P1", "SS[Saturn]=DOB!POR TU[Jupiter]=8.5!8 NSU[Jupiter]=8.5!8 TA[Saturn]!8.5"},
        {0, "P2", "TT[Mars]=2.5!2 TT[Neptune]=3.5!3 SA[Pluto]=9.5!9 SS[Saturn]=POR!DOB STS[Uranus]=1.5!1 SA[Uranus]=13.5!13 SA[Jupiter]=9.5!9 TT[Mercury]=1!0 TT[Saturn]=5.5!5 TA[Uranus]=8.5!8 SK[Uranus]=-0.5!0"},
    }});
}

// Runs the same function as the test above, this time in CurrentPoint mode, where the first column
// names the planet a row belongs to. Dotted labels can build on a shorter one and repeat its
// conditions: Mars 1 needs just an age of 17.5 against 17, and the rows from 1.1 to 1.7.1 carry
// that same pair before their own conditions. When such a shared limit changes in the function,
// the rows of the longer labels have to change with it. The conditions are plain strings, so the
// compiler does not catch a misspelt name or a wrong index in them.
TEST_F(DirectionRows, DirectedUranusConjunction) {
    // Several values after one name are separate stops. In Sun 1.4.1, NAF[Uranus]=13.5!9!13 has
    // the 9 that also stops 1.4, while 13 lies above the 9.5 on which 1.4 writes and fails the
    // tighter limit here. A repeated label covers another way to the same line: Venus 1 writes
    // with SK[Venus] at 6.5 or at -6.5, and the second row turns just that value. In Sun 1.2.1,
    // NA[Saturn]=-1 has no turn; the line stops when NA of Uranus, Mars or Venus reaches the same
    // -1. Mars 1.6.1 has Saturn in R[6], which leaves TT[Uranus] free for its own limit of 5.
    check({"directed_uranus_conjunction_texts", direction_rows::Mode::CurrentPoint, directed_uranus_conjunction_texts, {
        {kSun, "1.1", "age=17.5!17!57 NS[Saturn]=POR!DOB TA[Saturn]=1.5!1 NS[Sun]=DOB!POR"},
        {kSun, "1.2.1", "age=17.5!17!57 SK[Venus]=0.5!0 NA[Saturn]=-1 TU[Venus]=7.5!7 NA[Uranus]!-1 NA[Mars]!-1 NA[Venus]!-1"},
        {kSun, "1.2.2", "age=17.5!17!57!15 SK[Venus]=0.5!0 NA[Saturn]=-1 TU[Venus]=9.5!9 EDS[Venus]=3.5!3 NA[Uranus]=55.5!-1!55 NA[Mars]!-1"},
        {kSun, "1.2.2", "age=17.5 SK[Venus]=0.5 NA[Saturn]=-1 TU[Venus]=9.5 EDS[Venus]=-3.5!-3 NA[Uranus]=55.5"},
        {kSun, "1.3", "age=17.5!17!57 NA[Neptune]=55.5!55 NSU[Uranus]=8.5!8 SK[Jupiter]=0.5!0 SK[Uranus]=2.5!2"},
        {kSun, "1.4", "age=17.5!17!57 SA[Uranus]=9.5!9 NAF[Uranus]=9.5!9 SA[Saturn]=9.5!9 NAF[Jupiter]=9.5!9 SK[Saturn]=5.5!5"},
        {kSun, "1.4.1", "R[7]=Pluto age=17.5!17!57 SA[Uranus]=9.5!9!7 NAF[Uranus]=13.5!9!13 SA[Saturn]=9.5!9 NAF[Jupiter]=9.5!9 SK[Saturn]=5.5!5 STS[Pluto]=4.5!4 NAF[Pluto]=9.5!9 sex=2!1"},
        {kSun, "1.4.2", "age=17.5!17!57 SA[Uranus]=9.5!9 NAF[Uranus]=9.5!9 SA[Saturn]=9.5!9 NAF[Jupiter]=13.5!9!13 SK[Saturn]=5.5!5 STS[Uranus]=1.5!1 STS[Jupiter]=1.5!1 SK[Venus]=-0.5!0 SK[Sun]=-0.5!0 SK[Uranus]=-0.5!0 NK[Saturn]=-0.5!0 TA[Jupiter]=15.5!15 TT[Jupiter]=5.5!5"},
        {kSun, "2", "NAF[Jupiter]=15.5!15 NAF[Sun]=9.5!9 STS[Jupiter]=1.5!1 STS[Sun]=1.5!1 SK[Jupiter]=-0.5!0 TA[Sun]=13.5!13 TA[Moon]=8.5!8 SK[Saturn]=-0.5!0 TT[Jupiter]=3.5!3 natal_positions[Sun]=315!330"},
        {kMoon, "1.1", "R[6]=Pluto age=16.5!16!57 SS[Moon]=POR!DOB NS[Moon]=POR!DOB NS[Mercury]=POR!DOB NAF[Mars]=9.5!9 NAF[Pluto]=1!0"},
        {kMoon, "1.2", "R[6]=Pluto age=16.5!16!57 NA[Uranus]=1!0 NS[Moon]=POR!DOB NS[Mars]=POR!DOB TT[Pluto]=3.5!3"},
        {kMoon, "1.3", "age=19.5!16!57!19 SA[Mercury]=1!0 NS[Moon]=POR!DOB STS[Jupiter]=1.5!1 NAF[Mercury]=8.5!8"},
        {kMoon, "1.3.1", "age=19.5!16!57!19 SA[Mercury]=1!0 NS[Moon]=POR!DOB STS[Jupiter]=1.5!1 NAF[Mercury]=8.5!8 sex=2!1"},
        {kMoon, "1.4", "age=16.5!16!57 NA[Venus]=90.5!90 NSU[Venus]=1!0 NA[Mars]=75.5!75 SK[Venus]=1!0"},
        {kMercury, "1.1", "age=17.5!17!57 SK[Mercury]=3.5!3 NA[Uranus]=45.5!45 NS[Mercury]=DOB!POR"},
        {kMercury, "1.2", "age=17.5!17!57 NS[Uranus]=DOB!POR NSU[Mercury]=7.5!7 SK[Uranus]=2.5!2 SK[Mercury]=2.5!2"},
        {kMercury, "1.2.1", "age=17.5!17!57 NS[Uranus]=DOB!POR NSU[Mercury]=7.5!7 SK[Uranus]=2.5!2 SK[Mercury]=2.5!2 TU[Jupiter]=7.5!7 SK[Jupiter]=0.5!0"},
        {kVenus, "1", "age=17.5!17!57 NA[Uranus]=55.5!55 NS[Mercury]=DOB!POR SK[Venus]=6.5!6"},
        {kVenus, "1", "age=17.5 NA[Uranus]=55.5 NS[Mercury]=DOB SK[Venus]=-6.5!-6"},
        {kVenus, "2", "SU[Venus]=8.5!8 SU[Neptune]=9.5!9 SK[Venus]=3.5!3 SK[Neptune]=3.5!3"},
        {kVenus, "3", "SA[Mars]=1!0 NA[Uranus]=55.5!55 SA[Uranus]=9.5!9"},
        {kVenus, "4", "SA[Moon]=7.5!7 SA[Venus]=7.5!7"},
        {kVenus, "5", "SK[Mars]=-4.5!-4"},
        {kVenus, "6", ""},
        {kVenus, "7", "NK[Saturn]=-0.5!0 TA[Uranus]=13.5!13 TA[Mercury]=9.5!9"},
        {kMars, "1", "age=17.5!17"},
        {kMars, "1.1", "age=17.5!17 SS[Mars]=POR!DOB TT[Jupiter]=3.5!3 SA[Mercury]=3.5!3 SA[Uranus]=4.5!4 SNST=1!0"},
        {kMars, "1.2", "age=17.5!17 TT[Mars]=4.5!4 SS[Mars]=POR!DOB SA[Mercury]=3.5!3 SA[Uranus]=5.5!5 SNST=1!0"},
        {kMars, "1.2.1", "age=17.5!17!50 TT[Mars]=4.5!4 SS[Mars]=POR!DOB SA[Mercury]=3.5!3 SA[Uranus]=5.5!5 SNST=1!0 TH[Venus]=1.5!1 SA[Venus]=7.5!7"},
        {kMars, "1.3", "R[8]=Neptune age=17.5!17 TT[Mars]=4.5!4 SA[Uranus]=4.5!4 SA[Neptune]=7.5!7 TT[Pluto]=5.5!5 SS[Mars]=POR!DOB SA[Mercury]=6.5!6 TNST=1!0"},
        {kMars, "1.4", "age=17.5!17 SU[Uranus]=7.5!7 SK[Uranus]=3.5!3"},
        {kMars, "1.5.1", "R[8]=Neptune age=17.5!17 SS[Pluto]=POR!DOB STS[Uranus]=1.5!1 SA[Mars]=9.5!9 SA[Uranus]=5.5!5 SS[Mars]=POR!DOB STS[Mars]=1.5!1 STS[Neptune]=3.5!3 NS[Mercury]=POR!DOB NAF[Mars]=8.5!8 NS[Pluto]=POR!DOB TT[Mars]=4.5!4 NS[Uranus]=POR!DOB SK[Mars]=-4.5!-4"},
        {kMars, "1.5.2", "R[8]=Neptune age=17.5!17 SS[Pluto]=POR!DOB STS[Uranus]=1.5!1 SA[Mars]=9.5!9 SA[Uranus]=6.5!5!6 SS[Mars]=POR!DOB STS[Mars]=1.5!1 STS[Neptune]=3.5!3 SA[Neptune]=8.5!8 TT[Pluto]=4.5!4 SA[Mercury]=7.5!7 SNST=-1!0"},
        {kMars, "1.5.3", "R[8]=Neptune age=17.5!17 SS[Pluto]=POR!DOB STS[Uranus]=1.5!1 SA[Mars]=9.5!9 SA[Uranus]=5.5!5 SS[Mars]=POR!DOB STS[Mars]=1.5!1 STS[Neptune]=3.5!3"},
        {kMars, "1.6", "R[6]=Uranus age=17.5!17 SS[Pluto]=POR!DOB TT[Uranus]=3.5!3 SA[Mars]=6.5!6 SS[Neptune]=POR!DOB SA[Uranus]=8.5!8 TT[Mars]=4.5!4 EDS[Mars]=-0.5!0"},
        {kMars, "1.6.1", "R[6]=Saturn age=17.5!17 SS[Pluto]=POR!DOB TT[Saturn]=3.5!3 SA[Mars]=6.5!6 SS[Neptune]=POR!DOB SA[Saturn]=8.5!8 TT[Mars]=4.5!4 EDS[Mars]=-0.5!0 TT[Uranus]=5.5!5"},
        {kMars, "1.6.2", "R[6]=Uranus age=17.5!17 SS[Pluto]=POR!DOB TT[Uranus]=3.5!3 SA[Mars]=8.5!6!8 SS[Neptune]=POR!DOB SA[Uranus]=8.5!8 TT[Mars]=4.5!4 EDS[Mars]=-0.5!0 SS[Saturn]=POR!DOB SA[Mercury]=9.5!9 TT[Mercury]=6.5!6"},
        {kMars, "1.6.3", "R[6]=Uranus age=17.5!17 SS[Pluto]=POR!DOB TT[Uranus]=3.5!3 SA[Mars]=9.5!6!9 SS[Neptune]=POR!DOB SA[Uranus]=8.5!8 TT[Mars]=6.5!4!6 EDS[Mars]=-0.5!0 TT[Pluto]=7.5!7"},
        {kMars, "1.7", "age=17.5!17 SS[Uranus]=POR!DOB SA[Mars]=5.5!5"},
        {kMars, "1.7.1", "age=17.5!17 SS[Uranus]=POR!DOB SA[Mars]=5.5!5"},
        {kJupiter, "1", "age=17.5!17!57 TU[Jupiter]=1!0 NA[Jupiter]=65.5!65 NS[Jupiter]=DOB!POR"},
        {kJupiter, "2", "TH[Uranus]=1.5!1 SS[Neptune]=DOB!POR SU[Neptune]=4.5!4 SU[Jupiter]=5.5!5 SU[Uranus]=6.5!6"},
        {kJupiter, "3", "TH[Venus]=1.5!1 SS[Venus]=DOB!POR SU[Jupiter]=4.5!4 SU[Uranus]=4.5!4 SNST=1!0"},
        {kJupiter, "4", "TH[Neptune]=1.5!1 SS[Uranus]=DOB!POR SU[Jupiter]=3.5!3 SPS[Saturn]=DOB!POR SNST=1!0"},
        {kJupiter, "5", "R[6]=Neptune SA[Jupiter]=8.5!8 SA[Mercury]=7.5!7 STS[Pluto]=3.5!3 SA[Pluto]=8.5!8 SS[Uranus]=POR!DOB SS[Saturn]=POR!DOB SA[Neptune]=8.5!8 STS[Jupiter]=1.5!1 SS[Sun]=POR!DOB SA[Mars]=8.5!8 SK[Jupiter]=1!0 TH[Jupiter]!1.5"},
        {kJupiter, "6", "NA[Jupiter]=60.5!60 NA[Uranus]=50.5!50"},
        {kSaturn, "1", "STS[Mars]=1.5!1 SS[Mars]=POR!DOB SA[Uranus]=5.5!5 SA[Mercury]=5.5!5 SNST=1!0"},
        {kSaturn, "2", "TT[Mars]=4.5!4 TT[Venus]=4.5!4 SA[Uranus]=4.5!4 SA[Mars]=5.5!5 SA[Pluto]=3.5!3 TNST=1!0 TA[Venus]=8.5!8 NK[Venus]=-5.5!-5"},
        {kSaturn, "3", "R[8]=Neptune TT[Mars]=5.5!5 TT[Pluto]=4.5!4 SA[Neptune]=5.5!5 SA[Mars]=5.5!5 SA[Pluto]=5.5!5 SA[Uranus]=5.5!5 SA[Saturn]=7.5!7 NSUT=1!0"},
        {kSaturn, "4", "R[8]=Neptune TT[Mars]=5.5!5 TT[Pluto]=4.5!4 SA[Neptune]=5.5!5 SA[Uranus]=4.5!4 SA[Mars]=5.5!5 SA[Pluto]=6.5!6 SNST=1!0"},
        {kSaturn, "5", "STS[Uranus]=1.5!1 STS[Jupiter]=1.5!1 STS[Sun]=1.5!1 SA[Jupiter]=8.5!8 SA[Sun]=8.5!8 SA[Venus]=8.5!8 SS[Saturn]=POR!DOB SA[Mercury]=7.5!7 SK[Moon]=-0.5!0 SK[Saturn]=-4.5!-4"},
        {kNeptune, "1.1", "age=17.5!17!60 STS[Mars]=1.5!1 STS[Pluto]=5.5!5 SS[Mars]=POR!DOB SA[Neptune]=8.5!8 SA[Pluto]=9.5!9 SS[Lilith]=POR!DOB TT[Chiron]=1!0 SS[Chiron]=POR!DOB"},
        {kNeptune, "1.2.1", "R[6]=Pluto age=17.5!17!60 SS[Pluto]=POR!DOB SS[Uranus]=POR!DOB SS[Neptune]=POR!DOB SA[Neptune]=8.5!8 SA[Uranus]=9.5!9 SA[Mars]=8.5!8 SA[Moon]=9.5!9"},
        {kNeptune, "1.2.2", "R[6]=Pluto age=17.5!17!60 SS[Pluto]=POR!DOB SS[Uranus]=POR!DOB SS[Neptune]=POR!DOB SA[Neptune]=8.5!8 STS[Uranus]=1.5!1 STS[Neptune]=1.5!1 SA[Mercury]=5.5!5"},
        {kNeptune, "1.2.2.1", "R[6]=Pluto age=17.5!17!60 SS[Pluto]=POR!DOB SS[Uranus]=POR!DOB SS[Neptune]=POR!DOB SA[Neptune]=8.5!8 STS[Uranus]=1.5!1 STS[Neptune]=1.5!1 SA[Mercury]=9.5!5!9 SA[Uranus]=9.5!9 SA[Pluto]=9.5!9 STS[Mars]=1!0 STS[Mercury]=1.5!1"},
        {kNeptune, "1.2.2.2", "R[6]=Pluto age=17.5!17!60 SS[Pluto]=POR!DOB SS[Uranus]=POR!DOB SS[Neptune]=POR!DOB SA[Neptune]=8.5!8 STS[Uranus]=1.5!1 STS[Neptune]=1.5!1 SA[Mercury]=5.5!5 SA[Pluto]=6.5!6 STS[Mars]=1.5!1 NA[Neptune]=70.5!70"},
        {kNeptune, "1.2.2.2.1", "R[6]=Pluto age=17.5!17!60 SS[Pluto]=POR!DOB SS[Uranus]=POR!DOB SS[Neptune]=POR!DOB SA[Neptune]=8.5!8 STS[Uranus]=1.5!1 STS[Neptune]=1.5!1 SA[Mercury]=5.5!5 SA[Pluto]=6.5!6 STS[Mars]=1.5!1 NA[Neptune]=70.5!70"},
        {kNeptune, "2", "SK[Saturn]=3.5!3 SK[Venus]=5.5!5 SS[Neptune]=DOB!POR NS[Venus]=DOB!POR SU[Venus]=1!0"},
        {kNeptune, "2.1", "SK[Saturn]=3.5!3 SK[Venus]=5.5!5 SS[Neptune]=DOB!POR NS[Venus]=DOB!POR SU[Venus]=1!0 SAP[Neptune]=55.5!55 TA[Uranus]=9.5!9 TU[Neptune]=7.5!7 SAP[Pluto]=75.5!75 TA[Pluto]=8.5!8"},
        {kNeptune, "3", "SS[Uranus]=DOB!POR SU[Neptune]=5.5!5 SK[Venus]=0.5!0"},
        {kNeptune, "4", "TA[Neptune]=18.5!18 TS[Moon]=POR!DOB"},
        {kNeptune, "5", "SA[Neptune]=9.5!9 SK[Neptune]=-0.5!0 NK[Moon]=-2.5!-2"},
        {kNeptune, "6", "SA[Neptune]=6.5!6 TA[Neptune]=3.5!3"},
        {kNeptune, "6", "SS[Mars]=POR!DOB"},
    }});
}

// clang-format on
