// Every row of moon_mc_direction_effect_texts that writes a line: the values on which it
// writes, and each value turned to where the line is no longer written (direction_rows.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "core/session.h"
#include "forecast/directions/direction_rows.h"
#include "forecast/directions/direction_texts.h"

// clang-format off
TEST_F(DirectionRows, McSquareOppositionEffects) {
    // Where two rows share conditions, the later one can be stricter. Venus row 2 writes with
    // EDS[Moon] at -4.5 and MAL[Venus] at 11.5; row 3 needs them past -7 and 13, so its first case
    // turns each value to both limits: EDS[Moon] to -4 and -7, MAL[Venus] to 11 and 13. At -7 the
    // limit of row 2 is still met, and only row 3 has to fall silent. When changing a limit in one
    // row, look for the same limit in its neighbour.
    check({"moon_mc_direction_effect_texts (MC 90/180)", direction_rows::Mode::Check, [](Session& s) {
        // With kMC in place of kPartOfFortune the same significator meets other conditions: Sun
        // row 2 asks here for NAF[Neptune] and NK[Uranus], there for MAL[Venus].
        s.forecast.directions.direction_promissor = kMC;
        // Mars rows 2 and 3 each have two cases at this angle. The first turns the arc to 25 and
        // 65; the second keeps 25.5 without a "!", since that bound is already held, and turns
        // only what is its own: EDS[Jupiter], NA[Jupiter] and NK[Neptune].
        s.forecast.directions.direction_aspect_angle = 90;
        moon_mc_direction_effect_texts(s);
    }, {
        {kSun, "1", "arc=19.5!19!60 EDS[Sun]=-4.5!-4 NSU[Jupiter]=4.55!4.5 NAF[Jupiter]=5.5!5 NA[Jupiter]!50"},
        {kSun, "2", "R[10]=Neptune arc=19.5!19!60 EDS[Sun]=-4.5!-4 NSU[Jupiter]=4.55!4.5 NAF[Jupiter]=5.5!5 NAF[Neptune]=13.5!13 NK[Uranus]=-6.5!-6 NA[Jupiter]!50"},
        {kMoon, "1", "arc=25.5!65!25 NK[Jupiter]=-6.5!-6 NK[Moon]=-5.5!-5 EDS[Jupiter]=-6.5!-6 alcocoden_planet!Jupiter!Saturn EDS[Moon]!4.5"},
        {kMercury, "1", "EDS[Mercury]=-4.5!-4 MAL[Mercury]=9.5!9 NK[Mercury]=-2.5!-2 alcocoden_planet!Mercury"},
        {kMercury, "2", "arc=23.5!23 NA[Saturn]=75.5!75 MAL[Mercury]=11.5!11 NK[Saturn]=4.5!4 NK[Mercury]=5.5!5 NSU[Mercury]=9.5!9"},
        {kMercury, "3", "EDS[Mercury]=-4.5!-4 NAF[Mercury]=6.5!6 NK[Jupiter]=-5.5!-5 NAF[Jupiter]=8.5!8 NK[Mercury]=-2.5!-2 alcocoden_planet!Jupiter"},
        {kVenus, "1", "NK[Neptune]=-1.5!-1 NK[Moon]=-3.5!-3 NK[Venus]=-0.5!0 MAL[Venus]=13.5!13 MAL[Moon]=4.5!4 NAF[Uranus]=9.5!9"},
        {kVenus, "2", "R[7]=Pluto NK[Moon]=-3.5!-3 NK[Pluto]=-0.5!0 EDS[Moon]=-4.5!-4 MAL[Venus]=11.5!11 NAF[Venus]=4.55!4.5 MAL[Mars]=8.5!8"},
        {kVenus, "2", "R[7]=Pluto NK[Moon]=-3.5 MAL[Venus]=14.5!14 MAL[Moon]=4.5!4 NAF[Uranus]=12.5!12 vedic_status_code[Moon]!BL NK[Venus]!3"},
        {kVenus, "3", "R[7]=Pluto NK[Moon]=-3.5!-3 NK[Pluto]=-0.5!0 EDS[Moon]=-7.5!-4!-7 MAL[Venus]=13.5!11!13 NAF[Venus]=4.55!4.5 MAL[Mars]=8.5!8 vedic_status_code[Moon]!BL"},
        {kVenus, "3", "R[7]=Pluto NK[Moon]=-3.5 MAL[Venus]=14.5!14 MAL[Moon]=4.5!4 NAF[Uranus]=12.5!12 EDS[Moon]=-7.5 vedic_status_code[Moon]!BL NK[Venus]!3"},
        {kMars, "1", "NK[Mars]=-5.5!-5 alcocoden_planet!Mars EDS[Mars]!2"},
        {kMars, "2", "R[10]=Neptune CR[10]=Uranus arc=25.5!25!65 NAF[Neptune]=9.5!9 EDS[Uranus]=-0.5!0 NSU[Jupiter]=3.5!3 EDS[Jupiter]!1"},
        {kMars, "2", "R[10]=Neptune CR[10]=Uranus arc=25.5 EDS[Jupiter]=-4.5!-4 NA[Jupiter]=75.5!75 NK[Neptune]=-4.5!-4"},
        {kMars, "3", "R[10]=Neptune CR[10]=Uranus arc=25.5!25!65 NAF[Neptune]=9.5!9 EDS[Uranus]=-0.5!0 NSU[Jupiter]=3.5!3 NAF[Jupiter]=3.5!3 MAL[Jupiter]=1.5!1 EDS[Venus]=-4.5!-4 MAL[Mars]=17.5!17 EDS[Jupiter]!1"},
        {kMars, "3", "R[10]=Neptune CR[10]=Uranus arc=25.5 EDS[Jupiter]=-4.5!-4 NA[Jupiter]=75.5!75 NK[Neptune]=-4.5!-4 NAF[Jupiter]=3.5 MAL[Jupiter]=1.5 EDS[Venus]=-4.5 MAL[Mars]=17.5"},
        {kJupiter, "1", "R[12]=Pluto NK[Jupiter]=-6.5!-6 NK[Pluto]=-6.5!-6 NAF[Jupiter]=13.5!13 EDS[Jupiter]!2"},
        {kJupiter, "2", "R[12]=Pluto NK[Jupiter]=-6.5!-6 NK[Pluto]=-6.5!-6 NAF[Jupiter]=13.5!13 NK[Saturn]=-0.5!0 EDS[Jupiter]!2 alcocoden_planet!Jupiter"},
        {kSaturn, "1", "arc=14.5!14 NAF[Saturn]=5.5!5 EDS[Moon]=-2.5!-2 EDS[Saturn]=-5.5!-5 MAL[Saturn]=13.5!13 alcocoden_planet!Saturn"},
        {kSaturn, "2", "R[10]=Neptune arc=14.5!14 NAF[Saturn]=5.5!5 EDS[Moon]=-2.5!-2 EDS[Saturn]=-5.5!-5 MAL[Saturn]=13.5!13 NA[Jupiter]=75.5!75 NSU[Jupiter]=7.5!7 NK[Neptune]=-5.5!-5 alcocoden_planet!Saturn"},
        {kSaturn, "3", "EDS[Mercury]=-4.5!-4 NK[Neptune]=-3.5!-3 NK[Mercury]=-2.5!-2 NAF[Mercury]=8.5!8 NAF[Neptune]=9.5!9 alcocoden_planet!Mercury!Saturn NK[Saturn]!2"},
    }});
}

// Several lines here can be reached in many ways, and each case must leave only its own way open.
// Mercury row 4 has four: NA[Jupiter] with benefic_points[Jupiter]; NSU[Jupiter] above 7 with
// NA[Mercury] above 99; EDS[Jupiter] with NSU[Jupiter] above 5; NSU[Jupiter] above 4 with
// NSU[Mercury] above 6. The second case still sets NA[Jupiter]=80.5 and
// benefic_points[Jupiter]=14.5, but AN=Jupiter shuts the first way, so turning NSU[Jupiter] to 7
// does stop the line.
TEST_F(DirectionRows, McSextileTrineEffects) {
    // Venus row 6 takes five cases because it joins the two ways of row 5 to further conditions on
    // sex and children. The first two turn the row 5 part, with arc limits 20 and 42 or 19 and
    // 40.2; the other three turn the rest. In the fifth, life_score_children writes at 1 and stops
    // at 0 while life_score_children_troubles is unset. The fourth sets the troubles to 60.5, and
    // there 60.5 writes and 60 does not. Keep that value when editing: without it a low
    // life_score_children could write as well.
    check({"moon_mc_direction_effect_texts (MC 60/120)", direction_rows::Mode::Check, [](Session& s) {
        // Mercury has no row 2 in this table: the ids go from 1 to 3, and the gap must stay so
        // that each id still matches its row in the routine.
        s.forecast.directions.direction_promissor = kMC;
        // A writing value is mostly half a unit past its limit, but where the limit itself ends in
        // a half it is only 0.05 past: in the last Saturn case NSU[Jupiter] writes at 3.55 and
        // stops at 3.5. Rounding 3.55 to one decimal place could put it on a different side of the
        // limit or hide a changed bound.
        s.forecast.directions.direction_aspect_angle = 60;
        moon_mc_direction_effect_texts(s);
    }, {
        {kSun, "1", "R[10]=Neptune arc=25.5!25!60 alcocoden_planet=Mars!Ascendant NSU[Saturn]=6.5!6 NA[Venus]=93.5!93 NA[Jupiter]=50.5!50 NSU[Jupiter]=4.5!4 benefic_points[Jupiter]=12.5!12 NK[Neptune]=1.5!1 AN!Saturn!Jupiter"},
        {kSun, "1", "R[10]=Neptune arc=25.5 EDS[Sun]=5.5!5 NK[Sun]=7.5!7 NA[Sun]=90.5!90 EDS[Jupiter]=7.5!7 AN!Neptune"},
        {kMoon, "1", "sex=2!1 arc=19.5!19!40.3 NK[Venus]=3.5!3 NSU[Moon]=14.5!14 NSU[Venus]=17.5!17"},
        {kMercury, "1", "R[9]=Pluto vedic_house_lord[12]=Uranus NK[Pluto]=4.5!4 NA[Mercury]=56.5!56 benefic_points[Mercury]=9.5!9 EDS[Jupiter]=4.5!4 benefic_points[Uranus]=12.5!12 AN!Jupiter"},
        {kMercury, "3", "CR[3]=Pluto arc=18.5!18!15 NA[Jupiter]=80.5!80 benefic_points[Jupiter]=14.5!14 NA[Mercury]=90.5!90 benefic_points[Mercury]=6.5!6 NSU[Mercury]=9.5!9 NK[Pluto]=4.5!4 age!70 AN!Jupiter!Saturn"},
        {kMercury, "3", "CR[3]=Pluto arc=18.5 NSU[Jupiter]=7.5!7 NA[Mercury]=99.5!99 AN=Jupiter NA[Jupiter]=80.5 benefic_points[Jupiter]=14.5 benefic_points[Mercury]=6.5 NSU[Mercury]=9.5 NK[Pluto]=4.5"},
        {kMercury, "3", "CR[3]=Pluto arc=18.5 NSU[Jupiter]=4.5!4 NSU[Mercury]=9.5!6 NA[Mercury]=90.5 benefic_points[Mercury]=6.5 NK[Pluto]=4.5"},
        {kMercury, "4", "arc=18.5!18 NA[Jupiter]=80.5!80 benefic_points[Jupiter]=14.5!14 age!70 AN!Jupiter!Saturn"},
        {kMercury, "4", "arc=18.5 NSU[Jupiter]=7.5!7 NA[Mercury]=99.5!99 AN=Jupiter NA[Jupiter]=80.5 benefic_points[Jupiter]=14.5"},
        {kMercury, "4", "arc=18.5 EDS[Jupiter]=3.5!3 NSU[Jupiter]=5.5!5"},
        {kMercury, "4", "arc=18.5 NSU[Jupiter]=4.5!4 NSU[Mercury]=6.5!6"},
        {kVenus, "1", "sex=1!2 arc=16.5!48!16 EDS[Venus]=5.5!5 NK[Venus]=2.5!2 AN!Venus"},
        {kVenus, "2", "arc=14.5!14 sex=2!1 NSU[Jupiter]=6.5!6 NSU[Venus]=8.5!8 AN!Jupiter"},
        {kVenus, "3", "R[4]=Pluto arc=14.5!14 sex=2!1 NSU[Jupiter]=6.5!6 NSU[Venus]=8.5!8 NK[Pluto]=6.5!6 EDS[Jupiter]=6.5!6 EDS[Moon]=3.5!3 AN!Jupiter"},
        {kVenus, "4", "R[2]=Pluto arc=19.5!19 life_score_wealth=1!0 EDS[Venus]=5.5!5"},
        {kVenus, "4", "R[2]=Pluto life_score_wealth=65.5!65 accidental_dignity_score[Jupiter]=8.5!8 NK[Moon]=3.5!3 NK[Pluto]=4.5!4"},
        {kVenus, "5", "R[5]=Pluto arc=20.5!20!42 LSM=63.5!63 NSU[Venus]=6.5!6 vedic_status_code[Venus]=BL!PAG life_score_marriage_troubles!77 AN!Pluto"},
        {kVenus, "5", "R[5]=Pluto arc=19.5!19!40.2 benefic_points[Jupiter]=17.5!17 NK[Venus]=3.5!3 NK[Pluto]=4.5!4 NSU[Venus]=17.5!17 AN!Venus accidental_dignity_score[Jupiter]!-0.5"},
        {kVenus, "6", "R[5]=Pluto vedic_house_lord[5]=Neptune arc=20.5!20!42 LSM=63.5!63 NSU[Venus]=6.5!6 vedic_status_code[Venus]=BL!PAG sex=2!1 life_score_children=60.5 NSU[Jupiter]=7.5 life_score_marriage_troubles!77 AN!Pluto"},
        {kVenus, "6", "R[5]=Pluto vedic_house_lord[5]=Neptune arc=19.5!19!40.2 benefic_points[Jupiter]=17.5!17 NK[Venus]=3.5!3 NK[Pluto]=4.5!4 NSU[Venus]=17.5!17 sex=2 life_score_children=60.5 NSU[Jupiter]=7.5 AN!Venus accidental_dignity_score[Jupiter]!-0.5"},
        {kVenus, "6", "R[5]=Pluto vedic_house_lord[5]=Neptune arc=20.5 LSM=63.5 NSU[Venus]=6.5 vedic_status_code[Venus]=BL NSU[Pluto]=8.5!8 benefic_points[Neptune]=17.5!17 life_score_children=60.5 NSU[Jupiter]=7.5 sex=1 AN!Jupiter"},
        {kVenus, "6", "R[5]=Pluto vedic_house_lord[5]=Neptune arc=20.5 LSM=63.5 NSU[Venus]=6.5 vedic_status_code[Venus]=BL sex=2 life_score_children=60.5!60 NSU[Jupiter]=7.5!7 life_score_children_troubles=60.5"},
        {kVenus, "6", "R[5]=Pluto vedic_house_lord[5]=Neptune arc=20.5 LSM=63.5 NSU[Venus]=6.5 vedic_status_code[Venus]=BL sex=2 life_score_children=1!0"},
        {kJupiter, "1", "R[10]=Neptune arc=23.5!23 EDS[Jupiter]=5.5!5 NA[Jupiter]=80.5!80 NK[Saturn]=0.5!0 NK[Neptune]=1.5!1 AN!Jupiter!Saturn"},
        {kJupiter, "2", "CR[5]=Pluto vedic_house_lord[5]=Neptune arc=19.5!19!35 sex=2!1 life_score_children=68.5!68 EDS[Pluto]=0.5!0 benefic_points[Jupiter]=13.5!13 vedic_status_code[Neptune]=BL!PAG anareta_ancient!Moon life_score_children_troubles!72"},
        {kJupiter, "3", "CR[9]=Pluto vedic_house_lord[12]=Uranus arc=17.5!17!65 EDS[Pluto]=5.5!5 benefic_points[Jupiter]=9.5!9 benefic_points[Uranus]=9.5!9 anareta_ancient!Jupiter"},
        {kSaturn, "1", "R[2]=Pluto arc=17.5!17 NSU[Saturn]=7.5!7 EDS[Saturn]=7.5!7 NK[Pluto]=3.5!3 AN!Saturn!Jupiter"},
        {kSaturn, "1", "R[2]=Pluto arc=17.5 NSU[Jupiter]=4.55!4.5 NK[Jupiter]=7.5!7 NK[Saturn]=4.5!4"},
        {kSaturn, "2", "R[2]=Pluto arc=26.5!17!26 life_score_wealth=1!0 EDS[Jupiter]=6.5!6 NK[Saturn]=4.5!4 EDS[Saturn]=5.5!5 NK[Pluto]=3.5!3 NA[Saturn]=65.5!65 AN!Saturn!Jupiter"},
        {kSaturn, "3", "R[2]=Pluto R[4]=Neptune arc=26.5!17!26!60 life_score_wealth=1!0 EDS[Jupiter]=6.5!6 NK[Saturn]=4.5!4 EDS[Saturn]=5.5!5 NK[Pluto]=3.5!3 NA[Saturn]=65.5!65 NK[Neptune]=3.5!3 AN!Saturn!Jupiter"},
        {kSaturn, "4", "R[10]=Neptune vedic_house_lord[1]=Uranus arc=26.5!17!26!55 career_honour_score=2.5!2 NA[Jupiter]=50.5!50 EDS[Saturn]=8.5!8 NK[Neptune]=3.5!3 AN!Saturn!Jupiter"},
        {kSaturn, "4", "R[10]=Neptune vedic_house_lord[1]=Uranus arc=26.5 career_honour_score=2.5 NA[Jupiter]=50.5 NK[Jupiter]=7.5!7 NK[Saturn]=4.5!4"},
        {kSaturn, "4", "R[10]=Neptune vedic_house_lord[1]=Uranus arc=26.5 career_honour_score=2.5 NA[Jupiter]=50.5 NSU[Jupiter]=3.55!3.5 NK[Neptune]=1.5!1 benefic_points[Uranus]=13.5!13 NK[Saturn]=5.5!5 benefic_points[Jupiter]=12.5!12 AN!Jupiter!Saturn"},
    }});
}

// clang-format on
