// The zone offset in force at the birth, summer time included, and the universal
// time of the birth with its date moved across midnight where needed.
#pragma once

struct Session;

// Zone defaults: while both offsets are 0, the zone box gives them. Records the
// standard offset in house_work slot 31. While the natal zone boxes show what a
// city pick wrote (or a person loaded with the city's zone name), they get that
// city's zone on the birth date and hour instead (a rectification leaves the
// boxes as they are). A zone typed by hand is the clock as typed: no summer-time
// rule acts on it.
void birth_zone_defaults(Session& s);

// The zone as the boxes of "Личный" state it, for a calculation that starts:
// both offsets 0, so that the driver takes the hours from the zone box, and
// the zone minutes from the minutes box. No box changes.
void zone_from_birth_boxes(Session& s);

// The minutes of the typed zone as hours, with the sign of the zone's hours
// (-3 h 30 min gives -0,5; 0 h and -30 min give -0,5), also of a minus typed
// before 0 hours ("-0" and 30 min give -0,5: the zone lies west of Greenwich).
double zone_minutes_in_hours(const Session& s);

// The clock offset of the birth into zone_offset_with_dst and house_work slot
// 31: a typed zone with its minutes added, or, for a picked city, its clock
// offset on the birth date and hour.
void birth_summer_time(Session& s);

// What the user should know of the birth's clock, told once per birth in a
// message: a picked city whose clocks skipped the typed time or showed it twice
// (and which offset the chart took), or a typed zone that differs from the
// clock of the birth place's zone area at the birth (the chart keeps the typed
// zone). Reads the birth date and time of the boxes; changes nothing else.
void birth_zone_notices(Session& s);

// Universal time of the birth into chart_ut_hours and ut_hours_for_jd, the
// working date moved to the universal-time date; chart_state 51..53 keep the
// date after a step back and before a step forward.
void birth_universal_time(Session& s);
