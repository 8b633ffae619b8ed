// Historical time-zone and summer-time rules: the offsets of a region on a date.
#pragma once

#include "astro/astro_state.h"

// The variant of the zone rules that the caller's calculation asks for.
enum class ZoneRuleVariant { Chart,
                             Rectification,
                             YearForecast };

// What the main window's zone box l_8 should show after the rules ran.
struct ZoneBoxUpdate {
    bool set_zone_box = false;  // false for the year forecast
    double zone_box_value = 0;  // the standard offset, to be shown as a number
};

// Turns the offsets of the chosen place into those valid on the working date.
//
// The caller sets region_code (1..61 select a row of the period table; 0 none),
// the working date, work_hour, chart_ut_hours and both zone offsets first, and
// passes the variant of its calculation and the id of the last chosen city (some
// switch rules hold only for cities from city_id_first_minutes on). The routine then
//  - sets zone_offset_standard from the region's periods (for region 9 also
//    zone_offset_with_dst); a date before the first period keeps the caller's value;
//  - decides summer time by the month windows or the ordered switch rules, setting
//    zone_offset_with_dst to standard + 1, standard or standard - 1 (kept where no
//    rule applies); for a rectification every switch rule that holds also adds an
//    hour to zone_offset_standard, and forecast_zone_offset takes the summer
//    offset of April to October 1996-2011;
//  - sets region_code to 0, so that a region's rules serve only one call.
// The Vortanel wrapper then writes zone_box_value into l_8 when set_zone_box
// holds; the box's change handler carries it on into the zone variables.
ZoneBoxUpdate historical_zone_offsets(AstroState& st, ZoneRuleVariant variant, double last_city_id);

// Adds one hour to zone_offset_standard for a rectification.
void rect_zone_hour_shift(AstroState& st, ZoneRuleVariant variant);

// Whether the local date lies on or after 27 March 2011 (kZoneTablesEnd), from
// which the offsets of every region come from the time-zone database.
bool zone_tables_ended(double year, double month, double day);

// Whether the tables give the offsets of the region on the local date: the code
// has a row of the period table, one of its periods has begun by the date, and
// the tables have not ended. Elsewhere the time-zone database gives them.
bool zone_tables_cover(double region_code, double year, double month, double day);
