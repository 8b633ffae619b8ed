// Every row of directed_moon_opposition_texts that writes a line: the values on which it
// writes, and each value turned to where the line is no longer written (direction_rows.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "core/session.h"
#include "forecast/directions/direction_rows.h"
#include "forecast/directions/directed_planet_texts.h"

// clang-format off
TEST_F(DirectionRows, DirectedMoonOpposition) {
    // Each row gives a point, a rule id and settings. The number after "=" is where the line is
    // written and each "!" adds one where it is not: age=19.5!19!70 in Sun row 1.2 writes at 19.5
    // but not at 19 or at 70, so both ends are excluded. A setting without "=", such as
    // TT[Uranus]!3, leaves the starting value alone and turns it to 3. Sub-rows repeat their
    // parent's settings: Mercury 1.2.1 holds all of 1.2 plus three of its own, so a bound changed
    // in 1.2 must be changed in its sub-rows too.
    check({"directed_moon_opposition_texts", direction_rows::Mode::Significator, directed_moon_opposition_texts, {
        {kSun, "1.1", "NS[Sun]=POR!DOB NS[Pluto]=POR!DOB TA[Saturn]=9.5!9"},
        {kSun, "1.2", "NS[Sun]=POR!DOB NS[Pluto]=POR!DOB age=19.5!19!70 SA[Uranus]=5.5!5 NS[Mars]=POR!DOB TA[Venus]=3.5!3!8 TT[Uranus]!3"},
        {kMercury, "1.1", "age=17.5!17!60 SA[Mars]=9.5!9 NSU[Saturn]=5.5!5 TT[Pluto]=1.5!1"},
        {kMercury, "1.2", "age=17.5!17!60 NS[Chiron]=POR!DOB NAF[Neptune]=9.5!9 NS[Mercury]=POR!DOB"},
        {kMercury, "1.2.1", "age=17.5!17!60 NS[Chiron]=POR!DOB NAF[Neptune]=9.5!9 NS[Mercury]=POR!DOB SS[Moon]=POR!DOB SS[Sun]=POR!DOB NSU[Saturn]=3.5!3"},
        {kMercury, "1.2.2", "age=17.5!17!60 NS[Chiron]=POR!DOB NAF[Neptune]=9.5!9 NS[Mercury]=POR!DOB"},
        {kMercury, "1.2.3", "age=17.5!17!60 NS[Chiron]=POR!DOB NAF[Neptune]=9.5!9 NS[Mercury]=POR!DOB life_score_children=1!0"},
        {kMercury, "1.2.4", "age=17.5!17!60 NS[Chiron]=POR!DOB NAF[Neptune]=9.5!9 NS[Mercury]=POR!DOB"},
        {kMercury, "1.2.5", "age=17.5!17!60 NS[Chiron]=POR!DOB NAF[Neptune]=9.5!9 NS[Mercury]=POR!DOB NK[Mercury]=-0.5!0 NAF[Mercury]=9.5!9"},
        {kMercury, "1.2.5.1", "age=17.5!17!60 NS[Chiron]=POR!DOB NAF[Neptune]=9.5!9 NS[Mercury]=POR!DOB NK[Mercury]=-0.5!0 NAF[Mercury]=9.5!9 NA[Mercury]=99.5!99 SK[Saturn]=0.5!0 SK[Mercury]=3.5!3"},
        {kVenus, "1.1", "age=16.5!16!57 NA[Mars]=1!0 SAP[Venus]=1!0 TA[Venus]=5.5!5 TU[Venus]=6.5!6"},
        {kVenus, "1.2", "age=16.5!16!57 NA[Mars]=1!0 SAP[Venus]=1!0 NS[Moon]=POR!DOB NS[Mars]=POR!DOB TS[Venus]=POR!DOB TS[Moon]=POR!DOB"},
        {kVenus, "1.2.1", "age=16.5!16!57 NA[Mars]=1!0 SAP[Venus]=1!0 NS[Moon]=POR!DOB NS[Mars]=POR!DOB TS[Venus]=POR!DOB TS[Moon]=POR!DOB TS[Jupiter]=POR!DOB TS[Saturn]=POR!DOB TA[Saturn]=1!0 TA[Jupiter]=8.5!8"},
        {kVenus, "1.2.2", "age=16.5!16!57 NA[Mars]=1!0 SAP[Venus]=1!0 NS[Moon]=POR!DOB NS[Mars]=POR!DOB TS[Venus]=POR!DOB TS[Moon]=POR!DOB SK[Venus]=-0.5!0 TA[Moon]=13.5!13 TA[Venus]=16.5!16"},
        {kMars, "1", "age=18.5!18!60 NAF[Venus]=7.5!7 NS[Uranus]=POR!DOB TT[Mars]=6.5!6 SK[Moon]=-0.5!0"},
        {kMars, "2", "NAF[Mars]=9.5!9 NS[Mercury]=POR!DOB NAF[Pluto]=7.5!7"},
        {kJupiter, "1.1", "age=15.5!15!57!30 NS[Jupiter]=POR!DOB"},
        {kJupiter, "1.2", "age=15.5!15!57 NS[Jupiter]=POR!DOB NS[Mars]=POR!DOB NA[Jupiter]=1!0 SAP[Uranus]=1!0 TS[Mars]=POR!DOB"},
        {kJupiter, "1.3", "age=15.5!15!57 NS[Jupiter]=POR!DOB NK[Proserpina]=-0.5!0 NAF[Jupiter]=16.5!16 NAF[Saturn]=13.5!13 NAF[Moon]=9.5!9 TA[Saturn]=18.5!18 TA[Venus]=13.5!13 TA[Jupiter]=13.5!13"},
        {kJupiter, "1.4", "age=16.5!15!57!16 NS[Jupiter]=POR!DOB SK[Jupiter]=-4.5!-4 NK[Lilith]=1!0"},
        {kJupiter, "1.5", "age=15.5!15!57 NS[Jupiter]=POR!DOB SA[Jupiter]=18.5!18 TA[Jupiter]=18.5!18 NK[Moon]=-0.5!0 SK[Moon]=-0.5!0"},
        {kJupiter, "2", ""},
        {kSaturn, "1", "age=19.5!19!57 NS[Moon]=POR!DOB NS[Saturn]=POR!DOB"},
        {kSaturn, "1.1", "age=19.5!19!57 NS[Moon]=POR!DOB NS[Saturn]=POR!DOB TA[Saturn]=15.5!15"},
        {kSaturn, "2", ""},
        {kSaturn, "3", "SA[Pluto]=1!0 SA[Mercury]=6.5!6 TT[Mars]=4.5!4"},
        {kSaturn, "3.1", "SA[Pluto]=1!0 SA[Mercury]=6.5!6 TT[Mars]=4.5!4"},
        {kUranus, "1", "age=19.5!19!57 NS[Uranus]=POR!DOB NS[Mars]=POR!DOB NS[Pluto]=POR!DOB"},
        {kUranus, "1.1.1", "age=19.5!19!57 NS[Uranus]=POR!DOB NS[Mars]=POR!DOB NS[Pluto]=POR!DOB NAF[Uranus]=13.5!13 NA[Saturn]=1!0 NAF[Mercury]=9.5!9 TT[Saturn]=8.5!8"},
        {kUranus, "1.1.2", "age=19.5!19!57 NS[Uranus]=POR!DOB NS[Mars]=POR!DOB NS[Pluto]=POR!DOB NAF[Uranus]=13.5!13 NA[Saturn]=1!0 NAF[Mercury]=9.5!9 TA[Mercury]=18.5!18 EDS[Mercury]=-4.5!-4"},
        {kUranus, "1.1.3", "age=19.5!19!57 NS[Uranus]=POR!DOB NS[Mars]=POR!DOB NS[Pluto]=POR!DOB NAF[Uranus]=13.5!13 NA[Saturn]=1!0 NAF[Mercury]=9.5!9 TT[Jupiter]=4.5!4 TA[Jupiter]=13.5!13 TT[Mars]=4.5!4 TA[Mars]=13.5!13 SK[Uranus]=-0.5!0"},
        {kUranus, "1.2", "age=19.5!19!57 NS[Uranus]=POR!DOB NS[Mars]=POR!DOB NS[Pluto]=POR!DOB SA[Uranus]=9.5!9 TA[Mars]=18.5!18"},
        {kNeptune, "1", "age=17.5!17!58 NS[Moon]=POR!DOB NS[Saturn]=POR!DOB"},
        {kNeptune, "1", "age=17.5 NS[Neptune]=POR!DOB SK[Moon]=-0.5!0 SK[Neptune]=-0.5!0"},
        {kNeptune, "1.1", "age=17.5!17!58 NS[Moon]=POR!DOB NS[Saturn]=POR!DOB NS[Mercury]=POR!DOB NAF[Neptune]=16.5!16 NS[Chiron]=POR!DOB"},
        {kNeptune, "1.1", "age=17.5 NS[Neptune]=POR!DOB SK[Moon]=-0.5!0 SK[Neptune]=-0.5!0 NS[Mercury]=POR NAF[Neptune]=16.5 NS[Chiron]=POR"},
        {kNorthNode, "1", "EDS[Jupiter]=-0.5!0 NAF[Moon]=3.55!3.5 NK[Mars]=-6.5!-6 MAL[Saturn]=13.5!13 MAL[Moon]=13.5!13 accidental_dignity_score[Moon]=-1.5!-1 EDS[Saturn]=-0.5!0 arc=9.5!9 NK[SouthNode]!1 EDS[Moon]!1 accidental_dignity_score[Saturn]!1"},
    }});
}

// The same routine is run here in its other mode, and the windows are mostly on arc instead of
// age; Venus row 3 still uses age. The North Node row stands in both tests with the same settings,
// because its rule writes whichever mode is chosen. A change to that rule must therefore be made
// in both tables. Ids continue the numbering of the forecast rows for several points, for example
// Sun 1.1 and 1.2 there and 2 and 3 here, so an id alone does not tell which table a row is in.
TEST_F(DirectionRows, DirectedMoonOppositionBirthMinuteCheck) {
    // A repeated id lists different ways to reach one line. Venus 2.1 has three, and the later
    // ones give arc=17.5 without a turn because the first row already tries 17 and 55. A value
    // with two turns can carry two limits: Mercury row 2 loses its line at NAF[Jupiter]=4, while
    // 2.1 starts at 13.5 and is lost both at 4, the parent's limit, and at 13, its own. In the
    // second way of Venus 3, LSM is turned from 59.5 to 58.5, the very number held by
    // life_score_marriage_troubles, so the tie is tried as a case that writes nothing.
    check({"directed_moon_opposition_texts", direction_rows::Mode::Check, directed_moon_opposition_texts, {
        {kSun, "2", "NK[Mars]=-6.5!-6 NAF[Sun]=9.5!9 MAL[Sun]=15.5!15 NK[Moon]=-0.5!0 NK[Saturn]=-4.5!-4 EDS[Sun]=-4.5!-4"},
        {kSun, "3", "EDS[Mars]=-0.5!0 EDS[Saturn]=-3.5!-3 NAF[Jupiter]=4.5!4 EDS[Moon]=-0.5!0 EDS[Mercury]!1"},
        {kMercury, "2", "arc=17.5!17!70 NK[Moon]=-3.5!-3 MAL[Jupiter]=11.5!11 NK[Mercury]=-0.5!0 NAF[Jupiter]=4.5!4 NK[Uranus]=-5.5!-5 alcocoden_planet!Jupiter EDS[Mercury]!1"},
        {kMercury, "2.1", "arc=17.5!17!70 NK[Moon]=-3.5!-3 MAL[Jupiter]=11.5!11 NK[Mercury]=-0.5!0 NAF[Jupiter]=13.5!4!13 NK[Uranus]=-5.5!-5 EDS[Jupiter]=-6.5!-6 NK[Jupiter]=-6.5!-6 NAF[Mercury]=9.5!9 EDS[Mercury]=-4.5!1!-4 alcocoden_planet!Jupiter"},
        {kMercury, "2.1.1", "R[12]=Pluto arc=17.5!17!70 NK[Moon]=-3.5!-3 MAL[Jupiter]=11.5!11 NK[Mercury]=-0.5!0 NAF[Jupiter]=13.5!4!13 NK[Uranus]=-5.5!-5 EDS[Jupiter]=-6.5!-6 NK[Jupiter]=-6.5!-6 NAF[Mercury]=9.5!9 EDS[Mercury]=-4.5!1!-4 NK[Pluto]=-5.5!-5 EDS[Saturn]=-5.5!-5 alcocoden_planet!Jupiter"},
        {kMercury, "3", "arc=7.5!7!24 NK[Mercury]=-4.5!-4 NK[Moon]=-0.5!0 alcocoden_planet!Mercury NSU[Mercury]!2"},
        {kVenus, "2.1", "arc=17.5!17!55 vedic_status_code[Venus]=PAG-!PAG MAL[Moon]=9.5!9 EDS[Venus]=-6.5!-6!-5 NK[Venus]=-7.5!-7"},
        {kVenus, "2.1", "arc=17.5 accidental_dignity_score[Moon]=-0.5!0 EDS[Moon]=-5.5!-5 NK[Venus]=-7.5 EDS[Venus]=-5.5"},
        {kVenus, "2.1", "arc=17.5 EDS[Moon]=-5.5!-5 NA[Venus]=1!0 NK[Venus]=-7.5 EDS[Venus]=-5.5 alcocoden_planet!Venus"},
        {kVenus, "2.2", "arc=17.5!17!55 vedic_status_code[Venus]=PAG-!PAG MAL[Moon]=9.5!9 EDS[Venus]=-6.5!-6"},
        {kVenus, "2.2", "arc=17.5 accidental_dignity_score[Moon]=-0.5!0 EDS[Moon]=-5.5!-5"},
        {kVenus, "2.2", "arc=17.5 EDS[Moon]=-5.5!-5 NA[Venus]=1!0 alcocoden_planet!Venus"},
        {kVenus, "3", "age=19.5!19!50 EDS[Moon]=-3.5!-3 EDS[Venus]=-4.5!-4 NK[Venus]=-1.5!-1 NAF[Moon]=13.5!13 alcocoden_planet!Venus"},
        {kVenus, "3", "age=19.5 life_score_marriage_troubles=58.5!58 LSM=59.5!58.5 NK[Venus]=-3.5!-3"},
        {kMars, "3", "EDS[Mars]=-5.5!-5 NK[Mars]=-0.5!0 NK[Moon]=-2.5!-2 EDS[Saturn]=-4.5!-4!0 accidental_dignity_score[Saturn]=-0.5!0 arc=9.5!9"},
        {kMars, "4", "EDS[Moon]=-6.5!-6 MAL[Moon]=18.5!18 NAF[Moon]=13.5!13"},
        {kSaturn, "4", "EDS[Saturn]=-5.5!-5 NK[Moon]=-5.5!-5 alcocoden_planet=Sun!Ascendant"},
        {kSaturn, "5", "EDS[Venus]=-2.5!-2 EDS[Moon]=-4.5!-4 sex=1!2 arc=12.5!12 vedic_status_code[Venus]!BL EDS[Saturn]!1"},
        {kSaturn, "5.1", "EDS[Venus]=-2.5!-2 EDS[Moon]=-4.5!-4 sex=1!2 arc=12.5!12 LSM=1!0 vedic_status_code[Venus]!BL EDS[Saturn]!1"},
        {kNorthNode, "1", "EDS[Jupiter]=-0.5!0 NAF[Moon]=3.55!3.5 NK[Mars]=-6.5!-6 MAL[Saturn]=13.5!13 MAL[Moon]=13.5!13 accidental_dignity_score[Moon]=-1.5!-1 EDS[Saturn]=-0.5!0 arc=9.5!9 NK[SouthNode]!1 EDS[Moon]!1 accidental_dignity_score[Saturn]!1"},
    }});
}

// clang-format on
