// Every row of moon_mc_direction_effect_texts that writes a line: the values on which it
// writes, and each value turned to where the line is no longer written (direction_rows.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "core/session.h"
#include "forecast/directions/direction_rows.h"
#include "forecast/directions/direction_texts.h"

// clang-format off
TEST_F(DirectionRows, FortuneSquareOppositionEffects) {
    // The ids are row numbers, not a running count, so the Sun starts at 2. An id that appears
    // again is another way to reach the same line. Venus row 1 shows it: in its first case
    // sep[Venus,Uranus] at 3 stops the line, so the next two cases set it to 3 to close that way,
    // and write through EDS[Venus] with NAF[Uranus], or through the Moon's values, instead.
    // Dropping that 3 would leave the first way open and the turned values would no longer stop
    // anything.
    check({"moon_mc_direction_effect_texts (Fortune 90/180)", direction_rows::Mode::Check, [](Session& s) {
        // The same routine also serves the MC tables, so the promissor and the angle together
        // choose which rows apply. Setting them inside the runner puts them in place for each
        // call, whatever values the case has set.
        s.forecast.directions.direction_promissor = kPartOfFortune;
        s.forecast.directions.direction_aspect_angle = 90;
        moon_mc_direction_effect_texts(s);
    }, {
        {kSun, "2", "R[10]=Neptune arc=23.5!23!65 EDS[Jupiter]=-5.5!-5 MAL[Venus]=9.5!9 NK[Neptune]=-3.5!-3"},
        {kSun, "3", "arc=23.5!23!65 EDS[Jupiter]=-5.5!-5 MAL[Venus]=9.5!9"},
        {kMoon, "1", "arc=24.5!24!60 EDS[Moon]=-0.5!0 NK[Moon]=-6.5!-6 NK[Mercury]=-2.5!-2"},
        {kMoon, "2", "EDS[Moon]=-7.5!-7 NK[Moon]=-3.5!-3 NAF[Venus]=9.5!9 vedic_status_code[Venus]!BL"},
        {kVenus, "1", "sex=1!2 arc=16.5!16!57 NA[Venus]=90.5!90 NA[Uranus]=40.5!40 NK[Saturn]!1 sep[Venus,Uranus]!3"},
        {kVenus, "1", "sex=1 arc=16.5 NA[Venus]=90.5 NA[Uranus]=40.5 EDS[Venus]=-4.5!-4 NAF[Uranus]=9.5!9 sep[Venus,Uranus]=3"},
        {kVenus, "1", "sex=1 arc=16.5 NA[Venus]=90.5 NA[Uranus]=40.5 EDS[Moon]=-7.5!-7 NK[Moon]=-3.5!-3 NAF[Moon]=11.5!11 sep[Venus,Uranus]=3"},
        {kMars, "1", "R[2]=Pluto arc=19.5!19!60 NK[Pluto]=-0.5!0 EDS[Mars]=-7.5!-7 NK[Saturn]=-0.5!0 MAL[Saturn]=13.5!13 MAL[Mars]=9.5!9"},
        {kMars, "2", "EDS[Moon]=-5.5!-5 EDS[Mars]=-1.5!-1 NAF[Pluto]=12.5!12 MAL[Saturn]=8.5!8 MAL[Mars]=13.5!13 NAF[Mars]=13.5!13 NK[Saturn]=-0.5!0"},
        {kJupiter, "1", "R[4]=Neptune arc=18.5!18!70 alcocoden_planet=Sun!Ascendant NAF[Jupiter]=7.5!7 NK[Neptune]=4.5!4"},
        {kJupiter, "2", "R[4]=Neptune R[10]=Uranus arc=20.5!18!70!20!55 NAF[Jupiter]=7.5!7 NK[Neptune]=4.5!4 AN=Jupiter!Ascendant NK[Uranus]=-4.5!-4 sex=2 alcocoden_planet!Uranus"},
        {kJupiter, "2", "R[4]=Neptune R[10]=Uranus arc=55!60 NAF[Jupiter]=7.5 NK[Neptune]=4.5 AN=Jupiter NK[Uranus]=-4.5 sex=1!2"},
        {kSaturn, "1", "CR[2]=Pluto R[2]=Neptune R[4]=Uranus EDS[Pluto]=-3.5!-3 NAF[Neptune]=9.5!9 NK[Neptune]=-3.5!-3 alcocoden_planet!Uranus NK[Saturn]!1"},
        {kSaturn, "1", "CR[2]=Pluto R[2]=Neptune R[4]=Uranus EDS[Pluto]=-5.5!-5 NAF[Saturn]=8.5!8 NK[Uranus]=-3.5!-3 alcocoden_planet=Uranus"},
        {kSaturn, "2", "NAF[Saturn]=11.5!11 EDS[Moon]=-3.5!-3 EDS[Saturn]=-5.5!-5 arc=43.5!43"},
        {kUranus, "1", "vedic_house_lord[7]=Pluto R[7]=Neptune arc=19.5!19!60 NAF[Uranus]=15.5!15 MAL[Pluto]=19.5!19 NK[Neptune]=-4.5!-4 EDS[Venus]=-3.5!-3 EDS[Moon]=-5.5!-5 alcocoden_planet!Neptune!Venus"},
        {kNorthNode, "1", "arc=24.5!24!60 NK[Moon]=-3.5!-3 NK[Mercury]=-2.5!-2"},
        {kNorthNode, "2", "EDS[Moon]=-5.5!-5 NAF[Saturn]=13.5!13 MAL[Saturn]=8.5!8 MAL[Moon]=9.5!9 NK[NorthNode]=-4.5!-4 NK[Saturn]=-0.5!0 EDS[Saturn]=-4.5!-4"},
    }});
}

// Limits may differ between rows that otherwise look alike. For Mercury, NK[Pluto] at 1.5 is
// enough for row 1, while row 2 writes at 3.5 and stops at 3, and also needs EDS[Saturn] and
// EDS[Jupiter] above 0. The second case of each row sets AN=Jupiter, a value that stops the first
// case, so its line has to come from the other set of conditions, where life_score_wealth writes
// at 1 and stops at 0.
TEST_F(DirectionRows, FortuneSextileTrineEffects) {
    // The runner captures nothing because RowTable::run is a plain function pointer, and a lambda
    // with captures would not convert to it. Anything a case needs must therefore go through the
    // session.
    check({"moon_mc_direction_effect_texts (Fortune 60/120)", direction_rows::Mode::Check, [](Session& s) {
        s.forecast.directions.direction_promissor = kPartOfFortune;
        // In these rows an unset value can be the writing one: for Moon row 2, EDS[Pluto] writes
        // at 0 and stops at -0.5.
        s.forecast.directions.direction_aspect_angle = 60;
        moon_mc_direction_effect_texts(s);
    }, {
        {kSun, "1", "R[10]=Neptune arc=19.5!19!55 EDS[Sun]=0.5!0 benefic_points[Sun]=5.5!5 NAF[Jupiter]=2.5!2 NSU[Neptune]=6.5!6 MAL[Mars]=9.5!9"},
        {kSun, "2", "CR[7]=Pluto LSM=51.5!51 benefic_points[Venus]=8.5!8 EDS[Pluto]=4.5!4 NA[Venus]=99.5!99 EDS[Sun]=5.5!5 life_score_marriage_troubles!78"},
        {kMoon, "1", "R[2]=Pluto arc=18.5!18 life_score_wealth=60.5!60 NK[Pluto]=2.5!2 benefic_points[Moon]=1.55!1.5 benefic_points[Jupiter]=6.5!6 AN!Saturn"},
        {kMoon, "2", "CR[9]=Pluto arc=15.5!15!60 benefic_points[Jupiter]=5.5!5 EDS[Jupiter]=4.5!4 EDS[Pluto]!-0.5"},
        {kMercury, "1", "R[8]=Pluto life_score_wealth=65.5!65 NK[Pluto]=1.5!1 benefic_points[Jupiter]=12.5!12 NA[Jupiter]=80.5!80 NSU[Mercury]=6.55!6.5 arc=20.5!20!60 vedic_status_code[Mercury]=BL!PAG AN!Jupiter!Saturn!Mercury"},
        {kMercury, "1", "R[8]=Pluto life_score_wealth=1!0 benefic_points[Mercury]=2.5!2 NK[Pluto]=4.5!4 EDS[Mercury]=5.5!5 NA[Jupiter]=75.5!75 NSU[Jupiter]=7.5!7 NK[Mercury]=2.5!2 EDS[Jupiter]=5.5!5 AN=Jupiter arc=20.5 vedic_status_code[Mercury]=BL"},
        {kMercury, "2", "R[8]=Pluto life_score_wealth=65.5!65 NK[Pluto]=3.5!1!3 benefic_points[Jupiter]=12.5!12 NA[Jupiter]=80.5!80 NSU[Mercury]=6.55!6.5 arc=20.5!20!60 vedic_status_code[Mercury]=BL!PAG EDS[Saturn]=0.5!0 EDS[Jupiter]=0.5!0 AN!Jupiter!Saturn!Mercury"},
        {kMercury, "2", "R[8]=Pluto life_score_wealth=1!0 benefic_points[Mercury]=2.5!2 NK[Pluto]=4.5!4 EDS[Mercury]=5.5!5 NA[Jupiter]=75.5!75 NSU[Jupiter]=7.5!7 NK[Mercury]=2.5!2 EDS[Jupiter]=5.5!5 AN=Jupiter arc=20.5 vedic_status_code[Mercury]=BL EDS[Saturn]=0.5"},
        {kVenus, "1", "arc=15.5!15!45 NA[Venus]=90.5!90 EDS[Venus]=1.55!1.5 benefic_points[Venus]=12.5!12 AN!Venus NA[Saturn]!90.5"},
        {kJupiter, "1", "life_score_wealth=1!0 EDS[Jupiter]=4.55!4.5 NSU[Jupiter]=2.45!2.4 benefic_points[Jupiter]=9.5!9 NA[Jupiter]=65.5!65 AN!Saturn!Jupiter"},
        {kJupiter, "2", "CR[5]=Pluto sex=2!1 arc=19.5!19!35 life_score_children=68.5!68 NA[Pluto]=90.5!90 benefic_points[Jupiter]=13.5!13 NSU[Jupiter]=4.55!4.5 anareta_ancient!Pluto life_score_children_troubles!72"},
        {kSaturn, "1", "arc=19.5!19!60 life_score_wealth=1!0 NA[Saturn]=75.5!75 NK[Saturn]=2.5!2 AN!Saturn"},
        {kNeptune, "1", "R[9]=Pluto R[2]=Uranus arc=18.5!18!55 NK[Pluto]=0.5!0 benefic_points[Jupiter]=13.5!13 NK[Uranus]=2.5!2 NA[Jupiter]=65.5!65 AN!Jupiter!Saturn"},
        {kNorthNode, "1", "NSU[Jupiter]=8.5!8 NK[NorthNode]=0.5!0 benefic_points[Jupiter]=11.5!11 NA[Venus]=90.5!90 vedic_status_code[Jupiter]=BL!PAG vedic_status_code[Venus]=BL!PAG AN!Saturn"},
    }});
}

// clang-format on
