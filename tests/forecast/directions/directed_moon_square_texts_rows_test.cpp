// Every row of directed_moon_square_texts that writes a line: the values on which it
// writes, and each value turned to where the line is no longer written (direction_rows.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "core/session.h"
#include "forecast/directions/direction_rows.h"
#include "forecast/directions/directed_planet_texts.h"

// clang-format off
TEST_F(DirectionRows, DirectedMoonSquare) {
    // The forecast side of the square is short: three points have rows, and none of the rows is a
    // sub-row of another. Uranus row 2 depends on states alone, each written at POR and lost at
    // DOB. Neptune's TA[Neptune]=6.55!6.5 starts closer than the usual half unit because its limit
    // is itself a half: 6.5 writes nothing, so the starting value has to lie just above it.
    check({"directed_moon_square_texts", direction_rows::Mode::Significator, directed_moon_square_texts, {
        {kSun, "1", "age=17.5!17!57 NAF[Uranus]=9.5!9 TT[Mars]=3.5!3 TA[Moon]=6.5!6 TA[Mars]=5.5!5"},
        {kUranus, "1", "SA[Saturn]=9.5!9 MAL[Moon]=13.5!13 EDS[Moon]=-4.5!-4"},
        {kUranus, "2", "SS[Venus]=POR!DOB SS[Uranus]=POR!DOB SS[Moon]=POR!DOB"},
        {kNeptune, "1", "TA[Neptune]=6.55!6.5 SK[Mercury]=-0.5!0 SK[Neptune]=-1.5!-1"},
    }});
}

// Sun row 1 here has the same six settings as Sun row 2 of the opposition's check table, though in
// another order. The two tables are separate copies, so a limit changed in one routine does not
// show up in the other's test. Other pairs look alike but differ: Venus row 2 is limited by arc up
// to 50, while the opposition's Venus row 3 is limited by age from 19 to 50.
TEST_F(DirectionRows, DirectedMoonSquareBirthMinuteCheck) {
    // Mars 1.1.1 to 1.1.3 appear twice, once with Mars and once with Pluto in R[4], and both lose
    // the line when R[4] becomes Ascendant. In 1.1.3 EDS[Mars] starts at -5.5 and is turned to -4,
    // the limit of the sister rows, and to -5, its own stricter one. The Uranus rows give NK for
    // the point placed in R[4]: Uranus first, Moon in the third. The second also sets
    // NK[Ascendant]=2.5, so turning R[4] to Ascendant loses the line although that point's NK is
    // just as high. R[7]=Pluto in Saturn 2.1 has no turn; it fixes the point whose values are
    // tried.
    check({"directed_moon_square_texts", direction_rows::Mode::Check, directed_moon_square_texts, {
        {kSun, "1", "EDS[Sun]=-4.5!-4 NK[Saturn]=-4.5!-4 NK[Moon]=-0.5!0 MAL[Sun]=15.5!15 NAF[Sun]=9.5!9 NK[Mars]=-6.5!-6"},
        {kSun, "2", "EDS[Moon]=-0.5!0 NAF[Jupiter]=4.5!4 EDS[Saturn]=-3.5!-3 EDS[Sun]=-3.5!-3 EDS[Mercury]!1 EDS[Mars]!1"},
        {kMercury, "1", "arc=17.5!17!70 NK[Moon]=-3.5!-3 MAL[Jupiter]=11.5!11 EDS[Mercury]=-0.5!0 NK[Mercury]=-0.5!0 NAF[Jupiter]=5.5!5 NK[Uranus]=-5.5!-5 alcocoden_planet!Jupiter"},
        {kMercury, "1.1", "arc=17.5!17!70 NK[Moon]=-3.5!-3 MAL[Jupiter]=11.5!11 EDS[Mercury]=-0.5!0 NK[Mercury]=-0.5!0 NAF[Jupiter]=9.5!5!9 NK[Uranus]=-5.5!-5 NAF[Mercury]=8.5!8 NK[Jupiter]=-4.5!-4 EDS[Jupiter]=-5.5!-5 alcocoden_planet!Jupiter"},
        {kMercury, "1.1.1", "CR[12]=Pluto arc=17.5!17!70 NK[Moon]=-3.5!-3 MAL[Jupiter]=11.5!11 EDS[Mercury]=-0.5!0 NK[Mercury]=-0.5!0 NAF[Jupiter]=9.5!5!9 NK[Uranus]=-5.5!-5 NAF[Mercury]=8.5!8 NK[Jupiter]=-4.5!-4 EDS[Jupiter]=-5.5!-5 EDS[Saturn]=-5.5!-5 NK[Pluto]=-5.5!-5 alcocoden_planet!Jupiter"},
        {kMercury, "2", "arc=7.5!7!24 NK[Mercury]=-4.5!-4 NK[Moon]=-0.5!0 alcocoden_planet!Mercury NSU[Mercury]!2"},
        {kVenus, "1.1", "arc=19.5!19!55 EDS[Moon]=-0.5!0 EDS[Venus]=-5.5!-5 NA[Venus]=1!0 NK[Moon]=-0.5!0 NK[Venus]=-7.5!-7 alcocoden_planet!Venus"},
        {kVenus, "1.1", "arc=19.5 EDS[Venus]=-6.5!-6 MAL[Moon]=9.5!9 vedic_status_code[Venus]=PAG-!PAG NK[Moon]=-0.5 NK[Venus]=-7.5"},
        {kVenus, "1.2", "arc=19.5!19!55 EDS[Moon]=-0.5!0 EDS[Venus]=-5.5!-5 NA[Venus]=1!0 alcocoden_planet!Venus"},
        {kVenus, "1.2", "arc=19.5 EDS[Venus]=-6.5!-6 MAL[Moon]=9.5!9 vedic_status_code[Venus]=PAG-!PAG"},
        {kVenus, "2", "arc=17.5!17!50 NAF[Moon]=13.5!13 NK[Venus]=-1.5!-1 EDS[Venus]=-4.5!-4 EDS[Moon]=-3.5!-3 alcocoden_planet!Venus"},
        {kMars, "1.1.1", "accidental_dignity_score[Saturn]=-0.5!0 EDS[Saturn]=-4.5!-4 NK[Moon]=-4.5!-4 NK[Mars]=-0.5!0 EDS[Mars]=-4.5!-4 R[4]=Mars!Ascendant arc=17.5!17 MAL[Mars]=13.5!13 NAF[Moon]=9.5!9 alcocoden_planet!Saturn"},
        {kMars, "1.1.1", "accidental_dignity_score[Saturn]=-0.5 EDS[Saturn]=-4.5 NK[Moon]=-4.5 NK[Mars]=-0.5 EDS[Mars]=-4.5 R[4]=Pluto!Ascendant arc=17.5 MAL[Mars]=13.5 NAF[Moon]=9.5"},
        {kMars, "1.1.2", "accidental_dignity_score[Saturn]=-0.5!0 EDS[Saturn]=-4.5!-4 NK[Moon]=-4.5!-4 NK[Mars]=-0.5!0 EDS[Mars]=-4.5!-4 R[4]=Mars!Ascendant alcocoden_planet!Saturn"},
        {kMars, "1.1.2", "accidental_dignity_score[Saturn]=-0.5 EDS[Saturn]=-4.5 NK[Moon]=-4.5 NK[Mars]=-0.5 EDS[Mars]=-4.5 R[4]=Pluto!Ascendant"},
        {kMars, "1.1.3", "accidental_dignity_score[Saturn]=-0.5!0 EDS[Saturn]=-4.5!-4!-3 NK[Moon]=-4.5!-4 NK[Mars]=-0.5!0 EDS[Mars]=-5.5!-4!-5 R[4]=Mars!Ascendant NAF[Venus]=9.5!9 EDS[Moon]=-4.5!-4 alcocoden_planet!Saturn!Mars"},
        {kMars, "1.1.3", "accidental_dignity_score[Saturn]=-0.5 EDS[Saturn]=-4.5 NK[Moon]=-4.5 NK[Mars]=-0.5 EDS[Mars]=-5.5 R[4]=Pluto!Ascendant NAF[Venus]=9.5 EDS[Moon]=-4.5"},
        {kJupiter, "1", "EDS[Jupiter]=-0.5!0 accidental_dignity_score[Moon]=-0.5!0 NK[Neptune]=6.5!6 EDS[Moon]!1"},
        {kSaturn, "1", "NAF[Mars]=8.5!8 NK[Moon]=-1.5!-1 EDS[Saturn]=-4.5!-4 life_score_poverty=70.5!70 NAF[Saturn]=3.5!3 alcocoden_planet!Moon EDS[Moon]!1"},
        {kSaturn, "1", "NAF[Mars]=8.5 NK[Moon]=-1.5 EDS[Saturn]=-4.5 life_score_poverty=1!0 EDS[Moon]=-0.5!0 alcocoden_planet!Saturn"},
        {kSaturn, "1.1", "NAF[Mars]=8.5!8 NK[Moon]=-1.5!-1 EDS[Saturn]=-4.5!-4 life_score_poverty=70.5!70 NAF[Saturn]=3.5!3 alcocoden_planet!Moon EDS[Moon]!1"},
        {kSaturn, "1.1", "NAF[Mars]=8.5 NK[Moon]=-1.5 EDS[Saturn]=-4.5 life_score_poverty=1!0 EDS[Moon]=-0.5!0 alcocoden_planet!Saturn"},
        {kSaturn, "2", "arc=19.5!19 sex=1!2 EDS[Saturn]=-3.5!-3 EDS[Moon]=-4.5!-4 EDS[Venus]=-3.5!-3 vedic_status_code[Venus]!BL"},
        {kSaturn, "2.1", "R[7]=Pluto arc=19.5!19 sex=1!2 EDS[Saturn]=-3.5!-3 EDS[Moon]=-4.5!-4 EDS[Venus]=-3.5!-3 NK[Pluto]=-0.5!0 vedic_status_code[Venus]!BL"},
        {kSaturn, "2.1", "R[7]=Pluto arc=19.5 sex=1 EDS[Saturn]=-3.5 EDS[Moon]=-4.5 EDS[Venus]=-3.5 NAF[Pluto]=8.5!8"},
        {kSaturn, "3", "EDS[Moon]=-8.5!-8 EDS[Saturn]=-7.5!-7 MAL[Saturn]=8.5!8 MAL[Moon]=9.5!9"},
        {kUranus, "1", "R[4]=Uranus!Ascendant NA[Uranus]=70.5!70 NK[Pluto]=2.5 NK[Uranus]=2.5!2"},
        {kUranus, "1", "R[4]=Uranus!Ascendant NA[Uranus]=70.5 NK[Pluto]=2.5 NK[Uranus]=2.5 NK[Ascendant]=2.5"},
        {kUranus, "1", "R[4]=Moon!Ascendant NA[Uranus]=70.5 NK[Pluto]=2.5 NK[Moon]=2.5"},
        {kNeptune, "1", "vedic_house_lord[4]=Pluto arc=15.5!15 NAF[Neptune]=9.5!9 NA[Neptune]=55.5!55 NK[Neptune]=2.5!2 MAL[Pluto]=6.5!6 EDS[Moon]=-0.5!0"},
        {kNeptune, "1.1", "vedic_house_lord[4]=Pluto CR[2]=Uranus arc=15.5!15 NAF[Neptune]=9.5!9 NA[Neptune]=55.5!55 NK[Neptune]=4.5!2!4 MAL[Pluto]=6.5!6 EDS[Moon]=-0.5!0 EDS[Uranus]=-5.5!-5 SK[Mercury]=-0.5!0"},
        {kNorthNode, "1", "arc=13.5!13 accidental_dignity_score[Moon]=-1.5!-1 MAL[Moon]=9.5!9 MAL[Saturn]=13.5!13 NK[Mars]=-6.5!-6 NAF[Moon]=3.55!3.5 EDS[Jupiter]=-0.5!0 EDS[Saturn]!1 accidental_dignity_score[Saturn]!1 EDS[Moon]!1 NK[SouthNode]!1"},
    }});
}

// clang-format on
