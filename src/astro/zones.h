// Historical time-zone and summer-time rules: the offsets of a region on a date,
// for a city of a city table without zone names (a user's own copy of an earlier
// version). A city with a zone name takes the time-zone database instead.
#pragma once

#include "astro/astro_state.h"

// Turns the offsets of the chosen place into those valid on the working date.
//
// The caller sets region_code (1..61 select a row of the period table; 0 none),
// the working date, work_hour, chart_ut_hours and both zone offsets first, and
// passes the id of the chosen city (some switch rules hold only for cities from
// city_id_first_minutes on). The routine then
//  - sets zone_offset_standard from the region's periods (for region 9 also
//    zone_offset_with_dst); a date before the first period keeps the caller's value;
//  - decides summer time by the month windows or the ordered switch rules, setting
//    zone_offset_with_dst to standard + 1, standard or standard - 1 (kept where no
//    rule applies);
//  - sets region_code to 0, so that a region's rules serve only one call.
void historical_zone_offsets(AstroState& st, double last_city_id);
