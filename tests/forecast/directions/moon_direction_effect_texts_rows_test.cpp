// Every row of moon_mc_direction_effect_texts that writes a line: the values on which it
// writes, and each value turned to where the line is no longer written (direction_rows.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "core/session.h"
#include "forecast/directions/direction_rows.h"
#include "forecast/directions/direction_texts.h"

// clang-format off
TEST_F(DirectionRows, MoonSextileTrineEffects) {
    // Each row gives a point, a quoted number and a list of session values. The value after = is
    // held while the line must be written; each value after ! replaces it and must stop the line.
    // In the first row, arc=19.5!19!50 writes at 19.5 and is silent at 19 and at 50, so the lower
    // limit lies between 19 and 19.5. An entry with only !, such as AN!Jupiter, holds no value and
    // lists just what stops the line. When a limit in the function moves, move both numbers so
    // that they still enclose it.
    check({"moon_mc_direction_effect_texts (Moon 60/120)", direction_rows::Mode::Check, [](Session& s) {
        // The lambda captures nothing and works only on the session it is handed, so the same
        // steps can be repeated for a held value and for each turned one. The promissor is
        // assigned here, straight before the call, so whatever the session held in that field is
        // overwritten and all the rows below are read with the Moon. A row therefore can't test
        // another promissor by listing one among its values: that needs a check of its own with
        // its own lambda. The point that does change from row to row is the first column, from
        // kAscendant and kSun to kSaturn.
        s.forecast.directions.direction_promissor = kMoon;
        // This angle is the kind of aspect, in degrees, and is a different quantity from the arc
        // entries of the rows. It stays at 60 for the whole table, so the limits below are
        // exercised on the sextile; a line that behaved differently at 120 would need a second
        // check. The arc is what the rows move: kVenus "1" writes at 15.5 and stops at 15 and at
        // 55, while kMars "1" lists only a lower side, 23.5 against 23. A row with three turned
        // arcs, such as kMercury "2", also stops at values inside the outer window.
        s.forecast.directions.direction_aspect_angle = 60;
        // Rows that share a point and number reach a line by different conditions. The first kSun
        // "1" row writes with NSU[Jupiter] at 2.45 and stops at 8; the second holds it at 8 and
        // still writes while NSU[Venus] is 8.5, but stops when that drops to 8. Likewise kVenus
        // "1" stops when sex turns from 2 to 1, yet the next row writes with sex 1 once EDS[Venus]
        // is 3.5 and EDS[Moon] is 1.5. Entries without ! in such rows are setup that must stay, or
        // the line could vanish for an unrelated reason.
        moon_mc_direction_effect_texts(s);
    }, {
        {kAscendant, "1", "arc=19.5!19!50 LSM=48.5!48 benefic_points[Moon]=14.5!14 benefic_points[Venus]=12.5!12"},
        {kSun, "1", "vedic_house_lord[10]=Neptune arc=28.5!28 EDS[Jupiter]=5.5!5 benefic_points[Jupiter]=12.5!12 NSU[Jupiter]=2.45!2.4!8 benefic_points[Neptune]=17.5!17 AN!Jupiter"},
        {kSun, "1", "vedic_house_lord[10]=Neptune arc=28.5 EDS[Jupiter]=5.5 benefic_points[Jupiter]=12.5 NSU[Jupiter]=8 benefic_points[Neptune]=17.5 NSU[Venus]=8.5!8 AN!Sun"},
        {kSun, "2", "vedic_house_lord[10]=Neptune arc=28.5!28 EDS[Jupiter]=5.5!5 benefic_points[Jupiter]=12.5!12 NSU[Jupiter]=8!2.4!7.5 benefic_points[Neptune]=17.5!17 AN=Sun!Jupiter"},
        {kSun, "2", "vedic_house_lord[10]=Neptune arc=28.5 EDS[Jupiter]=5.5 benefic_points[Jupiter]=12.5 NSU[Jupiter]=8 benefic_points[Neptune]=17.5 AN=Sun!Ascendant NSU[Venus]=8.5"},
        {kSun, "2", "vedic_house_lord[10]=Neptune arc=28.5 EDS[Jupiter]=5.5 benefic_points[Jupiter]=12.5 NSU[Jupiter]=8 benefic_points[Neptune]=17.5 NSU[Venus]!8.5"},
        {kSun, "3", "CR[7]=Pluto R[5]=Neptune arc=19.5!19!43 LSM=51.5!51 benefic_points[Venus]=8.5!8 EDS[Moon]=5.5!5 EDS[Pluto]=4.5!4 AN!Moon anareta_ancient!Venus"},
        {kSun, "3", "CR[7]=Pluto R[5]=Neptune arc=19.5 LSM=60.5!60 benefic_points[Venus]=9.5!9 EDS[Moon]=5.5!5 anareta_ancient=Venus life_score_marriage_troubles=60.5 AN!Venus"},
        {kSun, "3", "CR[7]=Pluto R[5]=Neptune arc=19.5 LSM=54.5!54 benefic_points[Venus]=12.5!12 EDS[Venus]=4.55!4.5 anareta_ancient=Venus AN=Venus life_score_marriage_troubles=54.5"},
        {kSun, "3", "CR[7]=Pluto R[5]=Neptune arc=19.5 LSM=1!0 NSU[Venus]=9.5!9 benefic_points[Moon]=14.5!14 benefic_points[Venus]=9.5!9 AN=Venus"},
        {kSun, "3", "CR[7]=Pluto R[5]=Neptune arc=19.5 LSM=1!0 vedic_status_code[Venus]=BL!PAG NK[Neptune]=5.5!5 AN=Venus"},
        {kSun, "4", "CR[7]=Pluto R[5]=Neptune CR[5]=Uranus arc=19.5!19!43!40.3 LSM=51.5!51 benefic_points[Venus]=8.5!8 EDS[Moon]=5.5!5 EDS[Pluto]=4.5!4 EDS[Uranus]=2!1.5 life_score_children=78.5!78 AN!Moon anareta_ancient!Venus life_score_children_troubles!78.5"},
        {kSun, "4", "CR[7]=Pluto R[5]=Neptune CR[5]=Uranus arc=19.5 LSM=60.5!60 benefic_points[Venus]=9.5!9 EDS[Moon]=5.5!5 anareta_ancient=Venus life_score_marriage_troubles=60.5 EDS[Uranus]=2 life_score_children=78.5 AN!Venus"},
        {kSun, "4", "CR[7]=Pluto R[5]=Neptune CR[5]=Uranus arc=19.5 LSM=54.5!54 benefic_points[Venus]=12.5!12 EDS[Venus]=4.55!4.5 anareta_ancient=Venus AN=Venus life_score_marriage_troubles=54.5 EDS[Uranus]=2 life_score_children=78.5"},
        {kSun, "4", "CR[7]=Pluto R[5]=Neptune CR[5]=Uranus arc=19.5 LSM=1!0 NSU[Venus]=9.5!9 benefic_points[Moon]=14.5!14 benefic_points[Venus]=9.5!9 AN=Venus EDS[Uranus]=2 life_score_children=78.5"},
        {kSun, "4", "CR[7]=Pluto R[5]=Neptune CR[5]=Uranus arc=19.5 LSM=1!0 vedic_status_code[Venus]=BL!PAG NK[Neptune]=5.5!5 AN=Venus EDS[Uranus]=2 life_score_children=78.5"},
        {kSun, "5", "arc=24.5!24!60 EDS[Jupiter]=4.5!4 life_score_wealth=1!0 NSU[Jupiter]=2.45!2.4 benefic_points[Jupiter]=12.5!12 NA[Jupiter]=55.5!55 AN!Jupiter"},
        {kSun, "6", "CR[10]=Neptune arc=24.5!24!60 EDS[Jupiter]=4.5!4 life_score_wealth=1!0 NSU[Jupiter]=2.45!2.4 benefic_points[Jupiter]=17.5!12!17 NA[Jupiter]=55.5!55 EDS[Neptune]=5.5!5 AN!Jupiter"},
        {kMercury, "1", "arc=15.5!15!70 EDS[Mercury]=6.5!6 benefic_points[Jupiter]=13.5!13 NSU[Jupiter]=1!0"},
        {kMercury, "1", "arc=15.5 NA[Mercury]=70.5!70 NSU[Mercury]=3.5!3 EDS[Jupiter]=3.55!3.5"},
        {kMercury, "2", "arc=15.5!15!70!6!25 EDS[Mercury]=6.5!6!1 benefic_points[Jupiter]=13.5!13 NSU[Jupiter]=1!0 benefic_points[Mercury]=9.5!9 NSU[Mercury]=3.5!3 AN!Mercury"},
        {kMercury, "2", "arc=15.5 NA[Mercury]=70.5!70 NSU[Mercury]=3.5!3 EDS[Jupiter]=3.55!3.5 benefic_points[Mercury]=9.5 EDS[Mercury]=1.5"},
        {kVenus, "1", "sex=2!1 arc=15.5!15!55 NSU[Neptune]=3.5!3 NSU[Venus]=1.5!1 NA[Venus]=83.5!83 NSU[Jupiter]=2.5!2 benefic_points[Venus]=6.5!6 NA[Saturn]!93 AN!Saturn!Venus"},
        {kVenus, "1", "sex=1 EDS[Venus]=3.5!3 EDS[Moon]=1.5!1 arc=15.5 NSU[Neptune]=3.5 NSU[Venus]=1.5 NA[Venus]=83.5 NSU[Jupiter]=2.5 benefic_points[Venus]=6.5"},
        {kVenus, "2", "sex=2!1 arc=15.5!15!55 NSU[Neptune]=3.5!3 NSU[Venus]=1.5!1 NA[Venus]=83.5!83 NSU[Jupiter]=2.5!2 benefic_points[Venus]=6.5!6 NA[Neptune]=42.5!42 NA[Saturn]!93 AN!Saturn!Venus"},
        {kVenus, "2", "sex=1 EDS[Venus]=3.5!3 EDS[Moon]=1.5!1 arc=15.5 NSU[Neptune]=3.5 NSU[Venus]=1.5 NA[Venus]=83.5 NSU[Jupiter]=2.5 benefic_points[Venus]=6.5 NA[Neptune]=42.5"},
        {kVenus, "3", "sex=2!1 EDS[Saturn]=1.5!1 accidental_dignity_score[Venus]=3.5!3 EDS[Moon]=2.5!2 benefic_points[Venus]=14.5!14 health_score!-1"},
        {kVenus, "3", "sex=1 EDS[Venus]=3.5!3 EDS[Moon]=2.5!1 EDS[Saturn]=1.5 accidental_dignity_score[Venus]=3.5 benefic_points[Venus]=14.5"},
        {kVenus, "4", "arc=15.5!15!50 sex=1!2 NSU[Moon]=7.5!7 NA[Venus]=85.5!85 NK[Venus]=1.55!1.5 NA[Moon]=70.5!70 AN!Venus"},
        {kVenus, "5", "arc=19.5!19!48 LSM=1!0 benefic_points[Venus]=5.5!5 NK[Venus]=0.5!0 AN!Venus EDS[Venus]!-0.5"},
        {kVenus, "6", "arc=19.5!19!35 LSM=1!0 EDS[Venus]=0.5!0 vedic_status_code[Venus]=BL!PAG benefic_points[Venus]=9.5!9 vedic_status_code[Moon]=BL!PAG"},
        {kVenus, "7", "arc=19.5!19!35 benefic_points[Venus]=5.5!5 benefic_points[Jupiter]=11.5!11 NSU[Jupiter]=3.5!3"},
        {kVenus, "8", "arc=9.5!9 benefic_points[Jupiter]=11.5!11 NSU[Jupiter]=6.5!6 NA[Venus]=105.5!105 NSU[Venus]=6.5!6 AN!Saturn!Jupiter"},
        {kVenus, "9", "arc=9.5!9 benefic_points[Jupiter]=11.5!11 NSU[Jupiter]=9.5!6!9 NA[Venus]=105.5!105 NSU[Venus]=6.5!6 benefic_points[Venus]=17.5!17 accidental_dignity_score[Jupiter]=8.5!8 accidental_dignity_score[Venus]=9.5!9 AN!Saturn!Jupiter!Moon"},
        {kMars, "1", "arc=23.5!23 EDS[Moon]=3.55!3.5 accidental_dignity_score[Jupiter]=3.5!3 NK[Mercury]=0.5!0 NK[Moon]=4.5!4"},
        {kMars, "2", "arc=23.5!23 EDS[Moon]=3.55!3.5 accidental_dignity_score[Jupiter]=3.5!3 NK[Mercury]=0.5!0 NK[Moon]=4.5!4"},
        {kMars, "3", "arc=23.5!23 EDS[Moon]=3.55!3.5 accidental_dignity_score[Jupiter]=3.5!3 NK[Mercury]=0.5!0 NK[Moon]=4.5!4"},
        {kMars, "4", "arc=23.5!23 EDS[Moon]=3.55!3.5 accidental_dignity_score[Jupiter]=64.5!3!64 NK[Mercury]=0.5!0 NK[Moon]=4.5!4 alcocoden_planet=Mars!Ascendant"},
        {kMars, "4", "arc=23.5 EDS[Moon]=3.55 accidental_dignity_score[Jupiter]=3.5 NK[Mercury]=0.5 NK[Moon]=4.5 NA[Mars]=65.5!65 benefic_points[Mars]=9.5!9"},
        {kJupiter, "1", "arc=6.5!6 benefic_points[Mercury]=9.5!9 NK[Mercury]=0.95!0.9 benefic_points[Jupiter]=7.55!7.5 AN!Moon"},
        {kJupiter, "2", "arc=6.5!6 benefic_points[Mercury]=9.5!9 NK[Mercury]=0.95!0.9 benefic_points[Jupiter]=7.55!7.5 NA[Jupiter]=56.5!56 NSU[Jupiter]=9.5!9 NA[Venus]=92.5!92 AN!Moon"},
        {kJupiter, "2", "arc=6.5 benefic_points[Mercury]=9.5 NK[Mercury]=0.95 benefic_points[Jupiter]=7.55 NA[Jupiter]=70.5!70 NK[Jupiter]=8.5!8"},
        {kJupiter, "2", "arc=6.5 benefic_points[Mercury]=9.5 NK[Mercury]=0.95 benefic_points[Jupiter]=7.55 NSU[Jupiter]=7.5!7 EDS[Jupiter]=6.5!6"},
        {kJupiter, "3", "arc=6.5!6 benefic_points[Mercury]=9.5!9 NK[Mercury]=0.95!0.9 benefic_points[Jupiter]=7.55!7.5 NA[Mercury]=75.5!75 NSU[Jupiter]=3.55!3.5 NSU[Moon]=2.5!2 AN!Moon!Saturn"},
        {kJupiter, "4", "arc=6.5!6 benefic_points[Mercury]=9.5!9 NK[Mercury]=0.95!0.9 benefic_points[Jupiter]=7.55!7.5 NA[Jupiter]=56.5!56 benefic_points[Venus]=20.5!20 accidental_dignity_score[Venus]=9.5!9 AN!Moon!Saturn!Sun"},
        {kJupiter, "5", "R[5]=Pluto arc=19.5!40.3!19 NK[Venus]=3.5!3 NSU[Venus]=8.5!8 NA[Jupiter]=55.5!55 NK[Pluto]=1.55!1.5 NSU[Moon]=14.5!14 benefic_points[Jupiter]=17.5!17 AN!Jupiter!Pluto"},
        {kSaturn, "1", "arc=18.5!18 NK[Saturn]=4.5!4 EDS[Jupiter]=8.5!8 EDS[Moon]=3.5!3 AN!Moon!Jupiter!Saturn"},
        {kSaturn, "2", "CR[8]=Pluto arc=17.5!17!60 EDS[Pluto]=8.5!8 NK[Saturn]=0.5!0 benefic_points[Jupiter]=12.5!12 AN!Saturn"},
    }});
}

// clang-format on
