// Every row of directed_venus_opposition_texts that writes a line: the values on which it
// writes, and each value turned to where the line is no longer written (direction_rows.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "core/session.h"
#include "forecast/directions/direction_rows.h"
#include "forecast/directions/direction_texts.h"

// clang-format off
TEST_F(DirectionRows, DirectedVenusOpposition) {
    // Moon 3 and 4 differ mainly in TT[Jupiter]: 3 writes at 1 and stops at 0, while 4 needs 6.5
    // and stops at 6, or when TH[Jupiter] reaches that same 6.5. Moon 1 and 7 each put a planet in
    // R[7] and then set SA of that planet, Pluto at 5.5 and Neptune at 7.5, so a new planet in
    // R[7] needs its SA entry renamed too. Moon 1 gives age 40 just as a stop, Moon 7 has the
    // range 20.5!40!20. Mars 2 is Mars 1 plus NK[Mars] below 0, and Jupiter 2 to 4 share their age
    // range and TT[Jupiter] limit.
    check({"directed_venus_opposition_texts", direction_rows::Mode::CurrentPoint, directed_venus_opposition_texts, {
        {kMoon, "1", "R[7]=Pluto SA[Pluto]=5.5!5 SK[Mars]=0.5!0 SA[Venus]=0.5!0 TH[Mars]=1.5!1 SA[Saturn]=5.5!5 age!40"},
        {kMoon, "2", "SS[Venus]=POR!DOB SS[Sun]=POR!DOB SA[Saturn]=1!0 TT[Saturn]=1!0"},
        {kMoon, "3", "SS[Jupiter]=POR!DOB SS[Sun]=POR!DOB SA[Saturn]=1!0 TT[Jupiter]=1!0 SA[Mercury]=5.5!5"},
        {kMoon, "4", "SS[Jupiter]=POR!DOB SS[Sun]=POR!DOB SA[Saturn]=1!0 TT[Jupiter]=6.5!6 SA[Mercury]=5.5!5 TH[Jupiter]!6.5"},
        {kMoon, "5", "SS[Mars]=POR!DOB TT[Venus]=6.5!6 SS[Jupiter]=POR!DOB SS[Sun]=POR!DOB TT[Jupiter]=1!0"},
        {kMoon, "6", "SS[Venus]=POR!DOB SS[Jupiter]=POR!DOB SS[Sun]=POR!DOB TT[Jupiter]=1!0"},
        {kMoon, "7", "R[7]=Neptune SA[Neptune]=7.5!7 age=20.5!40!20 SS[Moon]=POR!DOB SS[Pluto]=POR!DOB SS[Venus]=POR!DOB SS[Uranus]=POR!DOB TT[Saturn]=1!0 SA[Mars]=1!0"},
        {kMoon, "8", "age=9.5!9 TU[Jupiter]=9.5!9 SA[Jupiter]=5.5!5 SS[Venus]=POR!DOB SA[Mars]=5.5!5"},
        {kMoon, "9", "TT[Venus]=6.5!6 SS[Moon]=POR!DOB SS[Mars]=POR!DOB TA[Saturn]=1!0 SA[Jupiter]=4.5!4"},
        {kMoon, "10", "SS[Moon]=POR!DOB SS[Jupiter]=POR!DOB SA[Venus]=8.5!8 TT[Jupiter]=3.5!3 NK[Venus]=-0.5!0"},
        {kMoon, "11", "age=15.5!58!15 TT[Venus]=3.5!3 SS[Moon]=POR!DOB SA[Venus]=8.5!8 SS[Mars]=POR!DOB"},
        {kMars, "1", "age=17.5!58!17 TT[Mars]=6.5!6 NS[Pluto]=POR!DOB TT[Pluto]=5.5!5"},
        {kMars, "2", "age=17.5!58!17 TT[Mars]=6.5!6 NS[Pluto]=POR!DOB TT[Pluto]=5.5!5 NK[Mars]=-0.5!0"},
        {kJupiter, "2", "age=17.5!58!17 TT[Jupiter]=6.5!6 NS[Jupiter]=POR!DOB"},
        {kJupiter, "3", "age=17.5!58!17 TT[Jupiter]=6.5!6 TT[Mars]=6.5!6 NAF[Uranus]=9.5!9 TA[Venus]=13.5!13"},
        {kJupiter, "4", "age=17.5!58!17 TT[Jupiter]=6.5!6 NK[Jupiter]=-3.5!-3"},
        {kSaturn, "2", "age=17.5!58!17 TA[Saturn]=1!0 TT[Mars]=3.5!3 NS[Saturn]=POR!DOB TS[Venus]=POR!DOB"},
        {kSaturn, "3", "age=17.5!58!17 TA[Saturn]=1!0 TT[Mars]=3.5!3 NS[Saturn]=POR!DOB TT[Pluto]=3.5!3"},
        {kUranus, "1", "age=15.5!57!15 SS[Neptune]=POR!DOB TT[Venus]=2.5!2 NS[Pluto]=POR!DOB TT[Mars]=4.5!4 NS[Mars]=POR!DOB NS[Neptune]=POR!DOB"},
        {kNeptune, "1", "age=17.5!57!17 NS[Jupiter]=DOB!POR SS[Mercury]=POR!DOB NAF[Mercury]=9.5!9 NS[Chiron]=POR!DOB TT[Pluto]=5.5!5 NAF[Neptune]=9.5!9"},
    }});
}

// clang-format on
