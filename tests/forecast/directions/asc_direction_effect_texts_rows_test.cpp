// Every row of asc_direction_effect_texts that writes a line: the values on which it
// writes, and each value turned to where the line is no longer written (direction_rows.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "core/session.h"
#include "forecast/directions/direction_rows.h"
#include "forecast/directions/direction_texts.h"

// clang-format off
TEST_F(DirectionRows, AscendantConjunctionEffects) {
    // In a row, `name=a!b` sets a value on which the line is written and then one on which it is
    // not, so the two close in on a strict limit: `MAL[Saturn]=18.5!18` means more than 18 is
    // needed, and 18 itself is too little. Limits with a fraction take a finer step, as in
    // `EDS[Jupiter]=4.55!4.5`. A second turn marks the other end of a window: `arc=25.5!25!55` is
    // written at 25.5 but at neither 25 nor 55. A name with only a turn, such as `arc!20`, relies
    // on the value it starts with.
    check({"asc_direction_effect_texts (0)", direction_rows::Mode::Check, [](Session& s) {
        // The promissor is the same for the whole table, so it is set here and not in the rows.
        // The body that opens each row is not set here, so it has to be in the session before this
        // function runs.
        s.forecast.directions.direction_promissor = kAscendant;
        // Angle 0 selects the conjunction. Saturn's texts 1 to 4 show how gates add up under it:
        // all four share the limits on MAL and NK of Saturn and the Moon and the turn of arc to
        // 20, then text 2 adds `NK[Mercury]` below 0, text 3 sex 2, and text 4 sex 1 with two
        // limits more.
        s.forecast.directions.direction_aspect_angle = 0;
        // The call takes nothing but the session, so promissor and angle must be stored first.
        // Some rows below also depend on pairs of settings: the South Node's text 2 puts cusps 2
        // and 3 at 30 and 60 and the node at 59.5, inside the second house, then turns it to 60,
        // where that house has ended. Moving a cusp means moving the node with it.
        asc_direction_effect_texts(s);
    }, {
        {kSaturn, "1", "MAL[Saturn]=18.5!18 MAL[Moon]=13.5!13 NK[Moon]=-5.5!-5 NK[Saturn]=-5.5!-5 arc!20"},
        {kSaturn, "2", "MAL[Saturn]=18.5!18 MAL[Moon]=13.5!13 NK[Moon]=-5.5!-5 NK[Saturn]=-5.5!-5 NK[Mercury]=-0.5!0 arc!20"},
        {kSaturn, "3", "MAL[Saturn]=18.5!18 MAL[Moon]=13.5!13 NK[Moon]=-5.5!-5 NK[Saturn]=-5.5!-5 sex=2!1 arc!20"},
        {kSaturn, "4", "MAL[Saturn]=18.5!18 MAL[Moon]=13.5!13 NK[Moon]=-5.5!-5 NK[Saturn]=-5.5!-5 NAF[Mercury]=9.5!9 EDS[Moon]=-0.5!0 sex=1!2 arc!20"},
        {kSaturn, "5", "illness_score=1!0 NK[Saturn]=-5.5!-5"},
        {kJupiter, "1", "health_score=1!0 vedic_status_code[Venus]=BL!PAG EDS[Jupiter]=7.5!7 vedic_status_code[Jupiter]=BL!PAG"},
        {kJupiter, "2", "R[1]=Sun!Ascendant NA[Jupiter]=50.5!50 arc=9.5!9 NSU[Jupiter]=5.5!5 benefic_points[Jupiter]=7.5!7 EDS[Jupiter]=4.55!4.5 AN!Saturn!Jupiter"},
        {kJupiter, "3", "R[1]=Sun!Ascendant NA[Jupiter]=50.5!50 arc=9.5!9 NSU[Jupiter]=5.5!5 benefic_points[Jupiter]=7.5!7 EDS[Jupiter]=4.55!4.5 NA[Venus]=99.5!99 vedic_status_code[Venus]=BL!PAG AN!Saturn!Jupiter"},
        {kJupiter, "4", "R[10]=Neptune vedic_house_lord[1]=Uranus arc=25.5!25!55 NK[Neptune]=1.5!1 benefic_points[Uranus]=13.5!13 NA[Jupiter]=50.5!50 benefic_points[Jupiter]=7.5!7 EDS[Jupiter]=5.5!5 NSU[Neptune]=3.55!3.5 AN!Saturn"},
        {kJupiter, "5", "arc=19.5!19!35 LSM=1!0 benefic_points[Venus]=14.5!14"},
        {kJupiter, "6", "arc=19.5!19!35 LSM=1!0 benefic_points[Venus]=14.5!14 life_score_children=1!0"},
        {kMars, "1", "NK[Saturn]=-4.5!-4 MAL[Mars]=15.5!15 NK[Mars]=-5.5!-5 alcocoden_planet!Mars"},
        {kMars, "2", "NK[Saturn]=-4.5!-4 MAL[Mars]=15.5!15 NK[Mars]=-5.5!-5 alcocoden_planet!Mars"},
        {kMars, "3", "R[12]=Pluto arc=18.5!18 EDS[Mars]=-6.5!-6 NK[Pluto]=-5.5!-5 MAL[Saturn]=19.5!19 NK[Mars]=-6.5!-6 alcocoden_planet!Saturn"},
        {kSun, "1", "R[10]=Neptune arc=25.5!25!59 EDS[Jupiter]=4.55!4.5 EDS[Sun]=3.55!3.5 NSU[Jupiter]=5.55!5.5 NK[Neptune]=1.5!1"},
        {kVenus, "1", "EDS[Venus]=4.55!4.5 benefic_points[Venus]=12.5!12 LSM=75.5!75 NK[Venus]=4.5!4 NA[Venus]=85.5!85 AN!Venus!Moon!Mercury"},
        {kVenus, "1", "EDS[Venus]=4.55 benefic_points[Venus]=12.5 NK[Moon]=0.5!0 NSU[Venus]=1!0"},
        {kVenus, "2", "EDS[Venus]=4.55!4.5 benefic_points[Venus]=12.5!12 LSM=75.5!75 NK[Venus]=4.5!4 NA[Venus]=85.5!85 sex=1!2 AN!Venus!Moon!Mercury"},
        {kVenus, "2", "EDS[Venus]=4.55 benefic_points[Venus]=12.5 NK[Moon]=0.5!0 NSU[Venus]=1!0 sex=1"},
        {kVenus, "3", "EDS[Venus]=4.55!4.5 benefic_points[Venus]=12.5!12 LSM=75.5!75 NK[Venus]=4.5!4 NA[Venus]=85.5!85 sex=2!1 AN!Venus!Moon!Mercury"},
        {kVenus, "3", "EDS[Venus]=4.55 benefic_points[Venus]=12.5 NK[Moon]=0.5!0 NSU[Venus]=1!0 sex=2"},
        {kVenus, "4", "LSM=1!0 arc=18.5!18!40"},
        {kVenus, "4", "R[7]=Venus!Ascendant EDS[Venus]=4.55!4.5"},
        {kVenus, "5", "LSM=1!0 arc=18.5!18!40 life_score_children=1!0"},
        {kVenus, "5", "R[7]=Venus!Ascendant EDS[Venus]=4.55!4.5 life_score_children=1"},
        {kMercury, "1", "R[2]=Mercury!Ascendant NSU[Mercury]=7.5!7 NA[Mercury]=75.5!75 benefic_points[Mercury]=9.5!9"},
        {kMercury, "1", "R[2]=Uranus!Ascendant NSU[Mercury]=7.5 NA[Mercury]=75.5 benefic_points[Mercury]=9.5"},
        {kMercury, "2", "R[2]=Mercury!Ascendant NSU[Mercury]=7.5!7 NA[Mercury]=75.5!75 benefic_points[Mercury]=9.5!9 EDS[Mercury]=7.5!7"},
        {kMercury, "2", "R[2]=Uranus!Ascendant NSU[Mercury]=7.5 NA[Mercury]=75.5 benefic_points[Mercury]=9.5 EDS[Mercury]=7.5"},
        {kMoon, "1", "R[1]=Pluto NK[Mercury]=-2.5!-2 NAF[Moon]=18.5!18"},
        {kMoon, "1", "R[1]=Pluto NK[Mars]=-6.5!-6 NK[Pluto]=-0.5!0 vedic_status_code[Moon]!BL NA[Moon]!45"},
        {kMoon, "2", "R[1]=Pluto NK[Mercury]=-2.5!-2 NAF[Moon]=18.5!18 NK[Mars]=-6.5!-6"},
        {kMoon, "2", "R[1]=Pluto NK[Mars]=-6.5!-6 NK[Pluto]=-0.5!0 vedic_status_code[Moon]!BL NA[Moon]!45"},
        {kMoon, "3", "arc=19.5!19!45 EDS[Moon]=1.5!1 LSM=1!0 benefic_points[Venus]=9.5!9 vedic_status_code[Moon]=BL!PAG"},
        {kNorthNode, "1", "EDS[Jupiter]=8.5!8 benefic_points[Jupiter]=6.5!6"},
        {kSouthNode, "1", "illness_score=1!0 NK[Saturn]=-6.5!-6 NK[Moon]=-0.5!0"},
        {kSouthNode, "2", "natal_cusps[2]=30 natal_cusps[3]=60 natal_positions[SouthNode]=59.5!60 NAF[Mercury]=13.5!13 NK[SouthNode]=-4.5!-4 NAF[Mars]=13.5!13 NAF[Neptune]=8.5!8 NK[Mercury]=-4.5!-4 NK[Mars]=-5.5!-5"},
    }});
}

// Two or more rows with the same body and text number are alternative ways to one line, and each
// way needs its own row. Venus's text 1 is reached through Jupiter (NK above 1, benefic_points
// above 13) or through Venus herself (NK above 5, NSU above 7, EDS above 2, NA above 99, status
// BL). If one way changes in the function, only its rows should need new values.
TEST_F(DirectionRows, AscendantSextileTrineEffects) {
    // The label names both angles of this group, while the rows run at the single angle set in the
    // function below.
    check({"asc_direction_effect_texts (60/120)", direction_rows::Mode::Check, [](Session& s) {
        // The function captures nothing and works only on the session handed to it, so it can be
        // run again for a row with one value altered. Jupiter's text 1, for example, has three
        // turns: life_score_wealth to 0, `NA[Jupiter]` to 80 and `NSU[Jupiter]` to 7.
        s.forecast.directions.direction_promissor = kAscendant;
        s.forecast.directions.direction_aspect_angle = 60;
        // A text reached by Venus's own way must satisfy the way and the text together. Text 2
        // therefore sets `EDS[Venus]` to 8.5 and `NSU[Venus]` to 9.5, above the text's limits of 8
        // and 9, though the way alone asks for more than 2 and 7.
        asc_direction_effect_texts(s);
    }, {
        {kMercury, "1", "arc=22.5!22!40 EDS[Mercury]=3.5!3"},
        {kVenus, "1", "vedic_house_lord[5]=Pluto NK[Jupiter]=1.5!1 benefic_points[Jupiter]=13.5!13 AN!Venus vedic_status_code[Pluto]!PAG-"},
        {kVenus, "1", "vedic_house_lord[5]=Pluto NK[Venus]=5.5!5 NSU[Venus]=7.5!7 EDS[Venus]=2.5!2 NA[Venus]=99.5!99 vedic_status_code[Venus]=BL!PAG"},
        {kVenus, "2", "vedic_house_lord[5]=Pluto NK[Jupiter]=1.5!1 benefic_points[Jupiter]=13.5!13 sex=1!2 EDS[Venus]=8.5!8 NSU[Venus]=9.5!9 AN!Venus vedic_status_code[Pluto]!PAG- NAF[Saturn]!3"},
        {kVenus, "2", "vedic_house_lord[5]=Pluto NK[Venus]=5.5!5 NSU[Venus]=9.5!7 EDS[Venus]=8.5!2 NA[Venus]=99.5!99 vedic_status_code[Venus]=BL!PAG sex=1"},
        {kVenus, "3", "vedic_house_lord[5]=Pluto R[7]=Neptune NK[Jupiter]=1.5!1 benefic_points[Jupiter]=13.5!13 sex=1!2 LSM=1!0 NK[Neptune]=3.5!3 vedic_status_code[Moon]=BL!PAG AN!Venus vedic_status_code[Pluto]!PAG-"},
        {kVenus, "3", "vedic_house_lord[5]=Pluto R[7]=Neptune NK[Venus]=5.5!5 NSU[Venus]=7.5!7 EDS[Venus]=2.5!2 NA[Venus]=99.5!99 vedic_status_code[Venus]=BL!PAG sex=1 LSM=1 NK[Neptune]=3.5 vedic_status_code[Moon]=BL"},
        {kVenus, "4", "vedic_house_lord[5]=Pluto R[5]=Neptune NK[Jupiter]=1.5!1 benefic_points[Jupiter]=13.5!13 anareta_ancient=Sun!Venus sex=2!1 arc=19.5!19!40 CR[5]=Venus!Ascendant life_score_children=68.5!68 benefic_points[Pluto]=8.5!8 AN!Venus!Jupiter vedic_status_code[Pluto]!PAG- life_score_children_troubles!72"},
        {kVenus, "4", "vedic_house_lord[5]=Pluto R[5]=Neptune NK[Venus]=5.5!5 NSU[Venus]=7.5!7 EDS[Venus]=2.5!2 NA[Venus]=99.5!99 vedic_status_code[Venus]=BL!PAG anareta_ancient=Sun sex=2 arc=19.5 CR[5]=Venus life_score_children=68.5 benefic_points[Pluto]=8.5"},
        {kVenus, "4", "vedic_house_lord[5]=Pluto R[5]=Neptune NK[Jupiter]=1.5 benefic_points[Jupiter]=13.5 anareta_ancient=Sun life_score_children=1!0 NK[Neptune]=3.5!3 sex=1"},
        {kJupiter, "1", "life_score_wealth=1!0 NA[Jupiter]=80.5!80 NSU[Jupiter]=7.5!7"},
        {kSaturn, "1", "R[8]=Pluto NK[Pluto]=4.5!4 EDS[Saturn]=7.5!7"},
    }});
}

// Where a general gate and a text's own gate limit the same value, the row turns it to both.
// Mercury's texts 1 to 3 need arc above 9 and text 4 needs it above 20, hence `arc=20.5!9!20`;
// likewise `NAF[Jupiter]=13.5!9!13`, where 9 belongs to the way through `EDS[Jupiter]` and 13 to
// the text. The way through `NK[Jupiter]` has no such limit of 9.
TEST_F(DirectionRows, AscendantSquareOppositionEffects) {
    // A setting without a turn is a premise of the row and is not itself tested. It often names
    // the body whose values count next: `R[10]=Neptune` in the Sun's text 1 goes with
    // `NK[Neptune]`, and `R[8]=Pluto` in text 3 with `NK[Pluto]`. Change the body in one place and
    // the other must follow.
    check({"asc_direction_effect_texts (90/180)", direction_rows::Mode::Check, [](Session& s) {
        s.forecast.directions.direction_promissor = kAscendant;
        // At 90 many limits are negative and are passed downwards: `EDS[Saturn]=-5.5!-5` is
        // written below -5 and no longer at -5 itself.
        s.forecast.directions.direction_aspect_angle = 90;
        // Later rows of a pair leave out turns that the first has made. Saturn's text 1 turns
        // `EDS[Moon]` to -3 in its first row only; the second keeps it at -3.5 and turns just what
        // is particular to it, `MAL[Saturn]`, `NK[Moon]` and `EDS[Saturn]`. Removing a first row
        // would thus also drop the test of the shared limit.
        asc_direction_effect_texts(s);
    }, {
        {kSun, "1", "R[10]=Neptune arc=18.5!18 NAF[Sun]=9.5!9 NK[Saturn]=-0.5!0 NK[Neptune]=-5.5!-5 EDS[Sun]=-7.5!-7 NSU[Sun]!1"},
        {kSun, "2", "EDS[Saturn]=-5.5!-5 EDS[Mars]=-5.5!-5"},
        {kSun, "3", "R[8]=Pluto arc=17.5!17!60 NAF[Jupiter]=9.5!9 NK[Pluto]=-5.5!-5 EDS[Jupiter]=-5.5!-5"},
        {kMoon, "2", "arc=19.5!9!19 EDS[Venus]=-0.5!0 NAF[Moon]=9.5!9 NK[Moon]=-2.5!-2 EDS[Moon]=-4.5!-4 LSM=1!0 vedic_status_code[Mercury]!BL"},
        {kMoon, "3", "arc=9.5!9 EDS[Venus]=-0.5!0 NAF[Moon]=9.5!9 NK[Moon]=-2.5!-2 EDS[Moon]=-4.5!-4 vedic_status_code[Mercury]!BL"},
        {kMoon, "4", "arc=9.5!9 EDS[Venus]=-0.5!0 NAF[Moon]=9.5!9 NK[Moon]=-2.5!-2 EDS[Moon]=-4.5!-4 illness_score=1!0 NK[Saturn]=-0.5!0 NAF[Jupiter]=9.5!9 NA[Jupiter]=75.5!75 vedic_status_code[Mercury]!BL"},
        {kMercury, "1", "arc=9.5!9 EDS[Jupiter]=-6.5!-6 NAF[Jupiter]=9.5!9"},
        {kMercury, "1", "arc=9.5 NK[Jupiter]=-4.5!-4 MAL[Jupiter]=13.5!13 NK[Mercury]=-4.5!-4"},
        {kMercury, "2", "arc=9.5!9 EDS[Jupiter]=-6.5!-6 NAF[Jupiter]=9.5!9 NK[Saturn]=-5.5!-5 NK[Moon]=-0.5!0"},
        {kMercury, "2", "arc=9.5 NK[Jupiter]=-4.5!-4 MAL[Jupiter]=13.5!13 NK[Mercury]=-4.5!-4 NK[Saturn]=-5.5 NK[Moon]=-0.5"},
        {kMercury, "3", "arc=9.5!9 EDS[Jupiter]=-6.5!-6 NAF[Jupiter]=9.5!9"},
        {kMercury, "3", "arc=9.5 NK[Jupiter]=-4.5!-4 MAL[Jupiter]=13.5!13 NK[Mercury]=-4.5!-4"},
        {kMercury, "4", "arc=20.5!9!20 EDS[Jupiter]=-6.5!-6 NAF[Jupiter]=13.5!9!13"},
        {kMercury, "4", "arc=20.5 NK[Jupiter]=-4.5!-4 MAL[Jupiter]=13.5!13 NK[Mercury]=-4.5!-4 NAF[Jupiter]=13.5"},
        {kMercury, "5", "R[12]=Pluto R[8]=Neptune vedic_house_lord[12]=Saturn arc=20.5!9!20 EDS[Jupiter]=-6.5!-6 NAF[Jupiter]=13.5!9!13 NK[Pluto]=-5.5!-5 NAF[Neptune]=9.5!9 MAL[Saturn]=9.5!9"},
        {kMercury, "5", "R[12]=Pluto R[8]=Neptune vedic_house_lord[12]=Saturn arc=20.5 NK[Jupiter]=-4.5!-4 MAL[Jupiter]=13.5!13 NK[Mercury]=-4.5!-4 NAF[Jupiter]=13.5 NK[Pluto]=-5.5 NAF[Neptune]=9.5 MAL[Saturn]=9.5"},
        {kMercury, "6", "R[4]=Pluto arc=20.5!9!20 EDS[Jupiter]=-6.5!-6 NAF[Jupiter]=13.5!9!13 NK[Pluto]=-5.5!-5"},
        {kMercury, "6", "R[4]=Pluto arc=20.5 NK[Jupiter]=-4.5!-4 MAL[Jupiter]=13.5!13 NK[Mercury]=-4.5!-4 NAF[Jupiter]=13.5 NK[Pluto]=-5.5"},
        {kVenus, "1", "R[7]=Pluto arc=19.5!19!59 sex=1!2 NK[Moon]=-0.5!0 NAF[Pluto]=3.55!3.5 alcocoden_planet!Venus vedic_status_code[Venus]!BL"},
        {kVenus, "2", "R[7]=Pluto arc=19.5!19!59 sex=1!2 NK[Moon]=-0.5!0 NAF[Pluto]=3.55!3.5 NPM[Mars]=1.5!1 EDS[Moon]=-7.5!-7 EDS[Saturn]=-4.5!-4 alcocoden_planet!Venus vedic_status_code[Venus]!BL"},
        {kVenus, "3", "R[7]=Pluto arc=19.5!19!59 sex=1!2 NK[Moon]=-0.5!0 NAF[Pluto]=3.55!3.5 NA[Chiron]=45.5!45 NSU[Mercury]=8.5!8 NA[Venus]=99.5!99 alcocoden_planet!Venus vedic_status_code[Venus]!BL"},
        {kMars, "1", "MAL[Mars]=15.5!15 NAF[Mars]=9.5!9 NK[Saturn]=-0.5!0 alcocoden_planet!Mars"},
        {kMars, "2", "MAL[Mars]=15.5!15 NAF[Mars]=9.5!9 NK[Saturn]=-0.5!0 NK[Mars]=-4.5!-4 alcocoden_planet!Mars"},
        {kJupiter, "1", "NK[Moon]=-1.5!-1!0 NK[Neptune]=-0.5!0 NK[Mars]=-5.5!-5 MAL[Mars]=13.5!13 alcocoden_planet!Saturn"},
        {kSaturn, "1", "EDS[Moon]=-3.5!-3 illness_score=1!0 NK[Saturn]=-7.5!-7"},
        {kSaturn, "1", "EDS[Moon]=-3.5 MAL[Saturn]=16.5!16 NK[Moon]=-0.5!0 EDS[Saturn]=-6.5!-6"},
        {kSaturn, "2", "EDS[Moon]=-3.5!-3 illness_score=1!0 NK[Saturn]=-7.5!-7 EDS[Venus]=-4.5!-4 MAL[Mars]=19.5!19"},
        {kSaturn, "2", "EDS[Moon]=-3.5 MAL[Saturn]=16.5!16 NK[Moon]=-0.5!0 EDS[Saturn]=-6.5!-6 EDS[Venus]=-4.5 MAL[Mars]=19.5"},
        {kSaturn, "3", "NAF[Saturn]=8.5!8 EDS[Saturn]=-5.5!-5 NK[Saturn]=-6.5!-6 alcocoden_planet!Saturn"},
    }});
}

// clang-format on
